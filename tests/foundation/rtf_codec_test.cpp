// The RTF codec: what it writes reads back unchanged, and RTF from elsewhere
// (truncated, deeply nested, with unknown destinations) opens with its text.
#include "foundation/rtf_codec.h"

#include <gtest/gtest.h>

namespace bralvo {
namespace {

rPezzoRtf pezzo(const QString& testo, const QString& font, double punti, bool b = false, bool i = false,
                bool u = false)
{
    // The inner braces fill the format by position: font, size in points, bold, italic, underline.
    // Swapping two of the flags would still compile.
    return {testo, {font, punti, b, i, u}};
}

TEST(RtfCodec, WhatIsWrittenReadsBackUnchanged)
{
    DocumentoRtf d;
    d.Paragrafi.append(rParagrafoRtf{{pezzo(QStringLiteral("Perché è così: € – "), QStringLiteral("Courier New"), 9),
                         pezzo(QStringLiteral("grassetto"), QStringLiteral("Courier New"), 9, true),
                         pezzo(QStringLiteral(" corsivo {\\}"), QStringLiteral("Arial"), 14, false, true),
                         pezzo(QStringLiteral("sotto"), QStringLiteral("Arial"), 10.5, true, true, true)}});
    // A paragraph without runs between two full ones must come back as it is, neither dropped nor
    // merged.
    d.Paragrafi.append(rParagrafoRtf{});
    // The emoji lies beyond U+FFFF, so UTF-16 holds it as two code units that have to be joined
    // again. The tab and the newline sit inside one run and must not split it.
    d.Paragrafi.append(rParagrafoRtf{{pezzo(QStringLiteral("Ω fuori dal 1252 \U0001F600 e\ta capo\nqui"),
                               QStringLiteral("Courier New"), 9)}});
    const QByteArray rtf = ScriviRtf(d);
    EXPECT_TRUE(ERtf(rtf));
    // Where char is signed, a byte from 0x80 up is negative and would pass the comparison without
    // the cast.
    for (const char c : rtf)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "RTF is written in 7-bit characters";
    // The bytes are checked too, since a round trip alone would miss an error that writer and
    // reader share. In Windows-1252 è is E8; Ω is not there, so it goes out as decimal 937
    // (U+03A9) with "?" for readers that do not know the escape.
    EXPECT_TRUE(rtf.contains("\\'e8")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\u937?")) << rtf.constData();
    EXPECT_EQ(LeggiRtf(rtf), d);
}

// A run with neither font nor size has no control word before its text: no
// blank may stand there, or every save and reload adds one.
TEST(RtfCodec, ARunWithoutFormatSavesAndReloadsUnchanged)
{
    for (const QString& testo : {QStringLiteral("z"), QStringLiteral(" blank first"), QStringLiteral("a\nb")}) {
        const DocumentoRtf d = DocumentoDaTesto(testo);
        const QByteArray rtf = ScriviRtf(d);
        EXPECT_EQ(LeggiRtf(rtf), d) << rtf.constData();
        EXPECT_EQ(ScriviRtf(LeggiRtf(rtf)), rtf);
    }
}

TEST(RtfCodec, ReadsTheTextOfForeignDocuments)
{
    const struct {
        const char* name;
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"word processor", "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1 Times;}}"
                           "{\\colortbl ;\\red255\\green0\\blue0;}{\\*\\generator Writer;}"
                           "\\viewkind4\\pard\\f0\\fs20 Caf\\'e8 \\b forte\\b0\\par {\\*\\unknown hidden}"
                           "{\\f1 seconda \\u8364\\'80 fine}\\par}",
         QStringLiteral("Caf\u00e8 forte\nseconda \u20ac fine\n")},
        {"truncated after a control word", "{\\rtf1 {\\b testo tron", QStringLiteral("testo tron")},
        {"truncated in an escape", "{\\rtf1 abc\\'e", QStringLiteral("abc")},
        {"truncated in a word", "{\\rtf1 abc\\pa", QStringLiteral("abc")},
        {"stray closing groups", "}}{\\rtf1 a}}}b", QStringLiteral("ab")},
        {"two-character substitutes", "{\\rtf1\\uc2 x\\u945ab y}", QStringLiteral("x\u03b1 y")},
        {"picture skipped", "{\\rtf1 a{\\pict\\pngblip 89504e47}b}", QStringLiteral("ab")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TestoDocumentoRtf(LeggiRtf(c.rtf)), c.text) << c.name;

    // \fs counts half points, so \fs20 reads as size 10.
    const DocumentoRtf d = LeggiRtf(cases[0].rtf);
    ASSERT_EQ(d.Paragrafi.at(0).Pezzi.size(), 2);
    EXPECT_EQ(d.Paragrafi.at(0).Pezzi.at(0).Formato, (rFormatoRtf{QStringLiteral("Arial"), 10, false, false, false}));
    EXPECT_TRUE(d.Paragrafi.at(0).Pezzi.at(1).Formato.Grassetto);
    EXPECT_EQ(d.Paragrafi.at(1).Pezzi.at(0).Formato.Font, QStringLiteral("Times"));
}

TEST(RtfCodec, DeepNestingAndHugeNumbersDoNotBreakIt)
{
    // A reader calling itself once per group could run out of stack here. Only the start and end
    // of the text are checked, so the fate of "dentro" is left open.
    QByteArray profondo = "{\\rtf1 inizio";
    for (int i = 0; i < 100000; ++i)
        profondo += "{\\b ";
    profondo += "dentro";
    for (int i = 0; i < 100000; ++i)
        profondo += '}';
    profondo += " fine}";
    const QString testo = TestoDocumentoRtf(LeggiRtf(profondo));
    EXPECT_TRUE(testo.startsWith(QStringLiteral("inizio"))) << testo.toStdString();
    EXPECT_TRUE(testo.endsWith(QStringLiteral(" fine"))) << testo.toStdString();

    EXPECT_EQ(TestoDocumentoRtf(LeggiRtf("{\\rtf1\\fs99999999999999999 a\\u-99999999999 b}")).left(1),
              QStringLiteral("a"));
    EXPECT_FALSE(ERtf("plain text"));
    EXPECT_TRUE(ERtf("\xEF\xBB\xBF  {\\rtf1}"));
}

TEST(RtfCodec, PlainTextBecomesOneParagraphPerLine)
{
    // "\r\n" counts as one line break and the next "\n" as another, giving "uno", an empty
    // paragraph and "due".
    const DocumentoRtf d = DocumentoDaTesto(QStringLiteral("uno\r\n\ndue"), {QStringLiteral("Courier New"), 9});
    ASSERT_EQ(d.Paragrafi.size(), 3);
    EXPECT_TRUE(d.Paragrafi.at(1).Pezzi.isEmpty());
    EXPECT_EQ(LeggiRtf(ScriviRtf(d)), d);
    EXPECT_EQ(TestoDocumentoRtf(d), QStringLiteral("uno\n\ndue"));
}

} // namespace
} // namespace bralvo
