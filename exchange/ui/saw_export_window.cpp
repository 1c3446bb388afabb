// The cut-off saw export window and its monitor, paced by a clock so that
// "Stop Monitor" and "Chiudi" act at once.
#include "exchange/ui/saw_export_window.h"

#include "cutting/plan_lists.h"
#include "foundation/grid_ops.h"
#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace bralvo {

// Writes the saw programs of the current plan and can then watch their progress. The constructor
// groups the plan lists into m_gruppi, from which both the preview and Esporta() derive the
// programs. Esporta() writes them, builds m_lavorazioni from the result and, with the monitor
// ticked, starts a clock that calls PassoMonitor() until the work ends, the user stops it or the
// window closes. Closing goes through done(), which stops the clock and saves the settings. A
// factory set in this variable supplies the clock in place of the timer-based one.
std::function<std::unique_ptr<OrologioMonitor>()> CreaOrologioMonitor;
BRALVO_ELENCA_SOSTITUIBILE(CreaOrologioMonitor);

namespace {

QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }

// Ticks come from the window's own event loop and thread, so buttons are served between two ticks
// and the callback may touch the widgets directly.
class OrologioTimer final : public OrologioMonitor {
public:
    void avvia(int ms, std::function<void()> scatto) override
    {
        // Drops the callback of an earlier start; otherwise a second avvia() would make both fire
        // on the same tick.
        m_timer.disconnect();
        // There is no receiver object to end the connection, so it lasts as long as the timer. The
        // callback holds the window's pointer, which is why the window owns the clock.
        QObject::connect(&m_timer, &QTimer::timeout, std::move(scatto));
        m_timer.start(ms);
    }
    void ferma() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

QSpinBox* spin(QWidget* parent, const char* nome, int minimo)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(nome));
    s->setRange(minimo, std::numeric_limits<int>::max());
    return s;
}

// Brings a stored 64-bit value into the range of a spin box: -5 becomes 0 and 3000000000 becomes
// 2147483647, where a plain cast would change it to an unrelated number. A field whose minimum is
// 1 then raises the 0 itself.
int intero(int64_t v) { return int(std::clamp<int64_t>(v, 0, std::numeric_limits<int>::max())); }

GridView* griglia(StringGrid& g, QWidget* parent, const char* nome)
{
    auto* v = new GridView(g, parent);
    v->setObjectName(QString::fromLatin1(nome));
    return v;
}

// Wide enough for the program names (up to 96 characters) beside the rest.
constexpr int LarghezzaFinestra = 1100;
constexpr int AltezzaFinestra = 680;

// The columns fitted to the window's width, not to the view's size before
// the window is laid out.
void adatta(StringGrid& g, GridView* v)
{
    StileGriglia(g);
    // 1100 - 40 gives 1060 pixels for the columns. It has to be set before AdattaTutteColonne(),
    // which works on the grid and not on the view.
    g.setClientWidth(LarghezzaFinestra - 40);
    AdattaTutteColonne(g);
    v->applyLook();
}

} // namespace

