// The access-control window (see access_window.h).
#include "foundation/ui/access_window.h"

#include "foundation/access_control.h"
#include "foundation/file_system.h"
#include "foundation/messages.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/text_viewers.h"
#include "foundation/ui/wait_window.h"
#include "foundation/ui/window_placement.h"

#include <QButtonGroup>
#include <QEvent>
#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace bralvo {

namespace {

// Lets the administrator edit the users table, each user's rights on the protected modules, the
// login options and the administrator password. GestioneAccessi reads the users file, asks the
// login and runs the dialog, whose constructor builds both pages before any row is shown. The
// users grid holds the data being edited: mostraUtente unpacks the selected row's access string
// into m_lettere and the module rows, and impostaModuli packs changed letters back into that row.
// m_riga ties the two tables together, so it must name the row whose letters are in m_lettere.
// Nothing is stored until conferma has run its checks and called MemorizzaAccessi.
constexpr int kModuli = 4;
// The letters of the items of " Stato ".
constexpr char16_t kLettereStato[] = {u'L', u'P', u'B'};

// Each button's id is its index in voci, so the order of the phrases is part of the contract:
// callers read the choice back through checkedId and idClicked. The phrases come in untranslated,
// since DFT is applied here.
QButtonGroup* gruppoRadio(QGroupBox* riquadro, const QStringList& voci, const char* nome)
{
    auto* gruppo = new QButtonGroup(riquadro);
    auto* layout = new QVBoxLayout(riquadro);
    for (int i = 0; i < voci.size(); ++i) {
        auto* r = new QRadioButton(DFT(voci[i]), riquadro);
        r->setObjectName(QString::fromLatin1(nome) + QString::number(i));
        gruppo->addButton(r, i);
        layout->addWidget(r);
    }
    return gruppo;
}

QPushButton* pulsante(const char* testo, const char* nome, QWidget* padre)
{
    auto* b = new QPushButton(DFT(QString::fromUtf8(testo)), padre);
    b->setObjectName(QString::fromLatin1(nome));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter would press
    // whichever one had the focus. Switched off here, Enter is left to the one button made
    // default.
    b->setAutoDefault(false);
    return b;
}

// A character the users file cannot hold is refused as it is typed: the
// message names it and the text keeps the rest. True when one was refused.
bool TogliNonAmmessi(QString& testo)
{
    const qsizetype primo = CarattereNonAmmesso(testo);
    if (primo < 0)
        return false;
    // The message needs the text as typed, because primo is a position in it; the stripping comes
    // after.
    SegnalaCarattereNonAmmesso(testo, primo);
    QString resto;
    // Each character is tested alone and those that pass are kept in order. If "?" were refused,
    // "Ma?rio" would give primo = 2 and leave "Mario".
    for (qsizetype i = 0; i < testo.size(); ++i)
        if (CarattereNonAmmesso(testo.mid(i, 1)) < 0)
            resto += testo.at(i);
    testo = resto;
    return true;
}

// The filter hangs on textEdited, which Qt emits for the user's edits but not for setText. Putting
// the cleaned text back therefore does not call the filter again.
QLineEdit* campoPassword(const char* nome, QWidget* padre)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nome));
    e->setEchoMode(QLineEdit::Password);
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& scritto) {
        QString testo = scritto;
        if (TogliNonAmmessi(testo))
            e->setText(testo);
    });
    return e;
}

} // namespace

