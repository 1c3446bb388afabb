// The Windows-1252 file layer: every byte survives a read and a write, lines
// end in CR LF, and readers accept LF and a missing last line break; files
// replaced together, and the journal that finishes a killed replacement.
#include "foundation/file_system.h"
#include "foundation/text_file.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace bralvo;

TEST(Windows1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decodeWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encodeWindows1252(text), all);
}

TEST(Windows1252, KnownCharacters)
{
    EXPECT_EQ(decodeWindows1252(QByteArray("\x80")), QString(QChar(0x20AC)));
    EXPECT_EQ(decodeWindows1252(QByteArray("\xB0")), QStringLiteral("°"));
    EXPECT_EQ(decodeWindows1252(QByteArray("\x9F")), QString(QChar(0x178)));
    EXPECT_EQ(decodeWindows1252(QByteArray("\x81")), QString(QChar(0x81)));
    EXPECT_EQ(encodeWindows1252(QStringLiteral("à€")), QByteArray("\xE0\x80"));
    // Outside the code page: a question mark, one byte per character.
    EXPECT_EQ(encodeWindows1252(QString(QChar(0x3A9))), QByteArray("?"));
    EXPECT_FALSE(isWindows1252(QChar(0x3A9)));
    EXPECT_TRUE(isWindows1252(QChar(0x178)));
}

TEST(TextFile, WritesCrLfAndReadsBack)
{
    test::TempHome home;
    const QString path = home.path() + "a.dat";
    ASSERT_TRUE(writeTextFile(path, {QStringLiteral("uno"), QString(), QStringLiteral("è€")}));
    EXPECT_EQ(home.readBytes("a.dat"), QByteArray("uno\r\n\r\n\xE8\x80\r\n"));
    bool ok = false;
    EXPECT_EQ(readTextLines(path, &ok), (QStringList{"uno", "", "è€"}));
    EXPECT_TRUE(ok);
}

TEST(TextFile, ReaderAcceptsLfAndMissingLastBreak)
{
    test::TempHome home;
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const Case& c : cases) {
        home.writeBytes("b.dat", c.bytes);
        EXPECT_EQ(readTextLines(home.path() + "b.dat"), c.lines) << c.bytes.toStdString();
        // The whole-file lines read the same.
        TextLines righe;
        ASSERT_TRUE(righe.load(home.path() + "b.dat"));
        QStringList lette;
        for (qsizetype i = 0; i < righe.size(); ++i)
            lette << righe[i];
        EXPECT_EQ(lette, c.lines) << c.bytes.toStdString();
    }
    EXPECT_FALSE(TextLines().load(home.path() + "none.dat"));
}

// A reader that needs only the first lines stops there; the lines left are
// counted without being read, and reading goes on from where it was.
TEST(TextFile, ReadingStopsWhereTheReaderStops)
{
    test::TempHome home;
    home.writeBytes("d.dat", "1\r\n2\r\n3\n4");
    const QString path = home.path() + "d.dat";
    EXPECT_EQ(readTextLines(path, nullptr, 2), (QStringList{"1", "2"}));
    EXPECT_EQ(readTextLines(path, nullptr, 0), QStringList{});
    EXPECT_EQ(readTextLines(path, nullptr, 9), (QStringList{"1", "2", "3", "4"}));

    TextFileReader r(path);
    EXPECT_EQ(r.remainingLines(), 4);
    EXPECT_EQ(r.readLine(), "1");
    EXPECT_EQ(r.remainingLines(), 3);
    EXPECT_EQ(r.readLine(), "2");
    home.writeBytes("e.dat", "a\r\nb\r\n");
    TextFileReader e(home.path() + "e.dat");
    e.readLine();
    EXPECT_EQ(e.remainingLines(), 1);
    e.readLine();
    EXPECT_EQ(e.remainingLines(), 0);
    EXPECT_EQ(r.readLine(), "3");
    EXPECT_EQ(r.lineNumber(), 3);
}

TEST(TextFile, LinesPastTheEndReadEmpty)
{
    test::TempHome home;
    home.writeBytes("c.dat", "1\r\n2");
    TextFileReader r(home.path() + "c.dat");
    ASSERT_TRUE(r.isOpen());
    EXPECT_EQ(r.readLine(), "1");
    EXPECT_EQ(r.readLine(), "2");
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.readLine(), "");
    EXPECT_EQ(r.readLine(), "");

    TextFileReader missing(home.path() + "none.dat");
    EXPECT_FALSE(missing.isOpen());
    EXPECT_EQ(missing.readLine(), "");
}

