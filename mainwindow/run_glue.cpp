// The main window's side of an optimisation (see run_glue.h).
#include "run_glue.h"

#include "main_window.h"
#include "print_run.h"
#include "services.h"
#include "startup.h"
#include "tables.h"

#include "grid_ops.h"
#include "working_mode.h"

#include <QAction>
#include <QMenu>

namespace bralvo {

namespace {
constexpr int kDati = 1;
constexpr int kNonProdotti = 3; // result type "Pezzi NON Prodotti"
} // namespace

// The callback built here captures this, so the object has to stay at its address while the
// callback is installed: a copy would still call through the original.
AmbienteFinestra::AmbienteFinestra(TForm1& finestra)
    : m_finestra(finestra)
{
    // These are pointers into the window's own grids, so the window must outlive this object.
    m_tabelle.Pannelli = &finestra.StringGrid_pan;
    m_tabelle.Commessa = &finestra.StringGrid_ord;
    // Rows split by the availability check change the order's totals.
    m_tabelle.CommessaCambiata = [this] { AggiornaTotaliCommessa(m_finestra.Tabelle); };
}

void AmbienteFinestra::CercaPannelliSeVuoto()
{
    // Only rows 1 and 2 are looked at, and each row count is tested before its row is read. A grid
    // with just row 0 is therefore empty without any row being read, while data in row 2 alone is
    // enough to skip the search.
    const StringGrid& pannelli = m_finestra.StringGrid_pan;
    const bool vuota = (pannelli.rowCount() < 2 || RigaVuota(pannelli, 1))
                    && (pannelli.rowCount() < 3 || RigaVuota(pannelli, 2));
    if (vuota)
        CercaPannelliDisponibili(m_finestra);
}

void AmbienteFinestra::ParametriCaricati() { AggiornaTerminologia(m_finestra); }

void AmbienteFinestra::InizioRun() { m_finestra.AttivaScheda(kDati); }

void AmbienteFinestra::AbilitaComandiOttimizzazione(bool attivi)
{
    // The namespace prefix is needed: inside this class the plain name finds the member itself,
    // which takes one argument and hides the free function.
    bralvo::AbilitaComandiOttimizzazione(m_finestra, attivi);
}

void AmbienteFinestra::AbilitaComandiRisultati(bool attivi) { bralvo::AbilitaComandiRisultati(m_finestra, attivi); }

void AmbienteFinestra::AggiornaBarraStato() { bralvo::AggiornaBarraStato(m_finestra); }

void AmbienteFinestra::RiduciAIcona(bool ridotta)
{
    if (ridotta)
        m_finestra.showMinimized();
    else
        m_finestra.showNormal();
}

// Unqualified, the name would mean this method instead of the flag.
void AmbienteFinestra::PianoModificato() { bralvo::PianoModificato = true; }

void AmbienteFinestra::MostraRisultati() { bralvo::MostraRisultati(m_finestra); }

// Only the choice of type is stored; nothing is redrawn by this call.
void AmbienteFinestra::MostraNonProdotti() { m_finestra.Opzioni.TipologiaTotali = kNonProdotti; }

void AmbienteFinestra::Pausa() { MettiInPausa(m_finestra); }

void AmbienteFinestra::FineRun() { OttimizzazioneTerminata(m_finestra); }

void AmbienteFinestra::CreaPdf() { CreaPdfAutomatico(); }

void AvviaOttimizzazione(int64_t tipo, bool rapida)
{
    // A second request during a run is dropped silently, as is one made before the main window
    // exists.
    if (!Form1 || OttimizzazioneInCorso)
        return;
    AmbienteFinestra ambiente(*Form1);
    AvviaOttimizzazione(ambiente, tipo, rapida);
    // The environment lives only for the run.
    ImpostaAmbienteCorrente(nullptr);
}

void AbilitaComandiOttimizzazione(TForm1& f, bool attivi)
{
    // Stop runs opposite to the other commands, so it is enabled exactly while they are disabled.
    f.StopOttimizzazione1->setEnabled(!attivi);
    for (QAction* comando : {f.AvviaOttimizzazione1, f.Standard1, f.Elaborata1, f.Automatica1})
        comando->setEnabled(attivi);
    // Disabling a menu's own action closes the whole menu at its entry, without touching the state
    // of the items inside.
    for (QMenu* menu : {f.File1, f.Progetto1, f.Utilit1})
        menu->menuAction()->setEnabled(attivi);
    // Every iteration rebuilds its lists from the tables: an edit typed while
    // the run lets messages through must not change the run halfway.
    f.StringGrid_pan.editable = attivi;
    f.StringGrid_ord.editable = attivi;
    if (attivi) {
        AggiornaTabelleDati(f.Tabelle);
    } else {
        AbilitaComandiPannelli(f.Tabelle, false);
        AbilitaComandiCommessa(f.Tabelle, false);
    }
}

} // namespace bralvo
