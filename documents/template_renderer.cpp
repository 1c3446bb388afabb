// The template renderer (see template_renderer.h).
#include "documents/template_renderer.h"

#include "reports/print_document.h"

#include "foundation/file_choice.h"
#include "foundation/file_system.h"
#include "foundation/grid_ops.h"
#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <exception>

namespace bralvo {

// Draws a document through the template in ModelloStampa, on a preview target or on a print
// document. StampaDocumento loads the template, checks its sheet values and chooses the target;
// StampaPagine runs a Rendering on it and turns a standard exception into a false result. A
// rendering draws the page part, the rows and the closing part in that order, while a cursor
// decides where pages break. Model, scales, page counters and detail grids are globals, so
// renderings must not overlap, and the detail grid has to be filled before the call.
rDatiDocumento DatiDocumento;
StringGrid StringGrid_DatiDett(30, 2, QStringLiteral("StringGrid_DatiDett"));
// Work grid of DividiDescrizioni; it replaces StringGrid_DatiDett only when a description was
// really split.
StringGrid StringGrid_dd2(30, 2, QStringLiteral("StringGrid_dd2"));
QImage BitmapDocumento;
std::function<DocumentoStampa&(DocumentoStampa& pdf)> FiltroDocumentoPdf;
BRALVO_ELENCA_SOSTITUIBILE(FiltroDocumentoPdf);

namespace {

// Both pointers are borrowed and nothing here deletes them, so the installer must set nullptr
// before its object goes away.
DestinazioneDisegno* g_anteprima = nullptr;
DocumentoStampa* g_stampante = nullptr;

DestinazioneDisegno& TargetAnteprima()
{
    static DestinazioneImmagine bitmap(&BitmapDocumento);
    return g_anteprima ? *g_anteprima : bitmap;
}

const QString SegueTesto = QStringLiteral("* * * SEGUE * * *");

bool FoglioValido(const rModelloStampa& m)
{
    // The row step must be positive or the cursor would never move down; the width is later a
    // divisor in DimensioneBitmapDocumento. The sheet height is not required.
    return m.LarghezzaFoglio > 0 && m.YInizioDettaglio > 0 && m.YFineDettaglio > 0 && m.PassoDettaglio > 0;
}

// Reads the template; for a PDF its twins "_PDF" and "PDF" come first when
// their sheet values are valid. The editor writes "_Pdf": names are matched
// as the file system finds them.
void LeggiModello(const QString& file, bool pdf)
{
    const QString percorso = FileArchivio(file.trimmed());
    if (pdf) {
        const QFileInfo info(percorso);
        const QString base = info.path() + u'/' + info.completeBaseName();
        for (const char* coda : {"_PDF", "PDF"}) {
            const QString gemello = findExistingPath(base + QLatin1String(coda) + u'.' + EstModelloStampa());
            // Reading a twin already overwrites ModelloStampa, even when its sheet values then
            // fail the test. The read after the loop puts the plain template in its place.
            if (fileExists(gemello) && LetturaModelloStampa(gemello) && FoglioValido(ModelloStampa))
                return;
        }
    }
    LetturaModelloStampa(findExistingPath(percorso));
}

// Where the rows stand: the reference line Y of the current row (mm) and the
// detail column it goes to. The printing loop and the page count of the
// preview walk the rows with it alike.
struct CursoreDettaglio {
    double Y = 0;
    int64_t Colonna = 0;

