// The widgets of the "Dati" page and the events that reach the table rules.
#include "mainwindow/shell_rules.h"
#include "mainwindow/table_keys.h"
#include "mainwindow/ui/table_view.h"

#include "cutting/ui/edge_banding_window.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"
#include "foundation/working_mode.h"
#include "mainwindow/table_columns.h"
#include "materials/ui/photo_frame.h"

#include "foundation/ui/text_viewers.h"
#include "mainwindow/table_commands.h"
#include "mainwindow/table_events.h"
#include "materials/materials_table.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace bralvo {

namespace {

// A side panel shows its help page as rich text, with the unit after the
// first line, or its plain text (the order summary, a missing page's path);
// a page is loaded again only when what the panel shows changed.
void mostraPannello(QTextEdit& testo, const rPannelloTesto& p, QString& caricato)
{
    const QString chiave = p.Ricco ? QStringLiteral("R") + p.FileMostrato + u'|' + p.Unita : u'T' + p.Testo;
    if (chiave == caricato)
        return;
    caricato = chiave;
    if (!p.Ricco) {
        testo.setPlainText(p.Testo);
        return;
    }
    CaricaFileTestoRich(p.FileMostrato, testo);
    if (!p.Unita.isEmpty()) {
        QTextCursor c(testo.document()->firstBlock());
        c.movePosition(QTextCursor::EndOfBlock);
        c.insertText(p.Unita);
    }
}

// The order's colour column keeps the row's colour in the current row too,
// so the colour mark of the row being edited stays visible.
class DelegatoCommessa : public GridDelegate {
public:
    explicit DelegatoCommessa(GridView* vista) : GridDelegate(vista), m_vista(vista) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const GridModel* m = m_vista->gridModel();
        const int col = m->gridCol(index.column()), row = m->gridRow(index.row());
        const StringGrid& g = m_vista->grid();
        if (col == ColonneGriglie.ColOrdColore && row == g.row() && ValoreColore(g, row) >= 0) {
            painter->fillRect(option.rect, ColoreQt(ValoreColore(g, row)));
            return;
        }
        GridDelegate::paint(painter, option, index);
    }

private:
    GridView* m_vista;
};

// A title as the window writes it: two blanks, then every character followed
// by a blank.
QString TitoloSpaziato(const QString& testo)
{
    QString titolo = QStringLiteral("  ");
    for (QChar c : testo)
        titolo += c + QStringLiteral(" ");
    return titolo;
}

QLabel* etichetta(QWidget* padre, const char* nome)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

} // namespace

VistaTabelleDati::VistaTabelleDati(rTabelleDati& tabelle, QWidget* parent) : QWidget(parent), m_tabelle(tabelle)
{
    setObjectName(QStringLiteral("VistaTabelleDati"));
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter1);
    creaLato(false);
    creaLato(true);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 1);
    // Moving the splitter between the tables gives them other room.
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { LarghezzeTutteGriglie(m_tabelle); });
    m_tabelle.Avvisa = [this] { Aggiorna(); };
    m_tabelle.CodiceRiferimento = CodiceRiferimentoRiga;
    Aggiorna();
}

VistaTabelleDati::~VistaTabelleDati()
{
    m_tabelle.Avvisa = nullptr;
    m_tabelle.CodiceRiferimento = nullptr;
}

