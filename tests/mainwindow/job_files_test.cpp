// The job files on the plan fixture: a plan saved and opened again, stock
// lists and orders, the recent list and its menu, the save questions, files
// that cannot be read, and a result table saved as an order.
#include "tests/mainwindow/results_fixture.h"

#include "cutting/score.h"
#include "cutting/solutions_file.h"
#include "foundation/file_system.h"
#include "foundation/grid_ops.h"
#include "foundation/job_header.h"
#include "foundation/number_limits.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"
#include "mainwindow/job_files.h"
#include "mainwindow/plan_navigation.h"
#include "mainwindow/result_tables.h"
#include "materials/materials_table.h"

#include <QDir>
#include <QElapsedTimer>
#include <functional>
#include <QFile>
#include <QFileInfo>

#include "cutting/run_random.h"

#include <algorithm>
#include <iostream>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/paths.h"

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::PianoDiProva;
using test::Colonna;
using test::Contenuto;
using test::Riga;

// The six result types of the whole plan, grouped, as texts.
QStringList TuttiIRisultati()
{
    QStringList testi;
    for (int64_t tipo = 0; tipo < NumeroTipiRisultato; ++tipo) {
        rSceltaTabella s;
        s.Tipo = tipo;
        s.ConTotali = true;
        StringGrid g;
        testi << RiempiTabellaRisultati(g, ListePiano, s) << Contenuto(g);
    }
    return testi;
}

class FileLavoroTest : public PianoDiProva {
protected:
    FileLavoroTest()
    {
        Riga(pan, 1, {QStringLiteral("Pannello 1"), QStringLiteral("MDF"), QStringLiteral("4"), QStringLiteral("1000"),
                      QStringLiteral("800")});
        Riga(pan, 2, {QStringLiteral("Pino"), QStringLiteral("PINO"), QStringLiteral("1"), QStringLiteral("2000"),
                      QStringLiteral("500")});
        Riga(ord, 1, {QStringLiteral("Pezzo 7"), QStringLiteral("MDF"), QStringLiteral("8"), QStringLiteral("496"),
                      QStringLiteral("396")});
        Riga(ord, 2, {QStringLiteral("Pezzo 10"), QStringLiteral("PINO"), QStringLiteral("5"), QStringLiteral("100"),
                      QStringLiteral("100")});
        ord.setCell(0, 2, QStringLiteral("*2"));
        Parametri.SeparatoreMigliaiaParam = 2; // as the tables world formats numbers
        IntestazioneCommessa.Titolo = QStringLiteral("Cucina Rossi");
        // Loading stock adds its new materials to the table in this folder.
        QDir().mkpath(home.path() + "Dati/Archivi");
        TabellaMateriali.Azzera();
        ListaMiglioramenti = {QStringLiteral("Standard 90,1%"), QStringLiteral("Elaborata 92,4%")};
    }
    ~FileLavoroTest() override
    {
        TabellaMateriali.Azzera();
        ListaMiglioramenti.clear();
        PianoModificato = false;
    }
    QString file(const QString& nome) const { return home.path() + nome; }

    void ModificaTutto() { PannelliModificati = CommessaModificata = PianoModificato = true; }
};

TEST_F(FileLavoroTest, APlanSavedAndOpenedAgainIsTheSame)
{
    ModificaTutto();
    ASSERT_TRUE(SalvaPianoDiTaglio(t, file(QStringLiteral("Lavoro.xyz"))));
    EXPECT_FALSE(PannelliModificati || CommessaModificata || PianoModificato);
    EXPECT_EQ(FileCorrente(), file(QStringLiteral("Lavoro.pdt")));
    for (const char* estensione : {"pdt", "pdp", "pdo"})
        EXPECT_TRUE(fileExists(file(QStringLiteral("Lavoro.") + QLatin1String(estensione))));
    EXPECT_EQ(Ultimo.UltimaCommessa, file(QStringLiteral("Lavoro.ord")));

    const QStringList risultati = TuttiIRisultati();
    const QStringList pannelli = Contenuto(pan), commessa = Contenuto(ord);
    const QStringList miglioramenti = ListaMiglioramenti;

    // Another job in memory.
    LiberaListePiano(true);
    AzzeraGriglia(pan, 1);
    AzzeraGriglia(ord, 1);
    ListaMiglioramenti.clear();
    Parametri.Spessore = 9;
    IntestazioneCommessa.Titolo.clear();
    ImpostaPianoCorrente(t, QString());

    ASSERT_TRUE(LeggiPianoDiTaglio(t, file(QStringLiteral("Lavoro.pdt"))));
    EXPECT_EQ(Parametri.Spessore, 4);
    EXPECT_EQ(TuttiIRisultati(), risultati);
    EXPECT_EQ(Contenuto(pan), pannelli);
    EXPECT_EQ(Contenuto(ord), commessa);
    EXPECT_EQ(ord.cell(0, 2), QStringLiteral("*2")) << "an inactive row keeps its mark";
    EXPECT_EQ(ListaMiglioramenti, miglioramenti);
    EXPECT_EQ(IntestazioneCommessa.Titolo, QStringLiteral("Cucina Rossi"));
    EXPECT_EQ(FileCorrente(), file(QStringLiteral("Lavoro.pdt")));

    // Written again, the three files are the same byte for byte.
    ASSERT_TRUE(SalvaPianoDiTaglio(t, file(QStringLiteral("Copia.pdt"))));
    for (const char* estensione : {"pdt", "pdp", "pdo"}) {
        const QString e = QString::fromLatin1(estensione);
        EXPECT_EQ(home.readBytes(QStringLiteral("Copia.") + e), home.readBytes(QStringLiteral("Lavoro.") + e)) << estensione;
    }
}

