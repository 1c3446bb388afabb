// The named-configuration dialog's rules and its entry points.
#include "foundation/named_config.h"

#include "foundation/dialog_service.h"
#include "foundation/file_choice.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace bralvo {

namespace {

// The installed window, empty until ImpostaFinestraConfigurazioni sets it. FinestraConfigurazioni
// calls it with the state and, while it is empty, answers false without building any state.
MostraFinestraConfigurazioni g_finestra;
// Exists for the call in its initialiser, which runs at program start; nothing here reads the
// value. It must stay below g_finestra, since objects of one source file are initialised in order
// of definition and the call is handed that object.
[[maybe_unused]] const bool kFinestraConfigurazioniElencata = ElencaCollegamento("FinestraConfigurazioni", g_finestra);

// The range is tested on the 64-bit value before narrowing, so a kept 4294967305 gives the default
// instead of wrapping round to a valid-looking 9.
int caratteriValidi(int64_t dimensione)
{
    return dimensione >= CaratteriConfigurazioniMin && dimensione <= CaratteriConfigurazioniMax
               ? int(dimensione)
               : CaratteriConfigurazioniPredefiniti;
}

// The base name of a file of the folder when its extension is `estensione`
// (compared regardless of case, as files may come from another system).
bool baseConEstensione(const QString& file, const QString& estensione, QString& base)
{
    const QString coda = u'.' + estensione;
    // The size test turns away a file named just ".~01", which would leave an empty base.
    // "Labels.~01" passes: 10 characters less 4 leave "Labels".
    if (file.size() <= coda.size() || !file.endsWith(coda, Qt::CaseInsensitive))
        return false;
    base = file.left(file.size() - coda.size());
    return true;
}

} // namespace

// Each character goes through SoloAmmessi alone, and one that comes back empty is the culprit.
// Dots are let through the loop and judged by position afterwards: "b.dat" is accepted, ".dat"
// answers ".", and "../a/b.dat" answers "/" because the loop finds it first.
QChar CarattereNonAmmessoNomeFile(const QString& nome)
{
    for (const QChar c : nome)
        if (c != u'.' && SoloAmmessi(QString(c)).isEmpty())
            return c;
    // A dot at either end leaves no name before the extension, or an empty
    // extension after which a default one would follow a second dot.
    if (nome.startsWith(u'.') || nome.endsWith(u'.'))
        return u'.';
    return {};
}

// ---- State ----

GestioneConfigurazioni::GestioneConfigurazioni(RichiestaConfigurazioni richiesta)
    : m_richiesta(std::move(richiesta))
    , m_cartella(CartellaODati(m_richiesta.Cartella))
    , m_nome(InizialiMaiuscole(NomeSenzaEstensione(SoloNomeFile(m_richiesta.NomePredefinito))))
    , m_caratteri(caratteriValidi(Ultimo.DimensioneCaratteriConfigurazioni))
{
    // Runs last because the listing needs the folder and the extension. m_richiesta is declared
    // first in the class, so the initialisers above read the member and not the moved-from
    // parameter. No search is set yet, so the first list is unfiltered.
    elenca();
}

QString GestioneConfigurazioni::titoloFinestra() const
{
    return DFT(m_richiesta.Titolo.trimmed().isEmpty() ? QStringLiteral("Gestione configurazioni")
                                                      : m_richiesta.Titolo);
}

QString GestioneConfigurazioni::didascaliaAzione() const
{
    if (!m_richiesta.Azione.trimmed().isEmpty())
        return DFT(m_richiesta.Azione);
    return DFT(m_richiesta.Memorizza ? QStringLiteral("Memorizza") : QStringLiteral("Seleziona"));
}

void GestioneConfigurazioni::elenca()
{
    m_voci.clear();
    m_selezione = -1;
    // Uses the visibility left by the previous listing; the new one is worked out at the end, once
    // the number of entries is known.
    const QString cerca = m_ricercaVisibile ? Maiuscolo(m_ricerca) : QString();
    const QDir dir(findExistingPath(m_cartella));
    const QStringList files =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        QString base;
        if (!baseConEstensione(file, m_richiesta.Estensione, base))
            continue;
        // The search looks at the whole file name, extension included, so "01" matches every "~01"
        // file. The entry kept is the title-cased base, which may differ in case from the file on
        // disk; FileConfigurazione finds the file again.
        if (cerca.isEmpty() || Maiuscolo(file).contains(cerca))
            m_voci << InizialiMaiuscole(base);
    }
    // The folder's own order compares names with their extension, where "a b.~01" precedes "a.~01"
    // because a blank sorts before a dot. Sorting the bases puts "A" before "A B".
    std::sort(m_voci.begin(), m_voci.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Tests the search text and not only the count, so a search that matches nothing keeps its box
    // and can still be changed or cleared.
    m_ricercaVisibile = !m_ricerca.isEmpty() || m_voci.size() > 1;
}

