// The photo viewer.
#include "materials/ui/photo_viewer.h"

#include "foundation/file_system.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "foundation/ui/window_placement.h"
#include "materials/item_photos.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace bralvo {

// Shows one picture in a dialog, either fitted to the window or at natural size inside a scroll
// box. The constructor builds the widgets, translates their texts, loads the file into m_immagine
// and gives Image1 the pixmap once. After that only AdattaFoto decides where the picture goes, and
// it runs on show, on each resize and when the fit choice is flipped. That choice lives in the
// shared Ultimo.AdattaFoto, not in the window, so the next viewer opens with it. A left click
// released on the picture or around it closes the dialog, while the context menu offers the same
// two commands as the buttons.
TFormCatImg::TFormCatImg(const QString& file, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormCatImg"));
    setWindowTitle(QStringLiteral("Visualizza Foto"));
    resize(640, 480);

    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    auto* barra = new QHBoxLayout;
    barra->setContentsMargins(2, 2, 2, 2);
    BitBtn_Adatta = new QPushButton(this);
    BitBtn_Adatta->setObjectName(QStringLiteral("BitBtn_Adatta"));
    BitBtn_Adatta->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    BitBtn_Adatta->setToolTip(QStringLiteral("Ingrandisci/Riduci"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    BitBtn_Adatta->setAutoDefault(false);
    BitBtn_Chiudi = new QPushButton(this);
    BitBtn_Chiudi->setObjectName(QStringLiteral("BitBtn_Chiudi"));
    BitBtn_Chiudi->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    BitBtn_Chiudi->setToolTip(QStringLiteral("Chiudi"));
    BitBtn_Chiudi->setAutoDefault(false);
    BitBtn_Chiudi->hide();
    barra->addWidget(BitBtn_Adatta);
    barra->addWidget(BitBtn_Chiudi);
    barra->addStretch(1);
    colonna->addLayout(barra);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // AdattaFoto sets the size of Contenuto itself; a resizable content widget would be stretched
    // by the scroll area and lose that size.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setAlignment(Qt::AlignCenter);
    // Created without a parent because setWidget below hands its ownership to the scroll area.
    Contenuto = new QWidget;
    Image1 = new QLabel(Contenuto);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The label stretches its pixmap to its own geometry, so changing between fitted and natural
    // size only needs a new geometry, never a new pixmap.
    Image1->setScaledContents(true);
    ScrollBox1->setWidget(Contenuto);
    colonna->addWidget(ScrollBox1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Adatta1 = PopupMenu1->addAction(QStringLiteral("Ingrandisci/Riduci"));
    Adatta1->setObjectName(QStringLiteral("Adatta1"));
    Chiudi1 = PopupMenu1->addAction(QStringLiteral("Chiudi"));
    Chiudi1->setObjectName(QStringLiteral("Chiudi1"));
    // The requested point is in the coordinates of the widget that was clicked, so each connection
    // captures its own w to map it to the screen.
    for (QWidget* w : {static_cast<QWidget*>(this), ScrollBox1->viewport(), Contenuto, static_cast<QWidget*>(Image1)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& p) { PopupMenu1->exec(w->mapToGlobal(p)); });
    }
    // These widgets cover the dialog, so clicks on them are caught by eventFilter;
    // mouseReleaseEvent handles those that reach the dialog itself.
    for (QObject* o : {static_cast<QObject*>(ScrollBox1->viewport()), static_cast<QObject*>(Contenuto),
                       static_cast<QObject*>(Image1)})
        o->installEventFilter(this);

    connect(BitBtn_Adatta, &QPushButton::clicked, this, &TFormCatImg::IngrandisciRiduci);
    connect(Adatta1, &QAction::triggered, this, &TFormCatImg::IngrandisciRiduci);
    connect(BitBtn_Chiudi, &QPushButton::clicked, this, &QDialog::close);
    connect(Chiudi1, &QAction::triggered, this, &QDialog::close);

    traduci();

    // An unreadable file, or one that decodes to a picture without a size,
    // leaves the viewer empty.
    if (const QString percorso = findExistingPath(file); fileExists(percorso)) {
        const QImage immagine(percorso);
        if (immagine.width() > 0 && immagine.height() > 0)
            m_immagine = immagine;
    }
    if (FotoCaricata())
        Image1->setPixmap(QPixmap::fromImage(m_immagine));
    // The object name set at the top of the constructor is passed on here, so it has to be
    // assigned before this call.
    RicordaPosForm(this, objectName());
}

void TFormCatImg::traduci()
{
    // Each text is replaced by its own translation, so the widgets must already exist with their
    // source texts, and a second call would look up text that is already translated.
    setWindowTitle(DFT(windowTitle()));
    Adatta1->setText(DFT(Adatta1->text()));
    BitBtn_Adatta->setToolTip(DFT(BitBtn_Adatta->toolTip()));
    Chiudi1->setText(DFT(Chiudi1->text()));
    BitBtn_Chiudi->setToolTip(DFT(BitBtn_Chiudi->toolTip()));
}

void TFormCatImg::AdattaFoto()
{
    // A fitted picture never needs the scroll bars; left on, a bar shown for
    // the natural size would narrow the window and keep itself needed.
    const Qt::ScrollBarPolicy barre = Ultimo.AdattaFoto ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    ScrollBox1->setHorizontalScrollBarPolicy(barre);
    ScrollBox1->setVerticalScrollBarPolicy(barre);
    // This is the size of the whole scroll box, not of its viewport, so a visible scroll bar does
    // not change the measure the picture is placed by.
    const QSize finestra = ScrollBox1->size();
    const auto p = FotoCaricata() ? AdattaFotoAFinestra(m_immagine.size(), finestra, Ultimo.AdattaFoto) : std::nullopt;
    if (!p) {
        Image1->hide();
        return;
    }
    // The scroll box centres a picture smaller than the window. One larger
    // than the window would go off its left and top edges when centred;
    // here the window scrolls to the same view instead, so that the rest of
    // the picture can still be scrolled into sight.
    Contenuto->resize(p->Larghezza, p->Altezza);
    Image1->setGeometry(0, 0, p->Larghezza, p->Altezza);
    Image1->show();
    // A negative offset means the picture sticks out on that side: a Sinistra of -180 scrolls to
    // 180, while a positive one gives 0 and leaves the centring to the scroll box.
    ScrollBox1->horizontalScrollBar()->setValue(std::max(0, -p->Sinistra));
    ScrollBox1->verticalScrollBar()->setValue(std::max(0, -p->Alto));
}

void TFormCatImg::IngrandisciRiduci()
{
    Ultimo.AdattaFoto = !Ultimo.AdattaFoto;
    AdattaFoto();
}

void TFormCatImg::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    AdattaFoto();
}

void TFormCatImg::showEvent(QShowEvent* evento)
{
    // The picture is placed again here because showing the dialog need not come with a resize that
    // would do it.
    QDialog::showEvent(evento);
    AdattaFoto();
}

void TFormCatImg::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        close();
    else
        QDialog::mouseReleaseEvent(evento);
}

bool TFormCatImg::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        // Consuming the release keeps it from travelling on to the parent widgets. Other buttons
        // fall through to the default handling.
        close();
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

void MostraFoto(const QString& file)
{
    TFormCatImg finestra(file);
    finestra.exec();
}

} // namespace bralvo
