// The access-control window "Controlli accessi al programma" on a real
// window: users added with "+" and upper case, the module rights, the
// password change of page "Vari" and its checks on "Ok", the access log.
#include "foundation/ui/access_window.h"

#include "foundation/access_control.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"
#include "program_state.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

class AccessWindow : public ::testing::Test {
protected:
    AccessWindow()
    {
        QDir().mkpath(CartellaArchivi());
        TabellaUtenti = {};
        rUtente& u = TabellaUtenti.Utenti[0];
        u = {QStringLiteral("LP"), QStringLiteral("Rossi Mario"), QStringLiteral("ROSSI"), QStringLiteral("PW"), true};
        Ultimo.ControlloAccessi = false;
        EXPECT_TRUE(SalvaFileUtenti());
    }
    ~AccessWindow() override { FinestraLogin = {}; }

    // A cell typed and confirmed with a key, as the user does.
    static void Scrivi(TFormDatiPassword& w, int colonna, int riga, const QString& testo, int tasto = Qt::Key_Return)
    {
        StringGrid& g = w.StringGrid_Utenti->grid();
        g.setCurrent(colonna, riga);
        g.setCell(colonna, riga, testo);
        QTest::keyClick(w.StringGrid_Utenti, Qt::Key(tasto));
    }
    static QString Stato(TFormDatiPassword& w, int modulo) { return w.StringGrid_Moduli->grid().cell(1, modulo); }

    test::ProgramStateGuard stato;
    test::TempHome home;
    test::ScriptedDialogs dialoghi;
};

TEST_F(AccessWindow, AUserAddedWithPlusAndUpperCaseIsStoredOnOk)
{
    TFormDatiPassword w;
    w.show();
    StringGrid& g = w.StringGrid_Utenti->grid();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Controlli accessi al programma"));
    EXPECT_EQ(w.PageControl1->tabText(0), QStringLiteral("Utenti"));
    EXPECT_EQ(w.PageControl1->tabText(1), QStringLiteral("Vari"));
    EXPECT_EQ(w.Label_Utente->text(), QStringLiteral("Nome Utente: ROSSI"));
    EXPECT_EQ(Stato(w, 1), QStringLiteral("Libero"));
    EXPECT_EQ(Stato(w, 2), QStringLiteral("Protetto"));
    EXPECT_EQ(Stato(w, 3), QStringLiteral("Bloccato"));
    EXPECT_EQ(w.Stato->checkedId(), 0) << "the first module row is selected";
    // the widths follow the table's width
    EXPECT_NEAR(g.colWidth(1), w.StringGrid_Utenti->contentsRect().width() * 0.35 / 1.12, 12);
    test::saveScreenshot(w, "access_users");

    // the header is never copied into the first user
    Scrivi(w, ColNome, 1, QStringLiteral("+"));
    EXPECT_EQ(g.cell(ColNome, 1), QStringLiteral("+"));
    Scrivi(w, ColNome, 1, QStringLiteral("Rossi Mario"));
    Scrivi(w, ColNome, 2, QStringLiteral("Verdi Anna"), Qt::Key_Tab);
    Scrivi(w, ColUtente, 2, QStringLiteral("verdi"));
    Scrivi(w, ColPassword, 2, QStringLiteral("segreta"));
    Scrivi(w, ColAttivo, 2, QStringLiteral("+"));
    Scrivi(w, ColAccessi, 2, QStringLiteral("+"));
    EXPECT_EQ(g.rowTexts(2), (QStringList{"2", "Verdi Anna", "VERDI", "SEGRETA", "S", "LP"}));

    // a state chosen for a module rebuilds the access string
    g.setCurrent(ColNome, 2);
    emit w.StringGrid_Utenti->cellClicked(ColNome, 2);
    EXPECT_EQ(w.Label_Utente->text(), QStringLiteral("Nome Utente: VERDI"));
    w.StringGrid_Moduli->grid().setCurrent(0, 3);
    emit w.StringGrid_Moduli->cellClicked(0, 3);
    EXPECT_EQ(w.Stato->checkedId(), 2);
    test::clickBox(*w.RadioGroup_Stato, "RadioStato1");
    EXPECT_EQ(Stato(w, 3), QStringLiteral("Protetto"));
    EXPECT_EQ(g.cell(ColAccessi, 2), QStringLiteral("LPPB")) << "a module without a letter stays blocked";
    test::click(w, "Button_TuttiLiberi");
    EXPECT_EQ(g.cell(ColAccessi, 2), QStringLiteral("LLLL"));
    EXPECT_EQ(w.Button_TuttiLiberi->text(), QStringLiteral("Tutti Bloccati"));
    test::click(w, "Button_TuttiLiberi");
    EXPECT_EQ(g.cell(ColAccessi, 2), QStringLiteral("BBBB"));
    EXPECT_EQ(Stato(w, 1), QStringLiteral("Bloccato"));
    EXPECT_EQ(w.Button_TuttiLiberi->text(), QStringLiteral("Tutti Liberi"));
    Scrivi(w, ColAccessi, 2, QStringLiteral("lb"));

    w.PageControl1->setCurrentIndex(1);
    test::clickBox(w, "RadioIniziale1");
    test::clickBox(w, "RadioFine2");
    test::saveScreenshot(w, "access_various");
    test::click(w, "Button_Ok");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(Ultimo.ControlloAccessi);
    LeggiFileUtenti();
    EXPECT_EQ(TabellaUtenti.Utenti[1], (rUtente{"LB", "Verdi Anna", "VERDI", "SEGRETA", true}));
    EXPECT_TRUE(TabellaUtenti.ControlloAttivo);
    EXPECT_EQ(TabellaUtenti.AccessoFineOttimizzazione, 2);
}

