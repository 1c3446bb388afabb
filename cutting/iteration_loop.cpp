// The iteration loop and its limits (see iteration_loop.h).
#include "cutting/iteration_loop.h"

#include "cutting/availability.h"
#include "cutting/elaborata_placement.h"
#include "cutting/plan_queries.h"
#include "cutting/plan_tidy.h"
#include "cutting/run_control.h"
#include "cutting/run_random.h"
#include "cutting/score.h"
#include "cutting/solutions_file.h"
#include "cutting/standard_placement.h"

#include "foundation/grid_ops.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"

#include <algorithm>
#include <cmath>

namespace bralvo {

rPiazzamenti Piazzamenti;
rEsitoCiclo EsitoCiclo;

namespace {

// A limit made from the parameters (read from a file or typed) is held to the
// range of the reals of a file first, so adding it to the trials made so far
// never leaves 64 bits.
int64_t arrotonda(double x) { return ArrotondaPari(RealeLimitato(x)); }

// The default placements, installed on first use.
using PiazzamentoStandard = void (*)(rListePiano&);
using FunzionePunteggio = double (*)(const rListePiano&);
constexpr PiazzamentoStandard StandardPredefinito = &OttimizzaStandard;
constexpr FunzionePunteggio PunteggioPredefinito = &PunteggioSoluzione;

void piazzamentiPredefiniti()
{
    if (!Piazzamenti.Standard)
        Piazzamenti.Standard = StandardPredefinito;
    if (!Piazzamenti.Elaborata)
        Piazzamenti.Elaborata = [](rListePiano& liste, double limite) { OttimizzaElaborata(liste, limite); };
    if (!Piazzamenti.Punteggio)
        Piazzamenti.Punteggio = PunteggioPredefinito;
}

// The Standard placement may keep its pieces and cut lines aside
// (RinviaPezziETagli) while both it and the score are the program's own:
// the score counts the rows kept aside; a placement or score put in their
// place may read the lists themselves.
bool rinvioPossibile()
{
    const PiazzamentoStandard* standard = Piazzamenti.Standard.target<PiazzamentoStandard>();
    const FunzionePunteggio* punteggio = Piazzamenti.Punteggio.target<FunzionePunteggio>();
    return standard && *standard == StandardPredefinito && punteggio && *punteggio == PunteggioPredefinito;
}

bool elaborata(int64_t modo) { return modo == 1 || modo == 2; }

bool prioritaTaglio() { return ModoPannelli && Parametri.PrioritaTaglio > 0; }

// Pieces still wanted after the placement (rotated twins already gone).
bool pezziNonPiazzati(const rListePiano& liste)
{
    return std::any_of(liste.ListaDaProdurre.begin(), liste.ListaDaProdurre.end(), PezzoNonPiazzato);
}

// Step 4 of an iteration in mode 0: the random piece order and the two
// variant switches of the Standard placement by phase.
void variantiStandard(int64_t fase)
{
    bool ordine = false, conteggi = false, scelta = false;
    if (fase == 2) {
        scelta = true;
    } else if (fase == 3) {
        conteggi = scelta = true;
    } else if (fase == 4) {
        conteggi = scelta = ordine = true;
    } else if (fase >= 5) {
        ordine = CasualeRun.Intero(12) > 2;
        conteggi = CasualeRun.Intero(9) > 2;
        scelta = CasualeRun.Intero(18) > 2;
    }
    Parametri.OrdinamentoCasualePezzi = ordine;
    FlagCasualiRun.OrdineCasualePezzi = ordine;
    FlagCasualiRun.ConteggiCasuali = conteggi;
    FlagCasualiRun.SceltaCasuale = scelta;
}

// The trial limit of a loop without a fixed maximum, by piece count.
int64_t provePerPezzi(int64_t pezzi)
{
    if (pezzi < 300)
        return 9000;
    if (pezzi < 1200)
        return 4500;
    if (pezzi < 4500)
        return 1500;
    if (pezzi < 9000)
        return 900;
    return 600;
}

} // namespace

void RipristinaPiazzamenti()
{
    Piazzamenti = {};
    piazzamentiPredefiniti();
}

int64_t ProveRun() { return ProveTotali + ProveCiclo; }

int64_t PezziCommessa(const StringGrid& commessa)
{
    int64_t pezzi = 0;
    const int ultima = UltimaRigaValida(commessa, 3);
    for (int r = 1; r <= ultima; ++r)
        if (!RigaEsclusa(commessa.cell(0, r)))
            pezzi += TestoInt64(commessa.cell(3, r));
    return pezzi;
}

int64_t DivisoreCommessa(const StringGrid& commessa)
{
    const int64_t r = UltimaRigaValida(commessa, 3);
    if (r >= 1 && r <= 4 && PezziCommessa(commessa) > 30)
        return 101 - r * r * r;
    return 1;
}

void ImpostaLimitiCalcolo()
{
    const rTabelleInput& t = AmbienteCorrente().Tabelle();
    const int64_t pezzi = t.Commessa ? PezziCommessa(*t.Commessa) : 0;
    const int64_t divisore = t.Commessa ? DivisoreCommessa(*t.Commessa) : 1;
    const int64_t livello = std::clamp<int64_t>(Parametri.LivelloCopertura, 0, 2);
    static constexpr double copertura[3][2] = {{98, 95}, {99, 97}, {100, 99}}; // linear, rectangular
    static constexpr int64_t prove[3][5] = {
        {1203, 603, 303, 153, 103},
        {4806, 2406, 906, 456, 306},
        {24009, 15009, 12009, 9009, 6009},
    };
    const int colonna = pezzi < 300 ? 0 : pezzi < 1200 ? 1 : pezzi < 4500 ? 2 : pezzi < 9000 ? 3 : 4;
    Parametri.CoperturaOttimale = copertura[livello][ModoBarre ? 0 : 1];
    Parametri.NumeroMassimoProve = std::max(10.0, double(prove[livello][colonna]) / double(divisore));
}

void ImpostaLimiteProve(int64_t limite)
{
    LimiteProveCiclo = limite;
    if (limite > AvanzamentoRun.Massimo)
        AvanzamentoRun.Massimo = arrotonda(1.2 * double(limite));
}

int64_t VarianteElaborata(const FiltroMateriale& materiale)
{
    const rTabelleInput& t = AmbienteCorrente().Tabelle();
    return t.Pannelli && PiuRigheStessoMateriale(*t.Pannelli, materiale) ? 2 : 1;
}

rLimitiCiclo ImpostaLimitiCiclo(const FiltroMateriale& materiale, bool primoPassoAutomatico)
{
    ChiudiContatoriCiclo();
    const rTabelleInput& t = AmbienteCorrente().Tabelle();
    const int64_t pezzi = t.Commessa ? PezziCommessa(*t.Commessa) : 0;
    const int64_t divisore = t.Commessa ? DivisoreCommessa(*t.Commessa) : 1;
    rLimitiCiclo l;
    l.Obiettivo = arrotonda(Parametri.CoperturaOttimale * 10000);
    if (Parametri.FissareMassimoProve) {
        const double f = std::max(1.0, StatoOttimizzazione.PannelliNecessari / double(divisore))
                       * Parametri.NumeroMassimoProve * 100;
        LimiteProve = f;
        l.LimiteProve = std::max<int64_t>(1000, arrotonda(f));
    } else {
        l.LimiteProve = std::max<int64_t>(10, provePerPezzi(pezzi) / divisore);
    }
    if (!primoPassoAutomatico && elaborata(AlgoritmoCorrente) && prioritaTaglio()
        && !Parametri.OrdinamentoCasualePezzi)
        l.LimiteProve = -1; // the loop ends after its next improvement
    ImpostaLimiteProve(ProveRun() + l.LimiteProve);
    if (primoPassoAutomatico)
        AlgoritmoCorrente = VarianteElaborata(materiale);
    RigaStatistiche();
    return l;
}

int64_t CicloIterazioni(const FiltroMateriale& materiale, bool liberaTutto)
{
    piazzamentiPredefiniti();
    rStatoOttimizzazione& s = StatoOttimizzazione;
    AmbienteOttimizzazione& ambiente = AmbienteCorrente();
    rTabelleInput& tabelle = ambiente.Tabelle();
    EsitoCiclo = {};
    if (!tabelle.Pannelli || !tabelle.Commessa)
        return 0;
    const StringGrid& pannelli = *tabelle.Pannelli;
    const StringGrid& commessa = *tabelle.Commessa;
    const QString nomeMateriale = materiale.value_or(QString());

    // 1. Level and mode.
    const int64_t livelloPrima = Parametri.LivelloCopertura;
    Parametri.LivelloCopertura = s.LivelloRun;
    int64_t modo = AlgoritmoCorrente;
    if (!s.Rapida && elaborata(modo))
        modo = VarianteElaborata(materiale);
    if (modo == 3 && Parametri.StandardMoltiPezzi && ModoPannelli && PezziCommessa(commessa) > 300
        && s.PannelliNecessari > 3)
        modo = 0;
    AlgoritmoCorrente = modo;

    // 2. Status, wait window, the material's needed stock.
    ambiente.AggiornaBarraStato();
    bool primaIterazione = true;
    const bool ordineCasualePrima = Parametri.OrdinamentoCasualePezzi;
    if (Parametri.RiduciAIcona)
        ambiente.RiduciAIcona(true);
    else
        ApriAttesa(DFT(QStringLiteral("Elaboro")) + QStringLiteral(" ... ") + nomeMateriale, true);
    if (materiale)
        s.PannelliNecessari = PannelliOccorrenti(materiale);
    // Descriptions and available stock of a material enter the lists once per
    // run, whatever the number of loops run on it.
    const bool descrizioniFatte = materiale && s.MaterialiDescritti.contains(*materiale);
    // The tables are locked for the run: what each rebuild needs of their
    // rows as a whole (identifiers, last rows, priorities) is read once.
    const rRigheTabella righePezzi = RighePezzi(commessa);
    const rRigheTabella righePannelli = RighePannelli(pannelli);
    rPreparazioneListe preparazione(righePezzi, righePannelli);

    // 3. One iteration only for an Elaborata placement with a cut priority.
    const bool iterativo = !(elaborata(modo) && prioritaTaglio());
    int64_t fase = modo == 3 ? 0 : 1;

    // 4. Limits.
    bool migliorato = false;
    const double budgetPrima = LimiteProve;
    rLimitiCiclo limiti = ImpostaLimitiCiclo(materiale, fase == 0);
    int64_t migliore = 0;
    int64_t uguali = 1;
    if (iterativo) {
        DimenticaFileTemporaneo(NomeFileTemporaneo());
        AvanzamentoRun.Stato[2].clear();
    }
    ambiente.AbilitaComandiRisultati(false);

    // 5. Limit of iterations with unplaced pieces; the level range.
    const int64_t limiteNonPiazzati = s.PannelliInsufficienti ? LimiteNonPiazzatiCorto : LimiteNonPiazzatiLungo;
    const int64_t livelloMinimo = Parametri.ParametriSemplici ? 0 : s.LivelloRun;
    int64_t nonPiazzati = 0;
    // Records the builders gave up (no net size, a negative quantity) are
    // the same in every iteration. They stay out of the lists while an
    // iteration is purged, tidied, scored and saved (so the loop decides as
    // without them), and come back at the end as not produced or not used.
    std::vector<rNodoPiano> pezziRinunciati, pannelliRinunciati;
    // An iteration in the early phases that produced nothing at all ends the
    // whole loop: the later variants cannot do better.
    bool nienteProdotto = false;

    // Set by the improvement that reached the target; from then on every
    // inner pass, and every lower level, ends after its first iteration.
    bool obiettivoRaggiunto = false;

    for (int64_t livello = s.LivelloRun; livello >= livelloMinimo && !nienteProdotto; --livello) {
        // 6. Outer pass. Every level starts from the loop's own mode: a lower
        // level of an automatic loop runs the Elaborata placement again (in
        // mode 3) rather than carrying on with the Standard one. Simple
        // parameters take the limits of the level, and the first pass of an
        // automatic loop becomes an Elaborata variant there.
        Parametri.LivelloCopertura = livello;
        AlgoritmoCorrente = modo;
        if (Parametri.ParametriSemplici) {
            ImpostaLimitiCalcolo();
            limiti = ImpostaLimitiCiclo(materiale, fase == 0);
        }
        const double obiettivoSalvato = Parametri.CoperturaOttimale;

        bool passoInterno = true;
        while (passoInterno) {
            // 7. Inner pass.
            nonPiazzati = 0;
            bool fine = false;
            // A Standard trial of the program's own placement and score has
            // its leftovers sorted into remnants and waste only when its
            // lists are read or kept: the score reads them as they will be.
            bool restiDaClassificare = false;
            const auto classificaResti = [&] {
                if (restiDaClassificare)
                    ClassificaResti(ListePiano, true);
                restiDaClassificare = false;
            };
            while (!fine) {
                ++EsitoCiclo.Iterazioni;
                // 7.1 The lists anew from the tables.
                AzzeraPiani(liberaTutto);
                const bool descrizioni = primaIterazione && !descrizioniFatte;
                preparazione.Prepara(materiale, descrizioni);
                // 7.2 Validation, on the first iteration only.
                if (primaIterazione) {
                    primaIterazione = false;
                    if (materiale && descrizioni)
                        s.MaterialiDescritti << *materiale;
                    if (!ControllaDatiOttimizzazione()) {
                        StopOttimizzazione = true;
                        EsitoCiclo.ValidazioneFallita = true;
                        Parametri.LivelloCopertura = livelloPrima;
                        return 0;
                    }
                }
                // 7.3 Simple parameters lower the target now and then.
                if (Parametri.ParametriSemplici && iterativo && QuantitaTotalePezzi > 1)
                    Parametri.CoperturaOttimale = CasualeRun.Intero(90) <= 45
                                                      ? obiettivoSalvato - 6 - double(CasualeRun.Intero(9))
                                                      : obiettivoSalvato;
                // 7.4 The placement.
                const bool standard = AlgoritmoCorrente == 0;
                restiDaClassificare = false;
                if (standard) {
                    variantiStandard(fase);
                    // Most trials are scored and dropped: their pieces and
                    // cut lines are made only when the lists are read or kept.
                    RinviaPezziETagli = rinvioPossibile();
                    restiDaClassificare = RinviaPezziETagli && iterativo;
                    Piazzamenti.Standard(ListePiano);
                    RinviaPezziETagli = false;
                } else {
                    Piazzamenti.Elaborata(ListePiano, LimiteProve / (1.3 * std::max(1.0, s.PannelliNecessari)));
                }
                // 7.5 Pieces with nothing to place and rotated twins go;
                // leftovers are sorted into remnants and waste.
                TogliRinunciati(ListePiano.ListaDaProdurre, pezziRinunciati);
                TogliRinunciati(ListePiano.ListaRimanenti, pannelliRinunciati);
                EliminaNodiNulli(ListePiano.ListaDaProdurre);
                EliminaGemelliRuotati(ListePiano.ListaDaProdurre);
                if (!restiDaClassificare)
                    ClassificaResti(ListePiano, standard);
                // 7.6 Score.
                if (iterativo) {
                    if (pezziNonPiazzati(ListePiano)) {
                        ++nonPiazzati;
                    } else {
                        NumeroPiani = ContaNodi(ListePiano.ListaUtilizzati);
                        double valore = 0;
                        if (!restiDaClassificare || !PunteggioPrimaDeiResti(ListePiano, valore)) {
                            classificaResti();
                            valore = Piazzamenti.Punteggio(ListePiano);
                        }
                        int64_t punteggio = arrotonda(valore * 10000);
                        if (punteggio > migliore)
                            classificaResti();
                        if (prioritaTaglio() && punteggio > migliore) {
                            CreaFileRinviate(ListePiano);
                            if (!PianoAccettabile(ListePiano))
                                punteggio = arrotonda(double(punteggio) * 0.75);
                        }
                        if (punteggio > migliore && !StopOttimizzazione) {
                            CreaFileRinviate(ListePiano);
                            QString testo = s.Strategia > 0 ? s.TestoStrategia
                                          : modo == 3 ? DFT(QStringLiteral("Automatica")) + QStringLiteral(" --> ")
                                                      : QString();
                            // Blanks after the iteration of the improvement keep
                            // it apart from the word that follows in the progress.
                            testo += SiglaOttimizzazione(AlgoritmoCorrente) + QStringLiteral(" *") + TestoIterazioni()
                                   + QStringLiteral("   ");
                            AvanzamentoRun.Strategia = testo;
                            s.CodiceRisultato = CodiceOttimizzazione(AlgoritmoCorrente);
                            SalvaFileTemporaneo(NomeFileTemporaneo());
                            migliorato = true;
                            migliore = punteggio;
                            obiettivoRaggiunto = migliore >= limiti.Obiettivo;
                            ImpostaLimiteProve(ProveRun() + limiti.LimiteProve);
                            AvanzamentoRun.Stato[2] = DFT(QStringLiteral("Migliorato il Piano di Taglio nell'iterazione n."))
                                                    + u' ' + TestoIterazioni();
                            uguali = 1;
                        } else if (punteggio == migliore) {
                            ++uguali;
                        } else {
                            uguali = 1;
                        }
                    }
                    if (fase >= 1 && fase <= 4) {
                        classificaResti();
                        CreaFileRinviate(ListePiano);
                        nienteProdotto = ListePiano.ListaProdotti.Vuota();
                        ++fase;
                    }
                }
                // 7.7 The end of the inner pass.
                fine = obiettivoRaggiunto || (s.Rapida && fase > 1)
                    || (AlgoritmoCorrente == 1 && ElaborataDeterministica) || nonPiazzati > limiteNonPiazzati
                    || ProveRun() > LimiteProveCiclo || StopOttimizzazione || uguali >= LimiteUguali || !iterativo || nienteProdotto;
            }
            // The last trial's lists stay (when no trial improved, they are
            // the loop's result): whole.
            classificaResti();
            CreaFileRinviate(ListePiano);
            // 7.8 The first pass of an automatic loop hands over to the
            // Standard placement. Even when the Elaborata pass reached the
            // target, one Standard iteration is scored: it may still do better.
            passoInterno = false;
            if (fase == 0 && !nienteProdotto) {
                AlgoritmoCorrente = 0;
                RigaStatistiche();
                fase = 1;
                ImpostaLimiteProve(ProveRun() + limiti.LimiteProve);
                passoInterno = !StopOttimizzazione;
            }
        }
        Parametri.CoperturaOttimale = obiettivoSalvato;
        // 8. The lower levels run unless stopped; a reached target makes each
        // of them one scored iteration.
        if (StopOttimizzazione)
            break;
    }
    // 8. Level and budget back.
    Parametri.LivelloCopertura = livelloPrima;
    LimiteProve = budgetPrima;
    EsitoCiclo.NonPiazzati = nonPiazzati;
    EsitoCiclo.Uguali = uguali;
    EsitoCiclo.Migliore = migliorato ? migliore : 0;

    // 9. The best result back into the lists.
    if (migliorato) {
        LeggiFileTemporaneo(NomeFileTemporaneo());
        DimenticaFileTemporaneo(NomeFileTemporaneo());
        s.Miglioramenti << nomeMateriale + QStringLiteral(" > ") + AvanzamentoRun.Strategia + QStringLiteral(" ^")
                               + Int64TestoPunti(migliore) + QStringLiteral(" °")
                               + FormattaNumero(12, false, PercentualeSfrido(ListePiano));
    }
    // 10. Tidy-up of the plans kept.
    if (!prioritaTaglio()) {
        SistemaPiani(ListePiano);
        ClassificaResti(ListePiano, false);
    } else if (OrdineTagliAttivo()) {
        CreaProgressivoTagli(ListePiano, false, TuttiIPiani);
    }
    RimettiRinunciati(ListePiano.ListaDaProdurre, pezziRinunciati);
    RimettiRinunciati(ListePiano.ListaRimanenti, pannelliRinunciati);
    // 11. The stock tricks undone.
    if (Parametri.CalcoloPannelliOccorrenti)
        RipristinaQuantitaPannelli(ListePiano);
    if (Parametri.CalcoloLunghezzaRotoli)
        AccorciaRotoli(ListePiano);
    Parametri.OrdinamentoCasualePezzi = ordineCasualePrima;
    FlagCasualiRun.OrdineCasualePezzi = false;
    return migliorato ? migliore : 0;
}

} // namespace bralvo
