// The tabular report window (see tabular_report_window.h).
#include "reports/ui/tabular_report_window.h"

#include "foundation/dialog_service.h"
#include "foundation/file_choice.h"
#include "foundation/folders.h"
#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/named_config.h"
#include "foundation/paths.h"
#include "foundation/rounding_codes.h"
#include "foundation/shell_open.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/rounding_window.h"
#include "foundation/ui/value_table_window.h"
#include "foundation/ui/window_placement.h"
#include "foundation/working_mode.h"
#include "reports/grid_printer.h"
#include "reports/print/ui/print_printer.h"
#include "reports/tabular_config.h"
#include "reports/ui/plan_preview_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace bralvo {

// Filled by InstallaStampaTabellare and called by Esporta with the grid, its column count, the
// last row, the first row and the title. While it is empty, the export button does nothing.
std::function<bool(const StringGrid&, int, int, int, const QString&)> EsportaTabellare;
BRALVO_ELENCA_COLLEGAMENTO(EsportaTabellare);

namespace {

// The literals are read as UTF-8 because some hold accented letters or signs such as the degree
// mark, then go to DFT, so the Italian text itself is what gets looked up.
QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }

// A null caption gives an empty button, which the caller then dresses with an icon or, for Panel6,
// a background colour. A null hint leaves the button without a tooltip. The parent owns the
// button.
QPushButton* pulsante(const char* testo, const char* suggerimento, QWidget* genitore)
{
    auto* b = new QPushButton(testo ? tra(testo) : QString(), genitore);
    if (suggerimento)
        b->setToolTip(tra(suggerimento));
    return b;
}

QCheckBox* casella(const char* testo, QWidget* genitore) { return new QCheckBox(tra(testo), genitore); }

// The range also limits values set from code: a margin of 250 in the settings shows as 200 in a
// box that ends at 200, and LeggiImpostazioni then stores 200.
QSpinBox* numero(int minimo, int massimo, QWidget* genitore)
{
    auto* s = new QSpinBox(genitore);
    s->setRange(minimo, massimo);
    return s;
}

QDoubleSpinBox* reale(QWidget* genitore)
{
    auto* s = new QDoubleSpinBox(genitore);
    s->setRange(-10000, 10000);
    s->setDecimals(1);
    return s;
}

// Row n of the list stands for entry n of the given names. The tick states are stored and read by
// that position, so the items must not be sorted or filtered.
QListWidget* listaSpunte(const QStringList& voci, QWidget* genitore)
{
    auto* l = new QListWidget(genitore);
    for (const QString& v : voci) {
        auto* item = new QListWidgetItem(v, l);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item without a check state shows no box at all, even with the checkable flag, so the
        // state is set here before the settings arrive.
        item->setCheckState(Qt::Unchecked);
    }
    return l;
}

// A check list with its "Seleziona tutti" and "Deseleziona tutti" buttons.
QWidget* conPulsanti(QListWidget* lista, const QString& titolo, QWidget* genitore, QPushButton** tutti = nullptr,
                     QPushButton** nessuno = nullptr)
{
    auto* box = new QGroupBox(titolo, genitore);
    auto* l = new QVBoxLayout(box);
    l->addWidget(lista);
    auto* riga = new QHBoxLayout;
    auto* si = pulsante("Seleziona tutti", nullptr, box);
    auto* no = pulsante("Deseleziona tutti", nullptr, box);
    // The list is the context object of the connection, so the lambda cannot run with its captured
    // pointer once the list is gone.
    QObject::connect(si, &QPushButton::clicked, lista, [lista] { SpuntaTutti(lista, true); });
    QObject::connect(no, &QPushButton::clicked, lista, [lista] { SpuntaTutti(lista, false); });
    riga->addWidget(si);
    riga->addWidget(no);
    l->addLayout(riga);
    // The two out pointers are optional: the Parametri page keeps its buttons in Button1 and
    // Button2, the other lists pass nothing.
    if (tutti)
        *tutti = si;
    if (nessuno)
        *nessuno = no;
    return box;
}

// Adding the field to the inner layout makes the new container its parent, whatever parent it was
// created with. AggiornaVisibilita relies on this to hide a logo field together with its label.
QWidget* etichettato(const char* testo, QWidget* campo, QWidget* genitore)
{
    auto* w = new QWidget(genitore);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(tra(testo), w));
    l->addWidget(campo);
    return w;
}

// A memo with its caption above it; the caption is named after the memo.
QWidget* conDidascalia(const char* testo, QPlainTextEdit* memo, QWidget* genitore)
{
    auto* w = new QWidget(genitore);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* didascalia = new QLabel(tra(testo), w);
    // The memo must already have its object name when it comes here, as costruisciNote and
    // costruisciNoteFinali see to: Memo_Int gives Label_Memo_Int, while a memo named later would
    // leave just the prefix.
    didascalia->setObjectName(QStringLiteral("Label_") + memo->objectName());
    l->addWidget(didascalia);
    l->addWidget(memo, 1);
    return w;
}

// This and DaScelto convert between the font of the settings and that of the font dialog, which
// takes the style, the size and the colour as plain ints.
FontScelto Scelto(const FontTabellare& f) { return {f.Nome, int(f.Stile), int(f.Punti), int(f.Colore)}; }
FontTabellare DaScelto(const FontScelto& f) { return {f.Nome, f.Stile, f.Punti, f.Colore}; }

// The dialog works on a copy, so a cancelled choice returns false with the font untouched. On true
// the caller still has to call MostraImpostazioni for the new font to be seen.
bool ChiediFont(FontTabellare& f)
{
    FontScelto s = Scelto(f);
    if (!dialogs().chooseFont(s))
        return false;
    f = DaScelto(s);
    return true;
}

// Builds on the window's own font. The style is a sum of bits: 1 bold, 2 italic, 4 underlined, 8
// struck out, so 5 is bold and underlined. A size of zero or less keeps the base size, since Qt
// accepts positive point sizes alone.
QFont FontQt(const FontTabellare& f, const QFont& base)
{
    QFont q = base;
    q.setFamily(f.Nome);
    if (f.Punti > 0)
        q.setPointSize(int(f.Punti));
    q.setBold(f.Stile & 1);
    q.setItalic(f.Stile & 2);
    q.setUnderline(f.Stile & 4);
    q.setStrikeOut(f.Stile & 8);
    return q;
}

// These are suggestions for an editable box. The chosen or typed text goes into InterlineaTesto as
// it stands, with no conversion to a number in this window.
const QStringList VociInterlinea = {QStringLiteral(" 1.00"), QStringLiteral(" 1.05"), QStringLiteral(" 1,10"),
                                    QStringLiteral(" 1,20"), QStringLiteral(" 1,50"), QStringLiteral(" 1,80"),
                                    QStringLiteral(" 2,00"), QStringLiteral(" 2,20"), QStringLiteral(" 2,50"),
                                    QStringLiteral(" 3,00"), QStringLiteral(" 3,50")};

} // namespace

// The window keeps a reference to the model and works straight on its settings and its grid, so
// the model must outlive it. StampaTabellare opens one window after another on the same model,
// which is how changes carry over.
TFormAntStGrf::TFormAntStGrf(ModelloTabellare& modello, QWidget* parent)
    : QDialog(parent), m(modello)
{
    setObjectName(QStringLiteral("FormAntStGrf"));
    setWindowTitle(tra("Parametri di Stampa"));
    // Creates the controls, so it must come before the calls below, which use their pointers
    // without a check.
    costruisci();
    // Comes before AggiornaGriglia because it also sets the font and the fixed rows and columns of
    // the working grid, which the refreshed view then shows.
    MostraImpostazioni();
    AggiornaGriglia();
    AggiornaOrdina();
    PageControl1->setCurrentIndex(0);
    // The flag lives in the model, not in the window: once the heading has been inserted, the
    // button stays disabled in the windows opened later in the same print session.
    JvXPButton1->setEnabled(m.IntestazioneInseribile);
    // No stored geometry: large enough for every tab and a dozen grid rows,
    // within the screen, with every control that a tick shows shown, so
    // ticking one later does not squeeze the captions of its row.
    QSize voluto;
    {
        // The real ticks are kept aside, because the measuring below changes them for a moment and
        // has to put them back.
        const bool intestazione = CheckBox_StampaInt->isChecked(), note = CheckBox_StampaNote->isChecked(),
                   logo = CheckBox_Logo->isChecked(), spazia = CheckBox_Spazia->isChecked();
        const QSignalBlocker b1(CheckBox_StampaInt), b2(CheckBox_StampaNote), b3(CheckBox_Logo), b4(CheckBox_Spazia);
        CheckBox_StampaInt->setChecked(true);
        CheckBox_StampaNote->setChecked(true);
        CheckBox_Logo->setChecked(true);
        // This box works the other way round from the other three: unticked is the state that
        // shows CheckBox_Media.
        CheckBox_Spazia->setChecked(false);
        // The visibility is wired to clicked, which setChecked does not emit, so it is brought up
        // to date by hand, here and again after the ticks are restored.
        AggiornaVisibilita();
        // The hint is taken while the optional controls are shown, and raised to at least 960 by
        // 640: a hint of 900 by 700 gives 960 by 700.
        voluto = sizeHint().expandedTo(QSize(960, 640));
        CheckBox_StampaInt->setChecked(intestazione);
        CheckBox_StampaNote->setChecked(note);
        CheckBox_Logo->setChecked(logo);
        CheckBox_Spazia->setChecked(spazia);
        AggiornaVisibilita();
    }
    // Without a screen a size of 1366 by 768 is assumed. With the margins taken off below, the
    // window then gets at most 1346 by 728.
    const QRect schermo = screen() ? screen()->availableGeometry() : QRect(0, 0, 1366, 768);
    resize(std::min(voluto.width(), schermo.width() - 20), std::min(voluto.height(), schermo.height() - 40));
}

