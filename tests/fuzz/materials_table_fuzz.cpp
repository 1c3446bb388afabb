// Fuzz driver: the materials table of either mode.
//
// Input: the first byte chooses the mode (odd: linear, "Materiali.TdB";
// even: rectangular, "Materiali.TdM"), the rest is the table file. The table
// is loaded as the program loads it, asked the questions the optimisation
// asks, saved, loaded again and saved again; both saves must be the same
// bytes.
#include "fuzz_support.h"

#include "foundation/working_mode.h"
#include "materials/materials_table.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    fuzz::Ingresso ingresso;
    ImpostaModoBarre(size > 0 && (data[0] & 1));
    const QByteArray tabella = size > 0 ? fuzz::Bytes(data + 1, size - 1) : QByteArray();
    rTabellaMateriali& t = TabellaMateriali;
    t.Azzera();
    const QString nome = QStringLiteral("Dati/Archivi/Materiali.") + (ModoBarre ? QStringLiteral("TdB") : QStringLiteral("TdM"));
    fuzz::Scrivi(nome, tabella);
    t.CaricaTabellaMateriali();
    const QString codice = t.Griglia.rowCount() > 1 ? t.Griglia.cell(1, 1) : QString();
    t.DescrizioneMateriale(codice);
    t.ColoreMateriale(codice);
    t.UnitaFattoreMateriale(codice);
    t.RigheMateriale(codice);
    t.MaterialiConLmin();
    QString prezzo;
    t.DatiMaterialePiano(nullptr, prezzo);
    t.SalvaTabellaMateriali();
    const QByteArray primo = fuzz::Leggi(nome);
    t.CaricaTabellaMateriali();
    t.SalvaTabellaMateriali();
    fuzz::StessoSalvataggio(primo, fuzz::Leggi(nome), "materials table");
    t.Azzera();
    return 0;
}
