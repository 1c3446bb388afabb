// The template editor's layout tools on the quotation template: the range
// tool, fonts, centring, the "SEGUE" mark, the A4 height and the image and
// separator proposals.
#include "template_fixture.h"

#include "documents/template_layout_tools.h"

#include "scripted_dialogs.h"

#include "foundation/number_format.h"

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// Adds a left margin, one image and one frame figure to the quotation template, then loads the
// editor. The load has to come last: a tool takes the grids back into the model, so anything set
// only in the model would be lost.
struct Strumenti : TemplateHome {
    Strumenti()
    {
        ModelloPreventivo();
        ModelloStampa.SpazioSinistra = 10;
        ModelloStampa.ImmaginiModello[0] = {true, QStringLiteral("Logo1.bmp"), 20, 100, 5, 40, true, false};
        // The last four values are X1, X2, Y1 and Y2: a frame from 5 to 200 across and from 90 to
        // 210 down.
        ModelloStampa.FigureSchema[0] = {1, 0, 0, 1, 5, 200, 90, 210};
        ModelloInEditor(ModelloStampa, e);
    }
    rEditorModello e;
    ScriptedDialogs d;
};

TEST(TemplateLayoutTools, RangeToolControls)
{
    // Moving needs at least one ticked axis before it is enabled, and then both amounts are open.
    // Reducing uses a single percentage, so only xDi is open even when just Y is ticked. Clearing
    // needs neither an axis nor an amount and is enabled at once.
    const struct {
        ModoIntervallo modo;
        bool x, y;
        bool assi, xDi, yDi, abilitato;
        const char* etichetta;
    } casi[] = {
        {ModoIntervallo::Trasla, false, false, true, false, false, false, "trasla la X di"},
        {ModoIntervallo::Trasla, false, true, true, true, true, true, "trasla la X di"},
        {ModoIntervallo::Riduci, true, false, true, true, false, true, "riduci in % di"},
        {ModoIntervallo::Riduci, false, true, true, true, false, true, "riduci in % di"},
        {ModoIntervallo::Azzera, false, false, false, false, false, true, "trasla la X di"},
    };
    for (const auto& c : casi) {
        rIntervallo r;
        r.Modo = c.modo;
        r.X = c.x;
        r.Y = c.y;
        const rControlliIntervallo k = ControlliIntervallo(r);
        EXPECT_EQ(k.Assi, c.assi);
        EXPECT_EQ(k.xDi, c.xDi);
        EXPECT_EQ(k.yDi, c.yDi);
        EXPECT_EQ(k.Abilitato, c.abilitato);
        EXPECT_EQ(k.EtichettaX, QString::fromUtf8(c.etichetta));
    }
}

TEST(TemplateLayoutTools, ReduceTheWholeSheetByTenPercent)
{
    Strumenti s;
    const QByteArray nessunFile;
    rIntervallo r;
    r.Modo = ModoIntervallo::Riduci;
    // For a reduction xDi is a percentage. With 10, each horizontal measure is multiplied by 0.9:
    // the sheet goes from 210 to 189 and the margin from 10 to 9.
    r.xDi = 10;
    r.X = true;
    s.d.expectMessage(QStringLiteral("Operazione terminata"));
    ASSERT_TRUE(ApplicaIntervallo(s.e, r));
    const rModelloStampa& m = ModelloStampa;
    EXPECT_EQ(m.LarghezzaFoglio, 189);
    EXPECT_EQ(m.SpazioSinistra, 9);
    EXPECT_EQ(m.ImmaginiModello[0].DaX, 18);
    EXPECT_EQ(m.ImmaginiModello[0].AX, 90);
    EXPECT_EQ(m.ImmaginiModello[0].DaY, 5); // Y not ticked
    EXPECT_EQ(m.CampiTestata[0].x1, 9);
    EXPECT_EQ(m.CampiTestata[0].Lung1, 90);
    // The font size shrinks from 10 to 9 along with X, although Y is not ticked and the vertical
    // positions stay as they were.
    EXPECT_EQ(m.CampiTestata[0].Size1, 9);
    EXPECT_EQ(m.CampiTestata[0].y1, 30);
    EXPECT_EQ(m.FigureSchema[0].X2, 180);
    // The editor shows the result.
    EXPECT_EQ(s.e.Valori.LarghezzaFoglio, 189);
    EXPECT_EQ(s.e.Testata.cell(7, 1), "9");
}

