// The materials table: its file with the backups, the normalising load, the
// lookups and the changes that start from the file and end with a save.
#include "materials/materials_table.h"

#include "cutting/availability.h"
#include "cutting/optimisation_input.h"
#include "cutting/plan_lists.h"
#include "cutting/run_random.h"
#include "foundation/file_choice.h"
#include "foundation/file_system.h"
#include "foundation/grid_file.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/settings_register.h"
#include "foundation/settings_startup.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "materials/materials_services.h"

#include <algorithm>

namespace bralvo {

rTabellaMateriali TabellaMateriali;
QString FiltroMaterialiPannelli;

namespace {

constexpr int kRigheRiserva = 300;

int codicePrezzi() { return int(Parametri.ArrotondamentoPrezzi); }

QString fileTabellaModo() { return FileArchivi(QStringLiteral("Materiali.") + EstTabellaMateriali()); }

// The materials table of both modes: written only by its window, for a user
// with its right, and by a run that returns its remnants to it.
[[maybe_unused]] const rFileImpostazioni& kDichiarataTabella = DichiaraFileImpostazioni(
    {QStringLiteral("Materiali.TdM, Materiali.TdB"), QStringLiteral("Tabella dei Materiali, rimanenze di un'ottimizzazione"),
     [] { return QStringList{FileArchivi(QStringLiteral("Materiali.TdM")), FileArchivi(QStringLiteral("Materiali.TdB"))}; }});

// The quantity of a row as the lookups read it: a whole number, 0 when it
// does not read.
int64_t quantita(const StringGrid& g, int riga) { return TestoInt64(g.cell(3, riga)); }

// A result row that carries a stock item's full sizes: a stock row that took
// no part in the run ("-m-") or a material used up (quantity 0).
bool rigaConMisurePiene(const StringGrid& g, int riga)
{
    if (quantita(g, riga) <= 0)
        return true;
    for (int c = 0; c < g.colCount(); ++c)
        if (Pulisci(g.cell(c, riga)) == QLatin1String("-m-"))
            return true;
    return false;
}

// A size text grown by a length in internal units, written back with the
// length format code (a text with no decimals reads as before).
QString misuraPiu(const QString& testo, int64_t aggiunta) { return TestoLunghezzaVuota(MisuraDaTesto(testo) + aggiunta); }

} // namespace

rTabellaMateriali::rTabellaMateriali()
    : Griglia(15, 1 + kRigheRiserva, QStringLiteral("StringGrid1"))
    , CasualeCopie(SemeNuovoRun())
{
    Griglia.TipoGriglia = StringGrid::TipoMateriali;
    LeggiFile = [](StringGrid& g, const QString& file) { return LeggiGriglia(g, file, false, false, 1); };
    MaterialeSelezionato = QStringList(NumeroMaterialeSelezionato, QString());
}

void rTabellaMateriali::Azzera()
{
    Griglia.setColCount(15);
    Griglia.setRowCount(1 + kRigheRiserva);
    AzzeraCelle(Griglia, 0, 0);
    Caricata = false;
    RigheUsate = 0;
    UltimaRigaTrovata = -1;
    FileMateriali.clear();
    FileIlleggibile = false;
    m_fileSegnalato.clear();
    MaterialeSelezionato = QStringList(NumeroMaterialeSelezionato, QString());
    MaterialiConLimiti = false;
    LunghezzaMaterialeCasuale = LarghezzaMaterialeCasuale = 0;
    TotaleRiportato = 0;
}

// ---- File ----

bool rTabellaMateriali::leggiFileModo(const QString& file)
{
    const bool letto = LeggiFile && LeggiFile(Griglia, file);
    // A file that is there but cannot be read is not an empty table: saying
    // nothing and saving over it would lose the whole table.
    const bool esiste = fileExists(FileArchivio(file));
    FileIlleggibile = !letto && esiste;
    if (FileIlleggibile) {
        if (m_fileSegnalato != file)
            MostraErroreTesto(QStringLiteral("Impossibile leggere il file: "), file);
        m_fileSegnalato = file;
    } else {
        m_fileSegnalato.clear();
    }
    return letto;
}

void rTabellaMateriali::CaricaTabellaMateriali(const QString& file)
{
    StringGrid::Batch batch(Griglia);
    ImpostaColonneMateriali(ModoBarre);
    const rColonneMateriali& k = ColonneMateriali;
    Griglia.setCell(0, 0, QStringLiteral("N."));
    Griglia.setCell(1, 0, DFT(QStringLiteral("Materiale")));
    Griglia.setCell(2, 0, DFT(QStringLiteral("Descrizione")));
    Griglia.setColCount(k.NumeroColonne);
    Griglia.setCell(3, 0, DFT(QStringLiteral("Numero")));
    Griglia.setCell(4, 0, TitoloDimensione1());
    if (ModoPannelli) {
        Griglia.setCell(k.Misura2, 0, TitoloDimensione2());
        Griglia.setCell(k.Rotazione, 0, DFT(QStringLiteral("Rotazione")));
        Griglia.setCell(k.LimitiResto, 0, DFT(QStringLiteral("L H")));
        Griglia.setCell(k.Colore, 0, DFT(QStringLiteral("C/V")));
    } else {
        Griglia.setCell(k.LimitiResto, 0, DFT(QStringLiteral("L min")));
        Griglia.setCell(k.Colore, 0, DFT(QStringLiteral("C")));
    }
    Griglia.setCell(k.Prezzo, 0, DFT(QStringLiteral("Prezzo a ")) + UnitaArea());
    Griglia.setCell(k.Fattore, 0, DFT(QStringLiteral("Fattore")));
    Griglia.setCell(k.Prezzo2, 0, DFT(QStringLiteral("Prezzo 2")));
    Griglia.setCell(k.UM2, 0, DFT(QStringLiteral("UM 2")));
    Griglia.setCell(k.Note, 0, DFT(QStringLiteral("Note")));
    Griglia.setCell(k.Priorita, 0, DFT(QStringLiteral("Pr.")));

    FileMateriali = fileTabellaModo();
    const QString daLeggere = Vuoto(file) ? FileMateriali : AggiungiEstensione(file, EstTabellaMateriali());
    if (!leggiFileModo(daLeggere)) {
        AzzeraCelle(Griglia, 1, 0);
        Griglia.setRowCount(1 + kRigheRiserva);
    }
    for (int r = 1; r < Griglia.rowCount(); ++r)
        normalizzaRiga(r);
}

void rTabellaMateriali::normalizzaRiga(int r)
{
    const rColonneMateriali& k = ColonneMateriali;
    StringGrid& g = Griglia;
    const auto riformatta = [&](int colonna, int codice) {
        g.setCell(colonna, r, RiformattaNumero(g.cell(colonna, r), codice));
    };
    g.setCell(0, r, QString::number(r));
    // Every cell as the file will hold it: the writer trims the cells and
    // drops their control characters (a line break in a cell would split the
    // file's lines), so the grid drops them on reading too. Two codes that
    // differ only by such a character are then one code from the start, and
    // a cell holding "N" and a NUL is the "N" it will be written as.
    for (int c = 1; c < g.colCount(); ++c)
        g.setCell(c, r, PulisciControllo(g.cell(c, r)));
    g.setCell(1, r, PulisciMaiuscolo(g.cell(1, r)));
    if (ModoPannelli) {
        g.setCell(k.Rotazione, r, PulisciMaiuscolo(g.cell(k.Rotazione, r)));
        riformatta(k.Misura2, FormatoLunghezze);
    }
    g.setCell(k.Colore, r, PulisciMaiuscolo(g.cell(k.Colore, r)));
    riformatta(3, 1);
    riformatta(k.Priorita, 1);
    riformatta(k.Prezzo, codicePrezzi());
    riformatta(k.Prezzo2, codicePrezzi());
    riformatta(k.Fattore, 26);
    riformatta(4, FormatoLunghezze);
    // Files written before the rotation column kept the rotation letter in
    // the quantity cell, or in the price cell.
    if (ModoPannelli) {
        for (int colonna : {3, k.Prezzo}) {
            const QString lettera = g.cell(colonna, r);
            if (Vuoto(g.cell(k.Rotazione, r)) && (lettera == QLatin1String("N") || lettera == QLatin1String("S"))) {
                g.setCell(k.Rotazione, r, lettera);
                g.setCell(colonna, r, QString());
            }
        }
    }
}

void rTabellaMateriali::CopieTabellaMateriali()
{
    if (!fileExists(FileMateriali))
        return;
    const QString suffisso = ModoBarre ? QStringLiteral("b") : QStringLiteral("m");
    CopiaFile(FileMateriali, ImpostaEstensione(FileMateriali, QStringLiteral("O_") + suffisso.toUpper()));
    CopiaFile(FileMateriali, ImpostaEstensione(FileMateriali, QStringLiteral("S") + suffisso
                                                                 + QString::number(CasualeCopie.Intero(10))));
}

bool rTabellaMateriali::SalvaTabellaMateriali()
{
    if (FileMateriali.isEmpty())
        FileMateriali = fileTabellaModo();
    if (FileIlleggibile)
        return false;
    CopieTabellaMateriali();
    MaiuscoloColonna(Griglia, 1);
    UnisciRigheUguali(Griglia, 3, 1);
    // Rows without a code (merged ones among them) are not written: the rows
    // written are numbered in their order, as the next load numbers them.
    StringGrid scritta = Griglia;
    int numero = 0;
    for (int r = 1; r <= UltimaRigaUsata(scritta, 1); ++r)
        if (NonVuoto(scritta.cell(1, r)))
            scritta.setCell(0, r, QString::number(++numero));
    // The table's own file, whoever asked (the materials window to a user
    // with its right, the return of remnants after a run): the access control
    // keeps it from any name a user types.
    const ProtectedFileWrite propria(FileMateriali);
    if (!SalvaGriglia(scritta, FileMateriali, 1))
        return false;
    // Only now: after a failed write the grid still holds the only copy of
    // the edits, and a reload would throw them away.
    Caricata = false;
    return true;
}

int rTabellaMateriali::CodiceFormatoColonna(int colonna) const
{
    const rColonneMateriali& k = ColonneMateriali;
    if (colonna == 3 || colonna == k.Priorita)
        return 1;
    if (colonna == k.Prezzo || colonna == k.Prezzo2)
        return codicePrezzi();
    if (colonna == k.Fattore)
        return 26;
    return FormatoLunghezze;
}

void rTabellaMateriali::CalcolaPrezzo(int riga)
{
    const rColonneMateriali& k = ColonneMateriali;
    bool errore = false;
    const double prezzo2 = TestoReale(Griglia.cell(k.Prezzo2, riga), errore, codicePrezzi());
    if (!errore && NonZero(prezzo2)) {
        double fattore = TestoReale(Griglia.cell(k.Fattore, riga), errore, 26);
        if (Zero(fattore))
            fattore = 1;
        if (!errore) {
            double prezzo = prezzo2 * fattore;
            Griglia.setCell(k.Prezzo, riga, ArrotondaFormatta(prezzo, false, codicePrezzi()));
        }
    }
    ErroreDatiNumerici(errore);
}

bool rTabellaMateriali::ImportaTabellaMateriali()
{
    const QString est = EstTabellaMateriali();
    const QString backup = ModoBarre ? QStringLiteral("Sb?") : QStringLiteral("Sm?");
    const QString filtro = DFT(QStringLiteral("File tabella Materiali")) + QStringLiteral("|*.") + est + u'|'
        + DFT(QStringLiteral("Salvataggi della Tabella Materiali")) + QStringLiteral("|Materiali.") + backup + u'|'
        + DFT(QStringLiteral("Tabella Materiali versione precedente")) + QStringLiteral("|Materiali.dat");
    if (!ScegliFile(QStringLiteral("File tabella Materiali da Importare"), QString(), fileTabellaModo(),
                    CartellaArchivi(), est, filtro, QString(), false))
        return false;
    CaricaTabellaMateriali(FileScelto);
    return true;
}

bool rTabellaMateriali::EsportaTabellaMateriali()
{
    const QString est = EstTabellaMateriali();
    if (!ScegliFile(QStringLiteral("Nome tabella Materiali su cui Esportare"), QString(), fileTabellaModo(),
                    CartellaArchivi(), est, DFT(QStringLiteral("File tabella Materiali")) + QStringLiteral("|*.") + est,
                    QString(), true))
        return false;
    return SalvaGriglia(Griglia, FileScelto, 1);
}

// ---- Queries ----

void rTabellaMateriali::PreparaTabellaMateriali()
{
    if (Caricata)
        return;
    CaricaTabellaMateriali();
    Caricata = true;
    RigheUsate = UltimaRigaUsata(Griglia, 1);
}

int rTabellaMateriali::rigaMateriale(const QString& codice)
{
    const QString c = PulisciMaiuscolo(codice);
    if (c.isEmpty())
        return -1;
    PreparaTabellaMateriali();
    int prima = -1;
    for (int r = 1; r <= RigheUsate; ++r) {
        if (Griglia.cell(1, r) != c)
            continue;
        if (quantita(Griglia, r) > 0)
            return r;
        if (prima < 0)
            prima = r;
    }
    return prima;
}

QString rTabellaMateriali::CampoMateriale(int colonna, const QString& codice)
{
    UltimaRigaTrovata = rigaMateriale(codice);
    return UltimaRigaTrovata < 0 ? QString() : Griglia.cell(colonna, UltimaRigaTrovata);
}

QString rTabellaMateriali::DescrizioneMateriale(const QString& codice) { return CampoMateriale(2, codice); }

QString rTabellaMateriali::RotazioneMateriale(const QString& codice)
{
    return ModoPannelli ? CampoMateriale(ColonneMateriali.Rotazione, codice) : QString();
}

QString rTabellaMateriali::ColoreMateriale(const QString& codice)
{
    if (!ModoPannelli)
        return {};
    return TestoColore(CodiceColoreVena(CampoMateriale(ColonneMateriali.Colore, codice)));
}

QString rTabellaMateriali::UnitaFattoreMateriale(const QString& codice)
{
    const QString unita = CampoMateriale(ColonneMateriali.UM2, codice);
    if (UltimaRigaTrovata < 0)
        return {};
    return FormaCampo(unita) + Griglia.cell(ColonneMateriali.Fattore, UltimaRigaTrovata);
}

QString rTabellaMateriali::RigheMateriale(const QString& codice)
{
    const QString c = PulisciMaiuscolo(codice);
    if (c.isEmpty())
        return {};
    PreparaTabellaMateriali();
    const int misura2 = ColonneMateriali.Misura2;
    QString risultato;
    for (bool tutte : {false, true}) {
        for (int r = 1; r <= RigheUsate; ++r)
            if (Griglia.cell(1, r) == c && (tutte || quantita(Griglia, r) > 0))
                for (int colonna : {2, 1, 3, 4, misura2})
                    risultato += FormaCampo(Griglia.cell(colonna, r));
        if (!risultato.isEmpty())
            break;
    }
    return risultato;
}

void rTabellaMateriali::MaterialiConLmin()
{
    PreparaTabellaMateriali();
    MaterialiConLimiti = false;
    for (int r = 1; r <= RigheUsate && !MaterialiConLimiti; ++r)
        MaterialiConLimiti = NonVuoto(Griglia.cell(ColonneMateriali.LimitiResto, r));
}

void rTabellaMateriali::svuotaSelezionati()
{
    for (int i : {SelUM2, SelPrezzo2, SelFattore, SelLimitiResto, SelNote})
        MaterialeSelezionato[i].clear();
}

void rTabellaMateriali::DatiMaterialePiano(const rNodoPiano* pannello, QString& prezzo)
{
    prezzo.clear();
    svuotaSelezionati();
    if (!pannello)
        return;
    const int64_t margini2 = ModoPannelli ? Parametri.MargineSopraPannelli + Parametri.MargineSottoPannelli : 0;
    const QString misura1 =
        TestoLunghezza2(pannello->LargNetta + Parametri.MargineSxPannelli + Parametri.MargineDxPannelli);
    const QString misura2 = TestoLunghezza2(pannello->AltzNetta + margini2);
    const QString codice = PulisciMaiuscolo(NomeDaId(pannello->idMat));
    if (codice.isEmpty())
        return;
    PreparaTabellaMateriali();
    const rColonneMateriali& k = ColonneMateriali;
    const auto cerca = [&](bool conMisura1, bool conMisura2) {
        for (int r = 1; r <= RigheUsate; ++r)
            if (Griglia.cell(1, r) == codice && (!conMisura1 || Griglia.cell(4, r) == misura1)
                && (!conMisura2 || Griglia.cell(k.Misura2, r) == misura2))
                return r;
        return -1;
    };
    int riga = ModoPannelli ? cerca(true, true) : -1;
    if (riga < 0)
        riga = cerca(true, false);
    if (riga < 0)
        riga = cerca(false, false);
    if (riga < 0)
        return;
    prezzo = Griglia.cell(k.Prezzo, riga);
    MaterialeSelezionato[SelUM2] = Griglia.cell(k.UM2, riga);
    MaterialeSelezionato[SelPrezzo2] = Griglia.cell(k.Prezzo2, riga);
    MaterialeSelezionato[SelFattore] = Griglia.cell(k.Fattore, riga);
    MaterialeSelezionato[SelLimitiResto] = Griglia.cell(k.LimitiResto, riga);
    MaterialeSelezionato[SelNote] = Griglia.cell(k.Note, riga);
}

void rTabellaMateriali::MaterialeCasuale(QString& codice) { MaterialeCasuale(codice, CasualeRun); }

namespace {

// The rows a random draw can land on: row 0 counts as row 1 and the last row
// of two or more is never drawn.
int ultimaRigaEstraibile(int righeUsate) { return righeUsate <= 1 ? righeUsate : righeUsate - 1; }

} // namespace

bool rTabellaMateriali::rigaEstraibileValida(int riga) const
{
    return !Griglia.cell(1, riga).trimmed().isEmpty() && TestoInt64(Griglia.cell(4, riga)) > 0;
}

bool rTabellaMateriali::MaterialeCasualeDisponibile()
{
    PreparaTabellaMateriali();
    for (int r = 1; r <= ultimaRigaEstraibile(RigheUsate); ++r)
        if (rigaEstraibileValida(r))
            return true;
    return false;
}

void rTabellaMateriali::MaterialeCasuale(QString& codice, GeneratoreCasuale& generatore)
{
    PreparaTabellaMateriali();
    codice.clear();
    LunghezzaMaterialeCasuale = LarghezzaMaterialeCasuale = 0;
    if (RigheUsate <= 0)
        return;
    const auto prendi = [&](int riga) {
        codice = Griglia.cell(1, riga);
        LunghezzaMaterialeCasuale = TestoInt64(Griglia.cell(4, riga));
        LarghezzaMaterialeCasuale = TestoInt64(Griglia.cell(ColonneMateriali.Misura2, riga));
    };
    for (int estrazione = 0; estrazione < 11; ++estrazione) {
        const int riga = std::max<int>(1, int(generatore.Intero(RigheUsate)));
        prendi(riga);
        // A row without a code would give pieces no material to be cut from.
        if (rigaEstraibileValida(riga))
            return;
    }
    // Eleven draws on rows without a code or a length: the first row a draw
    // could have found stands in, rather than a piece of no material or of
    // size 0 that stops the run.
    for (int r = 1; r <= ultimaRigaEstraibile(RigheUsate); ++r)
        if (rigaEstraibileValida(r)) {
            prendi(r);
            return;
        }
}

// ---- Changes ----

int rTabellaMateriali::accodaRiga(const rRigaMateriale& r)
{
    const int riga = UltimaRigaUsata(Griglia, 1) + 1;
    if (riga >= Griglia.rowCount())
        Griglia.setRowCount(riga + 100);
    Griglia.setCell(1, riga, PulisciMaiuscolo(r.Codice));
    Griglia.setCell(2, riga, r.Descrizione);
    Griglia.setCell(3, riga, r.Quantita);
    Griglia.setCell(4, riga, r.Misura1);
    if (ModoPannelli)
        Griglia.setCell(ColonneMateriali.Misura2, riga, r.Misura2);
    // As the next load would: so a later row of the same command compares
    // with the texts the file will hold.
    normalizzaRiga(riga);
    return riga;
}

bool rTabellaMateriali::aggiungiRiga(const rRigaMateriale& r)
{
    const QString codice = PulisciMaiuscolo(r.Codice);
    if (codice.isEmpty())
        return false;
    const int ultima = UltimaRigaUsata(Griglia, 1);
    for (int riga = 1; riga <= ultima; ++riga)
        if (Griglia.cell(1, riga) == codice)
            return false;
    accodaRiga(r);
    return true;
}

bool rTabellaMateriali::aggiornaRiga(const rRigaMateriale& r)
{
    const QString codice = PulisciMaiuscolo(r.Codice);
    const int misura2 = ColonneMateriali.Misura2;
    const int ultima = UltimaRigaUsata(Griglia, 1);
    for (int riga = 1; riga <= ultima; ++riga)
        if (Griglia.cell(1, riga) == codice && Griglia.cell(4, riga) == r.Misura1
            && (!ModoPannelli || Griglia.cell(misura2, riga) == r.Misura2)) {
            Griglia.setCell(3, riga, SommaTesti(Griglia.cell(3, riga), r.Quantita, 1));
            return true;
        }
    accodaRiga(r);
    return false;
}

bool rTabellaMateriali::AggiungiMateriale(const QString& codice, const QString& descrizione, const QString& quantita,
                                          const QString& misura1, const QString& misura2)
{
    return AggiungiMateriali({{codice, descrizione, quantita, misura1, misura2}}) == 1;
}

int rTabellaMateriali::AggiungiMateriali(const std::vector<rRigaMateriale>& righe)
{
    if (std::all_of(righe.begin(), righe.end(), [](const rRigaMateriale& r) { return Vuoto(r.Codice); }))
        return 0;
    CaricaTabellaMateriali();
    if (FileIlleggibile)
        return 0;
    int aggiunti = 0;
    for (const rRigaMateriale& r : righe)
        aggiunti += aggiungiRiga(r) ? 1 : 0;
    if (aggiunti == 0 || !SalvaTabellaMateriali())
        return 0;
    return aggiunti;
}

void rTabellaMateriali::AggiornaMateriale(const QString& codice, const QString& descrizione, const QString& quantita,
                                          int& inseriti, int& aggiornati, const QString& misura1,
                                          const QString& misura2)
{
    AggiornaMateriali({{codice, descrizione, quantita, misura1, misura2}}, inseriti, aggiornati);
}

void rTabellaMateriali::AggiornaMateriali(const std::vector<rRigaMateriale>& righe, int& inseriti, int& aggiornati)
{
    if (std::all_of(righe.begin(), righe.end(), [](const rRigaMateriale& r) { return Vuoto(r.Codice); }))
        return;
    CaricaTabellaMateriali();
    if (FileIlleggibile)
        return;
    int nuovi = 0, precedenti = 0;
    for (const rRigaMateriale& r : righe)
        if (NonVuoto(r.Codice))
            ++(aggiornaRiga(r) ? precedenti : nuovi);
    if (!SalvaTabellaMateriali())
        return;
    inseriti += nuovi;
    aggiornati += precedenti;
}

bool rTabellaMateriali::RimanenzeInTabella(const StringGrid& rimanenze, int64_t margine1a, int64_t margine1b,
                                           int64_t margine2a, int64_t margine2b)
{
    const rColonneMateriali& k = ColonneMateriali;
    Caricata = false;
    PreparaTabellaMateriali();
    if (FileIlleggibile)
        return false;

    const int ultimaRimanenza = UltimaRigaUsata(rimanenze, 3);
    StringGrid aus(rimanenze.colCount(), ultimaRimanenza + 1, QStringLiteral("StringGridAus"));
    for (int r = 0; r <= ultimaRimanenza; ++r)
        for (int c = 0; c < rimanenze.colCount(); ++c)
            aus.setCell(c, r, rimanenze.cell(c, r));
    const int misura2Rimanenze = ColonneGriglie.ColRisMisura2;

    // The table holds sizes with the stock margins, the remnants come net of
    // them; a row that already holds a stock item's sizes keeps them.
    if (Parametri.MargineNelRiporto) {
        const int64_t somma1 = margine1a + margine1b;
        const int64_t somma2 = ModoPannelli ? margine2a + margine2b : 0;
        for (int r = 1; r <= ultimaRimanenza; ++r) {
            if (rigaConMisurePiene(aus, r))
                continue;
            if (somma1 != 0)
                aus.setCell(4, r, misuraPiu(aus.cell(4, r), somma1));
            if (somma2 != 0)
                aus.setCell(misura2Rimanenze, r, misuraPiu(aus.cell(misura2Rimanenze, r), somma2));
        }
    }

    MaiuscoloColonna(Griglia, 1);
    MaiuscoloRighe(aus, 2, ultimaRimanenza);

    int64_t totale = 0;
    for (int r = 1; r <= ultimaRimanenza; ++r) {
        const QString codice = aus.cell(2, r);
        if (Vuoto(codice))
            continue;

        // The attributes of the material, each from the first of its rows
        // that has one.
        struct Attributo {
            int colonna;
            QString valore;
        };
        std::vector<Attributo> attributi;
        for (int c : {k.Prezzo, k.Prezzo2, k.UM2, k.Fattore, k.Note, k.Priorita, k.LimitiResto, k.Colore})
            attributi.push_back({c, QString()});
        QString rotazione;
        const int ultima = UltimaRigaUsata(Griglia, 1);
        for (int t = 1; t <= ultima; ++t) {
            if (Griglia.cell(1, t) != codice)
                continue;
            for (Attributo& a : attributi)
                if (Vuoto(a.valore) && NonVuoto(Griglia.cell(a.colonna, t)))
                    a.valore = Griglia.cell(a.colonna, t);
            if (ModoPannelli && Vuoto(rotazione))
                rotazione = Griglia.cell(k.Rotazione, t);
            if (std::all_of(attributi.begin(), attributi.end(), [](const Attributo& a) { return NonVuoto(a.valore); }))
                break;
        }

        RigaSvuotata = false;
        for (int t = ultima; t >= 1; --t)
            if (Griglia.cell(1, t) == codice)
                EliminaRiga(Griglia, 0, t, 0, false);
        if (RigaSvuotata)
            CompattaGriglia(Griglia);

        for (int q = r; q <= ultimaRimanenza; ++q) {
            if (aus.cell(2, q) != codice)
                continue;
            const int riga = UltimaRigaUsata(Griglia, 1) + 1;
            if (riga >= Griglia.rowCount())
                Griglia.setRowCount(riga + 100);
            Griglia.setCell(0, riga, QString::number(riga));
            Griglia.setCell(1, riga, codice);
            Griglia.setCell(2, riga, aus.cell(1, q));
            Griglia.setCell(3, riga, aus.cell(3, q));
            Griglia.setCell(4, riga, aus.cell(4, q));
            if (ModoPannelli) {
                Griglia.setCell(k.Misura2, riga, aus.cell(misura2Rimanenze, q));
                Griglia.setCell(k.Rotazione, riga, rotazione);
            }
            for (const Attributo& a : attributi)
                Griglia.setCell(a.colonna, riga, a.valore);
            totale += TestoInt64(aus.cell(3, q));
            aus.setCell(2, q, QString());
        }
    }

    if (!SalvaTabellaMateriali()) {
        TotaleRiportato = 0;
        return false;
    }
    TotaleRiportato = totale;
    if (Ultimo.GestioneRimanenze == 1 || Ultimo.GestioneRimanenze == 2)
        Messaggio3(QStringLiteral("Le rimanenze sono state riportare nella Tabella dei Materiali ("),
                   QString::number(totale), QStringLiteral(")"));
    return true;
}

// ---- Free helpers ----

int64_t CodiceColoreVena(const QString& marca)
{
    const QString testo = PulisciMaiuscolo(marca).left(2);
    if (testo == QLatin1String("V"))
        return 16;
    if (testo == QLatin1String("O"))
        return 15;
    return TestoInt64(testo);
}

void InstallaServiziMateriali()
{
    LimitiRestoMateriale = [](const rNodoPiano& pannello, const QString&) {
        QString prezzo;
        TabellaMateriali.DatiMaterialePiano(&pannello, prezzo);
        return FormaCampo(TabellaMateriali.MaterialeSelezionato[SelLimitiResto]);
    };
    DescrizioneMaterialeTabella = [](const QString& materiale) {
        return TabellaMateriali.DescrizioneMateriale(materiale);
    };
    RimanenzeInTabella = [](const StringGrid& rimanenze, int64_t m1a, int64_t m1b, int64_t m2a, int64_t m2b) {
        TabellaMateriali.RimanenzeInTabella(rimanenze, m1a, m1b, m2a, m2b);
    };
}

void InstallaRisposteMateriali()
{
    RotazioneMateriale = [](const QString& materiale) { return TabellaMateriali.RotazioneMateriale(materiale); };
    ColoreMateriale = [](const QString& materiale) { return TabellaMateriali.ColoreMateriale(materiale); };
    UnitaFattoreMateriale = [](const QString& materiale) {
        return TabellaMateriali.UnitaFattoreMateriale(materiale);
    };
}

void CaricaTabellaMateriali()
{
    // Loaded as a lookup loads it, so the used rows counted are this file's,
    // not those of the table of the other mode.
    TabellaMateriali.Caricata = false;
    TabellaMateriali.PreparaTabellaMateriali();
}

} // namespace bralvo
