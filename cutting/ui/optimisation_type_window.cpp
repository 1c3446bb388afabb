// The window "Tipo ottimizzazione": a thin view of ModelloTipoOttimizzazione.
#include "cutting/ui/optimisation_type_window.h"

#include "foundation/field_help.h"
#include "foundation/file_system.h"
#include "foundation/named_config.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/ui/form_domand.h"
#include "foundation/ui/text_viewers.h"
#include "foundation/ui/translators.h"
#include "foundation/ui/wait_window.h"
#include "foundation/working_mode.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace bralvo {

namespace {

// A modal dialog edits the choice of optimisation held in a model that it keeps by reference.
// Number boxes, bars and step buttons write to the model at once, after which the texts and, where
// needed, the bars are redrawn from it. Check boxes, radio buttons and the tolerance are copied to
// the model together by leggiCaselle, before confirming, saving, loading or updating visibility.
// The constructor fills the controls before wiring them. Confirming records the chosen type for
// the caller; cancelling does not undo what has already reached the model.
const char* const kTag = "tag";
const char* const kPerModo = "piu1000";

// The help number a control shows: its tag, raised by 1000 in linear mode
// when its help differs by mode.
void impostaHelp(QWidget* w, int tag, bool perModo = false)
{
    // The properties keep the plain tag and the mode flag; the final number is worked out in
    // mostraHelp. Having the tag property at all is what marks a control for the hover filter.
    w->setProperty(kTag, tag);
    w->setProperty(kPerModo, perModo);
}

// The hint is stored untranslated. impostaSuggerimenti translates it later, and a new tool button
// has to be added to its list as well.
QToolButton* bottoneStrumento(const char* nome, const char* testo, const char* suggerimento, QWidget* padre)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QString::fromUtf8(testo));
    b->setToolTip(QString::fromUtf8(suggerimento));
    return b;
}

QSlider* barra(const char* nome, int minimo, int massimo, QWidget* padre)
{
    auto* s = new QSlider(Qt::Horizontal, padre);
    s->setObjectName(QString::fromLatin1(nome));
    s->setRange(minimo, massimo);
    return s;
}

