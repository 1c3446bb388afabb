// The dialog service of the tests: expected dialogs and their answers (see scripted_dialogs.h).
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

namespace bralvo::test {

namespace {
// Plays the user for code that opens dialogs, working from a queue filled before that code runs.
// The expect calls append an entry to m_expected and return the object, so they can be chained;
// each dialog method here turns its arguments into one text and hands it to take(), which logs it,
// removes the front entry and compares the two. Dialogs must therefore come in the order they were
// expected. Answers that do not fit an int travel in further fields of the entry and have to be
// read before take() removes it.
const char* kindName(ScriptedDialogs::Kind k)
{
    switch (k) {
    case ScriptedDialogs::Kind::Question: return "question";
    case ScriptedDialogs::Kind::Notice: return "notice";
    case ScriptedDialogs::Kind::MessageBox: return "message";
    case ScriptedDialogs::Kind::Confirm: return "confirm";
    case ScriptedDialogs::Kind::Confirm3: return "confirm OK/No/Cancel";
    case ScriptedDialogs::Kind::ErrorBox: return "error";
    case ScriptedDialogs::Kind::Language: return "language";
    case ScriptedDialogs::Kind::OpenFile: return "open";
    case ScriptedDialogs::Kind::SaveFile: return "save";
    case ScriptedDialogs::Kind::Color: return "colour";
    case ScriptedDialogs::Kind::Font: return "font";
    case ScriptedDialogs::Kind::Folder: return "folder chooser";
    case ScriptedDialogs::Kind::OpenDocument: return "document";
    case ScriptedDialogs::Kind::Mode: return "mode";
    case ScriptedDialogs::Kind::OpenFiles: return "open files";
    case ScriptedDialogs::Kind::ExploreFolder: return "folder";
    case ScriptedDialogs::Kind::WebPage: return "web page";
    case ScriptedDialogs::Kind::StartProgram: return "program";
    }
    return "?";
}
} // namespace

// The pointer handed over is this object itself, so the script has to outlive the code that may
// still open a dialog.
ScriptedDialogs::ScriptedDialogs() { setDialogService(this); }

ScriptedDialogs::~ScriptedDialogs()
{
    // An earlier service is not put back, so two scripts should not overlap.
    setDialogService(nullptr);
    // ADD_FAILURE does not stop at the first one, so each leftover expectation is reported, in
    // queue order.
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
    // The queue holds answers as int; confirm() turns any non-zero value back into true.
    m_expected.push_back({Kind::Confirm, t, a ? 1 : 0});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectConfirmOkNoCancel(const QString& t, int a)
{
    m_expected.push_back({Kind::Confirm3, t, a});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectError(const QString& t)
{
    m_expected.push_back({Kind::ErrorBox, t, 0});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectLanguage(int a)
{
    // The window passes no text to take(), so the empty part leaves only the kind to be checked.
    m_expected.push_back({Kind::Language, QString(), a});
    return *this;
}

// Matches one shown dialog against the front of the queue and returns its scripted answer. Every
// failure returns 0, which the yes/no and path methods pass on as a refusal or a cancelled choice,
// so the tested code can carry on to its end.
int ScriptedDialogs::take(Kind kind, const QString& title, const QString& text)
{
    // Logged before any check, so shown() also holds the dialogs that fail the test. The three
    // values go into one arg() call, which leaves a "%1" inside a title or text as it is.
    m_shown << QStringLiteral("%1: %2|%3").arg(QString::fromLatin1(kindName(kind)), title, text);
    m_texts << text;
    if (m_expected.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << text.toStdString();
        return 0;
    }
    Expected e = m_expected.front();
    // Removed even when the check below fails: one wrong dialog uses up one expectation, and the
    // next dialog is compared with the next entry.
    m_expected.pop_front();
    // The part is searched with case respected: "saved" accepts "File saved" but not "File Saved".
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
int ScriptedDialogs::confirmOkNoCancel(const QString& text) { return take(Kind::Confirm3, QString(), text); }
void ScriptedDialogs::errorBox(const QString& text) { take(Kind::ErrorBox, QString(), text); }
int ScriptedDialogs::chooseLanguage() { return take(Kind::Language, QString(), QString()); }

ScriptedDialogs& ScriptedDialogs::expectMode(int page, bool confirmed)
{
    // The entry is filled by position, so the empty text answer is there only to reach the page
    // field.
    m_expected.push_back({Kind::Mode, QString(), confirmed ? 1 : 0, QString(), page});
    return *this;
}

bool ScriptedDialogs::chooseMode(int& pagina)
{
    // Looked up before take() removes the entry. With another kind at the front, or an empty
    // queue, the page stays as the caller gave it and take() reports the failure.
    const bool atteso = !m_expected.empty() && m_expected.front().kind == Kind::Mode;
    const int page = atteso ? m_expected.front().page : pagina;
    const bool confirmed = take(Kind::Mode, QString(), QString::number(pagina)) != 0;
    // The page is written back even when the answer is not confirmed: expectMode(1, false) on a
    // chooser opened at 0 leaves 1 in `pagina` and returns false.
    pagina = page;
    return confirmed;
}

ScriptedDialogs& ScriptedDialogs::expectOpenFile(const QString& answer)
{
    // The answer is 1 even for an empty path; takeText() then returns that empty path, which reads
    // as cancelled just the same.
    m_expected.push_back({Kind::OpenFile, QString(), 1, answer});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectSaveFile(const QString& answer)
{
    m_expected.push_back({Kind::SaveFile, QString(), 1, answer});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectOpenFiles(const QStringList& answer)
{
    m_expected.push_back({Kind::OpenFiles, QString(), 1, QString(), 0, answer});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectColor(int answer)
{
    m_expected.push_back({Kind::Color, QString(), answer});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectFont(const FontScelto& answer, bool confirmed)
{
    // `confirmed` becomes the int answer that chooseFont() tests, while the font itself travels in
    // the last field.
    m_expected.push_back({Kind::Font, QString(), confirmed ? 1 : 0, QString(), 0, {}, answer});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectFolder(const QString& answer)
{
    // An empty path is stored as answer 0, so takeText() returns an empty text without using the
    // path.
    m_expected.push_back({Kind::Folder, QString(), answer.isEmpty() ? 0 : 1, answer});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectOpenDocument(const QString& pathPart)
{
    m_expected.push_back({Kind::OpenDocument, pathPart, 1});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectExploreFolder(const QString& part)
{
    m_expected.push_back({Kind::ExploreFolder, part, 1});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectWebPage(const QString& part)
{
    m_expected.push_back({Kind::WebPage, part, 1});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectStartProgram(const QString& part)
{
    m_expected.push_back({Kind::StartProgram, part, 1});
    return *this;
}

// The answer is read before take() consumes the expectation; a dialog that
// was not the one expected fails the test there and answers "cancelled".
QString ScriptedDialogs::takeText(Kind kind, const QString& title, const QString& text)
{
    const QString answer = m_expected.empty() ? QString() : m_expected.front().textAnswer;
    return take(kind, title, text) != 0 ? answer : QString();
}

QString ScriptedDialogs::chooseOpenFile(const QString& title, const QString& folder, const QString& fileName,
                                        const QString& filter)
{
    return takeText(Kind::OpenFile, title, folder + u'|' + fileName + u'|' + filter);
}
QString ScriptedDialogs::chooseSaveFile(const QString& title, const QString& folder, const QString& fileName,
                                        const QString& filter)
{
    return takeText(Kind::SaveFile, title, folder + u'|' + fileName + u'|' + filter);
}
QStringList ScriptedDialogs::chooseOpenFiles(const QString& title, const QString& folder, const QString& filter)
{
    // Copied first for the same reason as in takeText(); a mismatch makes take() return 0 and the
    // copy is dropped for an empty list.
    const QStringList answer = m_expected.empty() ? QStringList() : m_expected.front().listAnswer;
    return take(Kind::OpenFiles, title, folder + u'|' + filter) != 0 ? answer : QStringList();
}
int ScriptedDialogs::chooseColor(int color) { return take(Kind::Color, QString(), QString::number(color)); }
bool ScriptedDialogs::chooseFont(FontScelto& font)
{
    const FontScelto answer = m_expected.empty() ? FontScelto{} : m_expected.front().fontAnswer;
    // Describes the font the dialog opened on, so it has to be built before `font` is overwritten
    // below.
    const QString aperto = QStringLiteral("%1|%2|%3|%4").arg(font.Nome).arg(font.Stile).arg(font.Punti).arg(font.Colore);
    // On a cancelled or mismatched dialog the caller's font stays untouched.
    if (take(Kind::Font, QString(), aperto) == 0)
        return false;
    font = answer;
    return true;
}
QString ScriptedDialogs::chooseFolder(const QString& title, const QString& folder)
{
    return takeText(Kind::Folder, title, folder);
}
bool ScriptedDialogs::openDocument(const QString& path) { return take(Kind::OpenDocument, QString(), path) != 0; }
bool ScriptedDialogs::exploreFolder(const QString& folder) { return take(Kind::ExploreFolder, QString(), folder) != 0; }
bool ScriptedDialogs::openWebPage(const QString& address) { return take(Kind::WebPage, QString(), address) != 0; }
bool ScriptedDialogs::startProgram(const QString& program, const QString& workingFolder)
{
    // Both values are joined before the comparison, so an expected part may match the program, the
    // working folder or a stretch across the separator.
    return take(Kind::StartProgram, QString(), program + u'|' + workingFolder) != 0;
}

} // namespace bralvo::test
