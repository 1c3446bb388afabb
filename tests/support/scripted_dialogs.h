// A dialog service for tests: each expected dialog is stated with the text it
// must show (or a part of it) and the answer to give. A dialog that was not
// expected, or shows another text, fails the running test; expectations left
// unanswered fail it when the script is destroyed.
#pragma once

#include "foundation/dialog_service.h"

#include <QString>
#include <QStringList>

#include <deque>

namespace bralvo::test {

class ScriptedDialogs : public DialogService {
public:
    enum class Kind {
        Question,
        Notice,
        MessageBox,
        Confirm,
        ErrorBox,
        Language,
        OpenFile,
        SaveFile,
        Color,
        OpenDocument,
        Mode,
        OpenFiles,
        ExploreFolder,
        WebPage,
        StartProgram,
        Font,
        Folder,
        Confirm3,
    };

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
    // The OK / No / Cancel box, answered 1 OK, 2 No or 0 Cancel.
    ScriptedDialogs& expectConfirmOkNoCancel(const QString& textPart, int answer);
    // The language window, answered with a language number (0: cancelled).
    ScriptedDialogs& expectLanguage(int answer);
    // The mode chooser, answered with a page (0 linear, 1 rectangular) and
    // whether it was confirmed; recorded with the page it opened on as text.
    ScriptedDialogs& expectMode(int page, bool confirmed);
    // The open and save dialogs, answered with the chosen path (empty:
    // cancelled); each is recorded as "open: title|folder|name|filter" (or
    // "save: ...") in shown().
    ScriptedDialogs& expectOpenFile(const QString& answer);
    ScriptedDialogs& expectSaveFile(const QString& answer);
    // The open dialog with multiple selection, answered with the chosen paths
    // (empty: cancelled); recorded as "open files: title|folder|filter".
    ScriptedDialogs& expectOpenFiles(const QStringList& answer);
    // The colour dialog, answered with a colour (-1: cancelled; other values
    // outside 0..0xFFFFFF: the dialog failed).
    ScriptedDialogs& expectColor(int answer);
    // The font dialog, answered with a font (cancelled when `confirmed` is
    // off); recorded as "face|style|size|colour" of the font it opened on.
    ScriptedDialogs& expectFont(const FontScelto& answer, bool confirmed = true);
    // The folder chooser: `answer` chosen, or an empty text for cancelled.
    ScriptedDialogs& expectFolder(const QString& answer);
    // A document handed to its associated program; `pathPart` must be part
    // of its path (empty: any).
    ScriptedDialogs& expectOpenDocument(const QString& pathPart);
    // The shell's folder view, browser and program start; `part` must be part
    // of the folder, the address or the program (empty: any). A started
    // program is recorded as "program|working folder".
    ScriptedDialogs& expectExploreFolder(const QString& part);
    ScriptedDialogs& expectWebPage(const QString& part);
    ScriptedDialogs& expectStartProgram(const QString& part);

    // Every dialog shown, as "kind: title|text" lines, for closer checks.
    const QStringList& shown() const { return m_shown; }
    QStringList shownTexts() const { return m_texts; }
    int beeps() const { return m_beeps; }
    bool allAnswered() const { return m_expected.empty(); }

    int question(const QString& title, const QString& text, bool all, bool cancel) override;
    void notice(const QString& title, const QString& text) override;
    void messageBox(const QString& text) override;
    bool confirm(const QString& text) override;
    int confirmOkNoCancel(const QString& text) override;
    void errorBox(const QString& text) override;
    void beep() override { ++m_beeps; }
    int chooseLanguage() override;
    bool chooseMode(int& pagina) override;
    QString chooseOpenFile(const QString& title, const QString& folder, const QString& fileName,
                           const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& folder, const QString& fileName,
                           const QString& filter) override;
    QStringList chooseOpenFiles(const QString& title, const QString& folder, const QString& filter) override;
    int chooseColor(int color) override;
    bool chooseFont(FontScelto& font) override;
    QString chooseFolder(const QString& title, const QString& folder) override;
    bool openDocument(const QString& path) override;
    bool exploreFolder(const QString& folder) override;
    bool openWebPage(const QString& address) override;
    bool startProgram(const QString& program, const QString& workingFolder) override;

private:
    struct Expected {
        Kind kind;
        QString textPart;
        int answer;
        QString textAnswer = {}; // the path a file dialog answers with
        int page = 0;            // the page the mode chooser answers with
        QStringList listAnswer = {}; // the paths a multiple open dialog answers with
        FontScelto fontAnswer = {};  // the font the font dialog answers with
    };
    int take(Kind kind, const QString& title, const QString& text);
    QString takeText(Kind kind, const QString& title, const QString& text);

    std::deque<Expected> m_expected;
    QStringList m_shown;
    QStringList m_texts;
    int m_beeps = 0;
};

} // namespace bralvo::test
