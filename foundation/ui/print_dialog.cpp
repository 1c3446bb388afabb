// The print dialog behind its hook (see print_dialog.h).
#include "foundation/ui/print_dialog.h"

#include "foundation/links_registry.h"
#include "foundation/file_system.h"

#include <QPrintDialog>
#include <QPrinter>

namespace bralvo {

std::function<bool(QPrinter&)> ChiediStampante;
BRALVO_ELENCA_SOSTITUIBILE(ChiediStampante);

bool ChiediStampa(QPrinter& stampante, int pagine)
{
    if (pagine > 0) {
        stampante.setPrintRange(QPrinter::AllPages);
        stampante.setFromTo(1, pagine);
    }
    bool confermato = false;
    if (ChiediStampante) {
        confermato = ChiediStampante(stampante);
    } else {
        QPrintDialog dialogo(&stampante);
        if (pagine > 0) {
            dialogo.setMinMax(1, pagine);
            dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
        }
        dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
        confermato = dialogo.exec() == QDialog::Accepted;
    }
    // "Print to file" writes the file the user named, straight through Qt.
    if (confermato && refuseProtectedFile(stampante.outputFileName())) {
        stampante.setOutputFileName(QString());
        return false;
    }
    return confermato;
}

} // namespace bralvo
