// The calculator window.
#include "foundation/ui/calculator_window.h"

#include "foundation/translation.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/wait_window.h"
#include "foundation/ui/window_placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bralvo {

namespace {

// Design sizes of the keypad keys: compact beside the scientific keys, wide
// without them.
constexpr int kTastoStretto = 25;
constexpr int kTastoLargo = 94;
constexpr int kAltezzaTasto = 25;

// Keypad places: row, column, columns spanned.
struct rPosto {
    // The name under which nuovoTasto registered the key; the grid position and the width are
    // looked up through it.
    const char* tasto;
    int riga, colonna, colonne;
};
// The columns spanned in every row add up to four: "0" takes columns 0 and 1, so "," starts at
// column 2. Each name must belong to a key already created, because impostaLayout uses the button
// Tasto returns without testing it.
constexpr rPosto kTastierino[] = {
    {"7", 0, 0, 1}, {"8", 0, 1, 1}, {"9", 0, 2, 1}, {"/", 0, 3, 1},
    {"4", 1, 0, 1}, {"5", 1, 1, 1}, {"6", 1, 2, 1}, {"*", 1, 3, 1},
    {"1", 2, 0, 1}, {"2", 2, 1, 1}, {"3", 2, 2, 1}, {"-", 2, 3, 1},
    {"0", 3, 0, 2}, {",", 3, 2, 1}, {"+", 3, 3, 1},
    {"%", 4, 0, 2}, {"=", 4, 2, 2},
};

} // namespace

TFormCalc::TFormCalc(const QString& iniziale, bool riporta, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormCalc"));
    // The state is opened before the widgets are built, since costruisci reads the options from
    // it. mostraStato then fills the widgets and impostaLayout sizes the window last, when it is
    // known whether the history shows.
    ApriStatoCalcolatrice(m_stato, iniziale, riporta);
    costruisci();
    mostraStato();
    impostaLayout();
    ComboBox_Esp->setFocus();
}

// Looks the key up without adding an entry; an unknown name gives null.
QPushButton* TFormCalc::Tasto(const QString& nome) const
{
    const auto it = m_tasti.find(nome);
    return it == m_tasti.end() ? nullptr : it->second;
}

// A key of the window: its caption, hint and action; after the action the
// window shows the state and the expression takes the focus again.
QPushButton* TFormCalc::nuovoTasto(const QString& nome, const QString& testo, const QString& suggerimento,
                                   std::function<void()> azione)
{
    auto* b = new QPushButton(testo, this);
    b->setObjectName(QStringLiteral("Tasto_") + nome);
    b->setAutoDefault(false);
    // A key never takes the focus, so a click leaves the cursor in the expression and typing can
    // go on.
    b->setFocusPolicy(Qt::NoFocus);
    if (!suggerimento.isEmpty())
        b->setToolTip(DFT(suggerimento));
    // The actions only need to change m_stato: showing the result is done here, once for all keys.
    // The action is captured by copy because it outlives this call.
    connect(b, &QPushButton::clicked, this, [this, azione] {
        azione();
        mostraStato();
        ComboBox_Esp->setFocus();
    });
    // Names must be unique, as a second key with the same name would take the place of the first
    // in the map.
    m_tasti[nome] = b;
    return b;
}

void TFormCalc::costruisci()
{
    setWindowTitle(DFT(QStringLiteral("Calcolatrice")));
    // The parts are created before the layouts are put together: Label_Cancella and Memo_Storia,
    // placed further down, come from creaStoria. The order of creation also sets the order in
    // which Tab visits the fields.
    const auto [riga1, riga2] = creaEspressione();
    QHBoxLayout* memoria = creaMemoria();
    QHBoxLayout* tasti = creaTastiera();
    QHBoxLayout* opzioni = creaOpzioni();
    creaStoria();
    QWidget* pannello = creaPulsanti();

    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(riga1);
    tutto->addLayout(riga2);
    tutto->addLayout(memoria);
    tutto->addLayout(tasti);
    tutto->addLayout(opzioni);
    auto* storia = new QHBoxLayout;
    storia->addWidget(new QLabel(DFT(QStringLiteral("Storico")), this));
    storia->addStretch(1);
    storia->addWidget(Label_Cancella);
    tutto->addLayout(storia);
    // The history has the stretch, so it takes the height left over when the window grows.
    tutto->addWidget(Memo_Storia, 1);
    tutto->addWidget(pannello);
}

