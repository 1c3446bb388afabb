// A shop's first day with the program, started as `main` starts it in a
// program folder copied from the shipped examples, with the offscreen
// platform and the dialogs scripted: the first start, the example job, an
// order typed, optimised, stepped through, printed, exported, saved and
// opened again after a new start.
#include "program_outputs.h"
#include "program_run.h"
#include "program_walk.h"
#include "scripted_dialogs.h"
#include "widget_helpers.h"

#include "cutting/plan_queries.h"
#include "cutting/run_control.h"
#include "documents/ui/label_window.h"
#include "exchange/ui/text_import_window.h"
#include "foundation/dates.h"
#include "foundation/grid_ops.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/string_grid.h"
#include "foundation/translation.h"
#include "foundation/ui/grid_view.h"
#include "foundation/ui/job_header_dialog.h"
#include "foundation/ui/language_window.h"
#include "foundation/ui/mode_chooser.h"
#include "foundation/ui/named_config_window.h"
#include "foundation/ui/print_dialog.h"
#include "foundation/ui/text_viewers.h"
#include "foundation/ui/wait_window.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/command_table.h"
#include "mainwindow/plan_navigation.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/plan_output_commands.h"
#include "mainwindow/ui/plan_view_glue.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/table_view.h"
#include "materials/ui/cost_window.h"
#include "picture_checks.h"
#include "reports/plan_primitives.h"
#include "reports/plan_renderer.h"
#include "reports/ui/plan_view_widget.h"
#include "reports/ui/plan_view_widget.h"
#include "settings/ui/about_box.h"
#include "settings/ui/parameters_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTableWidget>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QImage>
#include <QLabel>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace bralvo {
namespace {

using test::ProgrammaDiProva;
using test::ScriptedDialogs;

// The first start in a program folder asks the language (Italian here) and
// the mode (rectangular, the panels).
void PrimoAvvio(ScriptedDialogs& d, int pagina = PaginaRettangolare)
{
    d.expectLanguage(1).expectMode(pagina, true);
}

// The files below the folder whose names match, sorted.
QStringList FileSotto(const QString& cartella, const QString& modello)
{
    QStringList trovati;
    QDirIterator it(cartella, {modello}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        trovati << it.next();
    trovati.sort();
    return trovati;
}

// A column of the rows in use of a table, from row 1.
QStringList Colonna(const StringGrid& g, int colonna)
{
    QStringList valori;
    for (int r = 1; r < g.rowCount() && !g.cell(colonna, r).isEmpty(); ++r)
        valori << g.cell(colonna, r);
    return valori;
}

// The captions of the menus the menu bar shows.
QStringList MenuVisibili(TForm1& f)
{
    QStringList menu;
    for (QAction* a : f.menuBar()->actions())
        if (a->isVisible())
            menu << a->text().remove(u'&').trimmed();
    return menu;
}

QAction* Voce(TForm1& f, const char* nome)
{
    auto* a = f.findChild<QAction*>(QString::fromLatin1(nome));
    EXPECT_NE(a, nullptr) << nome;
    EXPECT_TRUE(a && a->isVisible() && a->isEnabled()) << nome << " cannot be chosen";
    return a;
}

// Types the text into a cell of a table as a person does: the cell chosen,
// the keys, then Tab to leave it.
void ScriviCella(GridView* vista, int colonna, int riga, const QString& testo)
{
    vista->setFocus();
    vista->setCurrentIndex(vista->indexForCell(colonna, riga));
    for (QChar c : testo) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : vista, c.toLatin1());
        QApplication::processEvents(); // the first key opens the cell's editor
    }
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : vista, Qt::Key_Tab);
    QApplication::processEvents();
}

