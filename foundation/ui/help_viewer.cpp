// The help viewer (see help_viewer.h).
#include "foundation/ui/help_viewer.h"

#include "foundation/dialog_service.h"
#include "foundation/file_system.h"
#include "foundation/help_pages.h"
#include "foundation/messages.h"
#include "foundation/shell_open.h"
#include "foundation/translation.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/print_dialog.h"
#include "foundation/ui/wait_window.h"
#include "foundation/ui/window_placement.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace bralvo {

namespace {

// Shows a tree of help topics beside a text browser in a modal dialog. A click on a topic turns
// the number stored in its node into a page name, MostraPagina resolves that name to a path or
// falls back to the start page, and naviga loads it. m_paginaCorrente ties the parts together:
// naviga and the browser's sourceChanged signal both write it, and "Esplora" opens what it holds.
// A drop and TrascinaArgomento move topics through the same function.
constexpr int RuoloNumero = Qt::UserRole;

int livello(const QTreeWidgetItem* nodo)
{
    int n = 0;
    for (const QTreeWidgetItem* p = nodo->parent(); p; p = p->parent())
        ++n;
    return n;
}

// Climbs from nodo towards the root, starting with nodo itself, so a topic counts as lying under
// itself.
bool sottoOUguale(const QTreeWidgetItem* nodo, const QTreeWidgetItem* radice)
{
    for (const QTreeWidgetItem* p = nodo; p; p = p->parent())
        if (p == radice)
            return true;
    return false;
}

// Moves a topic dragged onto another by the drag rule; false when the rule
// leaves it where it is.
bool spostaArgomento(QTreeWidget& albero, QTreeWidgetItem* trascinato, QTreeWidgetItem* destinazione)
{
    // destinazione is null when the drop lands on an empty part of the tree.
    if (!trascinato || !destinazione)
        return false;
    const Trascinamento regola =
        RegolaTrascinamento(livello(trascinato), livello(destinazione), sottoOUguale(destinazione, trascinato));
    if (regola == Trascinamento::Nessuno)
        return false;
    // The node has to leave its old place first: Qt does not insert an item that still belongs to
    // a parent or a tree.
    if (QTreeWidgetItem* padre = trascinato->parent())
        padre->removeChild(trascinato);
    else
        albero.takeTopLevelItem(albero.indexOfTopLevelItem(trascinato));
    // Positions are looked up after the removal, which may have shifted the siblings. With A, B, C
    // and A dragged onto C to become its sibling, C is by now at index 1, and inserting there
    // gives B, A, C.
    if (regola == Trascinamento::UltimoFiglio)
        destinazione->addChild(trascinato);
    else if (QTreeWidgetItem* padre = destinazione->parent())
        padre->insertChild(padre->indexOfChild(destinazione), trascinato);
    else
        albero.insertTopLevelItem(albero.indexOfTopLevelItem(destinazione), trascinato);
    albero.setCurrentItem(trascinato);
    return true;
}

// The tree of topics: a drop moves the topic by the drag rule, not as the
// view would; the new order lasts until the viewer closes.
class AlberoArgomenti final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void dropEvent(QDropEvent* evento) override
    {
        spostaArgomento(*this, currentItem(), itemAt(evento->position().toPoint()));
        // When a drag ends as a move, the view deletes the selected rows itself; reporting
        // IgnoreAction keeps it from deleting the topic just moved.
        evento->setDropAction(Qt::IgnoreAction);
        evento->accept();
    }
};

QPushButton* pulsante(const char* testo, const char* figura, const char* nome, QWidget* padre)
{
    auto* b = new QPushButton(Figura(QString::fromLatin1(figura)), DFT(QString::fromUtf8(testo)), padre);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFormHelpHtml::TFormHelpHtml(const QString& didascalia, const QString& indice, const QString& pagina, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormHelpHtml"));
    setWindowTitle(didascalia);
    TreeView1 = new AlberoArgomenti(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setDragDropMode(QAbstractItemView::InternalMove);
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    menu->addAction(DFT(QStringLiteral("Espandi")), TreeView1, &QTreeWidget::expandAll)
        ->setObjectName(QStringLiteral("Espandi1"));
    menu->addAction(DFT(QStringLiteral("Raggruppa")), TreeView1, &QTreeWidget::collapseAll)
        ->setObjectName(QStringLiteral("Raggruppa1"));
    connect(TreeView1, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& punto) { menu->popup(TreeView1->viewport()->mapToGlobal(punto)); });
    // The page is found by the number kept in the node, not by its position, so a topic still
    // opens its own page after being dragged elsewhere.
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* nodo) {
        const QString p = ArgomentoNodo(m_pagine, nodo->data(0, RuoloNumero).toInt());
        if (PaginaDaMostrare(p))
            MostraPagina(p);
    });

    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setOpenExternalLinks(false);

    Button_Indietro = pulsante("Indietro", "precedente", "Button_Indietro", this);
    Button_Avanti = pulsante("Avanti", "successiva", "Button_Avanti", this);
    Button_Esplora = pulsante("Esplora", "cerca", "Button_Esplora", this);
    Button_Esplora->setToolTip(DFT(QStringLiteral("Richiama il browser visualizzando l'argomento selezionato")));
    Button_Stampa = pulsante("Stampa", "stampa", "Button_Stampa", this);
    Button_Stampa->setToolTip(DFT(QStringLiteral("Stampa l'argomento visualizzato")));
    // The browser reports availability as its history changes, so both buttons start disabled and
    // follow its signals from then on.
    Button_Indietro->setEnabled(false);
    Button_Avanti->setEnabled(false);
    connect(WebBrowser1, &QTextBrowser::backwardAvailable, Button_Indietro, &QWidget::setEnabled);
    connect(WebBrowser1, &QTextBrowser::forwardAvailable, Button_Avanti, &QWidget::setEnabled);
    connect(Button_Indietro, &QPushButton::clicked, WebBrowser1, &QTextBrowser::backward);
    connect(Button_Avanti, &QPushButton::clicked, WebBrowser1, &QTextBrowser::forward);
    // A link followed inside the page, or a step in the history, is the page
    // "Esplora" hands on.
    connect(WebBrowser1, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        // An address that is not a local file leaves the last local page in place for "Esplora".
        if (url.isLocalFile())
            m_paginaCorrente = url.toLocalFile();
    });
    connect(Button_Esplora, &QPushButton::clicked, this, [this] { ApriDocumentoDesktop(m_paginaCorrente); });
    connect(Button_Stampa, &QPushButton::clicked, this, [this] { stampa(); });

    auto* divisore = new QSplitter(this);
    divisore->setObjectName(QStringLiteral("Splitter1"));
    divisore->addWidget(TreeView1);
    divisore->addWidget(WebBrowser1);
    divisore->setStretchFactor(1, 1);
    divisore->setSizes({280, 720});
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {Button_Indietro, Button_Avanti, Button_Esplora, Button_Stampa})
        barra->addWidget(b);
    barra->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(divisore, 1);

    caricaIndice(indice);
    // naviga switches "Esplora" on, so the button can be disabled for the first page only after
    // this call.
    MostraPagina(pagina);
    // The first page stays where it is until a topic is chosen.
    Button_Esplora->setEnabled(false);
    ApplicaColoreFinestra(this);
    resize(1000, 660);
    RicordaPosForm(this, objectName());
}

