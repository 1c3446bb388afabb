// Item photos without windows: where the photo of a material or an ordered
// item lives, the files that carry a picture between the photo commands, and
// the arithmetic that fits a picture into a panel or a window. A code has a
// photo exactly when its file exists; nothing else is stored.
#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace bralvo {

// The full path of the code's photo (the file need not exist): the code
// reduced to blanks, "-", "_", digits and the letters A-Z and a-z, ".jpg", in
// the photo folder.
QString FileFotoArticolo(const QString& codice);

// The files a pasted clipboard picture passes through on its way to a JPEG
// photo: "Image.bmp", then "Image.jpg", in the data folder.
QString FileAppuntiBmp();
QString FileAppuntiJpg();

// Where a picture goes inside a panel or window, in the panel's pixels.
// `Adattata` is set when the picture is drawn stretched to this size rather
// than at its natural size. Left and top are negative when the picture is
// larger than the panel.
struct rPosFoto {
    int Sinistra = 0;
    int Alto = 0;
    int Larghezza = 0;
    int Altezza = 0;
    bool Adattata = false;
    bool operator==(const rPosFoto&) const = default;
};

// The photo frame's placement: a picture larger than the panel either way is
// scaled to the panel less 4 pixels along the side it overflows most, keeping
// its proportions; a smaller one keeps its size; then it is centred. No
// placement for a picture without a size (an unreadable file).
std::optional<rPosFoto> CentraFotoInPannello(QSize foto, QSize pannello);

// The photo viewer's placement: with `adatta` the picture is scaled, up or
// down, to fit the window less 4 pixels keeping its proportions; without it
// it keeps its natural size. Then it is centred. No placement for a picture
// without a size.
std::optional<rPosFoto> AdattaFotoAFinestra(QSize foto, QSize finestra, bool adatta);

} // namespace bralvo
