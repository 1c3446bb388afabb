// The summary of plans and the job balance as data (see plan_summary.h).
#include "reports/plan_summary.h"

#include "cutting/plan_queries.h"
#include "cutting/reference_codes.h"
#include "foundation/grid_ops.h"
#include "foundation/job_header.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace bralvo {

namespace {

// Builds two text tables: a summary with one row for each used stock item, and a balance of the
// pieces made against those ordered. Riepilogo::Crea fills the rows from the plan lists, merges
// repeated measures into counts if asked, then groups equal rows and writes each row's text last.
// Commessa::Ricalcola reads the counts and plan numbers back from those cells, so Crea must have
// run before it; it works out the pieces produced, stores them in the lists and has Riempi write
// the balance. The cells are the shared state, exclusion marks included, and a cell that does not
// read as a number counts as 0.
int64_t numeroCella(const QString& testo)
{
    bool errore = false;
    const int64_t n = TestoInt64Err(testo.trimmed(), errore);
    return errore ? 0 : n;
}

// The measure read as a number ("14,50" or "14.50"), for the order of merged parts.
bool misuraNumerica(const QString& testo, double& valore)
{
    bool ok = false;
    valore = QString(testo).replace(u',', u'.').toDouble(&ok);
    return ok;
}

// The dashes on both sides make a search exact: "-1-" is not found in "-12-".
QString token(int64_t piano) { return u'-' + QString::number(piano) + u'-'; }

// The plan numbers of a plan-numbers cell, in order.
std::vector<int64_t> pianiDellaCella(const QString& cella)
{
    std::vector<int64_t> piani;
    // Empty parts are skipped, so "-3--5-" and "-3-5-" both give 3 and 5; parts that are no number
    // are ignored.
    for (const QString& parte : cella.split(u'-', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int64_t n = parte.trimmed().toLongLong(&ok);
        if (ok)
            piani.push_back(n);
    }
    return piani;
}

// The records of one list gathered by plan number once per build, in list
// order, and the band width of the list for the drawing order.
struct RecordPerPiano {
    // Holds handles into the list, so an index must not outlive a change of that list; Crea builds
    // fresh ones each time.
    QHash<int64_t, std::vector<Nodo>> perPiano;
    // The narrowest width met replaces this large start value; in a list without widths, every
    // usual position falls into band 1.
    int64_t larghezzaBanda = 100000000;

    explicit RecordPerPiano(const rListaPiano& lista)
    {
        for (auto it = lista.begin(); it != lista.end(); ++it) {
            // Records without a plan are not indexed, yet their width still counts for the band
            // below.
            if (it->Piano > 0)
                perPiano[it->Piano].push_back(it.Handle());
            if (it->LargNetta > 0)
                larghezzaBanda = std::min(larghezzaBanda, it->LargNetta);
        }
    }
};

// Numbers the bands from 1, with a position on a border belonging to the lower band: for a width
// of 100, 100 gives 1, 101 and 200 give 2, and 201 gives 3.
int64_t banda(int64_t posizione, int64_t larghezza)
{
    if (posizione <= larghezza)
        return 1;
    return (posizione + larghezza - 1) / larghezza;
}

} // namespace

// ---- Parameters ----

namespace {
// Each value of the summary with its last-run lines of the two modes, so that
// reading and storing walk the same table.
template <typename T, typename U>
struct LineaParametro {
    // The two value types differ for the choices, which are int in the parameters and 64-bit in
    // the last-run settings; reading narrows them with a cast.
    T ParametriRiepilogo::*valore;
    U rUltimo::*barre;
    U rUltimo::*pannelli;
};
using Casella = LineaParametro<bool, bool>;
using Scelta = LineaParametro<int, int64_t>;

// A new yes/no parameter needs one row here to be both read and stored; forgotten here, it would
// be lost between runs.
constexpr Casella caselle[] = {
    {&ParametriRiepilogo::UnisciPezzi, &rUltimo::RiepilogoUnisciPezziBarre, &rUltimo::RiepilogoUnisciPezziPannelli},
    {&ParametriRiepilogo::UnisciScarti, &rUltimo::RiepilogoUnisciScartiBarre, &rUltimo::RiepilogoUnisciScartiPannelli},
    {&ParametriRiepilogo::UnisciResti, &rUltimo::RiepilogoUnisciRestiBarre, &rUltimo::RiepilogoUnisciRestiPannelli},
    {&ParametriRiepilogo::OrdineDisegno, &rUltimo::RiepilogoOrdineDisegnoBarre,
     &rUltimo::RiepilogoOrdineDisegnoPannelli},
    {&ParametriRiepilogo::SoloPezzi, &rUltimo::RiepilogoSoloPezziBarre, &rUltimo::RiepilogoSoloPezziPannelli},
    {&ParametriRiepilogo::Descrizione, &rUltimo::RiepilogoDescrizioneBarre, &rUltimo::RiepilogoDescrizionePannelli},
    {&ParametriRiepilogo::PezziCrescente, &rUltimo::RiepilogoPezziCrescenteBarre,
     &rUltimo::RiepilogoPezziCrescentePannelli},
    {&ParametriRiepilogo::OrdinaDifferenza, &rUltimo::RiepilogoOrdinaDifferenzaBarre,
     &rUltimo::RiepilogoOrdinaDifferenzaPannelli},
    {&ParametriRiepilogo::OrdinaNumero, &rUltimo::RiepilogoOrdinaNumeroBarre, &rUltimo::RiepilogoOrdinaNumeroPannelli},
    {&ParametriRiepilogo::Automatico, &rUltimo::RiepilogoAutomaticoBarre, &rUltimo::RiepilogoAutomaticoPannelli},
};
constexpr Scelta scelte[] = {
    {&ParametriRiepilogo::MisurePannelli, &rUltimo::RiepilogoMisurePanBarre, &rUltimo::RiepilogoMisurePanPannelli},
    {&ParametriRiepilogo::MisurePezzi, &rUltimo::RiepilogoMisurePezBarre, &rUltimo::RiepilogoMisurePezPannelli},
    {&ParametriRiepilogo::Separatore, &rUltimo::RiepilogoSeparatoreBarre, &rUltimo::RiepilogoSeparatorePannelli},
};
} // namespace

// The mode at the time of the call picks the column, so bars and panels keep separate settings.
ParametriRiepilogo LeggiParametriRiepilogo()
{
    ParametriRiepilogo p;
    for (const Casella& c : caselle)
        p.*c.valore = Ultimo.*(ModoBarre ? c.barre : c.pannelli);
    for (const Scelta& c : scelte)
        p.*c.valore = int(Ultimo.*(ModoBarre ? c.barre : c.pannelli));
    return p;
}

// Writes the values of the current mode and leaves the other mode's alone. A change of mode
// between reading and saving would put one mode's choices into the other's settings.
void SalvaParametriRiepilogo(const ParametriRiepilogo& p)
{
    for (const Casella& c : caselle)
        Ultimo.*(ModoBarre ? c.barre : c.pannelli) = p.*c.valore;
    for (const Scelta& c : scelte)
        Ultimo.*(ModoBarre ? c.barre : c.pannelli) = p.*c.valore;
}

QString SeparatoreRiepilogo(int scelta)
{
    switch (scelta) {
    case 1: return QStringLiteral("| ");
    case 2: return QStringLiteral("- ");
    // Any other stored value, 0 included, falls back to the plus sign. UnisciMisure splits on this
    // same string, so the choice must not change between filling the cells and merging them.
    default: return QStringLiteral("+ ");
    }
}

// ---- Summary ----

void Riepilogo::Prepara(const rListePiano& liste)
{
    // The twelfth column, the starting count, exists only with tolerance; measure columns are
    // added after these.
    Griglia.setColCount(Tolleranza ? 12 : 11);
    // A row for every plan: the table grows with the result.
    Griglia.setRowCount(int(std::max<int64_t>(6, liste.ListaUtilizzati.Conta() + 6)));
    Griglia.setFixedRows(1);
    Griglia.setCell(RpNumeroRiga, 0, DFT(QStringLiteral("N.")));
    Griglia.setCell(RpMateriale, 0, DFT(QStringLiteral("Materiale")));
    Griglia.setCell(RpNumero, 0, DFT(QStringLiteral("Numero")));
    Griglia.setCell(RpMisura, 0, ParoleArticolo.SingolareTradotto);
    // An empty heading, together with empty cells, is what makes Stampa leave the description
    // column out.
    Griglia.setCell(RpDescrizione, 0, Parametri.Descrizione ? DFT(QStringLiteral("Descrizione")) : QString());
    Griglia.setCell(RpPezzi, 0, DFT(QStringLiteral("Pezzi")));
    Griglia.setCell(RpScarti, 0, DFT(QStringLiteral("Scarti")));
    Griglia.setCell(RpResti, 0, DFT(QStringLiteral("Resti")));
    Griglia.setCell(RpPriorita, 0, DFT(QStringLiteral("Pr.")));
    Griglia.setCell(RpRiepilogo, 0, DFT(QStringLiteral("Riepilogo")));
    Griglia.setCell(RpPiani, 0, ParoleArticolo.PluraleTradotto);
    if (Tolleranza)
        Griglia.setCell(RpNumeroIniziale, 0, DFT(QStringLiteral("N.Iniz.")));
}

// The material column decides which rows are in use, so clearing a row is enough to take it out of
// the count.
int Riepilogo::UltimaRiga() const { return UltimaRigaUsata(Griglia, RpMateriale); }

// The stages depend on each other: merging needs the filled cells, grouping compares the merged
// texts, and the row text quotes the final counts, so it is written after both.
void Riepilogo::Crea(rListePiano& liste, bool messaggi, const AvanzamentoRiepilogo& avanzamento)
{
    Messaggio.clear();
    const auto passo = [&](const char* nome, double frazione) {
        if (avanzamento)
            avanzamento(QString::fromLatin1(nome), frazione);
    };
    passo("Tabella", 0);
    const QString separatore = SeparatoreRiepilogo(Parametri.Separatore);
    const bool ordineDisegno = Parametri.OrdineDisegnoVisibile() && Parametri.OrdineDisegno;

    Prepara(liste); // also drops the measure columns of the last build
    for (int r = 1; r < Griglia.rowCount(); ++r)
        Griglia.clearRow(r);

    const RecordPerPiano prodotti(liste.ListaProdotti);
    const RecordPerPiano sfridi(liste.ListaSfridi);
    const RecordPerPiano rimanenti(liste.ListaRimanenti);

    // The measures of one kind of one plan, in list order or by bands.
    const auto listaMisure = [&](const rListaPiano& lista, const RecordPerPiano& indice, int64_t piano,
                                 bool pezzi, bool unisci) {
        const auto trovati = indice.perPiano.constFind(piano);
        if (trovati == indice.perPiano.constEnd())
            return QString();
        // The order is changed on a copy, leaving the index as it was.
        std::vector<Nodo> ordine = *trovati;
        // Sorting by bands is pointless when the measures will be merged, since UnisciMisure puts
        // them in its own order. The stable sort keeps the list order within a band.
        if (ordineDisegno && !unisci && ordine.size() > 1)
            std::stable_sort(ordine.begin(), ordine.end(), [&](Nodo a, Nodo b) {
                return banda(lista[a].X, indice.larghezzaBanda) < banda(lista[b].X, indice.larghezzaBanda);
            });
        QString testo;
        for (const Nodo n : ordine) {
            const rNodoPiano& r = lista[n];
            const QString misura = pezzi
                ? TestoDimensioniPezzo(DatiProdotto(liste.ListaDescrPezzi, r.idRiga),
                                       PezzoRuotato(&r, liste.ListaDescrPezzi), Parametri.MisurePezzi, r.AltzNetta,
                                       r.LargNetta)
                : TestoDimensioni(r.AltzNetta, r.LargNetta);
            testo = testo.isEmpty() ? misura : UnisciSePrimo(testo, separatore) + misura;
        }
        return testo;
    };

    // Plans in the order they were made: ListaUtilizzati holds the last first.
    std::vector<Nodo> utilizzati;
    for (auto it = liste.ListaUtilizzati.begin(); it != liste.ListaUtilizzati.end(); ++it)
        utilizzati.push_back(it.Handle());
    std::reverse(utilizzati.begin(), utilizzati.end());

    int riga = 0;
    int64_t fatti = 0;
    const double totale = std::max<double>(1, double(utilizzati.size()));
    for (const Nodo u : utilizzati) {
        // Progress is reported every 64 plans and this stage covers the first 0.6 of it: 128 plans
        // out of 256 report 0.3.
        if (avanzamento && ++fatti % 64 == 0)
            passo("Tabella", 0.6 * double(fatti) / totale);
        const rNodoPiano& usato = liste.ListaUtilizzati[u];
        // A filter of 0 or less lets all materials through. Skipped plans use up no row number,
        // because the row advances further down.
        if (Filtro > 0 && usato.idMat != Filtro)
            continue;
        const int64_t piano = usato.Piano;
        Nodo disponibile = NessunNodo;
        // A used item whose plan has no matching stock record gets no row.
        if (piano <= 0 || !CercaPanDisp(liste, piano, disponibile))
            continue;
        const rNodoPiano& pannello = liste.ListaDisponibili[disponibile];
        ++riga;
        Griglia.setCell(RpNumeroRiga, riga, QString::number(riga));
        Griglia.setCell(RpMateriale, riga, NomeDaId(liste.TabellaNomi, pannello.idMat));
        // Each plan starts with a count of 1, which Raggruppa adds up.
        Griglia.setCell(RpNumero, riga, QStringLiteral("1"));
        Griglia.setCell(RpMisura, riga,
                        NessunRifilo() ? TestoDimensioni(pannello.AltzNetta, pannello.LargNetta)
                                       : TestoDimensioniPannello(Parametri.MisurePannelli, pannello.AltzNetta,
                                                                 pannello.LargNetta));
        if (Parametri.Descrizione)
            Griglia.setCell(RpDescrizione, riga, DatiProdotto(liste.ListaDescrPannelli, pannello.idRiga));
        Griglia.setCell(RpPezzi, riga,
                        listaMisure(liste.ListaProdotti, prodotti, piano, true, Parametri.UnisciPezzi));
        Griglia.setCell(RpScarti, riga, listaMisure(liste.ListaSfridi, sfridi, piano, false, Parametri.UnisciScarti));
        Griglia.setCell(RpResti, riga,
                        listaMisure(liste.ListaRimanenti, rimanenti, piano, false, Parametri.UnisciResti));
        // The priority is worked back from the sort key: a key of 50000000 shows 2, and one of
        // 20000000 shows 5. Keys up to 2 leave the cell empty.
        if (pannello.Chiave > 2)
            Griglia.setCell(RpPriorita, riga, QString::number(std::llround(100000000.0 / pannello.Chiave)));
        // Stored with its dashes, so grouping can simply join the cells of several plans.
        Griglia.setCell(RpPiani, riga, token(piano));
        if (Tolleranza)
            Griglia.setCell(RpNumeroIniziale, riga, Griglia.cell(RpNumero, riga));
    }

    // Merging comes before grouping because equal rows are found by their texts: two plans with
    // the same pieces in a different order match only once both read as sorted counts.
    if (Parametri.UnisciQualcosa()) {
        passo("Unisci Misure", 0.6);
        for (int r = 1; r <= riga; ++r) {
            if (Parametri.UnisciPezzi)
                UnisciMisure(r, RpPezzi);
            if (Parametri.UnisciScarti)
                UnisciMisure(r, RpScarti);
            if (Parametri.UnisciResti)
                UnisciMisure(r, RpResti);
        }
    }
    if (Raggruppato) {
        passo("Raggruppa 1", 0.75);
        Raggruppa(messaggi);
    }
    passo("Dati Colonne", 0.9);
    for (int r = 1, ultima = UltimaRiga(); r <= ultima; ++r)
        Griglia.setCell(RpRiepilogo, r, TestoRiga(r));
    // Set after Raggruppa, which may have turned Raggruppato off and has already used the former
    // value of this flag for the multiples.
    MultiploVisibile = !Raggruppato;
    if (Raggruppato && Parametri.OrdinaNumero) {
        // The largest counts come first. The row texts are already written at this point and move
        // along with their rows.
        passo("Raggruppa 2", 0.95);
        OrdinaGriglia(Griglia, RpNumero, 0, 1, RpMateriale, true, false);
    }
    passo("Dati Colonne", 1);
}

// Turns a list of measures into counts and adds the same counts in columns headed by the measure.
// With the plus separator and ascending order, "500+ 300+ 500" becomes "1=300   2=500   ", and the
// columns 300 and 500 receive 1 and 2.
void Riepilogo::UnisciMisure(int riga, int colonna)
{
    // The separator with its blank: a "-" inside a piece's text is no
    // separator.
    const QString separatore = SeparatoreRiepilogo(Parametri.Separatore);
    std::map<QString, int> conteggi;
    QStringList ordine;
    for (const QString& parte : Griglia.cell(colonna, riga).split(separatore)) {
        const QString t = parte.trimmed();
        if (t.isEmpty())
            continue;
        // A measure enters the list at its first appearance, so each one is there once however
        // often it repeats.
        if (conteggi[t]++ == 0)
            ordine << t;
    }
    const bool crescente = Parametri.PezziCrescente;
    std::stable_sort(ordine.begin(), ordine.end(), [crescente](const QString& a, const QString& b) {
        double va = 0, vb = 0;
        // Two numbers are compared by value, putting 90 before 100, where text order would do the
        // opposite. Otherwise the upper-case texts decide.
        const bool prima = misuraNumerica(a, va) && misuraNumerica(b, vb) ? va < vb : a.toUpper() < b.toUpper();
        // Descending order swaps the two sides rather than negating the result: equal measures
        // must compare false both ways, or std::stable_sort would have no valid order to work
        // with.
        const bool dopo = misuraNumerica(a, va) && misuraNumerica(b, vb) ? vb < va : b.toUpper() < a.toUpper();
        return crescente ? prima : dopo;
    });
    QString cella;
    for (const QString& t : ordine) {
        const int n = conteggi[t];
        cella += QString::number(n) + u'=' + t + QStringLiteral("   ");
        int colonnaMisura = -1;
        for (int c = PrimaColonnaMisure(); c < Griglia.colCount(); ++c)
            if (Griglia.cell(c, 0) == t) {
                colonnaMisura = c;
                break;
            }
        if (colonnaMisura < 0) {
            // A measure not yet seen gets a new column at the right end, so the columns follow the
            // order in which the measures turn up.
            colonnaMisura = std::max(Griglia.colCount(), PrimaColonnaMisure());
            Griglia.setColCount(colonnaMisura + 1);
            Griglia.setCell(colonnaMisura, 0, t);
        }
        // Pieces, waste and remnants of the same measure share one column, so the cell may already
        // hold a count from an earlier call for this row.
        Griglia.setCell(colonnaMisura, riga, SommaTesti(Griglia.cell(colonnaMisura, riga), QString::number(n), 1));
    }
    Griglia.setCell(colonna, riga, cella);
}

// Folds rows with equal texts into the first of them, closes the gaps and renumbers. If no two
// rows are equal, Raggruppato is switched off and the table stays as it was.
void Riepilogo::Raggruppa(bool messaggi)
{
    const int ultima = UltimaRiga();
    const int piani = ultima;
    // Rows are equal by their texts, so the first row of each set of equal
    // rows takes the later ones in order.
    QHash<QString, int> primaRiga;
    bool unito = false;
    for (int r = 1; r <= ultima; ++r) {
        // The separator character keeps neighbouring cells apart; without it "A" next to "BC"
        // would give the same key as "AB" next to "C".
        QString chiave = Griglia.cell(RpMateriale, r) + u'\x1f' + Griglia.cell(RpMisura, r) + u'\x1f'
                         + Griglia.cell(RpPezzi, r);
        // When only the pieces count, rows with different waste or remnants are grouped too, and
        // the first row's waste and remnants are the ones that stay visible.
        if (!Parametri.SoloPezzi)
            chiave += u'\x1f' + Griglia.cell(RpScarti, r) + u'\x1f' + Griglia.cell(RpResti, r);
        const auto trovata = primaRiga.constFind(chiave);
        if (trovata == primaRiga.constEnd()) {
            primaRiga.insert(chiave, r);
            continue;
        }
        const int i = *trovata;
        // Only the count and the plan numbers are carried over; the measure columns of the first
        // row go on showing the figures of a single plan.
        Griglia.setCell(RpNumero, i,
                        QString::number(numeroCella(Griglia.cell(RpNumero, i)) + numeroCella(Griglia.cell(RpNumero, r))));
        Griglia.setCell(RpPiani, i, Griglia.cell(RpPiani, i) + Griglia.cell(RpPiani, r));
        Griglia.clearRow(r);
        unito = true;
    }
    if (unito) {
        int verso = 0;
        for (int r = 1; r <= ultima; ++r) {
            if (Griglia.cell(RpMateriale, r).isEmpty())
                continue;
            // Rows move up over the cleared ones. The target is never below the row being read, so
            // no row is overwritten before it has been moved.
            if (++verso != r) {
                Griglia.copyRow(r, verso);
                Griglia.clearRow(r);
            }
        }
        if (messaggi) {
            if (verso == 1)
                Messaggio = DFT(QStringLiteral("Da ")) + QString::number(piani)
                            + DFT(QStringLiteral(" sono stati raggruppati in un solo piano di taglio"));
            else
                Messaggio = DFT(QStringLiteral("Da ")) + QString::number(piani)
                            + DFT(QStringLiteral(" sono stati raggruppati in ")) + QString::number(verso)
                            + DFT(QStringLiteral(" piani di taglio distinti"));
        }
        Rinumera(false);
        // Joined tokens such as "-1--4-" become "-1-4-". Neighbours then share a dash, and a
        // search for "-1-" or "-4-" still succeeds, which Commessa relies on.
        for (int r = 1; r <= verso; ++r)
            Griglia.setCell(RpPiani, r, Griglia.cell(RpPiani, r).replace(QStringLiteral("--"), QStringLiteral("-")).trimmed());
    } else {
        if (messaggi)
            Messaggio = DFT(QStringLiteral("Non vi sono piani di taglio uguali"));
        // Without the flag the row texts drop their count, and Crea makes the multiple available
        // again.
        Raggruppato = false;
    }
    const int righe = UltimaRiga();
    // The starting counts are taken after grouping and before the rounding to multiples, so the
    // rounding later shows up as a difference, just as an edited count does.
    if (Tolleranza)
        for (int r = 1; r <= righe; ++r)
            Griglia.setCell(RpNumeroIniziale, r, Griglia.cell(RpNumero, r));
    if (MultiploVisibile && Tolleranza && Multiplo > 1)
        for (int r = 1; r <= righe; ++r) {
            const double n = double(numeroCella(Griglia.cell(RpNumero, r)));
            const int64_t m = Multiplo;
            // Raises the count to the multiple: with 4, a count of 5 gives 1.25 + 0.49, rounded to
            // 2, so 8, while 8 gives 2.49 and stays at 8.
            Griglia.setCell(RpNumero, r, QString::number(m * std::llround(n / double(m) + 0.49)));
        }
}

QString Riepilogo::TestoRiga(int riga) const
{
    const QString misura = Griglia.cell(RpMisura, riga);
    // A row without a stock size is a blank one and gets no text.
    if (misura.isEmpty())
        return {};
    QString testo;
    if (Raggruppato)
        testo = Griglia.cell(RpNumero, riga) + QStringLiteral(" x ");
    // For example "3 x 3000 ---> 500+ 500 (20) [1980]", with waste in round brackets and remnants
    // in square ones; the leading count appears only on grouped tables.
    return testo + misura + QStringLiteral(" ---> ") + Griglia.cell(RpPezzi, riga) + QStringLiteral(" (")
           + Griglia.cell(RpScarti, riga) + u')' + QStringLiteral(" [") + Griglia.cell(RpResti, riga) + u']';
}

void Riepilogo::Rinumera(bool mantieniEsclusi)
{
    for (int r = 1, ultima = UltimaRiga(); r <= ultima; ++r) {
        // The exclusion mark lives in the number cell, so it has to be read before the new number
        // overwrites it; passing false wipes all marks.
        const bool escluso = mantieniEsclusi && RigaEsclusa(Griglia.cell(RpNumeroRiga, r));
        const QString n = QString::number(r);
        Griglia.setCell(RpNumeroRiga, r, escluso ? EscludiRiga(n) : n);
    }
}

void Riepilogo::EliminaEsclusi()
{
    // Read once before the loop, because clearing rows changes what UltimaRiga returns.
    const int ultima = UltimaRiga();
    int verso = 0;
    for (int r = 1; r <= ultima; ++r) {
        if (RigaEsclusa(Griglia.cell(RpNumeroRiga, r))) {
            Griglia.clearRow(r);
            continue;
        }
        if (++verso != r) {
            Griglia.copyRow(r, verso);
            Griglia.clearRow(r);
        }
    }
    Rinumera(false);
}

// Returns the row where the line now stands, so a caller can follow it; at either end nothing
// moves and the same row comes back. The heading in row 0 cannot be swapped.
int Riepilogo::Sposta(int riga, bool su)
{
    const int altra = su ? riga - 1 : riga + 1;
    if (riga < 1 || altra < 1 || riga > UltimaRiga() || altra > UltimaRiga())
        return riga;
    Griglia.swapRows(riga, altra);
    return altra;
}

bool Riepilogo::ColonnaNumerica(int colonna) const
{
    // The last test takes in the starting count and the measure columns after it, however many the
    // build has added.
    if (colonna == RpNumeroRiga || colonna == RpNumero || colonna == RpPriorita || colonna >= RpNumeroIniziale)
        return true;
    return ModoBarre && (colonna == RpMisura || colonna == RpScarti || colonna == RpResti);
}

void Riepilogo::Ordina(int colonna, bool crescente)
{
    OrdinaGriglia(Griglia, colonna, 0, 1, RpMateriale, ColonnaNumerica(colonna), crescente);
    // The numbers run from 1 again in the new order, while the exclusion marks stay with the lines
    // they belong to.
    Rinumera(true);
}

// Joins three parts with bars: waste under its heading, remnants under theirs, then the caller's
// text, as in "(Scarti) 20 35|[Resti] 1980|text". Empty cells are skipped.
QString Riepilogo::NoteStampa(const QString& testoRiepilogo) const
{
    const int ultima = UltimaRigaUsata(Griglia, RpRiepilogo);
    QString note = u'(' + Griglia.cell(RpScarti, 0) + u')';
    for (int r = 1; r <= ultima; ++r)
        if (!Griglia.cell(RpScarti, r).trimmed().isEmpty())
            note += u' ' + Griglia.cell(RpScarti, r);
    note += QStringLiteral("|[") + Griglia.cell(RpResti, 0) + u']';
    for (int r = 1; r <= ultima; ++r)
        if (!Griglia.cell(RpResti, r).trimmed().isEmpty())
            note += u' ' + Griglia.cell(RpResti, r);
    return note + u'|' + testoRiepilogo;
}

namespace {

// The printed-column choice of the columns that are printed, from the stored
// choice of every column; an empty stored choice keeps the usual first nine
// columns of the table.
QString SpunteStampate(const QString& tutte, const std::vector<int>& stampate)
{
    const QString si = RipetiSi(1);
    QString r;
    // Marks are picked by the column's original place. With columns 0, 2 and 12 printed and 11
    // marks stored, the first two are copied and column 12, beyond the end, gets "N".
    for (const int c : stampate)
        r += tutte.isEmpty() ? (c < 9 ? si : QStringLiteral("N")) : c < tutte.size() ? tutte.mid(c, 1) : QStringLiteral("N");
    return r;
}

// The choice made on the printed columns, back at their places in the
// stored choice; a column left out keeps its own mark.
void RiportaSpunte(QString& tutte, const QString& prima, const QString& dopo, const std::vector<int>& stampate)
{
    // An unchanged choice is not written back, so an empty one stays empty and goes on meaning the
    // usual columns.
    if (dopo == prima)
        return;
    // An empty choice is first written out up to the last printed column, so the unprinted ones
    // keep their usual mark. This needs at least one printed column, which Stampa makes sure of.
    if (tutte.isEmpty())
        for (int c = 0; c <= stampate.back(); ++c)
            tutte += c < 9 ? RipetiSi(1) : QStringLiteral("N");
    for (size_t i = 0; i < stampate.size() && qsizetype(i) < dopo.size(); ++i) {
        const int c = stampate[i];
        while (tutte.size() <= c)
            tutte += u'N';
        tutte[c] = dopo.at(qsizetype(i));
    }
}

} // namespace

// Prints a reduced copy of the table. The column choices are stored for the full table, so they
// are translated to the copy before printing and carried back afterwards; this const method
// therefore still changes the last-run settings.
void Riepilogo::Stampa(const QString& titolo, const QString& testoRiepilogo) const
{
    // A column with neither a heading nor a value (the description while
    // descriptions are not shown) is left out: printed it was an empty
    // column, and the column choice offered it as "Colonna 5".
    const int ultima = UltimaRiga();
    std::vector<int> stampate;
    for (int c = 0; c < Griglia.colCount(); ++c) {
        bool vuota = Griglia.cell(c, 0).trimmed().isEmpty();
        for (int r = 1; vuota && r <= ultima; ++r)
            vuota = Griglia.cell(c, r).trimmed().isEmpty();
        if (!vuota)
            stampate.push_back(c);
    }
    if (stampate.empty())
        return;
    // Column i of the copy is column stampate[i] of the table, and everything handed to the print
    // must use the copy's numbering.
    StringGrid copia(int(stampate.size()), Griglia.rowCount(), Griglia.name());
    copia.setFont(Griglia.fontName(), Griglia.fontSize());
    copia.setFixedRows(Griglia.fixedRows());
    InsiemeColonne sinistra, centrate;
    for (size_t i = 0; i < stampate.size(); ++i) {
        const int c = stampate[i];
        copia.setColWidth(int(i), Griglia.colWidth(c));
        for (int r = 0; r < Griglia.rowCount(); ++r)
            copia.setCell(int(i), r, Griglia.cell(c, r));
        // The test uses the original column, the sets take its place in the copy.
        if (c == RpDescrizione || c == RpRiepilogo || c == RpPiani)
            sinistra << int(i);
        else
            centrate << int(i);
    }
    const int chiave = int(std::find(stampate.begin(), stampate.end(), int(RpRiepilogo)) - stampate.begin());
    QString barre = SpunteStampate(Ultimo.ColonneSlot8Barre, stampate);
    QString pannelli = SpunteStampate(Ultimo.ColonneSlot8Pannelli, stampate);
    // Kept to find out whether the choice was changed during printing.
    const QString barrePrima = barre, pannelliPrima = pannelli;
    // The page names the job, as the plan pages do.
    StampaGrigliaModo(copia, titolo + TitoloCommessa(), NoteStampa(testoRiepilogo), sinistra, {}, centrate, true,
                      chiave, 8, barre, pannelli);
    RiportaSpunte(Ultimo.ColonneSlot8Barre, barrePrima, barre, stampate);
    RiportaSpunte(Ultimo.ColonneSlot8Pannelli, pannelliPrima, pannelli, stampate);
}

namespace {
int sfondoRicerca(int colonna, int riga, int colonnaTrovata, int rigaTrovata, int pari)
{
    // A found row of 0 or less means no search result, so the heading is not coloured as one.
    if (riga == rigaTrovata && rigaTrovata > 0)
        return colonna == colonnaTrovata ? ColoreRGB(0, 242, 0) : ColoreRGB(166, 255, 166);
    return riga % 2 == 1 ? ColoreRGB(255, 255, 255) : pari;
}
} // namespace

ColoriCella ColoriRiepilogo(int colonna, int riga, int colonnaTrovata, int rigaTrovata)
{
    ColoriCella c;
    if (colonna == RpMisura || colonna == RpDescrizione)
        c.Testo = ColoreRGB(0, 0, 128);
    else if (colonna == RpPezzi)
        c.Testo = ColoreRGB(128, 0, 0);
    else if (colonna == RpPriorita || colonna == RpRiepilogo)
        c.Testo = ColoreRGB(255, 0, 0);
    c.Sfondo = sfondoRicerca(colonna, riga, colonnaTrovata, rigaTrovata, ColoreRGB(242, 240, 227));
    // Applied last, so the two columns stand out from the stripes and from a found row alike.
    if (colonna == RpMateriale || colonna == RpNumero)
        c.Sfondo = SchiarisciColore(c.Sfondo, -15);
    return c;
}

ColoriCella ColoriCommessa(const StringGrid& griglia, int colonna, int riga, int colonnaTrovata, int rigaTrovata)
{
    ColoriCella c;
    const QString differenza = griglia.cell(CmDifferenza, riga).trimmed();
    // The difference is read back from its cell, where a shortage begins with a minus sign.
    const bool negativa = differenza.startsWith(u'-');
    if (colonna == CmIniziali || colonna == CmMisura1)
        c.Testo = ColoreRGB(0, 0, 128);
    else if (colonna == CmTotali)
        c.Testo = ColoreRGB(128, 0, 0);
    else if (colonna == CmEliminati)
        c.Testo = ColoreRGB(255, 0, 0);
    else if (colonna == CmDifferenza || colonna == CmPercento)
        c.Testo = negativa ? ColoreRGB(255, 0, 0) : ColoreRGB(0, 128, 0);
    // A search result takes precedence over the shortage colour, and that over the stripes.
    if (riga == rigaTrovata && rigaTrovata > 0)
        c.Sfondo = sfondoRicerca(colonna, riga, colonnaTrovata, rigaTrovata, 0);
    else if (negativa)
        c.Sfondo = ColoreRGB(255, 225, 225);
    else
        c.Sfondo = sfondoRicerca(colonna, riga, -1, -1, ColoreRGB(235, 235, 241));
    if (colonna == CmDifferenza || colonna == CmPercento)
        c.Sfondo = SchiarisciColore(c.Sfondo, -15);
    return c;
}

// ---- Job balance ----

void Commessa::Prepara()
{
    Griglia.setColCount(ModoBarre ? 11 : 12);
    Griglia.setFixedRows(1);
    const char* titoli[] = {"Cod.", "Riferimento", "Materiale", "Iniziali", "Totali",
                            "Eliminati", "Prodotti", "Differenza", "%", "Note"};
    // The titles fill columns 0 to 9 by position, so their order must match the column constants;
    // the size headings follow separately.
    for (int c = 0; c < 10; ++c)
        Griglia.setCell(c, 0, DFT(QString::fromLatin1(titoli[c])));
    Griglia.setCell(CmMisura1, 0, TitoloDimensione1());
    if (!ModoBarre)
        Griglia.setCell(CmMisura2, 0, TitoloDimensione2());
    // A minimum already set for the plan is kept; the parameter fills in only when there is none.
    if (MinimoPianiUgualiRiepilogo <= 0) {
        MinimoPianiUgualiRiepilogo = Parametri.MinimoPianiUguali;
    }
    Minimo = MinimoPianiUgualiRiepilogo;
}

// Replaces the remembered input with values that ordinary input does not match, so the next
// Ricalcola runs even when asked to do so only on a change.
void Commessa::Azzera()
{
    m_ultimoMinimo = -33;
    m_ultimoTesto = QStringLiteral("-33");
    m_ultimoMoltiplicatore.clear();
}

// Recomputes the produced pieces from the summary rows and refills the balance; false means
// nothing was done. The change test looks at the minimum, the added plans and the multiplier, not
// at counts edited in the summary, so after such an edit it must be called with soloSeCambiato
// false.
bool Commessa::Ricalcola(Riepilogo& riepilogo, rListePiano& liste, bool soloSeCambiato)
{
    if (soloSeCambiato && Minimo == m_ultimoMinimo && PianiAggiunti.trimmed() == m_ultimoTesto
        && Moltiplicatore == m_ultimoMoltiplicatore)
        return false;
    if (!Abilitato)
        return false;
    // 1. The minimum stays with the plan (and with the parameters the
    // solutions file writes).
    m_ultimoMinimo = Minimo;
    MinimoPianiUgualiRiepilogo = Minimo;
    Parametri.MinimoPianiUguali = Minimo;
    // 2, 3. Exclusion of the rows cut fewer times than the minimum.
    StringGrid& g = riepilogo.Griglia;
    // Old exclusion marks are dropped first, so the marks reflect the present minimum alone.
    riepilogo.Rinumera(false);
    const int ultima = riepilogo.UltimaRiga();
    QHash<int64_t, int> esclusi;
    if (Minimo > 1)
        for (int r = 1; r <= ultima; ++r)
            if (numeroCella(g.cell(RpNumero, r)) < Minimo) {
                g.setCell(RpNumeroRiga, r, EscludiRiga(g.cell(RpNumeroRiga, r)));
                // A grouped row stands for several plans, and all of them are excluded with it.
                for (const int64_t p : pianiDellaCella(g.cell(RpPiani, r)))
                    esclusi[p] = 1;
            }
    // The pieces of every order row, by plan.
    QHash<int64_t, std::vector<std::pair<int64_t, int64_t>>> pezzi; // row id -> (plan, quantity)
    // The row id is taken without its sign, because the lookup below goes by the order row's own
    // number.
    for (const rNodoPiano& r : liste.ListaProdotti)
        if (r.Piano > 0)
            pezzi[std::abs(r.idRiga)].push_back({r.Piano, r.Quantita});
    // A count per plan token: how many times its pieces are added (or taken).
    const auto primaRigaDelPiano = [&](int64_t piano) {
        const QString t = token(piano);
        for (int r = 1; r <= ultima; ++r)
            if (g.cell(RpPiani, r).contains(t))
                return r;
        return -1;
    };
    // Takes the exclusion mark off the first row naming each plan. The plan stays in esclusi, so
    // its own pieces are still subtracted below.
    const auto includi = [&](const QHash<int64_t, int64_t>& volte) {
        for (auto it = volte.constBegin(); it != volte.constEnd(); ++it) {
            const int r = primaRigaDelPiano(it.key());
            if (r > 0)
                g.setCell(RpNumeroRiga, r, IncludiRiga(g.cell(RpNumeroRiga, r)));
        }
    };
    // 5. Added plans: "3 5" and the multiplier.
    const QString testo = PianiAggiunti.trimmed();
    // The trimmed text goes back into the field, the same form the change test remembers and
    // compares.
    PianiAggiunti = testo;
    m_ultimoTesto = testo;
    m_ultimoMoltiplicatore = Moltiplicatore;
    QHash<int64_t, int64_t> aggiunti; // plan -> occurrences × multiplier
    // A multiplier that cannot be read counts as 0, and then no plan is added.
    const int64_t moltiplicatore = numeroCella(Moltiplicatore);
    if (!testo.isEmpty() && moltiplicatore != 0) {
        QString lista = testo;
        // Each number ends up with dashes of its own: "3 3 5" becomes "-3--3--5-", so a repeated
        // plan counts twice. With a single dash between them, two neighbours would share it.
        lista.replace(u'-', u' ').replace(QStringLiteral(" "), QStringLiteral("--"));
        lista = u'-' + lista + u'-';
        for (auto it = pezzi.constBegin(); it != pezzi.constEnd(); ++it)
            for (const auto& [piano, q] : it.value())
                if (!aggiunti.contains(piano)) {
                    const int volte = ContaOccorrenze(token(piano), lista);
                    if (volte > 0)
                        aggiunti[piano] = int64_t(volte) * moltiplicatore;
                }
        includi(aggiunti);
    }
    // 6. Edited counts, applied as a count per plan.
    QHash<int64_t, int64_t> cambiati; // plan -> Numero - N.Iniz.
    for (int r = 1; r <= ultima; ++r) {
        const int64_t differenza = numeroCella(g.cell(RpNumero, r)) - numeroCella(g.cell(RpNumeroIniziale, r));
        const std::vector<int64_t> piani = pianiDellaCella(g.cell(RpPiani, r));
        // The plans of a grouped row are alike, so the whole difference goes to the first: a row
        // "-1-4-" raised from 2 to 5 adds plan 1 three times more.
        if (differenza != 0 && !piani.empty())
            cambiati[piani.front()] += differenza;
    }
    includi(cambiati);
    // 4 to 6 on the produced counts.
    for (rProdIniz& d : liste.ListaDescrPezzi) {
        // Starts from the total each time rather than from the last result, so repeated calls do
        // not pile up.
        int64_t prodotti = d.nPez4t;
        const auto trovati = pezzi.constFind(d.idP);
        if (trovati != pezzi.constEnd())
            for (const auto& [piano, q] : *trovati) {
                // Exclusion and addition work independently. From a total of 20, an excluded plan
                // with 4 pieces leaves 16, and a plan with 6 pieces added twice brings it to 28; a
                // plan both excluded and added once comes out even.
                if (esclusi.contains(piano))
                    prodotti -= q;
                prodotti += q * aggiunti.value(piano, 0);
                prodotti += q * cambiati.value(piano, 0);
            }
        d.nPez5p = prodotti;
    }
    Riempi(liste);
    return true;
}

void Commessa::Riempi(const rListePiano& liste)
{
    const int64_t spessore = Parametri.Spessore;
    // Room for the heading plus spare empty rows below the last order row.
    Griglia.setRowCount(int(liste.ListaDescrPezzi.size()) + 3);
    for (int r = 1; r < Griglia.rowCount(); ++r)
        Griglia.clearRow(r);
    int riga = 0;
    // The order rows in the order they were entered (the list holds the last first).
    for (auto it = liste.ListaDescrPezzi.rbegin(); it != liste.ListaDescrPezzi.rend(); ++it) {
        const rProdIniz& d = *it;
        ++riga;
        Griglia.setCell(CmCodice, riga, QString::number(d.idP));
        Griglia.setCell(CmRiferimento, riga, d.sRif3);
        Griglia.setCell(CmMateriale, riga, d.sMat);
        Griglia.setCell(CmIniziali, riga, QString::number(d.nPez3i));
        Griglia.setCell(CmTotali, riga, QString::number(d.nPez4t));
        // Shown only when pieces were taken away: 20 in total and 16 produced give 4. When added
        // plans raise the count above the total, the cell stays empty.
        if (d.nPez4t - d.nPez5p > 0)
            Griglia.setCell(CmEliminati, riga, QString::number(d.nPez4t - d.nPez5p));
        Griglia.setCell(CmProdotti, riga, QString::number(d.nPez5p));
        // Produced minus ordered, so a shortage is negative; ColoriCommessa colours the row by
        // this sign.
        Griglia.setCell(CmDifferenza, riga, QString::number(d.nPez5p - d.nPez3i));
        Griglia.setCell(CmPercento, riga, TestoVariazione(true, double(d.nPez3i), double(d.nPez5p)));
        Griglia.setCell(CmNote, riga, d.sNote);
        // The stored sizes include the kerf, which is taken off to show the real size.
        Griglia.setCell(CmMisura1, riga, TestoLunghezza(d.Larg - spessore));
        if (!ModoBarre)
            Griglia.setCell(CmMisura2, riga, TestoLunghezza(d.Altz - spessore));
    }
    if (OrdinaDifferenza) {
        // Ascending order brings the largest shortages to the top, and the cursor goes to the
        // first row to show them.
        OrdinaGriglia(Griglia, CmDifferenza, 0, 1, CmMateriale, true, true);
        Griglia.setCurrent(Griglia.col(), 1);
    } else {
        // Otherwise the cursor goes to the first free row, held within the table.
        Griglia.setCurrent(Griglia.col(), std::min(riga + 1, Griglia.lastRow()));
    }
}

bool Commessa::ColonnaNumerica(int colonna) const
{
    // The range test relies on the count columns lying side by side, from the initial pieces to
    // the difference.
    return colonna == CmCodice || (colonna >= CmIniziali && colonna <= CmDifferenza) || colonna == CmMisura1
           || (!ModoBarre && colonna == CmMisura2);
}

void Commessa::Ordina(int colonna, bool crescente)
{
    // No renumbering follows, since the first column holds the order row's own number and must
    // move with it.
    OrdinaGriglia(Griglia, colonna, 0, 1, CmMateriale, ColonnaNumerica(colonna), crescente);
}

int Commessa::UltimaRiga() const { return UltimaRigaUsata(Griglia, CmMateriale); }

void Commessa::Stampa(const QString& titolo) const
{
    InsiemeColonne destra{CmIniziali, CmTotali, CmEliminati, CmProdotti, CmDifferenza, CmMisura1};
    // The second size has a column in panel mode only, so its alignment is added only there.
    if (!ModoBarre)
        destra << CmMisura2;
    StampaGrigliaModo(Griglia, titolo, QString(), {CmRiferimento, CmNote}, destra, {CmCodice, CmMateriale, CmPercento},
                      true, CmMateriale, 9, Ultimo.ColonneSlot9Barre, Ultimo.ColonneSlot9Pannelli);
}

} // namespace bralvo
