// Fuzz driver: text-import parameters and the import of a text file.
//
// Input: the parameter set (".fpi"), then after a group separator byte 0x1D
// the text file to import. The set is read over a new set for the order
// table, saved, read back and saved again (both saves must be the same
// bytes); then the text file is imported with it into an order table and
// into a stock table, as the automatic import at start-up does (nothing
// asked).
#include "fuzz_support.h"

#include "exchange/text_import.h"
#include "foundation/grid_ops.h"
#include "foundation/string_grid.h"
#include "foundation/working_mode.h"

namespace {

bralvo::StringGrid Griglia(bool pannelli)
{
    using namespace bralvo;
    StringGrid g(pannelli ? ColonneGriglie.NumColPan : ColonneGriglie.NumColOrd, 20);
    g.TipoGriglia = pannelli ? StringGrid::TipoPannelli : StringGrid::TipoCommessa;
    return g;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    fuzz::Ingresso ingresso;
    const QList<QByteArray> parti = fuzz::Parti(data, size, 2);
    fuzz::Scrivi(QStringLiteral("Dati/Fuzz.fpi"), parti[0]);
    const int campi = int(CampiImportazione(false).size());
    rParametriImport p = ParametriImportNuovi(campi);
    if (!CaricaParametriImport(QStringLiteral("Fuzz"), p))
        return 0;
    SalvaParametriImport(QStringLiteral("Fuzz1"), p);
    rParametriImport riletto = ParametriImportNuovi(campi);
    CaricaParametriImport(QStringLiteral("Fuzz1"), riletto);
    SalvaParametriImport(QStringLiteral("Fuzz2"), riletto);
    fuzz::StessoSalvataggio(fuzz::Leggi(QStringLiteral("Dati/Fuzz1.fpi")), fuzz::Leggi(QStringLiteral("Dati/Fuzz2.fpi")),
                            "text-import parameters");

    fuzz::Scrivi(QStringLiteral("Dati/Fuzz.txt"), parti.size() > 1 ? parti[1] : QByteArray());
    p.FileTesto = QStringLiteral("Fuzz.txt");
    ContaRecord(p);
    for (bool pannelli : {false, true}) {
        StringGrid g = Griglia(pannelli);
        rParametriImport q = p;
        q.Campi.resize(CampiImportazione(pannelli).size());
        EseguiImportazione(g, q, QStringLiteral("Fuzz"), true);
    }
    return 0;
}
