// The availability summary "Riepilogo". The program entry creates it once,
// fourth, and it lives for the whole run; for now it is an empty shell that
// holds its place in that order until the run control is built.
#pragma once

#include <QDialog>

namespace bralvo {

class TFormRiepil final : public QDialog {
    Q_OBJECT
public:
    explicit TFormRiepil(QWidget* parent = nullptr);
};

} // namespace bralvo
