// The one place where the subsystems are linked; see links.h.
#include "links.h"

#include "about_box.h"
#include "availability_window.h"
#include "cost_window.h"
#include "earlier_versions_window.h"
#include "export_window.h"
#include "information_window.h"
#include "label_window.h"
#include "machine_exports.h"
#include "materials_table.h"
#include "materials_window.h"
#include "number_format.h"
#include "optimisation_type_window.h"
#include "parameters_window.h"
#include "photo_services.h"
#include "plan_catalogue_window.h"
#include "plan_output_commands.h"
#include "plan_summary_window.h"
#include "subsystem_links.h"
#include "window_captions.h"
#include "tables.h"
#include "tabular_report_window.h"
#include "text_import_window.h"
#include "text_report_window.h"
#include "working_folders_window.h"
#include "ui/calculator_window.h"
#include "ui/grid_dialogs.h"
#include "ui/grid_view.h"
#include "ui/login_window.h"
#include "ui/named_config_window.h"
#include "ui/wait_window.h"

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
