// The plan catalogue window on many plans: every cell of a screen page
// registered and the page picture within its limit with 400 plans, paging to
// the last plan and the click that hands back its plan number, the column
// count kept from one opening to the next, and the catalogue printed into a
// PDF in bar mode with one column.
#include "reports/ui/plan_catalogue_window.h"

#include "cutting/plan_queries.h"
#include "foundation/qt_translations.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "foundation/translation_record.h"
#include "foundation/ui/print_dialog.h"
#include "foundation/working_mode.h"
#include "pdf_tools.h"
#include "picture_checks.h"
#include "plan_builder.h"
#include "reports/plan_primitives.h"
#include "scripted_dialogs.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLocale>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

class CatalogueWindow : public ::testing::Test {
protected:
    ~CatalogueWindow() override
    {
        ImpostaModoBarre(false);
        ChiediStampante = nullptr;
        ColonneElencoRicordate = 0;
        NumeroPiani = 0;
        BitmapPiano = QImage();
    }

    // `n` plans of one piece each: sheets of 1000 x 800, or bars 3000 long.
    void Piani(int n, bool barre)
    {
        ImpostaModoBarre(barre);
        NomiArticolo();
        if (barre) {
            b.stock(1, 3000, 60, n);
            b.order(7, 1000, 60, n);
        } else {
            b.stock(1, 1000, 800, n);
            b.order(7, 446, 396, n);
        }
        for (int i = 0; i < n; ++i)
            b.place(b.open(1), 7, 0, 0);
        NumeroPiani = n;
    }

    TempHome home;
    ScriptedDialogs dialoghi;
    PlanBuilder b{4};
};

TEST_F(CatalogueWindow, FourHundredPlansPageByPage)
{
    Piani(400, false);
    std::function<bool(double, int64_t&)> mostra;
    InstallaElencoPiani(mostra);
    whenOpen<TFormCatMulti>([](TFormCatMulti& w) {
        w.SpinEdit1->setValue(3);
        w.SpinEdit3->setValue(0);
        // Wide cells: all 400 in one page would be a picture of some
        // 60 000 pixels.
        w.resize(1800, 900);
        QApplication::processEvents();
        w.VisualizzaPaginaElenco();
        const size_t primaPagina = w.Celle().size();
        EXPECT_GT(primaPagina, 10u);
        EXPECT_LT(primaPagina, 400u) << "a page of every plan would be too tall a picture";
        EXPECT_EQ(w.Celle().front().piano, 1);
        EXPECT_EQ(w.Celle().back().piano, int64_t(primaPagina)) << "every cell of the page registered";
        EXPECT_LE(w.Pagina().height(), kAltezzaMassimaPagina);
        int64_t ultimo = 0;
        for (int pagina = 0; pagina < 50 && w.SpeedButton2->isEnabled(); ++pagina) {
            w.SpeedButton2->click();
            EXPECT_LE(w.Pagina().height(), kAltezzaMassimaPagina);
            ultimo = w.Celle().back().piano;
        }
        EXPECT_EQ(ultimo, 400);
        EXPECT_EQ(w.Label4->text(), "400/400");
        EXPECT_TRUE(w.SpeedButton1->isEnabled());
        const rCellaElenco fine = w.Celle().back();
        QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint(fine.x + 5, fine.y + 5));
    });
    int64_t piano = 0;
    EXPECT_TRUE(mostra(500.0, piano));
    // The last position shows the first plan of the used-stock list.
    EXPECT_EQ(piano, IdNodo(ListePiano.ListaUtilizzati, 1));
}

TEST_F(CatalogueWindow, TheColumnCountIsKeptBetweenOpenings)
{
    Piani(4, false);
    std::function<bool(double, int64_t&)> mostra;
    InstallaElencoPiani(mostra);
    int64_t piano = 0;
    whenOpen<TFormCatMulti>([](TFormCatMulti& w) {
        EXPECT_EQ(w.SpinEdit1->value(), 3);
        w.SpinEdit1->setValue(5);
        w.reject();
    });
    EXPECT_FALSE(mostra(500.0, piano));
    // Without its settings file the next opening still starts from 5.
    ASSERT_TRUE(QFile::remove(FileParametriElenco(Cartelle.Dati, false)));
    whenOpen<TFormCatMulti>([](TFormCatMulti& w) {
        EXPECT_EQ(w.SpinEdit1->value(), 5);
        w.reject();
    });
    EXPECT_FALSE(mostra(500.0, piano));
}

