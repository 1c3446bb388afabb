// The "Dati" page of the main window: the stock table on the left and the
// order table on the right, each with its title bar, its grid, its side
// panel (column help or order summary) beside the photo frame that shows
// the photo of the current material, and its totals line. The widgets only show the grids and what
// rTabelleDati keeps of them; a change of the current cell, a click and the
// loss of focus reach the rules of mainwindow/tables.h.
#pragma once

#include "mainwindow/tables.h"

#include <QString>
#include <QWidget>

class QLabel;
class QMouseEvent;
class QTextEdit;
class QSplitter;
class QToolBar;

namespace bralvo {

class GridView;
class TFrameVsFt;

class VistaTabelleDati : public QWidget {
    Q_OBJECT
public:
    explicit VistaTabelleDati(rTabelleDati& tabelle, QWidget* parent = nullptr);
    ~VistaTabelleDati() override;

    // Shows the totals, side panels, photos, file names and titles kept in
    // the tables; called whenever they change.
    // Widths of the two photo panels from the stored ones and the stock
    // side's bottom panel.
    void DimensionaFoto();
    void Aggiorna();
    // The file name of a table shown again in its title bar, when it has one.
    void MostraNomeFile(bool commessa);

    QSplitter* Splitter1 = nullptr;
    // The tool bars of the title bars, filled by the window from its command
    // table.
    QToolBar* ToolBar2 = nullptr;
    QToolBar* ToolBar3 = nullptr;
    // Stock side.
    QWidget* Panel1 = nullptr;
    QLabel* StaticText_nf_pan = nullptr;
    QLabel* Label1 = nullptr;
    GridView* StringGrid_pan = nullptr;
    QWidget* Panel5 = nullptr; // bottom panel: side panel and photo
    QSplitter* Splitter_Pan = nullptr;
    QTextEdit* RichEdit_pan = nullptr;
    TFrameVsFt* FrameVsFt1_pan = nullptr; // the photo frame in the photo panel
    QLabel* Label_RpPan = nullptr;
    // Order side.
    QWidget* Panel2 = nullptr;
    QLabel* StaticText_nf_ord = nullptr;
    QLabel* Label2 = nullptr;
    GridView* StringGrid_ord = nullptr;
    QWidget* Panel5_ord = nullptr;
    QSplitter* Splitter_Ord = nullptr;
    QTextEdit* RichEdit_ord = nullptr;
    TFrameVsFt* FrameVsFt1_Ord = nullptr;
    QLabel* Label_RpOrd = nullptr;

signals:
    // A right click in a table asks for its pop-up menu at a screen point.
    void menuTabella(bool commessa, const QPoint& punto);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void creaLato(bool commessa);
    bool tastoTabella(bool commessa, int tasto);
    bool doppioClic(bool commessa, QMouseEvent* evento);
    void statoFoto(bool commessa);

    rTabelleDati& m_tabelle;
    QString m_fotoCaricata[2];
    QString m_pannelloCaricato[2]; // what each side panel shows, to load a page once
    bool m_fotoDimensionate = false;
};

} // namespace bralvo
