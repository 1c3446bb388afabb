// The windows that pick the banded sides or the 45-degree ends of a piece.
// Controls keep fixed places; each change of the flags redraws the sides or
// ends and shows the reference with its new code.
#include "cutting/ui/edge_banding_window.h"

#include "foundation/translation.h"
#include "foundation/ui/form_domand.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/translators.h"
#include "foundation/ui/wait_window.h"
#include "foundation/working_mode.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>

namespace bralvo {

namespace {

// Two modal dialogs turn a piece's reference into flags and back. Each constructor places its
// controls, lets the shared frame translate and scale them, then decodes the flags from the
// reference and draws them. Clicks on a side, an end or a preset build a new set of flags and pass
// it to Imposta, which stores it, redraws and recodes the text on show. The calling functions run
// the dialog and recode the original reference after "OK"; otherwise they hand it back as it was.
// The order table step chooses between the two by working mode and stores the result in the grid.
constexpr int kPannelloBasso = 50;
constexpr int kAltezzaBottone = 27;

// Colours of a side: banded red, plain cream (system colour values).
constexpr int kColoreBordato = 255;
// The red component sits in the low byte: 255 is pure red, and 15793151 is hexadecimal F0FBFF, so
// red 255, green 251, blue 240. ColoreQt converts this order for Qt, so the number must not go to
// QColor directly.
constexpr int kColoreLibero = 15793151;

// The label belongs to `genitore`, which deletes it; callers keep a plain pointer and must not
// free it.
QLabel* etichetta(QWidget* genitore, const char* nome, const QRect& posto, Qt::Alignment allineamento)
{
    auto* l = new QLabel(genitore);
    l->setObjectName(QString::fromLatin1(nome));
    l->setGeometry(posto);
    l->setAlignment(allineamento);
    return l;
}

// Clic is still empty on return. Until the caller assigns it, a click on the label has no effect.
EtichettaCliccabile* zona(QWidget* genitore, const char* nome, const QRect& posto)
{
    auto* z = new EtichettaCliccabile(genitore);
    z->setObjectName(QString::fromLatin1(nome));
    z->setGeometry(posto);
    z->setCursor(Qt::PointingHandCursor);
    return z;
}

// A side of the piece: red and lowered when banded, cream and raised when not.
void mostraLato(QLabel* lato, bool bordato)
{
    lato->setFrameShape(QFrame::Panel);
    lato->setLineWidth(2);
    lato->setFrameShadow(bordato ? QFrame::Sunken : QFrame::Raised);
    // A label does not paint its own background by default, so without this the palette colour set
    // below would not show.
    lato->setAutoFillBackground(true);
    QPalette p = lato->palette();
    p.setColor(QPalette::Window, ColoreQt(bordato ? kColoreBordato : kColoreLibero));
    lato->setPalette(p);
}

// ---- Pictures of the bar and its ends ----

const QColor kColoreBarra(222, 184, 135);
const QColor kContornoBarra(90, 60, 30);
const QColor kContornoTaglio(200, 0, 0);

// One end of the bar, `larghezza` × `altezza`: straight (a square end) or
// cut at 45 degrees (the top side shorter than the bottom one).
QPixmap disegnoEstremo(int larghezza, int altezza, bool sinistra, bool taglio)
{
    QPixmap pm(larghezza, altezza);
    // A new pixmap holds undefined pixels, and the corner removed by a 45-degree cut must let the
    // window show through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The last pixel is at size minus one; drawing at `larghezza` or `altezza` would put the
    // outline outside the picture.
    const int x0 = 0, x1 = larghezza - 1, y0 = 0, y1 = altezza - 1;
    // Naming the two x values by outer and inner side lets one set of points serve both ends. For
    // a left end 40 wide, `esterno` is 0 and `interno` 39, so a cut gives the triangle (39,0),
    // (39,39), (0,39); a right end swaps the two and is its mirror image.
    const int esterno = sinistra ? x0 : x1, interno = sinistra ? x1 : x0;
    QPolygon forma;
    if (taglio)
        forma << QPoint(interno, y0) << QPoint(interno, y1) << QPoint(esterno, y1);
    else
        forma << QPoint(interno, y0) << QPoint(esterno, y0) << QPoint(esterno, y1) << QPoint(interno, y1);
    // The shape is filled without a pen because a polygon's outline would also close the inner
    // side and draw a line where the end meets the bar.
    p.setPen(Qt::NoPen);
    p.setBrush(kColoreBarra);
    p.drawPolygon(forma);
    // The outline of the end, open where it joins the bar.
    p.setPen(QPen(kContornoBarra, 1));
    p.drawLine(QPoint(interno, y1), QPoint(esterno, y1));
    if (taglio) {
        p.setPen(QPen(kContornoTaglio, 2));
        p.drawLine(QPoint(interno, y0), QPoint(esterno, y1));
    } else {
        p.drawLine(QPoint(interno, y0), QPoint(esterno, y0));
        p.drawLine(QPoint(esterno, y0), QPoint(esterno, y1));
    }
    return pm;
}

// Lines are drawn along the top and bottom alone, so that the bar runs on into the end pictures
// placed beside it.
QPixmap disegnoBarra(int larghezza, int altezza)
{
    QPixmap pm(larghezza, altezza);
    pm.fill(kColoreBarra);
    QPainter p(&pm);
    p.setPen(QPen(kContornoBarra, 1));
    p.drawLine(0, 0, larghezza - 1, 0);
    p.drawLine(0, altezza - 1, larghezza - 1, altezza - 1);
    return pm;
}

} // namespace

void EtichettaCliccabile::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the label that was pressed, even when the mouse has moved away. The
    // position test lets the user cancel by dragging off, and the test of Clic is needed because
    // calling an empty std::function throws.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && Clic)
        Clic();
}

