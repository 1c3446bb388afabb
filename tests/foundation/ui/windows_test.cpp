// The small shared windows, opened for real under the offscreen platform and
// driven by timers: the wait window (showing, progress, closing, and the
// pending events it lets through), the mode chooser and the routine asking
// for a change of mode, the language window, and the job-header dialog.
#include "file_lines.h"
#include "foundation/dates.h"
#include "foundation/paths.h"
#include "foundation/qt_translations.h"
#include "foundation/settings_files.h"
#include "foundation/settings_startup.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/ui/job_header_dialog.h"
#include "foundation/ui/language_window.h"
#include "foundation/ui/login_window.h"
#include "foundation/ui/mode_chooser.h"
#include "foundation/ui/qt_dialog_service.h"
#include "foundation/ui/value_table_window.h"
#include "foundation/ui/wait_window.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <climits>
#include <functional>

using namespace bralvo;
using namespace bralvo::test;

namespace {

// ---- Wait window ----

class WaitWindow : public ::testing::Test {
protected:
    void SetUp() override { InstallaFinestraAttesa(); }
    void TearDown() override
    {
        // The window goes first, while the creator and the event hook are still installed; both
        // are emptied after it, so that a hook capturing a test's local variable does not outlive
        // that test.
        LiberaAttesa();
        ImpostaCreatoreAttesa({});
        ImpostaElaborazioneEventi({});
        // Qt keeps override cursors as a stack and one restore removes just the top one.
        // ClosingTwiceRestoresTheCursorOnce leaves its cross cursor there, which the next test
        // would otherwise start with.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    static TFormMessaggio* window()
    {
        // The window is found by its type among Qt's top-level widgets, which include hidden ones.
        // A null result therefore means the window was freed or not yet made, not that it is
        // merely closed.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFormMessaggio*>(w))
                return f;
        return nullptr;
    }
    // Like text() below, this dereferences window() without a check, so it may be called only
    // while the window exists; hence the ASSERT_NE on window() in tests that go on to read the
    // bar.
    static QProgressBar* bar() { return child<QProgressBar>(*window(), "ProgressBar1"); }
    static QString text(const char* label) { return child<QLabel>(*window(), label)->text(); }
    static bool busyCursor()
    {
        // overrideCursor() is null when no cursor is set, so the pointer is tested before its
        // shape is read.
        return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }

    test::ProgramStateGuard guard;
};

TEST_F(WaitWindow, BarPositionIsTheRoundedShareClampedToTheMaximum)
{
    struct Case {
        int64_t count, total;
        int position;
    };
    // The share is count / total x 100, rounded with halves going up: 5 of 1000 is 0.5 and gives
    // 1, 4 of 1000 is 0.4 and gives 0. A negative count gives 0, and 300 of 200, which is 150,
    // stops at 100. The INT64_MAX rows would overflow if the count were multiplied by 100 as a
    // 64-bit integer.
    const Case cases[] = {
        {50, 200, 25},  {300, 200, 100}, {-5, 200, 0},           {1, 3, 33},
        {2, 3, 67},     {5, 1000, 1},    {4, 1000, 0},           {INT64_MAX, INT64_MAX, 100},
        {INT64_MAX, 1, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PosizioneBarraAttesa(c.count, c.total, MassimoBarraAttesa), c.position) << c.count << "/" << c.total;
}

TEST_F(WaitWindow, OpensUpdatesAndCloses)
{
    // The second argument asks for the progress bar; with false the window opens without one.
    ApriAttesa("Lettura dei dati", true);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(AttesaVisibile());
    EXPECT_EQ(window()->windowTitle(), "Messaggio");
    EXPECT_EQ(text("LabelTitolo"), "Attendere ...");
    EXPECT_EQ(text("LabelMessaggio"), "Lettura dei dati");
    EXPECT_EQ(window()->size(), QSize(524, 165));
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(bar()->value(), 0);
    EXPECT_EQ(bar()->maximum(), 100);
    EXPECT_TRUE(busyCursor());

    struct Step {
        const char* message;
        int64_t count, total;
        int position;
    };
    // A total of zero or less with a positive count shows a full bar, and must not lead to a
    // division by zero. The last step, 1 of 4 after a full bar, shows that the position may also
    // go back: from 100 to 25.
    const Step steps[] = {
        {"a", 50, 200, 25}, {"b", 300, 200, 100}, {"c", 5, 0, 100}, {"d", 5, -3, 100}, {"e", 1, 4, 25},
    };
    for (const Step& s : steps) {
        AggiornaAttesa(s.message, s.count, s.total);
        EXPECT_EQ(text("LabelMessaggio"), s.message);
        EXPECT_EQ(bar()->value(), s.position) << s.message;
    }

    // Opening a window already showing changes its texts and bar only.
    TFormMessaggio* same = window();
    MostraAttesa("Altro");
    EXPECT_EQ(window(), same);
    EXPECT_TRUE(same->isVisible());
    EXPECT_FALSE(bar()->isVisible());
    // The last step above left the bar at 25, so zero here proves that reopening resets the value
    // as well as hiding the bar.
    EXPECT_EQ(bar()->value(), 0);
    EXPECT_EQ(text("LabelMessaggio"), "Altro");

    // Closing hides the window and keeps the object: `same` is still read on the next line.
    // Freeing it is the work of LiberaAttesa.
    ChiudiAttesa();
    EXPECT_FALSE(same->isVisible());
    EXPECT_FALSE(AttesaVisibile());
    EXPECT_FALSE(busyCursor());
}

// A progress of five lines, as a run shows it: the window grows to hold the
// texts and the whole bar, with room under it.
TEST_F(WaitWindow, ALongProgressKeepsTheBarWhole)
{
    ApriAttesa("Elaboro", true);
    ASSERT_NE(window(), nullptr);
    AggiornaAttesa("Std: (1 3-S ) Std *827   Iterazione=258/48.387   Tempo=00:00:03\nCombinata (Med)\n"
                   "Materiale=TRUCIOLARE\nMigliorato il Piano di Taglio nell'iterazione n. 827\nquinta riga",
                   10, 100);
    // Layout changes may still be waiting in the event queue, so they are run before the
    // geometries are read.
    QApplication::processEvents();
    const QRect barra = bar()->geometry();
    EXPECT_EQ(barra.height(), TFormMessaggio::kBarHeight);
    // QRect::bottom() is the last row inside the rectangle, top + height - 1. With a bottom of
    // height - 4, the rows height - 3 to height - 1 stay free: at least three pixels under the
    // bar.
    EXPECT_LE(barra.bottom(), window()->height() - 4);
    auto* messaggio = window()->findChild<QLabel*>("LabelMessaggio");
    ASSERT_NE(messaggio, nullptr);
    // heightForWidth gives the height the wrapped text needs at the label's present width; a lower
    // label would cut the last of the five lines.
    EXPECT_GE(messaggio->height(), messaggio->heightForWidth(messaggio->width()));
    EXPECT_LE(messaggio->geometry().bottom(), barra.top());
    ChiudiAttesa();
}

TEST_F(WaitWindow, ClosingTwiceRestoresTheCursorOnce)
{
    // A cursor set by someone else before the window opened must survive.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    // The two openings count as one use of the wait cursor. If the second closing restored a
    // cursor again, it would take away the cross cursor underneath and overrideCursor() would be
    // null.
    ApriAttesa("x", false);
    ApriAttesa("y", false);
    EXPECT_TRUE(busyCursor());
    ChiudiAttesa();
    ChiudiAttesa();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
}

TEST_F(WaitWindow, AnUpdateOfAHiddenWindowOnlyOpensIt)
{
    struct Case {
        int64_t total;
        bool barShown;
    };
    // Both rounds start with no window showing: in the first none has been made, in the second the
    // closing call has hidden it. The total chooses the bar: 200 opens with one, 0 without, unlike
    // a zero total on a window already open, which fills the bar.
    for (const Case c : {Case{200, true}, Case{0, false}}) {
        bool ran = false;
        // A zero timer fires as soon as events are processed, so `ran` tells whether the call
        // under test did so.
        QTimer::singleShot(0, [&] { ran = true; });
        AggiornaAttesa("Inizio", 150, c.total);
        ASSERT_NE(window(), nullptr);
        EXPECT_TRUE(window()->isVisible());
        EXPECT_EQ(bar()->isVisible(), c.barShown);
        // 150 of 200 would put the bar at 75.
        EXPECT_EQ(bar()->value(), 0) << "the count is not applied by the opening call";
        EXPECT_FALSE(ran) << "the opening call processes no events";
        // The timer still waiting holds a reference to `ran`, which ends with this round of the
        // loop. It has to fire here, before the variable is gone.
        QCoreApplication::processEvents();
        ChiudiAttesa();
    }
}

TEST_F(WaitWindow, AnUpdateLetsPendingEventsRun)
{
    ApriAttesa("Calcolo", true);
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    // The window is already open, so this update, unlike an opening one, runs the pending events
    // before it returns.
    AggiornaAttesa("Calcolo", 1, 2);
    EXPECT_TRUE(ran);

    // What runs there may close and free the window itself (the main window
    // closing during a run).
    QTimer::singleShot(0, [] { LiberaAttesa(); });
    // The timer frees the window in the middle of this call. After processing events the update
    // must therefore not use a window pointer it took before them, and the wait cursor must have
    // been given back by the freeing.
    AggiornaAttesa("Calcolo", 2, 2);
    EXPECT_EQ(window(), nullptr);
    EXPECT_FALSE(AttesaVisibile());
    EXPECT_FALSE(busyCursor());
}

TEST_F(WaitWindow, TheCheckpointGoesThroughTheInstalledHook)
{
    int calls = 0;
    // The installed function takes the place of the real event processing, so the count shows how
    // often the checkpoint is reached: once by the direct call, made with no window open, and once
    // by the update. Opening the window adds none.
    ImpostaElaborazioneEventi([&] { ++calls; });
    ElaboraEventiInSospeso();
    ApriAttesa("x", true);
    AggiornaAttesa("x", 1, 2);
    EXPECT_EQ(calls, 2);
}

TEST_F(WaitWindow, TheSettingsShutDownFreesTheWindow)
{
    ApriAttesa("x", false);
    ASSERT_NE(window(), nullptr);
    // This is a hook that may be empty, so it is tested before it is called. The settings code
    // frees the window through it at shutdown.
    ASSERT_TRUE(LiberaAttesaChiusura);
    LiberaAttesaChiusura();
    EXPECT_EQ(window(), nullptr);
    // Used again, it is made again.
    ApriAttesa("y", false);
    EXPECT_NE(window(), nullptr);
}

// ---- Mode chooser ----

class ModeChooser : public ::testing::Test {
protected:
    // Stores the mode in "DirLavoro.DAT"; the mode in force is then `inUse`.
    void storeMode(bool barre, bool inUse)
    {
        // The save writes the mode in force at that moment, so `barre` has to be set before it and
        // `inUse` after it. A failed ASSERT leaves this helper alone and not the calling test,
        // which would then go on with `barre` in force.
        ImpostaModoBarre(barre);
        ASSERT_TRUE(SalvaDirLavoro(true));
        ImpostaModoBarre(inUse);
    }

    test::ProgramStateGuard guard;
    test::TempHome home;
};

TEST_F(ModeChooser, EachPageShowsItsModeOnTheButtons)
{
    TFormLinRct form(PaginaRettangolare);
    EXPECT_EQ(form.size(), QSize(474, 434));
    // Equal minimum and maximum sizes are how Qt fixes a window's size.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.windowTitle(), "Ottimizzazione Lineare o Rettangolare");
    EXPECT_EQ(child<QWidget>(form, "GroupBox1")->property("title").toString(),
              " Selezionare il tipo di ottimizzazione ");
    EXPECT_EQ(child<QPushButton>(form, "Tasto_Lin")->geometry(), QRect(97, 27, 353, 64));
    EXPECT_EQ(child<QPushButton>(form, "Tasto_Rct")->geometry(), QRect(97, 100, 353, 64));
    EXPECT_EQ(child<QPushButton>(form, "Button1_si")->width(), 190);

    struct Case {
        const char* button;
        int page;
        const char* confirm;
        const char* red;
        const char* navy;
        const char* picture;
        const char* hidden;
    };
    const Case cases[] = {
        {"Tasto_Lin", PaginaLineare, "OK -> Lineare", "Tasto_Lin", "Tasto_Rct", "Image_Lin", "Image_Rct"},
        {"Tasto_Rct", PaginaRettangolare, "OK -> Rettangolare", "Tasto_Rct", "Tasto_Lin", "Image_Rct", "Image_Lin"},
    };
    // The form was opened on the rectangular page, so the first click, on the linear button, is a
    // real change and the second one changes it back. The page constants double as the index in
    // the stacked widget.
    for (const Case& c : cases) {
        click(form, c.button);
        EXPECT_EQ(form.pagina(), c.page);
        EXPECT_EQ(child<QStackedWidget>(form, "PageControl1")->currentIndex(), c.page);
        EXPECT_EQ(child<QPushButton>(form, "Button1_si")->text(), c.confirm);
        EXPECT_TRUE(child<QWidget>(form, c.red)->styleSheet().contains("#ff0000")) << c.red;
        EXPECT_TRUE(child<QWidget>(form, c.navy)->styleSheet().contains("#000080")) << c.navy;
        // The form is not shown in this test, so isVisible() would be false for both pictures.
        // isVisibleTo asks whether the picture would show if the form did.
        EXPECT_TRUE(child<QWidget>(form, c.picture)->isVisibleTo(&form));
        EXPECT_FALSE(child<QWidget>(form, c.hidden)->isVisibleTo(&form));
    }
    // Choosing a mode is not confirming it: neither click on a mode button may count as an OK.
    EXPECT_FALSE(form.confermato());
}

TEST_F(ModeChooser, AModeButtonIsBoldWhileThePointerIsOverIt)
{
    TFormLinRct form(PaginaLineare);
    auto* tasto = child<QPushButton>(form, "Tasto_Rct");
    // The events are sent by hand, so no real pointer is needed. sendEvent delivers at once and
    // does not take ownership, which is why they can live on the stack.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(tasto, &enter);
    EXPECT_TRUE(tasto->font().bold());
    EXPECT_TRUE(tasto->font().italic());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tasto, &leave);
    EXPECT_FALSE(tasto->font().bold());
    EXPECT_TRUE(tasto->font().italic());
}

TEST_F(ModeChooser, TheWindowReportsThePageAndWhetherItWasConfirmed)
{
    struct Case {
        int start;
        std::vector<const char*> clicks; // the last one closes the window
        bool confirmed;
        int page;
    };
    // The page is reported even when the answer is no: starting on linear, a click on "Tasto_Rct"
    // and then "Button4_annulla" give false with the rectangular page. A caller has to look at the
    // returned flag before using the page.
    const Case cases[] = {
        {PaginaRettangolare, {"Tasto_Lin", "Button1_si"}, true, PaginaLineare},
        {PaginaRettangolare, {"Tasto_Lin", "Tasto_Rct", "Button1_si"}, true, PaginaRettangolare},
        {PaginaLineare, {"Button1_si"}, true, PaginaLineare},
        {PaginaLineare, {"Tasto_Rct", "Button4_annulla"}, false, PaginaRettangolare},
        {PaginaRettangolare, {"Tasto_Lin"}, false, PaginaLineare}, // then the close box
    };
    for (const Case& c : cases) {
        // The answer is prepared before the window is opened, because MostraSceltaModo does not
        // return until the window is closed.
        whenOpen<TFormLinRct>([&c](TFormLinRct& form) {
            for (const char* name : c.clicks)
                click(form, name);
            // A mode button leaves the window open, so in the last case it is still visible here
            // and is closed as by its close box; after an OK or a cancel this does nothing.
            if (form.isVisible())
                form.close();
        });
        int page = c.start;
        EXPECT_EQ(MostraSceltaModo(page), c.confirmed) << c.clicks.back();
        EXPECT_EQ(page, c.page) << c.clicks.back();
    }
}

TEST_F(ModeChooser, AChangeIsReportedOnlyWhenConfirmedAndDifferentFromTheStoredMode)
{
    struct Case {
        bool stored;
        int page;
        bool confirmed;
        bool change;
        int pageAfter;
    };
    // `stored` false is the rectangular mode. A confirmed linear page is then a change, a
    // confirmed rectangular one is not. In the third case linear was picked but not confirmed, and
    // PaginaSceltaModo goes back to the rectangular page.
    const Case cases[] = {
        {false, PaginaLineare, true, true, PaginaLineare},
        {false, PaginaRettangolare, true, false, PaginaRettangolare},
        {false, PaginaLineare, false, false, PaginaRettangolare},
        {true, PaginaRettangolare, true, true, PaginaRettangolare},
        {true, PaginaLineare, true, false, PaginaLineare},
    };
    for (const Case& c : cases) {
        // The stored mode and the one in force are made equal here; the next test sets them apart.
        storeMode(c.stored, c.stored);
        test::ScriptedDialogs dialogs;
        dialogs.expectMode(c.page, c.confirmed);
        EXPECT_EQ(SceltaLinRct(), c.change) << c.stored << c.page << c.confirmed;
        EXPECT_EQ(PaginaSceltaModo, c.pageAfter);
        // The scripted service records the page the question was opened with, as text: 0 for
        // linear, 1 for rectangular.
        EXPECT_EQ(dialogs.shownTexts(), QStringList{QString::number(c.stored ? 0 : 1)}) << "opens on the stored mode";
    }
}

TEST_F(ModeChooser, AnAutomaticRunsModeIsTheCurrentOneAndTheFileKeepsItsMode)
{
    // An automatic run put the program in linear mode without storing it.
    storeMode(false, true);
    // The bytes are kept to compare at the end: neither question may rewrite the file, which still
    // holds the rectangular mode.
    const QByteArray stored = test::BytesFile(FileSys("DirLavoro.DAT"));
    test::ScriptedDialogs dialogs;
    // The two answers are used in order, one by each call of SceltaLinRct below.
    dialogs.expectMode(PaginaLineare, true).expectMode(PaginaRettangolare, true);
    // Linear is in force while the file says rectangular. A comparison with the file would report
    // a change here.
    EXPECT_FALSE(SceltaLinRct()) << "left on the mode in force";
    EXPECT_TRUE(ModoBarre);
    EXPECT_EQ(PaginaSceltaModo, PaginaLineare);
    EXPECT_EQ(dialogs.shownTexts().value(0), "0") << "opens on the mode in force";
    EXPECT_TRUE(SceltaLinRct()) << "rectangular differs from the linear mode in force";
    EXPECT_EQ(PaginaSceltaModo, PaginaRettangolare);
    EXPECT_TRUE(ModoBarre) << "the switch itself is the caller's";
    EXPECT_EQ(test::BytesFile(FileSys("DirLavoro.DAT")), stored);
}

TEST_F(ModeChooser, TheProgramsDialogServiceOpensTheWindow)
{
    storeMode(false, false);
    QtDialogService service;
    // The service is a local object and the setter takes its address, so it is withdrawn with
    // nullptr before the test ends.
    setDialogService(&service);
    whenOpen<TFormLinRct>([](TFormLinRct& form) {
        EXPECT_EQ(form.pagina(), PaginaRettangolare);
        click(form, "Tasto_Lin");
        click(form, "Button1_si");
    });
    EXPECT_TRUE(SceltaLinRct());
    setDialogService(nullptr);
    EXPECT_EQ(PaginaSceltaModo, PaginaLineare);
}

// ---- Language window ----

class LanguageWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One row holds a word in the order of the language numbers: 1 Italian, 2 English, 3
        // Spanish, 4 French, 5 German, 6 the personalised wording, here "Salva!". The file is
        // encoded in Windows-1252, as the accented captions of other tests need.
        home.writeBytes("Altri/Dizionario.dat",
                        encodeWindows1252("Salva|Save|Guardar|Enregistrer|Speichern|Salva!|\r\n"));
        ModoManutenzione = false;
        // -1 means that no language has been chosen yet. The reload flag makes the next
        // translation read this test's dictionary instead of words kept from an earlier one.
        LinguaCorrente = -1;
        DizionarioDaRicaricare = true;
    }
    QByteArray storedLanguage() const { return home.readBytes("Dati/Sys/Lingua.dat"); }

