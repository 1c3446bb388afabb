// The main window's side of an optimisation (see run_glue.h).
#include "mainwindow/ui/run_glue.h"

#include "links/subsystem_links.h"
#include "mainwindow/command_table.h"
#include "mainwindow/job_files.h"
#include "mainwindow/plan_navigation.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/shell_rules.h"
#include "mainwindow/table_commands.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/plan_view_glue.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/table_window.h"
#include "mainwindow/ui/window_captions.h"

#include "exchange/grid_export.h"
#include "foundation/folders.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "materials/materials_table.h"
#include "reports/print/print_run.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QStatusBar>

namespace bralvo {

namespace {
constexpr int kDati = 1;
constexpr int kNonProdotti = 3; // result type "Pezzi NON Prodotti"
// Long enough to be read after a run, short enough not to hide the mode and
// limits for long.
constexpr int kDurataMessaggioStato = 20000;
} // namespace

AmbienteFinestra::AmbienteFinestra(TForm1& finestra)
    : m_finestra(finestra)
{
    m_tabelle.Pannelli = &finestra.StringGrid_pan;
    m_tabelle.Commessa = &finestra.StringGrid_ord;
    // Rows split by the availability check change the order's totals.
    m_tabelle.CommessaCambiata = [this] { AggiornaTotaliCommessa(m_finestra.Tabelle); };
}

void AmbienteFinestra::CercaPannelliSeVuoto()
{
    const StringGrid& pannelli = m_finestra.StringGrid_pan;
    const bool vuota = (pannelli.rowCount() < 2 || RigaVuota(pannelli, 1))
                    && (pannelli.rowCount() < 3 || RigaVuota(pannelli, 2));
    if (vuota)
        bralvo::CercaPannelliDisponibili(m_finestra);
}

void AmbienteFinestra::ParametriCaricati() { AggiornaTerminologia(m_finestra); }

bool AmbienteFinestra::MaterialiConLimitiResto()
{
    TabellaMateriali.MaterialiConLmin();
    return TabellaMateriali.MaterialiConLimiti;
}

void AmbienteFinestra::InizioRun()
{
    PercentualePrecedenteInizioRun(m_finestra);
    m_finestra.AttivaScheda(kDati);
}

void AmbienteFinestra::AbilitaComandiOttimizzazione(bool attivi)
{
    bralvo::AbilitaComandiOttimizzazione(m_finestra, attivi);
}

void AmbienteFinestra::AbilitaComandiRisultati(bool attivi) { bralvo::AbilitaComandiRisultati(m_finestra, attivi); }

void AmbienteFinestra::AggiornaBarraStato() { bralvo::AggiornaBarraStato(m_finestra); }

void AmbienteFinestra::RiduciAIcona(bool ridotta)
{
    if (ridotta)
        m_finestra.showMinimized();
    else
        m_finestra.showNormal();
}

void AmbienteFinestra::PianoModificato() { bralvo::PianoModificato = true; }

void AmbienteFinestra::MostraRisultati()
{
    bralvo::MostraRisultati(m_finestra);
    // The questions and messages of the run's end come next: they stand over
    // the new solution's first plan, not over the drawing of the job before.
    DisegnaPianoFineRun(m_finestra);
}

void AmbienteFinestra::MostraNonProdotti() { m_finestra.Opzioni.TipologiaTotali = kNonProdotti; }

void AmbienteFinestra::Pausa() { MettiInPausa(m_finestra); }

void AmbienteFinestra::AggiornaEtichetteTotali()
{
    if (!ListeRisultatiVuote())
        RiempiTabellaTotali(m_finestra, -1, -1);
}

void AmbienteFinestra::EsportaRisultati()
{
    if (ListeRisultatiVuote())
        return;
    // The totals are exported grouped, whatever the page shows.
    rOpzioniRisultati& o = m_finestra.Opzioni;
    const bool raggruppa = o.Raggruppa;
    o.Raggruppa = true;
    EsportaTuttiRisultati(m_finestra);
    o.Raggruppa = raggruppa;
    RiempiTabellaTotali(m_finestra, -1, -1);
}

void AmbienteFinestra::EsportaMacchinaAutomatica()
{
    if (EsportazioneXSmartOfferta(m_finestra))
        EsportaRisultatiXSmart(m_finestra, true);
}

void AmbienteFinestra::CopiaStorico() { CopiaStoricoRun(m_finestra); }

void AmbienteFinestra::RiportaRimanenze() { RiportaRimanenzeRun(m_finestra); }

void AmbienteFinestra::AggiungiPannelliAiMateriali() { PannelliInTabellaMateriali(m_finestra.StringGrid_pan, false); }

void AmbienteFinestra::ColoriMateriali() { ColoraMaterialiAutomatico(m_finestra); }

void AmbienteFinestra::AbilitaComandiTest(bool attivi)
{
    for (const char* nome : {"TestAutomatico1", "ToolButton_Test3"})
        if (QAction* a = m_finestra.findChild<QAction*>(QString::fromLatin1(nome)))
            a->setEnabled(attivi);
}

void AmbienteFinestra::AzzeraPercentualePrecedente() { bralvo::AzzeraPercentualePrecedente(m_finestra); }

bool AmbienteFinestra::MaterialeTestDisponibile() { return bralvo::TabellaMateriali.MaterialeCasualeDisponibile(); }

void AmbienteFinestra::NuovoPiano()
{
    bralvo::PannelliModificati = bralvo::CommessaModificata = bralvo::PianoModificato = false;
    NuovoPianoDiTaglio(m_finestra);
}

void AmbienteFinestra::PezzoTest(int riga, bool nuovo, GeneratoreCasuale& casuale)
{
    m_finestra.StringGrid_ord.setCurrent(1, riga);
    GeneraPezzoTest(m_finestra.StringGrid_ord, nuovo, casuale);
    AggiornaTotaliCommessa(m_finestra.Tabelle);
}

void AmbienteFinestra::CercaPannelliDisponibili() { bralvo::CercaPannelliDisponibili(m_finestra); }

void AmbienteFinestra::FineRun()
{
    // The results were shown while the run was still on, and a question or
    // message of its end ("Ci sono pezzi non prodotti", the login after it)
    // let the queued drawing through then, when the page does not draw: the
    // Tagli page would keep the picture of the job before. Drawn now, the
    // run over, it shows the first plan of the new solution (and a drawing
    // still queued is then not made twice).
    RidisegnaPianoTagli(m_finestra);
    OttimizzazioneTerminata(m_finestra);
}

void AmbienteFinestra::CreaPdf() { CreaPdfAutomatico(); }

void AvviaOttimizzazione(int64_t tipo, bool rapida)
{
    if (!Form1 || OttimizzazioneInCorso)
        return;
    AmbienteFinestra ambiente(*Form1);
    AvviaOttimizzazione(ambiente, tipo, rapida);
    // The environment lives only for the run.
    ImpostaAmbienteCorrente(nullptr);
}

namespace {

// What the totals page shows, kept while an export fills its table with
// other choices: every export works on all materials.
class TotaliRicordati {
public:
    explicit TotaliRicordati(TForm1& f)
        : m_f(f)
        , m_opzioni(f.Opzioni)
        , m_voce(Risultati.MaterialeScelto)
    {
    }
    ~TotaliRicordati()
    {
        m_f.Opzioni = m_opzioni;
        RiempiTabellaTotali(m_f, m_voce, m_opzioni.TipologiaTotali);
    }
    TotaliRicordati(const TotaliRicordati&) = delete;
    TotaliRicordati& operator=(const TotaliRicordati&) = delete;

private:
    TForm1& m_f;
    const rOpzioniRisultati m_opzioni;
    const int64_t m_voce;
};

// The name of the exported data: the caption of the totals table's frame.
QString titoloTotali(TForm1& f, int64_t tipo)
{
    const QString tipoMostrato =
        f.VistaRis ? f.VistaRis->RadioGroup2[size_t(tipo)]->text() : DFT(DidascaliaTipo(tipo));
    return (tipoMostrato + SuffissoTitolo).trimmed();
}

// The totals of one result type at once; the name of a file that could not
// be written goes to `falliti`.
void esportaTipo(TForm1& f, int64_t tipo, const QString& suffisso, QStringList& falliti)
{
    RiempiTabellaTotali(f, 0, tipo);
    const StringGrid& g = Risultati.Totali;
    const QString titolo = titoloTotali(f, tipo) + suffisso;
    if (!EsportaGriglia(g, g.colCount(), UltimaRigaUsata(g, 3), 0, titolo, true, false, true))
        falliti << NomeFileEsportazione(titolo);
}

} // namespace

bool EsportaTuttiRisultati(TForm1& f)
{
    if (!EsportaGriglia || ListeRisultatiVuote())
        return false;
    // A missing export folder is made once; when it cannot be, that is the
    // one report.
    if (!CreaCartella(EspandiPercorso(Cartelle.Export)))
        return false;
    QStringList falliti;
    {
        const TotaliRicordati ricordati(f);
        f.Opzioni.PerPannello = false;
        for (int64_t tipo = 0; tipo < NumeroTipiRisultato; ++tipo)
            esportaTipo(f, tipo, QString(), falliti);
        f.Opzioni.PerPannello = true;
        esportaTipo(f, RisultatoProdotti, QStringLiteral(" Raggruppati x P"), falliti);
    }
    if (!falliti.isEmpty())
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), falliti.join(QStringLiteral(", ")));
    return falliti.isEmpty();
}

