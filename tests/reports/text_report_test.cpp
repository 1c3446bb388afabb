// The text report's layout: characters per line, fitting, narrowing and
// splitting of columns with every cell printed whole or named as cut,
// separators, spacing and alignment, sheets too narrow for their separators,
// and lines that fit the line they announce and the printed page.
#include "reports/text_report.h"

#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "printed_summary.h"
#include "program_state.h"
#include "qstring_printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::GrigliaDiRighe;
using test::RiepilogoCucina;
using test::RiepilogoPiani;

rStampaGriglia Stampa(const StringGrid& g, const QString& colonne = {})
{
    rStampaGriglia s;
    s.Griglia = &g;
    s.Titolo = QStringLiteral("Commessa");
    s.Colonne = colonne;
    s.UltimaRiga = g.lastRow();
    s.UltimaColonna = g.lastCol();
    return s;
}

ImpostazioniTesto Minima()
{
    ImpostazioniTesto s;
    s.MinimizzaLarghezza = true;
    s.SeparatoreVerticale = true;
    return s;
}

// The lines of the table: from the first underscore line to the closing one.
QStringList Tabella(const EsitoTesto& e)
{
    const qsizetype da = e.Righe.indexOf(QRegularExpression(QStringLiteral("^ _+$")));
    const qsizetype a = e.Righe.lastIndexOf(QRegularExpression(QStringLiteral("^ _+$")));
    return e.Righe.mid(da, a - da + 1);
}

TEST(TextReportLayout, CharactersPerLineAndCorrections)
{
    const struct {
        int foglio;
        bool orizzontale;
        int punti;
        int caratteri;
    } casi[] = {{210, false, 9, 100}, {290, true, 9, 139}, {5, false, 3, 100}, {5, true, 9, 142}, {210, false, 300, 2}};
    for (const auto& c : casi) {
        ImpostazioniTesto s;
        (c.orizzontale ? s.LarghezzaOrizzontale : s.LarghezzaVerticale) = c.foglio;
        s.Orizzontale = c.orizzontale;
        s.Carattere = c.punti;
        s.Interlinea = 400;
        CorreggiImpostazioniTesto(s);
        EXPECT_EQ(CaratteriPerRiga(s), c.caratteri) << c.foglio << " mm at " << c.punti;
        EXPECT_EQ(s.Interlinea, 1);
    }
    ImpostazioniTesto s;
    s.Carattere = 3;
    s.LarghezzaVerticale = 5;
    CorreggiImpostazioniTesto(s);
    EXPECT_EQ(s.Carattere, 9);
    EXPECT_EQ(s.LarghezzaVerticale, 210);
}

TEST(TextReportLayout, SettingsComeFromAndGoBackToTheLastRunState)
{
    test::ProgramStateGuard stato;
    Ultimo.InterlineaReport = 2;
    Ultimo.LarghezzaFoglioReport1 = 280;
    OrientamentoReportTesto = 1;
    ImpostazioniTesto s = ImpostazioniTestoCorrenti();
    EXPECT_EQ(s.Interlinea, 2);
    EXPECT_TRUE(s.Orizzontale);
    EXPECT_EQ(CaratteriPerRiga(s), 134);
    s.Orizzontale = false;
    s.RigheAggiuntive = 0;
    MemorizzaImpostazioniTesto(s);
    EXPECT_EQ(OrientamentoReportTesto, 0);
    EXPECT_EQ(Ultimo.RigheAggiuntiveReport, 0);
}

