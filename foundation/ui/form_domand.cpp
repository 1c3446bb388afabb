// Placeholder, replaced by the real window.
#include "form_domand.h"
