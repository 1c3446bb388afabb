// Fuzz driver: the RTF codec and the text report's files.
//
// Input: one file. The codec reads it, writes the document, reads that back
// and writes again: both writes must be the same bytes. Then the file is
// opened into a text document as the text report window opens one (RTF, HTML
// or plain text by its content), saved as RTF, opened and saved again: both
// saves must be the same bytes.
#include "fuzz_support.h"

#include "foundation/rtf_codec.h"
#include "foundation/ui/rich_text.h"

#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace bralvo;
    fuzz::Applicazione();
    fuzz::Ingresso ingresso;
    const QByteArray dati = fuzz::Bytes(data, size);
    const QByteArray primo = ScriviRtf(LeggiRtf(dati));
    fuzz::StessoSalvataggio(primo, ScriviRtf(LeggiRtf(primo)), "RTF codec");
    TestoDocumentoRtf(LeggiRtf(dati));

    fuzz::Scrivi(QStringLiteral("Altri/Tmp/Fuzz.rtf"), dati);
    QTextDocument documento;
    if (!CaricaDocumentoTesto(fuzz::Percorso(QStringLiteral("Altri/Tmp/Fuzz.rtf")), documento))
        return 0;
    SalvaDocumentoTesto(fuzz::Percorso(QStringLiteral("Altri/Tmp/Fuzz1.rtf")), documento, FormaTesto::Rtf);
    QTextDocument riletto;
    CaricaDocumentoTesto(fuzz::Percorso(QStringLiteral("Altri/Tmp/Fuzz1.rtf")), riletto);
    SalvaDocumentoTesto(fuzz::Percorso(QStringLiteral("Altri/Tmp/Fuzz2.rtf")), riletto, FormaTesto::Rtf);
    fuzz::StessoSalvataggio(fuzz::Leggi(QStringLiteral("Altri/Tmp/Fuzz1.rtf")),
                            fuzz::Leggi(QStringLiteral("Altri/Tmp/Fuzz2.rtf")), "text report");
    return 0;
}
