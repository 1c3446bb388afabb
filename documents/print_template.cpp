// The print template model and its file (see print_template.h).
#include "documents/print_template.h"

#include "documents/document_data.h"

#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/settings_lines.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <functional>

namespace bralvo {

rModelloStampa ModelloStampa;

namespace {

using M = rModelloStampa;

// Line 1 stands apart (it is checked, not read into the model); the table
// holds lines 2 to 36.
const SettingsTable<M>& TabellaTesta()
{
    static const SettingsTable<M> t = {
        {2, LineKind::Text, &M::Annotazione, QString(), QStringLiteral("Annotazioni")},
        {3, LineKind::Integer, &M::AltezzaFoglio, int64_t(0), QStringLiteral("Altezza foglio")},
        {4, LineKind::Integer, &M::LarghezzaFoglio, int64_t(0), QStringLiteral("Larghezza foglio")},
        {5, LineKind::Integer, &M::YInizioDettaglio, int64_t(0), QStringLiteral("Y inizio dettaglio")},
        {6, LineKind::Integer, &M::YFineDettaglio, int64_t(0), QStringLiteral("Y fine dettaglio")},
        {7, LineKind::Integer, &M::PassoDettaglio, int64_t(0), QStringLiteral("Passo fra due righe del dettaglio")},
        {8, LineKind::Integer, &M::SpazioIniziale, int64_t(0), QStringLiteral("Spazio iniziale")},
        {9, LineKind::Integer, &M::SpazioSinistra, int64_t(0), QStringLiteral("Spazio a sx")},
        {10, LineKind::Flag, &M::Riservato10, false, QString()},
        {11, LineKind::Integer, &M::Riservato11, int64_t(1), QString()},
        {12, LineKind::Integer, &M::Riservato12, int64_t(279), QString()},
        {13, LineKind::Flag, &M::StampaDoppiaVerticale, false, QStringLiteral("2 vert.")},
        {14, LineKind::Flag, &M::StampaStretchDraw, false, QStringLiteral("Stampa con Stretch-Draw")},
        {15, LineKind::Flag, &M::StampaDoppiaOrizzontale, false, QStringLiteral("2 oriz.")},
        {16, LineKind::Flag, &M::RigaSeparatrice, false, QStringLiteral("Inserire una Riga separatrice nel dettaglio")},
        {17, LineKind::Real, &M::SeparatoreX1, 0.0, QStringLiteral("da X1")},
        {18, LineKind::Real, &M::SeparatoreX2, 0.0, QStringLiteral("a X2")},
        {19, LineKind::Real, &M::SeparatoreSpazio, 0.0, QStringLiteral("spazio sotto")},
        {20, LineKind::Integer, &M::SeparatoreColore, int64_t(0), QStringLiteral("colore")},
        {21, LineKind::Integer, &M::CorrezioneCaratteri, int64_t(0), QStringLiteral("Aumento/Riduzione del carattere utilizzato nella stampa")},
        {22, LineKind::Flag, &M::CodiceDettaglio, false, QStringLiteral("Inserire")},
        {23, LineKind::Flag, &M::CifreCodiceDettaglio, false, QStringLiteral("Stampare le cifre")},
        {24, LineKind::Real, &M::CodiceDettaglioX, 0.0, QStringLiteral(" X ")},
        {25, LineKind::Real, &M::CodiceDettaglioSopra, 0.0, QStringLiteral("Sopra")},
        {26, LineKind::Real, &M::CodiceDettaglioAltezza, 0.0, QStringLiteral(" H ")},
        {27, LineKind::Real, &M::CodiceDettaglioModulo, 0.0, QStringLiteral("Spessore")},
        {28, LineKind::Integer, &M::RiduzioneModulo, int64_t(0), QStringLiteral("Riduzione modulo codice a barre in %")},
        {29, LineKind::InvertedFlag, &M::RiduzioneAutomatica, true, QStringLiteral("Ridurre i caratteri in modo automatico")},
        {30, LineKind::Real, &M::ModuloNominale, 0.0, QStringLiteral("Spessore modulo codice a barre")},
        {31, LineKind::Integer, &M::MaxCaratteriCodice, int64_t(0), QStringLiteral("Lunghezza max in caratteri del codice a barre")},
        {32, LineKind::Flag, &M::DettaglioColonne, false, QStringLiteral("Dettaglio su più colonne")},
        {33, LineKind::Integer, &M::NumeroColonneDettaglio, int64_t(0), QStringLiteral("N. colonne")},
        {34, LineKind::Real, &M::LarghezzaColonneDettaglio, 0.0, QStringLiteral("Larghezza")},
        {35, LineKind::InvertedFlag, &M::DividiDescrizioni, true, QStringLiteral("Dividere le descrizioni lunghe del dettaglio")},
        {36, LineKind::Flag, &M::Riservato36, false, QString()},
    };
    return t;
}

// The three flags after the images.
const SettingsTable<M>& TabellaCoda()
{
    static const SettingsTable<M> t = {
        {0, LineKind::Flag, &M::SeparatoreSoloImporti, false, QString()},
        {0, LineKind::Flag, &M::SeparatoreDopo, false, QString()},
        {0, LineKind::Flag, &M::PaginaFinale, false, QString()},
    };
    return t;
}

// The three groups of a field record, by the bit of the kind code that
// announces them.
using R = RecParDoc2;
constexpr int64_t GruppoParte1 = 1;
constexpr int64_t GruppoCodice = 2;
constexpr int64_t GruppoParte2 = 4;

const SettingsTable<R>& TabellaParte1()
{
    static const SettingsTable<R> t = {
        {0, LineKind::Real, &R::Lung1, 0.0, QString()},      {0, LineKind::Text, &R::Cart1, QString(), QString()},
        {0, LineKind::Integer, &R::Styl1t, int64_t(0), QString()}, {0, LineKind::Integer, &R::Alln1, int64_t(0), QString()},
        {0, LineKind::Integer, &R::Size1, int64_t(0), QString()},  {0, LineKind::Integer, &R::Colr1, int64_t(0), QString()},
        {0, LineKind::Real, &R::x1, 0.0, QString()},         {0, LineKind::Real, &R::y1, 0.0, QString()},
        {0, LineKind::Flag, &R::DisParamOk, false, QString()},
    };
    return t;
}

const SettingsTable<R>& TabellaCodice()
{
    static const SettingsTable<R> t = {
        {0, LineKind::Text, &R::Prefisso, QString(), QString()}, {0, LineKind::Text, &R::Suffisso, QString(), QString()},
        {0, LineKind::Real, &R::xCodBar, 0.0, QString()},        {0, LineKind::Real, &R::yCodBar, 0.0, QString()},
        {0, LineKind::Real, &R::hCodBar, 0.0, QString()},        {0, LineKind::Real, &R::sCodBar, 0.0, QString()},
        {0, LineKind::Flag, &R::DisCodBarOk, false, QString()},
    };
    return t;
}

const SettingsTable<R>& TabellaParte2()
{
    static const SettingsTable<R> t = {
        {0, LineKind::Real, &R::Lung2, 0.0, QString()},      {0, LineKind::Text, &R::Cart2, QString(), QString()},
        {0, LineKind::Integer, &R::Styl2t, int64_t(0), QString()}, {0, LineKind::Integer, &R::Alln2, int64_t(0), QString()},
        {0, LineKind::Integer, &R::Size2, int64_t(0), QString()},  {0, LineKind::Integer, &R::Colr2, int64_t(0), QString()},
        {0, LineKind::Real, &R::x2, 0.0, QString()},         {0, LineKind::Real, &R::y2, 0.0, QString()},
    };
    return t;
}

using F = FiguraSchema;
const SettingsTable<F>& TabellaFigura()
{
    static const SettingsTable<F> t = {
        {0, LineKind::Integer, &F::Tipo, int64_t(0), QString()},     {0, LineKind::Integer, &F::ColoreLinee, int64_t(0), QString()},
        {0, LineKind::Integer, &F::Spessore, int64_t(1), QString()}, {0, LineKind::Real, &F::X1, 0.0, QString()},
        {0, LineKind::Real, &F::X2, 0.0, QString()},                 {0, LineKind::Real, &F::Y1, 0.0, QString()},
        {0, LineKind::Real, &F::Y2, 0.0, QString()},                 {0, LineKind::Integer, &F::ColoreSfondo, int64_t(0), QString()},
    };
    return t;
}

using I = ImmagineModello;
const SettingsTable<I>& TabellaImmagine()
{
    static const SettingsTable<I> t = {
        {0, LineKind::Flag, &I::Inserire, false, QString()},       {0, LineKind::Text, &I::NomeFile, QString(), QString()},
        {0, LineKind::Integer, &I::DaX, int64_t(0), QString()},    {0, LineKind::Integer, &I::AX, int64_t(0), QString()},
        {0, LineKind::Integer, &I::DaY, int64_t(0), QString()},    {0, LineKind::Integer, &I::AY, int64_t(0), QString()},
        {0, LineKind::Flag, &I::CentraX, true, QString()},         {0, LineKind::Flag, &I::CentraY, true, QString()},
    };
    return t;
}

// The text of a length as the template stores it: empty for a value that
// the stored digits round to zero, so that a tiny value is written as the 0
// it reads back as, not as a "0" that the next save writes empty.
QString TestoMisura(double v)
{
    const QString testo = SettingReal(v);
    return testo == QLatin1String("0") ? QString() : testo;
}

// A length above zero as written: what decides whether a group of a field
// record is written must be what the next read finds in it.
bool MisuraPositiva(double v)
{
    const QString testo = TestoMisura(v);
    return !testo.isEmpty() && !testo.startsWith(u'-');
}

// A text as written: the control characters the writer drops do not count.
bool TestoPresente(const QString& t) { return !SettingText(t).isEmpty(); }

// The template's own encodings: zero and "off" are empty lines. Reading
// needs nothing of its own: an empty line already reads as 0, off, or (for
// an inverted flag) on.
template <class T>
void ScriviTabella(const SettingsTable<T>& tabella, const T& record, SettingsLineWriter& out)
{
    for (const auto& riga : tabella) {
        switch (riga.kind) {
        case LineKind::Flag:
            out.raw(detail::fetch<T, bool>(record, riga.field) ? QStringLiteral("1") : QString());
            break;
        case LineKind::InvertedFlag:
            out.raw(detail::fetch<T, bool>(record, riga.field) ? QString() : QStringLiteral("1"));
            break;
        case LineKind::Integer:
            out.raw(TestoInteroVuoto(detail::fetch<T, int64_t>(record, riga.field)));
            break;
        case LineKind::Real: out.raw(TestoMisura(detail::fetch<T, double>(record, riga.field))); break;
        default: WriteSettingLine(riga, record, out); break;
        }
    }
}

// Reads a table's lines; texts are taken as the writer writes them (trimmed,
// without control characters), so what is read is what the next save keeps.
template <class T>
void LeggiTabella(const SettingsTable<T>& tabella, T& record, SettingsLineReader& in)
{
    for (const auto& riga : tabella) {
        ReadSettingLine(riga, record, in);
        if (riga.kind == LineKind::Text)
            detail::assign(record, riga.field, SettingText(detail::fetch<T, QString>(record, riga.field)));
    }
}

// The kind code of a field record: each group written when it holds
// something. Group 1 also carries the switched-off flag, so a field that
// prints only part 2 keeps it; the code group holds a barcode that prints
// whether the field is active or not.
int64_t TipoRecord(const RecParDoc2& r)
{
    int64_t k = 0;
    if (MisuraPositiva(r.Lung1) || r.DisParamOk)
        k |= GruppoParte1;
    if (TestoPresente(r.Prefisso) || TestoPresente(r.Suffisso) || MisuraPositiva(r.hCodBar))
        k |= GruppoCodice;
    if (MisuraPositiva(r.Lung2))
        k |= GruppoParte2;
    return k;
}

template <size_t N>
void ScriviCampi(const std::array<RecParDoc2, N>& campi, SettingsLineWriter& out)
{
    int n = 0;
    for (int i = 0; i < int(N); ++i)
        if (TipoRecord(campi[i]) != 0)
            n = i + 1;
    out.raw(TestoInteroVuoto(n));
    for (int i = 0; i < n; ++i) {
        const int64_t k = TipoRecord(campi[i]);
        out.raw(TestoInteroVuoto(k));
        if (k & GruppoParte1)
            ScriviTabella(TabellaParte1(), campi[i], out);
        if (k & GruppoCodice)
            ScriviTabella(TabellaCodice(), campi[i], out);
        if (k & GruppoParte2)
            ScriviTabella(TabellaParte2(), campi[i], out);
    }
}

// A block count read from the file; false (file unreadable) outside 0..max,
// which a damaged file could otherwise use to write past the arrays.
bool LeggiConteggio(SettingsLineReader& in, int massimo, int& n)
{
    const int64_t v = in.integer();
    if (v < 0 || v > massimo)
        return false;
    n = int(v);
    return true;
}

template <size_t N>
bool LeggiCampi(std::array<RecParDoc2, N>& campi, SettingsLineReader& in)
{
    int n = 0;
    if (!LeggiConteggio(in, int(N), n))
        return false;
    for (int i = 0; i < n; ++i) {
        const int64_t k = in.integer();
        if (k <= 0)
            continue;
        if (k & GruppoParte1)
            LeggiTabella(TabellaParte1(), campi[i], in);
        if (k & GruppoCodice)
            LeggiTabella(TabellaCodice(), campi[i], in);
        if (k & GruppoParte2)
            LeggiTabella(TabellaParte2(), campi[i], in);
    }
    return true;
}

bool FiguraPresente(const FiguraSchema& f) { return f.Tipo > 0 || f.Spessore > 0; }

bool LeggiCorpo(rModelloStampa& m, SettingsLineReader& in)
{
    LeggiTabella(TabellaTesta(), m, in);

    // A figure the file leaves out (past the count, or with an empty presence
    // line) is one the writer found absent: type 0 and width 0. Read as that,
    // not as a new figure of width 1, it stays out of the next save too;
    // otherwise that save writes it whole and every later line moves.
    for (FiguraSchema& f : m.FigureSchema)
        f.Spessore = 0;
    int n = 0;
    if (!LeggiConteggio(in, NumeroFigure, n))
        return false;
    for (int i = 0; i < n; ++i) {
        if (in.integer() != 1)
            continue;
        LeggiTabella(TabellaFigura(), m.FigureSchema[i], in);
        m.NoteFigure[i] = SettingText(in.text());
    }

    if (!LeggiCampi(m.CampiDettaglio, in) || !LeggiCampi(m.CampiTestata, in) || !LeggiCampi(m.CampiCostanti, in))
        return false;

    if (!LeggiConteggio(in, NumeroCampiCostanti, n))
        return false;
    for (int i = 0; i < n; ++i)
        m.TestiCostanti[i] = SettingText(in.text());

    for (ImmagineModello& im : m.ImmaginiModello)
        LeggiTabella(TabellaImmagine(), im, in);
    LeggiTabella(TabellaCoda(), m, in);
    return true;
}

// Templates written before the privacy law changed carry its old reference;
// the first constant that holds it is brought up to date.
void AggiornaTestoPrivacy(rModelloStampa& m)
{
    static const QString vecchio = QStringLiteral(
        "I dati personali relativi al Cliente saranno trattati in base al D.Lgs. 196/2003 esclusivamente per gli "
        "adempimenti amministrativi e fiscali");
    static const QString nuovo = QStringLiteral(
        "I dati personali relativi al Cliente saranno trattati in base alle norme vigenti esclusivamente per gli "
        "adempimenti amministrativi e fiscali.");
    for (QString& t : m.TestiCostanti)
        if (t.contains(vecchio)) {
            t = nuovo;
            return;
        }
}

} // namespace

bool CampoAttivo(const RecParDoc2& campo) { return !campo.DisParamOk && (campo.Lung1 > 0 || campo.Lung2 > 0); }

QString IntestazioneModelloStampa() { return QStringLiteral("File parametri documento per Bralvo"); }

void AzzeraModelloStampa() { ModelloStampa = rModelloStampa(); }

bool LetturaModelloStampa(const QString& file)
{
    AzzeraModelloStampa();
    SettingsLineReader in(file);
    if (!in.isOpen())
        return false;
    if (in.text().trimmed() != IntestazioneModelloStampa()) {
        MostraErrore(QStringLiteral("File parametri errato"));
        return true;
    }
    rModelloStampa letto;
    if (!LeggiCorpo(letto, in)) {
        MostraErrore(QStringLiteral("File parametri errato"));
        return true;
    }
    ErroreDatiNumerici(in.errorMark());
    AggiornaTestoPrivacy(letto);
    // The untouched starter speaks the interface language; the file stays
    // as it is.
    TraduciModelloIniziale(letto);
    ModelloStampa = std::move(letto);
    return true;
}

bool SalvaModelloStampa(const QString& file)
{
    const rModelloStampa& m = ModelloStampa;
    SettingsLineWriter out;
    out.raw(IntestazioneModelloStampa());
    ScriviTabella(TabellaTesta(), m, out);

    // Up to the last present figure: an absent one is read back as type 0
    // and width 0 whatever it held, so it is left out at the end.
    int n = 0;
    for (int i = 0; i < NumeroFigure; ++i)
        if (FiguraPresente(m.FigureSchema[i]))
            n = i + 1;
    out.raw(TestoInteroVuoto(n));
    for (int i = 0; i < n; ++i) {
        if (!FiguraPresente(m.FigureSchema[i])) {
            out.raw(QString());
            continue;
        }
        out.raw(QStringLiteral("1"));
        ScriviTabella(TabellaFigura(), m.FigureSchema[i], out);
        out.text(m.NoteFigure[i]);
    }

    ScriviCampi(m.CampiDettaglio, out);
    ScriviCampi(m.CampiTestata, out);
    ScriviCampi(m.CampiCostanti, out);

    n = 0;
    for (int i = 0; i < NumeroCampiCostanti; ++i)
        if (TestoPresente(m.TestiCostanti[i]))
            n = i + 1;
    out.raw(TestoInteroVuoto(n));
    for (int i = 0; i < n; ++i)
        out.text(m.TestiCostanti[i]);

    for (const ImmagineModello& im : m.ImmaginiModello)
        ScriviTabella(TabellaImmagine(), im, out);
    ScriviTabella(TabellaCoda(), m, out);

    if (out.save(file))
        return true;
    MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), file);
    return false;
}

