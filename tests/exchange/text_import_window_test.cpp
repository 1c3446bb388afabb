// The import window on a main window started in a temporary program folder:
// a ";" file imported into the order table through the window, the settings
// saved and read back, the entry's result, and the start-up import with the
// names stored for it.
#include "../mainwindow/program_start.h"

#include "text_import_window.h"

#include "grid_ops.h"
#include "main_window.h"
#include "picture_checks.h"
#include "scripted_dialogs.h"
#include "services.h"
#include "settings_files.h"
#include "startup.h"
#include "text_file.h"
#include "widget_helpers.h"
#include "working_mode.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ProgramStart;
using test::ScriptedDialogs;
using test::whenOpen;

// Each test runs on its own fixture object, so it has a fresh program folder and a fresh list of
// expected dialogs. SetUp does not start the program: a test first writes its files and stored
// settings, then calls ProgramStart::Avvia, and closes the window with Chiudi at its end.
class TextImportWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT rather than EXPECT: a failure here is fatal in SetUp, and gtest then skips the
        // test body.
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        InstallaImportazioneTesto();
    }
    // ImportaDatiTesto is a global that outlives the fixture, so it is emptied here and each SetUp
    // installs the import again.
    void TearDown() override { ImportaDatiTesto = {}; }
    // Every line ends in CR LF, the last one too: {"A;1", "B;2"} becomes "A;1\r\nB;2\r\n", and
    // {""} gives a file holding just one line break. The file lands in "Dati", so tests name it
    // without a folder.
    void testo(const QString& nome, const QStringList& righe)
    {
        p.home().writeBytes("Dati/" + nome, encodeWindows1252(righe.join("\r\n") + "\r\n"));
    }
    // Gives "material:quantity" for each order row. StringGrid::cell takes the column first and
    // the row second, the reverse of QTableWidget::item. Row 0 is skipped, and a last used row
    // below 1 gives an empty list.
    static QStringList materiali(const StringGrid& g)
    {
        QStringList r;
        for (int riga = 1; riga <= UltimaRigaUsata(g, 3); ++riga)
            r << g.cell(2, riga) + ":" + g.cell(3, riga);
        return r;
    }

    ProgramStart p;
    ScriptedDialogs d;
};

