// The stock materials table: one row per stock item (code, description,
// quantity, sizes, prices, second unit, note, priority, remnant limits,
// colour or grain mark and, for panels, the rotation flag), one file per
// working mode ("Materiali.TdM" / "Materiali.TdB" in the archive folder, grid
// text file layout) with its rotating backups, and every question the rest of
// the program asks of it.
//
// The table is one long-lived object, `TabellaMateriali`, for the whole run:
// the optimisation, the main window's tables, the remnants' return and the
// materials window all read and change this one grid. Lookups answer from the
// grid as last loaded; the operations that change the stored table start
// from the file and end with a save, so they never work on unsaved edits.
//
// Column numbers come from ColonneMateriali (foundation/grid_ops.h), set for
// the mode at every load. In linear mode the second-size column is the
// first-size column and the rotation column is the price column; the rotation
// is only ever used in rectangular mode.
#pragma once

#include "foundation/grid_ops.h"
#include "foundation/random_generator.h"
#include "foundation/string_grid.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace bralvo {

struct rNodoPiano;

// The thirteen selected-material texts, each a list of "|"-closed fields, one
// per handed-back row; DatiMaterialePiano refills five of them with the plain
// cell texts of one row.
enum IndiceMaterialeSelezionato {
    SelCodice = 0,
    SelDescrizione,
    SelRotazione, // linear mode: the price
    SelColore,
    SelMisura2,   // linear mode: the first size
    SelMisura1,
    SelQuantita,
    SelFattore,
    SelPrezzo2,
    SelUM2,
    SelLimitiResto,
    SelNote,
    SelPriorita,
    NumeroMaterialeSelezionato
};

// One stock row handed to the table by the main window.
struct rRigaMateriale {
    QString Codice;
    QString Descrizione;
    QString Quantita;
    QString Misura1;
    QString Misura2;
};

class rTabellaMateriali {
public:
    rTabellaMateriali();

    // ---- The table and its state ----
    StringGrid Griglia;
    // The grid holds the whole file as last saved and normalised.
    bool Caricata = false;
    // Last used row at the last preparation.
    int RigheUsate = 0;
    // Row of the last field lookup; -1 when none.
    int UltimaRigaTrovata = -1;
    // The table file of the mode, set at every load.
    QString FileMateriali;
    // Draws the backup slot of every save; seeded from the clock.
    GeneratoreCasuale CasualeCopie;
    // How a file is read into the grid; tests replace it to make a file that
    // exists unreadable (permissions do not stop every user).
    std::function<bool(StringGrid& griglia, const QString& file)> LeggiFile;
    // Set while the last file loaded exists but could not be read: no save
    // may write over it until a load succeeds.
    bool FileIlleggibile = false;

    // ---- Values the queries leave behind ----
    QStringList MaterialeSelezionato;
    bool MaterialiConLimiti = false;
    int64_t LunghezzaMaterialeCasuale = 0;
    int64_t LarghezzaMaterialeCasuale = 0;
    // Sum of the quantities returned by the last RimanenzeInTabella that was
    // written.
    int64_t TotaleRiportato = 0;

    // Back to the state of a new run: no rows, nothing loaded, nothing found.
    void Azzera();

    // ---- File ----

    // Headings and columns of the mode, then the file (blank: the table file
    // of the mode; a name without "." gets the mode's extension) read and
    // every row normalised. The table file stays the mode's whatever is read.
    void CaricaTabellaMateriali(const QString& file = {});
    // Backups, codes upper-cased, equal rows merged, the mode's file written.
    // False, with the rows kept and the loaded flag left as it was, when the
    // file could not be written or is one that could not be read.
    bool SalvaTabellaMateriali();
    // The old file copied to the extension "O_M" / "O_B" and to "Sm" / "Sb"
    // followed by a random digit; nothing when there is no file yet.
    void CopieTabellaMateriali();
    // Number format code of a column: 1 for quantity and priority, the price
    // code for both prices, 26 for the factor, the length code otherwise.
    int CodiceFormatoColonna(int colonna) const;
    // Price := second price x factor (a zero factor counts as 1) when the
    // second price is not zero.
    void CalcolaPrezzo(int riga);
    // The open dialog of the table files, backups and the older file; the
    // chosen file is loaded, not saved. True when one was chosen.
    bool ImportaTabellaMateriali();
    // The save dialog; the grid is written as it is, without backups.
    bool EsportaTabellaMateriali();

    // ---- Queries ----

