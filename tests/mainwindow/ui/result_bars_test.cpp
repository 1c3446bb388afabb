// The plan and totals tool bars and the pop-up menus of the two result
// tables on a small plan, with the real commands and the label and printer
// hooks recording: labels of the plan shown, the prints of the totals table,
// find and sort in it, the commands that bring results back and the material
// list after a resize.
//
//   plan 1, MDF 1000 x 800        plan 2, MDF 1000 x 800     plan 3, PINO 2000 x 500
//   +-----+-----+-----+           +-----------+              +----------+
//   |  7  |  7  |  7  |           |     8     |              |    9     |
//   +-----+-----+-----+           +-----------+              +----------+
#include "tests/mainwindow/plan_page_fixture.h"
#include "tests/mainwindow/results_fixture.h"
#include "widget_helpers.h"

#include "plan_builder.h"

#include "cutting/run_control.h"
#include "foundation/ui/grid_view.h"
#include "links/subsystem_links.h"
#include "mainwindow/command_table.h"
#include "mainwindow/plan_navigation.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/window_captions.h"

#include "foundation/grid_ops.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"
#include "mainwindow/ui/job_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace bralvo {
namespace {

using test::PlanBuilder;

class ResultBarsTest : public test::PlanPageTest {
protected:
    void TearDown() override
    {
        StampaEtichette = m_etichette;
        StampaGriglia = {};
        PlanPageTest::TearDown();
    }

    void MostraPiani()
    {
        ImpostaModoBarre(false);
        b.stock(1, 1000, 800, 2, QStringLiteral("MDF"));
        b.stock(2, 2000, 500, 1, QStringLiteral("PINO"));
        b.order(7, 300, 200, 3, false, QStringLiteral("MDF"));
        b.order(8, 500, 400, 1, false, QStringLiteral("MDF"));
        b.order(9, 900, 400, 1, false, QStringLiteral("PINO"));
        const int64_t p1 = b.open(1);
        for (const int64_t x : {0, 304, 608})
            b.place(p1, 7, x, 0);
        b.place(b.open(1), 8, 0, 0);
        b.place(b.open(2), 9, 0, 0);
        MostraRisultati(*f);
        QApplication::processEvents();
    }

    // The plan of tests/mainwindow/results_fixture.h as a run's result.
    void MostraPianoDiProva()
    {
        ImpostaModoBarre(false);
        test::CostruisciPianoDiProva(b);
        MostraRisultati(*f);
        QApplication::processEvents();
    }

    QAction* voce(const char* nome) { return test::child<QAction>(*f, nome); }

