// The about box and the maker's links: "Test" is the only way out that asks
// for the automatic test (Enter closes the box), the show-at-start-up box is kept however the box is
// closed, and every link reaches the dialog service as a web page (the
// e-mail as a mailto: address whose subject survives "&", "?", "#" and
// quotes), while an empty address opens nothing and its link is not shown.
#include "settings/ui/about_box.h"

#include "foundation/maker_addresses.h"
#include "foundation/settings_files.h"
#include "foundation/working_mode.h"
#include "scripted_dialogs.h"
#include "settings/ui/program_version.h"
#include "temp_home.h"
#include "widget_helpers.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

struct Indirizzi {
    rIndirizziProduttore prima = IndirizziProduttore();
    std::array<QString, RigheDatiUtente> dati = DatiUtente;
    bool avvio = Ultimo.MostraVersioneAvvio;
    Indirizzi()
    {
        rIndirizziProduttore& i = IndirizziProduttore();
        i.Sito = QStringLiteral("https://example.org/");
        i.Email = QStringLiteral("info@example.org");
        i.VideoCorsi = QStringLiteral("https://example.org/video");
        i.AggiornamentiOnline = QStringLiteral("https://example.org/aggiornamenti");
        i.DownloadAggiornamenti = QStringLiteral("https://example.org/scarica");
    }
    ~Indirizzi()
    {
        IndirizziProduttore() = prima;
        DatiUtente = dati;
        Ultimo.MostraVersioneAvvio = avvio;
    }
};

} // namespace

TEST(AboutBox, OnlyTestAsksForTheTestAndTheStartUpBoxIsKept)
{
    TempHome home;
    Indirizzi indirizzi;
    struct Caso {
        const char* nome;
        bool avvio;
        std::function<void(TAboutBox&)> chiudi;
        bool test;
    };
    const Caso casi[] = {
        {"Test", false, [](TAboutBox& w) { w.BitBtn_Test->click(); }, true},
        {"Chiudi", true, [](TAboutBox& w) { w.BitBtn1->click(); }, false},
        {"close box", false, [](TAboutBox& w) { w.close(); }, false},
    };
    for (const Caso& k : casi) {
        Ultimo.MostraVersioneAvvio = !k.avvio;
        QString data;
        whenOpen<TAboutBox>([&](TAboutBox& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Versione"));
            EXPECT_EQ(w.CheckBox1->isChecked(), !k.avvio) << k.nome;
            data = w.Comments->text();
            if (const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS"); !cartella.isEmpty())
                w.grab().save(cartella + QStringLiteral("/about_box.png"));
            w.CheckBox1->setChecked(k.avvio);
            k.chiudi(w);
        });
        EXPECT_EQ(FinestraVersione(QStringLiteral("01/02/2026")), k.test) << k.nome;
        EXPECT_EQ(data, QStringLiteral("Aggiornata al 01/02/2026")) << k.nome;
        EXPECT_EQ(Ultimo.MostraVersioneAvvio, k.avvio) << k.nome;
        // Line 25 of the last-run state holds it (inverted: "0" shows the box).
        ASSERT_TRUE(SalvaUltimo());
        const QStringList righe = QString::fromLatin1(home.readBytes(QStringLiteral("Dati/Sys/TgUltima.dat")))
                                      .split(QStringLiteral("\r\n"));
        ASSERT_GT(righe.size(), 25);
        EXPECT_EQ(righe[24], k.avvio ? QStringLiteral("0") : QStringLiteral("1")) << k.nome;
    }
}

// Enter is what a newcomer presses to be rid of a box: it closes this one
// and never starts the automatic test, which replaces the order with
// random rows. It must hold where the box opens (the focus it gives: the
// first button in the tab order would be the video button, or "Test" when
// the video is not offered), after a move to the check box or to "Test". The test runs from its own button only:
// clicked, or pressed with the space bar once the focus is on it.
TEST(AboutBox, EnterClosesTheBoxAndNeverStartsTheTest)
{
    TempHome home;
    Indirizzi indirizzi;
    struct Caso {
        const char* nome;
        bool indirizzi;
        std::function<QWidget*(TAboutBox&)> dove;
        int tasto;
        bool test;
    };
    const auto fuoco = [](TAboutBox& w) -> QWidget* { return w.focusWidget() ? w.focusWidget() : &w; };
    const Caso casi[] = {
        {"Enter where the box opens, every link", true, fuoco, Qt::Key_Return, false},
        {"Enter where the box opens, no link", false, fuoco, Qt::Key_Return, false},
        {"keypad Enter where the box opens", true, fuoco, Qt::Key_Enter, false},
        {"Enter on the check box", true,
         [](TAboutBox& w) -> QWidget* {
             w.CheckBox1->setFocus();
             return w.CheckBox1;
         },
         Qt::Key_Return, false},
        {"Enter on Test", true,
         [](TAboutBox& w) -> QWidget* {
             w.BitBtn_Test->setFocus();
             return w.BitBtn_Test;
         },
         Qt::Key_Return, false},
        {"space bar on Test", true,
         [](TAboutBox& w) -> QWidget* {
             w.BitBtn_Test->setFocus();
             return w.BitBtn_Test;
         },
         Qt::Key_Space, true},
    };
    const rIndirizziProduttore tutti = IndirizziProduttore();
    for (const Caso& k : casi) {
        IndirizziProduttore() = k.indirizzi ? tutti : rIndirizziProduttore{};
        bool chiusa = false;
        whenOpen<TAboutBox>([&](TAboutBox& w) {
            // Made active as a desktop makes a new window active: only then
            // does the box give its focus, and its default button, away.
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 2000)) << k.nome;
            QTest::keyClick(k.dove(w), Qt::Key(k.tasto));
            chiusa = !w.isVisible();
            if (!chiusa)
                w.BitBtn1->click();
        });
        EXPECT_EQ(FinestraVersione({}), k.test) << k.nome;
        EXPECT_TRUE(chiusa) << k.nome;
    }
}

