// The print-template editor (see template_editor_window.h).
#include "documents/ui/template_editor_window.h"

#include "documents/item_cells.h"
#include "documents/template_drawing.h"
#include "documents/template_editor_rows.h"
#include "documents/template_renderer.h"
#include "documents/ui/alignment_picker.h"
#include "documents/ui/shape_picker.h"

#include "reports/print/ui/print_printer.h"

#include "foundation/calculator.h"
#include "foundation/dialog_service.h"
#include "foundation/file_choice.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/grid_ops.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/text_viewers.h"
#include "foundation/ui/value_table_window.h"
#include "foundation/ui/wait_window.h"
#include "foundation/ui/window_placement.h"
#include "foundation/working_mode.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace bralvo {

namespace {

// Edits a print template through tabs of controls and four grids, all working on one editor state,
// m_e. The grids are views on m_e itself, while the controls hold copies: valoriInControlli fills
// them and controlliInValori takes them back. A layout tool therefore takes the controls in,
// changes m_e and refills through dopoStrumento. The row and cell commands act on the grid named
// by m_griglia at its current cell, and aggiornaComandi enables them to match.
// ModificaModelloStampa drives the single registered window: load, set the file names, run
// modally; Ok then writes the file.
TFormModPdP* g_istanza = nullptr;

// The literal is decoded as UTF-8 before it reaches DFT, because captions such as "Dettaglio su
// più colonne" hold characters outside ASCII.
QString T(const char* testo) { return DFT(QString::fromUtf8(testo)); }

// A new QSpinBox accepts 0 to 99 and setValue clamps to the range, so the range is set here,
// before a caller sets a value: the 999 of the interval boxes would otherwise become 99.
QSpinBox* Spin(QWidget* genitore, int minimo = INT_MIN, int massimo = INT_MAX)
{
    auto* s = new QSpinBox(genitore);
    s->setRange(minimo, massimo);
    return s;
}

// Uses the same format as the editingFinished handler in costruisciPreferenze, so a number looks
// alike whether it was loaded or typed.
QString Reale(double v) { return FormattaNumero(FormatoCelleVoci, false, v); }
double Reale(const QLineEdit* e, bool& errore) { return LeggiCellaReale(e->text(), errore); }

// Cells of a column headed with "X" in dark red, "Y" in navy, "L" in red;
// even rows pale yellow; the first column of each group a little darker.
StileCella StileModello(bool schema)
{
    // The lambda captures `schema` by value, because the view keeps calling it long after this
    // function has returned.
    return [schema](const StringGrid& g, int c, int r) {
        rStileCella s;
        s.ColoreSfondo = r % 2 == 0 ? 14614527 : 0xFFFFFF;
        // The field grids start a group at columns 1, 5, 10, 14, 19 and 24; the schema grid has
        // just the one at column 1. The shade is taken from the row colour already chosen, so the
        // striping stays visible inside a darker column.
        const bool gruppo = c == 1 || (!schema && (c == 5 || c == 10 || c == 14 || c == 19 || c == 24));
        if (gruppo)
            s.ColoreSfondo = SchiarisciColore(s.ColoreSfondo, -16);
        // The heading is read at each call, so the colour follows the heading and not a column
        // number. The tests are case-sensitive and run in order: a heading with both "X" and "L"
        // takes the X colour. Colours keep red in the lowest byte and blue in the third, so 128 is
        // dark red and 8388608 (0x800000) is navy.
        const QString titolo = g.cell(c, 0);
        if (titolo.contains(u'X'))
            s.ColoreTesto = 128;
        else if (titolo.contains(u'Y'))
            s.ColoreTesto = 8388608;
        else if (titolo.contains(u'L'))
            s.ColoreTesto = 255;
        // Text columns stay left-aligned and the other columns from 2 on go right. Column 5 is
        // text in a field grid but a right-aligned number in the schema grid, so the two layouts
        // need separate lists.
        const bool testo = c == 1 || (schema ? c == 2 : (c == 5 || c == 14 || c == 24 || c == 25));
        s.ADestra = c >= 2 && !testo;
        return s;
    };
}

// The editor's tabs, whose width the column fitting sets.
class BarraSchede final : public QTabBar {
public:
    using QTabBar::QTabBar;
    // Minimum width of a tab in pixels; 0 leaves the natural widths, since tabSizeHint takes the
    // larger of the two.
    int larghezza = 0;

protected:
    // The set width is a lower bound: with larghezza 159 a tab of natural width 120 grows to 159,
    // while one of 180 keeps 180 and its caption is not cut.
    QSize tabSizeHint(int indice) const override
    {
        QSize s = QTabBar::tabSizeHint(indice);
        s.setWidth(std::max(s.width(), larghezza));
        return s;
    }
};

// A subclass is needed because QTabWidget::setTabBar is protected.
class SchedeModello final : public QTabWidget {
public:
    explicit SchedeModello(QWidget* genitore) : QTabWidget(genitore)
    {
        // The bar is replaced in the constructor because Qt wants setTabBar called before the
        // first tab is added.
        m_barra = new BarraSchede(this);
        setTabBar(m_barra);
    }
    // Called by AdattaColonneModello with an eighth of the window width less one pixel: a window
    // 1280 wide gives 1280 / 8 - 1 = 159.
    void impostaLarghezzaSchede(int larghezza)
    {
        m_barra->larghezza = larghezza;
        // The tab widget lays its bar out again on the layout request.
        m_barra->updateGeometry();
        // The event is posted, not sent, so it must be on the heap: the event queue takes
        // ownership and deletes it after delivery. The new layout appears once the event loop
        // runs.
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }

private:
    // Not owned through this pointer: the bar is a child of the tab widget and is deleted with it.
    BarraSchede* m_barra;
};

// Alternating captions and pattern lists, separated by bars; FiltroDialogo converts the string
// before it goes to the file dialog.
const QString FiltroImmagini =
    QStringLiteral("File|*.jpg;*.jpeg;*.bmp;*.png|File jpeg|*.jpg;*.jpeg|File PNG|*.png|File BitMap|*.bmp");

} // namespace

// Null before an editor is built and after the registered one is destroyed, so callers must test
// it, as ModificaModelloStampa does.
TFormModPdP* TFormModPdP::Istanza() { return g_istanza; }

// Builds the pages, then the command panel, then fills the controls. The order in which the tabs
// are added is a contract: the currentChanged handler below and MostraElemento both address pages
// by index.
TFormModPdP::TFormModPdP(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormModPdP"));
    setWindowTitle(T("Modifica Parametri Modello di Stampa"));
    // The editor lives for the whole run: it gives the headless renderer the
    // program's printer.
    static DocumentoStampante stampante(StampanteProgramma());
    // The printer object is a function-local static, so the pointer handed over stays valid after
    // this window is destroyed, and a second editor would pass the same object again.
    ImpostaStampanteDocumento(&stampante);
    g_istanza = this;

    auto* principale = new QVBoxLayout(this);
    // PageControl1 must really be a SchedeModello: AdattaColonneModello casts it back with
    // static_cast, which checks nothing at run time.
    PageControl1 = new SchedeModello(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    principale->addWidget(PageControl1, 1);
    auto* dimensioni = new QWidget;
    costruisciDimensioni(dimensioni);
    PageControl1->addTab(dimensioni, T("Dimensioni"));
    PageControl1->addTab(nuovaGriglia(GrigliaTestata, "StringGrid1"), T("Dati"));
    PageControl1->addTab(nuovaGriglia(GrigliaDettaglio, "StringGrid3"), DFT(QStringLiteral(" Dettaglio ")));
    auto* costanti = new QWidget;
    auto* lc = new QVBoxLayout(costanti);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(nuovaGriglia(GrigliaCostanti, "StringGrid6"), 1);
    m_aiutoCostanti = new QTextEdit(costanti);
    m_aiutoCostanti->setObjectName(QStringLiteral("RichEdit_Costanti"));
    m_aiutoCostanti->setReadOnly(true);
    m_aiutoCostanti->setMaximumHeight(90);
    // The filter goes on the viewport because a QTextEdit receives its mouse events there, not on
    // the widget itself.
    m_aiutoCostanti->viewport()->installEventFilter(this);
    // The call uses objectName(), so the name must be set beforehand, as it is at the top of the
    // constructor. The returned file name is kept for the double click handled in eventFilter.
    m_fileAiutoCostanti = CaricaTestoRich(objectName(), 108, *m_aiutoCostanti);
    lc->addWidget(m_aiutoCostanti);
    PageControl1->addTab(costanti, DFT(QStringLiteral("Costanti ")));
    PageControl1->addTab(nuovaGriglia(GrigliaSchema, "StringGrid7"), DFT(QStringLiteral(" Schema ")));
    auto* immagini = new QWidget;
    costruisciImmagini(immagini);
    PageControl1->addTab(immagini, T("Immagini"));
    auto* preferenze = new QWidget;
    costruisciPreferenze(preferenze);
    PageControl1->addTab(preferenze, T("Preferenze"));
    auto* pannello = new PannelloGradiente(this);
    pannello->setObjectName(QStringLiteral("Panel_Comandi"));
    costruisciComandi(pannello);
    principale->addWidget(pannello);
    // Connected after the pages and buttons exist. Adding the first tab already emits
    // currentChanged, and the handler ends in aggiornaComandi, which touches buttons made by
    // costruisciComandi.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int scheda) {
        const GrigliaModello griglie[] = {GrigliaNessuna, GrigliaTestata,  GrigliaDettaglio, GrigliaCostanti,
                                          GrigliaSchema,  GrigliaNessuna, GrigliaNessuna};
        // The table follows the tab order: tab 2 gives GrigliaDettaglio, while tabs 0, 5 and 6
        // hold no grid and switch the grid commands off. The clamp turns the index -1 of an empty
        // tab widget into 0.
        m_griglia = griglie[std::clamp(scheda, 0, 6)];
        // A grid fitted while its page was hidden measured a page it never
        // had (its long field names were cut to a few letters): it is
        // fitted again now that its page is shown.
        if (m_griglia != GrigliaNessuna && m_adattaAllaVista[size_t(m_griglia)]) {
            // The mark is cleared so that the refit happens once; later visits to the page keep
            // the widths as they are until AdattaColonneModello sets the mark again.
            m_adattaAllaVista[size_t(m_griglia)] = false;
            adattaGriglia(m_griglia);
        }
        aggiornaComandi();
    });
    ModelloInEditor(ModelloStampa, m_e);
    // Must follow the building of all pages and of the command panel: it ends in
    // aggiornaVisibilita, which reaches widgets on several pages and Button_DuplicaPdf on the
    // panel.
    valoriInControlli();
    aggiornaComandi();
    RicordaPosForm(this, objectName());
    // Without a stored size: a field grid's first group of columns and every
    // bottom button fit on a 1366 x 768 screen.
    resize(std::max(1280, width()), std::max(700, height()));
}

