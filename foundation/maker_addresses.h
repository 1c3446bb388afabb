// The web addresses of the program's maker: the support page, the download
// of the remote-assistance program, the online updates and the video
// courses. They are kept here only, so the Help commands and the about box
// read the same ones; an empty address makes its command do nothing.
#pragma once

#include <QString>

namespace bralvo {

struct rIndirizziProduttore {
    QString Assistenza;             // support page (store edition's remote assistance)
    QString DownloadTeleassistenza; // download of the remote-assistance program
    QString AggiornamentiOnline;    // online updates
    QString VideoCorsi;             // video courses
};

// The addresses in use; none is set in this build. Tests may set them.
inline rIndirizziProduttore& IndirizziProduttore()
{
    static rIndirizziProduttore indirizzi;
    return indirizzi;
}

} // namespace bralvo
