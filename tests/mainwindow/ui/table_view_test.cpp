// The tables on the "Dati" page: typing into the order table and leaving the
// cell applies the cell check, and the page of the main window shows both
// tables with their totals, help and colours.
#include "scripted_dialogs.h"
#include "tests/mainwindow/program_start.h"
#include "tests/mainwindow/table_support.h"

#include "cutting/ui/edge_banding_window.h"
#include "foundation/dialog_service.h"
#include "foundation/folders.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/ui/grid_view.h"
#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/startup.h"
#include "mainwindow/ui/table_view.h"
#include "mainwindow/ui/table_window.h"
#include "materials/materials_table.h"
#include "materials/ui/photo_frame.h"
#include "materials/ui/photo_viewer.h"
#include "materials_file.h"
#include "widget_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::Colonna;
using test::Marche;
using test::Riga;
using test::TabelleDiProva;

// Types into whatever has the focus: the first key opens the cell editor.
void Scrivi(QWidget* vista, const QString& testo)
{
    for (QChar c : testo) {
        QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : vista;
        QTest::keyClick(w, c.toLatin1());
    }
}

void Tasto(QWidget* vista, Qt::Key tasto)
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : vista, tasto);
    QCoreApplication::processEvents(); // Enter commits the editor through a queued call
}

class VistaTest : public TabelleDiProva {
protected:
    VistaTest()
    {
        vista.resize(1200, 500);
        vista.show();
        vista.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&vista));
        ConfiguraGriglie(t, true);
    }
    VistaTabelleDati vista{t};
};

TEST_F(VistaTest, TypingIntoTheOrderAndLeavingTheCellChecksIt)
{
    Parametri.MaterialePredefinito = QStringLiteral("MDF");
    Parametri.CodiceBarreRiferimento = true;
    Ultimo.ProgressivoCodiceBarre = 21000001;
    double codice = 21000001;
    ASSERT_TRUE(EanSuccessivo(codice));

    GridView* v = vista.StringGrid_ord;
    v->setFocus();
    v->setCurrentIndex(v->indexForCell(1, 1));
    Scrivi(v, QStringLiteral("cb anta"));
    Tasto(v, Qt::Key_Tab);
    EXPECT_EQ(ord.cell(1, 1), QString::number(int64_t(codice)) + QStringLiteral(" anta"));
    EXPECT_EQ(ord.cell(2, 1), "MDF");
    EXPECT_EQ(ord.col(), 2);
    EXPECT_TRUE(CommessaModificata);
    EXPECT_FALSE(PannelliModificati);

    // The editor of the next cell is open with its text: typing replaces it.
    Scrivi(v, QStringLiteral("abete"));
    Tasto(v, Qt::Key_Tab);
    Scrivi(v, QStringLiteral("2"));
    Tasto(v, Qt::Key_Tab);
    Scrivi(v, QStringLiteral("1000,0"));
    Tasto(v, Qt::Key_Tab);
    EXPECT_EQ(ord.cell(2, 1), "ABETE");
    EXPECT_EQ(ord.cell(4, 1), "1000");
    EXPECT_TRUE(vista.Label_RpOrd->text().startsWith(QStringLiteral("Totale: 2 Pz")))
        << vista.Label_RpOrd->text().toStdString();
    EXPECT_EQ(t.Ord.Comandi.Ordina, QStringLiteral("Ordina (") + TitoloDimensione2() + u')');
}

TEST_F(VistaTest, LeavingTheTableChecksTheCellLeft)
{
    GridView* v = vista.StringGrid_pan;
    v->setFocus();
    v->setCurrentIndex(v->indexForCell(3, 1));
    Scrivi(v, QStringLiteral("4+"));
    // Away to the other table: the editor hands its text in, and the cell,
    // never left, is not checked.
    vista.StringGrid_ord->setFocus();
    EXPECT_EQ(pan.cell(3, 1), "4+");
    v->setFocus();
    v->setCurrentIndex(v->indexForCell(4, 1));
    EXPECT_EQ(pan.cell(3, 1), "4000");
    EXPECT_TRUE(PannelliModificati);
}

