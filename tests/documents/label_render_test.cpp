// The label renderer on the recording target (texts measure half their point
// size a character, a line as high as its size): label places, scales,
// shrinking and alignment of texts, field values and placeholders, the EAN
// and its digit boxes, pictures and their sources, the sheet frames, and
// sheet values that would divide by zero.
#include "label_fixture.h"

#include "reports/barcodes.h"

#include "documents/label_renderer.h"
#include "documents/label_run.h"

#include "scripted_dialogs.h"
#include "tests/reports/recording_target.h"

#include "cutting/availability.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "links/subsystem_links.h"

#include <gtest/gtest.h>

#include <QImage>

namespace bralvo::test {
namespace {

// A data table of one row: reference, material, quantity, sizes, a note.
void UnaRiga(const QString& riferimento = QStringLiteral("A-1 #LLH"), const QString& pezzi = QStringLiteral("10"))
{
    StringGrid t(8, 2);
    const QStringList r = {QStringLiteral("1"), riferimento, QStringLiteral("MDF"), pezzi,
                           QStringLiteral("500"), QStringLiteral("300"), QStringLiteral("x"), QStringLiteral("nota")};
    for (int c = 0; c < 8; ++c)
        t.setCell(c, 1, r[c]);
    CaricaDatiEtichette(t);
}

// A text item of `lung` mm at (10, 10) mm of the label, Arial `punti`.
RecParEtc2 Voce(int lung, int punti, int allinea = 0)
{
    RecParEtc2 r;
    r.Cart1 = QStringLiteral("Arial");
    r.Lung1 = lung;
    r.Size1 = punti;
    r.x1 = 10;
    r.y1 = 10;
    r.Alln1 = allinea;
    return r;
}

// A printer page of 2000 x 2880 device units: 10 units a millimetre on the
// default sheet of 200 x 288 mm.
struct Pagina {
    Pagina() : d(TipoDestinazione::Stampante, 2000, 2880), disegno(d, opzioni) { disegno.Scala(); }
    rOpzioniEtichette opzioni;
    DestinazioneRegistrata d;
    DisegnoEtichette disegno;
};

TEST(LabelRender, PlacesOfLabelsOnASheet)
{
    // 3 x 8 labels of 70 x 37 mm; the first row and column 4 mm in, the
    // others 3 mm:
    //   +----+----+----+
    //   | 1  | 2  | 3  |
    //   | 4  | 5  | 6  |   label 6: x = 2 * 70 + 3, y = 37 + 3
    const struct {
        int n;
        double x, y;
    } casi[] = {{1, 4, 4}, {2, 73, 4}, {4, 4, 40}, {6, 143, 40}, {24, 143, 7 * 37 + 3}, {25, 4, 4}};
    for (const auto& c : casi) {
        LabelHome h;
        ParametriEtichette.SpazioSinistra = 0;
        Pagina p;
        p.disegno.Posizione(c.n);
        EXPECT_DOUBLE_EQ(p.disegno.origineX(), c.x) << c.n;
        EXPECT_DOUBLE_EQ(p.disegno.origineY(), c.y) << c.n;
    }
}

TEST(LabelRender, ScalesOfPrinterAndPreview)
{
    LabelHome h;
    {
        Pagina p;
        EXPECT_DOUBLE_EQ(p.disegno.scalaX(), 10);
        EXPECT_DOUBLE_EQ(p.disegno.scalaY(), 10);
        EXPECT_EQ(p.disegno.offset(), 0);
    }
    ParametriEtichette.AltezzaUtilePagina = 144; // half the height: y scale doubles
    {
        Pagina p;
        EXPECT_DOUBLE_EQ(p.disegno.scalaY(), 20);
    }
    ParametriEtichette.RighePerPagina = 1; // one row a page: the x scale for both
    {
        Pagina p;
        EXPECT_DOUBLE_EQ(p.disegno.scalaY(), 10);
    }
    rOpzioniEtichette o;
    DestinazioneRegistrata anteprima(TipoDestinazione::Anteprima, 1000, 1400);
    DisegnoEtichette a(anteprima, o);
    a.Scala();
    EXPECT_DOUBLE_EQ(a.scalaX(), 1000 * 0.98 / 200);
    EXPECT_DOUBLE_EQ(a.scalaY(), a.scalaX());
    EXPECT_EQ(a.offset(), 3);
}

// One text in a box of `lung` mm (10 units a mm): the size it is drawn at,
// where it starts, and its clip.
TEST(LabelRender, TextsShrinkToFitUnlessCutAndAlign)
{
    struct Caso {
        const char* nome;
        int lung, punti, allinea;
        int caratteri;
        bool tronca;
        int64_t puntiAttesi, xAtteso; // x from the box's left edge
    };
    const Caso casi[] = {
        {"12 points shrink to 10", 10, 12, 0, 20, false, 10, 0},     // 20 x 5 = 100 fits exactly
        {"12 points stop at 6", 10, 12, 0, 40, false, 6, 0},         // 40 x 3 = 120 still wider
        {"5 points lose one", 10, 5, 0, 60, false, 4, 0},
        {"cut keeps the size", 10, 12, 0, 40, true, 12, 0},
        {"left", 10, 10, 1, 2, false, 10, 2},
        {"centred", 10, 10, 2, 2, false, 10, 45},                    // (100 - 10) / 2
        {"right", 10, 10, 3, 2, false, 10, 100 - 10 - 3},
        {"default", 10, 10, 0, 2, false, 10, 2},
        {"unknown code", 10, 10, 7, 2, false, 10, 2},
        {"right with 2 units to spare", 10, 10, 3, 19, false, 10, 100 - 95 - 3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        LabelHome h;
        UnaRiga();
        ParametriEtichette.CostantiEtichetta[0] = Voce(c.lung, c.punti, c.allinea);
        ParametriEtichette.TestiCostanti[0] = QString(c.caratteri, u'W');
        Pagina p;
        p.opzioni.TroncaDati = c.tronca;
        DisegnoEtichette disegno(p.d, p.opzioni);
        disegno.Scala();
        disegno.Posizione(1); // origin (4, 4) mm
        disegno.Etichetta(1, 1);
        const auto testi = p.d.di(QStringLiteral("Testo"));
        ASSERT_EQ(testi.size(), 1u) << p.d.elenco().toStdString();
        const int64_t sinistra = 140; // (10 + 4) x 10
        EXPECT_EQ(testi[0].font.Punti, c.puntiAttesi);
        EXPECT_EQ(testi[0].v[0] - sinistra, c.xAtteso);
        EXPECT_EQ(testi[0].ritaglio, QRect(140, int(140 - c.puntiAttesi / 2), 100, int(c.puntiAttesi)));
    }
}

TEST(LabelRender, ComputedFieldsInBothModes)
{
    LabelHome h;
    Parametri.GestioneBordatura = false;
    Parametri.MargineLarghezzaPezzi = 5;
    Parametri.MargineAltezzaPezzi = 2;
    UnaRiga(QStringLiteral("A-1"));
    DatiEtichette.Tabella.setCell(14, 1, QStringLiteral("colonna 14"));
    DatiEtichette.Tabella.setColCount(24);
    for (int c = 14; c <= 21; ++c)
        DatiEtichette.Tabella.setCell(c, 1, QStringLiteral("colonna %1").arg(c));
    // The description is the materials table's, asked for the row's material.
    const auto descrizionePrima = DescrizioneMaterialeTabella;
    DescrizioneMaterialeTabella = [](const QString& m) { return m == "MDF" ? QStringLiteral(" Truciolare ") : QString(); };
    struct Caso {
        int campo;
        const char* pannelli;
        const char* barre;
    };
    const Caso casi[] = {
        {15, "500 x 300", "colonna 14"}, {16, "490", "490"},        {17, "296", "colonna 16"},
        {18, "490 x 296", "colonna 17"}, {20, "490", "490"},        {21, "296", "colonna 20"},
        {22, "490 x 296", "colonna 21"}, {3, "A-1", "A-1"},         {4, "MDF", "MDF"}, {5, "10", "10"},
        {19, "Truciolare", "Truciolare"},
    };
    for (bool barre : {false, true}) {
        ImpostaModoBarre(barre);
        Parametri.GestioneBordatura = false;
        Parametri.MargineLarghezzaPezzi = 5;
        Parametri.MargineAltezzaPezzi = 2;
        Pagina p;
        for (const Caso& c : casi)
            EXPECT_EQ(p.disegno.ValoreCampo(c.campo), QString::fromUtf8(barre ? c.barre : c.pannelli))
                << c.campo << (barre ? " bars" : " panels");
    }
    DescrizioneMaterialeTabella = descrizionePrima;
}

TEST(LabelRender, FieldFiveCountsTheCopyAndTagsAreReplaced)
{
    LabelHome h;
    UnaRiga(QStringLiteral("A-1"), QStringLiteral("10"));
    DatiEtichette.PezziTotali = 16;
    DatiEtichette.PezziDistinti = 3;
    Pagina p;
    p.opzioni.CopiePerPezzi = true;
    DisegnoEtichette d(p.d, p.opzioni);
    d.setCopieRiga(10);
    ParametriEtichette.CampiEtichetta[4] = Voce(60, 10);
    d.Posizione(1);
    d.Etichetta(1, 3);
    EXPECT_EQ(d.ValoreCampo(5), "3/10");
    const struct {
        const char *testo, *atteso;
    } casi[] = {
        {"[cp3]", "A-1"},
        {" Rif. [CP3] [CP4] ", "Rif. A-1 MDF"},
        {"[CP0] resta", "[CP0] resta"},
        {"[CP2+1]", "A-1"},
        {"[AG1] di [AG2], [AG3]/[AG4]", "3 di 10, 3/16"},
        {"[AG9]x", "x"},
        {"[CP95]", ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(d.SostituisciTag(QString::fromUtf8(c.testo)), QString::fromUtf8(c.atteso)) << c.testo;
    p.opzioni.SaltaDuplicati = true;
    DisegnoEtichette senza(p.d, p.opzioni);
    senza.Etichetta(1, 1);
    EXPECT_EQ(senza.ValoreCampo(5), "10");
}

TEST(LabelRender, AnEmptyValuePrintsNothingEvenWithAPrefix)
{
    LabelHome h;
    UnaRiga();
    DatiEtichette.Tabella.setCell(6, 1, QString()); // field 7 empty
    RecParEtc2 r = Voce(60, 10);
    r.Prefisso = QStringLiteral("Nota:");
    r.Suffisso = QStringLiteral("!");
    ParametriEtichette.CampiEtichetta[6] = r;
    ParametriEtichette.CampiEtichetta[2] = r; // field 3, the reference
    Pagina p;
    p.disegno.Posizione(1);
    p.disegno.Etichetta(1, 1);
    const auto testi = p.d.di(QStringLiteral("Testo"));
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0].testo, "Nota: A-1 #LLH !");
}

TEST(LabelRender, EANOfALabelAndItsDigitBoxes)
{
    struct Caso {
        const char* valore;
        const char* cifre; // the digits drawn; empty: no symbol
    };
    const Caso casi[] = {
        {"400638133393", "0400638133393"},
        {"1234567", "12345670"}, // seven digits get their check digit
        {"9638507", "96385074"},
        {"96385074", "96385074"},
        {"12345A78", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.valore);
        LabelHome h;
        UnaRiga();
        ParametriEtichette.StampaCodiceBarre = true;
        ParametriEtichette.CodiceValoreFisso = true;
        ParametriEtichette.ValoreCodiceFisso = QString::fromLatin1(c.valore);
        Pagina p;
        p.opzioni.SpazioDati = true;
        p.opzioni.AncheInStampa = true;
        DisegnoEtichette d(p.d, p.opzioni);
        d.Scala();
        d.Posizione(1);
        d.Etichetta(1, 1);
        const auto testi = p.d.di(QStringLiteral("Testo"));
        QString cifre;
        for (const Chiamata& t : testi)
            cifre += t.testo;
        EXPECT_EQ(cifre, QString::fromLatin1(c.cifre));
        EXPECT_EQ(p.d.di(QStringLiteral("Poligono")).empty(), testi.empty());
        if (testi.empty())
            continue;
        // The bars are those of the digits shown.
        EXPECT_EQ(p.d.di(QStringLiteral("Poligono")).size(), size_t(ModuliEAN(cifre).count(QStringLiteral("01")) + 1));
        // Each digit's clip box is outlined.
        const auto riquadri = p.d.di(QStringLiteral("Rettangolo"));
        ASSERT_EQ(riquadri.size(), testi.size());
        for (size_t k = 0; k < testi.size(); ++k) {
            const QRect& q = testi[k].ritaglio;
            EXPECT_EQ(riquadri[k].v, (std::vector<int64_t>{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()}));
        }
    }
}

// The device rectangle of label n on the 10-units-a-millimetre page, cut to
// the usable page, its edges included (a bar may reach the cut line).
QRect RettangoloEtichetta(int n)
{
    const rParametriEtichette& p = ParametriEtichette;
    const int colonna = (n - 1) % p.NumeroColonne, riga = (n - 1) / p.NumeroColonne;
    const double x = p.SpazioSinistra + colonna * p.LarghezzaEtichetta;
    const double y = p.SpazioIniziale + riga * p.AltezzaEtichetta;
    const double destra = std::min(x + p.LarghezzaEtichetta, p.LarghezzaUtilePagina);
    const double basso = std::min(y + p.AltezzaEtichetta, p.AltezzaUtilePagina);
    return QRect(QPoint(int(std::lround(x * 10)), int(std::lround(y * 10))),
                 QPoint(int(std::lround(destra * 10)), int(std::lround(basso * 10))));
}

// Every bar of a symbol lies inside the rectangle; the span of the bars
// (first left edge to last right edge), 0 when nothing was drawn.
int64_t BarreDentro(const DestinazioneRegistrata& d, const QRect& etichetta)
{
    int64_t sinistra = INT64_MAX, destra = INT64_MIN;
    for (const Chiamata& c : d.di(QStringLiteral("Poligono"))) {
        for (size_t k = 0; k + 1 < c.v.size(); k += 2) {
            EXPECT_TRUE(etichetta.contains(int(c.v[k]), int(c.v[k + 1])))
                << c.v[k] << ", " << c.v[k + 1] << " outside label " << etichetta.left() << ".." << etichetta.right()
                << " x " << etichetta.top() << ".." << etichetta.bottom();
            sinistra = std::min(sinistra, c.v[k]);
            destra = std::max(destra, c.v[k]);
        }
    }
    return sinistra > destra ? 0 : destra - sinistra + 1;
}

// A Code 128 never crosses its label's edge nor the usable page's: a code
// that fits keeps its module, one a little too wide is drawn narrower (never
// below the minimum), one that still does not fit is left out and, when the
// item's own text is off, its value is printed in its place. Three labels
// of 63 x 34 mm across from 5 mm, or the old sheet of 3 x 70 mm on the
// 200 mm page, whose third label is cut at 200 mm; the code at 1 mm from
// the origin (4 mm in on the first label, 3 mm on the others), module 0.25.
TEST(LabelRender, ACode128StaysInsideItsLabel)
{
    enum Esito { Intero, Ristretto, Omesso };
    struct Caso {
        bool foglioVecchio;
        int etichetta;
        int caratteri;
        double y, altezza; // of the bars, mm from the origin
        Esito esito;
    };
    // Room from 1 mm to the right edge: 58 mm on the first label, 59 on
    // the others; a code of n characters is 11 n + 46 modules, plus 10 of
    // quiet zone: at 0.25 up to 16 characters, at 0.22 up to 18 (19 with
    // the room of a later label).
    const Caso casi[] = {
        {false, 1, 1, 7, 9, Intero},
        {false, 1, 16, 7, 9, Intero},
        {false, 1, 18, 7, 9, Ristretto},
        {false, 1, 19, 7, 9, Omesso},
        {false, 2, 19, 7, 9, Ristretto},
        {false, 3, 19, 7, 9, Ristretto},
        {false, 3, 26, 7, 9, Omesso},
        {false, 2, 80, 7, 9, Omesso},
        {false, 5, 10, 20, 40, Intero}, // bars cut at the label's bottom
        {true, 3, 19, 7, 9, Omesso}, // 56 mm from 1 mm in: 144 .. 200
        {true, 3, 16, 7, 9, Ristretto},
        {true, 3, 12, 7, 9, Intero},
        {true, 2, 18, 7, 9, Intero}, // 66 mm: 74 .. 140
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << (c.foglioVecchio ? "70 mm sheet" : "63 mm sheet") << ", label "
                                        << c.etichetta << ", " << c.caratteri << " characters");
        LabelHome h;
        QString valore;
        for (int k = 0; k < c.caratteri; ++k)
            valore += QChar(u'A' + k % 26);
        UnaRiga(valore);
        rParametriEtichette& p = ParametriEtichette;
        if (!c.foglioVecchio) {
            p.SpazioSinistra = p.SpazioIniziale = 5;
            p.LarghezzaEtichetta = 63;
            p.AltezzaEtichetta = 34;
        }
        RecParEtc2& r = p.CampiEtichetta[2];
        r.Cart1 = QStringLiteral("Arial");
        r.Size1 = 10;
        r.xCodBar = 1;
        r.yCodBar = c.y;
        r.hCodBar = c.altezza;
        r.sCodBar = 0.25;
        Pagina pg;
        pg.disegno.Posizione(c.etichetta);
        pg.disegno.Etichetta(1, 1);
        const QRect etichetta = RettangoloEtichetta(c.etichetta);
        const int64_t larghezza = BarreDentro(pg.d, etichetta);
        const double moduli = double(ModuliCode128(valore).size());
        // The bars span the modules less one device unit at the right.
        const double modulo = double(larghezza + 1) / 10 / moduli;
        const auto testi = pg.d.di(QStringLiteral("Testo"));
        switch (c.esito) {
        case Intero:
            EXPECT_NEAR(modulo, 0.25, 0.001);
            break;
        case Ristretto:
            EXPECT_LT(modulo, 0.249);
            EXPECT_GE(modulo, ModuloMinimoEtichette - 0.001);
            break;
        case Omesso:
            EXPECT_EQ(larghezza, 0);
            ASSERT_EQ(testi.size(), 1u);
            EXPECT_EQ(testi[0].testo, valore);
            EXPECT_TRUE(etichetta.contains(testi[0].ritaglio));
            break;
        }
        if (c.esito != Omesso) {
            EXPECT_TRUE(testi.empty());
            // The quiet zone after the bars lies inside the label too.
            const int64_t fine = pg.d.di(QStringLiteral("Poligono")).back().v[2];
            EXPECT_LE(double(fine) + ZonaQuietaEtichette * modulo * 10, double(etichetta.right()) + 2);
        }
        // With the item's text on, that text alone shows the value.
        LabelHome h2;
        UnaRiga(valore);
        ParametriEtichette = p;
        ParametriEtichette.CampiEtichetta[2].Lung1 = 50;
        ParametriEtichette.CampiEtichetta[2].y1 = 3;
        Pagina conTesto;
        conTesto.disegno.Posizione(c.etichetta);
        conTesto.disegno.Etichetta(1, 1);
        EXPECT_EQ(conTesto.d.di(QStringLiteral("Testo")).size(), 1u);
    }
}

// The EAN of a label follows the same rule, the leading digit of an EAN-13
// (drawn left of its start guard) included; left out, its digits are
// printed where it would be.
TEST(LabelRender, AnEanStaysInsideItsLabel)
{
    const struct {
        int sinistra, alto;
        bool disegnato;
        double modulo;
    } casi[] = {
        {3, 3, true, 0.3},
        {28, 3, true, (59.0 - 28) / 105}, // room for 95 modules and the quiet zone at 0.295
        {-6, 3, true, 0.3},               // the leading digit would start left of the label: moved in
        {50, 3, false, 0},
        {3, 25, true, 0.3}, // cut at the bottom
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.sinistra << ", " << c.alto);
        LabelHome h;
        UnaRiga();
        rParametriEtichette& p = ParametriEtichette;
        p.SpazioSinistra = p.SpazioIniziale = 5;
        p.LarghezzaEtichetta = 63;
        p.AltezzaEtichetta = 34;
        p.StampaCodiceBarre = true;
        p.CodiceValoreFisso = true;
        p.ValoreCodiceFisso = QStringLiteral("4006381333931");
        p.CodiceDistSinistra = c.sinistra;
        p.CodiceDistSuperiore = c.alto;
        Pagina pg;
        pg.disegno.Posizione(1);
        pg.disegno.Etichetta(1, 1);
        const QRect etichetta = RettangoloEtichetta(1);
        const int64_t larghezza = BarreDentro(pg.d, etichetta);
        const auto testi = pg.d.di(QStringLiteral("Testo"));
        for (const Chiamata& t : testi)
            EXPECT_TRUE(etichetta.contains(t.ritaglio)) << t.testo.toStdString();
        if (!c.disegnato) {
            EXPECT_EQ(larghezza, 0);
            ASSERT_EQ(testi.size(), 1u);
            EXPECT_EQ(testi[0].testo, p.ValoreCodiceFisso);
            continue;
        }
        EXPECT_EQ(testi.size(), 13u);
        EXPECT_NEAR(double(larghezza + 1) / 10 / 95, c.modulo, 0.002);
    }
}

TEST(LabelRender, EdgeAndCutPictureNames)
{
    LabelHome h;
    const struct {
        const char *riferimento, *codice;
    } casi[] = {
        {"A #LLH", "012"}, {"A", "0123"}, {"A #N", "Nes"}, {"A #n", "Nes"}, {"A #HH", "13"},
        {"A #HLH", "013"}, {"A #LHL", "012"}, {"A #LlHhX", ""}, {"A #", ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CodiceBordoEtichetta(QString::fromLatin1(c.riferimento)), QString::fromLatin1(c.codice))
            << c.riferimento;
    EXPECT_TRUE(FileBordoEtichetta(QStringLiteral("A #LLH")).endsWith(QStringLiteral("Help/Bordo-012.jpg")));
    // Taken from "Altri" when it is there.
    QDir().mkpath(FileAltri(QStringLiteral("Help")));
    h.home.writeBytes(QStringLiteral("Altri/Help/Bordo-0123.jpg"), "x");
    EXPECT_EQ(FileBordoEtichetta(QStringLiteral("A")), FileAltri(QStringLiteral("Help/Bordo-0123.jpg")));
    ImpostaModoBarre(true);
    const struct {
        const char *riferimento, *nome;
    } barre[] = {{"B", "Help/Taglio-.jpg"}, {"B #S", "Help/Taglio-Sx.jpg"}, {"B #D", "Help/Taglio-Dx.jpg"},
                 {"B #SD", "Help/Taglio-SxDx.jpg"}};
    for (const auto& c : barre)
        EXPECT_TRUE(FileBordoEtichetta(QString::fromLatin1(c.riferimento)).endsWith(QString::fromLatin1(c.nome)))
            << c.riferimento;
}

// Four pictures 10 mm wide, each with its source; the sizes of the pictures
// tell which file each came from.
TEST(LabelRender, PictureSourcesAndMissingOrUnreadableFiles)
{
    LabelHome h;
    auto salva = [&](const QString& file, int w, int hh) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QImage im(w, hh, QImage::Format_RGB32);
        im.fill(Qt::red);
        ASSERT_TRUE(im.save(file, "PNG"));
    };
    DirLavoro.GestioneFoto = true;
    Parametri.GestioneBordatura = true;
    salva(h.archivio(QStringLiteral("fisso.png")), 10, 10);
    salva(h.archivio(QStringLiteral("nota.png")), 20, 10);
    salva(h.archivio(QStringLiteral("quarta.png")), 40, 10);
    salva(FileFotoArticolo(QStringLiteral("MDF")), 30, 10);
    salva(FileProgramma(QStringLiteral("Help/Bordo-012.jpg")), 50, 10);
    UnaRiga();
    DatiEtichette.Tabella.setCell(DatiEtichette.ColonnaNote, 1, QStringLiteral("nota.png"));
    struct Caso {
        const char* nome;
        bool foto, bordo, note;
        const char* quarta; // the "Immagine 4" cell
        const char* misura; // the picture drawn as picture 1, or "" for none
    };
    const Caso casi[] = {
        {"file", false, false, false, "", "10x10"},
        {"photo", true, false, false, "", "30x10"},
        {"edge replaces photo", true, true, false, "", "50x10"},
        {"note replaces both", true, true, true, "", "20x10"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        RecImmagineEtichetta& im = ParametriEtichette.ImmaginiEtichetta[0];
        im = RecImmagineEtichetta();
        im.Inserire = true;
        im.NomeFile = QStringLiteral("fisso.png");
        im.DaFoto = c.foto;
        im.DaBordatura = c.bordo;
        im.DaNote = c.note;
        im.DaX = 1;
        im.AX = 11;
        im.DaY = 2;
        Pagina p;
        p.disegno.Posizione(1);
        p.disegno.Etichetta(1, 1);
        const auto figure = p.d.di(QStringLiteral("Immagine"));
        ASSERT_EQ(figure.size(), 1u);
        EXPECT_EQ(figure[0].testo, QString::fromLatin1(c.misura));
        // Bottom from the picture's ratio: 10 mm wide, height in proportion.
        const QStringList wh = figure[0].testo.split(u'x');
        const int64_t alto = ArrotondaPari(10.0 * wh[1].toDouble() / wh[0].toDouble());
        EXPECT_EQ(figure[0].v, (std::vector<int64_t>{50, 60, 100, 10 * alto}));
    }
    // Picture 4: the row's cell, then the photo, then its file.
    ParametriEtichette.ImmaginiEtichetta[0].Inserire = false;
    RecImmagineEtichetta& quarta = ParametriEtichette.ImmaginiEtichetta[3];
    quarta.Inserire = true;
    quarta.NomeFile = QStringLiteral("fisso.png");
    quarta.AX = 10;
    quarta.AY = 5;
    const int colonna = DatiEtichette.colonnaImmagine4();
    const struct {
        const char *cella, *materiale, *misura;
    } quarte[] = {{"quarta.png", "MDF", "40x10"}, {"", "MDF", "30x10"}, {"", "", "10x10"}};
    for (const auto& c : quarte) {
        DatiEtichette.Tabella.setCell(colonna, 1, QString::fromLatin1(c.cella));
        DatiEtichette.Tabella.setCell(3, 1, QString::fromLatin1(c.materiale));
        Pagina p;
        p.disegno.Etichetta(1, 1);
        const auto figure = p.d.di(QStringLiteral("Immagine"));
        ASSERT_EQ(figure.size(), 1u) << c.cella;
        EXPECT_EQ(figure[0].testo, QString::fromLatin1(c.misura));
        EXPECT_EQ(figure[0].v[3], 50); // a bottom of its own: 5 mm
    }
    // With no photo hook the photo reads as missing: picture 4 takes its file.
    {
        struct Ripristina {
            std::function<QString(const QString&)> foto = FileFotoArticolo;
            ~Ripristina() { FileFotoArticolo = foto; }
        } ripristina;
        FileFotoArticolo = {};
        DatiEtichette.Tabella.setCell(colonna, 1, QString());
        DatiEtichette.Tabella.setCell(3, 1, QStringLiteral("MDF"));
        Pagina p;
        p.disegno.Etichetta(1, 1);
        const auto figure = p.d.di(QStringLiteral("Immagine"));
        ASSERT_EQ(figure.size(), 1u);
        EXPECT_EQ(figure[0].testo, QStringLiteral("10x10"));
    }
    // A missing file and an unreadable one: the message once per pass, the
    // label goes on.
    for (const char* nome : {"manca.png", "rotto.png"}) {
        SCOPED_TRACE(nome);
        DatiEtichette.Tabella.setCell(colonna, 1, QString::fromLatin1(nome));
        const QString file = FileArchivio(QString::fromLatin1(nome));
        if (QString::fromLatin1(nome) == QStringLiteral("rotto.png")) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)); // exists, holds nothing
        }
        Pagina p;
        ScriptedDialogs dialoghi;
        dialoghi.expectError(QStringLiteral("File immagine \"%1\" non trovato").arg(QString::fromLatin1(nome)));
        p.disegno.Cornice();
        p.disegno.Etichetta(1, 1);
        p.disegno.Etichetta(1, 2); // same pass: no second message
        EXPECT_TRUE(p.d.di(QStringLiteral("Immagine")).empty());
    }
}

