// The program-parameters window through the main window's "Parametri
// Programma" command: every kind of control entered as a user would, the
// mode's file written by "OK anche per i nuovi P.T.", this plan only, the
// failures, and the pages looked at.
#include "settings/ui/parameters_window.h"

#include "cutting/plan_lists.h"
#include "file_lines.h"
#include "foundation/access_control.h"
#include "foundation/field_help.h"
#include "foundation/file_system.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/rounding_codes.h"
#include "foundation/text_file.h"
#include "foundation/ui/mode_chooser.h"
#include "foundation/ui/rounding_window.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/command_table.h"
#include "mainwindow/job_files.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/job_commands.h"
#include "materials/materials_table.h"
#include "scripted_dialogs.h"
#include "settings/caption_search.h"
#include "tests/mainwindow/program_start.h"
#include "tests/settings/parameter_entry.h"
#include "widget_helpers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QSet>
#include <QTabWidget>
#include <QRadioButton>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::child;

class ParametersWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        InstallaFinestraParametri(ApriParametri, GruppoParametriOfferto, ApriTabellaMateriali);
        SetParametriScelto.clear(); // a new run has chosen no set yet
    }
    void TearDown() override
    {
        ApriParametri = {};
        GruppoParametriOfferto = {};
        ApriTabellaMateriali = {};
    }
    void start(bool barre)
    {
        ImpostaModoBarre(barre);
        DirLavoro.ModoBarre = barre;
        ASSERT_TRUE(SalvaDirLavoro(true));
        f = test::ProgramStart::Avvia();
    }
    // Opens the dialog by the command and runs `act` in it.
    void open(std::function<void(TFormDatSys&)> act)
    {
        test::whenOpen<TFormDatSys>(std::move(act));
        EseguiComando(*f, QStringLiteral("DatiSistema1Click"), 0);
    }
    QStringList fileLines(bool barre)
    {
        return readTextLines(FileSys(barre ? "Tg_SysL.dat" : "Tg_Sys.dat"));
    }

    test::ProgramStart p;
    std::unique_ptr<TForm1> f;
};

// One control entered as a user would: ticking a box, choosing an item,
// typing a text or a number.
struct Entry {
    int page;
    const char* name;
    const char* value; // "tick", "item N", or the text typed
    int line;
    const char* expected;
};

// Types a kerf on the cut page, as a user would.
void typeKerf(TFormDatSys& w, const char* value)
{
    w.MostraPagina(80);
    QLineEdit* kerf = child<QLineEdit>(w, "Edit5");
    kerf->selectAll();
    QTest::keyClicks(kerf, value);
}

void enter(TFormDatSys& w, const Entry& e) { test::EntraNelControllo(w, e.page, e.name, e.value); }

// Every parameter of the pages, in rectangular mode, to a value other than
// its default; the file lines as the parameters file stores them (flags
// "1"/"0", inverted flags "0" when on, rounding codes, lengths at the
// decimals chosen on page 40).
const std::vector<Entry>& entriesPanels()
{
    static const std::vector<Entry> e = {
        {70, "RadioButton1_ParOpt", "tick", 107, "0"},
        {70, "Edit10", "91,5", 15, "91,5"},
        {70, "Edit11", "12", 16, "12"},
        {70, "CheckBox4", "tick", 19, "1"},
        {70, "Edit12", "500", 18, "500"},
        {70, "RadioButton2", "tick", 13, "3"},
        {71, "Edit_Peso", "12,5", 89, "12,5"},
        {71, "CheckBox19", "tick", 58, "1"},
        {71, "CheckBox11", "tick", 32, "1"},
        {71, "CheckBox24", "tick", 64, "1"},
        {71, "CheckBox5", "tick", 20, "0"},
        {71, "CheckBox6", "tick", 31, "0"},
        {71, "CheckBox12", "tick", 142, "1"},
        {71, "CheckBox2", "tick", 60, "1"},
        {50, "CheckBox23", "tick", 63, "1"},
        {50, "CheckBox7", "tick", 21, "0"},
        {50, "CheckBox31", "tick", 99, "1"},
        {50, "Edit13", "MDF 18", 2, "MDF 18"},
        {50, "RadioGroup2", "item 1", 17, "1"},
        {50, "CheckBox14", "tick", 51, "1"},
        {50, "CheckBox_Glob_Toll", "tick", 144, "1"},
        {50, "SpinEdit_Glob_Toll", "7", 145, "7"},
        {50, "SpinEdit_MinPdT", "3", 146, "3"},
        {52, "CheckBox_Dpez", "tick", 78, "1"},
        {52, "CheckBox_Dtas", "tick", 79, "1"},
        {52, "CheckBox_Dtbo", "tick", 80, "1"},
        {52, "CheckBox_Drif", "tick", 81, "1"},
        {52, "CheckBox_Dmis", "tick", 82, "1"},
        {52, "CheckBox_Dliv", "tick", 83, "1"},
        {52, "CheckBox_Dres", "tick", 84, "1"},
        {52, "CheckBox_Dtra", "tick", 85, "1"},
        {52, "CheckBox_Dpan", "tick", 77, "1"},
        {52, "CheckBox_Dang", "tick", 129, "1"},
        {52, "SpinEdit_SizeCarDxf", "4", 143, "4"},
        {51, "Edit1", "Lastra", 119, "Lastra"},
        {51, "Edit2", "Lastre", 120, "Lastre"},
        {51, "RadioGroup1", "item 1", 121, "1"},
        {51, "CheckBox_DisVt", "tick", 88, "1"},
        {51, "CheckBox26", "tick", 66, "1"},
        {60, "SpinEdit3", "9", 29, "9"},
        {60, "SpinEdit2", "5", 22, "5"},
        {60, "SpinEdit1", "20", 12, "20"},
        {60, "ComboBox_St", "item 2", 25, "2"},
        {60, "CheckBox28", "tick", 87, "1"},
        {60, "CheckBox22", "tick", 62, "1"},
        {61, "CheckBox_ResSt", "tick", 14, "1"},
        {61, "CheckBox_ResPdf", "tick", 69, "1"},
        {61, "CheckBox_PezSt", "tick", 70, "1"},
        {61, "CheckBox_PezPdf", "tick", 71, "1"},
        {61, "CheckBox_ColSt", "tick", 72, "1"},
        {61, "CheckBox_ColPdf", "tick", 73, "1"},
        {61, "CheckBox15", "tick", 53, "0"},
        {61, "CheckBox16", "tick", 54, "0"},
        {61, "CheckBox17", "tick", 55, "0"},
        {61, "CheckBox18", "tick", 56, "0"},
        {62, "CheckBox13s", "tick", 139, "1"},
        {62, "CheckBox2_Rifs", "tick", 137, "1"},
        {62, "CheckBox2_Cods", "tick", 135, "1"},
        {62, "CheckBox2_Nots", "tick", 136, "1"},
        {62, "CheckBox2s", "tick", 134, "1"},
        {62, "CheckBox12s", "tick", 138, "1"},
        {63, "CheckBox2_Rifa", "tick", 127, "1"},
        {63, "CheckBox2_Coda", "tick", 74, "1"},
        {63, "CheckBox2_Nota", "tick", 126, "1"},
        {63, "CheckBox2a", "tick", 128, "1"},
        {63, "CheckBox13a", "tick", 34, "1"},
        {63, "CheckBox12a", "tick", 33, "1"},
        {63, "CheckBox34", "tick", 110, "1"},
        {63, "CheckBox37", "tick", 125, "1"},
        {63, "CheckBox10", "tick", 26, "1"},
        {63, "CheckBox10b", "tick", 50, "1"},
        {63, "CheckBox9", "tick", 122, "0"},
        {63, "ComboBox4", "item 4", 27, "4"},
        {63, "CheckBox8", "tick", 24, "0"},
        {63, "CheckBox33", "tick", 109, "1"},
        {40, "RadioGroup7", "item 1", 57, "1"},
        {40, "RadioGroup3", "item 1", 23, "1"},
        {40, "RadioGroup_Pez", "item 2", 123, "2"},
        {40, "RadioGroup4", "item 1", 140, "1"},
        {80, "Edit5", "3,5", 9, "35"},
        {80, "Edit8", "2800", 11, "28000"},
        {80, "Edit9", "2070", 10, "20700"},
        {80, "RadioGroup8", "item 2", 61, "2"},
        {40, "Edit_Svr", "2,5", 141, "25"},
        {81, "CheckBox30", "tick", 96, "1"},
        {81, "Edit_Larg1", "10", 97, "100"},
        {81, "Edit_Larg2", "11", 3, "110"},
        {81, "Edit_Altz1", "12", 98, "120"},
        {81, "Edit_Altz2", "13", 4, "130"},
        {81, "CheckBox27", "tick", 86, "1"},
        {81, "Edit3", "1", 5, "10"},
        {81, "Edit4", "2", 6, "20"},
        {50, "CheckBox21", "tick", 75, "0"},
        {81, "CheckBox32", "tick", 101, "1"},
        {81, "Edit_L0su", "0,4", 102, "4"},
        {81, "Edit_H1dx", "0,5", 103, "5"},
        {81, "Edit_l2gi", "0,6", 104, "6"},
        {81, "Edit_h3sx", "0,7", 105, "7"},
        {82, "Edit6", "300", 7, "3000"},
        {82, "Edit7", "301", 8, "3010"},
        {82, "CheckBox25", "tick", 65, "1"},
        {82, "CheckBox29", "tick", 93, "1"},
        {82, "Edit26", "40", 94, "400"},
        {82, "Edit27", "41", 95, "410"},
        {82, "Edit6a", "50", 117, "500"},
        {82, "Edit7a", "51", 118, "510"},
        {41, "RadioGroup_Migl", "item 2", 124, "2"},
    };
    return e;
}

