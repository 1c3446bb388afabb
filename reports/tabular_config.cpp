// The two files that keep a tabular report's settings (see tabular_config.h).
#include "reports/tabular_config.h"

#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/settings_lines.h"
#include "foundation/text_file.h"

#include <algorithm>
#include <functional>
#include <variant>
#include <vector>

namespace bralvo {

namespace {

// What a file holds besides the settings themselves: the ".Dst" file stores
// the page values twice (page state, then the window's controls, where 0 means
// "take the page state"), and some lines apply only under another line.
struct RecordConfig {
    ImpostazioniTabellare s;
    double copie = 0, sx = 0, dx = 0, su = 0, giu = 0, spazio = 0, variazione = 0;
    int64_t orientamento = 0, colore = 0;
    QString spunteColonne; // line 56 of ".Dst"
    QString titolo;        // line 58 of ".Dst"
};

using Accesso = std::variant<std::monostate, QString& (*)(RecordConfig&), bool& (*)(RecordConfig&),
                             int64_t& (*)(RecordConfig&), double& (*)(RecordConfig&)>;

// One line of a file, filled by position in the tables: accessor, fixed text, inversion. An empty
// entry {} is a reserved line, written as an empty line and passed over on reading.
struct Riga {
    Accesso campo;        // monostate: a fixed or reserved line
    QString fisso;        // the text of a fixed line
    bool inverso = false; // a box written as an empty line when ticked
};

// The lambda captures nothing, so it converts to a plain function pointer, and the field's own
// type picks the alternative of Accesso. That type then decides how the line is written and read;
// a field that is not QString, bool, int64_t or double does not compile here.
#define CAMPO(expr) Accesso([](RecordConfig& r) -> auto& { return r.expr; })

// Four lines for one font: 0 is the data font, 1 the heading font, and other values give the notes
// font. The branches repeat themselves because an accessor is a bare function pointer and cannot
// carry which font it was made for.
std::vector<Riga> RigheFont(int quale)
{
    if (quale == 0)
        return {{CAMPO(s.FontDati.Nome)}, {CAMPO(s.FontDati.Stile)}, {CAMPO(s.FontDati.Punti)}, {CAMPO(s.FontDati.Colore)}};
    if (quale == 1)
        return {{CAMPO(s.FontIntestazione.Nome)}, {CAMPO(s.FontIntestazione.Stile)},
                {CAMPO(s.FontIntestazione.Punti)}, {CAMPO(s.FontIntestazione.Colore)}};
    return {{CAMPO(s.FontNote.Nome)}, {CAMPO(s.FontNote.Stile)}, {CAMPO(s.FontNote.Punti)}, {CAMPO(s.FontNote.Colore)}};
}

// Joins the parts in the order given; an entry's index plus one is its line number in the file, so
// that order is part of the file format.
std::vector<Riga> Unisci(std::initializer_list<std::vector<Riga>> parti)
{
    std::vector<Riga> tutte;
    for (const auto& p : parti)
        tutte.insert(tutte.end(), p.begin(), p.end());
    return tutte;
}

std::vector<Riga> RigheLogo()
{
    return {{CAMPO(s.InserireLogo)}, {CAMPO(s.CentraLogoX)}, {CAMPO(s.CentraLogoY)}, {CAMPO(s.LogoX1)},
            {CAMPO(s.LogoX2)},       {CAMPO(s.LogoY1)},      {CAMPO(s.LogoY2)},      {CAMPO(s.FileLogo)}};
}

// Lines 1 to 72 of the report configuration.
const std::vector<Riga>& TabellaDst()
{
    static const std::vector<Riga> righe = Unisci({
        {{{}, QStringLiteral("Versione171210")},
         {CAMPO(s.MargineSx)}, {CAMPO(s.MargineDx)}, {CAMPO(s.MargineSu)}, {CAMPO(s.MargineGiu)},
         {CAMPO(s.Copie)}, {CAMPO(s.ColoreLinee)}, {CAMPO(s.Interlinea)}, {CAMPO(s.SpazioBlocchi)},
         {CAMPO(s.VariazioneCaratteri)}, {CAMPO(s.Orientamento)}},
        RigheFont(0), RigheFont(1), RigheFont(2),
        {{CAMPO(s.StampaNote)}, {CAMPO(s.StampaIntestazione)}, {CAMPO(s.IntestazioneOgniPagina)},
         {CAMPO(s.BordoIntestazione)}, {CAMPO(s.BordoNote)}, {CAMPO(s.StampaGriglia)}, {CAMPO(s.MediaColonne)},
         {CAMPO(s.Ingrandimento)}, {CAMPO(s.MaxCaratteri)}, {CAMPO(s.TroncaDati)}, {},
         {CAMPO(s.SalvaIntestazione)}, {CAMPO(s.SalvaNote)}, {CAMPO(s.Taglia)}, {CAMPO(s.MantieniOrdine)},
         {CAMPO(s.OrdineColonne)}, {CAMPO(s.SpunteTotali)}, {CAMPO(s.CodiciArrotondamento)},
         {CAMPO(s.StampaTotali)}, {CAMPO(s.ScrittaTotali)}, {CAMPO(s.ColonnaTotali)},
         {CAMPO(copie)}, {CAMPO(sx)}, {CAMPO(dx)}, {CAMPO(su)}, {CAMPO(giu)}, {CAMPO(spazio)},
         {CAMPO(variazione)}, {CAMPO(orientamento)}, {CAMPO(colore)}, {CAMPO(s.InterlineaTesto)},
         {CAMPO(s.SalvaColonne)}, {CAMPO(spunteColonne)}, {CAMPO(s.SalvaTitolo)}, {CAMPO(titolo)},
         {CAMPO(s.SpaziaColonne), {}, true}, {CAMPO(s.AnteprimaAutomatica)}, {},
         {CAMPO(s.SpunteGrassetto)}, {CAMPO(s.SpunteRosso)}, {CAMPO(s.SpunteBlu)}},
        RigheLogo(),
    });
    return righe;
}

// Lines 1 to 62 of the named configuration.
const std::vector<Riga>& TabellaNominata()
{
    // This table has its own order, so a line number of the ".Dst" file means nothing here. It has
    // no version line and no second copy of the page values, columns and title go straight into
    // the settings, and SpaziaColonne is an ordinary box. Interlinea and SalvaColonne have no
    // line, so loading leaves the caller's values in them.
    static const std::vector<Riga> righe = Unisci({
        {{CAMPO(s.ModificaPrimaRiga)}, {CAMPO(s.StampaNote)}, {CAMPO(s.StampaIntestazione)},
         {CAMPO(s.IntestazioneOgniPagina)}, {CAMPO(s.BordoIntestazione)}, {CAMPO(s.BordoNote)},
         {CAMPO(s.StampaGriglia)}, {CAMPO(s.MediaColonne)}, {CAMPO(s.SpunteColonne)}, {CAMPO(s.InterlineaTesto)},
         {CAMPO(s.Titolo)}, {CAMPO(s.ColoreLinee)}, {CAMPO(s.ProssimaStampa)}, {CAMPO(s.Orientamento)},
         {CAMPO(s.MaxCaratteri)}, {CAMPO(s.Copie)}, {CAMPO(s.MargineSx)}, {CAMPO(s.MargineDx)},
         {CAMPO(s.MargineSu)}, {CAMPO(s.MargineGiu)}, {CAMPO(s.SpazioBlocchi)}, {CAMPO(s.VariazioneCaratteri)},
         {CAMPO(s.Ingrandimento)}},
        RigheFont(0), RigheFont(1), RigheFont(2),
        {{CAMPO(s.TroncaDati)}, {}, {CAMPO(s.SalvaIntestazione)}, {CAMPO(s.SalvaNote)}, {CAMPO(s.Taglia)},
         {CAMPO(s.MantieniOrdine)}, {CAMPO(s.OrdineColonne)}, {CAMPO(s.StampaTotali)}, {CAMPO(s.ScrittaTotali)},
         {CAMPO(s.ColonnaTotali)}, {CAMPO(s.SpunteTotali)}, {CAMPO(s.CodiciArrotondamento)},
         {CAMPO(s.SalvaTitolo)}, {CAMPO(s.SpaziaColonne)}, {CAMPO(s.AnteprimaAutomatica)}, {},
         {CAMPO(s.SpunteGrassetto)}, {CAMPO(s.SpunteRosso)}, {CAMPO(s.SpunteBlu)}},
        RigheLogo(),
    });
    return righe;
}

#undef CAMPO

// Writes one line per table entry, in table order. The record is taken by non-const reference only
// because the accessors, shared with the reader, return writable references.
void ScriviRighe(const std::vector<Riga>& righe, RecordConfig& r, SettingsLineWriter& out)
{
    for (const Riga& riga : righe) {
        std::visit(
            [&](auto campo) {
                using C = decltype(campo);
                if constexpr (std::is_same_v<C, std::monostate>) {
                    out.raw(riga.fisso);
                } else {
                    // The accessor's return type selects the format at compile time. A ticked box
                    // is "1" and an unticked one an empty line; with `inverso` the comparison
                    // flips, so true against true gives an empty line and false against true gives
                    // "1".
                    auto& v = campo(r);
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, QString>)
                        out.text(v);
                    else if constexpr (std::is_same_v<V, bool>)
                        out.raw((v != riga.inverso) ? QStringLiteral("1") : QString());
                    else if constexpr (std::is_same_v<V, int64_t>)
                        out.integer(v);
                    else
                        out.real(v);
                }
            },
            riga.campo);
    }
}

// How each file reads a box and a real.
struct ModoLettura {
    bool soloUno = false;      // a box is ticked only by exactly "1"
    bool realeEsteso = false;  // reals read with an exponent allowed
};

// The counterpart of ScriviRighe: it takes one line per entry, so the reader stands just after the
// block when it returns. `errore` is only ever raised here, never cleared, so the caller must
// start it at false.
void LeggiRighe(const std::vector<Riga>& righe, RecordConfig& r, SettingsLineReader& in, ModoLettura modo,
                bool& errore)
{
    for (const Riga& riga : righe) {
        std::visit(
            [&](auto campo) {
                using C = decltype(campo);
                if constexpr (std::is_same_v<C, std::monostate>) {
                    // The text of a fixed line is not compared with the table, so a different
                    // version line does not stop the reading.
                    in.skip(1);
                } else {
                    auto& v = campo(r);
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, QString>) {
                        // Read as the writer writes it (no control characters,
                        // no blanks at the ends), so a text the writer would
                        // empty is empty already and takes its default now.
                        v = SettingText(in.text());
                    } else if constexpr (std::is_same_v<V, bool>) {
                        const QString t = in.text().trimmed();
                        bool ok = false;
                        // Text that is not a whole number converts to 0 and counts as not ticked.
                        // A line "2" is ticked in the default mode but not with soloUno, where the
                        // text must be "1" once trimmed.
                        const bool uno = modo.soloUno ? t == QStringLiteral("1") : t.toLongLong(&ok) > 0;
                        // The inverted box is ticked by a value of 0 or less, an empty line included.
                        v = riga.inverso ? !(t.toLongLong(&ok) > 0) : uno;
                    } else if constexpr (std::is_same_v<V, int64_t>) {
                        v = in.integer();
                    } else if (modo.realeEsteso) {
                        const QString t = in.text();
                        bool err = false;
                        // A blank line is a plain 0 and raises no error; only text that fails to
                        // parse does.
                        v = t.trimmed().isEmpty() ? 0.0 : TestoRealeExp(t, err);
                        if (err) {
                            v = 0;
                            errore = true;
                        }
                    } else {
                        v = in.real();
                    }
                }
            },
            riga.campo);
    }
    // Adds the reader's own error mark to the failures found above, so the caller gets a single
    // flag for the whole block, however many lines were bad.
    errore = errore || in.errorMark();
}

