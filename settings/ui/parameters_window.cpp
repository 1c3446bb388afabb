// The program-parameters window: widgets made from the declaration of the
// pages, kept in step with the session's form.
#include "settings/ui/parameters_window.h"

#include "foundation/access_control.h"
#include "foundation/field_help.h"
#include "foundation/file_choice.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/rounding_codes.h"
#include "foundation/settings_register.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/rounding_window.h"
#include "foundation/ui/text_viewers.h"
#include "foundation/ui/wait_window.h"
#include "foundation/ui/window_placement.h"
#include "foundation/working_mode.h"
#include "materials/materials_table.h"
#include "settings/caption_search.h"
#include "settings/general_pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace bralvo {

namespace {

using T = TipoControllo;

// Builds the parameters dialog from a table of declared controls and keeps its widgets in step
// with the session's form. The constructor makes pages, tree, captions and values in that order.
// Afterwards a change by the user goes through cambiato, which copies the widgets into the form,
// has the rules applied there and copies the form back, while m_caricamento silences the signals
// this causes. The buttons hand the form to the session and then close the window, go to the wrong
// field or refill the widgets. ApriFinestraParametri owns the session, which outlives the window
// and is closed after it.
const char* const kFinestra = "FormDatSys";

// The main window's hook to the materials window, handed over at installation:
// it is filled only once the materials window exists.
const ApriTabellaMaterialiFn* g_tabellaMateriali = nullptr;

// This name is the key of m_widget, m_etichette and the form alike, so one declaration finds its
// widget, its caption and its value.
QString nomeDi(const rControlloParametro& c) { return QString::fromLatin1(c.nome); }

// A line edit that tells when it is clicked (the rounding edits open their
// chooser on a click).
class EditCliccabile : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Left empty for ordinary fields, which then behave as a plain line edit.
    std::function<void()> clic;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // The base class goes first, so focus and cursor are settled before the action opens
        // another window.
        QLineEdit::mousePressEvent(e);
        if (clic)
            clic();
    }
};

// Tree of group set 1: roots with their children, each with its page code.
struct Nodo {
    const char* testo;
    // The page code: the same number keys m_pagine and appears as `pagina` in the declarations of
    // the controls.
    int codice;
    std::vector<std::pair<const char*, int>> figli;
};
// The order here is the order on screen, and the first root is the page shown at opening. Texts
// are kept untranslated and go through DFT when the tree is filled.
const std::vector<Nodo>& alberoProgramma()
{
    static const std::vector<Nodo> albero = {
        {"Ottimizzazione", 70, {{"Parametri", 71}}},
        {"Personalizza", 50, {{"DXF", 52}, {"Interfaccia", 51}}},
        {"Stampa", 60, {{"Riportare", 61}, {"Singola", 62}, {"Completa", 63}}},
        {"Taglio", 80, {{"Margini", 81}, {"Resti", 82}}},
        {"Vari", 40, {{"Arrotondamenti", 41}}},
    };
    return albero;
}

// Length fields and number fields reformatted on leaving (and some on Enter)
// with their number format code.
bool riformattaSuInvio(const rControlloParametro& c)
{
    // True for fields reformatted on Enter as well as on leaving; the other number fields wait
    // until the focus has gone.
    return c.tipo == T::Misura || c.riga == 15 || c.riga == 89;
}

} // namespace

