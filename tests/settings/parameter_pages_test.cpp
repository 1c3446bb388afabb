// The program-parameter pages without a window: the visibility rules, the
// reading of the form into the parameters, page captions, and what one
// opening of the dialog does when confirmed, cancelled or reset to the
// defaults.
#include "settings/caption_search.h"
#include "settings/parameter_help.h"
#include "settings/parameter_pages.h"
#include "settings/parameter_session.h"

#include "cutting/plan_lists.h"
#include "file_lines.h"
#include "foundation/file_system.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

// Fixture for tests that work on the form model alone. form() builds a model from the global
// Parametri, a test edits it and reruns the rules, and read() turns it back into a parameter
// record. Both sides share ctx, so form() has to run before read(), and a read uses the context of
// the latest form().
class ParameterPages : public ::testing::Test {
protected:
    // The mode and the default values are in place before NomiArticolo() runs. form() keeps the
    // same order when it switches mode, so the item words belong to the mode under test.
    void SetUp() override
    {
        ImpostaModoBarre(false);
        ParametriPredefiniti();
        NomiArticolo();
    }
    // The form of the parameters in force for a mode, the rules applied.
    ModuloParametri form(bool barre)
    {
        // The mode is global and stays switched after the call, so a later form(false) is needed
        // to leave linear mode.
        ImpostaModoBarre(barre);
        NomiArticolo();
        // The context is built again on each call. A case that edits ctx, as the barcode cases do,
        // therefore does not carry its change into the next one.
        ctx = ContestoCorrente(1, QString());
        ModuloParametri m;
        ParametriInControlli(Parametri, m, ctx);
        return m;
    }
    // Reads the form and expects success or failure as told. The name of the control that did not
    // read is kept in lastBad, which is empty after a good read, so a test can check it
    // afterwards.
    rParametriProgramma read(const ModuloParametri& m, bool expectOk = true)
    {
        // Reading goes into a copy that starts from the values in force. Parametri itself is not
        // written here, and a value the form does not set keeps what it had.
        rParametriProgramma p = Parametri;
        double progressivo = 0;
        QString campo;
        EXPECT_EQ(LeggiModuloParametri(m, ctx, p, progressivo, campo), expectOk) << campo.toStdString();
        lastBad = campo;
        return p;
    }

    // Built before home and destroyed after it, because members are destroyed in reverse order of
    // declaration.
    test::ProgramStateGuard guard;
    test::TempHome home;
    // Replaced by form() and passed to the rules, the captions and the reading. Tests may edit it
    // in place between those calls.
    rContestoParametri ctx;
    QString lastBad;
};

