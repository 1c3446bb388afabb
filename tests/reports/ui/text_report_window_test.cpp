// The text report window as a user meets it: the order grid printed as text
// under its slot, a typed character and the close question, new parameters
// laying the text out again, the page preview of a three-page text with its
// page range and the page shown in every scale mode, the same pages printed
// into a PDF file, a summary of plans too wide for its sheet printed
// within the page's margins, and a kitchen's summary printed with every
// piece or its cut columns named.
#include "reports/ui/text_report_window.h"

#include "foundation/file_system.h"
#include "foundation/named_config.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/qt_translations.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "pdf_tools.h"
#include "printed_summary.h"
#include "program_state.h"
#include "qstring_printer.h"
#include "reports/print/ui/print_printer.h"
#include "reports/print/ui/text_pages.h"
#include "scripted_dialogs.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

void Fotografa(QWidget& f, const QString& nome)
{
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (!cartella.isEmpty())
        f.grab().save(QStringLiteral("%1/%2.png").arg(cartella, nome));
}

StringGrid Ordine()
{
    const QList<QStringList> righe{
        {"Materiale", "Q.tà", "Lunghezza", "Larghezza", "Riferimento"},
        {"NOBILITATO BIANCO 18", "4", "720", "560", "Fianco armadio"},
        {"NOBILITATO BIANCO 18", "2", "1164", "560", "Ripiano"},
        {"MDF 10", "12", "396", "296", "Anta cassetto con maniglia incassata"},
    };
    StringGrid g(5, int(righe.size()));
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < 5; ++c)
            g.setCell(c, r, righe.at(r).at(c));
    return g;
}


// The sheets the preview shows: the white of its view's picture, and how
// many of the pixels inside are the dark ones of text.
struct FoglioMostrato {
    QRect foglio;
    int scuri = 0;
};
FoglioMostrato Mostrato(QScrollArea& area)
{
    const QImage im = area.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    FoglioMostrato m;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixel(x, y) == qRgb(255, 255, 255))
                m.foglio |= QRect(x, y, 1, 1);
    for (int y = m.foglio.top(); y <= m.foglio.bottom(); ++y)
        for (int x = m.foglio.left(); x <= m.foglio.right(); ++x)
            m.scuri += qGray(im.pixel(x, y)) < 100;
    return m;
}

// The words of a printed document, and those that lie outside the margins of
// half an inch on the left and the right.
struct ParoleStampate {
    QStringList tutte;
    QStringList fuori;
};
ParoleStampate Parole(const QString& pdf)
{
    ParoleStampate p;
    const QString bbox =
        Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}).value_or(QString());
    const QRegularExpressionMatch pagina =
        QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\"")).match(bbox);
    if (!pagina.hasMatch())
        return p;
    const double destra = pagina.captured(1).toDouble() - 36; // points
    const QRegularExpression parola(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" "
                                                   "xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    for (auto it = parola.globalMatch(bbox); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        p.tutte += m.captured(3);
        if (m.captured(1).toDouble() < 36 - 0.5 || m.captured(2).toDouble() > destra + 0.5)
            p.fuori += m.captured(3);
    }
    return p;
}

class TextReportWindow : public ::testing::Test {
protected:
    TextReportWindow()
    {
        QPrinter& p = StampanteProgramma();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
        InstallaStampaTesto();
    }
    ~TextReportWindow() override
    {
        StampaGriglia = {};
        ChiediStampante = nullptr;
        ImpostaStampante = nullptr;
    }

    ProgramStateGuard stato;
    TempHome home;
    ScriptedDialogs dialoghi;
    TFormAnteprimaSt form;
};

