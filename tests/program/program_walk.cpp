// Walks over the main window's commands as a person can reach them (see program_walk.h).
#include "program_walk.h"

#include "foundation/access_control.h"
#include "mainwindow/command_table.h"
#include "mainwindow/shell_rules.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/window_captions.h"
#include "widget_helpers.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace bralvo::test {

QStringList VociFuoriRegola(TForm1& f)
{
    const QHash<QString, rStatoComando> regole = StatoComandi(StatoInterfaccia(f));
    QStringList fuori;
    for (const rVoceComando& v : TabellaComandi()) {
        if (v.Genere != rVoceComando::Tipo::Voce || !*v.Comando)
            continue;
        const QString nome = QString::fromLatin1(v.Nome);
        const QString comando = QString::fromLatin1(v.Comando);
        if (!ComandoDisponibile(comando))
            continue;
        // The recent plans show one item a plan; the pause comes with access
        // control: rules of their own, outside the table of rules.
        if (comando == QLatin1String("RCN1Click"))
            continue;
        const auto regola = regole.constFind(nome);
        bool atteso = regola == regole.constEnd() || regola->Visibile;
        if (comando == QLatin1String("MettiinPausa1Click"))
            atteso = ControlloAccessiAttivo();
        auto* a = f.findChild<QAction*>(nome);
        if (!a)
            fuori << nome + QStringLiteral(" (") + comando + QStringLiteral("): missing");
        else if (a->isVisible() != atteso)
            fuori << nome + QStringLiteral(" (") + comando + QStringLiteral(")")
                      + (atteso ? QStringLiteral(": hidden") : QStringLiteral(": shown"));
    }
    return fuori;
}

int DialoghiRifiutati::question(const QString& title, const QString& text, bool, bool cancel)
{
    mostrati << QStringLiteral("question: ") + title + u'|' + text;
    return cancel && !scartaModifiche ? 0 : 2;
}

void DialoghiRifiutati::notice(const QString& title, const QString& text)
{
    mostrati << QStringLiteral("notice: ") + title + u'|' + text;
}

void DialoghiRifiutati::messageBox(const QString& text) { mostrati << QStringLiteral("message: ") + text; }

bool DialoghiRifiutati::confirm(const QString& text)
{
    mostrati << QStringLiteral("confirm: ") + text;
    return false;
}

int DialoghiRifiutati::confirmOkNoCancel(const QString& text)
{
    mostrati << QStringLiteral("confirm3: ") + text;
    return scartaModifiche ? 2 : 0;
}

void DialoghiRifiutati::errorBox(const QString& text)
{
    mostrati << QStringLiteral("error: ") + text;
    errori << text;
}

bool DialoghiRifiutati::openDocument(const QString& path)
{
    mostrati << QStringLiteral("document: ") + path;
    return true;
}

bool DialoghiRifiutati::exploreFolder(const QString& folder)
{
    mostrati << QStringLiteral("folder: ") + folder;
    return true;
}

bool DialoghiRifiutati::openWebPage(const QString& address)
{
    mostrati << QStringLiteral("web page: ") + address;
    return true;
}

bool DialoghiRifiutati::startProgram(const QString& program, const QString&)
{
    mostrati << QStringLiteral("program: ") + program;
    return true;
}

namespace {

QString Descrizione(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" \"") + w->windowTitle() + u'"';
}

// The boxes a person can type into and the tables of a window, in its own
// area (not those of windows it holds): line boxes, text boxes, spin and
// date boxes, editable combo boxes.
QList<QPointer<QWidget>> CampiModificabili(QWidget& finestra)
{
    QList<QPointer<QWidget>> campi;
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        if (w->window() != &finestra || !w->isVisibleTo(&finestra) || !w->isEnabled())
            continue;
        bool modificabile = false;
        if (const auto* riga = qobject_cast<QLineEdit*>(w)) {
            // The line box of a spin or combo box gets its keys through it.
            const QWidget* sopra = w->parentWidget();
            modificabile = !riga->isReadOnly() && !qobject_cast<const QAbstractSpinBox*>(sopra)
                        && !qobject_cast<const QComboBox*>(sopra);
        } else if (const auto* testo = qobject_cast<QTextEdit*>(w)) {
            modificabile = !testo->isReadOnly();
        } else if (const auto* testo = qobject_cast<QPlainTextEdit*>(w)) {
            modificabile = !testo->isReadOnly();
        } else if (const auto* numero = qobject_cast<QAbstractSpinBox*>(w)) {
            modificabile = !numero->isReadOnly();
        } else if (const auto* scelta = qobject_cast<QComboBox*>(w)) {
            modificabile = scelta->isEditable();
        } else {
            modificabile = qobject_cast<QTableView*>(w) != nullptr;
        }
        if (modificabile)
            campi << w;
    }
    return campi;
}

