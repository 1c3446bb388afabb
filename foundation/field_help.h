// Field help of the parameter windows: the rich-text pages "FormDatSys" +
// number + ".rtf" that the program-parameters dialog and the
// optimisation-type dialog show for the control under the mouse, and the
// rule that gives a control's page its number.
#pragma once

#include <QString>

namespace bralvo {

// Help number of a control: its tag, plus 1000 in linear mode for the
// controls whose help differs by mode; -1 for controls without help.
int NumeroHelpCampo(int tag, bool variaPerModo);
// The help file of a number: "FormDatSys" + number (two digits at least) +
// ".rtf" in the help folder of the language.
QString FileHelpCampo(int numero);

} // namespace bralvo
