// Value tables: the file layout both ways, the temporary of a killed save,
// the pick, the search that falls over to the comments, sorting, moving
// rows, "+" and the window height.
#include "foundation/value_tables.h"

#include "foundation/folders.h"
#include "foundation/text_file.h"
#include "temp_home.h"

#include <QDir>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace bralvo;

namespace {

StringGrid Tabella(std::initializer_list<std::pair<const char*, const char*>> righe)
{
    StringGrid g;
    PreparaGrigliaValori(g);
    int r = 0;
    for (auto [valore, commento] : righe) {
        ++r;
        g.setCell(0, r, QString::fromUtf8(valore));
        g.setCell(1, r, QString::fromUtf8(commento));
    }
    return g;
}

} // namespace

TEST(TabelleValori, PathOfAName)
{
    test::TempHome home;
    EXPECT_EQ(PercorsoTabellaValori(QStringLiteral(" TabNomeOp.tab ")), home.path() + "Dati/Archivi/TabNomeOp.tab");
    EXPECT_EQ(PercorsoTabellaValori(QStringLiteral("/tmp/x.tab")), QStringLiteral("/tmp/x.tab"));
    EXPECT_EQ(PercorsoTabellaValori(QStringLiteral("C:\\x.tab")), QStringLiteral("C:\\x.tab"));
    EXPECT_EQ(PercorsoTabellaValori(QStringLiteral("  ")), QString());
    EXPECT_EQ(PercorsoTabellaValori(QStringLiteral(".tab")), QString());
}

TEST(TabelleValori, FileReadAndWrittenBack)
{
    test::TempHome home;
    // Windows-1252 and CR LF; an odd number of lines leaves the last comment
    // empty.
    const QByteArray file = "Rossi\r\nturno \xe0 mattina\r\n\r\nsolo commento\r\nBianchi\r\n";
    home.writeBytes(QStringLiteral("t.tab"), file);
    StringGrid g;
    PreparaGrigliaValori(g);
    EXPECT_EQ(LeggiTabellaValori(g, home.path() + "t.tab", false), 3);
    EXPECT_EQ(g.cell(0, 0), QStringLiteral("Valore"));
    EXPECT_EQ(g.cell(1, 0), QStringLiteral("Commento"));
    EXPECT_EQ(g.cell(1, 1), QStringLiteral("turno à mattina"));
    EXPECT_EQ(g.cell(0, 3), QStringLiteral("Bianchi"));
    EXPECT_EQ(g.cell(1, 3), QString());
    ASSERT_TRUE(SalvaTabellaValori(g, home.path() + "u.tab"));
    EXPECT_EQ(home.readBytes(QStringLiteral("u.tab")), file + "\r\n");

    // Read upper-cased, and the grid growing past its 301 rows.
    QByteArray lungo;
    for (int i = 0; i < 400; ++i)
        lungo += " v" + QByteArray::number(i) + "\r\nc\r\n";
    home.writeBytes(QStringLiteral("l.tab"), lungo);
    EXPECT_EQ(LeggiTabellaValori(g, home.path() + "l.tab", true), 400);
    EXPECT_EQ(g.cell(0, 400), QStringLiteral("V399"));
    EXPECT_GE(g.rowCount(), 431);

    // A missing file: an empty table.
    EXPECT_EQ(LeggiTabellaValori(g, home.path() + "manca.tab", false), 1);
    EXPECT_EQ(UltimaRigaValori(g), 0);
}

TEST(TabelleValori, SavingPacksBlankRowsAndDropsControlCharacters)
{
    test::TempHome home;
    StringGrid g = Tabella({{" A ", "uno\t"}, {"", ""}, {" ", "\x01"}, {"B\x02", ""}});
    EXPECT_EQ(RigheTabellaValori(g), (QStringList{"A", "uno", "B", ""}));
    // A folder where the file should be: the save fails and says so.
    QDir().mkpath(home.path() + "cartella.tab");
    EXPECT_FALSE(SalvaTabellaValori(g, home.path() + "cartella.tab"));
}

// A save of the table killed between naming its temporary and renaming it
// leaves the temporary beside the table; opening the table removes it (the
// table itself is the old one, whole), while a temporary of a process that
// still runs, a save in progress, is left alone.
TEST(TabelleValori, OpeningRemovesTheTemporaryOfAKilledSave)
{
    test::TempHome home;
    const QString file = home.path() + "t.tab";
    ASSERT_TRUE(SalvaTabellaValori(Tabella({{"Vecchio", ""}}), file));

    // A child process saves the table and is stopped once the temporary has
    // its name.
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        FileGroupStepHook = [](int passo) {
            if (passo == 0)
                ::_exit(0);
        };
        SalvaTabellaValori(Tabella({{"Nuovo", ""}}), file);
        ::_exit(1);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "stopped at the rename";
    const QString inCorso = ".t.tab." + QString::number(::getpid()) + "-7~";
    home.writeBytes(inCorso, "x");
    auto temporanei = [&] { return QDir(home.path()).entryList({".t.tab.*"}, QDir::Files | QDir::Hidden); };
    ASSERT_EQ(temporanei().size(), 2);

    StringGrid g;
    PreparaGrigliaValori(g);
    EXPECT_EQ(LeggiTabellaValori(g, file, false), 1);
    EXPECT_EQ(g.cell(0, 1), QStringLiteral("Vecchio"));
    EXPECT_EQ(temporanei(), QStringList{inCorso});
}

