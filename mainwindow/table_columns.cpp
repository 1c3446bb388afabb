// Columns, titles, widths, column help, colours and alignment of the tables
// of the main window.
#include "mainwindow/table_columns.h"

#include "foundation/file_system.h"
#include "foundation/grid_file.h"
#include "foundation/grid_ops.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/rtf_codec.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QFile>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace bralvo {

namespace {

// The callback is optional: with none installed, changes to the state go unannounced.
void avvisa(const rTabelleDati& t)
{
    if (t.Avvisa)
        t.Avvisa();
}

using Titolo = std::pair<int, QString>;

// Sets the column count and the titles (row 0) of a table.
void titoli(StringGrid& g, int colonne, std::initializer_list<Titolo> elenco)
{
    // The column count is set before the titles so that each titled column exists when its cell is
    // written. Columns absent from `elenco` keep whatever title they had.
    StringGrid::Batch batch(g);
    g.setColCount(colonne);
    for (const auto& [colonna, titolo] : elenco)
        g.setCell(colonna, 0, titolo);
}

// The literals are read as UTF-8 because some hold characters outside ASCII, such as the degree
// sign in "Riferimento-Taglio a 45°", and the translation must receive them intact.
QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }

// ---- Widths ----

// Proportional layout: the columns in the order given get their share of
// the client width; the column left out takes what is left.
class Quote {
public:
    // The running total is not kept in this object: the LarghezzaQuota and LarghezzaResto calls
    // carry no grid. Finish one table's layout before creating a Quote for another.
    explicit Quote(StringGrid& g) : m_g(g) { InizioLarghezze(g.clientWidth()); }
    void quota(int colonna, double frazione) { m_g.setColWidth(colonna, int(LarghezzaQuota(frazione))); }
    // A fixed width counted into the used width like a share.
    void pixel(int colonna, int larghezza)
    {
        // The first call books the width as a share, so that resto() accounts for it. The second
        // sets the exact pixels, since converting to a fraction and back may round differently.
        quota(colonna, DividiReale(larghezza, double(m_g.clientWidth())));
        m_g.setColWidth(colonna, larghezza);
    }
    // When the shares already use up the whole client width the remainder can be negative, and the
    // column then gets width 0.
    void resto(int colonna) { m_g.setColWidth(colonna, int(std::max<int64_t>(LarghezzaResto(), 0))); }

private:
    StringGrid& m_g;
};

// Column 1 takes the remainder and must therefore come last. With ModoPannelli the shares add up
// to 0.715, leaving about 28.5 % for it; without it they add up to 0.63, leaving about 37 %.
void fissePannelli(StringGrid& g)
{
    const rColonneGriglie& k = ColonneGriglie;
    Quote q(g);
    q.quota(0, 0.07);
    q.quota(2, 0.21);
    q.quota(3, 0.09);
    q.quota(4, 0.09);
    if (ModoPannelli) {
        q.quota(k.ColPanMisura2, 0.09);
        q.quota(k.ColPanPr, 0.045);
    } else {
        q.quota(k.ColPanPr, 0.05);
    }
    q.quota(k.ColPanNote, 0.12);
    q.resto(1);
}

// Same scheme as fissePannelli, with the colour column added. Before that column is counted, the
// shares come to 0.655 with ModoPannelli and 0.52 without, and column 1 gets the rest.
void fisseCommessa(StringGrid& g)
{
    const rColonneGriglie& k = ColonneGriglie;
    Quote q(g);
    q.quota(0, 0.07);
    q.quota(2, 0.15);
    q.quota(3, 0.09);
    q.quota(4, 0.09);
    if (ModoPannelli) {
        q.quota(k.ColOrdMisura2, 0.09);
        q.quota(k.ColOrdRot, 0.045);
    }
    q.quota(k.ColOrdNote, 0.12);
    // With colours present the 9 pixels are booked, so column 1 shrinks by that much. Without them
    // the column is reduced to 1 pixel and left out of the count.
    if (CiSonoColori(g))
        q.pixel(k.ColOrdColore, 9);
    else
        g.setColWidth(k.ColOrdColore, 1);
    q.resto(1);
}

