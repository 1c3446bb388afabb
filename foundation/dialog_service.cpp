// The installed dialog service and the silent fallback used before one is set.
#include "foundation/dialog_service.h"

namespace bralvo {

namespace {

class SilentDialogs final : public DialogService {
public:
    int question(const QString&, const QString&, bool, bool) override { return 0; }
    void notice(const QString&, const QString&) override {}
    void messageBox(const QString&) override {}
    bool confirm(const QString&) override { return false; }
    void errorBox(const QString&) override {}
    void beep() override {}
};

SilentDialogs g_silent;
DialogService* g_service = &g_silent;

} // namespace

DialogService& dialogs() { return *g_service; }

void setDialogService(DialogService* service) { g_service = service ? service : &g_silent; }

} // namespace bralvo
