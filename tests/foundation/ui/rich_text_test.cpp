// Text files into and out of a QTextDocument: RTF, HTML and plain text read
// by their content and written back in their own form; and the login dialog
// with its administrator box.
#include "foundation/ui/login_window.h"
#include "foundation/ui/rich_text.h"

#include "foundation/access_control.h"
#include "qstring_printer.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

// The first test loads three files that all end in .rtf but hold RTF, HTML and plain text, and
// compares the form found, the text and the bold runs; it then saves documents and loads or reads
// them back. The second drives the login dialog twice, first as a plain object and then through
// the FinestraLogin hook, which it has to empty again at its end.
TEST(RichTextFiles, ReadByContentAndWrittenInTheirOwnForm)
{
    test::TempHome home;
    home.writeBytes(QStringLiteral("a.rtf"),
                    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Normale {\\b grassetto} perch\\'e8 \\u8364?\\par}");
    home.writeBytes(QStringLiteral("b.rtf"), "<html><body><p>Uno <b>due</b></p></body></html>");
    home.writeBytes(QStringLiteral("c.rtf"), "Totali\r\nriga   due\r\n");
    const struct {
        const char* file;
        FormaTesto forma;
        const char* testo;
        const char* grassetto;
    } casi[] = {
        {"a.rtf", FormaTesto::Rtf, "Normale grassetto perch\u00e8 \u20ac\n", "grassetto"},
        {"b.rtf", FormaTesto::Html, "Uno due", "due"},
        {"c.rtf", FormaTesto::Semplice, "Totali\nriga   due\n", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file);
        QTextDocument d;
        FormaTesto forma = FormaTesto::Semplice;
        ASSERT_TRUE(CaricaDocumentoTesto(home.path() + QString::fromLatin1(c.file), d, &forma));
        EXPECT_EQ(forma, c.forma);
        EXPECT_EQ(d.toPlainText(), QString::fromUtf8(c.testo));
        QString grassetto;
        // This walks the fragments of the first block only, which is enough because the bold words
        // stand in the first paragraph.
        for (auto it = d.begin().begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().font().bold())
                grassetto += it.fragment().text();
        EXPECT_EQ(grassetto, QString::fromUtf8(c.grassetto));
        // the file as read is where the editing starts: nothing to undo
        EXPECT_FALSE(d.isUndoAvailable());
    }
    QTextDocument d;
    EXPECT_FALSE(CaricaDocumentoTesto(home.path() + QStringLiteral("manca.rtf"), d));

    // a plain text saved keeps plain, whatever its name
    ASSERT_TRUE(CaricaDocumentoTesto(home.path() + QStringLiteral("c.rtf"), d));
    ASSERT_TRUE(SalvaDocumentoTesto(home.path() + QStringLiteral("c.rtf"), d, FormaTesto::Semplice));
    // The final line end was read as an empty third block. Saving ends each block with CR LF, so
    // the file comes back with one more line end than it had.
    EXPECT_EQ(home.readBytes(QStringLiteral("c.rtf")), QByteArray("Totali\r\nriga   due\r\n\r\n"));

    // RTF written from a document reads back with its bold run
    QTextDocument a;
    ASSERT_TRUE(CaricaDocumentoTesto(home.path() + QStringLiteral("a.rtf"), a));
    ASSERT_TRUE(SalvaDocumentoTesto(home.path() + QStringLiteral("d.rtf"), a));
    QTextDocument b;
    FormaTesto forma = FormaTesto::Semplice;
    ASSERT_TRUE(CaricaDocumentoTesto(home.path() + QStringLiteral("d.rtf"), b, &forma));
    EXPECT_EQ(forma, FormaTesto::Rtf);
    // Comparing the RTF made from both documents covers the formatting as well as the text.
    EXPECT_EQ(RtfDaDocumento(b), RtfDaDocumento(a));
}

TEST(LoginWindow, TheAdministratorBoxFillsTheName)
{
    TFormPassWord f(QStringLiteral("ROSSI"), false);
    auto* nome = test::child<QLineEdit>(f, "Edit_Nome");
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Controllo"));
    EXPECT_EQ(nome->text(), QStringLiteral("ROSSI"));
    test::child<QCheckBox>(f, "CheckBox_Amministratore")->setChecked(true);
    EXPECT_EQ(nome->text(), QStringLiteral("AMMINISTRATORE"));
    EXPECT_FALSE(nome->isEnabled());
    // Unticking brings back "ROSSI", so the dialog must keep the earlier name while the
    // administrator's stands in the box.
    test::child<QCheckBox>(f, "CheckBox_Amministratore")->setChecked(false);
    EXPECT_EQ(nome->text(), QStringLiteral("ROSSI"));

    InstallaFinestraLogin();
    test::whenOpen<TFormPassWord>([](TFormPassWord& w) {
        QTest::keyClicks(test::child<QLineEdit>(w, "Edit_Password"), QStringLiteral(" segreta "));
        test::saveScreenshot(w, "login");
        test::click(w, "Button_OK");
    });
    // Both strings are passed in and read back after the call: the name returns in its small
    // letters and the password with its outer spaces.
    QString n = QStringLiteral("rossi"), p;
    EXPECT_TRUE(FinestraLogin(n, p, false));
    EXPECT_EQ(n, QStringLiteral("rossi"));
    EXPECT_EQ(p, QStringLiteral(" segreta ")) << "trimmed and upper-cased by the access control";
    // The hook is global and there is no fixture to reset it. A failed EXPECT above does not skip
    // this line, as an ASSERT would.
    FinestraLogin = {};
}

} // namespace
} // namespace bralvo