// Both result tables; the columns after the first description lie beyond
// the client width, so the table scrolls sideways.
void fisseRisultati(StringGrid& g)
{
    const rColonneGriglie& k = ColonneGriglie;
    Quote q(g);
    q.quota(0, 0.05);
    q.quota(2, 0.12);
    q.quota(3, 0.06);
    q.quota(4, 0.09);
    if (ModoPannelli)
        q.quota(k.ColRisMisura2, 0.09);
    q.quota(k.ColRisMisure, 0.12);
    q.quota(k.ColRisArticolo, 0.09);
    // The remainder is taken here, not at the end. With ModoPannelli the shares so far make 0.62,
    // leaving 38 % for column 1; counting every later column too would bring the sum to 1.16 and
    // leave nothing.
    q.resto(1);
    q.quota(k.ColRisDescrizione, 0.12);
    q.quota(k.ColRisNote, 0.12);
    // The X, Y, L and H columns are optional: NumColRis tells whether the table has them, and
    // their widths may be set only then.
    if (k.NumColRis > k.ColRisX) {
        q.quota(k.ColRisX, 0.06);
        q.quota(k.ColRisY, 0.06);
        q.quota(k.ColRisL, 0.09);
        if (ModoPannelli)
            q.quota(k.ColRisH, 0.09);
    }
}

// Ignores LarghezzeBloccate, so calling it directly replaces even locked widths; larghezzeAuto is
// the variant that respects the lock. The helpers read ColonneGriglie without setting it up, which
// is why ImpostaColonneGriglie comes first.
void larghezzeFisse(StringGrid& g, TabellaDati tabella)
{
    ImpostaColonneGriglie();
    StringGrid::Batch batch(g);
    switch (tabella) {
    case TabPannelli: fissePannelli(g); break;
    case TabCommessa: fisseCommessa(g); break;
    case TabTagli:
    case TabTotali: fisseRisultati(g); break;
    }
}

void larghezzeAuto(StringGrid& g, TabellaDati tabella)
{
    ImpostaColonneGriglie();
    // Locked widths are left exactly as they are. The layout functions rely on this, since they
    // call the automatic widths after every change of titles.
    if (g.LarghezzeBloccate != 0)
        return;
    // A result of 0 means only the title row is used. There is no content to fit, so the
    // proportional layout is applied instead.
    const int ultima = UltimaRigaUsata3(g);
    if (ultima == 0) {
        larghezzeFisse(g, tabella);
        return;
    }
    const rColonneGriglie& k = ColonneGriglie;
    const bool commessa = tabella == TabCommessa;
    const bool ingresso = tabella == TabPannelli || commessa;
    StringGrid::Batch batch(g);
    AdattaColonne(g, 0, g.lastCol(), 0, ultima, commessa ? k.ColOrdNote : g.lastCol(), 36, ingresso);
    if (commessa) {
        g.setColWidth(k.ColOrdColore, 9);
        // The colour column's width is taken out of the notes, so the total stays the same: notes
        // of 120 become 111.
        if (CiSonoColori(g))
            g.setColWidth(k.ColOrdNote, g.colWidth(k.ColOrdNote) - g.colWidth(k.ColOrdColore));
    }
}

// ---- Help ----

