// The one table of the files the program reads as settings: its own (folders,
// last-run state, language, parameters, dictionary, the access control's
// users file and log) and those of the modules the access control protects
// (parameter sets, costs, materials). Each file is declared once, beside the
// code that reads it, with where the program looks for it and which window
// writes it. While the access control is on, the file layer keeps every file
// of this table from everyone but the administrator and the file's own
// writer; the import of earlier versions and the tests walk the same table,
// so a settings file read later is kept the day its reader declares it.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace bralvo {

struct rFileImpostazioni {
    // The file as people know it ("DirLavoro.DAT"; a family of files:
    // "<materiale>.poc").
    QString Nome;
    // The window or moment that writes it within the rights of the user at
    // it; empty when only the administrator writes it (by hand, by an
    // export or an import), since no window of the program does.
    QString Scrittore;
    // A single file: every path the program reads it from now (each folder
    // it is looked for in, the name of either working mode). A family:
    // the folders its members are read from.
    std::function<QStringList()> Luoghi;
    // A family: the extensions of its members, compared ignoring case (any
    // name in one of the folders with one of them belongs). Empty for a
    // single file.
    QStringList Estensioni;
    // A family: one member's name without its extension, for the checks
    // that try each file.
    QString Esempio;
    // A family whose members' names begin with one of these, compared
    // ignoring case; empty: any name.
    QStringList Prefissi;
};

// Adds a file to the table, so a reader's unit declares its files where it
// stands: `const rFileImpostazioni& kFile = DichiaraFileImpostazioni({...});`.
// The declaration stays where it is for the life of the program.
const rFileImpostazioni& DichiaraFileImpostazioni(rFileImpostazioni file);
// The table, in the order the readers declared their files.
std::vector<const rFileImpostazioni*> FileImpostazioni();
// The declared file `percorso` is, or would be found in place of, however it
// is spelled (another case of a name, another path to its folder, a link);
// nullptr for any other file.
const rFileImpostazioni* FileImpostazioniDi(const QString& percorso);
// Every path of a declaration, a family's by its example member with each
// extension in each of its folders: what the checks try.
QStringList PercorsiDiProva(const rFileImpostazioni& file);
// Whether a path is a file of that declaration: what its own writer opens
// a ProtectedFileWrite with when the name written is one the user chose
// (a parameter set, a cost configuration), so that write reaches no other
// kept file.
std::function<bool(const QString&)> FileDi(const rFileImpostazioni& file);

} // namespace bralvo