    PlanBuilder b{4};
    const std::function<void(const StringGrid&, bool)> m_etichette = StampaEtichette;
};

// The quantities of the rows the label hook was handed.
QStringList Quantita(const StringGrid& g)
{
    QStringList q;
    for (int r = 1; r <= g.lastRow() && !g.cell(3, r).trimmed().isEmpty(); ++r)
        q << g.cell(3, r).trimmed();
    return q;
}

// Labels of the plan shown: its produced pieces, one row each, whatever
// type and grouping the plan table shows; then the table shows them again.
TEST_F(ResultBarsTest, LabelsOfThePlanShownGetItsPiecesOneRowEachAndTheTableComesBack)
{
    MostraPianoDiProva();
    VistaRisultati& v = *f->VistaRis;
    f->AttivaScheda(2);
    if (!v.CheckBox1_TgRis->isChecked())
        test::clickBox(*f, "CheckBox1_TgRis");
    v.RadioGroup1[RisultatoUtilizzati]->click();
    QList<QStringList> consegnate;
    StampaEtichette = [&](const StringGrid& g, bool stampa) {
        EXPECT_TRUE(stampa);
        consegnate << Quantita(g);
    };
    ApplicaParametriInterfaccia(*f);
    ASSERT_EQ(NumeroPiani, 4);
    for (int64_t posizione = 1; posizione <= NumeroPiani; ++posizione) {
        VisualizzaPianoDiTaglio(*f, true, posizione);
        voce(posizione == 2 ? "Etichettesolodisegnovisualizzato1" : "ToolButton52")->trigger();
    }
    ASSERT_EQ(consegnate.size(), 4);
    std::sort(consegnate.begin(), consegnate.end(), [](const QStringList& a, const QStringList& b) {
        return a.size() < b.size();
    });
    // Plan 3 has one piece, plan 4 two; plans 1 and 2 four equal pieces
    // each, not grouped.
    EXPECT_EQ(consegnate.at(0), QStringList{"1"});
    EXPECT_EQ(consegnate.at(1), (QStringList{"1", "1"}));
    EXPECT_EQ(consegnate.at(2), (QStringList{"1", "1", "1", "1"}));
    EXPECT_EQ(consegnate.at(3), (QStringList{"1", "1", "1", "1"}));

    EXPECT_TRUE(v.RadioGroup1[RisultatoUtilizzati]->isChecked());
    EXPECT_EQ(f->Opzioni.TabellaPiano, RisultatoUtilizzati);
    EXPECT_EQ(Risultati.TipoTagli, RisultatoUtilizzati);
    EXPECT_TRUE(f->Opzioni.RaggruppaTagli);
    EXPECT_TRUE(v.CheckBox1_TgRis->isChecked());
}

// "Stampa Tabella" and "Stampa Tabella + Riepilogo" of the totals table hand
// the grid printer report slots 6 and 7 with their notes and column sets;
// without a grid printer they are not offered.
TEST_F(ResultBarsTest, TheTotalsPrintsUseSlotsSixAndSeven)
{
    MostraPiani();
    f->AttivaScheda(3);
    ApplicaParametriInterfaccia(*f);
    for (const char* n : {"ToolButton37", "ToolButton16", "StampaTabella_RisTot", "StampaTabellaRiepilogo_RisTot"})
        EXPECT_FALSE(voce(n)->isVisible()) << n;

    struct Stampa {
        int slot = 0;
        QString note, titolo;
        InsiemeColonne primo, secondo, terzo;
    };
    QList<Stampa> stampe;
    StampaGriglia = [&](const StringGrid& g, int slot, const QString& note, const QString& titolo, QString&, bool,
                        const InsiemeColonne& a, const InsiemeColonne& b, const InsiemeColonne& c, int, int, int, int) {
        EXPECT_EQ(&g, &Risultati.Totali);
        stampe << Stampa{slot, note, titolo, a, b, c};
    };
    ApplicaParametriInterfaccia(*f);
    voce("ToolButton37")->trigger();
    voce("StampaTabellaRiepilogo_RisTot")->trigger();
    ASSERT_EQ(stampe.size(), 2);

    const rColonneGriglie& k = ColonneGriglie;
    const QString tipo = f->VistaRis->RadioGroup2[size_t(Risultati.TipoTotali)]->text();
    const bool extra = k.NumColRis > k.ColRisX;
    for (const Stampa& s : stampe) {
        EXPECT_TRUE(s.titolo.startsWith(DFT(QStringLiteral("Elenco")) + u':' + tipo)) << s.titolo.toStdString();
        EXPECT_EQ(s.secondo.mid(0, 3), (InsiemeColonne{3, 4, k.ColRisMisura2}));
        EXPECT_EQ(s.secondo.contains(k.ColRisX), extra);
    }
    EXPECT_EQ(stampe[0].slot, 6);
    EXPECT_EQ(stampe[0].note, f->VistaRis->Label26->text());
    EXPECT_EQ(stampe[0].primo, (InsiemeColonne{2, k.ColRisMisure, k.ColRisArticolo}));
    EXPECT_FALSE(stampe[0].secondo.contains(k.ColRisArticolo));
    EXPECT_EQ(stampe[0].terzo, (InsiemeColonne{0, 1, k.ColRisNote, k.ColRisDescrizione}));

    EXPECT_EQ(stampe[1].slot, 7);
    EXPECT_EQ(stampe[1].note, NoteRiepilogoTotali(Risultati.Etichette, Risultati.TotaliTabella));
    EXPECT_TRUE(stampe[1].note.contains(DFT(QStringLiteral("Riepilogo"))));
    EXPECT_EQ(stampe[1].primo, InsiemeColonne{2});
    EXPECT_TRUE(stampe[1].secondo.contains(k.ColRisArticolo));
    if (extra) {
        EXPECT_EQ(stampe[1].secondo.indexOf(k.ColRisArticolo), stampe[1].secondo.indexOf(k.ColRisY) + 1);
    }
    EXPECT_EQ(stampe[1].terzo,
              (InsiemeColonne{0, 1, k.ColRisArticolo, k.ColRisMisure, k.ColRisNote, k.ColRisDescrizione}));
}

// A search in the totals table highlights the cell found; a miss clears it.
// The sort buttons order the rows by the current column.
TEST_F(ResultBarsTest, FindAndSortInTheTotalsTable)
{
    MostraPiani();
    f->AttivaScheda(3);
    f->VistaRis->RadioGroup2[RisultatoProdotti]->click();
    StringGrid& g = Risultati.Totali;

    FraseRicerca = QStringLiteral("PINO");
    voce("ToolButton76")->trigger();
    ASSERT_NE(f->Tabelle.TrovataTotali, NessunaCella);
    EXPECT_EQ(f->Tabelle.TrovataTotali, (rCella{g.col(), g.row()}));
    EXPECT_TRUE(g.cell(g.col(), g.row()).toUpper().contains(QStringLiteral("PINO")));
    FraseRicerca = QStringLiteral("NESSUNO");
    voce("rovasuccessivo_RisTot")->trigger();
    EXPECT_EQ(f->Tabelle.TrovataTotali, NessunaCella);

    // A click names the column in the sort buttons' hints and forgets the
    // cell found.
    FraseRicerca = QStringLiteral("PINO");
    g.setCurrent(1, 0);
    voce("ToolButton76")->trigger();
    ASSERT_NE(f->Tabelle.TrovataTotali, NessunaCella);
    g.setCurrent(4, 1);
    emit f->VistaRis->StringGrid_RisTot->cellClicked(4, 1);
    EXPECT_EQ(voce("ToolButton85")->toolTip(), QStringLiteral("Ordinamento crescente 1..9 (") + g.cell(4, 0) + u')');
    EXPECT_EQ(voce("ToolButton86")->toolTip(), QStringLiteral("Ordinamento decrescente 9..1 (") + g.cell(4, 0) + u')');
    EXPECT_EQ(f->Tabelle.TrovataTotali, NessunaCella);

    // By the first size, as numbers: 900 after 500 after 300.
    voce("ToolButton85")->trigger();
    QList<double> misure;
    for (int r = 1; r <= 3; ++r)
        misure << g.cell(4, r).trimmed().replace(u',', u'.').remove(u' ').toDouble();
    EXPECT_TRUE(std::is_sorted(misure.begin(), misure.end())) << g.cell(4, 1).toStdString();
    voce("Ordinadecrescente_RisTot")->trigger();
    misure.clear();
    for (int r = 1; r <= 3; ++r)
        misure << g.cell(4, r).trimmed().replace(u',', u'.').remove(u' ').toDouble();
    EXPECT_TRUE(std::is_sorted(misure.rbegin(), misure.rend()));
}

// "Riporta" and the items that bring the remaining stock back are offered
// for the remaining stock; the unproduced pieces have their own item.
TEST_F(ResultBarsTest, TheReturnCommandsFollowTheTypeShown)
{
    MostraPiani();
    f->AttivaScheda(3);
    f->VistaRis->RadioGroup2[RisultatoRimanenti]->click();
    EXPECT_TRUE(voce("ToolButton43")->isVisible());
    EXPECT_TRUE(voce("Salvalerimanenze_RisTot")->isVisible());
    EXPECT_EQ(voce("ToolButton43")->toolTip(), QStringLiteral("Riporta i Pannelli rimanenti nella tabella dei Pannelli"));
    f->VistaRis->RadioGroup2[RisultatoProdotti]->click();
    EXPECT_FALSE(voce("ToolButton43")->isVisible());
    EXPECT_FALSE(voce("Riportalerimanenzeintabella_RisTot")->isVisible());
    EXPECT_FALSE(voce("ToolButton87")->isVisible());
}

// On a resize with the Totali tab visible, the material list shows only
// with three items or more in a box at least 30 pixels high.
TEST_F(ResultBarsTest, AResizeShowsTheMaterialListOnlyWithRoomAndThreeItems)
{
    MostraPiani();
    f->AttivaScheda(3);
    VistaRisultati& v = *f->VistaRis;
    ASSERT_EQ(v.RadioGroup_Mat->count(), 3);
    int larghezza = f->width();
    const auto ridimensiona = [&] {
        f->resize(++larghezza, f->height());
        QApplication::processEvents();
    };
    v.ScrollBox2->setFixedHeight(29);
    ridimensiona();
    EXPECT_TRUE(v.RadioGroup_Mat->isHidden()) << "29 pixels";
    v.ScrollBox2->setFixedHeight(30);
    ridimensiona();
    EXPECT_FALSE(v.RadioGroup_Mat->isHidden()) << "30 pixels";
    delete v.RadioGroup_Mat->takeItem(2);
    ridimensiona();
    EXPECT_TRUE(v.RadioGroup_Mat->isHidden()) << "two items";
}

// Showing the Totali page fills its table again, but not during a run.
TEST_F(ResultBarsTest, ShowingTheTotalsPageRefillsItsTableButNotDuringARun)
{
    MostraPiani();
    for (const bool inCorso : {true, false}) {
        f->AttivaScheda(2);
        Risultati.Totali.setCell(1, 1, QStringLiteral("segno"));
        OttimizzazioneInCorso = inCorso;
        f->AttivaScheda(3);
        OttimizzazioneInCorso = false;
        EXPECT_EQ(Risultati.Totali.cell(1, 1) == QStringLiteral("segno"), inCorso) << inCorso;
    }
}

// On the plan page the plan's name and the percentages after it stay apart.
TEST_F(ResultBarsTest, ThePlanNameKeepsApartFromThePercentages)
{
    MostraPiani();
    f->resize(1366, 740);
    f->AttivaScheda(2);
    f->show();
    VistaRisultati& v = *f->VistaRis;
    v.Label_nf_Ord->setText(QStringLiteral("Piano di Taglio: Cucina Rossi"));
    QApplication::processEvents();
    auto* tagli = test::child<QLabel>(*f, "Label30");
    ASSERT_NE(tagli, nullptr);
    ASSERT_TRUE(tagli->isVisible() && v.Label_nf_Ord->isVisible());
    // Where the name's text may reach: the label's area less its margins.
    const int fineNome = v.Label_nf_Ord->mapTo(f.get(), v.Label_nf_Ord->contentsRect().topRight()).x();
    EXPECT_GE(tagli->mapTo(f.get(), QPoint(0, 0)).x() - fineNome, 8)
        << v.Label_nf_Ord->geometry().x() << "+" << v.Label_nf_Ord->width() << " " << tagli->geometry().x();
}

// Each page shows the buttons of its tool bars and each pop-up menu its
// items, as the command table lists them (those whose work is in the
// program). Pictures of the pages and menus are kept for a look when
// BRALVO_SCREENSHOTS names a folder.
TEST_F(ResultBarsTest, ThePagesShowTheirButtonsAndThePopUpsTheirItems)
{
    MostraPiani();
    const char* const righe[][5] = {{"A1", "MDF", "3", "300", "200"}, {"B2", "MDF", "1", "500", "400"},
                                    {"C3", "PINO", "1", "900", "400"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            f->StringGrid_ord.setCell(c + 1, r + 1, QString::fromLatin1(righe[r][c]));
    f->StringGrid_pan.setCell(1, 1, QStringLiteral("MDF"));
    f->resize(1366, 740);
    f->show();
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    const auto salva = [&](QWidget* w, const char* nome) {
        QApplication::processEvents();
        if (!cartella.isEmpty())
            w->grab().save(QStringLiteral("%1/%2.png").arg(cartella, QString::fromLatin1(nome)));
    };
    using L = rVoceComando::Luogo;
    // The items of the table in one place whose work is in the program.
    const auto voci = [](L luogo) {
        QStringList nomi;
        for (const rVoceComando& v : TabellaComandi())
            if (v.Dove == luogo && v.Genere == rVoceComando::Tipo::Voce
                && (!*v.Comando || ComandoDisponibile(QString::fromLatin1(v.Comando))))
                nomi << QString::fromLatin1(v.Nome);
        return nomi;
    };
    struct Pagina {
        int scheda;
        const char* nome;
        std::vector<L> barre;
    };
    const Pagina pagine[] = {{1, "bars_dati", {L::BarraPannelli, L::BarraCommessa}},
                             {2, "bars_tagli", {L::BarraTagli, L::PulsantiTagli}},
                             {3, "bars_totali", {L::BarraTotali}}};
    for (const Pagina& p : pagine) {
        SCOPED_TRACE(p.nome);
        f->AttivaScheda(p.scheda);
        salva(f.get(), p.nome);
        int mostrati = 0;
        for (L barra : p.barre)
            for (const QString& nome : voci(barra)) {
                QAction* a = voce(nome.toLatin1().constData());
                ASSERT_NE(a, nullptr) << nome.toStdString();
                bool suSchermo = false;
                for (QObject* o : a->associatedObjects())
                    if (auto* w = qobject_cast<QWidget*>(o); w && !qobject_cast<QMenu*>(w) && w->isVisible())
                        suSchermo = true;
                EXPECT_TRUE(suSchermo) << nome.toStdString();
                mostrati += suSchermo;
            }
        EXPECT_GT(mostrati, 0);
    }
    f->AttivaScheda(2);
    const std::pair<const char*, L> menu[] = {{"PopupMenu_RisTot", L::MenuTotali}, {"PopupMenu_TgRis", L::MenuTagli},
                                              {"PopupMenu_col", L::MenuColori},    {"PopupMenu_ord", L::MenuCommessa},
                                              {"PopupMenu_pan", L::MenuPannelli},  {"PopupMenu_zoom", L::MenuZoom},
                                              {"PopupMenu_CarZoom", L::MenuCarZoom}};
    for (const auto& [nome, luogo] : menu) {
        SCOPED_TRACE(nome);
        QMenu* m = test::child<QMenu>(*f, nome);
        ASSERT_NE(m, nullptr);
        m->popup(f->mapToGlobal(QPoint(200, 200)));
        salva(m, nome);
        QStringList presenti;
        int visibili = 0;
        const std::function<void(QMenu*)> raccogli = [&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                presenti << a->objectName();
                if (menu == m && a->isVisible() && !a->isSeparator()) {
                    ++visibili;
                    // A caption, or a picture (the colour swatches).
                    EXPECT_TRUE(!a->text().trimmed().isEmpty() || !a->icon().isNull())
                        << a->objectName().toStdString();
                }
                if (a->menu())
                    raccogli(a->menu());
            }
        };
        raccogli(m);
        for (const QString& voce : voci(luogo))
            EXPECT_TRUE(presenti.contains(voce)) << voce.toStdString();
        EXPECT_GT(visibili, 0);
        m->hide();
    }
}

} // namespace
} // namespace bralvo
