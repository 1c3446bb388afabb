// The text report windows.
#include "reports/ui/text_report_window.h"

#include "foundation/dialog_service.h"
#include "foundation/file_choice.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/paste_guard.h"
#include "foundation/ui/rich_text.h"
#include "foundation/ui/wait_window.h"
#include "foundation/ui/window_placement.h"
#include "foundation/working_mode.h"
#include "reports/drawing_target.h"
#include "reports/print/ui/print_printer.h"
#include "reports/print/ui/text_pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace bralvo {

// Points to the text report window in use. The constructor sets it and the destructor clears it.
// StampaTesto reads it and does nothing while it is null, so a window must exist before a text
// report is printed.
TFormAnteprimaSt* FormAnteprimaSt = nullptr;

namespace {

QString FiltroTesti()
{
    return QStringLiteral("Rich text files (*.rtf)|*.rtf|Files di testo (*.txt)|*.txt|Tutti i files|*.*");
}

QString CartellaTesti() { return CartellaODati(Cartelle.Pdf); }

// A button captioned by a phrase, in one of its meanings when the phrase has
// several ("Imposta": a quotation's tax, here the printer's set-up).
QPushButton* Pulsante(const char* nome, const char* testo, QWidget* genitore, const char* senso = nullptr)
{
    const QString frase = QString::fromUtf8(testo);
    auto* b = new QPushButton(senso ? DFTSenso(frase, QString::fromUtf8(senso)) : DFT(frase), genitore);
    b->setObjectName(QString::fromLatin1(nome));
    // Push buttons in a dialog are auto-default in Qt, so Enter pressed in a field would click one
    // of them. With this off, Enter clicks a button only where a dialog names a default, as the
    // parameters dialog does for OK.
    b->setAutoDefault(false);
    return b;
}

// Adds a menu item whose caption goes through the translation while its object name stays fixed,
// so code can find the item whatever the language.
QAction* Voce(QMenu* menu, const char* nome, const char* testo)
{
    QAction* a = menu->addAction(DFT(QString::fromUtf8(testo)));
    a->setObjectName(QString::fromLatin1(nome));
    return a;
}

} // namespace

// ---- Text report window ----

