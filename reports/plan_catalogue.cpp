// The catalogue's options file, layouts, cells and paging.
#include "reports/plan_catalogue.h"

#include "cutting/plan_lists.h"
#include "cutting/plan_queries.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"
#include "reports/plan_primitives.h"
#include "reports/plan_renderer.h"
#include "reports/print_bitmap.h"

#include <QDir>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace bralvo {

namespace {

using P = rParametriElenco;

// Lays numbered plans out in a grid of cells, on the screen or on printed sheets, and keeps the
// options for it in a settings file. LayoutSchermoElenco or LayoutStampaElenco computes the
// layout, from which CelleElenco or CellaStampaElenco derives cell positions and PianoInCella
// finds the plan under a point. On the screen, paging moves an offset, the number of plans before
// the first one shown; plan numbers start at 1. MiniaturaPiano draws a plan and builds its
// description, and DisegnaCellaElenco paints a finished thumbnail with frame and texts.
SettingLine<P> intero(int riga, int64_t P::*campo, int64_t predefinito, const char* titolo)
{
    return {riga, LineKind::Integer, campo, predefinito, QString::fromUtf8(titolo)};
}

SettingLine<P> flag(int riga, bool P::*campo, bool predefinito, const char* titolo)
{
    return {riga, LineKind::Flag, campo, predefinito, QString::fromUtf8(titolo)};
}

SettingsTable<P> tabellaParametriElenco()
{
    // Defaults, reading and saving all use this table, so a new option needs just one entry here.
    // Fields ending in V and the first three serve the screen, those ending in S or St the print.
    // The numbers fix each option's place in the file; the two photo flags therefore follow at the
    // end, and renumbering would load stored values into other options.
    SettingsTable<P> t = {
        intero(1, &P::Colonne, 3, "Colonne"),
        intero(2, &P::Carattere, 6, "Dim. Carattere"),
        intero(3, &P::MaxRighe, 2, "Max Righe"),
        flag(4, &P::NumV, true, "Numero"),
        flag(5, &P::MatV, true, "Materiale"),
        flag(6, &P::MisV, true, "Misure"),
        flag(7, &P::PezV, true, "Pezzi"),
        flag(8, &P::ResV, true, "Resti"),
        flag(9, &P::TagV, true, "Tagli"),
        flag(10, &P::ScrV, false, "Scritte"),
        flag(11, &P::ClrV, true, "Colori"),
        intero(12, &P::ColonneSt, 3, "Colonne"),
        intero(13, &P::CarattereSt, 6, "Dim. Carattere"),
        flag(14, &P::NumS, true, "Numero"),
        flag(15, &P::MatS, true, "Materiale"),
        flag(16, &P::MisS, true, "Misure"),
        flag(17, &P::PezS, true, "Pezzi"),
        flag(18, &P::ResS, true, "Resti"),
        flag(19, &P::TagS, true, "Tagli"),
        flag(20, &P::ScrS, true, "Scritte"),
        flag(21, &P::ClrS, true, "Colori"),
        flag(22, &P::FtoV, true, "Foto"),
        flag(23, &P::FtoS, true, "Foto"),
    };
    return t;
}

// Blank lines written between the options and the end mark.
constexpr int kRigheRiservate = 20;
const char* const kFineDati = "#FineDati#";

int arrotonda(double x)
{
    return int(ArrotondaPari(x));
}

int64_t limita(int64_t v, int64_t basso, int64_t alto)
{
    return std::clamp(v, basso, alto);
}

} // namespace

const SettingsTable<rParametriElenco>& TabellaParametriElenco()
{
    // Built at the first call and shared by all later ones.
    static const SettingsTable<rParametriElenco> tabella = tabellaParametriElenco();
    return tabella;
}

int64_t ColonneElencoRicordate = 0;

rParametriElenco ParametriElencoPredefiniti(bool modoBarre)
{
    rParametriElenco p;
    SetTableDefaults(TabellaParametriElenco(), p);
    // Overrides the table's defaults, which suit panels: bars are long and flat, so they get one
    // column and four rows instead of three columns and two rows.
    p.Colonne = modoBarre ? 1 : 3;
    p.ColonneSt = p.Colonne;
    p.MaxRighe = modoBarre ? 4 : 2;
    return p;
}

QString FileParametriElenco(const QString& cartella, bool modoBarre)
{
    // Each mode has its own file, so the options of bars and panels do not overwrite each other.
    return QDir(cartella).filePath(modoBarre ? QStringLiteral("FormCatMultiL.dat")
                                             : QStringLiteral("FormCatMulti.dat"));
}

