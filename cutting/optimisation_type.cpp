// The values of the optimisation-kind choice and their rules.
#include "cutting/optimisation_type.h"

#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/paths.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <algorithm>
#include <cmath>

namespace bralvo {

// Holds a working copy of the run settings that a window edits and that reaches the global
// parameters only when a kind is confirmed. ScegliTipoOttimizzazione fills the model, hands it to
// the installed window function and calls conferma on a mode of 0 or more. Box and button edits
// end in fineModifica, which first rounds the values to their texts and then rescales and places
// the bars; bar moves refresh the texts alone. The texts are therefore kept in step with the
// values, and salva and testoScelta rely on that because they use the texts.
bool PausaFineOttimizzazione = false;
QString TestoSceltaPrecedente;

namespace {

FinestraTipoOttimizzazione g_finestra = nullptr;
// The constant exists so that its initialiser runs at program start and lists the hook by name,
// before anything installs a window.
[[maybe_unused]] const bool kFinestraTipoOttimizzazioneElencata = ElencaCollegamento("FinestraTipoOttimizzazione", g_finestra);

const QString kMarcatore = QStringLiteral("ScNfilVx9Ukj");
constexpr int kRigheVuote = 10; // lines 18 to 27

// Nearest whole number, halves to the even neighbour; a value from a file or
// typed is held to the range of the reals first, so the conversion is defined.
int64_t arrotonda(double x) { return int64_t(std::nearbyint(RealeLimitato(x))); }

// A position that is not finite gives the minimum. Clamping to 1e9 before rounding keeps the
// integer conversion in range, and the last clamp applies the bar's own limits: 0 on the time bar
// becomes 1.
int barraEntro(double posizione, int minimo, int massimo)
{
    if (!std::isfinite(posizione))
        return minimo;
    return int(std::clamp<double>(double(arrotonda(std::clamp(posizione, -1e9, 1e9))), minimo, massimo));
}

// A value rounded to what the number format shows of it.
double comeMostrato(int codice, double valore, QString& testo)
{
    // The value is read back from its own text, so digits the format does not show are dropped and
    // the number used later is the one the user sees.
    testo = FormattaNumero(codice, false, valore);
    return TestoRealeZero(testo, codice);
}

QString flag(bool valore) { return valore ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

void ModelloTipoOttimizzazione::caricaDaParametri(const rParametriProgramma& p, bool pausa)
{
    Copertura = p.CoperturaOttimale;
    Minuti = p.TempoMassimo;
    Prove = p.NumeroMassimoProve;
    FissareProve = p.FissareMassimoProve;
    OrdinamentoCasuale = p.OrdinamentoCasualePezzi;
    RiduciAIcona = p.RiduciAIcona;
    UtilizzoCasuale = p.UtilizzoCasualePannelli;
    Pausa = pausa;
    PrioritaPianiUguali = p.PrioritaPianiUguali;
    CalcoloOccorrenti = p.CalcoloPannelliOccorrenti;
    ParametriSemplici = p.ParametriSemplici;
    Livello = std::clamp<int64_t>(p.LivelloCopertura, 0, 2);
    TolleranzaVisibile = p.GestioneTolleranza;
    Tolleranza = p.TolleranzaPercento;
    PrioritaTaglio = p.PrioritaTaglio;
    // Must come last: the texts, scales and bar positions are derived from the values copied
    // above.
    fineModifica();
}

QString ModelloTipoOttimizzazione::testoPrioritaTaglio() const
{
    switch (PrioritaTaglio) {
    case 1: return DFT(QStringLiteral("Priorità al taglio Orizzontale"));
    case 2: return DFT(QStringLiteral("Priorità al taglio Verticale"));
    default: return {};
    }
}

void ModelloTipoOttimizzazione::mostraValori()
{
    Copertura = comeMostrato(FormatoCopertura, Copertura, TestoCopertura);
    Minuti = comeMostrato(FormatoMinuti, Minuti, TestoMinuti);
    Prove = comeMostrato(FormatoProve, Prove, TestoProve);
}

void ModelloTipoOttimizzazione::posizionaBarre()
{
    // Half of each bar is the value in force, so the bar opens at its middle
    // and can move the value up as well as down. A time of 0 (or less) would
    // make the step 0 and the position a division by zero: the bar then moves
    // by the smallest time the halving button leaves. Few trials step by 100.
    MinutiPerPasso = Minuti / (BarraTempoMax / 2);
    // Written as a negated comparison so that a NaN step is replaced too, not only zero and
    // negative ones.
    if (!(MinutiPerPasso > 0))
        MinutiPerPasso = MinutiMinimi;
    // 6000 trials give a step of 200 and position 30, the middle; 1500 would give 50, so the step
    // becomes 100 and the bar stands at 15.
    ProvePerPasso = std::max(Prove / (BarraProveMax / 2), 100.0);
    BarraTempo = barraEntro(Minuti / MinutiPerPasso, BarraTempoMin, BarraTempoMax);
    BarraCopertura = barraEntro(Copertura, BarraCoperturaMin, BarraCoperturaMax);
    BarraProve = barraEntro(Prove / ProvePerPasso, BarraProveMin, BarraProveMax);
}

void ModelloTipoOttimizzazione::fineModifica()
{
    // The order matters: showing rounds the values, and the bar scales must be computed from the
    // rounded ones.
    mostraValori();
    posizionaBarre();
}

void ModelloTipoOttimizzazione::muoviBarraTempo(int posizione)
{
    BarraTempo = posizione;
    // The step stays as last fixed; recomputing it here would pull the bar back to its middle
    // during the move. From 10 minutes the step is 0.667, so position 20 gives 13.33, rounded to
    // 13 minutes.
    Minuti = double(arrotonda(posizione * MinutiPerPasso));
    mostraValori();
}

void ModelloTipoOttimizzazione::muoviBarraCopertura(int posizione)
{
    BarraCopertura = posizione;
    Copertura = posizione;
    mostraValori();
}

void ModelloTipoOttimizzazione::muoviBarraProve(int posizione)
{
    BarraProve = posizione;
    Prove = double(arrotonda(posizione * ProvePerPasso));
    mostraValori();
}

void ModelloTipoOttimizzazione::esciCopertura(const QString& testo)
{
    // Only the bar is held to 70 to 100: a typed 50 stays the coverage value while the bar stands
    // at 70.
    Copertura = TestoRealeMsg(testo, FormatoCopertura);
    fineModifica();
}

void ModelloTipoOttimizzazione::esciMinuti(const QString& testo)
{
    Minuti = TestoRealeMsg(testo, FormatoMinuti);
    fineModifica();
}

void ModelloTipoOttimizzazione::esciProve(const QString& testo)
{
    Prove = TestoRealeMsg(testo, FormatoProve);
    fineModifica();
}

void ModelloTipoOttimizzazione::dimezzaProve()
{
    Prove /= 2;
    // Below 100 the count drops straight to 0, so 150 halves to 75 and becomes 0.
    if (Prove < 100)
        Prove = 0;
    fineModifica();
}

void ModelloTipoOttimizzazione::raddoppiaProve()
{
    Prove *= 2;
    // Doubling 0 would stay at 0, so this floor is the way back up: 0 becomes 100, then 200.
    if (Prove < 100)
        Prove = 100;
    fineModifica();
}

void ModelloTipoOttimizzazione::dimezzaMinuti()
{
    Minuti /= 2;
    if (Minuti < MinutiMinimi)
        Minuti = MinutiMinimi;
    fineModifica();
}

void ModelloTipoOttimizzazione::raddoppiaMinuti()
{
    Minuti *= 2;
    fineModifica();
}

void ModelloTipoOttimizzazione::decrementaCopertura()
{
    if (Copertura > BarraCoperturaMin)
        Copertura -= 1;
    fineModifica();
}

void ModelloTipoOttimizzazione::incrementaCopertura()
{
    if (Copertura < BarraCoperturaMax)
        Copertura += 1;
    fineModifica();
}

bool ModelloTipoOttimizzazione::salva(const QString& file) const
{
    if (file.trimmed().isEmpty())
        return false;
    TextFileWriter w(file);
    // The order of the lines is the file format, since carica reads them by position; a new
    // setting inserted among them would shift every later one. The tolerance and the cut priority
    // are not stored.
    w.writeLine(flag(FissareProve));
    w.writeLine(flag(PrioritaPianiUguali));
    w.writeLine(flag(OrdinamentoCasuale));
    w.writeLine(flag(CalcoloOccorrenti));
    // These two fixed lines keep positions 5 and 6 occupied; carica reads and discards them.
    w.writeLine(QStringLiteral("0"));
    w.writeLine(QStringLiteral("0"));
    w.writeLine(flag(RiduciAIcona));
    w.writeLine(flag(UtilizzoCasuale));
    w.writeLine(flag(Pausa));
    w.writeLine(TogliControlloPulisci(TestoCopertura));
    w.writeLine(TogliControlloPulisci(TestoMinuti));
    w.writeLine(TogliControlloPulisci(TestoProve));
    w.writeLine(QString::number(BarraTempo));
    w.writeLine(QString::number(BarraCopertura));
    w.writeLine(QString::number(BarraProve));
    w.writeLine(flag(ParametriSemplici));
    w.writeLine(QString::number(Livello));
    w.writeEmptyLines(kRigheVuote);
    w.writeLine(kMarcatore);
    return w.commit();
}

bool ModelloTipoOttimizzazione::carica(const QString& file)
{
    if (file.trimmed().isEmpty())
        return false;
    TextFileReader r;
    if (!r.open(file))
        return false;
    bool errore = false;
    const auto intero = [&] {
        const int64_t v = TestoInt64Err(r.readLine(), errore);
        // A number beyond the limit counts as 0 and raises the error flag, but reading goes on so
        // that the following lines keep their positions.
        if (EntroLimite(v, kLimiteInteri))
            return v;
        errore = true;
        return int64_t(0);
    };
    // A value beyond the range of the reals is an unreadable number of the
    // file: its box is left empty. Other texts go to their boxes as read.
    const auto valore = [&] {
        const QString t = r.readLine();
        bool illeggibile = false;
        const double v = TestoReale(t, illeggibile, 26);
        // Text that is no number passes through unchanged, so that the box-leaving methods below
        // handle it as if it had been typed.
        if (illeggibile || RealeEntroLimite(v))
            return t;
        errore = true;
        return QString();
    };
    const auto acceso = [&] { return intero() > 0; };
    FissareProve = acceso();
    PrioritaPianiUguali = acceso();
    OrdinamentoCasuale = acceso();
    CalcoloOccorrenti = acceso();
    intero();
    intero();
    RiduciAIcona = acceso();
    UtilizzoCasuale = acceso();
    Pausa = acceso();
    // Held in locals because each box-leaving call below rewrites all three text members from the
    // current values; the later texts would otherwise be lost.
    const QString copertura = valore();
    const QString minuti = valore();
    const QString prove = valore();
    // The stored positions are read mainly to stay in line with the file: the box-leaving calls
    // below place the bars again from the values.
    BarraTempo = int(std::clamp<int64_t>(intero(), BarraTempoMin, BarraTempoMax));
    BarraCopertura = int(std::clamp<int64_t>(intero(), BarraCoperturaMin, BarraCoperturaMax));
    BarraProve = int(std::clamp<int64_t>(intero(), BarraProveMin, BarraProveMax));
    ParametriSemplici = acceso();
    // A level outside the three choices (a damaged line) keeps the nearest.
    Livello = std::clamp<int64_t>(intero(), 0, 2);
    // The values follow the texts as when each box is left.
    esciCopertura(copertura);
    esciMinuti(minuti);
    esciProve(prove);
    // Reported once, after everything is in place; a file with bad numbers still counts as loaded
    // and returns true.
    ErroreDatiNumerici(errore);
    return true;
}

QString ModelloTipoOttimizzazione::testoScelta(int64_t modo) const
{
    QString testo = DFT(QStringLiteral("Scelta precedente")) + QStringLiteral(":  ") + NomeOttimizzazione(modo);
    if (ParametriSemplici)
        return testo + QStringLiteral(" - ") + TestoMinMedMax(Livello);
    return testo + QStringLiteral(" - T=") + TestoMinuti + QStringLiteral(" C=") + TestoCopertura
         + QStringLiteral("% - N=") + TestoProve;
}

void ModelloTipoOttimizzazione::conferma(int64_t modo, rParametriProgramma& p)
{
    // Set in the model before the copying below, so that both ticks reach the parameters.
    if (modo == SceltaAutomatica && ModoBarre) {
        OrdinamentoCasuale = true;
        UtilizzoCasuale = true;
    }
    p.CoperturaOttimale = Copertura;
    p.TempoMassimo = Minuti;
    p.NumeroMassimoProve = Prove;
    p.FissareMassimoProve = FissareProve;
    p.OrdinamentoCasualePezzi = OrdinamentoCasuale;
    p.RiduciAIcona = RiduciAIcona;
    p.UtilizzoCasualePannelli = UtilizzoCasuale;
    p.PrioritaPianiUguali = PrioritaPianiUguali;
    p.CalcoloPannelliOccorrenti = CalcoloOccorrenti;
    p.ParametriSemplici = ParametriSemplici;
    p.LivelloCopertura = Livello;
    // With tolerance handling off, the parameter keeps its value; otherwise a negative tolerance
    // is stored as 0.
    if (TolleranzaVisibile)
        p.TolleranzaPercento = std::max<int64_t>(Tolleranza, 0);
    PausaFineOttimizzazione = Pausa;
    AlgoritmoCorrente = modo;
    TestoSceltaPrecedente = testoScelta(modo);
}

void ImpostaFinestraTipoOttimizzazione(FinestraTipoOttimizzazione finestra) { g_finestra = finestra; }

bool ScegliTipoOttimizzazione()
{
    if (!g_finestra)
        return false;
    ModelloTipoOttimizzazione modello;
    modello.caricaDaParametri(Parametri, PausaFineOttimizzazione);
    const int64_t modo = g_finestra(modello);
    // 0 is a valid mode, so only negative answers cancel. The edits then vanish with the local
    // model.
    if (modo < 0)
        return false;
    modello.conferma(modo, Parametri);
    return true;
}

} // namespace bralvo
