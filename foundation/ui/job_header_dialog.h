// The job-header dialog "Dati Commessa": title, operator, date and notes of
// the job, edited in place of the program-wide header and written back only
// when confirmed.
#pragma once

#include "foundation/job_header.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace bralvo {

// Most note lines the notes box is filled with.
constexpr int MaxRigheAnnotazioni = 1001;

// The notes as the lines of the notes box: one per field, at least one, at
// most MaxRigheAnnotazioni.
QStringList RigheAnnotazioni(const QString& annotazioni);
// The notes rebuilt from the text of the notes box, each line one field (a
// "|" in it becomes a blank); a final line break adds no empty field.
QString AnnotazioniDaTesto(const QString& testo);

class TFormDatCom final : public QDialog {
public:
    static constexpr int kClientWidth = 460;
    static constexpr int kClientHeight = 416;

    explicit TFormDatCom(QWidget* parent = nullptr);

    void carica(const rIntestazioneCommessa& intestazione);
    // The values of the boxes, as they would be stored.
    rIntestazioneCommessa valori() const;
    bool confermato() const { return m_confermato; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void adattaEtichette();
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit_Titolo = nullptr;
    QLineEdit* Edit_Operatore = nullptr;
    QToolButton* Button_Operatore = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button_OK = nullptr;
    QPushButton* Button_Annulla = nullptr;
    bool m_confermato = false;
    bool m_scalata = false;
};

// Shows the dialog on the job header: true when confirmed with "OK", the
// header then holding the dialog's values; otherwise it is left untouched.
bool DatiCommessa();

} // namespace bralvo