QString GestioneConfigurazioni::titoloElenco() const
{
    return DFTSpaziato(QStringLiteral("Elenco")) + QStringLiteral(" (") + QString::number(m_voci.size())
         + QStringLiteral(") ");
}

void GestioneConfigurazioni::impostaRicerca(const QString& testo)
{
    m_ricerca = testo;
    // A search typed into the box is in use even before the first listing
    // made the box visible.
    m_ricercaVisibile = m_ricercaVisibile || !testo.isEmpty();
    elenca();
}

// An index outside the list clears the selection but leaves the name box alone, so a typed name is
// not lost.
void GestioneConfigurazioni::seleziona(int indice)
{
    if (indice < 0 || indice >= m_voci.size()) {
        m_selezione = -1;
        return;
    }
    m_selezione = indice;
    m_nome = m_voci[indice];
}

// Load mode needs a selected entry; a proposed name alone does not show the button. confermaNome
// looks only at the name, not at the selection.
bool GestioneConfigurazioni::azioneVisibile() const
{
    if (m_richiesta.Memorizza)
        return !m_nome.trimmed().isEmpty() || m_selezione >= 0;
    return m_selezione >= 0;
}

bool GestioneConfigurazioni::cancellaVisibile() const { return m_selezione >= 0; }

// Offered only when deletions are not confirmed one by one and something stands above the
// selection. cancellaPrecedenti may stay true while its box is hidden, so users of that flag test
// this as well.
bool GestioneConfigurazioni::precedentiVisibile() const
{
    return cancellaVisibile() && !confermaCancellazione && m_selezione > 0;
}

QString GestioneConfigurazioni::suggerimentoCancella() const
{
    return DFT(precedentiVisibile() && cancellaPrecedenti
                   ? QStringLiteral("Cancella la riga evidenziata e tutte le righe che la precedono nella lista")
                   : QStringLiteral("Cancella la riga evidenziata"));
}

bool GestioneConfigurazioni::caricaSistemaVisibile() const
{
    return m_richiesta.DialogoSistema && !m_richiesta.Memorizza;
}

bool GestioneConfigurazioni::cancella()
{
    if (m_selezione < 0 || m_selezione >= m_voci.size())
        return false;
    const QString voce = m_voci[m_selezione];
    if (confermaCancellazione
        && !SiNo(DFT(QStringLiteral("Confermi cancellazione")) + u' ' + u'"' + voce + u'"'))
        return false;
    // Remembered now because elenca() resets the selection. After a single deletion the same index
    // holds the following entry: deleting index 2 of 5 selects the former index 3, while deleting
    // index 4 is clamped to 3.
    int prossima = m_selezione;
    // precedentiVisibile() requires confermaCancellazione to be off, so the question above and
    // this one never both appear. With index 3 selected the user is asked about 4 entries, and
    // indices 3 down to 0 are deleted.
    if (precedentiVisibile() && cancellaPrecedenti) {
        if (!SiNo(DFT(QStringLiteral("Confermi la cancellazione dei primi ")) + QString::number(m_selezione + 1)
                  + DFT(QStringLiteral(" elementi"))))
            return false;
        for (int i = m_selezione; i >= 0; --i)
            CancellaConfigurazione(m_cartella, m_voci[i], m_richiesta.Estensione, m_richiesta.Compagne);
        prossima = 0;
    } else {
        CancellaConfigurazione(m_cartella, voce, m_richiesta.Estensione, m_richiesta.Compagne);
    }
    elenca();
    // An empty list must be skipped: the upper bound would be -1, below the lower one, which
    // std::clamp does not allow.
    if (!m_voci.isEmpty())
        seleziona(std::clamp(prossima, 0, int(m_voci.size()) - 1));
    return true;
}

