// The expression evaluator (see expression.h): a recursive-descent parser
// over a normalised copy of the text that computes the value as it parses.
// Every arithmetic fault ends as an error code, never as a crash, an infinity
// or a runaway recursion.
#include "foundation/expression.h"

#include "foundation/number_core.h"
#include "foundation/text_utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bralvo {

namespace {

bool gInCorso = false;

// Brackets and function arguments nested deeper than this are refused, so a
// hostile text cannot exhaust the stack.
constexpr int kMaxAnnidamento = 100;
// 170! is the largest factorial a double holds.
constexpr int kMaxFattoriale = 170;

const QChar kFine = QChar(13);

enum class Funzione { Pos, Abs, Sqrt, Sqr, Sin, Cos, Arctan, Ln, Esp, Fatt, Log, SSin, SCos, Arr, Ars, Dcm, Trn, Uz };

// In this order: the first name that matches wins, so SQRT comes before SQR.
struct NomeFunzione {
    const char* nome;
    Funzione funzione;
};
constexpr NomeFunzione kFunzioni[] = {
    {"POS", Funzione::Pos}, {"ABS", Funzione::Abs},   {"SQRT", Funzione::Sqrt},   {"SQR", Funzione::Sqr},
    {"SIN", Funzione::Sin}, {"COS", Funzione::Cos},   {"ARCTAN", Funzione::Arctan}, {"LN", Funzione::Ln},
    {"ESP", Funzione::Esp}, {"FATT", Funzione::Fatt}, {"LOG", Funzione::Log},     {"SSIN", Funzione::SSin},
    {"SCOS", Funzione::SCos},
    // The calculator's function list offers these too; tried last so that
    // every text the first thirteen read keeps its reading.
    {"ARR", Funzione::Arr}, {"ARS", Funzione::Ars},   {"DCM", Funzione::Dcm},     {"TRN", Funzione::Trn},
    {"UZ", Funzione::Uz},
};

class Valutatore {
public:
    explicit Valutatore(QString testo) : m_testo(std::move(testo)) {}

    double Valuta(int& posizione, int& errore)
    {
        const double valore = Espressione();
        if (m_interrotto)
            m_errore = EspressioneErrata;
        else if (Corrente() != kFine)
            m_errore = TestoAvanzato;
        posizione = int(m_pos) + 1;
        errore = m_errore;
        return valore;
    }

private:
    QChar Corrente() const { return m_pos < m_testo.size() ? m_testo.at(m_pos) : kFine; }
    void Avanza()
    {
        if (m_pos < m_testo.size())
            ++m_pos;
    }
    bool CifraOPunto() const
    {
        const QChar c = Corrente();
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
    }

    // A value that is not finite ends as error 9 and counts 0.
    double Finito(double v)
    {
        if (std::isfinite(v))
            return v;
        m_errore = CalcoloImpossibile;
        return 0;
    }
    double Impossibile()
    {
        m_errore = CalcoloImpossibile;
        return 0;
    }

    double Espressione()
    {
        double v = Termine();
        while (!m_interrotto && (Corrente() == QLatin1Char('+') || Corrente() == QLatin1Char('-'))) {
            const bool piu = Corrente() == QLatin1Char('+');
            Avanza();
            const double r = Termine();
            v = Finito(piu ? v + r : v - r);
        }
        return v;
    }

    double Termine()
    {
        double v = Potenza();
        while (!m_interrotto && (Corrente() == QLatin1Char('*') || Corrente() == QLatin1Char('/'))) {
            const bool per = Corrente() == QLatin1Char('*');
            Avanza();
            const double r = Potenza();
            if (per)
                v = Finito(v * r);
            else if (r == 0)
                m_errore = DivisionePerZero;
            else
                v = Finito(v / r);
        }
        return v;
    }

    // a ^ b is e ^ (b ln a), which only a positive base has.
    double Potenza()
    {
        double v = Unario();
        while (!m_interrotto && Corrente() == QLatin1Char('^')) {
            Avanza();
            const double e = Unario();
            v = v > 0 ? Finito(std::exp(e * std::log(v))) : Impossibile();
        }
        return v;
    }

    double Unario()
    {
        if (Corrente() == QLatin1Char('-')) {
            Avanza();
            return -Primario();
        }
        return Primario();
    }

    double Primario()
    {
        if (CifraOPunto())
            return Numero();
        if (Corrente() == QLatin1Char('(')) {
            Avanza();
            const double v = Annidato([this] { return Espressione(); });
            if (Corrente() == QLatin1Char(')'))
                Avanza();
            return v;
        }
        return ChiamataFunzione();
    }

    template <typename F> double Annidato(F parte)
    {
        if (m_interrotto || m_annidamento >= kMaxAnnidamento) {
            m_interrotto = true;
            return 0;
        }
        ++m_annidamento;
        const double v = parte();
        --m_annidamento;
        return v;
    }

    double Numero()
    {
        const qsizetype inizio = m_pos;
        while (CifraOPunto())
            Avanza();
        if (Corrente() == QLatin1Char('E')) {
            Avanza();
            Avanza(); // the sign or first digit of the exponent, whatever it is
            while (CifraOPunto())
                Avanza();
        }
        const QString numero = m_testo.mid(inizio, m_pos - inizio);
        double v = 0;
        if (LeggiRealeC(numero, v) || TestoNumero(numero, v, 16))
            return v;
        m_errore = ValoreNonCorretto;
        return 0;
    }

