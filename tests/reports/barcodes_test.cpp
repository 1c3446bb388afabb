// The barcode encoders: module strings of Code 128 and EAN, the bars and
// digits they draw, and real symbols read back by a barcode reader.
#include "reports/barcodes.h"

#include "tests/reports/recording_target.h"

#include "foundation/working_mode.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace bralvo::test {
namespace {

std::vector<int64_t> V(std::initializer_list<int64_t> v) { return v; }

// ---- Code 128 ----

TEST(Code128, TheLetterAIsStartFnc1DataCheckAndStop)
{
    EXPECT_EQ(ValoriCode128(QStringLiteral("A")), (std::vector<int>{104, 102, 33, 66}));
    const QString moduli = ModuliCode128(QStringLiteral("A"));
    EXPECT_EQ(moduli.size(), 57);
    EXPECT_EQ(moduli, QStringLiteral("11010010000"     // start B 211214
                                     "11110101110"     // FNC1 411131
                                     "10100011000"     // "A" (33) 111323
                                     "10010000110"     // check 66 121421
                                     "1100011101011")); // stop 2331112
}

TEST(Code128, CheckValuesWeighTheDataFromTwoAndCharactersOutsideAsciiAreQuestionMarks)
{
    // 104 + 102 + 2 x 33 + 3 x 34 = 374; 374 mod 103 = 65.
    EXPECT_EQ(ValoriCode128(QStringLiteral("AB")).back(), 65);
    EXPECT_EQ(ModuliCode128(QStringLiteral("è\t")), ModuliCode128(QStringLiteral("??")));
    EXPECT_EQ(ModuliCode128(QStringLiteral(" x ")).size(), 11 * 6 + 13); // blanks at the ends count
    EXPECT_TRUE(ModuliCode128(QStringLiteral("   ")).isEmpty());
    // Every symbol is 11 modules whatever the text: bars and spaces alternate.
    const QString m = ModuliCode128(QStringLiteral("Bralvo ~ 2024"));
    EXPECT_EQ(m.size(), 11 * 16 + 13);
}

// ---- EAN ----

TEST(Ean, TheLengthOfTheTextChoosesTheSymbolAndTheLastPositionIsTakenAsGiven)
{
    struct Case {
        QString testo;
        QString posizioni; // empty: nothing drawn
        int moduli;
    };
    for (const Case& c : {
             Case{QStringLiteral("1234567"), QStringLiteral("1234567 "), 67},
             Case{QStringLiteral("12345678"), QStringLiteral("12345678"), 67},
             Case{QStringLiteral("123456789"), QStringLiteral("123456789    "), 95},
             Case{QStringLiteral("123456789012"), QStringLiteral("0123456789012"), 95},
             Case{QStringLiteral("1234567890128"), QStringLiteral("1234567890128"), 95},
             Case{QStringLiteral("12345678901289"), QStringLiteral("1234567890128"), 95},
             Case{QStringLiteral("123456"), QString(), 0},
             Case{QStringLiteral("1234567A"), QString(), 0},
             Case{QStringLiteral("1234 678"), QString(), 0},
         }) {
        EXPECT_EQ(PosizioniEAN(c.testo), c.posizioni) << c.testo.toStdString();
        EXPECT_EQ(ModuliEAN(c.testo).size(), c.moduli) << c.testo.toStdString();
    }
    // A missing position encodes as 0; twelve digits are the thirteen with a zero.
    EXPECT_EQ(ModuliEAN(QStringLiteral("1234567")), ModuliEAN(QStringLiteral("12345670")));
    EXPECT_EQ(ModuliEAN(QStringLiteral("123456789")), ModuliEAN(QStringLiteral("1234567890000")));
    EXPECT_EQ(ModuliEAN(QStringLiteral("123456789012")), ModuliEAN(QStringLiteral("0123456789012")));
    // The last digit is not checked: a wrong check digit is drawn as given.
    EXPECT_NE(ModuliEAN(QStringLiteral("12345670")), ModuliEAN(QStringLiteral("12345671")));
}

TEST(Ean, AnEan8IsGuardsSetALeftSetCRight)
{
    EXPECT_EQ(ModuliEAN(QStringLiteral("12345670")),
              QStringLiteral("101"
                             "0011001" "0010011" "0111101" "0100011" // 1 2 3 4 in set A
                             "01010"
                             "1001110" "1010000" "1000100" "1110010" // 5 6 7 0 in set C
                             "101"));
}

// ---- Drawing on a recording target ----

struct Disegno {
    DestinazioneRegistrata rec{TipoDestinazione::Anteprima};
    // Two device units per caller unit on both axes.
    LegameCodiceBarre legame{&rec, [](double v) { return int64_t(std::lround(v * 2)); },
                             [](double v) { return int64_t(std::lround(v * 2)); }, 0};
    std::vector<Chiamata> barre() const { return rec.di(QStringLiteral("Poligono")); }
};

TEST(BarcodeDrawing, BarsAreWholeModulesLessOneDeviceUnitAndTheReduction)
{
    struct Case {
        double riduzione;
        int64_t destra;
    };
    for (const Case& c : {Case{0, 23}, Case{50, 22}}) {
        Disegno d;
        // The start character begins with a bar of two modules at x = 10.
        CodificaCode128(d.legame, QStringLiteral("A"), 10, 5, 20, 1, c.riduzione);
        const std::vector<Chiamata> b = d.barre();
        ASSERT_FALSE(b.empty());
        EXPECT_EQ(b[0].v, V({20, 10, c.destra, 10, c.destra, 50, 20, 50})) << c.riduzione;
        int64_t barre = 0;
        const QString m = ModuliCode128(QStringLiteral("A"));
        for (int i = 0; i < m.size(); ++i)
            barre += m[i] == u'1' && (i == 0 || m[i - 1] == u'0') ? 1 : 0;
        EXPECT_EQ(int64_t(b.size()), barre);
        EXPECT_EQ(b.back().pennello, 0);
        EXPECT_EQ(b.back().stile, StilePennello::Pieno);
    }
}

TEST(BarcodeDrawing, UnusableInputDrawsNothing)
{
    Disegno d;
    CodificaCode128(d.legame, QStringLiteral("A"), 0, 0, 0, 1, 0);
    CodificaCode128(d.legame, QStringLiteral("A"), 0, 0, 10, -1, 0);
    CodificaCode128(d.legame, QStringLiteral(" "), 0, 0, 10, 1, 0);
    CodificaEAN(d.legame, QStringLiteral("123456"), true, 0, 0, 10, 1, 0);
    CodificaEAN(d.legame, QStringLiteral("12345678"), true, 0, 0, 10, 0, 0);
    CodificaEAN(d.legame, QStringLiteral("1234567X"), false, 0, 0, 10, 1, 0);
    EXPECT_TRUE(d.rec.chiamate.empty());
}

TEST(BarcodeDrawing, EanGuardBarsReachBelowTheDigitsOnlyWhenDigitsArePrinted)
{
    for (bool cifre : {false, true}) {
        Disegno d;
        // Height 30, module 1: "8" fits at 15 points (7 wide, 15 high: at
        // most 10 and 24 device units), a digit row of 15 / 2 = 7.5 units.
        CodificaEAN(d.legame, QStringLiteral("1234567"), cifre, 10, 0, 30, 1, 0);
        const std::vector<Chiamata> b = d.barre();
        ASSERT_FALSE(b.empty());
        std::set<int64_t> fondi;
        for (const Chiamata& c : b)
            fondi.insert(c.v[5]);
        const std::vector<Chiamata> t = d.rec.di(QStringLiteral("Testo"));
        if (!cifre) {
            EXPECT_EQ(fondi, (std::set<int64_t>{60}));
            EXPECT_TRUE(t.empty());
            continue;
        }
        EXPECT_EQ(fondi, (std::set<int64_t>{45, 53})); // 30 - 7.5 and 30 - 3.75, doubled
        EXPECT_EQ(b.front().v[5], 53); // the start guard
        ASSERT_EQ(t.size(), 7u);       // the missing eighth digit prints blank
        EXPECT_EQ(t[0].testo, QStringLiteral("1"));
        EXPECT_EQ(t[0].font.Punti, 15);
        // Digit 1 boxed in modules 3.1 to 10.1: device 26 to 40, the digit
        // 7 units wide centred at 26 + (14 - 7 + 1) / 2.
        EXPECT_EQ(t[0].v, V({30, 45}));
        EXPECT_EQ(t[0].ritaglio.left(), 26);
        EXPECT_EQ(t[0].pennello, 0);
        EXPECT_EQ(t[0].stile, StilePennello::Vuoto);
    }
}

TEST(BarcodeDrawing, TinyDigitsFallBackToTheSmallFaceAndTheFontCorrectionAddsUp)
{
    Disegno d;
    // Height 3: the digit may be 2 device units high, below the size 3 floor.
    CodificaEAN(d.legame, QStringLiteral("12345670"), true, 0, 0, 3, 1, 0);
    const std::vector<Chiamata> t = d.rec.di(QStringLiteral("Testo"));
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0].font.Punti, 2);
    EXPECT_EQ(t[0].font.Nome, QStringLiteral("Small Fonts"));
    EXPECT_EQ(d.rec.font().Nome, QStringLiteral("Arial")); // back to Arial after each digit

    Disegno e;
    e.legame.correzioneFont = 3;
    CodificaEAN(e.legame, QStringLiteral("12345670"), true, 0, 0, 60, 2, 0);
    const std::vector<Chiamata> u = e.rec.di(QStringLiteral("Testo"));
    ASSERT_FALSE(u.empty());
    EXPECT_EQ(u[0].font.Punti, 15 + 3);
}