QLabel* etichetta(const char* nome, const QString& testo, QWidget* padre)
{
    auto* l = new QLabel(testo, padre);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

QCheckBox* casella(const char* nome, const QString& testo, QWidget* padre)
{
    auto* c = new QCheckBox(testo, padre);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

} // namespace

TFormScOttz::TFormScOttz(ModelloTipoOttimizzazione& modello, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_modello(modello)
{
    setObjectName(QStringLiteral("FormScOttz"));
    setModal(true);
    setWindowTitle(DFT(QStringLiteral("Tipo ottimizzazione")));
    const rParoleArticolo& parole = ParoleArticolo;

    auto* principale = new QVBoxLayout(this);
    Label1 = etichetta("Label1", DFT(QStringLiteral("Ottimizzazione")), this);
    QFont grande = Label1->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 4);
    Label1->setFont(grande);
    principale->addWidget(Label1);

    // The four creation steps come first because everything after them uses the control pointers
    // without checking. Their order is also the order from top to bottom in the window.
    creaModo(principale);
    creaValoriAvanzati(principale, parole);
    creaOpzioni(principale, parole);
    creaPulsanti(principale);
    // Has to follow the creation steps, as it looks for tagged controls among the children that
    // exist at this moment.
    impostaSuggerimenti();

    mostraValori();
    mostraCaselle();
    posizionaBarre();
    aggiornaVisibilita();

    // Wired last, so that filling the controls above cannot run a command and write half-loaded
    // values back to the model.
    collegaComandi();
}

// Simple or advanced parameters, and the coverage level.
void TFormScOttz::creaModo(QBoxLayout* principale)
{
    auto* modoLayout = new QHBoxLayout;
    // Radio buttons with the same parent exclude each other. These two are children of the dialog
    // and the coverage levels are children of their group box, so the two choices stay
    // independent.
    RadioButton2_ParOpt = new QRadioButton(DFT(QStringLiteral("Utilizza parametri Semplici")), this);
    RadioButton2_ParOpt->setObjectName(QStringLiteral("RadioButton2_ParOpt"));
    RadioButton1_ParOpt = new QRadioButton(DFT(QStringLiteral("Utilizza parametri Avanzati")), this);
    RadioButton1_ParOpt->setObjectName(QStringLiteral("RadioButton1_ParOpt"));
    modoLayout->addWidget(RadioButton2_ParOpt);
    modoLayout->addWidget(RadioButton1_ParOpt);
    modoLayout->addStretch(1);
    Button_Salva = bottoneStrumento("Button_Salva", "Salva",
                                    "Memorizza la configurazione dei parametri utilizzati nella finestra", this);
    Button_Carica = bottoneStrumento("Button_Carica", "Carica",
                                     "Carica una configurazione precedentemente memorizzata", this);
    modoLayout->addWidget(Button_Salva);
    modoLayout->addWidget(Button_Carica);
    principale->addLayout(modoLayout);

    RadioGroup1_Cop = new QGroupBox(QStringLiteral("Copertura"), this);
    RadioGroup1_Cop->setObjectName(QStringLiteral("RadioGroup1_Cop"));
    auto* livelloLayout = new QHBoxLayout(RadioGroup1_Cop);
    const char* const livelli[] = {"Minima", "Media", "Massima"};
    // The index is the value stored as Livello: 0 for "Minima", 1 for "Media", 2 for "Massima".
    // Changing the order of the captions would change the meaning of stored levels.
    for (int i = 0; i < 3; ++i) {
        RadioCop[i] = new QRadioButton(QString::fromLatin1(livelli[i]), RadioGroup1_Cop);
        RadioCop[i]->setObjectName(QStringLiteral("RadioGroup1_Cop_%1").arg(i));
        livelloLayout->addWidget(RadioCop[i]);
    }
    // Title and captions were set untranslated, so this must come after the buttons have been
    // added to the group.
    TraduciRadioGroup(RadioGroup1_Cop);
    principale->addWidget(RadioGroup1_Cop);
}

// The advanced values: coverage, time and trials, each a box, a bar and
// two buttons.
void TFormScOttz::creaValoriAvanzati(QBoxLayout* principale, const rParoleArticolo& parole)
{
    // The rows share seven columns: caption, box, lower button, low end, bar, high end, raise
    // button. Column 4 takes the spare width, so the bars grow with the window.
    auto* griglia = new QGridLayout;
    // Just the fixed words go through DFT; the article word comes already translated. The trailing
    // space belongs to the text and separates the two.
    Label10 = etichetta("Label10", DFT(QStringLiteral("Copertura ottimale ")) + parole.DelSingolareTradotto, this);
    Edit10 = new QLineEdit(this);
    Edit10->setObjectName(QStringLiteral("Edit10"));
    JvXPButton1 = bottoneStrumento("JvXPButton1", "-", "Decrementa la percentuale di copertura", this);
    Label_Cop70 = etichetta("Label_Cop70", QStringLiteral("70%"), this);
    TrackBar2 = barra("TrackBar2", BarraCoperturaMin, BarraCoperturaMax, this);
    Label_Cop100 = etichetta("Label_Cop100", QStringLiteral("100%"), this);
    JvXPButton2 = bottoneStrumento("JvXPButton2", "+", "Incrementa la percentuale di copertura", this);
    griglia->addWidget(Label10, 0, 0);
    griglia->addWidget(Edit10, 0, 1);
    griglia->addWidget(JvXPButton1, 0, 2);
    griglia->addWidget(Label_Cop70, 0, 3);
    griglia->addWidget(TrackBar2, 0, 4);
    griglia->addWidget(Label_Cop100, 0, 5);
    griglia->addWidget(JvXPButton2, 0, 6);

    Label11 = etichetta("Label11", DFT(QStringLiteral("Tempo max di calcolo in minuti")), this);
    Edit11 = new QLineEdit(this);
    Edit11->setObjectName(QStringLiteral("Edit11"));
    SpeedButton3 = bottoneStrumento("SpeedButton3", "/2", "Dimezza il numero di minuti", this);
    Label_TempoMin = etichetta("Label_TempoMin", DFT(QStringLiteral("min")), this);
    TrackBar1 = barra("TrackBar1", BarraTempoMin, BarraTempoMax, this);
    Label_TempoMax = etichetta("Label_TempoMax", DFT(QStringLiteral("max")), this);
    SpeedButton4 = bottoneStrumento("SpeedButton4", "x2", "Raddoppia il numero di minuti", this);
    griglia->addWidget(Label11, 1, 0);
    griglia->addWidget(Edit11, 1, 1);
    griglia->addWidget(SpeedButton3, 1, 2);
    griglia->addWidget(Label_TempoMin, 1, 3);
    griglia->addWidget(TrackBar1, 1, 4);
    griglia->addWidget(Label_TempoMax, 1, 5);
    griglia->addWidget(SpeedButton4, 1, 6);

    // In this row a check box stands in place of the caption: it decides whether the number of
    // trials is fixed, and so whether the rest of the row is of use.
    CheckBox1 = casella("CheckBox1", DFT(QStringLiteral("Fissare il massimo numero di prove")), this);
    Edit12 = new QLineEdit(this);
    Edit12->setObjectName(QStringLiteral("Edit12"));
    SpeedButton1 = bottoneStrumento("SpeedButton1", "/2", "Dimezza il numero di prove", this);
    Label_ProveMin = etichetta("Label_ProveMin", DFT(QStringLiteral("min")), this);
    TrackBar3 = barra("TrackBar3", BarraProveMin, BarraProveMax, this);
    Label_ProveMax = etichetta("Label_ProveMax", DFT(QStringLiteral("max")), this);
    SpeedButton2 = bottoneStrumento("SpeedButton2", "x2", "Raddoppia il numero di prove", this);
    griglia->addWidget(CheckBox1, 2, 0);
    griglia->addWidget(Edit12, 2, 1);
    griglia->addWidget(SpeedButton1, 2, 2);
    griglia->addWidget(Label_ProveMin, 2, 3);
    griglia->addWidget(TrackBar3, 2, 4);
    griglia->addWidget(Label_ProveMax, 2, 5);
    griglia->addWidget(SpeedButton2, 2, 6);
    griglia->setColumnStretch(4, 1);
    principale->addLayout(griglia);
}

// The run options, the tolerance, the cutting priority, the previous choice
// and the description of the types.
void TFormScOttz::creaOpzioni(QBoxLayout* principale, const rParoleArticolo& parole)
{
    CheckBox2 = casella("CheckBox2", DFT(QStringLiteral("Ordinamento casuale dei pezzi da produrre")), this);
    CheckBox6 = casella("CheckBox6",
                        DFT(QStringLiteral("Utilizzo casuale ")) + parole.PluraleTradotto
                            + DFT(QStringLiteral(" disponibili")),
                        this);
    CheckBox5 = casella("CheckBox5", DFT(QStringLiteral("Ridurre il programma ad icona durante l'elaborazione")),
                        this);
    CheckBox11 = casella("CheckBox11",
                         DFT(QStringLiteral("Dare priorità ai piani di taglio uguali per "))
                             + parole.SingolareTradotto,
                         this);
    CheckBox20 = casella("CheckBox20",
                         DFT(QStringLiteral("Calcolo ")) + parole.PluraleTradotto + DFT(QStringLiteral(" occorrenti")),
                         this);
    CheckBox7 = casella("CheckBox7", DFT(QStringLiteral("Mettere in pausa a fine ottimizzazione")), this);
    for (QCheckBox* c : {CheckBox2, CheckBox6, CheckBox5, CheckBox11, CheckBox20, CheckBox7})
        principale->addWidget(c);

    auto* tolleranzaLayout = new QHBoxLayout;
    Label_Glob_Toll = etichetta("Label_Glob_Toll", DFT(QStringLiteral("Tolleranza produttiva in %")), this);
    SpinEdit_Glob_Toll = new QSpinBox(this);
    SpinEdit_Glob_Toll->setObjectName(QStringLiteral("SpinEdit_Glob_Toll"));
    // A spin box clamps what it is given. A model tolerance outside -100 to 1000 is shown at the
    // nearest limit, and leggiCaselle then writes that limit back.
    SpinEdit_Glob_Toll->setRange(-100, 1000);
    tolleranzaLayout->addWidget(Label_Glob_Toll);
    tolleranzaLayout->addWidget(SpinEdit_Glob_Toll);
    tolleranzaLayout->addStretch(1);
    principale->addLayout(tolleranzaLayout);

    Label8 = etichetta("Label8", m_modello.testoPrioritaTaglio(), this);
    Label_Prec = etichetta("Label_Prec", TestoSceltaPrecedente, this);
    principale->addWidget(Label8);
    principale->addWidget(Label_Prec);

    // Filled by mostraHelp as the mouse passes over tagged controls; it takes the spare height of
    // the window.
    RichEdit_Otz = new QTextEdit(this);
    RichEdit_Otz->setObjectName(QStringLiteral("RichEdit_Otz"));
    RichEdit_Otz->setReadOnly(true);
    RichEdit_Otz->setMinimumHeight(80);
    principale->addWidget(RichEdit_Otz, 1);
}

// One button per type of optimisation, and "Annulla".
void TFormScOttz::creaPulsanti(QBoxLayout* principale)
{
    auto* pannello = new PannelloGradiente(this);
    pannello->setObjectName(QStringLiteral("Panel1"));
    auto* bottoni = new QHBoxLayout(pannello);
    BitBtn1 = new QPushButton(DFT(QStringLiteral("Standard")), pannello);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(DFT(QStringLiteral("Elaborata")), pannello);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3_Comb = new QPushButton(DFT(QStringLiteral("Combinata")), pannello);
    BitBtn3_Comb->setObjectName(QStringLiteral("BitBtn3_Comb"));
    BitBtn5_Auto = new QPushButton(DFT(QStringLiteral("Automatica")), pannello);
    BitBtn5_Auto->setObjectName(QStringLiteral("BitBtn5_Auto"));
    BitBtn4 = new QPushButton(DFT(QStringLiteral("Annulla")), pannello);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    // With auto-default off, pressing Enter in a number box just finishes that box. Otherwise the
    // dialog would also press one of these buttons and close.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3_Comb, BitBtn5_Auto, BitBtn4}) {
        b->setAutoDefault(false);
        bottoni->addWidget(b);
    }
    principale->addWidget(pannello);
}

