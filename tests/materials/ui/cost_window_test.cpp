// Tests of the cost analysis window in both modes on the fixture plan of
// cost_fixture.h: a new quotation's date and reference, the options ticked
// and typed as a user does, "Calcola", the first tab's visibility, the
// discount edits, "Salva" in each mode and the deletion of a material's
// parameters.
#include "foundation/access_control.h"
#include "foundation/dates.h"
#include "foundation/folders.h"
#include "foundation/grid_file.h"
#include "foundation/grid_ops.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "materials/cost_files.h"
#include "materials/quotation_grids.h"
#include "materials/ui/cost_window.h"
#include "tests/materials/cost_fixture.h"

#include "foundation/ui/calculator_window.h"
#include "foundation/ui/grid_view.h"
#include "widget_helpers.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace bralvo::test {
namespace {

class CostWindow : public CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        StatoPreventivo = 1;
        DatiClientePreventivo.clear();
    }

    static void scrivi(QLineEdit* e, const QString& testo)
    {
        e->setText(testo);
        emit e->editingFinished();
    }

    // The options of the fixture, ticked and typed.
    static void opzioni(TFormPrezzo& f)
    {
        f.CheckBox_Tgl->setChecked(true);
        f.CheckBox_TglMetro->setChecked(true);
        f.CheckBox_TglFisso->setChecked(true);
        f.CheckBox_Brd->setChecked(true);
        f.CheckBox_Ric->setChecked(true);
        f.CheckBox_Min->setChecked(true);
        f.CheckBox_Iva->setChecked(true);
        f.Radio_Tutto->setChecked(true);
        scrivi(f.Edit_Tgl_pam, "2,00");
        scrivi(f.Edit_tgl_pfs, "0,50");
        scrivi(f.Edit_Brd, "1,00");
        scrivi(f.Edit_Ric1, "20");
        scrivi(f.Edit_Ric2, "10");
        scrivi(f.Edit_Min, "8,00");
        scrivi(f.Edit_Iva, "22");
        f.Edit_ScP->setText("5");
        f.Costi[0].Attivo->setChecked(true);
        f.Costi[0].Descrizione->setText("Trasporto");
        f.Costi[0].Quantita->setText("1");
        scrivi(f.Costi[0].Prezzo, "30,00");
    }
};

TEST_F(CostWindow, AQuotationOfTheFixturePlan)
{
    PlanBuilder b(4);
    pianoFissato(b);
    TFormPrezzo f(b.lists(), [] { return rTotaliOrdinePreventivo{0, 0, 1.2}; }, "/lavori/Cucina.Rs3");
    EXPECT_EQ(f.windowTitle(), "Analisi dei Costi e sviluppo del Preventivo");
    EXPECT_EQ(test::buttonsWithoutPicture(f), QStringList());
    EXPECT_EQ(f.Schede->count(), 5);
    EXPECT_EQ(f.Edit_Rif->text(), "Cucina");
    EXPECT_EQ(f.Edit_Data->text(), TestoData(QDate::currentDate()));
    opzioni(f);
    EXPECT_EQ(f.Costi[0].Importo->text(), "30,00");
    f.Btn_Calcola->click();
    const StringGrid& g = f.sessione().Modulo.GrigliaPezzi;
    EXPECT_EQ(g.cell(ColPrev.PrezzoU, 1), "16,4538");
    EXPECT_EQ(g.cell(ColPrev.Rif, 4), "T O T A L E");
    EXPECT_EQ(f.Edit_Prv->text(), "90,1673");
    EXPECT_EQ(f.Edit_Ntt->text(), "85,6589");
    EXPECT_EQ(f.Edit_Mq->text(), "1,200");

    // Leaving the discount edits redoes discount and net only.
    scrivi(f.Edit_ScV, "10");
    EXPECT_EQ(f.Edit_ScP->text(), "11,09");
    EXPECT_EQ(f.Edit_Ntt->text(), "80,1673");
    EXPECT_EQ(f.Edit_Prv->text(), "90,1673");
    EXPECT_EQ(f.Edit_Tax->text(), "16,2597");

    f.Btn_Salva->click();
    EXPECT_TRUE(f.salvato());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(StatoPreventivo, 2);
    EXPECT_TRUE(DatiClientePreventivo.contains("|Cucina|"));
}

