// The general settings through the main window's "Generali" command: every
// control of pages 20, 30 and 31 entered as a user would, "DirLavoro.DAT"
// compared with a hand-written file, the last-run state after the close, the
// edge cases of storing, and the failures that must leave everything as it
// was.
#include "settings/general_pages.h"
#include "settings/ui/parameters_window.h"

#include "file_lines.h"
#include "foundation/paths.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/command_table.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"
#include "tests/mainwindow/program_start.h"
#include "tests/settings/parameter_entry.h"
#include "widget_helpers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::child;

// "DirLavoro.DAT" as a user's installation might hold it, line by line: the
// folders and the reserved line 14 are not the defaults, so the test sees
// that storing keeps them.
QStringList fileIniziale()
{
    return {
        ".Archivi",         // 1 archive folder
        "N",                // 2 full paths
        "N",                // 3 linear mode
        ".Archivi\\Stampe", // 4 PDF folder
        "N",                // 5 open PDF documents
        "N",                // 6 system file dialogs
        ".Archivi\\Disegni", // 7 DXF folder
        "N",                // 8 columns swapped
        "N",                // 9 per-material parameters
        "1,332",            // 10 PDF scale
        "S",                // 11 photos
        "N",                // 12 waste on produced pieces
        "0",                // 13 history copies (inverted: on)
        "1",                // 14 reserved (inverted: off)
        "N",                // 15 extra information
        "N",                // 16 remnants as stock
        "N",                // 17 save when leaving
        "0",                // 18 barcode margin
        "30",               // 19 barcode height
        "0",                // 20 module reduction
        "0,6",              // 21 module thickness
        "0",                // 22 current row highlighted (inverted: on)
        "N",                // 23 bold headers
        "0",                // 24 row height
        "0",                // 25 left margin
        "0",                // 26 right margin
        "0",                // 27 font increase
        "11599871",         // 28 current cell colour
        "14083070",         // 29 current row colour
        "16777215",         // 30 header colour
        "0",                // 31 cut order
        "100",              // 32 scaling percentage
        "N",                // 33 scaling on
        "N",                // 34 automatic PDF
        "N",                // 35 date in the PDF name
        "",                 // 36 PDF name
        "0",                // 37 equal items grouped (inverted: on)
    };
}

QByteArray bytes(const QStringList& righe) { return righe.join(QStringLiteral("\r\n")).toLatin1() + "\r\n"; }

class GeneralPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        for (const char* c : {"Archivi/Stampe", "Archivi/Disegni"})
            QDir().mkpath(p.dati(QString::fromLatin1(c)));
        InstallaFinestraParametri(ApriParametri, GruppoParametriOfferto, ApriTabellaMateriali);
    }
    void TearDown() override
    {
        ApriParametri = {};
        GruppoParametriOfferto = {};
        ApriTabellaMateriali = {};
    }
    QString dirLavoro() const { return p.sys(QStringLiteral("DirLavoro.DAT")); }
    void scrivi(const QStringList& righe) const
    {
        QFile file(dirLavoro());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes(righe));
    }
    // Starts the program on `righe` (line 3 sets the mode) with the barcode
    // in the references on, so the progressive number is offered.
    void start(const QStringList& righe)
    {
        scrivi(righe);
        f = test::ProgramStart::Avvia();
        Parametri.CodiceBarreRiferimento = true;
    }
    void open(std::function<void(TFormDatSys&)> act)
    {
        test::whenOpen<TFormDatSys>(std::move(act));
        EseguiComando(*f, QStringLiteral("Generali1Click"), 0);
    }

    test::ProgramStart p;
    std::unique_ptr<TForm1> f;
};

// One control entered as a user would. `value`: "tick", "item N" (a list
// position), "text T" (a list text), "colour N" (the colour the scripted
// dialog answers), or what is typed.
struct Entry {
    int page;
    const char* name;
    const char* value;
    char file; // 'D' "DirLavoro.DAT", 'U' "TgUltima.dat", '-' nothing of its own
    int line;
    const char* expected;
};