void helpColonna(rTabelleDati& t, bool commessa, int colonna)
{
    // With field help switched off the panel keeps its present content and nobody is notified.
    if (!Parametri.HelpCampi)
        return;
    rPannelloTesto& p = t.Stato(commessa).Pannello;
    const QString file =
        FileArgomentoHelp(commessa ? BaseHelpCommessa(colonna) : BaseHelpPannelli(colonna), colonna);
    // Existence is tested on the resolved path, but FileMostrato keeps the name as
    // FileArgomentoHelp built it.
    p.Ricco = fileExists(findExistingPath(file));
    if (p.Ricco) {
        p.Testo.clear();
        // The unit accompanies column 4 in every mode and column 5 only with ModoPannelli; other
        // columns clear it.
        p.Unita = colonna == 4 || (colonna == 5 && ModoPannelli) ? UnitaTraParentesi() : QString();
        p.FileMostrato = file;
    } else {
        // When no help file exists, maintenance mode shows the name that was looked for, so the
        // absent topic can be identified. Otherwise the panel is emptied, which also removes the
        // previous column's text.
        p.Testo = ModoManutenzione ? file : QString();
        p.Unita.clear();
        p.FileMostrato.clear();
    }
    avvisa(t);
}

// ---- Colours ----

bool colonnaXYLH(int colonna)
{
    const rColonneGriglie& k = ColonneGriglie;
    // Without the optional columns their indexes may lie beyond the table, so the column must
    // first be below NumColRis.
    return colonna < k.NumColRis
        && (colonna == k.ColRisX || colonna == k.ColRisY || colonna == k.ColRisL || colonna == k.ColRisH);
}

} // namespace

// ---- Layout ----

void ColonnePannelli(rTabelleDati& t)
{
    // The table pointers are optional. A missing table is skipped, here and in the functions
    // below.
    if (!t.Pannelli)
        return;
    ImpostaColonneGriglie();
    const rColonneGriglie& k = ColonneGriglie;
    titoli(*t.Pannelli, k.NumColPan,
           {{0, tra("Cod.")}, {1, tra("Descrizione")}, {2, tra("Materiale")}, {3, tra("Numero")},
            {4, TitoloDimensione1()}, {k.ColPanPr, QStringLiteral("Pr.")}, {k.ColPanNote, tra("Note")}});
    if (ModoPannelli)
        t.Pannelli->setCell(k.ColPanMisura2, 0, TitoloDimensione2());
    // Widths come last because they are worked out for the column set and titles just written.
    LarghezzeAutoPannelli(*t.Pannelli);
}

void ColonneCommessa(rTabelleDati& t)
{
    if (!t.Commessa)
        return;
    ImpostaColonneGriglie();
    const rColonneGriglie& k = ColonneGriglie;
    // Column 1 is missing from this list because its title depends on the edging setting;
    // TitoloRiferimento writes it below, before the widths are computed.
    titoli(*t.Commessa, k.NumColOrd,
           {{0, tra("Cod.")}, {2, tra("Materiale")}, {3, tra("Numero")}, {4, TitoloDimensione1()},
            {k.ColOrdNote, tra("Note")}, {k.ColOrdColore, QString()}});
    if (ModoPannelli) {
        t.Commessa->setCell(k.ColOrdMisura2, 0, TitoloDimensione2());
        t.Commessa->setCell(k.ColOrdRot, 0, QStringLiteral("Rot"));
    }
    TitoloRiferimento(t);
    LarghezzeAutoCommessa(*t.Commessa);
}

namespace {
// Sets columns and titles but no widths, unlike ColonnePannelli and ColonneCommessa. The caller
// has to follow with a width function, as ConfiguraGriglie does.
void colonneRisultati(StringGrid& g)
{
    ImpostaColonneGriglie();
    const rColonneGriglie& k = ColonneGriglie;
    // This word is already translated, so it does not go through tra().
    const QString articolo = ParoleArticolo.SingolareTradotto;
    titoli(g, k.NumColRis,
           {{0, tra("Cod.")}, {1, tra("Descrizione")}, {2, tra("Materiale")}, {3, tra("Numero")},
            {4, TitoloDimensione1()}, {k.ColRisMisure, tra("Misure")}, {k.ColRisArticolo, articolo},
            {k.ColRisDescrizione, tra("Descrizione")}, {k.ColRisNote, tra("Note")}});
    if (ModoPannelli)
        g.setCell(k.ColRisMisura2, 0, TitoloDimensione2());
    if (k.NumColRis > k.ColRisX) {
        g.setCell(k.ColRisX, 0, QStringLiteral("X"));
        g.setCell(k.ColRisY, 0, QStringLiteral("Y"));
        g.setCell(k.ColRisL, 0, QStringLiteral("L ") + Tronca(articolo, 4));
        if (ModoPannelli)
            g.setCell(k.ColRisH, 0, QStringLiteral("H ") + Tronca(articolo, 4));
    }
}
} // namespace