TEST(TextReportLayout, AGridThatFitsIsStretchedUnlessMinimised)
{
    const StringGrid g = GrigliaDiRighe({{"Cod", "Descrizione", "Q.tà"}, {"A1", "Piano", "4"}, {"B22", "Fianco", "12"}});
    EsitoTesto minima = ComponiTesto(Stampa(g), Minima(), {});
    EXPECT_EQ(minima.Righe.at(0), QStringLiteral(" Commessa"));
    EXPECT_EQ(minima.Righe.at(1), QStringLiteral(" "));
    EXPECT_EQ(Tabella(minima), (QStringList{" ______________________", " |Cod|Descrizione|Q.tà|",
                                            " ______________________", " | A1|      Piano|   4|",
                                            " |B22|     Fianco|  12|", " ______________________"}));
    EXPECT_EQ(minima.Stato, QStringLiteral("Larghezza stampa car. 22 / 100"));
    EXPECT_FALSE(minima.Rosso);

    ImpostazioniTesto stirata = Minima();
    stirata.MinimizzaLarghezza = false;
    rStampaGriglia p = Stampa(g);
    p.Insieme1 = {0, 1, 2};
    for (const QString& riga : Tabella(ComponiTesto(p, stirata, {})))
        EXPECT_EQ(riga.size(), 101) << riga.toStdString(); // blank, bar, 96 characters and 3 bars
    // 96 shared 3 : 11 : 4 is 16, 58.67 and 21.33; rounded alone they would
    // make 97
    const QString dati = Tabella(ComponiTesto(p, stirata, {})).at(3);
    EXPECT_EQ(dati, QStringLiteral(" |A1") + QString(14, u' ') + QStringLiteral("|Piano") + QString(54, u' ')
                        + QStringLiteral("|4") + QString(20, u' ') + u'|');
}

// The cell k of a table line.
QString Cella(const QString& riga, int k) { return riga.mid(2).split(u'|').at(k); }

TEST(TextReportLayout, AGridTooWideIsNarrowedAndSplitOrMarked)
{
    QString lungo;
    for (int i = 0; i < 20; ++i)
        lungo += QStringLiteral("parolona%1 ").arg(i, 2, 10, QLatin1Char('0')); // 11 characters a word
    const StringGrid g = GrigliaDiRighe({{"A", "B"}, {lungo, lungo}});
    ImpostazioniTesto s = Minima();
    s.RigheAggiuntive = 2;
    rStampaGriglia p = Stampa(g);
    p.Insieme1 = {0, 1};

    // 219 + 219 characters on 97: A and B lose 109 each, then 55 each, then
    // A 13 more: 42 and 55
    const EsitoTesto divisa = ComponiTesto(p, s, {});
    EXPECT_EQ(divisa.Stato, QStringLiteral("Larghezza stampa car. 441 / 100 (Dati divisi su più righe)"));
    EXPECT_TRUE(divisa.Rosso);
    // the row goes on as long as its longest cell: seven lines of three
    // words for A, four of five for B
    QStringList t = Tabella(divisa);
    ASSERT_EQ(t.size(), 11) << t.join(u'\n').toStdString();
    for (const QString& riga : t)
        EXPECT_EQ(riga.size(), 101) << riga.toStdString();
    EXPECT_EQ(Cella(t.at(3), 0), QStringLiteral("parolona00 parolona01 parolona02").leftJustified(42));
    EXPECT_EQ(Cella(t.at(4), 0), QStringLiteral("parolona03 parolona04 parolona05").leftJustified(42));
    EXPECT_EQ(Cella(t.at(5), 0), QStringLiteral("parolona06 parolona07 parolona08").leftJustified(42));
    EXPECT_EQ(Cella(t.at(9), 0), QStringLiteral("parolona18 parolona19").leftJustified(42));
    EXPECT_EQ(Cella(t.at(3), 1), QStringLiteral("parolona00 parolona01 parolona02 parolona03 parolona04").leftJustified(55));
    EXPECT_EQ(Cella(t.at(6), 1), QStringLiteral("parolona15 parolona16 parolona17 parolona18 parolona19").leftJustified(55));
    EXPECT_EQ(Cella(t.at(7), 1), QString(55, u' '));

    s.TroncaParole = true;
    t = Tabella(ComponiTesto(p, s, {}));
    ASSERT_EQ(t.size(), 10) << t.join(u'\n').toStdString(); // 219 characters, 42 a line
    EXPECT_EQ(Cella(t.at(3), 0), QStringLiteral("parolona00 parolona01 parolona02 parolona0"));
    EXPECT_EQ(Cella(t.at(4), 0), QStringLiteral("3 parolona04 parolona05 parolona06 parolon"));
    EXPECT_EQ(Cella(t.at(8), 0), QStringLiteral("arolona19").leftJustified(42));

    // not split, the cells are cut to their widths, and the status says
    // which columns lost data
    s.RigheAggiuntive = 0;
    const EsitoTesto larga = ComponiTesto(p, s, {});
    EXPECT_EQ(larga.Stato,
              QStringLiteral("Larghezza stampa car. 441 / 100 (Attenzione st. troppo larga) (Dati tagliati: A, B)"));
    EXPECT_TRUE(larga.Rosso);
    t = Tabella(larga);
    ASSERT_EQ(t.size(), 5) << "no further lines";
    for (const QString& riga : t)
        EXPECT_EQ(riga.size(), 101);
}

