// Records of placed plans as the drawings in the tests show them: a plan
// number, a corner and net sizes. A test compares a whole list at once
// (pieces, cuts, free areas or waste, sorted) with the boxes it drew, so a
// wrong placement shows as the boxes that differ.
#pragma once

#include "cutting/plan_lists.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

namespace bralvo::test {

// A record as the drawing shows it: plan, corner and net sizes.
struct Box {
    int64_t plan, x, y, w, h;
    auto operator<=>(const Box&) const = default;
};

inline void PrintTo(const Box& b, std::ostream* os)
{
    *os << "{plan " << b.plan << ", (" << b.x << ", " << b.y << "), " << b.w << " x " << b.h << "}";
}

inline std::vector<Box> Sorted(std::vector<Box> boxes)
{
    std::sort(boxes.begin(), boxes.end());
    return boxes;
}

// The records of `list` that `accept` takes, sorted.
template <typename Accept>
std::vector<Box> Boxes(const rListaPiano& list, Accept accept)
{
    std::vector<Box> boxes;
    for (const rNodoPiano& r : list)
        if (accept(r))
            boxes.push_back({r.Piano, r.X, r.Y, r.LargNetta, r.AltzNetta});
    return Sorted(std::move(boxes));
}

inline bool Any(const rNodoPiano&) { return true; }

inline std::vector<Box> Pieces(const rListePiano& l) { return Boxes(l.ListaProdotti, Any); }
inline std::vector<Box> Cuts(const rListePiano& l) { return Boxes(l.ListaTagli, Any); }

// Free areas of the plans that could still take something: the placement also
// leaves empty ones (no search picks them, the tidy-up removes them).
inline std::vector<Box> FreeAreas(const rListePiano& l)
{
    return Boxes(l.ListaRimanenti, [](const rNodoPiano& r) {
        return r.Piano > 0 && r.Quantita > 0 && r.LargNetta > 0 && r.AltzNetta > 0;
    });
}

// Waste with some extent: a replay also leaves empty rectangles of no size
// (beside a piece as wide as its rectangle), which the tidy-up removes.
inline std::vector<Box> Waste(const rListePiano& l)
{
    return Boxes(l.ListaSfridi, [](const rNodoPiano& r) { return r.LargNetta > 0 && r.AltzNetta > 0; });
}

// Pieces of one plan laid in a grid: `across` x `down` pieces of net w x h
// with kerf k, from the corner (x0, y0).
inline std::vector<Box> Grid(int64_t plan, int64_t x0, int64_t y0, int64_t across, int64_t down, int64_t w,
                             int64_t h, int64_t k)
{
    std::vector<Box> boxes;
    for (int64_t i = 0; i < across; ++i)
        for (int64_t j = 0; j < down; ++j)
            boxes.push_back({plan, x0 + i * (w + k), y0 + j * (h + k), w, h});
    return Sorted(std::move(boxes));
}

// Pieces still wanted, a rotated twin counted once with its row.
inline int64_t Unplaced(const rListePiano& l)
{
    int64_t n = 0;
    for (const rNodoPiano& r : l.ListaDaProdurre)
        if (r.RuoloGemello < GemelloRuotato)
            n += r.Quantita;
    return n;
}

} // namespace bralvo::test
