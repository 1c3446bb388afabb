// The template windows under the offscreen platform: the document preview
// and the shape picker.
#include "template_fixture.h"

#include "document_preview_window.h"
#include "shape_picker.h"

#include "picture_checks.h"
#include "scripted_dialogs.h"
#include "widget_helpers.h"

#include "template_renderer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

namespace bralvo::test {
namespace {

// Drives two modal windows through scripted callbacks and checks what each leaves behind. A
// callback is registered with whenOpen before the blocking call, acts while the window is open and
// must get it closed so the call can return. The picker hands its choice back through a reference,
// while the preview takes its page from BitmapDocumento and reports through other globals.
TEST(ShapePicker, SelectsTheTypeAndReturnsTheChoice)
{
    const struct {
        // Values outside 1 to 6 go to the nearest end: 0 and -3 select 1, 9 selects 6.
        int64_t tipo;
        int64_t selezionato;
    } casi[] = {{0, 1}, {-3, 1}, {2, 2}, {6, 6}, {9, 6}};
    for (const auto& c : casi) {
        TFormScTipo f(c.tipo);
        EXPECT_EQ(f.scelta(), c.selezionato) << c.tipo;
    }
    int64_t tipo = 9;
    whenOpen<TFormScTipo>([](TFormScTipo& f) {
        EXPECT_EQ(f.windowTitle(), "Tipo di disegno");
        // Buttons are indexed from 0 and choices from 1, so choice 6 is voce(5) and voce(1) gives
        // 2.
        EXPECT_TRUE(f.voce(5)->isChecked());
        f.voce(1)->setChecked(true);
        click(f, "BitBtn_Ok");
    });
    EXPECT_TRUE(ScegliTipoDisegno(tipo));
    EXPECT_EQ(tipo, 2);
    whenOpen<TFormScTipo>([](TFormScTipo& f) {
        f.voce(4)->setChecked(true);
        click(f, "BitBtn_Annulla");
    });
    EXPECT_FALSE(ScegliTipoDisegno(tipo));
    // Button 4 would have given 5, but cancelling keeps the earlier 2.
    EXPECT_EQ(tipo, 2);
}

struct Anteprima : TemplateHome {
    Anteprima()
    {
        ModelloPreventivo();
        RigheDocumento(3);
        // The local variable hides the member function of the same name inside its own
        // initialiser, hence this->.
        const QString file = this->file(QStringLiteral("/Preventivo.MsR"));
        SalvaModelloStampa(file);
        StampaDocumento(file, true, false, false);
        UltimaImmagineDocumento = QStringLiteral("Preventivo AntSt");
    }
    // The page bitmap is global and would otherwise outlive the test.
    ~Anteprima() { BitmapDocumento = QImage(); }
    ScriptedDialogs d;
};

TEST(DocumentPreview, TheClickedPointInMillimetres)
{
    Anteprima a;
    ASSERT_FALSE(BitmapDocumento.isNull());
    const double sx = 3.5, sy = 4.25;
    // Checks inside the callback are skipped if the window never opens, so this flag proves that
    // they ran.
    bool aperta = false;
    whenOpen<TFormAntpStDoc>([&](TFormAntpStDoc& w) {
        aperta = true;
        EXPECT_EQ(w.windowTitle(), "Anteprima di Stampa");
        SalvaPerVedere(w.grab().toImage(), QStringLiteral("documento_anteprima.png"));
        // The click lands on pixel (70, 42). 42 / 4.25 is about 9.88 and gives 9, but 70 / 3.5 is
        // exactly 20 and 19 is expected, so the conversion is more than a division by the scale.
        QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint(int(sx * 20), int(sy * 10)));
        EXPECT_EQ(PuntoXDocumento, 19);
        EXPECT_EQ(PuntoYDocumento, 9);
        EXPECT_EQ(w.Image1->toolTip(), "19,9");
        a.d.expectMessage(QStringLiteral("Le coordinate del punto sono: x = 19     y = 9"));
        w.CoordinatePunto();
        // Without "Modifica Modulo" a double click does nothing.
        QTest::mouseDClick(w.Image1, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(w.isVisible());
        w.reject();
    });
    AnteprimaDocumento(false, QString(), sx, sy, 0, 0, 3);
    EXPECT_TRUE(aperta);
    EXPECT_FALSE(ModificaModuloScelta);
}

TEST(DocumentPreview, ModifyModuleAndTheSavedBitmaps)
{
    Anteprima a;
    whenOpen<TFormAntpStDoc>([&](TFormAntpStDoc& w) {
        ASSERT_TRUE(w.ModificaModulo1->isVisible());
        const QString jpg = a.file(QStringLiteral("/pagina.jpg"));
        a.d.expectSaveFile(jpg);
        w.Salva(3);
        // The chosen name ends in .jpg, yet Salva(3) writes a .bmp beside it and remembers the
        // .jpg name.
        EXPECT_TRUE(QFile::exists(a.file(QStringLiteral("/pagina.bmp"))));
        EXPECT_FALSE(QFile::exists(jpg));
        EXPECT_EQ(UltimaImmagineDocumento, jpg);
        // The next save proposes the ".jpg" name again.
        a.d.expectSaveFile(QString());
        w.Salva(1);
        EXPECT_TRUE(a.d.shown().back().contains(QStringLiteral("pagina.jpg"))) << a.d.shown().back().toStdString();
        // With the modify command on offer, the double click itself closes the window, so no
        // reject is needed.
        QTest::mouseDClick(w.Image1, Qt::LeftButton, {}, QPoint(5, 5));
    });
    AnteprimaDocumento(true, QStringLiteral("Preventivo"), 3, 3, 0, 0, 3);
    EXPECT_TRUE(ModificaModuloScelta);
    // Without a page no window opens.
    BitmapDocumento = QImage();
    AnteprimaDocumento(true, QString(), 3, 3, 0, 0, 3);
    // The flag was true after the previous call, so this also shows that the early return resets
    // it.
    EXPECT_FALSE(ModificaModuloScelta);
}

} // namespace
} // namespace bralvo::test
