// Fuzz driver: the settings files read at start-up.
//
// Input: up to six files, separated by the group separator byte 0x1D, in
// this order: the program parameters (written as both "Tg_Sys.dat" and
// "Tg_SysL.dat", so either mode reads it), the last-run state
// "TgUltima.dat", the user data "DatiUtente.dat", the working folders
// "DirLavoro.DAT", the language "Lingua.dat" and the start-up import
// "AutoImport.dat". A file the input does not reach is absent (the language
// then stays the one of an ordinary start); an input without separators is
// a parameters file alone. The settings are read as at start-up (with
// "AUTOIMPORT" when that file is given) and the status bar of the main
// window shows them.
#include "fuzz_support.h"

#include "foundation/settings_startup.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/window_captions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    TForm1& f = fuzz::Finestra();
    fuzz::Ingresso ingresso;
    const QList<QByteArray> parti = fuzz::Parti(data, size, 6);
    const QStringList file{QStringLiteral("Dati/Sys/TgUltima.dat"), QStringLiteral("Dati/Sys/DatiUtente.dat"),
                           QStringLiteral("Dati/Sys/DirLavoro.DAT"), QStringLiteral("Dati/Sys/Lingua.dat"),
                           QStringLiteral("Dati/AutoImport.dat")};
    fuzz::Scrivi(QStringLiteral("Dati/Sys/Tg_Sys.dat"), parti[0]);
    fuzz::Scrivi(QStringLiteral("Dati/Sys/Tg_SysL.dat"), parti[0]);
    for (int i = 0; i < file.size(); ++i) {
        if (i + 1 < parti.size())
            fuzz::Scrivi(file[i], parti[i + 1]);
        else if (file[i].endsWith(QStringLiteral("Lingua.dat")))
            fuzz::Scrivi(file[i], "1\r\n");
        else
            fuzz::Rimuovi(file[i]);
    }
    InizializzaProgramma(parti.size() > 5 ? QStringLiteral("AUTOIMPORT") : QString());
    AggiornaBarraStato(f);
    for (const QString& nome : file)
        fuzz::Rimuovi(nome);
    fuzz::Rimuovi(QStringLiteral("Dati/Sys/Tg_Sys.dat"));
    fuzz::Rimuovi(QStringLiteral("Dati/Sys/Tg_SysL.dat"));
    return 0;
}
