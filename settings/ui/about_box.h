// The about box "Versione": the program's name, version and date, the
// maker's notice, contact line, site and e-mail, the video courses and the
// online updates, the automatic test and the box that shows it at start-up.
// The texts and addresses come from the one place that keeps them
// (maker_addresses.h); a link without its address is not shown.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace bralvo {

class TAboutBox final : public QDialog {
    Q_OBJECT
public:
    // `data`: the date of the program's file, blank when unknown.
    explicit TAboutBox(const QString& data, QWidget* parent = nullptr);

    bool Test = false; // closed through "Test"

    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Avviso = nullptr;
    QLabel* Comments = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label_acq = nullptr;
    QPushButton* Button1_YouTube = nullptr;
    QPushButton* BitBtn_Test = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
};

// Shows the box; the show-at-start-up box is kept in the last-run state
// however the box is closed. True only when "Test" closed it.
bool FinestraVersione(const QString& dataProgramma);

} // namespace bralvo
