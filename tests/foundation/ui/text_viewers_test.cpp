// The text viewers on real windows: the rich-text viewer (zoom, missing
// file, save in the form read, print title), the plain-text viewer and
// editor (blanks collapsed on "OK", a failed save, print to PDF), help pages
// loaded into a control, and the help viewer on a small fixture of pages.
#include "foundation/ui/help_viewer.h"
#include "foundation/ui/print_dialog.h"
#include "foundation/ui/text_viewers.h"

#include "foundation/help_pages.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "pdf_tools.h"
#include "program_state.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

// Gathers the bold text of a document by walking its blocks and the fragments in them, a fragment
// being a run of characters with one format. Bold runs are joined with nothing between them, even
// across paragraphs, and a document without bold text gives an empty string. A test that expects
// "in grassetto" therefore proves two things at once: the words are there, and the formatting was
// read instead of being shown as markup.
QString Grassetto(const QTextDocument& d)
{
    QString testo;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().font().bold())
                testo += it.fragment().text();
    return testo;
}

const char kRtf[] = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Testo {\\b in grassetto} perch\\'e8 \\u8364?\\par}";

// Base fixture of the viewer tests. The members are destroyed in reverse order after the
// destructor's body, so the scripted dialogs go first, then the temporary home, and the program
// state guard last.
class Viewers : public ::testing::Test {
protected:
    // Language 1 is Italian, the language of the window texts expected below. The body runs after
    // the members are built, so the guard already exists when the global changes.
    Viewers() { LinguaCorrente = 1; }
    // The function set by `StampaSuPdf` holds `this`. The hook is a global that outlives the
    // fixture, so it is emptied before the object goes away.
    ~Viewers() override { ChiediStampante = nullptr; }

    // The print dialog answered with a PDF file; the document's title is
    // kept in `titolo`.
    QString StampaSuPdf(const char* nome)
    {
        // Joined without a separator: `home.path()` ends in a slash, and the other paths in these
        // tests rely on that too.
        const QString pdf = home.path() + QString::fromLatin1(nome);
        // `pdf` is captured by value because this method has returned long before the window asks
        // for a printer.
        ChiediStampante = [this, pdf](QPrinter& p) {
            // The title is read here because the printer belongs to the code that prints and is
            // within reach only during this call.
            titolo = p.docName();
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        };
        // The path is handed back at once, but the file exists only after something has been
        // printed, so read it after the print button was clicked.
        return pdf;
    }

    // Document title of the last print; empty until a viewer has asked for a printer.
    QString titolo;
    test::ProgramStateGuard stato;
    test::TempHome home;
    test::ScriptedDialogs dialoghi;
};

// Drives the zoom buttons and then checks the step function by itself. The handler given to
// `whenOpen` is registered before `VisualizzaFile` opens the window, and it has to close that
// window at its end, because the call returns only then.
TEST_F(Viewers, RichTextViewerZoomStopsAt40)
{
    home.writeBytes(QStringLiteral("Altri/Note.rtf"), kRtf);
    test::whenOpen<QDialog>([](QDialog& w) {
        auto* testo = test::child<QTextEdit>(w, "RichEdit");
        EXPECT_EQ(testo->toPlainText(), QStringLiteral("Testo in grassetto perch\u00e8 \u20ac\n"));
        EXPECT_EQ(Grassetto(*testo->document()), QStringLiteral("in grassetto"));
        EXPECT_TRUE(testo->isReadOnly());
        // `isVisibleTo` asks whether the button is shown within its window, so the answer depends
        // on the button's own state and not on the window being on screen.
        EXPECT_TRUE(test::child<QPushButton>(w, "BitBtnStampa")->isVisibleTo(&w));
        EXPECT_FALSE(test::child<QPushButton>(w, "BitBtnSalva")->isVisibleTo(&w)) << "outside maintenance mode";
        test::saveScreenshot(w, "rich_text_viewer");
        // Taken before the first click: the factors below are relative to this size, whatever the
        // default font of the machine is.
        const qreal punti = testo->document()->defaultFont().pointSizeF();
        // Zoom after five clicks on the minus button, starting from 100: 80, 60, 40, and then 40
        // twice more because the zoom stops there.
        const qreal attesi[] = {0.8, 0.6, 0.4, 0.4, 0.4};
        for (const qreal fattore : attesi) {
            test::click(w, "SpeedButtonZoomMeno");
            EXPECT_DOUBLE_EQ(testo->document()->defaultFont().pointSizeF(), punti * fattore);
        }
        // One step up from 40 gives 60. Had the two clicks without effect been counted, the zoom
        // would still be below 40 here.
        test::click(w, "SpeedButtonZoomPiu");
        EXPECT_DOUBLE_EQ(testo->document()->defaultFont().pointSizeF(), punti * 0.6);
        test::click(w, "BitBtnChiudi");
    });
    VisualizzaFile(QStringLiteral("Aggiornamenti"), home.path() + QStringLiteral("Altri/Note.rtf"), true);
    EXPECT_EQ(ZoomSuccessivo(100, true), 120);
    // The limit is tested on the zoom before the step, not on the result. 40 is not above 40, so
    // it stays; 50 is, so it takes a whole step of 20 and ends at 30, below the limit.
    EXPECT_EQ(ZoomSuccessivo(40, false), 40);
    EXPECT_EQ(ZoomSuccessivo(50, false), 30) << "from a zoom above 40 one more step";
}

