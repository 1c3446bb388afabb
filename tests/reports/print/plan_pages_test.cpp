// The pages of printed plans on recording documents: the piece lists and
// their grouping, the columns, sheets holding several plans, page breaks
// with the repeated list header, "plan drawing only", the summary, the
// barcode line, and a run that fails part-way.
#include "tests/reports/print_fixture.h"

#include "reports/barcodes.h"
#include "scripted_dialogs.h"

#include "foundation/dates.h"
#include "foundation/file_choice.h"
#include "foundation/folders.h"
#include "foundation/paths.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bralvo::test {
namespace {

constexpr TipoDestinazione Stampante = TipoDestinazione::Stampante;
constexpr TipoDestinazione Pdf = TipoDestinazione::Pdf;

// Runs the job's plans on a recording document.
bool Esegui(DocumentoStampa& documento, const std::vector<rPianoInStampa>& piani, int64_t filtro = 0)
{
    return StampaPiani(documento, piani, OpzioniDisegno{}, filtro, 1000, 700);
}

int Conta(const QStringList& testi, const QString& parte)
{
    return int(std::count_if(testi.begin(), testi.end(), [&](const QString& t) { return t.contains(parte); }));
}

// ---- Piece lists ----

// One plan holding three pieces of order row 7 and one of row 8; order row 7
// asks for five.
//
//   200 +------+------+------+------+--------+
//       |  7   |  7   |  7   |  8   |        |
//     0 +------+------+------+------+--------+
//       0     104    208    312    512     1000
TEST(PlanPages, EqualPiecesOfAPlanAreOneRowWithTheirSummedCount)
{
    PrintJob job(0);
    PlanBuilder& b = job.b;
    b.stock(2, 1000, 800);
    b.order(7, 100, 196, 5);
    b.order(8, 196, 196, 1);
    const int64_t p = b.open(2);
    b.place(p, 7, 0, 0);
    b.place(p, 7, 104, 0);
    b.place(p, 7, 208, 0);
    b.place(p, 8, 312, 0);

    struct Caso {
        int64_t ripetizioni;
        QString conteggio7;
    };
    for (const Caso& c : {Caso{0, "3/5"}, Caso{1, "3/5"}, Caso{3, "3x3=9/5"}}) {
        const std::vector<rRigaElenco> righe = RigheElenco(ListePiano, p, false, c.ripetizioni, 0);
        ASSERT_EQ(righe.size(), 2u);
        // The list order reversed: each row stands at the first record of its
        // group, and those come last to first.
        std::vector<int64_t> ordine;
        for (const rNodoPiano& r : ListePiano.ListaProdotti)
            if (std::find(ordine.begin(), ordine.end(), r.idRiga) == ordine.end())
                ordine.push_back(r.idRiga);
        for (size_t i = 0; i < righe.size(); ++i) {
            const rRigaElenco& r = righe[i];
            EXPECT_EQ(r.Pezzo.idRiga, ordine[ordine.size() - 1 - i]);
            EXPECT_EQ(r.Testi[0], QString::number(r.Pezzo.idRiga));
            EXPECT_EQ(r.Testi[1], QStringLiteral("Pezzo %1").arg(r.Pezzo.idRiga));
            EXPECT_EQ(r.Testi[2], QStringLiteral("MDF"));
            EXPECT_EQ(r.Testi[3], r.Pezzo.idRiga == 7 ? c.conteggio7 : (c.ripetizioni > 1 ? "1x3=3/1" : "1/1"));
            EXPECT_EQ(r.Testi[4], r.Pezzo.idRiga == 7 ? "100" : "196");
            EXPECT_EQ(r.Testi[5], "196");
        }
    }
}

// Two materials, each with two plans; order row 21 (MDF) is cut on both MDF
// plans, row 22 (PINO) on both PINO plans.
struct DueMateriali {
    DueMateriali()
    {
        PlanBuilder& b = job.b;
        b.stock(2, 1000, 800, 2, QStringLiteral("MDF"));
        b.stock(3, 1000, 800, 2, QStringLiteral("PINO"));
        b.order(21, 300, 196, 4, false, QStringLiteral("MDF"));
        b.order(22, 200, 196, 4, false, QStringLiteral("PINO"));
        for (int k = 0; k < 2; ++k) {
            const int64_t m = b.open(2);
            b.place(m, 21, 0, 0);
            b.place(m, 21, 304, 0);
            const int64_t q = b.open(3);
            b.place(q, 22, 0, 0);
            b.place(q, 22, 204, 0);
            mdf.push_back(m);
            pino.push_back(q);
        }
    }
    PrintJob job{0};
    std::vector<int64_t> mdf, pino;
};

TEST(PlanPages, TheSummaryListsEveryPlanByOrderRowAndTheShortFormMergesPlans)
{
    DueMateriali d;
    struct Caso {
        bool sintetico;
        int64_t filtro;
        QStringList attese; // row id + count + column 3 of each row
    };
    const int64_t idPino = CercaIdNome(ListePiano.TabellaNomi, QStringLiteral("PINO"));
    const QString m1 = QString::number(d.mdf[0]), m2 = QString::number(d.mdf[1]);
    const QString p1 = QString::number(d.pino[0]), p2 = QString::number(d.pino[1]);
    const Caso casi[] = {
        {true, 0, {"21 4 MDF", "22 4 PINO"}},
        {true, idPino, {"22 4 PINO"}},
        {false, 0, {}}, // one row per plan, checked below
    };
    for (const Caso& c : casi) {
        Parametri.StampaTuttiSintetico = c.sintetico;
        const std::vector<rRigaElenco> righe = RigheElenco(ListePiano, 0, true, 0, c.filtro);
        QStringList trovate;
        for (const rRigaElenco& r : righe)
            trovate << r.Testi[0] + u' ' + r.Testi[3] + u' ' + r.Testi[2];
        if (c.sintetico) {
            EXPECT_EQ(trovate, c.attese);
        } else {
            ASSERT_EQ(trovate.size(), 4);
            EXPECT_TRUE(trovate[0].startsWith("21 2 ") && trovate[1].startsWith("21 2 ")) << trovate.join('|').toStdString();
            EXPECT_TRUE(trovate[2].startsWith("22 2 ") && trovate[3].startsWith("22 2 ")) << trovate.join('|').toStdString();
            QStringList piani;
            for (const rRigaElenco& r : righe)
                piani << r.Testi[2];
            piani.sort();
            QStringList attesi = {m1 + " : MDF", m2 + " : MDF", p1 + " : PINO", p2 + " : PINO"};
            attesi.sort();
            EXPECT_EQ(piani, attesi)
                << piani.join('|').toStdString();
        }
    }
    // The separator line follows every row with the setting on, else only
    // the last row.
    for (bool linea : {true, false}) {
        Parametri.StampaTuttiLineaSeparatrice = linea;
        OpzioniDisegnoStampa();
        const std::vector<rRigaElenco> righe = RigheElenco(ListePiano, 0, true, 0, 0);
        for (size_t i = 0; i < righe.size(); ++i)
            EXPECT_EQ(righe[i].Separatore, linea || i + 1 == righe.size());
    }
}

// The material filter reaches the piece lists only from an output asked
// with it: the chosen material stays chosen for the other outputs.
TEST(PlanPages, TheChosenMaterialFiltersOnlyAnOutputAskedWithTheFilter)
{
    DueMateriali d;
    rSorgentePiani s;
    s.MaterialeScelto = CercaIdNome(ListePiano.TabellaNomi, QStringLiteral("PINO"));
    int64_t chiesto = -1;
    s.TuttiIPiani = [&](bool, int64_t filtro) {
        chiesto = filtro;
        return std::vector<rPianoInStampa>{};
    };
    int64_t filtro = -1;
    PianiDaStampareTutti(s, false, filtro);
    EXPECT_EQ(filtro, 0);
    EXPECT_EQ(chiesto, 0);
    PianiDaStampareTutti(s, true, filtro);
    EXPECT_EQ(filtro, s.MaterialeScelto);
    EXPECT_EQ(chiesto, s.MaterialeScelto);

    // A PINO plan printed with the MDF filter has an empty list; unfiltered
    // it lists its pieces.
    const int64_t idMdf = CercaIdNome(ListePiano.TabellaNomi, QStringLiteral("MDF"));
    EXPECT_TRUE(RigheElenco(ListePiano, d.pino[0], false, 0, idMdf).empty());
    EXPECT_EQ(RigheElenco(ListePiano, d.pino[0], false, 0, 0).size(), 1u);
}

TEST(PlanPages, ColumnsShareTheUsableWidthByMode)
{
    ProgramStateGuard guard;
    struct Caso {
        bool barre;
        int64_t misure;
        std::array<int64_t, 7> larghezze;
    };
    const Caso casi[] = {
        {false, 0, {50, 270, 150, 70, 100, 100, 200}},
        {false, 2, {50, 265, 150, 70, 105, 105, 195}},
        {true, 0, {50, 300, 170, 80, 110, 0, 230}},
        {true, 2, {50, 300, 170, 80, 115, 0, 225}},
    };
    for (const Caso& c : casi) {
        ImpostaModoBarre(c.barre);
        Parametri.MisurePezzi = c.misure;
        const rColonneElenco col = ColonneElenco(60, 1000);
        EXPECT_EQ(col.Larghezza, c.larghezze) << c.barre << " " << c.misure;
        // Each column starts one gap (1 % of the usable width) after the last
        // drawn one.
        int64_t x = 60;
        for (size_t i = 0; i < 7; ++i) {
            if (col.Larghezza[i] == 0)
                continue;
            EXPECT_EQ(col.X[i], x) << i;
            x += col.Larghezza[i] + 10;
        }
    }
}

// ---- Sheets and pages ----

TEST(PlanPages, PlansPerSheetSetTheSheetsAndOnlyHeaderLinesAreWrittenUnderThem)
{
    struct Caso {
        int64_t piani;
        int64_t perFoglio; // the setting: plans per sheet minus one
        std::vector<int> pianiPerPagina;
    };
    const Caso casi[] = {
        {5, 0, {1, 1, 1, 1, 1}},
        {5, 1, {2, 2, 1}},
        {5, 2, {3, 2}},
        {7, 2, {3, 3, 1}},
    };
    for (const Caso& c : casi) {
        PrintJob job(int(c.piani));
        Parametri.NumeroRaggruppa = c.perFoglio;
        OpzioniDisegnoStampa();
        DocumentoRegistrato doc(Stampante);
        ASSERT_TRUE(Esegui(doc, job.tutti()));
        ASSERT_EQ(doc.pagine.size(), c.pianiPerPagina.size()) << c.perFoglio;
        EXPECT_EQ(doc.chiusure, 1);
        EXPECT_EQ(doc.titolo, "Stampa Piano di Taglio");
        int k = 0;
        for (size_t i = 0; i < doc.pagine.size(); ++i) {
            const QStringList testi = doc.testi(i);
            // Every sheet carries its own number, drawn when it is finished.
            EXPECT_EQ(Conta(testi, QStringLiteral("- %1 -").arg(i + 1)), 1) << testi.join('|').toStdString();
            for (int j = 0; j < c.pianiPerPagina[i]; ++j) {
                ++k;
                const QString intestazione = PrintJob::intestazione(k, int(c.piani));
                ASSERT_EQ(Conta(testi, intestazione), 1) << i << " " << k;
                // Each header line carries its running number.
                for (const QString& t : testi)
                    if (t.contains(intestazione))
                        EXPECT_TRUE(t.startsWith(QStringLiteral("%1 - ").arg(k))) << t.toStdString();
            }
            const bool elenchi = c.perFoglio == 0;
            // Each plan lists its own pieces (order row 10 + k).
            if (elenchi)
                EXPECT_EQ(Conta(testi, QStringLiteral("Pezzo %1").arg(10 + k)), 3) << k; // two in the drawing
            EXPECT_EQ(Conta(testi, QStringLiteral("Pezzi prodotti")), elenchi ? 1 : 0);
            EXPECT_EQ(Conta(testi, QStringLiteral("Parziali: ")), elenchi ? 1 : 0);
            EXPECT_EQ(Conta(testi, QStringLiteral("Totali: 5 pannelli")), elenchi ? 1 : 0);
        }
        EXPECT_EQ(k, c.piani);
    }
}

TEST(PlanPages, APieceListUnderAPlanShowsItsRowsSharesAndTotals)
{
    PrintJob job(1);
    DocumentoRegistrato doc(Pdf);
    ASSERT_TRUE(Esegui(doc, job.tutti()));
    ASSERT_EQ(doc.pagine.size(), 1u);
    const QStringList testi = doc.testi(0);
    // First the texts inside the two pieces, then the block: the header line
    // (running number, " - ", a blank), the list title and column header.
    const int intestazione = int(testi.indexOf(QStringLiteral("1 -  Pannello 1/1  -  Pannello 1  -  1.000x800  -  MDF")));
    ASSERT_GE(intestazione, 0) << testi.join('|').toStdString();
    EXPECT_EQ(testi.value(intestazione + 1), "Pezzi prodotti");
    // The short summary form (on by default) names the material alone.
    EXPECT_EQ(testi.mid(intestazione + 2, 7), QStringList({"N", "Riferimento", "Materiale", "Pezzi", "Larghezza", "Altezza", "Note"}));
    // The column header, then the one row of order row 11: two pieces of the
    // two the order asks for.
    EXPECT_EQ(testi.mid(intestazione + 9, 6), QStringList({"11", "Pezzo 11", "MDF", "2/2", "300", "196"}));
    EXPECT_EQ(testi.value(intestazione + 15), ".");
    EXPECT_EQ(Conta(testi, QStringLiteral("Parziali: Tagli ")), 1);
    EXPECT_EQ(Conta(testi, QStringLiteral("Totali: 5 pannelli")), 1);
    EXPECT_EQ(testi.last(), "- 1 -");
    // No barcode without the setting.
    EXPECT_TRUE(doc.pagine[0]->di(QStringLiteral("Poligono")).empty());
    EXPECT_FALSE(PdfInterrotto);
}

// The line under the header of a plan drawn for several equal plans.
TEST(PlanPages, ARepeatCountIsPrintedUnderTheHeaderWhenGroupingOrAbove1)
{
    struct Caso {
        bool raggruppa;
        int64_t conteggio;
        QString riga; // empty: no such line
    };
    const Caso casi[] = {
        {false, 0, ""},
        {false, 1, ""},
        {true, 1, "N. 1   Pannello  con lo stesso piano di taglio "},
        {false, 3, "N. 3   Pannelli  con lo stesso piano di taglio "},
    };
    for (const Caso& c : casi) {
        PrintJob job(1);
        Parametri.RaggruppaPianiUguali = c.raggruppa;
        OpzioniDisegnoStampa();
        DocumentoRegistrato doc(Stampante);
        ASSERT_TRUE(Esegui(doc, {{job.numeri[0], "1/1", c.conteggio}}));
        const QStringList testi = doc.testi(0);
        EXPECT_EQ(Conta(testi, QStringLiteral("N. ")), c.riga.isEmpty() ? 0 : 1) << c.conteggio;
        if (!c.riga.isEmpty())
            EXPECT_TRUE(testi.contains(c.riga)) << testi.join('|').toStdString();
        // The piece count shows the repeat count.
        EXPECT_EQ(Conta(testi, QStringLiteral("2x3=6/2")), c.conteggio == 3 ? 1 : 0);
    }
}

// A long list goes on over the page: the title and the column header come
// again at the top, whose cursor starts at 5 % of the bottom limit (1/28
// with the portrait setting).
TEST(PlanPages, ALongPieceListContinuesOnANewPageUnderItsHeaderAgain)
{
    for (int64_t foglio : {1, 2}) {
        PrintJob job(0);
        Parametri.FoglioStampa = foglio;
        PlanBuilder& b = job.b;
        b.stock(2, 1000, 800);
        const int64_t p = b.open(2);
        for (int r = 0; r < 120; ++r) {
            b.order(100 + r, 4 + r % 3, 4, 1);
            b.place(p, 100 + r, (r % 30) * 30, (r / 30) * 30);
        }
        DocumentoRegistrato doc(Pdf);
        ASSERT_TRUE(Esegui(doc, {{p, "1/1", 1}}));
        ASSERT_GE(doc.pagine.size(), 2u) << foglio;
        const QStringList secondo = doc.testi(1);
        ASSERT_GE(secondo.size(), 2);
        EXPECT_TRUE(secondo[0].startsWith("Pezzi prodotti")) << secondo.join('|').toStdString();
        EXPECT_EQ(secondo[1], "N");
        // The first text of the new page, centred on cursor + its height.
        const Chiamata titolo = doc.pagine[1]->di(QStringLiteral("Testo")).front();
        const int64_t limite = Vicino(double(doc.pagine[1]->Altezza()) * 0.9655172413793104);
        const int64_t cursore = foglio == 2 ? Vicino(double(limite) / 28.0) : Vicino(double(limite) * 0.05);
        const int64_t th = titolo.font.Punti; // the recording target's line height
        EXPECT_EQ(titolo.v[1], cursore + th - th / 2) << foglio;
        // Every row is there once: 120 order rows, one piece each.
        int righe = 0;
        for (const QString& t : doc.tuttiITesti())
            righe += t == QStringLiteral("1/1") ? 1 : 0;
        EXPECT_EQ(righe, 120);
    }
}

// With "plan drawing only" a header line that does not fit stops the block;
// without it the block goes on over a new page.
TEST(PlanPages, PlanDrawingOnlyStopsAnOverlongHeaderInsteadOfStartingAPage)
{
    for (bool soloPiano : {true, false}) {
        PrintJob job(1);
        Parametri.StampaTuttiSoloPiano = soloPiano;
        Parametri.VariazioneCaratteriStampa = 600; // huge texts on the printer
        OpzioniDisegnoStampa();
        DocumentoRegistrato doc(Stampante);
        ASSERT_TRUE(Esegui(doc, job.tutti()));
        if (soloPiano)
            EXPECT_EQ(doc.pagine.size(), 1u);
        else
            EXPECT_GT(doc.pagine.size(), 1u);
        EXPECT_EQ(Conta(doc.tuttiITesti(), QStringLiteral("Pannello 1/1")), soloPiano ? 0 : 1);
    }
}

// The plan's block of a single row ends above three quarters of the
// landscape page; with twenty rows below.
TEST(PlanPages, TheSummaryClosesTheDocumentAndStartsANewPageBelowThreeQuarters)
{
    struct Caso {
        bool nuovaPagina; // RiepilogoNuovaPagina
        int righe;
        size_t pagine;
    };
    const Caso casi[] = {{true, 1, 2}, {false, 1, 1}, {false, 20, 2}};
    for (const Caso& c : casi) {
        PrintJob job(0);
        PlanBuilder& b = job.b;
        b.stock(2, 1000, 800);
        const int64_t p = b.open(2);
        for (int r = 0; r < c.righe; ++r) {
            b.order(100 + r, 20 + r, 20, 1);
            b.place(p, 100 + r, r * 48, 0);
        }
        Parametri.StampaTuttiRiepilogo = true;
        Parametri.RiepilogoNuovaPagina = c.nuovaPagina;
        OpzioniDisegnoStampa();
        DocumentoRegistrato doc(Stampante);
        ASSERT_TRUE(Esegui(doc, {{p, "1/1", 1}}));
        ASSERT_EQ(doc.pagine.size(), c.pagine) << c.nuovaPagina << " " << c.righe;
        const QStringList testi = doc.tuttiITesti();
        EXPECT_EQ(Conta(testi, QStringLiteral("Pezzi prodotti")), 2);
        EXPECT_EQ(Conta(testi, QStringLiteral("Commessa: 20 pezzi")), 1);
        EXPECT_EQ(Conta(testi, QStringLiteral("Pannelli utilizzati: 1")), 1);
        EXPECT_EQ(testi.last(), QStringLiteral("- %1 -").arg(c.pagine));
        // On the same page the summary starts under the plan's block.
        if (c.pagine == 1) {
            int64_t fineBlocco = 0, inizioRiepilogo = 0;
            int titoli = 0;
            for (const Chiamata& x : doc.pagine[0]->di(QStringLiteral("Testo"))) {
                if (x.testo.startsWith("Pezzi prodotti") && ++titoli == 2)
                    inizioRiepilogo = x.v[1];
                if (titoli < 2 && x.testo.startsWith("Totali: "))
                    fineBlocco = x.v[1];
            }
            EXPECT_GT(inizioRiepilogo, fineBlocco);
        }
    }
}

TEST(PlanPages, TheBarcodeLineDrawsTheStockReferenceInModules)
{
    for (bool vuoto : {false, true}) {
        PrintJob job(1);
        Parametri.StampaTuttiCodiceBarre = true;
        OpzioniDisegnoStampa();
        DirLavoro.CodiceBarreMargine = 5;
        DirLavoro.CodiceBarreAltezza = 12;
        DirLavoro.CodiceBarreModulo = 0.5;
        DirLavoro.CodiceBarreRiduzione = 0;
        if (vuoto)
            CercaProdIniz(ListePiano.ListaDescrPannelli, 1)->sRif3 = QStringLiteral("  ");
        DocumentoRegistrato doc(Stampante, true);
        ASSERT_TRUE(Esegui(doc, job.tutti()));
        const std::vector<Chiamata> barre = doc.pagine[0]->di(QStringLiteral("Poligono"));
        if (vuoto) {
            EXPECT_TRUE(barre.empty());
            continue;
        }
        const QString moduli = ModuliCode128(QStringLiteral("Pannello 1"));
        int corse = 0;
        for (int i = 0; i < moduli.size(); ++i)
            corse += moduli[i] == u'1' && (i == 0 || moduli[i - 1] == u'0') ? 1 : 0;
        ASSERT_EQ(int(barre.size()), corse);
        // Landscape A4 at 10 units a millimetre: the first bar starts at the
        // left margin (6 % of the width) plus 5 mm, 12 mm high.
        const int64_t sinistra = Vicino(2970 * 0.06);
        EXPECT_EQ(barre[0].v[0], sinistra + 50);
        EXPECT_EQ(barre[0].v[5] - barre[0].v[1], 120);
        // Texts after the bars have a white ground again.
        EXPECT_EQ(doc.pagine[0]->di(QStringLiteral("Testo")).back().pennello, 0xFFFFFF);
    }
}

// ---- Failures ----

TEST(PlanPages, ARunStopsAtTheFirstFailureAbandonsItsDocumentAndPutsTheOrientationBack)
{
    struct Caso {
        TipoDestinazione tipo;
        bool nelDisegno; // the page fails while the plan is drawn, else a page break fails
    };
    for (const Caso& c : {Caso{Stampante, true}, Caso{Stampante, false}, Caso{Pdf, true}}) {
        PrintJob job(5);
        ScriptedDialogs dialoghi;
        dialoghi.expectError("Durante la stampa 1");
        DocumentoRegistrato doc(c.tipo, false); // a portrait printer; the setting asks for landscape
        DocumentoGuasto guasto(doc, c.nelDisegno ? 3 : 99);
        if (!c.nelDisegno)
            doc.guastoAllaPagina = 3; // the break after plan 2
        EXPECT_FALSE(Esegui(guasto, job.tutti()));
        EXPECT_EQ(guasto.interruzioni, 1);
        EXPECT_EQ(doc.chiusure, 0);
        // Nothing of plans 4 and 5 was drawn.
        const QStringList testi = doc.tuttiITesti();
        EXPECT_EQ(Conta(testi, QStringLiteral("Pannello 4/5")), 0);
        EXPECT_EQ(Conta(testi, QStringLiteral("Pannello 5/5")), 0);
        if (c.tipo == Stampante) {
            EXPECT_EQ(doc.orientamenti, std::vector<bool>({true, false}));
        }
        EXPECT_EQ(PdfInterrotto, c.tipo == Pdf);
        EXPECT_TRUE(dialoghi.allAnswered());
    }
}

// ---- Names of PDF files ----

TEST(PlanPages, PdfNamesFollowTheOrderAndTheAutomaticSetting)
{
    ProgramStateGuard guard;
    Cartelle.Dati = QStringLiteral("/dati/");
    Cartelle.Pdf = QStringLiteral("/pdf");
    rSorgentePiani s;
    s.NomeCommessa = QStringLiteral("/lavori/Cucina.ord");
    s.TitoloCorrente = QStringLiteral("3/12");
    EXPECT_EQ(NomePdfProposto(s, false), "Cucina 3-12");
    EXPECT_EQ(NomePdfProposto(s, true), "Cucina");

    struct Caso {
        QString fisso;
        QString commessa;
        bool dataOra;
        QString atteso;
    };
    ImpostaOrologio([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)); });
    const QString timbro = TimbroDataOra(QStringLiteral("_"));
    const Caso casi[] = {
        {"", "/lavori/Cucina.ord", false, "/pdf/Cucina.pdf"},
        {"Lotto.pdf", "/lavori/Cucina.ord", false, "/pdf/Lotto.pdf"},
        {"", "", false, "/pdf/PT.pdf"},
        {"", "", true, "/pdf/PT" + timbro + ".pdf"},
    };
    for (const Caso& c : casi) {
        DirLavoro.NomePdfAutomatico = c.fisso;
        DirLavoro.DataOraNomePdf = c.dataOra;
        s.NomeCommessa = c.commessa;
        EXPECT_EQ(FilePdfAutomatico(s), c.atteso);
    }
    ImpostaOrologio({});
    EXPECT_TRUE(timbro.contains("05-03-2024"));
}

} // namespace
} // namespace bralvo::test