// The session is held by reference and must outlive the window. The help box and the page title
// are created before the tree is filled, because filling it already opens a page, which writes to
// them.
TFormDatSys::TFormDatSys(SessioneParametri& sessione, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_sessione(sessione)
{
    setObjectName(QString::fromLatin1(kFinestra));
    setModal(true);
    static const char* const titoli[] = {"Parametri Programma", "Parametri Generali", "Parametri Utente",
                                         "Parametri Misure"};
    // The group is clamped to 1..4 before it becomes an index, so group 3 takes titoli[2],
    // "Parametri Utente", and a number outside the range still gets a title.
    setWindowTitle(DFT(QString::fromLatin1(titoli[std::clamp(sessione.gruppo(), 1, 4) - 1])));

    auto* principale = new QVBoxLayout(this);
    auto* centro = new QHBoxLayout;
    principale->addLayout(centro, 1);

    PageControl_Gruppi = new QTabWidget(this);
    PageControl_Gruppi->setObjectName(QStringLiteral("PageControl_Gruppi"));
    TreeView1 = new QTreeWidget;
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    PageControl_Gruppi->addTab(TreeView1, DFT(QStringLiteral("Gruppi")));
    auto* cerca = new QWidget;
    cerca->setObjectName(QStringLiteral("TabSheet_Cerca"));
    auto* cercaLayout = new QVBoxLayout(cerca);
    Edit_Cerca = new QLineEdit(cerca);
    Edit_Cerca->setObjectName(QStringLiteral("Edit_Cerca"));
    ListBox_Cerca = new QListWidget(cerca);
    ListBox_Cerca->setObjectName(QStringLiteral("ListBox_Cerca"));
    // Long captions wrap rather than hide behind a scroll bar.
    ListBox_Cerca->setWordWrap(true);
    ListBox_Cerca->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Never shown: it holds the raw search results row for row beside the visible list, so that a
    // clicked row can be turned back into its page.
    ListBox_CercaInt = new QListWidget(cerca);
    ListBox_CercaInt->setObjectName(QStringLiteral("ListBox_CercaInt"));
    ListBox_CercaInt->setHidden(true);
    cercaLayout->addWidget(Edit_Cerca);
    cercaLayout->addWidget(ListBox_Cerca, 1);
    // The local variable `cerca` hides the method of the same name, hence the explicit this.
    connect(Edit_Cerca, &QLineEdit::textChanged, this, [this] { this->cerca(); });
    connect(ListBox_Cerca, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* r) { clicRisultato(ListBox_Cerca->row(r)); });
    connect(PageControl_Gruppi, &QTabWidget::currentChanged, this, [this](int scheda) {
        if (scheda == 1)
            Edit_Cerca->setFocus();
    });
    PageControl_Gruppi->addTab(cerca, DFT(QStringLiteral("Cerca")));
    PageControl_Gruppi->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("M")) * 22);
    centro->addWidget(PageControl_Gruppi);

    auto* destra = new QVBoxLayout;
    Label_cf = new QLabel(this);
    Label_cf->setObjectName(QStringLiteral("Label_cf"));
    QFont titolo = Label_cf->font();
    titolo.setBold(true);
    titolo.setPointSize(titolo.pointSize() + 3);
    Label_cf->setFont(titolo);
    destra->addWidget(Label_cf);
    PagineParametri = new QStackedWidget(this);
    PagineParametri->setObjectName(QStringLiteral("PagineParametri"));
    destra->addWidget(PagineParametri, 1);
    centro->addLayout(destra, 1);

    RichEdit_Otz = new QTextEdit(this);
    RichEdit_Otz->setObjectName(QStringLiteral("RichEdit_Otz"));
    RichEdit_Otz->setReadOnly(true);
    RichEdit_Otz->setFixedHeight(fontMetrics().height() * 5);
    principale->addWidget(RichEdit_Otz);

    auto* pannello = new PannelloGradiente(this);
    pannello->setObjectName(QStringLiteral("Panel1"));
    auto* bottoni = new QHBoxLayout(pannello);
    // Makes one button of the bottom bar and stores it in the member passed by reference.
    // Auto-default is off because a dialog would otherwise press such a button on Enter, while
    // here Enter in a field has to reformat it.
    const auto bottone = [&](QPushButton*& b, const char* nome, const char* testo, const char* suggerimento) {
        b = new QPushButton(DFT(QString::fromUtf8(testo)), pannello);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        if (*suggerimento)
            b->setToolTip(DFT(QString::fromUtf8(suggerimento)));
        bottoni->addWidget(b);
    };
    bottone(BitBtn3L, "BitBtn3L", "Carica", "Carica una configurazione precedentemente memorizzata");
    bottone(BitBtn1S, "BitBtn1S", "Salva configurazione", "");
    bottone(Button_RiprDef, "Button_RiprDef", "Valori di default", "Ripristina i valori di default");
    bottone(Button_SavMat, "Button_SavMat", "Salva parametri materiale ", "");
    bottone(Button_DelMat, "Button_DelMat", "Cancella", "");
    bottoni->addStretch(1);
    bottone(BitBtn4_Pt, "BitBtn4_Pt", "OK solo per questo P.T.", "");
    bottone(Button_def, "Button_def", "OK anche per i nuovi P.T.", "");
    bottone(Button_Sav, "Button_Sav", "Salva", "");
    bottone(BitBtn2, "BitBtn2", "Annulla", "");
    principale->addWidget(pannello);

    // Pages come before the tree: costruisciGruppi opens the first node at once, and MostraPagina
    // looks its page up in m_pagine.
    costruisciPagine();
    costruisciGruppi();

    // The buttons of group set 1; the named and per-material sets come with
    // their own commands.
    const bool programma = m_sessione.gruppo() == 1;
    Button_Sav->setVisible(!programma);
    // helpDi reads this property when the mouse enters the button, as it does for the controls of
    // the pages.
    Button_Sav->setProperty("tag", m_sessione.gruppo() == 2 ? 101 : 102);
    for (QPushButton* b : {Button_def, BitBtn4_Pt, Button_RiprDef, BitBtn3L, BitBtn1S})
        b->setVisible(programma);
    for (QPushButton* b : {Button_SavMat, Button_DelMat})
        b->setVisible(m_sessione.setMaterialeOfferto());
    Button_SavMat->setText(DFT(QStringLiteral("Salva parametri materiale ")) + u'"' + m_sessione.contesto().materiale
                           + u'"');
    Button_Sav->setProperty("tag", m_sessione.gruppo() == 2 ? 101 : 102);

    connect(BitBtn4_Pt, &QPushButton::clicked, this, [this] { confermaSoloPiano(); });
    connect(Button_def, &QPushButton::clicked, this, [this] { confermaNuoviPiani(); });
    connect(Button_RiprDef, &QPushButton::clicked, this, [this] { ripristinaPredefiniti(); });
    connect(Button_Sav, &QPushButton::clicked, this, [this] { salva(); });
    connect(BitBtn3L, &QPushButton::clicked, this, [this] { caricaSet(); });
    connect(BitBtn1S, &QPushButton::clicked, this, [this] { salvaSet(); });
    connect(Button_SavMat, &QPushButton::clicked, this, [this] { setMateriale(false); });
    connect(Button_DelMat, &QPushButton::clicked, this, [this] { setMateriale(true); });
    // close() ends in done() through the dialog's own reject, so cancelling follows the same
    // closing steps as the other buttons.
    connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n, int) { clicNodo(n); });

    // Captions before values: this call also fills the combo boxes, and moduloInWidget can select
    // an entry only once the entries exist.
    impostaDidascalie();
    moduloInWidget();
    // Without a stored size the window opens large enough for its largest
    // page, every control shown.
    QSize pagina;
    // Width and height grow separately: pages of 400 by 300 and 300 by 500 give 400 by 500.
    for (const auto& [codice, foglio] : m_pagine)
        pagina = pagina.expandedTo(foglio->sizeHint());
    PagineParametri->setMinimumSize(pagina);
    resize(sizeHint());
    PageControl_Gruppi->setCurrentIndex(0);
    ApplicaColoreFinestra(this);
    // After resize, so that a remembered size can replace the computed one.
    RicordaPosForm(this, QString::fromLatin1(kFinestra));
    // Hints of the whole program while the window exists.
    qApp->installEventFilter(this);
}

// What building one control leaves to the next: the grids of the pages and
// groups, the next row of each, the field a hint-only button stands beside
// and the row of colour swatches.
struct TFormDatSys::Costruzione {
    // Keyed by page code.
    std::map<int, QGridLayout*> griglie;
    // Keyed by the name of the group box; a control finds the grid it belongs in through its
    // `gruppo`.
    std::map<QString, QGridLayout*> gruppi;
    // Next free row of each grid. A grid seen for the first time starts at row 0, because the map
    // creates the entry with zero.
    std::map<QLayout*, int> righe;
    QWidget* precedente = nullptr;
    QHBoxLayout* filaColori = nullptr; // the swatches and their restore button share a row
    int rigaPrecedente = 0;
    // Compared with the grid of a following button: a row number means something only within its
    // own grid.
    QGridLayout* grigliaPrecedente = nullptr;
};