// A missing file still opens the window: an error box names the full path, and the text area
// carries a fixed sentence in place of the content.
TEST_F(Viewers, RichTextViewerOfAMissingFileSaysSo)
{
    const QString manca = home.path() + QStringLiteral("Manca.rtf");
    // Scripted before the window is opened, since the box appears inside the call to
    // `VisualizzaFile`.
    dialoghi.expectError(manca + QStringLiteral(" non trovato"));
    test::whenOpen<QDialog>([](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("-")) << "a blank caption";
        EXPECT_EQ(test::child<QTextEdit>(w, "RichEdit")->toPlainText(), QStringLiteral("Manuale Programma non trovato."));
        EXPECT_FALSE(test::child<QPushButton>(w, "BitBtnStampa")->isVisibleTo(&w));
        w.reject();
    });
    VisualizzaFile(QStringLiteral(" "), manca, false);
    EXPECT_TRUE(dialoghi.allAnswered());
}

// Runs one edit and save through three kinds of file, then a save that cannot succeed. The save
// button is hidden outside maintenance mode, as the zoom test shows, so the mode is switched on
// first.
TEST_F(Viewers, RichTextViewerSavesEachFileInTheFormItWasRead)
{
    ModoManutenzione = true;
    DizionarioDaRicaricare = false;
    // Name, content and expected start of the saved file. The log is compared from its first byte
    // to the added line; for the other two only the opening is given, because the markup after it
    // is produced by the writer. The page goes in as `<html>` and comes out with a doctype, so
    // that prefix also shows the file was written anew.
    const struct {
        const char* nome;
        QByteArray contenuto;
        QByteArray inizio;
    } casi[] = {
        {"Errori.tmp", "01/01/2024 08:00:00 - uno\r\n", "01/01/2024 08:00:00 - uno\r\nAggiunto\r\n"},
        {"Pagina.rtf", kRtf, "{\\rtf1"},
        {"Pagina.htm", "<html><body><p>Uno <b>due</b></p></body></html>", "<!DOCTYPE HTML"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString file = home.path() + QString::fromLatin1(c.nome);
        home.writeBytes(QString::fromLatin1(c.nome), c.contenuto);
        test::whenOpen<QDialog>([&file](QDialog& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Lista Errori - ") + file) << "the path in maintenance mode";
            auto* testo = test::child<QTextEdit>(w, "RichEdit");
            // Inserts through the document, at its very end. The log ends in a line break, so the
            // end is an empty last line and "Aggiunto" gets a line of its own: "uno", "Aggiunto",
            // each closed by CR LF in the file.
            QTextCursor fine(testo->document());
            fine.movePosition(QTextCursor::End);
            fine.insertText(QStringLiteral("Aggiunto"));
            // Nothing else closes the window here: a save that succeeds does it, and so lets
            // `VisualizzaFile` return.
            test::click(w, "BitBtnSalva");
        });
        VisualizzaFile(QStringLiteral("Lista Errori"), file, true);
        EXPECT_TRUE(home.readBytes(QString::fromLatin1(c.nome)).startsWith(c.inizio))
            << home.readBytes(QString::fromLatin1(c.nome)).left(60).constData();
    }
    // a file that can no longer be written: the error box, the window stays
    const QString file = home.path() + QStringLiteral("Errori.tmp");
    // This only registers the handler. The file is written further down and read when the window
    // opens; then the handler runs and replaces it with a folder of the same name, which makes the
    // save fail after a good load.
    test::whenOpen<QDialog>([&](QDialog& w) {
        QFile::remove(file);
        QDir().mkpath(file);
        dialoghi.expectError(QStringLiteral("Errori.tmp"));
        test::click(w, "BitBtnSalva");
        EXPECT_TRUE(w.isVisible());
        // A failed save leaves the window open, so the handler must close it itself or the call
        // below would not return.
        w.reject();
    });
    // Writes the file back as plain text, because the loop above left its edited version and the
    // viewer needs something readable to open.
    home.writeBytes(QStringLiteral("Errori.tmp"), "uno\r\n");
    VisualizzaFile(QStringLiteral("Lista Errori"), file, true);
    EXPECT_TRUE(dialoghi.allAnswered());
}

// Four openings of the plain-text window in a row: a save, a close without saving, a file that
// cannot be read and a save that fails. The second relies on the bytes the first one wrote.
TEST_F(Viewers, PlainTextEditorCollapsesBlanksAndKeepsTheOldFileOnAFailedSave)
{
    const QString file = home.path() + QStringLiteral("Dati/Note.txt");
    home.writeBytes(QStringLiteral("Dati/Note.txt"), "prima  riga\r\nseconda\r\n");
    test::whenOpen<QDialog>([](QDialog& w) {
        auto* memo = test::child<QPlainTextEdit>(w, "Memo1");
        // Loading keeps the double blank, so the collapsing belongs to the save. The final CR LF
        // ends the second line and does not add an empty third one.
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("prima  riga\nseconda"));
        EXPECT_FALSE(memo->isReadOnly());
        test::saveScreenshot(w, "plain_text_editor");
        // Runs of blanks shrink to one but are not trimmed away: "  due  spazi  " is saved as "
        // due spazi ", with one blank left at either end. The last line, typed without a line
        // break, gets its CR LF like the others.
        memo->setPlainText(QStringLiteral("a   b    c\n  due  spazi  \nfine"));
        test::click(w, "BitBtnOK");
    });
    VisualizzaTesto(QStringLiteral("Note"), file, true, true);
    EXPECT_EQ(home.readBytes(QStringLiteral("Dati/Note.txt")), QByteArray("a b c\r\n due spazi \r\nfine\r\n"));

    // "Chiudi" leaves the file as it was
    test::whenOpen<QDialog>([](QDialog& w) {
        // The memo is changed before closing, otherwise unchanged bytes on disk would prove
        // nothing.
        test::child<QPlainTextEdit>(w, "Memo1")->setPlainText(QStringLiteral("cambiato"));
        test::click(w, "BitBtnChiudi");
    });
    VisualizzaTesto(QStringLiteral("Note"), file, true, true);
    EXPECT_EQ(home.readBytes(QStringLiteral("Dati/Note.txt")), QByteArray("a b c\r\n due spazi \r\nfine\r\n"));

    // read-only, and a file that cannot be read shows the caption
    test::whenOpen<QDialog>([](QDialog& w) {
        // The caption passed to the call stands in for the text that could not be read. With both
        // flags false the memo is read-only and the "OK" and print buttons are hidden.
        EXPECT_EQ(test::child<QPlainTextEdit>(w, "Memo1")->toPlainText(), QStringLiteral("File Accessi"));
        EXPECT_TRUE(test::child<QPlainTextEdit>(w, "Memo1")->isReadOnly());
        EXPECT_FALSE(test::child<QPushButton>(w, "BitBtnOK")->isVisibleTo(&w));
        EXPECT_FALSE(test::child<QPushButton>(w, "BitBtnStampa")->isVisibleTo(&w));
        test::click(w, "BitBtnChiudi");
    });
    VisualizzaTesto(QStringLiteral("File Accessi"), home.path() + QStringLiteral("manca.dat"), false, false);

    // a save that fails is reported and the window stays
    const QString cartella = home.path() + QStringLiteral("Dati/Cartella.txt");
    // A folder under the name of the file can be neither read nor written as a file, so "OK" fails
    // without touching any permissions.
    QDir().mkpath(cartella);
    dialoghi.expectError(QStringLiteral("Cartella.txt"));
    test::whenOpen<QDialog>([](QDialog& w) {
        test::click(w, "BitBtnOK");
        EXPECT_TRUE(w.isVisible());
        // Needed after the failed "OK", which left the window open.
        test::click(w, "BitBtnChiudi");
    });
    VisualizzaTesto(QStringLiteral("Note"), cartella, true, false);
    EXPECT_TRUE(dialoghi.allAnswered());
}

