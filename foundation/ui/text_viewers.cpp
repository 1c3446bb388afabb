// The text viewers (see text_viewers.h).
#include "foundation/ui/text_viewers.h"

#include "foundation/file_system.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/print_dialog.h"
#include "foundation/ui/rich_text.h"
#include "foundation/ui/window_placement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace bralvo {

// Zooming in has no upper limit. Zooming out stops at 40: 60 gives 40, and 40 gives 40 again.
// Starting from 100, the steps of 20 land exactly on that limit.
int ZoomSuccessivo(int zoom, bool aumenta)
{
    if (aumenta)
        return zoom + 20;
    return zoom > 40 ? zoom - 20 : zoom;
}

namespace {

// The button is made without a parent; it becomes a child of the widget the bar's layout is
// installed on.
QPushButton* pulsante(QHBoxLayout* barra, const QString& testo, const QString& nome)
{
    auto* b = new QPushButton(DFT(testo));
    b->setObjectName(nome);
    barra->addWidget(b);
    return b;
}

// Unlike pulsante(), this adds the button to no layout; the caller gives it a parent and a place.
QToolButton* pulsanteZoom(const QString& suggerimento, const QString& figura, const QString& nome)
{
    auto* b = new QToolButton;
    b->setObjectName(nome);
    b->setIcon(Figura(figura));
    b->setToolTip(DFT(suggerimento));
    b->setAutoRaise(true);
    return b;
}

// The rich-text viewer: a read-only editor with zoom, print and, in
// maintenance mode, save.
class TFormVisMan final : public QDialog {
public:
    // Loads the text first, because whether it loaded decides both m_file and the visibility of
    // "Salva".
    TFormVisMan(const QString& didascalia, const QString& file, bool stampabile)
    {
        setObjectName(QStringLiteral("FormVisMan"));
        QString titolo = Vuoto(didascalia) ? QStringLiteral("-") : didascalia;
        if (ModoManutenzione)
            titolo += QStringLiteral(" - ") + file;
        setWindowTitle(titolo);
        resize(820, 620);

        RichEdit = new QTextEdit;
        RichEdit->setObjectName(QStringLiteral("RichEdit"));
        RichEdit->setReadOnly(!ModoManutenzione);
        // The default size at 100 percent, from which applicaZoom() works out each later default
        // size.
        m_punti = RichEdit->document()->defaultFont().pointSizeF();
        if (fileExists(findExistingPath(file)) && CaricaDocumentoTesto(file, *RichEdit->document(), &m_forma)) {
            // Set only after a successful load. While it is empty "Salva" stays hidden, so the
            // "not found" message cannot be saved over a file.
            m_file = file;
        } else {
            Errore(file + u' ' + DFT(QStringLiteral("non trovato")));
            RichEdit->setPlainText(DFT(QStringLiteral("Manuale Programma non trovato.")));
        }

        m_barra = new QWidget(this);
        auto* barra = new QHBoxLayout(m_barra);
        barra->setContentsMargins(0, 0, 0, 0);
        auto* chiudi = pulsante(barra, QStringLiteral("Chiudi"), QStringLiteral("BitBtnChiudi"));
        barra->addStretch();
        // The zoom buttons sit in the middle of the bar, placed by hand
        // whenever it is resized.
        ZoomMeno = pulsanteZoom(QStringLiteral("Zoom -"), QStringLiteral("zoom_meno"), QStringLiteral("SpeedButtonZoomMeno"));
        ZoomPiu = pulsanteZoom(QStringLiteral("Zoom +"), QStringLiteral("zoom_piu"), QStringLiteral("SpeedButtonZoomPiu"));
        // The zoom buttons are children of the bar but not in its layout, so the buttons at either
        // side do not push them off centre.
        ZoomMeno->setParent(m_barra);
        ZoomPiu->setParent(m_barra);
        // Installed once both zoom buttons exist, because the filter uses them at each resize of
        // the bar.
        m_barra->installEventFilter(this);
        auto* salva = pulsante(barra, QStringLiteral("Salva"), QStringLiteral("BitBtnSalva"));
        auto* stampa = pulsante(barra, QStringLiteral("Stampa"), QStringLiteral("BitBtnStampa"));
        salva->setVisible(ModoManutenzione && !m_file.isEmpty());
        stampa->setVisible(stampabile);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(RichEdit, 1);
        layout->addWidget(m_barra);

        connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
        connect(salva, &QPushButton::clicked, this, [this] { salvaFile(); });
        connect(stampa, &QPushButton::clicked, this, [this] { stampaTesto(); });
        connect(ZoomPiu, &QToolButton::clicked, this, [this] { applicaZoom(ZoomSuccessivo(m_zoom, true)); });
        connect(ZoomMeno, &QToolButton::clicked, this, [this] { applicaZoom(ZoomSuccessivo(m_zoom, false)); });
        // Uses the object name set at the top of the constructor, so that line has to come first.
        RicordaPosForm(this, objectName());
        RichEdit->setFocus();
    }