    // Answers the window: checks a language by its radio button, or clicks
    // its flag, then "OK"; or "Annulla".
    static void answer(const char* radio, const char* closing)
    {
        // The pointers are captured by value because the lambda runs after answer() has returned,
        // when the window opens. A null `radio` leaves the checked language alone and goes
        // straight to `closing`.
        whenOpen<TFormInterprete>([radio, closing](TFormInterprete& form) {
            if (radio)
                clickBox(form, radio);
            click(form, closing);
        });
    }

    test::ProgramStateGuard guard;
    test::TempHome home;
};

TEST_F(LanguageWindow, OpensOnTheCurrentLanguageCaptionedInIt)
{
    struct Case {
        int lingua;
        const char* checked;
        const char* title;
    };
    // Numbers that stand for no language, here -1, 0 and 7, fall back to the first button.
    // Language 6 checks its own button, yet its page is captioned in Italian.
    const Case cases[] = {
        {-1, "RadioButton1", "Personalizza Programma"}, {0, "RadioButton1", "Personalizza Programma"},
        {2, "RadioButton2", "Personalize Program"},     {5, "RadioButton5", "Programm anpassen"},
        {6, "RadioButton6", "Personalizza Programma"},  {7, "RadioButton1", "Personalizza Programma"},
    };
    for (const Case& c : cases) {
        LinguaCorrente = c.lingua;
        TFormInterprete form;
        EXPECT_TRUE(child<QRadioButton>(form, c.checked)->isChecked()) << c.lingua;
        EXPECT_EQ(form.windowTitle(), c.title);
        EXPECT_EQ(form.size(), QSize(798, 528));
    }
}

