// The template list and chooser (see template_list_window.h).
#include "documents/ui/template_list_window.h"

#include "documents/template_drawing.h"
#include "documents/template_renderer.h"
#include "documents/ui/template_editor_window.h"

#include "foundation/dialog_service.h"
#include "foundation/file_choice.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/help_viewer.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/window_placement.h"
#include "foundation/working_mode.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace bralvo {

// Shows the print templates beside a rendered preview and lets the user step through, enlarge,
// edit, delete or choose one. Both globals outlive the dialog: Anteprima writes ModelloCorrente,
// which editing, deleting and, after closing, ScegliModello read, while AnteprimaIngrandita picks
// the layout and carries over to the next opening. Every change of picture goes through Anteprima,
// which has StampaDocumento draw and then shows the shared BitmapDocumento. ScegliFileModello
// stands in front and opens either this dialog or a plain file dialog.
QString ModelloCorrente;
bool AnteprimaIngrandita = false;

namespace {

// Decodes as UTF-8 because a hint below holds a typographic apostrophe, which Latin-1 would
// garble.
QString T(const char* testo) { return DFT(QString::fromUtf8(testo)); }

// The template file of a listed name, whatever the case of the name on
// disk.
QString FileModello(const QString& nome)
{
    return findExistingPath(NomeFileCompleto(Cartelle.Archivi, nome, EstModelloStampa()));
}

} // namespace

rPosForm GeometriaElencoModelli(const rPosForm& predefinita, int altezzaSchermo)
{
    rPosForm p = predefinita;
    // Example: default 800 x 600 at left 200 on a screen 1080 high gives height 1058, a gain of
    // 458, width 800 + 324 = 1124 and left 200 - 162 = 38.
    p.Altezza = int(std::lrint(altezzaSchermo * 0.98));
    const int guadagno = p.Altezza - predefinita.Altezza;
    p.Larghezza = predefinita.Larghezza + int(std::lrint(0.707 * guadagno));
    p.Alto = 1;
    // On a screen lower than the default the gain is negative, so the window narrows and its left
    // edge moves right instead.
    p.Sinistra = std::max(1, predefinita.Sinistra - (p.Larghezza - predefinita.Larghezza) / 2);
    return p;
}

QStringList ElencoModelli()
{
    QStringList r;
    const QDir cartella(CartellaArchivi());
    const QString est = EstModelloStampa();
    for (const QFileInfo& f : cartella.entryInfoList(QDir::Files)) {
        // The suffix is what follows the last dot, so a base name may hold dots itself. A file
        // that is nothing but an extension has an empty base name and is left out.
        if (f.suffix().compare(est, Qt::CaseInsensitive) != 0 || f.completeBaseName().trimmed().isEmpty())
            continue;
        r << PrimaMaiuscola(f.completeBaseName());
    }
    r.sort(Qt::CaseInsensitive);
    return r;
}

