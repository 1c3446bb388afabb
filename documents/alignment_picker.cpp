// The alignment picker (see alignment_picker.h).
#include "alignment_picker.h"

#include "text_utils.h"
#include "translation.h"
#include "ui/window_placement.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace bralvo {

// Builds the dialog that picks one of four alignment codes and hands the choice back to a caller's
// integer. The position of a radio button in m_voci is its code, so the constructor's creation
// order, the initial selection and scelta all depend on the same order. ScegliAllineamento wraps
// the modal run.
TFormScAllineam::TFormScAllineam(int codice, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormScAllineam"));
    setWindowTitle(DFT(QStringLiteral("Scelta Allineamento")));
    auto* gruppo = new QGroupBox(DFTSpaziato(QStringLiteral("Allinemanto")), this);
    gruppo->setObjectName(QStringLiteral("RadioGroup_Allineamento"));
    auto* griglia = new QGridLayout(gruppo);
    const char* voci[] = {"default", "a sinistra", "centrato", "a destra"};
    for (int i = 0; i < 4; ++i) {
        m_voci[i] = new QRadioButton(DFT(QString::fromLatin1(voci[i])), gruppo);
        // Row by row from left to right: item 2, "centrato", goes to row 1, column 0.
        griglia->addWidget(m_voci[i], i / 2, i % 2); // two columns
    }
    // The lower bound of 0 keeps a negative code from indexing before the array; such a code
    // selects "default".
    m_voci[std::max(0, LimitaIndice(codice, 4))]->setChecked(true);
    auto* tasti = new QDialogButtonBox(this);
    auto* ok = tasti->addButton(DFT(QStringLiteral("OK")), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    ok->setDefault(true);
    auto* annulla = tasti->addButton(DFT(QStringLiteral("Annulla")), QDialogButtonBox::RejectRole);
    annulla->setObjectName(QStringLiteral("BitBtn_Annulla"));
    connect(tasti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tasti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* l = new QVBoxLayout(this);
    l->addWidget(gruppo);
    l->addWidget(tasti);
    ScalaConFattori(this);
}

int TFormScAllineam::scelta() const
{
    for (int i = 0; i < 4; ++i)
        if (m_voci[i]->isChecked())
            return i;
    return 0;
}

bool ScegliAllineamento(int& codice)
{
    // The dialog works on its own copy of the code, so codice changes only after an accepted run.
    TFormScAllineam f(codice);
    if (f.exec() != QDialog::Accepted)
        return false;
    codice = f.scelta();
    return true;
}

} // namespace bralvo