TFormAnteprimaSt::TFormAnteprimaSt(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAnteprimaSt"));
    // The last window built becomes the one StampaTesto fills.
    FormAnteprimaSt = this;
    m_prefisso = QStringLiteral("Anteprima di stampa ");
    setWindowTitle(m_prefisso);

    auto* menu = new QMenuBar(this);
    // Keeps the menu inside the dialog on platforms that would move it to a menu bar shared by the
    // desktop.
    menu->setNativeMenuBar(false);
    QMenu* file = menu->addMenu(DFT(QStringLiteral("File")));
    connect(Voce(file, "Open1", "Apri"), &QAction::triggered, this, &TFormAnteprimaSt::Apri);
    connect(Voce(file, "Save1", "Salva"), &QAction::triggered, this, &TFormAnteprimaSt::Salva);
    connect(Voce(file, "Saveas1", "Salva con nome"), &QAction::triggered, this, &TFormAnteprimaSt::SalvaConNome);
    file->addSeparator();
    connect(Voce(file, "Print1", "Stampa"), &QAction::triggered, this, &TFormAnteprimaSt::Stampa);
    connect(Voce(file, "Printersetup1", "Imposta stampante"), &QAction::triggered, this,
            [] { ImpostaStampa(StampanteProgramma()); });
    file->addSeparator();
    // Leaving through the menu, the Esci button or the title bar goes through reject and so
    // reaches done, where unsaved changes are asked about.
    connect(Voce(file, "Exit1", "Esci"), &QAction::triggered, this, &QDialog::reject);

    QMenu* modifica = menu->addMenu(DFT(QStringLiteral("Modifica")));
    modifica->setObjectName(QStringLiteral("Edit1"));
    Cut1 = Voce(modifica, "Cut1", "Taglia");
    Copy1 = Voce(modifica, "Copy1", "Copia");
    Paste1 = Voce(modifica, "Paste1", "Incolla");
    Delete1 = Voce(modifica, "Delete1", "Cancella");
    modifica->addSeparator();
    QAction* tutto = Voce(modifica, "Selectall1", "Seleziona tutto");
    // The state of the items is worked out just before the menu opens, so selection and clipboard
    // need no watching in between. The context menu does the same.
    connect(modifica, &QMenu::aboutToShow, this, &TFormAnteprimaSt::aggiornaModifica);

    QMenu* caratteri = menu->addMenu(DFT(QStringLiteral("Caratteri")));
    QAction* font = Voce(caratteri, "Font1", "Font...");
    QMenu* utilita = menu->addMenu(DFT(QStringLiteral("Utilità")));
    Parametri1 = Voce(utilita, "Parametri1", "Parametri");

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    // Report columns are aligned by characters, so a line must run past the window's edge rather
    // than fold.
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    // Replaces the standard context menu of the editor with PopupMenu1, which
    // mostraMenuContestuale opens.
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Cut2 = Voce(PopupMenu1, "Cut2", "Taglia");
    Copy2 = Voce(PopupMenu1, "Copy2", "Copia");
    Paste2 = Voce(PopupMenu1, "Paste2", "Incolla");
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TFormAnteprimaSt::aggiornaModifica);
    connect(RichEdit1, &QWidget::customContextMenuRequested, this, &TFormAnteprimaSt::mostraMenuContestuale);
    for (QAction* a : {Cut1, Cut2})
        connect(a, &QAction::triggered, RichEdit1, &QTextEdit::cut);
    for (QAction* a : {Copy1, Copy2})
        connect(a, &QAction::triggered, RichEdit1, &QTextEdit::copy);
    // What the clipboard holds when the item is clicked, not when the menu
    // opened: nothing, once the program that copied has closed.
    for (QAction* a : {Paste1, Paste2})
        connect(a, &QAction::triggered, RichEdit1, [this] { IncollaNelTesto(*RichEdit1); });
    // Removes the selection without touching the clipboard, unlike Cut.
    connect(Delete1, &QAction::triggered, this, [this] { RichEdit1->textCursor().removeSelectedText(); });
    connect(tutto, &QAction::triggered, RichEdit1, &QTextEdit::selectAll);
    connect(font, &QAction::triggered, this, [this] {
        const QFont attuale = RichEdit1->currentFont();
        FontScelto f;
        // The first family is the one the user chose, because the format set below lists f.Nome
        // before the family from FontSistema. The dialog therefore proposes the chosen name again.
        f.Nome = attuale.families().value(0, attuale.family());
        f.Punti = int(std::lround(attuale.pointSizeF()));
        // The style is a set of bits: 1 bold, 2 italic, 4 underline, 8 strike-out. Bold italic is
        // 1 + 2 = 3, and the same bits are read back below.
        f.Stile = (attuale.bold() ? 1 : 0) | (attuale.italic() ? 2 : 0) | (attuale.underline() ? 4 : 0)
                  | (attuale.strikeOut() ? 8 : 0);
        if (!dialogs().chooseFont(f))
            return;
        QTextCharFormat c;
        c.setFontFamilies(QStringList{f.Nome, FontSistema(f.Nome)});
        // A point size must be above zero in Qt, hence the floor of 1.
        c.setFontPointSize(std::max(1, f.Punti));
        c.setFontWeight(f.Stile & 1 ? QFont::Bold : QFont::Normal);
        c.setFontItalic(f.Stile & 2);
        c.setFontUnderline(f.Stile & 4);
        c.setFontStrikeOut(f.Stile & 8);
        // The colour carries red in its lowest byte, then green, then blue: 0x0000FF is red and
        // 0xFF0000 is blue, the reverse of the order QColor uses for a packed value.
        c.setForeground(QColor(f.Colore & 0xFF, (f.Colore >> 8) & 0xFF, (f.Colore >> 16) & 0xFF));
        // Merging changes just the properties set above. It applies to the selection or, when
        // there is none, to the text typed next.
        RichEdit1->mergeCurrentCharFormat(c);
    });

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // the status may name many cut columns: it wraps rather than widen the
    // window past the screen
    Label1->setWordWrap(true);
    BitBtn1 = Pulsante("BitBtn1", "Stampa", this);
    JvXPButton1 = Pulsante("JvXPButton1", "Anteprima", this);
    BitBtn3 = Pulsante("BitBtn3", "Parametri", this);
    BitBtn4 = Pulsante("BitBtn4", "Salva", this);
    BitBtn2 = Pulsante("BitBtn2", "Esci", this);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormAnteprimaSt::Stampa);
    connect(JvXPButton1, &QPushButton::clicked, this, &TFormAnteprimaSt::Anteprima);
    // Closes the window and leaves a mark for MostraTestoStampa, which opens the parameters dialog
    // once exec has returned. The button and the menu item share it.
    const auto parametri = [this] {
        m_nuoviParametri = true;
        reject();
    };
    connect(BitBtn3, &QPushButton::clicked, this, parametri);
    connect(Parametri1, &QAction::triggered, this, parametri);
    // Saves and closes. The window stays open when the save was cancelled or failed; after a good
    // one the document is unmodified, so done asks nothing.
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        if (Salva())
            reject();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Label1, 1);
    for (QPushButton* b : {BitBtn1, JvXPButton1, BitBtn3, BitBtn4, BitBtn2})
        pulsanti->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(pulsanti);

    // a full report line and most of a page, within a 1366 x 768 screen
    resize(1120, 690);
    RicordaPosForm(this, objectName());
}

TFormAnteprimaSt::~TFormAnteprimaSt()
{
    // A window built later may have taken the pointer over, and destroying this one must not clear
    // that.
    if (FormAnteprimaSt == this)
        FormAnteprimaSt = nullptr;
}

// Replaces the whole text with the composed lines, one paragraph each, in the report font at the
// given size, and shows the composition's status under it. It leaves the path and the title alone;
// MostraTestoStampa resets those.
void TFormAnteprimaSt::Riempi(const EsitoTesto& testo, int punti)
{
    RichEdit1->clear();
    const QFont font = FontReport(punti);
    QTextCharFormat formato;
    formato.setFontFamilies(font.families());
    formato.setFontPointSize(punti);
    RichEdit1->document()->setDefaultFont(font);
    QTextCursor cursore(RichEdit1->document());
    // Gives the first, still empty paragraph the report font too, so that text typed into an empty
    // report looks like the rest.
    cursore.setBlockCharFormat(formato);
    // One insertion for the whole report: the paragraph separator between the lines makes each of
    // them its own block, and an empty line stays an empty block.
    cursore.insertText(testo.Righe.join(QChar::ParagraphSeparator), formato);
    RichEdit1->moveCursor(QTextCursor::Start);
    // The report as filled is where the editing starts: Ctrl+Z takes back
    // only what the user typed.
    RichEdit1->document()->clearUndoRedoStacks();
    RichEdit1->document()->setModified(false);
    Label1->setText(testo.Stato);
    // Red when the composition sets Rosso, blue otherwise.
    Label1->setStyleSheet(testo.Rosso ? QStringLiteral("color: red;") : QStringLiteral("color: blue;"));
}

