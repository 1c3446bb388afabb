// The Standard placement (see standard_placement.h).
#include "standard_placement.h"

#include "plan_queries.h"
#include "run_random.h"

#include "dates.h"
#include "messages.h"
#include "program_parameters.h"
#include "translation.h"
#include "wait.h"
#include "working_mode.h"

#include <QTime>

#include <algorithm>
#include <cmath>

namespace bralvo {

bool StopOttimizzazione = false;
rAvanzamentoRun AvanzamentoRun;

namespace {

// While a strip is chosen, each piece to produce keeps its scores in fields
// that are otherwise 0 for pieces not yet placed.
int64_t& PunteggioRiga(rNodoPiano& s) { return s.X; }
int64_t& PunteggioColonna(rNodoPiano& s) { return s.Y; }
int64_t& Conteggio(rNodoPiano& s) { return s.Piano; }

// The last checkpoint: trial count and clock (days). The speed is measured
// over the work since then, so it stays right in the later loops of a run,
// whose trial counter starts again from 0 long after the run began.
struct rUltimoControllo {
    int64_t prove = 0;
    double giorni = 0;
};
rUltimoControllo UltimoControllo;

// A span of days written as a time of day.
QString OraDaGiorni(double giorni)
{
    const double ms = std::fmod(std::round(std::max(0.0, giorni) * 86400000.0), 86400000.0);
    return TestoOra(QTime::fromMSecsSinceStartOfDay(std::isfinite(ms) ? int(ms) : 0));
}

// Step 5 of the strip choice: the row and column scores and the count of the
// best strip of piece `s` inside a usable W x H.
void PunteggiStriscia(rNodoPiano& s, int64_t usabileL, int64_t usabileH)
{
    const int64_t q = s.Quantita;
    const int64_t a = s.Larg * s.Altz;
    int64_t& riga = PunteggioRiga(s);
    int64_t& colonna = PunteggioColonna(s);
    int64_t& n = Conteggio(s);
    if (q == 1) {
        n = 1;
        riga = colonna = a;
        return;
    }
    int64_t t = usabileL / s.Larg; // pieces along a row
    int64_t u = usabileH / s.Altz; // pieces down a column
    if (FlagCasualiRun.ConteggiCasuali) {
        t = VariaConteggio(t);
        u = VariaConteggio(u);
    }
    const bool righe = !ModoBarre && Parametri.PrioritaTaglio > 0 ? Parametri.PrioritaTaglio == 1 : t >= u;
    // The preferred direction takes as many pieces as fit or as are wanted;
    // the other scores the same strip only when all the wanted pieces fit
    // that way too.
    const int64_t lungo = righe ? t : u, corto = righe ? u : t;
    int64_t& preferito = righe ? riga : colonna;
    int64_t& altro = righe ? colonna : riga;
    if (q >= lungo) {
        n = lungo;
        preferito = a * lungo;
        altro = 0;
    } else {
        n = q;
        preferito = a * q;
        altro = q > corto ? 0 : a * q;
    }
}

// One cut line of the plan of `p` (key kind -1, quantity 1), with the code and
// size pair of the strip's piece `s`.
void Taglio(rListePiano& liste, const rNodoPiano& p, const rNodoPiano& s, int64_t x, int64_t y, int64_t larg,
            int64_t altz, DirezioneTaglio direzione)
{
    CreaNodo(liste.ListaTagli, ChiaveTaglio, larg, altz, p.idRiga, 1, p.Piano, x, y, p.idMat, s.CoppiaA, s.CoppiaB,
             s.Codice, direzione);
}

// A free area of the plan of `p` into ListaRimanenti. An area with no net
// extent (what is left beside a strip that reaches into the record's last
// kerf) could take no piece and holds no material: it is not made.
void Area(rListePiano& liste, const rNodoPiano& p, int64_t x, int64_t y, int64_t larg, int64_t altz)
{
    if (larg - Parametri.Spessore <= 0 || altz - Parametri.Spessore <= 0)
        return;
    CreaArea(liste, false, p.CoppiaA, p.CoppiaB, p.idMat, y, x, p.Piano, p.idRiga, altz, larg);
}

// Thickness of the cut beside (or below) a strip of gross length `striscia` in
// a record of gross length `lordo` and net length `netto`, and whether the cut
// is made. A strip ending inside the usable length leaves a full band (twice
// the kerf: the piece's kerf and the blade's); one reaching into the last kerf
// leaves what is left of the record. `finoAlBordo` makes the cut also for a
// strip that ends exactly at the gross edge (a cut of zero net length there).
struct rSpessore {
    int64_t valore = 0;
    bool taglia = false;
};
rSpessore SpessoreTaglio(int64_t lordo, int64_t netto, int64_t striscia, bool finoAlBordo)
{
    if (netto >= striscia)
        return {DoppioSpessore(), true};
    const bool resta = finoAlBordo ? lordo >= striscia : lordo > striscia;
    const int64_t t = resta ? lordo - striscia + Parametri.Spessore : 0;
    return {t, t > 0};
}

} // namespace

int64_t VariaConteggio(int64_t n)
{
    return n <= 1 ? n : 1 + CasualeRun.Intero(n);
}

void ControlloElaborazione(const QString& testa)
{
    ElaboraEventiInSospeso();
    const double adesso = ValoreDataOra(Adesso());
    const double trascorso = adesso - InizioElaborazione;
    // A checkpoint of an earlier run does not count: measure from this run's
    // start. A new loop of the run starts its trial counter again: measure
    // from the last checkpoint with no trials behind.
    rUltimoControllo& ultimo = UltimoControllo;
    if (ultimo.giorni < InizioElaborazione || ultimo.giorni > adesso)
        ultimo = {0, InizioElaborazione};
    else if (ProveCiclo < ultimo.prove)
        ultimo.prove = 0;
    const double secondi = std::max((adesso - ultimo.giorni) * 86400.0, 0.001);
    const double velocita = std::fabs(std::round(double(ProveCiclo - ultimo.prove) / secondi));
    VelocitaProve = std::isfinite(velocita) ? std::max<int64_t>(1, int64_t(std::min(velocita, 1e15))) : 1;
    ProssimoControllo = ProveCiclo + VelocitaProve;
    ultimo = {ProveCiclo, adesso};

    if (!Parametri.RiduciAIcona) {
        QString testo = testa + DFT(QStringLiteral("Iterazione")) + u'=' + TestoIterazioni() + TestoLimiteIterazioni()
                      + QStringLiteral("   ") + DFT(QStringLiteral("Tempo")) + u'=' + OraDaGiorni(trascorso);
        for (const QString& stato : AvanzamentoRun.Stato)
            testo += u'\n' + stato;
        AggiornaAttesa(testo, ProveCiclo, AvanzamentoRun.Massimo);
    }
    if (!(trascorso < LimiteTempo)) {
        StopOttimizzazione = true;
        TempoMassimoRaggiunto = true;
        InizioElaborazione = trascorso;
    }
}

bool TagliaPannello(rListePiano& liste, Nodo pannello)
{
    ProveCiclo += 3;
    rListaPiano& rimanenti = liste.ListaRimanenti;
    rListaPiano& pezzi = liste.ListaDaProdurre;
    if (!rimanenti.Contiene(pannello))
        return false;
    // A copy: the free areas created below go into the same list.
    rNodoPiano p = rimanenti[pannello];
    const bool nuovo = p.Piano <= 0;
    const int64_t usabileL = std::min(p.Larg, MaxLarghezzaEffettiva);
    const int64_t usabileH = std::min(p.Altz, MaxAltezzaEffettiva);

    // Scores and the best strip in one walk: a piece's scores depend on it
    // alone, and pieces that do not fit keep scores of 0, which never win.
    const bool casuale = FlagCasualiRun.SceltaCasuale;
    int64_t migliore = 0; // best score B
    Nodo scelto = NessunNodo;
    for (auto it = pezzi.begin(); it != pezzi.end(); ++it) {
        rNodoPiano& s = *it;
        PunteggioRiga(s) = PunteggioColonna(s) = Conteggio(s) = 0;
        if (s.Quantita <= 0 || s.idMat != p.idMat)
            continue;
        if (s.Larg <= usabileL && s.Altz <= usabileH)
            PunteggiStriscia(s, usabileL, usabileH);
        if (StopOttimizzazione)
            continue;
        const int64_t riga = PunteggioRiga(s), colonna = PunteggioColonna(s);
        if (casuale) {
            if (riga > migliore && (migliore == 0 || CasualeRun.Intero(100) > 30)) {
                scelto = it.Handle();
                migliore = riga;
            }
            if (colonna > migliore && (migliore == 0 || CasualeRun.Intero(100) > 30)) {
                scelto = it.Handle();
                migliore = colonna;
            }
            continue;
        }
        // Equal scores: the strip of fewer pieces, then the narrower piece.
        if (riga > migliore || (riga == migliore && scelto != NessunNodo && Conteggio(s) < Conteggio(pezzi[scelto]))) {
            scelto = it.Handle();
            migliore = riga;
        }
        if (colonna > migliore || (colonna == migliore && scelto != NessunNodo && s.Larg < pezzi[scelto].Larg)) {
            scelto = it.Handle();
            migliore = colonna;
        }
    }

    if (ProveCiclo >= ProssimoControllo && !StopOttimizzazione)
        ControlloElaborazione(QStringLiteral("Std: ") + AvanzamentoRun.Strategia);

    if (scelto == NessunNodo || Conteggio(pezzi[scelto]) <= 0)
        return false;

    // Take the strip. A stock item becomes a plan only now, so an item that
    // takes nothing never holds a plan number.
    rNodoPiano& s = pezzi[scelto];
    const int64_t n = Conteggio(s);
    s.Quantita -= n;
    if (s.RuoloGemello > SenzaGemello && pezzi.Contiene(s.Gemello))
        pezzi[s.Gemello].Quantita -= n;
    if (nuovo) {
        p.Piano = NuovoNumeroPiano();
        rimanenti[pannello].Piano = p.Piano;
    }

    // Lay out the strip: its pieces, and the cuts between them (each given
    // twice the kerf, which CreaNodo moves back onto the kerf of the piece
    // before it).
    const bool colonna = PunteggioRiga(s) < PunteggioColonna(s);
    const int64_t sw = colonna ? s.Larg : s.Larg * n;
    const int64_t sh = colonna ? s.Altz * n : s.Altz;
    const int64_t idRiga = s.idRiga < 0 ? -s.idRiga : s.idRiga;
    const int64_t passoX = colonna ? 0 : s.Larg, passoY = colonna ? s.Altz : 0;
    for (int64_t i = 0; i < n; ++i)
        CreaNodo(liste.ListaProdotti, ChiaveZero, s.Larg, s.Altz, idRiga, 1, p.Piano, p.X + i * passoX,
                 p.Y + i * passoY, p.idMat, s.CoppiaA, s.CoppiaB, s.Codice);
    for (int64_t c = 1; c < n; ++c) {
        if (colonna)
            Taglio(liste, p, s, p.X, p.Y + c * passoY, s.Larg, DoppioSpessore(), DirezioneTaglio::Orizzontale);
        else
            Taglio(liste, p, s, p.X + c * passoX, p.Y, DoppioSpessore(), s.Altz, DirezioneTaglio::Verticale);
    }

    // The first full-length cut: by the priority setting, else along the
    // larger leftover, else vertical only when the item is wider than the
    // machine can cut across.
    bool verticalePrima;
    if (!ModoBarre && Parametri.PrioritaTaglio > 0)
        verticalePrima = Parametri.PrioritaTaglio == 2;
    else
        verticalePrima = p.Altz - sh <= p.Larg - sw || p.Larg > MaxLarghezzaEffettiva;

    const rSpessore v = SpessoreTaglio(p.Larg, p.LargNetta, sw, false);
    const rSpessore h = SpessoreTaglio(p.Altz, p.AltzNetta, sh, true);
    const int64_t lungV = verticalePrima ? p.Altz : sh;  // vertical cut: full height or beside the strip
    const int64_t lungH = verticalePrima ? sw : p.Larg;  // horizontal cut: under the strip or full width
    // The full-length cut first: the cut list keeps the order they are made in.
    const auto verticale = [&] {
        if (v.taglia)
            Taglio(liste, p, s, p.X + sw, p.Y, v.valore, lungV, DirezioneTaglio::Verticale);
    };
    const auto orizzontale = [&] {
        if (h.taglia)
            Taglio(liste, p, s, p.X, p.Y + sh, lungH, h.valore, DirezioneTaglio::Orizzontale);
    };
    if (verticalePrima) {
        verticale();
        orizzontale();
    } else {
        orizzontale();
        verticale();
    }
    // Free areas right of and below the strip.
    Area(liste, p, p.X + sw, p.Y, p.Larg - sw, verticalePrima ? p.Altz : sh);
    Area(liste, p, p.X, p.Y + sh, verticalePrima ? sw : p.Larg, p.Altz - sh);

    if (nuovo)
        CopiaNodo(liste.ListaUtilizzati, p, ChiaveZero);
    // The record is used up. Left in the list with quantity 0 it would only
    // lengthen every later search and insertion until the purge after the
    // placement; it goes now.
    Nodo usato = pannello;
    EliminaDaListaPezzi(rimanenti, usato);

    if (s.Quantita <= 0) {
        Nodo gemello = s.RuoloGemello > SenzaGemello ? s.Gemello : NessunNodo;
        EliminaDaListaPezzi(pezzi, gemello);
        EliminaDaListaPezzi(pezzi, scelto);
    }
    return true;
}

bool TagliaPannello(Nodo pannello)
{
    return TagliaPannello(ListePiano, pannello);
}

void OttimizzaStandard(rListePiano& liste)
{
    StopOttimizzazione = false;
    for (Nodo q = PrimoPezzoDaProdurre(liste); q != NessunNodo && !StopOttimizzazione;
         q = PrimoPezzoDaProdurre(liste)) {
        const rNodoPiano& pezzo = liste.ListaDaProdurre[q];
        const Nodo r = PrendiPannello(liste, pezzo.Altz, pezzo.Larg, pezzo.idMat);
        if (r == NessunNodo)
            liste.ListaDaProdurre[q].Chiave = -1; // fits no stock
        else if (!TagliaPannello(liste, r))
            liste.ListaRimanenti[r].Chiave = -1; // takes no piece
    }
    AvvisoTempoMassimo();
}

void AvvisoTempoMassimo()
{
    if (TempoMassimoRaggiunto)
        MessaggioTesto(QStringLiteral("Raggiunto il tempo massimo di elaborazione "), OraDaGiorni(LimiteTempo));
}

void OttimizzaStandard()
{
    OttimizzaStandard(ListePiano);
}

} // namespace bralvo