// The visible controls of a shown window that do not lie whole inside it.
QStringList ControlliTagliati(QWidget& finestra)
{
    QStringList tagliati;
    // findChildren goes down through all levels, so controls inside group boxes and tab pages are
    // looked at too. Those hidden within the window and those without an object name are passed
    // over.
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&finestra) || w->objectName().isEmpty())
            continue;
        // A control's own geometry is relative to its direct parent; mapTo turns its corner into
        // the window's coordinates, where it can be compared with the window's rectangle.
        const QRect dove(w->mapTo(&finestra, QPoint(0, 0)), w->size());
        if (!finestra.rect().contains(dove))
            tagliati << w->objectName();
    }
    return tagliati;
}

// The language page and the login dialog keep the size their contents need:
// a window that can be resized gets the window manager's resize strip across
// its bottom, under the page's edge and the buttons.
TEST_F(LanguageWindow, TheLanguagePageAndTheLoginDialogAreWholeAndOfFixedSize)
{
    TFormInterprete lingua;
    TFormPassWord login(QStringLiteral("BIANCHI"), false);
    for (QDialog* finestra : std::initializer_list<QDialog*>{&lingua, &login}) {
        SCOPED_TRACE(finestra->objectName().toStdString());
        finestra->show();
        QApplication::processEvents();
        EXPECT_EQ(finestra->minimumSize(), finestra->maximumSize()) << "the window can be resized";
        EXPECT_EQ(finestra->size(), finestra->minimumSize());
        // A fixed size smaller than the size hint would squeeze the contents with no way for the
        // user to enlarge the window.
        EXPECT_GE(finestra->height(), finestra->sizeHint().height());
        EXPECT_TRUE(ControlliTagliati(*finestra).isEmpty()) << ControlliTagliati(*finestra).join(u' ').toStdString();
        finestra->close();
    }
    EXPECT_EQ(lingua.size(), QSize(TFormInterprete::kWidth, TFormInterprete::kHeight));
    EXPECT_EQ(login.width(), 420);

    // Personalising stays a window the user sizes.
    TFormInterprete personalizza(true);
    personalizza.show();
    QApplication::processEvents();
    EXPECT_NE(personalizza.minimumSize(), personalizza.maximumSize());
    personalizza.close();
}

