// What each command of the main window does; the menu items and buttons that
// run it are rows of the command table.
#include "mainwindow/ui/window_commands.h"

#include "foundation/job_header.h"
#include "foundation/maker_addresses.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/translation.h"
#include "foundation/ui/access_window.h"
#include "foundation/ui/help_viewer.h"
#include "foundation/ui/job_header_dialog.h"
#include "foundation/ui/language_window.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/command_table.h"
#include "mainwindow/job_files.h"
#include "mainwindow/shell_actions.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/plan_output_commands.h"
#include "mainwindow/ui/result_commands.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/run_glue.h"
#include "mainwindow/ui/startup.h"
#include "mainwindow/ui/table_command_window.h"
#include "mainwindow/ui/table_view.h"
#include "mainwindow/ui/table_window.h"
#include "materials/materials_table.h"

#include <tuple>

#include "cutting/availability.h"
#include "cutting/ui/availability_window.h"
#include "foundation/dialog_service.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/grid_file.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "mainwindow/colour_marks.h"
#include "mainwindow/totals_sort.h"
#include <QCheckBox>
#include "cutting/optimisation_input.h"
#include "cutting/plan_lists.h"
#include "cutting/plan_queries.h"
#include "cutting/plan_tidy.h"
#include "cutting/standard_placement.h"
#include "cutting/ui/edge_banding_window.h"
#include "foundation/number_format.h"
#include "foundation/settings_files.h"
#include "foundation/ui/text_viewers.h"
#include "mainwindow/table_columns.h"

