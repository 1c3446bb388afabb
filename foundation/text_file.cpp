// Windows-1252 conversion and line-oriented file access.
#include "text_file.h"

#include "file_system.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <array>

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

} // namespace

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
    QSaveFile f(findExistingPath(path));
    if (namesDrive(path) || !f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool appendTextLine(const QString& path, const QString& line)
{
    if (namesDrive(path))
        return false;
    const QString real = findExistingPath(path);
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