TEST_F(ParametersWindow, EveryParameterReachesTheModesFileAndComesBack)
{
    start(false);
    Parametri.GestioneBordatura = false;    // so the edging box is ticked on
    Parametri.PreventiviIvaCompresa = true; // line 115: no control of this set writes it
    open([](TFormDatSys& w) {
        for (const Entry& e : entriesPanels())
            enter(w, e);
        test::click(w, "Button_def");
    });
    const QStringList lines = fileLines(false);
    ASSERT_EQ(lines.size(), 146);
    for (const Entry& e : entriesPanels())
        EXPECT_EQ(lines[e.line - 1], QString::fromUtf8(e.expected)) << e.name << " line " << e.line;
    EXPECT_EQ(lines[115 - 1], "1");
    EXPECT_EQ(PrecisioneMisure, 1);
    EXPECT_EQ(Parametri.Spessore, 35);

    // A restart in the same folder shows every value back.
    test::ProgramStart::Chiudi(*f);
    f.reset();
    Parametri = rParametriProgramma();
    ImpostaPrecisione(0);
    f = test::ProgramStart::Avvia();
    open([](TFormDatSys& w) {
        EXPECT_EQ(child<QLineEdit>(w, "Edit5")->text(), "3,5");
        EXPECT_EQ(child<QLineEdit>(w, "Edit_Larg1")->text(), "10");
        EXPECT_EQ(child<QLineEdit>(w, "Edit13")->text(), "MDF 18");
        EXPECT_TRUE(child<QRadioButton>(w, "RadioGroup1_1")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(w, "RadioButton2")->isChecked());
        EXPECT_EQ(child<QComboBox>(w, "ComboBox4")->currentIndex(), 4);
        EXPECT_TRUE(child<QCheckBox>(w, "CheckBox_DisVt")->isChecked());
        test::click(w, "BitBtn2");
    });
}

// The controls the pages show in panels mode only, with
// "Standard se sono molti pezzi", which linear mode never offers.
bool panelsOnly(const char* name)
{
    static const QSet<QString> names = {
        "CheckBox31", "RadioGroup2", "CheckBox_DisVt", "CheckBox26", "CheckBox28", "CheckBox22", "Edit9",
        "RadioGroup8", "Edit_Altz1", "Edit_Altz2", "Edit4", "CheckBox32", "Edit_L0su", "Edit_H1dx",
        "Edit_l2gi", "Edit_h3sx", "Edit7", "CheckBox29", "Edit26", "Edit27", "Edit7a", "CheckBox24"};
    return names.contains(QString::fromLatin1(name));
}

// Every control linear mode shows, to a value other than its default; the
// panels-only lines take their fixed values, while the panels-only flags
// and choices keep what they held, hidden as they are.
TEST_F(ParametersWindow, EveryLinearParameterReachesTheModesFile)
{
    start(true);
    Parametri.GestioneBordatura = false;
    Parametri.DisegnoVerticale = true;
    Parametri.MisureOriginaliRuotati = true;
    Parametri.AreaScarti = true;
    Parametri.PrioritaTaglio = 2;
    Parametri.MisureSuiLati = false;
    open([](TFormDatSys& w) {
        for (const Entry& e : entriesPanels())
            if (!panelsOnly(e.name))
                enter(w, e);
        test::click(w, "Button_def");
    });
    const QStringList lines = fileLines(true);
    ASSERT_EQ(lines.size(), 146);
    for (const Entry& e : entriesPanels())
        if (!panelsOnly(e.name))
            EXPECT_EQ(lines[e.line - 1], QString::fromUtf8(e.expected)) << e.name << " line " << e.line;
    // Fixed values of the panels-only lengths, in internal units.
    const std::pair<int, const char*> fixed[] = {{98, "0"},   {4, "0"},   {6, "0"},   {118, "0"},
                                                 {8, "1"},    {94, "1"},  {95, "1"},  {10, "100000000"},
                                                 {102, "0"},  {103, "0"}, {104, "0"}, {105, "0"}};
    for (const auto& [line, value] : fixed)
        EXPECT_EQ(lines[line - 1], value) << "line " << line;
    // Hidden flags and choices that are not "active" keep their values.
    const std::pair<int, const char*> kept[] = {{88, "1"}, {99, "1"}, {93, "1"}, {61, "2"}, {62, "1"}};
    for (const auto& [line, value] : kept)
        EXPECT_EQ(lines[line - 1], value) << "line " << line;
    EXPECT_FALSE(fileExists(FileSys("Tg_Sys.dat")));

    // A restart in the same folder shows the values back.
    test::ProgramStart::Chiudi(*f);
    f.reset();
    Parametri = rParametriProgramma();
    ImpostaPrecisione(0);
    f = test::ProgramStart::Avvia();
    ASSERT_TRUE(ModoBarre);
    open([](TFormDatSys& w) {
        EXPECT_EQ(child<QLineEdit>(w, "Edit5")->text(), "3,5");
        EXPECT_EQ(child<QLineEdit>(w, "Edit_Larg1")->text(), "10");
        EXPECT_EQ(child<QLineEdit>(w, "Edit_Svr")->text(), "2,5");
        EXPECT_EQ(child<QLineEdit>(w, "Edit1")->text(), "Lastra");
        EXPECT_TRUE(child<QCheckBox>(w, "CheckBox21")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(w, "RadioButton2")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(w, "RadioGroup_Migl_2")->isChecked());
        EXPECT_EQ(child<QSpinBox>(w, "SpinEdit_Glob_Toll")->value(), 7);
        test::click(w, "BitBtn2");
    });
}

