// Thin layer over the file system for paths written the program's way:
// stored paths may use '\' or '/', and files made on another system may
// differ in case from the names the program asks for.
#pragma once

#include <QString>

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

// ---- Files kept for the administrator ----
// While the access control is on, its users file and its access log belong
// to the administrator: no write, copy, rename or removal of the program may
// touch them for anyone else, whatever name or folder was typed or chosen.
// The access control sets the rule that names them (`kept`: whether a path
// is such a file now) and the word to the user when an operation is refused
// (`refused`); every function of this layer that changes a file asks the rule
// first. Without a rule nothing is refused.
void setProtectedFileRule(bool (*kept)(const QString& path), void (*refused)(const QString& path));
// Whether an operation must leave the file alone: the rule keeps it and no
// ProtectedFileWrite is open on this thread.
bool isProtectedFile(const QString& path);
// isProtectedFile, and the refusal told when it is: true when the caller must
// stop.
bool refuseProtectedFile(const QString& path);
// The access control's own writes of its files (its save, its log, the
// administrator's confirmed removal of the log): the rule is lifted on this
// thread while one is open.
class ProtectedFileWrite {
public:
    ProtectedFileWrite();
    ~ProtectedFileWrite();
    ProtectedFileWrite(const ProtectedFileWrite&) = delete;
    ProtectedFileWrite& operator=(const ProtectedFileWrite&) = delete;
};

} // namespace bralvo
