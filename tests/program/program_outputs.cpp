// Reading the program's outputs back the way another program would (see program_outputs.h).
#include "program_outputs.h"

#include "pdf_tools.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace bralvo::test {

// Runs command-line tools as child processes and turns what they print into strings for the tests
// to compare. Bar codes take two steps through the caller's folder, pages drawn as PNG files and
// then decoded. Scripts need an interpreter path, which PythonConEzdxf finds and EseguiPython
// takes.
QString TestoPdf(const QString& pdf) { return Testo(pdf); }

QStringList CodiciPdf(const QString& pdf, const QString& cartella)
{
    const QString base = QDir(cartella).filePath(QStringLiteral("pagina"));
    Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"), pdf, base});
    QStringList codici;
    // pdftoppm pads page numbers to equal width, so name order is page order.
    for (const QString& png : QDir(cartella).entryList({QStringLiteral("pagina*.png")}, QDir::Files, QDir::Name)) {
        const QString letto
            = Esegui(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QDir(cartella).filePath(png)}).value_or(QString());
        for (const QString& riga : letto.split(u'\n', Qt::SkipEmptyParts))
            codici << riga.trimmed();
        // A later call with the same folder would otherwise match this page and report its codes
        // again.
        QFile::remove(QDir(cartella).filePath(png));
    }
    return codici;
}

std::optional<QString> PythonConEzdxf()
{
    for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable(QStringLiteral("python3"))}) {
        if (python.isEmpty() || !QFileInfo::exists(python))
            continue;
        QProcess p;
        p.start(python, {QStringLiteral("-c"), QStringLiteral("import ezdxf, csv")});
        // A failed import makes Python exit with 1, and the next candidate is tried.
        if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return python;
    }
    return std::nullopt;
}

QString EseguiPython(const QString& python, const QString& script, const QStringList& argomenti)
{
    QProcess p;
    p.start(python, QStringList{QStringLiteral("-c"), script} + argomenti);
    // Also reached when python cannot start, not only after two minutes.
    if (!p.waitForFinished(120000))
        return QStringLiteral("python did not end");
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

} // namespace bralvo::test
