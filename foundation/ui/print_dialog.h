// The print dialog behind one hook, shared by every window that prints
// (viewers, plans, reports): tests install their own, so none ever waits for
// a person.
#pragma once

#include <functional>

class QPrinter;

namespace bralvo {

// The print dialog on the printer: true when the user confirmed. Unset, the
// system's print dialog is shown.
extern std::function<bool(QPrinter&)> ChiediStampante;
// The print dialog through that hook; with `pagine` above 0 it offers the
// page range 1 to `pagine` (the printer's from and to pages, which a hook
// reads). Printing to a file is allowed.
bool ChiediStampa(QPrinter& stampante, int pagine = 0);

} // namespace bralvo
