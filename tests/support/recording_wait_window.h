// A wait window for tests: it shows nothing and keeps the last message it
// was given, so a test sees whether a long operation opened the window and
// what it said there; given a list, it keeps every message in turn too.
#pragma once

#include "foundation/wait.h"

#include <QString>
#include <QStringList>

namespace bralvo::test {

class RecordingWaitWindow : public FinestraAttesa {
public:
    explicit RecordingWaitWindow(QString* message, QStringList* every = nullptr) : m_message(message), m_every(every)
    {
    }
    void impostaTesti(const QString&, const QString&, const QString& m) override { record(m); }
    void impostaMessaggio(const QString& m) override { record(m); }
    void mostraBarra(bool) override {}
    int posizioneBarra() const override { return 0; }
    void impostaPosizioneBarra(int) override {}
    void mostra() override {}
    void nascondi() override {}
    void ridisegna() override {}
    void cursoreAttesa(bool) override {}

private:
    void record(const QString& m)
    {
        *m_message = m;
        if (m_every)
            m_every->push_back(m);
    }

    QString* m_message;
    QStringList* m_every;
};

} // namespace bralvo::test
