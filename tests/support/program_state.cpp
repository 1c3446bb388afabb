// Every program-wide value saved when a test starts and put back when it ends (see program_state.h).
#include "initial_state.h"
#include "program_state.h"

#include "foundation/access_control.h"
#include "foundation/folders.h"
#include "foundation/job_header.h"
#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/settings_startup.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <optional>

namespace bralvo::test {

namespace {

// The values a test may change, as they are when made.
struct Valori {
    // Each initializer reads its global at the moment a Valori is made, so constructing one is the
    // whole act of saving. A global added here also needs its line in Ripristina, or it is noted
    // but not put back.
    int lingua = LinguaCorrente;
    bool manutenzione = ModoManutenzione;
    bool ricarica = DizionarioDaRicaricare;
    bool barre = ModoBarre;
    int precisione = PrecisioneMisure;
    int separatore = SeparatoreMigliaia;
    rCartelle cartelle = Cartelle;
    rDirLavoro dirLavoro = DirLavoro;
    rUltimo ultimo = Ultimo;
    rParametriProgramma parametri = Parametri;
    int orientamento = OrientamentoReportTesto;
    std::array<QString, RigheDatiUtente> datiUtente = DatiUtente;
    rParoleArticolo parole = ParoleArticolo;
    rColonneGriglie colonne = ColonneGriglie;
    bool autoImport = AutoImportAttivo;
    QString filePannelli = FilePannelliAvvio;
    QString fileOrdine = FileOrdineAvvio;
    int pagina = PaginaSceltaModo;
    rTabellaUtenti utenti = TabellaUtenti;
    QString utenteCorrente = NomeUtenteCorrente;
    int numeroUtente = UtenteCorrente;
    // What a run or a read solutions file leaves behind: the tidy-up and the
    // texts of a later test read them.
    int64_t maxLarghezza = MaxLarghezzaEffettiva;
    int64_t maxAltezza = MaxAltezzaEffettiva;
    int64_t algoritmo = AlgoritmoCorrente;
    int64_t proveCiclo = ProveCiclo;
    int64_t proveTotali = ProveTotali;
    int64_t limiteProve = LimiteProveCiclo;
    double tempo = TempoTrascorso;
    QString statistiche = TestoStatistiche;
    bool erroreMostrato = ErroreMostrato;
    int64_t statoPreventivo = StatoPreventivo;
    QString datiPreventivo = DatiClientePreventivo;
    int64_t minimoPianiUguali = MinimoPianiUgualiRiepilogo;

    // Const, and it copies the fields out without using them up, so one set of values can be put
    // back any number of times, as RipristinaStatoIniziale does before each new start.
    void Ripristina() const
    {
        LinguaCorrente = lingua;
        ModoManutenzione = manutenzione;
        DizionarioDaRicaricare = ricarica;
        // The mode and the precision go back through their setters. They run ahead of the
        // assignments below, so a value listed there ends as saved even if a setter touches it.
        ImpostaModoBarre(barre);
        ImpostaPrecisione(precisione);
        SeparatoreMigliaia = separatore;
        Cartelle = cartelle;
        DirLavoro = dirLavoro;
        Ultimo = ultimo;
        Parametri = parametri;
        OrientamentoReportTesto = orientamento;
        DatiUtente = datiUtente;
        ParoleArticolo = parole;
        ColonneGriglie = colonne;
        AutoImportAttivo = autoImport;
        FilePannelliAvvio = filePannelli;
        FileOrdineAvvio = fileOrdine;
        PaginaSceltaModo = pagina;
        TabellaUtenti = utenti;
        NomeUtenteCorrente = utenteCorrente;
        UtenteCorrente = numeroUtente;
        MaxLarghezzaEffettiva = maxLarghezza;
        MaxAltezzaEffettiva = maxAltezza;
        AlgoritmoCorrente = algoritmo;
        ProveCiclo = proveCiclo;
        ProveTotali = proveTotali;
        LimiteProveCiclo = limiteProve;
        TempoTrascorso = tempo;
        TestoStatistiche = statistiche;
        ErroreMostrato = erroreMostrato;
        StatoPreventivo = statoPreventivo;
        DatiClientePreventivo = datiPreventivo;
        MinimoPianiUgualiRiepilogo = minimoPianiUguali;
    }
};

// A static inside a function, built empty at the first call. Until RicordaStatoIniziale fills it,
// no globals have been read, so the order in which static objects start does not matter.
std::optional<Valori>& Iniziali()
{
    static std::optional<Valori> iniziali;
    return iniziali;
}

} // namespace

// A second call would discard the first values and note those of that moment, so it has to come
// before anything changes the globals.
void RicordaStatoIniziale() { Iniziali().emplace(); }

void RipristinaStatoIniziale()
{
    // With nothing noted the values stay as they are, but the hooks below are reset all the same.
    if (Iniziali())
        Iniziali()->Ripristina();
    // The hooks are not among the fields of Valori, so they need this separate call.
    RipristinaCollegamenti();
}

// Gives the header's forward declaration its body. Because unique_ptr must see the complete type
// to delete it, the guard's destructor is defined below this line.
struct ProgramStateGuard::Saved : Valori {};

// The values are saved in the initializer list, before the body touches the error state or the
// clock.
ProgramStateGuard::ProgramStateGuard()
    : m_saved(std::make_unique<Saved>())
{
    resetLastError();
    // The clock steps before it answers: from 8:00:00 the first look gives 8:00:10, the second
    // 8:00:20. The lambda holds this guard's address, so the guard must stay in place while the
    // clock is set.
    setMessagesClock([this] { return m_clock = m_clock.addSecs(10); });
}

ProgramStateGuard::~ProgramStateGuard()
{
    // The clock goes first, since its lambda points into the guard that is ending. It is cleared,
    // not handed back to an enclosing guard.
    setMessagesClock({});
    resetLastError();
    m_saved->Ripristina();
    // Emptied, not restored: it has no field in Valori, so a value set before the guard was made
    // does not come back.
    LiberaAttesaChiusura = {};
}

} // namespace bralvo::test