TEST_F(CostWindow, TheFirstTabShowsOnlyWhatCounts)
{
    PlanBuilder b(4);
    pianoFissato(b);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    f.show();
    EXPECT_TRUE(f.Gruppo_Sfrido->isVisible());
    EXPECT_TRUE(f.Radio_Nessuno->isChecked());
    EXPECT_FALSE(f.CheckBox_AreaTaglio->isVisible());
    f.Radio_Tutto->setChecked(true);
    EXPECT_TRUE(f.CheckBox_AreaTaglio->isVisible());
    f.CheckBox_Intero->setChecked(true);
    EXPECT_FALSE(f.Gruppo_Sfrido->isVisible());
    EXPECT_FALSE(f.CheckBox_TglMetro->isVisible());
    f.CheckBox_Tgl->setChecked(true);
    EXPECT_TRUE(f.CheckBox_TglMetro->isVisible());
    EXPECT_FALSE(f.Edit_Tgl_pam->isVisible());
    f.CheckBox_TglMetro->setChecked(true);
    EXPECT_TRUE(f.Edit_Tgl_pam->isVisible());
    EXPECT_FALSE(f.Edit_Iva->isVisible());
    EXPECT_FALSE(f.Label_Brd->isVisible());
    f.CheckBox_Brd->setChecked(true);
    EXPECT_TRUE(f.Label_Brd->isVisible());
    // Taxable and tax show and hide with their captions.
    for (QWidget* c : std::initializer_list<QWidget*>{f.Edit_Imp, f.Edit_Tax, f.Label_Imp, f.Label_Tax})
        EXPECT_TRUE(c->isHidden());
    f.CheckBox_Iva->setChecked(true);
    EXPECT_TRUE(f.Edit_Iva->isVisible());
    for (QWidget* c : std::initializer_list<QWidget*>{f.Edit_Imp, f.Edit_Tax, f.Label_Imp, f.Label_Tax})
        EXPECT_FALSE(c->isHidden());
    EXPECT_EQ(f.Label_Imp->text(), "Imponibile");
    EXPECT_EQ(f.Label_Tax->text(), "Imposta");
}

// The cut-per-metre caption names the length unit's word; the help box tells
// how to enlarge it.
TEST_F(CostWindow, TheCutPerLengthCaptionAndTheHelpHint)
{
    PlanBuilder b(4);
    pianoFissato(b);
    {
        TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
        EXPECT_EQ(f.CheckBox_TglMetro->text(), "parte a m");
        EXPECT_EQ(f.Memo_Aiuto->toolTip(), "Fare doppio clic per ingrandire l'help");
    }
    const rParametriProgramma prima = Parametri;
    Parametri.CodiceUnitaMisura = 3;
    Parametri.UmLunghezze = "ft";
    {
        TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
        EXPECT_EQ(f.CheckBox_TglMetro->text(), "parte a ft");
    }
    Parametri = prima;
}

// An option that another choice hides keeps its state through "Salva":
// unticking "Costo del Taglio" hides "parte a m" and "parte fissa", the whole
// stock item hides the waste group, and each comes back as it was ticked
// when the choice that hid it is undone in a later quotation.
TEST_F(CostWindow, HiddenOptionsKeepTheirStateThroughSalva)
{
    PlanBuilder b(4);
    pianoFissato(b);
    const auto salva = [&b](const std::function<void(TFormPrezzo&)>& scelte) {
        TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
        f.show();
        scelte(f);
        f.Btn_Salva->click();
        EXPECT_TRUE(f.salvato());
    };
    salva([](TFormPrezzo& f) {
        f.CheckBox_Tgl->setChecked(true);
        f.CheckBox_TglMetro->setChecked(true);
        f.CheckBox_TglFisso->setChecked(true);
        scrivi(f.Edit_Tgl_pam, "2,00");
        f.Radio_Tutto->setChecked(true);
        f.CheckBox_AreaTaglio->setChecked(true);
    });
    salva([](TFormPrezzo& f) {
        EXPECT_TRUE(f.CheckBox_TglMetro->isChecked());
        EXPECT_TRUE(f.CheckBox_AreaTaglio->isChecked());
        f.CheckBox_Tgl->setChecked(false);
        f.CheckBox_Intero->setChecked(true);
        EXPECT_TRUE(f.CheckBox_TglMetro->isHidden());
        EXPECT_TRUE(f.Gruppo_Sfrido->isHidden());
    });
    EXPECT_FALSE(Parametri.CostoTaglio);
    EXPECT_TRUE(Parametri.CostoInteroPannello);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    f.show();
    f.CheckBox_Tgl->setChecked(true);
    f.CheckBox_Intero->setChecked(false);
    EXPECT_TRUE(f.CheckBox_TglMetro->isChecked()) << "parte a m";
    EXPECT_TRUE(f.CheckBox_TglFisso->isChecked()) << "parte fissa";
    EXPECT_EQ(f.Edit_Tgl_pam->text(), "2");
    EXPECT_TRUE(f.Edit_Tgl_pam->isVisibleTo(&f));
    EXPECT_TRUE(f.Radio_Tutto->isChecked());
    EXPECT_TRUE(f.CheckBox_AreaTaglio->isChecked());
    EXPECT_TRUE(f.CheckBox_AreaTaglio->isVisibleTo(&f));
    f.reject();
}