// Shows the filled report and waits until the window closes. Returns true only when the user asked
// for new parameters and confirmed them, which tells StampaTesto to compose the report again.
// Riempi must run first, since done empties the text at each closing.
bool TFormAnteprimaSt::MostraTestoStampa(rStampaGriglia& stampa)
{
    m_prefisso = DFT(QStringLiteral("Anteprima di stampa")) + QStringLiteral(" - ");
    // a new report is a new document: a save never overwrites the file of an
    // earlier one without asking its name
    m_percorso = SenzaNome;
    setWindowTitle(m_prefisso);
    Parametri1->setVisible(true);
    BitBtn3->setVisible(true);
    // The button that saves and closes is hidden for a report; saving stays available from the
    // File menu.
    BitBtn4->setVisible(false);
    RichEdit1->setReadOnly(false);
    RichEdit1->document()->setModified(false);
    // The same window serves every round, so the request of the previous round must be cleared or
    // a plain exit would open the parameters again.
    m_nuoviParametri = false;
    ApplicaColoreFinestra(this);
    exec();
    if (!m_nuoviParametri || !stampa.Griglia)
        return false;
    // The new column flags go straight into the report's own Colonne, so the next composition uses
    // them.
    return ParametriTesto(*stampa.Griglia, stampa.PrimaColonna, stampa.UltimaColonna, true, stampa.Colonne);
}

// Cut and delete need a selection and an editable text, paste needs text on the clipboard and an
// editable text, copy just a selection. Both menus call it as they open.
void TFormAnteprimaSt::aggiornaModifica()
{
    // The clipboard may offer no data object at all, hence the null test on the next line.
    const QMimeData* dati = QApplication::clipboard()->mimeData();
    const bool incolla = dati && dati->hasText() && !RichEdit1->isReadOnly();
    const bool selezione = RichEdit1->textCursor().hasSelection();
    for (QAction* a : {Paste1, Paste2})
        a->setEnabled(incolla);
    for (QAction* a : {Cut1, Cut2, Delete1})
        a->setEnabled(selezione && !RichEdit1->isReadOnly());
    for (QAction* a : {Copy1, Copy2})
        a->setEnabled(selezione);
}

void TFormAnteprimaSt::mostraMenuContestuale(const QPoint& dove)
{
    // For a scrolling widget Qt gives the position in viewport coordinates, so the viewport does
    // the mapping. Mapping through the editor itself would shift the menu by the frame.
    PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(dove));
}

void TFormAnteprimaSt::Apri()
{
    if (!ScegliFile(QStringLiteral("Apri"), {}, {}, CartellaTesti(), QStringLiteral("rtf"), FiltroTesti(), {},
                    false))
        return;
    // Path and title change only after a successful load, so that a file that can't be read
    // doesn't become the target of the next save.
    if (!CaricaDocumentoTesto(FileScelto, *RichEdit1->document())) {
        MostraErroreTesto(QStringLiteral("Impossibile aprire il file: "), FileScelto);
        return;
    }
    m_percorso = FileScelto;
    setWindowTitle(m_prefisso + QFileInfo(m_percorso).fileName());
    RichEdit1->moveCursor(QTextCursor::Start);
    // Loading counts as a change to the document; without this, closing right after opening would
    // ask to save.
    RichEdit1->document()->setModified(false);
}

// The common end of both save commands. Returns false, after telling the user, when the file could
// not be written; the earlier path and the modified mark then stay as they were.
bool TFormAnteprimaSt::salvaIn(const QString& percorso)
{
    QString p = percorso;
    // A name without an extension gets .rtf: "report" becomes "report.rtf", while "report.txt" is
    // left alone.
    if (QFileInfo(p).suffix().isEmpty())
        p += QStringLiteral(".rtf");
    if (!SalvaDocumentoTesto(p, *RichEdit1->document())) {
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), p);
        return false;
    }
    // The path kept is the completed one, so the next Salva writes the same file.
    m_percorso = p;
    RichEdit1->document()->setModified(false);
    return true;
}

// An unnamed document is sent to SalvaConNome. The result is true only when the file was written,
// and done and the save button rely on it to decide whether the window may close.
bool TFormAnteprimaSt::Salva()
{
    if (m_percorso == SenzaNome)
        return SalvaConNome();
    return salvaIn(m_percorso);
}

bool TFormAnteprimaSt::SalvaConNome()
{
    // The marker for an unnamed document must not be offered as a file name.
    const QString proposto = m_percorso == SenzaNome ? QString() : m_percorso;
    if (!ScegliFile(QStringLiteral("Salva con nome"), {}, proposto, CartellaTesti(), {}, FiltroTesti(), {}, true))
        return false;
    if (!salvaIn(FileScelto))
        return false;
    // Takes the name from m_percorso and not from FileScelto, because salvaIn may have added the
    // extension.
    setWindowTitle(m_prefisso + QFileInfo(m_percorso).fileName());
    return true;
}

void TFormAnteprimaSt::Stampa()
{
    QPrinter& stampante = StampanteProgramma();
    if (!ChiediStampa(stampante))
        return;
    // The pages are laid out after the dialog, since the paper or orientation chosen there changes
    // where they break.
    const PagineTesto pagine(*RichEdit1->document(), stampante);
    int da = 1, a = pagine.Pagine();
    // Without a page range everything is printed, from 1 to the last page. With one, a last page
    // before the first is raised to it: 2 to 4 prints three pages, 5 to 3 prints page 5 alone. Qt
    // gives 0 for a first page that was not set.
    if (stampante.printRange() == QPrinter::PageRange && stampante.fromPage() > 0) {
        da = stampante.fromPage();
        a = std::max(da, stampante.toPage());
    }
    pagine.Stampa(stampante, da, a, m_percorso);
}

// Previews the text as it stands in the editor, unsaved changes included, through a fixed working
// file that each preview overwrites. The document's own path and modified mark are not touched.
void TFormAnteprimaSt::Anteprima()
{
    const QString file = FileDati(QStringLiteral("Anteprima.rtf"));
    if (!SalvaDocumentoTesto(file, *RichEdit1->document())) {
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), file);
        return;
    }
    AnteprimaPagine(file);
}

