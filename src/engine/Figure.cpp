#include "Figure.h"
