// Single-byte Windows-1252 text files with CR LF line ends: the one layer that
// every settings and data file of the program is read and written through.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QFile;

namespace bralvo {

// Every byte maps to one character and back; the five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to U+0081 and so on, so
// any file read and written again keeps its bytes.
QString decodeWindows1252(const QByteArray& bytes);
// Text by its byte-order mark (UTF-8, UTF-16, UTF-32; the mark dropped), or
// Windows-1252 when it has none.
QString decodeTextWithMark(const QByteArray& bytes);
// Characters the code page cannot hold are written as '?'.
QByteArray encodeWindows1252(const QString& text);
bool isWindows1252(QChar c);
// The code of the character in the code page (the euro sign is 128), or -1
// when the code page cannot hold it.
int windows1252Code(QChar c);

// The lines of a text file: CR LF, LF and a missing last line break are all
// accepted. `ok` is false when the file cannot be opened (a path that names a
// drive never can, see namesDrive). With maxLines >= 0 reading stops after
// that many lines, so a reader that needs only the first lines of a file never
// reads the rest of it.
QStringList readTextLines(const QString& path, bool* ok = nullptr, qsizetype maxLines = -1);

// The lines of a whole file for a reader that walks back and forth in it:
// the file's bytes and where each line starts, a line decoded when it is
// asked for. A file of many short lines then takes a few times its size in
// memory (its bytes and four bytes a line), not tens of bytes a line. Line
// breaks as readTextLines.
class TextLines {
public:
    // False when the file cannot be opened or is 4 GiB or larger.
    bool load(const QString& path);
    qsizetype size() const { return qsizetype(m_starts.size()); }
    bool isEmpty() const { return m_starts.empty(); }
    QString operator[](qsizetype i) const;
    QString front() const { return (*this)[0]; }

private:
    QByteArray m_bytes;
    std::vector<uint32_t> m_starts;
};

// Reads a file line by line; a line read past the end is empty, which the
// settings readers rely on for lines an older file lacks. The file is read as
// the lines are asked for, so a reader holds one line in memory at a time and
// stops reading where it stops asking.
class TextFileReader {
public:
    TextFileReader();
    explicit TextFileReader(const QString& path);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    bool open(const QString& path);
    bool isOpen() const;
    bool atEnd() const;
    QString readLine();
    int lineNumber() const { return int(m_next); }
    // The lines from here to the end, counted without reading them in.
    qsizetype remainingLines();
    const QString& path() const { return m_path; }

private:
    std::unique_ptr<QFile> m_file;
    QString m_path;
    qsizetype m_next = 0;
};

// Streams the lines of a text file of any size that another program wrote:
// Windows-1252, lines ending in CR LF or LF, and no line longer than a bound,
// so that a huge or binary file chosen by mistake never fills the memory. A
// line over the bound ends the reading with `tooLong()` set.
class LineStream {
public:
    static constexpr qint64 DefaultMaxLine = 1024 * 1024;

    explicit LineStream(qint64 maxLine = DefaultMaxLine);
    ~LineStream();
    LineStream(const LineStream&) = delete;
    LineStream& operator=(const LineStream&) = delete;

