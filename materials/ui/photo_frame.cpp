// The photo frame.
#include "materials/ui/photo_frame.h"

#include "foundation/file_system.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/translation.h"
#include "foundation/ui/translators.h"
#include "foundation/working_mode.h"
#include "materials/item_photos.h"
#include "materials/ui/photo_viewer.h"

#include <QBuffer>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSaveFile>
#include <QVBoxLayout>

namespace bralvo {

namespace {

// Reads a picture file, holds the decoded picture together with its original JPEG bytes, and shows
// it on a white panel with a box that hides it. CaricaFoto fills the picture, the bytes and the
// label, and SvuotaFoto clears all three, so they stay in step; the other loaders go through these
// two. Placing is a separate step, done by CentraFoto after a load or when the panel is resized.
// Saving and the viewer work from the held picture, not from the label.
struct ImmagineLetta {
    QImage immagine;
    // Stays empty for other formats, which tells SalvaFoto to encode the picture anew.
    QByteArray datiJpeg;
};

// The picture in the file and, when the file is a JPEG, its bytes. A file
// that cannot be read or decoded, or that decodes to a picture without a
// size, gives no picture: placing it would divide by its size.
ImmagineLetta leggiImmagine(const QString& file)
{
    ImmagineLetta letta;
    QFile f(findExistingPath(file));
    if (!f.open(QIODevice::ReadOnly))
        return letta;
    // The bytes are read once, then both decoded and kept. The file is closed on return, so a
    // caller may write to the same path afterwards.
    const QByteArray dati = f.readAll();
    QBuffer buffer;
    buffer.setData(dati);
    QImageReader lettore(&buffer);
    const QImage immagine = lettore.read();
    if (immagine.isNull() || immagine.width() <= 0 || immagine.height() <= 0)
        return letta;
    letta.immagine = immagine;
    // The format comes from the content, as the buffer has no file name: a PNG named photo.jpg
    // gives "png", and its bytes are not kept.
    if (lettore.format() == "jpeg")
        letta.datiJpeg = dati;
    return letta;
}

void posiziona(QLabel* immagine, const rPosFoto& p) { immagine->setGeometry(p.Sinistra, p.Alto, p.Larghezza, p.Altezza); }

} // namespace

TFrameVsFt::TFrameVsFt(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameVsFt"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel_Foto = new QWidget(this);
    Panel_Foto->setObjectName(QStringLiteral("Panel_Foto"));
    Panel_Foto->setAutoFillBackground(true);
    QPalette bianco = Panel_Foto->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    Panel_Foto->setPalette(bianco);
    layout->addWidget(Panel_Foto);

    // Label and box are in no layout, so the label can take any position and size on the panel.
    Image_Foto = new QLabel(Panel_Foto);
    Image_Foto->setObjectName(QStringLiteral("Image_Foto"));
    // The label always stretches its picture to its own size: at the
    // natural size that shows the picture as it is.
    Image_Foto->setScaledContents(true);
    Image_Foto->hide();

    CheckBox_VisFoto = new QCheckBox(Panel_Foto);
    CheckBox_VisFoto->setObjectName(QStringLiteral("CheckBox_VisFoto"));
    CheckBox_VisFoto->setToolTip(QStringLiteral("Visualizza/Nasconde Foto"));
    // Checked before the connection is made, so construction does not emit casellaCambiata.
    CheckBox_VisFoto->setChecked(true);
    CheckBox_VisFoto->move(2, 2);
    CheckBox_VisFoto->adjustSize();
    CheckBox_VisFoto->raise();
    connect(CheckBox_VisFoto, &QCheckBox::toggled, this, [this](bool selezionata) {
        ImpostaFotoVisibile(selezionata);
        emit casellaCambiata(selezionata);
    });

    Panel_Foto->installEventFilter(this);
    Image_Foto->installEventFilter(this);
}

// isHidden looks at the label's own state; isVisible would also be false while the window around
// it is not shown.
bool TFrameVsFt::FotoVisibile() const { return !Image_Foto->isHidden(); }

void TFrameVsFt::ImpostaFotoVisibile(bool visibile) { Image_Foto->setVisible(visibile && FotoCaricata()); }

void TFrameVsFt::SvuotaFoto()
{
    m_immagine = QImage();
    m_datiJpeg.clear();
    Image_Foto->clear();
    Image_Foto->hide();
}

bool TFrameVsFt::CaricaFoto(const QString& file)
{
    ImmagineLetta letta = leggiImmagine(file);
    if (letta.immagine.isNull()) {
        SvuotaFoto();
        return false;
    }
    m_immagine = std::move(letta.immagine);
    m_datiJpeg = std::move(letta.datiJpeg);
    Image_Foto->setPixmap(QPixmap::fromImage(m_immagine));
    // Only the size is set here; the label keeps its previous position until CentraFoto runs.
    Image_Foto->resize(m_immagine.size());
    Image_Foto->setVisible(CheckBox_VisFoto->isChecked());
    return true;
}

bool TFrameVsFt::LeggiFotoDaFile(const QString& file)
{
    // A picture that is not loaded is also dropped, so that checking the box
    // again never shows the photo of another code.
    if (!CheckBox_VisFoto->isChecked() || !fileExists(findExistingPath(file))) {
        SvuotaFoto();
        return false;
    }
    return CaricaFoto(file);
}

void TFrameVsFt::LeggiFoto(const QString& file, bool centra)
{
    if (!CheckBox_VisFoto->isChecked() || file.isEmpty()) {
        SvuotaFoto();
        return;
    }
    if (LeggiFotoDaFile(file) && centra)
        CentraFoto();
}

void TFrameVsFt::CentraFoto()
{
    if (!FotoCaricata())
        return;
    // Placing starts from the picture's natural size each time, so repeated resizing does not add
    // up rounding.
    if (const auto p = CentraFotoInPannello(m_immagine.size(), Panel_Foto->size()))
        posiziona(Image_Foto, *p);
}

void TFrameVsFt::TraduciComp()
{
    if (TraduzioneAttiva())
        TraduciCheckBox(CheckBox_VisFoto);
}

bool TFrameVsFt::SalvaFoto(const QString& file) const
{
    if (!FotoCaricata())
        return false;
    const QString percorso = findExistingPath(file);
    if (refuseProtectedFile(percorso))
        return false;
    const QString cartella = QFileInfo(percorso).absolutePath();
    if (!folderExists(cartella))
        CreaCartella(cartella);
    // QSaveFile writes to a temporary file and replaces the target only at commit, so the early
    // returns below leave an existing photo as it was. After a failed write commit returns false,
    // so that error still reaches the caller.
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (!m_datiJpeg.isEmpty())
        f.write(m_datiJpeg);
    else if (!m_immagine.save(&f, "JPG"))
        return false;
    return f.commit();
}

void TFrameVsFt::ApriVisualizzatore()
{
    if (!FotoVisibile() || !CheckBox_VisFoto->isChecked())
        return;
    const QString temporaneo = FileFotoTemp();
    // The viewer is given a file name, so the held picture is written out first.
    if (!SalvaFoto(temporaneo)) {
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), temporaneo);
        return;
    }
    MostraFoto(temporaneo);
}

bool TFrameVsFt::eventFilter(QObject* oggetto, QEvent* evento)
{
    // A panel of another size fits the picture to itself again.
    if (oggetto == Panel_Foto && evento->type() == QEvent::Resize)
        CentraFoto();
    if ((oggetto == Panel_Foto || oggetto == Image_Foto) && evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        ApriVisualizzatore();
        // Ends the event here; otherwise a release on the label would be passed on to the panel,
        // and this filter would open the viewer a second time.
        return true;
    }
    return QFrame::eventFilter(oggetto, evento);
}

} // namespace bralvo
