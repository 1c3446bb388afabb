// The text report's layout.
#include "reports/text_report.h"

#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "reports/drawing_target.h"

#include <QFontMetricsF>
#include <QPageLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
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

int CaratteriPerRiga(const ImpostazioniTesto& s, int caratteriPagina)
{
    const int foglio = s.Orizzontale ? s.LarghezzaOrizzontale : s.LarghezzaVerticale;
    const int caratteri = int(std::nearbyint(foglio * 0.91 / (s.Carattere * 0.21))) - 1;
    // the sheet width is typed by the user and counts a character a little
    // narrower than the font's; the page that prints the report has the last
    // word, its line holding the leading blank as well
    return caratteriPagina > 0 ? std::min(caratteri, caratteriPagina - 1) : caratteri;
}

QFont FontReport(int punti)
{
    QFont f(FontSistema(FacciaReport));
    f.setFamilies(QStringList{FacciaReport, FontSistema(FacciaReport)});
    f.setPointSize(std::max(1, punti));
    return f;
}

QRect CorpoPagina(const QPageLayout& pagina, int dpi)
{
    const QRect foglio = pagina.fullRectPixels(dpi);
    const QMargins margini = pagina.marginsPixels(dpi);
    const int minimo = dpi / 2;
    const int sinistra = std::max(margini.left(), minimo), destra = std::max(margini.right(), minimo);
    const int sopra = std::max(margini.top(), minimo), sotto = std::max(margini.bottom(), minimo);
    return QRect(sinistra, sopra, std::max(1, foglio.width() - sinistra - destra),
                 std::max(1, foglio.height() - sopra - sotto));
}

int CaratteriPagina(const QPageLayout& pagina, int dpi, int punti)
{
    dpi = std::max(1, dpi);
    // the text is laid out at a whole number of the device's pixels to the
    // em; the advance is measured on a large em, free of the rounding that
    // small sizes get on a screen, and on the widest letter, so that a face
    // that is not monospaced fits too
    const double em = std::max(1.0, std::round(std::max(1, punti) * dpi / 72.0));
    constexpr int kEm = 1000;
    QFont f = FontReport(punti);
    f.setPixelSize(kEm);
    f.setHintingPreference(QFont::PreferNoHinting);
    const double avanzamento = QFontMetricsF(f).horizontalAdvance(QLatin1Char('M')) / kEm * em;
    if (avanzamento <= 0)
        return 0;
    return int(std::floor(CorpoPagina(pagina, dpi).width() / avanzamento));
}

namespace {

constexpr int kColonneMisurate = 101;
constexpr int kMassimoRigheAggiuntive = 10;

QString DueCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The state of one filling.
class ImpaginazioneTesto {
public:
    ImpaginazioneTesto(const rStampaGriglia& stampa, const ImpostazioniTesto& s, int caratteriPagina)
        : m_p(stampa)
        , m_s(s)
        , m_caratteri(CaratteriPerRiga(s, caratteriPagina))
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
    // A title or note line: as it is when it fits the line, otherwise cut at
    // blanks into lines that do.
    void ScriviRigaLunga(const QString& testo)
    {
        QString prova = m_buffer;
        AccodaTesto(prova, m_separatore, testo);
        if (prova.size() <= m_caratteri + 1 || m_caratteri < 2) {
            ScriviRigaTesto(testo);
            return;
        }
        QString resto = testo;
        while (!Pulisci(resto).isEmpty()) {
            QString parte;
            // one character for a separator that the part may take first
            SpezzaRiga(resto, parte, m_caratteri - 1, true);
            ScriviRigaTesto(Pulisci(parte));
        }
    }

    void ImpaginaTesto()
    {
        m_lineaDopoTitoli = m_p.RigaLinea != -3;
        m_divisi = false;
        m_separatore = m_s.SeparatoreVerticale ? QLatin1Char('|') : QLatin1Char(' ');
        m_buffer = QStringLiteral(" ");
        const int caratteri = m_caratteri;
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
        m_ultimaChiesta = m_ultima;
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
        // room for the separator that opens the line and the one after
        // each column
        L -= conta + 1;

        m_esito.Stato = DFT(QStringLiteral("Larghezza stampa car. ")) + DueCifre(somma + conta + 1)
                        + QStringLiteral(" / ") + DueCifre(caratteri);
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
            proporziona(somma, L);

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
        // the further lines a cell is planned to take: within them a cell
        // is cut between sizes; a cell that needs more still goes on, on as
        // many lines as it needs
        const int previste = std::min(m_s.RigheAggiuntive, kMassimoRigheAggiuntive);
        const StringGrid& g = *m_p.Griglia;
        for (int i = 0; i <= ultimaRiga; ++i) {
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
            std::vector<std::pair<int, QStringList>> celle;
            qsizetype righe = 1;
            for (int c = m_prima; c <= m_ultima; ++c) {
                if (!stampata(c))
                    continue;
                const int w = m_larghezze[size_t(c)];
                const QString testo = g.cell(c, i);
                QStringList parti = m_divisi && w > 0 ? partiCella(testo, w, previste + 1) : QStringList{testo};
                // A heading names its column and keeps to the planned lines,
                // as it did: spelt out a letter a line down a narrow column
                // it would only push the data apart. The data go on whole.
                if (i == 0 && parti.size() > previste + 1)
                    parti = parti.mid(0, previste + 1);
                else
                    for (const QString& parte : parti)
                        if (Pulisci(parte).size() > w)
                            segnaTagliata(c);
                righe = std::max(righe, parti.size());
                celle.emplace_back(c, std::move(parti));
            }
            for (qsizetype k = 0; k < righe; ++k) {
                for (const auto& [c, parti] : celle)
                    AccodaTesto(cella(c, k < parti.size() ? parti.at(k) : QString(), m_larghezze[size_t(c)])
                                + m_separatore);
                ScriviRigaTesto();
            }
            if (i == rigaLinea) {
                ScriviRigaTesto(m_sottolineato);
                m_separatore = QLatin1Char(' ');
            }
        }
        // flagged columns past the measured ones are not printed
        const int ultimaGriglia = std::min(m_ultimaChiesta, g.lastCol());
        for (int c = kColonneMisurate; c <= ultimaGriglia; ++c)
            if (stampata(c))
                for (int i = 0; i <= ultimaRiga; ++i)
                    if (!Pulisci(g.cell(c, i)).isEmpty()) {
                        segnaTagliata(c);
                        break;
                    }
        if (!m_tagliate.isEmpty()) {
            QStringList nomi;
            for (const int c : m_tagliate) {
                const QString titolo = Pulisci(g.cell(c, 0));
                nomi += titolo.isEmpty() ? QString::number(c + 1) : titolo;
            }
            m_esito.Stato += QStringLiteral(" (") + DFT(QStringLiteral("Dati tagliati")) + QStringLiteral(": ")
                             + nomi.join(QStringLiteral(", ")) + u')';
            m_esito.Rosso = true;
        }
    }

