// The drawing of the Tagli page (see plan_view_glue.h).
#include "mainwindow/ui/plan_view_glue.h"

#include "mainwindow/plan_navigation.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/plan_output_commands.h"
#include "mainwindow/ui/result_view.h"

#include "reports/print/print_run.h"
#include "reports/ui/plan_preview_window.h"
#include "reports/ui/plan_view_widget.h"

#include "foundation/ui/grid_view.h"

#include "cutting/plan_queries.h"
#include "cutting/run_control.h"
#include "foundation/number_format.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace bralvo {

namespace {

constexpr int kSchedaTagli = 2;

QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }

// A factor of 1.25 is formatted as 125. The leading blank lets callers append the result straight
// to a caption.
QString Percentuale(double fattore)
{
    return QStringLiteral(" (") + FormattaNumero(0, false, fattore * 100) + QStringLiteral("%)");
}

// The drawing needs the page shown at least once and the plan lists at rest
// (`listeFerme`: a run's results are shown, though the run is not over).
bool PaginaDaDisegnare(const TForm1& f, bool listeFerme = false)
{
    // The pointer tests come first because MostreTagli is read through VistaRis. listeFerme lifts
    // only the test on the running optimisation; a closing window still blocks the drawing.
    return f.VistaPiano && f.VistaRis && f.VistaRis->MostreTagli > 0 && f.SchedaCorrente() == kSchedaTagli
        && (listeFerme || !OttimizzazioneInCorso) && !ChiusuraInCorso;
}

// Callers must have passed PaginaDaDisegnare first: VistaPiano and VistaRis are used here without
// a test.
void disegnaPiano(TForm1& f)
{
    VistaPianoTagli& p = *f.VistaPiano;
    p.Disegnato();
    // Set before the early return, so that the button also goes grey when the last solution is
    // gone. The result table's pop-up menu copies this state for its own preview item.
    p.ToolButton71->defaultAction()->setEnabled(NumeroPiani > 0);
    if (NumeroPiani <= 0 || NumeroPianoCorrente <= 0) {
        p.ScrollBox_Tg->Svuota();
        return;
    }
    // Both calls prepare globals for the renderer: the first brings ZoomDisegno and FattoreTesto
    // up to date, the second selects the screen options, which a print or a DXF export may have
    // replaced with its own set.
    AggiornaDidascalieZoom(f);
    OpzioniDisegnoVideo();
    p.ScrollBox_Tg->DisegnaPiano(f.VistaRis->Label3->text(), NumeroPianoCorrente, OpzioniDisegnoTagli(f));
}

// Plans of many pieces take a while to draw again at another scale: the
// wait window says so.
class AttesaDisegno {
public:
    // The choice is made once and kept, so the destructor closes exactly what was opened even if
    // the totals change in between.
    AttesaDisegno()
        : m_attiva(DisegnoLento(TotaliCommessa.Pezzi, NumeroPiani))
    {
        if (m_attiva)
            MostraAttesa(tra("Elaboro Disegno"));
    }
    ~AttesaDisegno()
    {
        if (m_attiva)
            ChiudiAttesa();
    }
    // A copy would close the wait window a second time.
    AttesaDisegno(const AttesaDisegno&) = delete;
    AttesaDisegno& operator=(const AttesaDisegno&) = delete;

private:
    bool m_attiva;
};

} // namespace

