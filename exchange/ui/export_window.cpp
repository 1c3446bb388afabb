// The export window (see export_window.h).
#include "exchange/ui/export_window.h"

#include "links/subsystem_links.h"

#include "foundation/file_choice.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace bralvo {

namespace {

// Lets the user choose how a grid is written to a text file, over a working copy of its rows.
// EsportaGrigliaFinestra makes the copy, loads the saved choices and runs the dialog, whose
// constructor turns the choices into control states; Scelta() later turns the controls back into
// choices. AggiornaVisibilita() keeps the buttons and groups in step with the controls in between.
// The dialog stores no choices itself: it leaves two flags, Memorizza() and Scritto(), which the
// entry reads after exec() to save the choices and to report whether a file was written.
QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }
// Group captions and radio items carry a blank before and after.
QString traSpaziato(const char* testo) { return u' ' + tra(testo) + u' '; }

// Returns the same pointer with its own type, so a widget can be created, named and assigned in
// one expression.
template <typename T>
T* nominato(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// The position in this list is the stored value: the combo index goes into
// rSceltaEsportazione::Delimitatore and back, so index 3 means "; punto e virgola". Reordering or
// inserting entries would change the meaning of choices already saved.
const char* const kDelimitatori[] = {"  niente",     ", virgola",   "  tabulazione", "; punto e virgola",
                                     ": due punti",  "  spazio",    "$ dollaro",     "# cancelletto",
                                     "@ chiocciola", "|  barra",    "* asterisco",   "invio"};

// Event filter for the small grids. The grid is its parent, so the filter is deleted with the grid
// and m_g stays valid for as long as events arrive.
class InvioColonnaSuccessiva final : public QObject {
public:
    explicit InvioColonnaSuccessiva(QTableWidget* g)
        : QObject(g)
        , m_g(g)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        // Enter in the last column is left to the normal handling. With 4 columns, column 2 moves
        // on to 3, while at column 3 the test 3 + 1 >= 4 lets the key through. With no current
        // cell the column is -1, so the move goes to column 0.
        if ((tasto != Qt::Key_Return && tasto != Qt::Key_Enter) || m_g->currentColumn() + 1 >= m_g->columnCount())
            return false;
        // Row 1 holds the values, so Enter pressed on a title in row 0 also lands on an editable
        // cell.
        m_g->setCurrentCell(1, m_g->currentColumn() + 1);
        // True swallows the key; passed on, it could reach the dialog and press its default
        // button.
        return true;
    }

private:
    QTableWidget* m_g;
};

