// The label window (see label_window.h).
#include "documents/ui/label_window.h"

#include "documents/label_data.h"
#include "documents/label_renderer.h"
#include "documents/label_run.h"
#include "documents/ui/alignment_picker.h"
#include "documents/ui/label_print.h"

#include "reports/ui/plan_preview_window.h"

#include "foundation/calculator.h"
#include "foundation/dialog_service.h"
#include "foundation/file_choice.h"
#include "foundation/folders.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/named_config.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/text_viewers.h"
#include "foundation/ui/window_placement.h"
#include "foundation/working_mode.h"

#include <QCheckBox>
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
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <utility>

namespace bralvo {

namespace {

// Edits a label set in a tabbed window and sends it to preview, printer or file. The constructor
// takes the table into the shared DatiEtichette, builds the pages, then reads the parameter file
// into the shared ParametriEtichette and from there into the controls. Commands go the other way:
// RaccogliParametriFinestra collects controls and grids into the shared set, and Finestra gives
// the run options. While m_caricamento is set, changes to the controls neither mark the set as
// modified nor recount the labels. Real numbers are written and read in one format, so what is
// shown can be read back.
constexpr int FormatoReali = 11;

QString T(const char* testo) { return DFT(QString::fromUtf8(testo)); }

template <class W>
W* nome(W* w, const char* n)
{
    w->setObjectName(QString::fromLatin1(n));
    return w;
}

// The range is set at creation because a QSpinBox starts with 0 to 99 and clamps what setValue
// gives it: otherwise a set with 250 copies would load as 99.
QSpinBox* NuovoSpin(QWidget* genitore, const char* n, int minimo = 0, int massimo = INT_MAX)
{
    auto* s = nome(new QSpinBox(genitore), n);
    s->setRange(minimo, massimo);
    return s;
}

QString Reale(double v) { return FormattaNumero(FormatoReali, false, v); }

// Failures add up in errore: the caller passes one flag through many fields, and a good field
// after a bad one does not clear it. A field that cannot be read counts as 0, so the caller goes
// on with the others and reports once.
double LeggiReale(const QLineEdit* e, bool& errore)
{
    bool err = false;
    const double v = TestoReale(e->text().trimmed(), err, FormatoReali);
    errore = errore || err;
    return err ? 0 : v;
}

// Data rows alternate white and a tint; on the item grids column 2 is
// written in navy and columns 5 to 8 in maroon.
StileCella StileEtichette(int tinta, bool voci)
{
    // Colours are written blue, green, red: 0x800000 is navy and 0x000080 maroon, so the tint
    // 0xDEFFFF is a light yellow. Row 1 is white, row 2 tinted, row 3 white again. The values are
    // captured by copy because the function is used after this call has returned.
    return [tinta, voci](const StringGrid&, int c, int r) {
        rStileCella s;
        s.ColoreSfondo = r % 2 == 1 ? 0xFFFFFF : tinta;
        if (voci && c == 2)
            s.ColoreTesto = 0x800000;
        else if (voci && c >= 5 && c <= 8)
            s.ColoreTesto = 0x000080;
        return s;
    };
}

const QString FiltroImmagini =
    QStringLiteral("File|*.jpg;*.jpeg;*.bmp;*.png|File jpeg|*.jpg;*.jpeg|File PNG|*.png|File BitMap|*.bmp");

// The picture dialog: the chosen name with "bmp" when it has none, only
// its file name without "Riporta percorso file"; empty when cancelled.
QString ScegliImmagine(const QString& attuale, bool percorso)
{
    const QString scelto = dialogs().chooseOpenFile(T("File Immagine da inserire"), Cartelle.Archivi, attuale,
                                                    FiltroDialogo(FiltroImmagini));
    if (scelto.isEmpty())
        return {};
    const QString nome = AggiungiEstensione(scelto, QStringLiteral("bmp"));
    return percorso ? nome : QFileInfo(nome).fileName();
}

// No column narrower than its header or its longest text: a short share of
// a narrow grid (a large interface scale) would cut the captions and the
// descriptions; the table scrolls instead. The header is measured in bold,
// as the header row may be drawn; about 300 rows are sampled.
void LarghezzeMinime(StringGrid& g, const GridView& v)
{
    QFont neretto = v.cellFont();
    neretto.setBold(true);
    const QFontMetrics intestazione(neretto);
    const QFontMetrics celle(v.cellFont());
    // A table of 3000 rows is read in steps of 10, at rows 1, 11, 21 and so on; below 600 rows the
    // step is 1 and each row is measured. The lower limit of 1 matters: a step of 0 would never
    // end the loop below.
    const int passo = std::max(1, g.rowCount() / 300);
    for (int c = 0; c < g.colCount(); ++c) {
        int larghezza = intestazione.horizontalAdvance(g.cell(c, 0));
        for (int r = 1; r < g.rowCount(); r += passo)
            larghezza = std::max(larghezza, celle.horizontalAdvance(g.cell(c, r)));
        g.setColWidth(c, std::max(g.colWidth(c), larghezza + 10));
    }
}

} // namespace

// With stampa true the window offers printing; with false it edits a set and starts with
// m_modificati already true, so a preview writes the file too. The order below matters: data
// before the pages that show it, controls before the loading that fills them, and the stored sort
// tick after its handler is connected.
TFormStEtic::TFormStEtic(const StringGrid& tabella, bool stampa, QWidget* parent)
    : QDialog(parent), m_stampa(stampa), m_modificati(!stampa)
{
    setObjectName(QStringLiteral("FormStEtic"));
    setWindowTitle(T("Stampa Etichette"));
    // Comes first because the "Dati" page puts a view on the table inside DatiEtichette, and the
    // fields grid is later filled with that table at hand. DatiEtichette outlives the window, so
    // the grouped mark of an earlier opening is cleared on the next line.
    CaricaDatiEtichette(tabella);
    DatiEtichette.Raggruppata = false;

    auto* principale = new QVBoxLayout(this);
    PageControl = nome(new QTabWidget(this), "PageControl1");
    principale->addWidget(PageControl, 1);

    // The tabs must be added in the order of the PagStampa, PagCampi, PagCostanti and PagDati
    // constants, since aggiornaComandi and grigliaAttiva compare them with the current tab index.
    // A page put in between shifts the ones after it.
    auto* stampaPag = new QWidget;
    costruisciStampa(stampaPag);
    PageControl->addTab(stampaPag, T("Stampa"));

    StringGrid_Campi = nome(new GridView(m_campi, this), "StringGrid_Campi");
    StringGrid_Campi->setCellStyle(StileEtichette(0xDEFFFF, true));
    PageControl->addTab(StringGrid_Campi, T("Campi"));
    StringGrid_Costanti = nome(new GridView(m_costanti, this), "StringGrid_Costanti");
    StringGrid_Costanti->setCellStyle(StileEtichette(0xFAEBDE, true));
    PageControl->addTab(StringGrid_Costanti, T("Costanti"));

    auto* codicePag = new QWidget;
    costruisciCodice(codicePag);
    PageControl->addTab(codicePag, T("Codice a Barre"));
    auto* dimensioniPag = new QWidget;
    costruisciDimensioni(dimensioniPag);
    PageControl->addTab(dimensioniPag, T("Dimensioni"));
    auto* immaginiPag = new QWidget;
    costruisciImmagini(immaginiPag);
    PageControl->addTab(immaginiPag, T("Immagini"));
    auto* datiPag = new QWidget;
    costruisciDati(datiPag);
    PageControl->addTab(datiPag, T("Dati"));
    // Added last because this tab may be missing: without the help file the indexes of the other
    // tabs stay the same.
    costruisciHelp();

    auto* pannello = nome(new QWidget(this), "Panel_Comandi");
    costruisciComandi(pannello);
    principale->addWidget(pannello);

    for (StringGrid* g : {&m_campi, &m_costanti, &DatiEtichette.Tabella})
        StileGriglia(*g);
    // A cell holding just "+" takes the cell above; a quantity edited on
    // "Dati" recounts the totals.
    for (GridView* v : {StringGrid_Campi, StringGrid_Costanti, StringGrid_Dati}) {
        // The changed index belongs to the view's model, so it is turned into grid coordinates
        // first. A "+" in row 1 stays as typed, because the cell above it is the header; in row 5
        // it becomes the text of row 4. The copy comes before the recount, so that a quantity
        // filled in with "+" enters the totals as its number.
        connect(v->gridModel(), &QAbstractItemModel::dataChanged, this, [this, v](const QModelIndex& i) {
            StringGrid& g = v->grid();
            const int c = v->gridModel()->gridCol(i.column());
            const int r = v->gridModel()->gridRow(i.row());
            if (r > 1 && g.cell(c, r) == QStringLiteral("+"))
                g.setCell(c, r, g.cell(c, r - 1));
            if (v == StringGrid_Dati && c == ColonnaPezziEtichette)
                aggiornaTotali();
        });
        connect(v, &GridView::currentCellChanged, this, [this] { aggiornaComandi(); });
    }
    connect(StringGrid_Dati, &QAbstractItemView::doubleClicked, this, [this] { SelezionaImmagine(); });
    // Returning to "Stampa" recounts the labels, because the data may have been edited on another
    // tab since the last count. The connection is made once the command buttons exist, as
    // aggiornaComandi uses them.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int pagina) {
        aggiornaComandi();
        if (pagina == PagStampa)
            aggiornaStato();
    });

    // The file of the mode, the starter set when it is gone.
    const QString file = FileEtichetteApertura();
    // Without the mark, writing the name would count as an edit by the user and start a count on a
    // set that has not been read yet.
    m_caricamento = true;
    Edit_File->setText(file);
    m_caricamento = false;
    CaricaParametriInFinestra(file);
    // m_modificati still has its starting value here, as loading does not touch it, so the import
    // button appears only in the mode without printing.
    BitBtn_Importa->setVisible(m_modificati);
    BitBtn_Stampa->setVisible(m_stampa);
    CheckBox_ChiudiDopo->setVisible(m_stampa);
    // Ticking the box sorts the labels (its handler), also here.
    CheckBox_OrdinaPannelli->setChecked(Ultimo.OrdinaEtichettePannelli);
    aggiornaVisibilita();
    PageControl->setCurrentIndex(PagStampa);
    aggiornaComandi();
    aggiornaTotali();
    RicordaPosForm(this, objectName());
    // Without a stored size: wide enough for the 18 columns of "Campi" on a
    // 1366 x 768 screen; the stored size, if any, replaces it on showing.
    resize(std::max(1280, width()), std::max(690, height()));
}

