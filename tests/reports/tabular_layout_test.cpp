// Layout of the tabular report on recording documents (A4 at ten device
// units a millimetre; a text is half its point size wide per character and
// as high as its point size), so positions, page breaks and shrinking are exact.
#include "reports/tabular_report.h"

#include "foundation/messages.h"
#include "print_fixture.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

using namespace bralvo;
using namespace bralvo::test;

namespace {

// An order table: columns "N.", "Codice", "Quantità"; `righe` data rows.
ReportTabellare Ordini(int righe)
{
    ReportTabellare r;
    r.Griglia = StringGrid(3, righe + 2);
    r.Griglia.setCell(0, 1, QStringLiteral("N."));
    r.Griglia.setCell(1, 1, QStringLiteral("Codice"));
    r.Griglia.setCell(2, 1, QStringLiteral("Quantita"));
    for (int i = 1; i <= righe; ++i) {
        r.Griglia.setCell(0, i + 1, QString::number(i));
        r.Griglia.setCell(1, i + 1, QStringLiteral("A%1").arg(i));
        r.Griglia.setCell(2, i + 1, QString::number(i * 10));
    }
    r.UltimaRigaDati = righe;
    r.S.SpunteColonne = QStringLiteral("SSS");
    r.S.Titolo = QStringLiteral("Ordini");
    r.S.FontDati.Punti = 10;
    r.S.FontIntestazione.Punti = 10;
    r.S.FontNote.Punti = 10;
    r.S.Interlinea = 1.5;
    r.Insieme1 = {1};
    return r;
}

std::vector<Chiamata> Testi(const DocumentoRegistrato& d, size_t pagina)
{
    return d.pagine.at(pagina)->di(QStringLiteral("Testo"));
}

const Chiamata* Cerca(const DocumentoRegistrato& d, const QString& parte)
{
    for (const auto& p : d.pagine)
        for (const Chiamata& c : p->chiamate)
            if (c.op == QStringLiteral("Testo") && c.testo.contains(parte))
                return &c;
    return nullptr;
}

EsitoTabellare Stampa(ReportTabellare& r, DocumentoRegistrato& d, int codice = TabStampante, int64_t totale = 1)
{
    const GrigliaStampa g = PreparaGrigliaStampa(r);
    return DisegnaPagineTabellari(r, g, d, codice, totale);
}

} // namespace

TEST(LayoutTabellare, TotalsRow)
{
    // One data row: no totals row.
    ReportTabellare uno = Ordini(1);
    uno.S.StampaTotali = true;
    uno.S.SpunteTotali = QStringLiteral("NNS");
    PreparaGrigliaStampa(uno);
    EXPECT_EQ(uno.UltimaRigaDati, 1);

    // Units are dropped before the sum; two runs leave one totals row.
    ReportTabellare r = Ordini(2);
    r.Griglia.setCell(2, 2, QStringLiteral("12,5 kg"));
    r.Griglia.setCell(2, 3, QStringLiteral("10"));
    r.S.StampaTotali = true;
    r.S.SpunteTotali = QStringLiteral("NNS");
    r.S.ColonnaTotali = 1;
    for (int run = 0; run < 2; ++run) {
        const GrigliaStampa g = PreparaGrigliaStampa(r);
        EXPECT_EQ(r.UltimaRigaDati, 3);
        EXPECT_EQ(r.Griglia.cell(0, 4), QStringLiteral("#"));
        EXPECT_EQ(r.Griglia.cell(1, 4), QStringLiteral("Totali"));
        EXPECT_EQ(r.Griglia.cell(2, 4), QStringLiteral("22,5"));
        EXPECT_EQ(g.Celle.cell(2, 3), QStringLiteral("22,5"));
    }
    EXPECT_EQ(r.Griglia.rowCount(), 5);
}