void ColonneTagli(StringGrid& g) { colonneRisultati(g); }
void ColonneTotali(StringGrid& g) { colonneRisultati(g); }

void TitoliDimensioni(rTabelleDati& t)
{
    ImpostaColonneGriglie();
    const rColonneGriglie& k = ColonneGriglie;
    // Pairs each table with its own index for the second size, which differs from table to table;
    // the first size is column 4 in all four. Only titles change here: column counts, widths and
    // contents stay.
    const std::pair<StringGrid*, int> tabelle[] = {
        {t.Pannelli, k.ColPanMisura2}, {t.Commessa, k.ColOrdMisura2}, {t.Tagli, k.ColRisMisura2},
        {t.Totali, k.ColRisMisura2}};
    for (const auto& [g, misura2] : tabelle) {
        if (!g)
            continue;
        g->setCell(4, 0, TitoloDimensione1());
        if (ModoPannelli)
            g->setCell(misura2, 0, TitoloDimensione2());
    }
    TitoloRiferimento(t);
}

QString TitoloColonnaRiferimento()
{
    if (!Parametri.GestioneBordatura)
        return tra("Riferimento");
    return ModoBarre ? tra("Riferimento-Taglio a 45°") : tra("Riferimento-bordatura");
}

void TitoloRiferimento(rTabelleDati& t)
{
    if (t.Commessa)
        t.Commessa->setCell(1, 0, TitoloColonnaRiferimento());
    // The edging commands follow the same setting as the title, so both are updated together, even
    // when there is no order table.
    t.ComandiBordatura = Parametri.GestioneBordatura;
    avvisa(t);
}

void ConfiguraGriglie(rTabelleDati& t, bool aggiorna)
{
    ColonnePannelli(t);
    ColonneCommessa(t);
    if (t.Tagli)
        ColonneTagli(*t.Tagli);
    if (t.Totali)
        ColonneTotali(*t.Totali);
    // The result tables get their first widths here, since ColonneTagli and ColonneTotali set
    // none. Tables with locked widths are passed over.
    LarghezzeTutteGriglie(t);
    t.Pan.NomeFile.clear();
    t.Ord.NomeFile.clear();
    // The cell made current here is also the one remembered, so it is
    // checked when the user leaves it even if it was never clicked.
    for (bool commessa : {false, true})
        if (StringGrid* g = t.Griglia(commessa ? TabCommessa : TabPannelli)) {
            NumeraRighe(*g, true);
            // The position is read back from the grid, so Precedente holds the cell the cursor
            // really took.
            g->setCurrent(1, 1);
            t.Stato(commessa).Precedente = {g->col(), g->row()};
        }
    HelpColonnaPannelli(t, 0);
    HelpColonnaCommessa(t, 0);
    if (aggiorna)
        AggiornaTabelleDati(t);
    // Both tables' column commands name the column the cursor now stands in,
    // in the language in force.
    DidascalieComandiPannelli(t);
    DidascalieComandiCommessa(t);
    avvisa(t);
}

// ---- Widths ----

QString ChiaveLarghezzeGriglia(const QString& nomeTabella)
{
    // Saving, unlocking and reading must all use this key. Bar mode has its own set of widths: a
    // table named "Tagli" is stored under "Form1_Tagli", or "Form1_Tagli_L" in bar mode.
    return QStringLiteral("Form1_") + nomeTabella + (ModoBarre ? QStringLiteral("_L") : QString());
}

