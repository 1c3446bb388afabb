// The report window's model without the window: the opening of a report for
// a grid (configuration, notes files of the caller, working grid, column
// order), the sort, inserting and deleting rows, the user data in the header,
// the picture defaults and what the window leaves for the next opening.
#include "reports/grid_printer.h"
#include "reports/tabular_window_model.h"

#include "foundation/folders.h"
#include "foundation/qt_translations.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "reports/tabular_config.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace bralvo;
using namespace bralvo::test;

namespace {

// An order grid: number, code, date, quantity.
StringGrid Ordini(const QList<QStringList>& righe)
{
    // Row 0 takes the titles, so three orders make a source grid of four rows.
    StringGrid g(4, int(righe.size()) + 1);
    const QStringList titoli = {QStringLiteral("N."), QStringLiteral("Codice"), QStringLiteral("Data"),
                                QStringLiteral("Quantita")};
    for (int c = 0; c < 4; ++c)
        g.setCell(c, 0, titoli[c]);
    // An order with fewer than four values leaves its last cells empty, and values past the fourth
    // are dropped.
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < 4 && c < righe[r].size(); ++c)
            g.setCell(c, r + 1, righe[r][c]);
    return g;
}

// The values are picked so that text order gives itself away: as text the dates would start with
// 01/12/2023 and the quantities with 10, while by value they start with 15/01/2023 and 2. The
// quantity 7,5 has a decimal comma.
StringGrid TreOrdini()
{
    return Ordini({{"1", "A", "15/01/2023", "10"}, {"2", "B", "03/04/2024", "2"}, {"3", "C", "01/12/2023", "7,5"}});
}

// A column of the working grid from row 2 down.
QStringList Colonna(const ReportTabellare& r, int c)
{
    QStringList t;
    // Rows 0 and 1 of the working grid hold the column numbers and the titles, so the orders start
    // at row 2.
    for (int riga = 2; riga < r.Griglia.rowCount(); ++riga)
        t << r.Griglia.cell(c, riga);
    return t;
}

// Guards the program-wide state that an opening reads and a closing changes. The member
// initialisers copy the old values before the constructor body resets anything, so the destructor
// can put them back even when an ASSERT leaves the test early. Only the page settings and the mode
// are reset; a test that needs certain user data or a language sets them itself.
struct StatoPulito {
    ImpostazioniTabellare prima = PaginaStampaTabellare;
    bool tabellare = ModoTabellare;
    std::array<QString, RigheDatiUtente> dati = DatiUtente;
    int lingua = LinguaCorrente;
    StatoPulito()
    {
        PaginaStampaTabellare = {};
        ModoTabellare = true;
    }
    ~StatoPulito()
    {
        PaginaStampaTabellare = prima;
        ModoTabellare = tabellare;
        DatiUtente = dati;
        LinguaCorrente = lingua;
        // A test may have had the dictionary read from its own temporary folder, so the next use
        // has to read it again.
        DizionarioDaRicaricare = true;
    }
};

} // namespace

TEST(ModelloTabellare, OpeningBuildsTheWorkingGrid)
{
    TempHome home;
    StatoPulito stato;
    ArgomentiTabellare a;
    a.NomeConfig = QStringLiteral("Ds_04");
    a.Titolo = QStringLiteral("Ordini");
    const ModelloTabellare m = ApriModelloTabellare(TreOrdini(), a);
    EXPECT_EQ(m.PercorsoConfig, Cartelle.Dati + QStringLiteral("Ds_04.Dst"));
    // The source has four rows, titles included, and the working grid adds the row of column
    // numbers above them.
    EXPECT_EQ(m.R.Griglia.rowCount(), 5);
    EXPECT_EQ(m.R.Griglia.cell(2, 0), QStringLiteral("2"));
    EXPECT_EQ(m.R.Griglia.cell(1, 1), QStringLiteral("Codice"));
    EXPECT_EQ(m.R.Griglia.cell(1, 4), QStringLiteral("C"));
    // The value counts in rows of the source grid: the last order is row 3 there but row 4 of the
    // working grid.
    EXPECT_EQ(m.R.UltimaRigaDati, 3); // computed from the last filled row
    EXPECT_EQ(m.R.S.SpunteColonne, QStringLiteral("SSSSSSSSS")); // no yes letter: nine
    EXPECT_EQ(m.R.S.Titolo, QStringLiteral("Ordini"));
    EXPECT_EQ(m.VociColonne.size(), 4);

    StringGrid senzaTitolo = TreOrdini();
    // Blanks alone count as no title. The name is built from the position counted from 1, so
    // column 3 becomes "Colonna 4".
    senzaTitolo.setCell(3, 0, QStringLiteral("  "));
    EXPECT_EQ(ApriModelloTabellare(senzaTitolo, a).VociColonne[3], QStringLiteral("Colonna 4"));
}