// ---- Read back by a barcode reader ----

class BarcodeReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        if (zbarimg.isEmpty())
            GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
        ASSERT_TRUE(dir.isValid());
    }

    // Draws a symbol 3 pixels a module with a quiet zone of 15 modules on a
    // white picture, saves it and returns what the reader finds: "TYPE:data",
    // the type "GS1-128" for a Code 128 that starts with FNC1.
    QString Leggi(const QString& nome, int moduli, const std::function<void(const LegameCodiceBarre&)>& disegna)
    {
        const int modulo = 3, zona = 15 * modulo;
        QImage image(2 * zona + moduli * modulo, 160, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            DestinazionePainter target(painter, TipoDestinazione::Anteprima);
            LegameCodiceBarre legame{&target, [](double v) { return int64_t(std::lround(v)); },
                                     [](double v) { return int64_t(std::lround(v)); }, 0};
            disegna(legame);
        }
        const QString file = dir.filePath(nome + QStringLiteral(".png"));
        EXPECT_TRUE(image.save(file));
        const QString look = qEnvironmentVariable("BRALVO_SCREENSHOTS");
        if (!look.isEmpty())
            image.save(QDir(look).filePath(nome + QStringLiteral(".png")));
        QProcess p;
        p.start(zbarimg, {QStringLiteral("--quiet"), QStringLiteral("--xml"), file});
        p.waitForFinished(30000);
        // <symbol type='CODE-128' ... modifiers='GS1'><data><![CDATA[A]]></data>
        static const QRegularExpression simbolo(QStringLiteral("<symbol ([^>]*)><data><!\\[CDATA\\[(.*?)\\]\\]>"));
        static const QRegularExpression tipoSimbolo(QStringLiteral("type='([^']*)'"));
        const QRegularExpressionMatch m = simbolo.match(QString::fromUtf8(p.readAllStandardOutput()));
        if (!m.hasMatch())
            return {};
        const QString attributi = m.captured(1);
        QString tipo = tipoSimbolo.match(attributi).captured(1);
        if (tipo == QStringLiteral("CODE-128") && attributi.contains(QStringLiteral("modifiers='GS1")))
            tipo = QStringLiteral("GS1-128");
        return tipo + u':' + m.captured(2);
    }

    QString zbarimg;
    QTemporaryDir dir;
};

