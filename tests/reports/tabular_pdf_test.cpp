// A whole tabular report made into a PDF file and previewed, read back with
// poppler: the pages the preview counted, the texts of every block, and a
// run that fails half-way leaving no new file.
#include "reports/tabular_report.h"
#include "tabular_fixture.h"

#include "foundation/file_choice.h"
#include "pdf_tools.h"
#include "reports/print_document.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include <stdexcept>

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
