// The photo panel and commands of the materials window.
#include "materials/ui/photo_commands.h"

#include "foundation/dialog_service.h"
#include "foundation/file_choice.h"
#include "foundation/file_system.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/translation.h"
#include "materials/item_photos.h"
#include "materials/ui/photo_frame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace bralvo {

// Shows one material's photo and lets the user insert, paste, copy, enlarge or delete it from
// buttons or a menu. The window passes in the current row's code, and the panel keeps it apart
// from the code whose photo was read last, so the disk is read only when the two differ. A new
// picture is first loaded into the frame and then written from the frame to the code's file, so
// the load has to come first. The folder declared here is shared by all panels.
QString CartellaUltimaFoto;

namespace {

// Labels and patterns alternate between the bars, and the text goes through FiltroDialogo before
// the dialog gets it.
const char* const FiltroFoto =
    "All (*.jpg;*.jpeg)|*.jpg;*.jpeg|JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg";

struct Comando {
    const char* nome;
    const char* didascalia;
    const char* suggerimento;
};

// Caption and hint of each command, in the order of the buttons and menu.
const Comando Comandi[] = {
    {"Inserisci", "Inserisci", "Consente di scegliere ed inserire l\u2019immagine relativa al materiale"},
    {"Incolla", "Incolla", "Incolla come foto del materiale l\u2019immagine contenuta negli appunti"},
    {"Copia", "Copia", "Copia l\u2019immagine negli appunti"},
    {"Zoom", "Zoom", "Ingrandisce l'immagine"},
    {"Cancella", "Cancella", "Cancella l'immagine associata al materiale"},
};

} // namespace

PannelloFoto::PannelloFoto(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel3_Foto"));
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    FrameVsFt1 = new TFrameVsFt(this);
    FrameVsFt1->setObjectName(QStringLiteral("FrameVsFt1"));
    colonna->addWidget(FrameVsFt1, 1);

    Panel_ComandiFoto = new QWidget(this);
    Panel_ComandiFoto->setObjectName(QStringLiteral("Panel_ComandiFoto"));
    auto* riga = new QHBoxLayout(Panel_ComandiFoto);
    riga->setContentsMargins(0, 2, 0, 0);
    colonna->addWidget(Panel_ComandiFoto);

    MenuFoto = new QMenu(QStringLiteral("Foto"), this);
    MenuFoto->setObjectName(QStringLiteral("MenuFoto"));
    MenuFoto->setToolTipsVisible(true);

    // These tables hold the addresses of members that are still null, so that the loop can fill
    // them. Their order must match Comandi: at i = 3 the row "Zoom" fills BitBtn_Zoom and Zoom1.
    QPushButton** bottoni[] = {&BitBtn_Inserisci, &BitBtn_Incolla, &BitBtn_Copia, &BitBtn_Zoom, &BitBtn_Cancella};
    QAction** voci[] = {&Inserisci1, &Incolla1, &Copia1, &Zoom1, &Cancella1};
    for (int i = 0; i < 5; ++i) {
        const Comando& c = Comandi[i];
        auto* b = new QPushButton(QString::fromUtf8(c.didascalia), Panel_ComandiFoto);
        b->setObjectName(QStringLiteral("BitBtn_") + QLatin1String(c.nome));
        b->setToolTip(QString::fromUtf8(c.suggerimento));
        riga->addWidget(b);
        *bottoni[i] = b;
        QAction* a = MenuFoto->addAction(QString::fromUtf8(c.didascalia));
        a->setObjectName(QLatin1String(c.nome) + QStringLiteral("1"));
        a->setToolTip(QString::fromUtf8(c.suggerimento));
        *voci[i] = a;
    }
    riga->addStretch(1);

    // Button and menu entry run the same function. The lambdas read m_codiceCorrente when
    // triggered, so they act on the row that is current at that moment.
    const auto collega = [this](QPushButton* b, QAction* a, auto azione) {
        connect(b, &QPushButton::clicked, this, azione);
        connect(a, &QAction::triggered, this, azione);
    };
    collega(BitBtn_Inserisci, Inserisci1, [this] { Inserisci(m_codiceCorrente); });
    collega(BitBtn_Incolla, Incolla1, [this] { Incolla(m_codiceCorrente); });
    collega(BitBtn_Copia, Copia1, [this] { Copia(); });
    collega(BitBtn_Zoom, Zoom1, [this] { Zoom(); });
    collega(BitBtn_Cancella, Cancella1, [this] { Cancella(m_codiceCorrente); });
    connect(FrameVsFt1, &TFrameVsFt::casellaCambiata, this, [this] { RileggiFoto(); });

    Traduci();
    aggiornaComandi();
}

