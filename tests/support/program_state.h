// Saves every program-wide value of the foundation when a test starts and
// puts it back when it ends, so tests that read settings files or change the
// mode cannot leak into each other. It also gives the error box a clock that
// moves ten seconds at every look, so each error shows.
#pragma once

#include <QDateTime>

#include <memory>

namespace bralvo::test {

class ProgramStateGuard {
public:
    ProgramStateGuard();
    ~ProgramStateGuard();
    ProgramStateGuard(const ProgramStateGuard&) = delete;
    ProgramStateGuard& operator=(const ProgramStateGuard&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
    QDateTime m_clock = QDateTime(QDate(2024, 1, 1), QTime(8, 0));
};

} // namespace bralvo::test
