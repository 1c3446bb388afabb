// The help viewer "Help": the tree of topics of "IndiceHelp.txt" beside the
// page shown, with "Indietro", "Avanti", "Esplora" (the page in the user's
// own browser) and "Stampa"; and the entries that open it on a page.
#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace bralvo {

class TFormHelpHtml final : public QDialog {
    Q_OBJECT
public:
    TFormHelpHtml(const QString& didascalia, const QString& indice, const QString& pagina,
                  QWidget* parent = nullptr);

    // Shows a page of the help folder; a missing one is logged and the start
    // page shown instead.
    void MostraPagina(const QString& pagina);
    QString paginaCorrente() const { return m_paginaCorrente; }
    // What a drop of one topic onto another does; false when it moves
    // nothing.
    bool TrascinaArgomento(QTreeWidgetItem* trascinato, QTreeWidgetItem* destinazione);

    QTreeWidget* TreeView1 = nullptr;
    QTextBrowser* WebBrowser1 = nullptr;
    QPushButton* Button_Indietro = nullptr;
    QPushButton* Button_Avanti = nullptr;
    QPushButton* Button_Esplora = nullptr;
    QPushButton* Button_Stampa = nullptr;

private:
    void caricaIndice(const QString& indice);
    void naviga(const QString& percorso);
    void stampa();

    QStringList m_pagine;
    QString m_paginaCorrente;
};

// The help viewer with caption, index and first page, modal.
void ApriHelpHtml(const QString& didascalia, const QString& indice, const QString& pagina);
// The help viewer on the start page.
void MostraHelpIntroduzione();
// The help viewer on a page: a blank name opens the start page, a name
// without extension gets ".html".
void MostraHelp(const QString& nome);

} // namespace bralvo
