// The RTF codec: a writer of a small subset and a forgiving reader.
#include "foundation/rtf_codec.h"

#include "foundation/text_file.h"

#include <QHash>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace bralvo {

namespace {

// Turns a document of paragraphs and runs into RTF bytes and back. Writing makes two passes, one
// to number the fonts and one to write the runs, each in a group of its own. Reading is a single
// pass that keeps the current format on a stack of groups and stores font numbers beside the runs;
// the numbers become names at the end, once the font table has been read. The two directions share
// NomeFontRtf and the Windows-1252 conversion, so a change to how text is escaped has to be made
// on both sides.
constexpr qsizetype kMassimoLetto = qsizetype(64) * 1024 * 1024;
// Bounds the states saved in m_pila. A group that would need a 201st saved state is counted in
// m_oltre instead, so deep nesting costs a counter and no memory.
constexpr int kMassimaProfondita = 200;

// Appends the text as plain ASCII bytes. Each escape ends itself, with a blank, two hex digits or
// the '?', so the encodings of two texts can be joined byte by byte, which ScriviRtf relies on
// when it merges runs.
void scriviTesto(QByteArray& rtf, const QString& testo)
{
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        // These three have to be caught before the plain ASCII branch, or a brace in the text
        // would open or close a group when read back.
        if (u == u'\\' || u == u'{' || u == u'}') {
            rtf += '\\';
            rtf += char(u);
        } else if (u == u'\n') {
            rtf += "\\line ";
        } else if (u == u'\t') {
            rtf += "\\tab ";
        } else if (u < 0x20) {
            // other control characters have no place in the text
        } else if (u < 0x80) {
            rtf += char(u);
        } else if (const int codice = windows1252Code(c); codice >= 0x80) {
            // Two hex digits, as the reader takes exactly two: 'è' (U+00E8) becomes \'e8.
            rtf += "\\'" + QByteArray::number(codice, 16).rightJustified(2, '0');
        } else {
            rtf += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
        }
    }
}

} // namespace

// A font name as written and read: no control characters, no blanks at the
// ends, so a name reads back as it was written.
QString NomeFontRtf(const QString& nome)
{
    QString r = nome;
    // Control characters go before the trim: in a name that starts with U+0001 and a blank,
    // trimming first would leave that blank at the front.
    r.removeIf([](QChar c) { return c.unicode() < 0x20; });
    return r.trimmed();
}

// Looks at the prefix alone, not at the version digit or at whether the groups close. Data shorter
// than five bytes after the blanks compares unequal and gives false.
bool ERtf(const QByteArray& dati)
{
    qsizetype i = 0;
    if (dati.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < dati.size() && (dati.at(i) == ' ' || dati.at(i) == '\r' || dati.at(i) == '\n' || dati.at(i) == '\t'))
        ++i;
    return dati.mid(i, 5) == "{\\rtf";
}

