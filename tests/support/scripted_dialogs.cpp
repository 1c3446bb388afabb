#include "scripted_dialogs.h"

#include <gtest/gtest.h>

namespace bralvo::test {

namespace {
const char* kindName(ScriptedDialogs::Kind k)
{
    switch (k) {
    case ScriptedDialogs::Kind::Question: return "question";
    case ScriptedDialogs::Kind::Notice: return "notice";
    case ScriptedDialogs::Kind::MessageBox: return "message";
    case ScriptedDialogs::Kind::Confirm: return "confirm";
    case ScriptedDialogs::Kind::ErrorBox: return "error";
    case ScriptedDialogs::Kind::Language: return "language";
    }
    return "?";
}
} // namespace

ScriptedDialogs::ScriptedDialogs() { setDialogService(this); }

ScriptedDialogs::~ScriptedDialogs()
{
    setDialogService(nullptr);
    for (const Expected& e : m_expected)
        ADD_FAILURE() << "expected " << kindName(e.kind) << " was not shown: " << e.textPart.toStdString();
}

ScriptedDialogs& ScriptedDialogs::expectQuestion(const QString& t, int a)
{
    m_expected.push_back({Kind::Question, t, a});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectNotice(const QString& t)
{
    m_expected.push_back({Kind::Notice, t, 0});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& t)
{
    m_expected.push_back({Kind::MessageBox, t, 0});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectConfirm(const QString& t, bool a)
{
    m_expected.push_back({Kind::Confirm, t, a ? 1 : 0});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectError(const QString& t)
{
    m_expected.push_back({Kind::ErrorBox, t, 0});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectLanguage(int a)
{
    m_expected.push_back({Kind::Language, QString(), a});
    return *this;
}

int ScriptedDialogs::take(Kind kind, const QString& title, const QString& text)
{
    m_shown << QStringLiteral("%1: %2|%3").arg(QString::fromLatin1(kindName(kind)), title, text);
    m_texts << text;
    if (m_expected.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << text.toStdString();
        return 0;
    }
    Expected e = m_expected.front();
    m_expected.pop_front();
    if (e.kind != kind || (!e.textPart.isEmpty() && !text.contains(e.textPart))) {
        ADD_FAILURE() << "expected " << kindName(e.kind) << " showing \"" << e.textPart.toStdString() << "\", got "
                      << kindName(kind) << ": " << text.toStdString();
        return 0;
    }
    return e.answer;
}

int ScriptedDialogs::question(const QString& title, const QString& text, bool, bool)
{
    return take(Kind::Question, title, text);
}
void ScriptedDialogs::notice(const QString& title, const QString& text) { take(Kind::Notice, title, text); }
void ScriptedDialogs::messageBox(const QString& text) { take(Kind::MessageBox, QString(), text); }
bool ScriptedDialogs::confirm(const QString& text) { return take(Kind::Confirm, QString(), text) != 0; }
void ScriptedDialogs::errorBox(const QString& text) { take(Kind::ErrorBox, QString(), text); }
int ScriptedDialogs::chooseLanguage() { return take(Kind::Language, QString(), QString()); }

} // namespace bralvo::test
