// What the state of a table's commands means for the items that carry them (see table_command_items.h).
#include "mainwindow/ui/table_command_items.h"

#include "mainwindow/ui/main_window.h"

#include <QAction>
#include <QMenu>

namespace bralvo {

namespace {

// The commands that need data in the table, in the menu bar, in the pop-up
// menu and on the title bar.
const char* const kDatiPannelli[] = {
    "SalvaPannelli1", "ToolButton7", "Inserisciriga_pan2", "Inserisciriga_pan1", "Seleziona_pan2",
    "Seleziona_pan1", "Aggiungi_pan2", "Aggiungi_pan1", "Importaeaggiungi_pan2", "Importaeaggiungi_pan1",
    "Incollaedaggiungidaappunti2_pan", "Incollaedaggiungidaappunti4_pan", "Salva_pan2", "Salva_pan1",
    "Salvaconnome_pan2", "Salvaconnome_pan1", "Ordina_pan2", "Ordina_pan1", "Ordinadecr_pan2", "Ordinadecr_pan1",
    "Stampa_pan2", "Stampa_pan1", "AggiornaTabellaMateriali2", "AggiornaTabellaMateriali1",
    "CaricaPnellaTabellaMateriali1", "CaricaPnellaTabellaMateriali2", "Trova_pan2", "Trova_pan1", "Trovasucc_pan2",
    "Trovasucc_pan1", "Modificarapidadeidati_pan2", "Modificarapidadeidati_pan1", "RuotailPannellodi90_pan2",
    "RuotailPannellodi90_pan1", "RuotatuttiiPannellidi90_pan2", "RuotatuttiiPannellidi90_pan1",
    "AccorpaPannelliuguali2", "AccorpaPannelliuguali1",
};

// The order table's counterpart of kDatiPannelli. These strings are hash keys compared exactly
// with the items' object names, capitals included, so a renamed item must be renamed here too or
// it stops following the table.
const char* const kDatiCommessa[] = {
    "SalvaOrdine1", "RicercaPannellidisponibili1", "RicercaPannellidisponibili2", "ToolButton83", "ToolButton73",
    "Inserisciriga_ord2", "Inserisciriga_ord1", "Seleziona_ord2", "Seleziona_ord1", "LeggiAgg_ord2",
    "LeggiAgg_ord1", "Importaedaggiungi_ord2", "Importaedaggiungi_ord1", "Incollaedaggiungidaappunti1_ord",
    "Incollaedaggiungidaappunti3_ord", "Salva_ord2", "Salva_ord1", "Salvacon_ord2", "Salvacon_ord1", "Ordina_ord2",
    "Ordina_ord1", "Ordinadecr_ord2", "Ordinadecr_ord1", "Stampa_ord2", "Stampa_ord1", "Trova_ord2", "Trova_ord1",
    "Trovasucc_ord2", "Trovasucc_ord1", "Modificarapidadati_ord2", "Modificarapidadati_ord1",
    "RuotailPezzodi90_ord2", "RuotailPezzodi90_ord1", "RuotatuttiiPezzidi90_ord2", "RuotatuttiiPezzidi90_ord1",
    "DifferenziaMateriali_ord2", "DifferenziaMateriali_ord1", "AccorpaPezziuguali2_Ord", "AccorpaPezziuguali1_Ord",
};

} // namespace

// Starts from an empty map on each call and fills just the fields this table's state decides. The
// rest stay empty or unset, which ApplicaComandiTabelle reads as "leave the item alone". The set
// of names depends on `commessa` alone, not on the values in `c`.
QHash<QString, rStatoVoceTabella> VociComandiTabella(const rComandiTabella& c, bool commessa)
{
    QHash<QString, rStatoVoceTabella> v;
    // The first use of a name creates a blank entry and later uses return the same one, so fields
    // add up: "Ordina_pan2" gets Abilitato from the list and its caption further down. The
    // reference must be used at once, because a later insertion may move the entries.
    const auto voce = [&](const char* nome) -> rStatoVoceTabella& { return v[QString::fromLatin1(nome)]; };
    const auto didascalia = [&](std::initializer_list<const char*> nomi, const QString& testo) {
        for (const char* n : nomi)
            voce(n).Didascalia = testo;
    };
    const auto visibile = [&](std::initializer_list<const char*> nomi, bool stato) {
        for (const char* n : nomi)
            voce(n).Visibile = stato;
    };
    // The two branches share no name, which lets the caller merge their maps without one table
    // overwriting the other's state.
    if (!commessa) {
        for (const char* n : kDatiPannelli)
            voce(n).Abilitato = c.Abilitati;
        visibile({"Materiali_pan2", "Materiali_pan1"}, c.MenuMateriale);
        visibile({"Riferimenti_pan2", "Riferimenti_pan1"}, c.MenuRiferimento);
        visibile({"Note_pan2", "Note_pan1"}, c.MenuNote);
        // This button follows the material menu's flag but is greyed where the menu is hidden. It
        // is not in kDatiPannelli, so c.Abilitati has no say in it.
        voce("ToolButton59").Abilitato = c.MenuMateriale;
        didascalia({"Solo_pan2", "Solo_pan1"}, c.SoloMateriale);
        didascalia({"Attivaanche_pan2", "Attivaanche_pan1"}, c.AncheMateriale);
        didascalia({"AttivasoloRif_pan2", "AttivasoloRif_pan1"}, c.SoloRiferimento);
        didascalia({"AttivaancheRif_pan2", "AttivaancheRif_pan1"}, c.AncheRiferimento);
        didascalia({"AttivasoloNote_pan2", "AttivasoloNote_pan1"}, c.SoloNote);
        didascalia({"AttivaancheNote_pan2", "AttivaancheNote_pan1"}, c.AncheNote);
        didascalia({"Ordina_pan2", "Ordina_pan1"}, c.Ordina);
        didascalia({"Ordinadecr_pan2", "Ordinadecr_pan1"}, c.OrdinaDecrescente);
        didascalia({"Modificarapidadeidati_pan2", "Modificarapidadeidati_pan1"}, c.ModificaRapida);
        // Only the caption is set: these two names are not in kDatiPannelli, so their enabled
        // state is not governed from here.
        didascalia({"Incollacolonnadaappunti_pan2", "Incollacolonnadaappunti_pan1"}, c.IncollaColonna);
    } else {
        for (const char* n : kDatiCommessa)
            voce(n).Abilitato = c.Abilitati;
        visibile({"Materiali_ord2", "Materiali_ord1"}, c.MenuMateriale);
        visibile({"Riferimenti_ord2", "Riferimenti_ord1"}, c.MenuRiferimento);
        visibile({"Note_ord2", "Note_ord1"}, c.MenuNote);
        voce("ToolButton60").Abilitato = c.MenuMateriale;
        // Has a flag of its own, so it can differ from ToolButton60, which follows MenuMateriale.
        voce("ToolButton95").Abilitato = c.SceltaMateriali;
        didascalia({"Solo_ord2", "Solo_ord1"}, c.SoloMateriale);
        didascalia({"Attivaanche_ord2", "Attivaanche_ord1"}, c.AncheMateriale);
        didascalia({"AttivasoloRif_ord2", "AttivasoloRif_ord1"}, c.SoloRiferimento);
        didascalia({"AttivaancheRif_ord2", "AttivaancheRif_ord1"}, c.AncheRiferimento);
        // The two names differ in capitals as well as in the final digit, and the hash treats case
        // as significant, so neither can be derived from the other by swapping the digit.
        didascalia({"Attivasolonote_ord2", "AttivasoloNote_ord1"}, c.SoloNote);
        didascalia({"Attivaanchenote_ord2", "AttivaancheNote_ord1"}, c.AncheNote);
        didascalia({"Ordina_ord2", "Ordina_ord1"}, c.Ordina);
        didascalia({"Ordinadecr_ord2", "Ordinadecr_ord1"}, c.OrdinaDecrescente);
        didascalia({"Modificarapidadati_ord2", "Modificarapidadati_ord1"}, c.ModificaRapida);
        didascalia({"Incollacolonnadaappunti_ord2", "Incollacolonnadaappunti_ord1"}, c.IncollaColonna);
        didascalia({"Insxcolonna1"}, c.Differenzia);
    }
    return v;
}

namespace {

// The window's items that the tables govern, with their names, found once:
// the tables tell the window of every change, and the window's items do not
// change after it is built.
class VociTabelle final : public QObject {
public:
    // The window becomes the parent and so deletes this object. `governate` is needed only during
    // construction, to pick the actions worth keeping.
    VociTabelle(TForm1& f, const QHash<QString, rStatoVoceTabella>& governate)
        : QObject(&f)
    {
        // ApplicaComandiTabelle finds the object again by this name, so both strings must stay
        // equal.
        setObjectName(QStringLiteral("VociTabelle"));
        // The search is recursive, so actions of nested menus and tool bars are found too.
        // Chopping 5 characters removes "_voce": "Materiali_pan2_voce" is kept as
        // "Materiali_pan2", and hiding that action hides the submenu's entry in its parent menu.
        for (QAction* a : f.findChildren<QAction*>()) {
            // A submenu's own item carries the submenu's name with "_voce".
            const QString nome = a->objectName().endsWith(QLatin1String("_voce")) ? a->objectName().chopped(5)
                                                                                    : a->objectName();
            // Actions that share a name are all kept, and each receives the same state.
            if (governate.contains(nome))
                Voci.append({a, nome});
        }
    }
    // Plain pointers, neither owned nor dropped when an action is deleted, so every action listed
    // must live as long as this object.
    QList<QPair<QAction*, QString>> Voci;
};

} // namespace

// The first call searches the window and later calls reuse that list, so an action added after the
// first call is not picked up. The states themselves are computed afresh each time.
void ApplicaComandiTabelle(TForm1& f)
{
    QHash<QString, rStatoVoceTabella> voci = VociComandiTabella(f.Tabelle.Pan.Comandi, false);
    voci.insert(VociComandiTabella(f.Tabelle.Ord.Comandi, true));
    // VociTabelle has no Q_OBJECT, so findChild cannot look for the type itself: it looks for a
    // QObject by name and the cast confirms the class. Direct children are enough because the
    // window is the parent.
    auto* trovate =
        dynamic_cast<VociTabelle*>(f.findChild<QObject*>(QStringLiteral("VociTabelle"), Qt::FindDirectChildrenOnly));
    if (!trovate)
        trovate = new VociTabelle(f, voci);
    for (const auto& [a, nome] : trovate->Voci) {
        const auto it = voci.constFind(nome);
        if (it == voci.constEnd())
            continue;
        // An empty caption means no change, so a caption cannot be cleared by this route.
        if (!it->Didascalia.isEmpty())
            a->setText(it->Didascalia);
        // An action whose "senzaComando" property is true keeps its visibility whatever the table
        // says, though its caption and enabled state are still applied. Where the property was
        // never set, toBool gives false.
        if (it->Visibile && !a->property("senzaComando").toBool())
            a->setVisible(*it->Visibile);
        // The test asks whether a value is present, not whether it is true: a stored false passes
        // and disables the action, while an unset one leaves it as it was.
        if (it->Abilitato)
            a->setEnabled(*it->Abilitato);
    }
}

} // namespace bralvo
