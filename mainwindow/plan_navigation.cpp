// The plan lists freed and counted, plan positions, equal plans, output
// grouping, zoom and the plan texts.
#include "mainwindow/plan_navigation.h"

#include "cutting/plan_queries.h"
#include "cutting/reference_codes.h"
#include "foundation/job_header.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <algorithm>
#include <cmath>

namespace bralvo {

// Moves between three ways of naming a plan: its record in the used-stock list, its position
// counted from the oldest, and the plan number stored in the records. Positions are turned into
// plan numbers, and these select the stock item and the pieces to compare or measure. The search
// for a different plan and the grouping for output both rest on the same piece-by-piece
// comparison. Most functions read the lists passed to them, but the current position, the zoom,
// the working mode and the program parameters are shared globals, so a changed setting changes
// which plans count as equal.
void LiberaListe() { LiberaListePiano(true); }

bool ListeRisultatiVuote() { return ListePiano.ListaProdotti.Vuota() || ListePiano.ListaUtilizzati.Vuota(); }

int64_t ContaPianiUtilizzati() { return ContaNodi(ListePiano.ListaUtilizzati); }

rZoom Zoom;
QStringList ListaMiglioramenti;

namespace {

QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }

// The used stock items by position: element k - 1 is position k.
std::vector<const rNodoPiano*> utilizzatiPerPosizione(const rListePiano& liste)
{
    std::vector<const rNodoPiano*> v;
    v.reserve(size_t(liste.ListaUtilizzati.Conta()));
    for (const rNodoPiano& u : liste.ListaUtilizzati)
        v.push_back(&u);
    // The list runs from the newest plan to the oldest, so the order is turned round. The pointers
    // refer to the list's own records and hold only while the list is unchanged.
    std::reverse(v.begin(), v.end());
    return v;
}

// Walks the list from its head and takes the first record with this plan number. Callers must test
// for null, which means no stock item has it.
const rNodoPiano* utilizzatoDelPiano(const rListePiano& liste, int64_t piano)
{
    for (const rNodoPiano& u : liste.ListaUtilizzati)
        if (u.Piano == piano)
            return &u;
    return nullptr;
}

QString riferimento(const rListePiano& liste, int64_t idRiga)
{
    // The sign of the row id is dropped for the search. A row without description gives an empty
    // reference, so two such rows compare as having the same one.
    const rProdIniz* d = CercaProdIniz(liste.ListaDescrPezzi, ValoreAssoluto(idRiga));
    return d ? d->sRif3 : QString();
}

// Each test compares the same field or derived code on both sides, so pieces that pair form groups
// of equals. PianiUguali relies on this when it takes the first free partner.
bool possonoAppaiarsi(const rListePiano& liste, const rNodoPiano& a, const rNodoPiano& b)
{
    if (a.LargNetta != b.LargNetta || a.AltzNetta != b.AltzNetta || a.idMat != b.idMat)
        return false;
    if (Parametri.RaggruppaConPosizione && (a.X != b.X || a.Y != b.Y))
        return false;
    // With this setting the whole reference decides and the 45-degree code below is not reached.
    if (Parametri.RaggruppaConRiferimento)
        return riferimento(liste, a.idRiga) == riferimento(liste, b.idRiga);
    // Compares only the code derived from the reference, so two pieces with different references
    // can still pair when their codes agree.
    if (ModoBarre && Taglio45Attivo())
        return CodiceTaglio45(riferimento(liste, a.idRiga)) == CodiceTaglio45(riferimento(liste, b.idRiga));
    return true;
}

} // namespace

// ---- Positions ----

int64_t PianoInPosizione(const rListePiano& liste, int64_t posizione)
{
    const int64_t n = liste.ListaUtilizzati.Conta();
    if (posizione < 1 || posizione > n)
        return 0;
    // Mirrors the position, as the list starts with the newest plan: with 5 plans, position 1 is
    // node 5 and position 5 is node 1.
    return IdNodo(liste.ListaUtilizzati, n - posizione + 1);
}

int64_t PosizioneDelPiano(const rListePiano& liste, int64_t piano)
{
    const int64_t n = liste.ListaUtilizzati.Conta();
    int64_t i = 0;
    for (const rNodoPiano& u : liste.ListaUtilizzati) {
        ++i;
        // The inverse of PianoInPosizione: with 5 plans, a match at the second record gives 5 - 2
        // + 1 = 4.
        if (u.Piano == piano)
            return n - i + 1;
    }
    return 0;
}

