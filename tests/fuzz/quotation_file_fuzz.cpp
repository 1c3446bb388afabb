// Fuzz driver: the cost files.
//
// Input: one file. It is read as a saved quotation ("PvR"), as the cost
// parameters of a material ("~04") and as a named cost configuration ("~03",
// the same layout without the quotation part), each saved, read back and
// saved again: both saves must be the same bytes. The quotation read is then
// taken into the cost parameters and the form filled from them again, as the
// cost window does when it closes and opens, with its totals computed.
#include "fuzz_support.h"

#include "materials/cost_engine.h"
#include "materials/cost_files.h"
#include "materials/cost_parameters.h"

namespace {

void GiroCompleto(const QString& nome, const QByteArray& dati, bool preventivo, bralvo::rModuloPreventivo& m,
                  const char* cosa)
{
    using namespace bralvo;
    const QString uno = nome + QStringLiteral("1"), due = nome + QStringLiteral("2");
    fuzz::Scrivi(nome, dati);
    if (!CaricaParametriPreventivo(m, fuzz::Percorso(nome), preventivo))
        return;
    FileParametriPreventivo(m, fuzz::Percorso(uno), preventivo);
    rModuloPreventivo riletto;
    CaricaParametriPreventivo(riletto, fuzz::Percorso(uno), preventivo);
    FileParametriPreventivo(riletto, fuzz::Percorso(due), preventivo);
    fuzz::StessoSalvataggio(fuzz::Leggi(uno), fuzz::Leggi(due), cosa);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    fuzz::Ingresso ingresso;
    const QByteArray dati = fuzz::Bytes(data, size);
    rModuloPreventivo preventivo;
    GiroCompleto(QStringLiteral("Dati/Archivi/Fuzz.PvR"), dati, true, preventivo, "saved quotation");
    rModuloPreventivo materiale;
    GiroCompleto(QStringLiteral("Dati/Archivi/Fuzz.~04"), dati, false, materiale, "material cost parameters");
    rModuloPreventivo configurazione;
    GiroCompleto(QStringLiteral("Dati/Fuzz.~03"), dati, false, configurazione, "cost configuration");

    ParametriCosti(preventivo);
    rModuloPreventivo m;
    CaricaParametriDefault(m, false, 0);
    CalcolaTotali(m, false, {}, {}, {});
    TotaleAltriCosti(m);
    return 0;
}
