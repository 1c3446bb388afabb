// Opening, saving and naming the job files.
#include "mainwindow/job_files.h"
#include "mainwindow/table_commands.h"

#include "cutting/solutions_file.h"
#include "foundation/dates.h"
#include "foundation/dialog_service.h"
#include "foundation/file_choice.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/grid_file.h"
#include "foundation/grid_ops.h"
#include "foundation/job_header.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "mainwindow/plan_navigation.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/table_columns.h"

#include <QFileInfo>

#include <tuple>

namespace bralvo {

// Loads and saves cutting plans, stock lists and orders, and keeps their names, captions and
// modified flags in step with the files. Loading fills a copy of the grid first, and the live
// table and its name change only once reading has succeeded. A plan goes to disk through
// salvaTreFile as three files, while a single table is written directly with SalvaGriglia. The
// names live in the global Ultimo record and in FileCorrente(), so these functions change
// program-wide state beside the rTabelleDati they receive. The loaders never ask about unsaved
// changes, so the ChiediSalvataggio functions have to be called before them.
QString SuffissoTitolo;

namespace {

// The same value goes to the grid reads and writes here, so a saved table and a loaded one follow
// one rule on which rows count.
constexpr int kChiave = 3; // grid files keep the rows with a quantity

// These return references into Ultimo, so an assignment to the call changes the stored name
// itself.
QString& nomePannelli() { return Ultimo.UltimaListaPannelli; }
QString& nomeCommessa() { return Ultimo.UltimaCommessa; }

// A blank name counts as missing before any path is built from it.
bool esiste(const QString& nome) { return !Vuoto(nome) && fileExists(findExistingPath(FileArchivio(nome))); }

void erroreLettura(const QString& file)
{
    MostraErroreTesto(QStringLiteral("Impossibile leggere il file: "), FileArchivio(file));
}

// Reads a grid file into `copia`, a copy of the table the caller keeps
// until everything was read; false when it could not be opened. The job
// header changes only with `intestazione`.
bool leggiInCopia(StringGrid& copia, const QString& nome, bool aggiungi, bool intestazione)
{
    // A read with `intestazione` writes the global job header directly, not a copy. Callers that
    // pass true therefore keep the old header and put it back when this returns false.
    return LeggiGriglia(copia, nome, aggiungi, intestazione, kChiave);
}

// The rows as a freshly read table shows them: the rows not marked inactive
// numbered.
void numera(StringGrid& g) { NumeraRigheConMarca(g, 1); }

// A table that was just read shows its totals and the photo of the current
// row's material, with its columns fitted to what it now holds.
void mostraCaricata(rTabelleDati& t, bool commessa)
{
    // Works on the live tables, so it has to run after the copy that was read has been assigned to
    // them.
    if (commessa) {
        AggiornaTotaliCommessa(t);
        FotoMaterialeCommessa(t);
        LarghezzeAutoCommessa(*t.Commessa);
    } else {
        AggiornaTotaliPannelli(t);
        FotoMaterialePannelli(t);
        LarghezzeAutoPannelli(*t.Pannelli);
    }
}

// The label alone goes through DFT; the plan's name is appended afterwards and so is never
// translated.
QString didascaliaPiano(const QString& mostrato)
{
    return DFT(QStringLiteral("Piano di Taglio")) + QStringLiteral(": ") + mostrato;
}

QString filtroPiani() { return DFT(QStringLiteral("Piani di Taglio")) + QStringLiteral(" |*.") + EstPdt(); }
// The extensions of the two tables saved beside a plan, joined by a bar, for the plan dialogs.
QString companion() { return EstPdp() + u'|' + EstPdo(); }

// 1 "Si", 2 "No", 0 "Annulla" or the close box.
int domanda(const QString& testo) { return Domanda(QString(), testo, false, true); }

} // namespace

// ---- Names ----

QString NomePianoMostrato(const QString& nome) { return NomeFileMostrato(nome); }

void ImpostaPianoCorrente(rTabelleDati& t, const QString& nome)
{
    // Leaves early: the recent list stays as it is and t.Avvisa is not called, so a caller that
    // needs the notification must raise it itself.
    if (Vuoto(nome)) {
        nomePannelli().clear();
        nomeCommessa().clear();
        ImpostaFileCorrente(QString());
        SuffissoTitolo.clear();
        t.Pan.NomeFile.clear();
        t.Ord.NomeFile.clear();
        return;
    }
    const QString piano = ImpostaEstensione(nome, EstPdt());
    ImpostaFileCorrente(piano);
    AggiungiRecenti(piano);
    const QString mostrato = NomePianoMostrato(piano);
    // The tables of a plan lie beside it: their names come from its path,
    // whatever form of the name is shown.
    nomePannelli() = ImpostaEstensione(piano, EstPnl());
    // RinnovaDidascalieFile recognises a plan's own table by building this same path again and
    // comparing, so both places must derive the names in the same way.
    nomeCommessa() = ImpostaEstensione(piano, EstOrd());
    const QString didascalia = didascaliaPiano(mostrato);
    t.Pan.NomeFile = didascalia;
    t.Ord.NomeFile = didascalia;
    SuffissoTitolo = QStringLiteral(" [") + mostrato + QStringLiteral("] ");
    // The callback is optional, and comes last so that it finds names, captions and title suffix
    // already in agreement.
    if (t.Avvisa)
        t.Avvisa();
}

void ImpostaFilePannelli(rTabelleDati& t, const QString& nome)
{
    // The current plan is left alone. The stock table then shows its own file, while the order may
    // still show the plan.
    nomePannelli() = Vuoto(nome) ? QString() : ImpostaEstensione(nome, EstPnl());
    t.Pan.NomeFile = NomeFileMostrato(nomePannelli());
    if (t.Avvisa)
        t.Avvisa();
}

void ImpostaFileCommessa(rTabelleDati& t, const QString& nome)
{
    nomeCommessa() = Vuoto(nome) ? QString() : ImpostaEstensione(nome, EstOrd());
    t.Ord.NomeFile = NomeFileMostrato(nomeCommessa());
    // The order also names the window title, which ImpostaFilePannelli does not touch. An order
    // shown as Cucina gives " [Cucina] ".
    SuffissoTitolo = Vuoto(nome) ? QString() : QStringLiteral(" [") + NomeFileMostrato(nome) + QStringLiteral("] ");
    if (t.Avvisa)
        t.Avvisa();
}

void RinnovaDidascalieFile(rTabelleDati& t, bool pannelli, bool commessa)
{
    const QString piano = FileCorrente();
    const auto didascalia = [&piano](const QString& nome, const QString& estensione) {
        // A table belongs to the plan when its name is the plan's path with the table's extension.
        // After another stock list is loaded beside an open plan, that table falls through to its
        // own file name and the order keeps the plan's caption.
        if (!Vuoto(piano) && nome == ImpostaEstensione(piano, estensione))
            return didascaliaPiano(NomePianoMostrato(piano));
        return Vuoto(nome) ? QString() : NomeFileMostrato(nome);
    };
    if (pannelli)
        t.Pan.NomeFile = didascalia(nomePannelli(), EstPnl());
    if (commessa)
        t.Ord.NomeFile = didascalia(nomeCommessa(), EstOrd());
    if (t.Avvisa)
        t.Avvisa();
}

QStringList VociMenuRecenti()
{
    // Works on a copy because EstraiCampo takes the front name off the string it is given; the
    // stored list must stay whole.
    QString resto = ModoBarre ? Ultimo.RecentiBarre : Ultimo.RecentiPannelli;
    QStringList voci;
    for (int i = 0; i < 12; ++i) {
        const QString nome = EstraiCampo(resto).trimmed();
        // A missing file leaves an empty entry instead of being dropped, so positions hold: if the
        // third plan is gone, voci[2] is empty and the fourth name is still voci[3].
        voci << (esiste(nome) ? nome : QString());
    }
    return voci;
}

// ---- Cutting plans ----

QString FilePianoPdp(const QString& nome) { return ImpostaEstensione(nome, EstPdp()); }
QString FilePianoPdo(const QString& nome) { return ImpostaEstensione(nome, EstPdo()); }

QString GiornaleSalvataggioPiano(const QString& nome)
{
    // The journal's name depends on the plan's path alone, so a later open finds what an
    // interrupted save left. A plan file X in folder D gives D/.X.group.
    const QFileInfo piano(findExistingPath(FileArchivio(ImpostaEstensione(nome, EstPdt()))));
    return piano.absolutePath() + QStringLiteral("/.") + piano.fileName() + QStringLiteral(".group");
}

void RiprendiSalvataggioPiano(const QString& nome)
{
    const QString piano = ImpostaEstensione(nome, EstPdt());
    // Recovery has to come before the clean-up: the pending renames still need the temporaries
    // that the loop below would remove.
    recoverFileGroup(GiornaleSalvataggioPiano(piano));
    for (const QString& file : {piano, FilePianoPdp(piano), FilePianoPdo(piano)})
        removeStaleTemporaries(FileArchivio(file));
}

namespace {

// The three files of a plan are written as one unit: each is prepared first,
// and only when all three were the renames replace them together, with a
// journal naming the set beside them while they run. A failure before the
// renames (the writer's error names the file) leaves the old three
// untouched; a save killed between the renames is finished by the next open
// or save of the plan.
bool salvaTreFile(rTabelleDati& t, const QString& piano)
{
    // SalvataggioSoluzioni receives just a file name, so the improvements must be in
    // ValoriSoluzioni before it runs. LeggiPianoDiTaglio turns them back into the list.
    ValoriSoluzioni.Miglioramenti = MemorizzaMiglioramenti(ListaMiglioramenti);
    // An earlier interrupted save is settled first, because the new one uses the same journal
    // name.
    RiprendiSalvataggioPiano(piano);
    // The writers are not handed this object, so it must exist before the first of them runs and
    // stay in scope until commit().
    AtomicFileGroup insieme;
    insieme.setJournal(GiornaleSalvataggioPiano(piano));
    // The first failure skips the remaining writes and returns without commit(), so none of the
    // three is renamed.
    if (!SalvataggioSoluzioni(piano) || !SalvaGriglia(*t.Pannelli, FilePianoPdp(piano), kChiave)
        || !SalvaGriglia(*t.Commessa, FilePianoPdo(piano), kChiave))
        return false;
    // A failed rename comes after the writers have finished, so the message is given here, with
    // the path the group reports.
    if (!insieme.commit()) {
        MostraErroreTesto(QStringLiteral("Salvataggio:"), u' ' + insieme.failedPath());
        return false;
    }
    return true;
}

} // namespace

bool SalvaPianoDiTaglio(rTabelleDati& t, const QString& nome)
{
    if (Vuoto(nome))
        return false;
    const QString piano = ImpostaEstensione(nome, EstPdt());
    if (!salvaTreFile(t, piano))
        return false;
    // Saving under a new name also moves the stock and order names, so a later SalvaPannelli
    // writes beside the new plan.
    ImpostaPianoCorrente(t, piano);
    PianoModificato = PannelliModificati = CommessaModificata = false;
    return true;
}

bool SalvaPianoDiTaglioConNome(rTabelleDati& t)
{
    if (!ScegliFileDaSalvare(QStringLiteral("Salva Piano di Taglio Attivo"), QString(), FileCorrente(),
                             CartellaArchivi(), EstPdt(), filtroPiani(), companion()))
        return false;
    // The dialog leaves its choice in the global FileScelto, which is read at once, before another
    // dialog can replace it.
    return SalvaPianoDiTaglio(t, FileScelto);
}

bool SalvaPiano(rTabelleDati& t)
{
    if (Vuoto(FileCorrente()))
        return SalvaPianoDiTaglioConNome(t);
    return SalvaPianoDiTaglio(t, FileArchivio(FileCorrente()));
}

bool ChiediSalvataggio(rTabelleDati& t)
{
    // A plan contains both tables, so an edit to either is enough to ask, even when the plan
    // itself is unchanged.
    if (!PannelliModificati && !CommessaModificata && !PianoModificato)
        return true;
    switch (domanda(DFT(QStringLiteral("Vuoi salvare le modifiche fatte sul piano di taglio attivo")))) {
    case 1:
        return SalvaPiano(t);
    case 2:
        PannelliModificati = CommessaModificata = PianoModificato = false;
        return true;
    // Takes the 0 of "Annulla" and the close box. The flags stay set, so the question returns next
    // time.
    default:
        return false;
    }
}

bool LeggiPianoDiTaglio(rTabelleDati& t, const QString& nome)
{
    if (Vuoto(nome))
        return false;
    const QString piano = ImpostaEstensione(nome, EstPdt());
    const QString pdp = FilePianoPdp(piano), pdo = FilePianoPdo(piano);
    // The grids are read into copies, but the header is a global that reading overwrites. Each
    // failure exit below puts this copy back.
    const rIntestazioneCommessa intestazione = IntestazioneCommessa;
    // Must precede the existence checks, since an interrupted save may not yet have renamed all
    // three files into place.
    RiprendiSalvataggioPiano(piano);

    StringGrid pannelli(*t.Pannelli), commessa(*t.Commessa);
    QStringList mancanti;
    // Only the order's file carries the job header, hence true for the second entry alone.
    for (const auto& [file, copia, conIntestazione] :
         {std::tuple{pdp, &pannelli, false}, std::tuple{pdo, &commessa, true}}) {
        if (!esiste(file)) {
            AzzeraGriglia(*copia, 0);
            // Collected now and reported after the plan is in place, so a failed open shows no
            // notices about missing tables.
            mancanti << FileArchivio(file);
        } else if (!leggiInCopia(*copia, file, false, conIntestazione)) {
            IntestazioneCommessa = intestazione;
            erroreLettura(file);
            return false;
        }
    }
    if (!esiste(piano)) {
        IntestazioneCommessa = intestazione;
        erroreLettura(piano);
        return false;
    }
    // The solutions have no copy to be read into, so they come last, when both tables are known to
    // be readable.
    if (!LetturaSoluzioni(piano)) {
        IntestazioneCommessa = intestazione;
        return false;
    }
    // Everything was read: the plan replaces the job.
    ImpostaPianoCorrente(t, FileArchivio(piano));
    // Needs the value LetturaSoluzioni has just read; it is the reverse of the step at the start
    // of salvaTreFile.
    ListaMiglioramenti = CaricaMiglioramenti(ValoriSoluzioni.Miglioramenti);
    numera(pannelli);
    numera(commessa);
    *t.Pannelli = pannelli;
    *t.Commessa = commessa;
    PannelliInTabellaMateriali(*t.Pannelli, false);
    // Cleared after the tables are filled, so nothing the filling may have marked counts as an
    // edit by the user.
    PannelliModificati = CommessaModificata = PianoModificato = false;
    // The position remembered for the previous plan has no meaning in the new one.
    DimenticaPosizionePiano();
    ImpostaPercentualePrecedente(Risultati, QString());
    for (const QString& file : mancanti)
        AvvisoTesto(QStringLiteral("Tabella non trovata, aperta vuota: "), file);
    return true;
}

QString ScegliPianoDaAprire(const QString& cartella)
{
    if (!ScegliFile(QStringLiteral("Piano di Taglio da caricare"), QString(), QString(), cartella, EstPdt(),
                    filtroPiani(), companion(), false))
        return {};
    return FileScelto;
}

bool SalvaStorico(rTabelleDati& t)
{
    // salvaTreFile uses the plan name as given, so the extension is put on here. Going through
    // SalvaPianoDiTaglio instead would make the history copy the current plan.
    return salvaTreFile(t, FileStorico(TimbroDataOra(QStringLiteral("PT_")) + u'.' + EstPdt()));
}

QString FileUltimo() { return FileDati(QStringLiteral("Ultimo.") + EstPdt()); }

// ---- Stock lists and orders ----

bool CaricaPannelli(rTabelleDati& t, const QString& nome, bool aggiungi)
{
    // The copy starts with the present rows, which is what lets `aggiungi` append to them. A blank
    // name returns false without a message.
    StringGrid copia(*t.Pannelli);
    if (Vuoto(nome) || !leggiInCopia(copia, nome, aggiungi, false)) {
        if (!Vuoto(nome))
            erroreLettura(nome);
        return false;
    }
    // When appending, the table also takes the name of the file just read, so a plain save
    // afterwards writes the combined rows there.
    ImpostaFilePannelli(t, nome);
    numera(copia);
    *t.Pannelli = copia;
    PannelliInTabellaMateriali(*t.Pannelli, false);
    StatoPreventivo = 1;
    mostraCaricata(t, false);
    return true;
}

bool CaricaCommessa(rTabelleDati& t, const QString& nome, bool aggiungi)
{
    const rIntestazioneCommessa intestazione = IntestazioneCommessa;
    StringGrid copia(*t.Commessa);
    // The header is read only when replacing: appended rows join the current job and keep its
    // header.
    if (Vuoto(nome) || !leggiInCopia(copia, nome, aggiungi, !aggiungi)) {
        IntestazioneCommessa = intestazione;
        if (!Vuoto(nome))
            erroreLettura(nome);
        return false;
    }
    ImpostaFileCommessa(t, nome);
    numera(copia);
    *t.Commessa = copia;
    StatoPreventivo = 1;
    mostraCaricata(t, true);
    return true;
}

QString ScegliPannelliDaAprire()
{
    const QString titolo = ParoleArticolo.Plurale + QStringLiteral(" da utilizzare");
    const QString filtro = ParoleArticolo.Plurale + QStringLiteral(" |*.") + EstPnl();
    // Cancelling gives an empty name, which CaricaPannelli refuses silently, so the result can be
    // passed straight on.
    return ScegliFile(titolo, QString(), Ultimo.UltimaListaPannelli, CartellaArchivi(), EstPnl(), filtro, QString(),
                      false)
        ? FileScelto
        : QString();
}

QString ScegliCommessaDaAprire()
{
    const QString filtro = DFT(QStringLiteral("Commesse")) + QStringLiteral(" |*.") + EstOrd();
    return ScegliFile(QStringLiteral("Commessa di lavorazione"), QString(), Ultimo.UltimaCommessa, CartellaArchivi(),
                      EstOrd(), filtro, QString(), false)
        ? FileScelto
        : QString();
}

QStringList ScegliCommesseDaAprire()
{
    const QString filtro = DFT(QStringLiteral("Commesse")) + QStringLiteral(" |*.") + EstOrd();
    // FileScelto holds a single name, so multiple selection calls the dialog service itself, with
    // folder and filter converted to its form.
    return dialogs().chooseOpenFiles(DFT(QStringLiteral("Commesse di lavorazione...")),
                                     CartellaDialogo(CartellaArchivi(), QString()), FiltroDialogo(filtro));
}

bool CaricaCommesseMultiple(rTabelleDati& t, const QStringList& nomi)
{
    if (nomi.isEmpty())
        return false;
    const rIntestazioneCommessa intestazione = IntestazioneCommessa;
    StringGrid copia(*t.Commessa);
    for (qsizetype i = 0; i < nomi.size(); ++i) {
        const bool primo = i == 0;
        // One copy collects all the files. With three names, the first replaces the rows and
        // brings the header, and the second and third are appended without theirs.
        if (Vuoto(nomi[i]) || !LeggiGriglia(copia, nomi[i], !primo, primo, kChiave)) {
            IntestazioneCommessa = intestazione;
            erroreLettura(nomi[i]);
            return false;
        }
    }
    ImpostaFileCommessa(t, nomi.last());
    numera(copia);
    *t.Commessa = copia;
    StatoPreventivo = 1;
    mostraCaricata(t, true);
    return true;
}

bool SalvaPannelli(rTabelleDati& t)
{
    if (Vuoto(nomePannelli()))
        return SalvaPannelliConNome(t);
    // On failure the flag stays set, so the table still counts as unsaved.
    if (!SalvaGriglia(*t.Pannelli, nomePannelli(), kChiave))
        return false;
    PannelliModificati = false;
    return true;
}

bool SalvaCommessa(rTabelleDati& t)
{
    if (Vuoto(nomeCommessa()))
        return SalvaCommessaConNome(t);
    if (!SalvaGriglia(*t.Commessa, nomeCommessa(), kChiave))
        return false;
    CommessaModificata = false;
    return true;
}

bool SalvaPannelliConNome(rTabelleDati& t)
{
    const QString titolo = QStringLiteral("Salva ") + ParoleArticolo.Plurale;
    const QString filtro = ParoleArticolo.Plurale + QStringLiteral(" |*.") + EstPnl();
    if (!ScegliFileDaSalvare(titolo, QString(), nomePannelli(), CartellaArchivi(), EstPnl(), filtro, QString()))
        return false;
    ImpostaFilePannelli(t, FileScelto);
    if (!SalvaGriglia(*t.Pannelli, nomePannelli(), kChiave))
        return false;
    PannelliModificati = false;
    return true;
}

bool SalvaCommessaConNome(rTabelleDati& t)
{
    const QString filtro = DFT(QStringLiteral("Commesse")) + QStringLiteral(" |*.") + EstOrd();
    if (!ScegliFileDaSalvare(QStringLiteral("Salva Commessa di Lavorazione"), QString(), nomeCommessa(),
                             CartellaArchivi(), EstOrd(), filtro, QString()))
        return false;
    ImpostaFileCommessa(t, FileScelto);
    if (!SalvaGriglia(*t.Commessa, nomeCommessa(), kChiave))
        return false;
    CommessaModificata = false;
    return true;
}

bool ChiediSalvataggioPannelli(rTabelleDati& t)
{
    // Looks at the stock table's flag alone; ChiediSalvataggio is the question for the whole plan.
    if (!PannelliModificati)
        return true;
    switch (domanda(DFT(QStringLiteral("Vuoi salvare le modifiche fatte alla tabella ") + ParoleArticolo.DeiPlurale))) {
    case 1: return SalvaPannelli(t);
    case 2: PannelliModificati = false; return true;
    default: return false;
    }
}

bool ChiediSalvataggioCommessa(rTabelleDati& t)
{
    if (!CommessaModificata)
        return true;
    switch (domanda(DFT(QStringLiteral("Vuoi salvare le modifiche fatte sulla commessa")))) {
    case 1: return SalvaCommessa(t);
    // "No" gives up the edits at once: the flag is cleared even if the action that asked is
    // abandoned later.
    case 2: CommessaModificata = false; return true;
    default: return false;
    }
}

void SvuotaPannelli(rTabelleDati& t)
{
    // Asks nothing and leaves the modified flag alone. The totals come last because they are
    // computed from the emptied table.
    AzzeraGriglia(*t.Pannelli, 1);
    NumeraRighe(*t.Pannelli, true);
    ImpostaFilePannelli(t, QString());
    AggiornaTotaliPannelli(t);
}

void SvuotaCommessa(rTabelleDati& t)
{
    AzzeraGriglia(*t.Commessa, 1);
    NumeraRighe(*t.Commessa, true);
    // The blank name also empties the suffix of the window title.
    ImpostaFileCommessa(t, QString());
    AggiornaTotaliCommessa(t);
}

// ---- Result tables ----

bool SalvaTabellaRisultati(const StringGrid& risultati, int64_t tipo)
{
    // Types that cannot be saved are refused before a dialog appears.
    if (!TipoSalvabile(tipo))
        return false;
    const bool commessa = TipoCommessa(tipo);
    const QString estensione = commessa ? EstOrd() : EstPnl();
    // The conditional covers the whole right side: "Salva " and the plural are joined only for a
    // stock list.
    const QString titolo = commessa ? QStringLiteral("Salva Commessa") : QStringLiteral("Salva ") + ParoleArticolo.Plurale;
    const QString filtro = (commessa ? DFT(QStringLiteral("Commesse")) : ParoleArticolo.Plurale)
                         + QStringLiteral(" |*.") + estensione;
    if (!ScegliFileDaSalvare(titolo, QString(), QString(), CartellaArchivi(), estensione, filtro, QString()))
        return false;
    // The rows are first rearranged into the layout of the target table, so kChiave applies to
    // that grid and not to the result table.
    return SalvaGriglia(GrigliaDaRisultati(risultati, tipo), FileScelto, kChiave);
}

// ---- Unattended start ----

void ImportaListeAvvio(rTabelleDati& t, const QString& filePannelli, const QString& fileCommessa)
{
    // Each table is numbered after its import; totals and column widths wait until both are
    // filled.
    ImportaListaTesto(*t.Pannelli, filePannelli, false);
    NumeraRighe(*t.Pannelli, true);
    ImportaListaTesto(*t.Commessa, fileCommessa, true);
    NumeraRighe(*t.Commessa, true);
    AggiornaTabelleDati(t);
    LarghezzeTutteGriglie(t);
}

} // namespace bralvo
