// The value-table window.
#include "foundation/ui/value_table_window.h"

#include "foundation/file_choice.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/wait_window.h"
#include "foundation/ui/window_placement.h"
#include "foundation/value_tables.h"

#include "foundation/ui/grid_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace bralvo {

// Shows a small value table in a dialog, lets the user search it and optionally edit it, and hands
// back the row picked. ApriTabella builds the window, which reads the file into m_griglia; the
// view, the search, the sorting and the row moves all work on that one grid. Leaving through
// scegli counts as a pick and, in edit mode, writes the grid to the file first; leaving any other
// way discards the edits. After exec returns, ApriTabella reads the current row from the window's
// grid, so the window must still exist then.
bool ValoreTabellaScelto = false;

namespace {

// The printed-column flags of the table print, kept between openings.
QString ColonneStampaValori;
// The table whose window height was computed last.
QString UltimaTabellaDimensionata;
// The window's designed size.
constexpr int kLarghezza = 560;
// The height kept when the table is the one sized last; otherwise AltezzaFinestraValori's result
// replaces it.
constexpr int kAltezza = 420;

// Background of the search box when no row matches; the next call of Cerca clears it first.
const QColor kRossoRicerca(255, 128, 128);

} // namespace

TFormTabell2::TFormTabell2(const QString& titolo, const QString& percorso, QWidget* parent)
    : QDialog(parent)
    , m_percorso(percorso)
{
    setObjectName(QStringLiteral("FormTabell2"));
    setWindowTitle(DFT(QStringLiteral("Tabella")) + u' ' + titolo);
    PreparaGrigliaValori(m_griglia);
    m_griglia.setName(QStringLiteral("StringGrid1"));
    // The rows are read before the view is built on the grid; the result also sets the row height
    // and window height further down.
    m_righeLette = LeggiTabellaValori(m_griglia, percorso, false);
    m_griglia.editable = false;
    StringGrid1 = new GridView(m_griglia, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->installEventFilter(this);
    StringGrid1->viewport()->installEventFilter(this);

    ComboBox_Ric = new QComboBox(this);
    ComboBox_Ric->setObjectName(QStringLiteral("ComboBox_Ric"));
    ComboBox_Ric->setEditable(true);
    // Without this an editable combo box adds its text to the list on Enter; ricordaRicerca adds
    // it instead, sorted and without duplicates.
    ComboBox_Ric->setInsertPolicy(QComboBox::NoInsert);
    // The keys typed go to the inner edit box, not to the combo box, so eventFilter has to watch
    // that one to see Enter.
    ComboBox_Ric->lineEdit()->installEventFilter(this);
    ComboBox_Ric->setMinimumWidth(180);
    connect(ComboBox_Ric, &QComboBox::editTextChanged, this, [this](const QString& t) {
        // Upper case as it is typed.
        if (t != Maiuscolo(t)) {
            // setEditText emits this signal again, and that inner call, with the text now in upper
            // case, runs the search; the outer one only puts back the cursor, which setting the
            // text moved to the end. Typing "o" after "R" gives "Ro", then "RO", searched once.
            const int cursore = ComboBox_Ric->lineEdit()->cursorPosition();
            ComboBox_Ric->setEditText(Maiuscolo(t));
            ComboBox_Ric->lineEdit()->setCursorPosition(cursore);
            return;
        }
        // Each change of the text searches again from row 1, values first, whatever row the last
        // match was on.
        Cerca(1, true);
    });
    JvXPButton_Ric = new QPushButton(Figura(QStringLiteral("continua")), QString(), this);
    JvXPButton_Ric->setObjectName(QStringLiteral("JvXPButton_Ric"));
    JvXPButton_Ric->setToolTip(DFT(QStringLiteral("Consente di continuare la ricerca")));
    JvXPButton_Ric->setEnabled(false);
    connect(JvXPButton_Ric, &QPushButton::clicked, this, [this] {
        // Goes on below the current row, so after a match on row 4 it starts at row 5, with
        // m_inValori as the last search left it.
        Cerca(m_griglia.row() + 1, m_inValori);
        // Remembered here and in done, not at each keystroke, so the beginnings of a word typed on
        // the way do not fill the list.
        ricordaRicerca();
    });
    CheckBox_RipComm = new QCheckBox(this);
    CheckBox_RipComm->setObjectName(QStringLiteral("CheckBox_RipComm"));
    Label_RipComm = new QLabel(DFT(QStringLiteral("Riporta commento")), this);
    // The caption is a label apart from the check box, so eventFilter turns a press on it into a
    // toggle.
    Label_RipComm->installEventFilter(this);

    const auto bottone = [this](const char* nome, const char* testo, const char* suggerimento) {
        auto* b = new QPushButton(DFT(QString::fromUtf8(testo)), this);
        b->setObjectName(QString::fromLatin1(nome));
        if (*suggerimento)
            b->setToolTip(DFT(QString::fromUtf8(suggerimento)));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // click one of them; Enter is handled in eventFilter.
        b->setAutoDefault(false);
        return b;
    };
    Button_OK = bottone("Button_OK", "OK", "");
    Button_Annulla = bottone("Button_Annulla", "Annulla", "");
    Button_Stampa = bottone("Button_Stampa", "Stampa", "");
    Button_Modifica = bottone("Button_Modifica", "Modifica", "Consente la modifica dei dati in tabella");
    Button_Importa = bottone("Button_Importa", "Importa", "Importa il contenuto di un'altra tabella");
    Button_Ordina = bottone("Button_Ordina", "Ordina", "Ordina la tabella rispetto alla colonna attiva");
    JvXPButton_su = bottone("JvXPButton_su", "", "Sposta la riga attuale nella posizione precedente");
    JvXPButton_su->setIcon(Figura(QStringLiteral("su")));
    JvXPButton_giu = bottone("JvXPButton_giu", "", "Sposta la riga attuale nella posizione successiva");
    JvXPButton_giu->setIcon(Figura(QStringLiteral("giu")));
    // The print routine is a hook that may be empty; the button shows only if it is set when the
    // window is built, and the click tests it again.
    Button_Stampa->setVisible(bool(StampaGriglia));
    // These three act on the table's contents, so they stay hidden until AttivaModifica shows
    // them.
    Button_Importa->hide();
    JvXPButton_su->hide();
    JvXPButton_giu->hide();

    connect(Button_OK, &QPushButton::clicked, this, [this] { scegli(); });
    connect(Button_Annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button_Modifica, &QPushButton::clicked, this, [this] { AttivaModifica(); });
    // Sorting works outside edit mode too, but the new order reaches the file only if the window
    // is in edit mode when scegli runs.
    connect(Button_Ordina, &QPushButton::clicked, this, [this] {
        CursoreClessidra clessidra;
        OrdinaTabellaValori(m_griglia, m_griglia.col(), true);
    });
    connect(Button_Stampa, &QPushButton::clicked, this, [this] {
        if (!StampaGriglia)
            return;
        StampaGriglia(m_griglia, 10, QString(), windowTitle(), ColonneStampaValori, false, {}, {}, {0, 1, 2, 3, 4, 5},
                      0, UltimaRigaValori(m_griglia), 0, m_griglia.lastCol());
    });
    connect(Button_Importa, &QPushButton::clicked, this, [this] {
        // An import fills the window's grid but leaves m_percorso alone, so OK writes the imported
        // rows to this table's own file, and Annulla drops them.
        if (ScegliFile(DFT(QStringLiteral("File tabella da copiare")), QString(), m_percorso, CartellaArchivi(),
                       QStringLiteral("tab"), DFT(QStringLiteral("File tabella")) + QStringLiteral(" |*.tab"), QString(),
                       false))
            LeggiTabellaValori(m_griglia, FileScelto, false);
        adattaColonne();
    });
    const auto sposta = [this](bool giu) {
        SpostaRiga(m_griglia, giu);
        abilitaSposta();
    };
    connect(JvXPButton_su, &QPushButton::clicked, this, [sposta] { sposta(false); });
    connect(JvXPButton_giu, &QPushButton::clicked, this, [sposta] { sposta(true); });
    connect(StringGrid1, &GridView::cellClicked, this, [this] { abilitaSposta(); });
    // A cell closed on "+" takes the text above it, as Enter on the grid does.
    connect(StringGrid1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this] { CopiaCellaSopra(m_griglia, m_griglia.col(), m_griglia.row()); });
    // In edit mode a double click opens the cell's editor, so it picks the row only before that.
    connect(StringGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (!m_modifica)
            scegli();
    });

    auto* ricerca = new QHBoxLayout;
    ricerca->addWidget(new QLabel(DFT(QStringLiteral("Cerca")), this));
    ricerca->addWidget(ComboBox_Ric, 1);
    ricerca->addWidget(JvXPButton_Ric);
    ricerca->addSpacing(12);
    ricerca->addWidget(CheckBox_RipComm);
    ricerca->addWidget(Label_RipComm);
    auto* pannello = new PannelloGradiente(this);
    auto* bottoni = new QHBoxLayout(pannello);
    bottoni->addWidget(Button_OK);
    bottoni->addWidget(Button_Modifica);
    bottoni->addWidget(JvXPButton_su);
    bottoni->addWidget(JvXPButton_giu);
    bottoni->addWidget(Button_Importa);
    bottoni->addWidget(Button_Ordina);
    bottoni->addWidget(Button_Stampa);
    bottoni->addStretch(1);
    bottoni->addWidget(Button_Annulla);
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(StringGrid1, 1);
    tutto->addLayout(ricerca);
    tutto->addWidget(pannello);

    resize(kLarghezza, kAltezza);
    // A table other than the last one sized takes the height of its rows.
    const QString nome = Maiuscolo(percorso);
    // The path is compared in upper case, so a different spelling of its letters still counts as
    // the same table.
    if (nome != UltimaTabellaDimensionata) {
        UltimaTabellaDimensionata = nome;
        const QScreen* schermo = QGuiApplication::primaryScreen();
        // With no primary screen, 768 stands in for the available height.
        const int altezzaSchermo = schermo ? schermo->availableGeometry().height() : 768;
        m_griglia.setDefaultRowHeight(AltezzaRigaValori(m_righeLette));
        resize(kLarghezza, AltezzaFinestraValori(m_righeLette, 0, altezzaSchermo));
    }
    // Column 0, row 1: OK without any search picks the first row. It comes before abilitaSposta,
    // which looks at the current row.
    m_griglia.setCurrent(0, 1);
    adattaColonne();
    abilitaSposta();
    ComboBox_Ric->setFocus();
}

