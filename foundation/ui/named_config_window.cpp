// The named-configuration window: a thin view of GestioneConfigurazioni.
#include "foundation/ui/named_config_window.h"

#include "foundation/ui/form_domand.h"
#include "foundation/ui/translators.h"
#include "foundation/ui/wait_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace bralvo {

namespace {

// Shows a list of named configurations with a name field, a search box and buttons to act on or
// delete an entry. The rules are in the GestioneConfigurazioni object passed in: each user action
// is first handed to it, then the controls are read back from it by riempiLista, mostraNome and
// aggiornaComandi. List rows are used directly as indexes into its entries, so the list has to be
// refilled whenever those entries change. How the window was left is kept in m_esito, which
// MostraTFormScNfil returns after the modal run.
constexpr int kLarghezza = 420;

} // namespace

// Keeps a reference to the state, which must therefore outlive the window. The controls are built,
// captioned and filled from the state first, and connected to it only at the end, so the initial
// filling does not run the handlers.
TFormScNfil::TFormScNfil(GestioneConfigurazioni& stato, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_stato(stato)
{
    setObjectName(QStringLiteral("FormScNfil"));
    setModal(true);
    resize(kLarghezza, 400);

    auto* principale = new QVBoxLayout(this);
    principale->setContentsMargins(8, 8, 8, 0);

    GroupBox_Nome = new QGroupBox(QStringLiteral("Nome"), this);
    GroupBox_Nome->setObjectName(QStringLiteral("GroupBox_Nome"));
    auto* nomeLayout = new QHBoxLayout(GroupBox_Nome);
    Edit1 = new QLineEdit(GroupBox_Nome);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label1 = new QLabel(GroupBox_Nome);
    Label1->setObjectName(QStringLiteral("Label1"));
    nomeLayout->addWidget(Edit1);
    nomeLayout->addWidget(Label1);
    principale->addWidget(GroupBox_Nome);

    GroupBox_Elenco = new QGroupBox(QStringLiteral("Elenco"), this);
    GroupBox_Elenco->setObjectName(QStringLiteral("GroupBox_Elenco"));
    auto* elencoLayout = new QVBoxLayout(GroupBox_Elenco);
    auto* cercaLayout = new QHBoxLayout;
    Edit2 = new QLineEdit(GroupBox_Elenco);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setPlaceholderText(QStringLiteral("Cerca ..."));
    SpeedButton_Piu = new QToolButton(GroupBox_Elenco);
    SpeedButton_Piu->setObjectName(QStringLiteral("SpeedButton_Piu"));
    SpeedButton_Piu->setText(QStringLiteral("+"));
    SpeedButton_Meno = new QToolButton(GroupBox_Elenco);
    SpeedButton_Meno->setObjectName(QStringLiteral("SpeedButton_Meno"));
    SpeedButton_Meno->setText(QStringLiteral("-"));
    cercaLayout->addWidget(Edit2, 1);
    cercaLayout->addWidget(SpeedButton_Piu);
    cercaLayout->addWidget(SpeedButton_Meno);
    elencoLayout->addLayout(cercaLayout);
    ListBox1 = new QListWidget(GroupBox_Elenco);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    elencoLayout->addWidget(ListBox1, 1);
    auto* caselleLayout = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("Conferma ogni cancellazione"), GroupBox_Elenco);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(m_stato.confermaCancellazione);
    CheckBox2 = new QCheckBox(QStringLiteral("Cancella anche le righe precedenti"), GroupBox_Elenco);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(m_stato.cancellaPrecedenti);
    caselleLayout->addWidget(CheckBox1);
    caselleLayout->addWidget(CheckBox2);
    caselleLayout->addStretch(1);
    elencoLayout->addLayout(caselleLayout);
    principale->addWidget(GroupBox_Elenco, 1);

    Pannello = new PannelloGradiente(this);
    Pannello->setObjectName(QStringLiteral("Panel1"));
    auto* bottoni = new QHBoxLayout(Pannello);
    BitBtn1 = new QPushButton(Pannello);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    Button_canc = new QPushButton(QStringLiteral("Cancella"), Pannello);
    Button_canc->setObjectName(QStringLiteral("Button_canc"));
    Button_canc->setAutoDefault(false);
    Button_Load = new QPushButton(QStringLiteral("Passa alla finestra file del desktop"), Pannello);
    Button_Load->setObjectName(QStringLiteral("Button_Load"));
    Button_Load->setAutoDefault(false);
    BitBtn_Annulla = new QPushButton(QStringLiteral("Annulla"), Pannello);
    BitBtn_Annulla->setObjectName(QStringLiteral("BitBtn_Annulla"));
    BitBtn_Annulla->setAutoDefault(false);
    bottoni->addWidget(BitBtn1);
    bottoni->addWidget(Button_canc);
    bottoni->addWidget(Button_Load);
    bottoni->addStretch(1);
    bottoni->addWidget(BitBtn_Annulla);
    principale->addWidget(Pannello);

    // Captions and hints, translated.
    setWindowTitle(m_stato.titoloFinestra());
    TraduciGroupBox(GroupBox_Nome);
    TraduciGroupBox(GroupBox_Elenco);
    TraduciEdit(Edit2);
    TraduciCheckBox(CheckBox1);
    TraduciCheckBox(CheckBox2);
    TraduciBottone(Button_canc);
    TraduciBottone(Button_Load);
    TraduciBottone(BitBtn_Annulla);
    BitBtn1->setText(m_stato.didascaliaAzione());

    // When storing, the name is typed in Edit1; otherwise Label1 shows the chosen name, which
    // cannot be edited. Both hold the same text all the time and only one of them is visible.
    const bool memorizza = m_stato.memorizza();
    Edit1->setVisible(memorizza);
    Label1->setVisible(!memorizza);
    Button_Load->setVisible(m_stato.caricaSistemaVisibile());
    mostraNome();
    riempiLista();

    // Store mode shows the list in the info-tip colour; the name and search
    // boxes take the list's colour.
    QPalette tavolozza = ListBox1->palette();
    tavolozza.setColor(QPalette::Base, memorizza ? QApplication::palette().color(QPalette::ToolTipBase)
                                                 : QApplication::palette().color(QPalette::Base));
    ListBox1->setPalette(tavolozza);
    Edit1->setPalette(tavolozza);
    Edit2->setPalette(tavolozza);

    if (memorizza) {
        Edit1->setFocus();
    } else if (m_stato.voci().size() == 1) {
        // With a single entry and nothing to store there is no choice to make: the entry is
        // selected and the action button focused, so it can be confirmed from the keyboard at
        // once.
        scegli(0);
        BitBtn1->setFocus();
    } else if (!Edit2->isHidden()) {
        // The test is on isHidden because isVisible is false for every child until the window
        // itself is shown.
        Edit2->setFocus();
    }
    applicaCaratteri();
    aggiornaComandi();

    // Follows the keyboard as well as the mouse. Row -1 means that no row is current and is
    // ignored, so the state's selection is not touched.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int riga) {
        if (riga >= 0)
            scegli(riga);
    });
    // A click on the row that is already current changes no row and sends no currentRowChanged;
    // this connection makes it select the entry again, for instance after another name was typed.
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* voce) { scegli(ListBox1->row(voce)); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* voce) {
        scegli(ListBox1->row(voce));
        // A double click closes the window only where the action button would be offered too.
        if (m_stato.azioneVisibile())
            esegui(EsitoConfigurazioni::Azione);
    });
    // textEdited comes only from the user's typing, not from setText, so names written by
    // mostraNome do not return here as new input. The label is kept equal because only one of the
    // two fields is refreshed by typing.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& testo) {
        m_stato.impostaNome(testo);
        Label1->setText(testo);
        aggiornaComandi();
    });
    // The search must reach the state before the list is refilled, since riempiLista takes the
    // entries, the selection and the title from there.
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString& testo) {
        m_stato.impostaRicerca(testo);
        riempiLista();
        aggiornaComandi();
    });
    // The commands are refreshed after either box changes because their visibility and the delete
    // hint are asked from the state that has just been changed.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        m_stato.confermaCancellazione = on;
        aggiornaComandi();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        m_stato.cancellaPrecedenti = on;
        aggiornaComandi();
    });
    // Fonts and hints are applied again only when the state reports that the size was changed.
    connect(SpeedButton_Piu, &QToolButton::clicked, this, [this] {
        if (m_stato.ingrandisci())
            applicaCaratteri();
    });
    connect(SpeedButton_Meno, &QToolButton::clicked, this, [this] {
        if (m_stato.riduci())
            applicaCaratteri();
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { esegui(EsitoConfigurazioni::Azione); });
    connect(Button_Load, &QPushButton::clicked, this, [this] { esegui(EsitoConfigurazioni::DialogoSistema); });
    connect(BitBtn_Annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button_canc, &QPushButton::clicked, this, [this] { cancella(); });
}

