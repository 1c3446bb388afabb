// The solutions file: its layout, the writer and the reader. The reader first
// walks the file's structure without reading any number (so the separator line
// can be applied before numbers are read, and a truncated file is refused
// before anything changes), then reads every value into temporaries and swaps
// them in.
#include "cutting/solutions_file.h"

#include "cutting/plan_lists.h"

#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/settings_lines.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <vector>

namespace bralvo {

rValoriSoluzioni ValoriSoluzioni;

namespace {

// ---- Layout ----

const QString MarcaFileCorrente = QStringLiteral("@2#");
const QString FineBlocco = QStringLiteral("@#§");
const QString FineLista = QStringLiteral("[FineListaSoluz]");

// The settings block: lines 2 to 150 of a current file, lines 3 to 150 (no
// precision line) at the end of an older file.
constexpr int PrimaRigaImpostazioni = 2;
constexpr int UltimaRigaImpostazioni = 150;
constexpr int RigaPrecisione = 2;
constexpr int RigaSeparatore = 127;          // read before any number
constexpr int RigaSovrapposizioneInterna = 144; // a length kept in internal units
constexpr int RigheVuoteImpostazioni = 120;

// Lines of each kind of block: values, then empty lines, then the marker.
constexpr int ValoriNodo = 13, VuoteNodo = 16;
constexpr int ValoriNome = 2, VuoteNome = 14;
constexpr int ValoriDescrizione = 12, VuoteDescrizione = 15;
// A block's marker is looked for in at most this many lines after its values.
constexpr int MassimoSaltoMarcatore = 301;

// The lists of the file in order: seven plan lists, the name table, the
// stock descriptions and the order descriptions.
constexpr int ListeFile = rListePiano::NumeroListe + 3;
constexpr int ListaNomi = rListePiano::NumeroListe;
constexpr std::array<int, ListeFile> ValoriPerLista = {
    ValoriNodo, ValoriNodo, ValoriNodo, ValoriNodo, ValoriNodo, ValoriNodo, ValoriNodo,
    ValoriNome, ValoriDescrizione, ValoriDescrizione,
};

// For each line 2..150 of the settings block, the parameters-file line whose
// value it holds; 0 for the values of the run, of the costing and of the
// drawing (ValoriExtra).
constexpr std::array<int, UltimaRigaImpostazioni - 1> ParametroDellaRiga = {
    23, 0, 13, 0, 0, 9, 0, 1, 2, 3,                // 2-11
    4, 5, 6, 7, 8, 10, 11, 12, 14, 15,             // 12-21
    16, 17, 18, 19, 20, 0, 0, 24, 25, 26,          // 22-31
    27, 28, 29, 31, 32, 33, 34, 35, 36, 37,        // 32-41
    38, 39, 40, 41, 42, 43, 44, 45, 46, 47,        // 42-51
    48, 49, 50, 57, 115, 61, 62, 106, 64, 65,      // 52-61
    66, 0, 67, 68, 69, 70, 71, 72, 73, 74,         // 62-71
    75, 76, 77, 78, 79, 80, 81, 82, 83, 84,        // 72-81
    85, 59, 86, 87, 88, 89, 90, 91, 93, 94,        // 82-91
    95, 96, 97, 98, 99, 100, 101, 102, 103, 104,   // 92-101
    105, 0, 107, 108, 109, 110, 0, 111, 112, 113,  // 102-111
    114, 0, 0, 0, 0, 0, 0, 116, 117, 118,          // 112-121
    119, 120, 121, 122, 123, 124, 125, 126, 127, 128, // 122-131
    129, 130, 131, 132, 133, 139, 134, 135, 136, 137, // 132-141
    138, 140, 141, 60, 142, 143, 144, 145, 146,    // 142-150
};

// The values of the block that are not program parameters, gathered from
// their program-wide homes for writing and handed back after reading.
struct rValoriExtra {
    int64_t Prove = 0;         // trial counter of the run
    int64_t Algoritmo = 0;     // algorithm of the last iteration loop
    double Tempo = 0;          // start or elapsed time of the run, in days
    QString Miglioramenti;     // the plan's improvements text
    int64_t Riservato27 = 0;
    bool Riservato28 = false;
    QString Stato;             // status text of the run
    QString DatiPreventivo;    // quotation data of the cost parameters
    int64_t Preventivo = 0;    // quotation state
    bool Foto = false;         // the six drawing options
    bool Colori = false;
    bool Pezzi = false;
    bool Resti = false;
    bool Scritte = false;
    bool Tagli = false;
};

template <class M>
SettingLine<rValoriExtra> Voce(int riga, LineKind tipo, M campo)
{
    SettingLine<rValoriExtra> r;
    r.line = riga;
    r.kind = tipo;
    r.field = campo;
    return r;
}

const SettingsTable<rValoriExtra>& ValoriExtra()
{
    using E = rValoriExtra;
    static const SettingsTable<E> tabella = {
        Voce(3, LineKind::Integer, &E::Prove),
        Voce(5, LineKind::Integer, &E::Algoritmo),
        Voce(6, LineKind::Real, &E::Tempo),
        Voce(8, LineKind::Text, &E::Miglioramenti),
        Voce(27, LineKind::Integer, &E::Riservato27),
        Voce(28, LineKind::Flag, &E::Riservato28),
        Voce(63, LineKind::Text, &E::Stato),
        Voce(103, LineKind::Text, &E::DatiPreventivo),
        Voce(108, LineKind::Integer, &E::Preventivo),
        Voce(113, LineKind::Flag, &E::Foto),
        Voce(114, LineKind::InvertedFlag, &E::Colori),
        Voce(115, LineKind::InvertedFlag, &E::Pezzi),
        Voce(116, LineKind::InvertedFlag, &E::Resti),
        Voce(117, LineKind::InvertedFlag, &E::Scritte),
        Voce(118, LineKind::InvertedFlag, &E::Tagli),
    };
    return tabella;
}

rValoriExtra ValoriCorrenti()
{
    rValoriExtra v;
    v.Prove = ProveCiclo;
    v.Algoritmo = AlgoritmoCorrente;
    v.Tempo = TempoTrascorso;
    v.Miglioramenti = ValoriSoluzioni.Miglioramenti;
    v.Riservato27 = ValoriSoluzioni.Riservato27;
    v.Riservato28 = ValoriSoluzioni.Riservato28;
    v.Stato = TestoStatistiche;
    v.DatiPreventivo = DatiClientePreventivo;
    v.Preventivo = StatoPreventivo;
    v.Foto = Ultimo.VisFoto;
    v.Colori = Ultimo.VisColori;
    v.Pezzi = Ultimo.VisPezzi;
    v.Resti = Ultimo.VisResti;
    v.Scritte = Ultimo.VisScritte;
    v.Tagli = Ultimo.VisTagli;
    return v;
}

void ApplicaValori(const rValoriExtra& v)
{
    ProveCiclo = v.Prove;
    AlgoritmoCorrente = v.Algoritmo;
    TempoTrascorso = v.Tempo;
    ValoriSoluzioni.Miglioramenti = v.Miglioramenti;
    ValoriSoluzioni.Riservato27 = v.Riservato27;
    ValoriSoluzioni.Riservato28 = v.Riservato28;
    TestoStatistiche = v.Stato;
    DatiClientePreventivo = v.DatiPreventivo;
    StatoPreventivo = v.Preventivo;
    Ultimo.VisFoto = v.Foto;
    Ultimo.VisColori = v.Colori;
    Ultimo.VisPezzi = v.Pezzi;
    Ultimo.VisResti = v.Resti;
    Ultimo.VisScritte = v.Scritte;
    Ultimo.VisTagli = v.Tagli;
}

// One line of the settings block: the table row behind it and the way this
// file stores it.
struct VoceBlocco {
    const SettingLine<rParametriProgramma>* parametro = nullptr;
    const SettingLine<rValoriExtra>* extra = nullptr;
    LineKind tipo = LineKind::Text;
};

// Lines 3..150 (indexes below 3 unused: line 2 is the precision).
const std::array<VoceBlocco, UltimaRigaImpostazioni + 1>& VociBlocco()
{
    static const auto blocco = [] {
        std::array<const SettingLine<rParametriProgramma>*, 147> perParametro{};
        for (const auto& riga : TabellaParametri())
            perParametro.at(size_t(riga.line)) = &riga;
        std::array<VoceBlocco, UltimaRigaImpostazioni + 1> b{};
        for (int riga = RigaPrecisione + 1; riga <= UltimaRigaImpostazioni; ++riga) {
            const int parametro = ParametroDellaRiga[size_t(riga - PrimaRigaImpostazioni)];
            VoceBlocco& v = b[size_t(riga)];
            if (parametro > 0) {
                v.parametro = perParametro.at(size_t(parametro));
                v.tipo = riga == RigaSovrapposizioneInterna ? LineKind::Integer : v.parametro->kind;
            }
        }
        for (const auto& riga : ValoriExtra()) {
            b[size_t(riga.line)].extra = &riga;
            b[size_t(riga.line)].tipo = riga.kind;
        }
        return b;
    }();
    return blocco;
}

// A precision code as the length scale knows it: 1, 2, or 0 for anything else.
int CodicePrecisione(int64_t codice) { return (codice == 1 || codice == 2) ? int(codice) : 0; }
// A thousands-separator setting: 0 blank, 1 ".", 2 none; anything else 0.
int CodiceSeparatore(int64_t codice) { return (codice >= 0 && codice <= 2) ? int(codice) : 0; }

// A text of the lists on one line: line breaks become blanks.
QString SuUnaRiga(const QString& testo)
{
    QString r = testo;
    for (QChar& c : r)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return r;
}

// ---- Writing ----

class Scrittore {
public:
    void riga(const QString& testo) { m_righe << testo; }
    void intero(int64_t v) { riga(QString::number(v)); }
    // A list repeats the same lengths and keys record after record: each
    // value is formatted once per file (the number settings hold while a
    // file is written; Memorizza starts once they are in force).
    void misura(int64_t v)
    {
        if (!m_memorizza) {
            riga(TestoLunghezza(v));
            return;
        }
        auto it = m_misure.constFind(v);
        if (it == m_misure.constEnd())
            it = m_misure.insert(v, TestoLunghezza(v));
        riga(*it);
    }
    void reale(double v)
    {
        const double limitato = RealeLimitato(v);
        if (!m_memorizza) {
            riga(FormattaNumero(26, true, limitato));
            return;
        }
        const quint64 bit = std::bit_cast<quint64>(limitato);
        auto it = m_reali.constFind(bit);
        if (it == m_reali.constEnd())
            it = m_reali.insert(bit, FormattaNumero(26, true, limitato));
        riga(*it);
    }
    void Memorizza() { m_memorizza = true; }
    void flag(bool on) { riga(on ? QStringLiteral("1") : QStringLiteral("0")); }
    void invertito(bool on) { riga(on ? QStringLiteral("0") : QStringLiteral("1")); }
    void codificato(int64_t v) { intero(Codifica999(v)); }
    // A settings text: trimmed, control characters removed.
    void testo(const QString& t) { riga(SettingText(t)); }
    // A text of the lists: kept as it is, on one line.
    void testoLista(const QString& t) { riga(SuUnaRiga(t)); }
    void fineBlocco(int vuote)
    {
        for (int i = 0; i < vuote; ++i)
            m_righe << QString();
        m_righe << FineBlocco;
    }
    const QStringList& righe() const { return m_righe; }

private:
    QStringList m_righe;
    bool m_memorizza = false;
    QHash<int64_t, QString> m_misure;
    QHash<quint64, QString> m_reali;
};

template <class T>
void ScriviVoce(const SettingLine<T>& riga, LineKind tipo, const T& record, Scrittore& out)
{
    const auto intero = [&] { return detail::fetch<T, int64_t>(record, riga.field); };
    const auto flag = [&] { return detail::fetch<T, bool>(record, riga.field); };
    switch (tipo) {
    case LineKind::Text: out.testo(detail::fetch<T, QString>(record, riga.field)); break;
    case LineKind::Flag:
    case LineKind::YesNoFlag: out.flag(flag()); break;
    case LineKind::InvertedFlag: out.invertito(flag()); break;
    case LineKind::Integer: out.intero(intero()); break;
    case LineKind::Length: out.misura(intero()); break;
    case LineKind::Real: out.reale(detail::fetch<T, double>(record, riga.field)); break;
    case LineKind::Coded999: out.codificato(intero()); break;
    }
}

void ScriviImpostazioni(Scrittore& out, const rParametriProgramma& parametri, const rValoriExtra& extra,
                        int precisione)
{
    out.intero(precisione);
    for (int riga = RigaPrecisione + 1; riga <= UltimaRigaImpostazioni; ++riga) {
        const VoceBlocco& v = VociBlocco()[size_t(riga)];
        if (v.parametro)
            ScriviVoce(*v.parametro, v.tipo, parametri, out);
        else
            ScriviVoce(*v.extra, v.tipo, extra, out);
    }
}

void ScriviNodo(const rNodoPiano& n, Scrittore& out)
{
    out.misura(n.Larg);
    out.misura(n.Altz);
    out.intero(n.idRiga);
    out.intero(n.Quantita);
    out.reale(n.Chiave);
    out.intero(n.Piano);
    out.intero(n.X);
    out.intero(n.Y);
    out.intero(n.idMat);
    out.intero(n.RuoloGemello);
    out.misura(n.CoppiaB);
    out.misura(n.CoppiaA);
    out.intero(n.Codice);
    out.fineBlocco(VuoteNodo);
}

void ScriviDescrizioni(const ListaProdIniz& lista, Scrittore& out)
{
    for (const rProdIniz& d : lista) {
        out.testoLista(FormaCampo(d.sRif3) + FormaCampo(d.sNote));
        out.intero(d.idP);
        out.intero(d.nPez3i);
        out.misura(d.Larg);
        out.misura(d.Altz);
        out.testoLista(d.sMat);
        out.misura(d.rmLarg);
        out.misura(d.rmAltz);
        out.misura(d.rmArea);
        out.misura(d.rmMinD);
        out.intero(d.nPez4t);
        out.intero(d.nPez5p);
        out.fineBlocco(VuoteDescrizione);
    }
    out.riga(FineLista);
}

// ---- Reading: the structure ----

// The value lines [inizio, fine) of one block.
struct Tratto {
    qsizetype inizio = 0;
    qsizetype fine = 0;
};

struct Struttura {
    bool corrente = false;              // begins with "@2#"
    Tratto impostazioni;               // from line 2 (current) or line 3 (older)
    std::array<std::vector<Tratto>, ListeFile> liste;
};

enum class Esito { Letto, AltroTipo, Incompleto };

// The end of at most `valori` value lines from `inizio`: a marker line ends
// them early (a short block's missing values read as empty lines).
template <class Righe>
qsizetype FineValori(const Righe& r, qsizetype inizio, int valori)
{
    const qsizetype limite = std::min(r.size(), inizio + valori);
    qsizetype p = inizio;
    while (p < limite && r[p] != FineBlocco)
        ++p;
    return p;
}

// Reads lines until the marker has been read, at most 301 lines; false when
// the file ends first.
template <class Righe>
bool SaltaAlMarcatore(const Righe& r, qsizetype& p)
{
    for (int i = 0; i < MassimoSaltoMarcatore; ++i) {
        if (p >= r.size())
            return false;
        if (r[p++] == FineBlocco)
            return true;
    }
    return true;
}

// One block from p: its values, then past its marker; false when the file
// ends inside it.
template <class Righe>
bool ScorriBlocco(const Righe& r, qsizetype& p, int valori, Tratto& b)
{
    b.inizio = p;
    b.fine = FineValori(r, p, valori);
    p = b.fine;
    if (p < r.size() && r[p] == FineBlocco) {
        ++p;
        return true;
    }
    return SaltaAlMarcatore(r, p);
}

// One list from p up to and past its end line; false when the file ends
// inside it.
template <class Righe>
bool ScorriLista(const Righe& r, qsizetype& p, int valori, std::vector<Tratto>& blocchi)
{
    while (p < r.size()) {
        if (r[p] == FineLista) {
            ++p;
            return true;
        }
        Tratto b;
        if (!ScorriBlocco(r, p, valori, b))
            return false;
        blocchi.push_back(b);
    }
    return false;
}

bool Numero(const QString& testo)
{
    double valore = 0;
    return !Vuoto(testo) && TestoNumero(testo, valore, 0);
}

template <class Righe>
Esito Analizza(const Righe& r, Struttura& s)
{
    if (r.isEmpty())
        return Esito::AltroTipo;
    qsizetype p = 0;
    if (r.front() == MarcaFileCorrente) {
        s.corrente = true;
        p = 1;
        if (!ScorriBlocco(r, p, UltimaRigaImpostazioni - 1, s.impostazioni))
            return Esito::Incompleto;
    } else if (r.front() != FineLista && !Numero(r.front())) {
        return Esito::AltroTipo;
    }
    for (int i = 0; i < ListeFile; ++i)
        if (!ScorriLista(r, p, ValoriPerLista[size_t(i)], s.liste[size_t(i)]))
            return Esito::Incompleto;
    if (!s.corrente)
        s.impostazioni = {p, FineValori(r, p, UltimaRigaImpostazioni - RigaPrecisione)};
    return Esito::Letto;
}

// The first settings line a block holds.
int PrimaRiga(const Struttura& s) { return s.corrente ? RigaPrecisione : RigaPrecisione + 1; }

// The separator setting the file's numbers were written with (its line 127);
// a missing or unreadable line counts as 0, the value the line then takes.
template <class Righe>
int SeparatoreDelFile(const Righe& r, const Struttura& s)
{
    const qsizetype i = s.impostazioni.inizio + (RigaSeparatore - PrimaRiga(s));
    if (i >= s.impostazioni.fine)
        return 0;
    bool ok = false;
    const int v = Pulisci(r[i]).toInt(&ok);
    return ok ? CodiceSeparatore(v) : 0;
}

// ---- Reading: the values ----

// Reads the value lines of one block; a line past its end reads as empty. A
// non-empty number line that does not read gives 0 and raises the error.
// What the number lines of one file read as, by text: the lists repeat the
// same lengths, keys and codes record after record. Only plain numbers are
// kept (digits, sign, separators), whose reading depends on the number
// settings alone, and those hold while the lists of a file are read.
class MemoLettura {
public:
    template <class V, class F>
    V numero(int tipo, int64_t limite, const QString& testo, bool& errore, F leggi)
    {
        if (!Semplice(testo))
            return leggi(testo, errore);
        rChiave chiave{tipo, limite, testo};
        auto it = m_valori.constFind(chiave);
        if (it == m_valori.constEnd()) {
            bool e = false;
            const V v = leggi(testo, e);
            it = m_valori.insert(chiave, {std::is_same_v<V, double> ? 0 : int64_t(v), double(v), e});
        }
        errore = errore || it->errore;
        if constexpr (std::is_same_v<V, double>)
            return it->reale;
        else
            return V(it->intero);
    }

private:
    static bool Semplice(const QString& t)
    {
        if (t.isEmpty() || t.size() > 24)
            return false;
        for (const QChar c : t)
            if (!((c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == u','))
                return false;
        return true;
    }
    struct rChiave {
        int tipo;
        int64_t limite;
        QString testo;
        bool operator==(const rChiave& o) const { return tipo == o.tipo && limite == o.limite && testo == o.testo; }
    };
    friend size_t qHash(const rChiave& k, size_t seme) { return qHashMulti(seme, k.tipo, k.limite, k.testo); }
    struct rValore {
        int64_t intero;
        double reale;
        bool errore;
    };
    QHash<rChiave, rValore> m_valori;
};

template <class Righe>
class Lettore {
public:
    Lettore(const Righe& righe, const Tratto& b, bool& errore, MemoLettura* memo = nullptr)
        : m_righe(righe), m_p(b.inizio), m_fine(b.fine), m_errore(errore), m_memo(memo)
    {
    }

