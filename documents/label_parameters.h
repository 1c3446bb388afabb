// The label parameter set ParametriEtichette and its file "etc" / "etL" in
// the archive folder: one kind of label sheet, what every label shows (90
// data fields, 90 constants, four pictures, one EAN) and the counting options
// of a print run. One set is loaded at a time; the label window edits it, the
// label renderer and the print run read it.
//
// The file is 2854 lines: 25 head lines, 90 blocks of 19 (field and constant
// part A, constant text), 4 picture blocks of 6, two lines, 90 blocks of 10
// (field and constant part B), 90 prefix and suffix pairs, the last 13 lines.
// Reader and writer walk one declared layout, so they cannot drift apart.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace bralvo {

// One printed item of a label (a data field or a constant). Lengths in mm
// from the label origin; y1 is the vertical centre line of the text.
struct RecParEtc2 {
    QString Cart1;   // font name
    int Lung1 = 0;   // text box width; the text prints only from 1
    int Styl1 = 0;   // 0 normal, 1 bold, 2 italic, 3 both, 4 underlined
    int Size1 = 0;   // points
    int Colr1 = 0;   // system colour, red in the low byte
    double x1 = 0, y1 = 0;
    int Alln1 = 0;   // 0 default, 1 left, 2 centred, 3 right
    double xCodBar = 0, yCodBar = 0, hCodBar = 0, sCodBar = 0; // Code 128 of the item
    bool DisCodBarOk = false; // barcode switched off
    bool DisParamOk = false;  // text switched off
    QString Prefisso, Suffisso; // data fields only

    bool operator==(const RecParEtc2&) const = default;
};

struct RecImmagineEtichetta {
    int DaX = 0, AX = 0, DaY = 0, AY = 0; // AY 0: bottom from the picture's ratio
    QString NomeFile;
    bool Inserire = false;
    bool DaFoto = false;      // the photo of the row's material
    bool DaBordatura = false; // the edge-banding or 45-degree picture of the reference
    bool DaNote = false;      // the file named in the row's first note column

    bool operator==(const RecImmagineEtichetta&) const = default;
};

constexpr int NumeroCampiEtichetta = 90;
constexpr int NumeroImmaginiEtichetta = 4;
constexpr int RigheFileEtichette = 2854;

// Arrays are 1-based in use: field k is CampiEtichetta[k - 1].
struct rParametriEtichette {
    double AltezzaUtilePagina = 288;
    double LarghezzaUtilePagina = 200;
    double SpazioIniziale = 0;
    double SpazioSinistra = 0;
    int NumeroColonne = 3;
    int RighePerPagina = 8;
    double LarghezzaEtichetta = 70;
    double AltezzaEtichetta = 37;
    double MargineSupPrimaRiga = 4;
    double MargineSupRigheSucc = 3;
    double MargineSinPrimaEtichetta = 4;
    double MargineSinEtichetteSucc = 3;
    int CopieEtichetta = 1;
    int Riservato1 = 0, Riservato2 = 0; // kept in the file, never used
    bool StampaCodiceBarre = false;
    bool CodiceValoreFisso = false;
    bool CopiePerPezzi = false;
    QString ValoreCodiceFisso;
    int CodiceDistSinistra = 3;
    int CodiceDistSuperiore = 3;
    int CodiceAltezza = 12;
    double ModuloNominale = 0.3;
    int RiduzioneModulo = 0;
    bool StampaCifreCodice = true;
    int MaxCaratteriCodice = 0;
    bool SaltaDuplicati = false;

    std::array<RecParEtc2, NumeroCampiEtichetta> CampiEtichetta{};
    std::array<RecParEtc2, NumeroCampiEtichetta> CostantiEtichetta{};
    std::array<QString, NumeroCampiEtichetta> TestiCostanti{};
    std::array<RecImmagineEtichetta, NumeroImmaginiEtichetta> ImmaginiEtichetta{};

    bool operator==(const rParametriEtichette&) const = default;
};

extern rParametriEtichette ParametriEtichette;

// The first line of every label file, compared case-sensitively.
QString IntestazioneFileEtichette();

void DefaultParametriEtichette();
// Resets the set, then, unless the name is blank, reads the file of that name
// (a name with ":" or a separator is a path, else it lies in the archive
// folder; the extension of the mode is set). A missing file gives "File
// parametri <name> non trovato", a foreign first line "File parametri
// errato" (both leave the defaults); unparsable numbers read as 0 and give
// "Dati numerici errati" once. Lines missing at the end read as empty. The
// starter set, read untouched, gets its texts in the interface language
// (starter_documents.h).
void LeggiParametriEtichette(const QString& nome);
// When the set is the starter label set of either mode exactly, its texts
// are put in the interface language; true then. Anything else is left as it
// is; false. Defined with the starters (starter_documents.cpp), which this
// reader must not include: they are built of this file's records.
bool TraduciEtichetteIniziali(rParametriEtichette& parametri);
// Writes the set to the file of the name's base name in the archive folder,
// replacing it in one step; a failure is reported with the path and leaves
// an older file whole.
bool SalvaParametriEtichette(const QString& nome);
// The file a name reads from.
QString FileParametriEtichette(const QString& nome);

} // namespace bralvo