TEST_F(CostWindow, LinearModeRules)
{
    Modo(true);
    PlanBuilder b(4);
    TFormPrezzo f(b.lists(), {}, "Barre.Rs3");
    f.show();
    EXPECT_FALSE(f.CheckBox_Brd->isVisible());
    EXPECT_FALSE(f.CheckBox_TglFisso->isEnabled());
    f.CheckBox_Tgl->setChecked(true);
    EXPECT_TRUE(f.CheckBox_TglFisso->isChecked());
    EXPECT_FALSE(f.CheckBox_TglMetro->isVisible());
    f.Radio_Tutto->setChecked(true);
    EXPECT_FALSE(f.CheckBox_AreaTaglio->isVisible());
    f.reject();
    Modo(false);
}

TEST_F(CostWindow, AStoredQuotationKeepsItsReferenceAndExitStoresNothing)
{
    PlanBuilder b(4);
    pianoFissato(b);
    StatoPreventivo = 2;
    DatiClientePreventivo = "Rossi|||Rif 7|" + QString(10, u'|') + "46000||||";
    const QString prima = DatiClientePreventivo;
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    EXPECT_EQ(f.Edit_Rif->text(), "Rif 7");
    EXPECT_EQ(f.Edit_Data->text(), TestoData(QDate(1899, 12, 30).addDays(46000)));
    f.Edit_ClNom->setText("Bianchi");
    f.Btn_Esci->click();
    EXPECT_FALSE(f.salvato());
    EXPECT_EQ(DatiClientePreventivo, prima);
}

// The quotation's date is shown and read in the system's short date format,
// as the job data and the printed quotation write it, on day-first,
// month-first and year-first systems alike; a day that does not exist
// keeps the stored one.
TEST_F(CostWindow, TheDateIsWrittenAndReadInTheSystemsShortFormat)
{
    struct FormatoDiProva {
        ~FormatoDiProva() { ImpostaFormatoDataBreve({}); }
    } ripristina;
    PlanBuilder b(4);
    pianoFissato(b);
    const QDate base(1899, 12, 30);
    for (const char* formato : {"yyyy-MM-dd", "M/d/yy", "dd.MM.yyyy"}) {
        SCOPED_TRACE(formato);
        ImpostaFormatoDataBreve(QString::fromLatin1(formato));
        StatoPreventivo = 2;
        DatiClientePreventivo = "Rossi|||Rif 7|" + QString(10, u'|') + "46000||||";
        TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
        EXPECT_EQ(f.Edit_Data->text(), QLocale::c().toString(base.addDays(46000), QString::fromLatin1(formato)));
        f.Edit_Data->setText(QLocale::c().toString(QDate(2026, 12, 14), QString::fromLatin1(formato)));
        f.Btn_Salva->click();
        ASSERT_TRUE(f.salvato());
        EXPECT_EQ(f.sessione().Modulo.Data, base.daysTo(QDate(2026, 12, 14)));

        TFormPrezzo g(b.lists(), {}, "Cucina.Rs3");
        EXPECT_EQ(g.Edit_Data->text(), QLocale::c().toString(QDate(2026, 12, 14), QString::fromLatin1(formato)));
        g.Edit_Data->setText(QStringLiteral("45/45/45"));
        g.Btn_Salva->click();
        EXPECT_EQ(g.sessione().Modulo.Data, base.daysTo(QDate(2026, 12, 14)));
    }
}

TEST_F(CostWindow, MaterialModeSavesTheMaterialsFileAndLeavesTheQuotationState)
{
    rSessioneCosti s;
    ASSERT_TRUE(InizioSessioneMateriale(s, "MDF"));
    TFormPrezzo f(s);
    EXPECT_EQ(f.windowTitle(), "Parametri del Materiale \"MDF\"");
    EXPECT_EQ(f.Schede->count(), 2);
    EXPECT_EQ(f.GrigliaPezzi, nullptr);
    EXPECT_FALSE(f.Btn_Calcola->isVisibleTo(&f));
    EXPECT_TRUE(f.Btn_Importa->isVisibleTo(&f));
    f.CheckBox_Ric->setChecked(true);
    scrivi(f.Edit_Ric1, "35");

    // A file that cannot be written keeps the window open with its values.
    QDir().mkpath(percorso("MDF.~04"));
    dialogs.expectError("Salvataggio:");
    f.Btn_Salva->click();
    EXPECT_FALSE(f.salvato());
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(f.Edit_Ric1->text(), "35");
    QDir(percorso("MDF.~04")).removeRecursively();

    f.Btn_Salva->click();
    EXPECT_TRUE(f.salvato());
    EXPECT_EQ(StatoPreventivo, 1);
    rModuloPreventivo letto;
    ASSERT_TRUE(CaricaParametriPreventivo(letto, NomeFileParametriMateriale("MDF"), false));
    EXPECT_TRUE(letto.Ricarico);
    EXPECT_EQ(letto.Ricarico1, "35");

    TFormPrezzo g(s);
    dialogs.expectQuestion("Confermi la cancellazione dei parametri del materiale \"MDF\"", 1);
    g.Btn_Cancella->click();
    EXPECT_FALSE(esiste("MDF.~04"));
    EXPECT_EQ(g.result(), QDialog::Rejected);
}