TEST(TextFile, FailedWriteKeepsOldFile)
{
    test::TempHome home;
    home.writeBytes("Dati/old.dat", "old\r\n");
    // A folder that does not exist cannot take the file; the old one stays.
    EXPECT_FALSE(writeTextFile(home.path() + "nofolder/x.dat", {"x"}));
    EXPECT_EQ(home.readBytes("Dati/old.dat"), QByteArray("old\r\n"));
}

TEST(TextFile, AppendCreatesThenAppends)
{
    test::TempHome home;
    const QString path = home.path() + "log.tmp";
    EXPECT_TRUE(appendTextLine(path, "one"));
    EXPECT_TRUE(appendTextLine(path, "two"));
    EXPECT_EQ(home.readBytes("log.tmp"), QByteArray("one\r\ntwo\r\n"));
}

TEST(FileSystem, FindsFilesIgnoringCaseAndSeparators)
{
    test::TempHome home;
    home.writeBytes("Dati/Archivi/Lista.PNL", "x");
    const QString mixed = home.path() + "dati\\ARCHIVI\\lista.pnl";
    EXPECT_TRUE(fileExists(mixed));
    EXPECT_TRUE(folderExists(home.path() + "DATI/archivi"));
    EXPECT_FALSE(fileExists(home.path() + "Dati/Archivi"));
    EXPECT_TRUE(findExistingPath(mixed).endsWith("Dati/Archivi/Lista.PNL"));
    EXPECT_EQ(readTextLines(mixed), QStringList{"x"});
    EXPECT_FALSE(fileExists(home.path() + "Dati/Archivi/missing.pnl"));
    EXPECT_FALSE(fileExists("  "));
}

// Files replaced together: all of them, or (when one cannot be prepared)
// none, and no temporary left either way.
TEST(AtomicFileGroup, ReplacesAllOrNone)
{
    test::TempHome home(false);
    const QString dir = home.path();
    const QStringList before = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    home.writeBytes("a.dat", "old a\r\n");
    home.writeBytes("b.dat", "old b\r\n");
    ::chmod(QFile::encodeName(dir + "b.dat").constData(), 0600);
    const QStringList names{"a.dat", "b.dat", "c.dat"};
    auto entries = [&] { return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); };

    struct Case {
        const char* what;
        QString blocker; // a folder where the last file should go
        bool commit;
    };
    for (const Case& c : {Case{"a folder in the way", "c.dat", true}, Case{"a missing folder", "", true},
                          Case{"left without commit", "", false}}) {
        if (!c.blocker.isEmpty())
            QDir(dir).mkdir(c.blocker);
        {
            AtomicFileGroup group;
            EXPECT_TRUE(writeTextFile(dir + names[0], {"new a"})) << c.what;
            EXPECT_TRUE(writeTextFile(dir + names[1], {"new b"})) << c.what;
            if (c.commit) {
                const QString last = c.blocker.isEmpty() ? dir + "nofolder/c.dat" : dir + names[2];
                EXPECT_FALSE(writeTextFile(last, {"new c"})) << c.what;
                EXPECT_FALSE(group.commit()) << c.what;
                EXPECT_EQ(group.failedPath(), last) << c.what;
            }
        }
        EXPECT_EQ(home.readBytes("a.dat"), QByteArray("old a\r\n")) << c.what;
        EXPECT_EQ(home.readBytes("b.dat"), QByteArray("old b\r\n")) << c.what;
        QStringList expected = before + QStringList{"a.dat", "b.dat"} + (c.blocker.isEmpty() ? QStringList() : QStringList{c.blocker});
        expected.sort();
        EXPECT_EQ(entries(), expected) << c.what;
        if (!c.blocker.isEmpty())
            QDir(dir).rmdir(c.blocker);
    }

    // Written: every file new, an existing one with its own permissions, a
    // new one with the ordinary ones.
    const mode_t umaskBefore = ::umask(022);
    {
        AtomicFileGroup group;
        for (const QString& n : names)
            EXPECT_TRUE(writeTextFile(dir + n, {"new " + n.left(1)}));
        EXPECT_EQ(home.readBytes("a.dat"), QByteArray("old a\r\n")) << "nothing replaced before the commit";
        EXPECT_TRUE(group.commit());
    }
    ::umask(umaskBefore);
    for (const QString& n : names)
        EXPECT_EQ(home.readBytes(n), "new " + n.left(1).toLatin1() + "\r\n");
    auto mode = [&](const char* n) {
        struct stat st {};
        ::stat(QFile::encodeName(dir + n).constData(), &st);
        return st.st_mode & 0777;
    };
    EXPECT_EQ(mode("b.dat"), 0600u);
    EXPECT_EQ(mode("c.dat"), 0644u);
    QStringList expected = before + names;
    expected.sort();
    EXPECT_EQ(entries(), expected);
}

