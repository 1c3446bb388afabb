// The main window's commands on its job files (see job_commands.h).
#include "mainwindow/ui/job_commands.h"

#include "links/subsystem_links.h"
#include "mainwindow/job_files.h"
#include "mainwindow/plan_navigation.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/table_columns.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/table_view.h"
#include "mainwindow/ui/table_window.h"
#include "mainwindow/ui/window_captions.h"

#include "cutting/plan_queries.h"
#include "cutting/run_control.h"
#include "foundation/file_choice.h"
#include "foundation/folders.h"
#include "foundation/grid_ops.h"
#include "foundation/job_header.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace bralvo {

namespace {

// Pages by their tag.
constexpr int kDati = 1;
constexpr int kTagli = 2;

// A kept selector index within a selector of `voci` items.
int indiceModulo(int64_t indice, int voci) { return int(((indice % voci) + voci) % voci); }

} // namespace

// Called at the end of the commands here, also on paths where a read failed or a question was
// answered with a stop, since the names may have changed by then. Both view pointers are tested
// first, so it can run while they are still null.
void AggiornaNomiLavoro(TForm1& f)
{
    MenuRecenti(f);
    AggiornaTitolo(f);
    DidascalieGruppiRisultati(f);
    if (f.VistaDati)
        f.VistaDati->Aggiorna();
    // The plan page's header names the job too: a new name shows there at
    // once, not only when another plan is stepped to.
    if (f.VistaRis && f.VistaRis->Label_nf_Ord)
        f.VistaRis->Label_nf_Ord->setText(f.Tabelle.Ord.NomeFile);
}

// The steps run in a fixed order: the save question, the read, then the display. An empty name
// ends it before anything is touched.
bool CaricaPianoDiTaglio(TForm1& f, const QString& file)
{
    if (Vuoto(file))
        return false;
    // This comes before the save question, so the zoom is reset even when the answer stops the
    // opening.
    AzzeraZoom(Zoom);
    if (!ChiediSalvataggioPiano(f))
        return false;
    // A failed read skips all the display steps below, but the names are still shown again,
    // because they may no longer match what the window says.
    if (!LeggiPianoDiTaglio(f.Tabelle, file)) {
        AggiornaNomiLavoro(f);
        return false;
    }
    AggiornaTerminologia(f);
    TitoliDimensioni(f.Tabelle);
    MostraRisultati(f);
    AggiornaRiepiloghiTabelle(f);
    ImpostaColonnaRiferimento(f);
    LarghezzeTutteGriglie(f.Tabelle);
    OpzioniDisegnoDaImpostazioni(f);
    ApplicaParametriInterfaccia(f);
    AggiornaNomiLavoro(f);
    return true;
}

bool CaricaListaPannelli(TForm1& f, const QString& file)
{
    // The last argument is the append switch that ApriFileTabella passes as `aggiungi`; false
    // replaces the rows.
    const bool letto = CaricaPannelli(f.Tabelle, file, false);
    AggiornaNomiLavoro(f);
    return letto;
}

bool CaricaCommessaEAggiornaNomi(TForm1& f, const QString& file)
{
    const bool letto = CaricaCommessa(f.Tabelle, file, false);
    AggiornaNomiLavoro(f);
    return letto;
}

bool ChiediSalvataggioPiano(TForm1& f)
{
    // The drawing options go into the settings before the question, so that a save made from it
    // finds the current ones there. SalvaPianoFinestra keeps the same order.
    OpzioniDisegnoInImpostazioni(f);
    const bool avanti = ChiediSalvataggio(f.Tabelle);
    AggiornaNomiLavoro(f);
    return avanti;
}

bool SalvaPianoDiTaglioEAggiornaNomi(TForm1& f, const QString& nome)
{
    const bool salvato = SalvaPianoDiTaglio(f.Tabelle, nome);
    AggiornaNomiLavoro(f);
    return salvato;
}

void AzzeraPianoCorrente(TForm1& f)
{
    ImpostaPianoCorrente(f.Tabelle, QString());
    AggiornaNomiLavoro(f);
}

// Fills the fixed slots of RCN from the list of names. With three names, slots 0 to 2 show them
// and the other nine are blanked and hidden; names beyond the last slot are not shown.
void MenuRecenti(TForm1& f)
{
    const QStringList voci = VociMenuRecenti();
    bool alcuna = false;
    for (size_t i = 0; i < f.RCN.size(); ++i) {
        const QString nome = i < size_t(voci.size()) ? voci.at(int(i)) : QString();
        f.RCN[i]->setText(nome);
        // ApriRecente reads the file to open back from this tooltip, so it must hold the name
        // exactly as listed.
        f.RCN[i]->setToolTip(nome);
        f.RCN[i]->setVisible(!nome.isEmpty());
        alcuna = alcuna || !nome.isEmpty();
    }
    // With no names at all the whole submenu disappears, not just its items.
    f.Recenti1->menuAction()->setVisible(alcuna);
}

void ApriPianoDiTaglio(TForm1& f, bool storico)
{
    const QString scelto = ScegliPianoDaAprire(storico ? Cartelle.Storico : CartellaArchivi());
    if (!scelto.isEmpty())
        CaricaPianoDiTaglio(f, scelto);
}

void SalvaPianoFinestra(TForm1& f, bool conNome)
{
    OpzioniDisegnoInImpostazioni(f);
    if (conNome)
        SalvaPianoDiTaglioConNome(f.Tabelle);
    else
        SalvaPiano(f.Tabelle);
    AggiornaNomiLavoro(f);
    AbilitaComandiRisultati(f, true);
}