TFormModPdP::~TFormModPdP()
{
    // The test keeps the registration of a newer editor when an older one is destroyed after it.
    if (g_istanza == this)
        g_istanza = nullptr;
}

// Builds the view of one grid of m_e and wires its three inputs: a change of current cell updates
// the commands, Enter or Tab completes the cell that is left, and a double click runs the command
// suited to the cell. The caller places the view in a page, and the view is also kept in m_viste
// for vista().
GridView* TFormModPdP::nuovaGriglia(GrigliaModello g, const char* nome)
{
    auto* v = new GridView(m_e.griglia(g), this);
    v->setObjectName(QString::fromLatin1(nome));
    v->setCellStyle(StileModello(g == GrigliaSchema));
    // These slots must agree with the switch in vista(). A value other than the first three grids
    // falls into slot 3, the schema grid.
    const int indice = g == GrigliaTestata ? 0 : g == GrigliaDettaglio ? 1 : g == GrigliaCostanti ? 2 : 3;
    m_viste[indice] = v;
    // The handler makes this grid the target of the commands. It ignores the column and row of the
    // signal, because aggiornaComandi reads the current cell from the grid.
    connect(v, &GridView::currentCellChanged, this, [this, g](int c, int r) {
        m_griglia = g;
        (void)c;
        (void)r;
        aggiornaComandi();
    });
    // Enter or Tab leaves a cell, edited or not: the cell takes its form and
    // the view moves on as usual.
    v->setKeyHandler([this, g](int tasto) {
        // The grid is fetched from m_e at each key press, and the cell handled is the one still
        // current before the view moves. The last argument tells Enter from Tab.
        const StringGrid& griglia = m_e.griglia(g);
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Tab)
            CellaLasciataModello(m_e, g, griglia.col(), griglia.row(), tasto == Qt::Key_Return);
        return false;
    });
    // A double click acts on the cell (a font, a value table, a flag...):
    // it does not open the cell editor as well.
    v->setEditTriggers(v->editTriggers() & ~QAbstractItemView::DoubleClicked);
    connect(v, &QAbstractItemView::doubleClicked, this, [this, g, v](const QModelIndex& i) {
        // The view's model numbers columns and rows in its own way, so the index is converted to
        // grid coordinates before any cell is touched.
        const int c = v->gridModel()->gridCol(i.column());
        const int r = v->gridModel()->gridRow(i.row());
        // Must come before the branches below: Carattere, Disegno, Colore, Allinea and
        // ValoreDaTabella take no grid argument and work on m_griglia, the first four also on its
        // current cell.
        seleziona(g, c, r);
        const rComandiModello k = ComandiModello(m_e, g, c, r);
        // The order of the branches matters. Columns 10, 24 and 25 also have k.Carattere set, so
        // they must be tested before the general font branch or a double click there would open
        // the font choice. Column 10 is a flag: a true cell is emptied and any other cell takes
        // the true text, so "off" is stored as an empty cell.
        if (g == GrigliaSchema && c == 1 && r >= 1)
            ValoreDaTabella(T("Tipo Figura"), QStringLiteral("TpFigura.tab"), c, r);
        else if (k.Carattere && c == 10)
            m_e.griglia(g).setCell(10, r, EVero(m_e.griglia(g).cell(10, r)) ? QString() : BoolS(true));
        else if (k.Carattere && c == 24)
            ValoreDaTabella(T("Prefisso"), QStringLiteral("TabPdpPrefisso.tab"), c, r);
        else if (k.Carattere && c == 25)
            ValoreDaTabella(T("Suffisso"), QStringLiteral("TabPdpSuffisso.tab"), c, r);
        else if (k.Carattere)
            Carattere();
        else if (k.Disegno)
            Disegno();
        else if (k.Colore)
            Colore();
        else if (k.Allinea)
            Allinea();
    });
    return v;
}

// Gives null for GrigliaNessuna and for values without a view; adattaGriglia and
// AdattaColonneModello test for it.
GridView* TFormModPdP::vista(GrigliaModello g) const
{
    switch (g) {
    case GrigliaTestata:
        return m_viste[0];
    case GrigliaDettaglio:
        return m_viste[1];
    case GrigliaCostanti:
        return m_viste[2];
    case GrigliaSchema:
        return m_viste[3];
    default:
        return nullptr;
    }
}

// Makes one cell the target of the commands. m_griglia and the current cell must both be set
// before aggiornaComandi, which reads them to decide what is enabled.
void TFormModPdP::seleziona(GrigliaModello g, int colonna, int riga)
{
    m_griglia = g;
    m_e.griglia(g).setCurrent(colonna, riga);
    aggiornaComandi();
}

// Runs at each show, so the columns are fitted again whenever the editor opens on another
// template. Grids on hidden pages are fitted provisionally here and again when their page is first
// opened.
void TFormModPdP::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    ApplicaColoreFinestra(this);
    for (GrigliaModello g : {GrigliaTestata, GrigliaDettaglio, GrigliaCostanti, GrigliaSchema})
        StileGriglia(m_e.griglia(g));
    AdattaColonneModello();
}

// ---- Tabs ----

void TFormModPdP::costruisciDimensioni(QWidget* pagina)
{
    auto* l = new QVBoxLayout(pagina);
    auto* f = new QFormLayout;
    // The captions, m_foglio and the tables in valoriInControlli and controlliInValori share one
    // order; the index is the only link between a box and its value, so a change in one needs the
    // same change in the others.
    const char* didascalie[] = {"Altezza foglio",    "Larghezza foglio", "Spazio iniziale", "Spazio a sx",
                                "Y inizio dettaglio", "Y fine dettaglio", "Passo fra due righe del dettaglio"};
    for (int i = 0; i < 7; ++i) {
        // The same limits are used for the clamp in valoriInControlli and must be changed together
        // with it.
        m_foglio[i] = Spin(pagina, -100000, 100000);
        m_foglio[i]->setObjectName(QStringLiteral("SpinEdit%1").arg(i + 1));
        f->addRow(T(didascalie[i]), m_foglio[i]);
    }
    l->addLayout(f);
    m_rettangoli = new QCheckBox(T("Stampare rettangolo intorno ai dati (utile per vedere la lunghezza effettiva dei dati durante la creazione del modello)"),
                                 pagina);
    m_rettangoli->setObjectName(QStringLiteral("CheckBox3"));
    l->addWidget(m_rettangoli);
    costruisciStrumenti(pagina, l);
    l->addStretch(1);
    // A double click on "Altezza foglio" sets the A4 height.
    m_foglio[0]->installEventFilter(this);
}

