// The result views of a cutting plan as plain data: the two result tables
// (the plan table under the drawing and the totals table), filled from the
// plan lists with their filters, grouping and totals line; the summary labels
// with the waste percentages; the list of materials of the totals page; and
// the texts the summary, its print, the printed drawings and the notes of the
// totals print take from them. Nothing here changes the plan lists, and
// nothing here knows a widget: the window shows what rRisultati holds and
// hands the user's choices back to these functions.
#pragma once

#include "cutting/plan_lists.h"
#include "foundation/string_grid.h"
#include "reports/plan_view_inputs.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace bralvo {

// Result types, in the order of both type selectors.
enum TipoRisultato : int64_t {
    RisultatoRimanenti = 0, // "Pannelli Rimanenti"
    RisultatoProdotti = 1,  // "Pezzi Prodotti"
    RisultatoUtilizzati = 2, // "Pannelli Utilizzati"
    RisultatoDaProdurre = 3, // "Pezzi NON Prodotti"
    RisultatoSfridi = 4,    // "Sfridi"
    RisultatoTagli = 5,     // "Tagli"
};
inline constexpr int NumeroTipiRisultato = 6;

// The choice of stock records listed for type 0 (ComboBox2).
enum ElencoRimanenti { ElencoTutti = 0, ElencoSoloResti = 1, ElencoSoloPannelli = 2 };

// The Italian caption of a result type (the item of both selectors).
QString DidascaliaTipo(int64_t tipo);
// The plan list a result type shows.
const rListaPiano& ListaDelTipo(const rListePiano& liste, int64_t tipo);

// The material list's first item: all materials.
inline const QString VoceTuttiMateriali = QStringLiteral("  - Tutti -");

// Whether the last fill showed the cut numbers (type 5, ungrouped, cut
// numbering on); read by the colours of the plan table. The drawing has its
// own flag, the "N." box (NumeriTagliVisibili, plan_view_inputs.h).
extern bool NumeriTagliTabella;

// ---- Filling one table ----

struct rSceltaTabella {
    bool TuttiPiani = true;        // false: only the records of NumeroPianoCorrente
    int64_t Tipo = 0;
    int64_t FiltroMateriale = 0;   // 0 or less: all materials
    bool ConTotali = false;        // the totals line and the weight and volume sums
    bool Raggruppa = false;
    bool RaggruppaPerPannello = false; // "x Pannello" (read for type 1 only)
    int Elenco = ElencoTutti;      // type 0 only
    bool Bordatura = false;        // sum the edge-banding length
    bool MarcaResti = false;       // " {R}" after remnant descriptions
    // The stock table, whose rows that took no part in the run are appended
    // to a type-0 table of all materials; may be null.
    const StringGrid* Pannelli = nullptr;
};

// Fills the grid from the list of the type; returns the totals line (empty
// without ConTotali). The grid gets the result columns of the mode.
QString RiempiTabellaRisultati(StringGrid& griglia, const rListePiano& liste, const rSceltaTabella& scelta);

// Appends the stock rows that took no part in the run (their material has no
// used stock item and is not listed yet, or they are marked inactive) after
// the last row with a material, all their columns copied and "-m-" in the
// last column of the stock layout. True when a row was appended.
bool AggiungiPannelliNonOttimizzati(const StringGrid& pannelli, StringGrid& risultati, const rListePiano& liste);

// ---- Percentages and summary ----

// part / base x 100 (0 when the base is 0) and its text by format code 10
// followed by "%".
struct rPercentuale {
    double Valore = 0;
    QString Testo;
};
rPercentuale TestoPercentuale(double base, double parte);

