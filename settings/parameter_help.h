// The field help of the program-parameters dialog without its window: which
// page a request for a help number loads into the help pane, and the help
// number that a long hint anywhere in the program carries after "§".
#pragma once

#include <QString>

namespace bralvo {

class HelpCampiParametri {
public:
    // `MostraHelpCampo`: the number whose page is to be loaded, or -1 when
    // the pane stays as it is: the field-help switch off, or the number shown
    // last asked again. A number of 0 or more becomes the number shown last;
    // a negative one asks for the last again. In linear mode 2 loads 1002.
    int mostra(int numero, bool attivo, bool barre);
    // Nothing shown yet: the next request of any number loads it.
    void azzera() { m_ultimo = -1; }
    int ultimo() const { return m_ultimo; }

private:
    int m_ultimo = -1;
};

// The help number of a hint longer than 70 characters that holds "§": the
// whole number written right after it (blanks allowed before it, read within
// ten characters); -1 for any other hint and for a number that is not
// positive.
int NumeroHelpSuggerimento(const QString& suggerimento);

} // namespace bralvo