// Keeps the sort tick for the next opening however the window closes, also by "Chiudi"; the
// constructor reads it back.
TFormStEtic::~TFormStEtic() { Ultimo.OrdinaEtichettePannelli = CheckBox_OrdinaPannelli->isChecked(); }

void TFormStEtic::showEvent(QShowEvent* evento)
{
    // The columns are shares of the grids' visible width, which the layout settles when the window
    // is shown; so they are computed after the base class has handled the event, not in the
    // constructor.
    QDialog::showEvent(evento);
    larghezzeColonne();
}

// ---- Pages ----

void TFormStEtic::costruisciStampa(QWidget* pagina)
{
    auto* l = new QGridLayout(pagina);
    auto* copie = nome(new QGroupBox(DFTSpaziato(QStringLiteral("Numero di copie etichette")), pagina), "RadioGroup_Copie");
    auto* lc = new QGridLayout(copie);
    // The two radio buttons share the group box as parent, which makes them exclude each other:
    // checking one clears the other. That is why loading checks only the chosen one and reading
    // back asks only m_perPezzi.
    m_esattamente = nome(new QRadioButton(T("esattamente:"), copie), "RadioButton_Esattamente");
    m_copie = NuovoSpin(copie, "SpinEdit_Copie", 0, 100000);
    m_perPezzi = nome(new QRadioButton(T("pari al valore del campo \"Numero di pezzi\""), copie), "RadioButton_PerPezzi");
    m_saltaDuplicati = nome(new QCheckBox(T("Non considerare i Pezzi duplicati"), copie), "CheckBox_SaltaDuplicati");
    lc->addWidget(m_esattamente, 0, 0);
    lc->addWidget(m_copie, 0, 1);
    lc->addWidget(m_perPezzi, 1, 0, 1, 2);
    lc->addWidget(m_saltaDuplicati, 2, 0, 1, 2);
    l->addWidget(copie, 0, 0, 1, 2);

    m_primoFoglio = nome(new QCheckBox(T("Primo foglio etichette utilizzato in parte"), pagina), "CheckBox_PrimoFoglio");
    m_etichettaUsate = new QLabel(T("Numero di etichette già utilizzate"), pagina);
    m_usate = NuovoSpin(pagina, "SpinEdit_Usate", 0, 100000);
    l->addWidget(m_primoFoglio, 1, 0, 1, 2);
    auto* usate = new QHBoxLayout;
    usate->addWidget(m_etichettaUsate);
    usate->addWidget(m_usate);
    usate->addStretch(1);
    l->addLayout(usate, 2, 0, 1, 2);

    auto* evidenzia = nome(new QGroupBox(DFTSpaziato(QStringLiteral("Evidenziare:")), pagina), "GroupBox_Evidenziare");
    auto* le = new QVBoxLayout(evidenzia);
    m_spazioDati = nome(new QCheckBox(T("Lo spazio dei dati"), evidenzia), "CheckBox_SpazioDati");
    m_taglio = nome(new QCheckBox(T("Il taglio delle etichette"), evidenzia), "CheckBox_Taglio");
    m_dimensioneUtile = nome(new QCheckBox(T("Dimensione utile pagina"), evidenzia), "CheckBox_DimensioneUtile");
    m_ancheInStampa = nome(new QCheckBox(T("anche in stampa"), evidenzia), "CheckBox_AncheInStampa");
    // The cutting lines and the usable area start ticked. parametriInControlli does not load these
    // marks, nor the pause or the partly used sheet: they belong to rOpzioniEtichette, so the
    // values given here hold until a stored configuration is applied or the user changes them.
    m_taglio->setChecked(true);
    m_dimensioneUtile->setChecked(true);
    for (QCheckBox* c : {m_spazioDati, m_taglio, m_dimensioneUtile, m_ancheInStampa})
        le->addWidget(c);
    l->addWidget(evidenzia, 0, 2, 3, 1);

    m_pausa = nome(new QCheckBox(T("Effettuare una pausa durante la stampa"), pagina), "CheckBox_Pausa");
    m_fogliPausa = NuovoSpin(pagina, "SpinEdit_FogliPausa", 1, 100000);
    m_fogliPausa->setValue(10);
    auto* pausa = new QHBoxLayout;
    pausa->addWidget(m_pausa);
    pausa->addWidget(new QLabel(T("ogni"), pagina));
    pausa->addWidget(m_fogliPausa);
    pausa->addWidget(new QLabel(T("fogli"), pagina));
    pausa->addStretch(1);
    l->addLayout(pausa, 3, 0, 1, 3);
    m_troncaDati = nome(new QCheckBox(T("Tronca dati"), pagina), "CheckBox_TroncaDati");
    l->addWidget(m_troncaDati, 4, 0, 1, 3);
    CheckBox_OrdinaPannelli = nome(
        new QCheckBox(ModoBarre ? T("Ordina le etichette rispetto ai Profili") : T("Ordina le etichette rispetto ai pannelli"),
                      pagina),
        "CheckBox_OrdinaPannelli");
    l->addWidget(CheckBox_OrdinaPannelli, 5, 0, 1, 3);

    auto* file = nome(new QGroupBox(DFT(QStringLiteral(" File parametri etichette")), pagina), "GroupBox_File");
    auto* lf = new QHBoxLayout(file);
    Edit_File = nome(new QLineEdit(file), "Edit_File");
    auto* cambia = nome(new QPushButton(T("Cambia ..."), file), "Button_Cambia");
    lf->addWidget(Edit_File, 1);
    lf->addWidget(cambia);
    l->addWidget(file, 6, 0, 1, 3);
    CheckBox_ChiudiDopo = nome(new QCheckBox(T("Chiudi finestra dopo la stampa"), pagina), "CheckBox_ChiudiDopo");
    CheckBox_ChiudiDopo->setChecked(true);
    l->addWidget(CheckBox_ChiudiDopo, 7, 0, 1, 2);
    auto* configurazioni = new QHBoxLayout;
    auto* carica = nome(new QPushButton(Figura(QStringLiteral("carica")), QString(), pagina),
                        "SpeedButton_CaricaConfigurazione");
    carica->setToolTip(T("Carica una configurazione precedentemente memorizzata"));
    auto* memorizza = nome(new QPushButton(Figura(QStringLiteral("salva")), QString(), pagina),
                           "SpeedButton_MemorizzaConfigurazione");
    memorizza->setToolTip(T("Memorizza la configurazione dei parametri utilizzati nella finestra"));
    configurazioni->addWidget(carica);
    configurazioni->addWidget(memorizza);
    l->addLayout(configurazioni, 7, 2);
    Label_Stato = nome(new QLabel(pagina), "Label_Stato");
    Label_Stato->setFrameShape(QFrame::StyledPanel);
    l->addWidget(Label_Stato, 8, 0, 1, 3);
    l->setRowStretch(9, 1);
    l->setColumnStretch(1, 1);

    connect(cambia, &QPushButton::clicked, this, [this] { Cambia(); });
    connect(carica, &QPushButton::clicked, this, [this] { CaricaConfigurazione(); });
    connect(memorizza, &QPushButton::clicked, this, [this] { MemorizzaConfigurazione(); });
    // A new name counts as an edit: the next preview or print then writes the set under that name.
    connect(Edit_File, &QLineEdit::textChanged, this, [this] {
        modificato();
        aggiornaStato();
    });
    connect(m_copie, &QSpinBox::valueChanged, this, [this] {
        modificato();
        aggiornaStato();
    });
    // The list type is spelled out because pointers to radio buttons and to a check box give the
    // compiler no single type to deduce. A switch between the radio buttons fires toggled on both,
    // so the handler runs twice and ends with the same result.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{m_esattamente, m_perPezzi, m_saltaDuplicati})
        connect(b, &QAbstractButton::toggled, this, [this] {
            modificato();
            aggiornaVisibilita();
            aggiornaStato();
        });
    connect(m_primoFoglio, &QCheckBox::toggled, this, [this] {
        modificato();
        aggiornaVisibilita();
    });
}

