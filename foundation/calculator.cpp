// The calculator's rules.
#include "foundation/calculator.h"

#include "foundation/expression.h"
#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"

#include <algorithm>

namespace bralvo {

std::function<bool(const QString&, bool, QString&)> ApriCalcolatrice;
BRALVO_ELENCA_COLLEGAMENTO(ApriCalcolatrice);

// The table is built on the first call and the same vector is handed out afterwards, so references
// to it stay valid. Function keys append their name with an open parenthesis, so the user types
// the argument next: "SIN" appends "SIN(".
const std::vector<rTastoCalcolatrice>& TastiCalcolatrice()
{
    static const std::vector<rTastoCalcolatrice> tasti = {
        {"0", "0", false},   {"1", "1", false},       {"2", "2", false},     {"3", "3", false},
        {"4", "4", false},   {"5", "5", false},       {"6", "6", false},     {"7", "7", false},
        {"8", "8", false},   {"9", "9", false},       {",", ",", false},     {"/", "/", false},
        {"*", "*", false},   {"-", "-", false},       {"+", "+", false},     {"%", "%", false},
        {"(", "(", true},    {")", ")", true},        {"[", "[", true},      {"]", "]", true},
        {"{", "{", true},    {"}", "}", true},        {"^", "^", true},      {"PI", "PI", true},
        {"SIN", "SIN(", true}, {"COS", "COS(", true}, {"SSIN", "SSIN(", true}, {"SCOS", "SCOS(", true},
        {"ARCTAN", "ARCTAN(", true}, {"ABS", "ABS(", true}, {"SQR", "SQR(", true}, {"SQRT", "SQRT(", true},
        {"LOG", "LOG(", true}, {"LN", "LN(", true},   {"EXP", "EXP(", true}, {"FATT", "FATT(", true},
    };
    return tasti;
}

QStringList VociDecimaliCalcolatrice()
{
    return {QStringLiteral(" nessuna"), QStringLiteral(" 1 cifra"), QStringLiteral(" 2 cifre"),
            QStringLiteral(" 3 cifre"), QStringLiteral(" 4 cifre"), QStringLiteral(" 6 cifre"),
            QStringLiteral(" 8 cifre")};
}

// Turns a position in VociDecimaliCalcolatrice into a format code, so the array here and that list
// must keep the same order and length. With decimals on, index 2 (" 2 cifre") gives 10. With
// decimals off, or an index outside 0 to 6, the code is 1, the same as for " nessuna".
int CodiceDecimali(bool decimali, int indice)
{
    static const int codici[7] = {1, 21, 10, 13, 16, 25, 29};
    if (!decimali || indice < 0 || indice > 6)
        return 1;
    return codici[indice];
}

QStringList VociFunzioni()
{
    static const char* const funzioni[18][2] = {
        {"ARR        ", "valore arrotondato all'intero più vicino"},
        {"ARS        ", "valore arrotondato all'intero successivo"},
        {"DCM        ", "restituisce solo i decimali"},
        {"POS        ", "restituisce il valore positivo o zero"},
        {"TRN        ", "restituisce solo il valore intero eliminando i decimali"},
        {"UZ          ", "restituisce 1 se il valore è positivo, 0 altrimenti"},
        {"SIN          ", "seno in radianti"},
        {"COS        ", "coseno in radianti"},
        {"SSIN        ", "seno in gradi sessagesimali"},
        {"SCOS      ", "coseno in gradi sessagesimali"},
        {"ARCTAN ", "arcotangente in radianti"},
        {"ABS        ", "valore assoluto"},
        {"SQR        ", "elevazione al quadrato"},
        {"SQRT      ", "radice quadrata"},
        {"LOG        ", "logaritmo in base dieci"},
        {"LN          ", "logaritmo neperiano"},
        {"EXP        ", "esponenziale"},
        {"FATT      ", "fattoriale"},
    };
    QStringList voci;
    // Only the description goes through the translation; the padded name stays fixed because
    // TestoFunzione reads it back from the item. The descriptions hold accented letters and so are
    // decoded as UTF-8, while the names are plain ASCII.
    for (const auto& f : funzioni)
        voci << QString::fromLatin1(f[0]) + DFT(QString::fromUtf8(f[1]));
    return voci;
}

QString TestoFunzione(const QString& voce)
{
    // Trimming first keeps leading blanks from yielding an empty first word. "ARCTAN arcotangente
    // in radianti" gives "ARCTAN(", and a blank item gives nothing rather than a lone parenthesis.
    const QString parola = voce.trimmed().section(u' ', 0, 0);
    return parola.isEmpty() ? QString() : parola + u'(';
}

QString DidascaliaCalcola()
{
    QString r;
    for (QChar c : DFT(QStringLiteral("Calcola")))
        r += c + QStringLiteral("  ");
    return r;
}

QString MessaggioEspressione(int errore)
{
    switch (errore) {
    case ParentesiNulla: return DFT(QStringLiteral("coppia di parentesi nulla \"()\""));
    case ParentesiChiusaInattesa: return DFT(QStringLiteral(" \")\" inattesa"));
    case MancaChiusa: return DFT(QStringLiteral("manca \")\""));
    case MancaAperta: return DFT(QStringLiteral("manca \"(\""));
    case CarattereNonRiconosciuto: return DFT(QStringLiteral("carattere non riconosciuto"));
    case ValoreNonCorretto: return DFT(QStringLiteral("valore numerico non corretto"));
    case EspressioneErrata:
    case CalcoloImpossibile: return DFT(QStringLiteral("espressione errata"));
    case DivisionePerZero: return DFT(QStringLiteral("divisione per 0"));
    case TestoAvanzato: return DFT(QStringLiteral("nell'espressione"));
    default: return {};
    }
}

QString FileStoriaCalcolatrice() { return FileDati(QStringLiteral("RotoloCalcolatrice.txt")); }

void ApriStatoCalcolatrice(rCalcolatrice& c, const QString& iniziale, bool riporta)
{
    c = rCalcolatrice();
    c.Iniziale = iniziale;
    c.ConRiporto = riporta;
    c.Scientifica = Ultimo.CalcolatriceScientifica;
    c.Decimali = Ultimo.CalcolatriceDecimali > 0;
    // A stored 0 means decimals off, as ChiudiCalcolatrice writes it; the list then starts at item
    // 2. The clamp runs on 64 bits before the narrowing to int, so an oversized setting cannot
    // wrap: 9 becomes 6.
    c.IndiceDecimali = c.Decimali ? int(std::clamp<int64_t>(Ultimo.CalcolatriceDecimali, 0, 6)) : 2;
    bool letto = false;
    const QString file = FileStoriaCalcolatrice();
    c.Storia = readTextLines(file, &letto);
    if (!letto)
        c.Storia.clear();
    // The baseline that ChiudiCalcolatrice compares with to notice lines added or removed. After a
    // failed read it is 0, so closing without any change does not write the file.
    c.RigheCaricate = int(c.Storia.size());
    // This must follow the loading of the options, since the result is formatted with the decimals
    // chosen above.
    if (riporta) {
        c.Espressione = iniziale;
        CalcolaCalcolatrice(c, false);
    }
}

QString TestoRisultato(const rCalcolatrice& c, double valore)
{
    return FormattaNumero(CodiceDecimali(c.Decimali, c.IndiceDecimali), false, valore);
}

void CalcolaCalcolatrice(rCalcolatrice& c, bool messaggio)
{
    int posizione = 0, errore = 0;
    const double valore = CalcolaEspressione(c.Espressione, posizione, errore);
    // The value is kept unrounded beside its text, so the memory keys and CambiaDecimali work from
    // full precision rather than from the digits shown.
    c.UltimoRisultato = valore;
    c.UltimoErrore = errore;
    c.Risultato = TestoRisultato(c, valore);
    if (errore > 0 && messaggio)
        Errore(DFT(QStringLiteral("Formula.")) + u'\n' + MessaggioEspressione(errore));
    // An opening on the caller's text computes it for the caller: only the
    // calculations the user makes go into the history.
    if (!messaggio || Vuoto(c.Espressione))
        return;
    // A failed calculation leaves two lines, the formula with its result text and then the error.
    // The history repeats a formula calculated twice, while the drop-down list holds each text
    // once.
    c.Storia << c.Espressione + u'=' + c.Risultato;
    if (errore > 0)
        c.Storia << DFT(QStringLiteral(">>> Errore >>> ")) + MessaggioEspressione(errore);
    if (!c.Espressioni.contains(c.Espressione))
        c.Espressioni << c.Espressione;
    // The line count alone would miss some changes: with 5 lines loaded, clearing the history and
    // then adding 5 new lines gives 5 again, and only this flag gets the file written.
    c.StoriaCambiata = true;
}

void PremiTasto(rCalcolatrice& c, const QString& testo) { c.Espressione += testo; }

// With "12*" in the expression, "1.234,5" is stripped to "1234,5" and gives "12*1234,5". With
// "12", which ends in a digit, the number takes the place of the whole expression; the same
// happens after a closing bracket.
void InserisciNumero(rCalcolatrice& c, const QString& numero)
{
    const QString n = TogliSpazi(TogliPunti(numero));
    static const QString operatori = QStringLiteral("(*+-/[^{");
    if (!c.Espressione.isEmpty() && operatori.contains(c.Espressione.back()))
        c.Espressione += n;
    else
        c.Espressione = n;
}

void MemoriaPiu(rCalcolatrice& c) { c.Memoria += c.UltimoRisultato; }
void MemoriaMeno(rCalcolatrice& c) { c.Memoria -= c.UltimoRisultato; }
void MemoriaAzzera(rCalcolatrice& c) { c.Memoria = 0; }
// Recalls the memory as formatted text, so the number inserted has the decimals currently chosen,
// while the memory itself keeps its full value.
void RichiamaMemoria(rCalcolatrice& c) { InserisciNumero(c, TestoRisultato(c, c.Memoria)); }
bool MemoriaAttiva(const rCalcolatrice& c) { return NonZero(c.Memoria); }

void CambiaDecimali(rCalcolatrice& c, bool decimali, int indice)
{
    c.Decimali = decimali;
    c.IndiceDecimali = indice;
    // Reformats the last value without evaluating again, so an expression edited since then does
    // not affect it, and digits hidden by a shorter format come back. Before the first calculation
    // the result stays empty.
    if (!c.Risultato.isEmpty())
        c.Risultato = TestoRisultato(c, c.UltimoRisultato);
}

// No flag is set here: ChiudiCalcolatrice sees that the count differs from the lines loaded and
// writes the emptied history. The drop-down list of expressions is kept.
void CancellaStoria(rCalcolatrice& c) { c.Storia.clear(); }

bool Riporta(rCalcolatrice& c)
{
    // Evaluates again so that the result handed back belongs to the expression as it stands now,
    // even if it was edited after the last calculation. Nothing is added to the history.
    CalcolaCalcolatrice(c, false);
    if (c.UltimoErrore > 0
        && !SiNo(DFT(QStringLiteral("Errore formula")) + QStringLiteral(": ") + MessaggioEspressione(c.UltimoErrore)
                 + DFT(QStringLiteral(" Confermi uscita"))))
        return false;
    // Set only once the formula is right or the user has accepted the error; after a refusal the
    // state is still that of a window not handed back.
    c.Riportato = true;
    return true;
}

QString ChiudiCalcolatrice(rCalcolatrice& c)
{
    if (c.StoriaCambiata || c.StoriaModificata || c.Storia.size() != c.RigheCaricate)
        writeTextFile(FileStoriaCalcolatrice(), c.Storia);
    Ultimo.CalcolatriceScientifica = c.Scientifica;
    Ultimo.CalcolatriceDecimali = c.Decimali ? c.IndiceDecimali : 0;
    // The result is returned only when both flags hold; an opening without hand-back, or a plain
    // close, gives the caller its initial text unchanged.
    return c.Riportato && c.ConRiporto ? c.Risultato : c.Iniziale;
}

} // namespace bralvo
