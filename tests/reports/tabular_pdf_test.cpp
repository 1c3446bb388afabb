// A whole tabular report made into a PDF file and previewed, read back with
// poppler: the pages the preview counted, the texts of every block, and a
// run that fails half-way leaving no new file.
#include "reports/tabular_report.h"
#include "tabular_fixture.h"

#include "foundation/file_choice.h"
#include "foundation/text_utils.h"
#include "pdf_tools.h"
#include "reports/print_document.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include <QRegularExpression>

#include <stdexcept>
#include <vector>

using namespace bralvo;
using namespace bralvo::test;

namespace {

// The PDF document with a failure at the start of a page.
class PdfGuasto final : public DocumentoStampa {
public:
    PdfGuasto(DocumentoPdf& pdf, int pagina) : pdf(pdf), guasto(pagina) {}
    TipoDestinazione Tipo() const override { return pdf.Tipo(); }
    DestinazioneDisegno* Pagina() override { return pdf.Pagina(); }
    bool Orizzontale() const override { return pdf.Orizzontale(); }
    void ImpostaOrizzontale(bool o) override { pdf.ImpostaOrizzontale(o); }
    void Apri(const QString& t) override { pdf.Apri(t); }
    void NuovaPagina() override
    {
        if (++pagine + 1 == guasto)
            throw std::runtime_error("page refused");
        pdf.NuovaPagina();
    }
    void Chiudi() override { pdf.Chiudi(); }
    void Interrompi() override { pdf.Interrompi(); }
    DocumentoPdf& pdf;
    int guasto;
    int pagine = 0;
};

} // namespace

TEST(PdfTabellare, WholeReportReadsBack)
{
    TempHome home;
    ReportTabellare r = OrdiniCompleti(Logo(home));
    ReportTabellare anteprima = r;
    const std::vector<QImage> pagine = AnteprimaTabellare(anteprima);
    ASSERT_GE(pagine.size(), 2u);

    const QString file = home.path() + QStringLiteral("ordini.pdf");
    DocumentoPdf pdf(file);
    ASSERT_TRUE(PdfTabellare(r, pdf, pdf));
    EXPECT_EQ(Pagine(file), int(pagine.size()));
    const QString testo = Testo(file);
    for (const QString& atteso :
         {QStringLiteral("O r d i n i"), QStringLiteral("Pag. 1"), QStringLiteral("Descrizione"),
          QStringLiteral("Quantita"), QStringLiteral("Falegnameria Bianchi"), QStringLiteral("Via Roma 1"),
          QStringLiteral("Totali"), QString::number(SommaQuantita()), QStringLiteral("Consegna entro venerdi")})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("Pag. 1/"))); // the page count is the preview's
}

TEST(PdfTabellare, FailureOnPageTwoLeavesTheOlderFile)
{
    TempHome home;
    const QString file = home.path() + QStringLiteral("ordini.pdf");
    QFile vecchio(file);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio");
    vecchio.close();
    DocumentoCreato = file;

    ReportTabellare r = OrdiniCompleti(Logo(home));
    ScriptedDialogs dialoghi;
    dialoghi.expectError(QStringLiteral("Durante la stampa 3"));
    DocumentoPdf pdf(file);
    PdfGuasto guasto(pdf, 2);
    EXPECT_FALSE(PdfTabellare(r, pdf, guasto));
    EXPECT_TRUE(dialoghi.allAnswered());
    EXPECT_TRUE(DocumentoCreato.isEmpty()); // nothing to offer
    QFile letto(file);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), QByteArray("vecchio"));
}

TEST(PdfTabellare, FortyPagesPreview)
{
    TempHome home;
    ReportTabellare r = OrdiniCompleti({});
    r.S.InserireLogo = false;
    r.S.StampaTotali = false;
    r.S.StampaNote = false;
    r.S.StampaIntestazione = false;
    r.S.FontDati.Punti = 10;
    // As many rows as 40 pages hold, found with measuring passes.
    auto pagineDi = [&](int righe) {
        r.Griglia.setRowCount(righe + 2);
        for (int k = 121; k <= righe; ++k)
            r.Griglia.setCell(1, k + 1, QStringLiteral("PZ%1").arg(k));
        r.UltimaRigaDati = righe;
        const int64_t w = LarghezzaAnteprima(r.S.Ingrandimento);
        DocumentoAnteprimaTabellare misura(w, w * 297 / 210);
        return DisegnaPagineTabellari(r, PreparaGrigliaStampa(r), misura, TabMisuraAnteprima, 1).Pagine;
    };
    int righe = 120;
    while (pagineDi(righe) < 40)
        righe += 20;
    const std::vector<QImage> pagine = AnteprimaTabellare(r);
    EXPECT_EQ(pagine.size(), 40u);
    for (const QImage& p : pagine)
        EXPECT_EQ(p.size(), pagine.front().size());
}

