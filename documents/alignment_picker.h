// The alignment picker "Scelta Allineamento": the four alignment codes of a
// printed text (0 default, 1 left, 2 centred, 3 right) in a radio group.
// The label window and the template editor call it for "Allinea".
#pragma once

#include <QDialog>

class QRadioButton;

namespace bralvo {

class TFormScAllineam final : public QDialog {
    Q_OBJECT
public:
    // The item of `codice` is selected; codes past the last select it.
    explicit TFormScAllineam(int codice, QWidget* parent = nullptr);

    int scelta() const;
    QRadioButton* voce(int i) const { return m_voci[i]; }

private:
    QRadioButton* m_voci[4] = {};
};

// Shows the picker on `codice`; on "OK" `codice` takes the chosen code and
// the answer is true; "Annulla" leaves it.
bool ScegliAllineamento(int& codice);

} // namespace bralvo
