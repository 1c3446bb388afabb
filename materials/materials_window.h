// The materials window. The program entry creates it once, right after the
// main window, and it lives for the whole run; for now it is an empty shell
// that holds its place in that order until the materials table is built.
#pragma once

#include <QDialog>

namespace bralvo {

class TFormTabMat final : public QDialog {
    Q_OBJECT
public:
    explicit TFormTabMat(QWidget* parent = nullptr);
};

} // namespace bralvo
