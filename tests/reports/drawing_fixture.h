// Puts a recording target behind one kind of output and the drawing layer in
// a known state (unit scale, no offsets, empty font cache); the layer, the
// drawing options and the program's settings come back when it goes.
#pragma once

#include "recording_target.h"

#include "reports/plan_primitives.h"
#include "reports/plan_view_inputs.h"

#include "foundation/working_mode.h"
#include "program_state.h"

#include <QImage>

namespace bralvo::test {

// Default member initialisers copy the drawing layer's globals before the constructor body changes
// them, and the destructor writes the copies back. In between, a test calls the drawing functions
// and reads what reached the target from rec. The state is global, so a loop over target kinds
// builds a new scope on each pass and lets it end before the next one starts.
class DrawingScope {
public:
    explicit DrawingScope(TipoDestinazione tipo, int64_t larghezza = 1000, int64_t altezza = 700)
        : rec(tipo, larghezza, altezza)
        , m_tipo(tipo)
    {
        ImpostaDestinazione(tipo, &rec);
        Attiva(tipo);
        ScalaX = ScalaY = 1.0;
        OffsetX1 = OffsetX2 = OffsetY = 0;
        OffsetPagina = 0;
        AltezzaPiano = 0;
        ZoomDisegno = FattoreTesto = 1.0;
        // The layer does not resend a font it believes is already set, so a cache left from an
        // earlier target would keep the first font call from reaching rec.
        AzzeraCacheFont();
        PennelloBianco();
        ImpostaPenna(0);
    }
    ~DrawingScope()
    {
        // Comes out before rec is destroyed, which happens after this body. No earlier target was
        // saved, so this kind ends with none installed.
        ImpostaDestinazione(m_tipo, nullptr);
        AnteprimaAttiva = m_anteprima;
        StampanteAttiva = m_stampante;
        ScalaX = m_scalaX;
        ScalaY = m_scalaY;
        OffsetX1 = m_offsetX1;
        OffsetX2 = m_offsetX2;
        OffsetY = m_offsetY;
        OffsetPagina = m_offsetPagina;
        AltezzaPiano = m_altezzaPiano;
        LimiteDestro = m_limiteDestro;
        ZoomDisegno = m_zoom;
        FattoreTesto = m_fattoreTesto;
        NumeriTagliVisibili = m_numeriTagli;
        FileFotoPiano = m_foto;
        BitmapPiano = m_bitmap;
        PianiPerFoglio = m_pianiPerFoglio;
        SoloPianoTaglio = m_soloPiano;
        MostraCodici = m_codici;
        MostraNote = m_note;
        MostraRiferimenti = m_riferimenti;
        AzzeraCacheFont();
    }
    // A copy would write the same globals back a second time, and the installed pointer would
    // still lead to the first rec.
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;

    // Makes another kind the target of the flags (its object must be installed).
    static void Attiva(TipoDestinazione tipo)
    {
        AnteprimaAttiva = tipo == TipoDestinazione::Anteprima;
        StampanteAttiva = tipo == TipoDestinazione::Stampante;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    ProgramStateGuard guard;
    DestinazioneRegistrata rec;

private:
    TipoDestinazione m_tipo;
    bool m_anteprima = AnteprimaAttiva;
    bool m_stampante = StampanteAttiva;
    double m_scalaX = ScalaX;
    double m_scalaY = ScalaY;
    int64_t m_offsetX1 = OffsetX1;
    int64_t m_offsetX2 = OffsetX2;
    int64_t m_offsetY = OffsetY;
    int64_t m_offsetPagina = OffsetPagina;
    int64_t m_altezzaPiano = AltezzaPiano;
    int64_t m_limiteDestro = LimiteDestro;
    double m_zoom = ZoomDisegno;
    double m_fattoreTesto = FattoreTesto;
    bool m_numeriTagli = NumeriTagliVisibili;
    std::function<QString(const QString&)> m_foto = FileFotoPiano;
    QImage m_bitmap = BitmapPiano;
    int64_t m_pianiPerFoglio = PianiPerFoglio;
    bool m_soloPiano = SoloPianoTaglio;
    bool m_codici = MostraCodici;
    bool m_note = MostraNote;
    bool m_riferimenti = MostraRiferimenti;
};

} // namespace bralvo::test
