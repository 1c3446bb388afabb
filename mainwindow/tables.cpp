// The rules of the stock and order tables: modified flags, cell check,
// totals, summary, activation, merge, rotation, deletion, command captions
// and enabling.
#include "mainwindow/tables.h"

#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"

#include "links/subsystem_links.h"

#include <limits>
#include <utility>
#include <vector>

namespace bralvo {

// Applies the rules of the stock and order tables to the grids held by rTabelleDati and stores
// what the window shows beside them. Public functions for the two tables mostly forward to one
// shared helper, whose flag selects the grid through Griglia and the remembered state through
// Stato. Cell checks normalise the text, the totals then read the active rows, and captions,
// enabling and photos go into the state before Avvisa is called. TotaliCommessa links the totals
// to the order summary, so the totals have to be computed first. Grid pointers may be null, and
// the table commands then do nothing.
rTotaliCommessa TotaliCommessa;
QString TestoTotaliCommessa;
bool PannelliModificati = false;
bool CommessaModificata = false;
bool PianoModificato = false;

StringGrid* rTabelleDati::Griglia(TabellaDati tabella) const
{
    switch (tabella) {
    case TabPannelli: return Pannelli;
    case TabCommessa: return Commessa;
    case TabTagli: return Tagli;
    case TabTotali: return Totali;
    }
    // Reached for a value outside the four enumerators; callers treat it like a table that does
    // not exist yet.
    return nullptr;
}

namespace {

void avvisa(const rTabelleDati& t)
{
    // Calling an empty std::function throws, so the test lets the rules run with no window
    // attached.
    if (t.Avvisa)
        t.Avvisa();
}

// Lets the functions that receive just a grid, without the order flag, find out which column
// layout applies.
bool ordine(const StringGrid& g) { return g.TipoGriglia == StringGrid::TipoCommessa; }

// Second-size and note columns of an input table for the mode in force (in
// linear mode the second-size column is the first-size column 4).
int colonnaMisura2(const StringGrid& g)
{
    return ordine(g) ? ColonneGriglie.ColOrdMisura2 : ColonneGriglie.ColPanMisura2;
}
int colonnaNote(const StringGrid& g) { return ordine(g) ? ColonneGriglie.ColOrdNote : ColonneGriglie.ColPanNote; }

// somma + a × b × c, held at the 64-bit limits instead of wrapping.
int64_t sommaProdotto(int64_t somma, int64_t a, int64_t b, int64_t c)
{
    int64_t p = 0, r = 0;
    // An odd number of negative factors selects the lower limit. The signs are taken from the
    // factors because a wrapped product no longer shows them: -2, 3 and 4 give (true != false) !=
    // false, so the limit is the minimum.
    const bool negativo = ((a < 0) != (b < 0)) != (c < 0);
    const int64_t limite = negativo ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    // The builtins return true on overflow. When a × b already overflows, the second
    // multiplication is skipped and p takes the limit.
    if (__builtin_mul_overflow(a, b, &p) || __builtin_mul_overflow(p, c, &p))
        p = limite;
    // A sum can overflow only when both terms have the same sign, so the sign of p alone tells
    // which limit was passed.
    if (__builtin_add_overflow(somma, p, &r))
        r = p < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return r;
}

QString tra(const QString& testo) { return DFT(testo); }
QString virgolette(const QString& testo) { return u'"' + testo + u'"'; }

// Steps shared by both tables: "+" takes the text above, the material is
// trimmed and upper-cased, numbers are re-formatted by their column.
void copiaSopra(StringGrid& g, int c, int r)
{
    // Row 1 has just the header above it, so a "+" there stays as typed instead of copying a
    // column title.
    if (r > 1 && g.cell(c, r) == QLatin1String("+"))
        g.setCell(c, r, g.cell(c, r - 1));
}

void materialeENumeri(StringGrid& g, int c, int r)
{
    if (c == 2)
        g.setCell(c, r, PulisciMaiuscolo(g.cell(c, r)));
    // The quantity in column 3 has its own format, 1, while both sizes follow FormatoLunghezze. In
    // linear mode the last test repeats column 4 and adds nothing.
    if (c == 3 || c == 4 || c == colonnaMisura2(g))
        g.setCell(c, r, RiformattaNumero(g.cell(c, r), c == 3 ? 1 : FormatoLunghezze));
}

void valida(rTabelleDati& t, bool commessa, int c, int r)
{
    if (commessa)
        ValidaCellaCommessa(t, c, r);
    else
        ValidaCellaPannelli(t, c, r);
}

void cambioCella(rTabelleDati& t, bool commessa)
{
    StringGrid* g = t.Griglia(commessa ? TabCommessa : TabPannelli);
    if (!g)
        return;
    rStatoTabella& s = t.Stato(commessa);
    // The position is read before the check runs, so the value stored at the end is the one that
    // started this call. Moving from (4,2) to (5,2) checks (4,2) and then remembers (5,2).
    const rCella corrente{g->col(), g->row()};
    // The error box of a check takes the focus from the table, which asks
    // for the same check again before the first one has returned.
    if (corrente == s.Precedente || s.InVerifica)
        return;
    s.InVerifica = true;
    // At the start Precedente is (0,0), the header corner, which cellaDati rejects; the first move
    // therefore changes no cell.
    valida(t, commessa, s.Precedente.Colonna, s.Precedente.Riga);
    s.InVerifica = false;
    // Stored after the check, while InVerifica holds off nested calls. A loss of focus with the
    // cursor still on the remembered cell finds the two equal and checks nothing.
    s.Precedente = corrente;
}

// A cell of the table that can be checked: not in the header row or the
// row-number column, and inside the grid.
StringGrid* cellaDati(const rTabelleDati& t, TabellaDati tabella, int c, int r)
{
    StringGrid* g = t.Griglia(tabella);
    return g && r >= 1 && c >= 1 && g->validCell(c, r) ? g : nullptr;
}

} // namespace

// ---- Cell check ----

void CambioCellaPannelli(rTabelleDati& t) { cambioCella(t, false); }
void CambioCellaCommessa(rTabelleDati& t) { cambioCella(t, true); }

void ValidaCellaPannelli(rTabelleDati& t, int c, int r)
{
    StringGrid* g = cellaDati(t, TabPannelli, c, r);
    if (!g)
        return;
    StringGrid::Batch batch(*g);
    // The "+" is replaced first, so the steps below work on the copied text and not on the sign.
    copiaSopra(*g, c, r);
    // Leaving the reference fills an empty material and keeps one already typed. The number and
    // material step below still runs for column 1, so this default goes in exactly as the
    // parameter holds it.
    if (c == 1 && NonVuoto(Parametri.MaterialePredefinito) && Vuoto(g->cell(2, r)))
        g->setCell(2, r, Parametri.MaterialePredefinito);
    materialeENumeri(*g, c, r);
}

// Checks one order cell in a set order: copy from above, material, bar code, number format,
// rotation. The material step does not depend on the column left: leaving any data cell of a row
// that has a reference or a quantity but no material fills the material in.
void ValidaCellaCommessa(rTabelleDati& t, int c, int r)
{
    StringGrid* g = cellaDati(t, TabCommessa, c, r);
    if (!g)
        return;
    const rColonneGriglie& k = ColonneGriglie;
    StringGrid::Batch batch(*g);
    copiaSopra(*g, c, r);

    // A new piece gets a material: the default one, else the stock's first
    // one (row 1) or the one of the piece above.
    if ((NonVuoto(g->cell(1, r)) || NonVuoto(g->cell(3, r))) && Vuoto(g->cell(2, r))) {
        // The sources are tried in order. A default material takes its rotation from the
        // parameters, row 1 asks the stock table and the material links, and later rows copy the
        // row above.
        if (NonVuoto(Parametri.MaterialePredefinito)) {
            g->setCell(2, r, Parametri.MaterialePredefinito);
            if (ModoPannelli)
                g->setCell(k.ColOrdRot, r, Parametri.RotazionePezzi ? LetteraSi() : QString());
        } else if (r == 1) {
            // The stock table may not exist; the material then stays empty and the rotation and
            // colour cells are left as they are.
            const QString materiale = t.Pannelli ? t.Pannelli->cell(2, 1) : QString();
            g->setCell(2, r, materiale);
            if (NonVuoto(materiale) && ModoPannelli) {
                g->setCell(k.ColOrdRot, r, ChiamaCollegamento(RotazioneMateriale, materiale));
                g->setCell(k.ColOrdColore, r, ChiamaCollegamento(ColoreMateriale, materiale));
            }
        } else {
            // With no default set, a piece in row 5 without a material takes the one of row 4
            // together with its colour, and in ModoPannelli its rotation flag too. The links are
            // not asked again, so values changed by hand in the row above carry on.
            g->setCell(2, r, g->cell(2, r - 1));
            g->setCell(k.ColOrdColore, r, g->cell(k.ColOrdColore, r - 1));
            if (ModoPannelli)
                g->setCell(k.ColOrdRot, r, g->cell(k.ColOrdRot, r - 1));
        }
    }

    // "CB" as the first word asks for the next bar code.
    if (c == 1 && Parametri.CodiceBarreRiferimento) {
        const QString riferimento = g->cell(1, r);
        // The && keeps EanSuccessivo from being called for any other reference, and when it fails
        // the text stays as typed. On success the number replaces the first word and the rest of
        // the reference follows it, so leaving the cell again does not ask for another number.
        if (Maiuscolo(PrimaParola(riferimento)) == QLatin1String("CB")
            && EanSuccessivo(Ultimo.ProgressivoCodiceBarre))
            g->setCell(1, r, Pulisci(RealeTestoIntero(Ultimo.ProgressivoCodiceBarre) + u' '
                                     + TogliPrimaParola(riferimento)));
    }

    // Runs after the material step, so when the cell left is an empty material cell, the text just
    // filled in is trimmed and upper-cased too.
    materialeENumeri(*g, c, r);

    if (ModoPannelli && c == k.ColOrdRot) {
        const QString sn = NormalizzaSiNo(g->cell(c, r));
        // An empty answer and "N" are kept; every other result becomes the yes letter, so the
        // column holds one spelling for yes.
        g->setCell(c, r, sn.isEmpty() || sn == QLatin1String("N") ? sn : LetteraSi());
    }
}

// ---- Totals and summary ----

QString TestoPesoVolume(double peso, double volume)
{
    // Each part brings its own leading spaces, so the result can be appended straight after the
    // area unit. With a weight and no volume just the Kg part comes back, and with neither the
    // text is empty.
    QString testo;
    if (NonZero(peso))
        testo += QStringLiteral("   ") + FormattaNumero(int(Parametri.ArrotondamentoPesi), false, peso)
               + QStringLiteral(" Kg");
    if (NonZero(volume))
        testo += QStringLiteral("   ") + FormattaNumero(int(Parametri.ArrotondamentoVolumi), false, volume)
               + QStringLiteral(" Mc");
    return testo;
}

// Adds up the active rows in one pass and builds the line from the sums. It also writes to the
// grid, putting the trimmed material back, and for the order table it replaces the global totals.
void CalcolaTotaliGriglia(StringGrid& g, QString& testo)
{
    const bool commessa = ordine(g);
    const bool bordi = commessa && BordaturaAttiva();
    if (commessa)
        TotaliCommessa = {};
    // Cleared before the rows are read, so that the side counts used after the loop belong to this
    // pass alone.
    if (bordi)
        TotaliBordi = {};

    const int misura2 = colonnaMisura2(g);
    bool errore = false;
    int64_t pezzi = 0, area = 0, bordatura = 0;
    double peso = 0, volume = 0;
    StringGrid::Batch batch(g);
    const int ultima = UltimaRigaValida(g, 3);
    for (int r = 1; r <= ultima; ++r) {
        // Skipped before any number is read, so an unreadable size in an inactive row neither
        // counts nor raises the error flag.
        if (RigaEsclusa(g.cell(0, r)))
            continue;
        const QString materiale = Pulisci(g.cell(2, r));
        g.setCell(2, r, materiale);
        // The same flag goes through all the readings of all the rows and is handed over once
        // after the loop.
        const int64_t quantita = TestoInt64Err(g.cell(3, r), errore);
        const int64_t m1 = LeggiMisura(g.cell(4, r), errore);
        const int64_t m2 = LeggiMisura(SecondaMisuraModo(g.cell(misura2, r)), errore);
        // The factors of 1 reuse the held addition for a plain sum of quantities.
        pezzi = sommaProdotto(pezzi, quantita, 1, 1);
        // A row of 2 pieces of 1000 by 500 internal units adds 2 × 1000 × 500 = 1000000 to the
        // area.
        area = sommaProdotto(area, quantita, m1, m2);
        SommaPesoVolume(ChiamaCollegamento(UnitaFattoreMateriale, materiale), peso, volume, double(quantita), m2, m1);
        // Each row's banding length is rounded before it is added, so the total is a sum of whole
        // internal units.
        if (bordi)
            bordatura += ArrotondaPari(LunghezzaBordatura(g.cell(1, r), true, quantita, m2, m1));
    }

    testo = tra(QStringLiteral("Totale")) + QStringLiteral(": ") + FormattaNumero(1, false, double(pezzi))
          + QStringLiteral(" Pz      ") + TestoArea(double(area)) + u' ' + UnitaArea()
          + TestoPesoVolume(peso, volume);
    if (bordi)
        testo += QStringLiteral("      ") + tra(QStringLiteral("Bordatura")) + u' ' + TestoMetri(double(bordatura))
               + SuffissoUnita() + u' ' + QString::number(TotaliBordi.PezziTotali) + QStringLiteral(" pz");

    // The totals of the stock table leave these values alone, so the summary keeps describing the
    // order. Without banding, Bordi stays as cleared at the start and Bordatura is 0.
    if (commessa) {
        TotaliCommessa.Pezzi = pezzi;
        TotaliCommessa.Area = area;
        TotaliCommessa.Bordatura = bordatura;
        TotaliCommessa.Peso = peso;
        TotaliCommessa.Volume = volume;
        if (bordi)
            TotaliCommessa.Bordi = TotaliBordi;
    }
    ErroreDatiNumerici(errore);
}

void AggiornaTotaliPannelli(rTabelleDati& t)
{
    if (!t.Pannelli)
        return;
    // The text is stored before the two calls below because both end in Avvisa, and the window
    // must find the new line by then.
    CalcolaTotaliGriglia(*t.Pannelli, t.Pan.Totali);
    MenuAttivazionePannelli(t);
    AbilitaComandiPannelli(t, true);
}

void AggiornaTotaliCommessa(rTabelleDati& t)
{
    if (!t.Commessa)
        return;
    CalcolaTotaliGriglia(*t.Commessa, t.Ord.Totali);
    // The second copy has to follow every recalculation, since the plan's page header prints this
    // one and not the table's state.
    TestoTotaliCommessa = t.Ord.Totali;
    MenuAttivazioneCommessa(t);
    AbilitaComandiCommessa(t, true);
}

void AggiornaTabelleDati(rTabelleDati& t)
{
    AggiornaTotaliPannelli(t);
    AggiornaTotaliCommessa(t);
    FotoMaterialePannelli(t);
    FotoMaterialeCommessa(t);
}

QString FileRiepilogoCommessa() { return FileDati(QStringLiteral("TotaliOrd.rtf")); }

void RiepilogoCommessa(rTabelleDati& t)
{
    const QString file = FileRiepilogoCommessa();
    // A summary already in the panel is not rebuilt, even after the totals have changed;
    // FileMostrato must name something else before a new one is made.
    if (!Parametri.HelpCampi || t.Ord.Pannello.FileMostrato == file)
        return;
    // Nothing is recalculated here: the figures are those of the last AggiornaTotaliCommessa.
    const rTotaliCommessa& tot = TotaliCommessa;
    QStringList righe{tra(QStringLiteral("Riepilogo:")),
                      tra(QStringLiteral("- Pezzi totali ")) + FormattaNumero(1, false, double(tot.Pezzi)),
                      tra(ModoBarre ? QStringLiteral("- Lunghezza") : QStringLiteral("- Superficie"))
                          + tra(QStringLiteral(" totale ")) + TestoArea(double(tot.Area)) + u' ' + UnitaArea()};
    // The empty string puts a blank line before the part, and a zero weight leaves out both.
    if (NonZero(tot.Peso))
        righe << QString() << tra(QStringLiteral("- Peso ")) + QStringLiteral("Kg ")
                                  + FormattaNumero(int(Parametri.ArrotondamentoPesi), false, tot.Peso);
    if (NonZero(tot.Volume))
        righe << QString() << tra(QStringLiteral("- Volume ")) + QStringLiteral("mc ")
                                  + FormattaNumero(int(Parametri.ArrotondamentoVolumi), false, tot.Volume);
    if (BordaturaAttiva()) {
        // Builds one banding line from a label, a length in internal units and a count; the
        // overall line and the four sides share it.
        const auto riga = [](const char* lato, int64_t lunghezza, int64_t pezzi) {
            return tra(QString::fromUtf8(lato)) + tra(QStringLiteral("  Lunghezza ")) + TestoMetri(double(lunghezza))
                 + SuffissoUnita() + tra(QStringLiteral("  Pezzi ")) + QString::number(pezzi);
        };
        const rTotaliBordi& b = tot.Bordi;
        righe << QString() << tra(QStringLiteral("- Bordatura ")) << riga("  Totale", tot.Bordatura, b.PezziTotali)
              << QString() << riga("  Bordo sinistro", b.Lunghezza[Latoh], b.Pezzi[Latoh])
              << riga("  Bordo superiore", b.Lunghezza[LatoL], b.Pezzi[LatoL])
              << riga("  Bordo destro", b.Lunghezza[LatoH], b.Pezzi[LatoH])
              << riga("  Bordo inferiore", b.Lunghezza[Latol], b.Pezzi[Latol]) << QString();
    }
    t.Ord.Pannello.Testo = righe.join(u'\n');
    t.Ord.Pannello.FileMostrato = file;
    // Plain mode makes the panel show Testo rather than load the file, which is why a failed write
    // below does not affect what is seen.
    t.Ord.Pannello.Ricco = false;
    // The file is replaced only when written whole; a failure is told, and
    // the panel still shows the summary.
    if (!writeTextFile(file, righe))
        MostraErroreTesto(QStringLiteral("Salvataggio:"), u' ' + file);
    avvisa(t);
}

// ---- Active and inactive rows ----

void AttivaRighe(StringGrid& g, const QString& valore, int modo, int colonna)
{
    StringGrid::Batch batch(g);
    // Rows after the last one used, judged by the quantity column, keep their state in every mode.
    const int ultima = UltimaRigaUsata(g, 3);
    for (int r = 1; r <= ultima; ++r) {
        const QString codice = g.cell(0, r);
        const bool uguale = g.cell(colonna, r) == valore;
        const bool quantita = !VuotoOZero(g.cell(3, r));
        switch (modo) {
        // With `valore` "OAK", an OAK row with quantity 5 becomes active, while an OAK row with
        // quantity 0 and a PINE row with quantity 5 both become inactive.
        case 0: g.setCell(0, r, uguale && quantita ? IncludiRiga(codice) : EscludiRiga(IncludiRiga(codice))); break;
        case 1: g.setCell(0, r, EscludiRiga(codice)); break;
        case 2: g.setCell(0, r, quantita ? IncludiRiga(codice) : EscludiRiga(codice)); break;
        case 3:
            // The quantity is not looked at here, and rows with another value keep their state, so
            // several values can be switched on one after another.
            if (uguale)
                g.setCell(0, r, IncludiRiga(codice));
            break;
        default: break;
        }
    }
    g.repaint();
}

void AttivaRighePannelli(rTabelleDati& t, const QString& valore, int modo, int colonna)
{
    if (!t.Pannelli)
        return;
    AttivaRighe(*t.Pannelli, valore, modo, colonna);
    // The totals count active rows only, so they are refreshed after every switch. The modified
    // flag is not touched.
    AggiornaTotaliPannelli(t);
}

void AttivaRigheCommessa(rTabelleDati& t, const QString& valore, int modo, int colonna)
{
    if (!t.Commessa)
        return;
    AttivaRighe(*t.Commessa, valore, modo, colonna);
    AggiornaTotaliCommessa(t);
}

void InvertiAttivazioneRiga(StringGrid& g)
{
    const int r = g.row();
    // Row 0 is the header, and a row without a material keeps its state.
    if (r < 1 || Vuoto(g.cell(2, r)))
        return;
    const QString codice = g.cell(0, r);
    g.setCell(0, r, RigaEsclusa(codice) ? IncludiRiga(codice) : EscludiRiga(codice));
    g.repaint();
}

void AttivaDisattivaRiga(rTabelleDati& t, bool commessa)
{
    StringGrid* g = t.Griglia(commessa ? TabCommessa : TabPannelli);
    if (!g)
        return;
    InvertiAttivazioneRiga(*g);
    commessa ? AggiornaTotaliCommessa(t) : AggiornaTotaliPannelli(t);
}

// ---- Merge, rotation, deletion ----

namespace {

void segnaModificata(bool commessa) { (commessa ? CommessaModificata : PannelliModificati) = true; }

// Rows are merged within their own active state, so a merge never moves a
// quantity between the active rows and the inactive ones: the rows of the
// other state hide their material (the key of the merge) while it runs.
void unisciStessoStato(StringGrid& g)
{
    // The first pass hides the inactive rows and merges the active ones; the second does the
    // reverse. With OAK rows of 5 active, 3 inactive and 2 active, the first pass joins 5 and 2
    // into 7, and the 3 stays on its own.
    for (const bool attive : {true, false}) {
        std::vector<std::pair<int, QString>> nascoste;
        // Worked out again in each pass, because the merge of the first one may have emptied rows
        // at the end.
        const int ultima = UltimaRigaUsata(g, 2);
        for (int r = 1; r <= ultima; ++r)
            if (RigaEsclusa(g.cell(0, r)) == attive && NonVuoto(g.cell(2, r))) {
                nascoste.emplace_back(r, g.cell(2, r));
                g.setCell(2, r, QString());
            }
        UnisciRigheUguali(g, 3, 2);
        // Materials go back by row number, so no row may change place between hiding and
        // restoring. That is why the table is compacted by the caller, after both passes.
        for (const auto& [r, materiale] : nascoste)
            g.setCell(2, r, materiale);
    }
}

void merge(rTabelleDati& t, bool commessa)
{
    StringGrid* g = t.Griglia(commessa ? TabCommessa : TabPannelli);
    if (!g)
        return;
    StringGrid::Batch batch(*g);
    // Material and numbers are put into one form before the comparison, so that "oak" and "OAK"
    // count as the same material and a size written in two ways does not keep equal rows apart.
    MaiuscoloColonna(*g, 2);
    FormattaColonne(*g, 3, 4, colonnaMisura2(*g));
    unisciStessoStato(*g);
    CompattaGriglia(*g);
    segnaModificata(commessa);
}

} // namespace

void AccorpaPannelliUguali(rTabelleDati& t) { merge(t, false); }
void AccorpaPezziUguali(rTabelleDati& t) { merge(t, true); }

void RuotaRiga(StringGrid& g, int riga)
{
    const int m2 = colonnaMisura2(g);
    // When the second size is column 4 itself, as in linear mode, there is nothing to swap. The
    // range test keeps out the header and rows beyond the grid.
    if (riga < 1 || riga > g.lastRow() || m2 == 4)
        return;
    // Saved first because the next write overwrites it: 800 by 600 becomes 600 by 800.
    const QString prima = g.cell(4, riga);
    StringGrid::Batch batch(g);
    g.setCell(4, riga, g.cell(m2, riga));
    g.setCell(m2, riga, prima);
}

void RuotaTutteRighe(StringGrid& g)
{
    StringGrid::Batch batch(g);
    const int ultima = UltimaRigaUsata(g, 4);
    for (int r = 1; r <= ultima; ++r)
        RuotaRiga(g, r);
}

void RuotaRigaCorrente(rTabelleDati& t, bool commessa)
{
    StringGrid* g = t.Griglia(commessa ? TabCommessa : TabPannelli);
    if (!g || g->row() < 1)
        return;
    RuotaRiga(*g, g->row());
    segnaModificata(commessa);
}

void RuotaTutteRigheTabella(rTabelleDati& t, bool commessa)
{
    StringGrid* g = t.Griglia(commessa ? TabCommessa : TabPannelli);
    if (!g)
        return;
    RuotaTutteRighe(*g);
    segnaModificata(commessa);
}

void RiattivaRigheDopoCancella(StringGrid& g, int riga)
{
    // Goes one row past the last used one, because the deletion moves rows up and the row it frees
    // could keep an inactive mark. With rows 1 to 5 in use, deleting row 3 leaves 4 in use and the
    // loop runs from 3 to 5. The grid's last row is the upper bound.
    const int fino = std::min(UltimaRigaUsata(g, 3) + 1, g.lastRow());
    StringGrid::Batch batch(g);
    for (int r = std::max(riga, 1); r <= fino; ++r)
        g.setCell(0, r, IncludiRiga(g.cell(0, r)));
}

void CancellaRiga(rTabelleDati& t, bool commessa)
{
    StringGrid* g = t.Griglia(commessa ? TabCommessa : TabPannelli);
    if (!g || g->row() < 1)
        return;
    // Kept in a variable because the deletion may move the current row, and the re-activation must
    // start where the row was removed.
    const int riga = g->row();
    EliminaRiga(*g, 1, riga, 0, true);
    segnaModificata(commessa);
    RiattivaRigheDopoCancella(*g, riga);
    if (commessa) {
        // Refreshed after the re-activation, so that the rows switched on again are counted.
        AggiornaTotaliCommessa(t);
        FotoMaterialeCommessa(t);
    } else {
        AggiornaTotaliPannelli(t);
        FotoMaterialePannelli(t);
    }
}

// ---- Paste ----

rIncollo IncollaInTabella(StringGrid& g, ModoIncolla modo)
{
    // Read before pasting, in case the paste moves the current cell; the filter on the size
    // columns below needs the column that received the data.
    const int colonna = g.col();
    const rIncollo incollo = modo == ModoIncolla::Colonna ? IncollaColonna(g, g.row(), colonna)
                                                          : IncollaInGriglia(g, modo == ModoIncolla::Aggiungi);
    if (!incollo)
        return incollo;
    std::vector<int> misure{4};
    // In linear mode both sizes are column 4, and adding it twice would re-format each cell twice.
    if (colonnaMisura2(g) != 4)
        misure.push_back(colonnaMisura2(g));
    // A paste into one column re-formats that column alone. If it is not a size column, such as
    // the quantity, the list ends up empty and the loop below changes nothing.
    if (modo == ModoIncolla::Colonna)
        std::erase_if(misure, [colonna](int c) { return c != colonna; });
    StringGrid::Batch batch(g);
    // Prima is the first row filled: with Prima 4 and Righe 3 the rows are 4 to 6, cut at the end
    // of the grid.
    const int fino = std::min(incollo.Prima + incollo.Righe - 1, g.lastRow());
    for (int r = incollo.Prima; r <= fino; ++r)
        for (const int c : misure)
            g.setCell(c, r, RiformattaSeNumero(g.cell(c, r), FormatoLunghezze));
    return incollo;
}

// ---- Commands: captions and enabling ----

namespace {

void menuAttivazione(rTabelleDati& t, bool commessa)
{
    StringGrid* g = t.Griglia(commessa ? TabCommessa : TabPannelli);
    if (!g)
        return;
    rStatoTabella& s = t.Stato(commessa);
    rComandiTabella& c = s.Comandi;
    const int r = g->row();
    // On the header row the three values become empty, which also turns off their submenus.
    const bool riga = r >= 1;
    s.AttMateriale = riga ? Pulisci(g->cell(2, r)) : QString();
    s.AttRiferimento = riga ? Pulisci(g->cell(1, r)) : QString();
    s.AttNote = riga ? Pulisci(g->cell(colonnaNote(*g), r)) : QString();
    const QString solo = tra(QStringLiteral("Attiva solo")) + u' ';
    const QString anche = tra(QStringLiteral("Attiva anche")) + u' ';
    c.MenuMateriale = NonVuoto(s.AttMateriale);
    c.SoloMateriale = solo + virgolette(s.AttMateriale);
    c.AncheMateriale = anche + virgolette(s.AttMateriale);
    c.MenuRiferimento = NonVuoto(s.AttRiferimento);
    // The cut to 30 characters is for the caption; AttRiferimento keeps the whole trimmed text.
    c.SoloRiferimento = solo + virgolette(Tronca(s.AttRiferimento, 30));
    c.AncheRiferimento = anche + virgolette(Tronca(s.AttRiferimento, 30));
    c.MenuNote = NonVuoto(s.AttNote);
    c.SoloNote = solo + virgolette(Tronca(s.AttNote, 30));
    c.AncheNote = anche + virgolette(Tronca(s.AttNote, 30));
    if (commessa)
        c.SceltaMateriali = NonVuoto(g->cell(2, 1));
    avvisa(t);
}

void didascalie(rTabelleDati& t, bool commessa)
{
    StringGrid* g = t.Griglia(commessa ? TabCommessa : TabPannelli);
    if (!g)
        return;
    rComandiTabella& c = t.Stato(commessa).Comandi;
    // The captions quote the header of the current column, so they have to be rebuilt whenever the
    // cursor changes column.
    const QString titolo = g->cell(g->col(), 0);
    c.Ordina = tra(QStringLiteral("Ordina")) + QStringLiteral(" (") + titolo + u')';
    c.OrdinaDecrescente = tra(QStringLiteral("Ordina decrescente")) + QStringLiteral(" (") + titolo + u')';
    c.ModificaRapida = tra(QStringLiteral("Modifica rapida")) + QStringLiteral(" (") + titolo + u')';
    c.IncollaColonna = tra(QStringLiteral("Incolla nella colonna")) + u' ' + virgolette(titolo);
    if (commessa)
        c.Differenzia = tra(QStringLiteral("Differenzia")) + QStringLiteral(" x ") + titolo;
    avvisa(t);
}

void abilitaComandi(rTabelleDati& t, bool commessa, bool attivi)
{
    StringGrid* g = t.Griglia(commessa ? TabCommessa : TabPannelli);
    if (!g)
        return;
    rStatoTabella& s = t.Stato(commessa);
    // The caller's wish is not enough: a table whose first rows are empty keeps its commands off.
    s.Comandi.Abilitati = attivi && !PrimeRigheVuote(*g, 3);
    // The totals refresh passes through here, so a click or a row switch also forgets the cell
    // found by the last search.
    s.Trovata = NessunaCella;
    avvisa(t);
}

void fotoMateriale(rTabelleDati& t, bool commessa)
{
    StringGrid* g = t.Griglia(commessa ? TabCommessa : TabPannelli);
    rStatoTabella& s = t.Stato(commessa);
    // Leaving here does not update MaterialeFoto, so a material chosen while the panel is hidden
    // or narrower than 60 is loaded by the first call after it is shown wide enough.
    if (!g || !s.FotoVisibile || s.LarghezzaFoto < 60)
        return;
    const QString materiale = Pulisci(g->cell(2, g->row()));
    if (materiale == s.MaterialeFoto)
        return;
    // Remembered before the lookup and whatever it returns, so a material without a picture is not
    // looked up again until another one is selected. An empty material clears the photo without
    // calling the link.
    s.MaterialeFoto = materiale;
    s.FotoMostrata = materiale.isEmpty() ? QString() : ChiamaCollegamento(FileFotoArticolo, materiale);
    avvisa(t);
}

} // namespace

void MenuAttivazionePannelli(rTabelleDati& t) { menuAttivazione(t, false); }
void MenuAttivazioneCommessa(rTabelleDati& t) { menuAttivazione(t, true); }
void DidascalieComandiPannelli(rTabelleDati& t) { didascalie(t, false); }
void DidascalieComandiCommessa(rTabelleDati& t) { didascalie(t, true); }
void AbilitaComandiPannelli(rTabelleDati& t, bool attivi) { abilitaComandi(t, false, attivi); }
void AbilitaComandiCommessa(rTabelleDati& t, bool attivi) { abilitaComandi(t, true, attivi); }

void SuggerimentiOrdinaTotali(rTabelleDati& t)
{
    if (!t.Totali)
        return;
    const QString titolo = t.Totali->cell(t.Totali->col(), 0);
    t.SuggerimentoCrescente = tra(QStringLiteral("Ordinamento crescente")) + QStringLiteral(" 1..9 (") + titolo + u')';
    t.SuggerimentoDecrescente =
        tra(QStringLiteral("Ordinamento decrescente")) + QStringLiteral(" 9..1 (") + titolo + u')';
    // As with the input tables, refreshing the command texts drops the cell found by the last
    // search.
    t.TrovataTotali = NessunaCella;
    avvisa(t);
}

void EvidenziaTrovato(rTabelleDati& t, TabellaDati tabella, int colonna, int riga)
{
    // The cut table has no remembered cell, so it gives a null pointer and the call ends without a
    // repaint.
    rCella* trovata = tabella == TabPannelli ? &t.Pan.Trovata
                    : tabella == TabCommessa ? &t.Ord.Trovata
                    : tabella == TabTotali   ? &t.TrovataTotali
                                             : nullptr;
    const rCella nuova{colonna, riga};
    if (!trovata || *trovata == nuova)
        return;
    *trovata = nuova;
    // The cell is remembered even when the grid does not exist; the repaint alone needs it.
    if (StringGrid* g = t.Griglia(tabella))
        g->repaint();
}

// ---- Photos ----

void FotoMaterialePannelli(rTabelleDati& t) { fotoMateriale(t, false); }
void FotoMaterialeCommessa(rTabelleDati& t) { fotoMateriale(t, true); }

void StileTutteGriglie(rTabelleDati& t)
{
    // The result tables may not exist yet, so each pointer is tested; the style must be applied
    // again once they are created.
    for (TabellaDati tabella : {TabPannelli, TabCommessa, TabTagli, TabTotali})
        if (StringGrid* g = t.Griglia(tabella))
            StileGriglia(*g);
}

} // namespace bralvo
