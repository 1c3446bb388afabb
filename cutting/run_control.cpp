// The run control (see run_control.h).
#include "cutting/run_control.h"


#include "cutting/availability.h"
#include "cutting/elaborata_placement.h"
#include "cutting/iteration_loop.h"
#include "cutting/optimisation_type.h"
#include "cutting/plan_queries.h"
#include "cutting/run_random.h"
#include "cutting/score.h"
#include "cutting/solutions_file.h"
#include "cutting/standard_placement.h"

#include "foundation/dates.h"
#include "foundation/dialog_service.h"
#include "foundation/file_system.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace bralvo {

// Runs an optimisation from the command to the final message. AvviaOttimizzazione checks access
// and stock, then calls OttimizzaMateriali, which sets the run's parameters and calls
// OttimizzaMateriale once per material or once for the whole order. That either runs the iteration
// loop directly or tries a series of strategies, keeping each result by file name and reading the
// winner back. Results pass through the global ListePiano; with several materials they are
// accumulated in an rUnioneMateriali, with plan numbers shifted, and swapped back at the end. The
// interface is reached through the installed AmbienteOttimizzazione, which must be set before
// OttimizzaMateriali runs.
rStatoOttimizzazione StatoOttimizzazione;
// Guards against re-entry: AvviaOttimizzazione and EseguiTestAutomatico return at once while it is
// true. It is raised only after the checks of steps 1 to 6, so leaving early there needs no reset.
bool OttimizzazioneInCorso = false;
// When set, it seeds the run's generator in place of SemeNuovoRun(), so the same random sequence
// can be drawn again.
std::optional<uint64_t> SemeOttimizzazione;
QString PrefissoTemporanei = QStringLiteral("Slz_0");

namespace {

// The environment before any run: empty tables, nothing else.
class AmbienteVuoto final : public AmbienteOttimizzazione {
public:
    rTabelleInput& Tabelle() override { return m_tabelle; }

private:
    rTabelleInput m_tabelle;
};

// Not owned. AvviaOttimizzazione installs its environment here and does not take it out
// afterwards, so the object must outlive every later use of AmbienteCorrente().
AmbienteOttimizzazione* g_ambiente = nullptr;

// The temporary results of the run by file name (see SalvaFileTemporaneo).
QHash<QString, std::shared_ptr<const rSoluzioneTenuta>> RisultatiTemporanei;

double adesso() { return ValoreDataOra(Adesso()); }

// The materials of a "|"-terminated list.
QStringList campi(const QString& elenco)
{
    // "A|B|" splits into "A", "B" and an empty text, and the empty last one is dropped. An empty
    // list gives no entries. Only one trailing entry is removed, so an empty name inside the list
    // survives.
    QStringList voci = elenco.split(u'|');
    if (!voci.isEmpty() && voci.last().isEmpty())
        voci.removeLast();
    return voci;
}

// The values of the parameters a run changes and gives back (step 4 of
// OttimizzaMateriali).
struct rParametriRicordati {
    bool OrdineCasuale, UsoCasuale, Fissare, StandardMolti;
    double Copertura, Tempo, Prove;

