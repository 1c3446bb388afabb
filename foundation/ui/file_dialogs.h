// The platform's open, save and colour dialogs and the desktop's "open with
// the associated program", as the window-based dialog service shows them. The
// rules on names, folders and filters are applied before these are called
// (foundation/file_choice.h); here they are only shown.
#pragma once

#include "foundation/dialog_service.h"

#include <QColor>
#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

namespace bralvo {

// Qt's own file window in the program's language beyond its translated
// captions: sizes and dates in the program's locale, and columns as wide as
// their translated titles and types. Nothing for a desktop's own window.
void fitFileDialogToLanguage(QFileDialog& dialog);
// A file dialog ready to be shown, fitted to the language as above: title, starting folder, proposed name and
// filter (Qt's form) set; the save dialog never asks before overwriting,
// since the caller may still change the name it gets.
std::unique_ptr<QFileDialog> prepareFileDialog(QWidget* parent, bool save, const QString& title,
                                               const QString& folder, const QString& fileName,
                                               const QString& filter);
// Shows the dialog modally over the active window: the chosen path, or an
// empty text when cancelled.
QString runFileDialog(bool save, const QString& title, const QString& folder, const QString& fileName,
                      const QString& filter);

// The program's colour values (0x00BBGGRR) and Qt's colours.
QColor toQColor(int color);
int fromQColor(const QColor& color);
// The colour dialog starting at `color`: the chosen colour, -1 when
// cancelled, -2 when the dialog gave no valid colour.
int runColorDialog(int color);
// The font dialog with underline and strike-out; the colour passes through.
bool runFontDialog(FontScelto& font);

// Asks the desktop to open the file with its associated program; false when
// it could not be handed over.
bool openWithAssociatedProgram(const QString& path);

} // namespace bralvo