void TFormModPdP::costruisciStrumenti(QWidget* pagina, QVBoxLayout* l)
{
    // The loop takes the pointers by reference, so it fills the member array. dopoStrumento writes
    // the texts: 0 the horizontal extents, 1 the vertical ones, 2 the position taken from row 14
    // of the header grid.
    for (auto*& t : m_testoEstensioni) {
        t = new QLabel(pagina);
        l->addWidget(t);
    }
    auto* gruppo = new QGroupBox(pagina);
    gruppo->setObjectName(QStringLiteral("GroupBox_Intervallo"));
    auto* g = new QGridLayout(gruppo);
    // The order of these six boxes is the one intervallo() reads: from and to for X, from and to
    // for Y, then the two amounts.
    const char* nomi[] = {"SpinEdit_xDa", "SpinEdit_xA", "SpinEdit_yDa", "SpinEdit_yA", "SpinEdit_xDi", "SpinEdit_yDi"};
    for (int i = 0; i < 6; ++i) {
        m_intervallo[i] = Spin(gruppo, -10000, 10000);
        m_intervallo[i]->setObjectName(QString::fromLatin1(nomi[i]));
    }
    // The lower ends stay at the spin box's initial 0, so the interval first offered is 0 to 999
    // on both axes.
    m_intervallo[1]->setValue(999);
    m_intervallo[3]->setValue(999);
    g->addWidget(new QLabel(QStringLiteral("X"), gruppo), 0, 0);
    g->addWidget(m_intervallo[0], 0, 1);
    g->addWidget(m_intervallo[1], 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Y"), gruppo), 1, 0);
    g->addWidget(m_intervallo[2], 1, 1);
    g->addWidget(m_intervallo[3], 1, 2);
    m_assi[0] = new QCheckBox(QStringLiteral("X"), gruppo);
    m_assi[0]->setObjectName(QStringLiteral("CheckBox_X"));
    m_assi[1] = new QCheckBox(QStringLiteral("Y"), gruppo);
    m_assi[1]->setObjectName(QStringLiteral("CheckBox_Y"));
    g->addWidget(m_assi[0], 0, 3);
    g->addWidget(m_assi[1], 1, 3);
    m_etichettaX = new QLabel(gruppo);
    m_etichettaY = new QLabel(T("trasla la Y di"), gruppo);
    g->addWidget(m_etichettaX, 0, 4);
    g->addWidget(m_intervallo[4], 0, 5);
    g->addWidget(m_etichettaY, 1, 4);
    g->addWidget(m_intervallo[5], 1, 5);
    const char* modi[] = {"Trasla", "Riduci", "Azzera"};
    for (int i = 0; i < 3; ++i) {
        m_modi[i] = new QRadioButton(T(modi[i]), gruppo);
        // The object name is built from the untranslated word, so it stays the same in every
        // language of the interface, while the caption goes through T.
        m_modi[i]->setObjectName(QStringLiteral("RadioButton_") + QLatin1String(modi[i]));
        g->addWidget(m_modi[i], 2, 1 + i);
        connect(m_modi[i], &QRadioButton::toggled, this, [this] { aggiornaStrumenti(); });
    }
    // This already fires aggiornaStrumenti, although m_strumento and the font controls are not
    // built yet. The guard at its start returns early, which relies on those members starting as
    // null.
    m_modi[0]->setChecked(true);
    // Created without a caption, because aggiornaStrumenti sets it according to the chosen mode.
    m_strumento = new QPushButton(gruppo);
    m_strumento->setObjectName(QStringLiteral("Button_Intervallo"));
    g->addWidget(m_strumento, 2, 5);
    l->addWidget(gruppo);
    for (QCheckBox* c : m_assi)
        connect(c, &QCheckBox::toggled, this, [this] { aggiornaStrumenti(); });
    connect(m_strumento, &QPushButton::clicked, this, [this] { StrumentoIntervallo(); });

    auto* caratteri = new QGroupBox(DFT(QStringLiteral(" Utilizza per tutti i dati il seguente carattere ... ")), pagina);
    auto* lc = new QHBoxLayout(caratteri);
    m_faccia = new QLineEdit(caratteri);
    m_faccia->setObjectName(QStringLiteral("Edit_Car"));
    auto* scegli = new QPushButton(T("Carattere"), caratteri);
    m_assegna = new QPushButton(T("Assegna"), caratteri);
    m_assegna->setObjectName(QStringLiteral("Button_Assegna"));
    lc->addWidget(m_faccia, 1);
    lc->addWidget(scegli);
    lc->addWidget(m_assegna);
    // Just the face name is taken from the font dialog, since the box feeds AssegnaCaratteri,
    // which needs nothing else. A cancelled dialog leaves the text alone.
    connect(scegli, &QPushButton::clicked, this, [this] {
        FontScelto f;
        f.Nome = m_faccia->text();
        if (dialogs().chooseFont(f))
            m_faccia->setText(f.Nome);
    });
    connect(m_faccia, &QLineEdit::textChanged, this, [this] { aggiornaStrumenti(); });
    connect(m_assegna, &QPushButton::clicked, this, [this] { AssegnaCaratteri(); });

    auto* dimensioni = new QGroupBox(DFT(QStringLiteral(" Riduci / Aumenta i caratteri ")), pagina);
    auto* ld = new QHBoxLayout(dimensioni);
    m_percento = Spin(dimensioni, 0, 99);
    m_percento->setObjectName(QStringLiteral("SpinEdit_RidCar"));
    auto* riduci = new QRadioButton(T("riduci"), dimensioni);
    // This pair excludes each other apart from the three modes above, because Qt groups radio
    // buttons by parent and each set has its own group box.
    m_aumenta = new QRadioButton(T("aumenta"), dimensioni);
    riduci->setChecked(true);
    m_caratteriPercento = new QPushButton(dimensioni);
    m_caratteriPercento->setObjectName(QStringLiteral("Button_RidCar"));
    ld->addWidget(m_percento);
    ld->addWidget(new QLabel(QStringLiteral("%"), dimensioni));
    ld->addWidget(riduci);
    ld->addWidget(m_aumenta);
    ld->addWidget(m_caratteriPercento);
    ld->addStretch(1);
    // One connection is enough for the pair: choosing "riduci" unchecks m_aumenta, which emits
    // toggled as well.
    connect(m_aumenta, &QRadioButton::toggled, this, [this] { aggiornaStrumenti(); });
    connect(m_caratteriPercento, &QPushButton::clicked, this, [this] { CaratteriPercento(); });

    auto* foglio = new QHBoxLayout;
    auto* centra = new QPushButton(T("Centra lo schema rispetto al foglio"), pagina);
    centra->setObjectName(QStringLiteral("Button_Centra"));
    auto* segue = new QPushButton(T("Imposta la fine del dettaglio al limite della scritta “Segue”"), pagina);
    segue->setObjectName(QStringLiteral("Button_Segue"));
    foglio->addWidget(centra);
    foglio->addWidget(segue);
    foglio->addStretch(1);
    connect(centra, &QPushButton::clicked, this, [this] { Centra(); });
    connect(segue, &QPushButton::clicked, this, [this] { Segue(); });
    auto* riga = new QHBoxLayout;
    riga->addWidget(caratteri, 1);
    riga->addWidget(dimensioni, 1);
    l->addLayout(riga);
    l->addLayout(foglio);
    // First refresh that passes the guard: it sets the captions of the two uncaptioned buttons and
    // hides what does not apply, now that the controls exist.
    aggiornaStrumenti();
}

void TFormModPdP::costruisciImmagini(QWidget* pagina)
{
    auto* l = new QGridLayout(pagina);
    for (int i = 0; i < NumeroImmagini; ++i) {
        ControlliImmagine& c = m_immagini[i];
        c.gruppo = new QGroupBox(DFTSpaziato(QStringLiteral("Immagine %1").arg(i + 1)), pagina);
        auto* g = new QVBoxLayout(c.gruppo);
        c.inserire = new QCheckBox(T("Inserire"), c.gruppo);
        c.inserire->setObjectName(QStringLiteral("CheckBoxIm%1").arg(i + 1));
        g->addWidget(c.inserire);
        // The fields sit in one inner widget so that aggiornaVisibilita can hide them with a
        // single call while the "Inserire" box stays in view.
        c.dettagli = new QWidget(c.gruppo);
        auto* d = new QGridLayout(c.dettagli);
        d->setContentsMargins(0, 0, 0, 0);
        c.nome = new QLineEdit(c.dettagli);
        c.nome->setObjectName(QStringLiteral("EditIm%1").arg(i + 1));
        auto* sfoglia = new QPushButton(T("Sfoglia..."), c.dettagli);
        d->addWidget(new QLabel(T("Nome"), c.dettagli), 0, 0);
        d->addWidget(c.nome, 0, 1, 1, 4);
        d->addWidget(sfoglia, 0, 5);
        const char* didascalie[] = {"da X1", "a X2 (=0 auto)", "da Y1", "a Y2 (=0 auto)"};
        for (int k = 0; k < 4; ++k) {
            c.posizione[k] = Spin(c.dettagli, -100000, 100000);
            // The four values fill two rows of label and box, with column 2 left free for the
            // "Centra" box: k = 1 goes to row 1, columns 3 and 4, and k = 2 to row 2, columns 0
            // and 1.
            d->addWidget(new QLabel(T(didascalie[k]), c.dettagli), 1 + k / 2, (k % 2) * 3);
            d->addWidget(c.posizione[k], 1 + k / 2, (k % 2) * 3 + 1);
        }
        c.centraX = new QCheckBox(T("Centra"), c.dettagli);
        c.centraY = new QCheckBox(T("Centra"), c.dettagli);
        d->addWidget(c.centraX, 1, 2);
        d->addWidget(c.centraY, 2, 2);
        g->addWidget(c.dettagli);
        // Two groups per row: image 3 (i = 2) goes to row 1, column 0. The proposal buttons occupy
        // row 2, so this layout has room for four images.
        l->addWidget(c.gruppo, i / 2, i % 2);
        connect(c.inserire, &QCheckBox::toggled, this, [this] { aggiornaVisibilita(); });
        // The index is captured by value, because the loop variable is gone when the button is
        // clicked. m_riportaPercorso is created after the loop, which is fine since it is read at
        // click time.
        connect(sfoglia, &QPushButton::clicked, this, [this, i] {
            const QString scelto = dialogs().chooseOpenFile(T("File Immagine da inserire"), Cartelle.Archivi,
                                                            m_immagini[i].nome->text(), FiltroDialogo(FiltroImmagini));
            if (scelto.isEmpty())
                return;
            const QString nome = AggiungiEstensione(scelto, QStringLiteral("bmp"));
            // Without the path box ticked the folder is dropped: a choice of "C:/dati/logo.png" is
            // entered as "logo.png".
            m_immagini[i].nome->setText(m_riportaPercorso->isChecked() ? nome : QFileInfo(nome).fileName());
        });
    }
    auto* proposte = new QHBoxLayout;
    const struct {
        const char* nome;
        const char* testo;
        const char* hint;
        PropostaImmagine p;
    } proposteImmagini[] = {
        {"Button_LogoSx", "Logo a sinistra", "Imposta i dati di default del logo in alto a sinistra", PropostaImmagine::LogoSinistra},
        {"Button_LogoDx", "Logo a destra", "Imposta i dati di default del logo in alto a DESTRA", PropostaImmagine::LogoDestra},
        {"Button_Filigrana", "Filigrana", "Imposta i dati di Default per l’effetto filigrana", PropostaImmagine::Filigrana},
        {"Button_PaginaIntera", "Pagina intera",
         "Inserisce l’immagine sull’intera pagina come sfondo. Serve quando si utilizza la stampa su carta intestata per poterla visualizzare nel formato pdf.",
         PropostaImmagine::PaginaIntera},
    };
    for (const auto& v : proposteImmagini) {
        auto* b = new QPushButton(T(v.testo), pagina);
        b->setObjectName(QString::fromLatin1(v.nome));
        b->setToolTip(T(v.hint));
        // Copied out of the table because the table is local to this method: a lambda holding a
        // reference to `v` would outlive it.
        const PropostaImmagine p = v.p;
        connect(b, &QPushButton::clicked, this, [this, p] { Proponi(p); });
        // Remembered because aggiornaVisibilita shows this button only while the first image is
        // inserted.
        if (p == PropostaImmagine::PaginaIntera)
            m_paginaIntera = b;
        proposte->addWidget(b);
    }
    proposte->addStretch(1);
    l->addLayout(proposte, 2, 0, 1, 2);
    m_riportaPercorso = new QCheckBox(T("Riporta percorso file"), pagina);
    m_stretch = new QCheckBox(T("Stampa con Stretch-Draw"), pagina);
    m_stretch->setObjectName(QStringLiteral("CheckBox2"));
    l->addWidget(m_riportaPercorso, 3, 0);
    l->addWidget(m_stretch, 3, 1);
    auto* codice = new QGroupBox(T("Codice a barre del dettaglio"), pagina);
    auto* lc = new QHBoxLayout(codice);
    m_codice = new QCheckBox(T("Inserire"), codice);
    m_codice->setObjectName(QStringLiteral("CheckBox_Cb"));
    lc->addWidget(m_codice);
    m_codiceDettagli = new QWidget(codice);
    auto* ld = new QHBoxLayout(m_codiceDettagli);
    ld->setContentsMargins(0, 0, 0, 0);
    m_cifreCodice = new QCheckBox(T("Stampare le cifre"), m_codiceDettagli);
    ld->addWidget(m_cifreCodice);
    // The order X, top, height and module is the one used by the `codice` table of
    // valoriInControlli and by the reads of m_codiceValori in controlliInValori.
    const char* voci[] = {" X ", "Sopra", " H ", "Spessore"};
    for (int k = 0; k < 4; ++k) {
        m_codiceValori[k] = new QLineEdit(m_codiceDettagli);
        ld->addWidget(new QLabel(DFT(QString::fromLatin1(voci[k])), m_codiceDettagli));
        ld->addWidget(m_codiceValori[k]);
    }
    lc->addWidget(m_codiceDettagli, 1);
    l->addWidget(codice, 4, 0, 1, 2);
    l->setRowStretch(5, 1);
    connect(m_codice, &QCheckBox::toggled, this, [this] { aggiornaVisibilita(); });
}

void TFormModPdP::costruisciPreferenze(QWidget* pagina)
{
    auto* l = new QVBoxLayout(pagina);
    auto* f = new QFormLayout;
    m_annotazione = new QLineEdit(pagina);
    m_annotazione->setObjectName(QStringLiteral("Edit1"));
    // A double click on the empty box fills it with its hint.
    m_annotazione->installEventFilter(this);
    f->addRow(T("Annotazioni"), m_annotazione);
    auto* doppia = new QWidget(pagina);
    auto* ld = new QHBoxLayout(doppia);
    ld->setContentsMargins(0, 0, 0, 0);
    const char* voci[] = {"No", "2 vert.", "2 oriz."};
    // Index 0 means no double print, 1 vertical and 2 horizontal. The three buttons exclude each
    // other because they share the parent `doppia`.
    for (int k = 0; k < 3; ++k) {
        m_doppia[k] = new QRadioButton(T(voci[k]), doppia);
        ld->addWidget(m_doppia[k]);
    }
    f->addRow(T("Stampa doppia"), doppia);
    m_correzione = Spin(pagina, -100, 100);
    f->addRow(T("Aumento/Riduzione del carattere utilizzato nella stampa"), m_correzione);
    m_riduzioneModulo = Spin(pagina, 0, 100);
    f->addRow(T("Riduzione modulo codice a barre in %"), m_riduzioneModulo);
    m_modulo = new QLineEdit(pagina);
    f->addRow(T("Spessore modulo codice a barre"), m_modulo);
    m_maxCaratteri = Spin(pagina, 0, 100000);
    f->addRow(T("Lunghezza max in caratteri del codice a barre"), m_maxCaratteri);
    l->addLayout(f);

    m_separatore = new QCheckBox(T("Inserire una Riga separatrice nel dettaglio"), pagina);
    m_separatore->setObjectName(QStringLiteral("CheckBox_sep"));
    l->addWidget(m_separatore);
    m_separatoreDettagli = new QWidget(pagina);
    auto* ls = new QHBoxLayout(m_separatoreDettagli);
    const char* sep[] = {"da X1", "a X2", "spazio sotto"};
    for (int k = 0; k < 3; ++k) {
        m_separatoreValori[k] = new QLineEdit(m_separatoreDettagli);
        ls->addWidget(new QLabel(T(sep[k]), m_separatoreDettagli));
        ls->addWidget(m_separatoreValori[k]);
    }
    auto* proponi = new QPushButton(T("Proponi"), m_separatoreDettagli);
    proponi->setObjectName(QStringLiteral("Button_ProponiSeparatore"));
    proponi->setToolTip(T("Imposta i parametri di default per la riga separatrice"));
    connect(proponi, &QPushButton::clicked, this, [this] { ProponiSeparatoreModello(); });
    ls->addWidget(proponi);
    // The button doubles as a colour swatch: its background shows the colour, but the value that
    // is saved is m_coloreSeparatore.
    m_separatoreColore = new QPushButton(T("colore"), m_separatoreDettagli);
    m_separatoreColore->setObjectName(QStringLiteral("Panel_sep"));
    ls->addWidget(m_separatoreColore);
    m_soloImporti = new QCheckBox(T("solo su righe con Importi <> 0"), m_separatoreDettagli);
    m_dopo = new QCheckBox(T("dopo"), m_separatoreDettagli);
    ls->addWidget(m_soloImporti);
    ls->addWidget(m_dopo);
    l->addWidget(m_separatoreDettagli);

    m_riduzioneAutomatica = new QCheckBox(T("Ridurre i caratteri in modo automatico"), pagina);
    l->addWidget(m_riduzioneAutomatica);
    m_colonne = new QCheckBox(T("Dettaglio su più colonne"), pagina);
    m_colonne->setObjectName(QStringLiteral("CheckBox9"));
    l->addWidget(m_colonne);
    m_colonneDettagli = new QWidget(pagina);
    auto* lk = new QHBoxLayout(m_colonneDettagli);
    m_numeroColonne = Spin(m_colonneDettagli, 0, 1000);
    m_larghezzaColonne = new QLineEdit(m_colonneDettagli);
    lk->addWidget(new QLabel(T("N. colonne"), m_colonneDettagli));
    lk->addWidget(m_numeroColonne);
    lk->addWidget(new QLabel(T("Larghezza"), m_colonneDettagli));
    lk->addWidget(m_larghezzaColonne);
    lk->addStretch(1);
    l->addWidget(m_colonneDettagli);
    m_dividi = new QCheckBox(T("Dividere le descrizioni lunghe del dettaglio"), pagina);
    m_finale = new QCheckBox(T("Consente di stampare una pagina aggiuntiva finale"), pagina);
    l->addWidget(m_dividi);
    l->addWidget(m_finale);
    l->addStretch(1);

    // m_soloImporti is in the list because it governs another control: m_dopo is visible only
    // while it is checked.
    for (QCheckBox* c : {m_separatore, m_soloImporti, m_colonne})
        connect(c, &QCheckBox::toggled, this, [this] { aggiornaVisibilita(); });
    connect(m_separatoreColore, &QPushButton::clicked, this, [this] {
        m_coloreSeparatore = ScegliColore(m_coloreSeparatore);
        m_separatoreColore->setStyleSheet(QStringLiteral("background: %1").arg(ColoreQt(m_coloreSeparatore).name()));
    });
    // Formats a number when its field is left. The list includes the four m_codiceValori boxes,
    // which costruisciImmagini creates, so that page must be built before this one.
    for (QLineEdit* e : {m_separatoreValori[0], m_separatoreValori[1], m_separatoreValori[2], m_modulo, m_larghezzaColonne,
                         m_codiceValori[0], m_codiceValori[1], m_codiceValori[2], m_codiceValori[3]})
        connect(e, &QLineEdit::editingFinished, this,
                [e] { e->setText(RiformattaCampo(e->text(), false, FormatoCelleVoci)); });
}

void TFormModPdP::costruisciComandi(QWidget* pannello)
{
    // Two rows, so that every button fits a 1366-pixel-wide screen: the
    // cell commands and OK / Annulla above, the row commands below.
    auto* righe = new QVBoxLayout(pannello);
    auto* sopra = new QHBoxLayout;
    auto* sotto = new QHBoxLayout;
    righe->addLayout(sopra);
    righe->addLayout(sotto);
    // The row that receives new buttons. `tasto` captures this pointer by reference, so assigning
    // it another row sends the following buttons there; the order of the calls is thus the order
    // on screen.
    QHBoxLayout* l = sopra;
    auto tasto = [&](const char* nome, const char* testo, auto azione) {
        // An empty caption skips the translation and gives a picture button, whose meaning is then
        // told by the tooltip.
        auto* b = new QPushButton(*testo ? T(testo) : QString(), pannello);
        b->setObjectName(QString::fromLatin1(nome));
        connect(b, &QPushButton::clicked, this, azione);
        l->addWidget(b);
        return b;
    };
    tasto("BitBtn_Importa", "Importa", [this] { Importa(); });
    m_carattere = tasto("Button_Carattere", "Carattere", [this] { Carattere(); });
    m_disegno = tasto("Button_Disegno", "Disegno", [this] { Disegno(); });
    m_colore = tasto("Button_Colore", "Colore", [this] { Colore(); });
    m_allinea = tasto("Button_Allinea", "Allinea", [this] { Allinea(); });
    l = sotto;
    m_duplica = tasto("Button_Duplica", "Duplica riga", [this] { DuplicaRiga(); });
    m_cancella = tasto("Button_Cancella", "Cancella riga", [this] { CancellaRiga(); });
    m_copia = tasto("Button_Copia", "Copia riga in appunti", [this] { CopiaRiga(false); });
    m_aggiungi = tasto("Button_Aggiungi", "Aggiungi riga in appunti", [this] { CopiaRiga(true); });
    CheckBox_Taglia = new QCheckBox(T("Taglia"), pannello);
    CheckBox_Taglia->setObjectName(QStringLiteral("CheckBox_Taglia"));
    l->addWidget(CheckBox_Taglia);
    m_incolla = tasto("Button_Incolla", "Incolla da appunti", [this] { IncollaRiga(); });
    sotto->addStretch(1);
    l = sopra;
    // Buttons with a hint and no caption show a picture alone.
    const auto figura = [](QPushButton* b, const char* nome) {
        b->setIcon(Figura(QString::fromLatin1(nome)));
        return b;
    };
    m_attiva = figura(tasto("Button_Attiva", "", [this] { Attiva(true); }), "attiva");
    m_attiva->setToolTip(T("Consente di attivare il parametro"));
    m_disattiva = figura(tasto("Button_Disattiva", "", [this] { Attiva(false); }), "disattiva");
    m_disattiva->setToolTip(T("Consente di disattivare e non far stampare il parametro presente sulla riga attiva"));
    m_adatta = figura(tasto("Button_Adatta", "", [this] { AdattaColonneModello(); }), "colonne");
    m_adatta->setToolTip(T("Adatta la larghezza delle colonne al contenuto"));
    // ApriCalcolatrice is a replaceable hook and is called only if it is set. The result is
    // discarded, because the calculator is offered here as a plain tool and not as input to a
    // cell.
    figura(tasto("Button_Calcolatrice", "", [] {
               QString risultato;
               if (ApriCalcolatrice)
                   ApriCalcolatrice(QString(), false, risultato);
           }),
           "calcola")
        ->setToolTip(T("Visualizza la calcolatrice interna al programma"));
    m_descrizioni = figura(tasto("Button_Descrizioni", "", [this] { Descrizioni(); }), "tabella");
    m_descrizioni->setToolTip(T("Tabella delle Descrizioni"));
    Button_DuplicaPdf = figura(tasto("Button_DuplicaPdf", "", [this] { DuplicaPdf(); }), "pdf");
    Button_DuplicaPdf->setToolTip(T("Duplica il modello per la stampa in PDF"));
    l->addStretch(1);
    // Ok saves before it accepts, while "Annulla" closes the dialog without writing the file.
    BitBtn_Ok = tasto("BitBtn_Ok", "OK", [this] { Ok(); });
    BitBtn_Annulla = tasto("BitBtn_Annulla", "Annulla", [this] { reject(); });
    // This changes captions alone. Whether a row is cut or copied is decided in CopiaRiga, which
    // reads the check box when the button is pressed.
    connect(CheckBox_Taglia, &QCheckBox::toggled, this, [this](bool taglia) {
        m_copia->setText(taglia ? T("Taglia riga") : T("Copia riga in appunti"));
        m_aggiungi->setText(taglia ? T("Taglia e aggiungi riga") : T("Aggiungi riga in appunti"));
    });
}

// ---- Values ----

void TFormModPdP::valoriInControlli()
{
    // Copies the template values into the controls; controlliInValori is the way back and must
    // cover the same fields in the same order.
    const rModelloStampa& v = m_e.Valori;
    const int64_t foglio[] = {v.AltezzaFoglio,    v.LarghezzaFoglio, v.SpazioIniziale, v.SpazioSinistra,
                              v.YInizioDettaglio, v.YFineDettaglio,  v.PassoDettaglio};
    // The 64-bit value is clamped before the cast, so it cannot wrap when narrowed to int: a
    // stored 250000 shows as 100000, and the next controlliInValori takes that shown value over.
    for (int i = 0; i < 7; ++i)
        m_foglio[i]->setValue(int(std::clamp<int64_t>(foglio[i], -100000, 100000)));
    // This flag is global and not part of the template. ModificaModelloStampa writes it back after
    // the dialog closes.
    m_rettangoli->setChecked(RettangoliDati);
    for (int i = 0; i < NumeroImmagini; ++i) {
        const ImmagineModello& im = v.ImmaginiModello[size_t(i)];
        ControlliImmagine& c = m_immagini[i];
        c.inserire->setChecked(im.Inserire);
        c.nome->setText(im.NomeFile);
        const int64_t p[] = {im.DaX, im.AX, im.DaY, im.AY};
        for (int k = 0; k < 4; ++k)
            c.posizione[k]->setValue(int(std::clamp<int64_t>(p[k], -100000, 100000)));
        c.centraX->setChecked(im.CentraX);
        c.centraY->setChecked(im.CentraY);
    }
    m_stretch->setChecked(v.StampaStretchDraw);
    m_codice->setChecked(v.CodiceDettaglio);
    m_cifreCodice->setChecked(v.CifreCodiceDettaglio);
    const double codice[] = {v.CodiceDettaglioX, v.CodiceDettaglioSopra, v.CodiceDettaglioAltezza,
                             v.CodiceDettaglioModulo};
    for (int k = 0; k < 4; ++k)
        m_codiceValori[k]->setText(Reale(codice[k]));
    m_annotazione->setText(v.Annotazione);
    (v.StampaDoppiaVerticale ? m_doppia[1] : v.StampaDoppiaOrizzontale ? m_doppia[2] : m_doppia[0])->setChecked(true);
    m_correzione->setValue(int(std::clamp<int64_t>(v.CorrezioneCaratteri, -100, 100)));
    m_separatore->setChecked(v.RigaSeparatrice);
    m_separatoreValori[0]->setText(Reale(v.SeparatoreX1));
    m_separatoreValori[1]->setText(Reale(v.SeparatoreX2));
    m_separatoreValori[2]->setText(Reale(v.SeparatoreSpazio));
    // The colour has no control of its own that could hold it, so it is kept in this member and
    // controlliInValori reads it from there.
    m_coloreSeparatore = int(v.SeparatoreColore);
    m_separatoreColore->setStyleSheet(QStringLiteral("background: %1").arg(ColoreQt(m_coloreSeparatore).name()));
    m_soloImporti->setChecked(v.SeparatoreSoloImporti);
    m_dopo->setChecked(v.SeparatoreDopo);
    m_riduzioneAutomatica->setChecked(v.RiduzioneAutomatica);
    m_riduzioneModulo->setValue(int(std::clamp<int64_t>(v.RiduzioneModulo, 0, 100)));
    m_modulo->setText(Reale(v.ModuloNominale));
    m_maxCaratteri->setValue(int(std::clamp<int64_t>(v.MaxCaratteriCodice, 0, 100000)));
    m_colonne->setChecked(v.DettaglioColonne);
    m_numeroColonne->setValue(int(std::clamp<int64_t>(v.NumeroColonneDettaglio, 0, 1000)));
    m_larghezzaColonne->setText(Reale(v.LarghezzaColonneDettaglio));
    m_dividi->setChecked(v.DividiDescrizioni);
    m_finale->setChecked(v.PaginaFinale);
    // Needed although the check boxes are connected to the same method: setChecked emits nothing
    // when the state does not change, so panels could otherwise keep an earlier visibility.
    aggiornaVisibilita();
}

void TFormModPdP::controlliInValori()
{
    // Overwrites the values of m_e with what the controls show. The tools call it first, because
    // dopoStrumento refills the controls from m_e and would otherwise discard edits not yet taken
    // in.
    rModelloStampa& v = m_e.Valori;
    int64_t* foglio[] = {&v.AltezzaFoglio,    &v.LarghezzaFoglio, &v.SpazioIniziale, &v.SpazioSinistra,
                         &v.YInizioDettaglio, &v.YFineDettaglio,  &v.PassoDettaglio};
    for (int i = 0; i < 7; ++i)
        *foglio[i] = m_foglio[i]->value();
    for (int i = 0; i < NumeroImmagini; ++i) {
        ImmagineModello& im = v.ImmaginiModello[size_t(i)];
        const ControlliImmagine& c = m_immagini[i];
        im.Inserire = c.inserire->isChecked();
        im.NomeFile = c.nome->text().trimmed();
        int64_t* p[] = {&im.DaX, &im.AX, &im.DaY, &im.AY};
        for (int k = 0; k < 4; ++k)
            *p[k] = c.posizione[k]->value();
        im.CentraX = c.centraX->isChecked();
        im.CentraY = c.centraY->isChecked();
    }
    // One flag is passed to each numeric read and reported once at the end, when the remaining
    // fields have been stored too, so the user does not get a message per field.
    bool errore = false;
    v.StampaStretchDraw = m_stretch->isChecked();
    v.CodiceDettaglio = m_codice->isChecked();
    v.CifreCodiceDettaglio = m_cifreCodice->isChecked();
    v.CodiceDettaglioX = Reale(m_codiceValori[0], errore);
    v.CodiceDettaglioSopra = Reale(m_codiceValori[1], errore);
    v.CodiceDettaglioAltezza = Reale(m_codiceValori[2], errore);
    v.CodiceDettaglioModulo = Reale(m_codiceValori[3], errore);
    v.Annotazione = m_annotazione->text().trimmed();
    // The "No" button has no value of its own: it is represented by both flags being false.
    v.StampaDoppiaVerticale = m_doppia[1]->isChecked();
    v.StampaDoppiaOrizzontale = m_doppia[2]->isChecked();
    v.CorrezioneCaratteri = m_correzione->value();
    v.RigaSeparatrice = m_separatore->isChecked();
    v.SeparatoreX1 = Reale(m_separatoreValori[0], errore);
    v.SeparatoreX2 = Reale(m_separatoreValori[1], errore);
    v.SeparatoreSpazio = Reale(m_separatoreValori[2], errore);
    v.SeparatoreColore = m_coloreSeparatore;
    v.SeparatoreSoloImporti = m_soloImporti->isChecked();
    // m_dopo is hidden while m_soloImporti is off but may still be ticked, so its state counts
    // only together with the other box.
    v.SeparatoreDopo = m_dopo->isChecked() && v.SeparatoreSoloImporti;
    v.RiduzioneAutomatica = m_riduzioneAutomatica->isChecked();
    v.RiduzioneModulo = m_riduzioneModulo->value();
    v.ModuloNominale = Reale(m_modulo, errore);
    v.MaxCaratteriCodice = m_maxCaratteri->value();
    v.DettaglioColonne = m_colonne->isChecked();
    v.NumeroColonneDettaglio = m_numeroColonne->value();
    v.LarghezzaColonneDettaglio = Reale(m_larghezzaColonne, errore);
    v.DividiDescrizioni = m_dividi->isChecked();
    v.PaginaFinale = m_finale->isChecked();
    ErroreDatiNumerici(errore);
}

void TFormModPdP::aggiornaVisibilita()
{
    for (ControlliImmagine& c : m_immagini)
        c.dettagli->setVisible(c.inserire->isChecked());
    m_codiceDettagli->setVisible(m_codice->isChecked());
    m_separatoreDettagli->setVisible(m_separatore->isChecked());
    // m_dopo lies inside m_separatoreDettagli, so it appears only when that panel is visible as
    // well, whatever is set here.
    m_dopo->setVisible(m_soloImporti->isChecked());
    m_colonneDettagli->setVisible(m_colonne->isChecked());
    m_paginaIntera->setVisible(m_immagini[0].inserire->isChecked());
    // Three conditions must hold: the first image is inserted, the name of the PDF twin is known,
    // and the file being edited is not already that twin. DuplicaPdf makes the last one false, so
    // the button disappears after use.
    Button_DuplicaPdf->setVisible(m_immagini[0].inserire->isChecked() && !m_gemello.isEmpty() && m_file != m_gemello);
}

void TFormModPdP::aggiornaComandi()
{
    // With no active grid there is no cell to ask about, so a default command set is used and
    // griglia() is not called with GrigliaNessuna.
    const StringGrid* g = m_griglia == GrigliaNessuna ? nullptr : &m_e.griglia(m_griglia);
    const rComandiModello k = g ? ComandiModello(m_e, m_griglia, g->col(), g->row()) : rComandiModello{};
    m_carattere->setEnabled(k.Carattere);
    for (QPushButton* b : {m_duplica, m_cancella, m_copia, m_aggiungi, m_incolla, m_adatta})
        b->setEnabled(k.Riga);
    CheckBox_Taglia->setVisible(k.Riga);
    m_disegno->setEnabled(k.Disegno);
    m_colore->setEnabled(k.Colore);
    m_allinea->setEnabled(k.Allinea);
    // At most one of the two is visible: k.Attiva shows the button that activates the row,
    // otherwise the one that deactivates it; both are hidden where k.Allinea is false.
    m_attiva->setVisible(k.Allinea && k.Attiva);
    m_disattiva->setVisible(k.Allinea && !k.Attiva);
    m_descrizioni->setVisible(k.Descrizioni);
}

// ---- Loading and saving ----

void TFormModPdP::impostaFile(const QString& file, const QString& gemello)
{
    // m_file is the target of Ok and m_gemello the name DuplicaPdf switches to. The visibility is
    // refreshed because the PDF button depends on both.
    m_file = file;
    m_gemello = gemello;
    aggiornaVisibilita();
}

// Loads a file's contents into the editor but leaves m_file alone. Importa relies on this: it
// brings in the contents of another template, and Ok still writes to the file being edited.
void TFormModPdP::Carica(const QString& file)
{
    m_riempimento = true;
    CaricaModelloInEditor(file, m_e);
    m_riempimento = false;
    // Commands stay off until a grid page or a cell is chosen, so none can act on a cell selected
    // in the previous template.
    m_griglia = GrigliaNessuna;
    // Measured after the load and before dopoStrumento, which displays these extents. Centra and
    // ProponiSeparatoreModello use them later.
    m_estensioni = EstensioniSchema(ModelloStampa);
    dopoStrumento();
    aggiornaComandi();
}

void TFormModPdP::RaccogliControlli() { controlliInValori(); }

void TFormModPdP::impostaSuggerimentoAnnotazione(const QString& testo) { m_annotazione->setToolTip(testo); }

// ---- Layout tools ----

rIntervallo TFormModPdP::intervallo() const
{
    rIntervallo r;
    // The pointers follow the order of m_intervallo set in costruisciStrumenti, so box 4 feeds xDi
    // and box 5 yDi.
    int* v[] = {&r.xDa, &r.xA, &r.yDa, &r.yA, &r.xDi, &r.yDi};
    for (int i = 0; i < 6; ++i)
        *v[i] = m_intervallo[i]->value();
    r.X = m_assi[0]->isChecked();
    r.Y = m_assi[1]->isChecked();
    // Trasla is the fallback, so the result is defined even in the moment when no mode button is
    // checked.
    r.Modo = m_modi[1]->isChecked() ? ModoIntervallo::Riduci
           : m_modi[2]->isChecked() ? ModoIntervallo::Azzera
                                    : ModoIntervallo::Trasla;
    return r;
}

void TFormModPdP::aggiornaStrumenti()
{
    // Signals can arrive while costruisciStrumenti is still building the page; nothing is touched
    // until the last of these controls exists.
    if (!m_strumento || !m_faccia || !m_caratteriPercento)
        return;
    // What the chosen mode needs is decided by ControlliIntervallo; this method just applies the
    // answer to the button, the axis boxes and the two amounts.
    const rControlliIntervallo k = ControlliIntervallo(intervallo());
    m_strumento->setText(k.Pulsante);
    m_strumento->setEnabled(k.Abilitato);
    for (QCheckBox* c : m_assi)
        c->setVisible(k.Assi);
    m_etichettaX->setText(k.EtichettaX);
    m_etichettaX->setVisible(k.xDi);
    m_intervallo[4]->setVisible(k.xDi);
    m_etichettaY->setVisible(k.yDi);
    m_intervallo[5]->setVisible(k.yDi);
    m_assegna->setVisible(!m_faccia->text().trimmed().isEmpty());
    // Going back to "riduci" also lowers the value, since setMaximum clamps it: 150 entered for an
    // enlargement becomes 99.
    m_caratteriPercento->setText(m_aumenta->isChecked() ? T("Aumenta") : T("Riduci"));
    // Enlarging may go past 99 %; a reduction stays below 100 %.
    m_percento->setMaximum(m_aumenta->isChecked() ? 1000 : 99);
}

// Common last step of loading and of the layout tools: refills the controls from m_e and rewrites
// the three position texts. Control edits not taken in beforehand are lost here.
void TFormModPdP::dopoStrumento()
{
    valoriInControlli();
    m_testoEstensioni[0]->setText(TestoEstensioniOrizzontali(m_estensioni));
    m_testoEstensioni[1]->setText(TestoEstensioniVerticali(m_estensioni));
    bool errore = false;
    RecParDoc2 segue;
    // Row 0 holds the headings, so grid row 14 is element 13 of CampiTestata; columns 3 and 4 give
    // x1 and y1.
    segue.x1 = LeggiCellaReale(m_e.Testata.cell(3, 14), errore);
    segue.y1 = LeggiCellaReale(m_e.Testata.cell(4, 14), errore);
    // A temporary template carrying this one field is enough for TestoPosizioneSegue, and the text
    // then follows the cells in the grid and not what ModelloStampa holds. The read flag is not
    // reported, as this is just a display.
    rModelloStampa m;
    m.CampiTestata[13] = segue;
    m_testoEstensioni[2]->setText(TestoPosizioneSegue(m));
}

void TFormModPdP::StrumentoIntervallo()
{
    controlliInValori();
    // On false the method stops here, so neither the extents nor the controls are refreshed.
    if (!ApplicaIntervallo(m_e, intervallo()))
        return;
    // The refill recomputes the extents.
    m_estensioni = EstensioniSchema(ModelloStampa);
    dopoStrumento();
}

void TFormModPdP::AssegnaCaratteri() { AssegnaCarattere(m_e, m_faccia->text()); }

// The percentage is passed without a sign; the direction travels in the second flag.
void TFormModPdP::CaratteriPercento() { CambiaCaratteri(m_e, m_percento->value(), m_aumenta->isChecked()); }

void TFormModPdP::Centra()
{
    controlliInValori();
    // Works with the extents last measured by Carica or StrumentoIntervallo.
    CentraSchema(m_e, m_estensioni);
    dopoStrumento();
}

void TFormModPdP::Segue()
{
    controlliInValori();
    SegueFineDettaglio(m_e);
    dopoStrumento();
}

void TFormModPdP::Proponi(PropostaImmagine p)
{
    controlliInValori();
    ProponiImmagine(m_e, p);
    dopoStrumento();
}

void TFormModPdP::ProponiSeparatoreModello()
{
    controlliInValori();
    ProponiSeparatore(m_e, m_estensioni);
    dopoStrumento();
}

bool TFormModPdP::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The controls are refilled only if AltezzaA4 answers true. They are taken in first, so that
    // the refill does not undo edits on the other pages.
    if (oggetto == m_foglio[0] && evento->type() == QEvent::MouseButtonDblClick) {
        controlliInValori();
        if (AltezzaA4(m_e))
            dopoStrumento();
    }
    // The hint comes from impostaSuggerimentoAnnotazione; text already entered is never replaced.
    if (oggetto == m_annotazione && evento->type() == QEvent::MouseButtonDblClick && m_annotazione->text().isEmpty())
        m_annotazione->setText(m_annotazione->toolTip());
    // The pointer is tested first because the filter is already installed on m_foglio[0] before
    // the help box is created, and events may pass through here in between.
    if (m_aiutoCostanti && oggetto == m_aiutoCostanti->viewport() && evento->type() == QEvent::MouseButtonDblClick)
        VisualizzaHelp(m_fileAiutoCostanti);
    // The event is passed on in each case, so the double click keeps its normal effect as well.
    return QDialog::eventFilter(oggetto, evento);
}

