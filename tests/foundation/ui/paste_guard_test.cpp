// Every way a box takes the clipboard or the selection, with the
// foundation's links installed as the program installs them at its start:
// the paste keys, the middle click, the context menu's "Paste" and a drop.
// With nothing there (data without a single format: what X hands out while
// no program owns the clipboard or the selection) a box takes nothing and
// the program lives on; text there is pasted as before.
// The middle click and Ctrl+Shift+Insert read the selection, which only a
// real X server keeps: paste_under_x_test.cpp runs this program there too.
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
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>
#include <string_view>

using namespace bralvo;
using namespace bralvo::test;

namespace {

bool ConSelezione() { return QGuiApplication::clipboard()->supportsSelection(); }

// `testo` on the clipboard and the selection, or (null) nothing: data
// without a format on the clipboard, and a selection nobody owns.
void Appunti(const QString* testo)
{
    QClipboard* appunti = QGuiApplication::clipboard();
    if (testo)
        appunti->setText(*testo);
    else
        appunti->setMimeData(new QMimeData);
    if (!ConSelezione())
        return;
    if (testo)
        appunti->setText(*testo, QClipboard::Selection);
    else
        appunti->clear(QClipboard::Selection);
}

void Tasto(QWidget& scatola, Qt::Key tasto, Qt::KeyboardModifiers modificatori, const QString* testo)
{
    Appunti(testo);
    QTest::keyClick(&scatola, tasto, modificatori);
}

void ClicCentrale(QWidget& scatola, const QString* testo)
{
    Appunti(testo);
    QTest::mouseClick(SottoIlMouse(scatola), Qt::MiddleButton);
}

// The menu opens while text is there, so that its "Paste" is enabled; by
// the click on it the text is there still, or its program has closed. Some
// boxes wait in their menu, others go on: the click comes from the loop.
void MenuContestuale(QWidget& scatola, const QString* testo)
{
    const QString prima = QStringLiteral("al menu");
    Appunti(&prima);
    bool cliccato = false;
    QTimer::singleShot(0, [&] {
        cliccato = true;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            ADD_FAILURE() << "no context menu";
            return;
        }
        Appunti(testo);
        // The text boxes name their items; the line boxes show their text only.
        for (QAction* voce : menu->actions())
            if ((voce->objectName() == QLatin1String("edit-paste") || voce->text().startsWith(QLatin1String("&Paste")))
                && voce->isEnabled())
                voce->trigger();
        menu->close();
    });
    QWidget* dove = SottoIlMouse(scatola);
    const QPoint centro = dove->rect().center();
    QContextMenuEvent evento(QContextMenuEvent::Mouse, centro, dove->mapToGlobal(centro));
    QApplication::sendEvent(dove, &evento);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cliccato; }));
}

void Rilascio(QWidget& scatola, const QString* testo)
{
    QMimeData dati;
    if (testo)
        dati.setText(*testo);
    QWidget* dove = SottoIlMouse(scatola);
    const QPoint centro = dove->rect().center();
    QDragEnterEvent entra(centro, Qt::CopyAction, &dati, Qt::LeftButton, {});
    QApplication::sendEvent(dove, &entra);
    QDragMoveEvent muove(centro, Qt::CopyAction, &dati, Qt::LeftButton, {});
    QApplication::sendEvent(dove, &muove);
    QDropEvent lascia(QPointF(centro), Qt::CopyAction, &dati, Qt::LeftButton, {});
    QApplication::sendEvent(dove, &lascia);
}

// Whether Ctrl+Shift+Insert is a paste key here (X's habit).
bool IncollaConCtrlShiftInsert()
{
    return QKeySequence::keyBindings(QKeySequence::Paste)
        .contains(QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Insert));
}
bool Sempre() { return true; }

struct Via {
    const char* nome;
    std::function<void(QWidget&, const QString*)> incolla;
    bool (*incollaQui)(); // whether the route pastes at all on this platform
};
const Via kVie[] = {
    {"Ctrl+V", [](QWidget& s, const QString* t) { Tasto(s, Qt::Key_V, Qt::ControlModifier, t); }, Sempre},
    {"Shift+Insert", [](QWidget& s, const QString* t) { Tasto(s, Qt::Key_Insert, Qt::ShiftModifier, t); }, Sempre},
    {"Ctrl+Shift+Insert",
     [](QWidget& s, const QString* t) { Tasto(s, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier, t); },
     IncollaConCtrlShiftInsert},
    {"middle click", ClicCentrale, ConSelezione},
    {"context menu's Paste", MenuContestuale, Sempre},
    {"drop", Rilascio, Sempre},
};