void TFormStEtic::costruisciCodice(QWidget* pagina)
{
    auto* l = new QVBoxLayout(pagina);
    m_stampaCodice = nome(new QCheckBox(T("Stampare un codice a barre sull'etichetta"), pagina), "CheckBox_StampaCodice");
    l->addWidget(m_stampaCodice);
    auto* come = nome(new QGroupBox(DFTSpaziato(QStringLiteral("come codice utilizzare:")), pagina), "RadioGroup_Codice");
    auto* lc = new QGridLayout(come);
    m_codiceRiferimento = nome(new QRadioButton(T("il valore del campo \"Riferimento\""), come), "RadioButton_Riferimento");
    m_codiceValore = nome(new QRadioButton(T("il valore"), come), "RadioButton_Valore");
    m_valoreCodice = nome(new QLineEdit(come), "Edit_ValoreCodice");
    lc->addWidget(m_codiceRiferimento, 0, 0, 1, 2);
    lc->addWidget(m_codiceValore, 1, 0);
    lc->addWidget(m_valoreCodice, 1, 1);
    l->addWidget(come);
    auto* f = new QFormLayout;
    m_distSinistra = NuovoSpin(pagina, "SpinEdit_DistSinistra", -10000, 10000);
    m_distSuperiore = NuovoSpin(pagina, "SpinEdit_DistSuperiore", -10000, 10000);
    m_altezzaCodice = NuovoSpin(pagina, "SpinEdit_AltezzaCodice", -10000, 10000);
    f->addRow(T("Distanza dal bordo sinistro"), m_distSinistra);
    f->addRow(T("Distanza dal bordo superiore"), m_distSuperiore);
    f->addRow(T("Altezza codice"), m_altezzaCodice);
    l->addLayout(f);
    m_cifreCodice = nome(new QCheckBox(T("Stampare cifre codice a barre"), pagina), "CheckBox_Cifre");
    l->addWidget(m_cifreCodice);
    auto* comuni = new QGroupBox(T("Parametri in comune fra tutti i dati stampati con codici a barre:"), pagina);
    auto* fc = new QFormLayout(comuni);
    m_modulo = nome(new QLineEdit(comuni), "Edit_Modulo");
    m_riduzione = NuovoSpin(comuni, "SpinEdit_Riduzione", 0, 100);
    m_maxCaratteri = NuovoSpin(comuni, "SpinEdit_MaxCaratteri", 0, 10000);
    fc->addRow(T("Spessore modulo nominale"), m_modulo);
    fc->addRow(T("% di riduzione modulo: per st. aghi (30), InkJet (15), Laser (0) "), m_riduzione);
    fc->addRow(T("Lunghezza max in caratteri del codice a barre"), m_maxCaratteri);
    l->addWidget(comuni);
    l->addStretch(1);
    // Waits for editingFinished, because reformatting at each keystroke would rewrite the number
    // while it is being typed. setText does not raise this signal, so the handler does not call
    // itself.
    connect(m_modulo, &QLineEdit::editingFinished, this, [this] { riformattaDimensione(m_modulo); });
}

