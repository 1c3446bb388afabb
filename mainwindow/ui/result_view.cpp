// The widgets of the Tagli and Totali pages and their binding to the result
// logic.
#include "mainwindow/command_pictures.h"
#include "mainwindow/command_table.h"
#include "mainwindow/shell_rules.h"
#include "mainwindow/ui/result_view.h"

#include "cutting/plan_queries.h"
#include "cutting/run_control.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/program_parameters.h"
#include "foundation/rounding_codes.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/composed_captions.h"
#include "mainwindow/job_files.h"
#include "mainwindow/plan_navigation.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/table_columns.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/plan_output_commands.h"
#include "materials/materials_services.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStringListModel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace bralvo {

bool EventiOpzioni = true;

namespace {

// The literals hold characters outside ASCII, such as the curly apostrophe, so they are read as
// UTF-8 before the translation is looked up.
QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }

// Hands back the pointer in its own type, so a widget is created, named and stored in one
// expression. The names are more than labels: findChild looks up GroupBox4 and GroupBox_TgRis by
// them, and a changed name would silently leave those titles unset.
template <class W>
W* nome(W* w, const char* n)
{
    w->setObjectName(QString::fromLatin1(n));
    return w;
}

// Shows the text as given, unlike casella, which translates its own: a caller with a fixed caption
// passes it through tra first.
QLabel* etichetta(QWidget* padre, const char* n, const QString& testo = {})
{
    return nome(new QLabel(testo, padre), n);
}

// Takes the untranslated caption and translates it here, so callers must not do so again.
QCheckBox* casella(QWidget* padre, const char* n, const char* testo)
{
    return nome(new QCheckBox(tra(testo), padre), n);
}

// The six result types in a grid of `righe` rows, filled column by column.
std::array<QRadioButton*, 6> gruppoTipi(QGroupBox* gruppo, QButtonGroup*& pulsanti, int righe)
{
    std::array<QRadioButton*, 6> voci{};
    // A layout built with the group as its parent becomes the group's layout, which is how
    // inColonne finds it later.
    auto* l = new QGridLayout(gruppo);
    pulsanti = new QButtonGroup(gruppo);
    // The array has six places, so NumeroTipiRisultato must not exceed six.
    for (int i = 0; i < NumeroTipiRisultato; ++i) {
        voci[size_t(i)] = new QRadioButton(DFT(DidascaliaTipo(i)), gruppo);
        // The button's id is the result type itself; the idClicked handlers store it in the
        // options as it comes.
        pulsanti->addButton(voci[size_t(i)], i);
        // With three rows, type 4 lands in row 1, column 1; with as many rows as types, all stand
        // in column 0.
        l->addWidget(voci[size_t(i)], i % righe, i / righe);
    }
    return voci;
}

// The option boxes of the Tagli page stand this many to a column: three fit
// the plan table's panel at its least height, so every choice shows whole
// beside the table instead of scrolling out of sight.
constexpr int kRigheOpzioniTagli = 3;

// Boxes added to a group's grid after `dopo` items, column by column.
void inColonne(QGroupBox* gruppo, std::initializer_list<QWidget*> caselle, int dopo)
{
    // The cast is unchecked: the group must already have a grid layout, from gruppoTipi or set by
    // the caller.
    auto* l = static_cast<QGridLayout*>(gruppo->layout());
    l->setContentsMargins(6, 2, 6, 2);
    l->setVerticalSpacing(2);
    l->setHorizontalSpacing(12);
    // Counting goes on after the items already there: with six radio buttons before it, the first
    // box has index 6 and opens the third column at row 0.
    int i = dopo;
    for (QWidget* w : caselle) {
        l->addWidget(w, i % kRigheOpzioniTagli, i / kRigheOpzioniTagli);
        ++i;
    }
}

// The scroll box of the option boxes beside the plan table: it asks for the
// whole of its boxes, so a window with room shows them all without scrolling,
// yet it lets a narrow window have it narrower.
class ScorrimentoOpzioni final : public QScrollArea {
public:
    explicit ScorrimentoOpzioni(QWidget* padre)
        : QScrollArea(padre)
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
    }

    // QScrollArea's own hint is bounded by a size taken from the font, so the content's hint is
    // given instead. Until setWidget there is no content and the base answers.
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
    // Without a zero minimum the layout could not press the panel below the base class's minimum,
    // and the window would have to stay wider.
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    // Captions in another language change the boxes' widths: the panel
    // lays itself out again for them.
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // QScrollArea installs itself as event filter on its content in setWidget, so the
        // content's events arrive here without further wiring. updateGeometry makes the outer
        // layout ask for sizeHint again; the event still goes on to the base, which resizes the
        // content.
        if (oggetto == widget() && evento->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(oggetto, evento);
    }
};

