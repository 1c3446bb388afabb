// Fuzz driver: a value table (".tab").
//
// Input: the table file. It is read into the window's grid as it is and
// upper-cased, searched and sorted; the grid read as it is is saved, read
// back and saved again, and both saves must be the same bytes.
#include "fuzz_support.h"

#include "foundation/string_grid.h"
#include "foundation/value_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    fuzz::Ingresso ingresso;
    fuzz::Scrivi(QStringLiteral("Dati/Archivi/Fuzz.tab"), fuzz::Bytes(data, size));
    StringGrid maiuscola;
    PreparaGrigliaValori(maiuscola);
    LeggiTabellaValori(maiuscola, fuzz::Percorso(QStringLiteral("Dati/Archivi/Fuzz.tab")), true);
    bool inValori = false;
    CercaInTabella(maiuscola, QStringLiteral("A"), 1, inValori);
    OrdinaTabellaValori(maiuscola, 0, true);
    OrdinaTabellaValori(maiuscola, 1, false);

    StringGrid g;
    PreparaGrigliaValori(g);
    LeggiTabellaValori(g, fuzz::Percorso(QStringLiteral("Dati/Archivi/Fuzz.tab")), false);
    SalvaTabellaValori(g, fuzz::Percorso(QStringLiteral("Dati/Archivi/Fuzz1.tab")));
    StringGrid riletta;
    PreparaGrigliaValori(riletta);
    LeggiTabellaValori(riletta, fuzz::Percorso(QStringLiteral("Dati/Archivi/Fuzz1.tab")), false);
    SalvaTabellaValori(riletta, fuzz::Percorso(QStringLiteral("Dati/Archivi/Fuzz2.tab")));
    fuzz::StessoSalvataggio(fuzz::Leggi(QStringLiteral("Dati/Archivi/Fuzz1.tab")),
                            fuzz::Leggi(QStringLiteral("Dati/Archivi/Fuzz2.tab")), "value table");
    return 0;
}
