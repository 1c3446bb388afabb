// A run of the optimiser without windows: a temporary program folder, the
// program state saved and restored, scripted dialogs, the two input tables
// and an environment that records what the run asked of the program around
// it. Shared by the tests of the iteration loop and of the run control.
#pragma once

#include "input_tables.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include "cutting/check/plan_checker.h"
#include "cutting/elaborata_placement.h"
#include "cutting/iteration_loop.h"
#include "cutting/plan_queries.h"
#include "cutting/run_control.h"
#include "cutting/run_random.h"
#include "cutting/standard_placement.h"

#include "foundation/folders.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/working_mode.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

namespace bralvo::test {

// Records the calls a run makes to the program around it.
class RecordingEnvironment final : public AmbienteOttimizzazione {
public:
    explicit RecordingEnvironment(rTabelleInput& tabelle)
        : m_tabelle(tabelle)
    {
    }
    rTabelleInput& Tabelle() override { return m_tabelle; }
    void AbilitaComandiOttimizzazione(bool attivi) override { calls << (attivi ? "commands on" : "commands off"); }
    void MostraRisultati() override { calls << "results"; }
    void MostraNonProdotti() override { calls << "not produced"; }
    void CopiaStorico() override { calls << "history"; }
    void FineRun() override { calls << "end"; }
    void PianoModificato() override { ++modified; }
    void Pausa() override { calls << "pause"; }

    QStringList calls;
    int modified = 0; // times the run marked the plan as modified

private:
    rTabelleInput& m_tabelle;
};

// Rectangular mode, kerf 0, no trims, remnant minimums 0, advanced
// parameters with a fixed target, no time limit worth the name, and every
// after-run action off.
class RunTest : public ::testing::Test {
protected:
    RunTest()
        : env(tables.tables)
    {
        QDir(home.path()).mkpath(QStringLiteral("Dati/Archivi"));
        ImpostaModoBarre(false);
        ImpostaColonneGriglie();
        ParametriPredefiniti();
        Parametri.Spessore = 0;
        Parametri.RestoMinLarghezza = Parametri.RestoMinAltezza = 0;
        Parametri.ParametriSemplici = false;
        Parametri.CoperturaOttimale = 100;
        Parametri.TempoMassimo = 2147483647;
        Parametri.FissareMassimoProve = false;
        DirLavoro.StoricoAutomatico = false;
        DirLavoro.PdfAutomatico = false;
        DirLavoro.ParametriMateriale = false;
        Ultimo.EsportaAutomatico = false;
        Ultimo.GestioneRimanenze = 0;
        CopiaMinimiResti();
        resetRun();
        ImpostaAmbienteCorrente(&env);
    }
    ~RunTest() override
    {
        ImpostaAmbienteCorrente(nullptr);
        RipristinaPiazzamenti();
        resetRun();
    }

    static void resetRun()
    {
        StatoOttimizzazione = {};
        OttimizzazioneInCorso = false;
        StopOttimizzazione = false;
        TempoMassimoRaggiunto = false;
        ErroreMostrato = false;
        ProveCiclo = ProveTotali = 0;
        AlgoritmoCorrente = 0;
        SemeOttimizzazione = GeneratoreCasuale::SemePredefinito;
        AzzeraPiani(true);
        RipristinaPiazzamenti();
    }

    // Every order row's effective quantity and rotation, for the plan checker.
    PlanCheckRules rules(bool unlimited = false) const
    {
        PlanCheckRules r;
        r.unlimitedStock = unlimited;
        for (const rProdIniz& d : ListePiano.ListaDescrPezzi)
            r.effectiveQuantities[d.idP] = d.nPez4t;
        for (int row = 1; row < tables.commessa.rowCount(); ++row)
            if (tables.commessa.cell(ColonneGriglie.ColOrdRot, row) == QLatin1String("S"))
                r.rotatableRows.insert(tables.commessa.cell(0, row).toLongLong());
        return r;
    }
    void expectSoundPlan(bool unlimited = false) const
    {
        for (const PlanFault& f : VerificaPiano(rules(unlimited)))
            ADD_FAILURE() << f;
    }
    int64_t piecesToProduce() const { return ContaQuantita(ListePiano.ListaDaProdurre); }

    ProgramStateGuard guard;
    TempHome home;
    ScriptedDialogs dialogs;
    InputTables tables;
    RecordingEnvironment env;
};

} // namespace bralvo::test
