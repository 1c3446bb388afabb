// The web addresses of the program's maker and the about box's notice (see maker_addresses.h).
#include "foundation/maker_addresses.h"

#include "foundation/dialog_service.h"
#include "foundation/shell_open.h"
#include "foundation/working_mode.h"

#include <QUrl>
#include <QUrlQuery>

namespace bralvo {

// Opens the maker's addresses and composes the mail address. ApriPaginaWeb is the common way out
// and drops blank text, so the commands pass their address on unchecked. Addresses are read from
// IndirizziProduttore() at each call, so a changed one serves the next command.
void ApriPaginaWeb(const QString& indirizzo)
{
    if (!indirizzo.trimmed().isEmpty())
        ApriIndirizzoDesktop(indirizzo.trimmed());
}

void VideoCorsi() { ApriPaginaWeb(IndirizziProduttore().VideoCorsi); }

QString IndirizzoAggiornamenti(bool senzaVersStore)
{
    return senzaVersStore ? IndirizziProduttore().DownloadAggiornamenti : IndirizziProduttore().AggiornamentiOnline;
}

QString IndirizzoAggiornamenti() { return IndirizzoAggiornamenti(SenzaVersStore()); }

void AggiornamentiOnline() { ApriPaginaWeb(IndirizzoAggiornamenti()); }

QString IndirizzoEmail(const QString& primaRigaUtente)
{
    const QString email = IndirizziProduttore().Email.trimmed();
    // Without this return the result would be a mailto: address with a subject but no recipient.
    if (email.isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(email);
    QUrlQuery domanda;
    // Every reserved character encoded, so the subject comes back whole.
    domanda.addQueryItem(QStringLiteral("subject"),
                         QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Richiesta Informazioni: \"")
                                                                      + primaRigaUtente + u'"')));
    url.setQuery(domanda);
    // FullyEncoded keeps the escapes in the returned text; the default form would turn %20 back
    // into a space.
    return url.toString(QUrl::FullyEncoded);
}

} // namespace bralvo
