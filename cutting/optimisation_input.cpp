// Turning the stock and order tables into the plan lists, the checks before a
// run, the split of pieces too large for their stock, and the undoing of the
// stock tricks after a run.
#include "cutting/optimisation_input.h"

#include "cutting/reference_codes.h"
#include "foundation/grid_ops.h"
#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace bralvo {

int64_t QuantitaTotalePezzi = 0;
int64_t LunghezzaTotalePezzi = 0;
std::unordered_set<int64_t> RigheRotolo;
QString MaterialeChiave;
bool PiuRigheMateriale = false;
std::function<QString(const rNodoPiano& pannello, const QString& materiale)> LimitiRestoMateriale;
BRALVO_ELENCA_COLLEGAMENTO(LimitiRestoMateriale);

namespace {

// Codes longer than this are not numbers a row can carry: a fresh number
// above them would leave the 64-bit range.
constexpr int kCifreMaxCodice = 15;

// The number of a row code (digits only), 0 when it has none.
int64_t numeroCodice(const QString& testo)
{
    const QString cifre = SoloCifre(testo);
    if (cifre.isEmpty() || cifre.size() > kCifreMaxCodice)
        return 0;
    return cifre.toLongLong();
}

bool attiva(const StringGrid& g, int riga) { return !RigaEsclusa(g.cell(0, riga)); }

// The one-metre second size of linear mode, in internal units.
int64_t unMetro() { return MisuraDaTesto(SecondaMisuraModo(QString())); }

// Size of a stock row after its trims (first size: a roll counts as the
// order's length).
int64_t rifili1() { return Parametri.MargineSxPannelli + Parametri.MargineDxPannelli; }
int64_t rifili2() { return ModoPannelli ? Parametri.MargineSopraPannelli + Parametri.MargineSottoPannelli : 0; }

// The smallest positive size pair among the pieces of the material still to
// produce (0 when there is none).
std::pair<int64_t, int64_t> minimoCoppia(const rListaPiano& pezzi, int64_t idMat)
{
    int64_t a = 0, b = 0;
    for (const rNodoPiano& p : pezzi) {
        if (p.idMat != idMat)
            continue;
        if (p.CoppiaA > 0 && (a == 0 || p.CoppiaA < a))
            a = p.CoppiaA;
        if (p.CoppiaB > 0 && (b == 0 || p.CoppiaB < b))
            b = p.CoppiaB;
    }
    return {a, b};
}

// A record that cannot be cut goes at the end of its list with key -1, so
// that the placement passes it by and it stays as not produced or not used.
Nodo accodaRinunciato(rListaPiano& lista, int64_t larg, int64_t altz, int64_t idRiga, int64_t quantita,
                      int64_t idMat, int64_t codice)
{
    rNodoPiano r;
    r.idMat = idMat;
    r.Larg = larg;
    r.Altz = altz;
    r.idRiga = idRiga;
    r.Quantita = quantita;
    r.Chiave = -1;
    r.LargNetta = larg - Parametri.Spessore;
    r.AltzNetta = altz - Parametri.Spessore;
    r.Codice = codice;
    return AccodaNodo(lista, r);
}

bool rinunciato(int64_t larg, int64_t altz, int64_t quantita)
{
    return larg - Parametri.Spessore <= 0 || altz - Parametri.Spessore <= 0 || quantita < 0;
}

bool datoNullo(const rNodoPiano& r) { return r.LargNetta <= 0 || r.AltzNetta <= 0 || r.Quantita <= 0; }

// ---- The availability check ----

// Sizes of the piece of an order row as the stock must hold it.
struct rMisurePezzo {
    int64_t m1 = 0;
    int64_t m2 = 0;
    int64_t c1 = 0; // corrections of the reference code
    int64_t c2 = 0;
};

rMisurePezzo misurePezzo(const StringGrid& commessa, int riga, bool& errore)
{
    const QString rif = commessa.cell(1, riga);
    rMisurePezzo p;
    p.c1 = CorrezioneLarghezza(rif);
    p.m1 = LeggiMisura(commessa.cell(4, riga), errore) + p.c1;
    if (ModoPannelli) {
        p.c2 = CorrezioneAltezza(rif);
        p.m2 = LeggiMisura(commessa.cell(ColonneGriglie.ColOrdMisura2, riga), errore) + p.c2;
    }
    return p;
}

// Net sizes of a stock row.
std::pair<int64_t, int64_t> misurePannello(const StringGrid& pannelli, int riga, bool& errore)
{
    const int64_t n1 = LunghezzaRotolo(LeggiMisura(pannelli.cell(4, riga), errore)) - rifili1();
    const int64_t n2 =
        ModoPannelli ? LeggiMisura(pannelli.cell(ColonneGriglie.ColPanMisura2, riga), errore) - rifili2() : 0;
    return {n1, n2};
}

// One availability check: the split question is asked at most once.
struct rControllo {
    StringGrid& pannelli;
    StringGrid& commessa;
    int ultimaPannelli = 0;
    int risposta = -1; // -1 not asked yet, else 0 no / 1 yes
    bool errore = false;
};

bool consentiSuddivisione(rControllo& c)
{
    if (Parametri.SpezzettaPezzi == 2)
        return true;
    if (Parametri.SpezzettaPezzi != 1)
        return false;
    if (c.risposta < 0) {
        ChiudiAttesa();
        c.risposta = Chiedi(QStringLiteral("Vi sono pezzi da produrre troppo grandi posso suddividerli")) ? 1 : 0;
    }
    return c.risposta == 1;
}

// A code for a row added to the order table: its own number when no other
// row has it, else a fresh number above every code of the table.
QString codiceNuovaRiga(const StringGrid& g, int riga)
{
    int64_t massimo = 0;
    QSet<int64_t> presi;
    for (int r = 1; r < g.rowCount(); ++r) {
        if (r == riga)
            continue;
        const int64_t n = numeroCodice(g.cell(0, r));
        if (n > 0) {
            presi.insert(n);
            massimo = std::max(massimo, n);
        }
    }
    const int64_t proprio = numeroCodice(g.cell(0, riga));
    return QString::number(proprio > 0 && !presi.contains(proprio) ? proprio : massimo + 1);
}

// `AggiungiRigaResto`: the remainder of a split along one size, as a new row
// after the last order row with a quantity. `colonna` is the size column
// split, `testoPrima` the size text before the split.
void aggiungiRigaResto(StringGrid& commessa, int divisa, int colonna, int64_t resto, const QString& testoPrima)
{
    const bool lungoMisura1 = colonna == 4;
    int nuova = UltimaRigaUsata(commessa, 3) + 1;
    if (nuova > commessa.lastRow())
        commessa.setRowCount(commessa.rowCount() + 30);
    commessa.copyRow(divisa, nuova, 1);
    commessa.setCell(0, nuova, codiceNuovaRiga(commessa, nuova));
    commessa.setCell(colonna, nuova, TestoLunghezza(resto));
    const QString etichetta = lungoMisura1 ? QStringLiteral(" [UL") : QStringLiteral(" [UH");
    const QString misura = (lungoMisura1 ? QStringLiteral(" L=") : QStringLiteral(" H=")) + testoPrima + u']';
    const int note = ColonneGriglie.ColOrdNote;
    commessa.setCell(note, nuova, commessa.cell(note, nuova) + etichetta + commessa.cell(0, divisa) + misura);
    commessa.setCell(note, divisa, commessa.cell(note, divisa) + etichetta + commessa.cell(0, nuova) + misura);
    QString rifDivisa = commessa.cell(1, divisa);
    QString rifNuova = commessa.cell(1, nuova);
    if (BordaturaAttiva())
        AggiornaCodiciBordo(rifDivisa, rifNuova, lungoMisura1);
    else if (Taglio45Attivo() && lungoMisura1 && rifDivisa.contains(u'#'))
        AggiornaCodiciTaglio45(rifDivisa, rifNuova);
    commessa.setCell(1, divisa, rifDivisa);
    commessa.setCell(1, nuova, rifNuova);
}

// `SuddividiPezzo`: splits the piece of the order row along the sizes in which
// the first stock row of its material that is too small falls short. A size
// is split only when the remainder comes out smaller than the piece, so that
// every split makes progress (an overlap margin as large as the stock would
// otherwise add an equal remainder for ever).
bool suddividiPezzo(rControllo& c, int riga)
{
    StringGrid& commessa = c.commessa;
    const QString materiale = commessa.cell(2, riga);
    const int64_t margine = Parametri.MargineSovrapposizione;
    rMisurePezzo p = misurePezzo(commessa, riga, c.errore);
    for (int s = 1; s <= c.ultimaPannelli; ++s) {
        if (!attiva(c.pannelli, s) || c.pannelli.cell(2, s) != materiale)
            continue;
        const auto [n1, n2] = misurePannello(c.pannelli, s, c.errore);
        bool diviso = false;
        if (n1 < p.m1 && n1 > margine && n1 - p.c1 > 0 && consentiSuddivisione(c)) {
            const QString prima = commessa.cell(4, riga);
            commessa.setCell(4, riga, TestoLunghezzaVuota(n1 - p.c1));
            aggiungiRigaResto(commessa, riga, 4, p.m1 - n1 + margine, prima);
            // The shortened piece fills the stock with the code it has now.
            commessa.setCell(4, riga, TestoLunghezzaVuota(n1 - CorrezioneLarghezza(commessa.cell(1, riga))));
            p.m1 = n1;
            diviso = true;
        }
        if (ModoPannelli && n2 < p.m2 && n2 > margine && n2 - p.c2 > 0 && consentiSuddivisione(c)) {
            const int colonna = ColonneGriglie.ColOrdMisura2;
            const QString prima = commessa.cell(colonna, riga);
            commessa.setCell(colonna, riga, TestoLunghezzaVuota(n2 - p.c2));
            aggiungiRigaResto(commessa, riga, colonna, p.m2 - n2 + margine, prima);
            commessa.setCell(colonna, riga, TestoLunghezzaVuota(n2 - CorrezioneAltezza(commessa.cell(1, riga))));
            p.m2 = n2;
            diviso = true;
        }
        if (diviso)
            return true;
    }
    return false;
}

void maiuscoloMateriali(StringGrid& g, int ultima)
{
    StringGrid::Batch batch(g);
    for (int r = 1; r <= ultima; ++r) {
        const QString m = PulisciMaiuscolo(g.cell(2, r));
        if (m != g.cell(2, r))
            g.setCell(2, r, m);
    }
}

bool righeConQuantita(const StringGrid& g, int riga) { return attiva(g, riga) && NonVuoto(g.cell(3, riga)); }

QString parolaSingolare() { return ParoleArticolo.SingolareTradotto; }

} // namespace

