// The text report window as a user meets it: the order grid printed as text
// under its slot, a typed character and the close question, new parameters
// laying the text out again, the page preview of a three-page text with its
// page range, and the same pages printed into a PDF file.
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
