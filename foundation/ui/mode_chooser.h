// The mode chooser: the modal window in which the user picks the working
// mode, linear (bars and profiles) or rectangular (panels and sheets). It only
// reports the choice; the caller switches the mode. The window is reached
// through the dialog service, so tests answer it from their script.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace bralvo {

// Pages of the chooser.
constexpr int PaginaLineare = 0;
constexpr int PaginaRettangolare = 1;

class TFormLinRct final : public QDialog {
public:
    static constexpr int kClientWidth = 474;
    static constexpr int kClientHeight = 434;

    // Opens on `pagina`; captions and hints already translated.
    explicit TFormLinRct(int pagina, QWidget* parent = nullptr);

    // Shows a page: the confirm caption names its mode, its button is red and
    // the other navy, and only its picture is shown.
    void ImpostaPaginaModo(int pagina);

    int pagina() const { return m_pagina; }
    bool confermato() const { return m_confermato; }

protected:
    // Centred on the main window.
    void showEvent(QShowEvent* event) override;
    // Bold while the pointer is over a mode button.
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget* creaPagina(const char* nome, const char* immagine, bool barre, const char* titolo,
                        const QStringList& righe);

    QGroupBox* GroupBox1 = nullptr;
    QPushButton* Tasto_Lin = nullptr;
    QPushButton* Tasto_Rct = nullptr;
    QLabel* Image_Lin = nullptr;
    QLabel* Image_Rct = nullptr;
    QStackedWidget* PageControl1 = nullptr;
    QPushButton* Button1_si = nullptr;
    QPushButton* Button4_annulla = nullptr;
    int m_pagina = PaginaRettangolare;
    bool m_confermato = false;
};

// The window shown modally from `pagina`: true when confirmed with its
// button, `pagina` then the page chosen.
bool MostraSceltaModo(int& pagina);

// Reads "DirLavoro.DAT" again so that the mode of the file is the current
// one, and lets the user choose through the dialog service: true when a mode
// other than that one was confirmed. PaginaSceltaModo then holds the chosen
// page (otherwise the page of the current mode), which the caller applies.
bool SceltaLinRct();

// The picture of a mode (bars or a cut sheet), `lato` pixels square.
QPixmap FiguraModo(bool barre, int lato);

} // namespace bralvo
