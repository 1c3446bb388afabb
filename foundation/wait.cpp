// The wait window's state and rules: created on first use, hidden and shown
// by its own showing flag, freed at shut-down. The window operations go to
// whatever the user interface installed.
#include "foundation/wait.h"

#include "foundation/links_registry.h"
#include "foundation/translation.h"

#include <QCoreApplication>

#include <cmath>
#include <utility>

namespace bralvo {

namespace {

// Lends one wait window, built on demand by an installed maker, to long operations. ApriAttesa
// shows it, AggiornaAttesa refreshes it and lets events run, ChiudiAttesa hides it for reuse and
// LiberaAttesa destroys it. The shared flag `g_visibile` decides whether a call opens, updates or
// does nothing.
std::function<std::unique_ptr<FinestraAttesa>()> g_creatore;
[[maybe_unused]] const bool kCreaFinestraAttesaElencata = ElencaCollegamento("CreaFinestraAttesa", g_creatore);
std::function<void()> g_elaboraEventi;
[[maybe_unused]] const bool kElaborazioneEventiElencata = ElencaCollegamento("ElaborazioneEventi", g_elaboraEventi);
std::unique_ptr<FinestraAttesa> g_finestra;
bool g_visibile = false;

FinestraAttesa* finestra()
{
    if (!g_finestra && g_creatore)
        g_finestra = g_creatore();
    return g_finestra.get();
}

} // namespace

void ImpostaCreatoreAttesa(std::function<std::unique_ptr<FinestraAttesa>()> creatore)
{
    // A window already built stays in use; the new maker serves only after LiberaAttesa.
    g_creatore = std::move(creatore);
}

void ImpostaElaborazioneEventi(std::function<void()> elabora) { g_elaboraEventi = std::move(elabora); }

void ApriAttesa(const QString& messaggio, bool barra)
{
    FinestraAttesa* f = finestra();
    // Without a window the flag stays false, so each later AggiornaAttesa tries to open one again.
    if (!f)
        return;
    f->cursoreAttesa(true);
    f->impostaTesti(DFT(QStringLiteral("Messaggio")), DFT(QStringLiteral("Attendere ...")), messaggio);
    f->mostraBarra(barra);
    f->impostaPosizioneBarra(0);
    if (!g_visibile) {
        f->mostra();
        g_visibile = true;
    }
    f->ridisegna();
}

void MostraAttesa(const QString& messaggio) { ApriAttesa(messaggio, false); }

void AggiornaAttesa(const QString& messaggio, int64_t conteggio, int64_t totale)
{
    if (!g_visibile) {
        ApriAttesa(messaggio, totale > 0);
        return;
    }
    FinestraAttesa* f = finestra();
    if (!f)
        return;
    f->impostaMessaggio(messaggio);
    if (totale > 0) {
        const int posizione = PosizioneBarraAttesa(conteggio, totale, MassimoBarraAttesa);
        // Many counts share a position: of 1000, counts 5 to 14 all give 1, and the bar is set
        // once.
        if (posizione != f->posizioneBarra())
            f->impostaPosizioneBarra(posizione);
    }
    f->ridisegna();
    // Kept last: an event handled here may close or free the window, and `f` is not used
    // afterwards.
    ElaboraEventiInSospeso();
}

void ChiudiAttesa()
{
    if (!g_visibile)
        return;
    g_visibile = false;
    if (g_finestra) {
        g_finestra->nascondi();
        g_finestra->cursoreAttesa(false);
    }
}

void LiberaAttesa()
{
    // Closing first gives the cursor back while the window still exists to do it.
    ChiudiAttesa();
    g_finestra.reset();
}

bool AttesaVisibile() { return g_visibile; }

void ElaboraEventiInSospeso()
{
    if (g_elaboraEventi)
        g_elaboraEventi();
    else if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int PosizioneBarraAttesa(int64_t conteggio, int64_t totale, int massimo)
{
    // In floating point: a count near the 64-bit limit times the maximum
    // would overflow an integer product.
    const double quota = double(conteggio) * massimo / double(totale);
    // Negated so that NaN, as from 0 of 0, also gives 0.
    if (!(quota > 0))
        return 0;
    // Tested before rounding, so a huge quota never reaches the conversion to int.
    if (quota >= massimo)
        return massimo;
    return int(std::lround(quota));
}

} // namespace bralvo
