// The language window: the interface language is chosen here, on the very
// first run and from the main window's language command. The window is the
// one that will also hold the dictionary maintenance pages; for now it has
// only its language page. Choosing stores the language and reads the
// dictionary again in it.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <array>

class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace bralvo {

constexpr int NumeroLingue = 6;

// The captions of the language page in one language: window, page, the six
// languages (Italian, English, Spanish, French, German, custom), "OK" and the
// cancel button. Languages other than 2 to 5 use the Italian ones.
struct DidascalieLingua {
    QString finestra;
    QString pagina;
    std::array<QString, NumeroLingue> lingue;
    QString ok;
    QString annulla;
};
DidascalieLingua DidascalieLinguaPer(int lingua);

// The language a window opens on: the current one, Italian for anything
// outside 2 to 6.
int LinguaIniziale(int lingua);

// The flag of a language (1 to 6), drawn.
QPixmap BandieraLingua(int lingua, int larghezza, int altezza);

class TFormInterprete final : public QDialog {
public:
    static constexpr int kWidth = 798;
    static constexpr int kHeight = 528;

    explicit TFormInterprete(QWidget* parent = nullptr);

    // The language of the checked button (Italian when none of the others).
    int linguaSelezionata() const;
    bool confermato() const { return m_confermato; }
    // Captions the language page in that language.
    void ImpostaDidascalieLingua(int lingua);

protected:
    // Takes the stored position (the size is fixed) and the interface
    // scaling, and the window colour.
    void showEvent(QShowEvent* event) override;

private:
    // "OK": sets, stores and loads the language checked, then closes.
    void conferma();

    QTabWidget* PageControl1;
    QWidget* TabSheet_Lingua;
    std::array<QRadioButton*, NumeroLingue> m_radio{};
    std::array<QToolButton*, NumeroLingue> m_bandiere{};
    QPushButton* Button_OK;
    QPushButton* Button_Annulla;
    bool m_confermato = false;
    bool m_geometriaApplicata = false;
};

// Shows the window on its language page; true when a language was confirmed
// with "OK" (it is then in force, stored and its dictionary read). Changing
// from a language other than Italian tells the user to restart the program
// for the windows already made.
bool ScegliLingua();

} // namespace bralvo
