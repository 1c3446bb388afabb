// The access control and the help from the main window, as a user meets
// them: the login "Controllo" at start typed into the real dialog, the close
// after five wrong tries, a user added in "Controlli accessi al programma"
// who then logs in at "Metti in Pausa", a blocked user's F10, F1 on the help
// pages, and the update notes in the rich-text viewer.
#include "scripted_dialogs.h"
#include "tests/mainwindow/program_start.h"
#include "widget_helpers.h"

#include "cutting/plan_queries.h"
#include "cutting/run_control.h"
#include "foundation/access_control.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/ui/access_window.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/help_viewer.h"
#include "foundation/ui/login_window.h"
#include "mainwindow/command_table.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ProgramStart;
using test::ScriptedDialogs;

// The login dialog answered by typing, `volte` times in a row.
void Accedi(const QString& nome, const QString& password, int volte = 1)
{
    // Queued before the dialog exists and run once it is active, by which time this function has
    // returned. The name, password and count are therefore captured by copy.
    test::whenActive<TFormPassWord>([=](TFormPassWord& w) {
        auto* campoNome = test::child<QLineEdit>(w, "Edit_Nome");
        // An empty name keeps whatever the dialog already shows, and a disabled field is left
        // alone.
        if (!nome.isEmpty() && campoNome->isEnabled()) {
            campoNome->selectAll();
            QTest::keyClicks(campoNome, nome);
        }
        QTest::keyClicks(test::child<QLineEdit>(w, "Edit_Password"), password);
        // The next try is queued before Return is pressed, so it is already waiting when the
        // dialog reacts to this one. With 5 the calls run 5, 4, 3, 2, 1, which makes five Returns.
        if (volte > 1)
            Accedi(nome, password, volte - 1);
        QTest::keyClick(test::child<QLineEdit>(w, "Edit_Password"), Qt::Key_Return);
    });
}

class AccessHelp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        InstallaFinestraLogin();
    }
    // FinestraLogin is a global that outlives the fixture. Clearing it keeps one test's login,
    // including a replacement lambda, from reaching the next.
    void TearDown() override { FinestraLogin = {}; }

    // BIANCHI with password PW and the access string given; the control on
    // or off, BIANCHI the last user.
    void Utenti(bool controllo, const QString& accessi)
    {
        // Emptying the whole table first leaves the entry at index 0 as its only user, whatever an
        // earlier test stored there.
        TabellaUtenti = {};
        TabellaUtenti.Utenti[0] = {accessi, QStringLiteral("Bianchi Luca"), QStringLiteral("BIANCHI"),
                                   QStringLiteral("PW"), true};
        TabellaUtenti.ControlloAttivo = controllo;
        // A failed ASSERT leaves only this helper, and the calling test goes on after marking the
        // failure.
        ASSERT_TRUE(SalvaFileUtenti());
        Ultimo.UltimoUtente = QStringLiteral("BIANCHI");
        ASSERT_TRUE(SalvaUltimo());
    }

    QStringList Log() const
    {
        QStringList testi;
        // Keeps what follows the first " - ", so a line "x - Pausa: VERDI" gives "Pausa: VERDI"
        // and the expected lists need no varying prefix. A line without the separator would lose
        // its first two characters, since indexOf gives -1.
        for (const QString& riga : readTextLines(FileLogAccessi()))
            testi += riga.mid(riga.indexOf(QLatin1String(" - ")) + 3);
        return testi;
    }

    static QAction* Voce(TForm1& f, const char* nome) { return f.findChild<QAction*>(QString::fromLatin1(nome)); }

    // A window whose keys reach its shortcuts.
    static void Attiva(TForm1& f)
    {
        // Qt delivers window shortcuts such as F1 and F10 only in the active window, so the tests
        // that press them call this first.
        QApplication::setActiveWindow(&f);
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    }

    ProgramStart p;
};

