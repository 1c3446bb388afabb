// The import window on a main window started in a temporary program folder:
// a ";" file imported into the order table through the window, the settings
// saved and read back, the entry's result, and the start-up import with the
// names stored for it.
#include "tests/mainwindow/program_start.h"

#include "exchange/ui/text_import_window.h"

#include "foundation/dates.h"
#include "foundation/grid_ops.h"
#include "foundation/settings_files.h"
#include "foundation/text_file.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/command_table.h"
#include "mainwindow/job_files.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/startup.h"
#include "picture_checks.h"
#include "scripted_dialogs.h"
#include "widget_helpers.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ProgramStart;
using test::ScriptedDialogs;
using test::whenOpen;

class TextImportWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        InstallaImportazioneTesto();
    }
    void TearDown() override { ImportaDatiTesto = {}; }
    void testo(const QString& nome, const QStringList& righe)
    {
        p.home().writeBytes("Dati/" + nome, encodeWindows1252(righe.join("\r\n") + "\r\n"));
    }
    static QStringList materiali(const StringGrid& g)
    {
        QStringList r;
        for (int riga = 1; riga <= UltimaRigaUsata(g, 3); ++riga)
            r << g.cell(2, riga) + ":" + g.cell(3, riga);
        return r;
    }

    ProgramStart p;
    ScriptedDialogs d;
};

TEST_F(TextImportWindow, ImportsASupplierFileIntoTheOrderAndKeepsItsSettings)
{
    testo("fornitore.csv", {"Q.TA;DESCRIZIONE;MATERIALE", "2;Anta;mdf", "3;Fianco;abete"});
    auto f = ProgramStart::Avvia();
    d.expectNotice("Importati 2 articoli");
    whenOpen<TFormImpTxt>([](TFormImpTxt& w) {
        EXPECT_EQ(w.windowTitle(), "Importa dati commessa");
        w.Edit_File->setText("fornitore.csv");
        w.Edit_File->editingFinished();
        test::clickBox(w, "RadioGroup_Delim_3");
        test::clickBox(w, "RadioGroup_Qual_0");
        w.CheckBox3->setChecked(true);
        w.SpinEdit1->setValue(1);
        EXPECT_EQ(w.Label_Pezzi->text(), "Pezzi da leggere 2");
        w.SpinEdit_Riga->setValue(1);
        test::click(w, "BitBtn_Ricava");
        EXPECT_EQ(w.StringGrid_Campi->item(0, 2)->text(), "2"); // Riferimento
        EXPECT_EQ(w.StringGrid_Campi->item(1, 2)->text(), "3"); // Materiale
        EXPECT_EQ(w.StringGrid_Campi->item(2, 2)->text(), "1"); // Numero
        EXPECT_EQ(w.StringGrid_Campi->item(0, 1)->text(), "Riferimento - <DESCRIZIONE>");
        // Enter walks down the position column, then to the next column.
        w.StringGrid_Campi->setCurrentCell(w.StringGrid_Campi->rowCount() - 1, 2);
        QTest::keyClick(w.StringGrid_Campi, Qt::Key_Return);
        EXPECT_EQ(w.StringGrid_Campi->currentRow(), 0);
        EXPECT_EQ(w.StringGrid_Campi->currentColumn(), 3);
        // "+" takes the cell above.
        w.StringGrid_Campi->item(1, 6)->setText("x");
        w.StringGrid_Campi->item(2, 6)->setText("+");
        EXPECT_EQ(w.StringGrid_Campi->item(2, 6)->text(), "x");
        w.StringGrid_Campi->item(1, 6)->setText("");
        w.StringGrid_Campi->item(2, 6)->setText("");
        test::click(w, "BitBtn_VisTabella");
        EXPECT_EQ(w.StringGrid_Dati->rowCount(), 2);
        EXPECT_EQ(w.StringGrid_Dati->item(1, 1)->text(), "Fianco");
        w.Edit_Parametri->setText("Fornitore");
        test::click(w, "BitBtn_Importa");
    });
    QString nome;
    EXPECT_TRUE(ImportaDatiTesto(f->StringGrid_ord, nome, true));
    EXPECT_EQ(materiali(f->StringGrid_ord), (QStringList{"MDF:2", "ABETE:3"}));
    EXPECT_EQ(nome, ""); // neither loaded automatically nor imported at start-up

    // "Leggi" restores every setting that "Importa" saved.
    d.expectOpenFile(p.dati("Fornitore.fpi"));
    whenOpen<TFormImpTxt>([](TFormImpTxt& w) {
        EXPECT_TRUE(w.Edit_File->text().isEmpty());
        test::click(w, "BitBtn_Leggi");
        EXPECT_EQ(w.Edit_Parametri->text(), "Fornitore");
        EXPECT_EQ(w.Edit_File->text(), "fornitore.csv");
        EXPECT_TRUE(w.findChild<QRadioButton*>("RadioGroup_Delim_3")->isChecked());
        EXPECT_TRUE(w.findChild<QRadioButton*>("RadioGroup_Qual_0")->isChecked());
        EXPECT_TRUE(w.CheckBox3->isChecked());
        EXPECT_EQ(w.SpinEdit1->value(), 1);
        EXPECT_EQ(w.StringGrid_Campi->item(0, 2)->text(), "2");
        test::click(w, "BitBtn_Chiudi");
    });
    QString vuoto;
    EXPECT_FALSE(ImportaDatiTesto(f->StringGrid_ord, vuoto, true));
    ProgramStart::Chiudi(*f);
}