// A bar stock of fir and a cut list of two rows typed into the tables of
// linear mode, the main window taking the keys again first (after the
// update notes or a mode switch).
void ScriviLavoroBarre(TForm1& f)
{
    QApplication::setActiveWindow(&f);
    test::LasciaScorrere(50);
    const QStringList barra = {"Barra abete", "abete", "5", "6000"};
    for (int c = 0; c < 4; ++c)
        ScriviCella(f.VistaDati->StringGrid_pan, c + 1, 1, barra[c]);
    const QStringList righe[] = {{"Montante", "abete", "4", "2400"}, {"Traverso", "abete", "6", "900"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            ScriviCella(f.VistaDati->StringGrid_ord, c + 1, r + 1, righe[r][c]);
}

// A short run: the "Standard" kind with few trials, so the suite stays
// quick; nothing else of the settings changes.
void RunBreve()
{
    Parametri.TipoOttimizzazione = 0;
    Parametri.ParametriSemplici = false;
    Parametri.FissareMassimoProve = true;
    Parametri.NumeroMassimoProve = 30;
}

// The plan drawn on the Tagli page and what stands above it.
struct PianoMostrato {
    QString posizione; // "k/n"
    QString didascalia;
    QImage disegno;
};

PianoMostrato Mostrato(TForm1& f)
{
    test::LasciaScorrere();
    return {f.VistaRis->Label3->text(), f.VistaRis->StatusBar2[0]->text(), f.VistaPiano->ScrollBox_Tg->Immagine()};
}

// Plan `piano` of the solution drawn as the Tagli page draws it, at the
// page's drawing area and options, on its own.
QImage PianoDellaSoluzione(TForm1& f, int64_t piano, const QString& didascalia)
{
    Nodo record = NessunNodo;
    EXPECT_TRUE(CercaPanDisp(piano, record)) << piano;
    const QSize area = f.VistaPiano->ScrollBox_Tg->AreaDisegno(ZoomDisegno);
    OpzioniDisegnoVideo();
    BitmapPiano = QImage();
    StampaPianoTaglio(didascalia, record, true, area.width(), area.height(), false, OpzioniDisegnoTagli(f), 0);
    return BitmapPiano;
}

// Steps through every plan with "Successivo" from the first: at each the
// position, the caption of that plan of the solution and its drawing.
std::vector<PianoMostrato> ScorriPiani(TForm1& f)
{
    std::vector<PianoMostrato> piani;
    f.VistaRis->ToolButton_Iniz->click();
    for (int64_t k = 1; k <= NumeroPiani; ++k) {
        SCOPED_TRACE(k);
        PianoMostrato m = Mostrato(f);
        EXPECT_EQ(PosizionePianoCorrente, k);
        EXPECT_EQ(m.posizione, QStringLiteral("%1/%2").arg(k).arg(NumeroPiani));
        const int64_t piano = PianoInPosizione(ListePiano, k);
        EXPECT_EQ(NumeroPianoCorrente, piano);
        EXPECT_EQ(m.didascalia, DidascaliaPiano(ListePiano, piano));
        EXPECT_FALSE(m.disegno.isNull());
        // The drawing is the solution's plan at this position, drawn afresh
        // at the size of the page: not an earlier plan left on the page.
        EXPECT_TRUE(test::Uguali(m.disegno, PianoDellaSoluzione(f, piano, m.posizione)))
            << "the page shows another drawing than plan " << piano;
        // A plan of other pieces than the one before is another drawing.
        if (k > 1 && !PianiUguali(ListePiano, PianoInPosizione(ListePiano, k - 1), PianoInPosizione(ListePiano, k))) {
            EXPECT_NE(m.disegno, piani.back().disegno);
        }
        piani.push_back(std::move(m));
        if (k < NumeroPiani)
            f.VistaRis->ToolButton_Succ->click();
    }
    return piani;
}

// ---------------------------------------------------------------------------

TEST(ProgramFirstDay, AnEmptyFolderAsksLanguageAndModeThenTheExampleJobLoads)
{
    {
        ProgrammaDiProva vuota(false);
        ScriptedDialogs d;
        PrimoAvvio(d);
        // A new folder has none of the working folders yet: each is made.
        for (const char* cartella : {"Archivi/Pdf", "Archivi/Dxf", "Archivi/Export"})
            d.expectQuestion(QStringLiteral("Cartella di lavoro non trovata [") + vuota.percorso(QLatin1String(cartella)), 1);
        // An empty folder has no update notes to show, and says so once.
        d.expectError(QStringLiteral("TgAggior.rtf non trovato"));
        const int uscita = vuota.Avvia({}, [&](TForm1& f) {
            EXPECT_TRUE(d.allAnswered());
            EXPECT_TRUE(f.isVisible());
            EXPECT_FALSE(ModoBarre);
            EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Bralvo Ottimizzazione del Taglio")))
                << f.windowTitle().toStdString();
            EXPECT_EQ(MenuVisibili(f), (QStringList{"File", "Ottimizzazione", "Pannelli", "Commessa", "Piano di taglio",
                                                     "Utilità", "Help", "Assistenza"}));
            EXPECT_TRUE(Colonna(f.StringGrid_pan, 1).isEmpty());
            EXPECT_TRUE(Colonna(f.StringGrid_ord, 1).isEmpty());
            EXPECT_EQ(f.StatusBar1[0]->text().trimmed(), QStringLiteral("U.M. mm"));
            test::saveScreenshot(f, "program_first_start");
        });
        EXPECT_EQ(uscita, 0);
        // The language and the mode are kept: the next start asks neither.
        EXPECT_EQ(FileSotto(vuota.percorso(), QStringLiteral("Lingua.dat")).size(), 1);
        ScriptedDialogs seconda;
        for (const char* cartella : {"Archivi/Pdf", "Archivi/Dxf", "Archivi/Export"})
            seconda.expectQuestion(QStringLiteral("Cartella di lavoro non trovata [") + vuota.percorso(QLatin1String(cartella)), 1);
        vuota.Avvia({}, [](TForm1&) { EXPECT_FALSE(ModoBarre); });
        EXPECT_TRUE(seconda.allAnswered());
    }

    ProgrammaDiProva p(true);
    EsempioDaImportare(p);
    ScriptedDialogs d;
    PrimoAvvio(d);
    p.Avvia({QStringLiteral("AUTOIMPORT")}, [&](TForm1& f) {
        EXPECT_EQ(Colonna(f.StringGrid_pan, 1), (QStringList{"Pannello MDF 19", "Pannello Truciolare 18"}));
        EXPECT_EQ(Colonna(f.StringGrid_pan, 4), (QStringList{"2 800", "2 800"}));
        EXPECT_EQ(Colonna(f.StringGrid_ord, 1), (QStringList{"Anta", "Frontale cassetto", "Fianco", "Ripiano",
                                                              "Cielo e fondo", "Schienale"}));
        EXPECT_EQ(Colonna(f.StringGrid_ord, 2),
                  (QStringList{"MDF", "MDF", "TRUCIOLARE", "TRUCIOLARE", "TRUCIOLARE", "MDF"}));
        EXPECT_EQ(Colonna(f.StringGrid_ord, 4), (QStringList{"715", "596", "720", "864", "900", "880"}));
        EXPECT_EQ(f.SchedaCorrente(), 1);
        test::saveScreenshot(f, "program_example_job");
    });
    EXPECT_FALSE(QFileInfo::exists(p.percorso(QStringLiteral("Dati/AutoImport.dat"))))
        << "the start-up import is done once";
}

// Every link is in place before the start makes its first window, so a
// start that reopens no plan offers from its first showing the commands the
// links carry.
TEST(ProgramStart, EveryLinkIsInPlaceBeforeTheFirstWindow)
{
    ProgrammaDiProva p(true);
    ScriptedDialogs d;
    PrimoAvvio(d);
    p.Avvia({}, [&](TForm1& f) {
        EXPECT_TRUE(Colonna(f.StringGrid_ord, 1).isEmpty()) << "a start with no plan";
        for (const char* nome : {"Materiali1", "ToolButton22", "Disponibilit1", "ToolButton44", "SceltaMateriale_pan1",
                                 "SceltaMateriale_ord1", "ToolButton_pm", "ToolButton_om", "AnalisideiCosti1",
                                 "DatiSistema1", "Importa_ord2", "CartelladiLavoro1", "Versione1"}) {
            auto* a = f.findChild<QAction*>(QString::fromLatin1(nome));
            ASSERT_NE(a, nullptr) << nome;
            EXPECT_TRUE(a->isVisible()) << nome;
        }
    });
    ASSERT_TRUE(p.VuotiAllaPrimaFinestra().has_value());
    EXPECT_TRUE(p.VuotiAllaPrimaFinestra()->isEmpty())
        << "links installed after a window was made: " << p.VuotiAllaPrimaFinestra()->join(u' ').toStdString();
}

// The plans of a typed order: each shown with its own caption and drawing,
// printed, labelled, exported, saved, and found again after a new start.
TEST(ProgramFirstDay, ATypedOrderIsOptimisedPrintedExportedSavedAndOpenedAgain)
{
    ProgrammaDiProva p(true);
    EsempioDaImportare(p);
    const QString uscite = p.percorso(QStringLiteral("Uscite/"));
    QDir().mkpath(uscite);
    std::vector<PianoMostrato> visti;
    {
        ScriptedDialogs d;
        PrimoAvvio(d);
        p.Avvia({QStringLiteral("AUTOIMPORT")}, [&](TForm1& f) {
            f.resize(1100, 800);
            Voce(f, "Nuovo_ord2")->trigger();
            ASSERT_TRUE(Colonna(f.StringGrid_ord, 1).isEmpty());
            GridView* ordine = f.VistaDati->StringGrid_ord;
            const QStringList righe[] = {{"Anta", "mdf", "6", "715", "396"},
                                         {"Fianco", "truciolare", "4", "720", "560"},
                                         {"Ripiano", "truciolare", "5", "864", "500"}};
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 5; ++c)
                    ScriviCella(ordine, c + 1, r + 1, righe[r][c]);
            EXPECT_EQ(Colonna(f.StringGrid_ord, 1), (QStringList{"Anta", "Fianco", "Ripiano"}));
            EXPECT_EQ(Colonna(f.StringGrid_ord, 2), (QStringList{"MDF", "TRUCIOLARE", "TRUCIOLARE"}));
            EXPECT_EQ(Colonna(f.StringGrid_ord, 3), (QStringList{"6", "4", "5"}));

            RunBreve();
            test::toolButton(f, "ToolButton20_Otz")->click();
            test::LasciaScorrere(200);
            ASSERT_EQ(f.SchedaCorrente(), 2) << "the Tagli page shows the result";
            ASSERT_GE(NumeroPiani, 2);
            visti = ScorriPiani(f);
            // One plan of each material: each is the last of its material,
            // and the totals above the plan still count both.
            EXPECT_EQ(NumeroPiani, 2);
            EXPECT_EQ(f.VistaRis->Label4->text(), QStringLiteral("Pannelli utilizzati (2)"));
            EXPECT_NE(f.VistaRis->Label18tb->text(), QStringLiteral("0%"));
            EXPECT_NE(f.VistaRis->Label12b->text(), QStringLiteral("0%"));
            test::saveScreenshot(f, "program_plan_last");
            f.VistaRis->ToolButton_Iniz->click();
            EXPECT_EQ(Mostrato(f).disegno, visti.front().disegno) << "back on the first plan, its drawing again";

            // The plans to a PDF.
            const QString pdfPiani = uscite + QStringLiteral("Piani.pdf");
            d.expectSaveFile(pdfPiani).expectQuestion(QStringLiteral("creato"), 2);
            Voce(f, "CreaPDF1")->trigger();
            ASSERT_TRUE(QFileInfo::exists(pdfPiani));
            const QString testoPiani = test::TestoPdf(pdfPiani);
            for (const char* parola : {"Anta", "Fianco", "Ripiano", "MDF", "TRUCIOLARE"})
                EXPECT_TRUE(testoPiani.contains(QString::fromLatin1(parola))) << parola << "\n"
                                                                               << testoPiani.toStdString();

            // The labels of the produced pieces, printed to a PDF.
            const QString pdfEtichette = uscite + QStringLiteral("Etichette.pdf");
            ChiediStampante = [&](QPrinter& stampante) {
                stampante.setOutputFormat(QPrinter::PdfFormat);
                stampante.setOutputFileName(pdfEtichette);
                return true;
            };
            test::whenOpen<TFormStEtic>([](TFormStEtic& w) {
                test::saveScreenshot(w, "program_labels_window");
                w.BitBtn_Stampa->click();
                if (w.isVisible())
                    w.reject();
            });
            Voce(f, "Etichette1")->trigger();
            ChiediStampante = nullptr;
            ASSERT_TRUE(QFileInfo::exists(pdfEtichette));
            // A label for each of the 15 pieces, its bar code read back.
            const QString testoEtichette = test::TestoPdf(pdfEtichette);
            EXPECT_EQ(testoEtichette.count(QStringLiteral("715 x 396")), 6) << testoEtichette.toStdString();
            EXPECT_EQ(testoEtichette.count(QStringLiteral("720 x 560")), 4);
            EXPECT_EQ(testoEtichette.count(QStringLiteral("864 x 500")), 5);
            const QStringList codici = test::CodiciPdf(pdfEtichette, uscite);
            for (const char* codice : {"CODE-128:Anta", "CODE-128:Fianco", "CODE-128:Ripiano"})
                EXPECT_TRUE(codici.contains(QString::fromLatin1(codice))) << codice << "\n"
                                                                           << codici.join(u'\n').toStdString();

            // Every result table to text files, and the plan shown to a DXF.
            d.expectMessage(QStringLiteral("Esportazione dati terminata"));
            Voce(f, "EsportatuttiiRisultati1")->trigger();
            f.VistaRis->ToolButton_Iniz->click();
            d.expectMessage(QStringLiteral("Creato il file DXF MDF_"));
            f.VistaPiano->Comandi->ToolButton88->click();
            // Saved under a name of the shop's choice, in the archives.
            test::whenOpen<TFormScNfil>([](TFormScNfil& w) {
                auto* nome = test::child<QLineEdit>(w, "Edit1");
                QTest::keyClicks(nome, QStringLiteral("Cucina"));
                QTest::keyClick(nome, Qt::Key_Return);
            });
            Voce(f, "SalvaconNome1")->trigger();
            EXPECT_TRUE(d.allAnswered());
        });
    }
    ASSERT_EQ(FileSotto(p.percorso(), QStringLiteral("Cucina.") + EstPdt()).size(), 1);

    // The exported tables and the drawing, as other programs read them.
    const std::optional<QString> python = test::PythonConEzdxf();
    if (!python) {
        ADD_FAILURE() << "no Python 3 with ezdxf (python3-ezdxf) to read the exports back";
    } else {
        const QStringList tabelle = FileSotto(p.percorso(QStringLiteral("Dati/Archivi/Export")), QStringLiteral("*"));
        ASSERT_FALSE(tabelle.isEmpty());
        // Each table: its rows, and which of the order's pieces it names.
        const QString letto = test::EseguiPython(*python, QStringLiteral(R"(
import csv, sys
for nome in sys.argv[1:]:
    testo = open(nome, encoding='cp1252', newline='').read()
    dialetto = csv.Sniffer().sniff(testo.splitlines()[0] if testo else ',', delimiters=';,\t|')
    righe = list(csv.reader(testo.splitlines(), dialetto))
    celle = {c.strip() for r in righe for c in r}
    print(len(righe), ' '.join(p for p in ('Anta', 'Fianco', 'Ripiano') if p in celle))
)"), tabelle);
        EXPECT_TRUE(letto.contains(QStringLiteral(" Anta Fianco Ripiano\n"))) << letto.toStdString();
        const QStringList dxf = FileSotto(p.percorso(QStringLiteral("Dati/Archivi/Dxf")), QStringLiteral("*.dxf"));
        ASSERT_EQ(dxf.size(), 1);
        // The drawing spans the MDF sheet, 2800 x 2070, and holds its lines.
        const QString disegno = test::EseguiPython(*python, QStringLiteral(R"(
import sys, ezdxf
from ezdxf import bbox
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
e = bbox.extents(msp)
print(round(e.size.x), round(e.size.y), len(msp.query('LINE LWPOLYLINE POLYLINE')) > 0)
)"), dxf);
        EXPECT_EQ(disegno.trimmed(), QStringLiteral("2800 2070 True")) << disegno.toStdString();
    }

    // A new start, and the plan opened from its file: the same plans drawn.
    ScriptedDialogs d;
    p.Avvia({}, [&](TForm1& f) {
        f.resize(1100, 800);
        test::whenOpen<TFormScNfil>([](TFormScNfil& w) {
            auto* elenco = test::child<QListWidget>(w, "ListBox1");
            const QList<QListWidgetItem*> voci = elenco->findItems(QStringLiteral("Cucina"), Qt::MatchExactly);
            ASSERT_EQ(voci.size(), 1);
            QTest::mouseClick(elenco->viewport(), Qt::LeftButton, {}, elenco->visualItemRect(voci.first()).center());
            test::click(w, "BitBtn1");
        });
        Voce(f, "Apri1")->trigger();
        test::LasciaScorrere(200);
        EXPECT_EQ(Colonna(f.StringGrid_ord, 1), (QStringList{"Anta", "Fianco", "Ripiano"}));
        f.AttivaScheda(2);
        ASSERT_EQ(NumeroPiani, int64_t(visti.size()));
        const std::vector<PianoMostrato> riaperti = ScorriPiani(f);
        for (size_t k = 0; k < visti.size() && k < riaperti.size(); ++k) {
            EXPECT_EQ(riaperti[k].didascalia, visti[k].didascalia) << k + 1;
            EXPECT_EQ(riaperti[k].disegno, visti[k].disegno) << "plan " << k + 1 << " is drawn as before";
        }
    });
}

// Error boxes that answer a dialog the walk declined: the access window
// cancelled, and the update notes of a folder that ships none.
bool ErroreAtteso(const QString& errore)
{
    return errore.contains(QStringLiteral("ControlloAccessi1Click")) || errore.contains(QStringLiteral("TgAggior.rtf"))
        // The walk's own "Nuova" and "Disattiva tutte" left nothing to cut.
        || errore.contains(DFT(QStringLiteral("Non esistono pezzi da produrre")));
}

// A command that starts afresh asks first whether to save the work the walk
// changed; the shop says no.
void NonSalvare(ScriptedDialogs& d)
{
    if (PianoModificato || PannelliModificati || CommessaModificata)
        d.expectQuestion(QStringLiteral("Vuoi salvare le modifiche"), 2);
}

QStringList ErroriInattesi(const test::EsitoGiro& giro)
{
    QStringList errori;
    for (const QString& e : giro.errori)
        if (!ErroreAtteso(e))
            errori << e;
    return errori;
}

// What the walk over the commands checks at one point of the day.
enum class Verifica { Comandi, Presenza };

// The example job loaded once, then a start as any other day: at start-up,
// in linear mode with a bar job run, in English and back in Italian, and
// back in rectangular mode, either every command is clicked (no error box)
// or the shown items and buttons are compared with the window's rules.
void GiornataInDueModi(Verifica verifica)
{
    ProgrammaDiProva p(true);
    EsempioDaImportare(p);
    {
        ScriptedDialogs d;
        PrimoAvvio(d);
        p.Avvia({QStringLiteral("AUTOIMPORT")}, [](TForm1&) {});
    }
    ScriptedDialogs d;
    p.Avvia({}, [&](TForm1& f) {
        EXPECT_TRUE(p.VersioneMostrata());
        EXPECT_TRUE(p.NoteMostrate()) << "the shipped update notes at the first start by a person";
        const auto controlla = [&](const char* quando) {
            SCOPED_TRACE(quando);
            if (verifica == Verifica::Presenza) {
                const QStringList fuori = test::VociFuoriRegola(f);
                EXPECT_TRUE(fuori.isEmpty()) << fuori.join(u'\n').toStdString();
                return;
            }
            const test::EsitoGiro giro = test::GiroDeiComandi(f);
            EXPECT_GT(giro.eseguiti.size(), 100);
            EXPECT_TRUE(giro.chiusa.isEmpty()) << giro.chiusa.join(u' ').toStdString();
            const QStringList errori = ErroriInattesi(giro);
            EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
        };
        controlla("start-up");

        // Linear mode.
        d.expectMode(PaginaLineare, true);
        NonSalvare(d);
        Voce(f, "OttLineareRettangolare1")->trigger();
        test::LasciaScorrere();
        ASSERT_TRUE(ModoBarre);
        controlla("linear mode");

        // English and back.
        // The first switch to English opens the parameters on the units.
        d.expectLanguage(2);
        test::whenActive<QDialog>([](QDialog& w) {
            EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("Parameters"))
                        || w.windowTitle().contains(QStringLiteral("Parametri")))
                << w.windowTitle().toStdString();
            w.reject();
        });
        Voce(f, "Lingua1")->trigger();
        test::LasciaScorrere();
        EXPECT_EQ(LinguaCorrente, 2);
        controlla("English");
        d.expectLanguage(1);
        Voce(f, "Lingua1")->trigger();
        test::LasciaScorrere();
        EXPECT_EQ(LinguaCorrente, 1);
        controlla("Italian again");

        d.expectMode(PaginaRettangolare, true);
        NonSalvare(d);
        Voce(f, "OttLineareRettangolare1")->trigger();
        test::LasciaScorrere();
        EXPECT_FALSE(ModoBarre);
        controlla("rectangular mode again");
        NonSalvare(d);
    });
}

// Every window the menus and tool bars open, in both modes and with a plan
// in hand, so that the windows of a plan open too: each opened and closed
// as a person closes it. A command that an earlier one left without its
// plan (a new job, the automatic test) gets the plan back from its file
// first. In the sanitizers' build (scripts/asan_walk.sh) this is the walk
// that shows faults in the closing of windows.
TEST(ProgramWindows, EveryWindowOfBothModesOpensAndClosesWithAPlanInHand)
{
    ProgrammaDiProva p(true);
    EsempioDaImportare(p);
    ScriptedDialogs d;
    PrimoAvvio(d);
    p.Avvia({QStringLiteral("AUTOIMPORT")}, [&](TForm1& f) {
        f.resize(1100, 800);
        const auto giroConPiano = [&](const QString& nome) {
            SCOPED_TRACE(nome.toStdString());
            RunBreve();
            test::toolButton(f, "ToolButton20_Otz")->click();
            test::LasciaScorrere(200);
            ASSERT_EQ(f.SchedaCorrente(), 2) << "the Tagli page shows the result";
            ASSERT_GT(NumeroPiani, 0);
            ASSERT_TRUE(SalvaPianoDiTaglioEAggiornaNomi(f, p.percorso(QStringLiteral("Dati/") + nome)));
            const QString piano = FileCorrente();
            const test::EsitoGiro giro = test::GiroDeiComandi(f, [&] {
                PianoModificato = PannelliModificati = CommessaModificata = false;
                EXPECT_TRUE(CaricaPianoDiTaglio(f, piano));
            });
            EXPECT_TRUE(giro.chiusa.isEmpty()) << giro.chiusa.join(u' ').toStdString();
            const QStringList errori = ErroriInattesi(giro);
            EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
            EXPECT_FALSE(giro.finestre.filter(QStringLiteral("TFormStEtic")).isEmpty())
                << "the labels window of the plan\n"
                << giro.finestre.join(u'\n').toStdString();
        };
        giroConPiano(QStringLiteral("GiroPannelli"));

        d.expectMode(PaginaLineare, true);
        NonSalvare(d);
        Voce(f, "OttLineareRettangolare1")->trigger();
        test::LasciaScorrere();
        ASSERT_TRUE(ModoBarre);
        ScriviLavoroBarre(f);
        giroConPiano(QStringLiteral("GiroBarre"));
        NonSalvare(d);
    });
}

// A metal shop's first day: linear mode chosen at the first start, a bar
// stock and a cut list typed, optimised into bars.
TEST(ProgramFirstDay, ABarJobTypedInLinearModeIsOptimised)
{
    ProgrammaDiProva p(true);
    ScriptedDialogs d;
    PrimoAvvio(d, PaginaLineare);
    p.Avvia({}, [&](TForm1& f) {
        ASSERT_TRUE(ModoBarre);
        f.resize(1100, 800);
        ScriviLavoroBarre(f);
        EXPECT_EQ(Colonna(f.StringGrid_pan, 2), (QStringList{"ABETE"}));
        EXPECT_EQ(Colonna(f.StringGrid_ord, 1), (QStringList{"Montante", "Traverso"}));

        RunBreve();
        test::toolButton(f, "ToolButton20_Otz")->click();
        test::LasciaScorrere(200);
        ASSERT_EQ(f.SchedaCorrente(), 2) << "the Tagli page shows the result";
        // 4 x 2400 and 6 x 900 need three bars of 6000 at least.
        EXPECT_GE(NumeroPiani, 3);
        EXPECT_LE(NumeroPiani, 5);
        // Each bar of the solution is one of the stock's, the order's pieces
        // are each cut once, and in a bar they lie apart and inside it.
        const int64_t mm = ScalaLunghezze;
        EXPECT_EQ(ListePiano.ListaUtilizzati.Conta(), NumeroPiani);
        std::map<int64_t, int64_t> lunghezze;
        for (const rNodoPiano& u : ListePiano.ListaUtilizzati)
            lunghezze[u.Piano] = u.LargNetta;
        EXPECT_EQ(int64_t(lunghezze.size()), NumeroPiani) << "a plan number twice";
        std::map<int64_t, int64_t> tagliati;
        std::map<int64_t, std::vector<std::pair<int64_t, int64_t>>> inBarra;
        for (const rNodoPiano& r : ListePiano.ListaProdotti) {
            tagliati[r.LargNetta / mm] += r.Quantita;
            inBarra[r.Piano].push_back({r.X, r.LargNetta});
        }
        EXPECT_EQ(tagliati, (std::map<int64_t, int64_t>{{900, 6}, {2400, 4}}));
        for (auto& [piano, pezzi] : inBarra) {
            SCOPED_TRACE(piano);
            ASSERT_TRUE(lunghezze.count(piano)) << "pieces of a bar that is not in the solution";
            EXPECT_EQ(lunghezze[piano], 6000 * mm);
            std::sort(pezzi.begin(), pezzi.end());
            for (size_t i = 0; i < pezzi.size(); ++i) {
                EXPECT_GE(pezzi[i].first, 0);
                EXPECT_LE(pezzi[i].first + pezzi[i].second, lunghezze[piano]);
                if (i > 0)
                    EXPECT_GE(pezzi[i].first, pezzi[i - 1].first + pezzi[i - 1].second) << "pieces overlap";
            }
        }
        test::saveScreenshot(f, "program_bar_job");
        NonSalvare(d);
    });
}

TEST(ProgramCommands, EveryCommandRunsWithoutAnErrorBoxAtStartAndAfterModeAndLanguageChanges)
{
    GiornataInDueModi(Verifica::Comandi);
}

// At a start that reopens no plan "Materiali", "Controllo Disponibilità" and
// "Seleziona Materiale" are there (their links exist before the main window
// decides what to show), and the Help items follow the language in force
// after every change.
TEST(ProgramCommands, EveryBuiltCommandShowsAtStartAndAfterModeAndLanguageChanges)
{
    GiornataInDueModi(Verifica::Presenza);
}

// The shipped example order imported through the import window fills the
// order table, and the stock already in the table stays.
TEST(ProgramFirstDay, AnOrderImportedFromTextThroughTheImportWindow)
{
    ProgrammaDiProva p(true);
    EsempioDaImportare(p);
    ScriptedDialogs d;
    PrimoAvvio(d);
    p.Avvia({QStringLiteral("AUTOIMPORT")}, [&](TForm1& f) {
        const QStringList scorte = Colonna(f.StringGrid_pan, 1);
        ASSERT_EQ(scorte.size(), 2);
        Voce(f, "Nuovo_ord2")->trigger();
        ASSERT_TRUE(Colonna(f.StringGrid_ord, 1).isEmpty());
        d.expectNotice(QStringLiteral("Importati 6 articoli"));
        test::whenOpen<TFormImpTxt>([&](TFormImpTxt& w) {
            w.Edit_File->setText(p.percorso(QStringLiteral("Dati/Esempio_Commessa.txt")));
            w.Edit_File->editingFinished();
            // The window opens on the last set (the shipped one of a ";"
            // file with a heading line, sizes in mm). The example has fields
            // split by tabs, no heading and sizes in metres: the user sets
            // that, then types the positions of its five fields.
            w.Layout->button(0)->setChecked(true);
            w.Delimitatori->button(2)->setChecked(true);
            w.CheckBox5->setChecked(false);
            w.CheckBox3->setChecked(false);
            w.Edit5->setText(QStringLiteral("1000"));
            w.PageControl1->setCurrentIndex(1);
            for (int r = 0; r < 5; ++r)
                w.StringGrid_Campi->item(r, 2)->setText(QString::number(r + 1));
            test::saveScreenshot(w, "program_import_window");
            test::click(w, "BitBtn_Importa");
        });
        Voce(f, "Importa_ord2")->trigger();
        EXPECT_EQ(Colonna(f.StringGrid_ord, 1),
                  (QStringList{"Anta", "Frontale cassetto", "Fianco", "Ripiano", "Cielo e fondo", "Schienale"}));
        EXPECT_EQ(Colonna(f.StringGrid_ord, 4), (QStringList{"715", "596", "720", "864", "900", "880"}));
        EXPECT_EQ(Colonna(f.StringGrid_pan, 1), scorte) << "the stock list stays";
        test::saveScreenshot(f, "program_imported_order");
        NonSalvare(d);
    });
}

// A number as the windows write it ("1 234,50").
double Numero(QString testo)
{
    return testo.remove(u' ').replace(u',', u'.').toDouble();
}

// On a fresh install the cost window's "PDF" makes the quotation through the
// starter template: the pieces as rows, the totals through the header fields.
TEST(ProgramFirstDay, TheCostWindowMakesTheQuotationPdfOfARun)
{
    ProgrammaDiProva p(true);
    EsempioDaImportare(p);
    const QString pdf = p.percorso(QStringLiteral("Preventivo.pdf"));
    ScriptedDialogs d;
    PrimoAvvio(d);
    p.Avvia({QStringLiteral("AUTOIMPORT")}, [&](TForm1& f) {
        RunBreve();
        test::toolButton(f, "ToolButton20_Otz")->click();
        test::LasciaScorrere(200);
        ASSERT_GE(NumeroPiani, 1);
        d.expectSaveFile(pdf).expectQuestion(QStringLiteral("creato"), 2);
        // The quotation's rows and totals as the window shows them, with a
        // fixed cut price on every piece so the amounts are sums of something.
        QStringList righe;
        std::map<QString, QString> numeroPerArticolo;
        QString pezzi, totale;
        double somma = 0;
        test::whenOpen<TFormPrezzo>([&](TFormPrezzo& w) {
            w.CheckBox_Tgl->setChecked(true);
            w.CheckBox_TglFisso->setChecked(true);
            w.Edit_tgl_pfs->setText(QStringLiteral("2,50"));
            w.Calcola();
            const StringGrid& g = w.GrigliaPezzi->grid();
            for (int r = 1; r < g.rowCount() && !g.cell(0, r).isEmpty(); ++r) {
                SCOPED_TRACE(g.cell(1, r).toStdString());
                QStringList celle;
                for (int c = 0; c <= 8; ++c)
                    celle << g.cell(c, r);
                righe << celle.join(u' ');
                numeroPerArticolo[g.cell(1, r)] = g.cell(3, r);
                // Each amount is its number of pieces at the unit price.
                const double importo = Numero(g.cell(8, r));
                EXPECT_GT(importo, 0);
                EXPECT_NEAR(importo, Numero(g.cell(3, r)) * Numero(g.cell(7, r)), 0.005);
                somma += importo;
            }
            pezzi = w.Edit_Pez->text();
            totale = w.Edit_Prv->text();
            test::saveScreenshot(w, "program_cost_window");
            w.Btn_Pdf->click();
            w.reject();
        });
        Voce(f, "AnalisideiCosti1")->trigger();
        ASSERT_TRUE(QFileInfo::exists(pdf));
        const QString testo = test::TestoPdf(pdf);
        // A row for every row of the order, with its number of pieces.
        std::map<QString, QString> ordinati;
        int64_t ordinatiInTutto = 0;
        for (int r = 1; r < f.StringGrid_ord.rowCount() && !f.StringGrid_ord.cell(1, r).isEmpty(); ++r) {
            ordinati[f.StringGrid_ord.cell(1, r)] = f.StringGrid_ord.cell(3, r);
            ordinatiInTutto += f.StringGrid_ord.cell(3, r).toLongLong();
        }
        EXPECT_EQ(numeroPerArticolo, ordinati);
        // The PDF lists the rows as the window has them, in its order, and
        // its totals are the rows' sums.
        qsizetype dove = 0;
        for (const QString& riga : righe) {
            const qsizetype trovata = testo.indexOf(riga, dove);
            EXPECT_GE(trovata, dove) << riga.toStdString() << " missing or out of order\n" << testo.toStdString();
            dove = std::max(dove, trovata);
        }
        EXPECT_EQ(pezzi, QString::number(ordinatiInTutto));
        EXPECT_NEAR(Numero(totale), somma, 0.005);
        for (const QString& voce : {QStringLiteral("Pezzi totali ") + pezzi, QStringLiteral("Totale Preventivo ") + totale,
                                    QStringLiteral("Netto da Pagare ") + totale})
            EXPECT_TRUE(testo.contains(voce)) << voce.toStdString() << "\n" << testo.toStdString();
        NonSalvare(d);
    });
}


// ---------------------------------------------------------------------------
// The windows a new user meets first, the run window and the plan page, at
// the scaling the process runs with (the suite runs them once more at 150 %,
// QT_SCALE_FACTOR=1.5): every control lies whole inside its window, no strip
// of one is cut at an edge, and every caption is as wide as its text. With
// BRALVO_SCREENSHOTS set, each is saved as a picture named with its scaling.

// The controls of a window that do not show whole, by name.
QStringList NonInteri(QWidget& finestra)
{
    QStringList fuori;
    const QRect area = finestra.rect();
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&finestra) || w->isWindow())
            continue;
        // What scrolls or moves to an overflow menu may lie outside.
        bool scorre = false;
        for (QWidget* a = w->parentWidget(); a && a != &finestra && !scorre; a = a->parentWidget())
            scorre = qobject_cast<QAbstractScrollArea*>(a) || qobject_cast<QToolBar*>(a);
        if (scorre)
            continue;
        const QRect r(w->mapTo(&finestra, QPoint(0, 0)), w->size());
        const QString nome = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (!area.contains(r))
            fuori << nome + QStringLiteral(" outside the window");
        const auto* etichetta = qobject_cast<QLabel*>(w);
        const auto* bottone = qobject_cast<QAbstractButton*>(w);
        const bool testo = (etichetta && !etichetta->wordWrap() && !etichetta->text().isEmpty()
                            && etichetta->pixmap().isNull())
            || (bottone && !bottone->text().isEmpty() && !qobject_cast<QToolButton*>(w));
        if (testo && w->width() < w->minimumSizeHint().width())
            fuori << nome + QStringLiteral(" narrower than its text");
        if (testo && w->height() < w->minimumSizeHint().height())
            fuori << nome + QStringLiteral(" lower than its text");
    }
    return fuori;
}

