// The reports' links (see reports_links.h).
#include "reports/ui/reports_links.h"

#include "links/subsystem_links.h"
#include "reports/ui/plan_catalogue_window.h"
#include "reports/ui/plan_summary_window.h"
#include "reports/ui/tabular_report_window.h"
#include "reports/ui/text_report_window.h"

namespace bralvo {

void InstallaCollegamentiStampe()
{
    InstallaFinestraRiepilogo(MostraRiepilogo);
    InstallaElencoPiani(MostraElencoPdT);
    // The export from the tabular print: the export window with its
    // "Esporta", opened from the report printer.
    InstallaStampaTabellare([](const StringGrid& g, int colonne, int ultima, int prima, const QString& titolo) {
        return EsportaGriglia && EsportaGriglia(g, colonne, ultima, prima, titolo, false, true, true);
    });
    InstallaStampaTesto();
}

} // namespace bralvo