bool TFormModPdP::rettangoliDati() const { return m_rettangoli->isChecked(); }

// Finds the template element at a point, opens its page and selects its row. A point without an
// element leaves the current page as it is.
void TFormModPdP::MostraElemento(double x, double y)
{
    const rElementoModello el = ElementoAlPunto(ModelloStampa, x, y);
    if (el.Griglia == GrigliaNessuna)
        return;
    // Indexed by the value of GrigliaModello, so the table must change together with that enum.
    const Scheda schede[] = {SchDati, SchDati, SchDati, SchDettaglio, SchDettaglio, SchDettaglio, SchCostanti, SchSchema};
    // The page is changed before the cell is selected: the change runs the currentChanged handler,
    // which sets m_griglia for the page, and seleziona then fixes the grid, column 1 and the row.
    PageControl1->setCurrentIndex(schede[el.Griglia]);
    seleziona(el.Griglia, 1, el.Riga);
}

void TFormModPdP::Ok()
{
    // The file is written before the window closes: should the write fail,
    // the edits stay in the editor.
    controlliInValori();
    // m_file may have been switched to the PDF twin by DuplicaPdf, in which case the original
    // template file is not written.
    if (SalvaModelloDaEditor(m_e, m_file))
        accept();
}

// ---- Commands ----