// An error box takes the focus while it is open, as a modal box does: the
// table it was raised from loses the focus before the box returns.
class ErroreCheTogliIlFuoco final : public DialogService {
public:
    explicit ErroreCheTogliIlFuoco(QWidget* altrove)
        : m_prima(&dialogs())
        , m_altrove(altrove)
    {
        setDialogService(this);
    }
    ~ErroreCheTogliIlFuoco() override { setDialogService(m_prima); }

    int question(const QString&, const QString&, bool, bool) override { return 0; }
    void notice(const QString&, const QString&) override {}
    void messageBox(const QString&) override {}
    bool confirm(const QString&) override { return false; }
    void errorBox(const QString& testo) override
    {
        testi << testo;
        m_altrove->setFocus();
        QCoreApplication::processEvents();
    }
    void beep() override {}

    QStringList testi;

private:
    DialogService* m_prima;
    QWidget* m_altrove;
};

// A number typed wrong is reported once, although the error box takes the
// focus from the table while the cell is being checked.
TEST_F(VistaTest, ANumberTypedWrongIsReportedOnce)
{
    GridView* v = vista.StringGrid_pan;
    v->setFocus();
    v->setCurrentIndex(v->indexForCell(4, 1));
    Scrivi(v, QStringLiteral("12a"));
    ErroreCheTogliIlFuoco errori(vista.StringGrid_ord);
    Tasto(v, Qt::Key_Tab);
    ASSERT_EQ(errori.testi.size(), 1);
    EXPECT_EQ(errori.testi.first(), QStringLiteral("ERRORE: Numero \"12a\" errato"));
    EXPECT_EQ(pan.cell(4, 1), "12a");
}

TEST_F(VistaTest, SidePanelAndTotalsFollowTheTables)
{
    home.writeBytes(QStringLiteral("Help/Form_pan02.rtf"), "Codice del materiale");
    GridView* v = vista.StringGrid_pan;
    Riga(pan, 1, {"Fondo", "MDF", "3", "2800", "2070"});
    v->setFocus();
    v->setCurrentIndex(v->indexForCell(2, 1));
    EXPECT_EQ(vista.RichEdit_pan->toPlainText(), "Codice del materiale");
    EXPECT_EQ(vista.Label_RpPan->text(), t.Pan.Totali);
    EXPECT_TRUE(t.Pan.Totali.startsWith(QStringLiteral("Totale: 3 Pz")));
    v->setCurrentIndex(v->indexForCell(7, 1));
    EXPECT_EQ(vista.RichEdit_pan->toPlainText(), "");

    // a rich-text page shows its text, bold where it is bold
    home.writeBytes(QStringLiteral("Help/Form_pan03.rtf"), "{\\rtf1\\ansi Quanti {\\b pezzi} disponibili\\par}");
    v->setCurrentIndex(v->indexForCell(3, 1));
    EXPECT_EQ(vista.RichEdit_pan->toPlainText(), "Quanti pezzi disponibili\n");
    QString grassetto;
    for (auto it = vista.RichEdit_pan->document()->begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().font().bold())
            grassetto += it.fragment().text();
    EXPECT_EQ(grassetto, "pezzi");
}

// Enter that ends typing in a cell moves the cursor once, as Enter on a
// cell without an editor does; a click on another row while typing puts the
// cursor where the click was.
TEST_F(VistaTest, EnterAfterTypingMovesOneCellAndAClickStaysWhereItWas)
{
    GridView* v = vista.StringGrid_pan;
    v->setFocus();
    v->setCurrentIndex(v->indexForCell(3, 1));
    Scrivi(v, QStringLiteral("5"));
    Tasto(v, Qt::Key_Return);
    EXPECT_EQ(pan.cell(3, 1), "5");
    EXPECT_EQ((rCella{pan.col(), pan.row()}), (rCella{4, 1}));
    Scrivi(v, QStringLiteral("700"));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->cellRect(2, 3).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(pan.cell(4, 1), "700");
    EXPECT_EQ((rCella{pan.col(), pan.row()}), (rCella{2, 3}));
}

