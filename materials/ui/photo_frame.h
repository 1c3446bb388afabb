// The photo frame: a white panel that shows one picture, with a check box in
// its top left corner that shows or hides it. The materials window holds one
// and the main window one beside each table; a click on the shown picture
// opens it large in the photo viewer, and the picture is fitted again
// whenever the panel changes size. The frame keeps the picture it shows, so
// the photo commands can copy it, store it as a code's photo or hand it to
// the viewer.
#pragma once

#include <QByteArray>
#include <QFrame>
#include <QImage>
#include <QString>

class QCheckBox;
class QLabel;

namespace bralvo {

class TFrameVsFt final : public QFrame {
    Q_OBJECT
public:
    explicit TFrameVsFt(QWidget* parent = nullptr);

    // Shows the file: the picture is shown when the box is checked and the
    // name is not empty; then it is loaded at its natural size and, with
    // `centra`, fitted and centred. A file that is not a readable picture
    // leaves the frame empty.
    void LeggiFoto(const QString& file, bool centra);
    // Loads the file at its natural size when the box is checked and the file
    // exists. False when nothing was loaded; a file that exists but is not a
    // readable picture also empties the frame.
    bool LeggiFotoDaFile(const QString& file);
    // Loads the file at its natural size whatever the box shows; the picture
    // is shown only while the box is checked. False, and the frame emptied,
    // when the file is not a readable picture. The photo commands load
    // through it, so that a photo inserted while the box is unchecked is
    // still the one stored.
    bool CaricaFoto(const QString& file);
    // Fits a picture larger than the panel and centres it.
    void CentraFoto();
    // Translates the check box when a translation is active.
    void TraduciComp();

    // Whether a picture is loaded, and whether it is shown.
    bool FotoCaricata() const { return !m_immagine.isNull(); }
    bool FotoVisibile() const;
    // Shows or hides the loaded picture (a frame without a picture shows
    // nothing either way).
    void ImpostaFotoVisibile(bool visibile);
    // Forgets the picture.
    void SvuotaFoto();
    // The picture held, decoded.
    const QImage& Immagine() const { return m_immagine; }
    // Writes the picture held as a JPEG file: the bytes it was read from when
    // they are JPEG, so a photo is not compressed again each time it is
    // stored; otherwise encoded with the default quality. False when there
    // is no picture or the file could not be written; a missing folder is
    // made first.
    bool SalvaFoto(const QString& file) const;
    // Saves the picture to "FotoTemp.jpg" and shows it in the photo viewer;
    // only while the picture is shown and the box checked (the click on the
    // picture or panel, and the command "Zoom").
    void ApriVisualizzatore();

    QWidget* Panel_Foto = nullptr;
    QLabel* Image_Foto = nullptr;
    QCheckBox* CheckBox_VisFoto = nullptr;

signals:
    // The user checked or unchecked the box.
    void casellaCambiata(bool selezionata);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QImage m_immagine;
    QByteArray m_datiJpeg; // the file's bytes when it was a JPEG file
};

} // namespace bralvo
