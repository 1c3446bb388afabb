// The main window after start: its pages, menus and status bar, captions
// translated from their Italian source whenever the language changes, the
// option boxes set from and stored to the settings, the new plan and the
// display of results.
#include "scripted_dialogs.h"
#include "tests/mainwindow/program_start.h"
#include "widget_helpers.h"

#include "cutting/standard_placement.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/translation.h"
#include "foundation/ui/language_window.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/startup.h"
#include "mainwindow/ui/window_captions.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ProgramStart;
using test::ScriptedDialogs;

QStringList titoliSchede(const TForm1& f)
{
    QStringList titoli;
    for (int i = 0; i < f.PageControl1->count(); ++i)
        titoli << f.PageControl1->tabText(i);
    return titoli;
}

// A started program whose update notes have been seen, so the start asks
// nothing.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    }

    ProgramStart p;
    ScriptedDialogs d;
};

TEST_F(MainWindowTest, AfterStartTheResultTabsAreHiddenAndStopIsDisabled)
{
    auto f = ProgramStart::Avvia();
    EXPECT_EQ(titoliSchede(*f), (QStringList{"Dati", "Tagli", "Totali", "Help"}));
    EXPECT_TRUE(f->SchedaVisibile(1));
    EXPECT_FALSE(f->SchedaVisibile(2));
    EXPECT_FALSE(f->SchedaVisibile(3));
    EXPECT_TRUE(f->SchedaVisibile(4));
    EXPECT_EQ(f->SchedaCorrente(), 1);
    EXPECT_FALSE(f->Dati1->isEnabled());
    EXPECT_FALSE(f->aglio1->isEnabled());
    EXPECT_FALSE(f->StopOttimizzazione1->isEnabled());
    for (QAction* tipo : {f->Standard1, f->Elaborata1, f->Automatica1})
        EXPECT_TRUE(tipo->isVisible());
    for (QMenu* m : {f->File1, f->Ottimizza1, f->Progetto1, f->Utilit1})
        EXPECT_TRUE(m->menuAction()->isEnabled());
    EXPECT_TRUE(f->windowTitle().startsWith(QLatin1String("Bralvo Ottimizzazione del Taglio (")));
    EXPECT_EQ(f->StatusBar1[0]->text(), QLatin1String(" U.M. mm"));
    EXPECT_TRUE(f->StatusBar1[2]->text().startsWith(QLatin1String("Ottimizzazione Combinata - Limitatori: T=")));
    EXPECT_EQ(f->Label28->text(), QLatin1String(" R"));

    f->AttivaScheda(4);
    EXPECT_TRUE(f->Dati1->isEnabled());
    f->Dati1->trigger();
    EXPECT_EQ(f->SchedaCorrente(), 1);
    EXPECT_FALSE(f->Dati1->isEnabled());

    AbilitaMenuPrincipali(*f, false);
    for (QMenu* m : {f->File1, f->Ottimizza1, f->Progetto1, f->Utilit1})
        EXPECT_FALSE(m->menuAction()->isEnabled());
    ProgramStart::Chiudi(*f);
}

// Every tool button of every bar and page shows a picture of the program's
// set, so no button is left with a text stand-in; so do the menu items that
// carry one. The order table's bar fits a 1366-pixel screen without hiding
// buttons in its overflow.
TEST_F(MainWindowTest, EveryToolButtonShowsAPictureAndTheOrderBarFits)
{
    auto f = ProgramStart::Avvia();
    const QStringList senzaFigura = test::buttonsWithoutPicture(*f);
    EXPECT_TRUE(senzaFigura.isEmpty()) << senzaFigura.join(u',').toStdString();
    for (const char* voce : {"Lingua1", "Bordatura1", "Bordatura2"})
        EXPECT_FALSE(test::child<QAction>(*f, voce)->icon().isNull()) << voce;

    f->resize(1366, 740);
    f->show();
    QCoreApplication::processEvents();
    auto* barra = test::child<QToolBar>(*f, "ToolBar3");
    for (QAction* a : barra->actions())
        if (a->isVisible())
            EXPECT_TRUE(barra->widgetForAction(a) && barra->widgetForAction(a)->isVisible()) << a->objectName().toStdString();
    ProgramStart::Chiudi(*f);
}

