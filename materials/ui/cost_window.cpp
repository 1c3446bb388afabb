// The cost analysis window.
#include "materials/ui/cost_window.h"

#include "cutting/plan_lists.h"
#include "documents/template_renderer.h"
#include "documents/ui/template_editor_window.h"
#include "documents/ui/template_list_window.h"
#include "foundation/access_control.h"
#include "foundation/dates.h"
#include "foundation/file_system.h"
#include "foundation/grid_file.h"
#include "foundation/grid_ops.h"
#include "foundation/job_header.h"
#include "foundation/messages.h"
#include "foundation/named_config.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_register.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/calculator_window.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/text_viewers.h"
#include "foundation/ui/wait_window.h"
#include "foundation/ui/window_placement.h"
#include "foundation/working_mode.h"
#include "materials/cost_files.h"
#include "materials/quotation_grids.h"
#include "materials/ui/quotation_print.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace bralvo {

namespace {

// Runs one dialog in two forms: the quotation of a cutting plan, with its grids and totals, and
// the cost parameters of a single material. The values live in m_s.Modulo; mostra copies them into
// the controls and leggi copies the controls back, while the grid views work on the model's own
// grids. A command typically calls leggi, works on the model and calls mostra, with ricalcolaDopo
// adding the repricing. m_pronto is false while code sets the controls, so that their signals are
// ignored. The functions at the end open the window after checking access.
const QString NomeFinestra = QStringLiteral("FormPrezzo");

// The captions hold accented letters and curly apostrophes, so the literal has to be read as UTF-8
// before it is looked up for translation.
QString Tr(const char* testo) { return DFT(QString::fromUtf8(testo)); }

QLineEdit* Edit(QWidget* genitore, int larghezza = 90)
{
    auto* e = new QLineEdit(genitore);
    // A least width only: the layouts may still widen the field.
    e->setMinimumWidth(larghezza);
    return e;
}

// A button with a caption; given a picture, the picture shows above the
// caption, or alone when there is no caption.
QToolButton* Pulsante(const char* testo, const char* suggerimento, QWidget* genitore, const char* figura = nullptr)
{
    auto* b = new QToolButton(genitore);
    b->setText(Tr(testo));
    b->setToolTip(Tr(suggerimento));
    if (!figura)
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    else {
        b->setIcon(Figura(QString::fromLatin1(figura)));
        // An empty caption selects the picture alone, as for the button that shows all the
        // columns.
        b->setToolButtonStyle(*testo ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    }
    return b;
}

// The least number of quotation rows the table keeps in view, however low
// the window.
constexpr int MinimoRighePreventivo = 6;

// The height of the quotation table that shows `righe` rows below its
// heading, its frame and horizontal scroll bar included.
int AltezzaGrigliaPreventivo(const GridView& vista, int righe)
{
    const StringGrid& g = vista.grid();
    // A grid without a default row height is measured from the font of its cells, with 6 pixels of
    // padding.
    const int riga = g.defaultRowHeight() > 0 ? g.defaultRowHeight() : QFontMetrics(vista.cellFont()).height() + 6;
    // The heading counts as one more row: 6 rows of 20 pixels take 140, plus both frame edges and
    // the scroll bar. The bar's size hint is used, so the room is kept even while the bar is
    // hidden.
    return (righe + 1) * riga + 2 * vista.frameWidth() + vista.horizontalScrollBar()->sizeHint().height();
}

// A tab's page that scrolls when the tabs are given less height than it
// needs, drawn on the tab's own background.
QWidget* Scorrevole(QWidget* pagina)
{
    // Created without a parent: the tab widget takes it over when the page is added, and the
    // scroll area in turn owns `pagina`.
    auto* scorrimento = new QScrollArea;
    scorrimento->setFrameShape(QFrame::NoFrame);
    scorrimento->setWidgetResizable(true);
    scorrimento->setWidget(pagina);
    scorrimento->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which turns the automatic background on for the page it receives.
    pagina->setAutoFillBackground(false);
    return scorrimento;
}

} // namespace

// The common part of both public ways to open the window, which delegate to it. It runs before
// their bodies, so the mode is already known when they prepare the session.
TFormPrezzo::TFormPrezzo(QWidget* parent, bool modoMateriale)
    : QDialog(parent)
{
    m_s.ModoMateriale = modoMateriale;
    setObjectName(NomeFinestra);
    setModal(true);
}

TFormPrezzo::TFormPrezzo(const rListePiano& liste, std::function<rTotaliOrdinePreventivo()> ordine,
                         const QString& filePiano, QWidget* parent)
    : TFormPrezzo(parent, false)
{
    // Only the address is kept, and later recalculations read the lists through it, so the
    // caller's lists must outlive the window.
    m_liste = &liste;
    m_ordine = std::move(ordine);
    m_filePiano = filePiano;
    setWindowTitle(Tr("Analisi dei Costi e sviluppo del Preventivo"));
    // Has to come before costruisci, whose grid views are attached to the grids of this model.
    // Without an order function, empty order totals are used.
    PreparaPreventivo(m_s, liste, m_ordine ? m_ordine() : rTotaliOrdinePreventivo{}, filePiano);
    costruisci();
    mostra();
    // Large enough for the first tab and about ten grid rows; a stored
    // geometry replaces it when the window is shown.
    resize(1180, 720);
    ApplicaColoreFinestra(this);
    RicordaPosForm(this, NomeFinestra);
}

TFormPrezzo::TFormPrezzo(rSessioneCosti sessione, QWidget* parent)
    : TFormPrezzo(parent, true)
{
    m_s = std::move(sessione);
    // Set again because the move above replaced the whole session, including the flag set by the
    // delegated constructor. m_liste is not set here, and ricalcolaDopo reprices only when there
    // is a list.
    m_s.ModoMateriale = true;
    setWindowTitle(Tr("Parametri del Materiale") + QStringLiteral(" \"") + m_s.Materiale + u'"');
    PreparaParametriMateriale(m_s);
    costruisci();
    mostra();
    resize(1000, 600);
    ApplicaColoreFinestra(this);
    // Not stored: scaled here, then centred on the main window.
    ScalaFinestra(this);
    // The window's own half size is taken off the centre of the main window. A 1000 by 600 window
    // over a centre at 960, 540 goes to 461, 241. Without a main window the position is left as it
    // is.
    if (QWidget* principale = FinestraPrincipale())
        move(principale->geometry().center() - rect().center());
}

int TFormPrezzo::UltimaColonnaVisibile() const
{
    // The button that shows all columns overrides the stored choice without changing it, so
    // releasing the button brings the old limit back.
    if (m_tutteLeColonne)
        return ColPrev.Fattore;
    const int64_t ultima = Ultimo.UltimaColonnaPreventivo;
    // A value of 0 or less means no choice, and the view then ends at the amount. A stored choice
    // may come from the other mode: 27, valid with rectangles, is cut to 26 in linear mode, which
    // has 27 columns.
    return ultima <= 0 ? ColPrev.Importo : int(std::clamp<int64_t>(ultima, 3, ColPrev.Colonne - 1));
}

void TFormPrezzo::adattaGriglie()
{
    // Grids whose widths the user did not lock are fitted to what they
    // show; the quotation grid spreads its columns up to the last visible
    // one over its width.
    if (GrigliaPezzi) {
        // Both grids are tested for null because this also runs in material mode, which has no
        // grids, and while the window is still being built.
        StringGrid& g = GrigliaPezzi->grid();
        if (g.LarghezzeBloccate == 0)
            AdattaColonne(g, 0, g.lastCol(), 0, g.lastRow(), UltimaColonnaVisibile(), 60, true);
        // Needed with locked widths too: it puts the model's look on the view even when no fitting
        // was done.
        GrigliaPezzi->applyLook();
    }
    if (GrigliaMateriali) {
        if (GrigliaMateriali->grid().LarghezzeBloccate == 0)
            AdattaTutteColonne(GrigliaMateriali->grid());
        GrigliaMateriali->applyLook();
    }
}

void TFormPrezzo::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // The heights are shared out before the columns are fitted, so the fitting works on tables
    // that already have their new place.
    dividiAltezza();
    adattaGriglie();
}

// A window lower than the first tab and the whole quotation table need (a
// large interface scale, a window kept inside the main window) grows to that
// height as far as the screen's available area allows, once, when shown.
void TFormPrezzo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_divisore || m_cresciuta)
        return;
    // Marked before the resize, so growing happens on the first showing only and a size the user
    // picks later is not undone.
    m_cresciuta = true;
    // When the divider wants 700 pixels and has 560, the window grows by 140. A zero or negative
    // difference leaves the size alone, so this step never shrinks the window.
    const int manca = altezzaDivisore() - m_divisore->height();
    if (manca > 0) {
        resize(width(), height() + manca);
        AdattaFinestraAlloSchermo(this);
    }
}

// The height the divider wants: the first tab's contents above the whole
// quotation table.
int TFormPrezzo::altezzaDivisore() const
{
    // Must use the same parts as dividiAltezza, or the window would grow to a height that the
    // split then shares out differently.
    return altezzaSchede() + altezzaPannelloBasso() + m_divisore->handleWidth();
}

