// The values the main window hands to the plan drawing (see plan_view_inputs.h).
#include "plan_view_inputs.h"

namespace bralvo {

double ZoomDisegno = 1.0;
double FattoreTesto = 1.0;
bool NumeriTagliVisibili = false;
std::function<QString(const QString&)> FileFotoPiano;

} // namespace bralvo
