// What the tabular report window does, without the window (see tabular_window_model.h).
#include "reports/tabular_window_model.h"

#include "foundation/dates.h"
#include "foundation/grid_ops.h"
#include "foundation/number_core.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"
#include "reports/grid_printer.h"
#include "reports/tabular_config.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace bralvo {

// Builds the model behind a tabular report window and applies the edits and runs made on it.
// Opening merges the page state of the last window, the caller's arguments, the configuration and
// the notes files, then copies the source grid into a working grid one row taller, whose row 0
// holds source column numbers. Sorting, inserting and deleting act on that working grid from row 2
// down, so row 1, the headings, stays put. Working row numbers are source row numbers plus 1, a
// shift the last-row and sort code rely on. Closing writes the settings back to the shared page
// state that the next opening reads.
ImpostazioniTabellare PaginaStampaTabellare;

namespace {

// Whether `modo` ticks "Stampare": 2 ticks, 3 leaves as it is, others untick.
void ApplicaModo(int modo, bool& stampare)
{
    if (modo == 2)
        stampare = true;
    else if (modo != 3)
        stampare = false;
}

// Numbers outside 0 to 255 are dropped silently and duplicates collapse, so the set may be smaller
// than the list.
std::set<int> Insieme(const QList<int>& colonne)
{
    std::set<int> s;
    for (int c : colonne)
        if (c >= 0 && c <= 255)
            s.insert(c);
    return s;
}

// An absent file and an empty one both give an empty list, so a caller that must tell them apart
// has to test for the file itself.
QStringList NoteChiamante(QChar carattere)
{
    const QString file = FileNoteStampa(carattere);
    if (!QFileInfo::exists(file))
        return {};
    return readTextLines(file);
}

// Empty text passes, so callers have to rule out blanks themselves.
bool SoloCaratteri(const QString& t, const QString& ammessi)
{
    for (QChar c : t)
        if (!c.isDigit() && !ammessi.contains(c))
            return false;
    return true;
}

// Cheap tests on the shape come before the real parse: only digits and slashes, two slashes at
// least, and the second at most 10 characters after the first. "12/2024" stops at the missing
// second slash and never reaches LeggiData.
bool CellaData(const QString& t)
{
    if (!SoloCaratteri(t, QStringLiteral("/")))
        return false;
    const int primo = int(t.indexOf(u'/'));
    if (primo < 0)
        return false;
    const int secondo = int(t.indexOf(u'/', primo + 1));
    if (secondo < 0 || secondo - primo > 10)
        return false;
    int g = 0, m = 0, a = 0;
    return LeggiData(t, g, m, a);
}

} // namespace

int64_t UltimaRigaCalcolata(const StringGrid& griglia)
{
    // Scanning upwards lets the first filled row end the search. Text in working row 5 gives 4;
    // column 0 is skipped, so a row holding only its number counts as empty.
    for (int riga = griglia.lastRow(); riga >= 2; --riga)
        for (int c = 1; c < griglia.colCount(); ++c)
            if (!griglia.cell(c, riga).trimmed().isEmpty())
                return riga - 1;
    return 0;
}

std::vector<int> CodiciDaTesto(const QString& codici, int colonne)
{
    const QStringList campi = codici.split(u'|');
    std::vector<int> v(size_t(std::max(0, colonne)), 0);
    // The result has one code per column whatever the text holds: "26|0|" for 4 columns gives 26,
    // 0, 0, 0, and fields beyond the last column are ignored.
    for (int c = 0; c < colonne && c < campi.size(); ++c) {
        bool ok = false;
        const int n = campi[c].trimmed().toInt(&ok);
        v[size_t(c)] = ok ? n : 0;
    }
    return v;
}

QString TestoDaCodici(const std::vector<int>& codici)
{
    QString t;
    for (int c : codici)
        t += QString::number(c) + u'|';
    return t;
}