// Builds the pages, then the button bar, and wires the commands last, since collegaComandi
// connects controls from several pages and from the bar.
void TFormAntStGrf::costruisci()
{
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1);

    // The order of these calls is the order of the tabs, and so their index: Parametri is 0 and
    // Dati is 1. The constructor opens tab 0 and the currentChanged handler looks for 1, so a page
    // inserted before them means changing both.
    costruisciParametri();
    costruisciDati();
    costruisciNote();
    costruisciNoteFinali();
    costruisciTotali();
    costruisciStili();
    costruisciBarra(layout);
    collegaComandi();

    // Cells shaded by printed column, aligned as they will print.
    StringGrid1->setCellStyle([this](const StringGrid& g, int c, int r) {
        rStileCella st;
        // The ticks and the column sets are numbered by source column, while c is the place in the
        // working grid, which changes when a column is dragged. Looking them up with c would shade
        // and align the wrong column after a move.
        const int src = ColonnaSorgente(m.R, c);
        const bool stampata = SpuntaSi(m.R.S.SpunteColonne, src);
        // Odd rows are white in both cases; the even rows tell a printed column from one left out.
        // In a printed column row 2 gets 0xDDF7FF and row 3 white; in the others row 2 gets
        // 0xEEEEEE.
        st.ColoreSfondo = stampata ? (r % 2 ? 0xFFFFFF : 0xDDF7FF) : (r % 2 ? 0xFFFFFF : 0xEEEEEE);
        // The first two rows and the first column are darkened by 15 from whatever colour they
        // just received, so this has to follow the choice above.
        if (r <= 1 || c == 0)
            st.ColoreSfondo = SchiarisciColore(st.ColoreSfondo, -15);
        // The result is 0 for left, 1 for right and 2 for centred. With a single set, its columns
        // go left and the rest right. With three sets, the second goes right, the third is centred
        // and the rest go left. A column in no set is therefore right in the first mode and left
        // in the second, and one in both the second and the third goes right.
        const int al = !m.R.TreInsiemi ? (m.R.Insieme1.count(src) ? 0 : 1)
                                       : (m.R.Insieme2.count(src) ? 1 : (m.R.Insieme3.count(src) ? 2 : 0));
        st.ADestra = al == 1;
        st.Centrato = al == 2;
        (void)g;
        return st;
    });
}

// The Parametri page: copies, margins, spacing, line colour, orientation and
// zoom of the preview, and the columns to print.
void TFormAntStGrf::costruisciParametri()
{
    auto* parametri = new QWidget(PageControl1);
    auto* gp = new QGridLayout(parametri);
    Edit_Copie = numero(0, 999, parametri);
    Edit_MargSx = numero(-50, 200, parametri);
    Edit_MargDx = numero(-50, 200, parametri);
    Edit_MargSu = numero(-50, 200, parametri);
    Edit_MargGiu = numero(-50, 200, parametri);
    ComboBox_Interlinea = new QComboBox(parametri);
    ComboBox_Interlinea->setEditable(true);
    ComboBox_Interlinea->addItems(VociInterlinea);
    Edit_SpazioBlocchi = numero(0, 200, parametri);
    Edit_VarCar = numero(-20, 20, parametri);
    // The button has no caption because its background is the sample of the line colour, painted
    // by MostraImpostazioni and ColoreLinee.
    Panel6 = pulsante(nullptr, nullptr, parametri);
    Panel6->setMinimumWidth(60);
    auto* orient = new QGroupBox(tra("Orientamento foglio Anteprima"), parametri);
    auto* lo = new QHBoxLayout(orient);
    RadioGroup_Orient = new QButtonGroup(orient);
    auto* vert = new QRadioButton(tra("Verticale"), orient);
    auto* oriz = new QRadioButton(tra("Orizzontale"), orient);
    // The ids 0 and 1 are the very values of Orientamento, used to pick the button when showing
    // and read back with checkedId, so they must stay in step with the settings.
    RadioGroup_Orient->addButton(vert, 0);
    RadioGroup_Orient->addButton(oriz, 1);
    lo->addWidget(vert);
    lo->addWidget(oriz);
    TrackBar1 = new QSlider(Qt::Horizontal, parametri);
    TrackBar1->setRange(int(IngrandimentoMinimo), int(IngrandimentoMassimo));
    CheckBox_AntAuto = casella("Anteprima automatica", parametri);
    // Counts the rows of the left column as they are added, so that a new field needs no
    // renumbering and the lines below can refer to the end.
    int riga = 0;
    gp->addWidget(etichettato("N. copie", Edit_Copie, parametri), riga++, 0);
    gp->addWidget(etichettato("Margine Sx", Edit_MargSx, parametri), riga++, 0);
    gp->addWidget(etichettato("Margine Dx", Edit_MargDx, parametri), riga++, 0);
    gp->addWidget(etichettato("Margine Superiore", Edit_MargSu, parametri), riga++, 0);
    gp->addWidget(etichettato("Margine Inferiore", Edit_MargGiu, parametri), riga++, 0);
    gp->addWidget(new QLabel(tra("(mm)"), parametri), riga++, 0);
    gp->addWidget(etichettato("Interlinea", ComboBox_Interlinea, parametri), riga++, 0);
    gp->addWidget(etichettato("Spazio fra i blocchi", Edit_SpazioBlocchi, parametri), riga++, 0);
    gp->addWidget(etichettato("Aumento / Riduzione caratteri in stampa", Edit_VarCar, parametri), riga++, 0);
    gp->addWidget(etichettato("Colore delle linee", Panel6, parametri), riga++, 0);
    gp->addWidget(orient, riga++, 0);
    gp->addWidget(etichettato("Ingrandimento anteprima", TrackBar1, parametri), riga++, 0);
    gp->addWidget(CheckBox_AntAuto, riga++, 0);
    // The row after the last field takes the spare height, which keeps the fields packed at the
    // top. With the thirteen rows added above this is row 13.
    gp->setRowStretch(riga, 1);
    CheckListBox_Dati = listaSpunte(m.VociColonne, parametri);
    auto* dati = conPulsanti(CheckListBox_Dati, tra("Dati da stampare"), parametri, &Button1, &Button2);
    CheckBox_SalvaColonne = casella("Salva", dati);
    dati->layout()->addWidget(CheckBox_SalvaColonne);
    // The list covers the stretch row too, hence the one more: rows 0 to 13 make a span of 14.
    gp->addWidget(dati, 0, 1, riga + 1, 1);
    PageControl1->addTab(parametri, tra("Parametri"));
}

