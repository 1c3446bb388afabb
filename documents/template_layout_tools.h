// The template editor's layout tools without the window: the schema and
// figure extents, the range tool ("Trasla", "Riduci", "Azzera"), one font
// face for all fields, font sizes by a percentage, centring the layout, the
// "SEGUE" mark, the A4 height, and the image and separator proposals. Each
// works on the editor content; none writes the template file.
#pragma once

#include "documents/template_editor_model.h"

#include <QString>

namespace bralvo {

struct rEstensioni {
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};
// Every active part of the fields and every figure with a width.
rEstensioni EstensioniSchema(const rModelloStampa& m);
// The figures alone, with the defaults of an empty schema.
rEstensioni EstensioniFigure(const rModelloStampa& m);
// The two lines of the "Dimensioni" tab and the "Segue" position.
QString TestoEstensioniOrizzontali(const rEstensioni& e);
QString TestoEstensioniVerticali(const rEstensioni& e);
QString TestoPosizioneSegue(const rModelloStampa& m);

// ---- Range tool ----

enum class ModoIntervallo { Trasla, Riduci, Azzera };
struct rIntervallo {
    int xDa = 0, xA = 999, yDa = 0, yA = 999;
    int xDi = 0, yDi = 0; // amounts: mm, or the reduction in %
    bool X = false, Y = false;
    ModoIntervallo Modo = ModoIntervallo::Trasla;
};
// The state of the tool's controls.
struct rControlliIntervallo {
    QString Pulsante;     // "Trasla", "Riduci", "Azzera"
    bool Assi = true;     // the axis boxes
    bool xDi = false;
    QString EtichettaX;   // "riduci in % di" / "trasla la X di"
    bool yDi = false;     // "trasla la Y di"
    bool Abilitato = false;
};
rControlliIntervallo ControlliIntervallo(const rIntervallo& r);
// The check of the inputs; a reduction of 100 % or more fails too.
bool IntervalloValido(const rIntervallo& r);
// Takes the grids and controls into the model, applies the tool, refills
// the editor and says "Operazione terminata"; a failed check says "Valori
// impostati non corretti" and changes nothing.
bool ApplicaIntervallo(rEditorModello& e, const rIntervallo& r);

// ---- Fonts ----

// "Assegna": the face into every non-blank "Carattere-1" and "Carattere-2"
// cell of the three field grids.
void AssegnaCarattere(rEditorModello& e, const QString& faccia);
// Every non-blank "Dim-1" and "Dim-2" cell by p %, up or down; a reduction
// stays below 100 %. Nothing when p is 0.
void CambiaCaratteri(rEditorModello& e, int percento, bool aumenta);

// ---- Sheet ----

// "Centra lo schema rispetto al foglio" with the extents of the last fill.
void CentraSchema(rEditorModello& e, const rEstensioni& schema);
// The detail ends at the "SEGUE" text (header field 14), which moves to
// detail column 2.
void SegueFineDettaglio(rEditorModello& e);
// A height of 290 to 296 becomes 297 with a top space of 4.
bool AltezzaA4(rEditorModello& e);

// ---- Proposals ----

enum class PropostaImmagine { LogoSinistra, LogoDestra, Filigrana, PaginaIntera };
void ProponiImmagine(rEditorModello& e, PropostaImmagine p);
void ProponiSeparatore(rEditorModello& e, const rEstensioni& schema);

} // namespace bralvo
