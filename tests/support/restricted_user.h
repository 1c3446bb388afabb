// A program whose access control is on, the administrator's password
// changed and "MARIO" (password "M") the last user: the users file saved in
// the archive folder. The fixture of every test that tries what a restricted
// user can do to the files kept for the administrator.
#pragma once

#include "initial_state.h"

#include "foundation/access_control.h"
#include "foundation/paths.h"
#include "foundation/settings_records.h"
#include "foundation/settings_startup.h"
#include "foundation/translation.h"

#include <QDir>
#include <QString>

#include <algorithm>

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
    // the language chosen at the first start, so a later start asks nothing
    LinguaCorrente = std::max(LinguaCorrente, 1);
    SalvaLingua();
    return SalvaFileUtenti();
}

// A login as the program asks it, answered with `nome` and `password`;
// whether it passed.
inline bool Accedi(const QString& nome, const QString& password)
{
    FinestraLogin = [nome, password](QString& n, QString& p, bool) {
        n = nome;
        p = password;
        return true;
    };
    const bool entrato = LoginUtente(false);
    FinestraLogin = {};
    return entrato;
}

// The program started again as a new process starts it: nothing of this
// run kept in memory, every setting read back from the files on disk, and
// the login that the start asks for (`nome`, `password`). Returns whether
// the login passed.
inline bool NuovoAvvio(const QString& nome, const QString& password)
{
    RipristinaStatoIniziale();
    InizializzaProgramma(QString());
    return Accedi(nome, password);
}

} // namespace bralvo::test
