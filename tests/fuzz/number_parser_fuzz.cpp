// Fuzz driver: the number parser.
//
// Input: the first byte chooses the number format code (its value modulo
// 40), the rest is the text, one byte a character as Windows-1252. The text
// is read as a number of that code, as a whole number, as a real, as a time
// and as a percentage, and the number read is formatted back with the code.
#include "fuzz_support.h"

#include "foundation/number_format.h"
#include "foundation/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    if (size == 0)
        return 0;
    fuzz::Ingresso ingresso;
    const int codice = data[0] % 40;
    const QString testo = decodeWindows1252(fuzz::Bytes(data + 1, size - 1));
    double valore = 0;
    if (TestoNumero(testo, valore, codice))
        FormattaNumero(codice, false, valore);
    bool errore = false;
    TestoInt64Err(testo, errore);
    errore = false;
    const double reale = TestoReale(testo, errore, codice);
    if (!errore)
        FormattaNumero(codice, true, reale);
    LeggiRealeC(testo, valore);
    OraInSecondi(testo);
    ConvertiOrari(testo);
    PercentoInFrazione(testo);
    return 0;
}