// ---- Row identifiers ----

std::vector<int64_t> IdRigheTabella(const StringGrid& griglia)
{
    std::vector<int64_t> id(size_t(griglia.rowCount()), 0);
    int64_t massimo = 0;
    for (int r = 1; r < griglia.rowCount(); ++r)
        massimo = std::max(massimo, numeroCodice(griglia.cell(0, r)));
    QSet<int64_t> presi;
    for (int r = 1; r < griglia.rowCount(); ++r) {
        if (!attiva(griglia, r))
            continue;
        const int64_t n = numeroCodice(griglia.cell(0, r));
        const int64_t scelto = n > 0 && !presi.contains(n) ? n : ++massimo;
        presi.insert(scelto);
        id[size_t(r)] = scelto;
    }
    return id;
}

void NumeraCodiciVuoti(StringGrid& griglia)
{
    int64_t massimo = 0;
    QSet<int64_t> presi;
    for (int r = 1; r < griglia.rowCount(); ++r) {
        const int64_t n = numeroCodice(griglia.cell(0, r));
        if (n > 0) {
            presi.insert(n);
            massimo = std::max(massimo, n);
        }
    }
    StringGrid::Batch batch(griglia);
    for (int r = 1; r < griglia.rowCount(); ++r) {
        if (!Vuoto(griglia.cell(0, r)))
            continue;
        const int64_t n = presi.contains(r) ? ++massimo : r;
        presi.insert(n);
        massimo = std::max(massimo, n);
        griglia.setCell(0, r, QString::number(n));
    }
}

