// The materials window: its controls, the edit-mode layout, the current row
// (radio groups, photo, captions that name the row), cell checks on Enter and
// Tab, the search box, the commands and the hand-back.
#include "materials/ui/materials_window.h"

#include "foundation/access_control.h"
#include "foundation/grid_file.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/calculator_window.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/text_viewers.h"
#include "foundation/ui/wait_window.h"
#include "foundation/ui/window_placement.h"
#include "foundation/working_mode.h"
#include "materials/materials_table.h"
#include "materials/ui/cost_window.h"
#include "materials/ui/photo_commands.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QHash>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace bralvo {

// Shows the shared grid of TabellaMateriali in a modal dialog, either to choose materials or to
// edit the table. Apri loads, filters and fits the grid, runs the dialog and, when it was
// confirmed, leaves the choice in TabellaMateriali.MaterialeSelezionato. The commands work
// directly on the shared grid, and those that change or move the row mostly end in rigaCorrente,
// which brings radio buttons, photo and captions back in line. m_modifica separates the two
// layouts, while m_toccata and m_salvata decide after closing whether the table must be read from
// file again.
TFormTabMat* FormTabMat = nullptr;

namespace {

// Grid colours (system colour values, red in the low byte).
constexpr int kColoreModifica = 0xDEFFFF;  // RGB (255, 255, 222)
constexpr int kColoreScelta = 0xE7F8F8;    // RGB (248, 248, 231)
// With red in the low byte, 0x0000FF is pure red, not the blue it would be in the usual RRGGBB
// order; ColoreQt does the conversion wherever a QColor is needed.
constexpr int kRosso = 0x0000FF;
constexpr int kRossoScuro = 0x000080;
constexpr int kBianco = 0xFFFFFF;
// Used in three places that must agree: the first size of the notes pane, the height counted for
// it in Apri, and its least height in altezzaPerGriglia.
constexpr int kAltezzaNote = 60;
const QColor kRicercaMancata(255, 128, 128);

// Help topics of the notes pane.
constexpr int kArgomentoScelta = 90;
constexpr int kArgomentoModifica = 91;

QString prefissoNote() { return ModoBarre ? QStringLiteral("Form_TabL") : QStringLiteral("Form_Tab"); }

bool accesso(int modulo, bool messaggio) { return AccessoModulo(modulo, true, messaggio); }

// The calculator on its own: nothing is carried back into the table.
void apriCalcolatrice()
{
    QString uscita;
    MostraCalcolatrice(QString(), false, uscita);
}

QIcon campione(int colore)
{
    // Qt draws a rectangle's outline one pixel beyond the size given, so a 15 by 15 rectangle puts
    // the black border on the last row and column of this 16 by 16 picture.
    QPixmap p(16, 16);
    p.fill(ColoreQt(colore));
    QPainter pittore(&p);
    pittore.setPen(Qt::black);
    pittore.drawRect(0, 0, 15, 15);
    return QIcon(p);
}

bool centrata(int colonna)
{
    // The column positions are read from ColonneMateriali at each call, not kept. The rotation
    // position is looked at in panel mode only, since the rotation controls and commands exist for
    // that mode alone.
    const rColonneMateriali& k = ColonneMateriali;
    return colonna == 0 || colonna == k.Priorita || (ModoPannelli && colonna == k.Rotazione) || colonna == k.UM2
        || colonna == k.LimitiResto || colonna == k.Colore;
}

bool numerica(int colonna)
{
    const rColonneMateriali& k = ColonneMateriali;
    return ColonnaNumericaMateriali(colonna) || colonna == k.Priorita;
}

} // namespace

TFormTabMat::TFormTabMat(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormTabMat"));
    setWindowTitle(DFT(QStringLiteral("Materiali")));
    setModal(true);
    resize(1000, 600);
    // The order is needed: costruisciComandi adds its actions to ToolBar1, and costruisciMenu puts
    // those actions and the photo panel's menu into MainMenu1.
    costruisciControlli();
    costruisciComandi();
    costruisciMenu();
    RicordaPosForm(this, objectName());
    FormTabMat = this;
}

TFormTabMat::~TFormTabMat()
{
    // A window built later takes over the global pointer, so it is cleared only while it still
    // points here; otherwise the newer window would be lost to InstallaFinestraMateriali.
    if (FormTabMat == this)
        FormTabMat = nullptr;
}

void InstallaFinestraMateriali(std::function<bool(const QString&, bool, bool)>& apri)
{
    apri = [](const QString& titolo, bool gestione, bool tutti) {
        // An existing window is opened again with its state, search history included. Without one,
        // a window is built for this call alone: its constructor sets FormTabMat and its
        // destructor clears it again.
        if (FormTabMat)
            return FormTabMat->Apri(titolo, gestione, tutti);
        TFormTabMat finestra;
        return finestra.Apri(titolo, gestione, tutti);
    };
}

// ---- Controls ----

