// The working-folders rules: which confirmations make the main window reload,
// the defaults of the fields against the folders present on disk, and what
// "OK" stores (lines 1, 4 and 7 of "DirLavoro.DAT" at once, the export
// folder at close), including the photo and history folders that follow the
// archive folder and a settings file that cannot be written.
#include "settings/working_folders.h"

#include "foundation/access_control.h"
#include "foundation/folders.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/settings_startup.h"
#include "foundation/text_file.h"
#include "program_state.h"
#include "restricted_user.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// Splitting on CR LF puts line n at index n - 1, and a file that ends with CR LF gives one more,
// empty, element at the end. Latin-1 maps each byte to one character, so comparing two such lists
// compares the bytes as well.
QStringList righe(const TempHome& home, const QString& file)
{
    return QString::fromLatin1(home.readBytes(file)).split(QStringLiteral("\r\n"));
}

} // namespace

// The comparison is of the text, not of the folder it names: ".Archivi\" against ".Archivi" counts
// as a change, and so does a different case. The export folder is left out of it.
TEST(WorkingFolders, OnlyArchivePdfOrDxfTextChangesCount)
{
    const rCampiCartelle prima{".Archivi", ".Archivi\\Pdf", ".Archivi\\Dxf", ".Archivi\\Export"};
    struct Caso {
        const char* nome;
        rCampiCartelle dopo;
        bool cambiate;
    };
    // Every row after the first differs from "prima" in one field, so a failure points at the
    // field that was wrongly counted or wrongly ignored.
    const Caso casi[] = {
        {"nothing", prima, false},
        {"export only", {".Archivi", ".Archivi\\Pdf", ".Archivi\\Dxf", "/tmp/altrove"}, false},
        {"trailing separator", {".Archivi\\", ".Archivi\\Pdf", ".Archivi\\Dxf", ".Archivi\\Export"}, true},
        {"pdf", {".Archivi", ".Pdf", ".Archivi\\Dxf", ".Archivi\\Export"}, true},
        {"dxf", {".Archivi", ".Archivi\\Pdf", "", ".Archivi\\Export"}, true},
        {"case", {".archivi", ".Archivi\\Pdf", ".Archivi\\Dxf", ".Archivi\\Export"}, true},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(CartelleCambiate(prima, k.dopo), k.cambiate) << k.nome;
}

// CartellaDaMemorizzare takes the typed text first and the stored one second. When the typed text
// equals the shown form of the stored one, the stored spelling comes back: ".Archivi/Pdf" over
// ".Archivi\Pdf" gives ".Archivi\Pdf". Another text is stored as typed, so ".Archivi/Stampe" keeps
// its slash.
TEST(WorkingFolders, ShownFoldersUseSlashesAndUntouchedOnesKeepTheirStoredSpelling)
{
    struct Caso {
        const char* memorizzata;
        const char* mostrata;
        const char* digitata;
        const char* daMemorizzare;
    };
    const Caso casi[] = {
        {".Archivi\\Pdf", ".Archivi/Pdf", ".Archivi/Pdf", ".Archivi\\Pdf"},
        {".Archivi\\Pdf", ".Archivi/Pdf", ".Archivi/Stampe", ".Archivi/Stampe"},
        {"/home/u/Archivi", "/home/u/Archivi", "/home/u/Archivi", "/home/u/Archivi"},
        {"", "", ".Archivi\\Dxf", ".Archivi\\Dxf"},
    };
    for (const Caso& k : casi) {
        EXPECT_EQ(CartellaMostrata(k.memorizzata), k.mostrata) << k.memorizzata;
        EXPECT_EQ(CartellaDaMemorizzare(k.digitata, k.memorizzata), k.daMemorizzare) << k.digitata;
    }
}

TEST(WorkingFolders, DefaultsFollowTheSubfoldersPresent)
{
    TempHome home;
    // The subfolder is appended without a separator, so this path has to end with one.
    const QString dati = Cartelle.Dati;
    // "Dxf" is the one subfolder made under the archive folder, so the "Pdf" row has to fall back
    // to the archive text itself.
    ASSERT_TRUE(QDir().mkpath(dati + QStringLiteral("Archivi/Dxf")));
    // A folder apart from the data folder, removed when the test ends. Its path has no separator
    // at the end, hence the "/" before "Export".
    QTemporaryDir fuori;
    ASSERT_TRUE(QDir().mkpath(fuori.path() + QStringLiteral("/Export")));
    const QString esterno = fuori.path();
    struct Caso {
        const char* nome;
        QString archivio, sotto, atteso;
    };
    // A leading dot stands for the data folder: "Archivi/Dxf" found below it is given back as
    // ".Archivi/Dxf". An archive folder elsewhere keeps its absolute path, with the subfolder
    // added when it exists.
    const Caso casi[] = {
        {"pdf missing: the archive text", ".Archivi", "Pdf", ".Archivi"},
        {"dxf present: relative to the data folder", ".Archivi", "Dxf", ".Archivi/Dxf"},
        {"outside the data folder, missing", esterno, "Pdf", esterno},
        {"outside the data folder, present", esterno, "Export", esterno + "/Export"},
    };
    // On Windows the default may come with backslashes, which this call turns into slashes; on
    // other systems it leaves the text alone.
    for (const Caso& k : casi)
        EXPECT_EQ(QDir::fromNativeSeparators(CartellaPredefinita(k.archivio, k.sotto)), k.atteso) << k.nome;
    EXPECT_EQ(ArchivioPredefinito(), QStringLiteral(".Archivi"));
}

TEST(WorkingFolders, ConfirmStoresFoldersAndMovesPhotosAndHistory)
{
    ProgramStateGuard stato;
    TempHome home;
    CaricaDirLavoro();
    // The file is written by the program first, so that the lines read next are a baseline in its
    // own format and later differences come from the confirmations alone.
    ASSERT_TRUE(SalvaDirLavoro());
    const QStringList prima = righe(home, QStringLiteral("Dati/Sys/DirLavoro.DAT"));
    const QString esportaPrima = Cartelle.Export;

    // The fields start from the folders in force, so a confirmation differs from them just where
    // the test edits a field.
    rCampiCartelle campi = CampiCartelle();
    campi.Export = QStringLiteral(".AltroExport");
    // False means no reload. The new export folder is in force in memory at once, while the file
    // must still equal the baseline line for line.
    EXPECT_FALSE(ConfermaCartelle(campi));
    EXPECT_EQ(Cartelle.Export, QStringLiteral(".AltroExport"));
    EXPECT_EQ(righe(home, QStringLiteral("Dati/Sys/DirLavoro.DAT")), prima);

    // "campi" still holds ".AltroExport", which is in force by now, so this second confirmation
    // changes the archive, PDF and DXF folders and nothing else.
    campi.Archivi = QStringLiteral(".Nuovo");
    campi.Pdf = QStringLiteral(".Nuovo\\Pdf");
    campi.Dxf = QStringLiteral(".Nuovo\\Dxf");
    EXPECT_TRUE(ConfermaCartelle(campi));
    const QStringList dopo = righe(home, QStringLiteral("Dati/Sys/DirLavoro.DAT"));
    // The sizes must match before the loop, which uses the same index in both lists.
    ASSERT_EQ(dopo.size(), prima.size());
    for (int i = 0; i < dopo.size(); ++i) {
        if (i == 0 || i == 3 || i == 6)
            continue;
        EXPECT_EQ(dopo[i], prima[i]) << "line " << i + 1;
    }
    EXPECT_EQ(dopo[0], QStringLiteral(".Nuovo"));
    EXPECT_EQ(dopo[3], QStringLiteral(".Nuovo\\Pdf"));
    EXPECT_EQ(dopo[6], QStringLiteral(".Nuovo\\Dxf"));
    // History copies and photos follow the new archive folder at once.
    EXPECT_TRUE(QDir(home.path() + QStringLiteral("Dati/Nuovo/Storico")).exists());
    EXPECT_TRUE(QDir(home.path() + QStringLiteral("Dati/Nuovo/Img")).exists());
    // Neither file exists: what is checked is the path built from the archive folder now in force,
    // with ".Nuovo" read as "Dati/Nuovo".
    EXPECT_TRUE(QDir::fromNativeSeparators(FileStorico(QStringLiteral("a.pdt"))).endsWith("Dati/Nuovo/Storico/a.pdt"));
    EXPECT_TRUE(QDir::fromNativeSeparators(FileImmagini(QStringLiteral("a.jpg"))).endsWith("Dati/Nuovo/Img/a.jpg"));
    Cartelle.Export = esportaPrima;
}

TEST(WorkingFolders, UnwritableFileIsReportedAndTheFoldersStayInForce)
{
    ProgramStateGuard stato;
    TempHome home;
    CaricaDirLavoro();
    // A folder in the file's place: refused even to root.
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("Dati/Sys/DirLavoro.DAT")));
    ScriptedDialogs dialoghi;
    dialoghi.expectError(QStringLiteral("DirLavoro.DAT"));
    rCampiCartelle campi = CampiCartelle();
    campi.Archivi = QStringLiteral(".Nuovo");
    // The failed write does not undo the change: the result still asks for a reload and the new
    // archive folder holds for this run.
    EXPECT_TRUE(ConfermaCartelle(campi));
    EXPECT_EQ(Cartelle.Archivi, QStringLiteral(".Nuovo"));
}