TEST_F(TextImportWindow, ImportsASupplierFileIntoTheOrderAndKeepsItsSettings)
{
    testo("fornitore.csv", {"Q.TA;DESCRIZIONE;MATERIALE", "2;Anta;mdf", "3;Fianco;abete"});
    auto f = ProgramStart::Avvia();
    d.expectNotice("Importati 2 articoli");
    // The steps are registered before ImportaDatiTesto is called further down, because that call
    // opens the window and returns its result only when the window is done with.
    whenOpen<TFormImpTxt>([](TFormImpTxt& w) {
        EXPECT_EQ(w.windowTitle(), "Importa dati commessa");
        w.Edit_File->setText("fornitore.csv");
        // QLineEdit::setText does not emit editingFinished, so the test emits it as leaving the
        // field would.
        w.Edit_File->editingFinished();
        test::clickBox(w, "RadioGroup_Delim_3");
        test::clickBox(w, "RadioGroup_Qual_0");
        w.CheckBox3->setChecked(true);
        w.SpinEdit1->setValue(1);
        // The file has three lines; with CheckBox3 ticked and SpinEdit1 at 1 the heading line is
        // not counted, which leaves 2.
        EXPECT_EQ(w.Label_Pezzi->text(), "Pezzi da leggere 2");
        w.SpinEdit_Riga->setValue(1);
        test::click(w, "BitBtn_Ricava");
        EXPECT_EQ(w.StringGrid_Campi->item(0, 2)->text(), "2"); // Riferimento
        EXPECT_EQ(w.StringGrid_Campi->item(1, 2)->text(), "3"); // Materiale
        EXPECT_EQ(w.StringGrid_Campi->item(2, 2)->text(), "1"); // Numero
        EXPECT_EQ(w.StringGrid_Campi->item(0, 1)->text(), "Riferimento - <DESCRIZIONE>");
        // Enter walks down the position column, then to the next column.
        w.StringGrid_Campi->setCurrentCell(w.StringGrid_Campi->rowCount() - 1, 2);
        QTest::keyClick(w.StringGrid_Campi, Qt::Key_Return);
        EXPECT_EQ(w.StringGrid_Campi->currentRow(), 0);
        EXPECT_EQ(w.StringGrid_Campi->currentColumn(), 3);
        // "+" takes the cell above.
        w.StringGrid_Campi->item(1, 6)->setText("x");
        w.StringGrid_Campi->item(2, 6)->setText("+");
        EXPECT_EQ(w.StringGrid_Campi->item(2, 6)->text(), "x");
        // Both cells are emptied again so that the "x" has no part in the import that follows.
        w.StringGrid_Campi->item(1, 6)->setText("");
        w.StringGrid_Campi->item(2, 6)->setText("");
        test::click(w, "BitBtn_VisTabella");
        EXPECT_EQ(w.StringGrid_Dati->rowCount(), 2);
        // Rows and columns count from 0 and the heading is left out, so item(1, 1) is the second
        // field of "3;Fianco;abete".
        EXPECT_EQ(w.StringGrid_Dati->item(1, 1)->text(), "Fianco");
        // The name the settings are saved under; they are read back below from "Fornitore.fpi".
        w.Edit_Parametri->setText("Fornitore");
        test::click(w, "BitBtn_Importa");
    });
    QString nome;
    EXPECT_TRUE(ImportaDatiTesto(*f, false, nome, true));
    // The material reaches the order table in capitals: "2;Anta;mdf" gives "MDF:2".
    EXPECT_EQ(materiali(f->StringGrid_ord), (QStringList{"MDF:2", "ABETE:3"}));
    EXPECT_EQ(nome, ""); // neither loaded automatically nor imported at start-up

    // "Leggi" restores every setting that "Importa" saved.
    d.expectOpenFile(p.dati("Fornitore.fpi"));
    whenOpen<TFormImpTxt>([](TFormImpTxt& w) {
        // A new window starts with no file name, so the values checked after "Leggi" come from the
        // saved set and not from the earlier window.
        EXPECT_TRUE(w.Edit_File->text().isEmpty());
        test::click(w, "BitBtn_Leggi");
        EXPECT_EQ(w.Edit_Parametri->text(), "Fornitore");
        EXPECT_EQ(w.Edit_File->text(), "fornitore.csv");
        EXPECT_TRUE(w.findChild<QRadioButton*>("RadioGroup_Delim_3")->isChecked());
        EXPECT_TRUE(w.findChild<QRadioButton*>("RadioGroup_Qual_0")->isChecked());
        EXPECT_TRUE(w.CheckBox3->isChecked());
        EXPECT_EQ(w.SpinEdit1->value(), 1);
        EXPECT_EQ(w.StringGrid_Campi->item(0, 2)->text(), "2");
        test::click(w, "BitBtn_Chiudi");
    });
    QString vuoto;
    // Settings were loaded but "Chiudi" imports nothing, so the result is false.
    EXPECT_FALSE(ImportaDatiTesto(*f, false, vuoto, true));
    ProgramStart::Chiudi(*f);
}

// While "Importa" runs the window stays up: the counter beside the monitor
// line while monitoring, the record itself too while confirming each row, and
// the preview area turned into the results list; the "Campi" page comes
// forward at the end.
TEST_F(TextImportWindow, MonitorLineAndResultsListWhileImporting)
{
    testo("fornitore.csv", {"Q.TA;DESCRIZIONE;MATERIALE", "2;Anta;mdf", "3;Fianco;abete"});
    auto f = ProgramStart::Avvia();
    // Both passes use the same running program: the first imports without asking, the second asks
    // for each row.
    for (const bool conferma : {false, true}) {
        if (conferma)
            d.expectConfirmOkNoCancel("Anta - mdf", 1).expectConfirmOkNoCancel("Fianco - abete", 2);
        d.expectNotice(conferma ? "Importato un articolo" : "Importati 2 articoli");
        whenOpen<TFormImpTxt>([conferma](TFormImpTxt& w) {
            w.Edit_File->setText("fornitore.csv");
            w.Edit_File->editingFinished();
            test::clickBox(w, "RadioGroup_Delim_3");
            w.CheckBox3->setChecked(true);
            w.SpinEdit1->setValue(1);
            w.SpinEdit_Riga->setValue(1);
            test::click(w, "BitBtn_Ricava");
            w.CheckBox9->setChecked(true);
            w.CheckBox2->setChecked(conferma);
            EXPECT_TRUE(w.Label_Lette->isHidden());
            EXPECT_TRUE(w.Edit_Monitor->isHidden());
            test::click(w, "BitBtn_Importa");
            EXPECT_FALSE(w.Label_Lette->isHidden());
            // Counts the lines read, not those imported: it is 2 even when the second record is
            // refused.
            EXPECT_EQ(w.Label_Lette->text(), "Lette N. di righe: 2");
            EXPECT_EQ(w.Edit_Monitor->isHidden(), !conferma);
            // The last record read stays in the field in both passes, though the field is shown
            // only when confirming.
            EXPECT_EQ(w.Edit_Monitor->text(), "3;Fianco;abete");
            EXPECT_EQ(w.GroupBox_Anteprima->title(), " Risultati ");
            const QStringList lista = w.Memo1->toPlainText().split(u'\n');
            EXPECT_EQ(lista.value(0), "Inizio - Importa dati commessa");
            EXPECT_EQ(lista.value(1), "01 - 01: Anta - mdf");
            EXPECT_EQ(lista.last(), "Fine - Importa dati commessa");
            // An opening line, one line per imported article and a closing line: 1 + 2 + 1 = 4, or
            // 3 when one record is refused.
            EXPECT_EQ(lista.size(), conferma ? 3 : 4);
            EXPECT_EQ(w.PageControl1->currentIndex(), 1);
            // Back to the first page for the picture; %1 becomes 0 or 1, so the two passes give
            // two files.
            w.PageControl1->setCurrentIndex(0);
            test::SalvaPerVedere(w.grab().toImage(), QStringLiteral("importa_risultati_%1.png").arg(conferma));
        });
        QString nome;
        EXPECT_TRUE(ImportaDatiTesto(*f, false, nome, true));
    }
    EXPECT_TRUE(d.allAnswered());
    ProgramStart::Chiudi(*f);
}

