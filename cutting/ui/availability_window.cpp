// The availability summary window and the material choice. The summary grid
// is Riepilogo.Griglia; the window colours its cells, lays the header and
// footer sections over the columns they belong to and shows the warning.
#include "cutting/ui/availability_window.h"

#include "cutting/availability.h"
#include "foundation/grid_ops.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/form_domand.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/translators.h"
#include "foundation/ui/wait_window.h"
#include "foundation/working_mode.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include <algorithm>

namespace bralvo {

namespace {

// Two modal dialogs driven by shared grid data. The summary window builds its bars, grid view and
// warning once; each showing then recalculates the shared Riepilogo, copies its totals and warning
// state into the labels, and lays the bars out from the grid's current column widths. That layout
// runs again on show, resize and cell click, so it depends on every control already existing. The
// material choice builds one radio button per material behind a fixed first entry, and hands back
// the checked text or an empty string.
constexpr int kPannelloBasso = 50;
constexpr int kAltezzaBarra = 22;
constexpr int kMargine = 8;

// Text colours of the column groups (system colour values, red in the low
// byte): stock navy, order maroon, needed red.
constexpr int kNavy = 0x800000;
constexpr int kMarrone = 0x000080;
// With red in the low byte, 0x0000FF is pure red and 0x800000 is a half-strength blue, the reverse
// of the usual RRGGBB reading.
constexpr int kRosso = 0x0000FF;
constexpr int kBianco = 0xFFFFFF;
constexpr int kRigaPari = 0xE3F0F2;

// Works from the column and row alone, without reading the cell, so the grid view can ask for any
// cell in any order. Columns left of RiepPannelli keep the default text colour.
rStileCella stileRiepilogo(int colonna, int riga)
{
    rStileCella s;
    if (colonna == RiepPannelli || colonna == RiepQtaPannelli)
        s.ColoreTesto = kNavy;
    else if (colonna == RiepPezzi || colonna == RiepQtaPezzi)
        s.ColoreTesto = kMarrone;
    else if (colonna == RiepMinimo || colonna == RiepCopertura)
        s.ColoreTesto = kRosso;
    // The stripe is chosen first because the next step shifts whatever colour is already there:
    // the stock and needed columns get their own shade and still alternate row by row.
    s.ColoreSfondo = riga % 2 == 0 ? kRigaPari : kBianco;
    if (colonna == RiepPannelli || colonna == RiepQtaPannelli || colonna == RiepMinimo || colonna == RiepCopertura)
        s.ColoreSfondo = SchiarisciColore(s.ColoreSfondo, -15);
    // Relies on the name columns 0-2 coming before RiepPannelli. The row is not tested, so the
    // titles are aligned like the figures beneath them.
    s.ADestra = colonna >= RiepPannelli;
    // The figures stand out; the names on their left and the title row do not.
    s.Neretto = riga >= 1 && colonna >= RiepPannelli;
    return s;
}

// The bar owns the label through Qt's parent link; the vectors that keep the pointer must not
// delete it. It has no geometry until IntestazioniRiepilogo places it.
QLabel* sezione(QWidget* barra)
{
    auto* l = new QLabel(barra);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    return l;
}

} // namespace

// ---- Availability summary ----

TFormRiepil::TFormRiepil(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormRiepil"));
    setWindowTitle(DFT(QStringLiteral("Riepilogo")));
    setModal(true);
    resize(860, 420);

    m_testata = new QWidget(this);
    m_testata->setObjectName(QStringLiteral("HeaderControl1"));
    // Five sections here and eight in the footer are fixed counts: Mostra and
    // IntestazioniRiepilogo index them directly, without checking the size.
    for (int i = 0; i < 5; ++i)
        Intestazioni.push_back(sezione(m_testata));
    StringGrid1 = new GridView(Riepilogo.Griglia, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setCellStyle([](const StringGrid&, int c, int r) { return stileRiepilogo(c, r); });
    m_piede = new QWidget(this);
    m_piede->setObjectName(QStringLiteral("HeaderControl2"));
    for (int i = 0; i < 8; ++i)
        Piede.push_back(sezione(m_piede));

    auto* pannello = new PannelloGradiente(this);
    // IntestazioniRiepilogo finds this panel by its object name; under another name it would
    // silently stay unplaced.
    pannello->setObjectName(QStringLiteral("Panel1"));
    Label_Attenzione = new QLabel(pannello);
    Label_Attenzione->setObjectName(QStringLiteral("Label_Attenzione"));
    QPalette p = Label_Attenzione->palette();
    p.setColor(QPalette::WindowText, ColoreQt(kRosso));
    Label_Attenzione->setPalette(p);
    QFont grassetto = Label_Attenzione->font();
    grassetto.setBold(true);
    Label_Attenzione->setFont(grassetto);
    Label_Attenzione->hide();
    BitBtn1 = new QPushButton(pannello);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(StringGrid1, &GridView::cellClicked, this, [this](int, int) { IntestazioniRiepilogo(); });

    ScalaFinestra(this);
    FormRiepil = this;
}

// The pointer is cleared only when it still refers to this window, since a window built later
// takes it over in its constructor.
TFormRiepil::~TFormRiepil()
{
    if (FormRiepil == this)
        FormRiepil = nullptr;
}

TFormRiepil* FormRiepil = nullptr;

void InstallaFinestraDisponibilita()
{
    // FormRiepil is tested at each call, not at installation, so the hook may be installed before
    // the window exists. The local window lasts until its modal loop ends, and its destructor then
    // clears the pointer again.
    MostraDisponibilita = [] {
        if (FormRiepil) {
            FormRiepil->Mostra();
            return;
        }
        TFormRiepil finestra;
        finestra.Mostra();
    };
}

// The calculation has to come before the column fitting, the totals and the warning, which all use
// its results; the layout comes after the fitting because it reads the new widths.
void TFormRiepil::Mostra()
{
    Label_Attenzione->hide();
    setWindowTitle(DFT(QStringLiteral("Disponibilità dei Materiali")));
    Label_Attenzione->setText(DFT(QStringLiteral("Attenzione! ")) + ParoleArticolo.PluraleTradotto
                              + DFT(QStringLiteral(" insufficienti")));
    BitBtn1->setText(DFT(QStringLiteral("Chiudi")));
    StileGriglia(Riepilogo.Griglia);
    // The needed count is held to at least 1, so a result of 0 is stored as 1.
    NumeroPannelliOccorrenti = std::max(1.0, CalcolaRiepilogo(Riepilogo, TuttiIMateriali));
    AdattaTutteColonne(Riepilogo.Griglia);
    StringGrid1->applyLook();
    const QString plurale = ParoleArticolo.PluraleTradotto;
    const QStringList titoli{QString(), plurale + DFT(QStringLiteral(" disponibili")),
                             DFT(QStringLiteral("Pezzi della commessa")), plurale + DFT(QStringLiteral(" occorrenti")),
                             QString()};
    for (size_t i = 0; i < Intestazioni.size(); ++i)
        Intestazioni[i]->setText(titoli.at(int(i)));
    Piede[0]->setText(DFT(QStringLiteral("Totali")) + u':');
    for (size_t i = 0; i < Riepilogo.Totali.size(); ++i)
        Piede[i + 1]->setText(Riepilogo.Totali[i]);
    Label_Attenzione->setVisible(Riepilogo.Insufficienti);
    IntestazioniRiepilogo();
    exec();
}

void TFormRiepil::IntestazioniRiepilogo()
{
    const int larghezza = width() - 2 * kMargine;
    const int altezza = height();
    const int basso = altezza - kPannelloBasso;
    m_testata->setGeometry(kMargine, kMargine, larghezza, kAltezzaBarra);
    // At a height of 420 the grid starts at 30 and is 370 - 44 - 16 = 310 high. The footer then
    // starts at 340 and ends at 362, one margin above the button panel at 370.
    StringGrid1->setGeometry(kMargine, kMargine + kAltezzaBarra, larghezza,
                             std::max(40, basso - 2 * kAltezzaBarra - 2 * kMargine));
    m_piede->setGeometry(kMargine, StringGrid1->geometry().bottom() + 1, larghezza, kAltezzaBarra);
    if (auto* pannello = findChild<PannelloGradiente*>(QStringLiteral("Panel1")))
        pannello->setGeometry(0, basso, width(), kPannelloBasso);
    Label_Attenzione->setGeometry(kMargine, 14, width() - 150, 22);
    BitBtn1->setGeometry(width() - 120, 12, 100, 27);

    const StringGrid& g = Riepilogo.Griglia;
    const auto colonne = [&g](int da, int a) {
        int w = 0;
        for (int c = da; c <= a; ++c)
            w += g.colWidth(c);
        return w;
    };
    // Header: columns 0-2, then pairs 3-4, 5-6, 7-8, then the rest.
    const int spanTestata[4] = {colonne(0, 2) + 4, colonne(3, 4) + 2, colonne(5, 6) + 2, colonne(7, 8) + 1};
    int x = 0;
    // Header and footer add the same extra pixels, so their edges agree: with columns 3 and 4 both
    // 80 wide, the header section takes 162 and the two footer sections 81 each.
    for (int i = 0; i < 4; ++i) {
        Intestazioni[size_t(i)]->setGeometry(x, 0, spanTestata[i], kAltezzaBarra);
        x += spanTestata[i];
    }
    // The last section fills what is left of the bar; when the columns are wider than the window
    // it gets width 0 instead of a negative one.
    Intestazioni[4]->setGeometry(x, 0, std::max(0, larghezza - x), kAltezzaBarra);
    // Footer: the caption over columns 0-2, one section per column 3-8.
    x = 0;
    Piede[0]->setGeometry(x, 0, colonne(0, 2) + 4, kAltezzaBarra);
    x += colonne(0, 2) + 4;
    for (int c = RiepPannelli; c <= RiepCopertura; ++c) {
        // Columns 3-8 map to sections 1-6, after the caption in 0 and before the filler in 7.
        Piede[size_t(c - 2)]->setGeometry(x, 0, g.colWidth(c) + 1, kAltezzaBarra);
        x += g.colWidth(c) + 1;
    }
    Piede[7]->setGeometry(x, 0, std::max(0, larghezza - x), kAltezzaBarra);
}

void TFormRiepil::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    IntestazioniRiepilogo();
}

void TFormRiepil::showEvent(QShowEvent* event)
{
    ApplicaColoreFinestra(this);
    QDialog::showEvent(event);
    // The window may already be the active one; it is then not used as its own reference for
    // centring.
    QWidget* principale = QApplication::activeWindow();
    centreWindowOn(this, principale == this ? nullptr : principale);
    IntestazioniRiepilogo();
}

// ---- Choice of the material to optimise ----

TFormAttMat::TFormAttMat(const StringGrid& griglia, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAttMat"));
    setWindowTitle(DFT(QStringLiteral("Scelta dei materiali da ottimizzare")));
    setModal(true);
    RadioGroup1 = new QGroupBox(DFTSpaziato(QStringLiteral("Ottimizzare ...")), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    QStringList voci{QStringLiteral("  - ") + DFT(QStringLiteral("Tutti i materiali")) + QStringLiteral(" -")};
    for (const QString& m : MaterialiDaOttimizzare(griglia))
        voci << VoceMateriale(m);
    // Each entry takes 21 pixels. Six entries give a group of 143 and a window of 143 + 50 + 40 =
    // 233; a single entry would give 128 and is raised to 150.
    const int altezzaGruppo = 21 * int(voci.size()) + 17;
    const int altezza = std::clamp(altezzaGruppo + kPannelloBasso + 40, 150, 900);
    const int larghezza = 380;
    resize(larghezza, altezza);
    RadioGroup1->setGeometry(15, 10, larghezza - 30, std::min(altezzaGruppo, altezza - kPannelloBasso - 20));
    for (int i = 0; i < voci.size(); ++i) {
        auto* b = new QRadioButton(voci.at(i), RadioGroup1);
        b->setObjectName(QStringLiteral("Voce%1").arg(i));
        b->setGeometry(10, 16 + 21 * i, larghezza - 50, 20);
        Voci.push_back(b);
    }
    // One entry is checked from the start, so confirming without touching anything means all
    // materials.
    Voci.front()->setChecked(true);

    auto* pannello = new PannelloGradiente(this);
    pannello->setObjectName(QStringLiteral("Panel1"));
    pannello->setGeometry(0, altezza - kPannelloBasso, larghezza, kPannelloBasso);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), pannello);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(larghezza / 2 - 110, 12, 100, 27);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Annulla"), pannello);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(larghezza / 2 + 10, 12, 100, 27);
    for (QPushButton* b : {BitBtn1, BitBtn2})
        TraduciBottone(b);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    ScalaFinestra(this);
}

// The search starts at 1 because entry 0 stands for all materials, which is reported as an empty
// string.
QString TFormAttMat::Scelta() const
{
    for (size_t i = 1; i < Voci.size(); ++i)
        if (Voci[i]->isChecked())
            return Voci[i]->text();
    return {};
}

bool ScegliMaterialeDaOttimizzare(const StringGrid& griglia, QString& scelta)
{
    TFormAttMat form(griglia);
    const bool ok = form.exec() == QDialog::Accepted;
    // Cancelling also empties the text, so the caller must test the returned flag to tell it from
    // a confirmed choice of all materials.
    scelta = ok ? form.Scelta() : QString();
    return ok;
}

} // namespace bralvo