// The Dati page: the table as it will print, its options, the sort and the row
// buttons.
void TFormAntStGrf::costruisciDati()
{
    auto* schedaDati = new QWidget(PageControl1);
    auto* ld = new QVBoxLayout(schedaDati);
    // The view is built on the model's working grid, not on a copy. The current cell, the edits
    // and the column widths are therefore the ones that the sort, the row commands and the export
    // find in m.R.Griglia.
    StringGrid1 = new GridView(m.R.Griglia, schedaDati);
    // Lets the user drag a column by its heading. The header moves its own section first, and
    // ColonnaTrascinata turns that into a change of the grid.
    StringGrid1->horizontalHeader()->setSectionsMovable(true);
    ld->addWidget(StringGrid1, 1);
    auto* opzioni = new QGridLayout;
    CheckBox_Griglia = casella("Stampare griglia", schedaDati);
    CheckBox_Media = casella("Media colonne", schedaDati);
    CheckBox_Tronca = casella("Tronca dati", schedaDati);
    CheckBox_Rinumera = casella("Rinumera", schedaDati);
    CheckBox_Ordine = casella("Mantieni ordine colonne", schedaDati);
    CheckBox_Spazia = casella("Spaziare le colonne come in tabella", schedaDati);
    Edit_MaxCar = numero(0, 999, schedaDati);
    CheckBox_Taglia = casella("Taglia", schedaDati);
    CheckBox_mnc = casella("Mod. dati 1° riga/colonna", schedaDati);
    BitBtn6 = pulsante(nullptr, "Consente la modifica del carattere di stampa", schedaDati);
    BitBtn6->setIcon(Figura(QStringLiteral("carattere")));
    // Has no title here: AggiornaOrdina writes the caption of the current column into it and into
    // the hints of its two buttons.
    GroupBox_Ordina = new QGroupBox(schedaDati);
    auto* lor = new QHBoxLayout(GroupBox_Ordina);
    Button_ordCre = pulsante("Ordina", nullptr, GroupBox_Ordina);
    Button_ordCre->setIcon(Figura(QStringLiteral("crescente")));
    Button_ordDec = pulsante("Ordina", nullptr, GroupBox_Ordina);
    Button_ordDec->setIcon(Figura(QStringLiteral("decrescente")));
    lor->addWidget(Button_ordCre);
    lor->addWidget(Button_ordDec);
    Button_InsRiga = pulsante(nullptr, "Inserisce una nuova riga prima della riga attiva", schedaDati);
    Button_InsRiga->setIcon(Figura(QStringLiteral("inserisci_riga")));
    Button_Canc = pulsante(nullptr, "Cancella la riga attiva", schedaDati);
    Button_Canc->setIcon(Figura(QStringLiteral("cancella_riga")));
    opzioni->addWidget(CheckBox_Griglia, 0, 0);
    opzioni->addWidget(CheckBox_Media, 0, 1);
    opzioni->addWidget(CheckBox_Tronca, 0, 2);
    opzioni->addWidget(CheckBox_Rinumera, 0, 3);
    opzioni->addWidget(CheckBox_Ordine, 1, 0);
    opzioni->addWidget(CheckBox_Spazia, 1, 1, 1, 2);
    opzioni->addWidget(etichettato("Max car. colonna", Edit_MaxCar, schedaDati), 1, 3);
    opzioni->addWidget(CheckBox_Taglia, 1, 4);
    opzioni->addWidget(CheckBox_mnc, 2, 0, 1, 2);
    opzioni->addWidget(BitBtn6, 2, 2);
    opzioni->addWidget(Button_InsRiga, 2, 3);
    opzioni->addWidget(Button_Canc, 2, 4);
    opzioni->addWidget(GroupBox_Ordina, 0, 5, 3, 1);
    ld->addLayout(opzioni);
    PageControl1->addTab(schedaDati, tra("Dati"));
}

// The Note page: the title, the logo and the header with its data.
void TFormAntStGrf::costruisciNote()
{
    auto* note = new QWidget(PageControl1);
    auto* ln = new QGridLayout(note);
    Edit_Titolo = new QLineEdit(note);
    CheckBox_SalvaTitolo = casella("Salva", note);
    JvXPButton8 = pulsante(nullptr, "Assegna il titolo di default", note);
    JvXPButton8->setIcon(Figura(QStringLiteral("titolo")));
    JvXPButton9 = pulsante(nullptr,
                           "Visualizza tabella in cui è possibile codificare i vari nomi da dare al documento di "
                           "stampa",
                           note);
    JvXPButton9->setIcon(Figura(QStringLiteral("tabella")));
    auto* titolo = new QHBoxLayout;
    titolo->addWidget(new QLabel(tra("Titolo"), note));
    titolo->addWidget(Edit_Titolo, 1);
    titolo->addWidget(CheckBox_SalvaTitolo);
    titolo->addWidget(JvXPButton8);
    titolo->addWidget(JvXPButton9);
    ln->addLayout(titolo, 0, 0, 1, 2);
    GroupBox_Logo = new QGroupBox(tra("Immagine / Logo"), note);
    auto* ll = new QGridLayout(GroupBox_Logo);
    CheckBox_Logo = casella("Inserire", GroupBox_Logo);
    Edit_X1 = reale(GroupBox_Logo);
    Edit_X2 = reale(GroupBox_Logo);
    Edit_Y1 = reale(GroupBox_Logo);
    Edit_Y2 = reale(GroupBox_Logo);
    Edit_FileLogo = new QLineEdit(GroupBox_Logo);
    ButtonIm2 = pulsante("Sfoglia...", nullptr, GroupBox_Logo);
    ButtonDefIm2 = pulsante(nullptr, "Imposta i dati di Default", GroupBox_Logo);
    ButtonDefIm2->setIcon(Figura(QStringLiteral("immagine")));
    CheckBox_CentraX = casella("Centra", GroupBox_Logo);
    CheckBox_CentraY = casella("Centra", GroupBox_Logo);
    ll->addWidget(CheckBox_Logo, 0, 0);
    // The four position fields go through etichettato and so sit in a container of their own,
    // while the file name, the buttons and the centring boxes are direct children of the group.
    // AggiornaVisibilita tells the two kinds apart by their parent.
    ll->addWidget(etichettato("da X1", Edit_X1, GroupBox_Logo), 0, 1);
    ll->addWidget(etichettato("a X2 (=0 auto)", Edit_X2, GroupBox_Logo), 0, 2);
    ll->addWidget(CheckBox_CentraX, 0, 3);
    ll->addWidget(etichettato("da Y1", Edit_Y1, GroupBox_Logo), 1, 1);
    ll->addWidget(etichettato("a Y2 (=0 auto)", Edit_Y2, GroupBox_Logo), 1, 2);
    ll->addWidget(CheckBox_CentraY, 1, 3);
    ll->addWidget(Edit_FileLogo, 2, 0, 1, 3);
    ll->addWidget(ButtonIm2, 2, 3);
    ll->addWidget(ButtonDefIm2, 2, 4);
    ln->addWidget(GroupBox_Logo, 1, 0, 1, 2);
    Memo_Int = new QPlainTextEdit(note);
    // Has to be set before conDidascalia is called below, which derives the name of the caption
    // from it.
    Memo_Int->setObjectName(QStringLiteral("Memo_Int"));
    Memo_DatiInt = new QPlainTextEdit(note);
    Memo_DatiInt->setObjectName(QStringLiteral("Memo_DatiInt"));
    ln->addWidget(conDidascalia("Intestazione", Memo_Int, note), 2, 0);
    ln->addWidget(conDidascalia("Dati", Memo_DatiInt, note), 2, 1);
    CheckBox_StampaInt = casella("Stampare", note);
    CheckBox_BordoInt = casella("con bordo", note);
    CheckBox_OgniPagina = casella("su ogni inizio pagina", note);
    CheckBox_SalvaInt = casella("salva nella configuraz.", note);
    BitBtn5 = pulsante("Carattere", nullptr, note);
    JvXPButton1 = pulsante("Ins. intestazione", nullptr, note);
    JvXPButton3 = pulsante("Cancella Int.", nullptr, note);
    JvXPButton4 = pulsante("Cancella Dati", nullptr, note);
    auto* barraInt = new QHBoxLayout;
    // The casts give the braced list one element type; with a mix of check boxes and buttons the
    // loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(CheckBox_StampaInt), static_cast<QWidget*>(CheckBox_BordoInt),
                       static_cast<QWidget*>(CheckBox_OgniPagina), static_cast<QWidget*>(CheckBox_SalvaInt),
                       static_cast<QWidget*>(BitBtn5), static_cast<QWidget*>(JvXPButton1),
                       static_cast<QWidget*>(JvXPButton3), static_cast<QWidget*>(JvXPButton4)})
        barraInt->addWidget(w);
    ln->addLayout(barraInt, 3, 0, 1, 2);
    PageControl1->addTab(note, tra("Note"));
}

