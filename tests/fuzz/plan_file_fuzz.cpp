// Fuzz driver: a cutting plan opened from the main window.
//
// Input: the plan file (".pdt"), optionally followed by the stock table
// (".pdp") and the order (".pdo"), each after a group separator byte 0x1D.
// Without them the plan opens beside a small valid stock table and order, so
// an input that is only a plan file reaches the plan reader. The three files
// are written beside each other in the archive folder and opened the way the
// program opens a plan: the main window reads them, shows the results and
// draws the first plan on the Tagli page.
#include "fuzz_support.h"

#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/main_window.h"

namespace {

// A stock table and an order of one row each, as the program writes them.
const QByteArray kPannelli = "21\r\n1\r\n8\r\n\r\n\r\n0\r\n\r\n1\r\nMDF\r\nMDF\r\n2\r\n2800\r\n2070\r\n\r\n\r\n";
const QByteArray kCommessa = "21\r\n1\r\n9\r\nProva\r\n\r\n0\r\n\r\n1\r\nA\r\nMDF\r\n4\r\n600\r\n400\r\n\r\n\r\n\r\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    TForm1& f = fuzz::Finestra();
    fuzz::Ingresso ingresso;
    const QList<QByteArray> parti = fuzz::Parti(data, size, 3);
    fuzz::Scrivi(QStringLiteral("Dati/Archivi/Fuzz.pdt"), parti[0]);
    fuzz::Scrivi(QStringLiteral("Dati/Archivi/Fuzz.pdp"), parti.size() > 1 ? parti[1] : kPannelli);
    fuzz::Scrivi(QStringLiteral("Dati/Archivi/Fuzz.pdo"), parti.size() > 2 ? parti[2] : kCommessa);
    f.AttivaScheda(2); // the Tagli page, where the plan is drawn
    CaricaPianoDiTaglio(f, fuzz::Percorso(QStringLiteral("Dati/Archivi/Fuzz.pdt")));
    AzzeraPianoCorrente(f);
    return 0;
}
