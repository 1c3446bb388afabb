// The tabular report: working grid, print grid, layout and run (see tabular_report.h).
#include "reports/tabular_report.h"

#include "reports/tabular_output.h"

#include "foundation/file_choice.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "reports/print_bitmap.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bralvo {

using namespace tabellare;

namespace {

bool HaSi(const QString& spunte)
{
    for (int i = 0; i < spunte.size(); ++i)
        if (SpuntaSi(spunte, i))
            return true;
    return false;
}

} // namespace

bool SpuntaSi(const QString& spunte, int i)
{
    // An index outside the string counts as unticked, so a flag string shorter than the grid is
    // accepted, and so is the -1 that ColonnaSorgente returns. That is how a column without a
    // readable source number drops out of the print.
    if (i < 0 || i >= spunte.size())
        return false;
    const QChar c = spunte[i].toUpper();
    // S is accepted beside the first letter of LetteraSi, in either case. LetteraSi must not be
    // empty, because at(0) needs a character.
    return c == u'S' || c == LetteraSi().at(0).toUpper();
}

int ColonnaSorgente(const ReportTabellare& r, int i)
{
    // Row 0 matters only after a drag; until then position and source column are the same number.
    if (!r.ColonneTrascinate)
        return i;
    bool ok = false;
    const int n = r.Griglia.cell(i, 0).trimmed().toInt(&ok);
    return ok ? n : -1; // names no column: the column stays empty
}

GrigliaStampa PreparaGrigliaStampa(ReportTabellare& r)
{
    StringGrid& w = r.Griglia;
    const ImpostazioniTabellare& s = r.S;
    // Totals row of an earlier run.
    const int dopo = int(r.UltimaRigaDati) + 1;
    // The "#" in column 0 marks a totals row left by the previous run. It must go before summing,
    // or the old total would be added as data and a second totals row would follow. With 5 source
    // rows the total sits in working row 7 and UltimaRigaDati becomes 6; the next run looks at row
    // 6 + 1 = 7, clears it and returns to 5.
    if (w.validCell(0, dopo) && w.cell(0, dopo) == QStringLiteral("#")) {
        w.clearRow(dopo);
        w.setCell(0, dopo, QString::number(dopo));
        --r.UltimaRigaDati;
    }
    bool erroreNumerico = false;
    if (s.StampaTotali && r.UltimaRigaDati >= 2) {
        const int riga = int(r.UltimaRigaDati) + 2; // working row of source row last + 1
        if (w.rowCount() <= riga)
            w.setRowCount(riga + 1);
        w.clearRow(riga);
        w.setCell(0, riga, QStringLiteral("#"));
        // Column 0 is refused for the caption because it holds the "#" marker that the next run
        // looks for.
        const int colScritta = int(s.ColonnaTotali);
        if (colScritta > 0 && colScritta < w.colCount())
            w.setCell(colScritta, riga, s.ScrittaTotali.isEmpty() ? QStringLiteral("Totali") : s.ScrittaTotali);
        for (int c = 0; c < w.colCount(); ++c) {
            if (!SpuntaSi(s.SpunteTotali, c))
                continue;
            double somma = 0;
            // Working row 2 is source row 1, so the sum starts below the titles and stops just
            // before the totals row.
            for (int k = 2; k < riga; ++k) {
                bool errore = false;
                const QString t = FiltraNumerico(w.cell(c, k));
                const double v = TestoReale(t, errore, 26);
                if (errore)
                    erroreNumerico = true;
                else
                    somma += v;
            }
            // A column without a code, or with code 0, is formatted with code 26.
            const int codice = c < int(r.CodiciTotali.size()) ? r.CodiciTotali[size_t(c)] : 26;
            w.setCell(c, riga, FormattaNumero(codice == 0 ? 26 : codice, true, somma));
        }
        // The totals row now counts as the last source row, so the drawing loop prints it like any
        // other row.
        ++r.UltimaRigaDati;
    }

    GrigliaStampa g;
    g.ErroreNumerico = erroreNumerico;
    int ultima = -1, primaCol = -1;
    // Finds the last ticked column from the right. With none ticked, ultima stays -1, no column is
    // collected and Colonne is 0, while Celle still gets one column.
    for (int i = w.colCount() - 1; i >= 0; --i)
        if (SpuntaSi(s.SpunteColonne, ColonnaSorgente(r, i))) {
            ultima = i;
            break;
        }
    std::vector<int> stampate;
    for (int i = 0; i <= ultima; ++i)
        if (SpuntaSi(s.SpunteColonne, ColonnaSorgente(r, i))) {
            if (primaCol < 0)
                primaCol = i;
            stampate.push_back(i);
        }
    g.Colonne = int(stampate.size());
    g.Celle = StringGrid(std::max(1, g.Colonne), std::max(1, w.rowCount()));
    for (int k = 0; k < g.Colonne; ++k) {
        const int i = stampate[size_t(k)];
        const int src = ColonnaSorgente(r, i);
        // With two sets, columns in Insieme1 go left and all others right. With three, Insieme2
        // goes right, Insieme3 is centred and the rest go left; a column in both Insieme2 and
        // Insieme3 goes right.
        int al;
        if (!r.TreInsiemi)
            al = r.Insieme1.count(src) ? 0 : 1;
        else
            al = r.Insieme2.count(src) ? 1 : (r.Insieme3.count(src) ? 2 : 0);
        g.Allineamento.push_back(al);
        g.Celle.setColWidth(k, w.colWidth(i));
        // Red wins when a column is ticked both red and blue, while bold adds to either. The tags
        // go in front of every cell, the title included.
        QString tag;
        if (SpuntaSi(s.SpunteRosso, src))
            tag += QStringLiteral("<ColRed>");
        else if (SpuntaSi(s.SpunteBlu, src))
            tag += QStringLiteral("<ColBlue>");
        if (SpuntaSi(s.SpunteGrassetto, src))
            tag += QStringLiteral("<Bold>");
        // Dropping working row 0 puts the titles in print row 0 and source row n in print row n,
        // so UltimaRigaDati serves directly as a print row.
        for (int riga = 1; riga < w.rowCount(); ++riga)
            g.Celle.setCell(k, riga - 1, src < 0 ? QString() : tag + w.cell(i, riga));
    }
    return g;
}