// A column without a title is offered by its number in the language in force.
TEST(ModelloTabellare, AnUntitledColumnIsNamedInTheLanguageInForce)
{
    TempHome home;
    StatoPulito stato;
    home.writeBytes(QStringLiteral("Altri/Dizionario.dat"), "Colonna|Column|Columna|Colonne|Spalte||\r\n");
    home.writeBytes(QStringLiteral("Dati/Sys/Lingua.dat"), "5\r\n");
    // The language file has to be on disk before this call, and the flag below is needed because a
    // dictionary read by an earlier test would not have this entry. Language 5 takes the fifth
    // word of the entry, "Spalte".
    LeggiLingua();
    DizionarioDaRicaricare = true;
    ArgomentiTabellare a;
    a.NomeConfig = QStringLiteral("Ds_04");
    StringGrid senzaTitolo = TreOrdini();
    senzaTitolo.setCell(3, 0, QString());
    EXPECT_EQ(ApriModelloTabellare(senzaTitolo, a).VociColonne[3], QStringLiteral("Spalte 4"));
    InstallaTraduzioniQt(-1);
}

TEST(ModelloTabellare, ModesConfigurationAndNotesFiles)
{
    TempHome home;
    StatoPulito stato;
    ArgomentiTabellare a;
    a.NomeConfig = QStringLiteral("Ds_03");
    a.Titolo = QStringLiteral("Chiamante");

    // No configuration: mode 2 ticks, 0 unticks, 3 leaves the default.
    a.ModoIntestazione = 2;
    a.ModoNote = 0;
    // This first opening also supplies PercorsoConfig, where the configurations below are written
    // so that the later openings find them.
    ModelloTabellare m = ApriModelloTabellare(TreOrdini(), a);
    EXPECT_TRUE(m.R.S.StampaIntestazione);
    EXPECT_FALSE(m.R.S.StampaNote);

    // A configuration read afterwards overrides the mode; the orientation
    // argument overrides the configuration.
    ImpostazioniTabellare salvata;
    // The opposite of what mode 2 asks for, so the result shows which of the two wins.
    salvata.StampaIntestazione = false;
    salvata.Orientamento = 1;
    salvata.SalvaTitolo = true;
    salvata.Titolo = QStringLiteral("Salvato");
    ASSERT_TRUE(ConfigStampaTabellare(m.PercorsoConfig, salvata));
    m = ApriModelloTabellare(TreOrdini(), a);
    EXPECT_FALSE(m.R.S.StampaIntestazione);
    EXPECT_EQ(m.R.S.Orientamento, 1);
    EXPECT_EQ(m.R.S.Titolo, QStringLiteral("Salvato"));
    // The saved title replaces the one in the settings, while the caller's own title stays
    // available beside it.
    EXPECT_EQ(m.TitoloChiamante, QStringLiteral("Chiamante"));
    // Zero is a real choice here, not "unspecified": with the argument left at its default, the
    // configuration's 1 stood.
    a.Orientamento = 0;
    EXPECT_EQ(ApriModelloTabellare(TreOrdini(), a).R.S.Orientamento, 0);

    // The caller's notes files fill the memos unless the configuration keeps
    // them.
    writeTextFile(FileNoteStampa(u'1'), {QStringLiteral("Dal file 1")});
    writeTextFile(FileNoteStampa(u'2'), {QStringLiteral("Dal file 2"), QStringLiteral("riga 2")});
    a.ModoIntestazione = 1;
    a.ModoNote = 1;
    m = ApriModelloTabellare(TreOrdini(), a);
    EXPECT_EQ(m.R.S.Intestazione, QStringList{QStringLiteral("Dal file 1")});
    EXPECT_EQ(m.R.S.Note.size(), 2);
    // With this flag the configuration's header text wins over the notes file, which is still on
    // disk and still asked for by mode 1.
    salvata.SalvaIntestazione = true;
    salvata.Intestazione = {QStringLiteral("Conservata")};
    ASSERT_TRUE(ConfigStampaTabellare(m.PercorsoConfig, salvata));
    m = ApriModelloTabellare(TreOrdini(), a);
    EXPECT_EQ(m.R.S.Intestazione, QStringList{QStringLiteral("Conservata")});
    a.ModoNote = 0; // mode 0 never reads the notes file
    EXPECT_TRUE(ApriModelloTabellare(TreOrdini(), a).R.S.Note.isEmpty());
}

