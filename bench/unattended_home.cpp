// Prepares a program folder for an unattended start, so that the time spent
// in the optimisation can be measured with the real program (scripts/run.sh
// copies the example job into "Dati" and starts with AUTOIMPORT; a person
// would have chosen the language once and ticked the start-up import, the
// optimisation after it and the close after that):
//
//   unattended_home FOLDER [--batch PIECES TYPES [--seed S]]
//
// FOLDER is a copy of examples/ with examples/Esempio/* copied into its
// "Dati" folder. Everything else keeps its default.
//
// With --batch the start-up import reads a generated shop's batch instead:
// one material, a stock list of full panels (2800 x 2070) and an order of
// PIECES pieces on TYPES sizes, one row a size with its count
// (generated_sizes.h, seed S, 1 by default); and the PDF of all plans is made
// after the optimisation, as a shop has it set.
#include "foundation/folders.h"
#include "foundation/settings_files.h"
#include "generated_sizes.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

using namespace bralvo;

namespace {

bool ScriviFile(const QString& nome, const QByteArray& testo)
{
    QFile f(nome);
    return f.open(QIODevice::WriteOnly) && f.write(testo) == testo.size();
}

// Millimetres as the import reads metres: "0,715".
QByteArray Metri(int64_t mm)
{
    return QByteArray::number(mm / 1000) + ',' + QByteArray::number(mm % 1000).rightJustified(3, '0');
}

bool ScriviLotto(const QString& dati, uint64_t seme, int64_t pezzi, int64_t tipi)
{
    const bench::MisureGenerate m = bench::GeneraMisure(seme, pezzi, tipi);
    std::map<std::pair<int64_t, int64_t>, int64_t> conta;
    for (const auto& p : m.pezzi)
        ++conta[p];
    QByteArray ordine;
    for (size_t i = 0; i < m.tipi.size(); ++i) {
        const auto [h, w] = m.tipi[i];
        ordine += "Pezzo " + QByteArray::number(qint64(i + 1)) + "\tTRUCIOLARE\t" + QByteArray::number(qint64(conta[m.tipi[i]]))
            + '\t' + Metri(w) + '\t' + Metri(h) + "\r\n";
    }
    // Enough panels for the whole batch many times over.
    const QByteArray pannelli =
        "Pannello Truciolare 18\tTRUCIOLARE\t" + QByteArray::number(qint64(pezzi)) + "\t2,8\t2,07\r\n";
    return ScriviFile(dati + QStringLiteral("/AutoImport.dat"), "Lotto\r\nN\r\nLotto_Pannelli.txt\r\nLotto_Commessa.txt\r\n")
        && ScriviFile(dati + QStringLiteral("/Lotto_Pannelli.txt"), pannelli)
        && ScriviFile(dati + QStringLiteral("/Lotto_Commessa.txt"), ordine);
}

} // namespace

int main(int argc, char** argv)
{
    int64_t pezzi = 0, tipi = 0;
    uint64_t seme = 1;
    bool valido = argc >= 2;
    for (int i = 2; valido && i < argc; ++i) {
        if (std::strcmp(argv[i], "--batch") == 0 && i + 2 < argc) {
            pezzi = std::atoll(argv[++i]);
            tipi = std::atoll(argv[++i]);
            valido = pezzi > 0 && tipi > 0 && tipi <= pezzi;
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seme = std::strtoull(argv[++i], nullptr, 10);
        } else {
            valido = false;
        }
    }
    if (!valido) {
        std::fprintf(stderr, "usage: unattended_home FOLDER [--batch PIECES TYPES [--seed S]]\n");
        return 2;
    }
    const QString home = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    qputenv("BRALVO_HOME", home.toLocal8Bit());
    QDir(home).mkpath(QStringLiteral("Dati/Sys"));
    ImpostaCartelleBase(CartellaProgrammaAvvio());
    if (!ScriviFile(home + QStringLiteral("/Dati/Sys/Lingua.dat"), "1\r\n"))
        return 1;
    if (pezzi > 0) {
        if (!ScriviLotto(home + QStringLiteral("/Dati"), seme, pezzi, tipi))
            return 1;
        CaricaDirLavoro();
        DirLavoro.PdfAutomatico = true;
        if (!SalvaDirLavoro())
            return 1;
    }
    UltimoPredefinito();
    Ultimo.ControlloAccessi = false;
    Ultimo.ImportaCommessaAvvio = true;
    Ultimo.OttimizzaDopoImport = true;
    Ultimo.ChiudiDopoOttimizzazione = true;
    return SalvaUltimo() ? 0 : 1;
}