void VistaTabelleDati::creaLato(bool commessa)
{
    StringGrid& griglia = *m_tabelle.Griglia(commessa ? TabCommessa : TabPannelli);
    auto* pannello = new QWidget(Splitter1);
    pannello->setObjectName(commessa ? QStringLiteral("Panel2") : QStringLiteral("Panel1"));
    auto* colonna = new QVBoxLayout(pannello);
    colonna->setContentsMargins(2, 2, 2, 2);
    colonna->setSpacing(2);

    // Title bar: the file name shown and the table's title.
    auto* barra = new QHBoxLayout;
    QLabel* nomeFile = etichetta(pannello, commessa ? "StaticText_nf_ord" : "StaticText_nf_pan");
    QLabel* titolo = etichetta(pannello, commessa ? "Label2" : "Label1");
    QFont grassetto = titolo->font();
    grassetto.setBold(true);
    titolo->setFont(grassetto);
    barra->addWidget(titolo);
    auto* strumenti = new QToolBar(pannello);
    strumenti->setObjectName(commessa ? QStringLiteral("ToolBar3") : QStringLiteral("ToolBar2"));
    strumenti->setIconSize(QSize(16, 16));
    barra->addWidget(strumenti);
    barra->addStretch(1);
    barra->addWidget(nomeFile);
    colonna->addLayout(barra);

    auto* vista = new GridView(griglia, pannello);
    vista->setObjectName(griglia.name());
    const TabellaDati tabella = commessa ? TabCommessa : TabPannelli;
    vista->setCellStyle([this, tabella](const StringGrid&, int c, int r) {
        return StileCellaTabella(m_tabelle, tabella, c, r);
    });
    if (commessa)
        vista->setItemDelegate(new DelegatoCommessa(vista));
    colonna->addWidget(vista, 1);

    // Bottom: the side panel and the photo frame, and under them the totals.
    auto* fondo = new QWidget(pannello);
    fondo->setObjectName(commessa ? QStringLiteral("Panel5_ord") : QStringLiteral("Panel5"));
    fondo->setFixedHeight(110);
    auto* basso = new QSplitter(Qt::Horizontal, fondo);
    basso->setObjectName(commessa ? QStringLiteral("Splitter_Ord") : QStringLiteral("Splitter_Pan"));
    basso->setChildrenCollapsible(false);
    auto* fondoLayout = new QHBoxLayout(fondo);
    fondoLayout->setContentsMargins(0, 0, 0, 0);
    fondoLayout->addWidget(basso);
    auto* testo = new QTextEdit(basso);
    testo->setObjectName(commessa ? QStringLiteral("RichEdit_ord") : QStringLiteral("RichEdit_pan"));
    testo->setReadOnly(true);
    auto* foto = new TFrameVsFt(basso);
    foto->setObjectName(commessa ? QStringLiteral("FrameVsFt1_Ord") : QStringLiteral("FrameVsFt1_pan"));
    foto->setFrameShape(QFrame::StyledPanel);
    foto->setMinimumWidth(20);
    foto->installEventFilter(this);
    // A box unchecked and checked again reads the photo of the current row
    // again.
    connect(foto, &TFrameVsFt::casellaCambiata, this, [this, commessa] {
        m_fotoCaricata[commessa ? 1 : 0].clear();
        Aggiorna();
    });
    basso->setStretchFactor(0, 1);
    colonna->addWidget(fondo);
    QLabel* totali = etichetta(pannello, commessa ? "Label_RpOrd" : "Label_RpPan");
    totali->setFrameShape(QFrame::StyledPanel);
    colonna->addWidget(totali);

    const auto clic = [this, commessa] {
        commessa ? StringGrid_ordClick(m_tabelle) : StringGrid_panClick(m_tabelle);
    };
    connect(vista, &GridView::currentCellChanged, this, clic);
    connect(vista, &GridView::cellClicked, this, clic);
    vista->setKeyHandler([this, commessa](int tasto) { return tastoTabella(commessa, tasto); });
    vista->viewport()->installEventFilter(this);
    connect(vista, &GridView::focusLeft, this, [this, commessa] {
        commessa ? StringGrid_ordExit(m_tabelle) : StringGrid_panExit(m_tabelle);
    });
    // A value typed into a cell changes the table.
    connect(vista->itemDelegate(), &QAbstractItemDelegate::commitData, this,
            [commessa] { (commessa ? CommessaModificata : PannelliModificati) = true; });

    vista->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vista, &QWidget::customContextMenuRequested, this, [this, commessa, vista](const QPoint& punto) {
        emit menuTabella(commessa, vista->viewport()->mapToGlobal(punto));
    });
    for (QWidget* w : std::initializer_list<QWidget*>{totali, nomeFile, titolo, strumenti}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    testo->viewport()->installEventFilter(this);
    (commessa ? ToolBar3 : ToolBar2) = strumenti;
    (commessa ? Panel2 : Panel1) = pannello;
    (commessa ? StaticText_nf_ord : StaticText_nf_pan) = nomeFile;
    (commessa ? Label2 : Label1) = titolo;
    (commessa ? StringGrid_ord : StringGrid_pan) = vista;
    (commessa ? Panel5_ord : Panel5) = fondo;
    (commessa ? Splitter_Ord : Splitter_Pan) = basso;
    (commessa ? RichEdit_ord : RichEdit_pan) = testo;
    (commessa ? FrameVsFt1_Ord : FrameVsFt1_pan) = foto;
    (commessa ? Label_RpOrd : Label_RpPan) = totali;
    statoFoto(commessa);
}

