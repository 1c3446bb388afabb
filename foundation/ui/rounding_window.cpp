// The rounding-code chooser and the one-number input.
#include "foundation/ui/rounding_window.h"

#include "foundation/calculator.h"
#include "foundation/number_format.h"
#include "foundation/translation.h"
#include "foundation/ui/wait_window.h"
#include "foundation/ui/window_placement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bralvo {

namespace {

// Enter, Space and Tab in the example recompute it, as a change does.
class TastiEsempio : public QObject {
public:
    // The parent object owns the filter, so the two bare `new` calls in the chooser's constructor
    // need no matching delete.
    TastiEsempio(QObject* genitore, std::function<void()> azione) : QObject(genitore), m_azione(std::move(azione)) {}

protected:
    // A filter runs before the watched field does, so on a key press the action still reads the
    // text as it was before that key. In Edit2 a typed space then changes the text and
    // `textEdited` recomputes once more.
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(evento)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space || k == Qt::Key_Tab)
                m_azione();
            // Enter ends here and reaches neither the line edit nor the dialog. Space and Tab go
            // on, so they still type a blank or move the focus.
            if (k == Qt::Key_Return || k == Qt::Key_Enter)
                return true;
        } else if (evento->type() == QEvent::MouseButtonPress) {
            // A click recomputes too, as the tooltip of Edit3 promises. The event is passed on, so
            // the click still places the caret.
            m_azione();
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    std::function<void()> m_azione;
};

} // namespace

// Fills an empty box with one radio button per entry and makes the entry's index its id.
// Controlli() and ImpostaControlli() rely on that: checkedId() is directly the index stored in the
// state. The object name is the box's name plus the index, so entry 2 of "RadioGroup1" is
// "RadioGroup12". The button group is a child of the box and goes with it.
QButtonGroup* TFormArroSc::gruppo(QGroupBox* box, const QStringList& voci, const char* nome)
{
    box->setObjectName(QString::fromLatin1(nome));
    auto* g = new QButtonGroup(box);
    auto* l = new QVBoxLayout(box);
    for (int i = 0; i < voci.size(); ++i) {
        auto* r = new QRadioButton(DFT(voci.at(i)), box);
        r->setObjectName(QString::fromLatin1(nome) + QString::number(i));
        g->addButton(r, i);
        l->addWidget(r);
    }
    // Takes up the spare height, so the buttons stay together at the top of the box.
    l->addStretch(1);
    return g;
}