// Prints a text longer than a page to PDF and reads it back, so that lines lost at a page break
// would be noticed.
TEST_F(Viewers, PlainTextPrintHoldsTheMemosLines)
{
    RICHIEDI("pdftotext");
    QByteArray testo;
    for (int i = 1; i <= 120; ++i)
        testo += "Riga numero " + QByteArray::number(i) + "\r\n";
    home.writeBytes(QStringLiteral("Dati/Lungo.txt"), testo);
    // The printer hook is set before the window opens, because the print button is clicked from
    // inside the handler.
    const QString pdf = StampaSuPdf("stampa.pdf");
    test::whenOpen<QDialog>([](QDialog& w) {
        test::click(w, "BitBtnStampa");
        test::click(w, "BitBtnChiudi");
    });
    VisualizzaTesto(QStringLiteral("Lungo"), home.path() + QStringLiteral("Dati/Lungo.txt"), false, true, true);
    EXPECT_EQ(titolo, QStringLiteral("Lungo"));
    // `-layout` keeps the arrangement of the page and "-" sends the text to standard output. If
    // the program gives no result, the empty string makes the checks below fail instead of reading
    // an absent value.
    const QString letto = test::Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                              .value_or(QString());
    // Lines from the start, the middle and the end. The first carries its line break because "Riga
    // numero 1" alone would also be found in "Riga numero 10" or "Riga numero 120".
    for (const char* riga : {"Riga numero 1\n", "Riga numero 60", "Riga numero 120"})
        EXPECT_TRUE(letto.contains(QLatin1String(riga))) << riga;
    // A lower bound, since the exact number of pages depends on the font and the paper.
    EXPECT_GE(test::Pagine(pdf), 2) << "page breaks";
}