// Goes through the declarations in their order, and that order carries meaning: a group box must
// precede its members, a captioned colour the uncaptioned ones that share its row, and a field the
// button that stands beside it.
void TFormDatSys::costruisciPagine()
{
    const rContestoParametri& ctx = m_sessione.contesto();
    Costruzione s;
    for (int codice : PagineProgramma())
        paginaDi(s, codice);
    for (const rControlloParametro& c : ControlliParametri()) {
        // Without a widget these controls keep the value the form holds, since the loops that copy
        // either way skip names missing from m_widget.
        if (PaginaGenerale(c.pagina) && m_sessione.gruppo() != 2)
            continue; // carried in the form only
        const QString nome = nomeDi(c);
        QLabel* etichetta = nullptr;
        QWidget* w = creaControllo(s, c, nome, etichetta);
        registraControllo(c, nome, w, etichetta, ctx.barre);
    }
    // The stretch goes to the row after the last one used, which takes up the spare height and
    // keeps the controls at the top.
    for (auto& [codice, g] : s.griglie)
        g->setRowStretch(g->rowCount(), 1);
}

// The grid of a page, the page made and added the first time.
QGridLayout* TFormDatSys::paginaDi(Costruzione& s, int codice)
{
    // Asking again for a known code returns the same grid, so controls of one page may be declared
    // apart from each other.
    if (auto it = s.griglie.find(codice); it != s.griglie.end())
        return it->second;
    auto* foglio = new QWidget;
    foglio->setObjectName(QStringLiteral("TabSheet%1").arg(codice));
    auto* g = new QGridLayout(foglio);
    g->setColumnStretch(2, 1);
    m_pagine[codice] = foglio;
    PagineParametri->addWidget(foglio);
    s.griglie[codice] = g;
    return g;
}

// One control in its page or group, with its caption label when it has one
// (`etichetta`), wired to the window's changes.
QWidget* TFormDatSys::creaControllo(Costruzione& s, const rControlloParametro& c, const QString& nome,
                                    QLabel*& etichetta)
{
    // A group's name must already be in s.gruppi: at() throws when the box is declared after its
    // member.
    QGridLayout* g = *c.gruppo ? s.gruppi.at(QString::fromLatin1(c.gruppo)) : paginaDi(s, c.pagina);
    QWidget* padre = g->parentWidget();
    // A reference into the map, so every increment below is kept for the next control of this
    // grid. Entries added to a std::map later do not move it.
    int& riga = s.righe[g];
    QWidget* w = nullptr;
    // Caption in column 0, field in column 1, then on to the next row. The caption stays blank
    // until impostaDidascalie gives it the text.
    const auto conEtichetta = [&](QWidget* campo) {
        etichetta = new QLabel(padre);
        etichetta->setObjectName(QStringLiteral("Label_") + nome);
        g->addWidget(etichetta, riga, 0);
        g->addWidget(campo, riga, 1);
        ++riga;
    };
    switch (c.tipo) {
    case T::Gruppo: {
        auto* box = new QGroupBox(padre);
        auto* interna = new QGridLayout(box);
        interna->setColumnStretch(3, 1);
        // From here on, controls naming this box in `gruppo` are laid out inside it, with a row
        // count of their own.
        s.gruppi[nome] = interna;
        g->addWidget(box, riga++, 0, 1, 3);
        w = box;
        break;
    }
    case T::Etichetta: {
        auto* l = new QLabel(padre);
        // These two are column headings: they sit in row 0 of their column and do not advance the
        // row, which is why the boxes of that group start one row lower.
        if (nome == QLatin1String("Label_St") || nome == QLatin1String("Label_Pdf"))
            g->addWidget(l, 0, c.colonna);
        else
            g->addWidget(l, riga++, 0, 1, 3);
        w = l;
        break;
    }
    case T::Casella: {
        auto* box = new QCheckBox(padre);
        if (QByteArray(c.gruppo) == "GroupBox10") {
            // Page 61: prints in the first column, PDF in the second.
            const int r = 1 + (c.colonna == 0 ? riga++ : riga - 1);
            // With riga at 0, a box of column 0 goes to row 1 and moves riga to 1; the box of the
            // other column then computes 1 + 1 - 1 and lands on row 1 too, beside it.
            g->addWidget(box, r, c.colonna);
        } else {
            g->addWidget(box, riga++, 0, 1, 3);
        }
        connect(box, &QCheckBox::toggled, this, [this, nome] { cambiato(nome); });
        w = box;
        break;
    }
    case T::Opzioni: {
        auto* box = new QGroupBox(padre);
        auto* l = new QHBoxLayout(box);
        // One button per entry, created in order. The copying methods rely on this: the position
        // in findChildren is taken as the entry number.
        for (int i = 0; i < c.voci.size(); ++i) {
            auto* b = new QRadioButton(box);
            b->setObjectName(nome + QStringLiteral("_%1").arg(i));
            l->addWidget(b);
            // Changing the choice toggles two buttons, one off and one on; reacting just to the
            // one switched on handles the change once.
            connect(b, &QRadioButton::toggled, this, [this, nome](bool on) {
                if (on)
                    cambiato(nome);
            });
        }
        l->addStretch(1);
        // The coverage level stands where the advanced fields stand.
        if (nome == QLatin1String("RadioGroup1_Cop"))
            g->addWidget(box, riga, 0, 2, 3);
        else
            g->addWidget(box, riga++, 0, 1, 3);
        w = box;
        break;
    }
    case T::Bottone: {
        // Radio buttons with the same parent exclude each other in Qt, so those declared in one
        // group form a single choice without a button group.
        auto* b = new QRadioButton(padre);
        g->addWidget(b, riga++, 0, 1, 3);
        connect(b, &QRadioButton::toggled, this, [this, nome](bool on) {
            if (on)
                cambiato(nome);
        });
        w = b;
        break;
    }
    case T::Lista:
    case T::ListaTesto: {
        // Left empty here; impostaDidascalie adds the entries, with the signals silenced.
        auto* box = new QComboBox(padre);
        conEtichetta(box);
        connect(box, &QComboBox::currentIndexChanged, this, [this, nome] { cambiato(nome); });
        w = box;
        break;
    }
    case T::Colore: {
        auto* b = new QPushButton(padre);
        b->setAutoDefault(false);
        b->setFixedSize(fontMetrics().height() * 3, fontMetrics().height() + 8);
        // A colour with a caption opens a new row of swatches, and those without one join the row
        // opened last.
        if (!c.didascalia.isEmpty()) {
            auto* fila = new QWidget(padre);
            s.filaColori = new QHBoxLayout(fila);
            s.filaColori->setContentsMargins(0, 0, 0, 0);
            s.filaColori->addStretch(1);
            conEtichetta(fila);
        }
        // Inserted just before the trailing stretch: the first swatch goes to index 0 of a row
        // holding only the stretch, the second to index 1, so the stretch stays last.
        s.filaColori->insertWidget(s.filaColori->count() - 1, b);
        connect(b, &QPushButton::clicked, this, [this, nome] { scegliColore(nome); });
        w = b;
        break;
    }
    case T::Intero: {
        auto* spin = new QSpinBox(padre);
        // Set before the signal is connected, so a value moved by the new range does not count as
        // a change.
        spin->setRange(c.minimo, c.massimo);
        conEtichetta(spin);
        connect(spin, &QSpinBox::valueChanged, this, [this, nome] { cambiato(nome); });
        w = spin;
        break;
    }
    case T::Misura:
    case T::Numero:
    case T::Testo:
    case T::Arrotondamento:
        w = creaCampo(s, c, nome, g, riga, conEtichetta);
        break;
    case T::Pulsante:
        w = creaPulsante(s, c, nome, g, riga);
        break;
    }
    return w;
}

