// The rules of the main window's shell as functions of one state record:
// which commands are shown and enabled, the mode indicator, the widths of the
// photo panels and the place of the Help page's buttons. The window only
// applies what they return, so they are tested without a window.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace bralvo {

// What the shell's rules read: mode, settings, language, edition, plan state
// and run.
struct rStatoInterfaccia {
    bool Lineare = false;
    // Settings.
    bool CodiceBarre = false;        // barcode setting on and the counter can still produce a code
    bool Foto = false;               // "Gestire le foto dei materiali"
    bool TestAvvio = false;          // "Mostra questa finestra all'avvio del programma"
    bool NoUltmVisibile = true;      // CheckBox_NoUltm shown ...
    bool NoUltmSpuntato = false;     // ... and ticked
    double UltimoResto1 = 0;         // "Ultimo resto (in mm)", first and second size
    double UltimoResto2 = 0;
    bool PercentualePezzi = false;   // percentages also on the produced pieces
    bool Storico = false;            // plans stored in the history
    int GestioneRimanenze = 0;       // 0 No, 1 by hand, 2 with confirmation, 3 automatic
    bool ProgressivoTagli = false;   // "Creare l'ordine progressivo dei Tagli" not " No"
    // Language and edition.
    int Lingua = 1;                  // 1 Italian
    bool Manutenzione = false;
    bool VersioneStore = false;
    bool Caratteristiche = false;    // "CaratteristicheBralvo.pdf" in the help folder
    // Plan state.
    bool Soluzione = false;
    bool ProdottiVuoti = true;       // list of produced pieces empty
    bool UtilizzatiVuoti = true;     // list of used stock items empty
    int64_t NumeroPiani = 0;
    // Run.
    bool InCorso = false;
};

struct rStatoComando {
    bool Visibile = true;
    bool Abilitato = true;
};

// The tabs, menu items and tool buttons the rules govern, by component name.
QHash<QString, rStatoComando> StatoComandi(const rStatoInterfaccia& s);

// The result pages and result commands are offered (the plan state V).
bool RisultatiPresenti(const rStatoInterfaccia& s);

// The run commands: "Stop" only during a run, the others only outside one.
bool ComandoDiOttimizzazione(const QString& nome);
// The menus, items and tool buttons a run disables besides the run commands:
// a run works on the tables and the plan they would change.
const QStringList& ComandiFermiInCorsa();

// "Non considerare l'ultimo resto" is offered.
bool VisibileNoRst(const rStatoInterfaccia& s);

// Width of a photo panel from its stored width and the stock side's bottom
// panel.
int LarghezzaPannelloFoto(int memorizzata, int larghezzaBase, int altezzaBase);

// Mode letter and program picture at a window width. Once the picture is
// hidden both stay hidden.
struct rIndicatoreModo {
    bool Lettera = true;
    bool Immagine = true;
};
rIndicatoreModo IndicatoreModo(const rIndicatoreModo& attuale, int larghezzaFinestra);

// Top of the Help page's buttons in a panel `altezzaPannello` high with
// buttons `altezzaPulsante` high; the buttons sit 16 pixels from the sides.
int CimaPulsantiHelp(int altezzaPannello, int altezzaPulsante);
inline constexpr int MargineLateralePulsantiHelp = 16;

// The option boxes beside the plan table (and the table's frame with them)
// are shown only in a plan panel taller than 123 pixels.
bool OpzioniTagliVisibili(int altezzaPannelloTagli);

// Width of the stock half of the Dati page: half of the page less the
// splitter between the tables.
int LarghezzaLatoPannelli(int larghezzaScheda, int larghezzaDivisore);

} // namespace bralvo
