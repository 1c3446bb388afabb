// The label window's rules without its widgets (see label_form.h).
#include "documents/label_form.h"

#include "documents/item_cells.h"
#include "documents/label_data.h"
#include "documents/starter_documents.h"
#include "documents/starter_files.h"

#include "foundation/dialog_service.h"
#include "foundation/file_system.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/settings_lines.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QStringList>

#include <algorithm>

namespace bralvo {

// Carries the label window's data between ParametriEtichette, the two item grids, the data table
// and the configuration file, and decides which controls show. The item grids are filled from the
// records, edited by the row commands and read back by GrigliaInCampi and GrigliaInCostanti; until
// then the edits live only in the grid. Both grids keep the shared record columns in the same
// places, and the font and alignment commands rely on that. The row clipboard and the sort
// direction are globals that outlast a single call.
QString AppuntiRigaEtichette;
bool OrdineCrescenteEtichette = false;

// Returns a reference, so a caller can also store a new name for the current mode; bars and panels
// remember their files separately.
QString& UltimoFileEtichette() { return ModoBarre ? Ultimo.FileEtichetteBarre : Ultimo.FileEtichettePannelli; }

QString FileEtichetteApertura()
{
    // The remembered name counts only while its file can still be found; otherwise the starter
    // file takes its place.
    const QString ultimo = UltimoFileEtichette().trimmed();
    if (!ultimo.isEmpty() && fileExists(findExistingPath(FileParametriEtichette(ultimo))))
        return ultimo;
    // A failure to write is reported, and the window then says the file is
    // missing.
    ScriviEtichetteIniziali();
    return NomeEtichetteIniziali();
}

namespace {

// Columns "Lung" to "Dis cb" of a record, from the given first column (2 on
// "Campi", also 2 on "Costanti" after the constant's text in column 1).
void RecordInRiga(StringGrid& g, int riga, int c, const RecParEtc2& r)
{
    // Offsets 0 to 13 must agree with RigaInRecord and IntestazioneRecord. With c = 2, Lung1 goes
    // to column 2 and DisCodBarOk to column 15.
    g.setCell(c, riga, CellaIntero(r.Lung1));
    g.setCell(c + 1, riga, CellaReale(r.x1));
    g.setCell(c + 2, riga, CellaReale(r.y1));
    g.setCell(c + 3, riga, r.Cart1);
    g.setCell(c + 4, riga, CellaIntero(r.Styl1));
    g.setCell(c + 5, riga, CellaIntero(r.Size1));
    g.setCell(c + 6, riga, CellaIntero(r.Colr1));
    g.setCell(c + 7, riga, CellaIntero(r.Alln1));
    g.setCell(c + 8, riga, BoolS(r.DisParamOk));
    g.setCell(c + 9, riga, CellaReale(r.hCodBar));
    g.setCell(c + 10, riga, CellaReale(r.xCodBar));
    g.setCell(c + 11, riga, CellaReale(r.yCodBar));
    g.setCell(c + 12, riga, CellaReale(r.sCodBar));
    g.setCell(c + 13, riga, BoolS(r.DisCodBarOk));
}

// A cell that does not parse stores 0 and sets errore, while the remaining cells are still read.
// The flag is never cleared here, so one variable can collect the errors of many rows.
void RigaInRecord(const StringGrid& g, int riga, int c, RecParEtc2& r, bool& errore)
{
    r.Lung1 = LeggiCellaIntero32(g.cell(c, riga), errore);
    r.x1 = LeggiCellaReale(g.cell(c + 1, riga), errore);
    r.y1 = LeggiCellaReale(g.cell(c + 2, riga), errore);
    r.Cart1 = g.cell(c + 3, riga).trimmed();
    r.Styl1 = LeggiCellaIntero32(g.cell(c + 4, riga), errore);
    r.Size1 = LeggiCellaIntero32(g.cell(c + 5, riga), errore);
    r.Colr1 = LeggiCellaIntero32(g.cell(c + 6, riga), errore);
    r.Alln1 = LeggiCellaIntero32(g.cell(c + 7, riga), errore);
    r.DisParamOk = EVero(g.cell(c + 8, riga));
    r.hCodBar = LeggiCellaReale(g.cell(c + 9, riga), errore);
    r.xCodBar = LeggiCellaReale(g.cell(c + 10, riga), errore);
    r.yCodBar = LeggiCellaReale(g.cell(c + 11, riga), errore);
    r.sCodBar = LeggiCellaReale(g.cell(c + 12, riga), errore);
    r.DisCodBarOk = EVero(g.cell(c + 13, riga));
}

// The order is that of the record offsets, and Intestazioni reads exactly 14 entries.
const char* const IntestazioneRecord[] = {"Lung", "X",    "Y",    "Carattere", "Stile", "Dim", "Colore",
                                          "Allinea", "Disattiva", "H cb", "X cb", "Y cb", "S cb", "Dis cb"};

void Intestazioni(StringGrid& g, const QString& colonna1, bool campi)
{
    g.setCell(0, 0, DFT(QStringLiteral("N.")));
    g.setCell(1, 0, DFT(colonna1));
    for (int k = 0; k < 14; ++k)
        g.setCell(2 + k, 0, DFT(QString::fromLatin1(IntestazioneRecord[k])));
    // The record ends at column 15, so the prefix and suffix that only the fields grid has follow
    // in 16 and 17.
    if (campi) {
        g.setCell(16, 0, DFT(QStringLiteral("Prefisso")));
        g.setCell(17, 0, DFT(QStringLiteral("Suffisso")));
    }
    for (int r = 1; r <= NumeroCampiEtichetta; ++r)
        g.setCell(0, r, QString::number(r));
}

// Where the grids' font cells lie (the same on both grids).
constexpr int ColonnaCarattere = 5;
// These follow from first column 2 in RecordInRiga: Styl1 at offset 4 is column 6, Alln1 at offset
// 7 is column 9. Moving a record column means changing them too.
constexpr int ColonnaStile = 6;
constexpr int ColonnaDimensione = 7;
constexpr int ColonnaColore = 8;
constexpr int ColonnaAllinea = 9;

// Row 0 holds the headings, so the row commands refuse it.
bool RigaValida(const StringGrid& g, int riga) { return riga >= 1 && riga < g.rowCount(); }

} // namespace

// ---- The two item grids ----

QString NomeCampoEtichetta(int n, const StringGrid& dati)
{
    // Fields 15 to 22 have fixed captions. Those that need a second size apply only to panels; in
    // bar mode their cases break out to the header lookup at the end.
    const bool pannelli = !ModoBarre;
    switch (n) {
    case 15:
        if (pannelli)
            return DFT(QStringLiteral("Larghezza x Altezza"));
        break;
    case 16:
        return DFT(QStringLiteral("Larghezza da commessa"));
    case 17:
        if (pannelli)
            return DFT(QStringLiteral("Altezza da commessa"));
        break;
    case 18:
        if (pannelli)
            return DFT(QStringLiteral("L x A da commessa"));
        break;
    case 19:
        return DFT(QStringLiteral("Descrizione del Materiale"));
    case 20:
        return DFT(QStringLiteral("Larghezza senza margini"));
    case 21:
        if (pannelli)
            return DFT(QStringLiteral("Altezza senza margini"));
        break;
    case 22:
        if (pannelli)
            return DFT(QStringLiteral("L x A senza margini"));
        break;
    default:
        break;
    }
    // Field n is named after data column n - 1, so field 5 takes the header of column 4. A field
    // beyond the table's last column gets an empty name.
    return n - 1 < dati.colCount() ? dati.cell(n - 1, 0).trimmed() : QString();
}

void CampiInGriglia(StringGrid& g, const StringGrid& dati)
{
    g.setColCount(ColonneGrigliaCampi);
    g.setRowCount(NumeroCampiEtichetta + 1);
    Intestazioni(g, QStringLiteral("Campo"), true);
    for (int k = 1; k <= NumeroCampiEtichetta; ++k) {
        const RecParEtc2& r = ParametriEtichette.CampiEtichetta[size_t(k - 1)];
        // The name is only shown: it is worked out from the data headers and mode, and
        // GrigliaInCampi does not read it back.
        g.setCell(1, k, NomeCampoEtichetta(k, dati));
        RecordInRiga(g, k, 2, r);
        g.setCell(16, k, r.Prefisso);
        g.setCell(17, k, r.Suffisso);
    }
}

void CostantiInGriglia(StringGrid& g)
{
    g.setColCount(ColonneGrigliaCostanti);
    g.setRowCount(NumeroCampiEtichetta + 1);
    Intestazioni(g, QStringLiteral("Valore costante"), false);
    for (int k = 1; k <= NumeroCampiEtichetta; ++k) {
        g.setCell(1, k, ParametriEtichette.TestiCostanti[size_t(k - 1)]);
        RecordInRiga(g, k, 2, ParametriEtichette.CostantiEtichetta[size_t(k - 1)]);
    }
}

bool GrigliaInCampi(const StringGrid& g)
{
    bool errore = false;
    // Records without a grid row keep their values. A false result means some cell failed to
    // parse, but by then the records have already been overwritten, with 0 for that cell.
    for (int k = 1; k <= NumeroCampiEtichetta && k < g.rowCount(); ++k) {
        RecParEtc2& r = ParametriEtichette.CampiEtichetta[size_t(k - 1)];
        RigaInRecord(g, k, 2, r, errore);
        r.Prefisso = g.cell(16, k).trimmed();
        r.Suffisso = g.cell(17, k).trimmed();
    }
    return !errore;
}

bool GrigliaInCostanti(const StringGrid& g)
{
    bool errore = false;
    for (int k = 1; k <= NumeroCampiEtichetta && k < g.rowCount(); ++k) {
        // The constant text is kept untrimmed, so leading and trailing spaces survive, unlike the
        // prefix and suffix of a field.
        ParametriEtichette.TestiCostanti[size_t(k - 1)] = g.cell(1, k);
        RecParEtc2& r = ParametriEtichette.CostantiEtichetta[size_t(k - 1)];
        RigaInRecord(g, k, 2, r, errore);
    }
    return !errore;
}

// ---- Row commands ----

void CancellaRigaEtichette(StringGrid& g, int riga, bool campi)
{
    if (!RigaValida(g, riga))
        return;
    // On the fields grid column 1 is the field name and stays; on the constants grid it is the
    // constant's own text and is cleared with the rest.
    for (int c = campi ? 2 : 1; c <= (campi ? 17 : 15) && c < g.colCount(); ++c)
        g.setCell(c, riga, QString());
}

void CopiaRigaEtichette(const StringGrid& g, int riga)
{
    // Cleared before the row check, so copying an invalid row leaves an empty clipboard rather
    // than the previous row.
    AppuntiRigaEtichette.clear();
    if (!RigaValida(g, riga))
        return;
    // Copying starts at column 1 on either grid, which is why a paste into the fields grid must
    // first drop one entry.
    for (int c = 1; c < g.colCount(); ++c)
        AppuntiRigaEtichette += FormaCampo(g.cell(c, riga));
}

void IncollaRigaEtichette(StringGrid& g, int riga, bool campi)
{
    if (!RigaValida(g, riga))
        return;
    // EstraiCampo takes entries off the text it is given, so a local copy lets the same row be
    // pasted again.
    QString appunti = AppuntiRigaEtichette;
    if (campi)
        EstraiCampo(appunti); // the field name stays the row's own
    for (int c = campi ? 2 : 1; c < g.colCount(); ++c)
        g.setCell(c, riga, EstraiCampo(appunti));
}

bool CarattereRigaEtichette(StringGrid& g, int riga)
{
    if (!RigaValida(g, riga))
        return false;
    bool errore = false;
    FontScelto f;
    f.Nome = g.cell(ColonnaCarattere, riga).trimmed();
    // Style codes 0 to 3 are already the bold and italic bits; 4 is the
    // underline bit.
    f.Stile = std::clamp(LeggiCellaIntero32(g.cell(ColonnaStile, riga), errore), 0, 4);
    // A size that does not parse reads as 0 and opens the dialog at 6 points. The errore flag is
    // not reported by this command; the clamps supply usable starting values instead.
    f.Punti = std::clamp(LeggiCellaIntero32(g.cell(ColonnaDimensione, riga), errore), 6, 72);
    f.Colore = std::max(0, LeggiCellaIntero32(g.cell(ColonnaColore, riga), errore));
    if (!dialogs().chooseFont(f))
        return false;
    // One code cannot combine underline with the others, so underline wins: style bits 5 give 4,
    // while bold and italic give 1 + 2 = 3.
    const int codice = (f.Stile & 4) ? 4 : (f.Stile & 1) + (f.Stile & 2);
    g.setCell(ColonnaCarattere, riga, f.Nome);
    g.setCell(ColonnaStile, riga, CellaIntero(codice));
    g.setCell(ColonnaDimensione, riga, CellaIntero(f.Punti));
    g.setCell(ColonnaColore, riga, CellaIntero(std::clamp(f.Colore, 0, 0x1000000)));
    return true;
}

bool AllineaRigaEtichette(StringGrid& g, int riga, const SceltaAllineamento& scegli)
{
    // Without a valid row or a chooser the grid is left alone, as it is when the choice is
    // cancelled.
    if (!RigaValida(g, riga) || !scegli)
        return false;
    bool errore = false;
    int codice = LeggiCellaIntero32(g.cell(ColonnaAllinea, riga), errore);
    if (!scegli(codice))
        return false;
    // Code 0, the default alignment, is stored as a blank cell.
    g.setCell(ColonnaAllinea, riga, CellaIntero(codice));
    return true;
}

// ---- The data table ----

void OrdinaDatiEtichette(int colonna)
{
    const rColonneGriglie& k = ColonneGriglie;
    // The data table holds the result table one column to the right.
    const bool numerico = (colonna >= 2 && colonna <= 5) || colonna == k.ColRisMisura2 + 1
        || colonna == k.ColRisArticolo + 1;
    OrdinaGriglia(DatiEtichette.Tabella, colonna, 1, 1, ColonnaRiferimentoEtichette, numerico,
                  OrdineCrescenteEtichette);
    // One direction serves the whole table and flips after every sort: the first call passes false
    // and the next true, even for another column.
    OrdineCrescenteEtichette = !OrdineCrescenteEtichette;
}

void OrdinaEtichettePerPannelli()
{
    // The direction is fixed here, and the alternating flag of OrdinaDatiEtichette is neither used
    // nor changed.
    OrdinaGriglia(DatiEtichette.Tabella, ColonneGriglie.ColRisArticolo + 1, 1, 1, ColonnaRiferimentoEtichette, true,
                  true);
}

// ---- Which controls show ----

rVisibilitaEtichette VisibilitaEtichette(const rFinestraEtichette& f, const rParametriEtichette& p)
{
    rVisibilitaEtichette v;
    // The exact number of copies and the skipping of duplicates exclude each other: CopiePerPezzi
    // shows the second and hides the first.
    v.CopieEsatte = !f.Opzioni.CopiePerPezzi;
    v.SaltaDuplicati = f.Opzioni.CopiePerPezzi;
    v.EtichetteUsate = f.Opzioni.PrimoFoglioUsato;
    // The margins of following rows and columns matter only when the page has more than one of
    // them.
    v.MargineSupSuccessive = p.RighePerPagina > 1;
    v.MargineSinSuccessive = p.NumeroColonne > 1;
    const bool foto = DirLavoro.GestioneFoto;
    const bool bordatura = Parametri.GestioneBordatura;
    for (int i = 0; i < NumeroImmaginiEtichetta; ++i) {
        const RecImmagineEtichetta& im = p.ImmaginiEtichetta[size_t(i)];
        rImmagineVisibile& r = v.Immagini[size_t(i)];
        r.Posizione = im.Inserire;
        if (i < 3) {
            // The first three pictures can come from a photo, the edging or a note. The file name
            // shows only when the picture is inserted and none of these sources is set.
            const bool daFile = !im.DaFoto && !im.DaBordatura && !im.DaNote;
            r.Nome = im.Inserire && daFile;
            r.Foto = foto;
            r.Bordatura = bordatura;
            r.Note = true;
            r.DaFile = r.Foto || r.Bordatura || r.Note;
        } else {
            // The last picture has no source test: its name shows whenever it is inserted, and the
            // fields not set here keep their defaults.
            r.Nome = im.Inserire;
            r.Foto = foto;
        }
    }
    return v;
}

void CompletaDimensioniEtichetta(rParametriEtichette& p)
{
    // Only a size of 0 is filled in; an entered one stays. A usable width of 210 with 3 columns
    // gives 70, and the count check prevents a division by zero.
    if (p.LarghezzaEtichetta == 0 && p.NumeroColonne > 0 && p.LarghezzaUtilePagina > 0)
        p.LarghezzaEtichetta = p.LarghezzaUtilePagina / p.NumeroColonne;
    if (p.AltezzaEtichetta == 0 && p.RighePerPagina > 0 && p.AltezzaUtilePagina > 0)
        p.AltezzaEtichetta = p.AltezzaUtilePagina / p.RighePerPagina;
}

// ---- Window configuration "~01" ----

namespace {

// Closes the file after the ten empty lines; LeggiConfigurazioneEtichette stops reading before it.
const QString FineConfigurazione = QStringLiteral("ScNfilVx9Ukj");

// Lines 2 to 14 in their order: a flag or an integer of the window.
struct VoceConfigurazione {
    // Exactly one of the two pointers is set in each entry; the writer and the reader test flag
    // first and otherwise use intero.
    bool* flag;
    int* intero;
};

std::vector<VoceConfigurazione> VociConfigurazione(rFinestraEtichette& f, bool& esattamente)
{
    rOpzioniEtichette& o = f.Opzioni;
    return {
        {&o.PrimoFoglioUsato, nullptr}, {&o.SpazioDati, nullptr},    {&o.TaglioEtichette, nullptr},
        {&o.DimensioneUtile, nullptr},  {&o.Pausa, nullptr},         {&o.AncheInStampa, nullptr},
        {&f.ChiudiDopoStampa, nullptr}, {&esattamente, nullptr},     {&o.CopiePerPezzi, nullptr},
        {nullptr, &o.CopieEsatte},      {nullptr, &o.EtichetteUsate}, {nullptr, &o.FogliPausa},
        {&o.TroncaDati, nullptr},
    };
}

} // namespace

bool ScriviConfigurazioneEtichette(const QString& percorso, const rFinestraEtichette& finestra)
{
    if (percorso.trimmed().isEmpty())
        return false;
    // The list needs pointers to modifiable values, so it is built over a copy of the const
    // argument.
    rFinestraEtichette f = finestra;
    bool esattamente = !f.Opzioni.CopiePerPezzi;
    SettingsLineWriter out;
    out.text(f.File);
    for (const VoceConfigurazione& v : VociConfigurazione(f, esattamente)) {
        if (v.flag)
            out.flag(*v.flag);
        else
            out.integer(*v.intero);
    }
    out.emptyLines(10);
    out.raw(FineConfigurazione);
    if (out.save(percorso))
        return true;
    MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), percorso);
    return false;
}

bool LeggiConfigurazioneEtichette(const QString& percorso, rFinestraEtichette& f,
                                  const std::function<void(const QString&)>& caricaFile)
{
    if (percorso.trimmed().isEmpty())
        return false;
    TextFileReader in;
    if (!in.open(percorso))
        return false;
    f.File = in.readLine().trimmed();
    // Called before the options are read, so the configuration's own values are stored last.
    if (caricaFile)
        caricaFile(f.File);
    bool esattamente = true;
    bool errore = false;
    for (const VoceConfigurazione& v : VociConfigurazione(f, esattamente)) {
        // A file that ends early yields empty lines. Since only an exact "0" is false, its missing
        // flags become true.
        const QString riga = in.atEnd() ? QString() : in.readLine();
        if (v.flag) {
            *v.flag = riga != QStringLiteral("0");
        } else {
            bool e = false;
            const int64_t n = TestoInt64Err(riga.trimmed(), e);
            errore = errore || e;
            *v.intero = e ? 0 : int(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
        }
    }
    // The errors of all the integer lines are passed on together after the last one. The result is
    // still true, with 0 in place of each bad number.
    ErroreDatiNumerici(errore);
    return true;
}

} // namespace bralvo
