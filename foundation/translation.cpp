// The translation dictionary: the language choice, the phrase tables read
// from "Dizionario.dat", the lookup behind DFT and the learning of missing
// phrases in maintenance mode.
#include "foundation/translation.h"
#include "foundation/translation_record.h"

#include "foundation/dialog_service.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/number_core.h"
#include "foundation/parameter_record.h"
#include "foundation/qt_translations.h"
#include "foundation/settings_register.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace bralvo {

namespace {

const QString kFileDizionario = QStringLiteral("Dizionario.dat");
const QString kFileLingua = QStringLiteral("Lingua.dat");

// The language in force and the words of every window, for everyone: kept
// for the administrator while the access control is on, written only by the
// language window and by the dictionary's own saves and learnt phrases.
[[maybe_unused]] const rFileImpostazioni& kDichiaratoLingua = DichiaraFileImpostazioni(
    {kFileLingua, QStringLiteral("Lingua"), [] { return QStringList{FileSys(kFileLingua), FileDati(kFileLingua)}; }});
[[maybe_unused]] const rFileImpostazioni& kDichiaratoDizionario = DichiaraFileImpostazioni(
    {kFileDizionario, QStringLiteral("Dizionario, frasi imparate"),
     [] { return QStringList{FileAltri(kFileDizionario), FileDati(kFileDizionario)}; }});
constexpr int kLingue = 6;
constexpr int kMaxParte = 1000;

// QHash::insert replaces; the first entry of a phrase must stay.
void inserisciPrimo(QHash<QString, int>& h, const QString& k, int i)
{
    if (!h.contains(k))
        h.insert(k, i);
}

// The in-memory dictionary: three tables indexed alike, plus the first index
// of each Italian phrase and of each key, so a lookup costs one hash probe
// while "the first entry wins" still holds.
struct Tabelle {
    std::vector<QString> italiano;
    std::vector<QString> chiavi;
    std::vector<QString> lingua;
    // Every field of each line, the language in force or not: a name the
    // program recognises in any language (the administrator's) is looked
    // up here.
    std::vector<QStringList> campi;
    QHash<QString, int> perItaliano;
    QHash<QString, int> perChiave;

