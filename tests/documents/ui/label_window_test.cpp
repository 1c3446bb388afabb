// The label window under the offscreen platform: opening on a table with the
// starter file, changing the file, editing a field row, grouping, saving and
// reopening, the preview, a print to a PDF file, closing without saving, the
// bar-mode captions, and the alignment picker.
#include "tests/documents/label_fixture.h"

#include "documents/label_data.h"
#include "documents/label_form.h"
#include "documents/ui/alignment_picker.h"
#include "documents/ui/label_window.h"

#include "picture_checks.h"
#include "scripted_dialogs.h"
#include "widget_helpers.h"

#include "reports/print/ui/print_printer.h"
#include "reports/ui/plan_preview_window.h"

#include "foundation/calculator.h"
#include "foundation/named_config.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace bralvo::test {
namespace {

// A totals table of the main window: code, reference, material, pieces,
// sizes, the stock item, and a note split by "##".
StringGrid Totali()
{
    const char* righe[][8] = {
        {"Cod.", "Riferimento", "Materiale", "Pezzi", "Larg.", "Alt.", "Pannello", "Note"},
        {"1", "RA-10", "MDF", "10", "500", "300", "1", "fragile##lato A"},
        {"2", "RB-04", "MDF", "4", "500", "300", "1", ""},
        {"3", "RC-02", "PINO", "2", "800", "400", "2", ""},
    };
    StringGrid t(8, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c)
            t.setCell(c, r, QString::fromLatin1(righe[r][c]));
    return t;
}

struct Finestra : LabelHome {
    Finestra()
    {
        for (const char* est : {"etc", "etL"})
            QFile::copy(QStringLiteral(BRALVO_EXAMPLES "/Dati/Archivi/Articoli.") + QLatin1String(est),
                        archivio(QStringLiteral("Articoli.") + QLatin1String(est)));
        QDir().mkpath(FileProgramma(QStringLiteral("Help")));
        QFile::copy(QStringLiteral(BRALVO_EXAMPLES "/Help/FormStEtic_Brv.rtf"),
                    FileProgramma(QStringLiteral("Help/FormStEtic_Brv.rtf")));
        DirLavoro.GestioneFoto = false;
        Parametri.GestioneBordatura = true;
    }
    ~Finestra() { ChiediStampante = nullptr; }
    ScriptedDialogs d;
};

// Every page as it shows inside a main window on a 1366 x 768 screen.
void Vedi(TFormStEtic& w, const QString& nome)
{
    w.resize(1336, 738);
    for (int i = 0; i < w.PageControl->count(); ++i) {
        w.PageControl->setCurrentIndex(i);
        QApplication::processEvents();
        SalvaPerVedere(w.grab().toImage(), nome + QStringLiteral("_%1.png").arg(i));
    }
    w.PageControl->setCurrentIndex(0);
}

TEST(LabelWindow, OpensOnTheTableWithTheStarterFileAndItsCaptions)
{
    for (bool barre : {false, true}) {
        SCOPED_TRACE(barre);
        Finestra f;
        ImpostaModoBarre(barre);
        UltimoFileEtichette() = QStringLiteral("Sparito"); // gone: "Articoli" is used
        TFormStEtic w(Totali(), true);
        w.show();
        EXPECT_EQ(w.windowTitle(), "Stampa Etichette");
        EXPECT_EQ(w.Edit_File->text(), "Articoli");
        EXPECT_FALSE(w.parametriModificati());
        EXPECT_FALSE(w.BitBtn_Importa->isVisible());
        EXPECT_TRUE(w.BitBtn_Stampa->isVisible());
        EXPECT_EQ(w.PageControl->currentIndex(), TFormStEtic::PagStampa);
        EXPECT_EQ(w.PageControl->tabText(TFormStEtic::PagDati), "Dati");
        EXPECT_EQ(w.CheckBox_OrdinaPannelli->text(), barre ? "Ordina le etichette rispetto ai Profili"
                                                            : "Ordina le etichette rispetto ai pannelli");
        EXPECT_EQ(child<QRadioButton>(w, "RadioButton_Immagine1_2")->text(),
                  barre ? QString::fromUtf8("Tagli a 45° sul pezzo") : QStringLiteral("Bordatura del pezzo"));
        // The starter layout is loaded: the reference with its Code 128.
        EXPECT_EQ(w.grigliaCampi().cell(2, 3), "88");
        EXPECT_EQ(w.grigliaCampi().cell(1, 3), "Riferimento");
        // Three rows, one copy each, on the starter sheet of 2 x 8 labels.
        EXPECT_EQ(w.Label_Stato->text(), "Pagine 1    (Etichette = 3  /  Etic. x pag.= 16)");
        EXPECT_EQ(DatiEtichette.Tabella.cell(9, 0), "Note-2");
        EXPECT_EQ(DatiEtichette.Tabella.cell(9, 1), "lato A");
        // The help page shows the help text of the program folder.
        ASSERT_EQ(w.PageControl->count(), 8);
        EXPECT_EQ(w.PageControl->tabText(TFormStEtic::PagHelp), "Help");
        EXPECT_TRUE(child<QTextEdit>(w, "RichEdit_Help")->toPlainText().startsWith(QStringLiteral("Stampa Etichette\n")));
        // "Calcolatrice" opens the calculator without taking a result.
        const auto calcolatrice = ApriCalcolatrice;
        int aperta = 0;
        ApriCalcolatrice = [&](const QString&, bool riporta, QString&) {
            EXPECT_FALSE(riporta);
            ++aperta;
            return false;
        };
        click(w, "BitBtn_Calcolatrice");
        ApriCalcolatrice = calcolatrice;
        EXPECT_EQ(aperta, 1);
        Vedi(w, barre ? QStringLiteral("etichette_barre") : QStringLiteral("etichette_pannelli"));
        w.reject();
        EXPECT_TRUE(f.d.allAnswered());
    }
}

// In every language each header of the field and constant tables shows whole
// in its column, drawn bold as the header row may be, and the status line
// carries the dot of "Etic. x pag." once.
TEST(LabelWindow, HeadersFitAndTheStatusReadsInEveryLanguage)
{
    Finestra f;
    QFile dizionario(QStringLiteral(BRALVO_EXAMPLES "/Altri/Dizionario.dat"));
    ASSERT_TRUE(dizionario.open(QIODevice::ReadOnly));
    f.home.writeBytes("Altri/Dizionario.dat", dizionario.readAll());
    const char* const perPagina[] = {"", "Etic. x pag.= 16", "Labels per pg.= 16", "Etiq. por pág.= 16",
                                     "Étiq. par p.= 16", "Etik. pro S.= 16"};
    for (int lingua = 1; lingua <= 5; ++lingua) {
        SCOPED_TRACE(lingua);
        f.home.writeBytes("Dati/Sys/Lingua.dat", QByteArray::number(lingua) + "\r\n");
        LeggiLingua();
        DizionarioDaRicaricare = true;
        TFormStEtic w(Totali(), true);
        w.show();
        for (GridView* vista : {w.StringGrid_Campi, w.StringGrid_Costanti}) {
            QFont neretto = vista->cellFont();
            neretto.setBold(true);
            const QFontMetrics fm(neretto);
            for (int c = 0; c < vista->grid().colCount(); ++c)
                EXPECT_GT(vista->grid().colWidth(c), fm.horizontalAdvance(vista->grid().cell(c, 0)))
                    << vista->grid().cell(c, 0).toStdString();
        }
        EXPECT_TRUE(w.Label_Stato->text().contains(QString::fromUtf8(perPagina[lingua])))
            << w.Label_Stato->text().toStdString();
        w.reject();
    }
}

TEST(LabelWindow, EditSaveReopenAndCloseWithoutSaving)
{
    Finestra f;
    ImpostaModoBarre(false);
    UltimoFileEtichette() = QStringLiteral("Articoli");
    const QByteArray articoli = BytesFile(f.archivio(QStringLiteral("Articoli.etc")));
    {
        TFormStEtic w(Totali(), true);
        w.show();
        // "Cambia ..." to a file of the archive folder that does not exist
        // yet: its name goes into the box, the defaults are shown.
        f.d.expectOpenFile(f.archivio(QStringLiteral("Scaffali.etc")));
        f.d.expectError(QStringLiteral("non trovato"));
        w.Cambia();
        EXPECT_EQ(w.Edit_File->text(), "Scaffali");
        EXPECT_TRUE(w.parametriModificati());

        // A field row: font, alignment, then row 90 copied onto row 2.
        w.PageControl->setCurrentIndex(TFormStEtic::PagCampi);
        StringGrid& c = w.grigliaCampi();
        c.setCell(2, 90, QStringLiteral("25"));
        c.setCell(17, 90, QStringLiteral("cm"));
        c.setCurrent(3, 90);
        f.d.expectFont({QStringLiteral("Courier New"), 1 | 4, 14, 255});
        w.Carattere();
        EXPECT_EQ(c.cell(6, 90), "4");
        whenOpen<TFormScAllineam>([](TFormScAllineam& a) {
            a.voce(2)->setChecked(true);
            a.accept();
        });
        w.Allinea();
        EXPECT_EQ(c.cell(9, 90), "2");
        w.Copia();
        c.setCurrent(3, 2);
        w.Incolla();
        EXPECT_EQ(c.cell(1, 2), "Cod.");
        EXPECT_EQ(c.cell(5, 2), "Courier New");
        EXPECT_EQ(c.cell(17, 2), "cm");

        // A cell typed as "+" takes the cell above.
        GridModel* m = w.StringGrid_Campi->gridModel();
        ASSERT_TRUE(m->setData(m->indexForCell(5, 3), QStringLiteral("+"), Qt::EditRole));
        EXPECT_EQ(c.cell(5, 3), "Courier New");
        // A quantity typed on "Dati" recounts the totals.
        GridModel* dati = w.StringGrid_Dati->gridModel();
        ASSERT_TRUE(dati->setData(dati->indexForCell(4, 3), QStringLiteral("5"), Qt::EditRole));
        EXPECT_EQ(w.Label_Totali->text(), "Totale Pezzi 19 - Distinti 3");
        ASSERT_TRUE(dati->setData(dati->indexForCell(4, 3), QStringLiteral("2"), Qt::EditRole));

        // Grouping twice gives the same table.
        w.PageControl->setCurrentIndex(TFormStEtic::PagDati);
        w.RaggruppaMisure();
        const QStringList una = DatiEtichette.Tabella.rowTexts(1) + DatiEtichette.Tabella.rowTexts(2);
        EXPECT_EQ(DatiEtichette.Tabella.cell(4, 1), "14");
        EXPECT_EQ(DatiEtichette.Tabella.cell(4, 2), "");
        w.RaggruppaMisure();
        EXPECT_EQ(DatiEtichette.Tabella.rowTexts(1) + DatiEtichette.Tabella.rowTexts(2), una);
        EXPECT_EQ(w.Label_Totali->text(), "Totale Pezzi 16 - Distinti 2");
        w.Salva();
        EXPECT_TRUE(w.isVisible()); // opened for printing: "Salva" keeps it open
        w.reject();
    }
    EXPECT_EQ(UltimoFileEtichette(), "Scaffali");
    EXPECT_TRUE(QFile::exists(f.archivio(QStringLiteral("Scaffali.etc"))));
    {
        TFormStEtic w(Totali(), true);
        EXPECT_EQ(w.Edit_File->text(), "Scaffali");
        EXPECT_EQ(ParametriEtichette.CampiEtichetta[1].Cart1, "Courier New");
        EXPECT_EQ(ParametriEtichette.CampiEtichetta[1].Suffisso, "cm");
        EXPECT_EQ(ParametriEtichette.CampiEtichetta[89].Alln1, 2);
        // A field edit followed by "Salva" with nothing else changed is kept.
        EXPECT_FALSE(w.parametriModificati());
        w.grigliaCampi().setCell(3, 5, QStringLiteral("12,5"));
        w.Salva();
        w.reject();
    }
    LeggiParametriEtichette(QStringLiteral("Scaffali"));
    EXPECT_EQ(ParametriEtichette.CampiEtichetta[4].x1, 12.5);
    {
        // "Chiudi" writes nothing.
        const QByteArray prima = BytesFile(f.archivio(QStringLiteral("Scaffali.etc")));
        TFormStEtic w(Totali(), true);
        w.grigliaCampi().setCell(3, 5, QStringLiteral("99"));
        w.Edit_File->setText(QStringLiteral("Articoli"));
        click(w, "BitBtn_Chiudi");
        EXPECT_EQ(BytesFile(f.archivio(QStringLiteral("Scaffali.etc"))), prima);
        EXPECT_EQ(BytesFile(f.archivio(QStringLiteral("Articoli.etc"))), articoli);
    }
}

// Ticking "Ordina le etichette rispetto ai pannelli" sorts the labels as the
// stock-item sort does, whether or not the window is on screen yet.
TEST(LabelWindow, TickingTheStockOrderSortsTheLabels)
{
    Finestra f;
    Ultimo.OrdinaEtichettePannelli = false;
    TFormStEtic w(Totali(), true);
    const auto riferimenti = [] {
        QStringList r;
        for (int riga = 1; riga <= 3; ++riga)
            r << DatiEtichette.Tabella.cell(ColonnaRiferimentoEtichette, riga);
        return r;
    };
    const QStringList prima = riferimenti();
    const StringGrid tabella = DatiEtichette.Tabella;
    OrdinaEtichettePerPannelli();
    const QStringList ordinati = riferimenti();
    ASSERT_NE(ordinati, prima);
    DatiEtichette.Tabella = tabella;
    w.CheckBox_OrdinaPannelli->setChecked(true);
    EXPECT_EQ(riferimenti(), ordinati);
}

TEST(LabelWindow, PreviewShowsTheSheetWithMillimetres)
{
    Finestra f;
    ImpostaModoBarre(false);
    TFormStEtic w(Totali(), true);
    w.show();
    bool aperta = false;
    whenOpen<TFormAntpSt>([&](TFormAntpSt& a) {
        aperta = true;
        SalvaPerVedere(a.grab().toImage(), QStringLiteral("etichette_anteprima.png"));
        a.close();
    });
    w.Anteprima();
    EXPECT_TRUE(aperta);
    ASSERT_FALSE(BitmapPagina.isNull());
    SalvaPerVedere(BitmapPagina, QStringLiteral("etichette_anteprima_foglio.png"));
}

TEST(LabelWindow, PrintWritesAPdfAndClosesTheWindow)
{
    Finestra f;
    ImpostaModoBarre(false);
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("etichette.pdf"));
    ChiediStampante = [&](QPrinter& stampante) {
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdf);
        return true;
    };
    TFormStEtic w(Totali(), true);
    w.show();
    ASSERT_TRUE(w.CheckBox_ChiudiDopo->isChecked());
    w.Stampa();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

