// The text import window and the import entry.
#include "exchange/ui/text_import_window.h"

#include "exchange/grid_export.h"
#include "foundation/file_choice.h"
#include "foundation/file_system.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/settings_register.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/text_viewers.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "materials/materials_table.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>

namespace bralvo {


namespace {

// The text preview holds at most this many lines; the count, the position
// line, the data preview and the run read the file itself.
constexpr int kRigheAnteprima = 10000;
// Row count of the positions table and also the highest position nomiCampi looks up. A field may
// name a larger position, but it gets no heading text beside its name.
constexpr int kRighePosizioni = 150;

// The index of an entry is its button id and the value kept as p.Delimitatore. Reordering the list
// would change what stored sets mean, and a longer list also needs the 0 to 11 clamp in Mostra
// widened.
const char* const kDelimitatori[] = {"  niente",      ", virgola",      "  tabulazione", "; punto e virgola",
                                     ": due punti",   "  spazio",       "$ dollaro",     "# cancelletto",
                                     "@ chiocciola",  "|  barra",       "* asterisco",   "invio"};
// As with the delimiters, the index is the stored value. It goes to TogliQualificatori as it is,
// and Mostra clamps it to 0..3.
const char* const kQualificatori[] = {"{niente}", "'", "\"", "' \""};

// The blanks are added outside DFT, so the text handed to DFT is the one written in the lists
// above.
QString spaziato(const char* testo) { return u' ' + DFT(QString::fromUtf8(testo)) + u' '; }

// The caption is read as UTF-8 because some captions hold accented letters and curly quotes; the
// object name is plain Latin-1.
QCheckBox* casella(QWidget* genitore, const char* nome, const char* didascalia)
{
    auto* c = new QCheckBox(DFT(QString::fromUtf8(didascalia)), genitore);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// Auto-default is switched off because a push button in a QDialog has it on by default, and Enter
// in an edit box would then press a button.
QPushButton* bottone(QWidget* genitore, const char* nome, const char* didascalia, const char* hint = "")
{
    auto* b = new QPushButton(DFT(QString::fromUtf8(didascalia)), genitore);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    if (*hint)
        b->setToolTip(DFT(QString::fromUtf8(hint)));
    return b;
}

// A cell that was never written has no item, and a row or column outside the table has none
// either. Both read as empty text, so callers need no check of their own.
QString cella(const QTableWidget* t, int r, int c)
{
    const QTableWidgetItem* i = t->item(r, c);
    return i ? i->text() : QString();
}

// An existing item is reused; a new one passes to the table, which owns it. Either way a changed
// text raises itemChanged, and on StringGrid_Campi that leads to cellaCampi unless m_aggiornando
// is set.
void scrivi(QTableWidget* t, int r, int c, const QString& testo)
{
    if (auto* i = t->item(r, c))
        i->setText(testo);
    else
        t->setItem(r, c, new QTableWidgetItem(testo));
}

// checkedId is -1 when no button is checked, and that becomes choice 0.
int indiceScelto(const QButtonGroup* g) { return std::max(0, g->checkedId()); }

// A control that comes and goes by the visibility rules keeps its place while
// hidden, so that the controls around it never move under the pointer.
void tieniPosto(QWidget* w)
{
    // sizePolicy returns a copy, so the change takes effect only once it is set back on the
    // widget.
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
}

} // namespace

// The kind of table decides the list of fields once, and every later loop over the field grid
// relies on that list keeping its size. The controls must exist before Mostra fills them with a
// new set that has one row per field.
TFormImpTxt::TFormImpTxt(bool pannelli, QWidget* parent)
    : QDialog(parent)
    , m_pannelli(pannelli)
    , m_campi(CampiImportazione(pannelli))
{
    setObjectName(QStringLiteral("FormImpTxt"));
    setModal(true);
    resize(1180, 700);
    costruisci();
    Mostra(ParametriImportNuovi(int(m_campi.size())));
}

// The tab widget must exist before the pages are added to it, and collegaComandi comes last
// because it connects controls created by all the steps before it.
void TFormImpTxt::costruisci()
{
    auto* principale = new QVBoxLayout(this);
    auto* intro = new QLabel(DFT(QStringLiteral("Consente di importare "))
                                 + (m_pannelli ? ParoleArticolo.PluraleTradotto : DFT(QStringLiteral("le commesse")))
                                 + DFT(QStringLiteral(" da un file di testo")),
                             this);
    intro->setObjectName(QStringLiteral("Label_Intro"));
    principale->addWidget(intro);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    principale->addWidget(PageControl1, 1);

    // The order of these four calls fixes the tab indexes: Parametri 0, Campi 1, Dati 2, Help 3.
    // Those numbers are written out in visibilita, importa, ImportaTesto and the currentChanged
    // handler, so a page inserted here means changing them too.
    costruisciParametri();
    costruisciCampi();
    costruisciDati();
    costruisciHelp();
    costruisciBarra(principale);
    collegaComandi();
}

// The Parametri page: the file and parameter names, the layout of the text,
// the options, the preview and the start-up import.
void TFormImpTxt::costruisciParametri()
{
    // The page is created without a parent; addTab hands it to the tab widget, which then owns it.
    auto* parametri = new QWidget;
    auto* gp = new QGridLayout(parametri);
    gp->addLayout(creaNomiFile(parametri), 0, 0, 1, 2);

    QVBoxLayout* sinistra = creaFormatoTesto(parametri);
    // The markers, the factor and the start-up options sit under the preview,
    // so that the page fits a 768-pixel screen.
    auto* destra = new QVBoxLayout;
    QGridLayout* segni = creaSegni(parametri);
    QGroupBox* avvio = creaAvvio(parametri);
    // These controls are made by creaNomiFile and creaFormatoTesto, so the loop has to follow both
    // calls. All five are shown and hidden by visibilita.
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn_Salva, RadioGroup_Delim, m_labelRecord, SpinEdit2,
                                                       CheckBox8})
        tieniPosto(w);
    sinistra->addStretch(1);
    gp->addLayout(sinistra, 1, 0);

    // Returns nothing: it sets GroupBox_Anteprima, which the next line puts in the layout.
    creaAnteprima(parametri);
    destra->addWidget(GroupBox_Anteprima, 1);
    destra->addLayout(segni);
    destra->addWidget(avvio);
    gp->addLayout(destra, 1, 1);
    gp->setColumnStretch(1, 1);
    PageControl1->addTab(parametri, DFT(QStringLiteral("Parametri")));
}

// The file to import and the name of the parameter set, with their buttons.
QGridLayout* TFormImpTxt::creaNomiFile(QWidget* parametri)
{
    auto* nomi = new QGridLayout;
    Edit_File = new QLineEdit(parametri);
    Edit_File->setObjectName(QStringLiteral("Edit_File"));
    BitBtn_Scegli = bottone(parametri, "BitBtn_Scegli", "Scegli ...",
                            "Consente di selezionare il nome del file di testo da cui importare i dati");
    Edit_Parametri = new QLineEdit(parametri);
    Edit_Parametri->setObjectName(QStringLiteral("Edit_Parametri"));
    BitBtn_Leggi = bottone(parametri, "BitBtn_Leggi", "Leggi");
    BitBtn_Salva = bottone(parametri, "BitBtn_Salva", "Salva");
    nomi->addWidget(new QLabel(DFT(QStringLiteral("Archivio da importare")), parametri), 0, 0);
    nomi->addWidget(Edit_File, 0, 1);
    nomi->addWidget(BitBtn_Scegli, 0, 2);
    nomi->addWidget(new QLabel(DFT(QStringLiteral("Nome File Parametri")), parametri), 1, 0);
    nomi->addWidget(Edit_Parametri, 1, 1);
    auto* lsalva = new QHBoxLayout;
    lsalva->addWidget(BitBtn_Leggi);
    lsalva->addWidget(BitBtn_Salva);
    nomi->addLayout(lsalva, 1, 2);
    return nomi;
}

