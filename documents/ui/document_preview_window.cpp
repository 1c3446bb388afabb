// The document preview (see document_preview_window.h).
#include "documents/ui/document_preview_window.h"

#include "documents/template_renderer.h"

#include "reports/ui/plan_preview_window.h"

#include "foundation/dialog_service.h"
#include "foundation/file_choice.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace bralvo {

// Shows the page in BitmapDocumento in a modal window from which points can be read and the image
// copied or saved. AnteprimaDocumento stores the scales and offsets of the drawing, and each mouse
// release on the page turns a pixel into sheet coordinates with them. Choosing to edit the
// template closes the window and leaves ModificaModuloScelta true for the caller. The page must be
// rendered beforehand, because the window takes its pixmap and size when it is built.
bool ModificaModuloScelta = false;
// The last point released on a page; it outlives the window, and a new preview does not reset it.
int64_t PuntoXDocumento = 0;
int64_t PuntoYDocumento = 0;
QString UltimaImmagineDocumento;

namespace {

double g_scalaX = 1, g_scalaY = 1, g_offsetX = 0, g_offsetY = 0, g_scostamento = 0;

// Shows the wait cursor for the life of the object, so that it is put back on every way out of the
// block, exceptions included.
class Clessidra {
public:
    Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { QApplication::restoreOverrideCursor(); }
};

} // namespace

QPoint PuntoDocumento(QPoint pixel)
{
    // Undoes the scaling first and the offsets after: pixel 250 at scale 2 with an offset of 5 and
    // no further shift gives 120.
    const double x = DividiReale(pixel.x(), g_scalaX) - g_offsetX - g_scostamento;
    const double y = DividiReale(pixel.y(), g_scalaY) - g_offsetY - g_scostamento;
    return {int(ArrotondaPari(x)), int(ArrotondaPari(y))};
}

TFormAntpStDoc::TFormAntpStDoc(bool modifica, const QString& titolo, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAntpStDoc"));
    setWindowTitle(titolo.isEmpty() ? DFT(QStringLiteral("Anteprima di Stampa")) : titolo);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(BitmapDocumento));
    // The whole page at its own size (a label without a parent yet would be
    // capped to part of the screen, showing the middle of the page and
    // shifting the clicked points).
    Image1->resize(BitmapDocumento.size());
    // A plain QLabel has no click signal, so the dialog watches its mouse events instead.
    Image1->installEventFilter(this);
    ScrollBox1->setWidget(Image1);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ScrollBox1);

    // Qt builds the context menu from the actions added to the dialog, in the order of addAction;
    // the separator therefore has to be added between its neighbours.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto voce = [this](const char* nome, const char* testo, auto azione) {
        auto* a = new QAction(DFT(QString::fromUtf8(testo)), this);
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, azione);
        addAction(a);
        return a;
    };
    ModificaModulo1 = voce("ModificaModulo1", "Modifica Modulo", [this] { ModificaModulo(); });
    // Hiding this action also turns off the double click, which tests its visibility.
    ModificaModulo1->setVisible(modifica);
    voce("Coordinatepunto1", "Coordinate punto", [this] { CoordinatePunto(); });
    voce("Copiainappunti1", "Copia in appunti", [this] { CopiaInAppunti(); });
    voce("Salvaimmagine1", "Salva immagine monocromatica", [this] { Salva(SalvaMonocromatica); });
    auto* separatore = new QAction(this);
    separatore->setSeparator(true);
    addAction(separatore);
    voce("Salvaimmagineacolori1", "Salva immagine a colori (8 bit)", [this] { Salva(Salva8Bit); });
    voce("Salvaimmagineacolori16bit1", "Salva immagine a colori (16 bit)", [this] { Salva(Salva16Bit); });
    voce("Salvaimmagineacolori32bit1", "Salva immagine a colori (32 bit)", [this] { Salva(SalvaColori); });

    // Without a stored size: large enough to read the page.
    resize(std::min(BitmapDocumento.width() + 40, 1000), std::min(BitmapDocumento.height() + 40, 720));
    RicordaPosForm(this, objectName());
}

bool TFormAntpStDoc::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == Image1) {
        // The position is relative to the label, which has the size of the bitmap, so it is a page
        // pixel wherever the view is scrolled.
        if (evento->type() == QEvent::MouseButtonRelease)
            PuntoRilasciato(static_cast<QMouseEvent*>(evento)->position().toPoint());
        else if (evento->type() == QEvent::MouseButtonDblClick && ModificaModulo1->isVisible())
            ModificaModulo();
    }
    return QDialog::eventFilter(oggetto, evento);
}

void TFormAntpStDoc::PuntoRilasciato(QPoint pixel)
{
    const QPoint p = PuntoDocumento(pixel);
    PuntoXDocumento = p.x();
    PuntoYDocumento = p.y();
    Image1->setToolTip(FormattaNumero(0, false, double(p.x())) + u',' + FormattaNumero(0, false, double(p.y())));
}

void TFormAntpStDoc::CoordinatePunto()
{
    MostraMessaggio(DFT(QStringLiteral("Le coordinate del punto sono")) + QStringLiteral(": x = ")
                    + QString::number(PuntoXDocumento) + QStringLiteral("     y = ") + QString::number(PuntoYDocumento));
}

void TFormAntpStDoc::ModificaModulo()
{
    // Has to be set by this path alone, as closing the window in another way must leave it false.
    ModificaModuloScelta = true;
    accept();
}

void TFormAntpStDoc::CopiaInAppunti()
{
    const Clessidra clessidra;
    QGuiApplication::clipboard()->setImage(BitmapDocumento);
}

void TFormAntpStDoc::Salva(int tipo)
{
    const QString cartella = CartellaODati(Cartelle.Pdf);
    const QString scelto = dialogs().chooseSaveFile(
        windowTitle(), CartellaDialogo(cartella, UltimaImmagineDocumento), SoloNomeFile(UltimaImmagineDocumento),
        FiltroDialogo(QStringLiteral("All (*.jpg;*.bmp)|*.jpg;*.bmp;|JPEG Image File (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp")));
    // An empty name means that nothing was chosen, and the remembered name stays.
    if (scelto.isEmpty())
        return;
    // Whatever the name chosen, the page is written as a bitmap.
    const QString file = ImpostaEstensione(scelto, QStringLiteral("bmp"));
    bool scritto = false;
    {
        // The inner block ends the wait cursor before an error message can appear.
        const Clessidra clessidra;
        scritto = SalvaImmagine(BitmapDocumento, tipo, file);
    }
    if (!scritto) {
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), file);
        return;
    }
    // Remembered only after a successful save, and as chosen rather than with the forced
    // extension; it proposes folder and name the next time.
    UltimaImmagineDocumento = scelto;
}

void AnteprimaDocumento(bool modifica, const QString& titolo, double scalaX, double scalaY, double offsetX,
                        double offsetY, double scostamento)
{
    // Cleared before the test for an empty bitmap, so that a caller never reads the answer of an
    // earlier preview.
    ModificaModuloScelta = false;
    g_scalaX = scalaX;
    g_scalaY = scalaY;
    g_offsetX = offsetX;
    g_offsetY = offsetY;
    // A shift above 1 is reduced by 2 before it enters the point conversion: 6 becomes 4, while 1
    // stays 1.
    g_scostamento = scostamento > 1 ? scostamento - 2 : scostamento;
    if (BitmapDocumento.isNull())
        return;
    TFormAntpStDoc finestra(modifica, titolo);
    finestra.exec();
}

} // namespace bralvo
