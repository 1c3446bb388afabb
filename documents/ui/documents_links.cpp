// The documents' links (see documents_links.h).
#include "documents/ui/documents_links.h"

#include "documents/ui/label_window.h"
#include "links/subsystem_links.h"

namespace bralvo {

void InstallaCollegamentiDocumenti() { InstallaFinestraEtichette(StampaEtichette); }

} // namespace bralvo
