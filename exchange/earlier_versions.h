// The take-over of data of earlier versions without its window: the plan
// list of a source folder, the files each chosen item copies, the copy run
// with its numbered log and progress. Files are copied unchanged; the
// current program reads them in their own formats.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace bralvo {

// The items of the other-data list, in list order.
enum class AltriDatiVersione { TabellaMateriali, Pannelli, Commesse, Etichette, Altri };
// An item's caption in the list and the log: "Tabella Materiali", the plural
// item word, "Commesse", "Etichette", "Altri" (translated).
QString TitoloAltriDatiVersione(AltriDatiVersione v);

// Default source folder of an earlier version (1 .. 3): the folder a copy of
// that version's installation would have under `casa` (the user's home)
// with the names it had there ("Bralvo", "Bralvo2", "Bralvo3/Archivi"),
// found in any case of its names, when it exists; else `casa` itself.
QString CartellaVersionePrecedente(int versione, const QString& casa);
// The group caption of the source of an earlier version.
QString TitoloVersionePrecedente(int versione);
// A source folder chosen for version 3: the whole copied installation is
// taken for its "Archivi" subfolder (any case), where that version kept the
// plans; any other folder as it is.
QString SorgenteVersionePrecedente(const QString& cartella, int versione);

// A plan name as the list shows it: each word capitalised, a word of only the
// letters I, V and X, in any case (a Roman number), upper case.
QString NomePianoCapitalizzato(const QString& nome);
// The plans of a folder: the names of its "pdt" files (any case of the
// extension), without extension, capitalised, in name order.
QStringList PianiVersionePrecedente(const QString& cartella);
// The folder with every "Archivi" component removed, whichever separator the
// path uses.
QString SenzaArchivi(const QString& cartella);

struct rImportazioneVersione {
    int versione = 3;
    QString sorgente;
    QString destinazione;
    QString cartellaDati;   // where "Altri" puts the files of the folder above the archives
    QStringList piani;      // chosen plans
    std::vector<AltriDatiVersione> altri; // chosen other-data items, in list order
};

struct rEsitoVersionePrecedente {
    QStringList log;
    QStringList copiati;    // destination paths of the files copied
    QStringList esclusi;    // the files kept for the administrator left out (destination paths)
    bool sorgenteTrovata = true; // the source folder exists
};

// Whether "Importa" can run: both folders given and something chosen.
bool ImportazionePossibile(const rImportazioneVersione& imp);
// The position of the progress bar after `fatti` of `totale` steps; with no
// step the bar stands at its end.
int PosizioneAvanzamento(int fatti, int totale, int massimo);
// Runs the copies. `avanzamento` (optional) gets the number of steps done
// and their total after each step. Copy errors are reported by the copy and
// the run goes on.
rEsitoVersionePrecedente ImportaVersionePrecedenteDati(const rImportazioneVersione& imp,
                                                 const std::function<void(int fatti, int totale)>& avanzamento = {});
// The message that ends a run, untranslated: a source folder that does not
// exist, or from which nothing was copied, is no success ("Cartella non
// trovata: ", with the folder, or "Nessun file copiato."); else
// "Importazione terminata.". `errore` tells the error box from the notice.
struct rMessaggioFineVersione {
    QString prefisso;
    QString testo;
    bool errore = false;
};
rMessaggioFineVersione MessaggioFineVersione(const rImportazioneVersione& imp, const rEsitoVersionePrecedente& esito);
// Whether the run copied onto `fileMateriali` (the materials file the table
// in memory was read from), so the table must be read again.
bool MaterialiDaRicaricare(const rEsitoVersionePrecedente& esito, const QString& fileMateriali);

} // namespace bralvo