int TFormPrezzo::altezzaSchede() const
{
    // The height comes from the page itself and not from the scroll area around it, whose own size
    // hint is limited and could be less than the page needs.
    const int cornice = 2 * Schede->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Schede);
    return Schede->tabBar()->sizeHint().height() + m_paginaParametri->sizeHint().height() + 2 * cornice;
}

int TFormPrezzo::altezzaPannelloBasso() const
{
    // The rows written (the blank rows that follow them are not counted)
    // and one more.
    const StringGrid& g = GrigliaPezzi->grid();
    int ultima = g.lastRow();
    // Stops at row 1 at the latest, so an empty table still asks for two rows. With row 8 the last
    // one written, room for 9 is requested.
    while (ultima > 1 && RigaVuota(g, ultima))
        --ultima;
    // Measured from the present layout: whatever the lower panel holds besides the table, the
    // totals above all, is the difference between the two heights.
    const int sopraLaGriglia = m_pannelloBasso->height() - GrigliaPezzi->height();
    return sopraLaGriglia + AltezzaGrigliaPreventivo(*GrigliaPezzi, ultima + 1);
}

// The quotation table shows all its written rows when the window has room for them
// below the first tab's contents, and gives the tabs what is left over; in a
// low window (a large interface scale) the table still keeps its least
// height (MinimoRighePreventivo rows) and the tabs scroll.
void TFormPrezzo::dividiAltezza()
{
    // Once the user has dragged the divider, that split is kept and nothing is shared out again.
    // Material mode has no divider and leaves here as well.
    if (!m_divisore || m_divisoreSpostato || !GrigliaPezzi || !Schede)
        return;
    const int totale = m_divisore->height() - m_divisore->handleWidth();
    // Before the first layout the divider may have no height to share.
    if (totale <= 0)
        return;
    const int alto = altezzaSchede();
    const int basso = altezzaPannelloBasso();
    const int minimo = m_pannelloBasso->minimumSizeHint().height();
    // With 700 to share, tabs needing 300 and a least height of 200, a table wanting 500 gets 400
    // and one wanting 250 gets 250, the tabs taking the other 450. With only 400 to share, the
    // table gets 200 and the tabs scroll.
    const int sotto = std::max(minimo, std::min(basso, totale - alto));
    m_divisore->setSizes({totale - sotto, sotto});
}

void TFormPrezzo::VisualizzaFinoA()
{
    // The column of the current cell becomes the last one shown. The limits match those in
    // UltimaColonnaVisibile, so at least columns 0 to 3 stay in view.
    Ultimo.UltimaColonnaPreventivo = std::clamp(GrigliaPezzi->grid().col(), 3, ColPrev.Colonne - 1);
    // Without this the show-all state would still win over the limit just chosen.
    m_tutteLeColonne = false;
    adattaGriglie();
}