// The size goes both to this dialog and to the last-run state, where the next dialog's constructor
// reads it. At 32, ingrandisci() asks for 33 and nothing changes.
bool GestioneConfigurazioni::impostaCaratteri(int dimensione)
{
    if (dimensione < CaratteriConfigurazioniMin || dimensione > CaratteriConfigurazioniMax)
        return false;
    m_caratteri = dimensione;
    Ultimo.DimensioneCaratteriConfigurazioni = dimensione;
    return true;
}

QString GestioneConfigurazioni::suggerimentoIngrandisci() const
{
    return DFT(QStringLiteral("Ingrandisce le scritte")) + QStringLiteral(" (") + QString::number(m_caratteri)
         + u')';
}

QString GestioneConfigurazioni::suggerimentoRiduci() const
{
    return DFT(QStringLiteral("Riduce le scritte")) + QStringLiteral(" (") + QString::number(m_caratteri) + u')';
}

bool GestioneConfigurazioni::confermaNome(QString& percorso)
{
    // Cleared before any check, so every refusal leaves the caller an empty path.
    percorso.clear();
    if (m_nome.trimmed().isEmpty())
        return false;
    QString nome = m_nome;
    if (m_richiesta.Memorizza && m_richiesta.Estensione.isEmpty()) {
        // A save that takes any kind of file: the extension is part of the
        // typed name. Cleaning would fold the name, its dots and any folder
        // typed with it into another name ("../a/b.dat" into "Abdat."), so
        // the name is taken as typed or refused with the character at fault.
        nome = nome.trimmed();
        const QChar errato = CarattereNonAmmessoNomeFile(nome);
        if (!errato.isNull()) {
            MostraErroreTesto(QStringLiteral("Carattere non ammesso: "), QString(errato));
            return false;
        }
        // Written back only once accepted; a refused name stays in the box as it was typed.
        m_nome = nome;
        percorso = findExistingPath(UnisciCartella(m_cartella, nome));
        return true;
    }
    // Only a save cleans the name: "labels" with "~01" becomes "Labels" and the file "Labels.~01".
    // Load mode keeps the name and just trims it for the path below.
    if (m_richiesta.Memorizza) {
        nome = InizialiMaiuscole(SoloAmmessi(nome).trimmed());
        m_nome = nome;
        // A name made only of characters a file name may not hold would store
        // a file with no name at all.
        if (nome.isEmpty())
            return false;
    }
    percorso = FileConfigurazione(m_cartella, nome.trimmed(), m_richiesta.Estensione);
    return true;
}

bool GestioneConfigurazioni::dialogoSistema(QString& percorso) const
{
    percorso.clear();
    const QString filtro = m_richiesta.Filtro.isEmpty()
                               ? DFT(QStringLiteral("File  ")) + QStringLiteral("|*.") + m_richiesta.Estensione
                               : m_richiesta.Filtro;
    const QString scelto =
        dialogs().chooseOpenFile(titoloFinestra(), nativePath(m_cartella),
                                 SoloNomeFile(m_richiesta.NomePredefinito), FiltroDialogo(filtro));
    if (scelto.isEmpty())
        return false;
    // The chosen file may lie outside m_cartella; the path is taken from the platform dialog's
    // answer, not rebuilt from the listed folder.
    percorso = AggiungiEstensione(nativePath(scelto), m_richiesta.Estensione);
    return true;
}

// ---- Files ----

QString FileConfigurazione(const QString& cartella, const QString& nome, const QString& estensione)
{
    return findExistingPath(UnisciCartella(CartellaODati(cartella), nome + u'.' + estensione));
}

void CancellaConfigurazione(const QString& cartella, const QString& nome, const QString& estensione,
                            const QString& compagne)
{
    // The entry's own extension comes first, then the companions. Empty and blank parts are
    // dropped and the rest trimmed: "~02| ~03|" adds "~02" and "~03".
    QStringList estensioni{estensione};
    for (const QString& e : compagne.split(u'|', Qt::SkipEmptyParts))
        if (!e.trimmed().isEmpty())
            estensioni << e.trimmed();
    for (const QString& e : estensioni) {
        const QString file = FileConfigurazione(cartella, nome, e);
        if (fileExists(file))
            removeFile(file);
    }
}