void ToolButton67Click(TForm1& f)
{
    if (!EsportaGriglia)
        return;
    const StringGrid& g = Risultati.Totali;
    EsportaGriglia(g, g.colCount(), UltimaRigaUsata(g, 3), 0, titoloTotali(f, f.Opzioni.TipologiaTotali), false,
                   false, true);
}

void ParametriEsporta1Click(TForm1& f)
{
    if (!EsportaGriglia)
        return;
    const StringGrid& g = Risultati.Totali;
    EsportaGriglia(g, g.colCount(), g.rowCount(), 0, titoloTotali(f, f.Opzioni.TipologiaTotali), false, false,
                   false);
}

void ToolButton68Click(TForm1& f)
{
    if (EsportaTuttiRisultati(f))
        Messaggio(QStringLiteral("Esportazione dati terminata"));
}

bool EsportazioneXSmartOfferta(const TForm1& f)
{
    const QString nome = QStringLiteral("ToolButton98");
    // The button's own flags: the widget is not visible while its page is not
    // on screen, yet the export is offered all the same.
    if (const auto* a = f.findChild<QAction*>(nome))
        return a->isVisible() && a->isEnabled();
    if (const auto* b = f.findChild<QWidget*>(nome))
        return b->parentWidget() && b->isVisibleTo(b->parentWidget()) && b->isEnabled();
    return ModoBarre;
}

