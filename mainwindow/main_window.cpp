// The main window's controls and the mapping of its window events onto the
// start-up, activation and close sequences.
#include "main_window.h"

#include "plan_navigation.h"
#include "plan_view_glue.h"
#include "print_printer.h"
#include "result_tables.h"
#include "program_parameters.h"
#include "result_view.h"
#include "services.h"
#include "startup.h"
#include "table_columns.h"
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

// Builds the main window with its menus, toolbar, pages and status bar, and passes its events to
// the start-up, activation and close routines. The menu actions are the centre: toolbar buttons
// trigger them, and they call free functions that receive the window or work on program-wide
// state. Menus are therefore created before pages. Captions are stored as properties beside the
// displayed text, so the source wording survives a change of language. Two flags, m_mostrata and
// m_chiusa, let the first-showing and closing sequences run once. Page tags run from 1 to 4 and
// depend on the order in which the pages are added.
TForm1* Form1 = nullptr;

namespace {

// The menu owns the action it creates. With the default `tasto`, an empty key sequence, the action
// has no shortcut.
QAction* voce(QMenu* menu, const char* nome, const char* didascalia, const QKeySequence& tasto = {},
              const char* prefisso = "")
{
    QAction* a = menu->addAction(QString::fromUtf8(didascalia));
    a->setObjectName(QString::fromLatin1(nome));
    // The source caption is kept apart from the visible text, which may later be replaced by a
    // translation.
    a->setProperty(ProprietaDidascalia, QString::fromUtf8(didascalia));
    // Kept separate from the caption, so the indent is not part of the text to be translated.
    a->setProperty(ProprietaPrefisso, QString::fromUtf8(prefisso));
    a->setShortcut(tasto);
    return a;
}

// Creates the menu without placing it: the parent given here only owns it, and the caller must
// still add it with addMenu.
QMenu* menu(QWidget* padre, const char* nome, const char* didascalia, bool spaziata)
{
    auto* m = new QMenu(QString::fromUtf8(didascalia), padre);
    m->setObjectName(QString::fromLatin1(nome));
    m->setProperty(ProprietaDidascalia, QString::fromUtf8(didascalia));
    m->setProperty(ProprietaSpaziata, spaziata);
    return m;
}

// What the print and PDF commands take from the window: the plans in output
// order, the plan shown, the material of the totals page, the order's name
// and the view boxes of the Tagli page.
rSorgentePiani SorgentePianiDi(const TForm1& f)
{
    rSorgentePiani s;
    // A function, not a stored list: the plans are collected when it is called. The other fields
    // are values taken now, so the source is built anew for each command.
    s.TuttiIPiani = [](bool raggruppa, int64_t filtro) {
        std::vector<rPianoInStampa> piani;
        for (const rUscitaPiano& u : PianiDaStampare(ListePiano, raggruppa, filtro))
            piani.push_back({u.Piano, u.Titolo, u.Conteggio});
        return piani;
    };
    s.NumeroPiani = ListePiano.ListaUtilizzati.Conta();
    s.PianoCorrente = NumeroPianoCorrente;
    // Uses the count stored two lines above. The second of five plans gives "2/5".
    s.TitoloCorrente = QString::number(PosizionePianoCorrente) + u'/' + QString::number(s.NumeroPiani);
    s.MaterialeScelto = Risultati.FiltroMateriale;
    s.NomeCommessa = Ultimo.UltimaCommessa;
    s.Opzioni = OpzioniDisegnoTagli(f);
    return s;
}

// The kinds of the Ottimizza menu and the two views of the Piano di taglio
// menu are shown indented by these fixed, untranslated prefixes.
constexpr const char* kRientroTipi = "\"          \"   ";
constexpr const char* kRientroViste = "      \"        ";

} // namespace

