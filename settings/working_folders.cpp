// The working-folders rules (see working_folders.h).
#include "settings/working_folders.h"

#include "foundation/access_control.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/settings_startup.h"
#include "foundation/translation.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace bralvo {

namespace {

// The folder a stored text names, spelled as the system finds it: two
// texts for one folder (".Archivi" and ".Archivi\\") are no move.
QString CartellaReale(const QString& memorizzata) { return realFolder(CartellaODati(memorizzata)); }

bool StessaCartella(const QString& a, const QString& b) { return CartellaReale(a) == CartellaReale(b); }

// Whether the folder holds any file of the work (jobs, materials, templates,
// history, photos): the users file and the access log follow the folder.
bool DatiDiLavoro(const QString& memorizzata)
{
    QDirIterator file(CartellaReale(memorizzata), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (file.hasNext()) {
        const QString nome = QFileInfo(file.next()).fileName();
        if (nome.compare(QLatin1String("BrvPkey.dat"), Qt::CaseInsensitive) != 0
            && nome.compare(QLatin1String("BrvLog.dat"), Qt::CaseInsensitive) != 0)
            return true;
    }
    return false;
}

} // namespace

rCampiCartelle CampiCartelle() { return {Cartelle.Archivi, Cartelle.Pdf, Cartelle.Dxf, Cartelle.Export}; }

QString CartellaMostrata(const QString& memorizzata)
{
    QString r = memorizzata;
    return r.replace(u'\\', u'/');
}

rCampiCartelle CampiMostrati(const rCampiCartelle& m)
{
    return {CartellaMostrata(m.Archivi), CartellaMostrata(m.Pdf), CartellaMostrata(m.Dxf), CartellaMostrata(m.Export)};
}

QString CartellaDaMemorizzare(const QString& mostrata, const QString& memorizzata)
{
    return mostrata == CartellaMostrata(memorizzata) ? memorizzata : mostrata;
}

rCampiCartelle CampiDaMemorizzare(const rCampiCartelle& v, const rCampiCartelle& m)
{
    return {CartellaDaMemorizzare(v.Archivi, m.Archivi), CartellaDaMemorizzare(v.Pdf, m.Pdf),
            CartellaDaMemorizzare(v.Dxf, m.Dxf), CartellaDaMemorizzare(v.Export, m.Export)};
}

bool CartelleCambiate(const rCampiCartelle& prima, const rCampiCartelle& dopo)
{
    return prima.Archivi != dopo.Archivi || prima.Pdf != dopo.Pdf || prima.Dxf != dopo.Dxf;
}

QString ArchivioPredefinito() { return rCartelle{}.Archivi; }

QString CartellaPredefinita(const QString& archivio, const QString& sotto)
{
    return PercorsoRelativo(CartellaOAlternativa(SottoCartella(archivio, sotto), EspandiPercorso(archivio)));
}

bool ConfermaCartelle(const rCampiCartelle& campi)
{
    const rCampiCartelle prima = CampiCartelle();
    rCampiCartelle nuove = campi;
    // The archive folder holds the users file, the access log and the
    // materials: while the access control is on, only the administrator
    // moves it. The other three folders are every user's.
    if (UtenteLimitato() && !StessaCartella(prima.Archivi, campi.Archivi)) {
        MostraErrore(DFT(QStringLiteral("La cartella degli archivi può essere cambiata solo dall'Amministratore")));
        nuove.Archivi = prima.Archivi;
    }
    const bool altroArchivio = !StessaCartella(prima.Archivi, nuove.Archivi);
    // The users file stays in its own folder until this window moves it: a
    // folder file changed by any other means leaves it where it was.
    const QString utenti = CartellaFileUtenti();
    const bool altraCartellaUtenti = !UtenteLimitato() && !StessaCartella(utenti, nuove.Archivi);
    // The users must hold at the next start whoever moves the folder: an
    // archive folder they cannot follow into stays as it was.
    const QString archivioChiesto = nuove.Archivi;
    if (altraCartellaUtenti && !PortaFileUtenti(utenti, nuove.Archivi))
        nuove.Archivi = prima.Archivi;
    const bool cambiate = CartelleCambiate(prima, nuove);
    Cartelle.Archivi = nuove.Archivi;
    Cartelle.Pdf = nuove.Pdf;
    Cartelle.Dxf = nuove.Dxf;
    Cartelle.Export = nuove.Export;
    const bool salvato = SalvaDirLavoro();
    if (!salvato)
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), FileSys(QStringLiteral("DirLavoro.DAT")));
    CartelleArchivio(true);
    if (altraCartellaUtenti && nuove.Archivi == archivioChiesto && salvato) {
        // The next start reads the new folder only once the last-run state
        // says so, written now rather than at the close a killed program
        // never reaches; until then the old copy is the one it finds.
        const QString primaUtenti = Ultimo.CartellaUtenti;
        Ultimo.CartellaUtenti = nuove.Archivi;
        if (SalvaUltimo())
            LasciaFileUtenti(utenti, nuove.Archivi);
        else
            Ultimo.CartellaUtenti = primaUtenti;
    }
    if (altroArchivio && nuove.Archivi == archivioChiesto && DatiDiLavoro(prima.Archivi))
        MessaggioTesto(QStringLiteral("Commesse, materiali, modelli e storico restano nella cartella precedente: "),
                       CartellaMostrata(EspandiPercorso(prima.Archivi)));
    return cambiate;
}

} // namespace bralvo
