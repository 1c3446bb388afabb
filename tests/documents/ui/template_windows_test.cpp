// The template windows under the offscreen platform: the shape picker, the
// document preview, the template editor and the template list.
#include "tests/documents/template_fixture.h"

#include "documents/ui/document_preview_window.h"
#include "documents/ui/shape_picker.h"
#include "documents/ui/template_editor_window.h"
#include "documents/ui/template_list_window.h"

#include "picture_checks.h"
#include "scripted_dialogs.h"
#include "widget_helpers.h"

#include "documents/template_editor_rows.h"
#include "documents/template_renderer.h"

#include "foundation/folders.h"
#include "foundation/grid_ops.h"
#include "foundation/paths.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/value_table_window.h"
#include "foundation/working_mode.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>

namespace bralvo::test {
namespace {

// The picker is checked twice: built directly to see which entry it selects, then through
// ScegliTipoDisegno to see what reaches the caller after OK and after Annulla.
TEST(ShapePicker, SelectsTheTypeAndReturnsTheChoice)
{
    // Types run from 1 to 6 and anything outside is pulled to the nearer end: 0 and -3 give 1, 9
    // gives 6, while 2 and 6 stay as they are.
    const struct {
        int64_t tipo;
        int64_t selezionato;
    } casi[] = {{0, 1}, {-3, 1}, {2, 2}, {6, 6}, {9, 6}};
    for (const auto& c : casi) {
        TFormScTipo f(c.tipo);
        EXPECT_EQ(f.scelta(), c.selezionato) << c.tipo;
    }
    // The entries count from 0 and the types from 1. The out-of-range 9 therefore shows voce(5),
    // which is type 6, and checking voce(1) brings back 2.
    int64_t tipo = 9;
    whenOpen<TFormScTipo>([](TFormScTipo& f) {
        EXPECT_EQ(f.windowTitle(), "Tipo di disegno");
        EXPECT_TRUE(f.voce(5)->isChecked());
        f.voce(1)->setChecked(true);
        click(f, "BitBtn_Ok");
    });
    EXPECT_TRUE(ScegliTipoDisegno(tipo));
    EXPECT_EQ(tipo, 2);
    // Checking voce(4) would give type 5, but Annulla must leave the caller's variable alone, so
    // tipo still holds the 2 chosen before.
    whenOpen<TFormScTipo>([](TFormScTipo& f) {
        f.voce(4)->setChecked(true);
        click(f, "BitBtn_Annulla");
    });
    EXPECT_FALSE(ScegliTipoDisegno(tipo));
    EXPECT_EQ(tipo, 2);
}

// Fixture with a rendered page ready in the global BitmapDocumento. The template has to be saved
// before StampaDocumento, which is given a file name and not the template in memory.
struct Anteprima : TemplateHome {
    Anteprima()
    {
        ModelloPreventivo();
        RigheDocumento(3);
        // The local variable hides the member function of the same name from its own initializer
        // onwards, hence the explicit this->.
        const QString file = this->file(QStringLiteral("/Preventivo.MsR"));
        SalvaModelloStampa(file);
        StampaDocumento(file, true, false, false);
        UltimaImmagineDocumento = QStringLiteral("Preventivo AntSt");
    }
    // BitmapDocumento is global and outlives the fixture, so it is emptied here to keep this page
    // from reaching the next test.
    ~Anteprima() { BitmapDocumento = QImage(); }
    ScriptedDialogs d;
};

TEST(DocumentPreview, TheClickedPointInMillimetres)
{
    Anteprima a;
    ASSERT_FALSE(BitmapDocumento.isNull());
    const double sx = 3.5, sy = 4.25;
    // Set inside the handler and checked after the call. If the window never opened, the
    // expectations in the handler would not run and the test would pass without having tested
    // anything.
    bool aperta = false;
    whenOpen<TFormAntpStDoc>([&](TFormAntpStDoc& w) {
        aperta = true;
        EXPECT_EQ(w.windowTitle(), "Anteprima di Stampa");
        SalvaPerVedere(w.grab().toImage(), QStringLiteral("documento_anteprima.png"));
        EXPECT_EQ(w.Image1->size(), BitmapDocumento.size()) << "the whole page, scrollable";
        // The scales are pixels per millimetre: the click lands on pixel (70, 42), since 4.25 * 10
        // = 42.5 is cut to 42. Divided back, that is 20 and about 9.88, and the window is expected
        // to report 19 and 9.
        QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint(int(sx * 20), int(sy * 10)));
        EXPECT_EQ(PuntoXDocumento, 19);
        EXPECT_EQ(PuntoYDocumento, 9);
        EXPECT_EQ(w.Image1->toolTip(), "19,9");
        // The answer is queued before CoordinatePunto runs, because the message appears during
        // that call.
        a.d.expectMessage(QStringLiteral("Le coordinate del punto sono: x = 19     y = 9"));
        w.CoordinatePunto();
        // Without "Modifica Modulo" a double click does nothing.
        QTest::mouseDClick(w.Image1, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(w.isVisible());
        // AnteprimaDocumento returns only once the window is closed, so the handler has to end by
        // closing it.
        w.reject();
    });
    AnteprimaDocumento(false, QString(), sx, sy, 0, 0, 3);
    EXPECT_TRUE(aperta);
    EXPECT_FALSE(ModificaModuloScelta);
}

// Covers the preview opened with modification allowed: the name a bitmap is saved under, the name
// remembered for the next save, and the double click that asks to modify the template.
TEST(DocumentPreview, ModifyModuleAndTheSavedBitmaps)
{
    Anteprima a;
    whenOpen<TFormAntpStDoc>([&](TFormAntpStDoc& w) {
        ASSERT_TRUE(w.ModificaModulo1->isVisible());
        const QString jpg = a.file(QStringLiteral("/pagina.jpg"));
        a.d.expectSaveFile(jpg);
        // The chosen name ends in .jpg, yet the file written is pagina.bmp and no .jpg appears.
        // UltimaImmagineDocumento still keeps the name as it was chosen.
        w.Salva(3);
        EXPECT_TRUE(QFile::exists(a.file(QStringLiteral("/pagina.bmp"))));
        EXPECT_FALSE(QFile::exists(jpg));
        EXPECT_EQ(UltimaImmagineDocumento, jpg);
        // The next save proposes the ".jpg" name again.
        a.d.expectSaveFile(QString());
        // The empty name queued above stands for a cancelled dialog. This save is made only to
        // read, in the last dialog shown, which name was proposed.
        w.Salva(1);
        EXPECT_TRUE(a.d.shown().back().contains(QStringLiteral("pagina.jpg"))) << a.d.shown().back().toStdString();
        // With modification allowed, the double click both records the choice and closes the
        // window; nothing else in this handler closes it.
        QTest::mouseDClick(w.Image1, Qt::LeftButton, {}, QPoint(5, 5));
    });
    AnteprimaDocumento(true, QStringLiteral("Preventivo"), 3, 3, 0, 0, 3);
    EXPECT_TRUE(ModificaModuloScelta);
    // Without a page no window opens.
    BitmapDocumento = QImage();
    // ModificaModuloScelta is still true from the first preview. The call must clear it even
    // though it opens no window, or a caller would act on the earlier choice.
    AnteprimaDocumento(true, QString(), 3, 3, 0, 0, 3);
    EXPECT_FALSE(ModificaModuloScelta);
}

// The quotation template saved in the archive folder under a name.
struct Modelli : TemplateHome {
    // Writes two templates that differ in known values. OFFERTA is saved first, with its first
    // header field at x 10; the global template is then changed and saved as Bolla, with x 40,
    // sheet width 200, a constant, a figure of type 4 and a note. Clearing the global at the end
    // means a test sees these values only after reading a file.
    Modelli()
    {
        QDir().mkpath(CartellaArchivi());
        ModelloPreventivo();
        SalvaModelloStampa(archivio(QStringLiteral("OFFERTA")));
        ModelloStampa.CampiTestata[0].x1 = 40;
        ModelloStampa.LarghezzaFoglio = 200;
        ModelloStampa.CampiCostanti[0] = Parte1(40, 10, 10);
        ModelloStampa.TestiCostanti[0] = QStringLiteral("Bolla di consegna");
        ModelloStampa.FigureSchema[0] = {4, 0, 0, 1, 10, 10, 50, 30};
        ModelloStampa.Annotazione = QStringLiteral("Consegne");
        SalvaModelloStampa(archivio(QStringLiteral("Bolla")));
        AzzeraModelloStampa();
    }
    // Both globals are put back, since a list left enlarged by one test would open enlarged in the
    // next.
    ~Modelli() { BitmapDocumento = QImage(); AnteprimaIngrandita = false; }
    QString archivio(const QString& nome) const { return NomeFileCompleto(Cartelle.Archivi, nome, EstModelloStampa()); }
    ScriptedDialogs d;
    // Members are built before the constructor body runs, so this editor exists before the two
    // template files are written.
    TFormModPdP editor;
};

// Follows one edit from the grid to the file: OK must change the bytes on disk, and Annulla must
// leave them exactly as they were.
TEST(TemplateEditor, OpensOnThePointsElementAndOkWritesBeforeClosing)
{
    Modelli m;
    const QByteArray prima = BytesFile(m.archivio(QStringLiteral("OFFERTA")));
    whenOpen<TFormModPdP>([&](TFormModPdP& e) {
        EXPECT_EQ(e.windowTitle(), "Modifica File Parametri OFFERTA");
        EXPECT_EQ(test::buttonsWithoutPicture(
                      e, {"Button_Attiva", "Button_Disattiva", "Button_Adatta", "Button_Calcolatrice"}),
                  QStringList());
        EXPECT_EQ(e.PageControl1->currentIndex(), TFormModPdP::SchDati);
        EXPECT_EQ(e.grigliaCorrente(), GrigliaTestata);
        EXPECT_EQ(e.contenuto().Testata.row(), 1);
        // Cells are addressed column first, then row: column 3 of row 1 is the x of the first
        // header field.
        EXPECT_EQ(e.contenuto().Testata.cell(3, 1), "10");
        for (int i = 0; i < e.PageControl1->count(); ++i) {
            e.PageControl1->setCurrentIndex(i);
            // Lets the page just shown finish its layout before it is captured.
            QCoreApplication::processEvents();
            SalvaPerVedere(e.grab().toImage(), QStringLiteral("editor_%1.png").arg(i));
        }
        // Numbers are typed with a decimal comma; the value read back from the file below is 12.5.
        e.contenuto().Testata.setCell(3, 1, QStringLiteral("12,5"));
        click(e, "BitBtn_Ok");
    });
    EXPECT_TRUE(ModificaModelloStampa(QStringLiteral("OFFERTA"), EstModelloStampa(), 20, 30));
    EXPECT_NE(BytesFile(m.archivio(QStringLiteral("OFFERTA"))), prima);
    // Reads the file again, so that the check is on what was written and not on what the global
    // template held in memory.
    LetturaModelloStampa(m.archivio(QStringLiteral("OFFERTA")));
    EXPECT_EQ(ModelloStampa.CampiTestata[0].x1, 12.5);

    // "Annulla" writes nothing; x of 0 locates nothing.
    const QByteArray scritto = BytesFile(m.archivio(QStringLiteral("OFFERTA")));
    whenOpen<TFormModPdP>([&](TFormModPdP& e) {
        EXPECT_EQ(e.PageControl1->currentIndex(), TFormModPdP::SchDimensioni);
        e.contenuto().Testata.setCell(3, 1, QStringLiteral("99"));
        click(e, "BitBtn_Annulla");
    });
    EXPECT_FALSE(ModificaModelloStampa(QStringLiteral("OFFERTA"), EstModelloStampa(), 0, 30));
    EXPECT_EQ(BytesFile(m.archivio(QStringLiteral("OFFERTA"))), scritto);
}

// Opened on "Dimensioni" (no point given), the field grids are fitted while
// their pages are hidden; shown, each "Campo" column holds its longest name
// whole ("Nome Cliente", "Totale Imponibile", "Totale Preventivo").
TEST(TemplateEditor, TheFieldNamesFitTheirColumnOnEveryPage)
{
    Modelli m;
    whenOpen<TFormModPdP>([&](TFormModPdP& e) {
        EXPECT_EQ(e.PageControl1->currentIndex(), TFormModPdP::SchDimensioni);
        struct Pagina {
            int scheda;
            GrigliaModello griglia;
        };
        for (const Pagina p : {Pagina{TFormModPdP::SchDati, GrigliaTestata}, Pagina{2, GrigliaDettaglio}}) {
            e.PageControl1->setCurrentIndex(p.scheda);
            // The column widths are read after the page has been shown and its pending events
            // handled, which is the state the user sees.
            QCoreApplication::processEvents();
            const StringGrid& g = e.contenuto().griglia(p.griglia);
            int piuLungo = 0;
            QString nome;
            // Row 0 holds the column titles and is left out. The widest name is kept with its
            // text, so a failure says which name does not fit.
            for (int r = 1; r < g.rowCount(); ++r)
                if (const int w = MisuraTestoGriglia(g, g.cell(1, r)); w > piuLungo) {
                    piuLungo = w;
                    nome = g.cell(1, r);
                }
            // The column needs 4 pixels beyond the measured text.
            EXPECT_GE(g.colWidth(1), piuLungo + 4) << p.scheda << ": " << nome.toStdString();
        }
        click(e, "BitBtn_Annulla");
    });
    ModificaModelloStampa(QStringLiteral("OFFERTA"), EstModelloStampa(), 0, 30);
}

// A failed save must lose nothing: the error is shown, the window stays open and the typed value
// is still in the grid, so the user can try again or cancel.
TEST(TemplateEditor, AFileThatCannotBeWrittenKeepsTheEditorOpen)
{
    Modelli m;
    // A folder with the template's own file name makes the write fail without depending on the
    // permissions of the user running the tests.
    ASSERT_TRUE(QDir().mkpath(m.archivio(QStringLiteral("Cartella"))));
    whenOpen<TFormModPdP>([&](TFormModPdP& e) {
        e.contenuto().Testata.setCell(3, 1, QStringLiteral("7"));
        m.d.expectError(QStringLiteral("Cartella"));
        click(e, "BitBtn_Ok");
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.contenuto().Testata.cell(3, 1), "7");
        click(e, "BitBtn_Annulla");
    });
    EXPECT_FALSE(ModificaModelloStampa(QStringLiteral("Cartella"), EstModelloStampa(), 0, 0));
}

// An import replaces the contents but not the destination: the editor holds Bolla's values while
// file() still names OFFERTA. After Button_DuplicaPdf, OK writes to OFFERTA_Pdf, so OFFERTA keeps
// x 10 and the twin gets x 40.
TEST(TemplateEditor, ImportKeepsTheFileAndThePdfTwinIsWrittenOnRequest)
{
    Modelli m;
    whenOpen<TFormModPdP>([&](TFormModPdP& e) {
        m.d.expectOpenFile(m.archivio(QStringLiteral("Bolla")));
        e.Importa();
        // Every grid and control takes the imported template.
        EXPECT_EQ(e.contenuto().Testata.cell(3, 1), "40");
        EXPECT_EQ(child<QSpinBox>(e, "SpinEdit2")->value(), 200);
        EXPECT_EQ(e.contenuto().Costanti.cell(1, 1), "Bolla di consegna");
        EXPECT_EQ(e.contenuto().Schema.cell(2, 1), NomeFigura(4));
        EXPECT_EQ(child<QLineEdit>(e, "Edit1")->text(), "Consegne");
        EXPECT_EQ(e.file(), m.archivio(QStringLiteral("OFFERTA")));
        // Image 1 inserted: the PDF twin can be made the file "OK" writes.
        child<QCheckBox>(e, "CheckBoxIm1")->setChecked(true);
        ASSERT_TRUE(e.Button_DuplicaPdf->isVisible());
        click(e, "Button_DuplicaPdf");
        click(e, "BitBtn_Ok");
    });
    EXPECT_TRUE(ModificaModelloStampa(QStringLiteral("OFFERTA"), EstModelloStampa(), 0, 0));
    EXPECT_TRUE(QFile::exists(m.archivio(QStringLiteral("OFFERTA_Pdf"))));
    LetturaModelloStampa(m.archivio(QStringLiteral("OFFERTA")));
    EXPECT_EQ(ModelloStampa.CampiTestata[0].x1, 10);
    LetturaModelloStampa(m.archivio(QStringLiteral("OFFERTA_Pdf")));
    EXPECT_EQ(ModelloStampa.CampiTestata[0].x1, 40);
}

// Picks the first value of the value table that opens next, after checking
// its title.
void PrimoValore(const char* titolo)
{
    const QString atteso = QString::fromUtf8(titolo);
    // The title is captured by value because the handler runs after PrimoValore has returned, when
    // its locals are gone.
    whenOpen<TFormTabell2>([atteso](TFormTabell2& t) {
        EXPECT_EQ(t.windowTitle(), atteso);
        t.Griglia().setRow(1);
        click(t, "Button_OK");
    });
}

// A double click on a cell of a grid, scrolled into view first, that opens
// the value table titled `titolo`.
void DoppioClicTabella(GridView* v, int colonna, int riga, const char* titolo)
{
    QCoreApplication::processEvents(); // the tab just shown takes its size
    v->scrollTo(v->indexForCell(colonna, riga));
    // The centre is taken after scrolling, as the cell's rectangle moves with the view. A point
    // outside the viewport would miss the cell, hence the check that follows.
    const QPoint centro = v->cellRect(colonna, riga).center();
    ASSERT_TRUE(v->viewport()->rect().contains(centro)) << colonna << " " << riga;
    // Queued before the clicks, because the double click opens the table and does not return until
    // it is closed.
    PrimoValore(titolo);
    // The press before the double click, as a mouse gives it.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, centro);
}

TEST(TemplateEditor, CellKeysRowCommandsValueTablesAndNotesInTheWindow)
{
    Modelli m;
    QDir().mkpath(FileProgramma(QStringLiteral("Help")));
    // The help file has to be in place before the next editor is built; the one inside the fixture
    // was made too early to find it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_EXAMPLES "/Help/FormModPdP108.rtf"),
                            FileProgramma(QStringLiteral("Help/FormModPdP108.rtf"))));
    TFormModPdP editor; // loads its help when it is made
    // Each value is followed by a line with its description. The space after "N." and the one
    // before "mm" belong to the values and must reach the cells untrimmed.
    m.home.writeBytes(QStringLiteral("Dati/Archivi/TabPdpPrefisso.tab"), "N. \r\nnumero\r\n");
    m.home.writeBytes(QStringLiteral("Dati/Archivi/TabPdpSuffisso.tab"), " mm\r\nmillimetri\r\n");
    m.home.writeBytes(QStringLiteral("Dati/Archivi/TpFigura.tab"), "Cornice\r\n\r\n");
    m.home.writeBytes(QStringLiteral("Dati/Archivi/DescPdP.tab"), "Condizioni di vendita\r\n\r\n");
    // Removes any file left from earlier, so the copy and paste steps below start without old
    // rows.
    QFile::remove(FileAppuntiModello(GrigliaTestata));
    whenOpen<TFormModPdP>([&](TFormModPdP& e) {
        rEditorModello& c = e.contenuto();
        e.PageControl1->setCurrentIndex(TFormModPdP::SchDati);
        GridView* dati = e.vista(GrigliaTestata);
        // Enter on "+" takes the cell above; Tab reformats a number.
        c.Testata.setCell(3, 2, QStringLiteral("+"));
        e.seleziona(GrigliaTestata, 3, 2);
        QTest::keyClick(dati, Qt::Key_Return);
        EXPECT_EQ(c.Testata.cell(3, 2), "10");
        // Leaving the cell with Tab trims the spaces and drops the trailing zero, so " 12,50 "
        // becomes "12,5".
        c.Testata.setCell(2, 2, QStringLiteral(" 12,50 "));
        e.seleziona(GrigliaTestata, 2, 2);
        QTest::keyClick(dati, Qt::Key_Tab);
        EXPECT_EQ(c.Testata.cell(2, 2), "12,5");

        // "Duplica riga" on the last header row changes nothing.
        c.Testata.setCell(2, 120, QStringLiteral("7"));
        // Row 120 is the last and has no row below to take the copy. Its neighbour is recorded
        // too, to show that the command does not write upwards instead.
        const QStringList penultima = c.Testata.rowTexts(119);
        e.seleziona(GrigliaTestata, 2, 120);
        click(e, "Button_Duplica");
        EXPECT_EQ(c.Testata.rowTexts(119), penultima);
        EXPECT_EQ(c.Testata.cell(2, 120), "7");

        // Rows 1 and 2 copied, pasted from row 120: one row is left.
        e.seleziona(GrigliaTestata, 2, 1);
        click(e, "Button_Copia");
        e.seleziona(GrigliaTestata, 2, 2);
        // Button_Aggiungi adds row 2 to the row already copied, where a second Button_Copia would
        // be a different test.
        click(e, "Button_Aggiungi");
        e.seleziona(GrigliaTestata, 2, 120);
        click(e, "Button_Incolla");
        // Row 2 holds "12,5" in this column, so "100" shows that the one row that fitted was row
        // 1. The field name in column 1 stays that of row 120: a paste brings the values, not the
        // name.
        EXPECT_EQ(c.Testata.cell(2, 120), "100");
        EXPECT_EQ(c.Testata.cell(1, 120), NomeCampoTestata(120));
        EXPECT_EQ(c.Testata.row(), 120);

        // The value tables of the prefix and suffix columns.
        DoppioClicTabella(dati, 24, 1, "Tabella Prefisso");
        EXPECT_EQ(c.Testata.cell(24, 1), "N. ");
        DoppioClicTabella(dati, 25, 1, "Tabella Suffisso");
        EXPECT_EQ(c.Testata.cell(25, 1), " mm");

        // Schema: the copy of row 89 pushes figure 90 out; the note's table.
        e.PageControl1->setCurrentIndex(TFormModPdP::SchSchema);
        c.Schema.setCell(1, 89, QStringLiteral("F89"));
        c.Schema.setCell(1, 90, QStringLiteral("F90"));
        e.seleziona(GrigliaSchema, 1, 89);
        click(e, "Button_Duplica");
        EXPECT_EQ(c.Schema.cell(1, 90), "F89");
        DoppioClicTabella(e.vista(GrigliaSchema), 1, 3, "Tabella Tipo Figura");
        EXPECT_EQ(c.Schema.cell(1, 3), "Cornice");

        // The descriptions table on a constant, shown on the constants grid only.
        e.PageControl1->setCurrentIndex(TFormModPdP::SchCostanti);
        e.seleziona(GrigliaCostanti, 1, 5);
        auto* descrizioni = child<QPushButton>(e, "Button_Descrizioni");
        ASSERT_TRUE(descrizioni->isVisible());
        PrimoValore("Tabella delle Descrizioni");
        descrizioni->click();
        EXPECT_EQ(c.Costanti.cell(1, 5), "Condizioni di vendita");
        // Selecting a cell of another grid is enough to hide the button.
        e.seleziona(GrigliaTestata, 1, 5);
        EXPECT_FALSE(descrizioni->isVisible());

        // The constants help supplied with the program; a double click opens
        // it in the help viewer.
        auto* aiuto = child<QTextEdit>(e, "RichEdit_Costanti");
        EXPECT_TRUE(aiuto->toPlainText().contains(QStringLiteral("[RigaInd1]"))) << aiuto->toPlainText().toStdString();
        bool visto = false;
        // The handler accepts any dialog and records whether the title was right; the check after
        // the click also fails if no dialog opened at all.
        whenOpen<QDialog>([&visto](QDialog& v) {
            visto = v.windowTitle() == QStringLiteral("Help");
            v.reject();
        });
        QTest::mouseDClick(aiuto->viewport(), Qt::LeftButton);
        EXPECT_TRUE(visto);

        // A double click on the empty notes box takes its hint.
        e.PageControl1->setCurrentIndex(TFormModPdP::SchPreferenze);
        auto* note = child<QLineEdit>(e, "Edit1");
        EXPECT_EQ(note->toolTip(), "OFFERTA");
        QTest::mouseDClick(note, Qt::LeftButton);
        EXPECT_EQ(note->text(), "OFFERTA");
        // With text already in the box, the double click must not replace it with the hint.
        note->setText(QStringLiteral("Offerte ai clienti"));
        QTest::mouseDClick(note, Qt::LeftButton);
        EXPECT_EQ(note->text(), "Offerte ai clienti");
        click(e, "BitBtn_Annulla");
    });
    EXPECT_FALSE(ModificaModelloStampa(QStringLiteral("OFFERTA"), EstModelloStampa(), 0, 0));
}