// Builds the widgets, sets them from the code, then connects the signals and works out the first
// example. Both code members start from the given code, so Codice() has an answer even if "Ok" is
// never pressed.
TFormArroSc::TFormArroSc(const QString& titolo, int64_t codice, QWidget* parent)
    : QDialog(parent)
    , m_codiceIniziale(codice)
    , m_codice(codice)
{
    setObjectName(QStringLiteral("FormArroSc"));
    setWindowTitle(DFT(QStringLiteral("Arrotondamento: ")) + titolo);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 120px; }"));

    // "Interi".
    auto* interi = new QWidget;
    RadioGroup1 = new QGroupBox(interi);
    m_interi = gruppo(RadioGroup1, VociInteri(), "RadioGroup1");
    RadioGroup4 = new QGroupBox(interi);
    m_dueZeri = gruppo(RadioGroup4, VociDueZeri(), "RadioGroup4");
    Label_Altro = new QLabel(DFT(QStringLiteral("Arrotondare esattamente di")), interi);
    Edit1 = new QLineEdit(interi);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(120);
    auto* destra = new QVBoxLayout;
    destra->addWidget(RadioGroup4);
    destra->addWidget(Label_Altro);
    destra->addWidget(Edit1);
    destra->addStretch(1);
    auto* li = new QHBoxLayout(interi);
    li->addWidget(RadioGroup1);
    li->addLayout(destra);

    // "Decimali".
    auto* decimali = new QWidget;
    RadioGroup2 = new QGroupBox(DFT(QStringLiteral("Cifre")), decimali);
    RadioGroup2->setTitle(u' ' + DFT(QStringLiteral("Cifre")) + u' ');
    m_cifre = gruppo(RadioGroup2, VociCifre(), "RadioGroup2");
    // This box gets no entries here, because they depend on the number of digits;
    // ricostruisciModi() fills it.
    RadioGroup3 = new QGroupBox(decimali);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    RadioGroup3->setTitle(u' ' + DFT(QStringLiteral("Visualizzare le cifre decimali")) + u' ');
    m_modi = new QButtonGroup(RadioGroup3);
    // The layout installs itself on the box. ricostruisciModi() fetches it again with layout() and
    // casts it to QVBoxLayout, so its type must not change without that cast.
    new QVBoxLayout(RadioGroup3);
    CheckBox1 = new QCheckBox(DFT(QStringLiteral("Utilizza i decimali")), decimali);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // The check box is never shown. It holds the "decimals" choice that Controlli() reads, and the
    // tab pages drive it.
    CheckBox1->hide();
    auto* ld = new QHBoxLayout(decimali);
    ld->addWidget(RadioGroup2);
    ld->addWidget(RadioGroup3, 1);
    PageControl1->addTab(interi, DFT(QStringLiteral("Interi")));
    PageControl1->addTab(decimali, DFT(QStringLiteral("Decimali")));

    // The example.
    auto* esempio = new QGroupBox(DFT(QStringLiteral("Esempio")), this);
    esempio->setObjectName(QStringLiteral("GroupBox_Esempio"));
    Edit2 = new QLineEdit(QStringLiteral("1263,4264"), esempio);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3 = new QLineEdit(esempio);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setReadOnly(true);
    Edit3->setToolTip(DFT(QStringLiteral("Fare clic per il ricalcolo dell'arrotondamento")));
    auto* le = new QHBoxLayout(esempio);
    le->addWidget(new QLabel(DFT(QStringLiteral("il numero")), esempio));
    le->addWidget(Edit2, 1);
    le->addWidget(new QLabel(DFT(QStringLiteral("risulterà")), esempio));
    le->addWidget(Edit3, 1);

    // Buttons on the gradient panel.
    auto* pannello = new PannelloGradiente(this);
    Button_Ok = new QPushButton(DFT(QStringLiteral("Ok")), pannello);
    Button_Ok->setObjectName(QStringLiteral("Button_Ok"));
    Button_Help = new QPushButton(DFT(QStringLiteral("Help")), pannello);
    Button_Help->hide();
    Button_Annulla = new QPushButton(DFT(QStringLiteral("&Annulla")), pannello);
    Button_Annulla->setObjectName(QStringLiteral("Button_Annulla"));
    // Push buttons in a dialog are auto-default, so Enter in a field would press one of them.
    // Turned off, Enter in Edit1 only reformats the number and the window stays open.
    for (QPushButton* b : {Button_Ok, Button_Help, Button_Annulla})
        b->setAutoDefault(false);
    auto* lb = new QHBoxLayout(pannello);
    lb->addWidget(Button_Ok);
    lb->addStretch(1);
    lb->addWidget(Button_Help);
    lb->addWidget(Button_Annulla);

    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(PageControl1, 1);
    tutto->addWidget(esempio);
    tutto->addWidget(pannello);
    resize(390, 326);

    // Comes before the connections, so none of the slots below run for the initial state.
    ImpostaControlli(InizializzaArroSc(codice));

    // The recompute shared by the signals below and by the key filters; it does nothing while
    // ImpostaControlli() is halfway through changing the controls.
    const auto ricalcola = [this] {
        if (!m_impostando)
            AggiornaEsempio();
    };
    connect(m_interi, &QButtonGroup::idClicked, this, [this, ricalcola] {
        visibilita();
        ricalcola();
    });
    connect(m_dueZeri, &QButtonGroup::idClicked, this, ricalcola);
    // The modes are rebuilt first, because the example reads the checked mode and must find it in
    // the list that belongs to the new digits.
    connect(m_cifre, &QButtonGroup::idClicked, this, [this, ricalcola](int id) {
        ricostruisciModi(id);
        ricalcola();
    });
    connect(m_modi, &QButtonGroup::idClicked, this, ricalcola);
    connect(Edit1, &QLineEdit::textEdited, this, ricalcola);
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1->setText(RiformattaCampo(Edit1->text(), false, 1)); });
    // `editingFinished` comes both on Enter and when the focus leaves. The focus test lets only
    // the second case through, so Enter is handled by the connection above, with its own last
    // argument.
    connect(Edit1, &QLineEdit::editingFinished, this, [this] {
        if (!Edit1->hasFocus())
            Edit1->setText(RiformattaCampo(Edit1->text(), false, 26));
    });
    connect(Edit2, &QLineEdit::textEdited, this, ricalcola);
    Edit2->installEventFilter(new TastiEsempio(this, ricalcola));
    Edit3->installEventFilter(new TastiEsempio(this, ricalcola));
    // Turning to page 1 ("Decimali") means choosing decimals, so the hidden check box follows the
    // page. While a state is being set the slot stays out, as ImpostaControlli() sets both itself.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this, ricalcola](int pagina) {
        if (m_impostando)
            return;
        CheckBox1->setChecked(pagina == 1);
        ricalcola();
    });
    connect(Button_Ok, &QPushButton::clicked, this, [this] {
        // The only place where the result changes. It must be stored before accept() ends the
        // modal loop, after which the caller reads Codice().
        m_codice = CodiceConfermato(Controlli(), m_codiceIniziale);
        accept();
    });
    connect(Button_Annulla, &QPushButton::clicked, this, &QDialog::reject);
    // The controls were set before the signals were connected, so the first example has to be
    // asked for.
    AggiornaEsempio();
}

