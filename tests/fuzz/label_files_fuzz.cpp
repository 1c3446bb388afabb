// Fuzz driver: the label files.
//
// Input: a label parameter file, then after a group separator byte 0x1D the
// label window's configuration ("~01"). The parameter file is read into the
// program's label set, saved, read back and saved again; the configuration
// is read into the window's values (its file box loading the parameter file
// as the window does), saved, read back and saved again. Each pair of saves
// must be the same bytes.
#include "fuzz_support.h"

#include "documents/label_form.h"
#include "documents/label_parameters.h"

#include <QFile>

namespace {

void ScriviFile(const QString& percorso, const QByteArray& dati)
{
    QFile f(percorso);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(dati);
}

QByteArray LeggiFile(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    fuzz::Ingresso ingresso;
    const QList<QByteArray> parti = fuzz::Parti(data, size, 2);
    ScriviFile(FileParametriEtichette(QStringLiteral("Fuzz")), parti[0]);
    LeggiParametriEtichette(QStringLiteral("Fuzz"));
    SalvaParametriEtichette(QStringLiteral("Fuzz1"));
    LeggiParametriEtichette(QStringLiteral("Fuzz1"));
    SalvaParametriEtichette(QStringLiteral("Fuzz2"));
    fuzz::StessoSalvataggio(LeggiFile(FileParametriEtichette(QStringLiteral("Fuzz1"))),
                            LeggiFile(FileParametriEtichette(QStringLiteral("Fuzz2"))), "label parameters");

    if (parti.size() > 1) {
        const QString file = fuzz::Percorso(QStringLiteral("Dati/Fuzz.~01"));
        fuzz::Scrivi(QStringLiteral("Dati/Fuzz.~01"), parti[1]);
        const auto carica = [](const QString& nome) { LeggiParametriEtichette(nome); };
        rFinestraEtichette f;
        if (LeggiConfigurazioneEtichette(file, f, carica)) {
            ScriviConfigurazioneEtichette(fuzz::Percorso(QStringLiteral("Dati/Fuzz1.~01")), f);
            rFinestraEtichette riletta;
            LeggiConfigurazioneEtichette(fuzz::Percorso(QStringLiteral("Dati/Fuzz1.~01")), riletta, carica);
            ScriviConfigurazioneEtichette(fuzz::Percorso(QStringLiteral("Dati/Fuzz2.~01")), riletta);
            fuzz::StessoSalvataggio(fuzz::Leggi(QStringLiteral("Dati/Fuzz1.~01")),
                                    fuzz::Leggi(QStringLiteral("Dati/Fuzz2.~01")), "label window configuration");
        }
    }
    DefaultParametriEtichette();
    return 0;
}
