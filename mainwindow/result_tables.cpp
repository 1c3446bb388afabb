// Result tables, summary labels and the texts taken from them.
#include "mainwindow/result_tables.h"

#include "cutting/plan_queries.h"
#include "cutting/reference_codes.h"
#include "cutting/score.h"
#include "foundation/grid_ops.h"
#include "foundation/job_header.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/table_columns.h"
#include "mainwindow/tables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bralvo {

// Each result list is turned into rows of text by RiempiTabellaRisultati, which also returns the
// totals line; the cut and totals views call it with choices taken from their rRisultati state.
// The percentages and labels take another path: they come from statistics over the lists, not from
// the grid. Later steps such as TabellaRimanenze and GrigliaDaRisultati read the finished cells
// back as text, so column positions and cell formats are a contract between the functions. The
// column layout in ColonneGriglie is shared and must be set up before its indexes are used, and
// the material filter must be settled before the table and the labels are computed.
rRisultati Risultati;

namespace {

QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }

// Looks the row up by the absolute value of its id, so 7 and -7 reach the same description. The
// result may be null; the two helpers below turn that into an empty text.
const rProdIniz* descrizione(const ListaProdIniz& lista, int64_t idRiga)
{
    return CercaProdIniz(lista, ValoreAssoluto(idRiga));
}

QString rifDescrizione(const ListaProdIniz& lista, int64_t idRiga)
{
    const rProdIniz* d = descrizione(lista, idRiga);
    return d ? d->sRif3 : QString();
}

QString notaDescrizione(const ListaProdIniz& lista, int64_t idRiga)
{
    const rProdIniz* d = descrizione(lista, idRiga);
    return d ? d->sNote : QString();
}

// Decides which description list a record belongs to: these two types are described in
// ListaDescrPezzi, the others in ListaDescrPannelli.
bool tipoPezzi(int64_t tipo) { return tipo == RisultatoProdotti || tipo == RisultatoDaProdurre; }

// The used stock item of a plan: the first record of the used-stock list
// with that plan number.
const rNodoPiano* utilizzatoDelPiano(const rListePiano& liste, int64_t piano)
{
    // A plan number of 0 or less means that the record belongs to no plan, so it must not be
    // matched with a used item that carries the same number.
    if (piano <= 0)
        return nullptr;
    for (const rNodoPiano& u : liste.ListaUtilizzati)
        if (u.Piano == piano)
            return &u;
    return nullptr;
}

// Among the remaining items a positive plan number marks a piece left over from a plan, and 0 or
// less a whole panel that no plan has touched. RiempiTabellaRisultati asks this for the remaining
// type alone.
bool ammessoDaElenco(const rNodoPiano& r, int elenco)
{
    switch (elenco) {
    case ElencoSoloResti: return r.Piano > 0;
    case ElencoSoloPannelli: return r.Piano <= 0;
    default: return true;
    }
}

// The size texts of a record in column 4 and the second-size column.
void testiMisure(const rNodoPiano& r, const rListePiano& liste, int64_t tipo, int64_t m1, int64_t m2, QString& t1,
                 QString& t2)
{
    // Pieces go through TestoMisuraNetta, which may add a correction to the length; stock, waste
    // and cuts show the plain length. The same TestoLunghezza format is relied on later, where cut
    // sizes are compared as text with the panel's sizes.
    if (tipoPezzi(tipo)) {
        const QString rif = rifDescrizione(liste.ListaDescrPezzi, r.idRiga);
        const bool ruotato = tipo == RisultatoProdotti && PezzoRuotato(&r, liste.ListaDescrPezzi);
        const int modo = int(Parametri.MisurePezzi);
        t1 = TestoMisuraNetta(rif, true, ruotato, modo, m1);
        t2 = TestoMisuraNetta(rif, false, ruotato, modo, m2);
        // Shows a rotated piece with its sizes as ordered: 400 and 700 in the plan read 700 and
        // 400. The texts alone are exchanged; m1 and m2 are copies, so the caller's areas and
        // edging keep the placed sizes.
        if (tipo == RisultatoProdotti && ruotato && Parametri.MisureOriginaliRuotati)
            std::swap(t1, t2);
    } else {
        t1 = TestoLunghezza(m1);
        t2 = TestoLunghezza(m2);
    }
}

// Stable sort of rows 1..ultima by a column: as numbers or as upper-case text.
void ordinaPerColonna(StringGrid& g, int ultima, int colonna, bool numerico)
{
    if (ultima < 2)
        return;
    // The rows are copied out first and written back from the copy, because writing sorted rows
    // straight into the grid would overwrite rows not yet read.
    std::vector<QStringList> righe;
    righe.reserve(size_t(ultima));
    for (int r = 1; r <= ultima; ++r)
        righe.push_back(g.rowTexts(r));
    // Stable on purpose: rows with the same key keep the order they had, which for the result
    // table is the reversed list order set just before.
    std::stable_sort(righe.begin(), righe.end(), [&](const QStringList& a, const QStringList& b) {
        const QString& x = a.at(colonna);
        const QString& y = b.at(colonna);
        // As numbers 9 comes before 10; as text "10" would come before "9".
        if (numerico)
            return TestoRealeZero(x, 26) < TestoRealeZero(y, 26);
        return Maiuscolo(x) < Maiuscolo(y);
    });
    StringGrid::Batch batch(g);
    for (int r = 1; r <= ultima; ++r)
        for (int c = 0; c < g.colCount(); ++c)
            g.setCell(c, r, righe[size_t(r - 1)].at(c));
}

QString area(double valore) { return TestoArea(valore) + u' ' + UnitaArea(); }

} // namespace