    // Both the count and the width must exceed 1, otherwise the rows run in a single column.
    static int64_t Colonne()
    {
        const rModelloStampa& m = ModelloStampa;
        return m.DettaglioColonne && m.NumeroColonneDettaglio > 1 && m.LarghezzaColonneDettaglio > 1
                   ? m.NumeroColonneDettaglio
                   : 1;
    }
    void InizioPagina()
    {
        // The reference line lies 3 mm below the top of the row; Separatore takes the same 3 off
        // again to find the row's lower edge.
        Y = double(ModelloStampa.YInizioDettaglio) + 3;
        Colonna = 0;
    }
    // A row starting a line that would end below the detail area goes to a
    // new page (it is printed there whether it fits or not).
    bool PaginaPiena() const
    {
        const rModelloStampa& m = ModelloStampa;
        // With an end at 200 and a step of 5 a row may start up to Y = 195.5, so it may overrun by
        // a tenth of its step. Columns after the first share the line already tested and never
        // break the page.
        return Colonna == 0 && double(m.YFineDettaglio) < Y + 0.9 * double(m.PassoDettaglio);
    }
    void Avanza()
    {
        // Columns fill from left to right before the line moves down, so with 3 columns Y grows
        // after every third row.
        if (++Colonna >= Colonne()) {
            Colonna = 0;
            Y += double(ModelloStampa.PassoDettaglio);
        }
    }
};

// The page on which the last part of the printout falls when the rows from
// `riga` on start at the cursor: the page test run without drawing.
int64_t PaginaFinaleStimata(CursoreDettaglio c, int64_t riga, int64_t righe, int64_t pagina)
{
    // The cursor is a copy, so the caller's stays where it is. Called at a page break, the first
    // pass finds the page full and counts the next one at once.
    for (int64_t r = riga; r <= righe; ++r) {
        if (c.PaginaPiena()) {
            ++pagina;
            c.InizioPagina();
        }
        c.Avanza();
    }
    return pagina;
}

// One run over the document. A null document means the preview, and Carta() is the test that
// separates the two: the preview stops at the first page break, paper goes on to the end.
class Rendering {
public:
    explicit Rendering(DocumentoStampa* documento) : m_documento(documento) {}

    void Esegui()
    {
        // Stays 0 unless a preview meets a page break, so 0 also stands for a one-page preview;
        // readers of the counter must allow for it.
        PagineDocumento = 0;
        PaginaDocumento = 1;
        RigaDettaglioCorrente = 0;
        if (m_documento)
            m_documento->Apri(QStringLiteral("Stampa Documento"));
        ImpostaScaleDocumento();
        DestinazioneDisegno& d = DestinazioneDocumento();
        rFont f;
        f.Nome = QStringLiteral("Arial");
        f.Punti = 10 + (Carta() ? ModelloStampa.CorrezioneCaratteri : 0);
        d.Font(f);
        d.Pennello(0xFFFFFF, StilePennello::Vuoto);
        if (!Carta())
            CorniceAnteprima();
        AzzeraFontDocumento();
        d.Penna(0, 1);
        // The order matters: ParteDiPagina places the cursor that Dettaglio walks, and Dettaglio
        // settles the page count that ParteFinale prints in field 35.
        ParteDiPagina();
        Dettaglio();
        ParteFinale();
        PaginaFinale();
        if (m_documento)
            m_documento->Chiudi();
    }

private:
    bool Carta() const { return m_documento != nullptr; }

    // For paper only, since the document is used without a null test: Dettaglio leaves before this
    // call in a preview, and PaginaFinale checks Carta() first.
    void NuovaPagina()
    {
        m_documento->NuovaPagina();
        ++PaginaDocumento;
    }

    // The sheet's outline with a shadow along its right and bottom edges.
    void CorniceAnteprima()
    {
        const rModelloStampa& m = ModelloStampa;
        DestinazioneDisegno& d = DestinazioneDocumento();
        const int64_t l = OffsetDocumento, t = OffsetDocumento;
        const int64_t r = l + std::llround(double(m.LarghezzaFoglio) * ScalaXDocumento);
        const int64_t b = t + std::llround(double(AltezzaModulo) * ScalaYDocumento);
        d.Penna(8421504, 1);
        d.Rettangolo(l, t, r, b);
        d.Penna(0, 1);
        // A solid brush for the two strips of the shadow, each 6 pixels thick; the hollow one is
        // put back below so that later rectangles don't cover what they enclose.
        d.Pennello(0, StilePennello::Pieno);
        d.Rettangolo(r, t + 6, r + 6, b + 6);
        d.Rettangolo(l + 6, b, r + 6, b + 6);
        d.Pennello(0xFFFFFF, StilePennello::Vuoto);
    }