// The order of steps matters: grids and globals first, then menus, pages and plan view, and
// CreazioneFinestra once the controls exist.
TForm1::TForm1(const QStringList& argomenti, QWidget* parent)
    : QMainWindow(parent)
    , StringGrid_pan(7, 301, QStringLiteral("StringGrid_pan"))
    , StringGrid_ord(7, 1001, QStringLiteral("StringGrid_ord"))
    , m_argomenti(argomenti)
{
    StringGrid_pan.TipoGriglia = StringGrid::TipoPannelli;
    StringGrid_ord.TipoGriglia = StringGrid::TipoCommessa;
    // Tabelle only points at the two member grids. The pointers stay valid as long as the window
    // does, and must be set before creaPagine hands Tabelle to the data view.
    Tabelle.Pannelli = &StringGrid_pan;
    Tabelle.Commessa = &StringGrid_ord;
    // Registered before anything else is built, so code that reaches the window through the
    // globals already finds it.
    Form1 = this;
    ImpostaFinestraPrincipale(this);
    setObjectName(QStringLiteral("Form1"));
    // There may be no primary screen; LarghezzaSchermo then keeps its earlier value.
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        LarghezzaSchermo = schermo->geometry().width();
    resize(1024, 700);
    // Must come before creaPagine, which takes four menu actions as the twins of its toolbar
    // buttons.
    creaMenu();
    creaPagine();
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
    // Deleting a child widget also takes it off its parent's list, so the base class does not
    // delete it a second time.
    VistaDati = nullptr;
    delete VistaRis;
    VistaRis = nullptr;
    // Cleared only if it still points here, so destroying one window does not unregister another
    // that has taken its place.
    if (Form1 == this)
        Form1 = nullptr;
    if (FinestraPrincipale() == this)
        ImpostaFinestraPrincipale(nullptr);
}

