#pragma once
// The screens' buttons that open the reference dialogs, and the hand-over
// of the chosen entry into the screen's fields in the screen's units.

#include <functional>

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
  // Each dialog is asked for when a button needs it, so that whoever owns
  // the dialogs may create them then.
  template <typename Form>
  using Provider = std::function<Form&()>;
  ReferenceHandOver(ScreenController& screens, Provider<TPipeVolumeFluidDensityForm> fluids,
                    Provider<TPipeVolumePipeDensityForm> materials,
                    Provider<TPipeVolumeInternalDiameterForm> diameters);

  void FluidDataBitBtn1Click(ScreenPanel* panel);
  void MaterialWeightBitBtn1Click(ScreenPanel* panel);
  void ID_HelperBitBtn1Click(ScreenPanel* panel);

 private:
  ScreenController& screens_;
  Provider<TPipeVolumeFluidDensityForm> fluids_;
  Provider<TPipeVolumePipeDensityForm> materials_;
  Provider<TPipeVolumeInternalDiameterForm> diameters_;
};

}  // namespace quillfen
