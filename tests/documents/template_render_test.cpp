// The drawing elements of a template and the renderer, on recording targets
// and documents: mapping and scales, the text box, fields and their barcodes,
// placeholders, page flow and page counts, description splitting, detail
// columns, separator lines, the double print, the detail EAN, images,
// figures, font style bits, copies and failures.
//
// Recording targets measure a text as half its point size a character and
// its point size high; DocumentoRegistrato's A4 pages are 2100 x 2970 units,
// ten a millimetre on a 210 mm sheet.
#include "template_fixture.h"

#include "recording_documents.h"
#include "scripted_dialogs.h"

#include "reports/barcodes.h"

#include "foundation/dates.h"
#include "foundation/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// The parentheses of this call shield the commas of the braced list, so an expected coordinate
// vector can stand inside an EXPECT_EQ argument; a bare braced list there would not get through
// the macro.
std::vector<int64_t> V(std::initializer_list<int64_t> v) { return v; }

// The number of bars of a symbol: its runs of bar modules.
size_t Barre(const QString& moduli)
{
    size_t n = 0;
    // A run is counted at its first 1, so "1101" gives two. The test for i == 0 comes first
    // because it keeps moduli[i - 1] from being read before the string's start.
    for (int i = 0; i < moduli.size(); ++i)
        if (moduli[i] == u'1' && (i == 0 || moduli[i - 1] == u'0'))
            ++n;
    return n;
}


// The elements drawn straight on a printer or PDF page (or a preview target)
// of an A4 sheet.
struct Elementi : TemplateHome {
    // A preview case never opens doc, so doc takes the printer type merely to have a valid one;
    // the preview target is the separate member below.
    explicit Elementi(TipoDestinazione tipo = TipoDestinazione::Stampante)
        : doc(tipo == TipoDestinazione::Anteprima ? TipoDestinazione::Stampante : tipo)
    {
        // The sheet's size has to be in the template before the scales are computed further down,
        // as they are derived from it.
        ModelloStampa.LarghezzaFoglio = 210;
        ModelloStampa.AltezzaFoglio = 297;
        if (tipo == TipoDestinazione::Anteprima) {
            ImpostaDestinazioneDocumento(&anteprima, nullptr);
        } else {
            // Opening comes before the tests draw, because pagina() decides between doc and the
            // preview by whether doc holds a page.
            doc.Apri(QStringLiteral("prova"));
            ImpostaDestinazioneDocumento(nullptr, &doc);
        }
        // A test that changes the sheet or its offsets after construction calls this again, as the
        // scale globals still hold the values for 210 x 297.
        ImpostaScaleDocumento();
        AzzeraFontDocumento();
    }
    // The destination is global and points at members of this object, so it is cleared before they
    // are destroyed.
    ~Elementi() { ImpostaDestinazioneDocumento(nullptr, nullptr); }
    // This is the target that received the drawing: the newest page of an opened document, or the
    // preview when the document has none.
    DestinazioneRegistrata& pagina() { return doc.pagine.empty() ? anteprima : *doc.pagine.back(); }

    DocumentoRegistrato doc;
    // 961 x 1359 is the bitmap size that DimensioneBitmapDocumento gives for a 210 x 297 mm sheet
    // on a screen at least 1024 wide.
    DestinazioneRegistrata anteprima{TipoDestinazione::Anteprima, 961, 1359};
};

// Whole renderings of the quotation template onto a recording printer and
// a recording preview.
struct Resa : TemplateHome {
    Resa()
    {
        // The screen width is a global that limits the preview's size, so it is fixed at 1024 for
        // repeatable coordinates and put back by the destructor.
        m_schermo = LarghezzaSchermo;
        LarghezzaSchermo = 1024;
        // The quotation template is laid down in the constructor, so a test makes its own changes
        // to ModelloStampa after creating a Resa and before calling stampa().
        ModelloPreventivo();
        ImpostaStampanteDocumento(&doc);
        ImpostaAnteprimaDocumento(&anteprima);
    }
    ~Resa() { LarghezzaSchermo = m_schermo; }
    bool stampa(bool sullAnteprima = false)
    {
        // StampaDocumento works from a template file, so the template in memory, with the test's
        // changes, is written first. EXPECT is used because the ASSERT macros return void and
        // cannot stand in a function that returns a value.
        EXPECT_TRUE(SalvaModelloStampa(file(QStringLiteral("q.MsR"))));
        // The last argument asks for failures to be reported in dialogs; with false they only show
        // in the return value.
        return StampaDocumento(file(QStringLiteral("q.MsR")), sullAnteprima, false, true);
    }
    QStringList testiAnteprima() const
    {
        // The texts keep the order in which they were drawn, duplicates included.
        QStringList r;
        for (const Chiamata& c : anteprima.di(QStringLiteral("Testo")))
            r << c.testo;
        return r;
    }

    DocumentoRegistrato doc{TipoDestinazione::Stampante};
    DestinazioneRegistrata anteprima{TipoDestinazione::Anteprima};
    int m_schermo = 0;
};

const Chiamata* TestoDi(const DestinazioneRegistrata& p, const QString& testo)
{
    // The first match wins when a text was drawn more than once. The pointer goes into the
    // target's own list of calls, so it is good only while that target lives and records nothing
    // more; nullptr means the text was not drawn.
    for (const Chiamata& c : p.chiamate)
        if (c.op == u"Testo" && c.testo == testo)
            return &c;
    return nullptr;
}

// ---- Mapping and scales ----

TEST(TemplateDrawing, EachTargetMapsMillimetresWithItsOwnScales)
{
    // X10 and Y20 are the units expected for 10 mm across and 20 mm down. The offsets are added in
    // millimetres before scaling and leave the scales alone: (10 + 5) x 10 = 150 and (20 - 3) x 10
    // = 170. A height of 0 makes the vertical scale follow the horizontal one, 2100 / 200 = 10.5,
    // while a height of 300 gives its own, 2970 / 300 = 9.9. On the preview 10 x 4.4847 rounds to
    // 45, and the 3 pixels make 48.
    struct Caso {
        const char* nome;
        TipoDestinazione tipo;
        int64_t larghezza, altezza, sinistra, iniziale;
        double scalaX, scalaY;
        int64_t X10, Y20;
    };
    const std::vector<Caso> casi = {
        {"printer, A4 sheet", TipoDestinazione::Stampante, 210, 297, 0, 0, 10, 10, 100, 200},
        {"printer, offsets", TipoDestinazione::Stampante, 210, 297, 5, -3, 10, 10, 150, 170},
        {"printer, height from the width", TipoDestinazione::Stampante, 200, 0, 0, 0, 10.5, 10.5, 105, 210},
        {"printer, own height", TipoDestinazione::Stampante, 210, 300, 0, 0, 10, 9.9, 100, 198},
        {"PDF page: its size already carries the factor", TipoDestinazione::Pdf, 210, 297, 0, 0, 10, 10, 100, 200},
        // 961 x 0.98 / 210 = 4.4847; 3 pixels of offset.
        {"preview", TipoDestinazione::Anteprima, 210, 297, 0, 0, 961 * 0.98 / 210, 961 * 0.98 / 210, 48, 93},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Elementi e(c.tipo);
        ModelloStampa.LarghezzaFoglio = c.larghezza;
        ModelloStampa.AltezzaFoglio = c.altezza;
        ModelloStampa.SpazioSinistra = c.sinistra;
        ModelloStampa.SpazioIniziale = c.iniziale;
        // The constructor computed the scales for the standard sheet, so they are computed again
        // for this case's sheet before anything is read.
        ImpostaScaleDocumento();
        EXPECT_DOUBLE_EQ(ScalaXDocumento, c.scalaX);
        EXPECT_DOUBLE_EQ(ScalaYDocumento, c.scalaY);
        EXPECT_EQ(XDocumento(10), c.X10);
        EXPECT_EQ(YDocumento(20), c.Y20);
    }
}