void TFormStEtic::costruisciDimensioni(QWidget* pagina)
{
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(new QLabel(T("Esprimere tutte le misure in mm"), pagina));
    auto* righe = new QHBoxLayout;
    auto* pag = nome(new QGroupBox(DFTSpaziato(QStringLiteral("Parametri Pagina")), pagina), "GroupBox_Pagina");
    auto* fp = new QFormLayout(pag);
    m_larghezzaUtile = nome(new QLineEdit(pag), "Edit_LarghezzaUtile");
    m_altezzaUtile = nome(new QLineEdit(pag), "Edit_AltezzaUtile");
    m_colonne = NuovoSpin(pag, "SpinEdit_Colonne", 0, 1000);
    m_righe = NuovoSpin(pag, "SpinEdit_Righe", 0, 1000);
    m_spazioIniziale = nome(new QLineEdit(pag), "Edit_SpazioIniziale");
    m_spazioSinistra = nome(new QLineEdit(pag), "Edit_SpazioSinistra");
    fp->addRow(T("Larghezza utile pagina"), m_larghezzaUtile);
    fp->addRow(T("Altezza utile pagina"), m_altezzaUtile);
    fp->addRow(T("Numero di colonne"), m_colonne);
    fp->addRow(T("Numero di righe per pagina"), m_righe);
    fp->addRow(T("Spazio iniziale"), m_spazioIniziale);
    fp->addRow(T("Spazio a sinistra"), m_spazioSinistra);
    auto* et = nome(new QGroupBox(DFTSpaziato(QStringLiteral("Parametri Etichetta")), pagina), "GroupBox_Etichetta");
    auto* fe = new QFormLayout(et);
    m_larghezzaEtichetta = nome(new QLineEdit(et), "Edit_LarghezzaEtichetta");
    m_altezzaEtichetta = nome(new QLineEdit(et), "Edit_AltezzaEtichetta");
    m_margineSupPrima = nome(new QLineEdit(et), "Edit_MargineSupPrima");
    m_margineSupSucc = nome(new QLineEdit(et), "Edit_MargineSupSucc");
    m_margineSinPrima = nome(new QLineEdit(et), "Edit_MargineSinPrima");
    m_margineSinSucc = nome(new QLineEdit(et), "Edit_MargineSinSucc");
    fe->addRow(T("Larghezza etichette"), m_larghezzaEtichetta);
    fe->addRow(T("Altezza etichette"), m_altezzaEtichetta);
    fe->addRow(T("Margine superiore prima riga"), m_margineSupPrima);
    fe->addRow(T("Margine superiore successive righe"), m_margineSupSucc);
    fe->addRow(T("Margine sinistro prima etichetta"), m_margineSinPrima);
    fe->addRow(T("Margine sinistro successive etichette"), m_margineSinSucc);
    // Caption and box are kept in pairs so that aggiornaVisibilita hides both; hiding the box
    // alone would leave its caption standing. labelForField finds the caption only once addRow has
    // made the row.
    m_rigaMargineSupSucc[0] = fe->labelForField(m_margineSupSucc);
    m_rigaMargineSupSucc[1] = m_margineSupSucc;
    m_rigaMargineSinSucc[0] = fe->labelForField(m_margineSinSucc);
    m_rigaMargineSinSucc[1] = m_margineSinSucc;
    righe->addWidget(pag);
    righe->addWidget(et);
    l->addLayout(righe);
    l->addStretch(1);

    for (QLineEdit* e : {m_larghezzaUtile, m_altezzaUtile, m_spazioIniziale, m_spazioSinistra, m_larghezzaEtichetta,
                         m_altezzaEtichetta, m_margineSupPrima, m_margineSupSucc, m_margineSinPrima, m_margineSinSucc})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { riformattaDimensione(e); });
    for (QSpinBox* s : {m_colonne, m_righe})
        connect(s, &QSpinBox::valueChanged, this, [this] {
            modificato();
            aggiornaVisibilita();
            aggiornaStato();
        });
}

// The first three pictures have a choice of source; the fourth has a note in its place and no
// source buttons, which the other methods test for before using them. The groups fill two columns:
// picture 3, with i = 2, goes to row 1, column 0. The tick for the path sits on row 2, so a fifth
// picture would land on it.
void TFormStEtic::costruisciImmagini(QWidget* pagina)
{
    auto* l = new QGridLayout(pagina);
    for (int i = 0; i < NumeroImmaginiEtichetta; ++i) {
        ControlliImmagine& c = m_immagini[i];
        c.gruppo = new QGroupBox(DFTSpaziato(QStringLiteral("Immagine %1").arg(i + 1)), pagina);
        c.gruppo->setObjectName(QStringLiteral("GroupBox_Immagine%1").arg(i + 1));
        auto* g = new QGridLayout(c.gruppo);
        c.inserire = new QCheckBox(T("Inserire"), c.gruppo);
        c.inserire->setObjectName(QStringLiteral("CheckBox_Inserire%1").arg(i + 1));
        g->addWidget(c.inserire, 0, 0, 1, 4);
        int riga = 1;
        if (i < 3) {
            c.daFile = new QRadioButton(T("Immagine da file"), c.gruppo);
            c.daFoto = new QRadioButton(T("Foto del materiale"), c.gruppo);
            c.daBordatura = new QRadioButton(ModoBarre ? T("Tagli a 45° sul pezzo") : T("Bordatura del pezzo"), c.gruppo);
            c.daNote = new QRadioButton(T("Nome file sul campo \"Note\""), c.gruppo);
            int k = 0;
            for (QRadioButton* r : {c.daFile, c.daFoto, c.daBordatura, c.daNote}) {
                r->setObjectName(QStringLiteral("RadioButton_Immagine%1_%2").arg(i + 1).arg(k));
                g->addWidget(r, riga + k / 2, (k % 2) * 2, 1, 2);
                connect(r, &QRadioButton::toggled, this, [this] { aggiornaVisibilita(); });
                ++k;
            }
            riga += 2;
        } else {
            c.notaFoto = new QLabel(T("Il file può essere indicato per ogni etichetta nella colonna \"Immagine 4\" della pagina \"Dati\", o preso dalla foto del materiale"),
                                    c.gruppo);
            c.notaFoto->setWordWrap(true);
            g->addWidget(c.notaFoto, riga++, 0, 1, 4);
        }
        c.etichettaNome = new QLabel(T("Nome"), c.gruppo);
        c.nome = new QLineEdit(c.gruppo);
        c.nome->setObjectName(QStringLiteral("Edit_Immagine%1").arg(i + 1));
        c.sfoglia = new QPushButton(T("Sfoglia..."), c.gruppo);
        c.sfoglia->setObjectName(QStringLiteral("Button_Sfoglia%1").arg(i + 1));
        g->addWidget(c.etichettaNome, riga, 0);
        g->addWidget(c.nome, riga, 1, 1, 2);
        g->addWidget(c.sfoglia, riga, 3);
        ++riga;
        c.posizioneRiga = new QWidget(c.gruppo);
        auto* lp = new QHBoxLayout(c.posizioneRiga);
        lp->setContentsMargins(0, 0, 0, 0);
        // The loading and collecting methods rely on this order: 0 is DaX, 1 is AX, 2 is DaY, 3 is
        // AY.
        const char* didascalie[] = {"da X", "a X", "da Y", "a Y (=0 auto)"};
        for (int k = 0; k < 4; ++k) {
            lp->addWidget(new QLabel(T(didascalie[k]), c.posizioneRiga));
            c.posizione[k] = new QSpinBox(c.posizioneRiga);
            c.posizione[k]->setRange(-10000, 10000);
            c.posizione[k]->setObjectName(QStringLiteral("SpinEdit_Immagine%1_%2").arg(i + 1).arg(k));
            lp->addWidget(c.posizione[k]);
        }
        g->addWidget(c.posizioneRiga, riga, 0, 1, 4);
        l->addWidget(c.gruppo, i / 2, i % 2);
        connect(c.inserire, &QCheckBox::toggled, this, [this] { aggiornaVisibilita(); });
        connect(c.sfoglia, &QPushButton::clicked, this, [this, i] { Sfoglia(i + 1); });
    }
    m_riportaPercorso = nome(new QCheckBox(T("Riporta percorso file"), pagina), "CheckBox_RiportaPercorso");
    l->addWidget(m_riportaPercorso, 2, 0, 1, 2);
    l->setRowStretch(3, 1);
}

