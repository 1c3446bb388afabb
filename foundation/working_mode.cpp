// Working mode, length scale, units, item words, column layout and the small
// program-wide routines over them (see working_mode.h). Every routine reads the
// mode and the settings at the moment it runs, so a change of mode or of the
// parameters needs no notification beyond the recomputations the header names.
#include "foundation/working_mode.h"

#include "foundation/dates.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/parameter_record.h"
#include "foundation/paths.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace bralvo {

// This flag and ModoPannelli are opposites, and code throughout tests whichever one reads better.
// Change the mode through ImpostaModoBarre, which sets both; assigning one alone would leave the
// program in bar and panel mode at once, or in neither.
bool ModoBarre = false;
bool ModoPannelli = true;

// These three values change together in ImpostaPrecisione. Lengths are held as whole numbers, so
// ScalaLunghezze gives the stored units in one displayed unit: at scale 10, a stored 125 means
// 12.5.
int PrecisioneMisure = 0;
int64_t ScalaLunghezze = 1;
int FormatoLunghezze = 0;

rParoleArticolo ParoleArticolo;
rColonneGriglie ColonneGriglie;

bool CodiceBarrePiano = false;
bool MostraCodici = false;
bool MostraNote = false;
bool MostraRiferimenti = true;
bool SoloPianoTaglio = false;
bool LineaSeparatrice = true;
int64_t PianiPerFoglio = 0;
bool RaggruppaPianiUguali = false;
bool RiepilogoPezzi = false;
int64_t NumeroPagina = 0;
int64_t OffsetPagina = 0;
int64_t MargineSuperiore = 0;
int64_t ContatorePiani = 0;
int64_t ContaPianiPagina = 0;

rTotaliBordi TotaliBordi;
rMinimiResti MinimiResti;
// The starting limits are so high that ordinary lengths pass through LimitaTaglio unchanged until
// real limits are assigned.
int64_t MaxLarghezzaEffettiva = 100000000;
int64_t MaxAltezzaEffettiva = 100000000;

int64_t AlgoritmoCorrente = 0;
int64_t ProveCiclo = 0;
int64_t ProveTotali = 0;
int64_t LimiteProveCiclo = 0;
// Elapsed time in days, not seconds, because RigaStatistiche hands it to OraDaGiorni: 0.5 stands
// for twelve hours.
double TempoTrascorso = 0;
QString TestoStatistiche;
bool ErroreMostrato = false;

int RisultatoIO = 0;
int LarghezzaSchermo = 1024;
ConvertitoreBmp ConvertiInBmp;
BRALVO_ELENCA_SOSTITUIBILE(ConvertiInBmp);

namespace {
// Packs a colour with red in the lowest byte, then green, then blue: Rgb(255, 100, 100) is 255 +
// 25600 + 6553600 = 6579455. Code that expects red in the highest byte would swap red and blue.
constexpr int Rgb(int rosso, int verde, int blu) { return rosso + verde * 256 + blu * 65536; }
} // namespace

// No entry is black, which lets ColorePalette use 0 for "no such colour" without hiding a real
// one. Adding a black entry would make TestoColore return an empty text for it.
const int PaletteColori[16] = {
    Rgb(155, 0, 0),    Rgb(255, 100, 100), Rgb(138, 21, 255), Rgb(128, 128, 64),
    Rgb(23, 255, 139), Rgb(128, 255, 255), Rgb(0, 72, 145),   Rgb(151, 75, 0),
    Rgb(255, 128, 64), Rgb(255, 23, 255),  Rgb(0, 147, 0),    Rgb(255, 255, 128),
    Rgb(17, 136, 255), Rgb(37, 37, 37),    Rgb(96, 96, 96),   Rgb(90, 90, 90),
};

namespace {

// "0" shown as "1": a run that did fewer than 100 trials still did some.
QString CentinaiaConPunti(int64_t n)
{
    // The count is shown in hundreds with the remainder dropped, so 12345 trials appear as 123.
    const QString t = Int64TestoPunti(n / 100);
    return t == QLatin1String("0") ? QStringLiteral("1") : t;
}

// The first word after the first "#" of a reference; `trovato` tells whether
// the reference has a "#" at all.
QString CodiceRiferimento(const QString& riferimento, bool& trovato)
{
    const qsizetype p = riferimento.indexOf(u'#');
    trovato = p >= 0;
    return trovato ? PrimaParola(riferimento.mid(p + 1)) : QString();
}

// Twice the piece margin, less the edge-band thickness of each named side when
// the thicknesses are subtracted. `lato1`/`lato2` are the side letters, with
// the thickness of each.
int64_t Correzione(const QString& riferimento, int64_t margine, QChar lato1, int64_t spessore1, QChar lato2,
                   int64_t spessore2)
{
    int64_t correzione = 2 * margine;
    // Edge bands count in panel mode alone, and then only with both band handling and band
    // subtraction on. Otherwise the correction is the margin on the two sides, so a margin of 5
    // gives 10.
    if (!ModoPannelli || !Parametri.GestioneBordatura || !Parametri.SottraiBordatura)
        return correzione;
    bool conCodice = false;
    const QString codice = CodiceRiferimento(riferimento, conCodice);
    // A reference without "#" says nothing about its edges, so both sides are taken as banded.
    // This differs from a "#" followed by no word, where the loop below finds no letters and
    // subtracts nothing.
    if (!conCodice)
        return correzione - spessore1 - spessore2;
    // A word of more than four characters cannot be a list of the four side letters, and "N" or
    // "n" names no side, so in these cases the margin stands alone.
    if (codice.size() > 4 || codice == QLatin1String("N") || codice == QLatin1String("n"))
        return correzione;
    // Case matters, since the upper and lower case of a letter name opposite sides. With margin 5
    // and thicknesses 2 and 1, "#Hh" gives 10 - 2 - 1 = 7 for the width, while "#H" gives 8.
    // Letters of the other axis are skipped here and counted when that axis is computed.
    for (QChar c : codice) {
        if (c == lato1)
            correzione -= spessore1;
        else if (c == lato2)
            correzione -= spessore2;
    }
    return correzione;
}

// Way 0 and way 1 texts combined as way 2 asks: "a (b) ".
QString DueModi(int modo, const QString& modo0, const QString& modo1)
{
    // Both texts are already built when this runs; the way just selects. A value other than 0 or 1
    // gives the combined form, including its trailing space.
    if (modo == 0)
        return modo0;
    if (modo == 1)
        return modo1;
    return modo0 + QStringLiteral(" (") + modo1 + QStringLiteral(") ");
}

// Returns a reference into the saved record, so AggiungiRecenti updates the right list by plain
// assignment. The mode is read at the call, so a reference kept across a change of mode would
// still point at the previous mode's list.
QString& RecentiModo() { return ModoBarre ? Ultimo.RecentiBarre : Ultimo.RecentiPannelli; }

QString OraDaGiorni(double giorni)
{
    // Whole days are dropped and negative times count as zero: 1.25 days reads as six hours. An
    // infinite input makes fmod return NaN, which the next line turns into 0 before the conversion
    // to int, where it would be undefined.
    const double ms = std::fmod(std::max(0.0, giorni) * 86400000.0, 86400000.0);
    return TestoOra(QTime::fromMSecsSinceStartOfDay(int(std::isfinite(ms) ? ms : 0)));
}

// Proportional column widths: the total and the width used so far.
int64_t g_larghezzaTotale = 0;
// Starts at 2 and grows by each column's width plus 1, so LarghezzaResto leaves room for these
// extra pixels. The two counters are shared by the whole program, so one layout must be finished
// before another begins.
int64_t g_larghezzaUsata = 2;

std::optional<bool> g_versioneStore;

} // namespace