// The controls and their connections come first, then the stored settings, then the grids, because
// filling a grid needs both its view and the chosen cutting order.
TFormExpCursal::TFormExpCursal(const QString& nomeOrdine, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormExpCursal"));
    setWindowTitle(tra("Esporta dati per CURSAL"));
    auto* lay = new QVBoxLayout(this);

    auto* impostazioni = new QGroupBox(QString(), this);
    auto* form = new QFormLayout(impostazioni);
    Edit2_Dir = new QLineEdit(impostazioni);
    Edit2_Dir->setObjectName(QStringLiteral("Edit2_Dir"));
    form->addRow(tra("Cartella dove esportare i dati"), Edit2_Dir);
    auto* ordine = new QGroupBox(tra(" Tagliare prima i pezzi ... "), impostazioni);
    auto* lo = new QHBoxLayout(ordine);
    RadioPiccoli = new QRadioButton(tra("piccoli"), ordine);
    RadioPiccoli->setObjectName(QStringLiteral("RadioPiccoli"));
    RadioGrandi = new QRadioButton(tra("grandi"), ordine);
    RadioGrandi->setObjectName(QStringLiteral("RadioGrandi"));
    lo->addWidget(RadioPiccoli);
    lo->addWidget(RadioGrandi);
    form->addRow(ordine);
    // Whole numbers from 1: 0 profiles per cycle would divide by zero.
    JvSpinEdit1 = spin(impostazioni, "JvSpinEdit1", 1);
    form->addRow(tra("N. Max Profili tagliati contemporaneamente"), JvSpinEdit1);
    JvSpinEdit2e = spin(impostazioni, "JvSpinEdit2e", 0);
    form->addRow(tra("Espulsore 2 se lungh > di "), JvSpinEdit2e);
    JvSpinEdit3e = spin(impostazioni, "JvSpinEdit3e", 0);
    form->addRow(tra("Espulsore 3 se lungh > di "), JvSpinEdit3e);
    CheckBox_AttMon = new QCheckBox(tra("Attiva Monitor"), impostazioni);
    CheckBox_AttMon->setObjectName(QStringLiteral("CheckBox_AttMon"));
    form->addRow(CheckBox_AttMon);
    lay->addWidget(impostazioni);

    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel(tra("Nome Ordine"), this));
    Edit_Ordine = new QLineEdit(this);
    Edit_Ordine->setObjectName(QStringLiteral("Edit_Ordine"));
    riga->addWidget(Edit_Ordine, 1);
    Button_Crea = new QPushButton(tra("Crea"), this);
    Button_Crea->setObjectName(QStringLiteral("Button_Crea"));
    riga->addWidget(Button_Crea);
    lay->addLayout(riga);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    StringGrid_Prog = griglia(m_programmi, PageControl1, "StringGrid_Prog");
    PageControl1->addTab(StringGrid_Prog, tra("Ordine ... UDF"));
    StringGrid_Riep = griglia(m_riepilogo, PageControl1, "StringGrid_Riep");
    PageControl1->addTab(StringGrid_Riep, tra("Riepilogo"));
    GroupBox_Mon = new QGroupBox(tra(" Monitoraggio Lavorazioni "), PageControl1);
    auto* lm = new QVBoxLayout(GroupBox_Mon);
    StringGrid_Mon = griglia(m_monitor, GroupBox_Mon, "StringGrid_Mon");
    lm->addWidget(StringGrid_Mon);
    PageControl1->addTab(GroupBox_Mon, tra("Monitor"));
    lay->addWidget(PageControl1, 1);

    auto* pulsanti = new QHBoxLayout;
    Button_Esporta = new QPushButton(tra("Esporta"), this);
    Button_Esporta->setObjectName(QStringLiteral("Button_Esporta"));
    Button_Esporta->setToolTip(tra("Effettua l’esportazione dei dati in base ai parametri impostati"));
    Button_Stop = new QPushButton(tra("Stop Monitor"), this);
    Button_Stop->setObjectName(QStringLiteral("Button_Stop"));
    Button_Stop->setToolTip(tra("Blocca il monitoraggio delle Lavorazioni"));
    Button_Stop->hide();
    Button_Chiudi = new QPushButton(tra("Chiudi"), this);
    Button_Chiudi->setObjectName(QStringLiteral("Button_Chiudi"));
    pulsanti->addWidget(Button_Esporta);
    pulsanti->addWidget(Button_Stop);
    pulsanti->addStretch(1);
    pulsanti->addWidget(Button_Chiudi);
    lay->addLayout(pulsanti);

    connect(Button_Crea, &QPushButton::clicked, this, &TFormExpCursal::Crea);
    connect(Button_Esporta, &QPushButton::clicked, this, &TFormExpCursal::Esporta);
    connect(Button_Stop, &QPushButton::clicked, this, &TFormExpCursal::FermaMonitor);
    connect(Button_Chiudi, &QPushButton::clicked, this, [this] { reject(); });
    // One button is enough: the two exclude each other, so a switch in either direction toggles
    // this one, and the preview is rebuilt once per switch.
    connect(RadioPiccoli, &QRadioButton::toggled, this, [this] { riempiProgrammi(); });

    const rImpostazioniCursal s = ImpostazioniCursal();
    // Left empty, the program's export folder is used: shown, not stored.
    Edit2_Dir->setText(s.Cartella);
    Edit2_Dir->setPlaceholderText(CartellaEsportazioneCursal(rImpostazioniCursal{}));
    (s.PrimaGrandi ? RadioGrandi : RadioPiccoli)->setChecked(true);
    JvSpinEdit1->setValue(intero(s.ProfiliCiclo));
    JvSpinEdit2e->setValue(intero(s.Espulsore2));
    JvSpinEdit3e->setValue(intero(s.Espulsore3));
    CheckBox_AttMon->setChecked(s.Monitor);
    Edit_Ordine->setText(NomeOrdineSicuro(nomeOrdine, QDateTime::currentDateTime()));

    // Read once, when the window opens. A change of the cutting order rearranges these groups
    // without going back to the plan lists.
    m_gruppi = CercaPdTDuplicati(ListePiano);
    RiempiGrigliaRiepilogo(m_riepilogo, m_gruppi);
    adatta(m_riepilogo, StringGrid_Riep);
    // Needed even though the radio button is connected: a toggle during the loading of the
    // settings came before m_gruppi was filled, and with "grandi" stored there was no toggle at
    // all.
    riempiProgrammi();
    RiempiGrigliaMonitor(m_monitor, m_lavorazioni);
    adatta(m_monitor, StringGrid_Mon);
    resize(LarghezzaFinestra, AltezzaFinestra);
}

