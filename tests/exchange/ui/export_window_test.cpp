// The export window on the totals table of a fixture plan, used as a person
// does: a column unticked, the order and the delimiter changed, "Esporta"
// pressed and the file read; "Copy" onto the clipboard; the choices stored
// after "Esporta" and "Salva" but not after "Chiudi" nor at once; the window
// and the at-once export write the same bytes.
#include "exchange/ui/export_window.h"

#include "plan_builder.h"
#include "program_state.h"
#include "restricted_user.h"
#include "scripted_dialogs.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include "mainwindow/result_tables.h"

#include "foundation/access_control.h"
#include "foundation/folders.h"
#include "foundation/grid_ops.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/working_mode.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::PlanBuilder;
using test::ScriptedDialogs;
using test::TempHome;
using test::whenOpen;

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray leggi(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every test starts from the same totals table, filled from a plan of one 1000 x 800 sheet with
// two pieces of 446 x 396. The second piece is placed at 450, which is 446 plus the 4 given to
// PlanBuilder. The tests then drive the window through EsportaGrigliaFinestra and check the file,
// the clipboard text or the stored choices.
class ExportWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ImpostaModoBarre(false);
        ImpostaColonneGriglie();
        b.stock(1, 1000, 800, 1);
        b.order(7, 446, 396, 2);
        const int64_t p = b.open(1);
        b.place(p, 7, 0, 0);
        b.place(p, 7, 450, 0);
        rSceltaTabella scelta;
        scelta.Tipo = RisultatoProdotti;
        RiempiTabellaRisultati(totali, b.lists(), scelta);
        // Ultimo and Cartelle are globals: they are set anew for each test so that choices stored
        // by one do not reach the next.
        Ultimo = rUltimo();
        Cartelle.Export = QStringLiteral(".Archivi\\Export");
    }
    // Resolves the name against the export folder set in SetUp, which lies at
    // "Dati/Archivi/Export" in the temporary home.
    QString file(const QString& nome) { return UnisciPercorso(Cartelle.Export, nome); }

    // Declared first, so the temporary home is there before the other members are built and goes
    // after them.
    TempHome home;
    PlanBuilder b{4};
    StringGrid totali{10, 5};
    ScriptedDialogs d;
};

TEST_F(ExportWindowTest, ExportPressedWritesTheChosenColumnsInTheChosenOrder)
{
    totali.TipoGriglia = rRisultati::TipoGrigliaTotali;
    const int ultima = UltimaRigaUsata(totali, 3);
    // Without a data row the checks on the second line of the file would have nothing to read.
    ASSERT_GE(ultima, 1);
    whenOpen<TFormExpTot>([&](TFormExpTot& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Esporta dati \"Pezzi Prodotti\""));
        EXPECT_EQ(w.StringGrid_Ordine->rowHeight(0), 18) << "ten columns";
        EXPECT_TRUE(w.Button_Esporta->isEnabled());
        // With column 1 unticked as well just below, columns 0, 2 and 3 remain.
        for (int i = 4; i < w.CheckListBox1->count(); ++i)
            w.CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
        w.CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
        // Row 1 of this grid holds each column's place. Column 3 takes place 1 and column 0 place
        // 4, while column 2 keeps its own between them, so the file comes out as 3, 2, 0.
        w.StringGrid_Ordine->item(1, 0)->setText(QStringLiteral("4"));
        w.StringGrid_Ordine->item(1, 3)->setText(QStringLiteral("1"));
        w.ComboBox_Delimitatore->setCurrentIndex(3);
        w.CheckBox_Nomi->setChecked(true);
        d.expectMessage(QStringLiteral("Esportazione dati terminata"));
        w.Button_Esporta->click();
    });
    EXPECT_TRUE(EsportaGrigliaFinestra(totali, totali.colCount(), ultima, 0, QStringLiteral("Pezzi Prodotti"), false,
                                       false, true));
    const QString scritto = QString::fromLatin1(leggi(file(QStringLiteral("Pezzi Prodotti.txt"))));
    const QStringList righe = scritto.split(QStringLiteral("\r\n"));
    ASSERT_GE(righe.size(), 2);
    // The delimiter follows every field, the last one too, so three columns give three semicolons
    // per line. The file takes its name from the title, with ".txt" added.
    EXPECT_EQ(righe[0], totali.cell(3, 0) + u';' + totali.cell(2, 0) + u';' + totali.cell(0, 0) + u';');
    EXPECT_EQ(righe[1].count(u';'), 3);
    EXPECT_EQ(Ultimo.EsportaDelimitatore, 3) << "stored after Esporta";
    // One letter per column, S for ticked and N for unticked: columns 0 to 4 are yes, no, yes,
    // yes, no.
    EXPECT_TRUE(Ultimo.EsportaCampiPannelli.startsWith(QStringLiteral("SNSSN")));

    // The at-once export with the stored choices writes the same bytes.
    const QByteArray finestra = leggi(file(QStringLiteral("Pezzi Prodotti.txt")));
    // Removed so that the bytes compared next can only come from the second export, and so that no
    // question about writing over it comes up.
    QFile::remove(file(QStringLiteral("Pezzi Prodotti.txt")));
    const rUltimo prima = Ultimo;
    // The sixth argument is true here, which exports with the stored choices and opens no window.
    EXPECT_TRUE(EsportaGrigliaFinestra(totali, totali.colCount(), ultima, 0, QStringLiteral("Pezzi Prodotti"), true,
                                       false, true));
    EXPECT_EQ(leggi(file(QStringLiteral("Pezzi Prodotti.txt"))), finestra);
    EXPECT_EQ(Ultimo.EsportaCampiPannelli, prima.EsportaCampiPannelli);
}