void PannelloFoto::Traduci()
{
    // The Italian captions are the sources: translating again after a change
    // of language starts from them, not from the last translation.
    QPushButton* const bottoni[] = {BitBtn_Inserisci, BitBtn_Incolla, BitBtn_Copia, BitBtn_Zoom, BitBtn_Cancella};
    QAction* const voci[] = {Inserisci1, Incolla1, Copia1, Zoom1, Cancella1};
    for (int i = 0; i < 5; ++i) {
        const Comando& c = Comandi[i];
        const QString didascalia = DFT(QString::fromUtf8(c.didascalia));
        const QString suggerimento = DFT(QString::fromUtf8(c.suggerimento));
        bottoni[i]->setText(didascalia);
        bottoni[i]->setToolTip(suggerimento);
        voci[i]->setText(didascalia);
        voci[i]->setToolTip(suggerimento);
    }
    MenuFoto->setTitle(DFTSpaziato(QStringLiteral("Foto")));
    FrameVsFt1->TraduciComp();
}

void PannelloFoto::MostraComandi(bool visibili)
{
    Panel_ComandiFoto->setVisible(visibili);
    // Calling setVisible on the menu itself would pop it up; its entry in a menu bar is hidden
    // through menuAction.
    MenuFoto->menuAction()->setVisible(visibili);
}

void PannelloFoto::aggiornaComandi()
{
    // FotoVisibile is also false when the code has no photo or the frame's box is unchecked.
    const bool attivi = m_codiceMostrato && !m_codiceMostrato->isEmpty() && FrameVsFt1->FotoVisibile();
    for (QPushButton* b : {BitBtn_Cancella, BitBtn_Zoom, BitBtn_Copia})
        b->setEnabled(attivi);
    for (QAction* a : {Cancella1, Zoom1, Copia1})
        a->setEnabled(attivi);
}

void PannelloFoto::SeguiRigaCorrente(const QString& codice)
{
    // Stored before the test below, so the commands follow the row even while the panel is hidden.
    // The shown code is left alone then, and a later call with the panel visible notices the
    // difference.
    m_codiceCorrente = codice.trimmed();
    // An empty optional equals no string, not even an empty one, so the first call on a visible
    // panel gets through even with a blank code.
    if (isHidden() || m_codiceMostrato == m_codiceCorrente)
        return;
    m_codiceMostrato = m_codiceCorrente;
    if (m_codiceCorrente.isEmpty())
        FrameVsFt1->SvuotaFoto();
    else
        FrameVsFt1->LeggiFoto(FileFotoArticolo(m_codiceCorrente), true);
    aggiornaComandi();
}

void PannelloFoto::RileggiFoto()
{
    // Forgetting the shown code makes the comparison in SeguiRigaCorrente fail, which forces the
    // same code to be read again.
    m_codiceMostrato.reset();
    SeguiRigaCorrente(m_codiceCorrente);
}

void PannelloFoto::salvaFotoArticolo(const QString& codice)
{
    if (codice.isEmpty()) {
        FrameVsFt1->SvuotaFoto();
        return;
    }
    const QString file = FileFotoArticolo(codice);
    if (!FrameVsFt1->SalvaFoto(file))
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), file);
}