QString DidascaliaTipo(int64_t tipo)
{
    // Indexed by the type number, so the order of the captions must follow the values of the
    // result types. The caption is returned untranslated, and a number outside the range gives an
    // empty text.
    static const char* const didascalie[NumeroTipiRisultato] = {
        "Pannelli Rimanenti", "Pezzi Prodotti", "Pannelli Utilizzati", "Pezzi NON Prodotti", "Sfridi", "Tagli"};
    return tipo >= 0 && tipo < NumeroTipiRisultato ? QString::fromUtf8(didascalie[tipo]) : QString();
}

// Tells whether the table filled last shows cut numbers in place of notes. Every call of
// RiempiTabellaRisultati sets it anew, whichever grid it fills.
bool NumeriTagliTabella = false;

// The default branch serves the remaining items and also any unknown number, so the caller gets a
// valid list in every case. The reference lives as long as `liste`.
const rListaPiano& ListaDelTipo(const rListePiano& liste, int64_t tipo)
{
    switch (tipo) {
    case RisultatoProdotti: return liste.ListaProdotti;
    case RisultatoUtilizzati: return liste.ListaUtilizzati;
    case RisultatoDaProdurre: return liste.ListaDaProdurre;
    case RisultatoSfridi: return liste.ListaSfridi;
    case RisultatoTagli: return liste.ListaTagli;
    default: return liste.ListaRimanenti;
    }
}

