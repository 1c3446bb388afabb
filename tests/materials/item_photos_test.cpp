// Photo file names and the placing of a picture in the photo frame and the
// photo viewer.
#include "materials/item_photos.h"

#include "foundation/paths.h"
#include "foundation/settings_startup.h"
#include "temp_home.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

// Checks the file names of an item's photos and the rectangles in which a picture is shown. The
// path tests run in a temporary home: a code is reduced to its allowed characters and gets the
// .jpg ending, and the pasted pictures have fixed names in the data folder. The placing tests pass
// plain sizes to CentraFotoInPannello and AdattaFotoAFinestra and need no files. Both return an
// optional rectangle, empty for a picture without size, so the table tests assert that a value is
// there before reading it.
TEST(FileFotoArticolo, KeepsOnlyTheAllowedCharactersInThePhotoFolder)
{
    test::TempHome home;
    CartelleArchivio(true);
    struct Caso {
        const char* codice;
        const char* nome;
    };
    // A character that is not allowed is dropped, not replaced, so the spaces on both sides of it
    // stay: "Noce", a lone accented letter and the next word end up two spaces apart. Slashes go
    // too, so a code cannot add a folder level.
    const Caso casi[] = {
        {"AB/12 X*", "AB12 X.jpg"},
        {"Rovere-naturale_18", "Rovere-naturale_18.jpg"},
        {"Noce \xc3\xa8 pi\xc3\xb9 scuro", "Noce  pi scuro.jpg"},
        {"a.b:c\\d|e?\"f<g>", "abcdefg.jpg"},
        {"", ".jpg"},
    };
    for (const Caso& c : casi) {
        const QString file = FileFotoArticolo(QString::fromUtf8(c.codice));
        EXPECT_EQ(QFileInfo(file).fileName(), QString::fromUtf8(c.nome)) << c.codice;
        EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(FileImmagini(QStringLiteral("x"))).absolutePath());
    }
}

TEST(FileFotoArticolo, PastedPicturesPassThroughTheDataFolder)
{
    test::TempHome home;
    EXPECT_EQ(FileAppuntiBmp(), FileDati(QStringLiteral("Image.bmp")));
    EXPECT_EQ(FileAppuntiJpg(), FileDati(QStringLiteral("Image.jpg")));
}

struct CasoPosizione {
    const char* caso;
    QSize foto;
    QSize pannello;
    rPosFoto atteso; // left, top, width, height, stretched
};

TEST(CentraFotoInPannello, ScalesOnlyWhatOverflowsAndCentres)
{
    // A scaled picture leaves 2 pixels free at each edge and fractions are cut off. In the first
    // case the width is 137 - 4 = 133, the height 100 x 133 / 400 = 33.25, so 33, and the top (134
    // - 33) / 2 = 50.5, so 50. A picture that fits gets no margin, hence 0, 0 for the exact fit.
    const CasoPosizione casi[] = {
        // Wider by far more than it is taller: 133 / 400.
        {"wide picture", {400, 100}, {137, 134}, {2, 50, 133, 33, true}},
        // Taller: 130 / 400.
        {"tall picture", {100, 400}, {137, 134}, {52, 2, 32, 130, true}},
        {"panel narrower only", {200, 100}, {150, 300}, {2, 113, 146, 73, true}},
        {"panel lower only", {100, 200}, {300, 150}, {113, 2, 73, 146, true}},
        // Equal overflow on both sides scales by the height.
        {"square overflow", {200, 200}, {100, 100}, {2, 2, 96, 96, true}},
        // 22 x 15/22 is 15 exactly; a floating product falls just below it.
        {"whole side kept", {22, 10}, {19, 30}, {2, 12, 15, 6, true}},
        {"exact fit", {137, 134}, {137, 134}, {0, 0, 137, 134, false}},
        {"smaller picture", {50, 20}, {137, 134}, {43, 57, 50, 20, false}},
        // A panel inside its own margin gives an empty picture, not a
        // negative size.
        {"panel of 3 pixels", {400, 100}, {3, 3}, {1, 1, 0, 0, true}},
    };
    for (const CasoPosizione& c : casi) {
        const auto p = CentraFotoInPannello(c.foto, c.pannello);
        ASSERT_TRUE(p.has_value()) << c.caso;
        EXPECT_EQ(*p, c.atteso) << c.caso << ": " << p->Sinistra << ',' << p->Alto << ' ' << p->Larghezza << 'x'
                                << p->Altezza;
    }
}

TEST(AdattaFotoAFinestra, FitsUpOrDownOnlyWhenAsked)
{
    struct Caso {
        const char* caso;
        QSize foto;
        bool adatta;
        rPosFoto atteso;
    };
    // Less the 2 pixel margin at each edge this leaves 400 x 300, the room used in the sums below.
    const QSize finestra(404, 304);
    const Caso casi[] = {
        // min(400 / 100, 300 / 50) = 4.
        {"small picture enlarged", {100, 50}, true, {2, 52, 400, 200, true}},
        {"large picture reduced", {800, 600}, true, {2, 2, 400, 300, true}},
        // min(400 / 1000, 300 / 200) = 0.4.
        {"long picture reduced", {1000, 200}, true, {2, 112, 400, 80, true}},
        {"small picture natural", {100, 50}, false, {152, 127, 100, 50, false}},
        // Centred off the window's left and top edges.
        {"large picture natural", {800, 600}, false, {-198, -148, 800, 600, false}},
    };
    for (const Caso& c : casi) {
        const auto p = AdattaFotoAFinestra(c.foto, finestra, c.adatta);
        ASSERT_TRUE(p.has_value()) << c.caso;
        EXPECT_EQ(*p, c.atteso) << c.caso << ": " << p->Sinistra << ',' << p->Alto << ' ' << p->Larghezza << 'x'
                                << p->Altezza;
    }
}

TEST(PosizioneFoto, PictureWithoutSizeIsSkipped)
{
    // One side of zero is enough to skip the picture; -1 x -1 is the size Qt gives a default
    // QSize.
    for (const QSize foto : {QSize(0, 0), QSize(0, 100), QSize(100, 0), QSize(-1, -1)}) {
        EXPECT_FALSE(CentraFotoInPannello(foto, {137, 134}).has_value()) << foto.width() << 'x' << foto.height();
        EXPECT_FALSE(AdattaFotoAFinestra(foto, {137, 134}, true).has_value());
        EXPECT_FALSE(AdattaFotoAFinestra(foto, {137, 134}, false).has_value());
    }
}

} // namespace
} // namespace bralvo
