// The optimiser's input: the active rows of the stock table and the order
// table turned into the plan lists (pieces to produce, stock still to cut,
// stock as read and the two description lists), the checks that the data can
// be optimised at all and that every piece fits some stock of its material
// (with the offer to split pieces that are too large), and the two stock
// tricks of a run undone afterwards (unlimited stock for the needed-stock
// calculation, roll stock for the roll-length calculation).
//
// Everything works on the two string grids and the plan lists alone, so a
// test or a benchmark drives it without a window. The grids are read through
// the column layout ColonneGriglie (working_mode.h); the changes made to them
// are few and named below: upper-cased material cells, quantities "1",
// split rows with their notes and codes, compaction and row codes.
// Questions and errors go through the dialog service.
//
// How the run control uses this unit, per run:
//   LunghezzaTotalePezzi = LunghezzaRotoloCheck;       // a roll counts as long as that
//   ok = ControllaDisponibilita(tabelle);               // may add split order rows
//   CompattaENumeraTabelle(pannelli, commessa);
//   RiepilogoDisponibilita(tabelle, false);             // availability.h: needed count
//   QuantitaPannelliUno(pannelli);
// and per loop, once the tables are locked:
//   righePezzi = RighePezzi(commessa); righePannelli = RighePannelli(pannelli);
// and per iteration of a loop (material or none):
//   LiberaListePiano(...);
//   PreparaPezzi(commessa, righePezzi, materiale, primaIterazione);
//   PreparaPannelli(pannelli, righePannelli, materiale, primaIterazione);
//   if (primaIterazione && !ControllaDatiOttimizzazione()) stop;
// and after the loop, with the best result back in the lists:
//   RipristinaQuantitaPannelli(); AccorciaRotoli();
//
// Row identifiers. Every active row of a table gets its own identifier, which
// the plan records carry and the results, labels and exports show: the number
// read from the row's code (column 0, digits only) when it is above 0 and no
// earlier row of the table took it, else a fresh number above the largest
// code of the table. No two rows share one and none is 0, whatever the codes
// typed or imported (duplicates, blanks, text).
//
// Records that cannot be cut. A piece or a stock row whose net size (after
// trims and size corrections) is 0 or less, or whose quantity is below 0,
// enters its lists with key -1 (given up), after all other records: the
// placement skips it and it shows as not produced or not used.
// ControllaDatiOttimizzazione asks whether to go on with such records.
#pragma once

#include "cutting/plan_lists.h"
#include "foundation/string_grid.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace bralvo {

// A material filter: a material code compared exactly with the material cell
// of each row, or none (every material).
using FiltroMateriale = std::optional<QString>;
inline const FiltroMateriale TuttiIMateriali = std::nullopt;

// The two input tables of a run, and what must hear that the order table
// grew (the order summary of the main window); the hook may be empty.
struct rTabelleInput {
    StringGrid* Pannelli = nullptr;
    StringGrid* Commessa = nullptr;
    std::function<void()> CommessaCambiata;
};

// ---- Program-wide values ----

// Totals of the pieces built by the last PreparaPezzi: the effective
// quantities, and the first sizes (corrections and kerf included) times the
// effective quantities. The total length is the length of a roll.
extern int64_t QuantitaTotalePezzi;
extern int64_t LunghezzaTotalePezzi;
// The length a roll counts as while the availability check runs; the run
// control puts it into LunghezzaTotalePezzi before the check.
inline constexpr int64_t LunghezzaRotoloCheck = 100000000;
// Added to the quantity of a stock row (not a remnant) with the needed-stock
// calculation, so that the placement never runs out of it.
inline constexpr int64_t QuantitaIllimitata = 100000;
// The identifiers of the stock rows that are rolls (first size 0 or less
// with "Calcolo lunghezza "Rotoli""), kept up to date by PreparaPannelli for
// every row it reads. AccorciaRotoli knows rolls by these identifiers, which
// survive the read-back of a solutions file, and never by their length.
extern std::unordered_set<int64_t> RigheRotolo;
// Set by PrimoMaterialeAttivo: the first active material of the order,
// upper case, reduced to the characters a file name may hold.
extern QString MaterialeChiave;
// The last result of PiuRigheStessoMateriale.
extern bool PiuRigheMateriale;

