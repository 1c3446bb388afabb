// The one Qt catalogue in force, swapped on each change of language.
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace bralvo {

namespace {

std::unique_ptr<QTranslator> g_catalogo;
QString g_codiceInstallato;

} // namespace

QString CodiceLinguaQt(int lingua)
{
    switch (lingua) {
    case 1: return QStringLiteral("it");
    case 3: return QStringLiteral("es");
    case 4: return QStringLiteral("fr");
    case 5: return QStringLiteral("de");
    default: return QStringLiteral("en");
    }
}

bool InstallaTraduzioniQt(int lingua)
{
    // A language never chosen is shown as Italian.
    const QString codice = CodiceLinguaQt(lingua < 1 ? 1 : lingua);
    if (!QCoreApplication::instance())
        return false;
    if (codice == g_codiceInstallato && g_catalogo)
        return true;
    if (g_catalogo) {
        QCoreApplication::removeTranslator(g_catalogo.get());
        g_catalogo.reset();
    }
    g_codiceInstallato = codice;
    // English is Qt's own language: no catalogue needed.
    if (codice == QStringLiteral("en"))
        return true;
    auto catalogo = std::make_unique<QTranslator>();
    if (!catalogo->load(QStringLiteral("qtbase_") + codice, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(catalogo.get());
    g_catalogo = std::move(catalogo);
    return true;
}

} // namespace bralvo
