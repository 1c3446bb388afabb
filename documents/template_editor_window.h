// The print-template editor. The program entry creates it once, fifth, and it
// lives for the whole run; for now it is an empty shell that holds its place
// in that order until the print templates are built.
#pragma once

#include <QDialog>

namespace bralvo {

class TFormModPdP final : public QDialog {
    Q_OBJECT
public:
    explicit TFormModPdP(QWidget* parent = nullptr);
};

} // namespace bralvo