// The view measures the contents first, then the final widths go into the grid. Column 0 gets two
// fifths of the width and column 1 the rest less 2 pixels, unless the contents need more. A
// viewport of 550 gives 220 and 328; if the values need 300, it gives 300 and 248.
void TFormTabell2::adattaColonne()
{
    // Both columns share the width, each at least as wide as its contents.
    const int larghezza = std::max(200, StringGrid1->viewport()->width());
    StringGrid1->resizeColumnsToContents();
    const int valori = std::max(StringGrid1->columnWidth(0), larghezza * 2 / 5);
    const int commenti = std::max(StringGrid1->columnWidth(1), larghezza - valori - 2);
    m_griglia.setColWidth(0, valori);
    m_griglia.setColWidth(1, commenti);
}

// The fit made in the constructor comes before the layout has given the view its real width, so it
// is repeated here.
void TFormTabell2::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    adattaColonne();
}

void TFormTabell2::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    adattaColonne();
}

// One way only: nothing turns edit mode off again, and from here on scegli saves the grid before
// closing.
void TFormTabell2::AttivaModifica()
{
    m_modifica = true;
    m_griglia.editable = true;
    StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    Button_Importa->show();
    Button_Modifica->hide();
    JvXPButton_su->show();
    JvXPButton_giu->show();
    abilitaSposta();
}

