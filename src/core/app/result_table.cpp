#include "app/result_table.h"

#include <array>
#include <cstddef>

namespace quillfen {

namespace {

using P = ResultPanel;
using S = ResultStyle;
using Id = ResultId;

constexpr ResultSpec Row(Id id, const char* name, P panel, const char* caption, const char* unitLabel,
                         const char* metric, const char* imperial, int decimals, S style = S::Fixed,
                         const char* captionLabel = nullptr) {
  return {id, name, panel, caption, captionLabel, unitLabel, metric, imperial, decimals, style};
}

// The section results of the flow and of the depth panel share captions and
// units; only the object names' middle part differs.
#define SECTION_ROWS(PANEL, S_, ID)                                                               \
  Row(Id::ID##Area, "FluidCrossSection_" S_ "RightEdit", P::PANEL, "Flow area",                  \
      "AreaUnits_" S_ "Label", "m²", "ft²", 6),                                                   \
      Row(Id::ID##Perimeter, "WettedPerimeter_" S_ "RightEdit", P::PANEL, "Wetted perimeter",    \
          "WettedPerimeterUnit_" S_ "Label", "mm", "inch", 3),                                    \
      Row(Id::ID##Radius, "HydralicRadius_" S_ "RightEdit", P::PANEL, "Hydraulic radius",        \
          "HydralicRadiusUnit_" S_ "Label", "mm", "inch", 3),                                     \
      Row(Id::ID##Velocity, "FluidVelocity_" S_ "RightEdit", P::PANEL, "Fluid velocity",         \
          "Velocity_" S_ "Label", "m/s", "ft/s", 3),                                              \
      Row(Id::ID##Slope, "PipeSlope_" S_ "RightEdit", P::PANEL, "Slope ratio (angle)", nullptr,  \
          "", "", 6, S::Slope),                                                                   \
      Row(Id::ID##SurfaceWidth, "FluidSurfaceWidth_" S_ "RightEdit", P::PANEL,                   \
          "Fluid surface width", "FluidSurfaceWidthUnit_" S_ "Label", "mm", "inch", 3),           \
      Row(Id::ID##Froude, "FroudeNumber_" S_ "RightEdit", P::PANEL, "Froude number", nullptr, "", \
          "", 3, S::Froude)

// The first row carries the unit labels of its columns.
#define EMPTYING_ROW(K, DEPTH_UNIT, VOLUME_UNIT)                                                  \
  Row(Id::NewDepth##K, "NewDepth" #K "_RightEdit", P::EmptyTime, "", DEPTH_UNIT, "m", "ft", 3),  \
      Row(Id::Discharged##K, "FluidDischarged" #K "_RightEdit", P::EmptyTime, "", VOLUME_UNIT,   \
          "m³", "ft³", 3),                                                                        \
      Row(Id::EmptyTime##K, "EmptyTime" #K "_RightEdit", P::EmptyTime, "", nullptr, "", "", 0,   \
          S::MinutesSeconds)

constexpr ResultSpec Kept(ResultSpec spec) {
  spec.cleared = false;
  return spec;
}

// Rows of a panel are in the order the panel shows them.
constexpr ResultSpec kResults[] = {
    SECTION_ROWS(Flow, "Flow", Flow),
    Row(Id::Flow, "WaterFlowrateResult_RightEdit", P::Flow, "Water flow rate", nullptr, "", "", 3),

    Row(Id::Depth, "WaterDepthResultRightEdit", P::Depth, "Water depth", "WaterDepthUnitLabel", "mm",
        "inch", 3),
    SECTION_ROWS(Depth, "Depth", Depth),

    Row(Id::AnnularVolume, "AnnularVolumeRightEdit", P::VolumeWeight, "Annular volume",
        "VolumeUnitLabel1", "m³", "ft³", 6, S::Fixed, "AnnularVolumeLabel"),
    Row(Id::InternalVolume, "InternalVolumeRightEdit", P::VolumeWeight, "Internal volume",
        "VolumeUnitLabel2", "m³", "ft³", 6),
    Row(Id::FluidVolume, "FluidVolumeRightEdit", P::VolumeWeight, "Fluid volume", "VolumeUnitLabel3",
        "m³", "ft³", 6, S::Fixed, "FluidVolumeLabel"),
    Row(Id::AnnularWeight, "AnnularWeightRightEdit", P::VolumeWeight, "Annular weight",
        "WeightUnitLabel1", "kg", "lbs", 6, S::Fixed, "AnnularWeightLabel"),
    Row(Id::FluidWeight, "FluidWeightRightEdit", P::VolumeWeight, "Fluid weight", "WeightUnitLabel2",
        "kg", "lbs", 6, S::Fixed, "FluidWeightLabel"),
    Row(Id::TotalWeight, "TotalWeightRightEdit", P::VolumeWeight, "Total weight", "WeightUnitLabel3",
        "kg", "lbs", 6),
    Row(Id::GallonsUsa, "GallonsUSARightEdit", P::VolumeWeight, "Fluid volume", "GallonsUSAUnitLabel",
        "US gallons", "US gallons", 3),
    Row(Id::GallonsUk, "GallonsUKRightEdit", P::VolumeWeight, "Fluid volume", "GallonsUKUnitLabel",
        "UK gallons", "UK gallons", 3),

    Kept(Row(Id::ExpansionMaterial, "ExpansionCalc_PipeMaterialEdit", P::Expansion, "Material", nullptr,
             "", "", 0, S::Text)),
    Row(Id::ExpansionLength, "LengthRightEdit", P::Expansion, "Length", "mHdLabel", "m", "ft", 3),
    // The coefficient shown stays while entries change.
    Kept(Row(Id::ExpansionCoefficient, "Coef_RightEdit", P::Expansion, "Coef.  linear expansion",
             "perDegKLabel", "m / m °C ", "ft / ft °F ", 8)),
    Row(Id::Expansion, "PipeExpansionRightEdit", P::Expansion, "Expansion", "mmHdLabel", "mm", "inch",
        6),

    EMPTYING_ROW(100, "NewFluidDepth_UnitsLabel", "FluidDischarged_UnitsLabel"),
    EMPTYING_ROW(200, nullptr, nullptr), EMPTYING_ROW(300, nullptr, nullptr),
    EMPTYING_ROW(400, nullptr, nullptr), EMPTYING_ROW(500, nullptr, nullptr),
    EMPTYING_ROW(600, nullptr, nullptr), EMPTYING_ROW(700, nullptr, nullptr),
    EMPTYING_ROW(800, nullptr, nullptr), EMPTYING_ROW(900, nullptr, nullptr),
    EMPTYING_ROW(1000, nullptr, nullptr),

    Row(Id::OutletNote1, "OutletFlowrateLabel1", P::Outlet, "", nullptr, "", "", 0, S::Note),
    Row(Id::OutletNote2, "OutletFlowrateLabel2", P::Outlet, "", nullptr, "", "", 0, S::Note),

    Row(Id::WeirFlow, "WaterFlowrateResult_RightEdit14", P::Weir, "Water flow rate (approximate)",
        nullptr, "", "", 3, S::Fixed, "WaterFlowrateLabel14"),

    Row(Id::CalculatorRadius, "HydralicRadius_RightEdit15", P::Calculator, "Hydralic radius",
        "HydralicRadiusUnitLabel15", "m", "ft", 3),
    Row(Id::CalculatorVelocity, "FluidVelocity_RightEdit15", P::Calculator, "Fluid velocity",
        "FluidVelocityUnitLabel15", "m/sec", "ft/sec", 3),
    Row(Id::CalculatorFlow, "WaterFlowRate_RightEdit15", P::Calculator, "Water flow rate", nullptr, "",
        "", 3),
};

#undef SECTION_ROWS
#undef EMPTYING_ROW

constexpr size_t kCount = static_cast<size_t>(Id::CalculatorFlow) + 1;

// Rows by id, checked once at compile time: every id has exactly its row.
constexpr std::array<const ResultSpec*, kCount> IndexById() {
  std::array<const ResultSpec*, kCount> index{};
  for (const ResultSpec& r : kResults) index[static_cast<size_t>(r.id)] = &r;
  return index;
}
constexpr auto kById = IndexById();
static_assert(std::size(kResults) == kCount, "one row per result id");

constexpr bool EveryIdHasARow() {
  for (const ResultSpec* r : kById)
    if (r == nullptr) return false;
  return true;
}
static_assert(EveryIdHasARow());

}  // namespace

std::span<const ResultSpec> AllResults() { return kResults; }

const ResultSpec& Result(ResultId id) { return *kById[static_cast<size_t>(id)]; }

const ResultSpec* ResultNamed(std::string_view objectName) {
  for (const ResultSpec& r : kResults)
    if (objectName == r.name) return &r;
  return nullptr;
}

ResultId NewDepthRow(int row) { return static_cast<ResultId>(static_cast<int>(Id::NewDepth100) + row - 1); }
ResultId DischargedRow(int row) {
  return static_cast<ResultId>(static_cast<int>(Id::Discharged100) + row - 1);
}
ResultId EmptyTimeRow(int row) {
  return static_cast<ResultId>(static_cast<int>(Id::EmptyTime100) + row - 1);
}

const char* ResultUnitCaption(const ResultSpec& result, bool imperial) {
  return imperial ? result.imperialUnit : result.metricUnit;
}

}  // namespace quillfen