TEST_F(AccessHelp, TheStartLogsInThroughTheLoginDialog)
{
    Utenti(true, QStringLiteral("L"));
    ScriptedDialogs d;
    // Must come before Avvia, which opens the login and returns only after it is answered. The
    // password is typed in lower case and still matches the stored "PW".
    Accedi(QString(), QStringLiteral("pw"));
    auto f = ProgramStart::Avvia();
    EXPECT_FALSE(f->Chiusa());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Log(), QStringList{"Inizio: BIANCHI"});
    EXPECT_EQ(NomeUtenteCorrente, QStringLiteral("BIANCHI"));
    EXPECT_TRUE(f->MettiinPausa1->isVisible()) << "the control is on";
    ProgramStart::Chiudi(*f);
}

TEST_F(AccessHelp, FiveWrongTriesCloseTheProgram)
{
    Utenti(true, QStringLiteral("L"));
    ScriptedDialogs d;
    for (int i = 0; i < 5; ++i)
        d.expectError(QStringLiteral("Password non corretta"));
    Accedi(QString(), QStringLiteral("sbagliata"), 5);
    auto f = ProgramStart::Avvia();
    EXPECT_TRUE(f->Chiusa());
    EXPECT_TRUE(d.allAnswered());
    // Only the first five entries are compared, so whatever is logged after the failed tries does
    // not matter here.
    EXPECT_EQ(Log().mid(0, 5), QStringList(5, QStringLiteral("ERRORE: BIANCHI")));
}

TEST_F(AccessHelp, AUserAddedByTheAdministratorLogsInAtThePause)
{
    Utenti(false, QStringLiteral("LP"));
    ScriptedDialogs d;
    auto f = ProgramStart::Avvia();
    EXPECT_TRUE(Log().isEmpty()) << "no login with the control off";
    EXPECT_FALSE(f->MettiinPausa1->isVisible());

    // Two handlers are queued for one menu command: this one answers the login that comes first,
    // the next fills in the users' window behind it.
    Accedi(QString(), QStringLiteral("trav nol"));
    test::whenActive<TFormDatiPassword>([](TFormDatiPassword& w) {
        StringGrid& g = w.StringGrid_Utenti->grid();
        // Row 2 is the first free one, as row 1 holds the user written by Utenti. setCell puts the
        // raw text in the current cell, and Return then makes the window process it.
        const auto scrivi = [&](int colonna, const QString& testo) {
            w.StringGrid_Utenti->setFocus();
            g.setCurrent(colonna, 2);
            g.setCell(colonna, 2, testo);
            QTest::keyClick(w.StringGrid_Utenti, Qt::Key_Return);
        };
        scrivi(ColNome, QStringLiteral("Verdi Anna"));
        scrivi(ColUtente, QStringLiteral("verdi"));
        scrivi(ColPassword, QStringLiteral("segreta"));
        scrivi(ColAttivo, QStringLiteral("+"));
        scrivi(ColAccessi, QStringLiteral("+"));
        // Shows what Return made of the input: user and password in upper case, "+" turned into
        // "S" in the active column and into "LP" in the access column.
        EXPECT_EQ(g.rowTexts(2), (QStringList{"2", "Verdi Anna", "VERDI", "SEGRETA", "S", "LP"}));
        w.PageControl1->setCurrentIndex(1);
        test::clickBox(w, "RadioIniziale1");
        test::click(w, "Button_Ok");
    });
    // trigger() returns only after both queued handlers have run and the window has closed, so the
    // checks below see the saved result.
    Voce(*f, "ControlloAccessi1")->trigger();
    EXPECT_TRUE(f->MettiinPausa1->isVisible()) << "the control is on now";
    EXPECT_TRUE(Ultimo.ControlloAccessi);

    Accedi(QStringLiteral("verdi"), QStringLiteral("segreta"));
    f->MettiinPausa1->trigger();
    EXPECT_FALSE(f->Chiusa());
    // The exact list also proves that the earlier login for the users' window left no entry in the
    // log.
    EXPECT_EQ(Log(), QStringList{"Pausa: VERDI"});
    EXPECT_EQ(NomeUtenteCorrente, QStringLiteral("VERDI"));
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'\n').toStdString();
    ProgramStart::Chiudi(*f);
}