void CompattaENumeraTabelle(StringGrid& pannelli, StringGrid& commessa)
{
    for (StringGrid* g : {&pannelli, &commessa}) {
        CompattaGriglia(*g);
        NumeraCodiciVuoti(*g);
    }
}

// ---- Building the lists ----

int64_t LunghezzaRotolo(int64_t misura)
{
    return Parametri.CalcoloLunghezzaRotoli && misura <= 0 ? LunghezzaTotalePezzi : misura;
}

namespace {

// The active rows of an input table read once: their ids, the last active row
// with a quantity, and of each active row the columns both tables have
// (material, quantity, the two sizes; in linear mode the second is one
// metre), then through `leggiAltre(l, r)` the table's own columns.
template <typename LeggiAltre>
rRigheTabella leggiRighe(const StringGrid& griglia, int colMisura2, LeggiAltre leggiAltre)
{
    const int64_t metro = ModoBarre ? unMetro() : 0;
    rRigheTabella righe;
    righe.Id = IdRigheTabella(griglia);
    righe.Ultima = std::min(UltimaRigaValida(griglia, 3), int(righe.Id.size()) - 1);
    righe.Righe.resize(size_t(std::max(righe.Ultima + 1, 0)));
    for (int r = 1; r <= righe.Ultima; ++r) {
        if (righe.Id[size_t(r)] == 0)
            continue;
        rRigaLetta& l = righe.Righe[size_t(r)];
        l.Materiale = griglia.cell(2, r);
        l.Quantita = TestoInt64Err(griglia.cell(3, r), l.Errore);
        l.Misura1 = LeggiMisura(griglia.cell(4, r), l.Errore);
        l.Misura2 = ModoPannelli ? LeggiMisura(griglia.cell(colMisura2, r), l.Errore) : metro;
        leggiAltre(l, r);
    }
    return righe;
}

// Calls `usa(r, l)` for each active row read of the material (of every
// material without one); true when a number of one of those rows did not
// read.
template <typename Usa>
bool perRigheAttive(const rRigheTabella& righe, const FiltroMateriale& materiale, Usa usa)
{
    bool errore = false;
    for (int r = 1; r <= righe.Ultima; ++r) {
        if (righe.Id[size_t(r)] == 0) // inactive
            continue;
        const rRigaLetta& l = righe.Righe[size_t(r)];
        if (materiale && l.Materiale != *materiale)
            continue;
        errore = errore || l.Errore;
        usa(r, l);
    }
    return errore;
}

} // namespace

rRigheTabella RighePezzi(const StringGrid& commessa)
{
    const rColonneGriglie& col = ColonneGriglie;
    return leggiRighe(commessa, col.ColOrdMisura2, [&](rRigaLetta& l, int r) {
        l.Riferimento = commessa.cell(1, r);
        l.Nota = commessa.cell(col.ColOrdNote, r);
        l.Correzione1 = CorrezioneLarghezza(l.Riferimento);
        l.Correzione2 = ModoPannelli ? CorrezioneAltezza(l.Riferimento) : 0;
        l.Colore = TestoInt64(commessa.cell(col.ColOrdColore, r));
        l.Ruota = EVero(commessa.cell(col.ColOrdRot, r));
    });
}

