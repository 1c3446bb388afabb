// The control translators over the Qt widgets the windows are built with.
#include "foundation/ui/translators.h"

#include "foundation/translation.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

namespace bralvo {

namespace {

void traduciHint(QWidget* w) { w->setToolTip(DFT(w->toolTip())); }

// Caption and hint of a button-like control.
void traduciBottone(QAbstractButton* b)
{
    b->setText(DFT(b->text()));
    traduciHint(b);
}

} // namespace

void TraduciTab(QTabWidget* schede, int indice)
{
    if (indice >= 0 && indice < schede->count())
        schede->setTabText(indice, DFT(schede->tabText(indice)));
}

void TraduciMenu(QAction* voce) { voce->setText(DFT(voce->text())); }

void TraduciMenu(QMenu* menu) { menu->setTitle(DFT(menu->title())); }

void TraduciHintSpin(QAbstractSpinBox* spin) { traduciHint(spin); }

void TraduciEdit(QLineEdit* edit)
{
    edit->setPlaceholderText(DFT(edit->placeholderText()));
    traduciHint(edit);
}

void TraduciLabel(QLabel* label)
{
    label->setText(DFT(label->text()));
    traduciHint(label);
}

void TraduciRadioButton(QRadioButton* bottone) { traduciBottone(bottone); }
void TraduciCheckBox(QCheckBox* casella) { traduciBottone(casella); }
void TraduciBottone(QAbstractButton* bottone) { traduciBottone(bottone); }

void TraduciGroupBox(QGroupBox* gruppo)
{
    // Trimmed first: the blanks around a caption are the translator's own,
    // so a window translated again when shown again keeps one on each side.
    gruppo->setTitle(DFTSpaziato(gruppo->title().trimmed()));
    traduciHint(gruppo);
}

void TraduciRadioGroup(QGroupBox* gruppo)
{
    TraduciGroupBox(gruppo);
    for (QRadioButton* voce : gruppo->findChildren<QRadioButton*>())
        voce->setText(DFT(voce->text()));
}

void TraduciGriglia(QTableWidget* griglia)
{
    traduciHint(griglia);
    for (int c = 0; c < griglia->columnCount(); ++c)
        if (QTableWidgetItem* intestazione = griglia->horizontalHeaderItem(c))
            intestazione->setText(DFT(intestazione->text()));
}

} // namespace bralvo