TEST_F(LanguageWindow, CheckingALanguageCaptionsThePageInIt)
{
    TFormInterprete form;
    auto* tabs = child<QTabWidget>(form, "PageControl1");
    EXPECT_EQ(tabs->count(), 1);
    // The dictionary of this fixture holds the row for "Salva" alone, so the captions checked
    // below do not come from it.
    clickBox(form, "RadioButton4");
    EXPECT_EQ(form.windowTitle(), "Personnaliser le programme");
    EXPECT_EQ(tabs->tabText(0), "Langue");
    EXPECT_EQ(child<QRadioButton>(form, "RadioButton3")->text(), "Espagnol");
    EXPECT_EQ(child<QPushButton>(form, "Button_Annulla")->text(), "Annuler");
    clickBox(form, "RadioButton3");
    EXPECT_EQ(child<QRadioButton>(form, "RadioButton2")->text(), "Inglés");
    EXPECT_EQ(child<QPushButton>(form, "Button_Annulla")->text(), "Cancelar");
    // Going from Spanish to English checks that a caption is found again after it has been
    // translated once: the button must read "French", whatever language it showed before.
    clickBox(form, "RadioButton2");
    EXPECT_EQ(child<QRadioButton>(form, "RadioButton4")->text(), "French") << "not the Italian name";
    // Spanish is checked first so that the return to Italian captions under language 6 is seen as
    // a change and not as captions left over.
    clickBox(form, "RadioButton3");
    clickBox(form, "RadioButton6");
    EXPECT_EQ(tabs->tabText(0), "Lingua");
    EXPECT_EQ(child<QRadioButton>(form, "RadioButton6")->text(), "Personalizzata");
    EXPECT_EQ(form.linguaSelezionata(), 6);
    EXPECT_EQ(LinguaCorrente, -1) << "only OK sets the language";
}

