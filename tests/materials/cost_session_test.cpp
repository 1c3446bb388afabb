// Tests of one opening of the cost analysis without its window: a new
// quotation takes today's date, the plan's name and the material's cost
// file; a stored one keeps its own; "Salva" in each mode; the deletion of a
// material's parameters; the name proposed for the PDF.
#include "cost_fixture.h"
#include "foundation/job_header.h"
#include "materials/cost_files.h"
#include "materials/cost_session.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

class CostSession : public CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        StatoPreventivo = 1;
        DatiClientePreventivo = "Rossi|Via Roma 1|Milano|Rif 7|n1|n2|n3|3|73,90|16,26|90,17|5|4,51|85,66|46000|1|2|3|";
    }

    // The material's cost file with the markup of the fixture switched on.
    QString fileMateriale() const
    {
        rModuloPreventivo m = modulo();
        sfrido(m, true, false, false);
        const QString file = NomeFileParametriMateriale("MDF");
        EXPECT_TRUE(FileParametriPreventivo(m, file, false));
        return file;
    }
};

TEST_F(CostSession, ANewQuotationTakesTodayThePlanNameAndTheMaterialsFile)
{
    PlanBuilder b(4);
    pianoFissato(b);
    fileMateriale();
    rSessioneCosti s;
    PreparaPreventivo(s, b.lists(), {}, "/lavori/Cucina Rossi.Rs3");
    const rModuloPreventivo& m = s.Modulo;
    EXPECT_EQ(m.Data, GiornoOggiPreventivo());
    EXPECT_EQ(m.Riferimento, "Cucina Rossi");
    EXPECT_EQ(m.Nome, "Rossi");
    // A job with no file yet: its name.
    {
        IntestazioneCommessa.Titolo = "Bagno Bianchi";
        rSessioneCosti nuova;
        PreparaPreventivo(nuova, b.lists(), {}, "");
        EXPECT_EQ(nuova.Modulo.Riferimento, "Bagno Bianchi");
        IntestazioneCommessa = {};
    }
    EXPECT_EQ(s.Chiave, "MDF");
    // The options of the material's file, priced again.
    EXPECT_EQ(m.GrigliaPezzi.cell(ColPrev.PrezzoU, 1), "16,4538");
    EXPECT_EQ(m.Netto, "85,6589");
    EXPECT_FALSE(s.Salvato);
}

TEST_F(CostSession, AStoredQuotationKeepsItsDateAndReferenceAndItsOptions)
{
    PlanBuilder b(4);
    pianoFissato(b);
    fileMateriale();
    StatoPreventivo = 2;
    Parametri.CostoMateriale = true;
    rSessioneCosti s;
    PreparaPreventivo(s, b.lists(), {}, "/lavori/Cucina Rossi.Rs3");
    const rModuloPreventivo& m = s.Modulo;
    EXPECT_EQ(m.Data, 46000);
    EXPECT_EQ(m.Riferimento, "Rif 7");
    EXPECT_FALSE(m.Ricarico);
    // Material only, no waste: 10 x 0,5.
    EXPECT_EQ(m.GrigliaPezzi.cell(ColPrev.PrezzoU, 1), "5,00");
}

TEST_F(CostSession, SavingAQuotationStoresItWithThePlan)
{
    PlanBuilder b(4);
    pianoFissato(b);
    rSessioneCosti s;
    PreparaPreventivo(s, b.lists(), {}, "Cucina.Rs3");
    s.Modulo.Nome = "Bianchi";
    EXPECT_TRUE(SalvaSessione(s));
    EXPECT_TRUE(s.Salvato);
    EXPECT_EQ(StatoPreventivo, 2);
    EXPECT_TRUE(DatiClientePreventivo.startsWith("Bianchi|"));
    EXPECT_TRUE(DatiClientePreventivo.contains("|Cucina|"));
}

TEST_F(CostSession, MaterialModeWritesTheMaterialsFileAndLeavesTheQuotationState)
{
    rSessioneCosti s;
    EXPECT_FALSE(InizioSessioneMateriale(s, "  "));
    ASSERT_TRUE(InizioSessioneMateriale(s, " MDF "));
    PreparaParametriMateriale(s);
    EXPECT_TRUE(s.Modulo.Materiale);
    EXPECT_TRUE(s.Modulo.Nome.isEmpty());
    s.Modulo.Ricarico = true;
    s.Modulo.Ricarico1 = "35";
    EXPECT_TRUE(SalvaSessione(s));
    EXPECT_TRUE(s.Salvato);
    EXPECT_EQ(StatoPreventivo, 1);
    EXPECT_TRUE(esiste("MDF.~04"));

    rSessioneCosti di_nuovo;
    InizioSessioneMateriale(di_nuovo, "MDF");
    PreparaParametriMateriale(di_nuovo);
    EXPECT_TRUE(di_nuovo.Modulo.Ricarico);
    EXPECT_EQ(di_nuovo.Modulo.Ricarico1, "35");
}

TEST_F(CostSession, AMaterialsFileThatCannotBeWrittenIsNotSaved)
{
    rSessioneCosti s;
    InizioSessioneMateriale(s, "MDF");
    PreparaParametriMateriale(s);
    QDir().mkpath(percorso("MDF.~04")); // a folder cannot be replaced by a file
    dialogs.expectError("Salvataggio:");
    EXPECT_FALSE(SalvaSessione(s));
    EXPECT_FALSE(s.Salvato);
}

TEST_F(CostSession, DeletingAMaterialsParametersAsksFirst)
{
    fileMateriale();
    rSessioneCosti s;
    InizioSessioneMateriale(s, "MDF");
    dialogs.expectQuestion("Confermi la cancellazione dei parametri del materiale \"MDF\"", 2);
    EXPECT_FALSE(CancellaParametriMateriale(s));
    EXPECT_TRUE(esiste("MDF.~04"));
    dialogs.expectQuestion("Confermi la cancellazione dei parametri del materiale \"MDF\"", 1);
    EXPECT_TRUE(CancellaParametriMateriale(s));
    EXPECT_FALSE(esiste("MDF.~04"));
}

TEST_F(CostSession, TheNameProposedForThePdf)
{
    EXPECT_EQ(NomePdfPreventivo("Cucina", "Rossi"), "Cucina");
    EXPECT_EQ(NomePdfPreventivo(" ", "Rossi & C."), "Rossi  C");
    EXPECT_EQ(NomePdfPreventivo("", "&/"), "StPreventivo");
    EXPECT_EQ(NomePdfPreventivo("", ""), "StPreventivo");
}

} // namespace
} // namespace bralvo::test