void enter(TFormDatSys& w, const Entry& e)
{
    const QString v = QString::fromUtf8(e.value);
    if (v.startsWith(QLatin1String("text "))) {
        ASSERT_TRUE(w.MostraPagina(e.page)) << e.name;
        auto* combo = child<QComboBox>(w, e.name);
        const int i = combo->findText(v.mid(5));
        ASSERT_GE(i, 0) << e.name;
        combo->setCurrentIndex(i);
    } else if (v.startsWith(QLatin1String("colour "))) {
        ASSERT_TRUE(w.MostraPagina(e.page)) << e.name;
        test::ScriptedDialogs d;
        d.expectColor(v.mid(7).toInt());
        test::click(w, e.name);
    } else {
        test::EntraNelControllo(w, e.page, e.name, e.value);
    }
}

// Every control of the three pages to a value other than the file's: the
// yes letter and "N" of the flags, the inverted ones "1" when off, the reals
// in code 26, the list positions of the last-run state.
const std::vector<Entry>& entries()
{
    static const std::vector<Entry> e = {
        {20, "CheckBox_Glob_Dlg", "tick", 'D', 6, "S"},
        {20, "CheckBox_Glob_Pfile", "tick", 'D', 2, "S"},
        {20, "CheckBox_Glob_Inv", "tick", 'D', 8, "S"},
        {20, "CheckBox_Glob_ParMat", "tick", 'D', 9, "S"},
        {20, "CheckBox_Glob_Foto", "tick", 'D', 11, "N"},
        {20, "CheckBox_Glob_ppp", "tick", 'D', 12, "S"},
        {20, "CheckBox_Glob_AutoSav", "tick", 'D', 13, "1"},
        {20, "CheckBox3", "tick", 'D', 17, "S"},
        {20, "ComboBox_Mag", "item 2", 'U', 95, "2"},
        {20, "CheckBox35", "tick", 'D', 16, "S"},
        {20, "CheckBox36", "tick", 'D', 15, "S"},
        {20, "ComboBox_OrdTagli", "item 2", 'D', 31, "2"},
        {20, "CheckBox_CreaPdf", "tick", 'D', 34, "S"},
        {20, "CheckBox_ggInPdf", "tick", 'D', 35, "S"},
        {20, "Edit_CreaPdf", "Piano & C", 'D', 36, "Piano & C"},
        {30, "CheckBox13", "tick", 'D', 37, "1"},
        {30, "CheckBox_Glob_Pdf", "tick", 'D', 5, "S"},
        {30, "CheckBox_IvaCompr", "tick", '-', 0, ""},
        {30, "Edit17", "21000450", 'U', 110, "21000450"},
        {30, "CheckBox_Glob_FtPdf", "tick", '-', 0, ""},
        {30, "Edit_Glob_FtPdf", "2,5", 'D', 10, "2,5"},
        {30, "SpinEdit_Marg", "5", 'D', 18, "5"},
        {30, "SpinEdit_Altz", "40", 'D', 19, "40"},
        {30, "SpinEdit_RdCb", "15", 'D', 20, "15"},
        {30, "Edit_SpCb2", "0,45", 'D', 21, "0,45"},
        {31, "ComboBox3sc", "item 3", 'U', 94, "3"},
        {31, "SpinEdit_car", "2", 'D', 27, "2"},
        {31, "SpinEdit_Htab", "20", 'D', 24, "20"},
        {31, "SpinEdit_sxTab", "3", 'D', 25, "3"},
        {31, "SpinEdit_dxTab", "4", 'D', 26, "4"},
        {31, "Panel6", "colour 255", 'D', 28, "255"},
        {31, "Panel6f", "colour 65280", 'D', 29, "65280"},
        {31, "Panel6T", "colour 16711680", 'D', 30, "16711680"},
        {31, "CheckBox46", "tick", 'D', 23, "S"},
        {31, "CheckBox_RigaEv", "tick", 'D', 22, "1"},
        {31, "CheckBox_ScaleBy", "tick", 'D', 33, "S"},
        {31, "ComboBox_ScaleBy", "text 110%", 'D', 32, "110"},
    };
    return e;
}

