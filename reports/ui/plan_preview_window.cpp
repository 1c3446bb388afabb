// The plan preview window (see plan_preview_window.h).
#include "reports/ui/plan_preview_window.h"

#include "reports/plan_primitives.h"
#include "reports/ui/busy_cursor.h"
#include "reports/ui/plan_view_widget.h"

#include "cutting/plan_queries.h"

#include "foundation/dialog_service.h"
#include "foundation/file_choice.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/window_placement.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QMenu>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace bralvo {

namespace {

// Proposed by the next save, for the whole run.
QString g_ultimoFile;

QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }

// " (150%)": a factor as the captions show it.
QString Percentuale(double fattore)
{
    return QStringLiteral(" (") + FormattaNumero(0, false, fattore * 100) + QStringLiteral("%)");
}

// The caption is kept untranslated in the "didascalia" property, from which traduci sets the
// visible text. Until traduci has run, the item shows the Italian source. The menu owns the
// action.
QAction* voce(QMenu* menu, const char* nome, const char* didascalia)
{
    QAction* a = menu->addAction(QString::fromUtf8(didascalia));
    a->setObjectName(QString::fromLatin1(nome));
    a->setProperty("didascalia", QString::fromUtf8(didascalia));
    return a;
}

// Qt flips a checkable item before it emits triggered, so a slot that reads isChecked(), as
// Opzioni does, already sees the new state.
QAction* spunta(QMenu* menu, const char* nome, const char* didascalia, bool stato)
{
    QAction* a = voce(menu, nome, didascalia);
    a->setCheckable(true);
    a->setChecked(stato);
    return a;
}

QToolButton* pulsante(QWidget* padre, const char* nome, const QString& testo)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(testo);
    b->setAutoRaise(true);
    return b;
}

} // namespace

// ---- Picture files ----

QString NomeFileImmagine(const QString& scelto)
{
    // A png name is kept as typed, whatever its letter case: "PLAN.PNG" stays. Any other suffix,
    // or none, is replaced by bmp, so "plan.jpg" becomes "plan.bmp". SalvaImmagine chooses the
    // format by the same test, which keeps name and content in agreement.
    if (QFileInfo(scelto).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0)
        return scelto;
    return CambiaEstensione(scelto, QStringLiteral("bmp"));
}

// Converts the picture to the pixel format of `tipo` and writes it as PNG or BMP, depending on the
// suffix of `file`. It returns false for a null picture, an empty name, a failed conversion or a
// failed write, and shows no message; that is left to the caller.
bool SalvaImmagine(const QImage& immagine, int tipo, const QString& file)
{
    if (immagine.isNull() || file.isEmpty())
        return false;
    QImage uscita;
    switch (tipo) {
    case SalvaMonocromatica:
        // Each pixel to the nearer of black and white, as a 1-bit bitmap
        // holds a drawing best (no dither noise over the hatches).
        uscita = immagine.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
        break;
    case Salva8Bit:
        // With 8 bits a pixel the image can hold at most 256 colours, so a picture with more loses
        // some of its shades here.
        uscita = immagine.convertToFormat(QImage::Format_Indexed8);
        // A palette of up to 16 colours would be written with 4 bits a pixel.
        if (uscita.colorCount() < 256)
            uscita.setColorCount(256);
        break;
    default:
        uscita = immagine.convertToFormat(QImage::Format_RGB32);
        break;
    }
    if (uscita.isNull())
        return false;
    const bool png = QFileInfo(file).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
    // The format is given explicitly, so a name with an unknown suffix is still written, as a
    // bitmap.
    QImageWriter scrittore(file, png ? QByteArrayLiteral("png") : QByteArrayLiteral("bmp"));
    return scrittore.write(uscita);
}

// ---- The window ----