int64_t LarghezzaAnteprima(int64_t ingrandimento)
{
    // Magnification 0 gives 92% of LarghezzaSchermoMax, and 5 gives 0.92 * 1.5, or 138%.
    return Arrotonda(LarghezzaSchermoMax() * 0.92 * (ingrandimento / 10.0 + 1));
}

DocumentoAnteprimaTabellare::DocumentoAnteprimaTabellare(int64_t larghezza, int64_t altezza)
    : m_larghezza(larghezza), m_altezza(altezza)
{
}

DocumentoAnteprimaTabellare::~DocumentoAnteprimaTabellare() = default;

void DocumentoAnteprimaTabellare::NuovaPagina()
{
    // The current target points at the last element of Pagine, and emplace_back may move the
    // pictures, so that target must be finished and released first.
    Chiudi();
    Pagine.emplace_back();
    auto pagina = std::make_unique<DestinazioneImmagine>(&Pagine.back());
    if (!pagina->NuovaBitmap(Arrotonda(m_larghezza * 1.02), Arrotonda(m_altezza * 1.02))) {
        // Removes the empty picture so that Pagine holds only pages that were really made;
        // DisegnaPagineTabellari catches the exception and reports failure.
        Pagine.pop_back();
        throw std::runtime_error("page picture refused");
    }
    m_pagina = std::move(pagina);
}

void DocumentoAnteprimaTabellare::Chiudi()
{
    // With no page open this does nothing, so it can be called before the first page and again
    // after closing.
    if (m_pagina)
        m_pagina->Termina();
    m_pagina.reset();
}

EsitoTabellare DisegnaPagineTabellari(const ReportTabellare& r, const GrigliaStampa& g, DocumentoStampa& documento,
                                      int codice, int64_t totalePagine)
{
    UscitaTabellare u(r, documento, codice);
    u.totale = totalePagine;
    EsitoTabellare esito;
    const ImpostazioniTabellare& s = r.S;
    u.il = s.Interlinea;
    try {
        const int maxCar = s.MaxCaratteri < 1 ? 75 : int(s.MaxCaratteri);
        // A document that already has a page is used as it is, without a second Apri.
        if (!documento.Pagina())
            documento.Apri(DFT(QStringLiteral("Stampa")));
        u.DimensioniPagina();
        u.IniziaImpaginazione();
        if (u.disegna())
            documento.Pagina()->Pennello(0xFFFFFF, StilePennello::Vuoto);
        u.FontDi(s.FontIntestazione);
        u.CornicePagina();
        if (s.StampaIntestazione)
            u.Intestazione();
        const int64_t righe = r.UltimaRigaDati;
        if (HaSi(s.SpunteColonne) && g.Colonne > 0 && righe >= 1) {
            // Print row 0 holds the titles, so data starts at 1. The loop ends when PaginaTabella
            // reports no overflow or prima has passed the last row.
            int64_t prima = 1;
            u.LarghezzeColonne(g, maxCar, righe);
            u.FontDi(s.FontDati, -1, u.puntiDati);
            const double lh = u.AltezzaTesto();
            bool trabocca = true;
            while (trabocca && prima <= righe) {
                trabocca = u.PaginaTabella(g, prima, righe, lh, maxCar);
                // Also called after the last block, then with SpazioBlocchi instead of usH, which
                // sets the gap before the notes.
                u.NuovaPagina(trabocca ? u.fondoBlocco + u.usH : u.fondoBlocco + s.SpazioBlocchi);
            }
        }
        const QStringList note = s.Note + s.DatiNote;
        if (s.StampaNote && !note.isEmpty()) {
            int64_t prima = 0;
            bool trabocca = true;
            while (trabocca && prima < note.size()) {
                trabocca = u.BloccoNote(prima);
                u.NuovaPagina(trabocca ? u.fondoBlocco + u.usH : u.fondoBlocco + s.SpazioBlocchi);
            }
        }
        // A measuring pass is always abandoned, even on success, since only its page count is
        // wanted.
        if (u.disegna())
            documento.Chiudi();
        else
            documento.Interrompi();
    } catch (const std::exception&) {
        documento.Interrompi();
        // A failed measuring pass shows no message; the caller learns of it from Riuscito.
        if (u.disegna())
            MostraErrore(QStringLiteral("Durante la stampa 3"));
        esito.Riuscito = false;
    }
    esito.Pagine = u.pagina;
    return esito;
}

