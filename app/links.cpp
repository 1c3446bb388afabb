// The one place where the subsystems are linked; see links.h.
#include "app/links.h"

#include "cutting/ui/availability_window.h"
#include "cutting/ui/optimisation_type_window.h"
#include "documents/ui/label_window.h"
#include "exchange/ui/earlier_versions_window.h"
#include "exchange/ui/export_window.h"
#include "exchange/ui/machine_exports.h"
#include "exchange/ui/text_import_window.h"
#include "foundation/dates.h"
#include "foundation/number_format.h"
#include "foundation/ui/calculator_window.h"
#include "foundation/ui/grid_dialogs.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/login_window.h"
#include "foundation/ui/named_config_window.h"
#include "foundation/ui/wait_window.h"
#include "mainwindow/ui/plan_output_commands.h"
#include "mainwindow/ui/subsystem_links.h"
#include "mainwindow/ui/tables.h"
#include "materials/materials_table.h"
#include "materials/ui/cost_window.h"
#include "materials/ui/materials_window.h"
#include "materials/ui/photo_services.h"
#include "reports/ui/plan_catalogue_window.h"
#include "reports/ui/plan_summary_window.h"
#include "reports/ui/tabular_report_window.h"
#include "reports/ui/text_report_window.h"
#include "settings/ui/about_box.h"
#include "settings/ui/information_window.h"
#include "settings/ui/parameters_window.h"
#include "settings/ui/working_folders_window.h"

namespace bralvo {

void InstallaCollegamenti()
{
    // The foundation's windows.
    InstallaFinestraAttesa();
    InstallaCalcolatrice();
    InstallaFinestreGriglia();
    InstallaFinestraLogin();
    InstallaServiziGriglia();
    InstallaFinestraConfigurazioni();

    // The optimiser's windows.
    InstallaFinestraTipoOttimizzazione();
    InstallaFinestraDisponibilita();

    // Exchange: grid export, text import, machine files.
    InstallaEsportaGriglia();
    InstallaImportazioneTesto();
    InstallaEsportazioniMacchine(EsportaCsvXSmart, EsportaUdfCursal);

    // Materials: the table's services, photos, the window, costs.
    InstallaServiziFoto(FileFotoArticolo);
    InstallaServiziMateriali();
    InstallaFinestraMateriali(ApriTabellaMateriali);
    InstallaFinestraCosti(ApriAnalisiCosti, ListePiano, [] {
        // The order table's area is in internal units squared.
        const double lato = UnitaPerMetro() * double(ScalaLunghezze);
        const rTotaliCommessa& t = TotaliCommessa;
        return rTotaliOrdinePreventivo{t.Peso, t.Volume, DividiReale(double(t.Area), lato * lato)};
    });

    // Reports and documents.
    InstallaFinestraRiepilogo(MostraRiepilogo);
    InstallaElencoPiani(MostraElencoPdT);
    InstallaStampaTabellare([](const StringGrid& g, int colonne, int ultima, int prima, const QString& titolo) {
        return EsportaGriglia && EsportaGriglia(g, colonne, ultima, prima, titolo, false, true, true);
    });
    InstallaStampaTesto();
    InstallaFinestraEtichette(StampaEtichette);

    // Settings and the program's own windows.
    InstallaFinestraParametri(ApriParametri, GruppoParametriOfferto, ApriTabellaMateriali);
    MostraVersione = [] { return FinestraVersione(DataProgramma()); };
    ScegliCartelleLavoro = &FinestraCartelleLavoro;
    ImportaVersionePrecedente = &FinestraVersioniPrecedenti;
    MostraInformazioni = &FinestraInformazioni;
}

} // namespace bralvo
