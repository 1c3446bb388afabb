// The main window's life: creation, first showing, activation, close, the
// window's geometry, the parameters dialog, and the language and mode commands.
#include "mainwindow/table_commands.h"
#include "mainwindow/ui/startup.h"
#include "mainwindow/ui/table_command_window.h"

#include "cutting/plan_queries.h"
#include "cutting/standard_placement.h"
#include "exchange/xsmart_files.h"
#include "foundation/dates.h"
#include "foundation/dialog_service.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/job_header.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/qt_translations.h"
#include "foundation/settings_files.h"
#include "foundation/settings_startup.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/language_window.h"
#include "foundation/ui/mode_chooser.h"
#include "foundation/wait.h"
#include "foundation/window_geometry.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/run_glue.h"
#include "mainwindow/ui/table_window.h"
#include "mainwindow/ui/window_captions.h"
#include "materials/materials_table.h"

#include "foundation/ui/text_viewers.h"
#include "foundation/ui/window_placement.h"
#include "mainwindow/job_files.h"
#include "mainwindow/plan_navigation.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/shell_rules.h"
#include "mainwindow/table_columns.h"
#include "mainwindow/table_events.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/plan_view_glue.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/table_view.h"
#include "materials/ui/photo_frame.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPixmap>
#include <QSplitter>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace bralvo {

bool PrimaAttivazione = true;

namespace {

// Tags of the pages.
constexpr int kDati = 1;
constexpr int kTagli = 2;
constexpr int kHelp = 4;

// Whether this run started without a stored language: the very first run,
// which asks for the language and the mode.
bool g_primoAvvio = false;

// Whether "Lingua.dat" (the Sys copy, else the Dati copy) holds a language.
// Read before the settings start-up, which asks for a missing language at
// once: the first showing must still know that this is the first run.
bool linguaMemorizzata()
{
    ImpostaCartelleBase(CartellaProgrammaAvvio());
    const QString nome = QStringLiteral("Lingua.dat");
    QString file = findExistingPath(FileSys(nome));
    if (!fileExists(file))
        file = findExistingPath(FileDati(nome));
    const QStringList righe = readTextLines(file, nullptr, 1);
    return !righe.isEmpty() && TestoInt64(righe.first()) >= 1;
}

// What the reopening of the last work would tell in a notice or an error box
// goes to the error log during an unattended start, and any question is
// answered "Annulla": nothing may wait for a person there. The service in
// use before is restored when this goes.
class SenzaAttesa final : public DialogService {
public:
    SenzaAttesa()
        : m_prima(&dialogs())
    {
        setDialogService(this);
    }
    ~SenzaAttesa() override { setDialogService(m_prima); }

