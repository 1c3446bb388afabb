// The availability summary: per material, the stock of the stock table
// against what the order needs, the least number of stock items that can hold
// the order, and whether the stock falls short. Its count of stock items
// needed (per material or for all) scales the trial budgets of a run. Also the
// list of materials the user may choose to optimise alone.
//
// The summary is a string grid of 9 columns kept here with its footer, so the
// rules run and are tested without a window; the window (availability_window.h)
// only shows it. The run control computes it silently before every run:
//   RiepilogoDisponibilita(tabelle, false);   // sets NumeroPannelliOccorrenti
// and, before the runs of one material:
//   PreparaLimitiOttimizzazione(PannelliOccorrenti(materiale));
#pragma once

#include "cutting/optimisation_input.h"
#include "foundation/string_grid.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace bralvo {

// Columns of the summary grid.
enum ColonnaRiepilogo {
    RiepNumero = 0,      // "N."
    RiepMateriale = 1,   // "Materiale", upper case
    RiepDescrizione = 2, // description of the first stock row, " + ..." when they differ
    RiepPannelli = 3,    // stock items
    RiepQtaPannelli = 4, // their quantity (m² in rectangular mode, m in linear mode)
    RiepPezzi = 5,       // pieces ordered
    RiepQtaPezzi = 6,    // their quantity
    RiepMinimo = 7,      // stock items needed at least; ">>>n<<<" when short
    RiepCopertura = 8,   // order quantity in % of the quantity of the items needed
    NumColRiepilogo = 9,
};

struct rRiepilogo {
    StringGrid Griglia{NumColRiepilogo, 12, QStringLiteral("StringGrid1")};
    // The footer totals under columns 3 to 8.
    std::array<QString, 6> Totali;
    // Some material has fewer stock items than it needs.
    bool Insufficienti = false;
};

// The summary of the last filling and calculation.
extern rRiepilogo Riepilogo;
// The needed stock count of the last calculation: the stock items the order
// needs at least, never below 1.
extern double NumeroPannelliOccorrenti;

// Shows the summary window on Riepilogo (captions, fitting, calculation for
// all materials); installed by the window. Empty: nothing is shown.
extern std::function<void()> MostraDisponibilita;
// The description of a material in the materials table, for the material
// choice; installed by the materials table. Empty: no description.
extern std::function<QString(const QString& materiale)> DescrizioneMaterialeTabella;

// Sizes the grid for `righe` rows of data (at least 11, at most 9999), writes
// the headers, empties every cell and numbers column 0.
void PreparaRiepilogo(StringGrid& griglia, int righe);
// Adds one stock (`pannello`) or order row to the row of its material (upper
// case): a new row takes material, description, count and quantity, a known
// one adds count and quantity. Rows without a material take part in no run
// and are left out. Unreadable numbers raise `errore`.
void AggiungiRigaDisponibilita(StringGrid& griglia, bool pannello, const QString& materiale,
                               const QString& descrizione, const QString& numero, const QString& misura1,
                               const QString& misura2, bool& errore);
// Fills the summary from the active rows of both tables.
void RiempiRiepilogo(rRiepilogo& riepilogo, const StringGrid& pannelli, const StringGrid& commessa);
// Minimum and coverage of every row, the footer totals and the warning; returns
// the stock items needed by the material (by all materials without one).
double CalcolaRiepilogo(rRiepilogo& riepilogo, const FiltroMateriale& materiale);
// CalcolaRiepilogo on Riepilogo, at least 1.
double PannelliOccorrenti(const FiltroMateriale& materiale = TuttiIMateriali);
// The order quantity in % of the quantity of the items needed, 2 decimals and
// "%", with ">>> " in front from 100 on.
QString TestoCoperturaRiepilogo(double quantitaOccorrente, double quantitaOrdinata);
// Fills the summary from both tables. With `mostra`, first the availability
// check (nothing more when it fails, false), then the window; without it, only
// the needed stock count for all materials.
bool RiepilogoDisponibilita(rTabelleInput& tabelle, bool mostra);

// The materials of the table's rows up to the last with a quantity, each once,
// in order of first appearance: the items of the material choice.
QStringList MaterialiDaOttimizzare(const StringGrid& griglia);
// The text shown for a material in the choice: code + " -> " + description.
QString VoceMateriale(const QString& materiale);

} // namespace bralvo
