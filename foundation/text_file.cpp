// Windows-1252 conversion and line-oriented file access.
#include "foundation/text_file.h"

#include "foundation/file_system.h"
#include "foundation/links_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bralvo {

namespace {

// Bytes 0x80..0x9F; the undefined ones map to the C1 control with the same value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int encodeChar(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[size_t(i)] == u)
            return 0x80 + i;
    return -1;
}

// The group writeTextFile prepares its files in, if one is open.
thread_local AtomicFileGroup* t_group = nullptr;

// A process that is gone: not this one, and no process answers to the id.
bool processGone(qint64 pid)
{
    return pid > 0 && pid != qint64(::getpid()) && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// The temporary names of a file are "." + its name + "." + process id + "-"
// + count + "~". A process killed in the instant between naming its files and
// renaming them leaves one behind; the next save of the file removes those
// of processes that are gone.
//
// The file's name is compared as a name, never used as a pattern: a name
// holding "*", "?" or "[" would otherwise take the temporaries of other
// files (a killed save's, which its journal still needs) or miss its own.
void removeStale(const QFileInfo& target)
{
    const QString prefix = u'.' + target.fileName() + u'.';
    const QDir folder(target.absolutePath());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!name.startsWith(prefix) || !name.endsWith(u'~'))
            continue;
        // what follows the prefix is "pid-count~", the two numbers in digits
        const QStringView tail = QStringView(name).mid(prefix.size(), name.size() - prefix.size() - 1);
        const qsizetype dash = tail.indexOf(u'-');
        const auto digits = [](QStringView t) {
            return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        };
        if (dash > 0 && digits(tail.left(dash)) && digits(tail.mid(dash + 1))
            && processGone(tail.left(dash).toLongLong()))
            QFile::remove(folder.filePath(name));
    }
}

// Makes the names in a folder reach the disk.
void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes all the bytes to the descriptor and to the disk.
bool writeAll(int fd, const QByteArray& data)
{
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return ::fsync(fd) == 0;
}

// A bare file name (no folder part, not "." or "..").
bool bareName(const QByteArray& name)
{
    return !name.isEmpty() && !name.contains('/') && name != "." && name != "..";
}

// Removes a file (or a link) that a set drops; true when it is gone. A
// folder of that name is no file of a set and stays.
bool removeSetFile(const QByteArray& path)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT;
    if (S_ISDIR(st.st_mode))
        return false;
    return ::unlink(path.constData()) == 0 || errno == ENOENT;
}

} // namespace

void (*FileGroupStepHook)(int step) = nullptr;
BRALVO_ELENCA_SOSTITUIBILE(FileGroupStepHook);

void removeStaleTemporaries(const QString& path) { removeStale(QFileInfo(findExistingPath(path))); }

QString decodeWindows1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

QString decodeTextWithMark(const QByteArray& bytes)
{
    // Without a mark no encoding is guessed: the program's files are
    // Windows-1252.
    if (const auto codifica = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decodifica(*codifica);
        return decodifica(bytes);
    }
    return decodeWindows1252(bytes);
}

QByteArray encodeWindows1252(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int c = encodeChar(text[i].unicode());
        out[i] = char(c < 0 ? '?' : c);
    }
    return out;
}

bool isWindows1252(QChar c) { return encodeChar(c.unicode()) >= 0; }

int windows1252Code(QChar c) { return encodeChar(c.unicode()); }

QStringList readTextLines(const QString& path, bool* ok, qsizetype maxLines)
{
    QStringList lines;
    TextFileReader reader(path);
    if (ok)
        *ok = reader.isOpen();
    while (!reader.atEnd() && (maxLines < 0 || lines.size() < maxLines))
        lines << reader.readLine();
    return lines;
}

bool TextLines::load(const QString& path)
{
    m_bytes.clear();
    m_starts.clear();
    QFile f(findExistingPath(path));
    if (namesDrive(path) || !f.open(QIODevice::ReadOnly) || f.size() >= qint64(UINT32_MAX))
        return false;
    m_bytes = f.readAll();
    for (qsizetype start = 0; start < m_bytes.size();) {
        m_starts.push_back(uint32_t(start));
        const qsizetype nl = m_bytes.indexOf('\n', start);
        if (nl < 0)
            break;
        start = nl + 1;
    }
    m_starts.shrink_to_fit();
    return true;
}