void TFormTabMat::costruisciControlli()
{
    auto* principale = new QVBoxLayout(this);
    principale->setContentsMargins(4, 0, 4, 4);
    principale->setSpacing(4);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    principale->setMenuBar(MainMenu1);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    principale->addWidget(ToolBar1);

    // Search, radio groups and the row moves.
    auto* riga = new QHBoxLayout;
    Label_Ric = new QLabel(this);
    Label_Ric->setObjectName(QStringLiteral("Label_Ric"));
    ComboBox_Ric = new QComboBox(this);
    ComboBox_Ric->setObjectName(QStringLiteral("ComboBox_Ric"));
    ComboBox_Ric->setEditable(true);
    ComboBox_Ric->setInsertPolicy(QComboBox::NoInsert);
    ComboBox_Ric->setMinimumWidth(180);
    // The keys arrive at the combo box's inner line edit, so the filter is set there, and
    // eventFilter compares against that same object.
    ComboBox_Ric->lineEdit()->installEventFilter(this);
    JvXPButton_Ric = new QPushButton(Figura(QStringLiteral("continua")), QString(), this);
    JvXPButton_Ric->setObjectName(QStringLiteral("JvXPButton_Ric"));
    JvXPButton_Ric->setEnabled(false);
    riga->addWidget(Label_Ric);
    riga->addWidget(ComboBox_Ric);
    riga->addWidget(JvXPButton_Ric);
    riga->addSpacing(12);

    // The rotation and grain groups: a row of radio buttons each, any click
    // writing both cells of the current row.
    const auto gruppo = [this](const char* nome, const QString& prefisso, QRadioButton** pulsanti, int quanti) {
        // Radio buttons exclude each other within one parent. A box for each group therefore lets
        // one rotation and one grain be checked at the same time.
        auto* g = new QGroupBox(this);
        g->setObjectName(QString::fromLatin1(nome));
        auto* l = new QHBoxLayout(g);
        for (int i = 0; i < quanti; ++i) {
            pulsanti[i] = new QRadioButton(g);
            pulsanti[i]->setObjectName(prefisso + QString::number(i));
            l->addWidget(pulsanti[i]);
            // clicked comes from the user, not from setChecked, so mostraRadio can set the buttons
            // without writing the row back to the grid.
            connect(pulsanti[i], &QRadioButton::clicked, this, [this] { scriviRadio(); });
        }
        return g;
    };
    // The button's index is the value it stands for: Rot 0 is no and 1 yes; Vena 0 is none, 1
    // vertical and 2 horizontal. traduci, mostraRadio and scriviRadio all rely on this order.
    RadioGroup_Rot = gruppo("RadioGroup_Rot", QStringLiteral("Rot"), Rot, 2);
    RadioGroup_Vena = gruppo("RadioGroup_Vena", QStringLiteral("Vena"), Vena, 3);
    riga->addWidget(RadioGroup_Rot);
    riga->addWidget(RadioGroup_Vena);
    riga->addStretch(1);
    BitBtn_Su = new QPushButton(Figura(QStringLiteral("su")), QString(), this);
    BitBtn_Su->setObjectName(QStringLiteral("BitBtn_Su"));
    BitBtn_Giu = new QPushButton(Figura(QStringLiteral("giu")), QString(), this);
    BitBtn_Giu->setObjectName(QStringLiteral("BitBtn_Giu"));
    for (QPushButton* b : {BitBtn_Su, BitBtn_Giu}) {
        b->setFixedWidth(32);
        riga->addWidget(b);
    }
    connect(BitBtn_Su, &QPushButton::clicked, this, [this] { sposta(-1); });
    connect(BitBtn_Giu, &QPushButton::clicked, this, [this] { sposta(1); });
    principale->addLayout(riga);

    // The grid over the notes pane, the photo panel beside them.
    auto* lati = new QSplitter(Qt::Horizontal, this);
    lati->setObjectName(QStringLiteral("Splitter1"));
    auto* colonna = new QSplitter(Qt::Vertical, lati);
    colonna->setObjectName(QStringLiteral("Splitter_Note"));
    StringGrid1 = new GridView(TabellaMateriali.Griglia, colonna);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->installEventFilter(this);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    StringGrid1->setCellStyle([this](const StringGrid& g, int c, int r) {
        rStileCella s;
        // m_modifica is read each time a cell is styled, so a change of mode needs a repaint and
        // no new style function.
        const int sfondo = m_modifica ? kColoreModifica : kColoreScelta;
        // Centring wins over right alignment: the Priorita column passes both tests and is drawn
        // centred. The heading row is centred throughout.
        s.Centrato = r == 0 || centrata(c);
        s.ADestra = r > 0 && !s.Centrato && numerica(c);
        s.ColoreTesto = r == 0 ? 0 : c == 1 ? kRosso : c == 2 ? kRossoScuro : 0;
        // Odd rows are white and even rows take the mode's tint: rows 1 and 3 are white, row 2 is
        // tinted, and so is heading row 0.
        s.ColoreSfondo = r % 2 == 1 ? kBianco : sfondo;
        (void)g;
        return s;
    });
    RichEdit1 = new QTextBrowser(colonna);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    // A text browser gets its mouse events through its viewport, so the double click on the notes
    // can only be caught by a filter set there.
    RichEdit1->viewport()->installEventFilter(this);
    colonna->addWidget(StringGrid1);
    colonna->addWidget(RichEdit1);
    colonna->setStretchFactor(0, 1);
    colonna->setSizes({400, kAltezzaNote});
    Foto = new PannelloFoto(lati);
    Foto->setObjectName(QStringLiteral("PannelloFoto"));
    lati->addWidget(colonna);
    lati->addWidget(Foto);
    lati->setStretchFactor(0, 1);
    lati->setSizes({760, 240});
    principale->addWidget(lati, 1);

    auto* basso = new QHBoxLayout;
    basso->addStretch(1);
    BitBtn_OK = new QPushButton(this);
    BitBtn_OK->setObjectName(QStringLiteral("BitBtn_OK"));
    BitBtn_OkTutti = new QPushButton(this);
    BitBtn_OkTutti->setObjectName(QStringLiteral("BitBtn_OkTutti"));
    BitBtn_Salva = new QPushButton(this);
    BitBtn_Salva->setObjectName(QStringLiteral("BitBtn_Salva"));
    BitBtn_Esci = new QPushButton(this);
    BitBtn_Esci->setObjectName(QStringLiteral("BitBtn_Esci"));
    for (QPushButton* b : {BitBtn_OK, BitBtn_OkTutti, BitBtn_Salva, BitBtn_Esci}) {
        // A push button in a QDialog is auto-default and may be pressed by Enter. Enter confirms a
        // cell or the search here, so these four must not answer it.
        b->setAutoDefault(false);
        b->setMinimumWidth(100);
        basso->addWidget(b);
    }
    principale->addLayout(basso);
    connect(BitBtn_OK, &QPushButton::clicked, this, [this] { chiudi(true, false); });
    connect(BitBtn_OkTutti, &QPushButton::clicked, this, [this] { chiudi(true, true); });
    connect(BitBtn_Salva, &QPushButton::clicked, this, [this] { salva(); });
    connect(BitBtn_Esci, &QPushButton::clicked, this, [this] { chiudi(false, false); });

    connect(StringGrid1, &GridView::currentCellChanged, this, [this](int, int, int, int) { rigaCorrente(); });
    connect(StringGrid1, &GridView::cellClicked, this, [this](int c, int) {
        // A click on the cell that is already current raises no currentCellChanged, so the row is
        // refreshed here too. With HelpCampi on, the column number is also the help topic shown.
        rigaCorrente();
        if (Parametri.HelpCampi)
            mostraNote(prefissoNote(), c);
    });
    connect(StringGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (!m_modifica)
            chiudi(true, false);
    });
    connect(StringGrid1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                // Qt's standard delegate closes an editor with SubmitModelCache after Enter and
                // with EditNextItem after Tab. Any other hint, such as the one for Escape, leaves
                // the cell without the check.
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    cellaConfermata(true);
                else if (hint == QAbstractItemDelegate::EditNextItem)
                    cellaConfermata(false);
            });
    connect(ComboBox_Ric, &QComboBox::editTextChanged, this, [this](const QString& testo) {
        const QString maiuscolo = testo.toUpper();
        if (maiuscolo != testo) {
            // setEditText emits editTextChanged again, and that nested call does the search with
            // the capital text, so this one returns. It also moves the cursor to the end; the
            // saved position lets the user go on typing in the middle of a word.
            const int cursore = ComboBox_Ric->lineEdit()->cursorPosition();
            ComboBox_Ric->setEditText(maiuscolo);
            ComboBox_Ric->lineEdit()->setCursorPosition(cursore);
            return;
        }
        cerca();
    });
    connect(JvXPButton_Ric, &QPushButton::clicked, this, [this] { continua(); });
}

QAction* TFormTabMat::comando(const char* nome, const char* didascalia, const char* hint, std::function<void()> azione)
{
    auto* a = new QAction(this);
    a->setObjectName(QString::fromLatin1(nome));
    // Caption and hint are kept untranslated as properties and the action itself has no text yet.
    // traduci goes through m_tradotte at each opening and sets the texts, so an action made
    // without this method would stay untranslated.
    a->setProperty("didascalia", QString::fromUtf8(didascalia));
    a->setProperty("hint", QString::fromUtf8(hint));
    connect(a, &QAction::triggered, this, [azione = std::move(azione)] { azione(); });
    m_tradotte << a;
    return a;
}

