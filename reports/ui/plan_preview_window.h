// The plan preview window "Anteprima di Stampa". In drawing mode it shows
// one cutting plan drawn by the plan renderer, with zoom, text size and the
// view toggles, redrawing at every change; in page mode it shows a ready page
// picture (BitmapPagina) or the report's pages one under the other, optionally with the pointer position in millimetres
// as its hint. In both modes the picture can be copied to the clipboard or
// saved as a picture file. The zoom, text size and measure font size chosen
// here are the preview's own: they are put back when it closes.
#pragma once

#include "reports/page_pictures.h"
#include "reports/plan_view_inputs.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <cstdint>

class QAction;
class QMenu;
class QToolButton;

namespace bralvo {

class PlanViewWidget;

// The kinds of the save commands: 1 monochrome (1-bit BMP), 2 colours
// (8-bit BMP), 3 colours "16 bit" (a 24-bit BMP: the format has no 16-bit
// colours that every reader shows alike), 4 the picture as it is (24-bit
// BMP). A file name ending in ".png" is written as PNG in the same colours;
// any other name gets the extension ".bmp".
enum TipoSalvataggio { SalvaMonocromatica = 1, Salva8Bit = 2, Salva16Bit = 3, SalvaColori = 4 };
// The name the picture of a kind is written under.
QString NomeFileImmagine(const QString& scelto);
// Writes the picture in the colours of the kind; false when it could not be
// written.
bool SalvaImmagine(const QImage& immagine, int tipo, const QString& file);

// What the window shows for one call.
struct rAnteprima {
    bool Disegno = true;     // drawing mode; false: page mode
    bool Coordinate = false; // page mode: the pointer position as the hint
    QString Didascalia;      // caption handed to the renderer
    double ScalaX = 1, ScalaY = 1, OffsetX = 0, OffsetY = 0;
    double Diagonale = 0; // kept for the caller, never read
    int64_t Piano = 0;
    OpzioniDisegno Opzioni;
};

class TFormAntpSt final : public QDialog {
    Q_OBJECT
public:
    TFormAntpSt(const rAnteprima& dati, QWidget* parent = nullptr);

    // Redraws the plan in drawing mode.
    void RidisegnaAnteprima();
    // The commands of the menu and the buttons.
    void ZoomMeno();
    void ZoomPiu();
    void ImpostaZoom(double zoom);
    void DimensioniNormali();
    void CarattereMeno();
    void CaratterePiu();
    void ImpostaCarattere(double fattore);
    void CopiaInAppunti();
    // Asks the file name and saves the picture in the kind's colours.
    void Salva(int tipo);
    // The view toggles as the menu holds them.
    OpzioniDisegno Opzioni() const;

    PlanViewWidget* ScrollBox1 = nullptr;
    QWidget* Panel1 = nullptr;
    QToolButton* SpeedButton1_zoomMeno = nullptr;
    QToolButton* SpeedButton2_zoomPiu = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton5_CarMeno = nullptr;
    QToolButton* SpeedButton6_CarPiu = nullptr;
    QToolButton* SpeedButton4_Esci = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiainappunti1 = nullptr;
    QAction* Salvaimmagine1 = nullptr;
    QAction* Salvaimmagineacolori1 = nullptr;
    QAction* Salvaimmagineacolori16bit1 = nullptr;
    QAction* Salvaimmagineacolori32bit1 = nullptr;
    QMenu* Zoom1 = nullptr;
    QAction* Riduci1 = nullptr;
    QAction* Ingrandisci1 = nullptr;
    QAction* Normale1 = nullptr;
    QAction* RiduciCarattere1 = nullptr;
    QAction* IngrandisciCarattere1 = nullptr;
    QMenu* Carattere1 = nullptr;
    QAction* VisualizzaPezzi1 = nullptr;
    QAction* VisualizzaResti1 = nullptr;
    QAction* VisualizzaTagli1 = nullptr;
    QAction* VisualizzaScritte1 = nullptr;
    QAction* VisualizzaColori1 = nullptr;
    QAction* VisualizzaFoto1 = nullptr;
    QAction* Chiudi1 = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void traduci();
    void mostraCoordinate(QPoint posizione);

    rAnteprima m_dati;
    bool m_mostrata = false;
};

// Shows the preview modally (drawing mode: the plan; page mode: BitmapPagina,
// or else the pages of PagineBitmap one under the other, nothing at all when
// there is neither). ZoomDisegno, FattoreTesto and
// CarattereMisure are what they were when it returns.
void AnteprimaDisegno(const rAnteprima& dati);

} // namespace bralvo
