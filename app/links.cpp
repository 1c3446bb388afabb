// The one place where the subsystems are linked; see links.h.
#include "app/links.h"

#include "cutting/ui/cutting_links.h"
#include "documents/ui/documents_links.h"
#include "exchange/ui/exchange_links.h"
#include "foundation/ui/foundation_links.h"
#include "mainwindow/ui/mainwindow_links.h"
#include "materials/ui/materials_links.h"
#include "reports/ui/reports_links.h"
#include "settings/ui/settings_links.h"

namespace bralvo {

// Takes no arguments and reports no result, so a subsystem whose call is missing here goes
// unnoticed at start-up.
void InstallaCollegamenti()
{
    InstallaCollegamentiFondamenta();
    InstallaCollegamentiOttimizzazione();
    InstallaCollegamentiScambio();
    InstallaCollegamentiMateriali();
    InstallaCollegamentiStampe();
    InstallaCollegamentiDocumenti();
    InstallaCollegamentiImpostazioni();
    // EseguiProgramma constructs TForm1 only after this returns, so the installer can't use the
    // main window itself yet.
    InstallaCollegamentiFinestraPrincipale();
}

} // namespace bralvo
