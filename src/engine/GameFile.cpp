#include "GameFile.h"
