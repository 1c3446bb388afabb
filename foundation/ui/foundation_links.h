// The foundation's windows and platform services into the foundation's own
// hooks: the wait message, the calculator, the grid dialogs and services,
// the login, the named-configuration chooser, the one-number input and the
// paste guard of the text boxes.
// Called once at start-up, before any window exists (app/links.h), and by
// the test mains.
#pragma once

namespace bralvo {

void InstallaCollegamentiFondamenta();

} // namespace bralvo
