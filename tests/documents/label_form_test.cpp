// The label window's rules without the window: the cell forms of the
// "Campi" and "Costanti" grids, the row commands and their clipboard, the
// sort of the data table, which controls show, and the window
// configuration "~01".
#include "label_fixture.h"

#include "documents/label_form.h"

#include "scripted_dialogs.h"

#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>

namespace bralvo::test {
namespace {

// A data table of the totals layout: N., code, reference, material, pieces,
// sizes, stock item and the note split into four, "Immagine 4".
StringGrid DatiDiProva()
{
    // setCell takes the column first, then the row; row 0 is the header and no data row is needed
    // for the names. The loaded table has the row number in front, so column c here is column c +
    // 1 of DatiEtichette.Tabella: "Riferimento" is 1 here, 2 there, and names field 3.
    StringGrid t(10, 1);
    const char* intestazioni[] = {"Cod.", "Riferimento", "Materiale", "Pezzi", "Larg.", "Alt.", "Misure",
                                  "Pannello", "Descr.", "Note"};
    for (int c = 0; c < 10; ++c)
        t.setCell(c, 0, QString::fromLatin1(intestazioni[c]));
    return t;
}

// The numbers all differ and the two flags are opposite, so a value put in the wrong cell shows.
// The fractions are exact in binary and come back equal after a trip through text. Prefisso and
// Suffisso are left to the caller.
RecParEtc2 RecordDiProva()
{
    RecParEtc2 r;
    r.Cart1 = QStringLiteral("Arial");
    r.Lung1 = 40;
    r.Styl1 = 3;
    r.Size1 = 12;
    r.Colr1 = 255;
    r.x1 = 1.25;
    r.y1 = 4;
    r.Alln1 = 2;
    r.xCodBar = 0.5;
    r.yCodBar = 7.75;
    r.hCodBar = 9;
    r.sCodBar = 0.25;
    r.DisCodBarOk = true;
    r.DisParamOk = false;
    return r;
}

TEST(LabelForm, FieldNamesAreTheComputedNamesOrTheDataHeaders)
{
    LabelHome h;
    // NomeCampoEtichetta reads the headers of the loaded table, so the load comes first. For the
    // data headers, field n is column n - 1.
    CaricaDatiEtichette(DatiDiProva());
    const StringGrid& d = DatiEtichette.Tabella;
    const struct {
        int n;
        bool barre;
        const char* nome;
    } casi[] = {
        {3, false, "Riferimento"}, {15, false, "Larghezza x Altezza"}, {15, true, "Immagine 4"}, {14, false, "Note-4"},
        {16, true, "Larghezza da commessa"}, {19, false, "Descrizione del Materiale"},
        {20, true, "Larghezza senza margini"}, {22, false, "L x A senza margini"}, {16, false, "Larghezza da commessa"},
        {90, false, ""},
    };
    for (const auto& c : casi) {
        ImpostaModoBarre(c.barre);
        EXPECT_EQ(NomeCampoEtichetta(c.n, d), QString::fromUtf8(c.nome)) << c.n << " " << c.barre;
    }
}

TEST(LabelForm, GridCellsShowTheItemsAndReadBackToTheSameSet)
{
    LabelHome h;
    CaricaDatiEtichette(DatiDiProva());
    RecParEtc2 r = RecordDiProva();
    r.Prefisso = QStringLiteral("Rif.");
    r.Suffisso = QStringLiteral("mm");
    // The set counts from 0, while row 0 of a grid holds the headers: index 2 is field 3 on grid
    // row 3, and index 89 is row 90, the last.
    ParametriEtichette.CampiEtichetta[2] = r;
    RecParEtc2 c = RecordDiProva();
    c.DisParamOk = true;
    c.DisCodBarOk = false;
    ParametriEtichette.CostantiEtichetta[89] = c;
    ParametriEtichette.TestiCostanti[89] = QStringLiteral("Ditta [AG1]");
    // Copy taken before the set is put back to its defaults further down; the cells alone must
    // then rebuild a set equal to it.
    const rParametriEtichette atteso = ParametriEtichette;

    StringGrid campi, costanti;
    CampiInGriglia(campi, DatiEtichette.Tabella);
    CostantiInGriglia(costanti);
    // The 18 columns are the number, the name and 16 values; constants have no prefix and suffix,
    // which leaves 16. The 91 rows are the header and 90 items.
    ASSERT_EQ(campi.colCount(), 18);
    ASSERT_EQ(campi.rowCount(), 91);
    ASSERT_EQ(costanti.colCount(), 16);
    EXPECT_EQ(campi.cell(16, 0), "Prefisso");
    EXPECT_EQ(costanti.cell(1, 0), "Valore costante");
    // Field 3: number, name, then Lung ... Suffisso.
    const QStringList riga3 = {"3",   "Riferimento", "40", "1,25", "4", "Arial", "3", "12", "255",
                               "2",   BoolS(false),  "9",  "0,5",  "7,75", "0,25", BoolS(true), "Rif.", "mm"};
    // Cells are text with a decimal comma, so 1.25 shows as "1,25". Column 10 is DisParamOk and
    // column 15 DisCodBarOk, the two set apart in the check of row 4.
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(campi.cell(k, 3), riga3[k]) << "column " << k;
    // An empty item shows blanks for zeros and off flags.
    for (int k = 2; k < 18; ++k)
        EXPECT_EQ(campi.cell(k, 4), k == 10 || k == 15 ? BoolS(false) : QString()) << "column " << k;
    EXPECT_EQ(costanti.cell(1, 90), "Ditta [AG1]");
    EXPECT_EQ(costanti.cell(10, 90), BoolS(true));

    DefaultParametriEtichette();
    EXPECT_TRUE(GrigliaInCampi(campi));
    EXPECT_TRUE(GrigliaInCostanti(costanti));
    EXPECT_EQ(ParametriEtichette, atteso);

    // Flags read as yes from "S", "s" or the yes letter; a number that does
    // not parse reads as 0 and fails the conversion.
    campi.setCell(10, 3, QStringLiteral("si"));
    // Column 3 is x1, in the same row as the flag changed above. That flag is still expected to
    // read as on: a cell that does not parse makes the call return false, but does not keep the
    // other cells from being stored.
    campi.setCell(3, 3, QStringLiteral("1,2 cm"));
    costanti.setCell(2, 90, QStringLiteral("abc"));
    EXPECT_FALSE(GrigliaInCampi(campi));
    EXPECT_FALSE(GrigliaInCostanti(costanti));
    EXPECT_TRUE(ParametriEtichette.CampiEtichetta[2].DisParamOk);
    EXPECT_EQ(ParametriEtichette.CampiEtichetta[2].x1, 0);
    EXPECT_EQ(ParametriEtichette.CostantiEtichetta[89].Lung1, 0);
}

// Fills the 90 fields and constants and shows them in two grids. Row n gets Lung1 9 + n, prefix
// Pn, suffix Sn and, for constants, text Tn, so a cell tells its row: row 5 has "14", row 90 has
// "S90". It writes the program-wide label set, so it must be made after a LabelHome, whose
// constructor would otherwise put the defaults back over it.
struct GrigliePiene {
    GrigliePiene()
    {
        CaricaDatiEtichette(DatiDiProva());
        for (int k = 0; k < NumeroCampiEtichetta; ++k) {
            RecParEtc2 r = RecordDiProva();
            r.Lung1 = 10 + k;
            r.Prefisso = QStringLiteral("P%1").arg(k + 1);
            r.Suffisso = QStringLiteral("S%1").arg(k + 1);
            ParametriEtichette.CampiEtichetta[size_t(k)] = r;
            ParametriEtichette.CostantiEtichetta[size_t(k)] = r;
            ParametriEtichette.TestiCostanti[size_t(k)] = QStringLiteral("T%1").arg(k + 1);
        }
        CampiInGriglia(campi, DatiEtichette.Tabella);
        CostantiInGriglia(costanti);
    }
    StringGrid campi, costanti;
};

TEST(LabelForm, DeletingARowEmptiesItsValuesAndOnConstantsTheText)
{
    LabelHome h;
    GrigliePiene g;
    // The last argument tells fields from constants. With true the name in column 1 stays, as it
    // comes from the data table; with false column 1 is the constant's own text and is emptied
    // too.
    CancellaRigaEtichette(g.campi, 5, true);
    EXPECT_EQ(g.campi.cell(0, 5), "5");
    EXPECT_EQ(g.campi.cell(1, 5), "Pezzi");
    for (int k = 2; k < 18; ++k)
        EXPECT_EQ(g.campi.cell(k, 5), QString()) << k;
    // Row 6 keeps its own Lung1, 10 + 5 = 15: the rows below do not move up into the emptied one.
    EXPECT_EQ(g.campi.cell(2, 6), "15");
    CancellaRigaEtichette(g.costanti, 7, false);
    EXPECT_EQ(g.costanti.cell(0, 7), "7");
    for (int k = 1; k < 16; ++k)
        EXPECT_EQ(g.costanti.cell(k, 7), QString()) << k;
}

TEST(LabelForm, CopyingRow90AndPastingOnRow2KeepsRow2sName)
{
    LabelHome h;
    GrigliePiene g;
    CopiaRigaEtichette(g.campi, 90);
    IncollaRigaEtichette(g.campi, 2, true);
    EXPECT_EQ(g.campi.cell(1, 2), "Cod.");
    for (int k = 2; k < 18; ++k)
        EXPECT_EQ(g.campi.cell(k, 2), g.campi.cell(k, 90)) << k;
    // Two blank cells would be equal as well; this pins the pasted value to the suffix of the
    // source row.
    EXPECT_EQ(g.campi.cell(17, 2), "S90");
    // On constants the text comes along.
    CopiaRigaEtichette(g.costanti, 90);
    IncollaRigaEtichette(g.costanti, 2, false);
    for (int k = 1; k < 16; ++k)
        EXPECT_EQ(g.costanti.cell(k, 2), g.costanti.cell(k, 90)) << k;
    // No row selected: the clipboard is emptied, and pasting it writes blanks.
    CopiaRigaEtichette(g.campi, 0);
    // Row 0 is the header row and stands for no selection. The row copied earlier is dropped, not
    // kept, so the paste that follows overwrites the values of row 3 with blanks.
    EXPECT_EQ(AppuntiRigaEtichette, QString());
    IncollaRigaEtichette(g.campi, 3, true);
    EXPECT_EQ(g.campi.cell(1, 3), "Riferimento");
    for (int k = 2; k < 18; ++k)
        EXPECT_EQ(g.campi.cell(k, 3), QString()) << k;
}

TEST(LabelForm, AlignAlwaysEditsColumn9)
{
    LabelHome h;
    GrigliePiene g;
    struct Caso {
        bool conferma;
        int scelta;
        const char* cella;
    };
    // A choice of 3 is written as "3" and a choice of 0 as a blank cell. A refusal leaves the "2"
    // in place, although the callback has already changed its argument to 1.
    const Caso casi[] = {{true, 3, "3"}, {true, 0, ""}, {false, 1, "2"}};
    for (const Caso& c : casi) {
        g.campi.setCell(9, 4, QStringLiteral("2"));
        // The current cell is put on column 2, to show that the alignment goes to column 9 all the
        // same. Column 2 must still hold 10 + 3 = 13 at the end.
        g.campi.setCurrent(2, 4);
        int proposto = -1;
        const bool r = AllineaRigaEtichette(g.campi, 4, [&](int& codice) {
            proposto = codice;
            codice = c.scelta;
            return c.conferma;
        });
        EXPECT_EQ(r, c.conferma);
        EXPECT_EQ(proposto, 2);
        EXPECT_EQ(g.campi.cell(9, 4), QString::fromLatin1(c.cella));
        EXPECT_EQ(g.campi.cell(2, 4), "13");
    }
}

TEST(LabelForm, FontOfARow)
{
    struct Caso {
        const char* nome;
        const char *stile, *dimensione, *colore; // the row before
        const char* aperto;                      // as the dialog opens
        FontScelto risposta;
        bool conferma;
        const char *stileDopo, *dimensioneDopo, *coloreDopo;
    };
    // The answer gives the style as bits, 1 bold, 2 italic, 4 underlined, while the cell holds one
    // code: 1 | 2 | 4 becomes 4, 1 | 2 becomes 3, and the added 8 changes nothing. On opening, the
    // size is brought within 6 and 72 (4 opens as 6, 99 as 72) and a negative or blank colour
    // opens as 0. On return a colour of 0 is written blank and 20000000 is cut to 16777216.
    const Caso casi[] = {
        {"underlined wins", "3", "4", "-5", "Arial|3|6|0", {"Times", 1 | 2 | 4, 20, 65280}, true, "4", "20", "65280"},
        {"bold and italic", "", "99", "255", "Arial|0|72|255", {"Times", 1 | 2 | 8, 9, 20000000}, true, "3", "9",
         "16777216"},
        {"italic only", "4", "10", "", "Arial|4|10|0", {"Courier", 2, 11, 0}, true, "2", "11", ""},
        {"cancelled", "1", "10", "7", "Arial|1|10|7", {"Courier", 2, 11, 0}, false, "1", "10", "7"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        LabelHome h;
        GrigliePiene g;
        g.campi.setCell(6, 8, QString::fromLatin1(c.stile));
        g.campi.setCell(7, 8, QString::fromLatin1(c.dimensione));
        g.campi.setCell(8, 8, QString::fromLatin1(c.colore));
        ScriptedDialogs d;
        d.expectFont(c.risposta, c.conferma);
        EXPECT_EQ(CarattereRigaEtichette(g.campi, 8), c.conferma);
        ASSERT_EQ(d.shown().size(), 1);
        // The recorded text ends with the name, style, size and colour the dialog was opened with,
        // joined by bars. So the limits must already be applied to the row's values before the
        // dialog shows.
        EXPECT_TRUE(d.shown()[0].endsWith(QString::fromLatin1(c.aperto))) << d.shown()[0].toStdString();
        EXPECT_EQ(g.campi.cell(5, 8), c.conferma ? c.risposta.Nome : QStringLiteral("Arial"));
        EXPECT_EQ(g.campi.cell(6, 8), QString::fromLatin1(c.stileDopo));
        EXPECT_EQ(g.campi.cell(7, 8), QString::fromLatin1(c.dimensioneDopo));
        EXPECT_EQ(g.campi.cell(8, 8), QString::fromLatin1(c.coloreDopo));
    }
}

TEST(LabelForm, SortDescendingThenAscendingNumericOnNumberColumns)
{
    LabelHome h;
    StringGrid t = DatiDiProva();
    const char* righe[][8] = {
        {"1", "A10", "MDF", "2", "900", "50", "", "10"},
        {"2", "A9", "abete", "10", "1.200", "40", "", "9"},
        {"3", "B", "Mdf", "x", "80", "30", "", ""},
    };
    t.setRowCount(4);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            t.setCell(c, r + 1, QString::fromLatin1(righe[r][c]));
    struct Caso {
        int colonna;
        QStringList discendente; // the references, in row order
    };
    // Columns are those of the loaded table, one more than in t. As texts "A9" is above "A10",
    // since 9 is greater than 1 at the second character; as numbers the stock item 10 is above 9,
    // and the blank one of "B" is lowest.
    const Caso casi[] = {
        {5, {"A9", "A10", "B"}},          // sizes as numbers: 1.200 > 900 > 80
        {2, {"B", "A9", "A10"}},          // references as texts: none parses
        {4, {"x", "10", "2"}},            // a quantity that does not parse compares as text
        {ColonneGriglie.ColRisArticolo + 1, {"A10", "A9", "B"}}, // stock item as numbers
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.colonna);
        CaricaDatiEtichette(t);
        // The flag holds the direction of the coming sort and each call flips it: with false the
        // first call sorts descending and leaves true, then the second sorts ascending and leaves
        // false.
        OrdineCrescenteEtichette = false;
        const int colonnaMostrata = c.colonna == 4 ? 4 : 2;
        auto colonna = [&] {
            QStringList r;
            for (int i = 1; i <= 3; ++i)
                r << DatiEtichette.Tabella.cell(colonnaMostrata, i);
            return r;
        };
        OrdinaDatiEtichette(c.colonna);
        EXPECT_TRUE(OrdineCrescenteEtichette);
        if (colonnaMostrata == 2) {
            EXPECT_EQ(colonna(), c.discendente);
        }
        OrdinaDatiEtichette(c.colonna);
        EXPECT_FALSE(OrdineCrescenteEtichette);
        QStringList crescente = colonna();
        std::reverse(crescente.begin(), crescente.end());
        if (colonnaMostrata == 2) {
            EXPECT_EQ(crescente, c.discendente);
        }
        // Row numbers stay where they are.
        EXPECT_EQ(DatiEtichette.Tabella.cell(0, 1), "1");
    }
    // By stock item, ascending.
    CaricaDatiEtichette(t);
    // Takes no column. "B", whose stock item is blank, goes to row 1, followed by 9 for "A9" and
    // 10 for "A10".
    OrdinaEtichettePerPannelli();
    EXPECT_EQ(DatiEtichette.Tabella.cell(2, 2), "A9");
    EXPECT_EQ(DatiEtichette.Tabella.cell(2, 3), "A10");
}

TEST(LabelForm, WhichControlsShow)
{
    // In the cases below the margins of later rows and columns show for 8 rows and 3 columns and
    // are hidden for 1 and 1. Pictures 1 to 3 show the name only when inserted with neither photo
    // nor note as the source, while picture 4 shows it in each inserted case.
    struct Caso {
        const char* nome;
        bool perPezzi, primoFoglio;
        int righe, colonne;
        bool foto, bordatura;
        bool inserire, daFoto, daNote;
        rVisibilitaEtichette atteso;
    };
    auto vis = [](bool copie, bool usate, bool sup, bool sin, rImmagineVisibile i13, rImmagineVisibile i4) {
        rVisibilitaEtichette v;
        v.CopieEsatte = copie;
        v.SaltaDuplicati = !copie;
        v.EtichetteUsate = usate;
        v.MargineSupSuccessive = sup;
        v.MargineSinSuccessive = sin;
        v.Immagini = {i13, i13, i13, i4};
        return v;
    };
    // Posizione, Nome, DaFile, Foto, Bordatura, Note
    const Caso casi[] = {
        {"plain", false, false, 8, 3, false, false, false, false, false,
         vis(true, false, true, true, {false, false, true, false, false, true}, {})},
        {"one row, one column, per pieces", true, true, 1, 1, false, false, false, false, false,
         vis(false, true, false, false, {false, false, true, false, false, true}, {})},
        {"inserted from a file", false, false, 8, 3, true, true, true, false, false,
         vis(true, false, true, true, {true, true, true, true, true, true}, {true, true, false, true, false, false})},
        {"inserted from the photo", false, false, 8, 3, true, false, true, true, false,
         vis(true, false, true, true, {true, false, true, true, false, true}, {true, true, false, true, false, false})},
        {"inserted from the note", false, false, 8, 3, false, true, true, false, true,
         vis(true, false, true, true, {true, false, true, false, true, true}, {true, true, false, false, false, false})},
    };
    auto uguale = [](const rImmagineVisibile& a, const rImmagineVisibile& b) {
        return a.Posizione == b.Posizione && a.Nome == b.Nome && a.DaFile == b.DaFile && a.Foto == b.Foto
            && a.Bordatura == b.Bordatura && a.Note == b.Note;
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        LabelHome h;
        // These two are program-wide settings, not arguments of VisibilitaEtichette. The Foto and
        // Bordatura controls of pictures 1 to 3 follow them, so they are set before the call.
        DirLavoro.GestioneFoto = c.foto;
        Parametri.GestioneBordatura = c.bordatura;
        rFinestraEtichette f;
        f.Opzioni.CopiePerPezzi = c.perPezzi;
        f.Opzioni.PrimoFoglioUsato = c.primoFoglio;
        rParametriEtichette p;
        p.RighePerPagina = c.righe;
        p.NumeroColonne = c.colonne;
        // The four pictures get the same flags, so what sets the fourth apart in the result comes
        // from its position.
        for (RecImmagineEtichetta& im : p.ImmaginiEtichetta) {
            im.Inserire = c.inserire;
            im.DaFoto = c.daFoto;
            im.DaNote = c.daNote;
        }
        const rVisibilitaEtichette v = VisibilitaEtichette(f, p);
        EXPECT_EQ(v.CopieEsatte, c.atteso.CopieEsatte);
        EXPECT_EQ(v.SaltaDuplicati, c.atteso.SaltaDuplicati);
        EXPECT_EQ(v.EtichetteUsate, c.atteso.EtichetteUsate);
        EXPECT_EQ(v.MargineSupSuccessive, c.atteso.MargineSupSuccessive);
        EXPECT_EQ(v.MargineSinSuccessive, c.atteso.MargineSinSuccessive);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(uguale(v.Immagini[i], c.atteso.Immagini[i])) << "picture " << i + 1;
    }
}

TEST(LabelForm, ALabelSizeOf0FollowsFromThePage)
{
    rParametriEtichette p;
    p.LarghezzaEtichetta = 0;
    p.AltezzaEtichetta = 0;
    p.LarghezzaUtilePagina = 210;
    p.AltezzaUtilePagina = 296;
    p.NumeroColonne = 3;
    p.RighePerPagina = 8;
    // A size of 0 is filled by sharing out the usable page: 210 / 3 columns gives 70 and 296 / 8
    // rows gives 37.
    CompletaDimensioniEtichetta(p);
    EXPECT_DOUBLE_EQ(p.LarghezzaEtichetta, 70);
    EXPECT_DOUBLE_EQ(p.AltezzaEtichetta, 37);
    rParametriEtichette q;
    q.LarghezzaEtichetta = 0;
    q.AltezzaEtichetta = 0;
    // With no columns there is nothing to divide by and the width stays 0. The usable height is 0
    // as well, so the label height comes out as 0.
    q.NumeroColonne = 0;
    q.AltezzaUtilePagina = 0;
    CompletaDimensioniEtichetta(q);
    EXPECT_EQ(q.LarghezzaEtichetta, 0);
    EXPECT_EQ(q.AltezzaEtichetta, 0);
}

TEST(LabelForm, WindowConfigurationFile)
{
    LabelHome h;
    const QString file = h.archivio(QStringLiteral("Mia.~01"));
    rFinestraEtichette f;
    f.File = QStringLiteral("  Scaffali\t");
    f.Opzioni.PrimoFoglioUsato = true;
    f.Opzioni.SpazioDati = true;
    f.Opzioni.TaglioEtichette = false;
    f.Opzioni.DimensioneUtile = true;
    f.Opzioni.Pausa = true;
    f.Opzioni.AncheInStampa = false;
    f.ChiudiDopoStampa = false;
    f.Opzioni.CopiePerPezzi = true;
    f.Opzioni.CopieEsatte = 4;
    f.Opzioni.EtichetteUsate = 7;
    f.Opzioni.FogliPausa = 12;
    f.Opzioni.TroncaDati = true;
    ASSERT_TRUE(ScriviConfigurazioneEtichette(file, f));
    const QStringList righe = RigheFile(file);
    EXPECT_EQ(righe, (QStringList{"Scaffali", "1", "1", "0", "1", "1", "0", "0", "0", "1", "4", "7", "12", "1", "", "",
                                  "", "", "", "", "", "", "", "", "ScNfilVx9Ukj"}));

    // Read back: the parameter file first, then the flags.
    rFinestraEtichette letta;
    QStringList caricati;
    // The callback runs in the middle of the read. At that moment FogliPausa must still have the
    // 10 of a new rFinestraEtichette, not the 12 of the file.
    ASSERT_TRUE(LeggiConfigurazioneEtichette(file, letta, [&](const QString& nome) {
        EXPECT_EQ(letta.Opzioni.FogliPausa, 10); // flags and numbers come after
        caricati << nome;
    }));
    EXPECT_EQ(caricati, QStringList{"Scaffali"});
    rFinestraEtichette attesa = f;
    attesa.File = QStringLiteral("Scaffali");
    EXPECT_EQ(letta, attesa);

    // A file ending after line 1 turns every flag on; a number that does not
    // parse gives one message after the file was loaded.
    ScriviRighe(h.archivio(QStringLiteral("Corta.~01")), {"Altro"});
    rFinestraEtichette corta;
    corta.Opzioni = {};
    // Starts off, so the on expected below can come from the read alone. The read also accepts an
    // empty callback: the name is stored all the same.
    corta.ChiudiDopoStampa = false;
    ASSERT_TRUE(LeggiConfigurazioneEtichette(h.archivio(QStringLiteral("Corta.~01")), corta, {}));
    EXPECT_EQ(corta.File, "Altro");
    const rOpzioniEtichette& o = corta.Opzioni;
    EXPECT_TRUE(o.PrimoFoglioUsato && o.SpazioDati && o.TaglioEtichette && o.DimensioneUtile && o.Pausa
                && o.AncheInStampa && corta.ChiudiDopoStampa && o.CopiePerPezzi && o.TroncaDati);
    ScriviRighe(h.archivio(QStringLiteral("Errata.~01")), {"A", "0", "0", "0", "0", "0", "0", "0", "1", "0", "x"});
    {
        ScriptedDialogs d;
        d.expectError(QStringLiteral("Dati numerici errati"));
        rFinestraEtichette e;
        ASSERT_TRUE(LeggiConfigurazioneEtichette(h.archivio(QStringLiteral("Errata.~01")), e, {}));
        EXPECT_EQ(e.Opzioni.CopieEsatte, 0);
        EXPECT_FALSE(e.Opzioni.CopiePerPezzi);
        EXPECT_FALSE(e.Opzioni.TroncaDati == false); // past the end: on
    }

    // A cancelled dialog (blank path) reads and writes nothing.
    rFinestraEtichette intatta;
    EXPECT_FALSE(LeggiConfigurazioneEtichette(QString(), intatta, [](const QString&) { ADD_FAILURE(); }));
    EXPECT_EQ(intatta, rFinestraEtichette());
    EXPECT_FALSE(ScriviConfigurazioneEtichette(QStringLiteral("  "), f));

    // A place that cannot be written (a folder standing there) is reported.
    const QString cartella = h.archivio(QStringLiteral("Cartella.~01"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    ScriptedDialogs d;
    // The folder has the name of the file to be written, so no file can be put there; the error is
    // expected to name that path.
    d.expectError(cartella);
    EXPECT_FALSE(ScriviConfigurazioneEtichette(cartella, f));
}

} // namespace
} // namespace bralvo::test
