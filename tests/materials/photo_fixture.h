// A temporary program folder with its photo folder, the settings put back
// afterwards, and small pictures written by the test itself.
#pragma once

#include "foundation/file_system.h"
#include "foundation/paths.h"
#include "foundation/settings_startup.h"
#include "program_state.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace bralvo::test {

class FotoTest : public ::testing::Test {
protected:
    FotoTest() { CartelleArchivio(true); }

    // A JPEG of the size, in one colour, at the path; its bytes.
    static QByteArray scriviJpeg(const QString& file, QSize dimensione, QColor colore = Qt::red)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QImage immagine(dimensione, QImage::Format_RGB32);
        immagine.fill(colore);
        EXPECT_TRUE(immagine.save(file, "JPG")) << file.toStdString();
        return leggi(file);
    }
    static void scriviBytes(const QString& file, const QByteArray& dati)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    static QByteArray leggi(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ProgramStateGuard m_stato;
    TempHome m_home;
    // Any dialog a test does not expect fails it.
    ScriptedDialogs dialoghi;
};

} // namespace bralvo::test
