// Field-help numbers and files shared by the parameter windows.
#include "foundation/field_help.h"

#include "foundation/paths.h"
#include "foundation/working_mode.h"

namespace bralvo {

int NumeroHelpCampo(int tag, bool variaPerModo)
{
    if (tag < 0)
        return -1;
    return variaPerModo && ModoBarre ? tag + 1000 : tag;
}

QString FileHelpCampo(int numero) { return FileArgomentoHelp(QStringLiteral("FormDatSys"), numero); }

} // namespace bralvo
