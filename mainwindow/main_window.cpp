// The main window: for now its frame and caption.
#include "main_window.h"

#include "translation.h"

namespace bralvo {

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(DFT(QStringLiteral("Bralvo")));
    resize(1024, 700);
}

} // namespace bralvo