// The hints of the tool buttons, translated, and the field help of each
// control.
void TFormScOttz::impostaSuggerimenti()
{
    // Hints, translated.
    for (QToolButton* b : {Button_Salva, Button_Carica, JvXPButton1, JvXPButton2, SpeedButton1, SpeedButton2,
                           SpeedButton3, SpeedButton4})
        b->setToolTip(DFT(b->toolTip()));

    // Field help: the help number of the parameters dialog for each control.
    impostaHelp(BitBtn1, 0, true);
    // The tags do not follow the order of the buttons: "Elaborata" has 2 and "Combinata" 1. With
    // the mode flag, tag 2 is looked up as 1002 in linear mode.
    impostaHelp(BitBtn2, 2, true);
    impostaHelp(BitBtn3_Comb, 1, true);
    impostaHelp(BitBtn5_Auto, 3, true);
    // The casts give the list one element type, which a braced list in a range loop needs.
    // Controls of one row share a tag, so moving between them keeps the same help page.
    for (QWidget* w : {static_cast<QWidget*>(Label10), static_cast<QWidget*>(Edit10),
                       static_cast<QWidget*>(TrackBar2), static_cast<QWidget*>(JvXPButton1),
                       static_cast<QWidget*>(JvXPButton2)})
        impostaHelp(w, 31, true);
    for (QWidget* w : {static_cast<QWidget*>(Label11), static_cast<QWidget*>(Edit11),
                       static_cast<QWidget*>(TrackBar1), static_cast<QWidget*>(SpeedButton3),
                       static_cast<QWidget*>(SpeedButton4)})
        impostaHelp(w, 32);
    for (QWidget* w : {static_cast<QWidget*>(Edit12), static_cast<QWidget*>(TrackBar3),
                       static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton2)})
        impostaHelp(w, 38);
    impostaHelp(CheckBox1, 43);
    impostaHelp(CheckBox2, 49);
    impostaHelp(CheckBox5, 70);
    impostaHelp(CheckBox6, 60, true);
    impostaHelp(CheckBox11, 61, true);
    impostaHelp(CheckBox20, 71, true);
    impostaHelp(RadioButton2_ParOpt, 93);
    impostaHelp(RadioButton1_ParOpt, 94);
    impostaHelp(RadioGroup1_Cop, 95);
    impostaHelp(SpinEdit_Glob_Toll, 302);
    impostaHelp(Label_Glob_Toll, 302);
    // Tests whether the property exists, not whether it is non-zero, because 0 is the real tag of
    // "Standard". Controls without a tag, such as CheckBox7, get no filter and leave the current
    // help in place.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property(kTag).isValid())
            w->installEventFilter(this);
}