    rParametriRicordati()
        : OrdineCasuale(Parametri.OrdinamentoCasualePezzi)
        , UsoCasuale(Parametri.UtilizzoCasualePannelli)
        , Fissare(Parametri.FissareMassimoProve)
        , StandardMolti(Parametri.StandardMoltiPezzi)
        , Copertura(Parametri.CoperturaOttimale)
        , Tempo(Parametri.TempoMassimo)
        , Prove(Parametri.NumeroMassimoProve)
    {
    }
    // Must be called explicitly, since nothing is restored when the object goes out of scope. The
    // coverage level and the optimisation kind are not among these values; AvviaOttimizzazione
    // gives those back.
    void Ripristina() const
    {
        Parametri.OrdinamentoCasualePezzi = OrdineCasuale;
        Parametri.UtilizzoCasualePannelli = UsoCasuale;
        Parametri.FissareMassimoProve = Fissare;
        Parametri.StandardMoltiPezzi = StandardMolti;
        Parametri.CoperturaOttimale = Copertura;
        Parametri.TempoMassimo = Tempo;
        Parametri.NumeroMassimoProve = Prove;
    }
};

// The six lists that a merge joins, in the order of rListePiano.
rListaPiano& listaUnita(rListePiano& l, int i)
{
    // AccodaListeMateriale and InstallaListeUnite both walk indices 0 to 5 through this function.
    // Index 0 must stay the list of pieces still to produce, because the merge treats that index
    // differently.
    switch (i) {
    case 0: return l.ListaDaProdurre;
    case 1: return l.ListaRimanenti;
    case 2: return l.ListaProdotti;
    case 3: return l.ListaUtilizzati;
    case 4: return l.ListaSfridi;
    default: return l.ListaTagli;
    }
}
constexpr int ListeUnite = 6;

// A material the run did not reach (stop, time limit): its pieces enter the
// lists as not produced and its stock as remaining, so that nothing of the
// order goes missing from the results.
void AccodaMaterialeNonOttimizzato(rUnioneMateriali& unione, const QString& materiale)
{
    rTabelleInput& t = AmbienteCorrente().Tabelle();
    // The lists still hold the previous material, since AccodaListeMateriale copies records
    // without emptying its source. Without this they would be merged a second time.
    LiberaListePiano(ListePiano, false);
    // True only the first time a material is met in the run; the name is then recorded so that its
    // descriptions are asked for once.
    const bool descrizioni = !StatoOttimizzazione.MaterialiDescritti.contains(materiale);
    PreparaPezzi(*t.Commessa, materiale, descrizioni);
    PreparaPannelli(*t.Pannelli, materiale, descrizioni);
    if (descrizioni)
        StatoOttimizzazione.MaterialiDescritti << materiale;
    EliminaGemelliRuotati(ListePiano.ListaDaProdurre);
    RipristinaQuantitaPannelli(ListePiano);
    AccodaListeMateriale(unione);
}

} // namespace

AmbienteOttimizzazione& AmbienteCorrente()
{
    // Callers always get a usable object: before any environment is installed, or after a null one
    // is, they work on this shared empty one.
    static AmbienteVuoto vuoto;
    return g_ambiente ? *g_ambiente : vuoto;
}

void ImpostaAmbienteCorrente(AmbienteOttimizzazione* ambiente) { g_ambiente = ambiente; }

// ---- Strategies ----

const std::array<int64_t, 6>& OrdineStrategie()
{
    // OttimizzaMateriale runs the first LunghezzaSerie entries of this order, so the order also
    // decides which strategies a short series leaves out. A length of 2 in linear mode runs 1 and
    // 2; a length of 3 in rectangular mode runs 3, 5 and 6.
    static const std::array<int64_t, 6> lineare = {1, 2, 5, 6, 3, 4};
    static const std::array<int64_t, 6> rettangolare = {3, 5, 6, 4, 2, 1};
    return ModoBarre ? lineare : rettangolare;
}

int64_t LunghezzaSerie(int64_t modo, int64_t livello)
{
    if (ModoBarre) {
        if (modo == 3)
            return 2;
        if (Parametri.ParametriSemplici)
            return livello <= 0 ? 3 : livello == 1 ? 4 : 6;
        return 6;
    }
    return Parametri.ParametriSemplici && livello == 1 ? 3 : 6;
}

int64_t ModoStrategia(int64_t strategia)
{
    // Strategies come in pairs that share an algorithm: 1 and 2 use kind 1, 3 and 4 use kind 0, 5
    // and 6 use kind 3. Within a pair only the random settings differ, and EseguiStrategia sets
    // those from the parity of the number.
    switch (strategia) {
    case 1:
    case 2: return 1;
    case 3:
    case 4: return 0;
    default: return 3;
    }
}

QString SiglaStrategia(int64_t strategia)
{
    static const char* const sigle[] = {"", "1-E ", "2-ER", "3-S ", "4-SR", "5-A ", "6-AR"};
    return strategia >= 1 && strategia <= 6 ? QString::fromLatin1(sigle[strategia]) : QString();
}

int64_t StrategiaVincente(const std::array<int64_t, 7>& rese, const std::array<int64_t, 7>& punteggi)
{
    // Index 0 of both arrays is unused. Yield decides first and the score only breaks ties; on a
    // full tie the lower number stays, because both comparisons are strict. With yields 900000 for
    // 1 and 3 and scores 50 and 70, strategy 3 wins.
    int64_t w = 1;
    for (int64_t s = 2; s <= 6; ++s)
        if (rese[size_t(s)] > rese[size_t(w)] || (rese[size_t(s)] == rese[size_t(w)] && punteggi[size_t(s)] > punteggi[size_t(w)]))
            w = s;
    return w;
}

