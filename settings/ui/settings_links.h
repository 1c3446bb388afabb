// The settings' windows into the hooks: the program parameters, the about
// box (dated through the main window's hook), the working folders and the
// information documents. Called once at start-up, before any window exists
// (app/links.h).
#pragma once

namespace bralvo {

void InstallaCollegamentiImpostazioni();

} // namespace bralvo
