// Fuzz driver: the users file ("BrvPkey.dat").
//
// Input: the users file. It is read into the users table, a login and a
// module's right are checked against it, and it is saved, read back and
// saved again; both saves must be the same bytes.
#include "fuzz_support.h"

#include "foundation/access_control.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    fuzz::Ingresso ingresso;
    const QString nome = QStringLiteral("Dati/Archivi/BrvPkey.dat");
    fuzz::Scrivi(nome, fuzz::Bytes(data, size));
    LeggiFileUtenti();
    const rUtente primo = TabellaUtenti.Utenti[0];
    CodiceVerificaUtente(primo.Utente, primo.Password);
    AccessiUtente(primo.Utente);
    for (int modulo = ModuloOttimizzazione; modulo <= ModuloCosti; ++modulo)
        LetteraModulo(primo.Accessi, modulo);
    SalvaFileUtenti();
    const QByteArray salvato = fuzz::Leggi(nome);
    LeggiFileUtenti();
    SalvaFileUtenti();
    fuzz::StessoSalvataggio(salvato, fuzz::Leggi(nome), "users file");
    return 0;
}