// A totals cell that does not read counts 0 and is reported once a run, on
// the printer and on the preview alike (two drawing passes); blank cells and
// unit letters are no error.
TEST(LayoutTabellare, TotalsThatDoNotReadAreReportedOncePerRun)
{
    TempHome home;
    ReportTabellare r = Ordini(3);
    r.Griglia.setCell(2, 2, QStringLiteral("5-,"));
    r.S.StampaTotali = true;
    r.S.SpunteTotali = QStringLiteral("NNS");
    r.S.Copie = 2;
    const auto documento = [] { return std::make_unique<DocumentoRegistrato>(TipoDestinazione::Stampante); };
    {
        ScriptedDialogs dialoghi;
        dialoghi.expectError(QStringLiteral("Dati numerici errati"));
        EXPECT_TRUE(StampaTabellareCopie(r, documento));
        EXPECT_TRUE(dialoghi.allAnswered());
        EXPECT_EQ(dialoghi.shown().size(), 1);
        EXPECT_EQ(r.Griglia.cell(2, 5), QStringLiteral("50"));
    }
    resetLastError(); // the same message twice in a row is shown once
    {
        ScriptedDialogs dialoghi;
        dialoghi.expectError(QStringLiteral("Dati numerici errati"));
        EXPECT_FALSE(AnteprimaTabellare(r).empty());
        EXPECT_EQ(dialoghi.shown().size(), 1);
    }
    r.Griglia.setCell(2, 2, QStringLiteral("12,5 kg"));
    r.Griglia.setCell(2, 3, QString());
    ScriptedDialogs nessuno;
    EXPECT_TRUE(StampaTabellareCopie(r, documento));
    EXPECT_TRUE(nessuno.shown().isEmpty());
    EXPECT_EQ(r.Griglia.cell(2, 5), QStringLiteral("42,5"));
}

TEST(LayoutTabellare, PrintGridTagsAndOrder)
{
    ReportTabellare r = Ordini(2);
    r.S.SpunteColonne = QStringLiteral("NSS");
    r.S.SpunteGrassetto = QStringLiteral("NNS");
    r.S.SpunteRosso = QStringLiteral("NSN");
    r.S.SpunteBlu = QStringLiteral("NSS");
    const GrigliaStampa g = PreparaGrigliaStampa(r);
    ASSERT_EQ(g.Colonne, 2);
    EXPECT_EQ(g.Celle.cell(0, 0), QStringLiteral("<ColRed>Codice"));
    EXPECT_EQ(g.Celle.cell(1, 1), QStringLiteral("<ColBlue><Bold>10"));
    EXPECT_EQ(g.Allineamento, (std::vector<int>{0, 1}));

    // A dragged column naming no column of the source stays empty.
    r.ColonneTrascinate = true;
    r.Griglia.setCell(0, 0, QStringLiteral("0"));
    r.Griglia.setCell(1, 0, QStringLiteral("x"));
    r.Griglia.setCell(2, 0, QStringLiteral("2"));
    r.S.SpunteColonne = QStringLiteral("SSS");
    const GrigliaStampa h = PreparaGrigliaStampa(r);
    EXPECT_EQ(h.Colonne, 2); // the column with no number is not printed
}

TEST(LayoutTabellare, CellWriterEdgeCases)
{
    struct Caso {
        const char* testo;
        bool troncaDati;
        const char* disegnato;
        int64_t punti;
        int64_t colore;
        int64_t stile;
    };
    // The cell of column 1 is about 60 mm wide (two columns sharing 194 mm
    // by measured widths); "W" repeated fills it three times over.
    const Caso casi[] = {
        {"<ColRed><ColBlue>x", false, "<ColBlue>x", 10, 255, 0},
        {"<Size6><Bold>y", false, "y", 16, 0, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        ReportTabellare r = Ordini(1);
        r.S.SpunteColonne = QStringLiteral("SS");
        r.Griglia.setCell(0, 2, QString::fromUtf8(c.testo));
        r.S.TroncaDati = c.troncaDati;
        DocumentoRegistrato d(TipoDestinazione::Stampante);
        Stampa(r, d);
        const Chiamata* t = Cerca(d, QString::fromUtf8(c.disegnato));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->testo, QString::fromUtf8(c.disegnato));
        EXPECT_EQ(t->font.Punti, c.punti);
        EXPECT_EQ(t->font.Colore, c.colore);
        EXPECT_EQ(t->font.Stile & 1, c.stile);
        // The next cell is back to the data font.
        const Chiamata* dopo = Cerca(d, QStringLiteral("A1"));
        ASSERT_NE(dopo, nullptr);
        EXPECT_EQ(dopo->font.Punti, 10);
        EXPECT_EQ(dopo->font.Stile, 0);
        EXPECT_EQ(dopo->font.Colore, 0);
    }
}