// While "Importa" runs the window stays up: the counter beside the monitor
// line while monitoring, the record itself too while confirming each row, and
// the preview area turned into the results list; the "Campi" page comes
// forward at the end.
TEST_F(TextImportWindow, MonitorLineAndResultsListWhileImporting)
{
    testo("fornitore.csv", {"Q.TA;DESCRIZIONE;MATERIALE", "2;Anta;mdf", "3;Fianco;abete"});
    auto f = ProgramStart::Avvia();
    for (const bool conferma : {false, true}) {
        if (conferma)
            d.expectConfirmOkNoCancel("Anta - mdf", 1).expectConfirmOkNoCancel("Fianco - abete", 2);
        d.expectNotice(conferma ? "Importato un articolo" : "Importati 2 articoli");
        whenOpen<TFormImpTxt>([conferma](TFormImpTxt& w) {
            w.Edit_File->setText("fornitore.csv");
            w.Edit_File->editingFinished();
            test::clickBox(w, "RadioGroup_Delim_3");
            w.CheckBox3->setChecked(true);
            w.SpinEdit1->setValue(1);
            w.SpinEdit_Riga->setValue(1);
            test::click(w, "BitBtn_Ricava");
            w.CheckBox9->setChecked(true);
            w.CheckBox2->setChecked(conferma);
            EXPECT_TRUE(w.Label_Lette->isHidden());
            EXPECT_TRUE(w.Edit_Monitor->isHidden());
            test::click(w, "BitBtn_Importa");
            EXPECT_FALSE(w.Label_Lette->isHidden());
            EXPECT_EQ(w.Label_Lette->text(), "Lette N. di righe: 2");
            EXPECT_EQ(w.Edit_Monitor->isHidden(), !conferma);
            EXPECT_EQ(w.Edit_Monitor->text(), "3;Fianco;abete");
            EXPECT_EQ(w.GroupBox_Anteprima->title(), " Risultati ");
            const QStringList lista = w.Memo1->toPlainText().split(u'\n');
            EXPECT_EQ(lista.value(0), "Inizio - Importa dati commessa");
            EXPECT_EQ(lista.value(1), "01 - 01: Anta - mdf");
            EXPECT_EQ(lista.last(), "Fine - Importa dati commessa");
            EXPECT_EQ(lista.size(), conferma ? 3 : 4);
            EXPECT_EQ(w.PageControl1->currentIndex(), 1);
            w.PageControl1->setCurrentIndex(0);
            test::SalvaPerVedere(w.grab().toImage(), QStringLiteral("importa_risultati_%1.png").arg(conferma));
        });
        QString nome;
        EXPECT_TRUE(ImportaDatiTesto(f->StringGrid_ord, nome, true));
    }
    EXPECT_TRUE(d.allAnswered());
    ProgramStart::Chiudi(*f);
}