    QString riga() { return m_p < m_fine ? m_righe[m_p++] : QString(); }
    // Identifiers, codes and counters.
    int64_t intero() { return entro(kLimiteInteri); }
    // Quantities and counts of items.
    int64_t quantita() { return entro(kLimiteQuantita); }
    // Positions, in internal units.
    int64_t posizione() { return entro(kLimiteMisure); }
    int64_t misura(int64_t limite = kLimiteMisure)
    {
        return numero<int64_t>(0, limite, [limite](const QString& t, bool& e) { return LeggiMisura(t, e, limite); });
    }
    double reale()
    {
        return numero<double>(1, 0, [](const QString& t, bool& e) {
            const double v = TestoRealeExp(t, e);
            e = e || !RealeEntroLimite(v);
            return v;
        });
    }
    bool flag() { return intero() > 0; }
    bool invertito()
    {
        const QString t = riga();
        if (Vuoto(t))
            return true;
        bool e = false;
        const int64_t v = TestoInt64Err(t, e);
        e = e || !EntroLimite(v, kLimiteInteri);
        m_errore = m_errore || e;
        return e || v == 0;
    }
    int64_t codificato(int64_t predefinito) { return Decodifica999(intero(), predefinito); }

private:
    int64_t entro(int64_t limite)
    {
        return numero<int64_t>(2, limite, [limite](const QString& t, bool& e) {
            const int64_t v = TestoInt64Err(t, e);
            e = e || !EntroLimite(v, limite);
            return v;
        });
    }

