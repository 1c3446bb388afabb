// The DXF export of a plan: the entities of a fixture plan with every option
// on, read back by an independent DXF reader (ezdxf); the text heights; the
// layers; the hatching kinds; a golden file of one tiny plan; the file name,
// the count and the closing message, and a folder that cannot be created.
#include "exchange/dxf_export.h"

#include "plan_builder.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include "cutting/plan_queries.h"
#include "foundation/folders.h"
#include "foundation/number_core.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/text_file.h"
#include "foundation/working_mode.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::PlanBuilder;
using test::ScriptedDialogs;
using test::TempHome;

rOpzioniDxf tutteLeOpzioni()
{
    rOpzioniDxf o;
    o.Pannello = o.AngoloAssi = o.Pezzi = o.Resti = o.TagliAsse = o.TagliBordi = true;
    o.Riferimenti = o.Misure = o.Livelli = o.Tratteggio = true;
    return o;
}

// Stock 2800 x 2070 mm at the precision scale 10 (one unit is 0.1 mm), trims
// of 10 mm on every side, kerf 4 mm:
//
//   2070 +---------+------+------------------------+
//        | waste   |      |                        |
//   1104 +---------+ 600  |      remnant           |
//        | 8 (vert)| x1000|    1192 x 2070         |
//    604 +----+----+ rot. |                        |
//        | 7 1000 x 600   |                        |
//      0 +--------------+-+------------------------+
//        0         1004  1608                      2800
class DxfFixture {
public:
    DxfFixture()
        : b(40)
    {
        ImpostaPrecisione(1);
        NomiArticolo();
        Parametri.MargineSxPannelli = Parametri.MargineDxPannelli = 100;
        Parametri.MargineSottoPannelli = Parametri.MargineSopraPannelli = 100;
        MostraCodici = MostraRiferimenti = true;
        MostraNote = false;
        b.stock(1, 28000, 20700);
        b.order(7, 10000, 6000, 2, true);
        b.order(8, 5000, 3000);
        b.order(9, 1000, 1000);
        b.order(10, 50, 200);
        piano = b.open(1);
        b.place(piano, 7, 0, 0);
        b.place(piano, 7, 10040, 0, true);
        const Nodo venato = b.place(piano, 8, 0, 6040);
        b.lists().ListaProdotti[venato].Codice = PaletteColori[15];
        b.place(piano, 9, 5040, 6040);
        b.place(piano, 10, 6080, 6040);
        CreaArea(b.lists(), false, 0, 0, b.used(piano).idMat, 0, 16080, piano, 1, 20740, 11960);
        CreaArea(b.lists(), true, 0, 0, b.used(piano).idMat, 11040, 0, piano, 1, 9700, 10080);
        b.cutVertical(piano, 10040, 0, 20700);
        b.cutHorizontal(piano, 0, 6040, 10000);
    }
    const rNodoPiano& usato() { return b.used(piano); }

    PlanBuilder b;
    int64_t piano = 0;
};

// Reads the file back with ezdxf (the system interpreter).
QJsonObject lettoDaEzdxf(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(BRALVO_EXCHANGE_TEST_DATA "/../dxf_summary.py"), file});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << "python3-ezdxf is needed (scripts/setup.sh): "
                               << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QString scrivi(const QString& cartella, const QString& nome, const std::vector<rEntitaDxf>& e)
{
    const QString file = QDir(cartella).filePath(nome);
    EXPECT_TRUE(writeTextFile(file, RigheDxf(e)));
    return file;
}

