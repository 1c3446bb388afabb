// The calculator window "Calcolatrice": the expression with its drop-down
// list of the calculations of this opening, the result field, the keypad,
// the memory keys, the function list, the decimals choice and the history.
// Every rule is the calculator state's (calculator.h); the window binds the
// keys to it and shows it. Two layouts of the same keys: scientific (the
// bracket, power and function keys, the function list, a compact keypad) and
// plain (a wide keypad).
#pragma once

#include "foundation/calculator.h"

#include <QDialog>

#include <functional>
#include <map>
#include <utility>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace bralvo {

class TFormCalc final : public QDialog {
    Q_OBJECT
public:
    TFormCalc(const QString& iniziale, bool riporta, QWidget* parent = nullptr);

    const rCalcolatrice& Stato() const { return m_stato; }
    // The key of a keypad or command text ("7", "SQRT", "M+", "Rm" ...).
    QPushButton* Tasto(const QString& nome) const;
    // The text handed back (after the window closed).
    QString Uscita() const { return m_uscita; }

    // Controls, named as the tests and the translation find them.
    QComboBox* ComboBox_Esp = nullptr;
    QLineEdit* Edit_Ris = nullptr;
    QPushButton* Tasto_Copia = nullptr;
    QPushButton* Tasto_RisEsp = nullptr;
    QPushButton* Tasto_CancEsp = nullptr;
    QPushButton* Tasto_Calcola = nullptr;
    QCheckBox* CheckBox_Sci = nullptr;
    QCheckBox* CheckBox_Dec = nullptr;
    QComboBox* ComboBox_Dec = nullptr;
    QLabel* Label_Funzioni = nullptr;
    QListWidget* ListBox_Funzioni = nullptr;
    QPushButton* Tasto_Funzione = nullptr;
    QPlainTextEdit* Memo_Storia = nullptr;
    QPushButton* Label_Cancella = nullptr;
    QPushButton* Button_Riporta = nullptr;
    QPushButton* Button_Copia = nullptr;
    QPushButton* Button_Chiudi = nullptr;

protected:
    void done(int esito) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // The window row by row: the expression and the result, the memory, the
    // keys, the options, the history and the buttons, then laid out.
    void costruisci();
    QPushButton* nuovoTasto(const QString& nome, const QString& testo, const QString& suggerimento,
                            std::function<void()> azione);
    std::pair<QHBoxLayout*, QHBoxLayout*> creaEspressione();
    QHBoxLayout* creaMemoria();
    QHBoxLayout* creaTastiera();
    QHBoxLayout* creaOpzioni();
    void creaStoria();
    QWidget* creaPulsanti();
    void impostaLayout();
    void mostraStato();
    void calcola();
    void espressioneDaCampo();

    rCalcolatrice m_stato;
    std::map<QString, QPushButton*> m_tasti;
    QWidget* m_scientifici = nullptr;
    QGridLayout* m_tastierino = nullptr;
    QString m_uscita;
    bool m_aggiornando = false;
};

// Opens the calculator modally (ApriCalcolatrice).
bool MostraCalcolatrice(const QString& iniziale, bool riporta, QString& uscita);
// Installs the window as ApriCalcolatrice.
void InstallaCalcolatrice();

} // namespace bralvo