// The name typed in the selected user row shows next to "Nome Utente: " as
// soon as it is confirmed; a name typed in another row leaves it alone.
TEST_F(AccessWindow, TheNameOfTheSelectedRowShowsAsItIsTyped)
{
    TFormDatiPassword w;
    w.show();
    w.StringGrid_Utenti->grid().setCurrent(ColNome, 2);
    emit w.StringGrid_Utenti->cellClicked(ColNome, 2);
    EXPECT_EQ(w.Label_Utente->text(), QStringLiteral("Nome Utente: "));
    Scrivi(w, ColUtente, 2, QStringLiteral("verdi"));
    EXPECT_EQ(w.Label_Utente->text(), QStringLiteral("Nome Utente: VERDI"));
    Scrivi(w, ColUtente, 3, QStringLiteral("bianchi"));
    w.StringGrid_Utenti->grid().setCurrent(ColNome, 2);
    EXPECT_EQ(w.Label_Utente->text(), QStringLiteral("Nome Utente: VERDI"));
    w.reject();
}

// Changing one module's state leaves the user's other modules as they were:
// a module without a letter, or with one the dialog does not know, is shown
// as "Bloccato" and stays "B".
TEST_F(AccessWindow, ChangingOneModuleKeepsTheOthersBlocked)
{
    const struct {
        const char* accessi;
        int modulo;
        const char* nomeStato; // the item of " Stato " chosen
        const char* atteso;
    } casi[] = {
        {"LP", 1, "RadioStato2", "BPBB"},
        {"LP", 4, "RadioStato0", "LPBL"},
        {"LXN", 1, "RadioStato1", "PBNB"},
        {"", 2, "RadioStato0", "BLBB"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.accessi + std::string(" ") + std::to_string(c.modulo));
        TabellaUtenti.Utenti[0].Accessi = QString::fromLatin1(c.accessi);
        TFormDatiPassword w;
        w.show();
        w.StringGrid_Moduli->grid().setCurrent(0, c.modulo);
        emit w.StringGrid_Moduli->cellClicked(0, c.modulo);
        test::clickBox(*w.RadioGroup_Stato, c.nomeStato);
        EXPECT_EQ(w.StringGrid_Utenti->grid().cell(ColAccessi, 1), QLatin1String(c.atteso));
        if (c.modulo == 1 && c.accessi == std::string("LP"))
            test::saveScreenshot(w, "access_module_blocked");
        test::click(w, "Button_Ok");
        LeggiFileUtenti();
        EXPECT_EQ(TabellaUtenti.Utenti[0].Accessi, QLatin1String(c.atteso));
    }
}

