// Fixtures of the labels: a temporary program folder with the program state
// saved, the label set reset and the archive folder made; the lines and bytes
// of a written file.
#pragma once

#include "label_data.h"
#include "label_parameters.h"

#include "program_state.h"
#include "temp_home.h"

#include "folders.h"
#include "paths.h"
#include "working_mode.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QString>
#include <QStringList>

namespace bralvo::test {

inline QStringList RigheEtichette(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList r = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!r.isEmpty() && r.back().isEmpty())
        r.removeLast();
    return r;
}

inline QByteArray BytesEtichette(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void ScriviRigheEtichette(const QString& path, const QStringList& righe)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(righe.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
}

struct LabelHome {
    LabelHome()
    {
        ImpostaModoBarre(false);
        DefaultParametriEtichette();
        DatiEtichette = rDatiEtichette();
        QDir().mkpath(QFileInfo(FileArchivi(QStringLiteral("x"))).absolutePath());
    }
    ~LabelHome()
    {
        DefaultParametriEtichette();
        DatiEtichette = rDatiEtichette();
    }
    // A file of the archive folder.
    QString archivio(const QString& nome) const { return FileArchivi(nome); }

    ProgramStateGuard guard;
    TempHome home;
};

} // namespace bralvo::test
