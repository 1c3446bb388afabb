// The plan catalogue without its window: options file, screen and print
// layouts, cells, paging and the click.
#include "reports/plan_catalogue.h"

#include "file_lines.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QImage>
#include <QPainter>

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace bralvo;
using namespace bralvo::test;

namespace {

// A client area 1245 wide: 1200 usable, three cells of 396 with x step 401;
// text lines of 14 (a "W" 13 high).
constexpr int kClient = 1245;
constexpr int kW = 13;

rLayoutElenco schermo(int64_t piani, int64_t colonne, int64_t maxRighe, bool barre = false)
{
    const auto l = LayoutSchermoElenco(kClient, kW, piani, colonne, maxRighe, barre);
    EXPECT_TRUE(l.has_value());
    return l.value_or(rLayoutElenco{});
}

std::vector<int64_t> piani(const std::vector<rCellaElenco>& celle)
{
    std::vector<int64_t> r;
    for (const auto& c : celle)
        r.push_back(c.piano);
    return r;
}

} // namespace

TEST(PlanCatalogueLayout, TenPlansInThreeColumnsWithoutRowMaximumFitOnePage)
{
    const auto l = schermo(10, 3, 0);
    EXPECT_EQ(l.larghezzaCella, 396);
    EXPECT_EQ(l.passoX, 401);
    EXPECT_EQ(l.altezzaCella, 297);
    EXPECT_EQ(l.righe, 4);
    EXPECT_EQ(l.altezzaPagina, (3 * 14 + 297) * 4);
    EXPECT_EQ(CelleElenco(l, 0, 10).size(), 10u);
    EXPECT_FALSE(PaginaSuccessivaAttiva(l, 0, 10));
    EXPECT_FALSE(PaginaPrecedenteAttiva(0));
}

