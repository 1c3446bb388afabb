// The main window's side of an optimisation: the environment the run control
// (cutting/run_control.h) works in when the user starts a run from the
// window. It hands the run the stock and order tables, locks them and the
// commands while the run is in progress (only "Stop Ottimizzazione" stays
// on), colours the order by material before it when so set, keeps the
// previous percentage, writes the history copy and returns the remnants after
// it, shows the results at the end and carries out a close asked for during
// the run; and the exports of every result. The wait window and the message
// pump are those installed for wait.h.
#pragma once

#include "cutting/run_control.h"
#include "foundation/access_control.h"

#include <cstdint>

namespace bralvo {

class TForm1;

class AmbienteFinestra final : public AmbienteOttimizzazione {
public:
    explicit AmbienteFinestra(TForm1& finestra);

    rTabelleInput& Tabelle() override { return m_tabelle; }
    bool AccessoOttimizzazione() override { return AccessoModulo(ModuloOttimizzazione); }
    void CercaPannelliSeVuoto() override;
    void ParametriCaricati() override;
    bool MaterialiConLimitiResto() override;
    void InizioRun() override;
    void AbilitaComandiOttimizzazione(bool attivi) override;
    void AbilitaComandiRisultati(bool attivi) override;
    void AggiornaBarraStato() override;
    void RiduciAIcona(bool ridotta) override;
    void PianoModificato() override;
    void MostraRisultati() override;
    void MostraNonProdotti() override;
    void Pausa() override;
    void AggiornaEtichetteTotali() override;
    void EsportaRisultati() override;
    void EsportaMacchinaAutomatica() override;
    void CopiaStorico() override;
    void RiportaRimanenze() override;
    void FineRun() override;
    void CreaPdf() override; // the automatic PDF (reports/print/print_run.h)
    void AggiungiPannelliAiMateriali() override;
    void ColoriMateriali() override;
    void AbilitaComandiTest(bool attivi) override;
    void AzzeraPercentualePrecedente() override;
    bool MaterialeTestDisponibile() override;
    void NuovoPiano() override;
    void PezzoTest(int riga, bool nuovo, GeneratoreCasuale& casuale) override;
    void CercaPannelliDisponibili() override;

private:
    TForm1& m_finestra;
    rTabelleInput m_tabelle;
};

// "Avvia Ottimizzazione" (F10), the kinds of the Ottimizza menu and
// "Rapida": a run of the kind on the main window's tables.
void AvviaOttimizzazione(int64_t tipo, bool rapida);

// The automatic exports after a run and "Esporta tutti i Risultati", on
// every material: each of the six result types of the totals table, then the
// produced pieces grouped by stock item (" Raggruppati x P"), handed to the
// export at once into the export folder (made when missing); the totals page
// shows what it showed before. The files that could not be written (or the
// folder) are reported once; true when every file was written.
bool EsportaTuttiRisultati(TForm1& f);
// The export commands of the totals table: its export window ("Esporta
// ..."), the window for the choices only ("Parametri Esporta"), and every
// result at once with "Esportazione dati terminata" when all were written
// ("Esporta tutti i Risultati").
void ToolButton67Click(TForm1& f);
void ParametriEsporta1Click(TForm1& f);
void ToolButton68Click(TForm1& f);
// The produced pieces of every material, ungrouped, handed to the automatic
// cutting machine's export (at once with `diretto`); the totals page shows
// what it showed before.
void EsportaRisultatiXSmart(TForm1& f, bool diretto);
// Whether the window offers the automatic machine's export: its tool button
// "ToolButton98" shown and enabled on its tool bar, whatever page is on
// screen; while no such button exists, in linear mode, where it is offered.
bool EsportazioneXSmartOfferta(const TForm1& f);

// The commands of a run: off during it (every command but "Stop
// Ottimizzazione", and both input tables locked against edits), on after it.
void AbilitaComandiOttimizzazione(TForm1& f, bool attivi);

// Before a run, with "Differenziare con colori diversi i materiali in modo
// automatico": the order coloured by material and "Colori" ticked.
void ColoraMaterialiAutomatico(TForm1& f);
// Called by the run control when a run has returned: a close asked for during
// the run is carried out now.
void OttimizzazioneTerminata(TForm1& f);
// What a run asks of the window around it (the run control's environment
// calls these):
// at its start, the total percentage of the result shown is kept to stand
// beside the new one (empty when no result is shown);
void PercentualePrecedenteInizioRun(TForm1& f);
// after a run that produced a result and was not a quick run, with the
// history setting on: the drawing options stored and the history copy "PT_"
// written, names and modified flags unchanged; false when a file could not be
// written;
bool CopiaStoricoRun(TForm1& f);
// after a run that produced a result, with the remnants returned
// automatically: the remnants back to the materials table.
void RiportaRimanenzeRun(TForm1& f);

} // namespace bralvo
