// The photo services handed to the main window's hooks.
#include "photo_services.h"

#include "item_photos.h"
#include "photo_frame.h"

#include <QLabel>

namespace bralvo {

void InstallaServiziFoto(ServizioFileFoto& fileFoto, ServizioLeggiFoto& leggiFoto)
{
    fileFoto = [](const QString& codice) { return FileFotoArticolo(codice); };
    leggiFoto = [](QWidget* cornice, const QString& foto) {
        if (auto* frame = qobject_cast<TFrameVsFt*>(cornice))
            frame->LeggiFoto(foto, true);
        else
            LeggiFotoEtichetta(qobject_cast<QLabel*>(cornice), foto);
    };
}

} // namespace bralvo
