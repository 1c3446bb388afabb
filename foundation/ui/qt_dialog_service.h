// The dialog service of the running program: Qt windows.
#pragma once

#include "foundation/dialog_service.h"

namespace bralvo {

// The Qt side of DialogService. It holds no state of its own: each call builds its box or dialog,
// or hands over to a window function, and turns the outcome into a plain value, so callers need no
// Qt widget types.
class QtDialogService final : public DialogService {
public:
    int question(const QString& title, const QString& text, bool all, bool cancel) override;
    void notice(const QString& title, const QString& text) override;
    void messageBox(const QString& text) override;
    bool confirm(const QString& text) override;
    // Three outcomes: 1 for Ok, 2 for No, 0 for Cancel. Testing the result as a bool would take No
    // for a yes.
    int confirmOkNoCancel(const QString& text) override;
    void errorBox(const QString& text) override;
    void beep() override;
    // The language window on its language page (ScegliLingua).
    int chooseLanguage() override;
    // The mode chooser window.
    bool chooseMode(int& pagina) override;
    QString chooseOpenFile(const QString& title, const QString& folder, const QString& fileName,
                           const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& folder, const QString& fileName,
                           const QString& filter) override;
    // An empty list means the user cancelled.
    QStringList chooseOpenFiles(const QString& title, const QString& folder, const QString& filter) override;
    int chooseColor(int color) override;
    bool chooseFont(FontScelto& font) override;
    // A null string means no folder was chosen, so test it before building a path from it.
    QString chooseFolder(const QString& title, const QString& folder) override;
    bool openDocument(const QString& path) override;
    bool exploreFolder(const QString& folder) override;
    bool openWebPage(const QString& address) override;
    bool startProgram(const QString& program, const QString& workingFolder) override;
};

} // namespace bralvo
