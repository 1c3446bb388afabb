// The two small sets of the parameters dialog across restarts: the user's
// company data kept exactly as typed; the units of measure alone (opened on
// page 40 after the choice of English): what "Salva" puts in force, in the
// mode's file and on the status bar, what a restart finds, and that
// "Annulla" leaves all as it was; then the first start of a new installation
// answered in English.
#include "settings/ui/parameters_window.h"

#include "file_lines.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/ui/mode_chooser.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"
#include "tests/mainwindow/program_start.h"
#include "widget_helpers.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::child;

class SmallSets : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The English captions come from the dictionary the program ships.
        ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"),
                                p.percorso(QStringLiteral("Altri/Dizionario.dat"))));
        InstallaFinestraParametri(ApriParametri, GruppoParametriOfferto, ApriTabellaMateriali);
    }
    void TearDown() override
    {
        ApriParametri = {};
        GruppoParametriOfferto = {};
        ApriTabellaMateriali = {};
    }
    QStringList fileModo() const { return test::RigheFile(p.sys(QStringLiteral("Tg_Sys.dat"))); }

    test::ProgramStart p;
};

void type(TFormDatSys& w, const char* nome, const QString& testo)
{
    auto* e = child<QLineEdit>(w, nome);
    e->selectAll();
    QTest::keyClicks(e, testo);
}

