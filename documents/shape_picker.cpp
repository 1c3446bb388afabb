// The shape picker (see shape_picker.h).
#include "shape_picker.h"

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

// Modal chooser for the kind of figure, with one radio button per type. ScegliTipoDisegno opens it
// on the caller's current type, and scelta turns the checked button back into a type number once
// the dialog is accepted.
TFormScTipo::TFormScTipo(int64_t tipo, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormScTipo"));
    setWindowTitle(DFT(QStringLiteral("Tipo di disegno")));
    auto* gruppo = new QGroupBox(this);
    gruppo->setObjectName(QStringLiteral("RadioGroup_Tipo"));
    auto* griglia = new QGridLayout(gruppo);
    // The order is the numbering: position plus one is the type, as in NomeFigura, so "Ellisse" at
    // index 3 is type 4.
    const char* voci[] = {"Rettangolo",       "Linea",
                          "Rettangolo arrotondato", "Ellisse",
                          "Rettangolo pieno", "Rettangolo arrotondato pieno"};
    for (int i = 0; i < NumeroTipi; ++i) {
        m_voci[i] = new QRadioButton(DFT(QString::fromLatin1(voci[i])), gruppo);
        griglia->addWidget(m_voci[i], i / 2, i % 2); // two columns
    }
    // Types count from 1, buttons from 0. The clamp keeps the index inside the array: type 0 (no
    // figure) checks the first button.
    m_voci[std::clamp<int64_t>(tipo - 1, 0, NumeroTipi - 1)]->setChecked(true);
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

int64_t TFormScTipo::scelta() const
{
    for (int i = 0; i < NumeroTipi; ++i)
        if (m_voci[i]->isChecked())
            return i + 1;
    return 1;
}

// On cancel, tipo keeps the value it came with; it is written only after OK.
bool ScegliTipoDisegno(int64_t& tipo)
{
    TFormScTipo f(tipo);
    if (f.exec() != QDialog::Accepted)
        return false;
    tipo = f.scelta();
    return true;
}

} // namespace bralvo
