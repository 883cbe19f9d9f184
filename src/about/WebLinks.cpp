#include "WebLinks.h"
