// The commands of the main window as data: one row for every menu item of the
// main menu and every button of the main tool bar, with its place, Italian
// caption and hint, key, tag and the command it runs. The window builds its
// menu bar and tool bar from these rows; a command is one function of the
// window taking the tag, and every row that names it calls the same one.
#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <vector>

namespace bralvo {

class TForm1;

struct rVoceComando {
    // The main menu and tool bar; the tool bars of the stock and order tables;
    // their pop-up menus and the colour pop-up; the plan tool bar, the buttons
    // beside the plan table, the totals tool bar, the pop-up menus of the two
    // result tables and the zoom and text-size pop-ups of the drawing.
    enum class Luogo {
        MenuPrincipale,
        BarraPrincipale,
        BarraPannelli,
        BarraCommessa,
        MenuPannelli,
        MenuCommessa,
        MenuColori,
        BarraTagli,
        PulsantiTagli,
        BarraTotali,
        MenuTagli,
        MenuTotali,
        MenuZoom,
        MenuCarZoom,
    };
    // A drop-down button (Tendina) names the pop-up menu it opens in Comando.
    enum class Tipo { Menu, Sottomenu, Voce, Separatore, Tendina };
    // How the caption is made from the Italian text: as it is; framed by a
    // blank on each side; with the indent of the optimisation kinds or of
    // the two result views; composed with the item words; computed by the
    // window (the current zoom, what the next click does), which the
    // translation of the fixed captions leaves alone.
    enum class Stile { Normale, Spaziata, RientroTipi, RientroViste, Parole, Calcolata };

    Luogo Dove;
    Tipo Genere;
    const char* Nome;        // component name
    int Livello;             // 0 a menu of the menu bar, 1 its items, 2 and 3 submenu items
    const char* Didascalia;  // Italian caption
    const char* Suggerimento; // Italian hint, empty when none
    const char* Tasto;       // key in QKeySequence's portable form, empty when none
    int Etichetta;           // tag handed to the command
    const char* Comando;     // command id, empty for menus and for an item that only shows a value
    Stile Aspetto;
};

// Every row: the main menu in menu order, the main tool bar, the tool bars of
// the two input tables and of the result pages and the pop-up menus, each in
// order. A row of a pop-up
// menu that repeats a key of the main menu shows the key without owning it.
const std::vector<rVoceComando>& TabellaComandi();
// The row of a component; nullptr when there is none.
const rVoceComando* VoceComando(const QString& nome);

// A command: what it does, and whether its work is in the program (an empty
// hook or a command of a later part makes it unavailable, and its items are
// hidden with their keys).
struct rComando {
    std::function<void(TForm1& f, int etichetta)> Esegui;
    std::function<bool()> Disponibile; // empty: always available
};

// The commands by id. Tests may replace an entry to record calls.
QHash<QString, rComando>& ComandiFinestra();
// Whether the command exists and its work is in the program.
bool ComandoDisponibile(const QString& comando);
// Runs a command with a tag; nothing when it is unavailable.
void EseguiComando(TForm1& f, const QString& comando, int etichetta);

} // namespace bralvo