// Repairs a font after loading: a blank name becomes Arial and a style outside 1 to 15 becomes 0,
// so 15 stays and 16 turns into 0. Size and colour are left as read.
void SistemaFont(FontTabellare& f)
{
    if (f.Nome.trimmed().isEmpty())
        f.Nome = QStringLiteral("Arial");
    if (f.Stile < 1 || f.Stile > 15)
        f.Stile = 0;
}

// An empty list still writes its marker; without it the following sections would each be read one
// place too early.
void ScriviSezione(const QStringList& memo, SettingsLineWriter& out)
{
    for (const QString& riga : memo)
        out.text(riga);
    out.raw(MarcatoreConfigTabellare);
}

// Reads lines up to and including the marker. Only the first `limite` lines
// are kept; a longer section is still passed over to its marker, so the
// sections after it read their own lines.
QStringList LeggiSezione(SettingsLineReader& in, int limite)
{
    // `piena` also looks at lines beyond the limit. A section of nothing but blank lines comes
    // back as an empty list, while blank lines among written ones are kept. If the marker is
    // absent, reading stops at the end of the file.
    QStringList righe;
    bool piena = false;
    while (!in.atEnd()) {
        // As the writer writes a line, so that a line it would turn into the
        // marker ends the section already.
        const QString t = SettingText(in.text());
        if (t == MarcatoreConfigTabellare)
            break;
        if (righe.size() < limite)
            righe << t;
        if (!t.trimmed().isEmpty())
            piena = true;
    }
    return piena ? righe : QStringList();
}