namespace bralvo {

namespace {

// True picks the order's grid, false the stock panels' one, and most functions below pass the same
// flag on with that meaning. The reference is to the window's own grid, so an edit made through it
// needs no copying back.
StringGrid& griglia(TForm1& f, bool commessa) { return commessa ? f.StringGrid_ord : f.StringGrid_pan; }
// Returned by reference so that the same helper serves to set the flag, as in dopoModifica, and to
// read and put it back, as in ImportaTabella.
bool& modificata(bool commessa) { return commessa ? CommessaModificata : PannelliModificati; }

// A command of one table, with the tag ignored.
rComando tabella(bool commessa, void (*fare)(TForm1&, bool))
{
    // The flag and the function pointer are captured by value, since the command outlives this
    // call and runs whenever its row is chosen. The second member of rComando is the condition;
    // left empty, as here, it gives the command no test of its own.
    return {[commessa, fare](TForm1& f, int) { fare(f, commessa); }, {}};
}

// The common ending of a table edit: it marks the table modified, recomputes the summaries and
// repaints the data view. Call it after the change, because the summaries and the view have to see
// the new rows. Calling it after an edit the user cancelled would mark an untouched table as
// modified.
void dopoModifica(TForm1& f, bool commessa)
{
    modificata(commessa) = true;
    AggiornaRiepiloghiTabelle(f);
    // The data view may not exist yet, so it is tested first; the flag and the summaries are dealt
    // with in either case.
    if (f.VistaDati)
        f.VistaDati->Aggiorna();
}

// After a colour command: the order is modified, its columns laid out again
// and "Colori" ticked as the command says; the tick is the program's, so the
// drawing-option handler does not run for it.
void dopoColori(TForm1& f, const rEsitoColori& esito)
{
    // The tick passed on is the one the command asks for, not the state of the check box, which is
    // changed further down.
    if (esito.Ridisponi)
        LarghezzeColoriCommessa(f.Tabelle, esito.SpuntaColori);
    // The tick is switched on here but not off: when SpuntaColori is false the check box and
    // Ultimo.VisColori stay as they are. Without a result view neither of the two is touched.
    if (esito.SpuntaColori && f.VistaRis) {
        // The old value is kept and put back instead of simply setting true, so a caller that had
        // already switched the option events off still finds them off afterwards.
        const bool eventi = EventiOpzioni;
        EventiOpzioni = false;
        f.VistaRis->CheckBox_VisCol->setChecked(true);
        // With the option events off the handler does not record the choice, so the remembered
        // setting is brought into line with the check box by hand.
        Ultimo.VisColori = true;
        EventiOpzioni = eventi;
    }
    dopoModifica(f, true);
}

// An item of the activation submenus: `modo` as AttivaRighe takes it, on the
// value of the current row in `colonna`.
rComando attivazione(bool commessa, int modo, int colonna)
{
    // The three arguments are fixed when the table of commands is built, while the value to look
    // for is read when the command runs, so it is the one of the row current at that moment.
    return {[=](TForm1& f, int) {
                const rStatoTabella& s = f.Tabelle.Stato(commessa);
                // A negative column stands for the notes, whose position differs between the two
                // tables. It is looked up at run time in ColonneGriglie instead of being written
                // into the command as a number.
                const int c = colonna >= 0 ? colonna
                                           : (commessa ? ColonneGriglie.ColOrdNote : ColonneGriglie.ColPanNote);
                // Column 2 takes the material, column 1 the reference and anything else the note.
                // Entries with column 0 therefore carry the note along too, but they use modes 2
                // and 1, which go by quantity or switch all off. The text is a copy, so it holds
                // even if the activation changes the state it came from.
                const QString valore = c == 2 ? s.AttMateriale : (c == 1 ? s.AttRiferimento : s.AttNote);
                if (commessa)
                    AttivaRigheCommessa(f.Tabelle, valore, modo, c);
                else
                    AttivaRighePannelli(f.Tabelle, valore, modo, c);
                dopoModifica(f, commessa);
            },
            {}};
}

// Takes a pointer to the member rather than the path itself: Cartelle is read at each run, so a
// folder changed since the commands were installed is the one that opens.
rComando cartella(QString rCartelle::*campo)
{
    return {[campo](TForm1&, int) { ApriCartella(Cartelle.*campo); }, {}};
}

// Both the action and the condition fetch the address when they are called. An address that is
// empty or made of spaces makes the condition false, so the command does not offer a page that has
// nowhere to go.
rComando paginaWeb(QString rIndirizziProduttore::*campo)
{
    return {[campo](TForm1&, int) { ApriPaginaWeb(IndirizziProduttore().*campo); },
            [campo] { return !(IndirizziProduttore().*campo).trimmed().isEmpty(); }};
}

// Condition for a command that depends on an optional function. The hook is captured by reference
// and tested at each call, so one assigned after the commands were installed still counts. For the
// same reason the argument must be an object that lives as long as the command table, never a
// temporary.
template <typename Hook>
std::function<bool()> installato(const Hook& hook)
{
    return [&hook] { return bool(hook); };
}

// The parameters dialog on a group, then what the settings show refreshed.
void parametri(TForm1& f, int gruppo)
{
    // The per-material set of the dialog is the one of the order's material.
    if (gruppo == 1)
        MaterialeParametri = PrimoMaterialeAttivo(*f.Tabelle.Griglia(TabCommessa));
    // The material has to be set before this call, since the dialog opens inside it. For groups 2
    // and 3 MaterialeParametri keeps the value it had.
    ApriParametriEAggiorna(f, gruppo);
}

} // namespace

// NuovaTabella returns whether it went ahead, so its address does not fit the void function that
// tabella takes. This wrapper drops the answer, which matters to ImportaTabella but not to a plain
// "new table" command.
void NuovaTabellaComando(TForm1& f, bool commessa) { NuovaTabella(f, commessa); }

// In replace mode the table is emptied by NuovaTabella and then filled by the import hook, so all
// that is needed to undo it is gathered first. In add mode the rows go into the table as it
// stands, and the snapshot is not used.
void ImportaTabella(TForm1& f, bool commessa, bool aggiungi)
{
    // A cancelled import gives the table back as it was: its rows, its name
    // and its modified flag.
    StringGrid& g = griglia(f, commessa);
    // A full copy of the grid, not a reference: g is emptied below and this is what the rows come
    // back from. The names, the caption, the title suffix and the flag are likewise copied before
    // NuovaTabella can change them.
    const StringGrid copia = g;
    const QString nome = commessa ? Ultimo.UltimaCommessa : Ultimo.UltimaListaPannelli;
    const QString mostrato = f.Tabelle.Stato(commessa).NomeFile;
    const QString suffisso = SuffissoTitolo;
    const bool flag = modificata(commessa);
    // With the other table empty the new table is a new job (NuovaTabella).
    const bool nuovoPiano = !aggiungi && PrimeRigheVuote(griglia(f, !commessa), 29);
    // Adding skips both the temporary file and NuovaTabella, so the rows, the name and the save
    // question are left out of it.
    if (!aggiungi) {
        // Written while the order still holds its rows; after NuovaTabella there would be nothing
        // left to write. The stock list has no such file.
        if (commessa)
            SalvaGriglia(g, FileTmp(QStringLiteral("Comm.tmp")), 3);
        // A save question answered "Annulla" (or a failed save) stops here.
        if (!NuovaTabella(f, commessa))
            return;
    }
    // Order and stock have separate entries in Ultimo, so the import of one does not take over the
    // parameter file used for the other.
    QString& fileParametri = commessa ? Ultimo.ImportCommessa : Ultimo.ImportPannelli;
    // The hook is tested before it is called. Without one, importato is false and a replace goes
    // down the same path as a cancelled import, which brings back the rows emptied above.
    const bool importato = ImportaDatiTesto && ImportaDatiTesto(g, fileParametri, true);
    if (importato) {
        // Stock is looked for when an order arrives, and then only if the setting asks for it.
        // Importing the stock list itself does not start the search.
        if (commessa && Ultimo.CercaPannelliDopoImport)
            CercaPannelliDisponibili(f);
        NumeraRigheVuote(g);
        // Set for an added import as well as for a replacing one, since in both cases the rows now
        // differ from the saved file.
        modificata(commessa) = true;
    } else if (!aggiungi) {
        // The order of the undo matters: rows first, then the file name, then the caption and the
        // suffix, which setting the name would otherwise overwrite, and the modified flag after
        // that. The job names are refreshed last, from values that are all back in place.
        g = copia;
        if (commessa)
            ImpostaFileCommessa(f.Tabelle, nome);
        else
            ImpostaFilePannelli(f.Tabelle, nome);
        // Within the same job the table's caption names the job as before
        // ("Piano di Taglio: ..."), not just its file.
        if (!nuovoPiano) {
            // If the import had started a new job, the old caption naming that job no longer
            // applies, so it is left as the file name set it.
            f.Tabelle.Stato(commessa).NomeFile = mostrato;
            SuffissoTitolo = suffisso;
        }
        modificata(commessa) = flag;
        AggiornaNomiLavoro(f);
    }
    // This repeats the refresh of dopoModifica without calling it, because that would set the
    // modified flag, and a cancelled import has just put the flag back. It runs after success and
    // failure alike, but not when NuovaTabella was refused.
    AggiornaRiepiloghiTabelle(f);
    if (f.VistaDati)
        f.VistaDati->Aggiorna();
}

// Sorts by the column of the current cell. Whether that column is compared as numbers or as text
// is asked of a different function for each table, because the same index can hold different data:
// as text "100" would come before "20".
void OrdinaTabella(TForm1& f, bool commessa, bool crescente)
{
    StringGrid& g = griglia(f, commessa);
    const int colonna = g.col();
    const bool numerico = commessa ? ColonnaNumericaPezzi(colonna) : ColonnaNumericaPannelli(colonna);
    OrdinaGriglia(g, colonna, 1, 1, 2, numerico, crescente);
    // Mode 2 activates the rows that have a quantity, with no value to match, hence the empty text
    // and column 0. A narrower choice made earlier with the activation submenus does not survive a
    // sort.
    AttivaRighe(g, QString(), 2, 0);
    dopoModifica(f, commessa);
}

// The two tables go through different print functions: the order has a title from the job header
// and a block of notes, the stock list a title built from its file name and no notes. Column
// positions after the first ones come from ColonneGriglie, so the print follows the layout in use.
void StampaTabellaDati(TForm1& f, bool commessa)
{
    const rColonneGriglie& c = ColonneGriglie;
    StringGrid& g = griglia(f, commessa);
    // References into Ultimo, one pair for each table, so the column choices of the order's print
    // and of the stock's print are kept apart.
    QString& barre = commessa ? Ultimo.ColonneSlot4Barre : Ultimo.ColonneSlot3Barre;
    QString& pannelli = commessa ? Ultimo.ColonneSlot4Pannelli : Ultimo.ColonneSlot3Pannelli;
    if (commessa) {
        // The header's title comes first. If it is blank, even just spaces, the title falls back
        // to the translated heading, a colon and the file name: for a file shown as "Cucina" it
        // reads "Commessa di lavorazione: Cucina".
        QString titolo = TitoloCommessa();
        if (titolo.trimmed().isEmpty())
            titolo = DFT(QStringLiteral("Commessa di lavorazione")) + QStringLiteral(": ") + f.Tabelle.Ord.NomeFile;
        StampaGrigliaModo2(g, titolo, NoteCommessaRighe(), {0, 2, c.ColOrdRot}, {3, 4, c.ColOrdMisura2},
                           {1, c.ColOrdNote}, false, 3, 4, barre, pannelli, c.NumColOrd - 2);
    } else {
        const QString titolo = DFT(QStringLiteral("Elenco ")) + ParoleArticolo.PluraleTradotto + QStringLiteral(": ")
            + f.Tabelle.Pan.NomeFile;
        StampaGrigliaModo(g, titolo, QString(), {0, 2, c.ColPanPr}, {3, 4, c.ColPanMisura2}, {1, 2, c.ColPanNote},
                          false, 3, 3, barre, pannelli);
    }
}

namespace {

// A command that runs a function of the window.
rComando semplice(void (*fare)(TForm1&))
{
    // Adapts a function that takes just the window to the command signature, which also passes a
    // tag. It suits functions returning void or whose result is of no interest, provided their
    // type matches exactly; the others are wrapped in a lambda of their own.
    return rComando{[fare](TForm1& f, int) { fare(f); }, {}};
}

// The cutting plan's files and the program's end.
void comandiPiano(QHash<QString, rComando>& c)
{
    c[QStringLiteral("Nuovo2Click")] = {[](TForm1& f, int) { NuovoPianoDiTaglio(f); }, {}};
    c[QStringLiteral("LeggiSoluzione1Click")] = {[](TForm1& f, int) { ApriPianoDiTaglio(f, false); }, {}};
    c[QStringLiteral("ApriStorico1Click")] = {[](TForm1& f, int) { ApriPianoDiTaglio(f, true); }, {}};
    c[QStringLiteral("SalvaSoluzione1Click")] = {[](TForm1& f, int) { SalvaPianoFinestra(f, false); }, {}};
    c[QStringLiteral("SalvaconNome1Click")] = {[](TForm1& f, int) { SalvaPianoFinestra(f, true); }, {}};
    // One handler serves the whole list of recent files: the tag of the row that was chosen says
    // which entry to open.
    c[QStringLiteral("RCN1Click")] = {[](TForm1& f, int voce) { ApriRecente(f, voce); }, {}};
    c[QStringLiteral("Esci1Click")] = semplice(&Esci1Click);
}

// The runs.
void comandiRun(QHash<QString, rComando>& c)
{
    // Fixes the type of run at installation, which is right for menu items that name one type. The
    // toolbar button below cannot use it: it must read Parametri.TipoOttimizzazione at each click,
    // or it would keep starting the type that was set when the program began.
    const auto avvia = [](int64_t tipo) {
        return rComando{[tipo](TForm1&, int) { AvviaOttimizzazione(tipo, false); }, {}};
    };
    c[QStringLiteral("ToolButton20_OtzClick")] = {
        [](TForm1&, int) { AvviaOttimizzazione(Parametri.TipoOttimizzazione, false); }, {}};
    c[QStringLiteral("Standard1Click")] = avvia(0);
    c[QStringLiteral("Elaborata1Click")] = avvia(1);
    c[QStringLiteral("Automatica1Click")] = avvia(3);
    c[QStringLiteral("Combinata1Click")] = avvia(4);
    c[QStringLiteral("Ascelta1Click")] = avvia(5);
    // The type is worked out at each click, and this is the one command here that passes true as
    // the second argument of AvviaOttimizzazione.
    c[QStringLiteral("Rapida2Click")] = {[](TForm1&, int) { AvviaOttimizzazione(TipoRapida(), true); }, {}};
    // This just raises a flag and returns at once. The run ends when its own code next looks at
    // the flag, so nothing after the click may assume that it has already stopped.
    c[QStringLiteral("ToolButton_StopClick")] = {[](TForm1&, int) { StopOttimizzazione = true; }, {}};
}

// The stock list's and the order's files.
void comandiFileTabelle(QHash<QString, rComando>& c)
{
    // In this group the first flag is the table, true for the order, and the second separates
    // reading from adding and saving from saving under a new name.
    c[QStringLiteral("Nuovo_pan1Click")] = tabella(false, &NuovaTabellaComando);
    c[QStringLiteral("Nuovo_ord1Click")] = tabella(true, &NuovaTabellaComando);
    c[QStringLiteral("Leggi_pan1Click")] = {[](TForm1& f, int) { ApriFileTabella(f, false, false); }, {}};
    c[QStringLiteral("Aggiungi_pan1Click")] = {[](TForm1& f, int) { ApriFileTabella(f, false, true); }, {}};
    c[QStringLiteral("Leggi_ord1Click")] = {[](TForm1& f, int) { ApriFileTabella(f, true, false); }, {}};
    c[QStringLiteral("LeggiAgg_ord1Click")] = {[](TForm1& f, int) { ApriFileTabella(f, true, true); }, {}};
    c[QStringLiteral("Salva_pan1Click")] = {[](TForm1& f, int) { SalvaTabella(f, false, false); }, {}};
    c[QStringLiteral("Salvaconnome_pan1Click")] = {[](TForm1& f, int) { SalvaTabella(f, false, true); }, {}};
    c[QStringLiteral("Salva_ord1Click")] = {[](TForm1& f, int) { SalvaTabella(f, true, false); }, {}};
    c[QStringLiteral("Salvacon_ord1Click")] = {[](TForm1& f, int) { SalvaTabella(f, true, true); }, {}};
    c[QStringLiteral("Apriconselezionemultipla1Click")] = semplice(&ApriCommesseMultiple);
    // The four import items share one condition: with no text import installed they are all
    // unavailable together. ImportaTabella tests the hook again on its own, as it can be called
    // from elsewhere.
    const auto importa = [](bool commessa, bool aggiungi) {
        return rComando{[=](TForm1& f, int) { ImportaTabella(f, commessa, aggiungi); },
                        [] { return bool(ImportaDatiTesto); }};
    };
    c[QStringLiteral("Importa_pan1Click")] = importa(false, false);
    c[QStringLiteral("Importaeaggiungi_pan1Click")] = importa(false, true);
    c[QStringLiteral("Importa_ord1Click")] = importa(true, false);
    c[QStringLiteral("Importaedaggiungi_ord1Click")] = importa(true, true);
}

// Edits of the two input tables.
void comandiModificheTabelle(QHash<QString, rComando>& c)
{
    // Builds the six paste commands, which differ by table and by mode. The mode also decides, at
    // the end, whether a paste into the order calls for a search of the stock.
    const auto incolla = [](bool commessa, ModoIncolla modo) {
        return rComando{[=](TForm1& f, int) {
                            StringGrid& g = griglia(f, commessa);
                            // Read before the paste, which may move the current cell; the test
                            // further down is about the column the user was on when the command
                            // was given.
                            const int colonna = g.col();
                            // Nothing arrived (an empty clipboard, one
                            // nobody owns, or no line with text): the
                            // tables, their flags and the stock stay.
                            if (!IncollaInTabella(g, modo))
                                return;
                            dopoModifica(f, commessa);
                            // Pasted orders, or pasted materials, bring their
                            // stock along as an import does.
                            if (commessa && Ultimo.CercaPannelliDopoImport
                                && (modo != ModoIncolla::Colonna || colonna == 2))
                                CercaPannelliDisponibili(f);
                        },
                        {}};
    };
    c[QStringLiteral("Incolladaappunti2_panClick")] = incolla(false, ModoIncolla::Sostituisci);
    c[QStringLiteral("Incollaedaggiungidaappunti2_panClick")] = incolla(false, ModoIncolla::Aggiungi);
    c[QStringLiteral("Incollacolonnadaappunti_pan2Click")] = incolla(false, ModoIncolla::Colonna);
    c[QStringLiteral("Incolladaappunti1_ordClick")] = incolla(true, ModoIncolla::Sostituisci);
    c[QStringLiteral("Incollaedaggiungidaappunti1_ordClick")] = incolla(true, ModoIncolla::Aggiungi);
    // With the search setting on, a column paste here looks for stock if the current column is 2,
    // the material, and not if it is 1, the reference. Replacing or adding whole rows starts the
    // search from any column.
    c[QStringLiteral("Incollacolonnadaappunti_ord1Click")] = incolla(true, ModoIncolla::Colonna);
    const auto ordina = [](bool commessa, bool crescente) {
        return rComando{[=](TForm1& f, int) { OrdinaTabella(f, commessa, crescente); }, {}};
    };
    c[QStringLiteral("Ordina_pan1Click")] = ordina(false, true);
    c[QStringLiteral("Ordinadecr_pan1Click")] = ordina(false, false);
    c[QStringLiteral("Ordina_ord1Click")] = ordina(true, true);
    c[QStringLiteral("Ordinadecr_ord1Click")] = ordina(true, false);
    const auto stampa = [](bool commessa) {
        // The print hook is tested when the condition is asked, so both print items follow it even
        // if it is installed later than the commands.
        return rComando{[=](TForm1& f, int) { StampaTabellaDati(f, commessa); }, [] { return bool(StampaGriglia); }};
    };
    c[QStringLiteral("Stampa_pan1Click")] = stampa(false);
    c[QStringLiteral("Stampa_ord1Click")] = stampa(true);
    // The result of the deletion is not asked for, so the table is marked modified at each run,
    // unlike the paste and the quick edit, which first wait to hear that something changed.
    c[QStringLiteral("Cancellariga_pan1Click")] = {
        [](TForm1& f, int) { CancellaRiga(f.Tabelle, false); dopoModifica(f, false); }, {}};
    c[QStringLiteral("Cancellariga_ord2Click")] = {
        [](TForm1& f, int) { CancellaRiga(f.Tabelle, true); dopoModifica(f, true); }, {}};
    // The bulk edit of the current column; only a confirmed change marks the
    // table modified.
    const auto modificaRapida = [](bool commessa) {
        return rComando{[=](TForm1& f, int) {
                            if (ModificaRapida(griglia(f, commessa), FormatoLunghezze))
                                dopoModifica(f, commessa);
                            // Runs whether or not the edit was confirmed. The conditional is used
                            // as a statement, to choose which table's material photo is refreshed.
                            commessa ? FotoMaterialeCommessa(f.Tabelle) : FotoMaterialePannelli(f.Tabelle);
                        },
                        {}};
    };
    c[QStringLiteral("Modificarapidadeidati_pan1Click")] = modificaRapida(false);
    c[QStringLiteral("Modificarapidadati_ord1Click")] = modificaRapida(true);
    // The next progressive bar code before the reference of the current order
    // row.
    c[QStringLiteral("ToolButton70Click")] = {[](TForm1& f, int) {
                                                  StringGrid& g = f.StringGrid_ord;
                                                  // The order of these tests matters. EanSuccessivo
                                                  // moves the counter on, so it comes last: with the
                                                  // setting off or the heading row current, the
                                                  // evaluation stops earlier and no code is used up.
                                                  // When it returns false the row is left alone.
                                                  if (!Parametri.CodiceBarreRiferimento || g.row() < 1
                                                      || !EanSuccessivo(Ultimo.ProgressivoCodiceBarre))
                                                      return;
                                                  // The code goes in front of what is there, with one
                                                  // space between: code N and reference "Anta" give "N
                                                  // Anta". Running the command twice on a row
                                                  // therefore leaves two codes in the cell.
                                                  g.setCell(1, g.row(),
                                                            RealeTestoIntero(Ultimo.ProgressivoCodiceBarre) + u' '
                                                                + g.cell(1, g.row()));
                                                  // Moves off the reference column, so the cell that
                                                  // has just been rewritten is no longer the current
                                                  // one. From other columns the position stays.
                                                  if (g.col() == 1)
                                                      g.setCol(2);
                                                  dopoModifica(f, true);
                                              },
                                              {}};
    const auto inserisci = [](bool commessa) {
        return rComando{[=](TForm1& f, int) {
                            // The row is read when the command runs, so the insertion is made at
                            // the current position.
                            InserisciRiga(griglia(f, commessa), griglia(f, commessa).row());
                            dopoModifica(f, commessa);
                        },
                        {}};
    };
    c[QStringLiteral("Inserisciriga_pan1Click")] = inserisci(false);
    c[QStringLiteral("Inserisciriga_ord1Click")] = inserisci(true);
    c[QStringLiteral("AccorpaPannelliuguali1Click")] = {
        [](TForm1& f, int) { AccorpaPannelliUguali(f.Tabelle); dopoModifica(f, false); }, {}};
    c[QStringLiteral("AccorpaPezziuguali1_OrdClick")] = {
        [](TForm1& f, int) { AccorpaPezziUguali(f.Tabelle); dopoModifica(f, true); }, {}};
    const auto ruota = [](bool commessa, bool tutte) {
        // The current row or the whole table, in either grid; both ways end in the same refresh,
        // because swapped measures alter the summaries.
        return rComando{[=](TForm1& f, int) {
                            if (tutte)
                                RuotaTutteRigheTabella(f.Tabelle, commessa);
                            else
                                RuotaRigaCorrente(f.Tabelle, commessa);
                            dopoModifica(f, commessa);
                        },
                        {}};
    };
    c[QStringLiteral("RuotailPannellodi90_pan1Click")] = ruota(false, false);
    c[QStringLiteral("RuotatuttiiPannellidi90_pan1Click")] = ruota(false, true);
    c[QStringLiteral("RuotailPezzodi90_ord1Click")] = ruota(true, false);
    c[QStringLiteral("RuotatuttiiPezzidi90_ord1Click")] = ruota(true, true);
}

// The activation of the input tables' rows.
void comandiAttivazione(QHash<QString, rComando>& c)
{
    // Activation submenus: 2 with a quantity, 1 none, 0 only, 3 also.
    c[QStringLiteral("Tutti_pan2Click")] = attivazione(false, 2, 0);
    // The last argument is the column to match: 2 for the material, 1 for the reference, -1 for
    // the notes. It is 0 for modes 2 and 1, which match no value.
    c[QStringLiteral("Disattiva_pan2Click")] = attivazione(false, 1, 0);
    c[QStringLiteral("Solo_pan2Click")] = attivazione(false, 0, 2);
    c[QStringLiteral("Attivaanche_pan2Click")] = attivazione(false, 3, 2);
    c[QStringLiteral("AttivasoloRif_pan1Click")] = attivazione(false, 0, 1);
    c[QStringLiteral("AttivaancheRif_pan1Click")] = attivazione(false, 3, 1);
    // Traced through attivazione: mode 0 with column -1 becomes ColPanNote, the value is the note
    // of the current stock row, and just the rows with that note stay active. The next entry
    // differs by mode 3, which adds them to those already active.
    c[QStringLiteral("AttivasoloNote_pan1Click")] = attivazione(false, 0, -1);
    c[QStringLiteral("AttivaancheNote_pan1Click")] = attivazione(false, 3, -1);
    c[QStringLiteral("Tutto_ord1Click")] = attivazione(true, 2, 0);
    c[QStringLiteral("Disattiva_ord1Click")] = attivazione(true, 1, 0);
    c[QStringLiteral("Solo_ord1Click")] = attivazione(true, 0, 2);
    c[QStringLiteral("Attivaanche_ord2Click")] = attivazione(true, 3, 2);
    c[QStringLiteral("AttivasoloRif_ord1Click")] = attivazione(true, 0, 1);
    c[QStringLiteral("AttivaancheRif_ord1Click")] = attivazione(true, 3, 1);
    c[QStringLiteral("AttivasoloNote_ord1Click")] = attivazione(true, 0, -1);
    c[QStringLiteral("AttivaancheNote_ord1Click")] = attivazione(true, 3, -1);
    c[QStringLiteral("DatiCommessa_ord1Click")] = {[](TForm1& f, int) {
                                                       if (DatiCommessa())
                                                           AggiornaNomiLavoro(f);
                                                   },
                                                   {}};

    c[QStringLiteral("Scegli1Click")] = {[](TForm1& f, int) {
                                             QString scelta;
                                             if (!ScegliMaterialeDaOttimizzare(f.StringGrid_ord, scelta))
                                                 return;
                                             // The list shows the material followed by " -> " and
                                             // more text, so the part before the first arrow is
                                             // kept: "Rovere 18 -> 12" gives "Rovere 18". A choice
                                             // without an arrow is taken whole.
                                             const QString materiale = scelta.section(QStringLiteral(" -> "), 0, 0).trimmed();
                                             // An empty material means no restriction: mode 2 then
                                             // activates all the rows with a quantity. Otherwise
                                             // mode 0 leaves active the rows whose column 2 holds
                                             // that material.
                                             AttivaRigheCommessa(f.Tabelle, materiale, materiale.isEmpty() ? 2 : 0, 2);
                                             dopoModifica(f, true);
                                         },
                                         {}};
    c[QStringLiteral("Bordatura1Click")] = {[](TForm1& f, int) {
                                                // The dialog works on the current order row, and the
                                                // order counts as modified only if it reports a
                                                // change.
                                                if (CodiceRiferimentoRiga(f.StringGrid_ord, f.StringGrid_ord.row()))
                                                    dopoModifica(f, true);
                                            },
                                            {}};
}

// The search in the input tables.
void comandiRicerca(QHash<QString, rComando>& c)
{
    // A search asks its phrase anew, or goes on from the current row; a miss
    // clears the highlighted cell.
    const auto trova = [](TabellaDati tabella, bool nuova) {
        return rComando{[=](TForm1& f, int) {
                            // A pointer, since a table may not be there: the totals grid is tested
                            // in the same way by the commands that copy and sort it. With no grid
                            // there is nothing to search or to highlight.
                            StringGrid* g = f.Tabelle.Griglia(tabella);
                            if (!g)
                                return;
                            const bool trovata = RicercaFrase(*g, nuova);
                            // A successful search leaves the match as the grid's current cell, so
                            // the position has to be read after RicercaFrase. The pair -1, -1
                            // stands for no cell. Nothing is marked modified, since a search
                            // changes no data.
                            EvidenziaTrovato(f.Tabelle, tabella, trovata ? g->col() : -1, trovata ? g->row() : -1);
                        },
                        {}};
    };
    c[QStringLiteral("Trova_pan1Click")] = trova(TabPannelli, true);
    c[QStringLiteral("Trovasucc_pan1Click")] = trova(TabPannelli, false);
    c[QStringLiteral("Trova_ord1Click")] = trova(TabCommessa, true);
    c[QStringLiteral("Trovasucc_ord1Click")] = trova(TabCommessa, false);
    c[QStringLiteral("ToolButton75Click")] = trova(TabTotali, true);
    c[QStringLiteral("ToolButton76Click")] = trova(TabTotali, false);
}

// Edits of the plan shown.
void comandiModifichePiano(QHash<QString, rComando>& c)
{
    // Plan edits: the flips and the cut numbering, then the plan shown again.
    const auto piano = [](bool verticale, bool tutti) {
        return rComando{[=](TForm1& f, int) {
                            // Position 0 means all the plans for this function, any other value
                            // that one plan. The numbering below expresses "all" with TuttiIPiani
                            // instead, so the two arguments are not interchangeable.
                            ScambiaSuGiuListe(tutti ? 0 : PosizionePianoCorrente, verticale);
                            // This is the plan's own flag, apart from those of the two input
                            // tables: a flip changes the result and not the data it was computed
                            // from.
                            PianoModificato = true;
                            // Even when all the plans were flipped, the one on screen is drawn
                            // again at its own position, so the user stays where they were.
                            MostraPiano(f, PosizionePianoCorrente);
                        },
                        {}};
    };
    c[QStringLiteral("SingoloPannello1Click")] = piano(true, false);
    c[QStringLiteral("uttiiPannelli2Click")] = piano(true, true);
    c[QStringLiteral("SingoloPannello2Click")] = piano(false, false);
    c[QStringLiteral("uttiiPannelli1Click")] = piano(false, true);
    const auto progressivo = [](bool tutti) {
        return rComando{[=](TForm1& f, int) {
                            CreaProgressivoTagli(false, tutti ? TuttiIPiani : PosizionePianoCorrente);
                            MostraPiano(f, PosizionePianoCorrente);
                        },
                        {}};
    };
    c[QStringLiteral("CreaProgressivoTagli1Click")] = progressivo(true);
    c[QStringLiteral("CreailProgressivoTaglidelPannelloattivo1Click")] = progressivo(false);
}

// Views and plan output.
void comandiViste(QHash<QString, rComando>& c)
{
    c[QStringLiteral("Dati1Click")] = {[](TForm1& f, int) { f.AttivaScheda(1); }, {}};
    c[QStringLiteral("aglio1Click")] = {[](TForm1& f, int) { f.AttivaScheda(2); }, {}};
    c[QStringLiteral("otali1Click")] = {[](TForm1& f, int) { f.AttivaScheda(3); }, {}};
    c[QStringLiteral("ToolButton27Click")] = semplice(&ToolButton27Click);
    c[QStringLiteral("ToolButton39Click")] = semplice(&ToolButton39Click);
    c[QStringLiteral("StampaRiepilogo1Click")] = semplice(&StampaRiepilogo);
    c[QStringLiteral("ToolButton63Click")] = {[](TForm1& f, int) { EtichetteRisultati(f, 1); }, {}};
    c[QStringLiteral("EtichetteperiResti1Click")] = {[](TForm1& f, int) { EtichetteRisultati(f, 0); }, {}};
    c[QStringLiteral("ToolButton77Click")] = {[](TForm1& f, int) { ToolButton77Click(f); },
                                              [] { return bool(MostraElencoPdT); }};
    c[QStringLiteral("AggiornaRimanenzenellaTabellaMateriali1Click")] = semplice(&AggiornaRimanenzeMateriali);
    // This command and the next two hang on the same export hook, so they become available
    // together.
    c[QStringLiteral("ToolButton68Click")] = {[](TForm1& f, int) { ToolButton68Click(f); }, installato(EsportaGriglia)};
    c[QStringLiteral("ToolButton67Click")] = {[](TForm1& f, int) { ToolButton67Click(f); }, installato(EsportaGriglia)};
    c[QStringLiteral("ParametriEsporta1Click")] = {[](TForm1& f, int) { ParametriEsporta1Click(f); },
                                                   installato(EsportaGriglia)};
    c[QStringLiteral("EsportainDXF1Click")] = semplice(&EsportainDXF1Click);
    c[QStringLiteral("EsportaperXSMART1Click")] = {[](TForm1& f, int) { EsportaRisultatiXSmart(f, false); },
                                                   installato(EsportaCsvXSmart)};
    // The name offered to the export is that of the last order file without its extension, read at
    // the click and so following the order that is open by then.
    c[QStringLiteral("EsportaperCURSAL1Click")] = {
        [](TForm1&, int) { EsportaUdfCursal(NomeSenzaEstensione(Ultimo.UltimaCommessa)); },
        installato(EsportaUdfCursal)};
    c[QStringLiteral("CopiatabellaTotaliinappunti1Click")] = {[](TForm1& f, int) {
                                                                  if (f.Tabelle.Totali)
                                                                      CopiaGrigliaPerFoglio(*f.Tabelle.Totali);
                                                              },
                                                              {}};
    c[QStringLiteral("ToolButton15Click")] = {[](TForm1& f, int) {
                                                  // A true answer from the cost analysis leads to
                                                  // saving the plan, with the same false flag as the
                                                  // ordinary save command; a false one leaves its file
                                                  // alone.
                                                  if (ApriAnalisiCosti())
                                                      SalvaPianoFinestra(f, false);
                                              },
                                              installato(ApriAnalisiCosti)};
}

// The totals' sort, the rows switched from the title bar, the columns' widths.
void comandiTotaliEColonne(QHash<QString, rComando>& c)
{
    // Sort of the totals table.
    for (const bool crescente : {true, false})
        c[crescente ? QStringLiteral("ToolButton85Click") : QStringLiteral("ToolButton86Click")] = {
            [crescente](TForm1& f, int) {
                // Sorts on the column of the current cell, as OrdinaTabella does, but marks
                // nothing modified, since the totals are not an input table. Before a totals table
                // exists the command does nothing.
                if (f.Tabelle.Totali)
                    OrdinaTotali(*f.Tabelle.Totali, f.Tabelle.Totali->col(), crescente);
            },
            {}};
    // Rows switched on and off from the title-bar buttons.
    for (const bool commessa : {false, true})
        c[commessa ? QStringLiteral("ToolButton60Click") : QStringLiteral("ToolButton59Click")] = {
            [commessa](TForm1& f, int) {
                // Switching a row on or off changes what the summaries count, so it goes through
                // the same ending as an edit.
                AttivaDisattivaRiga(f.Tabelle, commessa);
                dopoModifica(f, commessa);
            },
            {}};
    // "Larghezza Colonne" of the two input tables.
    for (const auto& [suffisso, tabella] : {std::pair{"_pan", TabPannelli}, {"_Ord", TabCommessa}}) {
        // The suffix becomes part of the key: "Automatica" with "_pan" and "Click" gives
        // "Automatica_panClick". Keys are compared letter by letter, so the capital in "_Ord" has
        // to stay.
        const QString s = QString::fromLatin1(suffisso);
        // The table is captured as t = tabella because a C++17 lambda cannot capture a structured
        // binding by its name. It is a copy, so it remains valid once the loop is over.
        c[QStringLiteral("Automatica") + s + QStringLiteral("Click")] = {
            [t = tabella](TForm1& f, int) { LarghezzeAutomatiche(f.Tabelle, t); }, {}};
        c[QStringLiteral("BloccaeMemorizza") + s + QStringLiteral("Click")] = {
            [t = tabella](TForm1& f, int) { BloccaEMemorizzaLarghezze(f.Tabelle, t); }, {}};
    }
    // These two are written out instead of joining the loop, because their keys do not share one
    // pattern: the order's has a 1 before the suffix and the stock's has none.
    c[QStringLiteral("OttimizzaLarghezzacolonne_panClick")] = {
        [](TForm1& f, int) { RipartisciSoloOra(f.Tabelle, TabPannelli); }, {}};
    c[QStringLiteral("OttimizzaLarghezzacolonne1_OrdClick")] = {
        [](TForm1& f, int) { RipartisciSoloOra(f.Tabelle, TabCommessa); }, {}};
}

// Colour marks and the stock checked against the order.
void comandiMarcheEDisponibilita(QHash<QString, rComando>& c)
{
    // Colour and grain marks of the order rows.
    const auto colori = [](rEsitoColori (*fare)(TForm1&, int)) {
        // The functions handed to this helper must be lambdas without captures, as they are
        // converted to plain function pointers. What they need comes from the window and the tag,
        // and the outcome they return goes to dopoColori, which brings the view and the flag up to
        // date.
        return rComando{[fare](TForm1& f, int etichetta) { dopoColori(f, fare(f, etichetta)); }, {}};
    };
    // The tag of the menu row says which colour to give, so a single handler covers all the colour
    // items.
    c[QStringLiteral("p1Click")] =
        colori([](TForm1& f, int etichetta) { return ColoreRiga(f.StringGrid_ord, etichetta); });
    c[QStringLiteral("Inssututti1Click")] = colori([](TForm1& f, int) { return ColoriCiclici(f.StringGrid_ord); });
    // Uses the column of the current cell, whereas the next command is tied to column 2, the
    // material, wherever the cursor is.
    c[QStringLiteral("Insxcolonna1Click")] =
        colori([](TForm1& f, int) { return DifferenziaColonna(f.StringGrid_ord, f.StringGrid_ord.col()); });
    c[QStringLiteral("DifferenziaMateriali_ord1Click")] =
        colori([](TForm1& f, int) { return DifferenziaColonna(f.StringGrid_ord, 2); });
    c[QStringLiteral("Venaturaorizzontalesututti3Click")] =
        colori([](TForm1& f, int etichetta) { return ColoreSuTutte(f.StringGrid_ord, TestoColore(etichetta)); });
    c[QStringLiteral("oglidatutti1Click")] = colori([](TForm1& f, int) { return TogliColori(f.StringGrid_ord); });

    // The stock checked against the order, with the availability summary.
    c[QStringLiteral("Disponibilit1Click")] = {[](TForm1& f, int) {
                                                   // Built anew for each run, from pointers to the
                                                   // window's own grids, so whatever is changed through
                                                   // it lands directly in the tables. The callback lets
                                                   // the check refresh the summaries without knowing
                                                   // the window.
                                                   rTabelleInput tabelle{&f.StringGrid_pan, &f.StringGrid_ord,
                                                                         [&f] { AggiornaRiepiloghiTabelle(f); }};
                                                   RiepilogoDisponibilita(tabelle, true);
                                               },
                                               installato(MostraDisponibilita)};
}

// Utilities.
void comandiUtilita(QHash<QString, rComando>& c)
{
    c[QStringLiteral("Materiali1Click")] = {[](TForm1& f, int) {
                                                if (ApriTabellaMateriali(QStringLiteral("Modifica tabella Materiali"), true, true)) {
                                                    AggiornaTotaliCommessa(f.Tabelle);
                                                    // Both tables forget which photo they show before
                                                    // the refresh, so that after a change to the
                                                    // materials the old photo is not taken for one that
                                                    // is still up to date. The order's totals have
                                                    // already been recomputed at this point.
                                                    f.Tabelle.Pan.FotoMostrata.clear();
                                                    f.Tabelle.Ord.FotoMostrata.clear();
                                                    AggiornaRiepiloghiTabelle(f);
                                                }
                                            },
                                            installato(ApriTabellaMateriali)};
    // The number is the group handed to the parameters dialog; group 1 is the one for which
    // parametri first looks up the order's material.
    for (const auto& [id, gruppo] : {std::pair{"DatiSistema1Click", 1}, {"Generali1Click", 2}, {"Utente1Click", 3}})
        c[QString::fromLatin1(id)] = {[g = gruppo](TForm1& f, int) { parametri(f, g); },
                                      [g = gruppo] {
                                          // The dialog's hook is required, the one that filters
                                          // the groups is optional: where it is not installed all
                                          // three groups are offered, otherwise it decides for
                                          // each of them.
                                          return bool(ApriParametri)
                                                 && (!GruppoParametriOfferto || GruppoParametriOfferto(g));
                                      }};
    c[QStringLiteral("Lingua1Click")] = semplice(&Lingua1Click);
    c[QStringLiteral("PersonalizzaLingua1Click")] = {[](TForm1&, int) { ScegliLingua(true); }, {}};
    c[QStringLiteral("MettiinPausa1Click")] = semplice(&MettiInPausa);
    c[QStringLiteral("ControlloAccessi1Click")] = {[](TForm1& f, int) {
                                                       GestioneAccessi();
                                                       // Follows the access window because what was changed
                                                       // there can decide whether the pause item is to be
                                                       // shown.
                                                       MostraVocePausa(f);
                                                   },
                                                   {}};
    c[QStringLiteral("OttLineareRettangolare1Click")] = semplice(&OttLineareRettangolare1Click);
    c[QStringLiteral("ListaErrori1Click")] = {
        [](TForm1&, int) { VisualizzaFile(DFT(QStringLiteral("Lista Errori")), FileLogErrori(), true); }, {}};
    c[QStringLiteral("Livellosuperiore1Click")] = {[](TForm1&, int) { ApriCartellaSuperiore(); }, {}};
    c[QStringLiteral("Programma1Click")] = {[](TForm1&, int) { ApriCartellaProgramma(); }, {}};
    c[QStringLiteral("ApriCartelladiLavoro1Click")] = cartella(&rCartelle::Archivi);
    c[QStringLiteral("ApriCartellaPdf1Click")] = cartella(&rCartelle::Pdf);
    c[QStringLiteral("DisegniDXF1Click")] = cartella(&rCartelle::Dxf);
    c[QStringLiteral("FileEsportati1Click")] = cartella(&rCartelle::Export);
    c[QStringLiteral("CartelladiLavoro1Click")] = {[](TForm1& f, int) {
                                                       // The file dialogs start at the archive folder each time.
                                                       if (ScegliCartelleLavoro()) {
                                                           // Reached after a confirmed choice only. The
                                                           // materials table is loaded again and the column
                                                           // titles of the tables are then set once more; a
                                                           // cancelled choice leaves both as they were.
                                                           CaricaTabellaMateriali();
                                                           TitoliDimensioni(f.Tabelle);
                                                       }
                                                   },
                                                   installato(ScegliCartelleLavoro)};
    c[QStringLiteral("ImportaDatidallaVersionePrecedente1Click")] = {[](TForm1&, int) { ImportaVersionePrecedente(); },
                                                                  installato(ImportaVersionePrecedente)};
}

// Help.
void comandiAiuto(QHash<QString, rComando>& c)
{
    c[QStringLiteral("AvviasoftwareperTeleassistenza1Click")] = {[](TForm1&, int) { AvviaTeleassistenza(); }, {}};
    c[QStringLiteral("ScaricasoftwareperTeleassistenza1Click")] =
        paginaWeb(&rIndirizziProduttore::DownloadTeleassistenza);
    // The condition reads the address each time it is asked, so a blank one leaves the update
    // command unavailable, like the web pages above.
    c[QStringLiteral("Aggiornamentionline1Click")] = {[](TForm1&, int) { AggiornamentiOnline(); },
                                                      [] { return !IndirizzoAggiornamenti().trimmed().isEmpty(); }};
    c[QStringLiteral("VideoCorsisuYouTube1Click")] = paginaWeb(&rIndirizziProduttore::VideoCorsi);
    c[QStringLiteral("Versione1Click")] = {[](TForm1& f, int) {
                                               // While a run is in progress the first test fails
                                               // and the version window is not even opened.
                                               // Otherwise a true answer from that window starts
                                               // the automatic test.
                                               if (!OttimizzazioneInCorso && MostraVersione())
                                                   TestAutomatico1Click(f);
                                           },
                                           installato(MostraVersione)};
    // Each entry gives the command's key, the number of the topic, the text that goes with it when
    // its file is missing, and whether links are wanted, which is true for "Info1Click" alone.
    for (const auto& [id, argomento, mancante, collegamenti] :
         {std::tuple{"Info1Click", 3, "File \"Assistenza Telefonica\" non trovato", true},
          {"ComedisinstallareilProgramma1Click", 7, "File \"Come disinstallare\" non trovato", false},
          {"ComeutilizzarlosuunachiavettaUSB1Click", 8, "File \"Come utilizzarlo su una chiavetta USB\" non trovato",
           false},
          {"VisualizzaiTerminidiLicenza1Click", 9, "Termini di Licenza", false}})
        c[QString::fromLatin1(id)] = {[a = argomento, m = QString::fromUtf8(mancante), l = collegamenti](TForm1&, int) {
                                          MostraInformazioni(a, m, QString(), QString(), l);
                                      },
                                      installato(MostraInformazioni)};
    c[QStringLiteral("Aggiornamenti1Click")] = {[](TForm1&, int) {
                                                    VisualizzaFile(DFT(QStringLiteral("Aggiornamenti")),
                                                                   FileProgramma(QStringLiteral("TgAggior.rtf")), true);
                                                },
                                                {}};
    c[QStringLiteral("Manuale1Click")] = {[](TForm1&, int) { MostraHelpIntroduzione(); }, {}};
    c[QStringLiteral("ManualeinPDF1Click")] = {[](TForm1&, int) { ApriManualePdf(FileManualePdf()); }, {}};
    c[QStringLiteral("Caratteristichedelprogramma1Click")] = {
        [](TForm1&, int) { ApriManualePdf(FileHelp(QStringLiteral("CaratteristicheBralvo.pdf"))); }, {}};
}

} // namespace

// Fills the table that connects the names used by menu items and buttons to their actions. Call it
// before a command is looked up; a second call changes nothing.
void InstallaComandiFinestra()
{
    QHash<QString, rComando>& c = ComandiFinestra();
    // A table with anything in it counts as installed. This function must therefore be the first
    // to fill it: a command put in earlier by other code would make it return before adding its
    // own.
    if (!c.isEmpty())
        return;
    // Rows are assigned by key, so where two functions use the same key the later one wins. The
    // two installers called at the end could therefore replace an entry made here, and changing
    // the order could change which action runs.
    comandiPiano(c);
    comandiRun(c);
    comandiFileTabelle(c);
    comandiModificheTabelle(c);
    comandiAttivazione(c);
    comandiRicerca(c);
    comandiModifichePiano(c);
    comandiViste(c);
    comandiTotaliEColonne(c);
    comandiMarcheEDisponibilita(c);
    comandiUtilita(c);
    comandiAiuto(c);
    InstallaComandiTabelle(c);
    InstallaComandiRisultati(c);
}

} // namespace bralvo