TEST(LayoutTabellare, LongTextShrinksUnlessTroncaDati)
{
    for (bool tronca : {false, true}) {
        ReportTabellare r = Ordini(1);
        r.S.SpaziaColonne = true; // widths from the screen: 3 equal columns
        r.S.TroncaDati = tronca;
        DocumentoRegistrato d(TipoDestinazione::Stampante);
        const GrigliaStampa g0 = PreparaGrigliaStampa(r);
        (void)g0;
        // usable width 195 mm, three columns of about 64.9 mm: 649 units; a
        // 10-point text three times as wide holds 130 characters of 5 units.
        r.Griglia.setCell(1, 2, QString(389, u'W'));
        const GrigliaStampa g = PreparaGrigliaStampa(r);
        DisegnaPagineTabellari(r, g, d, TabStampante, 1);
        const Chiamata* t = Cerca(d, QStringLiteral("WWWW"));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->font.Punti, tronca ? 10 : 5);
        EXPECT_LE(t->ritaglio.width(), 650);
    }
}

// A column of one-digit values under a long heading next to a wide column:
// the heading is printed whole at the headings' size, not shrunk to fit a
// column as narrow as its values.
TEST(LayoutTabellare, HeadingsAreNeverNarrowerThanTheirColumn)
{
    ReportTabellare r = Ordini(3);
    r.Griglia.setCell(0, 1, QStringLiteral("Numero"));
    for (int i = 2; i <= 4; ++i)
        r.Griglia.setCell(1, i, QString(60, u'W'));
    DocumentoRegistrato d(TipoDestinazione::Stampante);
    Stampa(r, d);
    const std::vector<Chiamata> testi = Testi(d, 0);
    const auto titolo = std::find_if(testi.begin(), testi.end(),
                                     [](const Chiamata& c) { return c.testo == QStringLiteral("Numero"); });
    ASSERT_NE(titolo, testi.end()) << d.pagine.at(0)->elenco().toStdString();
    const auto valore =
        std::find_if(testi.begin(), testi.end(), [](const Chiamata& c) { return c.testo == QStringLiteral("2"); });
    ASSERT_NE(valore, testi.end());
    // The heading keeps the size of the other headings, the data size here.
    EXPECT_EQ(titolo->font.Punti, 10);
    EXPECT_GE(titolo->ritaglio.width(), QStringLiteral("Numero").size() * 10 / 2);
}