void TFormStEtic::costruisciDati(QWidget* pagina)
{
    auto* l = new QVBoxLayout(pagina);
    // The view works directly on the table in DatiEtichette, so edits here need no collecting
    // step. The fields and constants have grids of their own, m_campi and m_costanti, which reach
    // the set only through RaccogliParametriFinestra.
    StringGrid_Dati = nome(new GridView(DatiEtichette.Tabella, pagina), "StringGrid_Dati");
    StringGrid_Dati->setCellStyle(StileEtichette(0xE7F8F8, false));
    l->addWidget(StringGrid_Dati, 1);
    auto* basso = new QHBoxLayout;
    auto* misure = nome(new QPushButton(T("Raggruppa Misure uguali"), pagina), "Button_RaggruppaMisure");
    auto* codici = nome(new QPushButton(T("Raggruppa Codici uguali"), pagina), "Button_RaggruppaCodici");
    Label_Totali = nome(new QLabel(pagina), "Label_Totali");
    basso->addWidget(misure);
    basso->addWidget(codici);
    basso->addStretch(1);
    basso->addWidget(Label_Totali);
    l->addLayout(basso);
    connect(misure, &QPushButton::clicked, this, [this] { RaggruppaMisure(); });
    connect(codici, &QPushButton::clicked, this, [this] { RaggruppaCodici(); });
}

void TFormStEtic::costruisciHelp()
{
    const QString file = FileHelp(QStringLiteral("FormStEtic_Brv.rtf"));
    if (!QFileInfo::exists(file))
        return;
    auto* testo = nome(new QTextEdit(this), "RichEdit_Help");
    testo->setReadOnly(true);
    CaricaFileTestoRich(file, *testo);
    PageControl->addTab(testo, T("Help"));
}

void TFormStEtic::costruisciComandi(QWidget* pannello)
{
    auto* l = new QHBoxLayout(pannello);
    // Creates, connects and places one command button, in the order of the calls. It returns the
    // button for those that are shown, hidden or enabled later; the others belong to the panel and
    // need no member.
    auto tasto = [&](const char* n, const char* testo, auto azione) {
        auto* b = nome(new QPushButton(T(testo), pannello), n);
        connect(b, &QPushButton::clicked, this, azione);
        l->addWidget(b);
        return b;
    };
    tasto("BitBtn_Anteprima", "Anteprima", [this] { Anteprima(); });
    BitBtn_Stampa = tasto("BitBtn_Stampa", "Stampa", [this] { Stampa(); });
    tasto("BitBtn_Salva", "Salva", [this] { Salva(); });
    BitBtn_Importa = tasto("BitBtn_Importa", "Importa da", [this] { ImportaDa(); });
    tasto("BitBtn_Calcolatrice", "Calcolatrice", [] {
        QString risultato;
        if (ApriCalcolatrice)
            ApriCalcolatrice(QString(), false, risultato);
    });
    m_cancellaRiga = tasto("Button_CancellaRiga", "Cancella riga", [this] { CancellaRiga(); });
    m_copia = tasto("Button_Copia", "Copia", [this] { Copia(); });
    m_incolla = tasto("Button_Incolla", "Incolla", [this] { Incolla(); });
    m_carattere = tasto("Button_Carattere", "Carattere", [this] { Carattere(); });
    m_allinea = tasto("Button_Allinea", "Allinea", [this] { Allinea(); });
    m_selezionaImmagine = tasto("Button_SelezionaImmagine", "Seleziona immagine", [this] { SelezionaImmagine(); });
    m_ordina = tasto("Button_Ordina", "Ordina", [this] { Ordina(); });
    l->addStretch(1);
    auto* chiudi = tasto("BitBtn_Chiudi", "Chiudi", [this] { reject(); });
    chiudi->setToolTip(T("Esce senza salvare"));
    // Sorting runs only on ticking; clearing the box leaves the rows in the order they have.
    // Connected before the constructor sets the stored tick, so that a stored true sorts the new
    // table.
    connect(CheckBox_OrdinaPannelli, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            OrdinaEtichettePerPannelli();
    });
}

// ---- Values ----

void TFormStEtic::controlliInParametri(rParametriEtichette& p) const
{
    // Fills whichever set it is given: the shared one when collecting, a scratch one when
    // aggiornaVisibilita or riformattaDimensione need the values. One flag gathers the unreadable
    // numbers of these controls, so the user gets a single message at the end, and none while
    // m_caricamento is set.
    bool errore = false;
    p.AltezzaUtilePagina = LeggiReale(m_altezzaUtile, errore);
    p.LarghezzaUtilePagina = LeggiReale(m_larghezzaUtile, errore);
    p.SpazioIniziale = LeggiReale(m_spazioIniziale, errore);
    p.SpazioSinistra = LeggiReale(m_spazioSinistra, errore);
    p.NumeroColonne = m_colonne->value();
    p.RighePerPagina = m_righe->value();
    p.LarghezzaEtichetta = LeggiReale(m_larghezzaEtichetta, errore);
    p.AltezzaEtichetta = LeggiReale(m_altezzaEtichetta, errore);
    p.MargineSupPrimaRiga = LeggiReale(m_margineSupPrima, errore);
    p.MargineSupRigheSucc = LeggiReale(m_margineSupSucc, errore);
    p.MargineSinPrimaEtichetta = LeggiReale(m_margineSinPrima, errore);
    p.MargineSinEtichetteSucc = LeggiReale(m_margineSinSucc, errore);
    p.CopieEtichetta = m_copie->value();
    p.CopiePerPezzi = m_perPezzi->isChecked();
    // The box can keep its tick after the user goes back to an exact number of copies, so it
    // counts only together with m_perPezzi. Finestra applies the same rule.
    p.SaltaDuplicati = m_saltaDuplicati->isChecked() && m_perPezzi->isChecked();
    p.StampaCodiceBarre = m_stampaCodice->isChecked();
    p.CodiceValoreFisso = m_codiceValore->isChecked();
    p.ValoreCodiceFisso = m_valoreCodice->text().trimmed();
    p.CodiceDistSinistra = m_distSinistra->value();
    p.CodiceDistSuperiore = m_distSuperiore->value();
    p.CodiceAltezza = m_altezzaCodice->value();
    p.ModuloNominale = LeggiReale(m_modulo, errore);
    p.RiduzioneModulo = m_riduzione->value();
    p.StampaCifreCodice = m_cifreCodice->isChecked();
    p.MaxCaratteriCodice = m_maxCaratteri->value();
    for (int i = 0; i < NumeroImmaginiEtichetta; ++i) {
        const ControlliImmagine& c = m_immagini[i];
        RecImmagineEtichetta& im = p.ImmaginiEtichetta[size_t(i)];
        im.Inserire = c.inserire->isChecked();
        im.NomeFile = c.nome->text().trimmed();
        im.DaX = c.posizione[0]->value();
        im.AX = c.posizione[1]->value();
        im.DaY = c.posizione[2]->value();
        im.AY = c.posizione[3]->value();
        // A source whose choice the window hides counts as off.
        im.DaFoto = c.daFoto && c.daFoto->isChecked() && DirLavoro.GestioneFoto;
        im.DaBordatura = c.daBordatura && c.daBordatura->isChecked() && Parametri.GestioneBordatura;
        im.DaNote = c.daNote && c.daNote->isChecked();
    }
    if (errore && !m_caricamento)
        ErroreDatiNumerici(true);
}