// A number, measure, text or rounding field, with its caption label unless it is
// the default material's; the hint-only button that follows stands beside it.
QWidget* TFormDatSys::creaCampo(Costruzione& s, const rControlloParametro& c, const QString& nome, QGridLayout* g,
                                int& riga, const std::function<void(QWidget*)>& conEtichetta)
{
    QWidget* padre = g->parentWidget();
    auto* edit = new EditCliccabile(padre);
    // A line of the company data holds an address or a long name.
    edit->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) * (c.pagina == 10 ? 60 : 14));
    // A rounding is a code shown in words, so it cannot be typed: the click opens the chooser, and
    // the code itself lives in the form.
    if (c.tipo == T::Arrotondamento) {
        edit->setReadOnly(true);
        // Wide enough for the longest code the chooser makes, in words.
        int larghezza = 0;
        // Measures the words of codes 1 to 40 and keeps the widest.
        for (int codice = 1; codice <= 40; ++codice)
            larghezza = std::max(larghezza, fontMetrics().horizontalAdvance(DescriviArrotondamento(codice)));
        edit->setMinimumWidth(larghezza + fontMetrics().horizontalAdvance(QStringLiteral("00")));
        edit->clic = [this, nome] { scegliArrotondamento(nome); };
    }
    if (c.riga == 2)
        g->addWidget(edit, riga++, 0, 1, 2); // the default material has no label
    else
        conEtichetta(edit);
    // textEdited comes from typing alone, not from setText, so refilling the field does not report
    // a change.
    if (c.tipo != T::Arrotondamento)
        connect(edit, &QLineEdit::textEdited, this, [this, nome] { cambiato(nome); });
    const bool invio = riformattaSuInvio(c);
    // The module thickness is read as typed: only the other numbers
    // are reformatted.
    if ((c.tipo == T::Misura || c.tipo == T::Numero) && nome != QLatin1String("Edit_SpCb2")) {
        connect(edit, &QLineEdit::editingFinished, this, [this, nome, invio, edit] {
            // editingFinished comes on Enter and on leaving; the fields
            // reformatted on leaving only ignore Enter.
            if (invio || !edit->hasFocus())
                riformatta(nome);
        });
    }
    // Remembered for a button declared next. The row was already advanced when the field was
    // placed, so the field's own row is one less.
    s.precedente = edit;
    s.rigaPrecedente = riga - 1;
    s.grigliaPrecedente = g;
    return edit;
}

// A hint-only button, beside the field before it when that field is in the
// same grid.
QWidget* TFormDatSys::creaPulsante(Costruzione& s, const rControlloParametro& c, const QString& nome, QGridLayout* g,
                                   int& riga)
{
    QWidget* padre = g->parentWidget();
    // Hint-only buttons: the materials table, or the rounding chooser.
    const bool materiali = nome == QLatin1String("SpeedButton1");
    auto* b = new QPushButton(Figura(materiali ? QStringLiteral("materiali") : QStringLiteral("modifica")),
                              QString(), padre);
    b->setAutoDefault(false);
    // Buttons of the general pages return from inside this block and never reach the material and
    // rounding wiring below.
    if (PaginaGenerale(c.pagina)) {
        // Hint-only buttons of the general pages: their own pictures,
        // and the form decides what they do.
        b->setIcon(Figura(nome == QLatin1String("Button_ColDef") ? QStringLiteral("colori")
                                                                 : QStringLiteral("codice_barre")));
        connect(b, &QPushButton::clicked, this, [this, nome] { pulsanteGenerale(nome); });
        // The restore button joins the swatches in front of the stretch; the others stand in
        // column 2 beside the field before them.
        if (nome == QLatin1String("Button_ColDef") && s.filaColori)
            s.filaColori->insertWidget(s.filaColori->count() - 1, b);
        else
            g->addWidget(b, s.rigaPrecedente, 2, Qt::AlignLeft);
        return b;
    }
    // When the last field belongs to another grid its row says nothing here, so the button takes a
    // row of its own.
    if (s.grigliaPrecedente == g && s.precedente)
        g->addWidget(b, s.rigaPrecedente, 2, Qt::AlignLeft);
    else
        g->addWidget(b, riga++, 0);
    if (materiali)
        connect(b, &QPushButton::clicked, this, [this] { scegliMateriale(); });
    else {
        // The first seven characters of the button's name are replaced by "Edit_": a name of the
        // form Button_Xyz leads to Edit_Xyz. Button and field must keep matching names.
        const QString edit = QStringLiteral("Edit_") + nome.mid(7);
        connect(b, &QPushButton::clicked, this, [this, edit] { scegliArrotondamento(edit); });
    }
    return b;
}

