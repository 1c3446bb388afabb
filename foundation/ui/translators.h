// Translators of one control each: every window passes its captions, hints
// and column headers through them when it is created or shown, so the
// Italian texts the windows are built with become the interface language.
#pragma once

class QAbstractButton;
class QAbstractSpinBox;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace bralvo {

// Caption of one tab.
void TraduciTab(QTabWidget* schede, int indice);
// Caption of a menu item; of a menu's title.
void TraduciMenu(QAction* voce);
void TraduciMenu(QMenu* menu);
// Hint of a spin box.
void TraduciHintSpin(QAbstractSpinBox* spin);
// Placeholder text and hint of an edit box.
void TraduciEdit(QLineEdit* edit);
// Caption and hint.
void TraduciLabel(QLabel* label);
void TraduciRadioButton(QRadioButton* bottone);
void TraduciCheckBox(QCheckBox* casella);
void TraduciBottone(QAbstractButton* bottone);
// Caption (spaced, DFTSpaziato) and hint of a group box.
void TraduciGroupBox(QGroupBox* gruppo);
// A radio group: a group box holding radio buttons. Caption (spaced), hint
// and the caption of every radio button in it.
void TraduciRadioGroup(QGroupBox* gruppo);
// Hint and every column header (the grid's row 0).
void TraduciGriglia(QTableWidget* griglia);

} // namespace bralvo