rRigheTabella RighePannelli(const StringGrid& pannelli)
{
    const rColonneGriglie& col = ColonneGriglie;
    rRigheTabella righe = leggiRighe(pannelli, col.ColPanMisura2, [&](rRigaLetta& l, int r) {
        l.Riferimento = pannelli.cell(1, r);
        l.Nota = pannelli.cell(col.ColPanNote, r);
        l.Resto = l.Riferimento.contains(QLatin1String("{R}"));
        l.Priorita = TestoInt64(pannelli.cell(col.ColPanPr, r));
    });
    for (int r = 1; r < pannelli.rowCount() && !righe.ConPriorita; ++r)
        righe.ConPriorita = TestoInt64(pannelli.cell(col.ColPanPr, r)) != 0;
    return righe;
}

namespace {

// A piece row as every rebuild of the lists makes it, worked out from the
// row read. `materiale` is the material given to the rebuild when there is
// one (one string for all: the name table is asked once), else the row's.
struct rVocePezzo {
    int riga = 0;
    const QString* materiale = nullptr;
    int64_t larg = 0, altz = 0, id = 0, quantita = 0, colore = 0;
    bool rinunciato = false, gemello = false;
};

// A stock row likewise: what does not depend on the pieces built before it.
struct rVocePannello {
    int riga = 0;
    const QString* materiale = nullptr;
    int64_t id = 0, quantita = 0, misura1 = 0, misura2 = 0, chiave = ChiavePannelli;
    bool resto = false;
};

// IdDaNome of the materials of the entries one after another. The string
// the last lookup was made with gives its id again without a lookup, as
// IdDaNome gives it for the name it was last asked (nothing else touches the
// table in between).
class IdMateriali {
public:
    explicit IdMateriali(rTabellaNomi& tabella) : m_tabella(tabella) {}
    int64_t Di(const QString& nome)
    {
        if (&nome != m_ultimo) {
            m_id = IdDaNome(m_tabella, nome);
            m_ultimo = &nome;
        }
        return m_id;
    }

private:
    rTabellaNomi& m_tabella;
    const QString* m_ultimo = nullptr;
    int64_t m_id = 0;
};

// The pieces the active rows (of the material) make, in row order; true
// when a number of those rows did not read.
bool vociPezzi(const rRigheTabella& righe, const FiltroMateriale& materiale, std::vector<rVocePezzo>& voci)
{
    voci.clear();
    const double fattore = Parametri.GestioneTolleranza ? 1 + double(Parametri.TolleranzaPercento) / 100 : 1;
    // Without a tolerance a quantity stays as typed (a whole number of a
    // real rounds to itself).
    const auto conTolleranza = [fattore](int64_t inseriti) {
        constexpr int64_t esatto = int64_t(1) << 53;
        return fattore == 1 && inseriti >= -esatto && inseriti <= esatto ? inseriti
                                                                         : ArrotondaPari(fattore * double(inseriti));
    };
    const int64_t kerf = Parametri.Spessore;
    return perRigheAttive(righe, materiale, [&](int r, const rRigaLetta& l) {
        if (l.Quantita == 0 || l.Misura1 == 0 || l.Misura2 == 0)
            return;
        rVocePezzo v;
        v.riga = r;
        v.materiale = materiale ? &*materiale : &l.Materiale;
        v.larg = l.Misura1 + l.Correzione1 + kerf;
        v.altz = l.Misura2 + l.Correzione2 + kerf;
        v.id = righe.Id[size_t(r)];
        v.quantita = conTolleranza(l.Quantita);
        v.colore = l.Colore;
        v.rinunciato = rinunciato(v.larg, v.altz, v.quantita);
        // The colour or grain mark does not stop a piece from turning: the
        // placement keeps the mark with the piece either way.
        v.gemello = ModoPannelli && v.larg != v.altz && l.Ruota;
        voci.push_back(v);
    });
}

void creaPezzi(const std::vector<rVocePezzo>& voci, const rRigheTabella& righe, bool descrizioni, bool errore,
               rListePiano& liste)
{
    QuantitaTotalePezzi = LunghezzaTotalePezzi = 0;
    rListaPiano& pezzi = liste.ListaDaProdurre;
    IdMateriali materiali(liste.TabellaNomi);
    // Thousands of rows go in by key: kept aside and linked at the end, in
    // one sort, where one insertion after another would have put them.
    const InserimentoDifferito differito(pezzi);
    for (const rVocePezzo& v : voci) {
        const int64_t idMat = materiali.Di(*v.materiale);
        if (v.rinunciato) {
            accodaRinunciato(pezzi, v.larg, v.altz, v.id, v.quantita, idMat, v.colore);
        } else {
            LunghezzaTotalePezzi += v.larg * v.quantita;
            QuantitaTotalePezzi += v.quantita;
            const Nodo primo =
                CreaNodo(pezzi, ChiavePezzi, v.larg, v.altz, v.id, v.quantita, 0, 0, 0, idMat, 0, 0, v.colore);
            if (v.gemello)
                CollegaGemelli(pezzi, primo, CreaNodo(pezzi, ChiavePezzi, v.altz, v.larg, -v.id, v.quantita, 0, 0,
                                                      0, idMat, 0, 0, v.colore));
        }
        if (descrizioni) {
            const rRigaLetta& l = righe.Righe[size_t(v.riga)];
            CreaProdIniz(liste.ListaDescrPezzi, l.Riferimento, l.Materiale, QString(), l.Nota, v.altz, v.larg,
                         v.quantita, l.Quantita, v.id);
        }
    }
    ErroreDatiNumerici(errore);
}

// The stock the active rows (of the material) make, in row order; true when
// a number of those rows did not read.
bool vociPannelli(const rRigheTabella& righe, const FiltroMateriale& materiale, std::vector<rVocePannello>& voci)
{
    voci.clear();
    const rParametriProgramma& par = Parametri;
    // The "Elaborata" placement takes the stock rows by their priority when
    // some row has one.
    const bool priorita = (AlgoritmoCorrente == 1 || AlgoritmoCorrente == 2) && righe.ConPriorita;
    return perRigheAttive(righe, materiale, [&](int r, const rRigaLetta& l) {
        if ((!par.CalcoloPannelliOccorrenti && l.Quantita == 0) || (!par.CalcoloLunghezzaRotoli && l.Misura1 == 0)
            || l.Misura2 == 0)
            return;
        rVocePannello v;
        v.riga = r;
        v.materiale = materiale ? &*materiale : &l.Materiale;
        v.id = righe.Id[size_t(r)];
        v.quantita = l.Quantita;
        v.misura1 = l.Misura1;
        v.misura2 = l.Misura2;
        v.resto = l.Resto;
        // Kinds 1 and 2 would mean "by area" and "by compactness".
        if (priorita && l.Priorita > 0)
            v.chiave = std::max<int64_t>(3, ArrotondaPari(100000000.0 / double(l.Priorita)));
        voci.push_back(v);
    });
}

void creaPannelli(const std::vector<rVocePannello>& voci, const rRigheTabella& righe, bool descrizioni, bool errore,
                  rListePiano& liste)
{
    const rParametriProgramma& par = Parametri;
    const int64_t kerf = par.Spessore;
    IdMateriali materiali(liste.TabellaNomi);
    for (const rVocePannello& v : voci) {
        if (par.CalcoloLunghezzaRotoli && v.misura1 <= 0)
            RigheRotolo.insert(v.id);
        else if (!RigheRotolo.empty())
            RigheRotolo.erase(v.id);
        const int64_t larg = LunghezzaRotolo(v.misura1) - rifili1() + kerf;
        const int64_t altz = v.misura2 - rifili2() + kerf;
        const int64_t disponibili = v.quantita + (par.CalcoloPannelliOccorrenti && !v.resto ? QuantitaIllimitata : 0);
        const int64_t idMat = materiali.Di(*v.materiale);
        const auto [coppiaA, coppiaB] = minimoCoppia(liste.ListaDaProdurre, idMat);
        const bool scartato = rinunciato(larg, altz, v.quantita);
        const auto crea = [&, coppiaA = coppiaA, coppiaB = coppiaB](rListaPiano& lista) {
            return scartato ? accodaRinunciato(lista, larg, altz, v.id, disponibili, idMat, 0)
                            : CreaNodo(lista, v.chiave, larg, altz, v.id, disponibili, 0, 0, 0, idMat, coppiaA,
                                       coppiaB, 0);
        };
        if (descrizioni) {
            const rRigaLetta& l = righe.Righe[size_t(v.riga)];
            const Nodo n = crea(liste.ListaDisponibili);
            const QString limiti = LimitiRestoMateriale
                                       ? PrimoCampo(LimitiRestoMateriale(liste.ListaDisponibili[n], l.Materiale))
                                       : QString();
            CreaProdIniz(liste.ListaDescrPannelli, l.Riferimento, l.Materiale, limiti, l.Nota, altz, larg, v.quantita,
                         v.quantita, v.id);
        }
        crea(liste.ListaRimanenti);
    }
    ErroreDatiNumerici(errore);
}

} // namespace