TEST_F(TextImportWindow, ImportingNothingGivesFalseSoTheTableIsRestored)
{
    auto f = ProgramStart::Avvia();
    d.expectError("Nell'apertura del file manca.csv");
    whenOpen<TFormImpTxt>([](TFormImpTxt& w) {
        w.Edit_File->setText("manca.csv");
        test::click(w, "BitBtn_Importa");
    });
    QString nome;
    EXPECT_FALSE(ImportaDatiTesto(f->StringGrid_pan, nome, true));
    // Unattended with no name: nothing at all.
    QString nessuno;
    EXPECT_FALSE(ImportaDatiTesto(f->StringGrid_pan, nessuno, false));
    ProgramStart::Chiudi(*f);
}

TEST_F(TextImportWindow, StartUpImportReadsTheStoredSets)
{
    testo("pezzi.csv", {"A;1;100;200", "B;2;300;400"});
    rParametriImport ordine = ParametriImportNuovi(int(CampiImportazione(false).size()));
    ordine.FileTesto = "pezzi.csv";
    ordine.Delimitatore = 3;
    for (const auto& [riga, pos] : {std::pair{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}})
        ordine.Campi[size_t(riga)].Posizione = pos;
    ordine.Campi[0].Posizione = "1";
    ASSERT_TRUE(SalvaParametriImport("MioOrdine", ordine));
    UltimoPredefinito();
    Ultimo.ImportaCommessaAvvio = true;
    Ultimo.ImportaPannelliAvvio = true;
    Ultimo.CercaPannelliDopoImport = false;
    Ultimo.ImportCommessa = "MioOrdine";
    Ultimo.ImportPannelli = "MieiPannelli"; // not there
    Ultimo.VersioneAggiornamenti = DataProgramma();
    ASSERT_TRUE(SalvaUltimo());
    d.expectNotice("Attenzione! Parametri d'importazione non trovati (");
    auto f = ProgramStart::Avvia();
    EXPECT_EQ(materiali(f->StringGrid_ord), (QStringList{"A:1", "B:2"}));
    ProgramStart::Chiudi(*f);
}

// With "StopAuto.txt" in the data folder the start-up import does nothing:
// no notice for the missing sets, nothing imported, the window stays open.
TEST_F(TextImportWindow, StopAutoFileHoldsTheStartUpImport)
{
    testo("StopAuto.txt", {""});
    UltimoPredefinito();
    Ultimo.ImportaCommessaAvvio = true;
    Ultimo.OttimizzaDopoImport = true;
    Ultimo.ChiudiDopoOttimizzazione = true;
    Ultimo.VersioneAggiornamenti = DataProgramma();
    ASSERT_TRUE(SalvaUltimo());
    auto f = ProgramStart::Avvia();
    EXPECT_TRUE(materiali(f->StringGrid_ord).isEmpty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Chiusa());
    ProgramStart::Chiudi(*f);
}

