// The text report windows: the text report window (a small rich-text editor
// that shows a laid-out report and prints it; the program entry creates it
// once, third, and it lives for the whole run), its page preview, and the
// print parameters dialog. The layout itself is text_report.h.
#pragma once

#include "reports/grid_printer.h"
#include "reports/text_report.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QTextEdit;

namespace bralvo {

class PagineTesto;

// The path of a text never saved.
inline const QString SenzaNome = QStringLiteral("SenzaNome");

class TFormAnteprimaSt final : public QDialog {
    Q_OBJECT
public:
    explicit TFormAnteprimaSt(QWidget* parent = nullptr);
    ~TFormAnteprimaSt() override;

    // Fills the editor with a laid-out report in the report font.
    void Riempi(const EsitoTesto& testo, int punti);
    // Shows the window modally for a freshly filled report; true when the
    // user asked for new parameters and confirmed them.
    bool MostraTestoStampa(rStampaGriglia& stampa);

    QTextEdit* editor() const { return RichEdit1; }
    QString percorso() const { return m_percorso; }

    // The commands, as the menus and buttons run them.
    void Apri();
    bool Salva();
    bool SalvaConNome();
    void Stampa();
    void Anteprima();

protected:
    void done(int risultato) override;

private:
    void aggiornaModifica();
    void mostraMenuContestuale(const QPoint& dove);
    bool salvaIn(const QString& percorso);

    QTextEdit* RichEdit1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* JvXPButton1 = nullptr;
    QAction* Parametri1 = nullptr;
    QAction* Cut1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Paste1 = nullptr;
    QAction* Delete1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Cut2 = nullptr;
    QAction* Copy2 = nullptr;
    QAction* Paste2 = nullptr;
    QString m_percorso = SenzaNome;
    QString m_prefisso;
    bool m_nuoviParametri = false;
    bool m_chiusura = false;
};

// The one text report window of the run (set by its constructor).
extern TFormAnteprimaSt* FormAnteprimaSt;

// The page preview of a text file.
class TFormAnteprimaSt3 final : public QDialog {
    Q_OBJECT
public:
    explicit TFormAnteprimaSt3(const QString& file, QWidget* parent = nullptr);
    ~TFormAnteprimaSt3() override;

    int Pagine() const;
    void Stampa();

private:
    void ricostruisci();
    void aggiornaControlli();

    QTabWidget* PageControl1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QWidget* m_vista = nullptr;
    QScrollArea* m_scorrimento = nullptr;
    QLabel* Label_Visualizzare = nullptr;
    QComboBox* ComboBox_Scala = nullptr;
    QSpinBox* SpinEdit_Zoom = nullptr;
    QLabel* Label_Colonne = nullptr;
    QSpinBox* SpinEdit_Colonne = nullptr;
    QLabel* Label_Righe = nullptr;
    QSpinBox* SpinEdit_Righe = nullptr;
    QCheckBox* CheckBox_Margini = nullptr;
    QLabel* Label_Pagine = nullptr;
    std::unique_ptr<PagineTesto> m_pagine;
    friend class VistaPagine;
};

// The print parameters dialog.
class TFormAnStParametri final : public QDialog {
    Q_OBJECT
public:
    TFormAnStParametri(const StringGrid& griglia, int primaColonna, int ultimaColonna, bool mostraTipo,
                       const QString& colonne, QWidget* parent = nullptr);
    // On "OK": the corrected settings, the flag string and the kind.
    ImpostazioniTesto Impostazioni() const;
    QString Colonne() const;
    bool Tabellare() const;

private:
    void aggiornaVisibili();
    void aggiornaFoglio();
    void impostaStampante();

    ImpostazioniTesto m_s;
    QSpinBox* SpinEdit_Carattere = nullptr;
    QSpinBox* SpinEdit_Interlinea = nullptr;
    QSpinBox* SpinEdit_Larghezza = nullptr;
    QSpinBox* SpinEdit_Righe = nullptr;
    QLabel* Label_Righe = nullptr;
    QCheckBox* CheckBox_Orizzontale = nullptr;
    QCheckBox* CheckBox_Dividere = nullptr;
    QCheckBox* CheckBox_Troncare = nullptr;
    QCheckBox* CheckBox_Verticale = nullptr;
    QCheckBox* CheckBox_Minimizza = nullptr;
    QComboBox* RadioGroup_Prossima = nullptr;
    QLabel* Label_Prossima = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    QPushButton* Button_Foglio = nullptr;
};

// The page preview of an RTF file, modally.
void AnteprimaPagine(const QString& file);
// The parameters dialog; true on "OK", which stores the settings and
// changes the flags and the tabular flag.
bool ParametriTesto(const StringGrid& griglia, int primaColonna, int ultimaColonna, bool mostraTipo,
                    QString& colonne);
// The text kind of the grid printer: lays the report out and shows it in the
// text report window, again after new parameters.
void StampaTesto(rStampaGriglia& stampa);
// Installs the grid printer with this text kind.
void InstallaStampaTesto();

} // namespace bralvo