TEST_F(TextReportWindow, TheOrderPrintsAsTextAndAsksBeforeLosingATypedCharacter)
{
    const StringGrid g = Ordine();
    Ultimo.ModoStampaSlot = QStringLiteral("SSSN");
    Ultimo.RigheAggiuntiveReport = 2;
    bool riaperta = false;

    whenOpen<TFormAnteprimaSt>([&](TFormAnteprimaSt& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Anteprima di stampa - "));
        EXPECT_FALSE(child<QPushButton>(f, "BitBtn4")->isVisible());
        EXPECT_TRUE(child<QLabel>(f, "Label1")->text().startsWith(QStringLiteral("Larghezza stampa car. ")));
        const QString testo = f.editor()->toPlainText();
        EXPECT_TRUE(testo.startsWith(QStringLiteral(" Commessa\n \n _"))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("Anta cassetto con maniglia incassata"))) << testo.toStdString();
        EXPECT_EQ(QFontInfo(f.editor()->currentFont()).family(), QStringLiteral("Liberation Mono"));
        Fotografa(f, QStringLiteral("text_report_window"));

        f.editor()->setFocus();
        QTest::keyClick(f.editor(), Qt::Key_X);
        dialoghi.expectQuestion(QStringLiteral("Salvare le modifiche SenzaNome?"), 0);
        f.reject();
        EXPECT_TRUE(f.isVisible()) << "Annulla keeps the window";
        dialoghi.expectQuestion(QStringLiteral("Salvare le modifiche SenzaNome?"), 1).expectSaveFile(QString());
        f.reject();
        EXPECT_TRUE(f.isVisible()) << "a cancelled save keeps the window";
        EXPECT_TRUE(f.editor()->toPlainText().contains(u'x'));

        whenActive<TFormAnStParametri>([&](TFormAnStParametri& p) {
            EXPECT_EQ(p.windowTitle(), QStringLiteral("Parametri di Stampa"));
            EXPECT_TRUE(child<QComboBox>(p, "RadioGroup_Prossima")->isVisible());
            EXPECT_TRUE(child<QSpinBox>(p, "SpinEdit_Righe")->isVisible());
            clickBox(p, "CheckBox_Dividere");
            EXPECT_FALSE(child<QSpinBox>(p, "SpinEdit_Righe")->isVisible());
            ImpostaStampante = [](QPrinter& s) {
                s.setPageOrientation(QPageLayout::Landscape);
                return true;
            };
            click(p, "Button_Foglio");
            EXPECT_EQ(child<QPushButton>(p, "Button_Foglio")->text(), QStringLiteral("Foglio Orizzontale"));
            EXPECT_EQ(child<QSpinBox>(p, "SpinEdit_Larghezza")->value(), 290);
            child<QSpinBox>(p, "SpinEdit_Larghezza")->setValue(5);
            whenActive<TFormAnteprimaSt>([&](TFormAnteprimaSt& again) {
                riaperta = true;
                EXPECT_EQ(Ultimo.RigheAggiuntiveReport, 0);
                EXPECT_EQ(Ultimo.LarghezzaFoglioReport1, 297);
                EXPECT_EQ(OrientamentoReportTesto, 1);
                EXPECT_FALSE(again.editor()->toPlainText().contains(u'x')) << "laid out again";
                EXPECT_FALSE(child<QLabel>(again, "Label1")->text().contains(QStringLiteral("più righe")));
                click(again, "BitBtn2"); // unchanged: no question
            });
            click(p, "Button_OK");
        });
        dialoghi.expectQuestion(QStringLiteral("Salvare le modifiche"), 2);
        click(f, "BitBtn3");
    });
    QString colonne;
    StampaGriglia(g, 4, QString(), QStringLiteral("Commessa"), colonne, false, {0, 4}, {}, {}, 0, g.lastRow(), 0,
                  g.lastCol());
    EXPECT_TRUE(riaperta);
    EXPECT_EQ(colonne, QStringLiteral("SSSSS"));
    EXPECT_EQ(Ultimo.ModoStampaSlot, QStringLiteral("SSSN"));
}

// The report as filled is where the editing starts: Ctrl+Z takes back what
// the user typed, never lines of the report itself, nor a report shown
// before it.
TEST_F(TextReportWindow, UndoNeverTakesBackTheReportAsFilled)
{
    form.Riempi({{QStringLiteral(" primo")}, {}, false}, 9);
    form.Riempi({{QStringLiteral(" Titolo"), QStringLiteral(" riga 1"), QStringLiteral(" riga 2")}, {}, false}, 9);
    const QString pieno = form.editor()->toPlainText();
    form.editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(form.editor(), QStringLiteral("x"));
    for (int volte = 0; volte < 3; ++volte)
        QTest::keyClick(form.editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.editor()->toPlainText(), pieno);
    EXPECT_FALSE(form.editor()->document()->isUndoAvailable());
}