// The Note finali page: the end notes with their data.
void TFormAntStGrf::costruisciNoteFinali()
{
    auto* fine = new QWidget(PageControl1);
    auto* lf = new QGridLayout(fine);
    Memo_Note = new QPlainTextEdit(fine);
    Memo_Note->setObjectName(QStringLiteral("Memo_Note"));
    Memo_DatiNote = new QPlainTextEdit(fine);
    Memo_DatiNote->setObjectName(QStringLiteral("Memo_DatiNote"));
    lf->addWidget(conDidascalia("Note", Memo_Note, fine), 0, 0);
    lf->addWidget(conDidascalia("Dati", Memo_DatiNote, fine), 0, 1);
    CheckBox_StampaNote = casella("Stampare", fine);
    CheckBox_BordoNote = casella("con bordo", fine);
    CheckBox_SalvaNote = casella("salva conf.", fine);
    BitBtn4 = pulsante("Carattere", nullptr, fine);
    JvXPButton2 = pulsante("Ins. Intestazione", nullptr, fine);
    JvXPButton5 = pulsante("Cancella Note", nullptr, fine);
    JvXPButton7 = pulsante("Cancella Dati", nullptr, fine);
    auto* barraNote = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(CheckBox_StampaNote), static_cast<QWidget*>(CheckBox_BordoNote),
                       static_cast<QWidget*>(CheckBox_SalvaNote), static_cast<QWidget*>(BitBtn4),
                       static_cast<QWidget*>(JvXPButton2), static_cast<QWidget*>(JvXPButton5),
                       static_cast<QWidget*>(JvXPButton7)})
        barraNote->addWidget(w);
    lf->addLayout(barraNote, 1, 0, 1, 2);
    PageControl1->addTab(fine, tra("Note finali"));
}

// The Totali page: the totals' caption, their columns and their rounding.
void TFormAntStGrf::costruisciTotali()
{
    auto* totali = new QWidget(PageControl1);
    auto* lt = new QGridLayout(totali);
    CheckBox_Totali = casella("Stampare i Totali", totali);
    Edit_ScrittaTotali = new QLineEdit(totali);
    Edit_ColTotali = numero(0, 9999, totali);
    auto* scritta = new QHBoxLayout;
    scritta->addWidget(CheckBox_Totali);
    scritta->addWidget(new QLabel(tra("Scritta \"Totali\""), totali));
    scritta->addWidget(Edit_ScrittaTotali);
    scritta->addWidget(new QLabel(tra("sulla colonna"), totali));
    scritta->addWidget(Edit_ColTotali);
    scritta->addStretch(1);
    lt->addLayout(scritta, 0, 0, 1, 2);
    CheckListBox_Totali = listaSpunte(m.VociColonne, totali);
    lt->addWidget(conPulsanti(CheckListBox_Totali, tra("Colonne su cui calcolare i totali"), totali), 1, 0);
    auto* arr = new QGroupBox(tra("Arrotondamento sui totali colonna"), totali);
    auto* la = new QVBoxLayout(arr);
    // One row for each column name, in the same order, so that row r goes with CodiciTotali[r] and
    // with item r of the list of totals.
    StringGrid_ArrTot = new QTableWidget(int(m.VociColonne.size()), 3, arr);
    // The cells are not typed into: a double click opens the rounding choice through
    // ArrotondamentoRiga.
    StringGrid_ArrTot->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid_ArrTot->horizontalHeader()->setStretchLastSection(false);
    la->addWidget(StringGrid_ArrTot);
    lt->addWidget(arr, 1, 1);
    PageControl1->addTab(totali, tra("Totali"));
}

// The Stili page: the bold, red and blue columns.
void TFormAntStGrf::costruisciStili()
{
    auto* stili = new QWidget(PageControl1);
    auto* ls = new QVBoxLayout(stili);
    auto* gruppoStili = new QGroupBox(tra("Stili delle colonne"), stili);
    auto* lgs = new QHBoxLayout(gruppoStili);
    // The three lists are independent, so a column can be ticked in more than one of them. They
    // have no handler of their own here, and their state reaches the settings in
    // LeggiImpostazioni.
    CheckListBox_Grassetto = listaSpunte(m.VociColonne, gruppoStili);
    CheckListBox_Rosso = listaSpunte(m.VociColonne, gruppoStili);
    CheckListBox_Blu = listaSpunte(m.VociColonne, gruppoStili);
    lgs->addWidget(conPulsanti(CheckListBox_Grassetto, tra("Grassetto"), gruppoStili));
    lgs->addWidget(conPulsanti(CheckListBox_Rosso, tra("Rosso"), gruppoStili));
    lgs->addWidget(conPulsanti(CheckListBox_Blu, tra("Blu"), gruppoStili));
    ls->addWidget(gruppoStili);
    PageControl1->addTab(stili, tra("Stili"));
}

// The buttons under the pages, and the choice of the next print.
void TFormAntStGrf::costruisciBarra(QBoxLayout* layout)
{
    auto* barra = new QHBoxLayout;
    BitBtn1_Ant = pulsante("Anteprima", nullptr, this);
    BitBtn2 = pulsante("Stampa", nullptr, this);
    BitBtn_Pdf = pulsante("-> PDF", "Crea un documento PDF", this);
    Button_ApriPdf = pulsante(nullptr, "Apre la cartella contenete i file PDF", this);
    Button_ApriPdf->setIcon(Figura(QStringLiteral("cartella")));
    Button_exp = pulsante("Esporta", nullptr, this);
    Button_Salva = pulsante(nullptr, "Memorizza la configurazione dei parametri utilizzati nella finestra", this);
    Button_Salva->setIcon(Figura(QStringLiteral("salva")));
    Button_Carica = pulsante(nullptr, "Carica una configurazione precedentemente memorizzata", this);
    Button_Carica->setIcon(Figura(QStringLiteral("carica")));
    Button4 = pulsante("Salva in Default", nullptr, this);
    RadioGroup_TpSt = new QGroupBox(tra(" Prossima stampa "), this);
    auto* lr = new QHBoxLayout(RadioGroup_TpSt);
    // The two radio buttons share the group box as parent, which is what makes Qt treat them as
    // exclusive; no button group is needed.
    Radio_Testo = new QRadioButton(tra("Testo -> Word"), RadioGroup_TpSt);
    Radio_Tabellare = new QRadioButton(tra("Tabellare"), RadioGroup_TpSt);
    lr->addWidget(Radio_Testo);
    lr->addWidget(Radio_Tabellare);
    BitBtn_Chiudi = pulsante("Chiudi", nullptr, this);
    for (QWidget* w : {static_cast<QWidget*>(BitBtn1_Ant), static_cast<QWidget*>(BitBtn2),
                       static_cast<QWidget*>(BitBtn_Pdf), static_cast<QWidget*>(Button_ApriPdf),
                       static_cast<QWidget*>(Button_exp), static_cast<QWidget*>(Button_Salva),
                       static_cast<QWidget*>(Button_Carica), static_cast<QWidget*>(Button4),
                       static_cast<QWidget*>(RadioGroup_TpSt), static_cast<QWidget*>(BitBtn_Chiudi)})
        barra->addWidget(w);
    layout->addLayout(barra);
}