// The page's file name is the given name plus the number padded to two digits: 3 gives
// `Form_Tab03.rtf`, 12 gives `Form_Tab12.rtf`. One control is reused throughout, so every load has
// to replace what the one before left in it.
TEST_F(Viewers, HelpPagesLoadIntoAControlByNumber)
{
    home.writeBytes(QStringLiteral("Help/Form_Tab03.rtf"), kRtf);
    // No RTF header despite the extension: such a page is loaded as plain text.
    home.writeBytes(QStringLiteral("Help/Form_Tab12.rtf"), "Pagina dodici");
    QTextEdit controllo;
    EXPECT_EQ(CaricaTestoRich(QStringLiteral("Form_Tab"), 3, controllo), home.path() + QStringLiteral("Help/Form_Tab03.rtf"));
    EXPECT_EQ(Grassetto(*controllo.document()), QStringLiteral("in grassetto")) << "no control words";
    EXPECT_EQ(CaricaTestoRich(QStringLiteral("Form_Tab"), 12, controllo), home.path() + QStringLiteral("Help/Form_Tab12.rtf"));
    EXPECT_EQ(controllo.toPlainText(), QStringLiteral("Pagina dodici"));
    // A page that does not exist returns an empty path and clears the control, which still held
    // "Pagina dodici"; otherwise the wrong help would stay on screen.
    EXPECT_EQ(CaricaTestoRich(QStringLiteral("Form_Tab"), 4, controllo), QString());
    EXPECT_EQ(controllo.toPlainText(), QString()) << "emptied";
    ModoManutenzione = true;
    // In maintenance mode the return value is still empty, so callers see the same failure; only
    // the control differs, naming the file that was looked for.
    EXPECT_EQ(CaricaTestoRich(QStringLiteral("Form_Tab"), 4, controllo), QString());
    EXPECT_EQ(controllo.toPlainText(), home.path() + QStringLiteral("Help/Form_Tab04.rtf")) << "the missing path";
}