// Every way of closing the dialog ends here, so this is the one place that protects unsaved text.
// Returning without calling the base class keeps the window open.
void TFormAnteprimaSt::done(int risultato)
{
    if (RichEdit1->document()->isModified()) {
        const RispostaDomanda r =
            Domanda(QString(), DFT(QStringLiteral("Salvare le modifiche")) + QStringLiteral(" %1?").arg(m_percorso),
                    false, true);
        // the window keeps its text whenever the save did not happen
        if (r == 0 || (r == 1 && !Salva()))
            return;
    }
    // The window object outlives its closing and is filled again for the next report, so it is
    // left empty and unmodified.
    RichEdit1->clear();
    RichEdit1->document()->setModified(false);
    QDialog::done(risultato);
}

// ---- Page preview ----

namespace {
// Pixels on the screen, whatever the scale: the gap around and between the sheets, and the offset
// of their shadow. The shadow must stay smaller than the gap or it would reach the next sheet.
constexpr int kSpazioPagine = 30;
constexpr int kOmbra = 9;
} // namespace

// The pages laid out by the scale mode: "Altezza" a whole page in the
// height, "Larghezza" the page width, "Zoom" a percentage, "Più pagine"
// columns x rows in the view. The modes that fit the pages to the view follow
// the view's size: the one it has when the window shows (the window is built
// before it has its size) and every later one.
class VistaPagine final : public QWidget {
public:
    explicit VistaPagine(TFormAnteprimaSt3& f)
        : QWidget(nullptr)
        , m_f(f)
    {
        setObjectName(QStringLiteral("JvPreviewDoc1"));
    }

    // Screen pixels for one unit of the page layout, in the current mode. It is 1 while there are
    // no pages, so a caller can multiply by it without a test.
    double scala() const
    {
        if (!m_f.m_pagine)
            return 1;
        // measured on the room the scroll area gives when no bar shows, less
        // the bars that the pages at that scale need: a function of the
        // area's size alone, so a bar that comes or goes never changes it
        const QSize massimo = m_f.m_scorrimento->maximumViewportSize();
        const int barraVerticale = m_f.m_scorrimento->verticalScrollBar()->sizeHint().width();
        const int barraOrizzontale = m_f.m_scorrimento->horizontalScrollBar()->sizeHint().height();
        QSize area = massimo;
        double s = scalaIn(area);
        // Bars take room, less room changes the scale, and the scale decides the bars. Take a 1000
        // x 600 view, a 16 pixel bar and one 2100 x 2970 sheet fitted in width: the first scale is
        // 940 / 2100, about 0.448, and the content, 1389 high, needs the vertical bar; the second
        // is 924 / 2100 = 0.44, which needs the same bar, so the loop stops. Two rounds at most
        // keep it from swinging between two answers.
        for (int giro = 0; giro < 2; ++giro) {
            const QSize contenuto = contenutoA(s);
            QSize serve = massimo;
            if (contenuto.height() > serve.height())
                serve.rwidth() -= barraVerticale;
            if (contenuto.width() > serve.width()) {
                serve.rheight() -= barraOrizzontale;
                // The horizontal bar takes height and may in turn call for the vertical one:
                // content 590 high fits in 600 but not in 584. The width test keeps the same bar
                // from being taken off twice.
                if (contenuto.height() > serve.height() && serve.width() == massimo.width())
                    serve.rwidth() -= barraVerticale;
            }
            if (serve == area)
                break;
            area = serve;
            s = scalaIn(area);
        }
        return s;
    }

    // Only the fourth mode lays pages side by side; the others show one column. The spin box
    // starts at 1, so the divisions by this number are valid.
    int colonneInUso() const { return m_f.ComboBox_Scala->currentIndex() == 3 ? m_f.SpinEdit_Colonne->value() : 1; }

    // Sizes the widget to its pages, from which the scroll area derives its bars. Call it after
    // any change of mode, zoom, columns, rows or pages.
    void aggiorna()
    {
        if (!m_f.m_pagine) {
            resize(1, 1);
            return;
        }
        resize(contenutoA(scala()));
        // A resize to the same size paints nothing, yet the pages may have changed.
        update();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // Follows the size of the scroll area, not of this widget, whose size is a result of the
        // scale. The event is passed on, so the scroll area still handles it.
        if (oggetto == m_f.m_scorrimento && evento->type() == QEvent::Resize)
            aggiorna();
        return QWidget::eventFilter(oggetto, evento);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(128, 128, 128));
        if (!m_f.m_pagine)
            return;
        const double s = scala();
        const QSizeF pagina = m_f.m_pagine->Foglio() * s;
        const int colonne = colonneInUso();
        for (int i = 0; i < m_f.m_pagine->Pagine(); ++i) {
            // Pages fill a row from left to right, then the next row. With 2 columns, index 3 goes
            // to column 3 % 2 = 1 and row 3 / 2 = 1, the second sheet of the second row.
            const QPointF angolo(kSpazioPagine + (i % colonne) * (pagina.width() + kSpazioPagine),
                                 kSpazioPagine + (i / colonne) * (pagina.height() + kSpazioPagine));
            const QRectF foglio(angolo, pagina);
            // Skips sheets outside the area to repaint, which matters in long reports. When the
            // painter reports no clip its rectangle is empty, and the whole widget counts as
            // visible.
            if (!foglio.intersects(QRectF(p.clipBoundingRect().isEmpty() ? QRectF(rect()) : p.clipBoundingRect())))
                continue;
            // The shadow goes first so that the white sheet covers all but its right and lower
            // edges.
            p.fillRect(foglio.translated(kOmbra, kOmbra), Qt::black);
            p.fillRect(foglio, Qt::white);
            if (m_f.CheckBox_Margini->isChecked()) {
                const QRectF corpo = m_f.m_pagine->Corpo();
                // A pen of width 0 draws one pixel wide at every scale.
                p.setPen(QPen(Qt::gray, 0, Qt::DashLine));
                p.drawRect(QRectF(angolo + corpo.topLeft() * s, corpo.size() * s));
            }
            // The page is drawn from its own top left corner, so the origin is moved to the sheet
            // and restored afterwards; otherwise the shifts would add up from page to page.
            p.save();
            p.translate(angolo);
            m_f.m_pagine->Disegna(p, i, s);
            p.restore();
        }
    }

