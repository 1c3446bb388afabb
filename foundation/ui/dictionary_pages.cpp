// The dictionary pages of the window "Interprete": the dictionary grid with
// its maintenance commands, the personalisation grid, the memo page and the
// second dictionary ("Varie"). Each button calls one tool of
// foundation/dictionary_tools.h over the window's grids.
#include "foundation/ui/language_window.h"

#include "foundation/dictionary_tools.h"
#include "foundation/grid_edit.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/pictures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace bralvo {

namespace {

// The two character limits handed to AdattaColonneSemplici: the ordinary column fit uses 30, the
// button for the whole text of the cells uses 999.
constexpr int kCaratteriAdatta = 30;
constexpr int kCaratteriAdattaTutti = 999;
// A column index counted from 0, because it starts a box that runs from 0 to ColonneDizionario -
// 1.
constexpr int kColonnaOrdinaPredefinita = 3;

// The page passed as parent owns the button, so callers may keep or drop the pointer. The caption
// is read as UTF-8 before it goes through DFT, while the object name is plain Latin-1 and is not
// translated. Without a tooltip argument none is set.
QPushButton* bottone(QWidget* genitore, const char* nome, const char* testo, const char* suggerimento = nullptr)
{
    auto* b = new QPushButton(DFT(QString::fromUtf8(testo)), genitore);
    b->setObjectName(QString::fromLatin1(nome));
    if (suggerimento)
        b->setToolTip(DFT(QString::fromUtf8(suggerimento)));
    return b;
}

// Shows only a picture, so the tooltip is the one place where the user can read what the button
// does; that is why it has no default here, unlike in bottone.
QToolButton* bottoneFigura(QWidget* genitore, const char* nome, const char* figura, const char* suggerimento)
{
    auto* b = new QToolButton(genitore);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(Figura(QString::fromLatin1(figura)));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(DFT(QString::fromUtf8(suggerimento)));
    b->setAutoRaise(true);
    return b;
}

QCheckBox* casella(QWidget* genitore, const char* nome, const char* testo)
{
    auto* c = new QCheckBox(DFT(QString::fromUtf8(testo)), genitore);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// The range has to be set before the value: a new QSpinBox runs from 0 to 99 and clamps, so a
// start value of 150 set first would be kept as 99.
QSpinBox* numero(QWidget* genitore, const char* nome, int minimo, int massimo, int valore)
{
    auto* s = new QSpinBox(genitore);
    s->setObjectName(QString::fromLatin1(nome));
    s->setRange(minimo, massimo);
    s->setValue(valore);
    return s;
}

// Takes the text as it is to be shown. Callers pass captions already through DFT, and counters
// such as "0" untouched.
QLabel* etichetta(QWidget* genitore, const char* nome, const QString& testo)
{
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// A grid page: its commands in a row ending with the row label, the grid
// below; a click on a cell shows its row in the label.
void impaginaGriglia(QWidget* pagina, std::initializer_list<QWidget*> comandi, QLabel* etichettaRiga, GridView* vista)
{
    auto* barra = new QHBoxLayout;
    for (QWidget* w : comandi)
        barra->addWidget(w);
    // The stretch takes up the spare width, which keeps the commands at the left and pushes the
    // row label to the right edge.
    barra->addStretch();
    barra->addWidget(etichettaRiga);
    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(barra);
    layout->addWidget(vista, 1);
    // The label is the context object of the connection, so the connection ends with the label and
    // the captured pointer is not used after its deletion.
    QObject::connect(vista, &GridView::cellClicked, etichettaRiga,
                     [etichettaRiga](int, int riga) { etichettaRiga->setText(TestoRigaDizionario(riga)); });
}

// Builds a group title with the line count in brackets: for a caption that DFT leaves as "Testo 1"
// and a count of 3 the result is " Testo 1 (3) ", with a space at both ends. The title is a
// snapshot, so whoever changes a memo from code has to call aggiornaTitoliMemo afterwards.
QString titoloMemo(const char* testo, const QPlainTextEdit* memo)
{
    return u' ' + DFT(QString::fromLatin1(testo)) + QStringLiteral(" (")
           + QString::number(RigheMemo(memo->toPlainText())) + QStringLiteral(") ");
}

} // namespace

// The view is made without a parent; impaginaGriglia or the page's own layout gives it one when it
// is added. The grid itself is a member of the window and is shared with the tools, which work on
// the grid and not on the view.
GridView* TFormInterprete::creaGriglia(StringGrid& griglia, const QString& nome, bool secondaGriglia)
{
    auto* vista = new GridView(griglia);
    vista->setObjectName(nome);
    StileGriglia(griglia);
    // The style function is kept by the view after this call returns, so the flag is captured by
    // value. It tells StileCellaInterprete whether the cell belongs to the second dictionary.
    vista->setCellStyle([secondaGriglia](const StringGrid& g, int colonna, int riga) {
        return StileCellaInterprete(g, colonna, riga, secondaGriglia);
    });
    vista->applyLook();
    return vista;
}

// The order matters: the dictionary is loaded first, because the binding, the headings of the
// second grid and the pages all start from its contents. The page builders then create the
// controls that the two closing calls and the tab handler use.
void TFormInterprete::creaPagineDizionario(const rPagineInterprete& pagine)
{
    // Both cases read the dictionary into the grids; the maintenance pages
    // open on the dictionary, the others on the personalisation.
    CaricaDizionario(&m_dizionario);
    m_dizionario.setFixedRows(1);
    m_dizionario.setFixedCols(1);
    // Kept in a member because the link between the two grids has to last beyond this call. It is
    // made before the Personalizza page, which shows m_grigliaPers.
    m_legame = std::make_unique<LegamePersonalizza>(m_dizionario, m_grigliaPers);
    m_dizionario2.setColCount(ColonneDizionario);
    // The second dictionary starts as a heading row and one more row, so its page has something to
    // show before "Leggi Diz2" is pressed. The headings are copied from row 0 of the loaded
    // dictionary.
    m_dizionario2.setRowCount(2);
    for (int k = 0; k < ColonneDizionario; ++k)
        m_dizionario2.setCell(k, 0, m_dizionario.cell(k, 0));

    // The page pointer is assigned inside the call to addTab. When the option is off the
    // assignment does not run either, and neither do those in creaPaginaDizionario, so code that
    // uses StringGrid_Diz outside that page must test it first, as AdattaColonneInterprete does.
    if (pagine.Dizionario)
        PageControl1->addTab(TabSheet_Dizionario = creaPaginaDizionario(), DFT(QStringLiteral("Dizionario")));
    PageControl1->addTab(TabSheet_Personalizza = creaPaginaPersonalizza(), DFT(QStringLiteral("Personalizza")));
    PageControl1->addTab(TabSheet_Memo = creaPaginaMemo(), DFT(QStringLiteral("Memo")));
    if (pagine.Varie)
        PageControl1->addTab(TabSheet_Varie = creaPaginaVarie(), DFT(QStringLiteral("Varie")));
    PageControl1->setCurrentIndex(0);
    // Connected after the tabs are added and the first is chosen, so building the window does not
    // start a column fit for each change of tab. Later changes fit the grid that has become
    // visible.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { AdattaColonneInterprete(1); });

    ImpostaDidascalieLingua(LinguaIniziale(LinguaCorrente));
    aggiornaTitoliMemo();
}

// The page has no parent here; addTab hands it to the tab widget, and the controls created with it
// as parent go with it. Only the controls needed outside this method are kept in members; the
// others are captured by the lambdas as pointers.
QWidget* TFormInterprete::creaPaginaDizionario()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheet_Dizionario"));
    StringGrid_Diz = creaGriglia(m_dizionario, QStringLiteral("StringGrid_Diz"), false);
    Label_RigaDiz = etichetta(pagina, "Label_RigaDiz", TestoRigaDizionario(1));

    auto* ordina = bottone(pagina, "Button_Ordina", "Ordina", "Ordina il file del Dizionario");
    auto* salva = bottone(pagina, "Button_SalvaDiz", "Salva", "Salva il Dizionario");
    auto* ordinaPrima = casella(pagina, "CheckBox_OrdinaPrima", "Ordina prima");
    auto* adatta = bottoneFigura(pagina, "ToolButton_Adatta", "colonne",
                                 "Consente di ottimizzare la larghezza delle colonne in base al loro contenuto");
    auto* adattaTutti = bottoneFigura(pagina, "ToolButton_Adatta999", "tabella",
                                      "Adatta le colonne al testo intero delle celle");
    auto* cancella = bottone(pagina, "Button_Cancella", "Cancella", "Cancella la riga corrente");
    auto* trova = bottoneFigura(pagina, "ToolButton_Trova", "cerca", "Cerca");
    ToolButton_TrovaSucc = bottoneFigura(pagina, "ToolButton_TrovaSucc", "successiva", "Cerca successivo");
    // There is nothing to continue until a first search has found something; the search lambda
    // below switches the button on.
    ToolButton_TrovaSucc->setEnabled(false);
    auto* copiaPers = bottoneFigura(pagina, "ToolButton_CopiaPers", "copia",
                                    "Copia la colonna Italiano nella colonna Personalizzata");
    auto* duplicati = bottone(pagina, "Button_Duplicati", "Duplicati", "Elimina le frasi duplicate");

    impaginaGriglia(pagina,
                    {ordina, salva, ordinaPrima, adatta, adattaTutti, cancella, trova, ToolButton_TrovaSucc, copiaPers,
                     duplicati},
                    Label_RigaDiz, StringGrid_Diz);
    connect(salva, &QPushButton::clicked, this, [this, salva, ordinaPrima] {
        // The check box is read when the button is pressed, not when the page is built, so the
        // choice in force at that moment decides whether the rows are sorted before saving.
        nascondendo(salva, [this, ordinaPrima] { SalvaDizionario(m_dizionario, ordinaPrima->isChecked()); });
    });
    connect(ordina, &QPushButton::clicked, this, [this, ordina] {
        nascondendo(ordina, [this] { OrdinaDizionarioSuDisco(&m_dizionario); });
    });
    connect(cancella, &QPushButton::clicked, this,
            [this] { CancellaRigaDizionario(m_dizionario, m_dizionario.row()); });
    // One routine for both search buttons: true starts a new search, false goes on from the
    // previous one. Row 0 is left out because it holds the headings. A search without a match
    // disables "next" again, and the label is rewritten in both cases from the grid's current row.
    const auto cerca = [this](bool nuova) {
        const bool trovata = RicercaInGriglia(nuova, m_dizionario, 1, UltimaRigaDizionario(m_dizionario));
        ToolButton_TrovaSucc->setEnabled(trovata);
        Label_RigaDiz->setText(TestoRigaDizionario(m_dizionario.row()));
    };
    connect(trova, &QToolButton::clicked, this, [cerca] { cerca(true); });
    connect(ToolButton_TrovaSucc, &QToolButton::clicked, this, [cerca] { cerca(false); });
    connect(copiaPers, &QToolButton::clicked, this, [this] { CopiaItalianoInPersonalizzata(m_dizionario); });
    connect(duplicati, &QPushButton::clicked, this, [this] { EliminaDuplicati(m_dizionario); });
    connect(adatta, &QToolButton::clicked, this, [this] { AdattaColonneInterprete(0); });
    // Calls the fitting tool directly, since AdattaColonneInterprete works with the limit of 30
    // characters and this button needs 999. No test of visibility is needed: the button can be
    // clicked only while its page is showing.
    connect(adattaTutti, &QToolButton::clicked, this, [this] {
        AdattaColonneSemplici(m_dizionario, 0, m_dizionario.lastCol(), 1, UltimaRigaDizionario(m_dizionario),
                              kCaratteriAdattaTutti);
    });
    return pagina;
}

// Builds the page over m_grigliaPers, a working copy for one language. Its commands change that
// grid alone; the save button is what carries the values back to the dictionary.
QWidget* TFormInterprete::creaPaginaPersonalizza()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheet_Personalizza"));
    StringGrid_Pers = creaGriglia(m_grigliaPers, QStringLiteral("StringGrid_Pers"), false);
    Label_RigaPers = etichetta(pagina, "Label_RigaPers", TestoRigaDizionario(1));
    Button_SalvaPers = bottone(pagina, "Button_SalvaPers", "Salva", "Salva tutti i valori contenuti nella colonna di destra");
    CheckBox_OrdinaPers = casella(pagina, "CheckBox_OrdinaPers", "Ordina");
    CheckBox_OrdinaPers->setToolTip(DFT(QStringLiteral("Indica se si vuole ‘ordinamento prima del salvataggio")));
    ToolButton_AdattaPers = bottoneFigura(pagina, "ToolButton_AdattaPers", "colonne",
                                          "Consente di ottimizzare la larghezza delle colonne in base al loro contenuto");
    Button_Azzera = bottone(pagina, "Button_Azzera", "Azzera", "Cancella tutti i valori contenuti nella colonna di destra");
    auto* copia = bottone(pagina, "Button_Copy12", "Copy 1->2", "Copia la colonna di sinistra nella colonna di destra");

