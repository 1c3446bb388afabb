// Program entry: creates the application and the main window, then runs the
// message loop until the main window closes.
#include "folders.h"
#include "main_window.h"
#include "ui/qt_dialog_service.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Bralvo"));

    bralvo::QtDialogService dialogs;
    bralvo::setDialogService(&dialogs);
    bralvo::ImpostaCartelleBase(bralvo::CartellaProgrammaAvvio());

    bralvo::TForm1 mainWindow;
    mainWindow.show();
    const int rc = app.exec();
    bralvo::setDialogService(nullptr);
    return rc;
}