QStringList voci(const QComboBox& combo)
{
    QStringList v;
    for (int i = 0; i < combo.count(); ++i)
        v << combo.itemText(i);
    return v;
}

TEST_F(GeneralPages, EveryControlStoredToItsLine)
{
    start(fileIniziale());
    EXPECT_TRUE(child<QAction>(*f, "Generali1")->isVisible());
    ASSERT_FALSE(Parametri.PreventiviIvaCompresa);
    QStringList atteso = fileIniziale();
    for (const Entry& e : entries())
        if (e.file == 'D')
            atteso[e.line - 1] = QString::fromUtf8(e.expected);
    open([](TFormDatSys& w) {
        EXPECT_EQ(w.windowTitle(), "Parametri Generali");
        EXPECT_EQ(w.paginaCorrente(), 20);
        EXPECT_FALSE(w.Button_Sav->isHidden());
        EXPECT_EQ(w.Button_Sav->property("tag").toInt(), 101);
        EXPECT_TRUE(w.Button_def->isHidden());
        EXPECT_TRUE(w.BitBtn4_Pt->isHidden());
        QStringList nodi;
        for (QTreeWidgetItemIterator it(w.TreeView1); *it; ++it)
            nodi << (*it)->text(0) + u':' + (*it)->data(0, Qt::UserRole).toString();
        EXPECT_EQ(nodi, QStringList({"Generali:20", "Personalizza:30", "Interfaccia:31"}));
        // The cut-order type is a code shown after each item, with no tab.
        EXPECT_EQ(voci(*child<QComboBox>(w, "ComboBox_OrdTagli")),
                  QStringList({"No", "Si, taglia e processa le due parti (Tp 1)",
                               "Si, prima taglia e poi processa le parti  (Tp 2)"}));
        for (const Entry& e : entries())
            enter(w, e);
        test::click(w, "Button_Sav");
    });
    EXPECT_EQ(test::BytesFile(dirLavoro()), bytes(atteso));
    EXPECT_TRUE(Parametri.PreventiviIvaCompresa);
    EXPECT_TRUE(DirLavoro.ScalaFinestre);
    EXPECT_EQ(DirLavoro.PercentualeScala, 110);
    test::ProgramStart::Chiudi(*f);
    const QStringList ultimo = test::RigheFile(p.sys(QStringLiteral("TgUltima.dat")));
    for (const Entry& e : entries())
        if (e.file == 'U')
            EXPECT_EQ(ultimo.value(e.line - 1), e.expected) << e.name;
}

// The edge cases of storing, each from the file as a user left it: the lines
// changed before opening, what is done in the window, the lines expected
// after "Salva".
struct Caso {
    const char* nome;
    std::vector<std::pair<int, const char*>> prima;
    std::vector<Entry> azioni;
    std::vector<std::pair<int, const char*>> dopo;
};

