// The plan lists, the name table and the description lists: record pools with
// handle links, insertion by descending key (ties newest first), deletion with
// twin unlinking, purges, plan mirroring and the lookups of input rows.
#include "plan_lists.h"

#include "run_random.h"

#include "program_parameters.h"
#include "text_utils.h"
#include "working_mode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace bralvo {

rListePiano ListePiano;
bool LimitiRestoPerRiga = false;
bool PannelliConLimitiResto = false;
rDatiProdotto DatiProdottoCorrente;

namespace {

int64_t Spessore() { return Parametri.Spessore; }

} // namespace

// Private access to the pools and the name table.
struct AccessoPiano {
    static Nodo Alloca(rListaPiano& l)
    {
        // A new record is a copy of a blank one taken in use: a copy the
        // compiler makes with a few wide moves, where clearing the record in
        // place takes a string instruction, slow to start for one record.
        static const rNodoPiano nuovo = [] {
            rNodoPiano r;
            r.InUso = true;
            return r;
        }();
        Nodo n;
        if (l.m_liberi != NessunNodo) {
            n = l.m_liberi;
            l.m_liberi = l.m_nodi[static_cast<size_t>(n)].Succ;
            l.m_nodi[static_cast<size_t>(n)] = nuovo;
        } else {
            n = static_cast<Nodo>(l.m_nodi.size());
            l.m_nodi.push_back(nuovo);
        }
        return n;
    }

    // Links n before `prima` (NessunNodo: at the end).
    static void Collega(rListaPiano& l, Nodo n, Nodo prima)
    {
        rNodoPiano& r = l[n];
        r.Succ = prima;
        r.Prec = prima == NessunNodo ? l.m_coda : l[prima].Prec;
        if (r.Prec == NessunNodo)
            l.m_testa = n;
        else
            l[r.Prec].Succ = n;
        if (prima == NessunNodo)
            l.m_coda = n;
        else
            l[prima].Prec = n;
        ++l.m_conta;
    }

    // Before the first record whose key is less than or equal to n's key.
    static void InserisciPerChiave(rListaPiano& l, Nodo n)
    {
        if (l.m_differito) {
            l.m_inAttesa.push_back(n);
            return;
        }
        const double chiave = l[n].Chiave;
        if (l.m_indiceRichiesto && std::isnan(chiave))
            l.DisattivaIndice();
        if (l.m_indiceRichiesto && !l.m_indiceAttivo && l.m_conta >= rListaPiano::SogliaIndice)
            l.CostruisciIndice();
        if (l.m_indiceAttivo) {
            // In a list in descending order the first record whose key is
            // not above n's is the first record of the largest key not
            // above it; n becomes the first record of its key.
            const auto g = l.m_primoPerChiave.lower_bound(chiave);
            Collega(l, n, g == l.m_primoPerChiave.end() ? NessunNodo : g->second);
            if (g != l.m_primoPerChiave.end() && g->first == chiave)
                g->second = n;
            else
                l.m_primoPerChiave.emplace_hint(g, chiave, n);
            return;
        }
        Nodo c = l.m_testa;
        while (c != NessunNodo && chiave < l[c].Chiave)
            c = l[c].Succ;
        Collega(l, n, c);
    }

    // Appends n at the end; the index stays on only when the list stays in
    // order.
    static void Accoda(rListaPiano& l, Nodo n)
    {
        l.CollegaInAttesa();
        if (l.m_indiceAttivo) {
            const double chiave = l[n].Chiave;
            if (std::isnan(chiave) || (l.m_coda != NessunNodo && !(chiave <= l[l.m_coda].Chiave)))
                l.DisattivaIndice();
            else
                l.m_primoPerChiave.try_emplace(chiave, n); // the first of its key only when new
        }
        Collega(l, n, NessunNodo);
    }

