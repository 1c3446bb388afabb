// Fixtures of the labels: a temporary program folder with the program state
// saved, the label set reset and the archive folder made; the lines and bytes
// of a written file come from file_lines.h.
#pragma once

#include "documents/label_data.h"
#include "documents/label_parameters.h"

#include "file_lines.h"
#include "program_state.h"
#include "temp_home.h"

#include "foundation/folders.h"
#include "foundation/paths.h"
#include "foundation/working_mode.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QString>
#include <QStringList>

namespace bralvo::test {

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
