// The text import without its window: fields of a record, values built from
// several fields, conversions, edge codes, recognition of field names, the
// target fields of each table and mode, the parameter file and the run over
// small fixture files.
#include "exchange/text_import.h"

#include "program_state.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include "foundation/grid_ops.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ProgramStateGuard;
using test::ScriptedDialogs;
using test::TempHome;

// Each test starts from the rectangular mode that SetUp selects. The helpers below read the
// current mode and the global options when they are called, so a test that switches either must do
// it before building a set or a grid.
class TextImport : public ::testing::Test {
protected:
    // Pins the globals that the expected texts depend on: no thousands separator and precision 0
    // turn 1234,5 into "1235", and edge banding on gives the order table its four Bordo rows. The
    // Dati folder is made here because testo and the parameter files write into it.
    void SetUp() override
    {
        LinguaCorrente = -1;
        SeparatoreMigliaia = 2; // none
        Parametri.GestioneBordatura = true;
        Modo(false);
        ImpostaPrecisione(0);
        QDir().mkpath(home.path() + "Dati");
    }
    // Switches between rectangular panels and bars. The column numbers and the article names are
    // set up again after the mode itself, so a grid or a column number taken before this call
    // belongs to the previous mode.
    static void Modo(bool barre)
    {
        ImpostaModoBarre(barre);
        ImpostaColonneGriglie();
        NomiArticolo();
    }
    // A text file of the data folder, CR LF lines in Windows-1252.
    void testo(const QString& nome, const QStringList& righe) const
    {
        // The join puts line ends only between the lines and the added one closes the last. A list
        // holding one empty string therefore gives a file with a single blank line, not a file of
        // zero bytes.
        home.writeBytes("Dati/" + nome, encodeWindows1252(righe.join("\r\n") + "\r\n"));
    }
    // A set for the order (or stock) table reading the given positions, in
    // field-row order; the rest not read.
    static rParametriImport parametri(bool pannelli, const QStringList& posizioni, int delimitatore = 3)
    {
        // The set gets one row per target field of the current mode and edge banding option, so
        // both must be settled before this call.
        rParametriImport p = ParametriImportNuovi(int(CampiImportazione(pannelli).size()));
        p.Delimitatore = delimitatore;
        p.Qualificatore = 0;
        // Rows beyond the given positions get an empty position, and surplus positions are
        // ignored: {"1"} on the order table fills row 0 and leaves the others unread.
        for (size_t i = 0; i < p.Campi.size(); ++i)
            p.Campi[i].Posizione = int(i) < posizioni.size() ? posizioni[int(i)] : QString();
        return p;
    }
    static StringGrid griglia(bool pannelli)
    {
        // The width is taken from the current mode. The 20 rows include the heading row 0, so
        // imported rows start at row 1.
        StringGrid g(pannelli ? ColonneGriglie.NumColPan : ColonneGriglie.NumColOrd, 20);
        g.TipoGriglia = pannelli ? StringGrid::TipoPannelli : StringGrid::TipoCommessa;
        return g;
    }
    // Gives the rows as text for comparison, without the heading row and column 0, so the first
    // part of each string is grid column 1, which field row 0 fills.
    static QStringList righe(const StringGrid& g)
    {
        QStringList r;
        // The end of the table is the later of the last rows used in columns 1 and 3. A row with a
        // quantity but no description still shows, as "|VECCHIO|1|||||" does in a later test.
        for (int riga = 1; riga <= std::max(UltimaRigaUsata(g, 1), UltimaRigaUsata(g, 3)); ++riga)
            r << g.rowTexts(riga).mid(1).join('|');
        return r;
    }

    // Declared first, so it is built before SetUp changes any global and destroyed after the other
    // two members.
    ProgramStateGuard guard;
    TempHome home;
    // Questions and notices are queued here before the call that raises them; allAnswered then
    // tells whether each of them really came up.
    ScriptedDialogs dialogs;
};

// Positions count from 1. Position 0, a position past the last field and an empty field all give
// an empty string, so a caller cannot tell them apart by the result.
TEST_F(TextImport, DelimitedFields)
{
    // Two such fields and their delimiters put "fine" at offset 7002, which a record buffer of
    // fixed size would cut off.
    const QString lungo = QString(3500, u'x');
    struct Caso {
        QString record;
        int posizione;
        QString delimitatore;
        QString atteso;
    } casi[] = {
        {"a;b;c", 1, ";", "a"},
        {"a;b;c", 3, ";", "c"},
        {"a;b;c", 0, ";", ""},
        {"a;b;c", 4, ";", ""},          // a missing field
        {"a;;c", 2, ";", ""},
        {"a;b;c", 1, "", "a;b;c"},       // "niente": the whole record is field 1
        {"a;b;c", 2, "", ""},
        {"a\tb", 2, "\t", "b"},
        {lungo + ";" + lungo + ";fine", 3, ";", "fine"}, // far beyond 3000 characters
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CampoDelimitato(c.record, c.posizione, c.delimitatore), c.atteso)
            << c.record.left(20).toStdString() << " " << c.posizione;
}

