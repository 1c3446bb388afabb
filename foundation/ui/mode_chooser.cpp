// The mode chooser window and the routine that asks for a change of mode.
// Controls keep fixed places in a fixed-size window.
#include "foundation/ui/mode_chooser.h"

#include "foundation/dialog_service.h"
#include "foundation/settings_files.h"
#include "foundation/settings_startup.h"
#include "foundation/translation.h"
#include "foundation/ui/form_domand.h"
#include "foundation/ui/translators.h"
#include "foundation/ui/wait_window.h"
#include "foundation/ui/window_placement.h"
#include "foundation/working_mode.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>

namespace bralvo {

namespace {

// Lets the user pick the linear or the rectangular mode and reports the pick without switching
// anything itself. SceltaLinRct reads the stored settings, asks the dialog service for a page and
// records the outcome in PaginaSceltaModo; MostraSceltaModo runs the window itself. In the window
// both mode buttons go through ImpostaPaginaModo, which keeps the page, the confirm caption, the
// colours and the icons in step, while a separate button confirms. The pictures are drawn in code
// at whatever size is asked for, and the controls are placed by the constants that follow.
constexpr int kGroupHeight = 173;
constexpr int kIconSize = 64;
constexpr int kIconLeft = 20;
constexpr int kTastoLeft = 97;
constexpr int kTastoLinTop = 27;
constexpr int kTastoRctTop = 100;
constexpr int kTastoWidth = 353;
constexpr int kTastoHeight = 64;
constexpr int kPanelHeight = 50;
// What is left between the group box and the bottom panel: 434 - 173 - 50 = 211 pixels, so the
// three areas fill the window exactly. A change to one of the heights is taken up by the pages.
constexpr int kPageHeight = TFormLinRct::kClientHeight - kGroupHeight - kPanelHeight;
constexpr int kPictureSize = 128;
constexpr int kPageTextLeft = 176;
constexpr int kLineHeight = 24;
constexpr int kButtonTop = 12;
constexpr int kButtonHeight = 27;
constexpr int kSiWidth = 190;
constexpr int kAnnullaWidth = 120;
constexpr int kButtonMargin = 40;

const QColor kRosso(255, 0, 0);
const QColor kNavy(0, 0, 128);

// Places a label without giving it a size: the constructor calls adjustSize on the labels once
// their texts are translated. Plain text format keeps a translation from being read as markup.
QLabel* nuovaEtichetta(QWidget* genitore, const QString& nome, const QString& testo, int x, int y)
{
    auto* label = new QLabel(testo, genitore);
    label->setObjectName(nome);
    label->setTextFormat(Qt::PlainText);
    label->move(x, y);
    return label;
}

QPushButton* nuovoTastoModo(QWidget* genitore, const char* nome, const char* testo, const char* hint, int top)
{
    auto* tasto = new QPushButton(QString::fromUtf8(testo), genitore);
    tasto->setObjectName(QString::fromLatin1(nome));
    tasto->setToolTip(QString::fromUtf8(hint));
    tasto->setGeometry(kTastoLeft, top, kTastoWidth, kTastoHeight);
    tasto->setCursor(Qt::PointingHandCursor);
    tasto->setFlat(true);
    // Reached with Tab but not focused by a click, so picking a mode with the mouse leaves the
    // keyboard focus where it was.
    tasto->setFocusPolicy(Qt::TabFocus);
    QFont font(QStringLiteral("Arial"));
    // In pixels, not points, so that the text keeps its proportion to the fixed 64-pixel button
    // height whatever the screen resolution.
    font.setPixelSize(48);
    font.setItalic(true);
    tasto->setFont(font);
    return tasto;
}

// Text colour of a mode button; flat, text on the left.
void coloraTasto(QPushButton* tasto, const QColor& colore)
{
    // The border is there from the start, only transparent: hovering changes its colour and not
    // its width, so the text does not shift.
    tasto->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 2px; border: 1px solid transparent;"
                                        " background: transparent; color: %1; }"
                                        "QPushButton:hover { border-color: #A0A0A0; }")
                             .arg(colore.name()));
}

// The width of a list's first line up to its dash: the further lines start
// there, under the first item.
int rientroElenco(const QFontMetrics& metrica, const QString& primaRiga)
{
    // In "per : - profili" the dash is at index 6, so the result is the width of "per : ". A text
    // without a dash, or one starting with it, gives 0 and the further lines stay at the left
    // edge.
    const qsizetype trattino = primaRiga.indexOf(u'-');
    return trattino > 0 ? metrica.horizontalAdvance(primaRiga.left(trattino)) : 0;
}

