// The text report's layout.
#include "reports/text_report.h"

#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace bralvo {

ImpostazioniTesto ImpostazioniTestoCorrenti()
{
    ImpostazioniTesto s;
    s.Interlinea = int(Ultimo.InterlineaReport);
    s.Carattere = int(Ultimo.CarattereReport);
    s.LarghezzaOrizzontale = int(Ultimo.LarghezzaFoglioReport1);
    s.LarghezzaVerticale = int(Ultimo.LarghezzaFoglioReport2);
    s.Orizzontale = OrientamentoReportTesto == 1;
    s.RigheAggiuntive = int(Ultimo.RigheAggiuntiveReport);
    s.SeparatoreOrizzontale = Ultimo.SeparatoreOrizzontaleReport;
    s.TroncaParole = Ultimo.TroncaParoleReport;
    s.SeparatoreVerticale = Ultimo.SeparatoreVerticaleReport;
    s.MinimizzaLarghezza = Ultimo.MinimizzaLarghezzaReport;
    return s;
}

void MemorizzaImpostazioniTesto(const ImpostazioniTesto& s)
{
    Ultimo.InterlineaReport = s.Interlinea;
    Ultimo.CarattereReport = s.Carattere;
    Ultimo.LarghezzaFoglioReport1 = s.LarghezzaOrizzontale;
    Ultimo.LarghezzaFoglioReport2 = s.LarghezzaVerticale;
    OrientamentoReportTesto = s.Orizzontale ? 1 : 0;
    Ultimo.RigheAggiuntiveReport = s.RigheAggiuntive;
    Ultimo.SeparatoreOrizzontaleReport = s.SeparatoreOrizzontale;
    Ultimo.TroncaParoleReport = s.TroncaParole;
    Ultimo.SeparatoreVerticaleReport = s.SeparatoreVerticale;
    Ultimo.MinimizzaLarghezzaReport = s.MinimizzaLarghezza;
}

void CorreggiImpostazioniTesto(ImpostazioniTesto& s)
{
    if (s.Interlinea > 300)
        s.Interlinea = 1;
    if (s.Carattere < 4)
        s.Carattere = 9;
    if (s.LarghezzaVerticale <= 10)
        s.LarghezzaVerticale = 210;
    if (s.LarghezzaOrizzontale <= 10)
        s.LarghezzaOrizzontale = 297;
    s.RigheAggiuntive = std::clamp(s.RigheAggiuntive, 0, 99);
}

int CaratteriPerRiga(const ImpostazioniTesto& s)
{
    const int foglio = s.Orizzontale ? s.LarghezzaOrizzontale : s.LarghezzaVerticale;
    return int(std::nearbyint(foglio * 0.91 / (s.Carattere * 0.21))) - 1;
}

namespace {

constexpr int kColonneMisurate = 101;
constexpr int kMassimoRigheAggiuntive = 10;

QString DueCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The state of one filling.
class ImpaginazioneTesto {
public:
    ImpaginazioneTesto(const rStampaGriglia& stampa, const ImpostazioniTesto& s)
        : m_p(stampa)
        , m_s(s)
    {
        NormalizzaSN(m_p.Colonne, 9);
    }

    // Appends to the line buffer: a buffer that holds only its starting
    // blank takes a separator before a text that holds one, so table lines
    // begin with blank and separator.
    static void AccodaTesto(QString& buffer, QChar separatore, const QString& testo)
    {
        if (buffer == QStringLiteral(" ") && testo.contains(separatore))
            buffer += separatore;
        buffer += testo;
    }
    void AccodaTesto(const QString& testo) { AccodaTesto(m_buffer, m_separatore, testo); }
    void ScriviRigaTesto(const QString& testo = {})
    {
        AccodaTesto(testo);
        m_esito.Righe += m_buffer;
        m_buffer = QStringLiteral(" ");
    }

