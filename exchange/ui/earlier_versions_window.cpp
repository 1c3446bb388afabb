// The take-over window of data of earlier versions.
#include "exchange/ui/earlier_versions_window.h"

#include "foundation/dialog_service.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/text_viewers.h"
#include "foundation/ui/wait_window.h"
#include "foundation/ui/window_placement.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "materials/materials_table.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace bralvo {

namespace {

// Serves both as the object name and as the name passed to RicordaPosForm, so the two uses cannot
// drift apart.
const QString NomeFinestra = QStringLiteral("Form_ImpVersPr");

QString Tr(const char* testo) { return DFT(QString::fromUtf8(testo)); }
// The literal is trimmed before DFTSpaziato gets it, so blanks around a caption in the source do
// not matter.
QString Gruppo(const char* testo) { return DFTSpaziato(QString::fromUtf8(testo).trimmed()); }

// The other-data items in list order, after "< Tutti >".
const AltriDatiVersione kAltri[] = {AltriDatiVersione::TabellaMateriali, AltriDatiVersione::Pannelli,
                                    AltriDatiVersione::Commesse, AltriDatiVersione::Etichette,
                                    AltriDatiVersione::Altri};

// Constructing the item with the list as parent appends it and gives the list ownership. Setting
// its flags and tick emits itemChanged once the list is connected, so callers raise m_inSpunta
// around this call.
QListWidgetItem* voceSpuntabile(QListWidget* lista, const QString& testo, bool spuntata)
{
    auto* v = new QListWidgetItem(testo, lista);
    v->setFlags(v->flags() | Qt::ItemIsUserCheckable);
    v->setCheckState(spuntata ? Qt::Checked : Qt::Unchecked);
    return v;
}

// The rows of a list that count: all of them when "< Tutti >" (row 0) is
// ticked, else the ticked ones.
QList<int> righeScelte(const QListWidget* lista)
{
    // Row 0 is never returned, since it stands for the others. With three plans and "< Tutti >"
    // ticked the result is 1, 2, 3; with only row 2 ticked it is 2; with no row after "< Tutti >"
    // it is empty. The count test keeps item(0) from being dereferenced on an empty list.
    QList<int> r;
    const bool tutti = lista->count() > 0 && lista->item(0)->checkState() == Qt::Checked;
    for (int i = 1; i < lista->count(); ++i)
        if (tutti || lista->item(i)->checkState() == Qt::Checked)
            r << i;
    return r;
}

QPushButton* Pulsante(const char* testo, QWidget* genitore, const char* figura)
{
    auto* b = new QPushButton(Figura(QString::fromLatin1(figura)), Tr(testo), genitore);
    return b;
}

} // namespace

