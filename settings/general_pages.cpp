// The general-settings pages: their controls bound to the lines of the
// settings files, and the form filled from and stored to those lines.
#include "settings/general_pages.h"

#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/translation.h"

#include <QRegularExpression>

#include <algorithm>

namespace bralvo {

namespace {

using T = TipoControllo;
using F = FonteControllo;

// Builds the declaration row by row; the group box in force holds the rows
// that follow it until `fine`.
struct Pagina {
    // A reference, so the pages that costruisci declares one after the other all append to the
    // same list.
    std::vector<rControlloParametro>& righe;
    int codice;
    const char* gruppo = "";

    // The returned reference points into the vector and holds only until the next row is added,
    // which may move the elements. Extra fields such as `voci` or `codice` must therefore be set
    // before the next call. `rigaFonte` is the line in the table of the source `fonte`, and it is
    // what valore and imposta look up later.
    rControlloParametro& add(const char* nome, T tipo, F fonte, int riga, const char* didascalia, int help)
    {
        righe.push_back(NuovoControllo(codice, nome, tipo, 0, didascalia, help, gruppo));
        righe.back().fonte = fonte;
        righe.back().rigaFonte = riga;
        return righe.back();
    }
    rControlloParametro& dir(const char* nome, T tipo, int riga, const char* didascalia, int help)
    {
        return add(nome, tipo, F::DirLavoro, riga, didascalia, help);
    }
    rControlloParametro& casella(const char* nome, int riga, const char* didascalia, int help)
    {
        return dir(nome, T::Casella, riga, didascalia, help);
    }
    rControlloParametro& intero(const char* nome, int riga, const char* didascalia, int help, int massimo)
    {
        auto& c = dir(nome, T::Intero, riga, didascalia, help);
        c.massimo = massimo;
        return c;
    }
    // The group is emptied first so that the box's own row does not land inside the box before it.
    // Only then does its name become the group of the rows that follow. With the source Parametri
    // the box is bound to no line, so filling and storing pass over it.
    void box(const char* nome, const char* didascalia, int help)
    {
        gruppo = "";
        add(nome, T::Gruppo, F::Parametri, 0, didascalia, help).inCornice = true;
        gruppo = nome;
    }
    void fine() { gruppo = ""; }
};

// Marks a control whose setting counts only while it is shown: LeggiModuloGenerali stores a hidden
// one as off, or as item 0 for a list. Unmarked controls keep their value even when hidden.
rControlloParametro& attivo(rControlloParametro& c)
{
    c.attivo = true;
    return c;
}

const char* const kCentoPercento = "100%  (scelta consigliata)";

// Steps of 5 from 75% to 150%. The entry for 100 carries extra words after the number, which
// percentualeScala can drop because it reads only the first word.
QStringList vociScala()
{
    QStringList voci;
    for (int p = 75; p <= 150; p += 5)
        voci << (p == 100 ? QString::fromUtf8(kCentoPercento) : QString::number(p) + u'%');
    return voci;
}

// The page codes given here, 20, 30 and 31, must agree with PagineGenerali and PaginaGenerale. A
// page with another code would be left out of the search index and, through legato, out of filling
// and storing.
std::vector<rControlloParametro> costruisci()
{
    std::vector<rControlloParametro> righe;

    Pagina g{righe, 20};
    g.casella("CheckBox_Glob_Dlg", 6,
              "Gestire l'apertura e il salvataggio dei file con le finestre di dialogo del desktop invece di quelle del programma", 79);
    // Shown only with the system dialogs, and stored off without them.
    attivo(g.casella("CheckBox_Glob_Pfile", 2, "Visualizzare il percorso completo dei file", 80));
    g.casella("CheckBox_Glob_Inv", 8, "Invertire l’ordine delle colonne Larghezza con Altezza", 82).soloPannelli = true;
    g.casella("CheckBox_Glob_ParMat", 9, "Leggere i parametri del materiale ad ogni ottimizzazione", 88);
    g.casella("CheckBox_Glob_Foto", 11, "Gestire le foto dei materiali", 105);
    g.casella("CheckBox_Glob_ppp", 12,
              "Gestire il calcolo delle percentuali di sfrido anche in base al totale dei pezzi prodotti", 106);
    g.casella("CheckBox_Glob_AutoSav", 13, "Memorizzare automaticamente i Piani di Taglio nello storico", 111);
    g.casella("CheckBox3", 17, "Salvare i dati all'uscita del programma", 15);
    auto& mag = g.add("ComboBox_Mag", T::Lista, F::Ultimo, 95, "Gestire le rimanenze nella Tabella dei Materiali", 914);
    mag.piu1000 = true;
    // The position in this list is the stored value, so the items can't be reordered without
    // changing the meaning of saved settings. Position 0 must stay "No", because
    // CalcolaVisibilitaGenerali hides CheckBox35 on it.
    mag.voci = {QStringLiteral("No"), QStringLiteral("Si, manualmente"), QStringLiteral("Si, con conferma"),
                QStringLiteral("Si, in modo automatico")};
    g.casella("CheckBox35", 16, "Riportare anche i resti come rimanenze nella Tabella dei Materiali", 117);
    attivo(g.casella("CheckBox36", 15, "Visualizzare nelle tabelle dei tagli e dei totali le informazioni aggiuntive",
                     116));
    auto& ordine = attivo(g.dir("ComboBox_OrdTagli", T::Lista, 31, "Creare l'ordine progressivo dei Tagli da effettuare",
                                124));
    ordine.piu1000 = true;
    ordine.soloPannelli = true;
    ordine.voci = {QStringLiteral("No"), QStringLiteral("Si, taglia e processa le due parti"),
                   QStringLiteral("Si, prima taglia e poi processa le parti ")};
    // The cut-order type stays the same code in every language.
    ordine.codeVoci = {QString(), QStringLiteral(" (Tp 1)"), QStringLiteral(" (Tp 2)")};
    attivo(g.casella("CheckBox_CreaPdf", 34, "Crea PDF del Piano di Taglio ad ogni ottimizzazione in modo automatico",
                     127));
    g.box("GroupBox_CreaPdf", "Nome da dare al file PDF", 0);
    // Inside the name's box: on only with the automatic PDF.
    attivo(g.casella("CheckBox_ggInPdf", 35, "Aggiungere al nome file la data e l'ora di creazione", 128));
    g.dir("Edit_CreaPdf", T::Testo, 36, "", 129);
    g.fine();

    Pagina p{righe, 30};
    p.casella("CheckBox13", 37, "Raggruppare le voci con dimensioni uguali nelle tabelle", 132);
    p.casella("CheckBox_Glob_Pdf", 5, "Visualizzare i documenti in Pdf dopo la loro creazione", 78);
    // The program-parameters transfer fills and reads these two.
    auto& iva = p.add("CheckBox_IvaCompr", T::Casella, F::Parametri, 0,
                      "Nei Preventivi indicare gli importi a video e in stampa IVA compresa", 118);
    iva.riga = 115;
    p.add("Edit17", T::Numero, F::Ultimo, 110, "Progressivo (8/13 cifre)", 17);
    p.add("Button_InizCB", T::Pulsante, F::Parametri, 0, "", 123).suggerimento =
        QStringLiteral("Inizializza il progressivo del codice a barre al valore 21000001");
    // This box belongs to no settings line. It only opens the field below it, and
    // GeneraliInControlli clears it at each fill.
    p.add("CheckBox_Glob_FtPdf", T::Casella, F::Parametri, 0, "Fattore di scala per i PDF", 342);
    // `codice` goes to FormattaNumero when the field is filled and to TestoReale when it is
    // checked and stored, so one code governs both directions.
    p.dir("Edit_Glob_FtPdf", T::Numero, 10, "", 342).codice = 26;
    p.box("GroupBox18", "Dati per la stampa del codice a barre nel disegno", 120);
    p.intero("SpinEdit_Marg", 18, "Margine a sinistra", 120, 999).suggerimento =
        QStringLiteral("Valore che indica il margine di sinistra del modulo");
    p.intero("SpinEdit_Altz", 19, "Altezza", 120, 999).suggerimento = QStringLiteral("Indica l’altezza del codice a barre");
    p.intero("SpinEdit_RdCb", 20, "Riduzione modulo in %", 120, 100).suggerimento =
        QStringLiteral("Serve nel caso di stampanti: ad aghi (30), InkJet (15), Laser (0) per compensare l'effetto "
                       "sbavatura dell'inchiostro");
    auto& modulo = p.dir("Edit_SpCb2", T::Numero, 21, "Spessore del modulo", 120);
    modulo.codice = 11;
    modulo.suggerimento = QStringLiteral("Indica lo spessore del modulo  nominale di default dei codici a barre "
                                         "(spessore della singola barra verticale, es. 0,60)");
    p.fine();

    Pagina i{righe, 31};
    i.add("ComboBox3sc", T::Lista, F::Ultimo, 94, "Apertura delle finestre", 913).voci = {
        QStringLiteral("nello schermo principale"), QStringLiteral("nella finestra principale"),
        QStringLiteral("libera"), QStringLiteral("nel 1° e/o 2° schermo"), QStringLiteral("agganciate alla principale")};
    i.box("GroupBox19", "Tabelle", 0);
    i.intero("SpinEdit_car", 27, "Aumentare il carattere nelle tabelle di punti", 903, 20);
    i.intero("SpinEdit_Htab", 24, "Altezza righe tabelle (15-30)", 901, 50);
    i.intero("SpinEdit_sxTab", 25, "Margini testo nelle celle: sx", 906, 50);
    i.intero("SpinEdit_dxTab", 26, "dx", 906, 50);
    i.dir("Panel6", T::Colore, 28, "Colore tabelle", 902);
    i.dir("Panel6f", T::Colore, 29, "", 902);
    i.dir("Panel6T", T::Colore, 30, "", 902);
    i.add("Button_ColDef", T::Pulsante, F::Parametri, 0, "", 902).suggerimento =
        QStringLiteral("Ripristina il colore di Default");
    i.casella("CheckBox46", 23, "Prima riga e colonna delle tabelle in Neretto", 915);
    i.casella("CheckBox_RigaEv", 22, "Evidenziare la riga attiva nelle tabelle", 327);
    i.fine();
    attivo(i.casella("CheckBox_ScaleBy", 33, "Modifica la dimensione delle finestre", 916));
    // Unlike the other lists this one stores the percentage itself and not the item's position, so
    // entries can be added or moved without touching saved values.
    i.dir("ComboBox_ScaleBy", T::ListaTesto, 32, "", 916).voci = vociScala();
    return righe;
}

// Finds a table entry by its line number, not by its position. The number must exist in the table:
// the assertion checks this only in debug builds, so a new row in costruisci needs a matching line
// there.
template <class R>
const SettingLine<R>& rigaDi(const SettingsTable<R>& t, int n)
{
    const auto it = std::find_if(t.begin(), t.end(), [n](const SettingLine<R>& r) { return r.line == n; });
    Q_ASSERT(it != t.end());
    return *it;
}

// A value of a control's line, in the record of its file.
template <class V>
V valore(const rControlloParametro& c, const rDirLavoro& d, const rUltimo& u)
{
    // Every source other than DirLavoro is read from the last-run state, so callers pass only
    // controls that legato has let through.
    if (c.fonte == F::DirLavoro)
        return detail::fetch<rDirLavoro, V>(d, rigaDi(TabellaDirLavoro(), c.rigaFonte).field);
    return detail::fetch<rUltimo, V>(u, rigaDi(TabellaUltimo(), c.rigaFonte).field);
}
// Writes into the working copy `g` only. The global records change later, in
// SalvaParametriGenerali.
template <class V>
void imposta(const rControlloParametro& c, rImpostazioniGenerali& g, V v)
{
    if (c.fonte == F::DirLavoro)
        detail::assign(g.dirLavoro, rigaDi(TabellaDirLavoro(), c.rigaFonte).field, v);
    else
        detail::assign(g.ultimo, rigaDi(TabellaUltimo(), c.rigaFonte).field, v);
}

// The controls bound to a line of "DirLavoro.DAT" or of the last-run state.
bool legato(const rControlloParametro& c) { return c.fonte != F::Parametri && PaginaGenerale(c.pagina); }

// A name the form does not hold gives one shared default state, so a lookup never adds an entry to
// the form. Code that changes a control uses m[...] instead, which does create it.
const rStatoControllo& stato(const ModuloParametri& m, const char* nome)
{
    static const rStatoControllo vuoto;
    const auto it = m.find(QString::fromLatin1(nome));
    return it == m.end() ? vuoto : it->second;
}

// Reads the number before the first blank: "100%  (scelta consigliata)" gives 100 and "85%" gives
// 85. Text that is not a whole number gives 0, which GeneraliInControlli later shows as the 100%
// entry.
int64_t percentualeScala(const QString& testo)
{
    QString parola = testo.trimmed().section(u' ', 0, 0);
    parola.remove(u'%');
    bool ok = false;
    const int64_t v = parola.toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

std::vector<rControlloParametro> ControlliGenerali() { return costruisci(); }

// The order of the codes is also the order in which the caption search lists the pages.
// PaginaGenerale repeats the same codes and must change together with this list.
const std::vector<int>& PagineGenerali()
{
    static const std::vector<int> pagine = {20, 30, 31};
    return pagine;
}

bool PaginaGenerale(int codice) { return codice == 20 || codice == 30 || codice == 31; }

// The code is added after the translation and so stays the same in each language: item 1 of
// ComboBox_OrdTagli is its translated text followed by " (Tp 1)". Lists without codes get nothing
// added, and a position outside the list gives an empty text.
QString VoceControllo(const rControlloParametro& c, int voce)
{
    if (voce < 0 || voce >= c.voci.size())
        return {};
    return DFT(c.voci[voce]) + c.codeVoci.value(voce);
}

// Copies the global records into the form, the reverse of LeggiModuloGenerali. Edit17 is bound to
// a line but skipped, because the program-parameters transfer fills it. Visibility comes last,
// since it depends on the values just set.
void GeneraliInControlli(ModuloParametri& m, const rContestoParametri& ctx)
{
    for (const rControlloParametro& c : ControlliParametri()) {
        if (!legato(c) || QLatin1String(c.nome) == QLatin1String("Edit17"))
            continue;
        rStatoControllo& s = m[QString::fromLatin1(c.nome)];
        switch (c.tipo) {
        case T::Casella: s.spuntato = valore<bool>(c, DirLavoro, Ultimo); break;
        case T::Lista:
            // A stored number outside the list is brought to its nearest end, so a 7 in a list of
            // four items selects position 3.
            s.voce = int(std::clamp<int64_t>(valore<int64_t>(c, DirLavoro, Ultimo), 0, c.voci.size() - 1));
            break;
        case T::Intero:
        case T::Colore:
            s.voce = int(std::clamp<int64_t>(valore<int64_t>(c, DirLavoro, Ultimo), INT32_MIN, INT32_MAX));
            break;
        case T::Numero:
            // The module thickness reads blank when 0.
            s.testo = FormattaNumero(c.codice, c.rigaFonte == 21, valore<double>(c, DirLavoro, Ultimo));
            break;
        case T::Testo: s.testo = valore<QString>(c, DirLavoro, Ultimo); break;
        case T::ListaTesto: {
            const int64_t p = valore<int64_t>(c, DirLavoro, Ultimo);
            // A stored 0 means no percentage was chosen and shows as 100%. The long text has to
            // equal the entry made by vociScala, so both use the same constant.
            s.testo = p == 0 || p == 100 ? QString::fromUtf8(kCentoPercento) : QString::number(p) + u'%';
            break;
        }
        default: break;
        }
    }
    // Has to come before the visibility step, which shows Edit_Glob_FtPdf only while this box is
    // ticked.
    m[QStringLiteral("CheckBox_Glob_FtPdf")].spuntato = false;
    CalcolaVisibilita(m, ctx);
}

// Sets only the controls that depend on another one. The visible flags of the controls they depend
// on are read as they stand, so those must be settled before this runs.
void CalcolaVisibilitaGenerali(ModuloParametri& m, const rContestoParametri&)
{
    const auto mostra = [&m](const char* nome, bool si) { m[QString::fromLatin1(nome)].visibile = si; };
    // A ticked box that is itself hidden counts as off, so what depends on it is hidden too.
    const auto acceso = [&m](const char* nome) {
        const rStatoControllo& s = stato(m, nome);
        return s.visibile && s.spuntato;
    };
    mostra("CheckBox_Glob_Pfile", stato(m, "CheckBox_Glob_Dlg").spuntato);
    mostra("CheckBox35", stato(m, "ComboBox_Mag").voce != 0);
    const bool pdf = acceso("CheckBox_CreaPdf");
    for (const char* n : {"GroupBox_CreaPdf", "CheckBox_ggInPdf", "Edit_CreaPdf"})
        mostra(n, pdf);
    mostra("Button_InizCB", stato(m, "Edit17").visibile);
    mostra("Edit_Glob_FtPdf", stato(m, "CheckBox_Glob_FtPdf").spuntato);
    mostra("ComboBox_ScaleBy", acceso("CheckBox_ScaleBy"));
}

// Changes the form only; nothing reaches the settings until SalvaParametriGenerali runs. Other
// button names are ignored.
void PremiPulsanteGenerale(ModuloParametri& m, const QString& nome)
{
    if (nome == QLatin1String("Button_InizCB")) {
        m[QStringLiteral("Edit17")].testo = QStringLiteral("21000001");
    } else if (nome == QLatin1String("Button_ColDef")) {
        // The colours' own defaults, from the file's declaration.
        rDirLavoro d;
        // Only these three lines are set to their defaults in the scratch record, and only the
        // three colours are read back from it, so the user's other settings are untouched.
        for (const int riga : {28, 29, 30})
            SetLineDefault(rigaDi(TabellaDirLavoro(), riga), d);
        m[QStringLiteral("Panel6")].voce = int(d.ColoreCellaAttiva);
        m[QStringLiteral("Panel6f")].voce = int(d.ColoreRigaAttiva);
        m[QStringLiteral("Panel6T")].voce = int(d.ColoreCelleFisse);
    }
}

// Stops at the first unreadable number and returns its control's name, or leaves the name empty
// when all can be read. Hidden fields are checked as well, so the name may be that of a field not
// on view.
bool NumeriGeneraliLeggibili(const ModuloParametri& m, QString& campoErrato)
{
    campoErrato.clear();
    for (const rControlloParametro& c : ControlliParametri()) {
        if (!legato(c) || c.tipo != T::Numero)
            continue;
        const QString testo = stato(m, c.nome).testo;
        bool errore = false;
        const double v = TestoReale(testo, errore, c.codice);
        // The evaluator reads a text that ends in an operator ("0,6x") as 0:
        // a non-zero digit typed that comes out as 0 is a mistype. A
        // progressive number below 1 would start the barcodes again at the
        // first one at the next start, repeating those printed.
        static const QRegularExpression cifra(QStringLiteral("[1-9]"));
        // "0,6x" comes out as 0 but holds a 6, so it is refused, while "0" or "0,00" passes as a
        // true zero. The last test concerns only numbers kept in the last-run state, which here
        // means Edit17.
        if (errore || (v == 0 && testo.contains(cifra)) || (c.fonte == F::Ultimo && v < 1)) {
            campoErrato = QString::fromLatin1(c.nome);
            return false;
        }
    }
    return true;
}

// Reads the form into `g` without checking it: the error flag of TestoReale is dropped below.
// NumeriGeneraliLeggibili has to accept the form first. Fields of `g` that no control is bound to
// keep what the caller put there.
void LeggiModuloGenerali(const ModuloParametri& m, rImpostazioniGenerali& g)
{
    for (const rControlloParametro& c : ControlliParametri()) {
        if (!legato(c))
            continue;
        const rStatoControllo& s = stato(m, c.nome);
        switch (c.tipo) {
        // CheckBox_Glob_Pfile, ticked but hidden, is stored as false because it is marked
        // `attivo`. CheckBox35 is not marked and keeps its tick while hidden.
        case T::Casella: imposta(c, g, c.attivo ? s.spuntato && s.visibile : s.spuntato); break;
        case T::Lista: imposta(c, g, int64_t(c.attivo && !s.visibile ? 0 : s.voce)); break;
        case T::Intero:
        case T::Colore: imposta(c, g, int64_t(s.voce)); break;
        case T::Numero: {
            bool errore = false;
            imposta(c, g, TestoReale(s.testo, errore, c.codice));
            break;
        }
        case T::Testo: imposta(c, g, s.testo); break;
        case T::ListaTesto: imposta(c, g, percentualeScala(s.testo)); break;
        default: break;
        }
    }
    g.ivaCompresa = stato(m, "CheckBox_IvaCompr").spuntato;
    rDirLavoro& d = g.dirLavoro;
    // Larger characters with no row height set get a height worked out from them: an increase of 5
    // gives 5 * 2 + 18 = 28. A height already chosen is kept, and increases of 0 or 1 leave it at
    // 0. This follows the loop because it needs the values taken from the form.
    if (d.AumentoCarattere > 1 && d.AltezzaRighe == 0)
        d.AltezzaRighe = d.AumentoCarattere * 2 + 18;
}

// The numbers are checked before anything is loaded or changed, so on DatiErrati the settings stay
// as they were and `campoErrato` names the control to correct. `file` is set only once that check
// has passed.
EsitoGenerali SalvaParametriGenerali(const ModuloParametri& m, QString& campoErrato, QString& file)
{
    if (!NumeriGeneraliLeggibili(m, campoErrato))
        return EsitoGenerali::DatiErrati;
    // What the pages do not show (folders, the file's mode line, line 14)
    // comes from the file as it is now.
    CaricaDirLavoro();
    // The copy is taken after the reload, so settings without a control go through
    // LeggiModuloGenerali unchanged and are written back with the rest.
    rImpostazioniGenerali g{DirLavoro, Ultimo, Parametri.PreventiviIvaCompresa};
    LeggiModuloGenerali(m, g);
    DirLavoro = g.dirLavoro;
    // DirLavoro is replaced whole, but in Ultimo only the lines bound to a control are assigned,
    // which leaves the rest of the last-run state alone. The value passes through double whatever
    // the control's kind, so list positions and the progressive number share one path.
    for (const rControlloParametro& c : ControlliParametri())
        if (legato(c) && c.fonte == F::Ultimo)
            detail::assign(Ultimo, rigaDi(TabellaUltimo(), c.rigaFonte).field, valore<double>(c, g.dirLavoro, g.ultimo));
    Parametri.PreventiviIvaCompresa = g.ivaCompresa;
    file = FileSys(QStringLiteral("DirLavoro.DAT"));
    // The records in memory already hold the new values at this point. On FileNonScritto they stay
    // in force for the run, and `file` tells the caller which file could not be written.
    return SalvaDirLavoro() ? EsitoGenerali::Fatto : EsitoGenerali::FileNonScritto;
}

} // namespace bralvo