// The default kind is stored 0, 2, 3, 4 or 5.
TEST_F(ParametersWindow, DefaultKindsAsStored)
{
    start(false);
    const std::pair<const char*, const char*> kinds[] = {{"RadioButton4", "5"}, {"RadioButton0", "0"},
                                                         {"RadioButton1", "2"}, {"RadioButton2", "3"},
                                                         {"RadioButton3", "4"}};
    for (const auto& [button, stored] : kinds) {
        open([button = button](TFormDatSys& w) {
            test::clickBox(w, button);
            test::click(w, "Button_def");
        });
        EXPECT_EQ(fileLines(false).value(13 - 1), stored) << button;
    }
}

// In linear mode the panels-only controls are absent and their lines hold
// the fixed values; the other mode's file is untouched.
TEST_F(ParametersWindow, LinearModeHidesThePanelsOnlyControls)
{
    start(true);
    open([](TFormDatSys& w) {
        for (const char* n : {"CheckBox31", "RadioGroup2", "CheckBox_DisVt", "CheckBox26", "CheckBox28", "CheckBox22",
                              "Edit9", "RadioGroup8", "Edit_Altz1", "Edit_Altz2", "Edit4", "CheckBox32", "CheckBox29",
                              "Edit26", "Edit27", "Edit7", "Edit7a", "Edit_L0su"})
            EXPECT_TRUE(child<QWidget>(w, n)->isHidden()) << n;
        EXPECT_TRUE(child<QLabel>(w, "Label_Edit9")->isHidden());
        EXPECT_EQ(child<QCheckBox>(w, "CheckBox21")->text(), "Gestire il taglio a 45° sui pezzi");
        typeKerf(w, "4");
        test::click(w, "Button_def");
    });
    const QStringList lines = fileLines(true);
    ASSERT_EQ(lines.size(), 146);
    EXPECT_EQ(lines[9 - 1], "4");
    EXPECT_EQ(lines[98 - 1], "0");
    EXPECT_EQ(lines[4 - 1], "0");
    EXPECT_EQ(lines[6 - 1], "0");
    EXPECT_EQ(lines[8 - 1], "1");
    EXPECT_EQ(lines[94 - 1], "1");
    EXPECT_EQ(lines[95 - 1], "1");
    EXPECT_EQ(lines[10 - 1], "100000000");
    EXPECT_EQ(lines[13 - 1], "2");
    EXPECT_FALSE(fileExists(FileSys("Tg_Sys.dat")));
}

// A stock sheet and two pieces of MDF, for runs that show the kerf.
void smallOrder(TForm1& f)
{
    const rColonneGriglie& c = ColonneGriglie;
    const char* const lastra[] = {"1", "Lastra", "MDF", "1", "1000"};
    const char* const anta[] = {"1", "Anta", "MDF", "2", "400"};
    for (int col = 0; col < 5; ++col) {
        f.StringGrid_pan.setCell(col, 1, QString::fromLatin1(lastra[col]));
        f.StringGrid_ord.setCell(col, 1, QString::fromLatin1(anta[col]));
    }
    f.StringGrid_pan.setCell(c.ColPanMisura2, 1, "1000");
    f.StringGrid_ord.setCell(c.ColOrdMisura2, 1, "300");
}

// The kerf a run left between the pieces it cut.
QSet<int64_t> kerfsCut()
{
    QSet<int64_t> kerfs;
    for (const rNodoPiano& pezzo : ListePiano.ListaProdotti)
        kerfs.insert(pezzo.Larg - pezzo.LargNetta);
    return kerfs;
}

// "OK solo per questo P.T.": in force for the plan, used by its next run and
// saved with it, while the mode's file keeps its bytes and "Nuovo" takes the
// file's kerf back; "OK anche per i nuovi P.T." writes it, "Nuovo" keeps it,
// and the other mode's file is untouched.
TEST_F(ParametersWindow, ThisPlanOrNewPlans)
{
    start(false);
    Parametri.Spessore = 5;
    ASSERT_TRUE(SalvaParametri(FileParametriSistema(true)));
    const QByteArray bytes = test::BytesFile(FileParametriSistema(true));
    const auto kerf = [this](const char* value, const char* button) {
        open([value, button](TFormDatSys& w) {
            typeKerf(w, value);
            test::click(w, button);
        });
    };
    kerf("8", "BitBtn4_Pt");
    EXPECT_EQ(Parametri.Spessore, 8);
    EXPECT_EQ(test::BytesFile(FileParametriSistema(true)), bytes);

    smallOrder(*f);
    f->Standard1->trigger();
    ASSERT_FALSE(ListePiano.ListaProdotti.Vuota());
    EXPECT_EQ(kerfsCut(), QSet<int64_t>{8});
    const QString plan = p.dati(QStringLiteral("Spessore8.") + EstPdt());
    ASSERT_TRUE(SalvaPianoDiTaglioEAggiornaNomi(*f, plan));
    Parametri.Spessore = 1;
    ASSERT_TRUE(CaricaPianoDiTaglio(*f, plan));
    EXPECT_EQ(Parametri.Spessore, 8) << "saved with the plan";

    {
        test::ScriptedDialogs d;
        EseguiComando(*f, QStringLiteral("Nuovo2Click"), 0);
    }
    EXPECT_EQ(Parametri.Spessore, 5);
    EXPECT_EQ(test::BytesFile(FileParametriSistema(true)), bytes);

    kerf("7", "Button_def");
    EXPECT_EQ(fileLines(false).value(9 - 1), "7");
    {
        test::ScriptedDialogs d;
        EseguiComando(*f, QStringLiteral("Nuovo2Click"), 0);
    }
    EXPECT_EQ(Parametri.Spessore, 7);
    EXPECT_FALSE(fileExists(FileSys("Tg_SysL.dat")));
    LiberaListePiano(true);
}

// Restoring the defaults through the window: once or twice, then "Annulla"
// or the close box, gives every value back with the plan's quotation; once,
// then "OK solo per questo P.T.", keeps the defaults in force and leaves the
// mode's file as it was.
TEST_F(ParametersWindow, RestoreDefaults)
{
    start(false);
    Parametri.Spessore = 35;
    Parametri.NomeSingolare = "Lastra";
    Parametri.NomePlurale = "Lastre";
    Parametri.CodiceUnitaMisura = 1;
    ASSERT_TRUE(SalvaParametri(FileParametriSistema(true)));
    const QByteArray file = test::BytesFile(FileParametriSistema(true));
    // Every value of the 146 lines, as a parameters file holds them.
    const auto values = [this] {
        const QString copy = p.dati(QStringLiteral("valori.poc"));
        EXPECT_TRUE(ScriviParametriDaRecord(copy, Parametri));
        return test::BytesFile(copy);
    };
    const QByteArray before = values();
    StatoPreventivo = 2;
    DatiClientePreventivo = QStringLiteral("Rossi");
    for (const int presses : {1, 2}) {
        for (const bool closeBox : {false, true}) {
            SCOPED_TRACE(testing::Message() << presses << " presses, close box " << closeBox);
            open([presses, closeBox](TFormDatSys& w) {
                for (int i = 0; i < presses; ++i)
                    test::click(w, "Button_RiprDef");
                EXPECT_EQ(child<QLineEdit>(w, "Edit5")->text(), "5");
                EXPECT_EQ(child<QLineEdit>(w, "Edit1")->text(), "");
                if (closeBox)
                    w.close();
                else
                    test::click(w, "BitBtn2");
            });
            EXPECT_EQ(values(), before);
            EXPECT_EQ(StatoPreventivo, 2);
            EXPECT_EQ(DatiClientePreventivo, "Rossi");
        }
    }
    open([](TFormDatSys& w) {
        test::click(w, "Button_RiprDef");
        test::click(w, "BitBtn4_Pt");
    });
    EXPECT_EQ(Parametri.Spessore, 5);
    EXPECT_TRUE(Parametri.NomeSingolare.isEmpty());
    EXPECT_EQ(Parametri.CodiceUnitaMisura, 0);
    EXPECT_EQ(StatoPreventivo, 2);
    EXPECT_EQ(test::BytesFile(FileParametriSistema(true)), file);
}

