#include "app/reference_hand_over.h"

#include <QLineEdit>

#include "app/panels.h"
#include "app/screen_controller.h"
#include "entry/field_io.h"
#include "entry/locale_settings.h"
#include "entry/numeric_text.h"
#include "entry/units.h"
#include "refdata/fluid_density_form.h"
#include "refdata/internal_diameter_form.h"
#include "refdata/pipe_density_form.h"

namespace quillfen {

using screens::Role;

namespace {

void SetText(ScreenPanel* panel, Role role, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(panel->control(role))) edit->setText(text);
}

// A density in kg/m³ written in the screen's own unit.
void WriteDensity(ScreenPanel* panel, Role role, double kgPerCubicMetre) {
  const double value = panel->isMetric() ? kgPerCubicMetre
                                         : ConvertValue(units::kKgPerCubicMetreToLbPerCubicFoot, kgPerCubicMetre);
  WriteFieldValue(panel->control(role), 3, value);
}

double ReadText(const QString& text) {
  return ReadNumericText(ToStd(text), LocaleSettings::DecimalSeparator());
}

}  // namespace

ReferenceHandOver::ReferenceHandOver(ScreenController& screens, Provider<TPipeVolumeFluidDensityForm> fluids,
                                     Provider<TPipeVolumePipeDensityForm> materials,
                                     Provider<TPipeVolumeInternalDiameterForm> diameters)
    : QObject(&screens), screens_(screens), fluids_(std::move(fluids)), materials_(std::move(materials)),
      diameters_(std::move(diameters)) {
  screens_.ForEachPanel(this, [this](ScreenPanel* panel) {
    connect(panel, &ScreenPanel::fluidButtonClicked, this, [this, panel] { FluidDataBitBtn1Click(panel); });
    connect(panel, &ScreenPanel::materialButtonClicked, this, [this, panel] { MaterialWeightBitBtn1Click(panel); });
    if (auto* channel = PanelAs<ChannelScreenPanel>(panel))
      connect(channel, &ChannelScreenPanel::diameterButtonClicked, this, [this, panel] { ID_HelperBitBtn1Click(panel); });
  });
}

void ReferenceHandOver::FluidDataBitBtn1Click(ScreenPanel* panel) {
  TPipeVolumeFluidDensityForm& fluids = fluids_();
  if (!fluids.Choose() || !panel->hasScreen(screens_.CurrentScreenIndex())) return;
  SetText(panel, Role::FluidName, " " + fluids.FluidName() + " " + fluids.Temperature());
  WriteDensity(panel, Role::FluidDensity, ReadText(fluids.DensityText()) * 1000);
}

void ReferenceHandOver::MaterialWeightBitBtn1Click(ScreenPanel* panel) {
  TPipeVolumePipeDensityForm& materials = materials_();
  if (!materials.Choose() || !panel->hasScreen(screens_.CurrentScreenIndex())) return;
  SetText(panel, Role::MaterialName, " " + materials.MaterialName());
  SetText(panel, Role::ExpansionMaterial, " " + materials.MaterialName());
  WriteDensity(panel, Role::MaterialDensity, ReadText(materials.DensityKgM3Text()));
  SetText(panel, Role::ExpansionCoefficient, materials.ExpansionText());
  screens_.ShowCalculationType(panel);
}

void ReferenceHandOver::ID_HelperBitBtn1Click(ScreenPanel* panel) {
  TPipeVolumeInternalDiameterForm& diameters = diameters_();
  if (!diameters.Choose() || !panel->hasScreen(screens_.CurrentScreenIndex())) return;
  SetText(panel, Role::Diameter, " " + diameters.InternalDiameterText());
  SetText(panel, Role::OuterDiameter, diameters.ExternalDiameterText());
  if (!panel->isMetric()) {
    ConvertEntryField(panel->control(Role::Diameter), units::kMillimetresToInches, 3);
    ConvertEntryField(panel->control(Role::OuterDiameter), units::kMillimetresToInches, 3);
  }
}

}  // namespace quillfen
