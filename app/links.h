// The links between the subsystems of the whole program: each window or
// service a lower library calls through a hook is installed here, before any
// window is created. The program's start and the checks that walk every
// window install the same set.
#pragma once

namespace bralvo {

void InstallaCollegamenti();

} // namespace bralvo