    impaginaGriglia(pagina, {Button_SalvaPers, CheckBox_OrdinaPers, ToolButton_AdattaPers, Button_Azzera, copia},
                    Label_RigaPers, StringGrid_Pers);
    connect(Button_SalvaPers, &QPushButton::clicked, this, [this] {
        nascondendo(Button_SalvaPers, [this] {
            // This step must come first. SalvaDizionario receives only m_dizionario, so the edits
            // of this page have to be written into it for the language in force before it is
            // saved; in the other order the save would miss them.
            RiportaPersonalizza(m_grigliaPers, m_dizionario, LinguaCorrente);
            SalvaDizionario(m_dizionario, CheckBox_OrdinaPers->isChecked());
        });
    });
    connect(Button_Azzera, &QPushButton::clicked, this, [this] {
        // Clearing and copying both overwrite the right column for the whole grid, so each asks
        // first and a refusal leaves the grid as it is.
        if (Chiedi(QStringLiteral("Confermi l’azzeramento di tutti i valori contenuti nella colonna di destra")))
            AzzeraPersonalizza(m_grigliaPers);
    });
    connect(copia, &QPushButton::clicked, this, [this] {
        if (Chiedi(QStringLiteral("Confermi la copia della colonna di sinistra nella colonna di destra")))
            CopiaSinistraDestra(m_grigliaPers);
    });
    connect(ToolButton_AdattaPers, &QToolButton::clicked, this, [this] { AdattaColonneInterprete(2); });
    return pagina;
}