TEST_F(LanguageWindow, OkSetsStoresAndLoadsTheLanguage)
{
    struct Case {
        const char* radio;
        const char* closing;
        int lingua;
        const char* salva;
    };
    // For each answer the number is set, written to "Lingua.dat" as digits and a line end, and the
    // dictionary loaded for it, as the translation of "Salva" shows. In the second row no radio
    // button is checked: the click on the flag both selects German and closes the window.
    const Case cases[] = {
        {"RadioButton2", "Button_OK", 2, "Save"},
        {nullptr, "Image_Bandiera5", 5, "Speichern"}, // a flag acts as OK
        {"RadioButton6", "Button_OK", 6, "Salva!"},
    };
    for (const Case& c : cases) {
        test::ScriptedDialogs dialogs;
        // Starting each round without a language keeps the restart notice away; no message is
        // scripted here.
        LinguaCorrente = -1;
        answer(c.radio, c.closing);
        EXPECT_TRUE(ScegliLingua()) << c.closing;
        EXPECT_EQ(LinguaCorrente, c.lingua);
        EXPECT_EQ(storedLanguage(), QByteArray::number(c.lingua) + "\r\n");
        EXPECT_EQ(DFT("Salva"), c.salva);
    }
}

TEST_F(LanguageWindow, CancelLeavesTheLanguageUnset)
{
    test::ScriptedDialogs dialogs;
    answer("RadioButton2", "Button_Annulla");
    EXPECT_FALSE(ScegliLingua());
    EXPECT_EQ(LinguaCorrente, -1);
    EXPECT_TRUE(storedLanguage().isEmpty());
}