void TFormPrezzo::menuGriglia(GridView* vista)
{
    // Compares with the member, so GrigliaPezzi must be assigned before this method is called for
    // the quotation grid. The material grid's tab is built earlier and takes the other branch.
    const bool preventivo = vista == GrigliaPezzi;
    // The action is added to the view itself, which is what the context menu policy set at the end
    // turns into menu entries.
    const auto voce = [vista](const char* testo) {
        auto* a = new QAction(Tr(testo), vista);
        vista->addAction(a);
        return a;
    };
    connect(voce("Calcola"), &QAction::triggered, this, &TFormPrezzo::Calcola);
    connect(voce("Stampa Tabellare"), &QAction::triggered, this, [this, preventivo] {
        if (preventivo)
            StampaTabellare();
        else
            StampaTabellareMateriali(m_s.Modulo);
    });
    if (preventivo) {
        AzioneFinoA = voce("Visualizza fino a ");
        connect(AzioneFinoA, &QAction::triggered, this, &TFormPrezzo::VisualizzaFinoA);
        // The caption names the heading of the column clicked last.
        connect(vista, &GridView::cellClicked, this, [this, vista](int colonna, int) {
            AzioneFinoA->setText(Tr("Visualizza fino a ") + u'"' + vista->grid().cell(colonna, 0) + u'"');
        });
        AzioneModifica = voce("Attiva Modifica dati Tabella");
        // Goes through the check box instead of the model: its toggled handler does the reading
        // and showing, so the menu, the context menu and the box cannot disagree.
        connect(AzioneModifica, &QAction::triggered, this, [this] { CheckBox2_Mod->toggle(); });
        AzioneCancellaRiga = voce("Cancella Riga");
        connect(AzioneCancellaRiga, &QAction::triggered, this, &TFormPrezzo::Cancella);
        // A click on a cell shows the help of its column.
        connect(vista, &GridView::cellClicked, this,
                [this](int colonna, int) { mostraAiuto(AiutoColonnaPreventivo(colonna)); });
    }
    // The actions below keep a reference to this grid. It lives in the session of the window that
    // owns the view, so it is there whenever they run.
    StringGrid& g = vista->grid();
    const QString chiave = NomeLarghezzePreventivo(g.name());
    QAction* blocca = voce("Blocca e Memorizza");
    connect(blocca, &QAction::triggered, this, [&g, chiave] { SalvaLarghezze(g, chiave); });
    QAction* automatica = voce("Automatica");
    // Removes the stored lock before fitting; with the lock left on, adattaGriglie would skip the
    // grid at the next resize.
    connect(automatica, &QAction::triggered, this, [vista, &g, chiave] {
        SbloccaLarghezze(g, chiave);
        AdattaTutteColonne(g);
        vista->applyLook();
    });
    QAction* ripartisci = voce("Ripartisci solo ora");
    // Fits the columns once and leaves any lock as it is, unlike the automatic command above.
    connect(ripartisci, &QAction::triggered, this, [vista, &g] {
        AdattaTutteColonne(g);
        vista->applyLook();
    });
    // Kept for costruisciMenu, which offers the same three actions in the menu bar; the order here
    // is the order shown there.
    if (preventivo)
        m_larghezze = {automatica, blocca, ripartisci};
    vista->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// `codice` is a function and not a number, so the format code is looked up each time editing ends
// and follows a change of the program parameters or of the mode.
void TFormPrezzo::Riformatta(QLineEdit* e, std::function<int()> codice)
{
    // A text that does not read stays as typed, with the error shown.
    connect(e, &QLineEdit::editingFinished, this,
            [e, codice = std::move(codice)] { e->setText(RiformattaNumero(e->text(), codice())); });
}

// Builds the controls from the top down. The order matters in places: the session must be
// prepared, the quotation grid must exist before its menu, and that menu before the menu bar that
// shares its actions. Material mode leaves halfway, without the lower panel.
void TFormPrezzo::costruisci()
{
    auto* principale = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    const bool q = !m_s.ModoMateriale;
    Btn_Copia = Pulsante("Copia", "Copia l’intero preventivo su disco", this, "copia");
    Btn_Incolla = Pulsante("Incolla", "Incolla da disco un precedente preventivo salvato", this, "incolla");
    Btn_Importa = Pulsante("Importa da", "Copia e incolla i parametri di un altro materiale", this, "importa");
    Btn_Cancella =
        Pulsante("Cancella", "Cancella i parametri associati al materiale attivo e chiude la finestra", this, "cestino");
    Btn_Anteprima = Pulsante("Anteprima", "Consente di visualizzare su video l’anteprima di stampa del preventivo",
                             this, "anteprima");
    Btn_Stampa = Pulsante("Stampa", "Consente di stampare il preventivo", this, "stampa");
    Btn_Calcolatrice = Pulsante("Calcolatrice", "Visualizza la calcolatrice interna al programma", this, "calcola");
    Btn_Pdf = Pulsante("  PDF  ", "Consente di salvare in formato PDF il preventivo", this, "pdf");
    Btn_StTab = Pulsante("St. Tab", "Consente di stampare in forma Tabellare il preventivo", this, "stampa_tutti");
    Btn_Calcola =
        Pulsante("Calcola", "Consente il ricalcolo del preventivo dopo aver modificato i parametri", this, "ottimizza");
    Btn_Salva = Pulsante("Salva",
                         q ? "Consente di salvare il preventivo e il relativo piano di taglio"
                           : "Consente di salvare i parametri associati al materiale attivo",
                         this, "salva");
    Btn_Esci = Pulsante("Esci", "Consente l’uscita dalla finestra", this, "esci");
    for (QToolButton* b : {Btn_Anteprima, Btn_Stampa, Btn_Pdf, Btn_StTab, Btn_Copia, Btn_Incolla, Btn_Importa,
                           Btn_Cancella, Btn_Calcolatrice, Btn_Calcola, Btn_Salva, Btn_Esci})
        barra->addWidget(b);
    barra->addStretch();
    // Buttons that do not belong to the mode are hidden, not left out, so the connections and help
    // numbers below can be set without testing the mode.
    Btn_Anteprima->setVisible(q);
    Btn_Stampa->setVisible(q);
    Btn_Pdf->setVisible(q);
    Btn_StTab->setVisible(q);
    Btn_Copia->setVisible(q);
    Btn_Incolla->setVisible(q);
    Btn_Calcola->setVisible(q);
    Btn_Importa->setVisible(!q);
    Btn_Cancella->setVisible(!q);
    connect(Btn_Anteprima, &QToolButton::clicked, this, &TFormPrezzo::Anteprima);
    connect(Btn_Stampa, &QToolButton::clicked, this, &TFormPrezzo::Stampa);
    connect(Btn_Calcolatrice, &QToolButton::clicked, this, &TFormPrezzo::Calcolatrice);
    connect(Btn_Pdf, &QToolButton::clicked, this, &TFormPrezzo::StampaPdf);
    connect(Btn_StTab, &QToolButton::clicked, this, &TFormPrezzo::StampaTabellare);
    connect(Btn_Copia, &QToolButton::clicked, this, &TFormPrezzo::CopiaPreventivo);
    connect(Btn_Incolla, &QToolButton::clicked, this, &TFormPrezzo::IncollaPreventivo);
    connect(Btn_Importa, &QToolButton::clicked, this, &TFormPrezzo::ImportaDa);
    connect(Btn_Cancella, &QToolButton::clicked, this, &TFormPrezzo::Cancella);
    connect(Btn_Calcola, &QToolButton::clicked, this, &TFormPrezzo::Calcola);
    connect(Btn_Salva, &QToolButton::clicked, this, &TFormPrezzo::Salva);
    // Leaves without saving; Salva is the command that closes with accept.
    connect(Btn_Esci, &QToolButton::clicked, this, &QDialog::reject);
    const std::pair<QToolButton*, int> aiuti[] = {
        {Btn_Anteprima, 37}, {Btn_Stampa, 36},       {Btn_Pdf, 40},           {Btn_StTab, 20},
        {Btn_Copia, 34},     {Btn_Incolla, 33},      {Btn_Importa, 46},       {Btn_Cancella, 45},
        {Btn_Calcolatrice, 23}, {Btn_Calcola, 19},   {Btn_Salva, q ? 38 : 44}, {Btn_Esci, 21},
    };
    for (const auto& [b, numero] : aiuti)
        aiuto(b, numero);
    principale->addLayout(barra);

    // The tabs with the help box at their side.
    auto* alto = new QWidget(this);
    auto* la = new QHBoxLayout(alto);
    la->setContentsMargins(0, 0, 0, 0);
    Schede = new QTabWidget(alto);
    // The bare page is kept apart from its scroll area because altezzaSchede needs the height of
    // the contents.
    m_paginaParametri = schedaParametri();
    Schede->addTab(Scorrevole(m_paginaParametri), Tr("Parametri"));
    Schede->addTab(schedaAltriCosti(), Tr("Altri Costi"));
    // These three tabs exist only for a quotation. Their controls stay null in material mode,
    // which is why mostra and leggi test those pointers.
    if (q) {
        Schede->addTab(schedaMateriali(), Tr("Materiali"));
        Schede->addTab(Scorrevole(schedaVari()), Tr("Vari"));
        Schede->addTab(Scorrevole(schedaStampa()), Tr("Stampa"));
    }
    la->addWidget(Schede, 1);
    // A grid on a tab not shown has no width of its own yet: its columns are
    // fitted again when its tab comes up, or they stay cut to a fraction of
    // a hidden page's width.
    connect(Schede, &QTabWidget::currentChanged, this, [this] { adattaGriglie(); });
    Memo_Aiuto = new QTextEdit(alto);
    Memo_Aiuto->setObjectName(QStringLiteral("RichEdit_Help"));
    Memo_Aiuto->setReadOnly(true);
    Memo_Aiuto->setFixedWidth(240);
    Memo_Aiuto->setToolTip(Tr("Fare doppio clic per ingrandire l'help"));
    // Mouse events of a text edit arrive at its viewport, so a filter on the edit alone would not
    // see the double click.
    Memo_Aiuto->viewport()->installEventFilter(this);
    la->addWidget(Memo_Aiuto);
    if (!q) {
        // Without a quotation table the tabs and the help box take the whole height.
        principale->addWidget(alto, 1);
        costruisciMenu();
        return;
    }
    auto* divisore = new QSplitter(Qt::Vertical, this);
    m_divisore = divisore;
    // Neither part can be dragged down to nothing, so the tabs and the table cannot vanish by
    // accident.
    divisore->setChildrenCollapsible(false);
    // Emitted when the handle is dragged, not by the setSizes call in dividiAltezza, so the
    // automatic split does not switch itself off.
    connect(divisore, &QSplitter::splitterMoved, this, [this] { m_divisoreSpostato = true; });
    divisore->addWidget(alto);
    m_pannelloBasso = new QWidget(divisore);
    auto* basso = new QVBoxLayout(m_pannelloBasso);
    basso->setContentsMargins(0, 0, 0, 0);
    auto* riga = new QHBoxLayout;
    riga->addWidget(pannelloTotali(), 1);
    Button_RidCol = Pulsante("", "Consente di visualizzare tutte le colonne della tabella", m_pannelloBasso, "colonne");
    Button_RidCol->setCheckable(true);
    aiuto(Button_RidCol, 50);
    // The button only changes a flag of this window; the last-column choice in Ultimo is not
    // touched.
    connect(Button_RidCol, &QToolButton::toggled, this, [this](bool tutte) {
        m_tutteLeColonne = tutte;
        adattaGriglie();
    });
    riga->addWidget(Button_RidCol, 0, Qt::AlignBottom);
    basso->addLayout(riga);
    GrigliaPezzi = new GridView(m_s.Modulo.GrigliaPezzi, m_pannelloBasso);
    GrigliaPezzi->setObjectName(QStringLiteral("StringGrid_Pez"));
    // The total text is translated at each call and must be the same words the total row carries,
    // or that row would lose its darker tint.
    GrigliaPezzi->setCellStyle([](const StringGrid& g, int colonna, int riga) {
        return StileCellaPreventivo(g, colonna, riga, DFT(QStringLiteral("T O T A L E")));
    });
    // The widths are read under the key for the mode in force, the same one the lock command in
    // menuGriglia writes.
    LeggiLarghezze(m_s.Modulo.GrigliaPezzi, NomeLarghezzePreventivo(m_s.Modulo.GrigliaPezzi.name()));
    GrigliaPezzi->setMinimumHeight(AltezzaGrigliaPreventivo(*GrigliaPezzi, MinimoRighePreventivo));
    menuGriglia(GrigliaPezzi);
    // Comes after menuGriglia, which creates the shared actions and the width commands; called
    // earlier, the menu bar would be built without them.
    costruisciMenu();
    basso->addWidget(GrigliaPezzi, 1);
    divisore->addWidget(m_pannelloBasso);
    principale->addWidget(divisore, 1);
}

void TFormPrezzo::costruisciMenu()
{
    const bool q = !m_s.ModoMateriale;
    BarraMenu = new QMenuBar(this);
    // Given to the layout, so the menu bar keeps its own strip above the buttons instead of lying
    // over them.
    layout()->setMenuBar(BarraMenu);
    // A command of the menu bar; `soloPreventivo`: hidden in material mode.
    const auto voce = [this, q](QMenu* menu, const char* testo, bool soloPreventivo, auto azione) {
        QAction* a = menu->addAction(Tr(testo));
        // The untranslated caption is kept as a property, so VoceMenu can find the command in any
        // language and after its visible text has changed.
        a->setProperty("didascalia", QString::fromUtf8(testo));
        a->setVisible(q || !soloPreventivo);
        connect(a, &QAction::triggered, this, azione);
        m_voci << a;
        return a;
    };
    const auto condivisa = [this](QMenu* menu, QAction* a, const char* testo) {
        // In material mode the grid actions were never created, and the entry is simply left out.
        if (!a)
            return;
        a->setProperty("didascalia", QString::fromUtf8(testo));
        menu->addAction(a);
        m_voci << a;
    };
    QMenu* file = BarraMenu->addMenu(Tr("File"));
    voce(file, "Anteprima di Stampa", true, &TFormPrezzo::Anteprima);
    voce(file, "Stampa su Modulo", true, &TFormPrezzo::Stampa);
    voce(file, "Stampa in PDF", true, &TFormPrezzo::StampaPdf);
    voce(file, "Stampa Tabellare", true, &TFormPrezzo::StampaTabellare);
    file->addSeparator()->setVisible(q);
    voce(file, "Copia Preventivo su", true, &TFormPrezzo::CopiaPreventivo);
    voce(file, "Incolla Preventivo da", true, &TFormPrezzo::IncollaPreventivo);
    // Marked as common to both modes and then hidden for a quotation: `voce` itself can only hide
    // entries in material mode.
    voce(file, "Importa da altro Materiale", false, &TFormPrezzo::ImportaDa)->setVisible(!q);
    file->addSeparator();
    voce(file, q ? "Salva Preventivo e Piano di Taglio" : "Salva ed Esci", false, &TFormPrezzo::Salva);
    voce(file, "Salva Parametri di Stampa", false, &TFormPrezzo::SalvaStampa);
    voce(file, "Salva Configurazione", false, &TFormPrezzo::SalvaConfigurazione);
    voce(file, "Carica Configurazione", false, &TFormPrezzo::CaricaConfigurazione);
    file->addSeparator();
    voce(file, "Esci", false, &QDialog::reject);

    QMenu* modifica = BarraMenu->addMenu(Tr("Modifica"));
    condivisa(modifica, AzioneModifica, "Attiva Modifica dati Tabella");
    voce(modifica, "Ricalcola Preventivo", true, &TFormPrezzo::Calcola);
    // Part 0 from the menu, while the tabs' own buttons pass 1, 2 or 3.
    voce(modifica, "Azzera Parametri", false, [this] { AzzeraParametri(0); });
    modifica->addSeparator()->setVisible(q);
    voce(modifica, "Cambia Modulo di Stampa", true, &TFormPrezzo::SfogliaModello);
    voce(modifica, "Modifica Modulo di Stampa", true, &TFormPrezzo::ModificaModello);

    // The grid commands act on the quotation grid, which material mode
    // does not have.
    QMenu* visualizza = BarraMenu->addMenu(Tr("Visualizza"));
    condivisa(visualizza, AzioneFinoA, "Visualizza fino a ");
    // Empty when no quotation grid was built, and an empty submenu would be of no use.
    if (!m_larghezze.isEmpty()) {
        QMenu* larghezze = visualizza->addMenu(Tr("Larghezza Colonne"));
        larghezze->addActions(m_larghezze);
        visualizza->addSeparator();
    }
    voce(visualizza, "Calcolatrice", false, &TFormPrezzo::Calcolatrice);
}

// Looks through the commands in the order they were added and returns the first with that caption,
// hidden ones included; null when there is none.
QAction* TFormPrezzo::VoceMenu(const QString& didascalia) const
{
    for (QAction* a : m_voci)
        if (a->property("didascalia").toString() == didascalia)
            return a;
    return nullptr;
}

void TFormPrezzo::aiuto(QWidget* controllo, int numero, bool lineare)
{
    // In linear mode a control marked `lineare` takes the page 1000 higher: 14 becomes 1014.
    // Without the mark the page is the same in both modes.
    controllo->setProperty("aiuto", numero + (lineare && ModoBarre ? 1000 : 0));
    controllo->installEventFilter(this);
}

void TFormPrezzo::mostraAiuto(int numero)
{
    // Moving the mouse within controls of the same page would otherwise load the text again and
    // lose the reader's scroll position.
    if (!Memo_Aiuto || numero == NumeroAiuto)
        return;
    NumeroAiuto = numero;
    m_fileAiuto = CaricaTestoRich(NomeFinestra, numero, *Memo_Aiuto);
}

bool TFormPrezzo::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::Enter) {
        bool ok = false;
        // An object without the property fails the conversion, so the viewport of the help box,
        // which is filtered too, does not change the page on entry.
        const int numero = oggetto->property("aiuto").toInt(&ok);
        if (ok)
            mostraAiuto(numero);
    } else if (evento->type() == QEvent::MouseButtonDblClick && Memo_Aiuto && oggetto == Memo_Aiuto->viewport()) {
        if (!m_fileAiuto.isEmpty())
            VisualizzaHelp(m_fileAiuto);
        // The double click is consumed even with no help file loaded, so the text edit does not
        // also select a word.
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Builds the first tab row by row with `r` as the running row; the last control of a row is placed
// with r++. The visibility of the value fields is not decided here but in aggiornaVisibilita,
// after mostra has filled the controls.
QWidget* TFormPrezzo::schedaParametri()
{
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    int r = 0;
    CheckBox_Mat = new QCheckBox(Tr("Costo del Materiale"), w);
    CheckBox_Intero = new QCheckBox(ArticoloIntero(), w);
    g->addWidget(CheckBox_Mat, r, 0);
    g->addWidget(CheckBox_Intero, r++, 1);
    Gruppo_Sfrido = new QGroupBox(Tr(" sfrido "), w);
    auto* gs = new QHBoxLayout(Gruppo_Sfrido);
    Radio_Nessuno = new QRadioButton(Tr("nessuno"), Gruppo_Sfrido);
    Radio_Tutto = new QRadioButton(Tr("tutto"), Gruppo_Sfrido);
    Radio_Pari = new QRadioButton(Tr("pari al"), Gruppo_Sfrido);
    Edit_PercSfrido = Edit(Gruppo_Sfrido, 60);
    CheckBox_AreaTaglio = new QCheckBox(Tr("+ area del taglio"), Gruppo_Sfrido);
    // The list type is spelled out because the controls are of different classes and no common
    // type would be deduced.
    for (QWidget* c : std::initializer_list<QWidget*>{Radio_Nessuno, Radio_Tutto, CheckBox_AreaTaglio, Radio_Pari,
                                                      Edit_PercSfrido})
        gs->addWidget(c);
    Label_Perc = new QLabel(QStringLiteral("%"), Gruppo_Sfrido);
    gs->addWidget(Label_Perc);
    g->addWidget(Gruppo_Sfrido, r++, 0, 1, 4);

    CheckBox_Tgl = new QCheckBox(Tr("Costo del Taglio"), w);
    CheckBox_TglMetro = new QCheckBox(Tr("parte a") + SuffissoUnita(), w);
    Edit_Tgl_pam = Edit(w);
    CheckBox_TglFisso = new QCheckBox(Tr("parte fissa"), w);
    Edit_tgl_pfs = Edit(w);
    g->addWidget(CheckBox_Tgl, r, 0);
    g->addWidget(CheckBox_TglMetro, r, 1);
    g->addWidget(Edit_Tgl_pam, r, 2);
    g->addWidget(CheckBox_TglFisso, r, 3);
    g->addWidget(Edit_tgl_pfs, r++, 4);
    CheckBox_Brd = new QCheckBox(Tr("Costo della Bordatura"), w);
    Edit_Brd = Edit(w);
    g->addWidget(CheckBox_Brd, r, 0);
    Label_Brd = new QLabel(Tr("costo al") + u' ' + ParolaLunghezza(), w);
    g->addWidget(Label_Brd, r, 1);
    g->addWidget(Edit_Brd, r++, 2);
    CheckBox_Ric = new QCheckBox(Tr("Ricarico"), w);
    Edit_Ric1 = Edit(w, 60);
    Edit_Ric2 = Edit(w, 60);
    g->addWidget(CheckBox_Ric, r, 0);
    g->addWidget(Edit_Ric1, r, 1);
    g->addWidget(Edit_Ric2, r++, 2);
    CheckBox_Min = new QCheckBox(Tr("Minimo fatturabile"), w);
    Edit_Min = Edit(w);
    g->addWidget(CheckBox_Min, r, 0);
    g->addWidget(Edit_Min, r++, 1);
    CheckBox_Iva = new QCheckBox(Tr("Aliquota IVA"), w);
    Edit_Iva = Edit(w, 60);
    g->addWidget(CheckBox_Iva, r, 0);
    g->addWidget(Edit_Iva, r++, 1);

    auto* bottoni = new QHBoxLayout;
    auto* calcola = Pulsante("Calcola", "Consente il ricalcolo del preventivo dopo aver modificato i parametri", w);
    auto* salva = Pulsante("Salva Configurazione", "Memorizza la configurazione dei parametri utilizzati nella finestra", w);
    auto* carica = Pulsante("Carica Configurazione", "Carica una configurazione precedentemente memorizzata", w);
    auto* azzera = Pulsante("Azzera", "Azzera tutti i campi presenti in questa scheda", w);
    // Material mode has no plan to price, so the button would have nothing to recalculate.
    calcola->setVisible(!m_s.ModoMateriale);
    for (QToolButton* b : {calcola, salva, carica, azzera})
        bottoni->addWidget(b);
    bottoni->addStretch();
    g->addLayout(bottoni, r++, 0, 1, 5);
    g->setRowStretch(r, 1);
    g->setColumnStretch(5, 1);
    connect(calcola, &QToolButton::clicked, this, &TFormPrezzo::Calcola);
    connect(salva, &QToolButton::clicked, this, &TFormPrezzo::SalvaConfigurazione);
    connect(carica, &QToolButton::clicked, this, &TFormPrezzo::CaricaConfigurazione);
    // Part 1 goes through ricalcolaDopo, so the quotation is priced again with the cleared values.
    connect(azzera, &QToolButton::clicked, this, [this] { AzzeraParametri(1); });

    // One handler for all the options: it reads the whole window again, so it does not need to
    // know which control changed.
    for (QCheckBox* c : {CheckBox_Mat, CheckBox_Intero, CheckBox_AreaTaglio, CheckBox_Tgl, CheckBox_TglMetro,
                         CheckBox_TglFisso, CheckBox_Brd, CheckBox_Ric, CheckBox_Min, CheckBox_Iva})
        connect(c, &QCheckBox::toggled, this, &TFormPrezzo::aggiornaVisibilita);
    for (QRadioButton* b : {Radio_Nessuno, Radio_Tutto, Radio_Pari})
        connect(b, &QRadioButton::toggled, this, &TFormPrezzo::aggiornaVisibilita);
    for (QLineEdit* e : {Edit_PercSfrido, Edit_Ric1, Edit_Ric2, Edit_Iva})
        Riformatta(e, [] { return CodicePercentuali; });
    // Help pages; the waste controls have their own in linear mode.
    for (QWidget* c : std::initializer_list<QWidget*>{Gruppo_Sfrido, Radio_Nessuno, Radio_Tutto, Radio_Pari,
                                                      Edit_PercSfrido, Label_Perc, CheckBox_Intero})
        aiuto(c, 14, true);
    aiuto(CheckBox_AreaTaglio, 43, true);
    aiuto(CheckBox_Mat, 13);
    aiuto(CheckBox_Tgl, 15);
    for (QWidget* c : std::initializer_list<QWidget*>{CheckBox_TglMetro, Edit_Tgl_pam, CheckBox_TglFisso, Edit_tgl_pfs})
        aiuto(c, 16);
    aiuto(CheckBox_Ric, 17);
    aiuto(Edit_Ric1, 58);
    aiuto(Edit_Ric2, 59);
    aiuto(CheckBox_Min, 18);
    aiuto(Edit_Min, 18);
    for (QWidget* c : std::initializer_list<QWidget*>{CheckBox_Brd, Label_Brd, Edit_Brd})
        aiuto(c, 22);
    aiuto(CheckBox_Iva, 30);
    aiuto(Edit_Iva, 30);
    aiuto(calcola, 19);
    aiuto(salva, 24);
    aiuto(carica, 25);
    aiuto(azzera, 49);
    // The cost rates take two more decimals than the prices.
    for (QLineEdit* e : {Edit_Tgl_pam, Edit_tgl_pfs, Edit_Brd, Edit_Min})
        Riformatta(e, [] { return Parametri.ArrotondamentoPrezzi == 12 ? 28 : 26; });
    return w;
}

QWidget* TFormPrezzo::schedaAltriCosti()
{
    auto* scorrimento = new QScrollArea(this);
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    const char* titoli[] = {"Descrizione", "UM", "Quantità", "Prezzo Unitario", "Importo"};
    // Column 0 belongs to the numbered check boxes, so the captions start from column 1.
    for (int i = 0; i < 5; ++i)
        g->addWidget(new QLabel(Tr(titoli[i]), w), 0, i + 1);
    for (int k = 0; k < NumeroCostiAggiuntivi; ++k) {
        // The pointers are stored by row, and mostra and leggi match them with the model's cost at
        // the same index.
        RigaCosto& c = Costi[size_t(k)];
        c.Attivo = new QCheckBox(QString::number(k + 1) + QStringLiteral("°"), w);
        c.Descrizione = Edit(w, 260);
        c.Unita = Edit(w, 50);
        c.Quantita = Edit(w, 80);
        c.Prezzo = Edit(w, 90);
        c.Importo = Edit(w, 90);
        int col = 0;
        for (QWidget* x : std::initializer_list<QWidget*>{c.Attivo, c.Descrizione, c.Unita, c.Quantita, c.Prezzo,
                                                          c.Importo}) {
            g->addWidget(x, k + 1, col++);
            // The check box has a help page of its own and the five fields beside it share
            // another.
            aiuto(x, x == c.Attivo ? 27 : 55);
        }
        // Leaving a value recomputes the amounts and their total.
        for (QLineEdit* e : {c.Unita, c.Quantita, c.Prezzo, c.Importo})
            connect(e, &QLineEdit::editingFinished, this, [this] {
                // The typed texts have to reach the model before the total is worked out there.
                // Showing the result does not call this handler again, as setText does not emit
                // editingFinished.
                leggi();
                TotaleAltriCosti(m_s.Modulo);
                mostra();
            });
    }
    Edit_Tot = Edit(w, 90);
    g->addWidget(new QLabel(Tr("Totale"), w), NumeroCostiAggiuntivi + 1, 4, Qt::AlignRight);
    g->addWidget(Edit_Tot, NumeroCostiAggiuntivi + 1, 5);
    auto* bottoni = new QHBoxLayout;
    auto* azzera = Pulsante("Azzera gli \"Altri Costi\"", "Azzera gli \"Altri Costi\"", w);
    auto* inizializza = Pulsante("Inizializza con il valore di default  gli \"Altri Costi\"",
                                 "Inizializza con il valore di default  gli \"Altri Costi\"", w);
    auto* predefiniti = Pulsante("Salva in default gli \"Altri Costi\"", "Salva in default gli \"Altri Costi\"", w);
    for (QToolButton* b : {azzera, inizializza, predefiniti})
        bottoni->addWidget(b);
    bottoni->addStretch();
    g->addLayout(bottoni, NumeroCostiAggiuntivi + 2, 0, 1, 6);
    for (QWidget* b : std::initializer_list<QWidget*>{azzera, inizializza, predefiniti})
        aiuto(b, 56);
    aiuto(scorrimento, 26);
    // Part 2 clears the extra costs, while the next button loads their default values through the
    // same loading function.
    connect(azzera, &QToolButton::clicked, this, [this] { AzzeraParametri(2); });
    connect(inizializza, &QToolButton::clicked, this, &TFormPrezzo::InizializzaAltriCosti);
    connect(predefiniti, &QToolButton::clicked, this, &TFormPrezzo::SalvaAltriCostiDefault);
    scorrimento->setWidget(w);
    scorrimento->setWidgetResizable(true);
    return scorrimento;
}

QWidget* TFormPrezzo::schedaMateriali()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    // The view is attached to the grid inside the model, so a refill by RiempiGrigliaMateriali
    // needs no copying into the window.
    GrigliaMateriali = new GridView(m_s.Modulo.GrigliaMateriali, w);
    GrigliaMateriali->setObjectName(QStringLiteral("StringGrid_Mat"));
    GrigliaMateriali->setCellStyle(StileCellaMateriali);
    menuGriglia(GrigliaMateriali);
    // The grid takes page 12, or 1012 in linear mode.
    aiuto(GrigliaMateriali, 12, true);
    LeggiLarghezze(m_s.Modulo.GrigliaMateriali, NomeLarghezzePreventivo(m_s.Modulo.GrigliaMateriali.name()));
    l->addWidget(GrigliaMateriali);
    return w;
}

