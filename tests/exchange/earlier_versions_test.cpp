// The take-over of data of earlier versions: plan lists, copies by item and
// extension, log and progress, on source trees made in temporary folders.
#include "exchange/earlier_versions.h"

#include "file_lines.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include "foundation/access_control.h"
#include "foundation/paths.h"
#include "foundation/file_system.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace bralvo;
using namespace bralvo::test;

namespace {

// A source tree "Bralvo3/Archivi" (or "Bralvo1" for versions 1 and 2) and the
// folders of this version "Archivi" and "Dati"; names in mixed case as older
// systems left them.
struct Alberi {
    // The folder and its contents vanish when this object is destroyed, so paths from radice()
    // hold only while the Alberi of the test lives, and each test starts from its own fresh tree.
    QTemporaryDir dir;
    QString radice(const QString& rel) const { return QDir(dir.path()).filePath(rel); }

    // Makes the missing parent folders first, because opening a QFile for writing doesn't create
    // them. A file already there is truncated, which lets a test replace the content of one made
    // by the constructor.
    void file(const QString& rel, const QByteArray& testo = "x") const
    {
        const QString p = radice(rel);
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(testo);
    }
    // Lists plain files, without subfolders, sorted by name with capitals before small letters.
    // Expected lists must follow that order: "Tg_Sys.Dat" comes before "lista.Csv".
    QStringList elenco(const QString& rel) const
    {
        return QDir(radice(rel)).entryList(QDir::Files, QDir::Name);
    }

    // Stems and extensions differ in case on purpose, so a search that compares names exactly
    // would miss some of them. No two names in one folder differ by case alone, so the tree is the
    // same on file systems that ignore case. The two material tables hold different text, which
    // shows the version a copy came from.
    Alberi()
    {
        file("Bralvo3/Archivi/CUCINA rossa.PDT");
        file("Bralvo3/Archivi/cucina rossa.pdp");
        file("Bralvo3/Archivi/cucina rossa.LDO");
        file("Bralvo3/Archivi/armadio ii.pdt");
        file("Bralvo3/Archivi/Materiali.tdm", "tabella 3");
        file("Bralvo3/Archivi/Materiali.TdB");
        file("Bralvo3/Archivi/Lastre.PNL");
        file("Bralvo3/Archivi/barre.lnl");
        file("Bralvo3/Archivi/Ordine.ORD");
        file("Bralvo3/Archivi/Ordine.dtc");
        file("Bralvo3/Archivi/Etichetta.ETC");
        file("Bralvo3/Archivi/Param.dat");
        file("Bralvo3/Archivi/Nota.txt"); // not an item of the archives
        // These three lie beside the archive folder, not in it. A run for version 3 is given
        // "Bralvo3/Archivi" as its source and must look one folder up to find them.
        file("Bralvo3/Import.FPI");
        file("Bralvo3/lista.Csv");
        file("Bralvo3/TG_SYS.dat");
        file("Bralvo1/Materiali.DAT", "tabella 1");
        // Both target folders exist but start empty, so whatever elenco() finds there after a run
        // was put there by that run or by the test itself.
        QDir().mkpath(radice("Archivi"));
        QDir().mkpath(radice("Dati"));
    }

    // Fills in the version and the folders only; the plans and the other groups stay unset. A test
    // that adds neither therefore has a run with nothing to do. Any version other than 3 reads
    // from "Bralvo1".
    rImportazioneVersione importazione(int versione) const
    {
        rImportazioneVersione imp;
        imp.versione = versione;
        imp.sorgente = radice(versione == 3 ? "Bralvo3/Archivi" : "Bralvo1");
        imp.destinazione = radice("Archivi");
        imp.cartellaDati = radice("Dati");
        return imp;
    }
};

const std::vector<AltriDatiVersione> kTutti = {AltriDatiVersione::TabellaMateriali, AltriDatiVersione::Pannelli,
                                               AltriDatiVersione::Commesse, AltriDatiVersione::Etichette,
                                               AltriDatiVersione::Altri};

} // namespace