void DoppioClic(GridView* v, int col, int row)
{
    // A double click as a mouse makes it: the press and release of the first
    // click, then the second press.
    const QPoint punto = v->cellRect(col, row).center();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, punto);
    QCoreApplication::processEvents();
}

// A double click on the quantity switches the row, with or without a
// materials window; on columns 0 to 2 it chooses the row's material once a
// materials window is there.
TEST_F(VistaTest, DoubleClicksSwitchRowsAndChooseMaterials)
{
    Riga(pan, 1, {"Fondo", "MDF", "3", "2800", "2070"});
    Riga(ord, 1, {"Anta", "MDF", "2", "500", "300"});
    const auto apri = ApriTabellaMateriali;
    ApriTabellaMateriali = {};
    DoppioClic(vista.StringGrid_pan, 3, 1);
    EXPECT_EQ(Marche(pan, 1), "*");
    DoppioClic(vista.StringGrid_ord, 3, 1);
    EXPECT_EQ(Marche(ord, 1), "*");
    DoppioClic(vista.StringGrid_pan, 2, 1);
    EXPECT_EQ(pan.cell(2, 1), "MDF") << "no materials window: nothing chosen";

    QStringList titoli;
    ApriTabellaMateriali = [&titoli](const QString& titolo, bool, bool) {
        titoli << titolo;
        QStringList& sel = TabellaMateriali.MaterialeSelezionato;
        sel = QStringList(NumeroMaterialeSelezionato, QStringLiteral("|"));
        sel[SelCodice] = QStringLiteral("PINO|");
        return true;
    };
    DoppioClic(vista.StringGrid_pan, 2, 1);
    EXPECT_EQ(pan.cell(2, 1), "PINO");
    // Without reference codes the reference is one of the material columns.
    Parametri.GestioneBordatura = false;
    DoppioClic(vista.StringGrid_ord, 1, 1);
    EXPECT_EQ(ord.cell(2, 1), "PINO");
    ord.setCell(2, 1, QStringLiteral("MDF"));
    DoppioClic(vista.StringGrid_ord, 2, 1);
    EXPECT_EQ(ord.cell(2, 1), "PINO");
    EXPECT_EQ(titoli, QStringList({"Materiale di cui è composto", "Materiale di cui è composto l'articolo",
                                   "Materiale di cui è composto l'articolo"}));
    EXPECT_TRUE(CommessaModificata);

    // With reference codes on, the reference asks for the banded sides.
    Parametri.GestioneBordatura = true;
    CommessaModificata = false;
    bool aperta = false;
    test::whenOpen<TFormScegliBordo>([&aperta](TFormScegliBordo& b) {
        aperta = true;
        b.BitBtn1->click();
    });
    DoppioClic(vista.StringGrid_ord, 1, 1);
    EXPECT_TRUE(aperta);
    EXPECT_TRUE(CommessaModificata);
    EXPECT_EQ(titoli.size(), 3);
    ApriTabellaMateriali = apri;
    TabellaMateriali.Azzera();
}

