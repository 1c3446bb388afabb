// The text import of stock and order rows: the parameter set that describes
// one file layout (delimited or fixed width, qualifiers, skipped lines, lines
// per record, conversions and, for every column of the target table, where
// its value lies in a record or which value it takes), its file ("fpi" /
// "fpL" in the data folder), the target fields of each table and mode, the
// functions that take one value from one record, the edge code of a
// reference, the recognition of field names in a header line and the run that
// appends rows to the target grid. No windows: the import window edits a set
// and calls the run; the start-up import calls the run alone.
#pragma once

#include "foundation/string_grid.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace bralvo {

// ---- Target fields ----

enum class RuoloCampo { Riferimento, Materiale, Numero, Misura1, Misura2, Priorita, Note, Rotazione, Colore, Bordo };

// One row of the target-field table: what goes into column `Colonna` of each
// imported row (the four edge rows have no column: 0).
struct rCampoImport {
    QString Nome;
    int Colonna = 0;
    RuoloCampo Ruolo = RuoloCampo::Note;
    bool Numerico = false;
};
// The target fields of the stock table (`pannelli`) or the order table in the
// current mode, from the layout's column numbers; the order in rectangular
// mode gets the four edge rows while edge banding is on.
std::vector<rCampoImport> CampiImportazione(bool pannelli);

// ---- Parameter set ----

inline constexpr int LayoutDelimitato = 0;
inline constexpr int LayoutFisso = 1;
inline constexpr int DelimitatoreNiente = 0;
inline constexpr int DelimitatoreTab = 2;
inline constexpr int DelimitatoreRigaPerCampo = 11; // "invio"

// Columns 2 to 6 of one row of the field grid.
struct rRigaCampo {
    QString Posizione;              // "Posiz." / "Da car."
    QString Lunghezza = QStringLiteral("100");
    QString Leggi;                  // yes letter: read from the file
    QString Inizializza;            // yes letter: assign the value when not read
    QString Valore;                 // value to assign; joins the parts of a built value
    bool operator==(const rRigaCampo&) const = default;
};

struct rParametriImport {
    QString FileTesto;          // a bare name lies in the data folder
    int Qualificatore = 1;      // 0 none, 1 single quote, 2 double quote, 3 both
    int Layout = LayoutDelimitato;
    int Delimitatore = DelimitatoreTab;
    int RigheDaSaltare = 0;
    int RighePerRecord = 1;     // delimiter "invio" only
    bool Conferma = false;      // "Chiedere conferma per ogni articolo"
    bool Salta = false;         // "Salta le prime"
    bool Anteprima = true;      // "Anteprima file testo"
    bool NomiPrimaRiga = false; // "Nome campi sulla prima riga"
    bool CaricaAuto = false;    // "Carica i parametri in modo automatico"
    QString MarcaRot;           // what the "Rot" field holds to be true
    bool SoloNonZero = false;   // "Importare solo le quantità diverse da zero"
    QString Fattore;            // "Moltiplicare le dimensioni per ..."
    bool Migliaia = false;      // "Dati con puntino per separare le migliaia"
    bool SoloNumeri = false;    // "Filtra campi numerici (leggi solo numeri)"
    QString MarcaBordi;         // what an edge field holds to be true
    std::vector<rRigaCampo> Campi; // one per target field, row 1 first

    // Not stored: the options of one run.
    bool Monitorare = false;    // "Monitorare il risultato"
    bool Intervallo = false;    // "Per l'importazione utilizza solo le righe dalla"
    int IntervalloDa = 1;
    int IntervalloA = 1;

    bool operator==(const rParametriImport&) const = default;
};
// A new set for a number of field rows: every field read, nothing placed.
rParametriImport ParametriImportNuovi(int campi);

// The declaration of the import parameters of the data folder, for the
// import window's own writes and removals of them.
struct rFileImpostazioni;
const rFileImpostazioni& ParametriImportDichiarati();
// The file of a set: the name with the mode's extension in the data folder.
QString FileParametriImport(const QString& nome);
// Loads the set's file into `p` (rows beyond p.Campi dropped, rows p.Campi has
// beyond the file emptied). Missing file: the notice "non trovati", false and
// `p` unchanged. Numbers that do not read: 0 and "Dati numerici errati".
bool CaricaParametriImport(const QString& nome, rParametriImport& p);
// The same from a file named with its folder: a set chosen with "Leggi"
// outside the data folder is read where it lies.
bool CaricaFileParametriImport(const QString& file, rParametriImport& p);
// Writes the set; the error box and false when the file cannot be written.
bool SalvaParametriImport(const QString& nome, const rParametriImport& p);

// ---- One value of one record ----

// Field `posizione` (1 the first) of a record split at `delimitatore`; an
// empty delimiter gives the whole record as field 1 and nothing else.
QString CampoDelimitato(const QString& record, int posizione, const QString& delimitatore);
// The record with the qualifier characters of the set removed.
QString TogliQualificatori(const QString& record, int qualificatore);
// A flag cell of the field grid: "S" or the yes letter.
bool FlagCampo(const QString& cella);

