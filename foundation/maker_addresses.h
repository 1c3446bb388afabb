// The web addresses of the program's maker: the support page, the download
// of the remote-assistance program, the online updates and the video
// courses, the site and e-mail, and the about box's notice and contact line.
// They are kept here only, as plain configuration, so the Help commands and
// the about box read the same ones; an empty address makes its command do
// nothing. Also the small services that open them.
#pragma once

#include <QString>

namespace bralvo {

struct rIndirizziProduttore {
    QString Assistenza;             // support page (store edition's remote assistance)
    QString DownloadTeleassistenza; // download of the remote-assistance program
    QString AggiornamentiOnline;    // online updates
    QString VideoCorsi;             // video courses
    QString DownloadAggiornamenti;  // download of the update program
    QString Sito;                   // the maker's site
    QString Email;                  // the maker's e-mail address
    // Texts of the about box: the installation supplies them.
    QString Avviso = QStringLiteral("Avviso e condizioni d'uso: forniti con l'installazione");
    QString Contatti = QStringLiteral("Recapiti del produttore: forniti con l'installazione");
};

// The addresses in use; none is set in this build. Tests may set them.
inline rIndirizziProduttore& IndirizziProduttore()
{
    static rIndirizziProduttore indirizzi;
    return indirizzi;
}

// Opens a web or mail address through the dialog service; nothing for a
// blank one.
void ApriPaginaWeb(const QString& indirizzo);
// The video-course page.
void VideoCorsi();
// The update download while "VersStore.txt" is missing from the Altri
// folder (`senzaVersStore`, SenzaVersStore() when not given), else the
// online-updates page; and opening it.
QString IndirizzoAggiornamenti(bool senzaVersStore);
QString IndirizzoAggiornamenti();
void AggiornamentiOnline();
// A new e-mail to the maker: a mailto: address whose subject is
// "Richiesta Informazioni: " + the first user-data line in double quotes,
// percent-encoded so "&", "?", "#" and quotes stay in it; empty without an
// e-mail address.
QString IndirizzoEmail(const QString& primaRigaUtente);

} // namespace bralvo
