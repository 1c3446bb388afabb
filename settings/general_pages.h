// The general-settings pages of the parameters dialog (20 "Generali", 30
// "Personalizza", 31 "Interfaccia"): the declaration of their controls, each
// bound to a line of "DirLavoro.DAT", of the last-run state or to parameter
// 115, and the rules over the dialog's form: filling it, the visibility of
// its controls, and storing it back (`SalvaParametriGenerali`). Nothing here
// knows a widget.
#pragma once

#include "foundation/settings_files.h"
#include "settings/parameter_pages.h"

namespace bralvo {

// The controls of pages 20, 30 and 31 in the order they are shown.
std::vector<rControlloParametro> ControlliGenerali();
// The page codes of group set 2 in tree order.
const std::vector<int>& PagineGenerali();
bool PaginaGenerale(int codice);

// An item of a list as shown: the item translated, then its untranslated end
// (the cut-order items end in " (Tp 1)").
QString VoceControllo(const rControlloParametro& c, int voce);

// `GeneraliInControlli`: the form from the settings in force (the progressive
// number and the VAT-inclusive box come from the program-parameters
// transfer), then the visibility rules.
void GeneraliInControlli(ModuloParametri& m, const rContestoParametri& ctx);
// The visibility rules of the general pages, one pass over the form.
void CalcolaVisibilitaGenerali(ModuloParametri& m, const rContestoParametri& ctx);
// A press of `Button_InizCB` or `Button_ColDef`.
void PremiPulsanteGenerale(ModuloParametri& m, const QString& nome);

// What "Salva" of the general pages stores: "DirLavoro.DAT" and the last-run state,
// of which the last-run state takes lines 94, 95 and 110 (window placement,
// remnant handling, progressive barcode number).
struct rImpostazioniGenerali {
    rDirLavoro dirLavoro;
    rUltimo ultimo;
    bool ivaCompresa = false; // parameter 115
};
// The three numbers of the pages read first: a PDF scale, module thickness or
// progressive number that does not read (a progressive below 1 would repeat
// barcodes already printed) names its field in `campoErrato`.
bool NumeriGeneraliLeggibili(const ModuloParametri& m, QString& campoErrato);
// The form over `g`, whose record holds the file's values for what the pages
// do not show: steps 2 to 10 of storing, in order.
void LeggiModuloGenerali(const ModuloParametri& m, rImpostazioniGenerali& g);

enum class EsitoGenerali { Fatto, DatiErrati, FileNonScritto };
// `SalvaParametriGenerali`: the numbers checked (nothing changes when one does
// not read), "DirLavoro.DAT" read again (the mode in force stays), the form
// put in force and the file written. When it cannot be written `file` names
// it and the values stay in force for this run.
EsitoGenerali SalvaParametriGenerali(const ModuloParametri& m, QString& campoErrato, QString& file);

} // namespace bralvo