// How the text is laid out (delimited or fixed width, the delimiter, the text
// qualifier) and the reading options.
QVBoxLayout* TFormImpTxt::creaFormatoTesto(QWidget* parametri)
{
    auto* sinistra = new QVBoxLayout;
    // Builds one titled group of radio buttons, fills the button group passed by reference and
    // returns the box. Entries run row by row: with 3 columns, entry 7 lands in row 2, column 1 (7
    // / 3 and 7 % 3).
    const auto gruppo = [&](const char* nome, const char* titolo, QButtonGroup*& bg, QStringList voci, int colonne) {
        auto* box = new QGroupBox(spaziato(titolo), parametri);
        box->setObjectName(QString::fromLatin1(nome));
        auto* l = new QGridLayout(box);
        bg = new QButtonGroup(box);
        for (int i = 0; i < voci.size(); ++i) {
            auto* r = new QRadioButton(voci[i], box);
            r->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(nome)).arg(i));
            // The id is the index in the list, which is what indiceScelto returns and the
            // parameter set stores. Without an explicit id Qt gives negative ones, and
            // indiceScelto would turn each of them into 0.
            bg->addButton(r, i);
            l->addWidget(r, i / colonne, i % colonne);
        }
        sinistra->addWidget(box);
        return box;
    };
    // The order of the two entries must agree with LayoutDelimitato and LayoutFisso, since the
    // button id is compared with those constants.
    gruppo("RadioGroup_Layout", "Riga testo dell'archivio su disco", Layout,
           {spaziato("Delimitata. I campi sono separati con un carattere (tabulazione ecc.)"),
            spaziato("A larghezza fissa. I campi sono allineati in colonne utilizzando spazi.")},
           1);
    QStringList delim;
    for (const char* d : kDelimitatori)
        delim << spaziato(d);
    // Only this box is kept, because visibilita hides it when the layout is not the delimited one.
    RadioGroup_Delim = gruppo("RadioGroup_Delim", "Delimitatore di campo", Delimitatori, delim, 3);
    QStringList qual;
    for (const char* q : kQualificatori)
        qual << spaziato(q);
    gruppo("RadioGroup_Qual", "Separatore di testo", Qualificatori, qual, 4);

    auto* opzioni = new QGridLayout;
    int riga = 0;
    CheckBox2 = casella(parametri, "CheckBox2", "Chiedere conferma per ogni articolo");
    opzioni->addWidget(CheckBox2, riga++, 0, 1, 2);
    CheckBox3 = casella(parametri, "CheckBox3", "Salta le prime");
    SpinEdit1 = new QSpinBox(parametri);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // A spin box cuts values to its range, so a stored skip count above 999999 would be shown, and
    // read back, as 999999.
    SpinEdit1->setRange(0, 999999);
    auto* lsalta = new QHBoxLayout;
    lsalta->addWidget(CheckBox3);
    lsalta->addWidget(SpinEdit1);
    lsalta->addWidget(new QLabel(DFT(QStringLiteral("righe")), parametri));
    lsalta->addStretch(1);
    opzioni->addLayout(lsalta, riga++, 0, 1, 2);
    m_labelRecord = new QLabel(DFT(QStringLiteral("Numero di campi che compongono un record su disco")), parametri);
    SpinEdit2 = new QSpinBox(parametri);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(0, 999);
    // The label and its spin box share a row, so the counter advances only with the second of the
    // two.
    opzioni->addWidget(m_labelRecord, riga, 0);
    opzioni->addWidget(SpinEdit2, riga++, 1);
    CheckBox4 = casella(parametri, "CheckBox4", "Anteprima file testo");
    CheckBox5 = casella(parametri, "CheckBox5", "Nome campi sulla prima riga");
    CheckBox8 = casella(parametri, "CheckBox8", "Carica i parametri in modo automatico");
    CheckBox7 = casella(parametri, "CheckBox7", "Importare solo le quantità diverse da zero");
    CheckBox11 = casella(parametri, "CheckBox11", "Dati con puntino per separare le migliaia");
    CheckBox12 = casella(parametri, "CheckBox12", "Filtra campi numerici (leggi solo numeri)");
    CheckBox9 = casella(parametri, "CheckBox9", "Monitorare il risultato");
    for (QCheckBox* c : {CheckBox4, CheckBox5, CheckBox8, CheckBox7, CheckBox11, CheckBox12, CheckBox9})
        opzioni->addWidget(c, riga++, 0, 1, 2);
    sinistra->addLayout(opzioni);
    return sinistra;
}

// The texts that mark a piece to rotate and an edge to band, and the factor
// of the measures.
QGridLayout* TFormImpTxt::creaSegni(QWidget* parametri)
{
    auto* opzioni = new QGridLayout;
    int riga = 0;
    // This label and m_labelBordi are members because visibilita hides them together with their
    // edit boxes. The label of the factor is not kept, since that row stays on show.
    m_label9 = new QLabel(DFT(QStringLiteral("Testo che il campo \"Rot\" deve contenere per consentire la rotazione")),
                          parametri);
    Edit4 = new QLineEdit(parametri);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    opzioni->addWidget(m_label9, riga, 0);
    opzioni->addWidget(Edit4, riga++, 1);
    Edit5 = new QLineEdit(parametri);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    opzioni->addWidget(new QLabel(DFT(QStringLiteral("Moltiplicare le dimensioni per ...")), parametri), riga, 0);
    opzioni->addWidget(Edit5, riga++, 1);
    m_labelBordi = new QLabel(DFT(QStringLiteral("Testo che un campo bordo deve contenere per essere bordato")),
                              parametri);
    Edit_Bordi = new QLineEdit(parametri);
    Edit_Bordi->setObjectName(QStringLiteral("Edit_Bordi"));
    opzioni->addWidget(m_labelBordi, riga, 0);
    opzioni->addWidget(Edit_Bordi, riga++, 1);
    return opzioni;
}

