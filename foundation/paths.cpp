// Placeholder, replaced by the real unit.
#include "paths.h"