// To be called after whatever changes the current row or the order of the rows, or the two buttons
// keep the state of the old position.
void TFormTabell2::abilitaSposta()
{
    JvXPButton_su->setEnabled(SuAmmesso(m_griglia));
    JvXPButton_giu->setEnabled(GiuAmmesso(m_griglia));
}

void TFormTabell2::Cerca(int daRiga, bool valoriPrima)
{
    // Cleared before the empty-text return, so emptying the box also removes the red of a failed
    // search.
    ComboBox_Ric->setStyleSheet(QString());
    const QString testo = ComboBox_Ric->currentText();
    if (Vuoto(testo)) {
        JvXPButton_Ric->setEnabled(false);
        return;
    }
    m_inValori = valoriPrima;
    const int riga = CercaInTabella(m_griglia, testo, daRiga, m_inValori);
    if (riga >= 1) {
        // Only the row moves; the column stays, so a search does not change the column Ordina
        // sorts by.
        m_griglia.setCurrent(m_griglia.col(), std::clamp(riga, 1, m_griglia.lastRow()));
        JvXPButton_Ric->setEnabled(true);
    } else {
        // The current row stays where it was, so OK after a failed search still picks that row.
        JvXPButton_Ric->setEnabled(false);
        ComboBox_Ric->setStyleSheet(QStringLiteral("QComboBox { background: %1; }").arg(kRossoRicerca.name()));
    }
    abilitaSposta();
}