// A grid does not tell which table it is, so each of these wrappers supplies the matching
// TabellaDati value. Passing the wrong grid would apply another table's column indexes.
void LarghezzeFissePannelli(StringGrid& g) { larghezzeFisse(g, TabPannelli); }
void LarghezzeFisseCommessa(StringGrid& g) { larghezzeFisse(g, TabCommessa); }
void LarghezzeFisseTagli(StringGrid& g) { larghezzeFisse(g, TabTagli); }
void LarghezzeFisseTotali(StringGrid& g) { larghezzeFisse(g, TabTotali); }
void LarghezzeAutoPannelli(StringGrid& g) { larghezzeAuto(g, TabPannelli); }
void LarghezzeAutoCommessa(StringGrid& g) { larghezzeAuto(g, TabCommessa); }
void LarghezzeAutoTagli(StringGrid& g) { larghezzeAuto(g, TabTagli); }
void LarghezzeAutoTotali(StringGrid& g) { larghezzeAuto(g, TabTotali); }

void LarghezzeTutteGriglie(rTabelleDati& t)
{
    for (TabellaDati tabella : {TabPannelli, TabCommessa, TabTagli, TabTotali})
        if (StringGrid* g = t.Griglia(tabella))
            larghezzeAuto(*g, tabella);
}

void LarghezzeColoriCommessa(rTabelleDati& t, bool spunta)
{
    if (t.Commessa)
        LarghezzeAutoCommessa(*t.Commessa);
    // The flag is only ever raised here: with `spunta` false, ColoriVisibili keeps its value.
    if (spunta)
        t.ColoriVisibili = true;
    avvisa(t);
}

void BloccaEMemorizzaLarghezze(rTabelleDati& t, TabellaDati tabella)
{
    if (StringGrid* g = t.Griglia(tabella))
        SalvaLarghezze(*g, ChiaveLarghezzeGriglia(g->name()));
}

void LarghezzeAutomatiche(rTabelleDati& t, TabellaDati tabella)
{
    if (StringGrid* g = t.Griglia(tabella)) {
        // Unlocking has to come first, because larghezzeAuto returns at once while
        // LarghezzeBloccate is not zero.
        SbloccaLarghezze(*g, ChiaveLarghezzeGriglia(g->name()));
        larghezzeAuto(*g, tabella);
    }
}

void RipartisciSoloOra(rTabelleDati& t, TabellaDati tabella)
{
    // Acts on the two input tables only. It neither saves nor unlocks anything, so the stored
    // widths are untouched.
    if (tabella != TabPannelli && tabella != TabCommessa)
        return;
    if (StringGrid* g = t.Griglia(tabella))
        AdattaTutteColonne(*g);
}

void LeggiLarghezzeTabelle(rTabelleDati& t)
{
    for (TabellaDati tabella : {TabCommessa, TabPannelli, TabTagli, TabTotali})
        if (StringGrid* g = t.Griglia(tabella))
            LeggiLarghezze(*g, ChiaveLarghezzeGriglia(g->name()));
}

// ---- Column help ----

QString BaseHelpPannelli(int colonna)
{
    // Bar mode is decided first, so the grain setting has no effect there. Elsewhere only column 4
    // changes: with VenaturaLarghezza on it uses "Form_panV", while column 3 still uses
    // "Form_pan".
    if (ModoBarre)
        return QStringLiteral("Form_panL");
    return Parametri.VenaturaLarghezza && colonna == 4 ? QStringLiteral("Form_panV") : QStringLiteral("Form_pan");
}

QString BaseHelpCommessa(int colonna)
{
    // The special cases come before the general one and cannot collide, as this one concerns
    // column 4 and the next column 1. In the general case columns 0 to 3 share "Form_ord" in both
    // modes, and from column 4 on the linear mode uses "Form_ordL".
    if (ModoPannelli && Parametri.VenaturaLarghezza && colonna == 4)
        return QStringLiteral("Form_ordV");
    if (Parametri.GestioneBordatura && colonna == 1)
        return ModoBarre ? QStringLiteral("Form_ordT") : QStringLiteral("Form_ordB");
    return ModoPannelli || colonna < 4 ? QStringLiteral("Form_ord") : QStringLiteral("Form_ordL");
}