// Filters the records, adds each one kept to the totals, then gives it a row or merges it into an
// existing one. Only afterwards are the rows reversed and sorted, and stock rows that are not
// records are appended last. The returned totals line is empty unless ConTotali is set.
QString RiempiTabellaRisultati(StringGrid& g, const rListePiano& liste, const rSceltaTabella& s)
{
    // The comma makes the layout be set up before the reference is taken, so that the indexes used
    // below fit the present working mode.
    const rColonneGriglie& k = (ImpostaColonneGriglie(), ColonneGriglie);
    const int64_t tipo = s.Tipo;
    const bool tagli = tipo == RisultatoTagli;
    const bool margini = tipo == RisultatoUtilizzati;
    // The position and panel size columns exist only in the wider layout; without this test their
    // indexes would lie beyond the last column.
    const bool extra = k.NumColRis > k.ColRisX;
    const rListaPiano& lista = ListaDelTipo(liste, tipo);

    StringGrid::Batch batch(g);
    // Cells of the previous filling must be gone before rows are added: the grouping takes the
    // first row with an empty column 3 as the free one, and an old quantity there would be added
    // to.
    ColonneTotali(g);
    AzzeraCelle(g, 1, 0);
    g.setCurrent(g.col(), 1);
    // A cut number belongs to one cut, so it can be shown only while rows are not merged.
    NumeriTagliTabella = tagli && !s.Raggruppa && OrdineTagliAttivo();
    g.setCell(1, 0, tipoPezzi(tipo) || tipo == RisultatoUtilizzati ? TitoloColonnaRiferimento() : tra("Descrizione"));
    g.setCell(k.ColRisNote, 0, NumeriTagliTabella ? tra("Ordine") : tra("Note"));

    // Two ways of grouping. Per panel, equal pieces of different plans stay on separate rows;
    // otherwise they are merged across plans and the row collects the plan numbers. Types other
    // than the produced pieces are merged across plans even if RaggruppaPerPannello is set.
    const bool perPannello = s.Raggruppa && tipo == RisultatoProdotti && s.RaggruppaPerPannello;
    const bool traPiani = s.Raggruppa && !perPannello;
    // Every record gets its row, however long the plan: a table that hid
    // rows would disagree with its own totals line.
    g.setRowCount(int(std::max<int64_t>(lista.Conta() + 1, 30)));
    const int ultimaRiga = g.lastRow();

    // Summed from the records themselves, before any merging, so the totals are the same with and
    // without grouping. Doubles hold the large products of two lengths and a quantity.
    double areaTotale = 0, pezzi = 0, lunghezza = 0, bordatura = 0, peso = 0, volume = 0;
    const int64_t kerf = Parametri.Spessore;
    int righe = 0;
    for (const rNodoPiano& r : lista) {
        if (!s.TuttiPiani && r.Piano != NumeroPianoCorrente)
            continue;
        // 0 and negative values both mean every material; AggiornaTabellaTagli passes -1 and
        // FiltroDaVoceMateriale returns 0.
        if (s.FiltroMateriale > 0 && r.idMat != s.FiltroMateriale)
            continue;
        if (r.Quantita == 0)
            continue;
        if (tipo == RisultatoRimanenti && !ammessoDaElenco(r, s.Elenco))
            continue;
        // In bar mode a cut counts only if its net width is exactly the blade thickness: with a
        // thickness of 4, a record 4 wide is kept and one 10 wide is dropped.
        if (ModoBarre && tagli && r.LargNetta != kerf)
            continue;

        const QString codice = QString::number(r.idRiga);
        const bool stock = !tipoPezzi(tipo);
        QString testo1 = stock ? rifDescrizione(liste.ListaDescrPannelli, r.idRiga)
                               : rifDescrizione(liste.ListaDescrPezzi, r.idRiga);
        if (s.MarcaResti && r.Piano > 0)
            testo1 = MarcaRiferimento(testo1);
        int64_t m1 = r.LargNetta, m2 = r.AltzNetta;
        // Used panels are shown with the trimming margins added back: a net width of 2780 with
        // margins of 10 and 10 reads 2800. The area total and the weight use these full sizes too.
        if (margini) {
            m1 += Parametri.MargineSxPannelli + Parametri.MargineDxPannelli;
            m2 += Parametri.MargineSopraPannelli + Parametri.MargineSottoPannelli;
        }
        QString t1, t2;
        testiMisure(r, liste, tipo, m1, m2, t1, t2);
        // Null for records outside any plan, which then leave the panel size, panel reference and
        // plan number cells empty.
        const rNodoPiano* u = utilizzatoDelPiano(liste, r.Piano);
        const QString dimensioni = u ? TestoDimensioni(u->AltzNetta, u->LargNetta) : QString();
        const QString descrPannello = u ? rifDescrizione(liste.ListaDescrPannelli, u->idRiga) : QString();
        const QString numeroPiano = u ? QString::number(r.Piano) : QString();
        // When merging across plans the number gets a dash in front here and one behind when the
        // row is written, so plan 7 is stored as "-7-".
        const QString testoPiano = u && traPiani ? u'-' + numeroPiano : numeroPiano;
        const QString materiale = NomeDaId(liste.TabellaNomi, r.idMat);

        areaTotale += double(m1) * double(m2) * double(r.Quantita);
        pezzi += double(r.Quantita);
        // Adds the longer side: a cut 4 by 2000 counts 2000 for each unit of its quantity. The
        // side is chosen by the gross sizes, but the net one is added.
        lunghezza += double(r.Quantita) * double(r.Larg < r.Altz ? r.AltzNetta : r.LargNetta);
        // Rounded record by record before adding, so the total is a sum of whole amounts.
        if (s.Bordatura && ModoPannelli && BordaturaAttiva())
            bordatura += double(ArrotondaPari(LunghezzaBordatura(testo1, false, r.Quantita, m2, m1)));

        // A positive value is the new row to write, -1 says that the record was merged into an
        // existing row, and 0 that there is no row for it.
        int riga = 0;
        if (s.Raggruppa) {
            for (int q = 1; q <= ultimaRiga; ++q) {
                // Groups fill the table from row 1 without gaps, so the first row with no quantity
                // ends the search and becomes the new group.
                if (Vuoto(g.cell(3, q))) {
                    riga = q;
                    break;
                }
                // Rows are merged when they look the same: same id digits, sizes and panel size,
                // and per panel the same plan. Taking only the digits ignores the sign of the id,
                // as the description lookup does. Bar mode leaves the second size out, because
                // that cell is not written there.
                if (SoloCifre(g.cell(0, q)) == SoloCifre(codice) && g.cell(4, q) == t1
                    && (ModoBarre || g.cell(k.ColRisMisura2, q) == t2) && g.cell(k.ColRisMisure, q) == dimensioni
                    && (!perPannello || g.cell(k.ColRisArticolo, q) == numeroPiano)) {
                    g.setCell(3, q, QString::number(TestoInt64(g.cell(3, q)) + r.Quantita));
                    // The dashes on both sides keep plan 1 from being found inside "-11-". A row
                    // holding "-7-" that meets plan 9 becomes "-9-7-", and a second record of plan
                    // 9 then leaves it unchanged.
                    const QString marca = u'-' + numeroPiano + u'-';
                    if (traPiani && u && !g.cell(k.ColRisArticolo, q).contains(marca))
                        g.setCell(k.ColRisArticolo, q, u'-' + numeroPiano + g.cell(k.ColRisArticolo, q));
                    riga = -1;
                    break;
                }
            }
        } else {
            // The table was sized to the record count plus the header, so records that are not
            // grouped take the next row in turn.
            riga = righe + 1 <= ultimaRiga ? righe + 1 : 0;
        }
        if (riga > 0) {
            ++righe;
            g.setCell(0, riga, codice);
            g.setCell(1, riga, testo1);
            g.setCell(2, riga, materiale);
            g.setCell(3, riga, QString::number(r.Quantita));
            g.setCell(4, riga, t1);
            if (ModoPannelli)
                g.setCell(k.ColRisMisura2, riga, t2);
            g.setCell(k.ColRisMisure, riga, dimensioni);
            g.setCell(k.ColRisArticolo, riga, traPiani && u ? testoPiano + u'-' : testoPiano);
            QString nota = stock ? notaDescrizione(liste.ListaDescrPannelli, r.idRiga)
                                 : notaDescrizione(liste.ListaDescrPezzi, r.idRiga);
            // The note gives way to the cut number, matching the "Ordine" title written in the
            // header above.
            if (NumeriTagliTabella)
                nota = QString::number(r.Codice);
            g.setCell(k.ColRisNote, riga, nota);
            g.setCell(k.ColRisDescrizione, riga, descrPannello);
            if (extra) {
                const QString l = u ? TestoLunghezza(u->LargNetta) : QString();
                const QString h = u && ModoPannelli ? TestoLunghezza(u->AltzNetta) : QString();
                g.setCell(k.ColRisX, riga, TestoLunghezza(r.X));
                g.setCell(k.ColRisY, riga, TestoLunghezza(r.Y));
                g.setCell(k.ColRisL, riga, l);
                if (ModoPannelli)
                    g.setCell(k.ColRisH, riga, h);
                if (NumeriTagliTabella) {
                    QString didascalia = tra("Taglio") + QStringLiteral(" N.") + QString::number(r.Codice);
                    // Marks a cut as long or as high as the whole net panel. The comparison is
                    // between texts, which works because both sides were made by TestoLunghezza: a
                    // cut reading the same as the panel's width gets the arrows.
                    if ((u && t1 == l) || (u && ModoPannelli && t2 == h))
                        didascalia += QStringLiteral(" <<<");
                    g.setCell(1, riga, didascalia);
                }
            }
        }
        // Outside the row block on purpose: a merged record writes no row of its own but still has
        // to add its weight and volume.
        if (s.ConTotali)
            SommaPesoVolume(ChiamaCollegamento(UnitaFattoreMateriale, materiale), peso, volume, double(r.Quantita),
                            m2, m1);
    }

    const int usate = UltimaRigaUsata(g, 3);
    // Turns the order round so that the last record comes first. With 5 rows, 1 changes with 5 and
    // 2 with 4, while row 3 stays where it is.
    for (int i = 1; i <= usate / 2; ++i)
        g.swapRows(i, usate - i + 1, 0);
    // Rows merged across plans are left in reversed order, since their plan cell holds a list such
    // as "-9-7-" and not one number to sort by.
    if (perPannello || !s.Raggruppa) {
        const int c = k.ColRisArticolo;
        // If the column is not numeric by definition, the first row decides for the whole table:
        // all digits there mean sorting by value.
        const bool numerico = ColonnaNumericaRisultati(c) || TuttoCifre(g.cell(c, 1));
        ordinaPerColonna(g, usate, c, numerico);
    }

    bool aggiunte = false;
    // Stock rows are added only where the table is meant to show all that is left: not for
    // remnants alone and not under a material filter. Coming after the sort, they stay at the
    // bottom.
    if (tipo == RisultatoRimanenti && s.Elenco != ElencoSoloResti && s.FiltroMateriale <= 0 && s.Pannelli)
        aggiunte = AggiungiPannelliNonOttimizzati(*s.Pannelli, g, liste);

    QString testo;
    if (s.ConTotali) {
        // Rows added from the stock table were never records, so the sums above do not include
        // them; the totals are then read back from the finished grid.
        if (aggiunte) {
            CalcolaTotaliGriglia(g, testo);
        } else {
            testo = tra("Totale") + QStringLiteral(": ") + FormattaNumero(1, false, pezzi);
            testo += tagli ? u' ' + tra("Tagli") + QStringLiteral("     ") : QStringLiteral(" Pz      ");
            if (ModoPannelli || !tagli)
                testo += TestoArea(areaTotale) + u' ' + UnitaArea();
            testo += TestoPesoVolume(peso, volume);
            // One length at most closes the line in panel mode: the edging when it is on and asked
            // for, otherwise the cut length in the table of cuts.
            if (ModoPannelli) {
                if (BordaturaAttiva() && s.Bordatura)
                    testo += QStringLiteral("      ") + tra("Bordatura") + u' ' + TestoMetri(bordatura)
                           + SuffissoUnita();
                else if (tagli)
                    testo += QStringLiteral("      ") + TestoMetri(lunghezza) + SuffissoUnita();
            }
        }
    }
    LarghezzeAutoTotali(g);
    return testo;
}