// The summary labels of the totals page, by their component names.
struct rEtichetteTotali {
    bool NoUltmVisibile = false; // "Non considerare l'ultimo pannello" offered (more than one plan)
    bool SenzaUltimo = false;    // the last item is left out (ticked, offered)
    int64_t Pannelli = 0;        // stock items counted
    QString Label4, Label5;      // "<plural> utilizzati (n)", stock area
    QString Label8, Label9;      // produced-piece area, its share
    QString Label14, Label15;    // remnants
    QString Label17, Label18;    // waste
    QString Label17t, Label18t;  // cuts
    QString Label11, Label12;    // total scrap: area and percentage
    double PercentualeTotale = 0;
};

// The options of the summary box.
struct rOpzioniRiepilogo {
    bool NonUltimoPannello = false;  // CheckBox_NoUltm ticked
    bool PercentualePezzi = false;   // CheckBox_ppp ticked
    bool PercentualePezziVisibile = false;
    bool NonUltimoResto = false;     // CheckBox_NoRst ticked and visible
};

rEtichetteTotali CalcolaEtichetteTotali(const rListePiano& liste, const rOpzioniRiepilogo& opzioni,
                                        int64_t filtroMateriale);
// "Totali: " with the cut (rectangular mode), remnant, waste and total items.
QString TestoTotaliRisultato(const rEtichetteTotali& e);
// The summary for the summary window: a "|"-terminated line list.
QString TestoRiepilogo(const rListePiano& liste, const rOpzioniRiepilogo& opzioni, int64_t filtroMateriale);
// The notes printed above the totals table.
QString NoteRiepilogoTotali(const rEtichetteTotali& e, const QString& totaliTabella);
// The three-column grid of the summary print.
void RigheRiepilogoTotali(const rEtichetteTotali& e, StringGrid& riepilogo);

// The summary print of the totals page ("Stampa" of the summary box): the
// three-column summary through the grid printer as report slot 9, over all
// three columns, every column printed, titled with the summary caption and
// the job caption line.
void StampaRiepilogoTotali(const rEtichetteTotali& e);

// ---- Remnants back to the materials table ----

// The table handed to the materials table: the remaining stock of all
// materials, grouped, as the totals table shows it (only the stock items
// left uncut, or with `ancheResti` the usable remnants too, and the stock
// rows that took no part in the run), materials trimmed and upper-cased,
// followed by one row with quantity "0" for every material whose stock was
// used up (a used stock item's row, so the materials table keeps the
// material with no stock).
StringGrid TabellaRimanenze(const rListePiano& liste, const StringGrid* pannelli, bool ancheResti);

// ---- Hints of the plan table's commands ----

struct rSuggerimentiTabella {
    QString Stampa;    // print the table: "Stampa la tabella" + the type caption
    QString Salva;     // save the table as a stock list or an order
    QString SalvaMenu; // the "Salva come" menu items of both tables
};
// The hints of a type shown under `didascalia` (its caption as shown).
rSuggerimentiTabella SuggerimentiTabella(int64_t tipo, const QString& didascalia);

// ---- Materials of the totals page ----

// "  - Tutti -" and one "<material> -> <stock description>" per material of
// the used stock items, in list order.
QStringList ElencoMaterialiRisultati(const rListePiano& liste);
// The material filter of an item of that list: 0 (all) for item 0, an item
// out of range, or a list of fewer than three items.
int64_t FiltroDaVoceMateriale(const rListePiano& liste, const QStringList& voci, int64_t voce);

// ---- Saving a result table as a stock list or an order ----

// Types 0, 2 and 4 make a stock list, 1 and 3 an order; type 5 is not offered.
bool TipoSalvabile(int64_t tipo);
bool TipoCommessa(int64_t tipo);

