// The cost engine: the totals, the per-piece prices and the calculation runs.
#include "materials/cost_engine.h"

#include "cutting/plan_lists.h"
#include "cutting/plan_queries.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/program_parameters.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "materials/quotation_grids.h"

#include <algorithm>

namespace bralvo {

namespace {

// Discount and net from the total c.
void Sconto(rModuloPreventivo& m, double c, bool& errore)
{
    // A percentage that is not blank wins: the amount is worked out from it. Only with a blank
    // percentage is the amount read and the percentage derived. On a total of 200, 10 % gives 20
    // and a net of 180; with the percentage blank, an amount of 20 gives 10 %.
    const int prezzi = CodicePrezziPreventivo();
    double sconto = 0;
    if (!m.ScontoPercento.trimmed().isEmpty()) {
        sconto = c * LeggiValorePreventivo(m.ScontoPercento, CodicePercentuali, errore) / 100;
        m.ScontoImporto = FormattaNumero(prezzi, true, sconto);
    } else {
        sconto = LeggiValorePreventivo(m.ScontoImporto, prezzi, errore);
        // A zero total would be the divisor here, so the percentage is then set to 0.
        const double percento = Zero(c) ? 0 : sconto * 100 / c;
        m.ScontoPercento = FormattaNumero(CodicePercentuali, true, percento);
    }
    m.Netto = FormattaNumero(prezzi, false, c - sconto);
}

} // namespace

// After a calculation the pieces, total, weight, volume and area are first copied into the
// quotation; otherwise the total already in m is the starting point. Reading errors gather in one
// flag and are reported once, after the tax and the discount have been worked out.
void CalcolaTotali(rModuloPreventivo& m, bool dopoCalcolo, const QString& pezzi, const QString& totale,
                   const rTotaliOrdinePreventivo& ordine)
{
    const int prezzi = CodicePrezziPreventivo();
    bool errore = false;
    if (dopoCalcolo) {
        m.NumeroPezzi = pezzi;
        m.Totale = totale;
        m.Peso = FormattaNumero(int(Parametri.ArrotondamentoPesi), false, ordine.Peso);
        m.Volume = FormattaNumero(int(Parametri.ArrotondamentoVolumi), false, ordine.Volume);
        const int64_t quantita = ModoBarre ? Parametri.ArrotondamentoMetri : Parametri.ArrotondamentoMq;
        m.Superficie = FormattaNumero(int(quantita), false, ordine.Area);
    }
    double c = LeggiValorePreventivo(m.Totale, prezzi, errore);
    if (m.Iva) {
        double r = LeggiValorePreventivo(m.IvaValore, CodicePercentuali, errore) / 100;
        if (r <= -1) {
            // No taxable amount can carry a rate of -100 % or less.
            errore = true;
            r = 0;
        }
        double imponibile = c, imposta = 0;
        // Tax already in the total is taken out of it, otherwise it is added on top. At 22 %, an
        // included total of 122 splits into 100 and 22, while a total of 100 without tax gets 22
        // and m.Totale is rewritten as 122.
        if (m.IvaCompresa) {
            imponibile = c / (1 + r);
            imposta = c - imponibile;
        } else {
            imposta = c * r;
            c += imposta;
            m.Totale = FormattaNumero(prezzi, false, c);
        }
        m.Imponibile = FormattaNumero(prezzi, true, imponibile);
        m.Imposta = FormattaNumero(prezzi, true, imposta);
    } else {
        // With the tax switched off, the amounts of an earlier calculation must not stay on show.
        m.Imponibile.clear();
        m.Imposta.clear();
    }
    // By now c includes any added tax, so the discount and the net are based on the taxed total.
    Sconto(m, c, errore);
    ErroreDatiNumerici(errore);
}

// The amount is cleared before the recalculation so that a percentage left blank cannot be filled
// in again from the old amount.
void EsciScontoPercento(rModuloPreventivo& m)
{
    m.ScontoImporto.clear();
    bool errore = false;
    Sconto(m, LeggiValorePreventivo(m.Totale, CodicePrezziPreventivo(), errore), errore);
    ErroreDatiNumerici(errore);
}

// The percentage has to be cleared first, because Sconto prefers it whenever it is not blank and
// would overwrite the amount just entered.
void EsciScontoImporto(rModuloPreventivo& m)
{
    m.ScontoPercento.clear();
    bool errore = false;
    Sconto(m, LeggiValorePreventivo(m.Totale, CodicePrezziPreventivo(), errore), errore);
    ErroreDatiNumerici(errore);
}

// Gathers the factors that PrezziPezzi and ChiudiCalcolo multiply by. An option counts only when
// it is ticked and, for those that can be hidden, also visible. The material id narrows only the
// waste factor fw; cuts and pieces are taken from the whole plan even when one material is asked
// for.
rValoriCalcolo ValoriCalcolo(const rModuloPreventivo& m, const rListePiano& liste, std::optional<int64_t> idMat,
                             bool& errore)
{
    const int prezzi = CodicePrezziPreventivo();
    const rVisibilitaPreventivo vis = VisibilitaPreventivo(m);
    rValoriCalcolo v;
    v.Materiale = m.Materiale;
    v.TaglioMetro = m.Taglio && m.TaglioMetro && vis.TaglioMetro;
    v.TaglioFisso = m.Taglio && m.TaglioFisso && vis.TaglioFisso;
    v.Bordatura = m.Bordatura && vis.Bordatura;
    v.Minimo = m.Minimo;
    v.Ricarico = m.Ricarico;
    v.IvaCompresa = m.Iva && m.IvaCompresa;

    if (v.Materiale) {
        const bool intero = m.InteroPannello && vis.InteroPannello;
        const bool tutto = m.SfridoTutto && vis.GruppoSfrido;
        // Charging whole panels comes before charging all the waste when both apply. The first
        // takes as waste the gross area of the panels used less that of the products; the second
        // adds up the offcuts and, if requested, the area of the cuts.
        if (intero || tutto) {
            // Areas of the records of the plan, or of one material's records.
            const auto area = [&idMat](const rListaPiano& lista) {
                return idMat ? AreaMaterialeMq(lista, *idMat) : AreaTotaleMq(lista);
            };
            const double a = area(liste.ListaProdotti);
            double w = 0;
            if (intero) {
                w = (idMat ? AreaLordaMaterialeMq(liste.ListaUtilizzati, *idMat) : AreaLordaMq(liste.ListaUtilizzati))
                    - a;
            } else {
                w = area(liste.ListaSfridi);
                if (AreaTaglioEffettiva(m))
                    w += area(liste.ListaTagli);
            }
            // fw scales the net area of a piece up to the area charged: products of 8 with a waste
            // of 2 give 10 / 8 = 1.25. Without product area it is 0, which also avoids dividing by
            // zero.
            v.fw = Zero(a) ? 0 : (a + w) / a;
        } else if (m.SfridoPari && vis.GruppoSfrido) {
            // A flat percentage needs no plan areas: 15 gives 1.15.
            v.fw = 1 + LeggiValorePreventivo(m.PercentualeSfrido, CodicePercentuali, errore) / 100;
        }
    }
    if (v.TaglioMetro) {
        v.Cm = LeggiValorePreventivo(m.TaglioMetroValore, prezzi, errore);
        const double lati = SommaLatiM(liste.ListaProdotti);
        // PrezziPezzi charges l + h for each piece, and fc brings that down or up to the cutting
        // length of the plan: 30 m of cuts over 40 m of sides give 0.75. The limits keep the
        // factor above zero, and 0.01 also stands in when there are no sides to divide by.
        v.fc = Zero(lati) ? 0.01 : std::clamp(LunghezzaMaggioreM(liste.ListaTagli) / lati, 0.01, 99999.0);
    }
    if (v.TaglioFisso) {
        const int64_t pezzi = liste.ListaProdotti.Conta();
        const double perTaglio = LeggiValorePreventivo(m.TaglioFissoValore, prezzi, errore);
        // The cost of all the cuts is shared equally among the pieces, whatever their size: 30
        // cuts at 0.50 over 20 pieces add 0.75 to each.
        v.Cp = pezzi == 0 ? 0 : perTaglio * double(liste.ListaTagli.Conta()) / double(pezzi);
    }
    if (v.Bordatura)
        v.Ce = LeggiValorePreventivo(m.BordaturaValore, prezzi, errore);
    if (v.Minimo)
        v.Pmin = LeggiValorePreventivo(m.MinimoValore, prezzi, errore);
    if (v.Ricarico) {
        // m1 marks up the pieces and m2 the extra costs; 20 % becomes a multiplier of 1.20.
        v.m1 = 1 + LeggiValorePreventivo(m.Ricarico1, CodicePercentuali, errore) / 100;
        v.m2 = 1 + LeggiValorePreventivo(m.Ricarico2, CodicePercentuali, errore) / 100;
    }
    if (v.IvaCompresa)
        v.v = 1 + LeggiValorePreventivo(m.IvaValore, CodicePercentuali, errore) / 100;
    return v;
}

// The edged sides are coded in the reference after a "#". Without one the whole perimeter is
// edged, "#N" means no edging, and otherwise each L or H adds one side, at most two of each. For l
// = 2 and h = 1, "#LLH" gives 2 + 2 + 1 = 5.
double LunghezzaBordata(const QString& riferimento, double l, double h)
{
    const int cancelletto = riferimento.indexOf(u'#');
    if (cancelletto < 0)
        return 2 * (l + h);
    // The code ends at the next space, and spaces straight after the "#" are skipped. A "#" with
    // nothing after it gives an empty code, hence a length of 0 and no message.
    const QString codice = riferimento.mid(cancelletto + 1).section(u' ', 0, 0, QString::SectionSkipEmpty);
    if (codice.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0)
        return 0;
    // A code of five or more characters is rejected outright with length 0. In a shorter one, a
    // wrong letter or a third side of the same kind is skipped and the rest still counts: "#LLLH"
    // reports an error but returns 2 l + h.
    bool errato = codice.size() >= 5;
    double lunghezza = 0;
    if (!errato) {
        int lati[2] = {0, 0}; // L or l, H or h
        for (const QChar ch : codice) {
            const int coppia = ch.toUpper() == u'L' ? 0 : ch.toUpper() == u'H' ? 1 : -1;
            if (coppia < 0 || lati[coppia] == 2) {
                errato = true;
                continue;
            }
            ++lati[coppia];
            lunghezza += coppia == 0 ? l : h;
        }
    }
    if (errato)
        MostraErroreTesto(QStringLiteral("Nella decodifica della bordatura"), QStringLiteral(" #") + codice);
    return lunghezza;
}

namespace {

// Row 0 holds the headings, so 0 means that no row has a code. Blank rows in between do not stop
// the search.
int UltimaRigaCodificata(const StringGrid& g)
{
    int ultima = 0;
    for (int i = 1; i < g.rowCount(); ++i)
        if (!g.cell(ColPrev.Cod, i).trimmed().isEmpty())
            ultima = i;
    return ultima;
}

// A negative column reads as 0 and leaves the error flag alone.
double Cella(const StringGrid& g, int col, int riga, int codice, bool& errore)
{
    return col < 0 ? 0 : LeggiValorePreventivo(g.cell(col, riga), codice, errore);
}

// A price with the multipliers of the quotation, formatted (empty when zero).
QString PrezzoMaggiorato(double prezzo, double m, double v)
{
    return FormattaNumero(CodicePrezziPreventivo(), true, prezzo * m * v);
}

// Prices the piece rows accepted by `riga` with the values `v`; with
// `colonneMateriale` copies the material row's columns. Adds the pieces to n
// and the amounts to t.
template <typename Accetta>
void PrezziPezzi(rModuloPreventivo& m, const rValoriCalcolo& v, bool colonneMateriale, Accetta accetta, double& n,
                 double& t, bool& errore)
{
    const rColonnePreventivo& c = ColPrev;
    const int prezzi = CodicePrezziPreventivo();
    const double perMetro = UnitaPerMetro();
    StringGrid& g = m.GrigliaPezzi;
    const StringGrid& mat = m.GrigliaMateriali;
    const int ultima = UltimaRigaCodificata(g);
    for (int i = 1; i <= ultima; ++i) {
        if (g.cell(c.Cod, i).trimmed().isEmpty() || !accetta(i))
            continue;
        const double l = DividiReale(Cella(g, c.Dim1, i, FormatoLunghezze, errore), perMetro);
        // For bars the second dimension is fixed at 1, so the material price below depends on the
        // length alone.
        const double h = ModoBarre ? 1 : DividiReale(Cella(g, c.Dim2, i, FormatoLunghezze, errore), perMetro);
        const double numero = Cella(g, c.Numero, i, 0, errore);
        const QString materiale = g.cell(c.Mat, i);
        const QString piano = g.cell(c.Piani, i);
        double p = 0;
        double pm = 0;
        if (v.Materiale) {
            pm = PrezzoMaterialePiano(mat, materiale, piano, errore);
            p += pm * l * h * v.fw;
        }
        if (v.TaglioMetro && !ModoBarre)
            p += (l + h) * v.Cm * v.fc;
        if (v.TaglioFisso)
            p += v.Cp;
        if (v.Bordatura)
            p += LunghezzaBordata(g.cell(c.Rif, i), l, h) * v.Ce;
        // The order matters: markup, then included tax, then the minimum, which is therefore a
        // final price that neither of them raises. A cost of 10 with multipliers 1.20 and 1.22
        // becomes 14.64, and a minimum of 15 lifts it to 15.
        if (v.Ricarico)
            p *= v.m1;
        if (v.IvaCompresa)
            p *= v.v;
        if (v.Minimo && v.Pmin > p)
            p = v.Pmin;
        // The unit price is rounded before it is multiplied, so that the amount agrees with the
        // price shown. With two decimals, 1.234 becomes 1.23 and 100 pieces cost 123.00, not
        // 123.40.
        p = ArrotondaCodice(prezzi, false, p);
        g.setCell(c.PrezzoU, i, FormattaNumero(prezzi, false, p));
        const double importo = ArrotondaCodice(prezzi, false, p * numero);
        g.setCell(c.Importo, i, FormattaNumero(prezzi, false, importo));
        n += numero;
        t += importo;
        if (!colonneMateriale)
            continue;
        // Row 0 stands for no material found or none charged; the copied columns are then emptied.
        const int r = v.Materiale ? RigaMaterialePiano(mat, materiale, piano) : 0;
        const double m1 = v.Ricarico ? v.m1 : 1;
        g.setCell(c.UM2, i, r > 0 ? mat.cell(5, r) : QString());
        g.setCell(c.DescrMat, i, r > 0 ? mat.cell(1, r) : QString());
        g.setCell(c.Dimensione, i, r > 0 ? mat.cell(3, r) : QString());
        g.setCell(c.Fattore, i, r > 0 ? mat.cell(8, r) : QString());
        g.setCell(c.PrezzoMPu, i, PrezzoMaggiorato(pm, m1, v.v));
        const double prezzo2 = r > 0 ? LeggiValorePreventivo(mat.cell(6, r), prezzi, errore) : 0;
        g.setCell(c.PrezzoMP, i, PrezzoMaggiorato(prezzo2, m1, v.v));
    }
}

// The ticked extra costs after the last piece row, the total row after them,
// then the closing steps shared by both calculations.
void ChiudiCalcolo(rModuloPreventivo& m, const rValoriCalcolo& v, double n, double t, bool errore,
                   const rTotaliOrdinePreventivo& ordine)
{
    const rColonnePreventivo& c = ColPrev;
    const int prezzi = CodicePrezziPreventivo();
    StringGrid& g = m.GrigliaPezzi;
    int riga = UltimaRigaCodificata(g) + 1;
    const double m2 = v.Ricarico ? v.m2 : 1;
    const bool maggiorato = v.Ricarico || v.IvaCompresa;
    for (int k = 0; k < NumeroCostiAggiuntivi; ++k) {
        const rCostoAggiuntivo& costo = m.Costi[size_t(k)];
        // A ticked cost still needs a description or an amount to get a row.
        if (!costo.Attivo || (costo.Descrizione.isEmpty() && costo.Importo.isEmpty()))
            continue;
        QString prezzo = costo.Prezzo, importo = costo.Importo;
        // Without markup or included tax the texts go into the grid just as they were entered.
        if (maggiorato) {
            prezzo = PrezzoMaggiorato(LeggiValorePreventivo(costo.Prezzo, prezzi, errore), m2, v.v);
            importo = PrezzoMaggiorato(LeggiValorePreventivo(costo.Importo, prezzi, errore), m2, v.v);
        }
        // Makes room for this cost and for the total row that follows it.
        if (riga >= g.rowCount())
            g.setRowCount(riga + 2);
        g.clearRow(riga);
        // The number is the position in the list of costs, so a third cost used alone is still
        // "c3". Having a code, these rows count for UltimaRigaCodificata from here on.
        g.setCell(c.Cod, riga, QStringLiteral("c") + QString::number(k + 1));
        g.setCell(c.Rif, riga, costo.Descrizione);
        g.setCell(c.Numero, riga, costo.Quantita);
        g.setCell(c.UM, riga, costo.Unita);
        g.setCell(c.PrezzoU, riga, prezzo);
        g.setCell(c.Importo, riga, importo);
        // The amount is read back from the text shown, so the total is the sum of the visible
        // figures.
        t += LeggiValorePreventivo(importo, prezzi, errore);
        ++riga;
    }
    if (riga >= g.rowCount())
        g.setRowCount(riga + 1);
    g.clearRow(riga);
    m.RigaTotale = riga;
    m.PezziCalcolati = FormattaNumero(0, true, n);
    m.TotaleCalcolato = FormattaNumero(prezzi, false, ArrotondaCodice(prezzi, false, t));
    g.setCell(c.Rif, riga, DFT(QStringLiteral("T O T A L E")));
    g.setCell(c.Numero, riga, m.PezziCalcolati);
    g.setCell(c.Importo, riga, m.TotaleCalcolato);
    m.UnitaComune = IntestazioniQuantita(g);
    // Removes what a longer earlier result may have left below the total.
    for (int i = riga + 1; i < g.rowCount(); ++i)
        g.clearRow(i);
    ErroreDatiNumerici(errore);
    CalcolaTotali(m, true, m.PezziCalcolati, m.TotaleCalcolato, ordine);
    CalcolaQuantitaUnitarie(g, CodiceSecondaUnita(m.UnitaComune));
}

} // namespace

// Materials need separate waste factors only when the waste comes from the areas of the plan and
// the plan has more than one material. In the other cases one set of values serves all the rows.
void CalcolaCosti(rModuloPreventivo& m, const rListePiano& liste, const rTotaliOrdinePreventivo& ordine)
{
    const rVisibilitaPreventivo vis = VisibilitaPreventivo(m);
    const bool sfridoPerMateriale = (m.SfridoTutto && vis.GruppoSfrido) || (m.InteroPannello && vis.InteroPannello);
    if (m.Materiale && sfridoPerMateriale && PiuMateriali(liste.ListaProdotti))
        CalcolaPreventivoPannelli(m, liste, ordine);
    else
        CalcolaPreventivo(m, liste, ordine);
}

void CalcolaPreventivo(rModuloPreventivo& m, const rListePiano& liste, const rTotaliOrdinePreventivo& ordine)
{
    TotaleAltriCosti(m);
    bool errore = false;
    const rValoriCalcolo v = ValoriCalcolo(m, liste, std::nullopt, errore);
    double n = 0, t = 0;
    PrezziPezzi(m, v, true, [](int) { return true; }, n, t, errore);
    ChiudiCalcolo(m, v, n, t, errore, ordine);
}

// Collects the distinct trimmed material names of the coded rows, then prices the rows of each
// name with that material's own waste factor. Each coded row matches exactly one name, so n and t
// count it once.
void CalcolaPreventivoPannelli(rModuloPreventivo& m, const rListePiano& liste,
                               const rTotaliOrdinePreventivo& ordine)
{
    TotaleAltriCosti(m);
    const StringGrid& g = m.GrigliaPezzi;
    const int colonna = ColPrev.Mat;
    QStringList materiali;
    const int ultima = UltimaRigaCodificata(g);
    for (int i = 1; i <= ultima; ++i)
        if (!g.cell(ColPrev.Cod, i).trimmed().isEmpty() && !materiali.contains(g.cell(colonna, i).trimmed()))
            materiali << g.cell(colonna, i).trimmed();
    bool errore = false;
    double n = 0, t = 0;
    rValoriCalcolo v;
    for (const QString& materiale : materiali) {
        v = ValoriCalcolo(m, liste, CercaIdNome(liste.TabellaNomi, materiale), errore);
        PrezziPezzi(m, v, false, [&](int i) { return g.cell(colonna, i).trimmed() == materiale; }, n, t, errore);
    }
    // With no coded rows the loop never runs, yet the extra costs still need their markup and tax
    // multipliers. After the loop, the values of the last material serve as well, since those
    // multipliers do not depend on the material.
    if (materiali.isEmpty())
        v = ValoriCalcolo(m, liste, std::nullopt, errore);
    ChiudiCalcolo(m, v, n, t, errore, ordine);
}

// The rows are filled before they are priced, and grouped only once the total row exists. The
// caption passed to the grouping must stay the same as the one ChiudiCalcolo writes, and
// m.UnitaComune is set during the calculation.
void RicalcolaPreventivo(rModuloPreventivo& m, const rListePiano& liste, const rTotaliOrdinePreventivo& ordine)
{
    RiempiGrigliaPezzi(m, liste, false);
    CalcolaCosti(m, liste, ordine);
    RaggruppaArticoli(m.GrigliaPezzi, m.RaggruppaArticoli, DFT(QStringLiteral("T O T A L E")),
                      CodiceSecondaUnita(m.UnitaComune));
}

} // namespace bralvo