// Every character of the code page typed into a name or a password survives
// the users file and logs in; one outside it is refused as it is typed,
// never stored as "?".
TEST_F(AccessWindow, PasswordsKeepEveryCharacterOfTheCodePage)
{
    TFormDatiPassword w;
    w.show();
    StringGrid& g = w.StringGrid_Utenti->grid();
    Scrivi(w, ColNome, 1, QStringLiteral("Rössi € Œ"));
    Scrivi(w, ColPassword, 1, QStringLiteral("a°b§£"));
    EXPECT_EQ(g.cell(ColPassword, 1), QStringLiteral("A°B§£"));
    dialoghi.expectError(QStringLiteral("Carattere non ammesso: Ω"));
    Scrivi(w, ColUtente, 2, QStringLiteral("VΩRDI"));
    EXPECT_EQ(g.cell(ColUtente, 2), QStringLiteral("VRDI"));
    EXPECT_TRUE(w.isVisible()) << "Enter in the table is no \"Ok\"";
    // a cell left some other way is checked on "Ok", which then stores nothing
    g.setCell(ColPassword, 2, QStringLiteral("ł"));
    dialoghi.expectError(QStringLiteral("Carattere non ammesso: ł"));
    test::click(w, "Button_Ok");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), int(ColPassword));
    // so is the administrator password as it is typed
    w.PageControl1->setCurrentIndex(1);
    test::clickBox(w, "CheckBox_Password");
    dialoghi.expectError(QStringLiteral("Carattere non ammesso: ✓"));
    QTest::keyClicks(w.Edit_Nuova1, QStringLiteral("X"));
    QTest::sendKeyEvent(QTest::Click, w.Edit_Nuova1, Qt::Key_unknown, QStringLiteral("✓"), Qt::NoModifier);
    QTest::keyClicks(w.Edit_Nuova1, QStringLiteral("Y"));
    EXPECT_EQ(w.Edit_Nuova1->text(), QStringLiteral("XY"));
    test::clickBox(w, "CheckBox_Password");
    w.PageControl1->setCurrentIndex(0);
    g.setCell(ColPassword, 2, QString());
    test::click(w, "Button_Ok");
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(dialoghi.allAnswered());

    TabellaUtenti = {};
    LeggiFileUtenti();
    EXPECT_EQ(TabellaUtenti.Utenti[0].Nome, QStringLiteral("Rössi € Œ"));
    EXPECT_EQ(TabellaUtenti.Utenti[0].Password, QStringLiteral("A°B§£"));
    EXPECT_EQ(CodiceVerificaUtente(QStringLiteral("rossi"), QStringLiteral("a°b§£")), 0);
    // and the login at start lets the user in
    TabellaUtenti.ControlloAttivo = true;
    ASSERT_TRUE(SalvaFileUtenti());
    Ultimo.UltimoUtente = QStringLiteral("ROSSI");
    FinestraLogin = [](QString&, QString& password, bool) {
        password = QStringLiteral("A°B§£");
        return true;
    };
    EXPECT_TRUE(LoginUtente(false));
    EXPECT_EQ(UtenteCorrente, 1);
}