// ---- Working mode ----

void ImpostaModoBarre(bool barre)
{
    ModoBarre = barre;
    ModoPannelli = !barre;
}

// ---- Length scale ----

void ImpostaPrecisione(int codice)
{
    // Codes other than 1 and 2 fall back to whole units. Lengths already held in memory are not
    // converted here, so a value stored at the old scale would read ten or a hundred times off
    // after a change of precision.
    PrecisioneMisure = codice;
    switch (codice) {
    case 1: ScalaLunghezze = 10; FormatoLunghezze = 21; break;
    case 2: ScalaLunghezze = 100; FormatoLunghezze = 10; break;
    default: ScalaLunghezze = 1; FormatoLunghezze = 0; break;
    }
}

QString TestoLunghezza(int64_t lunghezza)
{
    return FormattaNumero(FormatoLunghezze, false, DividiReale(double(lunghezza), double(ScalaLunghezze)));
}

QString TestoLunghezza2(int64_t lunghezza) { return TestoLunghezza(lunghezza); }

QString TestoLunghezzaVuota(int64_t lunghezza)
{
    return lunghezza == 0 ? QString() : TestoLunghezza(lunghezza);
}

int64_t LeggiMisura(const QString& testo, bool& errore, int64_t limite)
{
    double valore = 0;
    int64_t risultato = 0;
    // The text is read in displayed units and then scaled to stored ones: at scale 10, twelve and
    // a half becomes 125. The limit is tested on the scaled result, so callers must pass it in
    // stored units too.
    if (!TestoNumero(testo, valore, FormatoLunghezze)
        || !RealeInInt64Pari(valore * double(ScalaLunghezze), risultato) || !EntroLimite(risultato, limite)) {
        // The flag is raised on failure but not cleared on success. A caller can therefore read
        // several fields with one flag and test it at the end, but must set it to false before the
        // first.
        errore = true;
        return 0;
    }
    return risultato;
}

int64_t MisuraDaTesto(const QString& testo)
{
    // The error is dropped, so unreadable text and a typed zero both come back as 0. Callers that
    // must tell them apart need LeggiMisura.
    bool errore = false;
    return LeggiMisura(testo, errore);
}

// ---- Units of measure ----

double UnitaPerMetro()
{
    // Gives how many of the user's units make a metre; with ScalaLunghezze it converts stored
    // lengths to metres. The cases must stay in step with NomeUnitaLunghezza, or figures would be
    // shown under the wrong unit.
    switch (Parametri.CodiceUnitaMisura) {
    case 1: return 100;
    case 2: return 10000;
    case 3: return Parametri.FattoreConversione;
    default: return 1000;
    }
}

QString NomeUnitaLunghezza()
{
    switch (Parametri.CodiceUnitaMisura) {
    case 1: return QStringLiteral("cm");
    case 2: return QStringLiteral("mm/10");
    case 3: return Vuoto(Parametri.UmPezzi) ? QStringLiteral("in/100") : Parametri.UmPezzi;
    default: return QStringLiteral("mm");
    }
}

QString UnitaTraParentesi() { return QStringLiteral("   (") + NomeUnitaLunghezza() + u')'; }

// The user's own unit word stays as typed; the program's "mq" is the Italian
// abbreviation and reads as each language writes square metres (m²), as the
// volume's "mc" does.
QString ParolaArea()
{
    return Parametri.CodiceUnitaMisura == 3 ? Parametri.UmSuperficie : DFT(QStringLiteral("mq"));
}

QString ParolaLunghezza()
{
    return Parametri.CodiceUnitaMisura == 3 ? Parametri.UmLunghezze : QStringLiteral("m");
}

QString UnitaArea() { return ModoPannelli ? ParolaArea() : ParolaLunghezza(); }

QString SuffissoUnita()
{
    const QString parola = ParolaLunghezza();
    // The space is part of the result, so callers can append it straight to a number. A blank user
    // word falls back to "m" here, whereas ParolaLunghezza returns it blank.
    return u' ' + (Vuoto(parola) ? QStringLiteral("m") : parola);
}

int FormatoQuantita()
{
    return int(ModoBarre ? Parametri.ArrotondamentoMetri : Parametri.ArrotondamentoMq);
}

QString TestoArea(double area)
{
    // An area is a product of two stored lengths, so the scale enters squared. In millimetres at
    // scale 10 a metre is 10000 stored units, and an area of 25000000 divided by 10000 x 10000
    // gives 0.25.
    const double lato = UnitaPerMetro() * double(ScalaLunghezze);
    return FormattaNumero(FormatoQuantita(), false, DividiReale(area, lato * lato));
}

QString TestoAreaUnita(double area) { return TestoArea(area) + u' ' + UnitaArea(); }

QString TestoMetri(double lunghezza)
{
    return FormattaNumero(int(Parametri.ArrotondamentoMetri), false,
                          DividiReale(lunghezza, UnitaPerMetro() * double(ScalaLunghezze)));
}