TEST_F(MainWindowTest, CaptionsAreTranslatedFromTheirItalianSourceAtEveryLanguageChange)
{
    const QStringList dizionario = {
        QStringLiteral("Dati|Data|||||"),          QStringLiteral("Tagli|Cuts|||||"),
        QStringLiteral("Totali|Totals|||||"),      QStringLiteral("File|File|||||"),
        QStringLiteral("Utilità|Utilities|||||"),  QStringLiteral("Lingua|Language|||||"),
        QStringLiteral("Standard|Standard|||||"),  QStringLiteral("Ottimizzazione|Optimisation|||||"),
        QStringLiteral("Ottimizzazione del Taglio|Cutting Optimisation|||||"),
    };
    ASSERT_TRUE(writeTextFile(p.percorso(QStringLiteral("Altri/Dizionario.dat")), dizionario));
    p.MemorizzaLingua(2);
    auto f = ProgramStart::Avvia();
    EXPECT_EQ(titoliSchede(*f), (QStringList{"Data", "Cuts", "Totals", "Help"}));
    EXPECT_EQ(f->Utilit1->title(), QString::fromUtf8(" Utilities "));
    EXPECT_EQ(f->Lingua1->text(), QLatin1String("Language"));
    EXPECT_EQ(f->Standard1->text(), QLatin1String("\"          \"   Standard"));
    EXPECT_TRUE(f->windowTitle().startsWith(QLatin1String("Bralvo Cutting Optimisation (")));

    for (const int lingua : {1, 2}) {
        d.expectLanguage(lingua);
        Lingua1Click(*f);
        EXPECT_EQ(LinguaCorrente, lingua);
        EXPECT_EQ(f->Lingua1->text(), lingua == 1 ? QLatin1String("Lingua") : QLatin1String("Language"));
        EXPECT_EQ(f->Utilit1->title(), lingua == 1 ? QString::fromUtf8(" Utilità ") : QString::fromUtf8(" Utilities "));
        EXPECT_EQ(f->PageControl1->tabText(0), lingua == 1 ? QLatin1String("Dati") : QLatin1String("Data"));
    }
    EXPECT_EQ(p.leggi(p.sysRelativo(QStringLiteral("Lingua.dat"))), "2\r\n");
    ProgramStart::Chiudi(*f);
}

// "Manuale in PDF" and "Aggiornamenti" are offered in Italian only,
// "Personalizza Lingua" outside Italian or in maintenance mode: at every
// change of language, not only at the next new plan.
TEST_F(MainWindowTest, HelpItemsFollowTheLanguageAtEveryChange)
{
    ASSERT_TRUE(writeTextFile(p.percorso(QStringLiteral("Altri/Dizionario.dat")),
                              {QStringLiteral("Tagli|Cuts|Cortes||||")}));
    auto f = ProgramStart::Avvia();
    // Shown or hidden, in the order "Manuale in PDF", "Aggiornamenti",
    // "Personalizza Lingua".
    const auto voci = [&f] {
        QString s;
        for (const char* n : {"ManualeinPDF1", "Aggiornamenti1", "PersonalizzaLingua1"})
            s += test::child<QAction>(*f, n)->isVisible() ? u'1' : u'0';
        return s;
    };
    EXPECT_EQ(voci(), "110");
    const std::pair<int, const char*> cambi[] = {{3, "001"}, {1, "110"}, {2, "001"}, {3, "001"}, {1, "110"}};
    for (const auto& [lingua, attese] : cambi) {
        d.expectLanguage(lingua);
        Lingua1Click(*f);
        EXPECT_EQ(voci(), QLatin1String(attese)) << lingua;
    }
    ModoManutenzione = true;
    d.expectLanguage(1);
    Lingua1Click(*f);
    EXPECT_EQ(voci(), "111") << "maintenance mode";
    ModoManutenzione = false;
    ProgramStart::Chiudi(*f);
}

