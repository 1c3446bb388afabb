// Named configurations without a window: what the dialog lists and finds,
// which commands it offers, the names and paths it hands back, deleting with
// the companion files, the font size and the window height, and the shared
// open and save dialogs answered by it when the platform dialogs are off. A
// scripted window stands in for the real one; questions are answered through
// scripted dialogs.
#include "foundation/file_choice.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/named_config.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <QDir>

#include <functional>

using namespace bralvo;
using namespace bralvo::test;

namespace {

// Fixture shared by the tests below. Some build the dialog state directly through carica or a
// RichiestaConfigurazioni and drive it by hand; others install a callback through finestra and
// call the public functions, which pass the state to that callback and turn its answer into a
// path. FileScelto is program-wide, so it is cleared before and after each test.
class NamedConfig : public ::testing::Test {
protected:
    void SetUp() override { FileScelto.clear(); }
    void TearDown() override
    {
        // The installed callback captures this fixture, so it must be dropped before the fixture
        // is destroyed; otherwise a later opening would call into a dead object.
        ImpostaFinestraConfigurazioni({});
        FileScelto.clear();
    }

    // Creates files in the data folder (names as given, exact case).
    void crea(const QStringList& nomi) const
    {
        // ASSERT_TRUE leaves only this helper when a write fails. The test itself goes on and then
        // fails on its own expectations.
        for (const QString& nome : nomi)
            ASSERT_TRUE(writeTextFile(Cartelle.Dati + nome, {QStringLiteral("x")}));
    }
    bool esiste(const QString& nome) const { return QFile::exists(Cartelle.Dati + nome); }

    // The window stands in as `azione`, which acts on the state and answers.
    void finestra(std::function<EsitoConfigurazioni(GestioneConfigurazioni&)> azione)
    {
        // The action is captured by value because the callback outlives this call. What the action
        // itself captures by reference, such as a local of the test, has to live until the last
        // opening.
        ImpostaFinestraConfigurazioni([this, azione](GestioneConfigurazioni& stato) {
            ++aperture;
            return azione(stato);
        });
    }

    // Builds the state without passing through the installed window, so aperture does not change.
    // Fields other than the extension keep their defaults.
    static GestioneConfigurazioni carica(const QString& est = QStringLiteral("~02"))
    {
        RichiestaConfigurazioni r;
        r.Estensione = est;
        return GestioneConfigurazioni(r);
    }