TEST_F(FileLavoroTest, AnUnreadablePlanChangesNothing)
{
    ASSERT_TRUE(SalvaPianoDiTaglio(t, file(QStringLiteral("Lavoro.pdt"))));
    // A plan cut short.
    const QByteArray intero = home.readBytes(QStringLiteral("Lavoro.pdt"));
    home.writeBytes(QStringLiteral("Corto.pdt"), intero.left(intero.size() / 2));
    home.writeBytes(QStringLiteral("Corto.pdp"), home.readBytes(QStringLiteral("Lavoro.pdp")));
    const QStringList risultati = TuttiIRisultati();
    const QStringList commessa = Contenuto(ord);
    const QString recenti = Ultimo.RecentiPannelli;

    d.expectError(QStringLiteral("Corto.pdt"));
    EXPECT_FALSE(LeggiPianoDiTaglio(t, file(QStringLiteral("Corto.pdt"))));
    EXPECT_EQ(TuttiIRisultati(), risultati);
    EXPECT_EQ(Contenuto(ord), commessa);
    EXPECT_EQ(FileCorrente(), file(QStringLiteral("Lavoro.pdt")));
    EXPECT_EQ(Ultimo.RecentiPannelli, recenti);

    d.expectError(QStringLiteral("Manca.pdt"));
    EXPECT_FALSE(LeggiPianoDiTaglio(t, file(QStringLiteral("Manca.pdt"))));
    EXPECT_EQ(FileCorrente(), file(QStringLiteral("Lavoro.pdt")));
}

// A plan file with a kerf of -9e18 and a produced piece of 9e18: both read
// like unreadable numbers, so the net sizes, the area lines of each plan and
// the statistics are computed from values in range.
TEST_F(FileLavoroTest, NumbersBeyondTheRangeOfAPlanReadAsUnreadable)
{
    constexpr int64_t enorme = 9'000'000'000'000'000'000;
    for (rNodoPiano& r : ListePiano.ListaProdotti) {
        r.Larg = enorme;
        break;
    }
    Parametri.Spessore = -enorme;
    ASSERT_TRUE(SalvaPianoDiTaglio(t, file(QStringLiteral("Ostile.pdt"))));

    d.expectError(QStringLiteral("Dati numerici errati"));
    ASSERT_TRUE(LeggiPianoDiTaglio(t, file(QStringLiteral("Ostile.pdt"))));
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(Parametri.Spessore, 0);
    for (int i = 1; i <= rListePiano::NumeroListe; ++i)
        for (const rNodoPiano& r : ListePiano.Lista(i)) {
            EXPECT_TRUE(EntroLimite(r.LargNetta, kLimiteMisure)) << "list " << i;
            EXPECT_TRUE(EntroLimite(r.AltzNetta, kLimiteMisure)) << "list " << i;
        }
    // What the main window shows of it.
    for (int64_t piano = 1; piano <= NumeroPiani; ++piano)
        EXPECT_FALSE(RigaAreePiano(ListePiano, piano).contains(QStringLiteral("-"))) << piano;
    const rStatistiche s = CalcolaStatistiche(true, false, false, 0);
    EXPECT_GE(s.AreaProdotti, 0);
    EXPECT_GE(s.AreaUtilizzata, 0);
    TuttiIRisultati();
}