void ScriviSezioni(const ImpostazioniTabellare& s, SettingsLineWriter& out)
{
    // The reader does not count these lines but runs on to the marker. An entry added at the end
    // of a table would therefore meet one of these empty lines in a file saved before the
    // addition, and the sections would still be found.
    out.emptyLines(120);
    out.raw(MarcatoreConfigTabellare);
    // The four sections carry no names, so this order must match LeggiSezioni. Heading and notes
    // are written whatever SalvaIntestazione and SalvaNote say; those boxes take effect on
    // loading.
    ScriviSezione(s.Intestazione, out);
    ScriviSezione(s.Note, out);
    ScriviSezione(s.DatiIntestazione, out);
    ScriviSezione(s.DatiNote, out);
}

void LeggiSezioni(SettingsLineReader& in, ImpostazioniTabellare& s)
{
    constexpr int Limite = 1000;
    // Both sections are read before the boxes are looked at, because the reader has to move past
    // them even when their text is not wanted. The boxes must already hold the values from this
    // file's block, so LeggiRighe comes first.
    QStringList intestazione = LeggiSezione(in, Limite);
    QStringList note = LeggiSezione(in, Limite);
    if (s.SalvaIntestazione)
        s.Intestazione = intestazione;
    if (s.SalvaNote)
        s.Note = note;
    // These two have no box of their own: they replace the caller's lines, with an empty list if
    // the section is blank.
    s.DatiIntestazione = LeggiSezione(in, Limite);
    s.DatiNote = LeggiSezione(in, Limite);
}

