// The quotation form: every value the cost window shows, as plain data, and
// the transfers between it and the cost-parameters record kept with the
// program parameters, the last-run state and the solutions file, and the
// total of its extra costs, which both the form and the cost engine need. The
// window binds its controls to a form; the rules live here.
#pragma once

#include "foundation/string_grid.h"

#include <QString>

#include <array>
#include <cstdint>

namespace bralvo {

struct rParametriProgramma;

// One of the 24 rows of "Altri Costi": texts as the user typed them.
struct rCostoAggiuntivo {
    bool Attivo = false;
    QString Descrizione;
    QString Unita;
    QString Quantita;
    QString Prezzo;
    QString Importo;
};

inline constexpr int NumeroCostiAggiuntivi = 24;

struct rModuloPreventivo {
    // First tab: which terms are charged and their rates.
    bool Materiale = true;        // "Costo del Materiale"
    bool Minimo = false;          // "Minimo fatturabile"
    bool Ricarico = false;        // "Ricarico"
    bool Iva = false;             // "Aliquota IVA"
    bool TaglioMetro = false;     // cut cost "parte a m"
    bool TaglioFisso = false;     // "parte fissa"
    bool AreaTaglio = false;      // "+ area del taglio"
    bool Taglio = false;          // "Costo del Taglio"
    bool Bordatura = false;       // "Costo della Bordatura"
    bool SfridoTutto = false;     // waste "tutto"
    bool SfridoNessuno = true;    // waste "nessuno"
    bool SfridoPari = false;      // waste "pari al"
    bool InteroPannello = false;  // "intero" + singular item word
    QString PercentualeSfrido;
    QString TaglioFissoValore;
    QString TaglioMetroValore;
    QString BordaturaValore;
    QString Ricarico1;
    QString Ricarico2;
    QString IvaValore;
    QString MinimoValore;

    // "Vari".
    bool StampaParametri = true;  // print parameter summary
    bool IvaCompresa = false;     // amounts shown VAT-inclusive
    int64_t Copie = 1;
    bool RaggruppaArticoli = true;   // "Gli articoli simili nel preventivo"
    bool RaggruppaMateriali = true;  // equal stock items in the material grid
    bool ModificaTabella = false;    // editing mode of the quotation grid

    // "Altri Costi".
    std::array<rCostoAggiuntivo, NumeroCostiAggiuntivi> Costi;
    QString TotaleCosti;

    // Client data.
    QString Nome, Indirizzo, Citta, Riferimento, Note1, Note2, Note3;

    // Totals.
    QString NumeroPezzi, Imponibile, Imposta, Totale, ScontoPercento, ScontoImporto, Netto;
    int64_t Data = 0; // days since 30 December 1899
    QString Peso, Volume, Superficie;

    // "Stampa".
    QString Modulo; // template name of the mode

    // Left by the last fill and calculation: the current-material key, the
    // grouping state the material grid was filled with, the total row (0
    // before any), the computed total and pieces and the common second unit.
    QString ChiaveMateriale;
    bool RaggruppaMaterialiRiempita = true;
    int RigaTotale = 0;
    QString TotaleCalcolato, PezziCalcolati, UnitaComune;

    // The two grids.
    StringGrid GrigliaPezzi{28, 2, QStringLiteral("StringGrid_Pez")};
    StringGrid GrigliaMateriali{9, 30, QStringLiteral("StringGrid_Mat")};
};

// The rounding code of prices (program parameters line 49).
int CodicePrezziPreventivo();
// A value of the form read at a rounding code; a text that does not read, or
// reads beyond the range of the program's reals, counts 0 and sets `errore`.
double LeggiValorePreventivo(const QString& testo, int codice, bool& errore);

// The 24 extra-cost amounts and their total ("Altri Costi"); result the total.
// Shows "Dati numerici errati" once when a value did not read.
double TotaleAltriCosti(rModuloPreventivo& m);

// Today as a day count since 30 December 1899.
int64_t GiornoOggiPreventivo();

// The multi-value texts of the record: extra costs 1-10 (forty values, then
// the ten units), 11-24 (five values per row) and the quotation data
// (client, totals, date, weight, volume, area: 18 values). A text with fewer
// groups leaves the missing rows empty and unticked.
QString TestoCostiAggiuntivi1(const rModuloPreventivo& m);
QString TestoCostiAggiuntivi2(const rModuloPreventivo& m);
void LeggiCostiAggiuntivi1(const QString& testo, rModuloPreventivo& m);
void LeggiCostiAggiuntivi2(const QString& testo, rModuloPreventivo& m);
QString TestoDatiPreventivo(const rModuloPreventivo& m);
// The date is written without grouping; on reading, a "." or a blank inside
// it is taken as grouping whatever the separator in force. A day count beyond
// the range of a file's whole numbers reads as 0, like one that does not
// parse.
int64_t LeggiDataPreventivo(const QString& testo);

// Fills the form from the record: part 0 everything, 1 the first tab with the
// print summary, VAT-inclusive flag and copies, 2 the extra costs, 3 the
// client data. With `azzera` every loaded flag is off and every text empty,
// then "Costo del Materiale" is ticked and the copies are 1.
void CaricaParametriDefault(rModuloPreventivo& m, bool azzera, int parte);
// Takes the form back into the record (options, extra costs, quotation data).
void ParametriCosti(const rModuloPreventivo& m);
// "Salva Parametri di Stampa": template of the mode, copies, print summary and
// VAT-inclusive flag into the record.
void SalvaParametriStampa(const rModuloPreventivo& m);
// "Salva in default gli \"Altri Costi\"": the 24 rows go into the parameters
// file of the mode, read into a record of its own so that the open plan keeps
// its parameters; in memory only the extra costs change. False, after the
// error box "Salvataggio:", when the file cannot be written.
bool SalvaAltriCostiDefault(const rModuloPreventivo& m, const QString& file);

// The first tab's visibility rules, a function of the form and the mode. A
// hidden option counts as off wherever it is used.
struct rVisibilitaPreventivo {
    bool Bordatura = false;          // edge-banding box
    bool BordaturaValore = false;    // its "costo al" label and edit
    bool GruppoSfrido = false;       // waste group " sfrido "
    bool InteroPannello = false;     // whole-stock-item box
    bool PercentualeSfrido = false;  // waste percentage and "%"
    bool TaglioMetro = false;        // cut per-metre box
    bool TaglioMetroValore = false;  // its edit
    bool AreaTaglio = false;         // "+ area del taglio"
    bool TaglioFisso = false;        // fixed-part box
    bool TaglioFissoAbilitato = true;
    bool TaglioFissoValore = false;  // its edit
    bool MinimoValore = false;
    bool RicaricoValori = false;
    bool IvaValori = false;          // VAT edit, taxable and tax
};
rVisibilitaPreventivo VisibilitaPreventivo(const rModuloPreventivo& m);
// Applies the rules that change ticks after an option changed: in linear mode
// edge banding, the per-metre cut and "+ area del taglio" are unticked and the
// cut cost ticks its fixed part; a shown waste group with no choice ticks
// "nessuno".
void AggiornaOpzioniPreventivo(rModuloPreventivo& m);
// "+ area del taglio" as the engine counts it: ticked and shown.
bool AreaTaglioEffettiva(const rModuloPreventivo& m);

} // namespace bralvo