// ---- Catalogues ----

QString NomeFigura(int64_t tipo)
{
    switch (tipo) {
    case 1: return DFT(QStringLiteral("1-Rettangolo"));
    case 2: return DFT(QStringLiteral("2-Linea"));
    case 3: return DFT(QStringLiteral("3-Rettangolo arrotondato"));
    case 4: return DFT(QStringLiteral("4-Ellisse"));
    case 5: return DFT(QStringLiteral("5-Rettangolo pieno"));
    case 6: return DFT(QStringLiteral("6-Rettangolo arrotondato pieno"));
    default: return {};
    }
}

QString NomeCampoTestata(int64_t tipo)
{
    auto t = [](const char* s) { return DFT(QString::fromUtf8(s)); };
    switch (tipo) {
    case 1: return t("Nome Cliente");
    case 2: return t("Indirizzo Cliente");
    case 3: return t("Città Cliente");
    case 4: return t("Annotazione 1");
    case 5: return t("Annotazione 2");
    case 6: return t("Annotazione 3");
    case 7: return t("Riferimento");
    case 8: return t("Data");
    case 9: return t("Anno");
    case 13: return t("Numero Pagina");
    case 14: return t("Scritta * * * SEGUE * * *");
    case 15: return t("Scritta") + QStringLiteral(" ...Kg");
    case 16: return t("Scritta") + QStringLiteral(" ...mc");
    case 21: return t("Pezzi totali");
    case 22: return t("Totale Imponibile");
    case 23: return t("Totale Imposta");
    case 24: return t("Totale Preventivo");
    case 25: return t("Aliquota IVA");
    case 26: return t("Sconto in %");
    case 27: return t("Importo Sconto");
    case 28: return t("Netto da Pagare");
    case 29: return t("Costo  della Bordatura al") + SuffissoUnita();
    case 30: return t("Costo del Taglio: ") + t("parte a") + SuffissoUnita();
    case 31: return t("Costo del Taglio: ") + t("parte fissa");
    case 32: return t(ModoBarre ? "Lunghezza" : "Superficie") + u' ' + UnitaArea();
    case 33: return t("Peso in Kg");
    case 34: return t("Volume in mc");
    default: return QStringLiteral("-");
    }
}

