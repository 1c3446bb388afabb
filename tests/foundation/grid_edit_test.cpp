// The bulk column edit and the phrase searches, without windows: the windows
// are replaced by scripts that set the inputs a user would set, so the
// opening state, the checks of the choice and its application to a table are
// pinned together, and every message goes through ScriptedDialogs.
#include "foundation/grid_edit.h"
#include "foundation/grid_ops.h"
#include "foundation/settings_files.h"
#include "foundation/string_grid.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace bralvo;
using test::ScriptedDialogs;

namespace {

using Impostazione = std::function<void(rValoriModificaColonna&)>;

// Drives the bulk column edit, the one-line input and the phrase searches with functions in place
// of their windows. Such a function gets the window's data by reference, keeps a copy of the
// opening state, sets inputs and returns true for OK or false for cancel; the code under test then
// checks the choice and applies it to a grid. The window hooks, remembered inputs, bar code
// counter and search phrases are globals, so the fixtures reset them before a test and remove the
// hooks after it.
class BulkColumnEdit : public ::testing::Test {
protected:
    // Table-driven tests also call this between cases, to get back the original cells, the counter
    // and a forgotten last use.
    void SetUp() override
    {
        AzzeraModificaColonna();
        Ultimo.ProgressivoCodiceBarre = 21000001;
        // Stock table: material, code, quantity, length, width, "Pr.", note.
        griglia.TipoGriglia = StringGrid::TipoPannelli;
        // The quantity column is filled down to row 4, so that is the last used row of a ten-row
        // grid. The materials differ in case and in outer blanks, and one length is blank: the
        // cases below rely on these differences.
        const QStringList righe[] = {
            {"N.", "Materiale", "Codice", "Q.tà", "Lunghezza", "Larghezza", "Pr.", "Note"},
            {"1", "rovere", "A", "2", "100", "", "", ""},
            {"2", "Rovere", "B", "3", "", "", "", ""},
            {"3", " rovere ", "C", "2", "12,5", "", "", ""},
            {"4", "faggio", "D", "5", "40", "", "", ""},
        };
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 8; ++c)
                griglia.setCell(c, r, righe[r][c]);
    }
    void TearDown() override
    {
        // The installed function captures this fixture, so it must not outlive it.
        FinestraModificaColonna = {};
        AzzeraModificaColonna();
    }

    // The window: records what it was opened with, applies `imposta` to its
    // inputs and answers `ok`.
    void finestra(Impostazione imposta, bool ok = true)
    {
        // The script and the answer are captured by value, because the caller's temporaries are
        // gone when the window opens.
        FinestraModificaColonna = [this, imposta, ok](rFinestraModificaColonna& f) {
            ++aperture;
            // Copied before the script runs, so aperta holds what the user would see on opening
            // and not what was then typed.
            aperta = f;
            if (imposta)
                imposta(f.Valori);
            return ok;
        };
    }

    // Returns rows 1 to 4; a test that cares about row 5 has to look at it separately.
    QStringList colonna(int c) const
    {
        QStringList testi;
        for (int r = 1; r <= 4; ++r)
            testi << griglia.cell(c, r);
        return testi;
    }

    // ModificaRapida works on the current column, so the cell is selected first. The row is 1,
    // whose text becomes the proposed old value. The result tells whether the edit was confirmed,
    // not whether a cell changed.
    bool modifica(int col, int codice)
    {
        griglia.setCurrent(col, 1);
        return ModificaRapida(griglia, codice);
    }

    test::ProgramStateGuard guard;
    StringGrid griglia{8, 10};
    rFinestraModificaColonna aperta;
    int aperture = 0;
};

// Sets the kind first and then runs the other settings, so altro may still override it. An empty
// altro is allowed.
Impostazione tipo(int t, Impostazione altro = {})
{
    return [t, altro](rValoriModificaColonna& v) {
        v.Tipo = t;
        if (altro)
            altro(v);
    };
}

Impostazione operazione(int voce, const QString& operando)
{
    return tipo(ModificaAritmetica, [voce, operando](rValoriModificaColonna& v) {
        v.VoceOperazione = voce;
        v.Operando = operando;
    });
}

// Items of the operation list, in their order.
enum Voce { Percento, Dividi, Moltiplica, Somma, Sottrai };

// ---- The window's opening state ----

TEST_F(BulkColumnEdit, OpensOnTheColumnWithItsTitleCellAndLastRow)
{
    // Opens and cancels: enough to record the opening state without changing the table.
    finestra({}, false);
    // Row 3 holds " rovere ", which shows that the current cell is proposed with its blanks kept.
    griglia.setCurrent(1, 3);
    EXPECT_FALSE(ModificaRapida(griglia, 1));
    EXPECT_EQ(aperta.Didascalia, "Modifica rapida dei dati");
    EXPECT_EQ(aperta.TitoloGruppo, " Modifica della colonna Materiale ");
    EXPECT_EQ(aperta.Valori.DaValore, " rovere ");
    EXPECT_EQ(aperta.Valori.DaSostituire, " rovere ");
    EXPECT_TRUE(aperta.Valori.TutteLeRighe);
    EXPECT_EQ(aperta.Valori.DaRiga, 1);
    // The proposed range ends at the last used row, 4, although the grid has rows up to 9.
    EXPECT_EQ(aperta.Valori.ARiga, 4);
    EXPECT_EQ(aperta.VociOperazione,
              QStringList({"% applicando la percentuale del", "/  dividendo per il numero",
                           "*  moltiplicando per il numero", "+ addizionando il numero", "-  sottraendo il numero"}));
}

