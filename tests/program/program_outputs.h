// Reading the program's output back the way another program would: PDF text
// and bar codes (poppler, zbar), CSV tables (Python's csv) and DXF drawings
// (Python's ezdxf). Each reader is looked for once; a test that needs one
// that is missing skips.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace bralvo::test {

// The text of every page of the PDF, blanks run together.
QString TestoPdf(const QString& pdf);
// The bar codes zbar reads on every page, each as "TYPE:data".
QStringList CodiciPdf(const QString& pdf, const QString& cartella);
// A Python 3 that has ezdxf (the system one first), or nothing.
std::optional<QString> PythonConEzdxf();
// Runs a Python script with the arguments; its standard output, or the
// error it ended with.
QString EseguiPython(const QString& python, const QString& script, const QStringList& argomenti);

} // namespace bralvo::test