// Builds the page for translating a range of rows as plain text: import fills Testo 1 from the
// grid, the clipboard buttons carry the text out and the translation back into Testo 2, and export
// writes Testo 2 to the grid. The rows are matched by line position, so the number and order of
// the lines must survive the trip.
QWidget* TFormInterprete::creaPaginaMemo()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheet_Memo"));
    // Makes one titled group with its editor and stores both through the reference parameters, so
    // the two calls below fill the four members in the same way.
    const auto memo = [pagina](const char* nomeGruppo, const char* nomeMemo, QGroupBox*& gruppo,
                               QPlainTextEdit*& testo) {
        gruppo = new QGroupBox(pagina);
        gruppo->setObjectName(QString::fromLatin1(nomeGruppo));
        testo = new QPlainTextEdit(gruppo);
        testo->setObjectName(QString::fromLatin1(nomeMemo));
        // Without wrapping, a line on the screen is a line of the text, so the two memos can be
        // compared line against line.
        testo->setLineWrapMode(QPlainTextEdit::NoWrap);
        (new QVBoxLayout(gruppo))->addWidget(testo);
    };
    memo("GroupBox_Testo1", "Memo_Testo1", GroupBox_Testo1, Memo_Testo1);
    memo("GroupBox_Testo2", "Memo_Testo2", GroupBox_Testo2, Memo_Testo2);
    // A default interval supplies the starting numbers, so they are defined in one place, by
    // rIntervalloMemo.
    const rIntervalloMemo iniziale;
    SpinEdit_Da = numero(pagina, "SpinEdit_Da", 1, MassimoRigaMemo, iniziale.Da);
    SpinEdit_A = numero(pagina, "SpinEdit_A", 1, MassimoRigaMemo, iniziale.A);
    auto* precedente = bottoneFigura(pagina, "ToolButton_Precedente", "precedente", "Intervallo precedente");
    auto* successivo = bottoneFigura(pagina, "ToolButton_Successivo", "successiva", "Intervallo successivo");
    auto* importa = bottone(pagina, "Button_Importa", "Importa", "Copia nel Testo 1 le frasi italiane delle righe indicate");
    auto* copiaT1 = bottone(pagina, "Button_CopiaT1", "Copia T1", "Copia il Testo 1 negli appunti");
    auto* incollaT2 = bottone(pagina, "Button_IncollaT2", "Incolla T2", "Incolla gli appunti nel Testo 2");
    auto* esporta = bottone(pagina, "Button_Esporta", "Esporta", "Copia le righe del Testo 2 nella colonna di destra");

    auto* barra = new QHBoxLayout;
    barra->addWidget(etichetta(pagina, "Label_Da", DFT(QStringLiteral("da"))));
    barra->addWidget(SpinEdit_Da);
    barra->addWidget(etichetta(pagina, "Label_A", DFT(QStringLiteral("a"))));
    barra->addWidget(SpinEdit_A);
    for (QWidget* w : std::initializer_list<QWidget*>{precedente, successivo, importa, copiaT1, incollaT2, esporta})
        barra->addWidget(w);
    barra->addStretch();
    auto* testi = new QHBoxLayout;
    testi->addWidget(GroupBox_Testo1);
    testi->addWidget(GroupBox_Testo2);
    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(barra);
    layout->addLayout(testi, 1);

    // Reads the boxes at each call. Import, export and the two step buttons therefore use the
    // range shown when they are pressed.
    const auto intervallo = [this] { return rIntervalloMemo{SpinEdit_Da->value(), SpinEdit_A->value()}; };
    // Each box clamps its own number to 1..MassimoRigaMemo, so a step past either end cannot show
    // a row outside those limits.
    const auto imposta = [this](const rIntervalloMemo& r) {
        SpinEdit_Da->setValue(r.Da);
        SpinEdit_A->setValue(r.A);
    };
    // The two helper lambdas are copied into the connection. A capture by reference would point at
    // locals that are gone once the page is built.
    connect(precedente, &QToolButton::clicked, this, [=] { imposta(IntervalloPrecedente(intervallo())); });
    connect(successivo, &QToolButton::clicked, this, [=] { imposta(IntervalloSuccessivo(intervallo())); });
    connect(importa, &QPushButton::clicked, this, [this, intervallo] {
        // Puts one phrase on each line, in the order returned: three phrases become three lines,
        // and the title then counts them.
        Memo_Testo1->setPlainText(ImportaMemo(m_grigliaPers, intervallo()).join(u'\n'));
        // The old translation belonged to the rows imported before. Left here, an export would
        // write it against the new range.
        Memo_Testo2->clear();
        aggiornaTitoliMemo();
    });
    connect(copiaT1, &QPushButton::clicked, this, [this] {
        // The clipboard functions are replaceable hooks and may be unset; calling an empty
        // std::function would throw.
        if (ScriviAppunti)
            ScriviAppunti(Memo_Testo1->toPlainText());
    });
    connect(incollaT2, &QPushButton::clicked, this, [this] {
        // An empty clipboard keeps the text there for the export.
        const QString testo = LeggiAppunti ? LeggiAppunti() : QString();
        if (!TestoConRighe(RigheAppunti(testo)))
            return;
        Memo_Testo2->setPlainText(testo);
        aggiornaTitoliMemo();
    });
    connect(esporta, &QPushButton::clicked, this, [this, intervallo] {
        // The range is the one in the boxes now, not the one used at import. If the boxes are
        // moved in between, the lines go to other rows: text imported from row 101 and exported
        // with the first box at 201 is meant for row 201 onwards.
        EsportaMemo(m_grigliaPers, intervallo(), RigheAppunti(Memo_Testo2->toPlainText()));
        aggiornaTitoliMemo();
    });
    return pagina;
}

