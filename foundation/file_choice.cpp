// The shared file, PDF-name and colour dialogs and the chosen and created
// paths they hand back.
#include "foundation/file_choice.h"

#include "foundation/dialog_service.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/shell_open.h"
#include "foundation/translation.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace bralvo {

// Runs the dialogs that ask for a file, a PDF name or a colour, and opens finished documents.
// ScegliFile empties the shared FileScelto before asking, so a path from an earlier choice cannot
// survive a cancelled dialog; ScegliFileDaSalvare builds on it and adds the overwrite question.
// NomePdf returns its path through a parameter and leaves FileScelto alone. ChiediVisualizza reads
// DocumentoCreato and passes it to ApriDocumento when the document is to be shown.
QString FileScelto;
QString DocumentoCreato;
// When set, and while DirLavoro.DialoghiSistema is off, this replaces the system file dialogs in
// ScegliFile.
FileChooser FinestraConfigurazioniFile;
BRALVO_ELENCA_COLLEGAMENTO(FinestraConfigurazioniFile);

namespace {

// The colon counts too, so a drive-relative name such as "C:pezzo.pdt" is taken as holding a
// folder.
bool holdsFolder(const QString& nome)
{
    return std::any_of(nome.begin(), nome.end(), [](QChar c) { return isPathSeparator(c) || c == u':'; });
}

// The Qt form of one description and its patterns ("*.pdt;*.pdp").
QString filterEntry(const QString& descrizione, const QString& modelli)
{
    QStringList lista = modelli.split(u';', Qt::SkipEmptyParts);
    for (QString& m : lista)
        m = m.trimmed();
    // A part made of blanks gets past SkipEmptyParts and is empty only after trimming, hence this
    // second removal: "*.pdt; ;*.pdp" ends as "*.pdt *.pdp".
    lista.removeAll(QString());
    const QString elenco = lista.isEmpty() ? QStringLiteral("*") : lista.join(u' ');
    const QString testo = descrizione.trimmed();
    return testo.isEmpty() ? QStringLiteral("(%1)").arg(elenco) : QStringLiteral("%1 (%2)").arg(testo, elenco);
}

// The chosen name with the given extension: set (saving) or added when the
// name has none (opening). Without an extension the name stays as chosen.
QString withExtension(const QString& scelto, const QString& estensione, bool salva)
{
    const QString nome = nativePath(scelto);
    if (estensione.isEmpty())
        return nome;
    return salva ? CambiaEstensione(nome, estensione) : AggiungiEstensione(nome, estensione);
}

} // namespace

// Descriptions and patterns alternate between the bars, so the loop steps by two: "A|*.a|B|*.b"
// becomes "A (*.a);;B (*.b)".
QString FiltroDialogo(const QString& filtro)
{
    const QStringList parti = filtro.split(u'|');
    QStringList voci;
    for (qsizetype i = 0; i < parti.size(); i += 2) {
        // A last description without patterns gets an empty string here, which filterEntry turns
        // into "*".
        const QString modelli = i + 1 < parti.size() ? parti[i + 1] : QString();
        // Drops pairs blank on both sides, such as the empty third part a closing bar leaves in
        // "A|*.a|".
        if (!parti[i].trimmed().isEmpty() || !modelli.trimmed().isEmpty())
            voci << filterEntry(parti[i], modelli);
    }
    return voci.join(QStringLiteral(";;"));
}

QString CartellaDialogo(const QString& cartella, const QString& nomeFile)
{
    // A proposed name with a folder opens the dialog in that folder, as the
    // platform's own dialogs do.
    return nativePath(CartellaIniziale(cartella, holdsFolder(nomeFile) ? nomeFile : QString()));
}