private:
    // The scale of the mode in a view of that size.
    double scalaIn(const QSize& vista) const
    {
        const QSizeF foglio = m_f.m_pagine->Foglio();
        // Leaves one gap free on each side. A very small view can make this negative, hence the
        // lower limits in the cases below.
        const QSize area = vista - QSize(2 * kSpazioPagine, 2 * kSpazioPagine);
        const int colonne = colonneInUso();
        switch (m_f.ComboBox_Scala->currentIndex()) {
        case 0: return std::max(1, area.height()) / foglio.height();
        // At 100% an inch of paper takes an inch of screen dots. With a 96 dpi screen and a 1200
        // dpi printer the scale is 96 / 1200 = 0.08, and 150% gives 0.12.
        case 2: return m_f.SpinEdit_Zoom->value() / 100.0 * logicalDpiX() / StampanteProgramma().resolution();
        case 3: {
            const int righe = m_f.SpinEdit_Righe->value();
            const double l = (area.width() - (colonne - 1) * kSpazioPagine) / (colonne * foglio.width());
            const double a = (area.height() - (righe - 1) * kSpazioPagine) / (righe * foglio.height());
            // The smaller scale lets the wanted columns and rows both fit. For width, an area of
            // 940, 2 columns and a 2100 wide sheet give (940 - 30) / 4200, about 0.217. The floor
            // of 0.01 applies when the gaps alone use up the view, as 20 columns do with 570
            // pixels of gaps.
            return std::max(0.01, std::min(l, a));
        }
        default: return std::max(1, area.width()) / foglio.width();
        }
    }

    // The size of the pages laid out at the scale, with the room around them.
    QSize contenutoA(double s) const
    {
        const QSizeF pagina = m_f.m_pagine->Foglio() * s;
        const int colonne = colonneInUso();
        // Rounds up, so a last row that is not full still gets its height: 5 pages in 2 columns
        // need (5 + 1) / 2 = 3 rows. An empty layout counts as one page.
        const int righe = (std::max(1, m_f.m_pagine->Pagine()) + colonne - 1) / colonne;
        // One gap goes with each sheet and one more closes the far side.
        return QSize(int(colonne * (pagina.width() + kSpazioPagine) + kSpazioPagine),
                     int(righe * (pagina.height() + kSpazioPagine) + kSpazioPagine));
    }

    TFormAnteprimaSt3& m_f;
};

