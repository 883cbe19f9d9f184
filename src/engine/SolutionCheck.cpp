#include "SolutionCheck.h"