void TFormStEtic::parametriInControlli()
{
    const rParametriEtichette& p = ParametriEtichette;
    // The setters below may fire handlers. With the mark set these neither flag an edit nor count
    // labels, and aggiornaVisibilita writes to a scratch set, so ParametriEtichette does not
    // change while p still refers to it.
    m_caricamento = true;
    m_altezzaUtile->setText(Reale(p.AltezzaUtilePagina));
    m_larghezzaUtile->setText(Reale(p.LarghezzaUtilePagina));
    m_spazioIniziale->setText(Reale(p.SpazioIniziale));
    m_spazioSinistra->setText(Reale(p.SpazioSinistra));
    m_colonne->setValue(p.NumeroColonne);
    m_righe->setValue(p.RighePerPagina);
    m_larghezzaEtichetta->setText(Reale(p.LarghezzaEtichetta));
    m_altezzaEtichetta->setText(Reale(p.AltezzaEtichetta));
    m_margineSupPrima->setText(Reale(p.MargineSupPrimaRiga));
    m_margineSupSucc->setText(Reale(p.MargineSupRigheSucc));
    m_margineSinPrima->setText(Reale(p.MargineSinPrimaEtichetta));
    m_margineSinSucc->setText(Reale(p.MargineSinEtichetteSucc));
    m_copie->setValue(p.CopieEtichetta);
    (p.CopiePerPezzi ? m_perPezzi : m_esattamente)->setChecked(true);
    m_saltaDuplicati->setChecked(p.SaltaDuplicati);
    m_stampaCodice->setChecked(p.StampaCodiceBarre);
    (p.CodiceValoreFisso ? m_codiceValore : m_codiceRiferimento)->setChecked(true);
    m_valoreCodice->setText(p.ValoreCodiceFisso);
    m_distSinistra->setValue(p.CodiceDistSinistra);
    m_distSuperiore->setValue(p.CodiceDistSuperiore);
    m_altezzaCodice->setValue(p.CodiceAltezza);
    m_modulo->setText(Reale(p.ModuloNominale));
    m_riduzione->setValue(p.RiduzioneModulo);
    m_cifreCodice->setChecked(p.StampaCifreCodice);
    m_maxCaratteri->setValue(p.MaxCaratteriCodice);
    for (int i = 0; i < NumeroImmaginiEtichetta; ++i) {
        ControlliImmagine& c = m_immagini[i];
        const RecImmagineEtichetta& im = p.ImmaginiEtichetta[size_t(i)];
        c.inserire->setChecked(im.Inserire);
        c.nome->setText(im.NomeFile);
        c.posizione[0]->setValue(im.DaX);
        c.posizione[1]->setValue(im.AX);
        c.posizione[2]->setValue(im.DaY);
        c.posizione[3]->setValue(im.AY);
        if (c.daFile) {
            // A set may carry more than one source mark, but one button can be chosen: DaNote wins
            // over DaBordatura, DaBordatura over DaFoto, and the file is taken when none is set. A
            // set with DaFoto and DaNote therefore shows the notes button.
            QRadioButton* scelto = c.daFile;
            if (im.DaNote)
                scelto = c.daNote;
            else if (im.DaBordatura)
                scelto = c.daBordatura;
            else if (im.DaFoto)
                scelto = c.daFoto;
            scelto->setChecked(true);
        }
    }
    m_caricamento = false;
}

// Takes a snapshot of the file name and run options for printing, counting, visibility and stored
// configurations. Fields, constants and sizes are not in it: they travel in ParametriEtichette, so
// a command must collect them before the run.
rFinestraEtichette TFormStEtic::Finestra() const
{
    rFinestraEtichette f;
    f.File = Edit_File->text().trimmed();
    rOpzioniEtichette& o = f.Opzioni;
    o.CopieEsatte = m_copie->value();
    o.CopiePerPezzi = m_perPezzi->isChecked();
    o.SaltaDuplicati = m_saltaDuplicati->isChecked() && o.CopiePerPezzi;
    o.PrimoFoglioUsato = m_primoFoglio->isChecked();
    o.EtichetteUsate = m_usate->value();
    o.Pausa = m_pausa->isChecked();
    o.FogliPausa = m_fogliPausa->value();
    o.SpazioDati = m_spazioDati->isChecked();
    o.TaglioEtichette = m_taglio->isChecked();
    o.DimensioneUtile = m_dimensioneUtile->isChecked();
    o.AncheInStampa = m_ancheInStampa->isChecked();
    o.TroncaDati = m_troncaDati->isChecked();
    // The box is hidden in the mode without printing but keeps the tick it was created with, so
    // the mode is tested too.
    f.ChiudiDopoStampa = CheckBox_ChiudiDopo->isChecked() && m_stampa;
    return f;
}

// Puts stored options into the controls. The file name is not handled here, because
// CaricaConfigurazione sets it earlier. Must run after the set is loaded: parametriInControlli
// writes the copies and their mode from the set and would replace these values.
void TFormStEtic::ApplicaFinestra(const rFinestraEtichette& f)
{
    const rOpzioniEtichette& o = f.Opzioni;
    m_copie->setValue(o.CopieEsatte);
    (o.CopiePerPezzi ? m_perPezzi : m_esattamente)->setChecked(true);
    m_primoFoglio->setChecked(o.PrimoFoglioUsato);
    m_usate->setValue(o.EtichetteUsate);
    m_pausa->setChecked(o.Pausa);
    m_fogliPausa->setValue(o.FogliPausa);
    m_spazioDati->setChecked(o.SpazioDati);
    m_taglio->setChecked(o.TaglioEtichette);
    m_dimensioneUtile->setChecked(o.DimensioneUtile);
    m_ancheInStampa->setChecked(o.AncheInStampa);
    m_troncaDati->setChecked(o.TroncaDati);
    CheckBox_ChiudiDopo->setChecked(f.ChiudiDopoStampa);
    aggiornaVisibilita();
    aggiornaStato();
}

// Reads the file into the shared set, then fills controls and grids from it; visibility and count
// come last because they read the filled controls. Edit_File is not touched, so the caller decides
// which name the set is shown under.
void TFormStEtic::CaricaParametriInFinestra(const QString& nomeFile)
{
    LeggiParametriEtichette(nomeFile);
    parametriInControlli();
    CampiInGriglia(m_campi, DatiEtichette.Tabella);
    CostantiInGriglia(m_costanti);
    aggiornaVisibilita();
    aggiornaStato();
}

void TFormStEtic::RaccogliParametriFinestra(bool salva)
{
    controlliInParametri(ParametriEtichette);
    // Both conversions run before the results are joined; in a single && expression, bad numbers
    // among the fields would keep the constants from being collected.
    const bool campi = GrigliaInCampi(m_campi);
    const bool costanti = GrigliaInCostanti(m_costanti);
    ErroreDatiNumerici(!campi || !costanti);
    if (!salva)
        return;
    const QString file = Edit_File->text().trimmed();
    // The name becomes the last one used only when the file was written.
    if (SalvaParametriEtichette(file))
        UltimoFileEtichette() = file;
}

// ---- Refreshing ----

void TFormStEtic::modificato()
{
    // The test keeps values read from a file from counting as edits. No method here clears the
    // mark again: after a first edit, later previews and prints also write the file.
    if (!m_caricamento)
        m_modificati = true;
}

