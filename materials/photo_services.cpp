// The photo services handed to the main window's hooks.
#include "photo_services.h"

#include "item_photos.h"

namespace bralvo {

void InstallaServiziFoto(ServizioFileFoto& fileFoto)
{
    fileFoto = [](const QString& codice) { return FileFotoArticolo(codice); };
}

} // namespace bralvo