TFormAntpSt::TFormAntpSt(const rAnteprima& dati, QWidget* parent)
    : QDialog(parent)
    , m_dati(dati)
{
    // The name is also the key under which RicordaPosForm keeps the position at the end of the
    // constructor, so it must be set before that call, and changing it would lose the stored
    // position.
    setObjectName(QStringLiteral("FormAntpSt"));
    resize(800, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* barra = new QHBoxLayout(Panel1);
    barra->setContentsMargins(0, 0, 0, 0);
    SpeedButton1_zoomMeno = pulsante(Panel1, "SpeedButton1_zoomMeno", QStringLiteral("-"));
    SpeedButton2_zoomPiu = pulsante(Panel1, "SpeedButton2_zoomPiu", QStringLiteral("+"));
    SpeedButton3 = pulsante(Panel1, "SpeedButton3", QStringLiteral("1:1"));
    SpeedButton5_CarMeno = pulsante(Panel1, "SpeedButton5_CarMeno", QStringLiteral("A-"));
    SpeedButton6_CarPiu = pulsante(Panel1, "SpeedButton6_CarPiu", QStringLiteral("A+"));
    SpeedButton4_Esci = pulsante(Panel1, "SpeedButton4_Esci", QStringLiteral("X"));
    // Centred in the window, at every size.
    barra->addStretch();
    for (QToolButton* b : {SpeedButton1_zoomMeno, SpeedButton2_zoomPiu, SpeedButton3, SpeedButton5_CarMeno,
                           SpeedButton6_CarPiu, SpeedButton4_Esci})
        barra->addWidget(b);
    barra->addStretch();
    layout->addWidget(Panel1);

    ScrollBox1 = new PlanViewWidget(QStringLiteral("Image1"), this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    layout->addWidget(ScrollBox1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiainappunti1 = voce(PopupMenu1, "Copiainappunti1", "Copia in appunti");
    PopupMenu1->addSeparator();
    Salvaimmagine1 = voce(PopupMenu1, "Salvaimmagine1", "Salva immagine monocromatica");
    // The three colour items share one caption, so there is a single text to translate; traduci
    // adds the bit depth that tells them apart.
    Salvaimmagineacolori1 = voce(PopupMenu1, "Salvaimmagineacolori1", "Salva immagine a colori");
    Salvaimmagineacolori16bit1 = voce(PopupMenu1, "Salvaimmagineacolori16bit1", "Salva immagine a colori");
    Salvaimmagineacolori32bit1 = voce(PopupMenu1, "Salvaimmagineacolori32bit1", "Salva immagine a colori");
    QAction* separatoreZoom = PopupMenu1->addSeparator();
    Zoom1 = PopupMenu1->addMenu(tra("Zoom ..."));
    Zoom1->setObjectName(QStringLiteral("Zoom1"));
    for (int tag : {100, 150, 200, 300, 400, 500, 800, 1000}) {
        QAction* a = Zoom1->addAction(QString::number(tag) + u'%');
        // The division must be in floating point: 150 / 100 in integers would give 1 instead of
        // 1.5. The entries, 1.0 to 10.0 as factors, lie within the limits set in
        // RidisegnaAnteprima.
        connect(a, &QAction::triggered, this, [this, tag] { ImpostaZoom(tag / 100.0); });
    }
    Riduci1 = voce(PopupMenu1, "Riduci1", "Zoom -");
    Ingrandisci1 = voce(PopupMenu1, "Ingrandisci1", "Zoom +");
    Normale1 = voce(PopupMenu1, "Normale1", "Dimensioni Normali");
    QAction* separatoreCarattere = PopupMenu1->addSeparator();
    RiduciCarattere1 = voce(PopupMenu1, "RiduciCarattere1", "Riduci Carattere");
    IngrandisciCarattere1 = voce(PopupMenu1, "IngrandisciCarattere1", "Ingrandisci Carattere");
    Carattere1 = PopupMenu1->addMenu(tra("Carattere ..."));
    Carattere1->setObjectName(QStringLiteral("Carattere1"));
    // From 0.1 to 6.0 as factors, again within the limits of RidisegnaAnteprima; an entry above
    // 600 would be cut back to 6.0.
    for (int tag : {10, 25, 50, 75, 100, 125, 150, 200, 300, 400, 600}) {
        QAction* a = Carattere1->addAction(QString::number(tag) + u'%');
        connect(a, &QAction::triggered, this, [this, tag] { ImpostaCarattere(tag / 100.0); });
    }
    QAction* separatoreViste = PopupMenu1->addSeparator();
    const OpzioniDisegno& o = m_dati.Opzioni;
    VisualizzaPezzi1 = spunta(PopupMenu1, "VisualizzaPezzi1", "Visualizza Pezzi", o.Pezzi);
    VisualizzaResti1 = spunta(PopupMenu1, "VisualizzaResti1", "Visualizza Resti", o.Resti);
    VisualizzaTagli1 = spunta(PopupMenu1, "VisualizzaTagli1", "Visualizza Tagli", o.Tagli);
    VisualizzaScritte1 = spunta(PopupMenu1, "VisualizzaScritte1", "Visualizza Scritte", o.Scritte);
    VisualizzaColori1 = spunta(PopupMenu1, "VisualizzaColori1", "Visualizza Colori", o.Colori);
    VisualizzaFoto1 = spunta(PopupMenu1, "VisualizzaFoto1", "Visualizza Foto", o.Foto);
    PopupMenu1->addSeparator();
    Chiudi1 = voce(PopupMenu1, "Chiudi1", "Chiudi");

    // Only the drawing has a zoom, a text size and view toggles.
    const bool disegno = m_dati.Disegno;
    // For a ready-made picture the toolbar and these items disappear, leaving copy, save and
    // close. The check items keep their state while hidden.
    Panel1->setVisible(disegno);
    for (QAction* a : {separatoreZoom, Zoom1->menuAction(), Riduci1, Ingrandisci1, Normale1, separatoreCarattere,
                       RiduciCarattere1, IngrandisciCarattere1, Carattere1->menuAction(), separatoreViste,
                       VisualizzaPezzi1, VisualizzaResti1, VisualizzaTagli1, VisualizzaScritte1, VisualizzaColori1})
        a->setVisible(disegno);
    VisualizzaFoto1->setVisible(disegno && DirLavoro.GestioneFoto);

    connect(Copiainappunti1, &QAction::triggered, this, &TFormAntpSt::CopiaInAppunti);
    connect(Salvaimmagine1, &QAction::triggered, this, [this] { Salva(SalvaMonocromatica); });
    connect(Salvaimmagineacolori1, &QAction::triggered, this, [this] { Salva(Salva8Bit); });
    connect(Salvaimmagineacolori16bit1, &QAction::triggered, this, [this] { Salva(Salva16Bit); });
    connect(Salvaimmagineacolori32bit1, &QAction::triggered, this, [this] { Salva(SalvaColori); });
    connect(Riduci1, &QAction::triggered, this, &TFormAntpSt::ZoomMeno);
    connect(Ingrandisci1, &QAction::triggered, this, &TFormAntpSt::ZoomPiu);
    connect(Normale1, &QAction::triggered, this, &TFormAntpSt::DimensioniNormali);
    connect(RiduciCarattere1, &QAction::triggered, this, &TFormAntpSt::CarattereMeno);
    connect(IngrandisciCarattere1, &QAction::triggered, this, &TFormAntpSt::CaratterePiu);
    // Connected to triggered and not to toggled, so only the user's choice redraws; a setChecked()
    // in the code does not.
    for (QAction* a : {VisualizzaPezzi1, VisualizzaResti1, VisualizzaTagli1, VisualizzaScritte1, VisualizzaColori1})
        connect(a, &QAction::triggered, this, &TFormAntpSt::RidisegnaAnteprima);
    // The photo item only shows the state it was given.
    connect(VisualizzaFoto1, &QAction::triggered, this, [this] { VisualizzaFoto1->setChecked(m_dati.Opzioni.Foto); });
    connect(Chiudi1, &QAction::triggered, this, &QDialog::reject);
    connect(SpeedButton1_zoomMeno, &QToolButton::clicked, this, &TFormAntpSt::ZoomMeno);
    connect(SpeedButton2_zoomPiu, &QToolButton::clicked, this, &TFormAntpSt::ZoomPiu);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFormAntpSt::DimensioniNormali);
    connect(SpeedButton5_CarMeno, &QToolButton::clicked, this, &TFormAntpSt::CarattereMeno);
    connect(SpeedButton6_CarPiu, &QToolButton::clicked, this, &TFormAntpSt::CaratterePiu);
    connect(SpeedButton4_Esci, &QToolButton::clicked, this, &QDialog::reject);

    ScrollBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ScrollBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(ScrollBox1->mapToGlobal(p)); });
    // The picture needs its own connection beside that of the view around it, because each reports
    // the point in its own coordinates and has to map it to the screen itself.
    ScrollBox1->Picture()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ScrollBox1->Picture(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(ScrollBox1->Picture()->mapToGlobal(p)); });
    connect(ScrollBox1->Picture(), &ImmaginePiano::puntatore, this, &TFormAntpSt::mostraCoordinate);

    // Has to follow the creation of the menu and the buttons, since it uses their pointers without
    // checking them.
    traduci();
    RicordaPosForm(this, objectName());
}

