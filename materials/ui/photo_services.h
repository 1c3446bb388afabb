// The photo service other windows reach through a hook: the path of a
// code's photo. The main window keeps it as a function value; the program
// entry hands that value here to be set, so this library needs nothing of
// the main window.
#pragma once

#include <QString>

#include <functional>

namespace bralvo {

using ServizioFileFoto = std::function<QString(const QString& codice)>;

// Sets `fileFoto` to the photo path of a code.
void InstallaServiziFoto(ServizioFileFoto& fileFoto);

} // namespace bralvo
