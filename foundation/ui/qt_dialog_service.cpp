// The dialog service of the running program: questions and notices in the
// program's own window, message, confirmation and error boxes from the
// platform's standard message box, centred on the screen.
#include "foundation/ui/qt_dialog_service.h"

#include "foundation/translation.h"
#include "foundation/ui/file_dialogs.h"
#include "foundation/ui/form_domand.h"
#include "foundation/ui/language_window.h"
#include "foundation/ui/mode_chooser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace bralvo {

namespace {

// A message box with no parent, titled with the application's display name. It starts with no
// buttons, so whoever creates it sets them before exec, which then blocks until the user answers.
class ScreenCentredBox final : public QMessageBox {
public:
    ScreenCentredBox(Icon icon, const QString& text)
        : QMessageBox(icon, QGuiApplication::applicationDisplayName(), text, NoButton)
    {
        // Left to its default, the box guesses the format and would render text that looks like
        // markup, so a message quoting "<b>" would lose those characters. Plain text shows them as
        // written.
        setTextFormat(Qt::PlainText);
    }

protected:
    // The box sizes itself only when shown, so it is centred here.
    void showEvent(QShowEvent* event) override
    {
        // The base handler goes first because it gives the box its final size. Centring before it
        // would work from the wrong width and height.
        QMessageBox::showEvent(event);
        centreWindowOn(this, nullptr);
    }
};

// Shared by messageBox and errorBox, which differ only in the icon. With Ok as the single button
// there is no answer to return.
void showOkBox(QMessageBox::Icon icon, const QString& text)
{
    ScreenCentredBox box(icon, text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace

int QtDialogService::question(const QString& title, const QString& text, bool all, bool cancel)
{
    return mostraDomanda(title, text, all, cancel);
}

void QtDialogService::notice(const QString& title, const QString& text) { mostraAvviso(title, text); }

void QtDialogService::messageBox(const QString& text) { showOkBox(QMessageBox::NoIcon, text); }

// True only for Ok. Enter takes Ok as the default button, while Esc or closing the window counts
// as No, so leaving without choosing never confirms.
bool QtDialogService::confirm(const QString& text)
{
    ScreenCentredBox box(QMessageBox::Question, text);
    box.setStandardButtons(QMessageBox::No | QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    // The answer is found by comparing button pointers, which belong to the box, so this must run
    // while the box still exists.
    return box.clickedButton() == box.button(QMessageBox::Ok);
}

// Answers 1 for Ok, 2 for No and 0 for Cancel. Esc and closing the window count as Cancel, so they
// also give 0, unlike confirm, where they mean No.
int QtDialogService::confirmOkNoCancel(const QString& text)
{
    ScreenCentredBox box(QMessageBox::Question, text);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Ok))
        return 1;
    return box.clickedButton() == box.button(QMessageBox::No) ? 2 : 0;
}

void QtDialogService::errorBox(const QString& text) { showOkBox(QMessageBox::Critical, text); }

void QtDialogService::beep() { QApplication::beep(); }

// 0 stands for a choice that was not made. Otherwise the answer is the global LinguaCorrente, read
// only after ScegliLingua has returned true.
int QtDialogService::chooseLanguage() { return ScegliLingua() ? LinguaCorrente : 0; }

bool QtDialogService::chooseMode(int& pagina) { return MostraSceltaModo(pagina); }

QString QtDialogService::chooseOpenFile(const QString& title, const QString& folder, const QString& fileName,
                                        const QString& filter)
{
    return runFileDialog(false, title, folder, fileName, filter);
}

QString QtDialogService::chooseSaveFile(const QString& title, const QString& folder, const QString& fileName,
                                        const QString& filter)
{
    return runFileDialog(true, title, folder, fileName, filter);
}

QStringList QtDialogService::chooseOpenFiles(const QString& title, const QString& folder, const QString& filter)
{
    const auto dialog = prepareFileDialog(QApplication::activeWindow(), false, title, folder, QString(), filter);
    // The dialog comes prepared for opening, and this mode then lets the user pick several files,
    // each of which must exist. It has to be set before exec.
    dialog->setFileMode(QFileDialog::ExistingFiles);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles();
}

int QtDialogService::chooseColor(int color) { return runColorDialog(color); }
bool QtDialogService::chooseFont(FontScelto& font) { return runFontDialog(font); }

QString QtDialogService::chooseFolder(const QString& title, const QString& folder)
{
    QFileDialog dialog(QApplication::activeWindow(), title, folder);
    fitFileDialogToLanguage(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // The list is checked for being empty before front() is called on it, since front() on an
    // empty list is undefined. Cancelling gives a null string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

bool QtDialogService::openDocument(const QString& path) { return openWithAssociatedProgram(path); }

bool QtDialogService::exploreFolder(const QString& folder) { return openWithAssociatedProgram(folder); }

bool QtDialogService::openWebPage(const QString& address) { return QDesktopServices::openUrl(QUrl(address)); }

bool QtDialogService::startProgram(const QString& program, const QString& workingFolder)
{
    // The program gets an empty argument list, and its name is not split at spaces, so "tool -x"
    // would be looked up as one file name. True means only that it started: it runs on
    // independently, and its exit code is not seen.
    return QProcess::startDetached(program, {}, workingFolder);
}

} // namespace bralvo
