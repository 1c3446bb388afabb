// Columns, headings and material rows of the quotation grids.
#include "materials/quotation_grids.h"

#include "cutting/plan_lists.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "materials/materials_table.h"

#include <algorithm>

namespace bralvo {

// Lays out, fills and styles the two grids of a quotation, finds the material price of a piece and
// works out the derived columns. ColPrev holds the column numbers shared by the quotation-grid
// functions; ImpostaGrigliePreventivo sets them for the mode in force, so it has to run before
// rows are filled or styled. RiempiGrigliaPezzi leaves the prices empty; once prices and amounts
// stand in the cells, RaggruppaArticoli merges equal rows and CalcolaQuantitaUnitarie reads the
// cell texts back to derive the rest. The material grid uses fixed column numbers, the same in
// both modes.
rColonnePreventivo ColPrev;

void ImpostaColonnePreventivo()
{
    // Starts again from the rectangular numbers: the loop below subtracts one from what it finds,
    // so without this reset a second call in linear mode would shift the columns twice.
    ColPrev = rColonnePreventivo{};
    if (!ModoBarre)
        return;
    // Every column after the first size moves one place left.
    int* dopo[] = {&ColPrev.UM,        &ColPrev.PrezzoU,   &ColPrev.Importo, &ColPrev.UM2,      &ColPrev.Piani,
                   &ColPrev.Iva,       &ColPrev.Sc,        &ColPrev.LxHU,    &ColPrev.LxHT,     &ColPrev.PrezzoMPu,
                   &ColPrev.PrezzoPFu, &ColPrev.QtaU,      &ColPrev.QtaT,    &ColPrev.PrezzoMP, &ColPrev.PrezzoPF,
                   &ColPrev.PUMP,      &ColPrev.PUL,       &ColPrev.ImpMP,   &ColPrev.ImpL,     &ColPrev.DescrMat,
                   &ColPrev.Dimensione, &ColPrev.Fattore,  &ColPrev.Colonne};
    // UM goes from 6 to 5, Fattore from 27 to 26 and the column count from 28 to 27. A new column
    // placed after Dim2 must join the list too, or in linear mode it would share its number with
    // the column on its right.
    for (int* c : dopo)
        --*c;
    // Set apart from the loop because this column disappears instead of moving. Code that takes a
    // column number must expect the -1, as titolo, Numero and RaggruppaArticoli do.
    ColPrev.Dim2 = -1;
}

void ImpostaGrigliePreventivo(rModuloPreventivo& m, int pezzi, int pannelliUsati)
{
    // Comes first because the counts and headings below are read from ColPrev.
    ImpostaColonnePreventivo();
    const rColonnePreventivo& c = ColPrev;
    StringGrid& g = m.GrigliaPezzi;
    g.setColCount(c.Colonne);
    // For 10 pieces this gives 38 rows: the heading, 10 pieces, 24 extra costs and the total make
    // 36, and two stay spare. RiempiGrigliaPezzi uses the same sum and must change with it.
    g.setRowCount(pezzi + 28);
    const QString unita = UnitaArea();
    const QString lxh = ModoBarre ? QStringLiteral("L") : QStringLiteral("LxH");
    // Skips a column numbered -1, so the list below serves both modes without a test at the second
    // size.
    auto titolo = [&g](int col, const QString& t) { if (col >= 0) g.setCell(col, 0, t); };
    titolo(c.Cod, DFT("Cod."));
    titolo(c.Rif, DFT("Riferimento"));
    titolo(c.Mat, DFT("Materiale"));
    titolo(c.Numero, DFT("Numero"));
    titolo(c.Dim1, TitoloDimensione1());
    titolo(c.Dim2, TitoloDimensione2());
    titolo(c.UM, DFT("UM"));
    titolo(c.PrezzoU, DFT("Prezzo U"));
    titolo(c.Importo, DFT("Importo"));
    titolo(c.UM2, DFT("UM 2"));
    titolo(c.Piani, ParoleArticolo.PluraleTradotto);
    titolo(c.Iva, DFT("IVA"));
    titolo(c.Sc, DFT("Sc"));
    titolo(c.LxHU, DFT(lxh + " U") + u' ' + unita);
    titolo(c.LxHT, DFT(lxh + " T") + u' ' + unita);
    titolo(c.PrezzoMPu, DFT("Prezzo MP/") + unita);
    titolo(c.PrezzoPFu, DFT("Prezzo PF/") + unita);
    titolo(c.QtaU, DFT("Qtà U"));
    titolo(c.QtaT, DFT("Qtà T"));
    titolo(c.PrezzoMP, DFT("Prezzo MP"));
    titolo(c.PrezzoPF, DFT("Prezzo PF"));
    titolo(c.PUMP, DFT("P U MP"));
    titolo(c.PUL, DFT("P U L"));
    titolo(c.ImpMP, DFT("Imp.MP"));
    titolo(c.ImpL, DFT("Imp. L"));
    titolo(c.DescrMat, DFT("Descrizione Materiale"));
    titolo(c.Dimensione, DFT("Dimensione ") + ParoleArticolo.SingolareTradotto);
    titolo(c.Fattore, DFT("Fattore"));

    // Every used stock item has its row: no cap.
    StringGrid& mat = m.GrigliaMateriali;
    mat.setColCount(9);
    // The heading takes one row: 50 used items give 51 rows, while 12 give the minimum of 30.
    mat.setRowCount(std::max(pannelliUsati + 1, 30));
    // The position in this list is the column number, and RiempiGrigliaMateriali,
    // StileCellaMateriali and the price search use those numbers directly; a change of order here
    // must be made there as well.
    const QStringList materiali = {DFT("Cod."),
                                   DFT("Riferimento"),
                                   DFT("Materiale"),
                                   ModoBarre                    ? TitoloDimensione1()
                                   : DirLavoro.ColonneInvertite ? DFT(QStringLiteral("H x L"))
                                                                : DFT(QStringLiteral("L x H")),
                                   DFT("Prezzo a ") + unita,
                                   DFT("UM 2"),
                                   DFT("Prezzo 2"),
                                   ParoleArticolo.PluraleTradotto,
                                   DFT("Fattore")};
    for (int i = 0; i < materiali.size(); ++i)
        mat.setCell(i, 0, materiali.at(i));
}

namespace {

// The plan column's text of a plan number.
QString TestoPiano(int64_t piano) { return u'-' + QString::number(piano) + u'-'; }

} // namespace

void RiempiGrigliaPezzi(rModuloPreventivo& m, const rListePiano& liste, bool primoRiempimento)
{
    const rColonnePreventivo& c = ColPrev;
    StringGrid& g = m.GrigliaPezzi;
    const int64_t pezzi = liste.ListaProdotti.Conta();
    StringGrid::Batch batch(g);
    // Room for the pieces, the 24 extra costs and the total row.
    if (g.rowCount() < pezzi + 28)
        g.setRowCount(int(pezzi + 28));
    // The loop writes one row per record and leaves the price columns alone, so the leftovers of
    // an earlier, longer fill have to go first.
    AzzeraCelle(g, 1, 0);
    const QString um = InterfacciaItaliana() ? QStringLiteral("Pz") : QStringLiteral("N");
    int riga = 0;
    for (const rNodoPiano& r : liste.ListaProdotti) {
        ++riga;
        // The row identifier is shown without its sign. A code in this column is also what marks
        // the row as used for Codificata, and so for the grouping and the derived columns.
        g.setCell(c.Cod, riga, QString::number(ValoreAssoluto(r.idRiga)));
        g.setCell(c.Rif, riga, DatiProdotto(liste.ListaDescrPezzi, r.idRiga));
        g.setCell(c.Mat, riga, NomeDaId(liste.TabellaNomi, r.idMat));
        g.setCell(c.Numero, riga, QString::number(r.Quantita));
        if (ModoBarre) {
            g.setCell(c.Dim1, riga, TestoLunghezza2(r.LargNetta));
        } else {
            g.setCell(c.Dim1, riga, TestoLunghezza2(DatiProdottoCorrente.LargNetta));
            g.setCell(c.Dim2, riga, TestoLunghezza2(DatiProdottoCorrente.AltzNetta));
        }
        g.setCell(c.UM, riga, um);
        // The dashes on both sides let a search for "-7-" find plan 7 without also matching plan
        // 17.
        g.setCell(c.Piani, riga, TestoPiano(r.Piano));
        g.setCell(c.Iva, riga, m.IvaValore);
        g.setCell(c.Sc, riga, m.ScontoPercento);
    }
    // Grouping thousands of pieces one against the other would keep the
    // window busy for long: a large plan starts without it.
    if (primoRiempimento && pezzi >= 300)
        m.RaggruppaArticoli = false;
    InvertiRighe(g);
}

// Walks the used stock once, looking back over the rows already written when grouping is on. An
// item equal to an earlier one only adds its plan to that row; the others open a new row after the
// last.
void RiempiGrigliaMateriali(rModuloPreventivo& m, const rListePiano& liste)
{
    StringGrid& g = m.GrigliaMateriali;
    StringGrid::Batch batch(g);
    m.ChiaveMateriale.clear();
    g.setRowCount(std::max(int(liste.ListaUtilizzati.Conta()) + 1, 30));
    AzzeraCelle(g, 1, 0);
    m.RaggruppaMaterialiRiempita = m.RaggruppaMateriali;
    // The trims are added back to the net sizes, so a net width of 2780 with 10 on each side shows
    // as 2800. The top and bottom trims count only in panel mode.
    const int64_t margini1 = Parametri.MargineSxPannelli + Parametri.MargineDxPannelli;
    const int64_t margini2 = ModoPannelli ? Parametri.MargineSopraPannelli + Parametri.MargineSottoPannelli : 0;
    // A reference, not a copy: DatiMaterialePiano is called for each record before these fields
    // are read, so the cells below see the selection as it stands after that call.
    const QStringList& selezionato = TabellaMateriali.MaterialeSelezionato;
    int ultima = 0;
    for (const rNodoPiano& r : liste.ListaUtilizzati) {
        if (r.Quantita == 0)
            continue;
        const QString codice = QString::number(r.idRiga);
        const QString materiale = NomeDaId(liste.TabellaNomi, r.idMat);
        // Taken from the first record with a quantity, and then left alone by the later ones.
        if (m.ChiaveMateriale.isEmpty())
            m.ChiaveMateriale = SoloAmmessi(materiale.trimmed());
        const QString misure = TestoDimensioni(r.AltzNetta + margini2, r.LargNetta + margini1);
        QString prezzo;
        TabellaMateriali.DatiMaterialePiano(&r, prezzo);
        // One past the last written row means "new row". Only a match in the search below brings
        // it back to ultima or less, which is what the next test looks at.
        int riga = ultima + 1;
        if (m.RaggruppaMateriali) {
            for (int i = 1; i <= ultima; ++i)
                if (g.cell(0, i) == codice && g.cell(2, i) == materiale && g.cell(3, i) == misure
                    && g.cell(4, i) == prezzo) {
                    riga = i;
                    break;
                }
        }
        if (riga <= ultima) {
            // The plan goes in front without its closing dash, because the old text starts with
            // one: "-7" before "-5-3-" gives "-7-5-3-". A plan already listed is not repeated.
            const QString piano = u'-' + QString::number(r.Piano);
            if (!g.cell(7, riga).contains(piano + u'-'))
                g.setCell(7, riga, piano + g.cell(7, riga));
            continue;
        }
        ultima = riga;
        g.setCell(0, riga, codice);
        g.setCell(1, riga, DatiProdotto(liste.ListaDescrPannelli, r.idRiga));
        g.setCell(2, riga, materiale);
        g.setCell(3, riga, misure);
        g.setCell(4, riga, prezzo);
        g.setCell(5, riga, PrimoCampo(selezionato.at(SelUM2)));
        g.setCell(6, riga, PrimoCampo(selezionato.at(SelPrezzo2)));
        g.setCell(7, riga, TestoPiano(r.Piano));
        g.setCell(8, riga, PrimoCampo(selezionato.at(SelFattore)));
    }
    InvertiRighe(g);
}

namespace {

// A colour value with red in the low byte.
constexpr int Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Compares plain numbers, so a list holding Dim2 matches -1 in linear mode; callers that list Dim2
// test for a column of 0 or more first.
bool Tra(int colonna, std::initializer_list<int> colonne)
{
    return std::find(colonne.begin(), colonne.end(), colonna) != colonne.end();
}

} // namespace

rStileCella StileCellaPreventivo(const StringGrid& pezzi, int colonna, int riga, const QString& totale)
{
    const rColonnePreventivo& c = ColPrev;
    rStileCella s;
    // An empty `totale` has to be ruled out, since every text contains the empty one and all rows
    // would turn dark. The 21 is taken from each colour part: an even total row goes from 255,
    // 255, 222 to 234, 234, 201.
    const int scuro = riga > 0 && !totale.isEmpty() && pezzi.cell(c.Rif, riga).contains(totale) ? 21 : 0;
    s.ColoreSfondo = riga % 2 == 0 ? Rgb(255 - scuro, 255 - scuro, 222 - scuro)
                                   : Rgb(255 - scuro, 255 - scuro, 255 - scuro);
    if (colonna == c.Numero)
        s.ColoreTesto = Rgb(0, 0, 128);
    else if (Tra(colonna, {c.PrezzoU, c.Importo}))
        s.ColoreTesto = Rgb(255, 0, 0);
    else if (colonna >= 0 && Tra(colonna, {c.Dim1, c.Dim2, c.LxHU, c.LxHT, c.PrezzoMPu, c.PrezzoPFu}))
        s.ColoreTesto = Rgb(0, 0, 255);
    else if (Tra(colonna, {c.UM2, c.QtaU, c.QtaT, c.PrezzoMP, c.PrezzoPF}))
        s.ColoreTesto = Rgb(128, 0, 0);
    s.Centrato = colonna == 0 || riga == 0 || Tra(colonna, {c.Mat, c.UM, c.UM2, c.Iva, c.Sc, c.Dimensione});
    // Centring wins over right alignment, so the headings in row 0 stay centred above columns of
    // numbers.
    s.ADestra = !s.Centrato && colonna >= 0
             && Tra(colonna, {c.Numero, c.Dim1, c.Dim2, c.PrezzoU, c.Importo, c.LxHU, c.LxHT, c.QtaU, c.QtaT,
                              c.PrezzoPFu, c.PrezzoPF, c.PrezzoMPu, c.PrezzoMP, c.Fattore, c.PUMP, c.PUL, c.ImpMP,
                              c.ImpL});
    return s;
}

rStileCella StileCellaMateriali(const StringGrid&, int colonna, int riga)
{
    rStileCella s;
    s.ColoreSfondo = riga % 2 == 0 ? Rgb(242, 240, 227) : Rgb(255, 255, 255);
    if (colonna == 4 || colonna == 6)
        s.ColoreTesto = Rgb(255, 0, 0);
    s.Centrato = colonna == 0 || riga == 0 || Tra(colonna, {2, 5, 7});
    s.ADestra = !s.Centrato && Tra(colonna, {3, 4, 6, 8});
    return s;
}

// The suffix keeps separate widths for linear mode, where the same column number stands for
// another column.
QString NomeLarghezzePreventivo(const QString& griglia)
{
    return QStringLiteral("FormPrezzo_") + griglia + (ModoBarre ? QStringLiteral("_L") : QString());
}

int AiutoColonnaPreventivo(int colonna)
{
    if (!ModoBarre)
        return 300 + colonna;
    // A default-built value still has the rectangular numbers, whatever ColPrev holds now.
    const rColonnePreventivo rettangolari;
    // Past the first size every linear column stands one place left of its
    // rectangular twin.
    const int gemella = colonna > ColPrev.Dim1 ? colonna + 1 : colonna;
    for (const int propria : {rettangolari.Dim1, rettangolari.Piani, rettangolari.LxHU, rettangolari.LxHT,
                              rettangolari.PrezzoMPu, rettangolari.PrezzoPFu})
        if (gemella == propria)
            return 1300 + gemella;
    return 300 + gemella;
}

// Stops at the first row with a blank material, so the filled rows must follow one another from
// row 1. Row 0 is the heading, which leaves 0 free to mean "not found".
int RigaMaterialePiano(const StringGrid& materiali, const QString& materiale, const QString& piano)
{
    const QString cercato = Maiuscolo(materiale);
    for (int i = 1; i < materiali.rowCount() && !materiali.cell(2, i).trimmed().isEmpty(); ++i)
        if (materiali.cell(2, i) == cercato && materiali.cell(7, i).contains(piano))
            return i;
    return 0;
}

double PrezzoMaterialePiano(const StringGrid& materiali, const QString& materiale, const QString& piano,
                            bool& errore)
{
    const int riga = RigaMaterialePiano(materiali, materiale, piano);
    if (riga == 0)
        return 0;
    double v = 0;
    // Both this case and a missing row give 0, but only this one sets `errore`. The flag is never
    // cleared here, so a caller can gather the outcome of several calls in it.
    if (!TestoNumero(materiali.cell(4, riga), v, Parametri.ArrotondamentoPrezzi) || !RealeEntroLimite(v)) {
        errore = true;
        return 0;
    }
    return v;
}

QString IntestazioniQuantita(StringGrid& pezzi)
{
    const rColonnePreventivo& c = ColPrev;
    QString comune;
    bool unica = true;
    for (int i = 1; i < pezzi.rowCount(); ++i) {
        const QString u = pezzi.cell(c.UM2, i).trimmed();
        if (u.isEmpty())
            continue;
        // The first unit met gives the spelling and the others are compared without regard to
        // case: "Kg" and "KG" count as one unit, shown as "Kg". Rows without a unit do not take
        // part.
        if (comune.isEmpty())
            comune = u;
        else if (Maiuscolo(u) != Maiuscolo(comune))
            unica = false;
    }
    if (!unica)
        comune.clear();
    // With no common unit the headings lose their suffix; with "Kg" they read like "Qtà U Kg" and
    // "Prezzo MP/Kg".
    pezzi.setCell(c.QtaU, 0, DFT("Qtà U") + PrefissoSeNonVuoto(QStringLiteral(" "), comune));
    pezzi.setCell(c.QtaT, 0, DFT("Qtà T") + PrefissoSeNonVuoto(QStringLiteral(" "), comune));
    pezzi.setCell(c.PrezzoMP, 0, DFT("Prezzo MP") + PrefissoSeNonVuoto(QStringLiteral("/"), comune));
    pezzi.setCell(c.PrezzoPF, 0, DFT("Prezzo PF") + PrefissoSeNonVuoto(QStringLiteral("/"), comune));
    return comune;
}

int CodiceSecondaUnita(const QString& unita)
{
    return int(Maiuscolo(unita.trimmed()) == QLatin1String("KG") ? Parametri.ArrotondamentoPesi
                                                                 : Parametri.ArrotondamentoVolumi);
}

namespace {

bool Codificata(const StringGrid& g, int riga) { return !g.cell(ColPrev.Cod, riga).trimmed().isEmpty(); }

// Gives 0 when no row has a code, so loops from 1 to this value do nothing.
int UltimaCodificata(const StringGrid& g)
{
    int ultima = 0;
    for (int i = 1; i < g.rowCount(); ++i)
        if (Codificata(g, i))
            ultima = i;
    return ultima;
}

double Numero(const StringGrid& g, int col, int riga, int codice, bool& errore)
{
    // A column absent in this mode counts as 0 and is no error; a cell that does not read also
    // gives 0 but raises the flag, which stays raised for the rest of the calculation.
    if (col < 0)
        return 0;
    double v = 0;
    if (!TestoNumero(g.cell(col, riga), v, codice) || !RealeEntroLimite(v)) {
        errore = true;
        return 0;
    }
    return v;
}

} // namespace

void CalcolaQuantitaUnitarie(StringGrid& g, int codice2)
{
    const rColonnePreventivo& c = ColPrev;
    const int prezzi = int(Parametri.ArrotondamentoPrezzi);
    const int quantita = int(ModoBarre ? Parametri.ArrotondamentoMetri : Parametri.ArrotondamentoMq);
    const double perMetro = UnitaPerMetro();
    bool errore = false;
    const int ultima = UltimaCodificata(g);
    for (int i = 1; i <= ultima; ++i) {
        if (!Codificata(g, i))
            continue;
        // With 1000 units to the metre a piece of 600 by 400 gives 0.6 and 0.4, so qU is 0.24; in
        // linear mode only the length counts. A count of 5 makes the total 1.2.
        const double l = DividiReale(Numero(g, c.Dim1, i, 0, errore), perMetro);
        const double h = ModoBarre ? 1 : DividiReale(Numero(g, c.Dim2, i, 0, errore), perMetro);
        const double qU = ModoBarre ? l : l * h;
        const double f = Numero(g, c.Fattore, i, 26, errore);
        const double q2U = qU * f;
        const double pu = Numero(g, c.PrezzoU, i, prezzi, errore);
        const double n = Numero(g, c.Numero, i, 0, errore);
        // The formatting call gets this working copy, so the totals and prices below start from
        // the unrounded qU and q2U.
        double v = qU;
        g.setCell(c.LxHU, i, ArrotondaFormatta(v, false, quantita));
        g.setCell(c.LxHT, i, FormattaNumero(quantita, false, qU * n));
        v = q2U;
        g.setCell(c.QtaU, i, ArrotondaFormatta(v, false, codice2));
        g.setCell(c.QtaT, i, FormattaNumero(codice2, false, q2U * n));
        g.setCell(c.PrezzoPFu, i, FormattaNumero(prezzi, true, DividiReale(pu, qU)));
        g.setCell(c.PrezzoPF, i, FormattaNumero(prezzi, true, DividiReale(pu, q2U)));
        const double mp = Numero(g, c.PrezzoMPu, i, prezzi, errore);
        // The material share is rounded before it is taken from the unit price, so the two shown
        // shares add up to that price: 0.24 at 50 gives 12, and a price of 20 leaves 8 for
        // processing.
        const double pump = ArrotondaCodice(prezzi, false, qU * mp);
        g.setCell(c.PUMP, i, FormattaNumero(prezzi, false, pump));
        g.setCell(c.PUL, i, FormattaNumero(prezzi, false, pu - pump));
        // Rounded from the whole product and not from the rounded unit share: with two decimals,
        // 0.3333 at 10 for 3 pieces gives 10.00, where three times 3.33 would give 9.99.
        const double impMp = ArrotondaCodice(prezzi, false, mp * qU * n);
        g.setCell(c.ImpMP, i, FormattaNumero(prezzi, false, impMp));
        g.setCell(c.ImpL, i, FormattaNumero(prezzi, false, Numero(g, c.Importo, i, prezzi, errore) - impMp));
    }
    // Called after the loop, so many unreadable cells lead to one message.
    ErroreDatiNumerici(errore);
}

void RaggruppaArticoli(StringGrid& g, bool attivo, const QString& totale, int codice2)
{
    if (!attivo)
        return;
    const rColonnePreventivo& c = ColPrev;
    const int prezzi = int(Parametri.ArrotondamentoPrezzi);
    // Texts are compared, not values, so two rows merge only when these cells are written the same
    // way.
    std::vector<int> confronto = {c.Mat, c.Dim1, c.PrezzoU, c.DescrMat, c.Dimensione, c.Fattore};
    if (c.Dim2 >= 0)
        confronto.push_back(c.Dim2);
    auto uguali = [&](int a, int b) {
        for (int col : confronto)
            if (g.cell(col, a) != g.cell(col, b))
                return false;
        return true;
    };
    bool fuso = false;
    const int ultima = UltimaCodificata(g);
    for (int i = 1; i <= ultima; ++i) {
        if (!Codificata(g, i))
            continue;
        for (int j = i + 1; j <= ultima; ++j) {
            if (!Codificata(g, j) || !uguali(i, j))
                continue;
            // Row i absorbs row j: counts, plans and amounts are joined, then the code of j is
            // blanked. That blank keeps j out of the later passes and marks it for removal below.
            g.setCell(c.Numero, i, SommaTesti(g.cell(c.Numero, i), g.cell(c.Numero, j), 0));
            g.setCell(c.Piani, i, g.cell(c.Piani, i) + g.cell(c.Piani, j));
            bool errore = false;
            const double importo = Numero(g, c.Importo, i, prezzi, errore) + Numero(g, c.Importo, j, prezzi, errore);
            g.setCell(c.Importo, i, FormattaNumero(prezzi, true, importo));
            g.setCell(c.Cod, j, QString());
            if (!g.cell(c.Rif, i).contains(g.cell(c.Rif, j)))
                g.setCell(c.Rif, i, g.cell(c.Rif, i) + u'-' + g.cell(c.Rif, j));
            fuso = true;
        }
        QString piani = g.cell(c.Piani, i);
        // Joining "-3-" and "-5-" leaves "-3--5-", which becomes "-3-5-". The loop repeats because
        // one pass over a longer run of dashes can leave a pair behind.
        while (piani.contains(QStringLiteral("--")))
            piani.replace(QStringLiteral("--"), QStringLiteral("-"));
        g.setCell(c.Piani, i, piani);
    }
    if (fuso) {
        int dest = 1;
        for (int i = 1; i < g.rowCount(); ++i) {
            const bool tieni = Codificata(g, i) || (!totale.isEmpty() && g.cell(c.Rif, i) == totale);
            if (!tieni)
                continue;
            // dest never runs ahead of i, so a row is copied upwards only onto one already dealt
            // with.
            if (dest != i)
                for (int col = 0; col < g.colCount(); ++col)
                    g.setCell(col, dest, g.cell(col, i));
            ++dest;
        }
        // The rows moved up are still present in their old places and would show twice.
        for (int i = dest; i < g.rowCount(); ++i)
            g.clearRow(i);
    }
    // Comes last, because the totals and shares depend on the merged counts and amounts.
    CalcolaQuantitaUnitarie(g, codice2);
}

} // namespace bralvo