// Each case writes a users file in ".Archivi", prepares the destination, confirms the move as
// administrator and then plays a restart. Whether the move is done, refused or not recorded in the
// folders file, the restart must find the same users, passwords and rights.
TEST(WorkingFolders, TheUsersAndTheirRightsHoldAfterTheArchiveFolderMoves)
{
    enum Preparazione { NienteDiPiu, StessiUtenti, AltriUtenti, AltroLog, FileAlPostoDellaCartella, DirLavoroBloccato };
    struct Caso {
        const char* nome;
        Preparazione preparazione;
        const char* archivio;
        bool lavori;              // the old folder holds a job: the notice says it stays
        QStringList errori;       // the error boxes, in order
        const char* archivioDopo; // the archive folder in force afterwards
        bool vecchioRimane;       // the old folder still holds its users file
    };
    // With the folders file unwritable the users file must be in both places: this run works in
    // ".Archivi2", but the next start goes back to ".Archivi" and needs it there. ".Archivi\"
    // names the same folder, so its users file stays although the text changed.
    const Caso casi[] = {
        {"to a new folder", NienteDiPiu, ".Archivi2", true, {}, ".Archivi2", false},
        {"to a folder with the same users", StessiUtenti, ".Archivi2", false, {}, ".Archivi2", false},
        {"another spelling of the same folder", NienteDiPiu, ".Archivi\\", true, {}, ".Archivi\\", true},
        {"to a folder with other users", AltriUtenti, ".Archivi2", true,
         {"BrvPkey.dat - La cartella di lavoro non è stata cambiata"}, ".Archivi", true},
        // a log planted there would become the log in force
        {"to a folder with another access log", AltroLog, ".Archivi2", true,
         {"BrvLog.dat - La cartella di lavoro non è stata cambiata"}, ".Archivi", true},
        {"to a folder that cannot be made", FileAlPostoDellaCartella, ".Archivi2", true,
         {"Nella creazione della directory", "La cartella di lavoro non è stata cambiata"}, ".Archivi", true},
        {"with the folders file unwritable", DirLavoroBloccato, ".Archivi2", false, {"DirLavoro.DAT"}, ".Archivi2",
         true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ProgramStateGuard stato;
        TempHome home;
        CaricaDirLavoro();
        ASSERT_TRUE(SalvaDirLavoro());
        CartelleArchivio(true);
        // access control on, the administrator's password changed, a user
        // with the program parameters blocked
        TabellaUtenti = {};
        TabellaUtenti.ControlloAttivo = true;
        TabellaUtenti.PasswordAmministratore = QStringLiteral("NUOVA");
        TabellaUtenti.Utenti[0].Utente = QStringLiteral("MARIO");
        TabellaUtenti.Utenti[0].Password = QStringLiteral("M");
        TabellaUtenti.Utenti[0].Accessi = QStringLiteral("LBLL");
        ASSERT_TRUE(SalvaFileUtenti());
        // The table and the file's bytes are kept from here as the reference for the copy in the
        // new folder and for what the restart reads.
        const rTabellaUtenti utenti = TabellaUtenti;
        const QByteArray file = home.readBytes(QStringLiteral("Dati/Archivi/BrvPkey.dat"));
        if (k.lavori)
            home.writeBytes(QStringLiteral("Dati/Archivi/Lavoro.pnl"), "21\r\n");
        QByteArray altri;
        switch (k.preparazione) {
        case StessiUtenti: home.writeBytes(QStringLiteral("Dati/Archivi2/BrvPkey.dat"), file); break;
        // SalvaFileUtenti writes into the archive folder in force, so that folder is switched to
        // ".Archivi2" for one save of an empty table. Folder and table must both be put back
        // before the login, or the case would start from the wrong users.
        case AltriUtenti:
            TabellaUtenti = {};
            Cartelle.Archivi = QStringLiteral(".Archivi2");
            ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("Dati/Archivi2")));
            ASSERT_TRUE(SalvaFileUtenti());
            Cartelle.Archivi = QStringLiteral(".Archivi");
            TabellaUtenti = utenti;
            altri = home.readBytes(QStringLiteral("Dati/Archivi2/BrvPkey.dat"));
            break;
        case AltroLog: home.writeBytes(QStringLiteral("Dati/Archivi2/BrvLog.dat"), "piantato\r\n"); break;
        // A plain file with the folder's name makes creating the folder fail whatever the user's
        // permissions.
        case FileAlPostoDellaCartella: home.writeBytes(QStringLiteral("Dati/Archivi2"), "x"); break;
        case DirLavoroBloccato:
            // The file saved above has to go first, because a folder cannot be made under a name
            // that a file holds.
            QFile::remove(home.path() + QStringLiteral("Dati/Sys/DirLavoro.DAT"));
            ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("Dati/Sys/DirLavoro.DAT")));
            break;
        case NienteDiPiu: break;
        }

        // the administrator at the program: only he moves the archive folder
        ASSERT_TRUE(Accedi(QStringLiteral("AMMINISTRATORE"), QStringLiteral("NUOVA")));
        ScriptedDialogs dialoghi;
        for (const QString& errore : k.errori)
            dialoghi.expectError(errore);
        // False for a refused move and for ".Archivi\" too. That last case has a job in the folder
        // and still expects no notice, since nothing is left behind.
        const bool nuovaCartella = QString::fromLatin1(k.archivioDopo) == QLatin1String(".Archivi2");
        if (nuovaCartella && k.lavori)
            dialoghi.expectMessage(QStringLiteral("restano nella cartella precedente: ")
                                   + QDir::fromNativeSeparators(home.path() + QStringLiteral("Dati/Archivi")));
        rCampiCartelle campi = CampiCartelle();
        campi.Archivi = QString::fromLatin1(k.archivio);
        // True is expected whenever the text in force ends up different from ".Archivi", so also
        // for ".Archivi\"; a refused move gives false.
        EXPECT_EQ(ConfermaCartelle(campi), QString::fromLatin1(k.archivioDopo) != QLatin1String(".Archivi"));
        EXPECT_EQ(Cartelle.Archivi, QString::fromLatin1(k.archivioDopo));
        EXPECT_TRUE(dialoghi.allAnswered());
        EXPECT_EQ(QFile::exists(home.path() + QStringLiteral("Dati/Archivi/BrvPkey.dat")), k.vecchioRimane);
        if (nuovaCartella) {
            EXPECT_EQ(home.readBytes(QStringLiteral("Dati/Archivi2/BrvPkey.dat")), file);
            EXPECT_EQ(readTextLines(FileLogAccessi()).size(), 1) << "the log goes along";
        }
        if (k.preparazione == AltriUtenti) {
            EXPECT_EQ(home.readBytes(QStringLiteral("Dati/Archivi2/BrvPkey.dat")), altri) << "nothing lost there";
        }
        // The refusal must come before anything is copied: the log found there is unchanged and no
        // users file has appeared beside it.
        if (k.preparazione == AltroLog) {
            EXPECT_EQ(home.readBytes(QStringLiteral("Dati/Archivi2/BrvLog.dat")), "piantato\r\n");
            EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("Dati/Archivi2/BrvPkey.dat")));
        }

        // the next start: the folders from their file, then the users
        Cartelle.Archivi = ArchivioPredefinito();
        // The default is set first because loading may find no readable file, as in the
        // "DirLavoro.DAT" case; ".Archivi" then stays in force and leads to the old users file.
        CaricaDirLavoro();
        // Emptied so that the equality below can come from the file and not from what memory still
        // held.
        TabellaUtenti = {};
        LeggiFileUtenti();
        EXPECT_EQ(TabellaUtenti, utenti);
        // Code 2 is the answer to a password other than the one set above, and 0 to the right one.
        EXPECT_EQ(CodiceVerificaUtente(QStringLiteral("AMMINISTRATORE"), QStringLiteral("TRAV NOL")), 2);
        EXPECT_EQ(CodiceVerificaUtente(QStringLiteral("AMMINISTRATORE"), QStringLiteral("NUOVA")), 0);
        EXPECT_EQ(CodiceVerificaUtente(QStringLiteral("MARIO"), QStringLiteral("M")), 0);
        // The setup gave four rights, so the comparison stops at the first four characters.
        EXPECT_EQ(AccessiUtente(QStringLiteral("MARIO")).left(4), QStringLiteral("LBLL"));
    }
}