TEST(DxfExportTest, EveryOptionOnWritesEveryLayerInsideTheStock)
{
    DxfFixture fx;
    QTemporaryDir dir;
    const std::vector<rEntitaDxf> entita = EntitaPianoDxf(fx.b.lists(), fx.usato(), tutteLeOpzioni());
    const QJsonObject letto = lettoDaEzdxf(scrivi(dir.path(), QStringLiteral("tutto.dxf"), entita));

    const QJsonObject linee = letto.value(QStringLiteral("lines")).toObject();
    // 4 sides; 4 pieces of 4 sides plus the vertical grain lines of the
    // marked piece; remnant and waste with their hatching; four trim cuts and
    // two cut axes; trim cuts twice and two sides of each cut.
    EXPECT_EQ(linee.value(QStringLiteral("Pannello")).toInt(), 4);
    int grana = 0;
    for (const rEntitaDxf& e : entita)
        grana += e.livello == QStringLiteral("Pezzi") && e.x1 == e.x2 && e.x1 > 0 && e.x1 < 500;
    EXPECT_EQ(grana, 500 / 28) << "verticals at the multiples of 28 inside 0..500";
    EXPECT_EQ(linee.value(QStringLiteral("Pezzi")).toInt(), 20 + 500 / 28);
    EXPECT_GT(linee.value(QStringLiteral("Resti e Scarti")).toInt(), 8);
    EXPECT_EQ(linee.value(QStringLiteral("Assi Tagli")).toInt(), 4 + 2);
    EXPECT_EQ(linee.value(QStringLiteral("Bordi Tagli")).toInt(), 8 + 4);
    EXPECT_FALSE(letto.contains(QStringLiteral("layers")));

    const QJsonArray b = letto.value(QStringLiteral("bounds")).toArray();
    EXPECT_GE(b[0].toDouble(), -10);
    EXPECT_GE(b[1].toDouble(), -10);
    EXPECT_LE(b[2].toDouble(), 2810);
    EXPECT_LE(b[3].toDouble(), 2080);

    // Each piece's text: code, reference and sizes, at the height of the
    // stock (2800 / 15 = 18) or of the setting -25, shrunk to fit a narrow
    // piece but never below 1.
    struct Pezzo {
        const char* inizio;
        QString misure;
        int alta0, alta25;
    };
    const Pezzo pezzi[] = {{"7-Pezzo 7-", TestoDimensioni(6000, 10000), 18, 25},
                           {"7-Pezzo 7-", TestoDimensioni(10000, 6000), 18, 25},
                           {"8-Pezzo 8-", TestoDimensioni(3000, 5000), 18, 25},
                           {"9-Pezzo 9-", TestoDimensioni(1000, 1000), 6, 6},
                           {"10-Pezzo 10-", TestoDimensioni(200, 50), 1, 1}};
    for (int variazione : {0, -25}) {
        rOpzioniDxf o = tutteLeOpzioni();
        o.VariazioneCaratteri = variazione;
        const QString file = scrivi(dir.path(), QStringLiteral("testi%1.dxf").arg(variazione),
                                    EntitaPianoDxf(fx.b.lists(), fx.usato(), o));
        const QJsonArray testi = lettoDaEzdxf(file).value(QStringLiteral("texts")).toArray();
        ASSERT_EQ(testi.size(), 5);
        for (const Pezzo& p : pezzi) {
            const QString atteso = QString::fromLatin1(p.inizio) + p.misure;
            bool trovato = false;
            for (const QJsonValue& t : testi) {
                const QJsonObject testo = t.toObject();
                if (testo.value(QStringLiteral("text")).toString() != atteso)
                    continue;
                trovato = true;
                EXPECT_EQ(testo.value(QStringLiteral("layer")).toString(), QStringLiteral("Scritte"));
                EXPECT_EQ(testo.value(QStringLiteral("height")).toDouble(), variazione == 0 ? p.alta0 : p.alta25)
                    << atteso.toStdString();
            }
            EXPECT_TRUE(trovato) << atteso.toStdString();
        }
    }
}

TEST(DxfExportTest, LayersOffPutEverythingOnLayer0AndNoOptionWritesHeadAndTail)
{
    DxfFixture fx;
    rOpzioniDxf o = tutteLeOpzioni();
    o.Livelli = false;
    for (const rEntitaDxf& e : EntitaPianoDxf(fx.b.lists(), fx.usato(), o))
        EXPECT_EQ(e.livello, QStringLiteral("0"));
    const QStringList vuoto = RigheDxf(EntitaPianoDxf(fx.b.lists(), fx.usato(), rOpzioniDxf()));
    EXPECT_EQ(vuoto, QStringList({"0", "SECTION", "2", "ENTITIES", "0", "ENDSEC", "0", "EOF"}));
    // With no trims, "Tagli (asse)" writes only the axes of the two cuts.
    Parametri.MargineSxPannelli = Parametri.MargineDxPannelli = 0;
    Parametri.MargineSottoPannelli = Parametri.MargineSopraPannelli = 0;
    rOpzioniDxf assi;
    assi.TagliAsse = true;
    EXPECT_EQ(EntitaPianoDxf(fx.b.lists(), fx.usato(), assi).size(), 2u);
    // "Angolo assi" without "Pannello": the sides at the lowest Y and X.
    rOpzioniDxf angolo;
    angolo.AngoloAssi = true;
    const auto lati = EntitaPianoDxf(fx.b.lists(), fx.usato(), angolo);
    ASSERT_EQ(lati.size(), 2u);
    EXPECT_TRUE(lati[0].y1 == 0 && lati[0].y2 == 0 && lati[0].x1 == 0 && lati[0].x2 == 2800);
    EXPECT_TRUE(lati[1].x1 == 0 && lati[1].x2 == 0 && lati[1].y1 == 2070 && lati[1].y2 == 0);
}