void PannelloFoto::Inserisci(const QString& codice)
{
    m_codiceCorrente = codice.trimmed();
    const QString scelto =
        dialogs().chooseOpenFile(QString(), CartellaDialogo(CartellaUltimaFoto, QString()), QString(),
                                 FiltroDialogo(QString::fromLatin1(FiltroFoto)));
    if (scelto.isEmpty())
        return;
    CartellaUltimaFoto = QFileInfo(scelto).absolutePath();
    if (!FrameVsFt1->CaricaFoto(scelto)) {
        // Nothing is stored; the code keeps the photo it had.
        AvvisoTesto(QStringLiteral("Il file scelto non contiene un'immagine valida: "), scelto);
        // CaricaFoto has emptied the frame on failure, so the stored photo must be read back.
        RileggiFoto();
        return;
    }
    // With a blank code this empties the frame again, and the steps after it find no picture to
    // centre or to enable commands for.
    salvaFotoArticolo(m_codiceCorrente);
    FrameVsFt1->CentraFoto();
    // Marks the code as already shown, so the next SeguiRigaCorrente for this row does not read
    // the file again.
    m_codiceMostrato = m_codiceCorrente;
    aggiornaComandi();
}

void PannelloFoto::Incolla(const QString& codice)
{
    m_codiceCorrente = codice.trimmed();
    const QMimeData* dati = QApplication::clipboard()->mimeData();
    // A clipboard without data, without an image or with one that does not convert ends as a null
    // image, and one test handles them alike.
    const QImage appunti = dati && dati->hasImage() ? qvariant_cast<QImage>(dati->imageData()) : QImage();
    if (appunti.isNull() || appunti.width() <= 0 || appunti.height() <= 0) {
        AvvisoTradotto(QStringLiteral("L\u2019immagine contenuta negli appunti non \u00e8 compatibile"));
        return;
    }
    // The picture reaches the photo as the program has always stored pasted
    // pictures: a bitmap file, that bitmap as a JPEG file with the default
    // settings, and that JPEG file loaded into the frame.
    const QString bmp = FileAppuntiBmp();
    const QString jpg = FileAppuntiJpg();
    if (!appunti.save(bmp, "BMP")) {
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), bmp);
        return;
    }
    // If the bitmap cannot be read back, the QImage is null and its save returns false, so that
    // case is reported here too. The frame has not been touched yet and keeps its photo.
    if (!QImage(bmp).save(jpg, "JPG")) {
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), jpg);
        return;
    }
    // The loaded file is a JPEG, so the frame keeps its bytes and stores them as they are, without
    // a second compression.
    if (FrameVsFt1->CaricaFoto(jpg)) {
        salvaFotoArticolo(m_codiceCorrente);
        FrameVsFt1->CentraFoto();
    }
    m_codiceMostrato = m_codiceCorrente;
    aggiornaComandi();
}

void PannelloFoto::Copia()
{
    if (!FrameVsFt1->FotoVisibile())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::clipboard()->setImage(FrameVsFt1->Immagine());
    QApplication::restoreOverrideCursor();
}

void PannelloFoto::Zoom() { FrameVsFt1->ApriVisualizzatore(); }

void PannelloFoto::Cancella(const QString& codice)
{
    m_codiceCorrente = codice.trimmed();
    if (m_codiceCorrente.isEmpty())
        return;
    if (!ChiediTesto(QStringLiteral("Confermi la cancellazione della foto associata al materiale: "),
                     m_codiceCorrente))
        return;
    const QString file = findExistingPath(FileFotoArticolo(m_codiceCorrente));
    // A code without a photo file skips the removal and still empties the frame; a failed removal
    // leaves the picture in place.
    if (fileExists(file) && !removeFile(file)) {
        MostraErroreTesto(QStringLiteral("Impossibile cancellare il file: "), file);
        return;
    }
    // m_codiceMostrato is kept; it is the hidden picture that makes aggiornaComandi disable the
    // commands.
    FrameVsFt1->SvuotaFoto();
    aggiornaComandi();
}

} // namespace bralvo
