// Fuzz driver: a print template ("MsR" / "MsL").
//
// Input: the template file. It is read into the program's template, saved,
// read back and saved again; both saves must be the same bytes.
#include "fuzz_support.h"

#include "documents/print_template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    fuzz::Ingresso ingresso;
    fuzz::Scrivi(QStringLiteral("Dati/Archivi/Fuzz.MsR"), fuzz::Bytes(data, size));
    LetturaModelloStampa(fuzz::Percorso(QStringLiteral("Dati/Archivi/Fuzz.MsR")));
    SalvaModelloStampa(fuzz::Percorso(QStringLiteral("Dati/Archivi/Fuzz1.MsR")));
    LetturaModelloStampa(fuzz::Percorso(QStringLiteral("Dati/Archivi/Fuzz1.MsR")));
    SalvaModelloStampa(fuzz::Percorso(QStringLiteral("Dati/Archivi/Fuzz2.MsR")));
    fuzz::StessoSalvataggio(fuzz::Leggi(QStringLiteral("Dati/Archivi/Fuzz1.MsR")),
                            fuzz::Leggi(QStringLiteral("Dati/Archivi/Fuzz2.MsR")), "print template");
    AzzeraModelloStampa();
    return 0;
}