QString SecondaMisuraModo(const QString& testo)
{
    // Bars have one real measure, so the second becomes one metre. Length times this metre,
    // divided by the squared metre in TestoArea, then comes out in metres: 2500 x 1000 / 1000000 =
    // 2.5.
    if (ModoPannelli)
        return testo;
    // One metre as plain digits ("1000"), whatever the thousands separator;
    // halves upward as the formatter rounds, and blank when it rounds to 0.
    const double metro = ArrotondaIntero(UnitaPerMetro());
    return metro == 0 ? QString() : RealeTestoIntero(metro);
}

void UnitaPredefinite()
{
    // A blank area word is taken to mean that the custom unit was not set up yet, and all four
    // values are then replaced together, including a conversion factor already present.
    if (!Vuoto(Parametri.UmSuperficie))
        return;
    Parametri.UmSuperficie = QStringLiteral("mq");
    Parametri.UmLunghezze = QStringLiteral("m");
    Parametri.UmPezzi = QStringLiteral("in/100");
    // Hundredths of an inch in a metre: 1000 mm / 25.4 is about 39.37 inches, hence about 3937. It
    // has to match the "in/100" name set above.
    Parametri.FattoreConversione = 100000 / 25.4;
}

// ---- Item words ----

bool InterfacciaItaliana() { return LinguaCorrente <= 1; }

QString ArticoloSingolare(const QString& primaForma, const QString& secondaForma)
{
    // The second form needs a word typed by the user, since the built-in nouns are masculine, and
    // an Italian interface, since the gender setting describes an Italian noun.
    const bool seconda = NonVuoto(Parametri.NomeSingolare) && InterfacciaItaliana() && Parametri.GenereFemminile;
    return seconda ? secondaForma : primaForma;
}

QString ArticoloPlurale(const QString& primaForma, const QString& secondaForma)
{
    const bool seconda = NonVuoto(Parametri.NomePlurale) && InterfacciaItaliana() && Parametri.GenereFemminile;
    return seconda ? secondaForma : primaForma;
}

void NomiArticolo()
{
    // Fills two families of words: the plain ones, which take the user's noun only in Italian, and
    // the translated ones, which take it in every language. The results are stored, so this must
    // run again after a change of mode, language or item names.
    rParoleArticolo& p = ParoleArticolo;
    const bool italiano = InterfacciaItaliana();
    p.Singolare = ModoBarre ? QStringLiteral("Profilo") : QStringLiteral("Pannello");
    p.Plurale = ModoBarre ? QStringLiteral("Profili") : QStringLiteral("Pannelli");
    p.IPlurale = QStringLiteral("i ") + p.Plurale;
    p.DeiPlurale = QStringLiteral("dei ") + p.Plurale;

    if (NonVuoto(Parametri.NomeSingolare)) {
        p.SingolareTradotto = Parametri.NomeSingolare;
        if (italiano)
            p.Singolare = Parametri.NomeSingolare;
    } else {
        // At this point the plain word is still the built-in Italian noun, which serves as the
        // translation key. The singular and plural are handled separately, so a user may have
        // typed just one of them.
        p.SingolareTradotto = DFT(p.Singolare);
    }

    if (NonVuoto(Parametri.NomePlurale)) {
        p.PluraleTradotto = Parametri.NomePlurale;
        if (italiano) {
            p.Plurale = Parametri.NomePlurale;
            p.IPlurale = ArticoloPlurale(QStringLiteral("i "), QStringLiteral("le ")) + p.Plurale;
            p.DeiPlurale = ArticoloPlurale(QStringLiteral("dei "), QStringLiteral("delle ")) + p.Plurale;
        }
    } else {
        p.PluraleTradotto = DFT(p.Plurale);
    }

    // The masculine article goes through translation, the feminine one does not: ArticoloSingolare
    // picks the second form only in an Italian interface, where it is already in the right
    // language.
    p.DelSingolareTradotto = ArticoloSingolare(DFT(QStringLiteral("del ")), QStringLiteral("della "))
                           + p.SingolareTradotto;
    p.IPluraleTradotto = ArticoloPlurale(DFT(QStringLiteral("i ")), QStringLiteral("le ")) + p.PluraleTradotto;
    p.DeiPluraleTradotto = ArticoloPlurale(DFT(QStringLiteral("dei ")), QStringLiteral("delle "))
                         + p.PluraleTradotto;
}

QString ArticoloIntero()
{
    // With the user's own noun the adjective is translated alone and the noun added; with a
    // built-in noun the whole phrase is one translation key, so a language can order or inflect it
    // as it needs.
    if (NonVuoto(Parametri.NomeSingolare))
        return DFT(QStringLiteral("intero")) + u' ' + ParoleArticolo.SingolareTradotto;
    return DFT(QStringLiteral("intero ") + (ModoBarre ? QStringLiteral("Profilo") : QStringLiteral("Pannello")));
}

QString NomeDimensione1()
{
    // Returns Italian keys, which TitoloDimensione1 translates. ColonneInvertite swaps the meaning
    // of the two columns, so this routine and NomeDimensione2 must test it the same way or both
    // headings would name the same side.
    if (ModoBarre)
        return QStringLiteral("Lunghezza");
    const bool venatura = Parametri.VenaturaLarghezza;
    if (DirLavoro.ColonneInvertite)
        return venatura ? QStringLiteral("Altezza (V)") : QStringLiteral("Altezza");
    return venatura ? QStringLiteral("Largh.(V)") : QStringLiteral("Larghezza");
}

QString NomeDimensione2()
{
    if (ModoBarre)
        return {};
    return DirLavoro.ColonneInvertite ? QStringLiteral("Larghezza") : QStringLiteral("Altezza");
}

QString TitoloDimensione1() { return DFT(NomeDimensione1()); }
QString TitoloDimensione2() { return DFT(NomeDimensione2()); }

// ---- Extensions ----

namespace {
QString PerModo(const char* pannelli, const char* barre)
{
    return QString::fromLatin1(ModoBarre ? barre : pannelli);
}
} // namespace

QString EstPnl() { return PerModo("pnl", "Lnl"); }
QString EstOrd() { return PerModo("ord", "Lrd"); }
QString EstPdt() { return PerModo("pdt", "Ldt"); }
QString EstPdp() { return PerModo("pdp", "Ldp"); }
QString EstPdo() { return PerModo("pdo", "Ldo"); }
QString EstTabellaMateriali() { return PerModo("TdM", "TdB"); }
QString EstEtichette() { return PerModo("etc", "etL"); }
QString EstModelloStampa() { return PerModo("MsR", "MsL"); }

// ---- Column layout ----