// Draws four bars of different lengths, with all measures taken from the side so that the icon and
// the large picture look alike. At 64 pixels a bar is 8 high and the tops are 13.6 apart, starting
// at 8.96; the last bar ends at 57.76, still inside the picture.
void disegnaBarre(QPainter& p, int lato)
{
    const double lunghezze[] = {0.92, 0.72, 0.84, 0.56};
    const double h = lato / 8.0;
    for (int i = 0; i < 4; ++i) {
        const QRectF barra(lato * 0.04, lato * 0.14 + i * h * 1.7, lato * lunghezze[i], h);
        QLinearGradient acciaio(barra.topLeft(), barra.bottomLeft());
        acciaio.setColorAt(0, QColor(225, 230, 236));
        acciaio.setColorAt(0.5, QColor(150, 160, 172));
        acciaio.setColorAt(1, QColor(95, 105, 118));
        p.setPen(QPen(QColor(60, 60, 70), lato / 64.0));
        p.setBrush(acciaio);
        p.drawRect(barra);
        // Where the bar is cut.
        p.setPen(QPen(kRosso, lato / 40.0));
        // The cut falls at 45% of the length on the first and third bars and at 55% on the others,
        // and the line sticks out a quarter of the bar's height at both ends.
        const double x = barra.left() + barra.width() * (0.45 + 0.1 * (i % 2));
        p.drawLine(QPointF(x, barra.top() - h * 0.25), QPointF(x, barra.bottom() + h * 0.25));
    }
}

void disegnaFoglio(QPainter& p, int lato)
{
    const QRectF foglio(lato * 0.06, lato * 0.12, lato * 0.88, lato * 0.76);
    p.setPen(QPen(QColor(90, 70, 40), lato / 48.0));
    p.setBrush(QColor(238, 220, 180));
    p.drawRect(foglio);
    // Pieces cut from it by guillotine cuts.
    const auto pezzo = [&](double x, double y, double w, double h, const QColor& colore) {
        // Position and size are fractions of the sheet, not pixels, so the pieces follow it at any
        // picture size.
        p.setPen(QPen(QColor(40, 40, 60), lato / 64.0));
        p.setBrush(colore);
        p.drawRect(QRectF(foglio.left() + foglio.width() * x, foglio.top() + foglio.height() * y,
                          foglio.width() * w, foglio.height() * h));
    };
    // The left pieces end at 0.04 + 0.52 = 0.56 and the right ones start at 0.60, which leaves a
    // strip of sheet between the columns. On the right the pieces stop at 0.40 + 0.28 = 0.68, and
    // the rest of that column shows as offcut.
    pezzo(0.04, 0.06, 0.52, 0.40, QColor(150, 190, 240));
    pezzo(0.04, 0.52, 0.52, 0.42, QColor(160, 220, 160));
    pezzo(0.60, 0.06, 0.36, 0.28, QColor(250, 225, 120));
    pezzo(0.60, 0.40, 0.36, 0.28, QColor(250, 225, 120));
}

} // namespace

QPixmap FiguraModo(bool barre, int lato)
{
    QPixmap figura(lato, lato);
    // A new pixmap has undefined contents; without this fill the area around the drawing would
    // show whatever was in memory.
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    if (barre)
        disegnaBarre(p, lato);
    else
        disegnaFoglio(p, lato);
    return figura;
}

