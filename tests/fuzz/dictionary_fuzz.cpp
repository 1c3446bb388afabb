// Fuzz driver: the dictionary "Dizionario.dat".
//
// Input: the dictionary file. It is read for English (as the first
// translation after a start reads it) and into the grid of the dictionary
// window, and a few phrases are translated through it.
#include "fuzz_support.h"

#include "foundation/dictionary_tools.h"
#include "foundation/translation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    fuzz::Ingresso ingresso;
    fuzz::Scrivi(QStringLiteral("Dati/Sys/Lingua.dat"), "2\r\n");
    fuzz::Scrivi(QStringLiteral("Dati/Dizionario.dat"), fuzz::Bytes(data, size));
    DizionarioDaRicaricare = true;
    for (const char* frase : {"Piano di Taglio", "Dati numerici errati", " Salvataggio: ", "", "Errore..."})
        DFT(QString::fromLatin1(frase));
    GrigliaDizionario griglia;
    CaricaDizionario(&griglia);
    UltimaRigaDizionario(griglia);
    VociDizionario();
    return 0;
}