TEST_F(CostWindow, TheVisibleColumnsOfTheQuotationGrid)
{
    PlanBuilder b(4);
    pianoFissato(b);
    Ultimo.UltimaColonnaPreventivo = 0;
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    EXPECT_EQ(f.UltimaColonnaVisibile(), ColPrev.Importo);
    f.GrigliaPezzi->grid().setCurrent(1, 1);
    f.VisualizzaFinoA();
    EXPECT_EQ(Ultimo.UltimaColonnaPreventivo, 3);
    f.GrigliaPezzi->grid().setCurrent(ColPrev.LxHT, 1);
    emit f.GrigliaPezzi->cellClicked(ColPrev.LxHT, 1);
    QAction* finoA = nullptr;
    for (QAction* a : f.GrigliaPezzi->actions())
        if (a->text().startsWith("Visualizza fino a "))
            finoA = a;
    ASSERT_NE(finoA, nullptr);
    EXPECT_EQ(finoA->text(), "Visualizza fino a \"LxH T mq\"");
    finoA->trigger();
    EXPECT_EQ(f.UltimaColonnaVisibile(), ColPrev.LxHT);
    f.Button_RidCol->click();
    EXPECT_EQ(f.UltimaColonnaVisibile(), ColPrev.Fattore);
    f.Button_RidCol->click();
    EXPECT_EQ(f.UltimaColonnaVisibile(), ColPrev.LxHT);
}

TEST_F(CostWindow, GroupingOfEqualArticlesOnAndOff)
{
    PlanBuilder b(4);
    b.stock(1, 2000, 1000, 2);
    b.order(2, 1000, 500, 4);
    b.reference(2, "Anta");
    b.place(b.open(1), 2, 0, 0, false, 2);
    b.place(b.open(1), 2, 0, 0, false, 2);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    const StringGrid& g = f.sessione().Modulo.GrigliaPezzi;
    ASSERT_TRUE(f.CheckBox_RgAr->isChecked());
    EXPECT_EQ(g.cell(ColPrev.Numero, 1), "4");
    EXPECT_EQ(g.cell(ColPrev.Piani, 1), "-1-2-");
    f.CheckBox_RgAr->setChecked(false);
    EXPECT_EQ(g.cell(ColPrev.Numero, 1), "2");
    EXPECT_EQ(g.cell(ColPrev.Numero, 2), "2");
    f.CheckBox_RgAr->setChecked(true);
    EXPECT_EQ(g.cell(ColPrev.Numero, 1), "4");
    EXPECT_EQ(g.cell(ColPrev.Cod, 2), "");
}

TEST_F(CostWindow, LeavingAnEditWritesItsNumberAgain)
{
    PlanBuilder b(4);
    pianoFissato(b);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    struct Caso {
        QLineEdit* edit;
        const char *scritto, *mostrato;
    };
    for (const Caso& c : {Caso{f.Edit_Iva, "22,0", "22"}, Caso{f.Edit_Min, "8,1234567", "8,123457"},
                          Caso{f.Edit_Prv, "90,16734", "90,1673"}, Caso{f.Edit_Pez, "3", "3"},
                          Caso{f.Edit_Mq, "1,2", "1,200"}}) {
        scrivi(c.edit, c.scritto);
        EXPECT_EQ(c.edit->text(), c.mostrato) << c.scritto;
    }
    dialogs.expectError("Numero \"due\" errato");
    scrivi(f.Edit_Brd, "due");
    EXPECT_EQ(f.Edit_Brd->text(), "due");
}

TEST_F(CostWindow, EditingModeAndColumnWidths)
{
    PlanBuilder b(4);
    pianoFissato(b);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    const auto azione = [](QWidget* w, const QString& testo) -> QAction* {
        for (QAction* a : w->actions())
            if (a->text() == testo)
                return a;
        return nullptr;
    };
    EXPECT_FALSE(f.Btn_Incolla->isEnabled());
    QAction* modifica = azione(f.GrigliaPezzi, "Attiva Modifica dati Tabella");
    ASSERT_NE(modifica, nullptr);
    modifica->trigger();
    EXPECT_TRUE(f.CheckBox2_Mod->isChecked());
    EXPECT_EQ(modifica->text(), "Disattiva Modifica dati Tabella");
    EXPECT_EQ(f.CheckBox2_Mod->toolTip(), "Disattiva Modifica dati Tabella");
    EXPECT_TRUE(f.Btn_Incolla->isEnabled());
    EXPECT_NE(f.GrigliaPezzi->editTriggers(), QAbstractItemView::NoEditTriggers);

    const QString file = NomeFileLarghezze(NomeLarghezzePreventivo("StringGrid_Pez"));
    azione(f.GrigliaPezzi, "Blocca e Memorizza")->trigger();
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_NE(f.sessione().Modulo.GrigliaPezzi.LarghezzeBloccate, 0);
    azione(f.GrigliaPezzi, "Automatica")->trigger();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(f.sessione().Modulo.GrigliaPezzi.LarghezzeBloccate, 0);
}