// CreaVistaPiano has already checked VistaRis and TabSheet2_Tagl, which are used here untested. As
// a child of the window this object dies with it, and it is the context of the connections below,
// so their captured reference to the window stays valid while they can fire.
VistaPianoTagli::VistaPianoTagli(TForm1& f)
    : QObject(&f)
    , m_form(f)
{
    VistaRisultati& v = *f.VistaRis;
    QWidget* pagina = f.TabSheet2_Tagl;

    ScrollBox_Tg = new PlanViewWidget(QStringLiteral("Image1_Tg"), pagina);
    ScrollBox_Tg->setObjectName(QStringLiteral("ScrollBox_Tg"));
    ScrollBox_Tg->setFrameShape(QFrame::NoFrame);
    ScrollBox_Tg->Picture()->setToolTip(tra("clic per ingrandire"));
    // The drawing takes the place of the page's picture; the picture stays,
    // hidden, for whoever still holds it.
    if (auto* divisore = v.Image1 ? qobject_cast<QSplitter*>(v.Image1->parentWidget()) : nullptr) {
        const int indice = divisore->indexOf(v.Image1);
        divisore->replaceWidget(indice, ScrollBox_Tg);
        // Room the window gains goes to the drawing; the table keeps its own.
        divisore->setStretchFactor(indice, 1);
        // QSplitter::replaceWidget leaves the replaced widget without a parent. Handing it to the
        // page gives it an owner again.
        v.Image1->setParent(pagina);
        v.Image1->hide();
    } else if (auto* l = qobject_cast<QVBoxLayout*>(pagina->layout())) {
        // Without a splitter the drawing goes second in the page's layout and takes the spare
        // height.
        l->insertWidget(1, ScrollBox_Tg, 1);
    }

    // The zoom, text-size, preview and table buttons are rows of the command
    // table on the plan tool bar.
    ToolButton54 = PulsanteBarra(v.ToolBar4, "ToolButton54");
    ToolButton55 = PulsanteBarra(v.ToolBar4, "ToolButton55");
    ToolButton20_zoom = PulsanteBarra(v.ToolBar4, "ToolButton20_zoom");
    ToolButton8_CarMeno = PulsanteBarra(v.ToolBar4, "ToolButton8_CarMeno");
    ToolButton8_CarPiu = PulsanteBarra(v.ToolBar4, "ToolButton8_CarPiu");
    ToolButton8_CarZoom = PulsanteBarra(v.ToolBar4, "ToolButton8_CarZoom");
    ToolButton71 = PulsanteBarra(v.ToolBar4, "ToolButton71");
    ToolButton_RidIngr = PulsanteBarra(v.ToolBar4, "ToolButton_RidIngr");
    PopupMenu_zoom = f.findChild<QMenu*>(QStringLiteral("PopupMenu_zoom"));
    PopupMenu_CarZoom = f.findChild<QMenu*>(QStringLiteral("PopupMenu_CarZoom"));
    Attuale1_Dis = f.findChild<QAction*>(QStringLiteral("Attuale1_Dis"));
    Attuale1_Car = f.findChild<QAction*>(QStringLiteral("Attuale1_Car"));
    // "Attuale" shows the value of the moment it opens.
    for (QMenu* m : {PopupMenu_zoom, PopupMenu_CarZoom})
        connect(m, &QMenu::aboutToShow, this, [&f] { AggiornaDidascalieZoom(f); });
    // The pop-up item of the plan table, a row of the command table.
    IngrandisciRiduci1 = f.findChild<QAction*>(QStringLiteral("IngrandisciRiduci1"));
    connect(ScrollBox_Tg->Picture(), &ImmaginePiano::cliccata, this, [&f] { AnteprimaPianoCorrente(f); });
    connect(ScrollBox_Tg, &PlanViewWidget::ridimensionata, this, [&f] { RidisegnaPianoTagli(f); });

    // The view boxes change the boxes that depend on them, the plan table's
    // colours and the drawing at once; set from the settings they do not
    // (the page is redrawn as a whole then).
    for (QCheckBox* c : {v.CheckBox_VisPez, v.CheckBox_VisTgl, v.CheckBox_VisScr, v.CheckBox_VisRes,
                         v.CheckBox_VisCol, v.CheckBox_VisFto, v.CheckBox_NumVisTgl})
        if (c)
            connect(c, &QCheckBox::toggled, this, [&f] {
                if (!EventiOpzioni)
                    return;
                // Must precede the redraw, which reads the boxes again through OpzioniDisegnoTagli
                // and so has to find the dependent ones already adjusted.
                AggiornaOpzioniDisegnoTagli(f);
                if (f.SchedaCorrente() == kSchedaTagli && f.VistaRis->MostreTagli > 0)
                    AggiornaSchedaTagli(f, true, -1);
                RidisegnaPianoTagli(f);
            });
    // Redraw requests are dropped while another page is current, so returning to this page has to
    // catch up with whatever changed meanwhile.
    connect(f.PageControl1, &QTabWidget::currentChanged, this, [&f] { RidisegnaPianoTagli(f); });
    Risultati.Tagli.addListener(this);
}

