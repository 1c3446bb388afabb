// The starter quotation template and label set (see starter_documents.h).
#include "documents/starter_documents.h"

#include "foundation/translation.h"

#include <vector>

namespace bralvo {

namespace {

// The heading of the starter quotation: capitals in every language.
const QString TitoloModello = QStringLiteral("PREVENTIVO");
// What the pieces field of the starter labels prints before the quantity.
const QString PrefissoPezzi = QStringLiteral("Pz.");
// The starter label field that prints the quantity ("Pz. 2/4").
constexpr size_t CampoPezzi = 4;

struct ColonnaModello {
    int tipo;
    double x, lunghezza;
    int64_t allineamento;
    const char* titolo;
    // The meaning of a caption the Italian writes as a letter or a short
    // form that reads otherwise elsewhere: "N." is the count here (the
    // quantity's word, not "No."), "L" and "H" the width and the height,
    // "Lung." a length kept short ("Lg.", not "Länge."). Each meaning has
    // its own dictionary line, so each language heads the column with its
    // own word.
    const char* senso = nullptr;
};

// The detail columns of the starter quotation and the captions over them.
const std::vector<ColonnaModello>& ColonneModello(bool barre)
{
    static const std::vector<ColonnaModello> pannelli = {
        {1, 10, 24, 1, "Articolo"}, {2, 35, 46, 1, "Riferimento"}, {3, 82, 27, 1, "Materiale"},
        {4, 110, 9, 3, "N.", "quantità"},
        {5, 120, 13, 3, "L", "larghezza"},
        {6, 134, 13, 3, "H", "altezza"},
        {7, 148, 12, 2, "UM"},      {8, 161, 16, 3, "Prezzo"},     {9, 178, 22, 3, "Importo"}};
    static const std::vector<ColonnaModello> profili = {
        {1, 10, 24, 1, "Articolo"}, {2, 35, 54, 1, "Riferimento"}, {3, 90, 32, 1, "Materiale"},
        {4, 123, 10, 3, "N.", "quantità"},
        {5, 134, 18, 3, "Lung.", "abbreviazione"},
        {7, 153, 12, 2, "UM"},
        {8, 166, 16, 3, "Prezzo"},  {9, 183, 17, 3, "Importo"}};
    return barre ? profili : pannelli;
}

// Where the column captions begin among the constants.
constexpr size_t PrimaCostanteColonne = 10;
constexpr size_t CostanteTitolo = 4;

RecParDoc2 CampoModello(double lunghezza, double x, double y, int64_t punti, int64_t allineamento = 0,
                        int64_t stile = 0)
{
    RecParDoc2 r;
    r.Lung1 = lunghezza;
    r.x1 = x;
    r.y1 = y;
    r.Cart1 = QStringLiteral("Arial");
    r.Size1 = punti;
    r.Alln1 = allineamento;
    r.Styl1t = stile;
    return r;
}

} // namespace

QString NomeEtichetteIniziali() { return QStringLiteral("Articoli"); }
QString NomeModelloIniziale() { return QStringLiteral("Mod_001"); }

// A4, in mm:
//
//    12  [RigaInd1] bold      (the user's own data, constants 1 to 4)
//    17  [RigaInd2] ...                        +- client ------------------+
//    38  PREVENTIVO                            | name (1) bold, 40         |
//    48  Riferimento ... (7, caption)          | address (2), 46           |
//    54  Data ... (8, caption)                 | city (3), 52              |
//    60  notes 1 to 3 (4, 5, 6), 6 mm apart    +---------------------------+
//    86  [grey band: the column headings, constants 11 to 19]
//    95  +-- detail, a row every 6 mm, to 246 -----------------------------+
//        | art. (1) | reference (2) | material (3) | N. | L | H | UM | price | amount |
//   252  * * * SEGUE * * * (14)         totals (21 to 28, caption, right), 5 mm apart
//   292  page (13, caption)
//
// Bars have no second size: the material and the sizes take its room.
rModelloStampa ModelloIniziale(bool barre)
{
    rModelloStampa m;
    m.Annotazione = NomeModelloIniziale();
    m.LarghezzaFoglio = 210;
    m.AltezzaFoglio = 297;
    m.YInizioDettaglio = 92;
    m.YFineDettaglio = 246;
    m.PassoDettaglio = 6;
    // The user's own data, top left.
    for (size_t i = 0; i < 4; ++i) {
        m.CampiCostanti[i] = CampoModello(95, 10, 12 + 5 * double(i), i == 0 ? 11 : 9, 1, i == 0 ? 1 : 0);
        m.TestiCostanti[i] = QStringLiteral("[RigaInd%1]").arg(i + 1);
    }
    m.CampiCostanti[CostanteTitolo] = CampoModello(95, 10, 38, 16, 1, 1);
    m.TestiCostanti[CostanteTitolo] = TitoloModello;
    // Client box.
    m.CampiTestata[0] = CampoModello(84, 113, 40, 11, 1, 1);
    m.CampiTestata[1] = CampoModello(84, 113, 46, 10, 1);
    m.CampiTestata[2] = CampoModello(84, 113, 52, 10, 1);
    m.FigureSchema[0] = {1, 0, 0, 1, 110, 200, 33, 58};
    // Reference, date and notes, with their captions.
    m.CampiTestata[6] = CampoModello(95, 10, 48, 10, 101);
    m.CampiTestata[7] = CampoModello(95, 10, 54, 10, 101);
    for (size_t i = 0; i < 3; ++i)
        m.CampiTestata[3 + i] = CampoModello(190, 10, 62 + 6 * double(i), 9, 1);
    // The column headings on a grey band, and the detail columns under them.
    const std::vector<ColonnaModello>& colonne = ColonneModello(barre);
    for (size_t k = 0; k < colonne.size(); ++k) {
        const ColonnaModello& c = colonne[k];
        m.CampiDettaglio[size_t(c.tipo - 1)] = CampoModello(c.lunghezza, c.x, 0, 9, c.allineamento);
        m.CampiCostanti[PrimaCostanteColonne + k] = CampoModello(c.lunghezza, c.x, 86, 9, c.allineamento, 1);
        m.TestiCostanti[PrimaCostanteColonne + k] = QString::fromUtf8(c.titolo);
    }
    m.FigureSchema[1] = {5, 12632256, 14737632, 1, 10, 200, 82, 90};
    m.FigureSchema[2] = {2, 0, 0, 1, 10, 200, 248, 248};
    // "SEGUE" on the pages that go on; the totals where the rows end.
    m.CampiTestata[13] = CampoModello(60, 10, 252, 9, 1, 1);
    for (int t = 21; t <= 28; ++t)
        m.CampiTestata[size_t(t - 1)] = CampoModello(90, 110, 254 + 5 * (t - 21), t == 24 || t == 28 ? 10 : 9, 103,
                                                     t == 24 || t == 28 ? 1 : 0);
    m.CampiTestata[12] = CampoModello(40, 10, 292, 8, 101);
    return m;
}

// 2 x 8 labels of 95 x 34.5 mm, 5 mm in from the edges of the usable page of
// 200 x 288 mm, each label's origin 3 mm in; in mm from the label origin:
//
//    4  reference (field 3), bold
//    7  ||||| Code 128 of the reference, 9 mm high |||||
//   20  material (field 4)
//   26  sizes (panels: field 15; bars: the length, field 6)   "Pz." pieces (field 5, at 60)
rParametriEtichette EtichetteIniziali(bool barre)
{
    rParametriEtichette p;
    p.SpazioSinistra = p.SpazioIniziale = 5;
    p.NumeroColonne = 2;
    p.RighePerPagina = 8;
    p.LarghezzaEtichetta = 95;
    p.AltezzaEtichetta = 34.5;
    p.MargineSupPrimaRiga = p.MargineSupRigheSucc = p.MargineSinPrimaEtichetta = p.MargineSinEtichetteSucc = 3;
    auto voce = [](int lung, double x, double y, int punti) {
        RecParEtc2 v;
        v.Cart1 = QStringLiteral("Arial");
        v.Lung1 = lung;
        v.x1 = x;
        v.y1 = y;
        v.Size1 = punti;
        return v;
    };
    RecParEtc2& riferimento = p.CampiEtichetta[2];
    riferimento = voce(88, 1, 4, 10);
    riferimento.Styl1 = 1;
    riferimento.xCodBar = 1;
    riferimento.yCodBar = 7;
    riferimento.hCodBar = 9;
    riferimento.sCodBar = 0.25;
    p.CampiEtichetta[3] = voce(88, 1, 20, 9);
    p.CampiEtichetta[barre ? 5 : 14] = voce(50, 1, 26, 9);
    RecParEtc2& pezzi = p.CampiEtichetta[CampoPezzi];
    pezzi = voce(28, 60, 26, 9);
    pezzi.Prefisso = PrefissoPezzi;
    return p;
}

QStringList TestiIniziali()
{
    QStringList testi{TitoloModello, PrefissoPezzi};
    for (bool barre : {false, true})
        for (const ColonnaModello& c : ColonneModello(barre)) {
            const QString titolo = QString::fromUtf8(c.titolo);
            // A short form keeps its dot: its meaning's line may hold it
            // ("N. (quantità)"); the dictionary finds either by the letters.
            const ContornoFrase parti = SeparaContorno(titolo);
            const QString parola = parti.nucleo + (parti.fine.startsWith(u'.') ? QStringLiteral(".") : QString());
            const QString frase = c.senso ? FraseSenso(parola, QString::fromUtf8(c.senso)) : titolo;
            if (!testi.contains(frase))
                testi << frase;
        }
    return testi;
}

bool TraduciModelloIniziale(rModelloStampa& modello)
{
    for (bool barre : {false, true}) {
        if (!(modello == ModelloIniziale(barre)))
            continue;
        modello.TestiCostanti[CostanteTitolo] = DFT(TitoloModello).toUpper();
        const std::vector<ColonnaModello>& colonne = ColonneModello(barre);
        for (size_t k = 0; k < colonne.size(); ++k) {
            QString& testo = modello.TestiCostanti[PrimaCostanteColonne + k];
            testo = colonne[k].senso ? DFTSenso(testo, QString::fromUtf8(colonne[k].senso)) : DFT(testo);
        }
        return true;
    }
    return false;
}

bool TraduciEtichetteIniziali(rParametriEtichette& parametri)
{
    for (bool barre : {false, true}) {
        if (!(parametri == EtichetteIniziali(barre)))
            continue;
        parametri.CampiEtichetta[CampoPezzi].Prefisso = DFT(PrefissoPezzi);
        return true;
    }
    return false;
}

} // namespace bralvo