// Creates the actions first and connects them in a block at the end, where twins from different
// menus can share one handler.
void TForm1::creaMenu()
{
    QMenuBar* barra = menuBar();

    File1 = menu(this, "File1", "File", true);
    Pianoditaglio1 = menu(File1, "Pianoditaglio1", "Piano di taglio", false);
    File1->addMenu(Pianoditaglio1);
    NuovoPianoditaglio1 = voce(Pianoditaglio1, "NuovoPianoditaglio1", "Nuovo");
    ApriPianoditaglio1 = voce(Pianoditaglio1, "ApriPianoditaglio1", "Apri");
    SalvaPianoditaglio1 = voce(Pianoditaglio1, "SalvaPianoditaglio1", "Salva");
    SalvaconNome2 = voce(Pianoditaglio1, "SalvaconNome2", "Salva con Nome");
    ApriStorico1 = voce(Pianoditaglio1, "ApriStorico1", "Apri da Storico");
    Pannelli2 = menu(File1, "Pannelli2", "Pannelli", false);
    File1->addMenu(Pannelli2);
    Nuovo_pan3 = voce(Pannelli2, "Nuovo_pan3", "Nuovo");
    ApriPannelli1 = voce(Pannelli2, "ApriPannelli1", "Apri");
    ApriAggiungiPannelli1 = voce(Pannelli2, "ApriAggiungiPannelli1", "Apri ed aggiungi");
    SalvaPannelli1 = voce(Pannelli2, "SalvaPannelli1", "Salva");
    SalvaconNomePannelli1 = voce(Pannelli2, "SalvaconNomePannelli1", "Salva con Nome");
    Commessa2 = menu(File1, "Commessa2", "Commessa", false);
    File1->addMenu(Commessa2);
    Nuovo_ord3 = voce(Commessa2, "Nuovo_ord3", "Nuova");
    ApriOrdine1 = voce(Commessa2, "ApriOrdine1", "Apri");
    ApriAggiungiOrdine1 = voce(Commessa2, "ApriAggiungiOrdine1", "Apri ed aggiungi");
    // Shares F3 with the plan's "Apri", told apart by Shift.
    Apriconselezionemultipla1 =
        voce(Commessa2, "Apriconselezionemultipla1", "Apri e carica più commesse", Qt::SHIFT | Qt::Key_F3);
    SalvaOrdine1 = voce(Commessa2, "SalvaOrdine1", "Salva");
    SalvaconNomeOrdine1 = voce(Commessa2, "SalvaconNomeOrdine1", "Salva con Nome");
    File1->addSeparator();
    Esci1 = voce(File1, "Esci1", "Esci");

    Ottimizza1 = menu(this, "Ottimizza1", "Ottimizzazione", true);
    AvviaOttimizzazione1 = voce(Ottimizza1, "AvviaOttimizzazione1", "Avvia Ottimizzazione", Qt::Key_F10);
    Standard1 = voce(Ottimizza1, "Standard1", "Standard", {}, kRientroTipi);
    Elaborata1 = voce(Ottimizza1, "Elaborata1", "Elaborata", {}, kRientroTipi);
    Automatica1 = voce(Ottimizza1, "Automatica1", "Automatica", Qt::SHIFT | Qt::Key_F11, kRientroTipi);
    // These three kinds exist and are connected below but start hidden; setVisible(true) is enough
    // to offer them.
    for (QAction* tipo : {Standard1, Elaborata1, Automatica1})
        tipo->setVisible(false);
    Combinata1 = voce(Ottimizza1, "Combinata1", "Combinata", {}, kRientroTipi);
    Ascelta1 = voce(Ottimizza1, "Ascelta1", "a scelta", Qt::Key_F11, kRientroTipi);
    Rapida2 = voce(Ottimizza1, "Rapida2", "Rapida", {}, kRientroTipi);
    Ottimizza1->addSeparator();
    StopOttimizzazione1 = voce(Ottimizza1, "StopOttimizzazione1", "Stop Ottimizzazione", Qt::Key_F8);

    Progetto1 = menu(this, "Progetto1", "Piano di taglio", false);
    Nuovo2 = voce(Progetto1, "Nuovo2", "Nuovo");
    // The same command in the File menu has no shortcut. Qt treats one key on two active actions
    // as ambiguous and triggers neither, so F3, F2 and F9 are given only in this menu.
    Apri1 = voce(Progetto1, "Apri1", "Apri", Qt::Key_F3);
    Recenti1 = menu(Progetto1, "Recenti1", "Recenti ...", false);
    Progetto1->addMenu(Recenti1);
    // Placeholders, hidden until they are given a plan. Object names count from 1 and the array
    // from 0, so RCN[0] is called "RCN1".
    for (size_t i = 0; i < RCN.size(); ++i) {
        RCN[i] = Recenti1->addAction(QStringLiteral("RCN"));
        RCN[i]->setObjectName(QStringLiteral("RCN%1").arg(i + 1));
        RCN[i]->setVisible(false);
    }
    Salva2 = voce(Progetto1, "Salva2", "Salva", Qt::Key_F2);
    SalvaconNome1 = voce(Progetto1, "SalvaconNome1", "Salva con Nome", Qt::Key_F9);
    // Two actions with the same caption, one for each result page; their handlers differ in the
    // flag given to SalvaComeRisultati.
    SalvaComeTagli = voce(Progetto1, "SalvaComeTagli", "Salva come");
    SalvaComeTotali = voce(Progetto1, "SalvaComeTotali", "Salva come");
    SalvaComeTagli->setVisible(false);
    SalvaComeTotali->setVisible(false);
    Progetto1->addSeparator();
    Stampa1 = voce(Progetto1, "Stampa1", "Stampa");
    StampaRiepilogo1 = voce(Progetto1, "StampaRiepilogo1", "Riepilogo", Qt::SHIFT | Qt::Key_F4);
    CreaPDF1 = voce(Progetto1, "CreaPDF1", "Crea PDF");
    Etichette1 = voce(Progetto1, "Etichette1", "Etichette per i Pezzi Prodotti");
    EtichetteperiResti1 = voce(Progetto1, "EtichetteperiResti1", "Etichette per i Resti");
    AggiornaRimanenzenellaTabellaMateriali1 = voce(Progetto1, "AggiornaRimanenzenellaTabellaMateriali1",
                                                   "Aggiorna Rimanenze nella Tabella Materiali");
    Progetto1->addSeparator();
    Dati1 = voce(Progetto1, "Dati1", "Visualizza Dati", Qt::Key_F5);
    aglio1 = voce(Progetto1, "aglio1", "Tagli", Qt::Key_F6, kRientroViste);
    otali1 = voce(Progetto1, "otali1", "Totali", Qt::Key_F7, kRientroViste);

    Utilit1 = menu(this, "Utilit1", "Utilità", true);
    Lingua1 = voce(Utilit1, "Lingua1", "Lingua");
    MettiinPausa1 = voce(Utilit1, "MettiinPausa1", "Metti in Pausa");
    Utilit1->addSeparator();
    OttLineareRettangolare1 = voce(Utilit1, "OttLineareRettangolare1", "Ott. Lineare/Rettangolare");

    // The order of this list is the order of the menus in the bar.
    for (QMenu* m : {File1, Ottimizza1, Progetto1, Utilit1})
        barra->addMenu(m);

    // Passing `this` as context ends the connection when the window is destroyed, so the lambda
    // cannot run on a dead window.
    connect(NuovoPianoditaglio1, &QAction::triggered, this, [this] { NuovoPianoDiTaglio(*this); });
    connect(Nuovo2, &QAction::triggered, this, [this] { NuovoPianoDiTaglio(*this); });
    for (QAction* a : {ApriPianoditaglio1, Apri1})
        connect(a, &QAction::triggered, this, [this] { ApriPianoDiTaglio(*this, false); });
    // The flag chooses where the dialog opens: true for the history copies, false for the ordinary
    // plans.
    connect(ApriStorico1, &QAction::triggered, this, [this] { ApriPianoDiTaglio(*this, true); });
    for (QAction* a : {SalvaPianoditaglio1, Salva2})
        connect(a, &QAction::triggered, this, [this] { SalvaPianoFinestra(*this, false); });
    for (QAction* a : {SalvaconNome2, SalvaconNome1})
        connect(a, &QAction::triggered, this, [this] { SalvaPianoFinestra(*this, true); });
    // The index is captured by value. A reference would point at a loop variable that is gone by
    // the time an item is clicked.
    for (size_t i = 0; i < RCN.size(); ++i)
        connect(RCN[i], &QAction::triggered, this, [this, i] { ApriRecente(*this, int(i)); });
    // In these table commands the first flag is true for the order and false for the stock list.
    // For ApriTabella the second means append, for SalvaTabella it means ask for a name: (true,
    // true) appends to the order in one and saves it under a new name in the other.
    connect(Nuovo_pan3, &QAction::triggered, this, [this] { NuovaTabella(*this, false); });
    connect(Nuovo_ord3, &QAction::triggered, this, [this] { NuovaTabella(*this, true); });
    connect(ApriPannelli1, &QAction::triggered, this, [this] { ApriTabella(*this, false, false); });
    connect(ApriAggiungiPannelli1, &QAction::triggered, this, [this] { ApriTabella(*this, false, true); });
    connect(ApriOrdine1, &QAction::triggered, this, [this] { ApriTabella(*this, true, false); });
    connect(ApriAggiungiOrdine1, &QAction::triggered, this, [this] { ApriTabella(*this, true, true); });
    connect(SalvaPannelli1, &QAction::triggered, this, [this] { SalvaTabella(*this, false, false); });
    connect(SalvaconNomePannelli1, &QAction::triggered, this, [this] { SalvaTabella(*this, false, true); });
    connect(SalvaOrdine1, &QAction::triggered, this, [this] { SalvaTabella(*this, true, false); });
    connect(SalvaconNomeOrdine1, &QAction::triggered, this, [this] { SalvaTabella(*this, true, true); });
    connect(SalvaComeTagli, &QAction::triggered, this, [this] { SalvaComeRisultati(*this, false); });
    connect(SalvaComeTotali, &QAction::triggered, this, [this] { SalvaComeRisultati(*this, true); });
    connect(Apriconselezionemultipla1, &QAction::triggered, this, [this] { ApriCommesseMultiple(*this); });
    connect(StampaRiepilogo1, &QAction::triggered, this, [this] { StampaRiepilogo(*this); });
    // Printed and PDF plans (reports/print_printer.h): what they print is
    // what the window shows.
    SorgentePianiFinestra = [this] { return SorgentePianiDi(*this); };
    // Two functions, so the totals texts are read when printing asks for them and not when the
    // menu is built.
    TestiTotaliStampa = {[] { return Risultati.TotaliRisultato; }, [] { return TestoTotaliCommessa; }};
    // The source is built at the click, so the printout follows the plan and filter shown at that
    // moment.
    connect(Stampa1, &QAction::triggered, this, [this] { StampaTuttiIDisegni(SorgentePianiDi(*this)); });
    connect(CreaPDF1, &QAction::triggered, this,
            [this] { AvviaCreaPdf(true, false, false, SorgentePianiDi(*this)); });
    connect(Etichette1, &QAction::triggered, this, [this] { EtichetteRisultati(*this, 1); });
    connect(EtichetteperiResti1, &QAction::triggered, this, [this] { EtichetteRisultati(*this, 0); });
    connect(AggiornaRimanenzenellaTabellaMateriali1, &QAction::triggered, this,
            [this] { AggiornaRimanenzeMateriali(*this); });
    connect(Esci1, &QAction::triggered, this, [this] { Esci1Click(*this); });
    // The kind is read from the parameters at the click, so a later change of settings takes
    // effect without reconnecting.
    connect(AvviaOttimizzazione1, &QAction::triggered, this,
            [] { AvviaOttimizzazione(Parametri.TipoOttimizzazione, false); });
    // The kind numbers are fixed by the commands and are not menu positions: 0, 1, 3, 4 and 5 are
    // used. Rapida asks TipoRapida() for its number and is the only one to pass true.
    connect(Standard1, &QAction::triggered, this, [] { AvviaOttimizzazione(0, false); });
    connect(Elaborata1, &QAction::triggered, this, [] { AvviaOttimizzazione(1, false); });
    connect(Automatica1, &QAction::triggered, this, [] { AvviaOttimizzazione(3, false); });
    connect(Combinata1, &QAction::triggered, this, [] { AvviaOttimizzazione(4, false); });
    connect(Ascelta1, &QAction::triggered, this, [] { AvviaOttimizzazione(5, false); });
    connect(Rapida2, &QAction::triggered, this, [] { AvviaOttimizzazione(TipoRapida(), true); });
    // Only raises a flag and returns at once; the running optimisation ends when it looks at the
    // flag.
    connect(StopOttimizzazione1, &QAction::triggered, this, [] { StopOttimizzazione = true; });
    // The numbers are page tags as Scheda() reads them, not tab indexes.
    connect(Dati1, &QAction::triggered, this, [this] { AttivaScheda(1); });
    connect(aglio1, &QAction::triggered, this, [this] { AttivaScheda(2); });
    connect(otali1, &QAction::triggered, this, [this] { AttivaScheda(3); });
    connect(Lingua1, &QAction::triggered, this, [this] { Lingua1Click(*this); });
    connect(MettiinPausa1, &QAction::triggered, this, [this] { MettiInPausa(*this); });
    connect(OttLineareRettangolare1, &QAction::triggered, this, [this] { OttLineareRettangolare1Click(*this); });
}

