// The captions, menus and settings applied to the main window (see
// window_captions.h).
#include "mainwindow/ui/window_captions.h"

#include "mainwindow/command_pictures.h"
#include "mainwindow/command_table.h"
#include "mainwindow/composed_captions.h"
#include "mainwindow/job_files.h"
#include "mainwindow/result_tables.h"
#include "mainwindow/shell_actions.h"
#include "mainwindow/shell_rules.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/result_view.h"
#include "mainwindow/ui/table_view.h"
#include "mainwindow/ui/table_window.h"
#include "materials/ui/photo_frame.h"

#include "cutting/plan_queries.h"
#include "cutting/run_control.h"
#include "foundation/dates.h"
#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/number_format.h"
#include "foundation/number_limits.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/translation.h"
#include "foundation/ui/pictures.h"
#include "foundation/working_mode.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>

namespace bralvo {

namespace {

// The caption of a menu or item from the Italian text it was built with.
QString didascaliaTradotta(const QObject* o)
{
    const QString italiano = o->property(ProprietaDidascalia).toString();
    const QString tradotta = o->property(ProprietaSpaziata).toBool() ? DFTSpaziato(italiano) : DFT(italiano);
    const QString tasto = o->property(ProprietaTasto).toString();
    return o->property(ProprietaPrefisso).toString() + tradotta + (tasto.isEmpty() ? QString() : u'\t' + tasto);
}

// Sets the caption, hint or item list of each named component, found in one
// walk over the window.
void applicaTesti(TForm1& f, const QHash<QString, rTestoComposto>& testi)
{
    if (f.VistaRis) {
        for (const bool tagli : {true, false}) {
            const auto it = testi.constFind(tagli ? QStringLiteral("RadioGroup1") : QStringLiteral("RadioGroup2"));
            if (it == testi.constEnd())
                continue;
            const auto& pulsanti = tagli ? f.VistaRis->RadioGroup1 : f.VistaRis->RadioGroup2;
            for (int i = 0; i < int(pulsanti.size()) && i < it->Voci.size(); ++i)
                // The plan table of a single plan lists its remnants as such.
                if (!(tagli && i == 0 && f.Opzioni.Singolo))
                    pulsanti[size_t(i)]->setText(it->Voci.at(i));
        }
    }
    for (QObject* o : f.findChildren<QObject*>()) {
        const auto it = testi.constFind(o->objectName());
        if (it == testi.constEnd())
            continue;
        const QString& didascalia = it->Didascalia;
        const QString& suggerimento = it->Suggerimento;
        if (auto* m = qobject_cast<QMenu*>(o)) {
            if (!didascalia.isEmpty())
                m->setTitle(didascalia);
        } else if (auto* a = qobject_cast<QAction*>(o)) {
            if (!didascalia.isEmpty())
                a->setText(didascalia);
            if (!suggerimento.isEmpty())
                a->setToolTip(suggerimento);
        } else if (auto* w = qobject_cast<QWidget*>(o)) {
            if (!suggerimento.isEmpty())
                w->setToolTip(suggerimento);
            if (auto* c = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < c->count() && i < it->Voci.size(); ++i)
                    c->setItemText(i, it->Voci.at(i));
            if (didascalia.isEmpty())
                continue;
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->setText(didascalia);
            else if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(didascalia);
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                g->setTitle(didascalia);
        }
    }
}

// The Help items the language decides: the manual and update notes are
// Italian only, the language's personalisation is offered outside Italian;
// the features document follows the help folder of the language. An item
// whose command the program lacks stays hidden.
void applicaVociLingua(TForm1& f)
{
    const QHash<QString, rStatoComando> stato = StatoComandi(StatoInterfaccia(f));
    for (const char* nome : {"Caratteristichedelprogramma1", "ManualeinPDF1", "Aggiornamenti1", "PersonalizzaLingua1"}) {
        QAction* a = f.findChild<QAction*>(QString::fromLatin1(nome));
        if (!a)
            continue;
        const QString comando = a->property(ProprietaComando).toString();
        const bool costruito = comando.isEmpty() || ComandoDisponibile(comando);
        a->setVisible(costruito && stato.value(QString::fromLatin1(nome)).Visibile);
    }
}

} // namespace

void ImpostaDidascalie(TForm1& f)
{
    for (QMenu* m : f.findChildren<QMenu*>())
        if (m->property(ProprietaDidascalia).isValid())
            m->setTitle(didascaliaTradotta(m));
    for (QAction* a : f.findChildren<QAction*>()) {
        if (a->property(ProprietaDidascalia).isValid())
            a->setText(didascaliaTradotta(a));
        if (a->property(ProprietaSuggerimento).isValid())
            a->setToolTip(DFT(a->property(ProprietaSuggerimento).toString()));
    }
    for (int i = 0; i < f.PageControl1->count(); ++i)
        f.PageControl1->setTabText(i, didascaliaTradotta(f.PageControl1->widget(i)));
    // The fixed texts of the pages, then those that name the stock item.
    applicaTesti(f, DidascalieFisse());
    applicaTesti(f, DidascalieComposte());
    if (f.VistaRis) {
        f.VistaRis->CheckBox_NumVisTgl->setText(QStringLiteral("N. ") + QString::number(DirLavoro.OrdineTagli));
        DidascalieGruppiRisultati(f);
    }
    f.BitBtn_Tele->setText(DFT(QStringLiteral("Avvia Teleassistenza")));
    f.BitBtn_Tele->setToolTip(DFT(QStringLiteral("Avvia il programma (TeamViewer) che consente di effettuare la "
                                                 "teleassistenza da parte dei consulenti della Dulm")));
    f.BitBtn_Man->setText(DFT(QStringLiteral("Manuale")));
    f.Image2->setToolTip(QStringLiteral("Bralvo") + DFT(QStringLiteral(" Versione del ")) + DataProgramma());
    // The language item shows the language in force, and the Help items
    // follow the language.
    f.Lingua1->setIcon(Figura(FiguraLingua(LinguaCorrente)));
    applicaVociLingua(f);
    AggiornaIndicatoreModo(f);
}

QString TitoloFinestra()
{
    return DFT(QStringLiteral("Ottimizzazione del Taglio")) + QStringLiteral(" (") + DataProgramma()
        + SuffissoEdizione() + u')';
}

void AggiornaTitolo(TForm1& f) { f.setWindowTitle(QStringLiteral("Bralvo ") + TitoloFinestra() + SuffissoTitolo); }

void VisibilitaTipiOttimizzazione(TForm1& f)
{
    for (QAction* tipo : {f.Standard1, f.Elaborata1, f.Automatica1})
        tipo->setVisible(true);
}

rStatoInterfaccia StatoInterfaccia(TForm1& f)
{
    rStatoInterfaccia s;
    s.Lineare = ModoBarre;
    s.Foto = DirLavoro.GestioneFoto;
    s.CodiceBarre = Parametri.CodiceBarreRiferimento && EanUtilizzabile(Ultimo.ProgressivoCodiceBarre);
    s.TestAvvio = Ultimo.MostraVersioneAvvio;
    s.NoUltmVisibile = !f.VistaRis || !f.VistaRis->CheckBox_NoUltm->isHidden();
    s.NoUltmSpuntato = f.Opzioni.NonUltimoPannello;
    s.UltimoResto1 = double(Parametri.UltimoRestoLarghezza);
    s.UltimoResto2 = double(Parametri.UltimoRestoAltezza);
    s.PercentualePezzi = DirLavoro.PercentualiPezziProdotti;
    s.Storico = DirLavoro.StoricoAutomatico;
    s.ProgressivoTagli = DirLavoro.OrdineTagli != 0;
    s.Manutenzione = ModoManutenzione;
    s.GestioneRimanenze = int(Ultimo.GestioneRimanenze);
    s.Lingua = InterfacciaItaliana() ? 1 : int(LinguaCorrente);
    s.VersioneStore = VersioneStore();
    s.Caratteristiche = fileExists(findExistingPath(FileHelp(QStringLiteral("CaratteristicheBralvo.pdf"))));
    s.Soluzione = f.SchedaVisibile(2);
    s.ProdottiVuoti = ListePiano.ListaProdotti.Vuota();
    s.UtilizzatiVuoti = ListePiano.ListaUtilizzati.Vuota();
    s.NumeroPiani = NumeroPiani;
    s.InCorso = OttimizzazioneInCorso;
    return s;
}

// Applies the rules' visibility (when `visibilita`) and the enabling of the
// components named in `abilitati` (every component when empty).
void ApplicaStatoComandi(TForm1& f, const QHash<QString, rStatoComando>& stato, bool visibilita,
                         const QStringList& abilitati = {})
{
    for (QAction* a : f.findChildren<QAction*>()) {
        const QString nome = a->objectName().endsWith(QLatin1String("_voce")) ? a->objectName().chopped(5)
                                                                                : a->objectName();
        const auto it = stato.constFind(nome);
        if (it != stato.constEnd()) {
            if (visibilita)
                a->setVisible(it->Visibile);
            if (abilitati.isEmpty() || abilitati.contains(nome))
                a->setEnabled(it->Abilitato);
        }
        // An item whose work is not in the program yet is hidden with its key,
        // and shown again once its hook is installed.
        const QString comando = a->property(ProprietaComando).toString();
        if (!visibilita || comando.isEmpty())
            continue;
        if (!ComandoDisponibile(comando)) {
            a->setVisible(false);
            a->setProperty("senzaComando", true);
        } else if (a->property("senzaComando").toBool()) {
            a->setProperty("senzaComando", false);
            a->setVisible(it == stato.constEnd() || it->Visibile);
        }
    }
    if (!visibilita)
        return;
    // The option boxes the settings show or hide.
    for (const char* nome : {"CheckBox_VisFto", "CheckBox_NoRst", "CheckBox_ppp"}) {
        const auto it = stato.constFind(QString::fromLatin1(nome));
        if (QWidget* w = f.findChild<QWidget*>(QString::fromLatin1(nome)); w && it != stato.constEnd())
            w->setVisible(it->Visibile);
    }
}

// A submenu left with no item to show is hidden, and shown again when one
// comes back (the recent plans keep their own rule).
void NascondiSottomenuVuoti(TForm1& f)
{
    for (QMenu* m : f.findChildren<QMenu*>()) {
        if (m == f.Recenti1 || !m->property(ProprietaDidascalia).isValid() || !qobject_cast<QMenu*>(m->parent()))
            continue;
        const QList<QAction*> voci = m->actions();
        const bool vuoto = std::none_of(voci.begin(), voci.end(), [](const QAction* a) { return a->isVisible(); });
        if (vuoto) {
            m->menuAction()->setVisible(false);
            m->menuAction()->setProperty("senzaVoci", true);
        } else if (m->menuAction()->property("senzaVoci").toBool()) {
            m->menuAction()->setProperty("senzaVoci", false);
            m->menuAction()->setVisible(true);
        }
    }
}

void ApplicaParametriInterfaccia(TForm1& f)
{
    const rStatoInterfaccia s = StatoInterfaccia(f);
    const bool pppVisibile = f.VistaRis && !f.VistaRis->CheckBox_ppp->isHidden();
    // The settings enable only the machine exports; the rest of the enabling
    // follows the plan and the run.
    ApplicaStatoComandi(f, StatoComandi(s), true,
                        {QStringLiteral("ToolButton97"), QStringLiteral("ToolButton98"),
                         QStringLiteral("EsportaxTroncatriceCURSAL_RisTot"),
                         QStringLiteral("EsportaperMacchinaAutXSMART_RisTot"), QStringLiteral("EsportaperCURSAL1"),
                         QStringLiteral("EsportaperXSMART1")});
    NascondiSottomenuVuoti(f);
    f.BitBtn_Man->setVisible(ComandoDisponibile(QStringLiteral("Manuale1Click")));
    // The photo panels take their widths whenever the settings are applied
    // to a window on screen (the first showing sizes them otherwise).
    if (f.VistaDati && s.Foto && f.VistaDati->isVisible()) {
        LarghezzeFotoInUltimo(f);
        f.VistaDati->DimensionaFoto();
    }
    if (f.VistaDati) {
        f.VistaDati->FrameVsFt1_pan->setVisible(s.Foto);
        f.VistaDati->FrameVsFt1_Ord->setVisible(s.Foto);
    }
    // The edge-banding settings of the order table.
    ImpostaColonnaRiferimento(f);
    // The summary follows "Calcolo % sui pezzi prodotti" at once when the box
    // stayed where it was.
    if (f.VistaRis && pppVisibile == s.PercentualePezzi && f.SchedaCorrente() == 3 && f.SchedaVisibile(3)
        && !s.InCorso)
        RiempiTabellaTotali(f, -1, -1);
    if (f.VistaRis)
        f.VistaRis->CheckBox_NumVisTgl->setText(QStringLiteral("N. ") + QString::number(DirLavoro.OrdineTagli));
    for (QToolBar* barra : f.findChildren<QToolBar*>())
        if (barra->isVisible())
            barra->update();
}

void AbilitaComandiRisultati(TForm1& f, bool soluzione)
{
    rStatoInterfaccia s = StatoInterfaccia(f);
    s.Soluzione = soluzione;
    // A run gives its commands back before it enables its results, and is
    // over only after its exports: from then on a command that both a run
    // stops and the results enable (the tool bar's "Salva") follows the
    // results, as its twins in the menu do. "Stop" is offered exactly while
    // the run holds the commands.
    s.InCorso = s.InCorso && (!f.StopOttimizzazione1 || f.StopOttimizzazione1->isEnabled());
    const bool risultati = RisultatiPresenti(s);
    f.MostraScheda(2, risultati);
    f.MostraScheda(3, risultati);
    QHash<QString, rStatoComando> stato = StatoComandi(s);
    QHash<QString, rStatoComando> soloRisultati;
    for (const char* n : {"aglio1", "otali1", "Stampa1", "StampaRiepilogo1", "CapovolgiVerticalmentesugi1",
                          "CapovolgiOrizzontalmentedxsx1", "CreaPDF1", "EsportainDXF1", "Etichette1",
                          "EtichetteperiResti1", "Anteprima1", "AnalisideiCosti1", "EsportatuttiiRisultati1",
                          "CopiatabellaTotaliinappunti1", "Esporta1", "ToolButton78", "ToolButton79", "ToolButton80",
                          "ToolButton92", "ToolButton91b", "ToolButton94", "PDFdituttiidisegni_RisTot",
                          "ToolButton47", "Salva2", "SalvaPianoditaglio1",
                          "SalvaconNome1", "SalvaconNome2", "CaricaiPannellirimanenti1", "CaricaeSalvaiPrimanenti1",
                          "Caricaipezzinonprodotti1"})
        soloRisultati.insert(QString::fromLatin1(n), stato.value(QString::fromLatin1(n)));
    ApplicaStatoComandi(f, soloRisultati, false);
    f.SalvaComeTagli->setVisible(risultati);
    f.SalvaComeTotali->setVisible(risultati);
    f.SalvaComeTagli->setEnabled(TipoSalvabile(f.Opzioni.TabellaPiano));
    f.SalvaComeTotali->setEnabled(TipoSalvabile(f.Opzioni.TipologiaTotali));
    AbilitaComandiPannelli(f.Tabelle, risultati);
    AbilitaComandiCommessa(f.Tabelle, risultati);
}

void AggiornaBarraStato(TForm1& f)
{
    f.StatusBar1[0]->setText(DFT(QStringLiteral(" U.M. ")) + NomeUnitaLunghezza());
    // The minutes come from a file or were typed: held to a whole day count of
    // milliseconds before the conversion.
    const int64_t millisecondi = InteroLimitato(Parametri.TempoMassimo * 60000.0, 0, kLimiteInteri);
    const QTime limite = QTime::fromMSecsSinceStartOfDay(int(millisecondi % 86400000));
    QString testo = TitoloOttimizzazione() + QStringLiteral(" - ") + DFT(QStringLiteral("Limitatori"))
        + QStringLiteral(": T=") + TestoOra(limite) + QStringLiteral(" C=")
        + FormattaNumero(10, false, Parametri.CoperturaOttimale) + u'%';
    if (Parametri.FissareMassimoProve)
        testo += QStringLiteral("  I=") + QString::number(InteroLimitato(Parametri.NumeroMassimoProve, -kLimiteInteri, kLimiteInteri));
    testo += QStringLiteral(" - ") + DFT(QStringLiteral("Taglio")) + QStringLiteral(": S=")
        + TestoLunghezza(Parametri.Spessore) + QStringLiteral(" L=") + TestoLunghezza(Parametri.MaxLarghezzaTaglio);
    if (ModoPannelli)
        testo += QStringLiteral(" H=") + TestoLunghezza(Parametri.MaxAltezzaTaglio);
    f.StatusBar1[2]->setText(testo + QStringLiteral(" °"));
}

void AggiornaIndicatoreModo(TForm1& f)
{
    // Qt resizes the window while building it: the width rule starts once
    // the first showing has restored the stored geometry.
    if (f.MisuraAttiva()) {
        // The indicator's own state: a window hidden for a moment must not
        // read as an indicator that was hidden.
        const rIndicatoreModo m = IndicatoreModo({!f.Label28->isHidden(), !f.Image2->isHidden()}, f.width());
        f.Label28->setVisible(m.Lettera);
        f.Image2->setVisible(m.Immagine);
    }
    f.Label28->setText(ModoBarre ? QStringLiteral(" L") : QStringLiteral(" R"));
    f.Label28->setToolTip(DFT(ModoBarre ? QStringLiteral("L'ottimizzazione attiva è quella \"Lineare\"")
                                        : QStringLiteral("L'ottimizzazione attiva è quella \"Rettangolare\"")));
    f.PosizionaPulsantiHelp();
}

void AggiornaTerminologia(TForm1& f)
{
    static QString singolare, plurale;
    if (singolare == Parametri.NomeSingolare && plurale == Parametri.NomePlurale)
        return;
    singolare = Parametri.NomeSingolare;
    plurale = Parametri.NomePlurale;
    NomiArticolo();
    ImpostaDidascalie(f);
    // The item column of both result tables is headed by the singular word.
    for (StringGrid* g : {f.Tabelle.Tagli, f.Tabelle.Totali})
        if (g && ColonneGriglie.ColRisArticolo < g->colCount())
            g->setCell(ColonneGriglie.ColRisArticolo, 0, ParoleArticolo.SingolareTradotto);
}

void ImpostaSchedaCorrente(TForm1& f, int scheda)
{
    SchedaAttuale = scheda;
    f.Dati1->setEnabled(scheda != 1);
}

int SchedaAttuale = 1;

void ImpostaVisibilitaHelp(TForm1& f)
{
    for (const char* nome : {"N30", "AssistenzaTelefonica1", "N28", "N31", "Livellosuperiore1", "Programma1",
                             "ImportaDatidallaVersionePrecedente1", "VideoCorsisuYouTube1"})
        if (QAction* a = f.findChild<QAction*>(QString::fromLatin1(nome)); a && !a->property("senzaComando").toBool())
            a->setVisible(true);
    const bool store = VersioneStore();
    for (const char* nome : {"Aggiornamentionline1", "ComeutilizzarlosuunachiavettaUSB1",
                             "ComedisinstallareilProgramma1"})
        if (QAction* a = f.findChild<QAction*>(QString::fromLatin1(nome)); a && !a->property("senzaComando").toBool())
            a->setVisible(!store);
}

} // namespace bralvo
