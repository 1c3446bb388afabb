// The photo services handed to the main window's hooks.
#include "materials/ui/photo_services.h"

#include "materials/item_photos.h"

namespace bralvo {

void InstallaServiziFoto(ServizioFileFoto& fileFoto)
{
    fileFoto = [](const QString& codice) { return FileFotoArticolo(codice); };
}

} // namespace bralvo
