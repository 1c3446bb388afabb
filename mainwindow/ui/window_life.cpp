// The main window's life: its construction (the menus with the window's
// commands, the Dati, Tagli, Totali and Help pages with the views of the
// tables, the results and the plan drawing, the status bar) and its window
// events mapped onto the start-up, activation and close sequences
// (startup.h). It sits above every other unit of the window, which reach
// the controls through main_window.h.
#include "mainwindow/ui/main_window.h"

#include "mainwindow/command_pictures.h"
#include "mainwindow/command_table.h"
#include "mainwindow/plan_navigation.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/table_columns.h"
#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/plan_view_glue.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/startup.h"
#include "mainwindow/ui/table_command_items.h"
#include "mainwindow/ui/table_view.h"
#include "mainwindow/ui/window_captions.h"
#include "mainwindow/ui/window_commands.h"

#include "cutting/plan_queries.h"
#include "foundation/program_parameters.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/tool_bar_fit.h"
#include "foundation/working_mode.h"
#include "reports/print/ui/print_printer.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace bralvo {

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
    // Without stored geometry the window takes most of the screen, so that on
    // a 1366 x 768 screen both tables show their headers and longest cells.
    QSize iniziale(1024, 700);
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        LarghezzaSchermo = schermo->geometry().width();
        const QRect area = schermo->availableGeometry();
        iniziale = QSize(std::min(area.width() - 16, 1600), std::min(area.height() - 40, 1000))
                       .expandedTo(iniziale);
    }
    resize(iniziale);
    creaMenu();
    creaPagine();
    // What the tables tell the window also sets the captions, visibility and
    // enabling of their commands.
    Tabelle.Avvisa = [this] {
        if (VistaDati)
            VistaDati->Aggiorna();
        ApplicaComandiTabelle(*this);
    };
    VistaPiano = CreaVistaPiano(*this);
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
    delete VistaRis;
    VistaRis = nullptr;
    if (Form1 == this)
        Form1 = nullptr;
    if (FinestraPrincipale() == this)
        ImpostaFinestraPrincipale(nullptr);
}

void TForm1::creaMenu()
{
    InstallaComandiFinestra();
    using Luogo = rVoceComando::Luogo;
    for (const Luogo dove : {Luogo::MenuPrincipale, Luogo::MenuPannelli, Luogo::MenuCommessa, Luogo::MenuColori,
                             Luogo::MenuTagli, Luogo::MenuTotali, Luogo::MenuZoom, Luogo::MenuCarZoom})
        creaMenuComandi(dove);
    // The colour items show their palette colour.
    if (QMenu* colori = findChild<QMenu*>(QStringLiteral("PopupMenu_col")))
        for (int i = 1; i <= 14; ++i)
            if (auto* a = colori->findChild<QAction*>(QStringLiteral("p%1").arg(i))) {
                QPixmap campione(16, 16);
                campione.fill(ColoreQt(ColorePalette(i)));
                a->setIcon(QIcon(campione));
            }
    creaVociMenu();
}

void TForm1::creaVociMenu()
{
    const auto voce = [this](const char* nome) { return findChild<QAction*>(QString::fromLatin1(nome)); };
    const auto sottomenu = [this](const char* nome) { return findChild<QMenu*>(QString::fromLatin1(nome)); };
    File1 = sottomenu("File1");
    Pianoditaglio1 = sottomenu("Pianoditaglio1");
    NuovoPianoditaglio1 = voce("NuovoPianoditaglio1");
    ApriPianoditaglio1 = voce("ApriPianoditaglio1");
    SalvaPianoditaglio1 = voce("SalvaPianoditaglio1");
    SalvaconNome2 = voce("SalvaconNome2");
    ApriStorico1 = voce("ApriStorico1");
    Pannelli2 = sottomenu("Pannelli2");
    Commessa2 = sottomenu("Commessa2");
    Apriconselezionemultipla1 = voce("Apriconselezionemultipla1");
    Esci1 = voce("Esci1");
    Ottimizza1 = sottomenu("Ottimizza1");
    AvviaOttimizzazione1 = voce("AvviaOttimizzazione1");
    Standard1 = voce("Standard1");
    Elaborata1 = voce("Elaborata1");
    Automatica1 = voce("Automatica1");
    Combinata1 = voce("Combinata1");
    Ascelta1 = voce("Ascelta1");
    Rapida2 = voce("Rapida2");
    StopOttimizzazione1 = voce("StopOttimizzazione1");
    for (QAction* tipo : {Standard1, Elaborata1, Automatica1})
        tipo->setVisible(false);
    Progetto1 = sottomenu("Progetto1");
    Nuovo2 = voce("Nuovo2");
    Apri1 = voce("Apri1");
    Recenti1 = sottomenu("Recenti1");
    for (size_t i = 0; i < RCN.size(); ++i) {
        RCN[i] = voce(QStringLiteral("RCN%1").arg(i + 1).toLatin1().constData());
        RCN[i]->setVisible(false);
    }
    Salva2 = voce("Salva2");
    SalvaconNome1 = voce("SalvaconNome1");
    Stampa1 = voce("Stampa1");
    StampaRiepilogo1 = voce("StampaRiepilogo1");
    CreaPDF1 = voce("CreaPDF1");
    Etichette1 = voce("Etichette1");
    EtichetteperiResti1 = voce("EtichetteperiResti1");
    AggiornaRimanenzenellaTabellaMateriali1 = voce("AggiornaRimanenzenellaTabellaMateriali1");
    Dati1 = voce("Dati1");
    aglio1 = voce("aglio1");
    otali1 = voce("otali1");
    Utilit1 = sottomenu("Utilit1");
    Lingua1 = voce("Lingua1");
    MettiinPausa1 = voce("MettiinPausa1");
    OttLineareRettangolare1 = voce("OttLineareRettangolare1");

    // The "Salva come" of the two result tables belong to their pop-up menus
    // and tool buttons; the state is kept here until those are built.
    SalvaComeTagli = new QAction(this);
    SalvaComeTagli->setObjectName(QStringLiteral("SalvaComeTagli"));
    SalvaComeTotali = new QAction(this);
    SalvaComeTotali->setObjectName(QStringLiteral("SalvaComeTotali"));
    for (QAction* a : {SalvaComeTagli, SalvaComeTotali}) {
        a->setProperty(ProprietaDidascalia, QStringLiteral("Salva come"));
        a->setVisible(false);
    }
    connect(SalvaComeTagli, &QAction::triggered, this, [this] { SalvaComeRisultati(*this, false); });
    connect(SalvaComeTotali, &QAction::triggered, this, [this] { SalvaComeRisultati(*this, true); });
}

