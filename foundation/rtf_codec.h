// A small rich-text (RTF) codec on a plain model of paragraphs and runs. It
// writes font names, sizes, bold, italic, underline and paragraphs, and reads
// that subset back; RTF made by other programs opens with its text, its
// unknown control words and destinations skipped. Qt has no RTF support, and
// every window that shows or saves an ".rtf" file goes through this one codec.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace bralvo {

struct rFormatoRtf {
    QString Font;       // empty: the reader's default
    double Punti = 0;   // 0: no size given
    bool Grassetto = false;
    bool Corsivo = false;
    bool Sottolineato = false;
    bool operator==(const rFormatoRtf&) const = default;
};

// A run of text in one format; a line break inside a paragraph is '\n'.
struct rPezzoRtf {
    QString Testo;
    rFormatoRtf Formato;
    bool operator==(const rPezzoRtf&) const = default;
};

struct rParagrafoRtf {
    QList<rPezzoRtf> Pezzi;
    bool operator==(const rParagrafoRtf&) const = default;
};

struct DocumentoRtf {
    QList<rParagrafoRtf> Paragrafi;
    bool operator==(const DocumentoRtf&) const = default;
};

// A font name as the codec writes and reads it: control characters dropped,
// then blanks at the ends.
QString NomeFontRtf(const QString& nome);

// Whether the bytes begin as an RTF document ("{\rtf", blanks allowed first).
bool ERtf(const QByteArray& dati);

// The document as RTF: Windows-1252 characters outside ASCII as \'hh, any
// other character as a \u escape.
QByteArray ScriviRtf(const DocumentoRtf& documento);

// Reads RTF. Never fails: a truncated document gives what stands before the
// cut, groups nested beyond a fixed depth are skipped, and only the first
// 64 MiB of the bytes are read. Adjacent runs of equal format are joined and
// empty runs dropped.
DocumentoRtf LeggiRtf(const QByteArray& dati);

// The plain text: paragraphs joined by '\n'.
QString TestoDocumentoRtf(const DocumentoRtf& documento);
// A plain text as a document of one run per paragraph in one format.
DocumentoRtf DocumentoDaTesto(const QString& testo, const rFormatoRtf& formato = {});

} // namespace bralvo