void ImpostaColonneGriglie()
{
    rColonneGriglie& c = ColonneGriglie;
    const bool extra = DirLavoro.InformazioniAggiuntive;
    if (ModoPannelli) {
        // The panel layout is the struct's own default, so resetting it undoes whatever bar mode
        // wrote. Only the number of result columns depends on a setting and is assigned
        // afterwards.
        c = rColonneGriglie{};
        c.NumColRis = extra ? 14 : 10;
        return;
    }
    c.ColPanMisura2 = 4;
    c.ColPanPr = 5;
    c.ColPanNote = 6;
    c.NumColPan = 7;
    c.ColOrdMisura2 = 4;
    c.ColOrdRot = 6;
    c.ColOrdNote = 5;
    c.ColOrdColore = 6;
    c.NumColOrd = 7;
    c.ColRisMisura2 = 4;
    c.ColRisMisure = 5;
    c.ColRisArticolo = 6;
    c.ColRisDescrizione = 7;
    c.ColRisNote = 8;
    c.ColRisX = 9;
    c.ColRisY = 10;
    c.ColRisL = 11;
    c.ColRisH = 11;
    // Columns count from 0: with the extra information there are 12, so indexes 9 to 11 assigned
    // above exist; with 9 columns they lie past the end, and code using them must check the
    // setting or the count first.
    c.NumColRis = extra ? 12 : 9;
}

namespace {
bool ColonnaNumerica(int colonna, int misura2)
{
    return colonna >= 0 && colonna <= 255 && (colonna == 3 || colonna == 4 || colonna == misura2);
}
} // namespace

bool ColonnaNumericaPannelli(int colonna) { return ColonnaNumerica(colonna, ColonneGriglie.ColPanMisura2); }
bool ColonnaNumericaPezzi(int colonna) { return ColonnaNumerica(colonna, ColonneGriglie.ColOrdMisura2); }
bool ColonnaNumericaRisultati(int colonna) { return ColonnaNumerica(colonna, ColonneGriglie.ColRisMisura2); }

// ---- Documents ----

QString FileCorrente() { return ModoBarre ? Ultimo.FileBarre : Ultimo.FilePannelli; }

void ImpostaFileCorrente(const QString& nome)
{
    (ModoBarre ? Ultimo.FileBarre : Ultimo.FilePannelli) = nome;
}

void AggiungiRecenti(const QString& nome)
{
    // The new name goes first and the old list is then consumed field by field, skipping the same
    // name in any letter case. With A, B, C stored, adding "b" gives b, A, C. The new name counts
    // towards MaxRecenti, so the oldest entries drop off.
    QString& lista = RecentiModo();
    const QString chiave = Maiuscolo(nome);
    QString vecchi = lista;
    QString nuova = FormaCampo(nome);
    int conteggio = 1;
    while (conteggio < MaxRecenti && !vecchi.isEmpty()) {
        const QString voce = EstraiCampo(vecchi);
        if (Maiuscolo(voce) != chiave) {
            nuova += FormaCampo(voce);
            ++conteggio;
        }
    }
    lista = nuova;
}

QString NomeFileMostrato(const QString& nomeFile)
{
    return DirLavoro.PercorsoCompleto ? nomeFile : NomeSenzaEstensione(nomeFile);
}

QString FileNoteStampa(QChar carattere)
{
    return FileTmp(QStringLiteral("Note") + carattere + QStringLiteral("StGraf.tmp"));
}

QString FileFotoTemp() { return FileImmagini(QStringLiteral("FotoTemp.jpg")); }

QString FileManualePdf()
{
    const bool italiano = InterfacciaItaliana();
    QString nome = italiano ? QStringLiteral("Manuale") : QStringLiteral("Manuale_en");
    if (ModoBarre)
        nome += QStringLiteral("_L");
    return FileHelp(nome + QStringLiteral(".pdf"));
}

QString FileTeleassistenza()
{
    const QString relativo = QStringLiteral("Help") + nativeSeparator() + QStringLiteral("TeleAssistenza");
    // A copy under the Altri folder takes precedence over the one installed with the program.
    const QString inAltri = FileAltri(relativo);
    return findExistingPath(fileExists(inAltri) ? inAltri : FileProgramma(relativo));
}

bool VersioneStore()
{
    // The file is looked for on the first call and the answer kept, so creating or deleting it
    // later has no effect until the program restarts.
    if (!g_versioneStore)
        g_versioneStore = fileExists(findExistingPath(FileAltri(QStringLiteral("VersStore.txt"))));
    return *g_versioneStore;
}

bool SenzaVersStore() { return !VersioneStore(); }

// ---- Colours ----

int ColorePalette(int64_t numero) { return numero >= 1 && numero <= 16 ? PaletteColori[numero - 1] : 0; }

QString TestoColore(int64_t numero)
{
    const int colore = ColorePalette(numero);
    return colore == 0 ? QString() : QString::number(colore);
}

int ColoreCiclico(int64_t numero)
{
    static const int kColori[10] = {255, 16776960, 32896, 8388608, 128, 32768, 8388736, 8421504, 16711935, 16711680};
    const int64_t cifra = numero % 10;
    // The remainder keeps the sign of the number in C++, so -13 gives -3 and picks entry 3.
    // Negating the digit rather than the number also avoids overflow at the lowest 64-bit value.
    return kColori[cifra < 0 ? -cifra : cifra];
}

// ---- 999 coding ----

int64_t Codifica999(int64_t valore) { return valore == 0 ? 999 : valore; }

int64_t Decodifica999(int64_t valore, int64_t predefinito)
{
    // In this coding 999 is an explicit zero, which leaves 0 free to mean "not given" and take the
    // default. The order of the tests matters: the decoded zero must not be replaced by the
    // default.
    if (valore == 999)
        return 0;
    return valore == 0 ? predefinito : valore;
}

// ---- Drawing options ----

namespace {
struct OpzioniSei {
    // Both callers fill these fields by position, so their order must match the lists in
    // OpzioniDisegnoVideo and OpzioniDisegnoStampa. All are bool, and a swapped pair would compile
    // without complaint.
    bool codiceBarre, codici, note, riferimenti, soloPiano, linea;
};
void ApplicaOpzioni(const OpzioniSei& o)
{
    CodiceBarrePiano = o.codiceBarre;
    MostraCodici = o.codici;
    MostraNote = o.note;
    MostraRiferimenti = o.riferimenti;
    SoloPianoTaglio = o.soloPiano;
    LineaSeparatrice = o.linea;
}
} // namespace