    static void Elimina(rListaPiano& l, Nodo n)
    {
        l.CollegaInAttesa();
        rNodoPiano& r = l[n];
        if (l.m_indiceAttivo) {
            // The first record of its key hands the place to the next one
            // of the same key, if any.
            const auto g = l.m_primoPerChiave.find(r.Chiave);
            if (g != l.m_primoPerChiave.end() && g->second == n) {
                if (r.Succ != NessunNodo && l[r.Succ].Chiave == r.Chiave)
                    g->second = r.Succ;
                else
                    l.m_primoPerChiave.erase(g);
            }
        }
        if (r.Gemello != NessunNodo && l.Contiene(r.Gemello) && l[r.Gemello].Gemello == n)
            l[r.Gemello].Gemello = NessunNodo;
        if (r.Prec == NessunNodo)
            l.m_testa = r.Succ;
        else
            l[r.Prec].Succ = r.Succ;
        if (r.Succ == NessunNodo)
            l.m_coda = r.Prec;
        else
            l[r.Succ].Prec = r.Prec;
        --l.m_conta;
        // A free slot is only told apart and chained; Alloca clears it when
        // it is taken again.
        r.InUso = false;
        r.Prec = r.Gemello = NessunNodo;
        r.Succ = l.m_liberi;
        l.m_liberi = n;
    }

    static void Svuota(rListaPiano& l)
    {
        // Empty, the list is in order: the table is made again once it is long.
        l.m_indiceAttivo = false;
        l.m_primoPerChiave.clear();
        l.m_inAttesa.clear();
        l.m_nodi.clear();
        l.m_testa = l.m_coda = l.m_liberi = NessunNodo;
        l.m_conta = 0;
    }

    template <typename Condizione>
    static void EliminaSe(rListaPiano& l, Condizione elimina)
    {
        for (Nodo n = l.m_testa; n != NessunNodo;) {
            const Nodo succ = l[n].Succ;
            if (elimina(l[n]))
                Elimina(l, n);
            n = succ;
        }
    }

    // Names: the stored and compared key of a material code.
    static QString ChiaveNome(const QString& nome)
    {
        // A code already in capitals and short enough is its own key: no
        // copy for the lookups every rebuild of the lists makes.
        if (nome.size() <= LunghezzaMaxNome
            && std::all_of(nome.begin(), nome.end(), [](QChar c) { return MaiuscoloCarattere(c) == c; }))
            return nome;
        return Maiuscolo(nome).left(LunghezzaMaxNome);
    }

    static void AggiungiNome(rTabellaNomi& t, int64_t id, const QString& nome, bool inTesta)
    {
        if (inTesta) {
            t.m_nodi.push_front({id, nome});
            t.m_idPerNome.insert(nome, id);
            t.m_nomePerId.insert(id, nome);
        } else {
            t.m_nodi.push_back({id, nome});
            if (!t.m_idPerNome.contains(nome))
                t.m_idPerNome.insert(nome, id);
            if (!t.m_nomePerId.contains(id))
                t.m_nomePerId.insert(id, nome);
        }
    }

    static int64_t Cerca(const rTabellaNomi& t, const QString& chiave) { return t.m_idPerNome.value(chiave, 0); }
    static QString Nome(const rTabellaNomi& t, int64_t id) { return t.m_nomePerId.value(id); }

    static void SvuotaNomi(rTabellaNomi& t)
    {
        t.m_nodi.clear();
        t.m_idPerNome.clear();
        t.m_nomePerId.clear();
    }
};

void rListaPiano::AttivaIndice()
{
    m_indiceRichiesto = true;
    m_indiceAttivo = false;
    m_primoPerChiave.clear();
    if (m_conta >= SogliaIndice)
        CostruisciIndice();
}

void rListaPiano::CostruisciIndice()
{
    m_primoPerChiave.clear();
    m_indiceAttivo = false;
    double precedente = 0;
    for (Nodo n = m_testa; n != NessunNodo; n = m_nodi[size_t(n)].Succ) {
        const double chiave = m_nodi[size_t(n)].Chiave;
        if (std::isnan(chiave) || (n != m_testa && !(chiave <= precedente))) {
            DisattivaIndice(); // out of order: the walk serves this list
            return;
        }
        m_primoPerChiave.try_emplace(chiave, n);
        precedente = chiave;
    }
    m_indiceAttivo = true;
}

void rListaPiano::DisattivaIndice()
{
    m_indiceRichiesto = false;
    m_indiceAttivo = false;
    m_primoPerChiave.clear();
}

void rListaPiano::FineDifferito()
{
    CollegaInAttesa();
    m_differito = false;
}

