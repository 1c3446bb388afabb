// The grid printer's report slots with a scripted report: the kind a slot
// opens with, the switch to the other kind, the print-mode string, the end
// notes file and the printed-column flags handed back.
#include "reports/grid_printer.h"

#include "foundation/file_system.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"
#include "program_state.h"
#include "qstring_printer.h"
#include "temp_home.h"

#include <gtest/gtest.h>

namespace bralvo {
namespace {

// A report that records each kind it ran and, once, chooses the other kind
// or changes the printed columns, as a user does in "Prossima stampa".
class ReportScritto final : public TipiReport {
public:
    // Both kinds go through esegui, so a test sees from the recorded word alone which one the slot
    // chose.
    void Tabellare(rStampaGriglia& s) override { esegui(QStringLiteral("tabellare"), s); }
    void Testo(rStampaGriglia& s) override { esegui(QStringLiteral("testo"), s); }

    QStringList eseguiti;
    QStringList righeNote;
    bool cambiaTipo = false;
    QString nuoveColonne;

private:
    void esegui(const QString& tipo, rStampaGriglia& s)
    {
        eseguiti += tipo + u' ' + s.Titolo + u' ' + QString::number(s.Griglia->rowCount());
        // Read while the report runs, because the notes file is gone once StampaGrigliaSlot
        // returns.
        righeNote = readTextLines(FileNoteStampa(u'2'));
        if (cambiaTipo) {
            // Cleared before the switch: the slot runs the report again as the other kind, and a
            // flag still set would switch it back without end.
            cambiaTipo = false;
            ModoTabellare = !ModoTabellare;
        }
        if (!nuoveColonne.isEmpty())
            s.Colonne = nuoveColonne;
    }
};

class GridPrinter : public ::testing::Test {
protected:
    test::ProgramStateGuard stato;
    test::TempHome home;
    // Three columns by four rows, hence the 4 at the end of each recorded line.
    StringGrid griglia{3, 4};