// The start-up settings are the boxes' own state: before the window is
// shown and with another page in front at "Chiudi" nothing is on screen, yet
// every box stays as it was offered.
TEST_F(TextImportWindow, StartUpBoxesAreOfferedAndKeptFromAnyPage)
{
    auto f = ProgramStart::Avvia();
    Ultimo.ImportaPannelliAvvio = true;
    Ultimo.ImportaCommessaAvvio = true;
    Ultimo.CercaPannelliDopoImport = true;
    Ultimo.OttimizzaDopoImport = true;
    Ultimo.ChiudiDopoOttimizzazione = true;
    Ultimo.LeggiParamAuto = true;
    const auto tutte = [] {
        return QList<bool>{Ultimo.ImportaPannelliAvvio,   Ultimo.ImportaCommessaAvvio,     Ultimo.CercaPannelliDopoImport,
                           Ultimo.OttimizzaDopoImport,    Ultimo.ChiudiDopoOttimizzazione, Ultimo.LeggiParamAuto};
    };
    for (const int pagina : {0, 1, 3}) {
        SCOPED_TRACE(pagina);
        whenOpen<TFormImpTxt>([pagina](TFormImpTxt& w) {
            w.PageControl1->setCurrentIndex(0);
            for (QWidget* c : std::initializer_list<QWidget*>{w.CheckBox6, w.CheckBox10, w.CheckBox6_Ott,
                                                               w.CheckBox6_Exit, w.CheckBox6_Param, w.BitBtn_HelpAuto})
                EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
            for (QCheckBox* c : {w.CheckBox6, w.CheckBox10, w.CheckBox6_Ott, w.CheckBox6_Exit, w.CheckBox6_Param})
                EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
            w.PageControl1->setCurrentIndex(pagina);
            test::click(w, "BitBtn_Chiudi");
        });
        QString nome;
        EXPECT_FALSE(ImportaDatiTesto(f->StringGrid_ord, nome, true));
        EXPECT_EQ(tutte(), QList<bool>(6, true));
        // The stock window offers its own start-up box and keeps the order's.
        whenOpen<TFormImpTxt>([pagina](TFormImpTxt& w) {
            EXPECT_TRUE(w.CheckBox6->isChecked());
            EXPECT_TRUE(w.CheckBox6_Ott->isHidden());
            w.PageControl1->setCurrentIndex(pagina);
            test::click(w, "BitBtn_Chiudi");
        });
        EXPECT_FALSE(ImportaDatiTesto(f->StringGrid_pan, nome, true));
        EXPECT_EQ(tutte(), QList<bool>(6, true));
    }
    // Unticking the start-up import hides the three that hang on it, and
    // hidden they store false.
    whenOpen<TFormImpTxt>([](TFormImpTxt& w) {
        w.CheckBox6->setChecked(false);
        EXPECT_TRUE(w.CheckBox6_Ott->isHidden());
        EXPECT_TRUE(w.CheckBox6_Exit->isHidden());
        EXPECT_TRUE(w.CheckBox6_Param->isHidden());
        test::click(w, "BitBtn_Chiudi");
    });
    QString nome;
    ImportaDatiTesto(f->StringGrid_ord, nome, true);
    EXPECT_EQ(tutte(), (QList<bool>{true, false, true, false, false, false}));
    ProgramStart::Chiudi(*f);
}

// "Vis. tabella" lists the rows the import will take: with "Importare solo le
// quantità diverse da zero" the zero rows are left out, each row carries the
// number of its record, and the range offered ends at the last row listed.
// The range then counts from whichever page "Importa" is pressed.
TEST_F(TextImportWindow, PreviewAndRowRangeFollowTheImport)
{
    testo("righe.csv", {"A;m;1;100;100", "B;m;0;100;100", "C;m;2;100;100", "D;m;3;100;100", "E;m;0;100;100"});
    auto f = ProgramStart::Avvia();
    d.expectNotice("Importati 2 articoli");
    whenOpen<TFormImpTxt>([](TFormImpTxt& w) {
        w.Edit_File->setText("righe.csv");
        w.Edit_File->editingFinished();
        test::clickBox(w, "RadioGroup_Delim_3");
        for (int r = 0; r < 5; ++r)
            w.StringGrid_Campi->item(r, 2)->setText(QString::number(r + 1));
        w.CheckBox7->setChecked(true);
        w.PageControl1->setCurrentIndex(2);
        test::click(w, "BitBtn_VisTabella");
        QStringList righe;
        for (int r = 0; r < w.StringGrid_Dati->rowCount(); ++r)
            righe << w.StringGrid_Dati->item(r, 0)->text() + ":" + w.StringGrid_Dati->item(r, 1)->text();
        EXPECT_EQ(righe, (QStringList{"1:A", "3:C", "4:D"}));
        EXPECT_EQ(w.SpinEdit_Da->value(), 1);
        EXPECT_EQ(w.SpinEdit_A->value(), 4);
        // Records 2 to 4: B is dropped, C and D are imported.
        w.CheckBox_Righe->setChecked(true);
        w.SpinEdit_Da->setValue(2);
        w.SpinEdit_A->setValue(4);
        w.PageControl1->setCurrentIndex(0);
        test::click(w, "BitBtn_Importa");
    });
    QString nome;
    EXPECT_TRUE(ImportaDatiTesto(f->StringGrid_ord, nome, true));
    EXPECT_EQ(materiali(f->StringGrid_ord), (QStringList{"M:2", "M:3"}));
    ProgramStart::Chiudi(*f);
}