void OpzioniDisegnoVideo()
{
    const rParametriProgramma& p = Parametri;
    ApplicaOpzioni({p.StampaSingoloCodiceBarre, p.StampaSingoloCodici, p.StampaSingoloNote,
                    p.StampaSingoloRiferimenti, p.StampaSingoloSoloPiano, p.StampaSingoloLineaSeparatrice});
    // A single drawing on screen has no pages, so grouping, summary and all page counters go back
    // to zero, clearing what an earlier print left behind.
    PianiPerFoglio = 0;
    RaggruppaPianiUguali = false;
    RiepilogoPezzi = false;
    NumeroPagina = OffsetPagina = MargineSuperiore = ContatorePiani = ContaPianiPagina = 0;
}

void OpzioniDisegnoStampa()
{
    const rParametriProgramma& p = Parametri;
    ApplicaOpzioni({p.StampaTuttiCodiceBarre, p.StampaTuttiCodici, p.StampaTuttiNote, p.StampaTuttiRiferimenti,
                    p.StampaTuttiSoloPiano, p.StampaTuttiLineaSeparatrice});
    RaggruppaPianiUguali = p.RaggruppaPianiUguali;
    PianiPerFoglio = p.NumeroRaggruppa;
    RiepilogoPezzi = p.StampaTuttiRiepilogo;
    // Only the page number restarts here. The page offset, top margin and sheet counters keep
    // their values, unlike in OpzioniDisegnoVideo.
    NumeroPagina = 0;
}

bool OrdineTagliAttivo()
{
    return ModoPannelli && (DirLavoro.OrdineTagli == 1 || DirLavoro.OrdineTagli == 2);
}

// ---- Edge-band totals ----

void TotaliBordatura(LatoBordo lato, int64_t lunghezza, int64_t quantita)
{
    // The rows come from a table the user typed or a file: the totals hold at
    // the 64-bit limits rather than wrap.
    TotaliBordi.Lunghezza[lato] = SommaLimitata(TotaliBordi.Lunghezza[lato], lunghezza);
    TotaliBordi.Pezzi[lato] = SommaLimitata(TotaliBordi.Pezzi[lato], quantita);
    TotaliBordi.PezziTotali = SommaLimitata(TotaliBordi.PezziTotali, quantita);
}

// ---- Sizes, margins and corrections ----

QString TestoDimensioni(int64_t misura2, int64_t misura1)
{
    // The second measure comes first in the parameters but last in the text: (2070, 2800) prints
    // as "2800x2070". Both have the same type, so the compiler will not catch a swapped call.
    if (ModoBarre)
        return TestoLunghezza(misura1);
    return TestoLunghezza(misura1) + u'x' + TestoLunghezza(misura2);
}

QString TestoDimensioniPannello(int modo, int64_t misura2, int64_t misura1)
{
    const rParametriProgramma& p = Parametri;
    // For panels the trimming margins are added, since the given measures are the usable ones:
    // 2800 x 2070 with 10 on each side shows as 2820x2090 in way 0, as 2800x2070 in way 1, and as
    // both otherwise.
    const QString conMargini = TestoDimensioni(misura2 + p.MargineSopraPannelli + p.MargineSottoPannelli,
                                               misura1 + p.MargineSxPannelli + p.MargineDxPannelli);
    return DueModi(modo, conMargini, TestoDimensioni(misura2, misura1));
}

QString TestoDimensioniPezzo(const QString& riferimento, bool ruotato, int modo, int64_t misura2, int64_t misura1)
{
    const QString date = TestoDimensioni(misura2, misura1);
    // Leaving early matters for the combined way, which would otherwise print the same size twice,
    // once in brackets.
    if (NessunaCorrezione())
        return date;
    int64_t correzione1 = CorrezioneLarghezza(riferimento);
    int64_t correzione2 = CorrezioneAltezza(riferimento);
    // A rotated piece has its width along the second measure, so the corrections must change
    // places. For 300 x 200 with corrections 10 and 4, the net size is 296x190 when rotated and
    // 290x196 when not.
    if (ruotato)
        std::swap(correzione1, correzione2);
    return DueModi(modo, date, TestoDimensioni(misura2 - correzione2, misura1 - correzione1));
}

QString TestoMisuraNetta(const QString& riferimento, bool flag1, bool flag2, int modo, int64_t misura)
{
    const QString data = TestoLunghezza(misura);
    if (NessunaCorrezione())
        return data;
    // The flags act as an exclusive or: when they differ the measure is corrected as a width, when
    // they agree as a height, since two swaps cancel out.
    const int64_t correzione = flag1 != flag2 ? CorrezioneLarghezza(riferimento) : CorrezioneAltezza(riferimento);
    return DueModi(modo, data, TestoLunghezza(misura - correzione));
}

int64_t CorrezioneLarghezza(const QString& riferimento)
{
    const rParametriProgramma& p = Parametri;
    return Correzione(riferimento, p.MargineLarghezzaPezzi, u'H', p.BordaturaDx, u'h', p.BordaturaSx);
}

int64_t CorrezioneAltezza(const QString& riferimento)
{
    const rParametriProgramma& p = Parametri;
    return Correzione(riferimento, p.MargineAltezzaPezzi, u'L', p.BordaturaSopra, u'l', p.BordaturaSotto);
}

bool NessunaCorrezione()
{
    const rParametriProgramma& p = Parametri;
    if (ModoBarre)
        return p.MargineLarghezzaPezzi == 0;
    // Band subtraction counts as a correction as soon as it is switched on, whatever the
    // thicknesses, because the amount depends on each piece's reference.
    return p.MargineLarghezzaPezzi == 0 && p.MargineAltezzaPezzi == 0
        && !(p.GestioneBordatura && p.SottraiBordatura);
}

bool NessunRifilo()
{
    const rParametriProgramma& p = Parametri;
    const bool lati = p.MargineSxPannelli == 0 && p.MargineDxPannelli == 0;
    return ModoBarre ? lati : lati && p.MargineSopraPannelli == 0 && p.MargineSottoPannelli == 0;
}

void AllineaMarginiPannelli()
{
    rParametriProgramma& p = Parametri;
    if (ModoBarre)
        p.MargineSopraPannelli = p.MargineSottoPannelli = 0;
    // Without separate sides the right and bottom margins rule, and the left and top ones are
    // overwritten in the parameters themselves. Bar mode has zeroed top and bottom just before, so
    // copying keeps them at zero.
    if (!p.DifferenziaLati) {
        p.MargineSxPannelli = p.MargineDxPannelli;
        p.MargineSopraPannelli = p.MargineSottoPannelli;
    }
}

