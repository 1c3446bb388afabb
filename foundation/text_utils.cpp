// Placeholder, replaced by the real unit.
#include "text_utils.h"
