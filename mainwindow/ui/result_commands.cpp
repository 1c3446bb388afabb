// The commands of the Tagli and Totali pages' tool bars and pop-up menus
// (see result_commands.h).
#include "mainwindow/ui/result_commands.h"

#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/plan_navigation.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/table_columns.h"
#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/plan_output_commands.h"
#include "mainwindow/ui/plan_view_glue.h"
#include "mainwindow/ui/result_view.h"

#include "cutting/plan_lists.h"
#include "cutting/plan_queries.h"
#include "foundation/grid_ops.h"

#include <QAction>

#include <tuple>

namespace bralvo {

// Fills the command table the tool bars and menus draw on. An entry pairs a command's name with an
// action, called with the window and an int, and a second function that is empty or answers
// whether a print hook is installed. The actions read the plan position, the zoom factors and the
// result tables when they run, not when they are installed. Navigation ends in
// VisualizzaPianoDiTaglio, and so does the catalogue, which first turns the plan chosen into a
// position.
void InstallaComandiRisultati(QHash<QString, rComando>& c)
{
    // The test keeps a reference to the hook and reads it when asked, so a hook installed after
    // this function has run still counts. What is passed here must therefore outlive the table.
    const auto installato = [](const auto& hook) { return [&hook] { return bool(hook); }; };

    // Plan navigation: the plan at the position, then drawn.
    const auto vai = [](int64_t (*posizione)()) {
        return rComando{[posizione](TForm1& f, int) {
                            // VisualizzaPianoDiTaglio uses VistaRis without testing it, so nothing
                            // may happen before the pages exist.
                            if (!f.VistaRis)
                                return;
                            VisualizzaPianoDiTaglio(f, false, posizione());
                            // VisualizzaPianoDiTaglio at most asks for a later redraw, and for
                            // none if the position is refused; this one is asked for in either
                            // case.
                            RidisegnaPianoTagli(f);
                        },
                        {}};
    };
    c[QStringLiteral("ToolButton_InizClick")] = vai([] { return int64_t(1); });
    // Neither step is held in range here: from position 1 this gives 0, and from 5 of 5 the next
    // command gives 6. ImpostaPosizionePiano decides, and the page keeps its state when it answers
    // false.
    c[QStringLiteral("ToolButton_PrecClick")] = vai([] { return PosizionePianoCorrente - 1; });
    c[QStringLiteral("ToolButton_SuccClick")] = vai([] { return PosizionePianoCorrente + 1; });
    c[QStringLiteral("ToolButton_FineClick")] = vai([] { return NumeroPiani; });
    c[QStringLiteral("ToolButton_SuccDivClick")] =
        vai([] { return SuccessivoDiverso(ListePiano, PosizionePianoCorrente); });
    c[QStringLiteral("ToolButton_PrecDivClick")] =
        vai([] { return PrecedenteDiverso(ListePiano, PosizionePianoCorrente); });

    // Output of the plan shown and of the plan table.
    const auto semplice = [](void (*fare)(TForm1&)) { return rComando{[fare](TForm1& f, int) { fare(f); }, {}}; };
    c[QStringLiteral("ToolButton26Click")] = semplice(&ToolButton26Click);
    c[QStringLiteral("ToolButton38Click")] = semplice(&ToolButton38Click);
    c[QStringLiteral("ToolButton94Click")] = semplice(&ToolButton94Click);
    c[QStringLiteral("DXFdelsolodisegnovisualizzato1Click")] = semplice(&DXFdelsolodisegnovisualizzato1Click);
    c[QStringLiteral("Salvacome1Click")] = {[](TForm1& f, int) { SalvaComeRisultati(f, false); }, {}};
    c[QStringLiteral("ToolButton32Click")] = {[](TForm1& f, int) { SalvaComeRisultati(f, true); }, {}};
    c[QStringLiteral("ToolButton33Click")] = {[](TForm1& f, int) { StampaTabellaTagli(f); }, installato(StampaGriglia)};
    c[QStringLiteral("ToolButton37Click")] = {[](TForm1& f, int) { StampaTabellaTotali(f, false); },
                                              installato(StampaGriglia)};
    c[QStringLiteral("ToolButton16Click")] = {[](TForm1& f, int) { StampaTabellaTotali(f, true); },
                                              installato(StampaGriglia)};

    // Labels: of the plan shown, of the rows of either result table, of the
    // produced pieces.
    c[QStringLiteral("ToolButton52Click")] = {[](TForm1& f, int) { EtichettePianoCorrente(f); },
                                              installato(StampaEtichette)};
    c[QStringLiteral("ToolButton53Click")] = {[](TForm1&, int) { StampaEtichette(Risultati.Tagli, true); },
                                              installato(StampaEtichette)};
    c[QStringLiteral("ToolButton51Click")] = {[](TForm1&, int) { StampaEtichette(Risultati.Totali, true); },
                                              installato(StampaEtichette)};
    // Takes the produced pieces whatever type the totals table shows; EtichetteRisultati refills
    // the table for the labels and then puts the former type back.
    c[QStringLiteral("ToolButton50Click")] = {[](TForm1& f, int) { EtichetteRisultati(f, RisultatoProdotti); },
                                              installato(StampaEtichette)};

    // Zoom and text size of the drawing, the previews and the enlarged
    // drawing.
    c[QStringLiteral("ToolButton54Click")] = {[](TForm1& f, int) { ApplicaZoom(f, Zoom.Disegno / 1.5); }, {}};
    c[QStringLiteral("ToolButton55Click")] = {[](TForm1& f, int) { ApplicaZoom(f, Zoom.Disegno * 1.5); }, {}};
    c[QStringLiteral("Zoom1001Click")] = semplice(&Zoom1001Click);
    // The percentages of the two zoom pop-ups: the tag is the percentage.
    c[QStringLiteral("N1001Click")] = {[](TForm1& f, int percento) { ApplicaZoom(f, percento / 100.0); }, {}};
    // Dividing by 100.0 keeps the fraction: a tag of 150 gives 1.5, where a whole-number division
    // would give 1.
    c[QStringLiteral("N1002Click")] = {[](TForm1& f, int percento) { ApplicaCarattere(f, percento / 100.0); }, {}};
    c[QStringLiteral("ToolButton8_CarMenoClick")] = {[](TForm1& f, int) { ApplicaCarattere(f, Zoom.Testo / 1.5); },
                                                     {}};
    c[QStringLiteral("ToolButton8_CarPiuClick")] = {[](TForm1& f, int) { ApplicaCarattere(f, Zoom.Testo * 1.5); },
                                                    {}};
    c[QStringLiteral("ToolButton71Click")] = semplice(&AnteprimaPianoCorrente);
    c[QStringLiteral("ToolButton_RidIngrClick")] = {[](TForm1& f, int) { RiduciIngrandisciDisegno(f, false); }, {}};

    // "Larghezza Colonne" of the two result tables.
    for (const auto& [suffisso, ottimizza, tabella] :
         {std::tuple{"_TgRis", "Ottimizzasoloora_TgRisClick", TabTagli},
          std::tuple{"_RisTot", "Ottimizzasoloora_RisTotClick", TabTotali}}) {
        const QString s = QString::fromLatin1(suffisso);
        // The names are composed, here "Automatica_TgRisClick" for the first table. The table is
        // captured by value because the entry outlives the loop's list.
        c[QStringLiteral("Automatica") + s + QStringLiteral("Click")] = {
            [t = tabella](TForm1& f, int) { LarghezzeAutomatiche(f.Tabelle, t); }, {}};
        c[QStringLiteral("BloccaeMemorizza") + s + QStringLiteral("Click")] = {
            [t = tabella](TForm1& f, int) { BloccaEMemorizzaLarghezze(f.Tabelle, t); }, {}};
        c[QString::fromLatin1(ottimizza)] = {[t = tabella](TForm1& f, int) { RipartisciSoloOra(f.Tabelle, t); }, {}};
    }
}

// Opens the catalogue through its hook, which fills in a plan number and answers false when there
// is nothing to show.
void ToolButton77Click(TForm1& f)
{
    int64_t piano = 0;
    // The order matters: no catalogue without plans, and the hook is tested before it is called.
    if (NumeroPiani <= 0 || !MostraElencoPdT || !MostraElencoPdT(DiagonaleDisegno(f), piano))
        return;
    // The catalogue answers a plan number while the page moves by position, so the number is
    // translated; a result of 0 or less leaves the page as it is.
    const int64_t posizione = PosizioneDelPiano(ListePiano, piano);
    if (posizione > 0)
        VisualizzaPianoDiTaglio(f, false, posizione);
}

} // namespace bralvo
