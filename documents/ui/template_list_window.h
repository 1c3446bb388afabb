// The template list " Elenco Modelli documento": the print templates of the
// mode in the archive folder with a rendered preview of the selected one,
// navigation, enlargement, editing and deleting; and the template chooser
// ScegliFileModello that opens it or the open dialog.
#pragma once

#include "foundation/ui/window_placement.h"

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace bralvo {

// Kept for the run of the program.
extern QString ModelloCorrente;
extern bool AnteprimaIngrandita;

// The templates of the mode in the archive folder, whatever the case of
// their extension: base names with only the first letter upper-case,
// sorted.
QStringList ElencoModelli();

// The list's geometry when none is stored, from the default one: 98 % of
// the screen height, the width grown by 0.707 times the height gained, the
// top at 1 and the left edge moved by half the width gained (not below 1).
rPosForm GeometriaElencoModelli(const rPosForm& predefinita, int altezzaSchermo);

class TFormLeggiPdp final : public QDialog {
    Q_OBJECT
public:
    explicit TFormLeggiPdp(const QString& nome, QWidget* parent = nullptr);

    void Anteprima(const QString& nome);
    void ApplicaIngrandimento();
    void Ingrandisci();
    void Precedente();
    void Successivo();
    void Modifica();
    void Cancella();
    void Scegli();
    bool scelto() const { return m_scelto; }

    QListWidget* ListBox1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Image1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* Panel_Navig = nullptr;
    QPushButton* Button_Prec = nullptr;
    QPushButton* Button_Succ = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int esito) override;

private:
    void riempi();
    void aggiornaNavigazione();

    bool m_scelto = false;
    bool m_posizione = false;
    StatoPosForm m_stato;
};

// The list on a name: the chosen base name, or `nome` when cancelled.
QString ScegliModello(const QString& nome);
// With the list flag the template list; without it the open dialog
// "Parametri per la stampa su modulo prestampato " + suffix: the chosen
// file's base name with the extension, or the current name when cancelled.
QString ScegliFileModello(bool lista, const QString& attuale, const QString& suffisso);

} // namespace bralvo