// Font numbers are positions in the list the first pass builds, so both passes must leave out the
// same runs and clean the names the same way.
QByteArray ScriviRtf(const DocumentoRtf& documento)
{
    // The font table names the fonts of the runs that are written: a run
    // left out below must not leave its font behind, or the next save of
    // what was read back would differ.
    QStringList font;
    for (const auto& p : documento.Paragrafi)
        for (const auto& r : p.Pezzi) {
            // Encoded just to learn whether the run writes anything; the bytes are dropped and
            // made again in the second pass.
            QByteArray testo;
            scriviTesto(testo, r.Testo);
            if (const QString nome = NomeFontRtf(r.Formato.Font);
                !testo.isEmpty() && !nome.isEmpty() && !font.contains(nome))
                font += nome;
        }
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\uc1";
    if (!font.isEmpty()) {
        rtf += "{\\fonttbl";
        for (qsizetype i = 0; i < font.size(); ++i) {
            rtf += "{\\f" + QByteArray::number(i) + "\\fnil ";
            scriviTesto(rtf, font.at(i));
            rtf += ";}";
        }
        rtf += '}';
    }
    rtf += "\r\n";
    for (qsizetype n = 0; n < documento.Paragrafi.size(); ++n) {
        // Written between paragraphs and not after the last, because the reader starts with one
        // paragraph and adds one for each \par. A document without paragraphs therefore reads back
        // with one empty paragraph.
        if (n > 0)
            rtf += "\\par\r\n";
        // The runs as written: a run whose text writes as nothing (control
        // characters only) is left out, and runs of one format that then
        // meet are written as one, as the reader joins them.
        QList<std::pair<rFormatoRtf, QByteArray>> pezzi;
        for (const auto& r : documento.Paragrafi.at(n).Pezzi) {
            QByteArray testo;
            scriviTesto(testo, r.Testo);
            if (testo.isEmpty())
                continue;
            // A copy with the cleaned name, so that "Arial" and " Arial " count as one format and
            // their runs merge.
            rFormatoRtf formato = r.Formato;
            formato.Font = NomeFontRtf(formato.Font);
            if (!pezzi.isEmpty() && pezzi.last().first == formato)
                pezzi.last().second += testo;
            else
                pezzi.append({formato, testo});
        }
        for (const auto& [f, testo] : pezzi) {
            // The group confines the format to this run: the closing brace restores the plain
            // state, and no word is needed to switch bold or underline off.
            rtf += '{';
            const qsizetype inizio = rtf.size();
            if (!f.Font.isEmpty())
                rtf += "\\f" + QByteArray::number(font.indexOf(f.Font));
            // RTF sizes are in half points: 10.5 becomes \fs21. Sizes between two halves are
            // rounded, and 0 writes no size.
            if (f.Punti > 0)
                rtf += "\\fs" + QByteArray::number(std::lround(f.Punti * 2));
            if (f.Grassetto)
                rtf += "\\b";
            if (f.Corsivo)
                rtf += "\\i";
            if (f.Sottolineato)
                rtf += "\\ul";
            // The blank only ends a control word: before plain text it
            // would be read back as part of the text.
            if (rtf.size() > inizio)
                rtf += ' ';
            rtf += testo;
            rtf += '}';
        }
    }
    rtf += "}\r\n";
    return rtf;
}

namespace {

// Where the characters being read go: into the document, into a font name, or nowhere. It is part
// of the group state, so a skipped destination ends with its group.
enum class Destinazione { Testo, Font, Salta };

// What an opening brace saves and a closing brace restores.
struct StatoRtf {
    int Font = -1; // number in the font table; -1 the default font
    int Mezzipunti = 0;
    bool Grassetto = false;
    bool Corsivo = false;
    bool Sottolineato = false;
    int Uc = 1;
    Destinazione Dest = Destinazione::Testo;
};

// Serves for one reading, since the document and the font table build up in its members. Malformed
// input is passed over rather than reported.
class LettoreRtf {
public:
    explicit LettoreRtf(const QByteArray& dati)
        : m_dati(dati.left(kMassimoLetto))
    {
        // Gives carattere a paragraph to write into before the first \par, and empty input a
        // document of one empty paragraph.
        m_doc.Paragrafi.append(rParagrafoRtf{});
    }

    DocumentoRtf leggi()
    {
        const qsizetype n = m_dati.size();
        qsizetype i = 0;
        while (i < n) {
            const char c = m_dati.at(i);
            if (c == '{') {
                ++i;
                apriGruppo();
            } else if (c == '}') {
                ++i;
                chiudiGruppo();
            } else if (c == '\\') {
                i = controllo(i + 1);
            } else if (c == '\r' || c == '\n') {
                // Bare line breaks just wrap the RTF source; paragraphs come from \par.
                ++i;
            } else {
                ++i;
                carattere(decodeWindows1252(QByteArray(1, c)).at(0));
            }
        }
        return risolvi();
    }

private:
    void apriGruppo()
    {
        // Once past the bound, further openings are counted too, so that the same number of
        // closings is used up before m_pila is popped again.
        if (m_oltre > 0 || m_pila.size() >= kMassimaProfondita) {
            ++m_oltre;
            return;
        }
        m_pila.push_back(m_stato);
        m_asterisco = false;
    }