ModelloTabellare ApriModelloTabellare(const StringGrid& sorgente, const ArgomentiTabellare& a)
{
    ModelloTabellare m;
    ReportTabellare& r = m.R;
    ImpostazioniTabellare& s = r.S;
    m.PercorsoConfig = PercorsoConfigTabellare(a.NomeConfig);
    r.UltimaRigaDati = a.UltimaRiga;
    r.RigaLinea = a.RigaLinea;
    r.Insieme1 = Insieme(a.Insieme1);
    r.Insieme2 = Insieme(a.Insieme2);
    r.Insieme3 = Insieme(a.Insieme3);
    r.TreInsiemi = a.TreInsiemi;
    QString colonne = a.Colonne;
    NormalizzaSN(colonne, 9);

    // A new window: its own defaults, with the page state of the last one.
    const ImpostazioniTabellare& p = PaginaStampaTabellare;
    s.MargineSx = p.MargineSx;
    s.MargineDx = p.MargineDx;
    s.MargineSu = p.MargineSu;
    s.MargineGiu = p.MargineGiu;
    s.Copie = p.Copie;
    s.ColoreLinee = p.ColoreLinee;
    s.Interlinea = p.Interlinea;
    s.InterlineaTesto = p.InterlineaTesto;
    s.SpazioBlocchi = p.SpazioBlocchi;
    s.VariazioneCaratteri = p.VariazioneCaratteri;
    s.Orientamento = p.Orientamento;
    s.SpunteColonne = colonne;

    ApplicaModo(a.ModoIntestazione, s.StampaIntestazione);
    ApplicaModo(a.ModoNote, s.StampaNote);
    // Loaded into settings that already hold the page state, flags and modes, so this call has to
    // follow them and come before the orientation, title and notes, which depend on its result.
    CaricaConfigStampa(m.PercorsoConfig, s);
    // Applied after the configuration so that an explicit 0 or 1 from the caller wins over it.
    if (a.Orientamento == 0 || a.Orientamento == 1)
        s.Orientamento = a.Orientamento;
    NormalizzaSN(s.SpunteColonne, 9);

    m.TitoloChiamante = a.Titolo;
    if (!s.SalvaTitolo)
        s.Titolo = a.Titolo;
    m.IntestazioneInseribile = true;
    if (a.ModoIntestazione >= 1 && !s.SalvaIntestazione) {
        const QStringList righe = NoteChiamante(u'1');
        // An existing but empty file clears the header, while a missing one leaves the lines
        // already in the settings.
        if (QFileInfo::exists(FileNoteStampa(u'1')))
            s.Intestazione = righe;
    }
    if (a.ModoNote >= 1 && !s.SalvaNote) {
        const QStringList righe = NoteChiamante(u'2');
        if (QFileInfo::exists(FileNoteStampa(u'2')))
            s.Note = righe;
    }

    // The working grid: row 0 the source column, rows 1 on the source rows.
    const int colonneSorgente = sorgente.colCount();
    r.Griglia = StringGrid(colonneSorgente, sorgente.rowCount() + 1, sorgente.name());
    r.Griglia.setFont(sorgente.fontName(), sorgente.fontSize());
    const QStringList ordine = s.OrdineColonne.split(u'|');
    const bool ordinate = s.MantieniOrdine && !s.OrdineColonne.trimmed().isEmpty();
    for (int c = 0; c < colonneSorgente; ++c) {
        int k = c;
        bool ok = true;
        // With the order "2|0|1|", working column 0 takes source column 2, column 1 takes 0 and
        // column 2 takes 1. Columns past the end of the list get -1 and stay empty.
        if (ordinate)
            k = c < ordine.size() ? ordine[c].trimmed().toInt(&ok) : -1;
        // A failed toInt yields 0, which would otherwise pass for source column 0.
        if (!ok)
            k = -1;
        r.Griglia.setCell(c, 0, k >= 0 ? QString::number(k) : QString());
        if (k < 0 || k >= colonneSorgente)
            continue; // names no column of the source: left empty
        for (int riga = 0; riga < sorgente.rowCount(); ++riga)
            r.Griglia.setCell(c, riga + 1, sorgente.cell(k, riga));
    }

    // These titles follow the source order, not the rearranged order of the working grid.
    for (int c = 0; c < colonneSorgente; ++c) {
        const QString titolo = sorgente.rowCount() > 0 ? sorgente.cell(c, 0).trimmed() : QString();
        m.VociColonne << (titolo.isEmpty() ? DFT(QStringLiteral("Colonna ")) + QString::number(c + 1) : titolo);
    }
    r.CodiciTotali = CodiciDaTesto(s.CodiciArrotondamento, colonneSorgente);

    // Needs the filled working grid, so it cannot move above the copy.
    if (r.UltimaRigaDati < 1)
        r.UltimaRigaDati = UltimaRigaCalcolata(r.Griglia);
    AdattaColonneSemplici(r.Griglia, 0, r.Griglia.lastCol(), 1, r.Griglia.lastRow(), 40);
    // The choice is the program-wide one the grid printer switches on.
    s.ProssimaStampa = ModoTabellare ? 1 : 0;
    return m;
}