// The window's own "Incolla", in its Edit menu and its context menu: the
// menu opens while text is on the clipboard, and by the click the program
// that copied it has closed (X then hands out data without a single
// format): nothing is pasted and the window lives on. Text still there is
// pasted.
TEST_F(TextReportWindow, ItsPasteTakesNothingFromAClipboardEmptiedWhileItsMenuWasOpen)
{
    form.editor()->setPlainText(QStringLiteral("riga"));
    form.editor()->moveCursor(QTextCursor::End);
    QClipboard* appunti = QGuiApplication::clipboard();
    const std::pair<const char*, const char*> voci[] = {{"Edit1", "Paste1"}, {"PopupMenu1", "Paste2"}};
    for (const auto& [menu, voce] : voci) {
        SCOPED_TRACE(voce);
        appunti->setText(QStringLiteral("+"));
        emit child<QMenu>(form, menu)->aboutToShow();
        QAction* incolla = child<QAction>(form, voce);
        ASSERT_TRUE(incolla->isEnabled());
        appunti->setMimeData(new QMimeData);
        incolla->trigger();
        EXPECT_EQ(form.editor()->toPlainText(), QStringLiteral("riga"));
    }
    appunti->setText(QStringLiteral("+"));
    child<QAction>(form, "Paste2")->trigger();
    EXPECT_EQ(form.editor()->toPlainText(), QStringLiteral("riga+"));
    appunti->clear();
}

TEST_F(TextReportWindow, SaveWritesRtfOrPlainTextAndSiSavesBeforeClosing)
{
    form.Riempi({{QStringLiteral(" Prova è"), QStringLiteral(" |a|b|")}, {}, false}, 9);
    const QString rtf = home.path() + QStringLiteral("Dati/report");
    dialoghi.expectSaveFile(rtf);
    ASSERT_TRUE(form.Salva());
    EXPECT_EQ(form.percorso(), rtf + QStringLiteral(".rtf"));
    const QByteArray scritto = home.readBytes(QStringLiteral("Dati/report.rtf"));
    EXPECT_TRUE(scritto.startsWith("{\\rtf1")) << scritto.constData();
    EXPECT_TRUE(scritto.contains("Courier New"));
    EXPECT_TRUE(scritto.contains("\\fs18"));

    const QString txt = home.path() + QStringLiteral("Dati/report.txt");
    dialoghi.expectSaveFile(txt);
    ASSERT_TRUE(form.SalvaConNome());
    EXPECT_EQ(home.readBytes(QStringLiteral("Dati/report.txt")), QByteArray(" Prova \xe8\r\n |a|b|\r\n"));
}

// With the platform dialogs off, the program's own chooser takes the name:
// a name typed with its own extension is kept, ".rtf" added only when it has
// none; a folder or a stray dot is refused with the character at fault, and
// nothing is written under a name the user never typed.
TEST_F(TextReportWindow, SaveAsWithTheOwnChooserKeepsTheTypedNameOrRefusesIt)
{
    form.Riempi({{QStringLiteral(" Prova")}, {}, false}, 9);
    const QString cartella = CartellaODati(Cartelle.Pdf);
    ASSERT_TRUE(QDir().mkpath(cartella));
    DirLavoro.DialoghiSistema = false;
    QString digitato;
    ImpostaFinestraConfigurazioni([&digitato](GestioneConfigurazioni& s) {
        s.impostaNome(digitato);
        return EsitoConfigurazioni::Azione;
    });
    struct Caso {
        const char* digitato;
        const char* scritto; // nullptr: refused
        const char* errore;
    };
    const Caso casi[] = {
        {"Rapporto", "Rapporto.rtf", nullptr},
        {" conto finale.txt ", "conto finale.txt", nullptr},
        {"../Archivi/BrvPkey.dat", nullptr, "Carattere non ammesso: /"},
        {"Conto.", nullptr, "Carattere non ammesso: ."},
        {"Rapporto?.rtf", nullptr, "Carattere non ammesso: ?"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato);
        digitato = QString::fromUtf8(c.digitato);
        const QString prima = form.percorso();
        const QStringList presenti = QDir(cartella).entryList(QDir::Files);
        if (c.errore) {
            dialoghi.expectError(QString::fromUtf8(c.errore));
            EXPECT_FALSE(form.SalvaConNome());
            EXPECT_EQ(form.percorso(), prima);
            EXPECT_EQ(QDir(cartella).entryList(QDir::Files), presenti) << "nothing written";
        } else {
            EXPECT_TRUE(form.SalvaConNome());
            const QString atteso = QDir(cartella).filePath(QString::fromUtf8(c.scritto));
            EXPECT_EQ(QDir::cleanPath(form.percorso()), QDir::cleanPath(atteso));
            EXPECT_TRUE(fileExists(atteso));
        }
    }
    ImpostaFinestraConfigurazioni({});
}