// Eight lines with blanks at both ends, saved through "Utente": the next
// start in the same folder has them exactly.
TEST_F(SmallSets, UserDataSurviveARestartExactly)
{
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    auto f = test::ProgramStart::Avvia();
    const char* const campi[] = {"Edit15", "Edit16", "Edit18", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23"};
    test::whenOpen<TFormDatSys>([&](TFormDatSys& w) {
        EXPECT_EQ(w.paginaCorrente(), 10);
        for (int i = 0; i < 8; ++i)
            type(w, campi[i], QStringLiteral("  Ditta & C. riga %1 ").arg(i + 1));
        test::click(w, "Button_Sav");
    });
    EseguiComando(*f, QStringLiteral("Utente1Click"), 0);
    test::ProgramStart::Chiudi(*f);
    test::ProgramStart::DimenticaTutto();
    DatiUtente = {};
    f = test::ProgramStart::Avvia();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(DatiUtente[size_t(i)], QStringLiteral("  Ditta & C. riga %1 ").arg(i + 1));
    test::ProgramStart::Chiudi(*f);
}

// "cm" at one decimal through the language command: a kerf of 5 still reads
// 5, now in cm; the mode's file takes the units and its lengths at the new
// scale, its other lines as they were; the next start keeps them.
TEST_F(SmallSets, CentimetresAtOneDecimalHoldForThisPlanTheFileAndTheNextStart)
{
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    auto f = test::ProgramStart::Avvia();
    Parametri.Spessore = 5;
    Parametri.RestoMinLarghezza = 200;
    ASSERT_TRUE(SalvaParametri(FileParametriSistema(true)));
    const QStringList prima = fileModo();
    EXPECT_EQ(f->StatusBar1[0]->text(), " U.M. mm");

    // "Annulla" changes nothing, in memory or in the file.
    test::ScriptedDialogs d;
    d.expectLanguage(2);
    test::whenActive<TFormDatSys>([](TFormDatSys& w) {
        EXPECT_EQ(w.windowTitle(), "Measure Parameters");
        test::clickBox(w, "RadioGroup7_1");
        test::clickBox(w, "RadioGroup3_1");
        test::click(w, "BitBtn2");
    });
    EseguiComando(*f, QStringLiteral("Lingua1Click"), 0);
    EXPECT_EQ(Parametri.CodiceUnitaMisura, 0);
    EXPECT_EQ(PrecisioneMisure, 0);
    EXPECT_EQ(Parametri.Spessore, 5);
    EXPECT_EQ(fileModo(), prima);

    // Back to Italian and to English again: set 4 opens once more.
    d.expectLanguage(1).expectLanguage(2);
    EseguiComando(*f, QStringLiteral("Lingua1Click"), 0);
    test::whenActive<TFormDatSys>([](TFormDatSys& w) {
        test::clickBox(w, "RadioGroup7_1");
        test::clickBox(w, "RadioGroup3_1");
        test::click(w, "Button_Sav");
    });
    EseguiComando(*f, QStringLiteral("Lingua1Click"), 0);
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(Parametri.CodiceUnitaMisura, 1);
    EXPECT_EQ(PrecisioneMisure, 1);
    EXPECT_EQ(Parametri.Spessore, 50);
    EXPECT_EQ(TestoLunghezza(Parametri.Spessore), "5");
    // The status bar in the language in force, its unit caption too.
    EXPECT_EQ(f->StatusBar1[0]->text(), " Unit: cm");

    // The file: the two unit lines, every length ten times its number, the
    // rest as it was.
    QStringList atteso = prima;
    for (const auto& riga : TabellaParametri()) {
        const int i = riga.line - 1;
        if (riga.line == 23 || riga.line == 57)
            atteso[i] = QStringLiteral("1");
        else if (riga.kind == LineKind::Length)
            atteso[i] = QString::number(prima[i].toLongLong() * 10);
    }
    EXPECT_EQ(fileModo(), atteso);

    test::ProgramStart::Chiudi(*f);
    test::ProgramStart::DimenticaTutto();
    ParametriInVigore(ValoriParametriPredefiniti());
    ImpostaPrecisione(0);
    f = test::ProgramStart::Avvia();
    EXPECT_EQ(Parametri.CodiceUnitaMisura, 1);
    EXPECT_EQ(PrecisioneMisure, 1);
    EXPECT_EQ(Parametri.Spessore, 50);
    EXPECT_EQ(f->StatusBar1[0]->text(), " Unit: cm");
    test::ProgramStart::Chiudi(*f);
}

// A mode's file that cannot be written: the error names it, the window
// stays open and nothing is applied.
TEST_F(SmallSets, UnitsNotAppliedWhenTheModesFileCannotBeWritten)
{
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    auto f = test::ProgramStart::Avvia();
    const QString file = FileParametriSistema(true);
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    test::ScriptedDialogs d;
    d.expectError("Impossibile salvare il file: ");
    test::whenOpen<TFormDatSys>([](TFormDatSys& w) {
        test::clickBox(w, "RadioGroup7_1");
        test::click(w, "Button_Sav");
        EXPECT_TRUE(w.isVisible());
        test::click(w, "BitBtn2");
    });
    ApriParametri(4);
    EXPECT_TRUE(d.shown().join(u'\n').contains(QStringLiteral("Tg_Sys.dat")));
    EXPECT_EQ(Parametri.CodiceUnitaMisura, 0);
    test::ProgramStart::Chiudi(*f);
}

// A new installation answered in English: the units page opens after the
// mode, "Personalizzata" with its words is saved, and the next start has
// them in force.
TEST_F(SmallSets, FirstStartInEnglishWithCustomUnits)
{
    {
        test::ScriptedDialogs d;
        // The update notes, which this installation lacks, come last.
        d.expectLanguage(2).expectMode(PaginaRettangolare, true).expectError(QStringLiteral("TgAggior.rtf"));
        bool aperto = false;
        test::whenActive<TFormDatSys>([&aperto](TFormDatSys& w) {
            aperto = true;
            EXPECT_EQ(w.windowTitle(), "Measure Parameters");
            test::clickBox(w, "RadioGroup7_3");
            type(w, "Edit_UmSup", QStringLiteral("sq ft"));
            type(w, "Edit_UmLung", QStringLiteral("ft"));
            type(w, "Edit_UmPz", QStringLiteral("in"));
            type(w, "Edit_UmFatt", QStringLiteral("25,4"));
            test::click(w, "Button_Sav");
        });
        auto f = test::ProgramStart::Avvia();
        for (int i = 0; i < 50 && !aperto; ++i)
            QTest::qWait(20);
        EXPECT_TRUE(aperto);
        EXPECT_TRUE(d.allAnswered());
        EXPECT_EQ(Parametri.CodiceUnitaMisura, 3);
        test::ProgramStart::Chiudi(*f);
    }
    test::ProgramStart::DimenticaTutto();
    ParametriInVigore(ValoriParametriPredefiniti());
    test::ScriptedDialogs nessuna;
    auto f = test::ProgramStart::Avvia();
    EXPECT_EQ(LinguaCorrente, 2);
    EXPECT_EQ(Parametri.CodiceUnitaMisura, 3);
    EXPECT_EQ(Parametri.UmSuperficie, "sq ft");
    EXPECT_EQ(Parametri.UmLunghezze, "ft");
    EXPECT_EQ(Parametri.UmPezzi, "in");
    EXPECT_DOUBLE_EQ(Parametri.FattoreConversione, 25.4);
    EXPECT_EQ(NomeUnitaLunghezza(), "in");
    test::ProgramStart::Chiudi(*f);
    EXPECT_TRUE(nessuna.shown().isEmpty()) << nessuna.shown().join(u'\n').toStdString();
}

} // namespace
} // namespace bralvo
