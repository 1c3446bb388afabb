// The main window's links (see mainwindow_links.h).
#include "mainwindow/ui/mainwindow_links.h"

#include "foundation/number_core.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/plan_view_glue.h"
#include "reports/plan_view_inputs.h"
#include "reports/print/plan_pages.h"
#include "reports/print/print_run.h"

namespace bralvo {

void InstallaCollegamentiFinestraPrincipale()
{
    TotaliOrdinePreventivo = [] {
        // The order table's area is in internal units squared.
        const double lato = UnitaPerMetro() * double(ScalaLunghezze);
        const rTotaliCommessa& t = TotaliCommessa;
        return rTotaliOrdinePreventivo{t.Peso, t.Volume, DividiReale(double(t.Area), lato * lato)};
    };
    FileFotoPiano = [](const QString& codice) { return FileFotoArticolo ? FileFotoArticolo(codice) : QString(); };
    // Printed and PDF plans: what they print is what the main window shows.
    SorgentePianiFinestra = [] { return Form1 ? SorgentePianiDi(*Form1) : rSorgentePiani{}; };
    TestiTotaliStampa = {[] { return Risultati.TotaliRisultato; }, [] { return TestoTotaliCommessa; }};
}

} // namespace bralvo
