// Commands that fill or mark the stock and order tables from elsewhere.
#include "mainwindow/table_commands.h"

#include "cutting/run_random.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/random_generator.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "materials/materials_table.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bralvo {

GeneratoreCasuale& CasualeTest()
{
    // A function-local static is built at the first call and seeded there once, so successive test
    // pieces go on along one sequence instead of starting again.
    static GeneratoreCasuale casuale{SemeNuovoRun()};
    return casuale;
}

namespace {

// The tables grow by this many rows whenever a command fills them past
// their last row, up to the last row a table may have.
constexpr int kCrescita = 30;
// This is a row index, not a count: with header row 0 the largest table has 10000 rows, which is
// why the growth below adds 1 after taking the minimum.
constexpr int kUltimaRigaTabella = 9999;

// Makes room for row `riga`; false past the last row a table may have.
bool RigaDisponibile(StringGrid& g, int riga)
{
    if (riga > kUltimaRigaTabella)
        return false;
    // With last row 30 and `riga` 31 the minimum is 60, so the table gets 61 rows; from last row
    // 9980 it stops at 9999. One call grows the table by a single step, so callers ask row by row
    // as they fill; a row more than 30 past the end would still give false.
    if (riga > g.lastRow())
        g.setRowCount(std::min(kUltimaRigaTabella, g.lastRow() + kCrescita) + 1);
    return riga <= g.lastRow();
}

// The rows the materials window handed back: one "|"-closed field per row
// in each of the selected-material texts.
std::vector<QStringList> RigheScelte()
{
    // The "|" marks in the code text decide how many rows there are, and the other texts are read
    // in step with it. Each returned row can therefore be indexed with the same Sel constants as
    // the source list.
    const QStringList& sel = TabellaMateriali.MaterialeSelezionato;
    std::vector<QStringList> righe;
    QString codici = sel.value(SelCodice);
    const int n = int(codici.count(u'|'));
    // EstraiCampo takes the first field off the text it is given, so the loop works on copies and
    // the selection in TabellaMateriali stays whole.
    std::vector<QString> resti(NumeroMaterialeSelezionato);
    for (int i = 0; i < NumeroMaterialeSelezionato; ++i)
        resti[size_t(i)] = sel.value(i);
    for (int r = 0; r < n; ++r) {
        QStringList riga;
        for (int i = 0; i < NumeroMaterialeSelezionato; ++i)
            riga << EstraiCampo(resti[size_t(i)]);
        righe.push_back(riga);
    }
    return righe;
}

// A row counts as empty by its description and code alone; a quantity or size left in it does not
// stop the material choice from filling it.
bool RigaSenzaDati(const StringGrid& g, int riga) { return Vuoto(g.cell(1, riga)) && Vuoto(g.cell(2, riga)); }

// The cell takes the chosen text, or keeps its own when that is blank.
void CellaOPropria(StringGrid& g, int colonna, int riga, const QString& scelto)
{
    if (NonVuoto(scelto))
        g.setCell(colonna, riga, scelto);
}

int64_t Limita(int64_t x, int64_t basso, int64_t alto)
{
    // The lower bound wins when the range is empty or reversed, so sizes of 0 give 0. With bounds
    // 200 and 3000, 50 becomes 200, 700 stays and 4000 becomes 3000.
    if (x <= basso || basso >= alto)
        return basso;
    return std::min(x, alto);
}

// A size of a result row with a margin added, as a length.
QString MisuraConMargine(const QString& testo, int64_t margine)
{
    // Without a margin the text passes through as it stands; with one it is read as a size,
    // enlarged and written again in the length format.
    if (margine == 0)
        return testo;
    return TestoLunghezzaVuota(MisuraDaTesto(testo) + margine);
}

QString TestoInseriti(int inseriti)
{
    // Zero gives an empty text, so the caller decides what to say when nothing was inserted.
    if (inseriti <= 0)
        return QString();
    if (inseriti == 1)
        return DFT(QStringLiteral("Inserito un nuovo materiale"));
    return DFT(QStringLiteral("Inseriti ")) + QString::number(inseriti) + DFT(QStringLiteral(" nuovi materiali"));
}

std::vector<rRigaMateriale> RigheDaPannelli(const StringGrid& pannelli)
{
    // The braces fill rRigaMateriale by position: code, description, quantity, first size, second
    // size. Code and description are swapped against the table's column order, and in linear mode
    // the first size stands in for the second too.
    const rColonneGriglie& k = ColonneGriglie;
    std::vector<rRigaMateriale> righe;
    const int ultima = UltimaRigaUsata3(pannelli);
    for (int r = 1; r <= ultima; ++r)
        righe.push_back({pannelli.cell(2, r), pannelli.cell(1, r), pannelli.cell(3, r), pannelli.cell(4, r),
                         ModoPannelli ? pannelli.cell(k.ColPanMisura2, r) : pannelli.cell(4, r)});
    return righe;
}

} // namespace