void EsportaRisultatiXSmart(TForm1& f, bool diretto)
{
    if (!EsportaCsvXSmart || ListeRisultatiVuote())
        return;
    const TotaliRicordati ricordati(f);
    f.Opzioni.Raggruppa = false;
    f.Opzioni.ElencoTotali = ElencoSoloResti;
    RiempiTabellaTotali(f, 0, RisultatoProdotti);
    const QString stato = EsportaCsvXSmart(Risultati.Totali, diretto);
    if (!stato.isEmpty())
        f.statusBar()->showMessage(stato, kDurataMessaggioStato);
}

void AbilitaComandiOttimizzazione(TForm1& f, bool attivi)
{
    f.StopOttimizzazione1->setEnabled(!attivi);
    f.ToolButton_Stop->setEnabled(!attivi);
    for (QAction* comando : {f.AvviaOttimizzazione1, f.Standard1, f.Elaborata1, f.Automatica1, f.Combinata1,
                             f.Ascelta1, f.Rapida2, f.ToolButton20_Otz, f.ToolButton57, f.ToolButton58})
        comando->setEnabled(attivi);
    for (const QString& nome : ComandiFermiInCorsa()) {
        if (QMenu* menu = f.findChild<QMenu*>(nome))
            menu->menuAction()->setEnabled(attivi);
        else if (QAction* comando = f.findChild<QAction*>(nome))
            comando->setEnabled(attivi);
    }
    // Every iteration rebuilds its lists from the tables: an edit typed while
    // the run lets messages through must not change the run halfway.
    f.StringGrid_pan.editable = attivi;
    f.StringGrid_ord.editable = attivi;
    if (attivi) {
        AggiornaTabelleDati(f.Tabelle);
    } else {
        AbilitaComandiPannelli(f.Tabelle, false);
        AbilitaComandiCommessa(f.Tabelle, false);
    }
}

void PercentualePrecedenteInizioRun(TForm1&)
{
    ImpostaPercentualePrecedente(Risultati, ListeRisultatiVuote() ? QString() : Risultati.Etichette.Label12);
}

bool CopiaStoricoRun(TForm1& f)
{
    OpzioniDisegnoInImpostazioni(f);
    return SalvaStorico(f.Tabelle);
}

void OttimizzazioneTerminata(TForm1& f)
{
    OttimizzazioneInCorso = false;
    if (ChiusuraInCorso && !f.Chiusa())
        f.close();
}

void RiportaRimanenzeRun(TForm1& f) { AggiornaRimanenzeMateriali(f); }

void ColoraMaterialiAutomatico(TForm1& f)
{
    const QString comando = QStringLiteral("DifferenziaMateriali_ord1Click");
    if (!Parametri.ColoriMateriali || !ServonoColoriMateriali(f.StringGrid_ord) || !ComandoDisponibile(comando))
        return;
    EseguiComando(f, comando, 0);
    if (f.VistaRis)
        f.VistaRis->CheckBox_VisCol->setChecked(true);
}

} // namespace bralvo
