// A real X server for the tests that need one (see x_server.h).
#include "x_server.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

namespace bralvo::test {

namespace {

// A child ends with the test program: a test killed at its time limit
// leaves no server or program running.
void EndWithParent() { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }

} // namespace

QString XvfbProgram() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

XServer::XServer()
{
    const QString xvfb = XvfbProgram();
    if (xvfb.isEmpty()) {
        m_error = QStringLiteral("Xvfb is not installed");
        return;
    }
    // With -displayfd the server takes the first free display number and
    // writes it on that descriptor (here its output) once it takes
    // connections: no number two runs can both take, and no wait guessed.
    m_xvfb.setProgram(xvfb);
    m_xvfb.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1366x768x24")});
    m_xvfb.setChildProcessModifier(EndWithParent);
    // Its messages go to a file: a pipe nobody reads while the tests run
    // would stop the server once full.
    if (m_log.open())
        m_xvfb.setStandardErrorFile(m_log.fileName());
    m_xvfb.start();
    QDeadlineTimer deadline(30000);
    while (!m_xvfb.canReadLine() && m_xvfb.state() != QProcess::NotRunning && !deadline.hasExpired())
        m_xvfb.waitForReadyRead(int(deadline.remainingTime()));
    const QByteArray line = m_xvfb.canReadLine() ? m_xvfb.readLine().trimmed() : QByteArray();
    bool number = false;
    line.toInt(&number);
    if (number) {
        m_display = u':' + QString::fromLatin1(line);
        return;
    }
    m_error = QStringLiteral("Xvfb did not start: ") + m_xvfb.errorString() + u'\n'
            + QString::fromLocal8Bit(m_log.readAll());
}

XServer::~XServer()
{
    if (m_xvfb.state() == QProcess::NotRunning)
        return;
    m_xvfb.terminate();
    if (!m_xvfb.waitForFinished(10000)) {
        m_xvfb.kill();
        m_xvfb.waitForFinished();
    }
}

ProgramRun RunOnX(const XServer& server, const QString& program, const QStringList& arguments, int seconds)
{
    ProgramRun run;
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(environment);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setChildProcessModifier(EndWithParent);
    p.start(program, arguments);
    const bool ended = p.waitForFinished(seconds * 1000);
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    const QString output = QString::fromLocal8Bit(p.readAll());
    run.passed = ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (run.passed)
        return run;
    if (!ended)
        run.outcome = QStringLiteral("still running after %1 s").arg(seconds);
    else if (p.exitStatus() == QProcess::CrashExit)
        run.outcome = QStringLiteral("ended by signal %1").arg(p.exitCode());
    else
        run.outcome = QStringLiteral("exit status %1").arg(p.exitCode());
    if (p.error() == QProcess::FailedToStart)
        run.outcome += u' ' + p.errorString();
    // The end of its output: the test that ended it, and how.
    run.outcome += QStringLiteral(", output ending:\n") + output.right(6000);
    return run;
}

void ExpectPassesOnX(const QString& program, const QStringList& arguments, int seconds)
{
    if (XvfbProgram().isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (Debian's xvfb, which scripts/setup.sh installs)";
    const XServer x;
    ASSERT_TRUE(x.running()) << x.error().toStdString();
    const ProgramRun run = RunOnX(x, program, arguments, seconds);
    EXPECT_TRUE(run.passed) << run.outcome.toStdString();
}

} // namespace bralvo::test