    // Members are destroyed in reverse order of declaration, so home goes last, after the state
    // guard and the scripted dialogs.
    TempHome home;
    ProgramStateGuard state;
    ScriptedDialogs dialoghi;
    int aperture = 0;
};

TEST_F(NamedConfig, ListsOneKindByTitleCasedNameSortedAndCountsThem)
{
    // Extensions are matched in any case; other kinds and names that only
    // end like the extension stay out.
    crea({"zeta.~02", "Alfa beta.~02", "MEDIO.~02", "altro.~03", "nome~02", "Piano.pdt"});
    crea({"sotto.~02"});
    // Changes only the case of the name on disk, so the list must turn an all-capitals name into
    // "Sotto".
    QDir(Cartelle.Dati).rename("sotto.~02", "SOTTO.~02");
    const GestioneConfigurazioni s = carica();
    EXPECT_EQ(s.voci(), QStringList({"Alfa Beta", "Medio", "Sotto", "Zeta"}));
    // The count is that of the listed entries, and the blanks around the text belong to the title.
    EXPECT_EQ(s.titoloElenco(), " Elenco  (4) ");
    EXPECT_TRUE(s.ricercaVisibile());
    EXPECT_EQ(s.selezione(), -1);
    EXPECT_TRUE(carica("~05").voci().isEmpty());
}

// The search ignores case: "legno" finds both "Legno.~02" and "Legno chiaro.~02". The count in the
// title follows the filtered list, so it drops to 0 although three files exist, and an empty
// search brings all three back.
TEST_F(NamedConfig, SearchFiltersByFileNameAndStaysVisibleWhenNothingMatches)
{
    crea({"Legno.~02", "Vetro.~02", "Legno chiaro.~02"});
    GestioneConfigurazioni s = carica();
    s.impostaRicerca("legno");
    EXPECT_EQ(s.voci(), QStringList({"Legno", "Legno Chiaro"}));
    s.impostaRicerca("xyz");
    EXPECT_TRUE(s.voci().isEmpty());
    // If the box hid along with the last match, the user could no longer change the text that
    // emptied the list.
    EXPECT_TRUE(s.ricercaVisibile());
    EXPECT_EQ(s.titoloElenco(), " Elenco  (0) ");
    s.impostaRicerca("");
    EXPECT_EQ(s.voci().size(), 3);

    // A single entry and no search: the search box hides.
    QFile::remove(Cartelle.Dati + "Vetro.~02");
    QFile::remove(Cartelle.Dati + "Legno chiaro.~02");
    EXPECT_FALSE(carica().ricercaVisibile());
}

// Storing needs a name and loading needs a selected row before the action is offered. With no
// caption or title in the request, the mode decides the caption and a general title is used.
TEST_F(NamedConfig, CommandsFollowModeNameSelectionAndBoxes)
{
    crea({"A.~02", "B.~02", "C.~02"});
    RichiestaConfigurazioni r;
    r.Estensione = "~02";
    r.Memorizza = true;
    GestioneConfigurazioni memo(r);
    EXPECT_FALSE(memo.azioneVisibile());
    memo.impostaNome("nuovo");
    EXPECT_TRUE(memo.azioneVisibile());
    // A typed name is not a selection, so there is nothing to delete yet.
    EXPECT_FALSE(memo.cancellaVisibile());
    EXPECT_FALSE(memo.caricaSistemaVisibile());
    EXPECT_EQ(memo.didascaliaAzione(), "Memorizza");

    r.Memorizza = false;
    r.DialogoSistema = true;
    GestioneConfigurazioni s(r);
    EXPECT_EQ(s.didascaliaAzione(), "Seleziona");
    EXPECT_EQ(s.titoloFinestra(), "Gestione configurazioni");
    EXPECT_TRUE(s.caricaSistemaVisibile());
    s.impostaNome("typed");
    EXPECT_FALSE(s.azioneVisibile()); // load mode needs a selection

    // The first three fields are set on the state and the rest is expected from it; visibile2 is
    // whether the box for the preceding rows shows.
    struct Caso {
        int selezione;
        bool conferma;
        bool precedenti;
        bool cancella, visibile2;
        const char* suggerimento;
    };
    // The box for the preceding rows shows only with confirmation off and a row above the selected
    // one. Its flag changes the hint only while the box shows: in the second row the flag is on at
    // index 2, yet confirmation is on too, so the hint still speaks of one row.
    const Caso casi[] = {
        {0, true, false, true, false, "Cancella la riga evidenziata"},
        {2, true, true, true, false, "Cancella la riga evidenziata"},
        {0, false, true, true, false, "Cancella la riga evidenziata"}, // the first entry has none before it
        {2, false, false, true, true, "Cancella la riga evidenziata"},
        {2, false, true, true, true,
         "Cancella la riga evidenziata e tutte le righe che la precedono nella lista"},
    };
    for (const Caso& c : casi) {
        s.seleziona(c.selezione);
        s.confermaCancellazione = c.conferma;
        s.cancellaPrecedenti = c.precedenti;
        EXPECT_TRUE(s.azioneVisibile());
        EXPECT_EQ(s.cancellaVisibile(), c.cancella);
        EXPECT_EQ(s.precedentiVisibile(), c.visibile2) << c.selezione << c.conferma;
        EXPECT_EQ(s.suggerimentoCancella(), c.suggerimento);
    }
    // The last case selected index 2, so "C" has replaced the "typed" entered earlier.
    EXPECT_EQ(s.nome(), "C"); // a picked entry fills the name
}

// The name "prova uno!" loses its exclamation mark, becomes "Prova Uno" and is joined to the data
// folder and the extension. The file need not exist, since storing only chooses a path.
TEST_F(NamedConfig, StoringCleansAndTitleCasesTheTypedName)
{
    finestra([](GestioneConfigurazioni& s) {
        EXPECT_TRUE(s.memorizza());
        s.impostaNome("prova uno!");
        return EsitoConfigurazioni::Azione;
    });
    const QString percorso = ConfigurazioneDaMemorizzare("~02");
    EXPECT_EQ(percorso, Cartelle.Dati + "Prova Uno.~02");
    EXPECT_EQ(FileScelto, percorso);
    EXPECT_EQ(aperture, 1);
}

TEST_F(NamedConfig, DefaultNameShowsWithoutFolderAndExtension)
{
    QString mostrato;
    // The name is noted while the dialog is open, because cancelling returns an empty path that
    // would say nothing about it.
    finestra([&](GestioneConfigurazioni& s) {
        mostrato = s.nome();
        return EsitoConfigurazioni::Annullato;
    });
    // The fourth argument allows the platform dialog and the fifth selects store mode.
    EXPECT_EQ(ScegliFileConfigurazione("", Cartelle.Dati + "lavoro di prova.~02", "", false, true, "", "", "~02"),
              "");
    EXPECT_EQ(mostrato, "Lavoro di Prova");
}

TEST_F(NamedConfig, BlankCancelledOrUnusableNamesChooseNothing)
{
    // An old value is planted first, so that finding FileScelto empty proves the failed choice
    // cleared it.
    FileScelto = "vecchio";
    EXPECT_EQ(ConfigurazioneDaCaricare("~02"), ""); // no window installed
    EXPECT_TRUE(FileScelto.isEmpty());

    // The third name is not blank as typed, but nothing is left of it after cleaning, so it counts
    // as no name.
    for (const char* nome : {"", "   ", "!!?"}) {
        finestra([nome](GestioneConfigurazioni& s) {
            s.impostaNome(nome);
            return EsitoConfigurazioni::Azione;
        });
        FileScelto = "vecchio";
        EXPECT_EQ(ConfigurazioneDaMemorizzare("~02"), "") << nome;
        EXPECT_TRUE(FileScelto.isEmpty());
    }
    // Even a usable name is ignored when the dialog is cancelled.
    finestra([](GestioneConfigurazioni& s) {
        s.impostaNome("buono");
        return EsitoConfigurazioni::Annullato;
    });
    EXPECT_EQ(ConfigurazioneDaMemorizzare("~02"), "");
}

// The list shows "Turno di Notte", but the path must carry the name as it is on disk. A path
// rebuilt from the shown text would miss the file on a case-sensitive file system.
TEST_F(NamedConfig, LoadingGivesTheExistingFileWhateverItsCase)
{
    crea({"turno di notte.~16"});
    finestra([](GestioneConfigurazioni& s) {
        EXPECT_EQ(s.voci(), QStringList({"Turno di Notte"}));
        s.seleziona(0);
        return EsitoConfigurazioni::Azione;
    });
    EXPECT_EQ(ConfigurazioneDaCaricare("~16"), Cartelle.Dati + "turno di notte.~16");
}

TEST_F(NamedConfig, OtherFolderTitleAndActionCaption)
{
    ASSERT_TRUE(QDir().mkpath(Cartelle.Dati + "Archivi"));
    ASSERT_TRUE(writeTextFile(Cartelle.Dati + "Archivi/Rovere.~04", {"x"}));
    finestra([](GestioneConfigurazioni& s) {
        EXPECT_EQ(s.titoloFinestra(), "Preventivo da Caricare");
        EXPECT_EQ(s.didascaliaAzione(), "Carica");
        EXPECT_EQ(s.voci(), QStringList({"Rovere"}));
        s.seleziona(0);
        return EsitoConfigurazioni::Azione;
    });
    // The leading dot in ".Archivi" places the folder under the data folder. This call returns
    // only whether something was chosen; the path is left in FileScelto.
    EXPECT_TRUE(FinestraConfigurazioni("Preventivo da Caricare", "Carica", "", false, false, "", "", "~04",
                                       ".Archivi"));
    EXPECT_EQ(FileScelto, QDir::toNativeSeparators(Cartelle.Dati + "Archivi/Rovere.~04"));
}

TEST_F(NamedConfig, PlatformDialogOnlyWhenAllowedInLoadMode)
{
    finestra([](GestioneConfigurazioni&) { return EsitoConfigurazioni::DialogoSistema; });
    // The scripted answer has no extension, so the one asked for must be added: "scelto" becomes
    // "scelto.~03".
    dialoghi.expectOpenFile(Cartelle.Dati + "altrove/scelto");
    EXPECT_TRUE(ScegliFileConfigurazione("", "", "", true, false, "", "", "~03") != "");
    EXPECT_EQ(FileScelto, QDir::toNativeSeparators(Cartelle.Dati + "altrove/scelto.~03"));
    ASSERT_EQ(dialoghi.shown().size(), 1);
    EXPECT_TRUE(dialoghi.shown()[0].endsWith("|File (*.~03)")) << dialoghi.shown()[0].toStdString();

    // Cancelled there: nothing chosen. Not allowed, or in store mode: no
    // dialog at all.
    dialoghi.expectOpenFile("");
    EXPECT_EQ(ScegliFileConfigurazione("", "", "", true, false, "", "", "~03"), "");
    EXPECT_EQ(ScegliFileConfigurazione("", "", "", false, false, "", "", "~03"), "");
    EXPECT_EQ(ScegliFileConfigurazione("", "", "", true, true, "", "", "~03"), "");
}

// Companions are the files with the same base name and the extensions listed between bars. Answer
// 2 declines the question and leaves everything in place; answer 1 deletes.
TEST_F(NamedConfig, DeletingOneEntryAsksAndTakesItsCompanions)
{
    crea({"Uno.pdt", "Uno.pdp", "Uno.pdo", "Due.pdt", "Due.pdp", "Tre.pdt"});
    RichiestaConfigurazioni r;
    r.Estensione = "pdt";
    r.Compagne = "pdp|pdo";
    GestioneConfigurazioni s(r);
    ASSERT_EQ(s.voci(), QStringList({"Due", "Tre", "Uno"}));

    EXPECT_FALSE(s.cancella()); // nothing selected: no question, nothing deleted

    s.seleziona(2);
    dialoghi.expectQuestion("Confermi cancellazione \"Uno\"", 2);
    EXPECT_FALSE(s.cancella());
    EXPECT_TRUE(esiste("Uno.pdt"));

    dialoghi.expectQuestion("Confermi cancellazione \"Uno\"", 1);
    EXPECT_TRUE(s.cancella());
    for (const char* f : {"Uno.pdt", "Uno.pdp", "Uno.pdo"})
        EXPECT_FALSE(esiste(f)) << f;
    EXPECT_TRUE(esiste("Due.pdp"));
    EXPECT_EQ(s.voci(), QStringList({"Due", "Tre"}));
    // Index 2 was the last of three entries, so with two left it is pulled back to 1.
    EXPECT_EQ(s.selezione(), 1); // the same index, kept within the list

    s.confermaCancellazione = false;
    s.seleziona(0);
    EXPECT_TRUE(s.cancella()); // no question asked
    EXPECT_EQ(s.voci(), QStringList({"Tre"}));
    EXPECT_TRUE(dialoghi.allAnswered());
}

// With the preceding rows included, the question comes even though confirmation is off. Index 2
// means three entries, counted in the sorted list and not in the order of creation: a, b and c go,
// d stays.
TEST_F(NamedConfig, DeletingTheThirdWithThoseBeforeIt)
{
    crea({"d.~01", "b.~01", "a.~01", "c.~01"});
    GestioneConfigurazioni s = carica("~01");
    s.confermaCancellazione = false;
    s.cancellaPrecedenti = true;
    s.seleziona(2);
    dialoghi.expectQuestion("Confermi la cancellazione dei primi 3 elementi", 2);
    EXPECT_FALSE(s.cancella());
    EXPECT_EQ(s.voci().size(), 4);

    dialoghi.expectQuestion("Confermi la cancellazione dei primi 3 elementi", 1);
    EXPECT_TRUE(s.cancella());
    EXPECT_EQ(s.voci(), QStringList({"D"}));
    EXPECT_EQ(s.selezione(), 0);
    for (const char* f : {"a.~01", "b.~01", "c.~01"})
        EXPECT_FALSE(esiste(f)) << f;
}

TEST_F(NamedConfig, FontSizeStaysWithinSixAndThirtyTwoAndIsKept)
{
    // A stored size outside the range is replaced by the default, not cut to the nearest limit,
    // which would give 32.
    Ultimo.DimensioneCaratteriConfigurazioni = 40;
    GestioneConfigurazioni s = carica();
    EXPECT_EQ(s.caratteri(), CaratteriConfigurazioniPredefiniti);
    EXPECT_TRUE(s.ingrandisci());
    EXPECT_EQ(Ultimo.DimensioneCaratteriConfigurazioni, 10);
    EXPECT_EQ(s.suggerimentoIngrandisci(), "Ingrandisce le scritte (10)");
    EXPECT_EQ(s.suggerimentoRiduci(), "Riduce le scritte (10)");
    EXPECT_TRUE(s.impostaCaratteri(32));
    // At a limit the step is refused and reported as false, so the caller can tell that nothing
    // changed.
    EXPECT_FALSE(s.ingrandisci());
    EXPECT_TRUE(s.impostaCaratteri(6));
    EXPECT_FALSE(s.riduci());
    EXPECT_EQ(s.caratteri(), 6);
    EXPECT_EQ(carica().caratteri(), 6); // the next dialog starts with it
}

TEST_F(NamedConfig, WindowHeightFollowsTheListWithinTheScreen)
{
    struct Caso {
        int voci, alto, schermo, atteso;
    };
    // The first row would need (0 + 2) x 16 + 70 + 42 = 144 and is raised to 270. The last needs
    // 224, is raised to the same least height and then cut to 300 - 60 = 240, so the limit of the
    // screen wins over the least height.
    const Caso casi[] = {
        {0, 100, 1000, 270},   // a short list: the least height
        {20, 50, 1000, 464},   // (20 + 2) x 16 + 70 + 42
        {100, 50, 1000, 840},  // cut to the bottom less 60, below 90 %
        {100, 0, 1000, 900},   // 90 % of the screen
        {100, 600, 1000, 270}, // placed low: not below the least height
        {5, 0, 300, 240},      // a tiny screen: never taller than it less 60
    };
    for (const Caso& c : casi)
        EXPECT_EQ(AltezzaFinestraConfigurazioni(c.voci, 15, 70, c.alto, c.schermo), c.atteso)
            << c.voci << " " << c.alto;
}

TEST_F(NamedConfig, SharedFileDialogsUseItWhenThePlatformDialogsAreOff)
{
    crea({"Lista.ord", "Piano.pdt"});
    RichiestaConfigurazioni vista;
    finestra([&](GestioneConfigurazioni& s) {
        vista = s.richiesta();
        EXPECT_EQ(QDir::cleanPath(s.cartella()), QDir::cleanPath(Cartelle.Dati));
        if (s.memorizza())
            s.impostaNome("lista nuova");
        else
            s.seleziona(0);
        return EsitoConfigurazioni::Azione;
    });
    DirLavoro.DialoghiSistema = false;
    EXPECT_TRUE(ScegliFile("Salva Commessa", "", "lista", "", "ord", "", "", true));
    EXPECT_EQ(FileScelto, Cartelle.Dati + "Lista Nuova.ord");
    EXPECT_TRUE(vista.Memorizza);
    EXPECT_FALSE(vista.DialogoSistema);
    EXPECT_EQ(vista.Titolo, "Salva Commessa");
    EXPECT_EQ(vista.NomePredefinito, "lista");

    // Only "Piano.pdt" has this extension, so index 0 is that file. Loading also offers the
    // platform dialog from inside the window, which storing did not.
    EXPECT_TRUE(ScegliFile("Apri Piano", "Apri", "", "", "pdt", "", "pdp|pdo", false));
    EXPECT_EQ(FileScelto, Cartelle.Dati + "Piano.pdt");
    EXPECT_FALSE(vista.Memorizza);
    EXPECT_TRUE(vista.DialogoSistema);
    EXPECT_EQ(vista.Azione, "Apri");
    EXPECT_EQ(vista.Compagne, "pdp|pdo");
    EXPECT_EQ(aperture, 2);

    // With the platform dialogs on, the platform dialog answers.
    DirLavoro.DialoghiSistema = true;
    dialoghi.expectOpenFile(Cartelle.Dati + "x.ord");
    EXPECT_TRUE(ScegliFile("Apri", "", "", "", "ord", "", "", false));
    EXPECT_EQ(aperture, 2);
}

} // namespace