// Line 8 of a plan file, the improvements list, of a million empty entries
// opens whole; a real beyond the range of the reals of a file is saved as the
// nearest bound and opens again without an error.
TEST_F(FileLavoroTest, AMegabyteOfImprovementsAndAHugeRealOpenAgain)
{
    Parametri.TempoMassimo = 1e18;
    ASSERT_TRUE(SalvaPianoDiTaglio(t, file(QStringLiteral("Lungo.pdt"))));
    QList<QByteArray> righe = home.readBytes(QStringLiteral("Lungo.pdt")).split('\n');
    ASSERT_GT(righe.size(), 8);
    EXPECT_FALSE(righe.join('\n').contains("Errore"));
    righe[7] = QByteArray(1 << 20, '|') + '\r';
    home.writeBytes(QStringLiteral("Lungo.pdt"), righe.join('\n'));

    ASSERT_TRUE(LeggiPianoDiTaglio(t, file(QStringLiteral("Lungo.pdt"))));
    EXPECT_TRUE(d.shown().isEmpty());
    EXPECT_EQ(ListaMiglioramenti.size(), 1 << 20);
    EXPECT_EQ(Parametri.TempoMassimo, kLimiteReali);
}

TEST_F(FileLavoroTest, APlanWithoutItsOrderOpensWithAnEmptyOrder)
{
    ASSERT_TRUE(SalvaPianoDiTaglio(t, file(QStringLiteral("Lavoro.pdt"))));
    QFile::remove(file(QStringLiteral("Lavoro.pdo")));
    d.expectNotice(QStringLiteral("Lavoro.pdo"));
    ASSERT_TRUE(LeggiPianoDiTaglio(t, file(QStringLiteral("Lavoro.pdt"))));
    EXPECT_EQ(UltimaRigaUsata(ord, 3), 0);
    EXPECT_EQ(UltimaRigaUsata(pan, 3), 2);
}

TEST_F(FileLavoroTest, StockListAndOrderRoundTrip)
{
    // A row without a quantity is not stored.
    Riga(pan, 4, {QStringLiteral("Rovere"), QStringLiteral("ROVERE"), QStringLiteral("2"), QStringLiteral("900"),
                  QStringLiteral("600")});
    d.expectSaveFile(file(QStringLiteral("Scorte.pnl")));
    PannelliModificati = true;
    ASSERT_TRUE(SalvaPannelli(t));
    EXPECT_FALSE(PannelliModificati);
    EXPECT_EQ(Ultimo.UltimaListaPannelli, file(QStringLiteral("Scorte.pnl")));
    d.expectSaveFile(file(QStringLiteral("Ordine")));
    ASSERT_TRUE(SalvaCommessaConNome(t));
    EXPECT_EQ(Ultimo.UltimaCommessa, file(QStringLiteral("Ordine.ord")));

    const QStringList pannelli = Contenuto(pan);
    const QStringList commessa = Contenuto(ord);
    AzzeraGriglia(pan, 1);
    AzzeraGriglia(ord, 1);
    IntestazioneCommessa.Titolo.clear();
    ASSERT_TRUE(CaricaPannelli(t, file(QStringLiteral("Scorte.pnl")), false));
    ASSERT_TRUE(CaricaCommessa(t, file(QStringLiteral("Ordine.ord")), false));
    EXPECT_EQ(Contenuto(pan), (QStringList{pannelli[0], pannelli[1], QStringLiteral("3|") + pannelli[3].section(u'|', 1)}));
    EXPECT_EQ(Contenuto(ord), commessa);
    EXPECT_EQ(IntestazioneCommessa.Titolo, QStringLiteral("Cucina Rossi"));
    // The stock's materials went into the materials table.
    EXPECT_EQ(TabellaMateriali.DescrizioneMateriale(QStringLiteral("ROVERE")), QStringLiteral("Rovere"));
    EXPECT_EQ(TabellaMateriali.DescrizioneMateriale(QStringLiteral("PINO")), QStringLiteral("Pino"));

    // Appended: the rows follow the last used row; the header stays.
    IntestazioneCommessa.Titolo = QStringLiteral("Altro");
    ASSERT_TRUE(CaricaCommessa(t, file(QStringLiteral("Ordine.ord")), true));
    EXPECT_EQ(Contenuto(ord).size(), 4);
    EXPECT_EQ(IntestazioneCommessa.Titolo, QStringLiteral("Altro"));
}