int64_t LimitaPosizione(const rListePiano& liste, int64_t posizione)
{
    const int64_t n = liste.ListaUtilizzati.Conta();
    // The empty list is handled apart because std::clamp needs a lower bound no greater than the
    // upper one, and 1 to 0 would break that.
    return n <= 0 ? 1 : std::clamp<int64_t>(posizione, 1, n);
}

int64_t PosizioneDigitata(const rListePiano& liste, double valore)
{
    // At least 1, so that the smaller of value and n below stays a valid position even without
    // plans. The negated comparison that follows also catches NaN, for which every ordered
    // comparison is false.
    const double n = double(std::max<int64_t>(1, liste.ListaUtilizzati.Conta()));
    // Kept in range before it is made whole, so no typed value can overflow.
    if (!(valore >= 1.0))
        return 1;
    // With 7 plans, 2.5 becomes 3 and 1e30 becomes 7.
    return LimitaPosizione(liste, int64_t(std::llround(std::min(valore, n))));
}

bool ImpostaPosizionePiano(const rListePiano& liste, bool forza, int64_t posizione)
{
    // Limited before the comparison, so a request beyond the last plan while the last one is
    // current counts as no change.
    posizione = LimitaPosizione(liste, posizione);
    if (posizione == PosizionePianoCorrente && !forza)
        return false;
    PosizionePianoCorrente = posizione;
    // Position and number are set together. With no plans the position becomes 1 and the number 0.
    NumeroPianoCorrente = PianoInPosizione(liste, posizione);
    return true;
}

void DimenticaPosizionePiano()
{
    // LimitaPosizione never yields -1, so the next ImpostaPosizionePiano sees a change even
    // without being forced. The current plan number is left as it was.
    PosizionePianoCorrente = -1;
}

rComandiNavigazione ComandiNavigazione(int64_t posizione, int64_t piani)
{
    rComandiNavigazione c;
    // At position 1 of 1 both directions are off. With no plans, position 1 and count 0 also turn
    // everything off.
    c.Iniziale = c.Precedente = c.PrecedenteDiverso = posizione > 1;
    c.Successivo = c.SuccessivoDiverso = c.Finale = posizione < piani;
    c.TuttiPiani = piani > 1;
    c.Etichetta = QString::number(posizione) + u'/' + QString::number(piani);
    return c;
}

// ---- Equal plans ----

bool PianiUguali(const rListePiano& liste, int64_t pianoA, int64_t pianoB)
{
    if (pianoA == pianoB)
        return false;
    std::vector<const rNodoPiano*> a, b;
    for (const rNodoPiano& p : liste.ListaProdotti) {
        if (p.Piano == pianoA)
            a.push_back(&p);
        else if (p.Piano == pianoB)
            b.push_back(&p);
    }
    if (a.size() != b.size())
        return false;
    // Marks the pieces of b already used, so that repeated pieces are counted: two pieces of 500 x
    // 300 in a are not matched by a single one in b.
    std::vector<bool> appaiato(b.size(), false);
    for (const rNodoPiano* x : a) {
        bool trovato = false;
        for (size_t j = 0; j < b.size(); ++j) {
            // The first free partner is enough. All candidates that fit this piece are equal under
            // the pairing rule, so the choice cannot spoil a later match.
            if (!appaiato[j] && possonoAppaiarsi(liste, *x, *b[j])) {
                appaiato[j] = trovato = true;
                break;
            }
        }
        if (!trovato)
            return false;
    }
    // Reached also when neither plan has a produced piece, so two plans without pieces are equal.
    return true;
}

bool StessoPannello(const rListePiano& liste, int64_t posizioneA, int64_t posizioneB)
{
    const rNodoPiano* a = utilizzatoDelPiano(liste, PianoInPosizione(liste, posizioneA));
    const rNodoPiano* b = utilizzatoDelPiano(liste, PianoInPosizione(liste, posizioneB));
    // A position without a stock item gives false. In linear mode only the first net size is
    // compared.
    return a && b && a->LargNetta == b->LargNetta && (ModoBarre || a->AltzNetta == b->AltzNetta);
}

