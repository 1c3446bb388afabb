// Rich text between the RTF codec's plain model and Qt's QTextDocument, and
// the files of the text editors: ".txt" as plain Windows-1252 text, RTF
// otherwise; a file is opened by its content, so an ".rtf" file that holds
// plain text opens too.
#pragma once

#include "rtf_codec.h"

#include <QFont>
#include <QString>

class QTextDocument;

namespace bralvo {

// The document's text with font names, sizes, bold, italic and underline.
DocumentoRtf RtfDaDocumento(const QTextDocument& documento);
// Replaces the document's content; what a run leaves open (font, size)
// takes the document's default font.
void DocumentoDaRtf(const DocumentoRtf& rtf, QTextDocument& documento);

// Loads a file into the document: RTF through the codec when it begins as
// RTF, plain text otherwise (UTF-8 with its byte-order mark, else
// Windows-1252). False when it cannot be read.
bool CaricaDocumentoTesto(const QString& percorso, QTextDocument& documento);
// Saves atomically: plain text for a ".txt" name, RTF otherwise. False when
// it could not be written; the old file then stays whole.
bool SalvaDocumentoTesto(const QString& percorso, const QTextDocument& documento);

} // namespace bralvo