void rListaPiano::CollegaInAttesa()
{
    if (m_inAttesa.empty())
        return;
    std::vector<Nodo> attesa;
    attesa.swap(m_inAttesa);
    const bool differito = m_differito;
    m_differito = false;
    // The list as it stands must be in descending key order (ties in any
    // order) and no key a NaN: then one insertion after another ends as a
    // merge of the list with the new records, largest key first and, among
    // equal keys, newest first and before the records already there.
    bool ordinata = true;
    for (Nodo c = m_testa; c != NessunNodo && ordinata; c = m_nodi[size_t(c)].Succ) {
        const double k = m_nodi[size_t(c)].Chiave;
        const Nodo s = m_nodi[size_t(c)].Succ;
        ordinata = !std::isnan(k) && (s == NessunNodo || m_nodi[size_t(s)].Chiave <= k);
    }
    for (const Nodo n : attesa)
        ordinata = ordinata && !std::isnan(m_nodi[size_t(n)].Chiave);
    if (!ordinata || m_indiceAttivo) {
        // The insertions one by one, in the order the records were made.
        for (const Nodo n : attesa)
            AccessoPiano::InserisciPerChiave(*this, n);
        m_differito = differito;
        return;
    }
    std::vector<std::pair<double, size_t>> nuovi(attesa.size());
    for (size_t i = 0; i < attesa.size(); ++i)
        nuovi[i] = {m_nodi[size_t(attesa[i])].Chiave, i};
    std::sort(nuovi.begin(), nuovi.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    // Each new record before the first record of the list whose key is not
    // above its own.
    Nodo c = m_testa;
    for (const auto& [chiave, i] : nuovi) {
        while (c != NessunNodo && chiave < m_nodi[size_t(c)].Chiave)
            c = m_nodi[size_t(c)].Succ;
        AccessoPiano::Collega(*this, attesa[i], c);
    }
    m_differito = differito;
}

void rListaPiano::CambiaChiave(Nodo n, double chiave)
{
    CollegaInAttesa();
    // The table goes; the next insertion makes it again from the list as it
    // is then, or switches the index off when the list is out of order.
    m_indiceAttivo = false;
    m_primoPerChiave.clear();
    m_nodi[size_t(n)].Chiave = chiave;
}

bool rListaPiano::Contiene(Nodo n) const
{
    return n >= 0 && static_cast<size_t>(n) < m_nodi.size() && m_nodi[static_cast<size_t>(n)].InUso;
}

rListaPiano& rListePiano::Lista(int i)
{
    static constexpr std::array<rListaPiano rListePiano::*, NumeroListe> liste = {
        &rListePiano::ListaDaProdurre, &rListePiano::ListaRimanenti, &rListePiano::ListaDisponibili,
        &rListePiano::ListaProdotti,   &rListePiano::ListaUtilizzati, &rListePiano::ListaSfridi,
        &rListePiano::ListaTagli,
    };
    return this->*liste.at(static_cast<size_t>(i - 1));
}

const rListaPiano& rListePiano::Lista(int i) const
{
    return const_cast<rListePiano*>(this)->Lista(i);
}

// ---- Records ----

double ChiaveNodo(int64_t tipoChiave, int64_t larg, int64_t altz)
{
    constexpr int64_t intervalloCasuale = 100000000;
    if (tipoChiave == ChiavePezzi) {
        if (FlagCasualiRun.OrdineCasualePezzi || Parametri.OrdinamentoCasualePezzi)
            return static_cast<double>(CasualeRun.Intero(intervalloCasuale));
        return static_cast<double>(larg) * static_cast<double>(altz);
    }
    if (tipoChiave == ChiavePannelli) {
        if (Parametri.UtilizzoCasualePannelli)
            return static_cast<double>(CasualeRun.Intero(intervalloCasuale));
        const double divisore = static_cast<double>(larg) * static_cast<double>(altz)
            * static_cast<double>(std::max(larg, altz));
        return divisore == 0 ? 0.0 : 100000000.0 / divisore;
    }
    return static_cast<double>(tipoChiave);
}

namespace {

// Fills the values a new record takes from its creator; net sizes from the kerf.
void ImpostaValori(rNodoPiano& r, int64_t larg, int64_t altz, int64_t idRiga, int64_t quantita,
                   int64_t piano, int64_t x, int64_t y, int64_t idMat, int64_t coppiaA,
                   int64_t coppiaB, int64_t codice)
{
    r.idMat = idMat;
    r.Larg = larg;
    r.Altz = altz;
    r.idRiga = idRiga;
    r.X = x;
    r.Y = y;
    r.Piano = piano;
    r.Quantita = quantita;
    r.LargNetta = larg - Spessore();
    r.AltzNetta = altz - Spessore();
    r.CoppiaA = coppiaA;
    r.CoppiaB = coppiaB;
    r.Codice = codice;
}

// Cut lines waiting for a number (negative code) go at the end; every other
// record by its key.
void Inserisci(rListaPiano& lista, Nodo n, int64_t tipoChiave)
{
    if (tipoChiave == ChiaveTaglio && lista[n].Codice < 0)
        AccessoPiano::Accoda(lista, n);
    else
        AccessoPiano::InserisciPerChiave(lista, n);
}

// A cut line given twice the kerf across its cut moves back by one kerf, so
// its net extent is exactly the band the blade removes.
void AggiustaTaglio(rNodoPiano& r, DirezioneTaglio direzione)
{
    const int64_t kerf = Spessore();
    if (direzione == DirezioneTaglio::DaMisure) {
        if (r.LargNetta <= kerf)
            direzione = DirezioneTaglio::Verticale;
        else if (r.AltzNetta <= kerf)
            direzione = DirezioneTaglio::Orizzontale;
    }
    if (direzione == DirezioneTaglio::Verticale)
        r.X -= kerf;
    else if (direzione == DirezioneTaglio::Orizzontale)
        r.Y -= kerf;
}

} // namespace

Nodo CreaNodo(rListaPiano& lista, int64_t tipoChiave, int64_t larg, int64_t altz,
              int64_t idRiga, int64_t quantita, int64_t piano, int64_t x, int64_t y,
              int64_t idMat, int64_t coppiaA, int64_t coppiaB, int64_t codice,
              DirezioneTaglio direzione)
{
    const Nodo n = AccessoPiano::Alloca(lista);
    rNodoPiano& r = lista[n];
    ImpostaValori(r, larg, altz, idRiga, quantita, piano, x, y, idMat, coppiaA, coppiaB, codice);
    r.Chiave = ChiaveNodo(tipoChiave, larg, altz);
    if (tipoChiave == ChiaveTaglio && codice >= 0)
        AggiustaTaglio(r, direzione);
    Inserisci(lista, n, tipoChiave);
    return n;
}

Nodo CopiaNodo(rListaPiano& lista, const rNodoPiano& nodo, int64_t tipoChiave)
{
    const rNodoPiano v = nodo; // `nodo` may live in `lista`, whose storage may move
    const Nodo n = AccessoPiano::Alloca(lista);
    rNodoPiano& r = lista[n];
    ImpostaValori(r, v.Larg, v.Altz, v.idRiga, v.Quantita, v.Piano, v.X, v.Y, v.idMat, v.CoppiaA,
                  v.CoppiaB, v.Codice);
    r.Chiave = ChiaveNodo(tipoChiave, v.Larg, v.Altz);
    Inserisci(lista, n, tipoChiave);
    return n;
}

Nodo AccodaNodo(rListaPiano& lista, const rNodoPiano& nodo)
{
    const rNodoPiano v = nodo;
    const Nodo n = AccessoPiano::Alloca(lista);
    rNodoPiano& r = lista[n];
    r = v;
    r.Succ = r.Prec = r.Gemello = NessunNodo;
    r.InUso = true;
    AccessoPiano::Accoda(lista, n);
    return n;
}

void CollegaGemelli(rListaPiano& lista, Nodo primo, Nodo ruotato)
{
    if (!lista.Contiene(primo) || !lista.Contiene(ruotato) || primo == ruotato)
        return;
    lista[primo].RuoloGemello = PrimoGemello;
    lista[primo].Gemello = ruotato;
    lista[ruotato].RuoloGemello = GemelloRuotato;
    lista[ruotato].Gemello = primo;
}

// ---- Deletion and purges ----

bool EliminaDaListaPezzi(rListaPiano& lista, Nodo& nodo)
{
    if (!lista.Contiene(nodo))
        return false;
    AccessoPiano::Elimina(lista, nodo);
    nodo = NessunNodo;
    return true;
}

void EliminaNodiVuoti(rListaPiano& lista, bool guardia)
{
    if (guardia && Spessore() <= 0)
        return;
    AccessoPiano::EliminaSe(lista, [](const rNodoPiano& r) { return r.LargNetta <= 0 || r.AltzNetta <= 0; });
}

void EliminaNodiNulli(rListaPiano& lista)
{
    AccessoPiano::EliminaSe(lista, [](const rNodoPiano& r) {
        return r.LargNetta <= 0 || r.AltzNetta <= 0 || r.Quantita <= 0;
    });
}

void EliminaGemelliRuotati(rListaPiano& lista)
{
    AccessoPiano::EliminaSe(lista, [](const rNodoPiano& r) { return r.RuoloGemello == GemelloRuotato; });
}

void EliminaNodiSottili(rListaPiano& lista)
{
    const int64_t kerf = Spessore();
    AccessoPiano::EliminaSe(lista, [kerf](const rNodoPiano& r) {
        return r.Quantita <= 0 || (r.LargNetta <= kerf && r.AltzNetta <= kerf);
    });
}

void LiberaLista(rListaPiano& lista)
{
    AccessoPiano::Svuota(lista);
}

void LiberaListePiano(rListePiano& liste, bool tutto)
{
    LiberaLista(liste.ListaRimanenti);
    LiberaLista(liste.ListaDaProdurre);
    LiberaLista(liste.ListaUtilizzati);
    LiberaLista(liste.ListaProdotti);
    LiberaLista(liste.ListaSfridi);
    LiberaLista(liste.ListaTagli);
    if (tutto) {
        LiberaLista(liste.ListaDisponibili);
        LiberaNomi(liste.TabellaNomi);
        liste.ListaDescrPannelli.clear();
        liste.ListaDescrPezzi.clear();
    }
}

void LiberaListePiano(bool tutto)
{
    LiberaListePiano(ListePiano, tutto);
}

int64_t DoppioSpessore()
{
    return 2 * Spessore();
}

// ---- Mirroring ----

void ScambiaSuGiuListaH(rListaPiano& lista, const rNodoPiano& utilizzato, bool verticale)
{
    const int64_t piano = utilizzato.Piano;
    const int64_t largNetta = utilizzato.LargNetta;
    const int64_t altzNetta = utilizzato.AltzNetta;
    for (rNodoPiano& r : lista) {
        if (r.Piano != piano)
            continue;
        if (verticale)
            r.Y = altzNetta - r.AltzNetta - r.Y;
        else
            r.X = largNetta - r.LargNetta - r.X;
    }
}

void ScambiaSuGiuLista(rListaPiano& lista, const rListaPiano& utilizzati, int64_t n, bool verticale)
{
    if (n <= 0) {
        for (const rNodoPiano& u : utilizzati)
            ScambiaSuGiuListaH(lista, u, verticale);
        return;
    }
    const int64_t posizione = utilizzati.Conta() - n + 1;
    if (posizione < 1)
        return;
    int64_t i = 1;
    for (Nodo u = utilizzati.Testa(); u != NessunNodo; u = utilizzati.Successivo(u), ++i) {
        if (i == posizione) {
            ScambiaSuGiuListaH(lista, utilizzati[u], verticale);
            return;
        }
    }
}

void ScambiaSuGiuListe(rListePiano& liste, int64_t n, bool verticale)
{
    if (ModoBarre && verticale)
        return;
    for (rListaPiano* lista : {&liste.ListaProdotti, &liste.ListaSfridi, &liste.ListaTagli, &liste.ListaRimanenti})
        ScambiaSuGiuLista(*lista, liste.ListaUtilizzati, n, verticale);
}

void ScambiaSuGiuListe(int64_t n, bool verticale)
{
    ScambiaSuGiuListe(ListePiano, n, verticale);
}

// ---- Name table ----

int64_t IdDaNome(rTabellaNomi& tabella, const QString& nome)
{
    const QString chiave = AccessoPiano::ChiaveNome(nome);
    if (const int64_t id = AccessoPiano::Cerca(tabella, chiave); id != 0)
        return id;
    const int64_t id = tabella.Conta() + 1;
    AccessoPiano::AggiungiNome(tabella, id, chiave, true);
    return id;
}

int64_t IdDaNome(const QString& nome)
{
    return IdDaNome(ListePiano.TabellaNomi, nome);
}

int64_t CercaIdNome(const rTabellaNomi& tabella, const QString& nome)
{
    return AccessoPiano::Cerca(tabella, AccessoPiano::ChiaveNome(nome));
}

int64_t CercaIdNome(const QString& nome)
{
    return CercaIdNome(ListePiano.TabellaNomi, nome);
}

QString NomeDaId(const rTabellaNomi& tabella, int64_t id)
{
    return AccessoPiano::Nome(tabella, id);
}

QString NomeDaId(int64_t id)
{
    return NomeDaId(ListePiano.TabellaNomi, id);
}

void AccodaNome(rTabellaNomi& tabella, int64_t id, const QString& nome)
{
    AccessoPiano::AggiungiNome(tabella, id, nome.left(LunghezzaMaxNome), false);
}

void LiberaNomi(rTabellaNomi& tabella)
{
    AccessoPiano::SvuotaNomi(tabella);
}

// ---- Description records ----

rProdIniz& CreaProdIniz(ListaProdIniz& lista, const QString& riferimento, const QString& materiale,
                        const QString& testoLimiti, const QString& nota, int64_t altz, int64_t larg,
                        int64_t daProdurre, int64_t inseriti, int64_t idRiga)
{
    rProdIniz r;
    r.idP = idRiga;
    r.nPez3i = inseriti;
    r.nPez4t = r.nPez5p = daProdurre;
    r.Larg = larg;
    r.Altz = altz;
    r.sRif3 = riferimento;
    r.sNote = nota;
    r.sMat = materiale;
    if (LimitiRestoPerRiga)
        LeggiLimitiResto(r, testoLimiti);
    lista.push_front(std::move(r));
    return lista.front();
}

void LeggiLimitiResto(rProdIniz& record, const QString& testo)
{
    QString resto = testo;
    record.rmLarg = EstraiPrimaMisura(resto);
    record.rmAltz = EstraiPrimaMisura(resto);
    record.rmArea = EstraiPrimaMisura(resto);
    record.rmMinD = EstraiPrimaMisura(resto);
    if (record.rmAltz <= 0)
        record.rmAltz = record.rmLarg;
    if (record.rmLarg > 0)
        PannelliConLimitiResto = true;
}

int64_t EstraiPrimaMisura(QString& testo)
{
    // Leading blanks would otherwise read as an empty measure and shift the
    // following ones.
    testo = Pulisci(testo);
    if (testo.isEmpty())
        return 0;
    const qsizetype spazio = testo.indexOf(QLatin1Char(' '));
    const QString misura = spazio < 0 ? testo : testo.left(spazio);
    testo = spazio < 0 ? QString() : Pulisci(testo.mid(spazio + 1));
    bool errore = false;
    return LeggiMisura(misura, errore);
}

rProdIniz* CercaProdIniz(ListaProdIniz& lista, int64_t id)
{
    for (rProdIniz& r : lista)
        if (r.idP == id)
            return &r;
    return nullptr;
}

const rProdIniz* CercaProdIniz(const ListaProdIniz& lista, int64_t id)
{
    return CercaProdIniz(const_cast<ListaProdIniz&>(lista), id);
}

int64_t ValoreAssoluto(int64_t valore)
{
    if (valore == std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::max();
    return valore < 0 ? -valore : valore;
}

namespace {

const rProdIniz* RigaDi(const ListaProdIniz& lista, int64_t idRiga)
{
    return CercaProdIniz(lista, ValoreAssoluto(idRiga));
}

} // namespace

QString DatiProdotto(const ListaProdIniz& lista, int64_t idRiga)
{
    const rProdIniz* r = RigaDi(lista, idRiga);
    if (!r) {
        DatiProdottoCorrente = {};
        return {};
    }
    DatiProdottoCorrente.Quantita = QString::number(r->nPez4t);
    DatiProdottoCorrente.Nota = r->sNote;
    DatiProdottoCorrente.LargNetta = r->Larg - Spessore();
    DatiProdottoCorrente.AltzNetta = r->Altz - Spessore();
    return r->sRif3;
}

QString MaterialeRiferimento(const ListaProdIniz& lista, int64_t idRiga)
{
    const rProdIniz* r = RigaDi(lista, idRiga);
    return r ? r->sMat + QStringLiteral(" -> ") + r->sRif3 : QString();
}

QString NotaProdotto(const ListaProdIniz& lista, int64_t idRiga)
{
    const rProdIniz* r = RigaDi(lista, idRiga);
    return r ? r->sNote : QString();
}

QString RiferimentoBreve(const ListaProdIniz& lista, int64_t idRiga)
{
    const int64_t n = Parametri.CaratteriRiferimento;
    const rProdIniz* r = RigaDi(lista, idRiga);
    if (n <= 0 || !r)
        return {};
    const QString& riferimento = r->sRif3;
    if (riferimento.size() <= n)
        return riferimento;
    if (n < 7)
        return Pulisci(riferimento.left(n));
    return Pulisci(riferimento.left(n - 2)) + QStringLiteral("...");
}

} // namespace bralvo
