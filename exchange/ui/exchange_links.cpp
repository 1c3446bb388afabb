// The exchange's links (see exchange_links.h).
#include "exchange/ui/exchange_links.h"

#include "exchange/ui/earlier_versions_window.h"
#include "exchange/ui/export_window.h"
#include "exchange/ui/machine_exports.h"
#include "exchange/ui/text_import_window.h"
#include "links/subsystem_links.h"

namespace bralvo {

// Points the shared hooks at the exchange windows, so their callers need not include them;
// EsportaCsvXSmart and EsportaUdfCursal go by reference because the callee assigns them.
void InstallaCollegamentiScambio()
{
    InstallaEsportaGriglia();
    InstallaImportazioneTesto();
    InstallaEsportazioniMacchine(EsportaCsvXSmart, EsportaUdfCursal);
    ImportaVersionePrecedente = &FinestraVersioniPrecedenti;
}

} // namespace bralvo