void TForm1::creaPagine()
{
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const rVoceComando& v : TabellaComandi())
        if (v.Dove == rVoceComando::Luogo::BarraPrincipale)
            creaVoce(ToolBar1, v);
    ToolButton20_Otz = ToolBar1->findChild<QAction*>(QStringLiteral("ToolButton20_Otz"));
    ToolButton57 = ToolBar1->findChild<QAction*>(QStringLiteral("ToolButton57"));
    ToolButton58 = ToolBar1->findChild<QAction*>(QStringLiteral("ToolButton58"));
    ToolButton_Stop = ToolBar1->findChild<QAction*>(QStringLiteral("ToolButton_Stop"));
    auto* spazio = new QWidget(ToolBar1);
    spazio->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(spazio);
    Image2 = new QLabel(ToolBar1);
    Image2->setObjectName(QStringLiteral("Image2"));
    // The program's own picture, the same on every desktop.
    {
        QPixmap immagine(32, 32);
        immagine.fill(QColor(0x1f, 0x4e, 0x8c));
        QPainter p(&immagine);
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("Sans"), 16, QFont::Bold));
        p.drawText(immagine.rect(), Qt::AlignCenter, QStringLiteral("B"));
        Image2->setPixmap(immagine);
    }
    Image2->installEventFilter(this);
    ToolBar1->addWidget(Image2);
    Label28 = new QLabel(ToolBar1);
    Label28->setObjectName(QStringLiteral("Label28"));
    Label28->installEventFilter(this);
    QFont lettera(QStringLiteral("Serif"));
    lettera.setStyleHint(QFont::Serif);
    lettera.setPixelSize(32);
    Label28->setFont(lettera);
    Label28->setStyleSheet(QStringLiteral("color: red;"));
    ToolBar1->addWidget(Label28);
    // Every button stays in view where the captions of a language or a large
    // interface scale make the bar wider than the window.
    AdattaBarraStrumenti(ToolBar1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto pagina = [this](const char* nome, const char* didascalia) {
        auto* p = new QWidget(PageControl1);
        p->setObjectName(QString::fromLatin1(nome));
        p->setProperty(ProprietaDidascalia, QString::fromUtf8(didascalia));
        PageControl1->addTab(p, Figura(FiguraComponente(p->objectName())), QString::fromUtf8(didascalia));
        return p;
    };
    TabSheet1_Dat = pagina("TabSheet1_Dat", "Dati");
    VistaDati = new VistaTabelleDati(Tabelle, TabSheet1_Dat);
    auto* datiLayout = new QVBoxLayout(TabSheet1_Dat);
    datiLayout->setContentsMargins(0, 0, 0, 0);
    datiLayout->addWidget(VistaDati);
    creaBarra(VistaDati->ToolBar2, rVoceComando::Luogo::BarraPannelli);
    creaBarra(VistaDati->ToolBar3, rVoceComando::Luogo::BarraCommessa);
    connect(VistaDati, &VistaTabelleDati::menuTabella, this, [this](bool commessa, const QPoint& punto) {
        if (QMenu* m = findChild<QMenu*>(commessa ? QStringLiteral("PopupMenu_ord") : QStringLiteral("PopupMenu_pan")))
            m->popup(punto);
    });
    TabSheet2_Tagl = pagina("TabSheet2_Tagl", "Tagli");
    TabSheet3_Tot = pagina("TabSheet3_Tot", "Totali");
    CreaVistaRisultati(*this);
    TabSheet4_Help = pagina("TabSheet4_Help", "Help");
    auto* helpLayout = new QVBoxLayout(TabSheet4_Help);
    Label25 = new QLabel(TabSheet4_Help);
    Label25->setObjectName(QStringLiteral("Label25"));
    helpLayout->addWidget(Label25);
    Panel16 = new QWidget(TabSheet4_Help);
    Panel16->setObjectName(QStringLiteral("Panel16"));
    Panel16->installEventFilter(this);
    helpLayout->addWidget(Panel16, 1);
    Image3 = new QLabel(Panel16);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(Panel16))->addWidget(Image3);
    BitBtn_Tele = new QPushButton(Panel16);
    BitBtn_Tele->setObjectName(QStringLiteral("BitBtn_Tele"));
    BitBtn_Man = new QPushButton(Panel16);
    BitBtn_Man->setObjectName(QStringLiteral("BitBtn_Man"));
    connect(BitBtn_Tele, &QPushButton::clicked, this,
            [this] { EseguiComando(*this, QStringLiteral("AvviasoftwareperTeleassistenza1Click"), 0); });
    connect(BitBtn_Man, &QPushButton::clicked, this,
            [this] { EseguiComando(*this, QStringLiteral("Manuale1Click"), 0); });
    setCentralWidget(PageControl1);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        // The Help page places its buttons for the size it is shown at.
        if (SchedaCorrente() == 4)
            AggiornaIndicatoreModo(*this);
        // The Dati page shows the general help of both tables.
        if (SchedaCorrente() == 1) {
            HelpColonnaPannelli(Tabelle, 0);
            HelpColonnaCommessa(Tabelle, 0);
        }
        ImpostaSchedaCorrente(*this, SchedaCorrente());
    });
    if (QWidget* pannelloTagli = TabSheet2_Tagl->findChild<QWidget*>(QStringLiteral("Panel_Tg")))
        pannelloTagli->installEventFilter(this);
    VistaRis->Label12_Prec->installEventFilter(this);
    // Over them the stock table's pane shows its general help.
    for (QLabel* l : {VistaRis->Label26, Label25}) {
        l->installEventFilter(this);
        l->setMouseTracking(true);
    }

    static constexpr int kLarghezze[3] = {90, 90, 50};
    for (int i = 0; i < 3; ++i) {
        StatusBar1[i] = new QLabel(statusBar());
        StatusBar1[i]->setMinimumWidth(kLarghezze[i]);
        statusBar()->addWidget(StatusBar1[i], i == 2 ? 1 : 0);
    }
}