// The bars, boxes and buttons wired to the choice and to the window's
// commands.
void TFormScOttz::collegaComandi()
{
    // A moved bar changes the model and the texts, but the bars are not repositioned, so the
    // handle stays where the user is dragging it.
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int p) {
        m_modello.muoviBarraTempo(p);
        mostraValori();
    });
    connect(TrackBar2, &QSlider::valueChanged, this, [this](int p) {
        m_modello.muoviBarraCopertura(p);
        mostraValori();
    });
    connect(TrackBar3, &QSlider::valueChanged, this, [this](int p) {
        m_modello.muoviBarraProve(p);
        mostraValori();
    });
    // Ties a box to the model method that takes its text. Passing the method as a member pointer
    // keeps the three boxes on the same path.
    const auto uscita = [this](QLineEdit* edit, void (ModelloTipoOttimizzazione::*esci)(const QString&)) {
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, esci] {
            // editingFinished also comes when the focus merely passes through. Only text typed by
            // the user sets the modified flag, so an untouched box does not send its displayed
            // text back to the model.
            if (!edit->isModified())
                return;
            // Cleared first, so that Enter followed by loss of focus does not process the same
            // text twice.
            edit->setModified(false);
            (m_modello.*esci)(edit->text());
            // The text is redrawn from the model, so the box shows the value as the model took it,
            // which may differ from what was typed.
            mostraValori();
            posizionaBarre();
        });
    };
    uscita(Edit10, &ModelloTipoOttimizzazione::esciCopertura);
    uscita(Edit11, &ModelloTipoOttimizzazione::esciMinuti);
    uscita(Edit12, &ModelloTipoOttimizzazione::esciProve);
    const auto bottone = [this](QToolButton* b, void (ModelloTipoOttimizzazione::*azione)()) {
        connect(b, &QToolButton::clicked, this, [this, azione] {
            // A click on a tool button does not take the focus, so a box being typed in has not
            // been finished yet. If the user types 10 and presses "x2", this makes the model start
            // from 10 and not from the earlier value.
            esciCaselleModificate();
            (m_modello.*azione)();
            mostraValori();
            posizionaBarre();
        });
    };
    bottone(JvXPButton1, &ModelloTipoOttimizzazione::decrementaCopertura);
    bottone(JvXPButton2, &ModelloTipoOttimizzazione::incrementaCopertura);
    bottone(SpeedButton3, &ModelloTipoOttimizzazione::dimezzaMinuti);
    bottone(SpeedButton4, &ModelloTipoOttimizzazione::raddoppiaMinuti);
    bottone(SpeedButton1, &ModelloTipoOttimizzazione::dimezzaProve);
    bottone(SpeedButton2, &ModelloTipoOttimizzazione::raddoppiaProve);
    // These three decide which controls are visible, so they act immediately. `clicked` is used
    // because it answers the user and not setChecked; otherwise mostraCaselle would trigger
    // leggiCaselle halfway and overwrite model values not shown yet.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(CheckBox1),
                               static_cast<QAbstractButton*>(RadioButton1_ParOpt),
                               static_cast<QAbstractButton*>(RadioButton2_ParOpt)})
        connect(b, &QAbstractButton::clicked, this, [this] {
            leggiCaselle();
            aggiornaVisibilita();
        });

    connect(BitBtn1, &QPushButton::clicked, this, [this] { conferma(SceltaStandard); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { conferma(SceltaElaborata); });
    connect(BitBtn3_Comb, &QPushButton::clicked, this, [this] { conferma(SceltaCombinata); });
    connect(BitBtn5_Auto, &QPushButton::clicked, this, [this] { conferma(SceltaAutomatica); });
    // Rejecting does not touch m_modo, so the caller gets the value it had when the window was
    // built.
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button_Salva, &QToolButton::clicked, this, [this] { salvaConfigurazione(); });
    connect(Button_Carica, &QToolButton::clicked, this, [this] { caricaConfigurazione(); });
}

