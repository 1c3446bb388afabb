// The plan catalogue window (see plan_catalogue_window.h).
#include "reports/ui/plan_catalogue_window.h"

#include "reports/plan_primitives.h"
#include "reports/print/ui/print_printer.h"
#include "reports/print_bitmap.h"
#include "reports/ui/busy_cursor.h"

#include "cutting/plan_lists.h"
#include "cutting/plan_queries.h"

#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/named_config.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/window_placement.h"
#include "foundation/working_mode.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace bralvo {

namespace {

// Each literal passed here is the Italian source text that DFT looks up, so changing the wording
// of a caption also changes the key of its translation.
QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }

// The first option shows each plan's number under its picture: "Numero" as the
// plan's number, not as the quantity the tables' "Numero" column holds.
struct Opzione {
    const char* testo;
    const char* senso;
};
// The order is a contract: Parametri and ImpostaParametri pair the check boxes with the record's
// fields by index, so an entry added or moved here must be added or moved in their four arrays
// too. "Foto" has to stay last, because the constructor hides it through back().
const Opzione kOpzioni[] = {{"Numero", "del piano"}, {"Materiale", nullptr}, {"Misure", nullptr},
                            {"Pezzi", nullptr},      {"Resti", nullptr},     {"Tagli", nullptr},
                            {"Scritte", nullptr},    {"Colori", nullptr},    {"Foto", nullptr}};

// The spin boxes allow 0 to 999, far beyond usable sizes, so the size is bounded here and not in
// the record: 0 gives a 4 point font, 12 stays 12, 999 gives 30. Clamping before the cast also
// keeps a huge 64-bit value from wrapping when it becomes an int.
QFont fontElenco(int64_t dimensione)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(int(std::clamp<int64_t>(dimensione, 4, 30)));
    return f;
}

// The frame, the thumbnail stretched into the cell, and the text lines.
QCheckBox* casella(QGridLayout* g, int riga, const Opzione& o)
{
    const QString testo = QString::fromUtf8(o.testo);
    auto* b = new QCheckBox(o.senso ? DFTSenso(testo, QString::fromUtf8(o.senso)) : DFT(testo));
    // The box spans both columns because the number rows above it use one for the label and one
    // for the spin box. The grid is already installed on its group box, which therefore becomes
    // the parent and owner of the new check box.
    g->addWidget(b, riga, 0, 1, 2);
    return b;
}

QSpinBox* numeroSpin(QGridLayout* g, int riga, const char* testo, const char* nome)
{
    auto* s = new QSpinBox;
    s->setObjectName(QString::fromLatin1(nome));
    // This range also limits what ImpostaParametri can show: a stored value of 1500 becomes 999 on
    // screen, and Parametri then returns 999.
    s->setRange(0, 999);
    g->addWidget(new QLabel(tra(testo)), riga, 0);
    g->addWidget(s, riga, 1);
    return s;
}

} // namespace