// Builds the tab with the grouping, editing and printing options. Three boxes act at once on the
// grids; the others are only read by leggi when a command needs them.
QWidget* TFormPrezzo::schedaVari()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    CheckBox_RgAr = new QCheckBox(Tr("Gli articoli simili nel preventivo"), w);
    CheckBox_RgAr->setToolTip(Tr("Consente di raggruppare gli articoli simili nel preventivo"));
    CheckBox_RgMt = new QCheckBox(ParoleArticolo.IPluraleTradotto + Tr(" simili nella tabella dei materiali"), w);
    CheckBox_RgMt->setToolTip(Tr("Consente di raggruppare ") + ParoleArticolo.IPluraleTradotto
                              + Tr(" simili nella tabella dei materiali"));
    CheckBox2_Mod = new QCheckBox(Tr("Modifica Tabella"), w);
    CheckBox_StPar = new QCheckBox(Tr("Stampa parametri"), w);
    CheckBox_StPar->setToolTip(
        Tr("Indica se stampare le informazioni relative ai parametri impostati nella prima scheda"));
    CheckBox_IvaCompr = new QCheckBox(Tr("IVA compresa"), w);
    CheckBox_IvaCompr->setToolTip(
        Tr("Indica se, sia a video che in stampa, gli importi devono essere espressi IVA compresa"));
    Edit_Copie = Edit(w, 50);
    for (QWidget* c : std::initializer_list<QWidget*>{CheckBox_RgAr, CheckBox_RgMt, CheckBox2_Mod, CheckBox_StPar,
                                                      CheckBox_IvaCompr})
        l->addWidget(c);
    aiuto(CheckBox_RgAr, 28);
    aiuto(CheckBox_RgMt, 29, true);
    aiuto(CheckBox2_Mod, 32);
    aiuto(CheckBox_StPar, 31);
    aiuto(CheckBox_IvaCompr, 57);
    aiuto(Edit_Copie, 39);
    auto* copie = new QHBoxLayout;
    copie->addWidget(new QLabel(Tr("N. di copie nella stampa su Modulo parametrizzabile"), w));
    copie->addWidget(Edit_Copie);
    copie->addStretch();
    l->addLayout(copie);
    l->addStretch();
    // Unticking the grouping prices the plan again without it; ticking it
    // groups the rows shown.
    connect(CheckBox_RgAr, &QCheckBox::toggled, this, [this](bool acceso) {
        if (!m_pronto)
            return;
        // The box is read into the model first, since both the grouping and the recalculation work
        // from the model. Rows already merged cannot be split again, so switching off needs the
        // full Calcola.
        leggi();
        if (acceso)
            RaggruppaArticoli(m_s.Modulo.GrigliaPezzi, true, DFT(QStringLiteral("T O T A L E")),
                              CodiceSecondaUnita(m_s.Modulo.UnitaComune));
        else
            Calcola();
        mostra();
    });
    // Reading stores the new editing state and showing applies it to the cells, the captions and
    // the paste button. No price is touched.
    connect(CheckBox2_Mod, &QCheckBox::toggled, this, [this] {
        if (!m_pronto)
            return;
        leggi();
        mostra();
    });
    connect(CheckBox_RgMt, &QCheckBox::toggled, this, [this](bool acceso) {
        // The state the grid was last filled with is compared, so the rows are not rebuilt when
        // they already match the box.
        if (!m_pronto || !m_liste || acceso == m_s.Modulo.RaggruppaMaterialiRiempita)
            return;
        leggi();
        RiempiGrigliaMateriali(m_s.Modulo, *m_liste);
        mostra();
    });
    return w;
}