// ---- Shared frame ----

FinestraCodicePezzo::FinestraCodicePezzo(int larghezza, int altezza, const char* nome)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QString::fromLatin1(nome));
    setModal(true);
    setFixedSize(larghezza, altezza);
    auto* pannello = new PannelloGradiente(this);
    pannello->setObjectName(QStringLiteral("Panel1"));
    pannello->setGeometry(0, altezza - kPannelloBasso, larghezza, kPannelloBasso);
    // The two buttons are set symmetrically about the centre. With a width of 420 the centre is
    // 210: "OK" covers 90 to 190 and "Annulla" 230 to 330.
    const int centro = larghezza / 2;
    BitBtn1 = Bottone(pannello, "BitBtn1", "OK", QRect(centro - 120, 12, 100, kAltezzaBottone));
    BitBtn2 = Bottone(pannello, "BitBtn2", "Annulla", QRect(centro + 20, 12, 100, kAltezzaBottone));
    BitBtn1->setDefault(true);
    // The flag must be set before accept(), since callers read Confermato() once exec() returns.
    // "Annulla", Escape and the close box do not pass here, so they leave it false.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        m_confermato = true;
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* FinestraCodicePezzo::Bottone(QWidget* genitore, const char* nome, const char* testo,
                                          const QRect& posto)
{
    auto* b = new QPushButton(QString::fromUtf8(testo), genitore);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(posto);
    // In a dialog, push buttons are auto-default, and Enter would press whichever has the focus.
    // With this off, Enter stays with BitBtn1, the default set in the constructor.
    b->setAutoDefault(false);
    return b;
}

// Call this after the last control has been created: findChildren sees just the buttons that exist
// by then. It may also scale the window, so positions computed earlier can no longer be relied on
// afterwards.
void FinestraCodicePezzo::Completa(const QString& titolo)
{
    setWindowTitle(DFT(titolo));
    for (QPushButton* b : findChildren<QPushButton*>())
        TraduciBottone(b);
    ScalaFinestra(this);
}

