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

void UiServices::MissingField(const QString& objectName) {
  qWarning("quillfen: a calculation wrote to %s, which the window lacks", qPrintable(objectName));
}

}  // namespace quillfen