TEST(TemplateDrawing, ThePreviewBitmapFollowsTheSheet)
{
    TemplateHome t;
    // The width is restored by the last line of the test. The checks in between are EXPECTs, which
    // let the test run on to that line when one fails.
    const int schermo = LarghezzaSchermo;
    struct Caso {
        int schermo;
        int64_t larghezza, altezza;
        QSize attesa;
    };
    // w = round(min(screen, 1024) x 0.92 x width / 210), the bitmap 2 %
    // larger than the sheet's picture.
    for (const Caso& c : {Caso{1280, 210, 297, QSize(961, 1359)}, Caso{1024, 210, 0, QSize(961, 1359)},
                          Caso{800, 210, 100, QSize(751, 357)}, Caso{1024, 105, 1, QSize(480, 679)}}) {
        // Screen 1280 is capped at 1024: 1024 x 0.92 rounds to 942 and 942 x 1.02 to 961. The
        // height follows the sheet's ratio, 942 x 297 / 210 = 1332, then 1359. Heights of 0 and 1
        // count as not given and take the 297 / 210 ratio, so the 105 mm sheet gives 471 x 666 and
        // a bitmap of 480 x 679.
        LarghezzaSchermo = c.schermo;
        ModelloStampa.LarghezzaFoglio = c.larghezza;
        ModelloStampa.AltezzaFoglio = c.altezza;
        EXPECT_EQ(DimensioneBitmapDocumento(), c.attesa) << c.schermo << " " << c.larghezza << " " << c.altezza;
    }
    LarghezzaSchermo = schermo;
}

// ---- Text box ----

TEST(TemplateDrawing, TheTextBoxPlacesFitsAndClipsItsText)
{
    // A 20 mm box at x 10, y 50 on the printer: units 100 to 300, middle 500.
    struct Caso {
        const char* nome;
        TipoDestinazione tipo;
        QString testo;
        AllineaTesto allineamento;
        int64_t dimensione;
        bool riduzione;
        int64_t x, punti; // where the text starts and the size it ends with
    };
    const QString largo48 = QString(48, u'M'); // 240 units at size 10: 20 % too wide
    // Left text starts 2 units inside the box, and right text ends 3 units before its edge: four
    // letters of 5 units give 300 - 20 - 3 = 277. At size 8 the 48 letters measure 192, so they
    // fit and start at 300 - 192 - 3 = 105. A text that is still too wide starts at the box's left
    // edge, 100, whatever its alignment, rather than at 300 - 240 - 3 = 57.
    const std::vector<Caso> casi = {
        {"left", TipoDestinazione::Stampante, "ABCD", AllineaTesto::Sinistra, 10, true, 102, 10},
        {"right", TipoDestinazione::Stampante, "ABCD", AllineaTesto::Destra, 10, true, 277, 10},
        {"centred", TipoDestinazione::Stampante, "ABCD", AllineaTesto::Centro, 10, true, 190, 10},
        {"20 % too wide shrinks to size 8", TipoDestinazione::Stampante, largo48, AllineaTesto::Destra, 10, true, 105,
         8},
        {"far too wide stops at size 3", TipoDestinazione::Stampante, QString(200, u'M'), AllineaTesto::Sinistra, 10,
         true, 100, 3},
        {"size 3 is decreased once", TipoDestinazione::Stampante, QString(200, u'M'), AllineaTesto::Sinistra, 3, true,
         100, 2},
        {"without reduction the text is clipped", TipoDestinazione::Stampante, largo48, AllineaTesto::Destra, 10,
         false, 100, 10},
        // 10 letters: 50 units, 54 on the PDF.
        {"PDF widens the measure", TipoDestinazione::Pdf, "ABCDEFGHIJ", AllineaTesto::Destra, 10, true, 243, 10},
        {"printer", TipoDestinazione::Stampante, "ABCDEFGHIJ", AllineaTesto::Destra, 10, true, 247, 10},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Elementi e(c.tipo);
        ModelloStampa.RiduzioneAutomatica = c.riduzione;
        // The last three arguments are the width, then y, then x, all in millimetres: y comes
        // before x.
        StampaTestoModello(c.testo, c.allineamento, QStringLiteral("Arial"), 255, c.dimensione, 0, 20, 50, 10);
        const auto testi = e.pagina().di(QStringLiteral("Testo"));
        // The assertion stops the test here when nothing was drawn, since the checks below index
        // the first text.
        ASSERT_EQ(testi.size(), 1u);
        EXPECT_EQ(testi[0].v[0], c.x);
        EXPECT_EQ(testi[0].font.Punti, c.punti);
        EXPECT_EQ(testi[0].font.Colore, 255);
        // The box: its top half the first measured height above the middle.
        // A text made smaller stands on the box's foot, where its
        // neighbours at the size given stand: a shrunk heading stood higher.
        EXPECT_EQ(testi[0].ritaglio, QRect(100, 500 - c.dimensione / 2, 200, int(c.dimensione)));
        // Top plus height has to land on the foot of the box: a text shrunk from 10 to 8 starts at
        // 497 and still ends at 505.
        EXPECT_EQ(testi[0].v[1] + c.punti, 500 - c.dimensione / 2 + c.dimensione);
    }
}

TEST(TemplateDrawing, EmptyTextsShortBoxesAndOutlines)
{
    Elementi e;
    // Blanks alone count as an empty text. The two calls after it have a width below 1 mm and then
    // a y below 1 mm, and each of these suppresses the text. Not a single call may reach the
    // target.
    StampaTestoModello(QStringLiteral("   "), AllineaTesto::Sinistra, "Arial", 0, 10, 0, 20, 50, 10);
    StampaTestoModello(QStringLiteral("A"), AllineaTesto::Sinistra, "Arial", 0, 10, 0, 0.9, 50, 10);
    StampaTestoModello(QStringLiteral("A"), AllineaTesto::Sinistra, "Arial", 0, 10, 0, 20, 0.9, 10);
    EXPECT_TRUE(e.pagina().chiamate.empty()) << e.pagina().elenco().toStdString();

    // With data rectangles on, an empty field still shows: three dots stand in for the text and
    // the outline of its box follows, so an empty field's place can be seen.
    RettangoliDati = true;
    StampaTestoModello(QString(), AllineaTesto::Sinistra, "Arial", 0, 10, 0, 20, 50, 10);
    ASSERT_EQ(e.pagina().chiamate.size(), 2u) << e.pagina().elenco().toStdString();
    EXPECT_EQ(e.pagina().chiamate[0].testo, "...");
    EXPECT_EQ(e.pagina().chiamate[1].op, "Rettangolo");
    EXPECT_EQ(e.pagina().chiamate[1].v, V({100, 495, 300, 505}));
}

TEST(TemplateDrawing, TheSizeCorrectionAppliesOnPaperOnly)
{
    for (TipoDestinazione tipo : {TipoDestinazione::Stampante, TipoDestinazione::Pdf, TipoDestinazione::Anteprima}) {
        Elementi e(tipo);
        // The correction is added to the point size on the printer and the PDF, 10 + 2 = 12, while
        // the preview keeps 10.
        ModelloStampa.CorrezioneCaratteri = 2;
        StampaTestoModello(QStringLiteral("A"), AllineaTesto::Sinistra, "Arial", 0, 10, 0, 20, 50, 10);
        EXPECT_EQ(e.pagina().di(QStringLiteral("Testo")).at(0).font.Punti,
                  tipo == TipoDestinazione::Anteprima ? 10 : 12);
    }
}