// Where a top-level window does not fit the screen it opens on: its frame
// (title bar and borders included) must lie inside the screen's available
// area, or its buttons and edges sit past the screen's edge.
QStringList FuoriSchermo(QWidget& finestra)
{
    const QScreen* schermo = finestra.screen();
    if (!schermo || !finestra.isWindow())
        return {};
    const QRect disponibile = schermo->availableGeometry();
    const QRect cornice = finestra.frameGeometry();
    if (disponibile.contains(cornice))
        return {};
    const auto testo = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return {QStringLiteral("frame ") + testo(cornice) + QStringLiteral(" outside the screen's area ")
            + testo(disponibile)};
}

// The texts of a table's rows `primaRiga` to `ultimaRiga` (grid rows; row 0
// is the heading) wider than the room their column leaves them (the cell's
// text margins counted), by table, row and text: "Numbe" for "Numero".
QStringList TestiTagliati(GridView& vista, int primaRiga, int ultimaRiga)
{
    QStringList tagliati;
    const StringGrid& g = vista.grid();
    const GridModel* m = vista.gridModel();
    QHeaderView* intestazione = vista.horizontalHeader();
    for (int sezione = 0; sezione < intestazione->count(); ++sezione) {
        if (intestazione->isSectionHidden(sezione) || intestazione->sectionSize(sezione) <= 1)
            continue;
        const int colonna = m->gridCol(sezione);
        for (int riga = primaRiga; riga <= std::min(ultimaRiga, g.lastRow()); ++riga) {
            const QString testo = g.cell(colonna, riga);
            if (testo.isEmpty())
                continue;
            const rStileCella stile = vista.cellStyle(colonna, riga);
            const QRect cella(0, 0, intestazione->sectionSize(sezione), intestazione->height());
            QFont font = vista.cellFont();
            font.setBold(stile.Neretto
                         || AspettoCella(g, colonna, riga, -1, 0, 0, cella, stile.ADestra, stile.Centrato, 0, 0).Neretto);
            const int larghezza = QFontMetrics(font).horizontalAdvance(testo);
            const rAspettoCella a = AspettoCella(g, colonna, riga, -1, 0, 0, cella, stile.ADestra, stile.Centrato,
                                                 larghezza, 0);
            if (a.X < cella.left() || a.X + larghezza > cella.left() + cella.width())
                tagliati << QStringLiteral("%1 row %2: \"%3\" (%4 px in %5)")
                                .arg(vista.objectName())
                                .arg(riga)
                                .arg(testo)
                                .arg(larghezza)
                                .arg(cella.width());
        }
    }
    return tagliati;
}