// Thirty bars printed through the print dialog into a PDF with the bar
// mode's one column: the page count is the print layout's, and the run does
// not end in "Errore durante la stampa 4".
TEST_F(CatalogueWindow, BarModePrintsWithOneColumn)
{
    RICHIEDI("pdfinfo");
    Piani(30, true);
    TFormCatMulti w(500.0);
    EXPECT_EQ(w.SpinEdit1->value(), 1);
    EXPECT_EQ(w.SpinEdit1_St->value(), 1);
    w.SpinEdit2_St->setValue(6);
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath("barre.pdf");
    int64_t attese = -1;
    ChiediStampante = [&](QPrinter& stampante) {
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdf);
        stampante.setPageOrientation(QPageLayout::Portrait);
        const QRect r = stampante.pageLayout().paintRectPixels(stampante.resolution());
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(6);
        const auto l = LayoutStampaElenco(r.width(), r.height(), QFontMetrics(font, &stampante).height(), 1, true);
        attese = l ? PagineStampaElenco(*l, 30) : -1;
        return true;
    };
    EXPECT_TRUE(w.StampaElenco());
    EXPECT_EQ(w.Label4->text(), "Stampa effettuata");
    EXPECT_GT(attese, 0);
    EXPECT_EQ(Pagine(pdf), attese);
    const QString foto = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (!foto.isEmpty()) {
        Esegui("pdftoppm", {"-png", "-r", "100", "-f", "1", "-l", "1", pdf, foto + "/catalogo_barre_stampa"});
        w.resize(1000, 700);
        w.show();
        QApplication::processEvents();
        w.VisualizzaPaginaElenco();
        SalvaPerVedere(w.grab().toImage(), "catalogo_barre.png");
    }
}

// The first option shows each plan's number under its picture: it reads as
// the plan's number in every language, not as the quantity that the tables'
// "Numero" column reads as.
TEST_F(CatalogueWindow, TheNumberOptionNamesThePlansNumberInEveryLanguage)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"),
                            FileAltri(QStringLiteral("Dizionario.dat"))));
    Piani(2, false);
    const QLocale prima;
    const std::pair<int, const char*> casi[] = {
        {1, "Numero"}, {2, "Number"}, {3, "Número"}, {4, "Numéro"}, {5, "Nummer"},
    };
    for (const auto& [lingua, numero] : casi) {
        SCOPED_TRACE(lingua);
        home.writeBytes(QStringLiteral("Dati/Sys/Lingua.dat"), QByteArray::number(lingua) + "\r\n");
        LeggiLingua();
        DizionarioDaRicaricare = true;
        TFormCatMulti w(500.0);
        ASSERT_FALSE(w.OpzioniV.empty());
        EXPECT_EQ(w.OpzioniV.front()->text(), QString::fromUtf8(numero));
        EXPECT_EQ(w.OpzioniS.front()->text(), QString::fromUtf8(numero));
        if (lingua > 1)
            EXPECT_NE(w.OpzioniV.front()->text(), DFT(QStringLiteral("Numero"))) << "the quantity's word";
        const QString foto = qEnvironmentVariable("BRALVO_SCREENSHOTS");
        if (!foto.isEmpty()) {
            w.PageControl1->setCurrentIndex(1);
            w.resize(900, 600);
            w.show();
            QApplication::processEvents();
            SalvaPerVedere(w.grab().toImage(), QStringLiteral("catalogo_opzioni_%1.png").arg(lingua));
        }
    }
    LinguaCorrente = -1;
    DizionarioDaRicaricare = true;
    InstallaTraduzioniQt(2);
    QLocale::setDefault(prima);
}

} // namespace
} // namespace bralvo::test