void PreparaPezzi(const StringGrid& commessa, const FiltroMateriale& materiale, bool descrizioni,
                  rListePiano& liste)
{
    PreparaPezzi(commessa, RighePezzi(commessa), materiale, descrizioni, liste);
}

void PreparaPezzi(const StringGrid&, const rRigheTabella& righe, const FiltroMateriale& materiale,
                  bool descrizioni, rListePiano& liste)
{
    std::vector<rVocePezzo> voci;
    const bool errore = vociPezzi(righe, materiale, voci);
    creaPezzi(voci, righe, descrizioni || !materiale, errore, liste);
}

void PreparaPannelli(const StringGrid& pannelli, const FiltroMateriale& materiale, bool descrizioni,
                     rListePiano& liste)
{
    PreparaPannelli(pannelli, RighePannelli(pannelli), materiale, descrizioni, liste);
}

void PreparaPannelli(const StringGrid&, const rRigheTabella& righe, const FiltroMateriale& materiale,
                     bool descrizioni, rListePiano& liste)
{
    std::vector<rVocePannello> voci;
    const bool errore = vociPannelli(righe, materiale, voci);
    creaPannelli(voci, righe, descrizioni || !materiale, errore, liste);
}

struct rPreparazioneListe::rVoci {
    // What the entries were worked out with.
    FiltroMateriale materiale;
    double tolleranza = 0;
    int64_t spessore = 0;
    bool modoPannelli = false, occorrenti = false, rotoli = false, priorita = false;
    bool pronte = false;
    bool erroriPezzi = false, erroriPannelli = false;
    std::vector<rVocePezzo> pezzi;
    std::vector<rVocePannello> pannelli;
};