// The expression and the result.
std::pair<QHBoxLayout*, QHBoxLayout*> TFormCalc::creaEspressione()
{
    ComboBox_Esp = new QComboBox(this);
    ComboBox_Esp->setObjectName(QStringLiteral("ComboBox_Esp"));
    ComboBox_Esp->setEditable(true);
    // Without this the combo box would add the typed text to its list on Enter, and its count
    // would no longer match m_stato.Espressioni, which mostraStato compares to decide on a refill.
    ComboBox_Esp->setInsertPolicy(QComboBox::NoInsert);
    ComboBox_Esp->setMinimumWidth(260);
    ComboBox_Esp->setToolTip(DFT(QStringLiteral("Espressione da calcolare")));
    connect(ComboBox_Esp, &QComboBox::editTextChanged, this, [this](const QString& t) {
        // While mostraStato refills the list, the edit text changes on the way. Without the flag
        // those passing texts would overwrite the expression about to be shown.
        if (!m_aggiornando)
            m_stato.Espressione = t;
    });
    connect(ComboBox_Esp->lineEdit(), &QLineEdit::returnPressed, this, [this] { calcola(); });
    // Only the state is cleared; the field follows when nuovoTasto shows the state after the
    // action.
    Tasto_CancEsp = nuovoTasto(QStringLiteral("CancEsp"), QStringLiteral("C"), QStringLiteral("Cancella l'espressione"),
                               [this] { m_stato.Espressione.clear(); });
    Tasto_Calcola = nuovoTasto(QStringLiteral("Calcola"), DidascaliaCalcola(), QString(), [this] { calcola(); });
    Edit_Ris = new QLineEdit(this);
    Edit_Ris->setObjectName(QStringLiteral("Edit_Ris"));
    Edit_Ris->setReadOnly(true);
    Edit_Ris->setAlignment(Qt::AlignRight);
    Edit_Ris->setToolTip(DFT(QStringLiteral("Risultato")));
    Tasto_Copia = nuovoTasto(QStringLiteral("Copia"), QString(), QStringLiteral("Copia il risultato negli appunti"),
                             [this] { QGuiApplication::clipboard()->setText(Edit_Ris->text()); });
    Tasto_Copia->setIcon(Figura(QStringLiteral("copia")));
    Tasto_RisEsp = nuovoTasto(QStringLiteral("RisEsp"), QString(), QStringLiteral("Riporta il risultato nell'espressione"),
                              [this] { InserisciNumero(m_stato, Edit_Ris->text()); });
    Tasto_RisEsp->setIcon(Figura(QStringLiteral("su")));

    auto* riga1 = new QHBoxLayout;
    riga1->addWidget(ComboBox_Esp, 1);
    riga1->addWidget(Tasto_CancEsp);
    riga1->addWidget(Tasto_Calcola);
    auto* riga2 = new QHBoxLayout;
    riga2->addWidget(Edit_Ris, 1);
    riga2->addWidget(Tasto_RisEsp);
    riga2->addWidget(Tasto_Copia);
    // Neither row has a parent yet; costruisci hands them to the window's layout, which takes them
    // over.
    return {riga1, riga2};
}

// Memory keys.
QHBoxLayout* TFormCalc::creaMemoria()
{
    auto* memoria = new QHBoxLayout;
    memoria->addWidget(nuovoTasto(QStringLiteral("M+"), QStringLiteral("M+"), QStringLiteral("Aggiunge il risultato alla memoria"),
                                  [this] { MemoriaPiu(m_stato); }));
    memoria->addWidget(nuovoTasto(QStringLiteral("M-"), QStringLiteral("M-"), QStringLiteral("Sottrae il risultato dalla memoria"),
                                  [this] { MemoriaMeno(m_stato); }));
    memoria->addWidget(nuovoTasto(QStringLiteral("Mc"), QStringLiteral("Mc"), QStringLiteral("Azzera la memoria"),
                                  [this] { MemoriaAzzera(m_stato); }));
    memoria->addWidget(nuovoTasto(QStringLiteral("Rm"), QStringLiteral("Rm"),
                                  QStringLiteral("Riporta la memoria nell'espressione"), [this] { RichiamaMemoria(m_stato); }));
    memoria->addStretch(1);
    return memoria;
}