// In maintenance mode "<" typed as a reference and confirmed with Enter
// becomes a random test piece: a new one on row 1, one derived from the rows
// above further down; outside it "<" is a reference like any other.
TEST_F(VistaTest, LessThanAsReferenceGivesATestPieceInMaintenanceMode)
{
    test::ScriviMateriali(home, {{"MDF", "Truciolare", "10", "2800", "2070"}});
    TabellaMateriali.Azzera();
    // Maintenance mode reads the dictionary of the stored language.
    ASSERT_TRUE(SalvaLingua());
    const bool manutenzione = ModoManutenzione;
    GridView* v = vista.StringGrid_ord;
    v->setFocus();
    const auto riferimento = [v](int riga) {
        v->setCurrentIndex(v->indexForCell(1, riga));
        Scrivi(v, QStringLiteral("<"));
        Tasto(v, Qt::Key_Return);
    };

    ModoManutenzione = false;
    riferimento(1);
    EXPECT_EQ(ord.cell(1, 1), "<");
    EXPECT_EQ(ord.cell(2, 1), "");

    ModoManutenzione = true;
    CommessaModificata = false;
    riferimento(1);
    EXPECT_TRUE(ord.cell(1, 1).startsWith(QStringLiteral("P-"))) << ord.cell(1, 1).toStdString();
    EXPECT_EQ(ord.cell(2, 1), "MDF");
    const int quantita = ord.cell(3, 1).toInt();
    EXPECT_GE(quantita, 15);
    EXPECT_LE(quantita, 74);
    EXPECT_EQ(ord.row(), 2);
    EXPECT_EQ(ord.col(), 1);
    EXPECT_TRUE(CommessaModificata);
    riferimento(2);
    EXPECT_EQ(ord.cell(1, 2), "Rf-2");
    EXPECT_EQ(ord.cell(2, 2), "MDF");
    EXPECT_EQ(ord.row(), 3);
    ModoManutenzione = manutenzione;
    TabellaMateriali.Azzera();
}

// The main window with both tables filled, drawn off screen. With the
// environment variable BRALVO_SCHERMATA set, the picture is kept there.
class FinestraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    }
    test::ProgramStart p;
    test::ScriptedDialogs d;
};

TEST_F(FinestraTest, TheDataPageShowsBothTables)
{
    auto f = test::ProgramStart::Avvia();
    f->resize(1280, 720);
    StringGrid& pan = f->StringGrid_pan;
    StringGrid& ord = f->StringGrid_ord;
    const QStringList stock[] = {{"Pannello grezzo", "MDF 18", "10", "2800", "2070", "1", "scaffale A"},
                                 {"Truciolare nobilitato", "TRUCIOLARE", "6", "2800", "2070", "", ""},
                                 {"Compensato", "MULTISTRATO", "4", "2500", "1250", "2", "fondo magazzino"}};
    for (int r = 0; r < 3; ++r)
        Riga(pan, r + 1, stock[r]);
    pan.setCell(0, 3, QStringLiteral("*3"));
    const QStringList pezzi[] = {{"Anta sinistra #LH", "MDF 18", "2", "716", "396", "S", "cucina", "255"},
                                 {"Fianco", "MDF 18", "4", "720", "560", "N", "", "65280"},
                                 {"Ripiano #N", "TRUCIOLARE", "6", "764", "540", "S", "", ""},
                                 {"Schienale", "MULTISTRATO", "1", "1200", "800", "N", "da verificare", ""}};
    for (int r = 0; r < 4; ++r)
        Riga(ord, r + 1, pezzi[r]);
    ord.setCell(0, 4, QStringLiteral("*4"));
    AggiornaRiepiloghiTabelle(*f);
    LarghezzeTutteGriglie(f->Tabelle);
    f->VistaDati->StringGrid_ord->setCurrentIndex(f->VistaDati->StringGrid_ord->indexForCell(1, 2));
    QCoreApplication::processEvents();

    EXPECT_TRUE(f->VistaDati->Label_RpOrd->text().startsWith(QStringLiteral("Totale: 12 Pz")));
    EXPECT_TRUE(f->VistaDati->Label_RpPan->text().startsWith(QStringLiteral("Totale: 16 Pz")));
    EXPECT_EQ(ord.cell(1, 0), "Riferimento-bordatura");
    EXPECT_TRUE(TabellaConQuantita(*f, true));

    const QImage schermata = f->grab().toImage();
    const QString file = qEnvironmentVariable("BRALVO_SCHERMATA");
    if (!file.isEmpty())
        schermata.save(file);
    // The inactive stock row and the colour marks of the pieces are drawn.
    const auto presente = [&schermata](const QColor& colore) {
        for (int y = 0; y < schermata.height(); ++y)
            for (int x = 0; x < schermata.width(); ++x)
                if (schermata.pixelColor(x, y) == colore)
                    return true;
        return false;
    };
    EXPECT_TRUE(presente(QColor(255, 164, 164)));
    EXPECT_TRUE(presente(QColor(0, 255, 0)));
    EXPECT_TRUE(presente(QColor(255, 0, 0)));

    // A new plan empties both tables; closing keeps the photo widths.
    NuovoPianoDiTaglio(*f);
    EXPECT_FALSE(TabellaConQuantita(*f, true));
    EXPECT_FALSE(TabellaConQuantita(*f, false));
    EXPECT_EQ(pan.cell(0, 3), "3");
    EXPECT_EQ(ord.cell(1, 1), "");
    const int foto = f->VistaDati->FrameVsFt1_pan->width();
    test::ProgramStart::Chiudi(*f);
    EXPECT_EQ(Ultimo.LarghezzaFotoPannelli, foto);
}

