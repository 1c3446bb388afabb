// The grid text file, the tab-separated pieces list and the column-width
// files.
#include "foundation/grid_file.h"

#include "foundation/file_system.h"
#include "foundation/grid_ops.h"
#include "foundation/job_header.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/paths.h"
#include "foundation/settings_lines.h"
#include "foundation/settings_register.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"

#include <algorithm>
#include <cmath>

namespace bralvo {

namespace {

// SalvaGriglia writes this value as the first line. In LeggiGriglia only this value means that
// four job-header lines stand between the counts and the cells.
const QString kMarcatore = QStringLiteral("21");
// Marks files whose notes column still holds the colour. Like every first line other than
// kMarcatore, it is read as having no header lines.
const QString kMarcatoreVecchio = QStringLiteral("6");

// A count line: the full number parser; an unreadable line, or a count beyond
// the range of counts, gives 0 and marks the error.
int64_t leggiConteggio(TextFileReader& file, bool& errore)
{
    // The flag is passed on rather than tested here, so the caller can gather the errors of both
    // counts and report them together.
    const int64_t n = TestoInt64Err(LeggiRigaGriglia(file), errore);
    if (EntroLimite(n, kLimiteQuantita))
        return n;
    errore = true;
    return 0;
}

// The rows the file can fill: a negative count, a row count without cells,
// or rows needing more lines than are left make the counts unreadable. Then
// only the rows the file holds (the last one perhaps in part) are read, so a
// damaged file never makes the grid grow beyond its own size.
int64_t righeLeggibili(int64_t righe, int64_t celle, int64_t lineeRimaste, bool& errore)
{
    // Rows without cells must be caught here because the row count is later worked out by dividing
    // by `celle`.
    if (righe < 0 || celle < 0 || (righe > 0 && celle == 0)) {
        errore = true;
        return 0;
    }
    // With no rows `celle` may still be 0, so this return has to come before the division.
    if (righe == 0)
        return 0;
    // Dividing the lines avoids multiplying two counts taken from the file. With 10 rows of 4
    // cells and 30 lines left, 7 rows are whole and 2 lines remain, so the result is 8 rows and
    // the error is marked.
    const int64_t intere = lineeRimaste / celle;
    if (righe <= intere)
        return righe;
    errore = true;
    return std::min(righe, intere + (lineeRimaste % celle > 0 ? 1 : 0));
}

} // namespace

QString LeggiRigaGriglia(TextFileReader& file) { return file.readLine(); }

// Reads strictly in file order: marker, two counts, header lines if present, cells. The result
// only says whether the file was opened; wrong numbers still give true, after the message.
bool LeggiGriglia(StringGrid& griglia, const QString& nomeFile, bool aggiungi, bool leggiIntestazione,
                  int colonnaChiave)
{
    StringGrid::Batch batch(griglia);
    // Emptying comes before the name and the file are checked, so a call that replaces the content
    // and returns false leaves an empty grid.
    if (!aggiungi)
        AzzeraGriglia(griglia, 0);
    if (Vuoto(nomeFile))
        return false;
    TextFileReader file;
    if (!file.open(FileArchivio(nomeFile)))
        return false;

    // One flag collects the errors of the counts and the date, so the user sees a single message
    // at the end.
    bool errore = false;
    const QString marcatore = LeggiRigaGriglia(file);
    int64_t righe = leggiConteggio(file, errore);
    const int64_t celle = leggiConteggio(file, errore);

    if (marcatore == kMarcatore) {
        // The four lines are read even when the header is not wanted: the cells follow them, and
        // skipping the reads would shift every cell by four lines.
        const QString titolo = LeggiRigaGriglia(file);
        const QString operatore = LeggiRigaGriglia(file);
        const QString data = LeggiRigaGriglia(file);
        const QString note = LeggiRigaGriglia(file);
        if (leggiIntestazione) {
            IntestazioneCommessa.Titolo = titolo;
            IntestazioneCommessa.Operatore = operatore;
            IntestazioneCommessa.Data = LeggiDataCommessa(data, errore);
            IntestazioneCommessa.Annotazioni = note;
        }
    } else if (leggiIntestazione) {
        CaricaDatiCommessa();
    }

    // Taken only after the header lines are consumed; otherwise they would be counted as lines
    // available for cells.
    const int64_t rimaste = file.remainingLines();
    righe = righeLeggibili(righe, celle, rimaste, errore);
    // UltimaRigaUsata gives 0 when the key column is blank, so appending to an empty grid also
    // starts at row 1, below the headings.
    const int prima = aggiungi ? UltimaRigaUsata(griglia, colonnaChiave) + 1 : 1;
    // Sized before any cell is written, with spare rows for typing: 40 rows read from row 1 give a
    // row count of 341.
    griglia.setRowCount(int(prima + righe + 300));
    for (int r = prima; r < prima + righe; ++r)
        for (int64_t c = 0; c < celle; ++c) {
            // Past the end every cell reads empty: nothing more to fill.
            if (file.atEnd() && c >= griglia.colCount())
                break;
            // The line is read even when the grid has no such column. With 14 cells per row and 12
            // grid columns, the last two lines of each row are read and dropped, which keeps the
            // next row aligned.
            const QString linea = LeggiRigaGriglia(file);
            if (c < griglia.colCount())
                griglia.setCell(int(c), r, linea);
        }

    // Older order files kept the colour in the note column.
    if (marcatore == kMarcatoreVecchio && celle < griglia.colCount() &&
        griglia.TipoGriglia == StringGrid::TipoCommessa) {
        // The text is copied to the colour column before the notes cell is blanked. The loop
        // covers just the rows read now, so rows present before an append keep their notes.
        const int note = ColonneGriglie.ColOrdNote, colore = ColonneGriglie.ColOrdColore;
        for (int r = prima; r < prima + righe; ++r) {
            griglia.setCell(colore, r, griglia.cell(note, r));
            griglia.setCell(note, r, QString());
        }
    }
    ErroreDatiNumerici(errore);
    return true;
}

// The rows to store are collected first because their number is written ahead of the cells. Keys
// in rows 1, 3 and 4 give a count of 3 and three consecutive blocks of cells.
bool SalvaGriglia(const StringGrid& griglia, const QString& nomeFile, int colonnaChiave)
{
    const int ultima = UltimaRigaUsata(griglia, colonnaChiave);
    QList<int> righe;
    for (int r = 1; r <= ultima; ++r)
        if (NonVuoto(griglia.cell(colonnaChiave, r)))
            righe << r;

    const rIntestazioneCommessa& h = IntestazioneCommessa;
    // The order of these seven entries is the one LeggiGriglia reads; a change here needs the same
    // change there.
    QStringList linee{kMarcatore,
                      QString::number(righe.size()),
                      QString::number(griglia.colCount()),
                      PulisciControllo(h.Titolo),
                      PulisciControllo(h.Operatore),
                      SettingReal(h.Data),
                      PulisciControllo(h.Annotazioni)};
    // A cell takes exactly one line, so line breaks inside it must be removed; one left in would
    // shift all the cells after it.
    for (int r : righe)
        for (int c = 0; c < griglia.colCount(); ++c)
            linee << PulisciControllo(griglia.cell(c, r));

    const QString percorso = FileArchivio(nomeFile);
    if (!writeTextFile(percorso, linee)) {
        MostraErroreTesto(QStringLiteral("Salvataggio:"), u' ' + percorso);
        return false;
    }
    return true;
}

// ---- Tab-separated pieces list ----

namespace {

// A size in metres as length text in the length unit; blank stays blank.
QString misuraDaMetri(const QString& campo, bool& errore)
{
    if (Vuoto(campo))
        return {};
    // The size becomes a whole number of scaled units, halves rounded to even, and the text is
    // made from that number. A result that does not fit 64 bits marks the error.
    const double metri = TestoReale(campo, errore, 26);
    int64_t lunghezza = 0;
    if (!RealeInInt64Pari(metri * UnitaPerMetro() * double(ScalaLunghezze), lunghezza))
        errore = true;
    return TestoLunghezzaVuota(lunghezza);
}

} // namespace

// Line n of the list goes to row n, a blank line included. Fields 1 to 4 go to columns 1 to 4, the
// others where `colonne` sends them.
void ImportaListaTesto(StringGrid& griglia, const QString& nomeFile, bool commessa)
{
    StringGrid::Batch batch(griglia);
    griglia.setRowCount(300);
    // Done before the name and the file are checked, so a list that cannot be read leaves the grid
    // empty, without a message.
    AzzeraGriglia(griglia, 0);
    if (Vuoto(nomeFile))
        return;
    bool aperto = false;
    const QStringList linee = readTextLines(FileArchivio(nomeFile), &aperto);
    if (!aperto)
        return;
    CursoreClessidra clessidra;
    const rColonneGriglie& k = ColonneGriglie;
    // Columns of fields 5 to 8; -1 drops the field.
    const int colonne[4] = {ModoPannelli ? (commessa ? k.ColOrdMisura2 : k.ColPanMisura2) : -1,
                            commessa ? k.ColOrdRot : k.ColPanPr, commessa ? k.ColOrdColore : -1,
                            commessa ? k.ColOrdNote : k.ColPanNote};
    bool errore = false;
    int riga = 1;
    for (const QString& linea : linee) {
        if (riga >= griglia.rowCount())
            griglia.setRowCount(riga + 301);
        const QStringList f = linea.split(u'\t');
        // A line with fewer fields is accepted: the absent ones read as empty text.
        auto campo = [&](int i) { return i < f.size() ? f[i] : QString(); };
        griglia.setCell(1, riga, campo(0));
        griglia.setCell(2, riga, campo(1));
        griglia.setCell(3, riga, FormattaNumero(1, true, double(TestoInt64Err(campo(2), errore))));
        griglia.setCell(4, riga, misuraDaMetri(campo(3), errore));
        if (colonne[0] >= 0)
            griglia.setCell(colonne[0], riga, misuraDaMetri(campo(4), errore));
        // Entry `i` takes field index 4 + i, so entry 1 is the sixth field. Entry 0 is handled
        // above because it is a size to convert.
        for (int i = 1; i < 4; ++i)
            if (colonne[i] >= 0)
                griglia.setCell(colonne[i], riga, campo(4 + i));
        ++riga;
    }
    ErroreDatiNumerici(errore);
}

// ---- Column widths ----

namespace {

// The column widths a table keeps ("Blocca e Memorizza"), for everyone:
// written and removed by the table itself.
const rFileImpostazioni& kDichiarateLarghezze = DichiaraFileImpostazioni(
    {QStringLiteral("LCR_<tabella>.dat, LCL_<tabella>.dat"), QStringLiteral("ogni tabella, Blocca e Memorizza"),
     [] { return QStringList{Cartelle.Dati}; }, {QStringLiteral("dat")}, QStringLiteral("LCR_Pannelli"),
     {QStringLiteral("LCR_"), QStringLiteral("LCL_")}});

} // namespace

// The prefix depends on the working mode, so one key has a separate file in each mode.
QString NomeFileLarghezze(const QString& chiave)
{
    return FileDati((ModoBarre ? QStringLiteral("LCL_") : QStringLiteral("LCR_")) + chiave + QStringLiteral(".dat"));
}

// In bar mode a grid "X" gets the key "FormTabMat_X_L", and NomeFileLarghezze then makes
// "LCL_FormTabMat_X_L.dat" of it.
QString NomeLarghezzeMateriali(const QString& nomeGriglia)
{
    return QStringLiteral("FormTabMat_") + nomeGriglia + (ModoBarre ? QStringLiteral("_L") : QString());
}

bool LeggiLarghezze(StringGrid& griglia, const QString& chiave)
{
    TextFileReader file;
    if (!file.open(NomeFileLarghezze(chiave))) {
        griglia.LarghezzeBloccate = 0;
        return false;
    }
    bool completo = true;
    for (int c = 0; c < griglia.colCount(); ++c) {
        bool errore = false;
        const int64_t w = TestoInt64Err(file.readLine(), errore);
        // The first unusable width stops the reading: that column gets 30, those before keep the
        // stored widths, those after stay as they were. A file with too few lines ends here too,
        // since an empty line gives no width of at least 3.
        if (errore || w < 3 || w > griglia.clientWidth()) {
            griglia.setColWidth(c, 30);
            completo = false;
            break;
        }
        griglia.setColWidth(c, int(w));
    }
    griglia.LarghezzeBloccate = completo ? 1 : 0;
    return completo;
}

void SalvaLarghezze(StringGrid& griglia, const QString& chiave)
{
    QStringList linee;
    for (int c = 0; c < griglia.colCount(); ++c)
        linee << QString::number(griglia.colWidth(c));
    // Stays in force until the function returns, so it covers the write below.
    const ProtectedFileWrite propria(FileDi(kDichiarateLarghezze));
    writeTextFile(NomeFileLarghezze(chiave), linee);
    griglia.LarghezzeBloccate = 1;
}

void SbloccaLarghezze(StringGrid& griglia, const QString& chiave)
{
    const QString nome = findExistingPath(NomeFileLarghezze(chiave));
    const ProtectedFileWrite propria(FileDi(kDichiarateLarghezze));
    if (fileExists(nome))
        removeFile(nome);
    // Cleared whether or not a file was there, so the grid is unlocked in either case.
    griglia.LarghezzeBloccate = 0;
}

} // namespace bralvo
