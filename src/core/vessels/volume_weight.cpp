#include "vessels/volume_weight.h"

#include <cmath>

#include "entry/numeric_text.h"
#include "entry/units.h"
#include "vessels/volume_plan.h"

namespace quillfen {

namespace volume_detail {

Plan SilentStop() {
  Plan plan;
  plan.stop = VolumeWeightOutcome{};
  return plan;
}

Plan MessageStop(const char* message, int screen, screens::Role focus) {
  Plan plan;
  const char* field = screens::FieldName(screen, focus);
  plan.stop = VolumeWeightOutcome{.kind = VolumeWeightOutcome::Kind::Message, .results = {},
                                  .message = message, .focusField = field ? field : ""};
  return plan;
}

bool UsableEntries(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v) || v < 0) return false;
  return true;
}

}  // namespace volume_detail

namespace {

using namespace volume_detail;
using namespace volume_fields;
using screens::Role;

bool IsVessel(int screen) { return screen >= 7 && screen <= 12; }

// Imperial entries in metric: sections in mm with the length in m, vessels
// in m with the thickness in mm.
VolumeWeightInputs ToMetric(int screen, VolumeWeightInputs in) {
  if (!in.imperial) return in;
  const auto feet = [](double& v) { v = ConvertValue(-units::kMetresToFeet, v); };
  const auto inches = [](double& v) { v = ConvertValue(-units::kMillimetresToInches, v); };
  const auto density = [](double& v) { v = ConvertValue(-units::kKgPerCubicMetreToLbPerCubicFoot, v); };
  void (*const dimension)(double&) = IsVessel(screen) ? +feet : +inches;
  feet(in.length);
  feet(in.internalLength);
  inches(in.thickness);
  for (double* v : {&in.outerDiameter, &in.diameter, &in.outerWidth, &in.outerHeight, &in.width, &in.height,
                    &in.leftBank, &in.rightBank, &in.depth, &in.topDiameter, &in.lowerDiameter, &in.topWidth,
                    &in.topDepth, &in.lowerWidth, &in.lowerDepth})
    dimension(*v);
  density(in.materialDensity);
  density(in.fluidDensity);
  return in;
}

// Collects the results in the order of writing, in the screen's units. A
// figure that is not finite ends the run there, like a failed guard.
class ResultWriter {
 public:
  explicit ResultWriter(bool imperial) : imperial_(imperial) {}

  bool Volume(const char* field, double cubicMetres) {
    return Add(field, imperial_ ? cubicMetres * units::kCubicFeetPerCubicMetre : cubicMetres, kVolumeDecimals);
  }
  bool Weight(const char* field, double kilograms) {
    return Add(field, imperial_ ? kilograms * units::kPoundsPerKilogram : kilograms, kVolumeDecimals);
  }
  bool Gallons(double cubicMetres) {
    for (const ResultNumber& r : ShowGallons(cubicMetres))
      if (!Add(r.field, r.value, r.decimals)) return false;
    return true;
  }
  ResultNumbers Take() { return std::move(results_); }

 private:
  bool Add(const char* field, long double value, int decimals) {
    const double v = static_cast<double>(value);
    if (!std::isfinite(v)) return false;
    results_.push_back({field, v, decimals});
    return true;
  }

