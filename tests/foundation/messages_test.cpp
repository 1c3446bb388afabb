// Questions, notices, message boxes and the error box, answered from a
// script: the texts they compose, the rule that only one question or notice
// is open at a time, the error repeat guard and the error log.
#include "foundation/dates.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>

#include <functional>
#include <stdexcept>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace bralvo;

namespace {

// A service that hands each question and notice to the test, so the test can
// see the flags of a question and run code while the dialog is "open".
class HookDialogs final : public DialogService {
public:
    struct Question {
        QString title, text;
        bool all, cancel;
    };
    // The hooks have harmless defaults, so a test sets only the one it needs. These members are
    // initialized before the constructor body, so the service is complete when it is installed.
    std::function<int(const Question&)> onQuestion = [](const Question&) { return 0; };
    std::function<void()> onNotice = [] {};
    QList<Question> questions;
    QStringList notices;

    // The object is the installed service for exactly as long as it lives. The pointer is cleared
    // on destruction so that later calls do not reach a dead object.
    HookDialogs() { setDialogService(this); }
    ~HookDialogs() override { setDialogService(nullptr); }

    int question(const QString& title, const QString& text, bool all, bool cancel) override
    {
        // The question is recorded before the hook runs, so it is counted even when the hook
        // throws. The hook receives a reference into the list, valid until the next append.
        // Domanda's refusal of a nested question keeps that from happening while the hook runs.
        questions.append({title, text, all, cancel});
        return onQuestion(questions.last());
    }
    void notice(const QString& title, const QString& text) override
    {
        // Title and text are kept as one string with a bar between them, so a notice without a
        // title starts with the bar.
        notices << title + u'|' + text;
        onNotice();
    }
    void messageBox(const QString&) override {}
    bool confirm(const QString&) override { return false; }
    void errorBox(const QString&) override {}
    void beep() override {}
};

// A settable clock and a clean error state for each test.
class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetLastError();
        // The lambda reads the member at each call, so advance() takes effect at once. It captures
        // the fixture, which is why TearDown has to remove it before the fixture is destroyed.
        setMessagesClock([this] { return now; });
    }
    void TearDown() override
    {
        setMessagesClock({});
        resetLastError();
    }
    // A negative step is allowed and sets the clock back.
    void advance(qint64 ms) { now = now.addMSecs(ms); }
    QStringList logLines() const
    {
        const QString bytes = QString::fromLatin1(home.readBytes("Dati/ErrorNumGlobal.tmp"));
        // The break after the last line leaves an empty piece, which is removed so that the list
        // size equals the number of logged errors. An empty log also splits into one empty piece
        // and so gives no lines.
        QStringList lines = bytes.split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    test::TempHome home;
    QDateTime now{QDate(2024, 3, 5), QTime(14, 7, 9)};
};

} // namespace

