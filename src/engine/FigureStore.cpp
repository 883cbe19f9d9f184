#include "FigureStore.h"
