// Tests of the cost analysis window in both modes on the fixture plan of
// cost_fixture.h: a new quotation's date and reference, the options ticked
// and typed as a user does, "Calcola", the first tab's visibility, the
// discount edits, "Salva" in each mode and the deletion of a material's
// parameters.
#include "cost_fixture.h"
#include "cost_files.h"
#include "cost_window.h"
#include "translation.h"
#include "grid_file.h"

#include "ui/grid_view.h"
#include "widget_helpers.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// Drives the real window through its widgets: the tests tick boxes, type into edits and click
// buttons, then read the results from the edits, from the session's grid or from the globals and
// files that "Salva" writes. SetUp leaves state 1 and no client text, which makes the window open
// a new quotation; a test that wants a stored one sets both before building the window. The window
// reads its starting values in the constructor, so plan, mode and globals have to be ready by
// then.
class CostWindow : public CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        StatoPreventivo = 1;
        DatiClientePreventivo.clear();
    }

    // QLineEdit sends editingFinished only when a user leaves the field or presses Enter, not on
    // setText. The signal is sent by hand because the window formats and recalculates in answer to
    // it.
    static void scrivi(QLineEdit* e, const QString& testo)
    {
        e->setText(testo);
        emit e->editingFinished();
    }

    // The options of the fixture, ticked and typed.
    static void opzioni(TFormPrezzo& f)
    {
        f.CheckBox_Tgl->setChecked(true);
        f.CheckBox_TglMetro->setChecked(true);
        f.CheckBox_TglFisso->setChecked(true);
        f.CheckBox_Brd->setChecked(true);
        f.CheckBox_Ric->setChecked(true);
        f.CheckBox_Min->setChecked(true);
        f.CheckBox_Iva->setChecked(true);
        f.Radio_Tutto->setChecked(true);
        scrivi(f.Edit_Tgl_pam, "2,00");
        scrivi(f.Edit_tgl_pfs, "0,50");
        scrivi(f.Edit_Brd, "1,00");
        scrivi(f.Edit_Ric1, "20");
        scrivi(f.Edit_Ric2, "10");
        scrivi(f.Edit_Min, "8,00");
        scrivi(f.Edit_Iva, "22");
        // Plain setText, so leaving the field is not simulated: the 5 % simply waits for
        // "Calcola".
        f.Edit_ScP->setText("5");
        f.Costi[0].Attivo->setChecked(true);
        f.Costi[0].Descrizione->setText("Trasporto");
        f.Costi[0].Quantita->setText("1");
        // Only the last field of the row signals that it was left; by then the quantity is in
        // place and the amount 1 x 30,00 can be worked out.
        scrivi(f.Costi[0].Prezzo, "30,00");
    }
};

