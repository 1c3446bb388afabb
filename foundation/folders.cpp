// Folder values of the program, how they are derived from the program folder,
// and the joins of a name to them.
#include "foundation/folders.h"

#include "foundation/file_system.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace bralvo {

// Holds the program-wide folder values, derives the base ones from the program folder and joins
// file names to them. ImpostaCartelleBase fills them; FileProgramma and its siblings read them
// through CartellaOProgramma, which falls back to the program folder while a value is empty. The
// stored archive, PDF, DXF and export settings are not changed here.
rCartelle Cartelle;

QString ConBarraFinale(const QString& folder)
{
    if (folder.isEmpty() || isPathSeparator(folder.back()))
        return folder;
    return folder + nativeSeparator();
}

QString CartellaProgrammaAvvio()
{
    const QString home = qEnvironmentVariable("BRALVO_HOME");
    // A relative BRALVO_HOME is resolved against the current directory; cleaning drops a trailing
    // separator, so it is added again.
    if (!home.trimmed().isEmpty())
        return ConBarraFinale(QDir::cleanPath(QDir(nativePath(home)).absolutePath()));
    std::error_code ec;
    // The error code overload reports failure without throwing, and the current directory then
    // serves.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return ConBarraFinale(QString::fromStdString(exe.parent_path().string()));
    return ConBarraFinale(QDir::currentPath());
}

QString CartellaOProgramma(const QString& cartella)
{
    if (!cartella.isEmpty())
        return cartella;
    return Cartelle.Programma.isEmpty() ? CartellaProgrammaAvvio() : Cartelle.Programma;
}

void ImpostaCartelleBase(const QString& cartellaProgramma)
{
    const QString root = ConBarraFinale(nativePath(cartellaProgramma));
    Cartelle.Programma = root;
    const QString dati = findExistingPath(root + QStringLiteral("Dati"));
    if (QFileInfo(dati).isDir()) {
        Cartelle.Dati = ConBarraFinale(dati);
        Cartelle.Sys = ConBarraFinale(findExistingPath(Cartelle.Dati + QStringLiteral("Sys")));
        Cartelle.Altri = ConBarraFinale(findExistingPath(root + QStringLiteral("Altri")));
        // Built on Altri, so it must follow the line above. A missing subfolder keeps the spelling
        // asked for here.
        Cartelle.Tmp = ConBarraFinale(findExistingPath(Cartelle.Altri + QStringLiteral("Tmp")));
    } else {
        Cartelle.Dati = root;
        Cartelle.Sys = root;
        Cartelle.Altri = root;
        Cartelle.Tmp = root;
    }
}

QString UnisciCartella(const QString& cartella, const QString& nome)
{
    // Separators inside the name are converted too: "/p/Dati" and "Sub\a.txt" give
    // "/p/Dati/Sub/a.txt".
    return cartella.isEmpty() ? nome : nativePath(ConBarraFinale(cartella) + nome);
}

QString FileProgramma(const QString& nome) { return UnisciCartella(CartellaOProgramma(Cartelle.Programma), nome); }
QString FileDati(const QString& nome) { return UnisciCartella(CartellaOProgramma(Cartelle.Dati), nome); }
QString FileAltri(const QString& nome) { return UnisciCartella(CartellaOProgramma(Cartelle.Altri), nome); }
QString FileSys(const QString& nome) { return UnisciCartella(CartellaOProgramma(Cartelle.Sys), nome); }
QString FileTmp(const QString& nome) { return UnisciCartella(CartellaOProgramma(Cartelle.Tmp), nome); }

} // namespace bralvo