// A file the set drops (a longer set's extra file) goes only once every
// new file is in place, and as part of the set: the journal names it, so a
// kill between the renames and the removal still ends in the whole new set.
// A folder of the name is no file of the set and stays; the commit says so.
TEST(AtomicFileGroup, AFileTheSetDropsGoesAfterItsReplacements)
{
    test::TempHome home(false);
    const QString dir = home.path();
    const QStringList before = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    auto entries = [&] {
        QStringList e = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& b : before)
            e.removeOne(b);
        return e;
    };
    home.writeBytes("a.dat", "old a\r\n");
    home.writeBytes("b.dat", "old b\r\n");
    QDir(dir).mkdir("c.dat");

    // The steps of the commit, and whether b.dat was still there at each.
    static QString folder;
    static QStringList steps;
    folder = dir;
    steps.clear();
    FileGroupStepHook = [](int step) {
        steps << QString::number(step) + (QFile::exists(folder + "b.dat") ? " b" : " -");
    };
    {
        AtomicFileGroup group;
        group.setJournal(dir + ".set.group");
        EXPECT_TRUE(writeTextFile(dir + "a.dat", {"new a"}));
        EXPECT_TRUE(group.remove(dir + "b.dat"));
        EXPECT_TRUE(group.remove(dir + "c.dat"));
        EXPECT_TRUE(group.remove(dir + "d.dat"));
        EXPECT_FALSE(group.commit());
        EXPECT_TRUE(group.replaced());
        EXPECT_EQ(group.failedPath(), dir + "c.dat");
    }
    FileGroupStepHook = nullptr;
    EXPECT_EQ(steps, QStringList({"0 b", "1 b", "2 b", "3 -", "4 -", "5 -"}));
    EXPECT_EQ(home.readBytes("a.dat"), QByteArray("new a\r\n"));
    EXPECT_EQ(entries(), QStringList({"a.dat", "c.dat"}));

    // A set killed after its rename: its journal removes the dropped file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const QByteArray gone = QByteArray::number(qint64(child));
    home.writeBytes("b.dat", "old b\r\n");
    home.writeBytes(".a.dat." + QString::fromLatin1(gone) + "-1~", "newer a\r\n");
    home.writeBytes(".set.group", gone + "\n.a.dat." + gone + "-1~\na.dat\n\nb.dat\n\nc.dat\n");
    EXPECT_TRUE(recoverFileGroup(dir + ".set.group"));
    EXPECT_EQ(home.readBytes("a.dat"), QByteArray("newer a\r\n"));
    EXPECT_EQ(entries(), QStringList({"a.dat", "c.dat"}));
}