void TFormAntpSt::traduci()
{
    setWindowTitle(tra("Anteprima di Stampa"));
    // Only items with a stored caption are translated here. Separators and the two submenus have
    // none; the submenu titles are renewed with the current factor in RidisegnaAnteprima.
    for (QAction* a : PopupMenu1->actions()) {
        const QString sorgente = a->property("didascalia").toString();
        if (!sorgente.isEmpty())
            a->setText(DFT(sorgente));
    }
    // Must come after the loop, which gives the three items the bare caption and would wipe out
    // the bit depth.
    const QString colori = tra("Salva immagine a colori");
    Salvaimmagineacolori1->setText(colori + QStringLiteral(" (8 bit)"));
    Salvaimmagineacolori16bit1->setText(colori + QStringLiteral(" (16 bit)"));
    Salvaimmagineacolori32bit1->setText(colori + QStringLiteral(" (32 bit)"));
    SpeedButton3->setToolTip(tra("Dimensioni Normali"));
    SpeedButton4_Esci->setToolTip(tra("Chiudi"));
}

void TFormAntpSt::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The drawing is made once, at the first showing; later ones keep the picture as it is. A
    // preview that is not a drawing has already received its pictures from AnteprimaDisegno.
    if (m_mostrata || !m_dati.Disegno)
        return;
    m_mostrata = true;
    RidisegnaAnteprima();
}