// A plan made at 0 decimals keeps its sizes through a change of decimals: in
// the result tables and in the plan saved and opened again, and back at 0
// decimals; the cut page shown at one decimal then "Annulla" converts
// nothing.
TEST_F(ParametersWindow, DecimalsUnderAShownPlan)
{
    start(false);
    smallOrder(*f);
    f->StringGrid_pan.setCell(4, 1, "2000");
    f->Standard1->trigger();
    ASSERT_FALSE(ListePiano.ListaUtilizzati.Vuota());
    const auto stock = [] {
        const rNodoPiano& n = *ListePiano.ListaUtilizzati.begin();
        return TestoLunghezza(n.Larg) + " x " + TestoLunghezza(n.Altz);
    };
    const auto totals = [this] {
        QStringList cells;
        const StringGrid& g = *f->Tabelle.Griglia(TabTotali);
        for (int r = 1; r < g.rowCount(); ++r)
            cells << g.rowTexts(r).join(u'|');
        return cells.join(u'\n');
    };
    // The stock item as the lists keep it (its size with the kerf), in words.
    const QString size = stock();
    const QString shown = totals();
    ASSERT_TRUE(shown.contains("|2 000x1 000|")) << shown.toStdString();
    // The text of the plan's page in a PDF (empty without poppler's tools).
    const auto printed = [this](const QString& name) {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            return QString();
        const QString pdf = p.dati(name + QStringLiteral(".pdf"));
        test::ScriptedDialogs d;
        d.expectSaveFile(pdf).expectQuestion(QStringLiteral("creato"), 2);
        child<QAction>(*f, "PDFdelsolodisegnovisualizzato1")->trigger();
        QProcess testo;
        testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        testo.waitForFinished(60000);
        // The drawing and its stock header, up to the job's title.
        return QString::fromUtf8(testo.readAllStandardOutput()).section(QStringLiteral("Pezzi prodotti"), 0, 0);
    };
    const QString page = printed(QStringLiteral("zero"));
    EXPECT_TRUE(page.isEmpty() || page.contains(QStringLiteral("2 000"))) << page.toStdString();
    const QString plan = p.dati(QStringLiteral("Decimali.") + EstPdt());
    const auto decimals = [this](int item, const char* button, bool showCut) {
        open([item, button, showCut](TFormDatSys& w) {
            w.MostraPagina(40);
            test::clickBox(w, QStringLiteral("RadioGroup3_%1").arg(item).toLatin1().constData());
            if (showCut)
                w.MostraPagina(80);
            test::click(w, button);
        });
    };
    for (const int item : {1, 0}) {
        SCOPED_TRACE(item);
        decimals(item, "BitBtn4_Pt", false);
        EXPECT_EQ(PrecisioneMisure, item);
        EXPECT_EQ(stock(), size);
        EXPECT_EQ(totals(), shown);
        EXPECT_EQ(printed(QStringLiteral("decimali%1").arg(item)).toStdString(), page.toStdString());
        ASSERT_TRUE(SalvaPianoDiTaglioEAggiornaNomi(*f, plan));
        LiberaListePiano(true);
        ASSERT_TRUE(CaricaPianoDiTaglio(*f, plan));
        ASSERT_FALSE(ListePiano.ListaUtilizzati.Vuota());
        EXPECT_EQ(stock(), size);
    }
    decimals(1, "BitBtn2", true);
    EXPECT_EQ(PrecisioneMisure, 0);
    EXPECT_EQ(stock(), size);
    EXPECT_EQ(totals(), shown);
    LiberaListePiano(true);
}

// The rounding edits show their code in words, before and after the chooser;
// the default material comes from the materials window, with its rotation.
TEST_F(ParametersWindow, RoundingChooserAndDefaultMaterial)
{
    start(false);
    Parametri.ArrotondamentoPrezzi = 24;
    Parametri.RotazionePezzi = false;
    QStringList aperture;
    ApriTabellaMateriali = [&aperture](const QString& titolo, bool gestione, bool tutti) {
        aperture << QStringLiteral("%1|%2|%3").arg(titolo).arg(gestione).arg(tutti);
        QStringList& scelta = TabellaMateriali.MaterialeSelezionato;
        scelta = QStringList(NumeroMaterialeSelezionato, QString());
        scelta[SelCodice] = QStringLiteral("MDF 18|LAM 10|");
        scelta[SelRotazione] = QStringLiteral("si|no|");
        return true;
    };
    open([](TFormDatSys& w) {
        w.MostraPagina(41);
        QLineEdit* prezzi = child<QLineEdit>(w, "Edit_ArrPrz");
        EXPECT_EQ(prezzi->text(), DescriviArrotondamento(24));
        // "Altro" with 5: prices rounded to multiples of 5.
        test::whenOpen<TFormArroSc>([](TFormArroSc& f) {
            rControlliArrotondamento c = f.Controlli();
            c.Decimali = false;
            c.Intero = VoceAltro;
            c.Altro = QStringLiteral("5");
            f.ImpostaControlli(c);
            f.Button_Ok->click();
        });
        test::click(w, "Button_ArrPrz");
        EXPECT_EQ(prezzi->text(), DescriviArrotondamento(-5));
        test::whenOpen<TFormArroSc>([](TFormArroSc& f) { f.Button_Annulla->click(); });
        test::click(w, "Button_ArrPrz");
        EXPECT_EQ(prezzi->text(), DescriviArrotondamento(-5)) << "cancelled: the code stays";

        w.MostraPagina(50);
        test::click(w, "SpeedButton1");
        EXPECT_EQ(child<QLineEdit>(w, "Edit13")->text(), "MDF 18");
        EXPECT_TRUE(child<QRadioButton>(w, "RadioGroup2_1")->isChecked());
        test::click(w, "BitBtn4_Pt");
    });
    EXPECT_EQ(aperture, QStringList{"Materiale di default|0|1"});
    EXPECT_EQ(Parametri.ArrotondamentoPrezzi, -5);
    EXPECT_EQ(Parametri.MaterialePredefinito, "MDF 18");
    EXPECT_TRUE(Parametri.RotazionePezzi);
}

// A user whose access letter for the program parameters is "N" is told so,
// and the dialog does not open.
TEST_F(ParametersWindow, ARefusedUserNeverSeesTheDialog)
{
    start(false);
    const rTabellaUtenti utenti = TabellaUtenti;
    const QString ultimo = Ultimo.UltimoUtente;
    rUtente& u = TabellaUtenti.Utenti[0];
    u.Utente = QStringLiteral("NERI");
    u.Password = QStringLiteral("X");
    u.Accessi = QStringLiteral("LN");
    u.Attivo = true;
    TabellaUtenti.ControlloAttivo = true;
    Ultimo.UltimoUtente = QStringLiteral("NERI");
    {
        test::ScriptedDialogs d;
        d.expectMessage(QStringLiteral("Utente non autorizzato all'utilizzo del modulo \"")
                        + NomeModulo(ModuloParametriProgramma));
        bool aperta = false;
        QObject guardia;
        QTimer::singleShot(0, &guardia, [&aperta] {
            if (QWidget* w = dynamic_cast<TFormDatSys*>(QApplication::activeModalWidget())) {
                aperta = true;
                w->close();
            }
        });
        EseguiComando(*f, QStringLiteral("DatiSistema1Click"), 0);
        EXPECT_FALSE(aperta);
    }
    TabellaUtenti = utenti;
    Ultimo.UltimoUtente = ultimo;
}