// Both grids have one row more than their entries, because row 0 holds the titles: user and module
// numbers start at row 1.
TFormDatiPassword::TFormDatiPassword(QWidget* parent)
    : QDialog(parent)
    , m_utenti(ColonneUtenti, kNumeroUtenti + 1, QStringLiteral("StringGrid_Utenti"))
    , m_moduli(2, kModuli + 1, QStringLiteral("StringGrid_Moduli"))
{
    setObjectName(QStringLiteral("FormDatiPassword"));
    setWindowTitle(DFT(QStringLiteral("Controlli accessi al programma")));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // Both pages are built before currentChanged is connected. Adding the first tab already emits
    // that signal with page 0, and the check would then reach for CheckBox_Password, which
    // costruisciVari has not created yet.
    costruisciUtenti();
    costruisciVari();

    // Leaving "Vari" checks the password change; a failed check stays there.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int pagina) {
        // Page 1 is "Vari", so arriving there needs no check. This also ends the second call, the
        // one caused by setCurrentIndex(1) below when a failed check brings the page back.
        if (pagina == 1)
            return;
        const QString messaggio = controllaVari();
        if (messaggio.isEmpty())
            return;
        PageControl1->setCurrentIndex(1);
        MostraMessaggio(messaggio);
    });

    auto* ok = pulsante("Ok", "Button_Ok", this);
    ok->setDefault(true);
    auto* annulla = pulsante("Annulla", "Button_Annulla", this);
    connect(ok, &QPushButton::clicked, this, &TFormDatiPassword::conferma);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(ok);
    barra->addWidget(annulla);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(barra);

    // The filters go in once both grids exist, because a resize of either one makes adattaColonne
    // set the columns of both.
    StringGrid_Utenti->viewport()->installEventFilter(this);
    StringGrid_Moduli->viewport()->installEventFilter(this);
    mostraUtente(1);
    ApplicaColoreFinestra(this);
    resize(900, 640);
    RicordaPosForm(this, objectName());
}

