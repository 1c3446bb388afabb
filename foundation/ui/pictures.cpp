// The program's own picture set, built in, looked up by name (see pictures.h).
#include "foundation/ui/pictures.h"

#include <QFile>

namespace bralvo {

namespace {
QString percorso(const QString& nome) { return QStringLiteral(":/pictures/") + nome + QStringLiteral(".png"); }
} // namespace

bool FiguraPresente(const QString& nome) { return QFile::exists(percorso(nome)); }

QIcon Figura(const QString& nome) { return FiguraPresente(nome) ? QIcon(percorso(nome)) : QIcon(); }

} // namespace bralvo