// Adds a small manual to the viewer fixture: an index and two pages in the temporary home, written
// before a test opens the window.
class HelpViewer : public Viewers {
protected:
    HelpViewer()
    {
        LinguaCorrente = 1;
        ImpostaModoBarre(false);
        // An index line is number, title and page, and the blanks before the number give the
        // depth. "Guida" is the root, "Introduzione", "Parametri" and "Oltre" are its children,
        // and "Mancante", with two blanks, hangs under "Parametri". Its page is deliberately not
        // written below. Number 501 lies just past the highest number that opens a page.
        home.writeBytes(QStringLiteral("Manuale/IndiceHelp.txt"),
                        "0|Guida|\r\n"
                        " 1|Introduzione|Introduzione.html\r\n"
                        " 2|Parametri|Parametri.html\r\n"
                        "  3|Mancante|Mancante.html\r\n"
                        " 501|Oltre|Parametri.html\r\n");
        home.writeBytes(QStringLiteral("Manuale/Introduzione.html"),
                        "<html><body><h1>Benvenuti</h1><p>Pagina iniziale</p></body></html>");
        home.writeBytes(QStringLiteral("Manuale/Parametri.html"),
                        "<html><body><h1>Parametri</h1><p>I parametri del programma</p></body></html>");
    }

    // Finds a topic by its exact title at any depth, or gives null. Should a title occur twice,
    // the first match is taken; the titles in this index are distinct.
    static QTreeWidgetItem* Nodo(TFormHelpHtml& w, const QString& titolo)
    {
        const auto trovati = w.TreeView1->findItems(titolo, Qt::MatchExactly | Qt::MatchRecursive);
        return trovati.isEmpty() ? nullptr : trovati.first();
    }
    // Clicks a topic with the mouse, as a user would. The branch must already be expanded, because
    // an item in a collapsed branch has no rectangle to click on. A failed `ASSERT_NE` leaves only
    // this helper, not the test that called it.
    static void Clic(TFormHelpHtml& w, const QString& titolo)
    {
        QTreeWidgetItem* n = Nodo(w, titolo);
        ASSERT_NE(n, nullptr) << titolo.toStdString();
        // Scroll first: the rectangle used next is in viewport coordinates, and the click has to
        // land inside the viewport.
        w.TreeView1->scrollToItem(n);
        QTest::mouseClick(w.TreeView1->viewport(), Qt::LeftButton, {}, w.TreeView1->visualItemRect(n).center());
    }
};

// One long walk through a single window; each step starts from the page the previous one left, so
// the order of the steps matters.
TEST_F(HelpViewer, TopicsHistoryAndTheUsersBrowser)
{
    test::whenOpen<TFormHelpHtml>([this](TFormHelpHtml& w) {
        w.TreeView1->expandAll();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Help"));
        EXPECT_TRUE(w.WebBrowser1->toPlainText().contains(QStringLiteral("Pagina iniziale")));
        EXPECT_FALSE(w.Button_Esplora->isEnabled()) << "the first page";
        EXPECT_FALSE(w.Button_Indietro->isEnabled());
        EXPECT_FALSE(w.Button_Avanti->isEnabled());
        // Stops the handler here if the topic is missing, since the next line dereferences it.
        ASSERT_NE(Nodo(w, QStringLiteral("Mancante")), nullptr);
        EXPECT_EQ(Nodo(w, QStringLiteral("Mancante"))->parent(), Nodo(w, QStringLiteral("Parametri")));

        Clic(w, QStringLiteral("Parametri"));
        EXPECT_TRUE(w.WebBrowser1->toPlainText().contains(QStringLiteral("I parametri del programma")));
        EXPECT_TRUE(w.Button_Esplora->isEnabled());
        // The first topic clicked gives the history something to go back to, while forward stays
        // off until a step back has been made.
        EXPECT_TRUE(w.Button_Indietro->isEnabled());
        EXPECT_FALSE(w.Button_Avanti->isEnabled());
        test::saveScreenshot(w, "help_viewer");
        // Announced before the click that hands the page to the user's browser.
        dialoghi.expectOpenDocument(QStringLiteral("Manuale/Parametri.html"));
        test::click(w, "Button_Esplora");
        // "Stampa" prints the page shown, titled as the window
        const QString pdf = StampaSuPdf("pagina.pdf");
        test::click(w, "Button_Stampa");
        EXPECT_EQ(titolo, QStringLiteral("Help"));
        // The printed text is checked only if `pdftotext` gives a result; the title check above
        // does not depend on it.
        if (const auto letto = test::Esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}))
            EXPECT_TRUE(letto->contains(QStringLiteral("I parametri del programma"))) << letto->toStdString();

        // Back to the first page: the two buttons swap states, with nothing before it and one page
        // after it.
        test::click(w, "Button_Indietro");
        EXPECT_TRUE(w.WebBrowser1->toPlainText().contains(QStringLiteral("Pagina iniziale")));
        EXPECT_FALSE(w.Button_Indietro->isEnabled());
        EXPECT_TRUE(w.Button_Avanti->isEnabled());
        // Forward again, so that "Parametri" is the current page which the topics clicked next
        // must leave in place.
        test::click(w, "Button_Avanti");
        EXPECT_TRUE(w.WebBrowser1->toPlainText().contains(QStringLiteral("I parametri")));

        // numbers 0 and above 500 open nothing
        for (const char* titolo : {"Guida", "Oltre"}) {
            // `titolo` is the loop's topic title here and hides the fixture member of the same
            // name.
            Clic(w, QString::fromLatin1(titolo));
            EXPECT_EQ(w.paginaCorrente(), home.path() + QStringLiteral("Manuale/Parametri.html")) << titolo;
        }
        // a missing page is logged and the start page shown
        Clic(w, QStringLiteral("Mancante"));
        EXPECT_TRUE(w.WebBrowser1->toPlainText().contains(QStringLiteral("Pagina iniziale")));
        // The log line ends with the page as the index names it, not with its full path.
        EXPECT_TRUE(home.readBytes(QStringLiteral("Dati/Arg_Help.dat")).endsWith(" -> Mancante.html\r\n"));
        w.accept();
    });
    MostraHelpIntroduzione();
    EXPECT_TRUE(dialoghi.allAnswered());
}

