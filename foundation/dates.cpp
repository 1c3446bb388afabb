// Placeholder, replaced by the real unit.
#include "dates.h"
