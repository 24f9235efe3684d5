#include "app/ui_services.h"

#include "app/qt_ui_services.h"

namespace quillfen {

namespace {
UiServices* installed = nullptr;
}

UiServices& Services() {
  static QtUiServices qtServices;
  return installed ? *installed : qtServices;
}

void SetServices(UiServices* services) { installed = services; }

}  // namespace quillfen
