// The whole program started as main starts it, for the program suite (see program_run.h).
#include "program_run.h"

#include "app/program.h"
#include "cutting/plan_queries.h"
#include "cutting/run_control.h"
#include "cutting/standard_placement.h"
#include "foundation/links_registry.h"
#include "foundation/translation.h"
#include "initial_state.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/startup.h"
#include "settings/ui/about_box.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

void CopiaCartella(const QString& da, const QString& a)
{
    QDirIterator it(da, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString destinazione = a + QDir(da).relativeFilePath(file);
        QDir().mkpath(QFileInfo(destinazione).path());
        QFile::copy(file, destinazione);
        QFile(destinazione).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    // Empty folders of the examples (the archive folders) too.
    QDirIterator cartelle(da, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (cartelle.hasNext())
        QDir().mkpath(a + QDir(da).relativeFilePath(cartelle.next()));
}

// Notes the hooks still empty when the first window is made: a window
// decides at its creation what it offers from the hooks set then.
class PrimaFinestra final : public QObject {
public:
    explicit PrimaFinestra(std::optional<QStringList>& vuoti)
        : m_vuoti(vuoti)
    {
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (!m_vuoti && evento->type() == QEvent::Create && oggetto->isWidgetType()
            && static_cast<QWidget*>(oggetto)->isWindow())
            m_vuoti = CollegamentiVuoti();
        return false;
    }

private:
    std::optional<QStringList>& m_vuoti;
};

} // namespace

ProgrammaDiProva::ProgrammaDiProva(bool conEsempi)
    : m_home(false)
{
    if (conEsempi)
        CopiaCartella(QStringLiteral(BRALVO_SOURCE_DIR "/examples"), m_home.path());
}

ProgrammaDiProva::~ProgrammaDiProva() = default;

int ProgrammaDiProva::Avvia(const QStringList& argomenti, const std::function<void(TForm1&)>& passi)
{
    // What a new process has in memory before it reads its settings,
    // whatever ran before in this process; the values of the test's start
    // come back at its end.
    if (!m_stato)
        m_stato.emplace();
    RipristinaStatoIniziale();
    AzzeraPiani(true);
    LinguaCorrente = -1;
    DizionarioDaRicaricare = true;
    StopOttimizzazione = false;
    OttimizzazioneInCorso = false;
    ChiusuraInCorso = false;
    ChiusuraDelProgramma = false;

    // A start of a new version shows the update notes while the main window
    // opens; a person reads them and closes them.
    m_noteMostrate = false;
    QTimer note;
    QObject::connect(&note, &QTimer::timeout, [this] {
        auto* finestra = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (finestra && finestra->windowTitle().contains(DFT(QStringLiteral("Ultimi aggiornamenti")))) {
            m_noteMostrate = true;
            finestra->reject();
        }
    });
    note.start(20);

    // The hooks still empty when the start makes its first window.
    m_vuotiPrimaFinestra.reset();
    PrimaFinestra primaFinestra(m_vuotiPrimaFinestra);
    qApp->installEventFilter(&primaFinestra);

    OpzioniProgramma opzioni;
    opzioni.argomenti = argomenti;
    opzioni.avviato = [this, &passi, &primaFinestra](TForm1& f) {
        qApp->removeEventFilter(&primaFinestra);
        QTimer::singleShot(0, &f, [this, &f, &passi] {
            attiva(f);
            passi(f);
            if (!f.isVisible())
                return; // the steps closed the program themselves
            f.close();
            QApplication::processEvents();
            if (f.isVisible()) {
                ADD_FAILURE() << "the main window stayed open after its close";
                PannelliModificati = false;
                CommessaModificata = false;
                PianoModificato = false;
                f.close();
            }
        });
    };
    return EseguiProgramma(opzioni);
}

void ProgrammaDiProva::attiva(TForm1& f)
{
    // The first activation may show the version window ("Mostra questa
    // finestra all'avvio"); a person reads it and closes it.
    m_versioneMostrata = false;
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, [this] {
        if (auto* versione = qobject_cast<TAboutBox*>(QApplication::activeModalWidget())) {
            m_versioneMostrata = true;
            versione->reject();
        }
    });
    guarda.start(20);
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    // Offscreen, a window shown after another one closed may not become
    // active again; the first activation has run all the same by then.
    QTest::qWaitForWindowActive(&f, 1000);
    LasciaScorrere(100);
}

void EsempioDaImportare(const ProgrammaDiProva& p)
{
    for (const QString& nome : QDir(p.percorso(QStringLiteral("Esempio"))).entryList(QDir::Files))
        QFile::copy(p.percorso(QStringLiteral("Esempio/") + nome), p.percorso(QStringLiteral("Dati/") + nome));
}

void LasciaScorrere(int millisecondi)
{
    QElapsedTimer t;
    t.start();
    do
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    while (t.elapsed() < millisecondi);
}

} // namespace bralvo::test