// The buttons, boxes and tables wired to the window's commands.
void TFormAntStGrf::collegaComandi()
{
    // Preview, print and PDF do not produce the pages here: they close the window with a request
    // in Esito, and StampaTabellare carries it out and opens a new window. Stampa alone asks
    // something first.
    connect(BitBtn1_Ant, &QPushButton::clicked, this, &TFormAntStGrf::Anteprima);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormAntStGrf::Stampa);
    connect(BitBtn_Pdf, &QPushButton::clicked, this, &TFormAntStGrf::Pdf);
    connect(Button_ApriPdf, &QPushButton::clicked, this, &TFormAntStGrf::ApriCartellaPdf);
    connect(Button_exp, &QPushButton::clicked, this, &TFormAntStGrf::Esporta);
    connect(Button_Salva, &QPushButton::clicked, this, &TFormAntStGrf::SalvaConfigurazioneNominata);
    connect(Button_Carica, &QPushButton::clicked, this, &TFormAntStGrf::CaricaConfigurazioneNominata);
    connect(BitBtn_Chiudi, &QPushButton::clicked, this, [this] { chiudiPer(Richiesta::Nessuna); });
    connect(JvXPButton1, &QPushButton::clicked, this, &TFormAntStGrf::InserisciIntestazione);
    connect(JvXPButton2, &QPushButton::clicked, this, &TFormAntStGrf::InserisciIntestazione);
    connect(Button4, &QPushButton::clicked, this, &TFormAntStGrf::SalvaInDefault);
    // Choosing the kind of the next print also closes the window, and chiudiPer stores the choice.
    // It must hang on clicked and not on toggled, or the setChecked calls of MostraImpostazioni
    // would close the window while it is being filled.
    connect(Radio_Testo, &QRadioButton::clicked, this, [this] { chiudiPer(Richiesta::Nessuna); });
    connect(Radio_Tabellare, &QRadioButton::clicked, this, [this] { chiudiPer(Richiesta::Nessuna); });
    connect(Panel6, &QPushButton::clicked, this, &TFormAntStGrf::ColoreLinee);
    connect(BitBtn6, &QPushButton::clicked, this, &TFormAntStGrf::CarattereDati);
    connect(BitBtn5, &QPushButton::clicked, this, &TFormAntStGrf::CarattereIntestazione);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormAntStGrf::CarattereNote);
    // The four clear buttons empty the memo alone; the settings follow when LeggiImpostazioni next
    // runs.
    connect(JvXPButton3, &QPushButton::clicked, Memo_Int, &QPlainTextEdit::clear);
    connect(JvXPButton4, &QPushButton::clicked, Memo_DatiInt, &QPlainTextEdit::clear);
    connect(JvXPButton5, &QPushButton::clicked, Memo_Note, &QPlainTextEdit::clear);
    connect(JvXPButton7, &QPushButton::clicked, Memo_DatiNote, &QPlainTextEdit::clear);
    connect(JvXPButton8, &QPushButton::clicked, this, &TFormAntStGrf::TitoloDefault);
    connect(JvXPButton9, &QPushButton::clicked, this, &TFormAntStGrf::TitoloDaTabella);
    connect(ButtonIm2, &QPushButton::clicked, this, &TFormAntStGrf::SfogliaLogo);
    connect(ButtonDefIm2, &QPushButton::clicked, this, &TFormAntStGrf::LogoDefault);
    connect(Button_ordCre, &QPushButton::clicked, this, [this] { Ordina(true); });
    connect(Button_ordDec, &QPushButton::clicked, this, [this] { Ordina(false); });
    connect(Button_InsRiga, &QPushButton::clicked, this, &TFormAntStGrf::InserisciRiga);
    connect(Button_Canc, &QPushButton::clicked, this, &TFormAntStGrf::CancellaRiga);
    connect(CheckBox_mnc, &QCheckBox::clicked, this, &TFormAntStGrf::ModificaPrimaRiga);
    connect(StringGrid_ArrTot, &QTableWidget::cellDoubleClicked, this,
            [this](int riga, int) { ArrotondamentoRiga(riga); });
    for (QCheckBox* c : {CheckBox_StampaInt, CheckBox_StampaNote, CheckBox_Spazia, CheckBox_Logo})
        connect(c, &QCheckBox::clicked, this, &TFormAntStGrf::AggiornaVisibilita);
    connect(StringGrid1, &GridView::cellClicked, this, [this](int, int) { AggiornaOrdina(); });
    connect(StringGrid1, &GridView::currentCellChanged, this, [this](int, int, int, int) { AggiornaOrdina(); });
    // The signal gives the section's logical index, then its old and new place on screen. Just the
    // two places are passed on.
    connect(StringGrid1->horizontalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int da, int a) { ColonnaTrascinata(da, a); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int scheda) {
        // The shading follows the printed columns as "Dati da stampare" has them.
        if (scheda == 1) {
            // Of the settings, just these ticks are read here. They are normally taken from the
            // list by LeggiImpostazioni, which may not have run since the user changed them on the
            // first page.
            m.R.S.SpunteColonne = StatoSpunte(CheckListBox_Dati);
            StringGrid1->viewport()->update();
        }
    });
    // itemChanged is also emitted for ticks set from code, as by the two select buttons, so the
    // colours follow those too. The handler writes to the rounding table and not to this list, so
    // it does not call itself.
    connect(CheckListBox_Totali, &QListWidget::itemChanged, this, [this] { mostraArrotondamenti(); });
}

// Copies the settings into the controls and overwrites whatever they hold. A command that changes
// the settings must therefore call LeggiImpostazioni first, make its change and then come here, or
// what the user has typed is lost.
void TFormAntStGrf::MostraImpostazioni()
{
    const ImpostazioniTabellare& s = m.R.S;
    Edit_Copie->setValue(int(s.Copie));
    Edit_MargSx->setValue(int(s.MargineSx));
    Edit_MargDx->setValue(int(s.MargineDx));
    Edit_MargSu->setValue(int(s.MargineSu));
    Edit_MargGiu->setValue(int(s.MargineGiu));
    // Sets the text rather than an index, so a line spacing that is not among the suggestions is
    // shown as well.
    ComboBox_Interlinea->setEditText(s.InterlineaTesto);
    Edit_SpazioBlocchi->setValue(int(s.SpazioBlocchi));
    Edit_VarCar->setValue(int(s.VariazioneCaratteri));
    // The button can show the colour but not give it back, so the value is held in this field,
    // from which LeggiImpostazioni reads it.
    m_coloreLinee = s.ColoreLinee;
    Panel6->setStyleSheet(QStringLiteral("background-color: %1").arg(ColoreQt(int(m_coloreLinee)).name()));
    // Any value other than 1 selects the vertical sheet, and is then read back as 0.
    if (auto* b = RadioGroup_Orient->button(s.Orientamento == 1 ? 1 : 0))
        b->setChecked(true);
    TrackBar1->setValue(int(s.Ingrandimento));
    CheckBox_AntAuto->setChecked(s.AnteprimaAutomatica);
    ImpostaSpunteSN(CheckListBox_Dati, s.SpunteColonne);
    CheckBox_SalvaColonne->setChecked(s.SalvaColonne);
    CheckBox_Griglia->setChecked(s.StampaGriglia);
    CheckBox_Media->setChecked(s.MediaColonne);
    CheckBox_Tronca->setChecked(s.TroncaDati);
    CheckBox_Ordine->setChecked(s.MantieniOrdine);
    CheckBox_Spazia->setChecked(s.SpaziaColonne);
    Edit_MaxCar->setValue(int(s.MaxCaratteri));
    CheckBox_Taglia->setChecked(s.Taglia);
    CheckBox_mnc->setChecked(s.ModificaPrimaRiga);
    Edit_Titolo->setText(s.Titolo);
    CheckBox_SalvaTitolo->setChecked(s.SalvaTitolo);
    CheckBox_Logo->setChecked(s.InserireLogo);
    Edit_X1->setValue(s.LogoX1);
    Edit_X2->setValue(s.LogoX2);
    Edit_Y1->setValue(s.LogoY1);
    Edit_Y2->setValue(s.LogoY2);
    Edit_FileLogo->setText(s.FileLogo);
    CheckBox_CentraX->setChecked(s.CentraLogoX);
    CheckBox_CentraY->setChecked(s.CentraLogoY);
    Memo_Int->setPlainText(s.Intestazione.join(u'\n'));
    Memo_DatiInt->setPlainText(s.DatiIntestazione.join(u'\n'));
    Memo_Note->setPlainText(s.Note.join(u'\n'));
    Memo_DatiNote->setPlainText(s.DatiNote.join(u'\n'));
    CheckBox_StampaInt->setChecked(s.StampaIntestazione);
    CheckBox_BordoInt->setChecked(s.BordoIntestazione);
    CheckBox_OgniPagina->setChecked(s.IntestazioneOgniPagina);
    CheckBox_SalvaInt->setChecked(s.SalvaIntestazione);
    CheckBox_StampaNote->setChecked(s.StampaNote);
    CheckBox_BordoNote->setChecked(s.BordoNote);
    CheckBox_SalvaNote->setChecked(s.SalvaNote);
    CheckBox_Totali->setChecked(s.StampaTotali);
    Edit_ScrittaTotali->setText(s.ScrittaTotali);
    Edit_ColTotali->setValue(int(s.ColonnaTotali));
    // Silenced because each changed tick would rebuild the rounding table, and would do so with
    // the codes from before, as they are reloaded further down. The one call at the end of the
    // method does it once with the new ones.
    CheckListBox_Totali->blockSignals(true);
    ImpostaSpunte(CheckListBox_Totali, s.SpunteTotali);
    CheckListBox_Totali->blockSignals(false);
    ImpostaSpunte(CheckListBox_Grassetto, s.SpunteGrassetto);
    ImpostaSpunte(CheckListBox_Rosso, s.SpunteRosso);
    ImpostaSpunte(CheckListBox_Blu, s.SpunteBlu);
    // Zero stands for the text print and any other value for the tabular one. LeggiImpostazioni
    // writes back just 0 or 1.
    Radio_Tabellare->setChecked(s.ProssimaStampa != 0);
    Radio_Testo->setChecked(s.ProssimaStampa == 0);
    // The working codes are rebuilt from their text in the settings. A code chosen in
    // ArrotondamentoRiga reaches that text in LeggiImpostazioni, so showing the settings without
    // reading them first would drop it.
    m.R.CodiciTotali = CodiciDaTesto(s.CodiciArrotondamento, int(m.VociColonne.size()));
    const QFont dati = FontQt(s.FontDati, font());
    m.R.Griglia.setFont(dati.family(), dati.pointSize());
    for (QPlainTextEdit* memo : {Memo_Int, Memo_DatiInt})
        memo->setFont(FontQt(s.FontIntestazione, font()));
    for (QPlainTextEdit* memo : {Memo_Note, Memo_DatiNote})
        memo->setFont(FontQt(s.FontNote, font()));
    // With the box ticked, the second row and the first column become ordinary cells of the grid,
    // and just the top row stays fixed.
    if (CheckBox_mnc->isChecked()) {
        m.R.Griglia.setFixedRows(1);
        m.R.Griglia.setFixedCols(0);
    } else {
        // At least one row and one column are left free: a grid of two rows gets one fixed row
        // instead of two, and a grid of one column gets no fixed column.
        m.R.Griglia.setFixedRows(std::min(2, m.R.Griglia.rowCount() - 1));
        m.R.Griglia.setFixedCols(std::min(1, m.R.Griglia.colCount() - 1));
    }
    mostraArrotondamenti();
    AggiornaVisibilita();
}