void TFormTabMat::costruisciComandi()
{
    StringGrid& g = TabellaMateriali.Griglia;
    // Pointing at a tool shows its help topic in the notes pane. The prefix is fixed here, while
    // the column and mode topics take theirs from prefissoNote.
    const auto conTopic = [this](QAction* a, int topic) {
        connect(a, &QAction::hovered, this, [this, topic] { mostraNote(QStringLiteral("Form_Tab"), topic); });
        return a;
    };
    // Each tool button shows its picture above its caption.
    static const QHash<QString, QString> figure = {
        {QStringLiteral("ToolButton_Sel"), QStringLiteral("scelta")},
        {QStringLiteral("ToolButton_Tutti"), QStringLiteral("controllo")},
        {QStringLiteral("ToolButton_Salva"), QStringLiteral("salva")},
        {QStringLiteral("ToolButton_Stampa"), QStringLiteral("stampa")},
        {QStringLiteral("ToolButton_VisTutti"), QStringLiteral("tabella")},
        {QStringLiteral("ToolButton_Cancella"), QStringLiteral("cancella_riga")},
        {QStringLiteral("ToolButton_Azzera"), QStringLiteral("cestino")},
        {QStringLiteral("ToolButton_Esporta"), QStringLiteral("esporta")},
        {QStringLiteral("ToolButton_Importa"), QStringLiteral("importa")},
        {QStringLiteral("ToolButton_Ordina"), QStringLiteral("crescente")},
        {QStringLiteral("ToolButton_Assegna"), QStringLiteral("priorita")},
        {QStringLiteral("ToolButton_Calc"), QStringLiteral("calcola")},
        {QStringLiteral("ToolButton_Parametri"), QStringLiteral("parametri")},
        {QStringLiteral("ToolButton_Colonne"), QStringLiteral("colonne")},
        {QStringLiteral("ToolButton_Modifica"), QStringLiteral("modifica")},
        {QStringLiteral("ToolButton_Esci"), QStringLiteral("esci")},
    };
    const auto tool = [&](QAction* a, int topic) {
        // The picture is looked up by the action's object name, so a renamed tool needs its entry
        // in figure renamed with it.
        a->setIcon(Figura(figure.value(a->objectName())));
        ToolBar1->addAction(conTopic(a, topic));
        return a;
    };
    m_seleziona = tool(comando("ToolButton_Sel", "Seleziona", "Seleziona il Materiale presente sulla riga attiva",
                               [this] { chiudi(true, false); }),
                       301);
    m_tuttiTool = tool(comando("ToolButton_Tutti", "Tutti", "", [this] { chiudi(true, true); }), 302);
    m_salvaTool = tool(
        comando("ToolButton_Salva", "Salva", "Consente di salvare l'intera Tabella dei Materiali", [this] { salva(); }),
        303);
    const auto stampa = [this] {
        const rColonneMateriali& k = ColonneMateriali;
        // The three sets give the printed alignment: left, right and centre. Misura2 and Rotazione
        // are added in panel mode only, so a new column has to be put into the set for each mode
        // that has it.
        const InsiemeColonne sinistra{0, 1, 2, k.Note};
        const InsiemeColonne destra = ModoPannelli ? InsiemeColonne{3, 4, k.Misura2, k.Prezzo, k.Prezzo2, k.Fattore}
                                                   : InsiemeColonne{3, 4, k.Prezzo, k.Prezzo2, k.Fattore};
        const InsiemeColonne centro = ModoPannelli
            ? InsiemeColonne{k.Priorita, k.Rotazione, k.UM2, k.LimitiResto, k.Colore}
            : InsiemeColonne{k.Priorita, k.UM2, k.LimitiResto, k.Colore};
        StampaGrigliaModo(TabellaMateriali.Griglia, windowTitle(), QString(), sinistra, destra, centro, false, 1, 1,
                          Ultimo.ColonneSlot1Barre, Ultimo.ColonneSlot1Pannelli);
    };
    tool(comando("ToolButton_Stampa", "Stampa", "Stampa la tabella dei materiali", stampa), 304);
    const auto visTutti = [this] {
        // The filter has to be emptied before the reload, because ricaricaTabella applies it again
        // to the rows it has loaded.
        FiltroMaterialiPannelli.clear();
        ricaricaTabella();
        aggiornaVisibilita();
    };
    m_visTuttiTool =
        tool(comando("ToolButton_VisTutti", "Vis. tutti", "Visualizza tutti i materiali presenti nella tabella", visTutti),
             305);
    const auto cancella = [this, &g] {
        // Row 0 holds the headings and must not be deleted.
        if (g.row() >= 1)
            EliminaRiga(g, 1, g.row(), 0, true);
        rigaCorrente();
    };
    m_cancellaTool = tool(comando("ToolButton_Cancella", "Cancella", "Cancella la riga attiva", cancella), 306);
    const auto azzera = [this, &g] {
        if (Chiedi(QStringLiteral("Confermi azzeramento Tabella dei Materiali"))) {
            AzzeraGriglia(g, 1);
            rigaCorrente();
        }
    };
    m_azzeraTool =
        tool(comando("ToolButton_Azzera", "Azzera", "Consente azzerare il contenuto della tabella", azzera), 307);
    m_esportaTool = tool(comando("ToolButton_Esporta", "Esporta", "Consente di esportare l'attuale tabella dei materiali",
                                 [] { TabellaMateriali.EsportaTabellaMateriali(); }),
                         308);
    const auto importa = [this] {
        if (!TabellaMateriali.ImportaTabellaMateriali())
            return;
        // The grid now holds another file: not the table lookups may answer from.
        m_toccata = true;
        // Passing false skips the load, which would otherwise put the table's own file in place of
        // the rows just imported; styles, widths, hidden prices and filter are still applied.
        ricaricaTabella(false);
        rigaCorrente();
    };
    m_importaTool = tool(comando("ToolButton_Importa", "Importa",
                                 "Consente di importare una tabella dei materiali precedentemente esportata", importa),
                         309);
    tool(comando("ToolButton_Ordina", "Ordina", "Ordina la tabella dei materiali", [this] { ordina(); }), 310);
    const auto assegna = [this, &g] {
        AssegnaPriorita(g);
    };
    m_assegnaTool = tool(comando("ToolButton_Assegna", "Assegna",
                                 "Permette di assegnare l'ordine di utilizzo di uno stesso materiale in base al prezzo "
                                 "dello stesso",
                                 assegna),
                         311);
    tool(comando("ToolButton_Calc", "Calcolatrice", "",
                                      apriCalcolatrice),
                              312);
    const auto parametri = [&g] {
        // The code is column 1 of the current row, trimmed and in capitals; a row without a code
        // opens nothing.
        const QString codice = PulisciMaiuscolo(g.cell(1, g.row()));
        if (!codice.isEmpty())
            ApriParametriMateriale(codice);
    };
    m_parametriTool = tool(comando("ToolButton_Parametri", "Parametri",
                                   "Consente di definire i parametri relativi all’analisi dei costi (calcolo "
                                   "preventivo) per il materiale presente sulla riga attiva",
                                   parametri),
                           313);
    // "Colonne" and "Ripartisci solo ora" bring every column up to the
    // colour mark into the window; a resize goes back to the last visible one.
    m_colonneTool = tool(comando("ToolButton_Colonne", "Colonne", "Consente di visualizzare tutte le colonne della tabella",
                                 [this] { adattaColonne(ColonneMateriali.Colore); }),
                         314);
    const auto attiva = [this] {
        m_modifica = true;
        // Set before anything is edited: from here on, closing without a save makes Apri mark the
        // table as not loaded. aggiornaVisibilita has to follow applicaModifica, so that both see
        // the new mode.
        m_toccata = true;
        applicaModifica();
        aggiornaVisibilita();
    };
    m_modificaTool = tool(comando("ToolButton_Modifica", "Modifica", "", attiva), 315);
    tool(comando("ToolButton_Esci", "Esci", "", [this] { chiudi(false, false); }), 316);
    conTopic(new QAction(this), 317);

    // The same commands under their menu captions.
    m_selezionaMenu = comando("SelezionaMateriale1", "Seleziona Materiale", "", [this] { chiudi(true, false); });
    m_tuttiMenu = comando("SelezionaTutti1", "Seleziona Tutti", "", [this] { chiudi(true, true); });
    m_salvaMenu = comando("Salva1", "Salva", "", [this] { salva(); });
    m_visTuttiMenu = comando("Visualizzatutti1", "Visualizza tutti", "", visTutti);
    m_cancellaMenu = comando("CancellaRiga1", "Cancella Riga", "", cancella);
    m_azzeraMenu = comando("Azzeralinteratabella1", "Azzera l'intera Tabella", "", azzera);
    m_esportaMenu = comando("EsportaTabella1", "Esporta Tabella", "", [] { TabellaMateriali.EsportaTabellaMateriali(); });
    m_importaMenu = comando("ImportaTabella1", "Importa Tabella", "", importa);
    m_assegnaMenu = comando("AssegnaPriorita1", "Assegna Priorità", "", assegna);
    m_calcolatriceMenu = comando("Calcolatrice1", "Calcolatrice", "", apriCalcolatrice);
    m_parametriMenu = comando("ParametriAnalisiCosti1", "Parametri Analisi Costi", "", parametri);
    m_modificaMenu = comando("AttivaModifica1", "Attiva Modifica dati Tabella", "", attiva);
    m_incolla = comando("Incolladaappunti1", "Incolla da appunti", "", [this, &g] {
        if (IncollaInGriglia(g, false))
            rigaCorrente();
    });
    m_incollaAggiungi = comando("Incollaedaggiungi1", "Incolla ed aggiungi da appunti", "", [this, &g] {
        if (IncollaInGriglia(g, true))
            rigaCorrente();
    });
    // Grain and colour go through the same ImpostaMarca: the letters O and V for the grain, the
    // numbers 1 to 14 for a colour, an empty text for neither. The radio buttons are then read
    // again from the row.
    m_nessunaVena = comando("NessunaVenatura1", "Nessuna Venatura", "", [this, &g] {
        ImpostaMarca(g, g.row(), QString());
        mostraRadio();
    });
    m_venaO = comando("Venaturaorizzontale1", "Venatura orizzontale", "", [this, &g] {
        ImpostaMarca(g, g.row(), QStringLiteral("O"));
        mostraRadio();
    });
    m_venaV = comando("Venaturaverticale1", "Venatura verticale", "", [this, &g] {
        ImpostaMarca(g, g.row(), QStringLiteral("V"));
        mostraRadio();
    });
    for (int i = 0; i < 14; ++i) {
        // The temporary byte array lasts until the end of this statement, and comando copies the
        // name into the object name. Only the first colour has a caption; the others show just
        // their swatch. Action Colore3 has i = 2: it shows PaletteColori[2] and writes "3".
        Colori[i] = comando(QStringLiteral("Colore%1").arg(i + 1).toLatin1().constData(),
                            i == 0 ? "Inserisci colore" : "", "",
                            [this, &g, i] { ImpostaMarca(g, g.row(), QString::number(i + 1)); });
        Colori[i]->setIcon(campione(PaletteColori[i]));
    }
    // The caption "di" is a start: rigaCorrente adds the current material's code. m_modificaRapida
    // and m_visualizzaFino get their column's heading in the same way.
    m_di = comando("di1", "di", "", [&g] { CopiaDatiMateriale(g, g.row()); });
    m_modificaRapida = comando("Modificarapida1", "Modifica rapida dei dati", "", [this, &g] {
        ModificaRapida(g, TabellaMateriali.CodiceFormatoColonna(g.col()));
    });
    m_visualizzaFino = comando("Visualizzafinoa1", "Visualizza fino a ", "", [this] { visualizzaFino(); });
}