// Three orders at once: the first replaces the table and gives the job
// header, the second and third follow in the dialog's order.
TEST_F(FileLavoroTest, SeveralOrdersOpenAtOnce)
{
    const QString nomi[3] = {file(QStringLiteral("A.ord")), file(QStringLiteral("B.ord")),
                             file(QStringLiteral("C.ord"))};
    const char* titoli[3] = {"Prima", "Seconda", "Terza"};
    for (int i = 0; i < 3; ++i) {
        AzzeraGriglia(ord, 1);
        Riga(ord, 1, {QStringLiteral("Pezzo %1").arg(i), QStringLiteral("MDF"), QString::number(i + 1),
                      QStringLiteral("100"), QStringLiteral("100")});
        IntestazioneCommessa.Titolo = QString::fromLatin1(titoli[i]);
        d.expectSaveFile(nomi[i]);
        ASSERT_TRUE(SalvaCommessaConNome(t));
    }
    Riga(ord, 2, {QStringLiteral("Resto"), QStringLiteral("MDF"), QStringLiteral("9"), QStringLiteral("50"),
                  QStringLiteral("50")});
    IntestazioneCommessa.Titolo = QStringLiteral("In memoria");
    const QStringList prima = Contenuto(ord);

    d.expectOpenFiles({nomi[0], nomi[1], nomi[2]});
    const QStringList scelte = ScegliCommesseDaAprire();
    ASSERT_EQ(scelte.size(), 3);
    EXPECT_TRUE(d.shown().last().startsWith(QStringLiteral("open files: Commesse di lavorazione...|")));
    EXPECT_TRUE(d.shown().last().endsWith(QStringLiteral("(*.ord)"))) << d.shown().last().toStdString();

    // One that cannot be read leaves everything as it was.
    d.expectError(QStringLiteral("Manca.ord"));
    EXPECT_FALSE(CaricaCommesseMultiple(t, {nomi[0], file(QStringLiteral("Manca.ord")), nomi[2]}));
    EXPECT_EQ(Contenuto(ord), prima);
    EXPECT_EQ(IntestazioneCommessa.Titolo, QStringLiteral("In memoria"));
    EXPECT_EQ(Ultimo.UltimaCommessa, nomi[2]);

    ASSERT_TRUE(CaricaCommesseMultiple(t, scelte));
    EXPECT_EQ(Colonna(ord, 1, 4), (QStringList{QStringLiteral("Pezzo 0"), QStringLiteral("Pezzo 1"),
                                               QStringLiteral("Pezzo 2"), QString()}));
    EXPECT_EQ(Colonna(ord, 0, 3), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(IntestazioneCommessa.Titolo, QStringLiteral("Prima"));
    EXPECT_EQ(TotaliCommessa.Pezzi, 6);

    d.expectOpenFiles({});
    EXPECT_TRUE(ScegliCommesseDaAprire().isEmpty()) << "cancelled";
}

// A stock list or an order that was read shows the photo of the current
// row's material and fits its columns to the texts it brought.
TEST_F(FileLavoroTest, ALoadedTableShowsItsPhotoAndFitsItsColumns)
{
    const auto fotoPrima = FileFotoArticolo;
    FileFotoArticolo = [](const QString& m) { return QStringLiteral("/foto/") + m + QStringLiteral(".jpg"); };
    struct Caso {
        const char* nome;
        bool commessa;
        std::function<bool(rTabelleDati&, const QString&)> carica;
    };
    const Caso casi[] = {
        {"stock list", false, [](rTabelleDati& t, const QString& f) { return CaricaPannelli(t, f, false); }},
        {"order", true, [](rTabelleDati& t, const QString& f) { return CaricaCommessa(t, f, false); }},
        {"orders", true, [](rTabelleDati& t, const QString& f) { return CaricaCommesseMultiple(t, {f}); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        StringGrid& g = c.commessa ? ord : pan;
        rStatoTabella& s = t.Stato(c.commessa);
        g.setCell(2, 1, QStringLiteral("TRUCIOLARE NOBILITATO"));
        const QString nome = file(QString::fromLatin1(c.nome).remove(u' ') + u'.' + (c.commessa ? EstOrd() : EstPnl()));
        d.expectSaveFile(nome);
        ASSERT_TRUE(c.commessa ? SalvaCommessaConNome(t) : SalvaPannelliConNome(t));
        AzzeraGriglia(g, 1);
        for (int col = 0; col <= g.lastCol(); ++col)
            g.setColWidth(col, 20);
        g.setCurrent(2, 1);
        s.FotoVisibile = true;
        s.LarghezzaFoto = 80;
        s.FotoMostrata.clear();
        s.MaterialeFoto.clear();

        ASSERT_TRUE(c.carica(t, nome));
        EXPECT_EQ(s.FotoMostrata, QStringLiteral("/foto/TRUCIOLARE NOBILITATO.jpg"));
        EXPECT_GE(g.colWidth(2), 21 * 7);
    }
    FileFotoArticolo = fotoPrima;
}

TEST_F(FileLavoroTest, AnUnreadableOrderLeavesTheTableAndItsName)
{
    Ultimo.UltimaCommessa = QStringLiteral("Vecchia.ord");
    const QStringList commessa = Contenuto(ord);
    d.expectError(QStringLiteral("Nessuna.ord"));
    EXPECT_FALSE(CaricaCommessa(t, file(QStringLiteral("Nessuna.ord")), false));
    EXPECT_EQ(Contenuto(ord), commessa);
    EXPECT_EQ(Ultimo.UltimaCommessa, QStringLiteral("Vecchia.ord"));
    EXPECT_EQ(IntestazioneCommessa.Titolo, QStringLiteral("Cucina Rossi"));
}

TEST_F(FileLavoroTest, RecentListKeepsFifteenNamesAndTheMenuTwelveThatExist)
{
    for (int i = 1; i <= 16; ++i)
        ImpostaPianoCorrente(t, file(QStringLiteral("P%1.pdt").arg(i)));
    ImpostaPianoCorrente(t, file(QStringLiteral("p3.PDT")));
    QString resto = Ultimo.RecentiPannelli;
    QStringList nomi;
    while (!resto.isEmpty())
        nomi << EstraiCampo(resto);
    ASSERT_EQ(nomi.size(), 15);
    EXPECT_EQ(nomi[0], file(QStringLiteral("p3.pdt")));
    EXPECT_EQ(nomi[1], file(QStringLiteral("P16.pdt")));
    EXPECT_FALSE(nomi.contains(file(QStringLiteral("P3.pdt"))));
    EXPECT_EQ(nomi[14], file(QStringLiteral("P2.pdt")));
    EXPECT_FALSE(nomi.contains(file(QStringLiteral("P1.pdt")))) << "the oldest fell off";

    // Only the names whose file exists appear, among the first twelve.
    for (int i : {16, 15, 5, 4})
        home.writeBytes(QStringLiteral("P%1.pdt").arg(i), "x");
    const QStringList voci = VociMenuRecenti();
    ASSERT_EQ(voci.size(), 12);
    EXPECT_EQ(voci[0], QString());
    EXPECT_EQ(voci[1], file(QStringLiteral("P16.pdt")));
    EXPECT_EQ(voci[2], file(QStringLiteral("P15.pdt")));
    EXPECT_EQ(voci.count(QString()), 10) << "P5 and P4 are beyond the twelfth name";
}

TEST_F(FileLavoroTest, YesThenACancelledSaveStopsAndKeepsEverything)
{
    ImpostaPianoCorrente(t, QString());
    ModificaTutto();
    d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche"), 1);
    d.expectSaveFile(QString());
    EXPECT_FALSE(ChiediSalvataggio(t));
    EXPECT_TRUE(PannelliModificati && CommessaModificata && PianoModificato);

    d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche"), 0);
    EXPECT_FALSE(ChiediSalvataggio(t)) << "Annulla";
    d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche"), 2);
    EXPECT_TRUE(ChiediSalvataggio(t));
    EXPECT_FALSE(PannelliModificati || CommessaModificata || PianoModificato);
    EXPECT_TRUE(ChiediSalvataggio(t)) << "nothing to ask";

    CommessaModificata = true;
    d.expectQuestion(QStringLiteral("commessa"), 0);
    EXPECT_FALSE(ChiediSalvataggioCommessa(t));
    EXPECT_TRUE(CommessaModificata);
}

TEST_F(FileLavoroTest, NotProducedPiecesSavedAsAnOrderReopenInTheOrderTable)
{
    rSceltaTabella s;
    s.Tipo = RisultatoDaProdurre;
    StringGrid ris;
    RiempiTabellaRisultati(ris, ListePiano, s);
    d.expectSaveFile(file(QStringLiteral("Mancanti")));
    const QString commessaPrima = Ultimo.UltimaCommessa;
    ASSERT_TRUE(SalvaTabellaRisultati(ris, RisultatoDaProdurre));
    EXPECT_EQ(Ultimo.UltimaCommessa, commessaPrima) << "the job's names do not change";

    ASSERT_TRUE(CaricaCommessa(t, file(QStringLiteral("Mancanti.ord")), false));
    const rColonneGriglie& k = ColonneGriglie;
    EXPECT_EQ(Contenuto(ord).size(), 1);
    EXPECT_EQ(ord.cell(1, 1), QStringLiteral("Pezzo 10"));
    EXPECT_EQ(ord.cell(2, 1), QStringLiteral("PINO"));
    EXPECT_EQ(ord.cell(3, 1), QStringLiteral("5"));
    EXPECT_EQ(ord.cell(4, 1), QStringLiteral("100"));
    EXPECT_EQ(ord.cell(k.ColOrdMisura2, 1), QStringLiteral("100"));
    EXPECT_EQ(ord.cell(k.ColOrdNote, 1), QStringLiteral("urgente"));
    EXPECT_EQ(ord.cell(k.ColOrdRot, 1), QString());
    EXPECT_EQ(ord.cell(k.ColOrdColore, 1), QString());
}

TEST_F(FileLavoroTest, HistoryCopyLeavesNamesAndFlags)
{
    ImpostaPianoCorrente(t, file(QStringLiteral("Lavoro.pdt")));
    PianoModificato = true;
    const QString recenti = Ultimo.RecentiPannelli;
    const QString storico = QFileInfo(FileStorico(QStringLiteral("x"))).absolutePath();
    QDir().mkpath(storico);
    ASSERT_TRUE(SalvaStorico(t));
    const QStringList copie = QDir(storico).entryList({QStringLiteral("PT_*")}, QDir::Files);
    EXPECT_EQ(copie.size(), 3);
    EXPECT_EQ(FileCorrente(), file(QStringLiteral("Lavoro.pdt")));
    EXPECT_EQ(Ultimo.RecentiPannelli, recenti);
    EXPECT_TRUE(PianoModificato);
}

// The three files of a plan, as bytes.
struct TreFile {
    QByteArray piano, pannelli, commessa;
    bool operator==(const TreFile&) const = default;
};

class SalvataggioPianoTest : public FileLavoroTest {
protected:
    TreFile leggi(const QString& base) const
    {
        return {home.readBytes(base + QStringLiteral(".pdt")), home.readBytes(base + QStringLiteral(".pdp")),
                home.readBytes(base + QStringLiteral(".pdo"))};
    }
    // Every name in the program folder.
    QStringList nomi() const
    {
        return QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // A second version of the job that changes each of the three files.
    void versione(bool nuova)
    {
        Parametri.Spessore = nuova ? 5 : 4;
        pan.setCell(1, 1, nuova ? QStringLiteral("Pannello nuovo") : QStringLiteral("Pannello 1"));
        IntestazioneCommessa.Titolo = nuova ? QStringLiteral("Cucina Bianchi") : QStringLiteral("Cucina Rossi");
    }
    // The three files of a version saved under the name.
    TreFile salvata(bool nuova, const QString& base)
    {
        versione(nuova);
        EXPECT_TRUE(SalvaPianoDiTaglio(t, file(base + QStringLiteral(".pdt"))));
        return leggi(base);
    }
};

TEST_F(SalvataggioPianoTest, AFailureBeforeTheRenamesLeavesTheOldThree)
{
    ASSERT_TRUE(SalvaPianoDiTaglio(t, file(QStringLiteral("Lavoro.pdt"))));
    const TreFile vecchi = leggi(QStringLiteral("Lavoro"));
    ImpostaPianoCorrente(t, QString());
    // The order file cannot be replaced: a folder has taken its name.
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("Lavoro.pdo"))));
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Lavoro.pdo")));
    const QStringList prima = nomi();

    versione(true);
    ModificaTutto();
    d.expectError(QStringLiteral("Salvataggio:"));
    EXPECT_FALSE(SalvaPianoDiTaglio(t, file(QStringLiteral("Lavoro.pdt"))));
    EXPECT_EQ(home.readBytes(QStringLiteral("Lavoro.pdt")), vecchi.piano);
    EXPECT_EQ(home.readBytes(QStringLiteral("Lavoro.pdp")), vecchi.pannelli);
    EXPECT_EQ(nomi(), prima) << "no temporary file stays";
    EXPECT_TRUE(PannelliModificati && CommessaModificata && PianoModificato) << "nothing was saved";
    EXPECT_EQ(FileCorrente(), QString());
}

// A save stopped at each step of its renames, in a child process, leaves the
// files as a kill at that moment does; the next open of the plan finishes
// it (once the journal naming the set is written) or drops what it had
// prepared (before that), so the three files always belong together and
// nothing hidden stays beside them. Nothing left behind looks like a job.
TEST_F(SalvataggioPianoTest, TheNextOpenFinishesOrUndoesASaveKilledBetweenItsSteps)
{
    const TreFile nuovi = salvata(true, QStringLiteral("Nuovo")), vecchi = salvata(false, QStringLiteral("Vecchio"));

    struct Caso {
        int passo;       // where the save stops (FileGroupStepHook)
        bool misti;      // the three files left are of both versions
        bool nuovoInFine; // the open finds the new version
    };
    const Caso casi[] = {
        {0, false, false}, // named, no journal yet: the prepared files go
        {1, false, true},  // journal written, nothing renamed yet
        {2, true, true},   // the plan renamed, the tables not
        {3, true, true},   // the plan and the stock table renamed
        {4, false, true},  // all renamed, the journal not yet removed
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "stopped at step " << c.passo);
        ASSERT_EQ(salvata(false, QStringLiteral("Lavoro")), vecchi);
        const QStringList prima = nomi();

        static int fermata;
        fermata = c.passo;
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            FileGroupStepHook = [](int passo) {
                if (passo == fermata)
                    ::_exit(0);
            };
            versione(true);
            SalvaPianoDiTaglio(t, file(QStringLiteral("Lavoro.pdt")));
            ::_exit(1);
        }
        int stato = 0;
        ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
        ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "the save reached the step";

        const TreFile lasciati = leggi(QStringLiteral("Lavoro"));
        EXPECT_EQ(lasciati != vecchi && lasciati != nuovi, c.misti);
        EXPECT_NE(nomi(), prima) << "the killed save left hidden files";
        for (const QString& nome : nomi())
            if (!prima.contains(nome)) {
                EXPECT_TRUE(nome.startsWith(u'.')) << nome.toStdString();
                for (const char* estensione : {".pdt", ".pdp", ".pdo"})
                    EXPECT_FALSE(nome.endsWith(QLatin1String(estensione), Qt::CaseInsensitive)) << nome.toStdString();
            }

        ASSERT_TRUE(LeggiPianoDiTaglio(t, file(QStringLiteral("Lavoro.pdt"))));
        EXPECT_EQ(leggi(QStringLiteral("Lavoro")), c.nuovoInFine ? nuovi : vecchi);
        EXPECT_EQ(nomi(), prima) << "nothing of the killed save stays";
        EXPECT_EQ(IntestazioneCommessa.Titolo, c.nuovoInFine ? "Cucina Bianchi" : "Cucina Rossi");
    }
}