rPreparazioneListe::rPreparazioneListe(const rRigheTabella& pezzi, const rRigheTabella& pannelli)
    : m_righePezzi(pezzi), m_righePannelli(pannelli), m_voci(std::make_unique<rVoci>())
{
}

rPreparazioneListe::~rPreparazioneListe() = default;

void rPreparazioneListe::Prepara(const FiltroMateriale& materiale, bool descrizioni, rListePiano& liste)
{
    rVoci& v = *m_voci;
    const rParametriProgramma& par = Parametri;
    const double tolleranza = par.GestioneTolleranza ? double(par.TolleranzaPercento) : 0;
    const bool priorita = AlgoritmoCorrente == 1 || AlgoritmoCorrente == 2;
    if (!v.pronte || v.materiale != materiale || v.tolleranza != tolleranza || v.spessore != par.Spessore
        || v.modoPannelli != ModoPannelli || v.occorrenti != par.CalcoloPannelliOccorrenti
        || v.rotoli != par.CalcoloLunghezzaRotoli || v.priorita != priorita) {
        v.materiale = materiale;
        v.tolleranza = tolleranza;
        v.spessore = par.Spessore;
        v.modoPannelli = ModoPannelli;
        v.occorrenti = par.CalcoloPannelliOccorrenti;
        v.rotoli = par.CalcoloLunghezzaRotoli;
        v.priorita = priorita;
        // The entries point at the copy of the material kept here.
        v.erroriPezzi = vociPezzi(m_righePezzi, v.materiale, v.pezzi);
        v.erroriPannelli = vociPannelli(m_righePannelli, v.materiale, v.pannelli);
        v.pronte = true;
    }
    descrizioni = descrizioni || !materiale;
    creaPezzi(v.pezzi, m_righePezzi, descrizioni, v.erroriPezzi, liste);
    creaPannelli(v.pannelli, m_righePannelli, descrizioni, v.erroriPannelli, liste);
}

bool PezzoNonPiazzato(const rNodoPiano& r)
{
    return r.Quantita > 0 && r.RuoloGemello != GemelloRuotato && !RecordRinunciato(r);
}

void TogliRinunciati(rListaPiano& lista, std::vector<rNodoPiano>& fuori)
{
    fuori.clear();
    // Most lists hold none: looked for in storage order, which follows no
    // links, before the walk in list order that takes them out.
    bool alcuno = false;
    lista.PerOgniRecord([&alcuno](const rNodoPiano& r) { alcuno |= RecordRinunciato(r); });
    if (!alcuno)
        return;
    for (Nodo n = lista.Testa(); n != NessunNodo;) {
        Nodo r = n;
        n = lista.Successivo(n);
        if (!RecordRinunciato(lista[r]))
            continue;
        fuori.push_back(lista[r]);
        EliminaDaListaPezzi(lista, r);
    }
}

void RimettiRinunciati(rListaPiano& lista, const std::vector<rNodoPiano>& fuori)
{
    for (const rNodoPiano& r : fuori)
        AccodaNodo(lista, r);
}

// ---- Checks ----

bool ControllaDatiOttimizzazione(const rListePiano& liste)
{
    ChiudiAttesa();
    const rListaPiano& pezzi = liste.ListaDaProdurre;
    const rListaPiano& pannelli = liste.ListaRimanenti;
    const QString plurale = ParoleArticolo.PluraleTradotto;
    if (pezzi.Vuota()) {
        MostraErrore(QStringLiteral("Non esistono pezzi da produrre"));
        return false;
    }
    if (pannelli.Vuota()) {
        MostraErrore3(QStringLiteral("Non esistono "), plurale, QStringLiteral(" da utilizzare per la produzione"));
        return false;
    }
    const int64_t kerf = Parametri.Spessore;
    const int64_t maxL = MaxLarghezzaEffettiva;
    const int64_t maxH = MaxAltezzaEffettiva;
    const bool contaL = maxL > kerf;
    const bool contaH = maxH > kerf;
    const bool compatibile = std::any_of(pannelli.begin(), pannelli.end(), [&](const rNodoPiano& p) {
        return p.Altz <= maxH || p.Larg <= maxL;
    });
    if (!compatibile) {
        MostraErrore3(QStringLiteral("Non esistono "), plurale,
                      QStringLiteral(" compatibili con la max larghezza/altezza del taglio"));
        return false;
    }
    const auto oltreL = [&](int64_t misura) { return contaL && misura > maxL; };
    const auto oltreH = [&](int64_t misura) { return contaH && misura > maxH; };
    for (const rNodoPiano& p : pezzi) {
        if (p.RuoloGemello == GemelloRuotato || p.Chiave < 0)
            continue;
        const bool gemello = p.RuoloGemello == PrimoGemello;
        if (oltreH(p.Altz) && (!gemello || oltreL(p.Altz))) {
            MostraErrore(QStringLiteral("Si vogliono produrre pezzi incompatibili con la max altezza del taglio"));
            return false;
        }
    }
    for (const rNodoPiano& p : pezzi) {
        if (p.RuoloGemello == GemelloRuotato || p.Chiave < 0)
            continue;
        const bool gemello = p.RuoloGemello == PrimoGemello;
        if (oltreL(p.Larg) && (!gemello || oltreH(p.Larg))) {
            MostraErrore(QStringLiteral("Si vogliono produrre pezzi incompatibili con la max larghezza del taglio"));
            return false;
        }
    }
    if (!Parametri.CalcoloPannelliOccorrenti) {
        double richiesto = 0, disponibile = 0;
        for (const rNodoPiano& p : pezzi)
            if (p.RuoloGemello != GemelloRuotato && p.Chiave >= 0)
                richiesto += double(p.Quantita) * double(p.Larg) * double(p.Altz);
        for (const rNodoPiano& p : pannelli)
            if (p.Chiave >= 0)
                disponibile += double(p.Quantita) * double(p.Larg) * double(p.Altz);
        if (richiesto > disponibile
            && !SiNo(ParoleArticolo.IPluraleTradotto
                     + DFT(QStringLiteral(" a disposizione non sono sufficienti per evadere la commessa. Continuo"))))
            return false;
    }
    const QString prefisso = QStringLiteral("Attenzione. Vi è un ");
    const QString suffisso = QStringLiteral(" con quantità nulla. Continuo");
    if (std::any_of(pannelli.begin(), pannelli.end(), datoNullo)
        && !ChiediTesto3(prefisso, parolaSingolare(), suffisso))
        return false;
    if (std::any_of(pezzi.begin(), pezzi.end(), datoNullo)
        && !ChiediTesto3(prefisso, DFT(QStringLiteral("pezzo della commessa")), suffisso))
        return false;
    return true;
}