// checkedId() is -1 when no button of a group is checked; the max() turns that into 0, the first
// entry, so each index in the state is usable. Hidden controls are read as well, with the values
// they last had.
rControlliArrotondamento TFormArroSc::Controlli() const
{
    rControlliArrotondamento c;
    c.Decimali = CheckBox1->isChecked();
    c.Intero = std::max(0, m_interi->checkedId());
    c.DueZeri = std::max(0, m_dueZeri->checkedId());
    c.Altro = Edit1->text();
    c.Cifre = std::max(0, m_cifre->checkedId());
    c.Modo = std::max(0, m_modi->checkedId());
    return c;
}

// Intero, DueZeri and Cifre must be ids that exist in their groups, since those buttons are used
// without a test. The flag is raised for the whole change, because setCurrentIndex() can emit
// `currentChanged` before the other controls are set.
void TFormArroSc::ImpostaControlli(const rControlliArrotondamento& c)
{
    m_impostando = true;
    CheckBox1->setChecked(c.Decimali);
    PageControl1->setCurrentIndex(c.Decimali ? 1 : 0);
    m_interi->button(c.Intero)->setChecked(true);
    m_dueZeri->button(c.DueZeri)->setChecked(true);
    Edit1->setText(c.Altro);
    m_cifre->button(c.Cifre)->setChecked(true);
    // Must precede the lookup of the mode: the ids in m_modi belong to the digits the list was
    // last built for.
    ricostruisciModi(c.Cifre);
    // A mode that these digits do not offer has no button; the first entry, checked by the
    // rebuild, then stays chosen.
    if (QAbstractButton* b = m_modi->button(c.Modo))
        b->setChecked(true);
    // setChecked() does not emit `idClicked`, so the visibility has to be brought up to date by
    // hand.
    visibilita();
    m_impostando = false;
}

// Replaces the mode buttons with those for the given number of digits. An earlier choice is not
// carried over: the first entry is checked, and ImpostaControlli() picks another afterwards when
// it needs to.
void TFormArroSc::ricostruisciModi(int cifre)
{
    // buttons() returns a list of its own, so taking buttons out of the group does not disturb the
    // loop. Deleting a button also takes it out of the box's layout.
    for (QAbstractButton* b : m_modi->buttons()) {
        m_modi->removeButton(b);
        delete b;
    }
    const QStringList voci = VociModo(cifre);
    auto* l = static_cast<QVBoxLayout*>(RadioGroup3->layout());
    for (int i = 0; i < voci.size(); ++i) {
        auto* r = new QRadioButton(DFT(voci.at(i)), RadioGroup3);
        r->setObjectName(QStringLiteral("RadioGroup3") + QString::number(i));
        m_modi->addButton(r, i);
        l->addWidget(r);
    }
    // Needs at least one entry from VociModo().
    m_modi->button(0)->setChecked(true);
}

// Shows only what goes with the chosen integer entry: the free number for VoceAltro, the
// RadioGroup4 choices for entries 1 to 4. Entry 0, for example, leaves RadioGroup4 hidden.
void TFormArroSc::visibilita()
{
    const int scelta = m_interi->checkedId();
    const bool altro = scelta == VoceAltro;
    Label_Altro->setVisible(altro);
    Edit1->setVisible(altro);
    RadioGroup4->setVisible(scelta >= 1 && scelta <= 4);
}

void TFormArroSc::AggiornaEsempio()
{
    // An "Altro" without a valid N shows no example until it has one.
    const std::optional<int> codice = CodiceScelto(Controlli());
    QString risultato;
    if (codice)
        TestoEsempio(Edit2->text(), *codice, risultato);
    // Written even when there is no code, so an example from an earlier choice does not remain.
    Edit3->setText(risultato);
}