// Undoes the registration made in the constructor; otherwise the table would go on notifying a
// destroyed object.
VistaPianoTagli::~VistaPianoTagli() { Risultati.Tagli.removeListener(this); }

// Gathers requests: the first one queues a redraw and later ones find the flag set, so three calls
// within one event handler give one drawing. It runs when control is back in the event loop, and
// Qt drops it if this object has been destroyed by then.
void VistaPianoTagli::ridisegnaPoi()
{
    if (m_pendente)
        return;
    m_pendente = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag may have been cleared while the call waited in the queue; nothing is left
            // to do then.
            if (!m_pendente)
                return;
            m_pendente = false;
            RidisegnaPianoTagli(m_form);
        },
        Qt::QueuedConnection);
}

VistaPianoTagli* CreaVistaPiano(TForm1& f)
{
    if (!f.VistaRis || !f.TabSheet2_Tagl)
        return nullptr;
    // Stored before the next calls because they all reach the view through f.VistaPiano:
    // CreaComandiUscitaPiani would return null without it, and the reset would leave the table
    // button without its caption.
    f.VistaPiano = new VistaPianoTagli(f);
    CreaComandiUscitaPiani(f);
    RiduciIngrandisciDisegno(f, true);
    AggiornaDidascalieZoom(f);
    return f.VistaPiano;
}

OpzioniDisegno OpzioniDisegnoTagli(const TForm1& f)
{
    OpzioniDisegno o;
    if (!f.VistaRis)
        return o;
    const VistaRisultati& v = *f.VistaRis;
    // A box the page does not have leaves the option at the default of OpzioniDisegno.
    const auto spuntata = [](const QCheckBox* c, bool predefinito) { return c ? c->isChecked() : predefinito; };
    o.Pezzi = spuntata(v.CheckBox_VisPez, o.Pezzi);
    o.Tagli = spuntata(v.CheckBox_VisTgl, o.Tagli);
    o.Scritte = spuntata(v.CheckBox_VisScr, o.Scritte);
    o.Resti = spuntata(v.CheckBox_VisRes, o.Resti);
    o.Colori = spuntata(v.CheckBox_VisCol, o.Colori);
    o.Foto = spuntata(v.CheckBox_VisFto, o.Foto);
    return o;
}

// Pythagoras on the picture's size: 1600 by 1200 pixels on a screen with ratio 2 count as 800 by
// 600, which gives 1000.
double DiagonaleDisegno(const TForm1& f)
{
    if (!f.VistaPiano)
        return 0;
    // In the view's units, whatever the screen's pixels per unit.
    const QSizeF s = f.VistaPiano->ScrollBox_Tg->Immagine().deviceIndependentSize();
    return std::sqrt(double(s.width()) * s.width() + double(s.height()) * s.height());
}

void AggiornaDidascalieZoom(TForm1& f)
{
    // Limits the factors in place before they are copied, so Zoom, the renderer's globals and the
    // hints agree. This part runs even before the view exists.
    LimitaZoom(Zoom);
    ZoomDisegno = Zoom.Disegno;
    FattoreTesto = Zoom.Testo;
    VistaPianoTagli* p = f.VistaPiano;
    if (!p)
        return;
    const QString zoom = Percentuale(Zoom.Disegno), testo = Percentuale(Zoom.Testo);
    p->ToolButton54->defaultAction()->setToolTip(tra("Zoom -") + zoom);
    p->ToolButton55->defaultAction()->setToolTip(tra("Zoom +") + zoom);
    p->ToolButton20_zoom->defaultAction()->setToolTip(tra("Zoom") + zoom);
    p->Attuale1_Dis->setText(tra("Attuale") + QStringLiteral("  ") + zoom);
    p->ToolButton8_CarMeno->defaultAction()->setToolTip(tra("Diminuisce il carattere delle scritte") + testo);
    p->ToolButton8_CarPiu->defaultAction()->setToolTip(tra("Aumenta il carattere delle scritte") + testo);
    p->ToolButton8_CarZoom->defaultAction()->setToolTip(tra("Zoom carattere scritte") + testo);
    p->Attuale1_Car->setText(tra("Attuale") + QStringLiteral("  ") + testo);
}

