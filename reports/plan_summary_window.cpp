// The summary window (see plan_summary_window.h).
#include "plan_summary_window.h"

#include "messages.h"
#include "program_parameters.h"
#include "translation.h"
#include "wait.h"
#include "working_mode.h"

#include <QCheckBox>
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

// Row 0 of the grid holds the headings, so the widget gets one row fewer and grid row r lands in
// widget row r - 1: a grid of 6 rows fills 5. A grid with no rows gives 0 rows instead of -1.
// Cells are editable only in colonnaModificabile and only when modificabile is set; -1 matches no
// column.
void copiaGriglia(const StringGrid& g, QTableWidget* t, bool modificabile, int colonnaModificabile)
{
    // Filling the cells would otherwise emit cellChanged for each one, and the window's handler
    // would write the text straight back into the grid being copied.
    t->blockSignals(true);
    t->setColumnCount(g.colCount());
    t->setRowCount(std::max(0, g.rowCount() - 1));
    QStringList titoli;
    for (int c = 0; c < g.colCount(); ++c)
        titoli << g.cell(c, 0);
    t->setHorizontalHeaderLabels(titoli);
    for (int r = 1; r < g.rowCount(); ++r)
        for (int c = 0; c < g.colCount(); ++c) {
            // The table widget takes ownership of the item and deletes the one it replaces, so
            // repeated fills do not pile up items.
            auto* item = new QTableWidgetItem(g.cell(c, r));
            if (!(modificabile && c == colonnaModificabile))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            t->setItem(r - 1, c, item);
        }
    t->resizeColumnsToContents();
    t->blockSignals(false);
}

// The texts pass through DFT as UTF-8. A null suggerimento leaves the button without a tooltip, as
// for "Chiudi". The parent widget owns the button.
QPushButton* pulsante(const char* testo, const char* suggerimento, QWidget* genitore)
{
    auto* b = new QPushButton(DFT(QString::fromUtf8(testo)), genitore);
    if (suggerimento)
        b->setToolTip(DFT(QString::fromUtf8(suggerimento)));
    return b;
}

} // namespace

