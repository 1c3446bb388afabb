// The main window's requests to the desktop, through the dialog service (see shell_actions.h).
#include "mainwindow/shell_actions.h"

#include "foundation/dialog_service.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/maker_addresses.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/shell_open.h"
#include "foundation/working_mode.h"

#include <QDir>

namespace bralvo {

void ApriCartella(const QString& cartella) { MostraCartellaDesktop(findExistingPath(EspandiPercorso(cartella))); }

void ApriManualePdf(const QString& file)
{
    // The manual is installed apart from the program: when it is missing the
    // desktop would only answer that it cannot open a file that is not there.
    const QString trovato = findExistingPath(file);
    if (!fileExists(trovato)) {
        Messaggio(QStringLiteral("Il manuale in PDF non è installato"));
        return;
    }
    ApriDocumentoDesktop(trovato);
}

void AvviaTeleassistenza()
{
    // Without the program and without the page to fetch it from, the
    // command says so instead of doing nothing.
    const auto pagina = [](const QString& indirizzo) {
        if (indirizzo.trimmed().isEmpty())
            Messaggio(QStringLiteral("Il programma di teleassistenza non è installato"));
        else
            ApriPaginaWeb(indirizzo);
    };
    if (VersioneStore()) {
        pagina(IndirizziProduttore().Assistenza);
        return;
    }
    const QString programma = FileTeleassistenza();
    if (fileExists(programma))
        AvviaProgrammaDesktop(programma, findExistingPath(Cartelle.Programma));
    else
        pagina(IndirizziProduttore().DownloadTeleassistenza);
}

QString SuffissoEdizione() { return VersioneStore() ? QStringLiteral(" App") : QString(); }

void ApriCartellaSuperiore()
{
    QDir programma(findExistingPath(Cartelle.Programma));
    programma.cdUp();
    MostraCartellaDesktop(programma.absolutePath());
}

void ApriCartellaProgramma() { MostraCartellaDesktop(findExistingPath(Cartelle.Programma)); }

} // namespace bralvo
