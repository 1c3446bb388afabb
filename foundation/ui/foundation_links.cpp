// The foundation's links (see foundation_links.h).
#include "foundation/ui/foundation_links.h"

#include "foundation/rounding_codes.h"
#include "foundation/ui/calculator_window.h"
#include "foundation/ui/grid_dialogs.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/login_window.h"
#include "foundation/ui/named_config_window.h"
#include "foundation/ui/paste_guard.h"
#include "foundation/ui/rounding_window.h"
#include "foundation/ui/wait_window.h"

namespace bralvo {

// Fills the foundation's hooks with their window-based versions by running each window's own
// installer, then points LeggiNumero straight at LeggiNumeroFinestra; a hook called before this
// has run does not yet reach its window.
void InstallaCollegamentiFondamenta()
{
    InstallaFinestraAttesa();
    InstallaCalcolatrice();
    InstallaFinestreGriglia();
    InstallaFinestraLogin();
    InstallaServiziGriglia();
    InstallaGuardiaIncolla();
    InstallaFinestraConfigurazioni();
    LeggiNumero = &LeggiNumeroFinestra;
}

} // namespace bralvo