// ---- Temporary files ----

QString NomeFileStrategia(int strategia)
{
    return FileDati(PrefissoTemporanei + u'_' + QString::number(strategia) + u'.' + EstPdt());
}

QString NomeFileTemporaneo() { return FileDati(PrefissoTemporanei + QStringLiteral("_Tmp.") + EstPdt()); }

// Keeps the solution in memory under the file name and writes nothing to disk here. Saving again
// under the same name replaces the earlier result.
void SalvaFileTemporaneo(const QString& nomeFile) { RisultatiTemporanei.insert(nomeFile, TieniSoluzione()); }

// Drops only the copy in memory, so a later LeggiFileTemporaneo of this name goes to the file on
// disk.
void DimenticaFileTemporaneo(const QString& nomeFile) { RisultatiTemporanei.remove(nomeFile); }

void CancellaFileTemporaneo(const QString& nomeFile)
{
    RisultatiTemporanei.remove(nomeFile);
    CancellaFile(nomeFile);
}

void CancellaFileTemporanei()
{
    for (int strategia = 1; strategia <= 6; ++strategia)
        CancellaFileTemporaneo(NomeFileStrategia(strategia));
    CancellaFileTemporaneo(NomeFileTemporaneo());
}

bool LeggiFileTemporaneo(const QString& nomeFile)
{
    // The file carries the values of the moment it was written; the run goes
    // on with its own.
    const rParametriProgramma parametri = Parametri;
    // These counters, the elapsed time and the texts belong to the whole run, not to one result.
    // Left as read, they would fall back to the values of the strategy being loaded.
    const int64_t prove = ProveCiclo, totali = ProveTotali, algoritmo = AlgoritmoCorrente;
    const double tempo = TempoTrascorso;
    const QString stato = TestoStatistiche, miglioramenti = ValoriSoluzioni.Miglioramenti;
    const auto tenuto = RisultatiTemporanei.constFind(nomeFile);
    const bool letto = tenuto != RisultatiTemporanei.constEnd() ? LetturaSoluzioneTenuta(**tenuto, nomeFile)
                                                                : LetturaSoluzioni(nomeFile);
    Parametri = parametri;
    ProveCiclo = prove;
    ProveTotali = totali;
    AlgoritmoCorrente = algoritmo;
    TempoTrascorso = tempo;
    TestoStatistiche = stato;
    ValoriSoluzioni.Miglioramenti = miglioramenti;
    // Repeated after Parametri is put back, as AvviaOttimizzazione does after loading a parameter
    // set, so that the remnant limits go with the run's parameters.
    CopiaMinimiResti();
    return letto;
}

// ---- Merge ----

void AccodaListeMateriale(rUnioneMateriali& unione)
{
    // The new maximum is gathered apart because unione.Offset must stay the same while all six
    // lists are shifted; otherwise the records of one plan would get different numbers in
    // different lists. With an offset of 3, plans 1 and 2 of this material become 4 and 5, and the
    // offset ends at 5.
    int64_t massimo = unione.Offset;
    for (int i = 0; i < ListeUnite; ++i) {
        rListaPiano& materiale = listaUnita(ListePiano, i);
        rListaPiano& accumulata = listaUnita(unione.Liste, i);
        rListaPiano nuova;
        nuova.Riserva(size_t(materiale.Conta() + accumulata.Conta()));
        // Taken by value, so the renumbering leaves ListePiano untouched. The new material's
        // records go in front of those already accumulated.
        for (rNodoPiano r : materiale) {
            // Pieces still to produce belong to no plan; the placement leaves
            // scratch values in their plan field.
            if (i == 0)
                r.Piano = 0;
            else if (r.Piano > 0)
                r.Piano += unione.Offset;
            AccodaNodo(nuova, r);
        }
        for (const rNodoPiano& r : accumulata)
            AccodaNodo(nuova, r);
        for (const rNodoPiano& r : nuova)
            if (i > 0)
                massimo = std::max(massimo, r.Piano);
        std::swap(accumulata, nuova);
    }
    unione.Offset = massimo;
}