// Shared end of both writers: a failed save shows the message with the path and also returns
// false, so callers need not report it again.
bool Salva(const QString& percorso, const SettingsLineWriter& out)
{
    if (out.save(percorso))
        return true;
    MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), percorso);
    return false;
}

} // namespace

QString PercorsoConfigTabellare(const QString& nome)
{
    // Blanks around the name are dropped, so " Prova " gives "Prova.Dst". The folder is joined
    // without a separator, so Cartelle.Dati has to end with one.
    const QString n = nome.trimmed().isEmpty() ? QStringLiteral("Default") : nome.trimmed();
    return Cartelle.Dati + n + QStringLiteral(".Dst");
}

bool ConfigStampaTabellare(const QString& percorso, const ImpostazioniTabellare& s)
{
    // Copies the settings into the record's first member; the extra fields start at 0 or empty and
    // are filled below.
    RecordConfig r{s};
    // Both copies of the page values are written equal, since on loading a control other than 0
    // wins over the page state. A margin of 0 survives as well: its control is 0, and the page
    // state it falls back to is also 0.
    r.copie = double(s.Copie);
    r.sx = double(s.MargineSx);
    r.dx = double(s.MargineDx);
    r.su = double(s.MargineSu);
    r.giu = double(s.MargineGiu);
    r.spazio = double(s.SpazioBlocchi);
    r.variazione = double(s.VariazioneCaratteri);
    r.orientamento = s.Orientamento;
    r.colore = s.ColoreLinee;
    r.spunteColonne = s.SalvaColonne ? s.SpunteColonne : QString();
    r.titolo = s.Titolo;
    SettingsLineWriter out;
    ScriviRighe(TabellaDst(), r, out);
    ScriviSezioni(s, out);
    return Salva(percorso, out);
}

