// The folder values of the program: where the program, its data, its system
// settings, its other files and its temporary files live, the stored
// archive, PDF, DXF and export folder settings, and the joins of a name to
// them that nearly every file operation starts from.
#pragma once

#include <QString>

namespace bralvo {

struct rCartelle {
    QString Programma; // program folder, trailing separator
    QString Dati;      // data folder "Dati", trailing separator
    QString Sys;       // "Sys" inside the data folder
    QString Altri;     // "Altri" inside the program folder
    QString Tmp;       // "Tmp" inside "Altri"
    // Stored settings, possibly relative to the data folder (leading ".").
    QString Archivi = QStringLiteral(".Archivi");
    QString Pdf = QStringLiteral(".Archivi\\Pdf");
    QString Dxf = QStringLiteral(".Archivi\\Dxf");
    QString Export = QStringLiteral(".Archivi\\Export");
    // Photo and history folders inside the expanded archive folder.
    QString Img;
    QString Storico;
};

// Program-wide folder values.
extern rCartelle Cartelle;

// The program folder: the folder named by BRALVO_HOME when set, else the
// folder of the running executable; always with a trailing separator.
QString CartellaProgrammaAvvio();

// Sets the program, data, system, other and temporary folders from a program
// folder. When "Dati" is missing there, all four are the program folder.
// Nothing is created here.
void ImpostaCartelleBase(const QString& cartellaProgramma);

// The folder, or the program folder while the folder value is not set yet
// (before the settings start-up), so that no name is ever taken relative to
// the directory the program was started from.
QString CartellaOProgramma(const QString& cartella);

// The folder with a separator appended when it does not end with one.
QString ConBarraFinale(const QString& folder);

// A name joined to a folder with the native separator; an empty folder leaves
// the name as it is.
QString UnisciCartella(const QString& cartella, const QString& nome);
// A name in the program, data, system, other or temporary folder (the
// program folder while that folder is not set yet).
QString FileProgramma(const QString& nome);
QString FileDati(const QString& nome);
QString FileAltri(const QString& nome);
QString FileSys(const QString& nome);
QString FileTmp(const QString& nome);

} // namespace bralvo
