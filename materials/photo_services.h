// The photo services other windows reach through hooks: the path of a
// code's photo and the showing of a photo in a frame. The main window keeps
// them as function values; the program entry hands those values here to be
// set, so this library needs nothing of the main window.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace bralvo {

using ServizioFileFoto = std::function<QString(const QString& codice)>;
using ServizioLeggiFoto = std::function<void(QWidget* cornice, const QString& foto)>;

// Sets `fileFoto` to the photo path of a code and `leggiFoto` to the
// showing of a photo file, fitted and centred, in a photo frame or in a
// plain label (the main window's table photos).
void InstallaServiziFoto(ServizioFileFoto& fileFoto, ServizioLeggiFoto& leggiFoto);

} // namespace bralvo
