// The language window and its language page. The page captions itself in
// the language of the checked button, from its own table rather than the
// dictionary, so that a user who cannot read the current language still
// finds their own.
#include "foundation/ui/language_window.h"

#include "foundation/dialog_service.h"
#include "foundation/file_system.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/translation.h"
#include "foundation/ui/wait_window.h"
#include "foundation/ui/window_placement.h"

#include <QCheckBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace bralvo {

namespace {

// Lets the user pick the program's language by flag or radio button, and hosts the dictionary
// pages when personalising. Languages are numbered from 1 while the arrays of buttons start at 0,
// hence the many i + 1. Checking a radio button captions the page again from a fixed table;
// conferma then sets LinguaCorrente, saves it, reloads the dictionary and closes the window. The
// window's geometry is applied once, on first showing, and stored again on closing only when
// personalising.
constexpr int kFlagLeft = 300;
constexpr int kRadioLeft = 390;
constexpr int kRowTop = 40;
constexpr int kRowStep = 58;
constexpr int kFlagWidth = 60;
constexpr int kFlagHeight = 40;
constexpr int kRadioWidth = 260;
// Follows from the number of rows: six languages give 40 + 6 * 58 + 20 = 408, so another language
// pushes the buttons down by itself.
constexpr int kButtonTop = kRowTop + NumeroLingue * kRowStep + 20;
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 30;
constexpr int kOkLeft = 290;
constexpr int kAnnullaLeft = 440;

// Answers a question for the language with the language just chosen and
// passes everything else to the service in use. The dictionary is read again
// through the language file: when that file could not be written (a
// read-only program folder), the reading would find no language and open this
// window again inside itself.
class LinguaGiaScelta final : public DialogService {
public:
    LinguaGiaScelta(DialogService& servizio, int lingua) : m_servizio(servizio), m_lingua(lingua) {}