// The control's name, its help number on every part the mouse enters, and
// the controls of the stock alone hidden in the linear mode.
void TFormDatSys::registraControllo(const rControlloParametro& c, const QString& nome, QWidget* w,
                                    QLabel* etichetta, bool barre)
{
    // Last step for each control. Once it is in m_widget under its name, the copying, captions and
    // focus code can reach it.
    w->setObjectName(nome);
    // The help number rides on the control, on the buttons of its radio
    // group and on its caption label, wherever the mouse enters; a click
    // on a radio button shows its help too.
    QList<QWidget*> parti{w};
    if (etichetta)
        parti << etichetta;
    // For a set of options this finds its radio buttons. A group box is still empty at this point,
    // so its later members do not get the box's help number.
    for (QRadioButton* b : w->findChildren<QRadioButton*>())
        parti << b;
    for (QWidget* parte : parti) {
        parte->setProperty("tag", c.help);
        parte->setProperty("piu1000", c.piu1000);
        if (auto* b = qobject_cast<QRadioButton*>(parte))
            connect(b, &QRadioButton::clicked, this, [this, b] { helpDi(b); });
    }
    // A click into the coverage or time field shows its help.
    if (c.riga == 15 || c.riga == 16)
        w->setProperty("helpClic", true);
    m_widget[nome] = w;
    if (etichetta)
        m_etichette[nome] = etichetta;
    // This is the state before the form is copied in; for a control present in the form,
    // moduloInWidget then sets the visibility from `visibile`.
    if (c.soloPannelli && barre) {
        w->setHidden(true);
        if (etichetta)
            etichetta->setHidden(true);
    }
}

void TFormDatSys::costruisciGruppi()
{
    static const std::vector<Nodo> generali = {{"Generali", 20, {}}, {"Personalizza", 30, {{"Interfaccia", 31}}}};
    static const std::vector<Nodo> utente = {{"Dati Utente", 10, {}}};
    static const std::vector<Nodo> misure = {{"Misure", 40, {}}};
    const int gruppo = m_sessione.gruppo();
    // Groups 2, 3 and 4 have small trees of their own; any other number gets the tree of the
    // program parameters.
    const std::vector<Nodo>& albero = gruppo == 2   ? generali
                                      : gruppo == 3 ? utente
                                      : gruppo == 4 ? misure
                                                    : alberoProgramma();
    TreeView1->clear();
    for (const Nodo& n : albero) {
        auto* radice = new QTreeWidgetItem(TreeView1, QStringList{DFT(QString::fromUtf8(n.testo))});
        // The page code travels with the node; clicNodo and datiErrati read it back from this
        // role.
        radice->setData(0, Qt::UserRole, n.codice);
        for (const auto& [testo, codice] : n.figli) {
            auto* figlio = new QTreeWidgetItem(radice, QStringList{DFT(QString::fromUtf8(testo))});
            figlio->setData(0, Qt::UserRole, codice);
        }
    }
    TreeView1->expandAll();
    // Runs before the form has been copied into the widgets. Page 80 must therefore not be the
    // first root: showing it copies the widgets into the form and would overwrite the values with
    // blank fields.
    clicNodo(TreeView1->topLevelItem(0));
}

void TFormDatSys::clicNodo(QTreeWidgetItem* nodo)
{
    // A page that cannot be shown leaves title and selection as they were. Setting the current
    // item below does not emit itemClicked, so this does not call itself again.
    if (!nodo || !MostraPagina(nodo->data(0, Qt::UserRole).toInt()))
        return;
    Label_cf->setText(nodo->text(0));
    TreeView1->setCurrentItem(nodo);
}

bool TFormDatSys::MostraPagina(int codice)
{
    const auto it = m_pagine.find(codice);
    // A page may exist in the stack and still not belong to the open group; an empty name from
    // NomeGruppo refuses it.
    if (it == m_pagine.end() || NomeGruppo(codice, m_sessione.gruppo()).isEmpty())
        return false;
    PagineParametri->setCurrentWidget(it->second);
    if (codice == 10)
        MostraHelpCampo(33);
    if (codice == 80) {
        // The unit and decimals chosen take effect at once, so the unit
        // suffixes of the cut pages follow them.
        widgetInModulo();
        // The session sees the form and not the widgets, so the copy comes first; the captions
        // come last because they show the unit now in force.
        m_sessione.applicaMisure();
        impostaDidascalie();
    }
    return true;
}

int TFormDatSys::paginaCorrente() const
{
    // Searches the map backwards, from widget to code; 0 means that the page on top is none of
    // those in m_pagine.
    for (const auto& [codice, w] : m_pagine)
        if (w == PagineParametri->currentWidget())
            return codice;
    return 0;
}

