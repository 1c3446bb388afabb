// Case-insensitive, separator-agnostic file lookup.
#include "foundation/file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

#include <vector>

namespace bralvo {

// Resolves stored paths to real files and guards a set of files against changes. Lookups go
// through findExistingPath, which makes the separators native and, when the exact spelling is
// absent, walks the path one component at a time; the existence tests and the place comparisons
// build on it. The guard combines one rule, installed through setProtectedFileRule, with
// exemptions that ProtectedFileWrite objects open and close on their own thread. removeFile
// resolves the path first and then asks the guard.
QChar nativeSeparator() { return QDir::separator(); }

QString nativePath(const QString& path)
{
    QString out = path;
    const QChar sep = nativeSeparator();
    for (QChar& c : out)
        if (isPathSeparator(c))
            c = sep;
    return out;
}

bool namesDrive(const QString& path)
{
    // Only a path that does not start from the root can begin with a drive;
    // on the other platform ":" stands nowhere else in a name.
    const QString t = path.trimmed();
    return !t.isEmpty() && !isPathSeparator(t.front()) && t.contains(u':');
}

QString findExistingPath(const QString& path)
{
    const QString native = nativePath(path);
    // An exact spelling wins, so the walk below runs only for paths that do not exist as written.
    if (native.isEmpty() || namesDrive(native) || QFileInfo::exists(native))
        return native;
    const QChar sep = nativeSeparator();
    const QStringList parts = native.split(sep);
    QString current;
    int first = 0;
    // "/a/B" splits into "", "a" and "B": the empty text before the root is skipped and the walk
    // starts at "/".
    if (native.startsWith(sep)) {
        current = sep;
        first = 1;
    } else {
        current = QStringLiteral(".");
    }
    for (int i = first; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // Doubled or trailing separators give empty parts, which are dropped.
        if (part.isEmpty())
            continue;
        QString candidate = (current == sep ? current : current + sep) + part;
        if (!QFileInfo::exists(candidate)) {
            const QStringList entries =
                QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            bool found = false;
            for (const QString& e : entries) {
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    candidate = (current == sep ? current : current + sep) + e;
                    found = true;
                    break;
                }
            }
            // One unmatched component gives up the whole walk: the caller's own spelling comes
            // back, without the case corrections made so far.
            if (!found)
                return native;
        }
        current = candidate;
    }
    // A relative path is walked from ".", so "dati/x.txt" found as "./Dati/x.txt" is returned as
    // "Dati/x.txt".
    if (!native.startsWith(sep) && current.startsWith(QStringLiteral("./")))
        current = current.mid(2);
    return current;
}

bool fileExists(const QString& path)
{
    if (path.trimmed().isEmpty() || namesDrive(path))
        return false;
    return QFileInfo(findExistingPath(path)).isFile();
}

bool folderExists(const QString& path)
{
    if (path.trimmed().isEmpty() || namesDrive(path))
        return false;
    return QFileInfo(findExistingPath(path)).isDir();
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    // Canonical paths are empty for missing files, so without the existence tests two missing
    // files would compare equal.
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

namespace {

// Whether two paths lead to the same file on disk: through a link of
// either kind too.
bool sameFileOnDisk(const QString& a, const QString& b)
{
    struct stat sa {}, sb {};
    // stat follows symbolic links, and device plus inode also match for hard links, which
    // canonical paths cannot show.
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0
        && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

QString realFolder(const QString& folder)
{
    const QFileInfo f(findExistingPath(folder));
    return f.exists() ? f.canonicalFilePath() : QDir::cleanPath(f.absoluteFilePath());
}

bool sameFileOrItsPlace(const QString& path, const QString& file)
{
    if (path.trimmed().isEmpty() || file.trimmed().isEmpty() || namesDrive(path) || namesDrive(file))
        return false;
    const QFileInfo p(findExistingPath(path)), f(findExistingPath(file));
    if (sameFileOnDisk(p.absoluteFilePath(), f.absoluteFilePath()))
        return true;
    // Covers files not there yet: "/d/USERS.txt" holds the place of "/d/users.txt" even when
    // neither exists.
    return p.fileName().compare(f.fileName(), Qt::CaseInsensitive) == 0
        && realFolder(p.absolutePath()) == realFolder(f.absolutePath());
}

bool removeFile(const QString& path)
{
    const QString real = findExistingPath(path);
    // A missing file counts as removed before the rule is asked, so no refusal is told for it.
    if (namesDrive(real) || !QFileInfo::exists(real))
        return true;
    if (refuseProtectedFile(real))
        return false;
    return QFile::remove(real);
}

namespace {

bool (*g_kept)(const QString&) = nullptr;
void (*g_refused)(const QString&) = nullptr;
// Exemptions are per thread: opening one here leaves the rule in force for other threads.
thread_local int t_ownWrites = 0;
thread_local QStringList t_ownFiles;
thread_local std::vector<std::function<bool(const QString&)>> t_ownRules;

} // namespace

void setProtectedFileRule(bool (*kept)(const QString&), void (*refused)(const QString&))
{
    g_kept = kept;
    g_refused = refused;
}

bool isProtectedFile(const QString& path)
{
    if (t_ownWrites > 0 || !g_kept || path.trimmed().isEmpty() || namesDrive(path) || !g_kept(path))
        return false;
    // Compared by place, not by text, so the exemption also covers another spelling or a file
    // still to be created.
    for (const QString& own : t_ownFiles)
        if (sameFileOrItsPlace(path, own))
            return false;
    for (const auto& owns : t_ownRules)
        if (owns(path))
            return false;
    return true;
}

bool refuseProtectedFile(const QString& path)
{
    if (!isProtectedFile(path))
        return false;
    if (g_refused)
        g_refused(path);
    return true;
}

ProtectedFileWrite::ProtectedFileWrite() { ++t_ownWrites; }
ProtectedFileWrite::ProtectedFileWrite(const QString& path) : m_kind(Kind::File) { t_ownFiles.append(path); }
ProtectedFileWrite::ProtectedFileWrite(std::function<bool(const QString&)> owns) : m_kind(Kind::Rule)
{
    t_ownRules.push_back(std::move(owns));
}
ProtectedFileWrite::~ProtectedFileWrite()
{
    // Each kind undoes the latest entry, so objects of one kind must end in reverse order of
    // creation, on the thread that made them.
    switch (m_kind) {
    case Kind::File: t_ownFiles.removeLast(); break;
    case Kind::Rule: t_ownRules.pop_back(); break;
    case Kind::All: --t_ownWrites; break;
    }
}

} // namespace bralvo