TEST_F(GeneralPages, StoringRules)
{
    const std::vector<Caso> casi = {
        {"PDF scale 0", {}, {{30, "CheckBox_Glob_FtPdf", "tick"}, {30, "Edit_Glob_FtPdf", "0"}}, {{10, "1,332"}}},
        {"PDF scale empty", {}, {{30, "CheckBox_Glob_FtPdf", "tick"}, {30, "Edit_Glob_FtPdf", ""}}, {{10, "1,332"}}},
        {"font 3, row height 0", {}, {{31, "SpinEdit_car", "3"}}, {{27, "3"}, {24, "24"}}},
        {"font 1, row height 0", {}, {{31, "SpinEdit_car", "1"}}, {{27, "1"}, {24, "0"}}},
        {"system dialogs off", {{6, "S"}, {2, "S"}}, {{20, "CheckBox_Glob_Dlg", "tick"}}, {{6, "N"}, {2, "N"}}},
        {"automatic PDF off", {{34, "S"}, {35, "S"}}, {{20, "CheckBox_CreaPdf", "tick"}}, {{34, "N"}, {35, "N"}}},
        {"hidden scale list", {{32, "120"}}, {{31, "CheckBox_ScaleBy", "tick"}}, {{33, "S"}, {32, "120"}}},
        {"recommended scale", {{33, "S"}, {32, "90"}}, {{31, "ComboBox_ScaleBy", "item 5"}}, {{32, "100"}}},
        {"stored 0 shows 100", {{33, "S"}, {32, "0"}}, {}, {{32, "100"}}},
        {"stored 112 kept", {{33, "S"}, {32, "112"}}, {}, {{32, "112"}}},
        {"module thickness 0", {}, {{30, "Edit_SpCb2", "0"}}, {{21, "0"}}},
        {"remnants as stock kept while hidden", {{16, "S"}}, {{20, "ComboBox_Mag", "item 0"}}, {{16, "S"}}},
        // The file's mode differs from the one in force (a start in the
        // other mode): both stay.
        {"the file's own mode line", {{3, "S"}}, {}, {}},
    };
    start(fileIniziale());
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QStringList righe = fileIniziale();
        for (const auto& [riga, testo] : caso.prima)
            righe[riga - 1] = QString::fromUtf8(testo);
        scrivi(righe);
        QStringList atteso = righe;
        for (const auto& [riga, testo] : caso.dopo)
            atteso[riga - 1] = QString::fromUtf8(testo);
        open([&](TFormDatSys& w) {
            for (const Entry& e : caso.azioni)
                enter(w, e);
            test::click(w, "Button_Sav");
        });
        EXPECT_EQ(test::RigheFile(dirLavoro()), atteso);
        EXPECT_FALSE(ModoBarre);
    }
}

// The scaling list shows the recommended item for a stored 0 or 100, and a
// percentage that is no item as its number.
TEST_F(GeneralPages, ScalingListShowsTheStoredPercentage)
{
    QStringList righe = fileIniziale();
    righe[33 - 1] = QStringLiteral("S");
    start(righe);
    for (const auto& [riga, mostrato] : {std::pair{"0", "100%  (scelta consigliata)"},
                                         {"100", "100%  (scelta consigliata)"},
                                         {"112", "112%"},
                                         {"75", "75%"}}) {
        righe[32 - 1] = QString::fromLatin1(riga);
        scrivi(righe);
        open([m = QString::fromUtf8(mostrato)](TFormDatSys& w) {
            ASSERT_TRUE(w.MostraPagina(31));
            auto* lista = child<QComboBox>(w, "ComboBox_ScaleBy");
            EXPECT_TRUE(lista->isVisibleTo(&w));
            EXPECT_EQ(lista->currentText(), m);
            EXPECT_EQ(lista->count(), m == QLatin1String("112%") ? 17 : 16);
            test::click(w, "BitBtn2");
        });
    }
}

