// The report configuration (".Dst") and the named configuration ("~16"):
// round trips of every field, a hand-made file read line by line, and the
// edge cases of reading.
#include "reports/tabular_config.h"

#include "foundation/random_generator.h"
#include "foundation/text_file.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace bralvo;
using namespace bralvo::test;

namespace {

// Settings every field of which holds a value the files keep: texts without
// control characters or outer blanks, styles 0 to 15, numbers other than 0,
// the boxes that keep title, columns and memos ticked.
ImpostazioniTabellare Seminate(uint64_t seme)
{
    // All random values below come from this one generator in sequence, so a draw inserted in the
    // middle shifts the values of every later field for the same seed.
    GeneratoreCasuale g(seme);
    // Both ends are meant to be reachable: intero(6, 20) asks the generator for Intero(15) and
    // adds 6.
    auto intero = [&](int64_t da, int64_t a) { return da + g.Intero(a - da + 1); };
    auto testo = [&](const char* base) { return QString::fromLatin1(base) + QString::number(intero(1, 999)); };
    auto sino = [&] { return g.Intero(2) == 1; };
    auto spunte = [&] {
        QString s;
        for (int i = 0; i < 6; ++i)
            s += sino() ? u'S' : u'N';
        return s;
    };
    auto font = [&](const char* nome) {
        // Braces evaluate their items from left to right, so the order of the draws is fixed; a
        // call with parentheses would leave it to the compiler.
        return FontTabellare{testo(nome), intero(0, 15), intero(6, 20), intero(1, 0xFFFFFF)};
    };
    ImpostazioniTabellare s;
    s.MargineSx = intero(1, 30);
    s.MargineDx = intero(1, 30);
    s.MargineSu = intero(1, 30);
    s.MargineGiu = intero(1, 30);
    s.Copie = intero(1, 9);
    s.ColoreLinee = intero(1, 0xFFFFFF);
    // The number and the text below it differ, so a reader that fills one from the other fails the
    // comparison.
    s.Interlinea = 1.25;
    s.InterlineaTesto = QStringLiteral("1,20");
    s.SpazioBlocchi = intero(1, 9);
    s.VariazioneCaratteri = intero(1, 4);
    s.Orientamento = 1;
    s.FontDati = font("Dati");
    s.FontIntestazione = font("Testa");
    s.FontNote = font("Piede");
    s.StampaNote = sino();
    s.StampaIntestazione = sino();
    s.IntestazioneOgniPagina = sino();
    s.BordoIntestazione = sino();
    s.BordoNote = sino();
    s.StampaGriglia = sino();
    s.MediaColonne = sino();
    s.Ingrandimento = intero(1, IngrandimentoMassimo);
    s.MaxCaratteri = intero(1, 200);
    s.TroncaDati = sino();
    // The memo boxes must be ticked for a round trip: with a box off the reader leaves that
    // section out and the lists would not compare equal. The same holds for SalvaColonne, whose
    // flags are otherwise written as an empty line.
    s.SalvaIntestazione = true;
    s.SalvaNote = true;
    s.Taglia = sino();
    s.MantieniOrdine = sino();
    s.OrdineColonne = QStringLiteral("2|0|1|");
    s.SpunteTotali = spunte();
    s.CodiciArrotondamento = QStringLiteral("26|0|12|");
    s.StampaTotali = sino();
    s.ScrittaTotali = testo("Somma ");
    s.ColonnaTotali = double(intero(1, 5));
    s.SalvaColonne = true;
    s.SpunteColonne = spunte();
    s.SalvaTitolo = true;
    s.Titolo = testo("Elenco ");
    s.SpaziaColonne = sino();
    s.AnteprimaAutomatica = sino();
    s.SpunteGrassetto = spunte();
    s.SpunteRosso = spunte();
    s.SpunteBlu = spunte();
    s.InserireLogo = sino();
    s.CentraLogoX = sino();
    s.CentraLogoY = sino();
    // 150.5 and 12.25 have exact binary forms, so they can survive the way through text and still
    // compare equal.
    s.LogoX1 = 150.5;
    s.LogoX2 = 190;
    s.LogoY1 = 3;
    s.LogoY2 = 12.25;
    s.FileLogo = testo("logo") + QStringLiteral(".png");
    s.ModificaPrimaRiga = sino();
    s.ProssimaStampa = intero(0, 1);
    s.Intestazione = {testo("Ditta "), testo("Via ")};
    s.Note = {testo("Nota ")};
    s.DatiIntestazione = {testo("Cliente ")};
    s.DatiNote = {testo("Firma "), testo("Data ")};
    return s;
}

QStringList Righe(const QString& path) { return readTextLines(path); }

} // namespace

