// The job-header dialog. Controls keep fixed places in the window; the notes
// box shows one note per line.
#include "foundation/ui/job_header_dialog.h"
#include "foundation/ui/value_table_window.h"

#include "foundation/dates.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/form_domand.h"
#include "foundation/ui/translators.h"
#include "foundation/ui/wait_window.h"
#include "foundation/working_mode.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>

namespace bralvo {

namespace {

// Edits the title, operator, date and notes of a job in a dialog laid out by fixed coordinates.
// carica fills the boxes from a header record and valori builds a new record from them;
// DatiCommessa runs the two around exec and replaces the shared header only if "OK" set the
// confirmed flag. The notes travel as one string of fields, split into lines on the way in and
// joined again on the way out. Captions are translated at the end of the constructor and the
// fields then shifted to fit them.
constexpr int kPanelHeight = 50;
constexpr int kGroupLeft = 8;
constexpr int kGroupWidth = TFormDatCom::kClientWidth - 2 * kGroupLeft;
constexpr int kLabelLeft = 16;
constexpr int kEditLeft = 140;
constexpr int kEditHeight = 24;
constexpr int kRowTop = 28;
constexpr int kRowStep = 34;

QString formatoDataPicker()
{
    // Two-digit years would be read back in another century.
    static const QRegularExpression dueCifre(QStringLiteral("(?<!y)yy(?!y)"));
    // The lookarounds match exactly two y's in a row: "dd/MM/yy" becomes "dd/MM/yyyy", while a
    // format that already has "yyyy" is left as it is.
    return FormatoDataBreve().replace(dueCifre, QStringLiteral("yyyy"));
}

} // namespace

QStringList RigheAnnotazioni(const QString& annotazioni)
{
    QStringList righe;
    QString resto = annotazioni;
    // The loop relies on EstraiCampo taking the field it returns off the front of resto; the size
    // test ends it at MaxRigheAnnotazioni whatever is left.
    while (!resto.isEmpty() && righe.size() < MaxRigheAnnotazioni)
        righe << EstraiCampo(resto);
    if (righe.isEmpty())
        righe << QString();
    return righe;
}

QString AnnotazioniDaTesto(const QString& testo)
{
    QStringList righe = testo.split(u'\n');
    // split returns at least one element, so last() is valid even for an empty text. "a\nb\n"
    // splits into "a", "b" and "", and dropping the last leaves two fields; an empty text gives
    // empty notes. Only one element is dropped, so blank lines before it survive as empty fields.
    if (righe.last().isEmpty())
        righe.removeLast();
    QString annotazioni;
    for (const QString& riga : righe)
        annotazioni += FormaCampo(riga);
    return annotazioni;
}

TFormDatCom::TFormDatCom(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormDatCom"));
    setModal(true);
    resize(kClientWidth, kClientHeight);

    GroupBox1 = new QGroupBox(QStringLiteral("Dati"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(kGroupLeft, 8, kGroupWidth, 136);
    // Rows are 34 apart, which puts the three captions at 28, 62 and 96; each is 120 wide and
    // stops 4 short of the fields.
    const auto riga = [this](const char* nome, const char* testo, int indice) {
        auto* label = new QLabel(QString::fromUtf8(testo), GroupBox1);
        label->setObjectName(QString::fromLatin1(nome));
        label->setGeometry(kLabelLeft, kRowTop + indice * kRowStep, kEditLeft - kLabelLeft - 4, kEditHeight);
        return label;
    };
    Label1 = riga("Label1", "Titolo", 0);
    Label2 = riga("Label2", "Nome operatore", 1);
    Label3 = riga("Label3", "Data", 2);
    const int editWidth = kGroupWidth - kEditLeft - kLabelLeft;
    Edit_Titolo = new QLineEdit(GroupBox1);
    Edit_Titolo->setObjectName(QStringLiteral("Edit_Titolo"));
    Edit_Titolo->setGeometry(kEditLeft, kRowTop, editWidth, kEditHeight);
    Edit_Operatore = new QLineEdit(GroupBox1);
    Edit_Operatore->setObjectName(QStringLiteral("Edit_Operatore"));
    // Leaves room for the button on the same row: editWidth is 444 - 140 - 16 = 288, so this field
    // ends at 398 and the button spans 404 to 428, level with the right edge of the title field.
    Edit_Operatore->setGeometry(kEditLeft, kRowTop + kRowStep, editWidth - kEditHeight - 6, kEditHeight);
    Button_Operatore = new QToolButton(GroupBox1);
    Button_Operatore->setObjectName(QStringLiteral("Button_Operatore"));
    Button_Operatore->setText(QStringLiteral("..."));
    Button_Operatore->setToolTip(QStringLiteral("Visualizza l'elenco degli operatori"));
    Button_Operatore->setGeometry(kEditLeft + editWidth - kEditHeight, kRowTop + kRowStep, kEditHeight, kEditHeight);
    DateTimePicker1 = new QDateEdit(GroupBox1);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(formatoDataPicker());
    DateTimePicker1->setGeometry(kEditLeft, kRowTop + 2 * kRowStep, 140, kEditHeight);

    const int notesTop = 8 + 136 + 8;
    GroupBox2 = new QGroupBox(QStringLiteral("Annotazioni"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    // The height comes to 416 - 50 - 152 - 8 = 206, so the box ends at 358, 8 above the button
    // panel.
    GroupBox2->setGeometry(kGroupLeft, notesTop, kGroupWidth, kClientHeight - kPanelHeight - notesTop - 8);
    Memo1 = new QPlainTextEdit(GroupBox2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(12, 24, GroupBox2->width() - 24, GroupBox2->height() - 36);

    auto* pannello = new PannelloGradiente(this);
    pannello->setObjectName(QStringLiteral("Panel1"));
    pannello->setGeometry(0, kClientHeight - kPanelHeight, kClientWidth, kPanelHeight);
    Button_OK = new QPushButton(QStringLiteral("OK"), pannello);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    Button_OK->setGeometry(110, 12, 100, 27);
    Button_Annulla = new QPushButton(QStringLiteral("Annulla"), pannello);
    Button_Annulla->setObjectName(QStringLiteral("Button_Annulla"));
    Button_Annulla->setGeometry(kClientWidth - 110 - 100, 12, 100, 27);

    connect(Button_OK, &QPushButton::clicked, this, [this] {
        m_confermato = true;
        accept();
    });
    connect(Button_Annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button_Operatore, &QToolButton::clicked, this, [this] {
        // The operators' value table, titled with the operator's caption.
        QString valore;
        // valore is copied into the field only on true, so leaving the table without a choice
        // keeps the operator already typed.
        if (ApriTabella(Label2->text(), QStringLiteral("TabNomeOp.tab"), Edit_Operatore->text(), valore))
            Edit_Operatore->setText(valore);
    });

    setWindowTitle(DFT(QStringLiteral("Dati Commessa")) + QStringLiteral(": ")
                   + NomeFileMostrato(Ultimo.UltimaCommessa));
    TraduciGroupBox(GroupBox1);
    TraduciGroupBox(GroupBox2);
    for (QLabel* label : {Label1, Label2, Label3})
        TraduciLabel(label);
    // Has to follow TraduciLabel, since it measures the translated captions.
    adattaEtichette();
    TraduciBottone(Button_OK);
    TraduciBottone(Button_Annulla);
    TraduciBottone(Button_Operatore);
}

void TFormDatCom::adattaEtichette()
{
    // A caption longer than its column (a translation often is) moves the
    // fields right rather than being cut.
    int larghezza = Label1->width();
    for (QLabel* label : {Label1, Label2, Label3})
        larghezza = std::max(larghezza, label->sizeHint().width());
    // A caption that needs 150 against a column of 120 gives a shift of 30: the title field moves
    // from 140 to 170 and shrinks from 288 to 258, so its right edge stays at 428.
    const int spostamento = larghezza - Label1->width();
    if (spostamento <= 0)
        return;
    for (QLabel* label : {Label1, Label2, Label3})
        label->resize(larghezza, label->height());
    for (QWidget* campo : std::initializer_list<QWidget*>{Edit_Titolo, Edit_Operatore, DateTimePicker1}) {
        campo->move(campo->x() + spostamento, campo->y());
        // The date field has free space on its right and keeps its width; the operator field must
        // shrink, or it would run under its button, which does not move.
        if (campo != DateTimePicker1)
            campo->resize(campo->width() - spostamento, campo->height());
    }
}

void TFormDatCom::carica(const rIntestazioneCommessa& intestazione)
{
    Edit_Titolo->setText(intestazione.Titolo);
    Edit_Operatore->setText(intestazione.Operatore);
    // A date of zero or less counts as not set, and today is offered instead.
    DateTimePicker1->setDate(intestazione.Data > 0 ? DataOraDaValore(intestazione.Data).date() : Adesso().date());
    Memo1->setPlainText(RigheAnnotazioni(intestazione.Annotazioni).join(u'\n'));
}

rIntestazioneCommessa TFormDatCom::valori() const
{
    rIntestazioneCommessa v;
    v.Titolo = Edit_Titolo->text();
    v.Operatore = Edit_Operatore->text();
    // The box holds a date only, so the value is stored as midnight of that day.
    v.Data = ValoreDataOra(QDateTime(DateTimePicker1->date(), QTime(0, 0)));
    v.Annotazioni = AnnotazioniDaTesto(Memo1->toPlainText());
    return v;
}

void TFormDatCom::showEvent(QShowEvent* event)
{
    if (!m_scalata) {
        m_scalata = true;
        ScalaFinestra(this);
    }
    ApplicaColoreFinestra(this);
    QDialog::showEvent(event);
    // Without a parent, as when opened by DatiCommessa, the active window serves as the centre;
    // that may be this dialog itself, which is then ruled out.
    QWidget* principale = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    centreWindowOn(this, principale == this ? nullptr : principale);
}

bool DatiCommessa()
{
    TFormDatCom form;
    form.carica(IntestazioneCommessa);
    form.exec();
    if (!form.confermato())
        return false;
    IntestazioneCommessa = form.valori();
    return true;
}

} // namespace bralvo