// The import at start-up and what follows it.
QGroupBox* TFormImpTxt::creaAvvio(QWidget* parametri)
{
    auto* avvio = new QGroupBox(spaziato("Avvio"), parametri);
    auto* la = new QVBoxLayout(avvio);
    CheckBox6 = casella(avvio, "CheckBox6", "Importazione automatica all'avvio del programma");
    // Built by hand rather than with casella, because the caption is put together from translated
    // parts around the article's plural.
    CheckBox10 = new QCheckBox(DFT(QStringLiteral("Dopo aver effettuato l'importazione, ricercare e caricare in tabella "))
                                   + ParoleArticolo.IPluraleTradotto + DFT(QStringLiteral(" disponibili")),
                               avvio);
    CheckBox10->setObjectName(QStringLiteral("CheckBox10"));
    CheckBox6_Ott = casella(avvio, "CheckBox6_Ott",
                            "Dopo l’importazione all’avvio eseguire in modo automatico l’ottimizzazione");
    CheckBox6_Exit = casella(avvio, "CheckBox6_Exit", "e chiudere il programma");
    CheckBox6_Param = casella(avvio, "CheckBox6_Param",
                              "Nell'importazione automatica all'avvio leggere i parametri sul file \"ParamAuto.dat\"");
    BitBtn_HelpAuto = bottone(avvio, "BitBtn_HelpAuto", "?",
                              "Visualizza informazioni su come realizzare il file dei parametri");
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox6, CheckBox10, CheckBox6_Ott, CheckBox6_Exit})
        la->addWidget(w);
    // The boxes that hang on the start-up import keep their rows, so that
    // ticking it does not push the boxes above them up. The stock never
    // offers them: its group holds the start-up box alone.
    if (!m_pannelli)
        for (QWidget* w : std::initializer_list<QWidget*>{CheckBox6_Ott, CheckBox6_Exit, CheckBox6_Param,
                                                           BitBtn_HelpAuto})
            tieniPosto(w);
    auto* lparam = new QHBoxLayout;
    lparam->addWidget(CheckBox6_Param);
    lparam->addWidget(BitBtn_HelpAuto);
    lparam->addStretch(1);
    la->addLayout(lparam);
    return avvio;
}

// The preview of the text file and the count of the pieces to read.
void TFormImpTxt::creaAnteprima(QWidget* parametri)
{
    GroupBox_Anteprima = new QGroupBox(parametri);
    GroupBox_Anteprima->setObjectName(QStringLiteral("GroupBox_Anteprima"));
    auto* lan = new QVBoxLayout(GroupBox_Anteprima);
    Memo1 = new QPlainTextEdit(GroupBox_Anteprima);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Without wrapping, one line of the file stays one line of the preview, so the columns of a
    // fixed-width text remain aligned and can be counted.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Label_Pezzi = new QLabel(GroupBox_Anteprima);
    Label_Pezzi->setObjectName(QStringLiteral("Label_Pezzi"));
    lan->addWidget(Memo1, 1);
    lan->addWidget(Label_Pezzi);
}

// The Campi page: where each field of the table is found in the text.
void TFormImpTxt::costruisciCampi()
{
    auto* campi = new QWidget;
    auto* lc = new QGridLayout(campi);
    // Columns: 0 row number, 1 field name, 2 position, 3 length, 4 read flag, 5 initialise flag, 6
    // value to assign. Mostra, Leggi, cellaCampi and the material choice address them by these
    // numbers. The last column stretches, so it has no width in the list below.
    StringGrid_Campi = new QTableWidget(int(m_campi.size()), 7, campi);
    StringGrid_Campi->setObjectName(QStringLiteral("StringGrid_Campi"));
    StringGrid_Campi->verticalHeader()->hide();
    StringGrid_Campi->horizontalHeader()->setStretchLastSection(true);
    for (const auto& [colonna, larghezza] : {std::pair{0, 36}, {1, 240}, {2, 64}, {3, 56}, {4, 70}, {5, 70}})
        StringGrid_Campi->setColumnWidth(colonna, larghezza);
    StringGrid_Campi->setWordWrap(false);
    StringGrid_Pos = new QTableWidget(kRighePosizioni, 2, campi);
    StringGrid_Pos->setObjectName(QStringLiteral("StringGrid_Pos"));
    StringGrid_Pos->verticalHeader()->hide();
    StringGrid_Pos->setHorizontalHeaderLabels({DFT(QStringLiteral("Pos.")), DFT(QStringLiteral("Nome campo"))});
    StringGrid_Pos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row r stands for position r + 1; nomiCampi turns that round when it looks up row n - 1 for
    // position n.
    for (int r = 0; r < kRighePosizioni; ++r)
        scrivi(StringGrid_Pos, r, 0, QString::number(r + 1));
    StringGrid_Pos->horizontalHeader()->setStretchLastSection(true);
    StringGrid_Pos->setColumnWidth(0, 50);
    SpinEdit_Riga = new QSpinBox(campi);
    SpinEdit_Riga->setObjectName(QStringLiteral("SpinEdit_Riga"));
    SpinEdit_Riga->setRange(0, 99999999);
    BitBtn_Rileggi = bottone(campi, "BitBtn_Rileggi", "Rileggi", "Rilegge i nomi dei campi presenti nella prima riga dei dati");
    BitBtn_Ricava = bottone(campi, "BitBtn_Ricava", "Ricava pos.", "Cerca di ricavare la posizioni di ogni campo");
    auto* lriga = new QHBoxLayout;
    lriga->addWidget(new QLabel(DFT(QStringLiteral("Visualizza la riga")), campi));
    lriga->addWidget(SpinEdit_Riga);
    lriga->addWidget(BitBtn_Rileggi);
    lriga->addWidget(BitBtn_Ricava);
    lriga->addStretch(1);
    lc->addWidget(StringGrid_Campi, 0, 0);
    lc->addWidget(StringGrid_Pos, 0, 1);
    lc->addLayout(lriga, 1, 0, 1, 2);
    lc->setColumnStretch(0, 3);
    lc->setColumnStretch(1, 2);
    PageControl1->addTab(campi, DFT(QStringLiteral("Campi")));
}

// The Dati page: the rows read, as they will be imported.
void TFormImpTxt::costruisciDati()
{
    m_paginaDati = new QWidget;
    auto* ld = new QVBoxLayout(m_paginaDati);
    auto* lrange = new QHBoxLayout;
    BitBtn_VisTabella = bottone(m_paginaDati, "BitBtn_VisTabella", "Vis. tabella");
    CheckBox_Righe = casella(m_paginaDati, "CheckBox_Righe", "Per l'importazione utilizza solo le righe dalla");
    SpinEdit_Da = new QSpinBox(m_paginaDati);
    SpinEdit_Da->setObjectName(QStringLiteral("SpinEdit_Da"));
    SpinEdit_A = new QSpinBox(m_paginaDati);
    SpinEdit_A->setObjectName(QStringLiteral("SpinEdit_A"));
    for (QSpinBox* s : {SpinEdit_Da, SpinEdit_A})
        s->setRange(1, 99999999);
    lrange->addWidget(BitBtn_VisTabella);
    lrange->addWidget(CheckBox_Righe);
    lrange->addWidget(SpinEdit_Da);
    lrange->addWidget(new QLabel(DFT(QStringLiteral("alla")), m_paginaDati));
    lrange->addWidget(SpinEdit_A);
    lrange->addStretch(1);
    // Hidden until VisualizzaTabella shows them. Leggi tests this hidden state, so a range has no
    // effect on an import before the table has been displayed once.
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox_Righe, SpinEdit_Da, SpinEdit_A})
        w->hide();
    StringGrid_Dati = new QTableWidget(m_paginaDati);
    StringGrid_Dati->setObjectName(QStringLiteral("StringGrid_Dati"));
    StringGrid_Dati->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid_Dati->verticalHeader()->hide();
    ld->addLayout(lrange);
    ld->addWidget(StringGrid_Dati, 1);
    PageControl1->addTab(m_paginaDati, DFT(QStringLiteral("Dati")));
}