// A summary of plans: rows of short and long measure lists under short and
// long headings. Printed on one page, every row has one size and every
// heading another, each text whole in its cell, though the table at the data
// size is wider than the page and rows 2 and 3 hold shorter texts than rows
// 1, 4 and 5; a table that fits keeps the data size.
TEST(LayoutTabellare, RowsAndHeadingsPrintAtOneSizeEachWhateverTheTableWidth)
{
    struct Caso {
        const char* nome;
        int caratteri; // characters of each of the four long measure lists
        bool griglia;  // grid lines: headings two points below the rows
        bool ridotta;  // the table is printed below the data size
    };
    // A4 at ten units a millimetre: 1937 units of columns. A 16-point
    // character is 8 units; the short columns take about 250 units.
    const Caso casi[] = {{"wider than the page", 70, false, true},
                         {"wider than the page, grid lines", 70, true, true},
                         {"fits", 45, false, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ReportTabellare r;
        const QStringList titoli = {QStringLiteral("N."),     QStringLiteral("Materiale"), QStringLiteral("Numero"),
                                    QStringLiteral("Pezzi"),  QStringLiteral("Scarti"),    QStringLiteral("Resti"),
                                    QStringLiteral("Riepilogo"), QStringLiteral("Pr")};
        r.Griglia = StringGrid(int(titoli.size()), 7);
        for (int i = 0; i < titoli.size(); ++i)
            r.Griglia.setCell(i, 1, titoli[i]);
        for (int k = 1; k <= 5; ++k) {
            const bool lunga = k != 2 && k != 3;
            r.Griglia.setCell(0, k + 1, QString::number(k));
            r.Griglia.setCell(1, k + 1, lunga ? QStringLiteral("TRUCIOLARE") : QStringLiteral("MDF"));
            r.Griglia.setCell(2, k + 1, QStringLiteral("1"));
            for (int i = 3; i <= 6; ++i)
                r.Griglia.setCell(i, k + 1, QString(lunga ? c.caratteri : 10, QChar(u'0' + i)));
        }
        r.UltimaRigaDati = 5;
        r.S.SpunteColonne = QStringLiteral("SSSSSSSS");
        r.S.Titolo = QStringLiteral("Riepilogo");
        r.S.FontDati.Punti = 16;
        r.S.StampaGriglia = c.griglia;
        r.TreInsiemi = true;
        r.Insieme3 = {0, 1, 2, 3, 4, 5, 6, 7};
        DocumentoRegistrato d(TipoDestinazione::Stampante);
        ASSERT_TRUE(Stampa(r, d).Riuscito);
        ASSERT_EQ(d.pagine.size(), 1u);
        QSet<int64_t> righe, intestazioni;
        for (const Chiamata& t : Testi(d, 0)) {
            if (t.testo.startsWith(QStringLiteral("R i e p")))
                continue;
            (titoli.contains(t.testo) ? intestazioni : righe).insert(t.font.Punti);
            const int larghezza = int(t.testo.size() * t.font.Punti / 2);
            EXPECT_GE(t.ritaglio.width(), larghezza) << t.testo.toStdString() << " cut at " << t.font.Punti;
        }
        ASSERT_EQ(righe.size(), 1) << d.pagine[0]->elenco().toStdString();
        ASSERT_EQ(intestazioni.size(), 1) << d.pagine[0]->elenco().toStdString();
        const int64_t punti = *righe.begin();
        EXPECT_EQ(*intestazioni.begin(), c.griglia ? punti - 2 : punti);
        if (c.ridotta) {
            EXPECT_LT(punti, 16);
            EXPECT_GE(punti, 8);
        } else {
            EXPECT_EQ(punti, 16);
        }
    }
}

TEST(LayoutTabellare, PagesRepeatTitleColumnsAndHeader)
{
    ReportTabellare r = Ordini(400);
    r.S.StampaIntestazione = true;
    r.S.IntestazioneOgniPagina = true;
    r.S.Intestazione = {QStringLiteral("Ditta Rossi")};
    DocumentoRegistrato misura(TipoDestinazione::Stampante);
    const int64_t pagine = Stampa(r, misura, TabMisuraStampante).Pagine;
    EXPECT_TRUE(misura.tuttiITesti().isEmpty()); // a measuring pass draws nothing
    ASSERT_EQ(pagine, 3);

    for (int codice : {int(TabStampante), int(TabAnteprima)}) {
        SCOPED_TRACE(codice);
        ReportTabellare rr = r;
        DocumentoRegistrato d(TipoDestinazione::Stampante);
        Stampa(rr, d, codice, codice == TabAnteprima ? pagine : 1);
        ASSERT_EQ(d.pagine.size(), 3u);
        const QStringList p2 = d.testi(1);
        ASSERT_GE(p2.size(), 3);
        EXPECT_EQ(p2[0], QStringLiteral("Ditta Rossi")); // header first
        EXPECT_TRUE(p2[1].startsWith(QStringLiteral("O r d i n i ")));
        EXPECT_TRUE(p2[1].endsWith(codice == TabAnteprima ? QStringLiteral("Pag. 2/3") : QStringLiteral("Pag. 2")))
            << p2[1].toStdString();
        EXPECT_EQ(p2[2], QStringLiteral("N."));
        EXPECT_FALSE(d.pagine[1]->di(QStringLiteral("Linea")).empty());
    }
}

TEST(LayoutTabellare, TitleSpacingAndNoColumns)
{
    ReportTabellare r = Ordini(2);
    r.S.Titolo = QString(61, u'T');
    DocumentoRegistrato d(TipoDestinazione::Stampante);
    Stampa(r, d);
    EXPECT_EQ(d.testi(0)[0], QString(61, u'T') + QStringLiteral("   Pag. 1"));

    ReportTabellare n = Ordini(2);
    n.S.SpunteColonne = QStringLiteral("NNN");
    n.S.StampaIntestazione = n.S.StampaNote = true;
    n.S.Intestazione = {QStringLiteral("Testa")};
    n.S.Note = {QStringLiteral("Piede")};
    DocumentoRegistrato e(TipoDestinazione::Stampante);
    Stampa(n, e);
    EXPECT_EQ(e.tuttiITesti(), (QStringList{QStringLiteral("Testa"), QStringLiteral("Piede")}));
}

TEST(LayoutTabellare, ColumnWidthsFromScreen)
{
    ReportTabellare r = Ordini(2);
    r.S.SpaziaColonne = true;
    r.Griglia.setColWidth(0, 20);
    r.Griglia.setColWidth(1, 60);
    r.Griglia.setColWidth(2, 40);
    DocumentoRegistrato d(TipoDestinazione::Stampante);
    Stampa(r, d);
    // Vertical lines at colpos 1 and 2: proportions 21:61 of the measured sum.
    const auto linee = d.pagine[0]->di(QStringLiteral("Linea"));
    std::vector<int64_t> verticali;
    for (const auto& l : linee)
        if (l.v[0] == l.v[2])
            verticali.push_back(l.v[0]);
    ASSERT_GE(verticali.size(), 2u);
    const double d0 = 195 - 1 - 0.3;
    const double tot = std::nearbyint(20.0 / 123 * 1000) + std::nearbyint(60.0 / 123 * 1000) + std::nearbyint(40.0 / 123 * 1000);
    const double c1 = 1 + std::nearbyint(20.0 / 123 * 1000) * d0 / tot;
    EXPECT_EQ(verticali[0], std::llround((7 + c1) * 10));

    // Columns of screen width 0 share the width.
    for (int i = 0; i < 3; ++i)
        r.Griglia.setColWidth(i, 0);
    r.UltimaRigaDati = 2;
    DocumentoRegistrato z(TipoDestinazione::Stampante);
    Stampa(r, z);
    std::vector<int64_t> v0;
    for (const auto& l : z.pagine[0]->di(QStringLiteral("Linea")))
        if (l.v[0] == l.v[2])
            v0.push_back(l.v[0]);
    ASSERT_GE(v0.size(), 2u);
    EXPECT_EQ(v0[0], std::llround((7 + 1 + d0 / 3) * 10));
}

TEST(LayoutTabellare, ManyColumnsAndOversizedRows)
{
    ReportTabellare r;
    r.Griglia = StringGrid(120, 4);
    QString spunte;
    for (int c = 0; c < 120; ++c) {
        spunte += u'S';
        for (int k = 1; k < 4; ++k)
            r.Griglia.setCell(c, k, QString::number(c));
    }
    r.S.SpunteColonne = spunte;
    r.UltimaRigaDati = 2;
    r.S.Orientamento = 1;
    DocumentoRegistrato d(TipoDestinazione::Stampante, true);
    EXPECT_TRUE(Stampa(r, d).Riuscito);

    // A row taller than an empty page is printed alone and the run ends.
    ReportTabellare alta = Ordini(3);
    alta.S.FontDati.Punti = 900;
    DocumentoRegistrato e(TipoDestinazione::Stampante);
    const EsitoTabellare esito = Stampa(alta, e);
    EXPECT_TRUE(esito.Riuscito);
    EXPECT_LE(e.pagine.size(), 4u);
}

// Wherever the table ends, the end notes come whole: on the same page when
// they fit, else on the next one, never a frame without its lines. A note
// line taller than an empty page is printed alone and the run ends.
TEST(LayoutTabellare, EndNotesAreNeverLostAtTheFootOfAPage)
{
    for (int righe = 150; righe <= 200; ++righe) {
        ReportTabellare r = Ordini(righe);
        r.S.SpazioBlocchi = righe % 4;
        r.S.StampaNote = true;
        r.S.BordoNote = true;
        r.S.Note = {QStringLiteral("Nota finale")};
        DocumentoRegistrato d(TipoDestinazione::Stampante);
        ASSERT_TRUE(Stampa(r, d).Riuscito) << righe;
        EXPECT_NE(Cerca(d, QStringLiteral("Nota finale")), nullptr) << righe;
    }
    ReportTabellare alta = Ordini(3);
    alta.S.StampaNote = true;
    alta.S.Note = {QStringLiteral("Nota"), QStringLiteral("enorme")};
    alta.S.FontNote.Punti = 900;
    DocumentoRegistrato e(TipoDestinazione::Stampante);
    EXPECT_TRUE(Stampa(alta, e).Riuscito);
    EXPECT_NE(Cerca(e, QStringLiteral("enorme")), nullptr);
    EXPECT_LE(e.pagine.size(), 4u);
}

TEST(LayoutTabellare, HeaderStyleBitsAndCopies)
{
    ReportTabellare r = Ordini(2);
    r.S.StampaIntestazione = true;
    r.S.Intestazione = {QStringLiteral("Testa")};
    r.S.FontIntestazione.Stile = 13;
    std::vector<DocumentoRegistrato*> lavori;
    std::vector<std::unique_ptr<DocumentoRegistrato>> tenuti;
    r.S.Copie = 3;
    EXPECT_TRUE(StampaTabellareCopie(r, [&]() -> std::unique_ptr<DocumentoStampa> {
        auto d = std::make_unique<DocumentoRegistrato>(TipoDestinazione::Stampante);
        lavori.push_back(d.get());
        return d;
    }));
    ASSERT_EQ(lavori.size(), 3u); // (the documents are gone; only their count is checked)

    DocumentoRegistrato d(TipoDestinazione::Stampante);
    Stampa(r, d);
    const Chiamata* t = Cerca(d, QStringLiteral("Testa"));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->font.StileBit);
    EXPECT_EQ(t->font.Stile, 13);
    const QStringList p = d.testi(0);
    EXPECT_TRUE(p[1].endsWith(QStringLiteral("Pag. 1")));
}