void TFormDatSys::impostaDidascalie()
{
    // Filling the lists signals changes that are none of the user's.
    const bool caricamento = m_caricamento;
    m_caricamento = true;
    const ModuloParametri& m = m_sessione.modulo();
    const rContestoParametri& ctx = m_sessione.contesto();
    // Texts are recomputed for each control that has a widget, since they may depend on the form
    // and on the context as well as on the declaration.
    for (const rControlloParametro& c : ControlliParametri()) {
        const auto it = m_widget.find(nomeDi(c));
        if (it == m_widget.end())
            continue;
        const QString testo = DidascaliaControllo(c, m, ctx);
        QWidget* w = it->second;
        if (auto* box = qobject_cast<QGroupBox*>(w)) {
            box->setTitle(testo);
            if (c.tipo == T::Opzioni) {
                // Bounded by both counts, so that neither the buttons nor the declared entries are
                // read past their end.
                const auto bottoni = box->findChildren<QRadioButton*>();
                for (int i = 0; i < bottoni.size() && i < c.voci.size(); ++i)
                    bottoni[i]->setText(DFT(c.voci[i]));
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // Buttons of these two types show a picture or a colour instead of words.
            if (c.tipo != T::Pulsante && c.tipo != T::Colore)
                b->setText(testo);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(testo);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Filled the first time only. Later calls leave the entries alone, which keeps the
            // current choice and any text that moduloInWidget has added.
            if (combo->count() == 0)
                for (int i = 0; i < c.voci.size(); ++i)
                    combo->addItem(VoceControllo(c, i));
        }
        if (auto e = m_etichette.find(nomeDi(c)); e != m_etichette.end())
            e->second->setText(testo);
        if (!c.suggerimento.isEmpty())
            w->setToolTip(DFT(c.suggerimento));
    }
    const bool lineare = ctx.barre;
    // at() throws on a missing name, so both fields have to be built whichever group is open.
    auto* e1 = qobject_cast<QLineEdit*>(m_widget.at(QStringLiteral("Edit1")));
    auto* e2 = qobject_cast<QLineEdit*>(m_widget.at(QStringLiteral("Edit2")));
    e1->setPlaceholderText(DFT(lineare ? QStringLiteral("Profilo") : QStringLiteral("Pannello")));
    e2->setPlaceholderText(DFT(lineare ? QStringLiteral("Profili") : QStringLiteral("Pannelli")));
    // Put back rather than cleared, so a call made while the widgets are being filled would not
    // switch the signals on too early.
    m_caricamento = caricamento;
}

void TFormDatSys::moduloInWidget()
{
    // Each assignment below may emit a change signal. Without the flag, cambiato would read
    // half-filled widgets back into the form and start this method again.
    m_caricamento = true;
    const ModuloParametri& m = m_sessione.modulo();
    for (const rControlloParametro& c : ControlliParametri()) {
        const QString nome = nomeDi(c);
        const auto it = m_widget.find(nome);
        const auto s = m.find(nome);
        // Skips controls that were given no widget and names the form does not know.
        if (it == m_widget.end() || s == m.end())
            continue;
        QWidget* w = it->second;
        const rStatoControllo& v = s->second;
        switch (c.tipo) {
        case T::Casella:
        case T::Bottone: qobject_cast<QAbstractButton*>(w)->setChecked(v.spuntato); break;
        case T::Opzioni: {
            const auto bottoni = w->findChildren<QRadioButton*>();
            for (int i = 0; i < bottoni.size(); ++i)
                bottoni[i]->setChecked(i == v.voce);
            break;
        }
        case T::Lista: qobject_cast<QComboBox*>(w)->setCurrentIndex(v.voce); break;
        case T::ListaTesto: {
            // A text that is no item (a percentage typed into the file) is
            // shown as it stands.
            auto* combo = qobject_cast<QComboBox*>(w);
            int i = combo->findText(DFT(v.testo));
            if (i < 0) {
                // With five entries, a text that matches none of them is appended as index 5 and
                // selected. It stays in the list, so the next refill finds it.
                combo->addItem(v.testo);
                i = combo->count() - 1;
            }
            combo->setCurrentIndex(i);
            break;
        }
        case T::Colore:
            w->setStyleSheet(QStringLiteral("background-color: %1;").arg(ColoreQt(v.voce).name()));
            break;
        case T::Intero: qobject_cast<QSpinBox*>(w)->setValue(v.voce); break;
        case T::Misura:
        case T::Numero:
        case T::Testo:
        case T::Arrotondamento: qobject_cast<QLineEdit*>(w)->setText(v.testo); break;
        default: break;
        }
        // Visibility belongs to the form too, and the caption follows its field.
        const bool mostra = v.visibile;
        w->setHidden(!mostra);
        if (auto e = m_etichette.find(nome); e != m_etichette.end())
            e->second->setHidden(!mostra);
    }
    m_caricamento = false;
}

// The reverse copy. Colours and roundings fall into the default case: their widgets show a colour
// or words, not the code, so scegliColore and scegliArrotondamento write the code straight into
// the form.
void TFormDatSys::widgetInModulo()
{
    ModuloParametri& m = m_sessione.modulo();
    for (const rControlloParametro& c : ControlliParametri()) {
        const QString nome = nomeDi(c);
        const auto it = m_widget.find(nome);
        if (it == m_widget.end())
            continue;
        QWidget* w = it->second;
        rStatoControllo& v = m[nome];
        switch (c.tipo) {
        case T::Casella:
        case T::Bottone: v.spuntato = qobject_cast<QAbstractButton*>(w)->isChecked(); break;
        case T::Opzioni: {
            const auto bottoni = w->findChildren<QRadioButton*>();
            // If no button is checked the entry in the form stays as it was.
            for (int i = 0; i < bottoni.size(); ++i)
                if (bottoni[i]->isChecked())
                    v.voce = i;
            break;
        }
        case T::Lista: v.voce = qobject_cast<QComboBox*>(w)->currentIndex(); break;
        case T::ListaTesto: v.testo = qobject_cast<QComboBox*>(w)->currentText(); break;
        case T::Intero: v.voce = qobject_cast<QSpinBox*>(w)->value(); break;
        case T::Misura:
        case T::Numero:
        case T::Testo: v.testo = qobject_cast<QLineEdit*>(w)->text(); break;
        default: break;
        }
    }
}

void TFormDatSys::cambiato(const QString& nome)
{
    // Signals caused by our own filling stop here.
    if (m_caricamento)
        return;
    // The order matters: first what the user entered goes into the form, then the rules run on it,
    // then the result comes back. Refilling first would wipe out the edit.
    widgetInModulo();
    if (nome == QLatin1String("CheckBox20"))
        SpuntaCalcoloOccorrenti(m_sessione.modulo(), m_sessione.contesto());
    else
        m_sessione.aggiorna();
    moduloInWidget();
    // Captions and visibility may have changed, so the next search rebuilds its index.
    m_indiceVecchio = true;
    // These three controls feed texts shown elsewhere in the window, so the captions are made
    // again after the refill.
    if (nome == QLatin1String("CheckBox30") || nome == QLatin1String("Edit1") || nome == QLatin1String("Edit2"))
        impostaDidascalie();
}

void TFormDatSys::riformatta(const QString& nome)
{
    const rControlloParametro* c = ControlloParametro(nome);
    auto* edit = qobject_cast<QLineEdit*>(m_widget.at(nome));
    if (!c || !edit)
        return;
    // Lengths share the format in force at this moment, while other numbers use the code of their
    // own declaration.
    const int codice = c->tipo == T::Misura ? FormatoLunghezze : c->codice;
    const QString nuovo = RiformattaCampo(edit->text(), c->tipo == T::Misura, codice);
    // Nothing happens when the text is already in shape. Otherwise setText emits no textEdited, so
    // the change has to be reported by hand.
    if (nuovo != edit->text()) {
        edit->setText(nuovo);
        cambiato(nome);
    }
}

// Writes both halves of the value into the form, the code in `voce` and its words in `testo`, and
// touches one widget only. Nothing else is refilled, so what was typed elsewhere stays in its
// widgets.
void TFormDatSys::scegliArrotondamento(const QString& nome)
{
    rStatoControllo& s = m_sessione.modulo()[nome];
    const auto e = m_etichette.find(nome);
    const QString titolo = e != m_etichette.end() ? e->second->text() : QString();
    s.voce = int(ScegliArrotondamento(titolo, s.voce));
    s.testo = DescriviArrotondamento(s.voce);
    qobject_cast<QLineEdit*>(m_widget.at(nome))->setText(s.testo);
}

void TFormDatSys::scegliMateriale()
{
    // Any material of the table may be the default one.
    FiltroMaterialiPannelli.clear();
    // The hook is looked at on each click because it may be filled after installation. With no
    // hook, or when the table answers false, the form is left alone.
    if (!g_tabellaMateriali || !*g_tabellaMateriali
        || !(*g_tabellaMateriali)(DFT(QStringLiteral("Materiale di default")), false, true))
        return;
    const QStringList& scelta = TabellaMateriali.MaterialeSelezionato;
    // Taken first, because the refill at the end would otherwise replace anything not yet in the
    // form.
    widgetInModulo();
    m_sessione.modulo()[QStringLiteral("Edit13")].testo = PrimoCampo(scelta.at(SelCodice));
    // In linear mode that field of the table holds the price, and the pages
    // have no rotation.
    if (ModoPannelli)
        m_sessione.modulo()[QStringLiteral("RadioGroup2")].voce = EVero(PrimoCampo(scelta.at(SelRotazione))) ? 1 : 0;
    moduloInWidget();
}

// Shows the message, then brings the user to the field: title from the tree node, page, focus. A
// field without a widget still gets its page when that page can be shown.
void TFormDatSys::datiErrati(const QString& campo, const char* messaggio)
{
    MostraErrore(QString::fromLatin1(messaggio));
    const int pagina = PaginaControllo(campo);
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == pagina)
            Label_cf->setText((*it)->text(0));
    MostraPagina(pagina);
    if (auto it = m_widget.find(campo); it != m_widget.end())
        it->second->setFocus();
}