TEST(ModelloTabellare, StoredColumnOrderNamingNoColumnLeavesItEmpty)
{
    TempHome home;
    StatoPulito stato;
    ArgomentiTabellare a;
    ImpostazioniTabellare salvata;
    salvata.MantieniOrdine = true;
    // Each entry names the source column for the next position: position 0 takes column 3 and
    // position 1 takes column 0, while "x" and "-2" name none.
    salvata.OrdineColonne = QStringLiteral("3|0|x|-2|");
    // The empty name matches the arguments above, which leave NomeConfig unset, so the opening
    // reads this same file.
    ASSERT_TRUE(ConfigStampaTabellare(PercorsoConfigTabellare({}), salvata));
    const ModelloTabellare m = ApriModelloTabellare(TreOrdini(), a);
    EXPECT_EQ(m.R.Griglia.cell(0, 1), QStringLiteral("Quantita"));
    EXPECT_EQ(m.R.Griglia.cell(1, 1), QStringLiteral("N."));
    // These positions are not filled with the columns left over; number and data are both blank.
    for (int c : {2, 3}) {
        EXPECT_TRUE(m.R.Griglia.cell(c, 0).isEmpty());
        EXPECT_TRUE(m.R.Griglia.cell(c, 2).isEmpty());
    }
}

TEST(ModelloTabellare, SortByDateNumberOrText)
{
    struct Caso {
        const char* nome;
        int colonna;
        bool crescente;
        QStringList attesa;
    };
    const Caso casi[] = {
        {"dates, not text", 2, true, {"15/01/2023", "01/12/2023", "03/04/2024"}},
        {"dates descending", 2, false, {"03/04/2024", "01/12/2023", "15/01/2023"}},
        {"numbers", 3, true, {"2", "7,5", "10"}},
        {"text", 1, false, {"C", "B", "A"}},
    };
    for (const Caso& k : casi) {
        // A fresh opening for each case, so that no case starts from the order left by the one
        // before.
        ReportTabellare r = ApriModelloTabellare(TreOrdini(), {}).R;
        ASSERT_TRUE(OrdinaTabella(r, k.colonna, k.crescente)) << k.nome;
        EXPECT_EQ(Colonna(r, k.colonna), k.attesa) << k.nome;
        EXPECT_EQ(r.Griglia.cell(1, 1), QStringLiteral("Codice")) << k.nome; // rows 0 and 1 stay
    }
    // One text cell among numbers: sorted as text.
    ReportTabellare r =
        ApriModelloTabellare(Ordini({{"1", "A", "", "10"}, {"2", "B", "", "9"}, {"3", "C", "", "n.d."}}), {}).R;
    ASSERT_TRUE(OrdinaTabella(r, 3, true));
    // Compared as text "10" comes before "9", because "1" precedes "9"; by value the 9 would come
    // first.
    EXPECT_EQ(Colonna(r, 3), (QStringList{"10", "9", "n.d."}));
    // Whole rows move; equal keys keep their order.
    r = ApriModelloTabellare(Ordini({{"1", "A", "", "5"}, {"2", "B", "", "1"}, {"3", "C", "", "5"}}), {}).R;
    ASSERT_TRUE(OrdinaTabella(r, 3, true));
    // The sort is on the quantity but the codes are read, which shows that whole rows moved. A and
    // C both have 5 and stay in that order behind B.
    EXPECT_EQ(Colonna(r, 1), (QStringList{"B", "A", "C"}));
    // No such column, or a single row: nothing to sort.
    EXPECT_FALSE(OrdinaTabella(r, 4, true));
    ReportTabellare una = ApriModelloTabellare(Ordini({{"1", "A", "", "5"}}), {}).R;
    EXPECT_FALSE(OrdinaTabella(una, 1, true));
}

