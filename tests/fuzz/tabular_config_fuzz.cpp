// Fuzz driver: the two configuration files of a tabular report.
//
// Input: one file. It is read as a report configuration (".Dst") over the
// defaults, saved, read back and saved again; then the same bytes go through
// the named configuration ("~16") in the same way. Each pair of saves must be
// the same bytes.
#include "fuzz_support.h"

#include "reports/tabular_config.h"

namespace {

template <class Leggi, class Scrivi>
void GiroCompleto(const QString& nome, const QByteArray& dati, Leggi leggi, Scrivi scrivi, const char* cosa)
{
    using namespace bralvo;
    const QString uno = nome + QStringLiteral(".1"), due = nome + QStringLiteral(".2");
    fuzz::Scrivi(nome, dati);
    ImpostazioniTabellare s;
    if (!leggi(fuzz::Percorso(nome), s))
        return;
    scrivi(fuzz::Percorso(uno), s);
    ImpostazioniTabellare riletto;
    leggi(fuzz::Percorso(uno), riletto);
    scrivi(fuzz::Percorso(due), riletto);
    fuzz::StessoSalvataggio(fuzz::Leggi(uno), fuzz::Leggi(due), cosa);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    fuzz::Ingresso ingresso;
    const QByteArray dati = fuzz::Bytes(data, size);
    GiroCompleto(QStringLiteral("Dati/Fuzz.Dst"), dati, CaricaConfigStampa, ConfigStampaTabellare, "report configuration");
    GiroCompleto(QStringLiteral("Dati/Fuzz.~16"), dati, LeggiConfigurazioneNominata, ScriviConfigurazioneNominata,
                 "named report configuration");
    return 0;
}