void InstallaListeUnite(rUnioneMateriali& unione)
{
    for (int i = 0; i < ListeUnite; ++i)
        std::swap(listaUnita(ListePiano, i), listaUnita(unione.Liste, i));
    // After the last merge the offset is the highest plan number in use, whereas the plan count
    // below comes from the records of used stock.
    UltimoNumeroPiano = unione.Offset;
    NumeroPiani = ContaNodi(ListePiano.ListaUtilizzati);
}

// ---- The run ----

void EseguiTestAutomatico(AmbienteOttimizzazione& ambiente, bool unaVolta, GeneratoreCasuale& casuale)
{
    if (OttimizzazioneInCorso)
        return;
    // Pieces without a material would make a job of nothing: said before the
    // job in hand is replaced.
    if (!ambiente.MaterialeTestDisponibile()) {
        MostraErrore(QStringLiteral("Il Test richiede nella Tabella dei Materiali almeno un materiale con le misure"));
        return;
    }
    ambiente.AbilitaComandiTest(false);
    rParametriProgramma& p = Parametri;
    // These three settings are forced for the test and given back after the loop. They are set
    // again at the top of each pass because AvviaOttimizzazione may load a material's parameter
    // set in between.
    const bool semplici = p.ParametriSemplici;
    const int64_t livello = p.LivelloCopertura;
    const bool occorrenti = p.CalcoloPannelliOccorrenti;
    ambiente.AzzeraPercentualePrecedente();
    do {
        p.ParametriSemplici = true;
        p.LivelloCopertura = 0;
        p.CalcoloPannelliOccorrenti = true;
        ambiente.NuovoPiano();
        const int righe = 6 + int(casuale.Intero(30));
        // Rows are numbered from 1 up to righe - 1: a draw of 10 gives righe 16 and rows 1 to 15.
        for (int riga = 1; riga < righe; ++riga)
            ambiente.PezzoTest(riga, casuale.Intero(100) > 96, casuale);
        ambiente.CercaPannelliDisponibili();
        AvviaOttimizzazione(ambiente, 3, false);
    } while (!unaVolta && !TempoMassimoRaggiunto && !StopOttimizzazione);
    p.ParametriSemplici = semplici;
    p.LivelloCopertura = livello;
    p.CalcoloPannelliOccorrenti = occorrenti;
    ambiente.AbilitaComandiTest(true);
}

int64_t TipoRapida() { return ModoBarre ? 2 : 0; }

