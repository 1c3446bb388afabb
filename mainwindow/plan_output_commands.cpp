// The output commands of the Tagli and Totali pages (see
// plan_output_commands.h).
#include "command_pictures.h"
#include "plan_output_commands.h"
#include "command_table.h"
#include <tuple>
#include "composed_captions.h"

#include "main_window.h"
#include "plan_navigation.h"
#include "plan_view_glue.h"
#include "result_tables.h"
#include "result_view.h"
#include "services.h"

#include "print_printer.h"
#include "print_run.h"

#include "dxf_export.h"
#include "plan_queries.h"
#include "program_parameters.h"
#include "translation.h"
#include "working_mode.h"

#include "ui/grid_view.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace bralvo {

// Creates the buttons and menu items that print, preview, save, label and export the cutting
// plans, and carries out their commands. A print, PDF or DXF click asks the window for a fresh
// description of its plans and passes it to the matching run, while the multiple preview returns a
// plan number that is shown as a position. CreaComandiUscitaPiani has to run after both result
// views exist, and the functions that refresh states and captions do nothing before that. Menu
// items mostly take their enabled state from the matching button at the moment the menu opens.
// This hook shows the multiple preview, and while it is empty the preview commands that need it
// are hidden.
std::function<bool(double, int64_t&)> MostraElencoPdT;

namespace {

constexpr int kSchedaTagli = 2;

QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }

QToolButton* pulsante(QWidget* padre, const char* nome)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nome));
    // The picture is looked up by object name, so the name has to be set first.
    // AggiornaSuggerimentiComandi finds the tooltips by the same name, so renaming a button
    // affects both.
    b->setIcon(FiguraComponente(b->objectName()));
    return b;
}

// An item whose caption the window translates again with every language.
QAction* voce(QMenu* menu, const char* nome, const char* didascalia, const std::function<void()>& comando)
{
    QAction* a = menu->addAction(tra(didascalia));
    a->setObjectName(QString::fromLatin1(nome));
    // Keeps the untranslated caption beside the translated one, because a new translation has to
    // start from the source text.
    a->setProperty(ProprietaDidascalia, QString::fromUtf8(didascalia));
    // An empty command leaves the item unconnected. The menu is the context of the connection,
    // which therefore ends with the menu.
    if (comando)
        QObject::connect(a, &QAction::triggered, menu, comando);
    return a;
}

QMenu* menuTabella(QWidget* padre, const char* nome, GridView* tabella, QToolButton* apre)
{
    auto* m = new QMenu(padre);
    m->setObjectName(QString::fromLatin1(nome));
    apre->setMenu(m);
    // The press opens the menu directly, so the button needs no click handler of its own.
    apre->setPopupMode(QToolButton::InstantPopup);
    // A right click in the table opens it too.
    tabella->setContextMenuPolicy(Qt::CustomContextMenu);
    // Qt sends this signal only under the custom policy set above. For a scrolling view the point
    // is in viewport coordinates, so the viewport has to map it to the screen, or the menu would
    // open shifted by the headers and frame.
    QObject::connect(tabella, &QWidget::customContextMenuRequested, m,
                     [m, tabella](const QPoint& punto) { m->popup(tabella->viewport()->mapToGlobal(punto)); });
    return m;
}

// What the print and PDF runs are to draw, as the window shows it now.
bool Sorgente(rSorgentePiani& s)
{
    // Without a provider there is nothing to draw, and each command then ends without doing
    // anything. Callers must not use s after false.
    if (!SorgentePianiFinestra)
        return false;
    s = SorgentePianiFinestra();
    return true;
}

// Follows both pointers without a test. The callers first check that the view and its commands
// exist.
ComandiUscitaPiani& Comandi(TForm1& f) { return *f.VistaPiano->Comandi; }

} // namespace

