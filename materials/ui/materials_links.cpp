// The materials' links (see materials_links.h).
#include "materials/ui/materials_links.h"

#include "cutting/plan_lists.h"
#include "links/subsystem_links.h"
#include "materials/materials_table.h"
#include "materials/ui/cost_window.h"
#include "materials/ui/materials_window.h"
#include "materials/ui/photo_services.h"

namespace bralvo {

// Fills the hooks for the materials' photos, services and answers, their window and the cost
// analysis. The order totals hook is tested at each call, so it may be filled later; while empty,
// default totals are returned.
void InstallaCollegamentiMateriali()
{
    InstallaServiziFoto(FileFotoArticolo);
    InstallaServiziMateriali();
    InstallaRisposteMateriali();
    InstallaFinestraMateriali(ApriTabellaMateriali);
    InstallaFinestraCosti(ApriAnalisiCosti, ListePiano, [] {
        return TotaliOrdinePreventivo ? TotaliOrdinePreventivo() : rTotaliOrdinePreventivo{};
    });
}

} // namespace bralvo