TFormLeggiPdp::TFormLeggiPdp(const QString& nome, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormLeggiPdp"));
    setWindowTitle(DFT(QStringLiteral(" Elenco Modelli documento")));
    auto* l = new QHBoxLayout(this);

    GroupBox2 = new QGroupBox(DFTSpaziato(QStringLiteral("Anteprima")), this);
    auto* la = new QVBoxLayout(GroupBox2);
    ScrollBox1 = new QScrollArea(GroupBox2);
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    // The scroll area takes ownership of the label, which is why it is created without a parent.
    ScrollBox1->setWidget(Image1);
    la->addWidget(ScrollBox1, 1);
    Panel_Navig = new QWidget(GroupBox2);
    Panel_Navig->setObjectName(QStringLiteral("Panel_Navig"));
    auto* ln = new QHBoxLayout(Panel_Navig);
    // A button with a caption, or with a picture and only its hint when the
    // caption is a picture name ("@" and the name).
    auto tasto = [this](QWidget* genitore, QLayout* layout, const char* nome, const char* testo, const char* hint,
                        auto azione) {
        auto* b = new QPushButton(genitore);
        if (*testo == '@')
            b->setIcon(Figura(QString::fromLatin1(testo + 1)));
        else
            b->setText(T(testo));
        b->setObjectName(QString::fromLatin1(nome));
        if (hint)
            b->setToolTip(T(hint));
        connect(b, &QPushButton::clicked, this, azione);
        layout->addWidget(b);
        return b;
    };
    Button_Prec = tasto(Panel_Navig, ln, "Button_Prec", "@precedente", "Visualizza l'anteprima del documento precedente",
                        [this] { Precedente(); });
    Button_Succ = tasto(Panel_Navig, ln, "Button_Succ", "@successiva", "Visualizza l'anteprima del documento successivo",
                        [this] { Successivo(); });
    tasto(Panel_Navig, ln, "Button_ok", "@scelta", "Seleziona il documento visualizzato", [this] { Scegli(); });
    tasto(Panel_Navig, ln, "Button_Rid", "@zoom_meno", "Riduci Anteprima", [this] { Ingrandisci(); });
    ln->addStretch(1);
    la->addWidget(Panel_Navig);
    l->addWidget(GroupBox2, 1);

    GroupBox1 = new QGroupBox(DFTSpaziato(QStringLiteral("Modelli")), this);
    auto* lm = new QVBoxLayout(GroupBox1);
    ListBox1 = new QListWidget(GroupBox1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    lm->addWidget(ListBox1, 1);
    auto* tasti = new QGridLayout;
    auto* ok = tasto(GroupBox1, tasti, "BitBtn1", "OK", "Seleziona il modulo documento visualizzato", [this] { Scegli(); });
    tasti->addWidget(ok, 0, 0);
    tasti->addWidget(tasto(GroupBox1, tasti, "BitBtn2", "Annulla", nullptr, [this] { reject(); }), 0, 1);
    tasti->addWidget(tasto(GroupBox1, tasti, "Button_Ingr", "@zoom_piu", "Ingrandisce l’Anteprima", [this] { Ingrandisci(); }), 1, 0);
    tasti->addWidget(tasto(GroupBox1, tasti, "Button_Mod", "@modifica", "Consente la modifica del modulo selezionato",
                           [this] { Modifica(); }), 1, 1);
    tasti->addWidget(tasto(GroupBox1, tasti, "Button_Canc", "@cestino", "Consente la cancellazione del modulo selezionato",
                           [this] { Cancella(); }), 2, 0);
    tasti->addWidget(tasto(GroupBox1, tasti, "BitBtn5", "@aiuto", "Help",
                           [] { MostraHelp(QStringLiteral("utilita/parametri_modulo_schema.html")); }),
                     2, 1);
    lm->addLayout(tasti);
    l->addWidget(GroupBox1);

    // itemClicked fires only for the user's clicks, so the selection Anteprima makes in code
    // cannot call back into it.
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        Anteprima(i->text());
        aggiornaNavigazione();
    });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { Scegli(); });

    // The list must be filled before Anteprima looks for its row there. ApplicaIngrandimento then
    // draws once more, in the layout left by the previous opening.
    riempi();
    Anteprima(nome);
    ApplicaIngrandimento();
}

void TFormLeggiPdp::riempi()
{
    ListBox1->clear();
    ListBox1->addItems(ElencoModelli());
}

void TFormLeggiPdp::Anteprima(const QString& nome)
{
    // `nome` may be ModelloCorrente itself, as when ApplicaIngrandimento calls, so it is not read
    // again after this assignment.
    ModelloCorrente = QFileInfo(nome.trimmed()).completeBaseName();
    // Set before drawing, and true only for the fitted preview. This is why a change of layout
    // needs a new drawing and not just a rescale.
    LineeSpesseAnteprima = !AnteprimaIngrandita;
    StampaDocumento(ModelloCorrente + u'.' + EstModelloStampa(), true, false, false);
    // A null image leaves the previous picture in place. adjustSize matters when enlarged, since
    // the scroll area then does not size the label itself.
    if (!BitmapDocumento.isNull()) {
        Image1->setPixmap(QPixmap::fromImage(BitmapDocumento));
        Image1->adjustSize();
    }
    // The name is brought to the form ElencoModelli gives and matched without regard to case. A
    // name not in the list leaves the selection as it was.
    const QList<QListWidgetItem*> voci = ListBox1->findItems(PrimaMaiuscola(ModelloCorrente), Qt::MatchFixedString);
    if (!voci.isEmpty())
        ListBox1->setCurrentItem(voci.front());
    GroupBox2->setTitle(DFT(QStringLiteral(" Anteprima: ")) + ModelloCorrente + u' ');
}

