// The program parameters: their table of lines, defaults, reading and writing,
// and the names of the files that hold them.
#include "foundation/program_parameters.h"

#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/settings_register.h"
#include "foundation/working_mode.h"

#include <limits>

namespace bralvo {

// Describes each setting of the parameter files once, as a numbered entry in a table tied to a
// member of the record, and uses that one table for defaults, reading and writing. Loading goes
// from defaults to the file's entries and then to the values kept outside the record, such as the
// precision and the thousands separator, which must follow every change of Parametri. A second
// path reads or writes a separate record without putting it in force; ParametriInVigore does that
// as a further step. The last part picks file names by ModoBarre and declares those files to the
// settings register.
QString MaterialeParametri;

namespace {

using R = rParametriProgramma;
using Riga = SettingLine<R>;

// The default comes after the caption here, while the other helpers take it before. Both are plain
// character strings, so swapping them would compile and put the caption into the record as the
// setting's value.
Riga testo(int n, QString R::*f, const char* caption, const char* def = "")
{
    // The literals hold accented letters, as in "Unità di Misura", so they are decoded as UTF-8
    // and the source must stay in that encoding.
    return {n, LineKind::Text, f, QString::fromUtf8(def), QString::fromUtf8(caption)};
}
Riga flag(int n, bool R::*f, bool def, const char* caption)
{
    return {n, LineKind::Flag, f, def, QString::fromUtf8(caption)};
}
// The default is stored exactly as passed, with no negation here. Only the line kind sets this
// entry apart from one made by flag, so changing one helper for the other alters how existing
// files are understood without any compile error.
Riga invertito(int n, bool R::*f, bool def, const char* caption)
{
    return {n, LineKind::InvertedFlag, f, def, QString::fromUtf8(caption)};
}
Riga intero(int n, int64_t R::*f, int64_t def, const char* caption)
{
    return {n, LineKind::Integer, f, def, QString::fromUtf8(caption)};
}
// Takes the same member type as intero, so the compiler cannot tell a length from a plain count or
// code. The choice of helper alone decides which way the number is treated in the file.
Riga misura(int n, int64_t R::*f, int64_t def, const char* caption)
{
    return {n, LineKind::Length, f, def, QString::fromUtf8(caption)};
}
Riga reale(int n, double R::*f, double def, const char* caption)
{
    return {n, LineKind::Real, f, def, QString::fromUtf8(caption)};
}
// A rounding code kept with the 999 coding; `mantieni`: the defaults routine
// leaves it alone.
Riga codice(int n, int64_t R::*f, int64_t def, bool mantieni, const char* caption)
{
    // The trailing argument is set for the four roundings of weights, volumes, areas and lengths
    // (entries 111 to 114) and not for the price rounding (entry 49). Those four therefore keep
    // whatever the record held before defaults were applied.
    return {n, LineKind::Coded999, f, def, QString::fromUtf8(caption), mantieni};
}
// A line with no setting behind it: read and ignored, written as zero.
Riga riservato(int n, LineKind kind)
{
    // Member and default are both left empty, and the entry exists to keep its place in the file.
    // Entries 28 and 92 also carry the caption "Riservato" but have a real member behind them, so
    // their values are held in the record and written back.
    return {n, kind, {}, {}, QStringLiteral("Riservato")};
}

// The numbers run from 1 to 146 without a gap, with riservato filling 30 and 52. They are the file
// format: SeparatoreDelFile looks up 124 and DopoLettura acts on 1, 23, 98 and 146 by number. A
// new setting belongs at the end under a new number; renumbering or removing an entry would make
// existing files load into the wrong members.
SettingsTable<R> costruisciTabella()
{
    // The default of entry 133 is worked out in floating point: 100000 / 25.4 is about 3937.01,
    // the hundredths of an inch in one metre, which agrees with the default units "m" and "in/100"
    // of entries 131 and 132. The default of entry 13 suits one mode only and is replaced after
    // the table has been applied.
    return {
        flag(1, &R::HelpCampi, true, "Visualizzare l'Help dei campi"),
        testo(2, &R::MaterialePredefinito, "Materiale di default"),
        misura(3, &R::MargineDxPannelli, 0, "Margini Pannelli (in mm): dx"),
        misura(4, &R::MargineSottoPannelli, 0, "Margini Pannelli (in mm): sotto"),
        misura(5, &R::MargineLarghezzaPezzi, 0, "Margini dei Prodotti (in mm): Larghezza"),
        misura(6, &R::MargineAltezzaPezzi, 0, "Margini dei Prodotti (in mm): Altezza"),
        misura(7, &R::RestoMinLarghezza, 200, "Resti valori minimi (in mm): Larghezza"),
        misura(8, &R::RestoMinAltezza, 200, "Resti valori minimi (in mm): Altezza"),
        misura(9, &R::Spessore, 5, "Taglio (in mm): Spessore"),
        misura(10, &R::MaxAltezzaTaglio, 0, "Max altezza"),
        misura(11, &R::MaxLarghezzaTaglio, 0, "Max larghezza (v)"),
        intero(12, &R::CaratteriRiferimento, 12, "Numero di caratteri max per i riferimenti"),
        intero(13, &R::TipoOttimizzazione, 4, "Ottimizzazione di default"),
        flag(14, &R::EvidenziaRestiStampe, false, "Evidenziare resti e sfridi nelle Stampe"),
        reale(15, &R::CoperturaOttimale, 96, "Copertura ottimale del pannello in %"),
        reale(16, &R::TempoMassimo, 300, "Tempo max di calcolo in minuti"),
        flag(17, &R::RotazionePezzi, false, "Rotazione pezzi"),
        reale(18, &R::NumeroMassimoProve, 3000, "Numero massimo di prove"),
        flag(19, &R::FissareMassimoProve, false, "Fissare il massimo numero di prove"),
        flag(20, &R::OrdinamentoCasualePezzi, true, "Ordinamento casuale dei pezzi da produrre"),
        flag(21, &R::AggiornaListaMateriali, true, "Aggiornare in modo automatico la lista dei materiali"),
        intero(22, &R::VariazioneCaratteriStampa, 2, "Aumento / Riduzione caratteri in stampa"),
        intero(23, &R::DecimaliMisure, 0, "N. decimali nelle misure"),
        flag(24, &R::RaggruppaPianiUguali, true, "Raggruppare i piani di tagli uguali nella stampa"),
        intero(25, &R::FoglioStampa, 1, "Foglio di stampa"),
        flag(26, &R::RaggruppaConPosizione, false, "considerando anche la posizione dei pezzi"),
        intero(27, &R::NumeroRaggruppa, 0, "Raggruppare"),
        reale(28, &R::RiservatoReale28, 0.01, "Riservato"),
        intero(29, &R::DimensioneCaratteri, 7, "Dimensione carattere riferimenti e misure"),
        riservato(30, LineKind::Flag),
        flag(31, &R::UtilizzoCasualePannelli, true, "Utilizzo casuale dei pannelli disponibili"),
        flag(32, &R::PrioritaPianiUguali, false, "Dare priorità ai piani di taglio uguali per pannello"),
        flag(33, &R::StampaTuttiSoloPiano, false, "Stampare: solo il piano di taglio"),
        invertito(34, &R::StampaTuttiLineaSeparatrice, true, "Stampare: la linea separatrice"),
        invertito(35, &R::CostoMateriale, true, "Costo del Materiale"),
        flag(36, &R::MinimoFatturabile, false, "Minimo fatturabile"),
        flag(37, &R::Ricarico, false, "Ricarico"),
        flag(38, &R::CostoTaglioMetro, false, "Costo del Taglio: parte a m"),
        flag(39, &R::CostoTaglioFisso, false, "Costo del Taglio: parte fissa"),
        flag(40, &R::AreaTaglio, false, "+ area del taglio"),
        flag(41, &R::CostoTaglio, false, "Costo del Taglio"),
        flag(42, &R::SfridoTutto, false, "Sfrido: tutto"),
        flag(43, &R::SfridoPercento, false, "Sfrido: pari al"),
        testo(44, &R::PercentualeSfrido, "Sfrido: percentuale"),
        testo(45, &R::TaglioParteFissa, "Costo del Taglio: parte fissa, importo"),
        testo(46, &R::TaglioPerMetro, "Costo del Taglio: parte a m, importo"),
        testo(47, &R::RicaricoValore, "Ricarico: valore"),
        testo(48, &R::MinimoFatturabileImporto, "Minimo fatturabile: importo"),
        codice(49, &R::ArrotondamentoPrezzi, 24, false, "Arrotondamento prezzi"),
        flag(50, &R::RaggruppaConRiferimento, false, "considerando anche il riferimento"),
        invertito(51, &R::CodiceBarreRiferimento, true, "Inserire un codice a barre nei \"Riferimento\""),
        riservato(52, LineKind::Real),
        flag(53, &R::StampaTitoloCommessa, true, "Riportare nelle stampe: Titolo Commessa"),
        flag(54, &R::StampaDataCommessa, true, "Riportare nelle stampe: Data Commessa"),
        flag(55, &R::StampaNomeOperatore, true, "Riportare nelle stampe: Nome Operatore"),
        flag(56, &R::StampaAnnotazioni, true, "Riportare nelle stampe: Annotazioni"),
        intero(57, &R::CodiceUnitaMisura, 0, "Unità di Misura"),
        flag(58, &R::RiduciAIcona, false, "Ridurre il programma ad icona durante l'elaborazione"),
        flag(59, &R::CalcoloPannelliOccorrenti, false, "Calcolo pannelli occorrenti"),
        flag(60, &R::CalcoloLunghezzaRotoli, false, "Calcolo lunghezza \"Rotoli\""),
        intero(61, &R::PrioritaTaglio, 0, "Dare priorità al taglio orizzontale o verticale"),
        invertito(62, &R::MisureSuiLati, true, "Riportare le misure sui lati dei pezzi"),
        invertito(63, &R::ColoriMateriali, true, "Differenziare con colori diversi i materiali in modo automatico"),
        invertito(64, &R::StandardMoltiPezzi, true, "Standard se sono molti pezzi"),
        flag(65, &R::PrioritaResti, false, "Dare priorità ai resti rispetto agli sfridi"),
        flag(66, &R::VenaturaLarghezza, false, "Indicare sulla larghezza del materiale la venatura -> Largh.(V)"),
        flag(67, &R::CostoBordatura, false, "Costo  della Bordatura"),
        testo(68, &R::CostoBordaturaMetro, "Costo della Bordatura: importo al m"),
        flag(69, &R::EvidenziaRestiPdf, false, "Evidenziare resti e sfridi nei Pdf"),
        flag(70, &R::EvidenziaPezziStampe, false, "Evidenziare i pezzi nelle Stampe"),
        flag(71, &R::EvidenziaPezziPdf, false, "Evidenziare i pezzi nei Pdf"),
        flag(72, &R::EvidenziaColoriStampe, false, "Evidenziare i colori nelle Stampe"),
        flag(73, &R::EvidenziaColoriPdf, false, "Evidenziare i colori nei Pdf"),
        flag(74, &R::StampaTuttiCodici, false, "Stampare: codici"),
        invertito(75, &R::GestioneBordatura, true, "Gestire il calcolo della bordatura dei pezzi"),
        testo(76, &R::CostiAggiuntivi1, "Costi aggiuntivi 1-10"),
        invertito(77, &R::DxfPannello, true, "Dxf: Pannello"),
        flag(78, &R::DxfPezzi, false, "Dxf: Pezzi"),
        invertito(79, &R::DxfTagliAsse, true, "Dxf: Tagli (asse)"),
        flag(80, &R::DxfTagliBordi, false, "Dxf: Tagli (bordi)"),
        invertito(81, &R::DxfRiferimenti, true, "Dxf: Riferimenti"),
        invertito(82, &R::DxfMisure, true, "Dxf: Misure"),
        invertito(83, &R::DxfLivelli, true, "Dxf: su differenti Livelli"),
        flag(84, &R::DxfResti, false, "Dxf: Resti"),
        flag(85, &R::DxfTratteggio, false, "Dxf: Tratteggio"),
        flag(86, &R::MargineNelRiporto, false, "Aggiungere il margine durante il Riporto"),
        flag(87, &R::InvertiColonneStampa, false, "Invertire nella stampa le colonne Larghezza con Altezza"),
        flag(88, &R::DisegnoVerticale, false, "Disegno in Verticale"),
        reale(89, &R::PesoResti, 0, "Peso in % dei Resti utilizzabili"),
        flag(90, &R::AliquotaIva, false, "Aliquota IVA"),
        testo(91, &R::AliquotaIvaValore, "Aliquota IVA: valore"),
        reale(92, &R::RiservatoReale92, 0, "Riservato"),
        flag(93, &R::AreaScarti, false, "Considerare anche l’area degli scarti"),
        misura(94, &R::RestoMinArea, 0, "Resti valori minimi: Area"),
        misura(95, &R::RestoMinLato, 0, "Resti valori minimi: Dim.Min."),
        flag(96, &R::DifferenziaLati, false, "Differenziare i quattro lati"),
        misura(97, &R::MargineSxPannelli, 0, "Margini Pannelli (in mm): sx"),
        misura(98, &R::MargineSopraPannelli, 0, "Margini Pannelli (in mm): sopra"),
        flag(99, &R::MisureOriginaliRuotati, false, "Indicare Larghezza e Altezza originali nei pezzi ruotati"),
        testo(100, &R::CostiAggiuntivi2, "Costi aggiuntivi 11-24"),
        flag(101, &R::SottraiBordatura, false, "Sottrarre lo spessore della bordatura"),
        misura(102, &R::BordaturaSopra, 0, "Spessore bordatura: sopra"),
        misura(103, &R::BordaturaDx, 0, "Spessore bordatura: dx"),
        misura(104, &R::BordaturaSotto, 0, "Spessore bordatura: sotto"),
        misura(105, &R::BordaturaSx, 0, "Spessore bordatura: sx"),
        flag(106, &R::CostoInteroPannello, false, "intero pannello"),
        flag(107, &R::ParametriSemplici, true, "Utilizza parametri Semplici"),
        intero(108, &R::LivelloCopertura, 1, "Copertura"),
        invertito(109, &R::StampaTuttiRiepilogo, true, "Stampare: il riepilogo dei pezzi"),
        invertito(110, &R::RiepilogoNuovaPagina, true, "Stampare: su una nuova pagina"),
        codice(111, &R::ArrotondamentoPesi, 10, true, "Arrotondamento pesi (kg)"),
        codice(112, &R::ArrotondamentoVolumi, 15, true, "Arrotondamento volumi (mc)"),
        codice(113, &R::ArrotondamentoMq, 15, true, "Arrotondamento superfici (mq)"),
        codice(114, &R::ArrotondamentoMetri, 15, true, "Arrotondamento lunghezze (m)"),
        flag(115, &R::PreventiviIvaCompresa, false,
             "Nei \"Preventivi\" indicare gli importi a video e in stampa IVA compresa"),
        testo(116, &R::RicaricoPercento, "Ricarico: percentuale"),
        misura(117, &R::UltimoRestoLarghezza, 0, "Ultimo resto (in mm): Larghezza"),
        misura(118, &R::UltimoRestoAltezza, 0, "Ultimo resto (in mm): Altezza"),
        testo(119, &R::NomeSingolare, "Cambiare il nome al \"Pannello\": singolare"),
        testo(120, &R::NomePlurale, "Cambiare il nome al \"Pannello\": plurale"),
        flag(121, &R::GenereFemminile, false, "Genere"),
        invertito(122, &R::RaggruppaInDxf, false, "raggruppare anche in DXF"),
        intero(123, &R::MisurePezzi, 0, "Misure Pezzi"),
        intero(124, &R::SeparatoreMigliaiaParam, 0, "Separatore delle migliaia"),
        invertito(125, &R::StampaTuttiSintetico, true, "Stampare: in formato sintetico"),
        flag(126, &R::StampaTuttiNote, false, "Stampare: note"),
        invertito(127, &R::StampaTuttiRiferimenti, true, "Stampare: riferimenti"),
        flag(128, &R::StampaTuttiCodiceBarre, false, "Stampare: codice a barre"),
        flag(129, &R::DxfAngoloAssi, false, "Dxf: Angolo assi"),
        testo(130, &R::UmSuperficie, "UM superficie", "mq"),
        testo(131, &R::UmLunghezze, "UM lunghezze", "m"),
        testo(132, &R::UmPezzi, "UM Pezzi e Pannelli", "in/100"),
        reale(133, &R::FattoreConversione, 100000 / 25.4, "Fattore di conversione"),
        flag(134, &R::StampaSingoloCodiceBarre, false, "Stampare nella stampa del singolo pannello: codice a barre"),
        flag(135, &R::StampaSingoloCodici, false, "Stampare nella stampa del singolo pannello: codici"),
        flag(136, &R::StampaSingoloNote, false, "Stampare nella stampa del singolo pannello: note"),
        invertito(137, &R::StampaSingoloRiferimenti, true, "Stampare nella stampa del singolo pannello: riferimenti"),
        flag(138, &R::StampaSingoloSoloPiano, false,
             "Stampare nella stampa del singolo pannello: solo il piano di taglio"),
        invertito(139, &R::StampaSingoloLineaSeparatrice, true,
                  "Stampare nella stampa del singolo pannello: la linea separatrice"),
        intero(140, &R::SpezzettaPezzi, 0, "Spezzettare i pezzi di dimensioni grandi"),
        misura(141, &R::MargineSovrapposizione, 0, "Margine di sovrapposizione fra due pezzi sdoppiati"),
        flag(142, &R::UtilizzoRotoli, false, "Utilizzo di \"Rotoli\""),
        intero(143, &R::DxfVariazioneCaratteri, 0, "Dxf: Aumento / Riduzione caratteri"),
        flag(144, &R::GestioneTolleranza, false, "Gestire la tolleranza produttiva in %"),
        intero(145, &R::TolleranzaPercento, 0, "Tolleranza in %"),
        intero(146, &R::MinimoPianiUguali, 0, "Minimo numero di Piani di Taglio uguali da non eliminare"),
    };
}

// A stored 64-bit value handed to a routine that takes an int; a value out of
// range is no valid code and must not wrap into one.
int comeIntero(int64_t v)
{
    // For example 4294967297 would become 1 in a plain conversion to a 32-bit int and pass for a
    // real code; here it gives -1. The limits themselves are still accepted.
    return (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) ? -1 : int(v);
}

// The thousands separator the file's reals were written with: its own line
// 124, which comes after them. An empty or unreadable line counts as 0, the
// value that line then takes.
int SeparatoreDelFile(const SettingsLineReader& in)
{
    // The value is needed before the first real is converted, so it is looked up ahead of the
    // normal pass over the table, which later reads the same entry into the record as well.
    const QString riga = in.peekLine(124).trimmed();
    if (riga.isEmpty())
        return 0;
    // The error flag is local: a bad separator entry met here is settled by falling back to 0 and
    // is not reported by this function.
    bool errore = false;
    const int64_t v = TestoInt64Err(riga, errore);
    // The range is tested on the 64-bit value, before it is narrowed. "2" gives 2, while "3", "-1"
    // and "abc" all give 0.
    return (errore || v < 0 || v > 2) ? 0 : int(v);
}

// The rules of single lines while a file is read.
void DopoLettura(int riga, rParametriProgramma& p)
{
    // Some of these steps change global state and AllineaMarginiPannelli is not even handed the
    // record, so this routine is meant for a read into Parametri. LeggiParametriInRecord passes
    // its own smaller rule instead.
    switch (riga) {
    // Whatever the file holds in its first entry, the field help ends up switched on.
    case 1: p.HelpCampi = true; break;
    case 23:
        // The record takes back PrecisioneMisure rather than keeping the number from the file, so
        // that record and precision in force agree. A stored 5000000000, for instance, is handed
        // over as -1 and does not stay in the record.
        ImpostaPrecisione(comeIntero(p.DecimaliMisure));
        p.DecimaliMisure = PrecisioneMisure;
        break;
    // Entry 98 is the last of the four panel margins (3, 4, 97 and 98), so by now all of them have
    // been read. Hooking this to an earlier entry would work on a mix of file values and defaults.
    case 98: AllineaMarginiPannelli(); break;
    // Keeps the copy held outside the record in step; ParametriInVigore makes the same assignment
    // for a record that did not come through this read.
    case 146: MinimoPianiUgualiRiepilogo = p.MinimoPianiUguali; break;
    default: break;
    }
}

} // namespace

const SettingsTable<rParametriProgramma>& TabellaParametri()
{
    // Built on the first call and then shared, so the returned reference stays valid for the rest
    // of the run. Since it is built once, it cannot follow ModoBarre, and defaults that depend on
    // the mode are set by the callers.
    static const SettingsTable<rParametriProgramma> tabella = costruisciTabella();
    return tabella;
}

// Resets more than the record: the precision, the report orientation and the state and customer
// data of the quote go back to their starting values too. CaricaParametri begins here, so loading
// a parameter file also clears the quote's customer data.
void ParametriPredefiniti()
{
    SetTableDefaults(TabellaParametri(), Parametri);
    // Must follow the table defaults, which would otherwise put 4 back in either mode.
    Parametri.TipoOttimizzazione = ModoBarre ? 2 : 4;
    // The precision is set first and then read back, so the record shows the value in force. The
    // same pair of steps appears wherever the number of decimals changes.
    ImpostaPrecisione(0);
    Parametri.DecimaliMisure = PrecisioneMisure;
    AllineaMarginiPannelli();
    CopiaMinimiResti();
    OrientamentoReportTesto = 0;
    StatoPreventivo = 1;
    DatiClientePreventivo.clear();
}

// A file that cannot be opened is no error here: nothing is reported and the defaults just applied
// remain. The caller gets no result to tell the two cases apart.
void CaricaParametri(const QString& file)
{
    ParametriPredefiniti();
    SettingsLineReader in(file);
    if (in.isOpen()) {
        // Has to come before the table is read, because the reals of the early entries are
        // converted long before entry 124 is reached.
        in.setRealSeparator(SeparatoreDelFile(in));
        ReadSettingsTable<rParametriProgramma>(TabellaParametri(), Parametri, in, DopoLettura);
        ErroreDatiNumerici(in.errorMark());
    }
    // Already done with the defaults, but the file may have changed the record since, so it is
    // repeated once reading is over. It runs for an unopened file as well.
    CopiaMinimiResti();
    UnitaPredefinite();
    // The program's own separator changes only now, after the whole record is filled. Reading the
    // file relied on the separator given to the reader, not on this variable.
    SeparatoreMigliaia = comeIntero(Parametri.SeparatoreMigliaiaParam);
}

bool SalvaParametri(const QString& file)
{
    // Works on a copy, so that the precision in force goes into the file while Parametri itself is
    // left unchanged. The result is that of the save.
    rParametriProgramma p = Parametri;
    p.DecimaliMisure = PrecisioneMisure;
    return ScriviParametriDaRecord(file, p);
}

// Makes an already filled record the current one, for example one obtained from
// LeggiParametriInRecord. It repeats by hand what DopoLettura and the end of CaricaParametri do
// during a load, so a new value derived from the parameters needs adding in both places. Unlike a
// load, it has no step that resets the quote's state and customer data.
void ParametriInVigore(const rParametriProgramma& p)
{
    // The record is copied first because the calls below that take no argument must find the new
    // values already in place.
    Parametri = p;
    ImpostaPrecisione(comeIntero(p.DecimaliMisure));
    Parametri.DecimaliMisure = PrecisioneMisure;
    AllineaMarginiPannelli();
    CopiaMinimiResti();
    UnitaPredefinite();
    SeparatoreMigliaia = comeIntero(Parametri.SeparatoreMigliaiaParam);
    MinimoPianiUgualiRiepilogo = Parametri.MinimoPianiUguali;
    NomiArticolo();
}

// Fills the caller's record and leaves Parametri and the precision in force alone. The result says
// whether the file could be opened; `errore` says whether reading it left an error mark, so both
// need checking. When it returns false, `p` holds the defaults and `errore` is false. The
// roundings of entries 111 to 114 are skipped by the defaults, so the caller should pass a record
// in which they already have a value.
bool LeggiParametriInRecord(const QString& file, rParametriProgramma& p, bool& errore)
{
    SetTableDefaults(TabellaParametri(), p);
    p.TipoOttimizzazione = ModoBarre ? 2 : 4;
    errore = false;
    SettingsLineReader in(file);
    if (!in.isOpen())
        return false;
    in.setRealSeparator(SeparatoreDelFile(in));
    // The decimals stay as the file gives them, since applying them would change the precision of
    // the whole program. The rule for the first entry is kept, so both ways of reading agree on
    // the field help.
    ReadSettingsTable<rParametriProgramma>(TabellaParametri(), p, in,
                                           [](int riga, rParametriProgramma& r) {
                                               if (riga == 1)
                                                   r.HelpCampi = true;
                                           });
    errore = in.errorMark();
    return true;
}

// Writes the record as given, including its number of decimals; SalvaParametri is the one that
// first puts in the precision in force.
bool ScriviParametriDaRecord(const QString& file, const rParametriProgramma& p)
{
    SettingsLineWriter out;
    // Entries go out in table order, so the table must stay sorted by number for the file to be
    // readable again.
    for (const auto& riga : TabellaParametri())
        WriteSettingLine(riga, p, out);
    // The file name is first used here, after all the lines have been gathered. A false result
    // means the save failed, and it is left to the caller to report it.
    return out.save(file);
}

// The two modes use different extensions, so their parameter sets can share the archive folder
// under the same material name. The declaration of the sets below lists the same two and must be
// changed together with this. No leading point is included.
QString EstensioneParametri() { return ModoBarre ? QStringLiteral("poL") : QStringLiteral("poc"); }

QString FileParametriSistema(bool perScrivere)
{
    const QString nome = ModoBarre ? QStringLiteral("Tg_SysL.dat") : QStringLiteral("Tg_Sys.dat");
    const QString sys = FileSys(nome);
    // Writing always goes to the FileSys location, while reading falls back to the data folder as
    // long as no file exists there. After a first save the FileSys copy is the one read. If
    // neither exists, the data folder path is returned anyway, and CaricaParametri then stays with
    // the defaults.
    return (perScrivere || fileExists(sys)) ? sys : FileDati(nome);
}

QString FileParametriMateriale(const QString& materiale)
{
    // A material "Rovere" gives "Rovere.poc", or "Rovere.poL" with ModoBarre set. The extension is
    // appended and not swapped in, so a point inside the material's name survives: "MDF 2.5"
    // becomes "MDF 2.5.poc".
    return FileArchivi(materiale + u'.' + EstensioneParametri());
}

namespace {

// The program parameters of both modes, and the parameter sets of the
// archive folder (one per material, read at every run when the program
// says so, and the named ones): written only by the parameters dialog, for
// a user with its right, and by the cost window's defaults.
[[maybe_unused]] const rFileImpostazioni& kDichiaratiParametri = DichiaraFileImpostazioni(
    {QStringLiteral("Tg_Sys.dat, Tg_SysL.dat"), QStringLiteral("Parametri del Programma, Prezzi e Analisi Costi"), [] {
         // Lists two names in two folders, four paths in all, because FileParametriSistema may
         // settle on any of them depending on mode and on which files exist. The list is made
         // inside a function so that the folders are looked up when it is called, not during
         // static initialisation, when start-up has not set them yet.
         QStringList r;
         for (const QString nome : {QStringLiteral("Tg_Sys.dat"), QStringLiteral("Tg_SysL.dat")})
             r << FileSys(nome) << FileDati(nome);
         return r;
     }});
// Material names are not known in advance, so this entry gives the archive folder and the two
// extensions instead of single files. The folder is again looked up on demand, since
// Cartelle.Archivi can change after initialisation.
const rFileImpostazioni& kDichiaratiSet = DichiaraFileImpostazioni(
    {QStringLiteral("<materiale>.poc, <materiale>.poL"), QStringLiteral("Parametri del Programma, set di parametri"),
     [] { return QStringList{CartellaArchivi()}; }, {QStringLiteral("poc"), QStringLiteral("poL")},
     QStringLiteral("MEL18")});

} // namespace

// Hands out the reference set during static initialisation, so it must not be called from the
// initialiser of a global in another source file, which might run earlier.
const rFileImpostazioni& SetParametri() { return kDichiaratiSet; }

} // namespace bralvo
