// The least each unbuilt part does for the main window's life; see
// services.h for what each will become.
#include "services.h"

#include "dates.h"
#include "file_choice.h"
#include "file_system.h"
#include "job_header.h"
#include "messages.h"
#include "number_format.h"
#include "paths.h"
#include "program_parameters.h"
#include "settings_files.h"
#include "text_file.h"
#include "translation.h"
#include "working_mode.h"

#include "grid_ops.h"
#include "main_window.h"
#include "startup.h"
#include "table_columns.h"
#include "tables.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QTabWidget>

namespace bralvo {

// ---- Run state and run control ----

bool OttimizzazioneInCorso = false;
bool ChiusuraInCorso = false;

void AvviaOttimizzazione(int64_t, bool) {}

void TestAutomatico() {}

// The strategy number is the only part that differs between these names: strategy 3 gives the
// prefix, "_3.", then the extension.
QString NomeFileStrategia(int strategia)
{
    return FileDati(PrefissoTemporanei + u'_' + QString::number(strategia) + u'.' + EstPdt());
}

QString NomeFileTemporaneo() { return FileDati(PrefissoTemporanei + QStringLiteral("_Tmp.") + EstPdt()); }

void CancellaFileTemporanei()
{
    // The upper bound has to cover the highest number passed to NomeFileStrategia, otherwise that
    // strategy's file would be left behind.
    for (int strategia = 1; strategia <= 6; ++strategia)
        CancellaFile(NomeFileStrategia(strategia));
    CancellaFile(NomeFileTemporaneo());
}

// ---- Plan lists ----

void LiberaListe() { LiberaListePiano(true); }

// One empty list is enough to answer true, so results count as present only when both lists hold
// something.
bool ListeRisultatiVuote() { return ListePiano.ListaProdotti.Vuota() || ListePiano.ListaUtilizzati.Vuota(); }

int64_t ContaPianiUtilizzati() { return ContaNodi(ListePiano.ListaUtilizzati); }

// ---- Stock and order tables ----

bool PannelliModificati = false;
bool CommessaModificata = false;
bool PianoModificato = false;
int64_t PezziTotaliCommessa = 0;

void SvuotaTabelle(TForm1& f)
{
    for (StringGrid* g : {&f.StringGrid_pan, &f.StringGrid_ord}) {
        AzzeraGriglia(*g, 1);
        NumeraRighe(*g, true);
    }
}

bool TabellaConQuantita(TForm1& f, bool pannelli)
{
    // The result is compared with 0 because row 0 is not a data row: a last used row of 1 is the
    // smallest that counts.
    return UltimaRigaUsata3(pannelli ? f.StringGrid_pan : f.StringGrid_ord) > 0;
}

void CercaPannelliDisponibili(TForm1&) {}

void AggiornaRiepiloghiTabelle(TForm1& f) { AggiornaTabelleDati(f.Tabelle); }

void PreparaTabelle(TForm1& f)
{
    DidascalieComandiCommessa(f.Tabelle);
    StileTutteGriglie(f.Tabelle);
    LeggiLarghezzeTabelle(f.Tabelle);
}

void ImpostaTabelle(TForm1& f) { ConfiguraGriglie(f.Tabelle, true); }

void ImpostaColonnaRiferimento(TForm1& f) { TitoloRiferimento(f.Tabelle); }

void LarghezzeFotoInUltimo(TForm1& f)
{
    Ultimo.LarghezzaFotoPannelli = f.Tabelle.Pan.LarghezzaFoto;
    Ultimo.LarghezzaFotoCommessa = f.Tabelle.Ord.LarghezzaFoto;
}

// ---- Services of the materials table ----

namespace {
// Answers every code with an empty string. As the starting value of the three hooks below it lets
// callers invoke them without a test, whereas calling an empty std::function would throw.
QString nessunMateriale(const QString&) { return {}; }
} // namespace

std::function<QString(const QString&)> RotazioneMateriale = nessunMateriale;
std::function<QString(const QString&)> ColoreMateriale = nessunMateriale;
std::function<QString(const QString&)> UnitaFattoreMateriale = nessunMateriale;

// Control characters and those that file names cannot hold on Windows are dropped, not replaced:
// "AB/12*x" becomes "AB12x.jpg". Codes that differ only in such characters therefore share one
// photo, and a code made up entirely of them gives ".jpg".
std::function<QString(const QString&)> FileFotoArticolo = [](const QString& codice) {
    QString nome;
    for (QChar c : codice)
        if (c >= u' ' && !QStringLiteral("\\/:*?\"<>|").contains(c))
            nome += c;
    return FileImmagini(nome + QStringLiteral(".jpg"));
};

std::function<void(QWidget*, const QString&)> LeggiFoto = [](QWidget* cornice, const QString& foto) {
    // The cast gives null for a null frame and for a widget that is not a label; both are left as
    // they are.
    auto* etichetta = qobject_cast<QLabel*>(cornice);
    if (!etichetta)
        return;
    QPixmap immagine;
    // The empty name is tested first, so no load is tried for it. A missing or unreadable picture
    // also clears the label, which keeps the previous article's photo from staying on show.
    if (foto.isEmpty() || !immagine.load(findExistingPath(foto))) {
        etichetta->clear();
        return;
    }
    etichetta->setAlignment(Qt::AlignCenter);
    // The picture is fitted to the label's size at this moment, keeping its proportions: 400 by
    // 200 in a 100 by 100 label becomes 100 by 50. A later resize of the label does not scale it
    // again, so the photo has to be read anew.
    etichetta->setPixmap(immagine.scaled(etichetta->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
};

// ---- Captions, menus and settings of the main window ----

namespace {

// The caption of a menu or item from the Italian text it was built with.
QString didascaliaTradotta(const QObject* o)
{
    // The source is the stored Italian text and not the caption on show, so this can run again
    // after a change of language or item words without translating a translation. The prefix is
    // added as it is, untranslated.
    const QString italiano = o->property(ProprietaDidascalia).toString();
    const QString tradotta = o->property(ProprietaSpaziata).toBool() ? DFTSpaziato(italiano) : DFT(italiano);
    return o->property(ProprietaPrefisso).toString() + tradotta;
}

} // namespace

void ImpostaDidascalie(TForm1& f)
{
    // Menus and actions without the caption property keep the text they have. The lookup covers
    // the whole object tree below the window, so nested menus are reached too.
    for (QMenu* m : f.findChildren<QMenu*>())
        if (m->property(ProprietaDidascalia).isValid())
            m->setTitle(didascaliaTradotta(m));
    for (QAction* a : f.findChildren<QAction*>())
        if (a->property(ProprietaDidascalia).isValid())
            a->setText(didascaliaTradotta(a));
    // A tab's text comes from the property of its page widget, so the caption follows the page if
    // the tabs change order.
    for (int i = 0; i < f.PageControl1->count(); ++i)
        f.PageControl1->setTabText(i, didascaliaTradotta(f.PageControl1->widget(i)));
    // The mode hint is translated text that no caption property holds, so it has to be refreshed
    // separately.
    AggiornaIndicatoreModo(f);
}

// The brackets are written even when DataProgramma finds no file and returns an empty text.
QString TitoloFinestra()
{
    const QString edizione = VersioneStore() ? QStringLiteral(" App") : QString();
    return DFT(QStringLiteral("Ottimizzazione del Taglio")) + QStringLiteral(" (") + DataProgramma() + edizione
        + u')';
}

void AggiornaTitolo(TForm1& f) { f.setWindowTitle(QStringLiteral("Bralvo ") + TitoloFinestra()); }

void VisibilitaTipiOttimizzazione(TForm1& f)
{
    for (QAction* tipo : {f.Standard1, f.Elaborata1, f.Automatica1})
        tipo->setVisible(true);
}

void ApplicaParametriInterfaccia(TForm1&) {}

void AbilitaComandiRisultati(TForm1& f, bool soluzione)
{
    // The caller's flag alone is not enough: with either result list empty the two tabs stay
    // hidden and both commands stay disabled, even for a true flag.
    const bool risultati = soluzione && !ListeRisultatiVuote();
    f.MostraScheda(2, risultati);
    f.MostraScheda(3, risultati);
    f.aglio1->setEnabled(risultati);
    f.otali1->setEnabled(risultati);
}

void AggiornaBarraStato(TForm1& f)
{
    f.StatusBar1[0]->setText(QStringLiteral(" U.M. ") + NomeUnitaLunghezza());
    // The limit is in minutes and is shown as a time of day, so it is turned into milliseconds and
    // kept below one day, the range QTime accepts: 2.5 gives 150000, or two and a half minutes
    // past midnight. A limit of 1440 minutes wraps round to zero.
    const QTime limite = QTime::fromMSecsSinceStartOfDay(int(qRound64(Parametri.TempoMassimo * 60000.0) % 86400000));
    QString testo = TitoloOttimizzazione() + QStringLiteral(" - ") + DFT(QStringLiteral("Limitatori"))
        + QStringLiteral(": T=") + TestoOra(limite) + QStringLiteral(" C=")
        + FormattaNumero(10, false, Parametri.CoperturaOttimale) + u'%';
    // The limit on attempts appears only while it is switched on.
    if (Parametri.FissareMassimoProve)
        testo += QStringLiteral("  I=") + QString::number(qRound64(Parametri.NumeroMassimoProve));
    testo += QStringLiteral(" - ") + DFT(QStringLiteral("Taglio")) + QStringLiteral(": S=")
        + TestoLunghezza(Parametri.Spessore) + QStringLiteral(" L=") + TestoLunghezza(Parametri.MaxLarghezzaTaglio);
    // The maximum cut height is shown only in panel mode.
    if (ModoPannelli)
        testo += QStringLiteral(" H=") + TestoLunghezza(Parametri.MaxAltezzaTaglio);
    f.StatusBar1[2]->setText(testo + QStringLiteral(" °"));
}

void AggiornaIndicatoreModo(TForm1& f)
{
    // The letter is hidden in a window 900 pixels wide or less, but its text and hint are still
    // set, so they are right when a later call shows it again.
    f.Label28->setVisible(f.width() > 900);
    f.Label28->setText(ModoBarre ? QStringLiteral(" L") : QStringLiteral(" R"));
    f.Label28->setToolTip(DFT(ModoBarre ? QStringLiteral("L'ottimizzazione attiva è quella \"Lineare\"")
                                        : QStringLiteral("L'ottimizzazione attiva è quella \"Rettangolare\"")));
}

void AggiornaTerminologia(TForm1& f)
{
    // These remember the words used for the last rebuild and are shared by all calls. They start
    // empty, so the first call rebuilds the captions unless both item words are empty too; later
    // calls with unchanged words return at once.
    static QString singolare, plurale;
    if (singolare == Parametri.NomeSingolare && plurale == Parametri.NomePlurale)
        return;
    singolare = Parametri.NomeSingolare;
    plurale = Parametri.NomePlurale;
    NomiArticolo();
    ImpostaDidascalie(f);
}

void AggiornaOpzioniDisegno(TForm1&) {}

void DividiSchedaDati(TForm1&) {}

void PreparaPannelli(TForm1&) {}

// The value returned by the restore is kept in the window and handed back when the position is
// saved, so the restore belongs before the first save. Both use the object name as the key, and
// renaming the window would lose the link to its stored position.
void RipristinaPosizioneFinestra(TForm1& f) { f.Posizione = RipristinaPosForm(&f, f.objectName()); }

void SalvaPosizioneFinestra(TForm1& f) { MemorizzaPosForm(&f, f.objectName(), f.Posizione); }

// ---- Result views and plan view ----

void AzzeraPercentualePrecedente(TForm1&) {}

void ModoDisegnoNormale(TForm1&) {}

void SelettoreRisultatiSingoli(TForm1&) {}

void RiempiSelettoreMateriali(TForm1&) {}

void MostraPiano(TForm1&, int64_t) {}

void EtichetteRisultati(TForm1&) {}

void AzzeraVistaPiano(TForm1&) {}

// ---- Job files ----

bool CaricaPianoDiTaglio(TForm1&, const QString&) { return false; }

bool CaricaListaPannelli(TForm1&, const QString&) { return false; }

bool CaricaCommessa(TForm1&, const QString&) { return false; }

void ChiediSalvataggioPiano(TForm1&) {}

void SalvaPianoDiTaglio(TForm1&, const QString&) {}

void AzzeraPianoCorrente()
{
    ImpostaFileCorrente(QString());
    Ultimo.UltimaListaPannelli.clear();
    Ultimo.UltimaCommessa.clear();
}

void OpzioniDisegnoDaImpostazioni(TForm1&) {}

void OpzioniDisegnoInImpostazioni(TForm1&) {}

void MenuRecenti(TForm1&) {}

// ---- Access control ----

bool LoginUtente(bool dopoOttimizzazione)
{
    // The users file is not read yet, so its access-control flag counts as
    // off; the copy in the last-run state still asks for a login, which lets
    // the last user in and is logged as one.
    if (!dopoOttimizzazione && !Ultimo.ControlloAccessi)
        return true;
    // After a run this point is reached whatever the access flag says, so the pause entry is
    // logged even with access control off; at start-up an entry is written only with it on.
    NomeUtenteCorrente = Ultimo.UltimoUtente;
    ScriviLogAccessi((dopoOttimizzazione ? QStringLiteral("Pausa: ") : QStringLiteral("Inizio: ")) + Ultimo.UltimoUtente);
    return true;
}

void ScriviLogAccessi(const QString& testo)
{
    // Each entry is one line made of date, time and text, for example the date and time followed
    // by " - Inizio: " and the user name.
    const QString riga = DataTesto(GiornoOggi, MeseOggi, AnnoOggi) + u' ' + TestoOra(Adesso().time())
        + QStringLiteral(" - ") + testo;
    appendTextLine(findExistingPath(FileArchivi(QStringLiteral("BrvLog.dat"))), riga);
}

// ---- Text viewer ----

void MostraTestoFile(const QString& file, const QString&)
{
    // The resolved path is used for the test and the opening, while the error message names the
    // file as the caller gave it.
    const QString percorso = findExistingPath(file);
    if (fileExists(percorso))
        ApriDocumento(percorso);
    else
        Errore(file + u' ' + DFT(QStringLiteral("non trovato")));
}

// ---- Other subsystems ----

void CaricaTabellaMateriali() {}

bool ImportaDatiTesto(TForm1&, bool, QString&) { return false; }

void ApriParametri(int) {}

bool MostraVersione() { return false; }

QString DataProgramma()
{
    // The date is the executable's last modification time, so replacing the program file changes
    // the window title with no constant to update.
    const QFileInfo programma(QCoreApplication::applicationFilePath());
    return programma.exists() ? TestoData(programma.lastModified().date()) : QString();
}

} // namespace bralvo
