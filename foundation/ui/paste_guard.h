// Pasting into the multi-line text boxes (QTextEdit, QPlainTextEdit) from a
// clipboard or an X selection that holds nothing. Qt 6.4's text boxes read
// the first format of the data they paste without looking whether there is
// one, and X hands out data without a single format while no program owns
// the clipboard or the selection (a new display, or after the program that
// selected has closed): any paste then ends the program. The line boxes
// (and the spin and combo boxes and grid cells built on them) read the text
// alone and are safe.
// One guard over the whole application takes each way a text box pastes,
// in every window, the ones made later too: the paste keys, the middle
// click's paste of the selection, the context menu's "Paste" (whatever the
// clipboard held when the menu opened) and a drop. Each pastes the text
// formats the box reads, copied once from the clipboard, and nothing where
// there are none. A window's own paste command calls IncollaNelTesto.
#pragma once

#include <QClipboard>

class QWidget;

namespace bralvo {

// Installs the guard on the application, once (later calls do nothing);
// without an application yet, the next call installs it. Called with the
// foundation's links, before any window exists.
void InstallaGuardiaIncolla();

// Pastes the clipboard (or the selection) into the text box as the box's
// own paste does, at its cursor; nothing when it holds no text, or the box
// takes no text. Answers whether anything was pasted.
bool IncollaNelTesto(QWidget& scatola, QClipboard::Mode modo = QClipboard::Clipboard);

} // namespace bralvo