// A position may name several fields joined by a plus. Blanks around the plus reach the result:
// "3+4" on a;b;c;d gives "cd" and "3 + 4" gives "c d". The row's value goes between the parts, so
// "-" turns the latter into "c - d". The length is applied to each part before joining, so length
// 2 on abc;def gives "abde". In the fixed layout the position is a character column and only the
// first part counts.
TEST_F(TextImport, ValuesOfAField)
{
    struct Caso {
        const char* nome;
        int layout;
        QString posizione, lunghezza, valore, record, atteso;
    } casi[] = {
        {"3+4 with a slash", LayoutDelimitato, "3+4", "100", "/", "a;b;c;d", "c/d"},
        {"3 + 4 and no value", LayoutDelimitato, "3 + 4", "100", "", "a;b;c;d", "c d"},
        {"3 + 4 and a value", LayoutDelimitato, "3 + 4", "100", "-", "a;b;c;d", "c - d"},
        {"3+4 and no value", LayoutDelimitato, "3+4", "100", "", "a;b;c;d", "cd"},
        {"length cuts each part", LayoutDelimitato, "1+2", "2", "", "abc;def", "abde"},
        {"a part that is no number", LayoutDelimitato, "x+2", "100", "", "a;b", "b"},
        {"trimmed", LayoutDelimitato, "2", "100", "", "a;  b \t", "b"},
        {"fixed width", LayoutFisso, "3", "2", "", "abcdef", "cd"},
        {"fixed width, first part only", LayoutFisso, "3+5", "2", "", "abcdef", "cd"},
        {"length 0", LayoutDelimitato, "1", "0", "", "a;b", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        rParametriImport p = parametri(false, {c.posizione});
        p.Layout = c.layout;
        p.Campi[0].Lunghezza = c.lunghezza;
        p.Campi[0].Valore = c.valore;
        rImportazione imp(p, CampiImportazione(false), false);
        // The record is assigned directly, so the value of a field can be tested without a file or
        // a run.
        imp.Record = c.record;
        EXPECT_EQ(imp.ValoreCampo(0), c.atteso);
    }
}

// The field is empty whatever the answer; only StopNumerico differs, and it is set when the user
// answers No. A full run ends on that flag, as PerRowQuestionAndNumericStop shows.
TEST_F(TextImport, ALengthThatIsNoNumberAsksUnlessAutomatic)
{
    rParametriImport p = parametri(false, {"1"});
    p.Campi[0].Lunghezza = "dieci";
    for (bool risposta : {true, false}) {
        dialogs.expectConfirm("Errore nei dati numerici, continuo", risposta);
        rImportazione imp(p, CampiImportazione(false), false);
        imp.Record = "a;b";
        EXPECT_EQ(imp.ValoreCampo(0), "");
        EXPECT_EQ(imp.StopNumerico, !risposta);
    }
    // No dialog is queued for this part: an automatic import must not ask, takes the field as
    // empty and goes on.
    rImportazione automatico(p, CampiImportazione(false), true);
    automatico.Record = "a;b";
    EXPECT_EQ(automatico.ValoreCampo(0), "");
    EXPECT_FALSE(automatico.StopNumerico);
}

TEST_F(TextImport, RotMarkerAndAssignedValues)
{
    // Order, rectangular: row 6 is "Rot".
    const int rot = ColonneGriglie.ColOrdRot - 1;
    // A field that does not match the marker gives one blank, not an empty string; the shipped
    // examples show the same blank in their unmarked rows. An empty marker matches nothing, even
    // when the record holds "R".
    struct Caso {
        QString marca, record, atteso;
    } casi[] = {{"R", "x;R", LetteraSi()}, {"R", "x;N", " "}, {"", "x;R", " "}};
    for (const Caso& c : casi) {
        rParametriImport p = parametri(false, {});
        p.Campi[size_t(rot)].Posizione = "2";
        p.MarcaRot = c.marca;
        rImportazione imp(p, CampiImportazione(false), false);
        imp.Record = c.record;
        EXPECT_EQ(imp.ValoreCampo(rot), c.atteso) << c.marca.toStdString() << c.record.toStdString();
    }
    // Not read and assigned: the value as it is.
    rParametriImport p = parametri(false, {});
    // The braces give position, length, read flag, assign flag and value. No record is set on the
    // import, so the text can only come from the set.
    p.Campi[1] = {"", "100", "N", "S", "mdf"};
    rImportazione imp(p, CampiImportazione(false), false);
    EXPECT_EQ(imp.ValoreCampo(1), "mdf");
}

// Calls the conversion on a given text, apart from reading the field. With thousands on, "1.234,5"
// loses its dot and times 10 becomes "12345"; without a factor it is formatted as a length, and at
// precision 0 it rounds to "1235". When the value or the factor is no number, the text comes back
// unchanged and ErroreNumerico is set, so the cell keeps what the file held.
TEST_F(TextImport, Conversions)
{
    struct Caso {
        const char* nome;
        int riga; // 2 quantity, 3 first size
        bool migliaia, soloNumeri;
        QString fattore, valore, atteso;
        bool errore;
    } casi[] = {
        {"thousands and factor", 3, true, false, "10", "1.234,5", "12345", false},
        {"numeric filter", 2, false, true, "", "12 pz.", "12", false},
        {"no factor: as a typed size", 3, false, false, "", "1.234,5", "1235", false},
        {"size that is no number", 3, false, false, "2", "abc", "abc", true},
        {"factor that is no number", 3, false, false, "x", "10", "10", true},
        {"text fields are not converted", 0, true, true, "10", "a.b 1", "a.b 1", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        rParametriImport p = parametri(false, {});
        p.Migliaia = c.migliaia;
        p.SoloNumeri = c.soloNumeri;
        p.Fattore = c.fattore;
        rImportazione imp(p, CampiImportazione(false), false);
        EXPECT_EQ(imp.ConvertiValoreCampo(c.riga, c.valore), c.atteso);
        EXPECT_EQ(imp.ErroreNumerico, c.errore);
    }
}

// In the code L and l stand for the sup and inf edges, H and h for dx and sx. Sup and dx marked
// give "#LH". All four marked add no code at all, while none marked adds "#N", so a reference
// without a code means banding on every side.
TEST_F(TextImport, EdgeCodes)
{
    struct Caso {
        QString rif, sup, inf, dx, sx, marca, atteso;
    } casi[] = {
        {"Anta", "X", "X", "", "", "X", "Anta #Ll"},
        {"Anta", "X", "X", "X", "X", "X", "Anta"},
        {"Anta", "", "", "", "", "X", "Anta #N"},
        {"Anta", "X", "", "X", "", "X", "Anta #LH"},
        {"Anta #LH", "", "X", "", "X", "X", "Anta #lh"}, // the old code goes first
        {"Anta", "X", "X", "X", "X", "", "Anta #N"},     // an empty marker marks nothing
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CodiceBordi(c.rif, c.sup, c.inf, c.dx, c.sx, c.marca), c.atteso) << c.atteso.toStdString();
}

TEST_F(TextImport, RecognisesFieldNames)
{
    const QStringList nomi{"Q.TA", "DESCRIZIONE ARTICOLO", "MATERIALE", TitoloDimensione1(), "quantità"};
    // The rows must already match the field list in number, as RiconosciNomiCampi fills in
    // positions row by row.
    std::vector<rRigaCampo> ordine(CampiImportazione(false).size());
    EXPECT_TRUE(RiconosciNomiCampi(nomi, CampiImportazione(false), ordine));
    EXPECT_EQ(ordine[0].Posizione, "2"); // Riferimento
    EXPECT_EQ(ordine[1].Posizione, "3"); // Materiale
    // "Q.TA" at position 1 and "quantità" at position 5 both name this field, and the second
    // overwrites the first.
    EXPECT_EQ(ordine[2].Posizione, "5"); // Numero: the later entry wins
    EXPECT_EQ(ordine[3].Posizione, "4");
    // The stock's first row is its description: a heading that names a
    // description or a reference fills it.
    std::vector<rRigaCampo> stock(CampiImportazione(true).size());
    EXPECT_TRUE(RiconosciNomiCampi(nomi, CampiImportazione(true), stock));
    EXPECT_EQ(stock[0].Posizione, "2");
    EXPECT_EQ(stock[2].Posizione, "5");
    // The vector is reused on purpose: position 2 from the previous heading must give way to 1.
    RiconosciNomiCampi({"Riferimento"}, CampiImportazione(true), stock);
    EXPECT_EQ(stock[0].Posizione, "1");
    // A line of data names no field.
    EXPECT_FALSE(RiconosciNomiCampi({"Anta", "MDF", "2", "700"}, CampiImportazione(false), ordine));
    // Failed recognition also clears the positions found earlier, here the "2" of the first call.
    // A caller that wants to keep its positions must copy them before trying.
    EXPECT_EQ(ordine[0].Posizione, "");
}

// The line the names were recognised on is skipped with the lines before it.
TEST_F(TextImport, TheLineOfTheNamesIsSkipped)
{
    struct Caso {
        bool salta;
        int righe;
        int rigaNomi;
        int attese;
    } casi[] = {
        {false, 0, 1, 1}, {false, 5, 1, 1}, // a count not ticked does not count
        {true, 0, 1, 1},  {true, 1, 2, 2},  {true, 3, 1, 3}, // a set that skips more keeps its count
    };
    for (const Caso& c : casi) {
        rParametriImport p;
        p.Salta = c.salta;
        p.RigheDaSaltare = c.righe;
        SaltaRigaNomi(p, c.rigaNomi);
        EXPECT_TRUE(p.Salta);
        EXPECT_EQ(p.RigheDaSaltare, c.attese) << c.salta << " " << c.righe << " " << c.rigaNomi;
    }
}

// A set is written over a stored file only when the window read or wrote
// that file itself, or when the user confirms.
TEST_F(TextImport, WritingOverAStoredSetAsks)
{
    const QString file = FileParametriImport("Mio");
    EXPECT_TRUE(ScritturaParametriConsentita(file, {})); // not there: nothing to lose
    ASSERT_TRUE(SalvaParametriImport("Mio", ParametriImportNuovi(3)));
    EXPECT_TRUE(ScritturaParametriConsentita(file, {FileNoto(file)}));
    // The detour through "./" names the same file, so FileNoto has to bring both spellings to one
    // form; compared as plain text they would differ and raise a needless question.
    EXPECT_TRUE(ScritturaParametriConsentita(file, {FileNoto(home.path() + "Dati/./Mio.fpi")}));
    // Only answer 1 allows the write; 2 and 0 both refuse it. The known file is a different one,
    // so the question comes up each time.
    for (const int risposta : {2, 0, 1}) {
        dialogs.expectQuestion("Confermi riscrittura " + file, risposta);
        EXPECT_EQ(ScritturaParametriConsentita(file, {FileNoto(FileParametriImport("Altro"))}), risposta == 1);
    }
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(TextImport, TargetFieldsOfEachTableAndMode)
{
    const auto nomi = [](bool pannelli) {
        QStringList r;
        // A column number of 0 means the field has no grid column of its own, and the name is then
        // listed without "@". The four Bordo fields are like this, since their marks end up in the
        // code behind the reference.
        for (const rCampoImport& c : CampiImportazione(pannelli))
            r << c.Nome + (c.Colonna ? "@" + QString::number(c.Colonna) : QString());
        return r;
    };
    // The titles are read again after the switch to bars further down, because they may depend on
    // the mode.
    const QString d1 = TitoloDimensione1(), d2 = TitoloDimensione2();
    EXPECT_EQ(nomi(true), (QStringList{"Descrizione@1", "Materiale@2", "Numero@3", d1 + "@4", d2 + "@5", "Pr.@6",
                                       "Note@7"}));
    EXPECT_EQ(nomi(false), (QStringList{"Riferimento@1", "Materiale@2", "Numero@3", d1 + "@4", d2 + "@5", "Rot@6",
                                        "Note@7", "Colore@8", "Bordo/Sup", "Bordo/Inf", "Bordo/Dx", "Bordo/Sx"}));
    // Takes effect without another call of Modo: the field list is built from the option at each
    // call, so 12 rows become 8.
    Parametri.GestioneBordatura = false;
    EXPECT_EQ(CampiImportazione(false).size(), 8u);
    Modo(true);
    const QString l = TitoloDimensione1();
    EXPECT_EQ(nomi(true), (QStringList{"Descrizione@1", "Materiale@2", "Numero@3", l + "@4", "Pr.@5", "Note@6"}));
    EXPECT_EQ(nomi(false), (QStringList{"Riferimento@1", "Materiale@2", "Numero@3", l + "@4", "Note@5", "Colore@6"}));
}

// The stock and the order set of one mode are saved under the same name, so the second save
// replaces the first. The two modes keep separate files through their extensions.
TEST_F(TextImport, ParameterFilesRoundTripForEachTableAndMode)
{
    for (bool barre : {false, true})
        for (bool pannelli : {true, false}) {
            SCOPED_TRACE(QString("%1 %2").arg(barre).arg(pannelli).toStdString());
            Modo(barre);
            rParametriImport p = parametri(pannelli, {"1", "2 + 3", "4"});
            p.FileTesto = "ordini.csv";
            p.Qualificatore = 2;
            p.Layout = LayoutFisso;
            p.Delimitatore = DelimitatoreRigaPerCampo;
            p.RigheDaSaltare = 2;
            p.RighePerRecord = 3;
            p.Conferma = p.Salta = p.NomiPrimaRiga = p.CaricaAuto = p.SoloNonZero = p.Migliaia = p.SoloNumeri = true;
            // The one flag set against the others, so that its line being mixed up with a
            // neighbour's would show in the comparison.
            p.Anteprima = false;
            p.MarcaRot = "R";
            p.Fattore = "2,5";
            p.MarcaBordi = "X";
            p.Campi[1].Valore = "-";
            p.Campi[2] = {"5", "8", "N", "S", "1"};
            ASSERT_TRUE(SalvaParametriImport("Prova", p));
            EXPECT_TRUE(QFileInfo::exists(home.path() + "Dati/Prova." + (barre ? "fpL" : "fpi")));
            // Loading starts from a fresh default set, so a value equal to p's must have come from
            // the file unless it is also the default.
            rParametriImport letto = ParametriImportNuovi(int(p.Campi.size()));
            ASSERT_TRUE(CaricaParametriImport("Prova.xyz", letto)); // the extension is the mode's
            EXPECT_EQ(letto, p);
        }
}

TEST_F(TextImport, AHandWrittenParameterFileLoadsFieldByField)
{
    QStringList linee{"VersBRV_27.09_2013", "12", "6", "pezzi.txt", "2", "0", "3", "1", "1", "0", "1", "1", "1",
                      "0", " R\t", "1", "10", "0", "1", "X"};
    // Thirty filler lines bring the end marker to index 50, where the writer is expected to put it
    // as well.
    for (int i = 0; i < 30; ++i)
        linee << "0";
    linee << "##FineDatiParImp##";
    // Each field row takes five lines: position, length, read flag, assign flag and value. The
    // first row therefore occupies indices 51 to 55.
    for (int r = 1; r <= 12; ++r)
        linee << QString::number(r) << "100" << "S" << "" << "";
    for (int i = 0; i < 30; ++i)
        linee << "0";
    linee << "##FineDatiParImp##";
    testo("Bordi.fpi", linee);
    // Edge banding off: 8 field rows, the four edge rows dropped.
    Parametri.GestioneBordatura = false;
    rParametriImport p = ParametriImportNuovi(int(CampiImportazione(false).size()));
    // The file announces 12 rows but the set has 8. The loader keeps the size of the set it is
    // given and fills the rows that fit.
    ASSERT_TRUE(CaricaParametriImport("Bordi", p));
    ASSERT_EQ(p.Campi.size(), 8u);
    EXPECT_EQ(p.Campi[7].Posizione, "8");
    EXPECT_EQ(p.FileTesto, "pezzi.txt");
    EXPECT_EQ(p.Qualificatore, 2);
    EXPECT_EQ(p.Delimitatore, 3);
    EXPECT_TRUE(p.Salta);
    EXPECT_FALSE(p.Conferma);
    EXPECT_EQ(p.MarcaRot, "R"); // trimmed, control characters removed
    EXPECT_EQ(p.Fattore, "10");
    EXPECT_EQ(p.MarcaBordi, "X");
    // The writer gives the same lines back, at 8 rows.
    ASSERT_TRUE(SalvaParametriImport("Scritto", p));
    const QStringList scritte = decodeWindows1252(home.readBytes("Dati/Scritto.fpi")).split("\r\n");
    // Compares indices 3 to 13 and stops before the MarcaRot line at 14, which was read with its
    // blank and tab removed and so cannot match the original text.
    EXPECT_EQ(scritte.mid(3, 11), linee.mid(3, 11));
    EXPECT_EQ(scritte[1], "8");
    EXPECT_EQ(scritte[50], "##FineDatiParImp##");
    EXPECT_EQ(scritte.mid(51, 5), (QStringList{"1", "100", "S", "", ""}));
}

TEST_F(TextImport, ADamagedParameterFileLoadsAtOnce)
{
    // Both counts claim two billion entries in a file of nine lines. A loader that sized its
    // memory or its loops by them would hang or run out of memory, hence the two-second limit. The
    // odd first line and the early end do not make the load fail.
    QStringList linee{"x", "2000000000", "2000000000", "f.txt", "-5", "-1", "-7", "0", "0"};
    testo("Rotto.fpi", linee);
    rParametriImport p = ParametriImportNuovi(8);
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(CaricaParametriImport("Rotto", p));
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_EQ(p.Qualificatore, 1); // negative indices: the defaults
    EXPECT_EQ(p.Layout, LayoutDelimitato);
    EXPECT_EQ(p.Delimitatore, DelimitatoreTab);
    // A missing file: the notice, the set unchanged.
    dialogs.expectNotice("Attenzione! Parametri d'importazione non trovati (");
    EXPECT_FALSE(CaricaParametriImport("Manca", p));
    EXPECT_EQ(p.FileTesto, "f.txt");
}

// ---- The run ----

// Each example shipped with the program, in each mode, imported by its own
// set, and by the same set with its positions taken from the file's heading
// line ("Ricava pos."): both give the same rows, and the heading is no row.
// The sets load themselves the next time.
TEST_F(TextImport, ShippedExamplesImportByTheirSetsAndByTheirHeadings)
{
    // Listing a folder that does not exist gives an empty list, so the count check makes a wrong
    // examples path fail here rather than at the first load.
    const QStringList esempi = QDir(QStringLiteral(BRALVO_EXAMPLES "/Dati")).entryList({"ImpDt*"}, QDir::Files);
    ASSERT_EQ(esempi.size(), 8);
    for (const QString& n : esempi)
        ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_EXAMPLES "/Dati/") + n, home.path() + "Dati/" + n));
    struct Caso {
        bool barre;
        bool pannelli;
        QStringList righe;
    };
    const Caso casi[] = {
        {false, false,
         {"Anta|TRU18|4|700|400|S|cucina|", "Fianco|TRU18|2|720|560| ||", "Ripiano|MDF10|6|800|300|S|dispensa|",
          "Schienale|MULTI15|1|1200|700| ||"}},
        {false, true,
         {"Truciolare 18|TRU18|10|2800|2070||magazzino A", "MDF 10|MDF10|5|3050|1830||",
          "Multistrato 15|MULTI15|4|2500|1250||fornitore"}},
        {true, false, {"Montante|ALU40|6|1850|telaio|", "Traverso|ALU40|8|920||", "Gamba|FE30|4|750||"}},
        {true, true, {"Profilo 40x40|ALU40|12|6000||magazzino", "Tubo 30|FE30|8|6000||"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.barre ? "linear" : "rectangular", c.pannelli ? "stock" : "order")
                         .toStdString());
        Modo(c.barre);
        const std::vector<rCampoImport> campi = CampiImportazione(c.pannelli);
        rParametriImport p = ParametriImportNuovi(int(campi.size()));
        // Both modes use the same two set names; the extension of the current mode picks the file,
        // so Modo must come first.
        ASSERT_TRUE(CaricaParametriImport(c.pannelli ? "ImpDtPan" : "ImpDtOrd", p));
        EXPECT_TRUE(p.CaricaAuto) << "the window opens on the set again after an import";
        StringGrid g = griglia(c.pannelli);
        // The run is automatic, so no final notice is queued.
        EXPECT_EQ(EseguiImportazione(g, p, "", true).Righe, c.righe.size());
        EXPECT_EQ(righe(g), c.righe);

        // The same set with no position and no line skipped, then the
        // positions from the heading.
        rParametriImport q = p;
        // With positions and skipping removed, whatever the second run imports must come from the
        // heading line.
        for (rRigaCampo& r : q.Campi)
            r.Posizione.clear();
        q.Salta = false;
        q.RigheDaSaltare = 0;
        TextFileReader f;
        ASSERT_TRUE(f.open(PercorsoFileTesto(q.FileTesto)));
        ASSERT_TRUE(RiconosciNomiCampi(CampiRiga(f.readLine(), q), campi, q.Campi));
        SaltaRigaNomi(q, 1);
        // A field the set does not read is expected without a position, whatever position the set
        // stores for it.
        for (size_t k = 0; k < campi.size(); ++k)
            EXPECT_EQ(q.Campi[k].Posizione, FlagCampo(p.Campi[k].Leggi) ? p.Campi[k].Posizione : QString())
                << campi[k].Nome.toStdString();
        StringGrid h = griglia(c.pannelli);
        EXPECT_EQ(EseguiImportazione(h, q, "", true).Righe, c.righe.size());
        EXPECT_EQ(righe(h), c.righe);
    }
}