// Typing a name, ticking a start-up box or choosing a layout shows or hides
// controls by the visibility rules; every control already on the
// "Parametri" page stays where it was, so a click aimed at one lands on it.
TEST_F(TextImportWindow, ControlsStayPutWhileOthersComeAndGo)
{
    testo("pezzi.csv", {"A;M;1;100;100"});
    auto f = ProgramStart::Avvia();
    whenOpen<TFormImpTxt>([](TFormImpTxt& w) {
        const auto posti = [&w] {
            QCoreApplication::processEvents();
            QMap<QString, QRect> r;
            for (QWidget* c : w.findChildren<QWidget*>())
                if (c->isVisible() && !c->objectName().isEmpty() && !c->objectName().startsWith("qt_")
                    && (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c)
                        || qobject_cast<QAbstractSpinBox*>(c) || qobject_cast<QGroupBox*>(c)))
                    r[c->objectName()] = QRect(c->mapTo(&w, QPoint(0, 0)), c->size());
            return r;
        };
        struct Caso {
            const char* nome;
            std::function<void()> fai;
            QWidget* cambia;
            bool visibile; // how `cambia` ends
        };
        const Caso casi[] = {
            {"a parameter name typed", [&w] { QTest::keyClicks(w.Edit_Parametri, "ImpDtOrd"); }, w.BitBtn_Salva,
             true},
            {"a text file typed",
             [&w] {
                 QTest::keyClicks(w.Edit_File, "pezzi.csv");
                 w.Edit_File->editingFinished();
             },
             w.BitBtn_Importa, true},
            {"start-up import ticked", [&w] { test::clickBox(w, "CheckBox6"); }, w.CheckBox6_Ott, true},
            {"optimisation after it ticked", [&w] { test::clickBox(w, "CheckBox6_Ott"); }, w.CheckBox6_Exit, true},
            {"start-up import unticked", [&w] { test::clickBox(w, "CheckBox6"); }, w.CheckBox8, true},
            {"one field a line", [&w] { test::clickBox(w, "RadioGroup_Delim_11"); }, w.SpinEdit2, true},
            {"fixed width", [&w] { test::clickBox(w, "RadioGroup_Layout_1"); }, w.RadioGroup_Delim, false},
        };
        test::SalvaPerVedere(w.grab().toImage(), QStringLiteral("importa_parametri_prima.png"));
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.nome);
            const QMap<QString, QRect> prima = posti();
            EXPECT_NE(c.cambia->isVisible(), c.visibile);
            c.fai();
            const QMap<QString, QRect> dopo = posti();
            EXPECT_EQ(c.cambia->isVisible(), c.visibile);
            for (auto i = prima.cbegin(); i != prima.cend(); ++i)
                if (dopo.contains(i.key()))
                    EXPECT_EQ(dopo[i.key()], i.value()) << i.key().toStdString();
            test::SalvaPerVedere(w.grab().toImage(), QStringLiteral("importa_parametri_%1.png").arg(c.nome));
        }
        test::click(w, "BitBtn_Chiudi");
    });
    QString nome;
    ImportaDatiTesto(f->StringGrid_ord, nome, true);
    ProgramStart::Chiudi(*f);
}

