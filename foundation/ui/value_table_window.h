// The value-table window "Tabella" (TFormTabell2): a value and its comment
// picked from a small table kept in a "tab" file, searched, and after
// "Modifica" edited, reordered, sorted, imported, printed and saved. The rows,
// the file and the rules are value_tables.h's; the window binds them.
#pragma once

#include "foundation/string_grid.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace bralvo {

class GridView;

// Set by ApriTabella: whether the user picked a value.
extern bool ValoreTabellaScelto;

class TFormTabell2 final : public QDialog {
    Q_OBJECT
public:
    TFormTabell2(const QString& titolo, const QString& percorso, QWidget* parent = nullptr);

    StringGrid& Griglia() { return m_griglia; }
    bool Modifica() const { return m_modifica; }
    bool Scelto() const { return m_scelto; }
    int RigheLette() const { return m_righeLette; }
    // Edit mode ("Modifica").
    void AttivaModifica();
    // The search from a row, in values first or in comments.
    void Cerca(int daRiga, bool valoriPrima);

    GridView* StringGrid1 = nullptr;
    QComboBox* ComboBox_Ric = nullptr;
    QPushButton* JvXPButton_Ric = nullptr;
    QCheckBox* CheckBox_RipComm = nullptr;
    QLabel* Label_RipComm = nullptr;
    QPushButton* Button_OK = nullptr;
    QPushButton* Button_Annulla = nullptr;
    QPushButton* Button_Stampa = nullptr;
    QPushButton* Button_Modifica = nullptr;
    QPushButton* Button_Importa = nullptr;
    QPushButton* Button_Ordina = nullptr;
    QPushButton* JvXPButton_su = nullptr;
    QPushButton* JvXPButton_giu = nullptr;

protected:
    void done(int esito) override;
    // The columns are fitted again to the shown width.
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // The searched text into the drop-down list, in its sorted place.
    void ricordaRicerca();
    void scegli();
    void abilitaSposta();
    void adattaColonne();

    StringGrid m_griglia;
    QString m_percorso;
    int m_righeLette = 1;
    bool m_modifica = false;
    bool m_scelto = false;
    bool m_inValori = true;
};

// Shows the table of `file` titled "Tabella" + a blank + `titolo`, starting
// from `predefinito`; `valore` takes the value picked (or its comment, see
// ValoreScelto), else `predefinito`. "OK" in edit mode saves the table first:
// a table that cannot be written keeps the window open with its edits. True
// when a value was picked.
bool ApriTabella(const QString& titolo, const QString& file, const QString& predefinito, QString& valore);

} // namespace bralvo