TEST_F(BulkColumnEdit, ColumnClassDecidesWhetherArithmeticIsOffered)
{
    struct Case {
        int kind;
        int col;
        bool arithmetic;
    };
    // The special columns are taken from the program's own settings; the plain numbers 1, 3, 4 and
    // 5 are ordinary columns of this table.
    const rColonneGriglie& k = ColonneGriglie;
    const Case cases[] = {
        {StringGrid::TipoPannelli, 1, false},          {StringGrid::TipoPannelli, 3, true},
        {StringGrid::TipoPannelli, k.ColPanPr, false}, {StringGrid::TipoPannelli, k.ColPanNote, false},
        {StringGrid::TipoPannelli, 5, true},           {StringGrid::TipoCommessa, k.ColOrdRot, false},
        {StringGrid::TipoCommessa, k.ColOrdColore, false}, {StringGrid::TipoCommessa, k.ColOrdNote, false},
        {StringGrid::TipoCommessa, 4, true},           {StringGrid::TipoCommessa, 0, false},
    };
    finestra({}, false);
    for (const Case& c : cases) {
        // The same cells serve as either table type, since the type and the column alone are
        // varied here.
        griglia.TipoGriglia = c.kind;
        modifica(c.col, 1);
        EXPECT_EQ(aperta.Offerti[ModificaAritmetica], c.arithmetic) << c.kind << "/" << c.col;
        // "Modifica da .. a" serves both classes; the edits of text always.
        for (int t : {ModificaDaA, ModificaSostituisci, ModificaPrefisso, ModificaSuffisso, ModificaProgressivo,
                      ModificaValore})
            EXPECT_TRUE(aperta.Offerti[t]) << t;
    }
}

TEST_F(BulkColumnEdit, PreselectsTheLastConfirmedKindWhenOffered)
{
    // First use: "Sostituisci ...".
    finestra({}, false);
    modifica(4, 1);
    EXPECT_EQ(aperta.Valori.Tipo, ModificaSostituisci);

    // A confirmed "Progressivo ..." is preselected next time.
    finestra(tipo(ModificaProgressivo));
    // This use is confirmed, so it also numbers column 1; the contents do not matter to the later
    // steps, which look at the preselection.
    modifica(1, 1);
    finestra({}, false);
    modifica(1, 1);
    EXPECT_EQ(aperta.Valori.Tipo, ModificaProgressivo);

    // A confirmed "Modifica" is not offered on a text column: "Sostituisci ...".
    finestra(operazione(Somma, "1"));
    // Column 4 is numeric, so the arithmetic kind is accepted here and becomes the last confirmed
    // one.
    modifica(4, 11);
    finestra({}, false);
    modifica(4, 1);
    // Opening on column 4 still finds the kind on offer. The text column falls back to
    // ModificaSostituisci for that opening without forgetting it, as the last check on column 4
    // shows.
    EXPECT_EQ(aperta.Valori.Tipo, ModificaAritmetica);
    modifica(1, 1);
    EXPECT_FALSE(aperta.Offerti[ModificaAritmetica]);
    EXPECT_EQ(aperta.Valori.Tipo, ModificaSostituisci);

    // A cancelled use does not change the preselection.
    finestra(tipo(ModificaValore), false);
    modifica(4, 1);
    finestra({}, false);
    modifica(4, 1);
    EXPECT_EQ(aperta.Valori.Tipo, ModificaAritmetica);
}

TEST_F(BulkColumnEdit, BarCodeIsOfferedOnlyWhenTheCounterCanReachAnEanCode)
{
    struct Case {
        double counter;
        bool offered;
    };
    // A counter is good while a valid code of its length lies above it. After 99999988 comes
    // 99999995, the last one with eight digits, so 99999995 itself is refused. 9999999999995 is
    // past the last thirteen-digit code, 9999999999994, and 1234567 has seven digits.
    const Case cases[] = {
        {21000001, true},       {99999988, true},        {99999995, false}, {1234567, false},
        {2100000000001, true},  {9999999999995, false},  {0, false},
    };
    for (const Case& c : cases) {
        // Forgets the kind confirmed in the previous case, which would otherwise be preselected in
        // this one.
        AzzeraModificaColonna();
        Ultimo.ProgressivoCodiceBarre = c.counter;
        ScriptedDialogs dialogs;
        if (!c.offered)
            dialogs.expectError("Non è stato selezionato nessun tipo di modifica");
        // The script picks the bar code even when it is not on offer; that counts as no choice and
        // ends in the error. A confirmed run moves the counter, so it is set again before the
        // second opening.
        finestra(tipo(ModificaCodiceBarre));
        EXPECT_EQ(modifica(2, 1), c.offered);
        EXPECT_EQ(aperta.Offerti[ModificaCodiceBarre], c.offered) << c.counter;
        // When it was the last kind but is not offered now, "Sostituisci ...".
        Ultimo.ProgressivoCodiceBarre = c.counter;
        finestra({}, false);
        modifica(2, 1);
        EXPECT_EQ(aperta.Valori.Tipo, c.offered ? ModificaCodiceBarre : ModificaSostituisci) << c.counter;
    }
}

TEST_F(BulkColumnEdit, RemembersItsInputsWhateverTheAnswerButTheKindOnlyWhenConfirmed)
{
    finestra(
        [](rValoriModificaColonna& v) {
            v.Tipo = ModificaValore;
            v.Qualsiasi = true;
            v.VoceOperazione = Dividi;
            v.NuovoValore = "noce";
            v.Operando = "7";
            v.Valore = "not kept";
            v.Prefisso = "not kept";
        },
        false);
    modifica(4, 1);
    finestra({}, false);
    modifica(4, 1);
    // The second opening shows what the cancelled first one left: the check box, the list item,
    // the new value and the operand return, the other two texts open blank, and the kind is still
    // the first-use one.
    const rValoriModificaColonna& v = aperta.Valori;
    EXPECT_EQ(v.Tipo, ModificaSostituisci);
    EXPECT_TRUE(v.Qualsiasi);
    EXPECT_EQ(v.VoceOperazione, Dividi);
    EXPECT_EQ(v.NuovoValore, "noce");
    EXPECT_EQ(v.Operando, "7");
    EXPECT_EQ(v.Valore, "");
    EXPECT_EQ(v.Prefisso, "");
}

