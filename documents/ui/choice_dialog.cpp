// A small modal choice (see choice_dialog.h).
#include "documents/ui/choice_dialog.h"

#include "foundation/translation.h"
#include "foundation/ui/window_placement.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace bralvo {

// Builds a dialog of radio items from a list of captions and reports the checked one by position.
// The constructor fills m_voci in list order, so an index there is the answer of indice(); the
// list must hold at least one item, as one is always checked. The two buttons just accept or
// reject, leaving the caller to read the choice after exec().
FinestraScelta::FinestraScelta(const QString& nome, const QString& titolo, const QString& gruppo,
                               const QStringList& voci, int selezionata, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(nome);
    setWindowTitle(DFT(titolo));
    auto* riquadro = new QGroupBox(DFTSpaziato(gruppo), this);
    auto* griglia = new QGridLayout(riquadro);
    for (int i = 0; i < voci.size(); ++i) {
        m_voci.push_back(new QRadioButton(DFT(voci[i]), riquadro));
        griglia->addWidget(m_voci.back(), i / 2, i % 2);
    }
    m_voci[size_t(std::clamp(selezionata, 0, int(voci.size()) - 1))]->setChecked(true);
    auto* tasti = new QDialogButtonBox(this);
    auto* ok = tasti->addButton(DFT(QStringLiteral("OK")), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    ok->setDefault(true);
    auto* annulla = tasti->addButton(DFT(QStringLiteral("Annulla")), QDialogButtonBox::RejectRole);
    annulla->setObjectName(QStringLiteral("BitBtn_Annulla"));
    connect(tasti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tasti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* l = new QVBoxLayout(this);
    l->addWidget(riquadro);
    l->addWidget(tasti);
    ScalaConFattori(this);
}

int FinestraScelta::indice() const
{
    // The items share one parent, and Qt keeps such radio buttons exclusive, so the first checked
    // one found is the only one.
    for (size_t i = 0; i < m_voci.size(); ++i)
        if (m_voci[i]->isChecked())
            return int(i);
    return 0;
}

} // namespace bralvo
