// The wait window as the engine sees it: the routines long operations call to
// show a message and a progress bar and to let the window system run at their
// checkpoints. The window itself belongs to the user interface, which installs
// a maker of it (FinestraAttesa); until one is installed the routines keep
// their state and show nothing, so the engine runs the same with or without
// windows and never needs the widget library.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace bralvo {

// The operations the routines below need from the window.
class FinestraAttesa {
public:
    virtual ~FinestraAttesa() = default;
    // Window caption, title line and message.
    virtual void impostaTesti(const QString& didascalia, const QString& titolo, const QString& messaggio) = 0;
    virtual void impostaMessaggio(const QString& messaggio) = 0;
    virtual void mostraBarra(bool visibile) = 0;
    virtual int posizioneBarra() const = 0;
    virtual void impostaPosizioneBarra(int posizione) = 0;
    // Modeless showing and hiding, and an immediate repaint.
    virtual void mostra() = 0;
    virtual void nascondi() = 0;
    virtual void ridisegna() = 0;
    // The busy cursor over the whole screen, on or back to the default.
    virtual void cursoreAttesa(bool attivo) = 0;
};

// Maximum of the progress bar.
constexpr int MassimoBarraAttesa = 100;

// Installs the maker of the window, called by the first opening; an empty
// function (the default) leaves the routines without a window.
void ImpostaCreatoreAttesa(std::function<std::unique_ptr<FinestraAttesa>()> creatore);
// Installs what lets the window system process its pending messages, user
// input included; without one, the pending events of the Qt event loop are
// processed when an application object exists.
void ImpostaElaborazioneEventi(std::function<void()> elabora);

// Opens the window, or refreshes it when it is showing: caption "Messaggio",
// title "Attendere ...", the message as given, the bar at 0 and shown only
// with `barra`; the busy cursor on.
void ApriAttesa(const QString& messaggio, bool barra);
// ApriAttesa without the bar.
void MostraAttesa(const QString& messaggio);
// Progress `conteggio` of `totale`. On a hidden window it only opens it (the
// bar, at 0, when `totale` is above 0). Otherwise it sets the message, moves
// the bar when `totale` is above 0, repaints and processes the pending
// messages: other commands (the stop of a run, say) may run inside this call.
void AggiornaAttesa(const QString& messaggio, int64_t conteggio, int64_t totale);
// Hides the window and restores the cursor; nothing when it is hidden.
void ChiudiAttesa();
// Frees the window (kept hidden between uses); called at shut-down.
void LiberaAttesa();
// True between the opening and the closing of the window.
bool AttesaVisibile();

// The checkpoint of long operations: lets the window system process all
// pending messages.
void ElaboraEventiInSospeso();

// The bar position for `conteggio` of `totale`: rounded to the nearest whole
// number and kept within 0 and `massimo`; `totale` must be above 0.
int PosizioneBarraAttesa(int64_t conteggio, int64_t totale, int massimo);

} // namespace bralvo