void LeggiParametriElenco(const QString& file, rParametriElenco& p)
{
    // With a blank name or a file that does not open, `p` keeps its values, so the caller should
    // fill in the defaults first.
    if (file.trimmed().isEmpty())
        return;
    SettingsLineReader in(file);
    if (!in.isOpen())
        return;
    // Lines after the options are reserved; the reader stops at them.
    ReadSettingsTable(TabellaParametriElenco(), p, in);
    ErroreDatiNumericiIn(in.errorMark(), QStringLiteral("FormCatMulti"));
}

bool SalvaParametriElenco(const QString& file, const rParametriElenco& p)
{
    SettingsLineWriter out;
    WriteSettingsTable(TabellaParametriElenco(), p, out);
    // Written after the options, where the reader stops.
    for (int i = 0; i < kRigheRiservate; ++i)
        out.raw(QStringLiteral(" "));
    out.raw(QString::fromLatin1(kFineDati));
    return out.save(file);
}

// A 945 pixel client area with 3 columns leaves a = 900, cells 296 wide and a step of 6 + 295 =
// 301. The third cell starts at 602 and ends at 898, inside the page width of 903.
std::optional<rLayoutElenco> LayoutSchermoElenco(int larghezzaClient, int altezzaW, int64_t numeroPiani,
                                                 int64_t colonne, int64_t maxRighe, bool modoBarre)
{
    if (colonne < 1 || numeroPiani < 1)
        return std::nullopt;
    rLayoutElenco l;
    const int64_t a = larghezzaClient - 45;
    const int64_t n = colonne;
    const int64_t c = a / n - 4;
    // Too many columns for the window leave no cell width, and there is no layout.
    if (c < 1)
        return std::nullopt;
    l.colonne = int(n);
    l.larghezzaCella = int(c);
    // A single column has no gap, and the test also avoids dividing by n - 1 = 0.
    l.passoX = int((n > 1 ? (a - c * n) / (n - 1) : 0) + c - 1);
    // A bar cell is a tenth as high as it is wide, a panel cell three quarters.
    l.altezzaCella = arrotonda(double(c) * (modoBarre ? 0.1 : 0.75));
    l.altezzaRiga = arrotonda(altezzaW * 1.1);
    // Adding 0.49 before rounding takes a started row as a whole one: 7 plans in 3 columns give
    // 2.82 and so 3 rows, while 6 plans give 2.49 and stay at 2.
    int64_t r = arrotonda(double(numeroPiani) / double(n) + 0.49);
    // A limit of zero or less means no limit.
    if (maxRighe > 0 && maxRighe < r)
        r = maxRighe;
    // The page picture has a height limit: beyond it the page takes the rows
    // that fit and paging shows the rest.
    const int64_t passoY = 3 * int64_t(l.altezzaRiga) + l.altezzaCella;
    if (passoY < 1)
        return std::nullopt;
    r = std::min<int64_t>(r, kAltezzaMassimaPagina / passoY);
    // Not even one row fits under the height limit.
    if (r < 1)
        return std::nullopt;
    l.righe = int(r);
    l.larghezzaPagina = int(a + 3);
    l.altezzaPagina = int(passoY * r);
    // The height is a multiple of the row step, so this gives that step back exactly.
    l.passoY = arrotonda(double(l.altezzaPagina) / double(r));
    return l;
}

// Margins are 4% of the height at top and bottom and 5% of the width at each side. A 2000 x 3000
// sheet leaves 1800 x 2760; with 4 columns the cells are 447 wide and the step is 451, so the
// fourth cell ends exactly at the right margin.
std::optional<rLayoutElenco> LayoutStampaElenco(int larghezzaPagina, int altezzaPagina, int altezzaW,
                                                int64_t colonne, bool modoBarre)
{
    rLayoutElenco l;
    const int t = arrotonda(altezzaPagina * 0.04);
    const int64_t u = altezzaPagina - 2 * t;
    const int m = arrotonda(larghezzaPagina * 0.05);
    const int64_t v = larghezzaPagina - 2 * m;
    // Fewer than one column counts as one here, whereas the screen layout refuses it.
    const int64_t n = std::max<int64_t>(colonne, 1);
    const int64_t c = v / n - 3;
    if (c < 1 || u < 1)
        return std::nullopt;
    l.origineX = m;
    l.origineY = t;
    l.colonne = int(n);
    l.larghezzaCella = int(c);
    // One column has no gap between cells.
    l.passoX = int((n > 1 ? ArrotondaPari(double(v - c * n) / double(n - 1)) : 0) + c);
    l.altezzaCella = arrotonda(double(c) * (modoBarre ? 0.1 : 0.75));
    l.altezzaRiga = arrotonda(altezzaW * 1.1);
    int64_t r = u / (3 * int64_t(l.altezzaRiga) + l.altezzaCella);
    if (r < 1) {
        // A cell taller than the sheet: one row a page, the cell lowered.
        r = 1;
        l.altezzaCella = int(u - 3 * int64_t(l.altezzaRiga));
        // The three lines of text alone fill the sheet, leaving no height for a drawing.
        if (l.altezzaCella < 1)
            return std::nullopt;
    }
    l.righe = int(r);
    // Spreads the leftover height over the rows: three rows on 2760 units stand 920 apart, even if
    // each needs only 805.
    l.passoY = arrotonda(double(u) / double(r));
    l.larghezzaPagina = int(v);
    l.altezzaPagina = int(u);
    return l;
}