// Appends the stock rows the result does not account for: rows excluded by the user, and rows
// whose material was neither used nor listed. They keep the column order of the stock table, and
// the last column gets "-m-" so that GrigliaDaRisultati can tell them from result rows. Returns
// whether a row was added.
bool AggiungiPannelliNonOttimizzati(const StringGrid& pannelli, StringGrid& risultati, const rListePiano& liste)
{
    const int colonne = ColonneGriglie.NumColPan;
    int riga = UltimaRigaUsata(risultati, 2);
    const int ultimaPannelli = UltimaRigaUsata(pannelli, 3);
    bool aggiunte = false;
    StringGrid::Batch batch(risultati);
    for (int r = 1; r <= ultimaPannelli; ++r) {
        const QString materiale = PulisciMaiuscolo(pannelli.cell(2, r));
        if (Vuoto(materiale))
            continue;
        bool inattiva = RigaEsclusa(pannelli.cell(0, r));
        bool usato = false;
        const int64_t id = CercaIdNome(liste.TabellaNomi, materiale);
        // A material without an id in the result's name table cannot have been used, so the search
        // is skipped.
        if (id > 0)
            for (const rNodoPiano& u : liste.ListaUtilizzati)
                if (u.idMat == id) {
                    usato = true;
                    break;
                }
        // Rows added by this same loop, known by their "-m-", do not count as listed. Otherwise
        // the second of two stock rows of one material would be dropped because of the first.
        bool elencato = false;
        for (int q = 1; q <= riga && !elencato; ++q)
            elencato = PulisciMaiuscolo(risultati.cell(2, q)) == materiale
                    && risultati.cell(colonne - 1, q) != QStringLiteral("-m-");
        // An excluded row is added even if its material was used, because the other rows of that
        // material do not speak for it.
        if (!inattiva && (usato || elencato))
            continue;
        ++riga;
        if (riga >= risultati.rowCount())
            risultati.setRowCount(riga + 1);
        for (int c = 0; c < colonne - 1; ++c)
            risultati.setCell(c, riga, pannelli.cell(c, r));
        risultati.setCell(colonne - 1, riga, QStringLiteral("-m-"));
        aggiunte = true;
    }
    return aggiunte;
}

// ---- Percentages and summary ----

rPercentuale TestoPercentuale(double base, double parte)
{
    rPercentuale p;
    // An empty base gives 0 % and not a division by zero; 50 on a base of 200 gives 25. The
    // unrounded value is kept beside the text so that callers can add percentages without adding
    // rounding errors.
    p.Valore = Zero(base) ? 0.0 : parte / base * 100.0;
    p.Testo = FormattaNumero(10, false, p.Valore) + u'%';
    return p;
}

namespace {

rStatistiche statisticheRisultati(const rListePiano& liste, bool senzaUltimo, bool senzaUltimoResto, int64_t filtro)
{
    return CalcolaStatistiche(liste, true, senzaUltimo, senzaUltimoResto, filtro);
}

QString utilizzati(int64_t n)
{
    return ParoleArticolo.PluraleTradotto + ArticoloPlurale(tra(" utilizzati"), QStringLiteral(" utilizzate"))
         + QStringLiteral(" (") + QString::number(n) + u')';
}

QString campo(const QString& testo, int n) { return AllineaSinistra(testo, n); }

} // namespace