void ChiudiModelloTabellare(const ModelloTabellare& m, QString& colonne)
{
    ModoTabellare = m.R.S.ProssimaStampa != 0;
    // The whole settings are stored, but opening takes back only the page fields, from the margins
    // to the orientation.
    PaginaStampaTabellare = m.R.S;
    colonne = m.R.S.SpunteColonne;
}

bool OrdinaTabella(ReportTabellare& r, int colonna, bool crescente)
{
    StringGrid& g = r.Griglia;
    if (colonna < 0 || colonna >= g.colCount())
        return false;
    // Back from a source row number to a working row; below 3 there are not two rows to put in
    // order.
    const int ultima = int(UltimaRigaCalcolata(g)) + 1;
    if (ultima < 3)
        return false;
    MostraAttesa(QStringLiteral("Ordino Tabella"));
    bool data = true, numero = true, piena = false;
    for (int riga = 2; riga <= ultima; ++riga) {
        const QString t = g.cell(colonna, riga);
        if (t.trimmed().isEmpty())
            continue;
        piena = true;
        data = data && CellaData(t);
        numero = numero && SoloCaratteri(t, QStringLiteral(" ,-."));
    }
    // Blank cells are skipped by the type test, so without this a wholly blank column would count
    // as both dates and numbers.
    data = data && piena;
    numero = numero && piena;
    // The rows as the sort sees them: the key of each, moved with its row.
    std::vector<int> righe;
    std::vector<QString> chiavi;
    for (int riga = 2; riga <= ultima; ++riga) {
        righe.push_back(riga);
        const QString t = g.cell(colonna, riga);
        chiavi.push_back(data && !t.trimmed().isEmpty() ? DataInNumeroGiorno(t) : t);
    }
    const bool numerico = data || numero;
    // Passes from the bottom up, each ending where the last one swapped.
    int limite = 0;
    // Rows above the last swap are already in place, so the next pass stops there. Ascending keys
    // 3, 1, 2 become 1, 3, 2 with the limit at 1, then 1, 2, 3 with the limit at 2. The limit
    // grows with each swapping pass, which guarantees an end.
    for (;;) {
        int scambio = -1;
        for (int i = int(righe.size()) - 1; i > limite; --i)
            if (ConfrontaValori(numerico, crescente, chiavi[size_t(i)], chiavi[size_t(i - 1)])) {
                std::swap(righe[size_t(i)], righe[size_t(i - 1)]);
                std::swap(chiavi[size_t(i)], chiavi[size_t(i - 1)]);
                scambio = i;
            }
        if (scambio < 0)
            break;
        limite = scambio;
    }
    // All texts are read before any is written, because the target rows are the source rows too.
    std::vector<QStringList> testi;
    for (int riga : righe)
        testi.push_back(g.rowTexts(riga));
    {
        StringGrid::Batch lotto(g);
        for (size_t i = 0; i < testi.size(); ++i)
            for (int c = 0; c < g.colCount() && c < testi[i].size(); ++c)
                g.setCell(c, int(i) + 2, testi[i][c]);
    }
    ChiudiAttesa();
    return true;
}

void RinumeraTabellare(StringGrid& griglia)
{
    if (griglia.rowCount() <= 2)
        return;
    for (int riga = 2; riga < griglia.rowCount(); ++riga)
        griglia.setCell(0, riga, QString::number(riga - 1));
}

