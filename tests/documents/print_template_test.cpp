// The print template file: a hand-written file read field by field, the
// blocks as they are written (field kinds, figures, counts), damaged and
// short files, texts and lengths the writer writes empty, the privacy text
// update, a seeded model that round-trips under every thousands separator,
// a failed save, and the catalogues.
#include "template_fixture.h"

#include "scripted_dialogs.h"
#include "seeded_values.h"

#include "cutting/run_random.h"

#include "foundation/number_format.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <functional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bralvo::test {
namespace {

// A model with no figures and nothing else: its file is the 36 head lines,
// the four block counts and the constant count (all empty), 32 image lines
// and the 3 last flags.
void SenzaFigure()
{
    // A figure counts as absent when both its type and its width are 0. A reset figure has type 0
    // but width 1, so without this the file would hold 90 figure records and the line indexes
    // below would not fit.
    for (FiguraSchema& f : ModelloStampa.FigureSchema)
        f.Spessore = 0;
}
// The 36 head lines take indexes 0 to 35.
constexpr int RigaConteggioFigure = 36; // 0-based line index
// With the other blocks empty too, their counts follow on consecutive lines: header at 38,
// constants at 39, constant texts at 40.
constexpr int RigaDettaglio = 37;       // after a figure block of count 0

TEST(TemplateFile, AHandWrittenFileReadsFieldByField)
{
    TemplateHome t;
    // An empty line stands for zero, off or no text, and decimals use a comma. A field record
    // starts with its kind, a sum of 1 for part 1 (9 lines), 2 for prefix, suffix and barcode (7
    // lines) and 4 for part 2 (8 lines). Detail record 2 has kind 5, so 17 lines follow it and
    // none of them belongs to the prefix group.
    QStringList r = {
        QStringLiteral("File parametri documento per Bralvo"),
        QStringLiteral("  Fattura "), // 2 Annotazione
        QStringLiteral("297"), QStringLiteral("210"), QStringLiteral("100"), QStringLiteral("250"),
        QStringLiteral("8"), QString(), QStringLiteral("-2"), // 3..9 sheet
        QString(), QStringLiteral("1"), QStringLiteral("279"), // 10..12 reserved
        QStringLiteral("1"), QString(), QString(), QStringLiteral("1"), // 13..16
        QStringLiteral("10,5"), QStringLiteral("200"), QString(), QStringLiteral("255"), // 17..20
        QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), // 21..23
        QStringLiteral("150"), QString(), QStringLiteral("7,25"), QString(), QStringLiteral("10"), // 24..28
        QStringLiteral("1"), QStringLiteral("0,33"), QStringLiteral("12"), // 29..31 (29: reduction off)
        QString(), QString(), QString(), QString(), QString(), // 32..36 (35: splitting on)
        // figures: two, the first absent
        QStringLiteral("2"), QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("255"),
        QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("200"), QStringLiteral("50"), QStringLiteral("20"),
        QStringLiteral("65280"), QStringLiteral("Linea di testa"),
        // detail: record 1 empty, record 2 with parts 1 and 2
        QStringLiteral("2"), QString(), QStringLiteral("5"), QStringLiteral("80"), QStringLiteral(" Arial "),
        QStringLiteral("5"), QStringLiteral("103"), QStringLiteral("9"), QString(), QStringLiteral("45"), QString(),
        QString(), QStringLiteral("20"), QStringLiteral("Courier New"), QString(), QString(), QStringLiteral("8"),
        QString(), QStringLiteral("110"), QStringLiteral("1,5"),
        // header: record 1 with a barcode only
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Cliente:"), QString(), QStringLiteral("5"),
        QStringLiteral("40"), QStringLiteral("12"), QString(), QString(),
        // constants: none
        QString(),
        // constant texts: two
        QStringLiteral("2"), QString(), QStringLiteral("Grazie"),
        // image 1, then three empty images
        QStringLiteral("1"), QStringLiteral("logo.png"), QStringLiteral("5"), QString(), QStringLiteral("6"),
        QStringLiteral("30"), QStringLiteral("1"), QString()};
    // An image takes 8 lines, so the three empty ones take 24.
    for (int i = 0; i < 24; ++i)
        r << QString();
    r << QStringLiteral("1") << QString() << QStringLiteral("1");
    ScriviRighe(t.file("fattura.MsR"), r);