    int question(const QString& t, const QString& x, bool a, bool c) override { return m_servizio.question(t, x, a, c); }
    void notice(const QString& t, const QString& x) override { m_servizio.notice(t, x); }
    void messageBox(const QString& x) override { m_servizio.messageBox(x); }
    bool confirm(const QString& x) override { return m_servizio.confirm(x); }
    void errorBox(const QString& x) override { m_servizio.errorBox(x); }
    void beep() override { m_servizio.beep(); }
    // The one answer not passed on: it keeps CaricaDizionario from asking the user again.
    int chooseLanguage() override { return m_lingua; }
    bool chooseMode(int& pagina) override { return m_servizio.chooseMode(pagina); }
    QString chooseOpenFile(const QString& t, const QString& c, const QString& n, const QString& f) override
    {
        return m_servizio.chooseOpenFile(t, c, n, f);
    }
    QString chooseSaveFile(const QString& t, const QString& c, const QString& n, const QString& f) override
    {
        return m_servizio.chooseSaveFile(t, c, n, f);
    }
    int chooseColor(int colore) override { return m_servizio.chooseColor(colore); }
    bool chooseFont(FontScelto& font) override { return m_servizio.chooseFont(font); }
    bool openDocument(const QString& percorso) override { return m_servizio.openDocument(percorso); }
    bool exploreFolder(const QString& cartella) override { return m_servizio.exploreFolder(cartella); }
    bool openWebPage(const QString& indirizzo) override { return m_servizio.openWebPage(indirizzo); }
    bool startProgram(const QString& programma, const QString& cartella) override
    {
        return m_servizio.startProgram(programma, cartella);
    }

private:
    // A reference, not owned: the wrapped service must outlive this object.
    DialogService& m_servizio;
    int m_lingua;
};

void rileggiDizionario(int lingua)
{
    DialogService& servizio = dialogs();
    LinguaGiaScelta risposta(servizio, lingua);
    // risposta lives on this function's stack, so the former service has to be put back before
    // returning; otherwise later dialogs would go through a destroyed object.
    setDialogService(&risposta);
    CaricaDizionario();
    setDialogService(&servizio);
}

void disegnaBandiera(QPainter& p, int lingua, const QRectF& r)
{
    const auto verticali = [&](const QColor& a, const QColor& b, const QColor& c) {
        const double w = r.width() / 3;
        p.fillRect(QRectF(r.left(), r.top(), w, r.height()), a);
        p.fillRect(QRectF(r.left() + w, r.top(), w, r.height()), b);
        // The last band takes the width left over, so rounding in the thirds leaves no gap at the
        // right edge.
        p.fillRect(QRectF(r.left() + 2 * w, r.top(), r.width() - 2 * w, r.height()), c);
    };
    const auto orizzontali = [&](const QColor& a, const QColor& b, const QColor& c, double centro) {
        // centro is the middle band's share of the height. For a height of 40, a share of 0.5
        // gives bands of 10, 20 and 10, and a share of 1/3 gives three equal ones.
        const double h = r.height() * (1 - centro) / 2;
        p.fillRect(QRectF(r.left(), r.top(), r.width(), h), a);
        p.fillRect(QRectF(r.left(), r.top() + h, r.width(), r.height() - 2 * h), b);
        p.fillRect(QRectF(r.left(), r.bottom() - h, r.width(), h), c);
    };
    switch (lingua) {
    case 1: verticali(QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)); break;
    case 2: {
        p.fillRect(r, QColor(1, 33, 105));
        p.save();
        // The thick diagonals end in the corners and would stick out of the flag without the clip.
        p.setClipRect(r);
        const double h = r.height();
        // Wide white lines go first and narrow red ones over them, leaving white borders: at
        // height 40 they are 8 and about 2.7 thick.
        for (const auto& [colore, spessore] : {std::pair{QColor(Qt::white), h / 5}, std::pair{QColor(200, 16, 46), h / 15}}) {
            p.setPen(QPen(colore, spessore));
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.bottomLeft(), r.topRight());
        }
        // Drawn after the diagonals so that the upright cross covers them where they meet.
        for (const auto& [colore, spessore] : {std::pair{QColor(Qt::white), h / 3}, std::pair{QColor(200, 16, 46), h / 5}}) {
            p.fillRect(QRectF(r.center().x() - spessore / 2, r.top(), spessore, h), colore);
            p.fillRect(QRectF(r.left(), r.center().y() - spessore / 2, r.width(), spessore), colore);
        }
        p.restore();
        break;
    }
    case 3: orizzontali(QColor(170, 21, 27), QColor(241, 191, 0), QColor(170, 21, 27), 0.5); break;
    case 4: verticali(QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)); break;
    case 5: orizzontali(Qt::black, QColor(221, 0, 0), QColor(255, 206, 0), 1.0 / 3); break;
    default: {
        // The custom language: a blank flag with a pencil stroke.
        p.fillRect(r, Qt::white);
        p.setPen(QPen(QColor(0, 0, 128), r.height() / 12, Qt::SolidLine, Qt::RoundCap));
        // The points are fractions of the rectangle, so the stroke keeps its shape at whatever
        // size the flag is asked for.
        QPainterPath tratto(QPointF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.65));
        tratto.cubicTo(QPointF(r.left() + r.width() * 0.4, r.top() + r.height() * 0.2),
                       QPointF(r.left() + r.width() * 0.55, r.top() + r.height() * 0.9),
                       QPointF(r.left() + r.width() * 0.8, r.top() + r.height() * 0.35));
        p.drawPath(tratto);
        break;
    }
    }
    // The thin grey frame keeps the white parts of a flag visible against a light background.
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline drawn on the full rectangle would fall outside at the right and bottom,
    // so a 60 by 40 flag gets a 59 by 39 frame.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

} // namespace

// The names inside each entry follow the language numbers, from 1 for Italian to 6 for the custom
// one, because the caller assigns them to the radio buttons by position. Languages 1 and 6, and
// numbers out of range, share the Italian captions.
DidascalieLingua DidascalieLinguaPer(int lingua)
{
    switch (lingua) {
    case 2:
        return {"Personalize Program", "Language",
                {"Italian", "English", "Spanish", "French", "German", "Custom"}, "OK", "Cancel"};
    case 3:
        return {"Personalizar programa", "Idioma",
                {"Italiano", "Inglés", "Español", "Francés", "Alemán", "Personalizado"}, "OK", "Cancelar"};
    case 4:
        return {"Personnaliser le programme", "Langue",
                {"Italien", "Anglais", "Espagnol", "Français", "Allemand", "Personnalisé"}, "OK", "Annuler"};
    case 5:
        return {"Programm anpassen", "Sprache",
                {"Italienisch", "Englisch", "Spanisch", "Französisch", "Deutsch", "Benutzerdefiniert"}, "OK",
                "Abbrechen"};
    default:
        return {"Personalizza Programma", "Lingua",
                {"Italiano", "Inglese", "Spagnolo", "Francese", "Tedesco", "Personalizzata"}, "OK", "Annulla"};
    }
}

