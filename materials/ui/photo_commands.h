// The photo panel of the materials window: the photo frame of the current
// row's material and the photo commands ("Inserisci", "Incolla", "Copia",
// "Zoom", "Cancella") as buttons and as the menu " Foto ". The window places
// the panel, hands it the current row's code as the row changes, and shows
// the commands only when it is opened for maintenance; each command is also
// a function it may call with that code.
#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QAction;
class QMenu;
class QPushButton;

namespace bralvo {

class TFrameVsFt;

class PannelloFoto final : public QWidget {
    Q_OBJECT
public:
    explicit PannelloFoto(QWidget* parent = nullptr);

    // The commands, each on the code of the current row (trimmed here).
    // "Inserisci": a picture chosen in the open dialog becomes the code's
    // photo.
    void Inserisci(const QString& codice);
    // "Incolla": the clipboard's picture becomes the code's photo, by way of
    // "Image.bmp" and "Image.jpg"; a clipboard without one gives a notice.
    void Incolla(const QString& codice);
    // "Copia": the picture shown onto the clipboard.
    void Copia();
    // "Zoom": the picture shown, in the photo viewer.
    void Zoom();
    // "Cancella": after the question, the code's photo file is deleted.
    void Cancella(const QString& codice);

    // Follows the current row: while the panel is visible, a code other
    // than the one shown last has its photo read, fitted and centred.
    void SeguiRigaCorrente(const QString& codice);
    // Reads the current row's photo again (after the window's splitters
    // moved, or the frame's box was checked or unchecked).
    void RileggiFoto();
    // Shows or hides the command buttons and the menu (shown only when the
    // window is opened for maintenance).
    void MostraComandi(bool visibili);
    // Translates the captions and hints when a translation is active.
    void Traduci();

    // The code whose photo is shown, when one was read since it was last
    // forgotten.
    const std::optional<QString>& CodiceMostrato() const { return m_codiceMostrato; }

    TFrameVsFt* FrameVsFt1 = nullptr;
    QWidget* Panel_ComandiFoto = nullptr;
    QPushButton* BitBtn_Inserisci = nullptr;
    QPushButton* BitBtn_Incolla = nullptr;
    QPushButton* BitBtn_Copia = nullptr;
    QPushButton* BitBtn_Zoom = nullptr;
    QPushButton* BitBtn_Cancella = nullptr;
    QMenu* MenuFoto = nullptr;
    QAction* Inserisci1 = nullptr;
    QAction* Incolla1 = nullptr;
    QAction* Copia1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Cancella1 = nullptr;

private:
    // The frame's picture written as the code's photo; with a blank code the
    // picture is hidden and nothing is written.
    void salvaFotoArticolo(const QString& codice);
    // "Cancella", "Zoom" and "Copia" are enabled while a code is shown and
    // its picture visible.
    void aggiornaComandi();

    std::optional<QString> m_codiceMostrato;
    QString m_codiceCorrente;
};

// The folder of the picture chosen last in "Inserisci", where the next open
// dialog starts (the data folder until a picture was chosen).
extern QString CartellaUltimaFoto;

} // namespace bralvo