// Opens pages by name instead of through the index. The second half depends on the start page
// having been removed, so the first opening has to come before it.
TEST_F(HelpViewer, APageByNameAMissingStartPageAndDraggingTopics)
{
    ModoManutenzione = true;
    DizionarioDaRicaricare = false;
    test::whenOpen<TFormHelpHtml>([](TFormHelpHtml& w) {
        EXPECT_TRUE(w.WebBrowser1->toPlainText().contains(QStringLiteral("I parametri")));
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Parametri.html")) << "maintenance mode";
        w.accept();
    });
    // The name is given without its extension; the clipboard check above shows the page it leads
    // to, "Parametri.html".
    MostraHelp(QStringLiteral("Parametri"));

    // a missing page with no start page to fall back on
    QFile::remove(home.path() + QStringLiteral("Manuale/Introduzione.html"));
    test::whenOpen<TFormHelpHtml>([](TFormHelpHtml& w) {
        // Neither the page asked for nor the start page exists, so the window shows a message.
        // Only its end is compared, as the message may carry more before the page's name.
        EXPECT_TRUE(w.WebBrowser1->toPlainText().endsWith(QStringLiteral("Costi.html non trovato")))
            << w.WebBrowser1->toPlainText().toStdString();
        EXPECT_FALSE(w.Button_Esplora->isEnabled());
        w.TreeView1->expandAll();
        // "Mancante" (depth 2) dropped onto "Introduzione" (depth 1) becomes
        // its last child; onto itself or a topic two levels up, nothing
        QTreeWidgetItem* mancante = Nodo(w, QStringLiteral("Mancante"));
        QTreeWidgetItem* intro = Nodo(w, QStringLiteral("Introduzione"));
        QTreeWidgetItem* guida = Nodo(w, QStringLiteral("Guida"));
        EXPECT_FALSE(w.TrascinaArgomento(mancante, guida));
        // Accepting this would hang the root under its own descendant and cut the branch off from
        // the tree.
        EXPECT_FALSE(w.TrascinaArgomento(guida, mancante)) << "onto a topic below itself";
        // Depth 2 onto depth 1: the target is exactly one level above, so the topic becomes its
        // child.
        EXPECT_TRUE(w.TrascinaArgomento(mancante, intro));
        EXPECT_EQ(mancante->parent(), intro);
        // at the same depth: before the target
        QTreeWidgetItem* parametri = Nodo(w, QStringLiteral("Parametri"));
        // Both topics are at depth 1. The children of "Guida" were Introduzione, Parametri, Oltre;
        // the drop puts "Parametri" in front, so the indexes become 0 and 1 in the new order.
        EXPECT_TRUE(w.TrascinaArgomento(parametri, intro));
        EXPECT_EQ(guida->indexOfChild(parametri), 0);
        EXPECT_EQ(guida->indexOfChild(intro), 1);
        w.accept();
    });
    MostraHelp(QStringLiteral("Costi"));
}

} // namespace
} // namespace bralvo