// Builds the controls, connects them and only then sets the opening state, because setting it
// already runs the slots. From there a change of source refills the plan list, every change of
// folder or tick re-evaluates "Importa", and that button runs the import from a copy of the
// choices while the window stays open.
TForm_ImpVersPr::TForm_ImpVersPr(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(NomeFinestra);
    setWindowTitle(Tr("Importazione dati Bralvo dalle Versioni precedenti"));
    setModal(true);
    auto* principale = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;

    auto* cartelle = new QVBoxLayout;
    auto* versioni = new QGroupBox(Gruppo("Importa dati da"), this);
    auto* lv = new QHBoxLayout(versioni);
    for (int v = 1; v <= 3; ++v) {
        Versione[size_t(v - 1)] = new QRadioButton(QStringLiteral("Bralvo %1").arg(v), versioni);
        lv->addWidget(Versione[size_t(v - 1)]);
        // The lambda takes v by value because the loop variable is gone when the click comes. The
        // signal is clicked, which setChecked does not emit, so ScegliVersione can set the button
        // without calling itself again.
        connect(Versione[size_t(v - 1)], &QRadioButton::clicked, this, [this, v] { ScegliVersione(v); });
    }
    lv->addStretch();
    cartelle->addWidget(versioni);

    GroupBox_Sorgente = new QGroupBox(Gruppo("Cartella dove leggere i dati della versione precedente"), this);
    auto* ls = new QHBoxLayout(GroupBox_Sorgente);
    Edit_Sorgente = new QLineEdit(GroupBox_Sorgente);
    Edit_Sorgente->setMinimumWidth(360);
    Button_SelSorgente = Pulsante("Seleziona ...", GroupBox_Sorgente, "cartella");
    ls->addWidget(Edit_Sorgente, 1);
    ls->addWidget(Button_SelSorgente);
    cartelle->addWidget(GroupBox_Sorgente);

    auto* destinazione = new QGroupBox(Gruppo("Cartella dove salvare i dati per la versione 4 di Bralvo"), this);
    auto* ld = new QHBoxLayout(destinazione);
    Edit_Destinazione = new QLineEdit(destinazione);
    Button_SelDestinazione = Pulsante("Seleziona ...", destinazione, "cartella");
    ld->addWidget(Edit_Destinazione, 1);
    ld->addWidget(Button_SelDestinazione);
    cartelle->addWidget(destinazione);

    auto* liste = new QHBoxLayout;
    auto* piani = new QGroupBox(Gruppo("Piani di Taglio da importare"), this);
    auto* lp = new QVBoxLayout(piani);
    CheckListBox_Piani = new QListWidget(piani);
    lp->addWidget(CheckListBox_Piani);
    liste->addWidget(piani, 1);
    auto* altri = new QGroupBox(Gruppo("Altri dati da importare"), this);
    auto* la = new QVBoxLayout(altri);
    CheckListBox_Altri = new QListWidget(altri);
    la->addWidget(CheckListBox_Altri);
    liste->addWidget(altri, 1);
    cartelle->addLayout(liste, 1);
    alto->addLayout(cartelle, 3);

    auto* destra = new QVBoxLayout;
    auto* info = new QGroupBox(Gruppo("Info"), this);
    auto* li = new QVBoxLayout(info);
    RichEdit_Info = new QTextEdit(info);
    RichEdit_Info->setReadOnly(true);
    li->addWidget(RichEdit_Info);
    destra->addWidget(info, 1);
    ListBox_Log = new QListWidget(this);
    ListBox_Log->setObjectName(QStringLiteral("ListBox_Log"));
    destra->addWidget(ListBox_Log, 1);
    alto->addLayout(destra, 2);
    principale->addLayout(alto, 1);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();
    principale->addWidget(ProgressBar1);
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    Button_Importa = Pulsante("Importa", this, "importa");
    Button_Esci = Pulsante("Esci", this, "esci");
    bottoni->addWidget(Button_Importa);
    bottoni->addWidget(Button_Esci);
    principale->addLayout(bottoni);

    connect(Button_SelSorgente, &QPushButton::clicked, this, &TForm_ImpVersPr::SelezionaSorgente);
    connect(Button_SelDestinazione, &QPushButton::clicked, this, &TForm_ImpVersPr::SelezionaDestinazione);
    // The plans are read again only when editing ends, not at each key, while the button state
    // follows every change of text. A setText from code does not emit editingFinished, so such
    // places call RiempiPiani themselves.
    connect(Edit_Sorgente, &QLineEdit::editingFinished, this, &TForm_ImpVersPr::RiempiPiani);
    connect(Edit_Sorgente, &QLineEdit::textChanged, this, &TForm_ImpVersPr::AggiornaAbilitazione);
    connect(Edit_Destinazione, &QLineEdit::textChanged, this, &TForm_ImpVersPr::AggiornaAbilitazione);
    // The signal carries only the item, so the lambda adds the list it belongs to.
    for (QListWidget* lista : {CheckListBox_Piani, CheckListBox_Altri})
        connect(lista, &QListWidget::itemChanged, this, [this, lista](QListWidgetItem* v) { spunta(lista, v); });
    connect(Button_Importa, &QPushButton::clicked, this, &TForm_ImpVersPr::Importa);
    connect(Button_Esci, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox_Log, &QListWidget::itemDoubleClicked, this, &TForm_ImpVersPr::MostraLog);

    // Opening: the archive folder as destination, the other data, version 3,
    // the help page.
    Edit_Destinazione->setText(CartellaArchivi());
    // The handler is already connected: without the flag each item added would run spunta.
    m_inSpunta = true;
    voceSpuntabile(CheckListBox_Altri, Tr("< Tutti >"), true);
    for (AltriDatiVersione v : kAltri)
        voceSpuntabile(CheckListBox_Altri, TitoloAltriDatiVersione(v), false);
    m_inSpunta = false;
    Versione[2]->setChecked(true);
    // Called explicitly because setChecked emits no clicked. Its last step, through RiempiPiani,
    // also sets the button state for the ticks just placed under the flag.
    ScegliVersione(3);
    if (!CaricaFileTestoRich(FileHelp(QStringLiteral("ImpVersPrec.rtf")), *RichEdit_Info))
        RichEdit_Info->clear();

    ApplicaColoreFinestra(this);
    resize(980, 600);
    RicordaPosForm(this, NomeFinestra);
}