// What the stock rows need from the materials table: the remnant-limit text
// of the materials row of a stock record (a "|"-terminated record; the first
// field is used). Installed by the materials table; empty: no limits.
extern std::function<QString(const rNodoPiano& pannello, const QString& materiale)> LimitiRestoMateriale;

// ---- Row identifiers ----

// The identifier of every row of the table (index = row; 0 for row 0 and for
// inactive rows), by the rule above.
std::vector<int64_t> IdRigheTabella(const StringGrid& griglia);
// Before a run: rows with data move up over blank rows in both tables, and
// every blank row code gets the row number, or a fresh number above the
// largest code of its table when another row already has that number.
void NumeraCodiciVuoti(StringGrid& griglia);
void CompattaENumeraTabelle(StringGrid& pannelli, StringGrid& commessa);

// ---- What a run reads of each row once ----

// What the builders read of a table that cannot change while a run holds the
// tables locked: the identifier of every row (IdRigheTabella), the last row
// with a quantity, the cells of each active row up to it read as numbers
// (the settings they depend on, units and working mode, hold for the whole
// run), and, for the stock table, whether some row has a priority. A loop
// takes it once and hands it to every rebuild of its lists, so that an
// iteration neither walks the whole table (about 1300 rows by default) nor
// parses its texts again. Taken from a table that has since changed it would
// give other lists: take it after the tables are locked.
struct rRigaLetta {
    QString Materiale;
    QString Riferimento;         // order: reference; stock: description
    QString Nota;                // the row's note
    int64_t Quantita = 0;        // as typed
    int64_t Misura1 = 0;         // as typed (a roll: 0 or less)
    int64_t Misura2 = 0;         // as typed; in linear mode one metre
    int64_t Correzione1 = 0;     // order: size corrections of the reference code
    int64_t Correzione2 = 0;
    int64_t Colore = 0;          // order: colour mark
    bool Ruota = false;          // order: "Rot" is a yes
    bool Resto = false;          // stock: the description marks a remnant ("{R}")
    int64_t Priorita = 0;        // stock: "Pr."
    bool Errore = false;         // a number of the row did not read
};
struct rRigheTabella {
    std::vector<int64_t> Id;     // 0 for row 0 and for inactive rows
    int Ultima = 0;              // the last active row with a quantity
    std::vector<rRigaLetta> Righe; // rows 0 .. Ultima; only active rows are read
    bool ConPriorita = false;    // stock table: some row's "Pr." reads as a number other than 0
};
rRigheTabella RighePezzi(const StringGrid& commessa);
rRigheTabella RighePannelli(const StringGrid& pannelli);

// ---- Building the lists ----

// Appends a piece record per active order row with a quantity and sizes
// (of the material, when one is given) to ListaDaProdurre, with its rotated
// twin in rectangular mode when "Rot" is a yes and the two sizes differ; with
// `descrizioni` (forced on without a material) also its description. Resets
// and fills the two totals. An unreadable number reads as 0 and shows "Dati
// numerici errati" once.
void PreparaPezzi(const StringGrid& commessa, const FiltroMateriale& materiale, bool descrizioni,
                  rListePiano& liste = ListePiano);
// The same with the rows read once (RighePezzi of the same table).
void PreparaPezzi(const StringGrid& commessa, const rRigheTabella& righe, const FiltroMateriale& materiale,
                  bool descrizioni, rListePiano& liste = ListePiano);
// Appends a stock record per active stock row (of the material) to
// ListaRimanenti and, with `descrizioni` (forced on without a material), to
// ListaDisponibili with its description. Call after PreparaPezzi: a roll is
// as long as the pieces built then, and the size pair comes from them.
void PreparaPannelli(const StringGrid& pannelli, const FiltroMateriale& materiale, bool descrizioni,
                     rListePiano& liste = ListePiano);
// The same with the rows read once (RighePannelli of the same table).
void PreparaPannelli(const StringGrid& pannelli, const rRigheTabella& righe, const FiltroMateriale& materiale,
                     bool descrizioni, rListePiano& liste = ListePiano);
