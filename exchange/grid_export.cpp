// The grid export (see grid_export.h).
#include "exchange/grid_export.h"

#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QDir>

#include <algorithm>

namespace bralvo {

namespace {

// Turns part of a grid into lines of text, delimited or padded to fixed widths, and writes them to
// a file. CopiaEsportazione takes the rows, RigheEsportazione builds the lines from that copy and
// the user's choices without touching the disk, and ScriviEsportazione prepares the folder and
// saves them. The choices are read from and put back into the shared Ultimo and Cartelle.
// ModoBarre selects which set of columns, widths and order is used there, so reading and storing
// must happen in the same mode. EsportaGrigliaSubito runs the whole chain from the saved choices.
constexpr int kSiDefault = 11; // yes letters of an option string that holds none

// Counterpart of campiMultiValore: the values are joined into the one string the settings hold,
// and their order is the column number.
QString rigaMultiValore(const QStringList& valori)
{
    QString testo;
    for (const QString& v : valori)
        testo += FormaCampo(v);
    return testo;
}

QStringList campiMultiValore(QString testo)
{
    QStringList valori;
    // Each EstraiCampo takes its field off the front of the text, which ends the loop; the text is
    // passed by value, so the caller's setting stays whole.
    while (!testo.isEmpty())
        valori << EstraiCampo(testo);
    return valori;
}

// A width or order value read as an integer: `letto` false for a blank cell,
// `errato` for a text that is no number.
int64_t valoreIntero(const QString& testo, bool& letto, bool& errato)
{
    letto = !testo.trimmed().isEmpty();
    if (!letto)
        return 0;
    bool errore = false;
    const int64_t v = TestoInt64Err(testo, errore);
    if (errore) {
        // Only ever set, never cleared: the callers pass one flag for all columns, and a good
        // value must not hide an earlier bad one.
        errato = true;
        letto = false;
        return 0;
    }
    return v;
}

// Creates the folder when missing; with `segnala` a failure names it.
bool cartellaPronta(const QString& cartella, bool segnala)
{
    // No folder given means there is nothing to create, which is no failure.
    if (cartella.trimmed().isEmpty())
        return true;
    const QString percorso = EspandiPercorso(cartella);
    if (segnala)
        return CreaCartella(percorso);
    // An existing folder passes at once; the protection test comes before mkpath, so nothing is
    // created where it refuses.
    return folderExists(percorso) || (!refuseProtectedFile(percorso) && QDir().mkpath(percorso));
}

} // namespace

StringGrid CopiaEsportazione(const StringGrid& sorgente, int colonne, int ultimaRiga, int primaRiga)
{
    const int nColonne = std::clamp(colonne, 1, MaxColonneEsportazione);
    // Rows 2 to 10 give 9 rows; a range that is empty or reversed still gives one, so the copy has
    // at least one cell.
    const int nRighe = std::clamp(ultimaRiga - primaRiga + 1, 1, MaxRigheEsportazione);
    StringGrid copia(nColonne, nRighe);
    // RigheEsportazione needs the kind of grid to tell which columns hold numbers.
    copia.TipoGriglia = sorgente.TipoGriglia;
    const StringGrid::Batch lotto(copia);
    // Source row primaRiga becomes row 0 of the copy, which RigheEsportazione treats as the
    // titles; the caller must therefore start from the title row.
    for (int r = 0; r < nRighe; ++r)
        for (int c = 0; c < nColonne; ++c)
            copia.setCell(c, r, sorgente.cell(c, primaRiga + r));
    return copia;
}

bool ColonnaNumericaEsportazione(int tipoGriglia, int colonna)
{
    if (tipoGriglia < 1 || tipoGriglia > 4)
        return false;
    // These columns are numeric in all four kinds of grid; the others depend on the kind, with 3
    // and 4 sharing the default case below.
    if (colonna == 0 || colonna == 3 || colonna == 4)
        return true;
    const rColonneGriglie& k = ColonneGriglie;
    switch (tipoGriglia) {
    case 1: return colonna == k.ColPanMisura2;
    case 2: return colonna == k.ColOrdMisura2;
    default: return colonna == k.ColRisMisura2 || colonna == k.ColRisMisure || colonna == k.ColRisArticolo;
    }
}

QString NumeroEsportato(const QString& cella, bool decimaliPunto)
{
    QString t = cella;
    if (decimaliPunto) {
        // The points must go before the commas become points, or the decimal point would be lost
        // with the separators: "1.250,5" passes through "1 250,5" and "1 250.5" to "1250.5".
        // Without decimaliPunto only blanks are removed.
        t.replace(u'.', u' ');
        t.replace(u',', u'.');
    }
    t.remove(u' ');
    return t;
}

QString TestoDelimitatore(int indice)
{
    // The saved choice is an index into this table, so its entries cannot change places without
    // altering the meaning of existing settings. The bound below is DelimitatoreInvio, so both
    // must change together.
    static const char* const testi[] = {"", ",", "\t", ";", ":", " ", "$", "#", "@", "|", "*", ""};
    if (indice < 0 || indice > DelimitatoreInvio)
        return {};
    return QString::fromLatin1(testi[indice]);
}

QString NomeFileEsportazione(const QString& titolo) { return SoloAmmessi(titolo) + QStringLiteral(".txt"); }

QString PercorsoEsportazione(const rSceltaEsportazione& s)
{
    QString nome = s.NomeFile.trimmed();
    // An empty path tells the callers that no name was given; they stop there.
    if (nome.isEmpty())
        return {};
    if (PosizioneEstensione(nome) == 0)
        nome += QStringLiteral(".txt");
    return UnisciPercorso(s.Cartella, nome);
}

std::vector<bool> SpunteDaCampi(const QString& campi, int colonne)
{
    // A negative count is raised to 0, since as size_t it would become a huge size. Columns beyond
    // the end of the string stay unticked.
    std::vector<bool> spunte(size_t(std::max(colonne, 0)), false);
    for (int c = 0; c < colonne && c < campi.size(); ++c)
        spunte[size_t(c)] = EVero(QString(campi.at(c)));
    return spunte;
}

QString CampiDaSpunte(const std::vector<bool>& spunte)
{
    QString campi;
    for (bool s : spunte)
        campi += s ? LetteraSi() : QStringLiteral("N");
    return campi;
}

rRigheEsportazione RigheEsportazione(const StringGrid& copia, const rSceltaEsportazione& s)
{
    rRigheEsportazione esito;
    const int ultimaColonna = std::min(copia.lastCol(), UltimaColonnaScritta);
    const int ultimaRiga = copia.lastRow();
    // Row 0 holds the titles, so leaving them out means starting from row 1; the measured widths
    // start there too.
    const int primaRiga = s.NomiCampi ? 0 : 1;
    const std::vector<bool> spunte = SpunteDaCampi(s.Campi, ultimaColonna + 1);
    const bool invio = s.Delimitatore == DelimitatoreInvio;
    const QString delimitatore = TestoDelimitatore(s.Delimitatore);
    const QString qualificatore = s.SeparatoreTesto == 1 ? QStringLiteral("'")
                                : s.SeparatoreTesto == 2 ? QStringLiteral("\"")
                                                         : QString();

    // Field widths.
    std::vector<int64_t> larghezze(size_t(ultimaColonna + 1), 0);
    // With fixed widths a ticked column is never measured narrower than 3 characters.
    for (int c = 0; c <= ultimaColonna; ++c)
        larghezze[size_t(c)] = spunte[size_t(c)] ? 3 : 0;
    if (s.LarghezzaFissa) {
        bool dateLarghezze = false;
        // A single width given for a ticked column turns measuring off for all of them; from then
        // on only the given values count.
        for (int c = 0; c <= ultimaColonna; ++c)
            dateLarghezze = dateLarghezze || (spunte[size_t(c)] && !s.Larghezze.value(c).trimmed().isEmpty());
        for (int c = 0; c <= ultimaColonna; ++c) {
            if (!spunte[size_t(c)])
                continue;
            if (dateLarghezze) {
                bool letto = false;
                larghezze[size_t(c)] = std::max<int64_t>(0, valoreIntero(s.Larghezze.value(c), letto,
                                                                         esito.LarghezzaErrata));
            } else {
                // Measured on the raw cell. The text written later is trimmed and perhaps passed
                // through NumeroEsportato, neither of which lengthens it, so it always fits.
                for (int r = primaRiga; r <= ultimaRiga; ++r)
                    larghezze[size_t(c)] = std::max<int64_t>(larghezze[size_t(c)], copia.cell(c, r).size());
            }
        }
    }

    // The column written at each position: the first whose order value is
    // the position + 1, else the position's own column.
    std::vector<int64_t> ordine(size_t(ultimaColonna + 1), 0);
    for (int c = 0; c <= ultimaColonna; ++c) {
        bool letto = false;
        const int64_t v = valoreIntero(s.Ordine.value(c), letto, esito.OrdineErrato);
        // Positions are searched from 1, so 0 for a blank or unreadable value matches none.
        ordine[size_t(c)] = letto ? v : 0;
    }
    std::vector<int> colonnaInPosizione(size_t(ultimaColonna + 1));
    for (int i = 0; i <= ultimaColonna; ++i) {
        const auto trovata = std::find(ordine.begin(), ordine.end(), int64_t(i) + 1);
        // Order values 2, 1 and blank give 2, 1, 0: position 0 finds 1 in column 1, position 1
        // finds 2 in column 0, and position 2 finds no 3 and keeps column 2. When two columns hold
        // the same value, the first wins.
        colonnaInPosizione[size_t(i)] = trovata != ordine.end() ? int(trovata - ordine.begin()) : i;
    }

    QString riga;
    // Adds one field to the line under construction, which it shares with the loop below.
    auto campo = [&](const QString& valore, int64_t larghezza) {
        if (s.LarghezzaFissa)
            riga += valore.trimmed().leftJustified(qsizetype(larghezza), u' ', true);
        else
            riga += qualificatore + valore + qualificatore;
        if (invio) {
            // With DelimitatoreInvio each field is a line by itself; the line is emptied at once,
            // and the loop adds none at the end of the row.
            esito.Righe << riga;
            riga.clear();
        } else {
            // The delimiter follows every field, the last one included.
            riga += delimitatore;
        }
    };
    for (int r = primaRiga; r <= ultimaRiga; ++r) {
        // The number is the row of the copy, so the first data row is 1 whether or not the titles
        // are written.
        if (!invio && s.NumeroProgressivo)
            campo(r == 0 ? QStringLiteral("N.") : QString::number(r), LarghezzaNumeroProgressivo);
        for (int i = 0; i <= ultimaColonna; ++i) {
            const int c = colonnaInPosizione[size_t(i)];
            // The tick belongs to the column, not to the position it is moved to.
            if (!spunte[size_t(c)])
                continue;
            QString valore = copia.cell(c, r);
            // Titles are names, not numbers.
            if (r > 0 && ColonnaNumericaEsportazione(copia.TipoGriglia, c))
                valore = NumeroEsportato(valore, s.DecimaliPunto);
            campo(valore, larghezze[size_t(c)]);
        }
        // Stands after the ordered columns, outside the ticks and the order values.
        if (s.ColonnaAggiuntiva) {
            if (r == 0)
                campo(QStringLiteral("Info"), LarghezzaTitoloAggiuntivo);
            else
                campo(s.TestoAggiuntivo, LarghezzaTestoAggiuntivo);
        }
        if (!invio) {
            esito.Righe << riga;
            riga.clear();
        }
    }
    return esito;
}

rSceltaEsportazione SceltaEsportazioneSalvata()
{
    const rUltimo& u = Ultimo;
    rSceltaEsportazione s;
    s.Campi = ModoBarre ? u.EsportaCampiBarre : u.EsportaCampiPannelli;
    NormalizzaSN(s.Campi, kSiDefault);
    s.Larghezze = campiMultiValore(ModoBarre ? u.EsportaLunghezzeBarre : u.EsportaLunghezzePannelli);
    s.Ordine = campiMultiValore(ModoBarre ? u.EsportaOrdineBarre : u.EsportaOrdinePannelli);
    s.LarghezzaFissa = u.EsportaLarghezzaFissa;
    // A setting outside the range is brought to its nearest end, so the choice always names an
    // existing qualifier or delimiter.
    s.SeparatoreTesto = int(std::clamp<int64_t>(u.EsportaSeparatoreTesto, 0, 2));
    s.Delimitatore = int(std::clamp<int64_t>(u.EsportaDelimitatore, 0, DelimitatoreInvio));
    s.NumeroProgressivo = u.EsportaNumeroProgressivo;
    s.NomiCampi = u.EsportaNomiCampi;
    s.DecimaliPunto = u.EsportaDecimaliPunto;
    s.Automatico = u.EsportaAutomatico;
    s.ColonnaAggiuntiva = u.EsportaColonnaAggiuntiva;
    s.TestoAggiuntivo = u.EsportaTestoAggiuntivo;
    // NomeFile is not among the saved choices: the caller must set it, or PercorsoEsportazione
    // returns nothing and no file is written.
    s.Cartella = Cartelle.Export;
    return s;
}

void MemorizzaSceltaEsportazione(const rSceltaEsportazione& s)
{
    rUltimo& u = Ultimo;
    (ModoBarre ? u.EsportaCampiBarre : u.EsportaCampiPannelli) = s.Campi;
    (ModoBarre ? u.EsportaLunghezzeBarre : u.EsportaLunghezzePannelli) = rigaMultiValore(s.Larghezze);
    (ModoBarre ? u.EsportaOrdineBarre : u.EsportaOrdinePannelli) = rigaMultiValore(s.Ordine);
    u.EsportaLarghezzaFissa = s.LarghezzaFissa;
    u.EsportaSeparatoreTesto = s.SeparatoreTesto;
    u.EsportaDelimitatore = s.Delimitatore;
    u.EsportaNumeroProgressivo = s.NumeroProgressivo;
    u.EsportaNomiCampi = s.NomiCampi;
    u.EsportaDecimaliPunto = s.DecimaliPunto;
    u.EsportaAutomatico = s.Automatico;
    u.EsportaColonnaAggiuntiva = s.ColonnaAggiuntiva;
    u.EsportaTestoAggiuntivo = s.TestoAggiuntivo;
    // Changes only the settings in memory, and the export folder along with them.
    Cartelle.Export = s.Cartella;
}

bool ScriviEsportazione(const StringGrid& copia, const rSceltaEsportazione& s, bool segnala)
{
    const QString percorso = PercorsoEsportazione(s);
    if (percorso.isEmpty())
        return false;
    const rRigheEsportazione esito = RigheEsportazione(copia, s);
    // A wrong width or order does not stop the export: the width counts as 0 and the column falls
    // back to its place. With segnala false this function shows neither message.
    if (segnala && esito.LarghezzaErrata)
        MostraErrore(QStringLiteral("Dati numerici errati"));
    // The folder must be ready before the file is opened, as it may not exist yet.
    if (!cartellaPronta(s.Cartella, segnala))
        return false;
    const bool scritto = writeTextFile(percorso, esito.Righe);
    if (segnala && esito.OrdineErrato)
        MostraErrore(QStringLiteral("Dati numerici errati"));
    if (segnala && !scritto)
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), percorso);
    return scritto;
}

bool ConfermaFileEsportazione(const rSceltaEsportazione& s)
{
    const QString percorso = findExistingPath(PercorsoEsportazione(s));
    if (percorso.isEmpty())
        return false;
    // A protected file is refused before the overwrite question is asked. ScriviEsportazione asks
    // nothing itself, so a caller that wants the question must come here first.
    return !refuseProtectedFile(percorso) && ConfermaSovrascrittura(percorso);
}

bool EsportaGrigliaSubito(const StringGrid& sorgente, int colonne, int ultimaRiga, int primaRiga,
                          const QString& titolo)
{
    const StringGrid copia = CopiaEsportazione(sorgente, colonne, ultimaRiga, primaRiga);
    rSceltaEsportazione s = SceltaEsportazioneSalvata();
    s.NomeFile = NomeFileEsportazione(titolo);
    // Nobody is asked about an existing file of that name, and the return value is how the caller
    // learns of a failure.
    return ScriviEsportazione(copia, s, false);
}

} // namespace bralvo
