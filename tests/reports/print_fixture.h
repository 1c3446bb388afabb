// Fixtures of the print run: a small job of distinct plans, with the
// recording and failing documents the runs print on.
#pragma once

#include "recording_documents.h"

#include "reports/plan_primitives.h"
#include "reports/plan_view_inputs.h"
#include "reports/print/plan_pages.h"
#include "reports/print/print_run.h"

#include "plan_builder.h"
#include "program_state.h"

#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/working_mode.h"

#include <vector>

namespace bralvo::test {

// Five plans on sheets of 1000 x 800 (stock row 1, "Pannello 1"), kerf 4.
// Plan k holds two pieces of order row 10 + k, (280 + 20k) x 196, side by
// side at the bottom, freed by a vertical cut; no two plans are equal.
//
//   800 +-------------------------------------+
//       |                                     |
//   200 +-----------+-----------+             |
//       | row 10+k  | row 10+k  |             |
//     0 +-----------+-----------+-------------+
//       0          w+4       2w+8           1000
struct PrintJob {
    explicit PrintJob(int piani = 5)
        : b(4)
    {
        ImpostaModoBarre(false);
        NomiArticolo();
        b.stock(1, 1000, 800, piani);
        for (int k = 1; k <= piani; ++k) {
            const int64_t w = 280 + 20 * k;
            b.order(10 + k, w, 196, 2);
            const int64_t p = b.open(1);
            b.place(p, 10 + k, 0, 0);
            b.place(p, 10 + k, w + 4, 0);
            b.cutVertical(p, w + 4, 0, 196);
            numeri.push_back(p);
        }
        // The print options of a plain output: no grouping, no summary, no
        // barcode, one plan to a sheet, the piece lists shown.
        Parametri.RaggruppaPianiUguali = false;
        Parametri.StampaTuttiRiepilogo = false;
        Parametri.StampaTuttiSoloPiano = false;
        Parametri.StampaTuttiCodiceBarre = false;
        Parametri.NumeroRaggruppa = 0;
        Parametri.FoglioStampa = 1;
        OpzioniDisegnoStampa();
        TestiTotaliStampa.Risultati = [] { return QStringLiteral("Totali: 5 pannelli"); };
        TestiTotaliStampa.Commessa = [] { return QStringLiteral("Commessa: 20 pezzi"); };
    }
    ~PrintJob()
    {
        TestiTotaliStampa = {};
        OpzioniDisegnoVideo();
        PdfInterrotto = InizioDocumento = UltimoPiano = false;
    }

    // The drawings of all plans in order, titles "k/n".
    std::vector<rPianoInStampa> tutti() const
    {
        std::vector<rPianoInStampa> r;
        for (size_t i = 0; i < numeri.size(); ++i)
            r.push_back({numeri[i], QStringLiteral("%1/%2").arg(i + 1).arg(numeri.size()), 1});
        return r;
    }
    // The header line of plan k (1-based) as the pages print it, without its
    // running number.
    static QString intestazione(int k, int n)
    {
        return QStringLiteral("Pannello %1/%2  -  Pannello 1  -  1.000x800  -  MDF").arg(k).arg(n);
    }

    ProgramStateGuard guard;
    PlanBuilder b;
    std::vector<int64_t> numeri;
};

} // namespace bralvo::test