// Does nothing when the page cannot be drawn, so signals such as resizing and page changes are
// connected to it without tests of their own.
void RidisegnaPianoTagli(TForm1& f)
{
    if (PaginaDaDisegnare(f))
        disegnaPiano(f);
}

void DisegnaPianoFineRun(TForm1& f)
{
    if (PaginaDaDisegnare(f, true))
        disegnaPiano(f);
}

void ApplicaZoom(TForm1& f, double fattore)
{
    // Lives until the function returns, so the wait window covers both the table refresh and the
    // redraw.
    const AttesaDisegno attesa;
    Zoom.Disegno = fattore;
    AggiornaDidascalieZoom(f);
    if (f.VistaRis && f.VistaRis->MostreTagli > 0)
        AggiornaSchedaTagli(f, true, -1);
    RidisegnaPianoTagli(f);
}

// Goes through ApplicaZoom with the present drawing zoom, so the new text factor gets the same
// limits, refresh and single redraw.
void ApplicaCarattere(TForm1& f, double fattore)
{
    Zoom.Testo = fattore;
    ApplicaZoom(f, Zoom.Disegno);
}

namespace {
// Both lookups go by object name and give null when the widget is missing; callers test for that.
QSplitter* divisoreTagli(const TForm1& f) { return f.TabSheet2_Tagl->findChild<QSplitter*>(QStringLiteral("Splitter2")); }
QWidget* pannelloTagli(const TForm1& f) { return f.TabSheet2_Tagl->findChild<QWidget*>(QStringLiteral("Panel_Tg")); }
} // namespace

void ImpostaAltezzaPannelloTagli(TForm1& f, int altezza)
{
    QSplitter* divisore = divisoreTagli(f);
    QWidget* pannello = pannelloTagli(f);
    if (!divisore || !pannello)
        return;
    const int indice = divisore->indexOf(pannello);
    QList<int> misure = divisore->sizes();
    int totale = 0;
    for (int m : misure)
        totale += m;
    // A splitter not shown yet has not shared out its room: it has its own
    // height less the handles.
    if (totale <= 0)
        totale = divisore->height() - divisore->handleWidth() * int(misure.size() - 1);
    // An index of -1 means the panel is not in this splitter, and 0 is the pane that receives the
    // remainder, so neither can be sized here.
    if (altezza <= 0 || indice <= 0 || totale <= 0)
        return;
    // The total has the last word over the minimum. With 600 pixels, a request for 200 leaves 400
    // to the drawing, 50 is raised to 132, and 900 is cut to 600; with only 100 pixels the table
    // gets 100.
    const int misura = std::min(std::clamp(altezza, 132, 9999), totale);
    misure[indice] = misura;
    misure[0] = totale - misura;
    // Other panes get nothing, so the sizes still add up to the total and the splitter need not
    // rescale them.
    for (qsizetype i = 1; i < misure.size(); ++i)
        if (i != indice)
            misure[i] = 0;
    divisore->setSizes(misure);
}

int AltezzaPannelloTagliMostrata(const TForm1& f)
{
    const QSplitter* divisore = divisoreTagli(f);
    QWidget* pannello = pannelloTagli(f);
    // isHidden tells an explicit hide from a page that is merely not on screen; in the latter case
    // the splitter is still asked.
    if (!divisore || !pannello || pannello->isHidden())
        return f.Opzioni.AltezzaPannelloTagli;
    const int misura = divisore->sizes().value(divisore->indexOf(pannello));
    return misura > 0 ? misura : f.Opzioni.AltezzaPannelloTagli;
}