// The reverse of MostraImpostazioni, hidden controls included. The three fonts are not read, since
// they have no control that holds them and are changed directly in the settings by ChiediFont.
void TFormAntStGrf::LeggiImpostazioni()
{
    ImpostazioniTabellare& s = m.R.S;
    s.Copie = Edit_Copie->value();
    s.MargineSx = Edit_MargSx->value();
    s.MargineDx = Edit_MargDx->value();
    s.MargineSu = Edit_MargSu->value();
    s.MargineGiu = Edit_MargGiu->value();
    s.InterlineaTesto = ComboBox_Interlinea->currentText();
    s.SpazioBlocchi = Edit_SpazioBlocchi->value();
    s.VariazioneCaratteri = Edit_VarCar->value();
    s.ColoreLinee = m_coloreLinee;
    // checkedId gives -1 when no button is checked, which counts as vertical like 0.
    s.Orientamento = RadioGroup_Orient->checkedId() == 1 ? 1 : 0;
    s.Ingrandimento = TrackBar1->value();
    s.AnteprimaAutomatica = CheckBox_AntAuto->isChecked();
    s.SpunteColonne = StatoSpunte(CheckListBox_Dati);
    s.SalvaColonne = CheckBox_SalvaColonne->isChecked();
    s.StampaGriglia = CheckBox_Griglia->isChecked();
    s.MediaColonne = CheckBox_Media->isChecked();
    s.TroncaDati = CheckBox_Tronca->isChecked();
    s.MantieniOrdine = CheckBox_Ordine->isChecked();
    s.SpaziaColonne = CheckBox_Spazia->isChecked();
    s.MaxCaratteri = Edit_MaxCar->value();
    s.Taglia = CheckBox_Taglia->isChecked();
    s.ModificaPrimaRiga = CheckBox_mnc->isChecked();
    s.Titolo = Edit_Titolo->text();
    s.SalvaTitolo = CheckBox_SalvaTitolo->isChecked();
    s.InserireLogo = CheckBox_Logo->isChecked();
    s.LogoX1 = Edit_X1->value();
    s.LogoX2 = Edit_X2->value();
    s.LogoY1 = Edit_Y1->value();
    s.LogoY2 = Edit_Y2->value();
    s.FileLogo = Edit_FileLogo->text();
    s.CentraLogoX = CheckBox_CentraX->isChecked();
    s.CentraLogoY = CheckBox_CentraY->isChecked();
    // Splitting an empty text would give a list with one empty line, so an empty memo is returned
    // as an empty list. Otherwise blank lines are kept, one at the end included.
    const auto righe = [](const QPlainTextEdit* memo) {
        const QString t = memo->toPlainText();
        return t.isEmpty() ? QStringList() : t.split(u'\n');
    };
    s.Intestazione = righe(Memo_Int);
    s.DatiIntestazione = righe(Memo_DatiInt);
    s.Note = righe(Memo_Note);
    s.DatiNote = righe(Memo_DatiNote);
    s.StampaIntestazione = CheckBox_StampaInt->isChecked();
    s.BordoIntestazione = CheckBox_BordoInt->isChecked();
    s.IntestazioneOgniPagina = CheckBox_OgniPagina->isChecked();
    s.SalvaIntestazione = CheckBox_SalvaInt->isChecked();
    s.StampaNote = CheckBox_StampaNote->isChecked();
    s.BordoNote = CheckBox_BordoNote->isChecked();
    s.SalvaNote = CheckBox_SalvaNote->isChecked();
    s.StampaTotali = CheckBox_Totali->isChecked();
    s.ScrittaTotali = Edit_ScrittaTotali->text();
    s.ColonnaTotali = Edit_ColTotali->value();
    s.SpunteTotali = StatoSpunte(CheckListBox_Totali);
    s.SpunteGrassetto = StatoSpunte(CheckListBox_Grassetto);
    s.SpunteRosso = StatoSpunte(CheckListBox_Rosso);
    s.SpunteBlu = StatoSpunte(CheckListBox_Blu);
    // The codes are kept as numbers in the model while the window is open and become text here;
    // MostraImpostazioni does the opposite.
    s.CodiciArrotondamento = TestoDaCodici(m.R.CodiciTotali);
    s.ProssimaStampa = Radio_Testo->isChecked() ? 0 : 1;
    // The column order as it stands in the working grid.
    QString ordine;
    // Joins the first-row captions, trimmed, with a bar after each one: columns A, B and C give
    // A|B|C|. Since the grid itself is rearranged by a drag, this is the order the user sees.
    for (int c = 0; c < m.R.Griglia.colCount(); ++c)
        ordine += m.R.Griglia.cell(c, 0).trimmed() + u'|';
    s.OrdineColonne = ordine;
}

// Hides what has no effect under the present ticks. Nothing is cleared: a hidden control keeps its
// value, is still saved and comes back as it was when its tick returns.
void TFormAntStGrf::AggiornaVisibilita()
{
    const bool intestazione = CheckBox_StampaInt->isChecked();
    CheckBox_OgniPagina->setVisible(intestazione);
    CheckBox_BordoInt->setVisible(intestazione);
    BitBtn5->setVisible(intestazione);
    const bool note = CheckBox_StampaNote->isChecked();
    CheckBox_BordoNote->setVisible(note);
    BitBtn4->setVisible(note);
    CheckBox_Media->setVisible(!CheckBox_Spazia->isChecked());
    const bool logo = CheckBox_Logo->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Edit_X1), static_cast<QWidget*>(Edit_X2),
                       static_cast<QWidget*>(Edit_Y1), static_cast<QWidget*>(Edit_Y2),
                       static_cast<QWidget*>(Edit_FileLogo), static_cast<QWidget*>(ButtonIm2),
                       static_cast<QWidget*>(ButtonDefIm2), static_cast<QWidget*>(CheckBox_CentraX),
                       static_cast<QWidget*>(CheckBox_CentraY)}) {
        // The labelled fields hide with their labels.
        QWidget* riquadro = w->parentWidget() != GroupBox_Logo ? w->parentWidget() : w;
        // A field from etichettato has its container as parent, so that is what gets hidden. The
        // others have the group box as parent and are hidden themselves, because hiding the group
        // would also take away the tick that brings them back.
        riquadro->setVisible(logo);
    }
}

void TFormAntStGrf::AggiornaOrdina()
{
    const StringGrid& g = m.R.Griglia;
    // The inner max keeps the upper limit from falling below the lower one when the grid has no
    // columns, a case std::clamp does not allow. A current column outside the grid is brought to
    // the nearest one.
    const int c = std::clamp(g.col(), 0, std::max(0, g.lastCol()));
    // The caption is taken from the second row, so a grid with fewer than two rows gives an empty
    // title.
    const QString titolo = g.rowCount() > 1 ? g.cell(c, 1).trimmed() : QString();
    GroupBox_Ordina->setTitle(DidascaliaOrdina(titolo, 12));
    GroupBox_Ordina->setToolTip(SuggerimentoOrdina(titolo));
    Button_ordCre->setToolTip(tra("Ordinamento Crescente rispetto alla colonna \"") + titolo + u'"');
    Button_ordDec->setToolTip(tra("Ordinamento Decrescente rispetto alla colonna \"") + titolo + u'"');
}

