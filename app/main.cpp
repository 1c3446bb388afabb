// Program entry: creates the application, chooses the dialog service and
// runs the program (program.h) until the main window closes.
//
// BRALVO_NO_DIALOGS: when this environment variable is set and not empty,
// nothing that waits for a person is shown. Any question, notice, message,
// error box or file dialog, and any modal window, ends the program at once
// with exit status 3 and one line on the standard error naming it. Tests of
// unattended starts run the program this way, so a start that would stop
// for a person fails instead of hanging.
#include "app/program.h"
#include "foundation/ui/qt_dialog_service.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fermaSenzaDialoghi(const char* cosa, const QString& testo)
{
    std::fprintf(stderr, "bralvo: BRALVO_NO_DIALOGS: %s: %s\n", cosa, testo.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(3);
}

// The dialog service of BRALVO_NO_DIALOGS: every dialog ends the program.
class SenzaDialoghi final : public bralvo::DialogService {
public:
    int question(const QString&, const QString& text, bool, bool) override { fermaSenzaDialoghi("question", text); }
    void notice(const QString&, const QString& text) override { fermaSenzaDialoghi("notice", text); }
    void messageBox(const QString& text) override { fermaSenzaDialoghi("message", text); }
    bool confirm(const QString& text) override { fermaSenzaDialoghi("confirmation", text); }
    int confirmOkNoCancel(const QString& text) override { fermaSenzaDialoghi("confirmation", text); }
    void errorBox(const QString& text) override { fermaSenzaDialoghi("error", text); }
    void beep() override {}
    int chooseLanguage() override { fermaSenzaDialoghi("language window", QString()); }
    bool chooseMode(int&) override { fermaSenzaDialoghi("mode chooser", QString()); }
    QString chooseOpenFile(const QString& title, const QString&, const QString&, const QString&) override
    {
        fermaSenzaDialoghi("open dialog", title);
    }
    QString chooseSaveFile(const QString& title, const QString&, const QString&, const QString&) override
    {
        fermaSenzaDialoghi("save dialog", title);
    }
    QStringList chooseOpenFiles(const QString& title, const QString&, const QString&) override
    {
        fermaSenzaDialoghi("open dialog", title);
    }
    int chooseColor(int) override { fermaSenzaDialoghi("colour dialog", QString()); }
    bool chooseFont(bralvo::FontScelto& font) override { fermaSenzaDialoghi("font dialog", font.Nome); }
    QString chooseFolder(const QString& title, const QString&) override { fermaSenzaDialoghi("folder chooser", title); }
    bool openDocument(const QString& path) override { fermaSenzaDialoghi("document", path); }
    bool exploreFolder(const QString& folder) override { fermaSenzaDialoghi("folder", folder); }
    bool openWebPage(const QString& address) override { fermaSenzaDialoghi("web page", address); }
    bool startProgram(const QString& program, const QString&) override { fermaSenzaDialoghi("program", program); }
};

// ... and so does any modal window, whoever opens it.
class FinestreModaliVietate final : public QObject {
protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show && oggetto->isWidgetType()) {
            const auto* w = static_cast<QWidget*>(oggetto);
            if (w->isWindow() && w->isModal())
                fermaSenzaDialoghi("modal window", w->objectName() + QStringLiteral(" \"") + w->windowTitle()
                                                       + u'"');
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Bralvo"));

    bralvo::QtDialogService dialogs;
    SenzaDialoghi senzaDialoghi;
    FinestreModaliVietate modaliVietate;
    const bool nessunDialogo = !qEnvironmentVariableIsEmpty("BRALVO_NO_DIALOGS");
    bralvo::setDialogService(nessunDialogo ? static_cast<bralvo::DialogService*>(&senzaDialoghi) : &dialogs);
    if (nessunDialogo)
        app.installEventFilter(&modaliVietate);
    const int rc = bralvo::EseguiProgramma({app.arguments().mid(1), {}});
    bralvo::setDialogService(nullptr);
    return rc;
}