// The answer of exec() is not needed: after a cancel Codice() still holds the code passed in.
int64_t ScegliArrotondamento(const QString& titolo, int64_t codice)
{
    TFormArroSc finestra(titolo, codice, FinestraPrincipale());
    finestra.exec();
    return finestra.Codice();
}

// ---- The one-number input ----

TFormLeggiNumero::TFormLeggiNumero(const QString& richiesta, int codice, double predefinito, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormLeggiNumero"));
    setWindowTitle(QGuiApplication::applicationDisplayName());
    Label1 = new QLabel(richiesta, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(false);
    // The proposed number is written with the same code that LeggiNumeroFinestra() later passes
    // when it reads the field back.
    Edit1 = new QLineEdit(FormattaNumero(codice, true, predefinito), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(100);
    auto* pannello = new PannelloGradiente(this);
    Button_Ok = new QPushButton(DFT(QStringLiteral("OK")), pannello);
    Button_Ok->setObjectName(QStringLiteral("Button_Ok"));
    Button_Calcolatrice = new QPushButton(DFT(QStringLiteral("Calcolatrice")), pannello);
    Button_Calcolatrice->setObjectName(QStringLiteral("Button_Calcolatrice"));
    Button_Calcolatrice->setToolTip(DFT(QStringLiteral("Visualizza la calcolatrice interna al programma")));
    // ApriCalcolatrice may be unset; the button is then hidden, and the click handler tests it
    // again before the call.
    Button_Calcolatrice->setVisible(bool(ApriCalcolatrice));
    Button_Annulla = new QPushButton(DFT(QStringLiteral("Annulla")), pannello);
    Button_Annulla->setObjectName(QStringLiteral("Button_Annulla"));
    Button_Ok->setDefault(true);
    // With these two not auto-default, Enter goes to the default "Ok" even when one of them has
    // the focus.
    Button_Calcolatrice->setAutoDefault(false);
    Button_Annulla->setAutoDefault(false);
    auto* lb = new QHBoxLayout(pannello);
    lb->addWidget(Button_Ok);
    lb->addStretch(1);
    lb->addWidget(Button_Calcolatrice);
    lb->addStretch(1);
    lb->addWidget(Button_Annulla);

    // Prompt and field on one centred line; a prompt too long for it stands
    // above the field.
    constexpr int kLarghezza = 395;
    const int testo = QFontMetrics(Label1->font()).horizontalAdvance(richiesta);
    auto* tutto = new QVBoxLayout(this);
    tutto->addStretch(1);
    // Text, field (100), a gap of 12 and two margins of 16 must fit in 395, which leaves 251 for
    // the prompt. A prompt 251 wide stays on the line; one of 252 goes above the field.
    if (testo + Edit1->width() + 12 + 2 * 16 > kLarghezza) {
        tutto->addWidget(Label1);
        auto* riga = new QHBoxLayout;
        riga->addStretch(1);
        riga->addWidget(Edit1);
        riga->addStretch(1);
        tutto->addLayout(riga);
    } else {
        auto* riga = new QHBoxLayout;
        riga->addStretch(1);
        riga->addWidget(Label1);
        riga->addSpacing(8);
        riga->addWidget(Edit1);
        riga->addStretch(1);
        tutto->addLayout(riga);
    }
    tutto->addStretch(1);
    tutto->addWidget(pannello);
    resize(kLarghezza, 145);

    connect(Button_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Edit1, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(Button_Annulla, &QPushButton::clicked, this, &QDialog::reject);
    // The calculator starts from the field's text and answers through `uscita`. The field changes
    // only when it returns true, and gets the focus back either way.
    connect(Button_Calcolatrice, &QPushButton::clicked, this, [this] {
        QString uscita;
        if (ApriCalcolatrice && ApriCalcolatrice(Edit1->text(), true, uscita))
            Edit1->setText(uscita);
        Edit1->setFocus();
    });
    Edit1->setFocus();
}

// A cancel returns the proposed number itself, not the field's text read back, so formatting it
// for display costs no digits. The dialog lives until the return, so its field can still be read
// after exec().
double LeggiNumeroFinestra(const QString& richiesta, int codice, double predefinito)
{
    TFormLeggiNumero finestra(richiesta, codice, predefinito, FinestraPrincipale());
    if (finestra.exec() != QDialog::Accepted)
        return predefinito;
    return TestoRealeMsg(finestra.Edit1->text(), codice);
}

} // namespace bralvo
