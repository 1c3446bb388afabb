// The output commands of the Tagli and Totali pages (see
// plan_output_commands.h).
#include "mainwindow/command_table.h"
#include "mainwindow/composed_captions.h"
#include "mainwindow/ui/plan_output_commands.h"

#include "mainwindow/plan_navigation.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/ui/main_window.h"

#include "reports/print/print_run.h"
#include "reports/print/ui/print_printer.h"

#include "cutting/plan_queries.h"
#include "exchange/dxf_export.h"
#include "foundation/program_parameters.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include "foundation/ui/grid_view.h"
#include "links/subsystem_links.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace bralvo {

namespace {

constexpr int kSchedaTagli = 2;


// The pop-up menu of a result table, a row of the command table: a right
// click in the table opens it (its drop-down button is a row too).
QMenu* menuTabella(TForm1& f, const char* nome, GridView* tabella)
{
    QMenu* m = f.findChild<QMenu*>(QString::fromLatin1(nome));
    tabella->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tabella, &QWidget::customContextMenuRequested, m,
                     [m, tabella](const QPoint& punto) { m->popup(tabella->viewport()->mapToGlobal(punto)); });
    return m;
}

// What the print and PDF runs are to draw, as the window shows it now.
bool Sorgente(rSorgentePiani& s)
{
    if (!SorgentePianiFinestra)
        return false;
    s = SorgentePianiFinestra();
    return true;
}

ComandiUscitaPiani& Comandi(TForm1& f) { return *f.VistaPiano->Comandi; }

} // namespace

