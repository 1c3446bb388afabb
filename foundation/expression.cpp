// Placeholder, replaced by the real unit.
#include "expression.h"