int64_t SuccessivoDiverso(const rListePiano& liste, int64_t posizione)
{
    const int64_t n = liste.ListaUtilizzati.Conta();
    posizione = LimitaPosizione(liste, posizione);
    const int64_t piano = PianoInPosizione(liste, posizione);
    // Stops before n, because n is the answer anyway when nothing differs: from position 2 of 5
    // equal plans the result is 5.
    for (int64_t p = posizione + 1; p < n; ++p)
        if (!PianiUguali(liste, piano, PianoInPosizione(liste, p)))
            return p;
    // The maximum matters for the empty list, where the limited position is 1 and n is 0.
    return std::max<int64_t>(posizione, n);
}

int64_t PrecedenteDiverso(const rListePiano& liste, int64_t posizione)
{
    posizione = LimitaPosizione(liste, posizione);
    const int64_t piano = PianoInPosizione(liste, posizione);
    // Stops above 1 for the same reason: position 1 is the fallback.
    for (int64_t p = posizione - 1; p > 1; --p)
        if (!PianiUguali(liste, piano, PianoInPosizione(liste, p)))
            return p;
    return 1;
}

// ---- Output of all plans ----

std::vector<rUscitaPiano> PianiDaStampare(const rListePiano& liste, bool raggruppa, int64_t filtroMateriale)
{
    const std::vector<const rNodoPiano*> u = utilizzatiPerPosizione(liste);
    const int64_t n = int64_t(u.size());
    // 1 means a plan standing for itself, 0 one already drawn by an earlier equal plan, and more
    // than 1 the first of a group.
    std::vector<int64_t> conteggi(u.size(), 1);
    if (raggruppa) {
        for (int64_t i = 1; i < n; ++i) {
            if (conteggi[size_t(i - 1)] != 1)
                continue;
            for (int64_t j = i + 1; j <= n; ++j) {
                if (conteggi[size_t(j - 1)] != 1)
                    continue;
                // The cheaper stock test comes first. If positions 1, 3 and 4 of 4 are equal, the
                // counts become 3, 1, 0, 0.
                if (StessoPannello(liste, i, j) && PianiUguali(liste, u[size_t(i - 1)]->Piano, u[size_t(j - 1)]->Piano)) {
                    ++conteggi[size_t(i - 1)];
                    conteggi[size_t(j - 1)] = 0;
                }
            }
        }
    }
    std::vector<rUscitaPiano> uscite;
    int64_t prima = 0; // counts of the positions output so far
    for (int64_t i = 1; i <= n; ++i) {
        const rNodoPiano* usato = u[size_t(i - 1)];
        const int64_t conteggio = conteggi[size_t(i - 1)];
        if (conteggio <= 0 || (filtroMateriale > 0 && usato->idMat != filtroMateriale))
            continue;
        rUscitaPiano p;
        p.Posizione = i;
        p.Piano = usato->Piano;
        p.Conteggio = conteggio;
        // The number follows the plans already covered, not the drawings: counts 3, 1, 0, 0 give
        // the titles 1/4 and 4/4.
        p.Titolo = QString::number(prima + 1) + u'/' + QString::number(n);
        p.Primo = uscite.empty();
        prima += conteggio;
        uscite.push_back(p);
    }
    // The last plan is known only after filtering. A single output is both first and last.
    if (!uscite.empty())
        uscite.back().Ultimo = true;
    return uscite;
}

// ---- Zoom ----

void LimitaZoom(rZoom& z)
{
    z.Disegno = std::clamp(z.Disegno, 0.5, 10.0);
    z.Testo = std::clamp(z.Testo, 0.05, 6.0);
}

void ZoomPiu(rZoom& z)
{
    // Limiting after the step means that plus and minus do not always cancel: 8 goes to 12, is cut
    // to 10, and minus then gives about 6.67.
    z.Disegno *= 1.5;
    LimitaZoom(z);
}

void ZoomMeno(rZoom& z)
{
    z.Disegno /= 1.5;
    LimitaZoom(z);
}

void CaratterePiu(rZoom& z)
{
    z.Testo *= 1.5;
    LimitaZoom(z);
}

void CarattereMeno(rZoom& z)
{
    z.Testo /= 1.5;
    LimitaZoom(z);
}

void AzzeraZoom(rZoom& z) { z = rZoom{}; }

// ---- Texts ----

QString MemorizzaMiglioramenti(const QStringList& voci)
{
    QString testo;
    for (const QString& voce : voci)
        testo += FormaCampo(voce);
    return testo;
}

QStringList CaricaMiglioramenti(const QString& testo)
{
    QStringList voci;
    QString resto = testo.trimmed();
    // The body runs before the test so that an empty text still yields one entry. EstraiCampo must
    // shorten the remainder, or the loop would not end.
    do
        voci << EstraiCampo(resto);
    while (!resto.isEmpty());
    return voci;
}