// For several seeds, writes the same settings in both formats, reads them into fresh objects and
// compares whole structs. Fields a format does not keep are first copied from the result into the
// expected value, which takes them out of the comparison.
TEST(ConfigTabellare, EveryFieldComesBackFromBothFiles)
{
    TempHome home;
    for (uint64_t seme : {1u, 2u, 3u, 20240101u}) {
        SCOPED_TRACE(seme);
        const ImpostazioniTabellare scritte = Seminate(seme);

        const QString dst = PercorsoConfigTabellare(QStringLiteral("Ds_05"));
        ASSERT_TRUE(ConfigStampaTabellare(dst, scritte));
        ImpostazioniTabellare lette;
        ASSERT_TRUE(CaricaConfigStampa(dst, lette));
        ImpostazioniTabellare attese = scritte;
        attese.ModificaPrimaRiga = lette.ModificaPrimaRiga; // only in named files
        attese.ProssimaStampa = lette.ProssimaStampa;
        EXPECT_EQ(lette, attese);

        const QString nominata = home.path() + QStringLiteral("prova~16");
        ASSERT_TRUE(ScriviConfigurazioneNominata(nominata, scritte));
        ImpostazioniTabellare lette16;
        ASSERT_TRUE(LeggiConfigurazioneNominata(nominata, lette16));
        attese = scritte;
        attese.Interlinea = lette16.Interlinea; // the named file keeps only the combo text
        attese.SalvaColonne = lette16.SalvaColonne; // and not the box that keeps the printed columns
        EXPECT_EQ(lette16, attese);
        // Writing the read settings again must give the same lines. This also shows that the
        // fields levelled out above, Interlinea and SalvaColonne, have no influence on the named
        // file.
        const QString copia = home.path() + QStringLiteral("copia~16");
        ScriviConfigurazioneNominata(copia, lette16);
        EXPECT_EQ(Righe(copia), Righe(nominata));
    }
}

TEST(ConfigTabellare, FilesKeepTheirLineOrder)
{
    TempHome home;
    ImpostazioniTabellare s = Seminate(7);
    // Set by hand because the seed could leave it either way, and the checks of d[58] and n[48]
    // need it ticked.
    s.SpaziaColonne = true;
    // One header line, so the second marker falls at index 194.
    s.Intestazione = {QStringLiteral("Riga A")};
    const QString dst = PercorsoConfigTabellare({});
    EXPECT_EQ(dst, Cartelle.Dati + QStringLiteral("Default.Dst"));
    ASSERT_TRUE(ConfigStampaTabellare(dst, s));
    const QStringList d = Righe(dst);
    EXPECT_EQ(d[0], QStringLiteral("Versione171210"));
    EXPECT_EQ(d[1], QString::number(s.MargineSx));
    EXPECT_EQ(d[11], s.FontDati.Nome);
    EXPECT_EQ(d[33], QString()); // reserved
    EXPECT_EQ(d[38], QStringLiteral("2|0|1|"));
    EXPECT_EQ(d[57], s.Titolo);
    EXPECT_EQ(d[58], QString()); // ticked, inverted
    EXPECT_EQ(d[60], QString());
    EXPECT_EQ(d[71], s.FileLogo);
    for (int i = 72; i < 192; ++i)
        ASSERT_EQ(d[i], QString()) << i;
    EXPECT_EQ(d[192], MarcatoreConfigTabellare);
    EXPECT_EQ(d[193], QStringLiteral("Riga A"));
    EXPECT_EQ(d[194], MarcatoreConfigTabellare);
    // 193 lines up to and including the first marker, then each section with its closing marker:
    // header 1 + 1, notes 1 + 1, header data 1 + 1, notes data 2 + 1. That makes 202.
    EXPECT_EQ(d.size(), 193 + 2 + 2 + 2 + 3);

    const QString nominata = home.path() + QStringLiteral("n~16");
    ASSERT_TRUE(ScriviConfigurazioneNominata(nominata, s));
    const QStringList n = Righe(nominata);
    EXPECT_EQ(n[8], s.SpunteColonne);
    EXPECT_EQ(n[10], s.Titolo);
    EXPECT_EQ(n[23], s.FontDati.Nome);
    EXPECT_EQ(n[48], QStringLiteral("1")); // not inverted here
    EXPECT_EQ(n[61], s.FileLogo);
    // The fields stand in another order here, but the marker again follows the logo name by 121
    // lines: 61 to 182, as 71 to 192 in the ".Dst".
    EXPECT_EQ(n[182], MarcatoreConfigTabellare);
}