TFormStRiep::TFormStRiep(const QString& testoRiepilogo, int64_t filtroMateriale, QWidget* parent)
    : QDialog(parent), m_testo(testoRiepilogo)
{
    setObjectName(QStringLiteral("FormStRiep"));
    setWindowTitle(DFT(QStringLiteral("Stampa Riepilogo del Piano di Taglio")));
    resize(std::max(640, width()), 560);
    // The stored set must be loaded first: the starting grouping state and the two check boxes
    // below take their values from it.
    Dati.Parametri = LeggiParametriRiepilogo();
    // This Parametri is the program-wide object, not Dati.Parametri. The flag is read once here
    // and decides whether the job tab is shown.
    Dati.Tolleranza = Parametri.GestioneTolleranza;
    Dati.Filtro = filtroMateriale;
    // Automatic grouping acts only here, as the starting state. Afterwards "Raggruppa" and
    // "Separa" change Raggruppato.
    Dati.Raggruppato = Dati.Parametri.Automatico;

    auto* layout = new QVBoxLayout(this);
    Schede = new QTabWidget(this);
    layout->addWidget(Schede);

    auto* piano = new QWidget;
    auto* lp = new QVBoxLayout(piano);
    StringGrid1 = new QTableWidget(piano);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    lp->addWidget(StringGrid1);
    auto* comandi = new QHBoxLayout;
    Button_Raggruppa = pulsante("Raggruppa", "Raggruppa i Piani di Taglio uguali", piano);
    Button_Separa = pulsante("Separa", "Separa i Piani di Taglio precedentemente raggruppati", piano);
    Button_Rivisualizza = pulsante("Rivisualizza", "Rivisualizza la tabella dei Piani di Taglio", piano);
    Button_Stampa = pulsante("Stampa", "Stampa il Riepilogo", piano);
    Button_Chiudi = pulsante("Chiudi", nullptr, piano);
    Multiplo = new QSpinBox(piano);
    Multiplo->setRange(0, 1000000);
    Multiplo->setToolTip(DFT(QStringLiteral(
        "Inserire il valore di un eventuale multiplo che serve a normalizzare il numero dei Piani di Taglio")));
    Label_Time = new QLabel(piano);
    Label_Time->setToolTip(DFT(QStringLiteral("Tempo impiegato per la creazione del riepilogo")));
    for (QWidget* w : {static_cast<QWidget*>(Button_Raggruppa), static_cast<QWidget*>(Button_Separa),
                       static_cast<QWidget*>(new QLabel(DFT(QStringLiteral("Multiplo")), piano)),
                       static_cast<QWidget*>(Multiplo), static_cast<QWidget*>(Button_Rivisualizza),
                       static_cast<QWidget*>(Button_Stampa), static_cast<QWidget*>(Label_Time),
                       static_cast<QWidget*>(Button_Chiudi)})
        comandi->addWidget(w);
    lp->addLayout(comandi);
    Schede->addTab(piano, DFT(QStringLiteral("Piano di Taglio")));

    auto* parametri = new QWidget;
    auto* lpar = new QVBoxLayout(parametri);
    CheckBox5_Rggr = new QCheckBox(DFT(QStringLiteral("Raggruppare considerando solo i Pezzi")), parametri);
    CheckBox5_Rggr->setChecked(Dati.Parametri.SoloPezzi);
    CheckBox5_Rggr->setToolTip(DFT(QStringLiteral(
        "Se spuntato nel raggruppamento prende in considerazione solo i Pezzi altrimenti anche i Resti e gli Scarti")));
    CheckBox_Auto = new QCheckBox(DFT(QStringLiteral("Raggruppare in modo automatico")), parametri);
    CheckBox_Auto->setChecked(Dati.Parametri.Automatico);
    auto* salva = pulsante("Salva parametri",
                           "Consente di salvare e ripristinare la prossima volta che si accede al \"Riepilogo\" i "
                           "parametri impostati",
                           parametri);
    lpar->addWidget(CheckBox5_Rggr);
    lpar->addWidget(CheckBox_Auto);
    lpar->addWidget(salva);
    lpar->addStretch();
    Schede->addTab(parametri, DFT(QStringLiteral("Parametri")));
    Schede->addTab(new QWidget, DFT(QStringLiteral("Misure")));

    auto* commessa = new QWidget;
    auto* lc = new QVBoxLayout(commessa);
    auto* riga = new QHBoxLayout;
    SpinEdit_MinPdT = new QSpinBox(commessa);
    SpinEdit_MinPdT->setRange(0, 1000000);
    Edit_AggPdT = new QLineEdit(commessa);
    NumberBox_AggPdT = new QLineEdit(commessa);
    Button_Rical = pulsante("Ricalcola",
                            "Ricalcola il numero dei pezzi prodotti in base al valore minimo del numero dei Piani di "
                            "Taglio uguali da considerare",
                            commessa);
    Button_St2 = pulsante("Stampa", "Stampa la tabella relativa alla commessa", commessa);
    riga->addWidget(new QLabel(DFT(QStringLiteral("Numero minimo di Piani di Taglio uguali da non eliminare")), commessa));
    riga->addWidget(SpinEdit_MinPdT);
    riga->addWidget(new QLabel(DFT(QStringLiteral("Includi anche i seguenti piani di taglio")), commessa));
    riga->addWidget(Edit_AggPdT);
    riga->addWidget(NumberBox_AggPdT);
    riga->addWidget(new QLabel(DFT(QStringLiteral("volte")), commessa));
    riga->addWidget(Button_Rical);
    riga->addWidget(Button_St2);
    lc->addLayout(riga);
    StringGrid2_Ord = new QTableWidget(commessa);
    StringGrid2_Ord->setObjectName(QStringLiteral("StringGrid2_Ord"));
    lc->addWidget(StringGrid2_Ord);
    // The index is kept because the tab-change handler compares against it. A hidden tab keeps its
    // place, so the index holds with or without the tolerance.
    const int schedaCommessa = Schede->addTab(commessa, DFT(QStringLiteral("Commessa")));
    Schede->setTabVisible(schedaCommessa, Dati.Tolleranza);

    // Prepara settles the minimum, and the spin box must receive it before the first build, since
    // leggiNumeri copies the spin box back into Lavoro.Minimo. Without this step the build would
    // replace the prepared minimum with 0.
    Lavoro.Prepara();
    Lavoro.OrdinaDifferenza = Dati.Parametri.OrdinaDifferenza;
    SpinEdit_MinPdT->setValue(int(Lavoro.Minimo));

    connect(Button_Raggruppa, &QPushButton::clicked, this, [this] {
        Dati.Raggruppato = true;
        CreaRiepilogo(true);
    });
    connect(Button_Separa, &QPushButton::clicked, this, [this] {
        Dati.Raggruppato = false;
        CreaRiepilogo(true);
    });
    connect(Button_Rivisualizza, &QPushButton::clicked, this, [this] { CreaRiepilogo(true); });
    connect(Button_Stampa, &QPushButton::clicked, this, [this] { Dati.Stampa(windowTitle(), m_testo); });
    connect(Button_St2, &QPushButton::clicked, this, [this] { Lavoro.Stampa(windowTitle()); });
    connect(Button_Chiudi, &QPushButton::clicked, this, &QDialog::accept);
    // False forces the balance even when the inputs are the same as last time. A count edited in
    // the summary table is not among the fields leggiNumeri reads, so the button must not depend
    // on those having changed.
    connect(Button_Rical, &QPushButton::clicked, this, [this] { RicalcolaCommessa(false); });
    // The check boxes change only the values in memory. The table follows at the next build, and
    // the choice outlives the window only through "Salva parametri".
    connect(CheckBox5_Rggr, &QCheckBox::toggled, this, [this](bool v) { Dati.Parametri.SoloPezzi = v; });
    connect(CheckBox_Auto, &QCheckBox::toggled, this, [this](bool v) { Dati.Parametri.Automatico = v; });
    connect(salva, &QPushButton::clicked, this, [this] { SalvaParametriRiepilogo(Dati.Parametri); });
    // Carries a user's edit back into the grid, adding 1 to the row for the headings: widget row 0
    // is grid row 1. This relies on both keeping the same row order, so sorting the widget alone
    // would send edits to the wrong plan.
    connect(StringGrid1, &QTableWidget::cellChanged, this, [this](int r, int c) {
        Dati.Griglia.setCell(c, r + 1, StringGrid1->item(r, c)->text());
    });
    // Showing the job tab recomputes only if something changed. Azzera, called after each build,
    // makes the first visit after a build count as changed.
    connect(Schede, &QTabWidget::currentChanged, this, [this, schedaCommessa](int i) {
        if (i == schedaCommessa)
            RicalcolaCommessa(true);
    });

    QElapsedTimer tempo;
    tempo.start();
    // The first build runs before the window is shown and without messages. The time measured
    // includes filling both tables: 1250 ms reads "1.25 s". Later builds leave this label alone.
    CreaRiepilogo(false);
    Label_Time->setText(QString::number(double(tempo.elapsed()) / 1000.0, 'f', 2) + QStringLiteral(" s"));
    Schede->setCurrentIndex(0);
}

