// Named configurations: the settings files each feature saves under a name
// of the user's choosing and loads again later, told apart by their
// extension ("~01" labels, "~02" optimisation type, "~03" cost analysis,
// "~04" cost parameters of a material, "~05" plan thumbnails, "~16" tabular
// report). One dialog, "Gestione configurazioni", lists the files of one kind
// in one folder, takes a new name to store under or picks one to load, and
// deletes entries; it is also the program's own file chooser when the
// platform's file dialogs are switched off.
//
// Everything the dialog decides lives here, without a window: the listing and
// its search, the names, which commands show, deleting with the companion
// files, the font size and the window height, and the chosen path. The window
// (foundation/ui/named_config_window.h) shows this state and is installed at
// start-up; until it is, the dialog answers as cancelled.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace bralvo {

// Extensions of the features' named configurations.
inline QString EstConfigEtichette() { return QStringLiteral("~01"); }
inline QString EstConfigTipoOttimizzazione() { return QStringLiteral("~02"); }
inline QString EstConfigCosti() { return QStringLiteral("~03"); }
inline QString EstConfigCostiMateriale() { return QStringLiteral("~04"); }
inline QString EstConfigMiniature() { return QStringLiteral("~05"); }
inline QString EstConfigReportTabellare() { return QStringLiteral("~16"); }

// Font size of the list: kept in the last-run state
// (Ultimo.DimensioneCaratteriConfigurazioni); a kept size outside the range
// gives the default.
constexpr int CaratteriConfigurazioniMin = 6;
constexpr int CaratteriConfigurazioniMax = 32;
constexpr int CaratteriConfigurazioniPredefiniti = 9;

// How the dialog ended: cancelled (or closed), the action button, or the
// request to continue with the platform's open dialog.
enum class EsitoConfigurazioni { Annullato = 0, Azione = 1, DialogoSistema = 2 };

// What a caller asks the dialog for.
struct RichiestaConfigurazioni {
    QString Titolo;          // window caption; blank: "Gestione configurazioni"
    QString Azione;          // caption of the action button; blank: "Memorizza" / "Seleziona"
    QString NomePredefinito; // proposed name (a folder and extension in it are ignored)
    bool DialogoSistema = false; // "Passa a "Esplora Risorse" di Windows" offered (load mode only)
    bool Memorizza = false;  // store mode (a new name may be typed) or load mode
    QString Compagne;        // further extensions deleted with an entry, joined by "|"
    QString Filtro;          // filter of the platform dialog; blank: "File  |*." + extension
    QString Estensione;      // the kind of configuration
    QString Cartella;        // blank: the data folder
};

// The dialog's state while it is open.
class GestioneConfigurazioni {
public:
    explicit GestioneConfigurazioni(RichiestaConfigurazioni richiesta);

    const RichiestaConfigurazioni& richiesta() const { return m_richiesta; }
    bool memorizza() const { return m_richiesta.Memorizza; }
    // The folder listed, expanded (the data folder when blank).
    const QString& cartella() const { return m_cartella; }
    // Translated captions of the window and of the action button.
    QString titoloFinestra() const;
    QString didascaliaAzione() const;

    // ---- Listing ----
    // Lists again the files of the folder with the extension (in any case),
    // by title-cased base name, sorted, keeping those whose upper-cased file
    // name holds the search text. The selection is cleared.
    void elenca();
    const QStringList& voci() const { return m_voci; }
    // " Elenco " (translated) + " (" + count + ") ".
    QString titoloElenco() const;
    // The search text (upper-cased when used); setting it lists again.
    void impostaRicerca(const QString& testo);
    const QString& ricerca() const { return m_ricerca; }
    // The search box shows while a search text is set or more than one
    // entry is listed; while it is hidden its text is not used.
    bool ricercaVisibile() const { return m_ricercaVisibile; }

    // ---- Selection and name ----
    int selezione() const { return m_selezione; } // -1: none
    // Selects an entry (a click): its name goes into the name box.
    void seleziona(int indice);
    // The text of the name box (and of the label in load mode).
    const QString& nome() const { return m_nome; }
    void impostaNome(const QString& nome) { m_nome = nome; }

    // ---- Commands ----
    bool confermaCancellazione = true; // "confirm each deletion", ticked at start
    bool cancellaPrecedenti = false;   // "delete the preceding entries too"
    bool azioneVisibile() const;
    bool cancellaVisibile() const;      // also the box "confirm each deletion"
    bool precedentiVisibile() const;    // the box "delete the preceding entries too"
    QString suggerimentoCancella() const;
    bool caricaSistemaVisibile() const; // the button to the platform dialog