    ASSERT_TRUE(LetturaModelloStampa(t.file("fattura.MsR")));
    const rModelloStampa& m = ModelloStampa;
    // The blanks around the text in the file are trimmed.
    EXPECT_EQ(m.Annotazione, "Fattura");
    EXPECT_EQ(m.AltezzaFoglio, 297);
    EXPECT_EQ(m.LarghezzaFoglio, 210);
    EXPECT_EQ(m.YInizioDettaglio, 100);
    EXPECT_EQ(m.YFineDettaglio, 250);
    EXPECT_EQ(m.PassoDettaglio, 8);
    EXPECT_EQ(m.SpazioIniziale, 0);
    // Negative spaces are kept, not raised to 0.
    EXPECT_EQ(m.SpazioSinistra, -2);
    EXPECT_FALSE(m.Riservato10);
    EXPECT_EQ(m.Riservato11, 1);
    EXPECT_EQ(m.Riservato12, 279);
    EXPECT_TRUE(m.StampaDoppiaVerticale);
    EXPECT_FALSE(m.StampaStretchDraw);
    EXPECT_TRUE(m.RigaSeparatrice);
    EXPECT_DOUBLE_EQ(m.SeparatoreX1, 10.5);
    EXPECT_DOUBLE_EQ(m.SeparatoreX2, 200);
    EXPECT_EQ(m.SeparatoreColore, 255);
    EXPECT_EQ(m.CorrezioneCaratteri, 1);
    EXPECT_TRUE(m.CodiceDettaglio);
    EXPECT_TRUE(m.CifreCodiceDettaglio);
    EXPECT_DOUBLE_EQ(m.CodiceDettaglioX, 150);
    EXPECT_DOUBLE_EQ(m.CodiceDettaglioAltezza, 7.25);
    EXPECT_EQ(m.RiduzioneModulo, 10);
    EXPECT_FALSE(m.RiduzioneAutomatica);
    EXPECT_DOUBLE_EQ(m.ModuloNominale, 0.33);
    EXPECT_EQ(m.MaxCaratteriCodice, 12);
    EXPECT_TRUE(m.DividiDescrizioni);

    // The absent figure and those past the count: type 0 and width 0.
    FiguraSchema assente;
    // The default width is 1, so it has to be cleared before this can stand for an absent figure.
    assente.Spessore = 0;
    EXPECT_EQ(m.FigureSchema[0], assente);
    EXPECT_EQ(m.FigureSchema[2], assente);
    FiguraSchema f;
    f.Tipo = 2;
    f.ColoreLinee = 255;
    f.Spessore = 3;
    f.X1 = 10;
    f.X2 = 200;
    // Y1 is larger than Y2 on purpose: the corners are read as they stand and are not put in
    // order.
    f.Y1 = 50;
    f.Y2 = 20;
    f.ColoreSfondo = 65280;
    EXPECT_EQ(m.FigureSchema[1], f);
    EXPECT_EQ(m.NoteFigure[1], "Linea di testa");

    // An empty kind line gives a default record and uses up no further line.
    EXPECT_EQ(m.CampiDettaglio[0], RecParDoc2());
    const RecParDoc2& d = m.CampiDettaglio[1];
    EXPECT_DOUBLE_EQ(d.Lung1, 80);
    EXPECT_EQ(d.Cart1, "Arial");
    EXPECT_EQ(d.Styl1t, 5);
    EXPECT_EQ(d.Alln1, 103);
    EXPECT_EQ(d.Size1, 9);
    EXPECT_DOUBLE_EQ(d.x1, 45);
    EXPECT_FALSE(d.DisParamOk);
    EXPECT_DOUBLE_EQ(d.Lung2, 20);
    EXPECT_EQ(d.Cart2, "Courier New");
    EXPECT_EQ(d.Size2, 8);
    EXPECT_DOUBLE_EQ(d.x2, 110);
    EXPECT_DOUBLE_EQ(d.y2, 1.5);
    // Kind 5 has no prefix group, so the prefix stays empty.
    EXPECT_TRUE(d.Prefisso.isEmpty());