// The keypad and the scientific keys: one table of key and text.
QHBoxLayout* TFormCalc::creaTastiera()
{
    // Kept as a member because impostaLayout needs its spacing to work out the width of the double
    // keys.
    m_tastierino = new QGridLayout;
    m_tastierino->setSpacing(4);
    auto* scientifici = new QGridLayout;
    scientifici->setSpacing(4);
    int sci = 0;
    for (const rTastoCalcolatrice& t : TastiCalcolatrice()) {
        const QString nome = QString::fromLatin1(t.Tasto);
        const QString testo = QString::fromLatin1(t.Testo);
        // The button shows the key's name, while the text sent to PremiTasto may differ from it.
        // Both are copied out of the table entry, so the action does not depend on the loop
        // variable.
        QPushButton* b = nuovoTasto(nome, nome, QString(), [this, testo] { PremiTasto(m_stato, testo); });
        if (t.Scientifico) {
            // Scientific keys fill rows of four in table order: the sixth has sci = 5 and goes to
            // row 1, column 1. The others are placed further down through kTastierino.
            scientifici->addWidget(b, sci / 4, sci % 4);
            ++sci;
        }
    }
    // This key calculates instead of adding text, so it is made apart from the table, and before
    // the loop below looks it up.
    nuovoTasto(QStringLiteral("="), QStringLiteral("="), QString(), [this] { calcola(); });
    for (const rPosto& p : kTastierino)
        m_tastierino->addWidget(Tasto(QString::fromLatin1(p.tasto)), p.riga, p.colonna, 1, p.colonne);
    // One panel holds the scientific keys and the function list, so impostaLayout can show or hide
    // them with a single call.
    m_scientifici = new QWidget(this);
    m_scientifici->setObjectName(QStringLiteral("Panel_Scientifica"));
    auto* sciBox = new QVBoxLayout(m_scientifici);
    sciBox->setContentsMargins(0, 0, 0, 0);
    sciBox->addLayout(scientifici);
    Label_Funzioni = new QLabel(DFT(QStringLiteral("Funzioni")), m_scientifici);
    ListBox_Funzioni = new QListWidget(m_scientifici);
    ListBox_Funzioni->setObjectName(QStringLiteral("ListBox_Funzioni"));
    ListBox_Funzioni->addItems(VociFunzioni());
    // A row is selected from the start, so the key beside the list has a function to insert before
    // the user picks one.
    ListBox_Funzioni->setCurrentRow(0);
    ListBox_Funzioni->setMinimumWidth(380);
    QFont fisso(QStringLiteral("Courier New"));
    // The hint makes Qt choose another fixed-width font where Courier New is not installed.
    fisso.setStyleHint(QFont::TypeWriter);
    ListBox_Funzioni->setFont(fisso);
    Tasto_Funzione = nuovoTasto(QStringLiteral("Funzione"), QString(),
                                QStringLiteral("Riporta nell'espressione la funzione"), [this] {
                                    // currentItem is null when nothing is selected, and the key
                                    // then does nothing.
                                    if (QListWidgetItem* voce = ListBox_Funzioni->currentItem())
                                        PremiTasto(m_stato, TestoFunzione(voce->text()));
                                });
    Tasto_Funzione->setIcon(Figura(QStringLiteral("funzione")));
    auto* funzioni = new QHBoxLayout;
    funzioni->addWidget(Label_Funzioni);
    funzioni->addStretch(1);
    funzioni->addWidget(Tasto_Funzione);
    sciBox->addLayout(funzioni);
    sciBox->addWidget(ListBox_Funzioni, 1);

    auto* tasti = new QHBoxLayout;
    tasti->addLayout(m_tastierino);
    tasti->addWidget(m_scientifici, 1);
    return tasti;
}