    // Runs once for each page with rows. The template's parts are divided by number: here header
    // fields outside 21 to 39 and constant texts 1 to 100, in Riga texts 101 to 110, and in
    // ParteFinale fields 21 to 39 and texts 111 to 120.
    void ParteDiPagina()
    {
        const rModelloStampa& m = ModelloStampa;
        RigaDettaglioCorrente = 0;
        for (int i = 1; i <= NumeroImmagini; ++i) {
            StampaImmagine(0, 0, i, !m.PaginaFinale);
            // A doubled sheet repeats the images half a module lower or half a module to the
            // right; Separatore repeats its line in the same way.
            if (m.StampaDoppiaVerticale)
                StampaImmagine(0, double(MetaAltezzaModulo()), i, !m.PaginaFinale);
            if (m.StampaDoppiaOrizzontale)
                StampaImmagine(double(MetaLarghezzaModulo()), 0, i, !m.PaginaFinale);
        }
        DisegnaFigure(0, 0);
        for (int64_t t = 1; t <= NumeroCampiTestata; ++t) {
            if (t >= 21 && t <= 39)
                continue;
            // A copy, because the flag set for field 14 must not reach the model: Segue prints the
            // same field from there with its text.
            RecParDoc2 campo = m.CampiTestata[size_t(t - 1)];
            // The "SEGUE" mark belongs to a page that continues; here only
            // its barcode prints.
            if (t == 14)
                campo.DisParamOk = true;
            StampaCampo(campo, ValoreTestata(t), NomeCampoTestata(t),
                        t <= 20 ? AllineaTesto::Sinistra : AllineaTesto::Destra);
        }
        for (int i = 1; i <= 100; ++i)
            StampaCampo(m.CampiCostanti[size_t(i - 1)], SostituisciRigheInd(m.TestiCostanti[size_t(i - 1)]), {},
                        AllineaTesto::Sinistra);
        // Placed here so that the first page and every following one start their rows at the top.
        m_cursore.InizioPagina();
    }

    void Segue()
    {
        StampaCampo(ModelloStampa.CampiTestata[13], SegueTesto, NomeCampoTestata(14), AllineaTesto::Sinistra);
    }

    void Dettaglio()
    {
        const rModelloStampa& m = ModelloStampa;
        // A template without a detail area prints no rows, but its page part and closing part
        // still appear.
        if (m.YInizioDettaglio >= m.YFineDettaglio)
            return;
        // Must come before the row count is read, as splitting descriptions can add rows.
        DividiDescrizioni();
        const int64_t righe = StringGrid_DatiDett.rowCount() - 1;
        const int64_t base = ModelloStampa.SpazioSinistra;
        for (int64_t r = 1; r <= righe; ++r) {
            if (m_cursore.PaginaPiena()) {
                RigaDettaglioCorrente = 0;
                Segue();
                // The preview holds the first page only, so the remaining pages are just counted.
                // The return ends the rows but not the rendering: ParteFinale still draws its
                // fields on this page, with the estimated total.
                if (!Carta()) {
                    PagineDocumento = PaginaFinaleStimata(m_cursore, r, righe, PaginaDocumento);
                    return;
                }
                NuovaPagina();
                ParteDiPagina();
                AzzeraFontDocumento();
            }
            // A row reaches its column by a shift of the model's left margin: with a margin of 10
            // and columns 60 wide, column 1 prints from 70. The margin goes back after each row,
            // also on an exception, because the model outlives the rendering and the shift would
            // otherwise add up.
            ModelloStampa.SpazioSinistra =
                base + std::llround(double(m_cursore.Colonna) * m.LarghezzaColonneDettaglio);
            try {
                Riga(r, m_cursore.Y);
            } catch (...) {
                ModelloStampa.SpazioSinistra = base;
                throw;
            }
            ModelloStampa.SpazioSinistra = base;
            m_cursore.Avanza();
        }
        RigaDettaglioCorrente = 0;
    }