TFormLinRct::TFormLinRct(int pagina, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormLinRct"));
    setModal(true);
    setWindowTitle(DFT(QStringLiteral("Ottimizzazione Lineare o Rettangolare")));
    setFixedSize(kClientWidth, kClientHeight);

    GroupBox1 = new QGroupBox(QStringLiteral("Selezionare il tipo di ottimizzazione"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, kClientWidth, kGroupHeight);
    Tasto_Lin = nuovoTastoModo(GroupBox1, "Tasto_Lin", " Lineare", "Per scegliere l'ottimizzazione Lineare",
                               kTastoLinTop);
    Tasto_Rct = nuovoTastoModo(GroupBox1, "Tasto_Rct", " Rettangolare",
                               "Per scegliere l'ottimizzazione Rettangolare", kTastoRctTop);
    const auto immagine = [this](const char* nome, bool barre, int top) {
        auto* label = new QLabel(GroupBox1);
        label->setObjectName(QString::fromLatin1(nome));
        label->setGeometry(kIconLeft, top, kIconSize, kIconSize);
        label->setPixmap(FiguraModo(barre, kIconSize));
        label->setScaledContents(true);
        return label;
    };
    Image_Lin = immagine("Image_Lin", true, kTastoLinTop);
    Image_Rct = immagine("Image_Rct", false, kTastoRctTop);
    // The filter lets the window react to the pointer entering and leaving the buttons without a
    // button class of its own; see eventFilter.
    for (QPushButton* tasto : {Tasto_Lin, Tasto_Rct})
        tasto->installEventFilter(this);
    connect(Tasto_Lin, &QPushButton::clicked, this, [this] { ImpostaPaginaModo(PaginaLineare); });
    connect(Tasto_Rct, &QPushButton::clicked, this, [this] { ImpostaPaginaModo(PaginaRettangolare); });

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, kGroupHeight, kClientWidth, kPageHeight);
    // The order of the two addWidget calls matters: the stack index must equal PaginaLineare (0)
    // and PaginaRettangolare (1), since ImpostaPaginaModo uses the page constant as the index.
    PageControl1->addWidget(creaPagina("TabSheet_Lin", "Image_PaginaLin", true, "Ottimizzazione Lineare",
                                       {QStringLiteral("per : - profili"), QStringLiteral("- barre"),
                                        QStringLiteral("- travi"), QStringLiteral("- tubi"),
                                        QStringLiteral("- ecc. ...")}));
    PageControl1->addWidget(creaPagina("TabSheet_Rct", "Image_PaginaRct", false, "Ottimizzazione Rettangolare",
                                       {QStringLiteral("per : - pannelli "), QStringLiteral("- lamiere"),
                                        QStringLiteral("- fogli"), QStringLiteral("- grate"),
                                        QStringLiteral("- ecc. ...")}));

    auto* pannello = new PannelloGradiente(this);
    pannello->setObjectName(QStringLiteral("Panel1"));
    pannello->setGeometry(0, kClientHeight - kPanelHeight, kClientWidth, kPanelHeight);
    Button1_si = new QPushButton(pannello);
    Button1_si->setObjectName(QStringLiteral("Button1_si"));
    Button1_si->setGeometry(kButtonMargin, kButtonTop, kSiWidth, kButtonHeight);
    Button4_annulla = new QPushButton(QStringLiteral("Annulla"), pannello);
    Button4_annulla->setObjectName(QStringLiteral("Button4_annulla"));
    Button4_annulla->setGeometry(kClientWidth - kButtonMargin - kAnnullaWidth, kButtonTop, kAnnullaWidth,
                                 kButtonHeight);
    // The only place that sets the confirmed flag. "Annulla", Esc and the close button leave it
    // false, even if the user has looked at the other page.
    connect(Button1_si, &QPushButton::clicked, this, [this] {
        m_confermato = true;
        accept();
    });
    connect(Button4_annulla, &QPushButton::clicked, this, &QDialog::reject);

    // The confirm button is not in this group: ImpostaPaginaModo builds its caption from
    // translated words each time the page changes.
    TraduciGroupBox(GroupBox1);
    TraduciBottone(Tasto_Lin);
    TraduciBottone(Tasto_Rct);
    TraduciBottone(Button4_annulla);
    // Labels holding a picture have no text to translate and are skipped.
    for (QLabel* label : PageControl1->findChildren<QLabel*>())
        if (label->pixmap().isNull())
            TraduciLabel(label);
    // The further lines of each list start under the first item, wherever
    // the translation put it.
    for (int i = 0; i < PageControl1->count(); ++i) {
        // Children come back in the order they were created, so the first match is the line that
        // carries the words before the dash. A page must have at least one such line, because
        // first() is called without a check.
        const QList<QLabel*> righe = PageControl1->widget(i)->findChildren<QLabel*>(
            QRegularExpression(QStringLiteral("^Label_Riga")), Qt::FindDirectChildrenOnly);
        const int rientro = rientroElenco(righe.first()->fontMetrics(), righe.first()->text());
        for (int k = 1; k < righe.size(); ++k)
            righe[k]->move(kPageTextLeft + rientro, righe[k]->y());
    }
    // Has to follow the translation, which can make the texts longer than the size the labels had.
    // Picture labels keep theirs, as their pixmap was drawn at that size.
    for (QLabel* label : findChildren<QLabel*>())
        label->adjustSize();

    // Called this late because it touches the confirm button, both mode buttons, both icons and
    // the stack, which must all exist by then.
    ImpostaPaginaModo(pagina);
    Button1_si->setDefault(true);
    ApplicaColoreFinestra(this);
    ScalaFinestra(this);
}

