// The layering check refuses an include or a link that runs back up between
// the subsystems' folders. Each case runs the check on this build's own map
// with one include or one link added, as a change to the sources would add
// it, and expects the check to fail naming it; the map as it is passes.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Esito {
    int codice = -1;
    QString uscita;
};

// Runs the check's script mode on the build's map followed by `aggiunta`.
Esito Controlla(const QString& aggiunta)
{
    QTemporaryDir cartella;
    EXPECT_TRUE(cartella.isValid());
    QFile originale(QStringLiteral(BRALVO_LAYERING_MAP));
    EXPECT_TRUE(originale.open(QIODevice::ReadOnly)) << BRALVO_LAYERING_MAP;
    QFile mappa(cartella.filePath(QStringLiteral("map.cmake")));
    EXPECT_TRUE(mappa.open(QIODevice::WriteOnly));
    mappa.write(originale.readAll());
    mappa.write(aggiunta.toUtf8());
    mappa.close();

    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(BRALVO_CMAKE),
                {QStringLiteral("-DBRALVO_LAYERING_MAP=") + mappa.fileName(),
                 QStringLiteral("-DBRALVO_LAYERING_STAMP=") + cartella.filePath(QStringLiteral("stamp")), QStringLiteral("-P"),
                 QStringLiteral(BRALVO_SOURCE_DIR "/cmake/layering.cmake")});
    EXPECT_TRUE(cmake.waitForFinished(60000));
    return {cmake.exitCode(), QString::fromUtf8(cmake.readAll())};
}

// A source of `libreria` beside the map, holding one include line: the
// check reads it as one of that library's files.
QString ConInclude(QTemporaryDir& cartella, const QString& libreria, const QString& header)
{
    QFile sorgente(cartella.filePath(QStringLiteral("aggiunto.cpp")));
    EXPECT_TRUE(sorgente.open(QIODevice::WriteOnly));
    sorgente.write(QStringLiteral("#include \"%1\"\n").arg(header).toUtf8());
    sorgente.close();
    const QString relativo = QDir(QStringLiteral(BRALVO_SOURCE_DIR)).relativeFilePath(sorgente.fileName());
    return QStringLiteral("list(APPEND _layer_files_%1 \"%2\")\n").arg(libreria, relativo);
}

TEST(Layering, TheProgramAsItIsPasses)
{
    const Esito esito = Controlla({});
    EXPECT_EQ(esito.codice, 0) << esito.uscita.toStdString();
}

TEST(Layering, AnIncludeBackUpIsRefused)
{
    struct Caso {
        const char* libreria;
        const char* header;
    };
    const Caso casi[] = {
        // The labels asking the materials table directly.
        {"bralvo_documents", "materials/materials_table.h"},
        {"bralvo_documents", "materials/item_photos.h"},
        // The plan pages reaching into the documents.
        {"bralvo_reports_print", "documents/label_data.h"},
        // The hooks carrying a materials type.
        {"bralvo_links", "materials/cost_engine.h"},
        // The main window's rules reaching their window.
        {"bralvo_mainwindow", "mainwindow/ui/main_window.h"},
    };
    for (const Caso& c : casi) {
        QTemporaryDir cartella;
        const Esito esito = Controlla(ConInclude(cartella, QString::fromLatin1(c.libreria), QString::fromLatin1(c.header)));
        EXPECT_NE(esito.codice, 0) << c.libreria << " including " << c.header;
        EXPECT_TRUE(esito.uscita.contains(QStringLiteral("includes \"%1\"").arg(QString::fromLatin1(c.header))))
            << esito.uscita.toStdString();
    }
}

TEST(Layering, ALinkBackUpBetweenFoldersIsRefused)
{
    struct Caso {
        const char* libreria;
        const char* collegata;
    };
    // Each link would make the include above legal by the libraries alone.
    const Caso casi[] = {
        {"bralvo_documents", "bralvo_materials"},
        {"bralvo_reports_print", "bralvo_documents"},
        {"bralvo_links", "bralvo_materials"},
        {"bralvo_cutting", "bralvo_mainwindow"},
    };
    for (const Caso& c : casi) {
        const Esito esito = Controlla(QStringLiteral("list(APPEND _layer_links_%1 %2)\n")
                                          .arg(QString::fromLatin1(c.libreria), QString::fromLatin1(c.collegata)));
        EXPECT_NE(esito.codice, 0) << c.libreria << " linking " << c.collegata;
        EXPECT_TRUE(esito.uscita.contains(QStringLiteral("%1 links %2").arg(QString::fromLatin1(c.libreria),
                                                                             QString::fromLatin1(c.collegata))))
            << esito.uscita.toStdString();
    }
}

} // namespace
