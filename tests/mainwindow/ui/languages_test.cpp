// The whole program in each language it offers besides Italian: the main
// window with every page, menu, pop-up and tool bar, a rectangular and a
// linear run, and then every command of the command table, each window it
// opens closed as soon as it is up. Every Italian text the translation was
// asked for and found no entry for in the language in force is recorded; the
// record must hold only the texts that stay Italian on purpose. A failure
// lists the missing texts by language, ready to be given their phrases in
// "Dizionario.dat".
#include "app/links.h"
#include "tests/mainwindow/program_start.h"
#include "widget_helpers.h"

#include "cutting/ui/availability_window.h"
#include "documents/ui/label_window.h"
#include "documents/ui/template_editor_window.h"
#include "foundation/ui/form_domand.h"
#include "foundation/ui/job_header_dialog.h"
#include "foundation/ui/mode_chooser.h"
#include "foundation/ui/qt_dialog_service.h"
#include "materials/ui/materials_window.h"
#include "reports/ui/text_report_window.h"
#include "settings/ui/parameters_window.h"

#include "foundation/dialog_service.h"
#include "foundation/translation.h"
#include "foundation/translation_record.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/command_table.h"
#include "mainwindow/tables.h"
#include "mainwindow/ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <list>
#include <map>

namespace bralvo {
namespace {

using test::ProgramStart;

// The long-lived windows the program creates beside the main window, and
// the materials window's hook, as the program's start installs them.
class FinestreDelProgramma {
public:
    FinestreDelProgramma()
    {
        ApriTabellaMateriali = [this](const QString& titolo, bool gestione, bool tutti) {
            return m_materiali.Apri(titolo, gestione, tutti);
        };
    }
    ~FinestreDelProgramma() { ApriTabellaMateriali = {}; }

private:
    TFormTabMat m_materiali;
    TFormAnteprimaSt m_anteprima;
    TFormRiepil m_riepilogo;
    TFormModPdP m_modelli;
};

// Texts that stay Italian in every language, each with its reason.
const std::map<QString, const char*> kRestanoItaliani = {
    {QStringLiteral("Bralvo"), "the program's name"},
};

// A program folder in the given language with the shipped dictionary, the
// links installed, and a user who cancels every question, chooser and
// dialog (the silent service: each is answered at once, and what it showed
// went through the translation).
void PreparaLingua(ProgramStart& p, int lingua)
{
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    p.MemorizzaLingua(lingua);
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRALVO_SOURCE_DIR "/resources/Dizionario.dat"),
                            p.percorso(QStringLiteral("Altri/Dizionario.dat"))));
    InstallaCollegamenti();
    setDialogService(nullptr);
}

// Closes every modal window and pop-up menu as soon as it is up: its texts
// were translated when it was built and shown. Walking, it first presses
// every button of each kind of the program's own windows once, so their
// error notices, questions and second pages speak too; a window a press
// opens is handled the same way, two levels deep at most.
class Chiusore {
public:
    explicit Chiusore(bool premiTasti = false) : m_premiTasti(premiTasti)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { this->passo(); });
        m_timer.start(5);
    }

private:
    // The buttons still to press in one window, and whether a press is under
    // way (a press may open a window of its own and wait for it).
    struct Tasti {
        QPointer<QWidget> finestra;
        QList<QPointer<QAbstractButton>> coda;
        bool inCorso = false;
    };

    void passo()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale)
            return;
        Tasti* t = tastiDi(modale);
        if (!t) {
            modale->close();
            return;
        }
        if (t->inCorso)
            return;
        while (!t->coda.isEmpty() && !(t->coda.front() && t->coda.front()->isVisible() && t->coda.front()->isEnabled()))
            t->coda.removeFirst();
        if (t->coda.isEmpty()) {
            modale->close();
            return;
        }
        // Pressed from a timer of its own, so this one still ticks while a
        // window the press opens is up.
        t->inCorso = true;
        QPointer<QAbstractButton> tasto = t->coda.takeFirst();
        QPointer<QWidget> finestra = modale;
        QTimer::singleShot(0, &m_timer, [this, tasto, finestra] {
            if (tasto)
                tasto->click();
            for (Tasti& altro : m_tasti)
                if (altro.finestra == finestra)
                    altro.inCorso = false;
        });
    }

    // The buttons of a window of the program met for the first time, two
    // windows deep at most; none for Qt's own windows or a kind seen before.
    Tasti* tastiDi(QWidget* finestra)
    {
        int aperte = 0;
        for (Tasti& t : m_tasti) {
            if (t.finestra == finestra)
                return &t;
            if (t.finestra && t.finestra->isVisible())
                ++aperte;
        }
        const QString tipo = QString::fromLatin1(finestra->metaObject()->className());
        if (!m_premiTasti || aperte >= 2 || tipo.startsWith(u'Q') || m_visitate.contains(tipo))
            return nullptr;
        m_visitate.insert(tipo);
        Tasti t;
        t.finestra = finestra;
        for (QAbstractButton* b : finestra->findChildren<QAbstractButton*>())
            t.coda << b;
        m_tasti.push_back(t);
        return &m_tasti.back();
    }

    QTimer m_timer;
    bool m_premiTasti;
    std::list<Tasti> m_tasti;
    QSet<QString> m_visitate;
};