    const RecParDoc2& h = m.CampiTestata[0];
    EXPECT_EQ(h.Prefisso, "Cliente:");
    EXPECT_DOUBLE_EQ(h.xCodBar, 5);
    EXPECT_DOUBLE_EQ(h.yCodBar, 40);
    EXPECT_DOUBLE_EQ(h.hCodBar, 12);
    // Kind 2 has no part 1, so its length stays 0 although the barcode figures were read.
    EXPECT_DOUBLE_EQ(h.Lung1, 0);

    // The first of the two texts is empty but still counts as a line, which keeps "Grazie" at
    // index 1.
    EXPECT_EQ(m.TestiCostanti[0], "");
    EXPECT_EQ(m.TestiCostanti[1], "Grazie");
    const ImmagineModello& im = m.ImmaginiModello[0];
    EXPECT_TRUE(im.Inserire);
    EXPECT_EQ(im.NomeFile, "logo.png");
    EXPECT_EQ(im.DaX, 5);
    EXPECT_EQ(im.AX, 0);
    EXPECT_EQ(im.AY, 30);
    EXPECT_TRUE(im.CentraX);
    EXPECT_FALSE(im.CentraY);
    EXPECT_TRUE(m.SeparatoreSoloImporti);
    EXPECT_FALSE(m.SeparatoreDopo);
    EXPECT_TRUE(m.PaginaFinale);
}

// The detail block of a model without figures, as written.
QStringList BloccoDettaglio(const TemplateHome& t)
{
    // EXPECT and not ASSERT, because an ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(SalvaModelloStampa(t.file("campi.MsR")));
    // The fixed index holds only if the caller has cleared the figures with SenzaFigure.
    return RigheFile(t.file("campi.MsR")).mid(RigaDettaglio);
}

