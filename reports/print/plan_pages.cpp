// The pages of printed and PDF plans (see plan_pages.h).
#include "reports/print/plan_pages.h"

#include "reports/barcodes.h"
#include "reports/plan_primitives.h"
#include "reports/plan_renderer.h"

#include "cutting/plan_queries.h"
#include "cutting/reference_codes.h"

#include "foundation/job_header.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <algorithm>
#include <stdexcept>

namespace bralvo {

// Writes the text that goes with each plan on paper, from heading and piece list to totals and
// barcode, and can end the document with a summary. IniziaPagine puts PaginaDopoPiano into the
// ContinuaPaginaPiano hook; from there a plan gets its block through ComponiTestiPagina, then the
// next place on the sheet, a new sheet or the closing of the document. Lines and rows ask
// ControllaSpazio for room, which may change the page, and then move the cursor in g_blocco. The
// state is global, so runs cannot overlap: IniziaPagine comes first, then ApriDocumentoPiani,
// PreparaPaginaPiano ahead of a plan, and FinePagine last.
rTestiTotaliStampa TestiTotaliStampa;

namespace {

// The bottom limit of a text block is this share of the page (28/29 on a
// PDF page, whose content the PDF engine of old kept off the last 29th).
constexpr double FattoreLimitePdf = 0.9655172413793104;
constexpr double FattoreLimiteStampante = 0.999;

// Borrowed, not owned: the caller keeps the document alive from IniziaPagine to FinePagine. It is
// null outside a run.
DocumentoStampa* g_documento = nullptr;
// Material whose pieces are listed; 0 or less lists every material.
int64_t g_filtroMateriale = 0;
// Set on entry to PaginaDopoPiano, while g_completata is set at its end. An exception in between
// leaves started true and completed false, which tells a broken page from one never begun.
bool g_iniziata = false;
bool g_completata = false;
// The printer orientation to put back after the run: 0 none, 1 landscape,
// 2 portrait.
int g_ripristino = 0;
// The hook found by IniziaPagine, put back by FinePagine.
std::function<void(const QString&, const rNodoPiano&, int64_t)> g_continuaPrecedente;

// The state of one text block.
struct rBlocco {
    // True for the closing summary over all plans, false for the block of one plan. It also
    // decides whether ControllaSpazio may refuse a page break.
    bool Riepilogo = false;
    // The vertical position of the next line in device units, growing down the page.
    int64_t Cursore = 0;
    int64_t Limite = 0;
    int64_t MargineSx = 0;
    int64_t BordoDx = 0;
    int64_t Utile = 0;
    rColonneElenco Colonne;
    bool ElencoIniziato = false; // a page break repeats the list title and column header
    // Set while the list header is being written. The header's own lines go through
    // ControllaSpazio too, and without this flag a page break there would start the header again
    // from inside itself.
    bool InIntestazione = false;
};
// Reset at the start of every ComponiTestiPagina, not at its end, so CursoreTesti can still read
// where the last block stopped.
rBlocco g_blocco;
// Where the previous block ended; the summary reads it after g_blocco has been reset.
int64_t g_cursoreFine = 0;

bool Pdf() { return TipoCorrente() == TipoDestinazione::Pdf; }

// Measured on the current drawing destination, not on g_documento; without a destination the width
// is 0, and AltezzaPagina does the same for the height.
int64_t LarghezzaPagina()
{
    DestinazioneDisegno* d = DestinazioneCorrente();
    return d ? d->Larghezza() : 0;
}

int64_t AltezzaPagina()
{
    DestinazioneDisegno* d = DestinazioneCorrente();
    return d ? d->Altezza() : 0;
}

DocumentoStampa& Documento()
{
    // Turns a call outside IniziaPagine and FinePagine into an exception instead of a null
    // dereference.
    if (!g_documento)
        throw std::runtime_error("no document");
    return *g_documento;
}

// A new sheet: PDF pages follow the landscape setting; the font cache is
// reset so the next texts reach the new page.
void NuovoFoglio()
{
    // The orientation has to be set before NuovaPagina, since it is meant for the page about to be
    // created. A printer keeps the orientation chosen in ApriDocumentoPiani.
    DocumentoStampa& doc = Documento();
    if (doc.Tipo() == TipoDestinazione::Pdf)
        doc.ImpostaOrizzontale(Parametri.FoglioStampa == 1);
    doc.NuovaPagina();
    PennelloBianco();
    AzzeraCacheFont();
}

void IntestazioneElenco();

// Whether `necessario` more device units fit above the bottom limit; if not,
// the page is finished and the block goes on at the top of a new one (a
// plan's block with "plan drawing only" stops instead).
bool ControllaSpazio(bool ripetiIntestazione, int64_t necessario)
{
    rBlocco& b = g_blocco;
    if (Vicino(double(b.Cursore + necessario)) <= b.Limite)
        return true;
    // False tells the callers to stop writing. The summary never gets it, because it may always go
    // on to another page.
    if (!b.Riepilogo && SoloPianoTaglio)
        return false;
    // The number belongs to the page being left, so it is written before the new sheet replaces
    // it.
    NumeroPaginaPiano();
    NuovoFoglio();
    // Restarts near the top: with a limit of 2800 the cursor becomes 100 when FoglioStampa is 2,
    // and 140 otherwise.
    b.Cursore = Parametri.FoglioStampa == 2 ? Vicino(double(b.Limite) / 28.0) : Vicino(double(b.Limite) * 0.05);
    if (ripetiIntestazione && b.ElencoIniziato && !b.InIntestazione)
        IntestazioneElenco();
    return true;
}

// One text line across the usable width; alignment 0 left, 2 centred.
bool TestoRiga(const QString& testo, int allineamento, double avanzamento, int64_t dimensione, int64_t stile)
{
    rBlocco& b = g_blocco;
    ImpostaDimFont(dimensione);
    const int64_t th = AltezzaTesto(testo);
    // Asks for two text heights although the line may advance by less, because the text is placed
    // one height below the cursor. The cursor must be read after this call, which may have moved
    // it to a new page.
    if (!ControllaSpazio(true, 2 * th))
        return false;
    TestoInBox(testo, allineamento, FontCorrente().Nome, double(b.MargineSx), double(b.Cursore + th),
               double(b.Utile), stile, dimensione, 0);
    // The advance is in text heights: with a height of 40 and avanzamento 1.5 the cursor moves
    // down by 60.
    b.Cursore += Vicino(double(th) * avanzamento);
    return true;
}

// One row of the piece list (data or column header).
bool RigaElenco(std::array<QString, 7> t, const rNodoPiano* pezzo, bool separatore, int64_t stile)
{
    rBlocco& b = g_blocco;
    // Applies to the column header as well as to the data, so titles and measures stay in step.
    // The exchange for a rotated piece below concerns only data rows, as the header passes a null
    // piece.
    if (ModoPannelli && (Parametri.InvertiColonneStampa || Parametri.DisegnoVerticale))
        std::swap(t[4], t[5]);
    if (pezzo)
        ScambiaTestiSeRuotato(pezzo, ListePiano.ListaDescrPezzi, t[4], t[5]);
    const QString arial = QStringLiteral("Arial");
    ImpostaPenna(0);
    ImpostaFont(arial);
    ImpostaDimFont(8);
    // The height is measured on three texts joined together, so that one value serves the whole
    // row.
    const int64_t th = AltezzaTesto(t[1] + t[2] + t[4]);
    if (!ControllaSpazio(true, 2 * th))
        return false;
    static constexpr int allineamenti[7] = {0, 0, 0, 1, 1, 1, 0};
    for (size_t c = 0; c < 7; ++c) {
        // A width of 0 marks a column that is not shown, such as the second measure outside panel
        // mode.
        if (b.Colonne.Larghezza[c] <= 0)
            continue;
        TestoInBox(t[c], allineamenti[c], arial, double(b.Colonne.X[c]), double(b.Cursore + th),
                   double(b.Colonne.Larghezza[c]), stile, 8, 0);
    }
    if (separatore) {
        ImpostaPenna(0);
        // With a height of 40 and the cursor at 1000, the text goes to 1040, the rule to 1060 and
        // the cursor to 1048. The next row's text then goes to 1088, which leaves the rule between
        // the two rows.
        const int64_t y = b.Cursore + Vicino(1.5 * double(th));
        Linea(b.MargineSx, y, b.BordoDx, y);
    }
    b.Cursore += Vicino(1.2 * double(th));
    return true;
}

void IntestazioneElenco()
{
    rBlocco& b = g_blocco;
    // A plan's block has no list when several plans share a sheet or only the drawing is wanted;
    // the summary always has its header.
    if (!b.Riepilogo && (PianiPerFoglio > 0 || SoloPianoTaglio))
        return;
    b.InIntestazione = true;
    if (TestoRiga(DFT(QStringLiteral("Pezzi prodotti")) + TitoloCommessa(), 0, 2, 8, 4))
        RigaElenco(IntestazioniColonne(), nullptr, true, 3);
    b.InIntestazione = false;
    // Set only after the header is written, so that from here on a page break repeats it above the
    // remaining rows.
    b.ElencoIniziato = true;
}

// "<area> <unit>   <share>%" of the records of a list in the plan.
QString RigaPercentuale(const rListaPiano& lista, const rNodoPiano& piano, double& somma)
{
    const double area = double(AreaNodiPiano(lista, piano.Piano));
    // Dividing the net area by 100 here makes the quotient below a percentage: with net sides 2000
    // and 1000 this is 20000, and an area of 500000 gives 25. A net area of zero gives a share of
    // 0 instead of a division by zero.
    const double netta = double(piano.LargNetta) * double(piano.AltzNetta) / 100.0;
    const double quota = Zero(netta) ? 0 : area / netta;
    // Adds the unrounded share, so the total in RigaParziali does not collect the rounding of the
    // printed figures.
    somma += quota;
    return TestoArea(area) + u' ' + UnitaArea() + QStringLiteral("   ") + FormattaNumero(10, false, quota)
         + u'%';
}

QString RigaParziali(const rNodoPiano& piano)
{
    double somma = 0;
    QString testo = DFT(QStringLiteral("Parziali: "));
    // Cuts are counted as an area only in panel mode; elsewhere the total is made of remnants and
    // waste alone.
    if (ModoPannelli)
        testo += DFT(QStringLiteral("Tagli")) + u' ' + RigaPercentuale(ListePiano.ListaTagli, piano, somma)
               + QStringLiteral(";   ");
    testo += DFT(QStringLiteral("Resti")) + u' ' + RigaPercentuale(ListePiano.ListaRimanenti, piano, somma)
           + QStringLiteral(";   ");
    testo += DFT(QStringLiteral("Sfridi")) + u' ' + RigaPercentuale(ListePiano.ListaSfridi, piano, somma)
           + QStringLiteral(";   ");
    return testo + DFT(QStringLiteral("Totale")) + u' ' + FormattaNumero(10, false, somma) + u'%';
}

bool RigaCodiceBarre(const QString& riferimento)
{
    const rDirLavoro& dl = DirLavoro;
    // Nothing to print counts as success: false is kept for a block that has to stop.
    if (dl.CodiceBarreAltezza <= 1 || dl.CodiceBarreModulo <= 0.01 || riferimento.trimmed().isEmpty())
        return true;
    rBlocco& b = g_blocco;
    const int64_t necessario = Vicino(double(dl.CodiceBarreAltezza) * MillimetroY);
    // Room is asked for the full height at once, so a symbol is never split over two pages.
    if (!ControllaSpazio(true, necessario))
        return false;
    SpessorePenna(1);
    ImpostaPenna(0);
    ImpostaPennello(0, StilePennello::Pieno);
    // Origin and destination are taken after the space check, which may have opened a new page.
    // The two functions below copy these values and turn millimetres of the symbol into device
    // units.
    const double sinistra = double(b.MargineSx);
    const double alto = double(b.Cursore);
    LegameCodiceBarre legame;
    legame.destinazione = DestinazioneCorrente();
    legame.X = [sinistra](double mm) { return Vicino(mm * MillimetroX + sinistra); };
    legame.Y = [alto](double mm) { return Vicino(mm * MillimetroY + alto); };
    CodificaCode128(legame, riferimento, double(dl.CodiceBarreMargine), 0, double(dl.CodiceBarreAltezza),
                    dl.CodiceBarreModulo, double(dl.CodiceBarreRiduzione));
    // Texts after the symbol get a white ground again, not the bars' black.
    PennelloBianco();
    b.Cursore += necessario;
    return true;
}

// The piece list with its area shares, totals and (plan lists) barcode.
void ElencoPezzi(const rNodoPiano& piano, int64_t ripetizioni)
{
    rBlocco& b = g_blocco;
    IntestazioneElenco();
    const std::vector<rRigaElenco> righe =
        RigheElenco(ListePiano, piano.Piano, b.Riepilogo, ripetizioni, g_filtroMateriale);
    for (const rRigaElenco& r : righe)
        if (!RigaElenco(r.Testi, &r.Pezzo, r.Separatore, 0))
            return;
    // The rows are done: a page break among the totals must not repeat the column header.
    b.ElencoIniziato = false;
    if (!b.Riepilogo) {
        if (!TestoRiga(QStringLiteral("."), 0, 1, 8, 4) || !TestoRiga(RigaParziali(piano), 0, 1.5, 8, 0))
            return;
    }
    // The totals come from functions that may not be set; a missing function or an empty text
    // simply leaves the line out.
    const QString totali = TestiTotaliStampa.Risultati ? TestiTotaliStampa.Risultati() : QString();
    if (!totali.isEmpty() && !TestoRiga(totali, 0, 1.5, 8, 0))
        return;
    if (b.Riepilogo) {
        const QString commessa = TestiTotaliStampa.Commessa ? TestiTotaliStampa.Commessa() : QString();
        if (!commessa.isEmpty() && !TestoRiga(commessa, 0, 2, 8, 0))
            return;
        const rListaPiano& usati = ListePiano.ListaUtilizzati;
        TestoRiga(ParoleArticolo.PluraleTradotto + DFT(QStringLiteral(" utilizzati: "))
                      + Int64Testo(ContaQuantita(usati)) + QStringLiteral("   -   ")
                      + TestoAreaUnita(double(AreaNodi(usati))),
                  0, 2, 8, 0);
        return;
    }
    // Reached only by plan lists, as the summary has returned above.
    if (CodiceBarrePiano)
        RigaCodiceBarre(DatiProdotto(ListePiano.ListaDescrPannelli, piano.idRiga));
}

QString TestoMargini(const rNodoPiano& piano)
{
    // Without trimming there are no margins to show and net and full size need no distinction, so
    // the whole bracket is dropped.
    if (NessunRifilo())
        return {};
    const rParametriProgramma& p = Parametri;
    QString testo = QStringLiteral(" (") + DFT(QStringLiteral("Margini")) + u':';
    // With separate sides both values of a pair are printed as soon as one is above zero, for
    // example 0 and 10. Otherwise one value stands for the pair, taken from the right and bottom
    // margins.
    if (p.DifferenziaLati) {
        if (p.MargineSxPannelli > 0 || p.MargineDxPannelli > 0)
            testo += QStringLiteral(" L=") + TestoLunghezza(p.MargineSxPannelli) + u'|'
                   + TestoLunghezza(p.MargineDxPannelli);
        if (p.MargineSopraPannelli > 0 || p.MargineSottoPannelli > 0)
            testo += QStringLiteral(" H=") + TestoLunghezza(p.MargineSopraPannelli) + u'|'
                   + TestoLunghezza(p.MargineSottoPannelli);
    } else {
        if (p.MargineDxPannelli > 0)
            testo += QStringLiteral(" L=") + TestoLunghezza(p.MargineDxPannelli);
        if (p.MargineSottoPannelli > 0)
            testo += QStringLiteral(" H=") + TestoLunghezza(p.MargineSottoPannelli);
    }
    return testo + DFTSpaziato(QStringLiteral("dim. nette")) + TestoDimensioni(piano.AltzNetta, piano.LargNetta)
         + QStringLiteral(") ");
}

// After the renderer drew a plan on paper: its text block, then the next
// place on this sheet, a new sheet, or the end of the document.
void PaginaDopoPiano(const QString& didascalia, const rNodoPiano& piano, int64_t ripetizioni)
{
    g_iniziata = true;
    g_completata = false;
    ComponiTestiPagina(false, piano, didascalia, ripetizioni);
    if (!UltimoPiano) {
        // With PianiPerFoglio 2 and the count at 0, the first two plans each move the offset down
        // by AltezzaPiano, and the third starts a new sheet.
        if (PianiPerFoglio > 0 && ContaPianiPagina < PianiPerFoglio) {
            ++ContaPianiPagina;
            OffsetPagina += AltezzaPiano;
        } else {
            NumeroPaginaPiano();
            NuovoFoglio();
            ContaPianiPagina = 0;
            OffsetPagina = MargineSuperiore;
        }
    } else {
        // Must follow the last plan's own block, whose end position the summary continues from,
        // and come before the page number and the closing.
        if (RiepilogoPezzi)
            ComponiTestiPagina(true, piano, didascalia, ripetizioni);
        NumeroPaginaPiano();
        Documento().Chiudi();
        RipristinaOrientamento();
        // Cleared only once the document has been closed, so an exception before this point leaves
        // the flag as it was.
        if (Documento().Tipo() == TipoDestinazione::Pdf)
            PdfInterrotto = false;
    }
    g_completata = true;
}

} // namespace

// ---- The run's side ----

void IniziaPagine(DocumentoStampa* documento, int64_t filtroMateriale)
{
    // Needs a matching FinePagine before the next call: called twice in a row, it would save
    // PaginaDopoPiano itself as the previous hook and lose the real one.
    g_documento = documento;
    g_filtroMateriale = filtroMateriale;
    g_completata = false;
    g_ripristino = 0;
    g_cursoreFine = 0;
    g_continuaPrecedente = ContinuaPaginaPiano;
    ContinuaPaginaPiano = PaginaDopoPiano;
}

void FinePagine()
{
    ContinuaPaginaPiano = g_continuaPrecedente;
    g_continuaPrecedente = nullptr;
    g_documento = nullptr;
    g_filtroMateriale = 0;
}

void ApriDocumentoPiani()
{
    DocumentoStampa& doc = Documento();
    const int64_t orientamento = Parametri.FoglioStampa;
    // A printer is changed only if its orientation differs, and the old one is noted for
    // RipristinaOrientamento. A FoglioStampa other than 1 or 2 leaves the printer as it is, while
    // a PDF then becomes portrait.
    if (doc.Tipo() == TipoDestinazione::Stampante) {
        if (orientamento == 1 && !doc.Orizzontale()) {
            doc.ImpostaOrizzontale(true);
            g_ripristino = 2;
        } else if (orientamento == 2 && doc.Orizzontale()) {
            doc.ImpostaOrizzontale(false);
            g_ripristino = 1;
        }
    } else {
        doc.ImpostaOrizzontale(orientamento == 1);
    }
    doc.Apri(DFT(QStringLiteral("Stampa Piano di Taglio")));
    PennelloBianco();
    AzzeraCacheFont();
    // Three per cent of the page height, so 90 on a page of 3000. It needs the opened document,
    // and without a current page it is 0.
    MargineSuperiore = Vicino(double(doc.Tipo() == TipoDestinazione::Pdf ? AltezzaPaginaPdf()
                                                                          : (doc.Pagina() ? doc.Pagina()->Altezza() : 0))
                              * 0.03);
}

void PreparaPaginaPiano()
{
    g_iniziata = g_completata = false;
    // Only an offset still at 0 gets the top margin; one already moved by PaginaDopoPiano for the
    // next plan on the sheet is kept.
    if (OffsetPagina == 0 && MargineSuperiore > 0)
        OffsetPagina = MargineSuperiore;
}

bool PaginaPianoIniziata() { return g_iniziata; }
bool PaginaPianoCompletata() { return g_completata; }

void RipristinaOrientamento()
{
    // Needs the document, so it has to run before FinePagine. Clearing the note afterwards makes a
    // second call do nothing.
    if (g_documento && g_ripristino != 0)
        g_documento->ImpostaOrizzontale(g_ripristino == 1);
    g_ripristino = 0;
}

// ---- The parts of a page ----

std::vector<rRigaElenco> RigheElenco(const rListePiano& liste, int64_t piano, bool riepilogo, int64_t ripetizioni,
                                     int64_t filtroMateriale)
{
    // Pointers into the caller's list, valid as long as that list is not changed.
    std::vector<const rNodoPiano*> pezzi;
    for (const rNodoPiano& r : liste.ListaProdotti)
        pezzi.push_back(&r);
    const bool sintetico = Parametri.StampaTuttiSintetico;

    // Count to print: 0 not yet seen, -1 counted with an earlier record.
    std::vector<int64_t> conta(pezzi.size(), 0);
    for (size_t i = 0; i < pezzi.size(); ++i) {
        const rNodoPiano& a = *pezzi[i];
        if ((!riepilogo && a.Piano != piano) || conta[i] != 0)
            continue;
        // Equal pieces become one row at the first record: quantities 3 and 2 with the same size
        // and idRiga give 5 here and -1 at the second, which stampabile then skips. A summary with
        // StampaTuttiSintetico merges across plans, otherwise only within a plan.
        conta[i] = a.Quantita;
        for (size_t j = i + 1; j < pezzi.size(); ++j) {
            const rNodoPiano& b = *pezzi[j];
            const bool stessoGruppo = riepilogo && sintetico ? true : b.Piano == a.Piano;
            if (stessoGruppo && conta[j] == 0 && b.Larg == a.Larg && b.Altz == a.Altz && b.idRiga == a.idRiga) {
                conta[i] += b.Quantita;
                conta[j] = -1;
            }
        }
    }

    const auto stampabile = [&](size_t i) {
        return conta[i] > 0 && (filtroMateriale <= 0 || pezzi[i]->idMat == filtroMateriale);
    };
    const int modo = int(Parametri.MisurePezzi);
    const auto riga = [&](size_t i) {
        const rNodoPiano& p = *pezzi[i];
        rRigaElenco r;
        r.Pezzo = p;
        const QString riferimento = DatiProdotto(liste.ListaDescrPezzi, p.idRiga);
        // Read straight after DatiProdotto, before another lookup can change the shared current
        // data.
        const QString quantitaCommessa = DatiProdottoCorrente.Quantita;
        const QString nota = DatiProdottoCorrente.Nota;
        const QString materiale = NomeDaId(liste.TabellaNomi, p.idMat);
        QString conteggio = Int64Testo(conta[i]);
        if (!riepilogo) {
            if (ripetizioni > 1)
                conteggio += u'x' + Int64Testo(ripetizioni) + u'=' + Int64Testo(conta[i] * ripetizioni);
            conteggio = UnisciCon(conteggio, QStringLiteral("/"), quantitaCommessa);
        }
        const bool ruotato = PezzoRuotato(&p, liste.ListaDescrPezzi);
        r.Testi = {Int64Testo(ValoreAssoluto(p.idRiga)),
                   riferimento,
                   sintetico ? materiale : Int64Testo(p.Piano) + QStringLiteral(" : ") + materiale,
                   conteggio,
                   TestoMisuraNetta(riferimento, true, ruotato, modo, p.LargNetta),
                   TestoMisuraNetta(riferimento, false, ruotato, modo, p.AltzNetta),
                   nota};
        return r;
    };

    std::vector<rRigaElenco> righe;
    if (!riepilogo) {
        // A plan's rows run from the last record to the first.
        for (size_t i = pezzi.size(); i-- > 0;)
            if (pezzi[i]->Piano == piano && stampabile(i))
                righe.push_back(riga(i));
    } else {
        // The summary is ordered by the absolute idRiga, so -3 is listed together with 3. Records
        // sharing a number keep their list order, and a number of 0 matches no pass.
        const int64_t massimo = MassimoId(liste.ListaProdotti);
        for (int64_t id = 1; id <= massimo; ++id)
            for (size_t i = 0; i < pezzi.size(); ++i)
                if (ValoreAssoluto(pezzi[i]->idRiga) == id && stampabile(i))
                    righe.push_back(riga(i));
    }
    for (rRigaElenco& r : righe)
        r.Separatore = LineaSeparatrice;
    // The last row always gets a rule, which closes the list even when rules between rows are off.
    if (!righe.empty())
        righe.back().Separatore = true;
    return righe;
}

std::array<QString, 7> IntestazioniColonne()
{
    const QString materiale = DFT(QStringLiteral("Materiale"));
    return {DFT(QStringLiteral("N")),
            DFT(QStringLiteral("Riferimento")),
            Parametri.StampaTuttiSintetico ? materiale : ParoleArticolo.SingolareTradotto + QStringLiteral(" : ") + materiale,
            DFT(QStringLiteral("Pezzi")),
            TitoloDimensione1(),
            TitoloDimensione2(),
            DFT(QStringLiteral("Note"))};
}

rColonneElenco ColonneElenco(int64_t margineSinistro, int64_t larghezzaUtile)
{
    // Per cent of the usable width; e widens the size columns when both
    // measures of a piece are shown.
    const int64_t e = Parametri.MisurePezzi == 2 ? 5 : 0;
    const double u = double(larghezzaUtile);
    const auto quota = [u](double percento) { return Vicino(u * percento / 100.0); };
    rColonneElenco c;
    // The panel shares add up to 94, and six gaps of 1 per cent between seven columns fill the
    // width. What e adds to the size columns is taken from the others, so the sum stays the same.
    if (ModoPannelli)
        c.Larghezza = {quota(5), quota(27) - e, quota(15), quota(7), quota(10) + e, quota(10) + e, quota(20) - e};
    else
        c.Larghezza = {quota(5), quota(30), quota(17), quota(8), quota(11) + e, 0, quota(23) - e};
    const int64_t spazio = quota(1);
    int64_t x = margineSinistro;
    for (size_t i = 0; i < 7; ++i) {
        c.X[i] = x;
        // A hidden column takes neither width nor gap. With a margin of 60 and a usable width of
        // 1000, the first panel columns start at 60, 120 and 400.
        if (c.Larghezza[i] > 0)
            x += c.Larghezza[i] + spazio;
    }
    return c;
}

void ComponiTestiPagina(bool riepilogo, const rNodoPiano& piano, const QString& didascalia, int64_t ripetizioni)
{
    rBlocco& b = g_blocco;
    b = rBlocco{};
    b.Riepilogo = riepilogo;

    ++ContatorePiani;
    QString prefisso = QString::number(ContatorePiani) + QStringLiteral(" - ");
    if (PianiPerFoglio > 0 || SoloPianoTaglio)
        prefisso += TitoloCommessa();
    prefisso += u' ';

    const double fattore = Pdf() ? FattoreLimitePdf : FattoreLimiteStampante;
    const bool piuPiani = PianiPerFoglio > 0;
    // With several plans on a sheet the limit is the bottom of this plan's strip: on a printer, a
    // strip of 1000 at offset 1090 ends at 2089. Otherwise it is the bottom of the page.
    b.Limite = piuPiani ? Vicino(double(AltezzaPiano) * fattore) + OffsetPagina
                        : Vicino(double(AltezzaPagina()) * fattore);
    const double avanzamento = piuPiani ? 1 : 2;
    const int64_t dimensione = piuPiani ? 7 : 9;
    const int64_t larghezza = LarghezzaPagina();
    b.MargineSx = Vicino(double(larghezza) * 0.06);
    b.BordoDx = larghezza - b.MargineSx;
    b.Utile = larghezza - 2 * b.MargineSx;
    b.Colonne = ColonneElenco(b.MargineSx, b.Utile);
    // Starts from the page position of the plan's height, so the text follows the drawing.
    b.Cursore = CoordY(double(piano.Altz));
    ImpostaPenna(0);
    ImpostaFont(QStringLiteral("Arial"));

    if (!riepilogo) {
        const QString riferimento = DatiProdotto(ListePiano.ListaDescrPannelli, piano.idRiga);
        const rParametriProgramma& p = Parametri;
        const QString intestazione =
            prefisso + ParoleArticolo.SingolareTradotto + u' ' + didascalia + QStringLiteral("  -  ") + riferimento
            + QStringLiteral("  -  ")
            + TestoDimensioni(piano.AltzNetta + p.MargineSopraPannelli + p.MargineSottoPannelli,
                              piano.LargNetta + p.MargineSxPannelli + p.MargineDxPannelli)
            + TestoMargini(piano) + QStringLiteral("  -  ") + NomeDaId(ListePiano.TabellaNomi, piano.idMat);
        if (TestoRiga(intestazione, 2, avanzamento, dimensione, 1)) {
            // When equal plans are grouped the count is printed even for a single plan, so that
            // each block states how many it stands for.
            if (ripetizioni > 1 || (ripetizioni == 1 && RaggruppaPianiUguali)) {
                const QString parola =
                    ripetizioni == 1 ? ParoleArticolo.SingolareTradotto : ParoleArticolo.PluraleTradotto;
                TestoRiga(QStringLiteral("N. ") + Int64Testo(ripetizioni) + QStringLiteral("   ") + parola
                              + DFTSpaziato(QStringLiteral(" con lo stesso piano di taglio")),
                          0, avanzamento, dimensione, 1);
            }
            if (!piuPiani && !SoloPianoTaglio)
                ElencoPezzi(piano, ripetizioni);
        }
    } else {
        // The summary goes on under the last block, not over it.
        b.Cursore = std::max(b.Cursore, g_cursoreFine);
        b.Cursore += Vicino(double(b.Limite) / 20.0);
        // Past three quarters of the limit the summary starts on a fresh page: with a limit of
        // 2000, from any cursor above 1500.
        const bool nuovaPagina = Parametri.RiepilogoNuovaPagina || Vicino(double(b.Limite) * 0.75) < b.Cursore;
        // Asking for the whole limit forces the break, because the cursor is already below the
        // top. The header is not repeated here, as ElencoPezzi writes it next.
        ControllaSpazio(false, nuovaPagina ? b.Limite : Vicino(double(b.Limite) / 20.0));
        ElencoPezzi(piano, ripetizioni);
    }
    g_cursoreFine = b.Cursore;
}

void NumeroPaginaPiano()
{
    // A preview has no numbered pages and must leave the counter alone.
    if (TipoCorrente() == TipoDestinazione::Anteprima)
        return;
    ++NumeroPagina;
    ImpostaDimFont(7);
    const QString testo = QStringLiteral("- ") + QString::number(NumeroPagina) + QStringLiteral(" -");
    const int64_t th = AltezzaTesto(testo);
    // A top margin smaller than the text is replaced by two text heights: with a height of 40, a
    // margin of 30 gives 80 and a margin of 90 stays 90.
    const int64_t y = MargineSuperiore < th ? 2 * th : MargineSuperiore;
    TestoInBox(testo, 2, QStringLiteral("Arial"), 1, double(y), double(LimiteDestro), 0, 7, 0);
}

int64_t CursoreTesti() { return g_blocco.Cursore; }

} // namespace bralvo