TEST_F(CostWindow, AQuotationOfTheFixturePlan)
{
    PlanBuilder b(4);
    pianoFissato(b);
    // The function stands in for the order totals. Its 1.2 equals the area of the fixture's three
    // pieces, 2 x 0,5 + 0,2 square metres, and shows up below as "1,200".
    TFormPrezzo f(b.lists(), [] { return rTotaliOrdinePreventivo{0, 0, 1.2}; }, "/lavori/Cucina.Rs3");
    EXPECT_EQ(f.windowTitle(), "Analisi dei Costi e sviluppo del Preventivo");
    EXPECT_EQ(test::buttonsWithoutPicture(f), QStringList());
    EXPECT_EQ(f.Schede->count(), 5);
    EXPECT_EQ(f.Edit_Rif->text(), "Cucina");
    EXPECT_EQ(f.Edit_Data->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    opzioni(f);
    EXPECT_EQ(f.Costi[0].Importo->text(), "30,00");
    f.Btn_Calcola->click();
    // A reference to the live grid, so later reads see what the window puts there.
    const StringGrid& g = f.sessione().Modulo.GrigliaPezzi;
    EXPECT_EQ(g.cell(ColPrev.PrezzoU, 1), "16,4538");
    EXPECT_EQ(g.cell(ColPrev.Rif, 4), "T O T A L E");
    EXPECT_EQ(f.Edit_Prv->text(), "90,1673");
    // The total of 90,1673 less its 5 %, 4,5084.
    EXPECT_EQ(f.Edit_Ntt->text(), "85,6589");
    EXPECT_EQ(f.Edit_Mq->text(), "1,200");

    // Leaving the discount edits redoes discount and net only.
    scrivi(f.Edit_ScV, "10");
    // The typed amount now rules and the percentage follows from it: 10 / 90,1673 is 11,09 %, and
    // the net is 90,1673 - 10. Total and tax stay as "Calcola" left them.
    EXPECT_EQ(f.Edit_ScP->text(), "11,09");
    EXPECT_EQ(f.Edit_Ntt->text(), "80,1673");
    EXPECT_EQ(f.Edit_Prv->text(), "90,1673");
    EXPECT_EQ(f.Edit_Tax->text(), "16,2597");

    f.Btn_Salva->click();
    EXPECT_TRUE(f.salvato());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(StatoPreventivo, 2);
    EXPECT_TRUE(DatiClientePreventivo.contains("|Cucina|"));
}

// The boxes are ticked one after another and each check builds on those before it, so the order of
// the lines matters.
TEST_F(CostWindow, TheFirstTabShowsOnlyWhatCounts)
{
    PlanBuilder b(4);
    pianoFissato(b);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    // isVisible is true only when the parents are shown as well; without this line the checks for
    // true would all fail.
    f.show();
    EXPECT_TRUE(f.Gruppo_Sfrido->isVisible());
    EXPECT_TRUE(f.Radio_Nessuno->isChecked());
    EXPECT_FALSE(f.CheckBox_AreaTaglio->isVisible());
    f.Radio_Tutto->setChecked(true);
    EXPECT_TRUE(f.CheckBox_AreaTaglio->isVisible());
    f.CheckBox_Intero->setChecked(true);
    EXPECT_FALSE(f.Gruppo_Sfrido->isVisible());
    EXPECT_FALSE(f.CheckBox_TglMetro->isVisible());
    f.CheckBox_Tgl->setChecked(true);
    // The whole item is still ticked: it hides the waste group but has no say over the cut cost.
    EXPECT_TRUE(f.CheckBox_TglMetro->isVisible());
    EXPECT_FALSE(f.Edit_Tgl_pam->isVisible());
    f.CheckBox_TglMetro->setChecked(true);
    EXPECT_TRUE(f.Edit_Tgl_pam->isVisible());
    EXPECT_FALSE(f.Edit_Iva->isVisible());
    EXPECT_FALSE(f.Label_Brd->isVisible());
    f.CheckBox_Brd->setChecked(true);
    EXPECT_TRUE(f.Label_Brd->isVisible());
    f.CheckBox_Iva->setChecked(true);
    EXPECT_TRUE(f.Edit_Iva->isVisible());
    EXPECT_TRUE(f.Edit_Imp->isVisible());
}

// An empty plan is enough here, since only the boxes are looked at. The mode has to change before
// the window is built.
TEST_F(CostWindow, LinearModeRules)
{
    Modo(true);
    PlanBuilder b(4);
    TFormPrezzo f(b.lists(), {}, "Barre.Rs3");
    f.show();
    EXPECT_FALSE(f.CheckBox_Brd->isVisible());
    EXPECT_FALSE(f.CheckBox_TglFisso->isEnabled());
    f.CheckBox_Tgl->setChecked(true);
    // The box is disabled, so the user cannot tick it; the window does so when the cut cost goes
    // on.
    EXPECT_TRUE(f.CheckBox_TglFisso->isChecked());
    EXPECT_FALSE(f.CheckBox_TglMetro->isVisible());
    f.Radio_Tutto->setChecked(true);
    EXPECT_FALSE(f.CheckBox_AreaTaglio->isVisible());
    f.reject();
    // Reached even after a failed check, since EXPECT carries on. An ASSERT added above could
    // leave the test early and skip this line.
    Modo(false);
}

TEST_F(CostWindow, AStoredQuotationKeepsItsReferenceAndExitStoresNothing)
{
    PlanBuilder b(4);
    pianoFissato(b);
    StatoPreventivo = 2;
    // Four fields, ten empty ones, then the date in the fifteenth place. One separator more or
    // less and 46000 would no longer be read as the date, here 9 December 2025.
    DatiClientePreventivo = "Rossi|||Rif 7|" + QString(10, u'|') + "46000||||";
    const QString prima = DatiClientePreventivo;
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    EXPECT_EQ(f.Edit_Rif->text(), "Rif 7");
    EXPECT_EQ(f.Edit_Data->text(), QDate(1899, 12, 30).addDays(46000).toString("dd/MM/yyyy"));
    f.Edit_ClNom->setText("Bianchi");
    f.Btn_Esci->click();
    EXPECT_FALSE(f.salvato());
    // The name typed into the edit stays in the window; only "Salva" carries it to the client
    // text.
    EXPECT_EQ(DatiClientePreventivo, prima);
}

// The same form class built from a material session: two tabs, no pieces grid and no calculation.
// It saves to the material's own file and must leave StatoPreventivo at 1, or the plan would count
// as having a stored quotation.
TEST_F(CostWindow, MaterialModeSavesTheMaterialsFileAndLeavesTheQuotationState)
{
    rSessioneCosti s;
    ASSERT_TRUE(InizioSessioneMateriale(s, "MDF"));
    TFormPrezzo f(s);
    EXPECT_EQ(f.windowTitle(), "Parametri del Materiale \"MDF\"");
    EXPECT_EQ(f.Schede->count(), 2);
    EXPECT_EQ(f.GrigliaPezzi, nullptr);
    // The window is not shown here, so isVisible would be false for any widget; isVisibleTo asks
    // whether the button would appear if the window did.
    EXPECT_FALSE(f.Btn_Calcola->isVisibleTo(&f));
    EXPECT_TRUE(f.Btn_Importa->isVisibleTo(&f));
    f.CheckBox_Ric->setChecked(true);
    scrivi(f.Edit_Ric1, "35");

    // A file that cannot be written keeps the window open with its values.
    QDir().mkpath(percorso("MDF.~04"));
    dialogs.expectError("Salvataggio:");
    f.Btn_Salva->click();
    EXPECT_FALSE(f.salvato());
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(f.Edit_Ric1->text(), "35");
    QDir(percorso("MDF.~04")).removeRecursively();

    f.Btn_Salva->click();
    EXPECT_TRUE(f.salvato());
    EXPECT_EQ(StatoPreventivo, 1);
    rModuloPreventivo letto;
    // Reads the file into a new form, so the values checked come from the disk and not from the
    // window.
    ASSERT_TRUE(CaricaParametriPreventivo(letto, NomeFileParametriMateriale("MDF"), false));
    EXPECT_TRUE(letto.Ricarico);
    EXPECT_EQ(letto.Ricarico1, "35");

    TFormPrezzo g(s);
    // Answer 1 confirms. The expectation has to be set before the click, because the question
    // comes up during it.
    dialogs.expectQuestion("Confermi la cancellazione dei parametri del materiale \"MDF\"", 1);
    g.Btn_Cancella->click();
    EXPECT_FALSE(esiste("MDF.~04"));
    EXPECT_EQ(g.result(), QDialog::Rejected);
}

// The last visible column is remembered in Ultimo, where 0 means no choice yet and shows the grid
// up to the amount.
TEST_F(CostWindow, TheVisibleColumnsOfTheQuotationGrid)
{
    PlanBuilder b(4);
    pianoFissato(b);
    Ultimo.UltimaColonnaPreventivo = 0;
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    EXPECT_EQ(f.UltimaColonnaVisibile(), ColPrev.Importo);
    f.GrigliaPezzi->grid().setCurrent(1, 1);
    f.VisualizzaFinoA();
    // Column 1 was current, yet 3 is stored: the choice does not go below that column.
    EXPECT_EQ(Ultimo.UltimaColonnaPreventivo, 3);
    f.GrigliaPezzi->grid().setCurrent(ColPrev.LxHT, 1);
    // Moving the current cell in the grid data is not a click. The signal is sent by hand so that
    // the menu entry takes the name of the new column, which is also why the loop below looks only
    // for the start of its text.
    emit f.GrigliaPezzi->cellClicked(ColPrev.LxHT, 1);
    QAction* finoA = nullptr;
    for (QAction* a : f.GrigliaPezzi->actions())
        if (a->text().startsWith("Visualizza fino a "))
            finoA = a;
    ASSERT_NE(finoA, nullptr);
    EXPECT_EQ(finoA->text(), "Visualizza fino a \"LxH T mq\"");
    finoA->trigger();
    EXPECT_EQ(f.UltimaColonnaVisibile(), ColPrev.LxHT);
    f.Button_RidCol->click();
    // The button switches between two views: the first click goes to the factor column, the second
    // back to the one chosen before.
    EXPECT_EQ(f.UltimaColonnaVisibile(), ColPrev.Fattore);
    f.Button_RidCol->click();
    EXPECT_EQ(f.UltimaColonnaVisibile(), ColPrev.LxHT);
}

// Two plans with two equal pieces each. Grouped they are one row of 4 with the plans "-1-2-",
// ungrouped two rows of 2. The box refills the grid at once, without "Calcola".
TEST_F(CostWindow, GroupingOfEqualArticlesOnAndOff)
{
    PlanBuilder b(4);
    b.stock(1, 2000, 1000, 2);
    b.order(2, 1000, 500, 4);
    b.reference(2, "Anta");
    b.place(b.open(1), 2, 0, 0, false, 2);
    b.place(b.open(1), 2, 0, 0, false, 2);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    const StringGrid& g = f.sessione().Modulo.GrigliaPezzi;
    ASSERT_TRUE(f.CheckBox_RgAr->isChecked());
    EXPECT_EQ(g.cell(ColPrev.Numero, 1), "4");
    EXPECT_EQ(g.cell(ColPrev.Piani, 1), "-1-2-");
    f.CheckBox_RgAr->setChecked(false);
    EXPECT_EQ(g.cell(ColPrev.Numero, 1), "2");
    EXPECT_EQ(g.cell(ColPrev.Numero, 2), "2");
    f.CheckBox_RgAr->setChecked(true);
    EXPECT_EQ(g.cell(ColPrev.Numero, 1), "4");
    // Row 2 was filled while ungrouped and must be emptied again, or the pieces would appear
    // twice.
    EXPECT_EQ(g.cell(ColPrev.Cod, 2), "");
}

// Each field has its own rule for decimals: the minimum is rounded to six, so 8,1234567 becomes
// 8,123457, the total to four, and the area is filled up to three, so 1,2 becomes 1,200.
TEST_F(CostWindow, LeavingAnEditWritesItsNumberAgain)
{
    PlanBuilder b(4);
    pianoFissato(b);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    struct Caso {
        QLineEdit* edit;
        const char *scritto, *mostrato;
    };
    for (const Caso& c : {Caso{f.Edit_Iva, "22,0", "22"}, Caso{f.Edit_Min, "8,1234567", "8,123457"},
                          Caso{f.Edit_Prv, "90,16734", "90,1673"}, Caso{f.Edit_Pez, "3", "3"},
                          Caso{f.Edit_Mq, "1,2", "1,200"}}) {
        scrivi(c.edit, c.scritto);
        EXPECT_EQ(c.edit->text(), c.mostrato) << c.scritto;
    }
    dialogs.expectError("Numero \"due\" errato");
    scrivi(f.Edit_Brd, "due");
    // A text that is no number is reported but left in place for the user to correct.
    EXPECT_EQ(f.Edit_Brd->text(), "due");
}

TEST_F(CostWindow, EditingModeAndColumnWidths)
{
    PlanBuilder b(4);
    pianoFissato(b);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    // Finds a menu entry by its exact text and gives null when there is none. An entry that
    // changes its text has to be kept as a pointer, as with modifica, which reads "Disattiva"
    // after the trigger.
    const auto azione = [](QWidget* w, const QString& testo) -> QAction* {
        for (QAction* a : w->actions())
            if (a->text() == testo)
                return a;
        return nullptr;
    };
    EXPECT_FALSE(f.Btn_Incolla->isEnabled());
    QAction* modifica = azione(f.GrigliaPezzi, "Attiva Modifica dati Tabella");
    ASSERT_NE(modifica, nullptr);
    modifica->trigger();
    EXPECT_TRUE(f.CheckBox2_Mod->isChecked());
    EXPECT_EQ(modifica->text(), "Disattiva Modifica dati Tabella");
    EXPECT_EQ(f.CheckBox2_Mod->toolTip(), "Disattiva Modifica dati Tabella");
    EXPECT_TRUE(f.Btn_Incolla->isEnabled());
    EXPECT_NE(f.GrigliaPezzi->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Locking writes the column widths to this file and marks the grid as locked; going back to
    // automatic must undo both, or the old widths would return at the next opening.
    const QString file = NomeFileLarghezze(NomeLarghezzePreventivo("StringGrid_Pez"));
    azione(f.GrigliaPezzi, "Blocca e Memorizza")->trigger();
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_NE(f.sessione().Modulo.GrigliaPezzi.LarghezzeBloccate, 0);
    azione(f.GrigliaPezzi, "Automatica")->trigger();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(f.sessione().Modulo.GrigliaPezzi.LarghezzeBloccate, 0);
}

// Every tab of both modes, in Italian and in English, saved where
// BRALVO_SCREENSHOTS names to be looked at.
TEST_F(CostWindow, Screenshots)
{
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    for (const int lingua : {1, 2}) {
        if (lingua == 2) {
            // The dictionary must lie in the temporary folder before CaricaDizionario looks for
            // it, and the window is built only after the language is loaded.
            QFile::copy(QStringLiteral(BRALVO_RESOURCES "/Dizionario.dat"), home.path() + "Dati/Dizionario.dat");
            dialogs.expectLanguage(2);
            CaricaDizionario();
            NomiArticolo();
            ASSERT_EQ(DFT("Altri Costi"), "Other Costs");
        }
        PlanBuilder b(4);
        pianoFissato(b);
        TFormPrezzo f(b.lists(), [] { return rTotaliOrdinePreventivo{0, 0, 1.2}; }, "Cucina.Rs3");
        opzioni(f);
        f.Btn_Calcola->click();
        f.show();
        for (int i = 0; i < f.Schede->count(); ++i) {
            f.Schede->setCurrentIndex(i);
            // Runs the event loop briefly so that the tab just chosen is laid out and painted
            // before it is grabbed.
            QTest::qWait(10);
            const QImage immagine = f.grab().toImage();
            EXPECT_GE(immagine.width(), 900);
            if (!cartella.isEmpty())
                immagine.save(cartella + QStringLiteral("/costi_%1_q%2.png").arg(lingua).arg(i));
        }
        rSessioneCosti s;
        InizioSessioneMateriale(s, "MDF");
        TFormPrezzo m(s);
        m.show();
        QTest::qWait(10);
        if (!cartella.isEmpty())
            m.grab().toImage().save(cartella + QStringLiteral("/costi_%1_m.png").arg(lingua));
    }
    // The language is a global and would outlast this test, whose last round is in English.
    LinguaCorrente = -1;
}

} // namespace
} // namespace bralvo::test