void TFormDatSys::confermaSoloPiano()
{
    // The session reads the form, so pending text in the widgets must be copied before it is asked
    // to confirm.
    widgetInModulo();
    QString campo;
    if (m_sessione.confermaSoloPiano(campo) == SessioneParametri::Esito::DatiErrati) {
        datiErrati(campo);
        return;
    }
    close();
}

void TFormDatSys::confermaNuoviPiani()
{
    widgetInModulo();
    QString campo, file;
    // Either failure returns without closing, so the user finds the entries as typed and can try
    // again.
    switch (m_sessione.confermaNuoviPiani(campo, file)) {
    case SessioneParametri::Esito::DatiErrati: datiErrati(campo); return;
    case SessioneParametri::Esito::FileNonScritto:
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), file);
        return;
    case SessioneParametri::Esito::Fatto: close(); return;
    }
}

void TFormDatSys::scegliColore(const QString& nome)
{
    // Both copies are needed: the first saves the other fields into the form, the second paints
    // the swatch with the new code.
    widgetInModulo();
    rStatoControllo& s = m_sessione.modulo()[nome];
    s.voce = ScegliColore(s.voce);
    moduloInWidget();
}

void TFormDatSys::pulsanteGenerale(const QString& nome)
{
    widgetInModulo();
    // Acts on the form alone, hence the copy from the widgets before it and the copy back after
    // it.
    PremiPulsanteGenerale(m_sessione.modulo(), nome);
    moduloInWidget();
}

void TFormDatSys::ripristinaPredefiniti()
{
    // The widgets are deliberately not read here or afterwards: copying them into the form would
    // put the old values over the defaults just set.
    m_sessione.ripristinaPredefiniti();
    impostaDidascalie();
    moduloInWidget();
    m_indiceVecchio = true;
}

namespace {
// Gives a caption, a bar and a pattern, so an extension xyz reads "Parametri |*.xyz".
QString filtroSet() { return DFT(QStringLiteral("Parametri")) + QStringLiteral(" |*.") + EstensioneParametri(); }
} // namespace

// After a set was loaded or written the form may differ in values, units and captions, so
// captions, widgets and search index are all renewed.
void TFormDatSys::dopoSet()
{
    impostaDidascalie();
    moduloInWidget();
    m_indiceVecchio = true;
}

void TFormDatSys::caricaSet()
{
    if (!ScegliFile(DFT(QStringLiteral("Parametri programma da caricare")), QString(), SetParametriScelto,
                    Cartelle.Archivi, EstensioneParametri(), filtroSet(), QString(), false))
        return;
    // Stored before the set is read, so the next dialog starts from this file even when reading
    // fails.
    SetParametriScelto = FileScelto;
    if (m_sessione.caricaSet(FileScelto) == SessioneParametri::Esito::FileNonLetto) {
        MostraErroreTesto(QStringLiteral("Impossibile leggere il file: "), FileScelto);
        return;
    }
    dopoSet();
}

void TFormDatSys::salvaSet()
{
    if (!ScegliFileDaSalvare(DFT(QStringLiteral("Salva parametri programma")), QString(), SetParametriScelto,
                             Cartelle.Archivi, EstensioneParametri(), filtroSet(), QString()))
        return;
    SetParametriScelto = FileScelto;
    scriviSet(FileScelto);
}

// Shared by the named sets and the set of the material. On success the window stays open and shows
// the form as the session left it; on a failure it is not refilled.
void TFormDatSys::scriviSet(const QString& file)
{
    widgetInModulo();
    QString campo;
    switch (m_sessione.salvaSet(file, campo)) {
    case SessioneParametri::Esito::DatiErrati: datiErrati(campo); return;
    case SessioneParametri::Esito::FileNonScritto:
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), file);
        return;
    default: dopoSet(); return;
    }
}

void TFormDatSys::setMateriale(bool cancella)
{
    // An empty name means there is no material in the order, so there is no file to write or
    // delete.
    const QString file = m_sessione.fileSetMateriale();
    if (file.isEmpty()) {
        MostraErrore(QStringLiteral("Nessun materiale presente nella commessa"));
        return;
    }
    // The set dialogs will start from this file, also when the user then declines the question
    // below.
    SetParametriScelto = file;
    if (cancella) {
        if (Chiedi(QStringLiteral("Confermi cancellazione file parametri materiale"))) {
            // Lives to the end of the block, so it is still in place while the file is deleted.
            const ProtectedFileWrite propria(FileDi(SetParametri()));
            CancellaFile(file);
        }
        return;
    }
    if (ConfermaSovrascrittura(file))
        scriviSet(file);
}