    void ImpaginaTesto()
    {
        m_lineaDopoTitoli = m_p.RigaLinea != -3;
        m_divisi = false;
        m_separatore = m_s.SeparatoreVerticale ? QLatin1Char('|') : QLatin1Char(' ');
        m_buffer = QStringLiteral(" ");
        const int caratteri = CaratteriPerRiga(m_s);
        int L = caratteri;

        if (!m_p.Colonne.isEmpty()) {
            m_ultima = 0;
            for (int c = int(m_p.Colonne.size()) - 1; c >= 0; --c)
                if (CarattereSiIdx(m_p.Colonne, c)) {
                    m_ultima = c;
                    break;
                }
            m_prima = m_ultima;
            for (int c = 0; c <= m_ultima; ++c)
                if (CarattereSiIdx(m_p.Colonne, c)) {
                    m_prima = c;
                    break;
                }
        } else {
            m_prima = std::max(0, m_p.PrimaColonna);
            m_ultima = m_p.UltimaColonna;
        }
        // the grid's own columns: a flag beyond its last one prints nothing
        m_ultima = std::min({m_ultima, kColonneMisurate - 1, m_p.Griglia ? m_p.Griglia->lastCol() : -1});

        misura(m_p.PrimaRiga);
        int conta = 0;
        int somma = 0;
        for (int c = m_prima; c <= m_ultima; ++c)
            if (stampata(c)) {
                ++conta;
                somma += m_larghezze[size_t(c)];
            }
        if (L < somma && m_p.PrimaRiga == 0) {
            misura(1);
            somma = 0;
            for (int c = m_prima; c <= m_ultima; ++c)
                if (stampata(c))
                    somma += m_larghezze[size_t(c)];
        }
        L -= conta;

        m_esito.Stato = DFT(QStringLiteral("Larghezza stampa car. ")) + DueCifre(somma + conta) + QStringLiteral(" / ")
                        + DueCifre(caratteri);
        if (L < somma) {
            m_divisi = m_s.RigheAggiuntive > 0;
            m_esito.Stato += DFT(m_divisi ? QStringLiteral(" (Dati divisi su più righe)")
                                          : QStringLiteral(" (Attenzione st. troppo larga)"));
            m_esito.Rosso = true;
        }

        std::array<bool, kColonneMisurate> segnate{};
        for (int giro = 0; giro < 100 && L < somma; ++giro) {
            int scelta = -1;
            for (int c = m_prima; c <= m_ultima; ++c)
                if (stampata(c) && !segnate[size_t(c)]
                    && (scelta < 0 || m_larghezze[size_t(c)] > m_larghezze[size_t(scelta)]))
                    scelta = c;
            if (scelta < 0 || m_larghezze[size_t(scelta)] <= 0) {
                segnate.fill(false);
                continue;
            }
            const int perde = std::min(m_larghezze[size_t(scelta)] / 2, somma - L);
            m_larghezze[size_t(scelta)] -= perde;
            segnate[size_t(scelta)] = true;
            somma -= perde;
        }

        if (somma > 0 && (L < somma || (!m_s.MinimizzaLarghezza && somma < L)))
            for (int c = m_prima; c <= m_ultima; ++c)
                // a line shorter than its separators leaves no room at all,
                // never a negative width
                m_larghezze[size_t(c)] =
                    std::max(0, int(std::nearbyint(double(m_larghezze[size_t(c)]) * L / somma)));

        int lunghezza = 1;
        for (int c = m_prima; c <= m_ultima; ++c)
            if (stampata(c))
                lunghezza += m_larghezze[size_t(c)] + 1;
        m_sottolineato = QString(lunghezza, QLatin1Char('_'));
        m_tratteggio = QString(lunghezza, QLatin1Char('-'));
    }