// Computes the labels from the lists, under the same material filter as the table. SenzaUltimo in
// the result tells what was really done, not what was asked for, and the texts built from it rely
// on that.
rEtichetteTotali CalcolaEtichetteTotali(const rListePiano& liste, const rOpzioniRiepilogo& o, int64_t filtro)
{
    rEtichetteTotali e;
    const int64_t piani = liste.ListaUtilizzati.Conta();
    // Leaving the last item out makes sense only with more than one used item, so otherwise the
    // choice is neither shown nor applied.
    e.NoUltmVisibile = piani > 1;
    e.SenzaUltimo = o.NonUltimoPannello && e.NoUltmVisibile;
    rStatistiche s = statisticheRisultati(liste, e.SenzaUltimo, o.NonUltimoResto, filtro);
    // When every item in view is the last of its material (one item per
    // material, or the one material chosen), leaving the last out leaves
    // nothing, and totals of nothing would read 0 %: then every item counts,
    // as with a single item.
    if (e.SenzaUltimo && s.Pannelli == 0) {
        // The flag is cleared together with the new calculation; if it stayed set, the texts would
        // claim that the last item is left out of figures that include it.
        e.SenzaUltimo = false;
        s = statisticheRisultati(liste, false, o.NonUltimoResto, filtro);
    }
    e.Pannelli = s.Pannelli;
    e.Label4 = utilizzati(s.Pannelli);
    e.Label5 = area(double(s.AreaUtilizzata));
    // The base is the area of the produced pieces only if that choice is both shown and ticked.
    // With 10 used, 8 produced and 2 lost, the loss is 20 % of the used area but 25 % of the
    // pieces.
    const bool suPezzi = o.PercentualePezziVisibile && o.PercentualePezzi;
    const double base = double(suPezzi ? s.AreaProdotti : s.AreaUtilizzata);
    const rPercentuale resti = TestoPercentuale(base, double(s.AreaRimanente));
    const rPercentuale sfridi = TestoPercentuale(base, double(s.AreaSfridi));
    const rPercentuale tagli = TestoPercentuale(base, double(s.AreaTagli));
    e.Label14 = area(double(s.AreaRimanente));
    e.Label15 = resti.Testo;
    e.Label17 = area(double(s.AreaSfridi));
    e.Label18 = sfridi.Testo;
    e.Label17t = area(double(s.AreaTagli));
    e.Label18t = tagli.Testo;
    e.Label11 = area(double(s.AreaRimanente + s.AreaSfridi + s.AreaTagli));
    // Adds the exact values, so the total can differ in its last digit from the sum of the three
    // texts shown.
    e.PercentualeTotale = resti.Valore + sfridi.Valore + tagli.Valore;
    e.Label12 = FormattaNumero(10, false, e.PercentualeTotale) + u'%';
    e.Label8 = area(double(s.AreaProdotti));
    e.Label9 = o.PercentualePezzi ? QString() : FormattaNumero(10, false, 100.0 - e.PercentualeTotale) + u'%';
    return e;
}

// With the last item left out the areas are omitted and only percentages appear, after a note
// saying so. The cuts have an entry in panel mode alone.
QString TestoTotaliRisultato(const rEtichetteTotali& e)
{
    const auto voce = [&](const char* nome, const QString& areaVoce, const QString& percentuale) {
        QString t = tra(nome);
        if (!e.SenzaUltimo)
            t += u' ' + areaVoce;
        return t + u' ' + percentuale + QStringLiteral(";   ");
    };
    QString testo = QStringLiteral("Totali: ");
    if (e.SenzaUltimo)
        testo += u'(' + tra("tranne l'ultimo") + QStringLiteral(") ");
    if (ModoPannelli)
        testo += voce("Tagli", e.Label17t, e.Label18t);
    testo += voce("Resti", e.Label14, e.Label15);
    testo += voce("Sfridi", e.Label17, e.Label18);
    testo += voce("Totale", QString(), e.Label12);
    return testo;
}

QString TestoRiepilogo(const rListePiano& liste, const rOpzioniRiepilogo& o, int64_t filtro)
{
    // This summary counts the last used item whatever the option says, and its percentages are on
    // the used area, so it can differ from the labels on screen.
    const rStatistiche s = statisticheRisultati(liste, false, o.NonUltimoResto, filtro);
    const double u = double(s.AreaUtilizzata);
    const auto riga = [](const QString& nome, const QString& areaVoce, const QString& percentuale) {
        return FormaCampo(AllineaSinistra(nome, 24) + AllineaDestra(areaVoce, 12) + AllineaDestra(percentuale, 9));
    };
    const rPercentuale tagli = TestoPercentuale(u, double(s.AreaTagli));
    const rPercentuale resti = TestoPercentuale(u, double(s.AreaRimanente));
    const rPercentuale sfridi = TestoPercentuale(u, double(s.AreaSfridi));
    const double somma = tagli.Valore + resti.Valore + sfridi.Valore;
    QString testo = FormaCampo(QString());
    testo += riga(tra("Tagli"), area(double(s.AreaTagli)), tagli.Testo);
    testo += riga(tra("Resti utilizzabili"), area(double(s.AreaRimanente)), resti.Testo);
    testo += riga(tra("Sfridi"), area(double(s.AreaSfridi)), sfridi.Testo);
    const QString linea = QStringLiteral("_______________");
    testo += riga(QStringLiteral(" "), linea, linea);
    testo += riga(tra("Totale scarti"), area(double(s.AreaTagli + s.AreaRimanente + s.AreaSfridi)),
                  FormattaNumero(10, false, somma) + u'%');
    testo += riga(tra("Pezzi prodotti"), area(double(s.AreaProdotti)), FormattaNumero(10, false, 100.0 - somma) + u'%');
    testo += riga(utilizzati(s.Pannelli), area(u), QString());
    return testo;
}