// Builds the page that compares and merges two dictionaries. Its three rows of commands act on the
// files, on the whole dictionaries and on a single row; the grid below shows only the second
// dictionary, and the two read-only fields preview one row of each.
QWidget* TFormInterprete::creaPaginaVarie()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheet_Varie"));
    StringGrid_Diz2 = creaGriglia(m_dizionario2, QStringLiteral("StringGrid_Diz2"), true);
    Edit_Diz2 = new QLineEdit(NomeDizionario2Predefinito(), pagina);
    Edit_Diz2->setObjectName(QStringLiteral("Edit_Diz2"));
    auto* leggi = bottone(pagina, "Button_LeggiDiz2", "Leggi Diz2", "Legge il secondo Dizionario");
    Button_Merge12 = bottone(pagina, "Button_Merge12", "Merge 1 in 2",
                             "Copia nel Dizionario 2 le traduzioni delle sue frasi presenti nel Dizionario");
    Button_Copy21 = bottone(pagina, "Button_Copy21", "Copy 2 in 1", "Sostituisce il Dizionario con il Dizionario 2");
    auto* merge21 = bottone(pagina, "Button_Merge21", "Merge 2 in 1",
                            "Aggiunge al Dizionario le frasi del Dizionario 2 che mancano");
    auto* traduci = bottone(pagina, "Button_TraduciDiz2", "DFT( Diz2 )", "Traduce le frasi del Dizionario 2");
    auto* rileggi = bottone(pagina, "Button_RileggiDiz", "Rileggi Diz", "Rilegge il Dizionario in uso");
    auto* ordina = bottone(pagina, "Button_OrdinaDiz", "Ordina Diz", "Ordina il Dizionario per la colonna indicata");
    SpinEdit_Col = numero(pagina, "SpinEdit_Col", 0, ColonneDizionario - 1, kColonnaOrdinaPredefinita);
    CheckBox_Abilita = casella(pagina, "CheckBox_Abilita", "Abilita");
    CheckBox_Abilita->setToolTip(DFT(QStringLiteral("Abilita Merge 1 in 2 e Copy 2 in 1")));
    Label_Lette = etichetta(pagina, "Label_Lette", QStringLiteral("0"));
    Label_Unite = etichetta(pagina, "Label_Unite", QStringLiteral("0"));
    Label_Copiate = etichetta(pagina, "Label_Copiate", QStringLiteral("0"));
    // A fixed minimum keeps the buttons beside the counters from shifting when a count grows from
    // one digit to several.
    for (QLabel* contatore : {Label_Lette, Label_Unite, Label_Copiate})
        contatore->setMinimumWidth(40);
    SpinEdit_Riga = numero(pagina, "SpinEdit_Riga", 1, CapienzaDizionario, 1);
    SpinEdit_Riga2 = numero(pagina, "SpinEdit_Riga2", 1, CapienzaDizionario, 1);
    Edit_Riga = new QLineEdit(pagina);
    Edit_Riga->setObjectName(QStringLiteral("Edit_Riga"));
    // The field is a preview that aggiornaRigheVarie rewrites, so typing here would be lost and
    // would not reach the grid.
    Edit_Riga->setReadOnly(true);
    Edit_Riga2 = new QLineEdit(pagina);
    Edit_Riga2->setObjectName(QStringLiteral("Edit_Riga2"));
    Edit_Riga2->setReadOnly(true);
    auto* copiaRiga = bottoneFigura(pagina, "ToolButton_CopiaRiga", "copia",
                                    "Copia le traduzioni della riga del Dizionario nella riga del Dizionario 2");

    auto* file = new QHBoxLayout;
    Edit_Diz2->setMinimumWidth(200);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit_Diz2, leggi, Label_Lette, CheckBox_Abilita, Button_Merge12,
                                                     merge21, Label_Unite, Button_Copy21, Label_Copiate})
        file->addWidget(w);
    file->addStretch();
    auto* comandi = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{traduci, rileggi, ordina,
                                                     etichetta(pagina, "Label_Col", DFT(QStringLiteral("col"))),
                                                     SpinEdit_Col})
        comandi->addWidget(w);
    comandi->addStretch();
    auto* righe = new QHBoxLayout;
    righe->addWidget(etichetta(pagina, "Label_Riga", DFT(QStringLiteral("riga"))));
    righe->addWidget(SpinEdit_Riga);
    righe->addWidget(Edit_Riga, 1);
    righe->addWidget(copiaRiga);
    righe->addWidget(etichetta(pagina, "Label_Riga2", DFT(QStringLiteral("riga 2"))));
    righe->addWidget(SpinEdit_Riga2);
    righe->addWidget(Edit_Riga2, 1);
    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(file);
    layout->addLayout(comandi);
    layout->addLayout(righe);
    layout->addWidget(StringGrid_Diz2, 1);

    // Guards the two commands named in the tooltip of the check box. "Merge 2 in 1" is not tied to
    // it and stays available.
    const auto abilita = [this] {
        Button_Merge12->setEnabled(CheckBox_Abilita->isChecked());
        Button_Copy21->setEnabled(CheckBox_Abilita->isChecked());
    };
    // The signal toggled comes only on a change, so the starting state has to be applied by hand:
    // the box begins unchecked and both buttons begin disabled.
    abilita();
    connect(CheckBox_Abilita, &QCheckBox::toggled, this, abilita);
    connect(leggi, &QPushButton::clicked, this, [this] {
        const int lette = LeggiDizionario2(m_dizionario2, m_dizionario, Edit_Diz2->text().trimmed());
        // A negative result leaves the previous count on show, while 0 is a valid count and is
        // written. The widths and the previews below are refreshed in either case.
        if (lette >= 0)
            Label_Lette->setText(QString::number(lette));
        // Starts at row 0, so the headings count towards the width too; the fit of the main
        // dictionary starts at row 1.
        AdattaColonneSemplici(m_dizionario2, 0, m_dizionario2.lastCol(), 0, UltimaRigaDizionario(m_dizionario2),
                              kCaratteriAdatta);
        aggiornaRigheVarie();
    });
    // Both merges report in Label_Unite, so it shows the result of whichever ran last. The main
    // dictionary is the first argument in either direction; the function called decides which grid
    // is changed.
    connect(Button_Merge12, &QPushButton::clicked, this,
            [this] { Label_Unite->setText(QString::number(UnisciTraduzioni(m_dizionario, m_dizionario2))); });
    connect(merge21, &QPushButton::clicked, this,
            [this] { Label_Unite->setText(QString::number(AggiungiFrasiNuove(m_dizionario, m_dizionario2))); });
    connect(Button_Copy21, &QPushButton::clicked, this,
            [this] { Label_Copiate->setText(QString::number(CopiaDiz2InDiz(m_dizionario, m_dizionario2))); });
    connect(traduci, &QPushButton::clicked, this, [this] { TraduciDiz2(m_dizionario2); });
    connect(rileggi, &QPushButton::clicked, this, [] { CaricaDizionario(); });
    connect(ordina, &QPushButton::clicked, this, [this] { OrdinaDizionario(m_dizionario, SpinEdit_Col->value()); });
    connect(SpinEdit_Riga, &QSpinBox::valueChanged, this, [this] { aggiornaRigheVarie(); });
    connect(SpinEdit_Riga2, &QSpinBox::valueChanged, this, [this] { aggiornaRigheVarie(); });
    // A click puts the same row number in both boxes, and their valueChanged signals refresh the
    // previews. The boxes start at 1, so a click reported for row 0 selects row 1.
    connect(StringGrid_Diz2, &GridView::cellClicked, this, [this](int, int riga) {
        SpinEdit_Riga->setValue(riga);
        SpinEdit_Riga2->setValue(riga);
    });
    connect(copiaRiga, &QToolButton::clicked, this, [this] {
        CopiaRigaInDiz2(m_dizionario, m_dizionario2, SpinEdit_Riga2->value());
        // Copying changes cells but not the row numbers, so no valueChanged signal arrives and the
        // preview has to be refreshed here.
        aggiornaRigheVarie();
    });
    // The boxes got their starting value before the signals were connected, so the first previews
    // are filled by this call.
    aggiornaRigheVarie();
    return pagina;
}

