// The caption search of the parameters dialog and its maintenance list.
#include "settings/caption_search.h"

#include "foundation/file_system.h"
#include "foundation/grid_ops.h"
#include "foundation/paths.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "settings/general_pages.h"

namespace bralvo {

namespace {

// Set once the list was written in this run: every later close writes it.
bool g_indiceScritto = false;

// The bars become blanks before the trimming, so one at either end goes away with it: "|Altezza "
// gives "Altezza". No bar may stay in a caption, since TestoRisultato and PaginaRisultato both
// split a line at its first "|".
QString pulisci(QString t)
{
    t.replace(u'|', u' ');
    qsizetype a = 0, b = t.size();
    while (a < b && t[a].unicode() <= 32)
        ++a;
    while (b > a && t[b - 1].unicode() <= 32)
        --b;
    return t.mid(a, b - a);
}

} // namespace

QStringList CostruisciIndiceRicerca(const ModuloParametri& m, const rContestoParametri& ctx, bool nascosti)
{
    QStringList indice;
    if (ctx.gruppo != 1 && ctx.gruppo != 2)
        return indice;
    // The declaration is scanned once for each page, so the lines follow the page order of the set
    // and, within a page, the order of declaration.
    for (const int pagina : ctx.gruppo == 1 ? PagineProgramma() : PagineGenerali()) {
        for (const rControlloParametro& c : ControlliParametri()) {
            if (c.pagina != pagina)
                continue;
            // A control that has no entry in the form counts as hidden, so it is indexed only with
            // `nascosti`.
            const auto s = m.find(QString::fromLatin1(c.nome));
            const bool visibile = s != m.end() && s->second.visibile;
            if (!visibile && !nascosti)
                continue;
            QString didascalia = DidascaliaControllo(c, m, ctx);
            if (c.tipo == TipoControllo::Opzioni) {
                // The items are translated before they are joined to the caption, so the search
                // works on the words of the current language.
                QStringList voci;
                for (const QString& v : c.voci)
                    voci << DFT(v);
                didascalia = TestoRadioGroup(didascalia.trimmed(), voci);
            }
            didascalia = pulisci(didascalia);
            if (!didascalia.isEmpty())
                indice << didascalia + QStringLiteral("  |") + QString::number(pagina);
        }
    }
    return indice;
}

bool CercaNellIndice(const QStringList& indice, const QString& frase, QStringList& risultati)
{
    const QString cercata = frase.trimmed().toUpper();
    if (cercata.isEmpty())
        return false;
    risultati.clear();
    for (const QString& riga : indice)
        if (riga.toUpper().contains(cercata))
            risultati << riga;
    return true;
}

QString TestoRisultato(const QString& riga) { return riga.section(u'|', 0, 0); }

int PaginaRisultato(const QString& riga)
{
    // "Altezza  |30" gives 30. A line without a bar, or with something other than a number after
    // it, gives 0.
    const qsizetype i = riga.indexOf(u'|');
    return i < 0 ? 0 : riga.mid(i + 1).trimmed().toInt();
}

QString FileIndiceRicerca() { return FileHelp(QStringLiteral("Memo_Cerca_DatSyS.txt")); }

void ScriviIndiceRicerca(const ModuloParametri& m, const rContestoParametri& ctx)
{
    const QString file = FileIndiceRicerca();
    if (!g_indiceScritto && !fileExists(file))
        return;
    QStringList righe;
    const QString sep = QStringLiteral("   |   ");
    for (const QString& riga : CostruisciIndiceRicerca(m, ctx, true))
        righe << TestoRisultato(riga).trimmed() + sep + NomeGruppo(PaginaRisultato(riga), ctx.gruppo) + sep
                     + QStringLiteral("3");
    // The flag changes only after a successful write. After a failed one the next close tests
    // again whether the file exists.
    if (writeTextFile(file, righe))
        g_indiceScritto = true;
}

} // namespace bralvo
