// The plan catalogue without its window: the options file of the catalogue
// (one declared table for the mode file and the named "~05" copies), the
// screen and print layouts of its thumbnail cells, the cells of a screen
// page, paging and the click. The window only draws what these compute.
#pragma once

#include "foundation/settings_lines.h"
#include "reports/plan_view_inputs.h"

#include <QString>

class QImage;
class QPainter;

#include <cstdint>
#include <optional>
#include <vector>

namespace bralvo {

// The options of the catalogue: screen ("V") and print ("S") sides.
struct rParametriElenco {
    int64_t Colonne = 3;      // screen columns
    int64_t Carattere = 6;    // screen font size
    int64_t MaxRighe = 2;     // rows per screen page, 0 = no maximum
    bool NumV = true, MatV = true, MisV = true, PezV = true, ResV = true, TagV = true, ScrV = false,
         ClrV = true;
    int64_t ColonneSt = 3;    // print columns
    int64_t CarattereSt = 6;  // print font size
    bool NumS = true, MatS = true, MisS = true, PezS = true, ResS = true, TagS = true, ScrS = true,
         ClrS = true;
    bool FtoV = true, FtoS = true;
};

const SettingsTable<rParametriElenco>& TabellaParametriElenco();
// The options as the window is created in the given mode (bar mode: one
// column, four rows a page).
rParametriElenco ParametriElencoPredefiniti(bool modoBarre);
// The screen columns at the last closing of the catalogue (0 before the
// first, at least 1 after): they stand in for the mode's default at the
// next opening; the settings file read afterwards still has the last word.
extern int64_t ColonneElencoRicordate;
// The settings file of the mode: "FormCatMulti.dat" or "FormCatMultiL.dat" in
// `cartella`.
QString FileParametriElenco(const QString& cartella, bool modoBarre);
// Reads the options over `p`; a blank name or a file that does not open
// changes nothing. Bad numbers read as 0 and report "Dati numerici errati".
void LeggiParametriElenco(const QString& file, rParametriElenco& p);
bool SalvaParametriElenco(const QString& file, const rParametriElenco& p);

// A page picture taller than this cannot be made: the screen page takes only
// the rows that fit.
inline constexpr int kAltezzaMassimaPagina = 32767;
struct rLayoutElenco {
    int colonne = 0;
    int righe = 0;          // rows per page
    int larghezzaCella = 0;
    int altezzaCella = 0;
    int passoX = 0;
    int passoY = 0;
    int altezzaRiga = 0;    // one text line
    int origineX = 1;       // the first cell
    int origineY = 1;
    int larghezzaPagina = 0; // screen: the page picture
    int altezzaPagina = 0;
    int cellePerPagina() const { return colonne * righe; }
};

// The screen page for a client area `larghezzaClient` wide, text lines of
// height `altezzaW` (of "W"), `numeroPiani` plans. Nothing when no page can be
// laid out: no plans, a column count below 1, cells of no width.
std::optional<rLayoutElenco> LayoutSchermoElenco(int larghezzaClient, int altezzaW, int64_t numeroPiani,
                                                 int64_t colonne, int64_t maxRighe, bool modoBarre);
// The print page on a sheet of the given size in device pixels. A cell with
// its three text lines taller than the sheet takes one row per page, the
// cell lowered to the usable height less three lines. Nothing when even that
// leaves no room.
std::optional<rLayoutElenco> LayoutStampaElenco(int larghezzaPagina, int altezzaPagina, int altezzaW,
                                                int64_t colonne, bool modoBarre);
int64_t PagineStampaElenco(const rLayoutElenco& l, int64_t numeroPiani);

// One thumbnail cell of a page: its corner and the plan position j (1-based).
struct rCellaElenco {
    int x = 0;
    int y = 0;
    int64_t piano = 0;
};
// The cells of the page that begins after `offset` plans, in cell order.
std::vector<rCellaElenco> CelleElenco(const rLayoutElenco& l, int64_t offset, int64_t numeroPiani);
// The position of plan j on a print page, 1-based, counted from the margins.
rCellaElenco CellaStampaElenco(const rLayoutElenco& l, int64_t j);
// The plan of the first cell that holds the point, or 0 between thumbnails.
int64_t PianoInCella(const std::vector<rCellaElenco>& celle, const rLayoutElenco& l, int x, int y);

bool PaginaPrecedenteAttiva(int64_t offset);
bool PaginaSuccessivaAttiva(const rLayoutElenco& l, int64_t offset, int64_t numeroPiani);
int64_t OffsetPaginaSuccessiva(const rLayoutElenco& l, int64_t offset, int64_t numeroPiani);
int64_t OffsetPaginaPrecedente(const rLayoutElenco& l, int64_t offset);

// The measure font of a thumbnail: the main window's size scaled by the cell
// diagonal over the main drawing's diagonal, within 3 .. 72; a drawing of no
// diagonal keeps it.
int64_t CarattereMisureMiniatura(int larghezzaCella, int altezzaCella, double diagonale, int64_t carattere);


// The drawing options of one side (screen or print) of the options.
OpzioniDisegno OpzioniElenco(const rParametriElenco& p, bool stampa);
// The description line of plan `piano`: the item word, its short reference,
// its sizes with the stock margins and the material, as the options ask.
QString DescrizioneMiniatura(int64_t piano, bool materiale, bool misure);
// Renders plan `piano` into BitmapPiano at a cell of the given size; false
// when the plan has no record. `descrizione` receives its description line.
bool MiniaturaPiano(const QString& didascalia, int64_t piano, const rParametriElenco& p, bool stampa,
                    int larghezzaCella, int altezzaCella, QString& descrizione);

// One cell of the catalogue on the screen or the printer: the thumbnail
// scaled into the c x h cell at (x, y) and centred, its frame from
// (x - 1, y - 1) to (x + c + 2, y + h) over it, and under it in lines of
// height `riga` the label (when `numero`) and the description.
void DisegnaCellaElenco(QPainter& p, int x, int y, int c, int h, int riga, const QImage& miniatura, bool numero,
                        const QString& etichetta, const QString& descrizione);

} // namespace bralvo