// While the access control is on, a user other than the administrator keeps
// the archive folder, which holds the users file, and is told why; his PDF,
// DXF and export folders are stored. A users file kept in another folder
// than the archive folder stays there through his "OK".
TEST(WorkingFolders, OnlyTheAdministratorMovesTheArchiveFolder)
{
    ProgramStateGuard stato;
    TempHome home;
    CaricaDirLavoro();
    ASSERT_TRUE(SalvaDirLavoro());
    TabellaUtenti = {};
    TabellaUtenti.ControlloAttivo = true;
    TabellaUtenti.Utenti[0].Utente = QStringLiteral("MARIO");
    TabellaUtenti.Utenti[0].Password = QStringLiteral("M");
    TabellaUtenti.Utenti[0].Accessi = QStringLiteral("LLLL");
    // the users file where the administrator put it, apart from the
    // archive folder of the folders file
    Cartelle.Archivi = QStringLiteral(".Utenti");
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("Dati/Utenti")));
    // This field records where the users file is, apart from the archive folder, so the file stays
    // in ".Utenti" when the archive folder is set back to ".Archivi" below.
    Ultimo.CartellaUtenti = QStringLiteral(".Utenti");
    ASSERT_TRUE(SalvaFileUtenti());
    Cartelle.Archivi = QStringLiteral(".Archivi");
    ASSERT_TRUE(Accedi(QStringLiteral("MARIO"), QStringLiteral("M")));
    const QByteArray utenti = home.readBytes(QStringLiteral("Dati/Utenti/BrvPkey.dat"));

    // The first round asks for another archive folder and must be refused with the message; the
    // second leaves it as it is and must bring no error box. The second starts from the state the
    // first left, with Mario's PDF folder already stored.
    for (const char* archivio : {".Mie", ".Archivi"}) {
        SCOPED_TRACE(archivio);
        ScriptedDialogs dialoghi;
        if (QLatin1String(archivio) != QLatin1String(".Archivi"))
            dialoghi.expectError(QStringLiteral("La cartella degli archivi può essere cambiata solo dall'Amministratore"));
        rCampiCartelle campi = CampiCartelle();
        campi.Archivi = QString::fromLatin1(archivio);
        campi.Pdf = QStringLiteral(".Pdf di Mario");
        ConfermaCartelle(campi);
        EXPECT_TRUE(dialoghi.allAnswered());
        EXPECT_EQ(Cartelle.Archivi, QStringLiteral(".Archivi"));
        EXPECT_EQ(Cartelle.Pdf, QStringLiteral(".Pdf di Mario"));
        // value() gives an empty text for a line that is not there, so a short file fails the
        // comparison and does not index past the end.
        EXPECT_EQ(righe(home, QStringLiteral("Dati/Sys/DirLavoro.DAT")).value(0), QStringLiteral(".Archivi"));
        EXPECT_EQ(righe(home, QStringLiteral("Dati/Sys/DirLavoro.DAT")).value(3), QStringLiteral(".Pdf di Mario"));
        EXPECT_EQ(home.readBytes(QStringLiteral("Dati/Utenti/BrvPkey.dat")), utenti);
        // The users file must turn up neither in the refused folder nor in the archive folder: a
        // confirmation by Mario neither moves it nor makes a second one.
        EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("Dati/Mie/BrvPkey.dat")));
        EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("Dati/Archivi/BrvPkey.dat")));
        EXPECT_EQ(Ultimo.CartellaUtenti, QStringLiteral(".Utenti"));
    }
}

} // namespace bralvo::test