TEST_F(LanguageWindow, ChangingFromAnotherLanguageThanItalianAsksForARestart)
{
    struct Case {
        int before;
        const char* radio;
        bool notice;
    };
    // The notice appears when the earlier language is a translated one and the new one differs:
    // from 2 to 4, and also from 2 back to Italian. From 2 to 2 nothing changes, and from 1 or
    // from no language at all no notice is due.
    const Case cases[] = {
        {2, "RadioButton4", true},
        {2, "RadioButton1", true},
        {2, "RadioButton2", false},
        {1, "RadioButton2", false},
        {-1, "RadioButton3", false},
    };
    for (const Case& c : cases) {
        LinguaCorrente = c.before;
        test::ScriptedDialogs dialogs;
        if (c.notice)
            dialogs.expectMessage("Uscire e rientrare nel programma per consentire la traduzione dei componenti.");
        answer(c.radio, "Button_OK");
        EXPECT_TRUE(ScegliLingua());
        EXPECT_TRUE(dialogs.allAnswered()) << c.before << c.radio;
    }
}

TEST_F(LanguageWindow, ALanguageThatCannotBeStoredIsReportedAndStillLoadedWithoutAskingAgain)
{
    // Without its folder the language file cannot be written, which brings about the failure to be
    // reported.
    QDir(home.path() + "Dati/Sys").removeRecursively();
    test::ScriptedDialogs dialogs; // a second language question would fail here
    dialogs.expectError("Impossibile salvare il file: ");
    answer("RadioButton3", "Button_OK");
    EXPECT_TRUE(ScegliLingua());
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(dialogs.shown().last().contains("Lingua.dat")) << dialogs.shown().last().toStdString();
    // The failed save does not undo the choice: the language stays in force for this run, with its
    // dictionary loaded.
    EXPECT_EQ(LinguaCorrente, 3);
    EXPECT_EQ(DFT("Salva"), "Guardar");
}

TEST_F(LanguageWindow, TheFirstRunAsksThroughTheProgramsDialogService)
{
    QtDialogService service;
    setDialogService(&service);
    answer("RadioButton4", "Button_OK");
    // No language is stored in this home, so reading it opens the language window, and the answer
    // is then stored and loaded as after a choice from the program.
    LeggiLingua();
    setDialogService(nullptr);
    EXPECT_EQ(LinguaCorrente, 4);
    EXPECT_EQ(storedLanguage(), "4\r\n");
    EXPECT_EQ(DFT("Salva"), "Enregistrer");
}