// "Personalizza Lingua" (offered outside Italian) opens the dictionary window
// on its personalising pages, which edit the current language's column.
TEST_F(MainWindowTest, PersonaliseLanguageOpensTheDictionaryPages)
{
    ASSERT_TRUE(writeTextFile(p.percorso(QStringLiteral("Altri/Dizionario.dat")), {QStringLiteral("Tagli|Cuts|||||")}));
    p.MemorizzaLingua(2);
    auto f = ProgramStart::Avvia();
    auto* voce = f->findChild<QAction*>(QStringLiteral("PersonalizzaLingua1"));
    ASSERT_TRUE(voce);
    EXPECT_TRUE(voce->isVisible());
    EXPECT_TRUE(voce->isEnabled());
    bool aperta = false;
    test::whenOpen<TFormInterprete>([&aperta](TFormInterprete& form) {
        aperta = true;
        auto* schede = test::child<QTabWidget>(form, "PageControl1");
        EXPECT_EQ(schede->count(), 2) << "personalisation and memo, no maintenance pages";
        EXPECT_EQ(form.grigliaPersonalizza().rowTexts(1), (QStringList{"1", "Tagli", "Cuts"}));
        form.reject();
    });
    voce->trigger();
    EXPECT_TRUE(aperta);
    ProgramStart::Chiudi(*f);
}

TEST_F(MainWindowTest, PercentageOnProducedPiecesNeedsBothTheStateAndTheSetting)
{
    for (const bool impostazione : {false, true}) {
        SCOPED_TRACE(impostazione);
        DirLavoro = rDirLavoro();
        DirLavoro.PercentualiPezziProdotti = impostazione;
        ASSERT_TRUE(SalvaDirLavoro());
        CaricaUltimo();
        Ultimo.CalcoloPercentualePezzi = true;
        Ultimo.NonConsiderareUltimoPannello = false;
        Ultimo.AltezzaPannelloTagli = 50;
        ASSERT_TRUE(SalvaUltimo());
        auto f = ProgramStart::Avvia();
        EXPECT_EQ(f->Opzioni.PercentualePezzi, impostazione);
        EXPECT_FALSE(f->Opzioni.NonUltimoPannello);
        EXPECT_TRUE(f->Opzioni.NonUltimoResto);
        EXPECT_EQ(f->Opzioni.AltezzaPannelloTagli, 132);
        ProgramStart::Chiudi(*f);
        CaricaUltimo();
        EXPECT_EQ(Ultimo.CalcoloPercentualePezzi, impostazione);
        EXPECT_EQ(Ultimo.AltezzaPannelloTagli, 132);
    }
}

// The plan table under the drawing comes back at the height the user left it
// at, within 80 % of the page, and the height it has at close is the one kept.
TEST_F(MainWindowTest, ThePlanTableKeepsTheHeightTheUserGaveIt)
{
    const auto altezzaTabella = [](const TForm1& f) {
        const auto* divisore = f.TabSheet2_Tagl->findChild<QSplitter*>(QStringLiteral("Splitter2"));
        auto* pannello = f.TabSheet2_Tagl->findChild<QWidget*>(QStringLiteral("Panel_Tg"));
        return divisore->sizes().value(divisore->indexOf(pannello));
    };
    const auto avviaCon = [this](int64_t altezza) {
        CaricaUltimo();
        Ultimo.AltezzaPannelloTagli = altezza;
        EXPECT_TRUE(SalvaUltimo());
        ProgramStart::DimenticaTutto();
        return ProgramStart::Avvia();
    };

    auto f = avviaCon(210);
    EXPECT_EQ(f->Opzioni.AltezzaPannelloTagli, 210);
    EXPECT_EQ(altezzaTabella(*f), 210);
    // Shown, the page keeps it.
    f->MostraScheda(2, true);
    f->AttivaScheda(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->TabSheet2_Tagl->findChild<QWidget*>(QStringLiteral("Panel_Tg"))->height(), 210);
    // The user drags the splitter; the close keeps where it was left.
    auto* divisore = f->TabSheet2_Tagl->findChild<QSplitter*>(QStringLiteral("Splitter2"));
    QList<int> misure = divisore->sizes();
    const int totale = misure.first() + misure.last();
    misure.first() = totale - 260;
    misure.last() = 260;
    divisore->setSizes(misure);
    ProgramStart::Chiudi(*f);
    f.reset();
    CaricaUltimo();
    EXPECT_EQ(Ultimo.AltezzaPannelloTagli, 260);

    // Too high for the page: 80 % of the page as laid out, as far as the
    // drawing above leaves room.
    f = avviaCon(5000);
    EXPECT_EQ(f->Opzioni.AltezzaPannelloTagli, std::lround(0.8 * f->TabSheet1_Dat->height()));
    EXPECT_GT(altezzaTabella(*f), 300);
    ProgramStart::Chiudi(*f);
}

