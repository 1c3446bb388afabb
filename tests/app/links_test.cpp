// The program's links installed as the program installs them: every hook
// between subsystems is set before any window exists, and a main window made
// after that offers, at its first showing with no plan reopened, every
// command those hooks carry.
#include "app/links.h"

#include "scripted_dialogs.h"
#include "tests/mainwindow/program_start.h"
#include "widget_helpers.h"

#include "foundation/links_registry.h"
#include "foundation/settings_files.h"
#include "mainwindow/ui/main_window.h"

#include <QAction>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ProgramStart;

// Every hook as a new process has it while a test runs, and again after it,
// so the links of one test do not reach the next.
class CollegamentiDaCapo {
public:
    CollegamentiDaCapo() { RipristinaCollegamenti(); }
    ~CollegamentiDaCapo() { RipristinaCollegamenti(); }
    CollegamentiDaCapo(const CollegamentiDaCapo&) = delete;
    CollegamentiDaCapo& operator=(const CollegamentiDaCapo&) = delete;
};

// Every hook there is, whichever library declares it: those the program
// cannot answer by itself start empty, and the one function sets them all.
TEST(ProgramLinks, EveryLinkIsInstalledByTheOneFunction)
{
    CollegamentiDaCapo c;
    QStringList nomi = NomiCollegamenti();
    for (const char* nome : {"ApriTabellaMateriali", "MostraDisponibilita", "RimanenzeInTabella", "FinestraLogin",
                             "FinestraStampaTabellare", "StampaGriglia", "CreaFinestraAttesa",
                             "FinestraTipoOttimizzazione"})
        EXPECT_TRUE(nomi.contains(QString::fromLatin1(nome))) << nome << " is not in the list of hooks";
    EXPECT_EQ(nomi.removeDuplicates(), 0) << "a hook is entered twice";
    EXPECT_FALSE(CollegamentiVuoti().isEmpty()) << "a new process starts with its links empty";
    InstallaCollegamenti();
    EXPECT_TRUE(CollegamentiVuoti().isEmpty()) << "not installed: " << CollegamentiVuoti().join(u' ').toStdString();
    RipristinaCollegamenti();
    EXPECT_TRUE(CollegamentiVuoti().contains(QStringLiteral("ApriTabellaMateriali")));
}

// A start that reopens nothing: the commands of the materials window and of
// the availability summary are there from the first showing, not only after
// "Nuovo".
TEST(ProgramLinks, AStartWithNoPlanOffersTheMaterialsAndAvailabilityCommands)
{
    CollegamentiDaCapo c;
    ProgramStart p;
    test::ScriptedDialogs d;
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    // The about box, installed now, is not offered at this start.
    Ultimo.MostraVersioneAvvio = false;
    ASSERT_TRUE(SalvaUltimo());
    InstallaCollegamenti();
    auto f = ProgramStart::Avvia();
    for (const char* nome : {"Materiali1", "ToolButton22", "Disponibilit1", "ToolButton44", "SceltaMateriale_pan1",
                             "SceltaMateriale_ord1", "ToolButton_pm", "ToolButton_om", "AnalisideiCosti1",
                             "DatiSistema1", "Importa_ord2", "CartelladiLavoro1", "Versione1"}) {
        auto* a = test::child<QAction>(*f, nome);
        EXPECT_TRUE(a->isVisible()) << nome;
    }
    EXPECT_EQ(test::child<QAction>(*f, "Disponibilit1")->shortcut(), QKeySequence(Qt::Key_F4));
    ProgramStart::Chiudi(*f);
}

} // namespace
} // namespace bralvo
