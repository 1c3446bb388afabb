// The one interface through which the program asks, tells and warns the user.
// The program installs a window-based implementation at start-up; tests
// install a scripted one that answers from a list and fails on any dialog it
// was not told to expect, so nothing ever waits for a person.
#pragma once

#include <QString>
#include <QStringList>

namespace bralvo {

// A font as the font dialog shows and returns it: face, style bits (1 bold,
// 2 italic, 4 underline, 8 strike-out), point size and colour value.
struct FontScelto {
    QString Nome;
    int Stile = 0;
    int Punti = 10;
    int Colore = 0;
    bool operator==(const FontScelto&) const = default;
};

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
    // The platform's standard confirmation box with OK, No and Cancel: 1 OK,
    // 2 No, 0 Cancel and the close box. Services without that box answer 0.
    virtual int confirmOkNoCancel(const QString& /*text*/) { return 0; }
    // The error box: text already composed ("ERRORE: ..."), one OK button.
    virtual void errorBox(const QString& text) = 0;
    // The system's default sound.
    virtual void beep() = 0;
    // The language window on its language page: the chosen language number
    // 1 to 6, or 0 when it was cancelled. Not pure, so services without such
    // a window (the silent one) answer 0, which leaves the language unset
    // (Italian).
    virtual int chooseLanguage() { return 0; }
    // The mode chooser, opened on `pagina` (0 linear, 1 rectangular): true
    // when the user confirmed, with `pagina` the page chosen. Services without
    // that window answer false and leave `pagina` as it is.
    virtual bool chooseMode(int& pagina)
    {
        (void)pagina;
        return false;
    }
    // The platform's open and save dialogs, starting in `folder` with
    // `fileName` proposed and `filter` in Qt's form ("Commesse (*.ord)"): the
    // chosen path, or an empty text when cancelled. The save dialog does not
    // ask before overwriting: the caller may still change the name it gets.
    virtual QString chooseOpenFile(const QString& /*title*/, const QString& /*folder*/, const QString& /*fileName*/,
                                   const QString& /*filter*/)
    {
        return {};
    }
    virtual QString chooseSaveFile(const QString& /*title*/, const QString& /*folder*/, const QString& /*fileName*/,
                                   const QString& /*filter*/)
    {
        return {};
    }
    // The open dialog with multiple selection of existing files: the chosen
    // paths in the dialog's order, or an empty list when cancelled.
    virtual QStringList chooseOpenFiles(const QString& /*title*/, const QString& /*folder*/,
                                        const QString& /*filter*/)
    {
        return {};
    }
    // The platform's folder chooser starting in `folder`: the chosen folder,
    // or an empty text when cancelled.
    virtual QString chooseFolder(const QString& /*title*/, const QString& /*folder*/) { return {}; }
    // The colour dialog with its custom colours shown, starting at `color`
    // (0x00BBGGRR, the program's colour values): the chosen colour, -1 when
    // cancelled; any other value outside 0..0xFFFFFF means the dialog failed.
    virtual int chooseColor(int /*color*/) { return -1; }
    // The font dialog starting at `font`: true and `font` changed when
    // confirmed, false and `font` untouched when cancelled.
    virtual bool chooseFont(FontScelto& /*font*/) { return false; }
    // Hands a file to the program the desktop associates with it; false when
    // that could not be done.
    virtual bool openDocument(const QString& /*path*/) { return false; }
    // Shows a folder in the desktop's file manager; false when that could not
    // be done.
    virtual bool exploreFolder(const QString& /*folder*/) { return false; }
    // Opens a web address in the desktop's browser; false when that could not
    // be done.
    virtual bool openWebPage(const QString& /*address*/) { return false; }
    // Starts a program detached from this one, with `workingFolder` as its
    // current folder (this program's own current folder stays as it is);
    // false when it could not be started.
    virtual bool startProgram(const QString& /*program*/, const QString& /*workingFolder*/) { return false; }
};

// The service in use. Until one is installed, a silent one answers every
// question with 0 and every confirmation with false.
DialogService& dialogs();
// Installs a service (not owned); nullptr restores the silent one.
void setDialogService(DialogService* service);

} // namespace bralvo