TEST_F(MainWindowTest, DistributorPictureOpensOnTheHelpPageWithTheAutomaticKind)
{
    QImage immagine(40, 30, QImage::Format_RGB32);
    immagine.fill(Qt::blue);
    ASSERT_TRUE(immagine.save(p.percorso(QStringLiteral("ImgDistrib.png"))));
    auto f = ProgramStart::Avvia();
    EXPECT_EQ(f->SchedaCorrente(), 4);
    EXPECT_FALSE(f->Image3->pixmap().isNull());
    EXPECT_EQ(Parametri.TipoOttimizzazione, 3);
    EXPECT_EQ(AlgoritmoCorrente, 3);
    ProgramStart::Chiudi(*f);
}

TEST_F(MainWindowTest, NewPlanStartsFromTheStoredParametersOfTheMode)
{
    auto f = ProgramStart::Avvia();
    Parametri.Spessore = 12;
    StatoPreventivo = 2;
    ImpostaFileCorrente(QStringLiteral("Lavoro.pdt"));
    Ultimo.UltimaListaPannelli = QStringLiteral("Lavoro.pnl");
    f->AttivaScheda(4);
    f->Nuovo2->trigger();
    EXPECT_EQ(Parametri.Spessore, 5);
    EXPECT_EQ(StatoPreventivo, 1);
    EXPECT_TRUE(FileCorrente().isEmpty());
    EXPECT_TRUE(Ultimo.UltimaListaPannelli.isEmpty());
    EXPECT_EQ(f->SchedaCorrente(), 1);
    ProgramStart::Chiudi(*f);
}

TEST_F(MainWindowTest, ResultsWithoutPlansKeepTheDataPageAndWrapTheKeptSelectors)
{
    auto f = ProgramStart::Avvia();
    Ultimo.TabellaRisultati = 7;
    Ultimo.TipologiaTotali = -1;
    MostraRisultati(*f);
    EXPECT_FALSE(f->SchedaVisibile(2));
    EXPECT_EQ(f->SchedaCorrente(), 1);
    EXPECT_EQ(f->Opzioni.TabellaPiano, 1);
    EXPECT_EQ(f->Opzioni.TipologiaTotali, 5);
    ProgramStart::Chiudi(*f);
}

// The main window alone, with no parameters dialog installed: the refresh
// after the dialog still runs, and the settings stay as they were.
TEST_F(MainWindowTest, TheParametersCommandWithoutItsDialogChangesNothing)
{
    auto f = ProgramStart::Avvia();
    ASSERT_FALSE(ApriParametri);
    const int precisione = PrecisioneMisure;
    ApriParametriEAggiorna(*f, 4);
    EXPECT_EQ(PrecisioneMisure, precisione);
    ProgramStart::Chiudi(*f);
}

TEST_F(MainWindowTest, ExitRaisesTheStopFlagAndRunsTheCloseOnce)
{
    auto f = ProgramStart::Avvia();
    f->Esci1->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(StopOttimizzazione);
    EXPECT_TRUE(ChiusuraInCorso);
    EXPECT_TRUE(f->Chiusa());
    const QByteArray log = p.leggi("Dati/Archivi/BrvLog.dat");
    f->close();
    EXPECT_EQ(p.leggi("Dati/Archivi/BrvLog.dat"), log);
    EXPECT_EQ(log.count("Fine:"), 1);
}

} // namespace
} // namespace bralvo

