// The document preview "Anteprima di Stampa": the page the template
// renderer drew into BitmapDocumento, with the millimetre coordinates of the
// clicked point, the copy to the clipboard, the page saved as a bitmap in
// four colour depths, and "Modifica Modulo", which the caller reads back.
#pragma once

#include <QDialog>
#include <QPoint>

class QAction;
class QLabel;
class QScrollArea;

namespace bralvo {

// Read by the caller after the window closed.
extern bool ModificaModuloScelta;
extern int64_t PuntoXDocumento;
extern int64_t PuntoYDocumento;
// The name the save dialog proposes; set by the caller, replaced by every
// save.
extern QString UltimaImmagineDocumento;

// The point in mm of a pixel of the page, with the window's scales and
// offsets; a zero scale gives 0.
QPoint PuntoDocumento(QPoint pixel);

class TFormAntpStDoc final : public QDialog {
    Q_OBJECT
public:
    TFormAntpStDoc(bool modifica, const QString& titolo, QWidget* parent = nullptr);

    // A mouse button released over the page at a pixel of it.
    void PuntoRilasciato(QPoint pixel);
    void CoordinatePunto();
    void ModificaModulo();
    void CopiaInAppunti();
    // The four save items: SalvaMonocromatica ... SalvaColori.
    void Salva(int tipo);

    QLabel* Image1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QAction* ModificaModulo1 = nullptr;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
};

// Shows BitmapDocumento modally (nothing when there is none). The fifth
// value less 2, when above 1, is taken off both coordinates too.
void AnteprimaDocumento(bool modifica, const QString& titolo, double scalaX, double scalaY, double offsetX,
                        double offsetY, double scostamento);

} // namespace bralvo