// Page "Utenti": the users and, for the selected one, the module rights.
void TFormDatiPassword::costruisciUtenti()
{
    auto* utenti = new QWidget;
    RiempiTabellaUtenti(m_utenti);
    // The window starts listening after the table is filled, so the filling itself is not reported
    // to it. Label_Utente does not exist yet at this point, which is why gridCellsChanged tests
    // it.
    m_utenti.addListener(this);
    StringGrid_Utenti = new GridView(m_utenti, utenti);
    StringGrid_Utenti->setObjectName(QStringLiteral("StringGrid_Utenti"));
    StringGrid_Utenti->setKeyHandler([this](int tasto) {
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Tab) {
            QString testo = m_utenti.cell(m_utenti.col(), m_utenti.row());
            // The cell is cleaned before TastoTabellaUtenti works on it, and written back only
            // when something was taken out.
            if (TogliNonAmmessi(testo))
                m_utenti.setCell(m_utenti.col(), m_utenti.row(), testo);
            TastoTabellaUtenti(m_utenti, m_utenti.col(), m_utenti.row());
            // A typed access string shows in the module rows at once.
            if (m_utenti.col() == ColAccessi)
                mostraUtente(m_utenti.row());
        }
        // Enter confirms the cell; passed on, it would press the default
        // "Ok" and store the table half typed.
        return tasto == Qt::Key_Return;
    });
    // A click on another row can raise both signals; the comparison with m_riga lets the first one
    // through and drops the second. It also keeps the chosen module when only the column changes,
    // since mostraUtente goes back to the first module.
    const auto sceltoUtente = [this](int, int riga) {
        if (riga != m_riga)
            mostraUtente(riga);
    };
    connect(StringGrid_Utenti, &GridView::currentCellChanged, this, sceltoUtente);
    connect(StringGrid_Utenti, &GridView::cellClicked, this, sceltoUtente);

    auto* accessi = new QGroupBox(u' ' + DFT(QStringLiteral("Accessi")) + u' ', utenti);
    accessi->setObjectName(QStringLiteral("GroupBox_Accessi"));
    Label_Utente = new QLabel(accessi);
    Label_Utente->setObjectName(QStringLiteral("Label_Utente"));
    m_moduli.setFixedCols(0);
    // The rights are not typed in this table: they change through the radio buttons, the button
    // for all modules, or the access string in the users table.
    m_moduli.editable = false;
    m_moduli.rowSelect = true;
    m_moduli.setCell(0, 0, DFT(QStringLiteral("Accesso al modulo")));
    m_moduli.setCell(1, 0, DFT(QStringLiteral("Stato")));
    for (int m = 1; m <= kModuli; ++m)
        m_moduli.setCell(0, m, NomeModulo(m));
    StringGrid_Moduli = new GridView(m_moduli, accessi);
    StringGrid_Moduli->setObjectName(QStringLiteral("StringGrid_Moduli"));
    connect(StringGrid_Moduli, &GridView::currentCellChanged, this, [this](int, int riga) { mostraModulo(riga); });
    connect(StringGrid_Moduli, &GridView::cellClicked, this, [this](int, int riga) { mostraModulo(riga); });

    RadioGroup_Stato = new QGroupBox(DFT(QStringLiteral(" Stato ")), accessi);
    RadioGroup_Stato->setObjectName(QStringLiteral("RadioGroup_Stato"));
    Stato = gruppoRadio(RadioGroup_Stato, {QStringLiteral("Libero"), QStringLiteral("Protetto"),
                                           QStringLiteral("Bloccato")}, "RadioStato");
    // idClicked comes from the user's clicks and not from setChecked, so mostraModulo can set the
    // radio buttons without writing anything into the users table.
    connect(Stato, &QButtonGroup::idClicked, this, [this](int id) {
        const int m = m_moduli.row();
        if (m < 1 || m > kModuli)
            return;
        // One letter is replaced in a copy and the whole set goes through impostaModuli. With row
        // 3 selected and "Bloccato" (id 2) clicked, L L L L becomes L L B L.
        auto lettere = m_lettere;
        lettere[size_t(m - 1)] = QChar(kLettereStato[id]);
        impostaModuli(lettere);
    });
    Button_TuttiLiberi = pulsante("Tutti Liberi", "Button_TuttiLiberi", accessi);
    connect(Button_TuttiLiberi, &QPushButton::clicked, this, [this] {
        // The caption names what the next click will do. The flag starts true, so the first click
        // sets every module to L, flips the flag and shows "Tutti Bloccati"; the second sets them
        // to B. The flag belongs to the window, and picking another user does not reset it.
        std::array<QChar, 4> lettere;
        lettere.fill(QChar(m_tuttiLiberi ? u'L' : u'B'));
        m_tuttiLiberi = !m_tuttiLiberi;
        Button_TuttiLiberi->setText(DFT(m_tuttiLiberi ? QStringLiteral("Tutti Liberi") : QStringLiteral("Tutti Bloccati")));
        impostaModuli(lettere);
        // impostaModuli refreshes the table but not the radio buttons, so the selected module is
        // shown again here.
        mostraModulo(m_moduli.row());
    });
    // The module rows beside their state, so all four show at once.
    StringGrid_Moduli->setFixedHeight(StringGrid_Moduli->verticalHeader()->defaultSectionSize() * (kModuli + 1)
                                      + 2 * StringGrid_Moduli->frameWidth() + 4);
    StringGrid_Moduli->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* stato = new QVBoxLayout;
    stato->addWidget(RadioGroup_Stato);
    stato->addWidget(Button_TuttiLiberi);
    stato->addStretch();
    auto* righeAccessi = new QHBoxLayout;
    righeAccessi->addWidget(StringGrid_Moduli, 1);
    righeAccessi->addLayout(stato);
    auto* layoutAccessi = new QVBoxLayout(accessi);
    layoutAccessi->addWidget(Label_Utente);
    layoutAccessi->addLayout(righeAccessi, 1);
    auto* layoutUtenti = new QVBoxLayout(utenti);
    layoutUtenti->addWidget(StringGrid_Utenti, 1);
    layoutUtenti->addWidget(accessi);
    PageControl1->addTab(utenti, DFT(QStringLiteral("Utenti")));
}