TEST_F(ParametersWindow, AFieldThatDoesNotReadKeepsTheWindowOpen)
{
    start(false);
    ASSERT_TRUE(SalvaParametri(FileParametriSistema(true)));
    const QByteArray bytes = test::BytesFile(FileParametriSistema(true));
    test::ScriptedDialogs d;
    d.expectError("Dati numerici errati");
    open([](TFormDatSys& w) {
        w.MostraPagina(70);
        QLineEdit* kerf = child<QLineEdit>(w, "Edit5");
        kerf->setText("5,,5");
        test::click(w, "Button_def");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.paginaCorrente(), 80);
        EXPECT_EQ(w.findChild<QLabel*>("Label_cf")->text(), "Taglio");
        EXPECT_EQ(w.focusWidget(), kerf);
        test::click(w, "BitBtn2");
    });
    EXPECT_EQ(d.shown().size(), 1) << "one message for the whole form";
    EXPECT_EQ(test::BytesFile(FileParametriSistema(true)), bytes);
    EXPECT_EQ(Parametri.Spessore, 5);
}

// An automatic run put the program in linear mode while "DirLavoro.DAT"
// holds the rectangular one: the dialog shows the linear pages, writes the
// linear file only and leaves the folders file as it was; the mode chooser
// left on the linear mode changes nothing either.
TEST_F(ParametersWindow, AnAutomaticRunsModeStaysInForce)
{
    start(false);
    const QByteArray dirLavoro = test::BytesFile(FileSys("DirLavoro.DAT"));
    ImpostaModoBarre(true);
    NomiArticolo();
    open([](TFormDatSys& w) {
        EXPECT_EQ(child<QCheckBox>(w, "CheckBox21")->text(), "Gestire il taglio a 45° sui pezzi");
        EXPECT_TRUE(child<QWidget>(w, "Edit9")->isHidden());
        typeKerf(w, "4");
        test::click(w, "Button_def");
    });
    EXPECT_TRUE(ModoBarre);
    EXPECT_EQ(fileLines(true).value(9 - 1), "4");
    EXPECT_FALSE(fileExists(FileSys("Tg_Sys.dat")));
    EXPECT_EQ(test::BytesFile(FileSys("DirLavoro.DAT")), dirLavoro);

    test::ScriptedDialogs d;
    d.expectMode(PaginaLineare, true);
    EXPECT_FALSE(SceltaLinRct());
    EXPECT_TRUE(ModoBarre);
    EXPECT_EQ(test::BytesFile(FileSys("DirLavoro.DAT")), dirLavoro);
    ImpostaModoBarre(false);
    NomiArticolo();
}

TEST_F(ParametersWindow, AnUnwritableFileIsReportedAndNothingApplied)
{
    start(false);
    ASSERT_TRUE(QDir().mkpath(FileSys("Tg_Sys.dat")));
    test::ScriptedDialogs d;
    d.expectError("Impossibile salvare il file: ");
    open([](TFormDatSys& w) {
        typeKerf(w, "9");
        test::click(w, "Button_def");
        EXPECT_TRUE(w.isVisible());
        test::click(w, "BitBtn2");
    });
    EXPECT_EQ(Parametri.Spessore, 5);
    EXPECT_TRUE(d.shownTexts().join("|").contains(FileSys("Tg_Sys.dat")));
}

// The tree, the page captions and the unit suffixes that follow the unit
// chosen on page 40 as soon as page 80 is shown.
TEST_F(ParametersWindow, TreeAndPages)
{
    start(false);
    open([](TFormDatSys& w) {
        EXPECT_EQ(w.windowTitle(), "Parametri Programma");
        auto* tree = child<QTreeWidget>(w, "TreeView1");
        EXPECT_EQ(tree->topLevelItemCount(), 5);
        EXPECT_EQ(w.paginaCorrente(), 70);
        EXPECT_EQ(child<QLabel>(w, "Label_cf")->text(), "Ottimizzazione");
        EXPECT_FALSE(w.MostraPagina(42));
        EXPECT_EQ(w.paginaCorrente(), 70);
        for (const char* n : {"Button_SavMat", "Button_DelMat", "Button_Sav"})
            EXPECT_TRUE(child<QWidget>(w, n)->isHidden()) << n;
        for (const char* n : {"BitBtn3L", "BitBtn1S", "Button_def", "BitBtn4_Pt", "Button_RiprDef", "BitBtn2"})
            EXPECT_FALSE(child<QWidget>(w, n)->isHidden()) << n;
        w.MostraPagina(40);
        test::clickBox(w, "RadioGroup7_1");
        w.MostraPagina(80);
        EXPECT_EQ(child<QGroupBox>(w, "GroupBox4")->title(), " Taglio (cm) ");
        EXPECT_EQ(Parametri.CodiceUnitaMisura, 1);
        test::click(w, "BitBtn2");
    });
    EXPECT_EQ(Parametri.CodiceUnitaMisura, 0);
}

// Without stored geometry the window holds its largest page whole on a
// 1366 x 768 screen; pictures of every page in both modes, and of the cut
// page in English, when BRALVO_SCREENSHOTS names a folder.
TEST_F(ParametersWindow, EveryPageFitsAndIsPictured)
{
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    for (const bool barre : {false, true}) {
        SCOPED_TRACE(barre);
        start(barre);
        open([&](TFormDatSys& w) {
            EXPECT_LE(w.width(), 1366);
            EXPECT_LE(w.height(), 740);
            auto* pagine = child<QStackedWidget>(w, "PagineParametri");
            for (const int codice : PagineProgramma()) {
                ASSERT_TRUE(w.MostraPagina(codice));
                QWidget* pagina = pagine->currentWidget();
                EXPECT_LE(pagina->minimumSizeHint().height(), pagine->height()) << codice;
                EXPECT_LE(pagina->minimumSizeHint().width(), pagine->width()) << codice;
                for (QLabel* l : pagina->findChildren<QLabel*>())
                    if (!l->isHidden())
                        EXPECT_GE(l->width(), l->minimumSizeHint().width()) << l->objectName().toStdString();
                if (!cartella.isEmpty())
                    w.grab().save(QStringLiteral("%1/parameters_%2_%3.png").arg(cartella).arg(barre ? "L" : "R").arg(codice));
            }
            test::click(w, "BitBtn2");
        });
        test::ProgramStart::Chiudi(*f);
        f.reset();
    }
}