TEST_F(TextReportWindow, ThePreviewCountsThePagesAndOffersThemAll)
{
    // as many lines as fill three A4 pages
    QStringList righe;
    QTextDocument prova;
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPointSize(9);
    prova.setDefaultFont(font);
    while (true) {
        righe += QStringLiteral(" riga %1 |").arg(righe.size() + 1);
        prova.setPlainText(righe.join(u'\n'));
        if (PagineTesto(prova, StampanteProgramma()).Pagine() == 3) {
            righe += QStringLiteral(" fine");
            break;
        }
        ASSERT_LT(righe.size(), 1000);
    }
    form.Riempi({righe, {}, false}, 9);

    int da = 0, a = 0;
    ChiediStampante = [&](QPrinter& p) {
        da = p.fromPage();
        a = p.toPage();
        return false;
    };
    whenOpen<TFormAnteprimaSt3>([&](TFormAnteprimaSt3& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Anteprima di stampa - Anteprima.rtf"));
        EXPECT_EQ(child<QLabel>(p, "Label_Pagine")->text(), QStringLiteral("Pag. 3"));
        EXPECT_EQ(child<QComboBox>(p, "ComboBox_Scala")->currentText(), QStringLiteral("Larghezza"));
        EXPECT_FALSE(child<QSpinBox>(p, "SpinEdit_Colonne")->isVisible());
        child<QComboBox>(p, "ComboBox_Scala")->setCurrentIndex(3);
        EXPECT_TRUE(child<QSpinBox>(p, "SpinEdit_Colonne")->isVisible());
        child<QSpinBox>(p, "SpinEdit_Colonne")->setValue(3);
        Fotografa(p, QStringLiteral("text_report_preview"));
        child<QComboBox>(p, "ComboBox_Scala")->setCurrentIndex(2);
        EXPECT_TRUE(child<QSpinBox>(p, "SpinEdit_Zoom")->isVisible());
        click(p, "Button_Stampa");
        click(p, "Button_Esci");
    });
    form.Anteprima();
    EXPECT_EQ(da, 1);
    EXPECT_EQ(a, 3);
    EXPECT_TRUE(fileExists(FileDati(QStringLiteral("Anteprima.rtf"))));
}

