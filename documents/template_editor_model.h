// The template editor's content without its window: the four grids of the
// editor (header fields, detail columns, constants, schema figures) in their
// cell forms and the other values its controls show, the conversions between
// them and the template model both ways, and the element of the template
// under a point of the sheet. The editor window binds its controls to these.
#pragma once

#include "documents/print_template.h"
#include "foundation/string_grid.h"

#include <QString>

namespace bralvo {

// The editor's grids, named by the numbers the editor gives them.
enum GrigliaModello { GrigliaNessuna = 0, GrigliaTestata = 1, GrigliaDettaglio = 3, GrigliaCostanti = 6, GrigliaSchema = 7 };

constexpr int ColonneGrigliaCampiModello = 26;
constexpr int ColonneGrigliaSchema = 10;

struct rEditorModello {
    StringGrid Testata{ColonneGrigliaCampiModello, NumeroCampiTestata + 1};
    StringGrid Dettaglio{ColonneGrigliaCampiModello, NumeroCampiDettaglio + 1};
    StringGrid Costanti{ColonneGrigliaCampiModello, NumeroCampiCostanti + 1};
    StringGrid Schema{ColonneGrigliaSchema, NumeroFigure + 1};
    // The values of the other controls (sheet, images, detail barcode,
    // separator, options), held as the model holds them; its grid arrays
    // are not used.
    rModelloStampa Valori;

    StringGrid& griglia(GrigliaModello g);
    const StringGrid& griglia(GrigliaModello g) const;
};

// Fills every grid (headings, row numbers, captions, cells) and the
// controls' values from a model. Reals with format code 11 and integers
// blank when 0, flags as the yes letter or blank, the figure by its name.
void ModelloInEditor(const rModelloStampa& modello, rEditorModello& editor);
// Takes the grids and the controls' values into a model, writing no file.
// The model's reserved values stay as they were. A number that does not
// parse reads as 0 and makes the result false.
bool EditorInModello(const rEditorModello& editor, rModelloStampa& modello);

// Reads the template file into the model and the editor.
void CaricaModelloInEditor(const QString& file, rEditorModello& editor);
// Takes the editor into the model (one "Dati numerici errati" for numbers
// that do not parse) and writes the file; false when it was not written.
bool SalvaModelloDaEditor(const rEditorModello& editor, const QString& file);

// The element under a point of the sheet (mm): header fields, then detail
// columns (at the middle of the first detail row), then constants, then
// figures; the first hit wins. None for x or y not above 0.
struct rElementoModello {
    GrigliaModello Griglia = GrigliaNessuna;
    int Riga = 0;
    bool operator==(const rElementoModello&) const = default;
};
rElementoModello ElementoAlPunto(const rModelloStampa& modello, double x, double y);

} // namespace bralvo