void TFormModPdP::Importa()
{
    const QString est = EstModelloStampa();
    if (!ScegliFile(T("Parametri da copiare"), T("Copia"), QString(), Cartelle.Archivi, est,
                    T("File parametri") + QStringLiteral("|*.") + est + QStringLiteral("|Tutti *.*|*.*"), QString(),
                    false))
        return;
    // ScegliFile leaves its result in the global FileScelto, which is valid here because a
    // cancelled choice has already returned.
    Carica(FileScelto);
    AdattaColonneModello();
}

void TFormModPdP::Carattere()
{
    // The schema grid describes figures and has no font to set, so it is excluded along with the
    // case of no grid.
    if (m_griglia == GrigliaNessuna || m_griglia == GrigliaSchema)
        return;
    StringGrid& g = m_e.griglia(m_griglia);
    CarattereRigaModello(g, g.col(), g.row());
}

void TFormModPdP::Disegno()
{
    StringGrid& g = m_e.Schema;
    if (m_griglia != GrigliaSchema || g.row() < 1)
        return;
    // The figure type is read from the first character of the cell; one digit is enough for types
    // 1 to 6. A cell starting with "4" opens the picker on type 4, while an empty or non-numeric
    // cell gives 0, which the picker shows as its first item.
    const QString attuale = g.cell(2, g.row()).trimmed();
    int64_t tipo = !attuale.isEmpty() && attuale[0].isDigit() ? attuale[0].digitValue() : 0;
    // On cancel the cell keeps its text, even if it was not a recognised type.
    if (ScegliTipoDisegno(tipo))
        g.setCell(2, g.row(), NomeFigura(tipo));
}