TEST(TabelleValori, ThePick)
{
    EXPECT_EQ(ValoreScelto("Rossi", "capo", false), QStringLiteral("Rossi"));
    EXPECT_EQ(ValoreScelto("Rossi", "capo", true), QStringLiteral("capo"));
    EXPECT_EQ(ValoreScelto(" ", "capo", false), QStringLiteral("capo"));
}

TEST(TabelleValori, SearchFallsOverToTheCommentsAndStaysThere)
{
    const StringGrid g = Tabella({{"Rossi", "notte"}, {"Verdi", "giorno"}, {"Bianchi", "notturno"}, {"Nottola", ""}});
    bool inValori = true;
    EXPECT_EQ(CercaInTabella(g, "ver", 1, inValori), 2);
    EXPECT_TRUE(inValori);
    EXPECT_EQ(CercaInTabella(g, "giorn", 1, inValori), 2); // only in a comment
    EXPECT_FALSE(inValori);
    // "notte" is in a value below, but a continued search stays in comments.
    inValori = true;
    EXPECT_EQ(CercaInTabella(g, "NOTTU", 1, inValori), 3);
    EXPECT_FALSE(inValori);
    EXPECT_EQ(CercaInTabella(g, "nott", 2, inValori), 3);
    EXPECT_EQ(CercaInTabella(g, "nott", 4, inValori), -1);
    inValori = true;
    EXPECT_EQ(CercaInTabella(g, "nott", 1, inValori), 4);
    EXPECT_TRUE(inValori);
    EXPECT_EQ(CercaInTabella(g, "", 1, inValori), -1);
}

TEST(TabelleValori, SortIsStableAndLeavesTheBlankTailAlone)
{
    StringGrid g = Tabella({{"b", "1"}, {"A", "2"}, {"B", "3"}, {"a", "4"}, {"", "5"}});
    OrdinaTabellaValori(g, 0, true);
    QStringList commenti;
    for (int r = 1; r <= 6; ++r)
        commenti << g.cell(1, r);
    EXPECT_EQ(commenti, (QStringList{"5", "2", "4", "1", "3", ""}));
    OrdinaTabellaValori(g, 2, true); // no such column
    EXPECT_EQ(g.cell(1, 1), QStringLiteral("5"));
}

TEST(TabelleValori, MovingRowsAtBothEnds)
{
    StringGrid g = Tabella({{"a", "1"}, {"b", "2"}});
    g.setRowCount(3);
    g.setCurrent(0, 1);
    EXPECT_FALSE(SuAmmesso(g));
    EXPECT_FALSE(SpostaRiga(g, false));
    EXPECT_TRUE(SpostaRiga(g, true));
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.rowTexts(2), (QStringList{"a", "1"}));
    EXPECT_EQ(g.rowTexts(1), (QStringList{"b", "2"}));
    EXPECT_FALSE(GiuAmmesso(g));
    EXPECT_FALSE(SpostaRiga(g, true));
    EXPECT_TRUE(SpostaRiga(g, false));
    EXPECT_EQ(g.rowTexts(1), (QStringList{"a", "1"}));
}

TEST(TabelleValori, PlusCopiesTheCellAboveFromRowTwo)
{
    StringGrid g = Tabella({{"+", "x"}, {"+", "+"}});
    EXPECT_FALSE(CopiaCellaSopra(g, 0, 1)) << "row 1 would copy the header";
    EXPECT_EQ(g.cell(0, 1), QStringLiteral("+"));
    EXPECT_TRUE(CopiaCellaSopra(g, 1, 2));
    EXPECT_EQ(g.cell(1, 2), QStringLiteral("x"));
    g.setCurrent(1, 2);
    CellaDopoInvio(g);
    EXPECT_EQ(std::pair(g.col(), g.row()), std::pair(0, 3));
    CellaDopoInvio(g);
    EXPECT_EQ(std::pair(g.col(), g.row()), std::pair(1, 3));
}

TEST(TabelleValori, WindowHeight)
{
    EXPECT_EQ(AltezzaFinestraValori(10, 100, 768), 19 * 12 + 83);
    // 60 rows: 17 x 62 + 83 is above 90 % of the screen, and the window
    // would pass the bottom from its top.
    EXPECT_EQ(AltezzaFinestraValori(60, 100, 768), 768 - 200 - 60);
    EXPECT_EQ(AltezzaFinestraValori(60, 10, 1080), 1080 * 9 / 10);
    EXPECT_EQ(AltezzaFinestraValori(1, 400, 600), 223);
}
