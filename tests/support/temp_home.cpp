// A temporary program folder (and current directory) for one test (see temp_home.h).
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace bralvo::test {

// Redirects the process-wide folder state to a temporary place and puts it back on destruction.
// TempHome saves the global Cartelle and BRALVO_HOME before changing them; LaunchDirectory does
// the same for the current directory. Both restore in the destructor body, which runs before the
// QTemporaryDir member deletes its folder.
TempHome::TempHome(bool withDati)
    : m_saved(Cartelle)
    , m_savedHome(qgetenv("BRALVO_HOME"))
    , m_hadHome(qEnvironmentVariableIsSet("BRALVO_HOME"))
{
    if (withDati) {
        QDir d(m_dir.path());
        d.mkpath(QStringLiteral("Dati/Sys"));
        d.mkpath(QStringLiteral("Altri/Tmp"));
    }
    qputenv("BRALVO_HOME", m_dir.path().toLocal8Bit());
    ImpostaCartelleBase(CartellaProgrammaAvvio());
}

TempHome::~TempHome()
{
    Cartelle = m_saved;
    // An unset variable and an empty one both read as empty bytes, so the flag decides whether to
    // set or remove it.
    if (m_hadHome)
        qputenv("BRALVO_HOME", m_savedHome);
    else
        qunsetenv("BRALVO_HOME");
}

QString TempHome::path() const { return ConBarraFinale(m_dir.path()); }

void TempHome::writeBytes(const QString& relative, const QByteArray& bytes) const
{
    const QString full = path() + relative;
    QDir().mkpath(QFileInfo(full).path());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TempHome::readBytes(const QString& relative) const
{
    QFile f(path() + relative);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

LaunchDirectory::LaunchDirectory()
    : m_saved(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

LaunchDirectory::~LaunchDirectory() { QDir::setCurrent(m_saved); }

QString LaunchDirectory::path() const { return ConBarraFinale(m_dir.path()); }

bool LaunchDirectory::isEmpty() const
{
    // Hidden and system entries count too; only "." and ".." are left out.
    return QDir(m_dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace bralvo::test