TEST(TemplateEditor, LayoutToolsFromTheDimensionsTab)
{
    Modelli m;
    // The page before and after, through the renderer's preview.
    auto pagina = [&](const char* nome) {
        StampaDocumento(QStringLiteral("OFFERTA.MsR"), true, false, false);
        SalvaPerVedere(BitmapDocumento, QString::fromLatin1(nome));
    };
    pagina("strumenti_prima.png");
    whenOpen<TFormModPdP>([&](TFormModPdP& e) {
        child<QRadioButton>(e, "RadioButton_Riduci")->setChecked(true);
        child<QCheckBox>(e, "CheckBox_X")->setChecked(true);
        child<QSpinBox>(e, "SpinEdit_xDi")->setValue(10);
        auto* strumento = child<QPushButton>(e, "Button_Intervallo");
        // The button takes its caption from the selected radio button.
        EXPECT_EQ(strumento->text(), "Riduci");
        ASSERT_TRUE(strumento->isEnabled());
        m.d.expectMessage(QStringLiteral("Operazione terminata"));
        strumento->click();
        // 189 is nine tenths of 210, the effect of a reduction by 10 in the x direction.
        EXPECT_EQ(e.contenuto().Valori.LarghezzaFoglio, 189);
        EXPECT_EQ(e.contenuto().Testata.cell(7, 1), "9");
        // Centring works on the sheet already reduced: the expected margin of 5 comes from the
        // width 189, so swapping the two tools would change it.
        click(e, "Button_Centra");
        EXPECT_EQ(e.contenuto().Valori.SpazioSinistra, 5); // trunc((189 - 171 - 9 + 1) / 2)
        SalvaPerVedere(e.grab().toImage(), QStringLiteral("editor_strumenti.png"));
        click(e, "BitBtn_Ok");
    });
    EXPECT_TRUE(ModificaModelloStampa(QStringLiteral("OFFERTA"), EstModelloStampa(), 0, 0));
    pagina("strumenti_dopo.png");
}