void TFormTabMat::costruisciMenu()
{
    StringGrid& g = TabellaMateriali.Griglia;
    const auto voce = [this](QMenu* m, const char* nome, const char* didascalia, std::function<void()> azione) {
        // Going through comando also puts the item into m_tradotte, so it gets its caption from
        // traduci like the tools.
        QAction* a = comando(nome, didascalia, "", std::move(azione));
        m->addAction(a);
        return a;
    };
    // Menus are created without a title; traduci finds them as children of the window and
    // translates their "didascalia" property.
    auto* file = MainMenu1->addMenu(QString());
    file->setObjectName(QStringLiteral("File1"));
    file->setProperty("didascalia", QStringLiteral(" File "));
    file->addActions({m_selezionaMenu, m_tuttiMenu, m_salvaMenu});
    // The print function is local to costruisciComandi, so the menu item triggers the tool button,
    // found by its object name. The name here and there must stay the same, or findChild returns
    // null.
    voce(file, "Stampa1", "Stampa", [this] { findChild<QAction*>(QStringLiteral("ToolButton_Stampa"))->trigger(); });
    voce(file, "Esci1", "Esci", [this] { chiudi(false, false); });

    auto* modifica = MainMenu1->addMenu(QString());
    modifica->setObjectName(QStringLiteral("Modifica1"));
    modifica->setProperty("didascalia", QStringLiteral("Modifica"));
    modifica->addAction(m_modificaMenu);
    modifica->addAction(m_assegnaMenu);
    QAction* differenzia = voce(modifica, "DifferenziaMateriali1", "Differenzia Materiali", [&g] {
        DifferenziaMateriali(g);
    });
    QAction* togli = voce(modifica, "TogliCVdatutti1", "Togli C/V da tutti", [&g] { TogliMarche(g); });
    modifica->addActions({m_incolla, m_incollaAggiungi, m_azzeraMenu, m_cancellaMenu});

    m_menuFoto = Foto->MenuFoto;
    MainMenu1->addMenu(m_menuFoto);

    auto* utilita = MainMenu1->addMenu(QString());
    utilita->setObjectName(QStringLiteral("Utilita1"));
    utilita->setProperty("didascalia", QStringLiteral("Utilità"));
    auto* menuOrdina = utilita->addMenu(QString());
    menuOrdina->setObjectName(QStringLiteral("Ordina1"));
    menuOrdina->setProperty("didascalia", QStringLiteral("Ordina"));
    const auto direzione = [this](bool crescente) {
        return [this, crescente] {
            // The direction stays in m_crescente, so the tool button "Ordina", which sets none,
            // sorts in the direction last chosen from a menu.
            m_crescente = crescente;
            ordina();
        };
    };
    QAction* crescente = voce(menuOrdina, "Ordinacrescente1", "", direzione(true));
    QAction* decrescente = voce(menuOrdina, "Ordinadecrescente1", "", direzione(false));
    // These two have no caption of their own: traduci joins the translated "Ordina" with this
    // word, as in "Ordina - crescente".
    crescente->setProperty("ordina", QStringLiteral("crescente"));
    decrescente->setProperty("ordina", QStringLiteral("decrescente"));
    utilita->addActions({m_visTuttiMenu, m_esportaMenu, m_importaMenu, m_calcolatriceMenu, m_parametriMenu});
    auto* larghezze = utilita->addMenu(QString());
    larghezze->setObjectName(QStringLiteral("LarghezzaColonne1"));
    larghezze->setProperty("didascalia", QStringLiteral("Larghezza Colonne"));
    voce(larghezze, "Automatica1", "Automatica", [this, &g] {
        // The widths must be unlocked first, because adattaColonne returns at once while
        // LarghezzeBloccate is set.
        SbloccaLarghezze(g, NomeLarghezzeMateriali(g.name()));
        adattaColonne();
    });
    voce(larghezze, "BloccaeMemorizza1", "Blocca e Memorizza",
         [&g] { SalvaLarghezze(g, NomeLarghezzeMateriali(g.name())); });
    voce(larghezze, "Ripartiscisoloora1", "Ripartisci solo ora", [this] { adattaColonne(ColonneMateriali.Colore); });

    // The grid's pop-up menu.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* nessunColore = comando("Nessuncolore1", "Nessun colore", "", [this, &g] {
        ImpostaMarca(g, g.row(), QString());
        mostraRadio();
    });
    PopupMenu1->addAction(nessunColore);
    for (QAction* c : Colori)
        PopupMenu1->addAction(c);
    PopupMenu1->addSeparator();
    // The very same actions are in the "Modifica" menu, and the column-width submenu below is
    // shared with "Utilità". A caption or state set once therefore shows in both places.
    PopupMenu1->addActions({differenzia, togli});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({m_nessunaVena, m_venaO, m_venaV});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({m_incolla, m_incollaAggiungi});
    auto* aggiorna = PopupMenu1->addMenu(QString());
    aggiorna->setObjectName(QStringLiteral("Aggiornaglialtridati1"));
    aggiorna->setProperty("didascalia", QStringLiteral("Aggiorna gli altri dati ..."));
    aggiorna->addAction(m_di);
    voce(aggiorna, "diTutti1", "di Tutti", [&g] { CopiaDatiTuttiMateriali(g); });
    PopupMenu1->addActions({m_modificaRapida, m_visualizzaFino});
    PopupMenu1->addMenu(larghezze);
    PopupMenu1->addActions({crescente, decrescente});
    // For a scrolling view Qt gives this point in viewport coordinates, so it is the viewport, not
    // the grid widget, that maps it to the screen.
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(p)); });
}