    void svuota()
    {
        italiano.clear();
        chiavi.clear();
        lingua.clear();
        campi.clear();
        perItaliano.clear();
        perChiave.clear();
    }
    int size() const { return int(italiano.size()); }
    void aggiungi(const QString& frase, const QString& traduzione, QStringList tutti = {})
    {
        const int i = size();
        italiano.push_back(frase);
        chiavi.push_back(ChiaveFrase(frase));
        lingua.push_back(traduzione);
        campi.push_back(std::move(tutti));
        if (!frase.isEmpty()) {
            inserisciPrimo(perItaliano, frase, i);
            inserisciPrimo(perChiave, chiavi.back(), i);
        }
    }
    int cerca(const QString& frase) const
    {
        const int i = perItaliano.value(frase, -1);
        return i >= 0 ? i : perChiave.value(ChiaveFrase(frase), -1);
    }
    int cercaEsatta(const QString& frase) const { return perItaliano.value(frase, -1); }
};

Tabelle g_tabelle;
// Set while the language or the tables are being read, so a translation asked
// for meanwhile (by the language window, say) neither starts another reading
// nor learns a phrase the file may already hold.
bool g_inLettura = false;

class GuardiaLettura {
public:
    GuardiaLettura() : m_prima(g_inLettura) { g_inLettura = true; }
    ~GuardiaLettura() { g_inLettura = m_prima; }

private:
    bool m_prima;
};
// Set while the capacity error is shown: that error is itself translated, and
// must not learn (and so report again) its own text.
bool g_inErroreCapienza = false;

// A settings file: the Sys copy when it exists, else the Dati copy.
QString fileImpostazioni(const QString& nome)
{
    const QString sys = findExistingPath(FileSys(nome));
    return fileExists(sys) ? sys : findExistingPath(FileDati(nome));
}

QString pulisciAcceleratori(const QString& frase)
{
    QString s = frase;
    s.replace(QStringLiteral(" & "), QStringLiteral(" "));
    s.remove(u'&');
    QString r;
    r.reserve(s.size());
    for (QChar c : s)
        if (c != u' ' || r.isEmpty() || r.back() != u' ')
            r += c;
    return r;
}

// Reads the file into the tables and, when given, the grid; the language is
// taken as it stands.
void leggiTabelle(GrigliaDizionario* griglia)
{
    GuardiaLettura guardia;
    std::optional<StringGrid::Batch> lotto;
    if (griglia) {
        lotto.emplace(*griglia);
        griglia->setColCount(ColonneDizionario);
        griglia->setRowCount(CapienzaDizionario + 1);
        for (int r = 0; r <= CapienzaDizionario; ++r)
            griglia->clearRow(r);
        const char* const intestazioni[] = {"N.",       "Italiano", "Inglese",       "Spagnolo",
                                            "Francese", "Tedesco",  "Personalizzata"};
        for (int k = 0; k < ColonneDizionario; ++k)
            griglia->setCell(k, 0, QString::fromLatin1(intestazioni[k]));
        for (int r = 1; r <= CapienzaDizionario; ++r)
            griglia->setCell(0, r, QString::number(r));
    }
    g_tabelle.svuota();
    DizionarioDaRicaricare = false;
    InstallaTraduzioniQt(LinguaCorrente);

    const QStringList righe = readTextLines(FileDizionario(false), nullptr, CapienzaDizionario);
    const int usate = std::min<int>(int(righe.size()), CapienzaDizionario);
    for (int i = 0; i < usate; ++i) {
        QString resto = righe[i];
        QString italiano, traduzione;
        QStringList tutti;
        for (int k = 1; k <= kLingue; ++k) {
            const QString campo = EstraiCampoPulito(resto);
            if (k == 1)
                italiano = campo;
            if (k == LinguaCorrente)
                traduzione = campo;
            tutti << campo;
            if (griglia)
                griglia->setCell(k, i + 1, campo);
        }
        g_tabelle.aggiungi(italiano, traduzione, std::move(tutti));
    }
}

// Learning of a missing phrase: into the tables while there is room, into the
// file in any case.
void apprendi(const QString& nucleo)
{
    if (g_tabelle.size() >= CapienzaDizionario) {
        g_inErroreCapienza = true;
        MostraErrore(QStringLiteral("Superata capienza Dizionario"));
        g_inErroreCapienza = false;
    } else {
        g_tabelle.aggiungi(nucleo, QString());
    }
    AggiungiAlDizionario(nucleo);
}

bool g_registraMancanti = false;
QStringList g_mancanti;
QSet<QString> g_chiaviMancanti;
// The texts the translation gave, by language, while the record is on: a
// caption translated once and handed to the translation again is no Italian
// text missing. Only the very text given counts, not any text with the same
// letters, so an Italian phrase that happens to read like a translation
// ("Data", "Rot") is still missed when its own line is gone.
QSet<QString> g_tradotti;

void registraTradotto(const QString& testo)
{
    if (g_registraMancanti)
        g_tradotti.insert(QString::number(LinguaCorrente) + u'|' + testo);
}

void registraMancante(const QString& nucleo)
{
    if (!g_registraMancanti || LinguaCorrente < 2 || LinguaCorrente > 5 || g_inLettura
        || g_tradotti.contains(QString::number(LinguaCorrente) + u'|' + nucleo))
        return;
    const QString chiave = QString::number(LinguaCorrente) + u'|' + ChiaveFrase(nucleo);
    if (!g_chiaviMancanti.contains(chiave)) {
        g_chiaviMancanti.insert(chiave);
        g_mancanti << nucleo;
    }
}

bool contieneParolaUtente(const QString& t, const QString& parola)
{
    const QString p = PulisciMaiuscolo(parola);
    return !p.isEmpty() && t.contains(p);
}

} // namespace

void RegistraFrasiMancanti(bool attivo)
{
    g_registraMancanti = attivo;
    g_mancanti.clear();
    g_chiaviMancanti.clear();
    g_tradotti.clear();
}

QStringList FrasiMancanti() { return g_mancanti; }

