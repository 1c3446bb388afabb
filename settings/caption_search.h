// The caption search of the parameters dialog: an index of the captions of
// the controls of the open group set, built from the declaration of the pages
// and the form's visibility (not from widgets), the phrase search over it,
// and the maintenance list of all captions written when the dialog closes.
#pragma once

#include "settings/parameter_pages.h"

#include <QStringList>

namespace bralvo {

// One line per captioned control of the pages of the set, page by page:
// the caption (trimmed of characters up to code 32, "|" made a blank; a radio
// group with " > " and each of its items longer than three characters), two
// blanks, "|" and the page code. Hidden controls only with `nascosti`. Group
// sets 3 and 4 have an empty index.
QStringList CostruisciIndiceRicerca(const ModuloParametri& m, const rContestoParametri& ctx, bool nascosti);

// The lines of the index whose text, upper-cased, holds the phrase trimmed
// and upper-cased; false (the results to be left as they are) for an empty
// phrase.
bool CercaNellIndice(const QStringList& indice, const QString& frase, QStringList& risultati);
// The text shown for a result (before the first "|") and its page code
// (after it; 0 when it does not read).
QString TestoRisultato(const QString& riga);
int PaginaRisultato(const QString& riga);

// "Memo_Cerca_DatSyS.txt" in the help folder of the language.
QString FileIndiceRicerca();
// Writes the index of every control at closing: while nothing was written in
// this run, only over a file that is there; once written, at every close.
// Each line: caption, "   |   ", the page name, "   |   3".
void ScriviIndiceRicerca(const ModuloParametri& m, const rContestoParametri& ctx);

} // namespace bralvo