TFormAnteprimaSt3::TFormAnteprimaSt3(const QString& file, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAnteprimaSt3"));
    setWindowTitle(DFT(QStringLiteral("Anteprima di stampa")) + QStringLiteral(" - ") + QFileInfo(file).fileName());
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    // A failed load is reported and the window still opens, on whatever the document holds.
    if (!CaricaDocumentoTesto(file, *RichEdit1->document()))
        MostraErroreTesto(QStringLiteral("Impossibile aprire il file: "), file);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* anteprima = new QWidget;
    Label_Visualizzare = new QLabel(DFT(QStringLiteral("Visualizzare: ")), anteprima);
    ComboBox_Scala = new QComboBox(anteprima);
    ComboBox_Scala->setObjectName(QStringLiteral("ComboBox_Scala"));
    for (const char* m : {"Altezza", "Larghezza", "Zoom", "Più pagine"})
        ComboBox_Scala->addItem(DFT(QString::fromUtf8(m)));
    // Set before the signals are connected: aggiornaControlli uses the view and the pages, which
    // do not exist yet.
    ComboBox_Scala->setCurrentIndex(1);
    SpinEdit_Zoom = new QSpinBox(anteprima);
    SpinEdit_Zoom->setObjectName(QStringLiteral("SpinEdit_Zoom"));
    SpinEdit_Zoom->setRange(1, 500);
    SpinEdit_Zoom->setValue(100);
    SpinEdit_Zoom->setSuffix(QStringLiteral(" %"));
    Label_Colonne = new QLabel(DFT(QStringLiteral("Colonne")), anteprima);
    SpinEdit_Colonne = new QSpinBox(anteprima);
    SpinEdit_Colonne->setObjectName(QStringLiteral("SpinEdit_Colonne"));
    SpinEdit_Colonne->setRange(1, 20);
    SpinEdit_Colonne->setValue(2);
    Label_Righe = new QLabel(DFT(QStringLiteral("Righe")), anteprima);
    SpinEdit_Righe = new QSpinBox(anteprima);
    SpinEdit_Righe->setObjectName(QStringLiteral("SpinEdit_Righe"));
    SpinEdit_Righe->setRange(1, 20);
    SpinEdit_Righe->setValue(1);
    CheckBox_Margini = new QCheckBox(DFT(QStringLiteral("Margini")), anteprima);
    CheckBox_Margini->setObjectName(QStringLiteral("CheckBox_Margini"));
    CheckBox_Margini->setChecked(true);
    Label_Pagine = new QLabel(anteprima);
    Label_Pagine->setObjectName(QStringLiteral("Label_Pagine"));
    auto* stampa = Pulsante("Button_Stampa", "Stampa", anteprima);
    auto* imposta = Pulsante("Button_Imposta", "Imposta", anteprima, "stampante");
    auto* esci = Pulsante("Button_Esci", "Esci", anteprima);

    auto* comandi = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Label_Visualizzare, ComboBox_Scala, SpinEdit_Zoom,
                                                      Label_Colonne, SpinEdit_Colonne, Label_Righe, SpinEdit_Righe,
                                                      CheckBox_Margini})
        comandi->addWidget(w);
    comandi->addStretch(1);
    comandi->addWidget(Label_Pagine);
    comandi->addSpacing(20);
    for (QWidget* w : {stampa, imposta, esci})
        comandi->addWidget(w);
    auto* vista = new VistaPagine(*this);
    m_vista = vista;
    m_scorrimento = new QScrollArea(anteprima);
    // The scroll area takes ownership of the view and, not being set to resize it, leaves its size
    // to VistaPagine::aggiorna.
    m_scorrimento->setWidget(vista);
    m_scorrimento->setAlignment(Qt::AlignHCenter);
    m_scorrimento->installEventFilter(vista);
    auto* colonna = new QVBoxLayout(anteprima);
    colonna->addLayout(comandi);
    colonna->addWidget(m_scorrimento, 1);
    PageControl1->addTab(anteprima, DFT(QStringLiteral("Anteprima")));
    PageControl1->addTab(RichEdit1, DFT(QStringLiteral("Testo")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);

    connect(ComboBox_Scala, &QComboBox::currentIndexChanged, this, &TFormAnteprimaSt3::aggiornaControlli);
    for (QSpinBox* s : {SpinEdit_Zoom, SpinEdit_Colonne, SpinEdit_Righe})
        connect(s, &QSpinBox::valueChanged, this, [vista] { vista->aggiorna(); });
    connect(CheckBox_Margini, &QCheckBox::toggled, vista, qOverload<>(&QWidget::update));
    // Coming back to the first tab is when pages dropped by an edit are laid out again.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormAnteprimaSt3::aggiornaControlli);
    connect(stampa, &QPushButton::clicked, this, &TFormAnteprimaSt3::Stampa);
    // Paper, margins or orientation may have changed, so the page breaks are worked out anew.
    connect(imposta, &QPushButton::clicked, this, [this] {
        ImpostaStampa(StampanteProgramma());
        ricostruisci();
    });
    connect(esci, &QPushButton::clicked, this, &QDialog::reject);
    // the text changed on the text tab shows on the pages
    connect(RichEdit1->document(), &QTextDocument::contentsChanged, this, [this] {
        // An edit only drops the pages, so typing costs no layout; aggiornaControlli builds them
        // again when the pages tab is shown.
        if (PageControl1->currentIndex() != 0)
            m_pagine.reset();
    });

    resize(1000, 700);
    RicordaPosForm(this, objectName());
    // Comes last because it needs the loaded text, the controls and the view.
    ricostruisci();
}

// Defined here, where PagineTesto is a complete type, as deleting the object held by the unique
// pointer requires.
TFormAnteprimaSt3::~TFormAnteprimaSt3() = default;

// Is 0 after an edit on the text tab, until the pages are laid out again.
int TFormAnteprimaSt3::Pagine() const { return m_pagine ? m_pagine->Pagine() : 0; }

void TFormAnteprimaSt3::ricostruisci()
{
    // The pages must be in place before aggiornaControlli runs: it calls back here when there are
    // none, and this is what ends the recursion.
    m_pagine = std::make_unique<PagineTesto>(*RichEdit1->document(), StampanteProgramma());
    Label_Pagine->setText(DFT(QStringLiteral("Pag.")) + QStringLiteral(" %1").arg(m_pagine->Pagine()));
    aggiornaControlli();
}

void TFormAnteprimaSt3::aggiornaControlli()
{
    // Pages are missing after an edit. The rebuild calls this method again with pages present, so
    // the rest has been done by then and returning is enough.
    if (PageControl1->currentIndex() == 0 && !m_pagine) {
        ricostruisci();
        return;
    }
    const int modo = ComboBox_Scala->currentIndex();
    SpinEdit_Zoom->setVisible(modo == 2);
    for (QWidget* w : std::initializer_list<QWidget*>{Label_Colonne, SpinEdit_Colonne, Label_Righe, SpinEdit_Righe})
        w->setVisible(modo == 3);
    static_cast<VistaPagine*>(m_vista)->aggiorna();
}

void TFormAnteprimaSt3::Stampa()
{
    // An edit may have dropped the pages, and the dialog needs their current number.
    ricostruisci();
    QPrinter& stampante = StampanteProgramma();
    const int pagine = m_pagine->Pagine();
    if (!ChiediStampa(stampante, pagine))
        return;
    ricostruisci(); // the dialog may have changed the printer
    // The last page is read again from the new layout, since a different paper can change the
    // count shown in the dialog.
    int da = 1, a = m_pagine->Pagine();
    if (stampante.printRange() == QPrinter::PageRange && stampante.fromPage() > 0) {
        da = stampante.fromPage();
        a = std::max(da, stampante.toPage());
    }
    m_pagine->Stampa(stampante, da, a, windowTitle());
}

void AnteprimaPagine(const QString& file)
{
    // The window waiting for the user, if there is one, becomes the parent, so the preview opens
    // above it instead of behind.
    TFormAnteprimaSt3 f(file, QApplication::activeModalWidget());
    ApplicaColoreFinestra(&f);
    f.exec();
}

// ---- Parameters dialog ----

