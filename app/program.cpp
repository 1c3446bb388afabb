// The program's start-up order and message loop; see program.h.
#include "program.h"

#include "availability_window.h"
#include "links.h"
#include "main_window.h"
#include "materials_window.h"
#include "template_editor_window.h"
#include "text_report_window.h"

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