void CopiaMinimiResti()
{
    const rParametriProgramma& p = Parametri;
    MinimiResti = {p.RestoMinLarghezza, p.RestoMinAltezza, p.RestoMinArea, p.RestoMinLato, p.AreaScarti};
}

namespace {
int64_t LimitaTaglio(int64_t lunghezza, int64_t massimo)
{
    // The limit applies only when it is greater than Spessore; otherwise it counts as not set.
    // With Spessore 4, a length of 3500 becomes 3000 under a limit of 3000, but stays 3500 under a
    // limit of 0.
    return Parametri.Spessore < massimo ? std::min(lunghezza, massimo) : lunghezza;
}
} // namespace

int64_t LimitaLarghezzaTaglio(int64_t lunghezza) { return LimitaTaglio(lunghezza, MaxLarghezzaEffettiva); }
int64_t LimitaAltezzaTaglio(int64_t lunghezza) { return LimitaTaglio(lunghezza, MaxAltezzaEffettiva); }

// ---- Optimisation names and run statistics ----

QString NomeOttimizzazione(int64_t tipo)
{
    switch (tipo) {
    case 0: return DFT(QStringLiteral("Standard"));
    case 1: return DFT(QStringLiteral("Elaborata"));
    case 2: return DFT(QStringLiteral("Elaborata + ")) + ParoleArticolo.PluraleTradotto;
    case 3: return DFT(QStringLiteral("Automatica"));
    case 4: return DFT(QStringLiteral("Combinata"));
    case 5: return DFT(QStringLiteral("A scelta"));
    default: return QStringLiteral("?");
    }
}

QString SiglaOttimizzazione(int64_t tipo)
{
    static const char* const kSigle[] = {"Std", "Elb", "Elb+P", "Atm", "Cmb", "A scelta"};
    return tipo >= 0 && tipo <= 5 ? DFT(QString::fromLatin1(kSigle[tipo])) : QStringLiteral("?");
}

QString CodiceOttimizzazione(int64_t tipo)
{
    static const char* const kCodici[] = {"STD", "ELB", "E-P"};
    return tipo >= 0 && tipo <= 2 ? QString::fromLatin1(kCodici[tipo]) : QString();
}

QString CodiceStrategia(int64_t strategia)
{
    static const char* const kCodici[] = {"ELB", "ELB+", "STD", "STD+", "AUT", "AUT+"};
    return strategia >= 1 && strategia <= 6 ? QString::fromLatin1(kCodici[strategia - 1]) : QString();
}

QString TitoloOttimizzazione()
{
    QString titolo = DFT(QStringLiteral("Ottimizzazione")) + u' ' + NomeOttimizzazione(Parametri.TipoOttimizzazione);
    // Type 5 leaves the choice to the run, so the algorithm actually in use is added after the
    // arrow, provided it is one of the first four.
    if (Parametri.TipoOttimizzazione == 5 && AlgoritmoCorrente >= 0 && AlgoritmoCorrente <= 3)
        titolo += QStringLiteral(" --> ") + NomeOttimizzazione(AlgoritmoCorrente);
    return titolo;
}

QString TestoMinMedMax(int64_t livello)
{
    switch (livello) {
    case 0: return QStringLiteral("Min");
    case 1: return QStringLiteral("Med");
    case 2: return QStringLiteral("Max");
    default: return {};
    }
}

QString TestoOpzioneMinMedMax()
{
    if (!Parametri.ParametriSemplici)
        return {};
    return QStringLiteral("  (") + TestoMinMedMax(std::min<int64_t>(Parametri.LivelloCopertura, 2)) + u')';
}

void RigaStatistiche()
{
    const rParametriProgramma& p = Parametri;
    QString t = DFT(QStringLiteral("Tempo")) + u' ' + OraDaGiorni(TempoTrascorso) + QStringLiteral("   Cop. ")
              + FormattaNumero(10, false, p.CoperturaOttimale) + u'%';
    if (p.FissareMassimoProve)
        t += QStringLiteral("   Iter. ") + Int64TestoPunti(ArrotondaPari(p.NumeroMassimoProve));
    t += QStringLiteral("   Ott. ") + NomeOttimizzazione(AlgoritmoCorrente).left(11) + TestoOpzioneMinMedMax();
    TestoStatistiche = t;
}

QString TestoIterazioni() { return CentinaiaConPunti(ProveCiclo); }
QString TestoIterazioniTotali() { return CentinaiaConPunti(ProveTotali); }

QString TestoLimiteIterazioni()
{
    return Parametri.FissareMassimoProve ? u'/' + CentinaiaConPunti(LimiteProveCiclo) : QString();
}

// ---- EAN ----

QChar CifraControlloEAN(const QString& cifre)
{
    int somma = 0;
    // Digits are weighted 3, 1, 3, 1 from the right, so one loop serves both the 8 and 13 digit
    // codes. For 1234567 the sum is 21 + 6 + 15 + 4 + 9 + 2 + 3 = 60; the second remainder below
    // turns 10 - 0 into the check digit 0.
    for (qsizetype k = 0; k < cifre.size(); ++k) {
        const QChar c = cifre[cifre.size() - 1 - k];
        somma += (c.isDigit() ? c.digitValue() : 0) * (k % 2 == 0 ? 3 : 1);
    }
    return QChar(u'0' + (10 - somma % 10) % 10);
}

int CifraEan(QChar carattere) { return carattere.unicode() - 48; }

bool ControlloEan(double numero)
{
    // Below 1e15 a double holds whole numbers exactly and the conversion to 64 bits cannot
    // overflow. Being a number, the code has no leading zeros, so one that starts with 0 fails the
    // length test that follows.
    if (!std::isfinite(numero) || numero < 0 || numero >= 1e15)
        return false;
    const QString cifre = QString::number(int64_t(std::llround(numero)));
    if (cifre.size() != 8 && cifre.size() != 13)
        return false;
    return CifraControlloEAN(cifre.chopped(1)) == cifre.back();
}

void AvanzaEan(double& numero)
{
    // At least one step is taken, so a valid code moves on to the next: from 12345670 the
    // following valid one is 12345687. Each run of ten numbers holds one valid code, so 100 steps
    // are ample within the ranges EanSuccessivo admits; the bound stops the loop for other
    // numbers.
    for (int passo = 0; passo < 100; ++passo) {
        numero += 1;
        if (ControlloEan(numero))
            return;
    }
    numero += 1;
}