// Builds a two-row grid with one column for each column of the copy: the titles from the copy's
// row 0 above, the editable values below. It serves both the field lengths and the field order,
// and rigaValori() reads the values back.
QTableWidget* grigliaPiccola(QWidget* padre, const char* nome, const StringGrid& copia, const QStringList& valori)
{
    auto* g = nominato(new QTableWidget(2, copia.colCount(), padre), nome);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    // Up to 9 columns the rows are 27 pixels high, from 10 columns on 18.
    const int altezza = copia.colCount() < 10 ? 27 : 18;
    for (int c = 0; c < copia.colCount(); ++c) {
        auto* titolo = new QTableWidgetItem(copia.cell(c, 0));
        // Enabled alone, without the editable flag, keeps the titles from being changed or
        // selected.
        titolo->setFlags(Qt::ItemIsEnabled);
        g->setItem(0, c, titolo);
        // value(c) gives an empty string past the end of the list, so a saved list shorter than
        // the grid leaves the remaining cells blank instead of failing.
        g->setItem(1, c, new QTableWidgetItem(valori.value(c)));
    }
    for (int r = 0; r < 2; ++r)
        g->setRowHeight(r, altezza);
    // Both rows stay in view, with room for the horizontal scroll bar.
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With 27-pixel rows this is 54 pixels plus the scroll bar and both frame edges. The height is
    // fixed because the vertical scroll bar is off and a hidden value row could not be scrolled to
    // with it.
    g->setFixedHeight(2 * altezza + g->horizontalScrollBar()->sizeHint().height() + 2 * g->frameWidth());
    // A value leaving its cell is checked as a number and written again.
    QObject::connect(g, &QTableWidget::itemChanged, g, [g](QTableWidgetItem* voce) {
        // Titles are left alone, and a blank value stays blank instead of going through the number
        // formatting.
        if (voce->row() != 1 || voce->text().trimmed().isEmpty())
            return;
        const QString riformattato = RiformattaNumero(voce->text(), 1);
        if (riformattato != voce->text()) {
            // setText() would raise itemChanged again and re-enter this handler, so the grid's
            // signals are held back while the text is replaced.
            const QSignalBlocker blocco(g);
            voce->setText(riformattato);
        }
    });
    // Enter moves on to the next column of the grid, also when it ends an
    // edit.
    g->installEventFilter(new InvioColonnaSuccessiva(g));
    // While a cell is being edited the keys go to the editor widget, not to the grid, so the event
    // filter does not see that Enter. The delegate closes the editor with SubmitModelCache on
    // Enter, whereas Tab and Escape give other hints and are not handled here.
    QObject::connect(g->itemDelegate(), &QAbstractItemDelegate::closeEditor, g,
                     [g](QWidget*, QAbstractItemDelegate::EndEditHint suggerimento) {
                         if (suggerimento == QAbstractItemDelegate::SubmitModelCache
                             && g->currentColumn() + 1 < g->columnCount())
                             g->setCurrentCell(1, g->currentColumn() + 1);
                     });
    return g;
}

// Gives one string for each column, empty where a cell has no item, so that position c in the list
// always belongs to column c.
QStringList rigaValori(const QTableWidget* g)
{
    QStringList valori;
    for (int c = 0; c < g->columnCount(); ++c)
        valori << (g->item(1, c) ? g->item(1, c)->text() : QString());
    return valori;
}

} // namespace