// Options.
QHBoxLayout* TFormCalc::creaOpzioni()
{
    CheckBox_Sci = new QCheckBox(DFT(QStringLiteral("scientifica")), this);
    CheckBox_Sci->setObjectName(QStringLiteral("CheckBox_Sci"));
    CheckBox_Dec = new QCheckBox(DFT(QStringLiteral("decimali")), this);
    CheckBox_Dec->setObjectName(QStringLiteral("CheckBox_Dec"));
    ComboBox_Dec = new QComboBox(this);
    ComboBox_Dec->setObjectName(QStringLiteral("ComboBox_Dec"));
    ComboBox_Dec->addItems(VociDecimaliCalcolatrice());
    // The starting values are set before the signals are connected. Otherwise they would run the
    // handlers now, and mostraStato would use Memo_Storia before creaStoria has made it.
    CheckBox_Sci->setChecked(m_stato.Scientifica);
    CheckBox_Dec->setChecked(m_stato.Decimali);
    ComboBox_Dec->setCurrentIndex(m_stato.IndiceDecimali);
    connect(CheckBox_Sci, &QCheckBox::toggled, this, [this](bool on) {
        m_stato.Scientifica = on;
        impostaLayout();
    });
    // One handler serves the check box and the list, passing both values each time; mostraStato
    // then shows or hides the list to match.
    const auto decimali = [this] {
        if (m_aggiornando)
            return;
        CambiaDecimali(m_stato, CheckBox_Dec->isChecked(), ComboBox_Dec->currentIndex());
        mostraStato();
    };
    connect(CheckBox_Dec, &QCheckBox::toggled, this, decimali);
    connect(ComboBox_Dec, &QComboBox::currentIndexChanged, this, decimali);
    auto* opzioni = new QHBoxLayout;
    opzioni->addWidget(CheckBox_Sci);
    opzioni->addSpacing(16);
    opzioni->addWidget(CheckBox_Dec);
    opzioni->addWidget(ComboBox_Dec);
    opzioni->addStretch(1);
    return opzioni;
}

// History.
void TFormCalc::creaStoria()
{
    Memo_Storia = new QPlainTextEdit(this);
    Memo_Storia->setObjectName(QStringLiteral("Memo_Storia"));
    Memo_Storia->setMinimumHeight(90);
    connect(Memo_Storia, &QPlainTextEdit::textChanged, this, [this] {
        // Text written by mostraStato is not an edit by the user; without this test it would mark
        // the history as modified.
        if (m_aggiornando)
            return;
        m_stato.Storia = Memo_Storia->toPlainText().split(u'\n');
        // Splitting an empty text gives one empty line, not none. It is turned into an empty list,
        // since mostraStato hides the history only when the list is empty; "a\nb" stays as two
        // lines.
        if (m_stato.Storia == QStringList{QString()})
            m_stato.Storia.clear();
        m_stato.StoriaModificata = true;
    });
    Label_Cancella = nuovoTasto(QStringLiteral("Cancella"), DFT(QStringLiteral("Cancella")), QString(),
                                [this] { CancellaStoria(m_stato); });
    Label_Cancella->setFlat(true);
}

// Bottom buttons.
QWidget* TFormCalc::creaPulsanti()
{
    Button_Riporta = new QPushButton(DFT(QStringLiteral("Riporta")), this);
    Button_Riporta->setObjectName(QStringLiteral("Button_Riporta"));
    Button_Riporta->setVisible(m_stato.ConRiporto);
    Button_Copia = new QPushButton(DFT(QStringLiteral("Copia")), this);
    Button_Copia->setObjectName(QStringLiteral("Button_Copia"));
    Button_Chiudi = new QPushButton(DFT(QStringLiteral("Chiudi")), this);
    Button_Chiudi->setObjectName(QStringLiteral("Button_Chiudi"));
    for (QPushButton* b : {Button_Riporta, Button_Copia, Button_Chiudi})
        b->setAutoDefault(false);
    connect(Button_Riporta, &QPushButton::clicked, this, [this] {
        // When Riporta returns false the window stays open and shows whatever state the attempt
        // left.
        if (Riporta(m_stato))
            accept();
        else
            mostraStato();
    });
    connect(Button_Copia, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(Edit_Ris->text());
        // Closing with reject loses nothing: MostraCalcolatrice ignores the dialog's result and
        // reads the state instead.
        reject();
    });
    connect(Button_Chiudi, &QPushButton::clicked, this, &QDialog::reject);
    auto* pannello = new PannelloGradiente(this);
    auto* bottoni = new QHBoxLayout(pannello);
    bottoni->addWidget(Button_Riporta);
    bottoni->addStretch(1);
    bottoni->addWidget(Button_Copia);
    bottoni->addWidget(Button_Chiudi);
    return pannello;
}

