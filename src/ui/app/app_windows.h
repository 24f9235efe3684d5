#pragma once
// Every window of the program, created once at start-up in a fixed order
// and kept until the program ends.

#include <memory>
#include <vector>

class QDialog;

namespace quillfen {

class TPipeVolumeFluidDensityForm;
class TPipeVolumeInternalDiameterForm;
class TPipeVolumePipeDensityForm;
class TQuillfenMainForm;

class AppWindows {
 public:
  AppWindows();
  ~AppWindows();

  TQuillfenMainForm& main() { return *main_; }

 private:
  std::unique_ptr<TQuillfenMainForm> main_;
  // Owned by the main window, which closes them with it.
  TPipeVolumeFluidDensityForm* fluids_ = nullptr;
  TPipeVolumeInternalDiameterForm* diameters_ = nullptr;
  TPipeVolumePipeDensityForm* materials_ = nullptr;
};

}  // namespace quillfen