    bool open(const QString& path);
    bool isOpen() const { return m_file != nullptr; }
    // The next line into `line`; false at the end of the file or after a
    // line over the bound (then `line` is empty).
    bool next(QString& line);
    bool atEnd() const;
    bool tooLong() const { return m_tooLong; }

private:
    std::unique_ptr<QFile> m_file;
    qint64 m_maxLine;
    bool m_tooLong = false;
};

// Creates the file anew, atomically: the lines go to a temporary file that
// replaces the old one only when everything was written, so a failed save
// leaves the old file whole. Each line ends in CR LF. Returns whether the file
// was written (inside an AtomicFileGroup, whether it was prepared); a path
// that names a drive is never written.
bool writeTextFile(const QString& path, const QStringList& lines);

// Removes the temporaries of the file (see AtomicFileGroup) that processes
// now gone left behind: a reader calls it before it opens a file whose save
// may have been killed, so nothing of that save lingers until the next one.
void removeStaleTemporaries(const QString& path);

// Replaces several files as one unit, as far as the file system allows. While
// a group is open on this thread, writeTextFile only prepares: the file is
// written and flushed to disk in its own folder under no name (an unnamed
// temporary file; where the file system has none, a hidden temporary name)
// and nothing is replaced yet. commit() then gives every prepared file a
// temporary name and renames them over their targets one after the other, so
// a process killed at any moment leaves each file whole, old or new, and old
// and new files side by side only in the instant between two renames. A
// file that could not be prepared fails the group: commit() then replaces
// nothing. Every temporary is removed on failure, and a group that leaves its
// scope without commit() is discarded; a temporary name left by a process
// killed between naming and renaming is removed by the next save of that
// file. A file keeps its permissions when it existed; a new one gets the
// ordinary ones of the umask.
class AtomicFileGroup {
public:
    AtomicFileGroup();
    ~AtomicFileGroup();
    AtomicFileGroup(const AtomicFileGroup&) = delete;
    AtomicFileGroup& operator=(const AtomicFileGroup&) = delete;

    // Prepares one file (what writeTextFile does inside the group); a later
    // preparation of the same path replaces the earlier one.
    bool add(const QString& path, const QByteArray& data);
    // Removes the file as part of the set, once every prepared file has
    // replaced its target: a set that replaces a longer one thus leaves none
    // of the longer one's extra files beside it, and with a journal a kill
    // after the first rename still ends in the whole new set. A later add()
    // of the same path replaces the removal, and the other way round.
    bool remove(const QString& path);
    // A journal for commit(), beside the files: once every file has its
    // temporary name, the journal (the process and the temporary and target
    // names, and the files to remove) is written, then the renames and the
    // removals run, then it is removed. A process killed between them thus
    // leaves a journal that names a complete set, and recoverFileGroup
    // finishes it. The files must lie in the journal's folder.
    void setJournal(const QString& path);
    // Replaces the targets and makes the removals; false when a file could
    // not be prepared or named (then no target was touched), a rename failed
    // (then the files renamed before it are new, the others old) or a
    // removal failed (then every target is new; the other removals were
    // tried). `failedPath` names the first file that failed, `replaced()`
    // says whether every target was replaced.
    bool commit();
    bool failed() const { return m_failed; }
    bool replaced() const { return m_replaced; }
    const QString& failedPath() const { return m_failedPath; }

private:
    struct Prepared;
    void discard();
    bool writeJournal();
    bool fail(const QString& path);
    std::vector<std::unique_ptr<Prepared>> m_files;
    QString m_journal;
    AtomicFileGroup* m_outer = nullptr;
    bool m_failed = false;
    bool m_replaced = false;
    QString m_failedPath;
};

// Finishes a replacement that a killed process left half done: when the
// journal is there and its process is gone, the temporaries it names that
// are still there are renamed over their targets (the others were renamed
// already), the files it names for removal are removed, and the journal is
// removed. A journal that does not read as one is removed. True when nothing
// is left to finish; false while its process still runs or when a rename or
// a removal failed (the journal then stays for the next try).
bool recoverFileGroup(const QString& journal);

// Called by AtomicFileGroup::commit() at each step of a replacement: 0 once
// every file has its temporary name; with a journal, 1 once it is written
// and 1 + n after the n-th rename or removal (the removals come after every
// rename). Tests stop a child process there to leave the files as a save
// killed at that moment leaves them; null otherwise.
extern void (*FileGroupStepHook)(int step);

// Collects lines and writes them with writeTextFile.
class TextFileWriter {
public:
    explicit TextFileWriter(QString path) : m_path(std::move(path)) {}
    void writeLine(const QString& line) { m_lines << line; }
    void writeEmptyLines(int count);
    bool commit() { return writeTextFile(m_path, m_lines); }
    const QStringList& lines() const { return m_lines; }

private:
    QString m_path;
    QStringList m_lines;
};

// Appends one line (CR LF) to an existing file, or creates it when missing.
// An existing file that cannot be opened for appending is left as it is and
// the result is false.
bool appendTextLine(const QString& path, const QString& line);

} // namespace bralvo