// Page "Vari": login options, administrator password, access log.
void TFormDatiPassword::costruisciVari()
{
    auto* vari = new QWidget;
    auto* spiegazione = new QListWidget(vari);
    spiegazione->setObjectName(QStringLiteral("ListBox1"));
    // Blank rows are added as they are, without asking DFT for an empty phrase.
    for (const char* riga : {"Controllo accessi", "", "Tramite la tabella a lato è possibile regolare gli",
                             "accessi dell'utente ad alcune funzioni del programma.",
                             "N.B. Per poter accedere alla \"Tabella dei Materiali\"",
                             "bisogna aver accesso anche ai \"Prezzi e Analisi Costi\""})
        spiegazione->addItem(*riga ? DFT(QString::fromUtf8(riga)) : QString());
    auto* iniziale = new QGroupBox(DFT(QStringLiteral(" Accesso iniziale al programma ")), vari);
    iniziale->setObjectName(QStringLiteral("RadioGroup_Iniziale"));
    AccessoIniziale = gruppoRadio(iniziale, {QStringLiteral("Libero"),
                                             QStringLiteral("Controllato con nome utente e password")}, "RadioIniziale");
    // Id 1 is the controlled login; conferma reads it back with the same comparison.
    AccessoIniziale->button(TabellaUtenti.ControlloAttivo ? 1 : 0)->setChecked(true);
    auto* fine = new QGroupBox(DFT(QStringLiteral(" A fine ottimizzazione chiedere l'accesso con password ")), vari);
    fine->setObjectName(QStringLiteral("RadioGroup_Fine"));
    FineOttimizzazione = gruppoRadio(fine, {QStringLiteral("no"), QStringLiteral("si sempre"),
                                            QStringLiteral("a scelta")}, "RadioFine");
    // button() gives null for a value outside the ids 0 to 2, and then no item is checked.
    // checkedId() is -1 in that case, which conferma turns into 0, the item "no".
    if (QAbstractButton* b = FineOttimizzazione->button(TabellaUtenti.AccessoFineOttimizzazione))
        b->setChecked(true);

    CheckBox_Password = new QCheckBox(DFT(QStringLiteral("Modifica password amministratore")), vari);
    CheckBox_Password->setObjectName(QStringLiteral("CheckBox_Password"));
    auto* campi = new QWidget(vari);
    campi->setObjectName(QStringLiteral("Panel_Password"));
    Edit_Vecchia = campoPassword("Edit_Vecchia", campi);
    Edit_Nuova1 = campoPassword("Edit_Nuova1", campi);
    Edit_Nuova2 = campoPassword("Edit_Nuova2", campi);
    auto* layoutCampi = new QFormLayout(campi);
    layoutCampi->addRow(DFT(QStringLiteral("Inserire vecchia password")), Edit_Vecchia);
    layoutCampi->addRow(DFT(QStringLiteral("Inserire nuova password 2 volte")), Edit_Nuova1);
    layoutCampi->addRow(QString(), Edit_Nuova2);
    campi->hide();
    // Unchecking hides the fields but does not clear them. What was typed is then ignored, because
    // controllaVari and conferma both look at the check box first.
    connect(CheckBox_Password, &QCheckBox::toggled, campi, &QWidget::setVisible);

    auto* visualizza = pulsante("Visualizza Accessi", "Button_Visualizza", vari);
    connect(visualizza, &QPushButton::clicked, this,
            [] { VisualizzaTesto(DFT(QStringLiteral("File Accessi")), FileLogAccessi(), false, false); });
    CheckBox_CancellaLog = new QCheckBox(DFT(QStringLiteral("Cancella Archivio Accessi")), vari);
    CheckBox_CancellaLog->setObjectName(QStringLiteral("CheckBox_CancellaLog"));
    Button_Cancella = pulsante("Cancella", "Button_Cancella", vari);
    Button_Cancella->hide();
    connect(CheckBox_CancellaLog, &QCheckBox::toggled, Button_Cancella, &QWidget::setVisible);
    connect(Button_Cancella, &QPushButton::clicked, this, [] {
        // The window opens only to the administrator's login, whoever is
        // the user of the run.
        if (Chiedi(QStringLiteral("Confermi cancellazione archivio Accessi"))) {
            // The object has a name so that it lives to the end of the block, past the removal; an
            // unnamed temporary would be destroyed before removeFile ran.
            const ProtectedFileWrite amministratore;
            removeFile(findExistingPath(FileLogAccessi()));
        }
    });

    auto* destra = new QVBoxLayout;
    destra->addWidget(iniziale);
    destra->addWidget(fine);
    destra->addWidget(CheckBox_Password);
    destra->addWidget(campi);
    destra->addStretch();
    auto* log = new QHBoxLayout;
    log->addWidget(visualizza);
    log->addWidget(CheckBox_CancellaLog);
    log->addWidget(Button_Cancella);
    log->addStretch();
    destra->addLayout(log);
    auto* layoutVari = new QHBoxLayout(vari);
    layoutVari->addWidget(spiegazione, 1);
    layoutVari->addLayout(destra, 1);
    PageControl1->addTab(vari, DFT(QStringLiteral("Vari")));
}