// The copy is kept by reference and must outlive the window; the choices are copied into
// m_iniziale. daStampa hides the automatic-export option, mostraEsporta decides whether "Esporta"
// is shown.
TFormExpTot::TFormExpTot(const StringGrid& copia, const rSceltaEsportazione& scelta, const QString& titolo,
                         bool daStampa, bool mostraEsporta, QWidget* parent)
    : QDialog(parent)
    , m_copia(copia)
    , m_iniziale(scelta)
{
    setObjectName(QStringLiteral("FormExpTot"));
    setWindowTitle(tra("Esporta dati") + QStringLiteral(" \"") + titolo + u'"');
    auto* principale = new QVBoxLayout(this);

    auto* alto = new QHBoxLayout;
    principale->addLayout(alto);
    auto* colonne = new QVBoxLayout;
    alto->addLayout(colonne);
    colonne->addWidget(new QLabel(tra("Dati da esportare"), this));
    CheckListBox1 = nominato(new QListWidget(this), "CheckListBox1");
    // The ticks are indexed by column below, so SpunteDaCampi() has to return at least colCount()
    // entries, whatever the length of the saved field list.
    const std::vector<bool> ticks = SpunteDaCampi(scelta.Campi, copia.colCount());
    for (int c = 0; c < copia.colCount(); ++c) {
        auto* voce = new QListWidgetItem(copia.cell(c, 0), CheckListBox1);
        voce->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        voce->setCheckState(ticks[size_t(c)] ? Qt::Checked : Qt::Unchecked);
    }
    colonne->addWidget(CheckListBox1);

    auto* scelte = new QVBoxLayout;
    alto->addLayout(scelte);
    auto* tipo = nominato(new QGroupBox(traSpaziato("Riga testo dell'archivio su disco"), this), "RadioGroup_Tipo");
    auto* tipoL = new QVBoxLayout(tipo);
    RadioButton_Delimitata = nominato(
        new QRadioButton(traSpaziato("Delimitata. I campi sono separati con un carattere (tabulazione ecc.)"), tipo),
        "RadioButton_Delimitata");
    RadioButton_Fissa = nominato(
        new QRadioButton(traSpaziato("A larghezza fissa. I campi sono allineati in colonne utilizzando spazi."), tipo),
        "RadioButton_Fissa");
    tipoL->addWidget(RadioButton_Delimitata);
    tipoL->addWidget(RadioButton_Fissa);
    (scelta.LarghezzaFissa ? RadioButton_Fissa : RadioButton_Delimitata)->setChecked(true);
    scelte->addWidget(tipo);

    GroupBox_Separatore = nominato(new QGroupBox(traSpaziato("Separatore di testo"), this), "GroupBox_Separatore");
    auto* sepL = new QHBoxLayout(GroupBox_Separatore);
    const QString separatori[] = {tra("{niente}"), QStringLiteral("'"), QStringLiteral("\"")};
    for (int i = 0; i < 3; ++i) {
        RadioButton_Separatore[i] = new QRadioButton(u' ' + separatori[i] + u' ', GroupBox_Separatore);
        RadioButton_Separatore[i]->setObjectName(QStringLiteral("RadioButton_Separatore%1").arg(i));
        sepL->addWidget(RadioButton_Separatore[i]);
    }
    // The stored number indexes a three-element array: a value of 7 selects button 2 and -1
    // selects button 0, where the raw number would read outside the array.
    RadioButton_Separatore[std::clamp(scelta.SeparatoreTesto, 0, 2)]->setChecked(true);
    scelte->addWidget(GroupBox_Separatore);

    GroupBox_Lunghezze = nominato(new QGroupBox(traSpaziato("Lunghezza campi"), this), "GroupBox_Lunghezze");
    auto* lunL = new QVBoxLayout(GroupBox_Lunghezze);
    StringGrid_Lunghezze = grigliaPiccola(GroupBox_Lunghezze, "StringGrid_Lunghezze", copia, scelta.Larghezze);
    lunL->addWidget(StringGrid_Lunghezze);
    scelte->addWidget(GroupBox_Lunghezze);

    GroupBox_Delimitatore = nominato(new QGroupBox(traSpaziato("Delimitatore di campo"), this), "GroupBox_Delimitatore");
    auto* delL = new QVBoxLayout(GroupBox_Delimitatore);
    ComboBox_Delimitatore = nominato(new QComboBox(GroupBox_Delimitatore), "ComboBox_Delimitatore");
    for (const char* d : kDelimitatori)
        ComboBox_Delimitatore->addItem(tra(d));
    // A stored index beyond the list is brought to its nearest end, so that the combo does not end
    // up with nothing selected. DelimitatoreInvio therefore has to remain a valid index of
    // kDelimitatori.
    ComboBox_Delimitatore->setCurrentIndex(std::clamp(scelta.Delimitatore, 0, DelimitatoreInvio));
    delL->addWidget(ComboBox_Delimitatore);
    scelte->addWidget(GroupBox_Delimitatore);

    // Adds the options to the column in the order of the calls. A null tooltip means none, as for
    // the automatic export.
    auto casella = [this, scelte](const char* nome, const char* testo, const char* suggerimento, bool valore) {
        auto* c = nominato(new QCheckBox(tra(testo), this), nome);
        if (suggerimento)
            c->setToolTip(tra(suggerimento));
        c->setChecked(valore);
        scelte->addWidget(c);
        return c;
    };
    CheckBox_Numero = casella("CheckBox_Numero", "Numero progressivo iniziale",
                              "Indica se inserire, come primo campo, un numero progressivo relativo ai vari record "
                              "esportati",
                              scelta.NumeroProgressivo);
    CheckBox_Nomi = casella("CheckBox_Nomi", "Esportare anche i nomi dei campi",
                            "Indica se esportare nella prima riga il nome dei campi", scelta.NomiCampi);
    CheckBox_Punto = casella("CheckBox_Punto", "Decimali con il punto",
                             "Indica se i decimali devono essere espressi con il punto (o in alternativa con la "
                             "virgola)",
                             scelta.DecimaliPunto);
    CheckBox_Automatico = casella("CheckBox_Automatico",
                                  "Esportare in modo automatico tutti i risultati del piano di taglio ad ogni "
                                  "ottimizzazione",
                                  nullptr, scelta.Automatico);
    // Hiding it explicitly makes isHidden() true, which is what Scelta() tests. isVisible() would
    // not do there, because it is false for every control once exec() has returned and the window
    // is closed.
    CheckBox_Automatico->setVisible(!daStampa);
    auto* extra = new QHBoxLayout;
    scelte->addLayout(extra);
    CheckBox_Aggiuntivo = nominato(new QCheckBox(tra("Esportare anche ..."), this), "CheckBox_Aggiuntivo");
    CheckBox_Aggiuntivo->setToolTip(tra("Indica se nell’esportazione si vuole esportare un’informazione aggiuntiva"));
    CheckBox_Aggiuntivo->setChecked(scelta.ColonnaAggiuntiva);
    Edit_Aggiuntivo = nominato(new QLineEdit(scelta.TestoAggiuntivo, this), "Edit_Aggiuntivo");
    extra->addWidget(CheckBox_Aggiuntivo);
    extra->addWidget(Edit_Aggiuntivo);

    principale->addWidget(new QLabel(traSpaziato("Ordine di esportazione dei campi"), this));
    // Positions count from 1. With no saved order the columns keep their own: four columns give
    // "1", "2", "3", "4". A saved order that is merely shorter is not completed, and its last
    // cells stay blank.
    QStringList ordine = scelta.Ordine;
    if (ordine.isEmpty())
        for (int c = 0; c < copia.colCount(); ++c)
            ordine << QString::number(c + 1);
    StringGrid_Ordine = grigliaPiccola(this, "StringGrid_Ordine", copia, ordine);
    principale->addWidget(StringGrid_Ordine);

    auto* file = new QGridLayout;
    principale->addLayout(file);
    file->addWidget(new QLabel(tra("Nome da dare al file di testo dove verranno esportati i dati"), this), 0, 0);
    Edit_NomeFile = nominato(new QLineEdit(scelta.NomeFile, this), "Edit_NomeFile");
    Button_SfogliaFile = nominato(new QPushButton(tra("Sfoglia ..."), this), "Button_SfogliaFile");
    file->addWidget(Edit_NomeFile, 1, 0);
    file->addWidget(Button_SfogliaFile, 1, 1);
    file->addWidget(new QLabel(tra("Cartella dove esportare i dati"), this), 2, 0);
    Edit_Cartella = nominato(new QLineEdit(scelta.Cartella, this), "Edit_Cartella");
    Button_SfogliaCartella = nominato(new QPushButton(tra("Sfoglia ..."), this), "Button_SfogliaCartella");
    file->addWidget(Edit_Cartella, 3, 0);
    file->addWidget(Button_SfogliaCartella, 3, 1);

    // "Salva" sits in the middle when "Esporta" is shown, in its place
    // otherwise.
    auto* basso = new QHBoxLayout;
    principale->addLayout(basso);
    Button_Esporta = nominato(new QPushButton(tra("Esporta"), this), "Button_Esporta");
    Button_Esporta->setToolTip(tra("Effettua l’esportazione dei dati in base ai parametri impostati"));
    Button_Salva = nominato(new QPushButton(tra("Salva"), this), "Button_Salva");
    Button_Salva->setToolTip(tra("Salva i parametri relativi all’esportazione e chiude la finestra"));
    Button_Copy = nominato(new QPushButton(tra("Copy"), this), "Button_Copy");
    Button_Copy->setToolTip(
        tra("Copia la tabella con i dati sugli appunti e può essere incollata su un foglio elettronico"));
    Button_Chiudi = nominato(new QPushButton(tra("Chiudi"), this), "Button_Chiudi");
    basso->addWidget(Button_Esporta);
    basso->addWidget(Button_Copy);
    basso->addStretch();
    basso->addWidget(Button_Salva);
    basso->addStretch();
    basso->addWidget(Button_Chiudi);
    Button_Esporta->setVisible(mostraEsporta);

    connect(Button_Esporta, &QPushButton::clicked, this, [this] { esporta(); });
    // Closes without writing a file; m_memorizza is what tells the entry to store the choices.
    connect(Button_Salva, &QPushButton::clicked, this, [this] {
        m_memorizza = true;
        accept();
    });
    // m_memorizza stays false on this way out, so the changes made in the window are dropped.
    connect(Button_Chiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button_Copy, &QPushButton::clicked, this, [this] { copiaInAppunti(); });
    connect(Button_SfogliaFile, &QPushButton::clicked, this, [this] { sfogliaFile(); });
    connect(Button_SfogliaCartella, &QPushButton::clicked, this, [this] { sfogliaCartella(); });
    // Switching the type toggles both buttons and so runs the rules twice; the second run merely
    // sets the same states again.
    for (QRadioButton* r : {RadioButton_Delimitata, RadioButton_Fissa})
        connect(r, &QRadioButton::toggled, this, [this] { AggiornaVisibilita(); });
    connect(ComboBox_Delimitatore, &QComboBox::currentIndexChanged, this, [this] { AggiornaVisibilita(); });
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { AggiornaVisibilita(); });
    connect(CheckBox_Aggiuntivo, &QCheckBox::toggled, this, [this] { AggiornaVisibilita(); });
    connect(Edit_NomeFile, &QLineEdit::textChanged, this, [this] { AggiornaVisibilita(); });
    // The connections were made after the controls got their first values, so nothing has applied
    // the rules yet. Connecting earlier would run them while some of the control pointers are
    // still null.
    AggiornaVisibilita();
}