// setText also clears the modified flag of a box, so typed text that has not yet gone to the model
// is lost here. Callers finish the boxes first where that matters.
void TFormScOttz::mostraValori()
{
    const ModelloTipoOttimizzazione& m = m_modello;
    Edit10->setText(m.TestoCopertura);
    Edit11->setText(m.TestoMinuti);
    Edit12->setText(m.TestoProve);
}

void TFormScOttz::mostraCaselle()
{
    const ModelloTipoOttimizzazione& m = m_modello;
    CheckBox1->setChecked(m.FissareProve);
    CheckBox2->setChecked(m.OrdinamentoCasuale);
    CheckBox5->setChecked(m.RiduciAIcona);
    CheckBox6->setChecked(m.UtilizzoCasuale);
    CheckBox7->setChecked(m.Pausa);
    CheckBox11->setChecked(m.PrioritaPianiUguali);
    CheckBox20->setChecked(m.CalcoloOccorrenti);
    // Both buttons are set because Qt ignores unchecking the checked button of an exclusive group.
    // When switching to advanced, the first call may do nothing, and checking the second button is
    // what releases it.
    RadioButton2_ParOpt->setChecked(m.ParametriSemplici);
    RadioButton1_ParOpt->setChecked(!m.ParametriSemplici);
    // Livello is used as an array index, so it is limited first: -1 selects button 0 and 7 selects
    // button 2. As with the tolerance, leggiCaselle later stores the limited value.
    RadioCop[std::clamp<int64_t>(m.Livello, 0, 2)]->setChecked(true);
    SpinEdit_Glob_Toll->setValue(int(m.Tolleranza));
}