QWidget* TFormPrezzo::schedaStampa()
{
    auto* w = new QWidget(this);
    auto* l = new QGridLayout(w);
    auto* modulo = new QGroupBox(Tr(" Modulo di Stampa "), w);
    // The template's name with its two buttons, and the outputs on a row of
    // their own: on one row the longer translations ran past the tab's edge.
    auto* lm = new QVBoxLayout(modulo);
    auto* rigaNome = new QHBoxLayout;
    auto* rigaUscite = new QHBoxLayout;
    lm->addLayout(rigaNome);
    lm->addLayout(rigaUscite);
    Edit12 = Edit(modulo, 160);
    rigaNome->addWidget(Edit12, 1);
    auto* sfoglia = Pulsante("Sfoglia ...", "Consente di scegliere un diverso modulo di stampa", modulo);
    sfoglia->setObjectName(QStringLiteral("Button_Sfoglia"));
    rigaNome->addWidget(sfoglia);
    connect(sfoglia, &QToolButton::clicked, this, &TFormPrezzo::SfogliaModello);
    auto* modifica = Pulsante("Modifica", "Consente di modificare il modulo di stampa", modulo);
    modifica->setObjectName(QStringLiteral("Button_ModificaModulo"));
    rigaNome->addWidget(modifica);
    connect(modifica, &QToolButton::clicked, this, &TFormPrezzo::ModificaModello);
    auto* anteprima = Pulsante("Anteprima", "Effettua l'anteprima di stampa del documento", modulo);
    rigaUscite->addWidget(anteprima);
    connect(anteprima, &QToolButton::clicked, this, &TFormPrezzo::Anteprima);
    auto* stampa = Pulsante("Stampa", "Stampa il preventivo utilizzando il modulo specificato", modulo);
    rigaUscite->addWidget(stampa);
    connect(stampa, &QToolButton::clicked, this, &TFormPrezzo::Stampa);
    auto* pdf = Pulsante("-> PDF", "Crea il preventivo in PDF", modulo);
    rigaUscite->addWidget(pdf);
    connect(pdf, &QToolButton::clicked, this, &TFormPrezzo::StampaPdf);
    auto* salvaStampa = Pulsante("Salva Parametri di Stampa", "Consente di salvare i parametri relativi alla stampa", modulo);
    rigaUscite->addWidget(salvaStampa);
    rigaUscite->addStretch();
    connect(salvaStampa, &QToolButton::clicked, this, &TFormPrezzo::SalvaStampa);
    const std::pair<QWidget*, int> aiuti[] = {{modulo, 52},   {Edit12, 52},   {sfoglia, 41},     {modifica, 42},
                                              {anteprima, 37}, {stampa, 36},   {pdf, 40},         {salvaStampa, 47}};
    for (const auto& [c, numero] : aiuti)
        aiuto(c, numero);
    // Spans both columns; the client data and the other data share the row below it.
    l->addWidget(modulo, 0, 0, 1, 2);
    // The edits widen with the tab; their least widths leave room for the
    // longer captions beside them.
    auto* cliente = new QGroupBox(Tr(" Dati Cliente "), w);
    auto* lc = new QGridLayout(cliente);
    Edit_ClNom = Edit(cliente, 140);
    Edit_ClInd = Edit(cliente, 140);
    Edit_ClCit = Edit(cliente, 140);
    lc->addWidget(new QLabel(Tr("Nome"), cliente), 0, 0);
    lc->addWidget(Edit_ClNom, 0, 1);
    lc->addWidget(new QLabel(Tr("Indirizzo"), cliente), 1, 0);
    lc->addWidget(Edit_ClInd, 1, 1);
    lc->addWidget(new QLabel(Tr("Città"), cliente), 2, 0);
    lc->addWidget(Edit_ClCit, 2, 1);
    l->addWidget(cliente, 1, 0);
    auto* altri = new QGroupBox(Tr(" Altri Dati "), w);
    auto* la = new QGridLayout(altri);
    Edit_Ann1 = Edit(altri, 140);
    Edit_Ann2 = Edit(altri, 140);
    Edit_Ann3 = Edit(altri, 140);
    Edit_Rif = Edit(altri, 140);
    Edit_Data = Edit(altri, 100);
    la->addWidget(new QLabel(Tr("Annotazioni"), altri), 0, 0);
    la->addWidget(Edit_Ann1, 0, 1);
    la->addWidget(Edit_Ann2, 1, 1);
    la->addWidget(Edit_Ann3, 2, 1);
    la->addWidget(new QLabel(Tr("Riferimento"), altri), 3, 0);
    la->addWidget(Edit_Rif, 3, 1);
    la->addWidget(new QLabel(Tr("Data"), altri), 4, 0);
    la->addWidget(Edit_Data, 4, 1);
    auto* azzera = Pulsante("Azzera", "Azzera tutti i campi presenti in questa scheda", altri);
    la->addWidget(azzera, 5, 1, Qt::AlignLeft);
    // Part 3 covers the fields of this tab, and AzzeraParametri handles it without a
    // recalculation.
    connect(azzera, &QToolButton::clicked, this, [this] { AzzeraParametri(3); });
    aiuto(cliente, 53);
    aiuto(altri, 54);
    aiuto(azzera, 48);
    l->addWidget(altri, 1, 1);
    l->setRowStretch(2, 1);
    // The client data take 45 % of the width.
    l->setColumnStretch(0, 45);
    l->setColumnStretch(1, 55);
    return w;
}