// Numbers outside the known range, such as 0 or a negative one, become 1, so the result minus one
// is a valid index into the radio buttons.
int LinguaIniziale(int lingua) { return lingua >= 2 && lingua <= NumeroLingue ? lingua : 1; }

QPixmap BandieraLingua(int lingua, int larghezza, int altezza)
{
    QPixmap bandiera(larghezza, altezza);
    // A new pixmap has undefined contents, so it is cleared before painting.
    bandiera.fill(Qt::transparent);
    QPainter p(&bandiera);
    p.setRenderHint(QPainter::Antialiasing);
    disegnaBandiera(p, lingua, QRectF(0, 0, larghezza, altezza));
    return bandiera;
}

TFormInterprete::TFormInterprete(bool personalizza, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | (personalizza ? Qt::WindowMaximizeButtonHint : Qt::WindowType(0)))
    , m_personalizza(personalizza)
    , m_pagine(PagineInterprete(personalizza, ModoManutenzione))
{
    setObjectName(QStringLiteral("FormInterprete"));
    setModal(true);
    if (personalizza)
        resize(kWidthPersonalizza, kHeightPersonalizza);
    else
        resize(kWidth, kHeight);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1);
    // Without the language page the constructor ends here and creates no flags, radio buttons or
    // "OK"; ImpostaDidascalieLingua therefore tests TabSheet_Lingua before touching them.
    if (!m_pagine.Lingua) {
        creaPagineDizionario(m_pagine);
        return;
    }
    TabSheet_Lingua = new QWidget;
    TabSheet_Lingua->setObjectName(QStringLiteral("TabSheet_Lingua"));
    PageControl1->addTab(TabSheet_Lingua, QString());

    QFont font = TabSheet_Lingua->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    for (int i = 0; i < NumeroLingue; ++i) {
        const int top = kRowTop + i * kRowStep;
        QToolButton* bandiera = m_bandiere[size_t(i)] = new QToolButton(TabSheet_Lingua);
        bandiera->setObjectName(QStringLiteral("Image_Bandiera%1").arg(i + 1));
        bandiera->setGeometry(kFlagLeft, top, kFlagWidth + 6, kFlagHeight + 6);
        bandiera->setIcon(BandieraLingua(i + 1, kFlagWidth, kFlagHeight));
        bandiera->setIconSize(QSize(kFlagWidth, kFlagHeight));
        bandiera->setAutoRaise(true);
        bandiera->setCursor(Qt::PointingHandCursor);
        QRadioButton* radio = m_radio[size_t(i)] = new QRadioButton(TabSheet_Lingua);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        radio->setGeometry(kRadioLeft, top, kRadioWidth, kFlagHeight + 6);
        radio->setFont(font);
        // toggled fires for the button going off as well as the one coming on; only the latter may
        // set the captions. The index is captured by value because the loop variable is gone by
        // then.
        connect(radio, &QRadioButton::toggled, this, [this, i](bool acceso) {
            if (acceso)
                ImpostaDidascalieLingua(i + 1);
        });
        // A click on a flag chooses and confirms in one step. The radio button must be checked
        // first, since conferma reads the language from it.
        connect(bandiera, &QToolButton::clicked, this, [this, radio] {
            radio->setChecked(true);
            conferma();
        });
    }

    Button_OK = new QPushButton(TabSheet_Lingua);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    Button_OK->setGeometry(kOkLeft, kButtonTop, kButtonWidth, kButtonHeight);
    Button_OK->setDefault(true);
    Button_Annulla = new QPushButton(TabSheet_Lingua);
    Button_Annulla->setObjectName(QStringLiteral("Button_Annulla"));
    Button_Annulla->setGeometry(kAnnullaLeft, kButtonTop, kButtonWidth, kButtonHeight);
    connect(Button_OK, &QPushButton::clicked, this, &TFormInterprete::conferma);
    connect(Button_Annulla, &QPushButton::clicked, this, &QDialog::reject);

    const int lingua = LinguaIniziale(LinguaCorrente);
    // Checking the button fires toggled, which runs ImpostaDidascalieLingua and writes to both
    // push buttons; this is why it happens after they are created and not inside the loop.
    m_radio[size_t(lingua - 1)]->setChecked(true);
    ImpostaDidascalieLingua(lingua);
}

int TFormInterprete::linguaSelezionata() const
{
    // Starts from the second button: the first needs no test, as language 1 is also the answer
    // when nothing is checked. The third button, at index 2, gives 3.
    for (int i = 1; i < NumeroLingue; ++i)
        if (m_radio[size_t(i)]->isChecked())
            return i + 1;
    return 1;
}

