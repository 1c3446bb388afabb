// Rich text between the codec's model and QTextDocument.
#include "foundation/ui/rich_text.h"

#include "foundation/file_system.h"
#include "foundation/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace bralvo {

// Walks the blocks in order, one paragraph for each. Only the family, size, bold, italic and
// underline of the text go into the model; colours and alignment do not. An empty block still adds
// an empty paragraph, so blank lines are kept.
DocumentoRtf RtfDaDocumento(const QTextDocument& documento)
{
    DocumentoRtf rtf;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        rParagrafoRtf p;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid())
                continue;
            const QTextCharFormat c = f.charFormat();
            const QFont font = c.font();
            rFormatoRtf formato;
            // The family set on the text itself wins, and only the first of a list is kept.
            // Without one, the resolved font's family is used.
            const QStringList famiglie = c.fontFamilies().toStringList();
            formato.Font = famiglie.isEmpty() ? font.family() : famiglie.first();
            // Qt reports -1 for a font sized in pixels. It is stored as 0, which DocumentoDaRtf
            // reads as "keep the default size".
            formato.Punti = font.pointSizeF() > 0 ? font.pointSizeF() : 0;
            formato.Grassetto = font.bold();
            formato.Corsivo = font.italic();
            formato.Sottolineato = font.underline();
            QString testo = f.text();
            testo.replace(QChar::LineSeparator, u'\n');
            // Qt splits fragments at any format difference, even one the model does not hold. "ab"
            // in red followed by "cd" in black, same font, becomes the single piece "abcd".
            if (!p.Pezzi.isEmpty() && p.Pezzi.last().Formato == formato)
                p.Pezzi.last().Testo += testo;
            else
                p.Pezzi.append(rPezzoRtf{testo, formato});
        }
        rtf.Paragrafi.append(p);
    }
    return rtf;
}

// The reverse of RtfDaDocumento: replaces the whole content of the document with the model's
// paragraphs.
void DocumentoDaRtf(const DocumentoRtf& rtf, QTextDocument& documento)
{
    documento.clear();
    const QFont predefinito = documento.defaultFont();
    QTextCursor cursore(&documento);
    for (qsizetype n = 0; n < rtf.Paragrafi.size(); ++n) {
        // A cleared document already has one empty block, which takes the first paragraph. Three
        // paragraphs need two insertions; inserting for the first as well would leave a blank line
        // on top.
        if (n > 0)
            cursore.insertBlock();
        for (const rPezzoRtf& r : rtf.Paragrafi.at(n).Pezzi) {
            QTextCharFormat c;
            // Each piece starts again from the default font, so nothing carries over from the
            // piece before, and an empty family or a size of 0 leaves the default in place.
            QFont font = predefinito;
            if (!r.Formato.Font.isEmpty())
                font.setFamilies({r.Formato.Font});
            if (r.Formato.Punti > 0)
                font.setPointSizeF(r.Formato.Punti);
            font.setBold(r.Formato.Grassetto);
            font.setItalic(r.Formato.Corsivo);
            font.setUnderline(r.Formato.Sottolineato);
            c.setFont(font);
            QString testo = r.Testo;
            // insertText starts a new block at "\n". The line separator keeps the break inside the
            // paragraph, so saving again gives the same number of paragraphs.
            testo.replace(u'\n', QChar::LineSeparator);
            cursore.insertText(testo, c);
        }
    }
    // The document as read is where the editing starts: an undo takes back
    // only what is typed afterwards.
    documento.clearUndoRedoStacks();
}

// The form is judged from the content, not the file's suffix: RTF first, on the raw bytes, then
// HTML, then plain text. When the file cannot be opened, neither the document nor `forma` is
// touched.
bool CaricaDocumentoTesto(const QString& percorso, QTextDocument& documento, FormaTesto* forma)
{
    QFile f(findExistingPath(percorso));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray dati = f.readAll();
    FormaTesto letta = FormaTesto::Semplice;
    if (ERtf(dati)) {
        DocumentoDaRtf(LeggiRtf(dati), documento);
        letta = FormaTesto::Rtf;
    } else {
        QString testo = decodeTextWithMark(dati);
        // This is a guess from the look of the text, so a plain file that opens with something
        // like a tag is loaded as HTML.
        if (Qt::mightBeRichText(testo)) {
            documento.setHtml(testo);
            letta = FormaTesto::Html;
        } else {
            testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            documento.setPlainText(testo);
        }
    }
    // A caller that keeps this value can pass it to the three-argument SalvaDocumentoTesto to save
    // in the form that was read.
    if (forma)
        *forma = letta;
    // Filling the document may mark it as modified; after this reset the flag reports only later
    // changes.
    documento.setModified(false);
    return true;
}

bool SalvaDocumentoTesto(const QString& percorso, const QTextDocument& documento)
{
    // "note.TXT" is saved as plain text; any other suffix, or none, gives RTF.
    const bool testo = QFileInfo(percorso).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0;
    return SalvaDocumentoTesto(percorso, documento, testo ? FormaTesto::Semplice : FormaTesto::Rtf);
}

bool SalvaDocumentoTesto(const QString& percorso, const QTextDocument& documento, FormaTesto forma)
{
    if (forma == FormaTesto::Semplice) {
        QString testo = documento.toPlainText();
        testo.replace(QChar::LineSeparator, u'\n');
        return writeTextFile(percorso, testo.split(u'\n'));
    }
    if (namesDrive(percorso))
        return false;
    AtomicFileGroup file;
    const QByteArray dati =
        forma == FormaTesto::Rtf ? ScriviRtf(RtfDaDocumento(documento)) : documento.toHtml().toUtf8();
    // The commit runs only if the file was accepted into the group, and failure of either step
    // answers false.
    return file.add(percorso, dati) && file.commit();
}

} // namespace bralvo