    void Componi(const QStringList& note)
    {
        ScriviRigaLunga(m_p.Titolo);
        ScriviRigaTesto();
        ImpaginaTesto();
        if (m_p.Griglia)
            RiempiTesto();
        for (const QString& riga : note)
            ScriviRigaLunga(riga);
    }

    EsitoTesto m_esito;

private:
    bool stampata(int c) const { return CarattereSiIdx(m_p.Colonne, c); }

    // Stretches or squeezes the printed columns to `linea` characters in
    // proportion to their widths. Rounding each width alone could add up to
    // more than the line, so the widths take their whole parts and the
    // characters left go to the largest remainders. A line shorter than its
    // separators leaves no room at all, never a negative width.
    void proporziona(int somma, int linea)
    {
        linea = std::max(0, linea);
        std::vector<std::pair<double, int>> resti;
        int date = 0;
        for (int c = m_prima; c <= m_ultima; ++c) {
            if (!stampata(c))
                continue;
            const double esatta = double(m_larghezze[size_t(c)]) * linea / somma;
            m_larghezze[size_t(c)] = int(std::floor(esatta));
            date += m_larghezze[size_t(c)];
            resti.emplace_back(esatta - std::floor(esatta), c);
        }
        std::stable_sort(resti.begin(), resti.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (size_t i = 0; i < resti.size() && date < linea; ++i, ++date)
            ++m_larghezze[size_t(resti[i].second)];
    }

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

    // The parts of a cell, each within the width (at least 1), on as many
    // lines as the whole cell needs: cut at the width when words may be cut,
    // otherwise at blanks, keeping numbers whole while that fits the planned
    // lines or takes no more lines than the plain cut at the last blank.
    QStringList partiCella(const QString& testo, int w, int righe) const
    {
        const auto dividi = [&](bool numeriInteri) {
            QString resto = testo;
            QStringList parti;
            do {
                QString parte;
                if (m_s.TroncaParole) {
                    resto = resto.trimmed();
                    parte = resto.left(w);
                    resto = resto.mid(w);
                } else {
                    SpezzaRiga(resto, parte, w, numeriInteri);
                }
                parti += parte;
            } while (!Pulisci(resto).isEmpty());
            return parti;
        };
        if (m_s.TroncaParole)
            return dividi(false);
        QStringList interi = dividi(true);
        if (interi.size() <= righe)
            return interi;
        QStringList semplici = dividi(false);
        return interi.size() <= semplici.size() ? interi : semplici;
    }

    void segnaTagliata(int c)
    {
        if (!m_tagliate.contains(c))
            m_tagliate.insert(std::upper_bound(m_tagliate.begin(), m_tagliate.end(), c), c);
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
    int m_caratteri = 0;
    QString m_buffer = QStringLiteral(" ");
    QChar m_separatore = QLatin1Char(' ');
    bool m_lineaDopoTitoli = true;
    bool m_divisi = false;
    int m_prima = 0;
    int m_ultima = 0;
    int m_ultimaChiesta = 0;           // the last column asked for, before the cap
    QList<int> m_tagliate;             // printed columns with a cell cut, in order
    std::array<int, kColonneMisurate> m_larghezze{};
    QString m_sottolineato;
    QString m_tratteggio;
};

} // namespace

EsitoTesto ComponiTesto(const rStampaGriglia& stampa, const ImpostazioniTesto& impostazioni,
                        const QStringList& righeNote, int caratteriPagina)
{
    ImpostazioniTesto s = impostazioni;
    CorreggiImpostazioniTesto(s);
    ImpaginazioneTesto t(stampa, s, caratteriPagina);
    t.Componi(righeNote);
    return t.m_esito;
}

} // namespace bralvo
