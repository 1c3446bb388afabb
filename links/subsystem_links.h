// The hooks through which the main window and the subsystems reach each
// other's windows and services: labels, plan summary and catalogue, grid
// export, machine exports, text import, parameters, about box,
// working folders, earlier versions, information documents, materials table
// and costs, and what the tables and the labels ask the materials table
// about a material; the other way, the order totals the main window offers.
// This library sits just above the foundation and below every subsystem, so
// a subsystem that answers a hook needs no library above its own, and the
// types the hooks carry live here or in the foundation. Each subsystem's
// window library installs the hooks it answers (its *_links.h installer),
// all of them at start-up (app/links.h), before any window is created;
// tests seed them. While a window's hook is empty the commands that open it
// are hidden and the start-up skips it.
#pragma once

#include "foundation/links_registry.h"
#include "foundation/string_grid.h"
#include "links/order_totals.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace bralvo {

// ---- The materials table ----

// What the tables ask the materials table about a material code, and where
// the labels find its photo. The materials table answers the first three
// (InstallaRisposteMateriali, materials/materials_table.h), installed at
// start-up with the other hooks; a test installs those answers or seeds its
// own. Asked through ChiamaCollegamento (links_registry.h), as every hook is
// asked where nothing looks whether it is set: until they are installed each
// material reads as one not in the table.
// The rotation flag of the material ("S" or "N"; empty in linear mode).
extern std::function<QString(const QString& materiale)> RotazioneMateriale;
// The RGB value, as decimal text, of the material's colour or grain mark
// (empty in linear mode).
extern std::function<QString(const QString& materiale)> ColoreMateriale;
// The material's second unit followed by "|", then its conversion factor
// (the form SommaPesoVolume reads); empty for a material not in the table.
extern std::function<QString(const QString& materiale)> UnitaFattoreMateriale;
// The full path of the material's photo: the code reduced to blanks, "-",
// "_", digits and the letters A-Z and a-z, ".jpg", in the photo folder.
extern std::function<QString(const QString& codice)> FileFotoArticolo;
// The materials window with a caption, for maintenance (`gestione`) and
// with every column and "OK tutti" offered (`tutti`); true when the user
// confirmed, with the chosen rows in TabellaMateriali.MaterialeSelezionato.
extern std::function<bool(const QString& titolo, bool gestione, bool tutti)> ApriTabellaMateriali;
// The cost analysis; true when the plan is to be saved afterwards.
extern std::function<bool()> ApriAnalisiCosti;
// The order's weight, volume and area (square metres) as the cost analysis
// quotes them: the main window answers from its order table's totals.
extern std::function<rTotaliOrdinePreventivo()> TotaliOrdinePreventivo;
// State of the cost parameters: 1 makes the next cost analysis start a new
// quotation.
extern int StatoCosti;

// ---- Results: labels, summary, exports ----

// The label window on the rows of a result grid, with its print command
// offered when `stampa` is set. Empty: nothing is shown.
extern std::function<void(const StringGrid& griglia, bool stampa)> StampaEtichette;
// The summary of the cutting plans, shown with the summary text
// (TestoRiepilogo) printed at the end of its print, for the plans of the
// material filter (0 or less: all). Installed by the summary window; empty:
// nothing is shown.
extern std::function<void(const QString& testo, int64_t filtroMateriale)> MostraRiepilogo;
// The plan catalogue: the thumbnails of every plan, scaled by the diagonal
// of the drawing shown; true when one was chosen, its plan number then in
// `piano`. The catalogue installs it; until then the commands that open it
// are not shown.
extern std::function<bool(double diagonale, int64_t& piano)> MostraElencoPdT;
// The grid export: the grid, the columns to copy, the last and the first row
// to copy, the title, at once (no window, the stored choices), from the
// report printer, and whether the window offers "Esporta"; true when a file
// was written. The export window installs it (InstallaEsportaGriglia);
// empty: nothing is exported.
extern std::function<bool(const StringGrid& griglia, int colonne, int ultimaRiga, int primaRiga,
                          const QString& titolo, bool subito, bool daStampa, bool mostraEsporta)>
    EsportaGriglia;
// The automatic cutting machine's files from a table of produced pieces, at
// once (`diretto`) or through its window; the machine export installs it
// (exchange/ui/machine_exports.h). Empty: nothing is written. Gives the line for
// the status bar of an export at once (how many files went to which folder),
// empty otherwise.
extern std::function<QString(const StringGrid& risultati, bool diretto)> EsportaCsvXSmart;
// The cut-off saw's export window on the current result, handed the current
// job's name (the order name it proposes); installed with the machine
// export. Empty: nothing is shown.
extern std::function<void(const QString& nomeOrdine)> EsportaUdfCursal;

// ---- Input, settings and information ----

// The text import into a table the main window hands over (the stock or the
// order, by the grid's tag), the rows appended to it: at once with the
// stored parameters, or through its window (`finestra`); true when something
// was imported.
extern std::function<bool(StringGrid& tabella, QString& fileParametri, bool finestra)> ImportaDatiTesto;
// The program-parameters dialog on a group (1 program, 2 general, 3 user,
// 4 units of measure). Empty: nothing is shown and nothing changes.
extern std::function<void(int gruppo)> ApriParametri;
// The group sets the installed dialog offers; empty: all of them.
extern std::function<bool(int gruppo)> GruppoParametriOfferto;
// The about box; true when left through its automatic-test button.
extern std::function<bool()> MostraVersione;
// The working-folders dialog; true when the archive, PDF or DXF folder
// changed.
extern std::function<bool()> ScegliCartelleLavoro;
// The take-over of data of earlier versions ("Importa Dati Versione
// Precedente").
extern std::function<void()> ImportaVersionePrecedente;
// The information document of a topic (3 assistance, 7 uninstalling, 8 USB
// stick, 9 terms of use) with the message shown when it is missing, the item
// panel's caption and text, and whether the links panel shows.
extern std::function<void(int argomento, const QString& mancante, const QString& didascalia, const QString& testo,
                          bool collegamenti)>
    MostraInformazioni;

} // namespace bralvo