// The visibility rules of the pages, as a user sees them change.
TEST_F(GeneralPages, DependentControls)
{
    start(fileIniziale());
    open([](TFormDatSys& w) {
        const auto visibile = [&w](const char* nome) { return child<QWidget>(w, nome)->isVisibleTo(&w); };
        ASSERT_TRUE(w.MostraPagina(20));
        EXPECT_FALSE(visibile("CheckBox_Glob_Pfile"));
        test::clickBox(w, "CheckBox_Glob_Dlg");
        EXPECT_TRUE(visibile("CheckBox_Glob_Pfile"));
        EXPECT_TRUE(visibile("CheckBox35"));
        child<QComboBox>(w, "ComboBox_Mag")->setCurrentIndex(0);
        EXPECT_FALSE(visibile("CheckBox35"));
        child<QComboBox>(w, "ComboBox_Mag")->setCurrentIndex(3);
        EXPECT_TRUE(visibile("CheckBox35"));
        EXPECT_FALSE(visibile("GroupBox_CreaPdf"));
        test::clickBox(w, "CheckBox_CreaPdf");
        EXPECT_TRUE(visibile("GroupBox_CreaPdf"));
        EXPECT_TRUE(visibile("Edit_CreaPdf"));
        EXPECT_TRUE(visibile("ComboBox_OrdTagli"));
        EXPECT_TRUE(visibile("CheckBox_Glob_Inv"));
        ASSERT_TRUE(w.MostraPagina(30));
        EXPECT_FALSE(visibile("Edit_Glob_FtPdf"));
        test::clickBox(w, "CheckBox_Glob_FtPdf");
        EXPECT_TRUE(visibile("Edit_Glob_FtPdf"));
        EXPECT_EQ(child<QLineEdit>(w, "Edit_Glob_FtPdf")->text(), "1,332");
        EXPECT_EQ(child<QLineEdit>(w, "Edit_SpCb2")->text(), "0,6");
        // Leaving the two numbers reformats them (the offscreen window has no
        // focus to leave: the edit ends as on leaving); the module thickness
        // is left as typed.
        for (const auto& [nome, digitato, mostrato] : {std::tuple{"Edit_Glob_FtPdf", "2,50", "2,5"},
                                                       {"Edit17", "21000007,4", "21 000 007"},
                                                       {"Edit_SpCb2", "0,50", "0,50"}}) {
            auto* campo = child<QLineEdit>(w, nome);
            campo->selectAll();
            QTest::keyClicks(campo, QString::fromLatin1(digitato));
            QTest::keyClick(campo, Qt::Key_Return);
            EXPECT_EQ(campo->text(), mostrato) << nome;
        }
        EXPECT_TRUE(visibile("Edit17"));
        EXPECT_TRUE(visibile("Button_InizCB"));
        auto* progressivo = child<QLineEdit>(w, "Edit17");
        test::click(w, "Button_InizCB");
        EXPECT_EQ(progressivo->text(), "21000001");
        ASSERT_TRUE(w.MostraPagina(31));
        EXPECT_FALSE(visibile("ComboBox_ScaleBy"));
        test::clickBox(w, "CheckBox_ScaleBy");
        EXPECT_TRUE(visibile("ComboBox_ScaleBy"));
        test::click(w, "BitBtn2");
    });
    // Without the barcode in the references the progressive number is
    // not offered.
    Parametri.CodiceBarreRiferimento = false;
    open([](TFormDatSys& w) {
        ASSERT_TRUE(w.MostraPagina(30));
        EXPECT_FALSE(child<QWidget>(w, "Edit17")->isVisibleTo(&w));
        EXPECT_FALSE(child<QWidget>(w, "Button_InizCB")->isVisibleTo(&w));
        test::click(w, "BitBtn2");
    });
}

TEST_F(GeneralPages, DefaultColoursRestored)
{
    QStringList righe = fileIniziale();
    righe[28 - 1] = QStringLiteral("255");
    righe[30 - 1] = QStringLiteral("0");
    start(righe);
    open([](TFormDatSys& w) {
        ASSERT_TRUE(w.MostraPagina(31));
        test::click(w, "Button_ColDef");
        test::click(w, "Button_Sav");
    });
    EXPECT_EQ(test::RigheFile(dirLavoro()), fileIniziale());
}

// In linear mode the cut order and the swapped columns are absent: the cut
// order is stored 0, line 8 keeps what it holds for the rectangular mode.
TEST_F(GeneralPages, LinearModeHidesThePanelsControls)
{
    QStringList righe = fileIniziale();
    righe[3 - 1] = QStringLiteral("S");
    righe[8 - 1] = QStringLiteral("S");
    righe[31 - 1] = QStringLiteral("2");
    start(righe);
    ASSERT_TRUE(ModoBarre);
    open([](TFormDatSys& w) {
        ASSERT_TRUE(w.MostraPagina(20));
        EXPECT_FALSE(child<QWidget>(w, "ComboBox_OrdTagli")->isVisibleTo(&w));
        EXPECT_FALSE(child<QWidget>(w, "Label_ComboBox_OrdTagli")->isVisibleTo(&w));
        EXPECT_FALSE(child<QWidget>(w, "CheckBox_Glob_Inv")->isVisibleTo(&w));
        test::click(w, "Button_Sav");
    });
    QStringList atteso = righe;
    atteso[31 - 1] = QStringLiteral("0");
    EXPECT_EQ(test::RigheFile(dirLavoro()), atteso);
    EXPECT_TRUE(ModoBarre);
}