// Opens a menu and every submenu in it, as the user browsing them would.
void apriMenu(QMenu* menu)
{
    emit menu->aboutToShow();
    menu->popup(QPoint(10, 10));
    QCoreApplication::processEvents();
    for (QAction* voce : menu->actions())
        if (voce->menu())
            apriMenu(voce->menu());
    menu->hide();
    emit menu->aboutToHide();
}

// A small job in the mode in force: two stock rows and three order rows.
void riempiTabelle(TForm1& f)
{
    const rColonneGriglie& c = ColonneGriglie;
    StringGrid& pan = f.StringGrid_pan;
    StringGrid& ord = f.StringGrid_ord;
    const char* stock[][5] = {{"1", "Truciolare", "MDF", "10", "2800"}, {"2", "Barra", "AL", "5", "6000"}};
    for (int r = 1; r <= 2; ++r) {
        for (int k = 0; k < 5; ++k)
            pan.setCell(k, r, QString::fromLatin1(stock[r - 1][k]));
        if (ModoPannelli)
            pan.setCell(c.ColPanMisura2, r, QStringLiteral("2070"));
    }
    const char* pezzi[][5] = {{"1", "Fianco", "MDF", "4", "600"}, {"2", "Ripiano", "MDF", "6", "560"},
                              {"3", "Traverso", "AL", "3", "1200"}};
    for (int r = 1; r <= 3; ++r) {
        for (int k = 0; k < 5; ++k)
            ord.setCell(k, r, QString::fromLatin1(pezzi[r - 1][k]));
        if (ModoPannelli)
            ord.setCell(c.ColOrdMisura2, r, QStringLiteral("400"));
    }
    ProgramStart::RunBreve();
}

