// A program folder of its own for every test (see test_folder.h).
#include "test_folder.h"

#include "foundation/messages.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace bralvo::test {
namespace {

// Wraps each test in its own BRALVO_HOME: the start event saves the variable, points it at a new
// temporary folder and clears the last error, and the end event undoes this. One listener serves
// all tests, its members holding the state between the two events.
class CartellaPerOgniTest final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_aveva = qEnvironmentVariableIsSet("BRALVO_HOME");
        m_prima = qgetenv("BRALVO_HOME");
        m_cartella = std::make_unique<QTemporaryDir>();
        if (m_cartella->isValid())
            qputenv("BRALVO_HOME", m_cartella->path().toLocal8Bit());
        resetLastError();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (m_aveva)
            qputenv("BRALVO_HOME", m_prima);
        else
            qunsetenv("BRALVO_HOME");
        // Deletes the folder, once the variable no longer names it.
        m_cartella.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_cartella;
    QByteArray m_prima;
    bool m_aveva = false;
};

} // namespace

void InstallaCartellaPerOgniTest()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new CartellaPerOgniTest);
}

} // namespace bralvo::test