void TFormLeggiPdp::ApplicaIngrandimento()
{
    // The list and the navigation bar exclude each other: enlarged, the bar is the only way to
    // move, choose or shrink back.
    GroupBox1->setVisible(!AnteprimaIngrandita);
    Panel_Navig->setVisible(AnteprimaIngrandita);
    // Enlarged: the page at its size, scrollable; normal: fitted to the box.
    Image1->setScaledContents(!AnteprimaIngrandita);
    // Ignored lets the scroll area squeeze the label below the size of its picture; with Preferred
    // the fitted page could not get smaller than the bitmap.
    Image1->setSizePolicy(AnteprimaIngrandita ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                          AnteprimaIngrandita ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    ScrollBox1->setWidgetResizable(!AnteprimaIngrandita);
    // Only the maximized bit changes, so other window states survive the switch.
    setWindowState(AnteprimaIngrandita ? windowState() | Qt::WindowMaximized : windowState() & ~Qt::WindowMaximized);
    Anteprima(ModelloCorrente);
    aggiornaNavigazione();
}

void TFormLeggiPdp::aggiornaNavigazione()
{
    const int r = ListBox1->currentRow();
    // isVisibleTo is used because the constructor gets here before the dialog is shown, when
    // isVisible would still be false. With no current row (-1) both buttons are disabled.
    Button_Prec->setEnabled(Panel_Navig->isVisibleTo(this) && r > 0);
    Button_Succ->setEnabled(Panel_Navig->isVisibleTo(this) && r >= 0 && r < ListBox1->count() - 1);
}

// Both zoom buttons call this toggle; each is visible in only one of the two layouts.
void TFormLeggiPdp::Ingrandisci()
{
    AnteprimaIngrandita = !AnteprimaIngrandita;
    ApplicaIngrandimento();
}

void TFormLeggiPdp::Precedente()
{
    const int r = ListBox1->currentRow();
    if (r > 0) {
        // Moving the row in code does not emit itemClicked, so the preview has to be asked for
        // explicitly.
        ListBox1->setCurrentRow(r - 1);
        Anteprima(ListBox1->currentItem()->text());
    }
    aggiornaNavigazione();
}

void TFormLeggiPdp::Successivo()
{
    const int r = ListBox1->currentRow();
    if (r >= 0 && r < ListBox1->count() - 1) {
        ListBox1->setCurrentRow(r + 1);
        Anteprima(ListBox1->currentItem()->text());
    }
    aggiornaNavigazione();
}

void TFormLeggiPdp::Modifica()
{
    // The point 0, 0 makes the editor open without locating an element. Its result is not needed,
    // as the preview is redrawn either way.
    ModificaModelloStampa(ModelloCorrente, EstModelloStampa(), 0, 0);
    if (ListBox1->currentItem())
        Anteprima(ListBox1->currentItem()->text());
}

// Returns silently when the file is already gone. The list is read again from the folder rather
// than losing one row, so it still matches the disk if the deletion fails.
void TFormLeggiPdp::Cancella()
{
    const QString file = FileModello(ModelloCorrente);
    if (!QFileInfo::exists(file))
        return;
    if (!ChiediTesto(QStringLiteral("Confermi cancellazione modello "), u'"' + ModelloCorrente + u'"'))
        return;
    CancellaFile(file);
    riempi();
}

void TFormLeggiPdp::Scegli()
{
    // Browsing already changes ModelloCorrente, so only this flag tells a choice from a cancelled
    // dialog.
    m_scelto = true;
    accept();
}

void TFormLeggiPdp::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // A dialog can be shown more than once, but its geometry is restored the first time only. The
    // flag also tells done that m_stato has been filled.
    if (!m_posizione) {
        m_posizione = true;
        m_stato = RipristinaPosForm(this, objectName());
        rPosForm letta;
        if (!LeggiFilePos(objectName(), letta) || letta.Larghezza <= 0 || letta.Altezza <= 0) {
            // No stored geometry: the tall page preview; closing stores the
            // size only once the user changed it.
            m_stato.GeometriaApplicata =
                GeometriaElencoModelli(GeometriaFinestra(this), LeggiMetricheSchermo().schermo.height());
            if (!isMaximized())
                ApplicaGeometria(this, m_stato.GeometriaApplicata);
        }
    }
}

// Accepting, rejecting and closing the window all end here, so this one override covers them. The
// geometry is taken before the base call hides the dialog.
void TFormLeggiPdp::done(int esito)
{
    // An enlarged preview leaves the stored size as it was.
    if (m_posizione && !AnteprimaIngrandita)
        MemorizzaPosForm(this, objectName(), m_stato);
    QDialog::done(esito);
}

QString ScegliModello(const QString& nome)
{
    QString scelto = nome;
    {
        TFormLeggiPdp finestra(nome);
        finestra.exec();
        if (finestra.scelto())
            scelto = ModelloCorrente;
    }
    // Anteprima leaves this true after a fitted preview, so it is put back whether a template was
    // chosen or not.
    LineeSpesseAnteprima = false;
    return scelto;
}

// The two ways return different forms: the list gives a base name without extension, the file
// dialog one with it. A cancelled choice returns `attuale` untouched in both.
QString ScegliFileModello(bool lista, const QString& attuale, const QString& suffisso)
{
    if (lista)
        return ScegliModello(attuale);
    const QString est = EstModelloStampa();
    if (!ScegliFile(T("Parametri per la stampa su modulo prestampato ") + suffisso, QString(), attuale,
                    Cartelle.Archivi, est, T("File Parametri") + QStringLiteral(" |*.") + est, QString(), false))
        return attuale;
    // ScegliFile leaves its result in the global FileScelto; the folder is dropped here.
    return QFileInfo(FileScelto).completeBaseName() + u'.' + est;
}

} // namespace bralvo
