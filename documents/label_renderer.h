// The label renderer: places label n of a sheet, maps millimetres to device
// units, draws the sheet frames, and draws one label for one row of the label
// data table (its EAN, four pictures, the constants and the data fields, each
// with an optional Code 128) on the drawing target it is given: the preview
// bitmap or a printer page. The print run decides which label goes where.
#pragma once

#include "documents/label_parameters.h"
#include "reports/drawing_target.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <cstdint>
#include <utility>

namespace bralvo {

// The window values a run reads, as one plain record.
struct rOpzioniEtichette {
    int CopieEsatte = 1;          // "esattamente:" count
    bool CopiePerPezzi = false;   // "pari al valore del campo "Numero di pezzi""
    bool SaltaDuplicati = false;  // "Non considerare i Pezzi duplicati"
    bool PrimoFoglioUsato = false; // "Primo foglio etichette utilizzato in parte"
    int EtichetteUsate = 0;       // "Numero di etichette già utilizzate"
    bool Pausa = false;           // "Effettuare una pausa durante la stampa"
    int FogliPausa = 10;          // "ogni" n "fogli"
    bool SpazioDati = false;      // "Lo spazio dei dati"
    bool TaglioEtichette = true;  // "Il taglio delle etichette"
    bool DimensioneUtile = true;  // "Dimensione utile pagina"
    bool AncheInStampa = false;   // "anche in stampa"
    bool TroncaDati = false;      // "Tronca dati"

    bool operator==(const rOpzioniEtichette&) const = default;
};

// A label barcode keeps inside its label: its bars, and a quiet zone of
// ZonaQuietaEtichette modules after them, lie within the label's rectangle
// on the usable page. A symbol too wide at its module is drawn narrower,
// but never below ModuloMinimoEtichette: at 300 dpi that is still more than
// two and a half printer dots a module, so rounding to whole dots cannot
// make two bar widths alike, and a reader still tells them apart. A symbol
// that does not fit even then is left out.
inline constexpr double ModuloMinimoEtichette = 0.22;
inline constexpr int ZonaQuietaEtichette = 10;

// A rectangle in mm from the label origin; a side without a bound is
// infinite.
struct rRiquadroEtichetta {
    double Sinistra, Alto, Destra, Basso;
};

// Where a barcode goes: `moduli` modules from x, `anticipo` more drawn left
// of x (the leading digit of an EAN-13), bars from y to y + altezza, at
// `modulo` mm a module, inside `riquadro`. The bars are cut to the box's
// height; the start moves right when the symbol would begin left of the
// box. Disegna is false when no place is left or the module would have to
// go below the minimum (a module chosen below it is kept when it fits).
struct rPostoCodice {
    bool Disegna = false;
    double X = 0, Y = 0, Altezza = 0, Modulo = 0;
};
rPostoCodice PostoCodiceEtichetta(int64_t moduli, int64_t anticipo, double x, double y, double altezza,
                                  double modulo, const rRiquadroEtichetta& riquadro);

// Pixel size (width, height) of the preview bitmap of one sheet for a
// screen width. A usable width not above 0 gives a square bitmap rather than
// a division by it.
std::pair<int64_t, int64_t> DimensioneBitmapEtichette(int64_t larghezzaSchermo);

// The code of the edge-banding picture of a panel reference ("0123", "Nes",
// "012", ...) and the name of its file (edge or, in bar mode, 45-degree
// picture), looked up in the "Altri" folder first, then the program folder.
QString CodiceBordoEtichetta(const QString& riferimento);
QString FileBordoEtichetta(const QString& riferimento);

class DisegnoEtichette {
public:
    DisegnoEtichette(DestinazioneDisegno& destinazione, const rOpzioniEtichette& opzioni);
    // A printer run draws each sheet on the page its document gives.
    void CambiaDestinazione(DestinazioneDisegno& destinazione) { m_d = &destinazione; }

    bool anteprima() const { return m_anteprima; }
    // Scale and offset for the target (preview: the bitmap's width).
    void Scala();
    // The origin of label n of a sheet, counted from 1 along the rows.
    void Posizione(int64_t n);
    // The usable-page frame and the cut lines, as the options ask; opens a
    // new pass for the picture message.
    void Cornice();
    // The value of data field n for the current row.
    QString ValoreCampo(int n) const;
    // A text with its "[CPn]" and "[AGn]" tags replaced.
    QString SostituisciTag(const QString& testo) const;
    // One label of a data row at the current origin.
    void Etichetta(int riga, int copia);
    // Forgets the cached font style and colour, so the next text sets both.
    void DimenticaFont();

    void setCopieRiga(int64_t n) { m_copieRiga = n; }

    double scalaX() const { return m_scalaX; }
    double scalaY() const { return m_scalaY; }
    int64_t offset() const { return m_offset; }
    double origineX() const { return m_origineX; }
    double origineY() const { return m_origineY; }
    int64_t X(double x) const;
    int64_t Y(double y) const;
    // The rectangle of the label being drawn, cut to the usable page, in mm
    // from the label origin.
    rRiquadroEtichetta Riquadro() const;

private:
    int64_t Lato(double lunghezza, double scala) const;
    bool Contorni() const;
    void Font(const QString& nome, int64_t colore, int64_t punti, int64_t stile);
    void Testo(const QString& testo, int allineamento, const RecParEtc2& r, int64_t punti);
    void Voce(const RecParEtc2& r, const QString& valore);
    void Code128(const RecParEtc2& r, const QString& valore);
    void EAN(const QString& valore);
    // The value of a barcode left out, in its place when nothing else on
    // the label shows it.
    void TestoAlPostoDelCodice(const QString& valore, const RecParEtc2& r, double x, double y, double altezza);
    void Immagine(int i);
    QString Cella(int colonna) const;

    DestinazioneDisegno* m_d;
    rOpzioniEtichette m_opzioni;
    bool m_anteprima;
    double m_scalaX = 0, m_scalaY = 0;
    int64_t m_offset = 0;
    double m_origineX = 0, m_origineY = 0;
    int64_t m_colonna = 0, m_rigaFoglio = 0; // of the label placed last
    rFont m_font;
    bool m_fontValido = false;
    int m_riga = 1, m_copia = 1;
    int64_t m_copieRiga = 0;
    bool m_erroreImmagine = true;
    QHash<QString, QImage> m_immagini; // each file read once per run
};

} // namespace bralvo
