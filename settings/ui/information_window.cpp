// The information viewer (see information_window.h).
#include "settings/ui/information_window.h"

#include "foundation/file_system.h"
#include "foundation/maker_addresses.h"
#include "foundation/messages.h"
#include "foundation/translation.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/rich_text.h"
#include "foundation/ui/window_placement.h"
#include "reports/print/ui/print_printer.h"
#include "settings/information_documents.h"
#include "settings/ui/link_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace bralvo {

namespace {

// Shows one document in a modal viewer that can zoom and print it. FinestraInformazioni finds the
// file of a topic, has the window load it, sets up the optional panels and runs it; when loading
// fails the user gets a notice and no window. Loading keeps the document at its own sizes in
// m_originale, with the addresses already marked as links, and each zoom shows a freshly scaled
// clone of it. Until something is loaded there is nothing to zoom or print, and printing takes the
// clone on screen.
QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }

// Web and mail addresses written as plain text become links, so that a click
// opens them; the viewer never follows them itself.
void CollegaIndirizzi(QTextDocument& documento)
{
    static const QRegularExpression indirizzo(
        QStringLiteral(R"((https?://[^\s<>"]+|www\.[^\s<>"]+|[\w.+-]+@[\w-]+(\.[\w-]+)+))"));
    QTextCursor c(&documento);
    // The search resumes after the selection held in c, so a match is not found twice. Merging a
    // format changes no characters, so the positions stay valid; a null cursor means no further
    // match.
    while (!(c = documento.find(indirizzo, c)).isNull()) {
        QString testo = c.selectedText();
        // The web patterns run up to a space, quote or angle bracket and so take in the
        // punctuation of the sentence. A match ending in ")." goes through this twice, and both
        // the text and the selection lose the same characters, so the underline ends where the
        // address does.
        while (!testo.isEmpty() && QStringLiteral(".,;:)").contains(testo.back())) {
            testo.chop(1);
            c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        }
        QTextCharFormat f;
        f.setAnchor(true);
        // An @ alone does not make a mail address, since a web address may hold one; written with
        // its scheme it also has slashes and is left as it stands.
        f.setAnchorHref(testo.contains(u'@') && !testo.contains(u'/') ? QStringLiteral("mailto:") + testo : testo);
        f.setForeground(QColor(Qt::blue));
        f.setFontUnderline(true);
        c.mergeCharFormat(f);
    }
}

// Every run's size scaled, so a document with its own sizes zooms too.
void ScalaCaratteri(QTextDocument& documento, double fattore)
{
    const double base = documento.defaultFont().pointSizeF();
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            QTextCursor c(&documento);
            c.setPosition(fr.position());
            c.setPosition(fr.position() + fr.length(), QTextCursor::KeepAnchor);
            QTextCharFormat f;
            const double punti = fr.charFormat().fontPointSize();
            // A run without a size of its own reports 0 and takes the document's default. At a
            // factor of 1.2 a run of 10 points becomes 12, and an unsized run in a 9-point
            // document becomes 10.8.
            f.setFontPointSize((punti > 0 ? punti : base) * fattore);
            c.mergeCharFormat(f);
        }
}

} // namespace