TEST(TemplateLayoutTools, MoveKeepsZerosAndAGridEditAndWritesNoFile)
{
    Strumenti s;
    const QString file = s.file(QStringLiteral("/Preventivo.MsR"));
    ASSERT_TRUE(SalvaModelloStampa(file));
    // The bytes are kept to show at the end that the tool changes the model and the editor but
    // leaves the saved file alone.
    const QByteArray prima = BytesFile(file);
    // A coordinate of 0 is not moved, so x1 stays 0 while y1 goes from 50 to 48.
    ModelloStampa.CampiTestata[4] = Parte1(20, 0, 50); // x 0
    // Reloads the grids after the direct change to the model; otherwise the next transfer from the
    // grids would overwrite the new field.
    ModelloInEditor(ModelloStampa, s.e);
    // Row 2 is filled in the grid only. The result of 58, which is 60 - 2, shows that the tool
    // reads the grids before it moves anything.
    s.e.Testata.setCell(4, 2, QStringLiteral("60")); // typed since the load
    s.e.Testata.setCell(2, 2, QStringLiteral("30"));
    rIntervallo r;
    r.xDi = 5;
    r.yDi = -2;
    r.X = r.Y = true;
    s.d.expectMessage(QStringLiteral("Operazione terminata"));
    ASSERT_TRUE(ApplicaIntervallo(s.e, r));
    EXPECT_EQ(ModelloStampa.CampiTestata[4].x1, 0);
    EXPECT_EQ(ModelloStampa.CampiTestata[4].y1, 48);
    EXPECT_EQ(ModelloStampa.CampiTestata[1].y1, 58);
    EXPECT_EQ(ModelloStampa.CampiTestata[0].x1, 15);
    EXPECT_EQ(s.e.Testata.cell(4, 2), "58");
    EXPECT_EQ(BytesFile(file), prima);
}

TEST(TemplateLayoutTools, ClearAndChecksThatFail)
{
    Strumenti s;
    rIntervallo r;
    r.Modo = ModoIntervallo::Azzera;
    // The range takes in constant 111 at 10, 270 but not header 24, whose x is 150, nor header 1,
    // whose y is 30.
    r.xDa = 5;
    r.xA = 20;
    r.yDa = 265;
    r.yA = 275;
    s.d.expectMessage(QStringLiteral("Operazione terminata"));
    ASSERT_TRUE(ApplicaIntervallo(s.e, r));
    EXPECT_EQ(ModelloStampa.CampiCostanti[110], RecParDoc2());
    // Clearing resets the layout of the constant and leaves its text, which is kept in a separate
    // array.
    EXPECT_EQ(ModelloStampa.TestiCostanti[110], "Totali finali");
    EXPECT_NE(ModelloStampa.CampiTestata[0], RecParDoc2());
    // The X range is still 5 to 20. The frame starts at 5, 90 and ends at 200, 210, so lying in
    // the range with its starting corner is enough to be cleared.
    r.yDa = 80;
    r.yA = 95;
    s.d.expectMessage(QStringLiteral("Operazione terminata"));
    ASSERT_TRUE(ApplicaIntervallo(s.e, r));
    EXPECT_EQ(ModelloStampa.FigureSchema[0], FiguraSchema());

    // Both axes are ticked in each case, so the refusal can only come from the numbers. The case
    // ending at 0 uses the clearing mode, which needs no amount, and so it tests the range alone.
    // A reduction by 100 would leave nothing of the sheet.
    const struct {
        const char* nome;
        ModoIntervallo modo;
        int xDa, xA, yDa, yA, xDi, yDi;
    } errati[] = {
        {"X range reversed", ModoIntervallo::Trasla, 50, 10, 0, 999, 5, 0},
        {"X range ending at 0", ModoIntervallo::Azzera, 0, 0, 0, 999, 0, 0},
        {"Y range reversed", ModoIntervallo::Trasla, 0, 999, 9, 8, 5, 0},
        {"no amount", ModoIntervallo::Trasla, 0, 999, 0, 999, 0, 0},
        {"reduce by 100", ModoIntervallo::Riduci, 0, 999, 0, 999, 100, 0},
        {"reduce by 150", ModoIntervallo::Riduci, 0, 999, 0, 999, 150, 0},
    };
    for (const auto& c : errati) {
        rIntervallo e{c.xDa, c.xA, c.yDa, c.yA, c.xDi, c.yDi, true, true, c.modo};
        // Compares the whole model, so a check made only after part of the work was done would
        // show up here.
        const rModelloStampa prima = ModelloStampa;
        s.d.expectError(QStringLiteral("Valori impostati non corretti"));
        EXPECT_FALSE(ApplicaIntervallo(s.e, e)) << c.nome;
        EXPECT_EQ(ModelloStampa, prima) << c.nome;
    }
}

