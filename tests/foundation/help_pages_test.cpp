// The help pages without a window: folders by language and mode, the page a
// name opens, the index read into a tree, the page table, the drag rule of
// the tree and the log of missing pages.
#include "foundation/help_pages.h"

#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "qstring_printer.h"
#include "temp_home.h"

#include <gtest/gtest.h>

namespace bralvo {
namespace {

TEST(HelpPages, FolderByLanguageAndModeUnderAltriFirst)
{
    // The three settings read here, language, linear mode and folders, are globals shared by the
    // whole test binary, so this test changes them under a guard and works in a home of its own.
    test::ProgramStateGuard stato;
    test::TempHome home;
    // The "_en" ending comes after "_L". Languages 2 and 6 both take it, while 1 has no ending.
    // The start page follows the mode alone, so its name is the same in either language.
    const struct {
        int lingua;
        bool lineare;
        const char* cartella;
        const char* iniziale;
    } casi[] = {
        {1, false, "Manuale", "Introduzione.html"},
        {1, true, "Manuale_L", "Introduzione_L.html"},
        {2, false, "Manuale_en", "Introduzione.html"},
        {2, true, "Manuale_L_en", "Introduzione_L.html"},
        {6, false, "Manuale_en", "Introduzione.html"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cartella);
        LinguaCorrente = c.lingua;
        ImpostaModoBarre(c.lineare);
        EXPECT_EQ(CartellaPagineHelp(), QLatin1String(c.cartella));
        EXPECT_EQ(PaginaIniziale(), QLatin1String(c.iniziale));
        // The test has written no page yet, so the path falls back to the folder directly below
        // the home.
        EXPECT_EQ(PaginaHelp(QStringLiteral("IndiceHelp.txt")),
                  home.path() + QLatin1String(c.cartella) + QStringLiteral("/IndiceHelp.txt"));
        EXPECT_EQ(NomePaginaHelp(QStringLiteral("  ")), QLatin1String(c.iniziale)) << "a blank name: the start page";
    }
    // The loop leaves language 6 without linear mode, so Manuale_en is the folder in force. Once
    // the page exists under Altri, that copy is chosen over the plain folder.
    home.writeBytes(QStringLiteral("Altri/Manuale_en/Parametri.html"), "<p>x</p>");
    EXPECT_EQ(PaginaHelp(QStringLiteral("Parametri.html")), home.path() + QStringLiteral("Altri/Manuale_en/Parametri.html"));

    // A bare name gains ".html". A name that already ends in ".htm" is kept as it is, along with
    // its folder.
    EXPECT_EQ(NomePaginaHelp(QStringLiteral("Parametri")), QStringLiteral("Parametri.html"));
    EXPECT_EQ(NomePaginaHelp(QStringLiteral("utilita/schema.htm")), QStringLiteral("utilita/schema.htm"));
}

TEST(HelpPages, TheIndexBecomesATreeWhateverItsLines)
{
    // depth by blanks or tabs; "Dettaglio" jumps two levels and hangs under
    // the topic just above it; a line without "|" is a title numbered 0
    const QByteArray indice = "0|Guida|\r\n"
                              " 1|Introduzione|Introduzione.html\r\n"
                              "\t500|Ultima|Ultima.html\r\n"
                              "   7|Dettaglio|cartella/pag|ina.html\r\n"
                              "\r\n"
                              "Capitolo senza numero\r\n"
                              " 501|Fuori tabella|Fuori.html\r\n"
                              " x|Non numero|Nn.html\r\n"
                              "|\r\n"
                              "||||";
    // Genitore is an index into this same list, and -1 marks a root. "Dettaglio" has three blanks
    // but follows a line of level 1, so it is held to level 2 under entry 2. Only the first two
    // bars split a line: the page keeps its own bar, and "||||" leaves "||" as the page. The empty
    // line gives no entry, and "x" reads as number 0.
    const QList<rArgomentoHelp> attesi = {
        {0, 0, "Guida", "", -1},
        {1, 1, "Introduzione", "Introduzione.html", 0},
        {1, 500, "Ultima", "Ultima.html", 0},
        {2, 7, "Dettaglio", "cartella/pag|ina.html", 2},
        {0, 0, "Capitolo senza numero", "", -1},
        {1, 501, "Fuori tabella", "Fuori.html", 4},
        {1, 0, "Non numero", "Nn.html", 4},
        {0, 0, "", "", -1},
        {0, 0, "", "||", -1},
    };
    const QList<rArgomentoHelp> letti = LeggiIndiceHelp(indice);
    // The loop below indexes both lists with the same counter, so a difference in length has to
    // stop the test here.
    ASSERT_EQ(letti.size(), attesi.size());
    for (qsizetype i = 0; i < letti.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(letti[i].Livello, attesi[i].Livello);
        EXPECT_EQ(letti[i].Numero, attesi[i].Numero);
        EXPECT_EQ(letti[i].Titolo, attesi[i].Titolo);
        EXPECT_EQ(letti[i].Pagina, attesi[i].Pagina);
        EXPECT_EQ(letti[i].Genitore, attesi[i].Genitore);
    }

    // The table is looked up by topic number, not by position in the list. Numbers 1 and 500 are
    // accepted, 0 and 501 give the error text, although the tree itself keeps entries with those
    // numbers.
    const QStringList tabella = TabellaPagineHelp(letti);
    EXPECT_EQ(ArgomentoNodo(tabella, 1), QStringLiteral("Introduzione.html"));
    EXPECT_EQ(ArgomentoNodo(tabella, 500), QStringLiteral("Ultima.html"));
    EXPECT_EQ(ArgomentoNodo(tabella, 0), QStringLiteral(">>Err:0"));
    EXPECT_EQ(ArgomentoNodo(tabella, 501), QStringLiteral(">>Err:501"));
    EXPECT_EQ(ArgomentoNodo(tabella, 2), QString()) << "a number no line uses";
    // The error text of ArgomentoNodo is refused here like an empty name, so a lookup that failed
    // does not count as a page to show.
    for (const char* pagina : {"", "  ...  ", ">>Err:501"})
        EXPECT_FALSE(PaginaDaMostrare(QString::fromLatin1(pagina))) << pagina;
    EXPECT_TRUE(PaginaDaMostrare(QStringLiteral("Ultima.html")));
}

TEST(HelpPages, TheIndexIsReadByItsByteOrderMark)
{
    const QString titolo = QStringLiteral("Perché più");
    const QString riga = QStringLiteral("1|Perché più|a.html");
    // QString::utf16 gives two-byte units in the machine's own order, hence size times two. The
    // bytes FF FE put in front declare little-endian, so the case relies on a little-endian
    // machine.
    const QByteArray utf16(reinterpret_cast<const char*>(riga.utf16()), riga.size() * 2);
    // Without a mark the bytes are taken as Windows-1252, where E9 and F9 are the two accented
    // letters. With a mark, the mark decides.
    const struct {
        const char* nome;
        QByteArray testo;
    } casi[] = {
        {"Windows-1252", QByteArray("1|Perch\xE9 pi\xF9|a.html")},
        {"UTF-8", QByteArray("\xEF\xBB\xBF") + riga.toUtf8()},
        {"UTF-16", QByteArray("\xFF\xFE") + utf16},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QList<rArgomentoHelp> letti = LeggiIndiceHelp(c.testo);
        ASSERT_EQ(letti.size(), 1);
        EXPECT_EQ(letti[0].Titolo, titolo);
        EXPECT_EQ(letti[0].Pagina, QStringLiteral("a.html"));
    }
    EXPECT_TRUE(LeggiFileIndiceHelp(QStringLiteral("/nessuna/IndiceHelp.txt")).isEmpty());
}

TEST(HelpPages, DraggingATopic)
{
    // The difference between the two numbers decides while the flag is off: equal or one less
    // gives Prima, one more gives UltimoFiglio, and two apart either way gives Nessuno. With the
    // flag on, the pairs 1,1 and 0,1 give Nessuno, though their difference alone would give Prima.
    const struct {
        int trascinato, destinazione;
        bool sotto;
        Trascinamento regola;
    } casi[] = {
        {1, 1, false, Trascinamento::Prima},
        {2, 1, false, Trascinamento::UltimoFiglio},
        {1, 2, false, Trascinamento::Prima},
        {0, 2, false, Trascinamento::Nessuno},
        {3, 1, false, Trascinamento::Nessuno},
        {1, 1, true, Trascinamento::Nessuno},
        {0, 1, true, Trascinamento::Nessuno},
    };
    for (const auto& c : casi)
        EXPECT_EQ(RegolaTrascinamento(c.trascinato, c.destinazione, c.sotto), c.regola)
            << c.trascinato << " onto " << c.destinazione << (c.sotto ? " below" : "");
}

TEST(HelpPages, MissingPagesAreLogged)
{
    test::ProgramStateGuard stato;
    test::TempHome home;
    RegistraArgomentoMancante(QStringLiteral("Parametri.html"));
    RegistraArgomentoMancante(QStringLiteral("Costi.html"));
    // Splitting at the line feed leaves the carriage return on each line and an empty piece after
    // the last one, so two records make three pieces.
    const QList<QByteArray> righe = home.readBytes(QStringLiteral("Dati/Arg_Help.dat")).split('\n');
    ASSERT_EQ(righe.size(), 3);
    EXPECT_TRUE(righe[0].endsWith(" -> Parametri.html\r")) << righe[0].constData();
    EXPECT_TRUE(righe[1].endsWith(" -> Costi.html\r"));
}

} // namespace
} // namespace bralvo