// The Help page.
void TFormImpTxt::costruisciHelp()
{
    // Left empty here; ImportaTesto loads the help text for the kind of table being imported.
    RichEdit_Help = new QTextBrowser;
    RichEdit_Help->setObjectName(QStringLiteral("RichEdit_Help"));
    PageControl1->addTab(RichEdit_Help, DFT(QStringLiteral("Help")));
}

// The result line and the buttons under the pages.
void TFormImpTxt::costruisciBarra(QBoxLayout* principale)
{
    auto* basso = new QHBoxLayout;
    Edit_Monitor = new QLineEdit(this);
    Edit_Monitor->setObjectName(QStringLiteral("Edit_Monitor"));
    Edit_Monitor->setReadOnly(true);
    // Both the record line and the counter stay hidden until importa shows them for a run with
    // confirmation; monitoring alone brings up just the counter.
    Edit_Monitor->setVisible(false);
    Label_Lette = new QLabel(this);
    Label_Lette->setObjectName(QStringLiteral("Label_Lette"));
    Label_Lette->setVisible(false);
    basso->addWidget(Edit_Monitor, 1);
    basso->addWidget(Label_Lette);
    basso->addStretch(1);
    BitBtn_Importa = bottone(this, "BitBtn_Importa", "Importa");
    BitBtn_Chiudi = bottone(this, "BitBtn_Chiudi", "Chiudi");
    basso->addWidget(BitBtn_Importa);
    basso->addWidget(BitBtn_Chiudi);
    principale->addLayout(basso);
}

// The buttons, boxes and tables wired to the window's commands.
void TFormImpTxt::collegaComandi()
{
    connect(BitBtn_Importa, &QPushButton::clicked, this, &TFormImpTxt::importa);
    // Closing this way skips importa, so m_confermato is not set and ImportaTesto returns false.
    // The start-up options are stored after the window closes all the same.
    connect(BitBtn_Chiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn_Salva, &QPushButton::clicked, this, [this] { salvaParametri(); });
    connect(BitBtn_Leggi, &QPushButton::clicked, this, [this] {
        const QString est = ModoBarre ? QStringLiteral("fpL") : QStringLiteral("fpi");
        // the chooser's removals of parameter files are this window's own
        const ProtectedFileWrite propria(FileDi(ParametriImportDichiarati()));
        if (!ScegliFile(QStringLiteral("File Parametri"), QString(), NomeParametri(), FileDati(QString()), est,
                        DFT(QStringLiteral("File Parametri")) + QStringLiteral("|*.") + est, QString(), false))
            return;
        // The file chosen is the one read, wherever it lies; its name is the
        // set's, saved into the data folder by "Salva" and "Importa".
        const QFileInfo scelto(FileScelto);
        ImpostaNomeParametri(NomeSenzaEstensione(scelto.fileName()));
        // A relative choice is completed with the data folder before it is read.
        CaricaParametri(scelto.isAbsolute() ? FileScelto : FileDati(FileScelto));
    });
    connect(BitBtn_Scegli, &QPushButton::clicked, this, [this] {
        const QString filtro = DFT(QStringLiteral("File di testo e csv")) + QStringLiteral("|*.txt;*.csv|")
            + DFT(QStringLiteral("File di testo")) + QStringLiteral("|*.txt|") + DFT(QStringLiteral("File csv"))
            + QStringLiteral("|*.csv|") + DFT(QStringLiteral("Tutti")) + QStringLiteral("|*.*");
        const QString attuale = PercorsoFileTesto(Edit_File->text());
        const QString cartella = attuale.isEmpty() ? FileDati(QString()) : QFileInfo(attuale).absolutePath();
        if (!ScegliFile(QStringLiteral("Archivio da importare"), QString(), QFileInfo(attuale).fileName(), cartella,
                        QStringLiteral("txt"), filtro, QString(), false))
            return;
        const QFileInfo scelto(FileScelto);
        // Canonical paths resolve links and dot segments, so two spellings of the data folder
        // compare as equal. A file directly inside it is stored by its bare name, any other file
        // by its absolute path.
        const bool inDati = QFileInfo(FileDati(QString())).canonicalFilePath() == scelto.absoluteDir().canonicalPath();
        Edit_File->setText(inDati ? scelto.fileName() : scelto.absoluteFilePath());
        // Text set by code does not emit editingFinished, so the preview and the count have to be
        // refreshed explicitly.
        Aggiorna();
    });
    // The file is read again only when editing of the name ends. Each keystroke goes through
    // textChanged to visibilita, which opens no file.
    connect(Edit_File, &QLineEdit::editingFinished, this, [this] { Aggiorna(); });
    connect(Edit_Parametri, &QLineEdit::editingFinished, this, [this] { visibilita(); });
    connect(Edit_Parametri, &QLineEdit::textChanged, this, [this] { visibilita(); });
    connect(Edit_File, &QLineEdit::textChanged, this, [this] { visibilita(); });
    // idClicked reports clicks by the user, not buttons checked by code. After Mostra has set the
    // radio buttons, Aggiorna must therefore be called by hand, as CaricaParametri does.
    for (QButtonGroup* g : {Layout, Delimitatori, Qualificatori})
        connect(g, &QButtonGroup::idClicked, this, [this] { Aggiorna(); });
    for (QCheckBox* c : {CheckBox4, CheckBox3, CheckBox6, CheckBox6_Ott})
        connect(c, &QCheckBox::toggled, this, [this] { Aggiorna(); });
    for (QSpinBox* s : {SpinEdit1, SpinEdit2})
        connect(s, &QSpinBox::valueChanged, this, [this] { Aggiorna(); });
    connect(SpinEdit_Riga, &QSpinBox::valueChanged, this, [this] { LeggiPosizioni(); });
    connect(BitBtn_Rileggi, &QPushButton::clicked, this, [this] { LeggiPosizioni(); });
    connect(BitBtn_Ricava, &QPushButton::clicked, this, [this] { RicavaPosizioni(); });
    connect(BitBtn_VisTabella, &QPushButton::clicked, this, [this] { VisualizzaTabella(); });
    connect(BitBtn_HelpAuto, &QPushButton::clicked, this,
            [] { VisualizzaHelp(FileHelp(QStringLiteral("HelpParamAuto.rtf"))); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 1 && SpinEdit_Riga->value() <= 0)
            SpinEdit_Riga->setValue(std::max(1, SpinEdit1->value()));
    });
    StringGrid_Campi->installEventFilter(this);
    // cellaCampi writes back into the cell it was called for, and that write arrives here again;
    // the flag stops the second round.
    connect(StringGrid_Campi, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (!m_aggiornando)
            cellaCampi(i->row(), i->column());
    });
    // A double click opens the materials table only on the row of the material field, and only
    // where ApriTabellaMateriali has been installed.
    connect(StringGrid_Campi, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        if (r < 0 || r >= int(m_campi.size()) || m_campi[size_t(r)].Ruolo != RuoloCampo::Materiale
            || !ApriTabellaMateriali)
            return;
        if (ApriTabellaMateriali(QStringLiteral("Materiale"), false, true)) {
            // Choosing a material turns the field into a fixed value: the code goes into column 6,
            // the read flag is emptied and the initialise flag is set. These writes are not muted,
            // so they pass through cellaCampi like typed text.
            scrivi(StringGrid_Campi, r, 6, PrimoCampo(TabellaMateriali.MaterialeSelezionato[SelCodice]));
            scrivi(StringGrid_Campi, r, 4, QString());
            scrivi(StringGrid_Campi, r, 5, LetteraSi());
        }
    });
}