namespace {

// The words of a PDF's first page with their boxes, in points, as poppler
// reads them back.
struct Parola {
    QString testo;
    double x1 = 0, x2 = 0;
};
std::vector<Parola> ParoleDelPdf(const QString& pdf)
{
    const QString html =
        Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                                             QStringLiteral("-")})
            .value_or(QString());
    static const QRegularExpression parola(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    std::vector<Parola> parole;
    for (auto m = parola.globalMatch(html); m.hasNext();) {
        const QRegularExpressionMatch p = m.next();
        parole.push_back({p.captured(3), p.captured(1).toDouble(), p.captured(2).toDouble()});
    }
    return parole;
}

const Parola* Trova(const std::vector<Parola>& parole, const QString& testo)
{
    for (const Parola& p : parole)
        if (p.testo == testo)
            return &p;
    return nullptr;
}

} // namespace

// Totals laid out with blanks, as the summary of plans and the totals table
// hand them to the report (a name padded to 24 characters, an area right-
// aligned in 12 and a percentage in 9, a rule under the figures), print
// with their columns lined up in the end notes and in the header alike:
// every figure ends where the others of its column end, the rule under
// them. Any face the user chose for the blocks.
TEST(PdfTabellare, TotalsLaidOutWithBlanksLineUp)
{
    RICHIEDI("pdftotext");
    TempHome home;
    const auto riga = [](const char* nome, const char* area, const char* quota) {
        return AllineaSinistra(QString::fromUtf8(nome), 24) + AllineaDestra(QString::fromUtf8(area), 12)
            + AllineaDestra(QString::fromUtf8(quota), 9);
    };
    const QStringList totali = {riga("Cuts", "0,12", "0,93%"), riga("Usable remnants", "11,24", "9,61%"),
                                riga("Waste", "0,30", "2,32%"), riga(" ", "_______________", "_______________"),
                                riga("Total waste", "11,66", "12,86%")};
    for (const char* faccia : {"Arial", "Times New Roman", "Courier New"}) {
        SCOPED_TRACE(faccia);
        ReportTabellare r = OrdiniCompleti({});
        r.S.InserireLogo = false;
        r.S.FontNote.Nome = r.S.FontIntestazione.Nome = QString::fromUtf8(faccia);
        r.S.Note = QStringList{QStringLiteral("Totali")} + totali;
        r.S.Intestazione = {riga("Wood", "1 200,00", "8,5%"), riga("Metal sheets", "20,00", "18,25%")};
        r.UltimaRigaDati = 3; // the notes on the first page
        const QString file = home.path() + QStringLiteral("totali.pdf");
        DocumentoPdf pdf(file);
        ASSERT_TRUE(PdfTabellare(r, pdf, pdf));
        const std::vector<Parola> parole = ParoleDelPdf(file);
        // The right edges of the words (the left ones with `inizi`).
        const auto colonna = [&](std::initializer_list<const char*> testi, bool inizi = false) {
            std::vector<double> bordi;
            for (const char* t : testi) {
                const Parola* p = Trova(parole, QString::fromUtf8(t));
                EXPECT_NE(p, nullptr) << t;
                if (p)
                    bordi.push_back(inizi ? p->x1 : p->x2);
            }
            return bordi;
        };
        const auto allineate = [](const std::vector<double>& fini, const char* che) {
            for (double f : fini)
                EXPECT_NEAR(f, fini.front(), 0.6) << che;
        };
        const std::vector<double> quote = colonna({"0,93%", "9,61%", "2,32%", "12,86%"});
        const std::vector<double> aree = colonna({"0,12", "11,24", "0,30", "11,66"});
        allineate(quote, "percentages");
        allineate(aree, "areas");
        allineate(colonna({"Cuts", "Usable", "Waste", "Total"}, true), "names");
        const Parola* regola = Trova(parole, QString(21, u'_'));
        ASSERT_NE(regola, nullptr);
        ASSERT_FALSE(quote.empty());
        EXPECT_NEAR(regola->x2, quote.front(), 0.6) << "the rule ends under the percentages";
        const Parola* area = Trova(parole, QStringLiteral("11,24"));
        ASSERT_NE(area, nullptr);
        EXPECT_LE(regola->x1, area->x1) << "the rule starts under the areas";
        allineate(colonna({"8,5%", "18,25%"}), "header percentages");
        allineate(colonna({"200,00", "20,00"}), "header areas");
    }
}