void TFormTabMat::traduci()
{
    // Runs at each opening, so a changed language is followed. The text is set before the tool
    // tip, because an action without a hint uses its own translated text as the tip. Blank
    // captions are passed over, which keeps the colour swatches without words.
    for (QAction* a : std::as_const(m_tradotte)) {
        const QString d = a->property("didascalia").toString();
        if (!d.isEmpty())
            a->setText(DFT(d));
        const QString h = a->property("hint").toString();
        a->setToolTip(h.isEmpty() ? a->text() : DFT(h));
        a->setStatusTip(h.isEmpty() ? QString() : DFT(h));
    }
    for (QMenu* m : findChildren<QMenu*>()) {
        const QString d = m->property("didascalia").toString();
        if (!d.isEmpty())
            m->setTitle(DFT(d));
    }
    for (QAction* a : findChildren<QAction*>()) {
        const QString verso = a->property("ordina").toString();
        if (!verso.isEmpty())
            a->setText(DFT(QStringLiteral("Ordina")) + QStringLiteral(" - ") + DFT(verso));
    }
    Foto->Traduci();
    Label_Ric->setText(DFT(QStringLiteral("Ricerca")));
    Label_Ric->setToolTip(DFT(QStringLiteral("Consente di ricercare un valore in tabella")));
    ComboBox_Ric->setToolTip(DFT(QStringLiteral("Consente di ricercare un valore in tabella")));
    JvXPButton_Ric->setToolTip(DFT(QStringLiteral("Consente di continuare la ricerca")));
    BitBtn_Su->setToolTip(DFT(QStringLiteral("Sposta la riga attuale nella posizione precedente")));
    BitBtn_Giu->setToolTip(DFT(QStringLiteral("Sposta la riga attuale nella posizione successiva")));
    RadioGroup_Rot->setTitle(DFT(QStringLiteral(" Rotazione pezzi ")));
    Rot[0]->setText(DFT(QStringLiteral("no")));
    Rot[1]->setText(DFT(QStringLiteral("si")));
    RadioGroup_Vena->setTitle(DFT(QStringLiteral("Venatura")));
    Vena[0]->setText(DFT(QStringLiteral("nessuna")));
    Vena[1]->setText(DFT(QStringLiteral("verticale")));
    Vena[2]->setText(DFT(QStringLiteral("orizzontale")));
    BitBtn_OK->setText(DFT(QStringLiteral("OK")));
    BitBtn_OK->setToolTip(DFT(QStringLiteral("Seleziona il Materiale presente sulla riga attiva")));
    BitBtn_OkTutti->setText(DFT(QStringLiteral("OK tutti")));
    BitBtn_Salva->setText(DFT(QStringLiteral("Salva")));
    BitBtn_Salva->setToolTip(DFT(QStringLiteral("Consente di salvare l'intera Tabella dei Materiali")));
    BitBtn_Esci->setText(DFT(QStringLiteral("Esci")));
}

// ---- Opening ----

