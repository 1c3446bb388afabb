// A program whose access control is on, the administrator's password
// changed and "MARIO" (password "M") the last user: the users file saved in
// the archive folder. The fixture of every test that tries what a restricted
// user can do to the files kept for the administrator.
#pragma once

#include "foundation/access_control.h"
#include "foundation/paths.h"
#include "foundation/settings_records.h"

#include <QDir>
#include <QString>

namespace bralvo::test {

// `accessi`: MARIO's letters for the four modules. Returns whether the users
// file was saved.
inline bool AccessoControllatoConMario(const QString& accessi)
{
    QDir().mkpath(CartellaArchivi());
    TabellaUtenti = {};
    rUtente& mario = TabellaUtenti.Utenti[0];
    mario.Utente = QStringLiteral("MARIO");
    mario.Password = QStringLiteral("M");
    mario.Accessi = accessi;
    TabellaUtenti.PasswordAmministratore = QStringLiteral("CAMBIATA");
    TabellaUtenti.ControlloAttivo = true;
    Ultimo.ControlloAccessi = true;
    Ultimo.UltimoUtente = QStringLiteral("MARIO");
    return SalvaFileUtenti();
}

} // namespace bralvo::test