// Copies the input fields into the data objects. Both the build and the balance call it first, so
// they work on what is on screen; Multiplo is read even while its box is hidden.
void TFormStRiep::leggiNumeri()
{
    Dati.Multiplo = Multiplo->value();
    Lavoro.Minimo = SpinEdit_MinPdT->value();
    Lavoro.PianiAggiunti = Edit_AggPdT->text();
    Lavoro.Moltiplicatore = NumberBox_AggPdT->text();
}

// Rebuilds the summary from the global plan lists, then brings the controls and both tables in
// line with the new grouping state. With messaggi false, grouping is asked to leave no message.
void TFormStRiep::CreaRiepilogo(bool messaggi)
{
    // The flag is shared with RicalcolaCommessa, so neither can start while the other is working
    // on the same grids and lists; the nested request is dropped, not queued.
    if (m_occupato)
        return;
    m_occupato = true;
    setEnabled(false);
    leggiNumeri();
    QElapsedTimer tempo;
    tempo.start();
    const QString titolo = DFT(QStringLiteral("Creo il Riepilogo"));
    ApriAttesa(titolo, true);
    // The share from 0 to 1 is scaled to 300 steps, so 0.5 becomes 150. The text carries the step
    // name and the seconds elapsed so far.
    Dati.Crea(ListePiano, messaggi, [&](const QString& passo, double frazione) {
        AggiornaAttesa(titolo + QStringLiteral(" - ") + DFT(passo) + QStringLiteral("  ")
                           + QString::number(double(tempo.elapsed()) / 1000.0, 'f', 1),
                       int64_t(frazione * 300), 300);
    });
    ChiudiAttesa();
    // The balance was computed from the previous table, so its remembered inputs are reset and the
    // next visit to the job tab cannot skip the work.
    Lavoro.Azzera();
    Lavoro.Abilitato = Dati.Raggruppato;
    // Only the button that changes the current state is shown. The balance can be recomputed by
    // hand only while grouped, and the multiple is offered only ungrouped with the tolerance on.
    Button_Raggruppa->setVisible(!Dati.Raggruppato);
    Button_Separa->setVisible(Dati.Raggruppato);
    Button_Rical->setEnabled(Dati.Raggruppato);
    Multiplo->setVisible(!Dati.Raggruppato && Dati.Tolleranza);
    mostraGriglie();
    setEnabled(true);
    m_occupato = false;
    // Shown last, once the window is enabled again and the busy flag is cleared, so the user finds
    // it usable behind the message.
    if (!Dati.Messaggio.isEmpty())
        Messaggio(Dati.Messaggio);
}

// Runs the balance on the current summary grid, including edited counts. When Ricalcola returns
// false nothing ran, and the fields and tables stay as they are.
void TFormStRiep::RicalcolaCommessa(bool soloSeCambiato)
{
    if (m_occupato)
        return;
    m_occupato = true;
    leggiNumeri();
    if (Lavoro.Ricalcola(Dati, ListePiano, soloSeCambiato)) {
        // Puts back the list of added plans as Ricalcola left it, so the field shows the text held
        // in Lavoro.
        Edit_AggPdT->setText(Lavoro.PianiAggiunti);
        mostraGriglie();
    }
    m_occupato = false;
}

// Refills both tables from their grids. In the summary only the count column can be edited, and
// only while grouped; the job table is read-only.
void TFormStRiep::mostraGriglie()
{
    copiaGriglia(Dati.Griglia, StringGrid1, Dati.Raggruppato, RpNumero);
    copiaGriglia(Lavoro.Griglia, StringGrid2_Ord, false, -1);
}

// Stores a function that builds a new window for each call and blocks until it is closed. The
// window lives on the stack, so edits and unsaved parameters go with it.
void InstallaFinestraRiepilogo(std::function<void(const QString&, int64_t)>& servizio)
{
    servizio = [](const QString& testo, int64_t filtro) {
        TFormStRiep finestra(testo, filtro);
        finestra.exec();
    };
}

} // namespace bralvo
