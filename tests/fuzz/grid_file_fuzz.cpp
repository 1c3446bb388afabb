// Fuzz driver: a grid text file opened from the main window.
//
// Input: one grid text file. It is opened as the stock list and then as the
// order, the way the main window opens each (the totals of the table, and
// for an order its job header and edge-banding totals, follow).
#include "fuzz_support.h"

#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/main_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    TForm1& f = fuzz::Finestra();
    fuzz::Ingresso ingresso;
    fuzz::Scrivi(QStringLiteral("Dati/Archivi/Fuzz.pnl"), fuzz::Bytes(data, size));
    fuzz::Scrivi(QStringLiteral("Dati/Archivi/Fuzz.ord"), fuzz::Bytes(data, size));
    CaricaListaPannelli(f, fuzz::Percorso(QStringLiteral("Dati/Archivi/Fuzz.pnl")));
    CaricaCommessaEAggiornaNomi(f, fuzz::Percorso(QStringLiteral("Dati/Archivi/Fuzz.ord")));
    return 0;
}
