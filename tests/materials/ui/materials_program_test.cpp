// The materials table in the running program: the main window's questions
// answered from the table, and a run whose remaining stock returns to it.
#include "tests/mainwindow/program_start.h"

#include "materials/materials_table.h"

#include "cutting/availability.h"
#include "cutting/optimisation_input.h"
#include "cutting/plan_lists.h"
#include "foundation/dates.h"
#include "foundation/grid_ops.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/command_table.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/run_glue.h"
#include "mainwindow/ui/window_captions.h"
#include "materials/cost_files.h"
#include "materials/materials_services.h"
#include "materials/ui/cost_window.h"
#include "materials/ui/materials_window.h"
#include "materials/ui/photo_commands.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"
#include "widget_helpers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ProgramStart;
using test::ScriptedDialogs;

// Starts the main window on a materials file written by the test and checks what passes between
// the two. A test writes the file into the start folder held by p, opens the window with Avvia,
// fills its grids and sends a command or F10, then reads the outcome from globals such as
// TabellaMateriali and ListePiano or from the files. Those globals outlive a test, so the table is
// emptied both before and after it. Windows that open on the way are driven by a handler
// registered before the command that opens them.
class MaterialsProgram : public ::testing::Test {
protected:
    // The start has to succeed first: a failed ASSERT leaves SetUp and the test body is then
    // skipped. The table is emptied after the services are installed, so the first lookup of a
    // test has to load the file that the test writes.
    void SetUp() override
    {
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        InstallaServiziMateriali();
        InstallaRisposteMateriali();
        TabellaMateriali.Azzera();
        // The same seed before each test keeps the outcome independent of the tests that ran
        // earlier in the process.
        TabellaMateriali.CasualeCopie.Semina(11);
    }
    // The answers are global function objects. Assigning an empty value unhooks them, so a later
    // test that does not install them cannot reach this table by accident.
    void TearDown() override
    {
        TabellaMateriali.Azzera();
        LimitiRestoMateriale = {};
        DescrizioneMaterialeTabella = {};
        RimanenzeInTabella = {};
        RotazioneMateriale = ColoreMateriale = UnitaFattoreMateriale = {};
    }

    // The materials file of the rectangular mode, 15 cells a row.
    void tabella(const std::vector<QStringList>& righe)
    {
        // Seven header lines come first; the second is the number of rows and the third the cells
        // of a row. After them each cell takes a line of its own, so two rows make 7 + 2 x 15 = 37
        // lines.
        QStringList linee{"21", QString::number(righe.size()), "15", "", "", "0", ""};
        for (QStringList r : righe) {
            // Nothing in the file marks the start of a row, only its position does, so short rows
            // are padded: 6 cells get 9 empty ones. A row of more than 15 cells is not cut and
            // would shift the rows after it.
            while (r.size() < 15)
                r << QString();
            linee << r;
        }
        // join puts line breaks between the lines only, so the last one is added by hand.
        p.home().writeBytes("Dati/Archivi/Materiali.TdM", encodeWindows1252(linee.join("\r\n") + "\r\n"));
    }
    // Takes a wildcard pattern and returns the matching file names of the archive folder without
    // their path; the run test counts the backups with it.
    QStringList archivio(const QString& filtro) const
    {
        return QDir(p.dati("Archivi")).entryList({filtro}, QDir::Files);
    }

    ProgramStart p;
    ScriptedDialogs d;
};

