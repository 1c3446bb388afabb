// The small windows of the template editor under the offscreen platform:
// the shape picker.
#include "shape_picker.h"

#include "widget_helpers.h"

#include <gtest/gtest.h>

#include <QRadioButton>

namespace bralvo::test {
namespace {

TEST(ShapePicker, SelectsTheTypeAndReturnsTheChoice)
{
    const struct {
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
    EXPECT_EQ(tipo, 2);
}

} // namespace
} // namespace bralvo::test