bool LetteraFrase(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'à' || c == u'è' || c == u'é' || c == u'ì'
        || c == u'ò' || c == u'ù';
}

QString ChiaveFrase(const QString& frase)
{
    QString k;
    k.reserve(frase.size());
    for (QChar c : frase) {
        switch (c.unicode()) {
        case u'à': c = u'a'; break;
        case u'è':
        case u'é': c = u'e'; break;
        case u'ì': c = u'i'; break;
        case u'ò': c = u'o'; break;
        case u'ù': c = u'u'; break;
        default: break;
        }
        if (c >= u'a' && c <= u'z')
            k += QChar(c.unicode() - u'a' + u'A');
        else if (c >= u'A' && c <= u'Z')
            k += c;
    }
    return k;
}

ContornoFrase SeparaContorno(const QString& frase)
{
    ContornoFrase c;
    // The search for the first letter stops before the last character.
    qsizetype primo = 0;
    while (primo < frase.size() - 1 && !LetteraFrase(frase[primo]))
        ++primo;
    c.inizio = frase.left(primo);
    QString resto = frase.mid(primo);
    if (!c.inizio.isEmpty())
        resto.truncate(kMaxParte);
    qsizetype ultimo = resto.size() - 1;
    while (ultimo >= 0 && !LetteraFrase(resto[ultimo]))
        --ultimo;
    c.nucleo = resto.left(ultimo + 1);
    c.fine = resto.mid(ultimo + 1, kMaxParte);
    return c;
}

bool FraseApprendibile(const QString& frase)
{
    // Default captions that controls carry before they are given real ones.
    static const char* const kDidascalie[] = {"LABEL",    "TABSHEET", "MENUITEM",   "PANEL",      "BITBTN",
                                              "BUTTON",   "CHECKBOX", "GROUPBOX",   "RADIOGROUP", "STRINGGRID",
                                              "JVS",      "COMBOBOX", "EDIT"};
    const QString t = PulisciMaiuscolo(frase);
    if (t.isEmpty())
        return false;
    for (const char* d : kDidascalie)
        if (t.contains(QLatin1String(d)))
            return false;
    return !contieneParolaUtente(t, Parametri.NomeSingolare) && !contieneParolaUtente(t, Parametri.NomePlurale);
}

namespace {

// DFT, looking up the word's line in the given meaning first when there is one.
QString traduci(const QString& frase, const QString& senso)
{
    if (!TraduzioneAttiva())
        return frase;
    const QString pulita = pulisciAcceleratori(frase);
    if (Vuoto(pulita))
        return {};
    const ContornoFrase parti = SeparaContorno(pulita);
    // A label without letters ("%", "12") has nothing to translate: it is
    // shown as it is rather than vanishing.
    if (parti.nucleo.isEmpty())
        return frase;
    if (DizionarioDaRicaricare && !g_inLettura)
        CaricaDizionario();

    const QChar c0 = parti.nucleo.front();
    const bool maiuscola = c0 >= u'A' && c0 <= u'Z';
    QString risultato;
    QString fine = parti.fine;
    // An Italian abbreviation whose dot the caller writes ("Trova succ.",
    // "Cod.") may have a line holding the dot: its translations end as their
    // language writes them, a full word without the dot ("Find next"), a
    // short form with its own ("Cód."). Without such a line the dot stays the
    // caller's, after whatever the core's line gives.
    const auto lineaColPunto = [&](const QString& voce) {
        if (!fine.startsWith(u'.'))
            return false;
        const int i = g_tabelle.cercaEsatta(voce);
        if (i < 0 || g_tabelle.lingua[size_t(i)].isEmpty())
            return false;
        risultato = g_tabelle.lingua[size_t(i)];
        fine.remove(0, 1);
        return true;
    };
    // Italian shows the word itself, whatever it means. An abbreviation in
    // one of its meanings ("N." over a count) may have such a line too.
    if (!senso.isEmpty() && LinguaCorrente > 1 && !lineaColPunto(FraseSenso(parti.nucleo + u'.', senso))) {
        const QString voce = FraseSenso(parti.nucleo, senso);
        const int i = g_tabelle.cerca(voce);
        if (i >= 0)
            risultato = g_tabelle.lingua[size_t(i)];
        else if (ModoManutenzione && !g_inErroreCapienza && !g_inLettura && FraseApprendibile(voce))
            apprendi(voce);
        if (risultato.isEmpty())
            registraMancante(voce);
    }
    if (risultato.isEmpty())
        lineaColPunto(parti.nucleo + u'.');
    if (risultato.isEmpty()) {
        const int i = g_tabelle.cerca(parti.nucleo);
        if (i >= 0)
            risultato = g_tabelle.lingua[size_t(i)];
        else if (ModoManutenzione && !g_inErroreCapienza && !g_inLettura && FraseApprendibile(parti.nucleo))
            apprendi(parti.nucleo);
    }

    if (risultato.isEmpty()) {
        registraMancante(parti.nucleo);
        risultato = parti.nucleo;
    } else {
        if (maiuscola && risultato.front() >= u'a' && risultato.front() <= u'z')
            risultato[0] = QChar(risultato.front().unicode() - u'a' + u'A');
        if (risultato != parti.nucleo)
            registraTradotto(risultato);
    }
    return parti.inizio + risultato + fine;
}

} // namespace

