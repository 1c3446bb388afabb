// The cost engine's extra costs and totals.
#include "cost_engine.h"

#include "number_format.h"
#include "program_parameters.h"
#include "text_utils.h"
#include "working_mode.h"

namespace bralvo {

namespace {

int CodicePrezzi() { return int(Parametri.ArrotondamentoPrezzi); }

// A text read at a code; a text that does not read counts 0 and marks the
// error.
double Leggi(const QString& testo, int codice, bool& errore)
{
    double v = 0;
    if (!TestoNumero(testo, v, codice)) {
        errore = true;
        return 0;
    }
    return v;
}

// Discount and net from the total c.
void Sconto(rModuloPreventivo& m, double c, bool& errore)
{
    const int prezzi = CodicePrezzi();
    double sconto = 0;
    if (!m.ScontoPercento.trimmed().isEmpty()) {
        sconto = c * Leggi(m.ScontoPercento, CodicePercentuali, errore) / 100;
        m.ScontoImporto = FormattaNumero(prezzi, true, sconto);
    } else {
        sconto = Leggi(m.ScontoImporto, prezzi, errore);
        const double percento = Zero(c) ? 0 : sconto * 100 / c;
        m.ScontoPercento = FormattaNumero(CodicePercentuali, true, percento);
    }
    m.Netto = FormattaNumero(prezzi, false, c - sconto);
}

} // namespace

double TotaleAltriCosti(rModuloPreventivo& m)
{
    const int prezzi = CodicePrezzi();
    bool errore = false;
    double totale = 0;
    for (rCostoAggiuntivo& c : m.Costi) {
        const double q = Leggi(c.Quantita, FormatoLunghezze, errore);
        const double p = Leggi(c.Prezzo, prezzi, errore);
        c.Quantita = FormattaNumero(FormatoLunghezze, true, q);
        c.Prezzo = FormattaNumero(prezzi, true, p);
        const double importo = ArrotondaCodice(prezzi, false, q * p);
        c.Importo = FormattaNumero(prezzi, true, importo);
        if (c.Attivo)
            totale += importo;
    }
    m.TotaleCosti = FormattaNumero(prezzi, false, totale);
    ErroreDatiNumerici(errore);
    return totale;
}

void CalcolaTotali(rModuloPreventivo& m, bool dopoCalcolo, const QString& pezzi, const QString& totale,
                   const rTotaliOrdinePreventivo& ordine)
{
    const int prezzi = CodicePrezzi();
    bool errore = false;
    if (dopoCalcolo) {
        m.NumeroPezzi = pezzi;
        m.Totale = totale;
        m.Peso = FormattaNumero(int(Parametri.ArrotondamentoPesi), false, ordine.Peso);
        m.Volume = FormattaNumero(int(Parametri.ArrotondamentoVolumi), false, ordine.Volume);
        const int64_t quantita = ModoBarre ? Parametri.ArrotondamentoMetri : Parametri.ArrotondamentoMq;
        m.Superficie = FormattaNumero(int(quantita), false, ordine.Area);
    }
    double c = Leggi(m.Totale, prezzi, errore);
    if (m.Iva) {
        double r = Leggi(m.IvaValore, CodicePercentuali, errore) / 100;
        if (r <= -1) {
            // No taxable amount can carry a rate of -100 % or less.
            errore = true;
            r = 0;
        }
        double imponibile = c, imposta = 0;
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
        m.Imponibile.clear();
        m.Imposta.clear();
    }
    Sconto(m, c, errore);
    ErroreDatiNumerici(errore);
}

void EsciScontoPercento(rModuloPreventivo& m)
{
    m.ScontoImporto.clear();
    bool errore = false;
    Sconto(m, Leggi(m.Totale, CodicePrezzi(), errore), errore);
    ErroreDatiNumerici(errore);
}

void EsciScontoImporto(rModuloPreventivo& m)
{
    m.ScontoPercento.clear();
    bool errore = false;
    Sconto(m, Leggi(m.Totale, CodicePrezzi(), errore), errore);
    ErroreDatiNumerici(errore);
}

} // namespace bralvo