// Nothing loads the table explicitly here: the first question has to bring it in from the file.
// The questions go through the global function objects that the main window's code calls, not
// through the table's own methods.
TEST_F(MaterialsProgram, TheMainWindowsQuestionsReachTheTable)
{
    tabella({{"1", "MDF", "Truciolare", "3", "2800", "2070", "10", "S", "", "KG", "10", "", "", "300", "5"},
             {"2", "VETRO", "Vetro", "1", "2000", "1000", "", "", "", "", "", "", "", "", "V"}});
    // The code is stored as MDF, so this also proves that the lookup ignores case.
    EXPECT_EQ(RotazioneMateriale("mdf"), "S");
    EXPECT_EQ(ColoreMateriale("MDF"), TestoColore(5));
    // The last cell of a row holds either a number, as the 5 of MDF, or a letter: V is answered
    // with the text of colour 16.
    EXPECT_EQ(ColoreMateriale("VETRO"), TestoColore(16));
    // Unit and factor come back in one text, joined by a bar.
    EXPECT_EQ(UnitaFattoreMateriale("MDF"), "KG|10");

    // Two panels of 2 m x 1 m at 10 kg a square metre.
    StringGrid pannelli(ColonneGriglie.NumColPan, 3);
    pannelli.TipoGriglia = StringGrid::TipoPannelli;
    // Row 0 is left for the headings. Columns 2 to 5 take the material, the quantity and the two
    // sizes; no weight is entered, so it can only come from the materials table.
    for (const auto& [c, v] : std::vector<std::pair<int, QString>>{{2, "MDF"}, {3, "2"}, {4, "2000"}, {5, "1000"}})
        pannelli.setCell(c, 1, v);
    QString totali;
    CalcolaTotaliGriglia(pannelli, totali);
    // 2 panels x 2 m x 1 m = 4 square metres, and 4 x 10 kg = 40 kg. The expected text is
    // formatted with the program's own rounding parameter, so the check does not depend on its
    // value.
    EXPECT_TRUE(totali.contains(FormattaNumero(int(Parametri.ArrotondamentoPesi), false, 40) + " Kg"))
        << totali.toStdString();

    // The run asks whether stock rows carry remnant limits.
    auto f = ProgramStart::Avvia();
    AmbienteFinestra ambiente(*f);
    EXPECT_TRUE(ambiente.MaterialiConLimitiResto());
    ProgramStart::Chiudi(*f);
}

// A table already in memory must not survive the change of mode. The bar file is written by hand
// because its rows have 13 cells, while tabella pads to 15.
TEST_F(MaterialsProgram, AfterAModeSwitchTheTableIsThatOfTheNewMode)
{
    tabella({{"1", "A", "Pannello", "1", "2800", "2070"}});
    QStringList barre{"21", "2", "13", "", "", "0", ""};
    // B is written after C on purpose: finding it proves that the second row starts where the
    // 13-cell layout puts it. With rows read as 15 cells its code would be looked for two cells
    // too far on.
    for (const char* materiale : {"C", "B"})
        barre << QStringList({"", materiale, "Barra", "4", "6000", "", "", "", "", "", "", "", ""});
    p.home().writeBytes("Dati/Archivi/Materiali.TdB", encodeWindows1252(barre.join("\r\n") + "\r\n"));
    // This lookup loads the rectangular table before the switch; without it there would be no old
    // table to replace.
    EXPECT_EQ(TabellaMateriali.DescrizioneMateriale("A"), "Pannello");
    ImpostaModoBarre(true);
    CaricaTabellaMateriali();
    EXPECT_EQ(TabellaMateriali.Griglia.colCount(), 13);
    EXPECT_EQ(TabellaMateriali.DescrizioneMateriale("B"), "Barra") << "the second row of the new table";
    // A exists only in the old file. An unknown code gives an empty description, not an error.
    EXPECT_EQ(TabellaMateriali.DescrizioneMateriale("A"), "");
}

