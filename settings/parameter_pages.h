// The pages of the program-parameters dialog as data: one declaration of every
// control (page, object name, kind, the parameter line it shows and sets,
// caption, help number and marks), the plain form the window copies to and
// from its widgets, and the rules over that form: filling it from a parameter
// record, the visibility of the controls, and reading it back into a record.
// Nothing here knows a widget; the window is a view of the form.
#pragma once

#include "foundation/program_parameters.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

namespace bralvo {

enum class TipoControllo {
    Gruppo,        // a group box: a caption over other controls, sets nothing
    Etichetta,     // a label that sets nothing
    Casella,       // check box: the flag of its line
    Opzioni,       // radio group: the item index (or, for a flag line, item 1 = on)
    Lista,         // drop-down list: the item index
    Bottone,       // one radio button of a pair or group handled by the rules
    Misura,        // length field (LeggiMisura / TestoLunghezza)
    Numero,        // number field (TestoReale / ArrotondaFormatta with its code)
    Testo,         // text taken as typed
    Intero,        // spin edit
    Arrotondamento, // read-only rounding description with its chooser button
    Pulsante,      // a button that sets no parameter
    Colore,        // colour swatch: a click opens the colour dialog
    ListaTesto,    // drop-down list whose value is its text, which may be no item
};

// The settings file behind a control of the general pages; the program
// parameters use `riga` instead.
enum class FonteControllo { Parametri, DirLavoro, Ultimo };

// One control of a page. Captions are Italian source phrases; a composed
// caption holds markers replaced by DidascaliaControllo:
//   {S} singular item word, {P} plural item word, {DS} its article phrase
//   ("del Pannello"), {U} " (" + unit word + ")", {D1}/{D2} the size names,
//   {T1}/{T2} the size titles. Fixed parts between markers are translated
//   one by one.
struct rControlloParametro {
    int pagina = 0;
    const char* nome = "";
    TipoControllo tipo = TipoControllo::Casella;
    int riga = 0;                  // line of TabellaParametri(); 0: none
    QString didascalia;            // caption (template)
    QString didascaliaLineare;     // caption in linear mode when it differs
    QStringList voci;              // items of a radio group or list
    QStringList codeVoci;          // untranslated ends of the items, when some have one
    int help = -1;                 // field-help number (-1: none)
    bool piu1000 = false;          // help raised by 1000 in linear mode
    bool soloPannelli = false;     // absent in linear mode
    bool attivo = false;           // stored on only while visible and ticked
    int codice = 0;                // number format code of a number field
    int minimo = 0, massimo = 0;   // range of a spin edit
    const char* gruppo = "";       // the group box that holds it
    int colonna = 0;               // column inside its group (page 61: 0 prints, 1 PDF)
    bool inCornice = false;        // group and radio-group captions framed by blanks
    QString suggerimento;          // hint
    FonteControllo fonte = FonteControllo::Parametri;
    int rigaFonte = 0;             // line of "DirLavoro.DAT" or "TgUltima.dat" (`riga` then 0)
};

// A control with the fields every declaration sets (the caption in UTF-8).
rControlloParametro NuovoControllo(int pagina, const char* nome, TipoControllo tipo, int riga, const char* didascalia,
                                   int help, const char* gruppo);

// Every control of the fourteen pages of the program parameters, page by page
// in the order of the tree (70, 71, 50, 52, 51, 60, 61, 62, 63, 80, 81, 82,
// 40, 41), then the user-data page and the general pages (general_pages.h),
// two of whose controls this transfer carries (`CheckBox_IvaCompr`, `Edit17`).
const std::vector<rControlloParametro>& ControlliParametri();
const rControlloParametro* ControlloParametro(const QString& nome);
// The page codes of group set 1 in tree order.
const std::vector<int>& PagineProgramma();

// What one control holds in the form.
struct rStatoControllo {
    bool spuntato = false; // check box or radio button
    int voce = 0;          // item index; the working code of a rounding edit
    QString testo;         // text fields; the description of a rounding edit
    bool visibile = true;  // the control's own visibility as the rules set it
};
using ModuloParametri = std::map<QString, rStatoControllo>;

// What the rules read besides the form.
struct rContestoParametri {
    bool barre = false;        // linear mode
    int gruppo = 1;            // open group set
    QString materiale;         // MaterialeParametri
    bool parametriMateriale = false; // DirLavoro line 9
    int64_t altezzaCodiceBarre = 30; // DirLavoro line 19
    double moduloCodiceBarre = 0.6;  // DirLavoro line 21
    bool codiceBarreRiferimento = true; // parameter 51 as stored (the progressive field of page 30)
};
// The context of the program in force for a group set.
rContestoParametri ContestoCorrente(int gruppo, const QString& materiale);

// The caption of a control with the form's state (margin fields change their
// captions with `CheckBox30`) and the item words and unit in force.
QString DidascaliaControllo(const rControlloParametro& c, const ModuloParametri& m, const rContestoParametri& ctx);

// Parameters to form: every control from its line, lengths at the precision
// in force; then the dependencies and the visibility rules.
void ParametriInControlli(const rParametriProgramma& p, ModuloParametri& m, const rContestoParametri& ctx);

// The dependency and visibility rules of the pages, as one pure pass over the
// form; the state of ticked boxes is left alone, except `CheckBox2`, which
// `CheckBox20` clears.
void CalcolaVisibilita(ModuloParametri& m, const rContestoParametri& ctx);
// Side effect of ticking `CheckBox20`: `CheckBox2` cleared (then hidden by
// the rules).
void SpuntaCalcoloOccorrenti(ModuloParametri& m, const rContestoParametri& ctx);

// The decimals code the form chooses: the item of `RadioGroup3` while it is
// visible, else 0.
int DecimaliScelti(const ModuloParametri& m);

// Form to parameters. Starts from `p` (lines no control sets keep their
// values) and reads every control at the precision the form chooses; the
// record's line 23 takes that code. Nothing is changed in force. On a field
// that does not read (a length, a number, a custom factor of 0 or less while
// "Personalizzata" is chosen) answers false and names the first such field
// in `campoErrato`, page by page in tree order.
// `progressivo` receives the barcode progressive number of `Edit17`.
bool LeggiModuloParametri(const ModuloParametri& m, const rContestoParametri& ctx, rParametriProgramma& p,
                          double& progressivo, QString& campoErrato);
// Whether the stock margins are separated per side: the bottom margin field
// then stands in the column of the top one.
bool MarginiSeparati(const ModuloParametri& m);

// The values of the 146 lines at their defaults, as a new plan starts (line 13
// by the mode, integer lengths), without the plan's quotation.
rParametriProgramma ValoriParametriPredefiniti();

// The page a control stands on, 0 when unknown.
int PaginaControllo(const QString& nome);

// `NomeGruppo`: the caption of a page code, with the group set open.
QString NomeGruppo(int codice, int gruppo);

} // namespace bralvo