    void chiudiGruppo()
    {
        m_asterisco = false;
        m_daSaltare = 0;
        if (m_oltre > 0) {
            --m_oltre;
            return;
        }
        // Must run before the state is restored: it takes in a last font name that has no ';'.
        if (m_stato.Dest == Destinazione::Font)
            chiudiFont();
        // A closing brace too many is ignored and the reading goes on in the current state.
        if (m_pila.empty())
            return;
        m_stato = m_pila.back();
        m_pila.pop_back();
    }

    void chiudiFont()
    {
        // The first name given for a number wins. The name is cleared in either case, so the
        // second call that '}' makes after ';' does nothing.
        if (!m_nomeFont.trimmed().isEmpty() && m_numeroFont >= 0 && !m_font.contains(m_numeroFont))
            m_font.insert(m_numeroFont, NomeFontRtf(m_nomeFont));
        m_nomeFont.clear();
    }

    // Reads a control word or symbol after its backslash; returns where the
    // reading goes on.
    qsizetype controllo(qsizetype i)
    {
        const qsizetype n = m_dati.size();
        if (i >= n)
            return i;
        const char s = m_dati.at(i);
        if (s == '\\' || s == '{' || s == '}') {
            carattere(QChar(char16_t(s)));
            return i + 1;
        }
        if (s == '\'') {
            bool ok = false;
            const int codice = m_dati.mid(i + 1, 2).toInt(&ok, 16);
            // Both digits must lie within the data. An unreadable pair gives no character but is
            // still stepped over.
            if (ok && i + 2 < n)
                carattere(decodeWindows1252(QByteArray(1, char(codice))).at(0));
            return std::min(n, i + 3);
        }
        if (s == '*') {
            m_asterisco = true;
            return i + 1;
        }
        if (s == '~') {
            carattere(QChar(u' '));
            return i + 1;
        }
        if (s == '_') {
            carattere(QChar(u'-'));
            return i + 1;
        }
        // A backslash before a line break means \par. In "\r\n" just the first byte is taken here,
        // and leggi drops the second, so one paragraph results.
        if (s == '\r' || s == '\n') {
            parola("par", false, 0);
            return i + 1;
        }
        if (!std::isalpha(static_cast<unsigned char>(s)))
            return i + 1; // an unknown control symbol
        qsizetype fine = i;
        while (fine < n && fine - i < 32 && std::isalpha(static_cast<unsigned char>(m_dati.at(fine))))
            ++fine;
        const QByteArray nome = m_dati.mid(i, fine - i);
        const qsizetype inizioNumero = fine;
        if (fine < n && m_dati.at(fine) == '-')
            ++fine;
        while (fine < n && std::isdigit(static_cast<unsigned char>(m_dati.at(fine))))
            ++fine;
        const QByteArray numero = m_dati.mid(inizioNumero, fine - inizioNumero);
        bool conNumero = false;
        const long long valore = numero.toLongLong(&conNumero);
        // One blank belongs to the control word; a second one is text.
        if (fine < n && m_dati.at(fine) == ' ')
            ++fine;
        // The clamp makes the value fit an int. A number too long even for long long fails to
        // convert and the word counts as having none.
        parola(nome, conNumero, int(std::clamp<long long>(valore, -1000000, 1000000)));
        return fine;
    }