bool CaricaConfigStampa(const QString& percorso, ImpostazioniTabellare& s)
{
    if (percorso.trimmed().isEmpty())
        return false;
    SettingsLineReader in(percorso);
    if (!in.isOpen())
        return false;
    // Everything is read into a copy that starts from the caller's settings, so a field without a
    // line, or one whose box is off, keeps the caller's value.
    RecordConfig r{s};
    bool errore = false;
    LeggiRighe(TabellaDst(), r, in, {}, errore);
    ImpostazioniTabellare& n = r.s;
    SistemaFont(n.FontDati);
    SistemaFont(n.FontIntestazione);
    SistemaFont(n.FontNote);
    // A zoom line that is empty or does not parse gives 0, which is then brought into the
    // permitted range.
    n.Ingrandimento = std::clamp(n.Ingrandimento, IngrandimentoMinimo, IngrandimentoMassimo);
    // The window's controls; 0 takes the page state read above.
    auto controllo = [](double valore, int64_t& campo) {
        // The test comes before the cut to a whole number: 12.7 sets 12, while 0.4 is not 0 and so
        // sets the field to 0 instead of keeping the page state.
        if (valore != 0)
            campo = int64_t(valore);
    };
    controllo(r.copie, n.Copie);
    controllo(r.sx, n.MargineSx);
    controllo(r.dx, n.MargineDx);
    controllo(r.su, n.MargineSu);
    controllo(r.giu, n.MargineGiu);
    controllo(r.spazio, n.SpazioBlocchi);
    controllo(r.variazione, n.VariazioneCaratteri);
    controllo(double(r.orientamento), n.Orientamento);
    controllo(double(r.colore), n.ColoreLinee);
    if (n.InterlineaTesto.trimmed().isEmpty())
        n.InterlineaTesto = FormattaNumero(12, false, n.Interlinea);
    // Drops the fraction towards zero, so 3.9 becomes 3.
    n.ColonnaTotali = double(int64_t(n.ColonnaTotali));
    // Tested after the block has been read, so it is the box from the file that counts, not the
    // one the caller passed in.
    if (n.SalvaColonne)
        n.SpunteColonne = r.spunteColonne;
    if (n.SalvaTitolo)
        n.Titolo = r.titolo;
    LeggiSezione(in, 0); // the rest of the empty lines, up to the marker
    LeggiSezioni(in, n);
    // Testing for empty is enough, as LeggiRighe has already stripped blanks at the ends of the
    // text.
    if (n.ScrittaTotali.isEmpty())
        n.ScrittaTotali = QStringLiteral("Totali");
    // The caller's settings change only here, after the whole file has been read. Bad numbers do
    // not undo the load: they are reported next, and the result is still true.
    s = n;
    ErroreDatiNumericiIn(errore, percorso);
    return true;
}

bool ScriviConfigurazioneNominata(const QString& percorso, const ImpostazioniTabellare& s)
{
    // The writer needs a record it can modify, hence the copy. The extra fields keep their
    // defaults, as no entry of TabellaNominata refers to them.
    RecordConfig r{s};
    SettingsLineWriter out;
    ScriviRighe(TabellaNominata(), r, out);
    ScriviSezioni(s, out);
    return Salva(percorso, out);
}

bool LeggiConfigurazioneNominata(const QString& percorso, ImpostazioniTabellare& s)
{
    SettingsLineReader in(percorso);
    if (!in.isOpen())
        return false;
    RecordConfig r{s};
    bool errore = false;
    // Here a box is ticked only by "1" and reals may carry an exponent, unlike in
    // CaricaConfigStampa, which reads with both options off.
    LeggiRighe(TabellaNominata(), r, in, {true, true}, errore);
    SistemaFont(r.s.FontDati);
    SistemaFont(r.s.FontIntestazione);
    SistemaFont(r.s.FontNote);
    r.s.Ingrandimento = std::clamp(r.s.Ingrandimento, IngrandimentoMinimo, IngrandimentoMassimo);
    // From here the layout is that of the ".Dst" file. A blank InterlineaTesto or ScrittaTotali is
    // not given a default on this path and reaches the caller empty.
    LeggiSezione(in, 0);
    LeggiSezioni(in, r.s);
    s = r.s;
    ErroreDatiNumerici(errore);
    return true;
}

} // namespace bralvo
