// Field-help requests of the parameters dialog.
#include "settings/parameter_help.h"

namespace bralvo {

// The last number is remembered before the linear-mode swap: after 2 has loaded 1002, another 2
// counts as a repeat and gives -1.
int HelpCampiParametri::mostra(int numero, bool attivo, bool barre)
{
    if (!attivo || numero == m_ultimo)
        return -1;
    if (numero >= 0)
        m_ultimo = numero;
    else
        numero = m_ultimo;
    if (numero < 0)
        return -1;
    return barre && numero == 2 ? 1002 : numero;
}

int NumeroHelpSuggerimento(const QString& suggerimento)
{
    const qsizetype segno = suggerimento.indexOf(u'§');
    if (suggerimento.size() <= 70 || segno < 0)
        return -1;
    // The ten characters are cut before trimming, so leading blanks use them up.
    const QString dopo = suggerimento.mid(segno + 1, 10).trimmed();
    qsizetype cifre = 0;
    // isDigit also accepts non-Latin digits, hence the ASCII bound.
    while (cifre < dopo.size() && dopo.at(cifre).isDigit() && dopo.at(cifre).unicode() < 128)
        ++cifre;
    bool ok = false;
    const int numero = dopo.left(cifre).toInt(&ok);
    return ok && numero > 0 ? numero : -1;
}

} // namespace bralvo
