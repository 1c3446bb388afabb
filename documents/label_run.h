// The label print run: how many labels each row of the label data table
// gets, where the first one goes, when a new sheet starts and the pause for
// loading sheets, on the preview bitmap or on a printer document; and the
// label and page count of the label window's status line.
#pragma once

#include "documents/label_renderer.h"

#include <QImage>
#include <QString>

namespace bralvo {

class DocumentoStampa;

// Makes the preview bitmap of one sheet on the preview target and draws the
// first sheet of the run on it. False, with a message, when the bitmap
// cannot be made.
bool AnteprimaEtichette(DestinazioneDisegno& anteprima, const rOpzioniEtichette& opzioni,
                        int64_t larghezzaSchermo);
// Prints the run on an open-able document titled "Stampa Etichetta". A
// failure while printing aborts the document and shows "Errore durante la
// stampa 2"; false then.
bool StampaEtichetteSu(DocumentoStampa& documento, const rOpzioniEtichette& opzioni);
// The sheet loop on the renderer's target; a printer run takes its pages
// from the document (null for the preview, which draws one sheet only).
void StampaFogliEtichette(DisegnoEtichette& disegno, DocumentoStampa* documento, const rOpzioniEtichette& opzioni);
// The labels a run prints (not less the labels already used) and the status
// line: "Pagine n    (Etichette = l  /  Etic. x pag.= s)", or "Etichette l"
// for one label a sheet.
int64_t NumeroEtichette(const rOpzioniEtichette& opzioni);
QString ContaEtichette(const rOpzioniEtichette& opzioni);

// Whether a label of the set can show anything at all: the text or Code 128
// of a field or a constant, a picture, the EAN. The values a row brings are
// not looked at.
bool EtichettaConContenuto(const rParametriEtichette& p);
// Before a printer run: a run of no labels, or of labels that can show
// nothing, would give blank sheets; the user is told which ("Nessuna
// etichetta da stampare", or that the labels have nothing to print) and
// false is returned, so that nothing is printed.
bool EtichetteDaStampare(const rOpzioniEtichette& opzioni);

} // namespace bralvo
