// Thin layer over the file system for paths written the program's way:
// stored paths may use '\' or '/', and files made on another system may
// differ in case from the names the program asks for.
#pragma once

#include <QString>

#include <functional>

namespace bralvo {

// True for '\' and '/': both separate folders in a stored path.
inline bool isPathSeparator(QChar c) { return c == u'\\' || c == u'/'; }
// The native separator, written when the program joins folders and names.
QChar nativeSeparator();
// The path with every '\' and '/' turned into the native separator.
QString nativePath(const QString& path);

// A path that names a drive ("D:\Arch", "C:x.txt"), as stored on the other
// platform. Nothing on this system answers to it: it is no existing file or
// folder, and it is never looked up relative to the current directory.
bool namesDrive(const QString& path);

// The path of an existing file or folder that matches `path`: the path itself
// when it exists, else the first entry whose name equals each missing component
// ignoring case. When nothing matches, or `path` names a drive, the native
// form of `path`.
QString findExistingPath(const QString& path);

bool fileExists(const QString& path);   // a regular file
bool folderExists(const QString& path); // a folder
// True when the file is gone afterwards; false, and the file kept, when it
// is one of the protected files below.
bool removeFile(const QString& path);
// Whether two existing paths lead to the same file, however they are spelled.
bool sameFile(const QString& a, const QString& b);
// A folder as the file system knows it (found ignoring case, links
// resolved), or its cleaned absolute path when it is not there: two
// spellings of one folder give the same text.
QString realFolder(const QString& folder);
// Whether `path` is the file `file` or would be found in its place: the same
// file on disk (through a link too), or the same name in another case in the
// same folder, since names are looked up ignoring case. Either may not exist.
bool sameFileOrItsPlace(const QString& path, const QString& file);

// ---- Files kept for the administrator ----
// While the access control is on, its users file, its access log and the
// program's own configuration files belong to the administrator: no write,
// copy, rename or removal through a name or folder someone typed or chose may
// touch them for anyone else.
// The access control sets the rule that names them (`kept`: whether a path
// is such a file now) and the word to the user when an operation is refused
// (`refused`); every function of this layer that changes a file asks the rule
// first. Without a rule nothing is refused.
void setProtectedFileRule(bool (*kept)(const QString& path), void (*refused)(const QString& path));
// Whether an operation must leave the file alone: the rule keeps it and no
// ProtectedFileWrite covering it is open on this thread.
bool isProtectedFile(const QString& path);
// isProtectedFile, and the refusal told when it is: true when the caller must
// stop.
bool refuseProtectedFile(const QString& path);
// The program's own writes of those files: the rule is lifted on this thread
// while one is open. Without a path (the access control's save, its log, the
// administrator's confirmed removal of the log) for every file; with one (the
// program's writer of one of its files, at a name no user chose) for that
// file alone, so nothing else the same code reaches slips through.
class ProtectedFileWrite {
public:
    ProtectedFileWrite();
    explicit ProtectedFileWrite(const QString& path);
    // For every file `owns` says is the writer's own: a writer that writes a
    // name the user chose within a family of kept files (a parameter set, a
    // cost configuration) reaches no other kept file.
    explicit ProtectedFileWrite(std::function<bool(const QString&)> owns);
    ~ProtectedFileWrite();
    ProtectedFileWrite(const ProtectedFileWrite&) = delete;
    ProtectedFileWrite& operator=(const ProtectedFileWrite&) = delete;

private:
    enum class Kind { All, File, Rule } m_kind = Kind::All;
};

} // namespace bralvo
