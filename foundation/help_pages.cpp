// The help pages (see help_pages.h).
#include "foundation/help_pages.h"

#include "foundation/dates.h"
#include "foundation/file_system.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"

#include <QFile>

namespace bralvo {

// Works out where a help page lies and turns the indented index text into topics. The topics form
// a flat list in file order, and Genitore is a position in that same list, so reordering or
// removing entries breaks the tree. TabellaPagineHelp makes the list addressable by topic number
// and ArgomentoNodo looks a number up. A failed lookup comes back as marked text instead of a
// flag, which PaginaDaMostrare recognises. The folder is worked out again at each call, so a
// change of language or mode takes effect at once.
QString CartellaPagineHelp()
{
    QString cartella = ModoBarre ? QStringLiteral("Manuale_L") : QStringLiteral("Manuale");
    if (!InterfacciaItaliana())
        cartella += QStringLiteral("_en");
    return cartella;
}

QString PaginaHelp(const QString& nome)
{
    const QString relativo = CartellaPagineHelp() + nativeSeparator() + nome;
    const QString inAltri = FileAltri(relativo);
    return findExistingPath(fileExists(inAltri) ? inAltri : FileProgramma(relativo));
}

QString PaginaIniziale()
{
    return ModoBarre ? QStringLiteral("Introduzione_L.html") : QStringLiteral("Introduzione.html");
}

QString NomePaginaHelp(const QString& nome)
{
    if (Vuoto(nome))
        return PaginaIniziale();
    return AggiungiEstensione(nome, QStringLiteral("html"));
}

QList<rArgomentoHelp> LeggiIndiceHelp(const QByteArray& testo)
{
    QList<rArgomentoHelp> argomenti;
    // The topic last seen at each depth, for the topics below it.
    QList<int> ultimi;
    for (const QString& riga : decodeTextWithMark(testo).split(u'\n')) {
        int rientro = 0;
        while (rientro < riga.size() && (riga.at(rientro) == u' ' || riga.at(rientro) == u'\t'))
            ++rientro;
        const QString nodo = riga.mid(rientro).remove(u'\r');
        if (Vuoto(nodo))
            continue;
        rArgomentoHelp a;
        // The cap keeps a parent available at every depth. After lines indented 0 and 1, `ultimi`
        // holds two entries, so a line indented 3 gets level 2 and hangs under the second line.
        a.Livello = std::min<int>(rientro, int(ultimi.size()));
        const qsizetype primo = nodo.indexOf(u'|');
        if (primo < 0) {
            a.Titolo = nodo.trimmed();
        } else {
            a.Numero = int(TestoInt64(nodo.left(primo)));
            const qsizetype secondo = nodo.indexOf(u'|', primo + 1);
            // A length of -1 takes the rest of the line: "12|Title" gives the title and leaves the
            // page empty.
            a.Titolo = nodo.mid(primo + 1, secondo < 0 ? -1 : secondo - primo - 1);
            if (secondo >= 0)
                a.Pagina = nodo.mid(secondo + 1);
        }
        a.Genitore = a.Livello > 0 ? ultimi.at(a.Livello - 1) : -1;
        // Read the parent before this cut: it drops the entries at this depth and deeper, so later
        // lines cannot hang under a branch already closed.
        ultimi.resize(a.Livello);
        ultimi.append(int(argomenti.size()));
        argomenti.append(a);
    }
    return argomenti;
}

QList<rArgomentoHelp> LeggiFileIndiceHelp(const QString& percorso)
{
    QFile file(findExistingPath(percorso));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return LeggiIndiceHelp(file.readAll());
}

QStringList TabellaPagineHelp(const QList<rArgomentoHelp>& argomenti)
{
    // One entry more than the highest number, so a topic number is its own index.
    QStringList tabella(kPagineHelp + 1);
    for (const rArgomentoHelp& a : argomenti)
        if (a.Numero >= 1 && a.Numero <= kPagineHelp)
            tabella[a.Numero] = a.Pagina;
    return tabella;
}

QString ArgomentoNodo(const QStringList& tabella, int numero)
{
    // The size is tested too, since the table passed in may be shorter than kPagineHelp + 1.
    if (numero >= 1 && numero <= kPagineHelp && numero < tabella.size())
        return tabella.at(numero);
    return QStringLiteral(">>Err:") + QString::number(numero);
}

bool PaginaDaMostrare(const QString& pagina)
{
    return !Vuoto(pagina) && pagina != QLatin1String("  ...  ") && !pagina.contains(QLatin1String(">>Err:"));
}

Trascinamento RegolaTrascinamento(int livelloTrascinato, int livelloDestinazione, bool destinazioneSotto)
{
    // Tested first, because a direct child lies one level deeper and would otherwise pass as
    // Prima.
    if (destinazioneSotto)
        return Trascinamento::Nessuno;
    if (livelloTrascinato == livelloDestinazione || livelloDestinazione == livelloTrascinato + 1)
        return Trascinamento::Prima;
    if (livelloTrascinato == livelloDestinazione + 1)
        return Trascinamento::UltimoFiglio;
    return Trascinamento::Nessuno;
}

void RegistraArgomentoMancante(const QString& pagina)
{
    const QDateTime ora = Adesso();
    const QString riga = DataTesto(ora.date().day(), ora.date().month(), ora.date().year()) + u' '
                         + TestoOra(ora.time()) + QStringLiteral(" -> ") + pagina;
    appendTextLine(findExistingPath(FileDati(QStringLiteral("Arg_Help.dat"))), riga);
}

} // namespace bralvo