// Builds the two tabs, fills the options and connects the signals, but draws nothing: the first
// page waits for showEvent. `diagonale` is only kept, to be handed to CarattereMisureMiniatura
// whenever thumbnails are rendered.
TFormCatMulti::TFormCatMulti(double diagonale, QWidget* parent) : QDialog(parent), m_diagonale(diagonale)
{
    setObjectName(QStringLiteral("FormCatMulti"));
    setWindowTitle(tra("Elenco Piani di Taglio"));

    auto* alto = new QHBoxLayout;
    SpeedButton1 = new QToolButton;
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(tra("Pagina precedente"));
    SpeedButton1->setIcon(Figura(QStringLiteral("precedente")));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton2 = new QToolButton;
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(tra("Pagina successiva"));
    SpeedButton2->setIcon(Figura(QStringLiteral("successiva")));
    SpeedButton2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Label4 = new QLabel;
    Label4->setObjectName(QStringLiteral("Label4"));
    BitBtn2 = new QPushButton(tra("Stampa"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(tra("Chiudi"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    alto->addWidget(SpeedButton1);
    alto->addWidget(SpeedButton2);
    alto->addWidget(Label4);
    alto->addStretch();
    alto->addWidget(BitBtn2);
    alto->addWidget(BitBtn1);

    PageControl1 = new QTabWidget;
    ScrollBox1 = new QScrollArea;
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A QLabel has no click signal, so eventFilter picks up the mouse release. Its position is
    // relative to the label, and the label is as large as the page picture with the picture at its
    // top left, so it can be compared with the cells directly.
    Image1->installEventFilter(this);
    ScrollBox1->setWidget(Image1);
    // The label must keep the size of the page picture. If the scroll area stretched it, there
    // would be nothing to scroll when a page is taller than the view.
    ScrollBox1->setWidgetResizable(false);
    PageControl1->addTab(ScrollBox1, tra("Visualizza"));

    auto* parametri = new QWidget;
    auto* gruppi = new QHBoxLayout(parametri);
    auto* vis = new QGroupBox(DFTSpaziato(QStringLiteral("Nella Visualizzazione")));
    auto* sta = new QGroupBox(DFTSpaziato(QStringLiteral("Nella Stampa")));
    auto* gv = new QGridLayout(vis);
    auto* gs = new QGridLayout(sta);
    SpinEdit1 = numeroSpin(gv, 0, "Colonne", "SpinEdit1");
    SpinEdit2 = numeroSpin(gv, 1, "Dim. Carattere", "SpinEdit2");
    SpinEdit3 = numeroSpin(gv, 2, "Max Righe", "SpinEdit3");
    SpinEdit1_St = numeroSpin(gs, 0, "Colonne", "SpinEdit1_St");
    SpinEdit2_St = numeroSpin(gs, 1, "Dim. Carattere", "SpinEdit2_St");
    // Both groups start their options at row 3. The print group has only two number rows, so its
    // row 2 stays empty and each option stands level with its twin in the other group.
    int riga = 3;
    for (const Opzione& o : kOpzioni) {
        OpzioniV.push_back(casella(gv, riga, o));
        OpzioniS.push_back(casella(gs, riga, o));
        ++riga;
    }
    // Hiding does not clear the box: Parametri still reads it, so a stored photo option survives a
    // session in which photos are not managed.
    OpzioniV.back()->setVisible(DirLavoro.GestioneFoto);
    OpzioniS.back()->setVisible(DirLavoro.GestioneFoto);
    auto* bottoni = new QVBoxLayout;
    Button_Carica = new QPushButton(tra("Carica"));
    Button_Carica->setObjectName(QStringLiteral("Button_Carica"));
    Button_Salva = new QPushButton(tra("Salva"));
    Button_Salva->setObjectName(QStringLiteral("Button_Salva"));
    bottoni->addWidget(Button_Carica);
    bottoni->addWidget(Button_Salva);
    bottoni->addStretch();
    gruppi->addWidget(vis);
    gruppi->addWidget(sta);
    gruppi->addLayout(bottoni);
    PageControl1->addTab(parametri, tra("Parametri"));

    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(alto);
    tutto->addWidget(PageControl1, 1);

    // Later sources override earlier ones: the defaults for the working mode, then the column
    // count remembered from the last closing in this run (0 while there is none), then the options
    // file, read over the same record.
    rParametriElenco p = ParametriElencoPredefiniti(ModoBarre);
    if (ColonneElencoRicordate > 0)
        p.Colonne = p.ColonneSt = ColonneElencoRicordate;
    LeggiParametriElenco(FileParametriElenco(Cartelle.Dati, ModoBarre), p);
    ImpostaParametri(p);

    connect(SpeedButton1, &QToolButton::clicked, this, &TFormCatMulti::PaginaPrecedente);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFormCatMulti::PaginaSuccessiva);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { StampaElenco(); });
    connect(Button_Salva, &QPushButton::clicked, this, [this] {
        const QString f = ConfigurazioneDaMemorizzare(QStringLiteral("~05"));
        if (!f.isEmpty())
            SalvaParametriElenco(f, Parametri());
    });
    connect(Button_Carica, &QPushButton::clicked, this, [this] {
        const QString f = ConfigurazioneDaCaricare(QStringLiteral("~05"));
        if (f.isEmpty())
            return;
        // The file is read over the values now on screen, not over an empty record, so the fields
        // start out with what the user sees.
        rParametriElenco p = Parametri();
        LeggiParametriElenco(f, p);
        ImpostaParametri(p);
        // The button is on the parameters tab, where the page is not visible. The flag leaves the
        // redraw to the moment the user goes back to the first tab.
        m_daRidisegnare = true;
    });
    // Index 1 is the parameters tab, by the order of the addTab calls. Just entering it marks the
    // page as stale, whether or not an option is then changed, so the individual boxes need no
    // signals of their own; returning to tab 0 redraws once.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 1)
            m_daRidisegnare = true;
        else if (m_daRidisegnare)
            VisualizzaPaginaElenco();
    });

    // Without a stored position the window takes most of the screen, so
    // three thumbnails a row are readable.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        // Nine tenths of the free screen with a lower limit: 1920 by 1040 gives 1728 by 936, while
        // a screen 800 wide still gives 900. It must come before RicordaPosForm, or it would
        // overwrite a position restored there.
        resize(std::max(900, r.width() * 9 / 10), std::max(600, r.height() * 9 / 10));
    }
    RicordaPosForm(this, QStringLiteral("FormCatMulti"));
}

