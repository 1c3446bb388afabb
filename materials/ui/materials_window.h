// The materials window: the materials table shown through its grid, for
// picking one or all materials into a row of the stock or order table (pick
// mode) and for maintaining the table (edit mode). The program entry creates
// it once, right after the main window, and it lives for the whole run, so
// its search history and its state survive between openings; the grid it
// shows is the table object's own (TabellaMateriali). Every rule of its
// commands is a function of the table (materials_commands.h); the window
// calls them and shows the result.
#pragma once

#include "materials/materials_commands.h"
#include "materials/materials_table.h"

#include <QDialog>
#include <QString>

#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QToolBar;
class QToolButton;

namespace bralvo {

class GridView;
class PannelloFoto;


class TFormTabMat final : public QDialog {
    Q_OBJECT
public:
    explicit TFormTabMat(QWidget* parent = nullptr);
    ~TFormTabMat() override;

    // `ApriTabellaMateriali`: opens the window modally with a caption, for
    // maintenance (`gestione`: edit mode, photo commands, access refusals
    // reported) and with every column and "OK tutti" offered (`tutti`).
    // True when the user confirmed; MaterialeSelezionato of the table then
    // holds the chosen row or rows. A maintenance opening confirms only by
    // "Salva", after the table was written.
    bool Apri(const QString& titolo, bool gestione, bool tutti);

    // ---- State ----
    bool ModificaAttiva() const { return m_modifica; }
    bool DirittoPrezzi() const { return m_prezzi; }

    // ---- Controls (named as the tests and the translation find them) ----
    QMenuBar* MainMenu1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    GridView* StringGrid1 = nullptr;
    QTextBrowser* RichEdit1 = nullptr;
    PannelloFoto* Foto = nullptr;
    QComboBox* ComboBox_Ric = nullptr;
    QLabel* Label_Ric = nullptr;
    QPushButton* JvXPButton_Ric = nullptr;
    QGroupBox* RadioGroup_Rot = nullptr;
    QGroupBox* RadioGroup_Vena = nullptr;
    QRadioButton* Rot[2]{};
    QRadioButton* Vena[3]{};
    QPushButton* BitBtn_Su = nullptr;
    QPushButton* BitBtn_Giu = nullptr;
    QPushButton* BitBtn_OK = nullptr;
    QPushButton* BitBtn_OkTutti = nullptr;
    QPushButton* BitBtn_Salva = nullptr;
    QPushButton* BitBtn_Esci = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Colori[14]{};

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // A command: its caption and hint, its object name, and what it does.
    QAction* comando(const char* nome, const char* didascalia, const char* hint, std::function<void()> azione);
    void costruisciComandi();
    void costruisciMenu();
    void costruisciControlli();
    void traduci();

    void ricaricaTabella(bool carica = true);
    // Fits the widths so that the columns up to `finoA` fill the window; 0: up
    // to the last visible column (column 2 when not every column is offered).
    void adattaColonne(int finoA = 0);
    void applicaModifica();
    void aggiornaVisibilita();
    void rigaCorrente();
    void mostraRadio();
    void scriviRadio();
    void mostraNote(const QString& prefisso, int argomento);
    void cellaConfermata(bool invio);
    void cerca();
    void continua();
    void ricordaRicerca(const QString& testo);
    void chiudi(bool confermato, bool tutti);
    void salva();
    void sposta(int verso);
    void ordina();
    void visualizzaFino();
    void layoutControlli();
    void altezzaPerGriglia(int altezza, int altezzaSchermo);

    bool m_gestione = false;
    bool m_tutti = false;
    bool m_modifica = false;
    bool m_prezzi = true;
    bool m_tabella = true;
    bool m_confermato = false;
    bool m_confermatoTutti = false;
    bool m_salvata = false;
    // The grid may differ from the file: edited, imported or with its
    // prices hidden. Closed without a save, lookups must read the file.
    bool m_toccata = false;
    bool m_crescente = false;
    bool m_mostrando = false;
    rRicercaMateriali m_ricerca;
    QString m_fileNote;

    // Commands by role, shown and hidden by the edit-mode layout.
    QAction* m_seleziona = nullptr;
    QAction* m_selezionaMenu = nullptr;
    QAction* m_tuttiTool = nullptr;
    QAction* m_tuttiMenu = nullptr;
    QAction* m_salvaTool = nullptr;
    QAction* m_salvaMenu = nullptr;
    QAction* m_visTuttiTool = nullptr;
    QAction* m_visTuttiMenu = nullptr;
    QAction* m_cancellaTool = nullptr;
    QAction* m_cancellaMenu = nullptr;
    QAction* m_azzeraTool = nullptr;
    QAction* m_azzeraMenu = nullptr;
    QAction* m_esportaTool = nullptr;
    QAction* m_esportaMenu = nullptr;
    QAction* m_importaTool = nullptr;
    QAction* m_importaMenu = nullptr;
    QAction* m_assegnaTool = nullptr;
    QAction* m_assegnaMenu = nullptr;
    QAction* m_parametriTool = nullptr;
    QAction* m_parametriMenu = nullptr;
    QAction* m_calcolatriceMenu = nullptr;
    QAction* m_colonneTool = nullptr;
    QAction* m_modificaTool = nullptr;
    QAction* m_modificaMenu = nullptr;
    QAction* m_incolla = nullptr;
    QAction* m_incollaAggiungi = nullptr;
    QAction* m_nessunaVena = nullptr;
    QAction* m_venaO = nullptr;
    QAction* m_venaV = nullptr;
    QAction* m_di = nullptr;
    QAction* m_modificaRapida = nullptr;
    QAction* m_visualizzaFino = nullptr;
    QMenu* m_menuFoto = nullptr;
    QList<QAction*> m_tradotte;
};

// The window of the program, while it exists.
extern TFormTabMat* FormTabMat;

// Installs `apri` (the main window's ApriTabellaMateriali) as the opening of
// the program's materials window, or, while none exists, of a window made for
// that one opening. Installed with the program's other links before any
// window is created, so the commands that depend on it are offered from the
// first showing.
void InstallaFinestraMateriali(std::function<bool(const QString& titolo, bool gestione, bool tutti)>& apri);

} // namespace bralvo