TEST(LayoutTabellare, FailureOnAPageIsReportedOnce)
{
    TempHome home; // the error log goes into the test's own folder
    ReportTabellare r = Ordini(400);
    DocumentoRegistrato d(TipoDestinazione::Pdf);
    d.guastoAllaPagina = 2;
    ScriptedDialogs dialoghi;
    dialoghi.expectError(QStringLiteral("Durante la stampa 3"));
    EXPECT_FALSE(Stampa(r, d, TabPdf).Riuscito);
    EXPECT_EQ(d.interruzioni, 1);
    EXPECT_EQ(d.chiusure, 0);
}

TEST(LayoutTabellare, UsableAreaAndRightAlignment)
{
    // The table ends at usable width - 0.3 mm: 297 - 7 - 7 - 1 in landscape,
    // 210 - 7 - 7 - 1 in portrait; the row lines run to it.
    for (int orientamento : {0, 1}) {
        ReportTabellare r = Ordini(3);
        r.S.Orientamento = orientamento;
        r.S.StampaGriglia = true;
        DocumentoRegistrato d(TipoDestinazione::Stampante, orientamento == 1);
        Stampa(r, d);
        const double usW = (orientamento == 1 ? 297 : 210) - 7 - 7 - 1;
        const auto linee = d.pagine[0]->di(QStringLiteral("Linea"));
        ASSERT_FALSE(linee.empty());
        EXPECT_EQ(linee.back().v[2], std::llround((7 + usW - 0.3) * 10)) << orientamento;
    }

    // A right-aligned text 10 units narrower than its cell ends 3 units
    // before the right edge.
    ReportTabellare r = Ordini(3);
    DocumentoRegistrato d(TipoDestinazione::Stampante);
    Stampa(r, d);
    const Chiamata* t = Cerca(d, QStringLiteral("30"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->v[0] + 10, t->ritaglio.right() + 1 - 3);
}

TEST(LayoutTabellare, LineSpacingThatDoesNotRead)
{
    TempHome home; // the error log goes into the test's own folder
    ReportTabellare r = Ordini(2);
    r.S.InterlineaTesto = QStringLiteral("uno");
    r.S.Interlinea = 1.2;
    ScriptedDialogs dialoghi;
    dialoghi.expectError(QStringLiteral("interlinea errata"));
    LeggiInterlinea(r.S);
    EXPECT_DOUBLE_EQ(r.S.Interlinea, 1.2);
    r.S.InterlineaTesto = QStringLiteral(" 1,80");
    LeggiInterlinea(r.S);
    EXPECT_DOUBLE_EQ(r.S.Interlinea, 1.8);
}

// A summary of plans with grid lines, its texts as wide as their columns
// (the size of a stock item, the measure lists), left-aligned and centred:
// every text of the table keeps a millimetre from the rules on both sides
// of its column, at the headings and in every row.
TEST(LayoutTabellare, CellTextsKeepClearOfTheColumnRules)
{
    ReportTabellare r;
    const QStringList titoli = {QStringLiteral("Nr."),   QStringLiteral("Material"), QStringLiteral("Menge"),
                                QStringLiteral("Platte"), QStringLiteral("Teile"),    QStringLiteral("Pr.")};
    r.Griglia = StringGrid(int(titoli.size()), 5);
    for (int i = 0; i < titoli.size(); ++i)
        r.Griglia.setCell(i, 1, titoli[i]);
    for (int k = 1; k <= 3; ++k) {
        r.Griglia.setCell(0, k + 1, QString::number(k));
        r.Griglia.setCell(1, k + 1, QStringLiteral("TRUCIOLARE"));
        r.Griglia.setCell(2, k + 1, QStringLiteral("1"));
        r.Griglia.setCell(3, k + 1, QStringLiteral("2 800x2 070"));
        r.Griglia.setCell(4, k + 1, QStringLiteral("6=596x176   6=715x396   4=880x700"));
        r.Griglia.setCell(5, k + 1, QStringLiteral("2"));
    }
    r.UltimaRigaDati = 3;
    r.S.SpunteColonne = QStringLiteral("SSSSSS");
    r.S.Titolo = QStringLiteral("Riepilogo");
    r.S.FontDati.Punti = 10;
    r.S.StampaGriglia = true;
    r.TreInsiemi = true;
    r.Insieme3 = {0, 1, 2, 3, 5}; // centred; the measure lists left-aligned
    DocumentoRegistrato d(TipoDestinazione::Stampante);
    ASSERT_TRUE(Stampa(r, d).Riuscito);
    std::vector<int64_t> regole;
    for (const Chiamata& l : d.pagine.at(0)->di(QStringLiteral("Linea")))
        if (l.v[0] == l.v[2])
            regole.push_back(l.v[0]);
    ASSERT_GE(regole.size(), titoli.size() - 1) << d.pagine[0]->elenco().toStdString();
    // The table's own edges: the first column starts at 1 mm, the last ends
    // at the usable width (A4 at ten units a millimetre, 7 mm margins).
    regole.push_back(std::llround((7 + 1) * 10));
    regole.push_back(std::llround((7 + 210 - 7 - 7 - 1 - 0.3) * 10));
    int guardati = 0;
    for (const Chiamata& t : Testi(d, 0)) {
        if (t.testo.startsWith(QStringLiteral("R i e p")))
            continue;
        ++guardati;
        const int64_t inizio = t.v[0], fine = t.v[0] + t.testo.size() * t.font.Punti / 2;
        int64_t sinistra = 0, destra = INT64_MAX;
        for (int64_t x : regole) {
            if (x <= inizio)
                sinistra = std::max(sinistra, x);
            else
                destra = std::min(destra, x);
        }
        EXPECT_GE(inizio - sinistra, 9) << t.testo.toStdString() << " from the rule at its left";
        EXPECT_GE(destra - fine, 9) << t.testo.toStdString() << " from the rule at its right";
    }
    EXPECT_EQ(guardati, int(titoli.size()) * 4);
}