void HelpColonnaPannelli(rTabelleDati& t, int colonna) { helpColonna(t, false, colonna); }
void HelpColonnaCommessa(rTabelleDati& t, int colonna) { helpColonna(t, true, colonna); }

// ---- Colours and alignment ----

int ColoreCarattereColonna(int colonna, int)
{
    const rColonneGriglie& k = ColonneGriglie;
    if (colonna == 4)
        return ColoreBlu;
    if (ModoPannelli && colonna == k.ColPanMisura2)
        return ColoreMarrone;
    return colonna == 3 || colonna == k.ColPanPr ? ColoreRosso : ColoreNero;
}

int ColoreCarattereCommessa(const StringGrid& g, int colonna, int riga)
{
    const rColonneGriglie& k = ColonneGriglie;
    // With a valid colour the text takes the same value as the background from
    // ColoreSfondoCommessa, so the digits merge into a plain swatch.
    if (colonna == k.ColOrdColore)
        return ColoreCellaColore(g, riga);
    if (colonna == 4)
        return ColoreBlu;
    if (ModoPannelli && colonna == k.ColOrdMisura2)
        return ColoreMarrone;
    return colonna == 3 || (ModoPannelli && colonna == k.ColOrdRot) ? ColoreRosso : ColoreNero;
}

int ColoreCarattereTagli(const rTabelleDati& t, int colonna, int riga)
{
    if (colonna == 4)
        return ColoreBlu;
    if (colonna == 3)
        return ColoreRosso;
    // The cut list of a plan numbers its cuts: each number in its own colour,
    // the cut marked " <<<" in lime.
    if (colonna == 1 && riga >= 1 && t.Tagli && t.ElencoTagli && OrdineTagliAttivo() && t.NumeriTagli
        && t.ColoriVisibili) {
        if (t.Tagli->cell(1, riga).contains(QLatin1String(" <<<")))
            return ColoreVerdeLime;
        // The colour comes from the number in the notes column of the same row, not from the text
        // of column 1 being painted.
        return ColoreCiclico(TestoInt64(t.Tagli->cell(ColonneGriglie.ColRisNote, riga)));
    }
    return ColoreNero;
}

int ColoreCarattereTotali(int colonna, int)
{
    const rColonneGriglie& k = ColonneGriglie;
    if (colonna == 4)
        return ColoreBlu;
    if (ModoPannelli && colonna == k.ColRisMisura2)
        return ColoreMarrone;
    return colonna == 3 || colonna == k.ColRisMisure ? ColoreRosso : ColoreNero;
}

int ValoreColore(const StringGrid& g, int riga)
{
    bool errore = false;
    const int64_t v = TestoInt64Err(Pulisci(g.cell(ColonneGriglie.ColOrdColore, riga)), errore);
    // The range is checked on 64 bits before narrowing to int, so a large number cannot wrap into
    // a valid colour. 255 is returned as it is; 0, 9 and 16777216 all give -1, as does text that
    // is not a number.
    return !errore && v > 9 && v <= 0xFFFFFF ? int(v) : -1;
}

int ColoreCellaColore(const StringGrid& g, int riga)
{
    const int v = ValoreColore(g, riga);
    // White stands in for "no colour", so a caller that must tell the two apart needs ValoreColore
    // and its -1.
    return v < 0 ? ColoreBianco : v;
}

int ColoreSfondoCella(int colonna, int riga, int base, bool inattiva, rCella trovata)
{
    // The search match has priority over the excluded state, which has priority over the
    // alternating rows. With a match at column 2, row 5, that cell gets ColoreTrovata and the rest
    // of row 5 ColoreRigaTrovata. The title row is never highlighted.
    if (riga >= 1 && riga == trovata.Riga)
        return colonna == trovata.Colonna ? ColoreTrovata : ColoreRigaTrovata;
    if (inattiva)
        return ColoreInattiva;
    return ColoreRigaAlterna(riga, base);
}