// The keys a person presses out of habit in a box or a table, whatever the
// window: paste with nothing on the clipboard and with a row of text, copy,
// cut, undo, select all, Delete and Insert. Nothing on the clipboard is
// data without a single format, as X hands it out while no program owns the
// clipboard (a cleared clipboard of the test platform has no data at all,
// which the text boxes pass over).
enum class Appunti { Vuoti, ConTesto, ComeSono };
struct TastoAbituale {
    Qt::Key tasto;
    Qt::KeyboardModifiers modificatori;
    Appunti appunti;
};
const TastoAbituale kTastiAbituali[] = {
    {Qt::Key_V, Qt::ControlModifier, Appunti::Vuoti},
    {Qt::Key_V, Qt::ControlModifier, Appunti::ConTesto},
    {Qt::Key_C, Qt::ControlModifier, Appunti::ComeSono},
    {Qt::Key_X, Qt::ControlModifier, Appunti::ComeSono},
    {Qt::Key_Z, Qt::ControlModifier, Appunti::ComeSono},
    {Qt::Key_A, Qt::ControlModifier, Appunti::ComeSono},
    {Qt::Key_Delete, Qt::NoModifier, Appunti::ComeSono},
    {Qt::Key_Insert, Qt::NoModifier, Appunti::ComeSono},
};

// The middle click in the box, which pastes X's selection, while no
// program owns the selection (a new display, or the program that selected
// has closed). A platform without a selection has nothing to paste.
void ClicCentrale(QWidget& campo)
{
    QClipboard* appunti = QGuiApplication::clipboard();
    if (appunti->supportsSelection())
        appunti->clear(QClipboard::Selection);
    if (QWidget* dove = SottoIlMouse(campo))
        QTest::mouseClick(dove, Qt::MiddleButton);
}

// Sends the habit keys to every box and table of the window, each made the
// focus first as a click makes it, then the middle click; a key that opens
// a window of its own leaves it to be closed as any other. The window's
// data may change: the walk cancels or closes it after.
void TastiAbituali(QWidget& finestra)
{
    const QPointer<QWidget> f(&finestra);
    for (const QPointer<QWidget>& campo : CampiModificabili(finestra)) {
        for (const TastoAbituale& t : kTastiAbituali) {
            if (!f || !f->isVisible() || !campo || !campo->isVisible() || !campo->isEnabled())
                break;
            if (t.appunti == Appunti::Vuoti)
                QGuiApplication::clipboard()->setMimeData(new QMimeData);
            else if (t.appunti == Appunti::ConTesto)
                QGuiApplication::clipboard()->setText(QStringLiteral("Anta\t2\t715"));
            campo->setFocus(Qt::MouseFocusReason);
            // The key reaches the focused control (a cell's editor, say), as
            // a person's key does.
            QWidget* dove = QApplication::focusWidget();
            if (!dove || (dove != campo && !campo->isAncestorOf(dove)))
                dove = campo;
            QTest::keyClick(dove, t.tasto, t.modificatori);
        }
        if (f && f->isVisible() && campo && campo->isVisible() && campo->isEnabled())
            ClicCentrale(*campo);
    }
}

// Closes whatever a command leaves open in front of the main window: modal
// windows, pop-up menus, and windows it opened beside it. Every window gets
// the habit keys in its boxes and tables first.
class Chiudifinestre final : public QObject {
public:
    Chiudifinestre(TForm1& f, QStringList& aperte, DialoghiRifiutati& rifiuti)
        : m_f(f)
        , m_aperte(aperte)
        , m_rifiuti(rifiuti)
    {
        m_timer.setInterval(30);
        connect(&m_timer, &QTimer::timeout, this, [this] { chiudi(); });
        m_timer.start();
    }

