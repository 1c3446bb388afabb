// The program's help pages: their folder by language and working mode, the
// index of topics "IndiceHelp.txt" read into a tree of numbered topics, the
// table that maps a topic number to its page, and the log of pages asked for
// but missing ("Arg_Help.dat"). The help viewer shows what these give.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace bralvo {

constexpr int kPagineHelp = 500;

// "Manuale" in rectangular mode, "Manuale_L" in linear mode, and "_en" after
// it for every interface language but Italian.
QString CartellaPagineHelp();
// The page or index file of that name in the help folder: the copy under the
// Altri folder when it exists, else the one under the program folder.
QString PaginaHelp(const QString& nome);
// "Introduzione_L.html" in linear mode, else "Introduzione.html".
QString PaginaIniziale();
// The page `MostraHelp` opens for a name: the start page for a blank name,
// else the name with ".html" when it has no extension.
QString NomePaginaHelp(const QString& nome);

// One topic of the index: its depth in the tree (0 at the top), its number,
// the title shown and the page (the rest of the line after the second "|"),
// and the position of the topic it hangs under (-1 at the top).
struct rArgomentoHelp {
    int Livello = 0;
    int Numero = 0;
    QString Titolo;
    QString Pagina;
    int Genitore = -1;
    bool operator==(const rArgomentoHelp&) const = default;
};
// The topics of an index text, read by its byte-order mark (UTF-8, UTF-16)
// or as Windows-1252. The depth is the count of leading blanks or tabs; a
// line more than one level deeper than the one before hangs under the last
// topic above it. A line without "|" is a title with number 0; blank lines
// are skipped.
QList<rArgomentoHelp> LeggiIndiceHelp(const QByteArray& testo);
// The same from a file; no topic when it cannot be read.
QList<rArgomentoHelp> LeggiFileIndiceHelp(const QString& percorso);

// The pages of the topics numbered 1 to 500, by number (entry 0 unused).
QStringList TabellaPagineHelp(const QList<rArgomentoHelp>& argomenti);
// The page of a topic number: its table entry for 1 to 500, else ">>Err:"
// and the number.
QString ArgomentoNodo(const QStringList& tabella, int numero);
// Whether a topic's page is one to show: not blank, not "  ...  ", not an
// error mark.
bool PaginaDaMostrare(const QString& pagina);

// Where a topic dragged onto another goes: before it when both lie at the
// same depth or the target one level deeper, as the target's last child when
// the dragged topic lies one level deeper; nowhere otherwise, onto itself, or
// onto a topic below itself.
enum class Trascinamento { Nessuno, Prima, UltimoFiglio };
Trascinamento RegolaTrascinamento(int livelloTrascinato, int livelloDestinazione, bool destinazioneSotto);

// Appends the date and time, " -> " and the page name to "Arg_Help.dat" in
// the data folder; silent when it cannot.
void RegistraArgomentoMancante(const QString& pagina);

} // namespace bralvo
