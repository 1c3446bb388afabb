// The shared program folder, state and main window of the fuzz drivers.
#include "fuzz_support.h"

#include "foundation/dates.h"
#include "foundation/folders.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"
#include "foundation/working_mode.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/mainwindow_links.h"
#include "materials/materials_table.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace bralvo::fuzz {

namespace {

// The folder is made on the first call and the same object is handed out afterwards. That first
// call also sets BRALVO_HOME, so callers that need the variable call this even when they ignore
// the result.
QTemporaryDir& cartella()
{
    // A static local lives until the process exits, and its destructor then deletes the folder
    // with everything the inputs wrote.
    static QTemporaryDir dir = [] {
        QTemporaryDir d;
        for (const char* sotto : {"Dati/Sys", "Altri/Tmp", "Dati/Archivi/Pdf", "Dati/Archivi/Dxf", "Dati/Archivi/Export"})
            QDir(d.path()).mkpath(QString::fromLatin1(sotto));
        qputenv("BRALVO_HOME", d.path().toLocal8Bit());
        return d;
    }();
    return dir;
}

} // namespace

QByteArray Bytes(const uint8_t* data, size_t size) { return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)); }

// There is at least one piece, even for empty input, so parti[0] can be read unchecked; later
// pieces need a size check or value(). With a limit of 2, "a 1D b 1D c" gives "a" and "b 1D c".
QList<QByteArray> Parti(const uint8_t* data, size_t size, int parti)
{
    const QByteArray tutto = Bytes(data, size);
    QList<QByteArray> pezzi;
    qsizetype inizio = 0;
    while (pezzi.size() < parti - 1) {
        const qsizetype fine = tutto.indexOf(SeparatoreFile, inizio);
        if (fine < 0)
            break;
        pezzi << tutto.mid(inizio, fine - inizio);
        // Steps over the separator itself. If it was the last byte, the search finds nothing more
        // and the final piece is empty.
        inizio = fine + 1;
    }
    pezzi << tutto.mid(inizio);
    return pezzi;
}

QString Percorso(const QString& relativo) { return cartella().path() + u'/' + relativo; }

void Scrivi(const QString& relativo, const QByteArray& bytes)
{
    QFile f(Percorso(relativo));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void Rimuovi(const QString& relativo) { QFile::remove(Percorso(relativo)); }

// A missing file and an empty one give the same result.
QByteArray Leggi(const QString& relativo)
{
    QFile f(Percorso(relativo));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void StessoSalvataggio(const QByteArray& primo, const QByteArray& secondo, const char* cosa)
{
    if (primo == secondo)
        return;
    // Ends at the first difference, or at the shorter length when one save is a prefix of the
    // other: "abc" and "abcd" give 3.
    qsizetype i = 0;
    while (i < primo.size() && i < secondo.size() && primo.at(i) == secondo.at(i))
        ++i;
    // Shows up to 80 bytes from 40 before the difference, so byte 100 prints 60 to 139. Percent
    // encoding keeps zero bytes and line breaks from cutting or splitting the output.
    std::fprintf(stderr, "%s: the second save differs from the first at byte %lld\nfirst:  %s\nsecond: %s\n", cosa,
                 static_cast<long long>(i), primo.mid(std::max<qsizetype>(0, i - 40), 80).toPercentEncoding(" ").constData(),
                 secondo.mid(std::max<qsizetype>(0, i - 40), 80).toPercentEncoding(" ").constData());
    std::abort();
}

void Applicazione()
{
    if (QCoreApplication::instance())
        return;
    // Must precede the QApplication constructor, which picks the platform; a value already set in
    // the environment wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so they must outlive it.
    static int argc = 1;
    static char nome[] = "bralvo_fuzz";
    static char* argv[] = {nome, nullptr};
    static QApplication app(argc, argv);
    // As the program's start-up installs them before its first window.
    InstallaServiziGriglia();
}

Ingresso::Ingresso()
{
    // Called for its effect: BRALVO_HOME must be set before the start folder is asked for.
    cartella();
    ImpostaCartelleBase(CartellaProgrammaAvvio());
    PannelliModificati = CommessaModificata = PianoModificato = false;
}

// The flags are cleared first; m_stato is destroyed after this body.
Ingresso::~Ingresso() { PannelliModificati = CommessaModificata = PianoModificato = false; }

TForm1& Finestra()
{
    // The application and folder statics are complete before this one, so at exit the window is
    // destroyed ahead of both, as a widget must be before its QApplication.
    static std::unique_ptr<TForm1> finestra = [] {
        Applicazione();
        cartella();
        ImpostaCartelleBase(CartellaProgrammaAvvio());
        // An ordinary start: a language is chosen and this version's notes
        // were seen.
        writeTextFile(Percorso(QStringLiteral("Dati/Sys/Lingua.dat")), {QStringLiteral("1")});
        UltimoPredefinito();
        Ultimo.VersioneAggiornamenti = DataProgramma();
        SalvaUltimo();
        // The main window's links and the materials table's answers its
        // tables ask, as the program's start-up installs them.
        InstallaCollegamentiFinestraPrincipale();
        InstallaRisposteMateriali();
        auto f = std::make_unique<TForm1>(QStringList());
        f->show();
        // Handles the events queued by show() before the first input arrives.
        QCoreApplication::processEvents();
        return f;
    }();
    return *finestra;
}

} // namespace bralvo::fuzz