bool PezzoProducibile(const StringGrid& pannelli, const StringGrid& commessa, int riga, bool& errore)
{
    const rMisurePezzo p = misurePezzo(commessa, riga, errore);
    const QString materiale = commessa.cell(2, riga);
    const bool ruota = ModoPannelli && EVero(commessa.cell(ColonneGriglie.ColOrdRot, riga));
    const int ultima = UltimaRigaValida(pannelli, 3);
    for (int s = 1; s <= ultima; ++s) {
        if (!attiva(pannelli, s) || pannelli.cell(2, s) != materiale)
            continue;
        const auto [n1, n2] = misurePannello(pannelli, s, errore);
        if (ModoBarre) {
            if (n1 >= p.m1)
                return true;
            continue;
        }
        if ((n1 >= p.m1 && n2 >= p.m2) || (ruota && n1 >= p.m2 && n2 >= p.m1))
            return true;
    }
    return false;
}

bool ControllaDisponibilita(rTabelleInput& tabelle)
{
    StringGrid& pannelli = *tabelle.Pannelli;
    StringGrid& commessa = *tabelle.Commessa;
    QuantitaPannelliUno(pannelli);
    rControllo c{pannelli, commessa};
    c.ultimaPannelli = UltimaRigaValida(pannelli, 3);
    maiuscoloMateriali(pannelli, c.ultimaPannelli);
    maiuscoloMateriali(commessa, UltimaRigaValida(commessa, 3));

    const auto errore = [](const QString& testo) {
        ChiudiAttesa();
        Errore(testo);
        return false;
    };
    const int ultimaCommessa = UltimaRigaValida(commessa, 3);
    QSet<QString> materialiPannelli;
    for (int s = 1; s <= c.ultimaPannelli; ++s)
        if (attiva(pannelli, s) && NonVuoto(pannelli.cell(2, s)))
            materialiPannelli.insert(pannelli.cell(2, s));
    for (int r = 1; r <= ultimaCommessa; ++r)
        if (righeConQuantita(commessa, r) && Vuoto(commessa.cell(2, r)))
            return errore(DFTComponi(QStringLiteral("Il pezzo della commessa alla riga "), QString::number(r),
                                     QStringLiteral(" non ha il codice materiale.")));
    for (int r = 1; r <= ultimaCommessa; ++r)
        if (righeConQuantita(commessa, r) && !materialiPannelli.contains(commessa.cell(2, r)))
            return errore(DFT(QStringLiteral("Non esiste un ")) + parolaSingolare()
                          + DFTComponi(QStringLiteral(" con lo stesso codice Materiale del pezzo contenuto nella riga "),
                                       QString::number(r), QStringLiteral(" della commessa.")));

    bool suddiviso = false;
    int rigaFallita = 0;
    // Each split row is followed by a remainder that is strictly smaller,
    // so the passes end; the cap only guards against a table gone wild.
    for (int passo = 0; passo < 100000; ++passo) {
        rigaFallita = 0;
        const int ultima = UltimaRigaValida(commessa, 3);
        for (int r = 1; r <= ultima && rigaFallita == 0; ++r)
            if (righeConQuantita(commessa, r) && !PezzoProducibile(pannelli, commessa, r, c.errore))
                rigaFallita = r;
        if (rigaFallita == 0 || Parametri.SpezzettaPezzi < 1 || Parametri.SpezzettaPezzi > 2
            || !suddividiPezzo(c, rigaFallita))
            break;
        suddiviso = true;
    }
    if (rigaFallita != 0 && !suddiviso)
        return errore(DFT(QStringLiteral("Non esiste un ")) + parolaSingolare()
                      + DFTComponi(QStringLiteral(" di grandezza sufficiente a produrre il pezzo a riga "),
                                   QString::number(rigaFallita), QStringLiteral(" della commessa.")));
    if (rigaFallita == 0)
        ErroreDatiNumerici(c.errore);
    if (suddiviso && tabelle.CommessaCambiata)
        tabelle.CommessaCambiata();
    return (rigaFallita == 0 || suddiviso) && !c.errore;
}