int64_t PagineStampaElenco(const rLayoutElenco& l, int64_t numeroPiani)
{
    const int64_t perPagina = l.cellePerPagina();
    if (perPagina < 1 || numeroPiani < 1)
        return 0;
    // Rounds up, so a last sheet that is only partly filled counts: 7 plans at 6 a sheet make 2.
    return (numeroPiani + perPagina - 1) / perPagina;
}

// Stops at a full page or at the last plan, whichever comes first. With offset 6 and 3 columns,
// plan 8 is the second cell of the page: column 1, row 0.
std::vector<rCellaElenco> CelleElenco(const rLayoutElenco& l, int64_t offset, int64_t numeroPiani)
{
    std::vector<rCellaElenco> celle;
    const int64_t perPagina = l.cellePerPagina();
    for (int64_t j = offset + 1; j <= numeroPiani && int64_t(celle.size()) < perPagina; ++j) {
        const int64_t i = j - offset;
        const int64_t colonna = (i - 1) % l.colonne;
        const int64_t riga = (i - 1) / l.colonne;
        celle.push_back({int(l.origineX + colonna * l.passoX), int(l.origineY + riga * l.passoY), j});
    }
    return celle;
}

// Needs no offset, because the position repeats on every sheet: at 6 cells a sheet, plan 8 takes
// the place of plan 2. The caller changes sheets.
rCellaElenco CellaStampaElenco(const rLayoutElenco& l, int64_t j)
{
    // The lower bounds of 1 keep the divisions valid for an empty layout.
    const int64_t perPagina = std::max(l.cellePerPagina(), 1);
    const int64_t i = (j - 1) % perPagina + 1;
    const int64_t colonna = (i - 1) % std::max(l.colonne, 1);
    const int64_t riga = (i - 1) / std::max(l.colonne, 1);
    return {int(l.origineX + colonna * l.passoX), int(l.origineY + riga * l.passoY), j};
}

int64_t PianoInCella(const std::vector<rCellaElenco>& celle, const rLayoutElenco& l, int x, int y)
{
    // Borders count as part of the cell, the text lines below it do not. If cells touch, the
    // earlier one wins.
    for (const auto& c : celle)
        if (x >= c.x && x <= c.x + l.larghezzaCella && y >= c.y && y <= c.y + l.altezzaCella)
            return c.piano;
    // Zero cannot be a plan, as numbering starts at 1.
    return 0;
}

bool PaginaPrecedenteAttiva(int64_t offset)
{
    return offset > 0;
}

bool PaginaSuccessivaAttiva(const rLayoutElenco& l, int64_t offset, int64_t numeroPiani)
{
    // True while plans remain after the last cell of this page.
    return l.cellePerPagina() + offset < numeroPiani;
}

int64_t OffsetPaginaSuccessiva(const rLayoutElenco& l, int64_t offset, int64_t numeroPiani)
{
    int64_t nuovo = offset + l.cellePerPagina();
    // A step past the end goes to the last plans, as many as there are columns. With 9 cells, 3
    // columns and 10 plans, offset 0 leads to 9, and 9 leads to 7, showing plans 8 to 10.
    if (nuovo >= numeroPiani)
        nuovo = std::max<int64_t>(numeroPiani - l.colonne, 0);
    return nuovo;
}

int64_t OffsetPaginaPrecedente(const rLayoutElenco& l, int64_t offset)
{
    // Stops at the first plan, so stepping back from 7 with 9 cells gives 0.
    return std::max<int64_t>(offset - l.cellePerPagina(), 0);
}

int64_t CarattereMisureMiniatura(int larghezzaCella, int altezzaCella, double diagonale, int64_t carattere)
{
    // Written as a negation so that NaN is caught as well as zero and negative values.
    if (!(diagonale > 0))
        return carattere;
    // Scales the font by the cell's diagonal over the given one: a 300 x 400 cell against 5000
    // turns size 60 into 6. The limits keep it between 3 and 72.
    return limita(ArrotondaPari(std::hypot(larghezzaCella, altezzaCella) / diagonale * double(carattere)), 3, 72);
}