// ---- Material choice ----

QString FiltroMaterialiDaPannelli(const StringGrid& pannelli)
{
    // The leading mark closes every code on both sides, as in "|A|B|", so a code can be looked up
    // as "|A|" without matching part of a longer one. Repeated materials are repeated here, and a
    // stock without sizes gives just "|".
    QString filtro = QStringLiteral("|");
    const int ultima = UltimaRigaUsata(pannelli, 4);
    for (int r = 1; r <= ultima; ++r)
        filtro += pannelli.cell(2, r) + u'|';
    return filtro;
}

void SceltaMaterialePannelli(rTabelleDati& t, int comando)
{
    if (!t.Pannelli)
        return;
    StringGrid& g = *t.Pannelli;
    if (g.row() < 1)
        return;
    // The quantity switches its row with or without a materials window.
    if (comando == 0 && g.col() == 3) {
        // The quantity case comes before the test for a materials window because switching a row
        // needs none.
        InvertiAttivazioneRiga(g);
    } else if (comando == 1 || g.col() <= 2) {
        if (!ApriTabellaMateriali)
            return;
        // Any material of the table may go into the stock.
        FiltroMaterialiPannelli.clear();
        if (ApriTabellaMateriali(DFT(QStringLiteral("Materiale di cui è composto")), false, true)) {
            int riga = g.row();
            if (RigaSenzaDati(g, riga)) {
                // From an empty row the filling starts at the top of the empty block: with rows 1
                // to 3 filled and row 7 current, it starts at row 4. A current row that has a code
                // or description is overwritten in place.
                while (riga > 1 && RigaSenzaDati(g, riga - 1))
                    --riga;
                g.setRow(riga);
            }
            const rColonneGriglie& k = ColonneGriglie;
            StringGrid::Batch batch(g);
            for (const QStringList& scelta : RigheScelte()) {
                // A row without a code fills nothing.
                if (Vuoto(scelta.at(SelCodice)))
                    continue;
                // Room is asked for only after the code has been checked, and `riga` advances only
                // after a row is written, so selections without a code leave no gaps in the stock.
                if (!RigaDisponibile(g, riga))
                    break;
                g.setCell(2, riga, scelta.at(SelCodice));
                g.setCell(1, riga, scelta.at(SelDescrizione));
                g.setCell(k.ColPanNote, riga, scelta.at(SelNote));
                g.setCell(k.ColPanPr, riga, scelta.at(SelPriorita));
                // Quantity and sizes entered by hand survive a material that has none of its own,
                // while description, notes and priority above are replaced even by blanks.
                CellaOPropria(g, 3, riga, scelta.at(SelQuantita));
                CellaOPropria(g, 4, riga, scelta.at(SelMisura1));
                if (ModoPannelli)
                    CellaOPropria(g, k.ColPanMisura2, riga, scelta.at(SelMisura2));
                ++riga;
            }
        }
    }
    PannelliModificati = true;
    AggiornaTotaliPannelli(t);
    FotoMaterialePannelli(t);
}

bool DoppioClicTabella(rTabelleDati& t, bool commessa)
{
    const StringGrid* g = commessa ? t.Commessa : t.Pannelli;
    if (!g || g->row() < 1 || g->col() > 3)
        return false;
    // The reference code has its own handler, so a double click on it is accepted even when no
    // materials window is available.
    const bool riferimento = commessa && g->col() == 1 && Parametri.GestioneBordatura;
    if (g->col() <= 2 && !riferimento && !ApriTabellaMateriali)
        return false;
    commessa ? SceltaMaterialeCommessa(t, 0) : SceltaMaterialePannelli(t, 0);
    return true;
}

