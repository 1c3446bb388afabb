// The automatic machine's series of ".CSV" files as tests build and break
// them: the produced pieces the export is handed, every file of a folder,
// and an export killed at a given step of its replacement.
#pragma once

#include "exchange/xsmart_files.h"
#include "foundation/string_grid.h"
#include "foundation/text_file.h"
#include "foundation/working_mode.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace bralvo::test {

// Produced pieces as the totals table lists them in linear mode:
// material, quantity, length, stock item (its plan), stock description.
struct Piece {
    const char* material;
    const char* quantity;
    const char* length;
    const char* item;
    const char* description;
};

inline StringGrid totals(std::initializer_list<Piece> pieces)
{
    const rColonneGriglie& k = ColonneGriglie;
    StringGrid g(k.ColRisNote + 1, int(pieces.size()) + 1);
    int r = 0;
    for (const Piece& p : pieces) {
        ++r;
        g.setCell(0, r, QString::number(r));
        g.setCell(2, r, QString::fromUtf8(p.material));
        g.setCell(3, r, QString::fromUtf8(p.quantity));
        g.setCell(4, r, QString::fromUtf8(p.length));
        g.setCell(k.ColRisArticolo, r, QString::fromUtf8(p.item));
        g.setCell(k.ColRisDescrizione, r, QString::fromUtf8(p.description));
    }
    return g;
}

// Every file of a folder with its bytes, hidden ones (journal, temporaries)
// too.
using Series = QMap<QString, QByteArray>;
inline Series filesOf(const QString& folder)
{
    Series s;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(dir.filePath(name));
        s[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    return s;
}

// The files for a failed check: each name with its lines.
inline std::string describe(const Series& files)
{
    std::string text;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QByteArray lines = QByteArray(it.value()).replace("\r\n", "|").replace('\n', '|');
        text += it.key().toStdString() + " [" + lines.toStdString() + "] ";
    }
    return text;
}

// Puts the folder's files back to exactly these (its folders stay).
inline void restoreFiles(const QString& folder, const Series& files)
{
    QDir().mkpath(folder);
    for (const QString& name : filesOf(folder).keys())
        ASSERT_TRUE(QFile::remove(QDir(folder).filePath(name)));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile f(QDir(folder).filePath(it.key()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(it.value()), it.value().size());
    }
}

// The export of the pieces into the folder, merged as the window merges
// them; true when every file was written.
inline bool exportSeries(const StringGrid& pieces, const QString& folder, const rImpostazioniXSmart& s = {})
{
    StringGrid m = CopiaRigheXSmart(pieces);
    UnisciRigheXSmart(m);
    return EsportaTuttiCsvXSmart(m, folder, s).isEmpty();
}

namespace detail {
inline int stopAt = 0;
inline int reached = 0;
} // namespace detail

// Runs `run` in a child process that the file group's replacement stops
// (as a kill would) when it reaches its n-th step (n = 1, 2, ...); false when
// the child ran to its end without reaching it.
template <class Run>
bool stoppedAtStep(int n, Run run)
{
    detail::stopAt = n;
    detail::reached = 0;
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "fork failed";
        return false;
    }
    if (child == 0) {
        FileGroupStepHook = [](int) {
            if (++detail::reached == detail::stopAt)
                ::_exit(0);
        };
        run();
        ::_exit(1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        ADD_FAILURE() << "the child did not end normally";
        return false;
    }
    return WEXITSTATUS(status) == 0;
}

} // namespace bralvo::test
