// Pasting into the multi-line text boxes from a clipboard that holds
// nothing. Qt 6.4's text boxes (QTextEdit, QPlainTextEdit) take the first
// format of the clipboard's data without looking whether there is one: an
// empty clipboard, which is what X hands out while no program owns it, ends
// the program at the paste key. One guard over the whole application keeps
// that key from every text box of every window, the ones made later too.
#pragma once

namespace bralvo {

// Installs the guard on the application, once (later calls do nothing);
// without an application yet, the next call installs it. Called with the
// foundation's links, before any window exists.
void InstallaGuardiaIncolla();

} // namespace bralvo
