// The shell's actions with the message of a failure.
#include "foundation/shell_open.h"

#include "foundation/dialog_service.h"
#include "foundation/messages.h"

#include <QDir>

namespace bralvo {

namespace {

// Each action hands the desktop's answer through here: a failure shows the prefix followed by the
// name of the thing, and the answer goes back unchanged, so a caller can stop on false without a
// message of its own.
bool esito(bool riuscito, const QString& prefisso, const QString& cosa)
{
    if (!riuscito)
        MessaggioTesto(prefisso, cosa);
    return riuscito;
}

} // namespace

bool ApriDocumentoDesktop(const QString& percorso)
{
    return esito(dialogs().openDocument(percorso), QStringLiteral("Impossibile aprire il documento: "),
                 QDir::toNativeSeparators(percorso));
}

bool MostraCartellaDesktop(const QString& cartella)
{
    return esito(dialogs().exploreFolder(cartella), QStringLiteral("Impossibile aprire la cartella: "),
                 QDir::toNativeSeparators(cartella));
}

bool ApriIndirizzoDesktop(const QString& indirizzo)
{
    // The address is shown as given: turning its slashes into native separators, as is done for
    // paths, would spoil it where the separator is a backslash.
    return esito(dialogs().openWebPage(indirizzo), QStringLiteral("Impossibile aprire l'indirizzo: "), indirizzo);
}

bool AvviaProgrammaDesktop(const QString& programma, const QString& cartellaLavoro)
{
    return esito(dialogs().startProgram(programma, cartellaLavoro), QStringLiteral("Impossibile avviare il programma: "),
                 QDir::toNativeSeparators(programma));
}

} // namespace bralvo