void TFormCalc::impostaLayout()
{
    const bool sci = m_stato.Scientifica;
    m_scientifici->setVisible(sci);
    // In the compact layout this key goes away with the panel, and "=" on the keypad still
    // calculates.
    Tasto_Calcola->setVisible(sci);
    const int larghezza = sci ? kTastoStretto : kTastoLargo;
    for (const rPosto& p : kTastierino) {
        QPushButton* b = Tasto(QString::fromLatin1(p.tasto));
        // The wide keys span two columns and the gap between them.
        const int w = p.colonne == 2 ? 2 * larghezza + m_tastierino->spacing() : larghezza;
        b->setFixedSize(w, kAltezzaTasto);
    }
    // Shrinks or widens the window to its new contents; hiding the panel alone would leave its
    // space empty.
    adjustSize();
}

void TFormCalc::mostraStato()
{
    // Up to the end of the function, changes to the fields come from the program, and the handlers
    // for the expression and the history ignore them. An early return added here would leave the
    // flag set and the user's typing unrecorded.
    m_aggiornando = true;
    if (ComboBox_Esp->count() != m_stato.Espressioni.size()) {
        ComboBox_Esp->clear();
        ComboBox_Esp->addItems(m_stato.Espressioni);
    }
    // Set after the refill, because clearing the list and adding items both change the edit text.
    ComboBox_Esp->setEditText(m_stato.Espressione);
    Edit_Ris->setText(m_stato.Risultato);
    // The cursor goes to the start so that a result longer than the field shows its first digits.
    Edit_Ris->setCursorPosition(0);
    const bool memoria = MemoriaAttiva(m_stato);
    Tasto(QStringLiteral("Mc"))->setEnabled(memoria);
    Tasto(QStringLiteral("Rm"))->setEnabled(memoria);
    ComboBox_Dec->setVisible(m_stato.Decimali);
    const QString storia = m_stato.Storia.join(u'\n');
    // The text is replaced only when it differs, because setPlainText would lose the cursor
    // position and the undo steps of someone editing the history.
    if (Memo_Storia->toPlainText() != storia)
        Memo_Storia->setPlainText(storia);
    const bool conStoria = !m_stato.Storia.isEmpty();
    Memo_Storia->setVisible(conStoria);
    Label_Cancella->setVisible(conStoria);
    m_aggiornando = false;
}

void TFormCalc::calcola()
{
    CalcolaCalcolatrice(m_stato);
    mostraStato();
}

void TFormCalc::keyPressEvent(QKeyEvent* evento)
{
    // Enter calculates (in the expression field); it never closes the window.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // The event stops here with the focus back in the expression; QDialog would otherwise look
        // for a default button to press. Other keys, Escape included, go on to QDialog.
        ComboBox_Esp->setFocus();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// accept, reject, Escape and the window's close button all end in done, so the closing step is
// taken here whichever way the user leaves. m_uscita is set before exec returns to
// MostraCalcolatrice.
void TFormCalc::done(int esito)
{
    m_uscita = ChiudiCalcolatrice(m_stato);
    QDialog::done(esito);
}

bool MostraCalcolatrice(const QString& iniziale, bool riporta, QString& uscita)
{
    TFormCalc finestra(iniziale, riporta, FinestraPrincipale());
    finestra.exec();
    // uscita is written however the window was closed; the return value alone says whether the
    // result was carried back.
    uscita = finestra.Uscita();
    return finestra.Stato().Riportato;
}

// Code that calls through the ApriCalcolatrice pointer gets this window without naming it, once
// this function has run.
void InstallaCalcolatrice() { ApriCalcolatrice = &MostraCalcolatrice; }

} // namespace bralvo