// One entry for each column in column order, since the list was filled from column 0 upwards.
std::vector<bool> TFormExpTot::spunte() const
{
    std::vector<bool> s;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        s.push_back(CheckListBox1->item(i)->checkState() == Qt::Checked);
    return s;
}

// Works from the current control states alone, so it can run any number of times and in any order
// of changes.
void TFormExpTot::AggiornaVisibilita()
{
    const std::vector<bool> s = spunte();
    const bool qualcuna = std::find(s.begin(), s.end(), true) != s.end();
    // A name of blanks alone counts as empty. Only "Esporta" is held back: "Salva" and "Copy" need
    // no file name.
    Button_Esporta->setEnabled(!Edit_NomeFile->text().trimmed().isEmpty() && qualcuna);
    const bool fissa = RadioButton_Fissa->isChecked();
    // The text separator belongs to delimited rows and the lengths to fixed-width rows, so one of
    // the two groups is shown at a time. The values of the hidden group are still read by
    // Scelta().
    GroupBox_Separatore->setVisible(!fissa);
    GroupBox_Lunghezze->setVisible(fissa);
    Edit_Aggiuntivo->setVisible(CheckBox_Aggiuntivo->isChecked());
}

rSceltaEsportazione TFormExpTot::Scelta() const
{
    // Starting from the choices received keeps the values of fields that have no control here.
    rSceltaEsportazione s = m_iniziale;
    s.Campi = CampiDaSpunte(spunte());
    s.Larghezze = rigaValori(StringGrid_Lunghezze);
    s.Ordine = rigaValori(StringGrid_Ordine);
    s.LarghezzaFissa = RadioButton_Fissa->isChecked();
    for (int i = 0; i < 3; ++i)
        if (RadioButton_Separatore[i]->isChecked())
            s.SeparatoreTesto = i;
    s.Delimitatore = ComboBox_Delimitatore->currentIndex();
    s.NumeroProgressivo = CheckBox_Numero->isChecked();
    s.NomiCampi = CheckBox_Nomi->isChecked();
    s.DecimaliPunto = CheckBox_Punto->isChecked();
    // A hidden option keeps what was stored.
    if (!CheckBox_Automatico->isHidden())
        s.Automatico = CheckBox_Automatico->isChecked();
    s.ColonnaAggiuntiva = CheckBox_Aggiuntivo->isChecked();
    s.TestoAggiuntivo = Edit_Aggiuntivo->text();
    s.NomeFile = Edit_NomeFile->text().trimmed();
    s.Cartella = Edit_Cartella->text().trimmed();
    return s;
}