TEST(TemplateLayoutTools, FontsForAllAndBySize)
{
    Strumenti s;
    // An empty font cell marks a part without a font. The assignment must skip it, just as it
    // skips the unused part 2 in column 14 of row 1.
    s.e.Testata.setCell(5, 3, QString());
    s.d.expectMessage(QStringLiteral("Operazione (Assegna caratteri) terminata"));
    AssegnaCarattere(s.e, QStringLiteral("Verdana"));
    EXPECT_EQ(s.e.Testata.cell(5, 1), "Verdana");
    EXPECT_EQ(s.e.Dettaglio.cell(5, 2), "Verdana");
    EXPECT_EQ(s.e.Costanti.cell(5, 111), "Verdana");
    EXPECT_EQ(s.e.Testata.cell(5, 3), "");
    EXPECT_EQ(s.e.Testata.cell(14, 1), "");

    s.d.expectMessage(QStringLiteral("Riduzione dei caratteri effettuata"));
    CambiaCaratteri(s.e, 25, false);
    EXPECT_EQ(s.e.Testata.cell(7, 1), "8"); // round(7.5) to the even 8
    EXPECT_EQ(s.e.Testata.cell(7, 3), "");
    s.d.expectMessage(QStringLiteral("Aumento dei caratteri effettuato"));
    // Works on the rounded 8 left by the reduction, so 50 percent more gives 12; the original 10
    // is not remembered.
    CambiaCaratteri(s.e, 50, true);
    EXPECT_EQ(s.e.Testata.cell(7, 1), "12");
    CambiaCaratteri(s.e, 0, true); // nothing, no message
    // A reduction stays below 100 % and a size stays a size.
    s.d.expectMessage(QStringLiteral("Riduzione dei caratteri effettuata"));
    // Starting from 12, a cut this large would round to 0, so the size is held at 1.
    CambiaCaratteri(s.e, 100, false);
    EXPECT_EQ(s.e.Testata.cell(7, 1), "1");
}

TEST(TemplateLayoutTools, SheetTools)
{
    Strumenti s;
    // The extents cover fields as well as figures: 5 and 200 come from the frame, 30 from the
    // client name and 280 from the page count.
    const rEstensioni schema = EstensioniSchema(ModelloStampa);
    EXPECT_EQ(schema.MinX, 5);
    EXPECT_EQ(schema.MaxX, 200);
    EXPECT_EQ(schema.MinY, 30);
    EXPECT_EQ(schema.MaxY, 280);
    EXPECT_EQ(TestoEstensioniOrizzontali(schema), "Dimensioni Schema: - Orizzontali Min 5   Max 200");
    EXPECT_EQ(TestoPosizioneSegue(ModelloStampa), "Posizione scritta \"Segue\" x1=10  y1=260");
    CentraSchema(s.e, schema);
    EXPECT_EQ(s.e.Valori.SpazioSinistra, 3); // trunc((210 - 200 - 5 + 1) / 2)
    // A width up to 400 does not fit on the 210 sheet, so the formula gives a negative margin and
    // 0 is stored instead.
    CentraSchema(s.e, {1, 400, 0, 0});
    EXPECT_EQ(s.e.Valori.SpazioSinistra, 0);

    SegueFineDettaglio(s.e);
    // The end of the detail moves from 205 to 261, one more than the y of 260 of the mark in
    // header 14.
    EXPECT_EQ(s.e.Valori.YFineDettaglio, 261);
    EXPECT_EQ(s.e.Testata.cell(3, 14), "46");

    // Only 293 is corrected: the sheet grows by 4 to 297 and the initial space takes up the same
    // 4. A height of 289 or one already at 297 is left alone and the call returns false.
    for (int64_t h : {293, 289, 297}) {
        s.e.Valori.AltezzaFoglio = h;
        s.e.Valori.SpazioIniziale = 0;
        EXPECT_EQ(AltezzaA4(s.e), h == 293);
        EXPECT_EQ(s.e.Valori.AltezzaFoglio, h == 293 ? 297 : h);
        EXPECT_EQ(s.e.Valori.SpazioIniziale, h == 293 ? 4 : 0);
    }
}