void SceltaMaterialeCommessa(rTabelleDati& t, int comando)
{
    if (!t.Commessa)
        return;
    StringGrid& g = *t.Commessa;
    // The row is fixed before any window opens, and the chosen material goes to this row.
    const int riga = g.row();
    if (riga < 1)
        return;
    // With reference codes off the reference column is one of the columns
    // that choose the material.
    if (comando == 0 && g.col() == 1 && Parametri.GestioneBordatura) {
        // The handler's result tells whether the reference was changed; on false neither the
        // totals nor the modified mark are touched.
        if (t.CodiceRiferimento && t.CodiceRiferimento(g, riga)) {
            AggiornaTotaliCommessa(t);
            CommessaModificata = true;
        }
        return;
    }
    if (comando == 0 && g.col() == 3) {
        InvertiAttivazioneRiga(g);
        AggiornaTotaliCommessa(t);
        return;
    }
    if (comando == 0 && g.col() > 2)
        return;
    if (!ApriTabellaMateriali || !t.Pannelli)
        return;
    // The filter must be set before the window opens: an order row chooses among the materials in
    // the stock table, whereas the stock's own choice clears the same filter.
    FiltroMaterialiPannelli = FiltroMaterialiDaPannelli(*t.Pannelli);
    if (!ApriTabellaMateriali(DFT(QStringLiteral("Materiale di cui è composto l'articolo")), false, false))
        return;
    const std::vector<QStringList> scelte = RigheScelte();
    if (scelte.empty())
        return;
    // An order row holds one material, so further selected rows are ignored. Quantity and sizes of
    // the order row are left alone.
    const QStringList& scelta = scelte.front();
    const rColonneGriglie& k = ColonneGriglie;
    StringGrid::Batch batch(g);
    g.setCell(2, riga, scelta.at(SelCodice));
    if (ModoPannelli)
        g.setCell(k.ColOrdRot, riga, scelta.at(SelRotazione));
    g.setCell(k.ColOrdColore, riga, TestoColore(CodiceColoreVena(scelta.at(SelColore))));
    CommessaModificata = true;
    AggiornaTotaliCommessa(t);
    FotoMaterialeCommessa(t);
}

// ---- Results brought back ----

rMarginiRiporto MarginiPannelli()
{
    // The values fill rMarginiRiporto by position, so their order must stay left, right, top,
    // bottom as in the struct.
    const rParametriProgramma& p = Parametri;
    return {p.MargineSxPannelli, p.MargineDxPannelli, p.MargineSopraPannelli, p.MargineSottoPannelli};
}

void RiportaRimanenze(const StringGrid& risultati, StringGrid& destinazione, const rMarginiRiporto& margini,
                      bool conMargine)
{
    const rColonneGriglie& k = ColonneGriglie;
    StringGrid& g = destinazione;
    StringGrid::Batch batch(g);
    // The destination is emptied before the results are read, so the two must be different tables.
    AzzeraGriglia(g, 1);
    const int n = UltimaRigaUsata(risultati, 3);
    // The second size sits in a different column in the order and in the stock, so the
    // destination's type selects it; the result table has a column of its own for it.
    const int misura2 = g.TipoGriglia == StringGrid::TipoCommessa ? k.ColOrdMisura2 : k.ColPanMisura2;
    // Both sides are added to the one size: margins of 10 left and 5 right lengthen each first
    // size by 15.
    const int64_t margine1 = conMargine ? margini.Sx + margini.Dx : 0;
    const int64_t margine2 = conMargine && ModoPannelli ? margini.Sopra + margini.Sotto : 0;
    for (int r = 1; r <= n; ++r) {
        if (!RigaDisponibile(g, r))
            break;
        for (int c = 1; c <= 3; ++c)
            g.setCell(c, r, risultati.cell(c, r));
        g.setCell(4, r, MisuraConMargine(risultati.cell(4, r), margine1));
        if (ModoPannelli)
            g.setCell(misura2, r, MisuraConMargine(risultati.cell(k.ColRisMisura2, r), margine2));
        const QString numero = QString::number(r);
        // Rows are numbered afresh from 1, but the exclusion mark is taken from the result row's
        // old number cell and put on the new number.
        g.setCell(0, r, RigaEsclusa(risultati.cell(0, r)) ? EscludiRiga(numero) : numero);
    }
    g.setCurrent(g.col(), 1);
}