// The preview opens on "Larghezza" with the sheet across the view and its
// text readable, whatever size the view gets only once the window shows; each
// scale mode follows the view when the window changes size.
TEST_F(TextReportWindow, ThePreviewShowsThePageInEveryScaleModeAtEverySize)
{
    const StringGrid g = Ordine();
    rStampaGriglia s;
    s.Griglia = &g;
    s.Titolo = QStringLiteral("Commessa");
    s.Colonne = QStringLiteral("SSSSS");
    s.UltimaRiga = g.lastRow();
    s.UltimaColonna = g.lastCol();
    form.Riempi(ComponiTesto(s, ImpostazioniTesto(), {}), 9);
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);

    whenOpen<TFormAnteprimaSt3>([&](TFormAnteprimaSt3& p) {
        auto* area = p.findChild<QScrollArea*>();
        ASSERT_TRUE(area);
        QWidget* vista = child<QWidget>(p, "JvPreviewDoc1");
        const FoglioMostrato aperto = Mostrato(*area);
        EXPECT_GE(area->viewport()->width(), 400);
        EXPECT_GE(aperto.foglio.width(), area->viewport()->width() - 2 * 30 - 2) << "the sheet across the view";
        EXPECT_GT(aperto.scuri, 500) << "the text on it";
        Fotografa(p, QStringLiteral("text_report_preview_open"));

        auto* scala = child<QComboBox>(p, "ComboBox_Scala");
        for (const QSize dimensione : {QSize(1100, 800), QSize(640, 900)}) {
            p.resize(dimensione);
            for (int modo = 0; modo < 4; ++modo) {
                SCOPED_TRACE(testing::Message() << dimensione.width() << " x " << dimensione.height() << ", "
                                                << scala->itemText(modo).toStdString());
                scala->setCurrentIndex(modo);
                QApplication::processEvents();
                const QSize v = area->viewport()->size();
                switch (modo) {
                case 0: EXPECT_NEAR(vista->height(), v.height(), 1) << "a whole page in the height"; break;
                case 1: EXPECT_NEAR(vista->width(), v.width(), 1) << "the page across the width"; break;
                case 2:
                    EXPECT_NEAR(vista->width(), a4.width() / 25.4 * vista->logicalDpiX() + 2 * 30, 2)
                        << "the page at its size on screen";
                    break;
                default:
                    EXPECT_LE(vista->width(), v.width() + 1);
                    EXPECT_LE(vista->height(), v.height() + 1);
                    EXPECT_TRUE(std::abs(vista->width() - v.width()) <= 1 || std::abs(vista->height() - v.height()) <= 1)
                        << "two pages side by side filling the view";
                }
                // two small pages side by side show their text as grey
                EXPECT_GT(Mostrato(*area).scuri, modo == 3 ? 0 : 100) << "text shows";
            }
        }
        click(p, "Button_Esci");
    });
    form.Anteprima();
}

