// The plan lists freed and counted, moving between the plans of a cutting
// plan and grouping them for output, as plain functions of the plan lists:
// the plan number at a position (the
// used-stock list holds the newest plan first, so position 1 is the first
// plan made), the current position kept within the plans, the commands a
// position enables, the rule of equal plans with the next and previous
// different plan, the order and titles of the plans of an output with equal
// plans drawn once with their count, the zoom factors, the improvements list
// and the title of a printed result table.
#pragma once

#include "cutting/plan_lists.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace bralvo {

// ---- The lists ----

// Frees the plan lists, the available stock, the name table and the
// description lists.
void LiberaListe();
// True while the produced-pieces or used-stock list is empty.
bool ListeRisultatiVuote();
// Number of records of the used-stock list.
int64_t ContaPianiUtilizzati();

// ---- Positions ----

// The plan number at position k (1..n); 0 outside.
int64_t PianoInPosizione(const rListePiano& liste, int64_t posizione);
// The position of a plan number; 0 when no used stock item has it.
int64_t PosizioneDelPiano(const rListePiano& liste, int64_t piano);
// The position kept between 1 and n (1 when there is no plan).
int64_t LimitaPosizione(const rListePiano& liste, int64_t posizione);
// A position typed by the user: rounded to the nearest whole number and kept
// between 1 and n (1 when there is no plan, also for a value that is no
// number).
int64_t PosizioneDigitata(const rListePiano& liste, double valore);
// Makes the position current (PosizionePianoCorrente, NumeroPianoCorrente).
// False, and nothing changed, when it is the current one and not forced.
bool ImpostaPosizionePiano(const rListePiano& liste, bool forza, int64_t posizione);
// Forgets the current position, so that the next display draws.
void DimenticaPosizionePiano();

// What the current position enables.
struct rComandiNavigazione {
    bool Iniziale = false, Precedente = false, PrecedenteDiverso = false;
    bool Successivo = false, SuccessivoDiverso = false, Finale = false;
    bool TuttiPiani = false; // print, PDF, labels, thumbnails, DXF of all plans
    QString Etichetta;       // position + "/" + n (Label3)
};
rComandiNavigazione ComandiNavigazione(int64_t posizione, int64_t piani);

// ---- Equal plans ----

// Two plans hold the same pieces (net sizes and material; with the settings
// also position, reference, or the 45-degree code in linear mode). A plan is
// never equal to itself.
bool PianiUguali(const rListePiano& liste, int64_t pianoA, int64_t pianoB);
// The used stock items at two positions have the same net size.
bool StessoPannello(const rListePiano& liste, int64_t posizioneA, int64_t posizioneB);
// The first position after (before) the given one whose plan differs from
// its plan; the search stops at n (at 1), returned without a test.
int64_t SuccessivoDiverso(const rListePiano& liste, int64_t posizione);
int64_t PrecedenteDiverso(const rListePiano& liste, int64_t posizione);

// ---- Output of all plans ----

struct rUscitaPiano {
    int64_t Posizione = 0;
    int64_t Piano = 0;
    QString Titolo;      // "k/n"
    int64_t Conteggio = 1; // equal plans the drawing stands for
    bool Primo = false;
    bool Ultimo = false;
};
// The plans of an output in position order: with `raggruppa` equal plans on
// equal stock items are drawn once, at the first of them, with their count;
// with a material filter above 0 only plans of that material.
std::vector<rUscitaPiano> PianiDaStampare(const rListePiano& liste, bool raggruppa, int64_t filtroMateriale);

// ---- Zoom ----

struct rZoom {
    double Disegno = 1; // 0.5 .. 10
    double Testo = 1;   // 0.05 .. 6
};
extern rZoom Zoom;
void LimitaZoom(rZoom& z);
// "Zoom +" / "Zoom -" (by 1.5) and the text size (by 1.5).
void ZoomPiu(rZoom& z);
void ZoomMeno(rZoom& z);
void CaratterePiu(rZoom& z);
void CarattereMeno(rZoom& z);
void AzzeraZoom(rZoom& z);

// ---- Texts ----

// The list of improving optimisations shown on the Totali page; the run
// adds an entry for every optimisation that improved the result.
extern QStringList ListaMiglioramenti;
// The list of improving optimisations as a "|"-terminated text, and back (an
// empty text gives one empty entry).
QString MemorizzaMiglioramenti(const QStringList& voci);
QStringList CaricaMiglioramenti(const QString& testo);
// "Elenco:" + the table's caption, the stock trims for type 2, and the job
// caption line.
QString TitoloStampaTabella(const QString& didascalia, bool conMargini);
// The caption line and the area line under the drawing of a plan.
QString DidascaliaPiano(const rListePiano& liste, int64_t piano);
QString RigaAreePiano(const rListePiano& liste, int64_t piano);

} // namespace bralvo
