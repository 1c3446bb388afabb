// Fuzz driver: the expression evaluator of the cells.
//
// Input: the typed text, one byte a character as Windows-1252 (the
// characters a cell of the tables can hold). It is evaluated, and its error
// message made.
#include "fuzz_support.h"

#include "foundation/calculator.h"
#include "foundation/expression.h"
#include "foundation/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    fuzz::Ingresso ingresso;
    const QString testo = decodeWindows1252(fuzz::Bytes(data, size));
    int posizione = 0, errore = 0;
    CalcolaEspressione(testo, posizione, errore);
    MessaggioEspressione(errore);
    return 0;
}
