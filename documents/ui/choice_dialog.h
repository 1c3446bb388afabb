// A small modal choice: radio items in two columns in a group, with "OK"
// and "Annulla". The alignment picker and the shape picker are two of them.
#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

class QRadioButton;

namespace bralvo {

class FinestraScelta : public QDialog {
    Q_OBJECT
public:
    // Captions and items are the Italian texts, translated here; the item
    // `selezionata` is checked (clamped to the list).
    FinestraScelta(const QString& nome, const QString& titolo, const QString& gruppo, const QStringList& voci,
                   int selezionata, QWidget* parent = nullptr);

    // The checked item, 0-based.
    int indice() const;
    QRadioButton* voce(int i) const { return m_voci[size_t(i)]; }

private:
    std::vector<QRadioButton*> m_voci;
};

} // namespace bralvo
