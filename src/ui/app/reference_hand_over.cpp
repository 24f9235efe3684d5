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

ReferenceHandOver::ReferenceHandOver(ScreenController& screens, TPipeVolumeFluidDensityForm& fluids,
                                     TPipeVolumePipeDensityForm& materials,
                                     TPipeVolumeInternalDiameterForm& diameters)
    : QObject(&screens), screens_(screens), fluids_(fluids), materials_(materials), diameters_(diameters) {
  for (ScreenPanel* panel : screens_.panels()) {
    connect(panel, &ScreenPanel::fluidButtonClicked, this, [this, panel] { FluidDataBitBtn1Click(panel); });
    connect(panel, &ScreenPanel::materialButtonClicked, this, [this, panel] { MaterialWeightBitBtn1Click(panel); });
    if (auto* channel = PanelAs<ChannelScreenPanel>(panel))
      connect(channel, &ChannelScreenPanel::diameterButtonClicked, this, [this, panel] { ID_HelperBitBtn1Click(panel); });
  }
}

void ReferenceHandOver::FluidDataBitBtn1Click(ScreenPanel* panel) {
  if (!fluids_.Choose() || !panel->hasScreen(screens_.CurrentScreenIndex())) return;
  SetText(panel, Role::FluidName, " " + fluids_.FluidName() + " " + fluids_.Temperature());
  WriteDensity(panel, Role::FluidDensity, ReadText(fluids_.DensityText()) * 1000);
}

void ReferenceHandOver::MaterialWeightBitBtn1Click(ScreenPanel* panel) {
  if (!materials_.Choose() || !panel->hasScreen(screens_.CurrentScreenIndex())) return;
  SetText(panel, Role::MaterialName, " " + materials_.MaterialName());
  SetText(panel, Role::ExpansionMaterial, " " + materials_.MaterialName());
  WriteDensity(panel, Role::MaterialDensity, ReadText(materials_.DensityKgM3Text()));
  SetText(panel, Role::ExpansionCoefficient, materials_.ExpansionText());
  screens_.ShowCalculationType(panel);
}

void ReferenceHandOver::ID_HelperBitBtn1Click(ScreenPanel* panel) {
  if (!diameters_.Choose() || !panel->hasScreen(screens_.CurrentScreenIndex())) return;
  SetText(panel, Role::Diameter, " " + diameters_.InternalDiameterText());
  SetText(panel, Role::OuterDiameter, diameters_.ExternalDiameterText());
  if (!panel->isMetric()) {
    ConvertEntryField(panel->control(Role::Diameter), units::kMillimetresToInches, 3);
    ConvertEntryField(panel->control(Role::OuterDiameter), units::kMillimetresToInches, 3);
  }
}

}  // namespace quillfen
