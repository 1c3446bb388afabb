// The working-folders dialog "Cartella di Lavoro": the archive, PDF, DXF and
// text-export folders, each with its chooser and its default. The rules live
// in working_folders.h; the window only shows and edits the four texts.
#pragma once

#include "settings/working_folders.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace bralvo {

class TFormDirLav final : public QDialog {
    Q_OBJECT
public:
    explicit TFormDirLav(QWidget* parent = nullptr);

    rCampiCartelle Campi() const;

    QLabel* Label1 = nullptr; // the program folder
    QLabel* Label6 = nullptr; // the data folder
    QLineEdit* Edit_DirServer = nullptr;
    QLineEdit* Edit_DirPdf = nullptr;
    QLineEdit* Edit_Dxf = nullptr;
    QLineEdit* Edit_Exp = nullptr;
    QPushButton* Seleziona[4]{};
    QToolButton* Predefinita[4]{};
    QPushButton* BitBtn_OK = nullptr;
    QPushButton* BitBtn_Annulla = nullptr;

private:
    // The folders as stored when the dialog opened, to give back the stored
    // spelling of the fields left as shown.
    rCampiCartelle m_memorizzati;
};

// Shows the dialog on the folders re-read from "DirLavoro.DAT"; true when
// "OK" changed the archive, PDF or DXF folder (the main window then reloads
// what lives there).
bool FinestraCartelleLavoro();

} // namespace bralvo
