// The main window's side of the table commands.
#include "mainwindow/ui/table_command_window.h"

#include "cutting/plan_lists.h"
#include "cutting/run_random.h"
#include "foundation/calculator.h"
#include "foundation/messages.h"
#include "foundation/program_parameters.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/table_commands.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/run_glue.h"
#include "mainwindow/ui/table_view.h"
#include "mainwindow/ui/table_window.h"

#include <QCheckBox>

namespace bralvo {

namespace {

StringGrid& griglia(TForm1& f, bool commessa) { return commessa ? f.StringGrid_ord : f.StringGrid_pan; }

// The summaries come before the view because Aggiorna only copies the stored texts into the
// labels; in the other order the totals shown would lag one change behind. The view may not exist
// yet.
void mostraTabelle(TForm1& f)
{
    AggiornaRiepiloghiTabelle(f);
    if (f.VistaDati)
        f.VistaDati->Aggiorna();
}

// Gives a test that looks at the hook each time it is called, so a hook installed after the
// command table was filled still counts. The hook is held by reference and must outlive the table,
// as the program-wide ones passed here do.
template <typename Hook>
std::function<bool()> installato(const Hook& hook)
{
    return [&hook] { return bool(hook); };
}

} // namespace

void CalcolatriceCella(TForm1& f, bool commessa)
{
    if (!ApriCalcolatrice)
        return;
    StringGrid& g = griglia(f, commessa);
    const int colonna = g.col(), riga = g.row();
    // Without a current data row there is no cell to write, so the calculator does not open.
    if (riga < 1)
        return;
    const bool numerica = colonna >= 3;
    const QString prima = g.cell(colonna, riga);
    QString risposta;
    if (!ApriCalcolatrice(numerica ? prima : QString(), true, risposta))
        return;
    // With answer "250", a column 3 cell holding "100" becomes "250", while a column 1 cell
    // holding "A" becomes "A 250". An empty text cell gets the blank as well.
    const QString dopo = numerica ? risposta : prima + u' ' + risposta;
    // Only a number column can stop here, since text columns always grow. An unchanged number
    // leaves the table unmarked.
    if (dopo == prima)
        return;
    // Writing straight to the grid bypasses the cell editor, whose commit normally marks the table
    // modified, so the flag has to be raised here.
    g.setCell(colonna, riga, dopo);
    (commessa ? CommessaModificata : PannelliModificati) = true;
    mostraTabelle(f);
}

// RiportaRisultati decides what comes back and where. Any outcome but Nessuno refreshes the
// window, yet only Pannelli returns true, which keeps CaricaeSalvaiPrimanenti1Click from saving
// the stock when something else was brought back.
bool ToolButton43Click(TForm1& f)
{
    const EsitoRiporto esito = RiportaRisultati(f.Tabelle, Risultati, ListePiano);
    if (esito == EsitoRiporto::Nessuno)
        return false;
    mostraTabelle(f);
    if (f.SchedaVisibile(1))
        f.AttivaScheda(1);
    return esito == EsitoRiporto::Pannelli;
}

void CaricaeSalvaiPrimanenti1Click(TForm1& f)
{
    if (ToolButton43Click(f))
        SalvaTabella(f, false, false);
}

void TestAutomatico1Click(TForm1& f)
{
    // The test replaces the job: the work in hand is offered for saving
    // first, once.
    if (OttimizzazioneInCorso || !ChiediSalvataggioPiano(f))
        return;
    // `ambiente` lives on this function's stack, so the current environment is reset before it
    // goes out of scope; otherwise a pointer to it could outlast the test.
    AmbienteFinestra ambiente(f);
    EseguiTestAutomatico(ambiente, true, CasualeTest());
    ImpostaAmbienteCorrente(nullptr);
}

// Fills the table by handler name, replacing an entry already under the same key. Commands that
// depend on a hook also carry an `installato` test; the others leave that part empty.
void InstallaComandiTabelle(QHash<QString, rComando>& c)
{
    // `commessa` is captured by value because the command runs long after this function has
    // returned.
    const auto scelta = [](bool commessa) {
        return rComando{[commessa](TForm1& f, int) {
                            if (commessa)
                                SceltaMaterialeCommessa(f.Tabelle, 1);
                            else
                                SceltaMaterialePannelli(f.Tabelle, 1);
                            if (f.VistaDati)
                                f.VistaDati->Aggiorna();
                        },
                        installato(ApriTabellaMateriali)};
    };
    c[QStringLiteral("ToolButton_pmClick")] = scelta(false);
    c[QStringLiteral("ToolButton_omClick")] = scelta(true);
    const auto calcolatrice = [](bool commessa) {
        return rComando{[commessa](TForm1& f, int) { CalcolatriceCella(f, commessa); }, installato(ApriCalcolatrice)};
    };
    c[QStringLiteral("Calcolatrice_pan1Click")] = calcolatrice(false);
    c[QStringLiteral("Calcolatrice_ord1Click")] = calcolatrice(true);
    // Opened on no cell: the answer lands in a local string and is dropped, so neither table
    // changes.
    c[QStringLiteral("Calcolatrice1Click")] = {[](TForm1&, int) {
                                                   QString nessuna;
                                                   ApriCalcolatrice(QString(), false, nessuna);
                                               },
                                               installato(ApriCalcolatrice)};
    c[QStringLiteral("ToolButton43Click")] = {[](TForm1& f, int) { ToolButton43Click(f); }, {}};
    c[QStringLiteral("CaricaeSalvaiPrimanenti1Click")] = {[](TForm1& f, int) { CaricaeSalvaiPrimanenti1Click(f); }, {}};
    c[QStringLiteral("RicercaPannellidisponibili1Click")] = {[](TForm1& f, int) { RicercaPannelliDisponibili(f); }, {}};
    c[QStringLiteral("AggiornaTabellaMateriali1Click")] = {
        [](TForm1& f, int) { PannelliInTabellaMateriali(f.StringGrid_pan, true); }, {}};
    // The question is put together when the command runs, so it uses the article word in force at
    // that moment. A refusal copies nothing.
    c[QStringLiteral("CaricaPnellaTabellaMateriali1Click")] = {
        [](TForm1& f, int) {
            if (ConfermaDlg(QStringLiteral("Carico tutti ") + ParoleArticolo.IPlurale
                            + QStringLiteral(" nella Tabella dei Materiali")))
                CaricaPannelliInTabellaMateriali(f.StringGrid_pan);
        },
        {}};
    c[QStringLiteral("TestAutomatico1Click")] = {[](TForm1& f, int) { TestAutomatico1Click(f); }, {}};
}

} // namespace bralvo
