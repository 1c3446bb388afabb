// Fuzz driver: the job header beside an order (".dtc").
//
// Input: the header file, read the way the program reads the header of the
// last order; the title shown for it is then made.
#include "fuzz_support.h"

#include "foundation/job_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    fuzz::Ingresso ingresso;
    fuzz::Scrivi(QStringLiteral("Dati/Archivi/Fuzz.dtc"), fuzz::Bytes(data, size));
    LeggiFileDatiCommessa(fuzz::Percorso(QStringLiteral("Dati/Archivi/Fuzz.dtc")));
    TitoloCommessa();
    return 0;
}