// The end of a run with the remnants returned at once: material A, in the
// order, gets its unused items as the remaining-stock result groups them, all
// at A's price; B, not in the order and inactive in the stock table, keeps its
// own row; one backup of the table as it was.
TEST_F(MaterialsProgram, AfterARunTheRemainingStockReturnsToTheTable)
{
    // A stands in two rows with different data. The expected remnants below carry the price,
    // rotation and note of the first, so the second, with neither price nor note, shows whether
    // the wrong row was taken.
    tabella({{"1", "A", "Truciolare", "4", "2800", "2070", "10,00", "S", "", "", "", "nota A"},
             {"2", "A", "Truciolare grande", "1", "3050", "1830", "", ""},
             {"3", "B", "Multistrato", "2", "2500", "1250", "7,50", "", "", "KG", "0,6", "nota B", "2"}});
    auto f = ProgramStart::Avvia();
    const rColonneGriglie& c = ColonneGriglie;
    StringGrid& pan = f->StringGrid_pan;
    const std::vector<QStringList> stock = {{"1", "Truciolare", "A", "6", "2800", "2070"},
                                            {"*2", "Multistrato", "B", "2", "2500", "1250"}};
    // Only the first five entries of each list are copied. The second size goes to a column whose
    // number depends on the mode, so it is set separately through ColPanMisura2.
    for (int r = 0; r < int(stock.size()); ++r)
        for (int k = 0; k < 5; ++k)
            pan.setCell(k, r + 1, stock[size_t(r)][k]);
    pan.setCell(c.ColPanMisura2, 1, "2070");
    pan.setCell(c.ColPanMisura2, 2, "1250");
    StringGrid& ord = f->StringGrid_ord;
    // Quantity, first size and second size: 6 pieces of 1200 x 800 and 4 of 700 x 500, all of
    // material A, so the run has no use for B.
    const char* pezzi[][3] = {{"6", "1200", "800"}, {"4", "700", "500"}};
    for (int r = 1; r <= 2; ++r) {
        ord.setCell(0, r, QString::number(r));
        ord.setCell(1, r, "Pezzo");
        ord.setCell(2, r, "A");
        ord.setCell(3, r, pezzi[r - 1][0]);
        ord.setCell(4, r, pezzi[r - 1][1]);
        ord.setCell(c.ColOrdMisura2, r, pezzi[r - 1][2]);
    }
    ProgramStart::RunBreve();
    Ultimo.GestioneRimanenze = 3;
    // The bytes are taken before the run, since the run itself rewrites this file; they are
    // compared with the backup at the end.
    const QByteArray prima = p.leggi("Dati/Archivi/Materiali.TdM");

    // Qt delivers shortcuts to the active window, so the window is made active before the key is
    // sent. The result is read straight after keyClick, without waiting for events.
    QApplication::setActiveWindow(f.get());
    f->activateWindow();
    QTest::keyClick(f.get(), Qt::Key_F10);
    ASSERT_FALSE(ListePiano.ListaUtilizzati.Vuota());
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join('\n').toStdString();

    // The remaining-stock result of all materials, as the return builds it.
    const StringGrid resto = TabellaRimanenze(ListePiano, &pan, DirLavoro.RestiInMateriali);
    QStringList attese;
    int rigaB = -1;
    for (int r = 1; r <= UltimaRigaUsata(resto, 3); ++r) {
        const QString materiale = resto.cell(2, r);
        // B is left out of the expected remnants because it must keep its own row and price. Its
        // row number is kept to prove that the result did list it.
        if (materiale == "B") {
            rigaB = r;
            continue;
        }
        // The texts follow the table's columns from 1 to 14: code, description, quantity and the
        // two sizes come from the result, the rest from A's first row. Column 0 is not compared.
        attese << QStringList({"A", resto.cell(1, r), resto.cell(3, r), resto.cell(4, r),
                               resto.cell(c.ColRisMisura2, r), "10,00", "S", "", "", "", "nota A", "", "", ""})
                      .join('|');
    }
    ASSERT_GT(rigaB, 0);
    EXPECT_EQ(resto.cell(c.NumColPan - 1, rigaB), "-m-");
    // With no remnant of A the comparison below would pass on B alone and prove little.
    ASSERT_FALSE(attese.isEmpty());

    // Loading again makes the comparison cover what was written to the file, not what the run left
    // in memory.
    TabellaMateriali.CaricaTabellaMateriali();
    QStringList righe;
    for (int r = 1; r <= UltimaRigaUsata(TabellaMateriali.Griglia, 1); ++r)
        righe << TabellaMateriali.Griglia.rowTexts(r).mid(1).join('|');
    // B, listed last among the remnants, is written back last.
    EXPECT_EQ(righe, attese + QStringList({"B|Multistrato|2|" + TestoLunghezza(2500) + "|" + TestoLunghezza(1250)
                                           + "|7,50|||KG|0,6|nota B|2||"}));
    EXPECT_EQ(p.leggi("Dati/Archivi/Materiali.O_M"), prima);
    EXPECT_EQ(archivio("Materiali.Sm*").size(), 1);

    // For a look at the written file in an editor.
    const QString copia = qEnvironmentVariable("BRALVO_MATERIALS_DUMP");
    // QFile::copy does not overwrite an existing file, so an earlier copy is removed first.
    if (!copia.isEmpty()) {
        QFile::remove(copia);
        QFile::copy(p.dati("Archivi/Materiali.TdM"), copia);
    }
    // The plan no longer counts as modified, so the close does not start from a plan with unsaved
    // changes.
    PianoModificato = false;
    ProgramStart::Chiudi(*f);
}