    int zoom() const { return m_zoom; }

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == m_barra && evento->type() == QEvent::Resize) {
            // The pair stands around the middle with its left edges 32 apart. In a bar 400 wide,
            // "Zoom +" starts at 203 and "Zoom -" at 171.
            const int x = m_barra->width() / 2 + 3;
            const int y = (m_barra->height() - ZoomPiu->sizeHint().height()) / 2;
            ZoomPiu->setGeometry(QRect(QPoint(x, y), ZoomPiu->sizeHint()));
            ZoomMeno->setGeometry(QRect(QPoint(x - 32, y), ZoomMeno->sizeHint()));
        }
        // The event goes on, so the bar still lays out its other buttons.
        return QDialog::eventFilter(oggetto, evento);
    }

    QTextEdit* RichEdit;
    QToolButton* ZoomMeno;
    QToolButton* ZoomPiu;

private:
    // Scales in two ways: the default font from its size at 100 percent, and the runs with their
    // own size by the ratio of new zoom to old. From 100 to 120 a default of 10 points becomes 12,
    // and a run of 20 points becomes 24; back at 100, the factor 100/120 returns that run to 20.
    void applicaZoom(int zoom)
    {
        // Has to be worked out before m_zoom is overwritten, or the factor would be 1 and the
        // sized runs would stay as they are.
        const qreal fattore = qreal(zoom) / m_zoom;
        m_zoom = zoom;
        QTextDocument* d = RichEdit->document();
        QFont f = d->defaultFont();
        f.setPointSizeF(m_punti * zoom / 100.0);
        d->setDefaultFont(f);
        // Runs with a size of their own scale with the rest; gathered first,
        // since changing a run can merge it with its neighbours.
        struct Pezzo { int inizio, lunghezza; qreal punti; };
        // Positions and lengths remain valid through the second loop, since changing a format
        // moves no characters.
        QList<Pezzo> pezzi;
        // Runs without a point size of their own report 0 and are left out; they already follow
        // the default font.
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
            for (auto i = b.begin(); !i.atEnd(); ++i)
                if (const QTextFragment p = i.fragment(); p.isValid() && p.charFormat().fontPointSize() > 0)
                    pezzi.append({p.position(), p.length(), p.charFormat().fontPointSize()});
        for (const Pezzo& p : pezzi) {
            QTextCursor c(d);
            c.setPosition(p.inizio);
            c.setPosition(p.inizio + p.lunghezza, QTextCursor::KeepAnchor);
            // The format carries nothing but the size, so merging it keeps the run's bold, italic,
            // colour and font name.
            QTextCharFormat formato;
            formato.setFontPointSize(p.punti * fattore);
            c.mergeCharFormat(formato);
        }
    }

    // The window closes only after the file is written. On failure it stays open with the text, so
    // the user can try again.
    void salvaFile()
    {
        // Written in the form it was read, so a plain log stays plain.
        if (!SalvaDocumentoTesto(m_file, *RichEdit->document(), m_forma)) {
            MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), m_file);
            return;
        }
        accept();
    }

    // The document does its own page layout for the printer. When ChiediStampa() answers false,
    // nothing is printed.
    void stampaTesto()
    {
        QPrinter stampante;
        stampante.setDocName(windowTitle());
        if (ChiediStampa(stampante))
            RichEdit->document()->print(&stampante);
    }

    QWidget* m_barra;
    QString m_file;
    // Filled in by the load and handed back to the save; it keeps this value when the load fails.
    FormaTesto m_forma = FormaTesto::Semplice;
    qreal m_punti = 0;
    // The zoom now applied, in percent. applicaZoom() divides by it, so it must not be 0.
    int m_zoom = 100;
};

// The plain-text viewer and editor.
class TFormAgg final : public QDialog {
public:
    // The path is kept even when the file cannot be read, since conferma() writes to it.
    TFormAgg(const QString& didascalia, const QString& file, bool modificabile, bool stampabile, bool tieniFont)
        : m_file(file)
    {
        setObjectName(QStringLiteral("FormAgg"));
        setWindowTitle(didascalia);
        resize(760, 560);
        Memo = new QPlainTextEdit;
        Memo->setObjectName(QStringLiteral("Memo1"));
        Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        // The fixed-pitch font is sized in pixels for the screen; stampaTesto() gives its copy a
        // size in points.
        if (tieniFont) {
            QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            f.setPixelSize(13);
            Memo->setFont(f);
        } else {
            Memo->setFont(QApplication::font());
        }
        // Tells an empty file from one that could not be read: both give no lines, but only the
        // unread one is replaced by the caption.
        bool letto = false;
        const QStringList righe = fileExists(findExistingPath(file)) ? readTextLines(file, &letto) : QStringList();
        Memo->setPlainText(letto ? righe.join(u'\n') : didascalia);
        Memo->setReadOnly(!modificabile);

        auto* barra = new QHBoxLayout;
        auto* chiudi = pulsante(barra, QStringLiteral("Chiudi"), QStringLiteral("BitBtnChiudi"));
        barra->addStretch();
        auto* stampa = pulsante(barra, QStringLiteral("Stampa"), QStringLiteral("BitBtnStampa"));
        auto* ok = pulsante(barra, QStringLiteral("OK"), QStringLiteral("BitBtnOK"));
        ok->setVisible(modificabile);
        stampa->setVisible(stampabile);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Memo, 1);
        layout->addLayout(barra);
        setProperty("HelpContext", modificabile ? 23 : 11);

        connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
        connect(ok, &QPushButton::clicked, this, [this] { conferma(); });
        connect(stampa, &QPushButton::clicked, this, [this] { stampaTesto(); });
    }

    QPlainTextEdit* Memo;

private:
    // Splits the text at the same character the constructor joined it with, and cleans each line
    // on its own, so the line structure is kept. The cleaned lines go only to the file; if writing
    // fails, the window stays open with the text as typed.
    void conferma()
    {
        QStringList righe = Memo->toPlainText().split(u'\n');
        for (QString& r : righe)
            r = TogliDoppiSpazi(r);
        if (!writeTextFile(m_file, righe)) {
            MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), m_file);
            return;
        }
        accept();
    }

    void stampaTesto()
    {
        QPrinter stampante;
        stampante.setDocName(windowTitle());
        if (!ChiediStampa(stampante))
            return;
        // Set after the print dialog has closed, so that dialog keeps the normal cursor. The
        // restore stands outside the test on begin(), so it also runs when the printer cannot be
        // started.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QPainter p;
        if (p.begin(&stampante)) {
            QFont f = Memo->font();
            // Points are scaled to the printer's resolution. The 13 pixels of the fixed-pitch font
            // would be tiny there, as printer dots are much finer than screen pixels.
            f.setPointSize(10);
            p.setFont(f);
            // Measured through the painter, so the line height is in the printer's own units, like
            // the viewport height below.
            const int altezza = p.fontMetrics().lineSpacing();
            const int fondo = p.viewport().height();
            int y = 0;
            for (const QString& riga : Memo->toPlainText().split(u'\n')) {
                // Breaks before a line that would cross the bottom edge. With lines of 100 on a
                // page of 950, nine fit; the tenth would end at 1000 and opens a new page. The
                // test on `y` keeps a line taller than the page from leaving a blank page before
                // it.
                if (y + altezza > fondo && y > 0) {
                    stampante.newPage();
                    y = 0;
                }
                // drawText() takes the baseline, so the ascent is added to put the top of the line
                // at `y`.
                p.drawText(0, y + p.fontMetrics().ascent(), riga);
                y += altezza;
            }
            p.end();
        }
        QApplication::restoreOverrideCursor();
    }

    QString m_file;
};

} // namespace

void VisualizzaFile(const QString& didascalia, const QString& file, bool stampabile)
{
    TFormVisMan finestra(didascalia, file, stampabile);
    finestra.exec();
}

void VisualizzaHelp(const QString& file)
{
    if (!file.isEmpty())
        VisualizzaFile(DFT(QStringLiteral("Help")), file, true);
}

void VisualizzaTesto(const QString& didascalia, const QString& file, bool modificabile, bool stampabile, bool tieniFont)
{
    TFormAgg finestra(didascalia, file, modificabile, stampabile, tieniFont);
    finestra.exec();
}

// The path is tested before loading. On failure the control is cleared first, so a page shown
// earlier does not stay under the new topic.
bool CaricaFileTestoRich(const QString& file, QTextEdit& controllo)
{
    if (fileExists(findExistingPath(file)) && CaricaDocumentoTesto(file, *controllo.document()))
        return true;
    controllo.clear();
    if (ModoManutenzione)
        controllo.setPlainText(file);
    return false;
}

// On failure this text replaces whatever CaricaFileTestoRich() left in the control, including the
// bare path of maintenance mode.
bool CaricaPaginaHelp(const QString& file, QTextEdit& controllo)
{
    if (CaricaFileTestoRich(file, controllo))
        return true;
    // Help pages are installed apart from the program: an empty pane would
    // not tell a missing page from a page with nothing to say.
    controllo.setPlainText(file + u' ' + DFT(QStringLiteral("non trovato")));
    return false;
}

// Builds the path from base and number and leaves the loading to CaricaFileTestoRich(). The
// returned path doubles as the success flag: an empty string means the page did not load.
QString CaricaTestoRich(const QString& base, int numero, QTextEdit& controllo)
{
    const QString file = FileArgomentoHelp(base, numero);
    return CaricaFileTestoRich(file, controllo) ? file : QString();
}

} // namespace bralvo