// The commands that bring results back, for the totals type shown and
// whether that type's list is empty: the remaining-stock items only for
// type 0, "Carica i pezzi non prodotti" only for type 3, "Riporta" for
// either, each with a list that holds something; the hint and caption of
// "Riporta" name the stock items for type 0 and the order otherwise.
struct rRiportoTotali {
    bool Rimanenti = false;   // "Carica i Pannelli rimanenti", "Carica e Salva...", ToolButton87, "Salva le rimanenze"
    bool NonProdotti = false; // "Carica i pezzi non prodotti"
    bool Riporta = false;     // ToolButton43, "Riporta le rimanenze in tabella"
    QString Suggerimento;     // hint of ToolButton43
    QString Didascalia;       // caption of "Riporta le rimanenze in tabella"
};
rRiportoTotali RegoleRiportoTotali(int64_t tipo, bool elencoVuoto);
// The result table in the column layout of the stock table (types 0, 2, 4)
// or of the order table (1, 3): code, description or reference, material,
// quantity, sizes as plain lengths and note in their columns; rows appended
// from the stock table ("-m-") keep their stock columns. Only rows with a
// quantity are taken.
StringGrid GrigliaDaRisultati(const StringGrid& risultati, int64_t tipo);

// ---- The state of both views ----

// Everything the Tagli and Totali pages show and remember.
struct rRisultati {
    // Kinds 3 and 4 tell the shared grid routines which columns hold numbers.
    static constexpr int TipoGrigliaTagli = 3;
    static constexpr int TipoGrigliaTotali = 4;
    rRisultati()
    {
        Tagli.TipoGriglia = TipoGrigliaTagli;
        Totali.TipoGriglia = TipoGrigliaTotali;
    }
    StringGrid Tagli{10, 31, QStringLiteral("StringGrid_TgRis")};
    StringGrid Totali{10, 31, QStringLiteral("StringGrid_RisTot")};
    // Tagli page.
    int64_t TipoTagli = 0;        // RadioGroup1
    bool RaggruppaTagli = false;  // CheckBox1_TgRis
    bool Singolo = false;         // CheckBox_VisSing (else CheckBox_VisPdT)
    // Totali page.
    int64_t TipoTotali = 1;       // RadioGroup2
    bool RaggruppaTotali = false; // CheckBox1_Raggr
    bool PerPannello = false;     // CheckBox_RgxPan
    int Elenco = ElencoSoloPannelli; // ComboBox2
    QStringList Materiali;        // RadioGroup_Mat
    int64_t MaterialeScelto = 0;
    int64_t FiltroMateriale = 0;
    rOpzioniRiepilogo Riepilogo;
    bool NonUltimoRestoVisibile = false;
    rEtichetteTotali Etichette;
    QString TotaliTabella;        // Label26
    QString TotaliRisultato;      // TestoTotaliRisultato
    QString PercentualePrecedente;
    QString Label12Prec;
};
extern rRisultati Risultati;

// The Tagli table: a negative type keeps the one in force, any other is
// taken modulo the item count.
void AggiornaTabellaTagli(rRisultati& r, const rListePiano& liste, int64_t tipo, const StringGrid* pannelli);
// The Totali table with the material item (the filter) and the type, then
// the summary labels.
void AggiornaTabellaTotali(rRisultati& r, const rListePiano& liste, int64_t voceMateriale, int64_t tipo,
                           const StringGrid* pannelli);
// The summary labels, the totals line and the previous percentage.
void AggiornaEtichetteTotali(rRisultati& r, const rListePiano& liste);
// The material list of the totals page is shown with three or more items
// (all materials and at least two of them); its height in pixels is 18 an
// item and 17 more, never below 30.
bool ElencoMaterialiVisibile(const QStringList& voci);
int AltezzaElencoMateriali(qsizetype voci);
// After a resize the list shows only when it is offered (three items or
// more) and its scrolling box is at least 30 pixels high.
bool ElencoMaterialiMostrato(qsizetype voci, int altezzaBox);
// "(" + previous + ")" while the material list is shown with its first item
// ("  - Tutti -") chosen and a text is kept; else empty.
void MostraPercentualePrecedente(rRisultati& r);
void ImpostaPercentualePrecedente(rRisultati& r, const QString& testo);

} // namespace bralvo