TEST_F(TextImportWindow, ImportingNothingGivesFalseSoTheTableIsRestored)
{
    auto f = ProgramStart::Avvia();
    // "manca.csv" is never written, so the import fails on opening it.
    d.expectError("Nell'apertura del file manca.csv");
    whenOpen<TFormImpTxt>([](TFormImpTxt& w) {
        w.Edit_File->setText("manca.csv");
        test::click(w, "BitBtn_Importa");
    });
    QString nome;
    EXPECT_FALSE(ImportaDatiTesto(*f, true, nome, true));
    // Unattended with no name: nothing at all.
    QString nessuno;
    EXPECT_FALSE(ImportaDatiTesto(*f, true, nessuno, false));
    ProgramStart::Chiudi(*f);
}

TEST_F(TextImportWindow, StartUpImportReadsTheStoredSets)
{
    // There is no heading line here; the positions are set by hand below.
    testo("pezzi.csv", {"A;1;100;200", "B;2;300;400"});
    rParametriImport ordine = ParametriImportNuovi(int(CampiImportazione(false).size()));
    ordine.FileTesto = "pezzi.csv";
    ordine.Delimitatore = 3;
    // Fields 1 to 4 read positions 1 to 4, so "A;1;100;200" gives material A and quantity 1, seen
    // below as "A:1".
    for (const auto& [riga, pos] : {std::pair{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}})
        ordine.Campi[size_t(riga)].Posizione = pos;
    // Fields 0 and 1 both read position 1: one column of the file may feed two fields.
    ordine.Campi[0].Posizione = "1";
    ASSERT_TRUE(SalvaParametriImport("MioOrdine", ordine));
    // Defaults first, then the fields this test needs, then SalvaUltimo; all of it before Avvia,
    // which reads the stored settings while starting.
    UltimoPredefinito();
    Ultimo.ImportaCommessaAvvio = true;
    Ultimo.ImportaPannelliAvvio = true;
    Ultimo.CercaPannelliDopoImport = false;
    Ultimo.ImportCommessa = "MioOrdine";
    Ultimo.ImportPannelli = "MieiPannelli"; // not there
    Ultimo.VersioneAggiornamenti = DataProgramma();
    ASSERT_TRUE(SalvaUltimo());
    // One notice, for the panels set that does not exist; the order set is still imported.
    d.expectNotice("Attenzione! Parametri d'importazione non trovati (");
    auto f = ProgramStart::Avvia();
    EXPECT_EQ(materiali(f->StringGrid_ord), (QStringList{"A:1", "B:2"}));
    ProgramStart::Chiudi(*f);
}

// With "StopAuto.txt" in the data folder the start-up import does nothing:
// no notice for the missing sets, nothing imported, the window stays open.
TEST_F(TextImportWindow, StopAutoFileHoldsTheStartUpImport)
{
    testo("StopAuto.txt", {""});
    UltimoPredefinito();
    Ultimo.ImportaCommessaAvvio = true;
    // Optimising and closing after the import are both switched on, so a window still open at the
    // end shows that the steps after the import did not run either.
    Ultimo.OttimizzaDopoImport = true;
    Ultimo.ChiudiDopoOttimizzazione = true;
    Ultimo.VersioneAggiornamenti = DataProgramma();
    ASSERT_TRUE(SalvaUltimo());
    auto f = ProgramStart::Avvia();
    EXPECT_TRUE(materiali(f->StringGrid_ord).isEmpty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Chiusa());
    ProgramStart::Chiudi(*f);
}

} // namespace
} // namespace bralvo