// The one place that sets m_scelto, reached from OK, from Enter in the search box and from a
// double click outside edit mode. Outside edit mode the save is skipped.
void TFormTabell2::scegli()
{
    // Edits are written before the window closes: a table that cannot be
    // written keeps the window and the edits, so nothing typed is lost.
    if (m_modifica && !SalvaTabellaValori(m_griglia, m_percorso)) {
        MostraErrore3(QStringLiteral("Salvataggio"), QStringLiteral(": ") + m_percorso, QString());
        return;
    }
    m_scelto = true;
    accept();
}

void TFormTabell2::ricordaRicerca()
{
    // The drop-down list is kept sorted.
    const QString testo = ComboBox_Ric->currentText();
    if (Vuoto(testo) || ComboBox_Ric->findText(testo) >= 0)
        return;
    int posizione = 0;
    // Stops at the first entry not below the text: with "ABETE" and "PINO" listed, "NOCE" goes in
    // at position 1.
    while (posizione < ComboBox_Ric->count() && ComboBox_Ric->itemText(posizione) < testo)
        ++posizione;
    ComboBox_Ric->insertItem(posizione, testo);
}

// Both accept and reject end here, so the text is remembered whichever way the window closes.
void TFormTabell2::done(int esito)
{
    ricordaRicerca();
    QDialog::done(esito);
}

bool TFormTabell2::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == Label_RipComm && evento->type() == QEvent::MouseButtonPress) {
        CheckBox_RipComm->toggle();
        return true;
    }
    if (evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        const bool invio = tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
        // Enter in the search box acts as OK; returning true keeps the key from the dialog's own
        // handling of Enter.
        if (invio && oggetto == ComboBox_Ric->lineEdit()) {
            scegli();
            return true;
        }
        if (invio && oggetto == StringGrid1 && m_modifica) {
            // The copy must come before CellaDopoInvio, which changes the current cell; afterwards
            // the wrong cell would be filled.
            CopiaCellaSopra(m_griglia, m_griglia.col(), m_griglia.row());
            CellaDopoInvio(m_griglia);
            abilitaSposta();
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

bool ApriTabella(const QString& titolo, const QString& file, const QString& predefinito, QString& valore)
{
    // Both results are set before the first return, so a table without a path or a cancelled
    // window leaves the default in valore and the flag false.
    valore = predefinito;
    ValoreTabellaScelto = false;
    const QString percorso = PercorsoTabellaValori(file);
    if (percorso.isEmpty())
        return false;
    TFormTabell2 finestra(titolo, percorso, FinestraPrincipale());
    finestra.exec();
    if (!finestra.Scelto())
        return false;
    const StringGrid& g = finestra.Griglia();
    const int riga = g.row();
    // Taken from the current row, wherever a search, a click or the arrow keys left it.
    valore = ValoreScelto(g.cell(0, riga), g.cell(1, riga), finestra.CheckBox_RipComm->isChecked());
    ValoreTabellaScelto = true;
    return true;
}

} // namespace bralvo