    void Riga(int64_t r, double y)
    {
        const rModelloStampa& m = ModelloStampa;
        RigaDettaglioCorrente = r;
        for (int i = 101; i <= 110; ++i) {
            RecParDoc2 campo = m.CampiCostanti[size_t(i - 1)];
            // A constant text takes the row's line as its own Y, whatever position the template
            // gives it.
            if (y >= 1)
                campo.y1 = campo.y2 = y;
            StampaCampo(campo, SostituisciRigheInd(m.TestiCostanti[size_t(i - 1)]), {}, AllineaTesto::Sinistra);
        }
        for (int64_t t = 1; t <= NumeroCampiDettaglio; ++t) {
            const QString valore = ValoreDettaglio(r, t);
            if (valore.isEmpty())
                continue;
            RecParDoc2 campo = m.CampiDettaglio[size_t(t - 1)];
            // Detail fields keep their template Y as a distance from the row's line: 2 on a line
            // at 103 prints at 105. The copy keeps the sum out of the model, where it would grow
            // with each row.
            campo.y1 += y;
            campo.y2 += y;
            const bool sinistra = t == 1 || t == 2 || t == 6 || t == 9;
            StampaCampo(campo, valore, NomeColonnaDettaglio(t),
                        sinistra ? AllineaTesto::Sinistra : AllineaTesto::Destra);
        }
        CodiceRiga(r, y);
        Separatore(r, y);
    }

    void CodiceRiga(int64_t r, double y)
    {
        const rModelloStampa& m = ModelloStampa;
        if (!m.CodiceDettaglio)
            return;
        const QString articolo = ValoreDettaglio(r, 1);
        // The barcode takes the first word of detail field 1, with leading blanks skipped: "AB12
        // rosso" gives "AB12".
        const QString codice = articolo.section(u' ', 0, 0, QString::SectionSkipEmpty);
        double yc = y - 2 + m.CodiceDettaglioSopra;
        // A height of 0 means the row step less the gap above. With a step of 10 and a gap of 0
        // the bars start at y - 1.5 and are 9.5 high, after the half millimetre taken below.
        double h = m.CodiceDettaglioAltezza != 0 ? m.CodiceDettaglioAltezza
                                                  : double(m.PassoDettaglio) - m.CodiceDettaglioSopra;
        if (m.CodiceDettaglioSopra < 1) {
            yc += 0.5;
            h -= 0.5;
        }
        // A module of 0.01 or less counts as not set and falls back on the nominal one.
        const double modulo = m.CodiceDettaglioModulo > 0.01 ? m.CodiceDettaglioModulo : m.ModuloNominale;
        StampaEANDocumento(codice, m.CodiceDettaglioX, yc, h, modulo);
    }

    void Separatore(int64_t r, double y)
    {
        const rModelloStampa& m = ModelloStampa;
        if (!m.RigaSeparatrice)
            return;
        // The line depends on detail field 8: of this row when SeparatoreDopo is set, otherwise of
        // the next row, so that it stands above a row with a value there.
        if (m.SeparatoreSoloImporti && ValoreDettaglio(m.SeparatoreDopo ? r : r + 1, 8).isEmpty())
            return;
        DestinazioneDisegno& d = DestinazioneDocumento();
        d.Penna(m.SeparatoreColore < 0 ? 0 : m.SeparatoreColore, 1);
        auto linea = [&](double dx, double dy) {
            // For a row at 103 with a step of 5 and no extra space the line falls at 105, the
            // lower edge of the row.
            const double ys = y + double(m.PassoDettaglio) - 3 + m.SeparatoreSpazio + dy;
            d.Linea(XDocumento(m.SeparatoreX1 + dx), YDocumento(ys), XDocumento(m.SeparatoreX2 + dx), YDocumento(ys));
        };
        linea(0, 0);
        if (m.StampaDoppiaVerticale)
            linea(0, double(MetaAltezzaModulo()));
        if (m.StampaDoppiaOrizzontale)
            linea(double(MetaLarghezzaModulo()), 0);
        // Black again, so that the separator's colour does not carry over into later drawing.
        d.Penna(0, 1);
    }