ComandiUscitaPiani::ComandiUscitaPiani(TForm1& f)
    : QObject(&f)
{
    VistaRisultati& v = *f.VistaRis;
    VistaPianoTagli& p = *f.VistaPiano;
    const auto voce = [&f](const char* nome) { return f.findChild<QAction*>(QString::fromLatin1(nome)); };

    // ---- Tagli page: the plan tool bar's buttons are rows of the command
    // table ----
    ToolButton99 = PulsanteBarra(v.ToolBar4, "ToolButton99");
    ToolButton26 = PulsanteBarra(v.ToolBar4, "ToolButton26");
    ToolButton27 = PulsanteBarra(v.ToolBar4, "ToolButton27");
    ToolButton38 = PulsanteBarra(v.ToolBar4, "ToolButton38");
    ToolButton39 = PulsanteBarra(v.ToolBar4, "ToolButton39");
    ToolButton77 = PulsanteBarra(v.ToolBar4, "ToolButton77");
    ToolButton88 = PulsanteBarra(v.ToolBar4, "ToolButton88");
    ToolButton89 = PulsanteBarra(v.ToolBar4, "ToolButton89");
    PopupMenu_TgRis = menuTabella(f, "PopupMenu_TgRis", v.StringGrid_TgRis);
    Visualizza1 = f.findChild<QMenu*>(QStringLiteral("Visualizza1"));
    // The navigation items are enabled as their buttons are.
    for (const auto& [nome, pulsantePiano] :
         {std::pair{"Visualizzaprimopannello1", v.ToolButton_Iniz}, {"Precedentediverso1", v.ToolButton_PrecDiv},
          {"Precedente1", v.ToolButton_Prec}, {"Successivo1", v.ToolButton_Succ},
          {"Successivodiverso1", v.ToolButton_SuccDiv}, {"Finale1", v.ToolButton_Fine}})
        if (QAction* a = voce(nome))
            connect(Visualizza1, &QMenu::aboutToShow, a,
                    [a, b = pulsantePiano] { a->setEnabled(b->isEnabled()); });
    Stampasolodisegnovisualizzato1 = voce("Stampasolodisegnovisualizzato1");
    Stampatuttiidisegni1 = voce("Stampatuttiidisegni1");
    StampaRiepilogoPianodiTaglio1 = voce("StampaRiepilogoPianodiTaglio1");
    PDFdelsolodisegnovisualizzato1 = voce("PDFdelsolodisegnovisualizzato1");
    PDFdituttiidisegni1 = voce("PDFdituttiidisegni1");
    DXFdelsolodisegnovisualizzato1 = voce("DXFdelsolodisegnovisualizzato1");
    DXFdituttiidisegni1 = voce("DXFdituttiidisegni1");
    Salvacome1 = voce("Salvacome1");
    StampaTabella1 = voce("StampaTabella1");
    Etichettetuttiidisegni1 = voce("Etichettetuttiidisegni1");
    Zoom1 = voce("Zoom1");
    Zoom2 = voce("Zoom2");
    Zoom1001 = voce("Zoom1001");
    Diminuisceilcaratteredellescritte1 = voce("Diminuisceilcaratteredellescritte1");
    Aumentailcaratteredellescritte1 = voce("Aumentailcaratteredellescritte1");
    Anteprima2 = voce("Anteprima2");
    Anteprimamultipla1 = voce("Anteprimamultipla1");
    // Items of a command that has a button are enabled as the button is.
    connect(PopupMenu_TgRis, &QMenu::aboutToShow, this, [this, &v, &p] {
        Stampatuttiidisegni1->setEnabled(ToolButton27->isEnabled());
        PDFdituttiidisegni1->setEnabled(ToolButton39->isEnabled());
        DXFdituttiidisegni1->setEnabled(ToolButton89->isEnabled());
        Salvacome1->setEnabled(v.ToolButton25->isEnabled());
        Etichettetuttiidisegni1->setEnabled(v.ToolButton63->isEnabled());
        Anteprima2->setEnabled(p.ToolButton71->isEnabled());
    });

    // ---- Totali page: its tool bar above the totals table ----
    QWidget* totali = v.StringGrid_RisTot->parentWidget();
    auto* barraTotali = new QToolBar(totali);
    barraTotali->setObjectName(QStringLiteral("ToolBar5"));
    barraTotali->setIconSize(QSize(16, 16));
    f.CreaBarraComandi(barraTotali, rVoceComando::Luogo::BarraTotali);
    if (auto* l = qobject_cast<QVBoxLayout*>(totali->layout()))
        l->insertWidget(0, barraTotali);
    ToolButton29 = PulsanteBarra(barraTotali, "ToolButton29");
    ToolButton94 = PulsanteBarra(barraTotali, "ToolButton94");
    PopupMenu_RisTot = menuTabella(f, "PopupMenu_RisTot", v.StringGrid_RisTot);
    Salvacome_RisTot = voce("Salvacome_RisTot");
    PDFdituttiidisegni_RisTot = voce("PDFdituttiidisegni_RisTot");
    Stampariepilogopianoditaglio_RisTot = voce("Stampariepilogopianoditaglio_RisTot");
    Etichettepezziprodotti_RisTot = voce("Etichettepezziprodotti_RisTot");
    // "Salva come" of the totals table is offered for the types that make a
    // stock list or an order.
    QAction* salvaTotali = voce("ToolButton32");
    connect(f.SalvaComeTotali, &QAction::changed, this, [&f, salvaTotali, this] {
        salvaTotali->setEnabled(f.SalvaComeTotali->isEnabled());
        Salvacome_RisTot->setEnabled(f.SalvaComeTotali->isEnabled());
    });

    // "Anteprima" of the Piano di taglio menu is a row of the command table.
    Anteprima1 = voce("Anteprima1");
}

ComandiUscitaPiani* CreaComandiUscitaPiani(TForm1& f)
{
    if (!f.VistaRis || !f.VistaPiano)
        return nullptr;
    f.VistaPiano->Comandi = new ComandiUscitaPiani(f);
    AggiornaSuggerimentiComandi(f, f.SalvaComeTagli->text(), f.SalvaComeTagli->isEnabled());
    AbilitaComandiTuttiPiani(f, false);
    return f.VistaPiano->Comandi;
}