TEST(DxfExportTest, TextHeightFollowsTheStockAndTheSetting)
{
    test::ProgramStateGuard guard;
    ImpostaPrecisione(1);
    struct {
        int64_t larghezza, variazione, attesa;
    } casi[] = {{28000, 0, 18}, {28000, -25, 25}, {500, 0, 1}, {1000000, 0, 100}, {28000, 50, 9},
                {1500, 50, 0} /* 0.5: halves to even */, {1500, 150, 2}, {1500, 250, 2}, {45000, 50, 15}, {37500, 100, 25}};
    for (const auto& c : casi)
        EXPECT_EQ(AltezzaTestoDxf(c.larghezza, c.variazione), c.attesa) << c.larghezza << " " << c.variazione;
}

TEST(DxfExportTest, HatchingKindsStayInsideAndFollowTheStep)
{
    struct Caso {
        int tipo;
        double x1, y1, x2, y2;
        size_t linee;
    } casi[] = {
        {0, 0, 0, 2, 10, 0},    {3, 0, 0, 10, 2.5, 0},  {0, 0, 0, 10, 10, 6}, {1, 0, 0, 10, 10, 12},
        {2, 0, 0, 10, 10, 6},   {3, 0.5, 1.5, 10, 10, 3}, {4, 1, 0, 10, 4, 3}, {4, 0, 0, 9, 4, 2},
    };
    for (const Caso& c : casi) {
        const auto linee = TratteggioDxf(c.tipo, c.x1, c.y1, c.x2, c.y2, 3, QStringLiteral("L"));
        EXPECT_EQ(linee.size(), c.linee) << "kind " << c.tipo;
        for (const rEntitaDxf& e : linee) {
            for (double x : {e.x1, e.x2})
                EXPECT_TRUE(x >= c.x1 && x <= c.x2) << "kind " << c.tipo;
            for (double y : {e.y1, e.y2})
                EXPECT_TRUE(y >= c.y1 && y <= c.y2) << "kind " << c.tipo;
            if (c.tipo == 3)
                EXPECT_EQ(std::fmod(e.y1, 3), 0);
            if (c.tipo == 4)
                EXPECT_EQ(std::fmod(e.x1, 3), 0);
        }
    }
}

TEST(DxfExportTest, NumbersAreWrittenWithAPointAndNoTrailingZeros)
{
    EXPECT_EQ(NumeroDxf(1250), QStringLiteral("1250"));
    EXPECT_EQ(NumeroDxf(12.5), QStringLiteral("12.5"));
    EXPECT_EQ(NumeroDxf(-0.0000001), QStringLiteral("0"));
    EXPECT_EQ(NumeroDxf(1.0 / 3), QStringLiteral("0.333333"));
    EXPECT_EQ(NumeroDxf(1234567.25), QStringLiteral("1234567.25"));
}

// One tiny plan pins the bytes: stock 1250 x 500 mm at the scale 10, one
// piece of 100 x 50 at 12.5 mm, kerf 0, no trims.
TEST(DxfExportTest, TheGoldenFileOfATinyPlan)
{
    TempHome home;
    PlanBuilder b(0);
    ImpostaPrecisione(1);
    NomiArticolo();
    MostraCodici = true;
    MostraNote = MostraRiferimenti = false;
    Parametri.DxfPannello = Parametri.DxfPezzi = Parametri.DxfRiferimenti = Parametri.DxfLivelli = true;
    Parametri.DxfMisure = Parametri.DxfTagliAsse = Parametri.DxfTagliBordi = Parametri.DxfResti = false;
    Parametri.DxfTratteggio = Parametri.DxfAngoloAssi = false;
    Parametri.DxfVariazioneCaratteri = 0;
    Parametri.DimensioneCaratteri = 2;
    b.stock(1, 12500, 5000, 1, QStringLiteral("Rovere"));
    b.order(3, 1000, 500, 1, false, QStringLiteral("Rovere"));
    const int64_t p = b.open(1);
    b.place(p, 3, 125, 0);
    AzzeraConteggioDxf();
    ASSERT_TRUE(EsportaDxf(QStringLiteral("1/1"), b.used(p)));
    EXPECT_EQ(Parametri.DimensioneCaratteri, 6) << "raised from below 3";
    const QString nome = ConteggioDxf.UltimoNome;
    EXPECT_EQ(nome, QStringLiteral("ROVERE_") + SoloAmmessi(TestoDimensioni(5000, 12500)) + QStringLiteral("_1-1.dxf"));
    QFile scritto(UnisciPercorso(Cartelle.Dxf, nome));
    ASSERT_TRUE(scritto.open(QIODevice::ReadOnly));
    QFile atteso(QStringLiteral(BRALVO_EXCHANGE_TEST_DATA "/tiny_plan.dxf"));
    ASSERT_TRUE(atteso.open(QIODevice::ReadOnly));
    const QByteArray byte = scritto.readAll();
    if (qEnvironmentVariableIsSet("BRALVO_WRITE_GOLDEN")) {
        QFile nuovo(QStringLiteral(BRALVO_EXCHANGE_TEST_DATA "/tiny_plan.dxf"));
        ASSERT_TRUE(nuovo.open(QIODevice::WriteOnly));
        nuovo.write(byte);
    }
    EXPECT_EQ(byte, atteso.readAll());
}

