// Prepares a program folder for an unattended start, so that the time the
// example job spends in the optimisation can be measured with the real
// program (scripts/run.sh copies the example job into "Dati" and starts with
// AUTOIMPORT; a person would have chosen the language once and ticked the
// start-up import, the optimisation after it and the close after that):
//
//   unattended_home FOLDER
//
// FOLDER is a copy of examples/ with examples/Esempio/* copied into its
// "Dati" folder. Everything else keeps its default.
#include "folders.h"
#include "settings_files.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace bralvo;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: unattended_home FOLDER\n");
        return 2;
    }
    const QString home = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    qputenv("BRALVO_HOME", home.toLocal8Bit());
    QDir(home).mkpath(QStringLiteral("Dati/Sys"));
    ImpostaCartelleBase(CartellaProgrammaAvvio());
    QFile lingua(home + QStringLiteral("/Dati/Sys/Lingua.dat"));
    if (!lingua.open(QIODevice::WriteOnly) || lingua.write("1\r\n") != 3)
        return 1;
    lingua.close();
    UltimoPredefinito();
    Ultimo.ControlloAccessi = false;
    Ultimo.ImportaCommessaAvvio = true;
    Ultimo.OttimizzaDopoImport = true;
    Ultimo.ChiudiDopoOttimizzazione = true;
    return SalvaUltimo() ? 0 : 1;
}