// Enter walks the table and Tab leaves the order's last data column for the
// next row; the move is the user's, so the table hears of it as of a click.
bool VistaTabelleDati::tastoTabella(bool commessa, int tasto)
{
    StringGrid& g = *m_tabelle.Griglia(commessa ? TabCommessa : TabPannelli);
    rCella dove = NessunaCella;
    if (tasto == Qt::Key_Return)
        dove = commessa ? InvioCommessa(g.col(), g.row(), g.colCount(), g.rowCount())
                        : InvioPannelli(g.col(), g.row(), g.rowCount(), ModoBarre);
    else if (tasto == Qt::Key_Tab && commessa)
        dove = TabulazioneCommessa(g.col(), g.row(), g.colCount(), g.rowCount());
    if (dove == NessunaCella)
        return false;
    g.setCurrent(dove.Colonna, dove.Riga);
    if (commessa)
        PezzoTestRichiesto(g, CasualeTest());
    (commessa ? CommessaModificata : PannelliModificati) = true;
    commessa ? StringGrid_ordClick(m_tabelle) : StringGrid_panClick(m_tabelle);
    return true;
}

// A double click on the first four columns is the table's material choice
// (or the row switched on or off, or the reference code) and opens no cell
// editor; on the other columns it edits the cell as usual.
bool VistaTabelleDati::doppioClic(bool commessa, QMouseEvent* evento)
{
    GridView* vista = commessa ? StringGrid_ord : StringGrid_pan;
    const QModelIndex i = vista->indexAt(evento->position().toPoint());
    if (evento->button() != Qt::LeftButton || !i.isValid())
        return false;
    StringGrid& g = vista->grid();
    const int col = vista->gridModel()->gridCol(i.column()), row = vista->gridModel()->gridRow(i.row());
    if (col != g.col() || row != g.row()) {
        g.setCurrent(col, row);
        commessa ? StringGrid_ordClick(m_tabelle) : StringGrid_panClick(m_tabelle);
    }
    if (!DoppioClicTabella(m_tabelle, commessa))
        return false;
    Aggiorna();
    return true;
}

// The photo frame's visibility and width, which decide whether photos load.
void VistaTabelleDati::statoFoto(bool commessa)
{
    const TFrameVsFt* foto = commessa ? FrameVsFt1_Ord : FrameVsFt1_pan;
    rStatoTabella& s = m_tabelle.Stato(commessa);
    s.FotoVisibile = !foto->isHidden();
    s.LarghezzaFoto = foto->width();
}

