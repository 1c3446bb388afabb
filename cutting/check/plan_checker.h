// Plan checker: validates any set of plan lists and lists what is wrong with
// them in words a developer can read. Tests run it after every placement and
// the benchmark programs after every run; the product never calls it.
//
// A plan is sound when:
// - every record's net sizes are its sizes less one kerf;
// - every placed piece lies inside the usable area of its plan's stock item
//   (positions from the usable corner, sizes with their kerf), and is of the
//   stock item's material;
// - no two placed pieces of a plan overlap, each with its kerf;
// - every cut line lies inside the usable area and crosses no piece (the band
//   a cut removes is its net extent; a piece's kerf may be cut away, its net
//   area may not);
// - the pieces of each plan can be separated by recursive full-length cuts
//   (guillotine layout);
// - for each order row, produced plus still-to-produce pieces equal its
//   effective quantity, and both records of a twin pair point at each other
//   and keep the same quantity;
// - no stock row gives more items to plans (records of ListaUtilizzati) than
//   it had (its ListaDisponibili quantity, else its description's), unless
//   stock is unlimited, as with the needed-stock calculation;
// - every record with a plan above 0 belongs to a plan of ListaUtilizzati,
//   every placed piece, waste area and cut has a plan, and no plan number is
//   used twice (the pieces to produce are left out: the placement keeps
//   scratch values in their plan field);
// - pieces lie rotated, and rotated twins exist, only for rows that may rotate;
//   a placed piece has the sizes of its order row, one way or the other.
//
// The overlap, cut and guillotine checks sort and sweep, so plans of thousands
// of pieces check in well under a second.
#pragma once

#include "cutting/plan_lists.h"

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace bralvo {

// What a plan is checked against beyond the lists themselves.
struct PlanCheckRules {
    // Blade thickness in internal units; the program parameters' kerf when unset.
    std::optional<int64_t> kerf;
    // Effective quantity of every order row (the entered quantity with the
    // production tolerance applied), by row id. Rows the lists name that are
    // missing here are faults.
    std::map<int64_t, int64_t> effectiveQuantities;
    // Order rows whose pieces may be laid rotated.
    std::set<int64_t> rotatableRows;
    // Stock is unlimited (needed-stock calculation): skip the stock count.
    bool unlimitedStock = false;
};

enum class PlanFaultKind {
    RecordSize,         // net sizes are not the sizes less one kerf, or a piece or
                        // cut has no sensible size
    PieceOutsideStock,  // a piece reaches outside its stock item's usable area
    WrongMaterial,      // a piece lies on a stock item of another material
    PiecesOverlap,      // two pieces of a plan overlap (kerf included)
    CutOutsideStock,    // a cut line reaches outside the usable area
    CutThroughPiece,    // a cut line crosses a piece's net area
    NotGuillotine,      // some pieces cannot be separated by full-length cuts
    WrongCount,         // produced + to produce differs from the effective quantity
    TwinMismatch,       // a twin pair holds different quantities or its links are not mutual
    StockOverused,      // a stock row gives more items than it has
    UnknownPlan,        // a record names a plan that has no used stock item, or a
                        // placed piece, waste area or cut names no plan at all
    PlanNumber,         // two used stock items carry the same plan number, or one none
    RotationNotAllowed, // a rotated piece or twin of a row that may not rotate
    SizeMismatch,       // a placed piece has neither orientation of its row's sizes
};

struct PlanFault {
    PlanFaultKind kind;
    int64_t plan = 0; // the plan concerned, 0 when the fault is not a plan's
    std::string text;
};

const char* PlanFaultKindName(PlanFaultKind kind);
std::ostream& operator<<(std::ostream& out, const PlanFault& fault);

// Every fault of the lists, grouped by check; empty when the plan is sound.
// Plans whose pieces overlap are not checked for a guillotine layout (the
// overlap is the fault to mend first).
std::vector<PlanFault> VerificaPiano(const rListePiano& liste, const PlanCheckRules& rules);
std::vector<PlanFault> VerificaPiano(const PlanCheckRules& rules); // the program-wide lists

} // namespace bralvo