void TFormStEtic::aggiornaVisibilita()
{
    // A scratch set, so values still being edited do not get into ParametriEtichette before a
    // command collects them.
    rParametriEtichette p;
    // The old value is put back rather than false, because toggled handlers also call this while
    // parametriInControlli is still filling the window. Clearing the mark there would make the
    // remaining values of the file count as edits and start counts on half-filled controls.
    const bool caricamento = m_caricamento;
    m_caricamento = true; // visibility never reports numbers
    controlliInParametri(p);
    m_caricamento = caricamento;
    const rVisibilitaEtichette v = VisibilitaEtichette(Finestra(), p);
    m_copie->setVisible(v.CopieEsatte);
    m_saltaDuplicati->setVisible(v.SaltaDuplicati);
    m_usate->setVisible(v.EtichetteUsate);
    m_etichettaUsate->setVisible(v.EtichetteUsate);
    for (QWidget* w : m_rigaMargineSupSucc)
        w->setVisible(v.MargineSupSuccessive);
    for (QWidget* w : m_rigaMargineSinSucc)
        w->setVisible(v.MargineSinSuccessive);
    for (int i = 0; i < NumeroImmaginiEtichetta; ++i) {
        ControlliImmagine& c = m_immagini[i];
        const rImmagineVisibile& r = v.Immagini[size_t(i)];
        c.posizioneRiga->setVisible(r.Posizione);
        c.nome->setVisible(r.Nome);
        c.etichettaNome->setVisible(r.Nome);
        c.sfoglia->setVisible(r.Nome);
        if (c.daFile) {
            c.daFile->setVisible(r.DaFile);
            c.daFoto->setVisible(r.Foto);
            c.daBordatura->setVisible(r.Bordatura);
            c.daNote->setVisible(r.Note);
        } else {
            c.notaFoto->setVisible(r.Foto);
        }
    }
    aggiornaComandi();
}

void TFormStEtic::aggiornaComandi()
{
    const int pagina = PageControl->currentIndex();
    const bool voci = pagina == PagCampi || pagina == PagCostanti;
    GridView* v = grigliaAttiva();
    // Row 0 is the header, so the row commands need the cursor at row 1 or further down; on tabs
    // without a grid v is null and riga false.
    const bool riga = v && v->grid().row() >= 1;
    for (QPushButton* b : {m_cancellaRiga, m_copia, m_carattere, m_allinea}) {
        b->setVisible(voci);
        b->setEnabled(riga);
    }
    m_incolla->setVisible(voci);
    m_incolla->setEnabled(riga && !AppuntiRigaEtichette.isEmpty());
    const bool dati = pagina == PagDati;
    // Offered only when picture 4 is switched on, since its file is what the data rows can name.
    m_selezionaImmagine->setVisible(dati && StringGrid_Dati->grid().row() >= 1 && m_immagini[3].inserire->isChecked());
    m_ordina->setVisible(dati);
}

void TFormStEtic::aggiornaStato()
{
    // m_colonne is created on a later page than Label_Stato, so both pointers are tested. During a
    // load the count is skipped; CaricaParametriInFinestra makes it once at the end.
    if (!Label_Stato || !m_colonne || m_caricamento)
        return;
    // The count uses the window's columns and rows; the set keeps its own
    // until it is collected.
    rParametriEtichette& p = ParametriEtichette;
    // std::exchange puts the window's number in the set and returns the old one. With 3 columns in
    // the set and 4 in the window, the label counts with 4 and the set then goes back to 3, so a
    // count does not change what has not been collected.
    const int colonne = std::exchange(p.NumeroColonne, m_colonne->value());
    const int righe = std::exchange(p.RighePerPagina, m_righe->value());
    Label_Stato->setText(ContaEtichette(Finestra().Opzioni));
    p.NumeroColonne = colonne;
    p.RighePerPagina = righe;
    aggiornaTotali();
}

void TFormStEtic::aggiornaTotali()
{
    ContaPezziEtichette();
    if (Label_Totali)
        Label_Totali->setText(TestoTotaliEtichette());
}

void TFormStEtic::riformattaDimensione(QLineEdit* e)
{
    e->setText(RiformattaCampo(e->text(), false, FormatoReali));
    if (e == m_modulo)
        return;
    // A change to one of these four sizes can lead to a new label size, which
    // CompletaDimensioniEtichetta works out on a scratch set; both label boxes are then rewritten
    // from it. Margins and spaces are only reformatted.
    if (e == m_larghezzaUtile || e == m_altezzaUtile || e == m_larghezzaEtichetta || e == m_altezzaEtichetta) {
        rParametriEtichette p;
        // Leaving one box must not report a bad number in another. No load is running when the
        // user leaves a box, so setting the mark to false afterwards is enough.
        m_caricamento = true;
        controlliInParametri(p);
        m_caricamento = false;
        CompletaDimensioniEtichetta(p);
        m_larghezzaEtichetta->setText(Reale(p.LarghezzaEtichetta));
        m_altezzaEtichetta->setText(Reale(p.AltezzaEtichetta));
    }
}

void TFormStEtic::larghezzeColonne()
{
    for (StringGrid* g : {&m_campi, &m_costanti}) {
        GridView* v = g == &m_campi ? StringGrid_Campi : StringGrid_Costanti;
        g->setClientWidth(std::max(600, v->viewport()->width()));
        InizioLarghezze(g->clientWidth());
        // The shares given before column 1 add up to 65%: 3 for column 0, 21 for 2 to 4, 26 for 5
        // and 15 for 6 to 8. Column 1 takes what is left, 350 of 1000 pixels, so it must come
        // after them. The columns from 9 on are added beyond that width and are reached by
        // scrolling.
        g->setColWidth(0, int(LarghezzaQuota(0.03)));
        for (int c : {2, 3, 4})
            g->setColWidth(c, int(LarghezzaQuota(0.07)));
        g->setColWidth(5, int(LarghezzaQuota(0.26)));
        for (int c : {6, 7, 8})
            g->setColWidth(c, int(LarghezzaQuota(0.05)));
        g->setColWidth(1, int(LarghezzaResto()));
        for (int c = 9; c < g->colCount(); ++c)
            g->setColWidth(c, int(LarghezzaQuota(0.05)));
        if (g == &m_campi)
            for (int c : {16, 17})
                g->setColWidth(c, g->colWidth(5));
        // Follows the shares because it widens columns where needed and does not shrink them;
        // applyLook comes last, when the widths are final.
        LarghezzeMinime(*g, *v);
        v->applyLook();
    }
    StringGrid& d = DatiEtichette.Tabella;
    d.setClientWidth(std::max(600, StringGrid_Dati->viewport()->width()));
    InizioLarghezze(d.clientWidth());
    // Here the shares make 74%: 6, 5, 15, three times 10 and 18. Column 2 gets the rest, 260 of
    // 1000 pixels, and is therefore set last.
    d.setColWidth(0, int(LarghezzaQuota(0.06)));
    d.setColWidth(1, int(LarghezzaQuota(0.05)));
    d.setColWidth(3, int(LarghezzaQuota(0.15)));
    for (int c : {4, 5, 6})
        d.setColWidth(c, int(LarghezzaQuota(0.10)));
    d.setColWidth(7, int(LarghezzaQuota(0.18)));
    d.setColWidth(2, int(LarghezzaResto()));
    LarghezzeMinime(d, *StringGrid_Dati);
    StringGrid_Dati->applyLook();
}

// Gives null on tabs without a grid, so callers test the result. The row commands also leave out
// StringGrid_Dati, whose rows are data and not label items.
GridView* TFormStEtic::grigliaAttiva() const
{
    switch (PageControl->currentIndex()) {
    case PagCampi:
        return StringGrid_Campi;
    case PagCostanti:
        return StringGrid_Costanti;
    case PagDati:
        return StringGrid_Dati;
    default:
        return nullptr;
    }
}

// ---- Commands ----