bool TFormTabMat::Apri(const QString& titolo, bool gestione, bool tutti)
{
    m_gestione = gestione;
    m_tutti = tutti;
    m_modifica = gestione;
    // Two rights are asked: module 4 for the prices and module 3 for the table, the second only
    // when the first is granted. Without module 4 a choice is still possible, with the prices
    // hidden; editing needs both.
    m_prezzi = accesso(4, false);
    m_tabella = m_prezzi && accesso(3, gestione);
    if (gestione && !m_tabella) {
        // Module 4 was asked without a message, and its refusal kept module 3 from being asked at
        // all, so the reason has to be shown here. When module 3 alone is refused, its own check
        // was called with the message flag.
        if (!m_prezzi)
            Errore(DFT(QStringLiteral("Accesso")) + QStringLiteral(" \"") + NomeModulo(4) + QStringLiteral("\" ")
                   + DFT(QStringLiteral("non autorizzato")) + u' '
                   + DFT(QStringLiteral("e quindi non è possibile visualizzare la")) + QStringLiteral(" \"")
                   + NomeModulo(3) + u'"');
        return false;
    }
    // The same window object can be opened several times, so the outcome of the last opening must
    // not leak into this one.
    m_confermato = m_confermatoTutti = m_salvata = false;
    // Starts true when editing, and also when prices are hidden, since NascondiPrezzi has then
    // worked on the shared grid and later lookups must not answer from it.
    m_toccata = gestione || !m_prezzi;
    ricaricaTabella();
    traduci();
    applicaModifica();
    aggiornaVisibilita();
    setWindowTitle(DFT(titolo));

    const QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
    const int altezzaSchermo = schermo ? schermo->availableGeometry().height() : 768;
    if (!ScalaAttiva()) {
        // One pixel is taken off the section height, with 1 as the floor, and the used rows times
        // this height feed the window's size.
        const int rigaAlta = std::max(StringGrid1->verticalHeader()->defaultSectionSize() - 1, 1);
        altezzaPerGriglia(AltezzaFinestraMateriali(UltimaRigaUsata(TabellaMateriali.Griglia, 1), rigaAlta,
                                                   kAltezzaNote, int(DirLavoro.PercentualeScala), altezzaSchermo),
                          altezzaSchermo);
    }
    // Opens on the first material, keeping the column but never column 0, which holds the row
    // numbers.
    TabellaMateriali.Griglia.setCurrent(std::max(1, TabellaMateriali.Griglia.col()), 1);
    // The photo panel follows the row only between here and the end of exec, so row changes while
    // the grid is loading do not reach it. The rigaCorrente below then shows the first photo and
    // completes the captions that traduci has just reset.
    m_mostrando = true;
    rigaCorrente();
    ComboBox_Ric->setFocus();
    ComboBox_Ric->lineEdit()->selectAll();
    exec();
    m_mostrando = false;

    const QString testo = ComboBox_Ric->currentText();
    // The text is remembered however the window was closed, even when nothing was chosen.
    ricordaRicerca(testo);
    // Closed without a save, the grid may hold what the file does not:
    // every later lookup reads the file again.
    if (!m_salvata && m_toccata)
        TabellaMateriali.Caricata = false;
    // On a cancel the earlier MaterialeSelezionato is left as it was, so callers must look at the
    // result before using it.
    if (!m_confermato)
        return false;
    const StringGrid& g = TabellaMateriali.Griglia;
    TabellaMateriali.MaterialeSelezionato = MaterialiSelezionati(g, g.row(), m_confermatoTutti);
    return true;
}

void TFormTabMat::ricaricaTabella(bool carica)
{
    StringGrid& g = TabellaMateriali.Griglia;
    if (carica)
        TabellaMateriali.CaricaTabellaMateriali();
    StileGriglia(g);
    LeggiLarghezze(g, NomeLarghezzeMateriali(g.name()));
    StringGrid1->applyLook();
    adattaColonne();
    if (!m_prezzi)
        NascondiPrezzi(g);
    // The filter works on the shared grid itself. When it reports a change the grid no longer
    // stands for the whole table, so the table is marked as not loaded and the next lookup reads
    // it again.
    if (!m_tutti && FiltraMateriali(g, FiltroMaterialiPannelli))
        TabellaMateriali.Caricata = false;
    mostraRadio();
}

void TFormTabMat::adattaColonne(int finoA)
{
    StringGrid& g = TabellaMateriali.Griglia;
    // Widths the user has locked are kept; neither a resize nor the "Colonne" command changes
    // them.
    if (g.LarghezzeBloccate)
        return;
    // The last column to fit into the window: finoA when given, else the remembered one in the
    // full list, else column 2. With 12 as the last column, finoA 15 gives 12, a remembered 20
    // gives 12, a remembered 1 gives 2, and a remembered 0 means Prezzo.
    int ultima = 2;
    if (finoA > 0) {
        ultima = std::min(finoA, g.lastCol());
    } else if (m_tutti) {
        const int memorizzata = int(Ultimo.UltimaColonnaMateriali);
        ultima = memorizzata <= 0 ? ColonneMateriali.Prezzo : std::clamp(memorizzata, 2, g.lastCol());
    }
    const int usate = std::max(1, UltimaRigaUsata(g, 1));
    // The headings count too, so that none is clipped; the columns up to the
    // last one asked for are fitted within the table even where that cuts
    // them.
    AdattaColonne(g, 0, ultima, 0, usate, ultima, 60, true, {}, false);
    // The columns past the last visible one keep widths that fit their texts.
    for (int c = ultima + 1; c < g.colCount(); ++c) {
        // Without a measuring function 7 pixels a character are taken, and each cell counts as 60
        // characters: 7 * 60 = 420, plus the margin of 10, gives 430 unless the heading is longer.
        // With one, the first 60 characters of each text are measured.
        int w = MisuraTestoGriglia ? MisuraTestoGriglia(g, g.cell(c, 0)) : 7 * g.cell(c, 0).size();
        for (int r = 1; r <= usate; ++r)
            w = std::max(w, MisuraTestoGriglia ? MisuraTestoGriglia(g, g.cell(c, r).left(60)) : 7 * 60);
        g.setColWidth(c, w + 10);
    }
    StringGrid1->applyLook();
}

// ---- Layout of the modes ----

void TFormTabMat::applicaModifica()
{
    const bool e = m_modifica;
    // Each command exists twice, as a tool button and as a menu item, and these are separate
    // QActions. Visibility has to be set on both, or the hidden command stays reachable from the
    // other place.
    for (QAction* a : {m_salvaTool, m_salvaMenu})
        a->setVisible(e);
    BitBtn_Salva->setVisible(e);
    for (QAction* a : {m_seleziona, m_selezionaMenu})
        a->setVisible(!e);
    BitBtn_OK->setVisible(!e);
    for (QAction* a : {m_tuttiTool, m_tuttiMenu})
        a->setVisible(!e && m_tutti);
    BitBtn_OkTutti->setVisible(!e && m_tutti);
    for (QAction* a : {m_esportaTool, m_esportaMenu, m_importaTool, m_importaMenu, m_assegnaTool, m_assegnaMenu,
                       m_parametriTool, m_parametriMenu, m_cancellaTool, m_cancellaMenu, m_azzeraTool, m_azzeraMenu})
        a->setVisible(e);
    BitBtn_Su->setVisible(e);
    BitBtn_Giu->setVisible(e);
    // Disabling the groups is also what scriviRadio looks at before it writes, so outside editing
    // the row's rotation and grain stay as they are.
    RadioGroup_Rot->setEnabled(e);
    RadioGroup_Vena->setEnabled(e);
    TabellaMateriali.Griglia.editable = e;
    // This method only hides the command. Showing it again is left to aggiornaVisibilita, which
    // also weighs the rights, so that one has to run afterwards.
    if (e) {
        m_modificaTool->setVisible(false);
        m_modificaMenu->setVisible(false);
    }
    const QColor colore = ColoreQt(e ? kColoreModifica : kColoreScelta);
    QPalette p = RichEdit1->palette();
    p.setColor(QPalette::Base, colore);
    RichEdit1->setPalette(p);
    // The cell colours depend on m_modifica, so the visible cells must be drawn again.
    StringGrid1->viewport()->update();
    mostraNote(prefissoNote(), e ? kArgomentoModifica : kArgomentoScelta);
}

