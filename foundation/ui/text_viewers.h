// The text viewers: the rich-text viewer of manuals, notes and logs
// (`VisualizzaFile`), the plain-text viewer and editor (`VisualizzaTesto`),
// and the loading of a numbered rich-text help page into another window's
// text control (`CaricaTestoRich`). Every file is read by its content
// (RTF, HTML or plain text) and written back in the form it was read.
#pragma once

#include <QString>

class QTextEdit;

namespace bralvo {

// The zoom after one press of "Zoom +" or "Zoom -", in percent: steps of 20,
// never below 40.
int ZoomSuccessivo(int zoom, bool aumenta);

// The rich-text viewer, modal. A missing file is reported in the error box
// and the viewer shows "Manuale Programma non trovato.". In maintenance mode
// the caption names the path and "Salva" writes the text back.
void VisualizzaFile(const QString& didascalia, const QString& file, bool stampabile);
// The rich-text viewer with caption "Help" and printing; nothing for an
// empty path.
void VisualizzaHelp(const QString& file);

// The plain-text viewer, modal; with `modificabile` an editor whose "OK"
// writes the lines back with each run of blanks made one. A file that
// cannot be read shows the caption as its only line. With `tieniFont` the
// memo keeps its fixed-pitch font.
void VisualizzaTesto(const QString& didascalia, const QString& file, bool modificabile, bool stampabile,
                     bool tieniFont = false);

// Loads the help page base + number (two digits at least) + ".rtf" from the
// rich-text help folder into the control; the path when it exists, else the
// control is emptied (in maintenance mode it shows the missing path) and the
// answer is empty.
QString CaricaTestoRich(const QString& base, int numero, QTextEdit& controllo);
// The same for a caller that needs no path.
inline void CaricaTestoRichSemplice(const QString& base, int numero, QTextEdit& controllo)
{
    CaricaTestoRich(base, numero, controllo);
}
// Loads a help file by its path the same way; true when it exists.
bool CaricaFileTestoRich(const QString& file, QTextEdit& controllo);
// The same for a help pane that must say when its page is missing: the pane
// then reads the missing path followed by "non trovato", in any mode.
bool CaricaPaginaHelp(const QString& file, QTextEdit& controllo);

} // namespace bralvo