void RiduciIngrandisciDisegno(TForm1& f, bool azzera)
{
    VistaPianoTagli* p = f.VistaPiano;
    if (!p)
        return;
    QWidget* pannello = pannelloTagli(f);
    // A click inverts the present state, while a reset always ends with the table shown.
    const bool nascondi = !azzera && !p->TabellaNascosta;
    if (pannello) {
        if (nascondi) {
            // Only a height the user saw is worth keeping.
            if (pannello->isVisible() && pannello->height() > 0)
                f.Opzioni.AltezzaPannelloTagli = pannello->height();
            pannello->hide();
        } else if (p->TabellaNascosta) {
            // On a reset with the table already visible neither branch runs, so its height is left
            // alone. The panel is shown before it is sized so that the splitter counts it when
            // sharing out the room.
            pannello->show();
            ImpostaAltezzaPannelloTagli(f, f.Opzioni.AltezzaPannelloTagli);
        }
    }
    p->TabellaNascosta = nascondi;
    QAction* riduci = p->ToolButton_RidIngr->defaultAction();
    riduci->setText(nascondi ? tra("Visualizza tabella") : tra("Nascondi tabella"));
    riduci->setToolTip(nascondi ? tra("Riduce il disegno visualizzando in basso la tabella con l'elenco dei pezzi")
                                : tra("Ingrandisce il disegno nascondendo la tabella con l'elenco dei pezzi"));
    p->IngrandisciRiduci1->setToolTip(riduci->toolTip());
    // Deferred so that the splitter can settle and the drawing is made for its new size. A reset
    // leaves the redraw to its caller.
    if (!azzera)
        p->ridisegnaPoi();
}

void AnteprimaPianoCorrente(TForm1& f)
{
    if (!f.VistaRis || NumeroPiani <= 0 || NumeroPianoCorrente <= 0)
        return;
    // The same preparation as for the page's drawing, so the preview starts from the limited
    // factors and the screen options.
    AggiornaDidascalieZoom(f);
    OpzioniDisegnoVideo();
    rAnteprima a;
    a.Disegno = true;
    a.Didascalia = f.VistaRis->Label3->text();
    a.Diagonale = DiagonaleDisegno(f);
    a.Piano = NumeroPianoCorrente;
    a.Opzioni = OpzioniDisegnoTagli(f);
    AnteprimaDisegno(a);
}

void Zoom1001Click(TForm1& f)
{
    // Set before ApplicaZoom so that both factors take effect in one redraw.
    Zoom.Testo = 1;
    ApplicaZoom(f, 1);
}

rSorgentePiani SorgentePianiDi(const TForm1& f)
{
    rSorgentePiani s;
    // Captures nothing and reads ListePiano when called, whereas the fields below are values taken
    // now. The filter is the caller's choice: the DXF export passes 0 to get every material.
    s.TuttiIPiani = [](bool raggruppa, int64_t filtro) {
        std::vector<rPianoInStampa> piani;
        for (const rUscitaPiano& u : PianiDaStampare(ListePiano, raggruppa, filtro))
            piani.push_back({u.Piano, u.Titolo, u.Conteggio});
        return piani;
    };
    s.NumeroPiani = ListePiano.ListaUtilizzati.Conta();
    s.PianoCorrente = NumeroPianoCorrente;
    // Uses the count set above: the second of five plans is titled "2/5". The position is kept
    // apart from the plan's number in PianoCorrente.
    s.TitoloCorrente = QString::number(PosizionePianoCorrente) + u'/' + QString::number(s.NumeroPiani);
    s.MaterialeScelto = Risultati.FiltroMateriale;
    s.NomeCommessa = Ultimo.UltimaCommessa;
    s.Opzioni = OpzioniDisegnoTagli(f);
    return s;
}

} // namespace bralvo