// "Annulla" and a number that does not read change nothing; a file that
// cannot be written keeps the window open, the values in force for the run.
TEST_F(GeneralPages, NothingStoredOnCancelOrWrongNumber)
{
    start(fileIniziale());
    const QByteArray prima = test::BytesFile(dirLavoro());
    const rDirLavoro dl = DirLavoro;
    const double progressivo = Ultimo.ProgressivoCodiceBarre;
    open([](TFormDatSys& w) {
        for (const Entry& e : entries())
            enter(w, e);
        test::click(w, "BitBtn2");
    });
    EXPECT_EQ(test::BytesFile(dirLavoro()), prima);
    EXPECT_EQ(DirLavoro.GestioneFoto, dl.GestioneFoto);
    EXPECT_EQ(DirLavoro.AumentoCarattere, dl.AumentoCarattere);
    EXPECT_EQ(Ultimo.GestioneRimanenze, 1);
    EXPECT_FALSE(Parametri.PreventiviIvaCompresa);

    for (const auto& [nome, testo] : {std::pair{"Edit_SpCb2", "0,6x"}, {"Edit17", "abc"}, {"Edit17", "0"},
                                      {"Edit_Glob_FtPdf", "1,2,3x"}}) {
        SCOPED_TRACE(nome);
        test::ScriptedDialogs d;
        d.expectError("Valore numerico errato");
        open([n = nome, t = testo](TFormDatSys& w) {
            test::clickBox(w, "CheckBox_Glob_Foto");
            ASSERT_TRUE(w.MostraPagina(30));
            test::clickBox(w, "CheckBox_Glob_FtPdf");
            auto* campo = child<QLineEdit>(w, n);
            campo->setText(QString::fromUtf8(t));
            ASSERT_TRUE(w.MostraPagina(20));
            test::click(w, "Button_Sav");
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.paginaCorrente(), 30);
            EXPECT_EQ(w.focusWidget(), campo);
            test::click(w, "BitBtn2");
        });
        EXPECT_EQ(test::BytesFile(dirLavoro()), prima);
        EXPECT_TRUE(DirLavoro.GestioneFoto);
        EXPECT_EQ(Ultimo.ProgressivoCodiceBarre, progressivo);
    }

    ASSERT_TRUE(QFile::remove(dirLavoro()));
    ASSERT_TRUE(QDir().mkpath(dirLavoro()));
    test::ScriptedDialogs d;
    d.expectError("Impossibile salvare il file: ");
    open([](TFormDatSys& w) {
        test::clickBox(w, "CheckBox_Glob_Foto");
        test::click(w, "Button_Sav");
        EXPECT_TRUE(w.isVisible());
        test::click(w, "BitBtn2");
    });
    EXPECT_FALSE(DirLavoro.GestioneFoto) << "in force for this run";
}

// The caption search covers the three pages, visible controls only.
TEST_F(GeneralPages, CaptionSearch)
{
    start(fileIniziale());
    open([](TFormDatSys& w) {
        w.PageControl_Gruppi->setCurrentIndex(1);
        QTest::keyClicks(w.Edit_Cerca, QStringLiteral("tabelle"));
        QStringList trovati;
        for (int i = 0; i < w.ListBox_Cerca->count(); ++i)
            trovati << w.ListBox_Cerca->item(i)->text().trimmed();
        EXPECT_TRUE(trovati.contains("Prima riga e colonna delle tabelle in Neretto")) << trovati.join('\n').toStdString();
        EXPECT_TRUE(trovati.contains("Altezza righe tabelle (15-30)"));
        w.Edit_Cerca->clear();
        QTest::keyClicks(w.Edit_Cerca, QStringLiteral("percorso completo"));
        EXPECT_EQ(w.ListBox_Cerca->count(), 0) << "hidden with the system dialogs off";
        w.Edit_Cerca->clear();
        QTest::keyClicks(w.Edit_Cerca, QStringLiteral("Apertura delle finestre"));
        ASSERT_EQ(w.ListBox_Cerca->count(), 1);
        QTest::mouseClick(w.ListBox_Cerca->viewport(), Qt::LeftButton, {},
                          w.ListBox_Cerca->visualItemRect(w.ListBox_Cerca->item(0)).center());
        EXPECT_EQ(w.paginaCorrente(), 31);
        test::click(w, "BitBtn2");
    });
}

} // namespace
} // namespace bralvo