// Once the name is confirmed the window closes and the choices are stored even if no file was
// written; m_scritto carries that difference to the caller.
void TFormExpTot::esporta()
{
    // A refused name or a "No" to writing over a file keeps the window open
    // for another name.
    if (!ConfermaFileEsportazione(Scelta()))
        return;
    // Written before accept(), and from the same Scelta() that was just confirmed.
    m_scritto = ScriviEsportazione(m_copia, Scelta(), true);
    if (m_scritto)
        Messaggio(QStringLiteral("Esportazione dati terminata"));
    m_memorizza = true;
    accept();
}

// Copies the ticked columns with the decimal choice of the window, passed as 2 when "Decimali con
// il punto" is ticked and 1 otherwise. The window stays open and no flag changes.
void TFormExpTot::copiaInAppunti()
{
    CopiaGrigliaInAppunti(m_copia, spunte(), CheckBox_Punto->isChecked() ? 2 : 1, false);
}

// The chooser leaves its result in the shared FileScelto, which is read only after a true return.
// The path is then split over the two fields: the name in one, the folder in the other.
void TFormExpTot::sfogliaFile()
{
    const QString titolo = tra("Nome da dare al file di testo dove verranno esportati i dati");
    if (!ScegliFile(titolo, QString(), Edit_NomeFile->text(), CartellaArchivi(), QStringLiteral("txt"),
                    QStringLiteral("File di testo e csv|*.txt;*.csv|File di testo|*.txt|File csv|*.csv|Tutti|*.*"),
                    QString(), false))
        return;
    const QString cartella = CartellaDelFile(FileScelto);
    Edit_NomeFile->setText(SoloNomeFile(FileScelto));
    // A choice without a folder part leaves the folder already entered as it is.
    if (!cartella.isEmpty())
        Edit_Cartella->setText(PercorsoRelativo(cartella));
}

