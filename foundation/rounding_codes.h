// Rounding codes as the user chooses and reads them: the controls of the
// rounding chooser as a small record, the code those controls stand for and
// back, the description of a code in words, and the example the chooser
// shows. The window (ui/rounding_window.h) only binds these to its widgets.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace bralvo {

// The state of the chooser's controls.
struct rControlliArrotondamento {
    bool Decimali = false; // the page: "Decimali" (CheckBox1 "Utilizza i decimali") or "Interi"
    int Intero = 0;        // RadioGroup1: "Senza punti migliaia", "Unità" .. "Migliaia", "Altro"
    int DueZeri = 0;       // RadioGroup4: "Senza cifre decimali", "Con due zeri (...,00)"
    QString Altro = QStringLiteral("1"); // Edit1: N of "Altro"
    int Cifre = 1;         // RadioGroup2: 1, 2, 3, 4, 6 or 8 decimals (item index)
    int Modo = 0;          // RadioGroup3: display mode (item index)

    bool operator==(const rControlliArrotondamento&) const = default;
};

inline constexpr int VoceAltro = 5;

// The Italian items of the chooser's radio groups.
QStringList VociInteri();
QStringList VociDueZeri();
QStringList VociCifre();
// The display modes offered for a digits item: two for one digit, three for
// two digits, four for the others.
QStringList VociModo(int cifre);

// The N of "Altro" when it reads as a whole number from 1 to 2147483647 (a
// code is a 32-bit integer and −N must mean "a multiple of N").
std::optional<int> AltroValido(const QString& testo);

// The code the controls stand for (CodiceScelto); none when "Altro" holds no
// valid N.
std::optional<int> CodiceScelto(const rControlliArrotondamento& c);
// The controls that show a code (InizializzaArroSc). Codes the chooser never
// makes (9, above 40) open on "Interi" with "Senza punti migliaia"; 33 to 40
// on the decimals page with two digits.
rControlliArrotondamento InizializzaArroSc(int64_t codice);

// The code "Ok" returns: the code given when no control changed (a code the
// chooser cannot show comes back as it was), else CodiceScelto. "Altro" with
// no valid N gives 0: silently for 0, after "Valore numerico errato" for a
// text that does not read as a whole number from 1 to 2147483647.
int CodiceConfermato(const rControlliArrotondamento& c, int64_t codiceIniziale);

// The code in words, each part translated ('Decimale/due cifre/sempre').
QString DescriviArrotondamento(int64_t codice);

// The example: the number read with code 16 and shown with `codice`; false,
// after "Il numero dell'esempio è errato", when it does not read.
bool TestoEsempio(const QString& numero, int codice, QString& risultato);

// The one-number input: the prompt, the rounding code and the number
// proposed; the number entered (an expression is worked out), or the number
// proposed when cancelled. The number window (ui/rounding_window.h) installs
// it; tests replace it.
extern std::function<double(const QString& richiesta, int codice, double predefinito)> LeggiNumero;

} // namespace bralvo