TEST(EarlierVersions, PlanNamesAndFolders)
{
    // Each word gets a capital first letter and small ones after it, except Roman numerals, which
    // are written wholly in capitals. "vite" begins with numeral letters but is no numeral, so it
    // becomes "Vite".
    EXPECT_EQ(NomePianoCapitalizzato("CUCINA rossa"), "Cucina Rossa");
    EXPECT_EQ(NomePianoCapitalizzato("armadio ii XIV vite"), "Armadio II XIV Vite");
    Alberi a;
    // The two .pdt files give the two names, already capitalised and in alphabetical order.
    // "cucina rossa" also has a .pdp and an .LDO file, yet appears once.
    EXPECT_EQ(PianiVersionePrecedente(a.radice("Bralvo3/Archivi")), (QStringList{"Armadio II", "Cucina Rossa"}));
    // The last folder is dropped only when its whole name is "Archivi", in any case and with
    // either separator. A slash at the end of the input leaves one at the end of the result, and
    // "ArchiviVecchi" merely starts with the word, so that path stays as it is.
    for (const auto& [dentro, fuori] : std::vector<std::pair<QString, QString>>{
             {"C:\\Dulm\\Bralvo3\\Archivi", "C:\\Dulm\\Bralvo3"},
             {"/home/u/Bralvo3/archivi/", "/home/u/Bralvo3/"},
             {"/home/u/ArchiviVecchi", "/home/u/ArchiviVecchi"},
         })
        EXPECT_EQ(SenzaArchivi(dentro), fuori) << dentro.toStdString();
}

// The proposals lie under the user's home: the copy of the installation
// where there is one, found whatever the case of its names (a copy from the
// other platform), else the home itself; a whole copied installation chosen
// for version 3 stands for its archive folder.
TEST(EarlierVersions, ProposalsAndChoicesAcceptACopiedInstallation)
{
    Alberi a;
    a.file("Casa/BRALVO3/ARCHIVI/CUCINA.PDT");
    a.file("Casa/bralvo2/Ordine.ord");
    const QString casa = a.radice("Casa");
    // The path comes back as spelled on disk. A path put together from the usual spelling would
    // not open on a file system that distinguishes case.
    EXPECT_EQ(CartellaVersionePrecedente(3, casa), a.radice("Casa/BRALVO3/ARCHIVI"));
    EXPECT_EQ(CartellaVersionePrecedente(2, casa), a.radice("Casa/bralvo2"));
    // The tree has no folder for version 1 under "Casa", so the fallback to the home itself is
    // taken.
    EXPECT_EQ(CartellaVersionePrecedente(1, casa), casa);
    EXPECT_EQ(PianiVersionePrecedente(CartellaVersionePrecedente(3, casa)), QStringList{"Cucina"});

    // The choice is moved down to the archive folder only for version 3 and only where such a
    // folder exists. The next three lines are the cases left alone: the archive chosen directly,
    // the same folder for version 2, and a folder without an archive.
    EXPECT_EQ(SorgenteVersionePrecedente(a.radice("Casa/BRALVO3"), 3), a.radice("Casa/BRALVO3/ARCHIVI"));
    EXPECT_EQ(SorgenteVersionePrecedente(a.radice("Casa/BRALVO3/ARCHIVI"), 3), a.radice("Casa/BRALVO3/ARCHIVI"));
    EXPECT_EQ(SorgenteVersionePrecedente(a.radice("Casa/BRALVO3"), 2), a.radice("Casa/BRALVO3"));
    EXPECT_EQ(SorgenteVersionePrecedente(a.radice("Casa/bralvo2"), 3), a.radice("Casa/bralvo2"));
}