    int question(const QString&, const QString&, bool, bool) override { return 0; }
    void notice(const QString&, const QString& text) override { RegistraErrore(text); }
    void messageBox(const QString& text) override { RegistraErrore(text); }
    bool confirm(const QString&) override { return false; }
    // The error box writes its own log line.
    void errorBox(const QString&) override {}
    void beep() override {}

private:
    DialogService* m_prima;
};

// Reopens the last work: the current plan when its file exists (a bare name
// is looked up in the archive folder), otherwise the last stock list and
// order, each when named. A missing plan is not reported.
void riapriUltimoLavoro(TForm1& f)
{
    const QString piano = FileCorrente();
    if (!Vuoto(piano) && fileExists(findExistingPath(FileArchivio(piano)))) {
        CaricaPianoDiTaglio(f, FileArchivio(piano));
        return;
    }
    // Names of files that are gone leave the empty tables of the start.
    const auto esiste = [](const QString& nome) { return !Vuoto(nome) && fileExists(findExistingPath(FileArchivio(nome))); };
    if (esiste(Ultimo.UltimaListaPannelli))
        CaricaListaPannelli(f, Ultimo.UltimaListaPannelli);
    if (esiste(Ultimo.UltimaCommessa))
        CaricaCommessaEAggiornaNomi(f, Ultimo.UltimaCommessa);
}

// What a killed process left half done is finished first: the machine
// folder's series of files, which the machine loads on its own whatever this
// program does next (the job's three files are finished as the reopening
// reads them); then the last work is reopened.
void riprendiLavoro(TForm1& f)
{
    RiprendiEsportazioneXSmartAvvio();
    riapriUltimoLavoro(f);
}

// The import configured to run at start-up. An "AUTOIMPORT" start loads its
// own lists instead, into tables it empties anyway.
void importazioneAvvio(TForm1& f)
{
    if (AutoImportAttivo || !(Ultimo.ImportaPannelliAvvio || Ultimo.ImportaCommessaAvvio)
        || !AvvioAutomaticoConsentito())
        return;
    if (!NuovoPianoDiTaglio(f))
        return;
    if (Ultimo.LeggiParamAuto)
        CaricaParamAuto();
    if (Ultimo.ImportaPannelliAvvio && ImportaDatiTesto) {
        ImportaDatiTesto(f.StringGrid_pan, Ultimo.ImportPannelli, false);
        PannelliInTabellaMateriali(f.StringGrid_pan, false);
    }
    if (Ultimo.ImportaCommessaAvvio) {
        if (ImportaDatiTesto)
            ImportaDatiTesto(f.StringGrid_ord, Ultimo.ImportCommessa, false);
        if (Ultimo.CercaPannelliDopoImport)
            CercaPannelliDisponibili(f);
    }
}

// The very first run asks for the language (a second time only when it was
// cancelled at creation) and the mode; English also opens the units of
// measure, once.
void primoAvvio(TForm1& f)
{
    if (!g_primoAvvio)
        return;
    const bool chiediLingua = LinguaCorrente < 1;
    if (chiediLingua)
        Lingua1Click(f);
    OttLineareRettangolare1Click(f);
    if (!chiediLingua && LinguaCorrente == 2 && ApriParametri)
        ApriParametriEAggiorna(f, 4);
}

// The update notes, once per date of the program file. A notes file missing
// from the installation is reported as the viewer reports a missing file,
// without opening an empty viewer; the date is stored all the same, so it is
// reported once. An unattended start leaves them, date and all, for the next
// start by a person.
void mostraNoteAggiornamento()
{
    if (AutoImportAttivo)
        return;
    const QString data = DataProgramma();
    const QString note = FileProgramma(QStringLiteral("TgAggior.rtf"));
    if (data != Ultimo.VersioneAggiornamenti) {
        if (fileExists(findExistingPath(note)))
            VisualizzaFile(DFT(QStringLiteral("Ultimi aggiornamenti")), note, true);
        else
            Errore(note + u' ' + DFT(QStringLiteral("non trovato")));
    }
    Ultimo.VersioneAggiornamenti = data;
}

// The automatic run after the start-up import; true when the window must
// close afterwards.
bool ottimizzazioneAutomatica(TForm1& f)
{
    if (!Ultimo.ImportaCommessaAvvio || !Ultimo.OttimizzaDopoImport || !TabellaConQuantita(f, true)
        || !TabellaConQuantita(f, false) || !AvvioAutomaticoConsentito())
        return false;
    AvviaOttimizzazione(Parametri.TipoOttimizzazione, false);
    return Ultimo.ChiudiDopoOttimizzazione;
}

// The Tagli page, laid out in the room the pages have. At the first showing
// only the current page has been laid out; every page of the tab control
// gets the same rectangle, so the Tagli page takes that one.
int altezzaPaginaTagli(TForm1& f)
{
    QWidget* tagli = f.TabSheet2_Tagl;
    if (const QWidget* corrente = f.PageControl1->currentWidget(); corrente && corrente != tagli)
        tagli->setGeometry(corrente->geometry());
    if (QLayout* l = tagli->layout()) {
        l->invalidate();
        l->activate();
    }
    return tagli->height();
}

} // namespace

QString CalcolaPrefissoTemporanei(const QDateTime& momento)
{
    const double giorno = momento.time().msecsSinceStartOfDay() / 86400000.0;
    return QStringLiteral("Slz_") + QString::number(qint64(std::nearbyint(giorno * 9999999.0)));
}

int AltezzaPannelloTagli(int memorizzata, int altezzaScheda)
{
    return std::max(132, std::min(memorizzata, int(std::lround(altezzaScheda * 0.8))));
}

void NomeDaArgomenti(const QStringList& argomenti)
{
    if (argomenti.size() != 1 || argomenti.first() == QLatin1String("2"))
        return;
    const QString nome = argomenti.first();
    const QString estensione = EstensioneFile(nome);
    if (estensione == EstPdt())
        ImpostaFileCorrente(nome);
    else if (estensione == EstOrd())
        Ultimo.UltimaCommessa = nome;
    else if (estensione == EstPnl())
        Ultimo.UltimaListaPannelli = nome;
}

bool AvvioAutomaticoConsentito() { return !fileExists(findExistingPath(FileDati(QStringLiteral("StopAuto.txt")))); }