// Has to be called after every change made to the memos from code, since nothing here listens to
// their text. The test on the first group is enough for all four controls, because creaPaginaMemo
// creates them together.
void TFormInterprete::aggiornaTitoliMemo()
{
    if (!GroupBox_Testo1)
        return;
    GroupBox_Testo1->setTitle(titoloMemo("Testo 1", Memo_Testo1));
    GroupBox_Testo2->setTitle(titoloMemo("Testo 2", Memo_Testo2));
}

// Shows column 1 of the chosen row of each dictionary. The two row numbers are independent, so
// phrases that stand at different positions can be set side by side.
void TFormInterprete::aggiornaRigheVarie()
{
    Edit_Riga->setText(m_dizionario.cell(1, SpinEdit_Riga->value()));
    Edit_Riga2->setText(m_dizionario2.cell(1, SpinEdit_Riga2->value()));
}

// Runs the work synchronously with its button hidden. The button cannot be pressed a second time
// until the work has returned, and its return tells the user that the work is over.
void TFormInterprete::nascondendo(QWidget* bottone, const std::function<void()>& lavoro)
{
    bottone->setVisible(false);
    lavoro();
    bottone->setVisible(true);
}

// The argument picks the grids: 0 the dictionary, 2 the personalisation, 1 both. A grid is fitted
// only if it exists and is visible, so the tab handler can pass 1 and have just the page on show
// measured: with Personalizza open the first test fails and the second passes. On the Memo page
// neither grid is visible and nothing happens.
void TFormInterprete::AdattaColonneInterprete(int quali)
{
    if ((quali == 0 || quali == 1) && StringGrid_Diz && StringGrid_Diz->isVisible())
        AdattaColonneSemplici(m_dizionario, 0, m_dizionario.lastCol(), 1, UltimaRigaDizionario(m_dizionario),
                              kCaratteriAdatta);
    if ((quali == 2 || quali == 1) && StringGrid_Pers && StringGrid_Pers->isVisible())
        AdattaColonneSemplici(m_grigliaPers, 0, m_grigliaPers.lastCol(), 0, UltimaRigaDizionario(m_dizionario),
                              kCaratteriAdatta);
}

} // namespace bralvo
