// The solutions file ("pdt" in rectangular mode, "Ldt" in linear mode): one
// complete cutting plan as line-oriented text. It holds the plan's own copy of
// the program parameters with a few values of the run, of the costing and of
// the drawing, the seven plan lists, the name table and the two description
// lists. The job files save and open plans in it; the run control keeps its
// best results as such files held in memory (TieniSoluzione).
//
// The file is written without thousands separators and with its texts kept
// on one line each, so it reads back the same under every separator setting;
// the separator line of the file is applied before any number is read, so
// files written with "." grouping still read. A file is read into temporaries
// and replaces the lists and settings in memory only when it was read whole: a
// truncated file, or one that is no solutions file, is refused with a message
// and changes nothing.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace bralvo {

// Values of the run the file keeps beside the plan lists: the improvements
// text the job files and the run fill, and two settings lines no reader
// uses, kept as read so a plan saved again keeps them.
struct rValoriSoluzioni {
    QString Miglioramenti;   // settings line 8: the plan's improvements text ("|"-terminated entries)
    int64_t Riservato27 = 0; // settings line 27: a value of the run, kept as read
    bool Riservato28 = false; // settings line 28: a flag of the run, kept as read
};
extern rValoriSoluzioni ValoriSoluzioni;

// Writes the plan lists and the settings. A bare file name goes into the
// archive folder; a name with a drive or a folder is used as it stands. False,
// after the error box "Salvataggio Soluzioni:", when the file cannot be
// written (an existing file is then left whole).
bool SalvataggioSoluzioni(const QString& nomeFile);

// The bytes SalvataggioSoluzioni would write now.
QByteArray SoluzioniInMemoria();

// A result kept in memory: the lists and every value the file holds, taken
// at once (a copy of the lists costs far less than writing them as text);
// its bytes, the same that SalvataggioSoluzioni would have written at that
// moment, are made only when asked for. The run keeps its best results so,
// as nothing needs them before the run ends.
struct rSoluzioneTenuta;
std::shared_ptr<const rSoluzioneTenuta> TieniSoluzione();
QByteArray ByteSoluzioneTenuta(const rSoluzioneTenuta& tenuta);

// Reads a solutions file into the plan lists and the settings (same rule for
// the name). True when the file was read and replaced them; a bad number reads
// as 0 and shows "Dati numerici errati" once. False, with an error box and the
// lists and settings as they were, when the file cannot be opened, is
// truncated or is no solutions file. In every case the working remnant
// minimums and the default unit words are refreshed from the settings.
bool LetturaSoluzioni(const QString& nomeFile);
// The same from the bytes of a file kept in memory (SoluzioniInMemoria);
// `nomeFile` names it in the messages.
bool LetturaSoluzioniInMemoria(const QByteArray& byte, const QString& nomeFile);
// The same from a result kept in memory: LetturaSoluzioniInMemoria of its
// bytes (ByteSoluzioneTenuta), with its lines read as written rather than
// encoded into bytes and split and decoded again whenever that gives the
// same lines.
bool LetturaSoluzioneTenuta(const rSoluzioneTenuta& tenuta, const QString& nomeFile);

} // namespace bralvo
