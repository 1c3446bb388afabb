// The print template: how a document (the quotation of the cost analysis) is
// laid out on a pre-printed or plain sheet, and its file "MsR" / "MsL". The
// model is one program-wide instance, ModelloStampa: the renderer prints from
// it, the editor fills its grids from it and writes it back.
//
// The file is one value per line: the head lines as one declared table, then
// the figure block, the detail, header and constant field blocks, the
// constant texts, the four images and the last three flags. Its encodings
// keep zeros and "off" as empty lines ("1" or empty for a flag; the two
// inverted flags empty when on), so older files without the later lines read
// with the defaults.
//
// All lengths are millimetres from the sheet's printable origin; X runs right,
// Y runs down. A text field's Y is the middle of its line.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace bralvo {

// One printable item (header value, detail column or constant text): two
// independently placed parts that print the same value, a Code 128 part, and
// a prefix and suffix.
struct RecParDoc2 {
    QString Cart1, Cart2;       // font faces
    int64_t Alln1 = 0, Alln2 = 0; // 0 default, 1 left, 2 centred, 3 right; +100 prints the caption first
    int64_t Styl1t = 0, Styl2t = 0; // style bits: 1 bold, 2 italic, 4 underline, 8 strike-out
    int64_t Size1 = 0, Size2 = 0;
    int64_t Colr1 = 0, Colr2 = 0;
    double Lung1 = 0, Lung2 = 0; // length of the space of each part; 0: part not printed
    double x1 = 0, x2 = 0;
    double y1 = 0, y2 = 0;       // detail columns: relative to the row
    double xCodBar = 0, yCodBar = 0, hCodBar = 0, sCodBar = 0;
    bool DisCodBarOk = false;    // barcode switched off
    bool DisParamOk = false;     // parts 1 and 2 switched off
    QString Prefisso, Suffisso;

    bool operator==(const RecParDoc2&) const = default;
};

// Printed when not switched off and with a part of some length.
bool CampoAttivo(const RecParDoc2& campo);

// A line or rectangle of the page schema.
struct FiguraSchema {
    int64_t Tipo = 0; // 1 to 6 (NomeFigura); 0 no figure
    int64_t ColoreLinee = 0;
    int64_t ColoreSfondo = 0; // fill of types 5 and 6
    int64_t Spessore = 1;     // pen width in device units; 0: not drawn
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;

    bool operator==(const FiguraSchema&) const = default;
};

// One of the four pictures of a template; right or bottom 0 is automatic.
struct ImmagineModello {
    bool Inserire = false;
    QString NomeFile; // a bare name is taken from the archive folder
    int64_t DaX = 0, AX = 0, DaY = 0, AY = 0;
    bool CentraX = true, CentraY = true;

    bool operator==(const ImmagineModello&) const = default;
};

constexpr int NumeroCampiDettaglio = 30;
constexpr int NumeroCampiTestata = 120;
constexpr int NumeroCampiCostanti = 120;
constexpr int NumeroFigure = 90;
constexpr int NumeroImmagini = 4;

// Arrays are 1-based in use: record n of CampiTestata is header type n, at
// index n - 1.
struct rModelloStampa {
    QString Annotazione;
    // Sheet values (mm).
    int64_t AltezzaFoglio = 0; // 0 or 1: A4 ratio of the width
    int64_t LarghezzaFoglio = 0;
    int64_t YInizioDettaglio = 0;
    int64_t YFineDettaglio = 0;
    int64_t PassoDettaglio = 0;
    int64_t SpazioIniziale = 0;
    int64_t SpazioSinistra = 0;
    // Kept and written back; nothing depends on them.
    bool Riservato10 = false;
    int64_t Riservato11 = 1;
    int64_t Riservato12 = 279;
    bool Riservato36 = false;

    bool StampaDoppiaVerticale = false;
    bool StampaStretchDraw = false;
    bool StampaDoppiaOrizzontale = false;
    bool RigaSeparatrice = false;
    double SeparatoreX1 = 0, SeparatoreX2 = 0, SeparatoreSpazio = 0;
    int64_t SeparatoreColore = 0;
    bool SeparatoreSoloImporti = false;
    bool SeparatoreDopo = false;
    int64_t CorrezioneCaratteri = 0;
    bool CodiceDettaglio = false;
    bool CifreCodiceDettaglio = false;
    double CodiceDettaglioX = 0, CodiceDettaglioSopra = 0, CodiceDettaglioAltezza = 0, CodiceDettaglioModulo = 0;
    int64_t RiduzioneModulo = 0;
    bool RiduzioneAutomatica = true;
    double ModuloNominale = 0;
    int64_t MaxCaratteriCodice = 0;
    bool DettaglioColonne = false;
    int64_t NumeroColonneDettaglio = 0;
    double LarghezzaColonneDettaglio = 0;
    bool DividiDescrizioni = true;
    bool PaginaFinale = false;

    std::array<RecParDoc2, NumeroCampiDettaglio> CampiDettaglio{};
    std::array<RecParDoc2, NumeroCampiTestata> CampiTestata{};
    std::array<RecParDoc2, NumeroCampiCostanti> CampiCostanti{};
    std::array<QString, NumeroCampiCostanti> TestiCostanti{};
    std::array<FiguraSchema, NumeroFigure> FigureSchema{};
    std::array<QString, NumeroFigure> NoteFigure{};
    std::array<ImmagineModello, NumeroImmagini> ImmaginiModello{};

    bool operator==(const rModelloStampa&) const = default;
};

extern rModelloStampa ModelloStampa;

// The first line of every template file.
QString IntestazioneModelloStampa();

void AzzeraModelloStampa();
// Resets the model and reads the file into it; false when the file could not
// be opened. A wrong first line or a block count beyond its array gives
// "File parametri errato" and leaves the model reset; unparsable numbers read
// as 0 and give "Dati numerici errati" once. A figure the file leaves out is
// absent: type 0 and width 0, as the writer found it. The starter template,
// read untouched, gets its texts in the interface language
// (starter_documents.h).
bool LetturaModelloStampa(const QString& file);
// When the model is the starter template of either mode exactly, its texts
// are put in the interface language (the heading in capitals, as the starter
// writes it); true then. Anything else is left as it is; false. Defined with
// the starters (starter_documents.cpp), which this reader must not include:
// they are built of this file's records.
bool TraduciModelloIniziale(rModelloStampa& modello);
// Writes the whole model, replacing the file in one step; a failure is
// reported with the path and leaves an older file whole.
bool SalvaModelloStampa(const QString& file);

// Catalogues, translated.
QString NomeFigura(int64_t tipo);
QString NomeCampoTestata(int64_t tipo);
QString NomeColonnaDettaglio(int64_t tipo);

} // namespace bralvo
