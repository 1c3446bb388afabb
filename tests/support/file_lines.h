// The lines and bytes of a settings file as a test reads or writes them by
// hand: Latin-1 text, CR LF line ends.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace bralvo::test {

// The lines of a file as written (CR LF), without the empty text after the
// last line end.
inline QStringList RigheFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList r = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!r.isEmpty() && r.back().isEmpty())
        r.removeLast();
    return r;
}

inline QByteArray BytesFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void ScriviRighe(const QString& path, const QStringList& righe)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(righe.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
}

} // namespace bralvo::test
