// Placeholder: replaced by the real windows.
#include "qt_dialog_service.h"

#include <QApplication>
#include <QMessageBox>

namespace bralvo {

int QtDialogService::question(const QString&, const QString&, bool, bool) { return 0; }
void QtDialogService::notice(const QString&, const QString&) {}
void QtDialogService::messageBox(const QString& text) { QMessageBox::information(nullptr, QString(), text); }
bool QtDialogService::confirm(const QString&) { return false; }
void QtDialogService::errorBox(const QString& text) { QMessageBox::critical(nullptr, QString(), text); }
void QtDialogService::beep() { QApplication::beep(); }

} // namespace bralvo