void AvviaOttimizzazione(AmbienteOttimizzazione& ambiente, int64_t tipo, bool rapida)
{
    // A second command reaching here through the message pump of a run in
    // progress is ignored.
    if (OttimizzazioneInCorso)
        return;
    // Has to come before OttimizzaMateriali, which takes no argument and finds its tables and
    // callbacks through AmbienteCorrente().
    ImpostaAmbienteCorrente(&ambiente);
    rStatoOttimizzazione& s = StatoOttimizzazione;
    // 1. Access; 2. stock searched when the table is empty.
    if (!ambiente.AccessoOttimizzazione())
        return;
    ambiente.CercaPannelliSeVuoto();
    rTabelleInput& tabelle = ambiente.Tabelle();
    if (!tabelle.Pannelli || !tabelle.Commessa)
        return;
    // 3. Availability: a roll counts as long as anything the order needs.
    LunghezzaTotalePezzi = LunghezzaRotoloCheck;
    const bool disponibile = ControllaDisponibilita(tabelle);
    s.PannelliInsufficienti = !disponibile;
    if (!disponibile && !ConfermaDlg(QStringLiteral("Vuoi effettuare lo stesso l'ottimizzazione")))
        return;
    // 4. Both tables compacted and numbered.
    CompattaENumeraTabelle(*tabelle.Pannelli, *tabelle.Commessa);
    ambiente.AggiungiPannelliAiMateriali();
    // 5. The parameter set of the first material.
    if (DirLavoro.ParametriMateriale) {
        const QString materiale = PrimoMaterialeAttivo(*tabelle.Commessa);
        const QString file = FileParametriMateriale(materiale);
        if (!materiale.isEmpty() && fileExists(findExistingPath(file))) {
            CaricaParametri(findExistingPath(file));
            NomiArticolo();
            ambiente.ParametriCaricati();
        }
    }
    // 6. Remnant limits, the needed stock count, colours.
    CopiaMinimiResti();
    LimitiRestoPerRiga = ambiente.MaterialiConLimitiResto();
    RiepilogoDisponibilita(tabelle, false);
    ambiente.ColoriMateriali();
    // 7. The run begins.
    const int64_t tipoPrima = Parametri.TipoOttimizzazione;
    // Read after step 5, so what comes back at the end is the level of the material's parameter
    // set when one was loaded, not the level before it.
    const int64_t livelloPrima = Parametri.LivelloCopertura;
    s.LivelloRun = Parametri.LivelloCopertura;
    ValoriSoluzioni.Miglioramenti.clear();
    Parametri.TipoOttimizzazione = tipo;
    s.Rapida = rapida;
    ambiente.InizioRun();
    OttimizzazioneInCorso = true;
    ambiente.AbilitaComandiOttimizzazione(false);
    // 8. The materials.
    const bool eseguita = OttimizzaMateriali();
    if (eseguita)
        ambiente.AggiornaEtichetteTotali();
    // 9. Commands back.
    ambiente.AbilitaComandiOttimizzazione(true);
    // The kind goes back before the exports, while the coverage level stays that of the run until
    // step 13.
    Parametri.TipoOttimizzazione = tipoPrima;
    ambiente.AbilitaComandiRisultati(true);
    if (eseguita) {
        // 10-12. Exports, the stock warning, the history copy.
        if (Ultimo.EsportaAutomatico)
            ambiente.EsportaRisultati();
        ambiente.EsportaMacchinaAutomatica();
        bool negative = false;
        for (const rNodoPiano& r : ListePiano.ListaRimanenti)
            negative = negative || r.Quantita < 0;
        AvvisoMancanzaPannelli(negative);
        if (!rapida && DirLavoro.StoricoAutomatico)
            ambiente.CopiaStorico();
    }
    // 13. Level and kind back.
    Parametri.LivelloCopertura = livelloPrima;
    Parametri.TipoOttimizzazione = tipoPrima;
    // 14. Remnants back to the materials table.
    if (eseguita && Ultimo.GestioneRimanenze == 3)
        ambiente.RiportaRimanenze();
    // 15. The PDF, also after a cancelled kind dialog.
    if (DirLavoro.PdfAutomatico)
        ambiente.CreaPdf();
    // Lowered only after the exports and the PDF, so a command arriving during those steps is
    // still ignored.
    OttimizzazioneInCorso = false;
    ambiente.FineRun();
}

