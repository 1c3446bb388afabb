// The job header: title, operator, date and notes of the job being worked on.
// It is kept program-wide, saved in the header lines of every grid text file,
// printed as the job caption line of reports and drawings, and names the files
// of a quotation. An older side file ("dtc", beside the order file) is still
// read for grid files that carry no header.
#pragma once

#include <QString>

namespace bralvo {

struct rIntestazioneCommessa {
    QString Titolo;
    QString Operatore;
    double Data = 0;     // date value (days as a real); 0 = no date
    QString Annotazioni; // RecordBarre text: each note line followed by "|"
};

extern rIntestazioneCommessa IntestazioneCommessa;

// User name of the user logged in to the access control; empty without a
// login. Presets the operator of a new job.
extern QString NomeUtenteCorrente;
// The name of the last order file is "TgUltima.dat" line 11 (Ultimo.UltimaCommessa).

// Title, date and notes cleared; the operator set to NomeUtenteCorrente.
void AzzeraDatiCommessa();
// Reads the side file of the last order (FileDatiCommessa).
void CaricaDatiCommessa();
// Clears the header, then reads the side file when the name is not blank and
// the file opens: title, operator, date, then the notes after the marker line.
void LeggiFileDatiCommessa(const QString& nomeFile);
// The date line of a job header as stored (grid text file, side file): 0 and
// the flag set when it does not read or lies beyond the range of the reals of
// a file; an empty line is 0.
double LeggiDataCommessa(const QString& testo, bool& errore);
// The last order file name with the extension "dtc", in the archive folder
// unless it names a folder of its own; empty for a blank order file name.
QString FileDatiCommessa();

// The title when not blank, else the last order file's name without folder
// and extension.
QString TitoloOFile();
// TitoloOFile with only letters, digits, blanks, "-" and "_" kept, for the
// names of quotation files.
QString NomeFileCommessa();
// The job caption line: " Commessa: " and the parts the print flags ask for
// (title, "del" date, "Op." operator, "*" notes); empty when nothing is printed.
QString TitoloCommessa();
// Appends a part to a caption when the flag is on and the part is not blank,
// preceded by " " + DFT(prefix) + " " when the caption already holds text and
// a prefix is given.
void AggiungiParteTitolo(QString& titolo, bool flag, const QString& prefisso, const QString& parte);

} // namespace bralvo