void TFormInterprete::ImpostaDidascalieLingua(int lingua)
{
    const DidascalieLingua d = DidascalieLinguaPer(lingua);
    setWindowTitle(d.finestra);
    if (TabSheet_Lingua) {
        PageControl1->setTabText(PageControl1->indexOf(TabSheet_Lingua), d.pagina);
        for (int i = 0; i < NumeroLingue; ++i)
            m_radio[size_t(i)]->setText(d.lingue[size_t(i)]);
        Button_OK->setText(d.ok);
        Button_Annulla->setText(d.annulla);
    }
    // The personalisation page's own Italian texts, for the languages that
    // read them in Italian.
    if (Button_SalvaPers && (lingua == 1 || lingua == 6)) {
        Button_SalvaPers->setText(QStringLiteral("Salva"));
        Button_Azzera->setText(QStringLiteral("Azzera"));
        CheckBox_OrdinaPers->setToolTip(QStringLiteral("Indica se si vuole ‘ordinamento prima del salvataggio"));
        ToolButton_AdattaPers->setToolTip(
            QStringLiteral("Consente di ottimizzare la larghezza delle colonne in base al loro contenuto"));
        Button_SalvaPers->setToolTip(QStringLiteral("Salva tutti i valori contenuti nella colonna di destra"));
        Button_Azzera->setToolTip(QStringLiteral("Cancella tutti i valori contenuti nella colonna di destra"));
    }
}

void TFormInterprete::conferma()
{
    // Set before the two calls below, so that both the saving and the reloading work with the new
    // choice.
    LinguaCorrente = linguaSelezionata();
    const bool memorizzata = SalvaLingua();
    rileggiDizionario(LinguaCorrente);
    // The language is in force for this run all the same; the user is told,
    // in it, that the next start will not find it.
    if (!memorizzata)
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), FileSys(QStringLiteral("Lingua.dat")));
    m_confermato = true;
    accept();
}

void TFormInterprete::showEvent(QShowEvent* event)
{
    // The language page has a size of its own; only the stored position is
    // taken. Personalising takes the stored size too (a usable one before
    // any is stored).
    if (!m_geometriaApplicata) {
        m_geometriaApplicata = true;
        rPosForm pos;
        // Asked before LeggiPosForm, whose result does not tell here whether pos came from a
        // stored file; without one, the personalising size is put in below.
        const bool memorizzata = fileExists(NomeFilePos(false, objectName()));
        LeggiPosForm(objectName(), LeggiMetricheSchermo(), false, pos);
        if (!m_personalizza) {
            pos.Larghezza = kWidth;
            pos.Altezza = kHeight;
        } else if (!memorizzata) {
            pos.Larghezza = kWidthPersonalizza;
            pos.Altezza = kHeightPersonalizza;
        }
        ApplicaGeometria(this, pos);
        // Kept together with the scale factors until the window closes, when done hands them to
        // MemorizzaPosForm.
        m_posForm.GeometriaApplicata = pos;
        m_posForm.FattoriScala = ScalaConFattori(this);
        // The language page has nothing to gain from another size. A window
        // that can be resized gets the window manager's resize strip across
        // its bottom, right under the page's edge; one of fixed size does not.
        if (!m_personalizza)
            setFixedSize(size());
    }
    ApplicaColoreFinestra(this);
    QDialog::showEvent(event);
    AdattaColonneInterprete(1);
}

void TFormInterprete::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The columns are fitted again on each change of size, as they are after each showing.
    AdattaColonneInterprete(1);
}

// Accepting, rejecting and the title bar's close button all end here, so the position is stored
// however the window is left. A window never shown has no applied geometry and stores nothing. The
// storing comes before QDialog::done, which hides the window.
void TFormInterprete::done(int risultato)
{
    if (m_personalizza && m_geometriaApplicata)
        MemorizzaPosForm(this, objectName(), m_posForm);
    QDialog::done(risultato);
}

bool ScegliLingua(bool personalizza)
{
    // Remembered now because conferma overwrites LinguaCorrente while the window is open.
    const int entrata = LinguaCorrente;
    TFormInterprete form(personalizza);
    form.exec();
    // The restart notice appears only when leaving a language other than 1 for a different one:
    // going from 3 to 2 shows it, while going from 1 to 3 or confirming the same language does
    // not.
    if (form.confermato() && entrata > 1 && LinguaCorrente != entrata)
        Messaggio(QStringLiteral("Uscire e rientrare nel programma per consentire la traduzione dei componenti."));
    return form.confermato();
}

} // namespace bralvo
