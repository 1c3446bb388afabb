// The program's links installed as the program installs them: every hook
// between subsystems is set before any window exists, and a main window made
// after that offers, at its first showing with no plan reopened, every
// command those hooks carry.
#include "links.h"

#include "program_start.h"
#include "scripted_dialogs.h"
#include "widget_helpers.h"

#include "access_control.h"
#include "availability.h"
#include "calculator.h"
#include "grid_edit.h"
#include "grid_ops.h"
#include "grid_printer.h"
#include "main_window.h"
#include "materials_services.h"
#include "optimisation_input.h"
#include "plan_output_commands.h"
#include "subsystem_links.h"
#include "settings_files.h"

#include <QAction>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace bralvo {
namespace {

using test::ProgramStart;

// The hooks a test looks at, each with its name; their values at the start
// of the test come back at its end, so the links of one test do not reach
// the next.
class Collegamenti {
public:
    Collegamenti()
    {
        tieni("RotazioneMateriale", RotazioneMateriale);
        tieni("ColoreMateriale", ColoreMateriale);
        tieni("UnitaFattoreMateriale", UnitaFattoreMateriale);
        tieni("FileFotoArticolo", FileFotoArticolo);
        tieni("StampaEtichette", StampaEtichette);
        tieni("MostraRiepilogo", MostraRiepilogo);
        tieni("LeggiNumero", LeggiNumero);
        tieni("EsportaGriglia", EsportaGriglia);
        tieni("EsportaCsvXSmart", EsportaCsvXSmart);
        tieni("EsportaUdfCursal", EsportaUdfCursal);
        tieni("ImportaDatiTesto", ImportaDatiTesto);
        tieni("ApriParametri", ApriParametri);
        tieni("GruppoParametriOfferto", GruppoParametriOfferto);
        tieni("MostraVersione", MostraVersione);
        tieni("ScegliCartelleLavoro", ScegliCartelleLavoro);
        tieni("ImportaVersionePrecedente", ImportaVersionePrecedente);
        tieni("MostraInformazioni", MostraInformazioni);
        tieni("ApriTabellaMateriali", ApriTabellaMateriali);
        tieni("ApriAnalisiCosti", ApriAnalisiCosti);
        tieni("RimanenzeInTabella", RimanenzeInTabella);
        tieni("MostraDisponibilita", MostraDisponibilita);
        tieni("DescrizioneMaterialeTabella", DescrizioneMaterialeTabella);
        tieni("LimitiRestoMateriale", LimitiRestoMateriale);
        tieni("MostraElencoPdT", MostraElencoPdT);
        tieni("ApriCalcolatrice", ApriCalcolatrice);
        tieni("FinestraLogin", FinestraLogin);
        tieni("FinestraModificaColonna", FinestraModificaColonna);
        tieni("FinestraLeggiStringa", FinestraLeggiStringa);
        tieni("StampaGriglia", StampaGriglia);
        tieni("FinestraStampaTabellare", FinestraStampaTabellare);
    }
    ~Collegamenti()
    {
        for (const auto& r : m_ripristina)
            r();
    }

    // The names of the hooks left empty.
    QStringList vuoti() const
    {
        QStringList nomi;
        for (const auto& [nome, installato] : m_installati)
            if (!installato())
                nomi << QString::fromLatin1(nome);
        return nomi;
    }

private:
    template <typename Hook>
    void tieni(const char* nome, Hook& hook)
    {
        m_ripristina.push_back([&hook, copia = hook] { hook = copia; });
        m_installati.emplace_back(nome, [&hook] { return bool(hook); });
    }

    std::vector<std::function<void()>> m_ripristina;
    std::vector<std::pair<const char*, std::function<bool()>>> m_installati;
};

TEST(ProgramLinks, EveryLinkIsInstalledByTheOneFunction)
{
    Collegamenti c;
    InstallaCollegamenti();
    EXPECT_EQ(c.vuoti(), QStringList());
}

// A start that reopens nothing: the commands of the materials window and of
// the availability summary are there from the first showing, not only after
// "Nuovo".
TEST(ProgramLinks, AStartWithNoPlanOffersTheMaterialsAndAvailabilityCommands)
{
    Collegamenti c;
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