// ---- The set in the window ----

void TFormImpTxt::Mostra(const rParametriImport& p)
{
    m_aggiornando = true;
    Edit_File->setText(p.FileTesto);
    // button() returns null for an id it does not know, so values from a set are clamped first: a
    // stored delimiter of 20 selects entry 11 instead of failing.
    Qualificatori->button(std::clamp(p.Qualificatore, 0, 3))->setChecked(true);
    Layout->button(std::clamp(p.Layout, 0, 1))->setChecked(true);
    Delimitatori->button(std::clamp(p.Delimitatore, 0, 11))->setChecked(true);
    SpinEdit1->setValue(p.RigheDaSaltare);
    SpinEdit2->setValue(p.RighePerRecord);
    CheckBox2->setChecked(p.Conferma);
    CheckBox3->setChecked(p.Salta);
    CheckBox4->setChecked(p.Anteprima);
    CheckBox5->setChecked(p.NomiPrimaRiga);
    CheckBox8->setChecked(p.CaricaAuto);
    Edit4->setText(p.MarcaRot);
    CheckBox7->setChecked(p.SoloNonZero);
    Edit5->setText(p.Fattore);
    CheckBox11->setChecked(p.Migliaia);
    CheckBox12->setChecked(p.SoloNumeri);
    Edit_Bordi->setText(p.MarcaBordi);
    const QString titolo2 = p.Layout == LayoutFisso ? DFT(QStringLiteral("Da car.")) : DFT(QStringLiteral("Posiz."));
    StringGrid_Campi->setHorizontalHeaderLabels({QString(), DFT(QStringLiteral("Nome campo")), titolo2,
                                                 DFT(QStringLiteral("Lungh.")), DFT(QStringLiteral("Leggi S/N")),
                                                 DFT(QStringLiteral("Iniz. S/N")),
                                                 DFT(QStringLiteral("Valore da assegnare"))});
    // A set may hold fewer rows than the window has fields. The missing ones are shown as a
    // default row, and rows beyond the last field are ignored.
    for (int r = 0; r < int(m_campi.size()); ++r) {
        const rRigaCampo c = r < int(p.Campi.size()) ? p.Campi[size_t(r)] : rRigaCampo{};
        scrivi(StringGrid_Campi, r, 0, QString::number(r + 1));
        // The order must match columns 2 to 6 and the order in which Leggi builds a row; a swap
        // here would move values between columns when a set is loaded and saved again.
        const QString valori[] = {c.Posizione, c.Lunghezza, c.Leggi, c.Inizializza, c.Valore};
        for (int k = 0; k < 5; ++k)
            scrivi(StringGrid_Campi, r, k + 2, valori[k]);
    }
    m_aggiornando = false;
    // The name column depends on the positions just written, so it is rebuilt last.
    nomiCampi();
}

// Takes a snapshot of all the controls as one parameter set. The other methods work on such a
// snapshot, so a change made to it reaches the window only when it is written back. The monitoring
// box and the row range are read here but not restored by Mostra.
rParametriImport TFormImpTxt::Leggi() const
{
    rParametriImport p;
    p.FileTesto = Edit_File->text().trimmed();
    p.Qualificatore = indiceScelto(Qualificatori);
    p.Layout = indiceScelto(Layout);
    p.Delimitatore = indiceScelto(Delimitatori);
    p.RigheDaSaltare = SpinEdit1->value();
    p.RighePerRecord = SpinEdit2->value();
    p.Conferma = CheckBox2->isChecked();
    p.Salta = CheckBox3->isChecked();
    p.Anteprima = CheckBox4->isChecked();
    p.NomiPrimaRiga = CheckBox5->isChecked();
    // Ticking the start-up import hides this box without clearing it. The hidden state is tested
    // so that a tick left behind it does not count.
    p.CaricaAuto = CheckBox8->isChecked() && !CheckBox8->isHidden();
    p.MarcaRot = Edit4->text();
    p.SoloNonZero = CheckBox7->isChecked();
    p.Fattore = Edit5->text();
    p.Migliaia = CheckBox11->isChecked();
    p.SoloNumeri = CheckBox12->isChecked();
    p.MarcaBordi = Edit_Bordi->text();
    for (int r = 0; r < int(m_campi.size()); ++r)
        p.Campi.push_back({cella(StringGrid_Campi, r, 2), cella(StringGrid_Campi, r, 3), cella(StringGrid_Campi, r, 4),
                           cella(StringGrid_Campi, r, 5), cella(StringGrid_Campi, r, 6)});
    p.Monitorare = CheckBox9->isChecked();
    // The range counts once "Vis. tabella" has offered it, from whichever
    // page "Importa" is pressed: the box's own state, not the page on screen.
    p.Intervallo = !CheckBox_Righe->isHidden() && CheckBox_Righe->isChecked();
    p.IntervalloDa = SpinEdit_Da->value();
    p.IntervalloA = SpinEdit_A->value();
    return p;
}

QString TFormImpTxt::NomeParametri() const { return NomeSenzaEstensione(Edit_Parametri->text().trimmed()); }

void TFormImpTxt::ImpostaNomeParametri(const QString& nome) { Edit_Parametri->setText(NomeSenzaEstensione(nome)); }

// Loads a set into the window: the given file, or the set named in the box when no file is given.
// The values start from those on screen, and since they are a local copy, a failed load leaves the
// window as it was and returns false.
bool TFormImpTxt::CaricaParametri(const QString& file)
{
    rParametriImport p = Leggi();
    const QString letto = file.isEmpty() ? FileParametriImport(NomeParametri()) : file;
    if (!CaricaFileParametriImport(letto, p))
        return false;
    // Marks the file as read by this window, which salvaParametri takes into account before
    // writing over it.
    m_fileNoti << FileNoto(letto);
    // Aggiorna must follow: Mostra checks the radio buttons by code, which raises no idClicked, so
    // the preview and the count could still belong to the previous layout.
    Mostra(p);
    Aggiorna();
    return true;
}

bool TFormImpTxt::salvaParametri()
{
    // A name typed over a stored set that this window never read would
    // replace that set with whatever the window holds: it asks first.
    const QString file = FileParametriImport(NomeParametri());
    // The left side is tested first, so nothing is written when permission is refused. Either
    // failure returns false and leaves the list of known files unchanged.
    if (!ScritturaParametriConsentita(file, m_fileNoti) || !SalvaParametriImport(NomeParametri(), Leggi()))
        return false;
    // The window now knows the file it has just written, so a later save under the same name is no
    // longer one over an unread set.
    m_fileNoti << FileNoto(file);
    return true;
}

// ---- The run ----

void TFormImpTxt::ImpostaDestinazione(StringGrid* griglia, const QString& didascalia)
{
    // The grid stays the caller's and must outlive the window. While no grid is set, importa saves
    // the parameters and closes without reading anything.
    m_griglia = griglia;
    m_didascalia = didascalia;
}

