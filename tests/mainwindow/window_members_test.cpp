// Every pointer member of a window class starts as nullptr. A window's
// controls are made by its constructor, but Qt already sends events (to event
// filters, to overridden handlers) while the constructor runs; a handler that
// compares or tests a member made later read an uninitialised pointer. The
// main window did so with its mode letter at every start. A sanitizer only
// shows such a read when the stray value happens to be followed, so the rule
// is checked on the declarations of every window header instead.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

struct Classe {
    QString file;
    QString base;
    QStringList membri; // pointer members declared without an initialiser, with their line
};

// The classes of a header with their first base and the pointer members
// declared at the top level of their body without an initialiser.
void LeggiClassi(const QString& file, const QString& relativo, QMap<QString, Classe>& classi)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return;
    static const QRegularExpression testata(QStringLiteral(R"(^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*public\s+([\w:]+))"));
    static const QRegularExpression membro(
        QStringLiteral(R"(^\s*(?:const\s+)?[A-Za-z_][\w:<>]*\s*\*\s*(?:const\s+)?\w+\s*(?:\[[^\]]*\])?\s*[;,])"));
    const QStringList righe = QString::fromUtf8(f.readAll()).split(u'\n');
    QString corrente;
    int livelloClasse = -1, livello = 0;
    for (int i = 0; i < righe.size(); ++i) {
        QString codice = righe[i];
        codice.remove(QRegularExpression(QStringLiteral("//.*$")));
        const auto t = testata.match(codice);
        if (t.hasMatch() && livelloClasse < 0) {
            corrente = t.captured(1);
            classi[corrente] = {relativo, t.captured(2).section(u':', -1), {}};
            livelloClasse = livello + 1;
        } else if (livelloClasse >= 0 && livello == livelloClasse && membro.match(codice).hasMatch()
                   && !codice.contains(QStringLiteral("static")) && !codice.contains(u'(')) {
            classi[corrente].membri << QStringLiteral("%1:%2: %3").arg(relativo).arg(i + 1).arg(righe[i].trimmed());
        }
        for (QChar c : codice) {
            if (c == u'{') {
                ++livello;
            } else if (c == u'}') {
                --livello;
                if (livelloClasse >= 0 && livello < livelloClasse)
                    livelloClasse = -1;
            }
        }
    }
}

bool Finestra(const QString& nome, const QMap<QString, Classe>& classi, int profondita = 0)
{
    static const QSet<QString> basiQt = {"QWidget", "QDialog", "QMainWindow", "QFrame", "QLabel", "QScrollArea",
                                         "QAbstractScrollArea", "QTableView", "QHeaderView"};
    if (basiQt.contains(nome))
        return true;
    const auto c = classi.find(nome);
    return c != classi.end() && profondita < 10 && Finestra(c->base, classi, profondita + 1);
}

TEST(WindowMembers, EveryPointerMemberOfAWindowHasAnInitialiser)
{
    const QString radice = QStringLiteral(BRALVO_SOURCE_DIR);
    QMap<QString, Classe> classi;
    int intestazioni = 0;
    for (const char* cartella : {"app", "cutting", "documents", "exchange", "foundation", "mainwindow", "materials",
                                 "reports", "settings", "tests/support"}) {
        QDirIterator it(radice + u'/' + QLatin1String(cartella), {QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            LeggiClassi(file, file.mid(radice.size() + 1), classi);
            ++intestazioni;
        }
    }
    ASSERT_GT(intestazioni, 50) << "the source folder " << radice.toStdString() << " was not found";
    QStringList senza;
    int finestre = 0;
    for (auto c = classi.cbegin(); c != classi.cend(); ++c)
        if (Finestra(c.key(), classi)) {
            ++finestre;
            senza << c->membri;
        }
    EXPECT_GT(finestre, 30);
    EXPECT_TRUE(senza.isEmpty()) << senza.join(u'\n').toStdString();
}

} // namespace