    // The order of the tests matters: a skipped group swallows everything, and the skipped
    // destinations come before the font branch so that \falt or \panose inside a font entry does
    // not add to its name.
    void parola(const QByteArray& nome, bool conNumero, int valore)
    {
        static const QList<QByteArray> kSaltate{
            "colortbl", "stylesheet", "info",       "pict",       "header",      "headerl",   "headerr",
            "headerf",  "footer",     "footerl",    "footerr",    "footerf",     "object",    "themedata",
            "generator", "listtable", "listoverridetable", "rsidtbl", "latentstyles", "datastore", "xmlnsdecl",
            "colorschememapping", "fldinst", "filetbl", "revtbl", "bkmkstart", "bkmkend", "footnote",
            "annotation", "pgdsctbl", "mmathPr", "xe", "tc", "nonshppict", "shpinst", "userprops",
            "template", "docvar", "fontemb", "fontfile", "falt", "panose", "background", "atnid", "atnauthor"};
        const bool asterisco = m_asterisco;
        m_asterisco = false;
        if (m_stato.Dest == Destinazione::Salta)
            return;
        if (nome == "fonttbl") {
            m_stato.Dest = Destinazione::Font;
            return;
        }
        if (kSaltate.contains(nome)) {
            m_stato.Dest = Destinazione::Salta;
            return;
        }
        if (m_stato.Dest == Destinazione::Font) {
            if (nome == "f" && conNumero) {
                // Closes the previous name first, for tables that list several fonts in one group.
                chiudiFont();
                m_numeroFont = valore;
            } else if (asterisco) {
                m_stato.Dest = Destinazione::Salta;
            }
            return;
        }
        if (nome == "u" && conNumero) {
            // Both the signed and the unsigned form are accepted; a value outside them gives no
            // character, though its fallback is still skipped.
            if (valore >= -32768 && valore <= 65535)
                carattere(QChar(char16_t(valore < 0 ? valore + 65536 : valore)));
            // Set after carattere, which would otherwise drop the character itself as fallback.
            m_daSaltare = m_stato.Uc;
            return;
        }
        if (asterisco) {
            // an ignorable destination this reader does not know
            m_stato.Dest = Destinazione::Salta;
            return;
        }
        // A control word counts as one fallback character and has no other effect.
        if (m_daSaltare > 0) {
            --m_daSaltare;
            return;
        }
        // \b and \b1 switch on, \b0 switches off.
        const bool acceso = !conNumero || valore != 0;
        if (nome == "par") {
            m_doc.Paragrafi.append(rParagrafoRtf{});
        } else if (nome == "line") {
            carattere(QChar(u'\n'));
        } else if (nome == "tab") {
            carattere(QChar(u'\t'));
        } else if (nome == "b") {
            m_stato.Grassetto = acceso;
        } else if (nome == "i") {
            m_stato.Corsivo = acceso;
        } else if (nome == "ul") {
            m_stato.Sottolineato = acceso;
        } else if (nome == "ulnone") {
            m_stato.Sottolineato = false;
        } else if (nome == "f" && conNumero) {
            m_stato.Font = valore;
        } else if (nome == "fs" && conNumero) {
            m_stato.Mezzipunti = std::max(0, valore);
        } else if (nome == "uc" && conNumero) {
            m_stato.Uc = std::clamp(valore, 0, 10);
        } else if (nome == "deff" && conNumero) {
            m_fontPredefinito = valore;
        } else if (nome == "plain") {
            m_stato.Font = -1;
            m_stato.Mezzipunti = 0;
            m_stato.Grassetto = m_stato.Corsivo = m_stato.Sottolineato = false;
        } else if (nome == "emdash") {
            carattere(QChar(u'\u2014'));
        } else if (nome == "endash") {
            carattere(QChar(u'\u2013'));
        } else if (nome == "lquote") {
            carattere(QChar(u'\u2018'));
        } else if (nome == "rquote") {
            carattere(QChar(u'\u2019'));
        } else if (nome == "ldblquote") {
            carattere(QChar(u'\u201C'));
        } else if (nome == "rdblquote") {
            carattere(QChar(u'\u201D'));
        } else if (nome == "bullet") {
            carattere(QChar(u'\u2022'));
        }
    }