void TFormScOttz::posizionaBarre()
{
    // While the blockers live, setValue moves the handles without emitting valueChanged. Without
    // them each new position would go back through the model's muoviBarra methods and could
    // replace an exact typed value with the one for that bar position. The signals resume when the
    // method ends.
    const QSignalBlocker b1(TrackBar1);
    const QSignalBlocker b2(TrackBar2);
    const QSignalBlocker b3(TrackBar3);
    TrackBar1->setValue(m_modello.BarraTempo);
    TrackBar2->setValue(m_modello.BarraCopertura);
    TrackBar3->setValue(m_modello.BarraProve);
}

// Visibility is decided by the model, not by the check boxes, so after a click leggiCaselle has to
// run first. Hiding a control does not clear it: its value is still read by leggiCaselle.
void TFormScOttz::aggiornaVisibilita()
{
    const bool avanzati = m_modello.avanzatiVisibili();
    for (QWidget* w : {static_cast<QWidget*>(Label10), static_cast<QWidget*>(Edit10),
                       static_cast<QWidget*>(TrackBar2), static_cast<QWidget*>(JvXPButton1),
                       static_cast<QWidget*>(JvXPButton2), static_cast<QWidget*>(Label_Cop70),
                       static_cast<QWidget*>(Label_Cop100), static_cast<QWidget*>(Label11),
                       static_cast<QWidget*>(Edit11), static_cast<QWidget*>(TrackBar1),
                       static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(SpeedButton4),
                       static_cast<QWidget*>(Label_TempoMin), static_cast<QWidget*>(Label_TempoMax),
                       static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(CheckBox2),
                       static_cast<QWidget*>(CheckBox6)})
        w->setVisible(avanzati);
    RadioGroup1_Cop->setVisible(m_modello.livelloVisibile());
    // The trials row follows its own condition, apart from CheckBox1, which appears with the
    // advanced group so that the user can switch the row on.
    const bool prove = m_modello.proveVisibili();
    for (QWidget* w : {static_cast<QWidget*>(Edit12), static_cast<QWidget*>(TrackBar3),
                       static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton2),
                       static_cast<QWidget*>(Label_ProveMin), static_cast<QWidget*>(Label_ProveMax)})
        w->setVisible(prove);
    CheckBox7->setVisible(ModelloTipoOttimizzazione::pausaVisibile());
    Label_Glob_Toll->setVisible(m_modello.TolleranzaVisibile);
    SpinEdit_Glob_Toll->setVisible(m_modello.TolleranzaVisibile);
    // The window opened for the simple parameters is too narrow for the
    // boxes and bars of the advanced ones: it grows when they appear.
    if (isVisible() && width() < sizeHint().width())
        resize(sizeHint().width(), height());
}

// Copies the whole set, hidden controls included, so mostraCaselle must have filled them before
// the first call. The number boxes are not read here; they reach the model through their own
// handlers.
void TFormScOttz::leggiCaselle()
{
    ModelloTipoOttimizzazione& m = m_modello;
    m.FissareProve = CheckBox1->isChecked();
    m.OrdinamentoCasuale = CheckBox2->isChecked();
    m.RiduciAIcona = CheckBox5->isChecked();
    m.UtilizzoCasuale = CheckBox6->isChecked();
    m.Pausa = CheckBox7->isChecked();
    m.PrioritaPianiUguali = CheckBox11->isChecked();
    m.CalcoloOccorrenti = CheckBox20->isChecked();
    m.ParametriSemplici = RadioButton2_ParOpt->isChecked();
    // If no level button is checked, Livello keeps its value.
    for (int i = 0; i < 3; ++i)
        if (RadioCop[i]->isChecked())
            m.Livello = i;
    m.Tolleranza = SpinEdit_Glob_Toll->value();
}