namespace bralvo {
namespace {

// A parameters file whose time limit and trial count (lines 16 and 18) the
// program cannot compute with reads them as unreadable numbers; values
// typed beyond the range are held to it before the status bar turns them
// into whole numbers.
TEST_F(MainWindowTest, StatusBarHoldsTimeAndTrialsBeyondTheirRange)
{
    QStringList linee(146, QStringLiteral("0"));
    linee[15] = QStringLiteral("1E+20");
    linee[17] = QStringLiteral("100000000000000000000");
    linee[18] = QStringLiteral("1"); // "Fissare il massimo numero di prove"
    ASSERT_TRUE(writeTextFile(p.sys(QStringLiteral("Tg_Sys.dat")), linee));
    d.expectError(QStringLiteral("Dati numerici errati"));
    auto f = ProgramStart::Avvia();
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(Parametri.TempoMassimo, 0);
    EXPECT_EQ(Parametri.NumeroMassimoProve, 0);
    EXPECT_TRUE(f->StatusBar1[2]->text().contains(QLatin1String("T=00:00"))) << f->StatusBar1[2]->text().toStdString();
    EXPECT_TRUE(f->StatusBar1[2]->text().contains(QLatin1String("I=0 "))) << f->StatusBar1[2]->text().toStdString();

    Parametri.TempoMassimo = 1e300;
    Parametri.NumeroMassimoProve = 1e300;
    AggiornaBarraStato(*f);
    EXPECT_TRUE(f->StatusBar1[2]->text().contains(QLatin1String("I=999999999999999 ")))
        << f->StatusBar1[2]->text().toStdString();
    Parametri.TempoMassimo = -1e300;
    Parametri.NumeroMassimoProve = -1e300;
    AggiornaBarraStato(*f);
    EXPECT_TRUE(f->StatusBar1[2]->text().contains(QLatin1String("T=00:00"))) << f->StatusBar1[2]->text().toStdString();
    EXPECT_TRUE(f->StatusBar1[2]->text().contains(QLatin1String("I=-999999999999999 ")))
        << f->StatusBar1[2]->text().toStdString();
}

} // namespace
} // namespace bralvo

namespace bralvo {
namespace {

// The main tool bar shows every one of its buttons in every language, down
// to the width the program gives its window on a 1600 x 1000 screen at
// 150 % (1021 of the scaled pixels): the German "Parameter" and "Beenden"
// once hid behind the bar's overflow button. Where the window has room the
// captions keep the window's font; where they are made smaller, never
// below three quarters of it.
TEST_F(MainWindowTest, TheMainToolBarShowsEveryButtonInEveryLanguage)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"),
                            p.percorso(QStringLiteral("Altri/Dizionario.dat"))));
    auto f = ProgramStart::Avvia();
    f->show();
    auto* barra = test::child<QToolBar>(*f, "ToolBar1");
    const double normale = f->font().pointSizeF();
    for (const int lingua : {1, 2, 3, 4, 5}) {
        d.expectLanguage(lingua);
        Lingua1Click(*f);
        // Every button the whole program shows (here the commands of some
        // are not installed, which hides them).
        for (QAction* a : barra->actions())
            a->setVisible(true);
        for (const int larghezza : {1366, 1021}) {
            SCOPED_TRACE(testing::Message() << "language " << lingua << ", window " << larghezza);
            f->resize(larghezza, 605);
            QCoreApplication::processEvents();
            QStringList nascosti;
            for (QAction* a : barra->actions()) {
                const QWidget* w = barra->widgetForAction(a);
                if (!w || !w->isVisibleTo(barra) || w->geometry().right() >= barra->width())
                    nascosti << (a->text().trimmed().isEmpty() ? a->objectName() : a->text().trimmed());
            }
            EXPECT_TRUE(nascosti.isEmpty()) << nascosti.join(QStringLiteral(", ")).toStdString();
            const double punti = barra->font().pointSizeF();
            EXPECT_GE(punti, normale * 0.75);
            if (larghezza == 1366)
                EXPECT_EQ(punti, normale) << "smaller captions with room to spare";
        }
    }
    ProgramStart::Chiudi(*f);
}

} // namespace
} // namespace bralvo