// The box and the update notes that ship with the program name one version:
// the one the build sets.
TEST(AboutBox, TheBoxAndTheUpdateNotesNameTheBuildsVersion)
{
    TempHome home;
    Indirizzi indirizzi;
    QString versione;
    whenOpen<TAboutBox>([&](TAboutBox& w) {
        versione = w.Version->text();
        w.BitBtn1->click();
    });
    FinestraVersione({});
    EXPECT_EQ(versione, QStringLiteral("Versione ") + QString::fromLatin1(VersioneProgramma));

    QFile note(QStringLiteral(BRALVO_EXAMPLES "/TgAggior.rtf"));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    const QString testo = QString::fromLatin1(note.readAll());
    EXPECT_TRUE(testo.contains(QStringLiteral("{\\b Bralvo ") + QString::fromLatin1(VersioneProgramma) + u'}'))
        << testo.left(200).toStdString();
}

TEST(AboutBox, LinksReachTheDialogServiceAsWebPages)
{
    TempHome home;
    Indirizzi indirizzi;
    ScriptedDialogs dialoghi;
    DatiUtente[0] = QStringLiteral("Legno & Ferro #2 ?");
    EXPECT_EQ(IndirizzoAggiornamenti(true), QStringLiteral("https://example.org/scarica"));
    EXPECT_EQ(IndirizzoAggiornamenti(false), QStringLiteral("https://example.org/aggiornamenti"));

    const QUrl email(IndirizzoEmail(DatiUtente[0]));
    EXPECT_EQ(email.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(email.path(), QStringLiteral("info@example.org"));
    EXPECT_EQ(QUrlQuery(email).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Richiesta Informazioni: \"Legno & Ferro #2 ?\""));

    dialoghi.expectWebPage(QStringLiteral("https://example.org/"));
    dialoghi.expectWebPage(QStringLiteral("mailto:info@example.org?subject="));
    dialoghi.expectWebPage(IndirizzoAggiornamenti());
    dialoghi.expectWebPage(QStringLiteral("https://example.org/video"));
    whenOpen<TAboutBox>([](TAboutBox& w) {
        emit w.Label9->linkActivated(QStringLiteral("#"));
        emit w.Label10->linkActivated(QStringLiteral("#"));
        emit w.Label_acq->linkActivated(QStringLiteral("#"));
        w.Button1_YouTube->click();
        EXPECT_FALSE(w.Button1_YouTube->icon().isNull());
        w.BitBtn1->click();
    });
    FinestraVersione({});
    EXPECT_TRUE(dialoghi.allAnswered());

    // Without addresses nothing is opened (an unexpected dialog would fail).
    IndirizziProduttore() = {};
    EXPECT_TRUE(IndirizzoEmail(DatiUtente[0]).isEmpty());
    whenOpen<TAboutBox>([](TAboutBox& w) {
        emit w.Label9->linkActivated(QStringLiteral("#"));
        emit w.Label10->linkActivated(QStringLiteral("#"));
        emit w.Label_acq->linkActivated(QStringLiteral("#"));
        w.Button1_YouTube->click();
        w.BitBtn1->click();
    });
    FinestraVersione({});
}

