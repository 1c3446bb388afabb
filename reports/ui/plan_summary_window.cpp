// The summary window (see plan_summary_window.h).
#include "reports/ui/plan_summary_window.h"

#include "foundation/grid_edit.h"
#include "foundation/grid_file.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/program_parameters.h"
#include "foundation/qt_translations.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/window_placement.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace bralvo {

namespace {

// Builds the dialog that shows a cutting plan's summary and, on a second table, the balance of the
// job. Dati and Lavoro hold the contents in grids of their own. The two table widgets are copies,
// filled again by mostraGriglie after a command has changed a grid. CreaRiepilogo builds the
// summary and empties the job balance, which RicalcolaCommessa then computes from Dati. Both read
// the input fields through leggiNumeri first and share the m_occupato flag, so neither can start
// while the other runs. The constructor creates the pages and loads the start values before wiring
// the commands and building the first summary.
QColor colore(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

using ColoriFn = std::function<ColoriCella(int colonna, int riga)>;

// Row 0 of the grid becomes the header and grid row r becomes table row r - 1, so a grid of 5 rows
// fills 4 table rows. Code that goes from one to the other must add or subtract that 1. The colour
// callback receives grid coordinates, not table ones.
void copiaGriglia(const StringGrid& g, QTableWidget* t, bool modificabile, int colonnaModificabile,
                  const ColoriFn& colori, const QList<int>& aSinistra, const QList<int>& aDestra)
{
    // Setting items makes the table emit cellChanged, which the window answers by writing the cell
    // back into the grid. Blocking the signals keeps the copy one-way.
    t->blockSignals(true);
    t->setColumnCount(g.colCount());
    t->setRowCount(std::max(0, g.rowCount() - 1));
    QStringList titoli;
    for (int c = 0; c < g.colCount(); ++c)
        titoli << g.cell(c, 0);
    t->setHorizontalHeaderLabels(titoli);
    for (int r = 1; r < g.rowCount(); ++r)
        for (int c = 0; c < g.colCount(); ++c) {
            auto* item = new QTableWidgetItem(g.cell(c, r));
            // At most one column can be edited, and only when modificabile is set; the others lose
            // the editable flag but can still be selected.
            if (!(modificabile && c == colonnaModificabile))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            const ColoriCella k = colori(c, r);
            // colore takes the lowest byte as red and the third as blue, so 0x0000FF gives pure
            // red and 0xFF0000 pure blue.
            item->setForeground(colore(k.Testo));
            item->setBackground(colore(k.Sfondo));
            // A column in neither list is centred; one in both lists would be left-aligned,
            // because aSinistra is tested first.
            item->setTextAlignment(Qt::AlignVCenter
                                   | (aSinistra.contains(c) ? Qt::AlignLeft
                                                            : aDestra.contains(c) ? Qt::AlignRight : Qt::AlignHCenter));
            // The table takes ownership of the item and deletes the one it replaces, so pointers
            // to items must not be kept across a redraw.
            t->setItem(r - 1, c, item);
        }
    // Locked widths come from the grid. Otherwise the columns are fitted to the new contents at
    // each copy, which discards any width the user has dragged.
    if (!g.LarghezzeBloccate)
        t->resizeColumnsToContents();
    else
        for (int c = 0; c < g.colCount(); ++c)
            t->setColumnWidth(c, g.colWidth(c));
    t->blockSignals(false);
}

// A radio group of the parameters: caption and three items.
QGroupBox* gruppo(const QString& titolo, const QStringList& voci, int scelta, QWidget* genitore,
                  const std::function<void(int)>& cambiata)
{
    // The title and the items are shown as they arrive, so callers pass them translated. The
    // parent owns the box, and the box owns the buttons and their group.
    auto* box = new QGroupBox(titolo, genitore);
    auto* l = new QHBoxLayout(box);
    auto* bottoni = new QButtonGroup(box);
    for (int i = 0; i < voci.size(); ++i) {
        auto* r = new QRadioButton(voci[i], box);
        r->setChecked(i == scelta);
        // The id of a button is its position in voci, so the callback receives 0 for the first
        // item, 1 for the second, and the parameters store that same number.
        bottoni->addButton(r, i);
        l->addWidget(r);
    }
    // idClicked comes only from a click, so setChecked above doesn't run the callback.
    QObject::connect(bottoni, &QButtonGroup::idClicked, box, cambiata);
    return box;
}

// testo must arrive translated, while suggerimento is translated here; a null suggerimento leaves
// the box without a tooltip.
QCheckBox* casella(const QString& testo, const char* suggerimento, bool valore, QWidget* genitore,
                   const std::function<void(bool)>& cambiata)
{
    auto* c = new QCheckBox(testo, genitore);
    // The value is set before the signal is connected. The callback would otherwise run during
    // construction, when widgets it touches may not exist yet.
    c->setChecked(valore);
    if (suggerimento)
        c->setToolTip(DFT(QString::fromUtf8(suggerimento)));
    QObject::connect(c, &QCheckBox::toggled, c, cambiata);
    return c;
}

// The picture name is looked up as it is, and only the tooltip is translated.
QPushButton* icona(const char* figura, const char* suggerimento, QWidget* genitore)
{
    auto* b = new QPushButton(genitore);
    b->setIcon(Figura(QString::fromLatin1(figura)));
    b->setToolTip(DFT(QString::fromUtf8(suggerimento)));
    return b;
}

// Unlike casella, this translates the caption too, so callers pass the untranslated text.
QPushButton* pulsante(const char* testo, const char* suggerimento, QWidget* genitore)
{
    auto* b = new QPushButton(DFT(QString::fromUtf8(testo)), genitore);
    if (suggerimento)
        b->setToolTip(DFT(QString::fromUtf8(suggerimento)));
    return b;
}

} // namespace

// The order matters: the parameters are read before the pages, whose controls start from them, and
// all four pages must exist before collegaComandi and CreaRiepilogo use their widgets.
TFormStRiep::TFormStRiep(const QString& testoRiepilogo, int64_t filtroMateriale, QWidget* parent)
    : QDialog(parent), m_testo(testoRiepilogo)
{
    setObjectName(QStringLiteral("FormStRiep"));
    setWindowTitle(DFT(QStringLiteral("Stampa Riepilogo del Piano di Taglio")));
    Dati.Parametri = LeggiParametriRiepilogo();
    Dati.Tolleranza = Parametri.GestioneTolleranza;
    Dati.Filtro = filtroMateriale;
    // The automatic choice is read only here, so toggling its check box doesn't regroup the
    // summary already on screen.
    Dati.Raggruppato = Dati.Parametri.Automatico;

    auto* layout = new QVBoxLayout(this);
    Schede = new QTabWidget(this);
    layout->addWidget(Schede);

    costruisciPiano();
    costruisciParametri();
    costruisciMisure();
    const int schedaCommessa = costruisciCommessa();

    // Prepara runs before its minimum is shown in the spin box. leggiNumeri later copies the spin
    // box back into Lavoro.Minimo, so without this step the first CreaRiepilogo would replace the
    // minimum with the box's initial 0.
    Lavoro.Prepara();
    Lavoro.OrdinaDifferenza = Dati.Parametri.OrdinaDifferenza;
    SpinEdit_MinPdT->setValue(int(Lavoro.Minimo));

    // Wired after the pages are added, because adding the first tab already emits currentChanged.
    collegaComandi(schedaCommessa);

    // Sets the first visibility of the two order boxes; afterwards the three join boxes keep it up
    // to date.
    visibilitaOrdini();
    setMinimumWidth(640);
    RicordaPosForm(this, objectName());
    // The grid is prepared and given its stored widths before CreaRiepilogo, whose redraw at the
    // end is the first to copy it to the table.
    Dati.Prepara(ListePiano);
    LeggiLarghezze(Dati.Griglia, nomeLarghezze());
    // Without stored geometry: wide enough for the row summary of a plan and
    // about twenty rows; the stored size, if any, replaces it on showing.
    resize(std::max(1000, width()), std::max(height(), 20 * StringGrid1->verticalHeader()->defaultSectionSize() + 160));
    // Only this first build is timed for the label; later rebuilds leave the figure as it is. 1234
    // ms is passed on as 1.234 seconds, with 2 decimals.
    QElapsedTimer tempo;
    tempo.start();
    CreaRiepilogo(false);
    Label_Time->setText(DecimaleLingua(double(tempo.elapsed()) / 1000.0, 2) + QStringLiteral(" s"));
    Schede->setCurrentIndex(0);
}

// The Piano di Taglio page: the summary table with its tool buttons and column
// menu, and the commands under it.
void TFormStRiep::costruisciPiano()
{
    auto* piano = new QWidget;
    auto* lp = new QVBoxLayout(piano);
    auto* barra = new QHBoxLayout;
    Button_EliminaEsclusi =
        icona("cestino", "Elimina tutti i Piani di Taglio esclusi dalla produzione", piano);
    Button_Su = icona("su", "Sposta la riga attuale nella posizione precedente", piano);
    Button_Giu = icona("giu", "Sposta la riga attuale nella posizione successiva", piano);
    Button_Crescente = icona("crescente", "Ordinamento Crescente", piano);
    Button_Decrescente = icona("decrescente", "Ordinamento Decrescente", piano);
    Button_Cerca =
        icona("cerca", "Consente la ricerca di una frase all'interno della tabella", piano);
    Button_Continua =
        icona("continua", "Continua la ricerca della frase all'interno della tabella", piano);
    Button_Colonne = icona("colonne",
                           "Consente di ottimizzare la larghezza delle colonne nella tabella", piano);
    // The three entries treat widths differently: the first gives up the stored ones, the second
    // stores those on screen, and the third changes only the table on screen.
    auto* menuColonne = new QMenu(Button_Colonne);
    auto* automatica = menuColonne->addAction(DFT(QStringLiteral("Automatica")));
    auto* blocca = menuColonne->addAction(DFT(QStringLiteral("Blocca e Memorizza")));
    auto* ripartisci = menuColonne->addAction(DFT(QStringLiteral("Ripartisci solo ora")));
    Button_Colonne->setMenu(menuColonne);
    for (QPushButton* b : {Button_EliminaEsclusi, Button_Su, Button_Giu, Button_Crescente, Button_Decrescente,
                           Button_Cerca, Button_Continua, Button_Colonne})
        barra->addWidget(b);
    barra->addStretch();
    lp->addLayout(barra);
    StringGrid1 = new QTableWidget(piano);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    lp->addWidget(StringGrid1);
    auto* comandi = new QHBoxLayout;
    Button_Raggruppa = pulsante("Raggruppa", "Raggruppa i Piani di Taglio uguali", piano);
    Button_Separa = pulsante("Separa", "Separa i Piani di Taglio precedentemente raggruppati", piano);
    Button_Rivisualizza = pulsante("Rivisualizza", "Rivisualizza la tabella dei Piani di Taglio", piano);
    Button_Stampa = pulsante("Stampa", "Stampa il Riepilogo", piano);
    Button_Chiudi = pulsante("Chiudi", nullptr, piano);
    // The value is read by leggiNumeri at the next rebuild, so changing it does nothing by itself.
    // CreaRiepilogo shows the field only for an ungrouped summary with tolerance handling.
    Multiplo = new QSpinBox(piano);
    Multiplo->setRange(0, 1000000);
    Multiplo->setToolTip(DFT(QStringLiteral(
        "Inserire il valore di un eventuale multiplo che serve a normalizzare il numero dei Piani di Taglio")));
    Label_Time = new QLabel(piano);
    Label_Time->setToolTip(DFT(QStringLiteral("Tempo impiegato per la creazione del riepilogo")));
    // Label_Multiplo is created inside this list, so its place here also sets its position before
    // the spin box. The casts give the braced list the single element type that the loop needs.
    for (QWidget* w : {static_cast<QWidget*>(Button_Raggruppa), static_cast<QWidget*>(Button_Separa),
                       static_cast<QWidget*>(Label_Multiplo = new QLabel(DFT(QStringLiteral("Multiplo")), piano)),
                       static_cast<QWidget*>(Multiplo), static_cast<QWidget*>(Button_Rivisualizza),
                       static_cast<QWidget*>(Button_Stampa), static_cast<QWidget*>(Label_Time),
                       static_cast<QWidget*>(Button_Chiudi)})
        comandi->addWidget(w);
    lp->addLayout(comandi);
    Schede->addTab(piano, DFT(QStringLiteral("Piano di Taglio")));
    // The redraw is what makes the change visible: copiaGriglia fits the columns again once
    // LarghezzeBloccate is off.
    connect(automatica, &QAction::triggered, this, [this] {
        SbloccaLarghezze(Dati.Griglia, nomeLarghezze());
        mostraGriglie();
    });
    // The widths dragged by the user exist only in the table widget, so they are copied into the
    // grid before the grid is saved.
    connect(blocca, &QAction::triggered, this, [this] {
        for (int c = 0; c < StringGrid1->columnCount(); ++c)
            Dati.Griglia.setColWidth(c, StringGrid1->columnWidth(c));
        SalvaLarghezze(Dati.Griglia, nomeLarghezze());
    });
    // The grid's own widths are untouched, so if they are locked the next redraw brings them back.
    connect(ripartisci, &QAction::triggered, this, [this] { StringGrid1->resizeColumnsToContents(); });
}

// The Parametri page: the measures to join, the orders, the columns and what
// the summary shows.
void TFormStRiep::costruisciParametri()
{
    auto* parametri = new QWidget;
    auto* lpar = new QVBoxLayout(parametri);
    ParametriRiepilogo& p = Dati.Parametri;
    auto* unisci = new QGroupBox(DFT(QStringLiteral(" Unisci misure: ")), parametri);
    auto* lu = new QVBoxLayout(unisci);
    // The callback reaches CheckBox4_Ord and CheckBox7_OrdPz, which are created further down. This
    // works because it can't run before the user toggles the box.
    CheckBox1_Pz = casella(DFT(QStringLiteral("Pezzi")), nullptr, p.UnisciPezzi, unisci, [this](bool v) {
        Dati.Parametri.UnisciPezzi = v;
        visibilitaOrdini();
    });
    CheckBox1_Pz->setToolTip(DFT(QStringLiteral("Consente di unire le misure uguali e riportarne il numero come prefisso"))
                             + QStringLiteral(" (14,50+14,50+13,50 -> 2=14,50  1=13,50)"));
    CheckBox2_Sc = casella(DFT(QStringLiteral("Scarti")), nullptr, p.UnisciScarti, unisci, [this](bool v) {
        Dati.Parametri.UnisciScarti = v;
        visibilitaOrdini();
    });
    CheckBox3_Rs = casella(DFT(QStringLiteral("Resti")), nullptr, p.UnisciResti, unisci, [this](bool v) {
        Dati.Parametri.UnisciResti = v;
        visibilitaOrdini();
    });
    for (QWidget* w : {CheckBox1_Pz, CheckBox2_Sc, CheckBox3_Rs})
        lu->addWidget(w);
    // This box and those after it only store their value in Dati.Parametri. The summary on screen
    // changes at the next CreaRiepilogo, for instance through Rivisualizza.
    CheckBox4_Ord = casella(DFT(QStringLiteral("Mantenere la posizione del disegno")),
                            "Consente di mantenere nel riepilogo lo stesso ordine che hanno i pezzi nel disegno",
                            p.OrdineDisegno, parametri, [this](bool v) { Dati.Parametri.OrdineDisegno = v; });
    CheckBox5_Rggr = casella(DFT(QStringLiteral("Raggruppare considerando solo i Pezzi")),
                             "Se spuntato nel raggruppamento prende in considerazione solo i Pezzi altrimenti anche i "
                             "Resti e gli Scarti",
                             p.SoloPezzi, parametri, [this](bool v) { Dati.Parametri.SoloPezzi = v; });
    CheckBox6_VsDscr = casella(DFT(QStringLiteral("Visualizzare la descrizione")) + QStringLiteral(" \"")
                                   + ParoleArticolo.PluraleTradotto + u'"',
                               "Se spuntato viene visualizzata anche la descrizione oltre alla misura. Questo comporta "
                               "un rallentamento nella creazione del riepilogo",
                               p.Descrizione, parametri, [this](bool v) { Dati.Parametri.Descrizione = v; });
    CheckBox7_OrdPz = casella(DFT(QStringLiteral("Ordinare Lista misure \"Pezzi\" crescente")),
                              "Consente di ordinare le misure nella colonna \"Pezzi\" in ordine crescente (o "
                              "decrescente se non spuntato)",
                              p.PezziCrescente, parametri, [this](bool v) { Dati.Parametri.PezziCrescente = v; });
    CheckBox_OrdNum = casella(DFT(QStringLiteral("Ordinare la colonna \"Numero\"")),
                              "Indica se ordinare in modo automatico la colonna \"Numero\" ogni volta che si "
                              "\"Raggruppa\"",
                              p.OrdinaNumero, parametri, [this](bool v) { Dati.Parametri.OrdinaNumero = v; });
    CheckBox_Auto = casella(DFT(QStringLiteral("Raggruppare in modo automatico")),
                            "Indica se Raggruppare in modo automatico i Piani di Taglio ogni volta che si entra in "
                            "questa finestra",
                            p.Automatico, parametri, [this](bool v) { Dati.Parametri.Automatico = v; });
    // A click on a measure choice rebuilds the summary, the window on screen
    // or not (clicks come only after the constructor has built it once).
    const QStringList margini{DFT(QStringLiteral("con margini")), DFT(QStringLiteral("senza margini")),
                              DFT(QStringLiteral("entrambi"))};
    RadioGroup_Pan = gruppo(QStringLiteral(" ") + DFT(QStringLiteral("Misure")) + u' ' + ParoleArticolo.PluraleTradotto
                                + u' ',
                            margini, p.MisurePannelli, parametri, [this](int i) {
                                Dati.Parametri.MisurePannelli = i;
                                CreaRiepilogo(false);
                            });
    RadioGroup_Pez = gruppo(QStringLiteral(" ") + DFT(QStringLiteral("Misure Pezzi")) + u' ', margini, p.MisurePezzi,
                            parametri, [this](int i) {
                                Dati.Parametri.MisurePezzi = i;
                                CreaRiepilogo(false);
                            });
    // Unlike the two measure groups, the separator is only stored and doesn't start a rebuild. The
    // stored value is the position: 0 for "+", 1 for "|", 2 for "-".
    RadioGroup_Sep = gruppo(DFT(QStringLiteral("Separatore")), {QStringLiteral("+"), QStringLiteral("|"), QStringLiteral("-")},
                            p.Separatore, parametri, [this](int i) { Dati.Parametri.Separatore = i; });
    RadioGroup_Pan->setVisible(!NessunRifilo());
    RadioGroup_Pez->setVisible(!NessunaCorrezione());
    // The two measure groups are left out of this list because costruisciMisure moves them to its
    // own page.
    for (QWidget* w : {static_cast<QWidget*>(unisci), static_cast<QWidget*>(CheckBox4_Ord),
                       static_cast<QWidget*>(CheckBox7_OrdPz), static_cast<QWidget*>(CheckBox5_Rggr),
                       static_cast<QWidget*>(CheckBox6_VsDscr), static_cast<QWidget*>(CheckBox_OrdNum),
                       static_cast<QWidget*>(CheckBox_Auto), RadioGroup_Sep})
        lpar->addWidget(w);
    auto* salva = pulsante("Salva parametri",
                           "Consente di salvare e ripristinare la prossima volta che si accede al \"Riepilogo\" i "
                           "parametri impostati",
                           parametri);
    lpar->addWidget(salva);
    lpar->addStretch();
    Schede->addTab(parametri, DFT(QStringLiteral("Parametri")));
    // The controls change only Dati.Parametri in memory; this button hands the values as they
    // stand at the click to SalvaParametriRiepilogo.
    connect(salva, &QPushButton::clicked, this, [this] { SalvaParametriRiepilogo(Dati.Parametri); });
}

// The Misure page: the measure choices, shown only when margins or corrections
// make them differ.
void TFormStRiep::costruisciMisure()
{
    auto* misure = new QWidget;
    auto* lm = new QVBoxLayout(misure);
    // costruisciParametri has already created both groups, so it must run first. Changing the
    // parent of a widget hides it, which is why the visibility is set again below.
    RadioGroup_Pan->setParent(misure);
    RadioGroup_Pez->setParent(misure);
    lm->addWidget(RadioGroup_Pan);
    lm->addWidget(RadioGroup_Pez);
    lm->addStretch();
    RadioGroup_Pan->setVisible(!NessunRifilo());
    RadioGroup_Pez->setVisible(!NessunaCorrezione());
    Schede->addTab(misure, DFT(QStringLiteral("Misure")));
}

// The Commessa page, shown only with tolerance handling: the job's balance
// table and its commands. Answers the page's index.
int TFormStRiep::costruisciCommessa()
{
    auto* commessa = new QWidget;
    auto* lc = new QVBoxLayout(commessa);
    auto* riga = new QHBoxLayout;
    // The fields of this page are created even when the tab stays hidden, because leggiNumeri
    // reads them at every rebuild.
    SpinEdit_MinPdT = new QSpinBox(commessa);
    SpinEdit_MinPdT->setRange(0, 1000000);
    Edit_AggPdT = new QLineEdit(commessa);
    NumberBox_AggPdT = new QLineEdit(commessa);
    SpinEdit_MinPdT->setToolTip(DFT(QStringLiteral("Indica il numero minimo dei Piani di Taglio uguali al di sotto del "
                                                   "quale  i Piani di Taglio vengono eliminati (non prodotti)")));
    Edit_AggPdT->setToolTip(
        DFT(QStringLiteral("Inserire il N. dei Piani di Taglio che si vuole includere separati da spazio")));
    NumberBox_AggPdT->setToolTip(DFT(QStringLiteral("Inserire un eventuale moltiplicatore; questo indica quante volte "
                                                    "questi piani di taglio devono essere presi in considerazione")));
    Button_Rical = pulsante("Ricalcola",
                            "Ricalcola il numero dei pezzi prodotti in base al valore minimo del numero dei Piani di "
                            "Taglio uguali da considerare",
                            commessa);
    Button_St2 = pulsante("Stampa", "Stampa la tabella relativa alla commessa", commessa);
    riga->addWidget(new QLabel(DFT(QStringLiteral("Numero minimo di Piani di Taglio uguali da non eliminare")), commessa));
    riga->addWidget(SpinEdit_MinPdT);
    riga->addStretch();
    lc->addLayout(riga);
    riga = new QHBoxLayout;
    riga->addWidget(new QLabel(DFT(QStringLiteral("Includi anche i seguenti piani di taglio")), commessa));
    riga->addWidget(Edit_AggPdT);
    riga->addWidget(NumberBox_AggPdT);
    riga->addWidget(new QLabel(DFT(QStringLiteral("volte")), commessa));
    riga->addStretch();
    lc->addLayout(riga);
    riga = new QHBoxLayout;
    riga->addWidget(Button_Rical);
    riga->addWidget(Button_St2);
    // The choice is kept twice: in Dati.Parametri, from where it can be saved, and in Lavoro,
    // which does the sorting. The constructor sets the second copy after Lavoro.Prepara.
    CheckBox_OrdDiff = casella(DFT(QStringLiteral("Ordina la colonna \"Differenza\"")),
                               "Indica se ordinare in modo automatico la colonna \"Differenza\" ad ogni \"Ricalcolo\"",
                               Dati.Parametri.OrdinaDifferenza, commessa, [this](bool v) {
                                   Dati.Parametri.OrdinaDifferenza = v;
                                   Lavoro.OrdinaDifferenza = v;
                               });
    riga->addWidget(CheckBox_OrdDiff);
    // These five buttons are locals, so they are wired here and not in collegaComandi. The second
    // argument, true, directs ordina and cerca to the job table.
    auto* crescente2 = icona("crescente", "Ordinamento Crescente", commessa);
    auto* decrescente2 = icona("decrescente", "Ordinamento Decrescente", commessa);
    auto* cerca2 =
        icona("cerca", "Consente la ricerca di una frase all'interno della tabella", commessa);
    auto* continua2 =
        icona("continua", "Continua la ricerca della frase all'interno della tabella", commessa);
    auto* chiudi2 = pulsante("Chiudi", nullptr, commessa);
    for (QPushButton* b : {crescente2, decrescente2, cerca2, continua2, chiudi2})
        riga->addWidget(b);
    connect(crescente2, &QPushButton::clicked, this, [this] { ordina(true, true); });
    connect(decrescente2, &QPushButton::clicked, this, [this] { ordina(false, true); });
    connect(cerca2, &QPushButton::clicked, this, [this] { cerca(true, true); });
    connect(continua2, &QPushButton::clicked, this, [this] { cerca(false, true); });
    connect(chiudi2, &QPushButton::clicked, this, &QDialog::accept);
    // Puts the stretch just before the last button, so that Chiudi stands at the right edge. With
    // 8 widgets in the row it goes in at index 7.
    riga->insertStretch(riga->count() - 1);
    lc->addLayout(riga);
    StringGrid2_Ord = new QTableWidget(commessa);
    StringGrid2_Ord->setObjectName(QStringLiteral("StringGrid2_Ord"));
    lc->addWidget(StringGrid2_Ord);
    // The pages are added in the order Piano, Parametri, Misure, Commessa, so this index is 3.
    // Hiding a tab doesn't renumber the others, and the index stays valid.
    const int schedaCommessa = Schede->addTab(commessa, DFT(QStringLiteral("Commessa")));
    Schede->setTabVisible(schedaCommessa, Dati.Tolleranza);
    return schedaCommessa;
}

// The buttons and the table's pop-up menu wired to the window's commands; the
// job balance is computed again when its page is shown.
void TFormStRiep::collegaComandi(int schedaCommessa)
{
    // The flag is set before the rebuild, because CreaRiepilogo reads it to choose which buttons
    // to show and whether the job balance is enabled.
    connect(Button_Raggruppa, &QPushButton::clicked, this, [this] {
        Dati.Raggruppato = true;
        CreaRiepilogo(true);
    });
    connect(Button_Separa, &QPushButton::clicked, this, [this] {
        Dati.Raggruppato = false;
        CreaRiepilogo(true);
    });
    // The button commands pass true for messaggi; the first build and the measure choices pass
    // false.
    connect(Button_Rivisualizza, &QPushButton::clicked, this, [this] { CreaRiepilogo(true); });
    connect(Button_Stampa, &QPushButton::clicked, this, [this] { Dati.Stampa(windowTitle(), m_testo); });
    connect(Button_St2, &QPushButton::clicked, this, [this] { Lavoro.Stampa(windowTitle()); });
    connect(Button_Chiudi, &QPushButton::clicked, this, &QDialog::accept);
    // Passes false for soloSeCambiato, whereas showing the page passes true.
    connect(Button_Rical, &QPushButton::clicked, this, [this] { RicalcolaCommessa(false); });
    // The rows are removed from the existing grid, so a redraw is enough and the summary isn't
    // built again.
    connect(Button_EliminaEsclusi, &QPushButton::clicked, this, [this] {
        Dati.EliminaEsclusi();
        mostraGriglie();
    });
    connect(Button_Su, &QPushButton::clicked, this, [this] { sposta(true); });
    connect(Button_Giu, &QPushButton::clicked, this, [this] { sposta(false); });
    connect(Button_Crescente, &QPushButton::clicked, this, [this] { ordina(true, false); });
    connect(Button_Decrescente, &QPushButton::clicked, this, [this] { ordina(false, false); });
    connect(Button_Cerca, &QPushButton::clicked, this, [this] { cerca(true, false); });
    connect(Button_Continua, &QPushButton::clicked, this, [this] { cerca(false, false); });
    // The table's pop-up menu.
    StringGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The actions belong to the table and appear in its pop-up menu in the order they are added
    // here. The text is translated inside, so callers pass it untranslated.
    const auto voce = [this](const char* testo, const std::function<void()>& azione) {
        auto* a = new QAction(DFT(QString::fromUtf8(testo)), StringGrid1);
        connect(a, &QAction::triggered, this, azione);
        StringGrid1->addAction(a);
    };
    voce("Stampa Tabellare", [this] { Dati.Stampa(windowTitle(), m_testo); });
    voce("Sposta su", [this] { sposta(true); });
    voce("Sposta giù", [this] { sposta(false); });
    voce("Ordinamento Crescente", [this] { ordina(true, false); });
    voce("Ordinamento Decrescente", [this] { ordina(false, false); });
    // Carries an edit made by the user back into the grid; without it the next redraw would
    // restore the old text. Only the RpNumero column of a grouped summary is editable. An edit in
    // table row 0 goes to grid row 1.
    connect(StringGrid1, &QTableWidget::cellChanged, this, [this](int r, int c) {
        Dati.Griglia.setCell(c, r + 1, StringGrid1->item(r, c)->text());
    });
    // The page index is captured by value because the lambda outlives this method.
    connect(Schede, &QTabWidget::currentChanged, this, [this, schedaCommessa](int i) {
        if (i == schedaCommessa)
            RicalcolaCommessa(true);
    });
}

// The one place where the input fields reach Dati and Lavoro. CreaRiepilogo and RicalcolaCommessa
// call it first, so typing in a field has no effect until one of them runs. The added plans and
// their multiplier are passed on as plain text, without a check here.
void TFormStRiep::leggiNumeri()
{
    Dati.Multiplo = Multiplo->value();
    Lavoro.Minimo = SpinEdit_MinPdT->value();
    Lavoro.PianiAggiunti = Edit_AggPdT->text();
    Lavoro.Moltiplicatore = NumberBox_AggPdT->text();
}

// A call made while a build or a recalculation is running returns at once and isn't queued.
// Whoever changes Dati.Raggruppato or a measure choice must do so before calling, since the values
// are read during the build.
void TFormStRiep::CreaRiepilogo(bool messaggi)
{
    if (m_occupato)
        return;
    m_occupato = true;
    // Disabling the window stops clicks and typing in all its controls while the wait display is
    // open.
    setEnabled(false);
    leggiNumeri();
    QElapsedTimer tempo;
    tempo.start();
    const QString titolo = DFT(QStringLiteral("Creo il Riepilogo"));
    ApriAttesa(titolo, true);
    // The callback gets a step name and a fraction of the work. The fraction is scaled to 300
    // steps and cut to a whole number, so 0.5 becomes 150 of 300.
    Dati.Crea(ListePiano, messaggi, [&](const QString& passo, double frazione) {
        AggiornaAttesa(titolo + QStringLiteral(" - ") + DFT(passo) + QStringLiteral("  ")
                           + DecimaleLingua(double(tempo.elapsed()) / 1000.0, 1),
                       int64_t(frazione * 300), 300);
    });
    ChiudiAttesa();
    // The job balance was computed from the previous summary, so it is emptied here. It is
    // available only for a grouped summary, and the Ricalcola button follows the same condition.
    Lavoro.Azzera();
    Lavoro.Abilitato = Dati.Raggruppato;
    // Only one of the two buttons is offered at a time, the one that leads to the other state.
    Button_Raggruppa->setVisible(!Dati.Raggruppato);
    Button_Separa->setVisible(Dati.Raggruppato);
    Button_Rical->setEnabled(Dati.Raggruppato);
    Multiplo->setVisible(!Dati.Raggruppato && Dati.Tolleranza);
    Label_Multiplo->setVisible(Multiplo->isVisibleTo(this));
    Button_EliminaEsclusi->setVisible(Dati.Tolleranza);
    // Redraws both tables: the second must show that the balance has been emptied.
    mostraGriglie();
    setEnabled(true);
    m_occupato = false;
    // The message is composed of translated parts already.
    if (!Dati.Messaggio.isEmpty())
        MostraMessaggio(Dati.Messaggio);
}

// Lavoro.Ricalcola gets the summary in Dati as its input. When it answers false, the tables and
// the field for added plans stay as they are.
void TFormStRiep::RicalcolaCommessa(bool soloSeCambiato)
{
    if (m_occupato)
        return;
    m_occupato = true;
    leggiNumeri();
    if (Lavoro.Ricalcola(Dati, ListePiano, soloSeCambiato)) {
        // Shows the list of added plans as Lavoro holds it after the calculation, which may differ
        // from what was typed.
        Edit_AggPdT->setText(Lavoro.PianiAggiunti);
        mostraGriglie();
    }
    m_occupato = false;
}

// Call this after every change to one of the two grids. It recreates the items of both tables, so
// a caller that moves the current cell does so afterwards.
void TFormStRiep::mostraGriglie()
{
    // The hit of the last search is drawn in the table it was made in.
    const rCella hit = CellaTrovata;
    const bool primo = m_cercato && !m_ricercaCommessa;
    const bool secondo = m_cercato && m_ricercaCommessa;
    // Only the number column can be edited, and only while the summary is grouped. If the last
    // search wasn't made in this table, the hit is passed as -1, -1, which matches no cell since
    // columns start at 0 and rows at 1.
    copiaGriglia(Dati.Griglia, StringGrid1, Dati.Raggruppato, RpNumero,
                 [&](int c, int r) {
                     return ColoriRiepilogo(c, r, primo ? hit.Colonna : -1, primo ? hit.Riga : -1);
                 },
                 {RpDescrizione, RpRiepilogo, RpPiani}, {});
    // The job table is read-only: no column is editable, hence the -1.
    copiaGriglia(Lavoro.Griglia, StringGrid2_Ord, false, -1,
                 [&](int c, int r) {
                     return ColoriCommessa(Lavoro.Griglia, c, r, secondo ? hit.Colonna : -1, secondo ? hit.Riga : -1);
                 },
                 {CmRiferimento, CmNote}, {CmIniziali, CmTotali, CmEliminati, CmProdotti, CmDifferenza, CmMisura1, CmMisura2});
}

// Both boxes depend on the join choices in Dati.Parametri, so each callback stores its value
// before calling this.
void TFormStRiep::visibilitaOrdini()
{
    CheckBox4_Ord->setVisible(Dati.Parametri.OrdineDisegnoVisibile());
    CheckBox7_OrdPz->setVisible(Dati.Parametri.PezziCrescenteVisibile());
}

// Bar mode has its own name, so the widths of the two modes don't overwrite each other. Loading,
// saving and unlocking must all use this method to reach the same entry.
QString TFormStRiep::nomeLarghezze() const
{
    return ModoBarre ? QStringLiteral("FormStRiep_StringGrid1_L") : QStringLiteral("FormStRiep_StringGrid1");
}

// Dati.Sposta takes a grid row and answers the row's new position, also in grid terms. With the
// third table row current (index 2) it gets 3; an answer of 2 selects table index 1. The selection
// follows the moved row, so repeated clicks carry it further.
void TFormStRiep::sposta(bool su)
{
    const int riga = StringGrid1->currentRow() + 1;
    const int nuova = Dati.Sposta(riga, su);
    mostraGriglie();
    StringGrid1->setCurrentCell(nuova - 1, std::max(0, StringGrid1->currentColumn()));
}

// Sorts by the column of the current cell, or by the first column when no cell is current. The
// grid is sorted and then copied; the table widget itself doesn't sort.
void TFormStRiep::ordina(bool crescente, bool commessa)
{
    QTableWidget* t = commessa ? StringGrid2_Ord : StringGrid1;
    const int colonna = std::max(0, t->currentColumn());
    if (commessa)
        Lavoro.Ordina(colonna, crescente);
    else
        Dati.Ordina(colonna, crescente);
    mostraGriglie();
}

void TFormStRiep::cerca(bool nuova, bool commessa)
{
    QTableWidget* t = commessa ? StringGrid2_Ord : StringGrid1;
    StringGrid& g = commessa ? Lavoro.Griglia : Dati.Griglia;
    // The grid gets the table's current cell before the search. Adding 1 skips the title row, and
    // the lower limit of 1 covers a table without a current row, where currentRow is -1.
    g.setCurrent(std::max(0, t->currentColumn()), std::max(1, t->currentRow() + 1));
    const int ultima = commessa ? UltimaRigaUsata(g, CmRiferimento) : Dati.UltimaRiga();
    // Both flags are set before the redraw, because mostraGriglie uses them to decide which table
    // shows the hit.
    m_ricercaCommessa = commessa;
    m_cercato = true;
    RicercaInGriglia(nuova, g, 1, ultima);
    mostraGriglie();
    // Brings the current cell to where the search left the grid, going back from grid row to table
    // row. The next Continua then starts from here.
    t->setCurrentCell(g.row() - 1, g.col());
}

// Fills the caller's function object, so that code holding it can open the summary without knowing
// the dialog class. The lambda captures nothing and so has no lifetime to watch.
void InstallaFinestraRiepilogo(std::function<void(const QString&, int64_t)>& servizio)
{
    servizio = [](const QString& testo, int64_t filtro) {
        // The dialog lives on the stack and exec runs it modally, so the call returns only when
        // the window is closed, and its data goes with it.
        TFormStRiep finestra(testo, filtro);
        finestra.exec();
    };
}

} // namespace bralvo