// A user the access control keeps from the users file cannot export over
// it, nor over the access log; any existing file is written over only once
// the user confirms, and a refusal or a "No" keeps the window open for
// another name.
TEST_F(ExportWindowTest, ExportNeverWritesOverTheUsersFileAndAsksBeforeWritingOverAFile)
{
    // Declared before anything changes the users table, so its destructor puts things back even
    // when an ASSERT ends the test early.
    const test::ProgramStateGuard stato; // the users table goes back as it was
    totali.TipoGriglia = rRisultati::TipoGrigliaTotali;
    const int ultima = UltimaRigaUsata(totali, 3);
    ASSERT_TRUE(test::AccessoControllatoConMario(QStringLiteral("LBLL")));
    // Puts a line in the access log before its bytes are taken for the comparison at the end.
    ScriviLogAccessi(QStringLiteral("Inizio: MARIO"));
    const QByteArray utenti = leggi(FileUtenti()), log = leggi(FileLogAccessi());
    home.writeBytes(QStringLiteral("Dati/Archivi/Export/Pezzi.txt"), "prima\r\n");

    whenOpen<TFormExpTot>([&](TFormExpTot& w) {
        w.Edit_Cartella->setText(QStringLiteral(".Archivi"));
        for (const char* nome : {"BrvPkey.dat", "brvlog.DAT"}) {
            w.Edit_NomeFile->setText(QString::fromLatin1(nome));
            d.expectError(QStringLiteral("File riservato all'Amministratore: "));
            w.Button_Esporta->click();
            // The refusal leaves the same window open, and the next name is typed into it.
            EXPECT_TRUE(w.isVisible()) << nome;
        }
        w.Edit_Cartella->setText(QStringLiteral(".Archivi\\Export"));
        w.Edit_NomeFile->setText(QStringLiteral("Pezzi.txt"));
        // Answer 2 is "No": nothing is written and the file still holds "prima". Answer 1, given
        // to the same question below, lets the export go on to its closing message.
        d.expectQuestion(QStringLiteral("Confermi riscrittura"), 2);
        w.Button_Esporta->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(leggi(file(QStringLiteral("Pezzi.txt"))), QByteArray("prima\r\n"));
        d.expectQuestion(QStringLiteral("Confermi riscrittura"), 1);
        d.expectMessage(QStringLiteral("Esportazione dati terminata"));
        w.Button_Esporta->click();
    });
    EXPECT_TRUE(EsportaGrigliaFinestra(totali, totali.colCount(), ultima, 0, QStringLiteral("Pezzi Prodotti"), false,
                                       false, true));
    EXPECT_EQ(leggi(FileUtenti()), utenti);
    EXPECT_EQ(leggi(FileLogAccessi()), log);
    EXPECT_NE(leggi(file(QStringLiteral("Pezzi.txt"))), QByteArray("prima\r\n"));
    EXPECT_TRUE(d.allAnswered());
}

