// The label parameter set and its file (see label_parameters.h).
#include "documents/label_parameters.h"


#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/settings_lines.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

namespace bralvo {

// Holds the one label set in memory and moves it between that global and a line-numbered text
// file. Small tables tie each file line to a member, with its kind, default and caption, and
// PercorriFile walks these tables in file order. Reading and writing both go through that walk, so
// the order of its calls is the file format. Reading resets the global, checks the heading and
// then fills the global in place; saving hands the heading and the walked values to a writer and
// stores them at the end.
rParametriEtichette ParametriEtichette;

namespace {

using P = rParametriEtichette;
using R = RecParEtc2;
using I = RecImmagineEtichetta;

// Lines 2 to 25; line 1 is checked, not read into the set.
const SettingsTable<P>& TabellaTesta()
{
    static const SettingsTable<P> t = {
        {2, LineKind::Real, &P::AltezzaUtilePagina, 288.0, QStringLiteral("Altezza utile pagina")},
        {3, LineKind::Real, &P::LarghezzaUtilePagina, 200.0, QStringLiteral("Larghezza utile pagina")},
        {4, LineKind::Real, &P::SpazioIniziale, 0.0, QStringLiteral("Spazio iniziale")},
        {5, LineKind::Real, &P::SpazioSinistra, 0.0, QStringLiteral("Spazio a sinistra")},
        {6, LineKind::Integer, &P::NumeroColonne, int64_t(3), QStringLiteral("Numero di colonne")},
        {7, LineKind::Integer, &P::RighePerPagina, int64_t(8), QStringLiteral("Numero di righe per pagina")},
        {8, LineKind::Real, &P::LarghezzaEtichetta, 70.0, QStringLiteral("Larghezza etichette")},
        {9, LineKind::Real, &P::AltezzaEtichetta, 37.0, QStringLiteral("Altezza etichette")},
        {10, LineKind::Real, &P::MargineSupPrimaRiga, 4.0, QStringLiteral("Margine superiore prima riga")},
        {11, LineKind::Real, &P::MargineSupRigheSucc, 3.0, QStringLiteral("Margine superiore successive righe")},
        {12, LineKind::Real, &P::MargineSinPrimaEtichetta, 4.0, QStringLiteral("Margine sinistro prima etichetta")},
        {13, LineKind::Real, &P::MargineSinEtichetteSucc, 3.0, QStringLiteral("Margine sinistro successive etichette")},
        {14, LineKind::Integer, &P::CopieEtichetta, int64_t(1), QStringLiteral("esattamente:")},
        {15, LineKind::Integer, &P::Riservato1, int64_t(0), QString()},
        {16, LineKind::Integer, &P::Riservato2, int64_t(0), QString()},
        {17, LineKind::Flag, &P::StampaCodiceBarre, false, QStringLiteral("Stampare un codice a barre sull'etichetta")},
        {18, LineKind::Flag, &P::CodiceValoreFisso, false, QStringLiteral("il valore")},
        {19, LineKind::Flag, &P::CopiePerPezzi, false, QStringLiteral("pari al valore del campo \"Numero di pezzi\"")},
        {20, LineKind::Text, &P::ValoreCodiceFisso, QString(), QStringLiteral("il valore")},
        {21, LineKind::Integer, &P::CodiceDistSinistra, int64_t(3), QStringLiteral("Distanza dal bordo sinistro")},
        {22, LineKind::Integer, &P::CodiceDistSuperiore, int64_t(3), QStringLiteral("Distanza dal bordo superiore")},
        {23, LineKind::Integer, &P::CodiceAltezza, int64_t(12), QStringLiteral("Altezza codice")},
        {24, LineKind::Real, &P::ModuloNominale, 0.3, QStringLiteral("Spessore modulo nominale")},
        {25, LineKind::Integer, &P::RiduzioneModulo, int64_t(0),
         QStringLiteral("% di riduzione modulo: per st. aghi (30), InkJet (15), Laser (0) ")},
    };
    return t;
}

// Lines 1760 and 1761, between the picture blocks and the part B blocks.
const SettingsTable<P>& TabellaCifre()
{
    // The numbers follow from the blocks before: 25 head lines, 90 * 19 = 1710 item lines and 4 *
    // 6 = 24 picture lines end at 1759, so this table starts at 1760. The digits flag has its own
    // kind, unlike the other flags; changing the kind would change how existing files are read.
    static const SettingsTable<P> t = {
        {1760, LineKind::InvertedFlag, &P::StampaCifreCodice, true, QStringLiteral("Stampare cifre codice a barre")},
        {1761, LineKind::Integer, &P::MaxCaratteriCodice, int64_t(0),
         QStringLiteral("Lunghezza max in caratteri del codice a barre")},
    };
    return t;
}

const SettingsTable<P>& TabellaDuplicati()
{
    // Part B takes 90 * 10 = 900 lines after 1761 and the prefix pairs 180 more, which ends at
    // 2841; this flag is the next line.
    static const SettingsTable<P> t = {
        {2842, LineKind::Flag, &P::SaltaDuplicati, false, QStringLiteral("Non considerare i Pezzi duplicati")},
    };
    return t;
}

// Line numbers inside a block count from 1.
const SettingsTable<R>& TabellaParteA()
{
    // Nine lines used for fields and constants alike, so nothing here may suit one of them alone.
    // The barcode's position is in this half, its height and module width are in part B: an item
    // is complete only after both have been read.
    static const SettingsTable<R> t = {
        {1, LineKind::Integer, &R::Lung1, int64_t(0), QStringLiteral("Lung")},
        {2, LineKind::Text, &R::Cart1, QString(), QStringLiteral("Carattere")},
        {3, LineKind::Integer, &R::Styl1, int64_t(0), QStringLiteral("Stile")},
        {4, LineKind::Integer, &R::Size1, int64_t(0), QStringLiteral("Dim")},
        {5, LineKind::Integer, &R::Colr1, int64_t(0), QStringLiteral("Colore")},
        {6, LineKind::Real, &R::x1, 0.0, QStringLiteral("X")},
        {7, LineKind::Real, &R::xCodBar, 0.0, QStringLiteral("X cb")},
        {8, LineKind::Real, &R::y1, 0.0, QStringLiteral("Y")},
        {9, LineKind::Real, &R::yCodBar, 0.0, QStringLiteral("Y cb")},
    };
    return t;
}

const SettingsTable<R>& TabellaParteB()
{
    static const SettingsTable<R> t = {
        {1, LineKind::Integer, &R::Alln1, int64_t(0), QStringLiteral("Allinea")},
        {2, LineKind::Real, &R::hCodBar, 0.0, QStringLiteral("H cb")},
        {3, LineKind::Real, &R::sCodBar, 0.0, QStringLiteral("S cb")},
        {4, LineKind::Flag, &R::DisCodBarOk, false, QStringLiteral("Dis cb")},
        {5, LineKind::Flag, &R::DisParamOk, false, QStringLiteral("Disattiva")},
    };
    return t;
}

const SettingsTable<R>& TabellaPrefisso()
{
    // The walk applies this table to the data fields only, so a prefix or suffix set on a constant
    // would not reach the file.
    static const SettingsTable<R> t = {
        {1, LineKind::Text, &R::Prefisso, QString(), QStringLiteral("Prefisso")},
        {2, LineKind::Text, &R::Suffisso, QString(), QStringLiteral("Suffisso")},
    };
    return t;
}

const SettingsTable<I>& TabellaImmagine()
{
    static const SettingsTable<I> t = {
        {1, LineKind::Integer, &I::DaX, int64_t(0), QStringLiteral("da X")},
        {2, LineKind::Integer, &I::AX, int64_t(0), QStringLiteral("a X")},
        {3, LineKind::Integer, &I::DaY, int64_t(0), QStringLiteral("da Y")},
        {4, LineKind::Integer, &I::AY, int64_t(0), QStringLiteral("a Y (=0 auto)")},
        {5, LineKind::Text, &I::NomeFile, QString(), QStringLiteral("Nome")},
        {6, LineKind::Flag, &I::Inserire, false, QStringLiteral("Inserire")},
    };
    return t;
}

const SettingsTable<I>& TabellaFonti()
{
    // Two lines for each of the four pictures, 2843 to 2850.
    static const SettingsTable<I> t = {
        {1, LineKind::Flag, &I::DaFoto, false, QStringLiteral("Foto del materiale")},
        {2, LineKind::Flag, &I::DaBordatura, false, QStringLiteral("Bordatura del pezzo")},
    };
    return t;
}

const SettingsTable<I>& TabellaNote()
{
    static const SettingsTable<I> t = {
        {1, LineKind::Flag, &I::DaNote, false, QStringLiteral("Nome file sul campo \"Note\"")},
    };
    return t;
}

// The file's layout, lines 2 to 2854 in order: `tabella` is called with each
// table and the record it covers, `testo` with each constant text. The set is
// P or const P, for reading or writing.
template <class S, class Tabella, class Testo>
void PercorriFile(S& p, Tabella&& tabella, Testo&& testo)
{
    tabella(TabellaTesta(), p);
    for (int k = 0; k < NumeroCampiEtichetta; ++k) {
        tabella(TabellaParteA(), p.CampiEtichetta[size_t(k)]);
        tabella(TabellaParteA(), p.CostantiEtichetta[size_t(k)]);
        testo(p.TestiCostanti[size_t(k)]);
    }
    for (auto& im : p.ImmaginiEtichetta)
        tabella(TabellaImmagine(), im);
    tabella(TabellaCifre(), p);
    // A second pass over the same items, ten lines each, from 1762 to 2661.
    for (int k = 0; k < NumeroCampiEtichetta; ++k) {
        tabella(TabellaParteB(), p.CampiEtichetta[size_t(k)]);
        tabella(TabellaParteB(), p.CostantiEtichetta[size_t(k)]);
    }
    for (auto& campo : p.CampiEtichetta)
        tabella(TabellaPrefisso(), campo);
    tabella(TabellaDuplicati(), p);
    // Two loops and not one, since the file holds the source pairs of all four pictures before the
    // first note flag.
    for (auto& im : p.ImmaginiEtichetta)
        tabella(TabellaFonti(), im);
    for (auto& im : p.ImmaginiEtichetta)
        tabella(TabellaNote(), im);
}

} // namespace

// Written on saving and compared exactly on reading, so a change of one character makes existing
// files count as wrong.
QString IntestazioneFileEtichette() { return QStringLiteral("File etichette per Kro win"); }

// Assigns a fresh record, which also clears the items, texts and pictures; references to the
// global stay valid.
void DefaultParametriEtichette() { ParametriEtichette = rParametriEtichette(); }

// The extension comes from the working mode and replaces the one in the name, so the same name can
// lead to different files in the two modes.
QString FileParametriEtichette(const QString& nome) { return FileArchivio(CambiaEstensione(nome, EstEtichette())); }

void LeggiParametriEtichette(const QString& nome)
{
    // The reset comes before the early returns, so a blank name, a missing file or a wrong heading
    // leaves the defaults and not the set loaded before.
    DefaultParametriEtichette();
    if (nome.trimmed().isEmpty())
        return;
    SettingsLineReader in(FileParametriEtichette(nome));
    if (!in.isOpen()) {
        MostraErrore3(QStringLiteral("File parametri "), nome, QStringLiteral(" non trovato"));
        return;
    }
    if (in.text() != IntestazioneFileEtichette()) {
        MostraErrore(QStringLiteral("File parametri errato"));
        return;
    }
    // Values are read straight into the set: those read before a fault stay.
    PercorriFile(
        ParametriEtichette, [&](const auto& t, auto& record) { ReadSettingsTable(t, record, in); },
        [&](QString& s) { s = in.text(); });
    // Asked once after the whole walk, so many bad numbers give one message.
    ErroreDatiNumerici(in.errorMark());
    // The untouched starter speaks the interface language; the file stays
    // as it is.
    TraduciEtichetteIniziali(ParametriEtichette);
}

bool SalvaParametriEtichette(const QString& nome)
{
    SettingsLineWriter out;
    out.raw(IntestazioneFileEtichette());
    // The same walk as in reading; the const parameters keep the saving from changing the set.
    PercorriFile(
        ParametriEtichette, [&](const auto& t, const auto& record) { WriteSettingsTable(t, record, out); },
        [&](const QString& s) { out.text(s); });
    // Built from the archive folder and not with FileParametriEtichette: for a name that holds a
    // path, the file read and the file written can differ.
    const QString file = NomeFileCompleto(Cartelle.Archivi, nome.trimmed(), EstEtichette());
    if (out.save(file))
        return true;
    MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), file);
    return false;
}

} // namespace bralvo