// The dependencies and visibility rules, each case a change of the form from
// the defaults and the controls it shows or hides.
TEST_F(ParameterPages, VisibilityRules)
{
    // A case lists just the controls it is about. The state of a control that is not listed is not
    // checked, so a new rule needs its own entries to be covered.
    struct Case {
        const char* what;
        bool barre;
        std::function<void(ModuloParametri&, rContestoParametri&)> change;
        std::vector<std::pair<const char*, bool>> expect;
    };
    // The names are copied into a vector because the array behind an initializer_list ends with
    // the full expression that made it, while the returned lambda runs later, in the loop over the
    // cases. Capturing the list itself would leave dangling pointers.
    const auto tick = [](std::initializer_list<const char*> names, bool on = true) {
        return [names = std::vector<const char*>(names), on](ModuloParametri& m, rContestoParametri&) {
            for (const char* n : names)
                m[n].spuntato = on;
        };
    };
    const auto item = [](const char* name, int v) {
        return [name, v](ModuloParametri& m, rContestoParametri&) { m[name].voce = v; };
    };
    const auto text = [](const char* name, const char* t) {
        return [name, t](ModuloParametri& m, rContestoParametri&) { m[name].testo = QString::fromUtf8(t); };
    };
    // Runs a and then b on the same form and context, so where both set the same control b wins.
    // The two are captured by value and can be temporaries.
    const auto both = [](auto a, auto b) {
        return [a, b](ModuloParametri& m, rContestoParametri& c) {
            a(m, c);
            b(m, c);
        };
    };
    // Radio buttons are separate flags in the model, with no group that clears the others. A case
    // that selects one button must therefore also untick the one that was selected.
    const auto advanced = both(tick({"RadioButton2_ParOpt"}, false), tick({"RadioButton1_ParOpt"}));
    // Height and module of the barcode belong to the context and not to a control, so this change
    // leaves the form alone.
    const auto barcode = [](int64_t height, double module) {
        return [height, module](ModuloParametri&, rContestoParametri& c) {
            c.altezzaCodiceBarre = height;
            c.moduloCodiceBarre = module;
        };
    };
    // Several rules show only by comparing neighbours. CheckBox2a needs both barcode limits:
    // height 1 with module 0.6 hides it, height 30 with 0.01 hides it, height 2 with 0.02 shows
    // it. CheckBox34 needs the summary box CheckBox33 ticked and CheckBox12a either ticked or
    // hidden: with 12a visible and unticked it is hidden, but choosing item 3 of ComboBox4 hides
    // 12a and brings it back.
    const std::vector<Case> cases = {
        {"defaults", false, [](ModuloParametri&, rContestoParametri&) {},
         {{"CheckBox1", false}, {"RadioGroup1_Cop", true}, {"Edit10", false}, {"Edit11", false},
          {"CheckBox4", false}, {"CheckBox5", false}, {"CheckBox6", false}, {"Edit12", false},
          {"CheckBox24", false}, {"RadioGroup2", true}, {"GroupBox9", true}, {"CheckBox_IvaCompr", false},
          {"Edit17", false}}},
        {"advanced", false, advanced,
         {{"RadioGroup1_Cop", false}, {"Edit10", true}, {"Edit11", true}, {"CheckBox4", true},
          {"CheckBox24", true}, {"Edit12", false}}},
        {"advanced in linear mode", true, advanced, {{"CheckBox24", false}, {"RadioGroup2", false}}},
        {"fixed trials", false, both(advanced, tick({"CheckBox4"})), {{"Edit12", true}}},
        {"fixed trials, simple", false, tick({"CheckBox4"}), {{"Edit12", false}}},
        {"Standard", false, both(tick({"RadioButton0"}), tick({"RadioButton3"}, false)), {{"CheckBox11", false}}},
        {"rolls ticked", false, tick({"CheckBox2"}), {{"CheckBox20", false}, {"CheckBox2", true}}},
        {"needed stock ticked", false, tick({"CheckBox20"}), {{"CheckBox2", false}, {"CheckBox20", true}}},
        {"edging off", false, tick({"CheckBox21", "CheckBox32"}, false),
         {{"CheckBox32", false}, {"Edit_L0su", false}, {"Edit_h3sx", false}}},
        {"edging on, subtract off", false, both(tick({"CheckBox21"}), tick({"CheckBox32"}, false)),
         {{"CheckBox32", true}, {"Edit_L0su", false}}},
        {"edging and subtract on", false, tick({"CheckBox21", "CheckBox32"}),
         {{"CheckBox32", true}, {"Edit_L0su", true}, {"Edit_H1dx", true}, {"Edit_l2gi", true}, {"Edit_h3sx", true}}},
        {"edging in linear mode", true, tick({"CheckBox21", "CheckBox32"}),
         {{"CheckBox32", false}, {"Edit_L0su", false}}},
        {"sides together", false, tick({"CheckBox30"}, false),
         {{"Edit_Larg1", false}, {"Edit_Altz1", false}, {"Edit_Larg2", true}, {"Edit_Altz2", true}}},
        {"sides separated", false, tick({"CheckBox30"}),
         {{"Edit_Larg1", true}, {"Edit_Altz1", true}, {"Edit_Larg2", true}, {"Edit_Altz2", true}}},
        {"ends separated in linear mode", true, tick({"CheckBox30"}),
         {{"Edit_Larg1", true}, {"Edit_Altz1", false}, {"Edit_Altz2", false}}},
        {"margin text empty", false, text("Edit_Larg2", ""), {{"CheckBox27", false}}},
        {"margin text 0", false, text("Edit_Larg2", "0"), {{"CheckBox27", false}}},
        {"margin text 5", false, text("Edit_Larg2", "5"), {{"CheckBox27", true}}},
        {"bottom margin 5", false, text("Edit_Altz2", "5"), {{"CheckBox27", true}}},
        {"bottom margin in linear mode", true, text("Edit_Altz2", "5"), {{"CheckBox27", false}}},
        {"one plan per sheet", false, item("ComboBox4", 0), {{"CheckBox12a", true}, {"CheckBox13a", true}}},
        {"two plans per sheet", false, item("ComboBox4", 1),
         {{"CheckBox12a", false}, {"CheckBox13a", false}, {"CheckBox2a", false}}},
        {"plan only", false, tick({"CheckBox12a", "CheckBox12s"}),
         {{"CheckBox13a", false}, {"CheckBox2a", false}, {"CheckBox13s", false}, {"CheckBox2s", false}}},
        {"barcode height 1", false, barcode(1, 0.6), {{"CheckBox13a", true}, {"CheckBox2a", false}, {"CheckBox2s", false}}},
        {"barcode module 0,01", false, barcode(30, 0.01), {{"CheckBox2a", false}}},
        {"barcode height 2, module 0,02", false, barcode(2, 0.02), {{"CheckBox2a", true}, {"CheckBox2s", true}}},
        {"summary off", false, tick({"CheckBox33"}, false), {{"CheckBox34", false}, {"CheckBox37", false}}},
        {"summary, plan only unticked", false, both(tick({"CheckBox33"}), tick({"CheckBox12a"}, false)),
         {{"CheckBox34", false}, {"CheckBox37", true}}},
        {"summary, plan only ticked", false, tick({"CheckBox33", "CheckBox12a"}), {{"CheckBox34", true}}},
        {"summary, plan-only box hidden", false, both(tick({"CheckBox33"}), item("ComboBox4", 3)),
         {{"CheckBox34", true}}},
        {"grouping off", false, tick({"CheckBox8"}, false),
         {{"CheckBox10", false}, {"CheckBox10b", false}, {"CheckBox9", false}}},
        {"grouping on", false, tick({"CheckBox8"}), {{"CheckBox10", true}, {"CheckBox10b", true}, {"CheckBox9", true}}},
        {"unit mm/10", false, item("RadioGroup7", 2), {{"RadioGroup3", false}, {"GroupBox_UmPers", false}}},
        {"unit cm", false, item("RadioGroup7", 1), {{"RadioGroup3", true}}},
        {"custom unit", false, item("RadioGroup7", 3),
         {{"RadioGroup3", false}, {"GroupBox_UmPers", true}, {"Edit_UmFatt", true}}},
        {"no splitting", false, item("RadioGroup4", 0), {{"Edit_Svr", false}}},
        {"splitting", false, item("RadioGroup4", 2), {{"Edit_Svr", true}}},
        {"offcut area off", false, tick({"CheckBox29"}, false), {{"Edit26", false}, {"Edit27", false}}},
        {"offcut area on", false, tick({"CheckBox29"}), {{"Edit26", true}, {"Edit27", true}}},
        {"offcut area in linear mode", true, tick({"CheckBox29"}), {{"Edit26", false}, {"CheckBox29", false}}},
        {"tolerance on", false, tick({"CheckBox_Glob_Toll"}),
         {{"SpinEdit_Glob_Toll", true}, {"SpinEdit_MinPdT", true}}},
        {"tolerance off", false, tick({"CheckBox_Glob_Toll"}, false),
         {{"SpinEdit_Glob_Toll", false}, {"SpinEdit_MinPdT", false}}},
        {"one item word", false, text("Edit1", "Lastra"), {{"RadioGroup1", false}}},
        {"both item words", false, both(text("Edit1", "Lastra"), text("Edit2", "Lastre")), {{"RadioGroup1", true}}},
        {"blank item words", false, both(text("Edit1", " "), text("Edit2", "Lastre")), {{"RadioGroup1", false}}},
        {"DXF pieces", false, both(tick({"CheckBox_Dres"}, false), tick({"CheckBox_Dpez"})),
         {{"CheckBox_Dtra", true}}},
        {"DXF neither", false, tick({"CheckBox_Dres", "CheckBox_Dpez"}, false), {{"CheckBox_Dtra", false}}},
        {"DXF stock outline", false, tick({"CheckBox_Dpan"}), {{"CheckBox_Dang", false}}},
        {"DXF no stock outline", false, tick({"CheckBox_Dpan"}, false), {{"CheckBox_Dang", true}}},
        {"panels only in linear mode", true, [](ModuloParametri&, rContestoParametri&) {},
         {{"CheckBox31", false}, {"CheckBox_DisVt", false}, {"CheckBox26", false}, {"CheckBox28", false},
          {"CheckBox22", false}, {"Edit9", false}, {"RadioGroup8", false}, {"Edit4", false}, {"Edit7", false},
          {"Edit7a", false}, {"Edit8", true}, {"Edit6", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh form for each case, since changes are made to m and ctx and would otherwise pile
        // up from one case to the next.
        ModuloParametri m = form(c.barre);
        c.change(m, ctx);
        // form() has already applied the rules, but to the values before the change, so they have
        // to run again for the visible flags to follow it.
        CalcolaVisibilita(m, ctx);
        for (const auto& [name, visible] : c.expect)
            EXPECT_EQ(m[name].visibile, visible) << name;
    }
}

// Both boxes are ticked at once, a state the two visibility cases above do not reach, and the box
// ticked last has to win.
TEST_F(ParameterPages, TickingTheNeededStockClearsTheRolls)
{
    ModuloParametri m = form(false);
    m["CheckBox2"].spuntato = true;
    m["CheckBox20"].spuntato = true;
    // No CalcolaVisibilita() follows. CheckBox2 must come out both unticked and hidden, so this
    // call has to update the visible flags as well as the tick.
    SpuntaCalcoloOccorrenti(m, ctx);
    EXPECT_FALSE(m["CheckBox2"].spuntato);
    EXPECT_FALSE(m["CheckBox2"].visibile);
    EXPECT_TRUE(m["CheckBox20"].visibile);
}

// Reading the form: limits, fixed values, aligned margins, item words,
// default kinds and hidden boxes.
TEST_F(ParameterPages, ReadingTheForm)
{
    // The change runs twice on the same form, so it must set fixed values and not add to or toggle
    // what it finds. The check sees the record that was read and not the global Parametri.
    struct Case {
        const char* what;
        bool barre;
        std::function<void(ModuloParametri&)> change;
        std::function<void(const rParametriProgramma&)> check;
    };
    const std::vector<Case> cases = {
        {"kerf 350 in cm", false,
         [](ModuloParametri& m) {
             m["RadioGroup7"].voce = 1;
             m["Edit5"].testo = "350";
         },
         [](const rParametriProgramma& p) {
             // The limit on the kerf is 300 in the unit chosen. With no decimals a stored step is
             // one whole unit, so the 350 typed is cut to 300.
             EXPECT_EQ(p.Spessore, 300);
             EXPECT_EQ(p.CodiceUnitaMisura, 1);
         }},
        {"kerf 350 in cm at one decimal", false,
         [](ModuloParametri& m) {
             m["RadioGroup7"].voce = 1;
             m["RadioGroup3"].voce = 1;
             m["Edit5"].testo = "350";
         },
         [](const rParametriProgramma& p) {
             // The same limit at one decimal: 350 would be stored as 3500 tenths, and the limit
             // scales with it to 300 x 10 = 3000. A limit that ignored the decimals would give 300
             // here.
             EXPECT_EQ(p.Spessore, 3000);
             EXPECT_EQ(p.DecimaliMisure, 1);
         }},
        {"two decimals with mm/10: the decimals are hidden, precision 0", false,
         [](ModuloParametri& m) {
             // Unit 2 hides the choice of decimals, so the two decimals picked on the next line
             // must not count.
             m["RadioGroup7"].voce = 2;
             m["RadioGroup3"].voce = 2;
             m["Edit5"].testo = "4,6";
         },
         [](const rParametriProgramma& p) {
             EXPECT_EQ(p.DecimaliMisure, 0);
             // Had the hidden choice counted, 4,6 would be stored as 460. At precision 0 it rounds
             // to 5.
             EXPECT_EQ(p.Spessore, 5);
         }},
        {"maximum first size beyond 2147483647", false, [](ModuloParametri& m) { m["Edit8"].testo = "3000000000"; },
         [](const rParametriProgramma& p) { EXPECT_EQ(p.MaxLarghezzaTaglio, 2147483647); }},
        {"negative lengths", false,
         [](ModuloParametri& m) {
             // The sides have to be separated here. Otherwise the first margin of each pair is
             // taken from the second, and the -5 typed in Edit_Larg1 and Edit_Altz1 would not be
             // put to the test.
             m["CheckBox30"].spuntato = true;
             for (const char* n : {"Edit_Larg1", "Edit_Larg2", "Edit_Altz1", "Edit_Altz2", "Edit5", "Edit3", "Edit6",
                                   "Edit_Svr", "Edit9"})
                 m[n].testo = "-5";
         },
         [](const rParametriProgramma& p) {
             for (int64_t v : {p.MargineSxPannelli, p.MargineDxPannelli, p.MargineSopraPannelli,
                               p.MargineSottoPannelli, p.Spessore, p.MargineLarghezzaPezzi, p.RestoMinLarghezza,
                               p.MargineSovrapposizione, p.MaxAltezzaTaglio})
                 EXPECT_EQ(v, 0);
         }},
        {"linear fixed values", true,
         [](ModuloParametri& m) {
             // 77 is a marker. In linear mode these fields have fixed values, so a 77 found in the
             // record would mean that the text was read after all.
             for (const char* n : {"Edit_Altz1", "Edit_Altz2", "Edit4", "Edit7", "Edit7a", "Edit26", "Edit27", "Edit9",
                                   "Edit_L0su", "Edit_H1dx", "Edit_l2gi", "Edit_h3sx"})
                 m[n].testo = "77";
         },
         [](const rParametriProgramma& p) {
             EXPECT_EQ(p.MargineSopraPannelli, 0);
             EXPECT_EQ(p.MargineSottoPannelli, 0);
             EXPECT_EQ(p.MargineAltezzaPezzi, 0);
             EXPECT_EQ(p.UltimoRestoAltezza, 0);
             // The minimum sizes of an offcut become 1 and not 0 in linear mode, unlike the
             // margins above.
             EXPECT_EQ(p.RestoMinAltezza, 1);
             EXPECT_EQ(p.RestoMinArea, 1);
             EXPECT_EQ(p.RestoMinLato, 1);
             // The missing second size is given a very large maximum, where 0 is what the margins
             // and edgings get.
             EXPECT_EQ(p.MaxAltezzaTaglio, 100000000);
             // One sum covers the four edgings: a single field read as 77 would already make it
             // differ from 0.
             EXPECT_EQ(p.BordaturaSopra + p.BordaturaDx + p.BordaturaSotto + p.BordaturaSx, 0);
         }},
        {"sides not separated", false,
         [](ModuloParametri& m) {
             // With the box unticked the second field of each pair stands for both sides. The
             // first fields hold other numbers on purpose, so that 3 or 4 in the result would show
             // the wrong one was read.
             m["CheckBox30"].spuntato = false;
             m["Edit_Larg1"].testo = "3";
             m["Edit_Larg2"].testo = "8";
             m["Edit_Altz1"].testo = "4";
             m["Edit_Altz2"].testo = "9";
         },
         [](const rParametriProgramma& p) {
             // From 3 and 8 both side margins become 8, and from 4 and 9 both the top and the
             // bottom become 9.
             EXPECT_EQ(p.MargineSxPannelli, 8);
             EXPECT_EQ(p.MargineDxPannelli, 8);
             EXPECT_EQ(p.MargineSopraPannelli, 9);
             EXPECT_EQ(p.MargineSottoPannelli, 9);
         }},
        {"sides separated", false,
         [](ModuloParametri& m) {
             m["CheckBox30"].spuntato = true;
             m["Edit_Larg1"].testo = "3";
             m["Edit_Larg2"].testo = "8";
         },
         [](const rParametriProgramma& p) {
             EXPECT_EQ(p.MargineSxPannelli, 3);
             EXPECT_EQ(p.MargineDxPannelli, 8);
         }},
        {"item words", false,
         [](ModuloParametri& m) {
             m["Edit1"].testo = "Lastra";
             m["Edit2"].testo = "Lastre";
             m["RadioGroup1"].voce = 1;
         },
         [](const rParametriProgramma& p) {
             EXPECT_EQ(p.NomeSingolare, "Lastra");
             EXPECT_EQ(p.NomePlurale, "Lastre");
             EXPECT_TRUE(p.GenereFemminile);
         }},
        {"blank item words", false,
         [](ModuloParametri& m) {
             // Two blanks count as no word, the same as an empty text. The gender chosen below is
             // then dropped too, although item 1 is selected.
             m["Edit1"].testo = "  ";
             m["Edit2"].testo = "";
             m["RadioGroup1"].voce = 1;
         },
         [](const rParametriProgramma& p) {
             EXPECT_TRUE(p.NomeSingolare.isEmpty());
             EXPECT_TRUE(p.NomePlurale.isEmpty());
             EXPECT_FALSE(p.GenereFemminile);
         }},
        {"hidden ticked box that is not active keeps its state", false,
         [](ModuloParametri& m) {
             // Hiding does not clear this kind of box: it is dimmed by the choice above it, and
             // its tick is stored so that it comes back when it is shown again.
             m["CheckBox10"].spuntato = true;
             m["CheckBox10"].visibile = false;
             m["CheckBox1"].spuntato = false;
         },
         [](const rParametriProgramma& p) {
             EXPECT_TRUE(p.RaggruppaConPosizione);
             EXPECT_FALSE(p.HelpCampi);
         }},
        {"hidden active box is stored off", false,
         [](ModuloParametri& m) {
             // For these boxes a hidden tick does count as off. Compare CheckBox10 in the case
             // before, where the same two flags give true.
             m["CheckBox2"].spuntato = true;
             m["CheckBox2"].visibile = false;
             m["CheckBox_Glob_Toll"].spuntato = true;
             m["CheckBox_Glob_Toll"].visibile = false;
         },
         [](const rParametriProgramma& p) {
             EXPECT_FALSE(p.CalcoloLunghezzaRotoli);
             EXPECT_FALSE(p.GestioneTolleranza);
         }},
        {"summary on a new page with the plan-only box visible and unticked", false,
         [](ModuloParametri& m) {
             // The new page is forced here: CheckBox34 is both unticked and hidden, yet the result
             // is true because the summary is on while CheckBox12a is visible and unticked.
             m["CheckBox33"].spuntato = true;
             m["CheckBox34"].spuntato = false;
             m["CheckBox34"].visibile = false;
             m["CheckBox12a"].spuntato = false;
             m["CheckBox12a"].visibile = true;
         },
         [](const rParametriProgramma& p) { EXPECT_TRUE(p.RiepilogoNuovaPagina); }},
        {"summary on a new page hidden and the plan-only box hidden", false,
         [](ModuloParametri& m) {
             // With CheckBox12a hidden nothing forces the new page, and the tick of CheckBox34
             // does not count while that box is hidden, so the result is false.
             m["CheckBox33"].spuntato = true;
             m["CheckBox34"].spuntato = true;
             m["CheckBox34"].visibile = false;
             m["CheckBox12a"].visibile = false;
         },
         [](const rParametriProgramma& p) { EXPECT_FALSE(p.RiepilogoNuovaPagina); }},
        {"no summary", false,
         [](ModuloParametri& m) {
             // Without the summary the new page is off even though its own box is ticked.
             m["CheckBox33"].spuntato = false;
             m["CheckBox34"].spuntato = true;
         },
         [](const rParametriProgramma& p) { EXPECT_FALSE(p.RiepilogoNuovaPagina); }},
        {"tolerance below 0", false,
         [](ModuloParametri& m) {
             // The number of a spin box is held in voce, the same member that holds a list
             // position, and not in testo.
             m["SpinEdit_Glob_Toll"].voce = -3;
             m["SpinEdit_MinPdT"].voce = -1;
         },
         [](const rParametriProgramma& p) {
             EXPECT_EQ(p.TolleranzaPercento, 0);
             EXPECT_EQ(p.MinimoPianiUguali, 0);
         }},
        {"an empty field reads as 0", false, [](ModuloParametri& m) { m["Edit5"].testo = ""; },
         [](const rParametriProgramma& p) { EXPECT_EQ(p.Spessore, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParametriPredefiniti();
        ModuloParametri m = form(c.barre);
        c.change(m);
        // The first change lets the rules see the new values. They also overwrite the visible
        // flags, which is why the change has to be repeated before reading.
        CalcolaVisibilita(m, ctx);
        // Some cases set a hidden state on purpose after the rules.
        c.change(m);
        c.check(read(m));
    }
}

// The default kind is stored 0, 2, 3, 4 or 5 and read back by ranges; list
// positions are taken modulo their item count.
TEST_F(ParameterPages, DefaultKindsAndListPositions)
{
    // For each stored kind, the button it selects and the number written back for that button. The
    // two numbers need not be equal.
    struct Kind {
        int64_t stored;
        const char* button;
        int64_t written;
    };
    // Values outside the range go to the nearest end: -1 is read as 0 and 6 as 5. The value 1
    // selects RadioButton1, which is written as 2, so opening and confirming the form turns a
    // stored 1 into a 2.
    const Kind kinds[] = {{-1, "RadioButton0", 0}, {0, "RadioButton0", 0}, {1, "RadioButton1", 2},
                          {2, "RadioButton1", 2},  {3, "RadioButton2", 3}, {4, "RadioButton3", 4},
                          {5, "RadioButton4", 5},  {6, "RadioButton4", 5}};
    for (const Kind& k : kinds) {
        Parametri.TipoOttimizzazione = k.stored;
        ModuloParametri m = form(false);
        EXPECT_TRUE(m[k.button].spuntato) << k.stored;
        EXPECT_EQ(read(m).TipoOttimizzazione, k.written) << k.stored;
    }
    // Positions past the end of their lists. The unit group has four items, 0 to 3, so 5 becomes 5
    // - 4 = 1.
    Parametri.NumeroRaggruppa = 13;
    Parametri.SpezzettaPezzi = 4;
    Parametri.CodiceUnitaMisura = 5;
    Parametri.PrioritaTaglio = 7;
    // A negative position has to wrap to the end of the list. The % of C++ would leave -1, while
    // the form must show item 2.
    Parametri.MisurePezzi = -1;
    ModuloParametri m = form(false);
    EXPECT_EQ(m["ComboBox4"].voce, 3);
    EXPECT_EQ(m["RadioGroup4"].voce, 1);
    EXPECT_EQ(m["RadioGroup7"].voce, 1);
    EXPECT_EQ(m["RadioGroup8"].voce, 1);
    EXPECT_EQ(m["RadioGroup_Pez"].voce, 2);
}

// A field that does not read stops the confirmation and names the first such
// field in the order of the pages; a custom factor of 0 or less counts as
// one while the custom unit is chosen.
TEST_F(ParameterPages, FieldsThatDoNotRead)
{
    // texts holds pairs of control and typed text, unit is the position in RadioGroup7, where 3 is
    // the custom unit, and bad names the control the reading must report.
    struct Case {
        std::vector<std::pair<const char*, const char*>> texts;
        int unit;
        const char* bad; // nullptr: reads
    };
    // In the second case both fields are wrong and Edit10 is reported although Edit5 comes first
    // in the case, so the order is that of the pages and not that of the edits. Edit11 fails on
    // its fourth part alone. A factor of 0 is an error with unit 3 and passes with unit 0.
    const Case cases[] = {
        {{{"Edit5", "cinque"}}, 0, "Edit5"},
        {{{"Edit5", "x"}, {"Edit10", "abc"}}, 0, "Edit10"},
        {{{"Edit11", "1:2:3:x"}}, 0, "Edit11"},
        {{{"Edit_UmFatt", "0"}}, 3, "Edit_UmFatt"},
        {{{"Edit_UmFatt", "-2"}}, 3, "Edit_UmFatt"},
        {{{"Edit_UmFatt", "0"}}, 0, nullptr},
        {{{"Edit_UmFatt", "2,5"}}, 3, nullptr},
    };
    for (const Case& c : cases) {
        ModuloParametri m = form(false);
        for (const auto& [name, t] : c.texts)
            m[name].testo = QString::fromUtf8(t);
        m["RadioGroup7"].voce = c.unit;
        // The rules run after the unit is set, so that the custom unit's fields have the
        // visibility that goes with it when the form is read.
        CalcolaVisibilita(m, ctx);
        const rParametriProgramma before = Parametri;
        read(m, c.bad == nullptr);
        EXPECT_EQ(lastBad, c.bad ? QString::fromLatin1(c.bad) : QString());
        EXPECT_EQ(PrecisioneMisure, 0) << "the precision in force is left alone";
    }
}

TEST_F(ParameterPages, PageNames)
{
    // Each entry is a page code, the set of pages it belongs to and the expected name. The set
    // matters for code 40, which is "Vari" in set 1 and "Misure" in set 4. An unknown code gives
    // an empty name and not that of its parent: 42 is empty although 40 and 41 exist.
    const std::tuple<int, int, const char*> cases[] = {
        {10, 1, "Dati Utente"},   {20, 1, "Generali"}, {30, 1, "Personalizza"},
        {31, 1, "Personalizza -> Interfaccia"}, {40, 1, "Vari"}, {40, 4, "Misure"},
        {41, 1, "Vari -> Arrotondamenti"}, {50, 1, "Personalizza"}, {51, 1, "Personalizza -> Interfaccia"},
        {52, 1, "Personalizza -> DXF"}, {60, 1, "Stampa"}, {61, 1, "Stampa -> Riportare"},
        {62, 1, "Stampa -> Singola"}, {63, 1, "Stampa -> Completa"}, {70, 1, "Ottimizzazione"},
        {71, 1, "Ottimizzazione -> Parametri"}, {80, 1, "Taglio"}, {81, 1, "Taglio -> Margini"},
        {82, 1, "Taglio -> Resti"}, {42, 1, ""}, {0, 1, ""}};
    for (const auto& [code, set, name] : cases)
        EXPECT_EQ(NomeGruppo(code, set), QString::fromUtf8(name)) << code;
}

TEST_F(ParameterPages, ComposedCaptions)
{
    Parametri.CodiceUnitaMisura = 1;
    ModuloParametri m = form(false);
    // m and ctx are captured by reference, so the same lambda sees the tick set further down and
    // the linear form assigned after it. The name must be that of a known control, because the
    // result of the lookup is dereferenced.
    const auto caption = [&](const char* name) { return DidascaliaControllo(*ControlloParametro(name), m, ctx); };
    EXPECT_EQ(caption("GroupBox4"), " Taglio (cm) ");
    EXPECT_EQ(caption("GroupBox1"), " Margini Pannelli (cm) ");
    EXPECT_EQ(caption("CheckBox20"), "Calcolo Pannelli occorrenti");
    EXPECT_EQ(caption("Edit10"), "Copertura ottimale del Pannello in %");
    EXPECT_EQ(caption("Edit8"), "Max Larghezza");
    EXPECT_EQ(caption("Edit_Larg2"), "Larghezza");
    EXPECT_EQ(caption("Edit_Altz2"), "Altezza");
    // The item word is followed by its own blank, then the frame's.
    EXPECT_EQ(caption("GroupBox13s"), " Stampare nella stampa/pdf del singolo Pannello  ");
    // No rules are run after the tick: these captions depend on the box itself. Separated sides
    // turn "Larghezza" into "dx" and "Altezza" into "sotto".
    m["CheckBox30"].spuntato = true;
    EXPECT_EQ(caption("Edit_Larg2"), "dx");
    EXPECT_EQ(caption("Edit_Altz2"), "sotto");
    // The new form is filled from Parametri, where the tick above was not stored. The context is
    // replaced as well, so the item word becomes "Profili" and the maximum width a length.
    m = form(true);
    EXPECT_EQ(caption("CheckBox21"), "Gestire il taglio a 45° sui pezzi");
    EXPECT_EQ(caption("CheckBox30"), "Differenziare le due estremità");
    EXPECT_EQ(caption("CheckBox6"), "Utilizzo casuale Profili disponibili");
    EXPECT_EQ(caption("Edit8"), "Max Lunghezza");
}

// ---- Caption search ----

TEST_F(ParameterPages, CaptionIndexAndSearch)
{
    ModuloParametri m = form(false);
    // An entry is the caption, two blanks, a bar and the page code. The last argument says whether
    // controls that are hidden at the moment are included.
    const QStringList indice = CostruisciIndiceRicerca(m, ctx, false);
    EXPECT_TRUE(indice.contains("Spessore  |80"));
    EXPECT_TRUE(indice.contains("Taglio (mm)  |80"));
    EXPECT_TRUE(indice.contains("Unità di Misura > mm/10 > Personalizzata  |40")) << "items of three characters or less left out";
    EXPECT_FALSE(indice.contains("Visualizzare l'Help dei campi  |51")) << "never visible";
    EXPECT_TRUE(CostruisciIndiceRicerca(m, ctx, true).contains("Visualizzare l'Help dei campi  |51"));

    // The list starts with an entry of its own, to show that a search for blanks returns false and
    // leaves earlier results as they are.
    QStringList risultati{"kept"};
    EXPECT_FALSE(CercaNellIndice(indice, "   ", risultati));
    EXPECT_EQ(risultati, QStringList{"kept"});
    // The text is in lower case with blanks around it, and must still find captions such as
    // "Larghezza" on the margins page 81 and the offcuts page 82.
    ASSERT_TRUE(CercaNellIndice(indice, " larghezza ", risultati));
    QSet<int> pagine;
    for (const QString& r : risultati)
        pagine.insert(PaginaRisultato(r));
    EXPECT_TRUE(pagine.contains(81) && pagine.contains(82)) << risultati.join(", ").toStdString();
    // The text is what stands before the bar, with its two trailing blanks kept.
    EXPECT_EQ(TestoRisultato("Spessore  |80"), "Spessore  ");

    // The edging thicknesses are found only once edging and its subtraction
    // are on.
    m["CheckBox21"].spuntato = true;
    m["CheckBox32"].spuntato = false;
    CalcolaVisibilita(m, ctx);
    // CheckBox32 is visible once edging is ticked, even though it is unticked itself, so its
    // caption can be found. The size of 1 also shows that a search that finds something replaces
    // the earlier results.
    ASSERT_TRUE(CercaNellIndice(CostruisciIndiceRicerca(m, ctx, false), "Sottrarre", risultati));
    EXPECT_EQ(risultati.size(), 1);
    // The index is built again on each call because it holds the captions of the form as it was,
    // and would not follow a later change of m.
    const auto conta = [&] {
        CercaNellIndice(CostruisciIndiceRicerca(m, ctx, false), "sopra", risultati);
        return risultati.size();
    };
    // "sopra" may also occur in other captions, so the test counts before and after and expects
    // one more, instead of fixing a total.
    const qsizetype senza = conta();
    m["CheckBox32"].spuntato = true;
    CalcolaVisibilita(m, ctx);
    EXPECT_EQ(conta(), senza + 1);

    // In this group the index is empty even when hidden controls are asked for.
    ctx.gruppo = 4;
    EXPECT_TRUE(CostruisciIndiceRicerca(m, ctx, true).isEmpty());
}

// The maintenance list: not created while absent; once there, rewritten at
// every close with hidden controls, and from then on written in the run even
// when it has gone.
TEST_F(ParameterPages, CaptionIndexFile)
{
    ModuloParametri m = form(false);
    const QString file = FileIndiceRicerca();
    ScriviIndiceRicerca(m, ctx);
    EXPECT_FALSE(fileExists(file));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    // The old content only makes the file exist. The next call must replace it with the captions.
    ASSERT_TRUE(writeTextFile(file, {"old"}));
    ScriviIndiceRicerca(m, ctx);
    const QStringList righe = readTextLines(file);
    // The lines of the file differ from the index in memory: three blanks on each side of the
    // bars, and the name of the page in place of its code.
    EXPECT_TRUE(righe.contains("Spessore   |   Taglio   |   3"));
    EXPECT_TRUE(righe.contains("Visualizzare l'Help dei campi   |   Personalizza -> Interfaccia   |   3"));
    EXPECT_TRUE(righe.contains("Unità di Misura > mm/10 > Personalizzata   |   Vari   |   3"));
    // The file was found once, so the next call writes it even though it is absent. The very first
    // call above, in the same state on disk, created nothing.
    ASSERT_TRUE(QFile::remove(file));
    ScriviIndiceRicerca(m, ctx);
    EXPECT_TRUE(fileExists(file));
    EXPECT_EQ(file, home.path() + "Help/Memo_Cerca_DatSyS.txt") << "the program folder's help folder";

    // A copy under Altri is the one written; the program folder's stays.
    const QByteArray programma = test::BytesFile(file);
    const QString altri = FileAltri("Help/Memo_Cerca_DatSyS.txt");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(altri).absolutePath()));
    ASSERT_TRUE(writeTextFile(altri, {"old"}));
    // The form is changed so that its captions differ from those written before. Had the program
    // folder's file been written again, its bytes would no longer match the ones saved above.
    m["CheckBox30"].spuntato = true;
    CalcolaVisibilita(m, ctx);
    ScriviIndiceRicerca(m, ctx);
    EXPECT_TRUE(readTextLines(altri).contains("sopra   |   Taglio -> Margini   |   3"));
    EXPECT_EQ(test::BytesFile(file), programma);
}

// ---- Field help ----

// Requests for help numbers in a row, each with the page the pane loads
// (-1: the pane stays as it is).
TEST_F(ParameterPages, FieldHelpRequests)
{
    // number is the help number asked for, on the field-help switch, linear the working mode, and
    // loads the page expected. The steps form one sequence, so inserting or moving one changes
    // what the later ones start from.
    struct Step {
        int number;
        bool on;
        bool linear;
        int loads;
    } const steps[] = {
        {-1, true, false, -1},  // nothing shown yet: no last to show again
        {34, true, false, 34},  // a number loads its page
        {34, true, false, -1},  // the same number twice loads once
        {35, false, false, -1}, // the field-help switch off
        {-1, true, false, 34},  // a negative number shows the last again
        {2, true, true, 1002},  // linear mode: 2 is 1002
        {2, true, false, -1},   // ... and 2 is the number shown last
        {0, true, false, 0},    // 0 is a page of its own (the kind "Standard")
        {-1, true, true, 0},
    };
    // One object serves all the steps because it remembers the last number. It remembers the
    // number asked for and not the page: after 2 has loaded 1002 in linear mode, asking for 2
    // again loads nothing, even in the other mode. The 35 asked for with the switch off is not
    // remembered, so the next negative number still gives 34.
    HelpCampiParametri help;
    for (size_t i = 0; i < std::size(steps); ++i)
        EXPECT_EQ(help.mostra(steps[i].number, steps[i].on, steps[i].linear), steps[i].loads) << "step " << i;
    // The last number is 0 at this point, so without the reset asking for 0 again would give -1.
    help.azzera();
    EXPECT_EQ(help.mostra(0, true, false), 0) << "shown again after the window was shown";
}

// The help number a long hint carries after "§".
TEST_F(ParameterPages, HelpNumbersOfLongHints)
{
    // Fills the hint with x up to the given length, which must not be less than that of the start.
    // The filler also ends the digits, as in "§12xxx".
    const auto hint = [](const QString& start, qsizetype length) {
        return start + QString(length - start.size(), u'x');
    };
    // The first two cases fix the limit: a hint of 70 characters is not long enough and one of 71
    // is. Blanks between "§" and the number are skipped, and 0 or a negative number counts as
    // none.
    const struct {
        QString hint;
        int number;
    } cases[] = {
        {hint(QStringLiteral("§12"), 70), -1},
        {hint(QStringLiteral("§12"), 71), 12},
        {hint(QStringLiteral("Consente la modifica §  7 "), 80), 7},
        {hint(QStringLiteral("Consente la modifica § "), 80), -1}, // no number
        {hint(QStringLiteral("§0 "), 80), -1},
        {hint(QStringLiteral("§-5 "), 80), -1},
        {hint(QStringLiteral("§          5"), 80), -1}, // the number beyond ten characters
        {hint(QStringLiteral("12 "), 80), -1},           // no "§"
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumeroHelpSuggerimento(c.hint), c.number) << c.hint.left(24).toStdString();
}

// ---- One opening of the dialog ----

class ParameterSession : public ParameterPages {};

// Restoring the defaults, once or twice, then closing without confirming
// gives every value back, and never touches the plan's quotation.
TEST_F(ParameterSession, RestoreDefaultsThenCancel)
{
    // With two presses the second one finds the defaults already in force. It must not keep those
    // as the values to give back, or closing would leave the kerf at 5 instead of 35.
    for (const int presses : {1, 2}) {
        SCOPED_TRACE(presses);
        ParametriPredefiniti();
        // The precision in force and the stored decimals are set together, so that 35 means 3,5
        // throughout.
        ImpostaPrecisione(1);
        Parametri.DecimaliMisure = 1;
        Parametri.Spessore = 35;
        Parametri.NomeSingolare = "Lastra";
        Parametri.CodiceUnitaMisura = 1;
        StatoPreventivo = 2;
        DatiClientePreventivo = "Rossi";
        const rParametriProgramma before = Parametri;
        {
            // The session is opened after the globals are set, since its opening state is what
            // closing has to return to.
            SessioneParametri s(1, QString());
            for (int i = 0; i < presses; ++i)
                s.ripristinaPredefiniti();
            // 35 at one decimal gives way to 5 at none. The form below must be filled again with
            // the same values, or a confirmation would read the old texts.
            EXPECT_EQ(Parametri.Spessore, 5);
            EXPECT_EQ(PrecisioneMisure, 0);
            EXPECT_EQ(s.modulo().at("Edit5").testo, "5");
            EXPECT_EQ(StatoPreventivo, 2);
            EXPECT_TRUE(fileExists(FileTmp("dati.tmp")));
            s.chiudi();
        }
        EXPECT_EQ(Parametri.Spessore, 35);
        EXPECT_EQ(Parametri.NomeSingolare, "Lastra");
        EXPECT_EQ(Parametri.CodiceUnitaMisura, 1);
        EXPECT_EQ(PrecisioneMisure, 1);
        EXPECT_EQ(StatoPreventivo, 2);
        EXPECT_EQ(DatiClientePreventivo, "Rossi");
    }
}

// The copy is kept in memory: an unwritable "dati.tmp" loses nothing.
TEST_F(ParameterSession, RestoreDefaultsWithoutATemporaryFile)
{
    // A folder with the name of the file makes writing it impossible, while the values must still
    // come back.
    ASSERT_TRUE(QDir().mkpath(FileTmp("dati.tmp")));
    Parametri.Spessore = 12;
    SessioneParametri s(1, QString());
    s.ripristinaPredefiniti();
    s.chiudi();
    EXPECT_EQ(Parametri.Spessore, 12);
}

TEST_F(ParameterSession, RestoreDefaultsThenConfirmForThisPlan)
{
    // The file is saved with 12 while the confirmation will put 5 in force, so a write by mistake
    // would change its bytes.
    Parametri.Spessore = 12;
    ASSERT_TRUE(SalvaParametri(FileParametriSistema(true)));
    const QByteArray file = test::BytesFile(FileParametriSistema(true));
    SessioneParametri s(1, QString());
    s.ripristinaPredefiniti();
    QString campo;
    EXPECT_EQ(s.confermaSoloPiano(campo), SessioneParametri::Esito::Fatto);
    // Closing after a confirmation must not give back the values kept when the defaults were
    // restored: the kerf stays 5 and does not return to 12.
    s.chiudi();
    EXPECT_EQ(Parametri.Spessore, 5);
    EXPECT_EQ(test::BytesFile(FileParametriSistema(true)), file);
}

// Showing the cut page applies the decimals and unit at once; closing
// without confirming puts back those of the opening.
TEST_F(ParameterSession, MeasuresShownThenCancelled)
{
    SessioneParametri s(1, QString());
    // Centimetres are chosen because the decimals count with that unit. With mm/10 their group is
    // hidden and the precision would be 0.
    s.modulo()["RadioGroup7"].voce = 1;
    s.modulo()["RadioGroup3"].voce = 2;
    s.aggiorna();
    s.applicaMisure();
    EXPECT_EQ(PrecisioneMisure, 2);
    EXPECT_EQ(Parametri.CodiceUnitaMisura, 1);
    // chiudi() returns false when the close has converted no lengths, as here, where the change of
    // precision was not confirmed.
    EXPECT_FALSE(s.chiudi());
    EXPECT_EQ(PrecisioneMisure, 0);
    EXPECT_EQ(Parametri.CodiceUnitaMisura, 0);
}

TEST_F(ParameterSession, ConfirmingForNewPlans)
{
    const QString other = FileSys("Tg_SysL.dat");
    SessioneParametri s(1, QString());
    s.modulo()["Edit5"].testo = "7";
    QString campo, file;
    EXPECT_EQ(s.confermaNuoviPiani(campo, file), SessioneParametri::Esito::Fatto);
    EXPECT_EQ(file, FileSys("Tg_Sys.dat"));
    EXPECT_EQ(Parametri.Spessore, 7);
    // The file is read into a record of its own, so the 7 checked below comes from the disk and
    // not from the values already in force.
    rParametriProgramma stored;
    bool errore = false;
    ASSERT_TRUE(LeggiParametriInRecord(file, stored, errore));
    EXPECT_EQ(stored.Spessore, 7);
    EXPECT_FALSE(fileExists(other));
}

TEST_F(ParameterSession, FailuresApplyNothing)
{
    Parametri.Spessore = 5;
    {
        SessioneParametri s(1, QString());
        s.modulo()["Edit5"].testo = "cinque";
        // This field is valid, and would be stored in RestoMinLarghezza. That it still holds 200
        // afterwards shows the form is applied as a whole or not at all.
        s.modulo()["Edit6"].testo = "9";
        QString campo, file;
        EXPECT_EQ(s.confermaNuoviPiani(campo, file), SessioneParametri::Esito::DatiErrati);
        EXPECT_EQ(campo, "Edit5");
        EXPECT_FALSE(fileExists(FileSys("Tg_Sys.dat")));
        EXPECT_EQ(Parametri.RestoMinLarghezza, 200);
        EXPECT_FALSE(s.salvato());
    }
    // The folder takes the place of the settings file. The form now reads well and it is the
    // writing that fails, and the kerf must still be 5 and not the 8 typed.
    ASSERT_TRUE(QDir().mkpath(FileSys("Tg_Sys.dat")));
    SessioneParametri s(1, QString());
    s.modulo()["Edit5"].testo = "8";
    QString campo, file;
    EXPECT_EQ(s.confermaNuoviPiani(campo, file), SessioneParametri::Esito::FileNonScritto);
    EXPECT_EQ(file, FileSys("Tg_Sys.dat"));
    EXPECT_EQ(Parametri.Spessore, 5);
    EXPECT_FALSE(s.salvato());
}

// A new precision confirmed converts the lengths of the plan lists; the
// same precision, or a cancelled change, converts nothing.
TEST_F(ParameterSession, ANewPrecisionConvertsThePlanLists)
{
    // The plan lists are global. They are emptied first so that the node added below is the first
    // one, which the checks reach through begin().
    LiberaListePiano(true);
    rNodoPiano n;
    n.Larg = 2000;
    n.Altz = 1000;
    n.X = 15;
    n.LargNetta = 1995;
    AccodaNodo(ListePiano.ListaUtilizzati, n);
    // One whole opening of the dialog that changes the decimals, confirms for this plan and
    // closes. It returns the result of chiudi(), which is true when the lengths were converted.
    const auto confirmAt = [](int decimals) {
        SessioneParametri s(1, QString());
        s.modulo()["RadioGroup3"].voce = decimals;
        s.aggiorna();
        QString campo;
        EXPECT_EQ(s.confermaSoloPiano(campo), SessioneParametri::Esito::Fatto);
        return s.chiudi();
    };
    EXPECT_TRUE(confirmAt(1));
    // A reference to the node in the list, used again after the next two openings. It relies on
    // the conversion changing the nodes in place.
    const rNodoPiano& r = *ListePiano.ListaUtilizzati.begin();
    EXPECT_EQ(r.Larg, 20000);
    EXPECT_EQ(r.Altz, 10000);
    EXPECT_EQ(r.X, 150);
    EXPECT_EQ(r.LargNetta, 19950);
    // The precision is already 1. A second conversion by the same factor would turn 20000 into
    // 200000.
    EXPECT_FALSE(confirmAt(1));
    EXPECT_EQ(r.Larg, 20000);
    // Going back to no decimals divides by ten, and 150 becomes the 15 it started from.
    EXPECT_TRUE(confirmAt(0));
    EXPECT_EQ(r.Larg, 2000);
    EXPECT_EQ(r.X, 15);
    LiberaListePiano(true);
}

// ---- Named sets ----

// A set saved from the form has the bytes of the mode's file written for the
// same values, and puts them in force.
TEST_F(ParameterSession, ASavedSetIsTheModesFileForTheSameValues)
{
    const QString set = home.path() + "uno.poc";
    {
        SessioneParametri s(1, QString());
        s.modulo()["Edit5"].testo = "7";
        QString campo, file;
        // Saving the set also puts 7 in force. The confirmation that follows reads the same
        // unchanged form, so the two files are written from equal values.
        ASSERT_EQ(s.salvaSet(set, campo), SessioneParametri::Esito::Fatto);
        EXPECT_EQ(Parametri.Spessore, 7);
        EXPECT_EQ(s.confermaNuoviPiani(campo, file), SessioneParametri::Esito::Fatto);
        s.chiudi();
    }
    EXPECT_EQ(test::BytesFile(set), test::BytesFile(FileSys("Tg_Sys.dat")));
}

// Loading a set: its values stay after closing without confirming, with the
// precision and unit it brought, and the plan's quotation is left alone.
TEST_F(ParameterSession, ALoadedSetStaysAfterCancelling)
{
    // A set written at one decimal in mm with the kerf 0,5.
    rParametriProgramma insieme = ValoriParametriPredefiniti();
    // At one decimal the stored 5 below means 0,5. The record is filled apart from Parametri, so
    // writing the set does not change the values in force.
    insieme.DecimaliMisure = 1;
    insieme.Spessore = 5;
    insieme.NomeSingolare = "Lastra";
    const QString set = home.path() + "decimi.poc";
    ASSERT_TRUE(ScriviParametriDaRecord(set, insieme));

    // In the second round restoring the defaults has kept the old values to be given back on
    // closing. Loading a set must cancel that, or the kerf would return to 3.
    for (const bool defaultsFirst : {false, true}) {
        SCOPED_TRACE(defaultsFirst);
        ParametriPredefiniti();
        StatoPreventivo = 2;
        DatiClientePreventivo = "Rossi";
        Parametri.Spessore = 3;
        {
            SessioneParametri s(1, QString());
            if (defaultsFirst)
                s.ripristinaPredefiniti();
            ASSERT_EQ(s.caricaSet(set), SessioneParametri::Esito::Fatto);
            EXPECT_EQ(s.modulo().at("Edit5").testo, "0,5");
            s.chiudi();
        }
        // The precision matters here because 5 is also the default kerf. Together with the text
        // "0,5" below it tells the loaded set from the defaults, which the bare number could not
        // do.
        EXPECT_EQ(PrecisioneMisure, 1);
        EXPECT_EQ(Parametri.Spessore, 5);
        EXPECT_EQ(TestoLunghezza(Parametri.Spessore), "0,5");
        EXPECT_EQ(Parametri.NomeSingolare, "Lastra");
        EXPECT_EQ(StatoPreventivo, 2);
        EXPECT_EQ(DatiClientePreventivo, "Rossi");
    }
}

TEST_F(ParameterSession, SetsThatCannotBeReadOrWrittenChangeNothing)
{
    // A folder under the name of the set makes both reading and writing it fail.
    const QString cartella = home.path() + "cartella.poc";
    ASSERT_TRUE(QDir().mkpath(cartella));
    Parametri.Spessore = 3;
    SessioneParametri s(1, QString());
    EXPECT_EQ(s.caricaSet(cartella), SessioneParametri::Esito::FileNonLetto);
    EXPECT_EQ(Parametri.Spessore, 3);
    s.modulo()["Edit5"].testo = "9";
    QString campo;
    EXPECT_EQ(s.salvaSet(cartella, campo), SessioneParametri::Esito::FileNonScritto);
    EXPECT_EQ(Parametri.Spessore, 3);
    // A form that does not read is refused before the file is touched, so no new set appears on
    // the disk.
    s.modulo()["Edit5"].testo = "nove";
    EXPECT_EQ(s.salvaSet(home.path() + "nuovo.poc", campo), SessioneParametri::Esito::DatiErrati);
    EXPECT_EQ(campo, "Edit5");
    EXPECT_FALSE(fileExists(home.path() + "nuovo.poc"));
    s.chiudi();
}

TEST_F(ParameterSession, ThePerMaterialSet)
{
    // The switch is set and saved before the session that should see it is opened, and the same is
    // done further down when it is turned off.
    DirLavoro.ParametriMateriale = true;
    ASSERT_TRUE(SalvaDirLavoro());
    SessioneParametri con(1, "MDF 185");
    EXPECT_TRUE(con.setMaterialeOfferto());
    EXPECT_EQ(con.fileSetMateriale(), FileParametriMateriale("MDF 185"));
    // The switch is still on here, but without a material no set is offered and its file name is
    // empty.
    SessioneParametri senza(1, QString());
    EXPECT_FALSE(senza.setMaterialeOfferto());
    EXPECT_TRUE(senza.fileSetMateriale().isEmpty());
    DirLavoro.ParametriMateriale = false;
    ASSERT_TRUE(SalvaDirLavoro());
    // The opposite case: the material is given and the switch is off. Both are needed for the set
    // to be offered.
    SessioneParametri spento(1, "MDF 185");
    EXPECT_FALSE(spento.setMaterialeOfferto());
}

} // namespace
} // namespace bralvo