bool TForm1::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == Image2 && evento->type() == QEvent::MouseButtonRelease)
        EseguiComando(*this, QStringLiteral("Versione1Click"), 0);
    else if (oggetto == Label28 && evento->type() == QEvent::MouseButtonDblClick)
        EseguiComando(*this, QStringLiteral("OttLineareRettangolare1Click"), 0);
    else if (oggetto == Panel16 && evento->type() == QEvent::Resize)
        PosizionaPulsantiHelp();
    else if (evento->type() == QEvent::Resize && oggetto->objectName() == QLatin1String("Panel_Tg"))
        AdattaPannelloTagli(*this);
    else if (VistaDati && (oggetto == Label25 || (VistaRis && oggetto == VistaRis->Label26))
             && evento->type() == QEvent::MouseButtonDblClick)
        VistaDati->MostraNomeFile(false);
    else if ((oggetto == Label25 || (VistaRis && oggetto == VistaRis->Label26)) && evento->type() == QEvent::MouseMove)
        HelpColonnaPannelli(Tabelle, 0);
    else if (VistaRis && oggetto == VistaRis->Label12_Prec && evento->type() == QEvent::MouseButtonDblClick) {
        // The current total percentage becomes the one to compare with.
        ImpostaPercentualePrecedente(Risultati, Risultati.Etichette.Label12);
        VistaRis->Label12_Prec->setText(Risultati.Label12Prec);
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_mostrata || event->spontaneous())
        return;
    m_mostrata = true;
    // The window is not on screen yet while its show event runs, so a close
    // asked for by the start-up is carried out once the event has returned.
    if (!PrimaVisualizzazione(*this)) {
        ChiusuraDelProgramma = true;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

// The tables fit their columns to the room the window now gives them; the
// start-up fits them itself once they hold their rows.
void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_mostrata && !ChiusuraInCorso) {
        DividiSchedaDati(*this);
        SalvaPosizioneFinestra(*this);
        AdattaElencoMateriali(*this);
        LarghezzeTutteGriglie(Tabelle);
        AggiornaIndicatoreModo(*this);
    }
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