bool TFormHelpHtml::TrascinaArgomento(QTreeWidgetItem* trascinato, QTreeWidgetItem* destinazione)
{
    return spostaArgomento(*TreeView1, trascinato, destinazione);
}

void TFormHelpHtml::caricaIndice(const QString& indice)
{
    const QList<rArgomentoHelp> argomenti = LeggiFileIndiceHelp(PaginaHelp(indice));
    m_pagine = TabellaPagineHelp(argomenti);
    // Runs parallel to argomenti, because Genitore is an index into that list: a parent must come
    // before its children, and a negative value makes a top-level topic. Parents -1, 0, 0 give one
    // root with two children.
    QList<QTreeWidgetItem*> nodi;
    for (const rArgomentoHelp& a : argomenti) {
        auto* nodo = a.Genitore >= 0 ? new QTreeWidgetItem(nodi.at(a.Genitore)) : new QTreeWidgetItem(TreeView1);
        nodo->setText(0, a.Titolo);
        nodo->setData(0, RuoloNumero, a.Numero);
        nodo->setFlags(nodo->flags() & ~Qt::ItemIsEditable);
        nodi.append(nodo);
    }
}

// Tries the page asked for, then the start page, then a plain message naming the path first
// wanted. The fallback does its own check instead of calling this method again, so a missing start
// page cannot make it loop.
void TFormHelpHtml::MostraPagina(const QString& pagina)
{
    const QString percorso = PaginaHelp(pagina);
    if (fileExists(percorso)) {
        naviga(percorso);
    } else {
        RegistraArgomentoMancante(pagina);
        const QString iniziale = PaginaHelp(PaginaIniziale());
        if (fileExists(iniziale)) {
            naviga(iniziale);
        } else {
            // Nothing to show: say so rather than leave an empty page.
            WebBrowser1->setPlainText(percorso + u' ' + DFT(QStringLiteral("non trovato")));
            // Forgets the page shown before, so that "Esplora" has no stale file to open.
            m_paginaCorrente.clear();
            Button_Esplora->setEnabled(false);
        }
    }
    // The name is copied as it was passed in, even when the page was not found, and replaces what
    // the clipboard held.
    if (ModoManutenzione)
        QApplication::clipboard()->setText(pagina);
}

void TFormHelpHtml::naviga(const QString& percorso)
{
    WebBrowser1->setSource(QUrl::fromLocalFile(percorso));
    // setSource may already have set this field through the sourceChanged handler; assigning it
    // here makes the resolved path the final value before the button's state is worked out from
    // it.
    m_paginaCorrente = percorso;
    Button_Esplora->setEnabled(!m_paginaCorrente.trimmed().isEmpty());
}

void TFormHelpHtml::stampa()
{
    QPrinter stampante;
    stampante.setDocName(windowTitle());
    // Prints the document loaded in the browser, not the file on disk; a refused print dialog
    // leaves nothing printed.
    if (ChiediStampa(stampante))
        WebBrowser1->document()->print(&stampante);
}

void ApriHelpHtml(const QString& didascalia, const QString& indice, const QString& pagina)
{
    TFormHelpHtml finestra(didascalia, indice, pagina, FinestraPrincipale());
    finestra.exec();
}

void MostraHelpIntroduzione()
{
    ApriHelpHtml(DFT(QStringLiteral("Help")), QStringLiteral("IndiceHelp.txt"), PaginaIniziale());
}

void MostraHelp(const QString& nome)
{
    ApriHelpHtml(DFT(QStringLiteral("Help")), QStringLiteral("IndiceHelp.txt"), NomePaginaHelp(nome));
}

} // namespace bralvo