// Signals are blocked while the list is rebuilt: clearing it and setting the row would otherwise
// call scegli and change the state halfway through. The selection is then restored from the state,
// a negative one leaving no row current.
void TFormScNfil::riempiLista()
{
    const QSignalBlocker blocco(ListBox1);
    ListBox1->clear();
    ListBox1->addItems(m_stato.voci());
    ListBox1->setCurrentRow(m_stato.selezione());
    GroupBox_Elenco->setTitle(m_stato.titoloElenco());
    Edit2->setVisible(m_stato.ricercaVisibile());
}

// Takes visibility and the delete hint from the state, so it has to run after every change of
// name, selection, search or options, as the handlers here do.
void TFormScNfil::aggiornaComandi()
{
    BitBtn1->setVisible(m_stato.azioneVisibile());
    Button_canc->setVisible(m_stato.cancellaVisibile());
    CheckBox1->setVisible(m_stato.cancellaVisibile());
    CheckBox2->setVisible(m_stato.precedentiVisibile());
    Button_canc->setToolTip(m_stato.suggerimentoCancella());
}

void TFormScNfil::mostraNome()
{
    const QSignalBlocker blocco(Edit1);
    Edit1->setText(m_stato.nome());
    Label1->setText(m_stato.nome());
}

// The list and the name field share the state's point size. The hints are renewed with it, since
// the state supplies them too.
void TFormScNfil::applicaCaratteri()
{
    for (QWidget* w : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(Edit1)}) {
        QFont carattere = w->font();
        carattere.setPointSize(m_stato.caratteri());
        w->setFont(carattere);
    }
    SpeedButton_Piu->setToolTip(m_stato.suggerimentoIngrandisci());
    SpeedButton_Meno->setToolTip(m_stato.suggerimentoRiduci());
}