    void chiudi()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale)
            return;
        const QString descrizione = Descrizione(modale);
        if (!m_aperte.contains(m_comando + QStringLiteral(": ") + descrizione))
            m_aperte << m_comando + QStringLiteral(": ") + descrizione;
        if (!m_conTasti.contains(modale)) {
            // The keys go from an event of their own, not from this timer's:
            // a window a key opens has its own loop, in which this timer
            // must run to close it.
            m_conTasti.insert(modale);
            m_tastiInCorso.insert(modale);
            connect(modale, &QObject::destroyed, this, [this, modale] {
                m_conTasti.remove(modale);
                m_tastiInCorso.remove(modale);
                m_tentativi.remove(modale);
            });
            QTimer::singleShot(0, this, [this, modale, finestra = QPointer<QWidget>(modale)] {
                if (finestra)
                    TastiAbituali(*finestra);
                m_tastiInCorso.remove(modale);
            });
            return;
        }
        if (m_tastiInCorso.contains(modale))
            return;
        // A window that will not close (it asks, and the answer keeps it
        // open) is hidden, which ends its loop, after a few tries.
        const int tentativo = ++m_tentativi[modale];
        if (tentativo > 20) {
            ADD_FAILURE() << m_comando.toStdString() << ": " << descrizione.toStdString() << " does not close";
            modale->hide();
        } else if (tentativo == 1) {
            // Escape reaches the window's focused control, as a person's key.
            QWidget* fuoco = modale->focusWidget();
            scartando([&] { QTest::keyClick(fuoco && modale->isAncestorOf(fuoco) ? fuoco : modale, Qt::Key_Escape); });
        } else if (auto* dialogo = qobject_cast<QDialog*>(modale)) {
            scartando([&] { dialogo->reject(); });
        } else {
            scartando([&] { modale->close(); });
        }
    }

    // Windows left open beside the main window once the command returned.
    void chiudiAccanto()
    {
        // The keys may open and close windows: each is looked at again
        // before its turn.
        QList<QPointer<QWidget>> accanto;
        for (QWidget* w : QApplication::topLevelWidgets())
            accanto << w;
        for (const QPointer<QWidget>& w : accanto) {
            if (!w || w == &m_f || !w->isVisible() || qobject_cast<QMenu*>(w.data()))
                continue;
            m_aperte << m_comando + QStringLiteral(": ") + Descrizione(w) + QStringLiteral(" (beside)");
            TastiAbituali(*w);
            QApplication::processEvents();
            if (w)
                scartando([&] { w->close(); });
        }
    }

    // A new command: the windows it opens, the ones that live on between
    // commands too, are opened anew, to get their keys and be closed as a
    // person closes them.
    void nuovoComando(const QString& comando)
    {
        m_comando = comando;
        m_conTasti.clear();
        m_tentativi.clear();
    }

    QString m_comando;

private:
    // Closes the window as chiudere does, dropping what the habit keys
    // changed in it: a question on the way that offers "Annulla" is
    // answered "No".
    void scartando(const std::function<void()>& chiudere)
    {
        m_rifiuti.scartaModifiche = true;
        chiudere();
        m_rifiuti.scartaModifiche = false;
    }

    TForm1& m_f;
    QStringList& m_aperte;
    DialoghiRifiutati& m_rifiuti;
    QTimer m_timer;
    QHash<QWidget*, int> m_tentativi;
    QSet<QWidget*> m_conTasti;      // windows that had their habit keys
    QSet<QWidget*> m_tastiInCorso;  // ... and those still getting them
};

// The commands the walk leaves to steps of their own.
bool Escluso(const QString& comando)
{
    return comando == QLatin1String("Esci1Click") // ends the program
        || comando == QLatin1String("OttLineareRettangolare1Click"); // switches the mode
}

} // namespace

EsitoGiro GiroDeiComandi(TForm1& f, const std::function<void()>& ripristina)
{
    EsitoGiro esito;
    DialogService* prima = &dialogs();
    DialoghiRifiutati rifiuti;
    setDialogService(&rifiuti);
    Chiudifinestre chiudi(f, esito.finestre, rifiuti);
    QSet<QString> fatti;
    // The automatic test replaces the whole job with one of its own: it
    // comes last, so every other command works on the job in hand.
    std::vector<rVoceComando> righe = TabellaComandi();
    std::stable_partition(righe.begin(), righe.end(), [](const rVoceComando& v) {
        return std::string_view(v.Comando) != "TestAutomatico1Click";
    });
    const auto pronta = [](const QAction* a) { return a && a->isVisible() && a->isEnabled(); };
    QSet<const QAction*> allInizio;
    for (const QAction* a : f.findChildren<QAction*>())
        if (pronta(a))
            allInizio.insert(a);
    for (const rVoceComando& v : righe) {
        if (v.Genere != rVoceComando::Tipo::Voce || !*v.Comando)
            continue;
        const QString comando = QString::fromLatin1(v.Comando);
        const QString chiave = comando + u':' + QString::number(v.Etichetta);
        if (Escluso(comando) || fatti.contains(chiave))
            continue;
        auto* a = f.findChild<QAction*>(QString::fromLatin1(v.Nome));
        if (!pronta(a) && ripristina && allInizio.contains(a)) {
            ripristina();
            QApplication::processEvents();
        }
        if (!pronta(a))
            continue;
        fatti.insert(chiave);
        chiudi.nuovoComando(QString::fromLatin1(v.Nome) + u'/' + chiave);
        const qsizetype errori = rifiuti.errori.size();
        // What an earlier command copied (the totals table) is no input for
        // the paste commands of the tables.
        QApplication::clipboard()->clear();
        a->trigger();
        QApplication::processEvents();
        chiudi.chiudiAccanto();
        esito.eseguiti << chiave;
        for (qsizetype i = errori; i < rifiuti.errori.size(); ++i)
            esito.errori << chiudi.m_comando + QStringLiteral(": ") + rifiuti.errori.at(i);
        if (!f.isVisible() || f.Chiusa()) {
            esito.chiusa << chiave;
            break;
        }
    }
    setDialogService(prima);
    return esito;
}

} // namespace bralvo::test