// One button serves groups 2, 3 and 4, each with its own call to the session; the last part is for
// the measures. A wrong field or a file that was not written leaves the window open, anything else
// closes it.
void TFormDatSys::salva()
{
    widgetInModulo();
    QString campo, file;
    if (m_sessione.gruppo() == 2) {
        switch (m_sessione.salvaGenerali(campo, file)) {
        case SessioneParametri::Esito::DatiErrati: datiErrati(campo, "Valore numerico errato"); return;
        case SessioneParametri::Esito::FileNonScritto:
            MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), file);
            return;
        default: close(); return;
        }
    }
    if (m_sessione.gruppo() == 3) {
        if (!m_sessione.salvaDatiUtente(file)) {
            MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), file);
            return;
        }
        close();
        return;
    }
    switch (m_sessione.salvaMisure(campo, file)) {
    case SessioneParametri::Esito::DatiErrati: datiErrati(campo); return;
    case SessioneParametri::Esito::FileNonScritto:
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), file);
        return;
    default: close(); return;
    }
}

void TFormDatSys::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The visibility rules run on the form before it is copied, so the window appears with the
    // right fields shown.
    m_sessione.aggiorna();
    moduloInWidget();
    m_help.azzera();
    const int gruppo = m_sessione.gruppo();
    // Group 2 starts with help 104, group 3 with 33, and groups 1 and 4 with 103.
    MostraHelpCampo(gruppo == 2 ? 104 : gruppo == 3 ? 33 : 103);
}

void TFormDatSys::done(int esito)
{
    // Every way of closing ends here: the buttons, the close box and Escape.
    ScriviIndiceRicerca(m_sessione.modulo(), m_sessione.contesto());
    // Undoes the installation at the end of the constructor, so events of the rest of the program
    // no longer pass through this window.
    qApp->removeEventFilter(this);
    QDialog::done(esito);
}

void TFormDatSys::MostraHelpCampo(int numero)
{
    // The switch is the form's: "Visualizzare l'Help dei campi" as filled.
    const auto s = m_sessione.modulo().find(QStringLiteral("CheckBox1"));
    // If the form has no such control, the setting in force decides.
    const bool attivo = s != m_sessione.modulo().end() ? s->second.spuntato : Parametri.HelpCampi;
    const int pagina = m_help.mostra(numero, attivo, ModoBarre);
    // A negative answer means that no page is to be loaded, and the text on show stays.
    if (pagina < 0)
        return;
    const QString file = FileHelpCampo(pagina);
    // Remembers the file for the double click on the help box; after a failed load the name is
    // empty.
    m_fileHelp = CaricaPaginaHelp(file, *RichEdit_Otz) ? file : QString();
}

void TFormDatSys::helpDi(QWidget* controllo)
{
    const QVariant tag = controllo->property("tag");
    // Widgets that were never given a help number have no such property, and the help on show
    // stays.
    if (!tag.isValid())
        return;
    const int numero = NumeroHelpCampo(tag.toInt(), controllo->property("piu1000").toBool());
    if (numero >= 0)
        MostraHelpCampo(numero);
}

bool TFormDatSys::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The filter sits on the application, so it also sees events of objects that are not widgets
    // and of widgets in other windows.
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (!w)
        return QDialog::eventFilter(oggetto, evento);
    switch (evento->type()) {
    case QEvent::Enter: {
        // A help number found through the tooltip wins and works for any window of the program;
        // the `tag` property is read just for widgets inside this one.
        const int suggerito = NumeroHelpSuggerimento(w->toolTip());
        if (suggerito > 0)
            MostraHelpCampo(suggerito);
        else if (isAncestorOf(w))
            helpDi(w);
        break;
    }
    case QEvent::MouseButtonPress:
        if (w->property("helpClic").toBool())
            helpDi(w);
        break;
    case QEvent::MouseButtonDblClick:
        // In a text edit the mouse events go to its viewport, so that is the widget to compare
        // with.
        if (w == RichEdit_Otz->viewport()) {
            VisualizzaHelp(m_fileHelp);
            MostraHelpCampo(-1);
        }
        break;
    default: break;
    }
    // The cases above only look at the event and do not consume it, so the widget still gets its
    // click.
    return QDialog::eventFilter(oggetto, evento);
}

void TFormDatSys::cerca()
{
    // Built on the first search and again after a change marked it old, so typing further letters
    // reuses the same index.
    if (m_indice.size() < 2 || m_indiceVecchio) {
        m_indice = CostruisciIndiceRicerca(m_sessione.modulo(), m_sessione.contesto(), false);
        m_indiceVecchio = false;
    }
    QStringList risultati;
    // When there is no new answer, both lists keep their earlier rows.
    if (!CercaNellIndice(m_indice, Edit_Cerca->text(), risultati))
        return;
    // Both lists are emptied and filled together; the same row number must stand for the same
    // result in each.
    ListBox_Cerca->clear();
    ListBox_CercaInt->clear();
    for (const QString& r : risultati) {
        ListBox_Cerca->addItem(TestoRisultato(r));
        ListBox_Cerca->item(ListBox_Cerca->count() - 1)->setToolTip(TestoRisultato(r).trimmed());
        ListBox_CercaInt->addItem(r);
    }
}

void TFormDatSys::clicRisultato(int riga)
{
    if (riga < 0 || riga >= ListBox_CercaInt->count())
        return;
    // The visible row holds text for reading, so the page is taken from the raw result in the same
    // row of the hidden list.
    const int codice = PaginaRisultato(ListBox_CercaInt->item(riga)->text());
    if (MostraPagina(codice))
        Label_cf->setText(NomeGruppo(codice, m_sessione.gruppo()));
}

bool GruppoParametriDisponibile(int gruppo) { return gruppo >= 1 && gruppo <= 4; }

void ApriFinestraParametri(int gruppo)
{
    if (!GruppoParametriDisponibile(gruppo))
        return;
    // Asked before the session exists, so a refusal reads and changes nothing.
    if (!AccessoModulo(ModuloParametriProgramma))
        return;
    SessioneParametri sessione(gruppo, MaterialeParametri);
    {
        // The inner block destroys the window before the session is closed. The session is
        // declared outside it because the window keeps a reference to it.
        TFormDatSys finestra(sessione, FinestraPrincipale());
        finestra.exec();
    }
    // Called however the window was closed, since the session itself knows whether something was
    // confirmed.
    sessione.chiudi();
}

void InstallaFinestraParametri(std::function<void(int)>& apri, std::function<bool(int)>& offerto,
                               const ApriTabellaMaterialiFn& tabellaMateriali)
{
    // Keeps the address and not a copy, so a hook filled later is seen. The caller's object must
    // therefore live as long as the window can be opened; a temporary would leave a dangling
    // pointer.
    g_tabellaMateriali = &tabellaMateriali;
    apri = ApriFinestraParametri;
    offerto = GruppoParametriDisponibile;
}

} // namespace bralvo
