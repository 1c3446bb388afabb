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

// Creates the file anew, atomically: the lines go to a temporary file that
// replaces the old one only when everything was written, so a failed save
// leaves the old file whole. Each line ends in CR LF. Returns whether the file
// was written; a path that names a drive is never written.
bool writeTextFile(const QString& path, const QStringList& lines);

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
