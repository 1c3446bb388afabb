// The whole program started as `main` starts it, for tests that use it the
// way a person does: a program folder of its own (empty, or a copy of the
// shipped examples), the program run through EseguiProgramma with the
// test's steps inside its message loop, and a close as a person closes it.
// Each start finds the program-wide values as a new process would,
// whatever ran before it in the test process.
#pragma once

#include "program_state.h"
#include "temp_home.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace bralvo {
class TForm1;
}

namespace bralvo::test {

class ProgrammaDiProva {
public:
    // An empty program folder, or one holding a copy of examples/.
    explicit ProgrammaDiProva(bool conEsempi);
    ~ProgrammaDiProva();

    QString percorso(const QString& relativo = {}) const { return m_home.path() + relativo; }
    TempHome& home() { return m_home; }

    // Runs the program with `argomenti`; `passi` gets the shown main window
    // inside the message loop, once it is active. When they return, the window is closed as
    // the close button does (any question on the way is the script's); a
    // window still open after that fails the test and is closed without
    // saving. Returns the exit status of the message loop.
    int Avvia(const QStringList& argomenti, const std::function<void(TForm1&)>& passi);

    // Whether the last start showed the version window at its first
    // activation (it is closed, as a person closes it).
    bool VersioneMostrata() const { return m_versioneMostrata; }
    // Whether the update notes were shown at the last start.
    bool NoteMostrate() const { return m_noteMostrate; }
    // The hooks between subsystems that were still empty when the last start
    // made its first window; nothing when it made none.
    const std::optional<QStringList>& VuotiAllaPrimaFinestra() const { return m_vuotiPrimaFinestra; }

private:
    void attiva(TForm1& f);

    TempHome m_home;
    bool m_versioneMostrata = false;
    bool m_noteMostrate = false;
    std::optional<QStringList> m_vuotiPrimaFinestra;
    std::optional<ProgramStateGuard> m_stato;
};

// Lets the pending events run for a moment (timers of zero, deferred
// redraws).
void LasciaScorrere(int millisecondi = 50);

// The example job where the program looks for it at an "AUTOIMPORT" start,
// as scripts/run.sh puts it.
void EsempioDaImportare(const ProgrammaDiProva& p);

} // namespace bralvo::test