// With 50 entries of height 20, fixed parts 100, top 50 and screen 1000: 52 x 21 + 142 = 1234, cut
// to 900; 50 + 900 + 60 passes 1000, so the height becomes 1000 - 100 - 60 = 840.
int AltezzaFinestraConfigurazioni(int voci, int altezzaVoce, int altezzaFissa, int alto, int altezzaSchermo)
{
    int altezza = (voci + 2) * (altezzaVoce + 1) + altezzaFissa + 42;
    altezza = std::min(altezza, int(std::lround(altezzaSchermo * 0.9)));
    if (alto + altezza + 60 > altezzaSchermo)
        altezza = altezzaSchermo - 2 * alto - 60;
    // The lower bound is itself limited to the screen less 60, so the bounds never cross: on a
    // screen of 300 both are 240.
    return std::clamp(altezza, std::min(270, altezzaSchermo - 60), altezzaSchermo - 60);
}

// ---- Entry points ----

void ImpostaFinestraConfigurazioni(MostraFinestraConfigurazioni finestra)
{
    g_finestra = std::move(finestra);
    // Reads g_finestra after the move, as the parameter no longer holds the window. The chooser is
    // set or emptied with it, because SceltaFileConfigurazioni ends up calling that window.
    FinestraConfigurazioniFile = g_finestra ? FileChooser(SceltaFileConfigurazioni) : FileChooser();
}

bool FinestraConfigurazioniInstallata() { return bool(g_finestra); }

bool FinestraConfigurazioni(const QString& titolo, const QString& azione, const QString& nomePredefinito,
                            bool dialogoSistema, bool memorizza, const QString& compagne, const QString& filtro,
                            const QString& estensione, const QString& cartella)
{
    FileScelto.clear();
    if (!g_finestra)
        return false;
    // Filled by position, so the order must follow the fields of RichiestaConfigurazioni; two
    // swapped strings would still compile.
    GestioneConfigurazioni stato({titolo, azione, nomePredefinito, dialogoSistema, memorizza, compagne, filtro,
                                  estensione, cartella});
    QString percorso;
    // The window edits the state through the reference and answers only how it ended. The path is
    // worked out afterwards from what it left there.
    switch (g_finestra(stato)) {
    case EsitoConfigurazioni::Azione:
        if (!stato.confermaNome(percorso))
            return false;
        break;
    case EsitoConfigurazioni::DialogoSistema:
        // The window's answer is checked against the request again, so a save, or a call that did
        // not offer the platform dialog, ends as cancelled.
        if (!stato.caricaSistemaVisibile() || !stato.dialogoSistema(percorso))
            return false;
        break;
    case EsitoConfigurazioni::Annullato:
        return false;
    }
    FileScelto = percorso;
    return true;
}

QString ScegliFileConfigurazione(const QString& titolo, const QString& nomePredefinito, const QString& cartella,
                                 bool dialogoSistema, bool memorizza, const QString& compagne,
                                 const QString& filtro, const QString& estensione)
{
    if (!FinestraConfigurazioni(titolo, QString(), nomePredefinito, dialogoSistema, memorizza, compagne, filtro,
                                estensione, cartella))
        return {};
    return FileScelto;
}

QString ConfigurazioneDaMemorizzare(const QString& estensione, const QString& nomePredefinito)
{
    return ScegliFileConfigurazione(QString(), nomePredefinito, QString(), false, true, QString(), QString(),
                                    estensione);
}

QString ConfigurazioneDaCaricare(const QString& estensione, const QString& nomePredefinito)
{
    return ScegliFileConfigurazione(QString(), nomePredefinito, QString(), false, false, QString(), QString(),
                                    estensione);
}

// testoA serves as the action caption and testoB as the companion extensions deleted with an
// entry. The chosen path is left in FileScelto, as with a direct call to FinestraConfigurazioni.
bool SceltaFileConfigurazioni(const QString& titolo, const QString& testoA, const QString& nomeFile, bool salva,
                              const QString& testoB, const QString& filtro, const QString& estensione,
                              const QString& cartella)
{
    // The list shows one folder: the one of a proposed name that holds a
    // folder, else the folder asked for. Opening may still reach any file
    // through the platform dialog.
    return FinestraConfigurazioni(titolo, testoA, nomeFile, !salva, salva, testoB, filtro, estensione,
                                  CartellaIniziale(cartella, nomeFile));
}

} // namespace bralvo