class PasteRoutes : public ::testing::Test {
protected:
    void SetUp() override { InstallaCollegamentiFondamenta(); }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        if (ConSelezione())
            QGuiApplication::clipboard()->clear(QClipboard::Selection);
    }

    ProgramStateGuard guard;
    TempHome home;
};

// The notes of "Dati Commessa", as a person reaches them: click in the box
// (and go to its end), each route with nothing there, then with text, then
// "OK".
TEST_F(PasteRoutes, TheJobNotesTakeNothingFromAnEmptyClipboardAndTheTextThatIsThere)
{
    const QString testo = QStringLiteral("dal cliente");
    for (const Via& via : kVie) {
        SCOPED_TRACE(via.nome);
        IntestazioneCommessa = {"Cucina", "Mario", 0, "prima|"};
        whenOpen<TFormDatCom>([&](TFormDatCom& form) {
            auto* note = child<QPlainTextEdit>(form, "Memo1");
            QTest::mouseClick(note->viewport(), Qt::LeftButton);
            QTest::keyClick(note, Qt::Key_End, Qt::ControlModifier);
            via.incolla(*note, nullptr);
            EXPECT_EQ(note->toPlainText(), QStringLiteral("prima"));
            via.incolla(*note, &testo);
            click(form, "Button_OK");
        });
        EXPECT_TRUE(DatiCommessa());
        EXPECT_EQ(IntestazioneCommessa.Annotazioni,
                  via.incollaQui() ? QStringLiteral("primadal cliente|") : QStringLiteral("prima|"));
    }
}

// Every kind of box a person types text into, made after the links were
// installed like the windows of the program: each route with nothing
// there, then with text.
TEST_F(PasteRoutes, EveryKindOfBoxSurvivesAnEmptyClipboardAndSelection)
{
    struct Scatola {
        const char* nome;
        std::function<QWidget*()> crea;
        std::function<QString(QWidget*)> testo;
        bool solaLettura;
        bool prendeRilasci = true; // a spin box takes no drop
    };
    const auto semplice = [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); };
    const auto ricca = [](QWidget* w) { return static_cast<QTextEdit*>(w)->toPlainText(); };
    const auto riga = [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); };
    const Scatola scatole[] = {
        {"QPlainTextEdit", [] { return new QPlainTextEdit(QStringLiteral("3")); }, semplice, false},
        {"QTextEdit", [] { return new QTextEdit(QStringLiteral("3")); }, ricca, false},
        {"read-only QPlainTextEdit",
         [] {
             auto* w = new QPlainTextEdit(QStringLiteral("3"));
             w->setReadOnly(true);
             return w;
         },
         semplice, true},
        {"read-only QTextEdit",
         [] {
             auto* w = new QTextEdit(QStringLiteral("3"));
             w->setReadOnly(true);
             return w;
         },
         ricca, true},
        {"QLineEdit", [] { return new QLineEdit(QStringLiteral("3")); }, riga, false},
        {"QSpinBox",
         [] {
             auto* w = new QSpinBox;
             w->setRange(0, 9999);
             w->setValue(3);
             return w;
         },
         [](QWidget* w) { return static_cast<QSpinBox*>(w)->text(); }, false, false},
        {"editable QComboBox",
         [] {
             auto* w = new QComboBox;
             w->setEditable(true);
             w->setEditText(QStringLiteral("3"));
             return w;
         },
         [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }, false},
    };
    const QString testo = QStringLiteral("12");
    for (const Scatola& s : scatole)
        for (const Via& via : kVie) {
            SCOPED_TRACE(std::string(s.nome) + ", " + via.nome);
            std::unique_ptr<QWidget> w(s.crea());
            w->show();
            w->activateWindow();
            w->setFocus();
            QTest::keyClick(w.get(), Qt::Key_End, Qt::ControlModifier);
            if (auto* riga = qobject_cast<QLineEdit*>(SottoIlMouse(*w)))
                riga->end(false);
            via.incolla(*w, nullptr);
            EXPECT_EQ(s.testo(w.get()), QStringLiteral("3"));
            via.incolla(*w, &testo);
            const bool prende = !s.solaLettura && via.incollaQui()
                             && (s.prendeRilasci || std::string_view(via.nome) != "drop");
            EXPECT_EQ(s.testo(w.get()), prende ? QStringLiteral("312") : QStringLiteral("3"));
        }
}

} // namespace