TEST(BulkEditInputs, ShowsOnlyTheInputsOfTheChosenKind)
{
    struct Case {
        int kind;
        bool qualsiasi, sostituisci, tutte;
        rInputVisibili shown;
    };
    // Starts from a default record and switches on the inputs named by the case, so a row of the
    // table lists just what must be visible.
    auto in = [](std::function<void(rInputVisibili&)> f) {
        rInputVisibili i;
        f(i);
        return i;
    };
    // Three options change the picture: "qualsiasi" hides the old value, a progressive that does
    // not replace needs its separator, and a limited range shows the row inputs. The arithmetic
    // row has "qualsiasi" set to show that it has no effect there.
    const Case cases[] = {
        {ModificaDaA, false, true, true, in([](auto& i) { i.DaValore = i.NuovoValore = true; })},
        {ModificaDaA, true, true, true, in([](auto& i) { i.NuovoValore = true; })},
        {ModificaAritmetica, true, true, true, in([](auto& i) { i.Operazione = true; })},
        {ModificaSostituisci, false, true, false, in([](auto& i) { i.Sostituzione = i.Righe = true; })},
        {ModificaPrefisso, false, true, true, in([](auto& i) { i.Prefisso = true; })},
        {ModificaSuffisso, false, true, true, in([](auto& i) { i.Suffisso = true; })},
        {ModificaProgressivo, false, true, true, in([](auto& i) { i.Progressivo = true; })},
        {ModificaProgressivo, false, false, true, in([](auto& i) { i.Progressivo = i.SeparatoreProgressivo = true; })},
        {ModificaValore, false, true, true, in([](auto& i) { i.Valore = true; })},
        {ModificaCodiceBarre, false, true, false, in([](auto& i) { i.CodiceBarre = i.Righe = true; })},
    };
    for (const Case& c : cases) {
        rValoriModificaColonna v;
        v.Tipo = c.kind;
        v.Qualsiasi = c.qualsiasi;
        v.SostituisciProgressivo = c.sostituisci;
        v.TutteLeRighe = c.tutte;
        const rInputVisibili s = InputVisibiliModifica(v);
        const rInputVisibili& e = c.shown;
        // Both arrays list the fields in the same order, so the index printed on failure names the
        // input: 7 is the progressive's separator.
        const bool got[] = {s.DaValore,    s.NuovoValore, s.Operazione,           s.Sostituzione,
                            s.Prefisso,    s.Suffisso,    s.Progressivo,          s.SeparatoreProgressivo,
                            s.Valore,      s.CodiceBarre, s.Righe};
        const bool want[] = {e.DaValore,    e.NuovoValore, e.Operazione,           e.Sostituzione,
                             e.Prefisso,    e.Suffisso,    e.Progressivo,          e.SeparatoreProgressivo,
                             e.Valore,      e.CodiceBarre, e.Righe};
        for (size_t i = 0; i < std::size(got); ++i)
            EXPECT_EQ(got[i], want[i]) << "kind " << c.kind << " input " << i;
    }
}

// ---- The checks of the choice ----

TEST_F(BulkColumnEdit, ArithmeticOperandAndOperatorAreChecked)
{
    struct Case {
        int voce;
        const char* operando;
        // Empty means that no question may be needed; otherwise it holds the answer given.
        std::optional<bool> question;  // the zero-multiplier question and its answer
        const char* error;             // nullptr: none
        bool valid;
        int operatore;
        double numero;
    };
    // A percentage becomes a factor: 10 gives 1 + 10/100 = 1.1, and -100 gives 0 without the
    // question, which belongs to Moltiplica. 0,00001 is small enough to be asked about as zero. A
    // blank operand reads as 0 and cannot divide, and "1+1" is evaluated to 2. Item -1 is a list
    // with nothing selected.
    const Case cases[] = {
        {Percento, "10", {}, nullptr, true, OperatorePercento, 1.1},
        {Percento, "-100", {}, nullptr, true, OperatorePercento, 0},
        {Moltiplica, "3", {}, nullptr, true, OperatoreMoltiplica, 3},
        {Moltiplica, "0", true, nullptr, true, OperatoreMoltiplica, 0},
        {Moltiplica, "0,00001", false, nullptr, false, OperatoreMoltiplica, 0.00001},
        {Dividi, "4", {}, nullptr, true, OperatoreDividi, 4},
        {Dividi, "0", {}, "Divisione per zero", false, OperatoreDividi, 0},
        {Dividi, "", {}, "Divisione per zero", false, OperatoreDividi, 0},
        {Somma, "2,5", {}, nullptr, true, OperatoreSomma, 2.5},
        {Sottrai, "1+1", {}, nullptr, true, OperatoreSottrai, 2},
        {-1, "5", {}, "Operazione non valida", false, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operando) + " item " + std::to_string(c.voce));
        // New for each case, so a leftover expectation cannot answer for the next one.
        ScriptedDialogs dialogs;
        if (c.question)
            dialogs.expectConfirm("Attenzione: moltiplicatore uguale a zero. Confermi variazione prezzi", *c.question);
        if (c.error)
            dialogs.expectError(c.error);
        finestra(operazione(c.voce, c.operando));
        // Kept to show that a refused operand leaves the cell as it was.
        const QString prima = griglia.cell(4, 1);
        EXPECT_EQ(modifica(4, 11), c.valid);
        EXPECT_EQ(SceltaModificaColonna.Confermata, c.valid);
        // The kind is recorded even when the checks refuse the choice, so a reader of
        // SceltaModificaColonna has to look at Confermata first.
        EXPECT_EQ(SceltaModificaColonna.Tipo, ModificaAritmetica);
        // The operator and number are compared for accepted choices alone; the values in the
        // refused rows of the table are not checked.
        if (c.valid) {
            EXPECT_EQ(SceltaModificaColonna.Operatore, c.operatore);
            EXPECT_NEAR(SceltaModificaColonna.Numero, c.numero, 1e-12);
        } else {
            EXPECT_EQ(griglia.cell(4, 1), prima);
        }
        EXPECT_TRUE(dialogs.allAnswered());
        // An accepted case has recalculated column 4, so the table is rebuilt for the next one.
        SetUp();
    }
}