OpzioniDisegno TFormAntpSt::Opzioni() const
{
    OpzioniDisegno o;
    o.Resti = VisualizzaResti1->isChecked();
    o.Pezzi = VisualizzaPezzi1->isChecked();
    o.Tagli = VisualizzaTagli1->isChecked();
    o.Scritte = VisualizzaScritte1->isChecked();
    o.Colori = VisualizzaColori1->isChecked();
    // This remains the value the window was opened with, because a click on the photo item is
    // undone at once.
    o.Foto = VisualizzaFoto1->isChecked();
    return o;
}

void TFormAntpSt::RidisegnaAnteprima()
{
    if (!m_dati.Disegno)
        return;
    // `record` is not used afterwards; the search only proves that the plan still exists. It comes
    // before MostraAttesa, so this early return cannot leave the wait message open.
    Nodo record = NessunNodo;
    if (!CercaPanDisp(m_dati.Piano, record))
        return;
    const int64_t piani = std::max<int64_t>(1, ListePiano.ListaUtilizzati.Conta());
    const bool attesa = DisegnoLento(ListePiano.ListaProdotti.Conta(), piani);
    if (attesa)
        MostraAttesa(tra("Elaboro Disegno"));

    // The one place where the zoom is limited: the buttons and menus store any value and rely on
    // this line. It comes before the captions so that they show the factor really used, for
    // example 1000% when a step asked for 1139%.
    ZoomDisegno = std::clamp(ZoomDisegno, 0.5, 10.0);
    const QString zoom = Percentuale(ZoomDisegno);
    SpeedButton1_zoomMeno->setToolTip(tra("Zoom -") + zoom);
    SpeedButton2_zoomPiu->setToolTip(tra("Zoom +") + zoom);
    Zoom1->setTitle(tra("Zoom ...") + QStringLiteral("   ") + zoom);
    // The text size has its own limits, 5% to 600%: a step down from 0.06 asks for 0.04 and gets
    // 0.05.
    FattoreTesto = std::clamp(FattoreTesto, 0.05, 6.0);
    const QString testo = Percentuale(FattoreTesto);
    SpeedButton5_CarMeno->setToolTip(tra("Diminuisce il carattere delle scritte") + testo);
    SpeedButton6_CarPiu->setToolTip(tra("Aumenta il carattere delle scritte") + testo);
    Carattere1->setTitle(tra("Carattere ...") + QStringLiteral("   ") + testo);

    ContatorePiani = 0;
    // Zoom and text factor are not arguments: they are shared variables and must have their final
    // values before this call.
    ScrollBox1->DisegnaPiano(m_dati.Didascalia, m_dati.Piano, Opzioni());
    if (attesa)
        ChiudiAttesa();
}

// Steps multiply by 1.5, so one step back undoes one step forward except at a limit: from 7.59 the
// next step is cut to 10, and the step back then gives 6.67.
void TFormAntpSt::ZoomMeno() { ImpostaZoom(ZoomDisegno / 1.5); }
void TFormAntpSt::ZoomPiu() { ImpostaZoom(ZoomDisegno * 1.5); }

void TFormAntpSt::ImpostaZoom(double zoom)
{
    ZoomDisegno = zoom;
    RidisegnaAnteprima();
}

void TFormAntpSt::DimensioniNormali()
{
    // Both factors are set before a single redraw; going through ImpostaZoom and ImpostaCarattere
    // would draw the plan twice.
    ZoomDisegno = FattoreTesto = 1.0;
    RidisegnaAnteprima();
}

