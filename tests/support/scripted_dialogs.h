// A dialog service for tests: each expected dialog is stated with the text it
// must show (or a part of it) and the answer to give. A dialog that was not
// expected, or shows another text, fails the running test; expectations left
// unanswered fail it when the script is destroyed.
#pragma once

#include "dialog_service.h"

#include <QString>
#include <QStringList>

#include <deque>

namespace bralvo::test {

class ScriptedDialogs final : public DialogService {
public:
    enum class Kind { Question, Notice, MessageBox, Confirm, ErrorBox, Language };

    // Installs itself as the dialog service; the destructor restores the
    // silent one.
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // `textPart` must be contained in the text shown (empty: any text).
    ScriptedDialogs& expectQuestion(const QString& textPart, int answer);
    ScriptedDialogs& expectNotice(const QString& textPart);
    ScriptedDialogs& expectMessage(const QString& textPart);
    ScriptedDialogs& expectConfirm(const QString& textPart, bool answer);
    ScriptedDialogs& expectError(const QString& textPart);
    // The language window, answered with a language number (0: cancelled).
    ScriptedDialogs& expectLanguage(int answer);

    // Every dialog shown, as "kind: title|text" lines, for closer checks.
    const QStringList& shown() const { return m_shown; }
    QStringList shownTexts() const { return m_texts; }
    int beeps() const { return m_beeps; }
    bool allAnswered() const { return m_expected.empty(); }

    int question(const QString& title, const QString& text, bool all, bool cancel) override;
    void notice(const QString& title, const QString& text) override;
    void messageBox(const QString& text) override;
    bool confirm(const QString& text) override;
    void errorBox(const QString& text) override;
    void beep() override { ++m_beeps; }
    int chooseLanguage() override;

private:
    struct Expected {
        Kind kind;
        QString textPart;
        int answer;
    };
    int take(Kind kind, const QString& title, const QString& text);

    std::deque<Expected> m_expected;
    QStringList m_shown;
    QStringList m_texts;
    int m_beeps = 0;
};

} // namespace bralvo::test