// A summary of plans wider than its sheet, printed as text through its slot:
// the status says the data is split, and on the A4 page every word lies
// within the margins (half an inch) with nothing of the table or the end
// notes lost.
TEST_F(TextReportWindow, ASummaryTooWideForItsSheetPrintsWithinTheMargins)
{
    RICHIEDI("pdftotext");
    const StringGrid g = RiepilogoPiani();
    Ultimo.ModoStampaSlot = QStringLiteral("SSSSSSSN");
    Ultimo.RigheAggiuntiveReport = 1;
    Ultimo.CarattereReport = 9;
    Ultimo.LarghezzaFoglioReport2 = 210;
    OrientamentoReportTesto = 0;
    const QString pdf = home.path() + QStringLiteral("riepilogo.pdf");
    QString testo;
    whenOpen<TFormAnteprimaSt>([&](TFormAnteprimaSt& f) {
        EXPECT_TRUE(child<QLabel>(f, "Label1")->text().endsWith(QStringLiteral(" (Dati divisi su più righe)")));
        testo = f.editor()->toPlainText();
        StampanteProgramma().setOutputFileName(pdf);
        ChiediStampante = [](QPrinter&) { return true; };
        f.Stampa();
        StampanteProgramma().setOutputFileName(QString());
        click(f, "BitBtn2");
    });
    QString colonne = QStringLiteral("SSSSSSSS");
    StampaGriglia(g, 8,
                  QStringLiteral("(Scrap) 170x37|[Remnants] 715x70 + 313x1 404 + 1 197x122 + 880x262 + 161x396 "
                                 "1 362x396 + 2 800x1 670 484x1 002 + 196x500 + 864x54 + 484x560 + 1 444x438 "
                                 "2 800x378 + 268x560 + 88x1 124|"),
                  QStringLiteral("Print Cutting Plan Summary"), colonne, true, {4, 6}, {}, {0, 1, 2, 3, 5, 7}, 0,
                  g.lastRow(), 0, g.lastCol());

    const ParoleStampate stampate = Parole(pdf);
    ASSERT_FALSE(stampate.tutte.isEmpty());
    EXPECT_EQ(stampate.fuori.join(u' '), QString()) << "beyond the margins";
    for (const QString& atteso : testo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        EXPECT_TRUE(stampate.tutte.contains(atteso)) << atteso.toStdString() << " not on the page";
    for (const char* dato : {"170x37", "88x1", "1 444x438", "161x396"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(dato))) << dato;
}

// The kitchen's summary printed as text at the usual settings: the pieces of
// its melamine sheet, narrowed to three lines for one further line planned,
// are all on the printed page; with long data not split, the status names,
// in the user's language, the columns whose cells were cut.
TEST_F(TextReportWindow, TheKitchenSummaryPrintsEveryPieceAndNamesWhatItCuts)
{
    RICHIEDI("pdftotext");
    const StringGrid g = RiepilogoCucina();
    Ultimo.ModoStampaSlot = QStringLiteral("SSSSSSSN");
    Ultimo.CarattereReport = 9;
    Ultimo.LarghezzaFoglioReport2 = 210;
    OrientamentoReportTesto = 0;
    const auto stampa = [&](const std::function<void(TFormAnteprimaSt&)>& guarda) {
        whenOpen<TFormAnteprimaSt>([&](TFormAnteprimaSt& f) {
            guarda(f);
            click(f, "BitBtn2");
        });
        QString colonne = QStringLiteral("SSSSSSSS");
        StampaGriglia(g, 8, QString(), QStringLiteral("Stampa Riepilogo del Piano di Taglio"), colonne, true, {}, {},
                      {0, 1, 2, 3, 4, 5, 6, 7}, 0, g.lastRow(), 0, g.lastCol());
    };

    Ultimo.RigheAggiuntiveReport = 1;
    const QString pdf = home.path() + QStringLiteral("cucina.pdf");
    stampa([&](TFormAnteprimaSt& f) {
        EXPECT_TRUE(child<QLabel>(f, "Label1")->text().endsWith(QStringLiteral(" (Dati divisi su più righe)")));
        Fotografa(f, QStringLiteral("text_report_kitchen"));
        StampanteProgramma().setOutputFileName(pdf);
        ChiediStampante = [](QPrinter&) { return true; };
        f.Stampa();
        StampanteProgramma().setOutputFileName(QString());
    });
    const ParoleStampate stampate = Parole(pdf);
    for (const char* gruppo : {"6=560x720", "3=564x500", "3=564x560", "3=596x716", "560x64", "1 792x1 350"})
        for (const QString& parola : QString::fromUtf8(gruppo).split(u' '))
            EXPECT_TRUE(stampate.tutte.contains(parola)) << gruppo << " not on the page: "
                                                         << stampate.tutte.join(u' ').toStdString();
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (!cartella.isEmpty())
        Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                            QStringLiteral("1"), pdf, cartella + QStringLiteral("/text_report_kitchen_page")});

    ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"),
                            FileAltri(QStringLiteral("Dizionario.dat"))));
    Ultimo.RigheAggiuntiveReport = 0;
    const std::pair<int, const char*> lingue[] = {{1, "Dati tagliati"}, {2, "Data cut off"}, {5, "Daten abgeschnitten"}};
    for (const auto& [lingua, testo] : lingue) {
        SCOPED_TRACE(lingua);
        home.writeBytes(QStringLiteral("Dati/Sys/Lingua.dat"), QByteArray::number(lingua) + "\r\n");
        LeggiLingua();
        DizionarioDaRicaricare = true;
        stampa([&](TFormAnteprimaSt& f) {
            const QLabel* stato = child<QLabel>(f, "Label1");
            EXPECT_TRUE(stato->text().endsWith(QStringLiteral(" (") + QString::fromUtf8(testo)
                                               + QStringLiteral(": N., Materiale, Numero, Pannello, Pezzi, Scarti, "
                                                                "Resti, Pr)")))
                << stato->text().toStdString();
            EXPECT_TRUE(stato->styleSheet().contains(QStringLiteral("red")));
            if (lingua == 2)
                Fotografa(f, QStringLiteral("text_report_kitchen_cut"));
        });
    }
    InstallaTraduzioniQt(-1);
}