TFormVisMes::TFormVisMes(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormVisMes"));
    setWindowTitle(tra("Informazioni sulla versione del programma con licenza d'uso"));
    auto* layout = new QVBoxLayout(this);

    Panel2 = new QWidget(this);
    auto* voce = new QVBoxLayout(Panel2);
    voce->setContentsMargins(0, 0, 0, 0);
    Label3 = new QLabel(Panel2);
    QFont grassetto = Label3->font();
    grassetto.setBold(true);
    Label3->setFont(grassetto);
    Label2 = new QLabel(Panel2);
    Label2->setWordWrap(true);
    voce->addWidget(Label3);
    voce->addWidget(Label2);
    layout->addWidget(Panel2);

    NuovoRichEdit = new QTextBrowser(this);
    // With link opening off, a click just emits anchorClicked. Otherwise the browser would try to
    // load the address as its next document and replace the text being read.
    NuovoRichEdit->setOpenLinks(false);
    NuovoRichEdit->setOpenExternalLinks(false);
    connect(NuovoRichEdit, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { ApriPaginaWeb(url.toString()); });
    layout->addWidget(NuovoRichEdit, 1);

    Panel3 = new QWidget(this);
    auto* collegamenti = new QHBoxLayout(Panel3);
    collegamenti->setContentsMargins(0, 0, 0, 0);
    Label4_Agg = EtichettaCollegamento(tra("Aggiornamenti"), Panel3, &AggiornamentiOnline);
    Label2_Video = EtichettaCollegamento(tra("Videocorsi"), Panel3, &VideoCorsi);
    Label2_Video->setToolTip(tra("Consente la visualizzazione di Video Corsi Su YouTube"));
    collegamenti->addWidget(new QLabel(tra("Informazioni su:"), Panel3));
    collegamenti->addWidget(Label4_Agg);
    collegamenti->addWidget(Label2_Video);
    collegamenti->addStretch(1);
    layout->addWidget(Panel3);

    auto* barra = new QHBoxLayout;
    Button_Ridc = new QToolButton(this);
    Button_Ridc->setIcon(Figura(QStringLiteral("giu")));
    Button_Ridc->setToolTip(tra("Zoom -"));
    Button_Ingr = new QToolButton(this);
    Button_Ingr->setIcon(Figura(QStringLiteral("su")));
    Button_Ingr->setToolTip(tra("Zoom +"));
    BitBtn2 = new QPushButton(tra("Stampa"), this);
    BitBtn1 = new QPushButton(tra("Chiudi"), this);
    barra->addWidget(Button_Ridc);
    barra->addWidget(Button_Ingr);
    barra->addStretch(1);
    barra->addWidget(BitBtn2);
    barra->addWidget(BitBtn1);
    layout->addLayout(barra);

    // Steps are 20 points of percentage. Going down stops at 40, the last step being 60 to 40;
    // going up has no limit here, and ImpostaZoom itself checks no range.
    connect(Button_Ingr, &QToolButton::clicked, this, [this] { ImpostaZoom(m_zoom + 20); });
    connect(Button_Ridc, &QToolButton::clicked, this, [this] {
        if (m_zoom > 40)
            ImpostaZoom(m_zoom - 20);
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Stampa(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    // Without stored geometry: a page of text, within the screen; the
    // geometry reader centres it.
    resize(760, 620);
    // The object name set at the top of the constructor is the key passed here, so it must be set
    // before this call.
    RicordaPosForm(this, objectName());
}

bool TFormVisMes::Carica(const QString& percorso)
{
    if (!CaricaDocumentoTesto(percorso, m_originale))
        return false;
    // Marked once on the original, so every clone made by ImpostaZoom carries the links.
    CollegaIndirizzi(m_originale);
    ImpostaZoom(100);
    return true;
}

void TFormVisMes::ImpostaZoom(int percento)
{
    m_zoom = percento;
    // Scaling starts from the original each time, so factors never multiply: 100, 120 and back to
    // 100 gives the first sizes again.
    std::unique_ptr<QTextDocument> copia(m_originale.clone());
    ScalaCaratteri(*copia, m_zoom / 100.0);
    // Owned by the viewer, which deletes the copy it showed before.
    copia->setParent(NuovoRichEdit);
    // The parent now owns the copy, so the pointer must let go of it or it would be deleted twice.
    NuovoRichEdit->setDocument(copia.release());
}

bool TFormVisMes::Stampa()
{
    QPrinter& stampante = StampanteProgramma();
    if (!ChiediStampa(stampante))
        return false;
    stampante.setDocName(windowTitle());
    // This is the scaled copy being shown, so the zoom chosen also sets the printed sizes.
    NuovoRichEdit->document()->print(&stampante);
    return true;
}

void FinestraInformazioni(int argomento, const QString& mancante, const QString& didascalia, const QString& testo,
                          bool collegamenti)
{
    const QString percorso = FileInformazioni(argomento);
    TFormVisMes finestra(FinestraPrincipale());
    // The existence test comes first, so a missing file is never handed to the loader; a file that
    // is there but cannot be read ends in the same notice.
    if (!fileExists(percorso) || !finestra.Carica(percorso)) {
        Avviso(InformazioniMancanti(mancante, percorso));
        return;
    }
    // The item text alone decides: with an empty text the caption in Label3 is hidden too.
    finestra.Panel2->setVisible(!testo.isEmpty());
    // A link with no address behind it would do nothing when clicked: it is
    // not offered, and the row goes when neither link is left.
    const bool aggiornamenti = !IndirizzoAggiornamenti().trimmed().isEmpty();
    const bool video = !IndirizziProduttore().VideoCorsi.trimmed().isEmpty();
    finestra.Label4_Agg->setVisible(aggiornamenti);
    finestra.Label2_Video->setVisible(video);
    finestra.Panel3->setVisible(collegamenti && (aggiornamenti || video));
    finestra.Label3->setText(DFT(didascalia));
    finestra.Label2->setText(DFT(testo));
    finestra.NuovoRichEdit->setFocus();
    finestra.exec();
}

} // namespace bralvo
