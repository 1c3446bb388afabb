// The information viewer: the document of each topic in the language's help
// folder (the Altri copy first), the notice instead of a window when it is
// missing, the panels each caller asks for, zoom, printing, addresses in the
// document opened through the dialog service, and its own stored geometry.
#include "settings/ui/information_window.h"

#include "foundation/folders.h"
#include "foundation/maker_addresses.h"
#include "foundation/translation.h"
#include "reports/print/ui/print_printer.h"
#include "scripted_dialogs.h"
#include "settings/information_documents.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextBlock>
#include <QToolButton>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// The bytes \'ec are RTF's hex escape for "ì", so a plain ASCII literal carries accented text. The
// address is ordinary text without a hyperlink field: any anchor found later was added while the
// document was loaded.
const QByteArray kDocumento = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Assistenza telefonica dal luned\\'ec "
                              "al venerd\\'ec.\\par Sito: https://example.org/aiuto\\par}";

// Restores the global language when the scope ends, even after a failed assertion, so the values
// set in a loop do not reach later tests.
struct Lingua {
    int prima = LinguaCorrente;
    ~Lingua() { LinguaCorrente = prima; }
};

// The first link the document holds.
QString primoCollegamento(const QTextDocument& d)
{
    // Formatting belongs to fragments, not blocks, hence the inner loop. The first anchor in
    // reading order wins.
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                return it.fragment().charFormat().anchorHref();
    // Without an anchor the result is a null string, which makes the caller's comparison fail
    // instead of crashing.
    return {};
}

} // namespace

TEST(InformationDocuments, PathByTopicAndLanguage)
{
    TempHome home;
    Lingua lingua;
    home.writeBytes(QStringLiteral("Help/InfoLicenzaDUso.rtf"), kDocumento);
    home.writeBytes(QStringLiteral("Help_en/InfoBralvo_Portable.rtf"), kDocumento);
    // This topic gets two copies, so the expected "Altri/Help" path proves precedence and not just
    // that a single file was found.
    home.writeBytes(QStringLiteral("Help/InfoBralvo_Asst.rtf"), kDocumento);
    home.writeBytes(QStringLiteral("Altri/Help/InfoBralvo_Asst.rtf"), kDocumento);
    struct Caso {
        int lingua, argomento;
        QString atteso;
    };
    // Language 1 reads "Help" and language 2 "Help_en". No file is written for topic 7: its path
    // must still come back, under plain "Help", because the caller needs it to name a missing
    // document.
    const Caso casi[] = {
        {1, 9, "Help/InfoLicenzaDUso.rtf"},
        {2, 8, "Help_en/InfoBralvo_Portable.rtf"},
        {1, 3, "Altri/Help/InfoBralvo_Asst.rtf"},
        {1, 7, "Help/InfoDisinstallaSoftware.rtf"},
    };
    for (const Caso& k : casi) {
        LinguaCorrente = k.lingua;
        EXPECT_EQ(QDir::fromNativeSeparators(FileInformazioni(k.argomento)), home.path() + k.atteso) << k.argomento;
    }
}

TEST(InformationDocuments, MissingDocumentGivesTheNoticeAndNoWindow)
{
    // The home stays empty, so the document of each topic below is missing.
    TempHome home;
    struct Caso {
        int argomento;
        QString mancante, avviso;
    };
    // A given text is shown as it stands after "Attenzione: ", with nothing appended, as "Termini
    // di Licenza" shows. Only the empty text falls back to the document's native path followed by
    // " non trovato".
    const Caso casi[] = {
        {3, "File \"Assistenza Telefonica\" non trovato", "Attenzione: File \"Assistenza Telefonica\" non trovato"},
        {7, "File \"Come disinstallare\" non trovato", "Attenzione: File \"Come disinstallare\" non trovato"},
        {8, "File \"Come utilizzarlo su una chiavetta USB\" non trovato",
         "Attenzione: File \"Come utilizzarlo su una chiavetta USB\" non trovato"},
        {9, "Termini di Licenza", "Attenzione: Termini di Licenza"},
        {9, "", "Attenzione: " + QDir::toNativeSeparators(home.path() + "Help/InfoLicenzaDUso.rtf") + " non trovato"},
    };
    for (const Caso& k : casi) {
        ScriptedDialogs dialoghi;
        dialoghi.expectNotice(k.avviso);
        // A window would wait here; none may open.
        FinestraInformazioni(k.argomento, k.mancante, QString(), QString(), false);
    }
}

