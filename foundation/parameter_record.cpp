// The program parameters in force and the values reset with them.
#include "foundation/parameter_record.h"

namespace bralvo {

rParametriProgramma Parametri;

int OrientamentoReportTesto = 0;
int64_t StatoPreventivo = 1;
QString DatiClientePreventivo;
int64_t MinimoPianiUgualiRiepilogo = 0;

} // namespace bralvo
