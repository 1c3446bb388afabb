// The choices behind the table commands "Modifica rapida dei dati" (one change
// applied to a column over all rows or a row range) and "Ricerca frase": what
// the bulk-edit window offers and preselects, which of its inputs it shows,
// the checks of the user's choice and the choice handed back; the one-line
// input window's answer; the search of a phrase in a grid. The windows
// themselves belong to the user interface, which installs them through the
// hooks below; until then the windows answer "cancelled", so the rules run and
// are tested without any widget.
#pragma once

#include "foundation/string_grid.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace bralvo {

// ---- Bulk column edit ----

// Kinds of change, numbered as the window's buttons.
constexpr int ModificaDaA = 1;          // "Modifica da .. a"
constexpr int ModificaAritmetica = 2;   // "Modifica"
constexpr int ModificaSostituisci = 3;  // "Sostituisci ..."
constexpr int ModificaPrefisso = 4;     // "Aggiungi un prefisso ..."
constexpr int ModificaSuffisso = 5;     // "Aggiungi un suffisso ..."
constexpr int ModificaProgressivo = 6;  // "Progressivo ..."
constexpr int ModificaValore = 7;       // "Assegna il valore  ..."
constexpr int ModificaCodiceBarre = 8;  // "Codice a Barre"
constexpr int TipiModifica = 8;

// Operators of "Modifica".
constexpr int OperatorePercento = 0;    // "%": the number is already 1 + percentage / 100
constexpr int OperatoreDividi = 1;      // "/"
constexpr int OperatoreMoltiplica = 2;  // "*"
constexpr int OperatoreSomma = 3;       // "+"
constexpr int OperatoreSottrai = 4;     // "-"

// Column classes the caller passes.
constexpr int ColonnaTesto = 1;
constexpr int ColonnaNumerica = 2;

// Where "Codice a Barre" puts the code.
constexpr int CodiceComePrefisso = 0;
constexpr int CodiceComeSuffisso = 1;
constexpr int CodiceSostituisce = 2;

// The choice handed back by the bulk-edit window, rewritten when it is
// closed with "OK".
struct rSceltaModificaColonna {
    int Tipo = 0;                // 1 to 8; 0 before the first use
    bool TutteLeRighe = false;   // "Tutte le righe"
    bool Qualsiasi = false;      // "qualsiasi"
    QString TestoA;              // kind 1 old value, kind 3 text to replace, kind 6 separator
    QString TestoB;              // kind 1 new value, 3 replacement, 4 prefix, 5 suffix, 7 value
    double Numero = 1;           // kind 2 operand ("%": the multiplier); 1 otherwise
    int Operatore = 0;           // kind 2
    int DaRiga = 0;              // "da riga"
    int ARiga = 0;               // "a riga"
    int Inizio = 0;              // kind 6 "N. iniziale"
    int Incremento = 0;          // kind 6 "Incremento"
    int LunghezzaMin = 0;        // kind 6 "Lunghezza min."
    bool Sostituisci = false;    // kind 6 "Sostituisci"; kind 8 "Sostituire"
    bool Prefisso = false;       // kind 6 "Prefisso"; kind 8 "Prefisso"
    bool Confermata = false;     // the window's answer after the checks
};
extern rSceltaModificaColonna SceltaModificaColonna;

// What the window's inputs hold: their starting values going in, the user's
// values coming out.
struct rValoriModificaColonna {
    int Tipo = 0;                // the checked button among those offered; 0 none
    bool TutteLeRighe = true;
    bool Qualsiasi = false;
    QString DaValore;            // kind 1 "da"
    QString NuovoValore;         // kind 1 "a   (nuovo valore)"
    QString DaSostituire;        // kind 3
    QString Sostituto;           // kind 3 "con"
    QString Prefisso;            // kind 4
    QString Suffisso;            // kind 5
    int VoceOperazione = -1;     // kind 2: index in the operation list, -1 none
    QString Operando;            // kind 2
    int Inizio = 1;              // kind 6
    int Incremento = 1;
    int LunghezzaMin = 0;
    bool SostituisciProgressivo = true;
    QString Separatore;
    bool PrefissoProgressivo = false;
    QString Valore;              // kind 7
    int InserisciCodice = CodiceComeSuffisso;  // kind 8
    int DaRiga = 1;
    int ARiga = 0;
};

// What the window is opened with.
struct rFinestraModificaColonna {
    QString Didascalia;          // translated "Modifica rapida dei dati"
    QString TitoloGruppo;        // " Modifica della colonna " (translated) + column title + " "
    std::array<bool, TipiModifica + 1> Offerti{};  // by kind; index 0 unused
    QStringList VociOperazione;  // the five items of the operation list
    rValoriModificaColonna Valori;
};

