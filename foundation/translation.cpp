// Translation entry points; the dictionary itself is loaded elsewhere.
#include "translation.h"

namespace bralvo {

int LinguaCorrente = -1;
bool ModoManutenzione = false;

QString DFT(const QString& frase) { return frase; }

QString DFTSpaziato(const QString& frase)
{
    if (frase.trimmed().isEmpty())
        return {};
    return QStringLiteral(" ") + DFT(frase) + QStringLiteral(" ");
}

QString DFTComponi(const QString& a, const QString& b, const QString& c) { return DFT(a) + b + DFT(c); }

QString LetteraSi()
{
    switch (LinguaCorrente) {
    case 2: return QStringLiteral("Y");
    case 4: return QStringLiteral("O");
    case 5: return QStringLiteral("J");
    default: return QStringLiteral("S");
    }
}

} // namespace bralvo
