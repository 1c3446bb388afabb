// Fixtures of the print templates: a temporary program folder with the
// program state saved, the lines of a written file, a quotation template on
// an A4 sheet with ten detail rows to a page, and document data with its
// rows.
#pragma once

#include "documents/document_data.h"
#include "documents/print_template.h"
#include "documents/template_renderer.h"

#include "file_lines.h"
#include "program_state.h"
#include "seeded_values.h"
#include "temp_home.h"

#include "foundation/settings_files.h"
#include "foundation/working_mode.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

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

// ---- Seeded models ----

// The reals of a seeded model: those of the settings files by default.
using RealeCasuale = std::function<double(GeneratoreCasuale&)>;
inline double RealeSeme(GeneratoreCasuale& g) { return Reale(g); }

// Each group's values only where the record's kind writes them: a value the
// file has no line for could not come back.
inline RecParDoc2 CampoCasuale(GeneratoreCasuale& g, const RealeCasuale& reale = RealeSeme)
{
    RecParDoc2 r;
    const int64_t k = g.Intero(8);
    if (k & 1) {
        r.Lung1 = std::abs(reale(g)) + 1;
        r.Cart1 = Testo(g);
        r.Styl1t = g.Intero(16);
        r.Alln1 = g.Intero(104);
        r.Size1 = Intero(g);
        r.Colr1 = g.Intero(16777216);
        r.x1 = reale(g);
        r.y1 = reale(g);
        r.DisParamOk = Flag(g);
    }
    if (k & 2) {
        r.Prefisso = Testo(g) + QStringLiteral("p");
        r.Suffisso = Testo(g);
        r.xCodBar = reale(g);
        r.yCodBar = reale(g);
        r.hCodBar = reale(g);
        r.sCodBar = reale(g);
        r.DisCodBarOk = Flag(g);
    }
    if (k & 4) {
        r.Lung2 = std::abs(reale(g)) + 1;
        r.Cart2 = Testo(g);
        r.Styl2t = g.Intero(16);
        r.Alln2 = Intero(g);
        r.Size2 = Intero(g);
        r.Colr2 = Intero(g);
        r.x2 = reale(g);
        r.y2 = reale(g);
    }
    return r;
}

inline rModelloStampa ModelloCasuale(uint64_t seme, const RealeCasuale& reale = RealeSeme)
{
    GeneratoreCasuale g(seme);
    rModelloStampa m;
    m.Annotazione = Testo(g);
    for (int64_t* v : {&m.AltezzaFoglio, &m.LarghezzaFoglio, &m.YInizioDettaglio, &m.YFineDettaglio,
                       &m.PassoDettaglio, &m.SpazioIniziale, &m.SpazioSinistra, &m.Riservato11, &m.Riservato12,
                       &m.SeparatoreColore, &m.CorrezioneCaratteri, &m.RiduzioneModulo, &m.MaxCaratteriCodice,
                       &m.NumeroColonneDettaglio})
        *v = Intero(g);
    for (bool* v : {&m.Riservato10, &m.Riservato36, &m.StampaDoppiaVerticale, &m.StampaStretchDraw,
                    &m.StampaDoppiaOrizzontale, &m.RigaSeparatrice, &m.SeparatoreSoloImporti, &m.SeparatoreDopo,
                    &m.CodiceDettaglio, &m.CifreCodiceDettaglio, &m.RiduzioneAutomatica, &m.DettaglioColonne,
                    &m.DividiDescrizioni, &m.PaginaFinale})
        *v = Flag(g);
    for (double* v : {&m.SeparatoreX1, &m.SeparatoreX2, &m.SeparatoreSpazio, &m.CodiceDettaglioX,
                      &m.CodiceDettaglioSopra, &m.CodiceDettaglioAltezza, &m.CodiceDettaglioModulo,
                      &m.ModuloNominale, &m.LarghezzaColonneDettaglio})
        *v = reale(g);
    for (auto* campi : {&m.CampiTestata, &m.CampiCostanti})
        for (RecParDoc2& r : *campi)
            r = CampoCasuale(g, reale);
    for (RecParDoc2& r : m.CampiDettaglio)
        r = CampoCasuale(g, reale);
    for (QString& s : m.TestiCostanti)
        s = Testo(g);
    for (int i = 0; i < NumeroFigure; ++i) {
        FiguraSchema& f = m.FigureSchema[size_t(i)];
        f.Tipo = g.Intero(7);
        f.Spessore = g.Intero(4);
        if (f.Tipo == 0 && f.Spessore == 0) {
            f = FiguraSchema();
            f.Spessore = 0;
            continue;
        }
        f.ColoreLinee = g.Intero(16777216);
        f.ColoreSfondo = g.Intero(16777216);
        f.X1 = reale(g);
        f.X2 = reale(g);
        f.Y1 = reale(g);
        f.Y2 = reale(g);
        m.NoteFigure[size_t(i)] = Testo(g);
    }
    for (ImmagineModello& im : m.ImmaginiModello) {
        im.Inserire = Flag(g);
        im.NomeFile = Testo(g);
        im.DaX = Intero(g);
        im.AX = Intero(g);
        im.DaY = Intero(g);
        im.AY = Intero(g);
        im.CentraX = Flag(g);
        im.CentraY = Flag(g);
    }
    return m;
}

} // namespace bralvo::test