// A program folder that has never held a label set (a new one, or one
// whose archive folder was moved elsewhere, leaving its sets behind): the
// window opens on the starter set without a word, the set written into the
// archive folder as the example folder ships it.
TEST(LabelWindow, ANewProgramFolderOrAMovedArchiveOpensOnTheStarterSet)
{
    for (bool spostata : {false, true}) {
        for (bool barre : {false, true}) {
            SCOPED_TRACE(std::string(spostata ? "moved archive folder" : "new program folder") +
                         (barre ? ", bars" : ", panels"));
            LabelHome h;
            ImpostaModoBarre(barre);
            if (spostata)
                Cartelle.Archivi = h.home.path() + QStringLiteral("Altrove/Archivio");
            UltimoFileEtichette() = QStringLiteral("Mensole"); // left in the old folder
            ScriptedDialogs d;
            TFormStEtic w(Totali(), true);
            EXPECT_EQ(w.Edit_File->text(), "Articoli");
            EXPECT_EQ(w.grigliaCampi().cell(2, 3), "88");
            EXPECT_EQ(w.Label_Stato->text(), "Pagine 1    (Etichette = 3  /  Etic. x pag.= 16)");
            const QString nome = barre ? QStringLiteral("Articoli.etL") : QStringLiteral("Articoli.etc");
            EXPECT_EQ(BytesFile(FileArchivi(nome)), BytesFile(QStringLiteral(BRALVO_EXAMPLES "/Dati/Archivi/") + nome));
            w.reject();
            EXPECT_TRUE(d.allAnswered());
        }
    }
}