void TFormStEtic::Anteprima()
{
    // The values are collected in any case, since the run is passed only the options and takes the
    // layout from the shared set; they go to the file only when marked as modified.
    RaccogliParametriFinestra(m_modificati);
    const rFinestraEtichette f = Finestra();
    if (!AvviaStampaEtichette(true, f.Opzioni))
        return;
    // The preview's scales, so the pointer reads in mm from the label grid.
    DestinazioneImmagine bitmap(&BitmapPagina);
    // This second drawing object serves only to get the millimetre scales of the page from Scala.
    DisegnoEtichette disegno(bitmap, f.Opzioni);
    disegno.Scala();
    rAnteprima a;
    a.Disegno = false;
    a.Coordinate = true;
    a.ScalaX = disegno.scalaX();
    a.ScalaY = disegno.scalaY();
    a.OffsetX = ParametriEtichette.SpazioSinistra;
    a.OffsetY = ParametriEtichette.SpazioIniziale;
    a.Diagonale = 1.0;
    AnteprimaDisegno(a);
}

void TFormStEtic::Stampa()
{
    // As in Anteprima, collecting comes before the options are taken, so that the check and the
    // run see the same values.
    RaccogliParametriFinestra(m_modificati);
    const rFinestraEtichette f = Finestra();
    // Blank sheets are no print: the user is told why, and the window stays
    // open to mend the set or the copies.
    if (!EtichetteDaStampare(f.Opzioni))
        return;
    AvviaStampaEtichette(false, f.Opzioni);
    StringGrid_Dati->viewport()->update();
    if (f.ChiudiDopoStampa)
        accept();
}

void TFormStEtic::Salva()
{
    // Edits of fields, constants, barcode, pictures or sizes are written
    // too, not only the changes that mark the parameters as modified.
    RaccogliParametriFinestra(true);
    // In the mode without printing, saving ends the work and closes the window; in print mode it
    // stays open for the run.
    if (!m_stampa)
        accept();
}

void TFormStEtic::ImportaDa()
{
    const QString est = EstEtichette();
    if (!ScegliFile(T("File da copiare"), QString(), QString(), Cartelle.Archivi, est,
                    T("File parametri") + QStringLiteral("|*.") + est, QString(), false))
        return;
    // The name is put back after loading, so the imported values are shown under the current file
    // and a later "Salva" writes them there, not to the file they came from.
    const QString nomeFile = Edit_File->text();
    CaricaParametriInFinestra(NomeFileMostrato(FileScelto));
    Edit_File->setText(nomeFile);
}

void TFormStEtic::Cambia()
{
    const QString est = EstEtichette();
    if (!ScegliFile(DFT(QStringLiteral(" File parametri etichette")), QString(), Edit_File->text(), Cartelle.Archivi,
                    est, T("File etichette") + QStringLiteral("|*.") + est, QString(), false))
        return;
    // Drops the folder and the last suffix only: a4.3x8.xyz gives a4.3x8.
    const QString scelto = QFileInfo(FileScelto).completeBaseName();
    m_caricamento = true;
    Edit_File->setText(scelto);
    m_caricamento = false;
    CaricaParametriInFinestra(scelto);
    // Set by hand, because the name was written while m_caricamento was on. The next preview or
    // print thus saves under this name, and a successful save makes it the last file used.
    m_modificati = true;
}

void TFormStEtic::CaricaConfigurazione()
{
    const QString file = ConfigurazioneDaCaricare(EstConfigEtichette());
    rFinestraEtichette f = Finestra();
    // The callback loads the named set into the window before ApplicaFinestra puts the stored
    // options on top; the other way round, loading would overwrite the copies. When the reader
    // returns false, the stored options are not applied.
    if (!LeggiConfigurazioneEtichette(file, f, [this](const QString& nomeFile) {
            Edit_File->setText(nomeFile);
            CaricaParametriInFinestra(nomeFile);
        }))
        return;
    ApplicaFinestra(f);
}

void TFormStEtic::MemorizzaConfigurazione()
{
    const QString file = ConfigurazioneDaMemorizzare(EstConfigEtichette());
    // Stores the file name and the run options; fields, constants and sizes need "Salva".
    ScriviConfigurazioneEtichette(file, Finestra());
}

// The buttons of the row commands are hidden on the "Dati" page, and the test keeps the data table
// out in any case. The last argument tells the row function which of the two grids it has, fields
// or constants.
void TFormStEtic::CancellaRiga()
{
    GridView* v = grigliaAttiva();
    if (v && v != StringGrid_Dati)
        CancellaRigaEtichette(v->grid(), v->grid().row(), v == StringGrid_Campi);
}

void TFormStEtic::Copia()
{
    GridView* v = grigliaAttiva();
    if (v && v != StringGrid_Dati)
        CopiaRigaEtichette(v->grid(), v->grid().row());
    // The copied row may be the first one, so "Incolla" has to be enabled now that
    // AppuntiRigaEtichette may be filled.
    aggiornaComandi();
}

void TFormStEtic::Incolla()
{
    GridView* v = grigliaAttiva();
    if (v && v != StringGrid_Dati)
        IncollaRigaEtichette(v->grid(), v->grid().row(), v == StringGrid_Campi);
}

void TFormStEtic::Carattere()
{
    GridView* v = grigliaAttiva();
    if (v && v != StringGrid_Dati)
        CarattereRigaEtichette(v->grid(), v->grid().row());
}

void TFormStEtic::Allinea()
{
    GridView* v = grigliaAttiva();
    // The picker is passed in as a function, so the row code need not name a window itself.
    if (v && v != StringGrid_Dati)
        AllineaRigaEtichette(v->grid(), v->grid().row(), ScegliAllineamento);
}

void TFormStEtic::Sfoglia(int immagine)
{
    // Pictures are numbered from 1, the array from 0. A cancelled dialog returns an empty name and
    // leaves the box as it is.
    QLineEdit* e = m_immagini[immagine - 1].nome;
    const QString scelto = ScegliImmagine(e->text(), m_riportaPercorso->isChecked());
    if (!scelto.isEmpty())
        e->setText(scelto);
}

void TFormStEtic::SelezionaImmagine()
{
    StringGrid& g = DatiEtichette.Tabella;
    const int r = g.row();
    // Tested again here because a double click on the grid arrives without passing through the
    // button that aggiornaComandi hides in these cases.
    if (r < 1 || !m_immagini[3].inserire->isChecked())
        return;
    const int c = DatiEtichette.colonnaImmagine4();
    const QString scelto = ScegliImmagine(g.cell(c, r), m_riportaPercorso->isChecked());
    if (!scelto.isEmpty())
        g.setCell(c, r, scelto);
}

// Takes no grid because it works on the shared table, the one the view shows. The totals are
// recounted because grouping can change the rows they come from.
void TFormStEtic::RaggruppaMisure()
{
    RaggruppaMisureUguali();
    aggiornaTotali();
}

void TFormStEtic::RaggruppaCodici()
{
    RaggruppaCodiciUguali();
    aggiornaTotali();
}

void TFormStEtic::Ordina()
{
    // Sorts by the column under the cursor, but column 0 is not used as a key: with the cursor
    // there the sort goes by column 1, with the cursor in column 4 by column 4.
    OrdinaDatiEtichette(std::max(1, DatiEtichette.Tabella.col()));
}

void ApriStampaEtichette(const StringGrid& tabella, bool stampa)
{
    // The modal window lives on the stack: its destructor runs when this function returns and
    // stores the sort tick. The result of exec is not used, as the edits are left in the shared
    // set or in the file.
    TFormStEtic finestra(tabella, stampa);
    finestra.exec();
}

// Fills the hook it is given with ApriStampaEtichette, so that other code can open the window
// through the hook without knowing its class. It has to run before the hook is first called.
void InstallaFinestraEtichette(std::function<void(const StringGrid&, bool)>& servizio)
{
    servizio = ApriStampaEtichette;
}

} // namespace bralvo
