// The program's start-up order and message loop; see program.h.
#include "program.h"

#include "about_box.h"
#include "availability_window.h"
#include "cost_window.h"
#include "export_window.h"
#include "information_window.h"
#include "label_window.h"
#include "machine_exports.h"
#include "main_window.h"
#include "materials_table.h"
#include "materials_window.h"
#include "number_format.h"
#include "optimisation_type_window.h"
#include "parameters_window.h"
#include "photo_services.h"
#include "plan_catalogue_window.h"
#include "plan_output_commands.h"
#include "plan_summary_window.h"
#include "services.h"
#include "tabular_report_window.h"
#include "tables.h"
#include "working_folders_window.h"
#include "text_import_window.h"
#include "earlier_versions_window.h"
#include "template_editor_window.h"
#include "text_report_window.h"
#include "ui/calculator_window.h"
#include "ui/grid_dialogs.h"
#include "ui/grid_view.h"
#include "ui/login_window.h"
#include "ui/named_config_window.h"
#include "ui/wait_window.h"

#include <QApplication>

namespace bralvo {

int EseguiProgramma(const OpzioniProgramma& opzioni)
{
    InstallaFinestraAttesa();
    InstallaCalcolatrice();
    InstallaFinestreGriglia();
    InstallaFinestraLogin();
    InstallaServiziGriglia();
    InstallaFinestraConfigurazioni();
    InstallaFinestraTipoOttimizzazione();
    InstallaEsportaGriglia();
    InstallaImportazioneTesto();
    InstallaServiziFoto(FileFotoArticolo);
    InstallaEsportazioniMacchine(EsportaCsvXSmart, EsportaUdfCursal);
    InstallaServiziMateriali();
    InstallaFinestraRiepilogo(MostraRiepilogo);
    InstallaElencoPiani(MostraElencoPdT);
    MostraVersione = [] { return FinestraVersione(DataProgramma()); };
    ScegliCartelleLavoro = &FinestraCartelleLavoro;
    ImportaVersionePrecedente = &FinestraVersioniPrecedenti;
    MostraInformazioni = &FinestraInformazioni;
    InstallaStampaTabellare([](const StringGrid& g, int colonne, int ultima, int prima,
                                       const QString& titolo) {
        return EsportaGriglia && EsportaGriglia(g, colonne, ultima, prima, titolo, false, true, true);
    });
    InstallaStampaTesto();
    InstallaFinestraEtichette(StampaEtichette);
    InstallaFinestraCosti(ApriAnalisiCosti, ListePiano, [] {
        // The order table's area is in internal units squared.
        const double lato = UnitaPerMetro() * double(ScalaLunghezze);
        const rTotaliCommessa& t = TotaliCommessa;
        return rTotaliOrdinePreventivo{t.Peso, t.Volume, DividiReale(double(t.Area), lato * lato)};
    });
    InstallaFinestraParametri(ApriParametri, GruppoParametriOfferto,
                                      ApriTabellaMateriali);

    int rc = 0;
    {
        TForm1 form1(opzioni.argomenti);
        TFormTabMat formTabMat;
        ApriTabellaMateriali = [&formTabMat](const QString& titolo, bool gestione, bool tutti) {
            return formTabMat.Apri(titolo, gestione, tutti);
        };
        TFormAnteprimaSt formAnteprimaSt;
        TFormRiepil formRiepil;
        TFormModPdP formModPdP;
        form1.show();
        if (opzioni.avviato)
            opzioni.avviato(form1);
        rc = QApplication::exec();
    }
    ApriTabellaMateriali = {};
    return rc;
}

} // namespace bralvo
