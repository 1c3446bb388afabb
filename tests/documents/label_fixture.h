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

// The layout of the starter files "Articoli.etc" and "Articoli.etL": 2 x 8
// labels of 95 x 34.5 mm, 5 mm in from the edges of the usable page of
// 200 x 288 mm, each label's origin 3 mm in; in mm from the label origin:
//
//    4  reference (field 3), bold
//    7  ||||| Code 128 of the reference, 9 mm high |||||
//   20  material (field 4)
//   26  sizes (panels: field 15; bars: the length, field 6)   "Pz." pieces (field 5, at 60)
inline rParametriEtichette LayoutIniziale(bool barre)
{
    rParametriEtichette p;
    p.SpazioSinistra = p.SpazioIniziale = 5;
    p.NumeroColonne = 2;
    p.RighePerPagina = 8;
    p.LarghezzaEtichetta = 95;
    p.AltezzaEtichetta = 34.5;
    p.MargineSupPrimaRiga = p.MargineSupRigheSucc = p.MargineSinPrimaEtichetta = p.MargineSinEtichetteSucc = 3;
    auto voce = [](int lung, double x, double y, int punti) {
        RecParEtc2 v;
        v.Cart1 = QStringLiteral("Arial");
        v.Lung1 = lung;
        v.x1 = x;
        v.y1 = y;
        v.Size1 = punti;
        return v;
    };
    RecParEtc2& riferimento = p.CampiEtichetta[2];
    riferimento = voce(88, 1, 4, 10);
    riferimento.Styl1 = 1;
    riferimento.xCodBar = 1;
    riferimento.yCodBar = 7;
    riferimento.hCodBar = 9;
    riferimento.sCodBar = 0.25;
    p.CampiEtichetta[3] = voce(88, 1, 20, 9);
    p.CampiEtichetta[barre ? 5 : 14] = voce(50, 1, 26, 9);
    RecParEtc2& pezzi = p.CampiEtichetta[4];
    pezzi = voce(28, 60, 26, 9);
    pezzi.Prefisso = QStringLiteral("Pz.");
    return p;
}

} // namespace bralvo::test