// The cost command of the main window: a new quotation takes today's date
// and the plan's name; "Salva" stores it and the main window saves the plan;
// the plan opened again shows the stored quotation and does not read the
// material's cost file.
TEST_F(MaterialsProgram, TheQuotationIsSavedWithThePlanAndOpenedAgain)
{
    tabella({{"1", "A", "Truciolare", "4", "2800", "2070", "10,00", "S"}});
    auto f = ProgramStart::Avvia();
    InstallaFinestraCosti(ApriAnalisiCosti, ListePiano, [] { return rTotaliOrdinePreventivo{}; });
    // Its destructor unhooks the cost window even when an ASSERT leaves the test early; a plain
    // line at the end would then be skipped.
    struct Disinstalla {
        ~Disinstalla() { ApriAnalisiCosti = {}; }
    } disinstalla;
    ApplicaParametriInterfaccia(*f);
    const rColonneGriglie& c = ColonneGriglie;
    StringGrid& pan = f->StringGrid_pan;
    for (const auto& [k, v] : std::vector<std::pair<int, QString>>{{0, "1"}, {1, "Truciolare"}, {2, "A"}, {3, "4"},
                                                                   {4, "2800"}, {c.ColPanMisura2, "2070"}})
        pan.setCell(k, 1, v);
    StringGrid& ord = f->StringGrid_ord;
    for (const auto& [k, v] : std::vector<std::pair<int, QString>>{{0, "1"}, {1, "Anta"}, {2, "A"}, {3, "4"},
                                                                   {4, "1200"}, {c.ColOrdMisura2, "800"}})
        ord.setCell(k, 1, v);
    ProgramStart::RunBreve();
    QApplication::setActiveWindow(f.get());
    f->activateWindow();
    QTest::keyClick(f.get(), Qt::Key_F10);
    ASSERT_FALSE(ListePiano.ListaUtilizzati.Vuota());
    // State 1 stands for a new quotation and 2 for one stored with the plan; the save below must
    // move it from 1 to 2.
    StatoPreventivo = 1;

    // The material's cost parameters: markup 35 %.
    rModuloPreventivo materiale;
    materiale.Ricarico = true;
    materiale.Ricarico1 = "35";
    // The 35 written here is the mark that tells whether the cost window read the material's file.
    ASSERT_TRUE(FileParametriPreventivo(materiale, NomeFileParametriMateriale("A"), false));

    const QString piano = FileArchivio("Cucina.pdt");
    // The handler is registered first because the window opens, and is closed, inside trigger().
    test::whenOpen<TFormPrezzo>([](TFormPrezzo& w) {
        EXPECT_EQ(w.Edit_Data->text(), TestoData(QDate::currentDate()));
        EXPECT_TRUE(w.CheckBox_Ric->isChecked()) << "a new quotation reads the material's file";
        EXPECT_EQ(w.Edit_Ric1->text(), "35");
        w.Edit_ClNom->setText("Rossi");
        w.Edit_Rif->setText("Rif 9");
        // 20 differs from the 35 in the material's file, so the second opening shows which of the
        // two sources was read.
        w.Edit_Ric1->setText("20");
        w.Btn_Salva->click();
    });
    ImpostaFileCorrente(piano);
    test::child<QAction>(*f, "AnalisideiCosti1")->trigger();
    EXPECT_EQ(StatoPreventivo, 2);
    ASSERT_TRUE(QFileInfo::exists(piano));

    // Opened again, after another plan took the state back to a new quotation.
    StatoPreventivo = 1;
    // Client data still in memory would let the checks below pass without the file, so it is
    // cleared before the plan is loaded.
    DatiClientePreventivo.clear();
    ASSERT_TRUE(CaricaPianoDiTaglio(*f, piano));
    EXPECT_EQ(StatoPreventivo, 2);
    test::whenOpen<TFormPrezzo>([](TFormPrezzo& w) {
        EXPECT_EQ(w.Edit_Rif->text(), "Rif 9");
        EXPECT_EQ(w.Edit_ClNom->text(), "Rossi");
        EXPECT_EQ(w.Edit_Ric1->text(), "20") << "the material's file is not read for a stored quotation";
        w.Btn_Esci->click();
    });
    test::child<QAction>(*f, "AnalisideiCosti1")->trigger();
    EXPECT_TRUE(d.allAnswered()) << d.shown().join('\n').toStdString();
    PianoModificato = false;
    ProgramStart::Chiudi(*f);
}

} // namespace
} // namespace bralvo

