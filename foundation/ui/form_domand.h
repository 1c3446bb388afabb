// Placeholder, replaced by the real window.
#pragma once