TEST(ModelloTabellare, InsertAndDeleteRows)
{
    ReportTabellare r = ApriModelloTabellare(TreOrdini(), {}).R;
    // Row 3 is the second order, so the blank row goes in before B. The last argument renumbers
    // column 0, the new row included.
    ASSERT_TRUE(InserisciRigaTabellare(r, 3, true));
    EXPECT_EQ(r.Griglia.rowCount(), 6);
    EXPECT_EQ(r.UltimaRigaDati, 4);
    EXPECT_EQ(Colonna(r, 1), (QStringList{"A", "", "B", "C"}));
    EXPECT_EQ(Colonna(r, 0), (QStringList{"1", "2", "3", "4"}));
    // The grid's current row is the inserted one.
    EXPECT_EQ(r.Griglia.row(), 3);
    ASSERT_TRUE(CancellaRigaTabellare(r, 3, true));
    EXPECT_EQ(r.Griglia.rowCount(), 5);
    EXPECT_EQ(r.UltimaRigaDati, 3);
    EXPECT_EQ(Colonna(r, 1), (QStringList{"A", "B", "C"}));
    // Without "Rinumera" the numbers move with their rows.
    ASSERT_TRUE(CancellaRigaTabellare(r, 2, false));
    // The deleted row was A with number 1; B and C keep their 2 and 3.
    EXPECT_EQ(Colonna(r, 0), (QStringList{"2", "3"}));
    // Rows 0 and 1 are never inserted before or deleted.
    EXPECT_FALSE(InserisciRigaTabellare(r, 1, true));
    EXPECT_FALSE(CancellaRigaTabellare(r, 1, true));

    // The only data row of a three-row grid is emptied, not removed.
    ReportTabellare una = ApriModelloTabellare(Ordini({{"1", "A", "", "5"}}), {}).R;
    // Column numbers, titles and one order: the smallest grid the deletion leaves.
    ASSERT_EQ(una.Griglia.rowCount(), 3);
    ASSERT_TRUE(CancellaRigaTabellare(una, 2, true));
    EXPECT_EQ(una.Griglia.rowCount(), 3);
    EXPECT_TRUE(una.Griglia.cell(1, 2).isEmpty());
}

TEST(ModelloTabellare, UserDataInsertedOnce)
{
    StatoPulito stato;
    // Empty lines and lines of blanks among the eight are skipped, so two remain to insert.
    DatiUtente = {QStringLiteral("Falegnameria Rossi"), QString(), QStringLiteral("Via Po 3"),
                  QStringLiteral("  "), QString(), QString(), QString(), QString()};
    ImpostazioniTabellare s;
    s.Intestazione = {QStringLiteral("Preventivo")};
    EXPECT_TRUE(InserisciDatiUtenteIntestazione(s));
    // The second call finds the data already in the header and reports that nothing was inserted,
    // so repeating it makes no duplicates.
    EXPECT_FALSE(InserisciDatiUtenteIntestazione(s));
    EXPECT_TRUE(s.StampaIntestazione);
    EXPECT_EQ(s.Intestazione, (QStringList{"Falegnameria Rossi", "Via Po 3", "Preventivo"}));
    // A blank first line inserts nothing but still prints the header.
    DatiUtente[0].clear();
    ImpostazioniTabellare vuota;
    EXPECT_FALSE(InserisciDatiUtenteIntestazione(vuota));
    EXPECT_TRUE(vuota.StampaIntestazione);
    EXPECT_TRUE(vuota.Intestazione.isEmpty());
}