TEST(LabelRender, FramesAtTheCornerLabelsShiftedByThree)
{
    LabelHome h;
    UnaRiga();
    ParametriEtichette.CostantiEtichetta[0] = Voce(20, 10);
    ParametriEtichette.CostantiEtichetta[0].x1 = 0;
    ParametriEtichette.TestiCostanti[0] = QStringLiteral("AB");
    rOpzioniEtichette o;
    o.SpazioDati = true;
    o.CopieEsatte = 30; // the preview draws the first sheet only
    DestinazioneRegistrata a(TipoDestinazione::Anteprima, 1000, 1400);
    ASSERT_TRUE(AnteprimaEtichette(a, o, 1000));
    const auto rett = a.di(QStringLiteral("Rettangolo"));
    ASSERT_FALSE(rett.empty());
    EXPECT_EQ(rett[0].v[0], 0); // usable page frame
    EXPECT_EQ(rett[0].v[1], 0);
    EXPECT_EQ(rett[0].penna, 0x808080);
    const auto linee = a.di(QStringLiteral("Linea"));
    const auto taglio = std::find_if(linee.begin(), linee.end(), [](const Chiamata& c) { return c.penna == 0x008000; });
    ASSERT_NE(taglio, linee.end());
    EXPECT_EQ(taglio->v[0], 0); // first cut line at the corner
    EXPECT_EQ(taglio->v[1], 0);
    const auto testi = a.di(QStringLiteral("Testo"));
    ASSERT_EQ(testi.size(), 24u);
    DisegnoEtichette d(a, o);
    d.Scala();
    d.Posizione(1);
    EXPECT_EQ(testi[0].ritaglio.left(), ArrotondaPari(4 * d.scalaX()) + 3);
    // Frames on paper only with "anche in stampa".
    for (bool anche : {false, true}) {
        Pagina p;
        p.opzioni.AncheInStampa = anche;
        DisegnoEtichette su(p.d, p.opzioni);
        su.Scala();
        su.Cornice();
        EXPECT_EQ(p.d.di(QStringLiteral("Linea")).empty(), !anche);
        EXPECT_EQ(p.d.di(QStringLiteral("Rettangolo")).empty(), !anche);
    }
}

