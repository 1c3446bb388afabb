// The picture set built into the program: every picture of resources/pictures
// is there, at the size it was drawn, and a name the set lacks gives no
// picture rather than a theme's.
#include "foundation/ui/pictures.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace bralvo;

TEST(Pictures, EveryPictureOfTheSetIsBuiltIn)
{
    const QStringList files = QDir(QStringLiteral(BRALVO_PICTURES)).entryList({QStringLiteral("*.png")});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const QString nome = file.chopped(4);
        ASSERT_TRUE(FiguraPresente(nome)) << nome.toStdString();
        const QIcon icona = Figura(nome);
        EXPECT_FALSE(icona.isNull()) << nome.toStdString();
        EXPECT_EQ(icona.pixmap(24, 24).size(), QSize(24, 24)) << nome.toStdString();
    }
    EXPECT_FALSE(FiguraPresente(QStringLiteral("nessuna")));
    EXPECT_TRUE(Figura(QStringLiteral("nessuna")).isNull());
}
