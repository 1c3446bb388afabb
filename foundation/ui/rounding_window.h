// The rounding-code chooser "Arrotondamento: " + title (TFormArroSc) with
// its live example, and the one-number input (TFormLeggiNumero) with its
// "Calcolatrice" button. The codes, their controls and the example are
// rounding_codes.h's; these windows only bind them.
#pragma once

#include "foundation/rounding_codes.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace bralvo {

class TFormArroSc final : public QDialog {
    Q_OBJECT
public:
    TFormArroSc(const QString& titolo, int64_t codice, QWidget* parent = nullptr);

    // The controls' state, and set from a state.
    rControlliArrotondamento Controlli() const;
    void ImpostaControlli(const rControlliArrotondamento& c);
    // The code "Ok" chose (the code given until then).
    int64_t Codice() const { return m_codice; }

    QTabWidget* PageControl1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QGroupBox* RadioGroup4 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QGroupBox* RadioGroup3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label_Altro = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* Button_Ok = nullptr;
    QPushButton* Button_Help = nullptr;
    QPushButton* Button_Annulla = nullptr;

private:
    void AggiornaEsempio();
    void ricostruisciModi(int cifre);
    void visibilita();
    QButtonGroup* gruppo(QGroupBox* box, const QStringList& voci, const char* nome);

    QButtonGroup* m_interi = nullptr;
    QButtonGroup* m_dueZeri = nullptr;
    QButtonGroup* m_cifre = nullptr;
    QButtonGroup* m_modi = nullptr;
    int64_t m_codiceIniziale;
    int64_t m_codice;
    bool m_impostando = false;
};

// The code chosen, or the code given when the user cancels.
int64_t ScegliArrotondamento(const QString& titolo, int64_t codice);

class TFormLeggiNumero final : public QDialog {
    Q_OBJECT
public:
    TFormLeggiNumero(const QString& richiesta, int codice, double predefinito, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button_Ok = nullptr;
    QPushButton* Button_Calcolatrice = nullptr;
    QPushButton* Button_Annulla = nullptr;
};

// The number entered (an expression is worked out; a text that does not read
// gives "Valore numerico errato" and 0), or the number proposed when
// cancelled.
double LeggiNumeroFinestra(const QString& richiesta, int codice, double predefinito);

} // namespace bralvo