namespace bralvo {
namespace {

// "Materiali" of the main window opens the materials window for editing,
// with its photo commands, and its save reaches the table file.
TEST_F(MaterialsProgram, MaterialsCommandOpensTheTableForEditing)
{
    tabella({{"1", "MDF", "Truciolare", "3", "2800", "2070"}});
    auto f = ProgramStart::Avvia();
    TFormTabMat finestra;
    // The hook refers to a window that lives on this test's stack, so it has to be emptied before
    // the test returns.
    ApriTabellaMateriali = [&finestra](const QString& titolo, bool gestione, bool tutti) {
        return finestra.Apri(titolo, gestione, tutti);
    };
    test::whenOpen<TFormTabMat>([](TFormTabMat& w) {
        EXPECT_EQ(w.windowTitle(), "Modifica tabella Materiali");
        EXPECT_TRUE(w.ModificaAttiva());
        EXPECT_TRUE(w.Foto->BitBtn_Inserisci->isVisible());
        // The edit goes straight into the shared grid that the window shows; the save button then
        // writes it and ends the command.
        TabellaMateriali.Griglia.setCell(2, 1, "Truciolare nobilitato");
        test::click(w, "BitBtn_Salva");
    });
    EseguiComando(*f, QStringLiteral("Materiali1Click"), 0);
    EXPECT_EQ(TabellaMateriali.DescrizioneMateriale("MDF"), "Truciolare nobilitato");
    ApriTabellaMateriali = {};
    ProgramStart::Chiudi(*f);
}

// The order table's material choice offers the stock's materials only, one
// row each, and the order row takes the row chosen.
TEST_F(MaterialsProgram, OrderMaterialChoiceOffersTheStockMaterialsOnly)
{
    // B is not in the stock and must be missing from the choice. A has two rows with different
    // descriptions, of which only the first may be offered.
    tabella({{"1", "A", "Truciolare", "3", "2800", "2070", "", "S"},
             {"2", "B", "Multistrato", "1", "2500", "1250"},
             {"3", "A", "Truciolare grande", "1", "3050", "1830"},
             {"4", "C", "Laminato", "2", "3050", "1300", "", "", "", "", "", "", "", "", "V"}});
    auto f = ProgramStart::Avvia();
    TFormTabMat finestra;
    ApriTabellaMateriali = [&finestra](const QString& titolo, bool gestione, bool tutti) {
        return finestra.Apri(titolo, gestione, tutti);
    };
    StringGrid& pan = f->StringGrid_pan;
    // The stock lists C before A, the reverse of the table. The choice is expected as A, C, so its
    // order is that of the table.
    const char* stock[][5] = {{"1", "Laminato", "C", "2", "3050"}, {"2", "Truciolare", "A", "3", "2800"}};
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 5; ++k)
            pan.setCell(k, r + 1, QString::fromUtf8(stock[r][k]));
    StringGrid& ord = f->StringGrid_ord;
    ord.setCell(0, 1, "1");
    ord.setCell(1, 1, "Anta");
    ord.setCell(3, 1, "2");
    // The current cell decides where the answer goes: column 2 of row 1 is the empty material cell
    // of the order.
    ord.setCurrent(2, 1);
    QStringList offerti;
    test::whenOpen<TFormTabMat>([&offerti](TFormTabMat& w) {
        EXPECT_EQ(w.windowTitle(), "Materiale di cui è composto l'articolo");
        EXPECT_FALSE(w.ModificaAttiva());
        const StringGrid& g = TabellaMateriali.Griglia;
        for (int r = 1; r <= UltimaRigaUsata(g, 1); ++r)
            offerti << g.cell(1, r) + ' ' + g.cell(2, r);
        EXPECT_EQ(g.row(), 1);
        // Row 2 of the filtered list is C, although C is the fourth row of the file.
        TabellaMateriali.Griglia.setCurrent(1, 2);
        test::click(w, "BitBtn_OK");
    });
    EseguiComando(*f, QStringLiteral("ToolButton_omClick"), 0);
    EXPECT_EQ(offerti, (QStringList{"A Truciolare", "C Laminato"}));
    const rColonneGriglie& c = ColonneGriglie;
    EXPECT_EQ(ord.cell(2, 1), "C");
    EXPECT_EQ(ord.cell(c.ColOrdColore, 1), TestoColore(16)) << "vertical grain";
    ApriTabellaMateriali = {};
    PianoModificato = false;
    ProgramStart::Chiudi(*f);
}

} // namespace
} // namespace bralvo
