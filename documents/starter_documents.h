// The starter documents the program ships, one of each per mode: the
// quotation template "Mod_001" and the label set "Articoli". The example
// program folder holds them byte for byte as written from here, and a
// program folder without them (a new one, or an archive folder moved
// elsewhere) gets them from here when it first needs them (starter_files.h).
//
// Their texts are Italian on disk. A file read that is a starter exactly,
// untouched in every value, shows and prints its texts in the interface
// language: the readers hand the model to the functions below, and the file
// itself is never rewritten for it. A file that differs in anything is the
// user's own work and is read as it stands, whatever language it holds.
#pragma once

#include "documents/label_parameters.h"
#include "documents/print_template.h"

#include <QString>
#include <QStringList>

namespace bralvo {

// The name both modes give their starter label set; the label window falls
// back to it.
QString NomeEtichetteIniziali();
// The name both modes give their starter quotation template; a quotation
// without a template of its own prints through it.
QString NomeModelloIniziale();

// The starter quotation template of the mode (bars have no second size).
rModelloStampa ModelloIniziale(bool barre);
// The starter label set of the mode.
rParametriEtichette EtichetteIniziali(bool barre);

// The phrases the starters' texts are translated by, each as the dictionary
// must hold it: the heading, the column captions (a letter or a short form
// by the line of its meaning, "N. (quantità)", "L (larghezza)") and the
// pieces prefix.
QStringList TestiIniziali();

// The readers put an untouched starter's texts in the interface language
// through TraduciModelloIniziale (print_template.h) and
// TraduciEtichetteIniziali (label_parameters.h), defined in this unit.

} // namespace bralvo