TEST_F(ExportWindowTest, CopySaveAndCloseDoWhatTheySay)
{
    QString appunti;
    const auto scrivi = ScriviAppunti;
    // The replacement writes to a local variable, so the saved function must be put back before
    // the test returns. An ASSERT added in between could leave the test early and skip that.
    ScriviAppunti = [&](const QString& t) { appunti = t; };
    whenOpen<TFormExpTot>([&](TFormExpTot& w) {
        EXPECT_FALSE(w.Button_Esporta->isVisible()) << "Parametri Esporta only edits the choices";
        w.RadioButton_Fissa->setChecked(true);
        // Fixed width needs no separator: that group gives way to the grid of column lengths.
        EXPECT_FALSE(w.GroupBox_Separatore->isVisibleTo(&w));
        EXPECT_TRUE(w.StringGrid_Lunghezze->isVisibleTo(&w));
        // Expected before the text is set, because the cell is checked as soon as it changes.
        d.expectError(QStringLiteral("Numero \"x\" errato"));
        w.StringGrid_Lunghezze->item(1, 0)->setText(QStringLiteral("x"));
        // Leaves columns 0 and 1 ticked; the clipboard text is checked for these two names and for
        // the absence of the third.
        for (int i = 2; i < w.CheckListBox1->count(); ++i)
            w.CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
        // Enter goes on to the next column.
        w.StringGrid_Lunghezze->setCurrentCell(1, 2);
        QTest::keyClick(w.StringGrid_Lunghezze, Qt::Key_Return);
        EXPECT_EQ(w.StringGrid_Lunghezze->currentColumn(), 3);
        // A file chosen in another folder: the bare name, and the folder.
        d.expectOpenFile(home.path() + QStringLiteral("Altrove/tabella.csv"));
        w.Button_SfogliaFile->click();
        EXPECT_EQ(w.Edit_NomeFile->text(), QStringLiteral("tabella.csv"));
        EXPECT_TRUE(w.Edit_Cartella->text().endsWith(QStringLiteral("Altrove")));
        // An empty path stands for a cancelled dialog.
        d.expectSaveFile(QString()); // cancelled: the folder stays
        w.Button_SfogliaCartella->click();
        EXPECT_TRUE(w.Edit_Cartella->text().endsWith(QStringLiteral("Altrove")));
        d.expectMessage(QStringLiteral("Tabella copiata negli appunti"));
        w.Button_Copy->click();
        // "Copy" leaves the window open, so it is closed here, and without storing the choices.
        w.Button_Chiudi->click();
    });
    EsportaGrigliaFinestra(totali, totali.colCount(), 2, 0, QStringLiteral("T"), false, false, false);
    // The clipboard text is separated by tabs even though fixed width is chosen in the window.
    EXPECT_TRUE(appunti.startsWith(totali.cell(0, 0) + u'\t' + totali.cell(1, 0) + u'\t'));
    EXPECT_FALSE(appunti.contains(totali.cell(2, 0)));
    EXPECT_FALSE(Ultimo.EsportaLarghezzaFissa) << "nothing stored after Chiudi";

    whenOpen<TFormExpTot>([&](TFormExpTot& w) {
        EXPECT_FALSE(w.CheckBox_Automatico->isVisibleTo(&w)) << "hidden for the report printer";
        w.RadioButton_Fissa->setChecked(true);
        w.Button_Salva->click();
    });
    // The sixth argument is true as in the at-once export, but with the seventh true as well the
    // window opens. "Salva" stores the choices and exports nothing, so the result is false.
    EXPECT_FALSE(EsportaGrigliaFinestra(totali, totali.colCount(), 2, 1, QStringLiteral("T"), true, true, true));
    EXPECT_TRUE(Ultimo.EsportaLarghezzaFissa) << "stored after Salva";
    ScriviAppunti = scrivi;
    EXPECT_TRUE(d.allAnswered());
}

} // namespace
} // namespace bralvo
