// The result pages and the job files through the main window: a plan is
// shown and browsed, saved, replaced by a new plan, reopened from the recent
// menu with the same results, and "Ultimo" written at close is reopened at
// the next start.
#include "plan_builder.h"
#include "scripted_dialogs.h"
#include "tests/mainwindow/program_start.h"
#include "tests/mainwindow/table_support.h"

#include "cutting/plan_queries.h"
#include "foundation/file_system.h"
#include "foundation/grid_ops.h"
#include "foundation/paths.h"
#include "foundation/rounding_codes.h"
#include "foundation/settings_files.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/mode_chooser.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/job_files.h"
#include "mainwindow/plan_navigation.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/table_columns.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/run_glue.h"
#include "mainwindow/ui/startup.h"
#include "mainwindow/ui/table_view.h"
#include "mainwindow/ui/window_captions.h"
#include "materials/materials_services.h"
#include "reports/ui/text_report_window.h"
#include "widget_helpers.h"

#include <functional>

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace bralvo {
namespace {

using test::Contenuto;
using test::PlanBuilder;
using test::ProgramStart;
using test::ScriptedDialogs;

// Three plans on MDF sheets, the first two equal, as a run leaves them,
// with the tables they came from.
void PianoDaRun(PlanBuilder& b, TForm1& f)
{
    b.stock(1, 1000, 800, 3);
    b.order(7, 496, 396, 6);
    b.order(8, 300, 300, 1);
    for (int i = 0; i < 3; ++i) {
        const int64_t p = b.open(1);
        b.place(p, 7, 0, 0);
        b.place(p, 7, 500, 0);
        if (i == 2)
            b.place(p, 8, 0, 400);
    }
    const QStringList pannello{QStringLiteral("1"), QStringLiteral("Pannello 1"), QStringLiteral("MDF"),
                               QStringLiteral("3"), QStringLiteral("1000"), QStringLiteral("800")};
    for (int c = 0; c < pannello.size(); ++c)
        f.StringGrid_pan.setCell(c, 1, pannello[c]);
    const QStringList pezzo{QStringLiteral("1"), QStringLiteral("Pezzo 7"), QStringLiteral("MDF"),
                            QStringLiteral("6"), QStringLiteral("496"), QStringLiteral("396")};
    for (int c = 0; c < pezzo.size(); ++c)
        f.StringGrid_ord.setCell(c, 1, pezzo[c]);
    PianoModificato = CommessaModificata = PannelliModificati = true;
    // A job not saved yet.
    AzzeraPianoCorrente(f);
    MostraRisultati(f);
}

// What a user finds of a job after the run: the plan position, the totals
// table of the Totali page and its total percentage.
struct RisultatiMostrati {
    QString posizione;
    QStringList totali;
    QString percentuale;
};
RisultatiMostrati Mostrati(TForm1& f)
{
    f.otali1->trigger();
    return {f.VistaRis->Label3->text(), Contenuto(Risultati.Totali), f.VistaRis->Label12->text()};
}
void ConfrontaMostrati(TForm1& f, const RisultatiMostrati& attesi)
{
    const QStringList ordine = Contenuto(f.StringGrid_ord);
    const RisultatiMostrati m = Mostrati(f);
    EXPECT_EQ(m.posizione, attesi.posizione);
    EXPECT_EQ(m.totali, attesi.totali);
    EXPECT_EQ(m.percentuale, attesi.percentuale);
    EXPECT_FALSE(ordine.isEmpty());
}

// The program started in a temporary folder (the language chosen, so the
// start asks nothing), its dialogs scripted by the test, and the three plans
// of PianoDaRun shown as after a run.
class JobWindowWithPlan : public ::testing::Test {
protected:
    JobWindowWithPlan()
    {
        EXPECT_TRUE(p.SenzaDomandeAllAvvio());
        f = ProgramStart::Avvia();
        b.emplace(4);
        PianoDaRun(*b, *f);
    }

    ProgramStart p;
    ScriptedDialogs d;
    std::unique_ptr<TForm1> f;
    std::optional<PlanBuilder> b;
};

// The next start of a closed program: what a new process would have in
// memory, with the settings the close wrote.
void Riavvia(std::unique_ptr<TForm1>& f)
{
    f.reset();
    LiberaListePiano(true);
    ProgramStart::DimenticaTutto();
    UltimoPredefinito();
    f = ProgramStart::Avvia();
}

// The shown job is saved under `nome`, a new plan empties everything, the
// job reopened from the recent menu shows the same results; closed with
// "Salvare i dati all'uscita del programma" on, "Ultimo" in the data folder
// is reopened at the next start with the same results.
void SalvaNuovoRiapriUltimo(ProgramStart& p, ScriptedDialogs& d, std::unique_ptr<TForm1>& f, const QString& nome)
{
    f->VistaRis->ToolButton_Iniz->click();
    const RisultatiMostrati prima = Mostrati(*f);
    const QStringList ordine = Contenuto(f->StringGrid_ord);
    ASSERT_FALSE(prima.totali.isEmpty());
    ASSERT_FALSE(prima.percentuale.isEmpty());

    d.expectSaveFile(nome);
    f->SalvaconNome1->trigger();
    EXPECT_TRUE(fileExists(nome));
    EXPECT_FALSE(PianoModificato || CommessaModificata || PannelliModificati);
    const QString mostrato = QStringLiteral("[") + QFileInfo(nome).completeBaseName() + u']';
    EXPECT_TRUE(f->windowTitle().contains(mostrato)) << f->windowTitle().toStdString();

    // A new plan empties everything.
    f->Nuovo2->trigger();
    EXPECT_FALSE(f->SchedaVisibile(2));
    EXPECT_EQ(UltimaRigaUsata(f->StringGrid_ord, 3), 0);
    EXPECT_TRUE(FileCorrente().isEmpty());

    // Reopened from the recent menu.
    ASSERT_TRUE(f->RCN[0]->isVisible());
    EXPECT_EQ(f->RCN[0]->text(), nome);
    f->RCN[0]->trigger();
    EXPECT_EQ(FileCorrente(), nome);
    EXPECT_EQ(Contenuto(f->StringGrid_ord), ordine);
    ConfrontaMostrati(*f, prima);

    // "Ultimo" at close, reopened at the next start.
    DirLavoro.SalvaAllUscita = true;
    ProgramStart::Chiudi(*f);
    const QString ultimo = FileUltimo();
    EXPECT_TRUE(fileExists(ultimo));
    EXPECT_TRUE(ultimo.startsWith(p.percorso(QStringLiteral("Dati"))));
    Riavvia(f);
    EXPECT_EQ(FileCorrente(), ultimo);
    EXPECT_EQ(Contenuto(f->StringGrid_ord), ordine);
    ConfrontaMostrati(*f, prima);
    DirLavoro.SalvaAllUscita = false;
    ProgramStart::Chiudi(*f);
}

TEST_F(JobWindowWithPlan, BrowseSaveNewReopenFromRecentAndUltimoAtTheNextStart)
{
    VistaRisultati& v = *f->VistaRis;

    // Browsing.
    EXPECT_TRUE(f->SchedaVisibile(2));
    EXPECT_EQ(f->SchedaCorrente(), 2);
    EXPECT_EQ(v.Label3->text(), QStringLiteral("1/3"));
    EXPECT_FALSE(v.ToolButton_Prec->isEnabled());
    v.ToolButton_Succ->click();
    EXPECT_EQ(v.Label3->text(), QStringLiteral("2/3"));
    EXPECT_EQ(NumeroPianoCorrente, 2);
    v.ToolButton_Iniz->click();
    EXPECT_EQ(v.Label3->text(), QStringLiteral("1/3"));
    EXPECT_TRUE(PianiUguali(ListePiano, 1, 2));
    v.ToolButton_SuccDiv->click();
    EXPECT_EQ(v.Label3->text(), QStringLiteral("3/3")) << "plan 2 equals plan 1";
    EXPECT_FALSE(v.ToolButton_Succ->isEnabled());
    v.ToolButton_PrecDiv->click();
    EXPECT_EQ(v.Label3->text(), QStringLiteral("2/3")) << "plan 2 differs from plan 3";

    f->otali1->trigger();
    EXPECT_EQ(f->SchedaCorrente(), 3);

    // "Si" and a cancelled save dialog: the new plan does not start.
    d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche"), 1);
    d.expectSaveFile(QString());
    f->Nuovo2->trigger();
    EXPECT_TRUE(PianoModificato && CommessaModificata && PannelliModificati);
    EXPECT_EQ(UltimaRigaUsata(f->StringGrid_ord, 3), 1);
    EXPECT_EQ(NumeroPiani, 3);

    SalvaNuovoRiapriUltimo(p, d, f, p.percorso(QStringLiteral("Dati/Archivi/Cucina.pdt")));
    EXPECT_TRUE(d.allAnswered());
}

// The header beside the plan's percentages names the job as the title does,
// from the moment of "Salva con Nome", with no other plan stepped to.
TEST_F(JobWindowWithPlan, SaveAsNamesTheJobAboveThePlanAtOnce)
{
    const QLabel* nome = f->VistaRis->Label_nf_Ord;
    ASSERT_EQ(f->SchedaCorrente(), 2);
    for (const char* file : {"Dati/Archivi/Cucina.pdt", "Dati/Archivi/Bagno Verdi.pdt"}) {
        SCOPED_TRACE(file);
        const QString percorso = p.percorso(QString::fromUtf8(file));
        d.expectSaveFile(percorso);
        f->SalvaconNome1->trigger();
        ASSERT_TRUE(fileExists(percorso));
        const QString base = QFileInfo(percorso).completeBaseName();
        EXPECT_TRUE(f->windowTitle().contains(base));
        EXPECT_EQ(nome->text(), f->Tabelle.Ord.NomeFile);
        EXPECT_TRUE(nome->text().startsWith(QStringLiteral("Piano di Taglio: "))) << nome->text().toStdString();
        EXPECT_TRUE(nome->text().contains(base)) << nome->text().toStdString();
    }
}

// The status bar's percentage is the shown plan's: once the plan is gone,
// after "Nuovo" or a switch of mode, the bar no longer shows it.
TEST_F(JobWindowWithPlan, ThePlansPercentageLeavesTheStatusBarWithThePlan)
{
    const struct {
        const char* nome;
        std::function<void(ScriptedDialogs&, TForm1&)> via;
    } casi[] = {
        {"Nuovo",
         [](ScriptedDialogs& d, TForm1& f) {
             d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche"), 2);
             f.Nuovo2->trigger();
         }},
        {"mode switch",
         [](ScriptedDialogs& d, TForm1& f) {
             d.expectMode(PaginaLineare, true);
             d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche"), 2);
             EseguiComando(f, QStringLiteral("OttLineareRettangolare1Click"), 0);
         }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        if (caso.nome != casi[0].nome) {
            b.emplace(4);
            PianoDaRun(*b, *f);
        }
        ASSERT_TRUE(f->StatusBar1[1]->text().endsWith(u'%')) << f->StatusBar1[1]->text().toStdString();
        caso.via(d, *f);
        EXPECT_TRUE(d.allAnswered());
        EXPECT_EQ(NumeroPiani, 0);
        EXPECT_EQ(f->StatusBar1[1]->text(), QString());
    }
    ImpostaModoBarre(false);
}

// The columns of a table whose header or some cell is wider than the column,
// leaving out the columns that take the rest of the width.
QList<int> ColonneTagliate(const StringGrid& g, std::initializer_list<int> escluse)
{
    QList<int> tagliate;
    const int ultima = UltimaRigaUsata3(g);
    for (int c = 1; c <= g.lastCol(); ++c) {
        if (std::find(escluse.begin(), escluse.end(), c) != escluse.end())
            continue;
        for (int r = 0; r <= ultima; ++r)
            if (MisuraTestoGriglia(g, g.cell(c, r)) > g.colWidth(c)) {
                tagliate << c;
                break;
            }
    }
    return tagliate;
}

// A plan reopened at the next start shows its totals with "Non considerare
// l'ultimo pannello" as the last run left it, in the status bar, the Tagli
// header and the summary, before the Totali page is ever opened; and both
// tables fit their columns to what they hold.
TEST_F(JobWindowWithPlan, AReopenedPlanShowsItsTotalsWithTheKeptBoxAndItsTablesReadable)
{
    f->StringGrid_pan.setCell(1, 1, QStringLiteral("Pannello grezzo"));
    f->StringGrid_pan.setCell(2, 1, QStringLiteral("TRUCIOLARE"));
    f->StringGrid_ord.setCell(1, 1, QStringLiteral("Anta sinistra"));
    f->StringGrid_ord.setCell(2, 1, QStringLiteral("TRUCIOLARE"));
    // Waste on the first and the last sheet, more on the last.
    const int64_t mdf = CercaIdNome(b->lists().TabellaNomi, QStringLiteral("MDF"));
    CreaArea(b->lists(), true, 0, 0, mdf, 400, 0, 1, 1, 100, 100);
    CreaArea(b->lists(), true, 0, 0, mdf, 400, 300, 3, 1, 400, 700);
    VistaRisultati& v = *f->VistaRis;
    f->otali1->trigger();
    v.CheckBox_NoUltm->setChecked(false);
    const QString senza = v.Label12->text();
    v.CheckBox_NoUltm->setChecked(true);
    const QString con = v.Label12->text();
    ASSERT_NE(con, senza);
    const QString nome = p.percorso(QStringLiteral("Dati/Archivi/Cucina.pdt"));
    d.expectSaveFile(nome);
    f->SalvaconNome1->trigger();
    ProgramStart::Chiudi(*f);
    Riavvia(f);
    ASSERT_EQ(FileCorrente(), nome);
    EXPECT_TRUE(f->VistaRis->CheckBox_NoUltm->isChecked());
    EXPECT_EQ(f->StatusBar1[1]->text(), con);
    EXPECT_EQ(f->VistaRis->Label12b->text(), con);
    EXPECT_EQ(f->VistaRis->Label12->text(), con);

    // The tables are fitted to what they hold: fitting them again changes
    // nothing. A window wide enough then shows every header and cell whole.
    const auto larghezze = [](const StringGrid& g) {
        QList<int> l;
        for (int c = 0; c <= g.lastCol(); ++c)
            l << g.colWidth(c);
        return l;
    };
    const QList<int> pannelli = larghezze(f->StringGrid_pan), commessa = larghezze(f->StringGrid_ord);
    LarghezzeTutteGriglie(f->Tabelle);
    EXPECT_EQ(larghezze(f->StringGrid_pan), pannelli);
    EXPECT_EQ(larghezze(f->StringGrid_ord), commessa);
    f->resize(1400, 760);
    QCoreApplication::processEvents();
    const rColonneGriglie& k = ColonneGriglie;
    EXPECT_EQ(ColonneTagliate(f->StringGrid_pan, {f->StringGrid_pan.lastCol()}), QList<int>());
    EXPECT_EQ(ColonneTagliate(f->StringGrid_ord, {k.ColOrdNote, k.ColOrdColore}), QList<int>());
    ProgramStart::Chiudi(*f);
}

// Types a text into a cell of a table of the Dati page and leaves the cell,
// as a user does.
void Digita(GridView* vista, int colonna, int riga, const QString& testo)
{
    vista->setFocus();
    vista->setCurrentIndex(vista->indexForCell(colonna, riga));
    for (QChar c : testo)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : vista, c.toLatin1());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : vista, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

// The whole job through the window: typed into both tables, optimised by F10,
// browsed, saved, replaced by a new plan, reopened from the recent menu and,
// as "Ultimo", at the next start.
TEST(JobWindow, TypedJobRunByF10IsBrowsedSavedAndReopened)
{
    ProgramStart p;
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    ScriptedDialogs d;
    auto f = ProgramStart::Avvia();
    QApplication::setActiveWindow(f.get());
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->AttivaScheda(1);

    // Five sheets, ten pieces: more than one sheet's area.
    const rColonneGriglie& c = ColonneGriglie;
    GridView* pannelli = f->VistaDati->StringGrid_pan;
    Digita(pannelli, 1, 1, QStringLiteral("Fondo"));
    Digita(pannelli, 2, 1, QStringLiteral("mdf"));
    Digita(pannelli, 3, 1, QStringLiteral("5"));
    Digita(pannelli, 4, 1, QStringLiteral("1000"));
    Digita(pannelli, c.ColPanMisura2, 1, QStringLiteral("800"));
    GridView* commessa = f->VistaDati->StringGrid_ord;
    const char* pezzi[][4] = {{"Anta", "6", "400", "300"}, {"Fianco", "4", "450", "350"}};
    for (int r = 1; r <= 2; ++r) {
        Digita(commessa, 1, r, QString::fromLatin1(pezzi[r - 1][0]));
        Digita(commessa, 2, r, QStringLiteral("mdf"));
        Digita(commessa, 3, r, QString::fromLatin1(pezzi[r - 1][1]));
        Digita(commessa, 4, r, QString::fromLatin1(pezzi[r - 1][2]));
        Digita(commessa, c.ColOrdMisura2, r, QString::fromLatin1(pezzi[r - 1][3]));
    }
    ASSERT_EQ(f->StringGrid_pan.cell(2, 1), QStringLiteral("MDF"));
    ASSERT_EQ(f->StringGrid_ord.cell(4, 2), QStringLiteral("450"));
    EXPECT_TRUE(CommessaModificata && PannelliModificati);
    Parametri.TipoOttimizzazione = 0;
    Parametri.FissareMassimoProve = true;
    Parametri.NumeroMassimoProve = 30;
    DirLavoro.StoricoAutomatico = false;

    QTest::keyClick(f.get(), Qt::Key_F10);
    ASSERT_TRUE(f->SchedaVisibile(2)) << "the run showed its plans";
    EXPECT_EQ(ContaQuantita(ListePiano.ListaProdotti), 10);
    EXPECT_EQ(ContaQuantita(ListePiano.ListaDaProdurre), 0);
    const int64_t piani = NumeroPiani;
    ASSERT_GE(piani, 2);
    EXPECT_TRUE(PianoModificato);

    // Browsing.
    VistaRisultati& v = *f->VistaRis;
    const QString n = u'/' + QString::number(piani);
    EXPECT_EQ(v.Label3->text(), u'1' + n);
    v.ToolButton_Fine->click();
    EXPECT_EQ(v.Label3->text(), QString::number(piani) + n);
    EXPECT_FALSE(v.ToolButton_Succ->isEnabled());
    v.ToolButton_Prec->click();
    EXPECT_EQ(v.Label3->text(), QString::number(piani - 1) + n);

    SalvaNuovoRiapriUltimo(p, d, f, p.percorso(QStringLiteral("Dati/Archivi/Armadio.pdt")));
    EXPECT_TRUE(d.allAnswered());
}

// The commands of the result pages that hand their data to other windows:
// the table hints follow the type, "k/n" takes a typed position, labels and
// the summary get the totals of the material shown, the remnants of every
// material go to the materials table after the confirmation, and what a run
// asks at its start and end.
TEST_F(JobWindowWithPlan, ResultCommandsHandTheirDataOn)
{
    VistaRisultati& v = *f->VistaRis;

    EXPECT_TRUE(v.ToolButton63->isEnabled()) << "labels of all plans, with three plans";

    // Hints of the plan table.
    v.RadioGroup1[3]->click();
    EXPECT_EQ(v.ToolButton25->toolTip(), QStringLiteral("Salva come commessa i dati visualizzati in tabella"));
    EXPECT_EQ(v.ToolButton33->toolTip(), QStringLiteral("Stampa la tabella Pezzi NON Prodotti"));
    EXPECT_EQ(f->SalvaComeTotali->text(), QStringLiteral("Salva come commessa"));
    v.RadioGroup1[5]->click();
    EXPECT_FALSE(v.ToolButton25->isEnabled()) << "the cuts are no stock list nor order";
    v.RadioGroup1[2]->click();
    EXPECT_EQ(f->SalvaComeTagli->text(), QStringLiteral("Salva come Pannello"));
    EXPECT_TRUE(f->SalvaComeTagli->isEnabled());

    // A position typed on "k/n".
    const auto leggiNumero = LeggiNumero;
    QString richiesta;
    double proposto = 0;
    LeggiNumero = [&](const QString& testo, int, double predefinito) {
        richiesta = testo;
        proposto = predefinito;
        return 2.6;
    };
    QTest::mouseClick(v.Label3, Qt::LeftButton);
    LeggiNumero = leggiNumero;
    EXPECT_EQ(richiesta, QStringLiteral("Piano di taglio da visualizzare"));
    EXPECT_EQ(proposto, 1.0);
    EXPECT_EQ(v.Label3->text(), QStringLiteral("3/3"));

    // Labels of the produced pieces: one row a piece record, then the totals
    // table as it was.
    f->otali1->trigger();
    f->Opzioni.Raggruppa = true;
    RiempiTabellaTotali(*f, -1, RisultatoSfridi);
    const QStringList totali = Contenuto(Risultati.Totali);
    QStringList etichette;
    const auto stampaEtichette = StampaEtichette;
    StampaEtichette = [&](const StringGrid& g, bool stampa) {
        EXPECT_TRUE(stampa);
        etichette = Contenuto(g);
    };
    f->Etichette1->trigger();
    StampaEtichette = stampaEtichette;
    EXPECT_EQ(etichette.size(), 7) << etichette.join(u'\n').toStdString();
    EXPECT_EQ(Risultati.TipoTotali, RisultatoSfridi);
    EXPECT_TRUE(f->Opzioni.Raggruppa);
    EXPECT_EQ(Contenuto(Risultati.Totali), totali);

    // The summary of the plans.
    QString riepilogo;
    const auto mostraRiepilogo = MostraRiepilogo;
    int64_t filtro = -1;
    MostraRiepilogo = [&](const QString& testo, int64_t f) {
        riepilogo = testo;
        filtro = f;
    };
    f->StampaRiepilogo1->trigger();
    MostraRiepilogo = mostraRiepilogo;
    EXPECT_TRUE(riepilogo.contains(QStringLiteral("Totale scarti"))) << riepilogo.toStdString();
    EXPECT_EQ(filtro, Risultati.FiltroMateriale);

    // Remnants, asked first with " Si, con conferma"; the totals table keeps
    // what it shows.
    Ultimo.GestioneRimanenze = 2;
    ApplicaParametriInterfaccia(*f);
    EXPECT_TRUE(f->AggiornaRimanenzenellaTabellaMateriali1->isVisible());
    int consegne = 0;
    QStringList rimanenze;
    int64_t margine = -1;
    const auto rimanenzeInTabella = RimanenzeInTabella;
    RimanenzeInTabella = [&](const StringGrid& g, int64_t m1, int64_t, int64_t, int64_t) {
        ++consegne;
        rimanenze = Contenuto(g);
        margine = m1;
    };
    d.expectConfirm(QStringLiteral("Confermi il riporto delle rimanenze"), false);
    f->AggiornaRimanenzenellaTabellaMateriali1->trigger();
    EXPECT_EQ(consegne, 0);
    d.expectConfirm(QStringLiteral("Confermi il riporto delle rimanenze"), true);
    f->AggiornaRimanenzenellaTabellaMateriali1->trigger();
    RimanenzeInTabella = rimanenzeInTabella;
    EXPECT_EQ(consegne, 1);
    EXPECT_EQ(margine, Parametri.MargineSxPannelli);
    ASSERT_FALSE(rimanenze.isEmpty());
    EXPECT_TRUE(rimanenze.first().contains(QStringLiteral("|MDF|"))) << rimanenze.join(u'\n').toStdString();
    EXPECT_EQ(Contenuto(Risultati.Totali), totali);
    EXPECT_EQ(Risultati.TipoTotali, RisultatoSfridi);
    Ultimo.GestioneRimanenze = 3;
    ApplicaParametriInterfaccia(*f);
    EXPECT_FALSE(f->AggiornaRimanenzenellaTabellaMateriali1->isVisible()) << "returned automatically";

    // At the start of a run the total shown is kept; at its end the history
    // copy leaves the job's name and flags.
    PercentualePrecedenteInizioRun(*f);
    EXPECT_EQ(Risultati.PercentualePrecedente, v.Label12->text());
    EXPECT_FALSE(Risultati.PercentualePrecedente.isEmpty());
    PianoModificato = true;
    ASSERT_TRUE(CopiaStoricoRun(*f));
    const QString storico = QFileInfo(FileStorico(QStringLiteral("x"))).absolutePath();
    EXPECT_EQ(QDir(storico).entryList({QStringLiteral("PT_*")}, QDir::Files).size(), 3);
    EXPECT_TRUE(FileCorrente().isEmpty());
    EXPECT_TRUE(PianoModificato);

    // Several orders: "Annulla" on the order's save question opens nothing.
    CommessaModificata = true;
    d.expectQuestion(QStringLiteral("commessa"), 0);
    f->Apriconselezionemultipla1->trigger();
    EXPECT_TRUE(CommessaModificata);

    PianoModificato = CommessaModificata = PannelliModificati = false;
    ProgramStart::Chiudi(*f);
    EXPECT_TRUE(d.allAnswered());
}

// An unattended start: the two lists of "AutoImport.dat" fill the tables,
// the file is gone, and nothing waits for a person, not even the update
// notes, which are left for the next start.
TEST(JobWindow, AutoImportStartLoadsTheListsAndShowsNothing)
{
    ProgramStart p;
    p.MemorizzaLingua(1);
    p.home().writeBytes(QStringLiteral("Dati/AutoImport.dat"), "Bralvo\r\nN\r\nScorte.txt\r\nOrdine.txt\r\n");
    p.home().writeBytes(QStringLiteral("Dati/Scorte.txt"), "Pannello\tMDF\t3\t2,8\t2,07\r\n");
    p.home().writeBytes(QStringLiteral("Dati/Ordine.txt"),
                        "Anta\tMDF\t4\t0,6\t0,4\r\nFianco\tMDF\t2\t0,72\t0,56\r\n");
    p.home().writeBytes(QStringLiteral("TgAggior.rtf"), "{\\rtf1 Novit\\'e0}");
    ScriptedDialogs nessuna;
    auto f = ProgramStart::Avvia({QStringLiteral("autoimport")});
    EXPECT_FALSE(fileExists(p.dati(QStringLiteral("AutoImport.dat"))));
    EXPECT_EQ(f->StringGrid_pan.cell(2, 1), QStringLiteral("MDF"));
    EXPECT_EQ(MisuraDaTesto(f->StringGrid_pan.cell(4, 1)), 2800);
    EXPECT_EQ(UltimaRigaUsata(f->StringGrid_ord, 3), 2);
    EXPECT_EQ(f->StringGrid_ord.cell(0, 2), QStringLiteral("2"));
    EXPECT_TRUE(Ultimo.VersioneAggiornamenti.isEmpty()) << "the notes are still to be shown";
    ProgramStart::Chiudi(*f);
    EXPECT_TRUE(nessuna.shown().isEmpty()) << nessuna.shown().join(u'\n').toStdString();
}

// The last plan reopened at an unattended start lacks its order table: the
// notice goes to the error log instead of waiting for a person.
TEST(JobWindow, AutoImportStartLogsWhatTheLastPlanWouldTell)
{
    ProgramStart p;
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    const QString vecchio = p.percorso(QStringLiteral("Dati/Archivi/Vecchio.pdt"));
    {
        ScriptedDialogs d;
        auto f = ProgramStart::Avvia();
        PlanBuilder b(4);
        PianoDaRun(b, *f);
        d.expectSaveFile(vecchio);
        f->SalvaconNome1->trigger();
        ProgramStart::Chiudi(*f);
        f.reset();
        LiberaListePiano(true);
    }
    ASSERT_TRUE(QFile::remove(p.percorso(QStringLiteral("Dati/Archivi/Vecchio.pdo"))));
    p.home().writeBytes(QStringLiteral("Dati/AutoImport.dat"), "Bralvo\r\nN\r\nScorte.txt\r\nOrdine.txt\r\n");
    p.home().writeBytes(QStringLiteral("Dati/Scorte.txt"), "Pannello\tMDF\t3\t2,8\t2,07\r\n");
    p.home().writeBytes(QStringLiteral("Dati/Ordine.txt"), "Anta\tMDF\t4\t0,6\t0,4\r\n");

    ProgramStart::DimenticaTutto();
    UltimoPredefinito();
    ScriptedDialogs nessuna;
    auto f = ProgramStart::Avvia({QStringLiteral("AUTOIMPORT")});
    EXPECT_TRUE(nessuna.shown().isEmpty()) << nessuna.shown().join(u'\n').toStdString();
    EXPECT_EQ(UltimaRigaUsata(f->StringGrid_ord, 3), 1) << "the imported order";
    EXPECT_TRUE(QString::fromLatin1(p.leggi(QStringLiteral("Dati/ErrorNumGlobal.tmp"))).contains(QStringLiteral("Vecchio.pdo")));
    ProgramStart::Chiudi(*f);
    EXPECT_TRUE(nessuna.shown().isEmpty()) << nessuna.shown().join(u'\n').toStdString();
}

// The plan table prints through its slot: the tabular report while the slot
// was never printed, the text report window once the slot is set to text.
TEST_F(JobWindowWithPlan, ThePlanTablePrintsThroughItsSlot)
{
    TFormAnteprimaSt testo;
    InstallaStampaTesto();
    // With the grid printer in the program the button shows and acts.
    ApplicaParametriInterfaccia(*f);
    QString configurazione;
    FinestraStampaTabellare = [&](const StringGrid&, int, int, int, int, int, const InsiemeColonne&,
                                  const InsiemeColonne&, const InsiemeColonne&, bool, QString&, const QString& c,
                                  const QString&) { configurazione = c; };
    Ultimo.ModoStampaSlot.clear();
    f->VistaRis->ToolButton33->click();
    EXPECT_EQ(configurazione, QStringLiteral("Ds_05"));
    EXPECT_EQ(Ultimo.ModoStampaSlot, QStringLiteral("SSSSS"));

    configurazione.clear();
    Ultimo.ModoStampaSlot = QStringLiteral("SSSSN");
    bool aperta = false;
    test::whenOpen<TFormAnteprimaSt>([&](TFormAnteprimaSt& w) {
        aperta = true;
        EXPECT_TRUE(w.editor()->toPlainText().contains(QStringLiteral("___"))) << w.editor()->toPlainText().toStdString();
        w.reject();
    });
    f->VistaRis->ToolButton33->click();
    EXPECT_TRUE(aperta);
    EXPECT_TRUE(configurazione.isEmpty());
    StampaGriglia = {};
    FinestraStampaTabellare = {};
}

} // namespace
} // namespace bralvo