// The menu bar holds every command of the mode: the printing, quotation and
// template items only in quotation mode, "Importa da altro Materiale" and
// "Salva ed Esci" only in material mode.
TEST_F(CostWindow, TheMenuBarOfEachMode)
{
    PlanBuilder b(4);
    pianoFissato(b);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    const QStringList soloPreventivo = {"Anteprima di Stampa", "Stampa su Modulo", "Stampa in PDF",
                                        "Stampa Tabellare", "Copia Preventivo su", "Incolla Preventivo da",
                                        "Attiva Modifica dati Tabella", "Ricalcola Preventivo",
                                        "Cambia Modulo di Stampa", "Modifica Modulo di Stampa", "Visualizza fino a ",
                                        "Salva Preventivo e Piano di Taglio"};
    const QStringList sempre = {"Salva Parametri di Stampa", "Salva Configurazione", "Carica Configurazione",
                                "Esci", "Azzera Parametri", "Calcolatrice"};
    for (const QString& voce : soloPreventivo + sempre) {
        ASSERT_NE(f.VoceMenu(voce), nullptr) << voce.toStdString();
        EXPECT_TRUE(f.VoceMenu(voce)->isVisible()) << voce.toStdString();
    }
    EXPECT_FALSE(f.VoceMenu("Importa da altro Materiale")->isVisible());
    EXPECT_EQ(f.BarraMenu->actions().size(), 3);

    rSessioneCosti s;
    ASSERT_TRUE(InizioSessioneMateriale(s, "MDF"));
    TFormPrezzo m(s);
    for (const QString& voce : soloPreventivo)
        EXPECT_TRUE(!m.VoceMenu(voce) || !m.VoceMenu(voce)->isVisible()) << voce.toStdString();
    for (const QString& voce : sempre + QStringList{"Salva ed Esci", "Importa da altro Materiale"}) {
        ASSERT_NE(m.VoceMenu(voce), nullptr) << voce.toStdString();
        EXPECT_TRUE(m.VoceMenu(voce)->isVisible()) << voce.toStdString();
    }

    // "Azzera Parametri" clears the options to the defaults and prices again.
    opzioni(f);
    f.Btn_Calcola->click();
    ASSERT_EQ(f.Edit_Prv->text(), "90,1673");
    f.VoceMenu("Azzera Parametri")->trigger();
    EXPECT_FALSE(f.CheckBox_Ric->isChecked());
    EXPECT_FALSE(f.CheckBox_Tgl->isChecked());
    EXPECT_NE(f.Edit_Prv->text(), "90,1673");

    // "Salva ed Esci" writes the material's file and closes.
    m.VoceMenu("Salva ed Esci")->trigger();
    EXPECT_TRUE(m.salvato());
    EXPECT_TRUE(esiste("MDF.~04"));
}

// The calculator opens from the tool button and from the menu, and gives
// nothing back to the window.
TEST_F(CostWindow, TheCalculator)
{
    PlanBuilder b(4);
    pianoFissato(b);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    const QString prima = f.Edit_Prv->text();
    int aperte = 0;
    const auto chiudi = [&aperte](TFormCalc& c) {
        ++aperte;
        c.Button_Chiudi->click();
    };
    whenOpen<TFormCalc>(chiudi);
    f.Btn_Calcolatrice->click();
    whenOpen<TFormCalc>(chiudi);
    f.VoceMenu("Calcolatrice")->trigger();
    EXPECT_EQ(aperte, 2);
    EXPECT_EQ(f.Edit_Prv->text(), prima);
}

// A user without the right to the costs module opens neither mode.
TEST_F(CostWindow, AccessRefusedOpensNothing)
{
    const rTabellaUtenti primaUtenti = TabellaUtenti;
    rUtente& u = TabellaUtenti.Utenti[1];
    u.Utente = "NERI";
    u.Password = "X";
    u.Accessi = "N";
    u.Attivo = true;
    Ultimo.ControlloAccessi = true;
    Ultimo.UltimoUtente = "NERI";
    PlanBuilder b(4);
    pianoFissato(b);
    dialogs.expectMessage("Prezzi e Analisi Costi");
    EXPECT_FALSE(ApriFinestraCosti(QString(), false, b.lists(), {}, "Cucina.Rs3"));
    dialogs.expectMessage("Prezzi e Analisi Costi");
    EXPECT_FALSE(ApriParametriMateriale("MDF"));
    EXPECT_FALSE(esiste("MDF.~04"));
    Ultimo.ControlloAccessi = false;
    Ultimo.UltimoUtente.clear();
    TabellaUtenti = primaUtenti;
}

