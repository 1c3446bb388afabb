// Placeholder, replaced by the real unit.
#pragma once
