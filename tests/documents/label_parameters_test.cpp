// The label parameter file: defaults and a seeded set written and read back
// (also across thousands separators), a hand-written short file, a foreign
// first line, blank and missing names, the extension of each mode and a save
// that cannot be written.
#include "label_fixture.h"

#include "documents/label_renderer.h"
#include "documents/label_run.h"
#include "documents/starter_documents.h"
#include "scripted_dialogs.h"
#include "tests/reports/recording_target.h"

#include "foundation/number_format.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "seeded_values.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace bralvo::test {
namespace {

TEST(LabelFile, DefaultsReadBackEqualWithTheDigitsLineInverted)
{
    LabelHome h;
    ASSERT_TRUE(SalvaParametriEtichette(QStringLiteral("Prova")));
    const QStringList r = RigheFile(h.archivio(QStringLiteral("Prova.etc")));
    ASSERT_EQ(r.size(), RigheFileEtichette);
    EXPECT_EQ(r[0], "File etichette per Kro win");
    EXPECT_EQ(r[1], "288");
    EXPECT_EQ(r[5], "3");
    EXPECT_EQ(r[23], "0,3");
    EXPECT_EQ(r[1759], "0"); // digits on, stored inverted
    // Changed after the save, so the equality below shows that the read brought the saved values
    // back.
    ParametriEtichette.NumeroColonne = 7;
    LeggiParametriEtichette(QStringLiteral("Prova"));
    EXPECT_EQ(ParametriEtichette, rParametriEtichette());
    EXPECT_TRUE(ParametriEtichette.StampaCifreCodice);
}

// Every line where the layout puts it: a set whose values name their place.
TEST(LabelFile, EachValueLandsOnItsLine)
{
    LabelHome h;
    rParametriEtichette& p = ParametriEtichette;
    p.RiduzioneModulo = 25;
    p.CampiEtichetta[0].Lung1 = 40;
    p.CampiEtichetta[0].Cart1 = QStringLiteral("Arial");
    p.CampiEtichetta[0].yCodBar = 9.5;
    p.CostantiEtichetta[0].Lung1 = 41;
    p.TestiCostanti[0] = QStringLiteral(" Costante 1 ");
    p.CampiEtichetta[89].Lung1 = 42;
    p.TestiCostanti[89] = QStringLiteral("Costante 90");
    // The four pictures follow with six lines each, 1736 to 1759. DaX is the first line of a
    // picture and Inserire the sixth, so Inserire of picture 4 is on 1759. The digits flag and the
    // maximum length come next, on 1760 and 1761.
    p.ImmaginiEtichetta[0].DaX = 11;
    p.ImmaginiEtichetta[3].Inserire = true;
    // Stored inverted: off is written as 1.
    p.StampaCifreCodice = false;
    p.MaxCaratteriCodice = 12;
    // A second block of item values starts at 1762, with ten lines for each number: Alln1 of the
    // field comes first, DisParamOk of the constant tenth. Number 90 starts at 1762 + 10 * 89 =
    // 2652 and ends on 2661.
    p.CampiEtichetta[0].Alln1 = 2;
    p.CostantiEtichetta[0].DisParamOk = true;
    p.CampiEtichetta[89].hCodBar = 8;
    p.CostantiEtichetta[89].DisParamOk = true;
    // Prefix and suffix of the fields take two lines each from 2662, so the suffix of field 90 is
    // on 2662 + 2 * 90 - 1 = 2841.
    p.CampiEtichetta[0].Prefisso = QStringLiteral("Rif.");
    p.CampiEtichetta[89].Suffisso = QStringLiteral("mm");
    p.SaltaDuplicati = true;
    p.ImmaginiEtichetta[0].DaFoto = true;
    p.ImmaginiEtichetta[3].DaBordatura = true;
    p.ImmaginiEtichetta[3].DaNote = true;
    ASSERT_TRUE(SalvaParametriEtichette(QStringLiteral("Righe")));
    const QStringList r = RigheFile(h.archivio(QStringLiteral("Righe.etc")));
    ASSERT_EQ(r.size(), RigheFileEtichette);
    struct Caso {
        int riga; // 1-based
        const char* testo;
    };
    const Caso casi[] = {
        {25, "25"},          {26, "40"},          {27, "Arial"},     {34, "9,5"},
        {35, "41"},          {44, "Costante 1"},  {26 + 19 * 89, "42"}, {1735, "Costante 90"},
        {1736, "11"},        {1759, "1"},         {1760, "1"},       {1761, "12"},
        {1762, "2"},         {1771, "1"},         {2653, "8"},       {2661, "1"},
        {2662, "Rif."},      {2841, "mm"},        {2842, "1"},       {2843, "1"},
        {2850, "1"},         {2854, "1"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(r[c.riga - 1], QString::fromLatin1(c.testo)) << "line " << c.riga;
}

// ---- Seeded round trip ----

void Riempi(RecParEtc2& r, GeneratoreCasuale& g, bool prefisso)
{
    r.Cart1 = Testo(g);
    for (int* v : {&r.Lung1, &r.Styl1, &r.Size1, &r.Colr1, &r.Alln1})
        *v = int(Intero(g));
    for (double* v : {&r.x1, &r.y1, &r.xCodBar, &r.yCodBar, &r.hCodBar, &r.sCodBar})
        *v = Reale(g);
    r.DisCodBarOk = Flag(g);
    r.DisParamOk = Flag(g);
    // The file has prefix and suffix lines for the fields only. A constant filled with them would
    // come back without them and fail the comparison.
    if (prefisso) {
        r.Prefisso = Testo(g);
        r.Suffisso = Testo(g);
    }
}

// Builds a label set from one seed, so a failing round trip can be repeated with the seed named in
// the trace. A member added to rParametriEtichette has to be drawn here too: left at its default,
// it would compare equal even if the file did not keep it.
rParametriEtichette SetCasuale(uint64_t seme)
{
    GeneratoreCasuale g(seme);
    rParametriEtichette p;
    for (double* v : {&p.AltezzaUtilePagina, &p.LarghezzaUtilePagina, &p.SpazioIniziale, &p.SpazioSinistra,
                      &p.LarghezzaEtichetta, &p.AltezzaEtichetta, &p.MargineSupPrimaRiga, &p.MargineSupRigheSucc,
                      &p.MargineSinPrimaEtichetta, &p.MargineSinEtichetteSucc, &p.ModuloNominale})
        *v = Reale(g);
    for (int* v : {&p.NumeroColonne, &p.RighePerPagina, &p.CopieEtichetta, &p.Riservato1, &p.Riservato2,
                   &p.CodiceDistSinistra, &p.CodiceDistSuperiore, &p.CodiceAltezza, &p.RiduzioneModulo,
                   &p.MaxCaratteriCodice})
        *v = int(Intero(g));
    for (bool* v : {&p.StampaCodiceBarre, &p.CodiceValoreFisso, &p.CopiePerPezzi, &p.StampaCifreCodice,
                    &p.SaltaDuplicati})
        *v = Flag(g);
    p.ValoreCodiceFisso = Testo(g);
    for (RecParEtc2& r : p.CampiEtichetta)
        Riempi(r, g, true);
    for (RecParEtc2& r : p.CostantiEtichetta)
        Riempi(r, g, false); // constants keep no prefix or suffix
    for (QString& s : p.TestiCostanti)
        s = Testo(g);
    for (RecImmagineEtichetta& im : p.ImmaginiEtichetta) {
        for (int* v : {&im.DaX, &im.AX, &im.DaY, &im.AY})
            *v = int(Intero(g));
        im.NomeFile = Testo(g);
        for (bool* v : {&im.Inserire, &im.DaFoto, &im.DaBordatura, &im.DaNote})
            *v = Flag(g);
    }
    return p;
}

TEST(LabelFile, ASeededSetRoundTripsUnderEveryThousandsSeparator)
{
    // Three seeds, three separators at writing and three at reading make 27 round trips, each in a
    // new home. A set written under one separator must read back equal under another.
    for (uint64_t seme : {1u, 2u, 3u}) {
        for (int scritto = 0; scritto <= 2; ++scritto) {
            for (int letto = 0; letto <= 2; ++letto) {
                SCOPED_TRACE(testing::Message() << "seed " << seme << ", separators " << scritto << "/" << letto);
                LabelHome h;
                rParametriEtichette p = SetCasuale(seme);
                // A width in the thousands is where a grouping mark would
                // show up, were one written.
                p.LarghezzaUtilePagina = 1200;
                // Assigned after LabelHome is made, as its constructor puts the defaults back.
                ParametriEtichette = p;
                SeparatoreMigliaia = scritto;
                ASSERT_TRUE(SalvaParametriEtichette(QStringLiteral("s")));
                SeparatoreMigliaia = letto;
                ScriptedDialogs silenzio; // no message may appear
                LeggiParametriEtichette(QStringLiteral("s"));
                ASSERT_EQ(ParametriEtichette, p);
                // This save runs under the separator used for reading, so equal bytes show that
                // the text of the file does not depend on the setting.
                ASSERT_TRUE(SalvaParametriEtichette(QStringLiteral("s2")));
                EXPECT_EQ(BytesFile(h.archivio(QStringLiteral("s.etc"))),
                          BytesFile(h.archivio(QStringLiteral("s2.etc"))));
            }
        }
    }
}

// ---- Reading faults ----

TEST(LabelFile, AFileEndingAfterTheHeadLoadsItAndEmptiesTheRest)
{
    LabelHome h;
    // Values left by an earlier set at places the short file does not reach. They must be gone
    // after the read, not mixed with the loaded head.
    ParametriEtichette.CampiEtichetta[3].Lung1 = 50;
    ParametriEtichette.ImmaginiEtichetta[1].NomeFile = QStringLiteral("x.jpg");
    ParametriEtichette.StampaCifreCodice = false;
    ScriviRighe(h.archivio(QStringLiteral("Corto.etc")),
                         {QStringLiteral("File etichette per Kro win"), QStringLiteral("280,5"),
                          QStringLiteral("190"), QStringLiteral("2"), QStringLiteral("1,5"), QStringLiteral("2"),
                          QStringLiteral("7"), QStringLiteral("95"), QStringLiteral("40"), QStringLiteral("5"),
                          QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("3"),
                          QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
                          QStringLiteral("1"), QStringLiteral("4006381333931"), QStringLiteral("4"),
                          QStringLiteral("5"), QStringLiteral("15"), QStringLiteral("0,33"), QStringLiteral("15")});
    ScriptedDialogs silenzio;
    LeggiParametriEtichette(QStringLiteral("Corto"));
    rParametriEtichette atteso;
    atteso.AltezzaUtilePagina = 280.5;
    atteso.LarghezzaUtilePagina = 190;
    atteso.SpazioIniziale = 2;
    atteso.SpazioSinistra = 1.5;
    atteso.NumeroColonne = 2;
    atteso.RighePerPagina = 7;
    atteso.LarghezzaEtichetta = 95;
    atteso.AltezzaEtichetta = 40;
    atteso.MargineSupPrimaRiga = 5;
    atteso.MargineSupRigheSucc = 6;
    atteso.MargineSinPrimaEtichetta = 7;
    atteso.MargineSinEtichetteSucc = 8;
    atteso.CopieEtichetta = 3;
    atteso.StampaCodiceBarre = atteso.CodiceValoreFisso = atteso.CopiePerPezzi = true;
    atteso.ValoreCodiceFisso = QStringLiteral("4006381333931");
    atteso.CodiceDistSinistra = 4;
    atteso.CodiceDistSuperiore = 5;
    atteso.CodiceAltezza = 15;
    atteso.ModuloNominale = 0.33;
    atteso.RiduzioneModulo = 15;
    EXPECT_EQ(ParametriEtichette, atteso);
    EXPECT_TRUE(ParametriEtichette.StampaCifreCodice);
}

TEST(LabelFile, RejectedAndMissingFilesLeaveTheDefaults)
{
    LabelHome h;
    // The first line is compared with regard to case: "Etichette" with a capital is enough to
    // refuse the file.
    ScriviRighe(h.archivio(QStringLiteral("Maiuscole.etc")),
                         {QStringLiteral("File Etichette per Kro win"), QStringLiteral("100")});
    // "abc" stands on the height line and 150 on the width line. The failed number gives the
    // message but does not stop the read, so the width still arrives.
    ScriviRighe(h.archivio(QStringLiteral("Numeri.etc")),
                         {QStringLiteral("File etichette per Kro win"), QStringLiteral("abc"), QStringLiteral("150")});
    struct Caso {
        const char* nome;
        const char* messaggio;
        double larghezza; // the width read, where the file gets that far
    };
    const Caso casi[] = {
        {"Maiuscole", "File parametri errato", 200},
        {"Manca", "File parametri Manca non trovato", 200},
        {"Numeri", "Dati numerici errati", 150},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ParametriEtichette.NumeroColonne = 9;
        ScriptedDialogs dialoghi;
        dialoghi.expectError(QString::fromLatin1(c.messaggio));
        LeggiParametriEtichette(QString::fromLatin1(c.nome));
        EXPECT_EQ(ParametriEtichette.NumeroColonne, c.larghezza == 200 ? 3 : 0);
        EXPECT_EQ(ParametriEtichette.LarghezzaUtilePagina, c.larghezza);
    }
}

TEST(LabelFile, ABlankNameResetsAndTouchesNoFile)
{
    LabelHome h;
    ParametriEtichette.NumeroColonne = 9;
    ScriptedDialogs silenzio;
    // Blanks count as no name: the defaults come back, with no message about a file not found.
    LeggiParametriEtichette(QStringLiteral("   "));
    EXPECT_EQ(ParametriEtichette, rParametriEtichette());
    EXPECT_TRUE(QDir(QFileInfo(h.archivio(QStringLiteral("x"))).absolutePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(LabelFile, BarModeHasItsOwnExtension)
{
    LabelHome h;
    ImpostaModoBarre(true);
    ParametriEtichette.NumeroColonne = 1;
    ASSERT_TRUE(SalvaParametriEtichette(QStringLiteral("Barre")));
    EXPECT_TRUE(QFileInfo::exists(h.archivio(QStringLiteral("Barre.etL"))));
    EXPECT_FALSE(QFileInfo::exists(h.archivio(QStringLiteral("Barre.etc"))));
    // Puts 3 columns back, so the 1 expected below can come from the file alone.
    DefaultParametriEtichette();
    LeggiParametriEtichette(QStringLiteral("Barre"));
    EXPECT_EQ(ParametriEtichette.NumeroColonne, 1);
    ImpostaModoBarre(false);
    ScriptedDialogs dialoghi;
    // Same name, other mode: the read looks for the ".etc" file and does not fall back on the
    // "Barre.etL" just written.
    dialoghi.expectError(QStringLiteral("File parametri Barre non trovato"));
    LeggiParametriEtichette(QStringLiteral("Barre"));
}

// A folder standing where the file goes: even a user whom permissions never
// stop cannot replace it.
TEST(LabelFile, ASaveThatCannotBeWrittenIsReportedAndLeavesWhatWasThere)
{
    LabelHome h;
    const QString cartella = h.archivio(QStringLiteral("Bloccato.etc"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    // With a file inside, the folder cannot be removed as an empty one to make room for the save;
    // its line also shows afterwards that the content was left alone.
    ScriviRighe(cartella + QStringLiteral("/dentro.txt"), {QStringLiteral("vecchio")});
    ScriptedDialogs dialoghi;
    dialoghi.expectError(cartella);
    EXPECT_FALSE(SalvaParametriEtichette(QStringLiteral("Bloccato")));
    EXPECT_TRUE(QFileInfo(cartella).isDir());
    EXPECT_EQ(RigheFile(cartella + QStringLiteral("/dentro.txt")), QStringList{QStringLiteral("vecchio")});
}

} // namespace
} // namespace bralvo::test

namespace bralvo::test {
namespace {

// The starter files supplied in the example program folder: each loads in its
// mode without a message, is the starter layout, writes back byte for byte,
// and its preview puts every placed text inside its label.
TEST(LabelFile, TheStarterFilesLoadWriteBackAndPlaceTheirFields)
{
    for (bool barre : {false, true}) {
        SCOPED_TRACE(barre ? "bars" : "panels");
        LabelHome h;
        ImpostaModoBarre(barre);
        const QString nome = barre ? QStringLiteral("Articoli.etL") : QStringLiteral("Articoli.etc");
        const QString esempio = QStringLiteral(BRALVO_EXAMPLES "/Dati/Archivi/") + nome;
        {
            ScriptedDialogs silenzio;
            // Given here as a full path with its extension, where other tests give a bare name
            // that is looked up in the archive folder. The mode has been set to match.
            LeggiParametriEtichette(esempio);
        }
        EXPECT_EQ(ParametriEtichette, EtichetteIniziali(barre));
        ASSERT_TRUE(SalvaParametriEtichette(QStringLiteral("Articoli")));
        // The save went to the temporary archive folder, so the example itself is not overwritten.
        // Equal bytes ask more than equal values: each number must be written in the same form.
        EXPECT_EQ(BytesFile(h.archivio(nome)), BytesFile(esempio));

        StringGrid t(8, 2);
        const QStringList riga = {QStringLiteral("1"), QStringLiteral("Anta 1"), QStringLiteral("MDF18"),
                                  QStringLiteral("4"), QStringLiteral("500"), QStringLiteral("300"),
                                  QString(), QStringLiteral("nota")};
        for (int c = 0; c < 8; ++c)
            t.setCell(c, 1, riga[c]);
        CaricaDatiEtichette(t);
        // A full sheet and one more label: the preview shows the sheet.
        const rParametriEtichette& p = ParametriEtichette;
        const int perFoglio = p.NumeroColonne * p.RighePerPagina;
        rOpzioniEtichette o;
        // One label more than a sheet holds. On a sheet of 3 columns and 8 rows that is 25 labels,
        // of which the preview draws 24, and at four texts a label 96 texts are recorded.
        o.CopieEsatte = perFoglio + 1;
        DestinazioneRegistrata a(TipoDestinazione::Anteprima);
        ASSERT_TRUE(AnteprimaEtichette(a, o, 1000));
        // A second drawing object on the same target, used to work out the scale; Scala runs
        // before scalaX and scalaY are read.
        DisegnoEtichette d(a, o);
        d.Scala();
        const auto testi = a.di(QStringLiteral("Testo"));
        ASSERT_EQ(testi.size(), size_t(perFoglio) * 4);
        for (size_t k = 0; k < testi.size(); ++k) {
            // Texts are recorded label by label, four to each, and labels run along a row first.
            // With 3 columns, text 17 is on label 4, which is column 1 of row 1, counting from 0.
            const int n = int(k / 4);
            const double x = p.SpazioSinistra + (n % p.NumeroColonne) * p.LarghezzaEtichetta;
            const double y = p.SpazioIniziale + (n / p.NumeroColonne) * p.AltezzaEtichetta;
            const QRect etichetta(int(ArrotondaPari(x * d.scalaX())) + 3, int(ArrotondaPari(y * d.scalaY())) + 3,
                                  int(p.LarghezzaEtichetta * d.scalaX()), int(p.AltezzaEtichetta * d.scalaY()));
            EXPECT_TRUE(etichetta.contains(testi[k].ritaglio)) << testi[k].testo.toStdString() << " on label " << n;
        }
        EXPECT_FALSE(a.di(QStringLiteral("Poligono")).empty()); // the Code 128 of the reference
    }
}

// Every label parameter file shipped with the program, in either mode, keeps
// every label of its sheet 5 mm inside the usable page, the area the
// printer can print on: nothing of a label lands in a printer's unprintable
// margin. Each item's text box and barcode lies inside its label too.
TEST(LabelFile, TheShippedSetsKeepEveryLabelFiveMillimetresInsideThePage)
{
    QStringList file;
    for (const QString& cartella : {QStringLiteral(BRALVO_EXAMPLES), QStringLiteral(BRALVO_RESOURCES)}) {
        QDirIterator it(cartella, {QStringLiteral("*.etc"), QStringLiteral("*.etL")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            file << it.next();
    }
    // An empty list, as from a wrong folder, would otherwise pass without a file being checked.
    ASSERT_FALSE(file.isEmpty());
    constexpr double margine = 5;
    for (const QString& f : file) {
        SCOPED_TRACE(f.toStdString());
        LabelHome h;
        // Set after LabelHome, which turns bar mode off, and before the read, so that the file is
        // loaded in the mode of its extension.
        ImpostaModoBarre(f.endsWith(QStringLiteral(".etL")));
        {
            ScriptedDialogs silenzio;
            LeggiParametriEtichette(f);
        }
        const rParametriEtichette& p = ParametriEtichette;
        ASSERT_GT(p.NumeroColonne, 0);
        ASSERT_GT(p.RighePerPagina, 0);
        EXPECT_GE(p.SpazioSinistra, margine);
        EXPECT_GE(p.SpazioIniziale, margine);
        // Right edge of the last column. With a usable width of 200, a left space of 5 and 3
        // columns, a label can be at most 190 / 3, about 63.3 mm, wide.
        EXPECT_LE(p.SpazioSinistra + p.NumeroColonne * p.LarghezzaEtichetta, p.LarghezzaUtilePagina - margine);
        EXPECT_LE(p.SpazioIniziale + p.RighePerPagina * p.AltezzaEtichetta, p.AltezzaUtilePagina - margine);
        // Items in mm from the origin of a label of a later column and row
        // (the first ones have their own margins: both are checked).
        for (bool primo : {true, false}) {
            const double sx = primo ? p.MargineSinPrimaEtichetta : p.MargineSinEtichetteSucc;
            const double sy = primo ? p.MargineSupPrimaRiga : p.MargineSupRigheSucc;
            for (int k = 0; k < NumeroCampiEtichetta; ++k) {
                const RecParEtc2& r = p.CampiEtichetta[size_t(k)];
                // Texts with a width below 1 or with DisParamOk set are passed over. The box
                // starts at sx + x1 and is Lung1 wide: a margin of 2, x1 of 3 and a width of 40
                // end at 45, which must not exceed the label width.
                if (r.Lung1 >= 1 && !r.DisParamOk) {
                    EXPECT_GE(sx + r.x1, 0) << "field " << k + 1;
                    EXPECT_LE(sx + r.x1 + r.Lung1, p.LarghezzaEtichetta) << "field " << k + 1;
                    EXPECT_LE(sy + r.y1, p.AltezzaEtichetta) << "field " << k + 1;
                }
                // Fields with a barcode height of 0 or with DisCodBarOk set are passed over. The
                // bars run from sy + yCodBar down for hCodBar, and both ends must stay on the
                // label.
                if (r.hCodBar > 0 && !r.DisCodBarOk) {
                    EXPECT_GE(sy + r.yCodBar, 0) << "barcode of field " << k + 1;
                    EXPECT_LE(sy + r.yCodBar + r.hCodBar, p.AltezzaEtichetta) << "barcode of field " << k + 1;
                }
            }
        }
    }
}

// Every phrase the starter documents are translated by has its line in the
// shipped dictionary, with a text in each translated language: without one,
// a starter quotation or label would print an Italian word among German ones.
TEST(StarterDocuments, EveryPhraseOfTheStartersIsInTheDictionaryInEveryLanguage)
{
    bool letto = false;
    const QStringList righe = readTextLines(QStringLiteral(BRALVO_RESOURCES "/Dizionario.dat"), &letto);
    // letto tells a dictionary that could not be read from one without lines; stopping here avoids
    // a failure for each phrase.
    ASSERT_TRUE(letto);
    for (const QString& frase : TestiIniziali()) {
        // Phrase and dictionary line both go through ChiaveFrase, so they are matched by key and
        // not by their raw text. The phrase of a line is what stands before its first bar.
        const QString chiave = ChiaveFrase(frase);
        const auto riga = std::find_if(righe.begin(), righe.end(), [&](const QString& r) {
            return ChiaveFrase(r.section(u'|', 0, 0)) == chiave;
        });
        // Has to stop the test when nothing is found, since riga is dereferenced next.
        ASSERT_NE(riga, righe.end()) << frase.toStdString();
        const QStringList campi = riga->split(u'|');
        // Field 0 is the phrase itself, so fields 1 to 4 are languages 2 to 5. value gives an
        // empty string past the end of the list, so a line with too few fields is reported like
        // one with a blank translation.
        for (int lingua = 1; lingua <= 4; ++lingua)
            EXPECT_FALSE(campi.value(lingua).trimmed().isEmpty()) << frase.toStdString() << " in language " << lingua + 1;
    }
}

} // namespace
} // namespace bralvo::test