namespace {
QString senzaUltimo(const char* maschile, const char* femminile)
{
    return ArticoloSingolare(tra(maschile), QString::fromUtf8(femminile)) + ParoleArticolo.SingolareTradotto;
}
} // namespace

// Built from labels already computed, not from the lists, so the notes repeat the figures the
// window shows. The title names the job only when every item is counted; otherwise it says that
// the last one is left out.
QString NoteRiepilogoTotali(const rEtichetteTotali& e, const QString& totaliTabella)
{
    const auto riga = [](const QString& a, const QString& b, const QString& c) {
        return FormaCampo(campo(a, 30) + campo(b, 12) + campo(c, 9));
    };
    QString testo = FormaCampo(totaliTabella) + FormaCampo(QStringLiteral(" "));
    QString titolo = tra("Riepilogo");
    if (e.SenzaUltimo)
        titolo += QStringLiteral(" (") + senzaUltimo("senza considerare l'ultimo ", "senza considerare l'ultima ")
                + u')';
    else
        titolo += u' ' + TitoloCommessa();
    testo += FormaCampo(titolo);
    testo += riga(e.Label4, e.Label5, QString());
    testo += riga(tra("Pezzi prodotti"), e.Label8, e.Label9);
    testo += FormaCampo(QStringLiteral(" "));
    testo += riga(tra("Tagli"), e.Label17t, e.Label18t);
    testo += riga(tra("Resti utilizzabili"), e.Label14, e.Label15);
    testo += riga(tra("Sfridi"), e.Label17, e.Label18);
    testo += riga(QStringLiteral(" "), QStringLiteral("_______________"), QStringLiteral("_______________"));
    testo += riga(tra("Totale scarti"), e.Label11, e.Label12);
    return testo;
}

// Writes the labels as a three-column table. Row 0 is left blank, and the closing row says whether
// the last item was counted.
void RigheRiepilogoTotali(const rEtichetteTotali& e, StringGrid& g)
{
    g.setColCount(3);
    AzzeraCelle(g, 0, 0);
    int riga = 0;
    const auto aggiungi = [&](const QString& a, const QString& b, const QString& c) {
        // Grows by three rows at a time: a grid that starts with 3 rows ends with 12 for the 11
        // rows written.
        if (riga >= g.rowCount())
            g.setRowCount(g.rowCount() + 3);
        g.setCell(0, riga, a);
        g.setCell(1, riga, b);
        g.setCell(2, riga, c);
        ++riga;
    };
    aggiungi({}, {}, {});
    aggiungi(e.Label4, e.Label5, {});
    aggiungi(tra("Pezzi prodotti"), e.Label8, e.Label9);
    aggiungi({}, {}, {});
    aggiungi(tra("Tagli"), e.Label17t, e.Label18t);
    aggiungi(tra("Resti utilizzabili"), e.Label14, e.Label15);
    aggiungi(tra("Sfridi"), e.Label17, e.Label18);
    aggiungi({}, {}, {});
    aggiungi(tra("Totale scarti"), e.Label11, e.Label12);
    aggiungi({}, {}, {});
    if (e.SenzaUltimo)
        aggiungi(u'(' + senzaUltimo("senza l'ultimo ", "senza l'ultima ") + u')', {}, {});
    else
        aggiungi(u'(' + tra("considerando tutti ") + ParoleArticolo.IPluraleTradotto + u')', {}, {});
}

void StampaRiepilogoTotali(const rEtichetteTotali& e)
{
    StringGrid riepilogo(3, 3, QStringLiteral("StringGrid_Riep"));
    RigheRiepilogoTotali(e, riepilogo);
    // Every column printed, in both modes.
    QString colonneBarre = LetteraSi().repeated(4), colonnePannelli = colonneBarre;
    StampaGrigliaModo(riepilogo, tra("Riepilogo") + TitoloCommessa(), QString(), {}, {}, {0}, false, 0, 9,
                      colonneBarre, colonnePannelli);
}

// ---- Remnants ----

StringGrid TabellaRimanenze(const rListePiano& liste, const StringGrid* pannelli, bool ancheResti)
{
    // The totals table's own choices, with every material.
    rSceltaTabella s;
    s.ConTotali = true;
    s.Raggruppa = true;
    s.Pannelli = pannelli;
    s.Tipo = RisultatoUtilizzati;
    // Two fillings with nearly the same choices: first the used panels, then what remains. The
    // used ones serve only to find materials with nothing left.
    StringGrid usati;
    RiempiTabellaRisultati(usati, liste, s);
    s.Tipo = RisultatoRimanenti;
    s.Elenco = ancheResti ? ElencoTutti : ElencoSoloPannelli;
    s.MarcaResti = true;
    StringGrid rimanenze;
    RiempiTabellaRisultati(rimanenze, liste, s);

    // Materials are brought to one form in both tables, because the search below compares them as
    // exact text.
    for (StringGrid* g : {&usati, &rimanenze})
        for (int r = 1; r < g->rowCount(); ++r)
            g->setCell(2, r, PulisciMaiuscolo(g->cell(2, r)));
    StringGrid::Batch batch(rimanenze);
    // A used material with no remaining row gets one with quantity 0, so a stock that has run out
    // still appears in the table.
    for (int r = 1; r <= UltimaRigaUsata(usati, 2); ++r) {
        const QString materiale = usati.cell(2, r);
        if (Vuoto(materiale))
            continue;
        // Found again for every used row, because a row just added counts as present: two used
        // sizes of one material add a single row.
        const int ultima = UltimaRigaUsata(rimanenze, 2);
        bool presente = false;
        for (int q = 1; q <= ultima && !presente; ++q)
            presente = rimanenze.cell(2, q) == materiale;
        if (presente)
            continue;
        if (ultima + 1 >= rimanenze.rowCount())
            rimanenze.setRowCount(ultima + 2);
        for (int c = 0; c < std::min(usati.colCount(), rimanenze.colCount()); ++c)
            rimanenze.setCell(c, ultima + 1, usati.cell(c, r));
        rimanenze.setCell(3, ultima + 1, QStringLiteral("0"));
    }
    return rimanenze;
}

