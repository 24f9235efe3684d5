#pragma once
// The screens' buttons that open the reference dialogs, and the hand-over
// of the chosen entry into the screen's fields in the screen's units.

#include <QObject>

namespace quillfen {

class ScreenController;
class ScreenPanel;
class TPipeVolumeFluidDensityForm;
class TPipeVolumeInternalDiameterForm;
class TPipeVolumePipeDensityForm;

class ReferenceHandOver : public QObject {
  Q_OBJECT

 public:
  ReferenceHandOver(ScreenController& screens, TPipeVolumeFluidDensityForm& fluids,
                    TPipeVolumePipeDensityForm& materials, TPipeVolumeInternalDiameterForm& diameters);

  void FluidDataBitBtn1Click(ScreenPanel* panel);
  void MaterialWeightBitBtn1Click(ScreenPanel* panel);
  void ID_HelperBitBtn1Click(ScreenPanel* panel);

 private:
  ScreenController& screens_;
  TPipeVolumeFluidDensityForm& fluids_;
  TPipeVolumePipeDensityForm& materials_;
  TPipeVolumeInternalDiameterForm& diameters_;
};

}  // namespace quillfen