TEST(TemplateFile, FieldRecordsWriteEveryGroupTheyHoldAndStopAtTheLastThatHoldsOne)
{
    struct Caso {
        const char* nome;
        std::function<void(std::array<RecParDoc2, NumeroCampiDettaglio>&)> prepara;
        QStringList attese; // the block from its count on, up to the kind of the last record
    };
    // The 8 lines of part 2: length first, font second, size fifth and x seventh.
    const QStringList parte2 = {QStringLiteral("20"), QStringLiteral("Arial"), QString(), QString(),
                                QStringLiteral("10"), QString(), QStringLiteral("5"), QString()};
    // Part 1 has 9 lines. These are the first 8; the ninth is the switch-off flag, which the case
    // adds itself.
    const QStringList parte1Vuota = {QString(), QString(), QString(), QString(), QString(),
                                     QString(), QString(), QString()};
    const std::vector<Caso> casi = {
        {"part 2 only, on: no switch-off flag",
         [](auto& c) {
             // Kind 4 alone: nothing in part 1 is set and the flag is off, so group 1 can be left
             // out.
             c[0].Lung2 = 20, c[0].Cart2 = "Arial", c[0].Size2 = 10, c[0].x2 = 5;
         },
         QStringList{"1", "4"} + parte2},
        {"part 2 only, switched off: group 1 carries the flag",
         [](auto& c) {
             // The switch-off flag is the last line of group 1. Group 1 must therefore be written
             // although the rest of it is empty, which makes the kind 1 + 4 = 5.
             c[0].Lung2 = 20, c[0].Cart2 = "Arial", c[0].Size2 = 10, c[0].x2 = 5, c[0].DisParamOk = true;
         },
         QStringList{"1", "5"} + parte1Vuota + QStringList{"1"} + parte2},
        {"trailing empty records are not written",
         [](auto& c) { c[0].Lung1 = 30; },
         QStringList{"1", "1", "30", "", "", "", "", "", "", "", ""}},
        {"a trailing barcode-only record is written with kind 2",
         [](auto& c) {
             c[0].Lung1 = 30;
             // Record 2 in between is empty and takes one empty line, so the count is 3 while only
             // two records hold data.
             c[2].hCodBar = 12, c[2].xCodBar = 4;
         },
         QStringList{"3", "1", "30", "", "", "", "", "", "", "", "", "", "2", "", "", "4", "", "12", "", ""}},
        {"a trailing prefix-only record is written with kind 2",
         [](auto& c) { c[4].Prefisso = "Rif."; },
         QStringList{"5", "", "", "", "", "2", "Rif.", "", "", "", "", "", ""}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TemplateHome t;
        SenzaFigure();
        c.prepara(ModelloStampa.CampiDettaglio);
        // A copy taken before the file is read back, because reading overwrites the global model.
        const rModelloStampa scritto = ModelloStampa;
        const QStringList blocco = BloccoDettaglio(t);
        // Compared up to the length of the expected lines, since the header, constants, images and
        // last flags follow in the same list.
        EXPECT_EQ(blocco.mid(0, c.attese.size()), c.attese);
        // The header block's count follows right after.
        EXPECT_EQ(blocco.value(c.attese.size()), "");
        ASSERT_TRUE(LetturaModelloStampa(t.file("campi.MsR")));
        // Compares the whole array, so records past the written count must come back as defaults.
        EXPECT_EQ(ModelloStampa.CampiDettaglio, scritto.CampiDettaglio);
    }
}

// What decides whether a group of a field record is written is what the
// group's lines hold once written: a text of control characters only is
// written empty and a length the stored digits round to zero is written as
// an empty line, so neither may announce a group. Otherwise the first save
// writes a record the second read finds empty, and the second save drops it.
TEST(TemplateFile, WhatIsWrittenEmptyAnnouncesNoGroupAndTheSecondSaveIsTheFirst)
{
    struct Caso {
        const char* nome;
        std::function<void(std::array<RecParDoc2, NumeroCampiDettaglio>&)> prepara;
        QStringList attese; // the block from its count on, up to the kind of the last record
    };
    const std::vector<Caso> casi = {
        {"a prefix of control characters only",
         [](auto& c) {
             c[0].Lung1 = 30;
             // Record 2 holds nothing that can be written, so the count has to stay at 1.
             c[1].Prefisso = QStringLiteral("\x01\x02");
         },
         QStringList{"1", "1", "30", "", "", "", "", "", "", "", ""}},
        {"a suffix of control characters only", [](auto& c) { c[0].Suffisso = QStringLiteral("\x1F"); },
         QStringList{""}},
        {"control characters inside a prefix are left out",
         [](auto& c) { c[0].Prefisso = QStringLiteral("\x01R\x02if.\x03"); },
         QStringList{"1", "2", "Rif.", "", "", "", "", "", ""}},
        {"a barcode height that rounds to zero", [](auto& c) { c[0].hCodBar = 8.8e-59; }, QStringList{""}},
        {"a length that rounds to zero", [](auto& c) { c[0].Lung1 = 1e-9; }, QStringList{""}},
        {"a position that rounds to zero is an empty line",
         [](auto& c) {
             c[0].Lung1 = 30;
             // Lung1 keeps group 1 in the file, so these positions need their lines. Both must be
             // empty, the negative one too, and not written as a zero with a sign.
             c[0].x1 = 8.8e-59;
             c[0].y1 = -1e-9;
         },
         QStringList{"1", "1", "30", "", "", "", "", "", "", "", ""}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TemplateHome t;
        SenzaFigure();
        c.prepara(ModelloStampa.CampiDettaglio);
        const QStringList blocco = BloccoDettaglio(t);
        EXPECT_EQ(blocco.mid(0, c.attese.size()), c.attese);
        EXPECT_EQ(blocco.value(c.attese.size()), "") << "the header block's count follows";
        ASSERT_TRUE(LetturaModelloStampa(t.file("campi.MsR")));
        // The reference is what was read, not what the case prepared: the control characters and
        // tiny lengths are already gone after the first save.
        const rModelloStampa letto = ModelloStampa;
        ASSERT_TRUE(SalvaModelloStampa(t.file("campi2.MsR")));
        // Same bytes means that a model saved, read and saved again does not go on changing its
        // file.
        EXPECT_EQ(BytesFile(t.file("campi2.MsR")), BytesFile(t.file("campi.MsR")));
        ASSERT_TRUE(LetturaModelloStampa(t.file("campi2.MsR")));
        EXPECT_EQ(ModelloStampa, letto) << "what was read is read back the same";
    }
}

// The texts of a file are read as the writer writes them: trimmed and
// without control characters, in field records, figure notes and constant
// texts alike.
TEST(TemplateFile, TextsAreReadWithoutTheControlCharactersTheWriterLeavesOut)
{
    TemplateHome t;
    SenzaFigure();
    // The figure has to be present, as an absent one is written as a single empty line and its
    // note would not reach the file.
    ModelloStampa.FigureSchema[0] = FiguraSchema{1, 0, 0, 1, 0, 10, 0, 10};
    ModelloStampa.NoteFigure[0] = QStringLiteral("\x02 Nota\x01 ");
    ModelloStampa.CampiDettaglio[0].Prefisso = QStringLiteral(" \x01Rif.\x02 ");
    ModelloStampa.TestiCostanti[0] = QStringLiteral("Grazie");
    ASSERT_TRUE(SalvaModelloStampa(t.file("testi.MsR")));
    // The file as a damaged or hand-edited one could hold it: the control
    // characters in the lines.
    QStringList righe = RigheFile(t.file("testi.MsR"));
    // The save has already cleaned the texts, so the lines are found by their clean form. indexOf
    // gives -1 for a missing text, and the checks below stop the test before such an index is
    // used.
    const int nota = int(righe.indexOf(QStringLiteral("Nota")));
    const int prefisso = int(righe.indexOf(QStringLiteral("Rif.")));
    const int costante = int(righe.indexOf(QStringLiteral("Grazie")));
    ASSERT_GE(nota, 0);
    ASSERT_GE(prefisso, 0);
    ASSERT_GE(costante, 0);
    righe[nota] = QStringLiteral("\x02 Nota\x01 ");
    righe[prefisso] = QStringLiteral(" \x01Rif.\x02 ");
    // A hex escape takes in every hex digit that follows it, so the letter after one must not be
    // 0-9 or a-f. G and z end these two escapes.
    righe[costante] = QStringLiteral("\x1BGra\x07zie ");
    ScriviRighe(t.file("testi.MsR"), righe);

    ASSERT_TRUE(LetturaModelloStampa(t.file("testi.MsR")));
    EXPECT_EQ(ModelloStampa.NoteFigure[0], "Nota");
    EXPECT_EQ(ModelloStampa.CampiDettaglio[0].Prefisso, "Rif.");
    EXPECT_EQ(ModelloStampa.TestiCostanti[0], "Grazie");
}

TEST(TemplateFile, FiguresAreWrittenUpToTheLastPresentOne)
{
    TemplateHome t;
    // Reset figures (type 0, width 1) are present: 90 presence lines "1".
    ASSERT_TRUE(SalvaModelloStampa(t.file("a.MsR")));
    QStringList r = RigheFile(t.file("a.MsR"));
    EXPECT_EQ(r[RigaConteggioFigure], "90");
    for (int i = 0; i < NumeroFigure; ++i) {
        // A present figure takes 10 lines, its presence mark and 9 values, so figure i starts at
        // 37 + 10 * i.
        const int p = RigaConteggioFigure + 1 + 10 * i;
        ASSERT_EQ(r[p], "1") << i;
        // The third value is the width, 1 after a reset; the other values are zero or empty and
        // give empty lines.
        EXPECT_EQ(r.mid(p + 1, 9), (QStringList{"", "", "1", "", "", "", "", "", ""})) << i;
    }

    // Type 0 with width 0 is one empty line; the count ends at the last
    // figure that is not entirely 0.
    SenzaFigure();
    // The third figure is the only present one, so two absent ones come before it and the count
    // must be 3, not 1.
    ModelloStampa.FigureSchema[2].Tipo = 1;
    ModelloStampa.FigureSchema[2].Spessore = 2;
    ASSERT_TRUE(SalvaModelloStampa(t.file("b.MsR")));
    r = RigheFile(t.file("b.MsR"));
    // The count, one empty line for each of the two absent figures, then the presence mark of the
    // third.
    EXPECT_EQ(r.mid(RigaConteggioFigure, 4), (QStringList{"3", "", "", "1"}));
    EXPECT_EQ(r[RigaConteggioFigure + 4], "1");
    EXPECT_EQ(r[RigaConteggioFigure + 6], "2");
    // The third record takes the lines at offsets 3 to 12, so the next block starts at 13.
    EXPECT_EQ(r[RigaConteggioFigure + 13], ""); // the detail count
}

TEST(TemplateFile, AFileThatEndsEarlyReadsZerosAndTheInvertedFlagsOn)
{
    TemplateHome t;
    // Four lines, cut off after the sheet width; the values that follow are read as if their lines
    // were empty.
    ScriviRighe(t.file("corto.MsR"), {QStringLiteral("File parametri documento per Bralvo"), QStringLiteral("x"),
                                      QStringLiteral("297"), QStringLiteral("210")});
    ASSERT_TRUE(LetturaModelloStampa(t.file("corto.MsR")));
    // Starts from the defaults and then clears those that are not zero. An ended file gives zeros
    // and does not leave the defaults in place, so a new field with a default other than zero
    // needs a line here too.
    rModelloStampa atteso;
    atteso.Annotazione = QStringLiteral("x");
    atteso.AltezzaFoglio = 297;
    atteso.LarghezzaFoglio = 210;
    atteso.Riservato11 = atteso.Riservato12 = 0;
    for (ImmagineModello& im : atteso.ImmaginiModello)
        im.CentraX = im.CentraY = false;
    for (FiguraSchema& f : atteso.FigureSchema)
        f.Spessore = 0;
    EXPECT_EQ(ModelloStampa, atteso);
    // Stored inverted, so a missing line switches these two on.
    EXPECT_TRUE(ModelloStampa.RiduzioneAutomatica);
    EXPECT_TRUE(ModelloStampa.DividiDescrizioni);
}

TEST(TemplateFile, TheOldPrivacyTextIsUpdatedInTheFirstConstantThatHoldsIt)
{
    TemplateHome t;
    SenzaFigure();
    const QString vecchio = QStringLiteral(
        "I dati personali relativi al Cliente saranno trattati in base al D.Lgs. 196/2003 esclusivamente per gli "
        "adempimenti amministrativi e fiscali");
    // The old sentence stands inside a longer text, to show that the constant is replaced as a
    // whole: "Nota: " and "(art. 13)." are gone from the expected result.
    ModelloStampa.TestiCostanti[2] = QStringLiteral("Nota: ") + vecchio + QStringLiteral(" (art. 13).");
    ModelloStampa.TestiCostanti[6] = vecchio;
    ASSERT_TRUE(SalvaModelloStampa(t.file("p.MsR")));
    ASSERT_TRUE(LetturaModelloStampa(t.file("p.MsR")));
    EXPECT_EQ(ModelloStampa.TestiCostanti[2],
              "I dati personali relativi al Cliente saranno trattati in base alle norme vigenti esclusivamente per "
              "gli adempimenti amministrativi e fiscali.");
    // Only the first constant that holds the old text changes; the later one keeps it.
    EXPECT_EQ(ModelloStampa.TestiCostanti[6], vecchio);
}

TEST(TemplateFile, AWrongFirstLineOrACountBeyondItsBlockLeavesTheModelReset)
{
    struct Caso {
        const char* nome;
        int riga;
        QString testo;
    };
    // Each case spoils one line of a file that is otherwise good. The counts go one beyond what
    // their block can hold, or below 0.
    const std::vector<Caso> casi = {
        {"first line", 0, QStringLiteral("File parametri etichette per Bralvo")},
        {"figures above 90", RigaConteggioFigure, QStringLiteral("91")},
        {"figures below 0", RigaConteggioFigure, QStringLiteral("-1")},
        {"detail above 30", RigaDettaglio, QStringLiteral("31")},
        {"header above 120", RigaDettaglio + 1, QStringLiteral("121")},
        {"constants above 120", RigaDettaglio + 2, QStringLiteral("121")},
        {"constant texts above 120", RigaDettaglio + 3, QStringLiteral("121")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TemplateHome t;
        // Needed for the line indexes of the cases, which assume an empty figure block.
        SenzaFigure();
        // The head is read before the counts, so a wrong count must also undo head values that
        // were already taken over.
        ModelloStampa.LarghezzaFoglio = 210;
        ASSERT_TRUE(SalvaModelloStampa(t.file("d.MsR")));
        QStringList r = RigheFile(t.file("d.MsR"));
        r[c.riga] = c.testo;
        ScriviRighe(t.file("d.MsR"), r);
        ScriptedDialogs dialoghi;
        dialoghi.expectError(QStringLiteral("File parametri errato"));
        // A rejected file still returns true; the caller learns of it through the error dialog and
        // finds the model reset. A file that does not exist returns false, as the end of the next
        // test shows.
        EXPECT_TRUE(LetturaModelloStampa(t.file("d.MsR")));
        EXPECT_EQ(ModelloStampa, rModelloStampa());
    }
}

TEST(TemplateFile, AnUnparsableNumberReadsAsZeroAndIsReportedOnce)
{
    TemplateHome t;
    ModelloStampa.LarghezzaFoglio = 210;
    ModelloStampa.YInizioDettaglio = 100;
    ASSERT_TRUE(SalvaModelloStampa(t.file("n.MsR")));
    QStringList r = RigheFile(t.file("n.MsR"));
    // The last character is the letter O, so the line starts like a number but is not one. It must
    // give 0 and not 21.
    r[3] = QStringLiteral("21O");
    r[4] = QStringLiteral("abc");
    ScriviRighe(t.file("n.MsR"), r);
    ScriptedDialogs dialoghi;
    // One expected message for two bad lines: the report is made once per file, not once per
    // number.
    dialoghi.expectError(QStringLiteral("Dati numerici errati"));
    ASSERT_TRUE(LetturaModelloStampa(t.file("n.MsR")));
    EXPECT_EQ(ModelloStampa.LarghezzaFoglio, 0);
    EXPECT_EQ(ModelloStampa.YInizioDettaglio, 0);
    EXPECT_FALSE(LetturaModelloStampa(t.file("nessuno.MsR")));
}

// ---- Seeded round trip ----

TEST(TemplateFile, ASeededModelRoundTripsUnderEveryThousandsSeparator)
{
    // Three seeds with three separator settings for writing and three for reading make 27 round
    // trips.
    for (uint64_t seme : {1u, 2u, 3u}) {
        for (int scritto = 0; scritto <= 2; ++scritto) {
            for (int letto = 0; letto <= 2; ++letto) {
                SCOPED_TRACE(testing::Message() << "seed " << seme << ", separators " << scritto << "/" << letto);
                TemplateHome t;
                // Absent figures (type 0, width 0) among them, some past the
                // last present one.
                rModelloStampa m = ModelloCasuale(seme);
                // The last three figures become absent, so the count must end before them.
                for (int i = NumeroFigure - 3; i < NumeroFigure; ++i) {
                    m.FigureSchema[size_t(i)] = FiguraSchema();
                    m.FigureSchema[size_t(i)].Spessore = 0;
                    // An absent figure has no note line, so a note left here would be lost and the
                    // comparison would fail.
                    m.NoteFigure[size_t(i)].clear();
                }
                ModelloStampa = m;
                SeparatoreMigliaia = scritto;
                ASSERT_TRUE(SalvaModelloStampa(t.file("s.MsR")));
                // The setting changes between writing and reading, as when a file made under one
                // setting is opened under another.
                SeparatoreMigliaia = letto;
                ASSERT_TRUE(LetturaModelloStampa(t.file("s.MsR")));
                ASSERT_EQ(ModelloStampa, m);
                // Writing what was read gives the same file.
                ASSERT_TRUE(SalvaModelloStampa(t.file("s2.MsR")));
                // The first file was written under one setting and the second under the other, so
                // equal bytes also show that the separator never gets into the file.
                EXPECT_EQ(BytesFile(t.file("s.MsR")), BytesFile(t.file("s2.MsR")));
            }
        }
    }
}

// ---- Saving ----

// Keeps a file from being replaced: the immutable mark stops even a user
// whom permissions never stop; without it (no such right or file system) a
// read-only folder does.
class FileBloccato {
public:
    // Tries the immutable mark first and falls back on the folder. If neither works the object
    // does nothing and attivo() tells the caller.
    explicit FileBloccato(const QString& file) : m_file(file), m_cartella(QFileInfo(file).absolutePath())
    {
        if (Immutabile(true)) {
            m_immutabile = true;
            return;
        }
        // Root passes over folder permissions, so the fallback would keep nothing from being
        // replaced and is not tried. For other users a folder without write permission stops files
        // from being created, renamed or removed in it.
        if (geteuid() != 0 && ::chmod(QFile::encodeName(m_cartella).constData(), 0555) == 0)
            m_solaLettura = true;
    }
    // Takes back whichever lock was set. An immutable file could not be deleted, so it would
    // remain behind with its folder after the test.
    ~FileBloccato()
    {
        if (m_immutabile)
            Immutabile(false);
        if (m_solaLettura)
            ::chmod(QFile::encodeName(m_cartella).constData(), 0755);
    }
    bool attivo() const { return m_immutabile || m_solaLettura; }

private:
    bool Immutabile(bool on)
    {
        // Read access is enough, since the flags are changed with ioctl and not by writing to the
        // file.
        const int fd = ::open(QFile::encodeName(m_file).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        // The present flags are read first so that setting or clearing the mark keeps the others.
        // If this fails, nothing is written back.
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }

    QString m_file;
    QString m_cartella;
    // At most one of the two is true, as the constructor returns once the mark is set. The
    // destructor relies on them to undo just what was done.
    bool m_immutabile = false;
    bool m_solaLettura = false;
};

TEST(TemplateFile, AFailedSaveIsReportedWithThePathAndLeavesTheOldFileWhole)
{
    TemplateHome t;
    ModelloStampa.Annotazione = QStringLiteral("vecchio");
    ASSERT_TRUE(SalvaModelloStampa(t.file("m.MsR")));
    // The whole content is kept, so a file that was cut short or partly rewritten would be noticed
    // as well.
    const QByteArray vecchio = BytesFile(t.file("m.MsR"));
    ModelloStampa.Annotazione = QStringLiteral("nuovo");
    // Locked only after the first save, which has to succeed. Declared after the home, so the lock
    // is released before the home is destroyed.
    FileBloccato blocco(t.file("m.MsR"));
    if (!blocco.attivo())
        GTEST_SKIP() << "no way to keep the file from being replaced";
    ScriptedDialogs dialoghi;
    // The message has to name the file that could not be saved.
    dialoghi.expectError(t.file("m.MsR"));
    EXPECT_FALSE(SalvaModelloStampa(t.file("m.MsR")));
    EXPECT_EQ(BytesFile(t.file("m.MsR")), vecchio);
}

// ---- Catalogues ----

TEST(TemplateCatalogues, NamesOfFiguresHeaderFieldsAndDetailColumns)
{
    TemplateHome t;
    EXPECT_EQ(NomeFigura(1), "1-Rettangolo");
    EXPECT_EQ(NomeFigura(6), "6-Rettangolo arrotondato pieno");
    // Figure types run from 1 to 6; the numbers just outside give an empty name and no error.
    EXPECT_EQ(NomeFigura(0), "");
    EXPECT_EQ(NomeFigura(7), "");
    EXPECT_EQ(NomeCampoTestata(1), "Nome Cliente");
    EXPECT_EQ(NomeCampoTestata(15), "Scritta ...Kg");
    // The two blanks after "Costo" belong to the expected name.
    EXPECT_EQ(NomeCampoTestata(29), "Costo  della Bordatura al" + SuffissoUnita());
    EXPECT_EQ(NomeCampoTestata(32), "Superficie " + UnitaArea());
    for (int64_t tipo : {10, 12, 17, 20, 35, 36, 120})
        EXPECT_EQ(NomeCampoTestata(tipo), "-") << tipo;
    EXPECT_EQ(NomeColonnaDettaglio(5), TitoloDimensione1());
    EXPECT_EQ(NomeColonnaDettaglio(7), "UM 1");
    EXPECT_EQ(NomeColonnaDettaglio(11), ParoleArticolo.SingolareTradotto);
    // The name of column 19 ends with the unit of the current document, so the unit is set before
    // the name is asked for.
    DatiDocumento.UnitaDocumento = QStringLiteral("mq");
    EXPECT_EQ(NomeColonnaDettaglio(19), "Quantità Totale mq");
    // A number without a column gives an empty name, while header fields without a name give "-".
    EXPECT_EQ(NomeColonnaDettaglio(29), "");
    // Bar mode changes the names: header field 32 turns from an area into a length. NomiArticolo
    // is called after the switch and before the names are read, as the article words are shared
    // state.
    ImpostaModoBarre(true);
    NomiArticolo();
    EXPECT_EQ(NomeCampoTestata(32), "Lunghezza " + UnitaArea());
    EXPECT_EQ(NomeColonnaDettaglio(27), "Dimensione " + ParoleArticolo.SingolareTradotto);
}

} // namespace
} // namespace bralvo::test