int ColoreSfondoCommessa(const StringGrid& g, int colonna, int riga, int base, bool inattiva, rCella trovata)
{
    // The swatch column skips both the search highlight and the excluded colour, so a piece's
    // colour stays visible in every row.
    if (colonna == ColonneGriglie.ColOrdColore) {
        const int v = ValoreColore(g, riga);
        return v >= 0 ? v : ColoreRigaAlterna(riga, base);
    }
    return ColoreSfondoCella(colonna, riga, base, inattiva, trovata);
}

bool AllineaDestraPannelli(int colonna)
{
    return colonna == 3 || colonna == 4 || colonna == ColonneGriglie.ColPanMisura2;
}

bool AllineaDestraCommessa(int colonna)
{
    return colonna == 3 || colonna == 4 || colonna == ColonneGriglie.ColOrdMisura2;
}

bool AllineaDestraRisultati(int colonna)
{
    const rColonneGriglie& k = ColonneGriglie;
    return colonna == 3 || colonna == 4 || colonna == k.ColRisMisura2 || colonna == k.ColRisArticolo
        || colonnaXYLH(colonna);
}

// Gathers the whole look of a cell from the functions above. ColonneGriglie is read as it stands,
// so the columns must have been set up for the current mode beforehand.
rStileCella StileCellaTabella(const rTabelleDati& t, TabellaDati tabella, int colonna, int riga)
{
    const rColonneGriglie& k = ColonneGriglie;
    rStileCella d;
    const StringGrid* g = t.Griglia(tabella);
    if (!g)
        return d;
    // Exclusion is marked in the code column (0). Only the two input tables pass it on; the result
    // tables always pass false.
    const bool inattiva = RigaEsclusa(g->cell(0, riga));
    d.Centrato = riga == 0 || colonna == 0 || colonna == 2;
    switch (tabella) {
    case TabPannelli:
        d.Centrato = d.Centrato || colonna == k.ColPanPr;
        d.ADestra = AllineaDestraPannelli(colonna);
        d.ColoreTesto = ColoreCarattereColonna(colonna, riga);
        d.ColoreSfondo = ColoreSfondoCella(colonna, riga, BasePannelli, inattiva, t.Pan.Trovata);
        break;
    case TabCommessa:
        d.Centrato = d.Centrato || (ModoPannelli && colonna == k.ColOrdRot);
        d.ADestra = AllineaDestraCommessa(colonna);
        d.ColoreTesto = ColoreCarattereCommessa(*g, colonna, riga);
        d.ColoreSfondo = ColoreSfondoCommessa(*g, colonna, riga, BaseCommessa, inattiva, t.Ord.Trovata);
        break;
    case TabTagli:
        d.Centrato = d.Centrato || colonna == k.ColRisMisure;
        d.ADestra = AllineaDestraRisultati(colonna);
        d.ColoreTesto = ColoreCarattereTagli(t, colonna, riga);
        // The cut list has no search position of its own, so NessunaCella is passed and no match
        // is highlighted; the totals use TrovataTotali.
        d.ColoreSfondo = ColoreSfondoCella(colonna, riga, BaseTagli, false, NessunaCella);
        break;
    case TabTotali:
        // ColRisArticolo is also right-aligned by AllineaDestraRisultati, so its data cells leave
        // with both Centrato and ADestra set.
        d.Centrato = d.Centrato || colonna == k.ColRisMisure || colonna == k.ColRisArticolo;
        d.ADestra = AllineaDestraRisultati(colonna);
        d.ColoreTesto = ColoreCarattereTotali(colonna, riga);
        d.ColoreSfondo = ColoreSfondoCella(colonna, riga, BaseTotali, false, t.TrovataTotali);
        break;
    }
    // Titles are never right-aligned: row 0 keeps only Centrato, even above the numeric columns.
    d.ADestra = d.ADestra && riga >= 1;
    return d;
}

} // namespace bralvo
