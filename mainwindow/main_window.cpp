// The main window's controls and the mapping of its window events onto the
// start-up, activation and close sequences.
#include "main_window.h"

#include "program_parameters.h"
#include "services.h"
#include "startup.h"
#include "table_view.h"
#include "translation.h"
#include "working_mode.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace bralvo {

TForm1* Form1 = nullptr;

namespace {

QAction* voce(QMenu* menu, const char* nome, const char* didascalia, const QKeySequence& tasto = {},
              const char* prefisso = "")
{
    QAction* a = menu->addAction(QString::fromUtf8(didascalia));
    a->setObjectName(QString::fromLatin1(nome));
    a->setProperty(ProprietaDidascalia, QString::fromUtf8(didascalia));
    a->setProperty(ProprietaPrefisso, QString::fromUtf8(prefisso));
    a->setShortcut(tasto);
    return a;
}

QMenu* menu(QWidget* padre, const char* nome, const char* didascalia, bool spaziata)
{
    auto* m = new QMenu(QString::fromUtf8(didascalia), padre);
    m->setObjectName(QString::fromLatin1(nome));
    m->setProperty(ProprietaDidascalia, QString::fromUtf8(didascalia));
    m->setProperty(ProprietaSpaziata, spaziata);
    return m;
}

// The kinds of the Ottimizza menu and the two views of the Piano di taglio
// menu are shown indented by these fixed, untranslated prefixes.
constexpr const char* kRientroTipi = "\"          \"   ";
constexpr const char* kRientroViste = "      \"        ";

} // namespace

TForm1::TForm1(const QStringList& argomenti, QWidget* parent)
    : QMainWindow(parent)
    , StringGrid_pan(7, 301, QStringLiteral("StringGrid_pan"))
    , StringGrid_ord(7, 1001, QStringLiteral("StringGrid_ord"))
    , m_argomenti(argomenti)
{
    StringGrid_pan.TipoGriglia = StringGrid::TipoPannelli;
    StringGrid_ord.TipoGriglia = StringGrid::TipoCommessa;
    Tabelle.Pannelli = &StringGrid_pan;
    Tabelle.Commessa = &StringGrid_ord;
    Form1 = this;
    ImpostaFinestraPrincipale(this);
    setObjectName(QStringLiteral("Form1"));
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        LarghezzaSchermo = schermo->geometry().width();
    resize(1024, 700);
    creaMenu();
    creaPagine();
    CreazioneFinestra(*this);
    // The stored caption, until the first showing builds the title; the
    // language is known only once the settings have been read.
    setWindowTitle(DFT(QStringLiteral("Bralvo - Ottimizzazione del Taglio")));
}

TForm1::~TForm1()
{
    // The table widgets watch the grids, which go before the child widgets.
    delete VistaDati;
    VistaDati = nullptr;
    if (Form1 == this)
        Form1 = nullptr;
    if (FinestraPrincipale() == this)
        ImpostaFinestraPrincipale(nullptr);
}

void TForm1::creaMenu()
{
    QMenuBar* barra = menuBar();

    File1 = menu(this, "File1", "File", true);
    Pianoditaglio1 = menu(File1, "Pianoditaglio1", "Piano di taglio", false);
    File1->addMenu(Pianoditaglio1);
    NuovoPianoditaglio1 = voce(Pianoditaglio1, "NuovoPianoditaglio1", "Nuovo");
    File1->addSeparator();
    Esci1 = voce(File1, "Esci1", "Esci");

    Ottimizza1 = menu(this, "Ottimizza1", "Ottimizzazione", true);
    AvviaOttimizzazione1 = voce(Ottimizza1, "AvviaOttimizzazione1", "Avvia Ottimizzazione", Qt::Key_F10);
    Standard1 = voce(Ottimizza1, "Standard1", "Standard", {}, kRientroTipi);
    Elaborata1 = voce(Ottimizza1, "Elaborata1", "Elaborata", {}, kRientroTipi);
    Automatica1 = voce(Ottimizza1, "Automatica1", "Automatica", Qt::SHIFT | Qt::Key_F11, kRientroTipi);
    for (QAction* tipo : {Standard1, Elaborata1, Automatica1})
        tipo->setVisible(false);
    Ottimizza1->addSeparator();
    StopOttimizzazione1 = voce(Ottimizza1, "StopOttimizzazione1", "Stop Ottimizzazione", Qt::Key_F8);

    Progetto1 = menu(this, "Progetto1", "Piano di taglio", false);
    Nuovo2 = voce(Progetto1, "Nuovo2", "Nuovo");
    Progetto1->addSeparator();
    Dati1 = voce(Progetto1, "Dati1", "Visualizza Dati", Qt::Key_F5);
    aglio1 = voce(Progetto1, "aglio1", "Tagli", Qt::Key_F6, kRientroViste);
    otali1 = voce(Progetto1, "otali1", "Totali", Qt::Key_F7, kRientroViste);

    Utilit1 = menu(this, "Utilit1", "Utilità", true);
    Lingua1 = voce(Utilit1, "Lingua1", "Lingua");
    MettiinPausa1 = voce(Utilit1, "MettiinPausa1", "Metti in Pausa");
    Utilit1->addSeparator();
    OttLineareRettangolare1 = voce(Utilit1, "OttLineareRettangolare1", "Ott. Lineare/Rettangolare");

    for (QMenu* m : {File1, Ottimizza1, Progetto1, Utilit1})
        barra->addMenu(m);

    connect(NuovoPianoditaglio1, &QAction::triggered, this, [this] { NuovoPianoDiTaglio(*this); });
    connect(Nuovo2, &QAction::triggered, this, [this] { NuovoPianoDiTaglio(*this); });
    connect(Esci1, &QAction::triggered, this, [this] { Esci1Click(*this); });
    connect(AvviaOttimizzazione1, &QAction::triggered, this,
            [] { AvviaOttimizzazione(Parametri.TipoOttimizzazione, false); });
    connect(Standard1, &QAction::triggered, this, [] { AvviaOttimizzazione(0, false); });
    connect(Elaborata1, &QAction::triggered, this, [] { AvviaOttimizzazione(1, false); });
    connect(Automatica1, &QAction::triggered, this, [] { AvviaOttimizzazione(3, false); });
    connect(StopOttimizzazione1, &QAction::triggered, this, [] { StopOttimizzazione = true; });
    connect(Dati1, &QAction::triggered, this, [this] { AttivaScheda(1); });
    connect(aglio1, &QAction::triggered, this, [this] { AttivaScheda(2); });
    connect(otali1, &QAction::triggered, this, [this] { AttivaScheda(3); });
    connect(Lingua1, &QAction::triggered, this, [this] { Lingua1Click(*this); });
    connect(MettiinPausa1, &QAction::triggered, this, [this] { MettiInPausa(*this); });
    connect(OttLineareRettangolare1, &QAction::triggered, this, [this] { OttLineareRettangolare1Click(*this); });
}

