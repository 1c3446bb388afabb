// The photo viewer: a picture shown large in a window of its own, either at
// its natural size (scrolling when it does not fit) or fitted to the window.
// Whether it is fitted is the one program-wide choice kept between runs
// (Ultimo.AdattaFoto); the window keeps its geometry in its ".pos" file.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;

namespace bralvo {

class TFormCatImg final : public QDialog {
    Q_OBJECT
public:
    explicit TFormCatImg(const QString& file, QWidget* parent = nullptr);

    // Places the picture by the fit flag: fitted to the window less 4 pixels,
    // or at its natural size; centred either way.
    void AdattaFoto();
    // "Ingrandisci/Riduci": inverts the fit flag and places the picture
    // again.
    void IngrandisciRiduci();
    // Whether a picture was loaded (an unreadable file leaves it empty).
    bool FotoCaricata() const { return !m_immagine.isNull(); }

    QScrollArea* ScrollBox1 = nullptr;
    QWidget* Contenuto = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* BitBtn_Adatta = nullptr;
    QPushButton* BitBtn_Chiudi = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Adatta1 = nullptr;
    QAction* Chiudi1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void traduci();

    QImage m_immagine;
};

// Shows the picture file in the viewer, modally, and frees it on return.
void MostraFoto(const QString& file);

} // namespace bralvo
