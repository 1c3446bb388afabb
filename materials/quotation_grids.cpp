// Columns, headings and material rows of the quotation grids.
#include "quotation_grids.h"

#include "number_format.h"
#include "program_parameters.h"
#include "text_utils.h"
#include "translation.h"
#include "working_mode.h"

namespace bralvo {

rColonnePreventivo ColPrev;

void ImpostaColonnePreventivo()
{
    ColPrev = rColonnePreventivo{};
    if (!ModoBarre)
        return;
    // Every column after the first size moves one place left.
    int* dopo[] = {&ColPrev.UM,        &ColPrev.PrezzoU,   &ColPrev.Importo, &ColPrev.UM2,      &ColPrev.Piani,
                   &ColPrev.Iva,       &ColPrev.Sc,        &ColPrev.LxHU,    &ColPrev.LxHT,     &ColPrev.PrezzoMPu,
                   &ColPrev.PrezzoPFu, &ColPrev.QtaU,      &ColPrev.QtaT,    &ColPrev.PrezzoMP, &ColPrev.PrezzoPF,
                   &ColPrev.PUMP,      &ColPrev.PUL,       &ColPrev.ImpMP,   &ColPrev.ImpL,     &ColPrev.DescrMat,
                   &ColPrev.Dimensione, &ColPrev.Fattore,  &ColPrev.Colonne};
    for (int* c : dopo)
        --*c;
    ColPrev.Dim2 = -1;
}

void ImpostaGrigliePreventivo(rModuloPreventivo& m, int pezzi, int pannelliUsati)
{
    ImpostaColonnePreventivo();
    const rColonnePreventivo& c = ColPrev;
    StringGrid& g = m.GrigliaPezzi;
    g.setColCount(c.Colonne);
    g.setRowCount(pezzi + 28);
    const QString unita = UnitaArea();
    const QString lxh = ModoBarre ? QStringLiteral("L") : QStringLiteral("LxH");
    auto titolo = [&g](int col, const QString& t) { if (col >= 0) g.setCell(col, 0, t); };
    titolo(c.Cod, DFT("Cod."));
    titolo(c.Rif, DFT("Riferimento"));
    titolo(c.Mat, DFT("Materiale"));
    titolo(c.Numero, DFT("Numero"));
    titolo(c.Dim1, TitoloDimensione1());
    titolo(c.Dim2, TitoloDimensione2());
    titolo(c.UM, DFT("UM"));
    titolo(c.PrezzoU, DFT("Prezzo U"));
    titolo(c.Importo, DFT("Importo"));
    titolo(c.UM2, DFT("UM 2"));
    titolo(c.Piani, ParoleArticolo.PluraleTradotto);
    titolo(c.Iva, DFT("IVA"));
    titolo(c.Sc, DFT("Sc"));
    titolo(c.LxHU, DFT(lxh + " U") + u' ' + unita);
    titolo(c.LxHT, DFT(lxh + " T") + u' ' + unita);
    titolo(c.PrezzoMPu, DFT("Prezzo MP/") + unita);
    titolo(c.PrezzoPFu, DFT("Prezzo PF/") + unita);
    titolo(c.QtaU, DFT("Qtà U"));
    titolo(c.QtaT, DFT("Qtà T"));
    titolo(c.PrezzoMP, DFT("Prezzo MP"));
    titolo(c.PrezzoPF, DFT("Prezzo PF"));
    titolo(c.PUMP, DFT("P U MP"));
    titolo(c.PUL, DFT("P U L"));
    titolo(c.ImpMP, DFT("Imp.MP"));
    titolo(c.ImpL, DFT("Imp. L"));
    titolo(c.DescrMat, DFT("Descrizione Materiale"));
    titolo(c.Dimensione, DFT("Dimensione ") + ParoleArticolo.SingolareTradotto);
    titolo(c.Fattore, DFT("Fattore"));

    // Every used stock item has its row: no cap.
    StringGrid& mat = m.GrigliaMateriali;
    mat.setColCount(9);
    mat.setRowCount(std::max(pannelliUsati + 1, 30));
    const QStringList materiali = {DFT("Cod."),
                                   DFT("Riferimento"),
                                   DFT("Materiale"),
                                   ModoBarre ? TitoloDimensione1() : QStringLiteral("L x H"),
                                   DFT("Prezzo a " + unita),
                                   DFT("UM 2"),
                                   DFT("Prezzo 2"),
                                   ParoleArticolo.PluraleTradotto,
                                   DFT("Fattore")};
    for (int i = 0; i < materiali.size(); ++i)
        mat.setCell(i, 0, materiali.at(i));
}

QString NomeLarghezzePreventivo(const QString& griglia)
{
    return QStringLiteral("FormPrezzo_") + griglia + (ModoBarre ? QStringLiteral("_L") : QString());
}

int RigaMaterialePiano(const StringGrid& materiali, const QString& materiale, const QString& piano)
{
    const QString cercato = Maiuscolo(materiale);
    for (int i = 1; i < materiali.rowCount() && !materiali.cell(2, i).trimmed().isEmpty(); ++i)
        if (materiali.cell(2, i) == cercato && materiali.cell(7, i).contains(piano))
            return i;
    return 0;
}

double PrezzoMaterialePiano(const StringGrid& materiali, const QString& materiale, const QString& piano,
                            bool& errore)
{
    const int riga = RigaMaterialePiano(materiali, materiale, piano);
    if (riga == 0)
        return 0;
    double v = 0;
    if (!TestoNumero(materiali.cell(4, riga), v, Parametri.ArrotondamentoPrezzi)) {
        errore = true;
        return 0;
    }
    return v;
}

QString IntestazioniQuantita(StringGrid& pezzi)
{
    const rColonnePreventivo& c = ColPrev;
    QString comune;
    bool unica = true;
    for (int i = 1; i < pezzi.rowCount(); ++i) {
        const QString u = pezzi.cell(c.UM2, i).trimmed();
        if (u.isEmpty())
            continue;
        if (comune.isEmpty())
            comune = u;
        else if (Maiuscolo(u) != Maiuscolo(comune))
            unica = false;
    }
    if (!unica)
        comune.clear();
    pezzi.setCell(c.QtaU, 0, DFT("Qtà U") + PrefissoSeNonVuoto(QStringLiteral(" "), comune));
    pezzi.setCell(c.QtaT, 0, DFT("Qtà T") + PrefissoSeNonVuoto(QStringLiteral(" "), comune));
    pezzi.setCell(c.PrezzoMP, 0, DFT("Prezzo MP") + PrefissoSeNonVuoto(QStringLiteral("/"), comune));
    pezzi.setCell(c.PrezzoPF, 0, DFT("Prezzo PF") + PrefissoSeNonVuoto(QStringLiteral("/"), comune));
    return comune;
}

} // namespace bralvo
