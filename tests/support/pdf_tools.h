// The outside programs that read printed documents back: poppler's pdfinfo,
// pdftotext and pdftoppm and zbar's zbarimg. A test that needs one skips
// when it is not installed (RICHIEDI).
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace bralvo::test {

// The output of a program, or nullopt when it is not installed.
inline std::optional<QString> Esegui(const QString& programma, const QStringList& argomenti)
{
    const QString percorso = QStandardPaths::findExecutable(programma);
    if (percorso.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(percorso, argomenti);
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

#define RICHIEDI(programma)                                                                                       \
    if (QStandardPaths::findExecutable(QStringLiteral(programma)).isEmpty())                                      \
    GTEST_SKIP() << programma << " is not installed"

inline int Pagine(const QString& pdf)
{
    const QString info = Esegui(QStringLiteral("pdfinfo"), {pdf}).value_or(QString());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of the document in drawing order (its default reading order
// glues the short page number "- 1 -" into "-1-"), with every run of blanks
// made one blank.
inline QString Testo(const QString& pdf)
{
    return Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")})
        .value_or(QString())
        .replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

} // namespace bralvo::test