void FinestraCodicePezzo::showEvent(QShowEvent* event)
{
    ApplicaColoreFinestra(this);
    QDialog::showEvent(event);
    QWidget* principale = QApplication::activeWindow();
    // If this dialog is already the active window, null is passed in place of centring it on
    // itself.
    centreWindowOn(this, principale == this ? nullptr : principale);
}

// ---- Edge banding ----

TFormScegliBordo::TFormScegliBordo(const QString& riferimento, const QString& misura1, const QString& misura2,
                                   QWidget* parent)
    : FinestraCodicePezzo(kClientWidth, kClientHeight, "FormScegliBordo")
{
    // The flags must be passed again, because setParent without them resets the window flags and
    // would turn the dialog into an embedded child widget.
    if (parent)
        setParent(parent, windowFlags());
    // The piece in the middle, a side panel along each of its edges.
    const QRect pezzo(110, 72, 200, 128);
    constexpr int spessore = 14;
    Label1 = etichetta(this, "Label1", QRect(10, 8, kClientWidth - 20, 20), Qt::AlignCenter);
    Label1->setText(QStringLiteral("Definire su quali lati va fatta la bordatura"));
    TraduciLabel(Label1);
    Label_L = etichetta(this, "Label_L", QRect(pezzo.left(), 34, pezzo.width(), 18), Qt::AlignCenter);
    Label_L->setText(misura1);
    Label_H = etichetta(this, "Label_H", QRect(pezzo.right() + spessore + 8, pezzo.center().y() - 9, 90, 18),
                        Qt::AlignLeft | Qt::AlignVCenter);
    Label_H->setText(misura2);
    // QRect's right() and bottom() are the last pixel inside, hence +3 on those sides against -2
    // on the others for the same gap of 2 pixels. The piece spans x 110 to 309, so the right side
    // starts at 312; its top is 72, so the upper side covers 56 to 69.
    Panel_L1 = zona(this, "Panel_L1", QRect(pezzo.left(), pezzo.top() - spessore - 2, pezzo.width(), spessore));
    Panel_H1 = zona(this, "Panel_H1", QRect(pezzo.right() + 3, pezzo.top(), spessore, pezzo.height()));
    Panel_L2 = zona(this, "Panel_L2", QRect(pezzo.left(), pezzo.bottom() + 3, pezzo.width(), spessore));
    Panel_H2 = zona(this, "Panel_H2", QRect(pezzo.left() - spessore - 2, pezzo.top(), spessore, pezzo.height()));
    Panel_Rif = etichetta(this, "Panel_Rif", pezzo, Qt::AlignCenter);
    Panel_Rif->setWordWrap(true);
    Panel_Rif->setFrameShape(QFrame::Box);
    Panel_Rif->setAutoFillBackground(true);
    QPalette bianco = Panel_Rif->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    Panel_Rif->setPalette(bianco);
    Panel_Rif->setText(riferimento);

    const int fila = pezzo.bottom() + spessore + 22;
    BitBtn3 = Bottone(this, "BitBtn3", "Tutto Bordato", QRect(kClientWidth / 2 - 160, fila, 150, kAltezzaBottone));
    BitBtn4 = Bottone(this, "BitBtn4", "Senza Bordatura", QRect(kClientWidth / 2 + 10, fila, 150, kAltezzaBottone));

    // The side is chosen by a member pointer, so one body serves four panels. It flips a copy and
    // hands it to Imposta, which keeps flags, colours and text in step.
    const auto inverti = [this](bool rLatiBordo::*lato) {
        rLatiBordo lati = m_lati;
        lati.*lato = !(lati.*lato);
        Imposta(lati);
    };
    // `inverti` is captured by value because it is a local of the constructor, while the click
    // comes long after. Note that L and l, H and h are different sides.
    Panel_L1->Clic = [inverti] { inverti(&rLatiBordo::L); };
    Panel_H1->Clic = [inverti] { inverti(&rLatiBordo::H); };
    Panel_L2->Clic = [inverti] { inverti(&rLatiBordo::l); };
    Panel_H2->Clic = [inverti] { inverti(&rLatiBordo::h); };
    connect(BitBtn3, &QPushButton::clicked, this, [this] { Imposta(rLatiBordo::Tutti()); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { Imposta(rLatiBordo{}); });

    Completa(QStringLiteral("Bordatura del pezzo"));
    // The flags are stored directly, not through Imposta, so the reference is shown exactly as
    // given until the first change.
    m_lati = DecodificaBordatura(riferimento);
    Mostra();
}

void TFormScegliBordo::Mostra()
{
    mostraLato(Panel_L1, m_lati.L);
    mostraLato(Panel_H1, m_lati.H);
    mostraLato(Panel_L2, m_lati.l);
    mostraLato(Panel_H2, m_lati.h);
}

// The single way the flags change after construction. The new text is built from the one on show,
// which already carries the previous code, so CodificaBordatura has to cope with a reference that
// is already coded.
void TFormScegliBordo::Imposta(const rLatiBordo& lati)
{
    m_lati = lati;
    Mostra();
    Panel_Rif->setText(CodificaBordatura(Panel_Rif->text(), lati));
}

QString ScegliBordatura(const QString& riferimento, const QString& misura1, const QString& misura2,
                        bool* confermato)
{
    TFormScegliBordo form(riferimento, misura1, misura2);
    form.exec();
    if (confermato)
        *confermato = form.Confermato();
    // The code is applied to the original reference, not to the text from the window. Sides
    // toggled before a cancel are therefore discarded with the dialog.
    return form.Confermato() ? CodificaBordatura(riferimento, form.Lati()) : riferimento;
}

// ---- 45-degree ends ----

TFormScegliTagl45::TFormScegliTagl45(const QString& riferimento, const QString& lunghezza, QWidget* parent)
    : FinestraCodicePezzo(kClientWidth, kClientHeight, "FormScegliTagl45")
{
    if (parent)
        setParent(parent, windowFlags());
    Label1 = etichetta(this, "Label1", QRect(10, 8, kClientWidth - 20, 20), Qt::AlignCenter);
    Label1->setText(QStringLiteral("Definire su quali lati vanno fatti i Tagli"));
    TraduciLabel(Label1);
    Label_Rif = etichetta(this, "Label_Rif", QRect(10, 32, kClientWidth - 20, 20), Qt::AlignCenter);
    Label_Rif->setText(riferimento);

    const QRect barra(kClientWidth / 2 - 120, 66, 240, 40);
    Image_Br = etichetta(this, "Image_Br", barra, Qt::AlignCenter);
    Image_Br->setPixmap(disegnoBarra(barra.width(), barra.height()));
    // The end pictures are squares as tall as the bar, which is what makes the diagonal of a cut
    // end run at 45 degrees.
    const int lato = barra.height();
    // The ends are created at 0,0 because their real place depends on the bar after scaling; they
    // are moved there once Completa has run.
    const auto estremo = [this, lato](const char* nome, bool sinistra, bool taglio) {
        auto* e = zona(this, nome, QRect(0, 0, lato, lato));
        e->setPixmap(disegnoEstremo(lato, lato, sinistra, taglio));
        return e;
    };
    Image_SxTg = estremo("Image_SxTg", true, true);
    Image_SxBr = estremo("Image_SxBr", true, false);
    Image_DxTg = estremo("Image_DxTg", false, true);
    Image_DxBr = estremo("Image_DxBr", false, false);
    // Created after the bar on purpose: later siblings are stacked on top, so the length stays
    // readable over the picture.
    Label_L = etichetta(this, "Label_L", barra, Qt::AlignCenter);
    Label_L->setText(lunghezza);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(10, 122, kClientWidth - 20, 80);
    // Translated here, since Completa handles the window title and the push buttons but not group
    // boxes.
    GroupBox1->setTitle(DFT(QStringLiteral("Taglio")) + QStringLiteral("... "));
    // Each preset sets both ends at once, whatever was chosen before; the pair is given as left,
    // then right.
    const auto scelta = [this](const char* nome, const char* testo, int i, rEstremi45 estremi) {
        QPushButton* b = Bottone(GroupBox1, nome, testo, QRect(12 + i * 134, 34, 126, kAltezzaBottone));
        connect(b, &QPushButton::clicked, this, [this, estremi] { Imposta(estremi); });
        return b;
    };
    BitBtn_Sx = scelta("BitBtn_Sx", "solo a Sinistra", 0, {true, false});
    BitBtn_DxSx = scelta("BitBtn_DxSx", "a Destra e a Sinistra", 1, {true, true});
    BitBtn_Dx = scelta("BitBtn_Dx", "solo a Destra", 2, {false, true});
    BitBtn_No = scelta("BitBtn_No", "Nessuno", 3, {false, false});
    // Clicking the picture on show switches that end to its other state and keeps the opposite
    // end. The straight picture leads to a cut, the cut one back to straight.
    Image_SxBr->Clic = [this] { Imposta({true, m_estremi.Destra}); };
    Image_SxTg->Clic = [this] { Imposta({false, m_estremi.Destra}); };
    Image_DxBr->Clic = [this] { Imposta({m_estremi.Sinistra, true}); };
    Image_DxTg->Clic = [this] { Imposta({m_estremi.Sinistra, false}); };

    Completa(QStringLiteral("Taglio a 45° del pezzo"));
    // The ends sit at the top of the bar, the left ones ending at its left
    // edge and the right ones starting at its right edge, and the length is
    // written across it, wherever scaling put the bar.
    const QRect b = Image_Br->geometry();
    // Without scaling the bar covers x 115 to 354, so a left end 40 wide goes to 75 and a right
    // end to 355, touching the bar with no overlap.
    for (QLabel* e : {Image_SxTg, Image_SxBr})
        e->move(b.left() - e->width(), b.top());
    for (QLabel* e : {Image_DxTg, Image_DxBr})
        e->move(b.right() + 1, b.top());
    Label_L->setGeometry(b);
    m_estremi = DecodificaTaglio45(riferimento);
    Mostra();
}

// The two pictures of an end share one place, so exactly one of them must be visible; it is also
// the one that receives the click.
void TFormScegliTagl45::Mostra()
{
    Image_SxTg->setVisible(m_estremi.Sinistra);
    Image_SxBr->setVisible(!m_estremi.Sinistra);
    Image_DxTg->setVisible(m_estremi.Destra);
    Image_DxBr->setVisible(!m_estremi.Destra);
}

void TFormScegliTagl45::Imposta(const rEstremi45& estremi)
{
    m_estremi = estremi;
    Mostra();
    Label_Rif->setText(CodificaTaglio45(Label_Rif->text(), estremi));
}

QString ScegliTaglio45(const QString& riferimento, const QString& lunghezza, bool* confermato)
{
    TFormScegliTagl45 form(riferimento, lunghezza);
    form.exec();
    if (confermato)
        *confermato = form.Confermato();
    return form.Confermato() ? CodificaTaglio45(riferimento, form.Estremi()) : riferimento;
}

// ---- From the order table ----

bool CodiceRiferimentoRiga(StringGrid& commessa, int riga)
{
    // Row 0 and rows past the end are refused before a window opens or a cell is touched.
    if (riga < 1 || riga >= commessa.rowCount())
        return false;
    const QString riferimento = commessa.cell(1, riga);
    bool confermato = false;
    const QString scelto =
        ModoBarre ? ScegliTaglio45(riferimento, commessa.cell(4, riga), &confermato)
                  : ScegliBordatura(riferimento, commessa.cell(4, riga),
                                    commessa.cell(ColonneGriglie.ColOrdMisura2, riga), &confermato);
    // The cell is written after a cancel too, with the same text it had. The caller must therefore
    // judge a change by the returned flag, not by the write.
    commessa.setCell(1, riga, scelto);
    return confermato;
}

} // namespace bralvo