// The file name takes the plain digits of the stock size whatever thousands
// separator the sizes are shown with; the setting itself is left as it was.
TEST(DxfExportTest, TheFileNameTakesTheSizesWithoutThousandsSeparators)
{
    DxfFixture fx;
    const int prima = SeparatoreMigliaia;
    for (const int separatore : {0, 1, 2}) {
        SCOPED_TRACE(separatore);
        SeparatoreMigliaia = separatore;
        const QString nome = NomeFileDxf(ListePiano, fx.usato(), QStringLiteral("1/2"));
        EXPECT_EQ(nome, QStringLiteral("MDF_2800x2070_1-2"));
        EXPECT_EQ(SeparatoreMigliaia, separatore);
    }
    SeparatoreMigliaia = prima;
}

// The count, the closing messages, and a folder that cannot be created.
TEST(DxfExportTest, TheCommandReportsWhatWasWrittenAndWhatFailed)
{
    TempHome home;
    DxfFixture fx;
    ScriptedDialogs dialogs;
    AzzeraConteggioDxf();
    EXPECT_EQ(MessaggioFineDxf(ConteggioDxf), QStringLiteral("Nessun file DXF creato"));
    ASSERT_TRUE(EsportaDxf(QStringLiteral("1/2"), fx.usato()));
    EXPECT_EQ(MessaggioFineDxf(ConteggioDxf), QStringLiteral("Creato il file DXF ") + ConteggioDxf.UltimoNome);
    ASSERT_TRUE(EsportaDxf(QStringLiteral("2/2"), fx.usato()));
    EXPECT_EQ(MessaggioFineDxf(ConteggioDxf),
              ConteggioDxf.UltimoNome + QStringLiteral(" ...   sono stati creati 2 file DXF"));
    EXPECT_TRUE(ConteggioDxf.UltimoNome.endsWith(QStringLiteral("_2-2.dxf")));

    // An older file stays whole when a folder stands in the file's place.
    QDir().mkpath(UnisciPercorso(Cartelle.Dxf, NomeFileDxf(ListePiano, fx.usato(), QStringLiteral("3/3")) + ".dxf"));
    EXPECT_FALSE(EsportaDxf(QStringLiteral("3/3"), fx.usato()));
    EXPECT_EQ(ConteggioDxf.Scritti, 2);
    dialogs.expectError(QStringLiteral("_3-3.dxf")).expectMessage(QStringLiteral("sono stati creati 2 file DXF"));
    ConcludiEsportazioneDxf();

    home.writeBytes(QStringLiteral("Dati/Blocco"), "x");
    Cartelle.Dxf = QStringLiteral(".Blocco\\Dxf");
    AzzeraConteggioDxf();
    EXPECT_FALSE(EsportaDxf(QStringLiteral("1/2"), fx.usato()));
    EXPECT_FALSE(EsportaDxf(QStringLiteral("2/2"), fx.usato()));
    dialogs.expectError(QStringLiteral("Nella creazione della directory: ") + home.path() + QStringLiteral("Dati/Blocco/Dxf"))
        .expectMessage(QStringLiteral("Nessun file DXF creato"));
    ConcludiEsportazioneDxf();
    EXPECT_TRUE(dialogs.allAnswered());
}

} // namespace
} // namespace bralvo