bool CaricaImmagineDistributore(TForm1& f)
{
    const QString file = findExistingPath(FileProgramma(QStringLiteral("ImgDistrib.png")));
    QPixmap immagine;
    if (!fileExists(file) || !immagine.load(file))
        return false;
    f.Image3->setPixmap(immagine);
    return true;
}

void CreazioneFinestra(TForm1& f)
{
    AggiornaOggi();
    PrimaAttivazione = true;
    ChiusuraInCorso = false;
    ImpostaArgomentiPosizioni(f.Argomenti());
    PrefissoTemporanei = CalcolaPrefissoTemporanei(Adesso());
    f.MostraScheda(kTagli, false);
    g_primoAvvio = !linguaMemorizzata();
    InizializzaProgramma(f.PrimoArgomento());
    f.Opzioni.Raggruppa = f.Opzioni.RaggruppaTagli = DirLavoro.RaggruppaVociUguali;
    ImpostaDidascalie(f);
    VisibilitaTipiOttimizzazione(f);
    ApplicaParametriInterfaccia(f);
}

bool PrimaVisualizzazione(TForm1& f)
{
    PannelliModificati = CommessaModificata = PianoModificato = false;
    RipristinaPosizioneFinestra(f);
    f.PageControl1->setCurrentIndex(0);
    f.Dati1->setEnabled(false);
    f.AttivaScheda(kDati);
    f.Opzioni.AltezzaPannelloTagli = AltezzaPannelloTagli(int(Ultimo.AltezzaPannelloTagli), altezzaPaginaTagli(f));
    ImpostaAltezzaPannelloTagli(f, f.Opzioni.AltezzaPannelloTagli);
    ModoDisegnoNormale(f);
    ImpostaTabelle(f);
    ImpostaArgomentiPosizioni(f.Argomenti());
    NomeDaArgomenti(f.Argomenti());
    AlgoritmoCorrente = Parametri.TipoOttimizzazione;
    if (AutoImportAttivo) {
        const SenzaAttesa silenzio;
        riprendiLavoro(f);
    } else {
        riprendiLavoro(f);
    }
    importazioneAvvio(f);
    if (AutoImportAttivo && NuovoPianoDiTaglio(f)) {
        ImportaListeAvvio(f.Tabelle, FilePannelliAvvio, FileOrdineAvvio);
        AggiornaNomiLavoro(f);
    }

    AbilitaComandiRisultati(f, true);
    SelettoreRisultatiSingoli(f);
    AggiornaBarraStato(f);
    f.StopOttimizzazione1->setEnabled(false);
    f.ToolButton_Stop->setEnabled(false);

    EventiOpzioni = false;
    OpzioniDisegnoDaImpostazioni(f);
    f.Opzioni.NonUltimoPannello = Ultimo.NonConsiderareUltimoPannello;
    f.Opzioni.NonUltimoResto = true;
    f.Opzioni.PercentualePezzi = Ultimo.CalcoloPercentualePezzi && DirLavoro.PercentualiPezziProdotti;
    primoAvvio(f);
    EventiOpzioni = true;
    // A reopened plan computed its totals before the boxes were set: they
    // are computed again with the boxes as the last run left them.
    if (!ListeRisultatiVuote())
        RiempiTabellaTotali(f, -1, -1);

    if (CaricaImmagineDistributore(f)) {
        f.AttivaScheda(kHelp);
        Parametri.TipoOttimizzazione = 3;
        AlgoritmoCorrente = 3;
    } else {
        f.AttivaScheda(kDati);
    }

    AggiornaOggi();
    AggiornaTitolo(f);
    AggiornaBarraStato(f);
    AbilitaMenuPrincipali(f, false);
    if (!LoginUtente(false) || !CartellePresenti())
        return false;
    AbilitaMenuPrincipali(f, true);
    MostraVocePausa(f);

    AggiornaOpzioniDisegno(f);
    DividiSchedaDati(f);
    mostraNoteAggiornamento();

    // The job files' save dialog is given the archive folder at every call,
    // so it needs no starting folder here.
    AggiornaRiepiloghiTabelle(f);
    PreparaPannelli(f);
    // The table photos are always shown: their frames offer no box.
    for (TFrameVsFt* cornice : {f.VistaDati->FrameVsFt1_pan, f.VistaDati->FrameVsFt1_Ord}) {
        cornice->TraduciComp();
        cornice->CheckBox_VisFoto->hide();
    }
    f.Opzioni.ElencoTotali = int(Ultimo.ElencoTotali);
    MenuRecenti(f);
    AggiornaIndicatoreModo(f);
    PreparaTabelle(f);
    ImpostaSchedaCorrente(f, f.SchedaCorrente());

    return !ottimizzazioneAutomatica(f);
}