// Reads a file that the program's own writer did not produce, with empty, out-of-range and
// non-numeric lines among the good ones, so the fallbacks of the reader show up.
TEST(ConfigTabellare, HandWrittenDstReadsFieldByField)
{
    TempHome home;
    QStringList righe = {QStringLiteral("Versione171210"), "10", "11", "12", "13", "2", "255", "1,8", "4", "1",
                         "1", "", "13", "9", "16711680", "Courier New", "3", "12", "0", "Times", "99", "8", "0"};
    righe << "1" << "1" << "" << "1" << "" << "1" << "" << "50" << "40" << "1" << "x" << "" << "1" << ""
          << "1" << "0|2|1|" << "NSN" << "26|0|12|" << "1" << "" << "2" << "0" << "0" << "0" << "0" << "0"
          << "0" << "0" << "0" << "0" << "" << "1" << "SSN" << "1" << "Titolo salvato" << "" << "" << ""
          << "SNN" << "NSN" << "NNS" << "1" << "" << "1" << "1,5" << "0" << "2" << "0" << "logo.bmp";
    // Guards the hand count: one value too many or too few would shift all the fields after it and
    // make the checks below misleading.
    ASSERT_EQ(righe.size(), 72);
    // 72 fields and 120 empty lines put the first marker at index 192, where the writer puts it.
    for (int i = 0; i < 120; ++i)
        righe << QString();
    // The sections follow in the order header, notes, header data, notes data. The two markers
    // side by side at the end make the last one empty.
    righe << MarcatoreConfigTabellare << "  " << "" << MarcatoreConfigTabellare << "Grazie" << MarcatoreConfigTabellare
          << "dati" << MarcatoreConfigTabellare << MarcatoreConfigTabellare;
    const QString path = home.path() + QStringLiteral("Dati/a.Dst");
    ASSERT_TRUE(writeTextFile(path, righe));

    ImpostazioniTabellare s;
    // Values the file does not contain, set before reading, to tell what the reader replaces
    // (columns and title) from what it leaves to the caller (the header, whose box is off).
    s.SpunteColonne = QStringLiteral("SSSS");
    s.Intestazione = {QStringLiteral("vecchia")};
    s.Titolo = QStringLiteral("del chiamante");
    ASSERT_TRUE(CaricaConfigStampa(path, s));
    EXPECT_EQ(s.MargineSx, 10);
    EXPECT_EQ(s.MargineGiu, 13);
    EXPECT_EQ(s.Copie, 2);
    EXPECT_EQ(s.ColoreLinee, 255);
    // The decimal sign in the file is a comma: "1,8" is read as 1.8.
    EXPECT_DOUBLE_EQ(s.Interlinea, 1.8);
    EXPECT_EQ(s.InterlineaTesto.trimmed(), QStringLiteral("1,80")); // line 54 empty: line 8 formatted
    // The name line is empty and becomes Arial, while style, size and colour are still taken from
    // the lines that follow it.
    EXPECT_EQ(s.FontDati, (FontTabellare{QStringLiteral("Arial"), 13, 9, 16711680}));
    EXPECT_EQ(s.FontIntestazione, (FontTabellare{QStringLiteral("Courier New"), 3, 12, 0}));
    EXPECT_EQ(s.FontNote.Stile, 0); // 99 is no style
    EXPECT_TRUE(s.StampaNote);
    EXPECT_TRUE(s.StampaIntestazione);
    EXPECT_FALSE(s.IntestazioneOgniPagina);
    EXPECT_EQ(s.Ingrandimento, IngrandimentoMassimo); // 50 is beyond the track bar
    EXPECT_EQ(s.MaxCaratteri, 40);
    EXPECT_TRUE(s.TroncaDati);
    EXPECT_FALSE(s.SalvaIntestazione);
    EXPECT_TRUE(s.SalvaNote);
    EXPECT_EQ(s.OrdineColonne, QStringLiteral("0|2|1|"));
    // An empty label line falls back to the default word.
    EXPECT_EQ(s.ScrittaTotali, QStringLiteral("Totali"));
    EXPECT_EQ(s.ColonnaTotali, 2);
    EXPECT_EQ(s.SpunteColonne, QStringLiteral("SSN"));
    EXPECT_EQ(s.Titolo, QStringLiteral("Titolo salvato"));
    EXPECT_TRUE(s.SpaziaColonne); // an empty line 59 ticks
    EXPECT_EQ(s.SpunteBlu, QStringLiteral("NNS"));
    EXPECT_TRUE(s.InserireLogo);
    EXPECT_DOUBLE_EQ(s.LogoX1, 1.5);
    EXPECT_DOUBLE_EQ(s.LogoY1, 2);
    EXPECT_EQ(s.FileLogo, QStringLiteral("logo.bmp"));
    EXPECT_EQ(s.Intestazione, QStringList{QStringLiteral("vecchia")}); // not kept in the file
    EXPECT_EQ(s.Note, QStringList{QStringLiteral("Grazie")});
    EXPECT_EQ(s.DatiIntestazione, QStringList{QStringLiteral("dati")});
    EXPECT_TRUE(s.DatiNote.isEmpty());
}

