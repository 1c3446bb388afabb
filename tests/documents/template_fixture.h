// Fixtures of the print templates: a temporary program folder with the
// program state saved, the lines of a written file, a quotation template on
// an A4 sheet with ten detail rows to a page, and document data with its
// rows.
#pragma once

#include "document_data.h"
#include "print_template.h"
#include "template_renderer.h"

#include "file_lines.h"
#include "program_state.h"
#include "temp_home.h"

#include "settings_files.h"
#include "working_mode.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace bralvo::test {

// A part 1 of a field: length, x and y (mm), Arial 10, alignment as given.
inline RecParDoc2 Parte1(double lunghezza, double x, double y, int64_t allineamento = 0)
{
    RecParDoc2 r;
    r.Lung1 = lunghezza;
    r.x1 = x;
    r.y1 = y;
    r.Cart1 = QStringLiteral("Arial");
    r.Size1 = 10;
    r.Alln1 = allineamento;
    return r;
}

struct TemplateHome {
    TemplateHome()
    {
        ImpostaModoBarre(false);
        NomiArticolo();
        AzzeraModelloStampa();
        DatiDocumento = {};
        StringGrid_DatiDett = StringGrid(30, 1);
        RettangoliDati = LineeSpesseAnteprima = false;
        Ultimo.CopieModuloPreventivo = 1;
    }
    ~TemplateHome()
    {
        AzzeraModelloStampa();
        DatiDocumento = {};
        StringGrid_DatiDett = StringGrid(30, 1);
        ImpostaAnteprimaDocumento(nullptr);
        ImpostaStampanteDocumento(nullptr);
        FiltroDocumentoPdf = {};
        RettangoliDati = LineeSpesseAnteprima = false;
    }
    QString file(const QString& nome) const { return home.path() + nome; }

    ProgramStateGuard guard;
    TempHome home;
};

// The quotation template: A4 (210 x 297), the detail from Y 100 with a row
// every 10 mm, its end at 205 so that ten rows fit on a page:
//
//    30  client name (header 1)
//   100  +-- detail --------------------------------------------+
//   103  | article (1) | description (2)      | price (8) | amount (9)
//   ...  | ten rows, 10 mm apart                                 |
//   205  +-------------------------------------------------------+
//   260  "* * * SEGUE * * *" (header 14)
//   270  constant 111 "Totali finali"; total (header 24)
//   280  page count (header 35)
inline void ModelloPreventivo()
{
    AzzeraModelloStampa();
    rModelloStampa& m = ModelloStampa;
    m.LarghezzaFoglio = 210;
    m.AltezzaFoglio = 297;
    m.YInizioDettaglio = 100;
    m.YFineDettaglio = 205;
    m.PassoDettaglio = 10;
    m.DividiDescrizioni = false;
    m.CampiTestata[0] = Parte1(100, 10, 30);
    m.CampiTestata[13] = Parte1(60, 10, 260);
    m.CampiTestata[23] = Parte1(40, 150, 270);
    m.CampiTestata[34] = Parte1(20, 150, 280);
    m.CampiDettaglio[0] = Parte1(30, 10, 0);
    m.CampiDettaglio[1] = Parte1(80, 45, 0);
    m.CampiDettaglio[7] = Parte1(25, 130, 0);
    m.CampiDettaglio[8] = Parte1(25, 160, 0);
    m.CampiCostanti[110] = Parte1(60, 10, 270);
    m.TestiCostanti[110] = QStringLiteral("Totali finali");
}

// n rows "A-001" ... with a description, a price and an amount.
inline void RigheDocumento(int n)
{
    StringGrid& g = StringGrid_DatiDett;
    g = StringGrid(30, n + 1);
    for (int r = 1; r <= n; ++r) {
        g.setCell(0, r, QStringLiteral("A-%1").arg(r, 3, 10, QLatin1Char('0')));
        g.setCell(1, r, QStringLiteral("Anta %1").arg(r));
        g.setCell(7, r, QStringLiteral("%1,00").arg(r));
        g.setCell(8, r, QStringLiteral("%1,00").arg(2 * r));
    }
    DatiDocumento.NomeCliente = QStringLiteral("Falegnameria Rossi");
    DatiDocumento.TotalePreventivo = QStringLiteral("1.234,00");
}

} // namespace bralvo::test