    void carattere(QChar c)
    {
        if (m_oltre > 0)
            return;
        if (m_daSaltare > 0 && m_stato.Dest != Destinazione::Font) {
            --m_daSaltare;
            return;
        }
        if (m_stato.Dest == Destinazione::Salta)
            return;
        if (m_stato.Dest == Destinazione::Font) {
            if (c == u';')
                chiudiFont();
            else
                m_nomeFont += c;
            return;
        }
        auto& pezzi = m_doc.Paragrafi.last().Pezzi;
        // \par lengthens the document alone, so the parallel list catches up here. State r of
        // paragraph p belongs to run r of that paragraph.
        m_statiPezzi.resize(size_t(m_doc.Paragrafi.size()));
        auto& stati = m_statiPezzi.back();
        if (pezzi.isEmpty() || !ugualeA(stati.back())) {
            pezzi.append(rPezzoRtf{});
            stati.push_back(m_stato);
        }
        pezzi.last().Testo += c;
    }

    bool ugualeA(const StatoRtf& s) const
    {
        return s.Font == m_stato.Font && s.Mezzipunti == m_stato.Mezzipunti && s.Grassetto == m_stato.Grassetto
               && s.Corsivo == m_stato.Corsivo && s.Sottolineato == m_stato.Sottolineato;
    }

    // Joins runs once more after the lookup, since states that differ can give one format: two
    // font numbers with the same name, or no \f beside an explicit default font.
    DocumentoRtf risolvi()
    {
        if (m_stato.Dest == Destinazione::Font)
            chiudiFont();
        m_statiPezzi.resize(m_doc.Paragrafi.size());
        for (qsizetype p = 0; p < m_doc.Paragrafi.size(); ++p) {
            auto& pezzi = m_doc.Paragrafi[p].Pezzi;
            const auto& stati = m_statiPezzi[size_t(p)];
            QList<rPezzoRtf> uniti;
            for (qsizetype r = 0; r < pezzi.size(); ++r) {
                const StatoRtf& s = stati.at(size_t(r));
                rFormatoRtf f;
                const int numero = s.Font >= 0 ? s.Font : m_fontPredefinito;
                // A number missing from the table gives an empty name, the same as no font at all.
                f.Font = numero >= 0 ? m_font.value(numero) : QString();
                f.Punti = s.Mezzipunti / 2.0;
                f.Grassetto = s.Grassetto;
                f.Corsivo = s.Corsivo;
                f.Sottolineato = s.Sottolineato;
                if (!uniti.isEmpty() && uniti.last().Formato == f)
                    uniti.last().Testo += pezzi.at(r).Testo;
                else
                    uniti.append(rPezzoRtf{pezzi.at(r).Testo, f});
            }
            pezzi = uniti;
        }
        return m_doc;
    }

    QByteArray m_dati;
    DocumentoRtf m_doc;
    std::vector<std::vector<StatoRtf>> m_statiPezzi; // the state of each run, per paragraph
    std::vector<StatoRtf> m_pila;
    StatoRtf m_stato;
    int m_oltre = 0; // groups open beyond the depth bound
    bool m_asterisco = false;
    int m_daSaltare = 0;
    QHash<int, QString> m_font;
    int m_numeroFont = -1;
    QString m_nomeFont;
    int m_fontPredefinito = -1;
};

} // namespace

DocumentoRtf LeggiRtf(const QByteArray& dati) { return LettoreRtf(dati).leggi(); }

// Line breaks inside a paragraph are '\n' too, so the result no longer tells them from paragraph
// ends.
QString TestoDocumentoRtf(const DocumentoRtf& documento)
{
    QStringList righe;
    for (const auto& p : documento.Paragrafi) {
        QString riga;
        for (const auto& r : p.Pezzi)
            riga += r.Testo;
        righe += riga;
    }
    return righe.join(u'\n');
}

// An empty line becomes a paragraph without runs: "a\r\n\r\nb" gives three paragraphs, the middle
// one empty. Empty text gives one such paragraph.
DocumentoRtf DocumentoDaTesto(const QString& testo, const rFormatoRtf& formato)
{
    DocumentoRtf d;
    for (const QString& riga : testo.split(u'\n')) {
        rParagrafoRtf p;
        QString r = riga;
        if (r.endsWith(u'\r'))
            r.chop(1);
        if (!r.isEmpty())
            p.Pezzi.append(rPezzoRtf{r, formato});
        d.Paragrafi.append(p);
    }
    return d;
}

} // namespace bralvo