TEST(TemplateList, ListsPreviewsEnlargesDeletesAndReturnsTheName)
{
    Modelli m;
    // The list is in alphabetical order, not the order of saving, and the template saved as
    // OFFERTA is listed as "Offerta".
    EXPECT_EQ(ElencoModelli(), (QStringList{"Bolla", "Offerta"}));
    // Cancelled after previewing another: the name passed in.
    whenOpen<TFormLeggiPdp>([&](TFormLeggiPdp& l) {
        EXPECT_EQ(l.windowTitle(), " Elenco Modelli documento");
        EXPECT_EQ(test::buttonsWithoutPicture(l, {"Button_Prec", "Button_Succ", "Button_ok", "Button_Rid", "Button_Ingr",
                                                  "Button_Mod", "Button_Canc", "BitBtn5"}),
                  QStringList());
        // No stored geometry: 98 % of the screen's height.
        EXPECT_EQ(l.height(), int(std::lrint(LeggiMetricheSchermo().schermo.height() * 0.98)));
        EXPECT_EQ(l.ListBox1->currentItem()->text(), "Offerta");
        EXPECT_FALSE(l.Image1->pixmap().isNull());
        SalvaPerVedere(l.grab().toImage(), QStringLiteral("modelli.png"));
        // Previewing changes ModelloCorrente at once, but closing with BitBtn2 must still return
        // the name passed in.
        l.Anteprima(QStringLiteral("Bolla"));
        EXPECT_EQ(ModelloCorrente, "Bolla");
        click(l, "BitBtn2");
    });
    EXPECT_EQ(ScegliModello(QStringLiteral("Offerta")), "Offerta");
    // Chosen enlarged: the next opening is enlarged too.
    whenOpen<TFormLeggiPdp>([&](TFormLeggiPdp& l) {
        l.Anteprima(QStringLiteral("Bolla"));
        click(l, "Button_Ingr");
        // isVisibleTo asks whether the panel would show within this window, whatever the state of
        // the window itself.
        EXPECT_TRUE(l.Panel_Navig->isVisibleTo(&l));
        EXPECT_TRUE(l.Button_Succ->isEnabled());
        click(l, "Button_ok");
    });
    EXPECT_EQ(ScegliModello(QStringLiteral("Offerta")), "Bolla");
    EXPECT_TRUE(AnteprimaIngrandita);
    whenOpen<TFormLeggiPdp>([&](TFormLeggiPdp& l) {
        EXPECT_FALSE(l.GroupBox1->isVisibleTo(&l));
        SalvaPerVedere(l.grab().toImage(), QStringLiteral("modelli_ingrandita.png"));
        l.Ingrandisci();
        // The answer to the confirmation is queued before Cancella asks for it. Afterwards one of
        // the two entries is left and the file itself is gone from the archive.
        m.d.expectQuestion(QStringLiteral("Confermi cancellazione modello \"Offerta\""), 1);
        l.Anteprima(QStringLiteral("Offerta"));
        l.Cancella();
        EXPECT_EQ(l.ListBox1->count(), 1);
        l.reject();
    });
    ScegliModello(QStringLiteral("Offerta"));
    EXPECT_FALSE(QFile::exists(m.archivio(QStringLiteral("OFFERTA"))));
    EXPECT_FALSE(LineeSpesseAnteprima);
}