// Returns false only when the kind window is cancelled; AvviaOttimizzazione then skips labels,
// exports, history and remnants. A run stopped by the user or by the time limit still returns
// true.
bool OttimizzaMateriali()
{
    rStatoOttimizzazione& s = StatoOttimizzazione;
    AmbienteOttimizzazione& ambiente = AmbienteCorrente();
    rTabelleInput& tabelle = ambiente.Tabelle();
    // 1. The plan counts as modified, and empty stock quantities become 1,
    // as soon as a run is asked for, even when the kind window is cancelled
    // (the lists stay as they were).
    ambiente.PianoModificato();
    TempoMassimoRaggiunto = false;
    QuantitaPannelliUno(*tabelle.Pannelli);
    const int64_t algoritmoPrima = AlgoritmoCorrente;
    AlgoritmoCorrente = Parametri.TipoOttimizzazione;
    // 2. The kind chosen now.
    if (Parametri.TipoOttimizzazione == 5) {
        if (!ScegliTipoOttimizzazione()) {
            // Nothing else needs giving back here, because the parameters are remembered and
            // changed only further down.
            AlgoritmoCorrente = algoritmoPrima;
            return false;
        }
        // Read again because the level may have been chosen together with the kind, and
        // LunghezzaSerie and the simple parameters both use this copy.
        s.LivelloRun = Parametri.LivelloCopertura;
    }
    // 3. Texts.
    AvanzamentoRun.Stato[0] = NomeOttimizzazione(AlgoritmoCorrente) + TestoOpzioneMinMedMax();
    AvanzamentoRun.Stato[1].clear();
    AvanzamentoRun.Stato[2].clear();
    AvanzamentoRun.Massimo = 1;
    // 4. What the run changes and gives back.
    const rParametriRicordati ricordati;
    ProveTotali = 0;
    ProveCiclo = 0;
    s.Miglioramenti.clear();
    s.MaterialiDescritti.clear();
    s.MaterialiNonOttimizzati.clear();
    s.Strategia = 0;
    s.PannelliNecessari = NumeroPannelliOccorrenti;
    // 5. Simple parameters.
    if (Parametri.ParametriSemplici) {
        Parametri.OrdinamentoCasualePezzi = true;
        Parametri.UtilizzoCasualePannelli = true;
        Parametri.FissareMassimoProve = true;
        Parametri.StandardMoltiPezzi = false;
        Parametri.TempoMassimo = 8640;
        Parametri.LivelloCopertura = s.LivelloRun;
        ImpostaLimitiCalcolo();
    }
    // 6. Start, generator, limits.
    const int64_t modo = AlgoritmoCorrente;
    InizioElaborazione = adesso();
    const double inizio = InizioElaborazione;
    s.TestoStrategia.clear();
    AvanzamentoRun.Strategia.clear();
    // Seeded once per run and not per material, so the materials share one sequence of random
    // numbers.
    CasualeRun.Semina(SemeOttimizzazione ? *SemeOttimizzazione : SemeNuovoRun());
    PreparaLimitiOttimizzazione(NumeroPannelliOccorrenti);
    // 7. One material after another, or the whole order at once.
    s.MultiMateriale = CommessaMultiMateriale(*tabelle.Commessa);
    if (s.MultiMateriale) {
        AzzeraPiani(true);
        StopOttimizzazione = false;
        rUnioneMateriali unione;
        for (const QString& materiale : campi(MaterialiCommessa(*tabelle.Commessa))) {
            // Once the run is stopped or out of time, the remaining materials are only noted; they
            // are appended after the loop, so the merged lists still cover the whole order.
            if (TempoMassimoRaggiunto || StopOttimizzazione) {
                s.MaterialiNonOttimizzati << materiale;
                continue;
            }
            InizioElaborazione = inizio;
            AlgoritmoCorrente = modo;
            OttimizzaMateriale(materiale);
            AccodaListeMateriale(unione);
        }
        for (const QString& materiale : std::as_const(s.MaterialiNonOttimizzati))
            AccodaMaterialeNonOttimizzato(unione, materiale);
        InstallaListeUnite(unione);
        // After a time limit this variable already holds the elapsed time, which FineElaborazione
        // reads from it, so the start must not be written over it.
        if (!TempoMassimoRaggiunto)
            InizioElaborazione = inizio;
        s.CodiceRisultato = QStringLiteral("MAT");
        FineElaborazione();
    } else {
        OttimizzaMateriale(TuttiIMateriali);
    }
    // 8.
    ricordati.Ripristina();
    return true;
}

void OttimizzaMateriale(const FiltroMateriale& materiale)
{
    rStatoOttimizzazione& s = StatoOttimizzazione;
    // 1.
    const bool serie = AlgoritmoCorrente == 4 || (ModoBarre && AlgoritmoCorrente == 3);
    ElaborataDeterministica = true;
    AvanzamentoRun.Stato[1] =
        materiale ? u'\r' + DFT(QStringLiteral("Materiale")) + u'=' + *materiale : QString();
    // Yields are compared as percentages times 10000: an optimal coverage of 92.5 becomes 925000.
    const int64_t obiettivo = ArrotondaPari(Parametri.CoperturaOttimale * 10000);
    const int64_t modo = AlgoritmoCorrente;
    const bool ordineCasuale = Parametri.OrdinamentoCasualePezzi;
    const bool usoCasuale = Parametri.UtilizzoCasualePannelli;
    if (!serie) {
        // 2.
        CicloIterazioni(materiale, !materiale);
    } else {
        // 3-4. The series.
        const int64_t n = LunghezzaSerie(modo, s.LivelloRun);
        // Strategies that do not run keep yield 0, and the previous material's figures must not
        // take part in this choice.
        s.ResaStrategie.fill(0);
        s.PunteggioStrategie.fill(0);
        for (int64_t i = 1; i <= n; ++i) {
            const int64_t strategia = OrdineStrategie()[size_t(i - 1)];
            EseguiStrategia(materiale, strategia, i);
            // The series ends early once a strategy reaches the target, so the later ones keep
            // yield 0.
            if (StopOttimizzazione || s.ResaStrategie[size_t(strategia)] >= obiettivo)
                break;
        }
        // 6. The winner back into the lists.
        const int64_t w = StrategiaVincente(s.ResaStrategie, s.PunteggioStrategie);
        s.Miglioramenti << QStringLiteral("iMax=") + QString::number(w) + QStringLiteral(" *")
                               + Int64TestoPunti(ProveRun()) + QStringLiteral(" ^")
                               + Int64TestoPunti(s.PunteggioStrategie[size_t(w)]) + QStringLiteral(" °")
                               + FormattaNumero(12, false, 100 - double(s.ResaStrategie[size_t(w)]) / 10000)
                               + QStringLiteral("  Scelta=") + SiglaOttimizzazione(modo) + u'-'
                               + TestoMinMedMax(s.LivelloRun);
        // The lists hold the last strategy tried, not necessarily the best one. The winner must be
        // read before CancellaFileTemporanei drops the kept results.
        LeggiFileTemporaneo(NomeFileStrategia(int(w)));
        s.CodiceRisultato = CodiceStrategia(w);
        CancellaFileTemporanei();
        s.Strategia = 0;
    }
    // 7.
    AlgoritmoCorrente = modo;
    // Each strategy overwrote these two settings, and the next material has to start from the
    // run's own values.
    Parametri.OrdinamentoCasualePezzi = ordineCasuale;
    Parametri.UtilizzoCasualePannelli = usoCasuale;
    if (!materiale)
        FineElaborazione();
}