// The table headers of a window that are cut.
QStringList IntestazioniTagliate(QWidget& finestra)
{
    QStringList tagliate;
    for (GridView* vista : finestra.findChildren<GridView*>())
        if (vista->isVisibleTo(&finestra) && vista->horizontalHeader()->isVisibleTo(&finestra))
            tagliate += TestiTagliati(*vista, 0, 0);
    return tagliate;
}

// The cells of a table's used rows that are cut.
QStringList CelleTagliate(GridView& vista)
{
    const StringGrid& g = vista.grid();
    int ultima = g.lastRow();
    while (ultima > 0 && RigaVuotaColonne(g, ultima, 1, g.lastCol()))
        --ultima;
    return TestiTagliati(vista, 1, ultima);
}

// `sulloSchermo` false for a window the test itself sized past the screen.
void Guarda(QWidget& finestra, const QString& nome, bool sulloSchermo = true)
{
    QApplication::processEvents();
    QStringList fuori = NonInteri(finestra) + IntestazioniTagliate(finestra);
    if (sulloSchermo)
        fuori += FuoriSchermo(finestra);
    EXPECT_TRUE(fuori.isEmpty()) << nome.toStdString() << ": " << fuori.join(QStringLiteral(", ")).toStdString();
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (cartella.isEmpty())
        return;
    const QString scala = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    finestra.grab().save(QStringLiteral("%1/%2_x%3.png").arg(cartella, nome, scala));
}