// ---- Hints ----

rSuggerimentiTabella SuggerimentiTabella(int64_t tipo, const QString& didascalia)
{
    rSuggerimentiTabella h;
    h.Stampa = tra("Stampa la tabella") + u' ' + didascalia;
    // Stock-like tables are saved as panels and the rest as a job; the words for the panels follow
    // the article set in ParoleArticolo.
    if (tipo == RisultatoRimanenti || tipo == RisultatoUtilizzati || tipo == RisultatoSfridi) {
        h.Salva = DFT(QStringLiteral("Salva come ") + ParoleArticolo.Singolare
                      + QStringLiteral(" i dati visualizzati in tabella"));
        h.SalvaMenu = DFT(QStringLiteral("Salva come ") + ParoleArticolo.Singolare);
    } else {
        h.Salva = tra("Salva come commessa i dati visualizzati in tabella");
        h.SalvaMenu = tra("Salva come commessa");
    }
    return h;
}

// ---- Materials ----

QStringList ElencoMaterialiRisultati(const rListePiano& liste)
{
    // The entry for all materials stands first, so index 0 means no filter to the functions that
    // take a chosen entry.
    QStringList voci{VoceTuttiMateriali};
    QStringList materiali;
    for (const rNodoPiano& u : liste.ListaUtilizzati) {
        const QString materiale = NomeDaId(liste.TabellaNomi, u.idMat);
        if (Vuoto(materiale))
            continue;
        const QString voce = materiale + QStringLiteral(" -> ") + rifDescrizione(liste.ListaDescrPannelli, u.idRiga);
        // One entry for each material, named after the first used item that has it; later items of
        // the same material are skipped even if their reference differs.
        if (voci.contains(voce) || materiali.contains(materiale.trimmed()))
            continue;
        materiali << materiale.trimmed();
        voci << voce;
    }
    return voci;
}

int64_t FiltroDaVoceMateriale(const rListePiano& liste, const QStringList& voci, int64_t voce)
{
    // Two entries are the one for all materials and a single material, where filtering would
    // change nothing, so 0 is returned. An index outside the list also gives 0.
    if (voci.size() <= 2 || voce <= 0 || voce >= voci.size() || voci.at(int(voce)) == VoceTuttiMateriali)
        return 0;
    // The entry was made as "material -> reference", so the part before the arrow leads back to
    // the material's id.
    return CercaIdNome(liste.TabellaNomi, Maiuscolo(TestoPrimaFreccia(voci.at(int(voce)))));
}

// ---- Saving a result table ----

bool TipoSalvabile(int64_t tipo) { return tipo >= 0 && tipo <= 4; }
// Chooses the layout GrigliaDaRisultati builds: the job table for these two types, the panel table
// for the others.
bool TipoCommessa(int64_t tipo) { return tipo == RisultatoProdotti || tipo == RisultatoDaProdurre; }

namespace {
// The plain length of a size text: the part before " (" of a size shown
// with its correction.
QString misuraSemplice(const QString& testo)
{
    // "700 (698)" gives "700"; a text without a bracket is returned whole, trimmed.
    const qsizetype p = testo.indexOf(QStringLiteral(" ("));
    return (p < 0 ? testo : testo.left(p)).trimmed();
}
} // namespace

// Turns a shown result table back into a job or panel table ready for saving, moving each cell
// from its result column to the matching column of the target.
StringGrid GrigliaDaRisultati(const StringGrid& ris, int64_t tipo)
{
    ImpostaColonneGriglie();
    const rColonneGriglie& k = ColonneGriglie;
    const bool commessa = TipoCommessa(tipo);
    const int colonne = commessa ? k.NumColOrd : k.NumColPan;
    const int misura2 = commessa ? k.ColOrdMisura2 : k.ColPanMisura2;
    const int note = commessa ? k.ColOrdNote : k.ColPanNote;
    const int ultima = UltimaRigaUsata(ris, 3);
    // At least two rows, so that an empty result still gives a header and one blank row.
    StringGrid g(colonne, std::max(2, ultima + 1));
    g.TipoGriglia = commessa ? StringGrid::TipoCommessa : StringGrid::TipoPannelli;
    for (int c = 0; c < colonne; ++c)
        g.setCell(c, 0, c < ris.colCount() ? ris.cell(c, 0) : QString());
    int riga = 0;
    for (int r = 1; r <= ultima; ++r) {
        // Rows without a quantity are skipped and `riga` advances only for kept ones, so the new
        // table has no gaps.
        if (Vuoto(ris.cell(3, r)))
            continue;
        ++riga;
        // Rows appended from the stock table already have the panel layout, so they are copied
        // column by column. The last column is left out to keep the "-m-" mark out of the new
        // table.
        if (!commessa && ris.cell(k.NumColPan - 1, r) == QStringLiteral("-m-")) {
            for (int c = 0; c < k.NumColPan - 1; ++c)
                g.setCell(c, riga, ris.cell(c, r));
            continue;
        }
        for (int c = 0; c <= 3; ++c)
            g.setCell(c, riga, ris.cell(c, r));
        g.setCell(4, riga, misuraSemplice(ris.cell(4, r)));
        if (ModoPannelli)
            g.setCell(misura2, riga, misuraSemplice(ris.cell(k.ColRisMisura2, r)));
        g.setCell(note, riga, ris.cell(k.ColRisNote, r));
    }
    return g;
}

// ---- State of both views ----

