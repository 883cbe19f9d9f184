#include "RotateBitmap.h"
