// The general settings, the last-run state and the user's data in force.
#include "foundation/settings_records.h"

namespace bralvo {

rDirLavoro DirLavoro;
rUltimo Ultimo;
std::array<QString, RigheDatiUtente> DatiUtente;

} // namespace bralvo