// The text of column k on the table's data lines (with bars), blanks taken
// out, run together.
QStringList RigheDati(const QStringList& tabella)
{
    const qsizetype da = tabella.indexOf(QRegularExpression(QStringLiteral("^ _+$")), 1) + 1;
    return tabella.mid(da, tabella.size() - 1 - da);
}
QString Colonna(const QStringList& tabella, int k)
{
    QString r;
    for (const QString& riga : RigheDati(tabella))
        r += Cella(riga, k);
    return r.remove(u' ');
}

// A row's cell goes on over as many lines as it needs, whatever the further
// lines planned: the three groups of pieces of the kitchen's sheet, narrowed
// to less than a third of their length, all print, and so does every other
// cell, in order; cut between words within the planned lines, or at the
// width when words may be cut.
TEST(TextReportLayout, EveryPieceGroupOfACellIsPrintedOnTheLinesItNeeds)
{
    const StringGrid g = RiepilogoCucina();
    const struct {
        const char* caso;
        int aggiuntive;
        bool tronca;
        int pagina;
    } casi[] = {
        {"one further line", 1, false, 0},
        {"one further line, words cut", 1, true, 0},
        {"two further lines", 2, false, 0},
        {"more lines than the most planned, on a narrow page", 99, false, 40},
        {"more lines than the most planned, words cut", 99, true, 40},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ImpostazioniTesto s;
        s.SeparatoreVerticale = true;
        s.RigheAggiuntive = c.aggiuntive;
        s.TroncaParole = c.tronca;
        const EsitoTesto e = ComponiTesto(Stampa(g), s, {}, c.pagina);
        const QStringList t = Tabella(e);
        EXPECT_TRUE(e.Stato.endsWith(QStringLiteral(" (Dati divisi su più righe)"))) << e.Stato.toStdString();
        for (int k = 0; k < g.colCount(); ++k) {
            QString atteso;
            for (int r = 1; r <= g.lastRow(); ++r)
                atteso += g.cell(k, r);
            EXPECT_EQ(Colonna(t, k), atteso.remove(u' ')) << "column " << k << "\n" << t.join(u'\n').toStdString();
        }
        if (c.tronca || c.pagina > 0)
            continue;
        QStringList pezzi;
        for (const QString& riga : RigheDati(t))
            pezzi += Cella(riga, 4).trimmed();
        for (const char* gruppo : {"6=560x720", "3=564x500", "3=564x560", "3=596x716"})
            EXPECT_TRUE(std::any_of(pezzi.begin(), pezzi.end(),
                                    [&](const QString& p) { return p.contains(QString::fromUtf8(gruppo)); }))
                << gruppo << " whole on a line of\n" << t.join(u'\n').toStdString();
    }
}

