#include "windows/registry.h"

#include "core/appcontext.h"
#include "skin/floatingwindows.h"
#include "windows/clockwindow.h"

namespace tlv {

void registerWindows(AppContext& context) {
    context.windows.registerKind<TFormfuclock>(WindowKey::clock);
}

} // namespace tlv