QWidget* TFormPrezzo::pannelloTotali()
{
    auto* gruppo = new QGroupBox(Tr(" Totali "), this);
    auto* g = new QGridLayout(gruppo);
    Edit_Pez = Edit(gruppo, 60);
    Edit_Imp = Edit(gruppo);
    Edit_Tax = Edit(gruppo);
    Edit_Prv = Edit(gruppo);
    Edit_ScP = Edit(gruppo, 60);
    Edit_ScV = Edit(gruppo);
    Edit_Ntt = Edit(gruppo);
    Edit_Kg = Edit(gruppo);
    Edit_Mc = Edit(gruppo);
    Edit_Mq = Edit(gruppo);
    const std::pair<QString, QLineEdit*> campi[] = {
        {Tr("N. Pezzi"), Edit_Pez},
        {Tr("Imponibile"), Edit_Imp},
        {Tr("Imposta"), Edit_Tax},
        {Tr("Totale"), Edit_Prv},
        {Tr("Sc"), Edit_ScP},
        {QString(), Edit_ScV},
        {Tr("Netto"), Edit_Ntt},
        {Tr("Peso") + QStringLiteral(" Kg"), Edit_Kg},
        {Tr("Volume") + u' ' + Tr("mc"), Edit_Mc},
        {Tr(ModoBarre ? "Lunghezza" : "Superficie") + u' ' + UnitaArea(), Edit_Mq},
    };
    int col = 0;
    // Each field gets its own column, the caption above and the value below, so the order of the
    // table is the order on screen.
    for (const auto& [titolo, edit] : campi) {
        auto* etichetta = new QLabel(titolo, gruppo);
        if (edit == Edit_ScP)
            etichetta->setToolTip(Tr("Sconto"));
        // These two captions are kept because aggiornaVisibilita hides them together with the
        // taxable and tax amounts.
        if (edit == Edit_Imp)
            Label_Imp = etichetta;
        if (edit == Edit_Tax)
            Label_Tax = etichetta;
        g->addWidget(etichetta, 0, col);
        g->addWidget(edit, 1, col++);
    }
    aiuto(gruppo, 51);
    const auto prezzi = [] { return int(Parametri.ArrotondamentoPrezzi); };
    for (QLineEdit* e : {Edit_Imp, Edit_Tax, Edit_Prv, Edit_Ntt})
        Riformatta(e, prezzi);
    Riformatta(Edit_Pez, [] { return 0; });
    Riformatta(Edit_Kg, [] { return int(Parametri.ArrotondamentoPesi); });
    Riformatta(Edit_Mc, [] { return int(Parametri.ArrotondamentoVolumi); });
    Riformatta(Edit_Mq, [] { return int(ModoBarre ? Parametri.ArrotondamentoMetri : Parametri.ArrotondamentoMq); });
    // The two discount fields have no Riformatta; leaving one hands the whole model to its own
    // function, so the window is read before and shown again after.
    connect(Edit_ScP, &QLineEdit::editingFinished, this, [this] {
        leggi();
        EsciScontoPercento(m_s.Modulo);
        mostra();
    });
    connect(Edit_ScV, &QLineEdit::editingFinished, this, [this] {
        leggi();
        EsciScontoImporto(m_s.Modulo);
        mostra();
    });
    return gruppo;
}