// Emitting the signal runs the handler wired in collegaComandi, which also clears the modified
// flag. Leaving a box normally finishes it, so usually just the last one typed in is still
// pending.
void TFormScOttz::esciCaselleModificate()
{
    // A box still being typed in counts as left, as when the focus moves.
    for (QLineEdit* edit : {Edit10, Edit11, Edit12})
        if (edit->isModified())
            emit edit->editingFinished();
}

// The model must be complete before accept() ends exec(), because the caller goes on at once with
// the model and the type kept in m_modo.
void TFormScOttz::conferma(int64_t modo)
{
    esciCaselleModificate();
    leggiCaselle();
    m_modo = modo;
    accept();
}

// Pending input is moved to the model first, since the model is what gets saved and not the
// window.
void TFormScOttz::salvaConfigurazione()
{
    esciCaselleModificate();
    leggiCaselle();
    m_modello.salva(ConfigurazioneDaMemorizzare(EstConfigTipoOttimizzazione()));
}

void TFormScOttz::caricaConfigurazione()
{
    // Done before loading too: the window is redrawn from the model afterwards, and a setting that
    // the configuration does not replace would otherwise fall back to an older value.
    esciCaselleModificate();
    leggiCaselle();
    // When nothing is loaded the window stays as it is, with the user's entries already in the
    // model.
    if (!m_modello.carica(ConfigurazioneDaCaricare(EstConfigTipoOttimizzazione())))
        return;
    // The model may have changed in every part the window shows, so texts, check boxes, bars and
    // visibility are all renewed. The check boxes are filled from the model without reading them
    // back.
    mostraValori();
    mostraCaselle();
    posizionaBarre();
    aggiornaVisibilita();
}

void TFormScOttz::mostraHelp(QWidget* controllo)
{
    // With field help switched off nothing is loaded, and the last number is not recorded either.
    if (!Parametri.HelpCampi)
        return;
    const int numero =
        NumeroHelpCampo(controllo->property(kTag).toInt(), controllo->property(kPerModo).toBool());
    // A negative number means there is no page to show. A repeated number is skipped, so going
    // from a caption to its box or bar does not reload the page and lose the reading position.
    if (numero < 0 || numero == m_ultimoHelp)
        return;
    m_ultimoHelp = numero;
    CaricaPaginaHelp(FileHelpCampo(numero), *RichEdit_Otz);
}

// Watches the tagged controls for the mouse entering them. The event is passed on to the base
// class and not swallowed, so hover effects and hints keep working.
bool TFormScOttz::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::Enter)
        if (auto* w = qobject_cast<QWidget*>(oggetto))
            mostraHelp(w);
    return QDialog::eventFilter(oggetto, evento);
}

void TFormScOttz::showEvent(QShowEvent* event)
{
    // A window can be shown more than once, and scaling works on its current size, so repeating it
    // would scale an already scaled window. Centring below is done on each showing.
    if (!m_mostrata) {
        m_mostrata = true;
        ScalaFinestra(this);
        ApplicaColoreFinestra(this);
    }
    QDialog::showEvent(event);
    // Centres on the top-level window that holds the parent, or on the active window when there is
    // no parent. If that turns out to be this dialog, null is passed instead.
    QWidget* principale = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    centreWindowOn(this, principale == this ? nullptr : principale);
}

// Blocks until the dialog closes. The result has two parts: the returned type says which button
// was chosen, and the parameters are already in `modello`, which was edited in place.
int64_t MostraTFormScOttz(ModelloTipoOttimizzazione& modello)
{
    TFormScOttz form(modello, QApplication::activeWindow());
    form.exec();
    return form.modo();
}

// Hands the function over as a hook, so the code that asks for the type can open this window
// without depending on it. It must run before the first such request.
void InstallaFinestraTipoOttimizzazione() { ImpostaFinestraTipoOttimizzazione(MostraTFormScOttz); }

} // namespace bralvo