void TFormImpTxt::importa()
{
    // Set before the run and whatever its outcome. ImportaTesto therefore also looks at the number
    // of rows before it reports an import.
    m_confermato = true;
    // The result is ignored on purpose of the flow: a refused or failed save does not stop the
    // import, which works from the controls and not from the stored file.
    if (!NomeParametri().isEmpty())
        salvaParametri();
    const rParametriImport p = Leggi();
    if (m_griglia) {
        Edit_Monitor->clear();
        Label_Lette->clear();
        // The record text is needed only when each article is confirmed; the counter serves
        // confirmation and monitoring alike.
        Edit_Monitor->setVisible(p.Conferma);
        Label_Lette->setVisible(p.Conferma || p.Monitorare);
        rOsservaImportazione osserva;
        // Called during the reading. repaint draws at once, whereas update would wait for the
        // event loop while EseguiImportazione is still busy.
        osserva.Record = [this](const QString& record, int letti) {
            Edit_Monitor->setText(record);
            Label_Lette->setText(TestoLetture(letti));
            repaint();
        };
        // The preview area becomes the results list once the file is open.
        osserva.Risultato = [this, primo = true](const QString& riga) mutable {
            // The flag lives in the lambda itself, so each run starts with a fresh one. The first
            // result line clears the file preview and renames its box; the following lines are
            // only appended.
            if (primo) {
                primo = false;
                Memo1->clear();
                GroupBox_Anteprima->setTitle(DFTSpaziato(QStringLiteral("Risultati")));
                Memo1->setVisible(true);
            }
            Memo1->appendPlainText(riga);
        };
        osserva.Fine = [this] {
            PageControl1->setCurrentIndex(1);
            repaint();
        };
        // The results list is shown on the "Parametri" page while reading.
        PageControl1->setCurrentIndex(0);
        // The fourth argument is false for a run from the window and true for the automatic one in
        // ImportaTesto. The outcome stays in m_esito, to be read after the window has closed.
        m_esito = EseguiImportazione(*m_griglia, p, m_didascalia, false, osserva);
    }
    // Reached with or without a destination grid, so the button closes the window in both cases.
    accept();
}

// ---- Preview, count and visibility ----

void TFormImpTxt::Aggiorna()
{
    // Brings the preview, the record count, the positions and the visible controls in line with
    // the current settings. The file is opened separately for the preview, the count and the
    // positions, so this costs more than visibilita and is not run on each keystroke.
    const rParametriImport p = Leggi();
    Memo1->clear();
    const QString file = PercorsoFileTesto(p.FileTesto);
    QString titolo = u' ' + p.FileTesto + u' ';
    if (!file.isEmpty() && p.Anteprima) {
        LineStream f;
        if (f.open(file)) {
            QStringList righe;
            QString riga;
            // The size is tested before reading, so no line is taken from the file once the
            // preview is full.
            while (righe.size() < kRigheAnteprima && f.next(riga))
                righe << riga;
            // An overlong line empties the preview rather than leaving part of the file on show,
            // and the message names the file as typed. Otherwise a file with more to read gets the
            // note about the first lines in the title.
            if (f.tooLong()) {
                righe.clear();
                Errore(DFT(QStringLiteral("Nell'apertura del file ")) + p.FileTesto);
            } else if (!f.atEnd()) {
                titolo += DFT(QStringLiteral("(prime righe)")) + u' ';
            }
            Memo1->setPlainText(righe.join(u'\n'));
        }
    }
    GroupBox_Anteprima->setTitle(titolo);
    // Without a file the count is -1. A negative count and a count of zero both leave the label
    // empty.
    const int record = file.isEmpty() ? -1 : ContaRecord(p);
    Label_Pezzi->setText(record > 0 ? DFT(QStringLiteral("Pezzi da leggere")) + u' ' + QString::number(record)
                                    : QString());
    LeggiPosizioni();
    // Last, because it looks at the text now in Memo1 to decide whether the positions table and
    // the Dati page are offered.
    visibilita();
}

void TFormImpTxt::visibilita()
{
    const rParametriImport p = Leggi();
    const bool delimitata = p.Layout == LayoutDelimitato;
    const bool invio = delimitata && p.Delimitatore == DelimitatoreRigaPerCampo;
    // True only while the preview holds text. Aggiorna empties it when the preview is switched
    // off, so the controls that depend on this go away as well.
    const bool righe = !Memo1->document()->isEmpty() && !Memo1->toPlainText().isEmpty();
    // Depends on a name being typed, not on the file being there.
    BitBtn_Importa->setVisible(!p.FileTesto.isEmpty());
    BitBtn_Salva->setVisible(!NomeParametri().isEmpty());
    RadioGroup_Delim->setVisible(delimitata);
    m_labelRecord->setVisible(invio);
    SpinEdit2->setVisible(invio);
    Memo1->setVisible(p.Anteprima);
    StringGrid_Pos->setVisible(delimitata && p.Anteprima && righe);
    if (auto* h = StringGrid_Campi->horizontalHeaderItem(2))
        h->setText(delimitata ? DFT(QStringLiteral("Posiz.")) : DFT(QStringLiteral("Da car.")));
    // Index 2 is the Dati page.
    PageControl1->setTabVisible(2, righe);
    // The rules chain on the boxes' own state: they run before the window is
    // shown and while another page is in front, when nothing is on screen.
    const bool avvio = CheckBox6->isChecked();
    CheckBox8->setVisible(!avvio);
    const bool ottimizza = avvio && !m_pannelli;
    CheckBox6_Ott->setVisible(ottimizza);
    // CheckBox6_Ott keeps its tick while hidden, so its state alone is not enough: with the
    // start-up import off, this box must go away even if the optimisation is still ticked.
    CheckBox6_Exit->setVisible(ottimizza && CheckBox6_Ott->isChecked());
    CheckBox6_Param->setVisible(ottimizza);
    BitBtn_HelpAuto->setVisible(ottimizza);
    CheckBox10->setVisible(!m_pannelli);
    // The rotation text is offered for orders only, and only in panel mode.
    const bool rot = !m_pannelli && ModoPannelli;
    m_label9->setVisible(rot);
    Edit4->setVisible(rot);
    bool bordi = false;
    // The edge text makes sense only when at least one field of this table has the edge role.
    for (const rCampoImport& c : m_campi)
        bordi = bordi || c.Ruolo == RuoloCampo::Bordo;
    m_labelBordi->setVisible(bordi);
    Edit_Bordi->setVisible(bordi);
}

// ---- Field grid and positions ----

void TFormImpTxt::LeggiPosizioni()
{
    const rParametriImport p = Leggi();
    QStringList campi;
    LineStream f;
    const QString file = PercorsoFileTesto(p.FileTesto);
    if (!file.isEmpty() && f.open(file)) {
        QString riga;
        // The file has no index, so the lines are read from the start: a value of 3 calls next
        // three times and keeps the third line. A value of 0 reads the first.
        for (int i = 0; i < std::max(1, SpinEdit_Riga->value()); ++i)
            if (!f.next(riga))
                break;
        campi = CampiRiga(riga, p);
    }
    m_aggiornando = true;
    // value(r) gives empty text past the end of the list. All the rows are rewritten, so names
    // from a longer line or from another file do not remain, and without a readable file the
    // column ends up blank.
    for (int r = 0; r < kRighePosizioni; ++r)
        scrivi(StringGrid_Pos, r, 1, campi.value(r));
    m_aggiornando = false;
    nomiCampi();
}