TEST_F(AccessWindow, OkWithAWrongOldPasswordKeepsTheDialogAndThePassword)
{
    TFormDatiPassword w;
    w.show();
    w.PageControl1->setCurrentIndex(1);
    test::clickBox(w, "CheckBox_Password");
    EXPECT_TRUE(w.Edit_Vecchia->isVisible());
    const struct {
        const char* vecchia;
        const char* nuova1;
        const char* nuova2;
        const char* messaggio;
    } casi[] = {
        {"SBAGLIATA", "NUOVA", "NUOVA", "Password non riconosciuta"},
        {"trav nol", "UNA", "ALTRA", "Le nuove password non coincidono"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.messaggio);
        w.Edit_Vecchia->setText(QString::fromLatin1(c.vecchia));
        w.Edit_Nuova1->setText(QString::fromLatin1(c.nuova1));
        w.Edit_Nuova2->setText(QString::fromLatin1(c.nuova2));
        // leaving the page checks too, and stays on it
        dialoghi.expectMessage(QString::fromLatin1(c.messaggio));
        w.PageControl1->setCurrentIndex(0);
        EXPECT_EQ(w.PageControl1->currentIndex(), 1);
        dialoghi.expectMessage(QString::fromLatin1(c.messaggio));
        test::click(w, "Button_Ok");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.PageControl1->currentIndex(), 1);
    }
    EXPECT_TRUE(dialoghi.allAnswered());
    LeggiFileUtenti();
    EXPECT_EQ(TabellaUtenti.PasswordAmministratore, QStringLiteral("TRAV NOL"));

    // the old password compared as the login compares it
    w.Edit_Vecchia->setText(QStringLiteral(" trav nol "));
    w.Edit_Nuova1->setText(QStringLiteral("nuova"));
    w.Edit_Nuova2->setText(QStringLiteral("NUOVA "));
    test::click(w, "Button_Ok");
    EXPECT_FALSE(w.isVisible());
    LeggiFileUtenti();
    EXPECT_EQ(TabellaUtenti.PasswordAmministratore, QStringLiteral("NUOVA"));
}

// A user name the login would take for the administrator's (his name in any
// language of the dictionary) is refused on "Ok", with the cell shown: that
// user could never log in as himself. Nothing is stored.
TEST_F(AccessWindow, AUserNamedAsTheAdministratorIsRefused)
{
    home.writeBytes(QStringLiteral("Altri/Dizionario.dat"),
                    "Amministratore|Administrator|Administrador|Administrateur|Administrator|Capo|\r\n");
    DizionarioDaRicaricare = true;
    const QByteArray prima = home.readBytes(QStringLiteral("Dati/Archivi/BrvPkey.dat"));
    TFormDatiPassword w;
    w.show();
    StringGrid& g = w.StringGrid_Utenti->grid();
    for (const char* nome : {"amministratore", "Administrateur", " capo "}) {
        SCOPED_TRACE(nome);
        Scrivi(w, ColUtente, 3, QString::fromLatin1(nome));
        w.PageControl1->setCurrentIndex(1);
        dialoghi.expectError(QStringLiteral("Nome utente riservato all'Amministratore: "));
        test::click(w, "Button_Ok");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.PageControl1->currentIndex(), 0);
        EXPECT_EQ(g.row(), 3);
        EXPECT_EQ(g.col(), int(ColUtente));
        EXPECT_EQ(home.readBytes(QStringLiteral("Dati/Archivi/BrvPkey.dat")), prima);
    }
    EXPECT_TRUE(dialoghi.allAnswered());
    Scrivi(w, ColUtente, 3, QStringLiteral("CAPOREPARTO"));
    test::click(w, "Button_Ok");
    EXPECT_FALSE(w.isVisible());
    LeggiFileUtenti();
    EXPECT_EQ(TabellaUtenti.Utenti[2].Utente, QStringLiteral("CAPOREPARTO"));
}

