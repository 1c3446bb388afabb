// The preview and printer ends of a label run (see label_print.h).
#include "documents/ui/label_print.h"

#include "documents/label_run.h"

#include "reports/print/ui/print_printer.h"
#include "reports/ui/plan_preview_window.h"

#include "foundation/working_mode.h"

#include <QPrintDialog>
#include <QPrinter>

namespace bralvo {

// Draws one label run on one of two targets, the page bitmap for the preview or the program's
// printer. A ChiediStampante hook, when set, answers in place of the Qt print dialog.
bool AvviaStampaEtichette(bool anteprima, const rOpzioniEtichette& opzioni)
{
    if (anteprima) {
        DestinazioneImmagine bitmap(&BitmapPagina);
        return AnteprimaEtichette(bitmap, opzioni, LarghezzaSchermoMax());
    }
    QPrinter& stampante = StampanteProgramma();
    bool confermato = false;
    if (ChiediStampante) {
        confermato = ChiediStampante(stampante);
    } else {
        QPrintDialog dialogo(&stampante);
        dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
        confermato = dialogo.exec() == QDialog::Accepted;
    }
    if (!confermato)
        return false;
    // Opened only after the confirmation, so it takes the printer as the dialog left it.
    DocumentoStampante documento(stampante);
    return StampaEtichetteSu(documento, opzioni);
}

} // namespace bralvo