    // Long descriptions (grid column 1) split over further rows that hold
    // only the rest of the description, at a blank or punctuation when the
    // piece that fits has one.
    void DividiDescrizioni()
    {
        const rModelloStampa& m = ModelloStampa;
        // Index 1 is detail field 2, whose first font and width decide what fits. The font must be
        // set before any text is measured.
        const RecParDoc2& rif = m.CampiDettaglio[1];
        if (!m.DividiDescrizioni || !CampoAttivo(rif))
            return;
        DestinazioneDisegno& d = DestinazioneDocumento();
        FontTestoDocumento(rif.Cart1, rif.Size1, rif.Colr1, rif.Styl1t);
        const int64_t massimo = std::llround(rif.Lung1 * ScalaXDocumento);
        StringGrid& g = StringGrid_DatiDett;
        StringGrid& g2 = StringGrid_dd2;
        g2.setColCount(g.colCount());
        g2.setRowCount(1);
        bool diviso = false;
        for (int r = 1; r < g.rowCount(); ++r) {
            QString resto = g.cell(1, r);
            int riga = g2.rowCount();
            g2.setRowCount(riga + 1);
            // The first piece keeps all the row's columns; the rows added below receive column 1
            // alone, so amounts are not repeated.
            for (int c = 0; c < g.colCount(); ++c)
                g2.setCell(c, riga, g.cell(c, r));
            while (d.LarghezzaTesto(resto) > massimo) {
                int n = 0;
                while (n < resto.size() && d.LarghezzaTesto(resto.left(n + 1)) <= massimo)
                    ++n;
                // Not even one character fits: the text stays whole, since a cut of no characters
                // would loop for ever.
                if (n == 0)
                    break;
                static const QString tagli = QStringLiteral(" !,-.:;?");
                // Looks backwards for the last mark and cuts just after it: if 9 characters of
                // "Tubo in rame" fit, the blank at index 7 gives "Tubo in" and "rame". Without a
                // mark the cut falls inside the word.
                for (int i = n - 1; i >= 0; --i)
                    if (tagli.contains(resto[i])) {
                        n = i + 1;
                        break;
                    }
                g2.setCell(1, riga, resto.left(n).trimmed());
                resto = resto.mid(n).trimmed();
                riga = g2.rowCount();
                g2.setRowCount(riga + 1);
                // The whole rest is stored at once; if it is still too wide, the next pass
                // overwrites it with its first piece.
                g2.setCell(1, riga, resto);
                diviso = true;
            }
        }
        // The divided rows replace the source grid, so a further copy starts from them.
        if (diviso)
            g = g2;
    }

    void ParteFinale()
    {
        const rModelloStampa& m = ModelloStampa;
        RigaDettaglioCorrente = 0;
        for (int i = 111; i <= 120; ++i)
            StampaCampo(m.CampiCostanti[size_t(i - 1)], SostituisciRigheInd(m.TestiCostanti[size_t(i - 1)]), {},
                        AllineaTesto::Sinistra);
        for (int64_t t = 21; t <= 39; ++t) {
            QString valore = ValoreTestata(t);
            // Paper prints the number of the page reached, the preview the estimated total, with 0
            // raised to 1. A three-page document shows 3 in both.
            if (t == 35)
                valore = QString::number(Carta() ? PaginaDocumento : std::clamp<int64_t>(PagineDocumento, 1, 9999));
            StampaCampo(m.CampiTestata[size_t(t - 1)], valore, NomeCampoTestata(t), AllineaTesto::Destra);
        }
    }

    void PaginaFinale()
    {
        const rModelloStampa& m = ModelloStampa;
        // Index 3 is the image that StampaImmagine knows as number 4, as it counts from 1.
        const ImmagineModello& im = m.ImmaginiModello[3];
        if (!Carta() || !m.PaginaFinale || !im.Inserire || im.NomeFile.trimmed().isEmpty())
            return;
        NuovaPagina();
        AzzeraFontDocumento();
        StampaImmagine(0, 0, 4, true);
    }

