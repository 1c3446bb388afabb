// The program's links installed as the program installs them: every hook a
// header declares is listed, every hook between subsystems is set before any
// window exists, and a main window made after that offers, at its first
// showing with no plan reopened, every command those hooks carry.
#include "app/links.h"

#include "scripted_dialogs.h"
#include "tests/mainwindow/program_start.h"
#include "widget_helpers.h"

#include "foundation/links_registry.h"
#include "foundation/settings_files.h"
#include "mainwindow/ui/main_window.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

using test::ProgramStart;

// The text of a header without its comments.
QString SenzaCommenti(QString testo)
{
    static const QRegularExpression commenti(QStringLiteral(R"(//[^\n]*|/\*.*?\*/)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    return testo.remove(commenti);
}

// The names of the hooks the headers declare: every `extern` of a
// std::function, of a name given to a std::function or a function pointer
// by `using`, or of a function pointer, however the declaration is spread
// over lines. `testi` are the headers' texts.
QStringList HookDichiarati(const QStringList& testi)
{
    static const QRegularExpression alias(
        QStringLiteral(R"(\busing\s+(\w+)\s*=\s*(?:std::function\s*<|[^;{}]*\(\s*\*\s*\)\s*\())"));
    static const QRegularExpression funzione(QStringLiteral(R"(\bextern\s+std::function\s*<)"));
    static const QRegularExpression puntatore(QStringLiteral(R"(\bextern\s+[\w:<>*&\s]+?\(\s*\*\s*(\w+)\s*\)\s*\()"));
    QStringList tipi;
    for (const QString& testo : testi)
        for (auto m = alias.globalMatch(SenzaCommenti(testo)); m.hasNext();)
            tipi << m.next().captured(1);
    const QString nomiTipi = tipi.isEmpty() ? QStringLiteral("$^") : tipi.join(u'|');
    const QRegularExpression conTipo(QStringLiteral(R"(\bextern\s+(?:const\s+)?(?:%1)\s+(\w+)\s*;)").arg(nomiTipi));

    QStringList nomi;
    for (const QString& grezzo : testi) {
        const QString testo = SenzaCommenti(grezzo);
        for (auto m = funzione.globalMatch(testo); m.hasNext();) {
            // The name follows the `>` that closes the function's type.
            const auto inizio = m.next();
            int livello = 1;
            qsizetype i = inizio.capturedEnd();
            for (; i < testo.size() && livello > 0; ++i) {
                if (testo[i] == u'<')
                    ++livello;
                else if (testo[i] == u'>')
                    --livello;
            }
            static const QRegularExpression nome(QStringLiteral(R"(^\s*(\w+)\s*;)"));
            const auto n = nome.match(testo.mid(i));
            if (n.hasMatch())
                nomi << n.captured(1);
        }
        for (auto m = puntatore.globalMatch(testo); m.hasNext();)
            nomi << m.next().captured(1);
        for (auto m = conTipo.globalMatch(testo); m.hasNext();)
            nomi << m.next().captured(1);
    }
    return nomi;
}

// The headers of the program's libraries (not the tests' nor the bench's).
QStringList TestiIntestazioni()
{
    QStringList testi;
    const QString radice = QStringLiteral(BRALVO_SOURCE_DIR);
    QDirIterator it(radice, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relativo = QDir(radice).relativeFilePath(file);
        if (relativo.startsWith(QLatin1String("tests/")) || relativo.startsWith(QLatin1String("bench/"))
            || relativo.startsWith(QLatin1String("build")) || relativo.startsWith(u'.'))
            continue;
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            testi << QString::fromUtf8(f.readAll());
    }
    return testi;
}

// The declarations are read as the compiler reads them: spread over lines,
// through a name given by `using`, as function pointers; comments and
// other externs are not hooks.
TEST(ProgramLinks, HookDeclarationsAreReadWhateverTheirForm)
{
    struct Caso {
        const char* testo;
        QStringList attesi;
    };
    const std::vector<Caso> casi = {
        {"extern std::function<void()> Uno;", {"Uno"}},
        {"extern std::function<bool(const StringGrid& g, int a,\n    const QString& t)>\n    Due;", {"Due"}},
        {"extern std::function<std::unique_ptr<X>(std::vector<int>)> Tre;", {"Tre"}},
        {"using TipoFn = std::function<bool(int)>;\nextern TipoFn Quattro;", {"Quattro"}},
        {"using Puntatore = int64_t (*)(Modello& m);\nextern Puntatore Cinque;", {"Cinque"}},
        {"extern void (*Sei)(int passo);", {"Sei"}},
        {"// extern std::function<void()> Commentato;\n/* extern std::function<void()> Anche; */", {}},
        {"extern int Numero;\nextern QString Testo;\nextern rRecord Record;", {}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(HookDichiarati({QString::fromUtf8(c.testo)}), c.attesi) << c.testo;
}

// Every hook as a new process has it while a test runs, and again after it,
// so the links of one test do not reach the next.
class CollegamentiDaCapo {
public:
    CollegamentiDaCapo() { RipristinaCollegamenti(); }
    ~CollegamentiDaCapo() { RipristinaCollegamenti(); }
    CollegamentiDaCapo(const CollegamentiDaCapo&) = delete;
    CollegamentiDaCapo& operator=(const CollegamentiDaCapo&) = delete;
};

// Every hook there is, whichever library declares it: each hook a header
// declares is in the list of the program's links or in that of the hooks
// that are no links; the links the program cannot answer by itself start
// empty, and the one function sets them all.
TEST(ProgramLinks, EveryDeclaredLinkIsListedAndInstalledByTheOneFunction)
{
    CollegamentiDaCapo c;
    const QStringList dichiarati = HookDichiarati(TestiIntestazioni());
    ASSERT_TRUE(dichiarati.contains(QStringLiteral("ApriTabellaMateriali"))) << "the headers were not read";
    QStringList nomi = NomiCollegamenti();
    const QStringList sostituibili = NomiSostituibili();
    for (const QString& nome : dichiarati)
        EXPECT_TRUE(nomi.contains(nome) || sostituibili.contains(nome))
            << nome.toStdString() << " is declared but not in the list of hooks";
    for (const QString& nome : sostituibili)
        EXPECT_FALSE(nomi.contains(nome)) << nome.toStdString() << " is in both lists";
    EXPECT_EQ(nomi.removeDuplicates(), 0) << "a hook is entered twice";
    EXPECT_FALSE(CollegamentiVuoti().isEmpty()) << "a new process starts with its links empty";
    InstallaCollegamenti();
    EXPECT_TRUE(CollegamentiVuoti().isEmpty()) << "not installed: " << CollegamentiVuoti().join(u' ').toStdString();
    RipristinaCollegamenti();
    EXPECT_TRUE(CollegamentiVuoti().contains(QStringLiteral("ApriTabellaMateriali")));
}

// A start that reopens nothing: the commands of the materials window and of
// the availability summary are there from the first showing, not only after
// "Nuovo".
TEST(ProgramLinks, AStartWithNoPlanOffersTheMaterialsAndAvailabilityCommands)
{
    CollegamentiDaCapo c;
    ProgramStart p;
    test::ScriptedDialogs d;
    ASSERT_TRUE(p.SenzaDomandeAllAvvio());
    // The about box, installed now, is not offered at this start.
    Ultimo.MostraVersioneAvvio = false;
    ASSERT_TRUE(SalvaUltimo());
    InstallaCollegamenti();
    auto f = ProgramStart::Avvia();
    for (const char* nome : {"Materiali1", "ToolButton22", "Disponibilit1", "ToolButton44", "SceltaMateriale_pan1",
                             "SceltaMateriale_ord1", "ToolButton_pm", "ToolButton_om", "AnalisideiCosti1",
                             "DatiSistema1", "Importa_ord2", "CartelladiLavoro1", "Versione1"}) {
        auto* a = test::child<QAction>(*f, nome);
        EXPECT_TRUE(a->isVisible()) << nome;
    }
    EXPECT_EQ(test::child<QAction>(*f, "Disponibilit1")->shortcut(), QKeySequence(Qt::Key_F4));
    ProgramStart::Chiudi(*f);
}

} // namespace
} // namespace bralvo
