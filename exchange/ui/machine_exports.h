// Installs the two machine exports into the hooks the main window calls.
#pragma once

#include "foundation/string_grid.h"

#include <QString>

#include <functional>

namespace bralvo {

void InstallaEsportazioniMacchine(std::function<QString(const StringGrid& risultati, bool diretto)>& xsmart,
                                  std::function<void(const QString& nomeOrdine)>& cursal);

} // namespace bralvo
