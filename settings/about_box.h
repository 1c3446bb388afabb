// The about box "Versione": the program's name, version and date, the
// maker's notice, contact line, site and e-mail, the video courses and the
// online updates, the automatic test and the box that shows it at start-up.
// The texts and addresses come from the one place that keeps them
// (maker_addresses.h); an empty address opens nothing.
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

    QLabel* ProductName;
    QLabel* Version;
    QLabel* Avviso;
    QLabel* Comments;
    QLabel* Label1;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label_acq;
    QPushButton* Button1_YouTube;
    QPushButton* BitBtn_Test;
    QPushButton* BitBtn1;
    QCheckBox* CheckBox1;
};

// Shows the box; the show-at-start-up box is kept in the last-run state
// however the box is closed. True only when "Test" closed it.
bool FinestraVersione(const QString& dataProgramma);

} // namespace bralvo