rParametriElenco TFormCatMulti::Parametri() const
{
    rParametriElenco p;
    p.Colonne = SpinEdit1->value();
    p.Carattere = SpinEdit2->value();
    p.MaxRighe = SpinEdit3->value();
    p.ColonneSt = SpinEdit1_St->value();
    p.CarattereSt = SpinEdit2_St->value();
    // Pointers to members, in the order of kOpzioni, let one loop fill both sets of flags. The
    // loop runs to the number of check boxes, so each array needs at least that many entries.
    bool rParametriElenco::*v[] = {&rParametriElenco::NumV, &rParametriElenco::MatV, &rParametriElenco::MisV,
                                   &rParametriElenco::PezV, &rParametriElenco::ResV, &rParametriElenco::TagV,
                                   &rParametriElenco::ScrV, &rParametriElenco::ClrV, &rParametriElenco::FtoV};
    bool rParametriElenco::*s[] = {&rParametriElenco::NumS, &rParametriElenco::MatS, &rParametriElenco::MisS,
                                   &rParametriElenco::PezS, &rParametriElenco::ResS, &rParametriElenco::TagS,
                                   &rParametriElenco::ScrS, &rParametriElenco::ClrS, &rParametriElenco::FtoS};
    for (size_t i = 0; i < OpzioniV.size(); ++i) {
        p.*v[i] = OpzioniV[i]->isChecked();
        p.*s[i] = OpzioniS[i]->isChecked();
    }
    return p;
}

void TFormCatMulti::ImpostaParametri(const rParametriElenco& p)
{
    SpinEdit1->setValue(int(p.Colonne));
    SpinEdit2->setValue(int(p.Carattere));
    SpinEdit3->setValue(int(p.MaxRighe));
    SpinEdit1_St->setValue(int(p.ColonneSt));
    SpinEdit2_St->setValue(int(p.CarattereSt));
    // The same order as in Parametri; the two methods must mirror each other, or loading and
    // saving would move a setting from one option to another.
    const bool v[] = {p.NumV, p.MatV, p.MisV, p.PezV, p.ResV, p.TagV, p.ScrV, p.ClrV, p.FtoV};
    const bool s[] = {p.NumS, p.MatS, p.MisS, p.PezS, p.ResS, p.TagS, p.ScrS, p.ClrS, p.FtoS};
    for (size_t i = 0; i < OpzioniV.size(); ++i) {
        OpzioniV[i]->setChecked(v[i]);
        OpzioniS[i]->setChecked(s[i]);
    }
}

int64_t TFormCatMulti::numeroPiani() const
{
    return ListePiano.ListaUtilizzati.Conta();
}

// Positions count from 1 and run against the list: with 5 plans, position 1 is node 5 and position
// 5 is node 1. The callers treat a result of 0 as no plan and leave the cell blank.
int64_t TFormCatMulti::pianoInPosizione(int64_t j) const
{
    return IdNodo(ListePiano.ListaUtilizzati, numeroPiani() - j + 1);
}

void TFormCatMulti::showEvent(QShowEvent* evento)
{
    // The page is drawn on showing and not in the constructor, because its layout depends on the
    // width of the viewport. This call also fills m_layout, which paging, clicks and printing use.
    QDialog::showEvent(evento);
    VisualizzaPaginaElenco();
}

