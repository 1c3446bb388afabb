// The one Qt catalogue in force, swapped on each change of language, with the
// locale that dates, month names and the calendar follow.
#include "foundation/qt_translations.h"

#include "foundation/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace bralvo {

namespace {

// Words of Qt's file window that its catalogues lack in some languages: the
// type column names a folder in the window's own language.
class ParoleMancantiQt : public QTranslator {
public:
    explicit ParoleMancantiQt(QString codice) : m_codice(std::move(codice)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* contesto, const char* testo, const char* /*disambiguazione*/,
                      int /*n*/) const override
    {
        if (qstrcmp(contesto, "QAbstractFileIconProvider") != 0 && qstrcmp(contesto, "QFileSystemModel") != 0)
            return {};
        struct Parola {
            const char* inglese;
            const char* it;
            const char* es;
            const char* fr;
            const char* de;
        };
        static const Parola parole[] = {
            {"Folder", "Cartella", "Carpeta", "Dossier", "Ordner"},
            {"Drive", "Unità", "Unidad", "Lecteur", "Laufwerk"},
            {"File", "File", "Archivo", "Fichier", "Datei"},
        };
        for (const Parola& p : parole) {
            if (qstrcmp(testo, p.inglese) != 0)
                continue;
            const char* t = m_codice == QLatin1String("it")   ? p.it
                            : m_codice == QLatin1String("es") ? p.es
                            : m_codice == QLatin1String("fr") ? p.fr
                            : m_codice == QLatin1String("de") ? p.de
                                                              : nullptr;
            return t ? QString::fromUtf8(t) : QString();
        }
        return {};
    }

private:
    QString m_codice;
};

std::unique_ptr<QTranslator> g_catalogo;
std::unique_ptr<QTranslator> g_paroleMancanti;
QString g_codiceInstallato;

} // namespace

QString CodiceLinguaQt(int lingua)
{
    switch (lingua) {
    // The custom language shows the program's own texts in Italian where its
    // column is empty: Qt's windows are Italian beside them.
    case 1:
    case 6: return QStringLiteral("it");
    case 3: return QStringLiteral("es");
    case 4: return QStringLiteral("fr");
    case 5: return QStringLiteral("de");
    default: return QStringLiteral("en");
    }
}

QString DecimaleLingua(double valore, int decimali)
{
    QLocale lingua(CodiceLinguaQt(LinguaCorrente < 1 ? 1 : LinguaCorrente));
    lingua.setNumberOptions(QLocale::OmitGroupSeparator);
    return lingua.toString(valore, 'f', decimali);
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
    if (g_paroleMancanti) {
        QCoreApplication::removeTranslator(g_paroleMancanti.get());
        g_paroleMancanti.reset();
    }
    g_codiceInstallato = codice;
    // Dates, month and day names, the calendar and the types of files are
    // written in the language of the program, not in the system's.
    QLocale::setDefault(QLocale(codice));
    // English is Qt's own language: no catalogue needed.
    if (codice == QStringLiteral("en"))
        return true;
    // Installed first, so the catalogue is asked before it.
    g_paroleMancanti = std::make_unique<ParoleMancantiQt>(codice);
    QCoreApplication::installTranslator(g_paroleMancanti.get());
    auto catalogo = std::make_unique<QTranslator>();
    if (!catalogo->load(QStringLiteral("qtbase_") + codice, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(catalogo.get());
    g_catalogo = std::move(catalogo);
    return true;
}

} // namespace bralvo