// What the report cannot print whole is named in the status, by the heading
// of its column: cells cut to their widths when long data is not split,
// columns left no room on a sheet too narrow for its separators, and
// flagged columns past the hundred and first the report measures. A table
// that prints whole names nothing.
TEST(TextReportLayout, DataThatCannotBePrintedWholeIsNamedInTheStatus)
{
    QStringList titoli, dati;
    for (int c = 0; c < 103; ++c) {
        titoli += QStringLiteral("C%1").arg(c);
        dati += c == 1 ? QString() : QStringLiteral("v%1").arg(c);
    }
    const StringGrid larga = GrigliaDiRighe({titoli, dati});
    const StringGrid cucina = RiepilogoCucina();
    const struct {
        const char* caso;
        const StringGrid* griglia;
        QString colonne;
        int aggiuntive;
        int punti;
        const char* tagliati; // nullptr: nothing named
    } casi[] = {
        {"not split, headings too", &cucina, {}, 0, 9, "N., Materiale, Numero, Pannello, Pezzi, Scarti, Resti, Pr"},
        {"split", &cucina, {}, 1, 9, nullptr},
        {"fits", &cucina, QStringLiteral("SSSSNNNS"), 0, 9, nullptr},
        {"no room for the columns", &larga, QString(3, u'S'), 1, 300, "C0, C1, C2"},
        {"flagged past the measured columns", &larga, u'S' + QString(100, u'N') + QStringLiteral("SS"), 1, 9,
         "C101, C102"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ImpostazioniTesto s = Minima();
        s.RigheAggiuntive = c.aggiuntive;
        s.Carattere = c.punti;
        const EsitoTesto e = ComponiTesto(Stampa(*c.griglia, c.colonne), s, {});
        if (c.tagliati) {
            EXPECT_TRUE(e.Stato.endsWith(QStringLiteral(" (Dati tagliati: ") + QString::fromUtf8(c.tagliati) + u')'))
                << e.Stato.toStdString();
            EXPECT_TRUE(e.Rosso);
        } else {
            EXPECT_FALSE(e.Stato.contains(QStringLiteral("Dati tagliati"))) << e.Stato.toStdString();
        }
    }
}


const QString kNotaResti = QStringLiteral(
    "[Remnants] 715x70 + 313x1 404 + 1 197x122 + 880x262 + 161x396 1 362x396 + 2 800x1 670 484x1 002 + 196x500 "
    "+ 864x54 + 484x560 + 1 444x438 2 800x378 + 268x560 + 88x1 124 (Scrap) 170x37");

// Every line of a report fits the characters per line it announces and its
// leading blank, whether the table is stretched, narrowed and split, or
// squeezed, with either separator; a title or note line too long for it goes
// on in further lines with nothing lost; and given the page's own line, that
// line holds it.
TEST(TextReportLayout, EveryLineFitsTheLineItAnnounces)
{
    const StringGrid g = RiepilogoPiani();
    const struct {
        const char* caso;
        int aggiuntive;
        bool barre;
        bool minimizza;
        const char* colonne;
        int pagina; // characters of a line of the page; 0: the sheet alone
    } casi[] = {
        {"split over a further line", 1, false, false, "SSSSSSSS", 0},
        {"split over two, with bars", 2, true, false, "SSSSSSSS", 0},
        {"too wide: squeezed", 0, false, false, "SSSSSSSS", 0},
        {"minimised", 1, true, true, "SSSSSSSS", 0},
        {"narrow columns stretched", 1, true, false, "SSSNNNNS", 0},
        {"on an A4 page, half-inch margins", 1, false, false, "SSSSSSSS", 96},
        {"on a page narrower than the sheet, with bars", 3, true, false, "SSSSSSSS", 60},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ImpostazioniTesto s;
        s.RigheAggiuntive = c.aggiuntive;
        s.SeparatoreVerticale = c.barre;
        s.MinimizzaLarghezza = c.minimizza;
        rStampaGriglia p = Stampa(g, QString::fromLatin1(c.colonne));
        p.Titolo = QStringLiteral("Print Cutting Plan Summary ") + QString(120, u'=');
        p.TreInsiemi = true;
        p.Insieme3 = {0, 1, 2, 3, 4, 5, 6, 7};
        const EsitoTesto e = ComponiTesto(p, s, {QStringLiteral("(Scrap) 170x37"), kNotaResti}, c.pagina);
        const int caratteri = CaratteriPerRiga(s, c.pagina);
        if (c.pagina > 0) {
            EXPECT_LE(caratteri + 1, c.pagina);
        }
        for (const QString& riga : e.Righe)
            EXPECT_LE(riga.size(), caratteri + 1) << riga.toStdString();
        // nothing lost on the way
        const QString tutto = e.Righe.join(QString()).remove(u' ');
        EXPECT_TRUE(tutto.startsWith(QString(p.Titolo).remove(u' '))) << tutto.toStdString();
        EXPECT_TRUE(tutto.endsWith(QString(kNotaResti).remove(u' '))) << tutto.toStdString();
    }
}

// The page's line in characters of the report font: as many as its text
// area (margins of at least half an inch) holds when the text is laid out on
// that page, for A4 both ways and Letter with wider margins of its own, at
// three sizes and three resolutions. A4 at 9 points holds 184.6 mm / 1.905 mm
// = 96.9 of them.
TEST(TextReportPage, TheLineOfThePageFitsItsTextArea)
{
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    EXPECT_EQ(CaratteriPagina(a4, 1200, 9), 96);
    const QPageLayout pagine[] = {a4, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()),
                                  QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                              QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter)};
    for (const QPageLayout& pagina : pagine)
        for (const int punti : {7, 9, 12})
            for (const int dpi : {300, 600, 1200}) {
                SCOPED_TRACE(testing::Message() << pagina.fullRect(QPageLayout::Millimeter).width() << " mm at "
                                                << punti << " points, " << dpi << " dpi");
                QPdfWriter pdf(QStringLiteral("pagina.pdf"));
                pdf.setPageLayout(pagina);
                pdf.setResolution(dpi);
                const int n = CaratteriPagina(pagina, dpi, punti);
                QTextDocument documento;
                documento.documentLayout()->setPaintDevice(&pdf);
                documento.setDocumentMargin(0);
                documento.setDefaultFont(FontReport(punti));
                documento.setPlainText(QStringLiteral(" ") + QString(n - 1, u'8'));
                const int corpo = CorpoPagina(pagina, dpi).width();
                EXPECT_LE(documento.idealWidth(), corpo);
                EXPECT_GT(documento.idealWidth() * (n + 2) / n, corpo) << "room for more than one further character";
            }
}