TFormAnStParametri::TFormAnStParametri(const StringGrid& griglia, int primaColonna, int ultimaColonna,
                                       bool mostraTipo, const QString& colonne, QWidget* parent)
    : QDialog(parent)
    , m_s(ImpostazioniTestoCorrenti())
{
    setObjectName(QStringLiteral("FormAnStParametri"));
    setWindowTitle(DFT(QStringLiteral("Parametri di Stampa")));
    // The copy is corrected before any field is filled from it. The stored settings do not change
    // until ParametriTesto saves the confirmed ones.
    CorreggiImpostazioniTesto(m_s);

    const auto spin = [this](const char* nome, int minimo, int massimo, int valore) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(nome));
        s->setRange(minimo, massimo);
        s->setValue(valore);
        return s;
    };
    const auto casella = [this](const char* nome, const char* testo, bool valore) {
        auto* c = new QCheckBox(DFT(QString::fromUtf8(testo)), this);
        c->setObjectName(QString::fromLatin1(nome));
        c->setChecked(valore);
        return c;
    };
    SpinEdit_Carattere = spin("SpinEdit_Carattere", 1, 300, m_s.Carattere);
    SpinEdit_Interlinea = spin("SpinEdit_Interlinea", 1, 999, m_s.Interlinea);
    // One field serves two stored widths, one for each orientation; it shows the one for the
    // current sheet.
    SpinEdit_Larghezza = spin("SpinEdit_Larghezza", 1, 9999,
                              m_s.Orizzontale ? m_s.LarghezzaOrizzontale : m_s.LarghezzaVerticale);
    SpinEdit_Righe = spin("SpinEdit_Righe", 0, 99, m_s.RigheAggiuntive);
    Label_Righe = new QLabel(DFT(QStringLiteral("Righe aggiuntive")), this);
    CheckBox_Orizzontale = casella("CheckBox_Orizzontale", "Riga separatrice orizzontale", m_s.SeparatoreOrizzontale);
    // Dividing long data has no setting of its own: it is on when the number of extra lines is
    // above zero.
    CheckBox_Dividere =
        casella("CheckBox_Dividere", "Dividere i dati lunghi su più righe", m_s.RigheAggiuntive > 0);
    CheckBox_Troncare = casella("CheckBox_Troncare", "Troncare le parole", m_s.TroncaParole);
    CheckBox_Verticale = casella("CheckBox_Verticale", "Riga separatrice verticale", m_s.SeparatoreVerticale);
    CheckBox_Minimizza = casella("CheckBox_Minimizza", "Minimizza Larghezza", m_s.MinimizzaLarghezza);
    Label_Prossima = new QLabel(DFT(QStringLiteral(" Prossima stampa ")), this);
    RadioGroup_Prossima = new QComboBox(this);
    RadioGroup_Prossima->setObjectName(QStringLiteral("RadioGroup_Prossima"));
    RadioGroup_Prossima->addItems({DFT(QStringLiteral("Testo -> Word")), DFT(QStringLiteral("Tabellare"))});
    RadioGroup_Prossima->setCurrentIndex(ModoTabellare ? 1 : 0);
    Label_Prossima->setVisible(mostraTipo);
    RadioGroup_Prossima->setVisible(mostraTipo);

    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    for (int i = 0; i < griglia.colCount(); ++i) {
        auto* voce = new QListWidgetItem(griglia.cell(i, 0).trimmed(), CheckListBox1);
        // Saved flags win where they exist, and the remaining columns follow the range, both ends
        // included. With three flags and a five column grid, columns 0 to 2 use the flags and 3
        // and 4 are ticked if they lie between primaColonna and ultimaColonna. An empty string
        // leaves all to the range.
        const bool spuntata =
            i < colonne.size() ? CarattereSiIdx(colonne, i) : (i >= primaColonna && i <= ultimaColonna);
        voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
        voce->setCheckState(spuntata ? Qt::Checked : Qt::Unchecked);
    }

    auto* impostaStampante = Pulsante("Button_Stampante", "Imposta stampante", this);
    // The caption is left empty here because aggiornaFoglio writes it from the orientation.
    Button_Foglio = Pulsante("Button_Foglio", "", this);
    auto* ok = Pulsante("Button_OK", "OK", this);
    auto* annulla = Pulsante("Button_Annulla", "Annulla", this);
    ok->setDefault(true);
    connect(impostaStampante, &QPushButton::clicked, this, &TFormAnStParametri::impostaStampante);
    connect(Button_Foglio, &QPushButton::clicked, this, &TFormAnStParametri::impostaStampante);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(CheckBox_Dividere, &QCheckBox::toggled, this, &TFormAnStParametri::aggiornaVisibili);

    auto* campi = new QFormLayout;
    campi->addRow(DFT(QStringLiteral("Dimensione carattere")), SpinEdit_Carattere);
    campi->addRow(DFT(QStringLiteral("Interlinea")), SpinEdit_Interlinea);
    campi->addRow(DFT(QStringLiteral("Larghezza foglio mm")), SpinEdit_Larghezza);
    campi->addRow(CheckBox_Dividere);
    campi->addRow(Label_Righe, SpinEdit_Righe);
    campi->addRow(CheckBox_Troncare);
    campi->addRow(CheckBox_Orizzontale);
    campi->addRow(CheckBox_Verticale);
    campi->addRow(CheckBox_Minimizza);
    campi->addRow(Label_Prossima, RadioGroup_Prossima);
    campi->addRow(impostaStampante, Button_Foglio);
    auto* dati = new QVBoxLayout;
    dati->addWidget(new QLabel(DFT(QStringLiteral("Scegliere i dati da stampare : ")), this));
    dati->addWidget(CheckListBox1, 1);
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(campi);
    corpo->addLayout(dati, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corpo, 1);
    layout->addLayout(pulsanti);
    // The box was ticked before its signal was connected, so the first state has to be applied by
    // hand.
    aggiornaVisibili();
    aggiornaFoglio();
    resize(760, 480);
}