namespace bralvo {
namespace {

// Every caption of a page shown whole: a check box, a label or a group title
// narrower than its text would cut it.
QStringList clipped(QWidget& pagina)
{
    QStringList tagliati;
    for (QWidget* w : pagina.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&pagina))
            continue;
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QComboBox*>(w))
            if (w->width() < w->minimumSizeHint().width())
                tagliati << w->objectName();
    }
    return tagliati;
}

// The pages in English as a new user sees them, in both modes, saved for a
// look when BRALVO_SCREENSHOTS names a folder.
TEST_F(GeneralPages, PagesInEnglish)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"),
                            p.percorso(QStringLiteral("Altri/Dizionario.dat"))));
    p.MemorizzaLingua(2);
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    for (const bool barre : {false, true}) {
        QStringList righe = fileIniziale();
        righe[3 - 1] = barre ? QStringLiteral("S") : QStringLiteral("N");
        righe[34 - 1] = QStringLiteral("S");
        righe[33 - 1] = QStringLiteral("S");
        righe[6 - 1] = QStringLiteral("S");
        start(righe);
        const QString modo = barre ? QStringLiteral("L") : QStringLiteral("P");
        open([&](TFormDatSys& w) {
            EXPECT_EQ(w.windowTitle(), "General Parameters");
            EXPECT_EQ(w.Button_Sav->text(), "Save");
            EXPECT_EQ(child<QCheckBox>(w, "CheckBox_Glob_Foto")->text(), "Manage material photos");
            if (!barre)
                EXPECT_EQ(voci(*child<QComboBox>(w, "ComboBox_OrdTagli")),
                          QStringList({"No", "Yes, cut and process both parts (Tp 1)",
                                       "Yes, cut first and then process the parts  (Tp 2)"}));
            for (int pagina : {20, 30, 31}) {
                // Through the tree, as a user gets there.
                for (QTreeWidgetItemIterator it(w.TreeView1); *it; ++it)
                    if ((*it)->data(0, Qt::UserRole).toInt() == pagina)
                        QTest::mouseClick(w.TreeView1->viewport(), Qt::LeftButton, {},
                                          w.TreeView1->visualItemRect(*it).center());
                EXPECT_EQ(w.paginaCorrente(), pagina);
                EXPECT_TRUE(clipped(*w.PagineParametri->currentWidget()).isEmpty())
                    << pagina << ' ' << clipped(*w.PagineParametri->currentWidget()).join(' ').toStdString();
                if (!cartella.isEmpty())
                    w.grab().save(cartella + QStringLiteral("/general_%1_%2_EN.png").arg(pagina).arg(modo));
            }
            EXPECT_EQ(child<QComboBox>(w, "ComboBox_ScaleBy")->currentText(), "100% (recommended choice)");
            test::click(w, "BitBtn2");
        });
        test::ProgramStart::Chiudi(*f);
    }
    start(fileIniziale());
    test::whenOpen<TFormDatSys>([&](TFormDatSys& w) {
        EXPECT_EQ(w.windowTitle(), "User Parameters");
        EXPECT_EQ(w.Button_Sav->property("tag").toInt(), 102);
        if (!cartella.isEmpty())
            w.grab().save(cartella + QStringLiteral("/user_data_10_EN.png"));
        test::click(w, "BitBtn2");
    });
    EseguiComando(*f, QStringLiteral("Utente1Click"), 0);
    test::whenOpen<TFormDatSys>([&](TFormDatSys& w) {
        EXPECT_EQ(w.windowTitle(), "Measure Parameters");
        EXPECT_EQ(w.Label_cf->text(), "Measures");
        EXPECT_TRUE(clipped(*w.PagineParametri->currentWidget()).isEmpty());
        if (!cartella.isEmpty())
            w.grab().save(cartella + QStringLiteral("/units_40_EN.png"));
        test::click(w, "BitBtn2");
    });
    ApriParametri(4);
}

} // namespace
} // namespace bralvo
