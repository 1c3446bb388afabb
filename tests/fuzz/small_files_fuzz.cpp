// Fuzz driver: the small files.
//
// Input: the first byte chooses the file (its value modulo 7), the rest is
// the file:
//   0  the help index, read into the topic tree and the page table;
//   1  a window's ".pos" file, read, placed on a screen by every placement
//      setting, saved, read back and saved again;
//   2  the catalogue's settings "FormCatMulti.dat", read over the defaults,
//      saved, read back and saved again;
//   3  the calculator's roll, read when the calculator opens and written when
//      it closes, twice;
//   4  a saw program, its cycle counters read by the saw monitor;
//   5  "ParamAuto.dat", the parameters of the automatic import at start-up;
//   6  the second dictionary, read beside a dictionary grid.
// Where a file is saved twice both saves must be the same bytes.
#include "fuzz_support.h"

#include "exchange/saw_monitor.h"
#include "foundation/calculator.h"
#include "foundation/dictionary_tools.h"
#include "foundation/help_pages.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "foundation/window_geometry.h"
#include "reports/plan_catalogue.h"

namespace {

using namespace bralvo;

void IndiceHelp(const QByteArray& dati)
{
    const QList<rArgomentoHelp> argomenti = LeggiIndiceHelp(dati);
    const QStringList tabella = TabellaPagineHelp(argomenti);
    for (int numero : {0, 1, 2, 500, 501})
        ArgomentoNodo(tabella, numero);
}

void FilePos(const QByteArray& dati)
{
    fuzz::Scrivi(QStringLiteral("Dati/Sys/Fuzz.pos"), dati);
    rPosForm pos;
    LeggiFilePos(QStringLiteral("Fuzz"), pos);
    const MetricheSchermo schermo{QRect(0, 0, 1280, 1000), QSize(1920, 1080), QRect(0, 0, 3840, 1080)};
    for (int modo = AperturaSchermoPrincipale; modo <= AperturaAgganciata; ++modo)
        for (bool principale : {false, true}) {
            rPosForm p = pos;
            PosizionaFinestra(p, modo, principale, schermo);
        }
    ScriviFilePos(QStringLiteral("Fuzz"), pos, {});
    const QByteArray primo = fuzz::Leggi(QStringLiteral("Dati/Sys/Fuzz.pos"));
    rPosForm riletta;
    LeggiFilePos(QStringLiteral("Fuzz"), riletta);
    ScriviFilePos(QStringLiteral("Fuzz"), riletta, {});
    fuzz::StessoSalvataggio(primo, fuzz::Leggi(QStringLiteral("Dati/Sys/Fuzz.pos")), "window position");
}

void ParametriElenco(const QByteArray& dati)
{
    const QString cartella = fuzz::Percorso(QStringLiteral("Dati"));
    fuzz::Scrivi(QStringLiteral("Dati/FormCatMulti.dat"), dati);
    rParametriElenco p = ParametriElencoPredefiniti(false);
    LeggiParametriElenco(FileParametriElenco(cartella, false), p);
    SalvaParametriElenco(fuzz::Percorso(QStringLiteral("Dati/Fuzz1.dat")), p);
    rParametriElenco riletti = ParametriElencoPredefiniti(false);
    LeggiParametriElenco(fuzz::Percorso(QStringLiteral("Dati/Fuzz1.dat")), riletti);
    SalvaParametriElenco(fuzz::Percorso(QStringLiteral("Dati/Fuzz2.dat")), riletti);
    fuzz::StessoSalvataggio(fuzz::Leggi(QStringLiteral("Dati/Fuzz1.dat")), fuzz::Leggi(QStringLiteral("Dati/Fuzz2.dat")),
                            "catalogue settings");
}

void RotoloCalcolatrice(const QByteArray& dati)
{
    fuzz::Scrivi(QStringLiteral("Dati/RotoloCalcolatrice.txt"), dati);
    QByteArray salvati[2];
    for (QByteArray& salvato : salvati) {
        rCalcolatrice c;
        ApriStatoCalcolatrice(c, QStringLiteral("2*3"), true);
        c.StoriaModificata = true; // written back as read
        ChiudiCalcolatrice(c);
        salvato = fuzz::Leggi(QStringLiteral("Dati/RotoloCalcolatrice.txt"));
    }
    fuzz::StessoSalvataggio(salvati[0], salvati[1], "calculator roll");
    rCalcolatrice c;
    ApriStatoCalcolatrice(c, QString(), false);
    c.Espressione = c.Storia.value(0);
    CalcolaCalcolatrice(c, false);
}

void ContatoriSega(const QByteArray& dati)
{
    fuzz::Scrivi(QStringLiteral("Dati/Archivi/Export/Fuzz.udf"), dati);
    const QString file = fuzz::Percorso(QStringLiteral("Dati/Archivi/Export/Fuzz.udf"));
    int64_t totali = 0, fatti = 0;
    LeggiCicliUdf(file, totali, fatti);
    MonitorCursal monitor({file});
    monitor.Aggiorna();
    monitor.Finito();
}

void ParamAuto(const QByteArray& dati)
{
    fuzz::Scrivi(QStringLiteral("Dati/ParamAuto.dat"), dati);
    CaricaParamAuto();
    fuzz::Rimuovi(QStringLiteral("Dati/ParamAuto.dat"));
}

void Dizionario2(const QByteArray& dati)
{
    fuzz::Scrivi(QStringLiteral("Altri/Fuzz2.dat"), dati);
    GrigliaDizionario dizionario;
    CaricaDizionario(&dizionario);
    StringGrid secondo;
    LeggiDizionario2(secondo, dizionario, QStringLiteral("Fuzz2.dat"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Ingresso ingresso;
    if (size == 0)
        return 0;
    const QByteArray dati = fuzz::Bytes(data + 1, size - 1);
    switch (data[0] % 7) {
    case 0: IndiceHelp(dati); break;
    case 1: FilePos(dati); break;
    case 2: ParametriElenco(dati); break;
    case 3: RotoloCalcolatrice(dati); break;
    case 4: ContatoriSega(dati); break;
    case 5: ParamAuto(dati); break;
    default: Dizionario2(dati); break;
    }
    return 0;
}