// One path is written again and again with a single thing changed. The result object is reset
// between the steps because the reader keeps the caller's values for parts the file does not hold,
// so remains of an earlier step could pass for read data.
TEST(ConfigTabellare, EdgeCasesOfReading)
{
    TempHome home;
    const QString path = PercorsoConfigTabellare(QStringLiteral("Ds_09"));

    // Line 59 is inverted: unticked is written "1" and reads back unticked.
    ImpostazioniTabellare s = Seminate(3);
    s.SpaziaColonne = false;
    ConfigStampaTabellare(path, s);
    EXPECT_EQ(Righe(path)[58], QStringLiteral("1"));
    ImpostazioniTabellare r;
    CaricaConfigStampa(path, r);
    EXPECT_FALSE(r.SpaziaColonne);

    // A blank header memo comes back empty; a note line loses its leading
    // blank and its tab.
    s.Intestazione = {QStringLiteral("  "), QString()};
    s.Note = {QStringLiteral(" \tuno\tdue")};
    ConfigStampaTabellare(path, s);
    r = {};
    CaricaConfigStampa(path, r);
    EXPECT_TRUE(r.Intestazione.isEmpty());
    EXPECT_EQ(r.Note, QStringList{QStringLiteral("unodue")});

    // Printed columns not kept: line 56 is empty and the caller's flags stay.
    s.SalvaColonne = false;
    ConfigStampaTabellare(path, s);
    EXPECT_EQ(Righe(path)[55], QString());
    r = {};
    r.SpunteColonne = QStringLiteral("SNS");
    CaricaConfigStampa(path, r);
    EXPECT_EQ(r.SpunteColonne, QStringLiteral("SNS"));

    // Cut after line 30: later boxes off, later numbers 0 so the controls
    // take the page state of lines 2-11, the totals label "Totali".
    s = Seminate(5);
    // Forced on, so that finding them off after reading can come only from the cut and not from
    // the seed.
    s.TroncaDati = s.Taglia = s.StampaTotali = s.InserireLogo = true;
    ConfigStampaTabellare(path, s);
    // Keeps indices 0 to 29. Ingrandimento, at index 30, is the first field lost.
    writeTextFile(path, Righe(path).mid(0, 30));
    r = {};
    r.Titolo = QStringLiteral("chiamante");
    CaricaConfigStampa(path, r);
    EXPECT_EQ(r.MargineSx, s.MargineSx);
    EXPECT_EQ(r.Copie, s.Copie);
    EXPECT_EQ(r.Orientamento, s.Orientamento);
    EXPECT_EQ(r.ColoreLinee, s.ColoreLinee);
    EXPECT_EQ(r.MediaColonne, s.MediaColonne);
    EXPECT_FALSE(r.TroncaDati);
    EXPECT_FALSE(r.Taglia);
    EXPECT_FALSE(r.StampaTotali);
    EXPECT_FALSE(r.InserireLogo);
    EXPECT_EQ(r.MaxCaratteri, 0);
    EXPECT_EQ(r.ScrittaTotali, QStringLiteral("Totali"));
    // The box that keeps the title lies beyond the cut and reads as off, so the caller's title
    // stays.
    EXPECT_EQ(r.Titolo, QStringLiteral("chiamante"));
    EXPECT_TRUE(r.SpaziaColonne); // past the end line 59 reads empty
}

