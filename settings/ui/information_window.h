// The information viewer "Informazioni": one rich-text document read-only,
// with zoom, print, the addresses written in it opened through the dialog
// service, an optional item panel and the links to the video courses and
// the online updates. The document and its notice come from
// information_documents.h.
#pragma once

#include <QDialog>
#include <QTextDocument>

class QLabel;
class QPushButton;
class QTextBrowser;
class QToolButton;
class QWidget;

namespace bralvo {

class TFormVisMes final : public QDialog {
    Q_OBJECT
public:
    explicit TFormVisMes(QWidget* parent = nullptr);

    // Loads the document; false when it cannot be read.
    bool Carica(const QString& percorso);
    int Zoom() const { return m_zoom; }
    void ImpostaZoom(int percento);
    // The print dialog, then the document printed with the window caption
    // as the job's title; false when cancelled.
    bool Stampa();

    QTextBrowser* NuovoRichEdit = nullptr;
    QPushButton* BitBtn1 = nullptr; // "Chiudi"
    QPushButton* BitBtn2 = nullptr; // "Stampa"
    QToolButton* Button_Ridc = nullptr;
    QToolButton* Button_Ingr = nullptr;
    QWidget* Panel3 = nullptr; // links
    QLabel* Label4_Agg = nullptr;
    QLabel* Label2_Video = nullptr;
    QWidget* Panel2 = nullptr; // item
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;

private:
    QTextDocument m_originale; // the document at 100%, the source of each zoom
    int m_zoom = 100;
};

// Shows the document of the topic, or the notice when it is missing.
void FinestraInformazioni(int argomento, const QString& mancante, const QString& didascalia, const QString& testo,
                          bool collegamenti);

} // namespace bralvo
