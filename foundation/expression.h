// The arithmetic expressions a user may type wherever a number is asked: the
// four operations, powers, brackets, PI, the euro constant and named
// functions, in upper or lower case, with decimal comma or point. The number
// parser falls back to this evaluator, so it translates nothing: the
// calculator, which shows the error texts, holds them.
#pragma once

#include <QString>

namespace bralvo {

// Error codes of an evaluation (0 = none); MessaggioEspressione (calculator.h)
// gives the text.
enum ErroreEspressione : int {
    EspressioneOk = 0,
    ParentesiNulla = 1,        // "()"
    ParentesiChiusaInattesa = 2,
    MancaChiusa = 3,
    MancaAperta = 4,
    CarattereNonRiconosciuto = 5,
    ValoreNonCorretto = 6,
    EspressioneErrata = 7,     // no number at all, or brackets and functions nested too deep
    DivisionePerZero = 8,
    CalcoloImpossibile = 9,    // root or logarithm out of domain, overflow
    TestoAvanzato = 10,        // text left over after the expression
};

// The value of the expression, or 0 when `errore` is not 0. `posizione` is the
// 1-based index in the normalised text where parsing stopped (one past the end
// when everything was used), 0 when evaluation did not start.
double CalcolaEspressione(const QString& testo, int& posizione, int& errore);

// The euro constant that "€" and "EURO" stand for in an expression.
constexpr double CostanteEuro = 1936.27;

// True while an evaluation runs: the number parser then does not fall back to
// the evaluator, which would re-enter it.
bool EspressioneInCorso();

} // namespace bralvo