TEST(WindowsAtAnyScale, FirstRunWindowsRunWindowAndPlanPageShowEveryControlWhole)
{
    ProgrammaDiProva p(true);
    EsempioDaImportare(p);
    ScriptedDialogs d;
    PrimoAvvio(d);
    p.Avvia({QStringLiteral("AUTOIMPORT")}, [&](TForm1& f) {
        {
            TFormInterprete lingua;
            lingua.show();
            Guarda(lingua, QStringLiteral("first_language"));
        }
        test::whenOpen<TFormDatSys>([](TFormDatSys& w) {
            Guarda(w, QStringLiteral("first_units"));
            w.reject();
        });
        ApriParametri(4);
        test::whenOpen<TAboutBox>([](TAboutBox& w) {
            Guarda(w, QStringLiteral("first_about"));
            w.reject();
        });
        FinestraVersione(DataProgramma());
        test::whenOpen<QDialog>([](QDialog& w) {
            Guarda(w, QStringLiteral("first_update_notes"));
            w.reject();
        });
        VisualizzaFile(DFT(QStringLiteral("Aggiornamenti")), FileProgramma(QStringLiteral("TgAggior.rtf")), true);

        // The run window, looked at once it shows its progress; after some
        // trials (every piece placed) the run is stopped as a user would, so
        // however fast the machine the window is seen (a run of a fixed number
        // of trials could end before the first look). The clock only ends a
        // run that never showed it.
        bool vista = false;
        QElapsedTimer orologio;
        orologio.start();
        QTimer guarda;
        QObject::connect(&guarda, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* attesa = dynamic_cast<TFormMessaggio*>(w);
                auto* barra = attesa ? attesa->findChild<QProgressBar*>() : nullptr;
                if (!vista && attesa && attesa->isVisible() && barra && barra->isVisibleTo(attesa)) {
                    vista = true;
                    Guarda(*attesa, QStringLiteral("run_window"));
                }
            }
            if (((vista && ProveTotali >= 30) || orologio.elapsed() > 60000) && f.StopOttimizzazione1->isEnabled())
                f.StopOttimizzazione1->trigger();
        });
        guarda.start(5);
        f.resize(1366, 768);
        f.Tabelle.Ord.NomeFile = QStringLiteral("Piano di Taglio: Cucina Rossi");
        RunBreve();
        Parametri.NumeroMassimoProve = 1000000;
        test::toolButton(f, "ToolButton20_Otz")->click();
        test::LasciaScorrere(200);
        guarda.stop();
        EXPECT_TRUE(vista) << "the run window showed its progress";
        ASSERT_EQ(f.SchedaCorrente(), 2);
        EXPECT_TRUE(f.VistaRis->Label_nf_Ord->text().contains(QStringLiteral("Cucina Rossi")));
        Guarda(f, QStringLiteral("plan_page"), false);
        // The plan's name and the percentages after it stand apart.
        QLabel* nome = f.VistaRis->Label_nf_Ord;
        QWidget* striscia = nome->parentWidget();
        QLabel* tagli = striscia->findChild<QLabel*>(QStringLiteral("Label30"));
        ASSERT_NE(tagli, nullptr);
        ASSERT_TRUE(tagli->isVisibleTo(striscia)) << "the percentages fit at this width";
        const int testoFinisce = nome->mapTo(striscia, QPoint(0, 0)).x() + nome->contentsMargins().left()
            + nome->fontMetrics().horizontalAdvance(nome->text());
        EXPECT_GE(tagli->mapTo(striscia, QPoint(0, 0)).x() - testoFinisce, 8)
            << "the name runs into \"Tagli\"";
        NonSalvare(d);
    });
}