QString NomeColonnaDettaglio(int64_t tipo)
{
    auto t = [](const char* s) { return DFT(QString::fromUtf8(s)); };
    const QString& unita = DatiDocumento.UnitaDocumento;
    switch (tipo) {
    case 1: return t("Articolo");
    case 2: return t("Riferimento");
    case 3: return t("Codice Materiale");
    case 4: return t("N. Pezzi");
    case 5: return TitoloDimensione1();
    case 6: return TitoloDimensione2();
    case 7: return t("UM") + QStringLiteral(" 1");
    case 8: return t("Prezzo Unitario");
    case 9: return t("Importo");
    case 10: return t("UM") + QStringLiteral(" 2");
    case 11: return ParoleArticolo.SingolareTradotto;
    case 12: return t("IVA");
    case 13: return t("Sconto %");
    case 14: return t("Quantità Unitaria ") + UnitaArea();
    case 15: return t("Quantità Totale ") + UnitaArea();
    case 16: return t("Prezzo Materia Prima / ") + UnitaArea();
    case 17: return t("Prezzo Prodotto Finito / ") + UnitaArea();
    case 18: return t("Quantità Unitaria ") + unita;
    case 19: return t("Quantità Totale ") + unita;
    case 20: return t("Prezzo Materia Prima / ") + unita;
    case 21: return t("Prezzo Prodotto Finito / ") + unita;
    case 22: return t("Prezzo Unitario Materia Prima");
    case 23: return t("Prezzo Unitario Lavorazioni");
    case 24: return t("Importo solo Materia Prima");
    case 25: return t("Importo solo Lavorazioni");
    case 26: return t("Descrizione Materiale");
    case 27: return t("Dimensione ") + ParoleArticolo.SingolareTradotto;
    case 28: return t("Fattore");
    default: return {};
    }
}

} // namespace bralvo