void TFormAntStGrf::AggiornaGriglia()
{
    StringGrid1->applyLook();
    StringGrid1->viewport()->update();
}

// Rebuilds the whole rounding table from the codes and from the ticks of the totals list. It runs
// when the settings are shown, when a total is ticked and when a rounding is chosen.
void TFormAntStGrf::mostraArrotondamenti()
{
    const std::vector<bool> totali = SpunteLista(CheckListBox_Totali);
    StringGrid_ArrTot->setHorizontalHeaderLabels({tra("Colonna"), tra("Arrotondamento"), tra("Codice")});
    for (int r = 0; r < StringGrid_ArrTot->rowCount(); ++r) {
        // The list of codes may be shorter than the table; a missing entry counts as 0, which
        // leaves the description and the code blank.
        const int codice = r < int(m.R.CodiciTotali.size()) ? m.R.CodiciTotali[size_t(r)] : 0;
        const QString descrizione = codice != 0 ? DescriviArrotondamento(codice) : QString();
        const QStringList testi = {m.VociColonne.value(r), descrizione, codice ? QString::number(codice) : QString()};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(testi[c]);
            const bool spuntata = size_t(r) < totali.size() && totali[size_t(r)];
            // The code is blue. The name and the description are red when the column is totalled
            // and black when not: a ticked column with code 3 shows two red cells and a blue 3.
            item->setForeground(c == 2 ? Qt::blue : (spuntata ? Qt::red : Qt::black));
            item->setBackground(ColoreQt(r % 2 ? 0xFFFFFF : 0xEEEEEE));
            // The table takes ownership of the new item and deletes the one it replaces, so
            // rebuilding does not pile up items.
            StringGrid_ArrTot->setItem(r, c, item);
        }
    }
    StringGrid_ArrTot->resizeColumnsToContents();
}

// The common way out of the window's own commands: it records what to do next, stores the controls
// in the model and ends exec. StampaTabellare then reads Esito.
void TFormAntStGrf::chiudiPer(Richiesta r)
{
    Esito = r;
    LeggiImpostazioni();
    accept();
}

void TFormAntStGrf::Anteprima() { chiudiPer(Richiesta::Anteprima); }

void TFormAntStGrf::Stampa()
{
    // Asked while the window is still open, so that refusing leaves the user where they were. The
    // choices are made on the shared printer object, the same one StampaTabellareSuStampante
    // prints on afterwards.
    if (!ChiediStampa(StampanteProgramma()))
        return;
    chiudiPer(Richiesta::Stampa);
}

void TFormAntStGrf::Pdf() { chiudiPer(Richiesta::Pdf); }

void TFormAntStGrf::ApriCartellaPdf() { MostraCartellaDesktop(EspandiPercorso(CartellaODati(Cartelle.Pdf))); }

void TFormAntStGrf::Esporta()
{
    if (!EsportaTabellare)
        return;
    // Exports the working grid as it stands, with its edits and its dragged columns, and starts
    // from row 1. The last row passed is UltimaRigaDati plus one, so 12 becomes 13. The title
    // comes from the field, not from the settings, which are not read here; the window stays open.
    EsportaTabellare(m.R.Griglia, m.R.Griglia.colCount(), int(m.R.UltimaRigaDati) + 1, 1,
                     Edit_Titolo->text().trimmed());
}

void TFormAntStGrf::SalvaConfigurazioneNominata()
{
    // The file is asked for first, so that a cancelled choice leaves the settings as they were.
    const QString file = ConfigurazioneDaMemorizzare(EstConfigReportTabellare());
    if (file.isEmpty())
        return;
    LeggiImpostazioni();
    ScriviConfigurazioneNominata(file, m.R.S);
}

void TFormAntStGrf::CaricaConfigurazioneNominata()
{
    const QString file = ConfigurazioneDaCaricare(EstConfigReportTabellare());
    if (file.isEmpty())
        return;
    // The controls are read before the file, so a setting that the file does not touch keeps what
    // is on screen; otherwise MostraImpostazioni would bring back its older value.
    LeggiImpostazioni();
    LeggiConfigurazioneNominata(file, m.R.S);
    MostraImpostazioni();
}

void TFormAntStGrf::InserisciIntestazione()
{
    // Reading first keeps the text just typed into the memos, which MostraImpostazioni rewrites at
    // the end of the command.
    LeggiImpostazioni();
    InserisciDatiUtenteIntestazione(m.R.S);
    // Set in the model so that the next window of the same session, built by StampaTabellare,
    // starts with JvXPButton1 disabled; the line below does the same for this one.
    m.IntestazioneInseribile = false;
    JvXPButton1->setEnabled(false);
    MostraImpostazioni();
}

void TFormAntStGrf::SalvaInDefault()
{
    // The file gets the state of the controls at this moment. Without this call it would get the
    // settings as they were last read, which may predate what the user sees.
    LeggiImpostazioni();
    ConfigStampaTabellare(m.PercorsoConfig, m.R.S);
}

void TFormAntStGrf::ColoreLinee()
{
    // Changes the field and the sample alone; the settings receive the colour when
    // LeggiImpostazioni runs.
    m_coloreLinee = ScegliColore(int(m_coloreLinee));
    Panel6->setStyleSheet(QStringLiteral("background-color: %1").arg(ColoreQt(int(m_coloreLinee)).name()));
}

void TFormAntStGrf::CarattereDati()
{
    // The controls are read first because a confirmed choice ends in MostraImpostazioni, which
    // rewrites them all. If the choice is cancelled, the controls stay untouched. The two font
    // commands below work the same way.
    LeggiImpostazioni();
    if (ChiediFont(m.R.S.FontDati))
        MostraImpostazioni();
}

void TFormAntStGrf::CarattereIntestazione()
{
    LeggiImpostazioni();
    if (ChiediFont(m.R.S.FontIntestazione))
        MostraImpostazioni();
}

void TFormAntStGrf::CarattereNote()
{
    LeggiImpostazioni();
    if (ChiediFont(m.R.S.FontNote))
        MostraImpostazioni();
}

void TFormAntStGrf::TitoloDefault() { Edit_Titolo->setText(m.TitoloChiamante); }

void TFormAntStGrf::TitoloDaTabella()
{
    QString valore;
    // The field changes only when the table reports a choice, so closing it without one keeps the
    // title typed so far.
    if (ApriTabella(tra("dei titoli"), QStringLiteral("Titoli_St.tab"), Edit_Titolo->text(), valore))
        Edit_Titolo->setText(valore);
}

void TFormAntStGrf::SfogliaLogo()
{
    // The dialog starts from the folder and the name now in the field. An empty answer means
    // cancelled and leaves the field alone; otherwise the field gets the name as NomeLogoScelto
    // returns it, not the raw path.
    const QString scelto = dialogs().chooseOpenFile(
        tra("File Immagine da inserire"), QFileInfo(Edit_FileLogo->text()).path(), Edit_FileLogo->text(),
        FiltroDialogo(QStringLiteral("File|*.jpg;*.jpeg;*.bmp;*.png|File jpeg|*.jpg;*.jpeg|File PNG|*.png|File "
                                     "BitMap|*.bmp")));
    if (!scelto.isEmpty())
        Edit_FileLogo->setText(NomeLogoScelto(scelto));
}

void TFormAntStGrf::LogoDefault()
{
    LeggiImpostazioni();
    LogoPredefinito(m.R.S);
    MostraImpostazioni();
}

void TFormAntStGrf::Ordina(bool crescente)
{
    // Sorts the model's grid by its current column, the one AggiornaOrdina names in the group
    // title. The view has to be refreshed afterwards.
    OrdinaTabella(m.R, m.R.Griglia.col(), crescente);
    AggiornaGriglia();
}

void TFormAntStGrf::InserisciRiga()
{
    // The renumbering tick is read straight from its box because it is not among the settings:
    // neither MostraImpostazioni nor LeggiImpostazioni touches it, so it starts unticked in each
    // new window. CancellaRiga reads it the same way.
    InserisciRigaTabellare(m.R, m.R.Griglia.row(), CheckBox_Rinumera->isChecked());
    AggiornaGriglia();
}

