// The template editor's content without its window: every grid cell and
// control value filled from a model and taken back, numbers that do not
// parse, the schema's blank width, the write, and the element under a point.
#include "template_fixture.h"

#include "documents/template_editor_model.h"

#include "foundation/random_generator.h"
#include "scripted_dialogs.h"
#include "seeded_values.h"

#include "foundation/number_format.h"
#include "foundation/text_utils.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>

namespace bralvo::test {
namespace {

// Reals of at most two decimals, as a cell shows them with format code 11
// and reads them back.
double DueDecimali(GeneratoreCasuale& g)
{
    bool errore = false;
    // Formats and parses the value once, so the model already holds the exact double that a cell's
    // text gives back and the round trip can be compared without a tolerance.
    return TestoReale(FormattaNumero(11, true, double(g.Intero(2000001) - 1000000) / 100.0), errore, 11);
}

TEST(TemplateEditorModel, EveryCellAndControlTakenBackGivesTheSameModel)
{
    TemplateHome h;
    const rModelloStampa m = ModelloCasuale(20240101, DueDecimali);
    rEditorModello e;
    ModelloInEditor(m, e);
    EXPECT_EQ(e.Testata.rowCount(), 121);
    EXPECT_EQ(e.Dettaglio.rowCount(), 31);
    EXPECT_EQ(e.Costanti.rowCount(), 121);
    EXPECT_EQ(e.Schema.rowCount(), 91);
    // cell takes the column first, then the row. Row 0 holds the captions, so record n of a model
    // array, at index n - 1, sits on grid row n.
    EXPECT_EQ(e.Testata.cell(4, 0), "Y1");
    EXPECT_EQ(e.Dettaglio.cell(13, 0), "S2");
    EXPECT_EQ(e.Costanti.cell(0, 100), "100");
    EXPECT_EQ(e.Costanti.cell(0, 101), "*101");
    EXPECT_EQ(e.Costanti.cell(0, 111), "**111");
    EXPECT_EQ(e.Testata.cell(1, 1), NomeCampoTestata(1));

    rModelloStampa letto;
    // Copied by hand into the fresh model, so the comparison of whole models does not depend on
    // the editor carrying these four.
    letto.Riservato10 = m.Riservato10;
    letto.Riservato11 = m.Riservato11;
    letto.Riservato12 = m.Riservato12;
    letto.Riservato36 = m.Riservato36;
    EXPECT_TRUE(EditorInModello(e, letto));
    EXPECT_EQ(letto, m);
}

TEST(TemplateEditorModel, ANumberThatDoesNotParseIsZeroAndOneMessageAndTheFileIsWritten)
{
    TemplateHome h;
    ModelloPreventivo();
    rEditorModello e;
    ModelloInEditor(ModelloStampa, e);
    // Column 3 of header row 1 is x1 of CampiTestata[0], which is why that field is 0 after the
    // save.
    e.Testata.setCell(3, 1, QStringLiteral("dieci"));
    e.Schema.setCell(3, 1, QStringLiteral("?"));
    e.Schema.setCell(2, 2, NomeFigura(2));
    e.Schema.setCell(8, 2, QString()); // a blank width is 0: not drawn
    const QString file = h.file(QStringLiteral("/Prova.MsR"));
    ScriptedDialogs d;
    // Two cells are wrong, one in each grid, but a single dialog is scripted: the errors are
    // gathered into one message for the whole save.
    d.expectError(QStringLiteral("Dati numerici errati"));
    EXPECT_TRUE(SalvaModelloDaEditor(e, file));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(ModelloStampa.CampiTestata[0].x1, 0);
    EXPECT_EQ(ModelloStampa.FigureSchema[1].Tipo, 2);
    EXPECT_EQ(ModelloStampa.FigureSchema[1].Spessore, 0);
    // Clears the global model first, so the values checked after loading can only have come from
    // the file.
    AzzeraModelloStampa();
    rEditorModello riletto;
    CaricaModelloInEditor(file, riletto);
    EXPECT_EQ(riletto.Testata.cell(2, 1), "100");
    EXPECT_EQ(ModelloStampa.FigureSchema[1].Spessore, 0);
}

TEST(TemplateEditorModel, TheElementUnderAPoint)
{
    TemplateHome h;
    ModelloPreventivo();
    rModelloStampa& m = ModelloStampa;
    // Index 1 is grid row 2, the number the table expects. Part 1 spans x 10 to 40 and part 2 x
    // 120 to 140, so each point falls on one of them only.
    m.CampiTestata[1] = Parte1(30, 10, 50);
    m.CampiTestata[1].Lung2 = 20;
    m.CampiTestata[1].x2 = 120;
    m.CampiTestata[1].y2 = 60;
    m.CampiTestata[1].Size2 = 10;
    m.CampiTestata[1].xCodBar = 150;
    m.CampiTestata[1].yCodBar = 40;
    m.CampiTestata[1].hCodBar = 8;
    m.CampiTestata[2] = Parte1(30, 10, 70);
    m.CampiTestata[2].DisParamOk = true; // switched off: never hit
    m.FigureSchema[0] = {2, 0, 0, 1, 20, 20, 220, 240};   // a vertical line at x 20
    m.FigureSchema[1] = {1, 0, 0, 1, 100, 190, 230, 280}; // a rectangle
    // An empty atteso means that nothing is hit. Around part 1's y of 50, 1.5 mm is a hit and 2.5
    // mm a miss. The detail starts at 100 with a step of 10, so its first row's middle is 105. The
    // rectangle is hit 0.5 mm outside its right edge at 190, but not at 150, 250, which is 20 mm
    // from the nearest edge.
    const struct {
        const char* nome;
        double x, y;
        rElementoModello atteso;
    } casi[] = {
        {"header part 1", 25, 51.5, {GrigliaTestata, 2}},
        {"header part 2", 130, 58.5, {GrigliaTestata, 2}},
        {"header barcode", 175, 47, {GrigliaTestata, 2}},
        {"below the part's band", 25, 52.5, {}},
        {"switched off", 20, 70, {}},
        {"detail column at the first row's middle", 50, 105, {GrigliaDettaglio, 2}},
        {"constant", 30, 270, {GrigliaCostanti, 111}},
        {"line within 1 mm", 20.9, 230, {GrigliaSchema, 1}},
        {"line beyond 1 mm", 21.2, 230, {}},
        {"rectangle near its edge", 190.5, 232, {GrigliaSchema, 2}},
        {"rectangle deep inside", 150, 250, {}},
        {"x of 0", 0, 30, {}},
        {"y of 0", 20, 0, {}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ElementoAlPunto(m, c.x, c.y), c.atteso) << c.nome;
}

} // namespace
} // namespace bralvo::test
