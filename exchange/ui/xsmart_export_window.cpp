// The automatic machine export window.
#include "exchange/ui/xsmart_export_window.h"

#include "exchange/saw_programs.h"
#include "exchange/xsmart_files.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bralvo {

namespace {

// Shows the merged pieces with the export settings, then hands both to the CSV writer, or skips
// the window and exports at once. The constructor copies and merges the result rows and fills the
// fields from the stored settings. Exporting reads the fields back and works on a second copy of
// the rows. However the dialog ends, its settings are stored, and a later direct export uses them.
QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }

constexpr int LarghezzaFinestra = 900;

// Range and decimals are set before the value because Qt's defaults would alter it: with the
// default maximum of 99.99, a stored 1500 would show as 99.99.
QDoubleSpinBox* velocita(QWidget* parent, const char* nome, double valore)
{
    auto* s = new QDoubleSpinBox(parent);
    s->setObjectName(QString::fromLatin1(nome));
    s->setRange(0, 1e9);
    s->setDecimals(1);
    s->setValue(valore);
    return s;
}

} // namespace

TFormExpXSmart::TFormExpXSmart(const StringGrid& risultati, QWidget* parent)
    : QDialog(parent)
    , m_righe(CopiaRigheXSmart(risultati))
{
    setObjectName(QStringLiteral("TFormExpXSmart"));
    setWindowTitle(tra("Esporta i dati per la macchina automatica XSMART"));
    // Rows equal in material, length, stock item and description become one: quantities 3 and 2
    // leave 5 in the first row, while the second loses its quantity and stock item.
    UnisciRigheXSmart(m_righe);
    StileGriglia(m_righe);
    // Fitted to the window's width, the stock-item column included.
    m_righe.setClientWidth(LarghezzaFinestra - 40);
    AdattaTutteColonne(m_righe);

    auto* lay = new QVBoxLayout(this);
    StringGrid1 = new GridView(m_righe, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->applyLook();
    lay->addWidget(StringGrid1, 1);

    const rImpostazioniXSmart s = ImpostazioniXSmart();
    auto* form = new QFormLayout;
    Edit2_Dir = new QLineEdit(s.Cartella, this);
    Edit2_Dir->setObjectName(QStringLiteral("Edit2_Dir"));
    Edit2_Dir->setPlaceholderText(CartellaEsportazioneXSmart(rImpostazioniXSmart{}));
    form->addRow(tra("Cartella dove esportare i dati"), Edit2_Dir);
    CheckBox1 = new QCheckBox(tra("Inserisci prima riga"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // When ticked, each file starts with the two speeds rounded to whole numbers: 20.0 and 3000.0
    // give "20;3000;".
    CheckBox1->setChecked(s.PrimaRiga);
    form->addRow(CheckBox1);
    JvSpinEdit_Carro = velocita(this, "JvSpinEdit_Carro", s.Carro);
    form->addRow(tra("Velocità carro:"), JvSpinEdit_Carro);
    JvSpinEdit_Lama = velocita(this, "JvSpinEdit_Lama", s.Lama);
    form->addRow(tra("Velocità rotazione lama:"), JvSpinEdit_Lama);
    lay->addLayout(form);

    auto* pulsanti = new QHBoxLayout;
    Button_Esporta = new QPushButton(tra("Esporta"), this);
    Button_Esporta->setObjectName(QStringLiteral("Button_Esporta"));
    Button_Esporta->setToolTip(tra("Effettua l’esportazione dei dati in base ai parametri impostati"));
    Button_Chiudi = new QPushButton(tra("Chiudi"), this);
    Button_Chiudi->setObjectName(QStringLiteral("Button_Chiudi"));
    pulsanti->addWidget(Button_Esporta);
    pulsanti->addStretch(1);
    pulsanti->addWidget(Button_Chiudi);
    lay->addLayout(pulsanti);
    connect(Button_Esporta, &QPushButton::clicked, this, &TFormExpXSmart::Esporta);
    connect(Button_Chiudi, &QPushButton::clicked, this, [this] { reject(); });
    resize(LarghezzaFinestra, 600);
}

TFormExpXSmart::~TFormExpXSmart() = default;

rImpostazioniXSmart TFormExpXSmart::impostazioni() const
{
    rImpostazioniXSmart s;
    // A blank folder is kept blank here; CartellaEsportazioneXSmart turns it into the data folder
    // at export time.
    s.Cartella = Edit2_Dir->text().trimmed();
    s.PrimaRiga = CheckBox1->isChecked();
    s.Carro = JvSpinEdit_Carro->value();
    s.Lama = JvSpinEdit_Lama->value();
    return s;
}

void TFormExpXSmart::Esporta()
{
    const rImpostazioniXSmart s = impostazioni();
    // The window's rows stay as shown: the export empties a copy.
    StringGrid righe = m_righe;
    // The returned list is empty unless the group of files could not be put in place.
    SegnalaFileNonScritti(EsportaTuttiCsvXSmart(righe, CartellaEsportazioneXSmart(s), s));
    FinestraAvviso(QString(), tra("Esportazione dati terminata"));
    accept();
}

// Both accept() and reject() end here, so "Chiudi" stores the edited settings too.
void TFormExpXSmart::done(int r)
{
    SalvaImpostazioniXSmart(impostazioni());
    QDialog::done(r);
}

// The direct path takes folder and speeds from the stored settings; the other blocks in exec()
// until the window closes.
QString EsportazioneCsvXSmart(const StringGrid& risultati, bool diretto)
{
    if (diretto)
        return EsportaCsvXSmartDiretto(risultati);
    TFormExpXSmart finestra(risultati);
    finestra.exec();
    return {};
}

} // namespace bralvo
