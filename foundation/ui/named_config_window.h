// The window "Gestione configurazioni" over the named-configuration state of
// foundation/named_config.h: the list of one kind of configuration, the name
// box or label, the search box, the font-size buttons, the action,
// "Annulla", "Cancella" with its two boxes and the way to the platform's
// open dialog. Every rule is the state's; the window only shows it.
#pragma once

#include "foundation/named_config.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace bralvo {

class TFormScNfil final : public QDialog {
public:
    explicit TFormScNfil(GestioneConfigurazioni& stato, QWidget* parent = nullptr);

    EsitoConfigurazioni esito() const { return m_esito; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void riempiLista();
    void aggiornaComandi();
    void mostraNome();
    void applicaCaratteri();
    void scegli(int riga);
    void esegui(EsitoConfigurazioni esito);
    void cancella();

    GestioneConfigurazioni& m_stato;
    EsitoConfigurazioni m_esito = EsitoConfigurazioni::Annullato;
    bool m_mostrata = false;

    QGroupBox* GroupBox_Elenco = nullptr;
    QListWidget* ListBox1 = nullptr;
    QGroupBox* GroupBox_Nome = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QToolButton* SpeedButton_Piu = nullptr;
    QToolButton* SpeedButton_Meno = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn_Annulla = nullptr;
    QPushButton* Button_canc = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QPushButton* Button_Load = nullptr;
    QWidget* Pannello = nullptr;
};

// Shows the window over the state, modally: how it ended.
EsitoConfigurazioni MostraTFormScNfil(GestioneConfigurazioni& stato);
// Makes the named-configuration dialog (and so the program's own file
// chooser) use this window.
void InstallaFinestraConfigurazioni();

} // namespace bralvo
