// The program as a person starts it, apart from the process around it: the
// links between subsystems, the long-lived windows in their order and the
// message loop. `main` and the tests that run the whole program call the same
// function, so what the tests start is what a person starts.
#pragma once

#include <QStringList>

#include <functional>

namespace bralvo {

class TForm1;

struct OpzioniProgramma {
    // The command line after the program's own name.
    QStringList argomenti;
    // Called once the main window is shown, before the message loop runs;
    // whoever drives the program (a test) takes over from here.
    std::function<void(TForm1&)> avviato;
};

// Installs the links between subsystems, creates the main window (whose
// creation reads the settings), then the materials window, the text-report
// window, the availability summary and the print-template editor, shows the
// main window and runs the message loop until it closes. Returns the loop's
// exit status. The dialog service in use stays the caller's choice; a
// QApplication must exist.
int EseguiProgramma(const OpzioniProgramma& opzioni);

} // namespace bralvo