EsitoRiporto RiportaRisultati(rTabelleDati& t, const rRisultati& r, const rListePiano& liste)
{
    if (!t.Pannelli || !t.Commessa)
        return EsitoRiporto::Nessuno;
    if (r.TipoTotali != RisultatoRimanenti) {
        // The table may show the pieces with their size correction or both
        // sizes: the order takes them back as they were entered.
        rRisultati inseriti = r;
        // MisurePezzi is a global parameter that stays changed only while the totals are rebuilt.
        // Keep the restore on every path out, or an early return would leave the user's setting at
        // 1.
        const int64_t misure = Parametri.MisurePezzi;
        Parametri.MisurePezzi = 1;
        AggiornaTabellaTotali(inseriti, liste, -1, -1, t.Pannelli);
        Parametri.MisurePezzi = misure;
        // The order takes its pieces back without margins, which belong to the stock only.
        RiportaRimanenze(inseriti.Totali, *t.Commessa, {}, false);
        AggiornaTotaliCommessa(t);
        CommessaModificata = true;
        return EsitoRiporto::Pezzi;
    }
    // The question comes before the first write, so a refusal leaves the stock table, its totals
    // and its modified mark as they were.
    if (r.Elenco != ElencoSoloResti
        && !ConfermaDlg(QStringLiteral("Sei sicuro di voler riportare solo i Resti nella tabella ")
                        + ParoleArticolo.DeiPlurale))
        return EsitoRiporto::Nessuno;
    RiportaRimanenze(r.Totali, *t.Pannelli, MarginiPannelli(), Parametri.MargineNelRiporto);
    AggiornaTotaliPannelli(t);
    PannelliModificati = true;
    FotoMaterialePannelli(t);
    return EsitoRiporto::Pannelli;
}

// ---- Stock from the materials table ----

bool CercaPannelliDisponibili(rTabelleDati& t)
{
    if (!t.Pannelli || !t.Commessa)
        return false;
    StringGrid& pannelli = *t.Pannelli;
    StringGrid& ordine = *t.Commessa;
    struct Riga {
        QString descrizione, codice, quantita, misura1, seconda;
    };
    // Rows are gathered here first, so the stock table is not touched until the search is known to
    // have found something.
    std::vector<Riga> trovate;
    {
        StringGrid::Batch batchO(ordine);
        QStringList materiali;
        for (int r = 1; r < ordine.rowCount(); ++r) {
            const QString m = PulisciMaiuscolo(ordine.cell(2, r));
            // The cleaned code is written back to the order, even when the search then finds
            // nothing. Comparing cleaned codes also makes spellings that clean to the same text
            // count as one material.
            if (m != ordine.cell(2, r))
                ordine.setCell(2, r, m);
            if (!m.isEmpty() && !materiali.contains(m))
                materiali << m;
        }
        for (const QString& m : materiali) {
            QString righe = TabellaMateriali.RigheMateriale(m);
            // Each EstraiCampo call removes one field, so the five calls must keep the order of
            // the record: description, code, quantity, first size, second size. The loop ends when
            // no closed field is left.
            while (righe.contains(u'|')) {
                Riga r;
                r.descrizione = EstraiCampo(righe);
                r.codice = EstraiCampo(righe);
                r.quantita = EstraiCampo(righe);
                r.misura1 = EstraiCampo(righe);
                r.seconda = EstraiCampo(righe);
                trovate.push_back(r);
            }
        }
    }
    // The stock the user has is only replaced by stock that was found: a
    // search that finds nothing leaves the table as it was.
    if (trovate.empty())
        return false;
    {
        StringGrid::Batch batchP(pannelli);
        AzzeraGriglia(pannelli, 1);
        NumeraRighe(pannelli, true);
        const int misura2 = ColonneGriglie.ColPanMisura2;
        int riga = 0;
        for (const Riga& r : trovate) {
            // Found rows past the last row a table may have are dropped.
            if (!RigaDisponibile(pannelli, ++riga))
                break;
            pannelli.setCell(0, riga, QString::number(riga));
            pannelli.setCell(1, riga, r.descrizione);
            pannelli.setCell(2, riga, r.codice);
            pannelli.setCell(3, riga, r.quantita);
            pannelli.setCell(4, riga, r.misura1);
            if (ModoPannelli)
                pannelli.setCell(misura2, riga, r.seconda);
        }
        // This comes after the filling because the table may have grown since it was numbered
        // above.
        NumeraRigheVuote(pannelli);
    }
    PannelliModificati = true;
    AggiornaTotaliPannelli(t);
    FotoMaterialePannelli(t);
    return true;
}

