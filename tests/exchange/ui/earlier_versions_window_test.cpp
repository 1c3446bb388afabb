// The take-over window on a fixture tree of version 1: the version chosen,
// the source folder picked through the folder chooser, the lists with
// "< Tutti >", the enabling of "Importa", the run with its log and the
// materials table in memory read again, the log shown on a double click.
#include "exchange/ui/earlier_versions_window.h"
#include "tests/materials/materials_fixture.h"

#include "links/subsystem_links.h"
#include "widget_helpers.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace bralvo::test {
namespace {

class EarlierVersionsWindow : public MaterialsFixture {
protected:
    QString sorgente() const { return home.path() + "Vecchio/Bralvo1"; }
    void fileSorgente(const QString& nome, const QByteArray& testo = "x") const
    {
        home.writeBytes("Vecchio/Bralvo1/" + nome, testo);
    }
    static QStringList voci(const QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    static void spunta(QListWidget* l, int riga, bool si)
    {
        l->item(riga)->setCheckState(si ? Qt::Checked : Qt::Unchecked);
    }
};

TEST_F(EarlierVersionsWindow, TakesOverVersionOneAndReadsTheMaterialsTableAgain)
{
    // Version 1 kept the table as "Dat": here a table of one material, "NUOVO".
    tabella({{"NUOVO", "Nuovo", "1", "2000", "1000", "5,00"}});
    fileSorgente("MATERIALI.dat", leggi(fileModo()));
    fileSorgente("CUCINA.PDT", "piano");
    fileSorgente("cucina.pdp", "parametri");
    fileSorgente("armadio.pdt", "piano 2");
    // The table in memory is this version's own.
    tabella({{"VECCHIO", "Vecchio", "1", "2000", "1000", "9,00"}});
    CaricaTabellaMateriali();
    ASSERT_TRUE(righe().front().startsWith("VECCHIO|"));

    // The help page the program ships shows in " Info ".
    QDir().mkpath(home.path() + "Help");
    ASSERT_TRUE(QFile::copy(BRALVO_EXAMPLES "/Help/ImpVersPrec.rtf", home.path() + "Help/ImpVersPrec.rtf"));
    // The proposal is the copy of version 3 under the user's home, here one
    // copied from the other platform with its names in capitals.
    const QByteArray casaPrima = qgetenv("HOME");
    home.writeBytes("Casa/BRALVO3/ARCHIVI/Vecchio.PDT", "piano");
    qputenv("HOME", (home.path() + "Casa").toLocal8Bit());
    TForm_ImpVersPr f;
    qputenv("HOME", casaPrima);
    EXPECT_TRUE(f.RichEdit_Info->toPlainText().contains("Importazione dei dati dalle versioni precedenti"));
    EXPECT_EQ(f.windowTitle(), "Importazione dati Bralvo dalle Versioni precedenti");
    EXPECT_EQ(f.Edit_Destinazione->text(), CartellaArchivi());
    EXPECT_EQ(f.Edit_Sorgente->text(), home.path() + "Casa/BRALVO3/ARCHIVI");
    EXPECT_EQ(voci(f.CheckListBox_Piani), (QStringList{"< Tutti >", "Vecchio"}));
    EXPECT_EQ(f.GroupBox_Sorgente->title(), " Cartella da dove leggere i dati della versione 3 ");
    EXPECT_EQ(voci(f.CheckListBox_Altri),
              (QStringList{"< Tutti >", "Tabella Materiali", ParoleArticolo.PluraleTradotto, "Commesse", "Etichette",
                           "Altri"}));
    EXPECT_FALSE(f.ProgressBar1->isVisibleTo(&f));

    f.Versione[0]->click();
    EXPECT_EQ(f.Edit_Sorgente->text(), QDir::toNativeSeparators(QDir::homePath()));
    EXPECT_EQ(f.GroupBox_Sorgente->title(), " Cartella da dove leggere i dati della versione 1 ");
    dialogs.expectFolder(sorgente());
    f.Button_SelSorgente->click();
    EXPECT_EQ(f.Edit_Sorgente->text(), sorgente());
    EXPECT_EQ(voci(f.CheckListBox_Piani), (QStringList{"< Tutti >", "Armadio", "Cucina"}));
    // A cancelled chooser keeps the folder.
    dialogs.expectFolder("");
    f.Button_SelDestinazione->click();
    EXPECT_EQ(f.Edit_Destinazione->text(), CartellaArchivi());

    // One plan and the materials table.
    spunta(f.CheckListBox_Piani, 2, true);
    spunta(f.CheckListBox_Piani, 0, false);
    spunta(f.CheckListBox_Altri, 0, false);
    EXPECT_TRUE(f.Button_Importa->isEnabled());
    spunta(f.CheckListBox_Altri, 1, true);
    dialogs.expectMessage("Importazione terminata.");
    f.Button_Importa->click();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(voci(f.ListBox_Log),
              (QStringList{" > > > > > > Inizio Importazione", "- Importazione Piani di Taglio", "1 - Cucina",
                           "- Tabella Materiali", "1 - Materiali.TdM", " > > > > > >   F i n e   < < < < < <"}));
    EXPECT_TRUE(esiste("Cucina.pdt") || esiste("CUCINA.PDT"));
    EXPECT_FALSE(esiste("Armadio.pdt") || esiste("armadio.pdt"));
    EXPECT_TRUE(righe().front().startsWith("NUOVO|")) << "the table in memory is the one taken over";
    EXPECT_FALSE(f.ProgressBar1->isVisibleTo(&f));
    EXPECT_EQ(f.ProgressBar1->value(), f.ProgressBar1->maximum());
    EXPECT_TRUE(f.Button_Importa->isVisibleTo(&f));
    const QString cartella = qEnvironmentVariable("BRALVO_SCREENSHOTS");
    if (!cartella.isEmpty()) {
        f.show();
        QTest::qWait(10);
        f.grab().save(cartella + "/versioni_precedenti.png");
        f.hide();
    }

    // A double click on the log keeps it in "App.tmp" and shows it.
    QString vista;
    whenOpen<QDialog>([&vista](QDialog& d) {
        vista = d.objectName();
        d.close();
    });
    emit f.ListBox_Log->itemDoubleClicked(f.ListBox_Log->item(0));
    EXPECT_EQ(vista, "FormVisMan");
    EXPECT_EQ(readTextLines(FileTmp("App.tmp")), voci(f.ListBox_Log));
}

TEST_F(EarlierVersionsWindow, TicksAndTheEnablingOfImporta)
{
    fileSorgente("cucina.pdt");
    TForm_ImpVersPr f;
    dialogs.expectFolder(sorgente());
    f.Button_SelSorgente->click();
    // "< Tutti >" unticks the rest of its list.
    spunta(f.CheckListBox_Piani, 0, false);
    spunta(f.CheckListBox_Piani, 1, true);
    spunta(f.CheckListBox_Piani, 0, true);
    EXPECT_EQ(f.CheckListBox_Piani->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.Scelte().piani, QStringList{"Cucina"});
    EXPECT_EQ(f.Scelte().altri.size(), 5u);
    spunta(f.CheckListBox_Piani, 0, false);
    spunta(f.CheckListBox_Altri, 0, false);
    EXPECT_FALSE(f.Button_Importa->isEnabled()) << "nothing ticked";
    spunta(f.CheckListBox_Altri, 3, true);
    EXPECT_TRUE(f.Button_Importa->isEnabled());
    f.Edit_Destinazione->clear();
    EXPECT_FALSE(f.Button_Importa->isEnabled()) << "no destination";
}

// An empty plan list with only its "< Tutti >" ticked ends at once, the bar
// at its end. A run that copied nothing says so instead of reporting success:
// from an empty folder, and from a folder that does not exist (the proposed
// default on a machine that never had the earlier version).
TEST_F(EarlierVersionsWindow, ARunThatCopiedNothingSaysSo)
{
    QDir().mkpath(home.path() + "Vuota");
    fileSorgente("cucina.pdt");
    const struct {
        const char* nome;
        QString cartella;      // empty: the proposed default
        bool tutti;            // every other item ticked
        const char* errore;    // the error box, or
        const char* messaggio; // the notice
    } casi[] = {
        {"empty folder", home.path() + "Vuota", false, nullptr, "Nessun file copiato."},
        {"empty folder, every item", home.path() + "Vuota", true, nullptr, "Nessun file copiato."},
        // With no copy of an earlier installation the user's home is proposed.
        {"proposed default", QString(), true, nullptr, "Nessun file copiato."},
        {"missing folder", home.path() + "Manca", true, "Cartella non trovata: ", nullptr},
        {"folder with a plan", sorgente(), true, nullptr, "Importazione terminata."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TForm_ImpVersPr f;
        if (!c.cartella.isEmpty()) {
            dialogs.expectFolder(c.cartella);
            f.Button_SelSorgente->click();
        }
        if (!c.tutti)
            spunta(f.CheckListBox_Altri, 0, false);
        ASSERT_TRUE(f.Button_Importa->isEnabled());
        if (c.errore)
            dialogs.expectError(QString::fromUtf8(c.errore));
        else
            dialogs.expectMessage(QString::fromUtf8(c.messaggio));
        f.Button_Importa->click();
        EXPECT_TRUE(dialogs.allAnswered());
        EXPECT_EQ(f.ListBox_Log->count() > 3, c.tutti);
        EXPECT_EQ(f.ProgressBar1->value(), f.ProgressBar1->maximum());
    }
}

} // namespace
} // namespace bralvo::test