// A journal is trusted only as its writer writes it: one that does not read
// as a set of this folder's temporaries and their targets (names with a
// folder part, a temporary not named after its target and process, a short
// or garbled file) is removed and renames nothing, so a planted journal
// cannot move a file over another.
TEST(AtomicFileGroup, AJournalThatIsNotAWrittenOneRenamesNothing)
{
    test::TempHome home(false);
    const QString dir = home.path();
    QDir(dir).mkdir("sub");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const QByteArray gone = QByteArray::number(qint64(child));
    const QByteArray temp = ".a.dat." + gone + "-3~";

    struct Case {
        const char* what;
        QByteArray journal;
    };
    const Case cases[] = {
        {"empty", ""},
        {"a process and no files", gone + "\n"},
        {"no line break at the end", gone + "\n" + temp + "\na.dat"},
        {"a target with a folder part", gone + "\n" + temp + "\nsub/a.dat\n"},
        {"a target outside the folder", gone + "\n.b.dat." + gone + "-3~\n../b.dat\n"},
        {"a temporary of another name", gone + "\n.b.dat." + gone + "-3~\na.dat\n"},
        {"a temporary of another process", gone + "\n.a.dat.1-3~\na.dat\n"},
        {"a temporary that is not one", gone + "\nb.dat\na.dat\n"},
        {"no process", "x\n" + temp + "\na.dat\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        home.writeBytes("a.dat", "old a\r\n");
        home.writeBytes("b.dat", "b\r\n");
        home.writeBytes(QString::fromLatin1(temp), "new a\r\n");
        home.writeBytes(".b.dat." + QString::fromLatin1(gone) + "-3~", "new b\r\n");
        home.writeBytes(".a.dat.1-3~", "other\r\n");
        home.writeBytes(".job.group", c.journal);
        EXPECT_TRUE(recoverFileGroup(dir + ".job.group"));
        EXPECT_FALSE(QFile::exists(dir + ".job.group"));
        EXPECT_EQ(home.readBytes("a.dat"), QByteArray("old a\r\n"));
        EXPECT_EQ(home.readBytes("b.dat"), QByteArray("b\r\n"));
        EXPECT_FALSE(QFile::exists(dir + "sub/a.dat"));
    }

    // The journal as written: the set is finished.
    home.writeBytes(".job.group", gone + "\n" + temp + "\na.dat\n");
    EXPECT_TRUE(recoverFileGroup(dir + ".job.group"));
    EXPECT_EQ(home.readBytes("a.dat"), QByteArray("new a\r\n"));
    EXPECT_FALSE(QFile::exists(dir + QString::fromLatin1(temp)));
    EXPECT_FALSE(QFile::exists(dir + ".job.group"));
}

// A name is a name, never a pattern: the leftovers of a killed save are
// taken by the file's exact name, so a name holding "*", "?" or "[" neither
// takes another file's temporaries (a killed job save still needs its own to
// be finished) nor misses its own.
TEST(AtomicFileGroup, StaleTemporariesAreFoundByTheFilesExactName)
{
    test::TempHome home(false);
    const QString dir = home.path();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const QString gone = QString::number(qint64(child));
    const auto temp = [&gone](const QString& name, int n) { return u'.' + name + u'.' + gone + u'-' + QString::number(n) + u'~'; };

    // A job save killed between its renames: the plan file is new, the
    // other two wait under their temporary names, the journal names them.
    // The job's name is one the pattern "x*" matches, of the same length, so
    // a pattern would take its temporaries as its own.
    home.writeBytes("xj.pdt", "new pdt\r\n");
    home.writeBytes("xj.pdp", "old pdp\r\n");
    home.writeBytes("xj.pdo", "old pdo\r\n");
    home.writeBytes(temp("xj.pdp", 1), "new pdp\r\n");
    home.writeBytes(temp("xj.pdo", 2), "new pdo\r\n");
    home.writeBytes(".xj.pdt.group", (gone + u'\n' + temp("xj.pdt", 0) + "\nxj.pdt\n" + temp("xj.pdp", 1)
                                      + "\nxj.pdp\n" + temp("xj.pdo", 2) + "\nxj.pdo\n")
                                         .toLatin1());
    // Leftovers of names that hold pattern characters.
    home.writeBytes(temp("l[1].etc", 0), "own\r\n");
    home.writeBytes(temp("ab.dat", 0), "other\r\n");
    home.writeBytes(".a?.dat." + gone + "-x~", "not a temporary\r\n");

    // Opening plans named "x*" and "a?" and a label set "l[1]".
    for (const char* name : {"x*.pdt", "x*.pdp", "x*.pdo", "a?.dat", "l[1].etc"}) {
        recoverFileGroup(dir + u'.' + QString::fromLatin1(name) + QStringLiteral(".group"));
        removeStaleTemporaries(dir + QString::fromLatin1(name));
    }
    EXPECT_FALSE(QFile::exists(dir + temp("l[1].etc", 0))) << "its own leftover is removed";
    EXPECT_TRUE(QFile::exists(dir + temp("ab.dat", 0)));
    EXPECT_TRUE(QFile::exists(dir + temp("xj.pdp", 1))) << "the job's leftovers wait for its own opening";
    EXPECT_TRUE(QFile::exists(dir + ".a?.dat." + gone + "-x~"));

    // The killed save is finished whole at the job's own opening.
    EXPECT_TRUE(recoverFileGroup(dir + ".xj.pdt.group"));
    EXPECT_EQ(home.readBytes("xj.pdt"), QByteArray("new pdt\r\n"));
    EXPECT_EQ(home.readBytes("xj.pdp"), QByteArray("new pdp\r\n"));
    EXPECT_EQ(home.readBytes("xj.pdo"), QByteArray("new pdo\r\n"));
}
