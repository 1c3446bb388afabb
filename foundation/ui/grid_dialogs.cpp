// The bulk-edit and one-line input windows. Controls keep fixed places; the
// inputs of every kind share the right half of the bulk-edit window and only
// those of the chosen kind are shown.
#include "foundation/ui/grid_dialogs.h"

#include "foundation/grid_ops.h"
#include "foundation/translation.h"
#include "foundation/ui/form_domand.h"
#include "foundation/ui/translators.h"
#include "foundation/ui/wait_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

namespace bralvo {

namespace {

// Two modal windows, one for changing a grid column in bulk and one for entering a line of text,
// are filled from a structure of the caller and read back into it. InstallaFinestreGriglia sets
// the two hooks that build a window, run it, copy its values back and report whether it was
// confirmed. In the bulk-edit window carica and valori move the values in and out, and
// aggiornaVisibili works out from valori which inputs to show. Its constructor creates the
// controls, translates them, loads the values and connects the signals, in that order.
constexpr int kPanelHeight = 50;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 27;
constexpr int kEditHeight = 24;
// Bulk-edit window: the kinds on the left of the group, their inputs on the
// right.
constexpr int kGroupHeight = 300;
// Inputs run from 224 to 512. The number fields start at 340, which leaves 6 pixels after a label
// 110 wide that starts at 224.
constexpr int kInputLeft = 224;
constexpr int kInputWidth = 288;
constexpr int kNumberLeft = 340;

// Passes the text to the constructor when W can be built from a text and a parent, as QLabel and
// QCheckBox can; otherwise, as with QSpinBox or QComboBox, the text is dropped. The parent owns
// the new widget and deletes it, so the pointers kept in the windows need no delete.
template <typename W>
W* crea(QWidget* genitore, const char* nome, const QString& testo = {})
{
    W* w;
    if constexpr (std::is_constructible_v<W, QString, QWidget*>)
        w = new W(testo, genitore);
    else
        w = new W(genitore);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QLineEdit* campo(QWidget* genitore, const char* nome, const char* suggerimento, int x, int y, int larghezza)
{
    auto* edit = crea<QLineEdit>(genitore, nome);
    edit->setPlaceholderText(QString::fromUtf8(suggerimento));
    edit->setGeometry(x, y, larghezza, kEditHeight);
    return edit;
}

QLabel* etichetta(QWidget* genitore, const char* nome, const char* testo, int x, int y, int larghezza)
{
    auto* label = crea<QLabel>(genitore, nome, QString::fromUtf8(testo));
    label->setGeometry(x, y, larghezza, kEditHeight);
    return label;
}

QSpinBox* numero(QWidget* genitore, const char* nome, int x, int y, int minimo, int massimo)
{
    auto* spin = crea<QSpinBox>(genitore, nome);
    // setValue pulls a number outside this range to the nearer limit, so the range must be set
    // before a value is loaded.
    spin->setRange(minimo, massimo);
    spin->setGeometry(x, y, 100, kEditHeight);
    return spin;
}

// The gradient panel along the bottom with "OK" and "Annulla".
void pannelloBottoni(QDialog* finestra, int larghezza, int altezza, QPushButton*& ok, QPushButton*& annulla)
{
    auto* pannello = crea<PannelloGradiente>(finestra, "Panel1");
    pannello->setGeometry(0, altezza - kPanelHeight, larghezza, kPanelHeight);
    // The space left by the two buttons is split in three, and the remainder falls between them.
    // With a width of 400 the margin is 200 / 3 = 66: the buttons take 66 to 166 and 234 to 334,
    // 68 apart, with 66 left on the right.
    const int margine = (larghezza - 2 * kButtonWidth) / 3;
    ok = crea<QPushButton>(pannello, "Button_OK", QStringLiteral("OK"));
    ok->setGeometry(margine, 12, kButtonWidth, kButtonHeight);
    // Enter in a text field of the window presses this button.
    ok->setDefault(true);
    annulla = crea<QPushButton>(pannello, "Button_Annulla", QStringLiteral("Annulla"));
    annulla->setGeometry(larghezza - margine - kButtonWidth, 12, kButtonWidth, kButtonHeight);
    TraduciBottone(ok);
    TraduciBottone(annulla);
}

// Scaled once, coloured and centred on the active window each time shown.
void preparaMostra(QDialog* finestra, bool& scalata)
{
    // The flag lives in the window, so a second show does not scale again places and sizes that
    // are already scaled.
    if (!scalata) {
        scalata = true;
        ScalaFinestra(finestra);
    }
    ApplicaColoreFinestra(finestra);
    // The window may itself be the active one, and centring it on itself would leave it where it
    // is. In that case, or with no active window, the null owner makes centreWindowOn use the
    // screen.
    QWidget* principale = QApplication::activeWindow();
    centreWindowOn(finestra, principale == finestra ? nullptr : principale);
}

// Indexed by the kind number itself; the empty entry at 0 stands for no kind. The order must match
// the kind numbers, since the radio buttons take their captions from here.
const char* const kCaptionTipo[TipiModifica + 1] = {
    "",
    "Modifica da .. a",
    "Modifica",
    "Sostituisci ...",
    "Aggiungi un prefisso ...",
    "Aggiungi un suffisso ...",
    "Progressivo ...",
    "Assegna il valore  ...",
    "Codice a Barre",
};

} // namespace

// ---- Bulk-edit window ----

TFormModCol::TFormModCol(const rFinestraModificaColonna& finestra, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_offerti(finestra.Offerti)
{
    setObjectName(QStringLiteral("FormModCol"));
    setModal(true);
    resize(kClientWidth, kClientHeight);
    setWindowTitle(finestra.Didascalia);

    GroupBox1 = crea<QGroupBox>(this, "GroupBox1", finestra.TitoloGruppo);
    GroupBox1->setGeometry(8, 8, kClientWidth - 16, kGroupHeight);
    for (int tipo = 1; tipo <= TipiModifica; ++tipo) {
        const QByteArray nome = "RadioTipo" + QByteArray::number(tipo);
        RadioTipo[tipo] = crea<QRadioButton>(GroupBox1, nome.constData(), QString::fromUtf8(kCaptionTipo[tipo]));
        // Rows are 32 pixels apart starting from kind 1, so kind 3 sits at 24 + 2 * 32 = 88.
        RadioTipo[tipo]->setGeometry(12, 24 + (tipo - 1) * 32, 200, kEditHeight);
        // A kind that is not offered keeps its button, hidden, and its row stays empty. The
        // pointer is therefore valid for every kind, which carica, valori and the connections rely
        // on.
        RadioTipo[tipo]->setVisible(m_offerti[tipo]);
        TraduciRadioButton(RadioTipo[tipo]);
    }

    // Kind 1.
    Label_Da = etichetta(GroupBox1, "Label_Da", "da", kInputLeft, 24, 30);
    // Moved right by 36 for the label and narrowed by the same 36, so its right edge stays in line
    // with the fields below.
    Edit_Da = campo(GroupBox1, "Edit_Da", "Valore precedente", kInputLeft + 36, 24, kInputWidth - 36);
    Label_A = etichetta(GroupBox1, "Label_A", "a   (nuovo valore)", kInputLeft, 58, kInputWidth);
    Edit_A = campo(GroupBox1, "Edit_A", "Inserire qui il nuovo valore", kInputLeft, 82, kInputWidth);
    CheckBox_Qualsiasi = crea<QCheckBox>(GroupBox1, "CheckBox_Qualsiasi", QStringLiteral("qualsiasi"));
    CheckBox_Qualsiasi->setGeometry(kInputLeft, 116, kInputWidth, kEditHeight);
    // Kind 2.
    ComboBox_Operazione = crea<QComboBox>(GroupBox1, "ComboBox_Operazione");
    // The entries must be in the list before carica selects one, because an index with no entry
    // behind it leaves nothing selected.
    ComboBox_Operazione->addItems(finestra.VociOperazione);
    ComboBox_Operazione->setGeometry(kInputLeft, 24, kInputWidth, kEditHeight);
    Edit_Operando = campo(GroupBox1, "Edit_Operando", "", kInputLeft, 58, 140);
    // Kind 3.
    Edit_DaSostituire = campo(GroupBox1, "Edit_DaSostituire", "Valore da sostituire", kInputLeft, 24, kInputWidth);
    Label_Con = etichetta(GroupBox1, "Label_Con", "con", kInputLeft, 54, kInputWidth);
    Edit_Sostituto = campo(GroupBox1, "Edit_Sostituto", "Inserire qui il nuovo valore", kInputLeft, 82, kInputWidth);
    // Kinds 4, 5 and 7.
    Edit_Prefisso =
        campo(GroupBox1, "Edit_Prefisso", "Inserire qui il prefisso da aggiungere", kInputLeft, 24, kInputWidth);
    Edit_Suffisso =
        campo(GroupBox1, "Edit_Suffisso", "Inserire qui il suffisso da aggiungere", kInputLeft, 24, kInputWidth);
    Edit_Valore = campo(GroupBox1, "Edit_Valore", "Inserire qui il nuovo valore", kInputLeft, 24, kInputWidth);
    // Kind 6.
    Label_Inizio = etichetta(GroupBox1, "Label_Inizio", "N. iniziale", kInputLeft, 24, 110);
    SpinEdit_Inizio = numero(GroupBox1, "SpinEdit_Inizio", kNumberLeft, 24, 0, 999999999);
    Label_Incremento = etichetta(GroupBox1, "Label_Incremento", "Incremento", kInputLeft, 56, 110);
    SpinEdit_Incremento = numero(GroupBox1, "SpinEdit_Incremento", kNumberLeft, 56, 0, 999999999);
    Label_LunghezzaMin = etichetta(GroupBox1, "Label_LunghezzaMin", "Lunghezza min.", kInputLeft, 88, 110);
    SpinEdit_LunghezzaMin = numero(GroupBox1, "SpinEdit_LunghezzaMin", kNumberLeft, 88, 0, 99);
    CheckBox_Sostituisci = crea<QCheckBox>(GroupBox1, "CheckBox_Sostituisci", QStringLiteral("Sostituisci"));
    CheckBox_Sostituisci->setGeometry(kInputLeft, 122, kInputWidth, kEditHeight);
    Edit_Separatore = campo(GroupBox1, "Edit_Separatore", "Separatore", kInputLeft, 156, 100);
    CheckBox_Prefisso = crea<QCheckBox>(GroupBox1, "CheckBox_Prefisso", QStringLiteral("Prefisso"));
    CheckBox_Prefisso->setGeometry(kNumberLeft, 156, 160, kEditHeight);
    // Kind 8.
    RadioGroup_Codice = crea<QGroupBox>(GroupBox1, "RadioGroup_Codice", QStringLiteral("Inserire come ..."));
    RadioGroup_Codice->setGeometry(kInputLeft, 24, kInputWidth, 116);
    const char* const codici[3][2] = {
        {"Radio_CodicePrefisso", "Prefisso"}, {"Radio_CodiceSuffisso", "Suffisso"}, {"Radio_CodiceSostituisce", "Sostituire"}};
    for (int i = 0; i < 3; ++i) {
        // Radio buttons exclude one another among children of the same parent. Having their own
        // group box keeps these three apart from the kinds, so choosing a position does not clear
        // the chosen kind.
        RadioCodice[i] = crea<QRadioButton>(RadioGroup_Codice, codici[i][0], QString::fromLatin1(codici[i][1]));
        RadioCodice[i]->setGeometry(12, 24 + i * 28, kInputWidth - 24, kEditHeight);
    }

    // Rows.
    const int righeTop = 8 + kGroupHeight + 10;
    // The row controls are children of the window, not of the group, because they belong to no
    // single kind of change.
    CheckBox_TutteRighe = crea<QCheckBox>(this, "CheckBox_TutteRighe", QStringLiteral("Tutte le righe"));
    CheckBox_TutteRighe->setGeometry(16, righeTop, 150, kEditHeight);
    Label_DaRiga = etichetta(this, "Label_DaRiga", "da riga", 176, righeTop, 60);
    SpinEdit_DaRiga = numero(this, "SpinEdit_DaRiga", 236, righeTop, 0, 9999999);
    Label_ARiga = etichetta(this, "Label_ARiga", "a riga", 352, righeTop, 60);
    SpinEdit_ARiga = numero(this, "SpinEdit_ARiga", 412, righeTop, 0, 9999999);

    pannelloBottoni(this, kClientWidth, kClientHeight, Button_OK, Button_Annulla);

    for (QLabel* l : {Label_Da, Label_A, Label_Con, Label_Inizio, Label_Incremento, Label_LunghezzaMin, Label_DaRiga,
                      Label_ARiga})
        TraduciLabel(l);
    // At this point the fields are still empty and hold just their placeholders; the caller's
    // values arrive later, with carica.
    for (QLineEdit* e :
         {Edit_Da, Edit_A, Edit_Operando, Edit_DaSostituire, Edit_Sostituto, Edit_Prefisso, Edit_Suffisso, Edit_Valore,
          Edit_Separatore})
        TraduciEdit(e);
    for (QCheckBox* c : {CheckBox_Qualsiasi, CheckBox_Sostituisci, CheckBox_Prefisso, CheckBox_TutteRighe})
        TraduciCheckBox(c);
    TraduciRadioGroup(RadioGroup_Codice);

    // Loaded before the signals are connected, so the inputs are not worked out again from
    // half-loaded values at each box that changes.
    carica(finestra.Valori);

    // Changing kind toggles two buttons, the old and the new, so the update runs twice; it starts
    // from the current state each time, and the repeat does no harm.
    for (int tipo = 1; tipo <= TipiModifica; ++tipo)
        connect(RadioTipo[tipo], &QRadioButton::toggled, this, [this] { aggiornaVisibili(); });
    // A control that comes to influence InputVisibiliModifica must be connected here too, or the
    // shown inputs stay out of date until another toggle.
    for (QCheckBox* c : {CheckBox_TutteRighe, CheckBox_Qualsiasi, CheckBox_Sostituisci})
        connect(c, &QCheckBox::toggled, this, [this] { aggiornaVisibili(); });
    // The flag is set here and not on "Annulla" or on closing, which is how the caller tells a
    // confirmed change from a dropped one.
    connect(Button_OK, &QPushButton::clicked, this, [this] {
        m_confermato = true;
        accept();
    });
    connect(Button_Annulla, &QPushButton::clicked, this, &QDialog::reject);
}

// Counterpart of valori: a new field has to be added to both, or it is lost between the caller and
// the window.
void TFormModCol::carica(const rValoriModificaColonna& v)
{
    // The range is checked before the kind is used as an index. A kind out of range or not offered
    // selects no button, and valori then gives 0 unless the user picks one.
    if (v.Tipo >= 1 && v.Tipo <= TipiModifica && m_offerti[v.Tipo])
        RadioTipo[v.Tipo]->setChecked(true);
    CheckBox_TutteRighe->setChecked(v.TutteLeRighe);
    CheckBox_Qualsiasi->setChecked(v.Qualsiasi);
    Edit_Da->setText(v.DaValore);
    Edit_A->setText(v.NuovoValore);
    ComboBox_Operazione->setCurrentIndex(v.VoceOperazione);
    Edit_Operando->setText(v.Operando);
    Edit_DaSostituire->setText(v.DaSostituire);
    Edit_Sostituto->setText(v.Sostituto);
    Edit_Prefisso->setText(v.Prefisso);
    Edit_Suffisso->setText(v.Suffisso);
    // The spin boxes limit what they are given, so valori can return something other than what was
    // loaded: a start of -5 comes back as 0, a minimum length of 120 as 99.
    SpinEdit_Inizio->setValue(v.Inizio);
    SpinEdit_Incremento->setValue(v.Incremento);
    SpinEdit_LunghezzaMin->setValue(v.LunghezzaMin);
    CheckBox_Sostituisci->setChecked(v.SostituisciProgressivo);
    Edit_Separatore->setText(v.Separatore);
    CheckBox_Prefisso->setChecked(v.PrefissoProgressivo);
    Edit_Valore->setText(v.Valore);
    // A value outside 0 to 2, such as the -1 that valori gives for no choice, leaves the three
    // buttons as they are.
    if (v.InserisciCodice >= 0 && v.InserisciCodice < 3)
        RadioCodice[v.InserisciCodice]->setChecked(true);
    SpinEdit_DaRiga->setValue(v.DaRiga);
    SpinEdit_ARiga->setValue(v.ARiga);
    // Needed on the first load, when no signal is connected yet to bring the visible inputs up to
    // date.
    aggiornaVisibili();
}

// Reads the hidden inputs as well as the visible ones, so the result also carries what was typed
// for kinds other than the chosen one. Only Tipo tells which of them counts.
rValoriModificaColonna TFormModCol::valori() const
{
    rValoriModificaColonna v;
    v.Tipo = 0;
    for (int tipo = 1; tipo <= TipiModifica; ++tipo)
        if (m_offerti[tipo] && RadioTipo[tipo]->isChecked())
            v.Tipo = tipo;
    v.TutteLeRighe = CheckBox_TutteRighe->isChecked();
    v.Qualsiasi = CheckBox_Qualsiasi->isChecked();
    v.DaValore = Edit_Da->text();
    v.NuovoValore = Edit_A->text();
    // Gives -1 when no entry is selected, for instance with an empty list.
    v.VoceOperazione = ComboBox_Operazione->currentIndex();
    v.Operando = Edit_Operando->text();
    v.DaSostituire = Edit_DaSostituire->text();
    v.Sostituto = Edit_Sostituto->text();
    v.Prefisso = Edit_Prefisso->text();
    v.Suffisso = Edit_Suffisso->text();
    v.Inizio = SpinEdit_Inizio->value();
    v.Incremento = SpinEdit_Incremento->value();
    v.LunghezzaMin = SpinEdit_LunghezzaMin->value();
    v.SostituisciProgressivo = CheckBox_Sostituisci->isChecked();
    v.Separatore = Edit_Separatore->text();
    v.PrefissoProgressivo = CheckBox_Prefisso->isChecked();
    v.Valore = Edit_Valore->text();
    // Stays -1 when none of the three positions is chosen.
    v.InserisciCodice = -1;
    for (int i = 0; i < 3; ++i)
        if (RadioCodice[i]->isChecked())
            v.InserisciCodice = i;
    v.DaRiga = SpinEdit_DaRiga->value();
    v.ARiga = SpinEdit_ARiga->value();
    return v;
}

// Takes the whole state of the window through valori and shows or hides the controls in groups.
// Inputs of different kinds lie on the same places, so those of the other kinds must be hidden.
// Hiding keeps their contents, and going back to a kind finds them again.
void TFormModCol::aggiornaVisibili()
{
    const rInputVisibili in = InputVisibiliModifica(valori());
    const auto mostra = [](bool visibile, std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets)
            w->setVisible(visibile);
    };
    mostra(in.DaValore, {Label_Da, Edit_Da});
    mostra(in.NuovoValore, {Label_A, Edit_A, CheckBox_Qualsiasi});
    mostra(in.Operazione, {ComboBox_Operazione, Edit_Operando});
    mostra(in.Sostituzione, {Edit_DaSostituire, Label_Con, Edit_Sostituto});
    mostra(in.Prefisso, {Edit_Prefisso});
    mostra(in.Suffisso, {Edit_Suffisso});
    mostra(in.Progressivo, {Label_Inizio, SpinEdit_Inizio, Label_Incremento, SpinEdit_Incremento,
                            Label_LunghezzaMin, SpinEdit_LunghezzaMin, CheckBox_Sostituisci});
    // Separator and prefix box have their own flag, apart from the other inputs of the numbering,
    // and can be hidden while those are shown.
    mostra(in.SeparatoreProgressivo, {Edit_Separatore, CheckBox_Prefisso});
    mostra(in.Valore, {Edit_Valore});
    mostra(in.CodiceBarre, {RadioGroup_Codice});
    // CheckBox_TutteRighe is in none of these groups, so it stays in view and the row limits can
    // be brought back.
    mostra(in.Righe, {Label_DaRiga, SpinEdit_DaRiga, Label_ARiga, SpinEdit_ARiga});
}

void TFormModCol::showEvent(QShowEvent* event)
{
    // Done before the base class handles the event, so scaling, colours and position are set
    // first.
    preparaMostra(this, m_scalata);
    QDialog::showEvent(event);
}

// ---- One-line input window ----

TFormLeggiStr::TFormLeggiStr(const rFinestraLeggiStringa& finestra, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_finestra(finestra)
{
    setObjectName(QStringLiteral("FormLeggiStr"));
    setModal(true);
    resize(kClientWidth, kClientHeight);
    setWindowTitle(finestra.Didascalia);

    Label1 = crea<QLabel>(this, "Label1", finestra.Etichetta);
    Label1->setGeometry(12, 10, kClientWidth - 24, kEditHeight);
    Edit1 = crea<QLineEdit>(this, "Edit1");
    // Leaves room on the right for two square buttons of 24 with gaps of 6. In a window 400 wide
    // the field spans 12 to 328 and the buttons start at 334 and 364, ending at 388, 12 from the
    // edge.
    Edit1->setGeometry(12, 36, kClientWidth - 24 - 2 * (kEditHeight + 6), kEditHeight);
    Edit1->setText(finestra.Testo);
    Button_Incolla = crea<QToolButton>(this, "Button_Incolla");
    Button_Incolla->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    Button_Incolla->setToolTip(QStringLiteral("Incolla il contenuto degli appunti"));
    Button_Incolla->setGeometry(kClientWidth - 12 - 2 * kEditHeight - 6, 36, kEditHeight, kEditHeight);
    Button_IncollaVai = crea<QToolButton>(this, "Button_IncollaVai");
    Button_IncollaVai->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    Button_IncollaVai->setToolTip(QStringLiteral("Incolla e vai"));
    Button_IncollaVai->setGeometry(kClientWidth - 12 - kEditHeight, 36, kEditHeight, kEditHeight);
    CheckBox_Nascondi = crea<QCheckBox>(this, "CheckBox_Nascondi", QStringLiteral("Non visualizzare il campo"));
    CheckBox_Nascondi->setGeometry(12, 68, kClientWidth - 24, kEditHeight);
    CheckBox_Nascondi->setChecked(finestra.Nascondi);
    // When the option is not offered the box is hidden but still holds the caller's value, which
    // valori hands back unless typing or pasting clears it.
    CheckBox_Nascondi->setVisible(finestra.OpzioneNascondi);
    pannelloBottoni(this, kClientWidth, kClientHeight, Button_OK, Button_Annulla);
    TraduciBottone(Button_Incolla);
    TraduciBottone(Button_IncollaVai);
    TraduciCheckBox(CheckBox_Nascondi);

    // textEdited reports changes made by the user and not those made by setText, so filling the
    // field from code leaves the box alone.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { CheckBox_Nascondi->setChecked(false); });
    // A clipboard with no text leaves the field as typed, and "Incolla e
    // vai" then confirms nothing: the window stays for the user.
    const auto incolla = [this] {
        const QString testo = QApplication::clipboard()->text();
        if (!TestoConRighe(RigheAppunti(testo)))
            return false;
        // The clipboard text goes in as it was read; its division into lines serves just for the
        // check above.
        Edit1->setText(testo);
        // setText does not emit textEdited, so the box has to be cleared here as it is for typed
        // text.
        CheckBox_Nascondi->setChecked(false);
        return true;
    };
    connect(Button_Incolla, &QToolButton::clicked, this, incolla);
    // Confirms only if the paste took place, while the plain paste button ignores the result.
    connect(Button_IncollaVai, &QToolButton::clicked, this, [this, incolla] {
        if (incolla())
            conferma();
    });
    connect(Button_OK, &QPushButton::clicked, this, [this] { conferma(); });
    connect(Button_Annulla, &QPushButton::clicked, this, &QDialog::reject);
    Edit1->setFocus();
}

// Shared by "OK" and "Incolla e vai", so both leave the same mark of confirmation.
void TFormLeggiStr::conferma()
{
    m_confermato = true;
    accept();
}

rFinestraLeggiStringa TFormLeggiStr::valori() const
{
    // Starts from the request the window was opened with, so caption, label and options return
    // unchanged and just the text and the box are replaced.
    rFinestraLeggiStringa f = m_finestra;
    f.Testo = Edit1->text();
    f.Nascondi = CheckBox_Nascondi->isChecked();
    return f;
}

void TFormLeggiStr::showEvent(QShowEvent* event)
{
    preparaMostra(this, m_scalata);
    QDialog::showEvent(event);
    // The focus is set again at each show, so the user can type at once.
    Edit1->setFocus();
}

// ---- Installation ----

void InstallaFinestreGriglia()
{
    FinestraModificaColonna = [](rFinestraModificaColonna& finestra) {
        TFormModCol form(finestra);
        form.exec();
        // The values are written back after a cancel too. The caller must look at the returned
        // flag before applying them, but can reopen the window with what was typed.
        finestra.Valori = form.valori();
        return form.confermato();
    };
    FinestraLeggiStringa = [](rFinestraLeggiStringa& finestra) {
        TFormLeggiStr form(finestra);
        form.exec();
        // The same rule as above: the structure is replaced whatever the outcome, and the result
        // says whether to use it.
        finestra = form.valori();
        return form.confermato();
    };
}

} // namespace bralvo
