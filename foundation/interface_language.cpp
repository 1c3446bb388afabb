// The interface language in force and the switches of the translation.
#include "foundation/interface_language.h"

namespace bralvo {

int LinguaCorrente = -1;
bool ModoManutenzione = false;
bool DizionarioDaRicaricare = true;

bool TraduzioneAttiva() { return ModoManutenzione || LinguaCorrente > 1; }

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