void TFormExpTot::sfogliaCartella()
{
    const QString titolo = tra("Cartella dove esportare i dati");
    if (ScegliFile(titolo, QString(), QStringLiteral("Nome"), CartellaArchivi(), QString(),
                   QStringLiteral("Cartelle|*.|Tutti i file|*.*"), QString(), true)
        && !CartellaDelFile(FileScelto).isEmpty())
        Edit_Cartella->setText(PercorsoRelativo(CartellaDelFile(FileScelto)));
}

// The at-once export skips the window altogether, but not for the report printer: with both subito
// and daStampa set the window still opens.
bool EsportaGrigliaFinestra(const StringGrid& griglia, int colonne, int ultimaRiga, int primaRiga,
                            const QString& titolo, bool subito, bool daStampa, bool mostraEsporta)
{
    if (subito && !daStampa)
        return EsportaGrigliaSubito(griglia, colonne, ultimaRiga, primaRiga, titolo);
    // Declared before the window, so it is destroyed after it; the window refers to this copy and
    // does not own one.
    const StringGrid copia = CopiaEsportazione(griglia, colonne, ultimaRiga, primaRiga);
    rSceltaEsportazione scelta = SceltaEsportazioneSalvata();
    // The saved name is replaced by one made from the title, while the saved folder is kept.
    scelta.NomeFile = NomeFileEsportazione(titolo);
    TFormExpTot finestra(copia, scelta, titolo, daStampa, mostraEsporta);
    finestra.exec();
    // The window is a local object, so its controls still exist after exec() and can be read here.
    if (finestra.Memorizza())
        MemorizzaSceltaEsportazione(finestra.Scelta());
    return finestra.Scritto();
}

void InstallaEsportaGriglia() { EsportaGriglia = EsportaGrigliaFinestra; }

} // namespace bralvo
