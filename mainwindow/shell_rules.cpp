// The rules of the main window's shell as functions of one state record (see shell_rules.h).
#include "mainwindow/shell_rules.h"

#include <QtMath>

#include <algorithm>

namespace bralvo {

namespace {

// Commands that only the rectangular mode has: rotation, grain marks and the
// vertical flip.
const char* const kSoloRettangolare[] = {
    "RuotailPezzodi90_ord1", "RuotatuttiiPezzidi90_ord1", "RuotailPezzodi90_ord2", "RuotatuttiiPezzidi90_ord2",
    "RuotailPannellodi90_pan1", "RuotatuttiiPannellidi90_pan1", "RuotailPannellodi90_pan2",
    "RuotatuttiiPannellidi90_pan2", "CapovolgiVerticalmentesugi1", "Venaturaorizzontalesututti1",
    "VenaturaOrizzontalesututti2", "Venaturaorizzontalesututti3", "Venaturaverticalesututti1",
    "VenaturaVerticalesututti2", "Venaturaverticalesututti3", "NessunaVenatura1", "NessunaVenatura2",
    "NessunaVenatura3", "Venaturaorizzontale1", "Venaturaorizzontale2", "Venaturaverticale1", "Venaturaverticale2",
    "Venatura1",
};

// CapovolgiVerticalmentesugi1 is also in kSoloRettangolare. The two lists do not clash, because
// that one sets Visibile and this one sets Abilitato.
const char* const kRisultati[] = {
    "aglio1", "otali1", "Stampa1", "StampaRiepilogo1", "CapovolgiVerticalmentesugi1",
    "CapovolgiOrizzontalmentedxsx1", "CreaPDF1", "EsportainDXF1", "Etichette1", "EtichetteperiResti1",
    "AnalisideiCosti1", "EsportatuttiiRisultati1", "CopiatabellaTotaliinappunti1", "Esporta1", "ToolButton78",
    "ToolButton79", "ToolButton80", "ToolButton92", "ToolButton91b", "ToolButton94", "PDFdituttiidisegni_RisTot",
    "ToolButton47", "Salva2", "SalvaPianoditaglio1", "SalvaconNome1", "SalvaconNome2", "CaricaiPannellirimanenti1",
    "CaricaeSalvaiPrimanenti1", "Caricaipezzinonprodotti1",
};

// The two stop commands are left out on purpose: their enabled state is the reverse of this
// list's, so StatoComandi and ComandoDiOttimizzazione name them separately.
const char* const kOttimizzazione[] = {
    "AvviaOttimizzazione1", "Standard1", "Elaborata1", "Automatica1", "Combinata1", "Ascelta1", "Rapida2",
    "ToolButton20_Otz", "ToolButton57", "ToolButton58",
};

// ToolButton47 stands in kRisultati as well, so during a run it must end up disabled even when
// results are present. StatoComandi gets this by applying this list last.
const char* const kFermiInCorsa[] = {
    "ToolButton45", "ToolButton48", "ToolButton47", "ToolButton44", "ToolButton28", "ToolButton_Test3",
    "TestAutomatico1", "File1", "Commessa1", "Pannelli_pan2", "Progetto1", "Utilit1", "Help1",
};

} // namespace

const QStringList& ComandiFermiInCorsa()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const QStringList nomi = [] {
        QStringList l;
        for (const char* n : kFermiInCorsa)
            l << QString::fromLatin1(n);
        return l;
    }();
    return nomi;
}

bool OpzioniTagliVisibili(int altezzaPannelloTagli) { return altezzaPannelloTagli >= 124; }

int LarghezzaLatoPannelli(int larghezzaScheda, int larghezzaDivisore)
{
    // The whole-number division drops an odd pixel: a page of 1001 with a splitter of 6 gives 995
    // / 2 = 497. A page narrower than its splitter gives 0, not a negative width.
    return std::max(0, (larghezzaScheda - larghezzaDivisore) / 2);
}

bool RisultatiPresenti(const rStatoInterfaccia& s) { return s.Soluzione && !s.ProdottiVuoti && !s.UtilizzatiVuoti; }

bool VisibileNoRst(const rStatoInterfaccia& s)
{
    // When CheckBox_NoUltm is shown and ticked, this option is withdrawn. Otherwise the first size
    // must be positive, and the second too unless the mode is linear, which has no use for it
    // here.
    return (!s.NoUltmVisibile || !s.NoUltmSpuntato) && s.UltimoResto1 > 0 && (s.UltimoResto2 > 0 || s.Lineare);
}

bool ComandoDiOttimizzazione(const QString& nome)
{
    if (nome == QLatin1String("StopOttimizzazione1") || nome == QLatin1String("ToolButton_Stop"))
        return true;
    return std::any_of(std::begin(kOttimizzazione), std::end(kOttimizzazione),
                       [&](const char* n) { return nome == QLatin1String(n); });
}