TEST_F(BulkColumnEdit, AnOperandThatIsNoNumberCancelsWhateverTheOperation)
{
    // Item -1 has an error of its own, yet one box is expected: the unreadable operand is reported
    // first and ends the checks.
    for (int voce : {-1, int(Percento), int(Dividi), int(Moltiplica), int(Somma), int(Sottrai)}) {
        ScriptedDialogs dialogs;
        dialogs.expectError("Valore % errato");
        finestra(operazione(voce, "dieci"));
        EXPECT_FALSE(modifica(4, 11)) << voce;
        EXPECT_EQ(dialogs.shown().size(), 1) << voce;
        EXPECT_EQ(colonna(4), QStringList({"100", "", "12,5", "40"}));
    }
}

TEST_F(BulkColumnEdit, NoKindChosenIsAnErrorAndCancels)
{
    struct Case {
        int kind;
        int col;
    };
    // No button checked; a kind the column does not offer.
    for (const Case c : {Case{0, 4}, Case{ModificaAritmetica, 1}}) {
        ScriptedDialogs dialogs;
        dialogs.expectError("Non è stato selezionato nessun tipo di modifica");
        // A value is filled in as well, to show that it is not applied when its kind has not been
        // chosen.
        finestra(tipo(c.kind, [](rValoriModificaColonna& v) { v.Valore = "x"; }));
        EXPECT_FALSE(modifica(c.col, 1));
        EXPECT_FALSE(SceltaModificaColonna.Confermata);
    }
    EXPECT_EQ(colonna(1), QStringList({"rovere", "Rovere", " rovere ", "faggio"}));
}

