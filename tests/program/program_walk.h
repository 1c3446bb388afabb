// Walks over the main window's commands as a person can reach them: which
// items and buttons show, and a click on every enabled one with any window
// it opens closed again and every question answered "no" or cancelled.
#pragma once

#include "foundation/dialog_service.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace bralvo {
class TForm1;
}

namespace bralvo::test {

// The items and buttons of the command table whose command is in the
// program but which the window does not show, though the window's rules
// (the mode, the language, the settings, the plan) would show them; and
// those it shows against the rules. Each as "name (command)".
QStringList VociFuoriRegola(TForm1& f);

// A dialog service that answers every dialog as a person who declines:
// "No" or "Annulla", cancelled file and folder choices, a desktop that opens
// every document. It records every dialog, and the error boxes apart.
class DialoghiRifiutati final : public DialogService {
public:
    int question(const QString& title, const QString& text, bool all, bool cancel) override;
    void notice(const QString& title, const QString& text) override;
    void messageBox(const QString& text) override;
    bool confirm(const QString& text) override;
    int confirmOkNoCancel(const QString& text) override;
    void errorBox(const QString& text) override;
    void beep() override {}
    bool openDocument(const QString& path) override;
    bool exploreFolder(const QString& folder) override;
    bool openWebPage(const QString& address) override;
    bool startProgram(const QString& program, const QString& workingFolder) override;

    QStringList mostrati;
    QStringList errori;
    // While set, a question that offers "Annulla" is answered "No" instead:
    // a window closed after keys changed its data drops the changes rather
    // than staying open to keep them.
    bool scartaModifiche = false;
};

// What the walk found: each command with the error boxes it showed, the
// windows it opened, and the commands the walk left out with the reason.
struct EsitoGiro {
    QStringList errori;   // "command: error text"
    QStringList finestre; // "command: window class \"title\""
    QStringList eseguiti; // commands triggered
    QStringList chiusa;   // commands after which the main window was gone
};

// Triggers every visible and enabled item and button of the command table
// once per command and tag, in table order, except those that end the
// program or switch its mode (each has a step of its own). The dialog
// service in use is replaced for the walk and put back after. Every window
// a command opens, in front of the main window or beside it, first gets the
// keys a person presses out of habit in each of its boxes and tables (paste
// with nothing on the clipboard and with text, copy, cut, undo, select all,
// Delete, Insert) and a middle click while nobody owns the selection; then,
// left open, it is sent Escape, as a person closes it, then closed, what
// the keys changed in it dropped.
// `ripristina`, when given, brings back the state the walk started in (a
// plan, say) before a command that was there at the start and that an
// earlier command has taken away (a new job clears the plan).
EsitoGiro GiroDeiComandi(TForm1& f, const std::function<void()>& ripristina = {});

} // namespace bralvo::test