bool RicercaPannelliDisponibili(rTabelleDati& t)
{
    if (!t.Pannelli || !t.Commessa)
        return false;
    if (CercaPannelliDisponibili(t))
        return true;
    const StringGrid& ordine = *t.Commessa;
    bool materiali = false;
    // The search has already written the cleaned codes into the order, so a plain emptiness test
    // is enough to tell which message applies.
    for (int r = 1; r < ordine.rowCount() && !materiali; ++r)
        materiali = !ordine.cell(2, r).isEmpty();
    if (materiali)
        Messaggio3(QStringLiteral("Non esistono "), ParoleArticolo.PluraleTradotto,
                   QStringLiteral(" da utilizzare per la produzione"));
    else
        Messaggio(QStringLiteral("Nessun materiale presente nella commessa"));
    return false;
}

int PannelliInTabellaMateriali(const StringGrid& pannelli, bool rapporto)
{
    // A call without `rapporto` is the silent, automatic one and obeys the user's setting; an
    // explicit request goes ahead regardless of it.
    if (!rapporto && !Parametri.AggiornaListaMateriali)
        return 0;
    const int aggiunti = TabellaMateriali.AggiungiMateriali(RigheDaPannelli(pannelli));
    if (rapporto) {
        const QString esito = aggiunti > 0 ? TestoInseriti(aggiunti)
                                           : DFT(QStringLiteral("Non sono stati trovati nuovi materiali."));
        MostraMessaggio(DFT(QStringLiteral("Aggiornamento effettuato. ")) + esito);
    }
    return aggiunti;
}

void CaricaPannelliInTabellaMateriali(const StringGrid& pannelli)
{
    const std::vector<rRigaMateriale> righe = RigheDaPannelli(pannelli);
    if (righe.empty())
        return;
    int inseriti = 0, aggiornati = 0;
    TabellaMateriali.AggiornaMateriali(righe, inseriti, aggiornati);
    // The text stays empty when no row was updated. With 2 inserted and 1 updated the untranslated
    // message ends "Inseriti 2 nuovi materiali - Aggiornato un precedente".
    QString aggiornatiTesto;
    if (aggiornati == 1)
        aggiornatiTesto = DFT(QStringLiteral("Aggiornato un precedente"));
    else if (aggiornati > 1)
        aggiornatiTesto = DFT(QStringLiteral("Aggiornati ")) + QString::number(aggiornati)
            + DFT(QStringLiteral(" precedenti materiali"));
    MostraMessaggio(DFT(QStringLiteral("Aggiornamento effettuato. ")) + TestoInseriti(inseriti) + QStringLiteral(" - ")
                    + aggiornatiTesto);
}

// ---- Automatic colours and test pieces ----

bool ServonoColoriMateriali(const StringGrid& ordine)
{
    const int ultima = UltimaRigaUsata(ordine, 4);
    const int colore = ColonneGriglie.ColOrdColore;
    bool senzaColore = false;
    // Rows without a quantity need no colour, and one uncoloured row is enough to go on to the
    // second test.
    for (int r = 1; r <= ultima && !senzaColore; ++r)
        senzaColore = Vuoto(ordine.cell(colore, r)) && NonVuoto(ordine.cell(3, r));
    if (!senzaColore)
        return false;
    // Comparing with row 1 is enough to find a second material: A, A, B gives true at row 3. An
    // order with one row, or the same material throughout, gives false.
    for (int r = 2; r <= ultima; ++r)
        if (ordine.cell(2, r) != ordine.cell(2, 1))
            return true;
    return false;
}

