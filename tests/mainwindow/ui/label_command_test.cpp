// The main window's "Etichette per i Pezzi Prodotti" opens the label window
// on its totals table.
#include "plan_builder.h"
#include "scripted_dialogs.h"
#include "tests/mainwindow/program_start.h"
#include "widget_helpers.h"

#include "documents/label_data.h"
#include "documents/ui/label_window.h"
#include "links/subsystem_links.h"
#include "mainwindow/ui/job_commands.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/startup.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

TEST(LabelCommand, ProducedPiecesOpenTheLabelWindowOnTheTotals)
{
    ProgramStart p;
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    ScriptedDialogs d;
    auto f = ProgramStart::Avvia();
    // Two plans of order row 7 on MDF sheets.
    PlanBuilder b(4);
    b.stock(1, 1000, 800, 2);
    b.order(7, 496, 396, 4);
    for (int i = 0; i < 2; ++i) {
        const int64_t piano = b.open(1);
        b.place(piano, 7, 0, 0);
        b.place(piano, 7, 500, 0);
    }
    AzzeraPianoCorrente(*f);
    MostraRisultati(*f);

    const auto prima = StampaEtichette;
    InstallaFinestraEtichette(StampaEtichette);
    bool aperta = false;
    // No label set in this program folder yet: the starter is written, and
    // the window opens on it without an error.
    whenOpen<TFormStEtic>([&](TFormStEtic& w) {
        aperta = true;
        EXPECT_TRUE(w.BitBtn_Stampa->isVisible());
        EXPECT_EQ(w.Edit_File->text(), "Articoli");
        const StringGrid& dati = DatiEtichette.Tabella;
        ASSERT_GE(dati.rowCount(), 2);
        EXPECT_EQ(dati.cell(0, 0), "N.");
        EXPECT_EQ(dati.cell(3, 1), "MDF");
        EXPECT_EQ(dati.cell(dati.lastCol(), 0), "Immagine 4");
        w.reject();
    });
    f->Etichette1->trigger();
    StampaEtichette = prima;
    EXPECT_TRUE(aperta);
    ProgramStart::Chiudi(*f);
}

} // namespace
} // namespace bralvo::test