// PreparaPezzi then PreparaPannelli of a loop's rebuilds, with the rows read
// once (RighePezzi and RighePannelli of the tables, which must outlive it):
// the records each row makes are worked out again only when what they
// depend on (the material, the tolerance, the kerf, the mode, the needed
// stock and roll calculations, the placement's use of priorities) has
// changed since the last rebuild; the records are made, their random keys
// drawn, the totals and the name table set, as the two would.
class rPreparazioneListe {
public:
    rPreparazioneListe(const rRigheTabella& pezzi, const rRigheTabella& pannelli);
    ~rPreparazioneListe();
    rPreparazioneListe(const rPreparazioneListe&) = delete;
    rPreparazioneListe& operator=(const rPreparazioneListe&) = delete;
    void Prepara(const FiltroMateriale& materiale, bool descrizioni, rListePiano& liste = ListePiano);

private:
    struct rVoci;
    const rRigheTabella& m_righePezzi;
    const rRigheTabella& m_righePannelli;
    std::unique_ptr<rVoci> m_voci;
};
// With the roll calculation on and a size not above 0, the total length of
// the pieces; otherwise the size itself.
int64_t LunghezzaRotolo(int64_t misura);

// A record given up by the builders (key -1, a net size of 0 or less or a
// quantity below 0). It stays in its list to the end of the run, so that it
// shows as not produced or not used; nothing ever places or cuts it.
inline bool RecordRinunciato(const rNodoPiano& r)
{
    return r.Chiave < 0 && (r.LargNetta <= 0 || r.AltzNetta <= 0 || r.Quantita < 0);
}
// A piece still wanted that a placement could have laid: a quantity above 0,
// not a rotated twin, not given up by the builders.
bool PezzoNonPiazzato(const rNodoPiano& r);
// Takes the given-up records out of the list, in list order, into `fuori`
// (emptied first): the purges of the tidy-up drop every record with no size
// or quantity. RimettiRinunciati appends them again at the end of the list.
void TogliRinunciati(rListaPiano& lista, std::vector<rNodoPiano>& fuori);
void RimettiRinunciati(rListaPiano& lista, const std::vector<rNodoPiano>& fuori);

// ---- Checks ----

// The lists just built can be optimised: pieces and stock exist, the machine
// maxima leave some stock and every piece usable, the stock suffices (asked
// without the needed-stock calculation) and no record is empty (asked).
// Errors in the error box, questions in the question dialog; false when the
// run must not go on.
bool ControllaDatiOttimizzazione(const rListePiano& liste = ListePiano);
// Every order row can be produced from some stock row of its material. Upper-
// cases the material cells, gives empty stock quantities "1" when a stock
// calculation is on, and with " Spezzettare i pezzi di dimensioni grandi "
// splits pieces too large for their stock into order rows that fit (asking
// once per check with "Si, con conferma"). True when every piece can be
// produced or a split was made, and no number was unreadable.
bool ControllaDisponibilita(rTabelleInput& tabelle);
// The piece of the order row fits some active stock row of its material
// (rotated too, when "Rot" is a yes). No kerf enters the test.
bool PezzoProducibile(const StringGrid& pannelli, const StringGrid& commessa, int riga, bool& errore);

// ---- Table helpers of the run ----

// With the roll or the needed-stock calculation on, "1" into the quantity of
// every stock row that has a material and an empty or zero quantity.
void QuantitaPannelliUno(StringGrid& pannelli);
// Sets and returns MaterialeChiave.
QString PrimoMaterialeAttivo(const StringGrid& commessa);
// Some active stock row (of the material) has a later active stock row with
// exactly the same material; also kept in PiuRigheMateriale.
bool PiuRigheStessoMateriale(const StringGrid& pannelli, const FiltroMateriale& materiale);
// After the first active order row, an active order row has another material.
bool CommessaMultiMateriale(const StringGrid& commessa);
// The distinct materials of the active order rows with a quantity, in order of
// first appearance, each followed by "|": the materials of a run.
QString MaterialiCommessa(const StringGrid& commessa);

// ---- After a run ----

// Needed-stock calculation: the quantity of every remaining stock record above
// 50000 loses QuantitaIllimitata (a negative result: more items are needed
// than exist).
void RipristinaQuantitaPannelli(rListePiano& liste = ListePiano);
// Roll-length calculation: every used roll is shortened to the length cut
// from it (its tail remnant goes), the stock as read and the description of
// its row take that length, and rolls not cut at all leave the remaining
// stock.
void AccorciaRotoli(rListePiano& liste = ListePiano);

} // namespace bralvo
