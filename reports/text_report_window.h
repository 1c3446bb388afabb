// The text-report window. The program entry creates it once, third, and it
// lives for the whole run; for now it is an empty shell that holds its place
// in that order until the report printers are built.
#pragma once

#include <QDialog>

namespace bralvo {

class TFormAnteprimaSt final : public QDialog {
    Q_OBJECT
public:
    explicit TFormAnteprimaSt(QWidget* parent = nullptr);
};

} // namespace bralvo
