// A materials file of the working mode written into a temporary program
// folder's archive folder, for tests that need the materials table to hold
// a few rows: code, description, quantity, first size, second size each.
#pragma once

#include "temp_home.h"

#include "foundation/grid_ops.h"
#include "foundation/text_file.h"
#include "foundation/working_mode.h"

#include <QDir>
#include <QStringList>

#include <vector>

namespace bralvo::test {

inline void ScriviMateriali(const TempHome& home, const std::vector<QStringList>& righe)
{
    ImpostaColonneMateriali(ModoBarre);
    const int colonne = ModoBarre ? 13 : 15;
    QStringList linee{"21", QString::number(righe.size()), QString::number(colonne), "", "", "0", ""};
    int n = 0;
    for (const QStringList& r : righe) {
        QStringList celle = QStringList{QString::number(++n)} + r;
        while (celle.size() < colonne)
            celle << QString();
        linee << celle;
    }
    QDir().mkpath(home.path() + "Dati/Archivi");
    home.writeBytes("Dati/Archivi/Materiali." + EstTabellaMateriali(), encodeWindows1252(linee.join("\r\n") + "\r\n"));
}

} // namespace bralvo::test