TEST(EarlierVersions, EverythingOfVersionThreeIsCopied)
{
    Alberi a;
    ScriptedDialogs dialogs;
    auto imp = a.importazione(3);
    imp.piani = PianiVersionePrecedente(imp.sorgente);
    imp.altri = kTutti;
    std::vector<std::pair<int, int>> passi;
    // The callback receives the steps done and the total. It stores the pairs in a local vector by
    // reference, which is sound because the calls are over when the import returns.
    const auto esito = ImportaVersionePrecedenteDati(imp, [&](int f, int t) { passi.push_back({f, t}); });

    QStringList archivi;
    // The case of the copied names is not pinned here: they are lowered before the comparison.
    // That changes their order, so they are sorted again. Of the thirteen files in the source
    // folder, "Nota.txt" is the one that must be missing.
    for (const QString& n : a.elenco("Archivi"))
        archivi << n.toLower();
    archivi.sort();
    EXPECT_EQ(archivi, (QStringList{"armadio ii.pdt", "barre.lnl", "cucina rossa.ldo", "cucina rossa.pdp",
                                    "cucina rossa.pdt", "etichetta.etc", "lastre.pnl", "materiali.tdb",
                                    "materiali.tdm", "ordine.dtc", "ordine.ord", "param.dat"}));
    // The files from beside the archive go to the data folder rather than the archives.
    // "TG_SYS.dat" arrives as "Tg_Sys.Dat", while the other two keep their spelling.
    EXPECT_EQ(a.elenco("Dati"), (QStringList{"Import.FPI", "Tg_Sys.Dat", "lista.Csv"}));
    // One step for each plan and one for each other group: 2 + 5 = 7. The last call has to report
    // 7 of 7, or the progress bar would stop short of its end.
    EXPECT_EQ(passi.size(), 7u);
    EXPECT_EQ(passi.back(), std::make_pair(7, 7));
    EXPECT_EQ(esito.log.front(), " > > > > > > Inizio Importazione");
    EXPECT_EQ(esito.log.at(1), "- Importazione Piani di Taglio");
    // Plans are numbered from 1 under their heading, in the order of the list handed in, and
    // appear with the capitalised name rather than the file name.
    EXPECT_EQ(esito.log.at(2), "1 - Armadio II");
    EXPECT_EQ(esito.log.at(3), "2 - Cucina Rossa");
    EXPECT_EQ(esito.log.at(4), "- Tabella Materiali");
    EXPECT_TRUE(esito.log.contains("- Commesse"));
    EXPECT_TRUE(esito.log.contains("- Altri"));
    EXPECT_EQ(esito.log.back(), " > > > > > >   F i n e   < < < < < <");
}

TEST(EarlierVersions, PlanWithOnlyItsPdtCopiesThatFile)
{
    Alberi a;
    ScriptedDialogs dialogs;
    auto imp = a.importazione(3);
    // The plan is asked for by its displayed name, while the file on disk is "armadio ii.pdt", so
    // the lookup has to ignore case. The .pdp and .LDO companions don't exist for this plan, and
    // their absence must not count as an error.
    imp.piani = {"Armadio II"};
    ImportaVersionePrecedenteDati(imp);
    const QStringList copiati = a.elenco("Archivi");
    // This must stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(copiati.size(), 1);
    EXPECT_EQ(copiati.front().toLower(), "armadio ii.pdt");
}

// The old table arrives under this version's name; when it lands on the file
// the materials table was read from, that table must be read again.
TEST(EarlierVersions, VersionOneMaterialsArriveAsTdM)
{
    Alberi a;
    ScriptedDialogs dialogs;
    const QString tabella = a.radice("Archivi/Materiali.TdM");
    // A table of this version is already in place with other content, so the check on the bytes
    // below proves that it was overwritten and not merely left there.
    a.file("Archivi/Materiali.TdM", "tabella 4");
    auto imp = a.importazione(1);
    imp.altri = {AltriDatiVersione::TabellaMateriali};
    const auto esito = ImportaVersionePrecedenteDati(imp);
    EXPECT_EQ(BytesFile(tabella), "tabella 1");
    // A single file means that "Materiali.DAT" was renamed on the way and no second copy stayed
    // under the old name.
    EXPECT_EQ(a.elenco("Archivi"), QStringList{"Materiali.TdM"});
    // The table's path is compared without regard to case, as the lower-case spelling shows. The
    // .TdB file was not part of this run, so it asks for no reload.
    EXPECT_TRUE(MaterialiDaRicaricare(esito, a.radice("archivi/materiali.tdm")));
    EXPECT_FALSE(MaterialiDaRicaricare(esito, a.radice("Archivi/Materiali.TdB")));
}