OpzioniDisegno OpzioniElenco(const rParametriElenco& p, bool stampa)
{
    // Picks the print or the screen flag of each pair; the drawing code sees only one set.
    OpzioniDisegno o;
    o.Resti = stampa ? p.ResS : p.ResV;
    o.Pezzi = stampa ? p.PezS : p.PezV;
    o.Tagli = stampa ? p.TagS : p.TagV;
    o.Scritte = stampa ? p.ScrS : p.ScrV;
    o.Colori = stampa ? p.ClrS : p.ClrV;
    o.Foto = stampa ? p.FtoS : p.FtoV;
    return o;
}

QString DescrizioneMiniatura(int64_t piano, bool materiale, bool misure)
{
    Nodo n = NessunNodo;
    // An unknown plan has an empty description, which DisegnaCellaElenco does not draw.
    if (!CercaPanDisp(piano, n))
        return {};
    const rNodoPiano& r = ListePiano.ListaDisponibili[n];
    const rParametriProgramma& par = Parametri;
    QString d = (misure || materiale) ? ParoleArticolo.SingolareTradotto : QString();
    if (materiale)
        d = SuffissoSeNonVuoto(d, QStringLiteral(" - ")) + RiferimentoBreve(ListePiano.ListaDescrPannelli, r.idRiga);
    // The margins are added to the net size, height first: net 2000 with margins of 10 above and
    // below reads 2020.
    if (misure)
        d = SuffissoSeNonVuoto(d, QStringLiteral(" - "))
            + TestoDimensioni(r.AltzNetta + par.MargineSopraPannelli + par.MargineSottoPannelli,
                              r.LargNetta + par.MargineSxPannelli + par.MargineDxPannelli);
    // The material name comes last, after the sizes if they are shown, while its reference stands
    // before them.
    if (materiale)
        d += QStringLiteral(" - ") + NomeDaId(ListePiano.TabellaNomi, r.idMat);
    return d;
}

void DisegnaCellaElenco(QPainter& p, int x, int y, int c, int h, int riga, const QImage& miniatura, bool numero,
                        const QString& etichetta, const QString& descrizione)
{
    if (!miniatura.isNull() && miniatura.width() > 0 && miniatura.height() > 0) {
        // The smaller ratio fits both sides without distortion: 600 x 300 in a 300 x 225 cell is
        // halved to 300 x 150 and centred vertically. A thumbnail smaller than the cell is
        // enlarged.
        const double k = std::min(double(c) / miniatura.width(), double(h) / miniatura.height());
        const int w = int(miniatura.width() * k);
        const int a = int(miniatura.height() * k);
        PrintBitmap(p, x + (c - w) / 2 + 1, y + (h - a) / 2 + 1, w, a, miniatura);
    }
    // One pixel on the screen; on a printer's fine dots about a sixth of a
    // millimetre, so the frame shows on paper. Drawn over the thumbnail: a
    // thumbnail as wide as the cell would otherwise cover the inner half of
    // the frame's sides.
    QPen penna(Qt::black);
    // At 600 dots per inch the frame is 4 dots wide; at 96 the division gives 0, which is raised
    // to 1.
    penna.setWidth(std::max(1, p.device()->logicalDpiX() / 150));
    p.setPen(penna);
    // Without this the rectangle would be filled with the current brush, over the thumbnail.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(x - 1, y - 1), QPoint(x + c + 2, y + h)));
    // Number and description use two of the text lines reserved below the cell. They are drawn
    // with the font the caller has set and the pen chosen above, which stays on the painter
    // afterwards.
    if (numero)
        p.drawText(QRect(x + 3, y + h + 1, c - 3, riga), Qt::AlignLeft | Qt::AlignTop, etichetta);
    if (!descrizione.trimmed().isEmpty())
        p.drawText(QRect(x + 3, y + h + riga, c - 3, riga), Qt::AlignLeft | Qt::AlignTop, descrizione);
}

bool MiniaturaPiano(const QString& didascalia, int64_t piano, const rParametriElenco& p, bool stampa,
                    int larghezzaCella, int altezzaCella, QString& descrizione)
{
    Nodo n = NessunNodo;
    // An unknown plan returns before anything changes, so `descrizione` keeps its old text.
    if (!CercaPanDisp(piano, n))
        return false;
    // The counter is global, so it is reset before each thumbnail is drawn.
    ContatorePiani = 0;
    descrizione = DescrizioneMiniatura(piano, stampa ? p.MatS : p.MatV, stampa ? p.MisS : p.MisV);
    // Takes the node found above, not the plan number.
    StampaPianoTaglio(didascalia, n, true, larghezzaCella, altezzaCella, false, OpzioniElenco(p, stampa), 0);
    return true;
}

} // namespace bralvo
