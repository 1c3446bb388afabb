// Every program-wide value saved when a test starts and put back when it ends (see program_state.h).
#include "program_state.h"

#include "access_control.h"
#include "folders.h"
#include "job_header.h"
#include "messages.h"
#include "number_format.h"
#include "program_parameters.h"
#include "settings_files.h"
#include "settings_startup.h"
#include "translation.h"
#include "working_mode.h"

namespace bralvo::test {

struct ProgramStateGuard::Saved {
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
};

ProgramStateGuard::ProgramStateGuard()
    : m_saved(std::make_unique<Saved>())
{
    resetLastError();
    setMessagesClock([this] { return m_clock = m_clock.addSecs(10); });
}

ProgramStateGuard::~ProgramStateGuard()
{
    setMessagesClock({});
    resetLastError();
    const Saved& s = *m_saved;
    LinguaCorrente = s.lingua;
    ModoManutenzione = s.manutenzione;
    DizionarioDaRicaricare = s.ricarica;
    ImpostaModoBarre(s.barre);
    ImpostaPrecisione(s.precisione);
    SeparatoreMigliaia = s.separatore;
    Cartelle = s.cartelle;
    DirLavoro = s.dirLavoro;
    Ultimo = s.ultimo;
    Parametri = s.parametri;
    OrientamentoReportTesto = s.orientamento;
    DatiUtente = s.datiUtente;
    ParoleArticolo = s.parole;
    ColonneGriglie = s.colonne;
    AutoImportAttivo = s.autoImport;
    FilePannelliAvvio = s.filePannelli;
    FileOrdineAvvio = s.fileOrdine;
    PaginaSceltaModo = s.pagina;
    TabellaUtenti = s.utenti;
    NomeUtenteCorrente = s.utenteCorrente;
    LiberaAttesaChiusura = {};
}

} // namespace bralvo::test