QString TitoloStampaTabella(const QString& didascalia, bool conMargini)
{
    const rParametriProgramma& p = Parametri;
    QString titolo = tra("Elenco") + u':' + didascalia;
    const bool margini = p.MargineSxPannelli != 0 || p.MargineDxPannelli != 0 || p.MargineSopraPannelli != 0
                      || p.MargineSottoPannelli != 0;
    if (conMargini && margini) {
        titolo += QStringLiteral("   (") + tra("Margini ") + ParoleArticolo.PluraleTradotto + u':';
        // With differing sides both values are shown as a pair, such as L=10|5, and a zero side
        // still appears when the other is positive. Otherwise the left and top trims stand for
        // their opposite sides.
        if (p.DifferenziaLati) {
            if (p.MargineSxPannelli > 0 || p.MargineDxPannelli > 0)
                titolo += QStringLiteral(" L=") + TestoLunghezza(p.MargineSxPannelli) + u'|'
                        + TestoLunghezza(p.MargineDxPannelli);
            if (p.MargineSopraPannelli > 0 || p.MargineSottoPannelli > 0)
                titolo += QStringLiteral(" H=") + TestoLunghezza(p.MargineSopraPannelli) + u'|'
                        + TestoLunghezza(p.MargineSottoPannelli);
        } else {
            if (p.MargineSxPannelli > 0)
                titolo += QStringLiteral(" L=") + TestoLunghezza(p.MargineSxPannelli);
            if (p.MargineSopraPannelli > 0)
                titolo += QStringLiteral(" H=") + TestoLunghezza(p.MargineSopraPannelli);
        }
        titolo += u')';
    }
    return titolo + TitoloCommessa();
}

QString DidascaliaPiano(const rListePiano& liste, int64_t piano)
{
    const rNodoPiano* u = utilizzatoDelPiano(liste, piano);
    if (!u)
        return {};
    const rParametriProgramma& p = Parametri;
    // The description as short as the labels have it: the line keeps room
    // for the sizes and the material.
    QString testo = ParoleArticolo.SingolareTradotto + u' ' + RiferimentoBreve(liste.ListaDescrPannelli, u->idRiga)
                  + QStringLiteral(" - ")
                  + TestoDimensioni(u->AltzNetta + p.MargineSopraPannelli + p.MargineSottoPannelli,
                                    u->LargNetta + p.MargineSxPannelli + p.MargineDxPannelli);
    // The sizes above add the trims to the net ones: a net height of 2050 with trims of 10 and 10
    // reads 2070. The net sizes follow in brackets only when there is a trim.
    if (!NessunRifilo())
        testo += QStringLiteral(" (") + TestoDimensioni(u->AltzNetta, u->LargNetta) + QStringLiteral(") ");
    return testo + QStringLiteral(" - ") + NomeDaId(liste.TabellaNomi, u->idMat);
}

QString RigaAreePiano(const rListePiano& liste, int64_t piano)
{
    const rNodoPiano* u = utilizzatoDelPiano(liste, piano);
    if (!u)
        return {};
    // Converted before multiplying, so the product is not formed in integer arithmetic, where
    // large sizes could overflow.
    const double netta = double(u->LargNetta) * double(u->AltzNetta);
    double somma = 0;
    // Besides returning its text, each call adds its share to somma, so all calls must come before
    // the total is written. An area of 600000 on a net 4000000 counts as 15 percent, and a zero
    // net area gives 0 rather than a division by zero.
    const auto voce = [&](const char* nome, const rListaPiano& lista) {
        const double a = double(AreaNodiPiano(lista, piano));
        const double quota = Zero(netta) ? 0 : a / netta * 100.0;
        somma += quota;
        return tra(nome) + u' ' + TestoArea(a) + u' ' + UnitaArea() + QStringLiteral("   ")
             + FormattaNumero(10, false, quota) + QStringLiteral("%   ");
    };
    QString testo;
    // Left out in the other modes, and then missing from the total too, since the total sums only
    // the shares shown.
    if (ModoPannelli)
        testo += voce("Tagli", liste.ListaTagli);
    testo += voce("Resti", liste.ListaRimanenti);
    testo += voce("Sfridi", liste.ListaSfridi);
    return testo + tra("Totale") + u' ' + FormattaNumero(10, false, somma) + u'%';
}

} // namespace bralvo