QString TextLines::operator[](qsizetype i) const
{
    const qsizetype start = m_starts[size_t(i)];
    const bool last = i + 1 >= size();
    qsizetype stop = last ? m_bytes.size() : qsizetype(m_starts[size_t(i) + 1]);
    // Only a line that ends in a line break loses it, with a CR before it.
    if (stop > start && m_bytes[stop - 1] == '\n') {
        --stop;
        if (stop > start && m_bytes[stop - 1] == '\r')
            --stop;
    }
    return decodeWindows1252(m_bytes.mid(start, stop - start));
}

TextFileReader::TextFileReader() = default;
TextFileReader::TextFileReader(const QString& path) { open(path); }
TextFileReader::~TextFileReader() = default;

bool TextFileReader::open(const QString& path)
{
    m_path = path;
    m_next = 0;
    m_file = std::make_unique<QFile>(findExistingPath(path));
    if (namesDrive(path) || !m_file->open(QIODevice::ReadOnly))
        m_file.reset();
    return isOpen();
}

bool TextFileReader::isOpen() const { return m_file != nullptr; }

bool TextFileReader::atEnd() const { return !m_file || m_file->atEnd(); }

QString TextFileReader::readLine()
{
    ++m_next;
    if (atEnd())
        return {};
    QByteArray line = m_file->readLine();
    // A CR counts as part of the line break only when a LF follows it.
    if (line.endsWith('\n')) {
        line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return decodeWindows1252(line);
}

LineStream::LineStream(qint64 maxLine) : m_maxLine(maxLine) {}
LineStream::~LineStream() = default;

bool LineStream::open(const QString& path)
{
    m_tooLong = false;
    m_file = std::make_unique<QFile>(findExistingPath(path));
    if (namesDrive(path) || !m_file->open(QIODevice::ReadOnly))
        m_file.reset();
    return isOpen();
}

bool LineStream::atEnd() const { return !m_file || m_tooLong || m_file->atEnd(); }

bool LineStream::next(QString& line)
{
    line.clear();
    if (atEnd())
        return false;
    // One byte over the bound, with room for the CR LF, tells a line that
    // is too long from one that just fits.
    QByteArray bytes = m_file->readLine(m_maxLine + 3);
    if (!bytes.endsWith('\n') && !m_file->atEnd()) {
        m_tooLong = true;
        return false;
    }
    if (bytes.endsWith('\n')) {
        bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
    }
    if (bytes.size() > m_maxLine) {
        m_tooLong = true;
        return false;
    }
    line = decodeWindows1252(bytes);
    return true;
}

qsizetype TextFileReader::remainingLines()
{
    if (atEnd())
        return 0;
    const qint64 here = m_file->pos();
    qsizetype count = 0;
    char last = '\n';
    char buffer[64 * 1024];
    for (qint64 n; (n = m_file->read(buffer, sizeof buffer)) > 0;) {
        count += std::count(buffer, buffer + n, '\n');
        last = buffer[n - 1];
    }
    if (last != '\n')
        ++count; // a last line without a line break
    m_file->seek(here);
    return count;
}

void TextFileWriter::writeEmptyLines(int count)
{
    for (int i = 0; i < count; ++i)
        m_lines << QString();
}

bool writeTextFile(const QString& path, const QStringList& lines)
{
    QByteArray data;
    for (const QString& l : lines) {
        data += encodeWindows1252(l);
        data += "\r\n";
    }
    if (namesDrive(path))
        return false;
    if (AtomicFileGroup* group = t_group)
        return group->add(path, data);
    AtomicFileGroup one;
    return one.add(path, data) && one.commit();
}

// ---- Files replaced together ----

struct AtomicFileGroup::Prepared {
    QByteArray target;  // the file to replace, as the file system spells it
    QByteArray folder;
    QByteArray temp;    // the temporary name once it has one
    int fd = -1;        // open while unnamed
    bool removal = false; // the target goes, nothing replaces it
    ~Prepared()
    {
        if (fd >= 0)
            ::close(fd);
        if (!temp.isEmpty())
            ::unlink(temp.constData());
    }
    // A fresh name beside the target, hidden and unlikely to meet another.
    template <class Make>
    bool name(Make make)
    {
        static std::atomic<unsigned> counter{0};
        const QByteArray base = QFileInfo(QFile::decodeName(target)).fileName().toLocal8Bit();
        for (int tries = 0; tries < 100; ++tries) {
            const QByteArray candidate = folder + "/." + base + '.' + QByteArray::number(qint64(::getpid())) + '-'
                                       + QByteArray::number(counter++) + '~';
            if (make(candidate)) {
                temp = candidate;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }
};

AtomicFileGroup::AtomicFileGroup() : m_outer(t_group) { t_group = this; }

AtomicFileGroup::~AtomicFileGroup()
{
    discard();
    t_group = m_outer;
}

void AtomicFileGroup::discard() { m_files.clear(); }

bool AtomicFileGroup::fail(const QString& path)
{
    m_failed = true;
    m_failedPath = path;
    discard();
    return false;
}

bool AtomicFileGroup::add(const QString& path, const QByteArray& data)
{
    if (m_failed)
        return false;
    auto p = std::make_unique<Prepared>();
    const QFileInfo info(findExistingPath(path));
    p->target = QFile::encodeName(info.absoluteFilePath());
    p->folder = QFile::encodeName(info.absolutePath());
    const auto fail = [&] { return this->fail(path); };
    if (refuseProtectedFile(path))
        return fail();
    removeStale(info);
    // Unnamed while it is written: a process killed now leaves nothing behind.
    p->fd = ::open(p->folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (p->fd < 0) {
        Prepared& q = *p;
        const bool made = q.name([&q](const QByteArray& candidate) {
            q.fd = ::open(candidate.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            return q.fd >= 0;
        });
        if (!made)
            return fail();
    }
    // Only a file is replaced, never a folder or a device of the same name.
    struct stat old {};
    if (::stat(p->target.constData(), &old) == 0
        && (!S_ISREG(old.st_mode) || ::fchmod(p->fd, old.st_mode & 07777) != 0))
        return fail();
    if (!writeAll(p->fd, data))
        return fail();
    std::erase_if(m_files, [&](const auto& q) { return q->target == p->target; });
    m_files.push_back(std::move(p));
    return true;
}

bool AtomicFileGroup::remove(const QString& path)
{
    if (m_failed)
        return false;
    if (namesDrive(path) || refuseProtectedFile(path))
        return fail(path);
    auto p = std::make_unique<Prepared>();
    const QFileInfo info(findExistingPath(path));
    p->target = QFile::encodeName(info.absoluteFilePath());
    p->folder = QFile::encodeName(info.absolutePath());
    p->removal = true;
    std::erase_if(m_files, [&](const auto& q) { return q->target == p->target; });
    m_files.push_back(std::move(p));
    return true;
}

void AtomicFileGroup::setJournal(const QString& path) { m_journal = path; }

// The journal: the process id, then the temporary and the target name of
// each file, one a line, as bare names in the journal's folder; a file to
// remove has an empty line for its temporary. It is itself
// written under a temporary name and renamed, so it is there whole or not at
// all.
bool AtomicFileGroup::writeJournal()
{
    const QFileInfo info(m_journal);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    // The same folder however its path is spelled.
    auto sameFolder = [&folder](const QByteArray& other) {
        struct stat a {}, b {};
        return ::stat(folder.constData(), &a) == 0 && ::stat(other.constData(), &b) == 0 && a.st_dev == b.st_dev
            && a.st_ino == b.st_ino;
    };
    QByteArray data = QByteArray::number(qint64(::getpid())) + '\n';
    for (const auto& p : m_files) {
        if (!sameFolder(p->folder))
            return false;
        const QByteArray temp = p->removal ? QByteArray() : p->temp.mid(p->temp.lastIndexOf('/') + 1);
        data += temp + '\n' + p->target.mid(p->target.lastIndexOf('/') + 1) + '\n';
    }
    if (refuseProtectedFile(m_journal))
        return false;
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // Named as the temporaries of any file, so a stale one goes the same way.
    const QByteArray temp =
        folder + "/." + QFile::encodeName(info.fileName()) + '.' + QByteArray::number(qint64(::getpid())) + "-0~";
    const int fd = ::open(temp.constData(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, data);
    ::close(fd);
    if (!written || ::rename(temp.constData(), target.constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool AtomicFileGroup::commit()
{
    if (m_failed)
        return false;
    bool journalWritten = false;
    auto fail = [&](const Prepared& p) {
        m_failed = true;
        m_failedPath = QFile::decodeName(p.target);
        discard();
        // Its temporaries are gone: nothing is left for a recovery to finish.
        if (journalWritten)
            QFile::remove(m_journal);
        return false;
    };
    auto step = [](int n) {
        if (FileGroupStepHook)
            FileGroupStepHook(n);
    };
    // Every file gets its name before the first rename, so a failure here
    // still leaves all the targets as they were.
    for (auto& p : m_files) {
        if (p->removal || !p->temp.isEmpty())
            continue;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(p->fd);
        const bool named = p->name([&self](const QByteArray& candidate) {
            return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(), AT_SYMLINK_FOLLOW) == 0;
        });
        if (!named)
            return fail(*p);
    }
    QList<QByteArray> folders;
    for (const auto& p : m_files)
        if (!folders.contains(p->folder))
            folders << p->folder;
    step(0);
    if (!m_journal.isEmpty() && !m_files.empty()) {
        // The temporaries' names reach the disk before the journal that
        // names them.
        for (const QByteArray& f : folders)
            syncFolder(f);
        if (!writeJournal())
            return fail(*m_files.front());
        journalWritten = true;
        step(1);
    }
    int done = 0;
    for (auto& p : m_files) {
        if (p->removal)
            continue;
        if (::rename(p->temp.constData(), p->target.constData()) != 0)
            return fail(*p);
        p->temp.clear();
        if (journalWritten)
            step(1 + ++done);
    }
    m_replaced = true;
    // The removals last: a file of the set is never missing before its
    // replacement is there.
    QString notRemoved;
    for (auto& p : m_files) {
        if (!p->removal)
            continue;
        if (!removeSetFile(p->target) && notRemoved.isEmpty())
            notRemoved = QFile::decodeName(p->target);
        if (journalWritten)
            step(1 + ++done);
    }
    // The new names reach the disk too.
    for (const QByteArray& f : folders)
        syncFolder(f);
    if (journalWritten)
        QFile::remove(m_journal);
    discard();
    if (!notRemoved.isEmpty()) {
        m_failed = true;
        m_failedPath = notRemoved;
        return false;
    }
    return true;
}

bool recoverFileGroup(const QString& journal)
{
    removeStaleTemporaries(journal);
    QFile f(findExistingPath(journal));
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    const QByteArray folder = QFile::encodeName(QFileInfo(f.fileName()).absolutePath());
    // Whole, as the writer writes it: the process, pairs of names, and the
    // empty piece after the last line break. Anything else is no journal of
    // a save; the names are checked so that it renames nothing else.
    bool ok = lines.size() >= 3 && lines.size() % 2 == 0 && lines.back().isEmpty();
    const qint64 pid = ok ? lines.front().toLongLong(&ok) : 0;
    QList<std::pair<QByteArray, QByteArray>> renames;
    for (qsizetype i = 1; ok && i + 1 < lines.size(); i += 2) {
        const QByteArray& temp = lines[i];
        const QByteArray& target = lines[i + 1];
        const QByteArray prefix = '.' + target + '.' + QByteArray::number(pid) + '-';
        // an empty temporary: the target is removed
        ok = bareName(target) && (temp.isEmpty() || (bareName(temp) && temp.startsWith(prefix) && temp.endsWith('~')));
        renames.append({temp.isEmpty() ? QByteArray() : folder + '/' + temp, folder + '/' + target});
    }
    // A journal that would rename over a file kept for the administrator is
    // no journal of a save the program made.
    for (qsizetype i = 0; ok && i < renames.size(); ++i)
        ok = !refuseProtectedFile(QFile::decodeName(renames[i].second));
    if (!ok || pid <= 0)
        return QFile::remove(f.fileName());
    if (!processGone(pid))
        return false;
    for (const auto& [temp, target] : renames) {
        struct stat st {};
        // Gone: renamed before the process was stopped.
        if (temp.isEmpty() || ::lstat(temp.constData(), &st) != 0)
            continue;
        if (!S_ISREG(st.st_mode) || ::rename(temp.constData(), target.constData()) != 0)
            return false;
    }
    // The removals after every rename, as the commit makes them.
    for (const auto& [temp, target] : renames) {
        struct stat st {};
        if (!temp.isEmpty() || (::lstat(target.constData(), &st) == 0 && S_ISDIR(st.st_mode)))
            continue;
        if (!removeSetFile(target))
            return false;
    }
    syncFolder(folder);
    return QFile::remove(f.fileName());
}

bool appendTextLine(const QString& path, const QString& line)
{
    if (namesDrive(path))
        return false;
    const QString real = findExistingPath(path);
    if (refuseProtectedFile(real))
        return false;
    QFile f(real);
    if (f.exists()) {
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
    } else if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return false;
    }
    const QByteArray data = encodeWindows1252(line) + "\r\n";
    return f.write(data) == data.size();
}

} // namespace bralvo
