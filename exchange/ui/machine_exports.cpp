// The two machine exports installed into the main window's hooks (see machine_exports.h).
#include "exchange/ui/machine_exports.h"

#include "exchange/ui/saw_export_window.h"
#include "exchange/ui/xsmart_export_window.h"

namespace bralvo {

void InstallaEsportazioniMacchine(std::function<QString(const StringGrid&, bool)>& xsmart,
                                  std::function<void(const QString&)>& cursal)
{
    xsmart = [](const StringGrid& risultati, bool diretto) { return EsportazioneCsvXSmart(risultati, diretto); };
    cursal = [](const QString& nome) { EsportazioneUdfCursal(nome); };
}

} // namespace bralvo
