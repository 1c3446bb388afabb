// A small linear job for the machine exports: bars of 6000 cut into three
// plans, the first and the third alike.
//
//     plan 1  |1200|1200|800|........|   bar of stock row 1 "AL"
//     plan 2  |2000|3000|....|           bar of stock row 1
//     plan 3  |1200|1200|800|........|   bar of stock row 1
#pragma once

#include "foundation/working_mode.h"
#include "plan_builder.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>

namespace bralvo::test {

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class MachineJob {
public:
    MachineJob()
    {
        ImpostaModoBarre(true);
        ImpostaColonneGriglie();
        b.stock(1, 6000, 1000, 3, QStringLiteral("AL"));
        CercaProdIniz(b.lists().ListaDescrPannelli, 1)->sRif3 = QStringLiteral("Profilo [60 x 40]");
        b.order(7, 1200, 1000, 4, false, QStringLiteral("AL"));
        b.order(8, 800, 1000, 2, false, QStringLiteral("AL"));
        b.order(9, 2000, 1000, 1, false, QStringLiteral("AL"));
        b.order(10, 3000, 1000, 1, false, QStringLiteral("AL"));
        layShort(b.open(1));
        const int64_t p2 = b.open(1);
        b.place(p2, 9, 0, 0);
        b.place(p2, 10, 2004, 0);
        layShort(b.open(1));
    }

    QString folder() const { return QDir(home.path()).filePath(QStringLiteral("Export")); }

    TempHome home;
    PlanBuilder b{4};

private:
    void layShort(int64_t plan)
    {
        b.place(plan, 7, 0, 0);
        b.place(plan, 7, 1204, 0);
        b.place(plan, 8, 2408, 0);
    }
};

} // namespace bralvo::test