// A name typed over a stored set that this window did not read asks before
// "Salva" or "Importa" replaces it; a set the window read, when it opened or
// with "Leggi", or wrote itself is written again at once.
TEST_F(TextImportWindow, ATypedNameOverAStoredSetAsksBeforeWritingIt)
{
    const QString file = p.dati("ImpDtOrd.fpi");
    QFile esempio(QStringLiteral(BRALVO_EXAMPLES "/Dati/ImpDtOrd.fpi"));
    ASSERT_TRUE(esempio.open(QIODevice::ReadOnly));
    const QByteArray spedito = esempio.readAll();
    auto f = ProgramStart::Avvia();
    struct Caso {
        const char* nome;
        const char* dato;  // the name handed to the window
        bool leggi;        // read with "Leggi"
        const char* bottone;
        int clic;
        int risposta;      // -1: not asked
        bool scritto;
    } casi[] = {
        {"typed, Salva, No", "", false, "BitBtn_Salva", 1, 2, false},
        {"typed, Importa, No", "", false, "BitBtn_Importa", 1, 2, false},
        {"typed, Salva, Si, Salva", "", false, "BitBtn_Salva", 2, 1, true},
        {"read when the window opened", "ImpDtOrd", false, "BitBtn_Salva", 1, -1, true},
        {"read with Leggi", "", true, "BitBtn_Salva", 1, -1, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        p.home().writeBytes("Dati/ImpDtOrd.fpi", spedito);
        if (c.leggi)
            d.expectOpenFile(file);
        if (c.risposta >= 0)
            d.expectQuestion("Confermi riscrittura " + file, c.risposta);
        whenOpen<TFormImpTxt>([&c](TFormImpTxt& w) {
            if (c.leggi)
                test::click(w, "BitBtn_Leggi");
            else if (!*c.dato)
                QTest::keyClicks(w.Edit_Parametri, "ImpDtOrd");
            w.CheckBox11->setChecked(!w.CheckBox11->isChecked()); // something the file does not hold
            for (int i = 0; i < c.clic; ++i)
                test::click(w, c.bottone);
            if (w.isVisible())
                test::click(w, "BitBtn_Chiudi");
        });
        QString nome = QString::fromLatin1(c.dato);
        ImportaDatiTesto(f->StringGrid_ord, nome, true);
        EXPECT_TRUE(d.allAnswered());
        EXPECT_EQ(p.leggi("Dati/ImpDtOrd.fpi") != spedito, c.scritto);
    }
    ProgramStart::Chiudi(*f);
}

// The shipped order example as a new user meets it: the window opens on the
// shipped set, "Importa" fills the order, and the window opens on the same
// set the next time. "Ricava pos." on the file's heading finds every field
// and skips the heading, which is no row of the order.
TEST_F(TextImportWindow, ShippedOrderExampleImportsAsItComes)
{
    for (const char* n : {"ImpDtOrd.fpi", "ImpDtOrd.csv"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_EXAMPLES "/Dati/") + n, p.dati(QString::fromLatin1(n))));
    auto f = ProgramStart::Avvia();
    ASSERT_EQ(Ultimo.ImportCommessa, "ImpDtOrd");
    const QStringList attese{"TRU18:4", "TRU18:2", "MDF10:6", "MULTI15:1"};
    const auto misure = [&f] {
        return f->StringGrid_ord.cell(4, 1) + "x" + f->StringGrid_ord.cell(ColonneGriglie.ColOrdMisura2, 1);
    };
    d.expectNotice("Importati 4 articoli");
    whenOpen<TFormImpTxt>([](TFormImpTxt& w) {
        EXPECT_EQ(w.Edit_Parametri->text(), "ImpDtOrd");
        test::click(w, "BitBtn_Importa");
    });
    EseguiComando(*f, QStringLiteral("Importa_ord1Click"), 0);
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(materiali(f->StringGrid_ord), attese);
    EXPECT_EQ(misure(), "700x400");
    EXPECT_EQ(Ultimo.ImportCommessa, "ImpDtOrd");

    CommessaModificata = false;
    d.expectNotice("Importati 4 articoli");
    whenOpen<TFormImpTxt>([](TFormImpTxt& w) {
        EXPECT_EQ(w.Edit_Parametri->text(), "ImpDtOrd");
        EXPECT_EQ(w.Edit_File->text(), "ImpDtOrd.csv");
        for (int r = 0; r < w.StringGrid_Campi->rowCount(); ++r)
            w.StringGrid_Campi->item(r, 2)->setText(QString());
        w.CheckBox3->setChecked(false);
        w.PageControl1->setCurrentIndex(1);
        test::click(w, "BitBtn_Ricava");
        QStringList posizioni;
        for (int r = 0; r < 8; ++r)
            posizioni << w.StringGrid_Campi->item(r, 2)->text();
        EXPECT_EQ(posizioni, (QStringList{"1", "2", "3", "4", "5", "6", "7", ""}));
        EXPECT_TRUE(w.CheckBox3->isChecked());
        EXPECT_EQ(w.SpinEdit1->value(), 1);
        EXPECT_EQ(w.Label_Pezzi->text(), "Pezzi da leggere 4");
        test::click(w, "BitBtn_Importa");
    });
    EseguiComando(*f, QStringLiteral("Importa_ord1Click"), 0);
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(materiali(f->StringGrid_ord), attese);
    EXPECT_EQ(misure(), "700x400");
    ProgramStart::Chiudi(*f);
}