// The search on the real window: a phrase found on two pages lists both;
// each result shows its page and names it while the tree keeps its
// selection; a phrase of blanks keeps the results; an edging thickness is
// found at the next keystroke after ticking its boxes.
TEST_F(ParametersWindow, CaptionSearch)
{
    start(false);
    open([](TFormDatSys& w) {
        auto* schede = child<QTabWidget>(w, "PageControl_Gruppi");
        schede->setCurrentIndex(1);
        auto* edit = child<QLineEdit>(w, "Edit_Cerca");
        auto* risultati = child<QListWidget>(w, "ListBox_Cerca");
        QTest::keyClicks(edit, "larghezza");
        QStringList testi;
        for (int i = 0; i < risultati->count(); ++i)
            testi << risultati->item(i)->text();
        ASSERT_GE(risultati->count(), 2) << testi.join(", ").toStdString();
        const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
        if (!cartella.isEmpty())
            w.grab().save(cartella + QStringLiteral("/parameters_search.png"));
        QSet<int> pagine;
        for (int i = 0; i < risultati->count(); ++i) {
            QTest::mouseClick(risultati->viewport(), Qt::LeftButton, {},
                              risultati->visualItemRect(risultati->item(i)).center());
            pagine.insert(w.paginaCorrente());
            EXPECT_EQ(child<QLabel>(w, "Label_cf")->text(), NomeGruppo(w.paginaCorrente(), 1));
        }
        EXPECT_TRUE(pagine.contains(81) && pagine.contains(82));
        EXPECT_EQ(child<QTreeWidget>(w, "TreeView1")->currentItem()->text(0), "Ottimizzazione");

        edit->clear();
        QTest::keyClicks(edit, "   ");
        EXPECT_GE(risultati->count(), 2) << "blanks keep the results";

        edit->clear();
        QTest::keyClicks(edit, "sopra");
        const int prima = risultati->count();
        w.MostraPagina(50);
        if (!child<QCheckBox>(w, "CheckBox21")->isChecked())
            test::clickBox(w, "CheckBox21");
        w.MostraPagina(81);
        test::clickBox(w, "CheckBox32");
        QTest::keyClick(edit, Qt::Key_Space);
        EXPECT_EQ(risultati->count(), prima + 1) << "the top edging thickness, on a page not on screen";
        test::click(w, "BitBtn2");
    });
}

// The per-material set of the order's first active material: captioned
// with its key, written in the archive folder, deleted after the question;
// absent with the setting off or without a material.
TEST_F(ParametersWindow, ThePerMaterialSet)
{
    DirLavoro.ParametriMateriale = true;
    ASSERT_TRUE(SalvaDirLavoro());
    start(false);
    StringGrid& ordine = *f->Tabelle.Griglia(TabCommessa);
    ordine.setCell(2, 1, "mdf 18.5");
    ordine.setCell(3, 1, "1");
    const QString file = FileArchivi("MDF 185.poc");
    open([](TFormDatSys& w) {
        auto* salva = child<QPushButton>(w, "Button_SavMat");
        EXPECT_FALSE(salva->isHidden());
        EXPECT_FALSE(child<QPushButton>(w, "Button_DelMat")->isHidden());
        EXPECT_EQ(salva->text(), "Salva parametri materiale \"MDF 185\"");
        typeKerf(w, "6");
        test::click(w, "Button_SavMat");
        test::click(w, "BitBtn2");
    });
    ASSERT_TRUE(fileExists(file));
    EXPECT_EQ(readTextLines(file).value(8), "6");
    EXPECT_EQ(Parametri.Spessore, 6) << "saved, so in force";

    // A run of that order reads the set first: its kerf parts the pieces.
    const rColonneGriglie& c = ColonneGriglie;
    StringGrid& stock = f->StringGrid_pan;
    const char* const lastra[] = {"1", "Lastra", "mdf 18.5", "2"};
    for (int col = 0; col < 4; ++col)
        stock.setCell(col, 1, QString::fromLatin1(lastra[col]));
    stock.setCell(4, 1, "1000");
    stock.setCell(c.ColPanMisura2, 1, "1000");
    ordine.setCell(0, 1, "1");
    ordine.setCell(1, 1, "Anta");
    ordine.setCell(3, 1, "2");
    ordine.setCell(4, 1, "400");
    ordine.setCell(c.ColOrdMisura2, 1, "300");
    Parametri.Spessore = 3;
    f->Standard1->trigger();
    EXPECT_EQ(Parametri.Spessore, 6);
    ASSERT_FALSE(ListePiano.ListaProdotti.Vuota());
    for (const rNodoPiano& pezzo : ListePiano.ListaProdotti)
        EXPECT_EQ(pezzo.Larg - pezzo.LargNetta, 6);
    LiberaListePiano(true);
    {
        test::ScriptedDialogs d;
        d.expectQuestion("Confermi cancellazione file parametri materiale", 1);
        open([](TFormDatSys& w) {
            test::click(w, "Button_DelMat");
            test::click(w, "BitBtn2");
        });
    }
    EXPECT_FALSE(fileExists(file));

    ordine.setCell(2, 1, QString());
    open([](TFormDatSys& w) {
        EXPECT_TRUE(child<QPushButton>(w, "Button_SavMat")->isHidden());
        test::click(w, "BitBtn2");
    });
    ordine.setCell(2, 1, "mdf 18.5");
    DirLavoro.ParametriMateriale = false;
    ASSERT_TRUE(SalvaDirLavoro());
    open([](TFormDatSys& w) {
        EXPECT_TRUE(child<QPushButton>(w, "Button_SavMat")->isHidden());
        EXPECT_TRUE(child<QPushButton>(w, "Button_DelMat")->isHidden());
        test::click(w, "BitBtn2");
    });
}

// Named sets through the file dialogs: a set saved is loaded in a later
// opening; a set that cannot be opened is reported.
TEST_F(ParametersWindow, NamedSets)
{
    start(false);
    const QString set = FileArchivi("uno.poc");
    {
        test::ScriptedDialogs d;
        d.expectSaveFile(set);
        open([](TFormDatSys& w) {
            typeKerf(w, "4");
            test::click(w, "BitBtn1S");
            test::click(w, "Button_def");
        });
        const QString asked = d.shown().value(0);
        EXPECT_TRUE(asked.contains("Salva parametri programma|")) << asked.toStdString();
        EXPECT_TRUE(asked.endsWith("|Parametri (*.poc)")) << asked.toStdString();
        EXPECT_TRUE(asked.contains(QFileInfo(set).absolutePath() + u'|')) << "the archive folder first";
    }
    ASSERT_TRUE(fileExists(set));
    EXPECT_EQ(test::BytesFile(set), test::BytesFile(FileSys("Tg_Sys.dat"))) << "a set is the mode's file";
    // Saving over it asks first; refused, nothing is written or applied.
    const QByteArray saved = test::BytesFile(set);
    {
        test::ScriptedDialogs d;
        d.expectSaveFile(set).expectQuestion("Confermi riscrittura", 0);
        open([](TFormDatSys& w) {
            typeKerf(w, "6");
            test::click(w, "BitBtn1S");
            test::click(w, "BitBtn2");
        });
    }
    EXPECT_EQ(test::BytesFile(set), saved);
    EXPECT_EQ(Parametri.Spessore, 4);
    Parametri.Spessore = 9;
    {
        test::ScriptedDialogs d;
        d.expectOpenFile(set);
        open([](TFormDatSys& w) {
            test::click(w, "BitBtn3L");
            EXPECT_EQ(child<QLineEdit>(w, "Edit5")->text(), "4");
            test::click(w, "BitBtn2");
        });
        const QString asked = d.shown().value(0);
        EXPECT_TRUE(asked.contains("Parametri programma da caricare|")) << asked.toStdString();
        EXPECT_TRUE(asked.contains("uno.poc")) << "the set chosen last: " << asked.toStdString();
    }
    EXPECT_EQ(Parametri.Spessore, 4);

    // Restore the defaults, then load: "Annulla" keeps the loaded values and
    // the plan's quotation.
    Parametri.Spessore = 9;
    StatoPreventivo = 2;
    DatiClientePreventivo = QStringLiteral("Rossi");
    {
        test::ScriptedDialogs d;
        d.expectOpenFile(set);
        open([](TFormDatSys& w) {
            test::click(w, "Button_RiprDef");
            test::click(w, "BitBtn3L");
            test::click(w, "BitBtn2");
        });
    }
    EXPECT_EQ(Parametri.Spessore, 4);
    EXPECT_EQ(StatoPreventivo, 2);
    EXPECT_EQ(DatiClientePreventivo, "Rossi");

    // A save to a place that cannot be written is reported; nothing applied.
    const QString nonScrivibile = FileArchivi("cartella.poc");
    ASSERT_TRUE(QDir().mkpath(nonScrivibile));
    {
        test::ScriptedDialogs d;
        d.expectSaveFile(nonScrivibile).expectError("Impossibile salvare il file: ");
        open([](TFormDatSys& w) {
            typeKerf(w, "7");
            test::click(w, "BitBtn1S");
            EXPECT_TRUE(w.isVisible());
            test::click(w, "BitBtn2");
        });
        EXPECT_TRUE(d.shownTexts().join("|").contains(nonScrivibile));
    }
    EXPECT_EQ(Parametri.Spessore, 4);

    // A set written at one decimal in mm, its kerf 0,5, loaded into a plan at
    // 0 decimals: after "Annulla" the kerf still reads 0,5 mm.
    rParametriProgramma decimi = ValoriParametriPredefiniti();
    decimi.DecimaliMisure = 1;
    decimi.Spessore = 5;
    const QString setDecimi = FileArchivi("decimi.poc");
    ASSERT_TRUE(ScriviParametriDaRecord(setDecimi, decimi));
    ASSERT_EQ(PrecisioneMisure, 0);
    {
        test::ScriptedDialogs d;
        d.expectOpenFile(setDecimi);
        open([](TFormDatSys& w) {
            test::click(w, "BitBtn3L");
            EXPECT_EQ(child<QLineEdit>(w, "Edit5")->text(), "0,5");
            test::click(w, "BitBtn2");
        });
    }
    EXPECT_EQ(PrecisioneMisure, 1);
    EXPECT_EQ(TestoLunghezza(Parametri.Spessore), "0,5");
    EXPECT_EQ(Parametri.CodiceUnitaMisura, 0);

    // A set that cannot be opened (a folder bearing its name) is reported by
    // name and changes nothing.
    const QByteArray prima = test::BytesFile(FileSys("Tg_Sys.dat"));
    {
        test::ScriptedDialogs d;
        d.expectOpenFile(nonScrivibile).expectError("Impossibile leggere il file: ");
        open([](TFormDatSys& w) {
            test::click(w, "BitBtn3L");
            EXPECT_EQ(child<QLineEdit>(w, "Edit5")->text(), "0,5");
            test::click(w, "BitBtn2");
        });
        EXPECT_TRUE(d.shownTexts().join("|").contains(nonScrivibile));
    }
    EXPECT_EQ(Parametri.Spessore, 5);
    EXPECT_EQ(PrecisioneMisure, 1);
    EXPECT_EQ(test::BytesFile(FileSys("Tg_Sys.dat")), prima);
    ImpostaPrecisione(0);
}

