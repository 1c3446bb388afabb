// Program entry: creates the application and the long-lived windows in their
// order (the main window, whose creation reads the settings, then the
// materials window, the text-report window, the availability summary and the
// print-template editor), then runs the message loop until the main window
// closes.
//
// BRALVO_NO_DIALOGS: when this environment variable is set and not empty,
// nothing that waits for a person is shown. Any question, notice, message,
// error box or file dialog, and any modal window, ends the program at once
// with exit status 3 and one line on the standard error naming it. Tests of
// unattended starts run the program this way, so a start that would stop
// for a person fails instead of hanging.
#include "about_box.h"
#include "availability_window.h"
#include "cost_window.h"
#include "export_window.h"
#include "information_window.h"
#include "label_window.h"
#include "links.h"
#include "machine_exports.h"
#include "main_window.h"
#include "materials_table.h"
#include "materials_window.h"
#include "number_format.h"
#include "optimisation_type_window.h"
#include "parameters_window.h"
#include "photo_services.h"
#include "plan_catalogue_window.h"
#include "plan_output_commands.h"
#include "plan_summary_window.h"
#include "services.h"
#include "tabular_report_window.h"
#include "tables.h"
#include "working_folders_window.h"
#include "text_import_window.h"
#include "earlier_versions_window.h"
#include "template_editor_window.h"
#include "text_report_window.h"
#include "ui/calculator_window.h"
#include "ui/grid_dialogs.h"
#include "ui/grid_view.h"
#include "ui/login_window.h"
#include "ui/named_config_window.h"
#include "ui/qt_dialog_service.h"
#include "ui/wait_window.h"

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
    bralvo::InstallaCollegamenti();

    int rc = 0;
    {
        bralvo::TForm1 form1(app.arguments().mid(1));
        bralvo::TFormTabMat formTabMat;
        bralvo::ApriTabellaMateriali = [&formTabMat](const QString& titolo, bool gestione, bool tutti) {
            return formTabMat.Apri(titolo, gestione, tutti);
        };
        bralvo::TFormAnteprimaSt formAnteprimaSt;
        bralvo::TFormRiepil formRiepil;
        bralvo::TFormModPdP formModPdP;
        form1.show();
        rc = app.exec();
    }
    bralvo::ApriTabellaMateriali = {};
    bralvo::setDialogService(nullptr);
    return rc;
}
