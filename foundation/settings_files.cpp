// The settings files other than the program parameters: each file's lines
// declared once, its reading rules, and the files of an unattended start.
#include "foundation/settings_files.h"

#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/parameter_record.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_register.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"

namespace bralvo {

// Loads and saves the settings records, mostly through tables whose rows tie a line number to a
// field, a kind and a default. A load sets the defaults, reads the lines in order, repairs some
// values and hands others to the globals that own them during the run; a save takes those back
// before it writes. The working mode has to be set before the last-run state is loaded, because it
// decides which plan name gets the example file. The unattended start reads two small files of its
// own, and "ParamAuto.dat" overrides values of the normal loads, so it has to come after them.
QString FilePannelliAvvio;
// Both start names are filled by CaricaAutoImport alone; CaricaParamAuto clears them and sets
// neither.
QString FileOrdineAvvio;
// Follows the mode an unattended start sets: 0 for the bars mode, 1 for the other.
int PaginaSceltaModo = 1;

namespace {

// These names must stand above the registrations below, which copy them while the static objects
// are being built: within one source file that happens in the order of definition.
const QString kDirLavoro = QStringLiteral("DirLavoro.DAT");
const QString kUltimo = QStringLiteral("TgUltima.dat");
const QString kAutoImport = QStringLiteral("AutoImport.dat");
const QString kParamAuto = QStringLiteral("ParamAuto.dat");

// ---- Table rows ----

template <class T>
SettingLine<T> testo(int n, QString T::*f, const char* caption, const char* def = "")
{
    // Captions and defaults go through fromUtf8 because several captions hold accented letters and
    // typographic apostrophes.
    return {n, LineKind::Text, f, QString::fromUtf8(def), QString::fromUtf8(caption)};
}
// siNo, flag and invertito all tie a line to a bool and differ just in the kind, which is the form
// the value has in the file. Changing the builder of an existing line changes how files already
// saved are read.
template <class T>
SettingLine<T> siNo(int n, bool T::*f, bool def, const char* caption)
{
    return {n, LineKind::YesNoFlag, f, def, QString::fromUtf8(caption)};
}
template <class T>
SettingLine<T> flag(int n, bool T::*f, bool def, const char* caption)
{
    return {n, LineKind::Flag, f, def, QString::fromUtf8(caption)};
}
template <class T>
SettingLine<T> invertito(int n, bool T::*f, bool def, const char* caption)
{
    return {n, LineKind::InvertedFlag, f, def, QString::fromUtf8(caption)};
}
// The parameter types turn a plain literal such as 30 into the int64_t that the row's default
// holds.
template <class T>
SettingLine<T> intero(int n, int64_t T::*f, int64_t def, const char* caption)
{
    return {n, LineKind::Integer, f, def, QString::fromUtf8(caption)};
}
template <class T>
SettingLine<T> reale(int n, double T::*f, double def, const char* caption)
{
    return {n, LineKind::Real, f, def, QString::fromUtf8(caption)};
}

// The Sys copy of a settings file when it exists, else the Dati copy.
QString fileDaLeggere(const QString& nome)
{
    // The Sys copy is tested, the Dati copy is not: when neither exists the Dati path comes back,
    // and the caller learns it from isOpen(). The saves below write to Sys, so from the first save
    // on that copy is the one read.
    const QString sys = findExistingPath(FileSys(nome));
    return fileExists(sys) ? sys : findExistingPath(FileDati(nome));
}

// Where fileDaLeggere looks.
QStringList luoghiDaLeggere(const QString& nome) { return {FileSys(nome), FileDati(nome)}; }

// The files read here, kept for the administrator while the access control
// is on: the folders and the general settings change for everyone, the
// last-run state holds the users file's folder and the copy of the control
// flag, the user data head every report, and "ParamAuto.dat" sets the mode,
// the parameters and the kerf of an unattended start.
[[maybe_unused]] const rFileImpostazioni& kDichiaratoDirLavoro = DichiaraFileImpostazioni(
    {kDirLavoro, QStringLiteral("Cartelle di Lavoro, Parametri del Programma, cambio di modo"),
     [] { return luoghiDaLeggere(kDirLavoro); }});
// The places are given as a function, here and in the other registrations, so the paths are worked
// out when somebody asks and not during static initialization.
[[maybe_unused]] const rFileImpostazioni& kDichiaratoUltimo = DichiaraFileImpostazioni(
    {kUltimo, QStringLiteral("chiusura del programma, Cartelle di Lavoro"), [] { return luoghiDaLeggere(kUltimo); }});
[[maybe_unused]] const rFileImpostazioni& kDichiaratoDatiUtente = DichiaraFileImpostazioni(
    {NomeFileDatiUtente(), QStringLiteral("Parametri del Programma, Dati Utente"),
     [] { return luoghiDaLeggere(NomeFileDatiUtente()); }});
// Lists Dati and the program folder, without Sys, in the order in which leggiFileAvvio tries its
// two folders.
[[maybe_unused]] const rFileImpostazioni& kDichiaratoParamAuto = DichiaraFileImpostazioni(
    {kParamAuto, QString(), [] { return QStringList{FileDati(kParamAuto), FileProgramma(kParamAuto)}; }});

// Reads the rows of lines `da` to `a`.
template <class T>
void leggiRighe(const SettingsTable<T>& tabella, T& record, SettingsLineReader& in, int da, int a)
{
    // The reader moves forward through the file, and a row takes the next line whatever its number
    // says. The ranges must therefore be asked for in ascending order and without gaps; a range
    // left out would shift the values of the lines after it.
    for (const auto& row : tabella)
        if (row.line >= da && row.line <= a)
            ReadSettingLine(row, record, in);
}

template <class T>
const SettingLine<T>& riga(const SettingsTable<T>& tabella, int n)
{
    return tabella.at(size_t(n - 1));
}

// ---- Values that live elsewhere for the whole run ----
// The folders belong to Cartelle, the working mode to ModoBarre and the text
// report's orientation to the program parameters' reset values; the records
// hold what the files say, handed over after reading and taken back before
// writing.

void dirLavoroVersoProgramma(bool impostaModo)
{
    // Without impostaModo the running mode stays as it is, and the record may then hold a
    // different mode from the one in force.
    if (impostaModo)
        ImpostaModoBarre(DirLavoro.ModoBarre);
    Cartelle.Archivi = DirLavoro.Archivi;
    Cartelle.Pdf = DirLavoro.Pdf;
    Cartelle.Dxf = DirLavoro.Dxf;
}

void dirLavoroDaProgramma(bool scriviModo)
{
    // Without scriviModo the record keeps the mode it already had, so a mode changed for this run
    // alone does not reach the file.
    if (scriviModo)
        DirLavoro.ModoBarre = ModoBarre;
    DirLavoro.Archivi = Cartelle.Archivi;
    DirLavoro.Pdf = Cartelle.Pdf;
    DirLavoro.Dxf = Cartelle.Dxf;
}

// Export and the report's orientation are used through the globals, so a value changed in the
// record alone has no effect until this runs.
void ultimoVersoProgramma()
{
    Cartelle.Export = Ultimo.Export;
    OrientamentoReportTesto = Ultimo.OrientamentoReportTesto;
}

// The counterpart for saving; the two functions must cover the same fields, or a value would be
// read and then lost at the next save.
void ultimoDaProgramma()
{
    Ultimo.Export = Cartelle.Export;
    Ultimo.OrientamentoReportTesto = OrientamentoReportTesto;
}

// ---- "DirLavoro.DAT" ----

using D = rDirLavoro;

// The row order is the file format: a row inserted in the middle would give the lines after it to
// the wrong fields in files already saved. New lines belong at the end. Numbers used elsewhere
// (10, 28, 29 and 30 in correggiDirLavoro, the ranges in CaricaDirLavoro) refer to these rows.
SettingsTable<D> tabellaDirLavoro()
{
    return {
        testo(1, &D::Archivi, "Cartella di lavoro del programma", ".Archivi"),
        siNo(2, &D::PercorsoCompleto, false, "Visualizzare il percorso completo dei file"),
        siNo(3, &D::ModoBarre, false, "Ottimizzazione Lineare"),
        testo(4, &D::Pdf, "Cartella dove salvare i documenti in PDF creati dal programma", ".Archivi\\Pdf"),
        siNo(5, &D::VisualizzaPdf, false, "Visualizzare i documenti in Pdf dopo la loro creazione"),
        // No default: the value survives until a file sets it.
        {6, LineKind::YesNoFlag, &D::DialoghiSistema, {},
         QStringLiteral("Gestire l'apertura e il salvataggio dei file con le finestre di dialogo di Windows ")},
        testo(7, &D::Dxf, "Cartella dove esportare i disegni in DXF", ".Archivi\\Dxf"),
        siNo(8, &D::ColonneInvertite, false, "Invertire l’ordine delle colonne Larghezza con Altezza"),
        siNo(9, &D::ParametriMateriale, false, "Leggere i parametri del materiale ad ogni ottimizzazione"),
        reale(10, &D::FattorePdf, 1.332, "Fattore di scala per i PDF"),
        siNo(11, &D::GestioneFoto, true, "Gestire le foto dei materiali"),
        siNo(12, &D::PercentualiPezziProdotti, false,
             "Gestire il calcolo delle percentuali di sfrido anche in base al totale dei pezzi prodotti"),
        invertito(13, &D::StoricoAutomatico, true, "Memorizzare automaticamente i Piani di Taglio nello storico"),
        invertito(14, &D::Riservato14, true, "Riservato"),
        siNo(15, &D::InformazioniAggiuntive, false,
             "Visualizzare nelle tabelle dei tagli e dei totali le informazioni aggiuntive"),
        siNo(16, &D::RestiInMateriali, false, "Riportare anche i resti come rimanenze nella Tabella dei Materiali"),
        siNo(17, &D::SalvaAllUscita, false, "Salvare i dati all'uscita del programma"),
        intero(18, &D::CodiceBarreMargine, 0, "Margine a sinistra"),
        intero(19, &D::CodiceBarreAltezza, 30, "Altezza"),
        intero(20, &D::CodiceBarreRiduzione, 0, "Riduzione modulo in %"),
        reale(21, &D::CodiceBarreModulo, 0.6, "Spessore del modulo"),
        invertito(22, &D::EvidenziaRigaAttiva, true, "Evidenziare la riga attiva nelle tabelle"),
        siNo(23, &D::IntestazioniNeretto, false, "Prima riga e colonna delle tabelle in Neretto"),
        intero(24, &D::AltezzaRighe, 0, "Altezza righe tabelle (15-30)"),
        intero(25, &D::MargineTestoSx, 0, "Margini testo nelle celle: sx"),
        intero(26, &D::MargineTestoDx, 0, "dx"),
        intero(27, &D::AumentoCarattere, 0, "Aumentare il carattere nelle tabelle di punti"),
        intero(28, &D::ColoreCellaAttiva, 11599871, "Colore tabelle"),
        intero(29, &D::ColoreRigaAttiva, 14083070, "Colore tabelle"),
        intero(30, &D::ColoreCelleFisse, 16777215, "Colore tabelle"),
        intero(31, &D::OrdineTagli, 0, "Creare l'ordine progressivo dei Tagli da effettuare"),
        intero(32, &D::PercentualeScala, 0, "Modifica la dimensione delle finestre"),
        siNo(33, &D::ScalaFinestre, false, "Modifica la dimensione delle finestre"),
        siNo(34, &D::PdfAutomatico, false, "Crea PDF del Piano di Taglio ad ogni ottimizzazione in modo automatico"),
        siNo(35, &D::DataOraNomePdf, false, "Aggiungere al nome file la data e l'ora di creazione"),
        testo(36, &D::NomePdfAutomatico, " Nome da dare al file PDF "),
        invertito(37, &D::RaggruppaVociUguali, true, "Raggruppare le voci con dimensioni uguali nelle Tabelle"),
    };
}

// The rules that hold whatever was read: the full-path flag needs the system
// file dialogs, the PDF scale is at least 0.01, the colours are at least 10.
void correggiDirLavoro()
{
    const auto& t = TabellaDirLavoro();
    // Runs on both load and save, so the full-path flag is lost, and not merely hidden, once the
    // system dialogs are off.
    if (!DirLavoro.DialoghiSistema)
        DirLavoro.PercorsoCompleto = false;
    // A scale of 0 or a negative one goes back to 1.332; 0.01 itself is kept.
    if (DirLavoro.FattorePdf < 0.01)
        SetLineDefault(riga(t, 10), DirLavoro);
    for (int n : {30, 28, 29})
        if (detail::fetch<D, int64_t>(DirLavoro, riga(t, n).field) < 10)
            SetLineDefault(riga(t, n), DirLavoro);
}

// ---- "TgUltima.dat" ----

using U = rUltimo;

SettingsTable<U> tabellaUltimo()
{
    return {
        intero(1, &U::InterlineaReport, 1, "Interlinea"),
        intero(2, &U::CarattereReport, 9, "Dimensione carattere"),
        intero(3, &U::LarghezzaFoglioReport1, 290, "Larghezza foglio mm"),
        intero(4, &U::LarghezzaFoglioReport2, 210, "Larghezza foglio mm"),
        intero(5, &U::RigheAggiuntiveReport, 1, "Righe aggiuntive"),
        flag(6, &U::SeparatoreOrizzontaleReport, false, "Riga separatrice orizzontale"),
        flag(7, &U::TroncaParoleReport, false, "Troncare le parole"),
        flag(8, &U::SeparatoreVerticaleReport, false, "Riga separatrice verticale"),
        flag(9, &U::MinimizzaLarghezzaReport, false, "Minimizza Larghezza"),
        testo(10, &U::UltimaListaPannelli, "Ultimo file dei pannelli"),
        testo(11, &U::UltimaCommessa, "Ultimo file della commessa"),
        intero(12, &U::TabellaRisultati, 0, "Tabella dei risultati"),
        intero(13, &U::TipologiaTotali, 1, " Tipologia da visualizzare in tabella "),
        testo(14, &U::FileEtichettePannelli, "Parametri etichette", "Articoli"),
        testo(15, &U::FilePannelli, "Piano di taglio corrente"),
        flag(16, &U::VisColori, true, "Colori"),
        invertito(17, &U::VisPezzi, true, "Pezzi"),
        invertito(18, &U::VisResti, true, "Resti"),
        invertito(19, &U::VisScritte, true, "Scritte"),
        invertito(20, &U::VisTagli, true, "Tagli"),
        invertito(21, &U::NonConsiderareUltimoPannello, true, "Non considerare l'ultimo pannello"),
        intero(22, &U::AltezzaPannelloTagli, 126, "Altezza pannello tagli"),
        testo(23, &U::Riservato23, "Riservato"),
        flag(24, &U::CalcolatriceScientifica, false, "scientifica"),
        invertito(25, &U::MostraVersioneAvvio, true, "Mostra questa finestra all'avvio del programma"),
        testo(26, &U::ImportPannelli, "Parametri di importazione dei pannelli", "ImpDtPan"),
        testo(27, &U::ImportCommessa, "Parametri di importazione della commessa", "ImpDtOrd"),
        testo(28, &U::VersioneAggiornamenti, "Ultimi aggiornamenti"),
        testo(29, &U::EsportaCampiPannelli, "Dati da esportare"),
        flag(30, &U::EsportaLarghezzaFissa, false, "A larghezza fissa"),
        flag(31, &U::EsportaNomiCampi, false, "Esportare anche i nomi dei campi"),
        intero(32, &U::EsportaDelimitatore, 2, " Delimitatore di campo "),
        intero(33, &U::EsportaSeparatoreTesto, 0, " Separatore di testo "),
        flag(34, &U::ImportaPannelliAvvio, false, "Importare i pannelli in modo automatico all'avvio del programma"),
        flag(35, &U::ImportaCommessaAvvio, false, "Importare la commessa in modo automatico all'avvio del programma"),
        flag(36, &U::EsportaAutomatico, false,
             "Esportare in modo automatico tutti i risultati del piano di taglio ad ogni ottimizzazione"),
        testo(37, &U::Export, "Cartella dove esportare i dati", ".Archivi\\Export"),
        testo(38, &U::ColonneReportTesto, "Colonne da stampare"),
        testo(39, &U::UltimoUtente, "Utente"),
        flag(40, &U::ControlloAccessi, false, "Controllo accessi"),
        intero(41, &U::Riservato41, 0, "Riservato"),
        testo(42, &U::EsportaLunghezzePannelli, " Lunghezza campi "),
        testo(43, &U::FileBarre, "Piano di taglio corrente"),
        intero(44, &U::ElencoTotali, 0, "Totali"),
        testo(45, &U::RecentiPannelli, "File recenti"),
        testo(46, &U::RecentiBarre, "File recenti"),
        intero(47, &U::DimensioneCaratteriConfigurazioni, 0, "Dimensione carattere"),
        testo(48, &U::FileEtichetteBarre, "Parametri etichette", "Articoli"),
        intero(49, &U::CalcolatriceDecimali, 2, "decimali"),
        flag(50, &U::CercaPannelliDopoImport, true,
             "Dopo aver effettuato l’importazione, ricercare e caricare in tabella i Pannelli disponibili"),
        testo(51, &U::ColonneSlot1Barre, "Colonne da stampare"),
        testo(52, &U::ColonneSlot1Pannelli, "Colonne da stampare"),
        testo(53, &U::ColonneSlot2Barre, "Colonne da stampare"),
        testo(54, &U::ColonneSlot2Pannelli, "Colonne da stampare"),
        testo(55, &U::ColonneSlot3Barre, "Colonne da stampare"),
        testo(56, &U::ColonneSlot3Pannelli, "Colonne da stampare"),
        testo(57, &U::ColonneSlot4Barre, "Colonne da stampare"),
        testo(58, &U::ColonneSlot4Pannelli, "Colonne da stampare"),
        testo(59, &U::ColonneSlot5Barre, "Colonne da stampare"),
        testo(60, &U::ColonneSlot5Pannelli, "Colonne da stampare"),
        testo(61, &U::ColonneSlot67Barre, "Colonne da stampare"),
        testo(62, &U::ColonneSlot67Pannelli, "Colonne da stampare"),
        testo(63, &U::ColonneSlot8Barre, "Colonne da stampare"),
        testo(64, &U::ColonneSlot8Pannelli, "Colonne da stampare"),
        flag(65, &U::EsportaColonnaAggiuntiva, false, "Esportare anche ..."),
        testo(66, &U::EsportaOrdinePannelli, " Ordine di esportazione dei campi "),
        testo(67, &U::EsportaCampiBarre, "Dati da esportare"),
        testo(68, &U::EsportaLunghezzeBarre, " Lunghezza campi "),
        testo(69, &U::EsportaOrdineBarre, " Ordine di esportazione dei campi "),
        flag(70, &U::EsportaNumeroProgressivo, false, "Numero progressivo iniziale"),
        flag(71, &U::EsportaDecimaliPunto, false, "Decimali con il punto"),
        flag(72, &U::AdattaFoto, false, "Ingrandisci/Riduci"),
        intero(73, &U::UltimaColonnaMateriali, 0, "Visualizza fino a "),
        intero(74, &U::CopieModuloPreventivo, 1, "N. di copie nella stampa su Modulo parametrizzabile"),
        testo(75, &U::ModuloPreventivoPannelli, " Modulo di Stampa "),
        testo(76, &U::ModuloPreventivoBarre, " Modulo di Stampa "),
        testo(77, &U::EsportaTestoAggiuntivo, "Esportare anche ..."),
        intero(78, &U::UltimaColonnaPreventivo, 0, "Visualizza fino a "),
        intero(79, &U::LarghezzaFotoPannelli, 0, "Foto"),
        intero(80, &U::LarghezzaFotoCommessa, 0, "Foto"),
        flag(81, &U::VisFoto, true, "Foto"),
        flag(82, &U::CalcoloPercentualePezzi, false, "Calcolo % sui pezzi prodotti"),
        flag(83, &U::RiepilogoUnisciPezziPannelli, true, "Pezzi"),
        flag(84, &U::RiepilogoUnisciScartiPannelli, false, "Scarti"),
        flag(85, &U::RiepilogoUnisciRestiPannelli, false, "Resti"),
        flag(86, &U::RiepilogoUnisciPezziBarre, true, "Pezzi"),
        flag(87, &U::RiepilogoUnisciScartiBarre, false, "Scarti"),
        flag(88, &U::RiepilogoUnisciRestiBarre, false, "Resti"),
        testo(89, &U::Riservato89, "Riservato"),
        intero(90, &U::RiepilogoMisurePanPannelli, 0, " Misure Pannelli "),
        intero(91, &U::RiepilogoMisurePezPannelli, 0, " Misure Pezzi "),
        intero(92, &U::RiepilogoMisurePanBarre, 0, " Misure Pannelli "),
        intero(93, &U::RiepilogoMisurePezBarre, 0, " Misure Pezzi "),
        intero(94, &U::AperturaFinestre, 0, "Apertura delle finestre"),
        intero(95, &U::GestioneRimanenze, 1, "Gestire le rimanenze nella \"Tabella dei Materiali\""),
        flag(96, &U::StampaParametriPreventivo, true,
             "Stampare le informazioni relative ai parametri impostati nella prima scheda"),
        testo(97, &U::CartellaMacchine, "Cartella dove esportare i dati"),
        intero(98, &U::OpzioneMacchine, 0, "Opzione"),
        reale(99, &U::Reale1Macchine, 0, "Valore 1"),
        reale(100, &U::Reale2Macchine, 0, "Valore 2"),
        reale(101, &U::Reale3Macchine, 0, "Valore 3"),
        flag(102, &U::MonitorMacchine, false, "Attiva Monitor"),
        invertito(103, &U::Riservato103, true, "Riservato"),
        intero(104, &U::Riservato104, 0, "Riservato"),
        flag(105, &U::OrdinaEtichettePannelli, false, "Ordina le etichette rispetto ai pannelli"),
        testo(106, &U::ColonneSlot10Barre, "Colonne da stampare"),
        testo(107, &U::ColonneSlot10Pannelli, "Colonne da stampare"),
        intero(108, &U::Riservato108, 0, "Riservato"),
        flag(109, &U::OttimizzaDopoImport, false,
             "Dopo l’importazione all’avvio eseguire in modo automatico l’ottimizzazione"),
        reale(110, &U::ProgressivoCodiceBarre, 21000001, "Progressivo (8/13 cifre)"),
        flag(111, &U::ChiudiDopoOttimizzazione, false, "e chiudere il programma"),
        flag(112, &U::LeggiParamAuto, false,
             "Nell'importazione automatica all'avvio leggere i parametri sul file \"ParamAuto.dat\""),
        flag(113, &U::RiepilogoOrdineDisegnoPannelli, false, "Mantenere lo stesso ordine del disegno"),
        flag(114, &U::RiepilogoOrdineDisegnoBarre, false, "Mantenere lo stesso ordine del disegno"),
        invertito(115, &U::RiepilogoSoloPezziPannelli, false, "Raggruppare considerando solo i Pezzi"),
        invertito(116, &U::RiepilogoSoloPezziBarre, false, "Raggruppare considerando solo i Pezzi"),
        flag(117, &U::RiepilogoDescrizionePannelli, false, "Visualizzare la descrizione dei profili"),
        flag(118, &U::RiepilogoDescrizioneBarre, false, "Visualizzare la descrizione dei profili"),
        invertito(119, &U::RiepilogoPezziCrescentePannelli, true, "Ordinare Lista misure \"Pezzi\" crescente"),
        invertito(120, &U::RiepilogoPezziCrescenteBarre, true, "Ordinare Lista misure \"Pezzi\" crescente"),
        testo(121, &U::ColonneSlot9Barre, "Colonne da stampare"),
        testo(122, &U::ColonneSlot9Pannelli, "Colonne da stampare"),
        invertito(123, &U::RiepilogoOrdinaDifferenzaPannelli, true, "Ordina la colonna \"Differenza\""),
        invertito(124, &U::RiepilogoOrdinaDifferenzaBarre, true, "Ordina la colonna \"Differenza\""),
        invertito(125, &U::RiepilogoOrdinaNumeroPannelli, true, "Ordinare la colonna \"Numero\""),
        invertito(126, &U::RiepilogoOrdinaNumeroBarre, true, "Ordinare la colonna \"Numero\""),
        flag(127, &U::RiepilogoAutomaticoPannelli, false, "Raggruppare in modo automatico"),
        flag(128, &U::RiepilogoAutomaticoBarre, false, "Raggruppare in modo automatico"),
        intero(129, &U::RiepilogoSeparatorePannelli, 0, " Separatore "),
        intero(130, &U::RiepilogoSeparatoreBarre, 0, " Separatore "),
        intero(131, &U::Riservato131, 0, "Riservato"),
        testo(132, &U::ModoStampaSlot, "Prossima stampa"),
        {133, LineKind::Integer, &U::OrientamentoReportTesto, int64_t(0), QStringLiteral("Foglio Orizzontale")},
        testo(134, &U::CartellaUtenti, "Cartella del file degli utenti"),
    };
}

// Columns of the printed-column flag texts of lines 51 to 62.
constexpr int kColonneStampa[] = {5, 6, 8, 9, 5, 5, 5, 6, 5, 6, 5, 6};

void normalizzaColonneStampa()
{
    const auto& t = TabellaUltimo();
    // These rows have to stay text rows: std::get throws std::bad_variant_access for a field of
    // another type.
    for (int n = 51; n <= 62; ++n)
        NormalizzaSN(Ultimo.*std::get<QString U::*>(riga(t, n).field), kColonneStampa[n - 51]);
}

// The rules of single lines, run as each line is read.
void regoleUltimo(int n)
{
    // When the rule for line n runs, the lines up to n hold what was read and the later ones still
    // hold their defaults. A rule may therefore look back but not ahead.
    switch (n) {
    case 48:
        // A blank line in the file would otherwise replace the table's default with nothing.
        if (Vuoto(Ultimo.FileEtichetteBarre))
            Ultimo.FileEtichetteBarre = QStringLiteral("Articoli");
        break;
    case 68:
        // A file older than the linear export settings starts them from the
        // rectangular ones (fields and widths).
        if (Ultimo.EsportaCampiBarre.isEmpty()) {
            Ultimo.EsportaCampiBarre = Ultimo.EsportaCampiPannelli;
            Ultimo.EsportaLunghezzeBarre = Ultimo.EsportaLunghezzePannelli;
        }
        break;
    case 110:
        // A counter below 1 starts again from the table's value, 21000001.
        if (Ultimo.ProgressivoCodiceBarre < 1)
            SetLineDefault(riga(TabellaUltimo(), 110), Ultimo);
        break;
    default: break;
    }
}

// ---- Unattended start ----

// The lines of the first of `nome` in Dati and in the program folder that
// opens, with that folder; false when neither opens.
bool leggiFileAvvio(const QString& nome, QStringList& righe, QString& cartella, QString& percorso)
{
    // Both files hold their values in the first six lines.
    constexpr int kRigheUsate = 6;
    // Dati comes first, so a file there hides one of the same name in the program folder.
    for (const QString& c : {Cartelle.Dati, Cartelle.Programma}) {
        percorso = findExistingPath(UnisciCartella(c, nome));
        bool aperto = false;
        righe = readTextLines(percorso, &aperto, kRigheUsate);
        // The flag tells an empty file from one that does not open: an empty file counts as found,
        // and the second folder is not tried.
        if (aperto) {
            // Handed back so that the names inside the file can be resolved against the folder it
            // was found in.
            cartella = c;
            return true;
        }
    }
    return false;
}

// Line numbers start at 1. A line past the end reads as empty, which the callers treat as not
// given.
QString rigaDi(const QStringList& righe, int n) { return n <= righe.size() ? righe[n - 1] : QString(); }

// Sets the mode and the page together, so the page shown agrees with the mode in force.
void impostaModoAvvio(bool barre)
{
    ImpostaModoBarre(barre);
    PaginaSceltaModo = barre ? 0 : 1;
}

// A name of "AutoImport.dat" in the file's folder; a missing line names
// nothing rather than the folder itself.
QString nomeAvvio(const QString& cartella, const QString& nome)
{
    // The test on the name comes first because joining the folder with an empty name would give a
    // path to the folder, which could pass for a file to load.
    return nome.isEmpty() ? QString() : UnisciCartella(cartella, nome);
}

} // namespace

// ---- "DirLavoro.DAT" ----

const SettingsTable<rDirLavoro>& TabellaDirLavoro()
{
    // Built at the first call and shared from then on, so references to its rows stay valid for
    // the rest of the run.
    static const SettingsTable<rDirLavoro> tabella = tabellaDirLavoro();
    return tabella;
}

// Loads the folders and general settings, from defaults through file and corrections to the
// globals. With no file to open, the later steps still run, so the program gets usable folders
// from the defaults.
void CaricaDirLavoro(bool impostaModo)
{
    const auto& t = TabellaDirLavoro();
    // Comes before the reading, so that what the file does not set has a value. The system-dialogs
    // flag has no default and keeps what it held before the call.
    SetTableDefaults(t, DirLavoro);
    SettingsLineReader in(fileDaLeggere(kDirLavoro));
    if (in.isOpen()) {
        // Read in steps because the end of an older file carries meaning. A file of three lines
        // that names folder X leaves X in the PDF folder and, through the next test, in the DXF
        // folder as well, instead of the table's defaults.
        leggiRighe(t, DirLavoro, in, 1, 3);
        // Older files end early: a file of three lines predates the PDF
        // folder, one of six the DXF folder.
        if (in.atEnd())
            DirLavoro.Pdf = DirLavoro.Archivi;
        else
            leggiRighe(t, DirLavoro, in, 4, 6);
        // Copies the PDF folder just settled, so this test has to follow the one above.
        if (in.atEnd())
            DirLavoro.Dxf = DirLavoro.Pdf;
        else
            leggiRighe(t, DirLavoro, in, 7, 7);
        // The upper bound has to follow the last row of the table: a row 38 would be written on
        // saving, but not read back until this number changes.
        leggiRighe(t, DirLavoro, in, 8, 37);
    }
    // Stands outside the test for an open file, so the rules hold for pure defaults too.
    correggiDirLavoro();
    ErroreDatiNumerici(in.errorMark());
    // Hands over after the corrections; the archive folders are dealt with next, when Cartelle
    // already holds what was read.
    dirLavoroVersoProgramma(impostaModo);
    CartelleArchivio(true);
}

// Writes the whole table, whatever the length of the file it replaces, so an older short file
// gains the missing lines at its first save. The result is whether the write succeeded.
bool SalvaDirLavoro(bool scriviModo)
{
    // Has to come first: the folders in Cartelle may have changed since the load, and the record
    // would write the old ones.
    dirLavoroDaProgramma(scriviModo);
    // Repeated here because the record may have been edited since it was read; the file then gets
    // values that already obey the rules.
    correggiDirLavoro();
    SettingsLineWriter out;
    WriteSettingsTable(TabellaDirLavoro(), DirLavoro, out);
    // The program's own write, for whoever's window asked it: the access
    // control keeps the file from any name a user types.
    const ProtectedFileWrite propria(FileSys(kDirLavoro));
    // Evaluated while propria still exists. It has to be a named object, since a temporary would
    // be gone before this statement.
    return out.save(FileSys(kDirLavoro));
}

// ---- "TgUltima.dat" ----

const SettingsTable<rUltimo>& TabellaUltimo()
{
    static const SettingsTable<rUltimo> tabella = tabellaUltimo();
    return tabella;
}

// Resets the last-run state and hands it over, so a call on its own also puts the export folder
// and the report's orientation back to their defaults. It reads ModoBarre, which must already be
// set.
void UltimoPredefinito()
{
    SetTableDefaults(TabellaUltimo(), Ultimo);
    // Both plan names are emptied and then the one of the current mode gets the example: in bars
    // mode FileBarre becomes "Esempio.pdt" and FilePannelli stays empty.
    Ultimo.FilePannelli.clear();
    Ultimo.FileBarre.clear();
    (ModoBarre ? Ultimo.FileBarre : Ultimo.FilePannelli) = QStringLiteral("Esempio.pdt");
    ultimoVersoProgramma();
}

void CaricaUltimo()
{
    UltimoPredefinito();
    SettingsLineReader in(fileDaLeggere(kUltimo));
    if (in.isOpen()) {
        // One row at a time, and not through leggiRighe, because some rules must run between two
        // lines.
        for (const auto& row : TabellaUltimo()) {
            // The lines added after the original ones are read only while the
            // file goes on, so an older file keeps their defaults.
            if (row.line > RigheUltimoOriginali && in.atEnd())
                break;
            ReadSettingLine(row, Ultimo, in);
            // Must follow the reading of its own line: run earlier, the value it repairs would be
            // replaced by the file's.
            regoleUltimo(row.line);
        }
        ErroreDatiNumerici(in.errorMark());
    }
    // Runs even when no file was opened, as the default column texts are empty and need their
    // columns as well.
    normalizzaColonneStampa();
    // The second hand-over of this load. The one in UltimoPredefinito gave the defaults, and this
    // one replaces them with the values read.
    ultimoVersoProgramma();
}

// The rules of regoleUltimo are not run here: they act when a line is read, so a value that breaks
// them is written as it stands and repaired at the next load.
bool SalvaUltimo()
{
    ultimoDaProgramma();
    SettingsLineWriter out;
    WriteSettingsTable(TabellaUltimo(), Ultimo, out);
    // Kept in a variable so that it lasts to the end of the function and covers the save below.
    const ProtectedFileWrite propria(FileSys(kUltimo));
    return out.save(FileSys(kUltimo));
}

// ---- User data ----

QString NomeFileDatiUtente() { return QStringLiteral("DatiUtente.dat"); }

// One line per entry, in the order of DatiUtente. There is no table behind this file, so the order
// here and in SalvaFileDatiUtente is the whole format.
void CaricaDatiUtente()
{
    SettingsLineReader in(fileDaLeggere(NomeFileDatiUtente()));
    for (QString& r : DatiUtente)
        r = in.text();
}

bool SalvaFileDatiUtente()
{
    // The lines are printed as the user typed them, leading and trailing
    // blanks included; only control characters would break the file.
    SettingsLineWriter out;
    // Works on a copy, so the stripping changes the file's text and not the data in memory.
    for (QString r : DatiUtente) {
        // A line break inside an entry would become an extra line and push the following entries
        // one place down at the next load. Tabs fall below 32 too and are dropped.
        r.removeIf([](QChar c) { return c.unicode() < 32; });
        out.raw(r);
    }
    // Only the parameters dialog writes them, for a user with its right.
    const ProtectedFileWrite propria(FileSys(NomeFileDatiUtente()));
    return out.save(FileSys(NomeFileDatiUtente()));
}

// ---- Unattended start ----

void CaricaAutoImport()
{
    // Cleared before anything can return, so that names from an earlier call do not survive when
    // there is no file.
    FilePannelliAvvio.clear();
    FileOrdineAvvio.clear();
    QStringList righe;
    QString cartella, percorso;
    // With no file to open, the mode and the page stay as they are.
    if (!leggiFileAvvio(kAutoImport, righe, cartella, percorso))
        return;
    // Line 1 is not used.
    impostaModoAvvio(ReadsAsYes(rigaDi(righe, 2), true));
    // Names are relative to the folder the file was found in, so the same file works from Dati and
    // from the program folder.
    FilePannelliAvvio = nomeAvvio(cartella, rigaDi(righe, 3));
    FileOrdineAvvio = nomeAvvio(cartella, rigaDi(righe, 4));
    // One start only: the file goes whatever it held.
    removeFile(percorso);
}

// Applies mode, import settings, parameters and kerf in that order, later ones over earlier ones.
// Unlike "AutoImport.dat" the file stays on disk, so it takes effect again at the next call. Since
// the start names are cleared here, a call after CaricaAutoImport discards the names that one
// found.
void CaricaParamAuto()
{
    FilePannelliAvvio.clear();
    FileOrdineAvvio.clear();
    QStringList righe;
    QString cartella, percorso;
    if (!leggiFileAvvio(kParamAuto, righe, cartella, percorso))
        return;
    // Lines are cleaned before use, so the tests for an empty line below work on the cleaned text.
    const auto linea = [&](int n) { return Pulisci(rigaDi(righe, n)); };
    // Anything else in the first line, or an empty file, stops here: apart from the cleared start
    // names nothing has been changed yet.
    if (linea(1) != QLatin1String("4"))
        return;
    const bool barre = ReadsAsYes(linea(2), true);
    // Compared before impostaModoAvvio, which changes ModoBarre; one line later the two would be
    // equal and the steps for a new mode would be skipped.
    const bool cambioModo = barre != ModoBarre;
    impostaModoAvvio(barre);
    if (cambioModo) {
        // A change of mode is completed as the main window completes one, so
        // nothing of the old mode stays in force.
        ImpostaColonneGriglie();
        CaricaParametri(FileParametriSistema(false));
    }
    // An empty line keeps the name CaricaUltimo put there. The names go into the last-run record,
    // so a later SalvaUltimo writes them to its file; a CaricaUltimo after this point would
    // replace them.
    if (!linea(3).isEmpty())
        Ultimo.ImportPannelli = linea(3);
    if (!linea(4).isEmpty())
        Ultimo.ImportCommessa = linea(4);
    // The explicit values come last, so they win over the mode's parameters.
    if (!linea(5).isEmpty()) {
        // A path that leads to no file is passed over, and the parameters already loaded stay in
        // force.
        const QString file = findExistingPath(EspandiPercorso(linea(5)));
        if (fileExists(file))
            CaricaParametri(file);
    }
    const QString spessore = linea(6);
    bool ok = false;
    // The conversion clears ok for text such as "3.5" and for a number too large for 64 bits, so
    // the value is used just when ok holds.
    const qlonglong valore = spessore.toLongLong(&ok);
    // A kerf beyond the lengths the program computes with is ignored like a
    // line that is no whole number.
    if (!spessore.isEmpty() && TuttoCifre(spessore) && ok && EntroLimite(valore, kLimiteMisure))
        Parametri.Spessore = valore;
    // The item words of the new mode come from the parameters now in force,
    // which may hold the user's own words: the old mode's would be wrong.
    if (cambioModo)
        NomiArticolo();
}

} // namespace bralvo