    double ChiamataFunzione()
    {
        const QStringView resto = QStringView(m_testo).sliced(std::min(m_pos, m_testo.size()));
        for (const NomeFunzione& f : kFunzioni) {
            const QLatin1String nome(f.nome);
            if (resto.startsWith(nome)) {
                m_pos += nome.size();
                const double a = Annidato([this] { return Primario(); });
                return m_interrotto ? 0 : Applica(f.funzione, a);
            }
        }
        return 0;
    }

    double Applica(Funzione f, double a)
    {
        constexpr double gradi = std::numbers::pi / 180;
        switch (f) {
        case Funzione::Pos: return a >= 0 ? a : 0;
        case Funzione::Abs: return std::fabs(a);
        case Funzione::Sqrt: return a < 0 ? Impossibile() : std::sqrt(a);
        case Funzione::Sqr: return Finito(a * a);
        case Funzione::Sin: return std::sin(a);
        case Funzione::Cos: return std::cos(a);
        case Funzione::Arctan: return std::atan(a);
        case Funzione::Ln: return a > 0 ? std::log(a) : Impossibile();
        case Funzione::Esp: return Finito(std::exp(a));
        case Funzione::Fatt: {
            const double n = std::min<double>(std::trunc(a), kMaxFattoriale);
            double r = 1;
            for (int k = 2; k <= n; ++k)
                r *= k;
            return r;
        }
        case Funzione::Log: return a > 0 ? std::log(a) / std::log(10.0) : Impossibile();
        case Funzione::SSin: return std::sin(a * gradi);
        case Funzione::SCos: return std::cos(a * gradi);
        case Funzione::Arr: return ArrotondaIntero(a);
        case Funzione::Ars: return std::ceil(a);
        case Funzione::Dcm: return a - std::trunc(a);
        case Funzione::Trn: return std::trunc(a);
        case Funzione::Uz: return a > 0 ? 1 : 0;
        }
        return 0;
    }

    QString m_testo;
    qsizetype m_pos = 0;
    int m_errore = 0;
    int m_annidamento = 0;
    bool m_interrotto = false;
};

// The first "€" and the first "EURO" (any case) stand for the euro constant.
QString SostituisciEuro(const QString& testo)
{
    // The constant always has a text at code 10.
    const QString euro = *CifreNumero(10, false, CostanteEuro);
    QString t = testo;
    const qsizetype simbolo = t.indexOf(QChar(0x20AC));
    if (simbolo >= 0)
        t.replace(simbolo, 1, euro);
    const qsizetype parola = Maiuscolo(t).indexOf(QLatin1String("EURO"));
    if (parola >= 0)
        t.replace(parola, 4, euro);
    return t;
}

QString Normalizza(const QString& testo)
{
    QString t = Pulisci(SostituisciEuro(testo));
    t.remove(QLatin1Char(' '));
    t = Maiuscolo(t);
    t.replace(QLatin1String("EXP"), QLatin1String("ESP"));
    t.replace(QLatin1Char(':'), QLatin1Char('/'));
    t.replace(QLatin1Char('X'), QLatin1Char('*'));
    // None of these replacements can create another occurrence, so one pass
    // over each is the same as repeating until nothing changes.
    t.replace(QLatin1String("PI"), QLatin1String("3.1415926536"));
    t.replace(QLatin1Char('['), QLatin1Char('('));
    t.replace(QLatin1Char(']'), QLatin1Char(')'));
    t.replace(QLatin1Char('{'), QLatin1Char('('));
    t.replace(QLatin1Char('}'), QLatin1Char(')'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

int ControllaParentesi(const QString& t)
{
    if (t.contains(QLatin1String("()")))
        return ParentesiNulla;
    int aperte = 0, errore = 0;
    for (QChar c : t) {
        if (c == QLatin1Char('('))
            ++aperte;
        else if (c == QLatin1Char(')') && --aperte < 0)
            errore = ParentesiChiusaInattesa;
    }
    if (aperte > 0)
        return MancaChiusa;
    if (aperte < 0)
        return MancaAperta;
    return errore;
}

int ControllaCaratteri(const QString& t)
{
    static const QString ammessi = QStringLiteral("()*+-./0123456789^ABCDEFGILMNOPQRSTUXZ");
    for (QChar c : t)
        if (!ammessi.contains(c))
            return CarattereNonRiconosciuto;
    return EspressioneOk;
}

// Operators and names alone ("x" is read as "*") hold no number to compute
// with: such a text is not a number the user wrote.
int ControllaNumeri(const QString& t)
{
    const bool numero = std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit() || c == QLatin1Char('.'); });
    return numero ? EspressioneOk : EspressioneErrata;
}

} // namespace

bool EspressioneInCorso() { return gInCorso; }

double CalcolaEspressione(const QString& testo, int& posizione, int& errore)
{
    struct Guardia {
        bool prima = gInCorso;
        Guardia() { gInCorso = true; }
        ~Guardia() { gInCorso = prima; }
    } guardia;

    posizione = 0;
    errore = EspressioneOk;
    QString t = Normalizza(testo);
    if (t.isEmpty())
        return 0;
    errore = ControllaParentesi(t);
    if (errore == EspressioneOk)
        errore = ControllaCaratteri(t);
    if (errore == EspressioneOk)
        errore = ControllaNumeri(t);
    if (errore != EspressioneOk)
        return 0;

    if (t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    const double valore = Valutatore(t).Valuta(posizione, errore);
    return errore == EspressioneOk ? valore : 0;
}

} // namespace bralvo
