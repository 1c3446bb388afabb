// The hooks through which one subsystem reaches the windows or services of
// another, in one list of the whole program: each hook's definition enters
// it, with its name and the value it starts with. So the program's start-up
// can be checked to set every hook there is, and a start can put every hook
// back as a new process has it.
//
// A hook is a std::function defined at namespace scope; right after its
// definition, in the same file (so its first value is made by then):
//     std::function<void()> MostraQualcosa;
//     BRALVO_ELENCA_COLLEGAMENTO(MostraQualcosa);
//
// A hook that is no link, one the program leaves empty (the default answer
// stands) or fills as it works, which tests replace, enters a second list by
// its name, so every hook declared is in one list or the other:
//     BRALVO_ELENCA_SOSTITUIBILE(OrologioDiProva);
//
// A caller that does not look first whether a hook is set (as a command
// offered only while its window's hook is set does) calls it through
// ChiamaCollegamento:
//     g.setCell(c, r, ChiamaCollegamento(RotazioneMateriale, materiale));
// A hook nobody installed then gives the neutral answer of its kind and the
// program goes on as after an answer that says "none"; it never ends there.
#pragma once

#include <QStringList>

#include <functional>
#include <type_traits>
#include <utility>

namespace bralvo {

namespace detail {
// Enters a hook in the list: its name, whether it is set, and how it gets
// back the value it started with. The hooks live as long as the program.
void RegistraCollegamento(const char* nome, std::function<bool()> impostato, std::function<void()> ripristina);
} // namespace detail

// Enters `hook` in the list with the value it has now as its first value.
template <typename Firma>
bool ElencaCollegamento(const char* nome, std::function<Firma>& hook)
{
    detail::RegistraCollegamento(
        nome, [&hook] { return bool(hook); }, [&hook, iniziale = hook] { hook = iniziale; });
    return true;
}

// The same for a hook kept as a plain function pointer.
template <typename Risultato, typename... Argomenti>
bool ElencaCollegamento(const char* nome, Risultato (*&hook)(Argomenti...))
{
    detail::RegistraCollegamento(
        nome, [&hook] { return hook != nullptr; }, [&hook, iniziale = hook] { hook = iniziale; });
    return true;
}

#define BRALVO_ELENCA_COLLEGAMENTO(hook)                                                                               \
    [[maybe_unused]] const bool hook##_elencato = ::bralvo::ElencaCollegamento(#hook, hook)

namespace detail {
bool RegistraSostituibile(const char* nome);
} // namespace detail

#define BRALVO_ELENCA_SOSTITUIBILE(hook)                                                                               \
    [[maybe_unused]] const bool hook##_elencato = ((void)&hook, ::bralvo::detail::RegistraSostituibile(#hook))

// Calls `hook` with `argomenti`. A hook nobody installed does nothing and
// answers the empty value of its result: false, 0, an empty text, list or
// grid, a value of defaults. Each hook's comment says what that empty answer
// means to its callers (for a material: one that is not in the table).
template <typename Risultato, typename... Parametri, typename... Argomenti>
Risultato ChiamaCollegamento(const std::function<Risultato(Parametri...)>& hook, Argomenti&&... argomenti)
{
    static_assert(!std::is_reference_v<Risultato>,
                  "a hook that answers a reference has no empty answer: its caller looks whether it is set");
    if (hook)
        return hook(std::forward<Argomenti>(argomenti)...);
    if constexpr (!std::is_void_v<Risultato>)
        return Risultato{};
}

// The names of the hooks not set, in the order the hooks were entered.
QStringList CollegamentiVuoti();
// The names of every hook.
QStringList NomiCollegamenti();
// Every hook back to the value it started with (empty, or the program's own
// answer), as a new process has them.
void RipristinaCollegamenti();
// The names of the hooks that are no links (BRALVO_ELENCA_SOSTITUIBILE).
QStringList NomiSostituibili();

} // namespace bralvo