bool ScegliFile(const QString& titolo, const QString& testoA, const QString& nomeFile, const QString& cartella,
                const QString& estensione, const QString& filtro, const QString& testoB, bool salva)
{
    FileScelto.clear();
    const QString titoloTradotto = DFT(titolo);
    // The replacement window gets the filter and extension as they came, and its answer is
    // returned directly. Nothing below runs on this path, so FileScelto holds only what that
    // window puts there.
    if (!DirLavoro.DialoghiSistema && FinestraConfigurazioniFile)
        return FinestraConfigurazioniFile(titoloTradotto, testoA, nomeFile, salva, testoB, filtro, estensione,
                                          cartella);

    // With no filter one is built from the extension: "pdt" gives, before translation, "File
    // |*.pdt", shown as "File (*.pdt)".
    const QString filtroUsato =
        filtro.isEmpty() ? DFT(QStringLiteral("File  ")) + QStringLiteral("|*.") + estensione : filtro;
    const QString iniziale = CartellaDialogo(cartella, nomeFile);
    const QString proposto = SoloNomeFile(nomeFile);
    const QString filtroQt = FiltroDialogo(filtroUsato);
    const QString scelto = salva ? dialogs().chooseSaveFile(titoloTradotto, iniziale, proposto, filtroQt)
                                 : dialogs().chooseOpenFile(titoloTradotto, iniziale, proposto, filtroQt);
    if (scelto.isEmpty())
        return false;
    FileScelto = withExtension(scelto, estensione, salva);
    return true;
}

bool ScegliFileDaSalvare(const QString& titolo, const QString& testoA, const QString& nomeFile,
                         const QString& cartella, const QString& estensione, const QString& filtro,
                         const QString& testoB)
{
    if (!ScegliFile(titolo, testoA, nomeFile, cartella, estensione, filtro, testoB, true))
        return false;
    // Asked only once ScegliFile has answered true, so the question concerns the final name, after
    // a system dialog's choice has been given its extension.
    if (ConfermaSovrascrittura(findExistingPath(FileScelto)))
        return true;
    // A refusal leaves the same state as a cancelled dialog: false and an empty FileScelto.
    FileScelto.clear();
    return false;
}

bool NomePdf(const QString& proposto, QString& percorso)
{
    percorso.clear();
    const QString scelto = dialogs().chooseSaveFile(
        DFT(QStringLiteral("Nome da dare al documento in Pdf")), nativePath(CartellaODati(Cartelle.Pdf)),
        SoloAmmessi(proposto), FiltroDialogo(DFT(QStringLiteral("File pdf")) + QStringLiteral(" |*.pdf")));
    if (scelto.isEmpty())
        return false;
    // The extension is set, not just added, so both "prova" and "prova.txt" end as "prova.pdf".
    percorso = withExtension(scelto, QStringLiteral("pdf"), true);
    return true;
}

// A negative colour opens the dialog on 0, yet cancelling returns the original negative value, so
// the caller's setting is unchanged.
int ScegliColore(int colore)
{
    const int scelto = dialogs().chooseColor(colore < 0 ? 0 : colore);
    if (scelto == -1)
        return colore;
    // Valid colours fit in 24 bits, 0 to 0xFFFFFF; anything else shows the error box and keeps the
    // old colour.
    if (scelto < -1 || scelto > 0xFFFFFF) {
        MostraErrore(QStringLiteral("Colore selezionato errato"));
        return colore;
    }
    return scelto;
}

void ApriDocumento(const QString& file)
{
    if (file.trimmed().isEmpty())
        return;
    // The program folder stands for the current directory the shell would
    // resolve a relative name against; the process's own is left alone.
    const QString percorso = QDir::isAbsolutePath(nativePath(file)) ? file : FileProgramma(file);
    ApriDocumentoDesktop(findExistingPath(percorso));
}

void ChiediVisualizza(const QString& domanda)
{
    // Asks nothing when no document was created or its file is no longer on disk.
    if (DocumentoCreato.trimmed().isEmpty() || !fileExists(findExistingPath(DocumentoCreato)))
        return;
    // With this setting on, the document opens at once and domanda is ignored.
    if (DirLavoro.VisualizzaPdf) {
        ApriDocumento(DocumentoCreato);
        return;
    }
    // A given domanda replaces the whole standard question and is shown as passed, without going
    // through DFT here.
    const QString testo = domanda.isEmpty() ? DFT(QStringLiteral("File ")) + DocumentoCreato
                                                  + DFT(QStringLiteral(" creato"))
                                                  + DFT(QStringLiteral(". Lo visualizzo"))
                                            : domanda;
    if (SiNo(testo))
        ApriDocumento(DocumentoCreato);
}

} // namespace bralvo