void percorriFinestra(TForm1& f)
{
    for (int i = 0; i < f.PageControl1->count(); ++i) {
        f.PageControl1->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    for (QAction* a : f.menuBar()->actions())
        if (a->menu())
            apriMenu(a->menu());
    for (QMenu* m : f.findChildren<QMenu*>())
        if (!m->menuAction() || !f.menuBar()->actions().contains(m->menuAction()))
            apriMenu(m);
}

// Commands left out of the walk: they end the program or wait for a person
// outside the dialog service.
bool saltato(const QString& comando)
{
    return comando == QLatin1String("Esci1Click") || comando == QLatin1String("MettiinPausa1Click")
        || comando == QLatin1String("TestAutomatico1Click");
}

void eseguiComandi(TForm1& f)
{
    QSet<QString> fatti;
    for (const rVoceComando& v : TabellaComandi()) {
        const QString comando = QString::fromLatin1(v.Comando);
        if (v.Genere != rVoceComando::Tipo::Voce || comando.isEmpty() || saltato(comando))
            continue;
        const QString chiave = comando + u':' + QString::number(v.Etichetta);
        if (fatti.contains(chiave))
            continue;
        fatti.insert(chiave);
        EseguiComando(f, comando, v.Etichetta);
        QCoreApplication::processEvents();
    }
}

class Lingue : public ::testing::TestWithParam<int> {};

TEST_P(Lingue, EveryWindowMenuAndCommandHasItsTexts)
{
    const int lingua = GetParam();
    ProgramStart p;
    PreparaLingua(p, lingua);
    if (HasFatalFailure())
        return;
    RegistraFrasiMancanti(true);
    {
        Chiusore chiusore(true);
        for (const bool lineare : {false, true}) {
            ImpostaModoBarre(lineare);
            auto f = ProgramStart::Avvia();
            FinestreDelProgramma finestre;
            f->resize(1366, 740);
            riempiTabelle(*f);
            f->Standard1->trigger();
            QCoreApplication::processEvents();
            percorriFinestra(*f);
            eseguiComandi(*f);
            ProgramStart::Chiudi(*f);
        }
        ImpostaModoBarre(false);
        // The mode chooser of the first start and of "Cambia Modo": tests
        // answer it through the dialog service, so the walk never builds it.
        for (const int pagina : {PaginaLineare, PaginaRettangolare})
            TFormLinRct scelta(pagina);
    }
    QStringList mancanti;
    for (const QString& frase : FrasiMancanti())
        if (!kRestanoItaliani.count(frase))
            mancanti << frase;
    RegistraFrasiMancanti(false);
    setDialogService(nullptr);
    EXPECT_TRUE(mancanti.isEmpty()) << "language " << lingua << ": " << mancanti.size()
                                    << " texts without a translation:\n"
                                    << qPrintable(mancanti.join(u'\n'));
}

std::string nomeLingua(const ::testing::TestParamInfo<int>& i)
{
    static const char* const nomi[] = {"", "", "English", "Spanish", "French", "German"};
    return nomi[i.param];
}

INSTANTIATE_TEST_SUITE_P(QuattroLingue, Lingue, ::testing::Values(2, 3, 4, 5), nomeLingua);

// Pictures of the main window, the label window and its fields, the file
// window, the pages of the parameters window, the job-data dialog and a
// question in every language, for a look; only when BRALVO_SCREENSHOTS names
// a folder.
TEST(LinguePicture, MainLabelFileAndParameterWindows)
{
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (cartella.isEmpty())
        GTEST_SKIP() << "BRALVO_SCREENSHOTS not set";
    const std::pair<int, const char*> lingue[] = {{1, "it"}, {2, "en"}, {3, "es"}, {4, "fr"}, {5, "de"}};
    for (const auto& [lingua, sigla] : lingue) {
        ProgramStart p;
        PreparaLingua(p, lingua);
        if (HasFatalFailure())
            return;
        const QString nome = cartella + QStringLiteral("/lang_%1_").arg(QString::fromLatin1(sigla));
        std::unique_ptr<TForm1> f;
        {
            // The version box of the first activation is closed unseen.
            Chiusore chiusore;
            f = ProgramStart::Avvia();
            f->resize(1366, 740);
            riempiTabelle(*f);
            f->Standard1->trigger();
            QCoreApplication::processEvents();
        }
        FinestreDelProgramma finestre;
        f->grab().save(nome + QStringLiteral("main.png"));
        f->PageControl1->setCurrentIndex(0);
        QCoreApplication::processEvents();
        f->grab().save(nome + QStringLiteral("main_tables.png"));

        test::whenOpen<TFormStEtic>([&](TFormStEtic& w) {
            w.grab().save(nome + QStringLiteral("labels.png"));
            w.PageControl->setCurrentIndex(TFormStEtic::PagCampi);
            QCoreApplication::processEvents();
            w.grab().save(nome + QStringLiteral("labels_fields.png"));
            w.reject();
        });
        f->Etichette1->trigger();

        for (const int pagina : {10, 40, 41, 50, 51, 52, 60, 61, 62, 63, 70, 71, 80, 81, 82}) {
            test::whenOpen<TFormDatSys>([&](TFormDatSys& w) {
                if (w.MostraPagina(pagina)) {
                    QCoreApplication::processEvents();
                    w.grab().save(nome + QStringLiteral("parameters_%1.png").arg(pagina));
                }
                w.reject();
            });
            ApriParametri(1);
        }

        test::whenOpen<TFormDatCom>([&](TFormDatCom& w) {
            w.grab().save(nome + QStringLiteral("job_data.png"));
            auto* data = w.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
            data->calendarWidget()->setSelectedDate(QDate(2026, 3, 15));
            data->calendarWidget()->resize(data->calendarWidget()->sizeHint());
            data->calendarWidget()->grab().save(nome + QStringLiteral("job_data_calendar.png"));
            w.reject();
        });
        DatiCommessa();

        test::whenOpen<TFormDomand>([&](TFormDomand& w) {
            w.grab().save(nome + QStringLiteral("question.png"));
            w.reject();
        });
        mostraDomanda(DFT(QStringLiteral("Salvataggio")),
                      DFT(QStringLiteral("Vuoi salvare le modifiche fatte sul piano di taglio attivo")), true, true);

        QtDialogService qt;
        test::whenOpen<QFileDialog>([&](QFileDialog& w) {
            w.resize(800, 500);
            w.setViewMode(QFileDialog::Detail);
            QCoreApplication::processEvents();
            w.grab().save(nome + QStringLiteral("file.png"));
            w.reject();
        });
        qt.chooseOpenFile(QStringLiteral("Apri"), p.dati(QString()), QString(), QStringLiteral("Commesse (*.ord)"));

        ProgramStart::Chiudi(*f);
        setDialogService(nullptr);
    }
}

} // namespace
} // namespace bralvo
