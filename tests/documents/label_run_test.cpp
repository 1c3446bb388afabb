// The label print run on the recording document (A4 pages of 2100 x 2970
// units): where the first label goes on a partly used sheet, when sheets
// change, copies per quantity, the status line, the pause, frames on paper,
// a preview that stops at a full sheet, and a failure that aborts.
#include "label_fixture.h"

#include "documents/label_renderer.h"
#include "documents/label_run.h"

#include "recording_documents.h"
#include "scripted_dialogs.h"
#include "tests/reports/recording_target.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <functional>
#include <utility>
#include <vector>

namespace bralvo::test {
namespace {

// n rows "R1" ... with the quantities given; field 3 (the reference) and
// field 5 (the quantity, or copy/quantity) print on every label.
void Righe(const std::vector<const char*>& pezzi)
{
    // One row more than the data, because the loop fills from row 1 and leaves row 0 without data.
    StringGrid t(8, int(pezzi.size()) + 1);
    for (size_t i = 0; i < pezzi.size(); ++i) {
        const int r = int(i) + 1;
        t.setCell(0, r, QString::number(r));
        t.setCell(1, r, QStringLiteral("R%1").arg(r));
        t.setCell(2, r, QStringLiteral("MDF"));
        t.setCell(3, r, QString::fromLatin1(pezzi[i]));
        t.setCell(4, r, QString::number(100 * r)); // distinct sizes: nothing groups
        t.setCell(5, r, QStringLiteral("300"));
    }
    CaricaDatiEtichette(t);
    for (int campo : {3, 5}) {
        // Field numbers count from 1 and the array from 0, so field 3 is element 2 and field 5 is
        // element 4.
        RecParEtc2& v = ParametriEtichette.CampiEtichetta[size_t(campo - 1)];
        v.Cart1 = QStringLiteral("Arial");
        v.Lung1 = 30;
        v.Size1 = 10;
        // Field 3 is 30 wide from x 2, so it ends at 32 and leaves the second text at 35 clear of
        // it.
        v.x1 = campo == 3 ? 2 : 35;
        // Must not stay 0: a field on the top edge prints no text, and the text counts below would
        // then fail.
        v.y1 = 5;
    }
}

QStringList Valori(const DestinazioneRegistrata& pagina)
{
    // The texts come in the order they were drawn. Each label gives two neighbouring entries,
    // field 3 and then field 5, so a sheet of n labels gives 2n.
    QStringList r;
    for (const Chiamata& c : pagina.di(QStringLiteral("Testo")))
        r << c.testo;
    return r;
}

// The left edge of the reference text of label n of a sheet on the page.
int64_t SinistraEtichetta(int n)
{
    // The expected edge comes from the renderer itself, on a page of the same size as the
    // recording document and with default options. The tests therefore compare positions without
    // fixed numbers of their own.
    DestinazioneRegistrata p(TipoDestinazione::Stampante, 2100, 2970);
    rOpzioniEtichette o;
    DisegnoEtichette d(p, o);
    // The scale and the label position have to be set before X is asked, since X converts a
    // coordinate inside the current label into page units.
    d.Scala();
    d.Posizione(n);
    // The 2 is the x1 that Righe gives to field 3. Change both together.
    return d.X(2);
}

TEST(LabelRun, APartlyUsedSheetStartsAfterTheUsedLabels)
{
    LabelHome h;
    Righe({"1"});
    rOpzioniEtichette o;
    // A sheet holds 3 x 8 = 24 labels. With 5 already used, 19 of the 20 copies fit on the first
    // sheet and one goes to the second.
    o.CopieEsatte = 20;
    o.PrimoFoglioUsato = true;
    o.EtichetteUsate = 5;
    DocumentoRegistrato doc(TipoDestinazione::Stampante);
    ScriptedDialogs silenzio;
    ASSERT_TRUE(StampaEtichetteSu(doc, o));
    EXPECT_EQ(doc.titolo, "Stampa Etichetta");
    ASSERT_EQ(doc.pagine.size(), 2u);
    // The sheets belong to one document, so it is closed once and not once per sheet.
    EXPECT_EQ(doc.chiusure, 1);
    const auto primo = doc.pagine[0]->di(QStringLiteral("Testo"));
    ASSERT_EQ(primo.size(), 19u * 2);
    EXPECT_EQ(primo[0].ritaglio.left(), SinistraEtichetta(6)); // second row, third column
    const auto secondo = doc.pagine[1]->di(QStringLiteral("Testo"));
    ASSERT_EQ(secondo.size(), 2u);
    // The used labels count for the first sheet alone; the next one starts again at label 1.
    EXPECT_EQ(secondo[0].ritaglio.left(), SinistraEtichetta(1));
}

TEST(LabelRun, CopiesFollowTheQuantityOrOneForDuplicates)
{
    struct Caso {
        bool salta;
        QStringList testi;
    };
    // A quantity of 3 gives three labels numbered 1/3 to 3/3. When duplicates are skipped the row
    // gives one label, and field 5 shows the plain quantity.
    const Caso casi[] = {
        {false, {"R1", "1/3", "R1", "2/3", "R1", "3/3"}},
        {true, {"R1", "3"}},
    };
    for (const Caso& c : casi) {
        LabelHome h;
        Righe({"3"});
        rOpzioniEtichette o;
        o.CopiePerPezzi = true;
        o.SaltaDuplicati = c.salta;
        DocumentoRegistrato doc(TipoDestinazione::Stampante);
        ASSERT_TRUE(StampaEtichetteSu(doc, o));
        EXPECT_EQ(Valori(*doc.pagine[0]), c.testi);
    }
}

TEST(LabelRun, StatusLineAndPrintedCountAgree)
{
    struct Caso {
        const char* nome;
        int righe, copie;
        int colonne, perColonna;
        const char* testo;
    };
    // Sheets are rounded up: 25 labels on sheets of 24 need 2, exactly 24 need 1. With one label a
    // sheet the two figures would be the same, so the line shortens to the label count.
    const Caso casi[] = {
        {"2 copies of 10 rows", 10, 2, 3, 8, "Pagine 1    (Etichette = 20  /  Etic. x pag.= 24)"},
        {"25 labels", 25, 1, 3, 8, "Pagine 2    (Etichette = 25  /  Etic. x pag.= 24)"},
        {"24 labels", 24, 1, 3, 8, "Pagine 1    (Etichette = 24  /  Etic. x pag.= 24)"},
        {"one a sheet", 3, 1, 1, 1, "Etichette 3"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        LabelHome h;
        std::vector<const char*> pezzi(size_t(c.righe), "1");
        Righe(pezzi);
        ParametriEtichette.NumeroColonne = c.colonne;
        ParametriEtichette.RighePerPagina = c.perColonna;
        rOpzioniEtichette o;
        o.CopieEsatte = c.copie;
        // Counted with the same options that are then printed, so the announced figure and the
        // real run are checked against each other.
        EXPECT_EQ(ContaEtichette(o), QString::fromLatin1(c.testo));
        DocumentoRegistrato doc(TipoDestinazione::Stampante);
        ASSERT_TRUE(StampaEtichetteSu(doc, o));
        // Two texts a label: 10 rows in 2 copies are 20 labels and 40 texts.
        EXPECT_EQ(doc.tuttiITesti().size(), 2 * c.righe * c.copie);
    }
    // Per quantity, and distinct pieces after grouping equal sizes.
    LabelHome h;
    Righe({"3", "4", "2"});
    // Row 1 measures 100 x 300 and row 3 now 300 x 100, so grouping has to treat swapped sides as
    // the same size.
    DatiEtichette.Iniziale.setCell(5, 3, QStringLiteral("100")); // row 3 as row 1
    rOpzioniEtichette o;
    o.CopiePerPezzi = true;
    // One label per piece: 3 + 4 + 2 = 9.
    EXPECT_EQ(ContaEtichette(o), "Pagine 1    (Etichette = 9  /  Etic. x pag.= 24)");
    o.SaltaDuplicati = true;
    // Rows 1 and 3 fall together, which leaves two distinct pieces and one label for each.
    EXPECT_EQ(ContaEtichette(o), "Pagine 1    (Etichette = 2  /  Etic. x pag.= 24)");
    // Counting is not a pure query here: it leaves the shared label data grouped.
    EXPECT_TRUE(DatiEtichette.Raggruppata);
}

// Notes, at every notice, which sheet the document is on and how many texts
// that sheet holds already; any other dialog fails the test.
class PauseRecorder final : public DialogService {
public:
    // Registers itself as the global dialog service, so it must exist before the print starts. It
    // is declared after the document it refers to, and so is destroyed first.
    explicit PauseRecorder(const DocumentoRegistrato& doc) : m_doc(doc) { setDialogService(this); }
    ~PauseRecorder() override { setDialogService(nullptr); }

    void notice(const QString&, const QString& text) override
    {
        EXPECT_TRUE(text.contains(QStringLiteral("Pausa inserimento fogli"))) << text.toStdString();
        const auto& pagine = m_doc.pagine;
        // Read while the print is waiting in the notice, so the figures show the document at that
        // moment. Without a sheet the text count is 0, as back() on an empty list is not allowed.
        pause.push_back({pagine.size(), pagine.empty() ? 0 : pagine.back()->di(QStringLiteral("Testo")).size()});
    }
    // The failure is recorded first, then 0 is returned as the answer, so the run goes on to its
    // end.
    int question(const QString&, const QString& t, bool, bool) override { return Fail(t), 0; }
    void messageBox(const QString& t) override { Fail(t); }
    bool confirm(const QString& t) override { return Fail(t), false; }
    void errorBox(const QString& t) override { Fail(t); }
    void beep() override {}

    std::vector<std::pair<size_t, size_t>> pause; // (sheets, texts on the last one)

private:
    static void Fail(const QString& t) { ADD_FAILURE() << "unexpected dialog: " << t.toStdString(); }
    const DocumentoRegistrato& m_doc;
};

TEST(LabelRun, APauseEveryTenSheetsComesWhenTheEleventhStartsBeforeItsFirstLabel)
{
    struct Caso {
        int etichette;
        std::vector<std::pair<size_t, size_t>> pause;
    };
    // One label a sheet. Ten sheets need no pause, because no sheet follows the tenth. With 21
    // labels the notices come with sheets 11 and 21 already open and still empty.
    const Caso casi[] = {
        {10, {}},
        {11, {{11, 0}}},
        {21, {{11, 0}, {21, 0}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.etichette);
        LabelHome h;
        Righe({"1"});
        ParametriEtichette.NumeroColonne = 1;
        ParametriEtichette.RighePerPagina = 1;
        rOpzioniEtichette o;
        o.CopieEsatte = c.etichette;
        o.Pausa = true;
        o.FogliPausa = 10;
        DocumentoRegistrato doc(TipoDestinazione::Stampante);
        PauseRecorder dialoghi(doc);
        ASSERT_TRUE(StampaEtichetteSu(doc, o));
        EXPECT_EQ(int(doc.pagine.size()), c.etichette);
        EXPECT_EQ(dialoghi.pause, c.pause);
        // The sheet that was empty during the pause has its label afterwards.
        EXPECT_EQ(doc.pagine.back()->di(QStringLiteral("Testo")).size(), 2u);
    }
}

TEST(LabelRun, FramesOnPaperOnlyWithAlsoInPrint)
{
    for (bool anche : {false, true}) {
        LabelHome h;
        Righe({"1"});
        rOpzioniEtichette o;
        // 30 copies fill one sheet of 24 and put 6 on the next, so both a full and a partly filled
        // sheet are checked.
        o.CopieEsatte = 30;
        o.AncheInStampa = anche;
        DocumentoRegistrato doc(TipoDestinazione::Stampante);
        ASSERT_TRUE(StampaEtichetteSu(doc, o));
        ASSERT_EQ(doc.pagine.size(), 2u);
        for (const auto& pagina : doc.pagine) {
            EXPECT_EQ(pagina->di(QStringLiteral("Linea")).empty(), !anche);
            EXPECT_EQ(pagina->di(QStringLiteral("Rettangolo")).size(), anche ? 1u : 0u);
        }
    }
}

TEST(LabelRun, APreviewOfAHugeQuantityReturnsAtOnce)
{
    LabelHome h;
    // The first row alone would need a billion labels, so the preview must stop by the sheet and
    // not by the quantity.
    Righe({"1000000000", "5"});
    rOpzioniEtichette o;
    o.CopiePerPezzi = true;
    DestinazioneRegistrata a(TipoDestinazione::Anteprima);
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(AnteprimaEtichette(a, o, 1000));
    EXPECT_LT(t.elapsed(), 2000);
    // One full sheet of 24 labels; the second row is never reached.
    EXPECT_EQ(a.di(QStringLiteral("Testo")).size(), 24u * 2);
    // Stopping early still finishes the target, and does so once.
    EXPECT_EQ(a.terminato, 1);
}

TEST(LabelRun, AFailureWhilePrintingAbortsTheDocument)
{
    LabelHome h;
    Righe({"1"});
    ParametriEtichette.NumeroColonne = 1;
    ParametriEtichette.RighePerPagina = 1;
    rOpzioniEtichette o;
    o.CopieEsatte = 5;
    DocumentoRegistrato doc(TipoDestinazione::Stampante);
    doc.guastoAllaPagina = 3; // the sheet of the third label
    ScriptedDialogs dialoghi;
    dialoghi.expectError(QStringLiteral("Errore durante la stampa 2"));
    EXPECT_FALSE(StampaEtichetteSu(doc, o));
    // An aborted document is not closed as well: the run ends it one way or the other.
    EXPECT_EQ(doc.interruzioni, 1);
    EXPECT_EQ(doc.chiusure, 0);
}

// What makes a label show something, one item at a time on the defaults
// (which show nothing), and the near misses that still show nothing: a
// field too short or too high to print its text, a switched-off text or
// barcode, a constant without a text, an EAN without height.
TEST(LabelRun, ALabelShowsSomethingOnlyWithAnItemThatPrints)
{
    const struct {
        const char* caso;
        std::function<void(rParametriEtichette&)> imposta;
        bool contenuto;
    } casi[] = {
        {"defaults", [](rParametriEtichette&) {}, false},
        {"a field's text", [](rParametriEtichette& p) { p.CampiEtichetta[2].Lung1 = 30, p.CampiEtichetta[2].y1 = 5; }, true},
        {"a field less than 1 mm wide",
         [](rParametriEtichette& p) { p.CampiEtichetta[2].Lung1 = 0, p.CampiEtichetta[2].y1 = 5; }, false},
        {"a field on the top edge", [](rParametriEtichette& p) { p.CampiEtichetta[2].Lung1 = 30; }, false},
        {"a switched-off field",
         [](rParametriEtichette& p) {
             // DisParamOk set to true switches the text off, so this field has the width and
             // position it needs and still shows nothing.
             RecParEtc2& r = p.CampiEtichetta[2];
             r.Lung1 = 30, r.y1 = 5, r.DisParamOk = true;
         },
         false},
        {"a field's Code 128", [](rParametriEtichette& p) { p.CampiEtichetta[89].hCodBar = 9; }, true},
        {"a switched-off Code 128",
         [](rParametriEtichette& p) { p.CampiEtichetta[89].hCodBar = 9, p.CampiEtichetta[89].DisCodBarOk = true; },
         false},
        {"a constant with its text",
         [](rParametriEtichette& p) {
             // The geometry of a constant and its text sit in two arrays under the same index, and
             // the label needs both.
             p.CostantiEtichetta[0].Lung1 = 30, p.CostantiEtichetta[0].y1 = 5;
             p.TestiCostanti[0] = QStringLiteral("Falegnameria Rossi");
         },
         true},
        {"a constant without a text",
         [](rParametriEtichette& p) { p.CostantiEtichetta[0].Lung1 = 30, p.CostantiEtichetta[0].y1 = 5; }, false},
        {"a picture", [](rParametriEtichette& p) { p.ImmaginiEtichetta[3].Inserire = true; }, true},
        {"the EAN", [](rParametriEtichette& p) { p.StampaCodiceBarre = true; }, true},
        {"the EAN without height",
         [](rParametriEtichette& p) { p.StampaCodiceBarre = true, p.CodiceAltezza = 0; }, false},
    };
    for (const auto& c : casi) {
        // Fresh defaults for each case, so no item set by an earlier one can make the label count
        // as filled.
        rParametriEtichette p;
        c.imposta(p);
        EXPECT_EQ(EtichettaConContenuto(p), c.contenuto) << c.caso;
    }
}

} // namespace
} // namespace bralvo::test
