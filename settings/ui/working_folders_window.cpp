// The working-folders dialog (see working_folders_window.h).
#include "settings/ui/working_folders_window.h"

#include "foundation/dialog_service.h"
#include "foundation/folders.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "foundation/ui/pictures.h"
#include "foundation/ui/window_placement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace bralvo {

namespace {

// Builds the dialog from a table of four rows and carries the folder texts between the settings
// and the fields. The constructor keeps the stored texts and shows them with forward slashes;
// Campi() turns the fields back into texts to store. The buttons only edit fields, and nothing is
// stored until FinestraCartelleLavoro() hands the result to ConfermaCartelle() after OK. That
// function reloads the folders before it makes the window, because the constructor takes its
// values from the global Cartelle.
QString tra(const char* testo) { return DFT(QString::fromUtf8(testo)); }

// The texts are kept untranslated and pass through tra() when they are used.
struct rRigaCartella {
    const char* didascalia;
    const char* suggerimento;
    const char* titoloScelta;
    const char* sottoCartella; // empty: the archive field itself
};

// The row order must match campi and nomi in the constructor, which pair with it by index alone.
const rRigaCartella kRighe[4] = {
    {"Cartella di lavoro del programma", "Consente di selezionare una diversa cartella di lavoro",
     "Cartella di Lavoro", ""},
    {"Cartella dove salvare i documenti in PDF creati dal programma",
     "Consente di selezionare una diversa cartella per i documenti in Pdf", "Cartella documenti in PDF", "Pdf"},
    {"Cartella dove esportare i disegni in DXF", "Consente di selezionare una diversa cartella per i disegni in DXF",
     "Cartella dove esportare i disegni in DXF", "Dxf"},
    {"Cartella dove esportare i file di testo relativi ai risultati del piano di taglio",
     "Consente di selezionare una diversa cartella per i file di testo esportati",
     "Cartella dove esportare i file di testo dei risultati del piano di taglio", "Export"},
};

} // namespace

TFormDirLav::TFormDirLav(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDirLav"));
    setWindowTitle(tra("Cartella di Lavoro"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(tra("Cartella programma") + QStringLiteral(": ") + Cartelle.Programma, this);
    Label6 = new QLabel(tra("Cartella Dati") + QStringLiteral(": ") + Cartelle.Dati, this);
    layout->addWidget(Label1);
    layout->addWidget(Label6);

    // Addresses of the member pointers, so the loop can create each field and set its named member
    // in one step.
    QLineEdit** campi[4] = {&Edit_DirServer, &Edit_DirPdf, &Edit_Dxf, &Edit_Exp};
    const char* nomi[4] = {"Edit_DirServer", "Edit_DirPdf", "Edit_Dxf", "Edit_Exp"};
    auto* griglia = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        const rRigaCartella& r = kRighe[i];
        QLineEdit* campo = *campi[i] = new QLineEdit(this);
        campo->setObjectName(QString::fromLatin1(nomi[i]));
        campo->setPlaceholderText(tra("Cartella corrente"));
        Seleziona[i] = new QPushButton(tra("Seleziona"), this);
        Seleziona[i]->setToolTip(tra(r.suggerimento));
        Predefinita[i] = new QToolButton(this);
        Predefinita[i]->setIcon(Figura(QStringLiteral("precedente")));
        Predefinita[i]->setToolTip(tra("Riporta il percorso di Default"));
        // Each folder takes two grid rows: for i = 2 (DXF) the caption spans row 4 and the field
        // with its buttons sits in row 5.
        griglia->addWidget(new QLabel(tra(r.didascalia), this), 2 * i, 0, 1, 3);
        griglia->addWidget(campo, 2 * i + 1, 0);
        griglia->addWidget(Seleziona[i], 2 * i + 1, 1);
        griglia->addWidget(Predefinita[i], 2 * i + 1, 2);

        connect(Seleziona[i], &QPushButton::clicked, this, [campo, titolo = r.titoloScelta] {
            // The chooser opens at the archive folder in force, whatever the field holds; an empty
            // answer leaves the field as it was.
            const QString scelta = dialogs().chooseFolder(tra(titolo), CartellaArchivi());
            if (!scelta.isEmpty())
                campo->setText(ConBarraFinale(scelta));
        });
        // The default follows the archive text now in its field, even before OK: with ".Nuovo"
        // typed there, the PDF row gets its "Pdf" subfolder if that exists, else ".Nuovo" itself.
        connect(Predefinita[i], &QToolButton::clicked, this, [this, campo, sotto = QString::fromLatin1(r.sottoCartella)] {
            campo->setText(CartellaMostrata(sotto.isEmpty() ? ArchivioPredefinito()
                                                            : CartellaPredefinita(Edit_DirServer->text(), sotto)));
        });
    }
    griglia->setColumnStretch(0, 1);
    layout->addLayout(griglia);
    layout->addStretch(1);

    // Kept before the separators are changed, since the shown text alone could not give back the
    // original backslashes.
    m_memorizzati = CampiCartelle();
    const rCampiCartelle valori = CampiMostrati(m_memorizzati);
    Edit_DirServer->setText(valori.Archivi);
    Edit_DirPdf->setText(valori.Pdf);
    Edit_Dxf->setText(valori.Dxf);
    Edit_Exp->setText(valori.Export);

    BitBtn_OK = new QPushButton(tra("OK"), this);
    BitBtn_Annulla = new QPushButton(tra("Annulla"), this);
    BitBtn_OK->setDefault(true);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(BitBtn_OK);
    pulsanti->addWidget(BitBtn_Annulla);
    layout->addLayout(pulsanti);
    connect(BitBtn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn_Annulla, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, sizeHint().height());
}

// A field still reading ".Archivi/Pdf" returns the stored ".Archivi\Pdf"; an edited one returns
// exactly what it holds, untrimmed and unchecked.
rCampiCartelle TFormDirLav::Campi() const
{
    return CampiDaMemorizzare({Edit_DirServer->text(), Edit_DirPdf->text(), Edit_Dxf->text(), Edit_Exp->text()},
                              m_memorizzati);
}

// False means either a cancelled dialog or an OK that left the archive, PDF and DXF texts
// unchanged, so a new export folder is stored yet still answers false.
bool FinestraCartelleLavoro()
{
    // The fields start from the stored values; the mode in force stays.
    CaricaDirLavoro();
    TFormDirLav finestra(FinestraPrincipale());
    ScalaConFattori(&finestra);
    if (finestra.exec() != QDialog::Accepted)
        return false;
    // The fields can still be read here because accepting only hides the dialog, which lives until
    // the function returns.
    return ConfermaCartelle(finestra.Campi());
}

} // namespace bralvo