QString DFT(const QString& frase) { return traduci(frase, QString()); }

QString DFTSenso(const QString& frase, const QString& senso) { return traduci(frase, senso); }

QString FraseSenso(const QString& parola, const QString& senso)
{
    return parola + QStringLiteral(" (") + senso + u')';
}

QStringList TraduzioniFrase(const QString& frase)
{
    // Read whatever the language: in Italian the translation never needs
    // the tables, but these answers do. The language itself is not read
    // again here, so no language window can come up.
    if (DizionarioDaRicaricare && !g_inLettura)
        leggiTabelle(nullptr);
    const int i = g_tabelle.cerca(frase);
    QStringList r{frase};
    if (i >= 0)
        for (const QString& campo : g_tabelle.campi[size_t(i)])
            if (!campo.isEmpty() && !r.contains(campo))
                r << campo;
    return r;
}

QString DFTSpaziato(const QString& frase)
{
    if (Vuoto(frase))
        return {};
    return QStringLiteral(" ") + DFT(frase) + QStringLiteral(" ");
}

QString DFTComponi(const QString& a, const QString& b, const QString& c) { return DFT(a) + b + DFT(c); }

void LeggiLingua()
{
    GuardiaLettura guardia;
    LinguaCorrente = -1;
    bool aperto = false;
    const QStringList righe = readTextLines(fileImpostazioni(kFileLingua), &aperto, 1);
    if (aperto && !righe.isEmpty())
        LinguaCorrente = int(std::clamp<int64_t>(TestoInt64(righe.first()), INT_MIN, INT_MAX));
    if (LinguaCorrente >= 1) {
        InstallaTraduzioniQt(LinguaCorrente);
        return;
    }
    const int scelta = dialogs().chooseLanguage();
    if (scelta < 1 || scelta > kLingue) {
        InstallaTraduzioniQt(LinguaCorrente);
        return;
    }
    LinguaCorrente = scelta;
    SalvaLingua();
    // The language just chosen is read from memory, not from the file just
    // written: a file that could not be written must not ask again.
    leggiTabelle(nullptr);
}

bool SalvaLingua()
{
    const QString file = findExistingPath(FileSys(kFileLingua));
    const ProtectedFileWrite propria(file);
    return writeTextFile(file, {QString::number(LinguaCorrente)});
}

QString FileDizionario(bool scrittura)
{
    const QString altri = findExistingPath(FileAltri(kFileDizionario));
    if (scrittura || fileExists(altri))
        return altri;
    return findExistingPath(FileDati(kFileDizionario));
}

void CaricaDizionario(GrigliaDizionario* griglia)
{
    LeggiLingua();
    leggiTabelle(griglia);
}

int VociDizionario() { return g_tabelle.size(); }

void AggiungiAlDizionario(const QString& frase)
{
    // The program learns the phrases it meets, whoever the user is.
    const QString file = FileDizionario(true);
    const ProtectedFileWrite propria(file);
    appendTextLine(file, frase);
}

} // namespace bralvo