// The window is the QObject parent and deletes this object, which is why the handlers below can
// keep a reference to the window. The views are dereferenced at once, so both must exist;
// CreaComandiUscitaPiani checks that.
ComandiUscitaPiani::ComandiUscitaPiani(TForm1& f)
    : QObject(&f)
{
    VistaRisultati& v = *f.VistaRis;
    VistaPianoTagli& p = *f.VistaPiano;

    // ---- Tagli page: on the plan tool bar, in its order ----
    QWidget* tagli = f.TabSheet2_Tagl;
    ToolButton99 = pulsante(tagli, "ToolButton99");
    ToolButton26 = pulsante(tagli, "ToolButton26");
    ToolButton27 = pulsante(tagli, "ToolButton27");
    ToolButton38 = pulsante(tagli, "ToolButton38");
    ToolButton39 = pulsante(tagli, "ToolButton39");
    ToolButton77 = pulsante(tagli, "ToolButton77");
    ToolButton88 = pulsante(tagli, "ToolButton88");
    ToolButton89 = pulsante(tagli, "ToolButton89");
    InserisciInBarra(v.ToolBar4, nullptr, {ToolButton99});
    InserisciInBarra(v.ToolBar4, v.ToolButton_Fine,
                     {ToolButton26, ToolButton27, ToolButton38, ToolButton39, ToolButton88, ToolButton89});
    InserisciInBarra(v.ToolBar4, p.ToolButton71, {ToolButton77});
    // This object is the context of these connections, so they end when it is destroyed.
    connect(ToolButton26, &QToolButton::clicked, this, [&f] { ToolButton26Click(f); });
    connect(ToolButton27, &QToolButton::clicked, this, [&f] { ToolButton27Click(f); });
    connect(ToolButton38, &QToolButton::clicked, this, [&f] { ToolButton38Click(f); });
    connect(ToolButton39, &QToolButton::clicked, this, [&f] { ToolButton39Click(f); });
    connect(ToolButton77, &QToolButton::clicked, this, [&f] { ToolButton77Click(f); });
    connect(ToolButton88, &QToolButton::clicked, this, [&f] { DXFdelsolodisegnovisualizzato1Click(f); });
    connect(ToolButton89, &QToolButton::clicked, this, [&f] { EsportainDXF1Click(f); });

    PopupMenu_TgRis = menuTabella(tagli, "PopupMenu_TgRis", v.StringGrid_TgRis, ToolButton99);
    QMenu* m = PopupMenu_TgRis;
    // Created without a title; AggiornaSuggerimentiComandi fills it in, and CreaComandiUscitaPiani
    // calls that right after construction.
    Visualizza1 = m->addMenu(QString());
    Visualizza1->setObjectName(QStringLiteral("Visualizza1"));
    // The items of the navigation buttons, enabled as they are.
    struct VocePiano {
        const char* nome;
        const char* didascalia;
        QToolButton* pulsante;
    };
    const VocePiano piani[] = {{"Visualizzaprimopannello1", "Iniziale", v.ToolButton_Iniz},
                               {"Precedentediverso1", "Precedente diverso", v.ToolButton_PrecDiv},
                               {"Precedente1", "Precedente", v.ToolButton_Prec},
                               {"Successivo1", "Successivo", v.ToolButton_Succ},
                               {"Successivodiverso1", "Successivo diverso", v.ToolButton_SuccDiv},
                               {"Finale1", "Finale", v.ToolButton_Fine}};
    for (const VocePiano& vp : piani) {
        // Copied out of the table so that the lambdas hold the button pointer itself. The table is
        // local and gone once the constructor returns.
        QToolButton* pulsantePiano = vp.pulsante;
        // The item presses the button instead of repeating its action, so both follow one path,
        // and a disabled button ignores the click.
        QAction* a = voce(Visualizza1, vp.nome, vp.didascalia, [pulsantePiano] { pulsantePiano->click(); });
        connect(Visualizza1, &QMenu::aboutToShow, a, [a, pulsantePiano] { a->setEnabled(pulsantePiano->isEnabled()); });
    }
    Stampasolodisegnovisualizzato1 =
        voce(m, "Stampasolodisegnovisualizzato1", "Stampa solo disegno visualizzato", [&f] { ToolButton26Click(f); });
    Stampatuttiidisegni1 = voce(m, "Stampatuttiidisegni1", "Stampa tutti i disegni", [&f] { ToolButton27Click(f); });
    StampaRiepilogoPianodiTaglio1 = voce(m, "StampaRiepilogoPianodiTaglio1", "Stampa Riepilogo Piano di Taglio",
                                         [&f] { StampaRiepilogo(f); });
    PDFdelsolodisegnovisualizzato1 = voce(m, "PDFdelsolodisegnovisualizzato1", "PDF del solo disegno visualizzato",
                                          [&f] { ToolButton38Click(f); });
    PDFdituttiidisegni1 = voce(m, "PDFdituttiidisegni1", "PDF di tutti i disegni", [&f] { ToolButton39Click(f); });
    DXFdelsolodisegnovisualizzato1 = voce(m, "DXFdelsolodisegnovisualizzato1", "DXF del solo disegno visualizzato",
                                          [&f] { DXFdelsolodisegnovisualizzato1Click(f); });
    DXFdituttiidisegni1 = voce(m, "DXFdituttiidisegni1", "DXF di tutti i disegni", [&f] { EsportainDXF1Click(f); });
    // The flag tells the two tables apart: false from this menu, true from the one of the Totali
    // page.
    Salvacome1 = voce(m, "Salvacome1", "Salva come", [&f] { SalvaComeRisultati(f, false); });
    StampaTabella1 = voce(m, "StampaTabella1", "Stampa Tabella", [&f] { StampaTabellaTagli(f); });
    Etichettetuttiidisegni1 = voce(m, "Etichettetuttiidisegni1", "Etichette tutti i disegni",
                                   [&f] { EtichetteRisultati(f, RisultatoProdotti); });
    // The zoom items also press the buttons of the plan view, so steps and limits are kept in one
    // place.
    Zoom1 = voce(m, "Zoom1", "Zoom -", [&p] { p.ToolButton54->click(); });
    Zoom2 = voce(m, "Zoom2", "Zoom +", [&p] { p.ToolButton55->click(); });
    Zoom1001 = voce(m, "Zoom1001", "Zoom 100%", [&f] { Zoom1001Click(f); });
    Diminuisceilcaratteredellescritte1 = voce(m, "Diminuisceilcaratteredellescritte1",
                                              "Diminuisce il carattere delle scritte",
                                              [&p] { p.ToolButton8_CarMeno->click(); });
    Aumentailcaratteredellescritte1 = voce(m, "Aumentailcaratteredellescritte1", "Aumenta il carattere delle scritte",
                                           [&p] { p.ToolButton8_CarPiu->click(); });
    Anteprima2 = voce(m, "Anteprima2", "Anteprima singola", [&f] { AnteprimaPianoCorrente(f); });
    Anteprimamultipla1 = voce(m, "Anteprimamultipla1", "Anteprima multipla", [&f] { ToolButton77Click(f); });
    // Items of a command that has a button are enabled as the button is.
    connect(m, &QMenu::aboutToShow, this, [this, &v, &p] {
        Stampatuttiidisegni1->setEnabled(ToolButton27->isEnabled());
        PDFdituttiidisegni1->setEnabled(ToolButton39->isEnabled());
        DXFdituttiidisegni1->setEnabled(ToolButton89->isEnabled());
        Salvacome1->setEnabled(v.ToolButton25->isEnabled());
        Etichettetuttiidisegni1->setEnabled(v.ToolButton63->isEnabled());
        Anteprima2->setEnabled(p.ToolButton71->isEnabled());
    });

    // ---- Totali page: a tool bar above the totals table ----
    QWidget* totali = v.StringGrid_RisTot->parentWidget();
    auto* barraTotali = new QToolBar(totali);
    barraTotali->setObjectName(QStringLiteral("ToolBar5"));
    ToolButton29 = pulsante(barraTotali, "ToolButton29");
    ToolButton94 = pulsante(barraTotali, "ToolButton94");
    barraTotali->addWidget(ToolButton29);
    barraTotali->addWidget(ToolButton94);
    // Index 0 puts the bar above the table. With any other kind of layout the bar is not inserted.
    if (auto* l = qobject_cast<QVBoxLayout*>(totali->layout()))
        l->insertWidget(0, barraTotali);
    connect(ToolButton94, &QToolButton::clicked, this, [&f] { ToolButton94Click(f); });
    PopupMenu_RisTot = menuTabella(totali, "PopupMenu_RisTot", v.StringGrid_RisTot, ToolButton29);
    // Its caption is provisional: AggiornaSuggerimentiComandi replaces it with the same text as
    // the item of the Tagli page.
    Salvacome_RisTot = voce(PopupMenu_RisTot, "Salvacome_RisTot", "Salva come", [&f] { SalvaComeRisultati(f, true); });
    PDFdituttiidisegni_RisTot =
        voce(PopupMenu_RisTot, "PDFdituttiidisegni_RisTot", "PDF di tutti i disegni", [&f] { ToolButton94Click(f); });
    Stampariepilogopianoditaglio_RisTot = voce(PopupMenu_RisTot, "Stampariepilogopianoditaglio_RisTot",
                                               "Stampa riepilogo piano di taglio", [&f] { StampaRiepilogo(f); });
    Etichettepezziprodotti_RisTot = voce(PopupMenu_RisTot, "Etichettepezziprodotti_RisTot", "Etichette pezzi prodotti",
                                         [&f] { EtichetteRisultati(f, RisultatoProdotti); });
    // Find and sort in the totals table, through the window's commands.
    for (const auto& [nome, didascalia, comando] :
         {std::tuple{"Trova_RisTot", "Trova  ...", "ToolButton75Click"},
          std::tuple{"rovasuccessivo_RisTot", "Trova successivo", "ToolButton76Click"},
          std::tuple{"Ordinacrescente_RisTot", "Ordina crescente", "ToolButton85Click"},
          std::tuple{"Ordinadecrescente_RisTot", "Ordina decrescente", "ToolButton86Click"}})
        voce(PopupMenu_RisTot, nome, didascalia,
             [&f, id = QString::fromLatin1(comando)] { EseguiComando(f, id, 0); });
    // This menu takes its save state from the window's action for the totals, not from the tool
    // button used by the Tagli menu.
    connect(PopupMenu_RisTot, &QMenu::aboutToShow, this, [this, &f] {
        Salvacome_RisTot->setEnabled(f.SalvaComeTotali->isEnabled());
        PDFdituttiidisegni_RisTot->setEnabled(ToolButton94->isEnabled());
    });

    // "Anteprima" of the Piano di taglio menu is a row of the command table.
    Anteprima1 = f.findChild<QAction*>(QStringLiteral("Anteprima1"));
}