// Spoils two numeric lines, index 1 (left margin) and index 30 (Ingrandimento), but expects one
// message: the error is reported per file, not per line. The dialog script has to exist before the
// load that raises the message.
TEST(ConfigTabellare, LetterInANumericLineIsReportedOnceWithThePath)
{
    TempHome home;
    const QString path = PercorsoConfigTabellare(QStringLiteral("Ds_01"));
    ConfigStampaTabellare(path, Seminate(4));
    QStringList righe = Righe(path);
    righe[1] = QStringLiteral("7x");
    righe[30] = QStringLiteral("z");
    writeTextFile(path, righe);
    ScriptedDialogs dialoghi;
    dialoghi.expectError(QStringLiteral("Dati numerici errati in: ") + path);
    ImpostazioniTabellare r;
    CaricaConfigStampa(path, r);
    EXPECT_TRUE(dialoghi.allAnswered());
    // A number that cannot be read counts as 0.
    EXPECT_EQ(r.Ingrandimento, 0);
}

// Sections are found by their markers, so the reader must run through a memo to its closing marker
// even when it does not store the lines. Otherwise the rest of the header would turn up as notes.
TEST(ConfigTabellare, LongMemoNotKeptLeavesLaterSectionsInPlace)
{
    TempHome home;
    const QString path = PercorsoConfigTabellare({});
    ImpostazioniTabellare s = Seminate(6);
    s.Intestazione.clear();
    for (int i = 0; i < 400; ++i)
        s.Intestazione << QStringLiteral("riga %1").arg(i);
    s.Note = {QStringLiteral("nota finale")};
    s.DatiIntestazione = {QStringLiteral("dato di testa")};
    s.DatiNote = {QStringLiteral("dato di piede")};
    ConfigStampaTabellare(path, s);

    for (bool tenuta : {false, true}) {
        QStringList righe = Righe(path);
        // Index 34 is the box that keeps the header. The 400 lines are in the file in both rounds;
        // the box alone decides whether they are loaded.
        righe[34] = tenuta ? QStringLiteral("1") : QString();
        writeTextFile(path, righe);
        ImpostazioniTabellare r;
        CaricaConfigStampa(path, r);
        EXPECT_EQ(r.Intestazione.size(), tenuta ? 400 : 0);
        EXPECT_EQ(r.Note, s.Note);
        EXPECT_EQ(r.DatiIntestazione, s.DatiIntestazione);
        EXPECT_EQ(r.DatiNote, s.DatiNote);
    }

    // A section beyond the reader's cap keeps its first 1000 lines and the
    // next section still reads its own.
    s.Intestazione.clear();
    // 1200 lines against a cap of 1000: r0 to r999 are kept, and the other 200 must be skipped up
    // to the marker for the notes to come out right.
    for (int i = 0; i < 1200; ++i)
        s.Intestazione << QStringLiteral("r%1").arg(i);
    ConfigStampaTabellare(path, s);
    ImpostazioniTabellare r;
    CaricaConfigStampa(path, r);
    EXPECT_EQ(r.Intestazione.size(), 1000);
    EXPECT_EQ(r.Note, s.Note);
    EXPECT_EQ(r.DatiNote, s.DatiNote);
}

TEST(ConfigTabellare, FileThatCannotBeWrittenIsReportedAndOldFileStays)
{
    TempHome home;
    // A folder stands where the file would go: the rename over it fails
    // whoever runs the test, and the folder with its content stays.
    const QString path = PercorsoConfigTabellare({});
    QDir().mkpath(path + QStringLiteral("/dentro"));
    // And a named file in a folder that does not exist.
    const QString nominata = home.path() + QStringLiteral("manca/n~16");
    for (bool suNominata : {false, true}) {
        // A new script in each round, so each of the two writers has to report its own failure as
        // well as return false.
        ScriptedDialogs dialoghi;
        const QString dove = suNominata ? nominata : path;
        dialoghi.expectError(dove);
        EXPECT_FALSE(suNominata ? ScriviConfigurazioneNominata(dove, Seminate(9))
                                : ConfigStampaTabellare(dove, Seminate(9)));
        EXPECT_TRUE(dialoghi.allAnswered());
    }
    EXPECT_TRUE(QFileInfo(path + QStringLiteral("/dentro")).isDir());
    // The filter takes files alone, so the folder named Default.Dst does not count, but a leftover
    // file whose name starts with Default would.
    EXPECT_EQ(QDir(Cartelle.Dati).entryList({QStringLiteral("Default*")}, QDir::Files), QStringList()); // no temporary file left
}
