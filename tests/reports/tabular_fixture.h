// A whole tabular report for the PDF, print and window tests: 120 order rows
// with a header memo, end notes, totals on the quantity column and a logo.
#pragma once

#include "reports/tabular_report.h"
#include "temp_home.h"

#include <QImage>

namespace bralvo::test {

// Builds the report in memory: the grid is filled first, then the print settings are written
// through a reference into the same object, which is returned by value. Logo supplies the picture
// file whose path is passed in here, and SommaQuantita repeats the quantity formula of the grid,
// so the two must change together.
inline ReportTabellare OrdiniCompleti(const QString& logo)
{
    ReportTabellare r;
    // Row 0 stays empty, row 1 holds the titles and rows 2 to 121 the orders, hence 122 rows for
    // 120 orders.
    r.Griglia = StringGrid(4, 122);
    const char* titoli[] = {"N.", "Codice", "Descrizione", "Quantita"};
    for (int c = 0; c < 4; ++c)
        r.Griglia.setCell(c, 1, QString::fromLatin1(titoli[c]));
    for (int i = 1; i <= 120; ++i) {
        r.Griglia.setCell(0, i + 1, QString::number(i));
        r.Griglia.setCell(1, i + 1, QStringLiteral("PZ%1").arg(i, 3, 10, QLatin1Char('0')));
        r.Griglia.setCell(2, i + 1, QStringLiteral("Pannello truciolare %1").arg(i));
        r.Griglia.setCell(3, i + 1, QString::number(i % 7 + 1));
    }
    r.UltimaRigaDati = 120;
    r.Insieme1 = {1, 2};
    ImpostazioniTabellare& s = r.S;
    s.SpunteColonne = QStringLiteral("SSSS");
    s.Titolo = QStringLiteral("Ordini clienti");
    s.StampaIntestazione = true;
    s.BordoIntestazione = true;
    s.Intestazione = {QStringLiteral("Falegnameria Bianchi"), QStringLiteral("Via Roma 1")};
    s.StampaNote = true;
    s.BordoNote = true;
    s.Note = {QStringLiteral("Consegna entro venerdi")};
    s.StampaTotali = true;
    // One letter per column: the S in fourth place picks Quantita for the total.
    s.SpunteTotali = QStringLiteral("NNNS");
    s.ColonnaTotali = 2;
    s.StampaGriglia = true;
    s.InserireLogo = true;
    s.FileLogo = logo;
    s.LogoX1 = 150;
    s.LogoX2 = 190;
    s.LogoY1 = 1;
    s.LogoY2 = 10;
    s.CentraLogoX = s.CentraLogoY = true;
    return r;
}

inline QString Logo(const TempHome& home)
{
    QImage img(80, 40, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString file = home.path() + QStringLiteral("logo.png");
    img.save(file);
    return file;
}

inline int SommaQuantita()
{
    int s = 0;
    // 119 rows are 17 rounds of 1 to 7, or 476; row 120 adds 2, which gives 478.
    for (int i = 1; i <= 120; ++i)
        s += i % 7 + 1;
    return s;
}

} // namespace bralvo::test