void TFormModPdP::Colore()
{
    StringGrid& g = m_e.Schema;
    // Columns 7 and 9 are the colour cells of the schema grid; in the others the command does
    // nothing.
    if (m_griglia != GrigliaSchema || g.row() < 1 || (g.col() != 7 && g.col() != 9))
        return;
    bool errore = false;
    // Negative numbers are raised to 0, so the colour dialog always starts from a non-negative
    // value.
    const int colore = int(std::max<int64_t>(0, LeggiCellaIntero(g.cell(g.col(), g.row()), errore)));
    g.setCell(g.col(), g.row(), CellaIntero(ScegliColore(colore)));
}

void TFormModPdP::Allinea()
{
    if (m_griglia == GrigliaNessuna || m_griglia == GrigliaSchema)
        return;
    StringGrid& g = m_e.griglia(m_griglia);
    // ScegliAllineamento is passed as a function, so AllineaRigaModello can put the question to
    // the user without depending on the dialog itself.
    AllineaRigaModello(g, g.col(), g.row(), ScegliAllineamento);
}

void TFormModPdP::DuplicaRiga()
{
    if (m_griglia != GrigliaNessuna)
        DuplicaRigaModello(m_e, m_griglia, m_e.griglia(m_griglia).row());
}

void TFormModPdP::CancellaRiga()
{
    if (m_griglia != GrigliaNessuna)
        CancellaRigaModello(m_e, m_griglia, m_e.griglia(m_griglia).row());
}