void EseguiStrategia(const FiltroMateriale& materiale, int64_t strategia, int64_t posizione)
{
    rStatoOttimizzazione& s = StatoOttimizzazione;
    // Even strategies use random piece order and random stock use, odd ones neither.
    const bool casuale = strategia % 2 == 0;
    Parametri.OrdinamentoCasualePezzi = casuale;
    Parametri.UtilizzoCasualePannelli = casuale;
    s.Strategia = strategia;
    AlgoritmoCorrente = ModoStrategia(strategia);
    // The second strategy of a rectangular series, number 5, gives " (2 5-A ) ".
    s.TestoStrategia = QStringLiteral(" (") + QString::number(posizione) + u' ' + SiglaStrategia(strategia)
                     + QStringLiteral(") ");
    AvanzamentoRun.Strategia = s.TestoStrategia;
    const int64_t migliore = CicloIterazioni(materiale, !materiale);
    // Pieces the builders gave up are not produced by any strategy: they do
    // not make one strategy worse than another.
    const bool nonProdotti = ErroreMostrato
                          || std::any_of(ListePiano.ListaDaProdurre.begin(), ListePiano.ListaDaProdurre.end(),
                                         PezzoNonPiazzato);
    // A strategy that leaves pieces out gets 1 and not 0: it loses to any yield above 1 but still
    // ranks above a strategy that never ran, which has no saved result to read back.
    s.ResaStrategie[size_t(strategia)] = nonProdotti ? 1 : ResaStrategia(ListePiano);
    s.PunteggioStrategie[size_t(strategia)] = nonProdotti ? 1 : migliore;
    SalvaFileTemporaneo(NomeFileStrategia(int(strategia)));
}

void FineElaborazione()
{
    AmbienteOttimizzazione& ambiente = AmbienteCorrente();
    // 1. The time limit already wrote the elapsed time.
    TempoTrascorso = TempoMassimoRaggiunto ? InizioElaborazione : adesso() - InizioElaborazione;
    RigaStatistiche();
    // 2.
    ambiente.MostraRisultati();
    ChiudiAttesa();
    dialogs().beep();
    if (Parametri.RiduciAIcona)
        ambiente.RiduciAIcona(false);
    // 3.
    if (AccessoFineOttimizzazione == 1 || (AccessoFineOttimizzazione == 2 && PausaFineOttimizzazione))
        ambiente.Pausa();
    // 4.
    bool nonProdotti = false;
    // Rotated twin records are passed over, so a quantity left on a twin alone does not raise the
    // warning.
    for (const rNodoPiano& p : ListePiano.ListaDaProdurre)
        nonProdotti = nonProdotti || (p.Quantita > 0 && p.RuoloGemello != GemelloRuotato);
    if (nonProdotti && !ErroreMostrato) {
        ambiente.MostraNonProdotti();
        Messaggio(QStringLiteral("Attenzione. Ci sono pezzi non prodotti"));
    }
}

} // namespace bralvo
