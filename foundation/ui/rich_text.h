// Rich text between the RTF codec's plain model and Qt's QTextDocument, and
// the files of the text editors: ".txt" as plain Windows-1252 text, RTF
// otherwise; a file is opened by its content, so an ".rtf" file that holds
// plain text opens too.
#pragma once

#include "foundation/rtf_codec.h"

#include <QFont>
#include <QString>

class QTextDocument;

namespace bralvo {

// The document's text with font names, sizes, bold, italic and underline.
DocumentoRtf RtfDaDocumento(const QTextDocument& documento);
// Replaces the document's content; what a run leaves open (font, size)
// takes the document's default font.
void DocumentoDaRtf(const DocumentoRtf& rtf, QTextDocument& documento);

// The form a text file was read in, and is written back in.
enum class FormaTesto { Semplice, Html, Rtf };

// Loads a file into the document by its content: RTF through the codec when
// it begins as RTF, HTML when Qt recognises it, plain text otherwise (UTF-8
// with its byte-order mark, else Windows-1252). False when it cannot be
// read; `forma` then is left as it was.
bool CaricaDocumentoTesto(const QString& percorso, QTextDocument& documento, FormaTesto* forma = nullptr);
// Saves atomically in the form given; without one, plain text for a ".txt"
// name and RTF otherwise. Plain text is Windows-1252 with CR LF. False when
// it could not be written; the old file then stays whole.
bool SalvaDocumentoTesto(const QString& percorso, const QTextDocument& documento);
bool SalvaDocumentoTesto(const QString& percorso, const QTextDocument& documento, FormaTesto forma);

} // namespace bralvo
