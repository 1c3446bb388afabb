/*
 * Assigns the two export hooks received by reference, replacing whatever they held, with lambdas
 * that hand their arguments on to the export functions.
 */
#include "machine_exports.h"

#include "saw_export_window.h"
#include "xsmart_export_window.h"

namespace bralvo {

void InstallaEsportazioniMacchine(std::function<void(const StringGrid&, bool)>& xsmart,
                                  std::function<void(const QString&)>& cursal)
{
    xsmart = [](const StringGrid& risultati, bool diretto) { EsportazioneCsvXSmart(risultati, diretto); };
    cursal = [](const QString& nome) { EsportazioneUdfCursal(nome); };
}

} // namespace bralvo
