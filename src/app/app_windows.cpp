#include "app/app_windows.h"

#include <QDialog>

#include "app/main_form.h"

namespace quillfen {

AppWindows::AppWindows() : main_(std::make_unique<TQuillfenMainForm>()) {
  for (const char* name : {"TQuillfen_SplashForm", "TQuillfen_TermsOfUseForm", "TConvertToImperialForm",
                           "TConvertToMetricForm", "TPipeVolumeFluidDensityForm", "TPipeVolumeImagesForm",
                           "TPipeVolumeInternalDiameterForm", "TPipeVolumePipeDensityForm",
                           "TQuillfenEstimateLimitsForm"}) {
    auto dialog = std::make_unique<QDialog>(main_.get());
    dialog->setObjectName(QLatin1String(name));
    others_.push_back(std::move(dialog));
  }
}

AppWindows::~AppWindows() {
  others_.clear();
  main_.reset();
}

}  // namespace quillfen