bool VistaTabelleDati::eventFilter(QObject* oggetto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::MouseButtonDblClick
        && (oggetto == StringGrid_pan->viewport() || oggetto == StringGrid_ord->viewport())
        && doppioClic(oggetto == StringGrid_ord->viewport(), static_cast<QMouseEvent*>(evento)))
        return true;
    if (tipo == QEvent::Resize || tipo == QEvent::Show || tipo == QEvent::Hide) {
        if (oggetto == FrameVsFt1_pan)
            statoFoto(false);
        else if (oggetto == FrameVsFt1_Ord)
            statoFoto(true);
    }
    // The order totals line shows the order summary in the order pane, and
    // a double click opens it in the viewer; the title bars show the
    // general help of their table.
    // A double click on a help pane opens the page it shows in the help
    // viewer, then the pane shows the help of the current column again; one
    // on a file name or the stock totals shows the table's file name again.
    if (tipo == QEvent::MouseButtonDblClick && (oggetto == RichEdit_pan->viewport() || oggetto == RichEdit_ord->viewport())) {
        const bool commessa = oggetto == RichEdit_ord->viewport();
        const QString file = m_tabelle.Stato(commessa).Pannello.FileMostrato;
        if (!file.isEmpty())
            VisualizzaHelp(file);
        const StringGrid& g = *m_tabelle.Griglia(commessa ? TabCommessa : TabPannelli);
        commessa ? HelpColonnaCommessa(m_tabelle, g.col()) : HelpColonnaPannelli(m_tabelle, g.col());
        Aggiorna();
        return true;
    }
    if (tipo == QEvent::MouseButtonDblClick
        && (oggetto == StaticText_nf_pan || oggetto == Label_RpPan || oggetto == StaticText_nf_ord))
        MostraNomeFile(oggetto == StaticText_nf_ord);
    if (oggetto == Label_RpOrd && (tipo == QEvent::MouseMove || tipo == QEvent::MouseButtonDblClick)) {
        RiepilogoCommessa(m_tabelle);
        if (tipo == QEvent::MouseButtonDblClick)
            VisualizzaFile(DFT(QStringLiteral("Commessa")), FileRiepilogoCommessa(), true);
    } else if (tipo == QEvent::MouseMove && (oggetto == StaticText_nf_pan || oggetto == Label1 || oggetto == ToolBar2
                                          || oggetto == Label_RpPan)) {
        HelpColonnaPannelli(m_tabelle, 0);
    } else if (tipo == QEvent::MouseMove && (oggetto == StaticText_nf_ord || oggetto == Label2 || oggetto == ToolBar3)) {
        HelpColonnaCommessa(m_tabelle, 0);
    }
    return QWidget::eventFilter(oggetto, evento);
}

// The photo frames are shown with the photo setting. They get their width
// once the page has its size: the stored
// width within 63 pixels and three quarters of the bottom panel, or, when
// none is stored, the larger of 30 % of that panel and a 4:3 picture of its
// height.
void VistaTabelleDati::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    FrameVsFt1_pan->setVisible(DirLavoro.GestioneFoto);
    FrameVsFt1_Ord->setVisible(DirLavoro.GestioneFoto);
    if (m_fotoDimensionate || !DirLavoro.GestioneFoto)
        return;
    m_fotoDimensionate = true;
    DimensionaFoto();
}

void VistaTabelleDati::DimensionaFoto()
{
    if (!DirLavoro.GestioneFoto)
        return;
    const int64_t salvate[2] = {Ultimo.LarghezzaFotoPannelli, Ultimo.LarghezzaFotoCommessa};
    for (int i = 0; i < 2; ++i) {
        const int foto = LarghezzaPannelloFoto(int(std::min<int64_t>(salvate[i], 1 << 20)), Panel5->width(),
                                               Panel5->height());
        QSplitter* basso = i == 0 ? Splitter_Pan : Splitter_Ord;
        const int totale = basso->width();
        basso->setSizes({std::max(0, totale - foto - basso->handleWidth()), foto});
    }
}

void VistaTabelleDati::MostraNomeFile(bool commessa)
{
    const QString& nome = m_tabelle.Stato(commessa).NomeFile;
    if (!nome.isEmpty())
        (commessa ? StaticText_nf_ord : StaticText_nf_pan)->setText(nome);
}

void VistaTabelleDati::Aggiorna()
{
    Label1->setText(TitoloSpaziato(ParoleArticolo.PluraleTradotto));
    Label2->setText(TitoloSpaziato(DFT(QStringLiteral("Commessa"))));
    Label2->setToolTip(DFT(QStringLiteral("Commessa contenente i pezzi da produrre")));
    for (const bool commessa : {false, true}) {
        const rStatoTabella& s = m_tabelle.Stato(commessa);
        (commessa ? StaticText_nf_ord : StaticText_nf_pan)->setText(s.NomeFile);
        (commessa ? Label_RpOrd : Label_RpPan)->setText(s.Totali);
        QTextEdit* testo = commessa ? RichEdit_ord : RichEdit_pan;
        testo->setToolTip(DFT(QStringLiteral("Fare doppio clic per ingrandire l'help")));
        mostraPannello(*testo, s.Pannello, m_pannelloCaricato[commessa ? 1 : 0]);
        QString& caricata = m_fotoCaricata[commessa ? 1 : 0];
        if (caricata != s.FotoMostrata) {
            caricata = s.FotoMostrata;
            (commessa ? FrameVsFt1_Ord : FrameVsFt1_pan)->LeggiFoto(caricata, true);
        }
    }
}

} // namespace bralvo
