#include "GameModel.h"