TEST_F(BulkColumnEdit, TheChoiceCarriesTheFieldsOfItsKindOnly)
{
    // Every input set at once; each kind hands back only its own.
    const auto tutto = [](rValoriModificaColonna& v) {
        v.DaValore = "old";
        v.NuovoValore = "new";
        v.DaSostituire = "what";
        v.Sostituto = "with";
        v.Prefisso = "pre";
        v.Suffisso = "suf";
        v.Separatore = "/";
        v.Valore = "val";
        v.Operando = "5";
        v.VoceOperazione = Somma;
        v.Inizio = 3;
        v.Incremento = 2;
        v.LunghezzaMin = 4;
        v.SostituisciProgressivo = false;
        v.PrefissoProgressivo = true;
        v.TutteLeRighe = false;
        v.DaRiga = 2;
        v.ARiga = 3;
    };
    struct Case {
        int kind;
        int inserisci;
        const char *a, *b;
        int inizio, incremento, lunghezza;
        bool sostituisci, prefisso;
    };
    // The text fields are shared between kinds. Replacements use TestoA for the old text and
    // TestoB for the new, a single text goes to TestoB, and the progressive puts its separator in
    // TestoA. For bar codes the position becomes the two flags: replace sets Sostituisci, prefix
    // sets Prefisso, suffix neither.
    const Case cases[] = {
        {ModificaDaA, -1, "old", "new", 0, 0, 0, false, false},
        {ModificaSostituisci, -1, "what", "with", 0, 0, 0, false, false},
        {ModificaPrefisso, -1, "", "pre", 0, 0, 0, false, false},
        {ModificaSuffisso, -1, "", "suf", 0, 0, 0, false, false},
        {ModificaProgressivo, -1, "/", "", 3, 2, 4, false, true},
        {ModificaValore, -1, "", "val", 0, 0, 0, false, false},
        {ModificaCodiceBarre, CodiceSostituisce, "", "", 0, 0, 0, true, false},
        {ModificaCodiceBarre, CodiceComePrefisso, "", "", 0, 0, 0, false, true},
        {ModificaCodiceBarre, CodiceComeSuffisso, "", "", 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        finestra(tipo(c.kind, [&](rValoriModificaColonna& v) {
            tutto(v);
            // Set after tutto, which leaves this field alone; -1 stands for the kinds that have no
            // use for it.
            v.InserisciCodice = c.inserisci;
        }));
        griglia.setCurrent(4, 1);
        // Calls the window step directly, without ModificaRapida, so the choice is checked and no
        // cell is written.
        ASSERT_TRUE(ModificaColonna("T", "", ColonnaNumerica, 4)) << c.kind;
        const rSceltaModificaColonna& s = SceltaModificaColonna;
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(s.Tipo, c.kind);
        EXPECT_EQ(s.TestoA, c.a);
        EXPECT_EQ(s.TestoB, c.b);
        // The operand was "5", but these kinds do no arithmetic and hand back the neutral 1.
        EXPECT_EQ(s.Numero, 1);
        EXPECT_EQ(s.Inizio, c.inizio);
        EXPECT_EQ(s.Incremento, c.incremento);
        EXPECT_EQ(s.LunghezzaMin, c.lunghezza);
        EXPECT_EQ(s.Sostituisci, c.sostituisci);
        EXPECT_EQ(s.Prefisso, c.prefisso);
        // The row range comes back for each kind in the table, unlike the other inputs.
        EXPECT_FALSE(s.TutteLeRighe);
        EXPECT_EQ(s.DaRiga, 2);
        EXPECT_EQ(s.ARiga, 3);
        EXPECT_TRUE(s.Confermata);
    }
}

// ---- Applying the choice to the column ----

TEST_F(BulkColumnEdit, EachKindChangesTheColumnOverTheRowRange)
{
    struct Case {
        const char* name;
        int col;
        // Decides the rounding of the results. With 11, 12,5 / 4 = 3,125 is written as 3,13; with
        // 1, 12,5 plus 10% = 13,75 is written as 14.
        int codice;
        Impostazione imposta;
        QStringList after;
    };
    // Wraps another script and sets the range after it, so the range holds whatever the inner
    // script did.
    const auto righe = [](int da, int a, Impostazione altro) {
        return [=](rValoriModificaColonna& v) {
            altro(v);
            v.TutteLeRighe = false;
            v.DaRiga = da;
            v.ARiga = a;
        };
    };
    // Old values are compared, not searched for: a text matches when equal after trimming, so
    // "rovere" also takes " rovere " but not "Rovere". In a numeric column both inputs are
    // evaluated, so "10*10" matches the cell 100.
    const auto daA = [](const char* da, const char* a, bool qualsiasi) {
        return tipo(ModificaDaA, [=](rValoriModificaColonna& v) {
            v.DaValore = da;
            v.NuovoValore = a;
            v.Qualsiasi = qualsiasi;
        });
    };
    // The count starts at the first row of the range, not of the table: rows 3 to 9 from 1 give
    // row 3 "1" and row 4 "2", and the range ends there at the last used row.
    const auto progressivo = [](int inizio, int passo, int lunghezza, bool sostituisci, const char* sep,
                                bool prefisso) {
        return tipo(ModificaProgressivo, [=](rValoriModificaColonna& v) {
            v.Inizio = inizio;
            v.Incremento = passo;
            // Shorter numbers are filled with zeros up to this length: with 3, 98 becomes "098"
            // while 100 stays as it is. 0 adds nothing.
            v.LunghezzaMin = lunghezza;
            v.SostituisciProgressivo = sostituisci;
            v.Separatore = sep;
            v.PrefissoProgressivo = prefisso;
        });
    };
    const auto valore = [](const char* x) {
        return tipo(ModificaValore, [=](rValoriModificaColonna& v) { v.Valore = x; });
    };
    // Before: material {"rovere", "Rovere", " rovere ", "faggio"}, quantity
    // {"2", "3", "2", "5"}, length {"100", "", "12,5", "40"}.
    const Case cases[] = {
        // "Modifica": a blank cell is left alone, 0 is shown blank.
        {"percent", 4, 11, operazione(Percento, "10"), {"110", "", "13,75", "44"}},
        {"times", 4, 11, operazione(Moltiplica, "2"), {"200", "", "25", "80"}},
        {"divide", 4, 11, operazione(Dividi, "4"), {"25", "", "3,13", "10"}},
        {"plus", 4, 11, operazione(Somma, "5"), {"105", "", "17,5", "45"}},
        {"minus", 4, 11, operazione(Sottrai, "40"), {"60", "", "-27,5", ""}},
        {"rounded by the code", 4, 1, operazione(Percento, "10"), {"110", "", "14", "44"}},
        // "Modifica da .. a", numbers: only equal values unless "qualsiasi".
        {"from-to number", 3, 1, daA("2", "7", false), {"7", "3", "7", "5"}},
        {"from-to any number", 3, 1, daA("", "7", true), {"7", "7", "7", "7"}},
        {"from-to zero is blank", 3, 1, daA("3", "0", false), {"2", "", "2", "5"}},
        {"from-to expression", 4, 11, daA("10*10", "1,5", false), {"1,5", "", "12,5", "40"}},
        // "Modifica da .. a", texts: trimmed, case counts.
        {"from-to text", 1, 1, daA("rovere", "noce", false), {"noce", "Rovere", "noce", "faggio"}},
        {"from-to text trims the old", 1, 1, daA("  rovere", "noce", false), {"noce", "Rovere", "noce", "faggio"}},
        {"from-to any text", 1, 1, daA("x", "noce", true), {"noce", "noce", "noce", "noce"}},
        {"replace", 1, 1, tipo(ModificaSostituisci, [](auto& v) {
             // Replacing works inside the text, is case-sensitive and keeps the rest: " rovere "
             // becomes " ROvere " and "Rovere" is untouched.
             v.DaSostituire = "ro";
             v.Sostituto = "RO";
         }),
         {"ROvere", "Rovere", " ROvere ", "faggio"}},
        {"prefix", 1, 1, tipo(ModificaPrefisso, [](auto& v) { v.Prefisso = "X-"; }),
         {"X-rovere", "X-Rovere", "X- rovere ", "X-faggio"}},
        {"suffix", 1, 1, tipo(ModificaSuffisso, [](auto& v) { v.Suffisso = "-Y"; }),
         {"rovere-Y", "Rovere-Y", " rovere -Y", "faggio-Y"}},
        {"value", 1, 1, valore("noce"), {"noce", "noce", "noce", "noce"}},
        // "Progressivo ...".
        {"progressive replaces", 2, 1, progressivo(1, 5, 3, true, "", false), {"001", "006", "011", "016"}},
        {"progressive as prefix", 2, 1, progressivo(7, 1, 0, false, "/", true), {"7/A", "8/B", "9/C", "10/D"}},
        {"progressive as suffix", 2, 1, progressivo(98, 1, 3, false, "-", false),
         {"A-098", "B-099", "C-100", "D-101"}},
        {"progressive counts from the range", 2, 1, righe(3, 9, progressivo(1, 1, 0, true, "", false)),
         {"A", "B", "1", "2"}},
        // Row ranges, clamped to 1 and the last used row.
        {"rows 2 to 3", 1, 1, righe(2, 3, valore("noce")), {"rovere", "noce", "noce", "faggio"}},
        {"rows clamped", 1, 1, righe(0, 99, valore("noce")), {"noce", "noce", "noce", "noce"}},
        {"empty range", 1, 1, righe(3, 2, valore("noce")), {"rovere", "Rovere", " rovere ", "faggio"}},
    };
    for (const Case& c : cases) {
        // Each case expects the original column, so the previous result has to be undone first.
        SetUp();
        ScriptedDialogs dialogs;
        finestra(c.imposta);
        // An accepted choice returns true even if it reaches no row, as with the range 3 to 2.
        EXPECT_TRUE(modifica(c.col, c.codice)) << c.name;
        EXPECT_EQ(colonna(c.col), c.after) << c.name;
        // Nothing below the last used row is touched.
        EXPECT_EQ(griglia.cell(c.col, 5), "") << c.name;
    }
}

TEST_F(BulkColumnEdit, BarCodesAdvanceTheCounterToTheNextValidEan)
{
    struct Case {
        const char* name;
        double before;
        int inserisci;
        QStringList after;
        double counter;
    };
    // The last digit is a check digit: 2100000 gives 2*3 + 1*1 = 7, so 3 completes the ten and the
    // code is 21000003. For 2100001 the sum is 10 and the digit 0, hence 21000010. The counter
    // ends on the last code handed out, and it stays at 99999995 once no further code exists.
    const Case cases[] = {
        {"replace", 21000001, CodiceSostituisce, {"21000003", "21000010", "21000027", "21000034"}, 21000034},
        {"prefix", 21000001, CodiceComePrefisso,
         {"21000003 A", "21000010 B", "21000027 C", "21000034 D"}, 21000034},
        {"suffix", 21000001, CodiceComeSuffisso,
         {"A 21000003", "B 21000010", "C 21000027", "D 21000034"}, 21000034},
        // The eight-digit codes run out after 99999995: the later rows get no code.
        {"counter runs out", 99999988, CodiceSostituisce, {"99999995", "", "", ""}, 99999995},
    };
    for (const Case& c : cases) {
        SetUp();
        // Has to follow SetUp, which puts the counter back to its usual start.
        Ultimo.ProgressivoCodiceBarre = c.before;
        finestra(tipo(ModificaCodiceBarre, [&](auto& v) { v.InserisciCodice = c.inserisci; }));
        EXPECT_TRUE(modifica(2, 1)) << c.name;
        EXPECT_EQ(colonna(2), c.after) << c.name;
        EXPECT_EQ(Ultimo.ProgressivoCodiceBarre, c.counter) << c.name;
    }
}

TEST_F(BulkColumnEdit, UnreadableNumbersAreReported)
{
    {
        // "da" or "a" not a number: nothing changes.
        for (const auto& valori : {std::pair{"x", "7"}, std::pair{"2", "sette"}}) {
            ScriptedDialogs dialogs;
            dialogs.expectError("Valori da..a errati");
            finestra(tipo(ModificaDaA, [&](auto& v) {
                v.DaValore = valori.first;
                v.NuovoValore = valori.second;
            }));
            // The window was confirmed, so the answer is true although the error kept every cell
            // unchanged.
            EXPECT_TRUE(modifica(3, 1));
            EXPECT_EQ(colonna(3), QStringList({"2", "3", "2", "5"}));
        }
    }
    {
        // A cell that does not read counts as 0 and is reported once.
        griglia.setCell(4, 2, "abc");
        griglia.setCell(4, 4, "def");
        ScriptedDialogs dialogs;
        // Scripted once for two bad cells: the column is worked through to its end and one box
        // reports them together.
        dialogs.expectError("Dati numerici errati");
        finestra(operazione(Somma, "1"));
        EXPECT_TRUE(modifica(4, 11));
        EXPECT_EQ(colonna(4), QStringList({"101", "1", "13,5", "1"}));
    }
}

TEST_F(BulkColumnEdit, ACancelledWindowChangesNothing)
{
    finestra(tipo(ModificaValore, [](auto& v) { v.Valore = "noce"; }), false);
    EXPECT_FALSE(modifica(1, 1));
    EXPECT_EQ(colonna(1), QStringList({"rovere", "Rovere", " rovere ", "faggio"}));
    // No window installed: the same.
    FinestraModificaColonna = {};
    // Without an installed window the edit behaves as cancelled, so a program part that has not
    // set the hook gets false and no change.
    EXPECT_FALSE(modifica(1, 1));
    EXPECT_EQ(colonna(1), QStringList({"rovere", "Rovere", " rovere ", "faggio"}));
}

// ---- One-line input ----

class LineInputAnswer : public ::testing::Test {
protected:
    // The installed functions refer to locals of the test, which are gone by now.
    void TearDown() override { FinestraLeggiStringa = {}; }
    test::ProgramStateGuard guard;
};

TEST_F(LineInputAnswer, OpeningStateAndAnswer)
{
    struct Case {
        const char* name;
        QString predefinito;
        bool opzione;
        // Opening state seen by the window.
        bool nascondiAperto;
        QString testoAperto;
        // What the user does.
        std::function<void(rFinestraLeggiStringa&)> azione;
        bool ok;
        QString risposta;
    };
    // Stands for a user typing in the field.
    const auto scrive = [](const char* t) {
        return [t](rFinestraLeggiStringa& f) {
            f.Testo = t;
            // A "[...]" default opens with the box checked, and a checked box answers "[...]"
            // whatever the text, so typing has to uncheck it.
            f.Nascondi = false;
        };
    };
    const auto nulla = [](rFinestraLeggiStringa&) {};
    // "[...]" is the answer that means hidden. It comes back for an emptied field or a checked
    // box, and given as default it opens as a blank field with the box checked. Cancelling returns
    // the default and drops what was typed.
    const Case cases[] = {
        {"typed", "old", false, false, "old", scrive("abc"), true, "abc"},
        {"default kept", "old", false, false, "old", nulla, true, "old"},
        {"empty field", "old", false, false, "old", scrive(""), true, "[...]"},
        {"cancelled", "old", false, false, "old", scrive("abc"), false, "old"},
        {"hidden default", "[...]", true, true, "", nulla, true, "[...]"},
        {"box checked", "old", true, false, "old", [](auto& f) { f.Nascondi = true; }, true, "[...]"},
        {"typed over hidden", "[...]", true, true, "", scrive("abc"), true, "abc"},
        {"hidden cancelled", "[...]", true, true, "", scrive("abc"), false, "[...]"},
    };
    for (const Case& c : cases) {
        rFinestraLeggiStringa vista;
        // Captures by reference, which holds because the function is called while this pass of the
        // loop is still running.
        FinestraLeggiStringa = [&](rFinestraLeggiStringa& f) {
            // Taken before the action, so the later checks see the opening state.
            vista = f;
            c.azione(f);
            return c.ok;
        };
        // A value no case expects, to prove that the answer is written even when the user cancels.
        QString risposta = "unset";
        LeggiStringa("Didascalia", "Etichetta", c.predefinito, risposta, c.opzione);
        EXPECT_EQ(risposta, c.risposta) << c.name;
        EXPECT_EQ(vista.Didascalia, "Didascalia") << c.name;
        EXPECT_EQ(vista.Etichetta, "Etichetta") << c.name;
        EXPECT_EQ(vista.OpzioneNascondi, c.opzione) << c.name;
        EXPECT_EQ(vista.Nascondi, c.nascondiAperto) << c.name;
        EXPECT_EQ(vista.Testo, c.testoAperto) << c.name;
    }
    // Without a window the default comes back.
    FinestraLeggiStringa = {};
    QString risposta;
    LeggiStringa("a", "b", "old", risposta, false);
    EXPECT_EQ(risposta, "old");
}

// ---- Searches ----

class PhraseSearch : public ::testing::Test, public GridListener {
protected:
    void SetUp() override
    {
        // The searches continue from these globals, so a phrase or a found cell left by an earlier
        // test would change the first step.
        FraseRicercaGriglia.clear();
        FraseRicerca.clear();
        CellaTrovata = {};
        TrovataInRigaZero = false;
        const QStringList righe[] = {
            {"N.", "Italiano", "English", "Note"},
            {"1", "Rovere", "Oak", "legno duro"},
            {"2", "Faggio", "Beech", "legno"},
            {"3", "Pino", "Pine", ""},
        };
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                griglia.setCell(c, r, righe[r][c]);
        // Registered after the cells are filled, so that filling does not add to the repaint
        // count.
        griglia.addListener(this);
    }
    void TearDown() override
    {
        // The grid was given a plain pointer to this fixture, so it is taken back while both still
        // exist.
        griglia.removeListener(this);
        FinestraLeggiStringa = {};
    }
    void gridRepaint() override { ++ridisegni; }

    // The input window answers `frase` (nullopt: cancelled); every opening
    // is recorded.
    void risponde(std::optional<QString> frase)
    {
        FinestraLeggiStringa = [this, frase](rFinestraLeggiStringa& f) {
            // Recorded before the answer is put in, so the text noted is the default offered to
            // the user.
            aperture << f.Didascalia + "|" + f.Etichetta + "|" + f.Testo;
            if (frase)
                f.Testo = *frase;
            // nullopt leaves the text alone and returns false, which is a cancelled input.
            return frase.has_value();
        };
    }

    test::ProgramStateGuard guard;
    // Rows 4 and 5 stay blank, so a search can run past the last phrase.
    StringGrid griglia{4, 6};
    QStringList aperture;
    int ridisegni = 0;
};

struct Passo {
    // True asks for a phrase and starts from the first row; false goes on after the last match
    // with the same phrase.
    bool nuova;
    bool found;
    int col, row;       // current cell after the search
    rCella trovata;     // CellaTrovata
};

TEST_F(PhraseSearch, FindsCaseInsensitivelyAndContinuesCellByCell)
{
    risponde("o");
    // The matches are visited along the rows. "Beech" has no "o" and is passed over between
    // "Faggio" and its note. After "Pino" nothing is left, so the found cell is cleared and the
    // current row ends at 5, the last of the six.
    const Passo passi[] = {
        {true, true, 1, 1, {1, 1}},     // Rovere
        {false, true, 2, 1, {2, 1}},    // Oak: the next cell of the same row
        {false, true, 3, 1, {3, 1}},    // legno duro
        {false, true, 1, 2, {1, 2}},    // from the last column on to the next row
        {false, true, 3, 2, {3, 2}},
        {false, true, 1, 3, {1, 3}},
        {false, false, 1, 5, {-1, -1}}, // L is the last row: it stays current
    };
    for (const Passo& p : passi) {
        // The last two arguments are the first and last row to search; 0 as the last row means
        // down to the end of the grid.
        EXPECT_EQ(RicercaInGriglia(p.nuova, griglia, 1, 0), p.found);
        EXPECT_EQ(griglia.col(), p.col);
        EXPECT_EQ(griglia.row(), p.row);
        EXPECT_EQ(CellaTrovata, p.trovata) << p.col << "," << p.row;
    }
    // Asked once, untranslated, with the last phrase as default.
    EXPECT_EQ(aperture, QStringList({"Ricerca frase|Frase da ricercare|"}));
    // The phrase is kept in capitals, which is how "o" also finds "Oak".
    EXPECT_EQ(FraseRicercaGriglia, "O");
    // The table was repainted whenever the found cell changed.
    EXPECT_EQ(ridisegni, 7);
    // Another failed search leaves the found cell cleared, so nothing has changed and no repaint
    // follows. The seven before are six matches and the clearing.
    RicercaInGriglia(false, griglia, 1, 0);
    EXPECT_EQ(ridisegni, 7);
}

TEST_F(PhraseSearch, NotFoundLeavesTheRowAfterTheLastSearched)
{
    risponde("nessuna");
    EXPECT_FALSE(RicercaInGriglia(true, griglia, 1, 3));
    EXPECT_EQ(griglia.col(), 1);
    // Rows 1 to 3 were searched, so the current row moves to 4, where a later search could go on.
    EXPECT_EQ(griglia.row(), 4);
    // Matches after the last row given are not looked at.
    risponde("pine");
    EXPECT_FALSE(RicercaInGriglia(true, griglia, 1, 2));
    // Row 3 does hold "Pine", but it is current because it follows the last searched row, not
    // because it was found.
    EXPECT_EQ(griglia.row(), 3);
}

TEST_F(PhraseSearch, AMatchInTheHeaderRowIsReportedAndTheSearchGoesOnThere)
{
    risponde("n");
    const Passo passi[] = {
        {true, true, 1, 1, {1, 0}},   // Italiano: row 0 cannot be current
        {false, true, 2, 1, {2, 0}},  // English: still row 0
        {false, true, 3, 1, {3, 0}},  // Note
        {false, true, 3, 1, {3, 1}},  // legno duro: on from row 1
        {false, true, 3, 2, {3, 2}},
        {false, true, 1, 3, {1, 3}},  // Pino
        {false, true, 2, 3, {2, 3}},  // Pine
    };
    // A header match leaves row 1 current, so the current cell alone cannot tell where the search
    // stands. The next steps must still look at columns 2 and 3 of row 0 before going down;
    // starting from row 1 would miss "English" and "Note".
    for (const Passo& p : passi) {
        EXPECT_EQ(RicercaInGriglia(p.nuova, griglia, 0, 0), p.found);
        EXPECT_EQ(griglia.col(), p.col);
        EXPECT_EQ(griglia.row(), p.row);
        EXPECT_EQ(CellaTrovata, p.trovata) << p.col << "," << p.row;
    }
}

TEST_F(PhraseSearch, AGridSelectingRowsContinuesInTheNextRow)
{
    // With whole rows selected there is no single current cell to go on from, so one match per row
    // is enough.
    griglia.rowSelect = true;
    risponde("legno");
    EXPECT_TRUE(RicercaInGriglia(true, griglia, 1, 0));
    EXPECT_EQ(CellaTrovata, (rCella{3, 1}));
    EXPECT_TRUE(RicercaInGriglia(false, griglia, 1, 0));
    EXPECT_EQ(CellaTrovata, (rCella{3, 2}));
    risponde("o");
    // A new search starts again at the first row given, although the last match was in row 2.
    EXPECT_TRUE(RicercaInGriglia(true, griglia, 1, 0));
    EXPECT_EQ(CellaTrovata, (rCella{1, 1}));
    // Oak and "legno duro" in the same row are skipped.
    EXPECT_TRUE(RicercaInGriglia(false, griglia, 1, 0));
    EXPECT_EQ(CellaTrovata, (rCella{1, 2}));
}

TEST_F(PhraseSearch, ACancelledInputSearchesTheLastPhrase)
{
    // Nothing searched yet: an empty phrase finds nothing.
    risponde(std::nullopt);
    // The phrase is still empty at this point. It must count as no match, not as a text contained
    // in the first cell.
    EXPECT_FALSE(RicercaInGriglia(true, griglia, 1, 0));
    EXPECT_EQ(CellaTrovata, (rCella{}));
    risponde("faggio");
    EXPECT_TRUE(RicercaInGriglia(true, griglia, 1, 0));
    risponde(std::nullopt);
    // Moves away from the earlier match, so finding row 2 again shows that the cancelled input
    // still led to a search.
    griglia.setCurrent(1, 1);
    EXPECT_TRUE(RicercaInGriglia(true, griglia, 1, 0));
    EXPECT_EQ(CellaTrovata, (rCella{1, 2}));
    EXPECT_EQ(aperture.last(), "Ricerca frase|Frase da ricercare|FAGGIO");
}

// The search of the stock and order tables: rows only from 1, columns from 1,
// up to the last row used in the quantity column.
TEST_F(PhraseSearch, PhraseSearchOfTheMainTables)
{
    StringGrid tabella(5, 8);
    const QStringList righe[] = {
        {"N.", "Materiale", "Codice", "Q.tà", "Note"},
        {"1", "Rovere", "R1", "2", "rovere chiaro"},
        {"2", "Faggio", "F1", "3", ""},
        {"3", "Rovere scuro", "R2", "1", ""},
        {"4", "Rovere", "", "", ""},  // after the last used row
    };
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            tabella.setCell(c, r, righe[r][c]);
    risponde("rovere");
    // Continuing goes to the next row, past the note "rovere chiaro". Row 4 also says "Rovere" but
    // has no quantity, so the last used row is 3: the search fails and leaves row 4 current. The
    // last step asks again and restarts at row 1. This search is not checked against CellaTrovata,
    // so that field stays empty.
    const Passo passi[] = {
        {true, true, 1, 1, {}},
        {false, true, 1, 3, {}},   // the second match of row 1 is skipped
        {false, false, 1, 4, {}},  // not found: the row after the last used one
        {true, true, 1, 1, {}},
    };
    for (const Passo& p : passi) {
        EXPECT_EQ(RicercaFrase(tabella, p.nuova), p.found);
        EXPECT_EQ(tabella.col(), p.col);
        EXPECT_EQ(tabella.row(), p.row);
    }
    EXPECT_EQ(FraseRicerca, "ROVERE");
    // Two entries for four searches: the input opens for a new search and not for a continued one,
    // and the second time it offers the phrase in capitals.
    EXPECT_EQ(aperture, QStringList({"Ricerca frase|Frase da ricercare|", "Ricerca frase|Frase da ricercare|ROVERE"}));
    // A cancelled input keeps the phrase.
    risponde(std::nullopt);
    EXPECT_TRUE(RicercaFrase(tabella, true));
    EXPECT_EQ(FraseRicerca, "ROVERE");
}

} // namespace
