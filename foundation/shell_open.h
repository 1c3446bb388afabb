// The shell's actions as the program asks for them: a document handed to
// its program, a folder shown in the file manager, an address opened in the
// browser, a program started. The desktop may have nothing to do them with
// (no launcher, no browser); the user is then told what could not be opened
// instead of seeing nothing happen.
#pragma once

#include <QString>

namespace bralvo {

// Each: true when the desktop took it; false after the message naming the
// document, folder, address or program that could not be opened.
bool ApriDocumentoDesktop(const QString& percorso);
bool MostraCartellaDesktop(const QString& cartella);
bool ApriIndirizzoDesktop(const QString& indirizzo);
bool AvviaProgrammaDesktop(const QString& programma, const QString& cartellaLavoro);

} // namespace bralvo