TEST(Questions, YesNoFormsComposeTheirTextAndAreTrueOnlyOnSi)
{
    struct Case {
        const char* name;
        std::function<bool()> ask;
        QString shown;
    };
    const Case cases[] = {
        {"SiNo", [] { return SiNo("Cancello la riga?"); }, "Cancello la riga?"},
        {"Chiedi", [] { return Chiedi("Salvo?"); }, "Salvo?"},
        {"ChiediTesto", [] { return ChiediTesto("Apro il file ", "a.pdt"); }, "Apro il file a.pdt"},
        {"ChiediTesto3", [] { return ChiediTesto3("Il file ", "a.pdt", " esiste. Continuo?"); },
         "Il file a.pdt esiste. Continuo?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only 1 means yes. The other answers, including the 0 that Domanda returns for a question
        // it refused to show, must all come out as false.
        for (const int answer : {1, 2, 3, 0}) {
            // A new service for each answer starts with an empty list, so the count of one below
            // belongs to this call alone.
            HookDialogs hooks;
            hooks.onQuestion = [answer](const HookDialogs::Question&) { return answer; };
            EXPECT_EQ(c.ask(), answer == 1) << "answer " << answer;
            ASSERT_EQ(hooks.questions.size(), 1);
            const HookDialogs::Question& q = hooks.questions.first();
            EXPECT_EQ(q.text, c.shown);
            EXPECT_TRUE(q.title.isEmpty());
            EXPECT_FALSE(q.all);
            EXPECT_FALSE(q.cancel);
        }
    }
}

TEST(Questions, DomandaPassesTitleFlagsAndAnswer)
{
    HookDialogs hooks;
    // An answer other than yes or no shows that Domanda returns the number itself and does not
    // reduce it to true or false.
    hooks.onQuestion = [](const HookDialogs::Question&) { return 3; };
    EXPECT_EQ(Domanda("Titolo", "Sovrascrivo?", true, false), 3);
    ASSERT_EQ(hooks.questions.size(), 1);
    EXPECT_EQ(hooks.questions[0].title, "Titolo");
    EXPECT_TRUE(hooks.questions[0].all);
    EXPECT_FALSE(hooks.questions[0].cancel);
}

TEST(Questions, OnlyOneQuestionOrNoticeIsOpenAtATime)
{
    HookDialogs hooks;
    // The start value of -1 differs from the 0 of a refused question, so the test can tell that
    // the nested call really ran and was turned down.
    int nested = -1;
    hooks.onQuestion = [&](const HookDialogs::Question& q) {
        // Nesting only on the first text keeps the hook from calling itself without end if a
        // second question were ever let through.
        if (q.text == "prima") {
            EXPECT_TRUE(isQuestionDialogOpen());
            nested = Domanda(QString(), "seconda", true, true);
            FinestraAvviso(QString(), "avviso");
        }
        return 1;
    };
    EXPECT_EQ(Domanda(QString(), "prima", false, false), 1);
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(hooks.questions.size(), 1); // the second one was never shown
    EXPECT_TRUE(hooks.notices.isEmpty());
    EXPECT_FALSE(isQuestionDialogOpen());

    // A notice blocks questions and notices the same way.
    hooks.onNotice = [&] {
        // Both calls run while the notice is still open. The question gets 0, and the list of
        // notices checked below still holds a single entry, without "ancora".
        nested = Domanda(QString(), "durante", false, false);
        FinestraAvviso(QString(), "ancora");
    };
    nested = -1;
    FinestraAvviso("T", "avviso");
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(hooks.notices, QStringList{"T|avviso"});

    // Once closed, the next question is shown again.
    EXPECT_EQ(Domanda(QString(), "dopo", false, false), 1);
    EXPECT_EQ(hooks.questions.size(), 2);
}

TEST(Questions, FlagIsClearedWhenShowingFails)
{
    HookDialogs hooks;
    // The exception passes out through Domanda, so the open flag has to be cleared while the stack
    // unwinds. If it stayed set, each later question would be refused with 0, which the second
    // half of the test rules out by getting its answer of 2.
    hooks.onQuestion = [](const HookDialogs::Question&) -> int { throw std::runtime_error("no window"); };
    EXPECT_THROW(Domanda(QString(), "prima", false, false), std::runtime_error);
    EXPECT_FALSE(isQuestionDialogOpen());
    hooks.onQuestion = [](const HookDialogs::Question&) { return 2; };
    EXPECT_EQ(Domanda(QString(), "dopo", false, false), 2);
}

TEST(Questions, ConfermaSovrascritturaAsksOnlyForAnExistingFile)
{
    test::TempHome home;
    home.writeBytes("Dati/Piano.pdt", "x");
    {
        // The inner block ends this script before the loop creates others, so the check that no
        // question appears covers this call alone.
        test::ScriptedDialogs script; // nothing expected: no question
        EXPECT_TRUE(ConfermaSovrascrittura(home.path() + "Dati/Manca.pdt"));
    }
    struct Case {
        QString name;
        int answer;
        bool result;
    };
    // Any answer but 1 refuses the overwriting, also the 0 of a question that was not shown. The
    // question repeats the name exactly as it was passed, even when the file was found under
    // another spelling.
    const Case cases[] = {
        {home.path() + "Dati/Piano.pdt", 1, true},
        {home.path() + "Dati/Piano.pdt", 2, false},
        {home.path() + "Dati/Piano.pdt", 0, false},
        {home.path() + "dati\\PIANO.pdt", 1, true}, // found regardless of case and separator
    };
    for (const Case& c : cases) {
        test::ScriptedDialogs script;
        script.expectQuestion("Confermi riscrittura " + c.name, c.answer);
        EXPECT_EQ(ConfermaSovrascrittura(c.name), c.result) << c.name.toStdString();
    }
}

TEST(Questions, ConfermaDlgUsesTheConfirmationBox)
{
    // This form returns the answer of the confirmation box, a plain true or false, rather than one
    // of the numbers a question gives.
    for (const bool answer : {true, false}) {
        test::ScriptedDialogs script;
        script.expectConfirm("Elimino tutto?", answer);
        EXPECT_EQ(ConfermaDlg("Elimino tutto?"), answer);
    }
}

TEST(Notices, EachFormBeepsAndShowsAWarningWithoutTitle)
{
    struct Case {
        const char* name;
        std::function<void()> show;
        QString shown;
    };
    const Case cases[] = {
        {"Avviso", [] { Avviso("a.pdt"); }, "Attenzione: a.pdt"},
        {"AvvisoTradotto", [] { AvvisoTradotto("Dati mancanti"); }, "Attenzione: Dati mancanti"},
        {"AvvisoTesto", [] { AvvisoTesto("File ", "a.pdt"); }, "Attenzione: File a.pdt"},
        {"Avviso3", [] { Avviso3("Il file ", "a.pdt", " manca"); }, "Attenzione: Il file a.pdt manca"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedDialogs script;
        script.expectNotice(c.shown);
        c.show();
        EXPECT_EQ(script.beeps(), 1);
        // Nothing stands between "notice: " and the bar, because the title is empty. The word
        // "Attenzione: " is part of the text.
        EXPECT_EQ(script.shown(), QStringList{"notice: |" + c.shown});
    }
}

TEST(Messages, EachFormShowsItsTextInAMessageBox)
{
    struct Case {
        const char* name;
        std::function<void()> show;
        QString shown;
    };
    const Case cases[] = {
        {"MostraMessaggio", [] { MostraMessaggio("Fatto"); }, "Fatto"},
        {"Messaggio", [] { Messaggio("Ottimizzazione terminata"); }, "Ottimizzazione terminata"},
        {"MessaggioTesto", [] { MessaggioTesto("Salvato ", "a.pdt"); }, "Salvato a.pdt"},
        {"Messaggio3", [] { Messaggio3("Il file ", "a.pdt", " e' stato creato"); }, "Il file a.pdt e' stato creato"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedDialogs script;
        script.expectMessage(c.shown);
        c.show();
        EXPECT_EQ(script.shownTexts(), QStringList{c.shown});
        // Plain messages differ from notices in two ways: they make no sound and their text gets
        // no prefix.
        EXPECT_EQ(script.beeps(), 0);
    }
}

TEST_F(MessagesTest, ErrorBoxBeepsShowsAndLogsOneLine)
{
    // The log must not exist yet, so that the exact comparison at the end also proves that the
    // first error creates it with one line and nothing else.
    ASSERT_FALSE(fileExists(FileLogErrori()));
    test::ScriptedDialogs script;
    script.expectError("ERRORE: Dati numerici errati");
    MostraErrore("Dati numerici errati");
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_EQ(script.shownTexts(), QStringList{"ERRORE: Dati numerici errati"});
    // The log holds the text without the prefix, after the system's date and time.
    // The same date and time texts as every other date the program writes.
    const QString stamp = TestoData(now.date()) + " " + TestoOra(now.time());
    // The stamp is built from the two date functions first, so the log is compared with the
    // program's own format and not only with logTimeStamp itself.
    EXPECT_EQ(logTimeStamp(now), stamp);
    EXPECT_EQ(home.readBytes("Dati/ErrorNumGlobal.tmp"), (stamp + " - Dati numerici errati\r\n").toLatin1());
}

TEST_F(MessagesTest, ErrorFormsComposeTheTextTheyShowAndLog)
{
    struct Case {
        const char* name;
        std::function<void()> show;
        QString logged; // empty: nothing shown
    };
    // The clock stands still through all these cases, so the texts have to differ from one
    // another. Two equal ones in a row would fall under the repeat guard, and the second would be
    // neither shown nor logged.
    const Case cases[] = {
        {"Errore", [] { Errore("Disco pieno"); }, "Disco pieno"},
        {"MostraErroreTesto", [] { MostraErroreTesto("Manca il file ", "a.pdt"); }, "Manca il file a.pdt"},
        {"MostraErrore3", [] { MostraErrore3("Il file ", "a.pdt", " non si apre"); }, "Il file a.pdt non si apre"},
        {"MostraErrore3Se on", [] { MostraErrore3Se(true, "Riga ", "7", " errata"); }, "Riga 7 errata"},
        {"MostraErrore3Se off", [] { MostraErrore3Se(false, "Riga ", "8", " errata"); }, ""},
    };
    QStringList expectedLog;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedDialogs script;
        if (!c.logged.isEmpty()) {
            script.expectError("ERRORE: " + c.logged);
            expectedLog << c.logged;
        }
        c.show();
        EXPECT_EQ(script.beeps(), c.logged.isEmpty() ? 0 : 1);
    }
    // One list collects the lines of all the cases, so this also checks their order and that the
    // form switched off wrote nothing.
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), expectedLog.size());
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].endsWith(" - " + expectedLog[i])) << lines[i].toStdString();
}

