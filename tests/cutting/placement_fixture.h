// What the tests of the Standard and the Elaborata placement share: the run's
// counters and flags as a run control leaves them before a placement, the
// machine maxima set as a run sets them, a run whose time is up, a fixture
// that gives each test empty lists and puts the program's clock, events and
// wait window back afterwards, and a wait window that records what a
// checkpoint shows.
#pragma once

#include "plan_boxes.h"
#include "plan_builder.h"
#include "recording_wait_window.h"
#include "scripted_dialogs.h"

#include "cutting/elaborata_placement.h"
#include "cutting/plan_queries.h"
#include "cutting/run_random.h"
#include "cutting/standard_placement.h"

#include "foundation/dates.h"
#include "foundation/program_parameters.h"
#include "foundation/wait.h"
#include "foundation/working_mode.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace bralvo::test {

// No limits, the run started now, no checkpoint due soon, the run's generator
// at its usual seed.
inline void ResetPlacementRun()
{
    UltimoNumeroPiano = NumeroPiani = 0;
    ProveCiclo = ProveTotali = 0;
    VelocitaProve = ProssimoControllo = 100;
    InizioElaborazione = ValoreDataOra(Adesso());
    LimiteTempo = 1; // a day
    TempoMassimoRaggiunto = StopOttimizzazione = false;
    FlagCasualiRun = {};
    MaxLarghezzaEffettiva = MaxAltezzaEffettiva = 100000000;
    CasualeRun.Semina(GeneratoreCasuale::SemePredefinito);
    AvanzamentoRun = {};
}

// The above, and for the Elaborata also no trial limit, algorithm mode 1, no
// search under way, and no checkpoint unless a test wants one.
inline void ResetElaborataRun()
{
    ResetPlacementRun();
    ProssimoControllo = int64_t(1) << 60;
    LimiteProve = 0;
    AlgoritmoCorrente = 1;
    ElaborataDeterministica = true;
    StatoRicerca = {};
}

// Sets the machine maxima as the preparation of a run does, keeping the
// run's start and time limit.
inline void MachineMaxima(int64_t width, int64_t height)
{
    Parametri.MaxLarghezzaTaglio = width;
    Parametri.MaxAltezzaTaglio = height;
    const double limit = LimiteTempo, start = InizioElaborazione;
    PreparaLimitiOttimizzazione(1);
    LimiteTempo = limit;
    InizioElaborazione = start;
}

// The run started ten minutes ago with a limit of five and a checkpoint due,
// so the placement's first checkpoint finds the time up; `dialogs` expects
// the notice that names the limit.
inline void TimeUpAtTheFirstCheckpoint(ScriptedDialogs& dialogs)
{
    const QDateTime now(QDate(2100, 1, 1), QTime(8, 0));
    ImpostaOrologio([now] { return now; });
    InizioElaborazione = ValoreDataOra(now.addSecs(-600));
    LimiteTempo = 5.0 / 1440;
    ProssimoControllo = 0;
    dialogs.expectMessage(QStringLiteral("Raggiunto il tempo massimo di elaborazione ") + TestoOra(QTime(0, 5)));
}

class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override { resetRun(); }
    void TearDown() override
    {
        m_lists.reset();
        ImpostaElaborazioneEventi({});
        ImpostaOrologio({});
        LiberaAttesa();
        ImpostaCreatoreAttesa({});
        resetRun();
    }

    // What a test of this placement starts from and ends with.
    virtual void resetRun() const { ResetPlacementRun(); }

    // Empty lists with this kerf, in rectangular mode without priorities or
    // machine maxima, the wait window minimised; program values come back at
    // the end of the test.
    PlanBuilder& EmptyLists(int64_t kerf)
    {
        m_lists.emplace(kerf);
        ImpostaModoBarre(false);
        Parametri.PrioritaTaglio = 0;
        Parametri.MaxLarghezzaTaglio = Parametri.MaxAltezzaTaglio = 0;
        Parametri.RiduciAIcona = true;
        return *m_lists;
    }

    std::optional<PlanBuilder> m_lists;
};

} // namespace bralvo::test