// An empty result means the page may be left or stored. The password fields count only while their
// check box is on.
QString TFormDatiPassword::controllaVari() const
{
    if (!CheckBox_Password->isChecked())
        return {};
    return ControllaCambioPassword(Edit_Vecchia->text(), Edit_Nuova1->text(), Edit_Nuova2->text());
}

// The checks run from the password to the characters to the user names, and the first failure ends
// the call: it opens the page concerned, reports, and returns with the dialog still open. Storing
// comes last, so a refused dialog has written nothing.
void TFormDatiPassword::conferma()
{
    if (const QString messaggio = controllaVari(); !messaggio.isEmpty()) {
        PageControl1->setCurrentIndex(1);
        MostraMessaggio(messaggio);
        return;
    }
    // A cell left without Enter or Tab is checked here: nothing the file
    // cannot hold is stored in its place.
    for (int r = 1; r <= kNumeroUtenti; ++r)
        for (int c = ColNome; c < ColonneUtenti; ++c) {
            const QString testo = m_utenti.cell(c, r);
            if (const qsizetype i = CarattereNonAmmesso(testo); i >= 0) {
                PageControl1->setCurrentIndex(0);
                m_utenti.setCurrent(c, r);
                SegnalaCarattereNonAmmesso(testo, i);
                return;
            }
        }
    // A user named as the login names the administrator could never log in
    // as himself: the name is refused where it was typed.
    if (const int u = UtenteConNomeAmministratore(RigheTabellaUtenti(m_utenti)); u >= 0) {
        PageControl1->setCurrentIndex(0);
        // u counts users from 0 while the grid has its titles in row 0, so user 0 is row 1.
        m_utenti.setCurrent(ColUtente, u + 1);
        SegnalaNomeAmministratore(m_utenti.cell(ColUtente, u + 1));
        return;
    }
    // Built in every case but handed over only when the check box is on; a null pointer tells
    // MemorizzaAccessi that no password change was asked for. The object is local and is needed
    // only during the call.
    const rCambioPassword cambio{Edit_Vecchia->text(), Edit_Nuova1->text(), Edit_Nuova2->text()};
    // A users file that cannot be written was reported; the window stays so
    // nothing typed is lost.
    if (MemorizzaAccessi(RigheTabellaUtenti(m_utenti), AccessoIniziale->checkedId() == 1,
                         std::max(0, FineOttimizzazione->checkedId()),
                         CheckBox_Password->isChecked() ? &cambio : nullptr))
        accept();
}

// Makes riga the selected user. m_riga is set first because impostaModuli and gridCellsChanged
// work on that row, then the letters are read from the access string into m_lettere and the state
// column.
void TFormDatiPassword::mostraUtente(int riga)
{
    m_riga = riga;
    Label_Utente->setText(DFT(QStringLiteral("Nome Utente: ")) + m_utenti.cell(ColUtente, riga));
    const QString accessi = m_utenti.cell(ColAccessi, riga);
    for (int m = 1; m <= kModuli; ++m) {
        m_lettere[size_t(m - 1)] = LetteraModulo(accessi, m);
        m_moduli.setCell(1, m, NomeStatoAccesso(m_lettere[size_t(m - 1)]));
    }
    m_moduli.setCurrent(0, 1);
    // Called outright, so that the radio buttons take the new user's letter even when module row 1
    // was already the current one.
    mostraModulo(1);
}