void TFormTabMat::aggiornaVisibilita()
{
    m_colonneTool->setVisible(m_tutti);
    RadioGroup_Rot->setVisible(ModoPannelli);
    RadioGroup_Vena->setVisible(ModoPannelli);
    for (QAction* a : {m_nessunaVena, m_venaO, m_venaV})
        a->setVisible(ModoPannelli);
    Foto->MostraComandi(m_gestione);
    Foto->setVisible(DirLavoro.GestioneFoto);
    m_menuFoto->menuAction()->setVisible(DirLavoro.GestioneFoto);
    m_incolla->setVisible(m_gestione);
    m_incollaAggiungi->setVisible(m_gestione);
    // Offered while choosing from a filtered list; a filter of size 2 or less counts as none here.
    const bool visTutti = !m_tutti && !m_modifica && FiltroMaterialiPannelli.size() > 2;
    m_visTuttiTool->setVisible(visTutti);
    m_visTuttiMenu->setVisible(visTutti);
    // Editing can be switched on from the full list only, and only for a user with the rights to
    // both the table and its prices.
    const bool attiva = m_tutti && !m_modifica && m_tabella;
    m_modificaTool->setVisible(attiva);
    m_modificaMenu->setVisible(attiva);
    // Priorities are given by comparing prices, which takes at least two rows with one.
    const bool assegna = RighePrezzate(TabellaMateriali.Griglia) >= 2;
    m_assegnaTool->setEnabled(assegna);
    m_assegnaMenu->setEnabled(assegna);
}

// ---- Current row ----

void TFormTabMat::rigaCorrente()
{
    const StringGrid& g = TabellaMateriali.Griglia;
    const int r = g.row();
    const int c = g.col();
    mostraRadio();
    if (m_mostrando)
        Foto->SeguiRigaCorrente(PulisciMaiuscolo(g.cell(1, r)));
    // Held to the same range as in visualizzaFino, so the caption names the column the command
    // will use: with the cursor in column 1 it names column 2.
    const int fino = std::clamp(c, 2, g.lastCol());
    m_visualizzaFino->setText(DFT(QStringLiteral("Visualizza fino a")) + QStringLiteral(" \"") + g.cell(fino, 0)
                              + u'"');
    m_modificaRapida->setText(DFT(QStringLiteral("Modifica rapida")) + QStringLiteral(" (") + g.cell(c, 0) + u')');
    m_di->setText(DFT(QStringLiteral("di")) + QStringLiteral(" (") + PulisciMaiuscolo(g.cell(1, r)) + u')');
    JvXPButton_Ric->setEnabled(!ComboBox_Ric->currentText().isEmpty());
    const bool cella = !Vuoto(g.cell(c, r));
    m_parametriTool->setEnabled(cella);
    m_parametriMenu->setEnabled(cella);
    // The first material cannot go up and the last cannot go down; sposta checks the same limits
    // again.
    BitBtn_Su->setEnabled(r > 1);
    BitBtn_Giu->setEnabled(r < g.lastRow());
}

void TFormTabMat::mostraRadio()
{
    if (!ModoPannelli)
        return;
    const StringGrid& g = TabellaMateriali.Griglia;
    const rRotazioneVena v = LeggiRotazioneVena(g, g.row());
    // Vena is used directly as an index, so it must be 0, 1 or 2. Checking a button here emits no
    // clicked and therefore writes nothing.
    Rot[v.Rotazione ? 1 : 0]->setChecked(true);
    Vena[v.Vena]->setChecked(true);
    for (QGroupBox* gruppo : {RadioGroup_Rot, RadioGroup_Vena}) {
        QFont f = gruppo->font();
        // A bold group shows at a glance that the row departs from the plain case: rotation
        // allowed, or a grain set.
        f.setBold(gruppo == RadioGroup_Rot ? v.Rotazione : v.Vena != 0);
        gruppo->setFont(f);
    }
}

void TFormTabMat::scriviRadio()
{
    StringGrid& g = TabellaMateriali.Griglia;
    // Nothing is written in bar mode, outside editing or on the heading row.
    if (!ModoPannelli || !RadioGroup_Rot->isEnabled() || !RadioGroup_Vena->isEnabled() || g.row() < 1)
        return;
    rRotazioneVena v;
    v.Rotazione = Rot[1]->isChecked();
    // The inverse of mostraRadio: vertical gives 1, horizontal 2, and neither of them 0. Both
    // values are written even if one group was clicked, then read back so that the buttons show
    // what the grid now holds.
    v.Vena = Vena[1]->isChecked() ? 1 : Vena[2]->isChecked() ? 2 : 0;
    ScriviRotazioneVena(g, g.row(), v);
    mostraRadio();
}

void TFormTabMat::mostraNote(const QString& prefisso, int argomento)
{
    const QString file = FileArgomentoHelp(prefisso, argomento);
    // Moving the mouse over one tool or clicking in one column repeatedly asks for the same page;
    // leaving early saves the reload and keeps the scroll position.
    if (file == m_fileNote)
        return;
    // Stored before loading, so a page that cannot be loaded is not tried again until another
    // topic has been asked for. The double click on the notes opens this same file.
    m_fileNote = file;
    RichEdit1->clear();
    if (!CaricaFileTestoRich(file, *RichEdit1))
        RichEdit1->clear();
}

// ---- Cells ----

void TFormTabMat::cellaConfermata(bool invio)
{
    StringGrid& g = TabellaMateriali.Griglia;
    if (!m_modifica)
        return;
    const int c = g.col();
    const int r = g.row();
    // The cell is checked at the position read above, before Enter moves the cursor on. The row
    // refresh comes last, so it describes the cell where the cursor has ended up.
    ConfermaCellaMateriali(TabellaMateriali, c, r);
    if (invio) {
        const auto [colonna, riga] = CellaSuccessivaMateriali(g, c, r, m_tutti);
        g.setCurrent(colonna, riga);
    }
    rigaCorrente();
}

