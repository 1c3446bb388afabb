// Field-help numbers and files shared by the parameter windows.
#include "field_help.h"

#include "paths.h"
#include "working_mode.h"

namespace bralvo {

int NumeroHelpCampo(int tag, bool variaPerModo)
{
    if (tag < 0)
        return -1;
    return variaPerModo && ModoBarre ? tag + 1000 : tag;
}

QString FileHelpCampo(int numero) { return FileArgomentoHelp(QStringLiteral("FormDatSys"), numero); }

} // namespace bralvo