void TForm_ImpVersPr::ScegliVersione(int versione)
{
    // The clamp keeps the index below within the three buttons: a 5 becomes 3 and selects
    // Versione[2].
    m_versione = std::clamp(versione, 1, 3);
    Versione[size_t(m_versione - 1)]->setChecked(true);
    // Replaces whatever path was typed or chosen before with the one for this version.
    Edit_Sorgente->setText(CartellaVersionePrecedente(m_versione, QDir::homePath()));
    GroupBox_Sorgente->setTitle(TitoloVersionePrecedente(m_versione));
    RiempiPiani();
}

void TForm_ImpVersPr::RiempiPiani()
{
    // Refilling drops the earlier ticks and starts again from "< Tutti >" alone. The flag silences
    // spunta while the items are created.
    m_inSpunta = true;
    CheckListBox_Piani->clear();
    voceSpuntabile(CheckListBox_Piani, Tr("< Tutti >"), true);
    for (const QString& piano : PianiVersionePrecedente(Edit_Sorgente->text().trimmed()))
        voceSpuntabile(CheckListBox_Piani, piano, false);
    m_inSpunta = false;
    // Needed here because spunta returned early during the filling and did not update the button.
    AggiornaAbilitazione();
}

// Keeps "< Tutti >" and single rows from competing: ticking row 0 clears the rows after it.
void TForm_ImpVersPr::spunta(QListWidget* lista, QListWidgetItem* voce)
{
    if (m_inSpunta)
        return;
    // setCheckState emits itemChanged at once and would re-enter this method for every row
    // cleared. With the flag up those calls return immediately and the button is updated once, at
    // the end.
    m_inSpunta = true;
    if (lista->row(voce) == 0 && voce->checkState() == Qt::Checked)
        for (int i = 1; i < lista->count(); ++i)
            lista->item(i)->setCheckState(Qt::Unchecked);
    m_inSpunta = false;
    AggiornaAbilitazione();
}

// Copies the state of the window into a plain value, so the run does not depend on later changes
// of the controls.
rImportazioneVersione TForm_ImpVersPr::Scelte() const
{
    rImportazioneVersione imp;
    imp.versione = m_versione;
    imp.sorgente = Edit_Sorgente->text().trimmed();
    imp.destinazione = Edit_Destinazione->text().trimmed();
    imp.cartellaDati = CartellaODati(QString());
    for (int riga : righeScelte(CheckListBox_Piani))
        imp.piani << CheckListBox_Piani->item(riga)->text();
    // The list has "< Tutti >" before the entries of kAltri, hence the shift by one: row 2 is
    // kAltri[1], Pannelli. Another row placed ahead of them would break this mapping.
    for (int riga : righeScelte(CheckListBox_Altri))
        imp.altri.push_back(kAltri[riga - 1]);
    return imp;
}

void TForm_ImpVersPr::AggiornaAbilitazione()
{
    // A list ticked counts even when "< Tutti >" stands for no plan: the run
    // then ends at once.
    const auto spuntata = [](const QListWidget* lista) {
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->checkState() == Qt::Checked)
                return true;
        return false;
    };
    // Both paths are trimmed, so one made of blanks counts as empty. Whether the folders exist is
    // not tested here.
    Button_Importa->setEnabled(!Edit_Sorgente->text().trimmed().isEmpty()
                               && !Edit_Destinazione->text().trimmed().isEmpty()
                               && (spuntata(CheckListBox_Piani) || spuntata(CheckListBox_Altri)));
}