// A cell goes on in its further line between two sizes, not inside one
// ("1 124" carries a blank between thousands), unless only the cut at the
// last blank keeps the whole cell within its lines.
TEST(TextReportLayout, LongCellsGoOnBetweenSizesNotInsideThem)
{
    const struct {
        const char* cella;
        int pagina; // a line of 27 or 10 characters for the cell
        const char* prima;
        const char* seconda;
    } casi[] = {
        {"2 800x378 + 268x560 + 88x1 124", 30, "2 800x378 + 268x560 +", "88x1 124"},
        {"abcdefg 1 234 xyzwv", 13, "abcdefg 1", "234 xyzwv"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cella);
        const StringGrid g = GrigliaDiRighe({{"R"}, {QString::fromUtf8(c.cella)}});
        ImpostazioniTesto s = Minima();
        s.RigheAggiuntive = 1;
        const QStringList t = Tabella(ComponiTesto(Stampa(g), s, {}, c.pagina));
        ASSERT_EQ(t.size(), 6) << t.join(u'\n').toStdString();
        EXPECT_EQ(Cella(t.at(3), 0).trimmed(), QString::fromUtf8(c.prima));
        EXPECT_EQ(Cella(t.at(4), 0).trimmed(), QString::fromUtf8(c.seconda));
    }
}

TEST(TextReportLayout, NarrowingThatCannotEndIsSqueezedByProportion)
{
    QStringList titoli, dati;
    for (int c = 0; c < 60; ++c) {
        titoli += QStringLiteral("T");
        dati += QString(c < 30 ? 2 : 40, u'x');
    }
    const StringGrid g = GrigliaDiRighe({titoli, dati});
    ImpostazioniTesto s = Minima();
    s.RigheAggiuntive = 0;
    const EsitoTesto e = ComponiTesto(Stampa(g, QString(60, u'S')), s, {});
    EXPECT_TRUE(e.Stato.contains(QStringLiteral(" (Attenzione st. troppo larga)")));
    // 60 separators leave 40 characters for 1260 after a hundred rounds
    const QStringList t = Tabella(e);
    for (const QString& riga : t) {
        EXPECT_EQ(riga.size(), t.at(0).size());
        EXPECT_LT(riga.size(), 101 + 30) << riga.toStdString();
    }
}