  bool imperial_;
  ResultNumbers results_;
};

ResultNumbers WriteResults(const Plan& p, double materialDensity, double fluidDensity, bool imperial) {
  ResultWriter out(imperial);
  const double materialWeight = p.material * materialDensity;
  const double fluidWeight = p.fluid * fluidDensity;
  const auto materialRows = [&] {
    return out.Volume(kMaterialVolume, p.material) && materialDensity > 0 &&
           out.Weight(kMaterialWeight, materialWeight);
  };
  const auto internalRow = [&] { return p.writeInternal && out.Volume(kInternalVolume, p.internal); };
  const bool upToFluid = p.order == WriteOrder::MaterialFirst ? materialRows() && internalRow()
                                                              : internalRow() && materialRows();
  if (!upToFluid || !p.writeFluid || !out.Volume(kFluidVolume, p.fluid)) return out.Take();

  const bool gallonsLate = p.order == WriteOrder::InternalFirstGallonsLate;
  if (!gallonsLate && !out.Gallons(p.fluid)) return out.Take();
  if (fluidDensity <= 0 || !out.Weight(kFluidWeight, fluidWeight)) return out.Take();
  if (gallonsLate && !out.Gallons(p.fluid)) return out.Take();
  out.Weight(kTotalWeight, materialWeight + fluidWeight);
  return out.Take();
}

}  // namespace

VolumeWeightOutcome ComputeVolumeWeight(int screen, const VolumeWeightInputs& inputs) {
  if (screen < 0 || screen > 12) return {};
  const VolumeWeightInputs metric = ToMetric(screen, inputs);
  const Plan plan = IsVessel(screen) ? PlanVessel(screen, metric) : PlanSection(screen, metric);
  if (plan.stop) return *plan.stop;
  return {.kind = VolumeWeightOutcome::Kind::Results,
          .results = WriteResults(plan, metric.materialDensity, metric.fluidDensity, inputs.imperial),
          .message = {}, .focusField = {}};
}

ResultNumbers ShowGallons(double fluidVolume) {
  if (!(fluidVolume > 0)) return {};
  const double litres = fluidVolume * 1000;
  return {{kGallonsUs, litres / units::kLitresPerUsGallon, kGallonDecimals},
          {kGallonsUk, litres / units::kLitresPerUkGallon, kGallonDecimals}};
}

bool SetVolumeWeightEntry(VolumeWeightInputs& in, Role role, double value) {
  switch (role) {
    case Role::Length: in.length = value; return true;
    case Role::InternalLength: in.internalLength = value; return true;
    case Role::OuterDiameter: in.outerDiameter = value; return true;
    case Role::Diameter: in.diameter = value; return true;
    case Role::OuterWidth: in.outerWidth = value; return true;
    case Role::OuterHeight: in.outerHeight = value; return true;
    case Role::Width: in.width = value; return true;
    case Role::Height: in.height = value; return true;
    case Role::LeftBank: in.leftBank = value; return true;
    case Role::RightBank: in.rightBank = value; return true;
    case Role::Thickness: in.thickness = value; return true;
    case Role::Depth: in.depth = value; return true;
    case Role::TopDiameter: in.topDiameter = value; return true;
    case Role::LowerDiameter: in.lowerDiameter = value; return true;
    case Role::TopWidth: in.topWidth = value; return true;
    case Role::TopDepth: in.topDepth = value; return true;
    case Role::LowerWidth: in.lowerWidth = value; return true;
    case Role::LowerDepth: in.lowerDepth = value; return true;
    case Role::MaterialDensity: in.materialDensity = value; return true;
    case Role::FluidDensity: in.fluidDensity = value; return true;
    case Role::TankWithLid: in.withLid = value != 0; return true;
    case Role::Frustum: in.frustum = value != 0; return true;
    case Role::Hopper: in.hopper = value != 0; return true;
    default: return false;
  }
}

MaterialCaptions MaterialRowCaptions(int screen) {
  if (screen >= 7 && screen <= 10) return {"Tank material volume", "Tank weight"};
  if (screen == 11) return {"Cone material volume", "Cone weight"};
  if (screen == 12) return {"Hopper material volume", "Hopper weight"};
  return {"Annular volume", "Annular weight"};
}

FieldTexts FormatResults(const ResultNumbers& results, char sep) {
  FieldTexts texts;
  for (const ResultNumber& r : results)
    if (auto text = FormatFieldValue(r.value, r.decimals, sep)) texts.emplace_back(r.field, *text);
  return texts;
}

}  // namespace quillfen
