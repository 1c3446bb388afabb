// The about box (see about_box.h).
#include "settings/ui/about_box.h"

#include "foundation/maker_addresses.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/window_placement.h"
#include "settings/ui/link_label.h"
#include "settings/ui/program_version.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace bralvo {

namespace {

QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }

} // namespace

TAboutBox::TAboutBox(const QString& data, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tra("Versione"));
    const rIndirizziProduttore& indirizzi = IndirizziProduttore();
    auto* layout = new QVBoxLayout(this);
    ProductName = new QLabel(QStringLiteral("Bralvo"), this);
    QFont grande = ProductName->font();
    grande.setPointSize(grande.pointSize() + 8);
    grande.setBold(true);
    ProductName->setFont(grande);
    Version = new QLabel(tra("Versione ") + QString::fromLatin1(VersioneProgramma), this);
    Avviso = new QLabel(tra(indirizzi.Avviso.toUtf8().constData()), this);
    Avviso->setWordWrap(true);
    Comments = new QLabel(tra("Aggiornata al") + u' ' + data, this);
    Label1 = new QLabel(tra(indirizzi.Contatti.toUtf8().constData()), this);
    Label1->setWordWrap(true);
    Label8 = new QLabel(tra("Aggiornamenti successivi sul sito:"), this);
    Label9 = EtichettaCollegamento(indirizzi.Sito, this, [] { ApriPaginaWeb(IndirizziProduttore().Sito); });
    Label10 = EtichettaCollegamento(indirizzi.Email, this, [] { ApriPaginaWeb(IndirizzoEmail(DatiUtente[0])); });
    Label10->setToolTip(tra("Scrivi e-mail"));
    Label_acq = EtichettaCollegamento(tra("Aggiornamenti online"), this, [] { AggiornamentiOnline(); });
    Button1_YouTube = new QPushButton(this);
    Button1_YouTube->setIcon(Figura(QStringLiteral("video")));
    Button1_YouTube->setIconSize(QSize(32, 32));
    Button1_YouTube->setToolTip(tra("Consente di visualizzare i video corsi pubblicati su YouTube"));
    BitBtn_Test = new QPushButton(tra("Test"), this);
    BitBtn_Test->setToolTip(tra("Consente di effettuare un Test automatico del programma. Viene creata una "
                                "commessa e il relativo Piano di Taglio."));
    BitBtn1 = new QPushButton(tra("Chiudi"), this);
    CheckBox1 = new QCheckBox(tra("Mostra questa finestra all'avvio del programma"), this);

    for (QWidget* w : {static_cast<QWidget*>(ProductName), static_cast<QWidget*>(Version),
                       static_cast<QWidget*>(Avviso), static_cast<QWidget*>(Comments), static_cast<QWidget*>(Label1),
                       static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label9), static_cast<QWidget*>(Label10)})
        layout->addWidget(w);
    auto* collegamenti = new QHBoxLayout;
    collegamenti->addWidget(Label_acq);
    collegamenti->addStretch(1);
    collegamenti->addWidget(Button1_YouTube);
    layout->addLayout(collegamenti);
    layout->addWidget(CheckBox1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(BitBtn_Test);
    pulsanti->addStretch(1);
    pulsanti->addWidget(BitBtn1);
    layout->addLayout(pulsanti);

    // A link with no address behind it would do nothing when clicked: it is
    // not offered, as the Help items that only open an address are not.
    const auto presente = [](const QString& indirizzo) { return !indirizzo.trimmed().isEmpty(); };
    Label8->setVisible(presente(indirizzi.Sito));
    Label9->setVisible(presente(indirizzi.Sito));
    Label10->setVisible(presente(indirizzi.Email));
    Label_acq->setVisible(presente(IndirizzoAggiornamenti()));
    Button1_YouTube->setVisible(presente(indirizzi.VideoCorsi));

    connect(Button1_YouTube, &QPushButton::clicked, this, [] { VideoCorsi(); });
    connect(BitBtn_Test, &QPushButton::clicked, this, [this] {
        Test = true;
        accept();
    });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    // Enter means "Chiudi", wherever the focus is: the box opens at every
    // start, and the automatic test replaces the order with random rows, so
    // it runs from its own button only (a click, or the space bar once the
    // focus is on it). "Test" comes first in the tab order, so the focus is
    // put on "Chiudi" by hand.
    BitBtn_Test->setAutoDefault(false);
    BitBtn1->setDefault(true);
    BitBtn1->setFocus();
    setMinimumWidth(420);
}

bool FinestraVersione(const QString& dataProgramma)
{
    TAboutBox finestra(dataProgramma, FinestraPrincipale());
    ScalaConFattori(&finestra);
    finestra.CheckBox1->setChecked(Ultimo.MostraVersioneAvvio);
    finestra.exec();
    Ultimo.MostraVersioneAvvio = finestra.CheckBox1->isChecked();
    return finestra.Test;
}

} // namespace bralvo
