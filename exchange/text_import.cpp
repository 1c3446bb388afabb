// The text import's parameter set and file, its value functions and the run.
#include "exchange/text_import.h"

#include "exchange/grid_export.h"
#include "foundation/dialog_service.h"
#include "foundation/file_system.h"
#include "foundation/grid_ops.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_register.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QFileInfo>

#include <cmath>
#include <optional>
#include <variant>

namespace bralvo {

namespace {

// Closes both blocks of the file: the fixed lines and the field rows. The reader looks for this
// text and does not count the reserved lines before it, so changing it would stop existing files
// from being split correctly.
const QString kMarcaFine = QStringLiteral("##FineDatiParImp##");
const QString kVersione = QStringLiteral("VersBRV_27.09_2013");
// The count includes column 1, the row number, which is not stored: a field takes five lines in
// the file, for columns 2 to 6. The reader's table of five cell pointers depends on this limit.
constexpr int kColonneFile = 6; // C: the field-grid columns less the row number
// Filler lines of "0" written before each end marker. The reader passes over them up to the
// marker, so their number can change without making older files unreadable.
constexpr int kRiservate = 30;
constexpr int kAggiuntaRighe = 300;
// Sizes and the factor are read with all their decimals (code 26), so that
// 1234,5 times 10 is 12345 and not 12350.
constexpr int kCodiceLettura = 26;

// Keeps a value on one line. A line break or tab left inside a value would add a line to the file
// and shift the values after it, since they are known by their position alone. Outer blanks are
// lost too.
QString senzaControlli(const QString& testo)
{
    QString r;
    for (QChar c : testo)
        if (c.unicode() >= 32)
            r += c;
    return r.trimmed();
}

// ---- The file's fixed lines, declared once for the reader and the writer ----

struct Indice {
    // The member and its number of choices go together, so the reader can bring a stored index
    // into 0 to voci - 1 without a separate table of limits.
    int rParametriImport::*campo;
    int voci;
};
using Valore = std::variant<QString rParametriImport::*, int rParametriImport::*, bool rParametriImport::*, Indice>;

// Lines 4 to 20, in file order.
const std::vector<Valore>& righeFisse()
{
    // The order of this list is the file format: reader and writer both walk it, and the member's
    // type picks the conversion. Inserting or moving an entry shifts the lines that follow and
    // makes existing files load into the wrong members.
    static const std::vector<Valore> righe{
        &rParametriImport::FileTesto,
        Indice{&rParametriImport::Qualificatore, 4},
        Indice{&rParametriImport::Layout, 2},
        Indice{&rParametriImport::Delimitatore, 12},
        &rParametriImport::RigheDaSaltare,
        &rParametriImport::RighePerRecord,
        &rParametriImport::Conferma,
        &rParametriImport::Salta,
        &rParametriImport::Anteprima,
        &rParametriImport::NomiPrimaRiga,
        &rParametriImport::CaricaAuto,
        &rParametriImport::MarcaRot,
        &rParametriImport::SoloNonZero,
        &rParametriImport::Fattore,
        &rParametriImport::Migliaia,
        &rParametriImport::SoloNumeri,
        &rParametriImport::MarcaBordi,
    };
    return righe;
}

// Sets the flag on failure and leaves it alone on success, so one flag can collect the errors of a
// whole file and be reported once. A line that is no number counts as 0.
int leggiIntero(const QString& riga, bool& errore)
{
    bool e = false;
    const int64_t v = TestoInt64Err(riga.trimmed(), e);
    if (e) {
        errore = true;
        return 0;
    }
    // Clamping before the cast keeps a huge number from wrapping round: 5000000000 becomes
    // 2147483647.
    return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Consumes lines up to and including the marker. Without a marker it runs to the end of the file
// and returns false; the loader then finds no more rows and leaves the fields empty.
bool saltaAFine(TextFileReader& f)
{
    while (!f.atEnd())
        if (f.readLine().trimmed() == kMarcaFine)
            return true;
    return false;
}

// Both options work on the text before it is converted. With both on, "1.234,50 mm" becomes
// "1234,50". The second option keeps digits and commas alone, so points, signs and units go even
// when the first is off.
QString testoNumero(const QString& testo, bool migliaia, bool soloNumeri)
{
    QString v = testo;
    if (migliaia)
        v.remove(u'.');
    if (soloNumeri) {
        QString r;
        for (QChar c : v)
            if ((c >= u'0' && c <= u'9') || c == u',')
                r += c;
        v = r;
    }
    return v;
}

} // namespace

// ---- Target fields ----

std::vector<rCampoImport> CampiImportazione(bool pannelli)
{
    const rColonneGriglie& k = ColonneGriglie;
    // The index in this list, not the grid column, ties a field to its row in the parameter set,
    // so the order here must match the order in which the rows are saved. Column 0 is left out,
    // and the tests run from the fixed first four columns to the mode-dependent ones, with notes
    // as the remainder.
    std::vector<rCampoImport> campi;
    const int colonne = pannelli ? k.NumColPan : k.NumColOrd;
    for (int c = 1; c < colonne; ++c) {
        rCampoImport f;
        f.Colonna = c;
        if (c == 1) {
            f.Ruolo = RuoloCampo::Riferimento;
            f.Nome = DFT(pannelli ? QStringLiteral("Descrizione") : QStringLiteral("Riferimento"));
        } else if (c == 2) {
            f.Ruolo = RuoloCampo::Materiale;
            f.Nome = DFT(QStringLiteral("Materiale"));
        } else if (c == 3) {
            f.Ruolo = RuoloCampo::Numero;
            f.Nome = DFT(QStringLiteral("Numero"));
        } else if (c == 4) {
            f.Ruolo = RuoloCampo::Misura1;
            f.Nome = TitoloDimensione1();
        } else if (ModoPannelli && c == (pannelli ? k.ColPanMisura2 : k.ColOrdMisura2)) {
            f.Ruolo = RuoloCampo::Misura2;
            f.Nome = TitoloDimensione2();
        } else if (pannelli && c == k.ColPanPr) {
            f.Ruolo = RuoloCampo::Priorita;
            f.Nome = DFT(QStringLiteral("Pr."));
        } else if (!pannelli && c == k.ColOrdColore) {
            f.Ruolo = RuoloCampo::Colore;
            f.Nome = DFT(QStringLiteral("Colore"));
        } else if (!pannelli && ModoPannelli && c == k.ColOrdRot) {
            f.Ruolo = RuoloCampo::Rotazione;
            f.Nome = DFT(QStringLiteral("Rot"));
        } else {
            f.Ruolo = RuoloCampo::Note;
            f.Nome = DFT(QStringLiteral("Note"));
        }
        // Marks the fields whose text goes through number cleaning in ConvertiValoreCampo; the
        // others reach the table as read.
        f.Numerico = f.Ruolo == RuoloCampo::Numero || f.Ruolo == RuoloCampo::Misura1 || f.Ruolo == RuoloCampo::Misura2;
        campi.push_back(f);
    }
    // The four edge fields have no column of their own (0) and must stay last, in the order top,
    // bottom, right, left: the run cuts four entries off the end of the list and hands them to
    // CodiceBordi by position.
    if (!pannelli && ModoPannelli && Parametri.GestioneBordatura)
        for (const char* nome : {"Bordo/Sup", "Bordo/Inf", "Bordo/Dx", "Bordo/Sx"})
            campi.push_back({DFT(QString::fromLatin1(nome)), 0, RuoloCampo::Bordo, false});
    return campi;
}

// ---- Parameter set and file ----

rParametriImport ParametriImportNuovi(int campi)
{
    rParametriImport p;
    rRigaCampo riga;
    riga.Leggi = LetteraSi();
    // A negative count gives an empty set instead of a huge size after the cast.
    p.Campi.assign(size_t(std::max(campi, 0)), riga);
    return p;
}

namespace {

// The import parameters of the data folder, read by the import window and,
// at every start when the last-run state says so, by the start-up import:
// written only by the import window.
const rFileImpostazioni& kDichiaratiParametriImport = DichiaraFileImpostazioni(
    {QStringLiteral("<nome>.fpi, <nome>.fpL"), QStringLiteral("Importazione, Salva"),
     [] { return QStringList{Cartelle.Dati}; }, {QStringLiteral("fpi"), QStringLiteral("fpL")},
     QStringLiteral("ImpDtPan")});

} // namespace

const rFileImpostazioni& ParametriImportDichiarati() { return kDichiaratiParametriImport; }

// Loading by name and saving both take their path from here, so they agree on it. The working mode
// picks the extension, so one name stands for two separate files, one in bar mode and one
// otherwise.
QString FileParametriImport(const QString& nome)
{
    const QString base = NomeSenzaEstensione(nome.trimmed());
    return FileDati(base + u'.' + (ModoBarre ? QStringLiteral("fpL") : QStringLiteral("fpi")));
}

bool CaricaParametriImport(const QString& nome, rParametriImport& p)
{
    return CaricaFileParametriImport(FileParametriImport(nome), p);
}

// The caller must size p.Campi beforehand: rows are filled in, not added. If the file does not
// open, p stays as it was and the result is false. Values that are no numbers do not make the load
// fail; they are reported once at the end and the result is still true.
bool CaricaFileParametriImport(const QString& file, rParametriImport& p)
{
    TextFileReader f;
    if (!f.open(file)) {
        FinestraAvviso(QString(), DFT(QStringLiteral("Attenzione! Parametri d'importazione non trovati (")) + file
                                      + u')');
        return false;
    }
    bool errore = false;
    f.readLine(); // version marker
    const int righe = leggiIntero(f.readLine(), errore);
    const int colonne = leggiIntero(f.readLine(), errore);
    const rParametriImport predefiniti;
    for (const Valore& v : righeFisse()) {
        const QString riga = f.readLine();
        std::visit(
            [&](auto&& campo) {
                using T = std::decay_t<decltype(campo)>;
                if constexpr (std::is_same_v<T, QString rParametriImport::*>) {
                    p.*campo = senzaControlli(riga);
                } else if constexpr (std::is_same_v<T, int rParametriImport::*>) {
                    p.*campo = leggiIntero(riga, errore);
                } else if constexpr (std::is_same_v<T, bool rParametriImport::*>) {
                    p.*campo = leggiIntero(riga, errore) > 0;
                } else {
                    // An index outside its group (a damaged file) is the
                    // group's default rather than an item that is not there.
                    const int i = leggiIntero(riga, errore);
                    // With 12 choices a stored 14 becomes 14 % 12 = 2, while -1 takes the default.
                    p.*(campo.campo) = i < 0 ? predefiniti.*(campo.campo) : i % campo.voci;
                }
            },
            v);
    }
    saltaAFine(f);
    // Blanks the rows first, so fields the file does not cover end up empty instead of keeping
    // values from an earlier load. The five strings are given explicitly so that no default of the
    // row type comes in.
    for (rRigaCampo& r : p.Campi)
        r = rRigaCampo{QString(), QString(), QString(), QString(), QString()};
    // The rows stop at the end of the file, whatever count the file claims.
    for (int r = 0; r < righe && !f.atEnd(); ++r) {
        for (int c = 2; c <= colonne && !f.atEnd(); ++c) {
            const QString valore = senzaControlli(f.readLine());
            // The line has already been read at this point. Surplus rows and columns must be
            // consumed before being passed over, or the next cell would receive their text. The
            // column test also keeps the index into the pointer table below 5.
            if (r >= int(p.Campi.size()) || c > kColonneFile)
                continue;
            rRigaCampo& riga = p.Campi[size_t(r)];
            // Must list the cells in the same order as the writer in SalvaParametriImport; column
            // 2 of the file is the first entry.
            QString* celle[] = {&riga.Posizione, &riga.Lunghezza, &riga.Leggi, &riga.Inizializza, &riga.Valore};
            *celle[c - 2] = valore;
        }
    }
    saltaAFine(f);
    ErroreDatiNumerici(errore);
    return true;
}

bool SalvaParametriImport(const QString& nome, const rParametriImport& p)
{
    const QString file = FileParametriImport(nome);
    // The three head lines: version, number of field rows, number of columns. The loader discards
    // the first and uses the other two as loop limits.
    QStringList linee{kVersione, QString::number(p.Campi.size()), QString::number(kColonneFile)};
    for (const Valore& v : righeFisse())
        std::visit(
            [&](auto&& campo) {
                using T = std::decay_t<decltype(campo)>;
                if constexpr (std::is_same_v<T, QString rParametriImport::*>)
                    linee << senzaControlli(p.*campo);
                else if constexpr (std::is_same_v<T, int rParametriImport::*>)
                    linee << QString::number(p.*campo);
                else if constexpr (std::is_same_v<T, bool rParametriImport::*>)
                    linee << (p.*campo ? QStringLiteral("1") : QStringLiteral("0"));
                else
                    linee << QString::number(p.*(campo.campo));
            },
            v);
    const auto riservate = [&linee] {
        for (int i = 0; i < kRiservate; ++i)
            linee << QStringLiteral("0");
        linee << kMarcaFine;
    };
    riservate();
    for (const rRigaCampo& r : p.Campi)
        for (const QString* cella : {&r.Posizione, &r.Lunghezza, &r.Leggi, &r.Inizializza, &r.Valore})
            linee << senzaControlli(*cella);
    riservate();
    // Constructed before the write and alive until the function returns, so its scope covers
    // writeTextFile.
    const ProtectedFileWrite propria(FileDi(kDichiaratiParametriImport));
    if (!writeTextFile(file, linee)) {
        Errore(DFT(QStringLiteral("Nel salvataggio dei parametri d'importazione (")) + file + u')');
        return false;
    }
    return true;
}

// ---- One value ----

QString CampoDelimitato(const QString& record, int posizione, const QString& delimitatore)
{
    // The whole record is split: a field far along a long record is kept.
    return posizione <= 0 ? QString() : CampoSep(record, delimitatore, posizione - 1);
}

// The codes are 0 for no marks, 1 for single, 2 for double and 3 for both. Marks are removed
// wherever they stand, not just at the ends of a field: with code 3, 5'10" becomes 510. In fixed
// layout this also moves the characters behind them, so positions count from the text without
// marks.
QString TogliQualificatori(const QString& record, int qualificatore)
{
    QString r = record;
    if (qualificatore == 1 || qualificatore == 3)
        r.remove(u'\'');
    if (qualificatore == 2 || qualificatore == 3)
        r.remove(u'"');
    return r;
}

// Looks at the first letter alone, in either case. "S" counts as yes whatever the current
// language, next to that language's own letter, so a set saved with "S" still works after a
// language change.
bool FlagCampo(const QString& cella)
{
    const QString c = cella.trimmed().left(1).toUpper();
    return !c.isEmpty() && (c == QLatin1String("S") || c == LetteraSi().left(1).toUpper());
}

rImportazione::rImportazione(const rParametriImport& parametri, std::vector<rCampoImport> campi, bool automatico)
    : P(parametri)
    , Campi(std::move(campi))
    , Automatico(automatico)
{
    for (size_t i = 0; i < Campi.size(); ++i) {
        const rRigaCampo r = i < P.Campi.size() ? P.Campi[i] : rRigaCampo{};
        // A field is read when it is flagged and has both a position and a length. Failing that,
        // it may take its fixed value in each record; reading wins when both are set up. Deciding
        // this once here keeps m_letti and m_assegnati parallel to Campi.
        const bool letto = FlagCampo(r.Leggi) && !r.Posizione.trimmed().isEmpty() && !r.Lunghezza.trimmed().isEmpty();
        m_letti.push_back(letto);
        m_assegnati.push_back(!letto && FlagCampo(r.Inizializza) && !r.Valore.isEmpty());
    }
    if (!P.Fattore.trimmed().isEmpty()) {
        bool errore = false;
        m_fattore = TestoReale(P.Fattore.trimmed(), errore, kCodiceLettura);
        if (errore) {
            ErroreNumerico = true;
            // A factor that is no number becomes 0, which ConvertiValoreCampo takes as no factor:
            // sizes come in unscaled and the error is reported when the run ends.
            m_fattore = 0;
        }
    }
}

QString rImportazione::delimitatore() const
{
    // With one field per line, the run joins the lines of a record with tabs, so splitting at tabs
    // makes field n the n-th line of the record.
    if (P.Delimitatore == DelimitatoreRigaPerCampo)
        return QStringLiteral("\t");
    return TestoDelimitatore(P.Delimitatore);
}

// Gives the first field with the role, or -1. ValoreCampo answers an empty text for -1, so the run
// can pass the result on without testing it.
int rImportazione::RigaRuolo(RuoloCampo ruolo) const
{
    for (size_t i = 0; i < Campi.size(); ++i)
        if (Campi[i].Ruolo == ruolo)
            return int(i);
    return -1;
}

// One edge field that is read from the file is enough; edges with just a fixed value do not count.
// The answer decides whether the run folds the edges into the reference.
bool rImportazione::BordiInUso() const
{
    for (size_t i = 0; i < Campi.size(); ++i)
        if (Campi[i].Ruolo == RuoloCampo::Bordo && m_letti[i])
            return true;
    return false;
}

QString rImportazione::ValoreCampo(int riga)
{
    if (riga < 0 || riga >= int(Campi.size()))
        return {};
    const rRigaCampo& r = P.Campi[size_t(riga)];
    // A fixed value is returned as it stands, before any length check or cleaning.
    if (m_assegnati[size_t(riga)])
        return r.Valore;
    if (!m_letti[size_t(riga)])
        return {};
    bool errore = false;
    const int64_t lunghezza = TestoInt64Err(r.Lunghezza.trimmed(), errore);
    if (errore) {
        // Unattended, nobody can answer: the value stays empty, as after OK.
        // Once told to go on, the run does not ask again for every value.
        if (!Automatico && !m_continua) {
            if (!dialogs().confirm(DFT(QStringLiteral("Errore nei dati numerici, continuo")))) {
                // Ends the whole run, not just this field: the record loop and the field loop both
                // test the flag.
                StopNumerico = true;
                return {};
            }
            m_continua = true;
        }
        return {};
    }
    if (lunghezza <= 0)
        return {};
    std::vector<int> posizioni;
    // A position may name several fields, such as "2+5". Parts that are no number or are below 1
    // are dropped, and the rest are joined in the order written.
    for (const QString& parte : r.Posizione.split(u'+')) {
        bool e = false;
        const int64_t n = TestoInt64Err(parte.trimmed(), e);
        if (!e && n > 0)
            posizioni.push_back(int(std::min<int64_t>(n, INT32_MAX)));
    }
    QString valore;
    if (P.Layout == LayoutFisso) {
        const QStringList parti = r.Posizione.split(u'+');
        bool e = false;
        const int64_t n = TestoInt64Err(parti.first().trimmed(), e);
        // Positions count characters from 1: position 5 and length 3 on "ABCDEFGH" give mid(4, 3),
        // "EFG". Here just the first part of a position with "+" is used.
        if (!e && n > 0)
            valore = Record.mid(qsizetype(n - 1), qsizetype(lunghezza));
    } else {
        // For a field that is read, the fixed value serves as the separator between parts. If
        // field 2 is 600 and field 5 is 400, with value "x", "2 + 5" gives "600 x 400" and "2+5"
        // gives "600x400". With no value the spaced form puts one blank between them and the tight
        // form nothing.
        const bool spaziato = r.Posizione.contains(QLatin1String(" + "));
        QString separatore;
        if (spaziato)
            separatore = r.Valore.isEmpty() ? QStringLiteral(" ") : u' ' + r.Valore + u' ';
        else
            separatore = r.Valore;
        const QString d = delimitatore();
        for (size_t i = 0; i < posizioni.size(); ++i) {
            // The length limits each part separately, not the joined text.
            valore += CampoDelimitato(Record, posizioni[i], d).left(qsizetype(lunghezza));
            if (i + 1 < posizioni.size())
                valore += separatore;
        }
    }
    valore = Pulisci(valore);
    // The file's mark is turned into the table's own yes letter. An empty mark must be tested
    // first, since each text contains the empty string and would otherwise count as marked.
    if (Campi[size_t(riga)].Ruolo == RuoloCampo::Rotazione)
        valore = !P.MarcaRot.isEmpty() && valore.contains(P.MarcaRot) ? LetteraSi() : QStringLiteral(" ");
    return valore;
}

QString rImportazione::ConvertiValoreCampo(int riga, const QString& valore)
{
    if (riga < 0 || riga >= int(Campi.size()) || !Campi[size_t(riga)].Numerico)
        return valore;
    QString v = testoNumero(valore, P.Migliaia, P.SoloNumeri);
    const RuoloCampo ruolo = Campi[size_t(riga)].Ruolo;
    // A quantity is cleaned but not scaled; the factor applies to the two sizes alone.
    if (ruolo != RuoloCampo::Misura1 && ruolo != RuoloCampo::Misura2)
        return v;
    // Treats a factor of practically zero as none, which covers both a zero entered by hand and
    // the 0 set by the constructor after an error. Multiplying by it would wipe out the sizes.
    if (std::abs(m_fattore) > 0.00005) {
        bool errore = false;
        const double x = TestoReale(v, errore, kCodiceLettura);
        if (errore) {
            ErroreNumerico = true;
            return v;
        }
        return FormattaNumero(FormatoLunghezze, true, x * m_fattore);
    }
    // A size lands in the table as a typed one does once its cell is left,
    // so both read alike in one column. One that is no number stays as read:
    // the totals report it, and a file of many rows raises no box per cell.
    return RiformattaSeNumero(v, FormatoLunghezze);
}

// Letters stand for edged sides: L top, H right, l bottom, h left. "P12" with top and right marked
// gives "P12 #LH". All four sides give the plain reference, and none gives "P12 #N", which is also
// the result when the mark is empty.
QString CodiceBordi(const QString& riferimento, const QString& sup, const QString& inf, const QString& dx,
                    const QString& sx, const QString& marca)
{
    QString r = riferimento;
    const qsizetype cancelletto = r.indexOf(u'#');
    if (cancelletto >= 0) {
        // A code already present in the reference, from "#" to the next blank, is taken out first,
        // so the result carries the code worked out from the edge columns.
        const QString parola = r.mid(cancelletto).split(u' ', Qt::SkipEmptyParts).value(0);
        if (!parola.isEmpty())
            r.remove(parola);
    }
    r = r.trimmed();
    const auto bordato = [&marca](const QString& v) { return !marca.isEmpty() && v.contains(marca); };
    const bool l = bordato(sup), h = bordato(dx), li = bordato(inf), hi = bordato(sx);
    if (l && h && li && hi)
        return r;
    if (!l && !h && !li && !hi)
        return r + QStringLiteral(" #N");
    QString lettere;
    if (l)
        lettere += u'L';
    if (h)
        lettere += u'H';
    if (li)
        lettere += u'l';
    if (hi)
        lettere += u'h';
    return r + QStringLiteral(" #") + lettere;
}

bool RiconosciNomiCampi(const QStringList& nomi, const std::vector<rCampoImport>& campi,
                        std::vector<rRigaCampo>& righe)
{
    // Old positions go even when no heading is recognised, so a caller that wants to keep them on
    // a false result must save them beforehand.
    for (rRigaCampo& r : righe)
        r.Posizione.clear();
    bool trovato = false;
    for (int k = 0; k < nomi.size(); ++k) {
        const QString nome = nomi[k].trimmed().toUpper();
        if (nome.isEmpty())
            continue;
        // Quantities and references are known by their role, whatever the
        // row is called in the table and the language: the stock's first
        // row is its description.
        std::optional<RuoloCampo> ruolo;
        if (nome.contains(QLatin1String("QUANTIT")) || nome.contains(QLatin1String("Q.T")))
            ruolo = RuoloCampo::Numero;
        else if (nome.contains(QLatin1String("RIFERIMENT")) || nome.contains(QLatin1String("DESCRIZ")))
            ruolo = RuoloCampo::Riferimento;
        // A role match ignores the field's name; without a role the whole name must match, in
        // either case. For the headings "Materiale", "Q.tà" the material row gets position 1 and
        // the quantity row 2. If two headings fit one field, the later one stays.
        for (size_t i = 0; i < campi.size() && i < righe.size(); ++i)
            if (ruolo ? campi[i].Ruolo == *ruolo : campi[i].Nome.toUpper() == nome) {
                righe[i].Posizione = QString::number(k + 1);
                trovato = true;
                break;
            }
    }
    return trovato;
}

void SaltaRigaNomi(rParametriImport& p, int riga)
{
    const int gia = p.Salta ? p.RigheDaSaltare : 0;
    p.Salta = true;
    p.RigheDaSaltare = std::max(gia, riga);
}

// Resolves links and relative parts so that two spellings of one file compare equal. The canonical
// path is empty for a file that does not exist, hence the absolute one. Lists given to
// ScritturaParametriConsentita must hold paths made here.
QString FileNoto(const QString& file)
{
    const QFileInfo f(file);
    const QString canonico = f.canonicalFilePath();
    return canonico.isEmpty() ? f.absoluteFilePath() : canonico;
}

bool ScritturaParametriConsentita(const QString& file, const QStringList& noti)
{
    if (!fileExists(file) || noti.contains(FileNoto(file)))
        return true;
    return ConfermaSovrascrittura(file);
}

// Removes marks and splits just as the run does, so entry k - 1 shows what position k will read.
// The list has 150 entries whatever the length of the line.
QStringList CampiRiga(const QString& riga, const rParametriImport& p)
{
    const QString record = TogliQualificatori(riga, p.Qualificatore);
    const QString d = p.Delimitatore == DelimitatoreRigaPerCampo ? QStringLiteral("\t")
                                                                   : TestoDelimitatore(p.Delimitatore);
    QStringList r;
    for (int k = 1; k <= 150; ++k)
        r << CampoDelimitato(record, k, d);
    return r;
}

// ---- The file ----

QString PercorsoFileTesto(const QString& nome)
{
    // A relative name is taken from the data folder, not from the current directory. An empty name
    // stays empty and does not turn into the folder itself.
    const QString n = nome.trimmed();
    if (n.isEmpty())
        return {};
    return QFileInfo(n).isAbsolute() ? n : FileDati(n);
}

namespace {

int righePerRecord(const rParametriImport& p)
{
    // At least 1, because the run reads this many lines per record: with 0 its loop would not move
    // forward in the file.
    if (p.Layout == LayoutDelimitato && p.Delimitatore == DelimitatoreRigaPerCampo)
        return std::max(1, p.RighePerRecord);
    return 1;
}

} // namespace

// Returns -1 when the file cannot be opened or has an overlong line, which sets a failure apart
// from 0 records. The division drops an incomplete last record: 103 lines less 3 skipped, at 4
// lines each, give 25. The interval is not taken into account.
int ContaRecord(const rParametriImport& p)
{
    LineStream f;
    if (!f.open(PercorsoFileTesto(p.FileTesto)))
        return -1;
    qint64 righe = 0;
    QString riga;
    while (f.next(riga))
        ++righe;
    if (f.tooLong())
        return -1;
    if (p.Salta)
        righe -= p.RigheDaSaltare;
    const int perRecord = p.Layout == LayoutDelimitato && p.Delimitatore == DelimitatoreRigaPerCampo
        ? p.RighePerRecord
        : 1;
    if (perRecord <= 0)
        return 0;
    return int(std::max<qint64>(0, righe / perRecord));
}

// ---- The run ----

bool QuantitaNulla(const QString& numero, const QString& misura1, const QString& misura2)
{
    // One zero factor is enough to make the product zero. In panel mode 4 x 1000 x 0 counts as
    // nothing, while in the other modes the second size is ignored and the same row counts.
    // Working in double keeps the product of large sizes from being formed in integers.
    double prodotto = double(MisuraDaTesto(numero)) * double(MisuraDaTesto(misura1));
    if (ModoPannelli)
        prodotto *= double(MisuraDaTesto(misura2));
    return std::abs(prodotto) <= 0.00005;
}

QString MotivoNessunaRiga(const rImportazione& imp, int recordConDati)
{
    bool campi = false;
    for (int k = 0; k < int(imp.Campi.size()); ++k)
        campi = campi || imp.Letto(k) || imp.Assegnato(k);
    // The missing setup is named first, because without any field the number of records says
    // nothing useful. The texts are returned untranslated; the caller passes them through DFT.
    if (!campi)
        return QStringLiteral("Nessuna posizione dei campi impostata");
    if (recordConDati == 0)
        return QStringLiteral("Nessun record letto");
    return QStringLiteral("Nessun record con dati da importare");
}

QString TestoLetture(int letti)
{
    return DFT(QStringLiteral("Lette N. di righe")) + QStringLiteral(": ") + QString::number(letti);
}

rEsitoImportazione EseguiImportazione(StringGrid& g, const rParametriImport& p, const QString& didascalia,
                                      bool automatico, const rOsservaImportazione& osserva)
{
    rEsitoImportazione esito;
    const auto risultato = [&](const QString& riga) {
        esito.Risultati << riga;
        if (osserva.Risultato)
            osserva.Risultato(riga);
    };
    const bool monitora = !automatico && (p.Conferma || p.Monitorare) && osserva.Record;
    const bool pannelli = g.TipoGriglia == StringGrid::TipoPannelli;
    rImportazione imp(p, CampiImportazione(pannelli), automatico);
    // Without a file name the run ends quietly, before any message or change to the grid.
    if (p.FileTesto.trimmed().isEmpty())
        return esito;
    const QString nome = PercorsoFileTesto(p.FileTesto);
    LineStream f;
    // The common ending of the exits from here on: it reports number errors collected during the
    // run in one go and then compacts the grid. A new early return must call it too.
    const auto fine = [&] {
        ErroreDatiNumerici(imp.ErroreNumerico);
        CompattaGriglia(g);
    };
    if (!f.open(nome)) {
        Errore(DFT(QStringLiteral("Nell'apertura del file ")) + p.FileTesto);
        fine();
        return esito;
    }
    const bool bordi = imp.BordiInUso();
    const int campi = int(imp.Campi.size()) - (bordi ? 4 : 0);
    const int rigaRif = imp.RigaRuolo(RuoloCampo::Riferimento);
    const int rigaMat = imp.RigaRuolo(RuoloCampo::Materiale);
    const int lunghezzaIntervallo = p.IntervalloA - p.IntervalloDa + 1;
    risultato(DFT(QStringLiteral("Inizio")) + QStringLiteral(" - ") + didascalia);

    QString riga;
    int daSaltare = p.Salta ? p.RigheDaSaltare : 0;
    // With 2 lines to skip and an interval from 11 to 20, 2 + 10 = 12 lines are passed over, and
    // the run stops after 20 - 11 + 1 = 10 records.
    if (p.Intervallo)
        daSaltare += p.IntervalloDa - 1;
    for (int i = 0; i < daSaltare && f.next(riga); ++i) {
    }
    // New rows go after the last one in use, so the run adds to the table and does not replace its
    // content.
    int ultima = UltimaRigaUsata(g, 3);
    int conDati = 0; // records read that are not blank
    const int perRecord = righePerRecord(p);
    const bool invio = p.Layout == LayoutDelimitato && p.Delimitatore == DelimitatoreRigaPerCampo;
    while (!f.atEnd() && !imp.StopNumerico && !imp.Stop) {
        QString record;
        if (invio) {
            for (int i = 0; i < perRecord; ++i) {
                f.next(riga);
                // The lines "A1", "Abete", "4" become one text with a tab after each, so position
                // 2 reads "Abete".
                record += riga.trimmed() + u'\t';
            }
        } else {
            f.next(riga);
            record = riga;
        }
        // Tested before the record is used, so the text of an overlong line does not reach the
        // table. The error box follows after the loop.
        if (f.tooLong())
            break;
        imp.Record = TogliQualificatori(record, p.Qualificatore);
        // Blank records count here as well, so the interval and the numbers shown refer to records
        // in the file and not to rows imported.
        ++esito.Letti;
        if (monitora)
            osserva.Record(imp.Record, esito.Letti);
        if (!Vuoto(imp.Record)) {
            ++conDati;
            // Read ahead of the other fields because the question and the progress line show them.
            // This can already raise the question about wrong numbers, which is why StopNumerico
            // is tested again before a row is added.
            const QString rif = imp.ValoreCampo(rigaRif);
            const QString mat = imp.ValoreCampo(rigaMat);
            int risposta = 1;
            if (p.Conferma && !automatico)
                risposta = dialogs().confirmOkNoCancel(rif + QStringLiteral(" - ") + mat + QStringLiteral(", ")
                                                       + DFT(QStringLiteral("confermi")));
            // 0 ends the run, 1 imports the record, and any other answer passes over this record
            // and goes on with the next.
            if (risposta == 0) {
                imp.Stop = true;
            } else if (risposta == 1 && !imp.StopNumerico) {
                ++ultima;
                // Grows the grid before writing, keeping a few rows free below the new one. Adding
                // 300 at a time avoids a resize for each record.
                if (ultima >= g.rowCount() - 3)
                    g.setRowCount(g.rowCount() + kAggiuntaRighe);
                ++esito.Righe;
                ++esito.Importati;
                risultato(QStringLiteral("%1 - %2: ").arg(esito.Letti, 2, 10, QChar(u'0'))
                              .arg(esito.Importati, 2, 10, QChar(u'0'))
                          + rif + QStringLiteral(" - ") + mat);
                for (int k = 0; k < campi; ++k) {
                    const QString v = imp.ValoreCampo(k);
                    if (imp.StopNumerico || imp.Stop)
                        break;
                    const rCampoImport& campo = imp.Campi[size_t(k)];
                    // The reference cell is built from five fields: its own value and the four
                    // edges that follow the ordinary ones, in the order CampiImportazione appended
                    // them.
                    if (bordi && k == rigaRif) {
                        const int b = campi;
                        g.setCell(campo.Colonna, ultima,
                                  CodiceBordi(v, imp.ValoreCampo(b), imp.ValoreCampo(b + 1), imp.ValoreCampo(b + 2),
                                              imp.ValoreCampo(b + 3), p.MarcaBordi));
                    } else {
                        g.setCell(campo.Colonna, ultima, imp.ConvertiValoreCampo(k, v));
                    }
                }
                // A row left with nothing in it is no row: compacting would
                // drop it anyway, and it must not be counted as imported.
                const int misura2 = pannelli ? ColonneGriglie.ColPanMisura2 : ColonneGriglie.ColOrdMisura2;
                // Tested on the cells as written, after cleaning and scaling, so the quantity in
                // column 3 and the sizes are judged by what the table would hold.
                if (RigaVuota(g, ultima)
                    || (p.SoloNonZero
                        && QuantitaNulla(g.cell(3, ultima), g.cell(4, ultima), g.cell(misura2, ultima)))) {
                    g.clearRow(ultima, 1);
                    // Frees the row number for the next record. Importati keeps its value, as it
                    // numbers the progress lines already given out; Righe is the count of rows
                    // that stay.
                    --ultima;
                    --esito.Righe;
                }
            }
        }
        if (p.Intervallo && esito.Letti >= lunghezzaIntervallo)
            imp.Stop = true;
    }
    // Rows written before the overlong line stay in the table, but Aperto is not set and the
    // closing message is left out.
    if (f.tooLong()) {
        Errore(DFT(QStringLiteral("Nell'apertura del file ")) + p.FileTesto);
        fine();
        return esito;
    }
    // Also set when the user stopped the run: it tells that the file was opened and read without
    // an overlong line, not that it was read to its end.
    esito.Aperto = true;
    MaiuscoloColonna(g, 2);
    risultato(DFT(QStringLiteral("Fine")) + QStringLiteral(" - ") + didascalia);
    if (osserva.Fine)
        osserva.Fine();
    if (!automatico) {
        // The count is of the rows that stay in the table: records read and
        // then dropped (nothing in them, or a zero quantity) are not articles
        // imported. A run that adds nothing says why.
        QString messaggio = esito.Righe == 1
            ? DFT(QStringLiteral("Importato un articolo"))
            : DFT(QStringLiteral("Importati")) + u' ' + QString::number(esito.Righe) + u' '
                + DFT(QStringLiteral("articoli"));
        if (esito.Righe == 0)
            messaggio += QStringLiteral(". ") + DFT(MotivoNessunaRiga(imp, conDati));
        FinestraAvviso(QString(), DFT(QStringLiteral("Operazione Terminata")) + QStringLiteral(". ") + messaggio);
    }
    fine();
    return esito;
}

} // namespace bralvo