// Needs the menu actions from creaMenu, both for the toolbar twins and for the handler that
// enables Dati1.
void TForm1::creaPagine()
{
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The run commands; each does what its menu twin does.
    const auto pulsante = [this](const char* nome, const char* didascalia, bool spaziata, const char* suggerimento,
                                 QAction* gemello) {
        QAction* a = ToolBar1->addAction(QString::fromUtf8(didascalia));
        a->setObjectName(QString::fromLatin1(nome));
        a->setProperty(ProprietaDidascalia, QString::fromUtf8(didascalia));
        a->setProperty(ProprietaSpaziata, spaziata);
        a->setProperty(ProprietaSuggerimento, QString::fromUtf8(suggerimento));
        // The click is forwarded to the menu action, so a button has no handler of its own and a
        // change to the menu command reaches both.
        connect(a, &QAction::triggered, gemello, &QAction::trigger);
        return a;
    };
    ToolButton20_Otz =
        pulsante("ToolButton20_Otz", "Ottimizza", false, "Avvia l'ottimizzazione del taglio", AvviaOttimizzazione1);
    ToolButton57 = pulsante("ToolButton57", "Scelta", true,
                            "Consente la scelta dei parametri e del tipo di ottimizzazione", Ascelta1);
    ToolButton58 = pulsante("ToolButton58", "Rapida", true, "Ottimizza in modo rapido", Rapida2);
    ToolButton_Stop =
        pulsante("ToolButton_Stop", "Stop", false, "Blocca l'ottimizzazione del taglio", StopOttimizzazione1);
    // An empty widget that expands takes up the free width and pushes Label28 to the right end of
    // the toolbar.
    auto* spazio = new QWidget(ToolBar1);
    spazio->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(spazio);
    Label28 = new QLabel(ToolBar1);
    Label28->setObjectName(QStringLiteral("Label28"));
    QFont lettera(QStringLiteral("Serif"));
    // If no family called "Serif" is installed, the hint makes Qt look for another serif face.
    lettera.setStyleHint(QFont::Serif);
    lettera.setPixelSize(32);
    Label28->setFont(lettera);
    Label28->setStyleSheet(QStringLiteral("color: red;"));
    ToolBar1->addWidget(Label28);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Pages get their index from the order of these calls, and SchedaCorrente() relies on it:
    // Dati, Tagli, Totali and Help must stay at 0 to 3 to match tags 1 to 4.
    auto pagina = [this](const char* nome, const char* didascalia) {
        auto* p = new QWidget(PageControl1);
        p->setObjectName(QString::fromLatin1(nome));
        p->setProperty(ProprietaDidascalia, QString::fromUtf8(didascalia));
        PageControl1->addTab(p, QString::fromUtf8(didascalia));
        return p;
    };
    TabSheet1_Dat = pagina("TabSheet1_Dat", "Dati");
    // The view watches the grids that Tabelle points at, which is why the destructor deletes it
    // explicitly.
    VistaDati = new VistaTabelleDati(Tabelle, TabSheet1_Dat);
    auto* datiLayout = new QVBoxLayout(TabSheet1_Dat);
    datiLayout->setContentsMargins(0, 0, 0, 0);
    datiLayout->addWidget(VistaDati);
    TabSheet2_Tagl = pagina("TabSheet2_Tagl", "Tagli");
    TabSheet3_Tot = pagina("TabSheet3_Tot", "Totali");
    // Receives the whole window, so it is called once the Tagli and Totali pages exist.
    CreaVistaRisultati(*this);
    TabSheet4_Help = pagina("TabSheet4_Help", "Help");
    Image3 = new QLabel(TabSheet4_Help);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(TabSheet4_Help))->addWidget(Image3);
    setCentralWidget(PageControl1);
    // "Visualizza Dati" is disabled while its page is in front. F5 is off with it, since Qt does
    // not fire the shortcut of a disabled action.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { Dati1->setEnabled(SchedaCorrente() != 1); });

    static constexpr int kLarghezze[3] = {90, 90, 50};
    for (int i = 0; i < 3; ++i) {
        StatusBar1[i] = new QLabel(statusBar());
        StatusBar1[i]->setMinimumWidth(kLarghezze[i]);
        // Only the third field has a stretch factor, so it takes the remaining width while the
        // first two stay near their minimum of 90.
        statusBar()->addWidget(StatusBar1[i], i == 2 ? 1 : 0);
    }
}