// ---- Job-header dialog ----

class JobHeaderDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is stopped on a day other than the header's, so that a test can tell today's
        // date from the job's own.
        ImpostaOrologio([] { return QDateTime(QDate(2024, 5, 20), QTime(9, 30)); });
        IntestazioneCommessa = {"Cucina", "Mario", ValoreDataOra(QDateTime(QDate(2024, 3, 15), QTime(0, 0))),
                                "prima|seconda|"};
    }
    void TearDown() override
    {
        ImpostaOrologio({});
        IntestazioneCommessa = m_saved;
    }
    static bool same(const rIntestazioneCommessa& a, const rIntestazioneCommessa& b)
    {
        // The dates are compared exactly although they are doubles: an untouched header holds the
        // very same value.
        return a.Titolo == b.Titolo && a.Operatore == b.Operatore && a.Data == b.Data
            && a.Annotazioni == b.Annotazioni;
    }

    test::ProgramStateGuard guard;
    test::TempHome home;
    // Initialised when the fixture is constructed, hence before SetUp puts the sample header in
    // place; TearDown writes this value back.
    rIntestazioneCommessa m_saved = IntestazioneCommessa;
};

TEST_F(JobHeaderDialog, NotesBecomeLinesAndLinesBecomeNotes)
{
    struct Lines {
        QString notes;
        QStringList lines;
    };
    // The bar ends a line rather than separating two, so "a|" is one line and not two, while
    // "a||b|" keeps its empty middle line. A missing last bar is accepted, empty notes give one
    // empty line, and of 1005 lines the first 1001 are kept.
    const Lines toLines[] = {
        {"", {""}},
        {"a|", {"a"}},
        {"a||b|", {"a", "", "b"}},
        {"a|b", {"a", "b"}},
        {QString("x|").repeated(1005), QStringList(1001, "x")},
    };
    for (const Lines& c : toLines)
        EXPECT_EQ(RigheAnnotazioni(c.notes), c.lines) << c.notes.left(20).toStdString();

    struct Notes {
        QString text;
        QString notes;
    };
    // Each line is written with a closing bar, and a line break at the end of the text adds no
    // empty line: "a\nb\n" becomes "a|b|". A bar typed by the user would read back as a line end,
    // so it becomes a space: "x|y" is stored as "x y|".
    const Notes toNotes[] = {
        {"", ""}, {"a", "a|"}, {"a\nb\n", "a|b|"}, {"a\n\nb", "a||b|"}, {"x|y\nz", "x y|z|"},
    };
    for (const Notes& c : toNotes)
        EXPECT_EQ(AnnotazioniDaTesto(c.text), c.notes) << c.text.toStdString();
}

TEST_F(JobHeaderDialog, FillsFromTheHeaderAndWritesBackOnOk)
{
    Ultimo.UltimaCommessa = home.path() + "Dati/Ordine1.ord";
    // Kept to check that passing through the date field, which was not edited, gives back the same
    // value; the sample date is at midnight.
    const double date = IntestazioneCommessa.Data;
    whenOpen<TFormDatCom>([](TFormDatCom& form) {
        EXPECT_TRUE(form.windowTitle().startsWith("Dati Commessa: "));
        EXPECT_TRUE(form.windowTitle().contains("Ordine1"));
        EXPECT_EQ(child<QLineEdit>(form, "Edit_Titolo")->text(), "Cucina");
        EXPECT_EQ(child<QLineEdit>(form, "Edit_Operatore")->text(), "Mario");
        EXPECT_EQ(child<QDateEdit>(form, "DateTimePicker1")->date(), QDate(2024, 3, 15));
        EXPECT_EQ(child<QPlainTextEdit>(form, "Memo1")->toPlainText(), "prima\nseconda");
        auto* titolo = child<QLineEdit>(form, "Edit_Titolo");
        titolo->selectAll();
        // The whole title is selected, so the typed word replaces "Cucina" instead of being added
        // to it.
        QTest::keyClicks(titolo, "Bagno");
        child<QPlainTextEdit>(form, "Memo1")->setPlainText("uno|due\ntre");
        click(form, "Button_OK");
    });
    EXPECT_TRUE(DatiCommessa());
    EXPECT_EQ(IntestazioneCommessa.Titolo, "Bagno");
    EXPECT_EQ(IntestazioneCommessa.Operatore, "Mario");
    EXPECT_EQ(IntestazioneCommessa.Data, date);
    EXPECT_EQ(IntestazioneCommessa.Annotazioni, "uno due|tre|");
}

