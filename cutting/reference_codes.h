// The code at the end of a piece's reference: which sides get edge banding
// (rectangular mode) or which ends are cut at 45 degrees (linear mode). The
// code is plain text after a "#" so that it travels with the reference
// through files, imports and exports; everything that reads or writes it
// goes through here, without a window.
//
// Rectangular mode: " #" and the letters of the banded sides, case-sensitive:
// "L" top and "l" bottom (the sides along the first size), "H" right and "h"
// left (the sides along the second size); " #N" (or "n") no side; no "#" all
// four. Linear mode: " #" and "S" (left end), "D" (right end) or "SD", in any
// case; no code straight ends. Both are on only with "Gestire il calcolo
// della bordatura dei pezzi".
//
// The size corrections a code implies (the band thickness taken off a
// piece's sizes) are CorrezioneLarghezza / CorrezioneAltezza of
// working_mode.h.
#pragma once

#include "cutting/plan_lists.h"

#include <QString>

#include <cstdint>

namespace bralvo {

// ---- Switches ----

// Edge banding is worked out: rectangular mode with "Gestire il calcolo della
// bordatura dei pezzi" on.
bool BordaturaAttiva();
// 45-degree ends are worked out: linear mode with the same setting on.
bool Taglio45Attivo();

// ---- The code in a reference ----

// `CodiceRiferimento`: the first blank-separated word after the first "#";
// empty without "#". `trovato`, when given, tells whether there is a "#".
QString CodiceRiferimento(const QString& riferimento, bool* trovato = nullptr);
// The reference without its code: the word that starts at the "#" removed
// wherever it occurs, the rest trimmed; without "#" the reference unchanged.
QString RiferimentoSenzaCodice(const QString& riferimento);

// ---- Edge banding ----

// The four sides in the order the codes are written.
struct rLatiBordo {
    bool L = false; // first side along the first size (top as drawn)
    bool H = false; // first side along the second size (right)
    bool l = false; // second side along the first size (bottom)
    bool h = false; // second side along the second size (left)

    static rLatiBordo Tutti() { return {true, true, true, true}; }
    bool operator==(const rLatiBordo&) const = default;
};

// The edge length of `quantita` pieces of sizes `misura1` × `misura2`: no
// "#" all four sides, "N" none, else La = q × misura1 for each "L"/"l" and
// Lh = q × misura2 for each "H"/"h" (at most two of each pair). With
// `accumula` each banded side adds round(La) or round(Lh) and q to
// TotaliBordi (working_mode.h; the caller clears it). A code with another
// character, a third letter of a pair or 5 or more characters is reported
// ("Nella decodifica della bordatura" + " #" + code) and its valid letters
// are counted all the same.
double LunghezzaBordatura(const QString& riferimento, bool accumula, int64_t quantita, int64_t misura2,
                          int64_t misura1);
// The sides the dialog shows for the reference: all without "#", none for
// "N"/"n"; "HH" reads as "Hh", "LL" as "Ll", "HLH" as "HLh", "LHL" as "LHl".
// A code that breaks the rules is reported ("Nella decodifica della
// bordatura #" + code) and read as far as it is valid.
rLatiBordo DecodificaBordatura(const QString& riferimento);
// The reference without its code, then: nothing for all four sides, " #N"
// for none, else " #" and the letters in the order L, H, l, h.
QString CodificaBordatura(const QString& riferimento, const rLatiBordo& lati);
// The reference with its edge letters turned for a piece laid rotated
// (L→H, H→l, l→h, h→L), every "#" + old code replaced. A reference without
// "#" or with "N"/"n" is returned unchanged; a code with another character or
// of 5 or more characters is reported ("Nella decodifica della bordatura" +
// " #" + the reference) and the reference returned unchanged.
QString RuotaCodiceBordatura(const QString& riferimento);

// ---- 45-degree ends ----

struct rEstremi45 {
    bool Sinistra = false; // "S"
    bool Destra = false;   // "D"

    bool operator==(const rEstremi45&) const = default;
};

// The cut ends of the reference: the code trimmed and upper-cased, each "S"
// the left end, each "D" the right end. Another letter or a code of 3 or more
// characters is reported ("Nella decodifica dei Tagli #" + code); a long
// code is not read at all.
rEstremi45 DecodificaTaglio45(const QString& riferimento);
// 0 without Taglio45Attivo(), else 0 none, 1 left, 2 right, 3 both.
int CodiceTaglio45(const QString& riferimento);
// The reference without its code, then " #" and "S", "D" or "SD"; nothing
// for straight ends.
QString CodificaTaglio45(const QString& riferimento, const rEstremi45& estremi);

// ---- Codes of a split piece ----
// A piece too large for its stock is split into the shortened row
// (`divisa`, the part at the start of the size) and a new remainder row
// (`nuova`, which starts at the split); both start with the same reference.

// `AggiornaCodiciBordo`: call with BordaturaAttiva(). A split along the first
// size (`lungoMisura1`) takes side H off the shortened row and side h off the
// new row; along the second size it takes l off the shortened row and L off
// the new row. No "#": "#Llh" / "#LHl" (first size), "#LHh" / "#Hlh"
// (second size) are appended after a blank; "N"/"n" stays. Otherwise the code
// is rewritten in place (the text after it follows it): a code holding both
// cut sides loses the row's own cut side; a code holding only one of them
// stays on the row that keeps that side, and the other row gets the code's
// letters of the two sides along the split ("N" when none); a code holding
// neither stays on both.
void AggiornaCodiciBordo(QString& divisa, QString& nuova, bool lungoMisura1);
// 45-degree ends of a split along the length: call with Taglio45Attivo().
// The shortened row keeps only its left cut end, the new row only its right
// one; a row left with no cut end loses its code. A reference whose code is
// not a valid 45-degree code is left as it is.
void AggiornaCodiciTaglio45(QString& divisa, QString& nuova);

// ---- Placed pieces ----
// `pezzo` is a record of the placed pieces (ListaProdotti); its order row is
// found in the piece descriptions by the absolute row id.

// True when the piece lies rotated: its sizes differ and its first size
// equals the second size of its order row; false for no piece or no row.
bool PezzoRuotato(const rNodoPiano* pezzo, const ListaProdIniz& descrizioniPezzi);
bool PezzoRuotato(const rNodoPiano* pezzo); // ListePiano.ListaDescrPezzi
// The reference to show for a placed piece: its order row's reference, with
// the banding code turned when banding is on and the piece lies rotated.
QString RiferimentoPezzoPosato(const rNodoPiano* pezzo, const ListaProdIniz& descrizioniPezzi);
QString RiferimentoPezzoPosato(const rNodoPiano* pezzo);
// Exchanges the two texts (the size texts of the piece) in rectangular mode
// with "Indicare Larghezza e Altezza originali nei pezzi ruotati" on when the
// piece lies rotated.
void ScambiaTestiSeRuotato(const rNodoPiano* pezzo, const ListaProdIniz& descrizioniPezzi, QString& a,
                           QString& b);
void ScambiaTestiSeRuotato(const rNodoPiano* pezzo, QString& a, QString& b);

} // namespace bralvo