// The help box shows the page of the control under the mouse (the waste
// controls have their own in linear mode) and of the clicked grid column;
// a double click opens it in the viewer.
TEST_F(CostWindow, ContextHelp)
{
    for (const int n : {13, 307, 1014}) {
        const QString file = FileArgomentoHelp("FormPrezzo", n);
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("Pagina %1").arg(n).toLatin1());
    }
    PlanBuilder b(4);
    pianoFissato(b);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(f.CheckBox_Mat, &entra);
    EXPECT_EQ(f.NumeroAiuto, 13);
    EXPECT_TRUE(f.Memo_Aiuto->toPlainText().contains("Pagina 13"));
    QApplication::sendEvent(f.Gruppo_Sfrido, &entra);
    EXPECT_EQ(f.NumeroAiuto, 14);
    EXPECT_TRUE(f.Memo_Aiuto->toPlainText().isEmpty()) << "a missing page empties the box";
    emit f.GrigliaPezzi->cellClicked(ColPrev.PrezzoU, 1);
    EXPECT_EQ(f.NumeroAiuto, 307);
    EXPECT_TRUE(f.Memo_Aiuto->toPlainText().contains("Pagina 307"));
    bool aperto = false;
    whenOpen<QDialog>([&aperto](QDialog& d) {
        aperto = d.objectName() == "FormVisMan";
        d.close();
    });
    QTest::mouseDClick(f.Memo_Aiuto->viewport(), Qt::LeftButton);
    EXPECT_TRUE(aperto);

    Modo(true);
    PlanBuilder l(4);
    TFormPrezzo g(l.lists(), {}, "Barre.Rs3");
    QApplication::sendEvent(g.Gruppo_Sfrido, &entra);
    EXPECT_EQ(g.NumeroAiuto, 1014);
    EXPECT_TRUE(g.Memo_Aiuto->toPlainText().contains("Pagina 1014"));
    emit g.GrigliaPezzi->cellClicked(ColPrev.Dim1, 1);
    EXPECT_EQ(g.NumeroAiuto, 1304);
    Modo(false);
}

// "Cancella Riga" of the quotation grid deletes the cost file of the plan's
// current material after asking, and closes.
TEST_F(CostWindow, CancellaRigaDeletesTheCurrentMaterialsParameters)
{
    rModuloPreventivo m;
    ASSERT_TRUE(FileParametriPreventivo(m, NomeFileParametriMateriale("MDF"), false));
    PlanBuilder b(4);
    pianoFissato(b);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    f.show();
    dialogs.expectQuestion("Confermi la cancellazione dei parametri del materiale \"MDF\"", 0);
    f.AzioneCancellaRiga->trigger();
    EXPECT_TRUE(esiste("MDF.~04")) << "answered no";
    EXPECT_TRUE(f.isVisible());
    dialogs.expectQuestion("Confermi la cancellazione dei parametri del materiale \"MDF\"", 1);
    f.AzioneCancellaRiga->trigger();
    EXPECT_FALSE(esiste("MDF.~04"));
    EXPECT_FALSE(f.isVisible());
}

// The material grid sits on a tab that is not shown when the window opens;
// when its tab comes up its cells show whole.
TEST_F(CostWindow, TheMaterialsTabShowsItsCellsWhole)
{
    // The program installs the real text measure at start-up; without it the
    // fit would measure nothing and the check below would pass on any width.
    InstallaServiziGriglia();
    PlanBuilder b(4);
    b.stock(1, 2800, 2070, 1, "TRUCIOLARE NOBILITATO");
    b.order(2, 715, 396, 1, false, "TRUCIOLARE NOBILITATO");
    b.place(b.open(1), 2, 0, 0);
    TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
    f.resize(1000, 700);
    f.show();
    QTest::qWait(10);
    f.Schede->setCurrentIndex(2);
    QTest::qWait(10);
    const StringGrid& g = f.sessione().Modulo.GrigliaMateriali;
    ASSERT_FALSE(g.cell(2, 1).isEmpty());
    for (int c = 0; c < g.colCount(); ++c)
        for (int r : {0, 1})
            EXPECT_GE(g.colWidth(c), MisuraTestoGriglia(g, g.cell(c, r))) << g.cell(c, r).toStdString();
}

