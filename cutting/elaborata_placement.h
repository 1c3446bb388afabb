// The "Elaborata" placement: the thorough guillotine packer. For each stock
// item it runs a depth-first search over guillotine layouts (a piece in the
// corner of a rectangle, the rest split by a first full-length cut, across or
// along, into two rectangles that are filled the same way), keeps the layout
// that covers the most area, and replays that layout into the plan lists. With
// the choice of the stock item (algorithm mode 2) it searches every candidate
// item and cuts the one that leaves the least waste.
//
// A layout is written as a history: in depth-first order, a placed piece is
// its row id (negative for a rotated twin) followed by the direction of the
// first cut ("o" across: the rest beside the piece has the piece's height,
// the rest below spans the whole width; "v" along: the rest below has the
// piece's width, the rest beside spans the whole height), then the history of
// the first rest rectangle, then that of the second; an empty rectangle is
// "f". As text each field is closed by "|" and the whole begins with "|":
// "|12|o|7|v|f|f|f|" is row 12 with a cut across, row 7 with a cut along in
// the rectangle beside it, and three empty rectangles. The search keeps the
// history as a stack of small integers and turns only the best one into an
// rStoria; the text is the exchange form (tests, traces).
//
// Bounds of the search (it is exponential in principle): the smallest-piece
// tests at each node, no more placements of a row on a path than its
// quantity, a node stops trying pieces once it is covered well enough or has
// used its share of trials, the search of an item ends at the coverage target,
// when all the material's pieces are placed, after the trial limit of trials
// without improvement (tested at every node, so a search with a given seed and
// no time limit makes the same trials on any machine), or on the time limit.
// No allocation per trial once the search's buffers have grown.
#pragma once

#include "cutting/plan_lists.h"
#include "cutting/plan_queries.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace bralvo {

// ---- Histories ----

class rStoria {
public:
    enum class Campo : uint8_t {
        Pezzo,       // a placed piece: its row id
        Orizzontale, // "o": first cut across
        Verticale,   // "v": first cut along
        Vuoto,       // "f": an empty rectangle; any field that reads as
                     // neither (a row id of 0, a text that is no number) acts
                     // the same wherever it stands
    };
    struct rCampo {
        Campo tipo = Campo::Vuoto;
        int64_t id = 0; // row id of a piece
        bool operator==(const rCampo&) const = default;
    };

    // Reads the text form; a leading "|" is optional, each field is closed by
    // "|" (a last field without it is read all the same).
    static rStoria DaTesto(const QString& testo);
    // The text form; an empty history is "|".
    QString Testo() const;

    void AggiungiPezzo(int64_t id) { m_campi.push_back({Campo::Pezzo, id}); }
    void AggiungiDirezione(bool orizzontale)
    {
        m_campi.push_back({orizzontale ? Campo::Orizzontale : Campo::Verticale, 0});
    }
    void AggiungiVuoto() { m_campi.push_back({Campo::Vuoto, 0}); }
    void Svuota() { m_campi.clear(); }

    const std::vector<rCampo>& Campi() const { return m_campi; }
    size_t Dimensione() const { return m_campi.size(); }
    bool Vuota() const { return m_campi.empty(); }
    bool operator==(const rStoria&) const = default;

private:
    std::vector<rCampo> m_campi;
};

// Placements of the row id in the history.
int64_t ContaInStoria(const rStoria& storia, int64_t id);
// The piece may be placed once more on the path the history describes: its
// quantity less its placements, and those of its twin when it has one, is
// still above 0.
bool PezzoDisponibile(const rNodoPiano& pezzo, const rStoria& storia);
// The next field read as a row id (0 when it is no piece or the history has
// ended); `posizione` moves past it.
int64_t LeggiIdStoria(const rStoria& storia, size_t& posizione);

// ---- Search state of one stock item ----