// first() must not be called on an empty list, so a start without arguments gives an empty string.
QString TForm1::PrimoArgomento() const { return m_argomenti.isEmpty() ? QString() : m_argomenti.first(); }

QWidget* TForm1::Scheda(int tag) const
{
    switch (tag) {
    case 1: return TabSheet1_Dat;
    case 2: return TabSheet2_Tagl;
    case 3: return TabSheet3_Tot;
    case 4: return TabSheet4_Help;
    // An unknown tag gives null. indexOf then returns -1, so SchedaVisibile answers false, and
    // MostraScheda and AttivaScheda do nothing.
    default: return nullptr;
    }
}

// Tab indexes start at 0 and tags at 1: Totali at index 2 gives 3. Without a current tab the index
// is -1 and the result 0.
int TForm1::SchedaCorrente() const { return PageControl1->currentIndex() + 1; }

bool TForm1::SchedaVisibile(int tag) const
{
    const int indice = PageControl1->indexOf(Scheda(tag));
    return indice >= 0 && PageControl1->isTabVisible(indice);
}

void TForm1::MostraScheda(int tag, bool visibile)
{
    const int indice = PageControl1->indexOf(Scheda(tag));
    // Hiding a tab keeps its index, unlike removing it, so the tags of the other pages stay right.
    if (indice >= 0)
        PageControl1->setTabVisible(indice, visibile);
}

