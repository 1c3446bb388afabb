// Lines of the dictionary file "Dizionario.dat" for tests: a line from its
// six fields, each followed by "|", as the program writes it.
#pragma once

#include <QString>
#include <QStringList>

namespace bralvo::test {

inline QString RigaDizionario(const QStringList& campi)
{
    QString r;
    for (const QString& c : campi)
        r += c + u'|';
    return r;
}

} // namespace bralvo::test
