// A temporary program folder for one test: BRALVO_HOME points at it and the
// folder values are set from it; both are restored afterwards. Also a
// temporary current directory.
#pragma once

#include "foundation/folders.h"

#include <QString>
#include <QTemporaryDir>

namespace bralvo::test {

class TempHome {
public:
    // With `withDati`, the folders "Dati", "Dati/Sys", "Altri" and "Altri/Tmp"
    // are made, so the data, system, other and temporary folders are apart.
    explicit TempHome(bool withDati = true);
    ~TempHome();

    QString path() const; // with trailing separator
    // Writes raw bytes to a file relative to the program folder.
    void writeBytes(const QString& relative, const QByteArray& bytes) const;
    QByteArray readBytes(const QString& relative) const;

private:
    QTemporaryDir m_dir;
    rCartelle m_saved;
    QByteArray m_savedHome;
    bool m_hadHome;
};

// A temporary directory made the current directory, as the directory the
// program was started from; the former current directory comes back after.
class LaunchDirectory {
public:
    LaunchDirectory();
    ~LaunchDirectory();

    QString path() const; // with trailing separator
    // Whether the directory holds anything (a file or folder made there).
    bool isEmpty() const;

private:
    QTemporaryDir m_dir;
    QString m_saved;
};

} // namespace bralvo::test