void TFormAnStParametri::aggiornaVisibili()
{
    const bool dividere = CheckBox_Dividere->isChecked();
    Label_Righe->setVisible(dividere);
    SpinEdit_Righe->setVisible(dividere);
    CheckBox_Troncare->setVisible(dividere);
    // Dividing with no extra line would mean nothing, so the minimum is 1 while the option is on
    // and a 0 in the field becomes 1. Switching it off leaves the number in place, and ticking the
    // box again finds it.
    SpinEdit_Righe->setMinimum(dividere ? 1 : 0);
}

void TFormAnStParametri::aggiornaFoglio()
{
    Button_Foglio->setText(
        DFT(m_s.Orizzontale ? QStringLiteral("Foglio Orizzontale") : QStringLiteral("Foglio Verticale")));
}

void TFormAnStParametri::impostaStampante()
{
    QPrinter& stampante = StampanteProgramma();
    ImpostaStampa(stampante);
    const bool orizzontale = stampante.pageLayout().orientation() == QPageLayout::Landscape;
    // The typed width belongs to the old orientation, so it is stored there before the switch and
    // the field then shows the other one. With 250 typed for a vertical sheet, turning to
    // horizontal keeps 250 in LarghezzaVerticale. Switching first would store it under the wrong
    // sheet.
    if (orizzontale != m_s.Orizzontale) {
        (m_s.Orizzontale ? m_s.LarghezzaOrizzontale : m_s.LarghezzaVerticale) = SpinEdit_Larghezza->value();
        m_s.Orizzontale = orizzontale;
        SpinEdit_Larghezza->setValue(m_s.Orizzontale ? m_s.LarghezzaOrizzontale : m_s.LarghezzaVerticale);
    }
    aggiornaFoglio();
}

// Builds the settings from a copy, so values without a field here, such as the width of the other
// orientation, pass through unchanged and the dialog itself is not altered.
ImpostazioniTesto TFormAnStParametri::Impostazioni() const
{
    ImpostazioniTesto s = m_s;
    (s.Orizzontale ? s.LarghezzaOrizzontale : s.LarghezzaVerticale) = SpinEdit_Larghezza->value();
    s.Carattere = SpinEdit_Carattere->value();
    s.Interlinea = SpinEdit_Interlinea->value();
    // a hidden option counts as off
    const bool dividere = CheckBox_Dividere->isChecked();
    s.RigheAggiuntive = dividere ? SpinEdit_Righe->value() : 0;
    s.TroncaParole = dividere && CheckBox_Troncare->isChecked();
    s.SeparatoreOrizzontale = CheckBox_Orizzontale->isChecked();
    s.SeparatoreVerticale = CheckBox_Verticale->isChecked();
    s.MinimizzaLarghezza = CheckBox_Minimizza->isChecked();
    // Corrected again because the values now come from the fields.
    CorreggiImpostazioniTesto(s);
    return s;
}

QString TFormAnStParametri::Colonne() const
{
    // One character for each list row, in the order of the grid's columns. The constructor reads a
    // string of this form back by position, so no column may be skipped.
    QString colonne;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        colonne += CheckListBox1->item(i)->checkState() == Qt::Checked ? LetteraSi() : QStringLiteral("N");
    return colonne;
}

bool TFormAnStParametri::Tabellare() const
{
    return RadioGroup_Prossima->currentIndex() != 0;
}

bool ParametriTesto(const StringGrid& griglia, int primaColonna, int ultimaColonna, bool mostraTipo,
                    QString& colonne)
{
    TFormAnStParametri f(griglia, primaColonna, ultimaColonna, mostraTipo, colonne,
                         QApplication::activeModalWidget());
    ApplicaColoreFinestra(&f);
    const bool confermato = f.exec() == QDialog::Accepted;
    // The kind of the next print is kept even when the dialog is cancelled, but only if the choice
    // was shown. Settings and columns change on OK alone.
    if (mostraTipo)
        ModoTabellare = f.Tabellare();
    if (!confermato)
        return false;
    MemorizzaImpostazioniTesto(f.Impostazioni());
    // Written only after confirmation, so on cancel the caller's flags stay as they were.
    colonne = f.Colonne();
    return true;
}

// ---- The text kind ----

void StampaTesto(rStampaGriglia& stampa)
{
    TFormAnteprimaSt* f = FormAnteprimaSt;
    if (!f || !stampa.Griglia)
        return;
    // The notes file is read only when the report has a note that is not blank, and once, before
    // the loop, so each round composes with the same notes.
    const QStringList note = stampa.Note.trimmed().isEmpty() ? QStringList() : readTextLines(FileNoteStampa(u'2'));
    bool ancora = true;
    // Each round composes, fills and shows the report. Another follows only when new parameters
    // were confirmed and the text kind is still chosen; a plain exit or a cancelled dialog ends
    // it.
    while (ancora) {
        // Read in each round, because the parameters dialog may just have stored new settings.
        ImpostazioniTesto s = ImpostazioniTestoCorrenti();
        CorreggiImpostazioniTesto(s);
        {
            // The block ends the life of this object before the window opens and waits for the
            // user.
            CursoreClessidra clessidra;
            // the lines fit the page the report prints on as well as the
            // sheet width of the settings
            const QPrinter& stampante = StampanteProgramma();
            // Worked out in each round: both the printer's page and the character size can change
            // from the window or the parameters dialog.
            const int pagina = CaratteriPagina(stampante.pageLayout(), stampante.resolution(), s.Carattere);
            f->Riempi(ComponiTesto(stampa, s, note, pagina), s.Carattere);
        }
        // the tabular kind chosen with new parameters opens at once
        ancora = f->MostraTestoStampa(stampa) && !ModoTabellare;
    }
}

// Until this has run, the grid printer does not know StampaTesto. The window it fills has to be
// created separately.
void InstallaStampaTesto() { InstallaStampaGriglia(StampaTesto); }

} // namespace bralvo