void TFormAntStGrf::CancellaRiga()
{
    CancellaRigaTabellare(m.R, m.R.Griglia.row(), CheckBox_Rinumera->isChecked());
    AggiornaGriglia();
}

void TFormAntStGrf::ModificaPrimaRiga()
{
    // The round trip stores the new tick and then lets MostraImpostazioni work out the fixed rows
    // and columns again, the one place where they are set.
    LeggiImpostazioni();
    MostraImpostazioni();
    AggiornaGriglia();
}

void TFormAntStGrf::ArrotondamentoRiga(int riga)
{
    if (riga < 0)
        return;
    // The codes can be fewer than the rows of the table, so the list is lengthened with zeros up
    // to the chosen row before it is indexed.
    if (m.R.CodiciTotali.size() <= size_t(riga))
        m.R.CodiciTotali.resize(size_t(riga) + 1, 0);
    // The present code is handed over as the starting choice and the answer replaces it. The title
    // counts from one, so row 2 is shown as column number 3.
    m.R.CodiciTotali[size_t(riga)] =
        int(ScegliArrotondamento(tra("Colonna N.") + QString::number(riga + 1), m.R.CodiciTotali[size_t(riga)]));
    mostraArrotondamenti();
}

void TFormAntStGrf::ColonnaTrascinata(int da, int a)
{
    // The header only shows the move: the grid itself changes, and the
    // header goes back to its plain order.
    QHeaderView* h = StringGrid1->horizontalHeader();
    // moveSection emits sectionMoved like a drag does; without the block, putting the section back
    // would enter this method again.
    h->blockSignals(true);
    h->moveSection(a, da);
    h->blockSignals(false);
    // The sections do not count the grid's heading columns, so their number is added: with one
    // heading column, dragging section 2 to 4 moves grid column 3 to 5.
    const int primo = StringGrid1->gridModel()->headerCols();
    const int cDa = da + primo, cA = a + primo;
    StringGrid& g = m.R.Griglia;
    // The header has already been put back, so leaving here changes nothing in the grid and the
    // column is seen to return to its place.
    if (cDa == cA || !g.validCell(cDa, 0) || !g.validCell(cA, 0))
        return;
    // The cells are copied out by column before any is written, since the grid is then filled
    // again in place.
    std::vector<QStringList> colonne(size_t(g.colCount()));
    std::vector<int> larghezze;
    for (int c = 0; c < g.colCount(); ++c) {
        for (int r = 0; r < g.rowCount(); ++r)
            colonne[size_t(c)] << g.cell(c, r);
        larghezze.push_back(g.colWidth(c));
    }
    const QStringList mossa = colonne[size_t(cDa)];
    const int larghezza = larghezze[size_t(cDa)];
    // Removing first and inserting at the target index puts the column exactly at cA in both
    // directions. With A B C D, moving 1 to 3 gives A C D and then A C D B; moving 3 to 1 gives A
    // B C and then A D B C. The widths go through the same steps so that each stays with its
    // column.
    colonne.erase(colonne.begin() + cDa);
    larghezze.erase(larghezze.begin() + cDa);
    colonne.insert(colonne.begin() + cA, mossa);
    larghezze.insert(larghezze.begin() + cA, larghezza);
    {
        // The batch lasts as long as this inner block, so it has ended by the time the view is
        // refreshed below.
        StringGrid::Batch lotto(g);
        for (int c = 0; c < g.colCount(); ++c) {
            for (int r = 0; r < g.rowCount(); ++r)
                g.setCell(c, r, colonne[size_t(c)][r]);
            g.setColWidth(c, larghezze[size_t(c)]);
        }
    }
    // Notes in the report that the columns have been dragged. It is not set when the method leaves
    // early.
    m.R.ColonneTrascinate = true;
    AggiornaGriglia();
}

// Prints on the program's shared printer, which other prints use too, so the full-page mode and
// the orientation are saved, set for this report and put back whatever the outcome it returns.
bool StampaTabellareSuStampante(ReportTabellare& r)
{
    QPrinter& stampante = StampanteProgramma();
    const bool intera = stampante.fullPage();
    const QPageLayout::Orientation orientamento = stampante.pageLayout().orientation();
    // In full-page mode the origin is the edge of the paper and not that of the printable area.
    stampante.setFullPage(true);
    stampante.setPageOrientation(r.S.Orientamento == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The document is made through a function, so it comes into being if and when the print asks
    // for it, by which time the printer is already set up.
    const bool fatto = EseguiStampaTabellare(r, UscitaTabellare::Stampa,
                                             [&] { return std::make_unique<DocumentoStampante>(stampante); });
    stampante.setFullPage(intera);
    stampante.setPageOrientation(orientamento);
    return fatto;
}

// Runs a whole print session: it opens a model on the source, shows the window until the user is
// done and closes the model. The source is const, so edits, sorts and moves happen in the model's
// grid. `colonne` goes in as the starting choice and is handed to ChiudiModelloTabellare at the
// end.
void StampaTabellare(const StringGrid& sorgente, int64_t ultimaRiga, int64_t rigaLinea, int modoIntestazione,
                     int modoNote, int orientamento, const InsiemeColonne& insieme1, const InsiemeColonne& insieme2,
                     const InsiemeColonne& insieme3, bool treInsiemi, QString& colonne, const QString& nomeConfig,
                     const QString& titolo)
{
    ArgomentiTabellare a;
    a.UltimaRiga = ultimaRiga;
    a.RigaLinea = rigaLinea;
    a.ModoIntestazione = modoIntestazione;
    a.ModoNote = modoNote;
    a.Orientamento = orientamento;
    a.Insieme1 = insieme1;
    a.Insieme2 = insieme2;
    a.Insieme3 = insieme3;
    a.TreInsiemi = treInsiemi;
    a.Colonne = colonne;
    a.NomeConfig = nomeConfig;
    a.Titolo = titolo;
    ModelloTabellare modello = ApriModelloTabellare(sorgente, a);
    const auto anteprima = [] {
        rAnteprima dati;
        dati.Disegno = false;
        AnteprimaDisegno(dati);
    };
    // The automatic preview comes before the first window and uses the settings as loaded. If the
    // pages could not be produced, no preview opens and the window follows directly.
    if (modello.R.S.AnteprimaAutomatica && EseguiStampaTabellare(modello.R, UscitaTabellare::Anteprima, {}))
        anteprima();
    // One window per turn: it is destroyed at the end of the turn and the next is built from the
    // model, so everything that must last has to be in the model by then.
    for (;;) {
        TFormAntStGrf finestra(modello, FinestraPrincipale());
        ScalaConFattori(&finestra);
        finestra.exec();
        // Closing from the title bar or with Esc does not go through chiudiPer, so the controls
        // are read here as well. After the other ways out this repeats the same reading with no
        // effect.
        finestra.LeggiImpostazioni();
        if (finestra.Esito == TFormAntStGrf::Richiesta::Nessuna)
            break;
        if (finestra.Esito == TFormAntStGrf::Richiesta::Anteprima) {
            if (EseguiStampaTabellare(modello.R, UscitaTabellare::Anteprima, {}))
                anteprima();
        } else if (finestra.Esito == TFormAntStGrf::Richiesta::Stampa) {
            StampaTabellareSuStampante(modello.R);
        } else {
            // Nessuna, Anteprima and Stampa are handled above, so what is left is the PDF. Like
            // the preview, it passes an empty document function; the print on paper is the one
            // that supplies it.
            EseguiStampaTabellare(modello.R, UscitaTabellare::Pdf, {});
        }
    }
    // Reached through the break above, so it runs once per session, after the last window has
    // stored its settings.
    ChiudiModelloTabellare(modello, colonne);
}

// Connects both directions: the export the window can call, and the hook through which the rest of
// the program opens the window. Esporta looks at its hook at the moment of the click, so
// installing it again takes effect at once.
void InstallaStampaTabellare(std::function<bool(const StringGrid&, int, int, int, const QString&)> esporta)
{
    EsportaTabellare = std::move(esporta);
    FinestraStampaTabellare = [](const StringGrid& griglia, int ultimaRiga, int rigaLinea, int modoIntestazione,
                                 int modoNote, int orientamento, const InsiemeColonne& i1, const InsiemeColonne& i2,
                                 const InsiemeColonne& i3, bool treInsiemi, QString& colonne,
                                 const QString& configurazione, const QString& titolo) {
        StampaTabellare(griglia, ultimaRiga, rigaLinea, modoIntestazione, modoNote, orientamento, i1, i2, i3,
                        treInsiemi, colonne, configurazione, titolo);
    };
}

} // namespace bralvo