TEST_F(MessagesTest, SameErrorIsNotRepeatedWithinThreeSeconds)
{
    struct Step {
        qint64 waitMs;
        QString text;
        bool shown;
    };
    // Each wait counts from the step before, but the guard measures from the last time the error
    // was shown. A suppressed repeat does not restart the interval: 1000 and 1999 make 2999 ms,
    // still silent, and 1 more makes 3000 and shows it. The last step lands 57001 ms before the
    // last showing, and a negative interval does not count as recent.
    const Step steps[] = {
        {0, "Disco pieno", true},
        {1000, "Disco pieno", false},
        {1999, "Disco pieno", false}, // 2999 ms after the first one
        {1, "Disco pieno", true},     // 3000 ms
        {0, "Stampante assente", true},
        {0, "Disco pieno", true}, // another error in between: shown again at once
        {2999, "Disco pieno", false},
        {-60000, "Disco pieno", true}, // the clock was set back
    };
    int expectedLines = 0;
    for (const Step& s : steps) {
        advance(s.waitMs);
        SCOPED_TRACE(now.toString(Qt::ISODateWithMs).toStdString() + " " + s.text.toStdString());
        test::ScriptedDialogs script;
        if (s.shown) {
            script.expectError(s.text);
            ++expectedLines;
        }
        Errore(s.text);
        EXPECT_EQ(script.beeps(), s.shown ? 1 : 0);
    }
    // A suppressed error is not logged either. Five of the eight steps are shown, so the log has
    // five lines.
    EXPECT_EQ(logLines().size(), expectedLines);
}

