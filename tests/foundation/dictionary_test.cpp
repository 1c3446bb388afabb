// The translation dictionary: lookups in each language, the splitting of a
// phrase around its core, the yes letter, the language file and its window,
// learning in maintenance mode up to the capacity, and the saving and sorting
// of the dictionary file for the dictionary window.
#include "dictionary_lines.h"
#include "foundation/dictionary_tools.h"
#include "foundation/file_system.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/translation_record.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <vector>

using namespace bralvo;
using test::RigaDizionario;

namespace {

class Dictionary : public ::testing::Test {
protected:
    void SetUp() override
    {
        LinguaCorrente = -1;
        ModoManutenzione = false;
        DizionarioDaRicaricare = true;
        Parametri.NomeSingolare.clear();
        Parametri.NomePlurale.clear();
        resetLastError();
    }
    void TearDown() override
    {
        LinguaCorrente = -1;
        ModoManutenzione = false;
        DizionarioDaRicaricare = true;
        resetLastError();
    }

    void scriviLingua(const QString& cartella, const QString& contenuto) const
    {
        home.writeBytes(cartella + "/Lingua.dat", encodeWindows1252(contenuto));
    }
    void scriviDizionario(const QStringList& righe, const QString& cartella = "Altri") const
    {
        home.writeBytes(cartella + "/Dizionario.dat", encodeWindows1252(righe.join("\r\n") + "\r\n"));
    }
    QStringList righeDizionario() const { return readTextLines(home.path() + "Altri/Dizionario.dat"); }
    // Sets the language through its file, as the program does.
    void usaLingua(int lingua)
    {
        scriviLingua("Dati/Sys", QString::number(lingua));
        LeggiLingua();
        DizionarioDaRicaricare = true;
    }

