// The login dialog.
#include "foundation/ui/login_window.h"

#include "foundation/access_control.h"
#include "foundation/links_registry.h"
#include "foundation/translation.h"
#include "foundation/ui/wait_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace bralvo {

// Asks for a user name and password and returns them to the access rules as typed, with no check
// of its own. InstallaFinestraLogin fills the FinestraLogin hook with a function that runs the
// dialog modally and copies both texts out only when it is accepted. Inside the dialog the
// administrator box decides whether the name can be edited or is replaced by a fixed one.
TFormPassWord::TFormPassWord(const QString& nome, bool amministratore, QWidget* parent)
    : QDialog(parent)
    , m_proposto(nome)
{
    setObjectName(QStringLiteral("FormPassWord"));
    setWindowTitle(DFT(QStringLiteral("Controllo")));
    Edit_Nome = new QLineEdit(nome, this);
    Edit_Nome->setObjectName(QStringLiteral("Edit_Nome"));
    Edit_Password = new QLineEdit(this);
    Edit_Password->setObjectName(QStringLiteral("Edit_Password"));
    Edit_Password->setEchoMode(QLineEdit::Password);
    CheckBox_Amministratore = new QCheckBox(DFT(QStringLiteral("Amministratore")), this);
    CheckBox_Amministratore->setObjectName(QStringLiteral("CheckBox_Amministratore"));
    // Connected before the setChecked below, because ticking the box there emits toggled, and that
    // is what fills in and locks the fixed name. Without a tick no signal comes and the field
    // keeps the name passed in. Unticking brings back that proposed name, not anything the user
    // had typed over it.
    connect(CheckBox_Amministratore, &QCheckBox::toggled, this, [this](bool si) {
        Edit_Nome->setText(si ? DFT(QStringLiteral("AMMINISTRATORE")) : m_proposto);
        Edit_Nome->setReadOnly(si);
        Edit_Nome->setEnabled(!si);
    });
    CheckBox_Amministratore->setChecked(amministratore);

    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* ok = pulsanti->addButton(DFT(QStringLiteral("OK")), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Button_OK"));
    ok->setDefault(true);
    QPushButton* annulla = pulsanti->addButton(DFT(QStringLiteral("Annulla")), QDialogButtonBox::RejectRole);
    annulla->setObjectName(QStringLiteral("Button_Annulla"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* campi = new QFormLayout;
    campi->addRow(DFT(QStringLiteral("Nome Utente")), Edit_Nome);
    campi->addRow(DFT(QStringLiteral("Password")), Edit_Password);
    campi->addRow(QString(), CheckBox_Amministratore);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(DFT(QStringLiteral("Inserire nome utente e password")), this));
    layout->addLayout(campi);
    layout->addWidget(pulsanti);
    (amministratore ? Edit_Password : Edit_Nome)->setFocus();
    // Overrides the focus set just above: once a name is proposed, only the password is left to
    // type.
    if (!nome.isEmpty())
        Edit_Password->setFocus();
    ApplicaColoreFinestra(this);
    resize(420, sizeHint().height());
}

void TFormPassWord::showEvent(QShowEvent* event)
{
    // Sized to its laid-out contents and kept so: a window that can be
    // resized gets the window manager's resize strip across its bottom, under
    // the buttons; one of fixed size does not.
    setFixedSize(std::max(width(), sizeHint().width()), sizeHint().height());
    QDialog::showEvent(event);
}

QString TFormPassWord::nome() const { return Edit_Nome->text(); }
QString TFormPassWord::password() const { return Edit_Password->text(); }

// The login hook is defined with the access rules; the window that fills it
// enters it in the list of hooks.
BRALVO_ELENCA_COLLEGAMENTO(FinestraLogin);

void InstallaFinestraLogin()
{
    // Both strings are written only after "OK", so on cancel the caller's values stay as they were
    // and the result is false. The dialog lives on the stack, so its texts are copied out before
    // it is destroyed.
    FinestraLogin = [](QString& nome, QString& password, bool amministratore) {
        TFormPassWord f(nome, amministratore, QApplication::activeWindow());
        if (f.exec() != QDialog::Accepted)
            return false;
        nome = f.nome();
        password = f.password();
        return true;
    };
}

} // namespace bralvo