void TFormCatMulti::VisualizzaPaginaElenco()
{
    m_daRidisegnare = false;
    CursoreAttesa attesa;
    // Emptied before the layout is tried, so after a failure no cells of the previous page remain
    // to be clicked.
    m_celle.clear();
    const rParametriElenco par = Parametri();
    const int64_t piani = numeroPiani();
    const QFont font = fontElenco(par.Carattere);
    // A viewport of 100 pixels or less is taken as not laid out yet, and the width of the window
    // stands in for it.
    const int larghezza = ScrollBox1->viewport()->width() > 100 ? ScrollBox1->viewport()->width() : width();
    const auto layout = LayoutSchermoElenco(larghezza, QFontMetrics(font).height(), piani, par.Colonne,
                                            par.MaxRighe, ModoBarre);
    if (!layout) {
        m_pagina = QImage();
        Image1->setPixmap({});
        Image1->resize(0, 0);
        SpeedButton1->setEnabled(false);
        SpeedButton2->setEnabled(false);
        MostraErrore(tra("Errore durante la visualizzazione"));
        return;
    }
    m_layout = *layout;
    // CarattereMisure() gives access to a shared value that is changed only while the thumbnails
    // are rendered. No return may be added between here and the line that puts the old value back,
    // or the small size would stay in force for other drawings.
    const int64_t carattere = CarattereMisure();
    CarattereMisure() = CarattereMisureMiniatura(m_layout.larghezzaCella, m_layout.altezzaCella, m_diagonale, carattere);
    SpeedButton1->setEnabled(PaginaPrecedenteAttiva(m_offset));
    SpeedButton2->setEnabled(PaginaSuccessivaAttiva(m_layout, m_offset, piani));

    m_pagina = QImage(m_layout.larghezzaPagina, m_layout.altezzaPagina, QImage::Format_RGB32);
    m_pagina.fill(Qt::white);
    QPainter p(&m_pagina);
    p.setFont(font);
    m_celle = CelleElenco(m_layout, m_offset, piani);
    for (const auto& cella : m_celle) {
        const int64_t piano = pianoInPosizione(cella.piano);
        if (piano == 0)
            continue;
        // Position, total and plan number: the second of 12 plans, if its number is 7, reads
        // "2/12-7". The printed list leaves out the last part.
        const QString etichetta = QString::number(cella.piano) + u'/' + QString::number(piani) + u'-'
                                  + QString::number(piano);
        QString descrizione;
        QImage miniatura;
        // The picture arrives in the shared BitmapPiano and must be taken before the next plan is
        // rendered. When rendering fails the thumbnail stays null, but the cell is still drawn
        // with its label.
        if (MiniaturaPiano(etichetta, piano, par, false, m_layout.larghezzaCella, m_layout.altezzaCella, descrizione))
            miniatura = BitmapPiano;
        DisegnaCellaElenco(p, cella.x, cella.y, m_layout.larghezzaCella, m_layout.altezzaCella, m_layout.altezzaRiga,
                     miniatura, par.NumV, etichetta, descrizione);
        Label4->setText(QString::number(cella.piano) + u'/' + QString::number(piani));
    }
    // The painter must be finished before its image is turned into the pixmap on show.
    p.end();
    CarattereMisure() = carattere;
    Image1->setPixmap(QPixmap::fromImage(m_pagina));
    Image1->resize(m_pagina.size());
}

void TFormCatMulti::PaginaSuccessiva()
{
    // The step is worked out from the layout of the page last drawn; options changed since then
    // count only in the redraw that follows.
    m_offset = OffsetPaginaSuccessiva(m_layout, m_offset, numeroPiani());
    VisualizzaPaginaElenco();
}

void TFormCatMulti::PaginaPrecedente()
{
    m_offset = OffsetPaginaPrecedente(m_layout, m_offset);
    VisualizzaPaginaElenco();
}

bool TFormCatMulti::CliccaPagina(QPoint punto)
{
    const int64_t j = PianoInCella(m_celle, m_layout, punto.x(), punto.y());
    if (j == 0)
        return false;
    // This is the position in the catalogue, not the plan number; InstallaElencoPiani converts it
    // after the window has closed.
    PianoScelto = j;
    accept();
    return true;
}

