// The list of the program's hooks (see links_registry.h).
#include "foundation/links_registry.h"

#include <vector>

namespace bralvo {
namespace {

struct Voce {
    const char* nome;
    std::function<bool()> impostato;
    std::function<void()> ripristina;
};

// Made at the first hook's construction, whichever library it is in, so the
// order in which the libraries' values are made does not matter.
std::vector<Voce>& Elenco()
{
    static std::vector<Voce> elenco;
    return elenco;
}

std::vector<const char*>& Sostituibili()
{
    static std::vector<const char*> nomi;
    return nomi;
}

} // namespace

bool detail::RegistraSostituibile(const char* nome)
{
    Sostituibili().push_back(nome);
    return true;
}

QStringList NomiSostituibili()
{
    QStringList nomi;
    for (const char* nome : Sostituibili())
        nomi << QString::fromLatin1(nome);
    return nomi;
}

void detail::RegistraCollegamento(const char* nome, std::function<bool()> impostato, std::function<void()> ripristina)
{
    Elenco().push_back({nome, std::move(impostato), std::move(ripristina)});
}

QStringList CollegamentiVuoti()
{
    QStringList nomi;
    for (const Voce& v : Elenco())
        if (!v.impostato())
            nomi << QString::fromLatin1(v.nome);
    return nomi;
}

QStringList NomiCollegamenti()
{
    QStringList nomi;
    for (const Voce& v : Elenco())
        nomi << QString::fromLatin1(v.nome);
    return nomi;
}

void RipristinaCollegamenti()
{
    for (const Voce& v : Elenco())
        v.ripristina();
}

} // namespace bralvo