void AttivazioneFinestra(TForm1& f)
{
    // Questions close their window before they return, so none can be left
    // half-open to block the next one.
    AggiornaOggi();
    AggiornaTitolo(f);
    AggiornaBarraStato(f);
    // An unattended start shows nothing that waits for a person.
    if (PrimaAttivazione && Ultimo.MostraVersioneAvvio && !AutoImportAttivo && MostraVersione && MostraVersione())
        TestAutomatico1Click(f);
    PrimaAttivazione = false;
}

bool ChiusuraConsentita(TForm1& f)
{
    ChiusuraInCorso = true;
    StopOttimizzazione = true;
    // A run still on the stack would go on filling lists and views the close
    // sequence has already saved and torn down: it ends at its next
    // checkpoint on the stop flag, and the close follows then.
    if (OttimizzazioneInCorso)
        return false;
    // Unsaved work is not lost without a word when the user closes and the
    // plan is not saved at exit anyway.
    if (!ChiusuraDelProgramma && !DirLavoro.SalvaAllUscita && !ChiediSalvataggioPiano(f)) {
        ChiusuraInCorso = false;
        StopOttimizzazione = false;
        return false;
    }
    return true;
}

void ChiusuraFinestra(TForm1& f)
{
    if (DirLavoro.SalvaAllUscita)
        SalvaPianoDiTaglioEAggiornaNomi(f, FileUltimo());
    Ultimo.TabellaRisultati = f.Opzioni.TabellaPiano;
    Ultimo.TipologiaTotali = f.Opzioni.TipologiaTotali;

    EventiOpzioni = false;
    OpzioniDisegnoInImpostazioni(f);
    Ultimo.NonConsiderareUltimoPannello = f.Opzioni.NonUltimoPannello;
    EventiOpzioni = true;
    Ultimo.CalcoloPercentualePezzi = f.Opzioni.PercentualePezzi;
    Ultimo.ElencoTotali = f.Opzioni.ElencoTotali;

    if (DirLavoro.GestioneFoto)
        LarghezzeFotoInUltimo(f);
    Ultimo.AltezzaPannelloTagli = AltezzaPannelloTagliMostrata(f);

    SalvaPosizioneFinestra(f);
    ChiudiProgramma();
    ScriviLogAccessi(QStringLiteral("Fine:  ") + Ultimo.UltimoUtente);
    CancellaFileTemporanei();
}

void Lingua1Click(TForm1& f)
{
    const int prima = LinguaCorrente;
    const int scelta = dialogs().chooseLanguage();
    if (scelta < 1 || scelta > NumeroLingue)
        return;
    // The language window stores its choice itself; a choice that reached
    // here some other way is stored and its dictionary read the same way.
    if (scelta != LinguaCorrente) {
        LinguaCorrente = scelta;
        const bool salvata = SalvaLingua();
        DizionarioDaRicaricare = true;
        if (!salvata)
            MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), FileSys(QStringLiteral("Lingua.dat")));
    }
    InstallaTraduzioniQt(LinguaCorrente);
    NomiArticolo();
    ImpostaDidascalie(f);
    AggiornaTitolo(f);
    // The tables are set up again in the new language, which clears the
    // captions that name their files: they are named again in it.
    const bool pannelli = !f.Tabelle.Pan.NomeFile.isEmpty();
    const bool commessa = !f.Tabelle.Ord.NomeFile.isEmpty();
    ImpostaTabelle(f);
    RinnovaDidascalieFile(f.Tabelle, pannelli, commessa);
    // What the rules show may hang on the language (the Help items), and the
    // texts the settings and the plan put in the window are written again.
    ApplicaParametriInterfaccia(f);
    AggiornaBarraStato(f);
    if (!ListeRisultatiVuote() && NumeroPiani > 0)
        MostraPiano(f, PosizionePianoCorrente);
    if (LinguaCorrente == 2 && prima != 2 && ApriParametri)
        ApriParametriEAggiorna(f, 4);
}