TEST_F(BarcodeReader, Code128SymbolsReadAsGs1128WithTheirText)
{
    int n = 0;
    for (const QString& testo : {QStringLiteral("A"), QStringLiteral("PAN-0042 x7"), QStringLiteral("Bralvo 2024")}) {
        const int moduli = int(ModuliCode128(testo).size());
        const QString letto = Leggi(QStringLiteral("code128_%1").arg(++n), moduli, [&](const LegameCodiceBarre& l) {
            CodificaCode128(l, testo, 45, 20, 120, 3, 0);
        });
        EXPECT_EQ(letto, QStringLiteral("GS1-128:") + testo) << letto.toStdString();
    }
}

TEST_F(BarcodeReader, EanSymbolsReadAsTheirDigits)
{
    struct Case {
        QString testo;  // as handed to the encoder (check digit made here)
        QString letto;  // what the reader finds
    };
    const QString ean13 = QStringLiteral("400638133393") + CifraControlloEAN(QStringLiteral("400638133393"));
    const QString upc = QStringLiteral("03600029145") + CifraControlloEAN(QStringLiteral("03600029145"));
    const QString ean8 = QStringLiteral("9638507") + CifraControlloEAN(QStringLiteral("9638507"));
    // Seven digits draw an EAN-8 ending in 0: readable when 0 is its check digit.
    ASSERT_EQ(CifraControlloEAN(QStringLiteral("1234567")), u'0');
    ASSERT_EQ(ean13, QStringLiteral("4006381333931"));
    ASSERT_EQ(ean8, QStringLiteral("96385074"));
    ASSERT_EQ(upc, QStringLiteral("036000291452"));
    int n = 0;
    for (const Case& c : {Case{ean13, QStringLiteral("EAN-13:") + ean13},
                          Case{upc, QStringLiteral("0") + upc},
                          Case{ean8, QStringLiteral("EAN-8:") + ean8},
                          Case{QStringLiteral("1234567"), QStringLiteral("EAN-8:12345670")}}) {
        for (bool cifre : {false, true}) {
            const int moduli = 95 + 14;
            const QString letto =
                Leggi(QStringLiteral("ean_%1").arg(++n), moduli, [&](const LegameCodiceBarre& l) {
                    CodificaEAN(l, c.testo, cifre, 45 + 21, 20, 120, 3, 0);
                });
            // A UPC-A number may be reported as UPC-A or as its EAN-13 form.
            if (c.testo.size() == 12)
                EXPECT_TRUE(letto == QStringLiteral("EAN-13:") + c.letto || letto == QStringLiteral("UPC-A:") + c.testo)
                    << letto.toStdString();
            else
                EXPECT_EQ(letto, c.letto) << letto.toStdString() << " digits " << cifre;
        }
    }
}

} // namespace
} // namespace bralvo::test