// The print tab is as wide as its page in every language at the window's
// own size: the tab does not scroll sideways, each control lies between the
// view's left and right edges and each caption is as wide as its text
// ("Druckeinstellungen speichern" and the German "Weitere Daten" edits once
// ran past the right edge). A low window scrolls the tab up and down.
TEST_F(CostWindow, ThePrintTabFitsItsPageInEveryLanguage)
{
    QFile::copy(QStringLiteral(BRALVO_RESOURCES "/Dizionario.dat"), home.path() + "Dati/Dizionario.dat");
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    for (const int lingua : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(lingua);
        QFile::remove(FileSys(QStringLiteral("Lingua.dat")));
        QFile::remove(FileDati(QStringLiteral("Lingua.dat")));
        dialogs.expectLanguage(lingua);
        CaricaDizionario();
        NomiArticolo();
        ASSERT_EQ(LinguaCorrente, lingua);
        PlanBuilder b(4);
        pianoFissato(b);
        TFormPrezzo f(b.lists(), [] { return rTotaliOrdinePreventivo{0, 0, 1.2}; }, "Cucina.Rs3");
        f.show();
        QTest::qWait(10);
        f.Schede->setCurrentIndex(f.Schede->count() - 1);
        QTest::qWait(10);
        auto* scheda = qobject_cast<QScrollArea*>(f.Schede->currentWidget());
        ASSERT_NE(scheda, nullptr);
        EXPECT_EQ(scheda->horizontalScrollBar()->maximum(), 0) << "the tab scrolls sideways";
        QWidget* vista = scheda->viewport();
        QStringList fuori;
        for (QWidget* w : scheda->widget()->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(scheda->widget()) || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QString nome = qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text()
                : qobject_cast<QGroupBox*>(w)                        ? qobject_cast<QGroupBox*>(w)->title()
                : qobject_cast<QLabel*>(w)                           ? qobject_cast<QLabel*>(w)->text()
                                                                     : QString::fromLatin1(w->metaObject()->className());
            const int x = w->mapTo(vista, QPoint(0, 0)).x();
            if (x < 0 || x + w->width() > vista->width())
                fuori << nome + QStringLiteral(" past the tab's edge");
            if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) && w->width() < w->sizeHint().width())
                fuori << nome + QStringLiteral(" narrower than its text");
        }
        EXPECT_TRUE(fuori.isEmpty()) << fuori.join(QStringLiteral(", ")).toStdString();
        if (!cartella.isEmpty())
            f.grab().save(cartella + QStringLiteral("/costi_stampa_%1.png").arg(lingua));
    }
    LinguaCorrente = -1;
}

// The materials tab's headings in the language in force: the code as the
// language writes it, not with the Italian abbreviation's dot after a whole
// word ("Code."), and the sizes as the language names width and height; the
// tax keeps its word beside the printer set-up that the same Italian word
// names elsewhere.
TEST_F(CostWindow, TheMaterialsHeadingsAndTheTaxInEachLanguage)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_RESOURCES "/Dizionario.dat"), home.path() + "Dati/Dizionario.dat"));
    struct Caso {
        int lingua;
        QString codice, misure, invertite, imposta;
    };
    const Caso casi[] = {
        {1, "Cod.", "L x H", "H x L", "Imposta"},
        {2, "Code", "W x H", "H x W", "Tax"},
        {3, "Cód.", "Ancho x Alto", "Alto x Ancho", "Impuesto"},
        {4, "Code", "L x H", "H x L", "Taxe"},
        {5, "Code", "B x H", "H x B", "Steuer"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.lingua);
        home.writeBytes("Dati/Sys/Lingua.dat", QByteArray::number(c.lingua) + "\r\n");
        CaricaDizionario();
        rModuloPreventivo m;
        DirLavoro.ColonneInvertite = false;
        ImpostaGrigliePreventivo(m, 0, 0);
        EXPECT_EQ(m.GrigliaMateriali.cell(0, 0), c.codice);
        EXPECT_EQ(m.GrigliaMateriali.cell(3, 0), c.misure);
        DirLavoro.ColonneInvertite = true;
        ImpostaGrigliePreventivo(m, 0, 0);
        EXPECT_EQ(m.GrigliaMateriali.cell(3, 0), c.invertite);
        PlanBuilder b(4);
        pianoFissato(b);
        TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
        EXPECT_EQ(f.Label_Tax->text(), c.imposta);
    }
}