    // ---- Deleting ("Cancella") ----
    // Deletes the selected entry (or it and all before it), with the
    // questions the boxes ask for, then lists again and selects the next
    // entry. False when nothing was deleted.
    bool cancella();

    // ---- Font size ----
    int caratteri() const { return m_caratteri; }
    // "+" and "-": a size from 6 to 32 is taken and kept in the last-run
    // state; others are ignored. True when the size changed.
    bool ingrandisci() { return impostaCaratteri(m_caratteri + 1); }
    bool riduci() { return impostaCaratteri(m_caratteri - 1); }
    bool impostaCaratteri(int dimensione);
    QString suggerimentoIngrandisci() const;
    QString suggerimentoRiduci() const;

    // ---- Result ----
    // The action: the path of the name in the name box (store mode: the
    // name cleaned to letters, digits, blanks, "-" and "_" and title-cased,
    // and written back into the box). A save of any kind of file (no
    // extension asked for) takes the typed name with its own extension as it
    // is, or refuses it with "Carattere non ammesso" and the character
    // (CarattereNonAmmessoNomeFile). False for a blank or refused name.
    bool confermaNome(QString& percorso);
    // The platform's open dialog over the folder (load mode): the chosen
    // path, "." + extension added when it has none. False when cancelled.
    bool dialogoSistema(QString& percorso) const;

private:
    RichiestaConfigurazioni m_richiesta;
    QString m_cartella;
    QStringList m_voci;
    QString m_ricerca;
    bool m_ricercaVisibile = false;
    int m_selezione = -1;
    QString m_nome;
    int m_caratteri = CaratteriConfigurazioniPredefiniti;
};

// The first character that keeps a name typed for a save of any kind of file
// from being a plain file name of this folder: anything but letters, digits,
// blanks, "-", "_" and ".", or a "." at either end. Null when there is none.
QChar CarattereNonAmmessoNomeFile(const QString& nome);

// The path of an entry of a folder: folder + name + "." + extension, the
// existing file matched regardless of case.
QString FileConfigurazione(const QString& cartella, const QString& nome, const QString& estensione);
// Deletes an entry and its companion files (extensions joined by "|");
// missing files are skipped, files that cannot be deleted are left.
void CancellaConfigurazione(const QString& cartella, const QString& nome, const QString& estensione,
                            const QString& compagne);

// Window height for the list: (entries + 2) x (item height + 1) + the fixed
// parts + 42, at most 90 % of the screen; a window whose bottom would come
// within 60 pixels of the screen's is shortened; at least 270 and at most
// the screen less 60.
int AltezzaFinestraConfigurazioni(int voci, int altezzaVoce, int altezzaFissa, int alto, int altezzaSchermo);

// Shows the dialog over the state and answers how it ended. Installed by the
// user interface; none installed means every dialog is cancelled.
using MostraFinestraConfigurazioni = std::function<EsitoConfigurazioni(GestioneConfigurazioni&)>;
// Installs the window; it also becomes the program's own file chooser of
// the shared open and save dialogs (file_choice.h). An empty function
// removes both.
void ImpostaFinestraConfigurazioni(MostraFinestraConfigurazioni finestra);
bool FinestraConfigurazioniInstallata();

// Runs the dialog: true when a file was chosen, its full path in FileScelto
// (emptied at the start, so it is empty after a cancel).
bool FinestraConfigurazioni(const QString& titolo, const QString& azione, const QString& nomePredefinito,
                            bool dialogoSistema, bool memorizza, const QString& compagne, const QString& filtro,
                            const QString& estensione, const QString& cartella);
// The same without an action caption: the chosen path, empty when
// cancelled.
QString ScegliFileConfigurazione(const QString& titolo, const QString& nomePredefinito, const QString& cartella,
                                 bool dialogoSistema, bool memorizza, const QString& compagne,
                                 const QString& filtro, const QString& estensione);
// A feature's store and load calls with the defaults: no title, the data
// folder, no platform dialog, no companions.
QString ConfigurazioneDaMemorizzare(const QString& estensione, const QString& nomePredefinito = {});
QString ConfigurazioneDaCaricare(const QString& estensione, const QString& nomePredefinito = {});

// The shared open and save dialogs answered by this dialog (the platform
// dialogs switched off): the proposed name's folder, else the folder, is
// listed; saving is the store mode; opening offers the platform dialog.
bool SceltaFileConfigurazioni(const QString& titolo, const QString& testoA, const QString& nomeFile, bool salva,
                              const QString& testoB, const QString& filtro, const QString& estensione,
                              const QString& cartella);

} // namespace bralvo