TEST(EarlierVersions, SourceEqualToDestinationCopiesNothing)
{
    Alberi a;
    ScriptedDialogs dialogs;
    auto imp = a.importazione(3);
    // A copy that clears its target before writing would destroy the source here, as both are the
    // same file. The run must recognise this and report nothing as copied.
    imp.destinazione = imp.sorgente;
    imp.piani = PianiVersionePrecedente(imp.sorgente);
    imp.altri = {AltriDatiVersione::TabellaMateriali, AltriDatiVersione::Pannelli};
    const QStringList prima = a.elenco("Bralvo3/Archivi");
    const auto esito = ImportaVersionePrecedenteDati(imp);
    EXPECT_TRUE(esito.copiati.isEmpty());
    EXPECT_EQ(a.elenco("Bralvo3/Archivi"), prima);
}

TEST(EarlierVersions, EmptyRunEndsAtOnceWithTheBarAtItsEnd)
{
    Alberi a;
    ScriptedDialogs dialogs;
    auto imp = a.importazione(3);
    imp.sorgente = a.radice("Archivi"); // no plans there
    imp.piani = PianiVersionePrecedente(imp.sorgente);
    EXPECT_FALSE(ImportazionePossibile(imp));
    std::vector<int> posizioni;
    // With nothing to copy the callback still comes exactly once, and the position worked out from
    // its arguments is the full 100. Without that call a progress bar would stay at its start.
    const auto esito = ImportaVersionePrecedenteDati(
        imp, [&](int f, int t) { posizioni.push_back(PosizioneAvanzamento(f, t, 100)); });
    EXPECT_EQ(posizioni, std::vector<int>{100});
    EXPECT_EQ(esito.log.size(), 3);
    // Positions are rounded to the nearest whole number: 1 of 3 on a scale of 100 is 33.3 and
    // gives 33, 2 of 3 is 66.7 and gives 67, where truncation would give 66.
    EXPECT_EQ(PosizioneAvanzamento(1, 3, 100), 33);
    EXPECT_EQ(PosizioneAvanzamento(2, 3, 100), 67);
}

TEST(EarlierVersions, FailedCopyIsReportedAndTheRunGoesOn)
{
    Alberi a;
    auto imp = a.importazione(3);
    // A folder where the copy of "Lastre.PNL" must go makes that copy fail.
    QDir().mkpath(a.radice("Archivi/Lastre.PNL"));
    imp.altri = {AltriDatiVersione::Pannelli, AltriDatiVersione::Etichette};
    ScriptedDialogs dialogs;
    dialogs.expectError("Nella copia sul file: ");
    const auto esito = ImportaVersionePrecedenteDati(imp);
    // "barre.lnl" belongs to the same group as the failed file and the label file to the next one,
    // so the run must go on both within a group and between groups.
    EXPECT_TRUE(QFile::exists(a.radice("Archivi/barre.lnl")));
    EXPECT_TRUE(QFile::exists(a.radice("Archivi/Etichetta.ETC")));
}