TEST(LabelRender, SheetValuesThatWouldDivideByZeroDrawWithoutACrash)
{
    LabelHome h;
    UnaRiga();
    ParametriEtichette.CostantiEtichetta[0] = Voce(20, 10);
    ParametriEtichette.TestiCostanti[0] = QStringLiteral("AB");
    ParametriEtichette.LarghezzaUtilePagina = 0;
    EXPECT_EQ(DimensioneBitmapEtichette(1000).first, DimensioneBitmapEtichette(1000).second);
    ParametriEtichette.NumeroColonne = 1;
    ParametriEtichette.RighePerPagina = -1;
    DestinazioneRegistrata a(TipoDestinazione::Anteprima, 1000, 1400);
    rOpzioniEtichette o;
    ScriptedDialogs dialoghi;
    dialoghi.expectError(QStringLiteral("troppo grande")); // width 0: no bitmap to make
    EXPECT_FALSE(AnteprimaEtichette(a, o, 1000));
    ParametriEtichette.LarghezzaUtilePagina = 200;
    ASSERT_TRUE(AnteprimaEtichette(a, o, 1000));
    Pagina p;
    p.disegno.Posizione(5);
    EXPECT_DOUBLE_EQ(p.disegno.origineX(), 4);
    p.disegno.Etichetta(1, 1);
    // A bitmap too large to make is refused with a message.
    ParametriEtichette.LarghezzaUtilePagina = 1e9;
    dialoghi.expectError(QStringLiteral("troppo grande"));
    DestinazioneRegistrata grande(TipoDestinazione::Anteprima);
    grande.rifiutaBitmap = true;
    EXPECT_FALSE(AnteprimaEtichette(grande, o, 1000));
}

} // namespace
} // namespace bralvo::test
