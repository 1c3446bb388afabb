// Program entry: creates the application and the long-lived windows in their
// order (the main window, whose creation reads the settings, then the
// materials window, the text-report window, the availability summary and the
// print-template editor), then runs the message loop until the main window
// closes.
#include "availability_window.h"
#include "main_window.h"
#include "materials_window.h"
#include "optimisation_type_window.h"
#include "photo_services.h"
#include "services.h"
#include "template_editor_window.h"
#include "text_report_window.h"
#include "ui/grid_dialogs.h"
#include "ui/grid_view.h"
#include "ui/named_config_window.h"
#include "ui/qt_dialog_service.h"
#include "ui/wait_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Bralvo"));

    bralvo::QtDialogService dialogs;
    bralvo::setDialogService(&dialogs);
    bralvo::InstallaFinestraAttesa();
    bralvo::InstallaFinestreGriglia();
    bralvo::InstallaServiziGriglia();
    bralvo::InstallaFinestraConfigurazioni();
    bralvo::InstallaFinestraTipoOttimizzazione();
    bralvo::InstallaServiziFoto(bralvo::FileFotoArticolo, bralvo::LeggiFoto);

    int rc = 0;
    {
        bralvo::TForm1 form1(app.arguments().mid(1));
        bralvo::TFormTabMat formTabMat;
        bralvo::TFormAnteprimaSt formAnteprimaSt;
        bralvo::TFormRiepil formRiepil;
        bralvo::TFormModPdP formModPdP;
        form1.show();
        rc = app.exec();
    }
    bralvo::setDialogService(nullptr);
    return rc;
}
