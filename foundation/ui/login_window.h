// The login dialog "Controllo" (user name and password, the administrator's
// box), installed as the access control's FinestraLogin.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace bralvo {

class TFormPassWord final : public QDialog {
    Q_OBJECT
public:
    TFormPassWord(const QString& nome, bool amministratore, QWidget* parent = nullptr);
    QString nome() const;
    QString password() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_proposto;
    QLineEdit* Edit_Nome = nullptr;
    QLineEdit* Edit_Password = nullptr;
    QCheckBox* CheckBox_Amministratore = nullptr;
};

void InstallaFinestraLogin();

} // namespace bralvo