TEST_F(TextImport, RunsDelimitedWithQualifiersAndFixedWidth)
{
    // Numero carries no quotes while its neighbours do, so both forms must work in one record. The
    // blank line counts as read but adds no row: three read, two imported.
    testo("ordine.csv", {"'Anta';'mdf';2;'700';'400'", "", "'Fianco';'abete';1;'2000';'600'"});
    rParametriImport p = parametri(false, {"1", "2", "3", "4", "5"});
    p.FileTesto = "ordine.csv";
    p.Qualificatore = 1;
    StringGrid g = griglia(false);
    // Cells are addressed by column, then row. This row has no description, so appending must look
    // at the quantity too or the first article would land on top of it.
    g.setCell(2, 1, "vecchio"); // a row already there, upper-cased after the run
    g.setCell(3, 1, "1");
    dialogs.expectNotice("Operazione Terminata. Importati 2 articoli");
    const rEsitoImportazione e = EseguiImportazione(g, p, "Importa dati commessa", false);
    EXPECT_EQ(e.Righe, 2);
    EXPECT_EQ(e.Letti, 3);
    EXPECT_EQ(righe(g), (QStringList{"|VECCHIO|1|||||", "Anta|MDF|2|700|400|||", "Fianco|ABETE|1|2000|600|||"}));
    // Entry 0 is the start line. The first number is the record read, the second counts imported
    // articles and not grid rows: Anta sits in row 2 but is logged as 01. The material is still in
    // lower case because it is upper-cased after the run.
    EXPECT_EQ(e.Risultati.value(1), "01 - 01: Anta - mdf");

    testo("fisso.txt", {"Anta      MDF  0002", "Fianco    ABETE0001"});
    // Character columns 1 to 10, 11 to 15 and 16 to 19 are the three fields. The padding is
    // trimmed, while the quantity keeps its leading zeros as "0002".
    rParametriImport f = parametri(true, {"1", "11", "16"});
    f.Layout = LayoutFisso;
    f.FileTesto = "fisso.txt";
    f.Campi[0].Lunghezza = "10";
    f.Campi[1].Lunghezza = "5";
    f.Campi[2].Lunghezza = "4";
    StringGrid s = griglia(true);
    dialogs.expectNotice("Importati 2 articoli");
    EXPECT_EQ(EseguiImportazione(s, f, "", false).Righe, 2);
    EXPECT_EQ(righe(s), (QStringList{"Anta|MDF|0002||||", "Fianco|ABETE|0001||||"}));
}