    void RiempiTesto()
    {
        const int ultimaRiga = m_p.UltimaRiga;
        const int rigaLinea = m_p.RigaLinea == 0 || m_p.RigaLinea == -3 ? ultimaRiga : m_p.RigaLinea;
        const int aggiuntive = std::min(m_s.RigheAggiuntive, kMassimoRigheAggiuntive);
        const StringGrid& g = *m_p.Griglia;
        for (int i = 0; i <= ultimaRiga; ++i) {
            std::vector<QString> seguito(size_t(aggiuntive), QStringLiteral(" "));
            if (i == 0) {
                ScriviRigaTesto(m_sottolineato);
            } else if (i == 1) {
                if (m_lineaDopoTitoli)
                    ScriviRigaTesto(m_sottolineato);
            } else {
                for (int k = 1; k < m_s.Interlinea; ++k)
                    ScriviRigaTesto();
                if (m_s.SeparatoreOrizzontale && (i <= rigaLinea || rigaLinea < 0))
                    ScriviRigaTesto(m_tratteggio);
            }
            for (int c = m_prima; c <= m_ultima; ++c) {
                if (!stampata(c))
                    continue;
                const int w = m_larghezze[size_t(c)];
                QString testo = g.cell(c, i);
                if (m_divisi) {
                    QString parte = taglia(testo, w);
                    AccodaTesto(cella(c, parte, w) + m_separatore);
                    for (auto& riga : seguito) {
                        parte = taglia(testo, w);
                        AccodaTesto(riga, m_separatore, cella(c, parte, w) + m_separatore);
                    }
                } else {
                    AccodaTesto(cella(c, testo, w) + m_separatore);
                }
            }
            ScriviRigaTesto();
            if (m_divisi)
                for (const QString& riga : seguito) {
                    if (std::all_of(riga.begin(), riga.end(),
                                    [this](QChar ch) { return ch == u' ' || ch == m_separatore; }))
                        break;
                    m_esito.Righe += riga;
                }
            if (i == rigaLinea) {
                ScriviRigaTesto(m_sottolineato);
                m_separatore = QLatin1Char(' ');
            }
        }
    }

    void Componi(const QStringList& note)
    {
        ScriviRigaTesto(m_p.Titolo);
        ScriviRigaTesto();
        ImpaginaTesto();
        if (m_p.Griglia)
            RiempiTesto();
        for (const QString& riga : note)
            ScriviRigaTesto(riga);
    }

    EsitoTesto m_esito;

private:
    bool stampata(int c) const { return CarattereSiIdx(m_p.Colonne, c); }

    void misura(int primaRiga)
    {
        m_larghezze.fill(1);
        if (!m_p.Griglia)
            return;
        for (int r = std::max(0, primaRiga); r <= m_p.UltimaRiga; ++r)
            for (int c = m_prima; c <= m_ultima; ++c)
                m_larghezze[size_t(c)] =
                    std::max(m_larghezze[size_t(c)], int(m_p.Griglia->cell(c, r).trimmed().size()));
    }

    // Takes the first part of the text that fits the width; the rest stays.
    QString taglia(QString& testo, int w) const
    {
        QString parte;
        if (m_s.TroncaParole) {
            testo = testo.trimmed();
            parte = testo.left(w);
            testo = testo.mid(w);
        } else {
            SpezzaRiga(testo, parte, w);
        }
        return parte;
    }

    QString cella(int c, const QString& testo, int w) const
    {
        if (m_p.TreInsiemi) {
            if (m_p.Insieme2.contains(c))
                return AllineaDestra(testo, w);
            if (m_p.Insieme3.contains(c))
                return Centra(testo, w);
            return AllineaSinistra(testo, w);
        }
        return m_p.Insieme1.contains(c) ? AllineaSinistra(testo, w) : AllineaDestra(testo, w);
    }

    rStampaGriglia m_p;
    ImpostazioniTesto m_s;
    QString m_buffer = QStringLiteral(" ");
    QChar m_separatore = QLatin1Char(' ');
    bool m_lineaDopoTitoli = true;
    bool m_divisi = false;
    int m_prima = 0;
    int m_ultima = 0;
    std::array<int, kColonneMisurate> m_larghezze{};
    QString m_sottolineato;
    QString m_tratteggio;
};

} // namespace

EsitoTesto ComponiTesto(const rStampaGriglia& stampa, const ImpostazioniTesto& impostazioni,
                        const QStringList& righeNote)
{
    ImpostazioniTesto s = impostazioni;
    CorreggiImpostazioniTesto(s);
    ImpaginazioneTesto t(stampa, s);
    t.Componi(righeNote);
    return t.m_esito;
}

} // namespace bralvo