ComandiUscitaPiani* CreaComandiUscitaPiani(TForm1& f)
{
    // Both views supply bars, tables and buttons to the constructor, so nothing is built until
    // both are there. The caller gets null in that case.
    if (!f.VistaRis || !f.VistaPiano)
        return nullptr;
    // Stored before the two calls below, as both return at once while this pointer is empty.
    f.VistaPiano->Comandi = new ComandiUscitaPiani(f);
    AggiornaSuggerimentiComandi(f, f.SalvaComeTagli->text(), f.SalvaComeTagli->isEnabled());
    // The commands for all plans start disabled and wait for a later call with true.
    AbilitaComandiTuttiPiani(f, false);
    return f.VistaPiano->Comandi;
}

void AbilitaComandiTuttiPiani(TForm1& f, bool tutti)
{
    if (!f.VistaPiano || !f.VistaPiano->Comandi)
        return;
    ComandiUscitaPiani& c = Comandi(f);
    // A widget on a tool bar is shown and hidden through its action, which
    // also gives it the action's enabled state: the buttons are enabled
    // after it.
    const bool catalogo = bool(MostraElencoPdT);
    QToolBar* barra = f.VistaRis->ToolBar4;
    // The bar's own action for the button has to be found first, because hiding the widget
    // directly would not last on a tool bar.
    for (QAction* a : barra->actions())
        if (barra->widgetForAction(a) == c.ToolButton77)
            a->setVisible(catalogo);
    c.Anteprima1->setVisible(catalogo);
    c.Anteprimamultipla1->setVisible(catalogo);
    // The menu items for printing, PDF and DXF are not set here; they copy these buttons when the
    // menu opens.
    for (QToolButton* b : {c.ToolButton27, c.ToolButton39, c.ToolButton77, c.ToolButton89})
        b->setEnabled(tutti);
    // On other pages the state of the two preview actions is left as it is.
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
    // A name without an entry yields a default value, so its button ends up with an empty tooltip
    // instead of failing.
    for (QToolButton* b : {c.ToolButton26, c.ToolButton27, c.ToolButton38, c.ToolButton39, c.ToolButton94,
                           c.ToolButton88, c.ToolButton89})
        b->setToolTip(composte.value(b->objectName()).Suggerimento);
    c.ToolButton77->setToolTip(tra("Visualizza le anteprime dei diversi piani di taglio"));
    c.Visualizza1->setTitle(composte.value(QStringLiteral("Visualizza1")).Didascalia);
    c.Salvacome1->setText(salvaCome);
    // Only the Tagli item takes the state here. The one for the totals gets just the caption and
    // reads its state when its menu opens.
    c.Salvacome1->setEnabled(salvabile);
    c.Salvacome_RisTot->setText(salvaCome);
}

