// The table of the settings files (see settings_register.h).
#include "foundation/settings_register.h"

#include "foundation/file_system.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <deque>

namespace bralvo {

namespace {

// Filled while the program's units are initialised, before anything reads
// it; a function's own static, so no unit's declaration runs before it.
std::deque<rFileImpostazioni>& Tabella()
{
    static std::deque<rFileImpostazioni> tabella;
    return tabella;
}

bool EstensioneDi(const QString& nome, const QStringList& estensioni)
{
    const QString suffisso = QFileInfo(nome).suffix();
    return !suffisso.isEmpty() && std::any_of(estensioni.begin(), estensioni.end(), [&suffisso](const QString& e) {
        return suffisso.compare(e, Qt::CaseInsensitive) == 0;
    });
}

// The path as found on disk, and the file it leads to when it is a link.
QStringList Candidati(const QString& percorso)
{
    QStringList candidati{findExistingPath(percorso)};
    const QFileInfo info(candidati.first());
    if (info.isSymLink())
        candidati << info.canonicalFilePath();
    return candidati;
}

// Whether one of the candidates lies in one of the family's folders with one
// of its extensions (and prefixes).
bool MembroDi(const QStringList& candidati, const rFileImpostazioni& famiglia)
{
    for (const QString& c : candidati) {
        if (c.isEmpty() || !EstensioneDi(c, famiglia.Estensioni))
            continue;
        const QString nome = QFileInfo(c).fileName();
        if (!famiglia.Prefissi.isEmpty()
            && std::none_of(famiglia.Prefissi.begin(), famiglia.Prefissi.end(),
                            [&nome](const QString& p) { return nome.startsWith(p, Qt::CaseInsensitive); }))
            continue;
        const QString cartella = realFolder(QFileInfo(c).absolutePath());
        const QStringList cartelle = famiglia.Luoghi ? famiglia.Luoghi() : QStringList();
        if (std::any_of(cartelle.begin(), cartelle.end(),
                        [&cartella](const QString& f) { return !f.trimmed().isEmpty() && realFolder(f) == cartella; }))
            return true;
    }
    return false;
}

} // namespace

const rFileImpostazioni& DichiaraFileImpostazioni(rFileImpostazioni file)
{
    Tabella().push_back(std::move(file));
    return Tabella().back();
}

std::vector<const rFileImpostazioni*> FileImpostazioni()
{
    std::vector<const rFileImpostazioni*> r;
    for (const rFileImpostazioni& f : Tabella())
        r.push_back(&f);
    return r;
}

const rFileImpostazioni* FileImpostazioniDi(const QString& percorso)
{
    if (percorso.trimmed().isEmpty() || namesDrive(percorso))
        return nullptr;
    const QStringList candidati = Candidati(percorso);
    for (const rFileImpostazioni& f : Tabella()) {
        if (!f.Estensioni.isEmpty()) {
            if (MembroDi(candidati, f))
                return &f;
            continue;
        }
        const QStringList luoghi = f.Luoghi ? f.Luoghi() : QStringList();
        if (std::any_of(luoghi.begin(), luoghi.end(),
                        [&percorso](const QString& l) { return sameFileOrItsPlace(percorso, l); }))
            return &f;
    }
    return nullptr;
}

std::function<bool(const QString&)> FileDi(const rFileImpostazioni& file)
{
    return [&file](const QString& percorso) { return FileImpostazioniDi(percorso) == &file; };
}

QStringList PercorsiDiProva(const rFileImpostazioni& file)
{
    const QStringList luoghi = file.Luoghi ? file.Luoghi() : QStringList();
    if (file.Estensioni.isEmpty())
        return luoghi;
    QStringList r;
    for (const QString& cartella : luoghi)
        for (const QString& estensione : file.Estensioni)
            r << QDir(findExistingPath(cartella)).filePath(file.Esempio + u'.' + estensione);
    r.removeDuplicates();
    return r;
}

} // namespace bralvo