// Writes the name column from the field's own name plus the headings found at its positions.
// Starting from the plain name each time keeps the additions from piling up when this runs again.
void TFormImpTxt::nomiCampi()
{
    m_aggiornando = true;
    for (int r = 0; r < int(m_campi.size()); ++r) {
        QString nome = m_campi[size_t(r)].Nome;
        // A position may join several parts with a plus sign. With "2+5" and the headings Cod and
        // Col, the name gets " - <Cod> - <Col>" added.
        for (const QString& parte : cella(StringGrid_Campi, r, 2).split(u'+')) {
            bool errore = false;
            const int64_t n = TestoInt64Err(parte.trimmed(), errore);
            // Parts that are not numbers, or that fall outside 1 to 150, have no row in the
            // positions table and are passed over; the other parts still count.
            if (errore || n <= 0 || n > kRighePosizioni)
                continue;
            const QString voce = cella(StringGrid_Pos, int(n - 1), 1);
            if (!voce.isEmpty())
                nome += QStringLiteral(" - <") + voce + u'>';
        }
        scrivi(StringGrid_Campi, r, 1, nome);
    }
    m_aggiornando = false;
}

void TFormImpTxt::RicavaPosizioni()
{
    // An empty first row is taken as a sign that no line has been read yet.
    if (cella(StringGrid_Pos, 0, 1).isEmpty())
        LeggiPosizioni();
    QStringList nomi;
    for (int r = 0; r < kRighePosizioni; ++r)
        nomi << cella(StringGrid_Pos, r, 1);
    rParametriImport p = Leggi();
    // p.Campi holds one row per field, in the order of m_campi, so the recognised positions can be
    // written back by row number below. They are written whether or not anything was found.
    const bool trovati = RiconosciNomiCampi(nomi, m_campi, p.Campi);
    m_aggiornando = true;
    for (int r = 0; r < int(m_campi.size()); ++r)
        scrivi(StringGrid_Campi, r, 2, p.Campi[size_t(r)].Posizione);
    m_aggiornando = false;
    nomiCampi();
    // The line the names came from is a heading, not a row to import.
    if (trovati) {
        // Only the skip count and its tick are copied from p to the window. Each value that really
        // changes runs Aggiorna through its signal.
        SaltaRigaNomi(p, std::max(1, SpinEdit_Riga->value()));
        SpinEdit1->setValue(p.RigheDaSaltare);
        CheckBox3->setChecked(p.Salta);
    }
}

// Tidies a cell after an edit. The muting flag covers the write-back and is dropped before
// nomiCampi, which sets and clears it for itself.
void TFormImpTxt::cellaCampi(int riga, int colonna)
{
    m_aggiornando = true;
    QString testo = cella(StringGrid_Campi, riga, colonna);
    // A lone plus sign copies the cell above: typed under "12" it becomes "12". In the first row
    // there is nothing to copy, so it stays. The copied text then goes through the same tidying as
    // typed text.
    if (testo == QLatin1String("+") && riga > 0)
        testo = cella(StringGrid_Campi, riga - 1, colonna);
    // Lengths are reformatted as numbers with no decimals; the two flag columns are trimmed and
    // put in capitals, so " s" becomes "S".
    if (colonna == 3)
        testo = RiformattaNumero(testo, 0);
    else if (colonna == 4 || colonna == 5)
        testo = testo.trimmed().toUpper();
    scrivi(StringGrid_Campi, riga, colonna, testo);
    m_aggiornando = false;
    // Only a changed position alters the headings shown beside the field name.
    if (colonna == 2)
        nomiCampi();
}

bool TFormImpTxt::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Enter walks down a column, and from its last row to the first row of
    // the next one. While a cell editor is open the keys go to the editor.
    if (oggetto == StringGrid_Campi && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            const int r = StringGrid_Campi->currentRow();
            const int c = StringGrid_Campi->currentColumn();
            // From the last row of column 2 the cell moves to row 0 of column 3; in the last row
            // of the last column it stays where it is.
            if (r + 1 < StringGrid_Campi->rowCount())
                StringGrid_Campi->setCurrentCell(r + 1, c);
            else if (c + 1 < StringGrid_Campi->columnCount())
                StringGrid_Campi->setCurrentCell(0, c + 1);
            // The key is consumed even when the cell did not move, so that it does not travel on
            // to the table or the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

// ---- Data preview ----

void TFormImpTxt::VisualizzaTabella()
{
    // Fills the Dati table by running each line through the same conversion object an import uses,
    // without touching the destination grid. The steps are: read and convert the lines, name the
    // columns, then offer the row range.
    const rParametriImport p = Leggi();
    rImportazione imp(p, m_campi, false);
    // One column more than the fields: column 0 shows the record number, so field k sits in column
    // k + 1.
    const int colonne = int(m_campi.size()) + 1;
    // clear() removes the cells and headings but keeps the size of the table, so the row count is
    // reset separately. When the file cannot be opened the table stays empty.
    StringGrid_Dati->clear();
    StringGrid_Dati->setColumnCount(colonne);
    StringGrid_Dati->setRowCount(0);
    LineStream f;
    const QString file = PercorsoFileTesto(p.FileTesto);
    if (file.isEmpty() || !f.open(file))
        return;
    QString riga;
    QString prima;
    int lette = 0;
    // The skip count applies only while its box is ticked, even though the number stays in the
    // spin box.
    const int salta = p.Salta ? p.RigheDaSaltare : 0;
    QStringList titoli{QStringLiteral("N")};
    // Used only to cut the first line into column titles further down.
    const QString d = p.Delimitatore == DelimitatoreRigaPerCampo ? QStringLiteral("\t") : TestoDelimitatore(p.Delimitatore);
    for (int k = 0; k < int(m_campi.size()); ++k)
        titoli << QString();
    // The rows the import would drop for a zero quantity are not listed.
    // Each row is numbered by its record, as the row range counts records,
    // so the range offered ends at the last row listed.
    const auto rigaDi = [this](RuoloCampo ruolo) {
        // Gives the index of the first field with this role, or -1 if the table has none.
        // valori.value(-1) is then empty text, so QuantitaNulla can be called without a check.
        for (size_t k = 0; k < m_campi.size(); ++k)
            if (m_campi[k].Ruolo == ruolo)
                return int(k);
        return -1;
    };
    const int numero = rigaDi(RuoloCampo::Numero), misura1 = rigaDi(RuoloCampo::Misura1),
              misura2 = rigaDi(RuoloCampo::Misura2);
    int r = 0;
    int ultimoRecord = 0;
    while (f.next(riga)) {
        ++lette;
        // The first line of the file is kept for the titles even when it is among the lines
        // skipped.
        if (lette == 1)
            prima = TogliQualificatori(riga, p.Qualificatore);
        if (lette <= salta)
            continue;
        imp.Record = TogliQualificatori(riga, p.Qualificatore);
        QStringList valori;
        for (int k = 0; k < int(m_campi.size()); ++k)
            valori << imp.ConvertiValoreCampo(k, imp.ValoreCampo(k));
        // Ends the reading before the current line is added, so the line that caused the stop is
        // not listed.
        if (imp.StopNumerico)
            break;
        if (p.SoloNonZero && QuantitaNulla(valori.value(numero), valori.value(misura1), valori.value(misura2)))
            continue;
        // With 2 lines skipped, the fifth line of the file is record 3. Rows dropped for a zero
        // quantity still use up their number, so the numbers shown can have gaps.
        ultimoRecord = lette - salta;
        StringGrid_Dati->setRowCount(r + 1);
        StringGrid_Dati->setItem(r, 0, new QTableWidgetItem(QString::number(ultimoRecord)));
        for (int k = 0; k < int(m_campi.size()); ++k)
            StringGrid_Dati->setItem(r, k + 1, new QTableWidgetItem(valori[k]));
        ++r;
    }
    for (int k = 0; k < int(m_campi.size()); ++k) {
        const rRigaCampo& c = p.Campi[size_t(k)];
        // Only the first part of a joined position gives the title: "2+5" is titled from position
        // 2.
        bool e1 = false, e2 = false;
        const int64_t pos = TestoInt64Err(c.Posizione.split(u'+').value(0).trimmed(), e1);
        const int64_t lun = TestoInt64Err(c.Lunghezza.trimmed(), e2);
        QString t;
        // With names on the first line, a fixed layout cuts them by character: position 11 and
        // length 8 take characters 11 to 18. A bad length gives an empty title. Without names, the
        // field's own name is used if position and length are both valid, otherwise a label such
        // as Cp-3 for the third field.
        if (p.NomiPrimaRiga && !e1 && pos > 0)
            t = (p.Layout == LayoutFisso ? prima.mid(pos - 1, e2 ? 0 : lun) : CampoDelimitato(prima, int(pos), d))
                    .trimmed();
        else
            t = !e1 && !e2 && pos > 0 && lun > 0 ? m_campi[size_t(k)].Nome : QStringLiteral("Cp-%1").arg(k + 1);
        titoli[k + 1] = t;
    }
    StringGrid_Dati->setHorizontalHeaderLabels(titoli);
    StringGrid_Dati->resizeColumnsToContents();
    // Once shown, these boxes are no longer hidden in the eyes of Leggi, and the range starts to
    // count if its box is ticked.
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox_Righe, SpinEdit_Da, SpinEdit_A})
        w->show();
    // Each display of the table resets the range to all the records listed, replacing one typed
    // before. With no rows listed, the end is 1, the lowest value the box accepts.
    SpinEdit_Da->setValue(1);
    SpinEdit_A->setValue(std::max(1, ultimoRecord));
    // Reported at the end, so the table already shows the rows that were read.
    ErroreDatiNumerici(imp.ErroreNumerico);
}