// The quotation's headings, the discount among the totals, the extra
// costs' unit and the whole stock item of the options as a reader of each
// language writes them: a word cut short keeps its dot ("Disc.", not "Disc"
// nor "Rab"), the unit is the language's word (not the Italian "UM"), a size
// per piece or in total is not a letter ("Preis E", "LxW U"), and "whole"
// agrees with the item ("ganze Platte"), the volume is in the language's m³
// (not the Italian "mc") and the area beside it in m² (not the Italian
// "mq"). Italian is as the program writes it.
TEST_F(CostWindow, TheQuotationHeadingsAndTotalsInEachLanguage)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_RESOURCES "/Dizionario.dat"), home.path() + "Dati/Dizionario.dat"));
    struct Caso {
        int lingua;
        QString sconto, prezzo, unita, unita2, area, intero, volume, superficie;
    };
    const Caso casi[] = {
        {1, "Sc", "Prezzo U", "UM", "UM 2", "LxH U", "intero Pannello", "Volume mc", "Superficie mq"},
        {2, "Disc.", "Unit Pr.", "Unit", "Unit 2", "LxW each", "whole panel", "Volume m³", "Area m²"},
        {3, "Dto.", "Precio unit.", "Ud.", "Ud. 2", "LxA unit.", "tablero entero", "Volumen m³", "Superficie m²"},
        {4, "Rem.", "Prix unit.", "Unité", "Unité 2", "LxH unit.", "panneau entier", "Volume m³", "Surface m²"},
        {5, "Rab.", "Einzelpr.", "ME", "ME 2", "BxH/Stk.", "ganze Platte", "Volumen m³", "Fläche m²"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.lingua);
        home.writeBytes("Dati/Sys/Lingua.dat", QByteArray::number(c.lingua) + "\r\n");
        CaricaDizionario();
        NomiArticolo();
        PlanBuilder b(4);
        pianoFissato(b);
        TFormPrezzo f(b.lists(), {}, "Cucina.Rs3");
        const StringGrid& g = f.GrigliaPezzi->grid();
        EXPECT_EQ(g.cell(ColPrev.Sc, 0), c.sconto);
        EXPECT_EQ(g.cell(ColPrev.PrezzoU, 0), c.prezzo);
        EXPECT_EQ(g.cell(ColPrev.UM, 0), c.unita);
        EXPECT_EQ(g.cell(ColPrev.UM2, 0), c.unita2);
        EXPECT_TRUE(g.cell(ColPrev.LxHU, 0).startsWith(c.area + u' ')) << g.cell(ColPrev.LxHU, 0).toStdString();
        EXPECT_EQ(f.CheckBox_Intero->text(), c.intero);
        QStringList totali, altriCosti, volume, superficie;
        for (QLabel* l : f.findChildren<QLabel*>()) {
            if (l->toolTip() == DFT(QStringLiteral("Sconto")))
                totali << l->text();
            if (l->text().startsWith(c.volume.section(u' ', 0, 0) + u' '))
                volume << l->text();
            if (l->text() == c.unita)
                altriCosti << l->text();
            if (l->text().startsWith(c.superficie.section(u' ', 0, 0) + u' '))
                superficie << l->text();
        }
        EXPECT_EQ(totali, QStringList{c.sconto}) << "the discount among the totals";
        EXPECT_EQ(altriCosti.size(), 1) << "the unit over the extra costs";
        EXPECT_EQ(volume, QStringList{c.volume}) << "the volume's unit among the totals";
        EXPECT_EQ(superficie, QStringList{c.superficie}) << "the area's unit among the totals";
    }
    LinguaCorrente = -1;
}

// Every tab of both modes, in Italian and in English, saved where
// BRALVO_SCREENSHOTS names to be looked at.
TEST_F(CostWindow, Screenshots)
{
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    for (const int lingua : {1, 2}) {
        if (lingua == 2) {
            QFile::copy(QStringLiteral(BRALVO_RESOURCES "/Dizionario.dat"), home.path() + "Dati/Dizionario.dat");
            dialogs.expectLanguage(2);
            CaricaDizionario();
            NomiArticolo();
            ASSERT_EQ(DFT("Altri Costi"), "Other Costs");
        }
        PlanBuilder b(4);
        pianoFissato(b);
        TFormPrezzo f(b.lists(), [] { return rTotaliOrdinePreventivo{0, 0, 1.2}; }, "Cucina.Rs3");
        opzioni(f);
        f.Btn_Calcola->click();
        f.show();
        for (int i = 0; i < f.Schede->count(); ++i) {
            f.Schede->setCurrentIndex(i);
            QTest::qWait(10);
            const QImage immagine = f.grab().toImage();
            EXPECT_GE(immagine.width(), 900);
            if (!cartella.isEmpty())
                immagine.save(cartella + QStringLiteral("/costi_%1_q%2.png").arg(lingua).arg(i));
        }
        rSessioneCosti s;
        InizioSessioneMateriale(s, "MDF");
        TFormPrezzo m(s);
        m.show();
        QTest::qWait(10);
        if (!cartella.isEmpty())
            m.grab().toImage().save(cartella + QStringLiteral("/costi_%1_m.png").arg(lingua));
    }
    LinguaCorrente = -1;
}

} // namespace
} // namespace bralvo::test