void TFormAntpSt::CarattereMeno() { ImpostaCarattere(FattoreTesto / 1.5); }
void TFormAntpSt::CaratterePiu() { ImpostaCarattere(FattoreTesto * 1.5); }

void TFormAntpSt::ImpostaCarattere(double fattore)
{
    FattoreTesto = fattore;
    RidisegnaAnteprima();
}

void TFormAntpSt::CopiaInAppunti()
{
    const CursoreAttesa cursore;
    // When there is no picture the clipboard keeps its earlier content.
    const QImage immagine = ScrollBox1->Picture()->ImmagineIntera();
    if (!immagine.isNull())
        QGuiApplication::clipboard()->setImage(immagine);
}

void TFormAntpSt::Salva(int tipo)
{
    // Taken before the dialog opens, so that without a picture the user is not asked for a name in
    // vain.
    const QImage immagine = ScrollBox1->Picture()->ImmagineIntera();
    if (immagine.isNull())
        return;
    const QString cartella = Vuoto(Cartelle.Pdf) ? CartellaArchivi() : CartellaODati(Cartelle.Pdf);
    // The dialog's title repeats the translated menu text, so it also names the chosen bit depth.
    const QString titolo = tipo == SalvaMonocromatica ? Salvaimmagine1->text()
                         : tipo == Salva8Bit         ? Salvaimmagineacolori1->text()
                         : tipo == Salva16Bit        ? Salvaimmagineacolori16bit1->text()
                                                     : Salvaimmagineacolori32bit1->text();
    const QString scelto = dialogs().chooseSaveFile(
        titolo, CartellaDialogo(cartella, g_ultimoFile), SoloNomeFile(g_ultimoFile),
        FiltroDialogo(QStringLiteral("All |*.bmp;*.png|Bitmaps |*.bmp|PNG Image File |*.png")));
    if (scelto.isEmpty())
        return;
    // The name is settled before writing, so the error message and the next proposal both show the
    // file really used.
    const QString file = NomeFileImmagine(scelto);
    bool scritto = false;
    {
        // The inner block ends the busy cursor before an error message can appear.
        const CursoreAttesa cursore;
        scritto = SalvaImmagine(immagine, tipo, file);
    }
    if (!scritto) {
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), file);
        return;
    }
    // Remembered only after a successful write, so a failed attempt does not replace the earlier
    // proposal.
    g_ultimoFile = file;
}

void TFormAntpSt::mostraCoordinate(QPoint p)
{
    // Coordinates are given only over ready-made pictures that ask for them; the tests for 0
    // protect the divisions below.
    if (m_dati.Disegno || !m_dati.Coordinate || m_dati.ScalaX == 0 || m_dati.ScalaY == 0)
        return;
    // Turns a picture pixel back into a coordinate of the drawing, scale first and offset second:
    // pixel 250 at scale 0.5 with offset 20 gives 250 / 0.5 - 20 = 480.
    const double x = p.x() / m_dati.ScalaX - m_dati.OffsetX;
    const double y = p.y() / m_dati.ScalaY - m_dati.OffsetY;
    ScrollBox1->Picture()->setToolTip(FormattaNumero(0, false, x) + u',' + FormattaNumero(0, false, y));
}

void AnteprimaDisegno(const rAnteprima& dati)
{
    // The zoom and text size chosen in the window are its own.
    struct Ripristino {
        // The members read the shared values when `ripristino` is created, and its destructor
        // writes them back on every way out, the early return below included. It is declared
        // before the window, so it is destroyed after it and nothing the window does can outlast
        // the restoring.
        int64_t carattere = CarattereMisure();
        double zoom = ZoomDisegno, fattore = FattoreTesto;
        ~Ripristino()
        {
            CarattereMisure() = carattere;
            ZoomDisegno = zoom;
            FattoreTesto = fattore;
        }
    } ripristino;
    // With neither a drawing nor a picture to show, no window opens at all.
    if (!dati.Disegno && BitmapPagina.isNull() && PagineBitmap.empty())
        return;
    // For a ready-made preview the single page picture takes precedence over the list of pages
    // when both are filled. A drawing gets nothing here; it is made when exec() shows the window.
    TFormAntpSt finestra(dati, FinestraPrincipale());
    if (!dati.Disegno && !BitmapPagina.isNull())
        finestra.ScrollBox1->MostraImmagine(BitmapPagina);
    else if (!dati.Disegno)
        finestra.ScrollBox1->MostraPagine(PagineBitmap);
    finestra.exec();
}

} // namespace bralvo