bool InserisciRigaTabellare(ReportTabellare& r, int riga, bool rinumera)
{
    StringGrid& g = r.Griglia;
    if (riga <= 1 || riga >= g.rowCount())
        return false;
    StringGrid::Batch lotto(g);
    g.setRowCount(g.rowCount() + 1);
    ++r.UltimaRigaDati;
    // Goes from the bottom up so that each row is copied before it is overwritten.
    for (int k = g.lastRow(); k > riga; --k)
        g.copyRow(k - 1, k);
    g.clearRow(riga);
    if (rinumera)
        RinumeraTabellare(g);
    g.setCurrent(g.col(), riga);
    return true;
}

bool CancellaRigaTabellare(ReportTabellare& r, int riga, bool rinumera)
{
    StringGrid& g = r.Griglia;
    if (riga <= 1 || riga >= g.rowCount())
        return false;
    StringGrid::Batch lotto(g);
    // Here the copy runs downwards, for the same reason; the last row is then a leftover duplicate
    // to clear or drop.
    for (int k = riga; k < g.lastRow(); ++k)
        g.copyRow(k + 1, k);
    // A grid of 3 rows keeps its single data row, emptied, and the last data row number stays as
    // it was.
    if (g.rowCount() < 4) {
        g.clearRow(g.lastRow());
    } else {
        g.setRowCount(g.rowCount() - 1);
        if (r.UltimaRigaDati > 0)
            --r.UltimaRigaDati;
    }
    if (rinumera)
        RinumeraTabellare(g);
    g.setCurrent(g.col(), std::min(riga, g.lastRow()));
    return true;
}

bool InserisciDatiUtenteIntestazione(ImpostazioniTabellare& s)
{
    // Set before the checks, so the header is switched on even when nothing is inserted and the
    // result is false.
    s.StampaIntestazione = true;
    const QString prima = DatiUtente[0].trimmed();
    if (prima.isEmpty())
        return false;
    for (const QString& riga : s.Intestazione)
        if (riga.trimmed() == prima)
            return false;
    QStringList dati;
    for (const QString& riga : DatiUtente)
        if (!riga.trimmed().isEmpty())
            dati << riga;
    s.Intestazione = dati + s.Intestazione;
    return true;
}

double LarghezzaUtileTabellare(const ImpostazioniTabellare& s)
{
    // With the default margins of 7 and 7, portrait gives 210 - 7 - 7 - 1 = 195.
    const double pw = s.Orientamento == 1 ? 297 : 210;
    return pw - double(s.MargineSx) - double(s.MargineDx) - 1;
}

void LogoPredefinito(ImpostazioniTabellare& s)
{
    // Positions come from the orientation and margins at the time of the call; later changes do
    // not move them. A width of 195 puts the left edge at 147 (147.25 rounded) and the right edge
    // at 192.
    const double usW = LarghezzaUtileTabellare(s);
    s.FileLogo = QStringLiteral("Logo1.bmp");
    s.LogoX1 = double(std::llround(usW * 3 / 4 + 1));
    s.LogoX2 = usW - 3;
    s.LogoY1 = 3;
    s.LogoY2 = 0;
    s.CentraLogoX = true;
    s.CentraLogoY = true;
}

QString NomeLogoScelto(const QString& scelto)
{
    if (scelto.isEmpty() || !QFileInfo(scelto).suffix().isEmpty())
        return scelto;
    return scelto + QStringLiteral(".bmp");
}

bool EseguiStampaTabellare(ReportTabellare& r, UscitaTabellare modo,
                           const std::function<std::unique_ptr<DocumentoStampa>()>& nuovoDocumento)
{
    const CursoreClessidra clessidra;
    switch (modo) {
    case UscitaTabellare::Anteprima: {
        std::vector<QImage> pagine = AnteprimaTabellare(r);
        // With no pages the earlier preview is left untouched.
        if (pagine.empty())
            return false;
        BitmapPagina = QImage();
        PagineBitmap = std::move(pagine);
        return true;
    }
    case UscitaTabellare::Stampa:
        return StampaTabellareCopie(r, nuovoDocumento);
    case UscitaTabellare::Pdf:
        return StampaPdfTabellare(r);
    }
    return false;
}

} // namespace bralvo