TEST_F(AccessWindow, AUsersFileThatCannotBeWrittenKeepsTheDialogAndTheFlagCopy)
{
    TFormDatiPassword w;
    w.show();
    QFile::remove(FileUtenti());
    QDir().mkpath(FileUtenti());
    w.PageControl1->setCurrentIndex(1);
    test::clickBox(w, "RadioIniziale1");
    dialoghi.expectError(QStringLiteral("BrvPkey.dat"));
    test::click(w, "Button_Ok");
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(Ultimo.ControlloAccessi);
    test::click(w, "Button_Annulla");
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST_F(AccessWindow, TheAdministratorOpensItAndReadsAndClearsTheLog)
{
    ScriviLogAccessi(QStringLiteral("Inizio: ROSSI"));
    // not the administrator: refused, no window
    FinestraLogin = [](QString& nome, QString& password, bool amministratore) {
        EXPECT_TRUE(amministratore);
        EXPECT_EQ(nome, QStringLiteral("AMMINISTRATORE"));
        nome = QStringLiteral("ROSSI");
        password = QStringLiteral("PW");
        return true;
    };
    dialoghi.expectError(QStringLiteral("Accesso consentito al solo Amministratore"));
    EXPECT_FALSE(GestioneAccessi());

    FinestraLogin = [](QString& nome, QString& password, bool) {
        password = QStringLiteral("trav nol");
        return true;
    };
    test::whenOpen<TFormDatiPassword>([this](TFormDatiPassword& w) {
        w.PageControl1->setCurrentIndex(1);
        test::whenOpen<QDialog>([](QDialog& v) {
            EXPECT_EQ(v.windowTitle(), QStringLiteral("File Accessi"));
            auto* memo = test::child<QPlainTextEdit>(v, "Memo1");
            EXPECT_TRUE(memo->toPlainText().endsWith(QStringLiteral(" - Inizio: ROSSI")));
            EXPECT_TRUE(memo->isReadOnly());
            test::click(v, "BitBtnChiudi");
        });
        test::click(w, "Button_Visualizza");
        EXPECT_FALSE(w.Button_Cancella->isVisible());
        test::clickBox(w, "CheckBox_CancellaLog");
        EXPECT_TRUE(w.Button_Cancella->isVisible());
        dialoghi.expectQuestion(QStringLiteral("Confermi cancellazione archivio Accessi"), 2);
        test::click(w, "Button_Cancella");
        EXPECT_TRUE(QFile::exists(FileLogAccessi()));
        dialoghi.expectQuestion(QStringLiteral("Confermi cancellazione archivio Accessi"), 1);
        test::click(w, "Button_Cancella");
        EXPECT_FALSE(QFile::exists(FileLogAccessi()));
        test::click(w, "Button_Annulla");
    });
    EXPECT_FALSE(GestioneAccessi());
    EXPECT_TRUE(dialoghi.allAnswered());
}

// A dictionary that translates "Amministratore" as the name of a user who is
// already there stops no "Ok" of the administrator: his rights and the
// administrator's password still change. Only a name added or changed to
// that word is refused, and the refusal says the dictionary is the cause.
TEST_F(AccessWindow, ADictionaryWordForTheAdministratorStopsOnlyANameTypedAsIt)
{
    home.writeBytes(QStringLiteral("Altri/Dizionario.dat"),
                    "Amministratore|Administrator|Administrador|Administrateur|Administrator|ROSSI|\r\n");
    DizionarioDaRicaricare = true;
    TFormDatiPassword w;
    w.show();
    Scrivi(w, ColAccessi, 1, QStringLiteral("BBBB"));
    w.CheckBox_Password->setChecked(true);
    w.Edit_Vecchia->setText(QStringLiteral("TRAV NOL"));
    w.Edit_Nuova1->setText(QStringLiteral("NUOVA"));
    w.Edit_Nuova2->setText(QStringLiteral("NUOVA"));
    test::click(w, "Button_Ok");
    EXPECT_FALSE(w.isVisible());
    LeggiFileUtenti();
    EXPECT_EQ(TabellaUtenti.Utenti[0].Accessi, QStringLiteral("BBBB"));
    EXPECT_EQ(TabellaUtenti.PasswordAmministratore, QStringLiteral("NUOVA"));

    TFormDatiPassword altra;
    altra.show();
    Scrivi(altra, ColUtente, 2, QStringLiteral("rossi"));
    dialoghi.expectError(QStringLiteral("Nome utente riservato all'Amministratore: ROSSI - è la traduzione di \"Amministratore\" nel dizionario"));
    test::click(altra, "Button_Ok");
    EXPECT_TRUE(altra.isVisible());
    EXPECT_TRUE(dialoghi.allAnswered());
    LeggiFileUtenti();
    EXPECT_TRUE(TabellaUtenti.Utenti[1].Utente.isEmpty());
}

} // namespace
} // namespace bralvo