void TFormModPdP::CopiaRiga(bool aggiungi)
{
    // The cut box is read at this moment, so the same two buttons copy or cut, and `aggiungi`
    // tells whether the row is added to the clipboard rows.
    if (m_griglia != GrigliaNessuna)
        CopiaRigaModello(m_e, m_griglia, m_e.griglia(m_griglia).row(), aggiungi, CheckBox_Taglia->isChecked());
}

void TFormModPdP::IncollaRiga()
{
    if (m_griglia == GrigliaNessuna)
        return;
    StringGrid& g = m_e.griglia(m_griglia);
    // The current cell is noted before the paste and set again afterwards, so the cursor stays in
    // place even if the paste moves it.
    const int colonna = g.col(), riga = g.row();
    IncollaRigaModello(m_e, m_griglia, riga);
    g.setCurrent(colonna, riga);
}

void TFormModPdP::Attiva(bool attiva)
{
    if (m_griglia == GrigliaNessuna || m_griglia == GrigliaSchema)
        return;
    StringGrid& g = m_e.griglia(m_griglia);
    AttivaRigaModello(g, g.row(), attiva);
    // Swaps the activate and deactivate buttons, whose visibility depends on the state just
    // changed.
    aggiornaComandi();
}

void TFormModPdP::adattaGriglia(GrigliaModello g)
{
    // The widths are set in the grid data; the view shows them after applyLook.
    AdattaTutteColonne(m_e.griglia(g));
    if (GridView* v = vista(g))
        v->applyLook();
}

