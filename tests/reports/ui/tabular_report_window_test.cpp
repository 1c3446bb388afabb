// The report window "Parametri di Stampa" used as a person would: columns
// unticked and totals ticked, dates sorted, a row inserted and deleted with
// "Rinumera", the user data put in the header by both buttons, the settings
// saved with "Salva in Default" and found again, and a preview whose pages
// the page-mode preview shows. Then the same report printed through QPrinter
// in PDF mode: the pages the preview counted, and the texts of every block.
#include "tabular_report_window.h"

#include "tabular_fixture.h"

#include "pdf_tools.h"
#include "scripted_dialogs.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include "plan_preview_window.h"
#include "plan_view_widget.h"
#include "print_printer.h"
#include "settings_files.h"
#include "ui/grid_view.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

// Acts on the modal window of type W once it is the active one, however
// many windows open and close before it.
template <typename W>
void QuandoAperta(std::function<void(W&)> azione)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, azione] {
        auto* finestra = dynamic_cast<W*>(QApplication::activeModalWidget());
        if (!finestra)
            return;
        timer->stop();
        timer->deleteLater();
        azione(*finestra);
    });
    timer->start();
}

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
    StatoTabellare stato = StatoStampaTabellare;
    std::array<QString, RigheDatiUtente> dati = DatiUtente;
    std::vector<QImage> pagine = PagineBitmap;
    ~StatoPulito()
    {
        StatoStampaTabellare = stato;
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

    QuandoAperta<TFormAntStGrf>([&](TFormAntStGrf& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Parametri di Stampa"));
        EXPECT_EQ(w.PageControl1->count(), 6);
        EXPECT_GE(w.width(), 900);
        EXPECT_LE(w.width(), 1366);
        EXPECT_LE(w.height(), 768);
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
    QuandoAperta<TFormAntStGrf>([&](TFormAntStGrf& w) {
        EXPECT_EQ(w.CheckListBox_Dati->item(1)->checkState(), Qt::Unchecked);
        EXPECT_EQ(w.CheckListBox_Totali->item(3)->checkState(), Qt::Checked);
        EXPECT_EQ(w.Memo_Int->toPlainText(), QStringLiteral("Falegnameria Rossi\nVia Po 3"));
        EXPECT_TRUE(w.CheckBox_Totali->isChecked());
        QuandoAperta<TFormAntpSt>([&](TFormAntpSt& p) {
            anteprima = true;
            EXPECT_FALSE(p.ScrollBox1->Picture()->Pagine().empty());
            QuandoAperta<TFormAntStGrf>([](TFormAntStGrf& w2) { w2.BitBtn_Chiudi->click(); });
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
