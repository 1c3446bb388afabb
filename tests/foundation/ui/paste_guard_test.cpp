// The paste keys in the multi-line text boxes, with the foundation's links
// installed as the program installs them at its start. An empty clipboard
// (data with no format at all: what X hands out while no program owns the
// clipboard) pastes nothing and the program lives on; text on the clipboard
// is pasted as before.
#include "foundation/job_header.h"
#include "foundation/ui/foundation_links.h"
#include "foundation/ui/job_header_dialog.h"
#include "program_state.h"
#include "qstring_printer.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace bralvo;
using namespace bralvo::test;

namespace {

void AppuntiVuoti() { QGuiApplication::clipboard()->setMimeData(new QMimeData); }
void AppuntiConTesto() { QGuiApplication::clipboard()->setText(QStringLiteral("dal cliente")); }

struct Tasto {
    const char* nome;
    Qt::Key tasto;
    Qt::KeyboardModifiers modificatori;
};
const Tasto kTastiIncolla[] = {
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
    {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier},
};

class PasteKeys : public ::testing::Test {
protected:
    void SetUp() override { InstallaCollegamentiFondamenta(); }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    ProgramStateGuard guard;
    TempHome home;
};

// The notes of "Dati Commessa", as a person reaches them: click in the box
// (and go to its end), the paste key with nothing on the clipboard, then with text, then "OK".
TEST_F(PasteKeys, TheJobNotesTakeNothingFromAnEmptyClipboardAndTheTextThatIsThere)
{
    for (const Tasto& t : kTastiIncolla) {
        SCOPED_TRACE(t.nome);
        IntestazioneCommessa = {"Cucina", "Mario", 0, "prima|"};
        whenOpen<TFormDatCom>([&t](TFormDatCom& form) {
            auto* note = child<QPlainTextEdit>(form, "Memo1");
            QTest::mouseClick(note->viewport(), Qt::LeftButton);
            QTest::keyClick(note, Qt::Key_End, Qt::ControlModifier);
            AppuntiVuoti();
            QTest::keyClick(note, t.tasto, t.modificatori);
            EXPECT_EQ(note->toPlainText(), QStringLiteral("prima"));
            AppuntiConTesto();
            QTest::keyClick(note, t.tasto, t.modificatori);
            click(form, "Button_OK");
        });
        EXPECT_TRUE(DatiCommessa());
        EXPECT_EQ(IntestazioneCommessa.Annotazioni, QStringLiteral("primadal cliente|"));
    }
}

// Every kind of multi-line box, plain and rich, editable or not, made after
// the links were installed, like the windows of the program.
TEST_F(PasteKeys, EveryKindOfTextBoxSurvivesAnEmptyClipboard)
{
    struct Scatola {
        const char* nome;
        std::function<QWidget*()> crea;
        std::function<QString(QWidget*)> testo;
        bool solaLettura;
    };
    const auto semplice = [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); };
    const auto ricca = [](QWidget* w) { return static_cast<QTextEdit*>(w)->toPlainText(); };
    const Scatola scatole[] = {
        {"QPlainTextEdit", [] { return new QPlainTextEdit(QStringLiteral("a")); }, semplice, false},
        {"QTextEdit", [] { return new QTextEdit(QStringLiteral("a")); }, ricca, false},
        {"read-only QPlainTextEdit",
         [] {
             auto* w = new QPlainTextEdit(QStringLiteral("a"));
             w->setReadOnly(true);
             return w;
         },
         semplice, true},
        {"read-only QTextEdit",
         [] {
             auto* w = new QTextEdit(QStringLiteral("a"));
             w->setReadOnly(true);
             return w;
         },
         ricca, true},
    };
    for (const Scatola& s : scatole)
        for (const Tasto& t : kTastiIncolla) {
            SCOPED_TRACE(std::string(s.nome) + " " + t.nome);
            std::unique_ptr<QWidget> w(s.crea());
            w->show();
            w->activateWindow();
            w->setFocus();
            QTest::keyClick(w.get(), Qt::Key_End, Qt::ControlModifier);
            AppuntiVuoti();
            QTest::keyClick(w.get(), t.tasto, t.modificatori);
            EXPECT_EQ(s.testo(w.get()), QStringLiteral("a"));
            AppuntiConTesto();
            QTest::keyClick(w.get(), t.tasto, t.modificatori);
            EXPECT_EQ(s.testo(w.get()), s.solaLettura ? QStringLiteral("a") : QStringLiteral("adal cliente"));
        }
}

} // namespace
