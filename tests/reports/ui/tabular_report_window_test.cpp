// The report window "Parametri di Stampa" used as a person would: columns
// unticked and totals ticked, dates sorted, a row inserted and deleted with
// "Rinumera", the user data put in the header by both buttons, the settings
// saved with "Salva in Default" and found again, and a preview whose pages
// the page-mode preview shows. Then the same report printed through QPrinter
// in PDF mode: the pages the preview counted, and the texts of every block.
#include "reports/ui/tabular_report_window.h"

#include "tests/reports/tabular_fixture.h"

#include "pdf_tools.h"
#include "scripted_dialogs.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include "foundation/settings_files.h"
#include "foundation/ui/grid_view.h"
#include "reports/grid_printer.h"
#include "reports/print/ui/print_printer.h"
#include "reports/ui/plan_preview_window.h"
#include "reports/ui/plan_view_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

void Fotografa(TFormAntStGrf& w, const QString& nome)
{
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (cartella.isEmpty())
        return;
    for (int i = 0; i < w.PageControl1->count(); ++i) {
        w.PageControl1->setCurrentIndex(i);
        w.grab().save(QStringLiteral("%1/tabular_%2_%3.png").arg(cartella, nome).arg(i));
    }
}

StringGrid OrdiniConDate()
{
    StringGrid g(4, 4);
    const QStringList righe[] = {{"N.", "Codice", "Consegna", "Quantita"},
                                 {"1", "A", "03/04/2024", "10"},
                                 {"2", "B", "15/01/2023", "2"},
                                 {"3", "C", "20/06/2023", "5"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            g.setCell(c, r, righe[r][c]);
    return g;
}

QStringList Colonna(const StringGrid& g, int c)
{
    QStringList t;
    for (int r = 2; r < g.rowCount(); ++r)
        t << g.cell(c, r);
    return t;
}

struct StatoPulito {
    ImpostazioniTabellare pagina = PaginaStampaTabellare;
    bool tabellare = ModoTabellare;
    QString modi = Ultimo.ModoStampaSlot;
    StampaTabellareFn finestra = FinestraStampaTabellare;
    std::array<QString, RigheDatiUtente> dati = DatiUtente;
    std::vector<QImage> pagine = PagineBitmap;
    ~StatoPulito()
    {
        PaginaStampaTabellare = pagina;
        ModoTabellare = tabellare;
        Ultimo.ModoStampaSlot = modi;
        FinestraStampaTabellare = finestra;
        DatiUtente = dati;
        PagineBitmap = pagine;
    }
};

} // namespace

TEST(TabularWindow, EditSaveReopenAndPreview)
{
    TempHome home;
    StatoPulito pulito;
    ScriptedDialogs dialoghi;
    DatiUtente = {QStringLiteral("Falegnameria Rossi"), QStringLiteral("Via Po 3")};
    const StringGrid ordini = OrdiniConDate();
    QString colonne;
    const InsiemeColonne sinistra{1};

    whenActive<TFormAntStGrf>([&](TFormAntStGrf& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Parametri di Stampa"));
        EXPECT_EQ(w.PageControl1->count(), 6);
        // Large enough for every tab, and a 1366 x 768 screen holds it.
        EXPECT_LE(w.minimumSizeHint().width(), 1366);
        EXPECT_LE(w.minimumSizeHint().height(), 768 - 40);
        EXPECT_GE(w.width(), w.minimumSizeHint().width());
        EXPECT_GE(w.height(), w.minimumSizeHint().height());
        // Hint-only buttons show a picture of the program's set.
        for (QPushButton* b : {w.Button_ApriPdf, w.Button_Salva, w.Button_Carica, w.JvXPButton8, w.JvXPButton9,
                               w.ButtonDefIm2, w.Button_InsRiga, w.Button_Canc, w.BitBtn6})
            EXPECT_FALSE(b->icon().isNull()) << b->toolTip().toStdString();
        w.CheckListBox_Dati->item(1)->setCheckState(Qt::Unchecked);
        w.CheckListBox_Totali->item(3)->setCheckState(Qt::Checked);

        w.PageControl1->setCurrentIndex(1);
        StringGrid& g = const_cast<StringGrid&>(w.Modello().R.Griglia);
        g.setCurrent(2, 2);
        w.AggiornaOrdina();
        EXPECT_TRUE(w.Button_ordCre->toolTip().endsWith(QStringLiteral("Consegna\"")));
        w.Button_ordCre->click();
        EXPECT_EQ(Colonna(g, 2), (QStringList{"15/01/2023", "20/06/2023", "03/04/2024"}));

        w.CheckBox_Rinumera->setChecked(true);
        g.setCurrent(1, 3);
        w.Button_InsRiga->click();
        EXPECT_EQ(Colonna(g, 1), (QStringList{"B", "", "C", "A"}));
        EXPECT_EQ(Colonna(g, 0), (QStringList{"1", "2", "3", "4"}));
        w.Button_Canc->click();
        EXPECT_EQ(Colonna(g, 1), (QStringList{"B", "C", "A"}));
        EXPECT_EQ(Colonna(g, 0), (QStringList{"1", "2", "3"}));

        w.PageControl1->setCurrentIndex(2);
        w.JvXPButton1->click();
        EXPECT_FALSE(w.JvXPButton1->isEnabled());
        w.JvXPButton2->click();
        EXPECT_EQ(w.Memo_Int->toPlainText(), QStringLiteral("Falegnameria Rossi\nVia Po 3"));
        EXPECT_TRUE(w.CheckBox_StampaInt->isChecked());
        EXPECT_TRUE(w.CheckBox_OgniPagina->isVisibleTo(&w));
        w.CheckBox_SalvaInt->setChecked(true);
        w.CheckBox_SalvaColonne->setChecked(true);
        w.CheckBox_Totali->setChecked(true);
        Fotografa(w, QStringLiteral("ordini"));
        w.Button4->click();
        w.BitBtn_Chiudi->click();
    });
    StampaTabellare(ordini, 0, -3, 3, 3, -1, sinistra, {}, {}, false, colonne, QStringLiteral("Ds_04"),
                    QStringLiteral("Ordini"));
    EXPECT_EQ(colonne, QStringLiteral("SNSS"));
    EXPECT_TRUE(QFileInfo::exists(Cartelle.Dati + QStringLiteral("Ds_04.Dst")));

    // Opened again with other flags: the saved settings come back, then a
    // preview shows its pages and the window opens once more.
    QString altre = QStringLiteral("SSSS");
    bool anteprima = false;
    whenActive<TFormAntStGrf>([&](TFormAntStGrf& w) {
        EXPECT_EQ(w.CheckListBox_Dati->item(1)->checkState(), Qt::Unchecked);
        EXPECT_EQ(w.CheckListBox_Totali->item(3)->checkState(), Qt::Checked);
        EXPECT_EQ(w.Memo_Int->toPlainText(), QStringLiteral("Falegnameria Rossi\nVia Po 3"));
        EXPECT_TRUE(w.CheckBox_Totali->isChecked());
        whenActive<TFormAntpSt>([&](TFormAntpSt& p) {
            anteprima = true;
            if (const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS"); !cartella.isEmpty())
                p.grab().save(cartella + QStringLiteral("/tabular_preview.png"));
            EXPECT_FALSE(p.ScrollBox1->Picture()->Pagine().empty());
            whenActive<TFormAntStGrf>([](TFormAntStGrf& w2) { w2.BitBtn_Chiudi->click(); });
            p.Chiudi1->trigger();
        });
        w.BitBtn1_Ant->click();
    });
    StampaTabellare(ordini, 0, -3, 3, 3, -1, sinistra, {}, {}, false, altre, QStringLiteral("Ds_04"),
                    QStringLiteral("Ordini"));
    EXPECT_TRUE(anteprima);
    EXPECT_EQ(altre, QStringLiteral("SNSS"));
    EXPECT_TRUE(dialoghi.allAnswered());
}

// A dragged column takes its source number along, so its flags and styles
// follow it; the line colour comes from the colour dialog; "Testo -> Word"
// closes the window at once and leaves the text choice for the caller.
TEST(TabularWindow, DraggedColumnLineColourAndTextChoice)
{
    TempHome home;
    StatoPulito pulito;
    ScriptedDialogs dialoghi;
    dialoghi.expectColor(0x0000FF);
    QString colonne;
    bool trascinata = false;
    whenActive<TFormAntStGrf>([&](TFormAntStGrf& w) {
        const ReportTabellare& r = w.Modello().R;
        w.PageControl1->setCurrentIndex(1);
        w.StringGrid1->horizontalHeader()->moveSection(2, 0); // "Quantita" before "Codice"
        trascinata = r.ColonneTrascinate;
        EXPECT_EQ(r.Griglia.cell(1, 1), QStringLiteral("Quantita"));
        EXPECT_EQ(ColonnaSorgente(r, 1), 3);
        EXPECT_EQ(ColonnaSorgente(r, 2), 1);
        EXPECT_EQ(w.StringGrid1->horizontalHeader()->visualIndex(0), 0); // the header shows the grid's order
        w.Panel6->click();
        w.Radio_Testo->click();
    });
    StampaTabellare(OrdiniConDate(), 0, -3, 0, 0, -1, {}, {}, {}, false, colonne, {}, QStringLiteral("Ordini"));
    EXPECT_TRUE(trascinata);
    EXPECT_FALSE(ModoTabellare);
    EXPECT_EQ(PaginaStampaTabellare.ColoreLinee, 0x0000FF);
    EXPECT_TRUE(dialoghi.allAnswered());
}

// The header and end memos carry their captions, and at the window's own
// size the "Note" tab shows its boxes whole.
TEST(TabularWindow, TheNoteTabsShowTheirCaptionsWhole)
{
    TempHome home;
    StatoPulito pulito;
    ScriptedDialogs dialoghi;
    QString colonne;
    whenActive<TFormAntStGrf>([](TFormAntStGrf& w) {
        const std::pair<const char*, const char*> didascalie[] = {
            {"Label_Memo_Int", "Intestazione"}, {"Label_Memo_DatiInt", "Dati"},
            {"Label_Memo_Note", "Note"}, {"Label_Memo_DatiNote", "Dati"}};
        for (const auto& [nome, testo] : didascalie) {
            auto* l = child<QLabel>(w, nome);
            ASSERT_NE(l, nullptr) << nome;
            EXPECT_EQ(l->text(), QString::fromLatin1(testo));
        }
        w.PageControl1->setCurrentIndex(2);
        if (!w.CheckBox_StampaInt->isChecked())
            w.CheckBox_StampaInt->click(); // the header's boxes show with it
        // The page laid out again with them, whatever events are pending.
        w.PageControl1->currentWidget()->layout()->activate();
        QApplication::processEvents();
        for (QCheckBox* c : {w.CheckBox_StampaInt, w.CheckBox_BordoInt, w.CheckBox_OgniPagina, w.CheckBox_SalvaInt}) {
            EXPECT_TRUE(c->isVisibleTo(&w));
            EXPECT_GE(c->width(), c->sizeHint().width()) << c->text().toStdString();
        }
        Fotografa(w, QStringLiteral("note"));
        w.BitBtn_Chiudi->click();
    });
    StampaTabellare(OrdiniConDate(), 0, -3, 0, 0, -1, {}, {}, {}, false, colonne, {}, QStringLiteral("Ordini"));
}

// "Testo -> Word" chosen in the tabular window of a slot: the text report of
// the same grid opens at once, the slot remembers "N", and the next print of
// that slot starts with the text report; another slot still opens the
// tabular window, with "Tabellare" chosen.
TEST(TabularWindow, TextChoiceThroughASlotSwitchesToTheTextReport)
{
    TempHome home;
    StatoPulito pulito;
    ScriptedDialogs dialoghi;
    InstallaStampaTabellare({});
    Ultimo.ModoStampaSlot.clear();
    const StringGrid ordini = OrdiniConDate();
    int testi = 0;
    TipiReportProgramma tipi([&](rStampaGriglia& s) {
        ++testi;
        EXPECT_EQ(s.Griglia, &ordini);
    });
    int finestre = 0;
    bool sceltaTabellare = false;
    auto scegliTesto = [&](TFormAntStGrf& w) {
        ++finestre;
        sceltaTabellare = w.Radio_Tabellare->isChecked();
        w.Radio_Testo->click();
    };
    rStampaGriglia tre;
    tre.Griglia = &ordini;
    tre.Slot = 3;
    whenActive<TFormAntStGrf>(scegliTesto);
    StampaGrigliaSlot(tipi, tre);
    EXPECT_EQ(finestre, 1);
    EXPECT_TRUE(sceltaTabellare);
    EXPECT_EQ(testi, 1);
    EXPECT_EQ(Ultimo.ModoStampaSlot.mid(2, 1), QStringLiteral("N"));

    StampaGrigliaSlot(tipi, tre);
    EXPECT_EQ(finestre, 1);
    EXPECT_EQ(testi, 2);

    rStampaGriglia quattro = tre;
    quattro.Slot = 4;
    whenActive<TFormAntStGrf>([&](TFormAntStGrf& w) {
        ++finestre;
        sceltaTabellare = w.Radio_Tabellare->isChecked();
        w.BitBtn_Chiudi->click();
    });
    StampaGrigliaSlot(tipi, quattro);
    EXPECT_EQ(finestre, 2);
    EXPECT_TRUE(sceltaTabellare);
    EXPECT_EQ(testi, 2);
    EXPECT_EQ(Ultimo.ModoStampaSlot.mid(2, 2), QStringLiteral("NS"));
}

TEST(TabularWindow, PrintThroughQPrinterGivesThePagesThePreviewCounted)
{
    TempHome home;
    ScriptedDialogs dialoghi;
    ReportTabellare r = OrdiniCompleti(Logo(home));
    ReportTabellare anteprima = r;
    const size_t pagine = AnteprimaTabellare(anteprima).size();
    ASSERT_GE(pagine, 2u);

    const QString file = home.path() + QStringLiteral("stampa.pdf");
    QPrinter& stampante = StampanteProgramma();
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(file);
    stampante.setPageSize(QPageSize(QPageSize::A4)); // the paper the report lays out on
    ASSERT_TRUE(StampaTabellareSuStampante(r));
    EXPECT_FALSE(stampante.fullPage()); // the printer's settings are back
    stampante.setOutputFormat(QPrinter::NativeFormat);
    if (const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS"); !cartella.isEmpty())
        QFile::copy(file, cartella + QStringLiteral("/tabular_print.pdf"));
    EXPECT_EQ(Pagine(file), int(pagine));
    const QString testo = Testo(file);
    for (const QString& atteso :
         {QStringLiteral("O r d i n i"), QStringLiteral("Pag. 1"), QStringLiteral("Descrizione"),
          QStringLiteral("Quantita"), QStringLiteral("Falegnameria Bianchi"), QStringLiteral("Totali"),
          QString::number(SommaQuantita()), QStringLiteral("Consegna entro venerdi")})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("Pag. 1/")));
}

} // namespace bralvo::test