// ---- Table helpers of the run ----

void QuantitaPannelliUno(StringGrid& pannelli)
{
    if (!Parametri.CalcoloLunghezzaRotoli && !Parametri.CalcoloPannelliOccorrenti)
        return;
    StringGrid::Batch batch(pannelli);
    for (int r = 1; r < pannelli.rowCount(); ++r)
        if (NonVuoto(pannelli.cell(2, r)) && TestoInt64(pannelli.cell(3, r)) == 0)
            pannelli.setCell(3, r, QStringLiteral("1"));
}

QString PrimoMaterialeAttivo(const StringGrid& commessa)
{
    MaterialeChiave.clear();
    for (int r = 1; r < commessa.rowCount(); ++r)
        if (attiva(commessa, r) && NonVuoto(commessa.cell(2, r))) {
            MaterialeChiave = SoloAmmessi(PulisciMaiuscolo(commessa.cell(2, r)));
            break;
        }
    return MaterialeChiave;
}

bool PiuRigheStessoMateriale(const StringGrid& pannelli, const FiltroMateriale& materiale)
{
    QSet<QString> visti;
    PiuRigheMateriale = false;
    for (int r = 1; r < pannelli.rowCount() && !PiuRigheMateriale; ++r) {
        const QString mat = pannelli.cell(2, r);
        if (!attiva(pannelli, r) || Vuoto(mat) || (materiale && mat != *materiale))
            continue;
        PiuRigheMateriale = visti.contains(mat);
        visti.insert(mat);
    }
    return PiuRigheMateriale;
}

bool CommessaMultiMateriale(const StringGrid& commessa)
{
    std::optional<QString> primo;
    for (int r = 1; r < commessa.rowCount(); ++r) {
        if (!attiva(commessa, r) || RigaVuota(commessa, r))
            continue;
        if (!primo)
            primo = commessa.cell(2, r);
        else if (commessa.cell(2, r) != *primo)
            return true;
    }
    return false;
}

QString MaterialiCommessa(const StringGrid& commessa)
{
    QString elenco;
    QSet<QString> visti;
    const int ultima = UltimaRigaValida(commessa, 3);
    for (int r = 1; r <= ultima; ++r) {
        const QString mat = commessa.cell(2, r);
        if (!righeConQuantita(commessa, r) || Vuoto(mat) || visti.contains(mat))
            continue;
        visti.insert(mat);
        elenco += FormaCampo(mat);
    }
    return elenco;
}

// ---- After a run ----

void RipristinaQuantitaPannelli(rListePiano& liste)
{
    for (rNodoPiano& p : liste.ListaRimanenti)
        if (p.Quantita > QuantitaIllimitata / 2)
            p.Quantita -= QuantitaIllimitata;
}

void AccorciaRotoli(rListePiano& liste)
{
    const int64_t totale = LunghezzaTotalePezzi;
    rListaPiano& rimanenti = liste.ListaRimanenti;
    std::vector<Nodo> daTogliere;
    for (rNodoPiano& u : liste.ListaUtilizzati) {
        if (!RigheRotolo.count(u.idRiga))
            continue;
        // The tail of the roll: the longest remaining area of its plan that
        // spans the roll's whole second size.
        Nodo coda = NessunNodo;
        for (auto it = rimanenti.begin(); it != rimanenti.end(); ++it)
            if (it->Piano == u.Piano && it->Altz == u.Altz && it->Larg > 0
                && (coda == NessunNodo || it->Larg > rimanenti[coda].Larg))
                coda = it.Handle();
        if (coda != NessunNodo) {
            rNodoPiano& c = rimanenti[coda];
            const int64_t taglio = c.LargNetta;
            c.Larg = c.Altz = c.LargNetta = c.AltzNetta = 0;
            daTogliere.push_back(coda);
            u.Larg -= taglio;
            u.LargNetta -= taglio;
        }
        for (rNodoPiano& d : liste.ListaDisponibili)
            if (d.Altz == u.Altz && d.idRiga == u.idRiga) {
                d.Larg = u.Larg;
                d.LargNetta = u.LargNetta;
            }
        for (rNodoPiano& r : rimanenti)
            if (r.Altz == u.Altz && r.Piano == u.Piano && r.Larg >= totale) {
                r.Larg = u.Larg;
                r.LargNetta = u.LargNetta;
            }
        for (rProdIniz& d : liste.ListaDescrPannelli)
            if (d.idP == u.idRiga)
                d.Larg = u.Larg;
    }
    // Rolls never cut leave the remaining stock.
    for (auto it = rimanenti.begin(); it != rimanenti.end(); ++it)
        if (RigheRotolo.count(it->idRiga) && it->Larg >= totale && it->Larg > 0) {
            it->Larg = it->Altz = it->LargNetta = it->AltzNetta = 0;
            daTogliere.push_back(it.Handle());
        }
    std::sort(daTogliere.begin(), daTogliere.end());
    daTogliere.erase(std::unique(daTogliere.begin(), daTogliere.end()), daTogliere.end());
    for (Nodo n : daTogliere)
        EliminaDaListaPezzi(rimanenti, n);
}

} // namespace bralvo
