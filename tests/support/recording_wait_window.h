// A wait window for tests: it shows nothing and keeps the last message it
// was given, so a test sees whether a long operation opened the window and
// what it said there.
#pragma once

#include "foundation/wait.h"

#include <QString>

namespace bralvo::test {

class RecordingWaitWindow : public FinestraAttesa {
public:
    explicit RecordingWaitWindow(QString* message) : m_message(message) {}
    void impostaTesti(const QString&, const QString&, const QString& m) override { *m_message = m; }
    void impostaMessaggio(const QString& m) override { *m_message = m; }
    void mostraBarra(bool) override {}
    int posizioneBarra() const override { return 0; }
    void impostaPosizioneBarra(int) override {}
    void mostra() override {}
    void nascondi() override {}
    void ridisegna() override {}
    void cursoreAttesa(bool) override {}

private:
    QString* m_message;
};

} // namespace bralvo::test
