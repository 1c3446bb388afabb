// The main window's controls: the menus, items and tool-bar buttons built
// from the command table, the pages by their tag, the Help page's buttons,
// and the window-wide state the rest of the program reads (the window of
// the run, the closing flags, the main menus, the pause). What the window's
// construction and events set going lives in window_life.cpp.
#include "mainwindow/ui/main_window.h"

#include "mainwindow/command_pictures.h"
#include "mainwindow/command_table.h"
#include "mainwindow/shell_rules.h"

#include "foundation/access_control.h"
#include "foundation/ui/pictures.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <vector>

namespace bralvo {

TForm1* Form1 = nullptr;
bool ChiusuraInCorso = false;
bool ChiusuraDelProgramma = false;

namespace {

constexpr int kSchedaHelp = 4;

// The kinds of the Ottimizza menu and the two views of the Piano di taglio
// menu are shown indented by these fixed, untranslated prefixes.
constexpr const char* kRientroTipi = "\"          \"   ";
constexpr const char* kRientroViste = "      \"        ";

// Whether an item may act: it and every menu above it are enabled. Qt still
// fires the key of an item inside a disabled menu.
bool voceAttiva(const QAction* a)
{
    if (!a->isEnabled() || !a->isVisible())
        return false;
    for (QObject* o = a->parent(); o; o = o->parent())
        if (const auto* m = qobject_cast<const QMenu*>(o); m && !m->menuAction()->isEnabled())
            return false;
    return true;
}

QString prefissoStile(rVoceComando::Stile stile)
{
    switch (stile) {
    case rVoceComando::Stile::RientroTipi: return QString::fromLatin1(kRientroTipi);
    case rVoceComando::Stile::RientroViste: return QString::fromLatin1(kRientroViste);
    default: return {};
    }
}

void proprieta(QObject* o, const rVoceComando& v)
{
    o->setObjectName(QString::fromLatin1(v.Nome));
    if (v.Aspetto != rVoceComando::Stile::Calcolata)
        o->setProperty(ProprietaDidascalia, QString::fromUtf8(v.Didascalia));
    o->setProperty(ProprietaPrefisso, prefissoStile(v.Aspetto));
    o->setProperty(ProprietaSpaziata, v.Aspetto == rVoceComando::Stile::Spaziata);
    if (*v.Suggerimento)
        o->setProperty(ProprietaSuggerimento, QString::fromUtf8(v.Suggerimento));
    o->setProperty(ProprietaComando, QString::fromLatin1(v.Comando));
}

} // namespace

QAction* TForm1::creaVoce(QWidget* contenitore, const rVoceComando& v)
{
    auto* a = new QAction(QString::fromUtf8(v.Didascalia), contenitore);
    proprieta(a, v);
    a->setIcon(Figura(FiguraComponente(a->objectName())));
    if (*v.Tasto && v.Dove == rVoceComando::Luogo::MenuPrincipale) {
        a->setShortcut(QKeySequence(QString::fromLatin1(v.Tasto), QKeySequence::PortableText));
        a->setShortcutContext(Qt::WindowShortcut);
    } else if (*v.Tasto) {
        // A key is owned by one action only: the twin shows it.
        a->setProperty(ProprietaTasto, QKeySequence(QString::fromLatin1(v.Tasto), QKeySequence::PortableText)
                                           .toString(QKeySequence::NativeText));
        a->setText(a->text() + u'\t' + a->property(ProprietaTasto).toString());
    }
    contenitore->addAction(a);
    const QString comando = QString::fromLatin1(v.Comando);
    const int etichetta = v.Etichetta;
    connect(a, &QAction::triggered, this, [this, a, comando, etichetta] {
        if (voceAttiva(a))
            EseguiComando(*this, comando, etichetta);
    });
    return a;
}

void TForm1::creaMenuComandi(rVoceComando::Luogo dove)
{
    QMenuBar* barra = menuBar();
    std::vector<QMenu*> livelli(4, nullptr);
    for (const rVoceComando& v : TabellaComandi()) {
        if (v.Dove != dove)
            continue;
        if (v.Genere == rVoceComando::Tipo::Voce) {
            creaVoce(livelli[size_t(v.Livello - 1)], v);
            continue;
        }
        if (v.Genere == rVoceComando::Tipo::Separatore) {
            livelli[size_t(v.Livello - 1)]->addSeparator()->setObjectName(QString::fromLatin1(v.Nome));
            continue;
        }
        auto* m = new QMenu(QString::fromUtf8(v.Didascalia), v.Livello == 0 ? static_cast<QWidget*>(this)
                                                                             : livelli[size_t(v.Livello - 1)]);
        proprieta(m, v);
        m->menuAction()->setObjectName(QString::fromLatin1(v.Nome) + QStringLiteral("_voce"));
        if (v.Livello == 0 && dove == rVoceComando::Luogo::MenuPrincipale)
            barra->addMenu(m);
        else if (v.Livello > 0)
            livelli[size_t(v.Livello - 1)]->addMenu(m);
        livelli[size_t(v.Livello)] = m;
    }
}

void TForm1::creaBarra(QToolBar* barra, rVoceComando::Luogo dove)
{
    for (const rVoceComando& v : TabellaComandi()) {
        if (v.Dove != dove)
            continue;
        QAction* a = nullptr;
        if (v.Genere != rVoceComando::Tipo::Tendina) {
            a = creaVoce(barra, v);
        } else {
            // A drop-down button opens its pop-up menu under it.
            a = new QAction(QString::fromUtf8(v.Didascalia), barra);
            proprieta(a, v);
            a->setIcon(Figura(FiguraComponente(a->objectName())));
            a->setProperty(ProprietaComando, QString());
            a->setMenu(findChild<QMenu*>(QString::fromLatin1(v.Comando)));
            barra->addAction(a);
        }
        // The button keeps the component's name, so that the page can reach
        // it as the widget it lays out.
        if (auto* pulsante = qobject_cast<QToolButton*>(barra->widgetForAction(a))) {
            pulsante->setObjectName(a->objectName());
            if (v.Genere == rVoceComando::Tipo::Tendina)
                pulsante->setPopupMode(QToolButton::InstantPopup);
        }
    }
}

void TForm1::PosizionaPulsantiHelp()
{
    if (!Panel16)
        return;
    const int cima = CimaPulsantiHelp(Panel16->height(), BitBtn_Tele->sizeHint().height());
    for (QPushButton* b : {BitBtn_Tele, BitBtn_Man})
        b->resize(b->sizeHint());
    BitBtn_Tele->move(Panel16->width() - MargineLateralePulsantiHelp - BitBtn_Tele->width(), cima);
    BitBtn_Man->move(MargineLateralePulsantiHelp, cima);
    BitBtn_Tele->raise();
    BitBtn_Man->raise();
}

QString TForm1::PrimoArgomento() const { return m_argomenti.isEmpty() ? QString() : m_argomenti.first(); }

QWidget* TForm1::Scheda(int tag) const
{
    switch (tag) {
    case 1: return TabSheet1_Dat;
    case 2: return TabSheet2_Tagl;
    case 3: return TabSheet3_Tot;
    case 4: return TabSheet4_Help;
    default: return nullptr;
    }
}

int TForm1::SchedaCorrente() const { return PageControl1->currentIndex() + 1; }

bool TForm1::SchedaVisibile(int tag) const
{
    const int indice = PageControl1->indexOf(Scheda(tag));
    return indice >= 0 && PageControl1->isTabVisible(indice);
}

void TForm1::MostraScheda(int tag, bool visibile)
{
    const int indice = PageControl1->indexOf(Scheda(tag));
    if (indice >= 0)
        PageControl1->setTabVisible(indice, visibile);
}

void TForm1::AttivaScheda(int tag)
{
    if (SchedaVisibile(tag))
        PageControl1->setCurrentWidget(Scheda(tag));
}

QToolButton* PulsanteBarra(const QToolBar* barra, const char* nome)
{
    // The tool bar names each button after its row.
    return barra->findChild<QToolButton*>(QString::fromLatin1(nome), Qt::FindDirectChildrenOnly);
}

void AbilitaMenuPrincipali(TForm1& f, bool attivi)
{
    for (QMenu* m : {f.File1, f.Ottimizza1, f.Progetto1, f.Utilit1})
        m->menuAction()->setEnabled(attivi);
}

void ChiudiSenzaDomande(TForm1& f)
{
    ChiusuraDelProgramma = true;
    f.close();
}

void MettiInPausa(TForm1& f)
{
    const int scheda = f.SchedaCorrente();
    f.AttivaScheda(kSchedaHelp);
    AbilitaMenuPrincipali(f, false);
    if (LoginUtente(true))
        AbilitaMenuPrincipali(f, true);
    else
        ChiudiSenzaDomande(f);
    f.AttivaScheda(scheda);
}

void MostraVocePausa(TForm1& f) { f.MettiinPausa1->setVisible(ControlloAccessiAttivo()); }

} // namespace bralvo