TEST_F(TextImport, RecordsOfSeveralLinesAndRowRanges)
{
    // 11 lines, one skipped: three records of three lines, then the last
    // line with two empty ones.
    QStringList linee{"titolo"};
    for (int i = 1; i <= 10; ++i)
        linee << QString("r%1").arg(i);
    testo("righe.txt", linee);
    rParametriImport p = parametri(false, {"1", "2", "3"}, DelimitatoreRigaPerCampo);
    p.FileTesto = "righe.txt";
    p.RighePerRecord = 3;
    p.Salta = true;
    p.RigheDaSaltare = 1;
    // The ten lines after the title hold three complete records, which is what ContaRecord
    // reports. The run also takes the incomplete one that starts at r10 and so reads four.
    EXPECT_EQ(ContaRecord(p), 3);
    StringGrid g = griglia(false);
    dialogs.expectNotice("Importati 4 articoli");
    EXPECT_EQ(EseguiImportazione(g, p, "", false).Letti, 4);
    EXPECT_EQ(righe(g).last(), "r10|||||||");
    EXPECT_EQ(righe(g).first(), "r1|R2|r3|||||"); // the material upper-cased

    // Zero lines per record still read one line a record, and the run ends.
    p.RighePerRecord = 0;
    StringGrid z = griglia(false);
    dialogs.expectNotice("Importati 10 articoli");
    EXPECT_EQ(EseguiImportazione(z, p, "", false).Letti, 10);
    EXPECT_EQ(ContaRecord(p), 0);

    // Rows 3 to 5 of the records after the skipped line.
    rParametriImport r = parametri(false, {"1"}, DelimitatoreTab);
    r.FileTesto = "righe.txt";
    r.Salta = true;
    r.RigheDaSaltare = 1;
    r.Intervallo = true;
    r.IntervalloDa = 3;
    r.IntervalloA = 5;
    StringGrid i = griglia(false);
    dialogs.expectNotice("Importati 3 articoli");
    EXPECT_EQ(EseguiImportazione(i, r, "", false).Letti, 3);
    QStringList primi;
    for (const QString& riga : righe(i))
        primi << riga.section('|', 0, 0);
    EXPECT_EQ(primi, (QStringList{"r3", "r4", "r5"}));
}