// In every language each caption shows whole beside its field, and the
// calendar of the date names its months in the language of the program.
TEST_F(JobHeaderDialog, CaptionsFitAndTheCalendarSpeaksTheLanguage)
{
    // The columns follow the language numbers from 1 to 5, with the personalised one left empty.
    // The long English caption for the operator is the one that puts the width of the labels to
    // the test.
    const QStringList righe = {
        "Titolo|Title|Título|Titre|Titel||",
        "Nome Operatore|Name of the operator who prepared the job|Nombre del operador|Nom de l'opérateur|"
        "Bedienername||",
        "Data|Date|Fecha|Date|Datum||",
    };
    home.writeBytes("Altri/Dizionario.dat", encodeWindows1252(righe.join("\r\n") + "\r\n"));
    // The first entry is a filler, so that the language number can be used as the index.
    const char* const gennaio[] = {"", "gennaio", "January", "enero", "janvier", "Januar"};
    for (int lingua = 1; lingua <= 5; ++lingua) {
        SCOPED_TRACE(lingua);
        // The order counts: the number is stored, LeggiLingua puts it in force, the dictionary is
        // marked for reloading, and the form is made last, so that its captions and calendar are
        // in this round's language.
        home.writeBytes("Dati/Sys/Lingua.dat", QByteArray::number(lingua) + "\r\n");
        LeggiLingua();
        DizionarioDaRicaricare = true;
        TFormDatCom form;
        form.carica(IntestazioneCommessa);
        const QLineEdit* titolo = child<QLineEdit>(form, "Edit_Titolo");
        for (const char* nome : {"Label1", "Label2", "Label3"}) {
            const QLabel* l = child<QLabel>(form, nome);
            // A label narrower than its size hint would cut its caption; the next check keeps a
            // wide one from running under the field.
            EXPECT_GE(l->width(), l->sizeHint().width()) << nome << ": " << l->text().toStdString();
            EXPECT_LT(l->geometry().right(), titolo->x()) << nome;
        }
        const QLineEdit* operatore = child<QLineEdit>(form, "Edit_Operatore");
        EXPECT_EQ(operatore->x(), titolo->x());
        EXPECT_LT(operatore->geometry().right(), child<QToolButton>(form, "Button_Operatore")->x());
        auto* data = child<QDateEdit>(form, "DateTimePicker1");
        EXPECT_EQ(data->x(), titolo->x());
        EXPECT_EQ(data->calendarWidget()->locale().monthName(1), gennaio[lingua]);
    }    InstallaTraduzioniQt(2);
}

TEST_F(JobHeaderDialog, CancelLeavesTheHeaderUntouched)
{
    const rIntestazioneCommessa before = IntestazioneCommessa;
    for (const char* closing : {"Button_Annulla", ""}) {
        // The edits are made in the form's controls alone; without an OK they must not reach
        // IntestazioneCommessa.
        whenOpen<TFormDatCom>([closing](TFormDatCom& form) {
            child<QLineEdit>(form, "Edit_Titolo")->setText("Altro");
            child<QPlainTextEdit>(form, "Memo1")->setPlainText("nuova");
            if (*closing)
                click(form, closing);
            else
                form.close();
        });
        EXPECT_FALSE(DatiCommessa());
        EXPECT_TRUE(same(IntestazioneCommessa, before)) << closing;
    }
}

TEST_F(JobHeaderDialog, AJobWithoutDateGetsToday)
{
    // A zero date stands for a job without one.
    IntestazioneCommessa.Data = 0;
    whenOpen<TFormDatCom>([](TFormDatCom& form) {
        EXPECT_EQ(child<QDateEdit>(form, "DateTimePicker1")->date(), QDate(2024, 5, 20));
        click(form, "Button_OK");
    });
    EXPECT_TRUE(DatiCommessa());
    // The clock stands at 9:30, but the date is stored at midnight: the time of day does not enter
    // the header.
    EXPECT_EQ(IntestazioneCommessa.Data, ValoreDataOra(QDateTime(QDate(2024, 5, 20), QTime(0, 0))));
}

TEST_F(JobHeaderDialog, TheOperatorButtonTakesTheChosenOperator)
{
    // The table file has two lines for each row, the name and then its description. Mario is the
    // first row and Luigi the second.
    home.writeBytes(QStringLiteral("Dati/Archivi/TabNomeOp.tab"), "Mario\r\nturno A\r\nLuigi\r\nturno B\r\n");
    TFormDatCom form;
    form.carica(IntestazioneCommessa);
    auto* operatore = child<QLineEdit>(form, "Edit_Operatore");
    struct Case {
        bool chosen;
        const char* result;
    };
    // The cancelled round also moves to Luigi's row, so it shows that selecting a row is not
    // enough to change the field.
    for (const Case c : {Case{false, "Mario"}, Case{true, "Luigi"}}) {
        operatore->setText("Mario");
        whenOpen<TFormTabell2>([c](TFormTabell2& tabella) {
            EXPECT_EQ(tabella.windowTitle(), QStringLiteral("Tabella Nome operatore"));
            // The column comes first and the row second; the names start from row 1, which puts
            // Luigi in row 2.
            EXPECT_EQ(tabella.Griglia().cell(0, 2), QStringLiteral("Luigi"));
            tabella.Griglia().setRow(2);
            click(tabella, c.chosen ? "Button_OK" : "Button_Annulla");
        });
        // The click opens the table and comes back once it is closed, so the answer has to be
        // prepared before it and the field can be read right after.
        click(form, "Button_Operatore");
        EXPECT_EQ(operatore->text(), c.result);
    }
}

} // namespace