void ToolButton26Click(TForm1&)
{
    // Filled at each click, so the run works on what the window shows at that moment and not on an
    // earlier state.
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
    // The first argument is false here and true for the PDF of all drawings.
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
    // Differs from the command of the Tagli page only in the second argument, which is true for
    // the Totali page.
    rSorgentePiani s;
    if (Sorgente(s))
        AvviaCreaPdf(true, true, false, s);
}

void EsportaDxfDisegni(bool tutti, const rSorgentePiani& sorgente)
{
    // Reset before the first drawing is exported, so that each export counts from the start.
    AzzeraConteggioDxf();
    std::vector<rPianoInStampa> piani;
    if (tutti) {
        // The drawing options are shared state, so they are chosen before the plans are collected
        // and drawn.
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
        // The plan holds only a number, so its stock record is looked up again, and a plan without
        // one is skipped.
        const Nodo usato = CercaPiano(ListePiano.ListaUtilizzati, p.Piano);
        if (usato != NessunNodo)
            EsportaDxf(p.Titolo, ListePiano.ListaUtilizzati[usato]);
    }
    // Restores the screen options after an export of all plans; otherwise the window would go on
    // drawing with those for print.
    OpzioniDisegnoVideo();
    // Runs even when no plan was exported, for instance when the source cannot list all plans.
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

void ToolButton77Click(TForm1& f)
{
    int64_t piano = 0;
    // The order of the tests matters: with no plans or no hook the list is not opened. A false
    // result from it also leaves the shown plan alone.
    if (NumeroPiani <= 0 || !MostraElencoPdT || !MostraElencoPdT(DiagonaleDisegno(f), piano))
        return;
    // The list returns a plan number while the view expects a position. A number found in no
    // record gives 0, and nothing is shown.
    const int64_t posizione = PosizioneDelPiano(ListePiano, piano);
    if (posizione > 0)
        VisualizzaPianoDiTaglio(f, false, posizione);
}

void Zoom1001Click(TForm1& f)
{
    // The text factor is written directly, while the drawing factor goes through ApplicaZoom, so
    // both end at 1.
    Zoom.Testo = 1;
    ApplicaZoom(f, 1);
}

} // namespace bralvo