// The user data through "Utente": eight lines kept exactly, blanks included;
// "Annulla" changes nothing; a file that cannot be written keeps the window
// open with the error.
TEST_F(ParametersWindow, UserData)
{
    start(false);
    EXPECT_TRUE(child<QAction>(*f, "DatiSistema1")->isVisible());
    EXPECT_TRUE(child<QAction>(*f, "ToolButton28")->isVisible());
    EXPECT_TRUE(child<QAction>(*f, "Utente1")->isVisible());
    EXPECT_TRUE(child<QAction>(*f, "Generali1")->isVisible());
    const char* const campi[] = {"Edit15", "Edit16", "Edit18", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23"};
    const auto scrivi = [&](TFormDatSys& w, const QString& prefisso) {
        EXPECT_EQ(w.windowTitle(), "Parametri Utente");
        EXPECT_EQ(w.paginaCorrente(), 10);
        EXPECT_FALSE(child<QWidget>(w, "Button_Sav")->isHidden());
        EXPECT_TRUE(child<QWidget>(w, "Button_def")->isHidden());
        for (int i = 0; i < 8; ++i) {
            auto* e = child<QLineEdit>(w, campi[i]);
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral(" %1 riga %2 ").arg(prefisso).arg(i + 1));
        }
    };
    test::whenOpen<TFormDatSys>([&](TFormDatSys& w) {
        scrivi(w, "x");
        test::click(w, "BitBtn2");
    });
    EseguiComando(*f, QStringLiteral("Utente1Click"), 0);
    EXPECT_TRUE(DatiUtente[0].isEmpty());

    test::whenOpen<TFormDatSys>([&](TFormDatSys& w) {
        scrivi(w, "Ditta");
        test::click(w, "Button_Sav");
    });
    EseguiComando(*f, QStringLiteral("Utente1Click"), 0);
    DatiUtente = {};
    CaricaDatiUtente();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(DatiUtente[size_t(i)], QStringLiteral(" Ditta riga %1 ").arg(i + 1));

    ASSERT_TRUE(QFile::remove(FileSys(NomeFileDatiUtente())));
    ASSERT_TRUE(QDir().mkpath(FileSys(NomeFileDatiUtente())));
    test::ScriptedDialogs d;
    d.expectError("Impossibile salvare il file: ");
    test::whenOpen<TFormDatSys>([&](TFormDatSys& w) {
        scrivi(w, "y");
        test::click(w, "Button_Sav");
        EXPECT_TRUE(w.isVisible());
        test::click(w, "BitBtn2");
    });
    EseguiComando(*f, QStringLiteral("Utente1Click"), 0);
}

// The units alone: "cm" at one decimal keeps a kerf of 5 as 5, now in cm;
// the mode's file takes the units and its lengths at the new scale.
TEST_F(ParametersWindow, UnitsAlone)
{
    start(false);
    Parametri.Spessore = 5;
    Parametri.RestoMinLarghezza = 200;
    ASSERT_TRUE(SalvaParametri(FileParametriSistema(true)));
    test::whenOpen<TFormDatSys>([](TFormDatSys& w) {
        EXPECT_EQ(w.windowTitle(), "Parametri Misure");
        EXPECT_EQ(w.paginaCorrente(), 40);
        test::click(w, "BitBtn2");
    });
    ApriParametri(4);
    EXPECT_EQ(Parametri.CodiceUnitaMisura, 0);
    test::whenOpen<TFormDatSys>([](TFormDatSys& w) {
        test::clickBox(w, "RadioGroup7_1");
        test::clickBox(w, "RadioGroup3_1");
        test::click(w, "Button_Sav");
    });
    ApriParametri(4);
    EXPECT_EQ(Parametri.CodiceUnitaMisura, 1);
    EXPECT_EQ(PrecisioneMisure, 1);
    EXPECT_EQ(Parametri.Spessore, 50);
    EXPECT_EQ(TestoLunghezza(Parametri.Spessore), "5");
    const QStringList righe = fileLines(false);
    EXPECT_EQ(righe.value(23 - 1), "1");
    EXPECT_EQ(righe.value(57 - 1), "1");
    EXPECT_EQ(righe.value(9 - 1), "50");
    EXPECT_EQ(righe.value(7 - 1), "2000");
}