// A print with nothing to print says so, asks for no printer and leaves the
// window open: labels that show nothing (the set a missing file leaves), and
// a table with no rows.
TEST(LabelWindow, APrintOfNothingSaysSoAndPrintsNoPage)
{
    StringGrid senzaRighe = Totali();
    senzaRighe.setRowCount(1);
    const struct {
        const char* caso;
        bool insiemeVuoto;
        StringGrid tabella;
        const char* avviso;
    } casi[] = {
        {"labels that show nothing", true, Totali(), "Nessun campo, costante, immagine o codice a barre"},
        {"no rows", false, senzaRighe, "Nessuna etichetta da stampare"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Finestra f;
        ImpostaModoBarre(false);
        UltimoFileEtichette() = QStringLiteral("Articoli");
        if (c.insiemeVuoto) {
            DefaultParametriEtichette();
            ASSERT_TRUE(SalvaParametriEtichette(QStringLiteral("Vuoto")));
            UltimoFileEtichette() = QStringLiteral("Vuoto");
        }
        int stampanti = 0;
        ChiediStampante = [&](QPrinter&) {
            ++stampanti;
            return false;
        };
        TFormStEtic w(c.tabella, true);
        w.show();
        ASSERT_TRUE(w.CheckBox_ChiudiDopo->isChecked());
        f.d.expectNotice(QString::fromUtf8(c.avviso));
        w.Stampa();
        EXPECT_EQ(stampanti, 0);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(f.d.allAnswered());
        w.reject();
    }
}

TEST(LabelWindow, ConfigurationButtonsGoThroughTheNamedConfigurations)
{
    Finestra f;
    ImpostaModoBarre(false);
    TFormStEtic w(Totali(), true);
    EXPECT_EQ(test::buttonsWithoutPicture(
                  w, {"SpeedButton_CaricaConfigurazione", "SpeedButton_MemorizzaConfigurazione"}),
              QStringList());
    const QString file = f.archivio(QStringLiteral("Uno.~01"));
    ImpostaFinestraConfigurazioni([&](GestioneConfigurazioni& g) {
        g.impostaNome(QStringLiteral("Uno"));
        return EsitoConfigurazioni::Azione;
    });
    child<QCheckBox>(w, "CheckBox_TroncaDati")->setChecked(true);
    w.MemorizzaConfigurazione();
    child<QCheckBox>(w, "CheckBox_TroncaDati")->setChecked(false);
    w.CaricaConfigurazione();
    ImpostaFinestraConfigurazioni({});
    EXPECT_TRUE(child<QCheckBox>(w, "CheckBox_TroncaDati")->isChecked());
    EXPECT_TRUE(w.Finestra().Opzioni.TroncaDati);
}

TEST(AlignmentPicker, PreselectsTheCodeAndReturnsTheChoice)
{
    const struct {
        int codice;
        int preselezionato;
    } casi[] = {{7, 3}, {0, 0}, {2, 2}, {-1, 0}};
    for (const auto& c : casi) {
        TFormScAllineam a(c.codice);
        EXPECT_EQ(a.scelta(), c.preselezionato) << c.codice;
    }
    int codice = 1;
    whenOpen<TFormScAllineam>([](TFormScAllineam& a) {
        EXPECT_EQ(a.windowTitle(), "Scelta Allineamento");
        a.voce(3)->setChecked(true);
        a.reject();
    });
    EXPECT_FALSE(ScegliAllineamento(codice));
    EXPECT_EQ(codice, 1);
    whenOpen<TFormScAllineam>([](TFormScAllineam& a) {
        a.voce(3)->setChecked(true);
        click(a, "BitBtn_Ok");
    });
    EXPECT_TRUE(ScegliAllineamento(codice));
    EXPECT_EQ(codice, 3);
}

} // namespace
} // namespace bralvo::test
