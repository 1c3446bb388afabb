// The program-parameters window "FormDatSys": a tree of groups, the pages
// generated from the declaration of their controls, the help pane and the
// buttons. A thin view of one SessioneParametri: it copies the form to its
// widgets and back and holds no rule of its own.
#pragma once

#include "settings/parameter_help.h"
#include "settings/parameter_session.h"

#include <QDialog>

#include <functional>
#include <map>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QListWidget;

namespace bralvo {

class TFormDatSys : public QDialog {
public:
    explicit TFormDatSys(SessioneParametri& sessione, QWidget* parent = nullptr);

    // `MostraPagina`: makes the page of a code the one shown; false for a code
    // without a page.
    bool MostraPagina(int codice);
    int paginaCorrente() const;

    // `MostraHelpCampo`: the help page of a number in the help pane, under
    // the rules of the field help; a negative number shows the last again.
    void MostraHelpCampo(int numero);
    // The help file shown last, empty when its page was missing.
    const QString& fileHelpMostrato() const { return m_fileHelp; }

protected:
    void done(int esito) override;
    void showEvent(QShowEvent* event) override;
    // The help of the control under the mouse, of a long hint holding "§"
    // anywhere in the program while the window exists, of a click into the
    // coverage and time fields; a double click on the help pane.
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Every page from the table of controls, one control at a time.
    struct Costruzione;
    void costruisciPagine();
    QGridLayout* paginaDi(Costruzione& s, int codice);
    QWidget* creaControllo(Costruzione& s, const rControlloParametro& c, const QString& nome, QLabel*& etichetta);
    QWidget* creaCampo(Costruzione& s, const rControlloParametro& c, const QString& nome, QGridLayout* g, int& riga,
                       const std::function<void(QWidget*)>& conEtichetta);
    QWidget* creaPulsante(Costruzione& s, const rControlloParametro& c, const QString& nome, QGridLayout* g, int& riga);
    void registraControllo(const rControlloParametro& c, const QString& nome, QWidget* w, QLabel* etichetta,
                           bool barre);
    void costruisciGruppi();
    void impostaDidascalie();
    void moduloInWidget();
    void widgetInModulo();
    void cambiato(const QString& nome);
    void confermaSoloPiano();
    void confermaNuoviPiani();
    void ripristinaPredefiniti();
    void datiErrati(const QString& campo, const char* messaggio = "Dati numerici errati");
    void riformatta(const QString& nome);
    void scegliArrotondamento(const QString& nome);
    void scegliMateriale();
    void scegliColore(const QString& nome);
    void pulsanteGenerale(const QString& nome);
    void clicNodo(QTreeWidgetItem* nodo);
    void cerca();
    void caricaSet();
    void salva();
    void salvaSet();
    void scriviSet(const QString& file);
    void setMateriale(bool cancella);
    void dopoSet();
    void clicRisultato(int riga);
    void helpDi(QWidget* controllo);

    SessioneParametri& m_sessione;
    bool m_caricamento = false;
    std::map<QString, QWidget*> m_widget;  // by object name
    std::map<QString, QLabel*> m_etichette; // the caption label of a field
    std::map<int, QWidget*> m_pagine;       // by page code
    QStringList m_indice;                   // the caption index
    HelpCampiParametri m_help;              // the help number shown last
    QString m_fileHelp;                     // the help file shown last
    bool m_indiceVecchio = true;            // visibility changed since it was built

public:
    QTabWidget* PageControl_Gruppi = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QLineEdit* Edit_Cerca = nullptr;
    QListWidget* ListBox_Cerca = nullptr;
    QListWidget* ListBox_CercaInt = nullptr; // the whole index lines of the results, hidden
    QLabel* Label_cf = nullptr;
    QStackedWidget* PagineParametri = nullptr;
    QTextEdit* RichEdit_Otz = nullptr;
    QPushButton* BitBtn4_Pt = nullptr;
    QPushButton* Button_def = nullptr;
    QPushButton* Button_Sav = nullptr;
    QPushButton* BitBtn3L = nullptr;
    QPushButton* BitBtn1S = nullptr;
    QPushButton* Button_RiprDef = nullptr;
    QPushButton* Button_SavMat = nullptr;
    QPushButton* Button_DelMat = nullptr;
    QPushButton* BitBtn2 = nullptr;
};

// `ApriParametri` for the group sets the window offers (set 1); the main
// window installs it. Answers nothing; the caller refreshes its views.
void ApriFinestraParametri(int gruppo);
// The group sets the window offers.
bool GruppoParametriDisponibile(int gruppo);
// The materials window opened with a caption, a maintenance flag and an
// every-material flag; true when confirmed, the choice in
// TabellaMateriali.MaterialeSelezionato.
using ApriTabellaMaterialiFn = std::function<bool(const QString& titolo, bool gestione, bool tutti)>;
// Installs both into the main window's hooks; the default material is picked
// through the main window's materials hook, read when the button is pressed.
void InstallaFinestraParametri(std::function<void(int)>& apri, std::function<bool(int)>& offerto,
                               const ApriTabellaMaterialiFn& tabellaMateriali);

} // namespace bralvo
