// Walks over the main window's commands as a person can reach them (see program_walk.h).
#include "program_walk.h"

#include "foundation/access_control.h"
#include "mainwindow/command_table.h"
#include "mainwindow/shell_rules.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/window_captions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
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
    return cancel ? 0 : 2;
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
    return 0;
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

// Closes whatever a command leaves open in front of the main window: modal
// windows, pop-up menus, and windows it opened beside it.
class Chiudifinestre final : public QObject {
public:
    Chiudifinestre(TForm1& f, QStringList& aperte)
        : m_f(f)
        , m_aperte(aperte)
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
        // A window that will not close (it asks, and the answer keeps it
        // open) is hidden, which ends its loop, after a few tries.
        const int tentativo = ++m_tentativi[modale];
        if (tentativo > 20) {
            ADD_FAILURE() << m_comando.toStdString() << ": " << descrizione.toStdString() << " does not close";
            modale->hide();
        } else if (tentativo == 1) {
            // Escape reaches the window's focused control, as a person's key.
            QWidget* fuoco = modale->focusWidget();
            QTest::keyClick(fuoco && modale->isAncestorOf(fuoco) ? fuoco : modale, Qt::Key_Escape);
        } else if (auto* dialogo = qobject_cast<QDialog*>(modale)) {
            dialogo->reject();
        } else {
            modale->close();
        }
    }

    // Windows left open beside the main window once the command returned.
    void chiudiAccanto()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &m_f && w->isVisible() && !qobject_cast<QMenu*>(w)) {
                m_aperte << m_comando + QStringLiteral(": ") + Descrizione(w) + QStringLiteral(" (beside)");
                w->close();
            }
    }

    QString m_comando;

private:
    TForm1& m_f;
    QStringList& m_aperte;
    QTimer m_timer;
    QHash<QWidget*, int> m_tentativi;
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
    Chiudifinestre chiudi(f, esito.finestre);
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
        chiudi.m_comando = QString::fromLatin1(v.Nome) + u'/' + chiave;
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