void TFormDatiPassword::gridCellsChanged(int firstCol, int firstRow, int lastCol, int lastRow)
{
    // The change arrives as a rectangle of cells, and the label is rewritten only if that contains
    // the name cell of the selected row. With m_riga = 3, a change of rows 2 to 5 counts if it
    // includes column ColUtente; one of rows 4 to 5 does not.
    if (Label_Utente && firstCol <= ColUtente && ColUtente <= lastCol && firstRow <= m_riga && m_riga <= lastRow)
        Label_Utente->setText(DFT(QStringLiteral("Nome Utente: ")) + m_utenti.cell(ColUtente, m_riga));
}

void TFormDatiPassword::mostraModulo(int riga)
{
    // Row 0 is the title row and has no letter; without this test riga - 1 would index outside
    // m_lettere.
    if (riga < 1 || riga > kModuli)
        return;
    const QChar lettera = m_lettere[size_t(riga - 1)];
    // "No modifica" has no item of its own: no item is checked then.
    Stato->setExclusive(false);
    for (QAbstractButton* b : Stato->buttons())
        b->setChecked(false);
    Stato->setExclusive(true);
    // L, P and any other letter select ids 0, 1 and 2, the same order as kLettereStato; N leaves
    // the group empty.
    if (lettera != u'N')
        Stato->button(lettera == u'L' ? 0 : lettera == u'P' ? 1 : 2)->setChecked(true);
}

void TFormDatiPassword::impostaModuli(const std::array<QChar, 4>& lettere)
{
    // The letters are read back from the string AccessiDaModuli built, not from the argument, so
    // m_lettere and the state column agree with what the users table receives. The string must
    // hold at least kModuli characters.
    const QString accessi = AccessiDaModuli(lettere);
    for (int m = 1; m <= kModuli; ++m) {
        m_lettere[size_t(m - 1)] = accessi.at(m - 1);
        m_moduli.setCell(1, m, NomeStatoAccesso(m_lettere[size_t(m - 1)]));
    }
    m_utenti.setCell(ColAccessi, m_riga, accessi);
}

// The width a table's columns share: its inside, the row-number header
// included, less a vertical scroll bar that shows.
int larghezzaInterna(const GridView* vista)
{
    const QScrollBar* barra = vista->verticalScrollBar();
    // For example, an inside width of 800 with a visible scroll bar of 16 leaves 784 for the
    // columns.
    return vista->contentsRect().width() - (barra->isVisible() ? barra->width() : 0);
}

// The position in each returned list is the column number, so the lists must not be longer than
// their grid has columns.
void TFormDatiPassword::adattaColonne()
{
    const std::vector<int> utenti = LarghezzeTabellaUtenti(larghezzaInterna(StringGrid_Utenti));
    for (size_t c = 0; c < utenti.size(); ++c)
        m_utenti.setColWidth(int(c), utenti[c]);
    const std::vector<int> moduli = LarghezzeTabellaModuli(larghezzaInterna(StringGrid_Moduli));
    for (size_t c = 0; c < moduli.size(); ++c)
        m_moduli.setColWidth(int(c), moduli[c]);
}

bool TFormDatiPassword::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The widths follow the tables' own width, known once they are laid out.
    if (evento->type() == QEvent::Resize)
        adattaColonne();
    // The event is only observed: passing it to the base class lets the table handle its own
    // resize as well.
    return QDialog::eventFilter(oggetto, evento);
}

bool GestioneAccessi()
{
    LeggiFileUtenti();
    if (!LoginAmministratore())
        return false;
    // The window is built only after the login has passed. A failed login and a cancelled dialog
    // both return false, so the caller cannot tell them apart.
    TFormDatiPassword finestra(FinestraPrincipale());
    return finestra.exec() == QDialog::Accepted;
}

} // namespace bralvo
