// The template editor's commands on its grids without the window: enabling,
// duplicating and deleting rows, the row clipboard files, the font and
// alignment of a part, switching a row off, and the cell keys.
#include "template_fixture.h"

#include "documents/template_editor_rows.h"

#include "scripted_dialogs.h"

#include "foundation/paths.h"
#include "foundation/text_utils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace bralvo::test {
namespace {

// The base constructor has already reset the global print state when this one runs, and the grids
// are loaded last, so they show the finished model. Each test builds its own instance and edits
// the grids freely.
struct Editor : TemplateHome {
    Editor()
    {
        // Creates only the folder of the temporary files; the name x just serves to obtain its
        // path.
        QDir().mkpath(QFileInfo(FileTmp(QStringLiteral("x"))).absolutePath());
        // Rows can be appended to an existing clipboard file, so leftovers would change the line
        // counts and what gets pasted.
        QFile::remove(FileAppuntiModello(GrigliaTestata));
        QFile::remove(FileAppuntiModello(GrigliaSchema));
        ModelloPreventivo();
        // Fills every schema row and gives figure n the note Fn, so a test can follow each row as
        // it moves and see which one drops out when another is inserted.
        for (int n = 1; n <= NumeroFigure; ++n) {
            ModelloStampa.FigureSchema[size_t(n - 1)] = {1, 0, 0, 1, double(n), double(n), 10, 20};
            ModelloStampa.NoteFigure[size_t(n - 1)] = QStringLiteral("F%1").arg(n);
        }
        ModelloInEditor(ModelloStampa, e);
    }
    rEditorModello e;
};

TEST(TemplateEditorRows, WhatACellEnables)
{
    Editor h;
    // Column 10 is the switched-off flag. Setting it on row 4 makes that the one row in the table
    // where Attiva is expected.
    h.e.Testata.setCell(10, 4, BoolS(true));
    // riga is the row passed in, while riga_ is the expected value of the Riga command. The
    // constants case uses the caption row 0, where the row commands are off but font, alignment
    // and descriptions stay on. In the schema, column 6 offers the drawing and columns 7 and 9 the
    // colour.
    const struct {
        GrigliaModello g;
        int colonna, riga;
        bool carattere, riga_, disegno, colore, allinea, attiva, descrizioni;
    } casi[] = {
        {GrigliaTestata, 3, 1, true, true, false, false, true, false, false},
        {GrigliaTestata, 9, 1, false, true, false, false, true, false, false},
        {GrigliaDettaglio, 18, 1, false, true, false, false, true, false, false},
        {GrigliaTestata, 5, 4, true, true, false, false, true, true, false},
        {GrigliaCostanti, 2, 0, true, false, false, false, true, false, true},
        {GrigliaSchema, 6, 3, false, true, true, false, false, false, false},
        {GrigliaSchema, 7, 3, false, true, false, true, false, false, false},
        {GrigliaSchema, 9, 3, false, true, false, true, false, false, false},
        {GrigliaNessuna, 3, 3, false, false, false, false, false, false, false},
    };
    for (const auto& c : casi) {
        const rComandiModello r = ComandiModello(h.e, c.g, c.colonna, c.riga);
        EXPECT_EQ(r.Carattere, c.carattere) << c.g << " " << c.colonna;
        EXPECT_EQ(r.Riga, c.riga_) << c.g << " " << c.colonna;
        EXPECT_EQ(r.Disegno, c.disegno) << c.g << " " << c.colonna;
        EXPECT_EQ(r.Colore, c.colore) << c.g << " " << c.colonna;
        EXPECT_EQ(r.Allinea, c.allinea) << c.g << " " << c.colonna;
        EXPECT_EQ(r.Attiva, c.attiva) << c.g << " " << c.colonna;
        EXPECT_EQ(r.Descrizioni, c.descrizioni) << c.g << " " << c.colonna;
    }
}

TEST(TemplateEditorRows, DuplicateAndDelete)
{
    Editor h;
    StringGrid& t = h.e.Testata;
    // Header: the values go onto the next row, the captions stay.
    DuplicaRigaModello(h.e, GrigliaTestata, 1);
    EXPECT_EQ(t.cell(1, 2), NomeCampoTestata(2));
    // 100 is the length in header row 1, while the caption beside it is still that of row 2.
    EXPECT_EQ(t.cell(2, 2), "100");
    // The last header row has no next row.
    t.setCell(2, 120, QStringLiteral("7"));
    // Row 119 is kept for comparison because a copy made from row 120 must not spill onto its
    // neighbour.
    const QStringList penultima = t.rowTexts(119);
    DuplicaRigaModello(h.e, GrigliaTestata, 120);
    EXPECT_EQ(t.rowTexts(119), penultima);
    // Header rows are tied to fixed fields, so deleting one only empties its values. If the rows
    // moved up, the 100 copied to row 2 would now show here.
    CancellaRigaModello(h.e, GrigliaTestata, 1);
    EXPECT_EQ(t.cell(1, 1), NomeCampoTestata(1));
    EXPECT_EQ(t.cell(2, 1), "");
    // Schema: a copy is inserted and figure 90 drops out.
    StringGrid& s = h.e.Schema;
    // Row 89 is copied into row 90 and the old F90 is lost, since the grid keeps its 90 figures.
    DuplicaRigaModello(h.e, GrigliaSchema, 89);
    EXPECT_EQ(s.cell(1, 89), "F89");
    EXPECT_EQ(s.cell(1, 90), "F89");
    DuplicaRigaModello(h.e, GrigliaSchema, 1);
    // The number in column 0 belongs to the position and does not travel with the figure.
    EXPECT_EQ(s.cell(0, 2), "2");
    EXPECT_EQ(s.cell(1, 2), "F1");
    EXPECT_EQ(s.cell(1, 3), "F2");
    // Removing a row moves the rest up and empties the last.
    CancellaRigaModello(h.e, GrigliaSchema, 1);
    // The copy made above moves up into row 1, so the note is still F1, and F2 follows it on row
    // 2.
    EXPECT_EQ(s.cell(1, 1), "F1");
    EXPECT_EQ(s.cell(1, 2), "F2");
    EXPECT_EQ(s.cell(0, 90), "90");
    EXPECT_EQ(s.cell(1, 90), "");
    EXPECT_EQ(s.cell(2, 90), "");
}

TEST(TemplateEditorRows, TheRowClipboardFiles)
{
    Editor h;
    // Header rows 1 and 24 into the clipboard, pasted from row 119: the
    // second line has no row left.
    ASSERT_TRUE(CopiaRigaModello(h.e, GrigliaTestata, 1, false, false));
    // The fourth argument appends to the file instead of replacing it, and the fifth also removes
    // the row from the grid.
    ASSERT_TRUE(CopiaRigaModello(h.e, GrigliaTestata, 24, true, false));
    EXPECT_EQ(readTextLines(FileAppuntiModello(GrigliaTestata)).size(), 2);
    // Each line of the file goes one row further down. The first lands on row 120 and the second
    // would need row 121, so it is dropped.
    IncollaRigaModello(h.e, GrigliaTestata, 120);
    EXPECT_EQ(h.e.Testata.cell(1, 120), NomeCampoTestata(120));
    EXPECT_EQ(h.e.Testata.cell(2, 120), "100");
    EXPECT_EQ(h.e.Testata.cell(3, 120), "10");
    IncollaRigaModello(h.e, GrigliaTestata, 2);
    EXPECT_EQ(h.e.Testata.cell(2, 2), "100");
    // 40 is the length of header row 24, the second line of the file.
    EXPECT_EQ(h.e.Testata.cell(2, 3), "40");
    // "Copia" replaces the file; "Taglia" removes the row.
    ASSERT_TRUE(CopiaRigaModello(h.e, GrigliaSchema, 5, false, true));
    EXPECT_EQ(readTextLines(FileAppuntiModello(GrigliaSchema)).size(), 1);
    // Every later figure has moved up by one, so F6 takes the place of the cut F5.
    EXPECT_EQ(h.e.Schema.cell(1, 5), "F6");
    // Pasted on a used schema row, the line goes in before it.
    IncollaRigaModello(h.e, GrigliaSchema, 2);
    EXPECT_EQ(h.e.Schema.cell(1, 2), "F5");
    EXPECT_EQ(h.e.Schema.cell(1, 3), "F2");
    EXPECT_EQ(h.e.Schema.cell(0, 3), "3");
}

TEST(TemplateEditorRows, FontAlignmentAndSwitchingOff)
{
    Editor h;
    StringGrid& t = h.e.Testata;
    // Columns 14 to 17 hold the font, style, size and colour of part 2. The size of 90 is above
    // what the dialog is offered, which is 72 at most here.
    t.setCell(16, 1, QStringLiteral("90"));
    t.setCell(14, 1, QStringLiteral("Times"));
    ScriptedDialogs d;
    // Style 1 | 8 is stored as 9. The colour 20000000 is above the accepted range and comes back
    // as 16777216.
    d.expectFont({QStringLiteral("Courier"), 1 | 8, 12, 20000000});
    ASSERT_TRUE(CarattereRigaModello(t, 12, 1)); // part 2
    EXPECT_TRUE(d.shown()[0].endsWith(QStringLiteral("Times|0|72|0"))) << d.shown()[0].toStdString();
    EXPECT_EQ(t.rowTexts(1).mid(14, 4), (QStringList{"Courier", "9", "12", "16777216"}));
    // The second argument scripts a cancelled dialog: the call returns false and the row keeps
    // Arial.
    d.expectFont({QStringLiteral("Courier"), 2, 8, 255}, false);
    EXPECT_FALSE(CarattereRigaModello(t, 3, 1));
    EXPECT_EQ(t.cell(5, 1), "Arial");

    // Starts at -1, a value no cell here supplies, so the check on 2 also proves that the callback
    // ran.
    int proposto = -1;
    auto scegli = [&](int& codice) {
        proposto = codice;
        codice = 0;
        return true;
    };
    // Column 18 is the alignment of part 2. Its code is handed to the callback by reference, and
    // the chosen 0 is written back as an empty cell.
    t.setCell(18, 1, QStringLiteral("2"));
    ASSERT_TRUE(AllineaRigaModello(t, 20, 1, scegli));
    EXPECT_EQ(proposto, 2);
    EXPECT_EQ(t.cell(18, 1), "");

    // The column stores the opposite of the argument: switching a row off sets the flag and
    // switching it on empties the cell.
    AttivaRigaModello(t, 1, false);
    EXPECT_EQ(t.cell(10, 1), BoolS(true));
    AttivaRigaModello(t, 1, true);
    EXPECT_EQ(t.cell(10, 1), "");
}

TEST(TemplateEditorRows, CellsLeftWithEnterOrTab)
{
    Editor h;
    // Each text is typed into a cell that is then left. The plus on row 1 stays because only the
    // captions lie above it. Numbers lose spaces and trailing zeros, and a zero becomes blank. In
    // a flag column si turns into S, while x counts as not set and is emptied.
    const struct {
        const char* nome;
        GrigliaModello g;
        int colonna, riga;
        const char* testo;
        const char* atteso;
    } casi[] = {
        {"plus takes the cell above", GrigliaTestata, 5, 2, "+", "Arial"},
        {"plus on row 1 stays", GrigliaTestata, 5, 1, "+", "+"},
        {"a number is reformatted", GrigliaTestata, 3, 5, " 12,50 ", "12,5"},
        {"an integer column too", GrigliaDettaglio, 7, 5, "0", ""},
        {"flags normalised", GrigliaTestata, 10, 5, "si", "S"},
        {"no flag", GrigliaTestata, 23, 5, "x", ""},
        {"text trimmed", GrigliaCostanti, 1, 5, "  Totale\t", "Totale"},
        {"schema numbers", GrigliaSchema, 4, 5, "3,10", "3,1"},
    };
    for (const auto& c : casi) {
        StringGrid& g = h.e.griglia(c.g);
        g.setCell(c.colonna, c.riga, QString::fromLatin1(c.testo));
        CellaLasciataModello(h.e, c.g, c.colonna, c.riga, false);
        EXPECT_EQ(g.cell(c.colonna, c.riga), QString::fromLatin1(c.atteso)) << c.nome;
    }
    StringGrid& s = h.e.Schema;
    // All figures have type 1 from the fixture, so it is the text in column 1, in whatever case,
    // that marks a row as a vertical or horizontal line.
    s.setCell(1, 7, QStringLiteral("Linea verticale"));
    s.setCell(3, 7, QStringLiteral("44"));
    // The last argument is true for Enter. On a vertical line x1 in column 3 is then copied to x2
    // in column 5, which keeps the line upright.
    CellaLasciataModello(h.e, GrigliaSchema, 3, 7, true);
    EXPECT_EQ(s.cell(5, 7), "44");
    s.setCell(1, 8, QStringLiteral("riga ORIZZONTALE"));
    s.setCell(4, 8, QStringLiteral("55"));
    CellaLasciataModello(h.e, GrigliaSchema, 4, 8, false); // Tab: no copy
    // 20 is still the Y2 given by the fixture; the copy from column 4 to column 6 happens only
    // with Enter.
    EXPECT_EQ(s.cell(6, 8), "20");
    CellaLasciataModello(h.e, GrigliaSchema, 4, 8, true);
    EXPECT_EQ(s.cell(6, 8), "55");
}

} // namespace
} // namespace bralvo::test
