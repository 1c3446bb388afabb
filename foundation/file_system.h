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
bool removeFile(const QString& path);   // true when the file is gone afterwards
// Whether two existing paths lead to the same file, however they are spelled.
bool sameFile(const QString& a, const QString& b);

} // namespace bralvo