// The photo of the current row's material beside each table is a photo
// frame: its box is there, checked and hidden; a click on the picture opens
// the viewer; a frame of another size fits the picture again.
TEST_F(FinestraTest, TablePhotosAreFramesThatOpenTheViewer)
{
    DirLavoro.GestioneFoto = true;
    ASSERT_TRUE(SalvaDirLavoro());
    auto f = test::ProgramStart::Avvia();
    f->resize(1280, 720);
    QCoreApplication::processEvents();
    const QString file = FileFotoArticolo(QStringLiteral("MDF 18"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    QImage immagine(800, 200, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    ASSERT_TRUE(immagine.save(file, "JPG"));
    Riga(f->StringGrid_ord, 1, {"Anta", "MDF 18", "2", "716", "396"});
    f->StringGrid_ord.setCurrent(2, 1);
    AggiornaRiepiloghiTabelle(*f);
    QCoreApplication::processEvents();

    TFrameVsFt* cornice = f->VistaDati->FrameVsFt1_Ord;
    ASSERT_TRUE(cornice->isVisible());
    EXPECT_TRUE(cornice->CheckBox_VisFoto->isChecked());
    EXPECT_TRUE(cornice->CheckBox_VisFoto->isHidden());
    EXPECT_EQ(cornice->CheckBox_VisFoto->toolTip(), "Visualizza/Nasconde Foto");
    ASSERT_TRUE(cornice->FotoVisibile());
    // Fitted into the panel, keeping its proportions.
    const QRect prima = cornice->Image_Foto->geometry();
    EXPECT_LE(prima.width(), cornice->Panel_Foto->width());
    EXPECT_EQ(prima.width() / 4, prima.height());

    // A narrower frame fits it again.
    QSplitter* basso = f->VistaDati->Splitter_Ord;
    const QList<int> misure = basso->sizes();
    basso->setSizes({misure[0] + misure[1] - 80, 80});
    QCoreApplication::processEvents();
    EXPECT_LE(cornice->Image_Foto->width(), cornice->Panel_Foto->width());
    EXPECT_LT(cornice->Image_Foto->width(), prima.width());

    bool aperto = false;
    test::whenOpen<TFormCatImg>([&](TFormCatImg& visore) {
        aperto = true;
        EXPECT_TRUE(visore.FotoCaricata());
        visore.close();
    });
    QTest::mouseClick(cornice->Image_Foto, Qt::LeftButton);
    EXPECT_TRUE(aperto);
    test::ProgramStart::Chiudi(*f);
}

} // namespace
} // namespace bralvo
