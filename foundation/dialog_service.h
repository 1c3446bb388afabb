// The one interface through which the program asks, tells and warns the user.
// The program installs a window-based implementation at start-up; tests
// install a scripted one that answers from a list and fails on any dialog it
// was not told to expect, so nothing ever waits for a person.
#pragma once

#include <QString>

namespace bralvo {

class DialogService {
public:
    virtual ~DialogService() = default;

    // The question dialog (buttons "Si", "No", optionally "Tutti" and
    // "Annulla"): 1, 2, 3, or 0 for "Annulla" and the close box.
    virtual int question(const QString& title, const QString& text, bool all, bool cancel) = 0;
    // The same dialog with the single button "&Ok".
    virtual void notice(const QString& title, const QString& text) = 0;
    // The platform's standard message box with one OK button.
    virtual void messageBox(const QString& text) = 0;
    // The platform's standard confirmation box (No / OK): true on OK.
    virtual bool confirm(const QString& text) = 0;
    // The error box: text already composed ("ERRORE: ..."), one OK button.
    virtual void errorBox(const QString& text) = 0;
    // The system's default sound.
    virtual void beep() = 0;
    // The language window on its language page: the chosen language number
    // 1 to 6, or 0 when it was cancelled. Not pure, so services without such
    // a window (the silent one, and the window-based one until the language
    // window is built) answer 0, which leaves the language unset (Italian).
    virtual int chooseLanguage() { return 0; }
};

// The service in use. Until one is installed, a silent one answers every
// question with 0 and every confirmation with false.
DialogService& dialogs();
// Installs a service (not owned); nullptr restores the silent one.
void setDialogService(DialogService* service);

} // namespace bralvo