namespace {
int64_t AltezzaPaginaAnteprima(const ImpostazioniTabellare& s, int64_t larghezza)
{
    const double pw = s.Orientamento == 1 ? 297 : 210, ph = s.Orientamento == 1 ? 210 : 297;
    const int64_t h = Arrotonda(larghezza * ph / pw);
    // A width so small that the height rounds to 0 gives a square page instead of an empty one.
    // Normally width 1000 gives height 1414 upright and 707 in landscape.
    return h == 0 ? larghezza : h;
}
} // namespace

void LeggiInterlinea(ImpostazioniTabellare& s)
{
    bool errore = false;
    const double v = TestoReale(s.InterlineaTesto, errore, 12);
    if (errore)
        MostraErrore(QStringLiteral("interlinea errata"));
    else
        s.Interlinea = v;
}

std::vector<QImage> AnteprimaTabellare(ReportTabellare& r)
{
    // Spacing and totals row must be settled before drawing, because DisegnaPagineTabellari takes
    // the report as const.
    LeggiInterlinea(r.S);
    const GrigliaStampa g = PreparaGrigliaStampa(r);
    const int64_t w = LarghezzaAnteprima(r.S.Ingrandimento);
    const int64_t h = AltezzaPaginaAnteprima(r.S, w);
    // Tests the same enlarged size that NuovaPagina allocates, so the user gets this specific
    // message before any drawing starts.
    if (!BitmapAmmessa(Arrotonda(w * 1.02), Arrotonda(h * 1.02))) {
        // Printing and the PDF still work; only the picture is too large.
        MostraErrore(QStringLiteral("Anteprima troppo grande: ridurre l'ingrandimento"));
        return {};
    }
    // Measuring uses its own document, so the picture opened for it never reaches the returned
    // pages.
    DocumentoAnteprimaTabellare misura(w, h);
    const EsitoTabellare conta = DisegnaPagineTabellari(r, g, misura, TabMisuraAnteprima, 1);
    DocumentoAnteprimaTabellare pagine(w, h);
    const EsitoTabellare esito = DisegnaPagineTabellari(r, g, pagine, TabAnteprima, conta.Pagine);
    ErroreDatiNumerici(g.ErroreNumerico);
    if (!esito.Riuscito)
        return {};
    // Moves the pictures out of the local document; returning the member directly would copy the
    // vector.
    return std::move(pagine.Pagine);
}

bool StampaTabellareCopie(ReportTabellare& r,
                          const std::function<std::unique_ptr<DocumentoStampa>()>& nuovoDocumento)
{
    LeggiInterlinea(r.S);
    const GrigliaStampa g = PreparaGrigliaStampa(r);
    // A copy count below 1 still prints once.
    const int64_t copie = std::max<int64_t>(1, r.S.Copie);
    bool riuscito = true;
    // All copies share one print grid, and the first failed copy stops the rest. nuovoDocumento
    // must return a document each time, as it is dereferenced at once.
    for (int64_t i = 0; i < copie && riuscito; ++i) {
        auto documento = nuovoDocumento();
        riuscito = DisegnaPagineTabellari(r, g, *documento, TabStampante, 1).Riuscito;
    }
    ErroreDatiNumerici(g.ErroreNumerico);
    return riuscito;
}

bool PdfTabellare(ReportTabellare& r, DocumentoPdf& pdf, DocumentoStampa& disegno)
{
    // Cleared before anything can fail; StampaPdfTabellare sets the name again only after a saved
    // file.
    DocumentoCreato.clear();
    LeggiInterlinea(r.S);
    const GrigliaStampa g = PreparaGrigliaStampa(r);
    // The orientation has to be set before drawing opens the first page.
    disegno.ImpostaOrizzontale(r.S.Orientamento == 1);
    const bool riuscito = DisegnaPagineTabellari(r, g, disegno, TabPdf, 1).Riuscito;
    ErroreDatiNumerici(g.ErroreNumerico);
    if (!riuscito)
        return false;
    if (!pdf.Salva())
        return false;
    return true;
}

bool StampaPdfTabellare(ReportTabellare& r)
{
    QString file;
    // Without a name nothing is drawn, and DocumentoCreato keeps its earlier value.
    if (!NomePdf(r.S.Titolo, file))
        return false;
    DocumentoPdf pdf(file);
    if (!PdfTabellare(r, pdf, pdf))
        return false;
    DocumentoCreato = file;
    ChiediVisualizza({});
    return true;
}

} // namespace bralvo
