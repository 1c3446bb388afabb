// Fuzz driver: a named configuration of the optimisation type ("~02").
//
// Input: the configuration file. It is loaded into the window's values the
// way "Carica" does, then every bar is moved through its whole range, every
// button beside the bars pressed, and the choice confirmed into the
// parameters.
#include "fuzz_support.h"

#include "cutting/optimisation_type.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    fuzz::Ingresso ingresso;
    const QString file = fuzz::Percorso(QStringLiteral("Dati/Fuzz.~02"));
    fuzz::Scrivi(QStringLiteral("Dati/Fuzz.~02"), fuzz::Bytes(data, size));
    ModelloTipoOttimizzazione m;
    m.caricaDaParametri(Parametri, false);
    if (!m.carica(file))
        return 0;
    m.mostraValori();
    m.posizionaBarre();
    for (int p = BarraTempoMin; p <= BarraTempoMax; ++p)
        m.muoviBarraTempo(p);
    for (int p = BarraCoperturaMin; p <= BarraCoperturaMax; ++p)
        m.muoviBarraCopertura(p);
    for (int p = BarraProveMin; p <= BarraProveMax; ++p)
        m.muoviBarraProve(p);
    m.carica(file);
    m.raddoppiaProve();
    m.dimezzaProve();
    m.raddoppiaMinuti();
    m.dimezzaMinuti();
    m.incrementaCopertura();
    m.decrementaCopertura();
    m.testoScelta(SceltaElaborata);
    m.conferma(SceltaElaborata, Parametri);
    return 0;
}