// The journal of a save whose process still runs is left to that process;
// once the process is killed, the set is finished and nothing stays behind.
TEST_F(SalvataggioPianoTest, AJournalIsLeftToTheSaveWhileItRunsAndFinishedOnceItIsKilled)
{
    const TreFile nuovi = salvata(true, QStringLiteral("Nuovo")), vecchi = salvata(false, QStringLiteral("Lavoro"));
    const QStringList prima = nomi();

    static int pronto[2];
    ASSERT_EQ(::pipe(pronto), 0);
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        // Waits after the first rename until it is killed.
        FileGroupStepHook = [](int passo) {
            if (passo == 2) {
                ::write(pronto[1], "x", 1);
                for (;;)
                    ::pause();
            }
        };
        versione(true);
        SalvaPianoDiTaglio(t, file(QStringLiteral("Lavoro.pdt")));
        ::_exit(1);
    }
    ::close(pronto[1]);
    char c = 0;
    ASSERT_EQ(::read(pronto[0], &c, 1), 1);
    ::close(pronto[0]);
    const QString giornale = GiornaleSalvataggioPiano(file(QStringLiteral("Lavoro.pdt")));
    const TreFile lasciati = leggi(QStringLiteral("Lavoro"));
    const QStringList lasciatiNomi = nomi();
    RiprendiSalvataggioPiano(file(QStringLiteral("Lavoro.pdt")));
    EXPECT_TRUE(QFileInfo::exists(giornale));
    EXPECT_EQ(leggi(QStringLiteral("Lavoro")), lasciati);
    EXPECT_EQ(nomi(), lasciatiNomi) << "nothing of a running save is touched";

    ::kill(figlio, SIGKILL);
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    RiprendiSalvataggioPiano(file(QStringLiteral("Lavoro.pdt")));
    EXPECT_EQ(leggi(QStringLiteral("Lavoro")), nuovi);
    EXPECT_EQ(nomi(), prima);
    versione(false);
    ASSERT_TRUE(SalvaPianoDiTaglio(t, file(QStringLiteral("Lavoro.pdt"))));
    EXPECT_EQ(leggi(QStringLiteral("Lavoro")), vecchi);
    EXPECT_EQ(nomi(), prima);
}

