#include "TileImages.h"
