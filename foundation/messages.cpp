// Questions, notices, message boxes and the error box with its log. The
// windows themselves sit behind the DialogService; what does not depend on a
// window is kept here: the rule that only one question or notice is open at a
// time, the composition of translated texts, the error repeat guard and the
// error log.
#include "foundation/messages.h"

#include "foundation/clock_formats.h"

#include "foundation/dialog_service.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"

#include <QLocale>

namespace bralvo {

namespace {

// Set while a question or notice is open. A modal window still dispatches
// window messages, so code reached from them may ask again; that second
// question must not stack a window on top of the first one.
bool g_dialogoAperto = false;

std::function<QDateTime()> g_orologio;

struct UltimoErrore {
    QString testo;
    QDateTime momento;
};
UltimoErrore g_ultimoErrore;

// The same error is not shown again within this time of showing it.
constexpr qint64 kIntervalloRipetizioneMs = 3000;

QDateTime adesso() { return g_orologio ? g_orologio() : QDateTime::currentDateTime(); }

// Sets the dialog-open flag for one question or notice and clears it however
// the window ends, also when showing it fails.
class DialogoApertoGuard {
public:
    DialogoApertoGuard() { g_dialogoAperto = true; }
    ~DialogoApertoGuard() { g_dialogoAperto = false; }
    DialogoApertoGuard(const DialogoApertoGuard&) = delete;
    DialogoApertoGuard& operator=(const DialogoApertoGuard&) = delete;
};

} // namespace

// ---- Questions ----------------------------------------------------------

RispostaDomanda Domanda(const QString& titolo, const QString& testo, bool tutti, bool annulla)
{
    if (g_dialogoAperto)
        return 0;
    DialogoApertoGuard aperto;
    return dialogs().question(titolo, testo, tutti, annulla);
}

bool SiNo(const QString& testo) { return Domanda(QString(), testo, false, false) == 1; }
bool Chiedi(const QString& testo) { return SiNo(DFT(testo)); }
bool ChiediTesto(const QString& prefisso, const QString& testo) { return SiNo(DFTComponi(prefisso, testo, QString())); }

bool ChiediTesto3(const QString& prefisso, const QString& testo, const QString& suffisso)
{
    return SiNo(DFTComponi(prefisso, testo, suffisso));
}

bool ConfermaDlg(const QString& testo) { return dialogs().confirm(DFT(testo)); }

bool ConfermaSovrascrittura(const QString& nomeFile)
{
    if (!fileExists(nomeFile))
        return true;
    return SiNo(DFT(QStringLiteral("Confermi riscrittura")) + u' ' + nomeFile);
}

// ---- Notices ------------------------------------------------------------

void FinestraAvviso(const QString& titolo, const QString& testo)
{
    if (g_dialogoAperto)
        return;
    DialogoApertoGuard aperto;
    dialogs().notice(titolo, testo);
}

void Avviso(const QString& testo)
{
    dialogs().beep();
    FinestraAvviso(QString(), DFT(QStringLiteral("Attenzione: ")) + testo);
}

void AvvisoTradotto(const QString& testo) { Avviso(DFT(testo)); }
void AvvisoTesto(const QString& prefisso, const QString& testo) { Avviso(DFTComponi(prefisso, testo, QString())); }

void Avviso3(const QString& prefisso, const QString& testo, const QString& suffisso)
{
    Avviso(DFTComponi(prefisso, testo, suffisso));
}

// ---- Plain message boxes ------------------------------------------------

void MostraMessaggio(const QString& testo) { dialogs().messageBox(testo); }
void Messaggio(const QString& testo) { MostraMessaggio(DFT(testo)); }
void MessaggioTesto(const QString& prefisso, const QString& testo) { MostraMessaggio(DFTComponi(prefisso, testo, QString())); }

void Messaggio3(const QString& prefisso, const QString& testo, const QString& suffisso)
{
    MostraMessaggio(DFTComponi(prefisso, testo, suffisso));
}

// ---- Error box ----------------------------------------------------------

void Errore(const QString& testo)
{
    const QDateTime ora = adesso();
    if (g_ultimoErrore.momento.isValid() && testo == g_ultimoErrore.testo) {
        // A clock set back gives a negative interval: show the error rather
        // than hide it until the clock catches up.
        const qint64 trascorsi = g_ultimoErrore.momento.msecsTo(ora);
        if (trascorsi >= 0 && trascorsi < kIntervalloRipetizioneMs)
            return;
    }
    dialogs().beep();
    dialogs().errorBox(DFT(QStringLiteral("ERRORE")) + QStringLiteral(": ") + testo);
    RegistraErrore(testo);
    g_ultimoErrore = {testo, adesso()};
}

void MostraErrore(const QString& testo) { Errore(DFT(testo)); }
void MostraErroreTesto(const QString& prefisso, const QString& testo) { Errore(DFTComponi(prefisso, testo, QString())); }

void MostraErrore3(const QString& prefisso, const QString& testo, const QString& suffisso)
{
    Errore(DFTComponi(prefisso, testo, suffisso));
}

void MostraErrore3Se(bool flag, const QString& prefisso, const QString& testo, const QString& suffisso)
{
    if (flag)
        MostraErrore3(prefisso, testo, suffisso);
}

// ---- Error log ----------------------------------------------------------

// In the data folder; an error shown before the settings start-up has set it
// goes to the program folder, never to the current directory.
QString FileLogErrori() { return ConBarraFinale(CartellaOProgramma(Cartelle.Dati)) + QStringLiteral("ErrorNumGlobal.tmp"); }

void RegistraErrore(const QString& testo) { AggiungiRigaLog(testo, FileLogErrori(), true); }

void AggiungiRigaLog(const QString& testo, const QString& file, bool conOra)
{
    // The log never reports its own failures. A file that exists but cannot
    // be appended to is left as it is: making it anew would wipe the log.
    appendTextLine(file, conOra ? logTimeStamp(adesso()) + QStringLiteral(" - ") + testo : testo);
}

QString logTimeStamp(const QDateTime& moment)
{
    return TestoData(moment.date()) + u' ' + TestoOra(moment.time());
}

void setMessagesClock(std::function<QDateTime()> clock) { g_orologio = std::move(clock); }

void resetLastError() { g_ultimoErrore = {}; }

bool isQuestionDialogOpen() { return g_dialogoAperto; }

} // namespace bralvo