TFormExpCursal::~TFormExpCursal() = default;

// Uses the same groups and order choice as Esporta(), so the page shows the programs that an
// export would write now.
void TFormExpCursal::riempiProgrammi()
{
    RiempiGrigliaProgrammi(m_programmi, ProgrammiCursal(m_gruppi, RadioGrandi->isChecked()));
    adatta(m_programmi, StringGrid_Prog);
}

// An empty folder stays empty here, so the default folder is worked out at each export and is not
// stored as if the user had typed it.
rImpostazioniCursal TFormExpCursal::impostazioni() const
{
    rImpostazioniCursal s;
    s.Cartella = Edit2_Dir->text().trimmed();
    s.PrimaGrandi = RadioGrandi->isChecked();
    s.ProfiliCiclo = JvSpinEdit1->value();
    s.Espulsore2 = JvSpinEdit2e->value();
    s.Espulsore3 = JvSpinEdit3e->value();
    s.Monitor = CheckBox_AttMon->isChecked();
    return s;
}

void TFormExpCursal::Crea() { Edit_Ordine->setText(NomeOrdineDefault(QDateTime::currentDateTime())); }

// The button stays disabled afterwards, so a window exports once; another export needs a new
// window.
void TFormExpCursal::Esporta()
{
    Button_Esporta->setEnabled(false);
    // A typed name must not lead out of the export folder.
    const QString nome = NomeOrdineSicuro(Edit_Ordine->text(), QDateTime::currentDateTime());
    // The cleaned name is put back so that the field shows the name really used.
    Edit_Ordine->setText(nome);
    const rImpostazioniCursal s = impostazioni();
    const rEsitoCursal esito = EsportaProgrammiCursal(ProgrammiCursal(m_gruppi, s.PrimaGrandi),
                                                      CartellaEsportazioneCursal(s), nome, s);
    // Built from the programs reported by the export, not from the preview.
    m_lavorazioni = MonitorCursal(esito.Programmi);
    RiempiGrigliaMonitor(m_monitor, m_lavorazioni);
    adatta(m_monitor, StringGrid_Mon);
    SegnalaFileNonScritti(esito.NonScritti);
    FinestraAvviso(QString(), tra("Esportazione dati terminata"));
    // Without the monitor the window closes here, and accept() reaches done(), which saves the
    // settings.
    if (!CheckBox_AttMon->isChecked()) {
        accept();
        return;
    }
    PageControl1->setCurrentWidget(GroupBox_Mon);
    Button_Stop->show();
    setWindowTitle(tra("Monitoraggio lavorazioni"));
    // Both flags are set before the clock starts, since PassoMonitor() returns at once while
    // m_monitorAttivo is false.
    m_stop = false;
    m_monitorAttivo = true;
    m_orologio = CreaOrologioMonitor ? CreaOrologioMonitor() : std::make_unique<OrologioTimer>();
    m_orologio->avvia(IntervalloMonitorMs, [this] { PassoMonitor(); });
    // The timer's first tick comes only after a full interval, so the first step is made by hand.
    // If the work is already finished, this call also ends the monitor.
    PassoMonitor();
}

void TFormExpCursal::PassoMonitor()
{
    // Ignores a tick that still arrives after the monitor was stopped.
    if (!m_monitorAttivo)
        return;
    // Clearing "Attiva Monitor" during the run therefore takes effect at the next tick, while
    // "Stop Monitor" acts at once.
    if (m_stop || !CheckBox_AttMon->isChecked()) {
        FermaMonitor();
        return;
    }
    m_lavorazioni.Aggiorna();
    RiempiGrigliaMonitor(m_monitor, m_lavorazioni);
    StringGrid_Mon->applyLook();
    if (m_lavorazioni.Finito()) {
        // The clock stops before the message, so that ticks arriving while it is open cannot bring
        // up a second one.
        FermaMonitor();
        FinestraAvviso(QString(), tra("Lavorazione terminata"));
    }
}

// May be called repeatedly, and also before any export, when there is no clock yet.
void TFormExpCursal::FermaMonitor()
{
    m_stop = true;
    m_monitorAttivo = false;
    // Stopped but not destroyed: this can run inside the clock's own callback, and deleting the
    // clock there would destroy the function being executed.
    if (m_orologio)
        m_orologio->ferma();
    Button_Stop->hide();
}

// Accepting, rejecting, Escape and the title bar's close button end here, so the settings are
// saved on "Chiudi" as well.
void TFormExpCursal::done(int r)
{
    FermaMonitor();
    SalvaImpostazioniCursal(impostazioni());
    QDialog::done(r);
}

void EsportazioneUdfCursal(const QString& nomeOrdine)
{
    TFormExpCursal finestra(nomeOrdine);
    finestra.exec();
}

} // namespace bralvo
