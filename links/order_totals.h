// The order table's totals a quotation prices with. The main window hands
// them out through a hook (TotaliOrdinePreventivo, subsystem_links.h) and the
// cost engine reads them, so the type sits with the hooks, below both.
#pragma once

namespace bralvo {

// The order table's totals the caller hands in after a calculation: weight,
// volume and area in square metres (in metres in linear mode).
struct rTotaliOrdinePreventivo {
    double Peso = 0;
    double Volume = 0;
    double Area = 0;
};

} // namespace bralvo