// Pairs each text field with its place in the model. mostra and leggi both walk this one table, so
// a field added here is both shown and read. Fields of tabs not built are null and must be skipped
// by the caller; the pointers lead into m_s and are meant for use at once.
std::vector<std::pair<QLineEdit*, QString*>> TFormPrezzo::campiTesto()
{
    rModuloPreventivo& m = m_s.Modulo;
    return {
        {Edit_PercSfrido, &m.PercentualeSfrido}, {Edit_tgl_pfs, &m.TaglioFissoValore},
        {Edit_Tgl_pam, &m.TaglioMetroValore},    {Edit_Brd, &m.BordaturaValore},
        {Edit_Ric1, &m.Ricarico1},               {Edit_Ric2, &m.Ricarico2},
        {Edit_Iva, &m.IvaValore},                {Edit_Min, &m.MinimoValore},
        {Edit_Tot, &m.TotaleCosti},              {Edit_Pez, &m.NumeroPezzi},
        {Edit_Imp, &m.Imponibile},               {Edit_Tax, &m.Imposta},
        {Edit_Prv, &m.Totale},                   {Edit_ScP, &m.ScontoPercento},
        {Edit_ScV, &m.ScontoImporto},            {Edit_Ntt, &m.Netto},
        {Edit_Kg, &m.Peso},                      {Edit_Mc, &m.Volume},
        {Edit_Mq, &m.Superficie},                {Edit_ClNom, &m.Nome},
        {Edit_ClInd, &m.Indirizzo},              {Edit_ClCit, &m.Citta},
        {Edit_Rif, &m.Riferimento},              {Edit_Ann1, &m.Note1},
        {Edit_Ann2, &m.Note2},                   {Edit_Ann3, &m.Note3},
        {Edit12, &m.Modulo},
    };
}

// Copies the whole model into the controls, then refits the grids and sets what depends on the
// editing mode. The controls' previous contents are overwritten, so pending input must have been
// taken by leggi beforehand.
void TFormPrezzo::mostra()
{
    const rModuloPreventivo& m = m_s.Modulo;
    // Each setChecked below can emit toggled. A handler running now would call leggi on a
    // half-filled window and write old control values over the model.
    m_pronto = false;
    const std::pair<QCheckBox*, bool> spunte[] = {
        {CheckBox_Mat, m.Materiale},     {CheckBox_Min, m.Minimo},         {CheckBox_Ric, m.Ricarico},
        {CheckBox_Iva, m.Iva},           {CheckBox_Tgl, m.Taglio},         {CheckBox_TglMetro, m.TaglioMetro},
        {CheckBox_TglFisso, m.TaglioFisso}, {CheckBox_AreaTaglio, m.AreaTaglio}, {CheckBox_Brd, m.Bordatura},
        {CheckBox_Intero, m.InteroPannello}, {CheckBox_RgAr, m.RaggruppaArticoli},
        {CheckBox_RgMt, m.RaggruppaMateriali}, {CheckBox2_Mod, m.ModificaTabella},
        {CheckBox_StPar, m.StampaParametri}, {CheckBox_IvaCompr, m.IvaCompresa},
    };
    for (const auto& [c, v] : spunte)
        if (c)
            c->setChecked(v);
    // The three exclude one another, and Qt ignores setChecked(false) on the one that is checked;
    // the change comes from the button set to true.
    Radio_Tutto->setChecked(m.SfridoTutto);
    Radio_Pari->setChecked(m.SfridoPari);
    Radio_Nessuno->setChecked(m.SfridoNessuno);
    for (const auto& [e, v] : campiTesto())
        if (e)
            e->setText(*v);
    if (Edit_Copie)
        Edit_Copie->setText(QString::number(m.Copie));
    if (Edit_Data)
        Edit_Data->setText(TestoData(DataOraDaValore(double(m.Data)).date()));
    // The extra costs exist in both modes, so their controls need no null test.
    for (int k = 0; k < NumeroCostiAggiuntivi; ++k) {
        const rCostoAggiuntivo& c = m.Costi[size_t(k)];
        RigaCosto& r = Costi[size_t(k)];
        r.Attivo->setChecked(c.Attivo);
        r.Descrizione->setText(c.Descrizione);
        r.Unita->setText(c.Unita);
        r.Quantita->setText(c.Quantita);
        r.Prezzo->setText(c.Prezzo);
        r.Importo->setText(c.Importo);
    }
    // Done after the model has changed, since unlocked columns are fitted to the texts they hold.
    adattaGriglie();
    // The editing mode: the grid's cells open for editing, the captions
    // say what the command does next, "Incolla" only while editing.
    const QString modifica =
        Tr(m.ModificaTabella ? "Disattiva Modifica dati Tabella" : "Attiva Modifica dati Tabella");
    // While editing is off the cells ignore double clicks, so the table can be looked at without
    // being changed by accident.
    if (GrigliaPezzi)
        GrigliaPezzi->setEditTriggers(m.ModificaTabella ? QAbstractItemView::DoubleClicked
                                                        : QAbstractItemView::NoEditTriggers);
    if (AzioneModifica)
        AzioneModifica->setText(modifica);
    if (CheckBox2_Mod)
        CheckBox2_Mod->setToolTip(modifica);
    if (Btn_Incolla && !m_s.ModoMateriale)
        Btn_Incolla->setEnabled(m.ModificaTabella);
    // Must come before the next call, which returns at once while the flag is false and would
    // leave the visibility as it was.
    m_pronto = true;
    aggiornaVisibilita();
}

// Copies the controls into the model, the opposite of mostra. The grids are not read here because
// their views already edit the model's grids. A control missing in this mode leaves its model
// value alone.
void TFormPrezzo::leggi()
{
    rModuloPreventivo& m = m_s.Modulo;
    m.Materiale = CheckBox_Mat->isChecked();
    m.Minimo = CheckBox_Min->isChecked();
    m.Ricarico = CheckBox_Ric->isChecked();
    m.Iva = CheckBox_Iva->isChecked();
    m.Taglio = CheckBox_Tgl->isChecked();
    m.TaglioMetro = CheckBox_TglMetro->isChecked();
    m.TaglioFisso = CheckBox_TglFisso->isChecked();
    m.AreaTaglio = CheckBox_AreaTaglio->isChecked();
    m.Bordatura = CheckBox_Brd->isChecked();
    m.InteroPannello = CheckBox_Intero->isChecked();
    m.SfridoTutto = Radio_Tutto->isChecked();
    m.SfridoPari = Radio_Pari->isChecked();
    m.SfridoNessuno = Radio_Nessuno->isChecked();
    for (const auto& [e, v] : campiTesto())
        if (e)
            *v = e->text();
    for (const auto& [c, v] : {std::pair<QCheckBox*, bool*>{CheckBox_RgAr, &m.RaggruppaArticoli},
                               {CheckBox_RgMt, &m.RaggruppaMateriali},
                               {CheckBox2_Mod, &m.ModificaTabella},
                               {CheckBox_StPar, &m.StampaParametri},
                               {CheckBox_IvaCompr, &m.IvaCompresa}})
        if (c)
            *v = c->isChecked();
    // Held between 1 and the quantity limit, so 0 copies becomes 1.
    if (Edit_Copie)
        m.Copie = std::clamp<int64_t>(TestoInt64(Edit_Copie->text()), 1, kLimiteQuantita);
    // The date is read as every date the program reads; a blank field or a
    // day that does not exist keeps the one stored.
    if (int giorno = 0, mese = 0, anno = 0; Edit_Data && !Vuoto(Edit_Data->text())
        && LeggiData(Edit_Data->text(), giorno, mese, anno) && DataValida(giorno, mese, anno))
        m.Data = int64_t(CodificaData(giorno, mese, anno));
    for (int k = 0; k < NumeroCostiAggiuntivi; ++k) {
        rCostoAggiuntivo& c = m.Costi[size_t(k)];
        const RigaCosto& r = Costi[size_t(k)];
        // The values are given by position, so they must stay in the order in which
        // rCostoAggiuntivo declares its members.
        c = {r.Attivo->isChecked(), r.Descrizione->text(), r.Unita->text(), r.Quantita->text(), r.Prezzo->text(),
             r.Importo->text()};
    }
}

// Answers a changed option: reads the window, lets the model settle the options that depend on one
// another, then writes back what it may have altered and shows or hides the value fields.
void TFormPrezzo::aggiornaVisibilita()
{
    if (!m_pronto)
        return;
    // The setChecked calls below emit toggled, which leads back here; with the flag down those
    // calls return at once.
    m_pronto = false;
    leggi();
    AggiornaOpzioniPreventivo(m_s.Modulo);
    const rModuloPreventivo& m = m_s.Modulo;
    const rVisibilitaPreventivo v = VisibilitaPreventivo(m);
    // Written back because AggiornaOpzioniPreventivo may change it. The same goes for the four
    // boxes that follow.
    Radio_Nessuno->setChecked(m.SfridoNessuno);
    for (const auto& [c, acceso] : {std::pair<QCheckBox*, bool>{CheckBox_Brd, m.Bordatura},
                                    {CheckBox_TglMetro, m.TaglioMetro},
                                    {CheckBox_AreaTaglio, m.AreaTaglio},
                                    {CheckBox_TglFisso, m.TaglioFisso}})
        c->setChecked(acceso);
    // From here on only visibility changes; a hidden field keeps its text, and leggi still reads
    // it.
    CheckBox_Brd->setVisible(v.Bordatura);
    Edit_Brd->setVisible(v.BordaturaValore);
    Label_Brd->setVisible(v.BordaturaValore);
    Label_Perc->setVisible(v.PercentualeSfrido);
    Gruppo_Sfrido->setVisible(v.GruppoSfrido);
    CheckBox_Intero->setVisible(v.InteroPannello);
    Edit_PercSfrido->setVisible(v.PercentualeSfrido);
    CheckBox_TglMetro->setVisible(v.TaglioMetro);
    Edit_Tgl_pam->setVisible(v.TaglioMetroValore);
    CheckBox_AreaTaglio->setVisible(v.AreaTaglio);
    CheckBox_TglFisso->setVisible(v.TaglioFisso);
    CheckBox_TglFisso->setEnabled(v.TaglioFissoAbilitato);
    Edit_tgl_pfs->setVisible(v.TaglioFissoValore);
    Edit_Min->setVisible(v.MinimoValore);
    Edit_Ric1->setVisible(v.RicaricoValori);
    Edit_Ric2->setVisible(v.RicaricoValori);
    Edit_Iva->setVisible(v.IvaValori);
    // The taxable and tax amounts go with their captions.
    for (QWidget* c : std::initializer_list<QWidget*>{Edit_Imp, Edit_Tax, Label_Imp, Label_Tax})
        if (c)
            c->setVisible(v.IvaValori);
    m_pronto = true;
}