void AbilitaComandiTuttiPiani(TForm1& f, bool tutti)
{
    if (!f.VistaPiano || !f.VistaPiano->Comandi)
        return;
    ComandiUscitaPiani& c = Comandi(f);
    // The buttons are rows of the command table: shown, hidden and enabled
    // through their actions.
    const bool catalogo = bool(MostraElencoPdT);
    c.ToolButton77->defaultAction()->setVisible(catalogo);
    c.Anteprima1->setVisible(catalogo);
    c.Anteprimamultipla1->setVisible(catalogo);
    for (QToolButton* b : {c.ToolButton27, c.ToolButton39, c.ToolButton77, c.ToolButton89})
        b->defaultAction()->setEnabled(tutti);
    if (f.SchedaVisibile(kSchedaTagli)) {
        c.Anteprima1->setEnabled(tutti);
        c.Anteprimamultipla1->setEnabled(tutti);
    }
}

void AggiornaSuggerimentiComandi(TForm1& f, const QString& salvaCome, bool salvabile)
{
    if (!f.VistaPiano || !f.VistaPiano->Comandi)
        return;
    ComandiUscitaPiani& c = Comandi(f);
    const QHash<QString, rTestoComposto> composte = DidascalieComposte();
    for (QToolButton* b : {c.ToolButton26, c.ToolButton27, c.ToolButton38, c.ToolButton39, c.ToolButton88,
                           c.ToolButton89, c.ToolButton94})
        b->defaultAction()->setToolTip(composte.value(b->objectName()).Suggerimento);
    c.Visualizza1->setTitle(composte.value(QStringLiteral("Visualizza1")).Didascalia);
    c.Salvacome1->setText(salvaCome);
    c.Salvacome1->setEnabled(salvabile);
    c.Salvacome_RisTot->setText(salvaCome);
}

void ToolButton26Click(TForm1&)
{
    rSorgentePiani s;
    if (Sorgente(s))
        StampaDisegnoCorrente(s);
}

void ToolButton27Click(TForm1&)
{
    rSorgentePiani s;
    if (Sorgente(s))
        StampaTuttiIDisegni(s);
}

void ToolButton38Click(TForm1&)
{
    rSorgentePiani s;
    if (Sorgente(s))
        AvviaCreaPdf(false, false, false, s);
}

void ToolButton39Click(TForm1&)
{
    rSorgentePiani s;
    if (Sorgente(s))
        AvviaCreaPdf(true, false, false, s);
}

void ToolButton94Click(TForm1&)
{
    rSorgentePiani s;
    if (Sorgente(s))
        AvviaCreaPdf(true, true, false, s);
}

void EsportaDxfDisegni(bool tutti, const rSorgentePiani& sorgente)
{
    AzzeraConteggioDxf();
    std::vector<rPianoInStampa> piani;
    if (tutti) {
        OpzioniDisegnoStampa();
        // Equal plans once only when the printout groups them and the DXF
        // setting asks for it too; every material, whatever the Totali page
        // shows.
        if (sorgente.TuttiIPiani)
            piani = sorgente.TuttiIPiani(RaggruppaPianiUguali && Parametri.RaggruppaInDxf, 0);
    } else {
        OpzioniDisegnoVideo();
        piani = PianoCorrenteDaStampare(sorgente);
    }
    for (const rPianoInStampa& p : piani) {
        const Nodo usato = CercaPiano(ListePiano.ListaUtilizzati, p.Piano);
        if (usato != NessunNodo)
            EsportaDxf(p.Titolo, ListePiano.ListaUtilizzati[usato]);
    }
    OpzioniDisegnoVideo();
    ConcludiEsportazioneDxf();
}

void EsportainDXF1Click(TForm1&)
{
    rSorgentePiani s;
    if (Sorgente(s))
        EsportaDxfDisegni(true, s);
}

void DXFdelsolodisegnovisualizzato1Click(TForm1&)
{
    rSorgentePiani s;
    if (Sorgente(s))
        EsportaDxfDisegni(false, s);
}

} // namespace bralvo