void DividiSchedaDati(TForm1& f)
{
    if (!f.VistaDati)
        return;
    QSplitter* divisore = f.VistaDati->Splitter1;
    const int pannelli = LarghezzaLatoPannelli(divisore->width(), divisore->handleWidth());
    divisore->setSizes({pannelli, std::max(0, divisore->width() - divisore->handleWidth() - pannelli)});
}

void AdattaPannelloTagli(TForm1& f)
{
    auto* pannello = f.TabSheet2_Tagl->findChild<QWidget*>(QStringLiteral("Panel_Tg"));
    auto* opzioni = f.TabSheet2_Tagl->findChild<QWidget*>(QStringLiteral("Panel9"));
    auto* tabella = f.TabSheet2_Tagl->findChild<QWidget*>(QStringLiteral("GroupBox_TgRis"));
    if (!pannello || !opzioni || !tabella)
        return;
    const bool visibili = OpzioniTagliVisibili(pannello->height());
    opzioni->setVisible(visibili);
    tabella->setVisible(visibili);
}

void PreparaPannelli(TForm1& f)
{
    AdattaPannelloTagli(f);
    ImpostaVisibilitaHelp(f);
}

void RipristinaPosizioneFinestra(TForm1& f) { f.Posizione = RipristinaPosForm(&f, f.objectName()); }

void SalvaPosizioneFinestra(TForm1& f) { MemorizzaPosForm(&f, f.objectName(), f.Posizione); }

void ApriParametriEAggiorna(TForm1& f, int gruppo)
{
    const int precisione = PrecisioneMisure;
    const bool informazioniAggiuntive = DirLavoro.InformazioniAggiuntive;
    ChiamaCollegamento(ApriParametri, gruppo);
    // The dialog converts the plan's lengths to a new precision; the plan
    // shown is then drawn and listed again from them.
    if (PrecisioneMisure != precisione && !ListeRisultatiVuote())
        MostraRisultati(f);
    const bool risultati = !ListeRisultatiVuote();
    switch (gruppo) {
    case 2:
        // The general settings: the extra columns of the result tables, the
        // columns' order and the drawing options.
        if (DirLavoro.InformazioniAggiuntive != informazioniAggiuntive) {
            ImpostaColonneGriglie();
            if (StringGrid* g = f.Tabelle.Tagli) {
                ColonneTagli(*g);
                LarghezzeAutoTagli(*g);
            }
            if (StringGrid* g = f.Tabelle.Totali) {
                ColonneTotali(*g);
                LarghezzeAutoTotali(*g);
            }
            if (risultati && f.SchedaVisibile(kTagli)) {
                AggiornaSchedaTagli(f, false, -1);
                RiempiTabellaTotali(f, -1, -1);
            }
        }
        TitoliDimensioni(f.Tabelle);
        ApplicaParametriInterfaccia(f);
        AggiornaOpzioniDisegno(f);
        StileTutteGriglie(f.Tabelle);
        break;
    case 3:
        // The user data only name the window.
        break;
    default:
        // The program parameters (and the units of measure).
        OpzioniDisegnoVideo();
        AggiornaTerminologia(f);
        ApplicaParametriInterfaccia(f);
        TitoliDimensioni(f.Tabelle);
        if (f.SchedaCorrente() == kDati) {
            StringGrid_panClick(f.Tabelle);
            StringGrid_ordClick(f.Tabelle);
        }
        if (risultati && f.SchedaVisibile(kTagli))
            AggiornaSchedaTagli(f, false, -1);
        ImpostaColonnaRiferimento(f);
        break;
    }
    AggiornaTitolo(f);
    AggiornaBarraStato(f);
}

void OttLineareRettangolare1Click(TForm1& f)
{
    if (OttimizzazioneInCorso || !SceltaLinRct())
        return;
    if (!NuovoPianoDiTaglio(f))
        return;
    ImpostaModoBarre(PaginaSceltaModo == PaginaLineare);
    // The mode lives in the working-folders file: a switch that could not be
    // stored would silently come back at the next start.
    if (!SalvaDirLavoro(true))
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), FileSys(QStringLiteral("DirLavoro.DAT")));
    NomiArticolo();
    ImpostaColonneGriglie();
    CaricaTabellaMateriali();
    ImpostaDidascalie(f);
    ImpostaTabelle(f);
    NuovoPianoDiTaglio(f);
    AggiornaIndicatoreModo(f);
    ApplicaParametriInterfaccia(f);
    MenuRecenti(f);
}

void Esci1Click(TForm1& f)
{
    ChiusuraInCorso = true;
    StopOttimizzazione = true;
    f.close();
}

} // namespace bralvo