// The windows of a working day, with the example job loaded and optimised:
// each fits the screen it opens on and its tables show their headers whole.
TEST(WindowsAtAnyScale, WorkingWindowsFitTheScreenAndShowTheirHeadersWhole)
{
    ProgrammaDiProva p(true);
    EsempioDaImportare(p);
    ScriptedDialogs d;
    PrimoAvvio(d);
    p.Avvia({QStringLiteral("AUTOIMPORT")}, [&](TForm1& f) {
        test::LasciaScorrere(100);
        Guarda(f, QStringLiteral("main_window"));
        // The stock table's descriptions and the order's references read
        // whole: the tables scroll rather than cut them.
        for (const char* tabella : {"StringGrid_pan", "StringGrid_ord"}) {
            auto* vista = f.findChild<GridView*>(QString::fromLatin1(tabella));
            ASSERT_NE(vista, nullptr) << tabella;
            const QStringList tagliate = CelleTagliate(*vista);
            EXPECT_TRUE(tagliate.isEmpty()) << tagliate.join(QStringLiteral(", ")).toStdString();
        }
        test::whenOpen<TFormDatSys>([](TFormDatSys& w) {
            Guarda(w, QStringLiteral("parameters"));
            w.reject();
        });
        ApriParametri(1);
        test::whenOpen<TFormDatCom>([](TFormDatCom& w) {
            Guarda(w, QStringLiteral("job_data"));
            w.reject();
        });
        EseguiComando(f, QStringLiteral("DatiCommessa_ord1Click"), 0);

        RunBreve();
        test::toolButton(f, "ToolButton20_Otz")->click();
        test::LasciaScorrere(200);
        ASSERT_GE(NumeroPiani, 1);
        Guarda(f, QStringLiteral("main_window_plans"));
        test::whenOpen<TFormPrezzo>([](TFormPrezzo& w) {
            Guarda(w, QStringLiteral("cost_window"));
            // The quotation table shows its rows (six at least) below the
            // whole first tab, not two rows under a tall one.
            auto* preventivo = w.findChild<GridView*>(QStringLiteral("StringGrid_Pez"));
            ASSERT_NE(preventivo, nullptr);
            const int righe = preventivo->model()->rowCount();
            const int inVista = preventivo->viewport()->height() / preventivo->verticalHeader()->defaultSectionSize();
            EXPECT_GE(inVista, std::min(righe, 6)) << "rows in view of " << righe;
            w.reject();
        });
        Voce(f, "AnalisideiCosti1")->trigger();
        test::whenOpen<TFormStEtic>([](TFormStEtic& w) {
            Guarda(w, QStringLiteral("label_window"));
            // The labels' data read whole, descriptions included.
            auto* schede = w.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
            auto* dati = w.findChild<GridView*>(QStringLiteral("StringGrid_Dati"));
            ASSERT_NE(schede, nullptr);
            ASSERT_NE(dati, nullptr);
            for (int i = 0; i < schede->count(); ++i)
                if (schede->widget(i)->isAncestorOf(dati))
                    schede->setCurrentIndex(i);
            QApplication::processEvents();
            const QStringList tagliate = CelleTagliate(*dati);
            EXPECT_TRUE(tagliate.isEmpty()) << tagliate.join(QStringLiteral(", ")).toStdString();
            w.reject();
        });
        Voce(f, "Etichette1")->trigger();
        NonSalvare(d);
    });
}

} // namespace
} // namespace bralvo