void TForm_ImpVersPr::SelezionaSorgente()
{
    const QString scelta =
        dialogs().chooseFolder(Tr("Cartella che contiene i dati da importare"), Edit_Sorgente->text().trimmed());
    // An empty answer means no choice: path, plans and ticks stay as they are.
    if (scelta.isEmpty())
        return;
    // The field gets the result of SorgenteVersionePrecedente for the current version, which need
    // not be the folder picked. The plans are then read from that path.
    Edit_Sorgente->setText(SorgenteVersionePrecedente(scelta, m_versione));
    RiempiPiani();
}

void TForm_ImpVersPr::SelezionaDestinazione()
{
    const QString scelta =
        dialogs().chooseFolder(Tr("Cartella dove salvare i dati importati"), Edit_Destinazione->text().trimmed());
    if (!scelta.isEmpty())
        Edit_Destinazione->setText(scelta);
}

void TForm_ImpVersPr::Importa()
{
    const rImportazioneVersione imp = Scelte();
    // Hidden for the whole run and shown again on the last line; an early return added in between
    // would have to restore both the button and the bar.
    Button_Importa->hide();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    ListBox_Log->clear();
    int ultima = 0;
    // The callback refers to the local ultima, so it must not be called after this method has
    // returned.
    const rEsitoVersionePrecedente esito = ImportaVersionePrecedenteDati(imp, [this, &ultima](int fatti, int totale) {
        const int posizione = PosizioneAvanzamento(fatti, totale, ProgressBar1->maximum());
        // Redraws only after an advance of more than 3 steps: from 0 the first position drawn is
        // 4, the next at least 8. This spares a repaint for each item of a long run.
        if (posizione > ultima + 3) {
            ultima = posizione;
            ProgressBar1->setValue(posizione);
            // repaint draws immediately, without waiting for the event loop, which does not get
            // control back while this method is running.
            repaint();
        }
    });
    ListBox_Log->addItems(esito.log);
    // The step filter can leave the bar short of the end: after 97 is drawn, 100 is not greater
    // than 100 and is skipped.
    ProgressBar1->setValue(ProgressBar1->maximum());
    // "Altri" read from the folder above the archives: the source shows it.
    if (std::find(imp.altri.begin(), imp.altri.end(), AltriDatiVersione::Altri) != imp.altri.end())
        Edit_Sorgente->setText(SenzaArchivi(imp.sorgente));
    // The table in memory would write its old rows over the file taken over.
    if (MaterialiDaRicaricare(esito, FileArchivi(QStringLiteral("Materiali.") + EstTabellaMateriali())))
        CaricaTabellaMateriali();
    // The text is built from the choices the run was given, not from the source field, which may
    // have been changed just above.
    const rMessaggioFineVersione fine = MessaggioFineVersione(imp, esito);
    if (fine.errore)
        MostraErroreTesto(fine.prefisso, fine.testo);
    else
        Messaggio(fine.testo);
    ProgressBar1->hide();
    Button_Importa->show();
}

void TForm_ImpVersPr::MostraLog()
{
    // Any line double-clicked opens the whole log, passed to the viewer through a temporary file.
    // When that file cannot be written no viewer opens.
    QStringList righe;
    for (int i = 0; i < ListBox_Log->count(); ++i)
        righe << ListBox_Log->item(i)->text();
    const QString file = FileTmp(QStringLiteral("App.tmp"));
    if (writeTextFile(file, righe))
        VisualizzaFile(windowTitle(), file, true);
}

void FinestraVersioniPrecedenti()
{
    // The dialog lives on the stack, and its child controls go with it when exec returns. The
    // result of exec is not needed, since the import has already run inside the window.
    TForm_ImpVersPr finestra(FinestraPrincipale());
    finestra.exec();
}

} // namespace bralvo