// The usual frame of a command that changes the quotation: read the window, apply `passo` to the
// model, price again, show. Changes to the model belong in `passo`, because leggi runs first and
// writes the controls over whatever the model held before.
void TFormPrezzo::ricalcolaDopo(const std::function<void()>& passo)
{
    leggi();
    passo();
    // The order totals are asked for anew each time, so a recalculation uses the order as it is
    // now and not as it was when the window opened.
    if (m_liste)
        RicalcolaPreventivo(m_s.Modulo, *m_liste, m_ordine ? m_ordine() : rTotaliOrdinePreventivo{});
    mostra();
}

void TFormPrezzo::Calcolatrice()
{
    // The calculator on its own: nothing is carried back into the window.
    QString uscita;
    MostraCalcolatrice(QString(), false, uscita);
}

void TFormPrezzo::Calcola()
{
    // No change of its own: the typed values are read and the plan is priced with them.
    ricalcolaDopo([] {});
}

void TFormPrezzo::Anteprima()
{
    // Takes in what is typed but not yet saved, so the preview matches the window. The print
    // commands below do the same.
    leggi();
    AnteprimaPreventivo(m_s.Modulo);
}

void TFormPrezzo::Stampa()
{
    leggi();
    StampaPreventivo(m_s.Modulo, false, false);
}

void TFormPrezzo::SfogliaModello()
{
    leggi();
    // The list previews each template on the quotation's own rows.
    CopiaDettaglioDocumento(m_s.Modulo.GrigliaPezzi);
    // Only the field is changed here; the model gets the name with the next leggi, which printing
    // and saving both start with.
    Edit12->setText(ScegliFileModello(true, Edit12->text().trimmed(), QString()));
}

void TFormPrezzo::ModificaModello()
{
    // Uses the name now in the field, so a name just typed opens that template without any other
    // step.
    ModificaModelloStampa(Edit12->text().trimmed(), EstModelloStampa(), 0, 0);
}

void TFormPrezzo::StampaPdf()
{
    leggi();
    StampaPreventivoPdf(m_s.Modulo);
}

void TFormPrezzo::StampaTabellare()
{
    leggi();
    // The window title and the path of the plan go along to the table print.
    StampaTabellarePreventivo(m_s.Modulo, windowTitle(), m_filePiano);
}

void TFormPrezzo::Salva()
{
    leggi();
    // When saving does not succeed the window stays open with its values, and the user can try
    // again.
    if (SalvaSessione(m_s))
        accept();
}

void TFormPrezzo::Cancella()
{
    if (CancellaParametriMateriale(m_s))
        reject();
}

void TFormPrezzo::ImportaDa()
{
    // The chooser's deletions of the materials' cost files are this
    // window's own.
    const ProtectedFileWrite propria(FileDi(CostiMateriale()));
    const QString file = ScegliFileConfigurazione(Tr("Importa da altro Materiale"), QString(), CartellaArchivi(),
                                                  false, false, QString(), QString(), EstConfigCostiMateriale());
    if (file.isEmpty())
        return;
    leggi();
    if (CaricaParametriPreventivo(m_s.Modulo, file, false))
        ricalcolaDopo([] {});
}

void TFormPrezzo::CopiaPreventivo()
{
    const QString file = ScegliFileConfigurazione(Tr("Salva Preventivo"), NomeFileCommessa(), CartellaArchivi(),
                                                  false, true, QString(), QString(), EstensionePreventivo());
    // An empty name means nothing was chosen, and the model is left untouched.
    if (file.isEmpty())
        return;
    leggi();
    // The last argument is true here and in IncollaPreventivo, which reads such files back, and
    // false for the configurations; writer and reader have to agree on it.
    FileParametriPreventivo(m_s.Modulo, file, true);
}

void TFormPrezzo::IncollaPreventivo()
{
    const QString file = ScegliFileConfigurazione(Tr("Preventivo da Caricare"), NomeFileCommessa(),
                                                  CartellaArchivi(), true, false, QString(), QString(),
                                                  EstensionePreventivo());
    if (file.isEmpty())
        return;
    // The current window is read first, so what the file does not replace keeps the values just
    // typed.
    leggi();
    // The stored grids and totals are shown as saved.
    if (CaricaParametriPreventivo(m_s.Modulo, file, true))
        mostra();
}

void TFormPrezzo::SalvaConfigurazione()
{
    // Lasts to the end of the method, so it covers the chooser as well as the write that follows.
    const ProtectedFileWrite propria(FileDi(ConfigurazioniCosti()));
    const QString file = ConfigurazioneDaMemorizzare(EstConfigCosti());
    if (file.isEmpty())
        return;
    // Read after the choice of the name, just before writing, so the file gets the values on
    // screen.
    leggi();
    FileParametriPreventivo(m_s.Modulo, file, false);
}

void TFormPrezzo::CaricaConfigurazione()
{
    const ProtectedFileWrite propria(FileDi(ConfigurazioniCosti()));
    const QString file = ConfigurazioneDaCaricare(EstConfigCosti());
    if (file.isEmpty())
        return;
    leggi();
    if (CaricaParametriPreventivo(m_s.Modulo, file, false))
        ricalcolaDopo([] {});
}

void TFormPrezzo::AzzeraParametri(int parte)
{
    // Part 3 holds client data and notes, which have no part in the prices, so the grids are not
    // rebuilt. The other parts change costs and go through the recalculation.
    if (parte == 3) {
        leggi();
        CaricaParametriDefault(m_s.Modulo, true, 3);
        mostra();
        return;
    }
    // The defaults are loaded inside the step, after the window has been read, so the fields of
    // the other parts keep what the user typed.
    ricalcolaDopo([this, parte] { CaricaParametriDefault(m_s.Modulo, true, parte); });
}

void TFormPrezzo::InizializzaAltriCosti()
{
    // The same part 2 as the clearing button, but with false as the second argument, which is what
    // tells loading the defaults from clearing.
    ricalcolaDopo([this] { CaricaParametriDefault(m_s.Modulo, false, 2); });
}

void TFormPrezzo::SalvaAltriCostiDefault()
{
    leggi();
    // The window opens only to a user with the right to the costs; the
    // program parameters it writes are the program's own file.
    const QString file = FileParametriSistema(false);
    const ProtectedFileWrite propria(file);
    // The namespace is needed: inside the class the plain name means this method, which takes no
    // arguments and hides the free function.
    bralvo::SalvaAltriCostiDefault(m_s.Modulo, file);
}

void TFormPrezzo::SalvaStampa()
{
    leggi();
    // Stores the print settings and leaves the window open, unlike Salva.
    SalvaParametriStampa(m_s.Modulo);
}

bool ApriFinestraCosti(const QString& materiale, bool modoMateriale, const rListePiano& liste,
                       const std::function<rTotaliOrdinePreventivo()>& ordine, const QString& filePiano)
{
    // In material mode only the name is used; the lists, the order and the plan path are ignored,
    // and ApriParametriMateriale does its own access check.
    if (modoMateriale)
        return ApriParametriMateriale(materiale);
    // Checked before the window is built, so a refused user causes no pricing work.
    if (!AccessoModulo(ModuloCosti))
        return false;
    TFormPrezzo finestra(liste, ordine, filePiano, FinestraPrincipale());
    finestra.exec();
    // The answer is whether something was saved, not how the dialog was closed.
    return finestra.salvato();
}

bool ApriParametriMateriale(const QString& materiale)
{
    rSessioneCosti s;
    // The session is started first and access is asked only if that succeeds, so a material that
    // cannot be opened gives no access check.
    if (!InizioSessioneMateriale(s, materiale) || !AccessoModulo(ModuloCosti))
        return false;
    // The session is moved into the window, so `s` must not be used after this line.
    TFormPrezzo finestra(std::move(s), FinestraPrincipale());
    finestra.exec();
    return finestra.salvato();
}

void InstallaFinestraCosti(std::function<bool()>& servizio, const rListePiano& liste,
                           std::function<rTotaliOrdinePreventivo()> ordine)
{
    // The lists are held by reference and must live as long as the service; the order function is
    // moved in and owned by it. The plan path is read from Ultimo at each call, so the window
    // opens on the job current at that moment.
    servizio = [&liste, ordine = std::move(ordine)] {
        return ApriFinestraCosti(QString(), false, liste, ordine, Ultimo.UltimaCommessa);
    };
}

} // namespace bralvo