    DocumentoStampa* m_documento;
    CursoreDettaglio m_cursore;
};

// The whole document on the target; false, with "Durante la stampa", after
// any failure (the document is then abandoned).
bool StampaPagine(DestinazioneDisegno* anteprima, DocumentoStampa* documento)
{
    ImpostaDestinazioneDocumento(anteprima, documento);
    bool riuscita = true;
    try {
        Rendering(documento).Esegui();
    } catch (const std::exception&) {
        riuscita = false;
    }
    if (anteprima)
        anteprima->Termina();
    // Cleared after a failure too: the PDF document is a local of StampaDocumento, and the drawing
    // globals must not point to it once it is gone.
    ImpostaDestinazioneDocumento(nullptr, nullptr);
    if (!riuscita) {
        if (documento)
            documento->Interrompi();
        MostraErrore(QStringLiteral("Durante la stampa"));
    }
    return riuscita;
}

} // namespace

void ImpostaAnteprimaDocumento(DestinazioneDisegno* anteprima) { g_anteprima = anteprima; }
void ImpostaStampanteDocumento(DocumentoStampa* stampante) { g_stampante = stampante; }

QSize DimensioneBitmapDocumento()
{
    const rModelloStampa& m = ModelloStampa;
    // A sheet 210 wide takes 92 % of the screen width and others are in proportion: with 1000
    // pixels available, w is 920.
    const double w = std::nearbyint(double(LarghezzaSchermoMax()) * 0.92 * double(m.LarghezzaFoglio) / 210);
    // A height below 2 counts as not set and gets the A4 ratio: 920 wide gives 1301 high. The
    // bitmap is 2 % larger each way, here 938 by 1327.
    double h = m.AltezzaFoglio >= 2 ? std::nearbyint(w * double(m.AltezzaFoglio) / double(m.LarghezzaFoglio))
                                    : std::nearbyint(w * 297 / 210);
    if (h == 0)
        h = w;
    return QSize(int(std::nearbyint(w * 1.02)), int(std::nearbyint(h * 1.02)));
}

bool StampaDocumento(const QString& file, bool anteprima, bool pdf, bool segnalaErrori)
{
    if (file.trimmed().isEmpty()) {
        if (segnalaErrori)
            MostraErrore(QStringLiteral("File parametri documento non definito"));
        return false;
    }
    // The preview wins when both flags are set, so it never loads the PDF twin of a template.
    const bool suPdf = !anteprima && pdf;
    LeggiModello(file, suPdf);
    if (!FoglioValido(ModelloStampa)) {
        if (segnalaErrori)
            MostraErrore3(QStringLiteral("Parametri foglio non definiti ("), file, QStringLiteral(")"));
        return false;
    }
    CursoreClessidra clessidra;
    if (anteprima) {
        DestinazioneDisegno& d = TargetAnteprima();
        const QSize s = DimensioneBitmapDocumento();
        if (!d.NuovaBitmap(s.width(), s.height())) {
            MostraErrore(QStringLiteral("Durante la stampa"));
            return false;
        }
        return StampaPagine(&d, nullptr);
    }
    if (suPdf) {
        DocumentoPdf documento(DocumentoCreato);
        documento.ImpostaOrizzontale(ModelloStampa.StampaDoppiaOrizzontale);
        // Drawing goes through the filter's document when one is set, but saving below is always
        // asked of the PDF document itself.
        DocumentoStampa& d = FiltroDocumentoPdf ? FiltroDocumentoPdf(documento) : documento;
        if (!StampaPagine(nullptr, &d))
            return false;
        if (documento.Salva())
            return true;
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), DocumentoCreato);
        return false;
    }
    if (!g_stampante) {
        MostraErrore(QStringLiteral("Durante la stampa"));
        return false;
    }
    // The corrected count stays in Ultimo after the printing.
    if (Ultimo.CopieModuloPreventivo <= 0)
        Ultimo.CopieModuloPreventivo = 1;
    // Each copy is a complete run with its own opening, closing and page numbers from 1; the first
    // failure drops the remaining copies.
    for (int64_t c = 0; c < Ultimo.CopieModuloPreventivo; ++c)
        if (!StampaPagine(nullptr, g_stampante))
            return false;
    return true;
}

void CopiaDettaglioDocumento(const StringGrid& griglia)
{
    // The last row with a reference or a description is the caller's total
    // row: it stays out of the detail (the totals reach the document through
    // the header fields), so it neither prints as an article nor counts in
    // the page breaks.
    const int ultima = UltimaRigaUsataDue(griglia, 1, 2);
    StringGrid& g = StringGrid_DatiDett;
    g.setColCount(griglia.colCount());
    // With the total in row 5 the grid gets 5 rows, the blank row 0 and rows 1 to 4. The minimum
    // of 1 keeps row 0 when the source has no used row.
    g.setRowCount(std::max(1, ultima));
    g.clearRow(0);
    for (int r = 1; r < ultima; ++r)
        for (int c = 0; c < griglia.colCount(); ++c)
            g.setCell(c, r, griglia.cell(c, r));
}

QString TitoloAnteprimaDocumento()
{
    if (PagineDocumento < 2)
        return {};
    return DFT(QStringLiteral("Anteprima di Stampa (Totale Pagine ")) + QString::number(PagineDocumento) + u')';
}

} // namespace bralvo
