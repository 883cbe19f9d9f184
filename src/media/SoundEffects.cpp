#include "SoundEffects.h"