// A line typed in the report longer than the page goes on below on paper
// rather than off its edge.
TEST_F(TextReportWindow, ALineTypedLongerThanThePageGoesOnBelow)
{
    RICHIEDI("pdftotext");
    QStringList parole;
    for (int i = 0; i < 30; ++i)
        parole += QStringLiteral("nota%1").arg(i, 2, 10, QLatin1Char('0'));
    form.Riempi({{QStringLiteral(" Commessa"), u' ' + parole.join(u' ')}, {}, false}, 9);
    const QString pdf = home.path() + QStringLiteral("lunga.pdf");
    StampanteProgramma().setOutputFileName(pdf);
    ChiediStampante = [](QPrinter&) { return true; };
    form.Stampa();
    StampanteProgramma().setOutputFileName(QString());
    const ParoleStampate stampate = Parole(pdf);
    EXPECT_EQ(stampate.fuori.join(u' '), QString());
    EXPECT_EQ(stampate.tutte.join(u' '), QStringLiteral("Commessa ") + parole.join(u' '));
}

// The preview's button that sets the printer up says so in every language,
// not "Tax", the quotation's meaning of the same Italian word.
TEST_F(TextReportWindow, ThePrinterButtonSaysSetUpInEveryLanguage)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"),
                            FileAltri(QStringLiteral("Dizionario.dat"))));
    form.Riempi({{QStringLiteral(" riga")}, {}, false}, 9);
    const std::pair<int, const char*> casi[] = {
        {1, "Imposta"}, {2, "Setup"}, {3, "Configurar"}, {4, "Configurer"}, {5, "Einrichten"},
    };
    for (const auto& [lingua, testo] : casi) {
        SCOPED_TRACE(lingua);
        home.writeBytes(QStringLiteral("Dati/Sys/Lingua.dat"), QByteArray::number(lingua) + "\r\n");
        LeggiLingua();
        DizionarioDaRicaricare = true;
        QString mostrato;
        whenOpen<TFormAnteprimaSt3>([&](TFormAnteprimaSt3& p) {
            mostrato = child<QPushButton>(p, "Button_Imposta")->text();
            click(p, "Button_Esci");
        });
        form.Anteprima();
        EXPECT_EQ(mostrato, QString::fromUtf8(testo));
    }
    InstallaTraduzioniQt(-1);
}

TEST_F(TextReportWindow, PrintedPagesAreThePreviewedOnesWithTheTableAsLaidOut)
{
    RICHIEDI("pdftotext");
    const StringGrid g = Ordine();
    rStampaGriglia s;
    s.Griglia = &g;
    s.Titolo = QStringLiteral("Commessa di prova");
    s.Colonne = QStringLiteral("SSSSS");
    s.UltimaRiga = g.lastRow();
    s.UltimaColonna = g.lastCol();
    s.Insieme1 = {0, 4};
    ImpostazioniTesto imp;
    imp.SeparatoreVerticale = true;
    imp.MinimizzaLarghezza = true;
    const EsitoTesto testo = ComponiTesto(s, imp, {QStringLiteral("Nota finale")});
    form.Riempi(testo, 9);

    const QString pdf = home.path() + QStringLiteral("stampa.pdf");
    StampanteProgramma().setOutputFileName(pdf);
    ChiediStampante = [](QPrinter&) { return true; };
    form.Stampa();
    StampanteProgramma().setOutputFileName(QString());
    EXPECT_EQ(Pagine(pdf), PagineTesto(*form.editor()->document(), StampanteProgramma()).Pagine());
    // pdftotext places words by their position and may take a blank off a
    // run; the picture below shows the columns
    const QRegularExpression blanchi(QStringLiteral(" +"));
    const QString stampato = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                 .value_or(QString())
                                 .replace(blanchi, QStringLiteral(" "));
    for (QString riga : testo.Righe)
        if (!riga.trimmed().isEmpty())
            EXPECT_TRUE(stampato.contains(riga.replace(blanchi, QStringLiteral(" ")).trimmed()))
                << riga.toStdString() << "\n" << stampato.toStdString();
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (!cartella.isEmpty())
        Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                            QStringLiteral("1"), pdf, cartella + QStringLiteral("/text_report_page")});
}

} // namespace
} // namespace bralvo::test