void TForm1::creaPagine()
{
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    auto* spazio = new QWidget(ToolBar1);
    spazio->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(spazio);
    Label28 = new QLabel(ToolBar1);
    Label28->setObjectName(QStringLiteral("Label28"));
    QFont lettera(QStringLiteral("Serif"));
    lettera.setStyleHint(QFont::Serif);
    lettera.setPixelSize(32);
    Label28->setFont(lettera);
    Label28->setStyleSheet(QStringLiteral("color: red;"));
    ToolBar1->addWidget(Label28);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto pagina = [this](const char* nome, const char* didascalia) {
        auto* p = new QWidget(PageControl1);
        p->setObjectName(QString::fromLatin1(nome));
        p->setProperty(ProprietaDidascalia, QString::fromUtf8(didascalia));
        PageControl1->addTab(p, QString::fromUtf8(didascalia));
        return p;
    };
    TabSheet1_Dat = pagina("TabSheet1_Dat", "Dati");
    VistaDati = new VistaTabelleDati(Tabelle, TabSheet1_Dat);
    auto* datiLayout = new QVBoxLayout(TabSheet1_Dat);
    datiLayout->setContentsMargins(0, 0, 0, 0);
    datiLayout->addWidget(VistaDati);
    TabSheet2_Tagl = pagina("TabSheet2_Tagl", "Tagli");
    TabSheet3_Tot = pagina("TabSheet3_Tot", "Totali");
    TabSheet4_Help = pagina("TabSheet4_Help", "Help");
    Image3 = new QLabel(TabSheet4_Help);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(TabSheet4_Help))->addWidget(Image3);
    setCentralWidget(PageControl1);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { Dati1->setEnabled(SchedaCorrente() != 1); });

    static constexpr int kLarghezze[3] = {90, 90, 50};
    for (int i = 0; i < 3; ++i) {
        StatusBar1[i] = new QLabel(statusBar());
        StatusBar1[i]->setMinimumWidth(kLarghezze[i]);
        statusBar()->addWidget(StatusBar1[i], i == 2 ? 1 : 0);
    }
}

QString TForm1::PrimoArgomento() const { return m_argomenti.isEmpty() ? QString() : m_argomenti.first(); }

QWidget* TForm1::Scheda(int tag) const
{
    switch (tag) {
    case 1: return TabSheet1_Dat;
    case 2: return TabSheet2_Tagl;
    case 3: return TabSheet3_Tot;
    case 4: return TabSheet4_Help;
    default: return nullptr;
    }
}

int TForm1::SchedaCorrente() const { return PageControl1->currentIndex() + 1; }

bool TForm1::SchedaVisibile(int tag) const
{
    const int indice = PageControl1->indexOf(Scheda(tag));
    return indice >= 0 && PageControl1->isTabVisible(indice);
}

void TForm1::MostraScheda(int tag, bool visibile)
{
    const int indice = PageControl1->indexOf(Scheda(tag));
    if (indice >= 0)
        PageControl1->setTabVisible(indice, visibile);
}

void TForm1::AttivaScheda(int tag)
{
    if (SchedaVisibile(tag))
        PageControl1->setCurrentWidget(Scheda(tag));
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_mostrata || event->spontaneous())
        return;
    m_mostrata = true;
    // The window is not on screen yet while its show event runs, so a close
    // asked for by the start-up is carried out once the event has returned.
    if (!PrimaVisualizzazione(*this))
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_chiusa)
        AttivazioneFinestra(*this);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!m_chiusa) {
        if (!ChiusuraConsentita(*this)) {
            event->ignore();
            return;
        }
        m_chiusa = true;
        ChiusuraFinestra(*this);
    }
    QMainWindow::closeEvent(event);
}

} // namespace bralvo