bool PezzoTestRichiesto(StringGrid& ordine, GeneratoreCasuale& casuale, const QDateTime& adesso)
{
    const int p = ordine.row();
    // The reference must be exactly "<"; the generated piece then overwrites it with its own
    // reference.
    if (!ModoManutenzione || p < 1 || ordine.cell(1, p) != QStringLiteral("<"))
        return false;
    // A derived piece takes its sizes within the last random material's; with
    // none drawn yet it would get sizes of 0, so the piece is a new one.
    GeneraPezzoTest(ordine, TabellaMateriali.LunghezzaMaterialeCasuale <= 0, casuale, adesso);
    return true;
}

void GeneraPezzoTest(StringGrid& ordine, bool nuovo, GeneratoreCasuale& casuale, const QDateTime& adesso)
{
    const int p = ordine.row();
    if (p < 1)
        return;
    const rColonneGriglie& k = ColonneGriglie;
    StringGrid::Batch batch(ordine);
    const QString si = LetteraSi();
    // Row 1 has no piece above it to derive from, so it gets a new one whatever `nuovo` says.
    if (nuovo || p == 1) {
        const QDateTime inizio(QDate(2017, 1, 1), QTime(0, 0), adesso.timeSpec());
        // The reference counts days since the start of 2017 in steps of 1/100000 day, or 0.864
        // seconds: 1.5 days would give "P-150000". Two pieces made within one step can share a
        // reference.
        const double giorni = double(inizio.msecsTo(adesso)) / 86400000.0;
        ordine.setCell(1, p, QStringLiteral("P-") + QString::number(int64_t(std::llround(giorni * 100000))));
        QString codice;
        // This draw also sets the random material's length and width, so it must come before they
        // are read below.
        TabellaMateriali.MaterialeCasuale(codice, casuale);
        const int64_t lm = TabellaMateriali.LunghezzaMaterialeCasuale;
        const int64_t wm = TabellaMateriali.LarghezzaMaterialeCasuale;
        ordine.setCell(2, p, codice);
        ordine.setCell(3, p, QString::number(casuale.Intero(60) + 15));
        // With a material length of 3000 the draw is made from 1000 and then kept between 200 and
        // 3000, so a draw of 50 becomes 200. The width below works the same way with a half and a
        // ninth.
        ordine.setCell(4, p, QString::number(Limita(casuale.Intero(lm / 3), lm / 15, lm)));
        if (ModoPannelli) {
            ordine.setCell(k.ColOrdMisura2, p, QString::number(Limita(casuale.Intero(wm / 2), wm / 9, wm)));
            ordine.setCell(k.ColOrdRot, p, casuale.Intero(10) > 3 ? si : QString());
        }
    } else {
        // No material is drawn here: the sizes are still those of the last random one, which keeps
        // derived pieces within its length and width.
        const int64_t lm = TabellaMateriali.LunghezzaMaterialeCasuale;
        const int64_t wm = TabellaMateriali.LarghezzaMaterialeCasuale;
        ordine.setCell(1, p, QStringLiteral("Rf-") + QString::number(p));
        ordine.setCell(2, p, ordine.cell(2, p - 1));
        // The quantity and sizes of row 1 set the scale of the draws, while the material comes
        // from the row above. A run of derived rows thus keeps one material without its numbers
        // drifting from row to row.
        ordine.setCell(3, p, QString::number(casuale.Intero(TestoInt64(ordine.cell(3, 1))) + 3));
        ordine.setCell(4, p, QString::number(Limita(casuale.Intero(TestoInt64(ordine.cell(4, 1))) + 100, lm / 30, lm)));
        if (ModoPannelli) {
            const int64_t seconda = casuale.Intero(TestoInt64(ordine.cell(k.ColOrdMisura2, 1))) + 100;
            ordine.setCell(k.ColOrdMisura2, p, QString::number(Limita(seconda, wm / 15, wm)));
            ordine.setCell(k.ColOrdRot, p, casuale.Intero(10) > 5 ? si : QString());
        }
    }
    // The table grows first so that the current cell can move down from its last row.
    RigaDisponibile(ordine, p + 1);
    ordine.setCurrent(1, p + 1);
}

} // namespace bralvo
