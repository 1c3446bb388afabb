// Fuzz driver: the data of an earlier version.
//
// Input: the materials table of an earlier version ("Materiali.Dat"), then
// after group separator bytes 0x1D a cutting plan and a stock list of that
// version. They lie in the source folder of a version-2 program; every plan
// and every other-data item is taken over into this program's folders, and
// the materials table copied over this mode's table is loaded and saved as
// the program does after the take-over.
#include "fuzz_support.h"

#include "exchange/earlier_versions.h"
#include "materials/materials_table.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    fuzz::Ingresso ingresso;
    const QList<QByteArray> parti = fuzz::Parti(data, size, 3);
    QDir(fuzz::Percorso(QStringLiteral("Dati"))).mkpath(QStringLiteral("Vecchia/Archivi"));
    fuzz::Scrivi(QStringLiteral("Dati/Vecchia/Archivi/Materiali.Dat"), parti[0]);
    fuzz::Scrivi(QStringLiteral("Dati/Vecchia/Archivi/Vecchio Piano ii.pdt"), parti.value(1));
    fuzz::Scrivi(QStringLiteral("Dati/Vecchia/Archivi/Lista.pnl"), parti.value(2));

    rImportazioneVersione imp;
    imp.versione = 2;
    imp.sorgente = fuzz::Percorso(QStringLiteral("Dati/Vecchia/Archivi"));
    imp.destinazione = fuzz::Percorso(QStringLiteral("Dati/Archivi"));
    imp.cartellaDati = fuzz::Percorso(QStringLiteral("Dati"));
    imp.piani = PianiVersionePrecedente(imp.sorgente);
    imp.altri = {AltriDatiVersione::TabellaMateriali, AltriDatiVersione::Pannelli, AltriDatiVersione::Commesse,
                 AltriDatiVersione::Etichette, AltriDatiVersione::Altri};
    if (!ImportazionePossibile(imp))
        return 0;
    const rEsitoVersionePrecedente esito = ImportaVersionePrecedenteDati(imp, [](int fatti, int totale) {
        PosizioneAvanzamento(fatti, totale, 100);
    });
    rTabellaMateriali& t = TabellaMateriali;
    t.Azzera();
    t.CaricaTabellaMateriali();
    if (MaterialiDaRicaricare(esito, t.FileMateriali))
        t.SalvaTabellaMateriali();
    t.Azzera();
    for (const QString& copiato : esito.copiati)
        QFile::remove(copiato);
    return 0;
}