    template <class V, class F>
    V numero(int tipo, int64_t limite, F leggi)
    {
        const QString t = riga();
        if (Vuoto(t))
            return 0;
        bool e = false;
        const V v = m_memo ? m_memo->numero<V>(tipo, limite, t, e, leggi) : leggi(t, e);
        if (e) {
            m_errore = true;
            return 0;
        }
        return v;
    }

    const Righe& m_righe;
    qsizetype m_p;
    qsizetype m_fine;
    bool& m_errore;
    MemoLettura* m_memo;
};

template <class T, class In>
void LeggiVoce(const SettingLine<T>& riga, LineKind tipo, T& record, In& in)
{
    switch (tipo) {
    case LineKind::Text: detail::assign(record, riga.field, in.riga()); break;
    case LineKind::Flag:
    case LineKind::YesNoFlag: detail::assign(record, riga.field, in.flag()); break;
    case LineKind::InvertedFlag: detail::assign(record, riga.field, in.invertito()); break;
    case LineKind::Integer: detail::assign(record, riga.field, in.intero()); break;
    case LineKind::Length: detail::assign(record, riga.field, in.misura()); break;
    case LineKind::Real: detail::assign(record, riga.field, in.reale()); break;
    case LineKind::Coded999: detail::assign(record, riga.field, in.codificato(LineDefaultInteger(riga))); break;
    }
}

// The settings block into the two records; the precision of a current file
// is applied before any length is read, an older file's is 0.
template <class Righe>
void LeggiImpostazioni(const Righe& r, const Struttura& s, rParametriProgramma& parametri,
                       rValoriExtra& extra, bool& errore)
{
    Lettore in(r, s.impostazioni, errore);
    ImpostaPrecisione(s.corrente ? CodicePrecisione(in.intero()) : 0);
    for (int riga = RigaPrecisione + 1; riga <= UltimaRigaImpostazioni; ++riga) {
        const VoceBlocco& v = VociBlocco()[size_t(riga)];
        if (v.parametro)
            LeggiVoce(*v.parametro, v.tipo, parametri, in);
        else
            LeggiVoce(*v.extra, v.tipo, extra, in);
    }
    parametri.DecimaliMisure = PrecisioneMisure;
    parametri.HelpCampi = true; // line 9 is on whatever the file holds
}

template <class Righe>
void LeggiListe(const Righe& r, const Struttura& s, rListePiano& liste, bool& errore)
{
    MemoLettura memo;
    for (int i = 0; i < rListePiano::NumeroListe; ++i) {
        for (const Tratto& b : s.liste[size_t(i)]) {
            Lettore in(r, b, errore, &memo);
            rNodoPiano n;
            n.Larg = in.misura();
            n.Altz = in.misura();
            n.idRiga = in.intero();
            n.Quantita = in.quantita();
            n.Chiave = in.reale();
            n.Piano = in.quantita();
            n.X = in.posizione();
            n.Y = in.posizione();
            n.idMat = in.intero();
            n.RuoloGemello = in.intero();
            n.CoppiaB = in.misura();
            n.CoppiaA = in.misura();
            n.Codice = in.intero();
            n.LargNetta = n.Larg; // set from the kerf once the settings are in force
            n.AltzNetta = n.Altz;
            AccodaNodo(liste.Lista(i + 1), n);
        }
    }
    for (const Tratto& b : s.liste[ListaNomi]) {
        Lettore in(r, b, errore);
        const QString nome = in.riga();
        AccodaNome(liste.TabellaNomi, in.intero(), nome);
    }
    ListaProdIniz* descrizioni[] = {&liste.ListaDescrPannelli, &liste.ListaDescrPezzi};
    for (int k = 0; k < 2; ++k) {
        for (const Tratto& b : s.liste[size_t(ListaNomi + 1 + k)]) {
            Lettore in(r, b, errore);
            rProdIniz d;
            QString campi = in.riga();
            d.sRif3 = EstraiCampo(campi);
            d.sNote = EstraiCampo(campi);
            d.idP = in.intero();
            d.nPez3i = in.quantita();
            d.Larg = in.misura();
            d.Altz = in.misura();
            d.sMat = in.riga();
            d.rmLarg = in.misura();
            d.rmAltz = in.misura();
            d.rmArea = in.misura(kLimiteMisure * kLimiteMisure); // an area
            d.rmMinD = in.misura();
            d.nPez4t = in.quantita();
            d.nPez5p = in.quantita();
            if (d.nPez4t == 0)
                d.nPez4t = d.nPez5p = d.nPez3i;
            descrizioni[k]->push_back(d);
        }
    }
}

// Keeps the precision and the separator in force while a file is read, and
// puts them back unless the file was taken.
class StatoNumeri {
public:
    StatoNumeri() : m_precisione(PrecisioneMisure), m_separatore(SeparatoreMigliaia) {}
    ~StatoNumeri()
    {
        if (m_ripristina) {
            ImpostaPrecisione(m_precisione);
            SeparatoreMigliaia = m_separatore;
        }
    }
    StatoNumeri(const StatoNumeri&) = delete;
    StatoNumeri& operator=(const StatoNumeri&) = delete;
    void conferma() { m_ripristina = false; }

private:
    int m_precisione;
    int m_separatore;
    bool m_ripristina = true;
};

const QString PrefissoLettura = QStringLiteral("Lettura Soluzioni:");

// The lines of a file's bytes, split as TextLines splits a file on disk: a
// line ends at LF, and only a line that ends in a line break loses it, with a
// CR before it. For a file that never reaches the disk.
class RigheInMemoria {
public:
    explicit RigheInMemoria(const QByteArray& byte) : m_byte(byte)
    {
        for (qsizetype inizio = 0; inizio < m_byte.size();) {
            m_inizi.push_back(inizio);
            const qsizetype a = m_byte.indexOf('\n', inizio);
            if (a < 0)
                break;
            inizio = a + 1;
        }
    }
    qsizetype size() const { return qsizetype(m_inizi.size()); }
    bool isEmpty() const { return m_inizi.empty(); }
    QString operator[](qsizetype i) const
    {
        const qsizetype inizio = m_inizi[size_t(i)];
        qsizetype fine = i + 1 >= size() ? m_byte.size() : m_inizi[size_t(i) + 1];
        if (fine > inizio && m_byte[fine - 1] == '\n') {
            --fine;
            if (fine > inizio && m_byte[fine - 1] == '\r')
                --fine;
        }
        return decodeWindows1252(m_byte.mid(inizio, fine - inizio));
    }
    QString front() const { return (*this)[0]; }

private:
    const QByteArray& m_byte;
    std::vector<qsizetype> m_inizi;
};

// The lines of a file made in memory and read at once, taken as written:
// what the reader would split from the file's bytes when no line holds a line
// feed and every line comes back the same from the file's encoding
// (RigheComeNelFile).
class RigheScritte {
public:
    explicit RigheScritte(const QStringList& righe) : m_righe(righe) {}
    qsizetype size() const { return m_righe.size(); }
    bool isEmpty() const { return m_righe.isEmpty(); }
    QString operator[](qsizetype i) const { return m_righe[i]; }
    QString front() const { return m_righe.front(); }

private:
    const QStringList& m_righe;
};

// Every line reads back from the file's bytes as it was written: ASCII lines
// always do; a line with other characters when the encoding keeps them all.
bool RigheComeNelFile(const QStringList& righe)
{
    for (const QString& riga : righe) {
        bool ascii = true;
        for (const QChar c : riga)
            ascii = ascii && c.unicode() < 0x80;
        if (riga.contains(u'\n'))
            return false;
        if (!ascii && decodeWindows1252(encodeWindows1252(riga)) != riga)
            return false;
    }
    return true;
}

template <class Righe>
bool LeggiRighe(const Righe& righe, const QString& percorso)
{
    Struttura s;
    switch (Analizza(righe, s)) {
    case Esito::AltroTipo:
        MostraErrore3(PrefissoLettura, u' ' + percorso, QStringLiteral(" - Il file non contiene un piano di taglio"));
        return false;
    case Esito::Incompleto:
        MostraErrore3(PrefissoLettura, u' ' + percorso,
                      QStringLiteral(" - Il file è incompleto: il piano di taglio non è stato caricato"));
        return false;
    case Esito::Letto: break;
    }

    StatoNumeri stato;
    SeparatoreMigliaia = SeparatoreDelFile(righe, s);
    bool errore = false;
    rParametriProgramma parametri = Parametri; // lines the file does not hold keep their values
    rValoriExtra extra;
    LeggiImpostazioni(righe, s, parametri, extra, errore);
    rListePiano liste;
    LeggiListe(righe, s, liste, errore);

    // The file was read whole: it replaces the lists and the settings.
    stato.conferma();
    Parametri = parametri;
    ApplicaValori(extra);
    SeparatoreMigliaia = CodiceSeparatore(Parametri.SeparatoreMigliaiaParam);
    MinimoPianiUgualiRiepilogo = Parametri.MinimoPianiUguali;
    const int64_t kerf = Parametri.Spessore;
    for (int i = 1; i <= rListePiano::NumeroListe; ++i) {
        for (rNodoPiano& n : liste.Lista(i)) {
            n.LargNetta = n.Larg - kerf;
            n.AltzNetta = n.Altz - kerf;
        }
    }
    ListePiano = std::move(liste);
    EliminaNodiVuoti(ListePiano.ListaTagli, true);
    ErroreDatiNumerici(errore);
    return true;
}

bool LeggiFile(const QString& percorso)
{
    TextLines righe;
    if (!righe.load(percorso)) {
        MostraErroreTesto(PrefissoLettura, u' ' + percorso);
        return false;
    }
    return LeggiRighe(righe, percorso);
}

// The lines of the file of these lists and settings, lengths written with
// the precision given.
QStringList RigheSoluzioni(const rListePiano& liste, const rParametriProgramma& parametri, const rValoriExtra& extra,
                           int precisione)
{
    Scrittore out;
    StatoNumeri numeri; // precision and separator back afterwards
    if (precisione != PrecisioneMisure)
        ImpostaPrecisione(precisione);
    // No thousands separator: the file reads back alike under every setting.
    SeparatoreMigliaia = 2;
    out.Memorizza();
    out.riga(MarcaFileCorrente);
    ScriviImpostazioni(out, parametri, extra, precisione);
    out.fineBlocco(RigheVuoteImpostazioni);
    for (int i = 1; i <= rListePiano::NumeroListe; ++i) {
        for (const rNodoPiano& n : liste.Lista(i))
            ScriviNodo(n, out);
        out.riga(FineLista);
    }
    for (const rNome& n : liste.TabellaNomi.Nodi()) {
        out.testoLista(n.nome);
        out.intero(n.id);
        out.fineBlocco(VuoteNome);
    }
    out.riga(FineLista);
    ScriviDescrizioni(liste.ListaDescrPannelli, out);
    ScriviDescrizioni(liste.ListaDescrPezzi, out);
    return out.righe();
}

QStringList RigheSoluzioni() { return RigheSoluzioni(ListePiano, Parametri, ValoriCorrenti(), PrecisioneMisure); }

QByteArray ByteDelFile(const QStringList& righe)
{
    // The bytes writeTextFile would write.
    QByteArray byte;
    for (const QString& riga : righe) {
        byte += encodeWindows1252(riga);
        byte += "\r\n";
    }
    return byte;
}

} // namespace

bool SalvataggioSoluzioni(const QString& nomeFile)
{
    const QString percorso = FileArchivio(nomeFile);
    if (!writeTextFile(percorso, RigheSoluzioni())) {
        MostraErroreTesto(QStringLiteral("Salvataggio Soluzioni:"), u' ' + percorso);
        return false;
    }
    return true;
}

QByteArray SoluzioniInMemoria()
{
    return ByteDelFile(RigheSoluzioni());
}

// What the file would be made from, taken at once.
struct rSoluzioneTenuta {
    rListePiano liste;
    rParametriProgramma parametri;
    rValoriExtra extra;
    int precisione = 0;
};

std::shared_ptr<const rSoluzioneTenuta> TieniSoluzione()
{
    auto tenuta = std::make_shared<rSoluzioneTenuta>();
    tenuta->liste = ListePiano;
    tenuta->parametri = Parametri;
    tenuta->extra = ValoriCorrenti();
    tenuta->precisione = PrecisioneMisure;
    return tenuta;
}

QByteArray ByteSoluzioneTenuta(const rSoluzioneTenuta& tenuta)
{
    return ByteDelFile(RigheSoluzioni(tenuta.liste, tenuta.parametri, tenuta.extra, tenuta.precisione));
}

bool LetturaSoluzioni(const QString& nomeFile)
{
    const bool letto = LeggiFile(FileArchivio(nomeFile));
    CopiaMinimiResti();
    UnitaPredefinite();
    return letto;
}

bool LetturaSoluzioneTenuta(const rSoluzioneTenuta& tenuta, const QString& nomeFile)
{
    const QStringList righe = RigheSoluzioni(tenuta.liste, tenuta.parametri, tenuta.extra, tenuta.precisione);
    const bool letto = RigheComeNelFile(righe) ? LeggiRighe(RigheScritte(righe), nomeFile)
                                               : LeggiRighe(RigheInMemoria(ByteDelFile(righe)), nomeFile);
    CopiaMinimiResti();
    UnitaPredefinite();
    return letto;
}

bool LetturaSoluzioniInMemoria(const QByteArray& byte, const QString& nomeFile)
{
    const bool letto = LeggiRighe(RigheInMemoria(byte), nomeFile);
    CopiaMinimiResti();
    UnitaPredefinite();
    return letto;
}

} // namespace bralvo