    // A phrase and what it shows in English, Spanish, French and German.
    struct FraseInLingue {
        QString frase;
        QString attese[4];
    };
    // The shipped dictionary gives each phrase its texts in the four languages.
    void controllaNelDizionarioDistribuito(const std::vector<FraseInLingue>& frasi)
    {
        bool letto = false;
        const QStringList righe =
            readTextLines(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"), &letto);
        ASSERT_TRUE(letto);
        scriviDizionario(righe);
        for (int lingua = 2; lingua <= 5; ++lingua) {
            usaLingua(lingua);
            for (const FraseInLingue& f : frasi)
                EXPECT_EQ(DFT(f.frase), f.attese[lingua - 2]) << lingua << ": " << f.frase.toStdString();
        }
    }

    test::TempHome home;
    test::ScriptedDialogs dialoghi;
    const QStringList larghezza{"Larghezza", "width", "anchura", "largeur", "Breite", "Larg. mia"};
};

} // namespace

TEST_F(Dictionary, EachLanguageGivesItsFieldAndYesLetter)
{
    scriviDizionario({RigaDizionario(larghezza)});
    // A phrase in capitals gets a capital back; one in lower case takes the
    // field as it is.
    struct Case {
        int lingua;
        bool manutenzione;
        QString attesa;
        QString minuscola;
        QString si;
    };
    const Case cases[] = {
        {1, false, "Larghezza", "larghezza", "S"}, // Italian: no translation at all
        {1, true, "Larghezza", "Larghezza", "S"},  // maintenance: Italian through the dictionary
        {2, false, "Width", "width", "Y"},
        {3, false, "Anchura", "anchura", "S"},
        {4, false, "Largeur", "largeur", "O"},
        {5, false, "Breite", "Breite", "J"},
        {6, false, "Larg. mia", "Larg. mia", "S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lingua);
        usaLingua(c.lingua);
        ModoManutenzione = c.manutenzione;
        EXPECT_EQ(TraduzioneAttiva(), c.manutenzione || c.lingua > 1);
        EXPECT_EQ(DFT("Larghezza"), c.attesa);
        EXPECT_EQ(DFT("larghezza"), c.minuscola);
        EXPECT_EQ(LetteraSi(), c.si);
    }
    for (const int senza : {-1, 0, 7, 99}) {
        LinguaCorrente = senza;
        EXPECT_EQ(LetteraSi(), "S") << senza;
    }
    LinguaCorrente = -1;
    EXPECT_FALSE(TraduzioneAttiva());
}

// The record of missing translations names each phrase once per language by
// its core, ignores Italian and the phrases the language has, and is kept
// only while switched on.
TEST_F(Dictionary, MissingTranslationsAreRecordedByTheirCore)
{
    scriviDizionario({RigaDizionario(larghezza), RigaDizionario({"Solo inglese", "English only"})});
    usaLingua(1);
    RegistraFrasiMancanti(true);
    DFT("Nuova frase");
    EXPECT_TRUE(FrasiMancanti().isEmpty()) << "Italian needs no translation";

    usaLingua(3);
    for (const char* frase : {" Larghezza:", "Solo inglese", "&Nuova frase ...", "Nuova frase", "42", "Anchura"})
        DFT(frase);
    EXPECT_EQ(FrasiMancanti(), (QStringList{"Solo inglese", "Nuova frase"}));
    usaLingua(2);
    DFT("Solo inglese");
    DFT("Nuova frase");
    EXPECT_EQ(FrasiMancanti(), (QStringList{"Solo inglese", "Nuova frase", "Nuova frase"}));

    RegistraFrasiMancanti(false);
    DFT("Altra frase");
    EXPECT_TRUE(FrasiMancanti().isEmpty());
}

// A caption the translation gave and is handed again is no missing phrase;
// an Italian phrase spelt like some translation ("Rot", German for "Rosso")
// is one when its own line is gone.
TEST_F(Dictionary, APhraseSpeltLikeATranslationIsStillMissed)
{
    scriviDizionario({RigaDizionario({"Rosso", "Red", "Rojo", "Rouge", "Rot"}),
                      RigaDizionario({"Dati", "Data", "Datos", "Données", "Daten"})});
    usaLingua(5);
    RegistraFrasiMancanti(true);
    EXPECT_EQ(DFT("Rot"), "Rot");
    EXPECT_EQ(DFT("Dati"), "Daten");
    EXPECT_EQ(DFT("Daten"), "Daten");
    EXPECT_EQ(FrasiMancanti(), QStringList{"Rot"});
    RegistraFrasiMancanti(false);
}

// A word in one of its meanings: Italian shows the word; another language
// the meaning's own line, and the word's line where the meaning's line is
// missing (and recorded as missing) or has nothing in the language.
TEST_F(Dictionary, AWordInOneOfItsMeanings)
{
    scriviDizionario({RigaDizionario({"Numero", "Quantity", "Cantidad", "Quantité", "Menge", "Pezzi miei"}),
                      RigaDizionario({"Numero (del piano)", "Number", "Número", "", "Nummer"})});
    struct Case {
        int lingua;
        bool manutenzione;
        QString piano, valore;
    };
    const Case cases[] = {
        {1, false, "Numero:", "Numero:"},
        {1, true, "Numero:", "Numero:"},
        {2, false, "Number:", "Quantity:"},
        {3, false, "Número:", "Cantidad:"},
        {4, false, "Quantité:", "Quantité:"}, // the meaning's line has no French
        {5, false, "Nummer:", "Menge:"},
        {6, false, "Pezzi miei:", "Pezzi miei:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lingua);
        usaLingua(c.lingua);
        ModoManutenzione = c.manutenzione;
        RegistraFrasiMancanti(true);
        EXPECT_EQ(DFTSenso("Numero:", "del piano"), c.piano);
        EXPECT_EQ(DFTSenso("Numero:", "valore"), c.valore);
        EXPECT_EQ(DFT("Numero:"), c.lingua == 1 ? "Numero:" : c.valore) << "the word alone keeps its own line";
        QStringList mancanti;
        if (c.lingua == 4)
            mancanti << "Numero (del piano)";
        if (c.lingua >= 2 && c.lingua <= 5)
            mancanti << "Numero (valore)";
        EXPECT_EQ(FrasiMancanti(), mancanti);
        RegistraFrasiMancanti(false);
    }
    ModoManutenzione = false;
    EXPECT_EQ(FraseSenso("Numero", "del piano"), "Numero (del piano)");
}

TEST_F(Dictionary, LookupCleansSplitsAndRestores)
{
    scriviDizionario({RigaDizionario(larghezza), RigaDizionario({"Taglia Cuci", "cut and sew"}), RigaDizionario({"Perché", "why"}),
                      RigaDizionario({"àncora", "anchor"}), RigaDizionario({"Vuota", ""}), RigaDizionario({"Dati", "Data"})});
    usaLingua(2);
    struct Case {
        QString frase;
        QString attesa;
    };
    const Case cases[] = {
        {"&Larghezza", "Width"},                 // accelerator mark removed
        {"Taglia & Cuci", "Cut and sew"},        // " & " becomes one blank
        {"Taglia  &&Cuci", "Cut and sew"},       // runs of blanks become one
        {"  Larghezza: ", " Width: "},           // one leading blank, trailing part kept
        {"(Larghezza)", "(Width)"},
        {"1) Larghezza ...", "1) Width ..."},
        {"Perche", "Why"},                       // found through the key
        {"PERCHE?", "Why?"},
        {"PERCHÉ?", "PERCHÉ?"},                  // É is no letter: core "PERCH", not found
        {"àncora", "anchor"},                    // à is no capital
        {"Vuota", "Vuota"},                      // empty translation: the Italian core
        {"Mancante", "Mancante"},                // missing phrase: itself
        {" Non c'è: ", " Non c'è: "},
        {"%", "%"},                              // no letters: unchanged
        {"12", "12"},
        {"- 3 -", "- 3 -"},
        {"", ""},
        {"  &  ", ""},                           // blank after clean-up
    };
    for (const Case& c : cases)
        EXPECT_EQ(DFT(c.frase), c.attesa) << c.frase.toStdString();

    EXPECT_EQ(DFTSpaziato("Dati"), " Data ");
    EXPECT_EQ(DFTSpaziato("  "), "");
    EXPECT_EQ(DFTComponi("Dati", " Dati ", "Perché"), "Data Dati Why");

    usaLingua(1);
    EXPECT_EQ(DFT("&Larghezza"), "&Larghezza") << "Italian keeps the accelerator mark";
    EXPECT_EQ(DFT("  a  b "), "  a  b ");
}

TEST_F(Dictionary, SplittingAroundTheCore)
{
    struct Case {
        QString frase, inizio, nucleo, fine;
    };
    const Case cases[] = {
        {" Nome: ", " ", "Nome", ": "},
        {"a", "", "a", ""},
        {"12a", "12", "a", ""},
        {"à1", "", "à", "1"},
        {"Ä Nome Ö", "Ä ", "Nome", " Ö"}, // other accented letters are non-letters
        {"12%", "12", "", "%"},           // no letter: all but the last character leads
        {"%", "", "", "%"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const ContornoFrase p = SeparaContorno(c.frase);
        EXPECT_EQ(p.inizio, c.inizio) << c.frase.toStdString();
        EXPECT_EQ(p.nucleo, c.nucleo) << c.frase.toStdString();
        EXPECT_EQ(p.fine, c.fine) << c.frase.toStdString();
    }
    const QString lunga = "(" + QString(1500, u'x') + QString(1200, u'.');
    const ContornoFrase p = SeparaContorno(lunga);
    EXPECT_EQ(p.nucleo.size() + p.fine.size(), 1000) << "after a leading part the rest is cut to 1000";

    EXPECT_EQ(ChiaveFrase("Perché, più 2 èà ìòù!"), "PERCHEPIUEAIOU");
    EXPECT_EQ(ChiaveFrase("Größe"), "GRE") << "letters outside the set vanish";
}

TEST_F(Dictionary, FirstEntryWinsExactBeforeKey)
{
    scriviDizionario({RigaDizionario({"Perche", "first"}), RigaDizionario({"Perché", "second"}), RigaDizionario({"Perché", "third"})});
    usaLingua(2);
    EXPECT_EQ(DFT("Perché"), "Second") << "the exact phrase wins over an earlier key match";
    EXPECT_EQ(DFT("PERCHE"), "First") << "by key, the first entry";
}

TEST_F(Dictionary, FilesAndLazyReading)
{
    // Read from Dati while Altri has no copy; writes always go to Altri.
    EXPECT_EQ(FileDizionario(false), QDir::toNativeSeparators(home.path() + "Dati/Dizionario.dat"));
    EXPECT_EQ(FileDizionario(true), QDir::toNativeSeparators(home.path() + "Altri/Dizionario.dat"));
    scriviDizionario({RigaDizionario(larghezza)}, "Dati");
    usaLingua(2);
    EXPECT_EQ(DFT("Larghezza"), "Width");

    // A copy in Altri takes over, but only once the tables are read again.
    scriviDizionario({RigaDizionario({"Larghezza", "breadth"})});
    EXPECT_EQ(FileDizionario(false), FileDizionario(true));
    EXPECT_EQ(DFT("Larghezza"), "Width");
    DizionarioDaRicaricare = true;
    EXPECT_EQ(DFT("Larghezza"), "Breadth");
    EXPECT_FALSE(DizionarioDaRicaricare);

    // No file at all: every phrase is itself.
    removeFile(home.path() + "Altri/Dizionario.dat");
    removeFile(home.path() + "Dati/Dizionario.dat");
    DizionarioDaRicaricare = true;
    EXPECT_EQ(DFT("Larghezza"), "Larghezza");
    EXPECT_EQ(VociDizionario(), 0);
}

TEST_F(Dictionary, LanguageFileAndTheLanguageWindow)
{
    scriviDizionario({RigaDizionario(larghezza)});
    struct Case {
        const char* nome;
        QString sys;  // empty: no file
        QString dati; // empty: no file
        int finestra; // -1: the window must not open; else its answer
        int attesa;
    };
    const Case cases[] = {
        {"Sys", "2", "", -1, 2},
        {"Sys before Dati", "5", "4", -1, 5},
        {"Dati alone", "", "4", -1, 4},
        {"blanks around", " 3 \r\nx", "", -1, 3},
        {"zero", "0", "", 4, 4},
        {"negative", "-2", "", 2, 2},
        {"no number", "abc", "", 5, 5},
        {"empty file", "\r\n", "", 6, 6},
        {"missing", "", "", 3, 3},
        {"cancelled", "", "", 0, -1},
        {"out of range answer", "", "", 9, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        removeFile(home.path() + "Dati/Sys/Lingua.dat");
        removeFile(home.path() + "Dati/Lingua.dat");
        if (!c.sys.isEmpty())
            scriviLingua("Dati/Sys", c.sys);
        if (!c.dati.isEmpty())
            scriviLingua("Dati", c.dati);
        if (c.finestra >= 0)
            dialoghi.expectLanguage(c.finestra);
        DizionarioDaRicaricare = true;
        LeggiLingua();
        EXPECT_EQ(LinguaCorrente, c.attesa);
        EXPECT_TRUE(dialoghi.allAnswered());
        if (c.finestra >= 1 && c.finestra <= 6) {
            // The choice is stored in Sys and the dictionary read in that language.
            EXPECT_EQ(readTextLines(home.path() + "Dati/Sys/Lingua.dat"), QStringList{QString::number(c.attesa)});
            EXPECT_FALSE(DizionarioDaRicaricare);
            EXPECT_EQ(VociDizionario(), 1);
        } else if (c.finestra >= 0) {
            EXPECT_FALSE(fileExists(home.path() + "Dati/Sys/Lingua.dat")) << "nothing stored when cancelled";
        }
    }

    // SalvaLingua writes to Sys and LeggiLingua reads it back.
    LinguaCorrente = 4;
    SalvaLingua();
    EXPECT_EQ(home.readBytes("Dati/Sys/Lingua.dat"), "4\r\n");
    LinguaCorrente = -1;
    LeggiLingua();
    EXPECT_EQ(LinguaCorrente, 4);
}

TEST_F(Dictionary, ReadingIntoTheWindowGrid)
{
    scriviDizionario({RigaDizionario(larghezza), "Imparata", "", "  Spazi  | con |spazi|", "Corta|short"});
    usaLingua(2);
    GrigliaDizionario g;
    CaricaDizionario(&g);
    ASSERT_EQ(g.rowCount(), CapienzaDizionario + 1);
    ASSERT_EQ(g.colCount(), ColonneDizionario);
    EXPECT_EQ(g.rowTexts(0), QStringList({"N.", "Italiano", "Inglese", "Spagnolo", "Francese", "Tedesco", "Personalizzata"}));
    EXPECT_EQ(g.rowTexts(1), QStringList({"1", "Larghezza", "width", "anchura", "largeur", "Breite", "Larg. mia"}));
    EXPECT_EQ(g.rowTexts(2), QStringList({"2", "Imparata", "", "", "", "", ""})) << "a learned phrase has no separator";
    EXPECT_EQ(g.rowTexts(3), QStringList({"3", "", "", "", "", "", ""}));
    EXPECT_EQ(g.rowTexts(4), QStringList({"4", "Spazi", "con", "spazi", "", "", ""})) << "fields are trimmed";
    EXPECT_EQ(g.rowTexts(5), QStringList({"5", "Corta", "short", "", "", "", ""})) << "missing fields are empty";
    EXPECT_EQ(g.cell(0, CapienzaDizionario), QString::number(CapienzaDizionario));
    EXPECT_EQ(VociDizionario(), 5) << "every line used counts, blank ones too";
    EXPECT_EQ(UltimaRigaDizionario(g), 5);
    EXPECT_EQ(DFT("Spazi"), "Con");
}

TEST_F(Dictionary, LearningInMaintenanceMode)
{
    scriviDizionario({RigaDizionario(larghezza)});
    usaLingua(2);
    ModoManutenzione = true;
    Parametri.NomeSingolare = " lastra ";

    EXPECT_EQ(DFT("  Altezza: "), " Altezza: ");
    EXPECT_EQ(DFT("Altezza"), "Altezza");
    EXPECT_EQ(DFT("Larghezza"), "Width");
    for (const char* scartata : {"Credito", "Label12", "TabSheet3", "Pezzi per lastra", "%", "  "})
        EXPECT_EQ(DFT(scartata).trimmed(), QString(scartata).trimmed());
    // Learned once, as a line of its own without separators; found afterwards.
    EXPECT_EQ(righeDizionario(), QStringList({RigaDizionario(larghezza), "Altezza"}));
    EXPECT_EQ(VociDizionario(), 2);

    // The file is made when missing.
    removeFile(home.path() + "Altri/Dizionario.dat");
    EXPECT_EQ(DFT("Profondità"), "Profondità");
    EXPECT_EQ(righeDizionario(), QStringList{"Profondità"});

    ModoManutenzione = false;
    EXPECT_EQ(DFT("Spessore"), "Spessore");
    EXPECT_EQ(righeDizionario(), QStringList{"Profondità"}) << "no learning outside maintenance mode";
}

TEST_F(Dictionary, WhichPhrasesAreLearnable)
{
    Parametri.NomePlurale = "Lastre";
    struct Case {
        QString frase;
        bool attesa;
    };
    const Case cases[] = {
        {"Larghezza", true},    {"Pannello", true},     {"Lastra", true},     {"  ", false},
        {"credito", false},     {"Button1", false},     {"jvsEdit", false},   {"Panel", false},
        {"Le lastre", false},   {"StringGrid2", false}, {"ComboBox", false},  {"RadioGroup1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FraseApprendibile(c.frase), c.attesa) << c.frase.toStdString();
}

TEST_F(Dictionary, CapacityAndTheLinesBeyondIt)
{
    // 4199 phrases, then one line beyond the capacity.
    QStringList righe;
    for (int i = 0; i < CapienzaDizionario - 1; ++i)
        righe << RigaDizionario({"Frase" + QString(QChar(u'a' + i % 26)) + QString(QChar(u'a' + i / 26 % 26))
                           + QString(QChar(u'a' + i / 676)),
                       "phrase"});
    righe << RigaDizionario({"Penultima", "last but one"}) << RigaDizionario({"Oltre", "beyond"});
    scriviDizionario(righe);
    usaLingua(2);
    EXPECT_EQ(DFT("Penultima"), "Last but one");
    EXPECT_EQ(DFT("Oltre"), "Oltre") << "the 4201st line is ignored";
    EXPECT_EQ(VociDizionario(), CapienzaDizionario);

    // Learning with the tables full: the error each time, the phrase still
    // goes to the file, the tables stay. The error text, itself translated,
    // is not learned in turn.
    ModoManutenzione = true;
    dialoghi.expectError("Superata capienza Dizionario");
    EXPECT_EQ(DFT("Nuova"), "Nuova");
    EXPECT_EQ(VociDizionario(), CapienzaDizionario);
    resetLastError();
    dialoghi.expectError("Superata capienza Dizionario");
    EXPECT_EQ(DFT("Nuova"), "Nuova");
    const QStringList dopo = righeDizionario();
    ASSERT_EQ(dopo.size(), CapienzaDizionario + 3);
    EXPECT_EQ(dopo.mid(CapienzaDizionario + 1), QStringList({"Nuova", "Nuova"}));
    EXPECT_TRUE(dialoghi.allAnswered());
}

TEST_F(Dictionary, LearningFillsTheTablesUpToTheCapacity)
{
    QStringList righe;
    for (int i = 0; i < CapienzaDizionario - 2; ++i)
        righe << RigaDizionario({"Voce" + QString(QChar(u'a' + i % 26)) + QString(QChar(u'a' + i / 26 % 26))
                           + QString(QChar(u'a' + i / 676)),
                       ""});
    scriviDizionario(righe);
    usaLingua(2);
    ModoManutenzione = true;
    EXPECT_EQ(DFT("Alfa"), "Alfa");
    EXPECT_EQ(DFT("Beta"), "Beta");
    EXPECT_EQ(VociDizionario(), CapienzaDizionario);
    EXPECT_EQ(DFT("Alfa"), "Alfa") << "a learned phrase is found, not learned again";
    dialoghi.expectError("Superata capienza Dizionario");
    EXPECT_EQ(DFT("Gamma"), "Gamma");
    EXPECT_EQ(righeDizionario().mid(CapienzaDizionario - 2), QStringList({"Alfa", "Beta", "Gamma"}));
}

TEST_F(Dictionary, SavingTheWindowGrid)
{
    scriviDizionario({RigaDizionario(larghezza), RigaDizionario({"altezza", "height"}), RigaDizionario({"Base", "base"}), "",
                      RigaDizionario({"Altezza", "Height 2"})});
    usaLingua(2);
    GrigliaDizionario g;
    CaricaDizionario(&g);
    g.setCell(6, 3, "con | barra");

    SalvaDizionario(g, false);
    EXPECT_EQ(righeDizionario(), QStringList({RigaDizionario(larghezza), RigaDizionario({"altezza", "height", "", "", "", ""}),
                                              RigaDizionario({"Base", "base", "", "", "", "con   barra"}),
                                              RigaDizionario({"Altezza", "Height 2", "", "", "", ""})}))
        << "blank rows are dropped, a \"|\" inside a phrase becomes a blank";
    const QStringList copie = QDir(home.path() + "Altri").entryList({"Dizionario.Sv?"}, QDir::Files);
    EXPECT_EQ(copie.size(), 1) << "a backup copy before the save";

    const QStringList ordinate{RigaDizionario({"altezza", "height", "", "", "", ""}), RigaDizionario({"Altezza", "Height 2", "", "", "", ""}),
                               RigaDizionario({"Base", "base", "", "", "", "con   barra"}), RigaDizionario(larghezza)};
    SalvaDizionario(g, true);
    EXPECT_EQ(righeDizionario(), ordinate) << "by upper-cased phrase, equal phrases in row order";
    EXPECT_EQ(g.cell(0, 1), "") << "column 0 of written rows is emptied";
    EXPECT_EQ(g.cell(0, 4), "4") << "a blank row keeps its number";
    SalvaDizionario(g, true);
    EXPECT_EQ(righeDizionario(), ordinate) << "a second sorted save writes the dictionary again";

    GrigliaDizionario vuota(ColonneDizionario, 1);
    EXPECT_EQ(UltimaRigaDizionario(vuota), 1);
}

TEST_F(Dictionary, SortingTheFile)
{
    scriviDizionario({RigaDizionario({"beta", "b"}), "Alfa", RigaDizionario({"Gamma", "g"}), RigaDizionario({"alfa", "a"})}, "Dati");
    usaLingua(2);
    GrigliaDizionario g;
    OrdinaDizionarioSuDisco(&g);
    EXPECT_EQ(righeDizionario(), QStringList({"Alfa", RigaDizionario({"alfa", "a"}), RigaDizionario({"beta", "b"}), RigaDizionario({"Gamma", "g"})}));
    EXPECT_EQ(g.cell(1, 2), "alfa") << "the grid is read again from the sorted file";
    EXPECT_EQ(DFT("Gamma"), "G");
}

// The dictionary shipped with the program: readable, one phrase per line with
// its English field, and the texts the program passes through DFT found.
TEST_F(Dictionary, TheShippedDictionary)
{
    const QString sorgenti = QStringLiteral(BRALVO_SOURCE_DIR);
    bool letto = false;
    const QStringList righe = readTextLines(sorgenti + "/resources/Dizionario.dat", &letto);
    ASSERT_TRUE(letto);
    EXPECT_EQ(readTextLines(sorgenti + "/examples/Altri/Dizionario.dat"), righe);
    EXPECT_LE(righe.size(), CapienzaDizionario);
    QSet<QString> frasi;
    for (const QString& r : righe) {
        EXPECT_EQ(r.count(u'|'), 6) << r.toStdString();
        // English, Spanish, French and German, every phrase.
        for (int lingua = 1; lingua <= 4; ++lingua)
            EXPECT_FALSE(CampoN(r, lingua).trimmed().isEmpty()) << lingua << ": " << r.toStdString();
        EXPECT_FALSE(frasi.contains(CampoN(r, 0))) << "a phrase no lookup reaches: " << r.toStdString();
        frasi.insert(CampoN(r, 0));
        // A lookup keeps the caption's own trailing number and finds a phrase
        // by its letters alone, so a number a translation adds of its own is
        // shown doubled or in place of the caption's ("Precio 2 2").
        static const QRegularExpression numero(QStringLiteral("\\d+"));
        QSet<QString> numeriItaliani;
        for (const auto& m : numero.globalMatch(CampoN(r, 0)))
            numeriItaliani.insert(m.captured());
        for (int lingua = 1; lingua <= 4; ++lingua)
            for (const auto& m : numero.globalMatch(CampoN(r, lingua)))
                EXPECT_TRUE(numeriItaliani.contains(m.captured()))
                    << "a number the Italian phrase lacks, language " << lingua + 1 << ": " << r.toStdString();
    }

    scriviDizionario(righe);
    usaLingua(2);
    struct Case {
        QString frase, attesa;
    };
    const Case cases[] = {
        {"ERRORE", "ERROR"},
        {"Attenzione: ", "Warning: "},
        {"Nome File Vuoto \"", "Empty File Name \""},
        {"Nella creazione della directory: ", "While creating the folder: "},
        {"L’ottimizzazione selezionata calcola il numero di ", "The selected optimisation computes the number of "},
        {"&Si", "Yes"},
        {"Annulla", "Cancel"},
        {"Dicembre", "December"},
        {"Op.", "Op."},
        {"manca \")\"", "missing \")\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DFT(c.frase), c.attesa) << c.frase.toStdString();
}

// A caption keeps its own trailing punctuation around the translated core,
// so a translation that ends in punctuation of its own shows it twice or
// where the Italian has none ("Nr::", "pág,,= 24"); the dots, which an
// abbreviation keeps, are checked against their callers below. A question
// closes with "?" in every language, and a Spanish one opened with "¿"
// closes in the same field, since no caller adds it. A line whose Italian
// holds the abbreviation's dot ends as its language writes ("Unit:").
// The quote that closes a name at the end of a caption is the caller's too
// (the line of 'Ordina la colonna "Differenza"' holds 'Ordina la colonna
// "Differenza'), as is a closing bracket: a translation holds each quote mark
// and bracket as often as the Italian core does, or the name is closed twice
// ('Spalte "Differenz" sortieren"') or never. A word's line in one of its
// meanings ("Numero (del piano)") translates the word alone.
TEST_F(Dictionary, TranslationsCarryNoPunctuationTheCallerAdds)
{
    bool letto = false;
    const QStringList righe = readTextLines(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"), &letto);
    ASSERT_TRUE(letto);
    const QString punteggiatura = QStringLiteral(":;,!?");
    const QString segni = QStringLiteral("\"“”()");
    static const QRegularExpression rigaSenso(QStringLiteral("^\\S+ \\([^()]+\\)$"));
    for (const QString& r : righe) {
        const QString italiano = CampoN(r, 0).trimmed();
        const QString nucleo = SeparaContorno(italiano).nucleo;
        const bool senso = rigaSenso.match(italiano).hasMatch();
        const bool domanda = CampoN(r, 2).contains(u'¿');
        const bool puntoProprio = italiano.endsWith(u'.');
        for (int lingua = 1; lingua <= 4; ++lingua) {
            const QString t = CampoN(r, lingua).trimmed();
            if (t.isEmpty())
                continue;
            const QChar ultimo = t.back();
            const bool chiudeDomanda = ultimo == u'?' && domanda;
            if (punteggiatura.contains(ultimo) && !chiudeDomanda && !puntoProprio) {
                EXPECT_TRUE(italiano.endsWith(ultimo))
                    << "language " << lingua + 1 << " ends in '" << QString(ultimo).toStdString()
                    << "' the Italian lacks: " << r.toStdString();
            }
            for (const QChar segno : senso ? QString() : segni)
                EXPECT_EQ(t.count(segno), nucleo.count(segno))
                    << "language " << lingua + 1 << " holds '" << QString(segno).toStdString()
                    << "' apart from the Italian: " << r.toStdString();
            if (lingua == 2) {
                EXPECT_EQ(t.count(u'¿'), t.count(u'?')) << "an unclosed question: " << r.toStdString();
            }
            if (t.contains(u'¿')) {
                EXPECT_GT(t.lastIndexOf(u'?'), t.lastIndexOf(u'¿')) << r.toStdString();
            }
        }
    }

    scriviDizionario(righe);
    struct Case {
        int lingua;
        QString frase, attesa;
    };
    const Case cases[] = {
        {5, "N.", "Nr."},
        {3, "Etic. x pag.= ", "Etiq. por pág.= "},
        {2, "Etic. x pag.= ", "Labels per pg.= "},
        {3, "Pag.", "Pág."},
        {5, "Col.Sfondo.", "Hintergrundfarbe"},
        {2, "Col.Sfondo.", "Backgr. Col."},
        {3, "Confermi uscita", "¿Confirma salir?"},
        {3, "N.Iniz.", "N.º ini."},
    };
    for (const Case& c : cases) {
        usaLingua(c.lingua);
        EXPECT_EQ(DFT(c.frase), c.attesa) << c.lingua << ": " << c.frase.toStdString();
    }
}

// Captions as their callers write them, the closing quote or the full stop
// theirs: each name is closed once, after the name, in every language.
TEST_F(Dictionary, QuotedNamesCloseOnceInTheShippedDictionary)
{
    controllaNelDizionarioDistribuito({
        {"Ordina la colonna \"Differenza\"",
         {"Sort the column \"Difference\"", "Ordenar la columna \"Diferencia\"", "Trier la colonne \"Différence\"",
          "Sortieren nach Spalte \"Differenz\""}},
        {"Indica se ordinare in modo automatico la colonna \"Differenza\" ad ogni \"Ricalcolo\"",
         {"Whether to sort the \"Difference\" column automatically at each \"Recalculate\"",
          "Indica si se ordena automáticamente la columna \"Diferencia\" en cada \"Recalcular\"",
          "Indique s'il faut trier automatiquement la colonne \"Différence\" à chaque \"Recalcul\"",
          "Sortiert die Spalte \"Differenz\" automatisch bei jedem \"Neu berechnen\""}},
        {"Ordinare Lista misure \"Pezzi\" crescente",
         {"Sort the \"Pieces\" size list ascending", "Ordenar de forma ascendente la lista de medidas \"Piezas\"",
          "Trier la liste des dimensions \"Pièces\" par ordre croissant", "Maßliste \"Teile\" aufsteigend sortieren"}},
        {"Consente di salvare e ripristinare la prossima volta che si accede al \"Riepilogo\" i parametri impostati",
         {"Saves the parameters set and restores them the next time the \"Summary\" is opened",
          "Guarda los parámetros definidos y los restablece la próxima vez que se abra el \"Resumen\"",
          "Enregistre les paramètres définis et les rétablit à la prochaine ouverture du \"Récapitulatif\"",
          "Speichert die eingestellten Parameter und stellt sie beim nächsten Öffnen der \"Übersicht\" wieder her"}},
        {"Nell'importazione automatica all'avvio leggere i parametri sul file \"ParamAuto.dat\"",
         {"For the automatic import at start read the parameters in the file \"ParamAuto.dat\"",
          "En la importación automática al inicio leer los parámetros del archivo \"ParamAuto.dat\"",
          "Pour l'importation automatique au démarrage lire les paramètres dans le fichier \"ParamAuto.dat\"",
          "Beim automatischen Import beim Start die Parameter einlesen aus der Datei \"ParamAuto.dat\""}},
        // The second of two list lines that read as one sentence.
        {"bisogna aver accesso anche ai \"Prezzi e Analisi Costi\"",
         {"you also need access to \"Prices and Cost Analysis\"",
          "también hay que tener acceso a \"Precios y análisis de costes\"",
          "il faut aussi l'accès à \"Prix et analyse des coûts\"",
          "braucht man auch Zugang zu \"Preise und Kostenanalyse\""}},
        {"Azzera gli \"Altri Costi\"",
         {"Clear the \"Other Costs\"", "Poner a cero los \"Otros costes\"", "Remettre à zéro les \"Autres coûts\"",
          "Zurücksetzen: \"Sonstige Kosten\""}},
        {"Inizializza con il valore di default  gli \"Altri Costi\"",
         {"Initialise the \"Other Costs\"", "Inicializar con el valor por defecto los \"Otros costes\"",
          "Initialiser avec la valeur par défaut les \"Autres coûts\"", "Standardwerte laden: \"Sonstige Kosten\""}},
        {"Salva in default gli \"Altri Costi\"",
         {"Save the \"Other Costs\"", "Guardar como predeterminados los \"Otros costes\"",
          "Enregistrer par défaut les \"Autres coûts\"", "Als Standard speichern: \"Sonstige Kosten\""}},
        {"Imposta la fine del dettaglio al limite della scritta “Segue”",
         {"Sets the end of the detail at the text “Continued”", "Sitúa el final del detalle en el texto “Sigue”",
          "Place la fin du détail à la mention “Suite”", "Setzt das Ende der Detailzeilen an den Vermerk “Fortsetzung”"}},
        {"Posizione scritta \"Segue\"",
         {"Position of the text \"Continued\"", "Posición del texto \"Sigue\"", "Position de la mention \"Suite\"",
          "Lage des Vermerks \"Fortsetzung\""}},
        {"Scritta \"Totali\"", {"Text \"Totals\"", "Texto \"Totales\"", "Mention \"Totaux\"", "Vermerk \"Summen\""}},
        {"Cambiare il nome al \"Pannello\"",
         {"Change the name of \"Panel\"", "Cambiar el nombre del \"Tablero\"", "Changer le nom du \"Panneau\"",
          "Eigene Bezeichnung für \"Platte\""}},
        {"Cambiare il nome al \"Profilo\"",
         {"Change the name of \"Bar\"", "Cambiar el nombre de la \"Barra\"", "Changer le nom de la \"Barre\"",
          "Eigene Bezeichnung für \"Stange\""}},
        {"Inserire un codice a barre nei \"Riferimento\"",
         {"Insert a barcode in the \"Reference\"", "Insertar un código de barras en la \"Referencia\"",
          "Insérer un code-barres dans la \"Référence\"", "Barcode in der Spalte \"Referenz\""}},
        // The caller's full stop closes the abbreviation before the count.
        {"Migliorato il Piano di Taglio nell'iterazione n.",
         {"Cutting plan improved in iteration no.", "Plan de corte mejorado en la iteración núm.",
          "Plan de coupe amélioré à l'itération num.", "Schnittplan verbessert in Iteration Nr."}},
    });
}

// Words a native speaker reads on screen: the false friends and the words
// that name something else in the place they are shown.
TEST_F(Dictionary, WordsAsANativeSpeakerReadsThem)
{
    controllaNelDizionarioDistribuito({
        // The print page that chooses what is shown on printouts.
        {"Riportare", {"Show", "Indicar", "Indiquer", "Angeben"}},
        // The delimiter "|" of the text import and export.
        {"|  barra", {"| vertical bar", "| barra vertical", "| barre verticale", "| senkrechter Strich"}},
        // The item under "Apri Cartella".
        {"di Lavoro", {"Working", "de trabajo", "de travail", "Arbeitsordner"}},
        // The quantity column of the stock and order tables, and of the
        // summary, whose sort option names it as it is shown.
        {"Numero", {"Quantity", "Cantidad", "Quantité", "Menge"}},
        {"Ordinare la colonna \"Numero\"",
         {"Sort the column \"Quantity\"", "Ordenar la columna \"Cantidad\"", "Trier la colonne \"Quantité\"",
          "Sortieren nach Spalte \"Menge\""}},
        // The font size of a label field.
        {"Dim", {"Size", "Tam.", "Taille", "Größe"}},
        // Beside "Incolla" in the label window.
        {"Inserire", {"Insert", "Insertar", "Insérer", "Aufnehmen"}},
        {"Incolla", {"Paste", "Pegar", "Coller", "Einfügen"}},
        {"Inserisci", {"Insert", "Insertar", "Insérer", "Hinzufügen"}},
        {"Limitatori", {"Limits", "Límites", "Limites", "Begrenzungen"}},
        {"File", {"File", "Archivo", "Fichier", "Datei"}},
    });
}

// "Numero" in its other meanings: the number of a plan in the catalogue, and
// a value that does not read as a number in the error that names it.
TEST_F(Dictionary, NumberInItsOtherMeaningsInTheShippedDictionary)
{
    bool letto = false;
    const QStringList righe = readTextLines(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"), &letto);
    ASSERT_TRUE(letto);
    scriviDizionario(righe);
    struct Case {
        int lingua;
        QString piano, errore;
    };
    const Case cases[] = {
        {1, "Numero", "Numero \"abc\" errato"},  {2, "Number", "Number \"abc\" wrong"},
        {3, "Número", "Número \"abc\" erróneo"}, {4, "Numéro", "Nombre \"abc\" erroné"},
        {5, "Nummer", "Zahl \"abc\" falsch"},
    };
    for (const Case& c : cases) {
        usaLingua(c.lingua);
        EXPECT_EQ(DFTSenso("Numero", "del piano"), c.piano) << c.lingua;
        dialoghi.expectError(c.errore);
        EXPECT_EQ(RiformattaNumero("abc", 0), "abc");
    }
}

// Captions that end in a number, or differ from a sibling only by one, show
// their own number once in every language.
TEST_F(Dictionary, CaptionsWithANumberInTheShippedDictionary)
{
    controllaNelDizionarioDistribuito({
        {"Prezzo 2", {"Price 2", "Precio 2", "Prix 2", "Preis 2"}},
        {"Prezzo", {"Price", "Precio", "Prix", "Preis"}},
        {"UM 2", {"Unit 2", "Ud. 2", "Unité 2", "ME 2"}},
        {"Espulsore 2 se lungh > di ",
         {"Ejector 2 if length > than ", "Expulsor 2 si largo > de ", "Éjecteur 2 si longueur > à ",
          "Auswerfer 2 wenn Länge > "}},
        {"Espulsore 3 se lungh > di ",
         {"Ejector 3 if length > than ", "Expulsor 3 si largo > de ", "Éjecteur 3 si longueur > à ",
          "Auswerfer 3 wenn Länge > "}},
        {"Salva immagine a colori (8 bit)",
         {"Save colour picture (8 bit)", "Guardar imagen en color (8 bits)", "Enregistrer l'image en couleur (8 bits)",
          "Farbbild speichern (8 Bit)"}},
        {"Salva immagine a colori (16 bit)",
         {"Save colour picture (16 bit)", "Guardar imagen en color (16 bits)",
          "Enregistrer l'image en couleur (16 bits)", "Farbbild speichern (16 Bit)"}},
        {"Salva immagine a colori (32 bit)",
         {"Save colour picture (32 bit)", "Guardar imagen en color (32 bits)",
          "Enregistrer l'image en couleur (32 bits)", "Farbbild speichern (32 Bit)"}},
    });
}

namespace {

// The string literals of a source text, comments and character literals
// skipped, escapes read.
void LetteraliDelTesto(const QString& testo, QStringList& letterali)
{
    const qsizetype n = testo.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = testo[i];
        const QChar dopo = i + 1 < n ? testo[i + 1] : QChar();
        if (c == u'/' && dopo == u'/') {
            i = testo.indexOf(u'\n', i);
            if (i < 0)
                return;
        } else if (c == u'/' && dopo == u'*') {
            i = testo.indexOf(QStringLiteral("*/"), i + 2);
            if (i < 0)
                return;
            ++i;
        } else if (c == u'\'') {
            const qsizetype fine = i + (dopo == u'\\' ? 3 : 2);
            if (fine < n && testo[fine] == u'\'')
                i = fine;
        } else if (c == u'"' && i > 0 && testo[i - 1] == u'R') {
            i = testo.indexOf(QStringLiteral(")\""), i);
            if (i < 0)
                return;
            ++i;
        } else if (c == u'"') {
            QString s;
            for (++i; i < n && testo[i] != u'"' && testo[i] != u'\n'; ++i) {
                if (testo[i] == u'\\' && i + 1 < n) {
                    const QChar e = testo[++i];
                    s += e == u'n' ? QChar(u'\n') : e == u't' ? QChar(u'\t') : e;
                } else {
                    s += testo[i];
                }
            }
            letterali << s;
        }
    }
}

// The program's own sources, tests, benchmarks and build folders left out.
QStringList SorgentiDelProgramma()
{
    const QString radice = QDir(QStringLiteral(BRALVO_SOURCE_DIR)).absolutePath() + u'/';
    QStringList file;
    QDirIterator it(radice, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString primo = f.mid(radice.size()).section(u'/', 0, 0);
        if (primo != QLatin1String("tests") && primo != QLatin1String("bench") && !primo.startsWith(u'.')
            && !primo.startsWith(QLatin1String("build")))
            file << f;
    }
    return file;
}

QString LeggiSorgente(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every text the program's sources write, each once: what the callers hand
// the translation, with the punctuation they put around each phrase.
QStringList LetteraliDelProgramma()
{
    QStringList letterali;
    for (const QString& f : SorgentiDelProgramma())
        LetteraliDelTesto(LeggiSorgente(f), letterali);
    letterali.removeDuplicates();
    return letterali;
}

// The last word of a text shown, and what follows it.
struct UltimaParola {
    QString parola;
    QString seguito;
};
UltimaParola UltimaParolaDi(const QString& testo)
{
    qsizetype fine = testo.size();
    while (fine > 0 && !testo[fine - 1].isLetter())
        --fine;
    qsizetype inizio = fine;
    while (inizio > 0 && testo[inizio - 1].isLetter())
        --inizio;
    return {testo.mid(inizio, fine - inizio), testo.mid(fine)};
}

} // namespace

// A word shortened keeps its dot: where the caller writes the dot after the
// phrase ("Cod.", "N."), the line holds none, and where the caller writes
// nothing ("Vis. tutti" shown as "Alle anz.") the line holds it; no caption
// ends in two dots. And where the caller's dot is the Italian abbreviation's
// ("Trova succ."), a language that writes the word whole shows no dot after
// it ("Find next", not "Find next."): such a phrase has a line of its own
// that holds the dot. Every text of the program's sources is looked at as
// each language shows it.
TEST_F(Dictionary, AbbreviationsKeepTheirDotAndNoCaptionEndsInTwo)
{
    bool letto = false;
    const QStringList righe = readTextLines(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"), &letto);
    ASSERT_TRUE(letto);
    scriviDizionario(righe);
    QSet<QString> chiavi;
    for (const QString& r : righe)
        chiavi.insert(ChiaveFrase(CampoN(r, 0)));
    const QStringList letterali = LetteraliDelProgramma();
    ASSERT_GT(letterali.size(), 1000) << "the sources were not read";

    // The short forms each language ends a phrase of several words with,
    // which take a dot. A short form alone ("max" beside a number box, "Len"
    // in "Bar-Len") is a label written as the Italian writes its own.
    const QSet<QString> corte[4] = {
        {"Col", "Opt", "char", "Int", "pos", "conf", "configur"},
        {"Cant", "der", "izq", "máx", "mín", "tab", "sig", "car", "ent", "pos", "conf", "configur", "Cód", "ini", "Pág"},
        {"max", "min", "tab", "init", "suiv", "car", "ent", "pos", "conf", "config"},
        {"einf", "anz", "Arb", "Fert", "Mat", "MwSt", "bearb", "Startnr", "Konf", "Konfig", "Ganzz"},
    };
    // Short forms a caption may end with either way, as the Italian does.
    const QSet<QString> libere[4] = {
        {"No", "no", "Pg", "Op", "Pos", "Pr", "Iter", "horiz", "vert", "Len"},
        {"Núm", "núm", "Op", "Pos", "Pr", "Iter", "horiz", "vert", "Larg"},
        {"Num", "num", "Op", "Pos", "Pr", "Itér", "horiz", "vert", "Long"},
        {"Nr", "Op", "Pos", "Pr", "Iter", "waagr", "senkr"},
    };
    // Italian words the callers shorten with a dot.
    const QSet<QString> corteItaliane{"N",    "n",    "Cod",  "succ", "Lungh", "car",        "Int",  "pos",
                                      "conf", "Min",  "min",  "Iniz", "Pag",   "configuraz", "Iter", "Op",
                                      "Pos",  "Posiz", "Pr",  "oriz", "vert"};
    int guardati = 0;
    for (int lingua = 2; lingua <= 5; ++lingua) {
        usaLingua(lingua);
        const QSet<QString>& corta = corte[lingua - 2];
        const QSet<QString>& libera = libere[lingua - 2];
        for (const QString& frase : letterali) {
            const ContornoFrase p = SeparaContorno(frase);
            if (p.nucleo.isEmpty() || !chiavi.contains(ChiaveFrase(p.nucleo)) || frase.contains(QLatin1String("..")))
                continue;
            ++guardati;
            const QString mostrata = DFT(frase);
            const std::string traccia =
                "language " + std::to_string(lingua) + ": \"" + frase.toStdString() + "\" shows \"" + mostrata.toStdString() + '"';
            QString senzaPuntini = mostrata;
            senzaPuntini.remove(QStringLiteral("..."));
            EXPECT_FALSE(senzaPuntini.contains(QLatin1String(".."))) << "two dots, " << traccia;
            const UltimaParola u = UltimaParolaDi(mostrata);
            const bool punto = u.seguito.startsWith(u'.');
            const bool piuParole = mostrata.trimmed().contains(u' ');
            if (piuParole && corta.contains(u.parola)) {
                EXPECT_TRUE(punto) << "cut off, " << traccia;
            }
            if (p.fine.startsWith(u'.') && corteItaliane.contains(UltimaParolaDi(p.nucleo).parola) && punto) {
                EXPECT_TRUE(u.parola.size() == 1 || corta.contains(u.parola) || libera.contains(u.parola))
                    << "a whole word with the Italian abbreviation's dot, " << traccia;
            }
        }
    }
    EXPECT_GT(guardati, 4 * 500);
}

// A word the Italian cuts short without a dot ("Sc" over the discount,
// "Prezzo U", "N" over the plan's pieces) is cut in each language as that
// language writes it, with its dot: "Disc" or "No" read as other words, and
// a letter alone ("Preis E", "Qty T") reads as nothing. The Italian unit
// "UM" is each language's own word, as are the sizes' letters beside their
// units. A caller's dot after such a form is not shown twice.
TEST_F(Dictionary, ShortFormsEndWithTheirDotInEveryLanguage)
{
    controllaNelDizionarioDistribuito({
        {"Sc", {"Disc.", "Dto.", "Rem.", "Rab."}},
        {"Prezzo U", {"Unit Pr.", "Precio unit.", "Prix unit.", "Einzelpr."}},
        {"N", {"No.", "Núm.", "Num.", "Nr."}},
        {"N.", {"No.", "Núm.", "Num.", "Nr."}},
        {"UM", {"Unit", "Ud.", "Unité", "ME"}},
        {"LxH U", {"LxW each", "LxA unit.", "LxH unit.", "BxH/Stk."}},
        {"L T", {"L total", "L total", "L total", "L ges."}},
        {"Qtà U", {"Qty each", "Cant. unit.", "Qté unit.", "Menge/Stk."}},
        {"P U MP", {"Mat. each", "P. unit. MP", "P.U. MP", "EP Mat."}},
        {"Imp. L", {"Work Amt.", "Imp. MO", "Mont. MO", "Betr. Arb."}},
        {"Lung", {"Len.", "Larg.", "Long.", "Länge"}},
    });
}

// Words a native reader tripped on in the places named: "Ok" beside every
// other window's "OK", the whole stock item of the cost options agreed with
// its word and placed as each language places it, the new job (a masculine
// word in Spanish), width and height told apart in Spanish both ways round,
// the file the text import reads (no archive), the date the program was
// updated on.
TEST_F(Dictionary, WordsANativeReaderStillTrippedOn)
{
    controllaNelDizionarioDistribuito({
        {"Ok", {"OK", "OK", "OK", "OK"}},
        {"&Ok", {"OK", "OK", "OK", "OK"}},
        {"intero Pannello", {"whole panel", "tablero entero", "panneau entier", "ganze Platte"}},
        {"intero Profilo", {"whole bar", "barra entera", "barre entière", "ganze Stange"}},
        {"Nuova", {"New", "Nuevo", "Nouvelle", "Neu"}},
        {"L x A da commessa", {"W x H from the job", "Ancho x Alto del pedido", "L x H de la commande", "B x H aus dem Auftrag"}},
        {"Archivio da importare", {"File to import", "Archivo a importar", "Fichier à importer", "Zu importierende Datei"}},
        {" Riga testo dell'archivio su disco ",
         {" Text line of the file on disk ", " Línea de texto del archivo en disco ",
          " Ligne de texte du fichier sur disque ", " Textzeile der Datei auf dem Datenträger "}},
        {"Aggiornata al", {"Updated on", "Actualizada al", "Mise à jour le", "Aktualisiert am"}},
    });
}

// A word in one of its meanings whose dot the caller writes ("N." over a
// count) finds the meaning's line that holds the dot: its text stands for
// the dot too, so a language whose short form takes none shows none ("Qté").
// A meaning's line without the dot takes the caller's after it, as before.
TEST_F(Dictionary, AMeaningsLineMayHoldTheAbbreviationsDot)
{
    scriviDizionario({RigaDizionario({"N", "No."}), RigaDizionario({"N. (quantità)", "Qty", "Cant.", "Qté"}),
                      RigaDizionario({"Lung (abbreviazione)", "Len", "Larg"})});
    struct Case {
        int lingua;
        QString frase, senso, attesa;
    };
    const Case cases[] = {
        {2, "N.", "quantità", "Qty"},
        {4, "N.", "quantità", "Qté"},
        {3, " N. ", "quantità", " Cant. "},
        {2, "N", "quantità", "Qty"},       // found through the letters
        {5, "N.", "quantità", "N."},       // no German: the word's own line, no text either
        {2, "Lung.", "abbreviazione", "Len."},
        {1, "N.", "quantità", "N."},
    };
    for (const Case& c : cases) {
        usaLingua(c.lingua);
        EXPECT_EQ(DFTSenso(c.frase, c.senso), c.attesa) << c.lingua << ": " << c.frase.toStdString();
    }
}

// An Italian abbreviation whose dot the caller writes finds the line that
// holds the dot: its translation stands for the dot too. Italian, a line
// without a text in the language and a caller without the dot are as before.
TEST_F(Dictionary, TheItalianAbbreviationsDotBelongsToItsLine)
{
    scriviDizionario({RigaDizionario({"Trova succ", "find nxt"}), RigaDizionario({"Trova succ.", "Find next", "Buscar sig."}),
                      RigaDizionario({"Cod.", "Code", ""}), RigaDizionario({"N", "No"})});
    struct Case {
        int lingua;
        bool manutenzione;
        QString frase, attesa;
    };
    const Case cases[] = {
        {2, false, "Trova succ.", "Find next"},
        {2, false, "&Trova succ. ", "Find next "},
        {2, false, "Trova succ", "Find nxt"},
        {2, false, "Trova succ:", "Find nxt:"},
        {3, false, "Trova succ.", "Buscar sig."},
        {3, false, "Trova succ", "Trova succ"}, // the line without the dot has no Spanish
        {2, false, "Cod.", "Code"},
        {3, false, "Cod.", "Cod."},             // no Spanish: the Italian with its dot
        {2, false, "Cod", "Code"},              // found through the key
        {2, false, "N.", "No."},                // no line with the dot: the caller's dot
        {1, false, "Trova succ.", "Trova succ."},
        {1, true, "Trova succ.", "Trova succ."},
        {1, true, "Cod.", "Cod."},
    };
    for (const Case& c : cases) {
        usaLingua(c.lingua);
        ModoManutenzione = c.manutenzione;
        EXPECT_EQ(DFT(c.frase), c.attesa) << c.lingua << ": " << c.frase.toStdString();
    }
}

namespace {

// The texts the sources hand a question whole: Chiedi, ConfermaDlg, SiNo,
// the job files' question and the plain confirmation, with a phrase of their
// own for argument.
QStringList DomandeDelProgramma()
{
    static const QString letterale = QStringLiteral("QStringLiteral\\(\"((?:[^\"\\\\]|\\\\.)*)\"\\)");
    static const QRegularExpression chiamata(QStringLiteral("\\b(?:Chiedi|ConfermaDlg|SiNo|domanda|confirm)\\(\\s*(?:DFT\\(\\s*")
                                             + letterale + QStringLiteral("\\s*\\)|") + letterale
                                             + QStringLiteral(")\\s*\\)"));
    QStringList domande;
    for (const QString& f : SorgentiDelProgramma())
        for (const auto& m : chiamata.globalMatch(LeggiSorgente(f)))
            domande << m.captured(1) + m.captured(2);
    domande.removeDuplicates();
    return domande;
}

} // namespace

// A question reads as a question in every language: each one the program
// asks ends with "?", the questions the sources hand the dialogs whole, the
// closing phrases of composed questions, and every line whose Spanish asks.
// A translation worded as a question closes with its mark too, so the
// phrases a question is composed after (a name, a count follows) are worded
// as requests.
TEST_F(Dictionary, QuestionsEndWithTheirMarkInEveryLanguage)
{
    bool letto = false;
    const QStringList righe = readTextLines(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"), &letto);
    ASSERT_TRUE(letto);
    const QRegularExpression chiede[4] = {
        QRegularExpression(QStringLiteral("^(Do you|Shall I|Are you|May I|Can I|Would you|Should I) |, (may|shall|can) I ")),
        QRegularExpression(QStringLiteral("¿")),
        QRegularExpression(QStringLiteral("\\w-(vous|je|il|on)\\b")),
        QRegularExpression(QStringLiteral("^(Möchten|Soll|Darf|Wollen|Sind|Kann) |, (darf|soll|kann) ich ")),
    };
    for (const QString& r : righe) {
        const bool domanda = CampoN(r, 2).contains(u'¿');
        for (int lingua = 1; lingua <= 4; ++lingua) {
            const QString t = CampoN(r, lingua).trimmed();
            if (domanda || chiede[lingua - 1].match(t).hasMatch()) {
                EXPECT_TRUE(t.endsWith(u'?')) << "language " << lingua + 1 << ": " << r.toStdString();
            }
        }
    }

    const QStringList intere = DomandeDelProgramma();
    EXPECT_GE(intere.size(), 10) << "the questions of the sources were not found";
    const QStringList composte{
        " a disposizione non sono sufficienti per evadere la commessa. Continuo",
        " con quantità nulla. Continuo",
        " Continuo",
        " Confermi uscita",
        ", confermi",
        ". Lo visualizzo",
        "Carico tutti i Pannelli nella Tabella dei Materiali",
        "Carico tutti i Profili nella Tabella dei Materiali",
        "Sei sicuro di voler riportare solo i Resti nella tabella dei Pannelli",
        "Sei sicuro di voler riportare solo i Resti nella tabella dei Profili",
        "Vuoi salvare le modifiche fatte alla tabella dei Pannelli",
        "Vuoi salvare le modifiche fatte alla tabella dei Profili",
    };
    scriviDizionario(righe);
    for (int lingua = 2; lingua <= 5; ++lingua) {
        usaLingua(lingua);
        for (const QString& d : intere + composte)
            EXPECT_TRUE(DFT(d).endsWith(u'?')) << lingua << ": " << d.toStdString() << " shows " << DFT(d).toStdString();
    }
}

// The job is one thing with one name in English: "job", in the menus, the
// questions and the file chooser alike, never "order".
TEST_F(Dictionary, OneWordForTheJobInEnglish)
{
    bool letto = false;
    const QStringList righe = readTextLines(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"), &letto);
    ASSERT_TRUE(letto);
    int commesse = 0;
    for (const QString& r : righe) {
        if (!CampoN(r, 0).contains(QLatin1String("commess"), Qt::CaseInsensitive))
            continue;
        ++commesse;
        const QString inglese = CampoN(r, 1);
        EXPECT_TRUE(inglese.contains(QLatin1String("job"), Qt::CaseInsensitive)) << r.toStdString();
        EXPECT_FALSE(inglese.contains(QLatin1String("order"), Qt::CaseInsensitive)) << r.toStdString();
    }
    EXPECT_GT(commesse, 20);
}

// Words a native reader met cut or foreign in the places named: the
// status bar's unit, the printer set-up beside the tax of the same Italian
// word, the sizes and code of the cost window's materials, the find command,
// the question after a file made, the job in the menus.
TEST_F(Dictionary, WordsOfThePlacesAReaderTrippedOn)
{
    controllaNelDizionarioDistribuito({
        {" U.M. ", {" Unit: ", " U.M. ", " Unité\u00a0: ", " Einheit: "}},
        {"Imposta", {"Tax", "Impuesto", "Taxe", "Steuer"}},
        {"L x H", {"W x H", "Ancho x Alto", "L x H", "B x H"}},
        {"H x L", {"H x W", "Alto x Ancho", "H x L", "H x B"}},
        {"Cod.", {"Code", "Cód.", "Code", "Code"}},
        {"Trova succ.", {"Find next", "Buscar sig.", "Rech. suiv.", "Weitersuchen"}},
        {"Lungh.", {"Len.", "Larg.", "Long.", "Länge"}},
        {"Vis. tutti", {"Show all", "Ver todos", "Voir tous", "Alle anz."}},
        {"Max Larghezza", {"Max Width", "Ancho máx.", "Largeur max.", "Max. Breite"}},
        {"Margine Dx", {"Right Margin", "Margen der.", "Marge droite", "Rand rechts"}},
        {"Col.Linee", {"Line Col.", "Col. líneas", "Coul. lignes", "Linienfarbe"}},
        {"Colonna N.", {"Column No.", "Columna núm.", "Colonne num.", "Spalte Nr."}},
        {"Commessa di lavorazione", {"Job", "Pedido de trabajo", "Commande de travail", "Arbeitsauftrag"}},
        {"Commesse di lavorazione...", {"Jobs...", "Pedidos de trabajo...", "Commandes de travail...", "Arbeitsaufträge..."}},
    });
    bool letto = false;
    scriviDizionario(readTextLines(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"), &letto));
    ASSERT_TRUE(letto);
    const QString creato[4] = {"File x.pdf created. Shall I show it?", "Archivo x.pdf creado. ¿Lo muestro?",
                               "Fichier x.pdf créé. Dois-je l'afficher\u00a0?", "Datei x.pdf erstellt. Soll ich sie anzeigen?"};
    for (int lingua = 2; lingua <= 5; ++lingua) {
        usaLingua(lingua);
        EXPECT_EQ(DFT("File ") + "x.pdf" + DFT(" creato") + DFT(". Lo visualizzo"), creato[lingua - 2]);
        EXPECT_EQ(DFTSenso("Imposta", "stampante"),
                  (QStringList{"Setup", "Configurar", "Configurer", "Einrichten"}.at(lingua - 2)));
    }
}

// The results name three amounts besides the cuts: the usable remnants, the
// waste (the areas too small to keep, listed again in the summary's
// "Scarti" column and on the DXF layer "Resti e Scarti") and the sum of
// cuts, remnants and waste. Each language gives each one word of its own:
// every phrase about the waste uses the waste's word, and the sum's caption
// none of the words of its parts, so it does not read as a total of one of
// them ("Verschnitt gesamt" beside "Verschnitt", "Total des déchets"
// beside "Déchets").
TEST_F(Dictionary, TheResultsNameRemnantsWasteAndTheirSumApart)
{
    controllaNelDizionarioDistribuito({
        {"Tagli", {"Cuts", "Cortes", "Coupes", "Schnitte"}},
        {"Resti utilizzabili", {"Usable remnants", "Retales aprovechables", "Chutes réutilisables", "Verwendbare Reststücke"}},
        {"Sfridi", {"Waste", "Desperdicios", "Déchets", "Abfall"}},
        {"Sfrido ", {"Waste ", "Desperdicio ", "Déchet ", "Abfall "}},
        {"Scarti", {"Waste", "Desperdicios", "Déchets", "Abfall"}},
        {"Totale scarti", {"Total scrap", "Total sobrante", "Total hors pièces", "Verschnitt gesamt"}},
    });
    // The stems each language writes the parts with: waste, remnant, cut.
    const QStringList parti[4] = {{"waste", "remnant", "cut"},
                                  {"desperdicio", "retal", "corte"},
                                  {"déchet", "chute", "coupe"},
                                  {"abfall", "rest", "schnitt"}};
    const QStringList frasiDelloSfrido{"Sfridi",
                                       "Scarti",
                                       "Resti e Scarti",
                                       "Resti e gli Scarti",
                                       "i resti e gli sfridi",
                                       "Dare priorità ai resti rispetto agli sfridi",
                                       "Percentuale totale di sfrido",
                                       "Se spuntato nel raggruppamento prende in considerazione solo i Pezzi "
                                       "altrimenti anche i Resti e gli Scarti"};
    const auto parole = [](const QString& t) {
        static const QRegularExpression separa(QStringLiteral("[^\\w]+"),
                                                QRegularExpression::UseUnicodePropertiesOption);
        return t.toLower().split(separa, Qt::SkipEmptyParts);
    };
    const auto usa = [&](const QString& testo, const QString& radice) {
        for (const QString& p : parole(testo))
            if (p.startsWith(radice))
                return true;
        return false;
    };
    for (int lingua = 2; lingua <= 5; ++lingua) {
        usaLingua(lingua);
        const QStringList& radici = parti[lingua - 2];
        for (const QString& f : frasiDelloSfrido)
            EXPECT_TRUE(usa(DFT(f), radici[0])) << lingua << ": " << f.toStdString() << " shows " << DFT(f).toStdString();
        for (const QString& radice : radici)
            EXPECT_FALSE(usa(DFT("Totale scarti"), radice)) << lingua << ": the sum reads as a total of " << radice.toStdString();
    }
}

// The machine exports' commands name their windows too: worded as the other
// titles are ("Export data for CURSAL"), not as a hint saying what a command
// does ("Exports the data ...").
TEST_F(Dictionary, TheMachineExportsAreWordedAsTitles)
{
    controllaNelDizionarioDistribuito({
        {"Esporta i dati per la macchina automatica XSMART",
         {"Export the data for the XSMART automatic machine", "Exportar los datos para la máquina automática XSMART",
          "Exporter les données pour la machine automatique XSMART", "Daten für den Automaten XSMART exportieren"}},
        {"Esporta i dati per la Troncatrice CURSAL",
         {"Export the data for the CURSAL cut-off saw", "Exportar los datos para la tronzadora CURSAL",
          "Exporter les données pour la tronçonneuse CURSAL", "Daten für die Kappsäge CURSAL exportieren"}},
        {"Esporta dati per CURSAL",
         {"Export data for CURSAL", "Exportar datos para CURSAL", "Exporter les données pour CURSAL", "Daten für CURSAL exportieren"}},
    });
}

// The priority column is "Pr." with its dot in every table and report and
// in every language: the stock table writes it so, and the materials table
// and the summary of plans wrote "Pr" beside it.
TEST_F(Dictionary, ThePriorityIsPrWithItsDotEverywhere)
{
    controllaNelDizionarioDistribuito({{"Pr.", {"Pr.", "Pr.", "Pr.", "Pr."}}, {"Pr", {"Pr.", "Pr.", "Pr.", "Pr."}}});
    const QStringList letterali = LetteraliDelProgramma();
    EXPECT_TRUE(letterali.contains(QStringLiteral("Pr."))) << "the sources were not read";
    EXPECT_FALSE(letterali.contains(QStringLiteral("Pr"))) << "a heading \"Pr\" without its dot";
}