TEST(TemplateLayoutTools, ImageAndSeparatorProposals)
{
    // The two logo cases split the width at its middle, with halves rounded to the even number: 5
    // and 200 give 102.5 and so 102, while 3 and 204 give 103.5 and so 104. The watermark goes
    // into the second image slot under a name of its own, so immagine says which slot to check.
    struct Caso {
        PropostaImmagine p;
        bool figure;
        size_t immagine;
        const char* nome;
        int64_t daX, aX, daY, aY;
        bool cx, cy;
    };
    // Figures span 5..200 x 90..210; without them 3..204 x 3..291.
    const Caso casi[] = {
        {PropostaImmagine::LogoSinistra, true, 0, "Logo1.bmp", 5, 102, 1, 42, true, false},
        {PropostaImmagine::LogoDestra, true, 0, "Logo1.bmp", 102, 200, 1, 42, true, false},
        {PropostaImmagine::Filigrana, true, 1, "Logo1-f.bmp", 8, 200, 103, 217, true, true},
        {PropostaImmagine::PaginaIntera, true, 0, "Logo1.bmp", 5, 200, 6, 285, false, false},
        {PropostaImmagine::LogoSinistra, false, 0, "Logo1.bmp", 3, 104, 1, 42, true, false},
        {PropostaImmagine::PaginaIntera, false, 0, "Logo1.bmp", 3, 204, 3, 291, false, false},
    };
    for (const Caso& c : casi) {
        // A proposal writes into the editor's values, so each case starts from a fresh editor.
        Strumenti s;
        if (!c.figure) {
            ModelloStampa.FigureSchema[0] = FiguraSchema();
            // The editor has its own copy of the figures, so it is loaded again once the frame is
            // gone.
            ModelloInEditor(ModelloStampa, s.e);
        }
        ProponiImmagine(s.e, c.p);
        const ImmagineModello& im = s.e.Valori.ImmaginiModello[c.immagine];
        EXPECT_TRUE(im.Inserire);
        EXPECT_EQ(im.NomeFile, QString::fromLatin1(c.nome));
        EXPECT_EQ((std::vector<int64_t>{im.DaX, im.AX, im.DaY, im.AY}), (std::vector<int64_t>{c.daX, c.aX, c.daY, c.aY}))
            << int(c.p) << " " << c.figure;
        EXPECT_EQ(im.CentraX, c.cx);
        EXPECT_EQ(im.CentraY, c.cy);
    }
    Strumenti s;
    ProponiSeparatore(s.e, EstensioniSchema(ModelloStampa));
    EXPECT_EQ(s.e.Valori.SeparatoreColore, 8421504);
    // The separator is drawn in by 1 mm at each end of the extents, from 5 and 200 to 6 and 199.
    EXPECT_EQ(s.e.Valori.SeparatoreX1, 6);
    EXPECT_EQ(s.e.Valori.SeparatoreX2, 199);
    EXPECT_EQ(s.e.Valori.SeparatoreSpazio, 1.2);
}

} // namespace
} // namespace bralvo::test