TEST(PlanCatalogueLayout, RowMaximumMakesPagesOfSix)
{
    const auto l = schermo(10, 3, 2);
    EXPECT_EQ(l.cellePerPagina(), 6);
    EXPECT_EQ(piani(CelleElenco(l, 0, 10)), (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(PaginaSuccessivaAttiva(l, 0, 10));
    const int64_t offset = OffsetPaginaSuccessiva(l, 0, 10);
    EXPECT_EQ(piani(CelleElenco(l, offset, 10)), (std::vector<int64_t>{7, 8, 9, 10}));
    EXPECT_FALSE(PaginaSuccessivaAttiva(l, offset, 10));
    EXPECT_TRUE(PaginaPrecedenteAttiva(offset));
    EXPECT_EQ(OffsetPaginaPrecedente(l, offset), 0);
}

TEST(PlanCatalogueLayout, ClickChoosesTheThumbnailUnderThePointer)
{
    const auto l = schermo(10, 3, 0);
    const auto celle = CelleElenco(l, 0, 10);
    // Thumbnail 5: second column, second row.
    EXPECT_EQ(PianoInCella(celle, l, 1 + l.passoX + 10, 1 + l.passoY + 10), 5);
    // Between the first two thumbnails, and under a thumbnail in its text lines.
    EXPECT_EQ(PianoInCella(celle, l, 1 + l.larghezzaCella + 2, 20), 0);
    EXPECT_EQ(PianoInCella(celle, l, 20, 1 + l.altezzaCella + 5), 0);
}

TEST(PlanCatalogueLayout, BarModeCellsAreATenthAsHighAsWide)
{
    const auto l = schermo(10, 3, 0, true);
    EXPECT_EQ(l.altezzaCella, 40);
    EXPECT_EQ(l.larghezzaCella, 396);
}

TEST(PlanCatalogueLayout, NoColumnsOrNoPlansGiveNoPage)
{
    EXPECT_FALSE(LayoutSchermoElenco(kClient, kW, 10, 0, 0, false));
    EXPECT_FALSE(LayoutSchermoElenco(kClient, kW, 0, 3, 0, false));
    EXPECT_FALSE(LayoutSchermoElenco(40, kW, 10, 3, 0, false));
}

// Four hundred plans without a row maximum: the page keeps every cell it
// shows, its picture stays within the height a picture can have, and paging
// reaches the last plan.
TEST(PlanCatalogueLayout, ManyPlansStayWithinOnePicturePerPage)
{
    for (bool barre : {false, true}) {
        SCOPED_TRACE(barre ? "bars" : "panels");
        const auto l = schermo(400, 3, 0, barre);
        EXPECT_LE(l.altezzaPagina, kAltezzaMassimaPagina);
        int64_t offset = 0;
        int64_t ultimo = 0;
        for (int pagina = 0; pagina < 100; ++pagina) {
            const auto celle = CelleElenco(l, offset, 400);
            ASSERT_FALSE(celle.empty());
            EXPECT_EQ(celle.front().piano, offset + 1);
            EXPECT_EQ(int64_t(celle.size()), std::min<int64_t>(l.cellePerPagina(), 400 - offset));
            const auto& fine = celle.back();
            EXPECT_EQ(PianoInCella(celle, l, fine.x + 5, fine.y + 5), fine.piano);
            EXPECT_LE(fine.y + l.altezzaCella, l.altezzaPagina);
            ultimo = fine.piano;
            if (!PaginaSuccessivaAttiva(l, offset, 400))
                break;
            offset = OffsetPaginaSuccessiva(l, offset, 400);
        }
        EXPECT_EQ(ultimo, 400);
    }
}

TEST(PlanCatalogueLayout, MeasureFontFollowsTheCellDiagonal)
{
    EXPECT_EQ(CarattereMisureMiniatura(300, 400, 1000, 20), 10);
    EXPECT_EQ(CarattereMisureMiniatura(30, 40, 1000, 20), 3);
    EXPECT_EQ(CarattereMisureMiniatura(3000, 4000, 100, 20), 72);
    EXPECT_EQ(CarattereMisureMiniatura(300, 400, 0, 20), 20);
}

// A4 at 100 dots an inch: 827 x 1169, margins 41 and 47, text lines of 14.
TEST(PlanCataloguePrint, PagesFollowTheColumnsAndTheSheet)
{
    struct Caso {
        const char* nome;
        int larghezza, altezza;
        int64_t colonne;
        bool barre;
        int righe;
        int64_t pagine30;
    };
    const Caso casi[] = {
        {"panels, three columns", 827, 1169, 3, false, 4, 3},
        {"bars, one column", 827, 1169, 1, true, 9, 4},
        {"one column on a landscape sheet", 1169, 827, 1, false, 1, 30},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto l = LayoutStampaElenco(c.larghezza, c.altezza, kW, c.colonne, c.barre);
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->righe, c.righe);
        EXPECT_EQ(PagineStampaElenco(*l, 30), c.pagine30);
        EXPECT_GT(l->altezzaCella, 0);
        // Every cell with its three text lines lies on the sheet.
        for (int64_t j = 1; j <= 30; ++j) {
            const auto cella = CellaStampaElenco(*l, j);
            EXPECT_LE(cella.x + l->larghezzaCella, c.larghezza - l->origineX);
            EXPECT_LE(cella.y + l->altezzaCella + 3 * l->altezzaRiga, c.altezza - l->origineY + 1);
        }
    }
}

TEST(PlanCatalogueSettings, FileIsWrittenLineByLineAndReadBack)
{
    QTemporaryDir dir;
    const QString file = FileParametriElenco(dir.path(), false);
    EXPECT_TRUE(file.endsWith("/FormCatMulti.dat"));
    EXPECT_TRUE(FileParametriElenco(dir.path(), true).endsWith("/FormCatMultiL.dat"));

    rParametriElenco p = ParametriElencoPredefiniti(false);
    p.Colonne = 4;
    p.MaxRighe = 0;
    p.ScrV = true;
    p.ClrS = false;
    p.CarattereSt = 9;
    p.FtoS = false;
    ASSERT_TRUE(SalvaParametriElenco(file, p));
    const QStringList righe = RigheFile(file);
    ASSERT_EQ(righe.size(), 44);
    EXPECT_EQ(righe.mid(0, 3), (QStringList{"4", "6", "0"}));
    EXPECT_EQ(righe.mid(3, 8), (QStringList{"1", "1", "1", "1", "1", "1", "1", "1"}));
    EXPECT_EQ(righe.mid(11, 2), (QStringList{"3", "9"}));
    EXPECT_EQ(righe.mid(13, 8), (QStringList{"1", "1", "1", "1", "1", "1", "1", "0"}));
    EXPECT_EQ(righe.mid(21, 2), (QStringList{"1", "0"}));
    EXPECT_EQ(righe.mid(23, 20), QStringList(20, " "));
    EXPECT_EQ(righe.last(), "#FineDati#");

    // A named copy is the same layout in another file.
    const QString copia = dir.filePath("Mia.~05");
    ASSERT_TRUE(SalvaParametriElenco(copia, p));
    EXPECT_EQ(BytesFile(copia), BytesFile(file));
    rParametriElenco letto = ParametriElencoPredefiniti(true);
    LeggiParametriElenco(copia, letto);
    for (const auto& riga : TabellaParametriElenco()) {
        SCOPED_TRACE(riga.line);
        SettingsLineWriter a, b;
        WriteSettingLine(riga, p, a);
        WriteSettingLine(riga, letto, b);
        EXPECT_EQ(a.lines(), b.lines());
    }
}

TEST(PlanCatalogueSettings, DefaultsDependOnTheMode)
{
    const auto pannelli = ParametriElencoPredefiniti(false);
    const auto barre = ParametriElencoPredefiniti(true);
    EXPECT_EQ(pannelli.Colonne, 3);
    EXPECT_EQ(pannelli.MaxRighe, 2);
    EXPECT_EQ(barre.Colonne, 1);
    EXPECT_EQ(barre.ColonneSt, 1);
    EXPECT_EQ(barre.MaxRighe, 4);
    EXPECT_FALSE(pannelli.ScrV);
    EXPECT_TRUE(pannelli.ScrS);
}

TEST(PlanCatalogueSettings, BadAndShortFiles)
{
    TempHome home; // the error log goes into the test's own folder
    QTemporaryDir dir;
    const QString file = dir.filePath("FormCatMulti.dat");
    {
        ScriviRighe(file, {"3A", "8", "5", "0"});
        ScriptedDialogs dialogs;
        dialogs.expectError("Dati numerici errati");
        rParametriElenco p = ParametriElencoPredefiniti(false);
        LeggiParametriElenco(file, p);
        EXPECT_EQ(p.Colonne, 0);
        EXPECT_EQ(p.Carattere, 8);
        EXPECT_EQ(p.MaxRighe, 5);
        EXPECT_FALSE(p.NumV);
    }
    {
        // Ten lines: everything after reads as an empty line.
        ScriviRighe(file, {"2", "7", "1", "1", "1", "1", "1", "1", "1", "1"});
        ScriptedDialogs dialogs;
        rParametriElenco p = ParametriElencoPredefiniti(false);
        LeggiParametriElenco(file, p);
        EXPECT_EQ(p.Colonne, 2);
        EXPECT_TRUE(p.ScrV);
        EXPECT_FALSE(p.ClrV);
        EXPECT_EQ(p.ColonneSt, 0);
        EXPECT_EQ(p.CarattereSt, 0);
        EXPECT_FALSE(p.NumS);
        EXPECT_FALSE(p.FtoS);
    }
    {
        // No file, or no name: nothing changes.
        ScriptedDialogs dialogs;
        rParametriElenco p = ParametriElencoPredefiniti(true);
        LeggiParametriElenco(dir.filePath("manca.dat"), p);
        LeggiParametriElenco(QStringLiteral(" "), p);
        EXPECT_EQ(p.Colonne, 1);
        EXPECT_EQ(p.MaxRighe, 4);
    }
}

// On a printer the frame is several dots wide; a thumbnail as wide as its
// cell must not cover the inner half of the frame's sides. A white
// thumbnail on a 1200 dpi sheet (an 8-dot pen): the frame's left side runs
// round x = 49, its right side round x = 252, the thumbnail spans 51 to 250.
TEST(PlanCataloguePrint, TheCellFrameStaysWholeOverTheThumbnail)
{
    QImage foglio(400, 300, QImage::Format_RGB32);
    foglio.fill(Qt::white);
    foglio.setDotsPerMeterX(47244);
    foglio.setDotsPerMeterY(47244);
    QImage miniatura(200, 100, QImage::Format_RGB32);
    miniatura.fill(Qt::white);
    {
        QPainter p(&foglio);
        DisegnaCellaElenco(p, 50, 50, 200, 100, 10, miniatura, false, {}, {});
    }
    for (int y : {60, 100, 140}) {
        EXPECT_EQ(foglio.pixel(51, y), qRgb(0, 0, 0)) << "left side at y " << y;
        EXPECT_EQ(foglio.pixel(249, y), qRgb(0, 0, 0)) << "right side at y " << y;
        EXPECT_EQ(foglio.pixel(150, y), qRgb(255, 255, 255));
    }
}
