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
// where the Italian has none ("Nr..", "pág..= 24"); and a Spanish question
// opened with "¿" closes with "?" in the same field, since no caller adds it.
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
    const QString punteggiatura = QStringLiteral(".:;,!?");
    const QString segni = QStringLiteral("\"“”()");
    static const QRegularExpression rigaSenso(QStringLiteral("^\\S+ \\([^()]+\\)$"));
    for (const QString& r : righe) {
        const QString italiano = CampoN(r, 0).trimmed();
        const QString nucleo = SeparaContorno(italiano).nucleo;
        const bool senso = rigaSenso.match(italiano).hasMatch();
        for (int lingua = 1; lingua <= 4; ++lingua) {
            const QString t = CampoN(r, lingua).trimmed();
            if (t.isEmpty())
                continue;
            const QChar ultimo = t.back();
            const bool chiudeDomanda = ultimo == u'?' && t.contains(u'¿');
            if (punteggiatura.contains(ultimo) && !chiudeDomanda)
                EXPECT_TRUE(italiano.endsWith(ultimo))
                    << "language " << lingua + 1 << " ends in '" << QString(ultimo).toStdString()
                    << "' the Italian lacks: " << r.toStdString();
            for (const QChar segno : senso ? QString() : segni)
                EXPECT_EQ(t.count(segno), nucleo.count(segno))
                    << "language " << lingua + 1 << " holds '" << QString(segno).toStdString()
                    << "' apart from the Italian: " << r.toStdString();
            EXPECT_EQ(t.count(u'¿'), t.count(u'?')) << "an unclosed question: " << r.toStdString();
            if (t.contains(u'¿'))
                EXPECT_GT(t.lastIndexOf(u'?'), t.lastIndexOf(u'¿')) << r.toStdString();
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
        {5, "Col.Sfondo.", "Hintergrundfarbe."},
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
        {"Dim", {"Size", "Tam", "Taille", "Größe"}},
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
        {"UM 2", {"UM 2", "UM 2", "UM 2", "ME 2"}},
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