// ---- Entry ----

bool ImportaTesto(StringGrid& griglia, QString& nome, bool automatico)
{
    // Runs the import in one of two ways. The automatic one loads a named set and runs without a
    // window, leaving nome unchanged; it returns false on every path, even after reading rows. The
    // other opens the window and returns true only when rows were imported.
    const bool pannelli = griglia.TipoGriglia == StringGrid::TipoPannelli;
    const std::vector<rCampoImport> campi = CampiImportazione(pannelli);
    const QString didascalia = DFT(QStringLiteral("Importa dati")) + u' '
        + (pannelli ? ParoleArticolo.PluraleTradotto : DFT(QStringLiteral("commessa")));
    const QString nomeDato = NomeSenzaEstensione(nome.trimmed());
    if (automatico) {
        if (nomeDato.isEmpty())
            return false;
        // Loading starts from a new set with one row for each field of this table.
        rParametriImport p = ParametriImportNuovi(int(campi.size()));
        if (!CaricaParametriImport(nomeDato, p))
            return false;
        // No window is open to ask or to show progress, so both options are turned off whatever
        // the set says.
        p.Conferma = false;
        p.Monitorare = false;
        EseguiImportazione(griglia, p, didascalia, true);
        return false;
    }

    TFormImpTxt w(pannelli);
    w.setWindowTitle(didascalia);
    w.ImpostaDestinazione(&griglia, didascalia);
    // Must come before CaricaParametri, which takes the file from this name when called without
    // one.
    w.ImpostaNomeParametri(nomeDato);
    if (!nomeDato.isEmpty()) {
        // A name handed in means that a set is to be loaded on opening: further down, nome is
        // handed back filled only when this box or the start-up one is ticked.
        w.CheckBox8->setChecked(true);
        w.CaricaParametri();
    }
    // A reference to the setting for this kind of table, so the assignment after the window closes
    // goes back to the same one.
    bool& avvio = pannelli ? Ultimo.ImportaPannelliAvvio : Ultimo.ImportaCommessaAvvio;
    w.CheckBox6->setChecked(avvio);
    w.CheckBox10->setChecked(Ultimo.CercaPannelliDopoImport);
    w.CheckBox6_Ott->setChecked(Ultimo.OttimizzaDopoImport);
    w.CheckBox6_Exit->setChecked(Ultimo.ChiudiDopoOttimizzazione);
    w.CheckBox6_Param->setChecked(Ultimo.LeggiParamAuto);
    // Called directly because ticking a box that already has that state emits nothing, and then no
    // handler would have refreshed the window.
    w.Aggiorna();
    const QString help = FileHelp(QStringLiteral("FormImpTxt") + (pannelli ? QStringLiteral("01") : QStringLiteral("02"))
                                  + QStringLiteral(".rtf"));
    const bool conHelp = CaricaFileTestoRich(help, *w.RichEdit_Help);
    // Opens on the Help page, index 3, when the help text was loaded and the set already names a
    // file; otherwise on Parametri.
    w.PageControl1->setCurrentIndex(conHelp && !w.Edit_File->text().trimmed().isEmpty() ? 3 : 0);
    w.exec();

    // Pressing Importa is not enough: a run that brought in no row counts as no import.
    const bool importato = w.Confermato() && w.Esito().Righe > 0;
    // The name goes back to the caller only if a set is to be used again without asking; otherwise
    // it is cleared, and a call with that empty name loads no set.
    nome = (w.CheckBox8->isChecked() || w.CheckBox6->isChecked()) ? w.NomeParametri() : QString();
    // Hidden boxes store false: a setting is on only when it was offered.
    // Offered is the box's own state: the page that holds it is hidden
    // while another page is in front when the window closes.
    avvio = w.CheckBox6->isChecked();
    // The window for panels does not offer these options, so closing it must not overwrite what
    // was chosen in the window for orders.
    if (!pannelli) {
        Ultimo.CercaPannelliDopoImport = w.CheckBox10->isChecked();
        Ultimo.OttimizzaDopoImport = !w.CheckBox6_Ott->isHidden() && w.CheckBox6_Ott->isChecked();
        Ultimo.ChiudiDopoOttimizzazione = !w.CheckBox6_Exit->isHidden() && w.CheckBox6_Exit->isChecked();
        Ultimo.LeggiParamAuto = !w.CheckBox6_Param->isHidden() && w.CheckBox6_Param->isChecked();
    }
    return importato;
}

void InstallaImportazioneTesto()
{
    // The hook's last argument asks for the window, while ImportaTesto expects the opposite,
    // whether to run automatically; hence the negation.
    ImportaDatiTesto = [](StringGrid& tabella, QString& nome, bool finestra) {
        return ImportaTesto(tabella, nome, !finestra);
    };
}

} // namespace bralvo