// A link is offered only with its address: without one it would do nothing
// when clicked. The online updates follow the address in force (the update
// download while "VersStore.txt" is missing).
TEST(AboutBox, LinksWithoutAnAddressAreNotShown)
{
    TempHome home;
    Indirizzi indirizzi;
    struct Caso {
        const char* nome;
        std::function<void(rIndirizziProduttore&)> togli;
        bool sito, email, aggiornamenti, video;
    };
    const Caso casi[] = {
        {"every address", [](rIndirizziProduttore&) {}, true, true, true, true},
        {"no address", [](rIndirizziProduttore& i) { i = {}; }, false, false, false, false},
        {"no video", [](rIndirizziProduttore& i) { i.VideoCorsi = QStringLiteral("  "); }, true, true, true, false},
        {"no site", [](rIndirizziProduttore& i) { i.Sito.clear(); }, false, true, true, true},
        {"no e-mail", [](rIndirizziProduttore& i) { i.Email.clear(); }, true, false, true, true},
        {"no updates of either kind",
         [](rIndirizziProduttore& i) {
             i.AggiornamentiOnline.clear();
             i.DownloadAggiornamenti.clear();
         },
         true, true, false, true},
    };
    const rIndirizziProduttore tutti = IndirizziProduttore();
    for (const Caso& k : casi) {
        IndirizziProduttore() = tutti;
        k.togli(IndirizziProduttore());
        bool visto = false;
        whenOpen<TAboutBox>([&](TAboutBox& w) {
            visto = true;
            EXPECT_EQ(!w.Label8->isHidden(), k.sito) << k.nome;
            EXPECT_EQ(!w.Label9->isHidden(), k.sito) << k.nome;
            EXPECT_EQ(!w.Label10->isHidden(), k.email) << k.nome;
            EXPECT_EQ(!w.Label_acq->isHidden(), k.aggiornamenti) << k.nome;
            EXPECT_EQ(!w.Button1_YouTube->isHidden(), k.video) << k.nome;
            EXPECT_FALSE(w.BitBtn_Test->isHidden()) << k.nome;
            EXPECT_FALSE(w.CheckBox1->isHidden()) << k.nome;
            if (const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
                !cartella.isEmpty() && QLatin1String(k.nome) == QLatin1String("no address"))
                w.grab().save(cartella + QStringLiteral("/about_box_no_address.png"));
            w.BitBtn1->click();
        });
        FinestraVersione({});
        EXPECT_TRUE(visto) << k.nome;
    }
}

} // namespace bralvo::test