TEST_F(AccessHelp, ABlockedUsersF10StartsNoRun)
{
    Utenti(true, QStringLiteral("B"));
    // Replaces the dialog installed by SetUp, so nothing has to be typed. Only the password is
    // filled in; the name stays as passed, and true confirms the login.
    FinestraLogin = [](QString&, QString& password, bool) {
        password = QStringLiteral("PW");
        return true;
    };
    ScriptedDialogs d;
    auto f = ProgramStart::Avvia();
    ASSERT_FALSE(f->Chiusa());
    Attiva(*f);
    d.expectMessage(QStringLiteral("Utente non autorizzato all'utilizzo del modulo \"Avvia Ottimizzazione"));
    QTest::keyClick(f.get(), Qt::Key_F10);
    EXPECT_TRUE(d.allAnswered());
    // No plan in the used list and no run flag: the key was refused before any work began.
    EXPECT_TRUE(ListePiano.ListaUtilizzati.Vuota());
    EXPECT_FALSE(OttimizzazioneInCorso);
    ProgramStart::Chiudi(*f);
}

TEST_F(AccessHelp, F1OpensTheHelpAndTheNotesOpenInTheViewer)
{
    // Each index line holds level, title and page. "0|Guida|" is a heading without a page, and the
    // two level 1 lines are its children.
    p.home().writeBytes(QStringLiteral("Manuale/IndiceHelp.txt"),
                        "0|Guida|\r\n 1|Introduzione|Introduzione.html\r\n 2|Parametri|Parametri.html\r\n");
    p.home().writeBytes(QStringLiteral("Manuale/Introduzione.html"), "<html><body><p>Pagina iniziale</p></body></html>");
    p.home().writeBytes(QStringLiteral("Manuale/Parametri.html"), "<html><body><p>I parametri</p></body></html>");
    ScriptedDialogs d;
    auto f = ProgramStart::Avvia();
    EXPECT_TRUE(Voce(*f, "Manuale1")->isVisible());
    EXPECT_FALSE(f->BitBtn_Man->isHidden()) << "the Help page's button";
    Attiva(*f);
    // Set inside the handler, because its checks would be skipped without a failure if F1 opened
    // nothing.
    bool aperto = false;
    test::whenOpen<TFormHelpHtml>([&aperto](TFormHelpHtml& w) {
        aperto = true;
        // Items under a collapsed parent have no visible rectangle, and the click below needs one.
        w.TreeView1->expandAll();
        const auto nodi = w.TreeView1->findItems(QStringLiteral("Parametri"), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(nodi.size(), 1);
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the tree itself.
        QTest::mouseClick(w.TreeView1->viewport(), Qt::LeftButton, {}, w.TreeView1->visualItemRect(nodi[0]).center());
        EXPECT_TRUE(w.WebBrowser1->toPlainText().contains(QStringLiteral("I parametri")));
        // The history now holds the opening page and "Parametri", with the second shown: back is
        // possible, forward is not. One step back reverses both.
        EXPECT_TRUE(w.Button_Indietro->isEnabled());
        EXPECT_FALSE(w.Button_Avanti->isEnabled());
        test::click(w, "Button_Indietro");
        EXPECT_TRUE(w.WebBrowser1->toPlainText().contains(QStringLiteral("Pagina iniziale")));
        EXPECT_FALSE(w.Button_Indietro->isEnabled());
        EXPECT_TRUE(w.Button_Avanti->isEnabled());
        w.accept();
    });
    QTest::keyClick(f.get(), Qt::Key_F1);
    EXPECT_TRUE(aperto);

    // the update notes in the rich-text viewer, not handed to the desktop
    p.home().writeBytes(QStringLiteral("TgAggior.rtf"), "{\\rtf1 Novit\\'e0 {\\b importanti}\\par}");
    test::whenOpen<QDialog>([](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Aggiornamenti"));
        // The RTF is rendered, not shown as source: \'e0 becomes the accented a, the bold group
        // leaves only its text, and \par gives the final line break.
        EXPECT_EQ(test::child<QTextEdit>(w, "RichEdit")->toPlainText(), QStringLiteral("Novit\u00e0 importanti\n"));
        w.reject();
    });
    Voce(*f, "Aggiornamenti1")->trigger();
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'\n').toStdString();
    ProgramStart::Chiudi(*f);
}

} // namespace
} // namespace bralvo