// The maintenance list of captions, once there, is rewritten however the
// window closes: by "Annulla", the close box or Escape.
TEST_F(ParametersWindow, TheCaptionListIsWrittenAtEveryClose)
{
    start(false);
    const QString file = FileIndiceRicerca();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    const std::function<void(TFormDatSys&)> closers[] = {
        [](TFormDatSys& w) { test::click(w, "BitBtn2"); },
        [](TFormDatSys& w) { w.close(); },
        [](TFormDatSys& w) { QTest::keyClick(&w, Qt::Key_Escape); },
    };
    for (const auto& closer : closers) {
        ASSERT_TRUE(writeTextFile(file, {"old"}));
        open([&closer](TFormDatSys& w) {
            closer(w);
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_TRUE(readTextLines(file).contains("Spessore   |   Taglio   |   3"));
    }
}

// Field help on the real window, over a small folder of help pages each
// naming its number: the help of the set on showing, the number of the
// control under the mouse (raised by a thousand in linear mode where the
// pages mark it), a page asked twice loaded once, a missing page named in
// the pane, a long hint holding "§", and the viewer on a double click.
TEST_F(ParametersWindow, FieldHelp)
{
    const auto page = [](int n, const QString& text) {
        const QString file = FileHelpCampo(n);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        ASSERT_TRUE(writeTextFile(file, {QStringLiteral("{\\rtf1\\ansi ") + text + u'}'}));
    };
    const auto enterInto = [](QWidget* w) {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(w, &e);
    };
    const auto pane = [](TFormDatSys& w) { return child<QTextEdit>(w, "RichEdit_Otz")->toPlainText().trimmed(); };

    // The help number each control shows, in each mode.
    const struct {
        bool linear;
        const char* name;
        int number;
    } controls[] = {
        {false, "Edit10", 31},       {false, "RadioButton1", 2},      {false, "Edit_H1dx", 92},
        {false, "CheckBox_Dang", 121}, {false, "Label_Edit5", 34},    {false, "RadioGroup3_1", 65},
        {true, "Edit10", 1031},      {true, "Edit11", 32},            {true, "RadioButton1", 1002},
        {true, "RadioButton3", 1},   {true, "CheckBox20", 1071},      {true, "CheckBox19", 70},
        {true, "CheckBox_Dpan", 1022}, {true, "CheckBox_Dpez", 23},   {true, "Edit13", 1045},
        {true, "CheckBox21", 1021},  {true, "Edit8", 1035},           {true, "Edit5", 34},
        {true, "Edit_Larg2", 1041},  {true, "Edit6", 1036},           {true, "Edit6a", 1108},
        {true, "Edit_Svr", 1126},    {true, "CheckBox27", 1077},      {true, "Edit1", 1110},
    };
    for (const auto& c : controls)
        page(c.number, QStringLiteral("pagina %1").arg(c.number));
    page(103, QStringLiteral("Parametri del programma"));

    for (const bool linear : {false, true}) {
        SCOPED_TRACE(linear);
        start(linear);
        open([&](TFormDatSys& w) {
            EXPECT_EQ(pane(w), "Parametri del programma");
            for (const auto& c : controls) {
                if (c.linear != linear)
                    continue;
                enterInto(child<QWidget>(w, c.name));
                EXPECT_EQ(pane(w), QStringLiteral("pagina %1").arg(c.number)) << c.name;
            }
            test::click(w, "BitBtn2");
        });
        test::ProgramStart::Chiudi(*f);
        f.reset();
    }

    start(false);
    open([&](TFormDatSys& w) {
        QWidget* kerf = child<QWidget>(w, "Edit5");
        enterInto(kerf);
        EXPECT_EQ(pane(w), "pagina 34");
        // Asked again while shown: not loaded again.
        page(34, QStringLiteral("pagina 34 nuova"));
        enterInto(child<QWidget>(w, "Label_Edit5"));
        EXPECT_EQ(pane(w), "pagina 34");
        enterInto(child<QWidget>(w, "Edit_Peso"));
        // Page 83 is missing: the pane says so, in any mode.
        EXPECT_EQ(pane(w), FileHelpCampo(83) + QStringLiteral(" non trovato"));
        EXPECT_TRUE(w.fileHelpMostrato().isEmpty());
        // A click into the time field shows its help.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(child<QWidget>(w, "Edit11"), &press);
        EXPECT_EQ(pane(w), "pagina 32");
        enterInto(kerf);
        EXPECT_EQ(pane(w), "pagina 34 nuova");
        // A click on a radio button shows its own help, the mouse elsewhere.
        child<QRadioButton>(w, "RadioButton3")->click();
        EXPECT_EQ(pane(w), "pagina 1");
        child<QRadioButton>(w, "RadioGroup3_1")->click();
        EXPECT_EQ(pane(w), "pagina 65");
        enterInto(kerf);

        // Hints anywhere in the program: longer than 70 characters and
        // holding "§" with a number.
        QWidget altrove;
        altrove.setToolTip(QStringLiteral("§31") + QString(67, u'x'));
        enterInto(&altrove);
        EXPECT_EQ(pane(w), "pagina 34 nuova") << "70 characters";
        altrove.setToolTip(QStringLiteral("Copertura ottimale §") + QString(60, u'x'));
        enterInto(&altrove);
        EXPECT_EQ(pane(w), "pagina 34 nuova") << "no number";
        altrove.setToolTip(QStringLiteral("§31") + QString(68, u'x'));
        enterInto(&altrove);
        EXPECT_EQ(pane(w), "pagina 31");
        const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
        if (!cartella.isEmpty())
            w.grab().save(cartella + QStringLiteral("/parameters_help.png"));

        // A double click opens the page shown last in the viewer, then shows
        // it again.
        QString inViewer;
        test::whenOpen<QDialog>([&inViewer](QDialog& viewer) {
            EXPECT_EQ(viewer.objectName(), "FormVisMan");
            if (auto* t = viewer.findChild<QTextEdit*>("RichEdit"))
                inViewer = t->toPlainText().trimmed();
            viewer.close();
        });
        page(31, QStringLiteral("pagina 31 nuova"));
        QTest::mouseDClick(child<QTextEdit>(w, "RichEdit_Otz")->viewport(), Qt::LeftButton);
        EXPECT_EQ(inViewer, "pagina 31 nuova");
        EXPECT_EQ(pane(w), "pagina 31 nuova");
        test::click(w, "BitBtn2");
    });

    // The user data and units show their own pages when the window shows.
    page(33, QStringLiteral("Dati dell'utente"));
    test::whenOpen<TFormDatSys>([&](TFormDatSys& w) {
        EXPECT_EQ(pane(w), "Dati dell'utente");
        test::click(w, "BitBtn2");
    });
    EseguiComando(*f, QStringLiteral("Utente1Click"), 0);
    test::whenOpen<TFormDatSys>([&](TFormDatSys& w) {
        EXPECT_EQ(pane(w), "Parametri del programma");
        test::click(w, "BitBtn2");
    });
    ApriParametri(4);

    // The switch off: the pane shows nothing.
    Parametri.HelpCampi = false;
    open([&](TFormDatSys& w) {
        EXPECT_EQ(pane(w), "");
        enterInto(child<QWidget>(w, "Edit5"));
        EXPECT_EQ(pane(w), "");
        test::click(w, "BitBtn2");
    });
}

TEST_F(ParametersWindow, TheCutPageInEnglish)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"),
                            p.percorso(QStringLiteral("Altri/Dizionario.dat"))));
    p.MemorizzaLingua(2);
    start(false);
    open([](TFormDatSys& w) {
        EXPECT_EQ(w.windowTitle(), "Program Parameters");
        ASSERT_TRUE(w.MostraPagina(80));
        EXPECT_EQ(child<QGroupBox>(w, "GroupBox4")->title(), " Cut (mm) ");
        EXPECT_EQ(child<QLabel>(w, "Label_Edit5")->text(), "Thickness");
        EXPECT_EQ(child<QLabel>(w, "Label_Edit8")->text(), "Max Width");
        EXPECT_EQ(child<QPushButton>(w, "Button_def")->text(), "OK also for new C.P.");
        // The item words offered on the interface page when none is typed.
        EXPECT_EQ(child<QLineEdit>(w, "Edit1")->placeholderText(), "Panel");
        EXPECT_EQ(child<QLineEdit>(w, "Edit2")->placeholderText(), "Panels");
        const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
        if (!cartella.isEmpty())
            w.grab().save(cartella + QStringLiteral("/parameters_EN_80.png"));
        test::click(w, "BitBtn2");
    });
}

} // namespace
} // namespace bralvo