void ApriRecente(TForm1& f, int voce)
{
    // The index is checked against the slots, not against the names in use. A slot without a name
    // has an empty tooltip, which the first test of CaricaPianoDiTaglio turns away.
    if (voce >= 0 && voce < int(f.RCN.size()))
        CaricaPianoDiTaglio(f, f.RCN[size_t(voce)]->toolTip());
}

bool NuovaTabella(TForm1& f, bool commessa)
{
    // A job without the other table is a new job.
    if (PrimeRigheVuote(commessa ? f.StringGrid_pan : f.StringGrid_ord, 29))
        return NuovoPianoDiTaglio(f);
    // Only the table about to be emptied is asked about; the other one stays as it is.
    if (!(commessa ? ChiediSalvataggioCommessa(f.Tabelle) : ChiediSalvataggioPannelli(f.Tabelle)))
        return false;
    if (commessa) {
        SvuotaCommessa(f.Tabelle);
        ImpostaColonnaRiferimento(f);
    } else {
        SvuotaPannelli(f.Tabelle);
    }
    // The next cost analysis starts a new quotation.
    StatoCosti = 1;
    AggiornaRiepiloghiTabelle(f);
    AggiornaNomiLavoro(f);
    f.AttivaScheda(1);
    return true;
}

void ApriFileTabella(TForm1& f, bool commessa, bool aggiungi)
{
    // Appending keeps the rows already there, so nothing would be lost and no question is asked.
    if (!aggiungi && !(commessa ? ChiediSalvataggioCommessa(f.Tabelle) : ChiediSalvataggioPannelli(f.Tabelle)))
        return;
    const QString scelto = commessa ? ScegliCommessaDaAprire() : ScegliPannelliDaAprire();
    if (scelto.isEmpty())
        return;
    const bool letto = commessa ? CaricaCommessa(f.Tabelle, scelto, aggiungi) : CaricaPannelli(f.Tabelle, scelto, aggiungi);
    // The conditional picks which flag to set. After a replacement the table matches its file and
    // counts as unmodified; after an append it matches no single file and counts as modified. A
    // failed read leaves the flag alone.
    if (letto)
        (commessa ? CommessaModificata : PannelliModificati) = aggiungi;
    AggiornaNomiLavoro(f);
}

void SalvaTabella(TForm1& f, bool commessa, bool conNome)
{
    if (commessa)
        conNome ? SalvaCommessaConNome(f.Tabelle) : SalvaCommessa(f.Tabelle);
    else
        conNome ? SalvaPannelliConNome(f.Tabelle) : SalvaPannelli(f.Tabelle);
    AggiornaNomiLavoro(f);
}

void SalvaComeRisultati(TForm1& f, bool totali)
{
    SalvaTabellaRisultati(totali ? Risultati.Totali : Risultati.Tagli,
                          totali ? Risultati.TipoTotali : Risultati.TipoTagli);
}

void ApriCommesseMultiple(TForm1& f)
{
    // The flag is raised only when files were chosen and read; the names are shown again in every
    // case.
    if (ChiediSalvataggioCommessa(f.Tabelle)) {
        const QStringList scelte = ScegliCommesseDaAprire();
        if (!scelte.isEmpty() && CaricaCommesseMultiple(f.Tabelle, scelte))
            CommessaModificata = true;
    }
    AggiornaNomiLavoro(f);
}

bool NuovoPianoDiTaglio(TForm1& f)
{
    // The question must stay ahead of the clearing below, which discards the current job.
    if (!ChiediSalvataggioPiano(f))
        return false;
    AzzeraPianoCorrente(f);
    AzzeraPercentualePrecedente(f);
    SvuotaTabelle(f);
    LiberaListe();
    AbilitaComandiRisultati(f, false);
    AzzeraDatiCommessa();
    f.AttivaScheda(kDati);
    // A new plan always starts from the parameters of the mode as stored.
    CaricaParametri(FileParametriSistema(false));
    AggiornaTerminologia(f);
    AggiornaRiepiloghiTabelle(f);
    AggiornaBarraStato(f);
    StatoPreventivo = 1;
    ImpostaColonnaRiferimento(f);
    ApplicaParametriInterfaccia(f);
    AzzeraVistaPiano(f);
    return true;
}


void MostraRisultati(TForm1& f)
{
    // Counted first, because the test near the end of this function relies on it.
    NumeroPiani = ContaPianiUtilizzati();
    // A finished run lists the optimisations that improved its result; an
    // opened plan brought its own list.
    if (OttimizzazioneInCorso)
        ListaMiglioramenti = StatoOttimizzazione.Miglioramenti;
    RiempiSelettoreMateriali(f);
    // Both selectors offer the six result types.
    f.Opzioni.TabellaPiano = indiceModulo(Ultimo.TabellaRisultati, 6);
    // indiceModulo brings both kept indexes into 0 to 5: 7 gives 1, and -1 gives (-1 + 6) % 6 = 5,
    // where a plain remainder would stay at -1.
    f.Opzioni.TipologiaTotali = indiceModulo(Ultimo.TipologiaTotali, 6);
    MostraStatoRisultati(f);
    AbilitaComandiRisultati(f, true);
    MarcaPezziDistinti();
    // The remembered position is dropped before plan 1 is shown, so that it does not carry over
    // from the previous result.
    DimenticaPosizionePiano();
    MostraPiano(f, 1);
    // The wait is closed before the error message below can come up.
    ChiudiAttesa();
    if (f.SchedaVisibile(kTagli))
        f.AttivaScheda(kTagli);
    else if (NumeroPiani > 0)
        ErroreUnaVolta(DFTComponi(QStringLiteral("Non è possibile produrre i pezzi con "),
                                  ParoleArticolo.IPluraleTradotto, QStringLiteral(" disponibili")));
    AggiornaBarraStato(f);
    MostraTotaliRisultati(f);
}


} // namespace bralvo