// As a new user would: a stock line typed, then "Commessa" -> "Importa".
// First on the example order file with no field positions set: the import
// that adds nothing says so and why and leaves the job as it was (both
// tables, the job's name, the changed flags). Then with the positions typed,
// and then with the shipped parameter set read by "Leggi" from where it lies,
// outside the data folder, on its own file: each fills the order and keeps
// the stock typed, as the search after it finds none of the order's
// materials in the materials table.
TEST_F(TextImportWindow, ExamplesThroughTheWindowFillTheOrderAndKeepTheJob)
{
    QDir().mkpath(p.percorso("esempi"));
    for (const char* n : {"Esempio/Esempio_Commessa.txt", "Dati/ImpDtOrd.fpi", "Dati/ImpDtOrd.csv"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_EXAMPLES "/") + n,
                                p.percorso("esempi/" + QFileInfo(QString::fromLatin1(n)).fileName())));
    const QString esempio = p.percorso("esempi/Esempio_Commessa.txt");
    auto f = ProgramStart::Avvia();
    ImpostaPianoCorrente(f->Tabelle, p.dati("Archivi/Cucina Rossi.pdt"));
    AggiornaNomiLavoro(*f);
    const auto riga = [](StringGrid& g, int r, const QStringList& celle) {
        for (int c = 0; c < celle.size(); ++c)
            g.setCell(c + 1, r, celle[c]);
    };
    riga(f->StringGrid_pan, 1, {"Truciolare 18", "TRU18", "5", "2800", "2070"});
    riga(f->StringGrid_ord, 1, {"Cassetto", "TRU18", "2", "500", "400"});
    const auto celle = [](const StringGrid& g) {
        QStringList r;
        for (int riga = 0; riga < 8; ++riga)
            r << g.rowTexts(riga).join('|');
        return r;
    };
    const QStringList pannelli = celle(f->StringGrid_pan), ordine = celle(f->StringGrid_ord);
    const QString titolo = f->windowTitle(), nomeOrdine = f->Tabelle.Ord.NomeFile;
    ASSERT_TRUE(titolo.contains("Cucina Rossi"));
    PannelliModificati = true;
    CommessaModificata = false;
    Ultimo.CercaPannelliDopoImport = true;
    ASSERT_EQ(Ultimo.ImportCommessa, "ImpDtOrd");

    // The order's parameter set is not in this data folder yet.
    d.expectNotice("Attenzione! Parametri d'importazione non trovati (")
        .expectOpenFile(esempio)
        .expectNotice("Importati 0 articoli. Nessuna posizione dei campi impostata");
    whenOpen<TFormImpTxt>([](TFormImpTxt& w) {
        test::click(w, "BitBtn_Scegli");
        test::click(w, "BitBtn_Importa");
    });
    EseguiComando(*f, QStringLiteral("Importa_ord1Click"), 0);
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(celle(f->StringGrid_ord), ordine);
    EXPECT_EQ(celle(f->StringGrid_pan), pannelli);
    EXPECT_EQ(f->Tabelle.Ord.NomeFile, nomeOrdine);
    EXPECT_EQ(f->windowTitle(), titolo);
    EXPECT_FALSE(CommessaModificata);
    EXPECT_TRUE(PannelliModificati);

    // "Importa" saved the set: it opens on the same file. The file has no
    // heading line to recognise names from: the user types the positions of
    // its five fields.
    d.expectNotice("Importati 6 articoli");
    whenOpen<TFormImpTxt>([esempio](TFormImpTxt& w) {
        EXPECT_EQ(w.Edit_File->text(), esempio);
        w.PageControl1->setCurrentIndex(1);
        for (int r = 0; r < 5; ++r)
            w.StringGrid_Campi->item(r, 2)->setText(QString::number(r + 1));
        EXPECT_EQ(w.StringGrid_Campi->item(1, 1)->text(), "Materiale - <MDF>");
        test::SalvaPerVedere(w.grab().toImage(), QStringLiteral("importa_esempio_campi.png"));
        test::click(w, "BitBtn_Importa");
    });
    EseguiComando(*f, QStringLiteral("Importa_ord1Click"), 0);
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(materiali(f->StringGrid_ord),
              (QStringList{"MDF:8", "MDF:6", "TRUCIOLARE:8", "TRUCIOLARE:6", "TRUCIOLARE:8", "MDF:4"}));
    EXPECT_EQ(f->StringGrid_ord.cell(1, 6), "Schienale");
    EXPECT_EQ(celle(f->StringGrid_pan), pannelli) << "the search found no stock to load in its place";
    EXPECT_TRUE(CommessaModificata);
    f->resize(1366, 768);
    QCoreApplication::processEvents();
    test::SalvaPerVedere(f->grab().toImage(), QStringLiteral("importa_esempio_tabelle.png"));

    // The shipped set, read by "Leggi" where it lies, and the file it
    // describes.
    d.expectQuestion(QString(), 2) // the changed order is not saved
        .expectOpenFile(p.percorso("esempi/ImpDtOrd.fpi"))
        .expectOpenFile(p.percorso("esempi/ImpDtOrd.csv"))
        .expectNotice("Importati 4 articoli");
    whenOpen<TFormImpTxt>([](TFormImpTxt& w) {
        test::click(w, "BitBtn_Leggi");
        EXPECT_EQ(w.Edit_Parametri->text(), "ImpDtOrd");
        EXPECT_EQ(w.Edit_File->text(), "ImpDtOrd.csv");
        for (int r = 0; r < 7; ++r)
            EXPECT_EQ(w.StringGrid_Campi->item(r, 2)->text(), QString::number(r + 1)) << r;
        test::click(w, "BitBtn_Scegli");
        test::click(w, "BitBtn_Importa");
    });
    EseguiComando(*f, QStringLiteral("Importa_ord1Click"), 0);
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(materiali(f->StringGrid_ord), (QStringList{"TRU18:4", "TRU18:2", "MDF10:6", "MULTI15:1"}));
    EXPECT_EQ(celle(f->StringGrid_pan), pannelli);
    QCoreApplication::processEvents();
    test::SalvaPerVedere(f->grab().toImage(), QStringLiteral("importa_esempio_csv.png"));
    ProgramStart::Chiudi(*f);
}

} // namespace
} // namespace bralvo
