// The administrator's window of the access control, "Controlli accessi al
// programma": the users table with each user's rights on the protected
// modules (page "Utenti"), the login options, the administrator password and
// the access log (page "Vari"). The rules it applies live in
// access_control.h; the window only shows and collects them.
#pragma once

#include "foundation/string_grid.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace bralvo {

class GridView;

class TFormDatiPassword final : public QDialog, private GridListener {
    Q_OBJECT
public:
    explicit TFormDatiPassword(QWidget* parent = nullptr);

    // "Ok": the checks of page "Vari" pass, then the dialog is stored
    // (MemorizzaAccessi) and closes; a failed check keeps it open on "Vari".
    void conferma();

    QTabWidget* PageControl1 = nullptr;
    GridView* StringGrid_Utenti = nullptr;
    GridView* StringGrid_Moduli = nullptr;
    QLabel* Label_Utente = nullptr;
    QGroupBox* RadioGroup_Stato = nullptr;
    QButtonGroup* Stato = nullptr;
    QPushButton* Button_TuttiLiberi = nullptr;
    QButtonGroup* AccessoIniziale = nullptr;
    QButtonGroup* FineOttimizzazione = nullptr;
    QCheckBox* CheckBox_Password = nullptr;
    QLineEdit* Edit_Vecchia = nullptr;
    QLineEdit* Edit_Nuova1 = nullptr;
    QLineEdit* Edit_Nuova2 = nullptr;
    QCheckBox* CheckBox_CancellaLog = nullptr;
    QPushButton* Button_Cancella = nullptr;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // The two pages.
    void costruisciUtenti();
    void costruisciVari();
    // The checks of leaving "Vari"; their message, or empty.
    QString controllaVari() const;
    void mostraUtente(int riga);
    void mostraModulo(int riga);
    void impostaModuli(const std::array<QChar, 4>& lettere);
    void adattaColonne();
    // A user name typed in the selected row shows next to "Nome Utente: " at
    // once, not only after another row was picked.
    void gridCellsChanged(int firstCol, int firstRow, int lastCol, int lastRow) override;

    StringGrid m_utenti;
    StringGrid m_moduli;
    std::array<QChar, 4> m_lettere{};
    int m_riga = 1;
    bool m_tuttiLiberi = true;
};

// Reads the users file, asks the administrator's login and, when it passes,
// shows the window. True when it was stored.
bool GestioneAccessi();

} // namespace bralvo
