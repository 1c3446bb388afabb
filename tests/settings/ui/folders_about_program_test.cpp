// The working-folders dialog and the about box inside the running program:
// a new archive folder confirmed through "Cartelle di Lavoro" is where the
// materials table, the next run's history copies and the material photos
// come from at once; the about box at start-up follows line 25 of the
// last-run state from one start to the next.
#include "settings/ui/about_box.h"
#include "settings/ui/working_folders_window.h"

#include "file_lines.h"
#include "foundation/folders.h"
#include "foundation/paths.h"
#include "foundation/working_mode.h"
#include "links/subsystem_links.h"
#include "mainwindow/command_table.h"
#include "materials/materials_table.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"
#include "tests/mainwindow/program_start.h"
#include "widget_helpers.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace bralvo {
namespace {

class InProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(p.SenzaDomandeAllAvvio());
        ScegliCartelleLavoro = &FinestraCartelleLavoro;
    }
    void TearDown() override
    {
        MostraVersione = {};
        ScegliCartelleLavoro = {};
        Cartelle = prima;
    }
    int copieStorico(const QString& cartella) const
    {
        return QDir(p.dati(cartella)).entryList({QStringLiteral("PT_*")}, QDir::Files).size();
    }

    test::ProgramStart p;
    rCartelle prima = Cartelle;
};

// Stock and order rows whose pieces all fit one short run.
void fillTables(TForm1& f)
{
    const rColonneGriglie& c = ColonneGriglie;
    const auto riga = [](StringGrid& g, std::initializer_list<std::pair<int, const char*>> celle) {
        for (const auto& [colonna, testo] : celle)
            g.setCell(colonna, 1, QString::fromUtf8(testo));
    };
    riga(f.StringGrid_pan, {{0, "1"}, {1, "Truciolare"}, {2, "MDF"}, {3, "10"}, {4, "2800"}, {c.ColPanMisura2, "2070"}});
    riga(f.StringGrid_ord, {{0, "1"}, {1, "Pezzo"}, {2, "MDF"}, {3, "4"}, {4, "600"}, {c.ColOrdMisura2, "400"}});
    test::ProgramStart::RunBreve();
    DirLavoro.StoricoAutomatico = true;
}

TEST_F(InProgram, NewArchiveFolderServesTheMaterialsHistoryAndPhotosAtOnce)
{
    test::ScriptedDialogs d;
    ImpostaModoBarre(false);
    ASSERT_TRUE(SalvaDirLavoro(true));
    auto f = test::ProgramStart::Avvia();
    ASSERT_TRUE(test::child<QAction>(*f, "CartelladiLavoro1")->isVisible());
    const QString dirLavoro = p.sys(QStringLiteral("DirLavoro.DAT"));
    const QStringList prima = test::RigheFile(dirLavoro);
    ASSERT_EQ(prima.size(), 37);

    test::whenOpen<TFormDirLav>([](TFormDirLav& w) {
        w.Edit_DirServer->setText(QStringLiteral(".Nuovo"));
        w.Edit_DirPdf->setText(QStringLiteral(".Nuovo\\Pdf"));
        w.Edit_Dxf->setText(QStringLiteral(".Nuovo\\Dxf"));
        w.BitBtn_OK->click();
    });
    EseguiComando(*f, QStringLiteral("CartelladiLavoro1Click"), 0);

    // Lines 1, 4 and 7 only.
    QStringList atteso = prima;
    atteso[0] = QStringLiteral(".Nuovo");
    atteso[3] = QStringLiteral(".Nuovo\\Pdf");
    atteso[6] = QStringLiteral(".Nuovo\\Dxf");
    EXPECT_EQ(test::RigheFile(dirLavoro), atteso);
    EXPECT_TRUE(QDir::fromNativeSeparators(TabellaMateriali.FileMateriali).contains(QStringLiteral("/Nuovo/")))
        << TabellaMateriali.FileMateriali.toStdString();

    // The next run's history copy lands in the new folder's "Storico".
    fillTables(*f);
    f->Standard1->trigger();
    EXPECT_GT(copieStorico(QStringLiteral("Nuovo/Storico")), 0);
    EXPECT_EQ(copieStorico(QStringLiteral("Archivi/Storico")), 0);

    // A material photo is read from the new folder's "Img".
    QImage foto(8, 8, QImage::Format_RGB32);
    foto.fill(Qt::red);
    ASSERT_TRUE(foto.save(p.dati(QStringLiteral("Nuovo/Img/MDF.jpg"))));
    EXPECT_EQ(QDir::fromNativeSeparators(FileImmagini(QStringLiteral("MDF.jpg"))),
              QDir::fromNativeSeparators(p.dati(QStringLiteral("Nuovo/Img/MDF.jpg"))));
    EXPECT_FALSE(QImage(FileImmagini(QStringLiteral("MDF.jpg"))).isNull());
    test::ProgramStart::Chiudi(*f);
}

// The box shows at start-up while line 25 says so; unticked and closed, the
// next start goes without it; ticked again from "Versione", it is back.
TEST_F(InProgram, TheNextStartShowsOrSkipsTheAboutBoxByLine25)
{
    int mostrata = 0;
    const auto conta = [&mostrata] {
        ++mostrata;
        return FinestraVersione(DataProgramma());
    };
    const auto avvia = [&, this](std::function<void(TAboutBox&)> azione) {
        // A start expected to skip the box counts a showing without a
        // window, so that a fault cannot leave a box waiting.
        MostraVersione = azione ? std::function<bool()>(conta) : [&mostrata] { return ++mostrata < 0; };
        if (azione)
            test::whenActive<TAboutBox>(std::move(azione));
        auto f = test::ProgramStart::Avvia();
        test::ProgramStart::Chiudi(*f);
        test::ProgramStart::DimenticaTutto();
        UltimoPredefinito();
        CaricaUltimo();
        return test::RigheFile(p.sys(QStringLiteral("TgUltima.dat"))).value(24);
    };

    EXPECT_EQ(avvia([](TAboutBox& w) {
                  EXPECT_TRUE(w.CheckBox1->isChecked());
                  w.CheckBox1->setChecked(false);
                  w.BitBtn1->click();
              }),
              "1");
    EXPECT_EQ(mostrata, 1);

    EXPECT_EQ(avvia({}), "1");
    EXPECT_EQ(mostrata, 1) << "skipped";

    {
        MostraVersione = conta;
        auto f = test::ProgramStart::Avvia();
        test::whenOpen<TAboutBox>([](TAboutBox& w) {
            w.CheckBox1->setChecked(true);
            w.close();
        });
        EseguiComando(*f, QStringLiteral("Versione1Click"), 0);
        test::ProgramStart::Chiudi(*f);
        test::ProgramStart::DimenticaTutto();
    }
    EXPECT_EQ(mostrata, 2);
    EXPECT_EQ(avvia([](TAboutBox& w) { w.BitBtn1->click(); }), "0");
    EXPECT_EQ(mostrata, 3) << "shown again";
}

} // namespace
} // namespace bralvo
