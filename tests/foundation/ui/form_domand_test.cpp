// The question window and the standard boxes, opened for real under the
// offscreen platform and answered by timers: button placement for every
// combination of optional buttons, the answer of each button and of the close
// box, the notice form, where the windows open, and the scaling and colours
// they take when shown.
#include "foundation/settings_files.h"
#include "foundation/ui/form_domand.h"
#include "foundation/ui/qt_dialog_service.h"
#include "foundation/ui/wait_window.h"
#include "foundation/ui/window_placement.h"
#include "picture_checks.h"
#include "program_state.h"
#include "widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace bralvo;
using bralvo::test::whenOpen;

namespace {

// These tests open the question window, the notice and the standard message boxes and check what
// the user would see and what the caller gets back. A test first hands whenOpen a callback and
// only then makes the blocking call, because the call returns when the callback has pressed a
// button or closed the window. Checks inside the callback therefore see the live window, and the
// answer is compared after it. The fixture holds no state; its static helpers find controls by
// object name and compare positions.
class FormDomandTest : public ::testing::Test {
protected:
    static QPushButton* button(QWidget& form, const char* name)
    {
        // A missing name is recorded as a failure but does not stop the test, so the message with
        // the name comes out before the caller uses the null pointer.
        auto* b = form.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    static QLabel* label(QWidget& form, const char* name) { return form.findChild<QLabel*>(QString::fromLatin1(name)); }

    // Whether `inner` is centred on `outer`, within a pixel of rounding.
    static bool centredOn(const QRect& inner, const QRect& outer)
    {
        // QRect::center() works in whole pixels and would add an error of its own: for a width of
        // 75 starting at 0 it gives 37, while QRectF gives 37.5.
        const QPointF d = QRectF(inner).center() - QRectF(outer).center();
        return qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1;
    }
    static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

} // namespace

TEST_F(FormDomandTest, ButtonsArePlacedWithoutAGapOnTheRight)
{
    // One combination of the two optional buttons, with the left edges expected for "No" and
    // "Tutti"; "Si" and "Annulla" have the same place in all four rows.
    struct Case {
        bool tutti, annulla;
        int no, tuttiLeft;
    };
    // With all four buttons the left edges are 11, 89, 167 and 245, a step of 78 for buttons 75
    // wide. With three, the middle one stands at 129 or 167 and the last at 245; with two, "No"
    // itself moves to 245, so the right end is filled in every row.
    const Case cases[] = {
        {false, false, 245, 167},
        {false, true, 129, 167},
        {true, false, 129, 245},
        {true, true, 89, 167},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tutti " << c.tutti << ", annulla " << c.annulla);
        // The layout function is checked on its own first, also for buttons that stay hidden, so a
        // failure here tells a wrong calculation from a window that does not apply it.
        const QuestionButtons layout = questionButtonLayout(c.tutti, c.annulla);
        EXPECT_EQ(layout.si, 11);
        EXPECT_EQ(layout.no, c.no);
        EXPECT_EQ(layout.tutti, c.tuttiLeft);
        EXPECT_EQ(layout.annulla, 245);

        // Capturing the row by reference is sound because mostraDomanda below blocks until the
        // window closes, within the same turn of the loop.
        whenOpen<TFormDomand>([&c](TFormDomand& form) {
            EXPECT_EQ(form.size(), QSize(328, 139));
            EXPECT_EQ(button(form, "Button1_si")->pos(), QPoint(11, 8));
            EXPECT_EQ(button(form, "Button2_no")->x(), c.no);
            EXPECT_TRUE(button(form, "Button1_si")->isVisible());
            EXPECT_TRUE(button(form, "Button2_no")->isVisible());
            EXPECT_EQ(button(form, "Button3_tutti")->isVisible(), c.tutti);
            EXPECT_EQ(button(form, "Button4_annulla")->isVisible(), c.annulla);
            // The position of an optional button is checked only when it is shown.
            if (c.tutti) {
                EXPECT_EQ(button(form, "Button3_tutti")->x(), c.tuttiLeft);
            }
            if (c.annulla) {
                EXPECT_EQ(button(form, "Button4_annulla")->x(), 245);
            }
            // No visible button reaches past the window.
            for (const QPushButton* b : form.findChildren<QPushButton*>()) {
                if (b->isVisible()) {
                    // QRect::right() is the last pixel inside, x + width - 1: a button at 245 ends
                    // at 319, and the last pixel of a window 328 wide is 327.
                    EXPECT_LE(b->geometry().right(), form.width() - 1) << b->objectName().toStdString();
                }
            }
            // Pressing "Si" ends the modal call, which must answer 1 whatever other buttons are
            // offered.
            button(form, "Button1_si")->click();
        });
        EXPECT_EQ(mostraDomanda("Titolo", "Procedo?", c.tutti, c.annulla), 1);
    }
}

TEST_F(FormDomandTest, EachButtonGivesItsAnswerAndTheCloseBoxGivesZero)
{
    // The action is a std::function because each lambda in the table has a type of its own.
    struct Case {
        const char* name;
        std::function<void(TFormDomand&)> act;
        int answer;
    };
    // The answers are 1 for "Si", 2 for "No" and 3 for "Tutti"; "Annulla", the close box and
    // Escape share 0, so a caller cannot tell these three apart.
    const Case cases[] = {
        {"Si", [](TFormDomand& f) { QTest::mouseClick(button(f, "Button1_si"), Qt::LeftButton); }, 1},
        {"No", [](TFormDomand& f) { QTest::mouseClick(button(f, "Button2_no"), Qt::LeftButton); }, 2},
        {"Tutti", [](TFormDomand& f) { QTest::mouseClick(button(f, "Button3_tutti"), Qt::LeftButton); }, 3},
        {"Annulla", [](TFormDomand& f) { QTest::mouseClick(button(f, "Button4_annulla"), Qt::LeftButton); }, 0},
        {"close box", [](TFormDomand& f) { f.close(); }, 0},
        {"Escape", [](TFormDomand& f) { QTest::keyClick(&f, Qt::Key_Escape); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        whenOpen<TFormDomand>(c.act);
        // Both optional buttons are asked for in every turn, since the rows for "Tutti" and
        // "Annulla" need them on screen to click them.
        EXPECT_EQ(mostraDomanda(QString(), "Sovrascrivo il file?", true, true), c.answer);
    }
    // A closed question answers 0 also when only "Si" and "No" are offered.
    whenOpen<TFormDomand>([](TFormDomand& f) { f.close(); });
    EXPECT_EQ(mostraDomanda(QString(), "Procedo?", false, false), 0);
}

TEST_F(FormDomandTest, QuestionWindowShowsItsTextsAndKeepsItsShape)
{
    whenOpen<TFormDomand>([](TFormDomand& form) {
        EXPECT_EQ(form.windowTitle(), "Salvataggio");
        EXPECT_TRUE(form.isModal());
        const Qt::WindowFlags flags = form.windowFlags();
        EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        // The mask joins both flags, so the check fails if either of the two buttons is present.
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        EXPECT_EQ(form.minimumSize(), form.maximumSize());
        EXPECT_EQ(label(form, "Label1")->text(), "Salvo il piano?");
        // The text wraps left of the icon's corner.
        EXPECT_EQ(label(form, "Label1")->geometry(), QRect(16, 24, 269, 73));
        EXPECT_EQ(button(form, "Button1_si")->text(), "Si");
        EXPECT_EQ(button(form, "Button2_no")->text(), "No");
        EXPECT_EQ(button(form, "Button3_tutti")->text(), "Tutti");
        EXPECT_EQ(button(form, "Button4_annulla")->text(), "Annulla");
        EXPECT_EQ(button(form, "Button1_si")->size(), QSize(75, 25));
        const QWidget* panel = form.findChild<QWidget*>("Panel1n");
        ASSERT_NE(panel, nullptr);
        // The panel fills the bottom 41 pixels, from 98 to 138. The text label above ends at 24 +
        // 73 = 97, so the two do not overlap.
        EXPECT_EQ(panel->geometry(), QRect(0, 139 - 41, 328, 41));
        // A short text: the icon stands right after it.
        const QLabel* line = label(form, "Label2");
        EXPECT_FALSE(line->isVisible());
        const QLabel* icon = label(form, "Image1");
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(icon->size(), QSize(32, 32));
        // The width of the text depends on the font, so the expected place is calculated with
        // questionIconLeft instead of being written as a number.
        EXPECT_EQ(icon->pos(), QPoint(questionIconLeft(16, line->width(), 32), 5));
        // Tab order: "Annulla", "Si", "Tutti", "No", starting from "Annulla".
        EXPECT_EQ(form.focusWidget(), button(form, "Button4_annulla"));
        // The first name is repeated at the end to prove that the order closes into a ring.
        const char* order[] = {"Button4_annulla", "Button1_si", "Button3_tutti", "Button2_no", "Button4_annulla"};
        QWidget* current = button(form, order[0]);
        // The first turn compares the starting button with itself; each later turn compares the
        // button reached by the step before.
        for (const char* next : order) {
            EXPECT_EQ(current->objectName(), next);
            current = current->nextInFocusChain();
            // The focus chain also holds widgets that Tab passes over, such as labels and hidden
            // controls, so these are skipped before the next comparison.
            while (current->focusPolicy() == Qt::NoFocus || !current->isVisible())
                current = current->nextInFocusChain();
        }
        form.close();
    });
    mostraDomanda("Salvataggio", "Salvo il piano?", true, true);

    // A text as wide as the label keeps the icon in its corner; "<b>" is no markup.
    whenOpen<TFormDomand>([](TFormDomand& form) {
        EXPECT_EQ(form.windowTitle(), QString());
        // The corner is 37 pixels from the right edge, 328 - 37 = 291, beyond the label's end at
        // 16 + 269 = 285.
        EXPECT_EQ(label(form, "Image1")->pos(), QPoint(291, 5));
        EXPECT_EQ(label(form, "Label1")->text().left(3), "<b>");
        // Without "Annulla" the focus starts on "Si", unlike in the window with all the buttons
        // above.
        EXPECT_EQ(form.focusWidget(), button(form, "Button1_si"));
        form.close();
    });
    mostraDomanda(QString(), "<b>" + QString(200, u'x'), false, false);

    // The sum is 128.8, so the result 129 shows that the fraction is rounded and not cut off.
    EXPECT_EQ(questionIconLeft(16, 100, 32), 129); // 16 + 100 + 12.8
}

// A question longer than the window's lines (a translation is often longer
// than the Italian) widens the window and then makes it taller: every word
// shows, none under the icon, which keeps its corner.
TEST_F(FormDomandTest, ALongQuestionFitsBesideTheIcon)
{
    // The last text repeats "palabra " forty times, since each of the forty spaces is replaced
    // once; it is much longer than the other two and asks for the most height.
    const QString frasi[] = {
        "Shall I save the changes made to the active cutting plan before another one is opened",
        "¿Desea guardar los cambios de la tabla de tableros antes de abrir otra tabla de tableros del archivo "
        "y perder los datos que no se han guardado todavía en el disco?",
        "Hay piezas a producir demasiado grandes, ¿puedo dividirlas? " + QString(40, u' ').replace(u' ', "palabra "),
    };
    for (const QString& frase : frasi) {
        SCOPED_TRACE(frase.toStdString());
        whenOpen<TFormDomand>([&](TFormDomand& form) {
            const QLabel* testo = label(form, "Label1");
            const QLabel* icona = label(form, "Image1");
            EXPECT_LT(testo->geometry().right(), icona->x());
            // The height that the wrapped text needs at the label's actual width must fit in the
            // label, or the last lines would be cut.
            EXPECT_LE(testo->heightForWidth(testo->width()), testo->height());
            // The same distance of 37 from the right edge as in the window of normal width, now
            // measured from the widened one.
            EXPECT_EQ(icona->x(), form.width() - 37);
            const QWidget* pannello = form.findChild<QWidget*>("Panel1n");
            EXPECT_LE(testo->geometry().bottom(), pannello->y());
            // QRect::bottom() is the last row inside, so this holds only if the panel still
            // touches the lower edge after the window has grown.
            EXPECT_EQ(pannello->geometry().bottom(), form.height() - 1);
            form.close();
        });
        mostraDomanda("Question", frase, true, true);
    }
}

TEST_F(FormDomandTest, NoticeHasOneCentredOkButtonAndWidensForALongText)
{
    // The text area is the window less 51 pixels, so 328 leaves 277. A line of 277 or less keeps
    // the normal width; one of 554 gives 780, which leaves 729 for the text.
    EXPECT_EQ(noticeWidth(328, 554, 277), 780);
    EXPECT_EQ(noticeWidth(328, 277, 277), 328);
    EXPECT_EQ(noticeWidth(328, 100, 277), 328);
    // Half of the free space, rounded down: (328 - 75) / 2 is 126.5 and gives 126, while (781 -
    // 75) / 2 is exactly 353.
    EXPECT_EQ(centredLeft(328, 75), 126);
    EXPECT_EQ(centredLeft(781, 75), 353);

    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {{"short", "Attenzione: file salvato"}, {"long", "Attenzione: " + QString(120, u'm')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        whenOpen<TFormDomand>([](TFormDomand& form) {
            const QLabel* text = label(form, "Label1");
            // The hidden label gives the width of the text on one line in the font in use, so the
            // expected window width holds on any machine.
            const int lineWidth = label(form, "Label2")->width();
            EXPECT_EQ(form.width(), noticeWidth(328, lineWidth, 277));
            EXPECT_EQ(form.minimumSize(), form.maximumSize());
            EXPECT_EQ(text->width(), form.width() - 51);
            EXPECT_GE(text->width(), lineWidth); // the widened window holds the text on one line
            // The notice reuses the "Si" button of the question with another caption; the other
            // three and the icon are hidden.
            QPushButton* ok = button(form, "Button1_si");
            EXPECT_EQ(ok->text(), "&Ok");
            EXPECT_EQ(ok->x(), centredLeft(form.width(), 75));
            EXPECT_TRUE(ok->isVisible());
            for (const char* hidden : {"Button2_no", "Button3_tutti", "Button4_annulla"})
                EXPECT_FALSE(button(form, hidden)->isVisible()) << hidden;
            EXPECT_FALSE(label(form, "Image1")->isVisible());
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        mostraAvviso(QString(), c.text);
    }
}

// On the main window even when another window is the active one; on the
// screen when there is no main window.
TEST_F(FormDomandTest, QuestionAndNoticeOpenCentredOnTheMainWindowOrTheScreen)
{
    // This window is centred at (750, 500) and the main one at (490, 310), so a box placed on the
    // wrong window misses by far more than the tolerance of one pixel.
    QWidget other;
    other.setGeometry(600, 400, 300, 200);
    const auto placedWhenOpen = [](bool notice) {
        QRect placed;
        whenOpen<TFormDomand>([&placed](TFormDomand& form) {
            // The geometry has to be read while the window is open and includes its frame, as does
            // the rectangle of the main window it is compared with.
            placed = form.frameGeometry();
            form.close();
        });
        // The notice returns nothing, and a conditional expression with one void branch needs the
        // other to be void too, hence the cast.
        notice ? mostraAvviso(QString(), "Fatto") : (void)mostraDomanda(QString(), "Procedo?", false, false);
        return placed;
    };
    {
        // The main window lives only in this block; its destruction sets up the second half, where
        // none is registered.
        QMainWindow main;
        main.setGeometry(40, 60, 900, 500);
        main.show();
        ImpostaFinestraPrincipale(&main);
        other.show();
        QApplication::setActiveWindow(&other);
        // Activation reaches the window through events, so the test waits for it; otherwise the
        // case of another active window might not be tested at all.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        for (const bool notice : {false, true})
            EXPECT_TRUE(centredOn(placedWhenOpen(notice), main.frameGeometry())) << "notice " << notice;
    }
    // Nothing here clears the registration by hand: it has to be gone once the window is
    // destroyed, and the checks on the screen's centre rest on that.
    ASSERT_EQ(FinestraPrincipale(), nullptr);
    QApplication::setActiveWindow(&other);
    for (const bool notice : {false, true})
        EXPECT_TRUE(centredOn(placedWhenOpen(notice), screenArea())) << "notice " << notice;
}

// When shown, the window takes the interface scaling (once) and the colours
// of the colour scheme: the window colour and the gradient of its panel.
TEST_F(FormDomandTest, WindowTakesTheInterfaceScalingAndTheColourScheme)
{
    // DirLavoro is shared by the whole program, so the guard stands before the first change to it.
    test::ProgramStateGuard state;
    DirLavoro.ScalaFinestre = true;
    DirLavoro.PercentualeScala = 150;
    whenOpen<TFormDomand>([](TFormDomand& form) {
        // At 150 per cent halves round up: 328 gives 492, and 139 gives 208.5 and so 209. Scaling
        // twice would give 738 for the width.
        EXPECT_EQ(form.size(), QSize(492, 209));
        EXPECT_EQ(form.minimumSize(), form.maximumSize());
        EXPECT_EQ(label(form, "Label1")->geometry(), QRect(24, 36, 404, 110));
        // The scaled panel still ends at the lower edge: 98 becomes 147, 41 becomes 62, and 147 +
        // 62 = 209.
        EXPECT_EQ(form.findChild<QWidget*>("Panel1n")->geometry(), QRect(0, 147, 492, 62));
        EXPECT_EQ(button(form, "Button1_si")->geometry(), QRect(17, 12, 113, 38));
        EXPECT_EQ(button(form, "Button4_annulla")->x(), 368);

        const SchemaColori schema = SchemaColoriCorrente();
        EXPECT_EQ(form.palette().color(QPalette::Window), schema.finestra);
        const QImage picture = form.grab().toImage();
        test::SalvaPerVedere(picture, "form_domand_150.png");
        // The gradient's ends, within the steps of its shading.
        const auto near = [](const QColor& a, const QColor& b) {
            return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
        };
        // The samples are taken at x = 4, left of the first button at 17: one in the plain area,
        // then the first row of the panel, 147, and its last, 208.
        EXPECT_EQ(picture.pixelColor(4, 4), schema.finestra);
        EXPECT_TRUE(near(picture.pixelColor(4, 147), schema.gradienteAlto));
        EXPECT_TRUE(near(picture.pixelColor(4, 208), schema.gradienteBasso));
        button(form, "Button1_si")->click();
    });
    EXPECT_EQ(mostraDomanda("Salvataggio", "Salvo il piano?", true, true), 1);

    // A notice widened for a long text is scaled from its widened size.
    int widths[2] = {};
    for (const bool scaled : {false, true}) {
        DirLavoro.ScalaFinestre = scaled;
        whenOpen<TFormDomand>([&widths, scaled](TFormDomand& form) {
            widths[scaled] = form.width();
            EXPECT_EQ(form.height(), scaled ? 209 : 139);
            test::SalvaPerVedere(form.grab().toImage(), scaled ? "notice_150.png" : "notice_100.png");
            form.close();
        });
        mostraAvviso(QString(), "Attenzione: " + QString(120, u'm'));
    }
    // Without this check the next one could pass with a text too short to widen the notice.
    EXPECT_GT(widths[0], 328);
    EXPECT_EQ(widths[1], ValoreScalato(widths[0], 150));
}

TEST_F(FormDomandTest, ServiceUsesTheStandardBoxesForConfirmMessagesAndErrors)
{
    QtDialogService service;
    struct Case {
        QMessageBox::StandardButton press;
        bool result;
    };
    // Only Ok counts as consent: pressing No makes confirm return false.
    for (const Case c : {Case{QMessageBox::Ok, true}, Case{QMessageBox::No, false}}) {
        whenOpen<QMessageBox>([c](QMessageBox& box) {
            EXPECT_EQ(box.text(), "Elimino tutto?");
            EXPECT_EQ(box.standardButtons(), QMessageBox::No | QMessageBox::Ok);
            QTest::mouseClick(box.button(c.press), Qt::LeftButton);
        });
        EXPECT_EQ(service.confirm("Elimino tutto?"), c.result);
    }

    for (const bool error : {false, true}) {
        QRect placed;
        whenOpen<QMessageBox>([&placed](QMessageBox& box) {
            // The tag must reach the box as it was given, with nothing stripped or escaped on the
            // way.
            EXPECT_EQ(box.text(), "ERRORE: <b>");
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
            placed = box.frameGeometry();
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        });
        error ? service.errorBox("ERRORE: <b>") : service.messageBox("ERRORE: <b>");
        EXPECT_TRUE(centredOn(placed, screenArea()));
    }

    // Questions and notices go through the question window.
    whenOpen<TFormDomand>([](TFormDomand& f) { QTest::mouseClick(button(f, "Button2_no"), Qt::LeftButton); });
    // "Annulla" is offered and "Tutti" is not, and "No" still answers 2: the number belongs to the
    // button, not to its place in the row.
    EXPECT_EQ(service.question("T", "Procedo?", false, true), 2);
    whenOpen<TFormDomand>([](TFormDomand& f) {
        EXPECT_EQ(label(f, "Label1")->text(), "Fatto");
        f.close();
    });
    service.notice(QString(), "Fatto");
}
