#include "TileModel.h"