TEST(TemplateList, GeometryWithoutAStoredOne)
{
    // The height becomes 98 % of the screen's: 768 gives 752.64, rounded to 753, and 600 gives
    // 588. In the last case 66 is gained and the width grows by 47; half of that taken from a left
    // edge of 4 would be negative, so it stops at 1.
    const struct {
        rPosForm predefinita;
        int altezzaSchermo;
        rPosForm attesa;
    } casi[] = {
        // 668 -> 753: 85 gained, the width 60 wider, 30 to the left.
        {{1024, 668, 50, 171}, 768, {1084, 753, 1, 141}},
        // The left edge stays at 1 at least.
        {{1024, 668, 50, 10}, 768, {1084, 753, 1, 1}},
        {{792, 522, 39, 4}, 600, {839, 588, 1, 1}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(GeometriaElencoModelli(c.predefinita, c.altezzaSchermo), c.attesa) << c.altezzaSchermo;
}

TEST(TemplateList, TheChooserWithoutTheList)
{
    Modelli m;
    m.d.expectOpenFile(m.archivio(QStringLiteral("Bolla")));
    // With the list switched off a file dialog is used instead. The result is the bare file name,
    // without the archive folder, and the third argument is appended to the dialog's title.
    EXPECT_EQ(ScegliFileModello(false, QStringLiteral("Offerta.MsR"), QStringLiteral("(Preventivo)")), "Bolla.MsR");
    EXPECT_TRUE(m.d.shown().back().contains(QStringLiteral("Parametri per la stampa su modulo prestampato (Preventivo)")))
        << m.d.shown().back().toStdString();
    // An empty name stands for a cancelled dialog, and the name passed in comes back unchanged.
    m.d.expectOpenFile(QString());
    EXPECT_EQ(ScegliFileModello(false, QStringLiteral("Offerta.MsR"), QString()), "Offerta.MsR");
}

} // namespace
} // namespace bralvo::test