struct rStatoRicerca {
    int64_t AreaNetta = 0;      // net width x net height of the item
    int64_t AreaObiettivo = 0;  // net area x coverage / 100
    int64_t AreaMateriale = 0;  // area of all the material's pieces still wanted
    int64_t AreaMigliore = 0;   // the best covered area so far
    rStoria StoriaMigliore;     // its history, complete (every rectangle has its fields)
    int64_t ProveUltimoMiglioramento = 0; // trial counter at the last improvement
    bool OrizzontalePrima = false;        // try the cut across first
    bool DirezioneCasuale = false;        // the first direction is drawn at random
    bool Interrompi = false;              // ends the search of this item
    rMinimiPezzi Minimi;                  // smallest pieces of the material, kerf included
    int64_t PannelliEsaminati = 0;        // stock items searched (progress line)
};
extern rStatoRicerca StatoRicerca;

// Raised by the run control when a material's optimisation starts, lowered
// when the placement draws a random cut direction: while it stays up,
// repeating the placement would give the same plan.
extern bool ElaborataDeterministica;

// ---- The placement ----

// Places every piece still to produce with the trial limit `limiteProve`
// (the run's limit comes back afterwards). A piece that fits no stock item
// and a stock item on which nothing is placed get key -1. With "Dare priorità
// ai piani di taglio uguali per pannello" each plan is repeated on identical
// stock items while its pieces last. Ends early on the stop flag; tells the
// user when the time limit stopped it.
void OttimizzaElaborata(rListePiano& liste, double limiteProve);
void OttimizzaElaborata(double limiteProve);

// Before a placement: the coverage clamped to 30 .. 100 % (and kept), the
// debug trace deleted, the stop and abort flags and the item counter cleared.
void InizializzaElaborata();

// The stock item for a piece of altz x larg of the material. In algorithm
// mode 2 with at least two candidate items, every candidate is searched and
// the one leaving the least waste (its area less the best covered area) is
// taken, with the history of its search in `storia`; the walk ends at an item
// that reaches the coverage. Otherwise the first item that holds the piece
// (PrendiPannello) and no history. An item of several is split: one of them
// comes back as a new record of quantity 1.
Nodo ScegliPannelloElaborata(rListePiano& liste, std::optional<rStoria>& storia, int64_t altz, int64_t larg,
                             int64_t idMat);

// Cuts the ListaRimanenti record `pannello` (quantity 1) by the given history,
// or by the best history of a search made now: the pieces, the cuts and the
// waste areas of the layout. A fresh item becomes a plan (a plan number and a
// used-stock record) only when a piece is placed on it. False, with nothing
// changed, when nothing can be placed.
bool TagliaPannelloElaborata(rListePiano& liste, Nodo pannello, const rStoria* storia);
bool TagliaPannelloElaborata(Nodo pannello, const rStoria* storia);

// Resets the search state for the item: areas, best history, abort flag,
// first direction, smallest pieces; counts the item.
void PreparaRicerca(const rListePiano& liste, const rNodoPiano& pannello);

// The depth-first search over the whole item (PreparaRicerca first). Returns
// the best covered area; its history is StatoRicerca.StoriaMigliore. Each
// node of the search is one trial of the loop (ProveCiclo).
int64_t RicercaTagli(const rListePiano& liste, const rNodoPiano& pannello);

// Replays the history from `posizione` into the rectangle at (x, y) of
// altz x larg (kerf included) of the item `pannello` (its material, plan and
// row id go to the records made): pieces into ListaProdotti, taken from
// ListaDaProdurre (with their twins), the two cuts around each piece into
// ListaTagli, each rectangle left empty into ListaSfridi. A cut after a piece
// is a full band when the piece ends at least one kerf inside its rectangle,
// the remaining thickness when it ends less than a kerf inside, and none at
// the rectangle's edge. A field naming no piece that fits the rectangle turns
// it into waste (the fields of that piece's own layout are skipped); a history
// that ends early leaves the remaining rectangles as waste. Returns the pieces
// placed.
int64_t DecodificaStoria(rListePiano& liste, const rNodoPiano& pannello, const rStoria& storia, size_t& posizione,
                         int64_t y, int64_t x, int64_t altz, int64_t larg);
// The whole history into the whole item.
int64_t DecodificaStoria(rListePiano& liste, const rNodoPiano& pannello, const rStoria& storia);

} // namespace bralvo