// While the access control is on, the users file and the access log of the
// earlier version ("Altri" copies every ".Dat" file) would replace the rights
// the administrator set: another user's run leaves them out and says so;
// the administrator's replaces them only once confirmed; without the control
// they are copied as every other file.
TEST(EarlierVersions, TheUsersFileAndTheAccessLogStayTheAdministrators)
{
    // Declared first and so destroyed last, after the temporary home. The test changes the globals
    // TabellaUtenti, Ultimo and FinestraLogin.
    ProgramStateGuard stato;
    TempHome home;
    QDir().mkpath(CartellaArchivi());
    const QString sorgente = home.path() + QStringLiteral("Bralvo3/Archivi/");
    QDir().mkpath(sorgente);
    // The three files share one content that differs from anything the test puts in the
    // destination, so equal bytes afterwards mean the file was replaced. "BRVLOG.DAT" is spelled
    // unlike this version's "BrvLog.dat" and must still be recognised as the access log.
    for (const char* nome : {"BrvPkey.dat", "BRVLOG.DAT", "Param.dat"}) {
        QFile f(sorgente + QString::fromLatin1(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("di MARIO\r\n");
    }
    TabellaUtenti = {};
    TabellaUtenti.Utenti[0].Utente = QStringLiteral("MARIO");
    TabellaUtenti.Utenti[0].Password = QStringLiteral("M");
    TabellaUtenti.PasswordAmministratore = QStringLiteral("CAMBIATA");
    TabellaUtenti.ControlloAttivo = true;
    // A file that can't be opened reads as empty, which never equals the non-empty contents
    // expected below.
    const auto leggi = [](const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString log = FileArchivi(QStringLiteral("BrvLog.dat"));

    const struct {
        const char* caso;
        const char* utente;
        bool controllo;
        // As the case names show, 1 is the answer that confirms and 2 the one that refuses.
        int domande; // -1: none asked; else the answer to each
        bool sostituiti;
    } casi[] = {
        {"another user", "MARIO", true, -1, false},
        {"the administrator says no", "AMMINISTRATORE", true, 2, false},
        {"the administrator confirms", "AMMINISTRATORE", true, 1, true},
        {"no access control", "MARIO", false, -1, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Ultimo.ControlloAccessi = c.controllo;
        TabellaUtenti.ControlloAttivo = c.controllo;
        {
            // The guard object lives only in this block. The import further down must run without
            // it, otherwise the test would not exercise the protection.
            const ProtectedFileWrite preparazione;
            // Earlier cases leave their copies behind. Without these removals an old "Param.dat"
            // would satisfy the check on the new one, and the users file is saved again because a
            // confirmed run has replaced it.
            QFile::remove(log);
            QFile::remove(FileArchivi(QStringLiteral("Param.dat")));
            ASSERT_TRUE(SalvaFileUtenti());
        }
        // logged in as the program's start asks it
        const QString utente = QString::fromLatin1(c.utente);
        // The function keeps a reference to the local name, so it is cleared right after the
        // login, before that name goes out of scope.
        FinestraLogin = [&utente](QString& nome, QString& password, bool) {
            nome = utente;
            password = utente == QLatin1String("MARIO") ? QStringLiteral("M") : QStringLiteral("CAMBIATA");
            return true;
        };
        ASSERT_TRUE(LoginUtente(false));
        FinestraLogin = {};
        {
            const ProtectedFileWrite preparazione;
            // Written after the login, so the log holds exactly this one line whatever the login
            // itself may have recorded.
            ASSERT_TRUE(writeTextFile(log, {QStringLiteral("Inizio: AMMINISTRATORE")}));
        }
        const QByteArray utenti = leggi(FileUtenti());
        ScriptedDialogs dialogs;
        // Each question must name its file in the source's spelling, the log first and then the
        // users file. Where none is scripted, the decision is made without asking.
        if (c.domande >= 0)
            dialogs.expectQuestion(QStringLiteral("BRVLOG.DAT"), c.domande).expectQuestion(QStringLiteral("BrvPkey.dat"), c.domande);
        rImportazioneVersione imp;
        imp.sorgente = sorgente;
        imp.destinazione = CartellaArchivi();
        imp.cartellaDati = home.path() + QStringLiteral("Dati");
        imp.altri = {AltriDatiVersione::Altri};
        const auto esito = ImportaVersionePrecedenteDati(imp);
        EXPECT_TRUE(dialogs.allAnswered());
        // This holds in all four cases: a refusal concerns the single protected file and not the
        // whole group.
        EXPECT_EQ(leggi(FileArchivi(QStringLiteral("Param.dat"))), QByteArray("di MARIO\r\n"));
        if (c.sostituiti) {
            EXPECT_EQ(leggi(FileUtenti()), QByteArray("di MARIO\r\n"));
            EXPECT_EQ(leggi(log), QByteArray("di MARIO\r\n"));
            EXPECT_TRUE(esito.esclusi.isEmpty());
        } else {
            EXPECT_EQ(leggi(FileUtenti()), utenti);
            EXPECT_EQ(leggi(log), QByteArray("Inizio: AMMINISTRATORE\r\n"));
            EXPECT_EQ(esito.log.filter(QStringLiteral("Non importato, riservato all'Amministratore: ")),
                      (QStringList{"Non importato, riservato all'Amministratore: BRVLOG.DAT",
                                   "Non importato, riservato all'Amministratore: BrvPkey.dat"}));
            // Excluded files take no number, so "Param.dat" is number 1. The filter doesn't match
            // the group's heading, because that begins with its dash and has no space before it.
            EXPECT_EQ(esito.log.filter(QStringLiteral(" - ")), QStringList{"1 - Param.dat"});
        }
    }
}
