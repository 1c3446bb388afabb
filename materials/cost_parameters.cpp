// The quotation form, its transfers to and from the cost-parameters record,
// and the total of its extra costs.
#include "materials/cost_parameters.h"

#include "foundation/dates.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QDate>

#include <cmath>

namespace bralvo {

namespace {

// Packs one value as a field of a multi-value text, which EstraiCampo takes apart again on
// loading.
QString Valore(const QString& testo) { return FormaCampo(testo); }

bool FlagCosto(const QString& testo)
{
    return testo.startsWith(u'S') || testo.startsWith(u's') || EVero(testo);
}

// A reference, so that the same choice by mode serves the reading in CaricaParametriDefault and
// the assignment in SalvaParametriStampa.
QString& ModuloDelModo() { return ModoBarre ? Ultimo.ModuloPreventivoBarre : Ultimo.ModuloPreventivoPannelli; }

} // namespace

int CodicePrezziPreventivo() { return int(Parametri.ArrotondamentoPrezzi); }

// The flag is only set here, never cleared, so a caller can pass the same one through many reads
// and show a single message at the end.
double LeggiValorePreventivo(const QString& testo, int codice, bool& errore)
{
    double v = 0;
    if (!TestoNumero(testo, v, codice) || !RealeEntroLimite(v)) {
        errore = true;
        return 0;
    }
    return v;
}

// The form's texts are rewritten, not just read: a quantity or price that does not read is
// replaced by a formatted 0. Unticked rows get their amount too but stay out of the total: with 2
// x 3 ticked and 4 x 1 unticked, the amounts are 6 and 4 and the total is 6.
double TotaleAltriCosti(rModuloPreventivo& m)
{
    const int prezzi = CodicePrezziPreventivo();
    bool errore = false;
    double totale = 0;
    for (rCostoAggiuntivo& c : m.Costi) {
        const double q = LeggiValorePreventivo(c.Quantita, FormatoLunghezze, errore);
        const double p = LeggiValorePreventivo(c.Prezzo, prezzi, errore);
        c.Quantita = FormattaNumero(FormatoLunghezze, true, q);
        c.Prezzo = FormattaNumero(prezzi, true, p);
        // Each amount is rounded before it is added, so the total is the sum of the rounded
        // amounts and not of the raw products.
        const double importo = ArrotondaCodice(prezzi, false, q * p);
        c.Importo = FormattaNumero(prezzi, true, importo);
        if (c.Attivo)
            totale += importo;
    }
    m.TotaleCosti = FormattaNumero(prezzi, false, totale);
    ErroreDatiNumerici(errore);
    return totale;
}

// In this count 31 December 1899 is day 1 and 1 January 1900 is day 2.
int64_t GiornoOggiPreventivo() { return QDate(1899, 12, 30).daysTo(Adesso().date()); }

QString TestoCostiAggiuntivi1(const rModuloPreventivo& m)
{
    QString t;
    // The units follow as a block of their own, so the unit of the first row is field 41. The
    // amounts are left out, because TotaleAltriCosti derives them from quantity and price.
    for (int i = 0; i < 10; ++i) {
        const rCostoAggiuntivo& c = m.Costi[i];
        t += Valore(BoolSN(c.Attivo)) + Valore(c.Descrizione) + Valore(c.Quantita) + Valore(c.Prezzo);
    }
    for (int i = 0; i < 10; ++i)
        t += Valore(m.Costi[i].Unita);
    return t;
}

QString TestoCostiAggiuntivi2(const rModuloPreventivo& m)
{
    QString t;
    for (int i = 10; i < NumeroCostiAggiuntivi; ++i) {
        const rCostoAggiuntivo& c = m.Costi[i];
        t += Valore(BoolSN(c.Attivo)) + Valore(c.Descrizione) + Valore(c.Quantita) + Valore(c.Prezzo) +
             Valore(c.Unita);
    }
    return t;
}

void LeggiCostiAggiuntivi1(const QString& testo, rModuloPreventivo& m)
{
    // EstraiCampo takes the first field off r at each call, hence the working copy and the fixed
    // order of the statements. The amounts are not touched, so the caller has to calculate them
    // again.
    QString r = testo;
    for (int i = 0; i < 10; ++i) {
        rCostoAggiuntivo& c = m.Costi[i];
        c.Attivo = FlagCosto(EstraiCampo(r));
        c.Descrizione = EstraiCampo(r);
        c.Quantita = EstraiCampo(r);
        c.Prezzo = EstraiCampo(r);
    }
    for (int i = 0; i < 10; ++i)
        m.Costi[i].Unita = EstraiCampo(r);
}

void LeggiCostiAggiuntivi2(const QString& testo, rModuloPreventivo& m)
{
    QString r = testo;
    for (int i = 10; i < NumeroCostiAggiuntivi; ++i) {
        rCostoAggiuntivo& c = m.Costi[i];
        c.Attivo = FlagCosto(EstraiCampo(r));
        c.Descrizione = EstraiCampo(r);
        c.Quantita = EstraiCampo(r);
        c.Prezzo = EstraiCampo(r);
        c.Unita = EstraiCampo(r);
    }
}

QString TestoDatiPreventivo(const rModuloPreventivo& m)
{
    QString t;
    // CaricaParametriDefault takes these fields off in the same sequence: seven client texts,
    // seven totals, the date, three measures. A change of order here needs the same change there.
    for (const QString* v : {&m.Nome, &m.Indirizzo, &m.Citta, &m.Riferimento, &m.Note1, &m.Note2, &m.Note3,
                             &m.NumeroPezzi, &m.Imponibile, &m.Imposta, &m.Totale, &m.ScontoPercento,
                             &m.ScontoImporto, &m.Netto})
        t += Valore(*v);
    t += Valore(Int64Testo(m.Data));
    for (const QString* v : {&m.Peso, &m.Volume, &m.Superficie})
        t += Valore(*v);
    return t;
}

int64_t LeggiDataPreventivo(const QString& testo)
{
    QString t = testo.trimmed();
    // Both "45.123" and "45 123" read as 45123: a day count has no decimals, so a point in it can
    // only be grouping.
    t.remove(u'.');
    t.remove(u' ');
    double v = 0;
    if (t.isEmpty() || !TestoNumero(t, v, 0))
        return 0;
    // A day count beyond the range of a file's whole numbers is no date:
    // read like one that does not parse.
    v = ArrotondaIntero(v);
    // The range is tested on the double, because converting one too large for int64_t is undefined
    // behaviour in C++.
    if (!RealeEntroLimite(v) || std::fabs(v) > double(kLimiteInteri))
        return 0;
    return int64_t(v);
}

void CaricaParametriDefault(rModuloPreventivo& m, bool azzera, int parte)
{
    const rParametriProgramma& p = Parametri;
    if (parte == 0 || parte == 1) {
        m.Materiale = azzera || p.CostoMateriale;
        m.Minimo = !azzera && p.MinimoFatturabile;
        m.Ricarico = !azzera && p.Ricarico;
        m.Iva = !azzera && p.AliquotaIva;
        m.TaglioMetro = !azzera && p.CostoTaglioMetro;
        m.TaglioFisso = !azzera && p.CostoTaglioFisso;
        m.AreaTaglio = !azzera && p.AreaTaglio;
        m.Taglio = !azzera && p.CostoTaglio;
        m.Bordatura = !azzera && p.CostoBordatura;
        m.SfridoTutto = !azzera && p.SfridoTutto;
        m.SfridoPari = !azzera && p.SfridoPercento;
        m.InteroPannello = !azzera && p.CostoInteroPannello;
        // ParametriCosti does not store this choice; it follows from the other three being off.
        // With azzera the record's flags may still be on, so the tick is then forced.
        m.SfridoNessuno = !p.SfridoTutto && !p.SfridoPercento && !p.CostoInteroPannello;
        if (azzera)
            m.SfridoNessuno = true;
        // The print summary and the VAT-inclusive flag come from the stored values even with
        // azzera, unlike the copies.
        m.StampaParametri = Ultimo.StampaParametriPreventivo;
        m.IvaCompresa = p.PreventiviIvaCompresa;
        m.Copie = azzera ? 1 : Ultimo.CopieModuloPreventivo;
        auto testo = [azzera](const QString& v) { return azzera ? QString() : v; };
        m.PercentualeSfrido = testo(p.PercentualeSfrido);
        m.MinimoValore = testo(p.MinimoFatturabileImporto);
        m.Ricarico1 = testo(p.RicaricoValore);
        m.Ricarico2 = testo(p.RicaricoPercento);
        m.TaglioMetroValore = testo(p.TaglioPerMetro);
        m.TaglioFissoValore = testo(p.TaglioParteFissa);
        m.BordaturaValore = testo(p.CostoBordaturaMetro);
        m.IvaValore = testo(p.AliquotaIvaValore);
    }
    // The template is set whatever the part, so loading only the extra costs or the client data
    // resets it too.
    m.Modulo = azzera ? QString() : ModuloDelModo();
    if (m.Modulo.isEmpty())
        m.Modulo = QStringLiteral("Mod_001");
    if (parte == 0 || parte == 2) {
        if (azzera) {
            m.Costi = {};
        } else {
            LeggiCostiAggiuntivi1(p.CostiAggiuntivi1, m);
            LeggiCostiAggiuntivi2(p.CostiAggiuntivi2, m);
        }
    }
    // One working text serves both blocks below: for part 0 the totals start at field 8, because
    // the client block has already taken off the first seven.
    QString dati = azzera ? QString() : DatiClientePreventivo;
    if (parte == 0 || parte == 3) {
        for (QString* v : {&m.Nome, &m.Indirizzo, &m.Citta, &m.Riferimento, &m.Note1, &m.Note2, &m.Note3})
            *v = EstraiCampo(dati);
    }
    if (parte == 0) {
        for (QString* v : {&m.NumeroPezzi, &m.Imponibile, &m.Imposta, &m.Totale, &m.ScontoPercento,
                           &m.ScontoImporto, &m.Netto})
            *v = EstraiCampo(dati);
        const int64_t data = LeggiDataPreventivo(EstraiCampo(dati));
        // An empty or unreadable date reads as 0 and so becomes today, which is also what azzera
        // gives.
        m.Data = data < 1000 ? GiornoOggiPreventivo() : data;
        for (QString* v : {&m.Peso, &m.Volume, &m.Superficie})
            *v = EstraiCampo(dati);
    }
    // This has to follow the loading of the costs, since it reformats the texts just read and
    // shows the message when one of them is not a number.
    if (parte == 0 || parte == 2) {
        for (rCostoAggiuntivo& c : m.Costi)
            c.Importo.clear();
        m.TotaleCosti.clear();
        TotaleAltriCosti(m);
    }
    // Comes last so that the rules of the mode act on the ticks just loaded, which may not suit
    // the mode now in force.
    AggiornaOpzioniPreventivo(m);
}

// The way back from CaricaParametriDefault. Rates are copied as typed, without being read as
// numbers. The template, the copies, the print summary and the VAT-inclusive flag are not taken
// here but in SalvaParametriStampa.
void ParametriCosti(const rModuloPreventivo& m)
{
    rParametriProgramma& p = Parametri;
    // Every flag as its box holds it, shown or not: an option that another
    // choice hides (the cut per metre while "Costo del Taglio" is off) comes
    // back as it was when it shows again. The calculation and the printout
    // leave a hidden option out themselves.
    p.CostoMateriale = m.Materiale;
    p.MinimoFatturabile = m.Minimo;
    p.Ricarico = m.Ricarico;
    p.AliquotaIva = m.Iva;
    p.CostoTaglioMetro = m.TaglioMetro;
    p.CostoTaglioFisso = m.TaglioFisso;
    p.AreaTaglio = m.AreaTaglio;
    p.CostoTaglio = m.Taglio;
    p.CostoBordatura = m.Bordatura;
    p.SfridoTutto = m.SfridoTutto;
    p.SfridoPercento = m.SfridoPari;
    p.CostoInteroPannello = m.InteroPannello;
    p.PercentualeSfrido = m.PercentualeSfrido;
    p.TaglioParteFissa = m.TaglioFissoValore;
    p.TaglioPerMetro = m.TaglioMetroValore;
    p.CostoBordaturaMetro = m.BordaturaValore;
    p.RicaricoValore = m.Ricarico1;
    p.RicaricoPercento = m.Ricarico2;
    p.AliquotaIvaValore = m.IvaValore;
    p.MinimoFatturabileImporto = m.MinimoValore;
    p.CostiAggiuntivi1 = TestoCostiAggiuntivi1(m);
    p.CostiAggiuntivi2 = TestoCostiAggiuntivi2(m);
    DatiClientePreventivo = TestoDatiPreventivo(m);
}

void SalvaParametriStampa(const rModuloPreventivo& m)
{
    ModuloDelModo() = m.Modulo;
    Ultimo.CopieModuloPreventivo = m.Copie;
    Ultimo.StampaParametriPreventivo = m.StampaParametri;
    Parametri.PreventiviIvaCompresa = m.IvaCompresa;
}

bool SalvaAltriCostiDefault(const rModuloPreventivo& m, const QString& file)
{
    rParametriProgramma suFile;
    bool errore = false;
    LeggiParametriInRecord(file, suFile, errore);
    suFile.CostiAggiuntivi1 = TestoCostiAggiuntivi1(m);
    suFile.CostiAggiuntivi2 = TestoCostiAggiuntivi2(m);
    if (!ScriviParametriDaRecord(file, suFile)) {
        MostraErroreTesto(QStringLiteral("Salvataggio:"), u' ' + file);
        return false;
    }
    // The record in memory changes only after the write has succeeded, so after a failure the
    // program keeps the extra costs it had.
    Parametri.CostiAggiuntivi1 = suFile.CostiAggiuntivi1;
    Parametri.CostiAggiuntivi2 = suFile.CostiAggiuntivi2;
    return true;
}

rVisibilitaPreventivo VisibilitaPreventivo(const rModuloPreventivo& m)
{
    rVisibilitaPreventivo v;
    v.Bordatura = !ModoBarre && Parametri.GestioneBordatura;
    v.BordaturaValore = v.Bordatura && m.Bordatura;
    v.GruppoSfrido = m.Materiale && !m.InteroPannello;
    v.InteroPannello = m.Materiale;
    v.PercentualeSfrido = m.SfridoPari;
    v.TaglioMetro = m.Taglio && !ModoBarre;
    v.TaglioMetroValore = m.Taglio && m.TaglioMetro;
    // Needs GruppoSfrido from above: with Materiale and InteroPannello both ticked the waste group
    // is hidden, so this is false even while SfridoTutto is still ticked.
    v.AreaTaglio = !ModoBarre && v.GruppoSfrido && m.SfridoTutto;
    v.TaglioFisso = m.Taglio;
    // In linear mode the box is disabled, because AggiornaOpzioniPreventivo ticks the fixed part
    // whenever the cut cost is on.
    v.TaglioFissoAbilitato = !ModoBarre;
    v.TaglioFissoValore = m.Taglio && m.TaglioFisso;
    v.MinimoValore = m.Minimo;
    v.RicaricoValori = m.Ricarico;
    v.IvaValori = m.Iva;
    return v;
}

// Changes the ticks themselves, where VisibilitaPreventivo only reports what shows. A second call
// in a row changes nothing more.
void AggiornaOpzioniPreventivo(rModuloPreventivo& m)
{
    if (ModoBarre) {
        m.Bordatura = false;
        m.TaglioMetro = false;
        m.AreaTaglio = false;
        if (m.Taglio)
            m.TaglioFisso = true;
    }
    // While the group is hidden the waste choice is left alone, even if none is ticked.
    if (VisibilitaPreventivo(m).GruppoSfrido && !m.SfridoTutto && !m.SfridoPari)
        m.SfridoNessuno = true;
}

// The form keeps the ticks of hidden options, so the flag alone is not enough: AreaTaglio ticked
// while SfridoTutto is off counts as off.
bool AreaTaglioEffettiva(const rModuloPreventivo& m) { return m.AreaTaglio && VisibilitaPreventivo(m).AreaTaglio; }

} // namespace bralvo
