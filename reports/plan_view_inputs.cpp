// The values the main window hands to the plan drawing (see plan_view_inputs.h).
#include "reports/plan_view_inputs.h"

#include "foundation/links_registry.h"

namespace bralvo {

double ZoomDisegno = 1.0;
double FattoreTesto = 1.0;
bool NumeriTagliVisibili = false;
std::function<QString(const QString&)> FileFotoPiano;
BRALVO_ELENCA_COLLEGAMENTO(FileFotoPiano);

bool DisegnoLento(int64_t pezzi, int64_t piani)
{
    // Compared without dividing: whole-number division would drop the part
    // of a piece that puts the average above the limit.
    constexpr int64_t kPezziPerPiano = 300;
    return piani > 0 && pezzi > kPezziPerPiano * piani;
}

} // namespace bralvo
