// The program's start-up order and message loop; see program.h.
#include "app/program.h"

#include "app/links.h"
#include "cutting/ui/availability_window.h"
#include "documents/ui/template_editor_window.h"
#include "mainwindow/ui/main_window.h"
#include "materials/ui/materials_window.h"
#include "reports/ui/text_report_window.h"

#include <QApplication>

namespace bralvo {

int EseguiProgramma(const OpzioniProgramma& opzioni)
{
    // Every link first: each window decides at its creation what it offers.
    InstallaCollegamenti();

    int rc = 0;
    {
        TForm1 form1(opzioni.argomenti);
        TFormTabMat formTabMat;
        TFormAnteprimaSt formAnteprimaSt;
        TFormRiepil formRiepil;
        TFormModPdP formModPdP;
        form1.show();
        if (opzioni.avviato)
            opzioni.avviato(form1);
        rc = QApplication::exec();
    }
    return rc;
}

} // namespace bralvo
