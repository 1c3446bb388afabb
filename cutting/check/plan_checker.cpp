// Plan checker: the geometry of each plan is checked by sorting and sweeping
// (overlaps, cuts through pieces) and by recursive splitting (guillotine), the
// counts by one walk of each list.
#include "cutting/check/plan_checker.h"

#include "foundation/program_parameters.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <unordered_map>

namespace bralvo {

namespace {

// ---- Geometry ----

// A rectangle from (x0, y0) to (x1, y1) and the index of the record it stands for.
struct Box {
    int64_t x0, y0, x1, y1;
    size_t item;
};

Box Transposed(const Box& b) { return {b.y0, b.x0, b.y1, b.x1, b.item}; }

// Disjoint intervals along one axis, keyed by their start: what a sweep line
// crosses.
class IntervalSet {
public:
    // The item of an interval (start, end) with start < hi and end > lo. With
    // lo < hi this is an overlap of positive length with [lo, hi); with lo == hi
    // the interval holds the point strictly inside.
    std::optional<size_t> Overlapping(int64_t lo, int64_t hi) const
    {
        auto it = m_byStart.lower_bound(hi);
        if (it == m_byStart.begin())
            return std::nullopt;
        --it; // the last start below hi has the largest end of those, as they are disjoint
        if (it->second.end > lo)
            return it->second.item;
        return std::nullopt;
    }
    // Adds the interval unless it overlaps one already there; true when added.
    bool Insert(int64_t start, int64_t end, size_t item)
    {
        if (Overlapping(start, end))
            return false;
        m_byStart[start] = {end, item};
        return true;
    }
    void Erase(int64_t start, size_t item)
    {
        const auto it = m_byStart.find(start);
        if (it != m_byStart.end() && it->second.item == item)
            m_byStart.erase(it);
    }

private:
    struct Entry {
        int64_t end;
        size_t item;
    };
    std::map<int64_t, Entry> m_byStart;
};

// Sweep events along x; at equal positions lower kinds come first.
struct Event {
    int64_t at;
    int kind;
    size_t index;
    bool operator<(const Event& o) const { return at != o.at ? at < o.at : kind < o.kind; }
};

// Pairs of boxes (half-open, positive sizes) that share a positive area. A
// box found overlapping is reported once and left out of the sweep, so the
// work stays O(n log n) however tangled the plan is.
std::vector<std::pair<size_t, size_t>> OverlappingPairs(const std::vector<Box>& boxes)
{
    enum { Leave, Enter };
    std::vector<Event> events;
    events.reserve(2 * boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        events.push_back({boxes[i].x0, Enter, i});
        events.push_back({boxes[i].x1, Leave, i});
    }
    std::sort(events.begin(), events.end());
    IntervalSet crossed;
    std::vector<std::pair<size_t, size_t>> pairs;
    for (const Event& e : events) {
        const Box& b = boxes[e.index];
        if (e.kind == Leave) {
            crossed.Erase(b.y0, b.item);
        } else if (const auto other = crossed.Overlapping(b.y0, b.y1)) {
            pairs.emplace_back(*other, b.item);
        } else {
            crossed.Insert(b.y0, b.y1, b.item);
        }
    }
    return pairs;
}

// For each cut that crosses a piece, (cut, piece). Cuts are closed boxes (the
// band a blade removes, possibly of zero thickness), pieces open ones (their
// net area), so a cut along a piece's edge does not cross it. Every cut must be
// no thicker along x than it is long along y; the caller transposes the others.
std::vector<std::pair<size_t, size_t>> CutsThroughPieces(const std::vector<Box>& pieces,
                                                         const std::vector<Box>& cuts)
{
    std::vector<std::pair<size_t, size_t>> hits;
    std::vector<bool> hit(cuts.size(), false);

    // Pieces that begin at or before the cut's band: a sweep over x keeps the
    // pieces that the line x = cut's start passes through. A cut of zero
    // thickness is looked at before the pieces that begin on its line enter.
    enum { PieceLeaves, ThinCut, PieceEnters, ThickCut };
    std::vector<Event> events;
    events.reserve(2 * pieces.size() + cuts.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        events.push_back({pieces[i].x0, PieceEnters, i});
        events.push_back({pieces[i].x1, PieceLeaves, i});
    }
    for (size_t i = 0; i < cuts.size(); ++i)
        events.push_back({cuts[i].x0, cuts[i].x1 > cuts[i].x0 ? ThickCut : ThinCut, i});
    std::sort(events.begin(), events.end());
    IntervalSet crossed;
    for (const Event& e : events) {
        if (e.kind == PieceLeaves) {
            crossed.Erase(pieces[e.index].y0, e.index);
        } else if (e.kind == PieceEnters) {
            crossed.Insert(pieces[e.index].y0, pieces[e.index].y1, e.index);
        } else if (const auto piece = crossed.Overlapping(cuts[e.index].y0, cuts[e.index].y1)) {
            hits.emplace_back(cuts[e.index].item, pieces[*piece].item);
            hit[e.index] = true;
        }
    }

    // Pieces that begin inside a band: cut bands are thin, so each cut looks
    // at the few pieces whose start falls strictly within it.
    std::vector<size_t> byStart(pieces.size());
    for (size_t i = 0; i < byStart.size(); ++i)
        byStart[i] = i;
    std::sort(byStart.begin(), byStart.end(),
              [&](size_t a, size_t b) { return pieces[a].x0 < pieces[b].x0; });
    for (size_t c = 0; c < cuts.size(); ++c) {
        if (hit[c])
            continue;
        const Box& cut = cuts[c];
        auto it = std::upper_bound(byStart.begin(), byStart.end(), cut.x0,
                                   [&](int64_t x, size_t p) { return x < pieces[p].x0; });
        for (; it != byStart.end() && pieces[*it].x0 < cut.x1; ++it) {
            const Box& p = pieces[*it];
            if (p.y0 < cut.y1 && cut.y0 < p.y1) {
                hits.emplace_back(cut.item, p.item);
                break;
            }
        }
    }
    return hits;
}

// Splits a group of boxes at every line across the chosen axis that no box
// straddles; one part when there is no such line.
std::vector<std::vector<size_t>> SplitAcross(const std::vector<Box>& boxes, std::vector<size_t> group,
                                             bool alongX)
{
    const auto lo = [&](size_t i) { return alongX ? boxes[i].x0 : boxes[i].y0; };
    const auto hi = [&](size_t i) { return alongX ? boxes[i].x1 : boxes[i].y1; };
    std::sort(group.begin(), group.end(), [&](size_t a, size_t b) { return lo(a) < lo(b); });
    std::vector<std::vector<size_t>> parts(1);
    int64_t reach = lo(group.front());
    for (size_t i : group) {
        if (!parts.back().empty() && lo(i) >= reach)
            parts.emplace_back();
        parts.back().push_back(i);
        reach = std::max(reach, hi(i));
    }
    return parts;
}

// The groups of boxes (indexes) that no full-length cut separates any
// further; empty when the layout is guillotine.
std::vector<std::vector<size_t>> InseparableGroups(const std::vector<Box>& boxes)
{
    std::vector<std::vector<size_t>> pending(1), stuck;
    for (size_t i = 0; i < boxes.size(); ++i)
        pending.front().push_back(i);
    while (!pending.empty()) {
        std::vector<size_t> group = std::move(pending.back());
        pending.pop_back();
        if (group.size() <= 1)
            continue;
        auto parts = SplitAcross(boxes, group, true);
        if (parts.size() == 1)
            parts = SplitAcross(boxes, group, false);
        if (parts.size() == 1)
            stuck.push_back(std::move(group));
        else
            for (auto& part : parts)
                pending.push_back(std::move(part));
    }
    return stuck;
}

// ---- Texts ----

template <typename... Parts>
std::string Text(const Parts&... parts)
{
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

constexpr std::array<const char*, rListePiano::NumeroListe> NomiListe = {
    "ListaDaProdurre", "ListaRimanenti", "ListaDisponibili", "ListaProdotti",
    "ListaUtilizzati", "ListaSfridi",    "ListaTagli",
};

// "row 5, 500 x 400 at (0, 404)": net sizes, as a reader of the plan thinks of them.
std::string Describe(const rNodoPiano& r)
{
    return Text("row ", r.idRiga, ", ", r.LargNetta, " x ", r.AltzNetta, " at (", r.X, ", ", r.Y, ")");
}

std::string DescribeCut(const rNodoPiano& c)
{
    return Text("cut of ", c.LargNetta, " x ", c.AltzNetta, " at (", c.X, ", ", c.Y, ")");
}

// ---- The checks ----

// The placed pieces and cuts of one plan, with its used stock item.
struct PlanContent {
    const rNodoPiano* stock = nullptr;
    std::vector<const rNodoPiano*> pieces;
    std::vector<const rNodoPiano*> cuts;
};

class Checker {
public:
    Checker(const rListePiano& liste, const PlanCheckRules& rules)
        : m_l(liste)
        , m_rules(rules)
        , m_kerf(rules.kerf.value_or(Parametri.Spessore))
    {
    }

    std::vector<PlanFault> Run()
    {
        CheckRecordSizes();
        CollectPlans();
        for (const auto& [plan, content] : m_plans)
            if (content.stock)
                CheckGeometry(plan, content);
        CheckCounts();
        CheckTwins();
        if (!m_rules.unlimitedStock)
            CheckStock();
        CheckRotation();
        return std::move(m_faults);
    }

private:
    void Add(PlanFaultKind kind, int64_t plan, std::string text)
    {
        m_faults.push_back({kind, plan, std::move(text)});
    }

    void CheckRecordSizes()
    {
        for (int i = 1; i <= rListePiano::NumeroListe; ++i)
            for (const rNodoPiano& r : m_l.Lista(i))
                if (r.LargNetta != r.Larg - m_kerf || r.AltzNetta != r.Altz - m_kerf)
                    Add(PlanFaultKind::RecordSize, i == 1 ? 0 : r.Piano, // pieces to produce use it as scratch
                        Text(NomiListe[i - 1], ": record of ", Describe(r), " holds sizes ", r.Larg,
                             " x ", r.Altz, ", which less a kerf of ", m_kerf, " are not its net sizes"));
    }

    // Maps plan numbers to used stock items and gathers each plan's pieces and
    // cuts; reports plan numbers used twice or not at all, and records that
    // name a plan without a stock item.
    void CollectPlans()
    {
        for (const rNodoPiano& u : m_l.ListaUtilizzati) {
            if (u.Piano <= 0)
                Add(PlanFaultKind::PlanNumber, 0,
                    Text("ListaUtilizzati: the stock item of ", Describe(u), " has no plan number"));
            else if (m_plans[u.Piano].stock)
                Add(PlanFaultKind::PlanNumber, u.Piano,
                    Text("ListaUtilizzati: plan ", u.Piano, " is used by two stock items"));
            else
                m_plans[u.Piano].stock = &u;
        }
        // Lists whose every record belongs to a plan, and lists whose records
        // may also stand outside any plan (stock not yet cut).
        struct Owned {
            const rListaPiano& list;
            int number;
            bool needsPlan;
        };
        const Owned owned[] = {
            {m_l.ListaRimanenti, 2, false}, {m_l.ListaDisponibili, 3, false},
            {m_l.ListaProdotti, 4, true},   {m_l.ListaSfridi, 6, true},
            {m_l.ListaTagli, 7, true},
        };
        for (const Owned& o : owned) {
            std::map<int64_t, int64_t> orphans; // plan -> records
            for (const rNodoPiano& r : o.list) {
                if (r.Piano <= 0) {
                    if (o.needsPlan)
                        Add(PlanFaultKind::UnknownPlan, 0,
                            Text(NomiListe[o.number - 1], ": record of ", Describe(r), " belongs to no plan"));
                    continue;
                }
                const auto plan = m_plans.find(r.Piano);
                if (plan == m_plans.end() || !plan->second.stock) {
                    ++orphans[r.Piano];
                    continue;
                }
                if (o.number == 4 && r.Quantita > 0)
                    plan->second.pieces.push_back(&r);
                else if (o.number == 7 && r.Quantita > 0)
                    plan->second.cuts.push_back(&r);
            }
            for (const auto& [plan, count] : orphans)
                Add(PlanFaultKind::UnknownPlan, plan,
                    Text(NomiListe[o.number - 1], ": ", count, " record(s) belong to plan ", plan,
                         ", which has no used stock item"));
        }
    }

    void CheckGeometry(int64_t plan, const PlanContent& content)
    {
        const rNodoPiano& stock = *content.stock;
        const std::string where = Text("plan ", plan, ": ");
        const std::string usable = Text("the usable area ", stock.LargNetta, " x ", stock.AltzNetta);

        // Pieces: gross boxes (with their kerf) for the overlap and the
        // guillotine layout, net boxes for the cuts.
        std::vector<Box> gross, net;
        std::vector<const rNodoPiano*> pieces;
        for (const rNodoPiano* p : content.pieces) {
            if (p->LargNetta <= 0 || p->AltzNetta <= 0) {
                Add(PlanFaultKind::RecordSize, plan, Text(where, "piece of ", Describe(*p), " has no size"));
                continue;
            }
            if (p->X < 0 || p->Y < 0 || p->X + p->LargNetta > stock.LargNetta
                || p->Y + p->AltzNetta > stock.AltzNetta)
                Add(PlanFaultKind::PieceOutsideStock, plan,
                    Text(where, "piece of ", Describe(*p), " reaches outside ", usable));
            if (p->idMat != stock.idMat)
                Add(PlanFaultKind::WrongMaterial, plan,
                    Text(where, "piece of ", Describe(*p), " is of material ", p->idMat, ", its stock item of ",
                         stock.idMat));
            const size_t i = pieces.size();
            pieces.push_back(p);
            gross.push_back({p->X, p->Y, p->X + p->Larg, p->Y + p->Altz, i});
            net.push_back({p->X, p->Y, p->X + p->LargNetta, p->Y + p->AltzNetta, i});
        }
        const auto overlaps = OverlappingPairs(gross);
        for (const auto& [a, b] : overlaps)
            Add(PlanFaultKind::PiecesOverlap, plan,
                Text(where, "pieces of ", Describe(*pieces[a]), " and of ", Describe(*pieces[b]),
                     " overlap, kerf included"));

        // Cuts: the band each removes is its net extent.
        std::vector<Box> across, along; // thin along x / thin along y (transposed)
        std::vector<const rNodoPiano*> cuts;
        for (const rNodoPiano* c : content.cuts) {
            const std::string cut = DescribeCut(*c);
            if (c->LargNetta < 0 || c->AltzNetta < 0) {
                Add(PlanFaultKind::RecordSize, plan, Text(where, cut, " has a negative size"));
                continue;
            }
            if (c->X < 0 || c->Y < 0 || c->X + c->LargNetta > stock.LargNetta
                || c->Y + c->AltzNetta > stock.AltzNetta)
                Add(PlanFaultKind::CutOutsideStock, plan, Text(where, cut, " reaches outside ", usable));
            const Box band{c->X, c->Y, c->X + c->LargNetta, c->Y + c->AltzNetta, cuts.size()};
            cuts.push_back(c);
            if (c->LargNetta <= c->AltzNetta)
                across.push_back(band);
            else
                along.push_back(Transposed(band));
        }
        std::vector<Box> netTransposed(net.size());
        std::transform(net.begin(), net.end(), netTransposed.begin(), Transposed);
        auto hits = CutsThroughPieces(net, across);
        const auto hitsAlong = CutsThroughPieces(netTransposed, along);
        hits.insert(hits.end(), hitsAlong.begin(), hitsAlong.end());
        for (const auto& [c, p] : hits) {
            Add(PlanFaultKind::CutThroughPiece, plan,
                Text(where, DescribeCut(*cuts[c]), " crosses the piece of ", Describe(*pieces[p])));
        }

        if (!overlaps.empty())
            return;
        for (const auto& group : InseparableGroups(gross)) {
            Box bounds = gross[group.front()];
            std::string named; // the first few pieces, enough to find the spot
            for (size_t n = 0; n < group.size(); ++n) {
                const Box& b = gross[group[n]];
                bounds = {std::min(bounds.x0, b.x0), std::min(bounds.y0, b.y0), std::max(bounds.x1, b.x1),
                          std::max(bounds.y1, b.y1), 0};
                if (n < 4)
                    named += Text(n ? "; " : "", Describe(*pieces[group[n]]));
            }
            Add(PlanFaultKind::NotGuillotine, plan,
                Text(where, group.size(), " pieces within (", bounds.x0, ", ", bounds.y0, ")-(", bounds.x1,
                     ", ", bounds.y1, ") admit no full-length cut between them: ", named,
                     group.size() > 4 ? "; ..." : ""));
        }
    }

    void CheckCounts()
    {
        struct Count {
            int64_t produced = 0, toProduce = 0;
        };
        std::map<int64_t, Count> rows;
        for (const rNodoPiano& r : m_l.ListaDaProdurre)
            if (r.RuoloGemello < GemelloRuotato)
                rows[ValoreAssoluto(r.idRiga)].toProduce += r.Quantita;
        for (const rNodoPiano& r : m_l.ListaProdotti)
            rows[ValoreAssoluto(r.idRiga)].produced += r.Quantita;
        for (const auto& [row, quantity] : m_rules.effectiveQuantities)
            rows.try_emplace(row);
        for (const auto& [row, count] : rows) {
            const auto expected = m_rules.effectiveQuantities.find(row);
            if (expected == m_rules.effectiveQuantities.end())
                Add(PlanFaultKind::WrongCount, 0,
                    Text("row ", row, ": ", count.produced, " produced and ", count.toProduce,
                         " to produce, but the order has no such row"));
            else if (count.produced + count.toProduce != expected->second)
                Add(PlanFaultKind::WrongCount, 0,
                    Text("row ", row, ": ", count.produced, " produced + ", count.toProduce, " to produce = ",
                         count.produced + count.toProduce, ", effective quantity ", expected->second));
        }
    }

    void CheckTwins()
    {
        const rListaPiano& list = m_l.ListaDaProdurre;
        for (auto it = list.begin(); it != list.end(); ++it) {
            const Nodo twin = it->Gemello;
            if (twin == NessunNodo)
                continue;
            if (!list.Contiene(twin) || list[twin].Gemello != it.Handle()) {
                Add(PlanFaultKind::TwinMismatch, 0,
                    Text("ListaDaProdurre: the twin link of ", Describe(*it), " is not returned"));
            } else if (it.Handle() < twin && list[twin].Quantita != it->Quantita) {
                Add(PlanFaultKind::TwinMismatch, 0,
                    Text("ListaDaProdurre: twins of row ", ValoreAssoluto(it->idRiga), " hold ", it->Quantita,
                         " and ", list[twin].Quantita, " pieces"));
            }
        }
    }

    // A stock row's items: the quantity it was read with, or, when the stock
    // as read is not kept, its description's.
    void CheckStock()
    {
        std::map<int64_t, int64_t> used;
        for (const rNodoPiano& u : m_l.ListaUtilizzati)
            ++used[u.idRiga];
        std::unordered_map<int64_t, int64_t> available;
        for (const rNodoPiano& s : m_l.ListaDisponibili)
            available[s.idRiga] += s.Quantita;
        for (const auto& [row, count] : used) {
            std::optional<int64_t> items;
            if (const auto it = available.find(row); it != available.end())
                items = it->second;
            else if (const rProdIniz* d = CercaProdIniz(m_l.ListaDescrPannelli, row))
                items = d->nPez4t;
            if (!items)
                Add(PlanFaultKind::StockOverused, 0,
                    Text("stock row ", row, ": ", count, " item(s) used, but the stock has no such row"));
            else if (count > *items)
                Add(PlanFaultKind::StockOverused, 0,
                    Text("stock row ", row, ": ", count, " items used, ", *items, " available"));
        }
    }

    // The sizes of each order row as laid unrotated: from its description, or
    // from its record still to produce.
    std::unordered_map<int64_t, std::pair<int64_t, int64_t>> RowSizes() const
    {
        std::unordered_map<int64_t, std::pair<int64_t, int64_t>> sizes;
        for (const rProdIniz& d : m_l.ListaDescrPezzi)
            sizes.try_emplace(d.idP, d.Larg, d.Altz);
        for (const rNodoPiano& r : m_l.ListaDaProdurre)
            if (r.idRiga > 0 && r.RuoloGemello < GemelloRuotato)
                sizes.try_emplace(r.idRiga, r.Larg, r.Altz);
        return sizes;
    }

    void CheckRotation()
    {
        const auto mayRotate = [&](int64_t row) { return m_rules.rotatableRows.count(ValoreAssoluto(row)) > 0; };
        for (const rNodoPiano& r : m_l.ListaDaProdurre)
            if ((r.RuoloGemello == GemelloRuotato || r.idRiga < 0) && !mayRotate(r.idRiga))
                Add(PlanFaultKind::RotationNotAllowed, 0,
                    Text("ListaDaProdurre: row ", ValoreAssoluto(r.idRiga),
                         " may not rotate but has a rotated twin"));
        const auto sizes = RowSizes();
        for (const rNodoPiano& p : m_l.ListaProdotti) {
            const auto row = sizes.find(ValoreAssoluto(p.idRiga));
            if (row == sizes.end())
                continue;
            const auto [w, h] = row->second;
            if (p.Larg == w && p.Altz == h)
                continue;
            if (p.Larg == h && p.Altz == w) {
                if (!mayRotate(p.idRiga))
                    Add(PlanFaultKind::RotationNotAllowed, p.Piano,
                        Text("plan ", p.Piano, ": piece of ", Describe(p), " lies rotated; the row may not rotate"));
            } else {
                Add(PlanFaultKind::SizeMismatch, p.Piano,
                    Text("plan ", p.Piano, ": piece of ", Describe(p), " is not the row's ", w - m_kerf, " x ",
                         h - m_kerf, " either way"));
            }
        }
    }

    const rListePiano& m_l;
    const PlanCheckRules& m_rules;
    const int64_t m_kerf;
    std::map<int64_t, PlanContent> m_plans;
    std::vector<PlanFault> m_faults;
};

} // namespace

const char* PlanFaultKindName(PlanFaultKind kind)
{
    switch (kind) {
    case PlanFaultKind::RecordSize: return "RecordSize";
    case PlanFaultKind::PieceOutsideStock: return "PieceOutsideStock";
    case PlanFaultKind::WrongMaterial: return "WrongMaterial";
    case PlanFaultKind::PiecesOverlap: return "PiecesOverlap";
    case PlanFaultKind::CutOutsideStock: return "CutOutsideStock";
    case PlanFaultKind::CutThroughPiece: return "CutThroughPiece";
    case PlanFaultKind::NotGuillotine: return "NotGuillotine";
    case PlanFaultKind::WrongCount: return "WrongCount";
    case PlanFaultKind::TwinMismatch: return "TwinMismatch";
    case PlanFaultKind::StockOverused: return "StockOverused";
    case PlanFaultKind::UnknownPlan: return "UnknownPlan";
    case PlanFaultKind::PlanNumber: return "PlanNumber";
    case PlanFaultKind::RotationNotAllowed: return "RotationNotAllowed";
    case PlanFaultKind::SizeMismatch: return "SizeMismatch";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& out, const PlanFault& fault)
{
    return out << PlanFaultKindName(fault.kind) << ": " << fault.text;
}

std::vector<PlanFault> VerificaPiano(const rListePiano& liste, const PlanCheckRules& rules)
{
    return Checker(liste, rules).Run();
}

std::vector<PlanFault> VerificaPiano(const PlanCheckRules& rules)
{
    return VerificaPiano(ListePiano, rules);
}

} // namespace bralvo