bool EanSuccessivo(double& numero)
{
    // The last ten numbers of each length are refused, so that the search cannot run into a longer
    // number: from 99999989 it still finds 99999995. When refused, the number is left as it was.
    const bool otto = numero >= 10000000.0 && numero < 99999990.0;
    const bool tredici = numero >= 1000000000000.0 && numero < 9999999999990.0;
    if (!otto && !tredici)
        return false;
    AvanzaEan(numero);
    return ControlloEan(numero);
}

bool EanUtilizzabile(double numero) { return EanSuccessivo(numero); }

// ---- Logs ----

void LogDebug(const QString& record)
{
    const QString file = FileDati(QStringLiteral("MssDebug.dat"));
    QString resto = record;
    if (!appendTextLine(file, logTimeStamp(Adesso()) + QStringLiteral(" -> ") + EstraiCampo(resto)))
        return;
    // The first field shares the line with the time stamp and the others get a line each. The body
    // runs before the test, so a record of one field still writes a second line. The first failed
    // write ends the record.
    do {
        if (!appendTextLine(file, EstraiCampo(resto)))
            return;
    } while (!resto.isEmpty());
}

void LogTest(const QString& testo)
{
    const QString nome = ModoBarre ? QStringLiteral("Mss_Test_L.txt") : QStringLiteral("Mss_Test.txt");
    appendTextLine(FileDati(nome), testo + u'|' + logTimeStamp(Adesso()));
}

void ErroreUnaVolta(const QString& testo)
{
    // The flag stays set after the first message and silences the later ones, so whoever starts a
    // new operation must clear it for errors to be shown again.
    if (!ErroreMostrato)
        MostraErrore(testo);
    ErroreMostrato = true;
}

// ---- Other routines ----

bool IoOk() { return RisultatoIO == 0; }
bool IoOkONuovo() { return RisultatoIO == 0 || RisultatoIO == 2; }

bool RigaEsclusa(const QString& testo) { return testo.startsWith(u'*'); }
// Marking a row that is already marked changes nothing, so repeated calls do not pile up asterisks
// and one IncludiRiga restores the text.
QString EscludiRiga(const QString& testo) { return RigaEsclusa(testo) ? testo : u'*' + testo; }
QString IncludiRiga(const QString& testo) { return RigaEsclusa(testo) ? testo.mid(1) : testo; }

QString MarcaRiferimento(const QString& testo)
{
    return testo.contains(QLatin1String("{R}")) ? testo : testo + QStringLiteral(" {R}");
}

QString UnisciSePrimo(const QString& primo, const QString& secondo)
{
    return NonVuoto(primo) ? primo + u' ' + secondo : QString();
}

QString UnisciSeSecondo(const QString& primo, const QString& secondo)
{
    return NonVuoto(secondo) ? primo + u' ' + secondo : QString();
}

QString TestoPrimaFreccia(const QString& testo)
{
    const qsizetype p = testo.indexOf(QLatin1String(" -> "));
    return p < 0 ? testo : Pulisci(testo.left(p));
}

QString DidascaliaOrdina(const QString& colonna, int lunghezza)
{
    // A name as long as the limit is shortened too, the full stop taking the last place:
    // "Larghezza" with a limit of 6 becomes "Largh.". The limit covers the column name alone, not
    // the words before it.
    const QString nome = colonna.size() >= lunghezza ? colonna.left(std::max(0, lunghezza - 1)) + u'.' : colonna;
    return DFT(QStringLiteral("Ordina")) + QStringLiteral(" x ") + nome;
}

QString SuggerimentoOrdina(const QString& colonna)
{
    return DFT(QStringLiteral("Ordina rispetto alla colonna \"")) + colonna + u'"';
}

QString TestoRealeSeiDecimali(double valore) { return FormattaNumero(26, true, valore); }

QString TestoInteroVuoto(int64_t valore) { return valore == 0 ? QString() : QString::number(valore); }

QString TestoDataOggi() { return DataTesto(GiornoOggi, MeseOggi, AnnoOggi); }

QString TestoQuotaPercento(bool conPercento, bool vuotoSeZero, double riferimento, double valore)
{
    // A reference of 100 means the value is already a percentage and is used as it is; otherwise
    // 30 against 120 gives 25.
    const double quota = riferimento == 100 ? valore : DividiReale(valore * 100, riferimento);
    QString testo = FormattaNumero(21, vuotoSeZero, quota);
    testo.remove(u' ');
    if (conPercento && !testo.isEmpty())
        testo += QStringLiteral(" %");
    return testo;
}

QString TestoQuotaPercento2(bool conPercento, double riferimento, double valore)
{
    return TestoQuotaPercento(conPercento, false, riferimento, valore);
}

QString TestoVariazione(bool conPercento, double riferimento, double valore)
{
    // The absolute reference keeps the sign tied to the direction of the change: from -50 to -40
    // is 10 / 50, a rise of 20 %, where dividing by -50 would show a fall.
    return TestoQuotaPercento2(conPercento, std::fabs(riferimento), valore - riferimento);
}

double Ipotenusa(double a, double b) { return std::sqrt(a * a + b * b); }

int64_t TipoValido(int64_t codice) { return codice >= 1 && codice <= 15 ? codice : 0; }

int BitBassi(int flag) { return flag & 0x0F; }

bool ScalaAttiva()
{
    const int64_t p = DirLavoro.PercentualeScala;
    // Both bounds are excluded, so 51 to 599 count as scaling, and 100 does not because it would
    // change nothing.
    return DirLavoro.ScalaFinestre && p > 50 && p < 600 && p != 100;
}

int LarghezzaSchermoMax() { return std::min(LarghezzaSchermo, 1024); }

void InizioLarghezze(int64_t totale)
{
    g_larghezzaTotale = totale;
    g_larghezzaUsata = 2;
}

int64_t LarghezzaQuota(double frazione)
{
    // Call InizioLarghezze first, then this for each column, and LarghezzaResto for the last one.
    // With a total of 500 and a fraction of 0.25 the column gets 125, the width used becomes 2 +
    // 126 = 128 and the rest is 372.
    const int64_t quota = ArrotondaPari(double(g_larghezzaTotale) * frazione);
    g_larghezzaUsata += quota + 1;
    return quota;
}

int64_t LarghezzaResto() { return g_larghezzaTotale - g_larghezzaUsata; }

