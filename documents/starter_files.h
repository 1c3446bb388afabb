// Writing the starter documents into the archive folder when the program
// looks for them there and finds none: a new program folder, or an archive
// folder moved elsewhere that left its files behind. What is written is the
// starter of starter_documents.h, the same bytes as the example folder's
// files, in Italian like them (a starter read back untouched speaks the
// interface language).
#pragma once

namespace bralvo {

// The starter label set of the mode ("Articoli") unless the archive folder
// holds one of that name; true when the file is there afterwards. A folder
// or file that cannot be written is reported by the folder creation or the
// save. The set in memory is kept.
bool ScriviEtichetteIniziali();
// The starter quotation template of the mode ("Mod_001") the same way; the
// template in memory is kept.
bool ScriviModelloIniziale();

} // namespace bralvo