// A plan saved over and over by a child process killed at random moments:
// each file is always whole (the old version or the new one), and a plan
// beside tables of the other version, or a named temporary, can only be
// caught in the instant between the renames. What the next open does first
// then makes the three files one version again and removes what was left.
TEST_F(SalvataggioPianoTest, AKillDuringTheSaveLeavesEveryFileWhole)
{
    const TreFile nuovi = salvata(true, QStringLiteral("Nuovo")), vecchi = salvata(false, QStringLiteral("Vecchio"));
    ASSERT_NE(vecchi.piano, nuovi.piano);
    ASSERT_NE(vecchi.pannelli, nuovi.pannelli);
    ASSERT_NE(vecchi.commessa, nuovi.commessa);

    // How long one save takes here: the kills fall anywhere in a few saves.
    QElapsedTimer orologio;
    orologio.start();
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(SalvaPianoDiTaglio(t, file(QStringLiteral("Lavoro.pdt"))));
    const int64_t durata = std::max<int64_t>(orologio.nsecsElapsed() / 10 / 1000, 50);
    const QStringList attesi = nomi();

    GeneratoreCasuale caso(17);
    int misti = 0, temporanei = 0, nuoviTrovati = 0;
    constexpr int kUccisioni = 100;
    for (int volta = 0; volta < kUccisioni; ++volta) {
        int pronto[2];
        ASSERT_EQ(::pipe(pronto), 0);
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            ::close(pronto[0]);
            // Ready once a first save is behind it: the kills fall among
            // saves running at their ordinary pace.
            for (bool nuova = true;; nuova = !nuova) {
                versione(nuova);
                SalvaPianoDiTaglio(t, file(QStringLiteral("Lavoro.pdt")));
                if (nuova)
                    ::write(pronto[1], "x", 1);
            }
        }
        ::close(pronto[1]);
        char c;
        ASSERT_EQ(::read(pronto[0], &c, 1), 1);
        ::close(pronto[0]);
        ::usleep(useconds_t(caso.Intero(3 * durata)));
        ::kill(figlio, SIGKILL);
        int stato = 0;
        ::waitpid(figlio, &stato, 0);

        const TreFile ora = leggi(QStringLiteral("Lavoro"));
        EXPECT_TRUE(ora.piano == vecchi.piano || ora.piano == nuovi.piano) << "kill " << volta;
        EXPECT_TRUE(ora.pannelli == vecchi.pannelli || ora.pannelli == nuovi.pannelli) << "kill " << volta;
        EXPECT_TRUE(ora.commessa == vecchi.commessa || ora.commessa == nuovi.commessa) << "kill " << volta;
        if (ora != vecchi && ora != nuovi)
            ++misti;
        if (ora == nuovi)
            ++nuoviTrovati;
        if (nomi() != attesi)
            ++temporanei;
        RiprendiSalvataggioPiano(file(QStringLiteral("Lavoro.pdt")));
        const TreFile ripresi = leggi(QStringLiteral("Lavoro"));
        EXPECT_TRUE(ripresi == vecchi || ripresi == nuovi) << "kill " << volta;
        // The plan is renamed first: a half-done save is finished to its version.
        if (ora != vecchi && ora != nuovi) {
            EXPECT_EQ(ripresi.piano, ora.piano) << "a half-done save is finished, kill " << volta;
        }
        EXPECT_EQ(nomi(), attesi) << "kill " << volta;
    }
    std::cout << "kills: " << kUccisioni << ", plan beside tables of the other version: " << misti
              << ", temporary files left: " << temporanei << ", new version found: " << nuoviTrovati
              << ", one save: " << durata << " us\n";
    EXPECT_GT(nuoviTrovati, 0) << "some kills fell after a whole save";
    // Saved one file after the other, versions mixed in about half of the
    // kills; the instant between renames (longer on a busy disk, where a
    // rename waits for the journal) in well under a third. Hidden files stay
    // only from the naming of the temporaries through the save's journal to
    // the last rename, which waits for the disk three times: never after a
    // whole save.
    EXPECT_LE(misti, kUccisioni / 3) << "only the instant between renames mixes versions";
    EXPECT_LE(temporanei, kUccisioni * 2 / 3) << "named only between the last write and the renames";
}

} // namespace
} // namespace bralvo