    rStampaGriglia stampa(int slot, const QString& note = {})
    {
        rStampaGriglia s;
        // The descriptor only points to the fixture's grid, so it must not outlive the test.
        s.Griglia = &griglia;
        s.Slot = slot;
        s.Note = note;
        s.Titolo = QStringLiteral("Ordine");
        return s;
    }
};

TEST_F(GridPrinter, ASlotOpensItsLastKindAndKeepsASwitch)
{
    // With no letters stored, slot 4 opens as tabular and the string grows to its fourth position:
    // "SSSS". S stands for tabular and N for text.
    Ultimo.ModoStampaSlot.clear();
    ReportScritto r;
    rStampaGriglia s = stampa(4);
    StampaGrigliaSlot(r, s);
    EXPECT_EQ(r.eseguiti, QStringList{"tabellare Ordine 4"});
    EXPECT_EQ(Ultimo.ModoStampaSlot, QStringLiteral("SSSS"));

    r.eseguiti.clear();
    r.cambiaTipo = true;
    StampaGrigliaSlot(r, s);
    EXPECT_EQ(r.eseguiti, (QStringList{"tabellare Ordine 4", "testo Ordine 4"})) << "the same grid as text";
    // Only the fourth letter changes, and it holds the kind that ran last, not the one the print
    // opened with.
    EXPECT_EQ(Ultimo.ModoStampaSlot, QStringLiteral("SSSN"));

    r.eseguiti.clear();
    StampaGrigliaSlot(r, s);
    EXPECT_EQ(r.eseguiti, QStringList{"testo Ordine 4"}) << "the next print starts as text";

    // Slot 7 lies beyond these three letters: they stay as they are, blank included, and positions
    // 4 to 7 are filled with S.
    Ultimo.ModoStampaSlot = QStringLiteral("NN ");
    r.eseguiti.clear();
    rStampaGriglia sette = stampa(7);
    StampaGrigliaSlot(r, sette);
    EXPECT_EQ(Ultimo.ModoStampaSlot, QStringLiteral("NN SSSS"));
    rStampaGriglia tre = stampa(3);
    StampaGrigliaSlot(r, tre);
    EXPECT_EQ(r.eseguiti, (QStringList{"tabellare Ordine 4", "tabellare Ordine 4"})) << "a blank counts as tabular";
    EXPECT_EQ(ConfigurazioneSlot(7), QStringLiteral("Ds_07"));
    EXPECT_EQ(ConfigurazioneSlot(10), QStringLiteral("Ds_10"));
}

TEST_F(GridPrinter, EndNotesLiveOnlyDuringThePrint)
{
    ReportScritto r;
    // Written by the test as a header file already in place before the print; the print removes it
    // along with the notes.
    writeTextFile(FileNoteStampa(u'1'), {QStringLiteral("intestazione")});
    rStampaGriglia due = stampa(1, QStringLiteral("Prima nota|Seconda nota|"));
    StampaGrigliaSlot(r, due);
    // The bar ends a note, so the closing one adds no empty third line.
    EXPECT_EQ(r.righeNote, (QStringList{"Prima nota", "Seconda nota"}));
    EXPECT_FALSE(fileExists(FileNoteStampa(u'1')));
    EXPECT_FALSE(fileExists(FileNoteStampa(u'2')));

    // righeNote is replaced on each run, so an empty list here shows that the notes of the first
    // print did not leak into the second.
    rStampaGriglia vuota = stampa(1);
    StampaGrigliaSlot(r, vuota);
    EXPECT_TRUE(r.righeNote.isEmpty());
    EXPECT_FALSE(fileExists(FileNoteStampa(u'2')));
}

TEST_F(GridPrinter, FlagsChangedInTheReportReachTheCallersMode)
{
    QString testi;
    InstallaStampaGriglia([&](rStampaGriglia& s) {
        testi += s.Colonne;
        s.Colonne = QStringLiteral("SNS");
    });
    Ultimo.ModoStampaSlot = QStringLiteral("SSSSN");
    QString barre = QStringLiteral("NNNNS"), pannelli = QStringLiteral("NNN");
    // Panel mode makes the third-party report see the flags of pannelli: "NNN" has no S, so it
    // gets nine S letters instead, and its answer "SNS" goes back into pannelli while barre stays
    // untouched.
    ModoBarre = false;
    griglia.setCell(0, 1, QStringLiteral("x"));
    StampaGrigliaModo(griglia, QStringLiteral("Piano"), {}, {}, {}, {}, false, 0, 5, barre, pannelli);
    EXPECT_EQ(testi, RipetiSi(9)) << "no yes letter gives nine";
    EXPECT_EQ(pannelli, QStringLiteral("SNS"));
    EXPECT_EQ(barre, QStringLiteral("NNNNS"));
    // The installed function holds references to this test's locals and must go before they do.
    StampaGriglia = {};
}

TEST_F(GridPrinter, TheSlotStringIsStoredWithTheLastRunState)
{
    ReportScritto r;
    r.cambiaTipo = true;
    // The fifth letter is absent, so the run opens as tabular; the switch then leaves "SSSSN".
    Ultimo.ModoStampaSlot = QStringLiteral("S");
    rStampaGriglia s = stampa(5);
    StampaGrigliaSlot(r, s);
    OrientamentoReportTesto = 1;
    ASSERT_TRUE(SalvaUltimo());
    // Both values are changed after saving, so the checks below pass only if CaricaUltimo brings
    // them back from the file.
    Ultimo.ModoStampaSlot.clear();
    OrientamentoReportTesto = 0;
    CaricaUltimo();
    EXPECT_EQ(Ultimo.ModoStampaSlot, QStringLiteral("SSSSN"));
    EXPECT_EQ(OrientamentoReportTesto, 1);
}

} // namespace
} // namespace bralvo