// Builds one page: picture on the left, bold title and list on the right. The list lines are named
// Label_Riga1, Label_Riga2 and so on, and the constructor finds them by that prefix to indent
// them.
QWidget* TFormLinRct::creaPagina(const char* nome, const char* immagine, bool barre, const char* titolo,
                                 const QStringList& righe)
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QString::fromLatin1(nome));
    auto* figura = new QLabel(pagina);
    figura->setObjectName(QString::fromLatin1(immagine));
    figura->setGeometry(24, 36, kPictureSize, kPictureSize);
    figura->setPixmap(FiguraModo(barre, kPictureSize));
    figura->setScaledContents(true);

    QLabel* etichetta = nuovaEtichetta(pagina, QString::fromLatin1(barre ? "Label3" : "Label4"),
                                       QString::fromUtf8(titolo), kPageTextLeft, 24);
    QFont grassetto = etichetta->font();
    grassetto.setBold(true);
    grassetto.setPointSizeF(grassetto.pointSizeF() * 1.3);
    etichetta->setFont(grassetto);
    QPalette navy = etichetta->palette();
    navy.setColor(QPalette::WindowText, kNavy);
    etichetta->setPalette(navy);

    // Lines start at 66 and are 24 apart, so the fifth is at 66 + 4 * 24 = 162, within the page
    // height of 211. A longer list has to be checked against that height.
    for (int k = 0; k < righe.size(); ++k)
        nuovaEtichetta(pagina, QStringLiteral("Label_Riga%1").arg(k + 1), righe[k], kPageTextLeft,
                       66 + k * kLineHeight);
    return pagina;
}

// Any value other than PaginaLineare counts as rectangular, so m_pagina is always a valid index of
// the stack. The confirm caption reads, untranslated, "OK -> Lineare" or "OK -> Rettangolare".
void TFormLinRct::ImpostaPaginaModo(int pagina)
{
    const bool lineare = pagina == PaginaLineare;
    m_pagina = lineare ? PaginaLineare : PaginaRettangolare;
    PageControl1->setCurrentIndex(m_pagina);
    Button1_si->setText(DFT(QStringLiteral("OK")) + QStringLiteral(" -> ")
                        + DFT(lineare ? QStringLiteral("Lineare") : QStringLiteral("Rettangolare")));
    coloraTasto(Tasto_Lin, lineare ? kRosso : kNavy);
    coloraTasto(Tasto_Rct, lineare ? kNavy : kRosso);
    Image_Lin->setVisible(lineare);
    Image_Rct->setVisible(!lineare);
}

void TFormLinRct::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without a parent, as when MostraSceltaModo opens it, the window is centred on the main
    // window. The comparison below keeps it from being centred on itself.
    QWidget* principale = parentWidget() ? parentWidget()->window() : FinestraPrincipale();
    centreWindowOn(this, principale == this ? nullptr : principale);
}

// Only changes the font and then passes the event on, so the button still gets its own enter and
// leave events and its hover border keeps working.
bool TFormLinRct::eventFilter(QObject* oggetto, QEvent* evento)
{
    if ((oggetto == Tasto_Lin || oggetto == Tasto_Rct)
        && (evento->type() == QEvent::Enter || evento->type() == QEvent::Leave)) {
        auto* tasto = static_cast<QPushButton*>(oggetto);
        QFont font = tasto->font();
        font.setBold(evento->type() == QEvent::Enter);
        tasto->setFont(font);
    }
    return QDialog::eventFilter(oggetto, evento);
}

// `pagina` receives the page last shown even when the window was cancelled, so a caller must look
// at the result before using it.
bool MostraSceltaModo(int& pagina)
{
    TFormLinRct form(pagina);
    form.exec();
    pagina = form.pagina();
    return form.confermato();
}

bool SceltaLinRct()
{
    // The chooser starts from the mode in force, which may differ from the
    // stored one (an automatic run sets it without storing it): leaving it on
    // that mode is no change, and re-reading the file keeps the mode.
    CaricaDirLavoro();
    const int corrente = ModoBarre ? PaginaLineare : PaginaRettangolare;
    int pagina = corrente;
    // With bars in force (page 0), confirming page 1 gives true and stores 1. Confirming page 0,
    // or cancelling while page 1 is shown, gives false and stores 0, because `corrente` is then
    // used instead of the changed `pagina`.
    const bool cambio = dialogs().chooseMode(pagina) && pagina != corrente;
    PaginaSceltaModo = cambio ? pagina : corrente;
    return cambio;
}

} // namespace bralvo