void TForm1::AttivaScheda(int tag)
{
    // A hidden page is not brought forward, so its menu item or shortcut then has no effect.
    if (SchedaVisibile(tag))
        PageControl1->setCurrentWidget(Scheda(tag));
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and must not start the program's opening sequence.
    if (m_mostrata || event->spontaneous())
        return;
    // Set before the start-up runs, so another show event arriving during it does not start it
    // again.
    m_mostrata = true;
    // The window is not on screen yet while its show event runs, so a close
    // asked for by the start-up is carried out once the event has returned.
    if (!PrimaVisualizzazione(*this))
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// The tables fit their columns to the room the window now gives them; the
// start-up fits them itself once they hold their rows.
void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Skips the resizes that come before the first showing, when the tables are not yet filled,
    // and those during closing.
    if (m_mostrata && !ChiusuraInCorso)
        LarghezzeTutteGriglie(Tabelle);
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Qt sends this event both when the window gains and when it loses activation;
    // isActiveWindow() keeps the gain. Once closing has begun, activation is no longer handled.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_chiusa)
        AttivazioneFinestra(*this);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A further close event after an accepted one goes straight to the base class, with no second
    // question and no second shutdown.
    if (!m_chiusa) {
        if (!ChiusuraConsentita(*this)) {
            // Refusing leaves m_chiusa false, so the window stays open and the next attempt asks
            // again.
            event->ignore();
            return;
        }
        // Set before ChiusuraFinestra, so an activation change or another close event during the
        // shutdown does not start those sequences again.
        m_chiusa = true;
        ChiusuraFinestra(*this);
    }
    QMainWindow::closeEvent(event);
}

} // namespace bralvo
