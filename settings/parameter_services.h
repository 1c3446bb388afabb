// What the program-parameters dialog asks of windows built elsewhere. Each is
// installed by the program; while one is empty the dialog does the least:
// access granted, no rounding chooser, no materials table.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace bralvo {

struct rServiziParametri {
    // The right to a protected module (2: "Parametri del Programma"), with the
    // refusal message shown by the access control.
    std::function<bool(int modulo)> AccessoModulo;
    // The rounding chooser on a working code, titled; true when a code was
    // chosen.
    std::function<bool(const QString& titolo, int64_t& codice)> ScegliArrotondamento;
    // The materials table opened to pick the default material ("Materiale di
    // default"): the code and the rotation text of the row chosen.
    std::function<bool(const QString& titolo, QString& codice, QString& rotazione)> ScegliMateriale;
};
extern rServiziParametri ServiziParametri;

} // namespace bralvo