QPoint PosizioneTestoCella(const QRect& cella, int larghezzaTesto, int altezzaTesto, bool centrato, bool aDestra)
{
    const int sinistra = cella.x();
    const int destra = cella.x() + cella.width();
    int x = sinistra + int(DirLavoro.MargineTestoSx) + 2;
    // Text wider than the cell stays at the left margin whatever the alignment, so its beginning
    // remains visible; centring it would give a negative offset. When both flags are set, centring
    // wins.
    if (larghezzaTesto <= cella.width()) {
        if (centrato)
            x = sinistra + (cella.width() - larghezzaTesto) / 2;
        else if (aDestra)
            x = destra - larghezzaTesto - int(DirLavoro.MargineTestoDx) - 3;
    }
    return {x, cella.y() + std::max(0, (cella.height() - altezzaTesto) / 2)};
}

void AdattaProporzioni(int larghezzaFoto, int altezzaFoto, bool centraVerticale, bool centraOrizzontale,
                       int& sinistra, int& destra, int& alto, int& basso)
{
    // With neither centring asked for, the edges stay untouched and the picture fills the whole
    // box, proportions not kept.
    if (!centraVerticale && !centraOrizzontale)
        return;
    const int larghezzaBox = destra - sinistra;
    const int altezzaBox = basso - alto;
    const double scalaX = DividiReale(larghezzaBox, larghezzaFoto);
    const double scalaY = DividiReale(altezzaBox, altezzaFoto);
    // The smaller scale makes both sides fit. A 400 x 300 photo in a 200 x 200 box has scales 0.5
    // and about 0.67, so it becomes 200 x 150, and vertical centring lowers its top by 25.
    const double scala = std::min(scalaX, scalaY);
    const double w = larghezzaFoto * scala;
    const double h = altezzaFoto * scala;
    // The side that fits takes the whole box side; the other is truncated.
    const bool adattaLarghezza = scalaX <= scalaY;
    const int larghezza = int(adattaLarghezza ? ArrotondaPari(w) : int64_t(w));
    const int altezza = int(adattaLarghezza ? int64_t(h) : ArrotondaPari(h));
    if (centraOrizzontale)
        sinistra += (larghezzaBox - larghezza) / 2;
    if (centraVerticale)
        alto += (altezzaBox - altezza) / 2;
    // The far edges are derived from the near ones, so this must follow the centring. On an axis
    // not centred, the picture stays against the left or top edge of the box.
    destra = sinistra + larghezza;
    basso = alto + altezza;
}

bool JpegInBmp(const QString& sorgente, const QString& destinazione)
{
    // The converter is a replaceable function that may not be set; the first test then reports
    // failure instead of calling an empty one.
    return ConvertiInBmp && ConvertiInBmp(sorgente, QStringLiteral("JPG"), destinazione);
}

bool PngInBmp(const QString& sorgente, const QString& destinazione)
{
    return ConvertiInBmp && ConvertiInBmp(sorgente, QStringLiteral("PNG"), destinazione);
}

QString ImmagineBmp(const QString& fileImmagine)
{
    const QString estensione = Maiuscolo(EstensioneFile(fileImmagine));
    // Every conversion writes to the same temporary file, so a returned path is good only until
    // the next JPEG or PNG is converted. A failed conversion gives an empty text; other formats
    // are returned under their own name, unconverted.
    const QString bmp = FileTmp(QStringLiteral("Tmp.bmp"));
    if (estensione == QLatin1String("JPG") || estensione == QLatin1String("JPEG"))
        return JpegInBmp(fileImmagine, bmp) ? bmp : QString();
    if (estensione == QLatin1String("PNG"))
        return PngInBmp(fileImmagine, bmp) ? bmp : QString();
    return fileImmagine;
}

bool CartellaPresente(const QString& cartella)
{
    // A folder left blank is not in use and passes. A missing one is put to the user, whose answer
    // decides, so true does not guarantee that the folder exists.
    if (Vuoto(cartella))
        return true;
    const QString espansa = EspandiPercorso(cartella);
    if (folderExists(findExistingPath(espansa)))
        return true;
    return ChiediTesto3(QStringLiteral("Cartella di lavoro non trovata"), QStringLiteral(" [") + espansa + u']',
                        QStringLiteral(" Continuo"));
}

bool CartellePresenti()
{
    // The checks stop at the first refusal, so the user is not asked about the remaining folders.
    return CartellaPresente(Cartelle.Archivi) && CartellaPresente(Cartelle.Pdf) && CartellaPresente(Cartelle.Dxf)
        && CartellaPresente(Cartelle.Export);
}

void AvvisoMancanzaPannelli(bool quantitaNegative)
{
    if (!Parametri.CalcoloPannelliOccorrenti || !quantitaNegative)
        return;
    const QString& plurale = ParoleArticolo.PluraleTradotto;
    Avviso(DFT(QStringLiteral("L’ottimizzazione selezionata calcola il numero di ")) + plurale
           + DFT(QStringLiteral(" occorrenti per evadere la commessa.")) + QStringLiteral("\n\n")
           + DFT(QStringLiteral("Il risultato prevede un numero di ")) + plurale
           + DFT(QStringLiteral(" occorrenti MAGGIORE di quelli disponibili.")));
}

void SommaPesoVolume(const QString& unita, double& peso, double& volume, double quantita, int64_t misura2,
                     int64_t misura1)
{
    // Field 0 names the unit and field 1 the amount per square metre for panels or per metre for
    // bars. An unknown unit or a zero factor leaves both totals unchanged.
    const QString nome = Maiuscolo(Pulisci(CampoN(unita, 0)));
    bool errore = false;
    const double fattore = TestoReale(CampoN(unita, 1), errore, 26);
    const bool kg = nome == QLatin1String("KG");
    if ((!kg && nome != QLatin1String("MC") && nome != QLatin1String("M3")) || !NonZero(fattore))
        return;
    const double metro = UnitaPerMetro() * double(ScalaLunghezze);
    // With "KG" and 12.5, two panels of 2000 x 1000 mm add 2 x 12.5 x 2 x 1 = 50 to the weight.
    // The second measure is left out for bars. The totals are added to, so the caller must zero
    // them before the first row.
    double valore = quantita * fattore * DividiReale(double(misura1), metro);
    if (ModoPannelli)
        valore *= DividiReale(double(misura2), metro);
    (kg ? peso : volume) += valore;
}

} // namespace bralvo