TEST_F(MessagesTest, ErrorLogAppendsInWindows1252AndCreatesAMissingFile)
{
    const QString log = FileLogErrori();
    EXPECT_EQ(log, Cartelle.Dati + "ErrorNumGlobal.tmp");
    EXPECT_TRUE(log.startsWith(home.path() + "Dati"));
    home.writeBytes("Dati/ErrorNumGlobal.tmp", "vecchia riga\r\n");
    RegistraErrore("Perché?");
    AggiungiRigaLog("senza ora", log, false);
    // The accented letter must be the single byte E9, not the two bytes of UTF-8. The old line
    // stays in front, and the line added with false as the last argument has no time stamp.
    EXPECT_EQ(home.readBytes("Dati/ErrorNumGlobal.tmp"),
              "vecchia riga\r\n" + (logTimeStamp(now) + " - Perch").toLatin1() + "\xE9?\r\nsenza ora\r\n");

    const QString other = home.path() + "Dati/Altro.log";
    // Here the file does not exist beforehand, and appending creates it.
    AggiungiRigaLog("prima", other, false);
    EXPECT_EQ(home.readBytes("Dati/Altro.log"), QByteArray("prima\r\n"));
}

// An error shown before the settings start-up has set the folders is logged
// in the program folder, not in the directory the program was started from.
TEST_F(MessagesTest, ErrorLogBeforeTheStartUpLiesInTheProgramFolder)
{
    test::LaunchDirectory launch;
    // Empty folder settings stand for the state before start-up. FileLogErrori then falls back to
    // the program folder, so "Dati" is missing from the expected path.
    Cartelle = rCartelle{};
    EXPECT_EQ(FileLogErrori(), home.path() + "ErrorNumGlobal.tmp");
    test::ScriptedDialogs script;
    script.expectError("ERRORE: Disco pieno");
    Errore("Disco pieno");
    EXPECT_EQ(home.readBytes("ErrorNumGlobal.tmp"), (logTimeStamp(now) + " - Disco pieno\r\n").toLatin1());
    // A log path left relative would have put the file in the directory of the launch, so that one
    // must still be empty.
    EXPECT_TRUE(launch.isEmpty());
}