// A click on the position label asks for a position.
class ClicPosizione final : public QObject {
public:
    // The label watched is passed as parent, so the filter is deleted together with it.
    ClicPosizione(TForm1& f, QObject* padre)
        : QObject(padre)
        , m_form(f)
    {
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // Acts on the release of the left button and consumes that event; other events go on to
        // the label.
        if (evento->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
            Label3Click(m_form);
            return true;
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    TForm1& m_form;
};

// The state of the option boxes into the result state.
void opzioniInStato(TForm1& f)
{
    rRisultati& r = Risultati;
    // The table functions read Risultati and not f.Opzioni, so this copy has to come before each
    // filling, or a choice just made would have no effect.
    r.TipoTagli = f.Opzioni.TabellaPiano;
    r.TipoTotali = f.Opzioni.TipologiaTotali;
    r.RaggruppaTotali = f.Opzioni.Raggruppa;
    r.RaggruppaTagli = f.Opzioni.RaggruppaTagli;
    r.PerPannello = f.Opzioni.PerPannello;
    r.Singolo = f.Opzioni.Singolo;
    r.Elenco = f.Opzioni.ElencoTotali;
    r.Riepilogo.NonUltimoPannello = f.Opzioni.NonUltimoPannello;
    r.Riepilogo.PercentualePezzi = f.Opzioni.PercentualePezzi;
    // Comes from the working settings and not from a box: it tells whether the percentage on
    // pieces is offered, while the line above tells whether it is chosen.
    r.Riepilogo.PercentualePezziVisibile = DirLavoro.PercentualiPezziProdotti;
    // The option counts only while its box is offered. isHidden is true only for a box hidden on
    // purpose, whereas isVisible would also be false whenever another page is in front.
    r.Riepilogo.NonUltimoResto = f.Opzioni.NonUltimoResto && f.VistaRis->CheckBox_NoRst
                              && !f.VistaRis->CheckBox_NoRst->isHidden();
}

// Copies the texts kept in Risultati into the labels of both pages, so it must follow the filling
// of the totals table. The page header of Tagli repeats percentages of the summary: Label12, for
// instance, goes to Label12, to Label12b and to the status bar.
void mostraEtichette(TForm1& f)
{
    VistaRisultati& v = *f.VistaRis;
    const rEtichetteTotali& e = Risultati.Etichette;
    const std::pair<QLabel*, QString> testi[] = {
        {v.Label4, e.Label4},   {v.Label5, e.Label5},   {v.Label8, e.Label8},     {v.Label9, e.Label9},
        {v.Label11, e.Label11}, {v.Label12, e.Label12}, {v.Label14, e.Label14},   {v.Label15, e.Label15},
        {v.Label17, e.Label17}, {v.Label18, e.Label18}, {v.Label17t, e.Label17t}, {v.Label18t, e.Label18t},
        {v.Label12_Prec, Risultati.Label12Prec},        {v.Label12b, e.Label12},  {v.Label26, Risultati.TotaliTabella},
        {v.Label18tb, e.Label18t},                      {v.Label15b, e.Label15},  {v.Label18b, e.Label18},
        {v.Label_nf_Ord, f.Tabelle.Ord.NomeFile}};
    for (const auto& [l, testo] : testi)
        l->setText(testo);
    // MostraStatoRisultati looks at this box's visibility when it decides whether to offer
    // CheckBox_NoRst.
    v.CheckBox_NoUltm->setVisible(e.NoUltmVisibile);
    f.StatusBar1[1]->setText(e.Label12);
}

// The Tagli page: the plan tool bar, the plan's name and percentages, the plan
// drawing with its options, the plan table and the status bar. Answers the
// buttons of the table's types.
QButtonGroup* creaSchedaTagli(TForm1& f, VistaRisultati* v)
{
    QWidget* tagli = f.TabSheet2_Tagl;
    auto* lt = new QVBoxLayout(tagli);
    // The plan tool bar: what does not fit goes to its overflow menu rather
    // than widening the window.
    v->ToolBar4 = nome(new QToolBar(tagli), "ToolBar4");
    // The bar gets its buttons here, so PulsanteBarra can be asked for them by name only
    // afterwards.
    f.CreaBarraComandi(v->ToolBar4, rVoceComando::Luogo::BarraTagli);
    v->ToolButton_Iniz = PulsanteBarra(v->ToolBar4, "ToolButton_Iniz");
    v->ToolButton_PrecDiv = PulsanteBarra(v->ToolBar4, "ToolButton_PrecDiv");
    v->ToolButton_Prec = PulsanteBarra(v->ToolBar4, "ToolButton_Prec");
    v->ToolButton_Succ = PulsanteBarra(v->ToolBar4, "ToolButton_Succ");
    v->ToolButton_SuccDiv = PulsanteBarra(v->ToolBar4, "ToolButton_SuccDiv");
    v->ToolButton_Fine = PulsanteBarra(v->ToolBar4, "ToolButton_Fine");
    // The plan position stands between the backward and forward buttons.
    v->Label3 = etichetta(tagli, "Label3", QStringLiteral("0/0"));
    // insertWidget places the label before the action given, here the one that steps forward.
    v->ToolBar4->insertWidget(v->ToolButton_Succ->defaultAction(), v->Label3);
    lt->addWidget(v->ToolBar4);
    // The plan's name and the percentages of the plans on a strip of their
    // own: in the tool bar a narrow window sent them to its overflow menu.
    auto* striscia = nome(new QWidget(tagli), "Panel19");
    auto* ls = new QHBoxLayout(striscia);
    ls->setContentsMargins(4, 0, 4, 0);
    ls->setSpacing(0);
    // A long name is cut at the right rather than widening the window.
    v->Label_nf_Ord = etichetta(striscia, "Label_nf_Ord");
    v->Label_nf_Ord->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ls->addWidget(v->Label_nf_Ord, 1);
    // The percentages, each after its caption and apart from the next.
    v->Label18tb = etichetta(striscia, "Label18tb");
    v->Label15b = etichetta(striscia, "Label15b");
    v->Label18b = etichetta(striscia, "Label18b");
    v->Label12b = etichetta(striscia, "Label12b");
    const std::pair<const char*, QLabel*> percentuali[] = {
        {"Tagli ", v->Label18tb}, {"Resti ", v->Label15b}, {"Sfrido ", v->Label18b}, {"Totale ", v->Label12b}};
    // Runs parallel to the list above, with p as common index: the two must keep the same length
    // and order, so that "Tagli " stays Label30.
    const char* nomiPercentuali[] = {"Label30", "Label31", "Label32", "Label33"};
    int p = 0;
    for (const auto& [didascalia, valore] : percentuali) {
        ls->addSpacing(16);
        ls->addWidget(etichetta(striscia, nomiPercentuali[p++], tra(didascalia)));
        ls->addSpacing(4);
        ls->addWidget(valore);
    }
    lt->addWidget(striscia);
    auto* divisore = nome(new QSplitter(Qt::Vertical, tagli), "Splitter2");
    v->Image1 = etichetta(divisore, "Image1");
    v->Image1->setAlignment(Qt::AlignCenter);
    divisore->addWidget(v->Image1);
    auto* pannello = nome(new QWidget(divisore), "Panel_Tg");
    auto* lp = new QHBoxLayout(pannello);
    auto* gruppoTabella = nome(new QGroupBox(pannello), "GroupBox_TgRis");
    auto* lg = new QHBoxLayout(gruppoTabella);
    lg->setContentsMargins(2, 2, 2, 2);
    v->StringGrid_TgRis = nome(new GridView(Risultati.Tagli, gruppoTabella), "StringGrid_TgRis");
    // The style is worked out from f.Tabelle whenever a cell asks for it. A change there therefore
    // needs a repaint and no refill. The window is held by reference and must outlive the grid.
    v->StringGrid_TgRis->setCellStyle([&f](const StringGrid&, int c, int r) {
        return StileCellaTabella(f.Tabelle, TabTagli, c, r);
    });
    auto* comandiTabella = nome(new QToolBar(gruppoTabella), "ToolBar_TgRis");
    comandiTabella->setOrientation(Qt::Vertical);
    f.CreaBarraComandi(comandiTabella, rVoceComando::Luogo::PulsantiTagli);
    v->ToolButton25 = PulsanteBarra(comandiTabella, "ToolButton25");
    v->ToolButton33 = PulsanteBarra(comandiTabella, "ToolButton33");
    v->ToolButton63 = PulsanteBarra(comandiTabella, "ToolButton63");
    // Until the table shows a type, whose name the hints then take.
    v->ToolButton25->defaultAction()->setToolTip(tra("Salva come commessa i dati visualizzati in tabella"));
    v->ToolButton33->defaultAction()->setToolTip(tra("Consente la stampa dei dati visualizzati in tabella"));
    lg->addWidget(comandiTabella, 0, Qt::AlignTop);
    lg->addWidget(v->StringGrid_TgRis, 1);
    // The table scrolls its columns: it takes the room the option boxes
    // leave, not the other way round.
    gruppoTabella->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lp->addWidget(gruppoTabella, 1);
    // The option boxes beside the table, in columns as high as the panel
    // allows at its least height. They scroll only in a window too narrow
    // for them, rather than making the window wider.
    auto* scorriOpzioni = nome(new ScorrimentoOpzioni(pannello), "Panel9");
    auto* contenitore = new QWidget(scorriOpzioni);
    auto* opzioni = new QHBoxLayout(contenitore);
    opzioni->setContentsMargins(0, 0, 0, 0);
    v->GroupBox7 = nome(new QGroupBox(tra(" Visualizza in tabella i dati del "), contenitore), "GroupBox7");
    QButtonGroup* tipiTagli = nullptr;
    // Three rows put the six types in two columns; the three boxes added below make the third.
    v->RadioGroup1 = gruppoTipi(v->GroupBox7, tipiTagli, kRigheOpzioniTagli);
    v->CheckBox_VisSing = casella(v->GroupBox7, "CheckBox_VisSing", "Pannello");
    v->CheckBox_VisPdT = casella(v->GroupBox7, "CheckBox_VisPdT", "Piano di Taglio");
    v->CheckBox1_TgRis = casella(v->GroupBox7, "CheckBox1_TgRis", "Raggruppa");
    inColonne(v->GroupBox7, {v->CheckBox_VisSing, v->CheckBox_VisPdT, v->CheckBox1_TgRis}, NumeroTipiRisultato);
    opzioni->addWidget(v->GroupBox7, 0, Qt::AlignTop);
    auto* disegna = nome(new QGroupBox(tra("Disegna"), contenitore), "GroupBox1");
    // inColonne expects the group to have a grid already.
    new QGridLayout(disegna);
    v->CheckBox_VisPez = casella(disegna, "CheckBox_VisPez", "Pezzi");
    v->CheckBox_VisTgl = casella(disegna, "CheckBox_VisTgl", "Tagli");
    v->CheckBox_VisScr = casella(disegna, "CheckBox_VisScr", "Scritte");
    v->CheckBox_VisRes = casella(disegna, "CheckBox_VisRes", "Resti");
    v->CheckBox_VisCol = casella(disegna, "CheckBox_VisCol", "Colori");
    v->CheckBox_VisFto = casella(disegna, "CheckBox_VisFto", "Foto");
    // Not kept with the plan nor in the settings: ticked at every start.
    v->CheckBox_NumVisTgl = casella(disegna, "CheckBox_NumVisTgl", "N.");
    v->CheckBox_NumVisTgl->setChecked(true);
    v->CheckBox_NumVisTgl->setToolTip(tra("Per visualizzare la numerazione progressiva dei Tagli"));
    // Seven boxes counted from 0: the last has index 6 and stands alone at the top of the third
    // column.
    inColonne(disegna, {v->CheckBox_VisPez, v->CheckBox_VisTgl, v->CheckBox_VisScr, v->CheckBox_VisRes,
                        v->CheckBox_VisCol, v->CheckBox_VisFto, v->CheckBox_NumVisTgl}, 0);
    opzioni->addWidget(disegna, 0, Qt::AlignTop);
    opzioni->addStretch(1);
    // Set once the container has its layout, as QScrollArea requires. From here on
    // ScorrimentoOpzioni also receives the container's layout requests.
    scorriOpzioni->setWidget(contenitore);
    lp->addWidget(scorriOpzioni);
    divisore->addWidget(pannello);
    lt->addWidget(divisore, 1);
    // The plan's caption and its area line side by side, one line of the
    // page's height for the drawing to keep. A narrow window cuts the area
    // line at the right rather than growing past the screen.
    auto* stato = new QHBoxLayout;
    stato->setSpacing(24);
    for (size_t i = 0; i < v->StatusBar2.size(); ++i) {
        v->StatusBar2[i] = new QLabel(tagli);
        // The index serves as stretch: 0 for the caption, which keeps its own width, and 1 for the
        // area line, which takes the rest.
        stato->addWidget(v->StatusBar2[i], int(i));
    }
    v->StatusBar2[1]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lt->addLayout(stato);
    return tipiTagli;
}

// The Totali page: the summary, the materials, the options and the totals
// table beside them. Answers the buttons of the table's types.
QButtonGroup* creaSchedaTotali(TForm1& f, VistaRisultati* v)
{
    QWidget* totali = f.TabSheet3_Tot;
    auto* lo = new QHBoxLayout(totali);
    auto* divisoreTotali = nome(new QSplitter(Qt::Horizontal, totali), "Splitter3");
    // Without this a side dragged far enough would snap to nothing.
    divisoreTotali->setChildrenCollapsible(false);
    lo->addWidget(divisoreTotali);
    auto* scorri = nome(new QScrollArea(divisoreTotali), "Panel10");
    scorri->setWidgetResizable(true);
    auto* sinistra = new QWidget(scorri);
    auto* ls = new QVBoxLayout(sinistra);
    auto* riepilogo = nome(new QGroupBox(tra("Riepilogo"), sinistra), "GroupBox2");
    auto* lr = new QGridLayout(riepilogo);
    int riga = 0;
    // Adds one row of the summary, with the caption in column 0, the value in column 1 and, when b
    // is given, a percentage in column 2, then moves riga on. The labels made are handed back
    // through a and b.
    const auto rigaRiepilogo = [&](const char* didascalia, const char* nomeDid, QLabel*& a, const char* nomeA,
                                   QLabel** b, const char* nomeB) {
        lr->addWidget(etichetta(riepilogo, nomeDid, didascalia ? tra(didascalia) : QString()), riga, 0);
        a = etichetta(riepilogo, nomeA);
        lr->addWidget(a, riga, 1);
        if (b) {
            *b = etichetta(riepilogo, nomeB);
            lr->addWidget(*b, riga, 2);
        }
        ++riga;
    };
    QLabel* vuota = nullptr;
    // This row is built by hand because its caption is itself a label whose text changes with the
    // results.
    v->Label4 = etichetta(riepilogo, "Label4");
    lr->addWidget(v->Label4, riga, 0);
    v->Label5 = etichetta(riepilogo, "Label5");
    lr->addWidget(v->Label5, riga++, 1);
    rigaRiepilogo("Pezzi prodotti", "Label7", v->Label8, "Label8", &v->Label9, "Label9");
    rigaRiepilogo("Tagli", "Label16t", v->Label17t, "Label17t", &v->Label18t, "Label18t");
    rigaRiepilogo("Resti utilizzabili", "Label13", v->Label14, "Label14", &v->Label15, "Label15");
    rigaRiepilogo("Sfridi", "Label16", v->Label17, "Label17", &v->Label18, "Label18");
    rigaRiepilogo("Totale", "Label10", v->Label11, "Label11", &v->Label12, "Label12");
    v->Label12_Prec = etichetta(riepilogo, "Label12_Prec");
    v->Label12_Prec->setToolTip(tra("Percentuale relativa all’ottimizzazione precedente"));
    // Column 2 of the next row sets the earlier percentage right below Label12, the total it is
    // compared with.
    lr->addWidget(v->Label12_Prec, riga++, 2);
    (void)vuota;
    v->CheckBox_NoUltm = casella(riepilogo, "CheckBox_NoUltm", "Non considerare l'ultimo pannello");
    v->CheckBox_ppp = casella(riepilogo, "CheckBox_ppp", "Calcolo % sui pezzi prodotti");
    v->CheckBox_NoRst = casella(riepilogo, "CheckBox_NoRst", "Non considerare l’ultimo resto");
    for (QWidget* w : {v->CheckBox_NoUltm, v->CheckBox_ppp, v->CheckBox_NoRst})
        lr->addWidget(w, riga++, 0, 1, 3);
    v->Button1 = nome(new QPushButton(tra("Stampa"), riepilogo), "Button1");
    lr->addWidget(v->Button1, riga++, 0);
    ls->addWidget(riepilogo);
    auto* tipi = nome(new QGroupBox(tra(" Tipologia da visualizzare in tabella "), sinistra), "RadioGroup2");
    QButtonGroup* tipiTotali = nullptr;
    // As many rows as types, hence a single column.
    v->RadioGroup2 = gruppoTipi(tipi, tipiTotali, NumeroTipiRisultato);
    ls->addWidget(tipi);
    v->CheckBox1_Raggr = casella(sinistra, "CheckBox1_Raggr", "Raggruppa");
    v->CheckBox_RgxPan = casella(sinistra, "CheckBox_RgxPan", "x Pannello");
    v->ComboBox2 = nome(new QComboBox(sinistra), "ComboBox2");
    // The index of the item is what f.Opzioni.ElencoTotali stores, so the order of the three must
    // not change.
    v->ComboBox2->addItems({tra("   tutti"), tra("solo i Resti"), tra("solo i Pannelli")});
    auto* materiali = nome(new QGroupBox(QStringLiteral(" ") + tra("Visualizza/Stampa ...") + QStringLiteral("  "), sinistra),
                           "GroupBox_Mat");
    // The list stands in its own scrolling box, as tall as the list; the
    // page scrolls rather than squeezing it.
    v->ScrollBox2 = nome(new QScrollArea(materiali), "ScrollBox2");
    v->ScrollBox2->setWidgetResizable(true);
    v->ScrollBox2->setFrameShape(QFrame::NoFrame);
    v->RadioGroup_Mat = nome(new QListWidget(v->ScrollBox2), "RadioGroup_Mat");
    v->ScrollBox2->setWidget(v->RadioGroup_Mat);
    (new QVBoxLayout(materiali))->addWidget(v->ScrollBox2);
    for (QWidget* w : std::initializer_list<QWidget*>{v->CheckBox1_Raggr, v->CheckBox_RgxPan, v->ComboBox2})
        ls->addWidget(w);
    ls->addWidget(materiali);
    auto* elaborazione = nome(new QGroupBox(tra("Elaborazione"), sinistra), "GroupBox5");
    auto* le = new QVBoxLayout(elaborazione);
    v->Label29 = etichetta(elaborazione, "Label29");
    v->Label27 = etichetta(elaborazione, "Label27");
    v->Label21 = etichetta(elaborazione, "Label21");
    v->Label23 = etichetta(elaborazione, "Label23");
    v->ComboBox_Opt = nome(new QListView(elaborazione), "ComboBox_Opt");
    // The view owns the model. MostraMiglioramenti casts it back to this type without a check, so
    // another kind of model must not be set here.
    v->ComboBox_Opt->setModel(new QStringListModel(v->ComboBox_Opt));
    // Lets the view measure one item and take the others as equal, which a very long list needs to
    // stay quick.
    v->ComboBox_Opt->setUniformItemSizes(true);
    auto* valori = new QGridLayout;
    valori->addWidget(etichetta(elaborazione, "Label20", tra("Numero di Iterazioni")), 0, 0);
    valori->addWidget(v->Label21, 0, 1);
    valori->addWidget(etichetta(elaborazione, "Label22", tra("Tempo impiegato")), 1, 0);
    valori->addWidget(v->Label23, 1, 1);
    le->addWidget(v->Label29);
    le->addWidget(v->Label27);
    le->addLayout(valori);
    le->addWidget(v->ComboBox_Opt);
    ls->addWidget(elaborazione);
    scorri->setWidget(sinistra);
    divisoreTotali->addWidget(scorri);
    auto* destra = nome(new QGroupBox(divisoreTotali), "GroupBox4");
    auto* lde = new QVBoxLayout(destra);
    v->StringGrid_RisTot = nome(new GridView(Risultati.Totali, destra), "StringGrid_RisTot");
    v->StringGrid_RisTot->setCellStyle([&f](const StringGrid&, int c, int r) {
        return StileCellaTabella(f.Tabelle, TabTotali, c, r);
    });
    v->Label26 = etichetta(destra, "Label26");
    lde->addWidget(v->StringGrid_RisTot, 1);
    lde->addWidget(v->Label26);
    divisoreTotali->addWidget(destra);
    // Extra width goes to the side with the table.
    divisoreTotali->setStretchFactor(1, 1);
    divisoreTotali->setSizes({LarghezzaMinimaTotali, 1000});
    // The summary side never gets narrower than its controls need.
    QObject::connect(divisoreTotali, &QSplitter::splitterMoved, divisoreTotali, [divisoreTotali] {
        // Gives back to the summary what a drag took, keeping the sum. If the minimum were 300, a
        // drag to 200 and 900 would become 300 and 800. setSizes does not emit splitterMoved, so
        // the handler does not call itself.
        const QList<int> misure = divisoreTotali->sizes();
        if (misure.size() == 2 && misure[0] < LarghezzaMinimaTotali)
            divisoreTotali->setSizes({LarghezzaMinimaTotali, std::max(0, misure[0] + misure[1] - LarghezzaMinimaTotali)});
    });
    return tipiTotali;
}

// The tables, buttons and option boxes of both pages wired to the window's
// commands.
void collegaComandiRisultati(TForm1& f, VistaRisultati* v, QButtonGroup* tipiTagli, QButtonGroup* tipiTotali)
{
    // A click in the totals table names its column in the sort buttons'
    // hints and forgets the cell found.
    QObject::connect(v->StringGrid_RisTot, &GridView::cellClicked, &f, [&f] {
        SuggerimentiOrdinaTotali(f.Tabelle);
        for (const auto& [nome, testo] : {std::pair{"ToolButton85", f.Tabelle.SuggerimentoCrescente},
                                          {"ToolButton86", f.Tabelle.SuggerimentoDecrescente}})
            if (auto* a = f.findChild<QAction*>(QString::fromLatin1(nome)))
                a->setToolTip(testo);
        f.VistaRis->StringGrid_RisTot->viewport()->update();
    });
    v->Label3->setCursor(Qt::PointingHandCursor);
    // The filter turns a click on the label into Label3Click.
    v->Label3->installEventFilter(new ClicPosizione(f, v->Label3));
    QObject::connect(v->Button1, &QPushButton::clicked, &f, [&f] { StampaRiepilogoTotali(f); });
    // idClicked comes only from the user and not from setChecked, so this handler and the next
    // need no test of EventiOpzioni.
    QObject::connect(tipiTagli, &QButtonGroup::idClicked, &f, [&f](int id) {
        f.Opzioni.TabellaPiano = id;
        AggiornaSchedaTagli(f, true, id);
    });
    QObject::connect(tipiTotali, &QButtonGroup::idClicked, &f, [&f](int id) {
        f.Opzioni.TipologiaTotali = id;
        // -1 stands for "no new choice" of material; the type is passed because it is what
        // changed.
        RiempiTabellaTotali(f, -1, id);
    });
    // Ties a box to the option that campo points to. toggled is also emitted when code sets the
    // box, so EventiOpzioni keeps MostraStatoRisultati from starting a refill for each box it
    // sets. The last argument picks the page to refill.
    const auto spunta = [&f](QCheckBox* c, bool rOpzioniRisultati::*campo, bool totali) {
        QObject::connect(c, &QCheckBox::toggled, &f, [&f, campo, totali](bool stato) {
            if (!EventiOpzioni)
                return;
            f.Opzioni.*campo = stato;
            if (totali)
                RiempiTabellaTotali(f, -1, -1);
            else
                AggiornaSchedaTagli(f, true, -1);
        });
    };
    spunta(v->CheckBox1_Raggr, &rOpzioniRisultati::Raggruppa, true);
    spunta(v->CheckBox_RgxPan, &rOpzioniRisultati::PerPannello, true);
    spunta(v->CheckBox_NoUltm, &rOpzioniRisultati::NonUltimoPannello, true);
    spunta(v->CheckBox_ppp, &rOpzioniRisultati::PercentualePezzi, true);
    spunta(v->CheckBox_NoRst, &rOpzioniRisultati::NonUltimoResto, true);
    spunta(v->CheckBox1_TgRis, &rOpzioniRisultati::RaggruppaTagli, false);
    // The two boxes act as one choice. A click on the ticked one unticks it, but the handler
    // stores the same Singolo again and MostraStatoRisultati ticks it back, so one of the two is
    // always ticked.
    const auto vista = [&f](QCheckBox* c, bool singolo) {
        QObject::connect(c, &QCheckBox::clicked, &f, [&f, singolo] {
            f.Opzioni.Singolo = singolo;
            MostraStatoRisultati(f);
            AggiornaSchedaTagli(f, true, -1);
        });
    };
    vista(v->CheckBox_VisSing, true);
    vista(v->CheckBox_VisPdT, false);
    // activated is emitted on the user's choice only, so setCurrentIndex from code does not arrive
    // here.
    QObject::connect(v->ComboBox2, &QComboBox::activated, &f, [&f](int i) {
        f.Opzioni.ElencoTotali = i;
        RiempiTabellaTotali(f, -1, -1);
    });
    // Clearing the list reports row -1, which is no material and must not start a filling.
    QObject::connect(v->RadioGroup_Mat, &QListWidget::currentRowChanged, &f, [&f](int riga) {
        if (EventiOpzioni && riga >= 0)
            RiempiTabellaTotali(f, riga, -1);
    });
    QObject::connect(f.PageControl1, &QTabWidget::currentChanged, &f, [&f] {
        // A run fills the table itself when it ends.
        if (f.SchedaCorrente() == 3 && f.SchedaVisibile(3) && !OttimizzazioneInCorso)
            RiempiTabellaTotali(f, -1, -1);
        // The count moves only when the page is really shown, because it stands last in the
        // condition. With counts 0, 1 and 2 the page is refreshed; from the fourth showing on it
        // is not, and later changes arrive through VisualizzaPianoDiTaglio, which refills once the
        // count is above 0.
        if (f.SchedaCorrente() == 2 && f.SchedaVisibile(2) && f.VistaRis->MostreTagli++ < 3)
            AggiornaSchedaTagli(f, true, -1);
    });
}

} // namespace

// Needs the window's sheets, PageControl1 and the command rows to exist. The signals are connected
// before the first MostraStatoRisultati, which silences the option handlers, so the start fills no
// table.
void CreaVistaRisultati(TForm1& f)
{
    auto* v = new VistaRisultati;
    f.VistaRis = v;
    f.Tabelle.Tagli = &Risultati.Tagli;
    f.Tabelle.Totali = &Risultati.Totali;

    QButtonGroup* tipiTagli = creaSchedaTagli(f, v);
    QButtonGroup* tipiTotali = creaSchedaTotali(f, v);
    collegaComandiRisultati(f, v, tipiTagli, tipiTotali);

    MostraStatoRisultati(f);
}

// Sets the widgets from f.Opzioni, Risultati and Ultimo and decides which boxes are offered. It
// fills no table: callers that changed an option do that themselves.
void MostraStatoRisultati(TForm1& f)
{
    VistaRisultati& v = *f.VistaRis;
    // The former value is put back at the end, not simply true, so a call made while the events
    // are already off leaves them off.
    const bool eventi = EventiOpzioni;
    EventiOpzioni = false;
    const rOpzioniRisultati& o = f.Opzioni;
    // The stored option may be out of range, and the array has six places: 9 selects the last
    // button, -1 the first.
    v.RadioGroup1[size_t(std::clamp(o.TabellaPiano, 0, 5))]->setChecked(true);
    v.RadioGroup2[size_t(std::clamp(o.TipologiaTotali, 0, 5))]->setChecked(true);
    v.CheckBox_VisSing->setChecked(o.Singolo);
    v.CheckBox_VisPdT->setChecked(!o.Singolo);
    // The caption of the first type depends on whether one panel or the whole plan is listed.
    // Titles and hints are taken from this button's text, so they must be renewed after it.
    v.RadioGroup1[0]->setText(o.Singolo ? tra("Resti utilizzabili")
                                        : DFT(ParoleArticolo.Plurale + QStringLiteral(" Rimanenti")));
    v.CheckBox1_TgRis->setChecked(o.RaggruppaTagli);
    v.CheckBox1_Raggr->setChecked(o.Raggruppa);
    v.CheckBox_RgxPan->setChecked(o.PerPannello);
    // Grouping by panel is offered only for produced pieces that are grouped.
    v.CheckBox_RgxPan->setVisible(o.TipologiaTotali == RisultatoProdotti && o.Raggruppa);
    v.ComboBox2->setCurrentIndex(std::clamp(o.ElencoTotali, 0, 2));
    v.ComboBox2->setVisible(o.TipologiaTotali == RisultatoRimanenti);
    v.CheckBox_NoUltm->setChecked(o.NonUltimoPannello);
    v.CheckBox_ppp->setChecked(o.PercentualePezzi);
    v.CheckBox_ppp->setVisible(DirLavoro.PercentualiPezziProdotti);
    v.CheckBox_NoRst->setChecked(o.NonUltimoResto);
    // Offered when the last panel is not already left out and a last remnant is defined: with a
    // width of 500 and a height of 0 the box shows only in bar mode. isVisibleTo asks whether the
    // other box would show with its parent, so the answer holds while the page is behind another.
    v.CheckBox_NoRst->setVisible((!v.CheckBox_NoUltm->isVisibleTo(v.CheckBox_NoUltm->parentWidget()) || !o.NonUltimoPannello)
                                 && Parametri.UltimoRestoLarghezza > 0
                                 && (Parametri.UltimoRestoAltezza > 0 || ModoBarre));
    {
        // Clearing and filling the list changes its current row several times; the blocker keeps
        // the list from reporting that to anyone.
        const QSignalBlocker blocco(v.RadioGroup_Mat);
        v.RadioGroup_Mat->clear();
        v.RadioGroup_Mat->addItems(Risultati.Materiali);
        v.RadioGroup_Mat->setCurrentRow(int(Risultati.MaterialeScelto));
        // The list is as tall as its items; the page scrolls rather than
        // squeezing it. The frame goes with its list.
        v.RadioGroup_Mat->setFixedHeight(AltezzaElencoMateriali(Risultati.Materiali.size()));
        v.ScrollBox2->setMinimumHeight(v.RadioGroup_Mat->height());
        const bool elenco = ElencoMaterialiVisibile(Risultati.Materiali);
        // With no choice to offer, the list and the group around its scroll box both go.
        v.RadioGroup_Mat->setVisible(elenco);
        v.ScrollBox2->parentWidget()->setVisible(elenco);
    }
    // Ultimo is the source here, so ticks that have not yet gone into it are overwritten.
    v.CheckBox_VisPez->setChecked(Ultimo.VisPezzi);
    v.CheckBox_VisTgl->setChecked(Ultimo.VisTagli);
    v.CheckBox_VisScr->setChecked(Ultimo.VisScritte);
    v.CheckBox_VisRes->setChecked(Ultimo.VisResti);
    v.CheckBox_VisCol->setChecked(Ultimo.VisColori);
    v.CheckBox_VisFto->setChecked(Ultimo.VisFoto);
    // Comes after the six boxes are set, because the visibility of some depends on the ticks of
    // others.
    AggiornaOpzioniDisegnoTagli(f);
    EventiOpzioni = eventi;
}

// Refills the plan table from the options and renews what is worded after its type. tipo is the
// type wanted, or -1 when the caller names none. With ridisegna false the drawing and the status
// lines are not touched here, as for a table filled only for a moment.
void AggiornaSchedaTagli(TForm1& f, bool ridisegna, int64_t tipo)
{
    opzioniInStato(f);
    AggiornaTabellaTagli(Risultati, ListePiano, tipo, &f.StringGrid_pan);
    f.Tabelle.ElencoTagli = NumeriTagliTabella;
    // The filling settles the type. It is written back, or the next opzioniInStato would restore
    // the old one.
    f.Opzioni.TabellaPiano = int(Risultati.TipoTagli);
    AggiornaSuggerimentiTabella(f);
    DidascalieGruppiRisultati(f);
    if (ridisegna) {
        // Both lines go by the plan's number, not by its position in the sequence.
        f.VistaRis->StatusBar2[0]->setText(DidascaliaPiano(ListePiano, NumeroPianoCorrente));
        f.VistaRis->StatusBar2[1]->setText(RigaAreePiano(ListePiano, NumeroPianoCorrente));
        // The plan table may read the same for another plan: redraw anyway.
        RidisegnaPianoTagliPoi(f);
    }
}

// Refills the totals table and everything that depends on it. voceMateriale and tipo are the new
// choices, or -1 for none. The order counts: options into the state, filling, settled type back
// into the options, and only then widgets, labels and captions, which read the outcome.
void RiempiTabellaTotali(TForm1& f, int64_t voceMateriale, int64_t tipo)
{
    opzioniInStato(f);
    AggiornaTabellaTotali(Risultati, ListePiano, voceMateriale, tipo, &f.StringGrid_pan);
    f.Opzioni.TipologiaTotali = int(Risultati.TipoTotali);
    // Not every type can be saved as an order, so the menu entry follows the type just settled.
    f.SalvaComeTotali->setEnabled(TipoSalvabile(Risultati.TipoTotali));
    MostraStatoRisultati(f);
    mostraEtichette(f);
    // The cell marked by a search belonged to the former contents, so the mark is dropped.
    EvidenziaTrovato(f.Tabelle, TabTotali, -1, -1);
    // Reads the captions of the type buttons, which MostraStatoRisultati may just have changed.
    DidascalieTabellaTotali(f);
    ApplicaRiportoTotali(f);
}

// Moves the page to a plan: it sets the position, then enables the navigation commands and fills
// the table and labels from it. forza is handed on to ImpostaPosizionePiano.
void VisualizzaPianoDiTaglio(TForm1& f, bool forza, int64_t posizione)
{
    OpzioniDisegnoVideo();
    // A refused position ends here, and buttons, table and labels keep showing the former plan.
    if (!ImpostaPosizionePiano(ListePiano, forza, posizione))
        return;
    VistaRisultati& v = *f.VistaRis;
    // Read after the position is set, since it works from the globals that ImpostaPosizionePiano
    // leaves behind.
    const rComandiNavigazione c = ComandiNavigazione(PosizionePianoCorrente, NumeroPiani);
    // A button of a command row follows its action.
    v.ToolButton_Iniz->defaultAction()->setEnabled(c.Iniziale);
    v.ToolButton_Prec->defaultAction()->setEnabled(c.Precedente);
    v.ToolButton_PrecDiv->defaultAction()->setEnabled(c.PrecedenteDiverso);
    v.ToolButton_Succ->defaultAction()->setEnabled(c.Successivo);
    v.ToolButton_SuccDiv->defaultAction()->setEnabled(c.SuccessivoDiverso);
    v.ToolButton_Fine->defaultAction()->setEnabled(c.Finale);
    v.ToolButton63->defaultAction()->setEnabled(c.TuttiPiani);
    AbilitaComandiTuttiPiani(f, c.TuttiPiani);
    // Until the Tagli page has been shown the filling is saved; its first showing does it.
    if (v.MostreTagli > 0)
        AggiornaSchedaTagli(f, true, -1);
    v.Label3->setText(c.Etichetta);
    v.Label_nf_Ord->setText(f.Tabelle.Ord.NomeFile);
}

void IntestazioneRisultati(TForm1& f)
{
    VistaRisultati& v = *f.VistaRis;
    v.Label21->setText(TestoIterazioniTotali());
    // The time is a fraction of a day: 0.0625 gives 5400000 milliseconds and reads 01:30:00. The
    // remainder keeps the value within one day, as QTime needs, so 1.25 reads 06:00:00.
    v.Label23->setText(QTime::fromMSecsSinceStartOfDay(int(std::llround(TempoTrascorso * 86400000.0)) % 86400000)
                           .toString(QStringLiteral("HH:mm:ss")));
    // The code the run left: its algorithm, the winning strategy of a series
    // or "MAT" for an order of several materials.
    v.Label29->setText(tra("Risultati dell'Ottimizzazione") + u' ' + StatoOttimizzazione.CodiceRisultato.trimmed()
                       + QStringLiteral(" :"));
    // Only priorities 1 and 2 name a direction. For other values the text below would read as
    // vertical, but the label is hidden.
    v.Label27->setVisible(Parametri.PrioritaTaglio == 1 || Parametri.PrioritaTaglio == 2);
    v.Label27->setText(tra("Taglio ") + (Parametri.PrioritaTaglio == 1 ? tra("Orizzontale") : tra("Verticale")));
    v.ComboBox_Opt->setToolTip(tra("Ottimizzazioni che hanno migliorato il risultato finale"));
    MostraMiglioramenti(v, ListaMiglioramenti);
}

// Replaces the whole list at once through the string model that creaSchedaTotali gave the view.
void MostraMiglioramenti(VistaRisultati& v, const QStringList& elenco)
{
    static_cast<QStringListModel*>(v.ComboBox_Opt->model())->setStringList(elenco);
}

// Words the hints and menu entries after the type shown. Risultati.TipoTagli indexes the buttons
// without a clamp, so it must already be a valid type, which is why AggiornaSchedaTagli calls this
// after the filling.
void AggiornaSuggerimentiTabella(TForm1& f)
{
    VistaRisultati& v = *f.VistaRis;
    const int64_t tipo = Risultati.TipoTagli;
    const rSuggerimentiTabella h = SuggerimentiTabella(tipo, v.RadioGroup1[size_t(tipo)]->text());
    v.ToolButton33->defaultAction()->setToolTip(h.Stampa);
    v.ToolButton25->defaultAction()->setToolTip(h.Salva);
    // The button, the menu entry and the other commands follow the same test, so they are enabled
    // or disabled together.
    v.ToolButton25->defaultAction()->setEnabled(TipoSalvabile(tipo));
    f.SalvaComeTagli->setEnabled(TipoSalvabile(tipo));
    f.SalvaComeTagli->setText(h.SalvaMenu);
    f.SalvaComeTotali->setText(h.SalvaMenu);
    AggiornaSuggerimentiComandi(f, h.SalvaMenu, TipoSalvabile(tipo));
}

// Asks for a position through the LeggiNumero hook and shows that plan; without plans or without
// the hook a click does nothing.
void Label3Click(TForm1& f)
{
    if (NumeroPiani <= 0 || !LeggiNumero)
        return;
    // The dialog starts from the current position, or from 1 when there is none yet.
    // PosizioneDigitata turns the number typed into a position.
    const double valore =
        LeggiNumero(tra("Piano di taglio da visualizzare"), 0, double(std::max<int64_t>(1, PosizionePianoCorrente)));
    VisualizzaPianoDiTaglio(f, true, PosizioneDigitata(ListePiano, valore));
}

namespace {

// A column set of a result table as far as the table has those columns: the
// second size and H only in rectangular mode, X, Y, L and H only with the
// additional information.
InsiemeColonne colonneRisultati(std::initializer_list<int> colonne)
{
    const rColonneGriglie& k = ColonneGriglie;
    // Columns count from 0, so ColRisX exists only if the count is greater than its index: with
    // index 12, twelve columns are too few and thirteen are enough.
    const bool extra = k.NumColRis > k.ColRisX;
    InsiemeColonne insieme;
    for (const int c : colonne) {
        // H stands in both tests: it needs panel mode as well as the additional columns.
        if (!ModoPannelli && (c == k.ColRisMisura2 || c == k.ColRisH))
            continue;
        if (!extra && (c == k.ColRisX || c == k.ColRisY || c == k.ColRisL || c == k.ColRisH))
            continue;
        insieme << c;
    }
    return insieme;
}

} // namespace

// Prints the plan table as it stands, without refilling it, titled after the caption of its type.
// The column sets pass through colonneRisultati, so columns the table lacks in the present mode
// are not named to the print.
void StampaTabellaTagli(TForm1& f)
{
    const rColonneGriglie& k = ColonneGriglie;
    const QString didascalia = f.VistaRis->RadioGroup1[size_t(Risultati.TipoTagli)]->text();
    StampaGrigliaModo(Risultati.Tagli, TitoloStampaTabella(didascalia, Risultati.TipoTagli == RisultatoUtilizzati),
                      QString(), colonneRisultati({0, 2, k.ColRisMisure}),
                      colonneRisultati({3, 4, k.ColRisMisura2, k.ColRisArticolo, k.ColRisX, k.ColRisY, k.ColRisL,
                                        k.ColRisH}),
                      colonneRisultati({1, k.ColRisArticolo, k.ColRisMisure, k.ColRisDescrizione, k.ColRisNote}),
                      false, 3, 5, Ultimo.ColonneSlot5Barre, Ultimo.ColonneSlot5Pannelli);
}

// Prints the totals table in one of two forms. With riepilogo the notes hold the whole summary,
// otherwise just the table's totals line, and the size and article columns change sets. Both forms
// keep their columns in the same pair of settings.
void StampaTabellaTotali(TForm1& f, bool riepilogo)
{
    const rColonneGriglie& k = ColonneGriglie;
    // Held to the range of the buttons, because the type indexes the caption just below.
    const int64_t tipo = std::clamp<int64_t>(Risultati.TipoTotali, 0, NumeroTipiRisultato - 1);
    const QString titolo =
        TitoloStampaTabella(f.VistaRis->RadioGroup2[size_t(tipo)]->text(), tipo == RisultatoUtilizzati);
    if (riepilogo)
        StampaGrigliaModo(Risultati.Totali, titolo, NoteRiepilogoTotali(Risultati.Etichette, Risultati.TotaliTabella),
                          colonneRisultati({2}),
                          colonneRisultati({3, 4, k.ColRisMisura2, k.ColRisX, k.ColRisY, k.ColRisArticolo, k.ColRisL,
                                            k.ColRisH}),
                          colonneRisultati({0, 1, k.ColRisArticolo, k.ColRisMisure, k.ColRisNote, k.ColRisDescrizione}),
                          false, 3, 7, Ultimo.ColonneSlot67Barre, Ultimo.ColonneSlot67Pannelli);
    else
        StampaGrigliaModo(Risultati.Totali, titolo, Risultati.TotaliTabella,
                          colonneRisultati({2, k.ColRisMisure, k.ColRisArticolo}),
                          colonneRisultati({3, 4, k.ColRisMisura2, k.ColRisX, k.ColRisY, k.ColRisL, k.ColRisH}),
                          colonneRisultati({0, 1, k.ColRisNote, k.ColRisDescrizione}), false, 3, 6,
                          Ultimo.ColonneSlot67Barre, Ultimo.ColonneSlot67Pannelli);
}

void EtichettePianoCorrente(TForm1& f)
{
    // The plan table lists the produced pieces of the plan shown, one row a
    // piece, for the label window; then it shows again what it showed.
    rOpzioniRisultati& o = f.Opzioni;
    // A copy and not a reference, since the options themselves are changed next.
    const rOpzioniRisultati prima = o;
    o.Singolo = true;
    o.RaggruppaTagli = false;
    // No redraw: this filling is only for the labels, and the drawing stays on the same plan.
    AggiornaSchedaTagli(f, false, RisultatoProdotti);
    // The hook receives the live table, so it has to be called before the former contents return.
    if (StampaEtichette)
        StampaEtichette(Risultati.Tagli, true);
    // Just the three options touched are put back; the others keep whatever value they have by
    // now.
    o.Singolo = prima.Singolo;
    o.RaggruppaTagli = prima.RaggruppaTagli;
    o.TabellaPiano = prima.TabellaPiano;
    AggiornaSchedaTagli(f, true, prima.TabellaPiano);
}

// Does for the totals table what EtichettePianoCorrente does for the plan table: fill it with one
// type, ungrouped, hand it to the label hook and restore it. The material chosen stays in force,
// as -1 is passed for it.
void EtichetteRisultati(TForm1& f, int64_t tipo)
{
    rOpzioniRisultati& o = f.Opzioni;
    // Saved because RiempiTabellaTotali writes the type it settles on into this option.
    const int tipoPrima = o.TipologiaTotali;
    const bool raggruppaPrima = o.Raggruppa;
    const int elencoPrima = o.ElencoTotali;
    o.Raggruppa = false;
    o.ElencoTotali = ElencoSoloResti;
    RiempiTabellaTotali(f, -1, tipo);
    if (StampaEtichette)
        StampaEtichette(Risultati.Totali, true);
    o.Raggruppa = raggruppaPrima;
    o.ElencoTotali = elencoPrima;
    // The option now holds the type used for the labels, so the former one must be passed
    // explicitly; -1 would not bring it back.
    RiempiTabellaTotali(f, -1, tipoPrima);
}

void AggiornaRimanenzeMateriali(TForm1& f)
{
    // Only the value 2 asks first, and a refusal leaves the materials as they are; with other
    // values the transfer goes on without a question.
    if (Ultimo.GestioneRimanenze == 2
        && !ConfermaDlg(QStringLiteral("Confermi il riporto delle rimanenze nella Tabella dei Materiali")))
        return;
    // Built apart from the totals table, for every material, whatever
    // material, type and choices the table shows: it is left as it is.
    const StringGrid rimanenze = TabellaRimanenze(ListePiano, &f.StringGrid_pan, DirLavoro.RestiInMateriali);
    // The table is handed over together with the four panel margins; without the hook nothing is
    // transferred.
    if (RimanenzeInTabella)
        RimanenzeInTabella(rimanenze, Parametri.MargineSxPannelli, Parametri.MargineDxPannelli,
                           Parametri.MargineSopraPannelli, Parametri.MargineSottoPannelli);
}

void StampaRiepilogo(TForm1& f)
{
    // The summary's switches are read from Risultati, so the options are copied there first. The
    // tables are not refilled.
    opzioniInStato(f);
    if (MostraRiepilogo)
        MostraRiepilogo(TestoRiepilogo(ListePiano, Risultati.Riepilogo, Risultati.FiltroMateriale),
                        Risultati.FiltroMateriale);
}

// Prints the summary labels as last computed, through the function of the same name that takes
// them; the window is not needed.
void StampaRiepilogoTotali(TForm1&)
{
    StampaRiepilogoTotali(Risultati.Etichette);
}

// Shows, hides and words the commands that carry results of the totals table elsewhere, according
// to its type and whether that type has any entries.
void ApplicaRiportoTotali(TForm1& f)
{
    const int64_t tipo = Risultati.TipoTotali;
    // The range is tested first, so ListaDelTipo is asked only for a real type; a type out of
    // range counts as empty.
    const bool vuoto = tipo < 0 || tipo >= NumeroTipiRisultato || ListaDelTipo(ListePiano, tipo).Vuota();
    const rRiportoTotali r = RegoleRiportoTotali(tipo, vuoto);
    const auto mostra = [&f](const char* nome, bool visibile) {
        // Actions marked "senzaComando" keep their visibility, and names that are not found are
        // skipped.
        if (auto* a = f.findChild<QAction*>(QString::fromLatin1(nome)); a && !a->property("senzaComando").toBool())
            a->setVisible(visibile);
    };
    for (const char* n : {"CaricaiPannellirimanenti1", "CaricaeSalvaiPrimanenti1", "ToolButton87",
                          "Salvalerimanenze_RisTot"})
        mostra(n, r.Rimanenti);
    mostra("Caricaipezzinonprodotti1", r.NonProdotti);
    mostra("ToolButton43", r.Riporta);
    mostra("Riportalerimanenzeintabella_RisTot", r.Riporta);
    if (auto* a = f.findChild<QAction*>(QStringLiteral("ToolButton43")))
        a->setToolTip(r.Suggerimento);
    if (auto* a = f.findChild<QAction*>(QStringLiteral("Riportalerimanenzeintabella_RisTot")))
        a->setText(r.Didascalia);
}

// Decides from the number of items and the height of the scroll box whether the list shows. The
// height is worth reading only while sheet 3 is available, hence the test before it.
void AdattaElencoMateriali(TForm1& f)
{
    if (!f.VistaRis || !f.SchedaVisibile(3))
        return;
    VistaRisultati& v = *f.VistaRis;
    v.RadioGroup_Mat->setVisible(ElencoMaterialiMostrato(v.RadioGroup_Mat->count(), v.ScrollBox2->height()));
}

// Takes the materials from the plans and selects the first entry, as an old index could point past
// the end of the new list. The totals table is not refilled here.
void ElencoMaterialiRisultati(TForm1& f)
{
    Risultati.Materiali = ElencoMaterialiRisultati(ListePiano);
    Risultati.MaterialeScelto = 0;
    MostraStatoRisultati(f);
}

// Titles both tables' groups, whichever of them changed, from the captions of the types chosen.
// The groups are found by object name and skipped if absent.
void DidascalieGruppiRisultati(TForm1& f)
{
    if (!f.VistaRis)
        return;
    const VistaRisultati& v = *f.VistaRis;
    const QString totali = v.RadioGroup2[size_t(std::clamp(f.Opzioni.TipologiaTotali, 0, 5))]->text();
    const QString tagli = v.RadioGroup1[size_t(std::clamp(f.Opzioni.TabellaPiano, 0, 5))]->text();
    if (auto* g = f.findChild<QGroupBox*>(QStringLiteral("GroupBox4")))
        g->setTitle(DidascaliaGruppoTotali(totali, SuffissoTitolo));
    if (auto* g = f.findChild<QGroupBox*>(QStringLiteral("GroupBox_TgRis")))
        g->setTitle(DidascaliaGruppoTagli(tagli, SuffissoTitolo));
}

// Renews the group titles, then the hints and the export entry that mention the totals type.
void DidascalieTabellaTotali(TForm1& f)
{
    DidascalieGruppiRisultati(f);
    if (!f.VistaRis)
        return;
    const rTestiTabellaTotali t = TestiTabellaTotali(
        f.VistaRis->RadioGroup2[size_t(std::clamp(f.Opzioni.TipologiaTotali, 0, 5))]->text());
    const std::pair<const char*, QString> suggerimenti[] = {
        {"ToolButton32", t.Salva}, {"ToolButton37", t.Stampa}, {"ToolButton16", t.StampaRiepilogo}};
    for (const auto& [nome, testo] : suggerimenti) {
        // The name may belong to a widget or to an action, so both are tried, the widget first.
        if (QWidget* w = f.findChild<QWidget*>(QString::fromLatin1(nome)))
            w->setToolTip(testo);
        else if (QAction* a = f.findChild<QAction*>(QString::fromLatin1(nome)))
            a->setToolTip(testo);
    }
    if (QAction* esporta = f.findChild<QAction*>(QStringLiteral("Esporta1")))
        esporta->setText(t.Esporta);
}

// Clears the stored text as well as the label: mostraEtichette copies it from Risultati, so a
// label cleared alone would fill again at the next refill.
void AzzeraPercentualePrecedente(TForm1& f)
{
    ImpostaPercentualePrecedente(Risultati, QString());
    if (f.VistaRis)
        f.VistaRis->Label12_Prec->clear();
}

// Shows the grid's parent, the group box, so the buttons beside the table come back with it.
void ModoDisegnoNormale(TForm1& f)
{
    if (f.VistaRis)
        f.VistaRis->StringGrid_TgRis->parentWidget()->show();
}

void SelettoreRisultatiSingoli(TForm1& f) { MostraStatoRisultati(f); }

void RiempiSelettoreMateriali(TForm1& f) { ElencoMaterialiRisultati(f); }

// Passes forza as true, unlike the navigation commands, which pass false.
void MostraPiano(TForm1& f, int64_t n) { VisualizzaPianoDiTaglio(f, true, n); }

// The heading describes the run and does not depend on the table, which is then refilled with the
// present material and type.
void MostraTotaliRisultati(TForm1& f)
{
    IntestazioneRisultati(f);
    RiempiTabellaTotali(f, -1, -1);
}

// Empties the state first and the widgets after it, since MostraStatoRisultati would otherwise
// show the old materials again. The state is emptied even if the pages do not exist yet.
void AzzeraVistaPiano(TForm1& f)
{
    AzzeraZoom(Zoom);
    DimenticaPosizionePiano();
    // With no plans, Label3Click and ToolButton77Click return at once.
    NumeroPiani = 0;
    ListaMiglioramenti.clear();
    Risultati.Materiali.clear();
    Risultati.MaterialeScelto = 0;
    AzzeraCelle(Risultati.Tagli, 1, 0);
    AzzeraCelle(Risultati.Totali, 1, 0);
    // The status bar's percentage belongs to the plan that is gone.
    if (f.StatusBar1[1])
        f.StatusBar1[1]->clear();
    if (f.VistaRis) {
        f.VistaRis->Label3->setText(QStringLiteral("0/0"));
        f.VistaRis->StatusBar2[0]->clear();
        f.VistaRis->StatusBar2[1]->clear();
        MostraMiglioramenti(*f.VistaRis, {});
        MostraStatoRisultati(f);
        // The drawing is renewed once the event loop is back, when all of the state is already
        // empty.
        RidisegnaPianoTagliPoi(f);
    }
}

// MostraStatoRisultati copies Ultimo into the drawing boxes; before the pages exist there is
// nothing to set, and their creation reads Ultimo anyway.
void OpzioniDisegnoDaImpostazioni(TForm1& f)
{
    if (f.VistaRis)
        MostraStatoRisultati(f);
}

// The way back: the ticks of the six drawing boxes go into Ultimo. They are read even from a box
// that is hidden at the moment.
void OpzioniDisegnoInImpostazioni(TForm1& f)
{
    if (!f.VistaRis)
        return;
    const VistaRisultati& v = *f.VistaRis;
    Ultimo.VisPezzi = v.CheckBox_VisPez->isChecked();
    Ultimo.VisTagli = v.CheckBox_VisTgl->isChecked();
    Ultimo.VisScritte = v.CheckBox_VisScr->isChecked();
    Ultimo.VisResti = v.CheckBox_VisRes->isChecked();
    Ultimo.VisColori = v.CheckBox_VisCol->isChecked();
    Ultimo.VisFoto = v.CheckBox_VisFto->isChecked();
}

// Works out which drawing boxes make sense for the present ticks and whether cut numbers show,
// then passes that on to the plan table. The steps build on each other: the visibility of the
// number box is set first and read just after.
void AggiornaOpzioniDisegnoTagli(TForm1& f)
{
    if (!f.VistaRis)
        return;
    VistaRisultati& v = *f.VistaRis;
    const bool pezzi = v.CheckBox_VisPez->isChecked();
    const bool tagli = v.CheckBox_VisTgl->isChecked();
    // With a cut order of 2 the caption reads "N. 2". Without one it is left alone, as the box is
    // hidden then.
    if (OrdineTagliAttivo())
        v.CheckBox_NumVisTgl->setText(QStringLiteral("N. ") + QString::number(DirLavoro.OrdineTagli));
    v.CheckBox_NumVisTgl->setVisible(OrdineTagliAttivo() && tagli);
    // isHidden gives the box's own state, which was just set, even while the page is not on
    // screen.
    const bool numeriMostrati = !v.CheckBox_NumVisTgl->isHidden();
    // A box that is hidden but still ticked does not count, so unticking the cuts also takes their
    // numbers away.
    NumeriTagliVisibili = numeriMostrati && v.CheckBox_NumVisTgl->isChecked();
    v.CheckBox_VisScr->setVisible(pezzi || v.CheckBox_VisRes->isChecked() || tagli);
    // Colours apply to pieces or to cut numbers; with neither shown the box has nothing to act on.
    v.CheckBox_VisCol->setVisible(pezzi || numeriMostrati);
    // The plan table colours its cut numbers by the same boxes.
    f.Tabelle.NumeriTagli = NumeriTagliVisibili;
    f.Tabelle.ColoriVisibili = v.CheckBox_VisCol->isChecked();
    // Repainting is enough: the cell style reads the two values just set, and the contents do not
    // change.
    if (v.StringGrid_TgRis)
        v.StringGrid_TgRis->viewport()->update();
}


void AggiornaOpzioniDisegno(TForm1& f) { AggiornaOpzioniDisegnoTagli(f); }

// Several requests in one pass of the event loop end in a single drawing. Before the plan view
// exists the request is dropped.
void RidisegnaPianoTagliPoi(TForm1& f)
{
    if (f.VistaPiano)
        f.VistaPiano->ridisegnaPoi();
}

} // namespace bralvo