void TFormModPdP::AdattaColonneModello()
{
    for (GrigliaModello g : {GrigliaTestata, GrigliaDettaglio, GrigliaCostanti, GrigliaSchema}) {
        adattaGriglia(g);
        const GridView* v = vista(g);
        // A page that is not showing has no real size to measure against, so its grid is marked
        // and the currentChanged handler fits it again when the page opens.
        m_adattaAllaVista[size_t(g)] = v && !v->isVisible();
    }
    // The tabs share a wide window: an eighth of its width each.
    if (width() > 487)
        static_cast<SchedeModello*>(PageControl1)->impostaLarghezzaSchede(width() / 8 - 1);
}

void TFormModPdP::ValoreDaTabella(const QString& titolo, const QString& file, int colonna, int riga)
{
    // Row 0 is the heading and must not be overwritten. The grid is taken from m_griglia, so
    // callers make sure that it names the grid they mean.
    if (m_griglia == GrigliaNessuna || riga < 1)
        return;
    StringGrid& g = m_e.griglia(m_griglia);
    QString valore;
    // The current cell text is handed to the table window, and the cell is written only when a
    // value was chosen.
    if (ApriTabella(titolo, file, g.cell(colonna, riga), valore))
        g.setCell(colonna, riga, valore);
}

void TFormModPdP::Descrizioni()
{
    // Fills column 1 of the current constants row, whichever column is selected.
    if (m_griglia == GrigliaCostanti)
        ValoreDaTabella(T("delle Descrizioni"), QStringLiteral("DescPdP.tab"), 1, m_e.Costanti.row());
}

void TFormModPdP::DuplicaPdf()
{
    // "OK" then writes the PDF twin, which the renderer uses for PDF.
    m_file = m_gemello;
    // The edited file is now the twin itself, so this hides the duplicate button.
    aggiornaVisibilita();
}

// Opens the registered editor on one template and answers whether it was confirmed. Without an
// editor it answers false and changes nothing.
bool ModificaModelloStampa(const QString& nome, const QString& estensione, double x, double y)
{
    TFormModPdP* e = TFormModPdP::Istanza();
    if (!e)
        return false;
    // Drops a folder and the last extension: "Bolla.v2.mod" gives "Bolla.v2".
    const QString base = QFileInfo(nome.trimmed()).completeBaseName();
    // A listed name finds its file whatever the case of the name on disk.
    const QString file = findExistingPath(NomeFileCompleto(Cartelle.Archivi, base, estensione));
    // A name already ending in "_PDF", in any case, is its own twin, so the duplicate button stays
    // hidden. For "Bolla" the twin is "Bolla_Pdf" in the same folder.
    const bool pdf = nome.trimmed().right(4).compare(QStringLiteral("_PDF"), Qt::CaseInsensitive) == 0;
    const QString gemello = pdf ? file : NomeFileCompleto(Cartelle.Archivi, base + QStringLiteral("_Pdf"), estensione);
    e->Carica(file);
    // Follows Carica because the PDF button depends both on the two names and on the state of the
    // first image just loaded.
    e->impostaFile(file, gemello);
    e->setWindowTitle(DFT(QStringLiteral("Modifica File Parametri ")) + base);
    // Suggests the first word of the name: "Bolla Grande" gives "Bolla".
    e->impostaSuggerimentoAnnotazione(base.section(u' ', 0, 0, QString::SectionSkipEmpty));
    // The same window is reused, so it would otherwise open on the page left last time.
    e->PageControl1->setCurrentIndex(TFormModPdP::SchDimensioni);
    // Both coordinates must be positive to name a point; with 0 the editor stays on its first
    // page.
    if (x > 0 && y > 0)
        e->MostraElemento(x, y);
    const bool confermato = e->exec() == QDialog::Accepted;
    // Taken over after "Annulla" too, because the setting concerns the drawing of the rectangles
    // and is not part of the template file.
    RettangoliDati = e->rettangoliDati();
    return confermato;
}

} // namespace bralvo
