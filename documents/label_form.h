// The label window's rules without its widgets: the values of the window
// that are not in the parameter set, the cell forms of the "Campi" and
// "Costanti" grids both ways, the row commands and their row clipboard, the
// sort of the data table, which controls show, the window configuration file
// "~01", and the label size that follows from the page. The window
// (label_window.h) binds its controls to these.
#pragma once

#include "documents/label_parameters.h"
#include "documents/label_renderer.h"
#include "foundation/string_grid.h"

#include <QString>

#include <array>
#include <functional>

namespace bralvo {

// What the window holds beside the parameter set. The copy count, the copy
// choice and "Non considerare i Pezzi duplicati" are both window values (the
// run's options) and parameters (CopieEtichetta, CopiePerPezzi,
// SaltaDuplicati): the window's are taken into the set when it is collected.
struct rFinestraEtichette {
    QString File = QStringLiteral("Articoli"); // the file box
    rOpzioniEtichette Opzioni;
    bool ChiudiDopoStampa = true; // "Chiudi finestra dopo la stampa"

    bool operator==(const rFinestraEtichette&) const = default;
};

// Row clipboard of "Copia" and "Incolla" and the direction of the next
// "Ordina" (descending first): they outlive the window for the whole run.
extern QString AppuntiRigaEtichette;
extern bool OrdineCrescenteEtichette;

// The label file used last in the current mode, kept in the last-run state.
QString& UltimoFileEtichette();
// The label set the window opens on: the one used last in the mode while
// its file is there, else the starter set. A program folder without the
// starter (a new one, or an archive folder moved elsewhere) gets it written
// into the archive folder first, from the program's own, so that the window
// never opens on an empty set for want of a file.
QString FileEtichetteApertura();

// ---- The two item grids ----

constexpr int ColonneGrigliaCampi = 18;
constexpr int ColonneGrigliaCostanti = 16;

// The name of data field n in the field list: the computed fields' names
// (16, 19 and 20 always; 15, 17, 18, 21 and 22 in panel mode), else the
// header of column n - 1 of the data table, trimmed.
QString NomeCampoEtichetta(int n, const StringGrid& dati);

// Fills the grids (91 rows: the header and one row per item) from the
// parameter set. Reals with format code 11, integers blank when 0, flags as
// the yes letter or blank.
void CampiInGriglia(StringGrid& campi, const StringGrid& dati);
void CostantiInGriglia(StringGrid& costanti);
// Takes the grids back into the parameter set; a number that does not parse
// reads as 0 and makes the result false (the caller reports it once).
bool GrigliaInCampi(const StringGrid& campi);
bool GrigliaInCostanti(const StringGrid& costanti);

// ---- Row commands (row 1 to 90; `campi` selects the grid's layout) ----

// "Cancella riga": "Campi" columns 2 to 17, "Costanti" 1 to 15.
void CancellaRigaEtichette(StringGrid& griglia, int riga, bool campi);
// "Copia": columns 1 to the last as one multi-value text; no row (riga
// below 1) empties the clipboard.
void CopiaRigaEtichette(const StringGrid& griglia, int riga);
// "Incolla": "Campi" skips the clipboard's field name and fills columns 2
// onward, "Costanti" fills 1 onward; missing values write empty cells.
void IncollaRigaEtichette(StringGrid& griglia, int riga, bool campi);
// "Carattere": the font dialog on the row's font (size clamped to 6..72);
// confirmed, the row takes face, style code (4 underlined, else 1 bold plus
// 2 italic), size and colour (clamped to 0..16777216). False when cancelled.
bool CarattereRigaEtichette(StringGrid& griglia, int riga);
// "Allinea": the alignment picker on column 9; a confirmed code is written
// there, blank for 0. The picker gets the code and answers whether it was
// confirmed.
using SceltaAllineamento = std::function<bool(int& codice)>;
bool AllineaRigaEtichette(StringGrid& griglia, int riga, const SceltaAllineamento& scegli);

// ---- The data table ----

// "Ordina" on a column of the label data table: numeric on columns 2 to 5
// and on the result tables' second size and stock item (text where a value
// does not parse), in the direction of OrdineCrescenteEtichette, which is
// then inverted.
void OrdinaDatiEtichette(int colonna);
// "Ordina le etichette rispetto ai pannelli": ascending by stock item.
void OrdinaEtichettePerPannelli();

// ---- Which controls show ----

struct rImmagineVisibile {
    bool Posizione = false; // "da X" ... "a Y (=0 auto)"
    bool Nome = false;      // "Nome" and "Sfoglia..."
    bool DaFile = false;    // "Immagine da file"
    bool Foto = false;      // "Foto del materiale" (picture 4: its note)
    bool Bordatura = false; // "Bordatura del pezzo"
    bool Note = false;      // "Nome file sul campo "Note""
};

struct rVisibilitaEtichette {
    bool CopieEsatte = false;         // the "esattamente:" count
    bool SaltaDuplicati = false;      // "Non considerare i Pezzi duplicati"
    bool EtichetteUsate = false;      // "Numero di etichette già utilizzate"
    bool MargineSupSuccessive = false;
    bool MargineSinSuccessive = false;
    std::array<rImmagineVisibile, NumeroImmaginiEtichetta> Immagini{};
};

// From the window's values and a parameter set holding the controls' state
// (rows, columns and the picture choices).
rVisibilitaEtichette VisibilitaEtichette(const rFinestraEtichette& f, const rParametriEtichette& p);

// A label width of 0 becomes usable width / columns and a height of 0
// usable height / rows, when both are positive.
void CompletaDimensioniEtichetta(rParametriEtichette& p);

// ---- Window configuration "~01" ----

// The first line, the 13 values, ten empty lines and the closing mark.
// Failing to write is reported with the path; false then.
bool ScriviConfigurazioneEtichette(const QString& percorso, const rFinestraEtichette& f);
// Line 1 goes into the file box and `caricaFile` loads it before the flags
// are applied; a flag is on unless its line is exactly "0". Unparsable
// numbers read as 0 and give "Dati numerici errati" after the file. False
// (nothing changed) for a blank path or a file that cannot be read.
bool LeggiConfigurazioneEtichette(const QString& percorso, rFinestraEtichette& f,
                                  const std::function<void(const QString&)>& caricaFile);

} // namespace bralvo
