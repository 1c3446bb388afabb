// The availability summary as data: filling it from the two tables, the least
// number of stock items per material, coverage, totals, and the materials of
// the material choice.
#include "cutting/availability.h"

#include "foundation/grid_ops.h"
#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QSet>

#include <algorithm>

namespace bralvo {

// Adds stock and order rows up per material into one text grid, then works out from those sums how
// many stock items each material needs at least. Filling comes first and calculation second,
// because the calculation reads its figures back from the grid's cells. Both steps normally work
// on the shared Riepilogo, and the count for all materials ends up in NumeroPannelliOccorrenti.
// The two std::function hooks let other modules supply the window and the descriptions, and are
// tested before each call because they may be empty.
rRiepilogo Riepilogo;
double NumeroPannelliOccorrenti = 1;
std::function<void()> MostraDisponibilita;
BRALVO_ELENCA_COLLEGAMENTO(MostraDisponibilita);
std::function<QString(const QString& materiale)> DescrizioneMaterialeTabella;
BRALVO_ELENCA_COLLEGAMENTO(DescrizioneMaterialeTabella);

namespace {

// Both limits include the header row, so the grid has 11 to 9999 numbered rows.
constexpr int kRigheMinime = 12;
constexpr int kRigheMassime = 10000;
// Serves both as the text appended and as the mark that it has already been appended.
const QString kAltreDescrizioni = QStringLiteral(" + ...");

// Counts are written in format 1, the same format used when they are added up or read back.
QString testoConteggio(double n) { return FormattaNumero(1, false, n); }

} // namespace

void PreparaRiepilogo(StringGrid& griglia, int righe)
{
    StringGrid::Batch batch(griglia);
    griglia.setColCount(NumColRiepilogo);
    griglia.setRowCount(std::clamp(righe + 1, kRigheMinime, kRigheMassime));
    AzzeraCelle(griglia, 0, 0);
    const QString area = UnitaArea();
    const QStringList titoli{DFT(QStringLiteral("N.")),         DFT(QStringLiteral("Materiale")),
                             DFT(QStringLiteral("Descrizione")), DFT(QStringLiteral("Numero")),
                             DFT(QStringLiteral("Q.tà ")) + area, DFT(QStringLiteral("Numero")),
                             DFT(QStringLiteral("Q.ta ")) + area, DFT(QStringLiteral("Minimo")),
                             DFT(QStringLiteral("Copertura"))};
    for (int c = 0; c < NumColRiepilogo; ++c)
        griglia.setCell(c, 0, titoli.at(c));
    for (int r = 1; r < griglia.rowCount(); ++r)
        griglia.setCell(RiepNumero, r, QString::number(r));
    griglia.setCurrent(1, 1);
}

// Looks from the top for the material's row or the first empty one, so materials keep their order
// of first appearance and used rows stay contiguous.
void AggiungiRigaDisponibilita(StringGrid& griglia, bool pannello, const QString& materiale,
                               const QString& descrizione, const QString& numero, const QString& misura1,
                               const QString& misura2, bool& errore)
{
    const QString mat = PulisciMaiuscolo(materiale);
    if (mat.isEmpty())
        return;
    int riga = 1;
    while (riga < griglia.rowCount() && NonVuoto(griglia.cell(RiepMateriale, riga))
           && griglia.cell(RiepMateriale, riga) != mat)
        ++riga;
    // The grid is full and the material is new to it: the row is left out.
    if (riga >= griglia.rowCount())
        return;
    const double conteggio = double(TestoInt64Err(numero, errore));
    const double area = conteggio * double(LeggiMisura(misura1, errore)) * double(LeggiMisura(misura2, errore));
    const int colNumero = pannello ? RiepPannelli : RiepPezzi;
    // Relies on each quantity column standing directly right of its count column: 3 and 4 for
    // stock, 5 and 6 for pieces.
    const int colQuantita = colNumero + 1;
    if (Vuoto(griglia.cell(RiepMateriale, riga))) {
        griglia.setCell(RiepMateriale, riga, mat);
        griglia.setCell(RiepDescrizione, riga, descrizione);
        griglia.setCell(colNumero, riga, testoConteggio(conteggio));
        griglia.setCell(colQuantita, riga, TestoArea(area));
        return;
    }
    griglia.setCell(colNumero, riga, SommaTesti(griglia.cell(colNumero, riga), testoConteggio(conteggio), 1));
    griglia.setCell(colQuantita, riga,
                    SommaTesti(griglia.cell(colQuantita, riga), TestoArea(area), FormatoQuantita()));
    const QString scritta = griglia.cell(RiepDescrizione, riga);
    // Only stock rows can mark a differing description, since order rows pass an empty one. The
    // suffix test keeps a third description from adding the mark again.
    if (pannello && scritta != descrizione && !scritta.endsWith(kAltreDescrizioni))
        griglia.setCell(RiepDescrizione, riga, scritta + kAltreDescrizioni);
}

// Stock goes in before the order, so a material present in both takes its description from the
// stock. Minimum and coverage stay empty until CalcolaRiepilogo runs.
void RiempiRiepilogo(rRiepilogo& riepilogo, const StringGrid& pannelli, const StringGrid& commessa)
{
    StringGrid& g = riepilogo.Griglia;
    const int ultimaPannelli = UltimaRigaUsata(pannelli, 3);
    const int ultimaCommessa = UltimaRigaUsata(commessa, 3);
    StringGrid::Batch batch(g);
    // Allows one row for each source row, enough even if every material is different, up to the
    // grid's limit.
    PreparaRiepilogo(g, ultimaPannelli + ultimaCommessa);
    riepilogo.Totali = {};
    riepilogo.Insufficienti = false;
    bool errore = false;
    const rColonneGriglie& col = ColonneGriglie;
    for (int r = 1; r <= ultimaPannelli; ++r)
        if (!RigaEsclusa(pannelli.cell(0, r)))
            AggiungiRigaDisponibilita(g, true, pannelli.cell(2, r), pannelli.cell(1, r), pannelli.cell(3, r),
                                      pannelli.cell(4, r), SecondaMisuraModo(pannelli.cell(col.ColPanMisura2, r)),
                                      errore);
    for (int r = 1; r <= ultimaCommessa; ++r)
        if (!RigaEsclusa(commessa.cell(0, r)))
            AggiungiRigaDisponibilita(g, false, commessa.cell(2, r), QString(), commessa.cell(3, r),
                                      commessa.cell(4, r), SecondaMisuraModo(commessa.cell(col.ColOrdMisura2, r)),
                                      errore);
    // One flag gathers the unreadable numbers of both tables, so they are reported once, after the
    // filling.
    ErroreDatiNumerici(errore);
}

QString TestoCoperturaRiepilogo(double quantitaOccorrente, double quantitaOrdinata)
{
    const double copertura = DividiReale(quantitaOrdinata * 100, quantitaOccorrente);
    const QString testo = FormattaNumero(10, false, copertura) + u'%';
    return copertura >= 100 ? QStringLiteral(">>> ") + testo : testo;
}

// Writes only the minimum and coverage columns and never reads them, so it can run again with
// another filter on the same filling. The filter narrows only the returned count and its footer
// total; rows, other totals and the shortage flag still cover all materials.
double CalcolaRiepilogo(rRiepilogo& riepilogo, const FiltroMateriale& materiale)
{
    StringGrid& g = riepilogo.Griglia;
    const int formato = FormatoQuantita();
    const QString filtro = materiale ? PulisciMaiuscolo(*materiale) : QString();
    double occorrenti = 0;
    double sommaPannelli = 0, sommaQtaPannelli = 0, sommaPezzi = 0, sommaQtaPezzi = 0, sommaOccorrente = 0;
    riepilogo.Insufficienti = false;
    StringGrid::Batch batch(g);
    const int ultima = UltimaRigaUsata(g, RiepMateriale);
    for (int r = 1; r <= ultima; ++r) {
        const double b = TestoRealeZero(g.cell(RiepPannelli, r), 1);
        const double d = TestoRealeZero(g.cell(RiepQtaPannelli, r), formato);
        const double e = TestoRealeZero(g.cell(RiepPezzi, r), 1);
        const double q = TestoRealeZero(g.cell(RiepQtaPezzi, r), formato);
        // The average item, and as many of them as hold the order.
        const double h = DividiReale(d, b);
        // Rounds up with a small tolerance. Ten items of 57.96 in all average 5.796; an order of
        // 20 gives 3.45 + 0.49999 = 3.95, so 4. An exact 3 gives 3.49999 and stays 3. A zero
        // average gives 0 and avoids the division.
        const double minimo = Zero(h) ? 0 : double(ArrotondaPari(q / h + 0.49999));
        if (b < minimo) {
            g.setCell(RiepMinimo, r, QStringLiteral(">>>") + testoConteggio(minimo) + QStringLiteral("<<<"));
            riepilogo.Insufficienti = true;
        } else {
            g.setCell(RiepMinimo, r, testoConteggio(minimo));
        }
        // Measured against the minimum, not the whole stock: 20 out of 4 x 5.796 = 23.184 is about
        // 86.27%.
        g.setCell(RiepCopertura, r, TestoCoperturaRiepilogo(minimo * h, q));
        if (!materiale || g.cell(RiepMateriale, r) == filtro)
            occorrenti += minimo;
        sommaPannelli += b;
        sommaQtaPannelli += d;
        sommaPezzi += e;
        sommaQtaPezzi += q;
        sommaOccorrente += minimo * h;
    }
    // The total coverage divides the summed quantities, so large materials weigh more than in a
    // mean of the row percentages.
    riepilogo.Totali = {testoConteggio(sommaPannelli), FormattaNumero(formato, false, sommaQtaPannelli),
                        testoConteggio(sommaPezzi),    FormattaNumero(formato, false, sommaQtaPezzi),
                        testoConteggio(occorrenti),    TestoCoperturaRiepilogo(sommaOccorrente, sommaQtaPezzi)};
    return occorrenti;
}

// Uses the last filling of Riepilogo without refilling it, and replaces its footer totals with
// those for this filter.
double PannelliOccorrenti(const FiltroMateriale& materiale)
{
    return std::max(1.0, CalcolaRiepilogo(Riepilogo, materiale));
}

bool RiepilogoDisponibilita(rTabelleInput& tabelle, bool mostra)
{
    if (mostra) {
        // A roll counts as long as any order while the check runs.
        LunghezzaTotalePezzi = LunghezzaRotoloCheck;
        // On failure the earlier summary and NumeroPannelliOccorrenti remain as they were.
        if (!ControllaDisponibilita(tabelle))
            return false;
    }
    RiempiRiepilogo(Riepilogo, *tabelle.Pannelli, *tabelle.Commessa);
    // Must follow the filling, and comes before the window is shown so that the count is set even
    // when no window is installed.
    NumeroPannelliOccorrenti = PannelliOccorrenti();
    if (mostra && MostraDisponibilita)
        MostraDisponibilita();
    return true;
}

// The set finds repeats while the list keeps the order. The exclusion mark in column 0 is not
// consulted here, unlike in RiempiRiepilogo.
QStringList MaterialiDaOttimizzare(const StringGrid& griglia)
{
    QStringList materiali;
    QSet<QString> visti;
    const int ultima = UltimaRigaUsata(griglia, 3);
    for (int r = 1; r <= ultima; ++r) {
        const QString mat = Pulisci(griglia.cell(2, r));
        if (mat.isEmpty() || visti.contains(mat))
            continue;
        visti.insert(mat);
        materiali << mat;
    }
    return materiali;
}

// Without the hook the text ends after the arrow; calling an empty std::function would throw.
QString VoceMateriale(const QString& materiale)
{
    return materiale + QStringLiteral(" -> ")
        + (DescrizioneMaterialeTabella ? DescrizioneMaterialeTabella(materiale) : QString());
}

} // namespace bralvo