// The state of a run or of a data preview over one set.
class rImportazione {
public:
    rImportazione(const rParametriImport& parametri, std::vector<rCampoImport> campi, bool automatico);

    const rParametriImport& P;
    const std::vector<rCampoImport> Campi;
    const bool Automatico;
    QString Record;            // qualifiers removed
    bool StopNumerico = false; // a length was no number and the user stopped
    bool Stop = false;         // Cancel, or the end of the row range
    bool ErroreNumerico = false; // a size or the factor did not read

    bool Letto(int riga) const { return m_letti[size_t(riga)]; }
    bool Assegnato(int riga) const { return m_assegnati[size_t(riga)]; }
    // Field row `riga` (0 the first) for the current record: read, assigned
    // or empty. A length that is no number asks whether to go on.
    QString ValoreCampo(int riga);
    // Thousands dots and the numeric filter for numeric fields, the size
    // factor for sizes.
    QString ConvertiValoreCampo(int riga, const QString& valore);
    // The edge rows exist and one of them is read.
    bool BordiInUso() const;
    // Index of the field row of a role, -1 when none.
    int RigaRuolo(RuoloCampo ruolo) const;

private:
    QString delimitatore() const;
    std::vector<bool> m_letti;
    std::vector<bool> m_assegnati;
    double m_fattore = 0;
    bool m_continua = false; // a numeric error was answered OK
};

// The reference without its old edge code, then " #N", nothing or " #" and
// the letters of the sides whose value holds the marker (L top, H right,
// l bottom, h left).
QString CodiceBordi(const QString& riferimento, const QString& sup, const QString& inf, const QString& dx,
                    const QString& sx, const QString& marca);

// The positions of the field rows from the names of a header line (entry k
// of `nomi` is field k + 1): quantities go to the quantity row and references
// or descriptions to the first row of the table (the order's "Riferimento",
// the stock's "Descrizione"), each recognised by part of its name; the others
// by the whole target name. Rows with no name found get an empty position.
// True when some name was recognised.
bool RiconosciNomiCampi(const QStringList& nomi, const std::vector<rCampoImport>& campi,
                        std::vector<rRigaCampo>& righe);
// Names were recognised on line `riga` (1 the first) of the file: that line
// holds no data, so the set skips it and the lines before it (a set that
// already skips more keeps its count).
void SaltaRigaNomi(rParametriImport& p, int riga);
// Whether the set may be written to `file`: a file that is not there, or one
// the window read or wrote itself (`noti`), is written at once; any other
// stored set is replaced only when the user confirms.
bool ScritturaParametriConsentita(const QString& file, const QStringList& noti);
// The name by which `file` is told apart from the others in `noti`.
QString FileNoto(const QString& file);
// The fields of one line as the position grid shows them.
QStringList CampiRiga(const QString& riga, const rParametriImport& p);

// ---- The file ----

// The text file of a set: a bare name in the data folder.
QString PercorsoFileTesto(const QString& nome);
// Records the file holds after the skipped lines; -1 when it cannot be read.
int ContaRecord(const rParametriImport& p);

// ---- The run ----

struct rEsitoImportazione {
    int Righe = 0;          // rows appended that stay in the table: the count reported
    int Importati = 0;      // rows appended, counted before the drop tests (the results list)
    int Letti = 0;          // records read
    bool Aperto = false;    // the text file was opened and read to its end or stop
    QStringList Risultati;  // the results list
};
// What a window shows of a run while it goes: the monitor line (each record
// read, with the count), the results list line by line, and the end of the
// reading, before the final notice.
struct rOsservaImportazione {
    std::function<void(const QString& record, int letti)> Record;
    std::function<void(const QString& riga)> Risultato;
    std::function<void()> Fine;
};
// "Importare solo le quantità diverse da zero": the quantity times the sizes
// of the mode, each read as a length, is zero.
bool QuantitaNulla(const QString& numero, const QString& misura1, const QString& misura2);
// Why a run appended no row (the Italian text, to translate): no field is
// read or assigned, no record with text in it was read, or every record was
// dropped (nothing in the fields read, or a zero quantity).
QString MotivoNessunaRiga(const rImportazione& imp, int recordConDati);
// The counter beside the monitor line: "Lette N. di righe: " and the count.
QString TestoLetture(int letti);

// Appends the file's records to the grid after its last row with a quantity.
// Asks per row when the set says so (not automatic); reports as the run
// requires; upper-cases the material column and compacts the grid. The
// observer hears of every record only while the set monitors or confirms
// (never for an automatic call), and of every line of the results list.
rEsitoImportazione EseguiImportazione(StringGrid& griglia, const rParametriImport& p, const QString& didascalia,
                                      bool automatico, const rOsservaImportazione& osserva = {});

} // namespace bralvo
