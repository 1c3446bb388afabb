// The export of a string grid to a delimited or fixed-width text file: the
// working copy taken from the source grid, the export choices kept per
// working mode in the last-run state, and the function that turns a working
// copy and a set of choices into the lines of the file. The export window
// and the at-once export after a run both call that function, so the same
// choices always write the same bytes.
#pragma once

#include "foundation/string_grid.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace bralvo {

// The export's limits: columns and rows of the working copy, the last
// column written, and the widths of the row number and extra fields.
inline constexpr int MaxColonneEsportazione = 999;
inline constexpr int MaxRigheEsportazione = 9999999;
inline constexpr int UltimaColonnaScritta = 90;
inline constexpr int LarghezzaNumeroProgressivo = 6;
inline constexpr int LarghezzaTitoloAggiuntivo = 99;
inline constexpr int LarghezzaTestoAggiuntivo = 999;

// Delimiter items 0 to 11; the last one ends every field with a line end.
inline constexpr int DelimitatoreInvio = 11;

// The export choices (EsportazioneTesto).
struct rSceltaEsportazione {
    QString Campi;       // one yes letter or "N" per column: the ticked columns
    QStringList Larghezze; // row 1 of the width grid, one text per column
    QStringList Ordine;    // row 1 of the order grid, one text per column
    bool LarghezzaFissa = false;
    int SeparatoreTesto = 0; // 0 none, 1 single quote, 2 double quote
    int Delimitatore = 2;    // 0 to 11, 2 tab
    bool NumeroProgressivo = false;
    bool NomiCampi = true;
    bool DecimaliPunto = false;
    bool Automatico = false;
    bool ColonnaAggiuntiva = false;
    QString TestoAggiuntivo;
    QString Cartella; // the export folder as stored (may begin with ".")
    QString NomeFile; // bare file name
};

// The working copy: the rows from `primaRiga` to `ultimaRiga` and the first
// `colonne` columns of the source, the first row copied becoming row 0 (the
// titles); the counts are kept within 1..999 columns and 1..9,999,999 rows.
// The copy keeps the source's kind tag.
StringGrid CopiaEsportazione(const StringGrid& sorgente, int colonne, int ultimaRiga, int primaRiga);

// The columns whose cells are numbers for a grid kind: 0, 3 and 4 and the
// second size (stock 1, order 2), or the second size, measures and stock-item
// columns of the result tables (3 and 4); no column for any other kind.
bool ColonnaNumericaEsportazione(int tipoGriglia, int colonna);
// A numeric cell as it is exported: with the decimal point "." is dropped and
// "," becomes "."; blanks always go.
QString NumeroEsportato(const QString& cella, bool decimaliPunto);

// The delimiter text of an item (empty for none and for "invio").
QString TestoDelimitatore(int indice);
// The file name a title gives: only blanks, "-", "_", digits and unaccented
// letters kept, ".txt" added.
QString NomeFileEsportazione(const QString& titolo);
// The file: the folder joined with the name, ".txt" added when the name has
// no extension; empty when the name is blank.
QString PercorsoEsportazione(const rSceltaEsportazione& s);

// The ticks of the columns from the option string (a column beyond its end is
// not ticked), and back.
std::vector<bool> SpunteDaCampi(const QString& campi, int colonne);
QString CampiDaSpunte(const std::vector<bool>& spunte);

// The lines of the file, and what could not be read: a width that is no
// number (counted as 0) and an order value that is no number (it matches no
// position).
struct rRigheEsportazione {
    QStringList Righe;
    bool LarghezzaErrata = false;
    bool OrdineErrato = false;
};
rRigheEsportazione RigheEsportazione(const StringGrid& copia, const rSceltaEsportazione& s);

// The stored choices of the current working mode, normalised (the option
// string upper-cased, 11 yes letters when it holds none), and back. The
// export folder is the program-wide one.
rSceltaEsportazione SceltaEsportazioneSalvata();
void MemorizzaSceltaEsportazione(const rSceltaEsportazione& s);

// Writes the file of the choices: the export folder is created when missing,
// and the file replaces an older one only when written whole. `segnala`:
// "Dati numerici errati" for widths and order values that are no number,
// and an error box naming the folder or the file that could not be written.
// True when the file was written.
bool ScriviEsportazione(const StringGrid& copia, const rSceltaEsportazione& s, bool segnala);

// Before the window's export writes: false, after the refusal, for a file
// kept for the administrator (the users file, the access log), and false
// when the file exists and the user does not confirm writing over it ("Confermi
// riscrittura"). The at-once export after a run replaces its files without a
// question, as it always has.
bool ConfermaFileEsportazione(const rSceltaEsportazione& s);

// The at-once export with the stored choices: no window, no notice, the
// choices not stored. An error is not shown: the caller reports the files
// that failed. True when the file was written.
bool EsportaGrigliaSubito(const StringGrid& sorgente, int colonne, int ultimaRiga, int primaRiga,
                          const QString& titolo);

} // namespace bralvo