TEST(InformationWindow, PanelsZoomPrintLinksAndGeometry)
{
    TempHome home;
    home.writeBytes(QStringLiteral("Help/InfoBralvo_Asst.rtf"), kDocumento);
    home.writeBytes(QStringLiteral("Help/InfoLicenzaDUso.rtf"), kDocumento);
    // The links row is offered only with an address behind its links.
    const rIndirizziProduttore indirizzi = IndirizziProduttore();
    // This changes a program-wide record; the copy taken above is put back at the end of the test.
    IndirizziProduttore().VideoCorsi = QStringLiteral("https://example.org/video");
    ScriptedDialogs dialoghi;
    dialoghi.expectWebPage(QStringLiteral("https://example.org/aiuto"));
    const QString pdf = home.path() + QStringLiteral("stampa.pdf");
    // Stands in for the printer dialog: returning true accepts, and the output goes to a PDF whose
    // text can be read back. It captures locals by reference, so it must be cleared before they go
    // out of scope.
    ChiediStampante = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    // The actions are registered before the call that opens the window, because that call does not
    // return until the window closes.
    whenOpen<TFormVisMes>([&](TFormVisMes& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Informazioni sulla versione del programma con licenza d'uso"));
        EXPECT_FALSE(w.Panel3->isHidden());
        EXPECT_TRUE(w.Panel2->isHidden());
        EXPECT_TRUE(w.NuovoRichEdit->toPlainText().contains(QStringLiteral("Assistenza telefonica")));
        if (const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS"); !cartella.isEmpty())
            w.grab().save(cartella + QStringLiteral("/information_viewer.png"));
        // Five presses leave the zoom at 40; one press the other way gives 60, a step of 20.
        for (int i = 0; i < 5; ++i)
            w.Button_Ridc->click();
        EXPECT_EQ(w.Zoom(), 40);
        w.Button_Ingr->click();
        EXPECT_EQ(w.Zoom(), 60);
        const QString href = primoCollegamento(*w.NuovoRichEdit->document());
        EXPECT_EQ(href, QStringLiteral("https://example.org/aiuto"));
        // Emitting the signal directly avoids having to find the link's position on screen, which
        // would vary with zoom and fonts.
        emit w.NuovoRichEdit->anchorClicked(QUrl(href));
        w.BitBtn2->click();
        // The size must change before the window closes, since the second opening is expected to
        // come up at 520 x 410.
        w.resize(520, 410);
        w.BitBtn1->click();
    });
    FinestraInformazioni(3, QStringLiteral("File \"Assistenza Telefonica\" non trovato"), QString(), QString(), true);
    ChiediStampante = nullptr;

    QProcess testo;
    testo.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // The wait also fails when pdftotext cannot be started, so the test stops here on a machine
    // without it.
    ASSERT_TRUE(testo.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(testo.readAllStandardOutput()).contains(QStringLiteral("Assistenza telefonica")));

    QSize dimensione;
    whenOpen<TFormVisMes>([&](TFormVisMes& w) {
        EXPECT_TRUE(w.Panel3->isHidden());
        EXPECT_FALSE(w.Panel2->isHidden());
        EXPECT_EQ(w.Label2->text(), QStringLiteral("testo"));
        dimensione = w.size();
        w.close();
    });
    // A different topic is opened on purpose: it must take the size left by the first, so the
    // geometry belongs to the viewer and not to a topic. Passing an item and a text, with the last
    // argument false, swaps the two panels.
    FinestraInformazioni(9, QStringLiteral("Termini di Licenza"), QStringLiteral("voce"), QStringLiteral("testo"), false);
    EXPECT_EQ(dimensione, QSize(520, 410));
    IndirizziProduttore() = indirizzi;
}

// The links row offers only the links that have an address: without one a
// link would do nothing when clicked; with neither the row is not shown.
TEST(InformationWindow, LinksWithoutAnAddressAreNotShown)
{
    TempHome home;
    home.writeBytes(QStringLiteral("Help/InfoBralvo_Asst.rtf"), kDocumento);
    const rIndirizziProduttore prima = IndirizziProduttore();
    struct Caso {
        const char* nome;
        QString aggiornamenti, video;
        bool vediAggiornamenti, vediVideo, vediRiga;
    };
    // In "updates only" the video address is a single blank, which must count as no address.
    const Caso casi[] = {
        {"both", QStringLiteral("https://example.org/agg"), QStringLiteral("https://example.org/video"), true, true, true},
        {"video only", QString(), QStringLiteral("https://example.org/video"), false, true, true},
        {"updates only", QStringLiteral("https://example.org/agg"), QStringLiteral(" "), true, false, true},
        {"none", QString(), QString(), false, false, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // Clearing the whole record first keeps one case's addresses out of the next.
        IndirizziProduttore() = {};
        IndirizziProduttore().AggiornamentiOnline = k.aggiornamenti;
        IndirizziProduttore().DownloadAggiornamenti = k.aggiornamenti;
        IndirizziProduttore().VideoCorsi = k.video;
        whenOpen<TFormVisMes>([&](TFormVisMes& w) {
            // isHidden() reports a widget's own state, whereas isVisible() would also be false
            // under a hidden parent. In the "none" case each link must therefore be hidden itself,
            // not merely by its row.
            EXPECT_EQ(!w.Label4_Agg->isHidden(), k.vediAggiornamenti);
            EXPECT_EQ(!w.Label2_Video->isHidden(), k.vediVideo);
            EXPECT_EQ(!w.Panel3->isHidden(), k.vediRiga);
            w.close();
        });
        FinestraInformazioni(3, QStringLiteral("File \"Assistenza Telefonica\" non trovato"), QString(), QString(), true);
    }
    IndirizziProduttore() = prima;
}

} // namespace bralvo::test