// Sizes read from a file land in the table as typed sizes do once their cell
// is left (the length format, here with a blank between the thousands), so a
// column never shows "1200" beside "2 800". Text fields and sizes that are no
// number keep what the file holds.
TEST_F(TextImport, ImportedSizesAreFormattedAsTypedOnes)
{
    SeparatoreMigliaia = 0; // a blank
    const auto digitata = [](const QString& t) { return RiformattaNumero(t, FormatoLunghezze); };
    // Covers the odd forms: " 600 " loses its blanks, "1250,0" becomes "1 250", "12a" stays as it
    // is and a size of 0 leaves an empty cell. The 1200 inside the description must stay without a
    // separator.
    testo("misure.csv", {"Anta 1200;mdf;2;1200;2800", "Fianco;mdf;1; 600 ;1250,0", "Ripiano;mdf;1;12a;0"});
    struct Caso {
        const char* nome;
        bool pannelli;
        bool barre;
        QStringList atteso;
    } casi[] = {
        {"order, panels", false, false,
         {"Anta 1200|MDF|2|1 200|2 800|||", "Fianco|MDF|1|600|1 250|||", "Ripiano|MDF|1|12a||||"}},
        {"stock, panels", true, false,
         {"Anta 1200|MDF|2|1 200|2 800||", "Fianco|MDF|1|600|1 250||", "Ripiano|MDF|1|12a|||"}},
        {"order, bars", false, true, {"Anta 1200|MDF|2|1 200||", "Fianco|MDF|1|600||", "Ripiano|MDF|1|12a||"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Modo(c.barre);
        // Bars have a single size, and their fifth field row is Note or Pr., so position 5 is left
        // out to keep 2800 from landing there.
        rParametriImport p = parametri(c.pannelli, {"1", "2", "3", "4", c.barre ? "" : "5"});
        p.FileTesto = "misure.csv";
        StringGrid g = griglia(c.pannelli);
        EXPECT_EQ(EseguiImportazione(g, p, "", true).Righe, 3);
        EXPECT_EQ(righe(g), c.atteso);
        EXPECT_EQ(g.cell(4, 1), digitata("1200"));
        if (!c.barre) {
            EXPECT_EQ(g.cell(5, 1), digitata("2800"));
        }
    }
}

TEST_F(TextImport, ZeroQuantitiesAreListedButNotAppended)
{
    testo("q.csv", {"A;M;0;100;100", "B;M;2;100;100"});
    rParametriImport p = parametri(false, {"1", "2", "3", "4", "5"});
    p.FileTesto = "q.csv";
    // Record A has quantity 0. It is read and listed in the results, then dropped before the table
    // is filled.
    p.SoloNonZero = true;
    StringGrid g = griglia(false);
    // The notice counts the row that stays, not the record dropped.
    dialogs.expectNotice("Importato un articolo");
    const rEsitoImportazione e = EseguiImportazione(g, p, "", false);
    EXPECT_EQ(e.Righe, 1);
    EXPECT_EQ(e.Risultati.size(), 4); // start, both records, end
    EXPECT_EQ(righe(g), QStringList{"B|M|2|100|100|||"});
}

// The monitor line hears of each record only while the set monitors or
// confirms, never in an automatic call; the results list fills line by line
// and the end of the reading comes before the final notice.
TEST_F(TextImport, MonitorLineAndResultsListWhileRunning)
{
    testo("m.csv", {"A;m1;1", "", "B;m2;1"});
    struct Case {
        bool monitorare, conferma, automatico;
        QStringList records;
    };
    const Case cases[] = {
        {false, false, false, {}},
        {true, false, false, {"1 A;m1;1", "2 ", "3 B;m2;1"}},
        {false, true, false, {"1 A;m1;1", "2 ", "3 B;m2;1"}},
        {true, false, true, {}},
    };
    for (const Case& c : cases) {
        rParametriImport p = parametri(false, {"1", "2", "3"});
        p.FileTesto = "m.csv";
        p.Monitorare = c.monitorare;
        p.Conferma = c.conferma;
        // The questions are queued only where the set confirms. Answering 1 to both keeps the same
        // two articles in each case, so the results list can be compared in the same way.
        if (c.conferma)
            dialogs.expectConfirmOkNoCancel("A - m1", 1).expectConfirmOkNoCancel("B - m2", 1);
        if (!c.automatico)
            dialogs.expectNotice("Importati 2 articoli");
        QStringList visti, lista;
        rOsservaImportazione osserva;
        // The observer's functions hold references to visti and lista, which therefore have to
        // outlive the run. The blank line is reported too, as "2 " with an empty record.
        osserva.Record = [&](const QString& record, int letti) { visti << QString::number(letti) + " " + record; };
        osserva.Risultato = [&](const QString& riga) { lista << riga; };
        osserva.Fine = [&] { lista << "<fine>"; };
        StringGrid g = griglia(false);
        const rEsitoImportazione e = EseguiImportazione(g, p, "Importa dati commessa", c.automatico, osserva);
        EXPECT_EQ(visti, c.records) << c.monitorare << c.conferma << c.automatico;
        // Each result line must arrive once and in the order of the returned list, with Fine after
        // the last of them.
        EXPECT_EQ(lista, e.Risultati + QStringList{"<fine>"});
        EXPECT_EQ(lista.value(0), "Inizio - Importa dati commessa");
        // Record 3 is the second article: the blank line raises the first number but not the
        // second.
        EXPECT_EQ(lista.value(2), "03 - 02: B - m2");
        EXPECT_TRUE(dialogs.allAnswered());
    }
    EXPECT_EQ(TestoLetture(12), "Lette N. di righe: 12");
}

TEST_F(TextImport, PerRowQuestionAndNumericStop)
{
    testo("c.csv", {"A;m1;1", "B;m2;1", "C;m3;1"});
    rParametriImport p = parametri(false, {"1", "2", "3"});
    p.FileTesto = "c.csv";
    p.Conferma = true;
    // Answer 1 takes the row, 2 leaves it out and goes on, and 0 ends the run.
    dialogs.expectConfirmOkNoCancel("A - m1, confermi", 1)
        .expectConfirmOkNoCancel("B - m2, confermi", 2)
        .expectConfirmOkNoCancel("C - m3, confermi", 1)
        .expectNotice("Importati 2 articoli");
    StringGrid g = griglia(false);
    EXPECT_EQ(EseguiImportazione(g, p, "", false).Righe, 2);
    EXPECT_EQ(righe(g).size(), 2);
    // After the 0 for B no question is queued for C, so the run has to end there; A, accepted
    // before, stays in the table.
    dialogs.expectConfirmOkNoCancel("A - m1", 1).expectConfirmOkNoCancel("B - m2", 0).expectNotice(
        "Importato un articolo");
    StringGrid c = griglia(false);
    EXPECT_EQ(EseguiImportazione(c, p, "", false).Righe, 1);

    // No after a numeric error stops the run; the row being built keeps what
    // it had.
    rParametriImport n = parametri(false, {"1", "2", "3"});
    n.FileTesto = "c.csv";
    // The bad length is on the third field, so reference and material of the first record are
    // already in the row when the question comes. They remain as "A|M1" with no quantity, and the
    // row counts as one article.
    n.Campi[2].Lunghezza = "tre";
    dialogs.expectConfirm("Errore nei dati numerici, continuo", false).expectNotice("Importato un articolo");
    StringGrid s = griglia(false);
    EXPECT_EQ(EseguiImportazione(s, n, "", false).Letti, 1);
    EXPECT_EQ(righe(s), QStringList{"A|M1||||||"});
}

// A run that adds no row says "0" and why, however many records it read:
// rows with nothing in them are no articles imported.
TEST_F(TextImport, ARunThatAddsNothingSaysZeroAndWhy)
{
    testo("pezzi.txt", {"Anta\tMDF\t8\t715\t396", "Fianco\tTRU\t0\t720\t560"});
    struct Case {
        const char* nome;
        QStringList posizioni;
        const char* file;
        const char* messaggio;
    };
    // Each way of adding nothing has its own reason in the notice: no position set, positions 7 to
    // 9 on records of five fields, or a file of blank lines only, which is reported as no record
    // read.
    const Case cases[] = {
        {"no positions", {}, "pezzi.txt", "Operazione Terminata. Importati 0 articoli. Nessuna posizione dei campi impostata"},
        {"positions past the fields", {"7", "8", "9"}, "pezzi.txt",
         "Importati 0 articoli. Nessun record con dati da importare"},
        {"blank lines only", {"1", "2", "3"}, "vuote.txt", "Importati 0 articoli. Nessun record letto"},
    };
    testo("vuote.txt", {"", "  "});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        rParametriImport p = parametri(false, c.posizioni, DelimitatoreTab);
        p.FileTesto = c.file;
        StringGrid g = griglia(false);
        dialogs.expectNotice(c.messaggio);
        const rEsitoImportazione e = EseguiImportazione(g, p, "", false);
        EXPECT_EQ(e.Righe, 0);
        EXPECT_TRUE(righe(g).isEmpty());
        EXPECT_TRUE(dialogs.allAnswered());
    }
    // Every record dropped for a zero quantity.
    testo("zeri.txt", {"A\tM\t0\t100\t100", "B\tM\t2\t0\t100"});
    rParametriImport z = parametri(false, {"1", "2", "3", "4", "5"}, DelimitatoreTab);
    z.FileTesto = "zeri.txt";
    z.SoloNonZero = true;
    StringGrid g = griglia(false);
    dialogs.expectNotice("Importati 0 articoli. Nessun record con dati da importare");
    EXPECT_EQ(EseguiImportazione(g, z, "", false).Righe, 0);
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(TextImport, FilesThatGiveNothing)
{
    // The same grid serves the first three runs, since none of them adds a row.
    rParametriImport p = parametri(false, {"1", "2", "3"});
    StringGrid g = griglia(false);
    EXPECT_EQ(EseguiImportazione(g, p, "", false).Righe, 0); // no file named: nothing said
    p.FileTesto = "manca.txt";
    dialogs.expectError("Nell'apertura del file manca.txt");
    EXPECT_EQ(EseguiImportazione(g, p, "", false).Righe, 0);
    testo("vuoto.txt", {""});
    p.FileTesto = "vuoto.txt";
    dialogs.expectNotice("Importati 0 articoli. Nessun record letto");
    EXPECT_EQ(EseguiImportazione(g, p, "", false).Righe, 0);
    // A line over 1 MiB: reported, the rows before it kept.
    home.writeBytes("Dati/lungo.txt", "A;M;1\r\n" + QByteArray(1024 * 1024 + 10, 'x') + "\r\nB;M;1\r\n");
    p.FileTesto = "lungo.txt";
    dialogs.expectError("Nell'apertura del file lungo.txt");
    StringGrid l = griglia(false);
    EXPECT_EQ(EseguiImportazione(l, p, "", false).Righe, 1);
    EXPECT_EQ(righe(l), QStringList{"A|M|1|||||"});
    // A file that cannot be read to its end gives -1, distinct from the 0 that a set with zero
    // lines per record gives.
    EXPECT_EQ(ContaRecord(p), -1);
}

} // namespace
} // namespace bralvo