TEST_F(MessagesTest, AnErrorIsShownEvenWhenTheLogCannotBeWritten)
{
    // A folder where the log should be: appending fails, and nothing in it is lost.
    ASSERT_TRUE(QDir().mkpath(FileLogErrori()));
    // The file inside shows whether the failed write removed or replaced the folder to make room
    // for a log.
    home.writeBytes("Dati/ErrorNumGlobal.tmp/dentro.txt", "resta");
    test::ScriptedDialogs script;
    script.expectError("ERRORE: Disco pieno");
    Errore("Disco pieno");
    EXPECT_TRUE(folderExists(FileLogErrori()));
    EXPECT_EQ(home.readBytes("Dati/ErrorNumGlobal.tmp/dentro.txt"), QByteArray("resta"));
}

namespace {

// Makes an existing file impossible to append to for as long as it lives:
// read-only, and immutable as well when the user (root) ignores permissions.
class UnappendableFile {
public:
    explicit UnappendableFile(const QString& path) : m_path(path)
    {
        // Removing the write permission is enough for an ordinary user. Root can still open the
        // file, so appendable() is asked again before the immutable flag is tried.
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        if (appendable())
            m_immutable = setImmutable(true);
    }
    ~UnappendableFile()
    {
        // The flag has to go first, because the permissions of an immutable file cannot be
        // changed. Without both steps the file would stay locked after the test and could hinder
        // removing the temporary home.
        if (m_immutable)
            setImmutable(false);
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Opening for append does not cut the file, so asking leaves its content as it was. The
    // temporary QFile closes it again at once.
    bool appendable() const { return QFile(m_path).open(QIODevice::WriteOnly | QIODevice::Append); }

private:
    // The result is false when the file cannot be opened or when the file system or the user's
    // rights do not allow the flag. The constructor stores it, so the destructor takes away only a
    // flag that was really set.
    bool setImmutable(bool on) const
    {
        // Opening for reading is enough for these calls, and it still works once the write
        // permission is gone.
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        // The flags are read first and written back with a single bit changed, so other attributes
        // of the file are kept.
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    QString m_path;
    bool m_immutable = false;
};

} // namespace

TEST_F(MessagesTest, ALogThatCannotBeAppendedToIsLeftWhole)
{
    home.writeBytes("Dati/ErrorNumGlobal.tmp", "riga 1\r\n");
    {
        // The block ends the lock before the log is read back and before the temporary home goes
        // away.
        UnappendableFile locked(FileLogErrori());
        // A skip returns from the test body, and the destructor of the lock still runs, so the
        // file gets its permissions back on this path too.
        if (locked.appendable())
            GTEST_SKIP() << "cannot make a file that this user is unable to append to";
        test::ScriptedDialogs script;
        script.expectError("ERRORE: Disco pieno");
        Errore("Disco pieno");
    }
    // The content must be exactly the old line: the error was shown, but a failed append must not
    // shorten the log or start a new one.
    EXPECT_EQ(home.readBytes("Dati/ErrorNumGlobal.tmp"), QByteArray("riga 1\r\n"));
}

// Every test starts with an error box that has shown nothing yet (the test
// mains see to it): the same error, shown by two tests a moment apart, shows
// in each, whichever runs first.
class EachTestStartsAfresh : public ::testing::TestWithParam<int> {};

// The body does not use its parameter, which serves only to run it twice. No test clock is set
// here, so the two runs normally fall well within the three seconds of the repeat guard. If its
// state were carried over, the second box would be suppressed and the beep count would be 0.
TEST_P(EachTestStartsAfresh, TheErrorATestBeforeShowedShowsAgain)
{
    test::TempHome home; // the error log goes into the test's own folder
    test::ScriptedDialogs script;
    script.expectError("ERRORE: Disco pieno");
    MostraErrore("Disco pieno");
    EXPECT_EQ(script.beeps(), 1);
}
// The end of the range is not included, so the parameters are 0 and 1 and the test runs two times.
INSTANTIATE_TEST_SUITE_P(TwoInARow, EachTestStartsAfresh, ::testing::Range(0, 2));
