// The calculator's rules, apart from its window: the state of one opening
// (expression, result, memory, history), the keys and what each appends, the
// function list, inserting a number into the expression, the result text,
// the history lines and when the history file is written, what is handed
// back to the caller, and the error texts of an expression the calculator
// shows. The window (ui/calculator_window.h) binds them.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace bralvo {

// The translated text of an error code of the expression evaluator
// (expression.h); empty for 0 and unknown codes.
QString MessaggioEspressione(int errore);

// A key of the keypad and the text it appends to the expression.
struct rTastoCalcolatrice {
    const char* Tasto;
    const char* Testo;
    bool Scientifico; // shown only in the scientific layout
};
const std::vector<rTastoCalcolatrice>& TastiCalcolatrice();

// The decimals list (items as they stand) and the format code of an item.
QStringList VociDecimaliCalcolatrice();
int CodiceDecimali(bool decimali, int indice);

// The function list: each name padded to its stored form and its translated
// description.
QStringList VociFunzioni();
// The text the key "Riporta nell'espressione la funzione" appends for an item:
// its first word and "(".
QString TestoFunzione(const QString& voce);
// The caption of the "Calcola" key: the translation with two blanks after
// every character.
QString DidascaliaCalcola();

struct rCalcolatrice {
    // Values of one opening.
    double Memoria = 0;
    double UltimoRisultato = 0;
    int UltimoErrore = 0;
    bool Riportato = false;      // closed through "Riporta"
    bool StoriaCambiata = false;
    bool StoriaModificata = false; // the history box was edited by hand
    // What the window shows.
    QString Espressione;
    QString Risultato;
    QStringList Storia;
    int RigheCaricate = 0;
    QStringList Espressioni;     // the drop-down list of the expression field
    bool Scientifica = false;
    bool Decimali = true;
    int IndiceDecimali = 2;
    // How it was opened.
    QString Iniziale;
    bool ConRiporto = false;
};

QString FileStoriaCalcolatrice();

// Opening: the values reset, the stored options, the history file, and with
// the hand-back flag the initial expression evaluated at once (no message).
void ApriStatoCalcolatrice(rCalcolatrice& c, const QString& iniziale, bool riporta);
// The result text of a value with the decimals chosen; never cut.
QString TestoRisultato(const rCalcolatrice& c, double valore);
// Evaluates the expression ("Calcola", "=", Enter): result, error box (with
// `messaggio`), history lines, drop-down list.
void CalcolaCalcolatrice(rCalcolatrice& c, bool messaggio = true);
// Appends the text of a key.
void PremiTasto(rCalcolatrice& c, const QString& testo);
// A number into the expression: dots and blanks removed; appended after
// "(", "*", "+", "-", "/", "[", "^", "{", else replacing the expression.
void InserisciNumero(rCalcolatrice& c, const QString& numero);
// Memory keys: "M+", "M-", "Mc", and "Rm", which inserts the memory.
void MemoriaPiu(rCalcolatrice& c);
void MemoriaMeno(rCalcolatrice& c);
void MemoriaAzzera(rCalcolatrice& c);
void RichiamaMemoria(rCalcolatrice& c);
bool MemoriaAttiva(const rCalcolatrice& c);
// "decimali" or the decimals item changed: the result rewritten.
void CambiaDecimali(rCalcolatrice& c, bool decimali, int indice);
// "Cancella" under the history.
void CancellaStoria(rCalcolatrice& c);
// "Riporta": the expression evaluated without message; on an error the
// question "Errore formula: ... Confermi uscita"; true when the window is to
// close handing back.
bool Riporta(rCalcolatrice& c);
// Closing: the history written when it changed, the options stored; the
// text handed back: the result after "Riporta", else the initial text.
QString ChiudiCalcolatrice(rCalcolatrice& c);

// The calculator window: opened on `iniziale`, with "Riporta" when
// `riporta`; true when the user closed it through "Riporta", with the result
// in `uscita` (else `uscita` is the initial text). Installed by the window
// (InstallaCalcolatrice); empty: nothing is shown.
extern std::function<bool(const QString& iniziale, bool riporta, QString& uscita)> ApriCalcolatrice;

} // namespace bralvo
