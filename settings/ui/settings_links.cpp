// The settings' links (see settings_links.h).
#include "settings/ui/settings_links.h"

#include "foundation/dates.h"
#include "links/subsystem_links.h"
#include "settings/ui/about_box.h"
#include "settings/ui/information_window.h"
#include "settings/ui/parameters_window.h"
#include "settings/ui/working_folders_window.h"

namespace bralvo {

// Points each hook at its settings window, so the code that opens one needs only the hook and not
// the window's header.
void InstallaCollegamentiImpostazioni()
{
    InstallaFinestraParametri(ApriParametri, GruppoParametriOfferto, ApriTabellaMateriali);
    // DataProgramma() runs at each opening, not at installation.
    MostraVersione = [] { return FinestraVersione(DataProgramma()); };
    ScegliCartelleLavoro = &FinestraCartelleLavoro;
    MostraInformazioni = &FinestraInformazioni;
}

} // namespace bralvo