bool TFormCatMulti::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == Image1 && evento->type() == QEvent::MouseButtonRelease) {
        CliccaPagina(static_cast<QMouseEvent*>(evento)->position().toPoint());
        // The release is consumed even when it hits no cell, so the label does not process it
        // further.
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

bool TFormCatMulti::StampaElenco()
{
    QPrinter& stampante = StampanteProgramma();
    if (!ChiediStampa(stampante))
        return false;
    const rParametriElenco par = Parametri();
    const int64_t piani = numeroPiani();
    stampante.setDocName(tra("Stampa ") + windowTitle());
    CursoreAttesa attesa;
    QPainter p;
    // The common way out for a failure: the painter has to let go of the printer before the job is
    // aborted. It returns false so that callers can write `return fallita()`. The caller must
    // first restore CarattereMisure() if it has changed it.
    const auto fallita = [&] {
        if (p.isActive())
            p.end();
        stampante.abort();
        MostraErrore(tra("Errore durante la stampa 4"));
        return false;
    };
    if (!p.begin(&stampante))
        return fallita();
    const QFont font = fontElenco(par.CarattereSt);
    p.setFont(font);
    // Page and font height are both measured in printer pixels. Screen metrics would make the text
    // rows far too low: a 10 point font is about 13 pixels at 96 dpi but 83 at 600 dpi.
    const QRect pagina = stampante.pageLayout().paintRectPixels(stampante.resolution());
    const auto layout = LayoutStampaElenco(pagina.width(), pagina.height(), QFontMetrics(font, &stampante).height(),
                                           par.ColonneSt, ModoBarre);
    if (!layout)
        return fallita();
    // The thumbnails are rendered at the screen cell size and stretched.
    const int cs = m_layout.larghezzaCella > 0 ? m_layout.larghezzaCella : layout->larghezzaCella;
    const int hs = m_layout.altezzaCella > 0 ? m_layout.altezzaCella : layout->altezzaCella;
    const int64_t carattere = CarattereMisure();
    CarattereMisure() = CarattereMisureMiniatura(cs, hs, m_diagonale, carattere);
    const int64_t perPagina = layout->cellePerPagina();
    for (int64_t j = 1; j <= piani; ++j) {
        // A new page starts before the first cell that no longer fits: with 6 cells a page, before
        // plans 7 and 13. Plan 1 is excluded because begin() has already opened the first page.
        if (j > 1 && (j - 1) % perPagina == 0 && !stampante.newPage()) {
            CarattereMisure() = carattere;
            return fallita();
        }
        const int64_t piano = pianoInPosizione(j);
        if (piano == 0)
            continue;
        // The cell follows from the position alone, so a plan skipped above leaves a gap and the
        // others keep their places.
        const rCellaElenco cella = CellaStampaElenco(*layout, j);
        const QString etichetta = QString::number(j) + u'/' + QString::number(piani);
        QString descrizione;
        QImage miniatura;
        if (MiniaturaPiano(etichetta, piano, par, true, cs, hs, descrizione))
            miniatura = BitmapPiano;
        p.setFont(font);
        DisegnaCellaElenco(p, cella.x, cella.y, layout->larghezzaCella, layout->altezzaCella, layout->altezzaRiga,
                     miniatura, par.NumS, etichetta, descrizione);
        Label4->setText(etichetta);
    }
    CarattereMisure() = carattere;
    if (!p.end())
        return fallita();
    Label4->setText(tra("Stampa effettuata"));
    return true;
}

void InstallaElencoPiani(std::function<bool(double, int64_t&)>& mostra)
{
    mostra = [](double diagonale, int64_t& piano) {
        const int64_t carattere = CarattereMisure();
        TFormCatMulti finestra(diagonale, FinestraPrincipale());
        const bool scelto = finestra.exec() == QDialog::Accepted && finestra.PianoScelto > 0;
        // The options are stored however the window was closed, also when no plan was chosen.
        SalvaParametriElenco(FileParametriElenco(Cartelle.Dati, ModoBarre), finestra.Parametri());
        // At least 1, because the constructor reads 0 as nothing remembered.
        ColonneElencoRicordate = std::max<int64_t>(1, finestra.Parametri().Colonne);
        CarattereMisure() = carattere;
        // The same reversal as in pianoInPosizione: with 12 plans, a click on the third gives node
        // 10. `piano` is left untouched when nothing was chosen.
        if (scelto)
            piano = IdNodo(ListePiano.ListaUtilizzati, ListePiano.ListaUtilizzati.Conta() - finestra.PianoScelto + 1);
        return scelto;
    };
}

} // namespace bralvo