// ---- Fields ----

TEST(TemplateDrawing, FieldPartsWithCaptionPrefixAndSuffix)
{
    // The last digit of the alignment picks the side, 1 for left and 3 for right, and 0 leaves it
    // to the caller's default. Adding 100 puts the caption before the value. "Totale 12" is nine
    // characters of 5 units, so right-aligned it starts at 500 - 45 - 3 = 452. Caption, prefix and
    // suffix depend on the value: with an empty one the whole text is dropped.
    struct Caso {
        const char* nome;
        int64_t allineamento;
        QString prefisso, suffisso, valore;
        QString atteso; // empty: nothing printed
        int64_t x;
    };
    // Part 1: 40 mm at x 10 (units 100 to 500), size 10.
    const std::vector<Caso> casi = {
        {"103 with a value: caption, blank, value, right", 103, "", "", "12", "Totale 12", 500 - 45 - 3},
        {"103 with an empty value prints nothing", 103, "", "", "", "", 0},
        {"101 is left", 101, "", "", "12", "Totale 12", 102},
        {"0 takes the default (right here)", 0, "", "", "12", "12", 500 - 10 - 3},
        {"prefix and suffix", 1, QString::fromUtf8("€"), "+IVA", "12", QString::fromUtf8("€ 12 +IVA"), 102},
        {"no prefix or suffix without a value", 1, "Rif.", "fine", "", "", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Elementi e;
        RecParDoc2 campo = Parte1(40, 10, 50, c.allineamento);
        campo.Prefisso = c.prefisso;
        campo.Suffisso = c.suffisso;
        // The default passed is right, so a case that expects x 102 proves that its own code chose
        // the left side and not the default.
        StampaCampo(campo, c.valore, QStringLiteral("Totale"), AllineaTesto::Destra);
        const auto testi = e.pagina().di(QStringLiteral("Testo"));
        // An empty expectation demands that no text call was made at all, not that an empty text
        // was drawn.
        if (c.atteso.isEmpty()) {
            EXPECT_TRUE(testi.empty());
            continue;
        }
        ASSERT_EQ(testi.size(), 1u);
        EXPECT_EQ(testi[0].testo, c.atteso);
        EXPECT_EQ(testi[0].v[0], c.x);
    }
}

TEST(TemplateDrawing, BothPartsPrintAndTheBarcodePrintsEvenForASwitchedOffField)
{
    Elementi e;
    // The second part and the barcode have positions of their own, so each can be told apart by
    // its x: 102 for part 1, 1202 for part 2 and 200 for the first bar.
    RecParDoc2 campo = Parte1(40, 10, 50);
    campo.Lung2 = 30;
    campo.x2 = 120;
    campo.y2 = 80;
    campo.Size2 = 8;
    campo.Cart2 = QStringLiteral("Courier New");
    campo.hCodBar = 10;
    campo.xCodBar = 20;
    campo.yCodBar = 100;
    // The module is the width of the narrowest bar in millimetres: 0.5 mm makes 5 units on the
    // printer.
    campo.sCodBar = 0.5;
    StampaCampo(campo, QStringLiteral("ABC"), {}, AllineaTesto::Sinistra);
    auto testi = e.pagina().di(QStringLiteral("Testo"));
    ASSERT_EQ(testi.size(), 2u);
    EXPECT_EQ(testi[1].font.Nome, "Courier New");
    EXPECT_EQ(testi[1].v[0], 1202);
    const size_t barre = e.pagina().di(QStringLiteral("Poligono")).size();
    // Neighbouring bar modules are drawn as one polygon, so the number of polygons equals the
    // number of runs and not of modules.
    EXPECT_EQ(barre, Barre(ModuliCode128(QStringLiteral("ABC"))));
    // The first bar starts at the barcode's left edge, 20 mm.
    EXPECT_EQ(e.pagina().di(QStringLiteral("Poligono"))[0].v[0], 200);

    struct Caso {
        const char* nome;
        std::function<void(RecParDoc2&)> cambia;
        bool testo, barre;
    };
    const std::vector<Caso> casi = {
        {"switched off: barcode only", [](RecParDoc2& r) { r.DisParamOk = true; }, false, true},
        {"barcode off", [](RecParDoc2& r) { r.DisCodBarOk = true; }, true, false},
        {"no height", [](RecParDoc2& r) { r.hCodBar = 0; }, true, false},
        {"no module at all", [](RecParDoc2& r) { r.sCodBar = 0.01; }, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Creating f moves the global destination to f, and destroying it clears the destination,
        // so e receives no drawing from here on and must not be used for more.
        Elementi f;
        RecParDoc2 r = campo;
        c.cambia(r);
        StampaCampo(r, QStringLiteral("ABC"), {}, AllineaTesto::Sinistra);
        EXPECT_EQ(f.pagina().di(QStringLiteral("Testo")).size(), c.testo ? 2u : 0u);
        EXPECT_EQ(f.pagina().di(QStringLiteral("Poligono")).empty(), !c.barre);
    }
}

TEST(TemplateDrawing, TheBarcodeValueIsCutToTheMaximumLengthAndUsesTheNominalModule)
{
    Elementi e;
    // The value is cut before it is encoded: "ABCDEFGH" becomes "ABC", and the bars must be as
    // many as those of the symbol for "ABC". The field gives no module of its own, so the
    // template's nominal 0.3 mm supplies the one without which no bar would be drawn.
    ModelloStampa.MaxCaratteriCodice = 3;
    ModelloStampa.ModuloNominale = 0.3;
    RecParDoc2 campo;
    campo.hCodBar = 10;
    StampaCampo(campo, QStringLiteral("ABCDEFGH"), {}, AllineaTesto::Sinistra);
    EXPECT_EQ(e.pagina().di(QStringLiteral("Poligono")).size(), Barre(ModuliCode128(QStringLiteral("ABC"))));
}

TEST(TemplateDrawing, TheDoublePrintRepeatsThePartsButNotTheBarcode)
{
    // Half of 297 is taken as a whole number, 148, so the lower copy's text is at (50 + 148) x 10
    // - 5 = 1975. To the right, half of 210 gives 102 + 1050 = 1152.
    struct Caso {
        const char* nome;
        bool verticale, orizzontale;
        std::vector<std::pair<int64_t, int64_t>> posizioni; // x, y of each text
    };
    // Part at x 10, y 50: the copy 148 mm lower (297 / 2) or 105 mm to the right.
    const std::vector<Caso> casi = {
        {"single", false, false, {{102, 495}}},
        {"2 vert.", true, false, {{102, 495}, {102, 1975}}},
        {"2 oriz.", false, true, {{102, 495}, {1152, 495}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Elementi e;
        ModelloStampa.StampaDoppiaVerticale = c.verticale;
        ModelloStampa.StampaDoppiaOrizzontale = c.orizzontale;
        // The scales are set again after the double print flags, so the field is drawn with both
        // in force.
        ImpostaScaleDocumento();
        RecParDoc2 campo = Parte1(40, 10, 50);
        campo.hCodBar = 10;
        campo.sCodBar = 0.5;
        StampaCampo(campo, QStringLiteral("A"), {}, AllineaTesto::Sinistra);
        // The pairs are compared in drawing order, so the first print has to come before its copy.
        std::vector<std::pair<int64_t, int64_t>> posizioni;
        for (const Chiamata& t : e.pagina().di(QStringLiteral("Testo")))
            posizioni.emplace_back(t.v[0], t.v[1]);
        EXPECT_EQ(posizioni, c.posizioni);
        // The count of one symbol is expected in all three cases; a repeated barcode would double
        // it.
        EXPECT_EQ(e.pagina().di(QStringLiteral("Poligono")).size(), Barre(ModuliCode128(QStringLiteral("A"))));
    }
}

// ---- Placeholders ----

TEST(TemplateDrawing, PlaceholdersTakeHeaderDetailAndCompanyValues)
{
    TemplateHome t;
    RigheDocumento(2);
    DatiDocumento.NomeCliente = QStringLiteral("  Rossi ");
    DatiDocumento.Annotazione1 = QStringLiteral("consegna");
    // The array counts from 0 and the tag from 1, so [RigaInd3] reads element 2.
    DatiUtente[2] = QStringLiteral("Via Roma 1");
    struct Caso {
        QString testo;
        int64_t riga;
        QString atteso;
    };
    // Header values come trimmed and the tags ignore case. A tag without a usable number, [TS] or
    // [TS0], stops the replacement, so a good [TS1] after it stays as written. A detail tag with
    // no current row empties the whole text, fixed words included, which keeps a lone "Art." off
    // the paper.
    const std::vector<Caso> casi = {
        {"Cliente [TS1]", 0, "Cliente Rossi"},
        {"[ts1]/[Ts4]", 0, "Rossi/consegna"},
        {"[TS24] types beyond 16 are empty", 0, " types beyond 16 are empty"},
        {"[TS0] ends [TS1]", 0, "[TS0] ends [TS1]"},
        {"[TS] ends [TS1]", 0, "[TS] ends [TS1]"},
        {"Art. [DT1]", 0, ""},
        {"Art. [DT1] [dt2]", 2, "Art. A-002 Anta 2"},
        {"[DT1] [TS1]", 1, "A-001 Rossi"},
    };
    for (const Caso& c : casi) {
        // Detail tags read their row from this global; 0 means that no row is being printed.
        RigaDettaglioCorrente = c.riga;
        EXPECT_EQ(SostituisciSegnaposto(c.testo), c.atteso) << c.testo.toStdString();
    }
    // The current row is global state, so it goes back to none once the cases are done.
    RigaDettaglioCorrente = 0;
    // A tag is replaced at its first occurrence only, and a number that has no line behind it is
    // left in the text.
    EXPECT_EQ(SostituisciRigheInd(QStringLiteral("Sede: [RigaInd3] - [RigaInd3]")), "Sede: Via Roma 1 - [RigaInd3]");
    EXPECT_EQ(SostituisciRigheInd(QStringLiteral("[RigaInd9]")), "[RigaInd9]");
}

TEST(TemplateRenderer, ADetailTagPrintsNothingInTheHeaderAndEachArticleInConstant105)
{
    Resa r;
    RigheDocumento(3);
    // The tag is placed inside a header value to show that values are searched for tags as well:
    // outside the rows there is no current article, so the text must vanish rather than print with
    // its brackets.
    DatiDocumento.NomeCliente = QStringLiteral("Art. [DT1]");
    // Constants are numbered from 1, so element 104 is constant 105. Its y is 0 because it takes
    // the line of the row being printed.
    ModelloStampa.CampiCostanti[104] = Parte1(40, 170, 0);
    ModelloStampa.TestiCostanti[104] = QStringLiteral("Art. [DT1]");
    ModelloStampa.CampiCostanti[2] = Parte1(60, 10, 10);
    ModelloStampa.TestiCostanti[2] = QStringLiteral("[RigaInd3]");
    DatiUtente[2] = QStringLiteral("Via Roma 1");
    ASSERT_TRUE(r.stampa());
    const QStringList testi = r.doc.testi(0);
    EXPECT_FALSE(testi.contains(QStringLiteral("Art. [DT1]")));
    for (const char* a : {"Art. A-001", "Art. A-002", "Art. A-003"})
        EXPECT_TRUE(testi.contains(QString::fromLatin1(a))) << a;
    EXPECT_TRUE(testi.contains(QStringLiteral("Via Roma 1")));
    // Constant 105 prints on each row's line: rows 103, 113 and 123 mm.
    EXPECT_EQ(TestoDi(*r.doc.pagine[0], "Art. A-002")->v[1], 1130 - 5);
}

// ---- Page flow ----

TEST(TemplateRenderer, RowsBreakIntoPagesAndThePreviewCountsThem)
{
    // The first row is at 103 mm and the pitch is 10, so with the end at 205 the tenth row runs
    // from 193 to 203 and an eleventh would reach 213. Twenty rows must not leave an empty third
    // page. With the end at 105 not even one row fits, yet the flow has to move on and finish: 4
    // rows take 5 pages.
    struct Caso {
        const char* nome;
        int righe;
        int64_t fine;
        size_t pagine;
        QString titolo;
    };
    const std::vector<Caso> casi = {
        {"25 rows at 10 a page", 25, 205, 3, "Anteprima di Stampa (Totale Pagine 3)"},
        {"20 rows fill two pages exactly", 20, 205, 2, "Anteprima di Stampa (Totale Pagine 2)"},
        {"a detail area smaller than one row", 4, 105, 5, "Anteprima di Stampa (Totale Pagine 5)"},
        {"everything on page 1", 10, 205, 1, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Resa r;
        ModelloStampa.YFineDettaglio = c.fine;
        RigheDocumento(c.righe);
        ASSERT_TRUE(r.stampa());
        ASSERT_EQ(r.doc.pagine.size(), c.pagine);
        EXPECT_EQ(r.doc.titolo, "Stampa Documento");
        QStringList articoli;
        for (size_t p = 0; p < c.pagine; ++p) {
            const QStringList testi = r.doc.testi(p);
            // The page header belongs on every page, while the totals and the continuation mark
            // exclude each other: the mark on pages with a successor, the totals on the last.
            const bool ultima = p + 1 == c.pagine;
            EXPECT_EQ(testi.contains(QStringLiteral("* * * SEGUE * * *")), !ultima) << p;
            EXPECT_EQ(testi.contains(QStringLiteral("Totali finali")), ultima) << p;
            EXPECT_EQ(testi.contains(QStringLiteral("1.234,00")), ultima) << p;
            EXPECT_TRUE(testi.contains(QStringLiteral("Falegnameria Rossi"))) << p;
            if (ultima) {
                EXPECT_TRUE(testi.contains(QString::number(c.pagine)));
            }
            // The article codes are gathered over all pages, so their total shows rows lost or
            // printed twice at a page break.
            for (const QString& t : testi)
                if (t.startsWith(QStringLiteral("A-")))
                    articoli << t;
        }
        EXPECT_EQ(articoli.size(), c.righe);

        // The preview draws page 1 only, with the last part and the count.
        RigheDocumento(c.righe);
        ASSERT_TRUE(r.stampa(true));
        EXPECT_EQ(TitoloAnteprimaDocumento(), c.titolo);
        const QStringList anteprima = r.testiAnteprima();
        // A preview of several pages shows the continuation mark and the totals together, since it
        // draws one page but also the closing part, which on paper stand on different pages. A
        // single page sets no title.
        EXPECT_EQ(anteprima.contains(QStringLiteral("* * * SEGUE * * *")), c.pagine > 1);
        EXPECT_TRUE(anteprima.contains(QStringLiteral("Totali finali")));
        EXPECT_TRUE(anteprima.contains(QString::number(c.pagine)));
        // A-011 is the first article of the second page when ten rows fit, so its absence shows
        // that drawing stopped at page 1.
        EXPECT_FALSE(anteprima.contains(QStringLiteral("A-011")));
        EXPECT_EQ(r.anteprima.terminato, 1);
    }
}

TEST(TemplateRenderer, DefaultAlignmentsFollowTheKindOfField)
{
    Resa r;
    RigheDocumento(1);
    ASSERT_TRUE(r.stampa());
    const DestinazioneRegistrata& p = *r.doc.pagine[0];
    struct Caso {
        const char* testo;
        int64_t x;
    };
    // Left: box left + 2; right: box right - width - 3. The amount (9) is
    // left-aligned like the article, the description and the second size.
    for (const Caso& c : {Caso{"Falegnameria Rossi", 102}, Caso{"1.234,00", 1900 - 40 - 3}, Caso{"A-001", 102},
                          Caso{"Anta 1", 452}, Caso{"1,00", 1550 - 20 - 3}, Caso{"2,00", 1602},
                          Caso{"Totali finali", 102}, Caso{"* * * SEGUE * * *", -1}}) {
        const Chiamata* t = TestoDi(p, QString::fromLatin1(c.testo));
        if (c.x < 0) {
            EXPECT_EQ(t, nullptr);
        } else {
            // The assertion guards the dereference that follows when the text was not drawn.
            ASSERT_NE(t, nullptr) << c.testo;
            EXPECT_EQ(t->v[0], c.x) << c.testo;
        }
    }
}

TEST(TemplateRenderer, LongDescriptionsSplitAtABlankOrPunctuation)
{
    // A blank at the break is dropped, while punctuation stays at the end of its piece:
    // "Anta,vetro-" closes after the hyphen. Without either, the text is cut hard at 20
    // characters, so 25 letters give pieces of 20 and 5.
    struct Caso {
        QString descrizione;
        QStringList pezzi;
    };
    // The description box is 10 mm: 100 units, 20 characters at size 10.
    const std::vector<Caso> casi = {
        {"Pannello laterale sinistro alto", {"Pannello laterale", "sinistro alto"}},
        {"Anta,vetro-temperato,bianca", {"Anta,vetro-", "temperato,bianca"}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", {"ABCDEFGHIJKLMNOPQRST", "UVWXY"}},
        {"Corta", {"Corta"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione.toStdString());
        Resa r;
        ModelloStampa.DividiDescrizioni = true;
        ModelloStampa.CampiDettaglio[1].Lung1 = 10;
        RigheDocumento(2);
        StringGrid_DatiDett.setCell(1, 1, c.descrizione);
        ASSERT_TRUE(r.stampa());
        // The split happens in the detail grid itself, which is larger after printing: the heading
        // row, one row for each piece and the second article make the number of pieces plus 2.
        const StringGrid& g = StringGrid_DatiDett;
        ASSERT_EQ(g.rowCount(), int(c.pezzi.size()) + 2);
        for (int i = 0; i < c.pezzi.size(); ++i)
            EXPECT_EQ(g.cell(1, i + 1), c.pezzi[i]);
        // The first piece stays in its row; the others hold only the text.
        EXPECT_EQ(g.cell(0, 1), "A-001");
        if (c.pezzi.size() > 1) {
            EXPECT_EQ(g.cell(0, 2), "");
        }
        // The article after the split one has to move down intact instead of being overwritten by
        // the added pieces.
        EXPECT_EQ(g.cell(0, g.rowCount() - 1), "A-002");
    }
}

TEST(TemplateRenderer, RowsFillSeveralDetailColumnsLeftToRight)
{
    Resa r;
    // Two columns of 100 mm put the second article 1000 units to the right on the same line. The
    // third starts a new line, one pitch of 10 mm lower, at 1125.
    ModelloStampa.DettaglioColonne = true;
    ModelloStampa.NumeroColonneDettaglio = 2;
    ModelloStampa.LarghezzaColonneDettaglio = 100;
    RigheDocumento(3);
    ASSERT_TRUE(r.stampa());
    const DestinazioneRegistrata& p = *r.doc.pagine[0];
    EXPECT_EQ(TestoDi(p, "A-001")->v, V({102, 1025}));
    EXPECT_EQ(TestoDi(p, "A-002")->v, V({1102, 1025}));
    EXPECT_EQ(TestoDi(p, "A-003")->v, V({102, 1125}));
    // The left space is back after the rows.
    EXPECT_EQ(TestoDi(p, "Totali finali")->v[0], 102);
}

TEST(TemplateRenderer, SeparatorLinesUnderRowsWithAmounts)
{
    struct Caso {
        const char* nome;
        bool soloImporti, dopo;
        std::vector<int64_t> righe; // rows with a line under them
    };
    // Prices: row 1 "1,00", row 2 empty, row 3 "3,00".
    const std::vector<Caso> casi = {
        {"every row", false, false, {1, 2, 3}},
        {"amounts, this row (\"dopo\")", true, true, {1, 3}},
        {"amounts, the next row", true, false, {2}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Resa r;
        ModelloStampa.RigaSeparatrice = true;
        ModelloStampa.SeparatoreX1 = 10;
        ModelloStampa.SeparatoreX2 = 200;
        ModelloStampa.SeparatoreSpazio = 1;
        ModelloStampa.SeparatoreColore = 255;
        // With amounts only, "dopo" looks at the row above the line and its absence at the row
        // below. Row 2 has no price, so the first way skips it, and the second draws under row 2
        // alone, because row 3 has a price, row 1 is followed by an empty one and row 3 by
        // nothing.
        ModelloStampa.SeparatoreSoloImporti = c.soloImporti;
        ModelloStampa.SeparatoreDopo = c.dopo;
        RigheDocumento(3);
        // Cells are addressed by column and then row: this empties the price, column 7, of row 2.
        StringGrid_DatiDett.setCell(7, 2, QString());
        ASSERT_TRUE(r.stampa());
        std::vector<std::vector<int64_t>> linee;
        for (const Chiamata& l : r.doc.pagine[0]->di(QStringLiteral("Linea"))) {
            EXPECT_EQ(l.penna, 255);
            linee.push_back(l.v);
        }
        std::vector<std::vector<int64_t>> attese;
        for (int64_t k : c.righe) {
            // Row k at 103 + 10 (k - 1); the line at Y + pitch - 3 + space.
            const int64_t y = (103 + 10 * (k - 1) + 10 - 3 + 1) * 10;
            attese.push_back({100, y, 2000, y});
        }
        EXPECT_EQ(linee, attese);
    }
}

TEST(TemplateRenderer, TheDetailEanPrintsForDigitsOnly)
{
    struct Caso {
        QString articolo;
        QString simbolo; // the symbol drawn, empty for none
    };
    // The code is the article's text up to the first blank. Twelve digits are completed to
    // thirteen with a zero in front, eight are drawn as they are, and a code that holds letters
    // gives no symbol.
    for (const Caso& c : {Caso{"401234567890 Anta", "0401234567890"}, Caso{"96385074", "96385074"},
                          Caso{"AB123456789 Anta", ""}}) {
        SCOPED_TRACE(c.articolo.toStdString());
        Resa r;
        ModelloStampa.CodiceDettaglio = true;
        ModelloStampa.CodiceDettaglioX = 120;
        ModelloStampa.CodiceDettaglioModulo = 0.3;
        RigheDocumento(1);
        StringGrid_DatiDett.setCell(0, 1, c.articolo);
        ASSERT_TRUE(r.stampa());
        const auto barre = r.doc.pagine[0]->di(QStringLiteral("Poligono"));
        EXPECT_EQ(barre.size(), Barre(ModuliEAN(c.simbolo)));
        // The position is checked only where bars exist, so the case without a symbol does not
        // index an empty list. The row is at 103 mm, which makes the top 103 - 2 + 0.5 = 101.5 mm,
        // or 1015 units.
        if (!barre.empty()) {
            EXPECT_EQ(barre[0].v[0], 1200);
            // Y - 2 + 0 above, grown by 0.5 as the space above is below 1.
            EXPECT_EQ(barre[0].v[1], 1015);
        }
    }
}

// ---- Images ----

// An image of one colour inserted as template image i, its box from (x, y)
// to (ax, ay) mm (0 automatic), not centred.
ImmagineModello& ImmagineProva(const Resa& r, int i, QSize dimensione, double x, double y, double ax, double ay)
{
    // The name carries the image's number, so several test pictures can lie in the same folder.
    const QString file = r.file(QStringLiteral("foto%1.png").arg(i));
    QImage foto(dimensione, QImage::Format_RGB32);
    foto.fill(Qt::red);
    EXPECT_TRUE(foto.save(file));
    // Images are numbered from 1 and stored from 0. The reference returned goes into the global
    // template, so changes made through it reach the next stampa(), and whatever resets the
    // template also resets what it refers to.
    ImmagineModello& im = ModelloStampa.ImmaginiModello[size_t(i - 1)];
    im.Inserire = true;
    im.NomeFile = file;
    // The template stores whole millimetres, so a fraction in the arguments is cut off here.
    im.DaX = int64_t(x);
    im.DaY = int64_t(y);
    im.AX = int64_t(ax);
    im.AY = int64_t(ay);
    im.CentraX = im.CentraY = false;
    return im;
}

TEST(TemplateRenderer, ImagesTakeTheirBoxAndAPictureThatDoesNotLoadIsSkipped)
{
    Resa r;
    const ImmagineModello& im = ImmagineProva(r, 1, QSize(20, 10), 10, 20, 0, 0);
    // A file that exists but holds plain text makes the loading fail, as opposed to the third
    // image, whose file does not exist. Both end in the same message.
    ScriviRighe(r.file(QStringLiteral("rotto.png")), {QStringLiteral("not a picture")});
    ImmagineModello& rotta = ModelloStampa.ImmaginiModello[1];
    // Copying the good image first gives the failing ones the same box and flags, so the file name
    // is the only difference.
    rotta = im;
    rotta.NomeFile = r.file(QStringLiteral("rotto.png"));
    ImmagineModello& assente = ModelloStampa.ImmaginiModello[2];
    assente = im;
    assente.NomeFile = QStringLiteral("nessuno.png");
    RigheDocumento(1);
    ScriptedDialogs dialoghi;
    // The expected errors are scripted before the print, in the order of the images.
    dialoghi.expectError(QStringLiteral("File immagine \"") + r.file(QStringLiteral("rotto.png")) +
                         QStringLiteral("\" non trovato"));
    dialoghi.expectError(QStringLiteral("File immagine \"nessuno.png\" non trovato"));
    ASSERT_TRUE(r.stampa());
    const auto immagini = r.doc.pagine[0]->di(QStringLiteral("Immagine"));
    ASSERT_EQ(immagini.size(), 1u);
    // 15 mm high from y 20, 30 mm wide by the picture's 2:1.
    EXPECT_EQ(immagini[0].v, V({100, 200, 300, 150}));
    EXPECT_EQ(immagini[0].testo, "20x10");
    // The page went on.
    EXPECT_TRUE(r.doc.testi(0).contains(QStringLiteral("A-001")));
}

TEST(TemplateRenderer, ACentredImageKeepsItsProportionsInsideItsBox)
{
    Resa r;
    ImmagineModello& im = ImmagineProva(r, 1, QSize(20, 10), 10, 20, 50, 60);
    im.CentraX = im.CentraY = true;
    // The outline shows the whole box, 400 x 400 units, and not the picture. The 2:1 picture fills
    // the width and is 200 high, so it moves down by half of the remaining 200, from y 200 to 300.
    RettangoliDati = true;
    ASSERT_TRUE(r.stampa());
    // A 40 x 40 mm box: the picture 400 x 200 units, centred vertically.
    EXPECT_EQ(r.doc.pagine[0]->di(QStringLiteral("Immagine")).at(0).v, V({100, 300, 400, 200}));
    EXPECT_EQ(r.doc.pagine[0]->di(QStringLiteral("Rettangolo")).at(0).v, V({100, 200, 500, 600}));
}

TEST(TemplateRenderer, TheExtraFinalPageHoldsImage4Alone)
{
    Resa r;
    const ImmagineModello& im = ImmagineProva(r, 4, QSize(10, 10), 10, 10, 200, 200);
    ModelloStampa.PaginaFinale = true;
    // Twelve rows make two pages of ten and two, so the extra page is the third.
    RigheDocumento(12);
    ASSERT_TRUE(r.stampa());
    ASSERT_EQ(r.doc.pagine.size(), 3u);
    EXPECT_TRUE(r.doc.pagine[0]->di(QStringLiteral("Immagine")).empty());
    EXPECT_TRUE(r.doc.pagine[1]->di(QStringLiteral("Immagine")).empty());
    EXPECT_EQ(r.doc.pagine[2]->di(QStringLiteral("Immagine")).size(), 1u);
    // The extra page carries no header, rows or totals, so no text at all.
    EXPECT_TRUE(r.doc.testi(2).isEmpty());

    // Without the extra page, image 4 is on every page.
    const ImmagineModello quarta = im;
    // The image is copied out before this because im refers to the global template, which the new
    // Resa sets up afresh. The first Resa is still in scope, and the copied file name points into
    // its folder.
    Resa s;
    ModelloStampa.ImmaginiModello[3] = quarta;
    RigheDocumento(12);
    ASSERT_TRUE(s.stampa());
    ASSERT_EQ(s.doc.pagine.size(), 2u);
    EXPECT_EQ(s.doc.pagine[1]->di(QStringLiteral("Immagine")).size(), 1u);
}

// ---- Figures ----

TEST(TemplateDrawing, EveryFigureTypeWithThePdfsWiderEdges)
{
    // Rectangles have their corners sorted, so a pair given from lower right to upper left still
    // yields left, top, right, bottom, while a line keeps its direction. On PDF the plain and
    // rounded rectangles reach 2 units further right and down; lines and ellipses do not change.
    struct Caso {
        const char* nome;
        TipoDestinazione tipo;
        int64_t figura;
        QString op;
        std::vector<int64_t> v;
        int64_t pennello; // brush colour while drawing
    };
    // Corners (50, 40) and (10, 20) mm: 100..500 by 200..400 units; the
    // diameter min(400 / 4, 200 / 4) = 50, halved on PDF.
    const auto S = TipoDestinazione::Stampante;
    const auto P = TipoDestinazione::Pdf;
    const std::vector<Caso> casi = {
        {"rectangle", S, 1, "Rettangolo", {100, 200, 500, 400}, 0xFFFFFF},
        {"rectangle on PDF", P, 1, "Rettangolo", {100, 200, 502, 402}, 0xFFFFFF},
        {"line as drawn", S, 2, "Linea", {500, 400, 100, 200}, 0xFFFFFF},
        {"line on PDF", P, 2, "Linea", {500, 400, 100, 200}, 0xFFFFFF},
        {"rounded", S, 3, "RettangoloArrotondato", {100, 200, 500, 400, 50}, 0xFFFFFF},
        {"rounded on PDF", P, 3, "RettangoloArrotondato", {100, 200, 502, 402, 25}, 0xFFFFFF},
        {"ellipse", S, 4, "Ellisse", {100, 200, 500, 400}, 0xFFFFFF},
        {"ellipse on PDF", P, 4, "Ellisse", {100, 200, 500, 400}, 0xFFFFFF},
        {"filled", S, 5, "Rettangolo", {100, 200, 500, 400}, 65280},
        {"filled on PDF", P, 5, "Rettangolo", {100, 200, 502, 402}, 65280},
        {"rounded filled", S, 6, "RettangoloArrotondato", {100, 200, 500, 400, 50}, 65280},
        {"rounded filled on PDF", P, 6, "RettangoloArrotondato", {100, 200, 502, 402, 25}, 65280},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Elementi e(c.tipo);
        // The figures are cleared so that the one set below is the sole figure, and the single
        // call expected later can only be its own.
        for (FiguraSchema& f : ModelloStampa.FigureSchema)
            f = FiguraSchema();
        FiguraSchema& f = ModelloStampa.FigureSchema[4];
        f.Tipo = c.figura;
        f.X1 = 50;
        f.Y1 = 40;
        f.X2 = 10;
        f.Y2 = 20;
        f.Spessore = 3;
        f.ColoreLinee = 255;
        f.ColoreSfondo = 65280;
        // The brush starts white and empty. An outline figure has to be drawn with it unchanged,
        // and a filled one has to bring its own colour and a solid style.
        e.pagina().Pennello(0xFFFFFF, StilePennello::Vuoto);
        DisegnaFigure(0, 0);
        ASSERT_EQ(e.pagina().chiamate.size(), 1u) << e.pagina().elenco().toStdString();
        const Chiamata& k = e.pagina().chiamate[0];
        EXPECT_EQ(k.op, c.op);
        EXPECT_EQ(k.v, c.v);
        EXPECT_EQ(k.penna, 255);
        EXPECT_EQ(k.spessore, 3);
        EXPECT_EQ(k.pennello, c.pennello);
        EXPECT_EQ(k.stile, c.pennello == 65280 ? StilePennello::Pieno : StilePennello::Vuoto);
    }
}

TEST(TemplateDrawing, ARisingLineRisesAndFiguresRepeatForTheDoublePrint)
{
    Elementi e;
    for (FiguraSchema& f : ModelloStampa.FigureSchema)
        f = FiguraSchema();
    FiguraSchema& f = ModelloStampa.FigureSchema[0];
    f.Tipo = 2;
    f.X1 = 10;
    f.Y1 = 50;
    f.X2 = 50;
    f.Y2 = 10;
    // With both directions on, the figure is drawn three times and not four: there is no diagonal
    // copy. The lower one is at (50 + 148) x 10 = 1980 and the right one begins at 100 + 1050 =
    // 1150.
    ModelloStampa.StampaDoppiaVerticale = true;
    ModelloStampa.StampaDoppiaOrizzontale = true;
    DisegnaFigure(0, 0);
    const auto linee = e.pagina().di(QStringLiteral("Linea"));
    ASSERT_EQ(linee.size(), 3u);
    EXPECT_EQ(linee[0].v, V({100, 500, 500, 100}));
    EXPECT_EQ(linee[1].v, V({100, 1980, 500, 1580}));
    EXPECT_EQ(linee[2].v, V({1150, 500, 1550, 100}));

    // Not drawn: no type, a corner at 0, no width.
    const FiguraSchema linea = f;
    for (auto cambia : std::vector<std::function<void(FiguraSchema&)>>{
             [](FiguraSchema& g) { g.Tipo = 0; }, [](FiguraSchema& g) { g.X2 = 0; },
             [](FiguraSchema& g) { g.Y2 = 0; }, [](FiguraSchema& g) { g.Spessore = 0; }}) {
        Elementi g;
        // Every case starts from the complete line, so the one value it changes is what stops the
        // drawing.
        ModelloStampa.FigureSchema[0] = linea;
        cambia(ModelloStampa.FigureSchema[0]);
        DisegnaFigure(0, 0);
        EXPECT_TRUE(g.pagina().di(QStringLiteral("Linea")).empty());
    }
}

TEST(TemplateDrawing, SmallPreviewsDrawThickerLines)
{
    for (bool spesse : {false, true}) {
        for (TipoDestinazione tipo : {TipoDestinazione::Anteprima, TipoDestinazione::Stampante}) {
            Elementi e(tipo);
            LineeSpesseAnteprima = spesse;
            FiguraSchema& f = ModelloStampa.FigureSchema[0];
            f.Tipo = 1;
            f.X2 = f.Y2 = 10;
            f.Spessore = 1;
            DisegnaFigure(0, 0);
            // Both conditions are needed: with the switch on, a width of 1 becomes 3 on the
            // preview and stays 1 on the printer.
            const bool piuSpessa = spesse && tipo == TipoDestinazione::Anteprima;
            EXPECT_EQ(e.pagina().di(QStringLiteral("Rettangolo")).at(0).spessore, piuSpessa ? 3 : 1);
        }
    }
}

// ---- Font style bits ----

TEST(TemplateDrawing, StyleBitsReachTheFont)
{
    // The style travels as a sum of bits: 8 and 5 arrive as given, while 16 has none of the four
    // lowest bits and arrives as 0.
    for (int64_t stile : {8, 5, 16}) {
        Elementi e;
        StampaTestoModello(QStringLiteral("A"), AllineaTesto::Sinistra, "Arial", 0, 10, stile, 20, 50, 10);
        const rFont& f = e.pagina().di(QStringLiteral("Testo")).at(0).font;
        EXPECT_TRUE(f.StileBit);
        EXPECT_EQ(f.Stile, stile == 16 ? 0 : stile);
    }

    // A real QPainter on a small image lets the test read back the font that Qt was given. The
    // painter is declared after its image and so is destroyed before it, as Qt requires of a paint
    // device.
    QImage img(50, 50, QImage::Format_RGB32);
    QPainter painter(&img);
    DestinazionePainter d(painter, TipoDestinazione::Anteprima);
    struct Caso {
        rFont font;
        bool grassetto, corsivo, sottolineato, barrato;
    };
    // As bits, 5 is 1 + 4, bold and underlined, and 8 is struck out. Without the bit flag the
    // number is a plain style, where 4 underlines and 3 is bold italic.
    rFont bit5, bit8, piano4, piano3;
    bit5.Stile = 5;
    bit5.StileBit = true;
    bit8.Stile = 8;
    bit8.StileBit = true;
    piano4.Stile = 4;
    piano3.Stile = 3;
    for (const Caso& c : {Caso{bit5, true, false, true, false}, Caso{bit8, false, false, false, true},
                          Caso{piano4, false, false, true, false}, Caso{piano3, true, true, false, false}}) {
        d.Font(c.font);
        EXPECT_EQ(painter.font().bold(), c.grassetto) << c.font.Stile;
        EXPECT_EQ(painter.font().italic(), c.corsivo) << c.font.Stile;
        EXPECT_EQ(painter.font().underline(), c.sottolineato) << c.font.Stile;
        EXPECT_EQ(painter.font().strikeOut(), c.barrato) << c.font.Stile;
    }
}

// ---- Copies, failures and messages ----

TEST(TemplateRenderer, EachCopyIsAPrintJobAndNoCopiesMeansOne)
{
    struct Caso {
        int64_t copie, lavori, dopo;
    };
    // Zero and negative counts print one copy, and the setting itself is corrected to 1; valid
    // counts are left as they were. Three rows fit on one page, so pages and jobs are equal in
    // number.
    for (const Caso& c : {Caso{2, 2, 2}, Caso{0, 1, 1}, Caso{-3, 1, 1}, Caso{1, 1, 1}}) {
        Resa r;
        Ultimo.CopieModuloPreventivo = c.copie;
        RigheDocumento(3);
        ASSERT_TRUE(r.stampa());
        EXPECT_EQ(r.doc.chiusure, c.lavori) << c.copie;
        EXPECT_EQ(r.doc.pagine.size(), size_t(c.lavori));
        EXPECT_EQ(Ultimo.CopieModuloPreventivo, c.dopo);
    }
}

TEST(TemplateRenderer, AFailureAbortsTheJobReportsOnceAndStopsTheCopies)
{
    Resa r;
    Ultimo.CopieModuloPreventivo = 2;
    // 25 rows need three pages, so the failure falls in the middle of the first copy with one page
    // already done. A second copy would show up as another interruption or as a closed job.
    r.doc.guastoAllaPagina = 2;
    RigheDocumento(25);
    ScriptedDialogs dialoghi;
    // One error is scripted for the two copies asked for, so the message may appear once only.
    dialoghi.expectError(QStringLiteral("Durante la stampa"));
    EXPECT_FALSE(r.stampa());
    EXPECT_EQ(r.doc.interruzioni, 1);
    EXPECT_EQ(r.doc.chiusure, 0);
    EXPECT_EQ(r.doc.pagine.size(), 1u);
    // The left space is the template's again.
    EXPECT_EQ(ModelloStampa.SpazioSinistra, 0);
}

TEST(TemplateRenderer, ABlankNameOrInvalidSheetValuesAreReportedWhenAsked)
{
    Resa r;
    // A row pitch of 0 makes the sheet's values invalid: the file loads but cannot be printed.
    ModelloStampa.PassoDettaglio = 0;
    // A bare name is the archive folder's.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(FileArchivio(QStringLiteral("foglio.MsR"))).path()));
    ASSERT_TRUE(SalvaModelloStampa(FileArchivio(QStringLiteral("foglio.MsR"))));
    {
        // The block ends this script before the silent calls begin. A missing file is reported
        // with the same message as invalid values, and the preview reports as the printer does.
        ScriptedDialogs dialoghi;
        dialoghi.expectError(QStringLiteral("File parametri documento non definito"));
        dialoghi.expectError(QStringLiteral("Parametri foglio non definiti (foglio.MsR)"));
        dialoghi.expectError(QStringLiteral("Parametri foglio non definiti (manca.MsR)"));
        EXPECT_FALSE(StampaDocumento(QStringLiteral("  "), false, false, true));
        EXPECT_FALSE(StampaDocumento(QStringLiteral("foglio.MsR"), false, false, true));
        EXPECT_FALSE(StampaDocumento(QStringLiteral("manca.MsR"), true, false, true));
    }
    // Nothing is scripted here: with the last argument false the same failures return false
    // without a dialog.
    ScriptedDialogs silenzio;
    EXPECT_FALSE(StampaDocumento(QString(), true, false, false));
    EXPECT_FALSE(StampaDocumento(QStringLiteral("foglio.MsR"), true, false, false));
    EXPECT_TRUE(r.doc.pagine.empty());
}

TEST(TemplateRenderer, TheCallersGridIsCopiedUpToItsTotalRowLeftOut)
{
    TemplateHome t;
    // Five columns and eight rows, each cell holding "row.column", so a copied cell tells where it
    // came from.
    StringGrid g(5, 8);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 5; ++c)
            g.setCell(c, r, QStringLiteral("%1.%2").arg(r).arg(c));
    // Rows 6 and 7 are empty in columns 1 and 2: row 5 is the total row,
    // whose values reach the document through the header fields.
    for (int r : {6, 7})
        g.setCell(1, r, {}), g.setCell(2, r, {});
    CopiaDettaglioDocumento(g);
    const StringGrid& d = StringGrid_DatiDett;
    EXPECT_EQ(d.colCount(), 5);
    // Rows 1 to 4 survive beside row 0, which is kept as a heading but left blank: its "0.0" is
    // not copied.
    EXPECT_EQ(d.rowCount(), 5);
    EXPECT_EQ(d.cell(0, 0), "");
    EXPECT_EQ(d.cell(2, 1), "1.2");
    EXPECT_EQ(d.cell(4, 4), "4.4");
    // A grid holding only its total row leaves no detail row.
    StringGrid solo(5, 3);
    // Row 1 is the last one with content and so counts as the total; row 0 is what remains.
    solo.setCell(1, 1, QStringLiteral("T O T A L E"));
    CopiaDettaglioDocumento(solo);
    EXPECT_EQ(StringGrid_DatiDett.rowCount(), 1);
}

TEST(TemplateRenderer, BarModeTakesTheColumnsAfterTheFifthOneEarlier)
{
    TemplateHome t;
    ImpostaModoBarre(true);
    StringGrid_DatiDett = StringGrid(10, 2);
    for (int c = 0; c < 10; ++c)
        StringGrid_DatiDett.setCell(c, 1, QStringLiteral("c%1").arg(c));
    // Field 7 reads column 5 in bar mode and column 6 otherwise. Field 5 reads column 4, so the
    // shift begins after the fifth.
    EXPECT_EQ(ValoreDettaglio(1, 7), "c5");
    EXPECT_EQ(ValoreDettaglio(1, 5), "c4");
    // The mode is global, so it is switched off again, which also gives the normal reading to
    // compare with.
    ImpostaModoBarre(false);
    EXPECT_EQ(ValoreDettaglio(1, 7), "c6");
}

TEST(TemplateRenderer, HeaderValuesByType)
{
    TemplateHome t;
    DatiDocumento.UnitaDocumento = QStringLiteral(" k g ");
    DatiDocumento.DataDocumento = 45000; // 15 March 2023
    PaginaDocumento = 4;
    // Outer blanks are trimmed and the inner one stays. Type 16 leaves this unit out but returns
    // "mq" further down, so the two types do not accept the same units.
    EXPECT_EQ(ValoreTestata(15), "k g");
    EXPECT_EQ(ValoreTestata(16), "");
    EXPECT_EQ(ValoreTestata(13), "4");
    EXPECT_EQ(ValoreTestata(14), "* * * SEGUE * * *");
    EXPECT_EQ(ValoreTestata(8), TestoData(QDate(2023, 3, 15)));
    // Type 9 gives the current year and not that of the document's date, 2023, and it is blank
    // once the document has no date.
    EXPECT_EQ(ValoreTestata(9), QString::number(AnnoOggi));
    DatiDocumento.UnitaDocumento = QStringLiteral("mq");
    // A date of 0 stands for no date, so the fields that depend on it come out empty instead of
    // showing the first day of the count.
    DatiDocumento.DataDocumento = 0;
    EXPECT_EQ(ValoreTestata(16), "mq");
    EXPECT_EQ(ValoreTestata(9), "");
    EXPECT_EQ(ValoreTestata(10), "");
    // The page number is global and goes back to the first page for whatever runs next.
    PaginaDocumento = 1;
}

} // namespace
} // namespace bralvo::test