namespace {
// The remainder of a negative number is negative in C++, hence the second step: with six types, -1
// becomes 5 and 6 becomes 0.
int64_t tipoModulo(int64_t tipo) { return ((tipo % NumeroTipiRisultato) + NumeroTipiRisultato) % NumeroTipiRisultato; }
} // namespace

// Refreshes the table of the cut page. A negative type keeps the one shown; a larger number than
// the last type starts again from the first. No totals are asked for, so the returned text is not
// used.
void AggiornaTabellaTagli(rRisultati& r, const rListePiano& liste, int64_t tipo, const StringGrid* pannelli)
{
    if (tipo >= 0)
        r.TipoTagli = tipoModulo(tipo);
    rSceltaTabella s;
    s.TuttiPiani = !r.Singolo;
    s.Tipo = r.TipoTagli;
    s.FiltroMateriale = -1;
    s.Raggruppa = r.RaggruppaTagli;
    s.RaggruppaPerPannello = r.PerPannello;
    s.Elenco = r.Elenco;
    s.Pannelli = pannelli;
    RiempiTabellaRisultati(r.Tagli, liste, s);
}

// The steps depend on their order: the chosen material gives the filter, the filter goes into both
// the table and the labels. `r.Materiali` must already belong to `liste`, since the filter is read
// from its entries. Negative values keep the present material or type.
void AggiornaTabellaTotali(rRisultati& r, const rListePiano& liste, int64_t voceMateriale, int64_t tipo,
                           const StringGrid* pannelli)
{
    // The filter always follows the material shown chosen in the list, so the
    // table, its totals and the labels agree with what the list shows.
    if (voceMateriale >= 0)
        r.MaterialeScelto = voceMateriale < r.Materiali.size() ? voceMateriale : 0;
    // The material list may have become shorter since the choice was made; an entry that no longer
    // exists falls back to all materials.
    if (r.MaterialeScelto >= r.Materiali.size())
        r.MaterialeScelto = 0;
    r.FiltroMateriale = FiltroDaVoceMateriale(liste, r.Materiali, r.MaterialeScelto);
    if (tipo >= 0)
        r.TipoTotali = tipoModulo(tipo);
    rSceltaTabella s;
    s.TuttiPiani = true;
    s.Tipo = r.TipoTotali;
    s.FiltroMateriale = r.FiltroMateriale;
    s.ConTotali = true;
    s.Raggruppa = r.RaggruppaTotali;
    s.RaggruppaPerPannello = r.PerPannello;
    s.Elenco = r.Elenco;
    s.Bordatura = r.TipoTotali == RisultatoProdotti;
    s.MarcaResti = r.TipoTotali == RisultatoRimanenti;
    s.Pannelli = pannelli;
    r.TotaliTabella = RiempiTabellaRisultati(r.Totali, liste, s);
    AggiornaEtichetteTotali(r, liste);
}

// Works from the filter stored in `r`, so it can be called without refilling the table. The labels
// come first because the result line is written from them.
void AggiornaEtichetteTotali(rRisultati& r, const rListePiano& liste)
{
    r.Etichette = CalcolaEtichetteTotali(liste, r.Riepilogo, r.FiltroMateriale);
    MostraPercentualePrecedente(r);
    r.TotaliRisultato = TestoTotaliRisultato(r.Etichette);
}

// Only remaining items and pieces not produced can be carried back, and only if the list has
// something in it. The hint and caption are filled in all cases, so the command has its text even
// when it is not available.
rRiportoTotali RegoleRiportoTotali(int64_t tipo, bool elencoVuoto)
{
    rRiportoTotali r;
    r.Rimanenti = tipo == RisultatoRimanenti && !elencoVuoto;
    r.NonProdotti = tipo == RisultatoDaProdurre && !elencoVuoto;
    r.Riporta = r.Rimanenti || r.NonProdotti;
    const rParoleArticolo& w = ParoleArticolo;
    if (tipo == RisultatoRimanenti) {
        r.Suggerimento = DFT(QStringLiteral("Riporta ") + w.IPlurale + QStringLiteral(" rimanenti nella tabella ")
                             + w.DeiPlurale);
        r.Didascalia = DFT(QStringLiteral("Riporta nella tabella ") + w.DeiPlurale);
    } else {
        r.Suggerimento = DFT(QStringLiteral("Riporta i pezzi non prodotti nella commessa"));
        r.Didascalia = DFT(QStringLiteral("Riporta i pezzi nella commessa"));
    }
    return r;
}

// Three entries are the one for all materials and two real ones, the least for which a choice
// means anything; FiltroDaVoceMateriale uses the same limit.
bool ElencoMaterialiVisibile(const QStringList& voci) { return voci.size() >= 3; }

// 3 entries give 71; an empty list would give 17 and is raised to 30.
int AltezzaElencoMateriali(qsizetype voci) { return int(std::max<qsizetype>(18 * voci + 17, 30)); }

// The box must also have at least the smallest height that AltezzaElencoMateriali can give.
bool ElencoMaterialiMostrato(qsizetype voci, int altezzaBox) { return voci >= 3 && altezzaBox >= 30; }

void MostraPercentualePrecedente(rRisultati& r)
{
    // The previous total stands beside the total of all materials, and only
    // where the material list says that all of them are shown.
    const bool tutti = ElencoMaterialiVisibile(r.Materiali) && r.MaterialeScelto == 0;
    r.Label12Prec = tutti && NonVuoto(r.PercentualePrecedente) ? u'(' + r.PercentualePrecedente + u')' : QString();
}

// Stores the text even when it cannot be shown now, so that it appears once all materials are
// chosen again.
void ImpostaPercentualePrecedente(rRisultati& r, const QString& testo)
{
    r.PercentualePrecedente = testo;
    MostraPercentualePrecedente(r);
}

} // namespace bralvo