TEST(TextReportLayout, SpacingSeparatorsAndTheClosingLine)
{
    const StringGrid g = GrigliaDiRighe({{"T1", "T2", ""}, {"a", "b", ""}, {"c", "d", ""}, {"e", "f", ""}});
    ImpostazioniTesto s = Minima();
    s.Interlinea = 3;
    rStampaGriglia p = Stampa(g, QStringLiteral("SSS"));
    p.Insieme1 = {0, 1, 2};
    EXPECT_EQ(Tabella(ComponiTesto(p, s, {})),
              (QStringList{" _________", " |T1|T2| |", " _________", " |a |b | |", " ", " ", " |c |d | |", " ",
                           " ", " |e |f | |", " _________"}));

    s.Interlinea = 1;
    s.SeparatoreOrizzontale = true;
    s.SeparatoreVerticale = false;
    EXPECT_EQ(Tabella(ComponiTesto(p, s, {QStringLiteral("nota uno"), QStringLiteral("due")})),
              (QStringList{" _________", "  T1 T2   ", " _________", "  a  b    ", " ---------", "  c  d    ",
                           " ---------", "  e  f    ", " _________"}));
    const EsitoTesto e = ComponiTesto(p, s, {QStringLiteral("nota uno"), QStringLiteral("due")});
    EXPECT_EQ(e.Righe.mid(e.Righe.size() - 2), (QStringList{"  nota uno", " due"}));

    p.RigaLinea = -3; // no line after the titles
    s.SeparatoreOrizzontale = false;
    EXPECT_EQ(Tabella(ComponiTesto(p, s, {})).at(2), QStringLiteral("  a  b    "));
}

TEST(TextReportLayout, AlignmentOfTheThreeSets)
{
    const StringGrid g = GrigliaDiRighe({{"Sinistra", "Destra", "Centro", "Altro"}, {"a", "b", "c", "d"}});
    const struct {
        bool treInsiemi;
        InsiemeColonne uno, due, tre;
        const char* riga;
    } casi[] = {
        {false, {0, 2}, {}, {}, " |a       |     b|c     |    d|"},
        {true, {}, {1}, {2}, " |a       |     b|  c   |d    |"},
    };
    for (const auto& c : casi) {
        rStampaGriglia p = Stampa(g);
        p.TreInsiemi = c.treInsiemi;
        p.Insieme1 = c.uno;
        p.Insieme2 = c.due;
        p.Insieme3 = c.tre;
        EXPECT_EQ(Tabella(ComponiTesto(p, Minima(), {})).at(3), QString::fromUtf8(c.riga)) << c.treInsiemi;
    }
}

TEST(TextReportLayout, SheetsTooNarrowAndFlagsBeyondTheMeasuredColumns)
{
    QStringList titoli, dati;
    for (int c = 0; c < 20; ++c) {
        titoli += QStringLiteral("Titolo%1").arg(c);
        dati += QStringLiteral("valore %1").arg(c);
    }
    const StringGrid g = GrigliaDiRighe({titoli, dati});
    ImpostazioniTesto s = Minima();
    s.Carattere = 300;
    for (int aggiuntive : {0, 2}) {
        s.RigheAggiuntive = aggiuntive;
        const QStringList t = Tabella(ComponiTesto(Stampa(g, QString(20, u'S')), s, {}));
        ASSERT_FALSE(t.isEmpty());
        EXPECT_EQ(t.at(0), QStringLiteral(" ") + QString(21, u'_'));
        for (const int i : {1, 3})
            EXPECT_EQ(t.at(i), QStringLiteral(" ") + QString(21, u'|')) << "every cell empty";
    }

    const EsitoTesto oltre = ComponiTesto(Stampa(g, QString(101, u'N') + QStringLiteral("SS")), Minima(), {});
    EXPECT_EQ(oltre.Righe.at(0), QStringLiteral(" Commessa"));
    for (const QString& riga : oltre.Righe.mid(2))
        EXPECT_FALSE(riga.contains(QStringLiteral("valore")) || riga.contains(QStringLiteral("Titolo")));

    // a flag beyond the grid's last column prints nothing
    const StringGrid piccola = GrigliaDiRighe({{"A"}, {"1"}});
    EXPECT_EQ(Tabella(ComponiTesto(Stampa(piccola, QStringLiteral("SNS")), Minima(), {})).at(3),
              QStringLiteral(" |1|"));
}

} // namespace
} // namespace bralvo