    // Loads the table when it is not loaded.
    void PreparaTabellaMateriali();
    // The cell of a column in the row of the code: its first row with a
    // quantity above 0, else its first row; empty when the code has no row.
    QString CampoMateriale(int colonna, const QString& codice);
    QString DescrizioneMateriale(const QString& codice);
    // Rectangular mode: the rotation cell; linear mode: empty.
    QString RotazioneMateriale(const QString& codice);
    // Rectangular mode: the decimal RGB text of the colour or grain mark;
    // empty for no colour and in linear mode.
    QString ColoreMateriale(const QString& codice);
    // The second unit as a "|"-closed field and the factor text after it;
    // empty when the code has no row.
    QString UnitaFattoreMateriale(const QString& codice);
    // Five "|"-closed fields per row of the code (description, code,
    // quantity, first size, second size): its rows with a quantity, else all.
    QString RigheMateriale(const QString& codice);
    // Sets MaterialiConLimiti: some used row holds remnant limits.
    void MaterialiConLmin();
    // The price of a stock record's row (found by code and both sizes, then
    // code and first size, then code alone) into `prezzo`; the second unit,
    // second price, factor, remnant limits and note of that row into
    // MaterialeSelezionato as plain texts. No record or no row: all empty.
    void DatiMaterialePiano(const rNodoPiano* pannello, QString& prezzo);
    // The code of a row drawn from CasualeRun (row 0 drawn counts as row 1,
    // the last of two or more rows is never drawn), drawn again up to 11
    // times while it has no code or its first size is not above 0, then the
    // first drawable row that has both; its sizes into
    // LunghezzaMaterialeCasuale and LarghezzaMaterialeCasuale.
    void MaterialeCasuale(QString& codice);
    // The same drawn from another generator (the automatic test's own).
    void MaterialeCasuale(QString& codice, GeneratoreCasuale& generatore);
    // Whether a draw can find a row with a code and a first size: the
    // automatic test asks before it replaces the job in hand.
    bool MaterialeCasualeDisponibile();

    // ---- Changes ----

    // A new code gets a row and the table is saved: true when written.
    bool AggiungiMateriale(const QString& codice, const QString& descrizione, const QString& quantita,
                           const QString& misura1, const QString& misura2);
    // The rows of a command at once: the table is read once, every row is
    // added as by AggiungiMateriale and the table saved once. The count of
    // rows added, 0 when nothing was written.
    int AggiungiMateriali(const std::vector<rRigaMateriale>& righe);
    // A row of the same code and sizes gets the quantity added (counted as
    // updated), else a row is appended (counted as inserted); saved. The
    // counts grow only when the table was written.
    void AggiornaMateriale(const QString& codice, const QString& descrizione, const QString& quantita,
                           int& inseriti, int& aggiornati, const QString& misura1, const QString& misura2);
    // The rows of a command at once, read once and saved once.
    void AggiornaMateriali(const std::vector<rRigaMateriale>& righe, int& inseriti, int& aggiornati);
    // Every material of the remaining-stock grid gets exactly its rows there,
    // with the attributes of its old rows; saved; reported by the remnants
    // setting. The margins are the two of the first size, then the two of the
    // second size. True when the table was written.
    bool RimanenzeInTabella(const StringGrid& rimanenze, int64_t margine1a, int64_t margine1b, int64_t margine2a,
                            int64_t margine2b);

private:
    int rigaMateriale(const QString& codice);
    bool rigaEstraibileValida(int riga) const;
    bool leggiFileModo(const QString& file);
    void normalizzaRiga(int riga);
    int accodaRiga(const rRigaMateriale& r);
    bool aggiungiRiga(const rRigaMateriale& r);
    bool aggiornaRiga(const rRigaMateriale& r);
    void svuotaSelezionati();

    QString m_fileSegnalato; // the unreadable file already reported
};

// The table of the program.
extern rTabellaMateriali TabellaMateriali;

// The materials a pick may offer: "|" and each material of the stock table
// closed by "|". The order table sets it before its material choice; a text
// of 2 characters or less offers every material.
extern QString FiltroMaterialiPannelli;

// Palette index of a colour or grain mark: 16 for "V", 15 for "O", else the
// number in its first two characters (0 for none).
int64_t CodiceColoreVena(const QString& marca);

// Installs what the optimisation asks of the table: the remnant limits of a
// stock record and the description of a material, and the return of the
// remnants. Called at start-up and by tests.
void InstallaServiziMateriali();

// Installs what the main window's tables ask of the table about a material
// (rotation, colour, second unit and factor; links/subsystem_links.h), each
// answered by the lookup of that name above. Called at start-up and by the
// tests that fill tables.
void InstallaRisposteMateriali();

// Loads the materials table of the mode afresh (after a change of mode or
// folders), as a lookup loads it.
void CaricaTabellaMateriali();

} // namespace bralvo