bool TFormTabMat::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
        if (oggetto == ComboBox_Ric->lineEdit() && invio) {
            // Enter in the search box picks the row found while choosing. It is consumed in edit
            // mode too, since the dialog could otherwise press a default button.
            if (!m_modifica)
                chiudi(true, false);
            return true;
        }
        // While a cell editor is open the keys go to the editor, whose
        // closing confirms the cell.
        if (oggetto == StringGrid1) {
            if (invio) {
                cellaConfermata(true);
                return true;
            }
            // Tab is not consumed: after the check the event goes on to the view, which moves the
            // cursor itself. Enter is consumed above because cellaConfermata has already moved it.
            if (tasto->key() == Qt::Key_Tab)
                cellaConfermata(false);
        }
    } else if (evento->type() == QEvent::MouseButtonDblClick && oggetto == RichEdit1->viewport()) {
        if (!m_fileNote.isEmpty())
            VisualizzaHelp(m_fileNote);
        // Consumed so that the browser does not also select the word under the mouse.
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

// ---- Search ----

void TFormTabMat::cerca()
{
    StringGrid& g = TabellaMateriali.Griglia;
    // The colour of an earlier miss is removed first, so an emptied box is not left marked.
    ComboBox_Ric->setStyleSheet(QString());
    const QString testo = ComboBox_Ric->currentText();
    if (testo.isEmpty()) {
        JvXPButton_Ric->setEnabled(false);
        return;
    }
    const int r = m_ricerca.Cerca(g, testo);
    if (r > 0) {
        // Only the row changes; the column stays, so the user goes on in the column where the
        // cursor was. Column 0 is avoided and the row is kept below the headings.
        g.setCurrent(std::max(1, g.col()), std::clamp(r, g.fixedRows(), g.lastRow()));
        JvXPButton_Ric->setEnabled(true);
        rigaCorrente();
    } else {
        // A miss leaves the current row where it was and colours the box instead.
        ComboBox_Ric->setStyleSheet(QStringLiteral("QComboBox { background: %1; }").arg(kRicercaMancata.name()));
        JvXPButton_Ric->setEnabled(false);
    }
}

// A searched text not yet in the search box's history joins it.
void TFormTabMat::ricordaRicerca(const QString& testo)
{
    if (testo.isEmpty() || ComboBox_Ric->findText(testo) >= 0)
        return;
    QStringList storia;
    for (int i = 0; i < ComboBox_Ric->count(); ++i)
        storia << ComboBox_Ric->itemText(i);
    AggiungiStoria(storia, testo);
    // clear and setEditText would emit editTextChanged and start a new search, which could move
    // the current row. Apri calls this just before it reads that row as the choice, so the signals
    // must be held back.
    const QSignalBlocker blocco(ComboBox_Ric);
    ComboBox_Ric->clear();
    ComboBox_Ric->addItems(storia);
    // clear has also emptied the edit field, so the searched text is put back.
    ComboBox_Ric->setEditText(testo);
}

void TFormTabMat::continua()
{
    StringGrid& g = TabellaMateriali.Griglia;
    const QString testo = ComboBox_Ric->currentText();
    ComboBox_Ric->setStyleSheet(QString());
    ricordaRicerca(testo);
    // Goes on from the current row, so a row the user has clicked meanwhile becomes the new
    // starting point.
    const int r = m_ricerca.Continua(g, testo, g.row());
    if (r > 0) {
        g.setCurrent(std::max(1, g.col()), r);
        rigaCorrente();
    } else {
        ComboBox_Ric->setStyleSheet(QStringLiteral("QComboBox { background: %1; }").arg(kRicercaMancata.name()));
        // The button comes back with the next successful search, or when rigaCorrente runs with a
        // text still in the box.
        JvXPButton_Ric->setEnabled(false);
    }
}

// ---- Commands ----

void TFormTabMat::chiudi(bool confermato, bool tutti)
{
    if (confermato && m_modifica && !tutti)
        return; // in edit mode only "Salva" confirms
    // Set before accept or reject ends exec, because Apri reads both flags right after it. A
    // cancel clears the second one as well, whatever was passed for it.
    m_confermato = confermato;
    m_confermatoTutti = confermato && tutti;
    if (confermato)
        accept();
    else
        reject();
}

void TFormTabMat::salva()
{
    if (!m_modifica)
        return;
    // Written before the window closes: a failed write keeps the window
    // open with the edits, and nothing is handed back.
    if (!TabellaMateriali.SalvaTabellaMateriali())
        return;
    // Grid and file now agree, so Apri leaves the table marked as loaded. accept is called
    // directly because chiudi refuses a plain confirmation in edit mode; Apri then hands back the
    // current row's material.
    m_salvata = true;
    m_confermato = true;
    m_confermatoTutti = false;
    accept();
}

void TFormTabMat::sposta(int verso)
{
    StringGrid& g = TabellaMateriali.Griglia;
    const int r = g.row();
    const int altra = r + verso;
    // The heading row takes no part and the table does not wrap round at its ends.
    if (r < 1 || altra < 1 || altra > g.lastRow() || (verso < 0 && r < 2))
        return;
    g.swapRows(r, altra, 0);
    // The swap has carried the row numbers along, so they are written again to stay with the
    // position. Moving row 5 up swaps rows 5 and 4, then restores 5 and 4 in column 0; the cursor
    // follows the material to row 4.
    g.setCell(0, r, QString::number(r));
    g.setCell(0, altra, QString::number(altra));
    g.setCurrent(g.col(), altra);
    rigaCorrente();
}

void TFormTabMat::ordina()
{
    StringGrid& g = TabellaMateriali.Griglia;
    // Sorts on the cursor's column; from column 0, the row numbers, it falls back to column 1.
    OrdinaMateriali(g, std::max(1, g.col()), m_crescente);
    rigaCorrente();
}

void TFormTabMat::visualizzaFino()
{
    const StringGrid& g = TabellaMateriali.Griglia;
    // Kept in the last-run state. adattaColonne uses it for the full list only; in the reduced
    // list the last column fitted stays 2.
    Ultimo.UltimaColonnaMateriali = std::clamp(g.col(), 2, g.lastCol());
    adattaColonne();
}

// ---- Window events ----

void TFormTabMat::closeEvent(QCloseEvent* event)
{
    // Closing from the title bar does not pass through chiudi, so anything but an accepted result
    // withdraws the confirmation.
    if (result() != QDialog::Accepted)
        m_confermato = false;
    QDialog::closeEvent(event);
}

void TFormTabMat::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The grid takes most of the width, the photo the rest; the widths are
    // then fitted to the grid as shown, not as it was built.
    QTimer::singleShot(0, this, [this] {
        // A width of 1000 gives 750 to the grid and notes and 250 to the photo. This must come
        // before the columns are fitted, as it changes the room they have.
        if (auto* lati = findChild<QSplitter*>(QStringLiteral("Splitter1")))
            lati->setSizes({width() * 3 / 4, width() / 4});
        adattaColonne();
    });
}

// The height counts rows for the grid, the notes pane and a little for the
// rest; the tool bar, the search row and the buttons take more here, and the
// notes pane takes what it counts only when it is set to: the window grows
// by what the rest takes beyond that, so the grid keeps its rows.
void TFormTabMat::altezzaPerGriglia(int altezza, int altezzaSchermo)
{
    auto* lati = findChild<QSplitter*>(QStringLiteral("Splitter1"));
    auto* colonna = findChild<QSplitter*>(QStringLiteral("Splitter_Note"));
    const int note = std::max(kAltezzaNote, RichEdit1->minimumSizeHint().height());
    // What the window needs besides the grid: the whole layout less the splitter row, plus the
    // notes pane and its divider. With hints of 400 and 250, a divider of 5 and notes of 60, that
    // is 400 - 250 + 5 + 60 = 215.
    const int altro = layout()->totalSizeHint().height() - lati->sizeHint().height() + colonna->handleWidth() + note;
    resize(width(), AltezzaFinestraConGriglia(altezza, kAltezzaNote, altro, altezzaSchermo));
    // The layout is redone at once, because the next line reads the splitter's height and would
    // otherwise still see the one from before the resize.
    layout()->invalidate();
    layout()->activate();
    // The notes get their fixed share and the grid the rest, at least 1 pixel so that the size
    // never becomes zero or negative.
    colonna->setSizes({std::max(1, colonna->height() - colonna->handleWidth() - note), note});
}

void TFormTabMat::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Before the window is shown the widths are left to showEvent. The zero timer lets the
    // splitters take their new sizes first, so the columns are fitted to the grid's final width.
    if (isVisible())
        QTimer::singleShot(0, this, [this] { adattaColonne(); });
}

} // namespace bralvo