// Inputs shown for the state of the window's buttons and boxes.
struct rInputVisibili {
    bool DaValore = false;       // kind 1 "da" with its label
    bool NuovoValore = false;    // kind 1 "a" and "qualsiasi"
    bool Operazione = false;     // kind 2 list and operand
    bool Sostituzione = false;   // kind 3 fields and "con"
    bool Prefisso = false;       // kind 4
    bool Suffisso = false;       // kind 5
    bool Progressivo = false;    // kind 6 numbers and "Sostituisci"
    bool SeparatoreProgressivo = false;  // kind 6 separator and "Prefisso"
    bool Valore = false;         // kind 7
    bool CodiceBarre = false;    // kind 8 " Inserire come ... "
    bool Righe = false;          // "da riga", "a riga" and their labels
};
rInputVisibili InputVisibiliModifica(const rValoriModificaColonna& valori);

// The five items of the operation list: operator character, blanks and the
// translated description.
QStringList VociOperazioneModifica();
// The state the window opens in for a column (algorithm of the window's
// opening: offered kinds, preselection, remembered values, the cell text in
// the old-value fields, rows 1 to `ultimaRiga` with "Tutte le righe").
rFinestraModificaColonna AperturaModificaColonna(const QString& titolo, const QString& testoCella, int classe,
                                                 int ultimaRiga);
// Reads the values the window was closed with by "OK" into
// SceltaModificaColonna, with the checks of the choice (errors and the
// zero-multiplier question through the dialog service): true when the choice
// is valid and confirmed.
bool LeggiSceltaModifica(const rFinestraModificaColonna& finestra);
// Keeps "qualsiasi", the operation item, the new value of kind 1 and the
// operand for the next use, whatever the answer.
void RicordaValoriModifica(const rValoriModificaColonna& valori);
// Forgets everything remembered (the state at the start of the program).
void AzzeraModificaColonna();

// The window: shown modally on `finestra`, it leaves the user's values in
// `finestra.Valori` and answers true when closed with "OK". Installed by the
// user interface; while empty, every use reads as cancelled.
extern std::function<bool(rFinestraModificaColonna& finestra)> FinestraModificaColonna;

// The bulk-edit window on a column (title, current cell text, class 1 text or
// 2 numeric, last row): true when the user confirmed a valid choice, which is
// then in SceltaModificaColonna.
bool ModificaColonna(const QString& titolo, const QString& testoCella, int classe, int ultimaRiga);

// ---- One-line input ----

// Answer standing for "no value".
inline const QString TestoNascosto = QStringLiteral("[...]");

struct rFinestraLeggiStringa {
    QString Didascalia;
    QString Etichetta;
    bool OpzioneNascondi = false;  // "Non visualizzare il campo" shown
    bool Nascondi = false;         // its state
    QString Testo;                 // the field
};
// The state the window opens in: the box checked, and the field empty, when
// the default is "[...]"; otherwise the field holds the default.
rFinestraLeggiStringa AperturaLeggiStringa(const QString& didascalia, const QString& etichetta,
                                           const QString& predefinito, bool opzioneNascondi);
// The answer: "[...]" when confirmed with the box checked or the field empty,
// else the field; the default when cancelled.
QString RispostaLeggiStringa(const rFinestraLeggiStringa& finestra, bool confermata, const QString& predefinito);

// The window, as FinestraModificaColonna: true when closed with "OK".
extern std::function<bool(rFinestraLeggiStringa& finestra)> FinestraLeggiStringa;

// Asks for one line of text: caption and label as given (the caller
// translates them), `risposta` the answer.
void LeggiStringa(const QString& didascalia, const QString& etichetta, const QString& predefinito,
                  QString& risposta, bool opzioneNascondi);

// ---- Search of a phrase in a table ----

struct rCella {
    int Colonna = -1;
    int Riga = -1;
    bool operator==(const rCella&) const = default;
};

// The phrase of the last RicercaInGriglia, upper case; empty at start.
extern QString FraseRicercaGriglia;
// The cell of the last match, (-1, -1) when the last search found nothing;
// views draw it in their found colour.
extern rCella CellaTrovata;
// The last match lay in the header row (which cannot be the current row).
extern bool TrovataInRigaZero;

// Searches the phrase from `rigaInizio` (new search: asks for the phrase
// when `nuova` or when none was searched yet) or after the current cell, up
// to `ultimaRiga` (0 or less: the grid's last row). Found: the match becomes
// the current cell. Not found: the first non-fixed column of the row after
// the last one searched becomes current. True when found.
bool RicercaInGriglia(bool nuova, StringGrid& griglia, int rigaInizio, int ultimaRiga);

} // namespace bralvo