TEST(ModelloTabellare, PictureDefaultsAndName)
{
    struct Caso {
        int orientamento;
        double x1, x2;
    };
    // Usable width: 210 (or 297) - 7 - 7 - 1.
    for (const Caso& k : {Caso{0, 147, 192}, Caso{1, 213, 279}}) {
        ImpostazioniTabellare s;
        s.Orientamento = k.orientamento;
        LogoPredefinito(s);
        EXPECT_EQ(s.FileLogo, QStringLiteral("Logo1.bmp"));
        EXPECT_DOUBLE_EQ(s.LogoX1, k.x1);
        // The right edge lies 3 short of the usable width: 195 - 3 = 192 upright and 282 - 3 = 279
        // sideways.
        EXPECT_DOUBLE_EQ(s.LogoX2, k.x2);
        EXPECT_DOUBLE_EQ(s.LogoY1, 3);
        EXPECT_DOUBLE_EQ(s.LogoY2, 0);
        EXPECT_TRUE(s.CentraLogoX && s.CentraLogoY);
    }
    // The extension is added only when the name has none.
    EXPECT_EQ(NomeLogoScelto(QStringLiteral("/img/logo")), QStringLiteral("/img/logo.bmp"));
    EXPECT_EQ(NomeLogoScelto(QStringLiteral("/img/logo.png")), QStringLiteral("/img/logo.png"));
}

TEST(ModelloTabellare, ClosingKeepsStateForTheNextOpening)
{
    TempHome home;
    StatoPulito stato;
    ArgomentiTabellare a;
    a.Colonne = QStringLiteral("SNS");
    ModelloTabellare m = ApriModelloTabellare(TreOrdini(), a);
    EXPECT_EQ(m.R.S.SpunteColonne, QStringLiteral("SNS"));
    m.R.S.MargineSx = 21;
    m.R.S.Copie = 3;
    m.R.S.SpunteColonne = QStringLiteral("NSS");
    // Zero here is what turns ModoTabellare, set to true by StatoPulito, to false at the closing,
    // and the next opening starts from 0 again.
    m.R.S.ProssimaStampa = 0;
    m.R.S.StampaTotali = true; // not page state: a new window starts without it
    QString colonne;
    // The page settings are kept for the next opening, while the column ticks go back to the
    // caller through the second argument.
    ChiudiModelloTabellare(m, colonne);
    EXPECT_EQ(colonne, QStringLiteral("NSS"));
    EXPECT_FALSE(ModoTabellare);
    const ModelloTabellare dopo = ApriModelloTabellare(TreOrdini(), a);
    EXPECT_EQ(dopo.R.S.MargineSx, 21);
    EXPECT_EQ(dopo.R.S.Copie, 3);
    EXPECT_FALSE(dopo.R.S.StampaTotali);
    EXPECT_EQ(dopo.R.S.ProssimaStampa, 0);
}

TEST(ModelloTabellare, RoundingCodesAsText)
{
    // What is not a number, and an empty entry, become 0 so that later codes keep their positions;
    // the fifth entry is beyond the four asked for and is dropped.
    EXPECT_EQ(CodiciDaTesto(QStringLiteral("26|x||4|9"), 4), (std::vector<int>{26, 0, 0, 4}));
    // A bar follows the last code too.
    EXPECT_EQ(TestoDaCodici({26, 0, 4}), QStringLiteral("26|0|4|"));
}