QHash<QString, rStatoComando> StatoComandi(const rStatoInterfaccia& s)
{
    // Indexing the hash creates a missing record with both flags true, so setting one flag leaves
    // the other at true. A later write to the same flag replaces the earlier one, which makes the
    // order of the blocks below matter.
    QHash<QString, rStatoComando> c;
    const auto visibile = [&](const char* nome, bool v) { c[QString::fromLatin1(nome)].Visibile = v; };
    const auto abilitato = [&](const char* nome, bool a) { c[QString::fromLatin1(nome)].Abilitato = a; };

    // Settings applied.
    for (const char* n : {"InsCodiceaBarre_ord1", "ToolButton70", "InsCodiceaBarre_ord2"})
        visibile(n, s.CodiceBarre);
    for (const char* n : kSoloRettangolare)
        visibile(n, !s.Lineare);
    for (const char* n : {"Splitter_Pan", "Splitter_Ord", "Panel_FotoPan", "Panel_FotoOrd", "CheckBox_VisFto"})
        visibile(n, s.Foto);
    visibile("ToolButton_Test3", s.TestAvvio);
    visibile("CheckBox_NoRst", VisibileNoRst(s));
    visibile("CheckBox_ppp", s.PercentualePezzi);
    visibile("ApriStorico1", s.Storico);
    // Only values 1 and 2 offer the remnant commands; 0 and 3 (automatic) hide them.
    const bool rimanenze = s.GestioneRimanenze == 1 || s.GestioneRimanenze == 2;
    visibile("ToolButton96", rimanenze);
    visibile("AggiornaRimanenzenellaTabellaMateriali1", rimanenze);
    for (const char* n : {"ToolButton97", "ToolButton98", "EsportaxTroncatriceCURSAL_RisTot",
                          "EsportaperMacchinaAutXSMART_RisTot"}) {
        visibile(n, s.Lineare);
        abilitato(n, s.Lineare);
    }
    // Unlike the four commands above, these two stay visible in both modes and are only disabled
    // outside the linear one.
    for (const char* n : {"EsportaperCURSAL1", "EsportaperXSMART1"}) {
        visibile(n, true);
        abilitato(n, s.Lineare);
    }
    for (const char* n : {"CreaProgressivoTagli1", "CreailProgressivoTaglidelPannelloattivo1"})
        visibile(n, !s.Lineare && s.ProgressivoTagli);

    // Result commands.
    const bool v = RisultatiPresenti(s);
    visibile("TabSheet2_Tagl", v);
    visibile("TabSheet3_Tot", v);
    for (const char* n : kRisultati)
        abilitato(n, v);
    // A preview needs more than one plan: with NumeroPiani = 1 it stays disabled even though
    // results are present.
    abilitato("Anteprima1", v && s.NumeroPiani > 1);

    // Help menu and language.
    const bool italiano = s.Lingua == 1;
    for (const char* n : {"Aggiornamentionline1", "ComeutilizzarlosuunachiavettaUSB1",
                          "ComedisinstallareilProgramma1"})
        visibile(n, !s.VersioneStore);
    visibile("Caratteristichedelprogramma1", s.Caratteristiche);
    visibile("ManualeinPDF1", italiano);
    visibile("Aggiornamenti1", italiano);
    // Hidden only when the language is Italian and maintenance is off.
    visibile("PersonalizzaLingua1", !italiano || s.Manutenzione);

    // A run leaves only "Stop" among the run commands, and the menus it
    // works on disabled.
    for (const char* n : kOttimizzazione)
        abilitato(n, !s.InCorso);
    abilitato("StopOttimizzazione1", s.InCorso);
    abilitato("ToolButton_Stop", s.InCorso);
    // Only false is written here, so ending a run re-enables nothing by itself. Outside a run,
    // names found only in this list, such as File1, get no record at all.
    if (s.InCorso) {
        for (const char* n : kFermiInCorsa)
            abilitato(n, false);
    }
    return c;
}

int LarghezzaPannelloFoto(int memorizzata, int larghezzaBase, int altezzaBase)
{
    // A stored width below 60 counts as not set. The default is the larger of 30 % of the base
    // width and a 4:3 picture at the base height: a base of 1000 x 300 gives max(300, 400) = 400.
    if (memorizzata < 60)
        return std::max(qRound(0.3 * larghezzaBase), qRound(4.0 * altezzaBase / 3.0));
    // The inner max keeps the upper bound from falling below 63, which std::clamp requires. With a
    // base of 1000, a stored 900 becomes 750 and a stored 60 becomes 63.
    return std::clamp(memorizzata, 63, std::max(63, qRound(0.75 * larghezzaBase)));
}

rIndicatoreModo IndicatoreModo(const rIndicatoreModo& attuale, int larghezzaFinestra)
{
    // The hidden picture acts as a latch: the result is fed back as `attuale`, so widening the
    // window again does not bring either one back.
    if (!attuale.Immagine)
        return {false, false};
    // The letter goes first as the window narrows: at 880 the picture stands alone, at 870 both
    // are gone.
    return {larghezzaFinestra > 900, larghezzaFinestra > 870};
}

int CimaPulsantiHelp(int altezzaPannello, int altezzaPulsante)
{
    // The distance from the panel's bottom grows with half of the height above 500, but never
    // drops below the button height plus 3. A panel of 700 with buttons of 30 gives (100 + 30) / 2
    // = 65, so the top is 635; a panel of 500 gives 15, raised to 33, so the top is 467.
    const int a = ((altezzaPannello - 500) / 2 + altezzaPulsante) / 2;
    return altezzaPannello - std::max(a, altezzaPulsante + 3);
}

} // namespace bralvo
