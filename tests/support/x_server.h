// A real X server for the tests that need one: the X selection, which a
// middle click pastes, is kept by X alone (the offscreen platform has
// none). Xvfb is started on a free display number, the test program to
// check is run on it with Qt's xcb platform, and the server is stopped
// again, also when the test program is killed.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

namespace bralvo::test {

// Where Xvfb is installed; empty when it is not.
QString XvfbProgram();

class XServer {
public:
    // Starts Xvfb on a screen of a common laptop's size and waits until it
    // takes connections; error() says why it did not.
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool running() const { return !m_display.isEmpty(); }
    QString display() const { return m_display; } // ":N"
    QString error() const { return m_error; }

private:
    QTemporaryFile m_log; // the server's messages
    QProcess m_xvfb;
    QString m_display;
    QString m_error;
};

struct ProgramRun {
    bool passed = false; // ended by itself with exit status 0
    QString outcome;     // how it ended and the end of its output, when it did not pass
};

// Runs `program` with `arguments` on the server's display with Qt's xcb
// platform, for at most `seconds`.
ProgramRun RunOnX(const XServer& server, const QString& program, const QStringList& arguments, int seconds);

// Starts a server, runs the program on it as RunOnX does and expects it to
// pass; the calling test is skipped where Xvfb is not installed.
void ExpectPassesOnX(const QString& program, const QStringList& arguments, int seconds);

} // namespace bralvo::test