// The state decides first; the list follows only if an entry is then selected. The signals are
// blocked because setting the row would call this method again. The name and the commands are
// refreshed last, as they depend on the new selection.
void TFormScNfil::scegli(int riga)
{
    m_stato.seleziona(riga);
    if (m_stato.selezione() >= 0) {
        const QSignalBlocker blocco(ListBox1);
        ListBox1->setCurrentRow(riga);
        ListBox1->scrollToItem(ListBox1->item(riga));
    }
    mostraNome();
    aggiornaComandi();
}

void TFormScNfil::esegui(EsitoConfigurazioni esito)
{
    // Before the action the name on show is handed over once more, from the field that is visible
    // in this mode. Going to the system dialog leaves the state's name alone.
    if (esito == EsitoConfigurazioni::Azione)
        m_stato.impostaNome(m_stato.memorizza() ? Edit1->text() : Label1->text());
    // Set before accept, because the caller reads the outcome as soon as the modal run ends.
    m_esito = esito;
    accept();
}

// If the state reports no deletion, the window stays as it is. Otherwise the list, the name and
// the commands are read again, as the entries and the selection may have changed, and the focus
// returns to the list unless it is now empty.
void TFormScNfil::cancella()
{
    if (!m_stato.cancella())
        return;
    riempiLista();
    mostraNome();
    aggiornaComandi();
    if (!m_stato.voci().isEmpty())
        ListBox1->setFocus();
}

void TFormScNfil::showEvent(QShowEvent* event)
{
    // Scaling and sizing are done at the first show only; repeating them would scale the window
    // again and discard a size set by the user. Centring, further down, is done at each show.
    if (!m_mostrata) {
        m_mostrata = true;
        ScalaFinestra(this);
        ApplicaColoreFinestra(this);
        // As tall as the list needs, within the screen.
        const QScreen* schermo = screen() ? screen() : QApplication::primaryScreen();
        // 768 pixels are assumed when no screen is known.
        const int altezzaSchermo = schermo ? schermo->availableGeometry().height() : 768;
        const int altezzaVoce = ListBox1->fontMetrics().height();
        // The height of the parts that do not grow with the list; the number of entries and the
        // text height of the list's font are passed separately.
        const int fissa = GroupBox_Nome->sizeHint().height() + Pannello->sizeHint().height();
        resize(width(), AltezzaFinestraConfigurazioni(int(m_stato.voci().size()), altezzaVoce, fissa, y(),
                                                      altezzaSchermo));
    }
    QDialog::showEvent(event);
    QWidget* principale = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    centreWindowOn(this, principale == this ? nullptr : principale);
}

// Runs the window over the active one and returns how it was left. Name, selection and options are
// not returned but remain in `stato`, which the window has been changing directly.
EsitoConfigurazioni MostraTFormScNfil(GestioneConfigurazioni& stato)
{
    TFormScNfil form(stato, QApplication::activeWindow());
    form.exec();
    return form.esito();
}

// Registers the function above as the way to show the window, so the configuration code can open
// it without including any window header.
void InstallaFinestraConfigurazioni() { ImpostaFinestraConfigurazioni(MostraTFormScNfil); }

} // namespace bralvo
