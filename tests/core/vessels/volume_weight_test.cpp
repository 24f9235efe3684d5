#include "vessels/volume_weight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "entry/numeric_text.h"
#include "entry/units.h"

namespace quillfen {
namespace {

namespace v = volume_fields;
using Kind = VolumeWeightOutcome::Kind;
using Texts = std::map<std::string, std::string>;

// The start entries of each screen, as in the worked examples.
const VolumeWeightInputs kPipe{.length = 100, .outerDiameter = 110, .diameter = 100, .depth = 76,
                               .materialDensity = 7850, .fluidDensity = 998};
const VolumeWeightInputs kTube{.length = 100, .outerWidth = 212, .outerHeight = 112, .width = 200,
                               .height = 100, .depth = 76, .materialDensity = 7850, .fluidDensity = 998};
const VolumeWeightInputs kFlatBottom{.length = 100, .width = 600, .height = 600, .leftBank = 300,
                                     .rightBank = 300, .thickness = 10, .depth = 450,
                                     .materialDensity = 7850, .fluidDensity = 998};
const VolumeWeightInputs kRectTank{.length = 5, .width = 2, .height = 1, .thickness = 12, .depth = 0.6,
                                   .materialDensity = 7850, .fluidDensity = 998};
const VolumeWeightInputs kCircularTank{.diameter = 5, .height = 1, .thickness = 12, .depth = 0.6,
                                       .materialDensity = 7850, .fluidDensity = 998};
const VolumeWeightInputs kCylinder{.internalLength = 5, .diameter = 1, .thickness = 12, .depth = 0.6,
                                   .materialDensity = 7850, .fluidDensity = 998};
const VolumeWeightInputs kSphere{.diameter = 1, .thickness = 12, .depth = 0.6, .materialDensity = 7850,
                                 .fluidDensity = 998};
const VolumeWeightInputs kCone{.height = 2, .thickness = 12, .depth = 1.6, .topDiameter = 1,
                               .lowerDiameter = 0.4, .materialDensity = 7850, .fluidDensity = 998};
const VolumeWeightInputs kHopper{.height = 2, .thickness = 12, .depth = 1.6, .topWidth = 1, .topDepth = 1,
                                 .lowerWidth = 0.4, .lowerDepth = 0.4, .materialDensity = 7850,
                                 .fluidDensity = 998};

template <typename Change>
VolumeWeightInputs With(VolumeWeightInputs in, Change change) {
  change(in);
  return in;
}

Texts TextsOf(const VolumeWeightOutcome& outcome) {
  EXPECT_EQ(outcome.kind, Kind::Results);
  const FieldTexts texts = FormatResults(outcome.results, '.');
  return Texts(texts.begin(), texts.end());
}

// Every field of the panel: material volume and weight, internal and fluid
// volume, US and UK gallons, fluid weight and total.
Texts All(const char* material, const char* materialWeight, const char* internal, const char* fluid,
          const char* us, const char* uk, const char* fluidWeight, const char* total) {
  return {{v::kMaterialVolume, material}, {v::kMaterialWeight, materialWeight},
          {v::kInternalVolume, internal}, {v::kFluidVolume, fluid},
          {v::kGallonsUs, us},            {v::kGallonsUk, uk},
          {v::kFluidWeight, fluidWeight}, {v::kTotalWeight, total}};
}

struct ExampleCase {
  const char* name;
  int screen;
  VolumeWeightInputs inputs;
  Texts expected;  // every field written, nothing more
  friend void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }
};

class VolumeWeightExampleTest : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(VolumeWeightExampleTest, WritesTheWorkedExample) {
  EXPECT_EQ(TextsOf(ComputeVolumeWeight(GetParam().screen, GetParam().inputs)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, VolumeWeightExampleTest,
    ::testing::Values(
        ExampleCase{"pipe_part_full", 0, kPipe,
                    All("0.164934", "1294.728872", "0.785398", "0.640453", "169.190", "140.880",
                        "639.172526", "1933.901399")},
        ExampleCase{"pipe_full", 1, kPipe,
                    All("0.164934", "1294.728872", "0.785398", "0.785398", "207.480", "172.763",
                        "783.827367", "2078.556239")},
        ExampleCase{"tube_part_full", 2, kTube,
                    All("0.374400", "2939.040000", "2.000000", "1.520000", "401.542", "334.353",
                        "1516.960000", "4456.000000")},
        ExampleCase{"tube_full", 3, kTube,
                    All("0.374400", "2939.040000", "2.000000", "2.000000", "528.344", "439.938",
                        "1996.000000", "4935.040000")},
        ExampleCase{"rect_channel", 4, With(kTube, [](auto& in) { in.outerHeight = 106; }),
                    All("0.247200", "1940.520000", "2.000000", "1.520000", "401.542", "334.353",
                        "1516.960000", "3457.480000")},
        ExampleCase{"flat_bottom_channel", 5, kFlatBottom,
                    All("1.951641", "15320.380174", "54.000000", "37.125000", "9807.387", "8166.355",
                        "37050.750000", "52371.130174")},
        ExampleCase{"vee_channel", 6, kFlatBottom,
                    All("1.351641", "10610.380174", "18.000000", "10.125000", "2674.742", "2227.188",
                        "10104.750000", "20715.130174")},
        // Without banks the two walls stand upright: (2H + t) t of material,
        // nothing inside, so no gallons either.
        ExampleCase{"vee_channel_without_banks", 6,
                    With(kFlatBottom, [](auto& in) { in.leftBank = in.rightBank = 0; }),
                    {{v::kMaterialVolume, "1.210000"}, {v::kMaterialWeight, "9498.500000"},
                     {v::kInternalVolume, "0.000000"}, {v::kFluidVolume, "0.000000"},
                     {v::kFluidWeight, "0.000000"}, {v::kTotalWeight, "9498.500000"}}}));

INSTANTIATE_TEST_SUITE_P(
    Vessels, VolumeWeightExampleTest,
    ::testing::Values(
        ExampleCase{"rect_tank", 7, kRectTank,
                    All("0.290599", "2281.201459", "10.000000", "6.000000", "1585.032", "1319.815",
                        "5988.000000", "8269.201459")},
        ExampleCase{"rect_tank_with_lid", 7, With(kRectTank, [](auto& in) { in.withLid = true; }),
                    All("0.412622", "3239.081318", "10.000000", "6.000000", "1585.032", "1319.815",
                        "5988.000000", "9227.081318")},
        ExampleCase{"circular_tank", 8, kCircularTank,
                    All("0.426835", "3350.652968", "19.634954", "11.780972", "3112.204", "2591.451",
                        "11757.410506", "15108.063474")},
        ExampleCase{"circular_tank_with_lid", 8, With(kCircularTank, [](auto& in) { in.withLid = true; }),
                    All("0.664722", "5218.064539", "19.634954", "11.780972", "3112.204", "2591.451",
                        "11757.410506", "16975.475045")},
        ExampleCase{"cylinder", 9, kCylinder,
                    All("0.210523", "1652.603178", "3.926991", "2.460142", "649.901", "541.155",
                        "2455.221500", "4107.824679")},
        ExampleCase{"sphere", 10, kSphere,
                    All("0.038611", "303.097361", "0.523599", "0.339292", "89.631", "74.634",
                        "338.613423", "641.710783")},
        ExampleCase{"cone_frustum", 11, kCone,
                    All("0.055364", "434.603780", "0.816814", "0.538846", "142.348", "118.529",
                        "537.768280", "972.372060")},
        ExampleCase{"true_cone_ignores_the_lower_diameter", 11,
                    With(kCone, [](auto& in) { in.frustum = false; }),
                    All("0.038611", "303.097361", "0.523599", "0.268083", "70.820", "58.970",
                        "267.546408", "570.643769")},
        ExampleCase{"hopper", 12, kHopper,
                    All("0.070491", "553.354618", "1.040000", "0.686080", "181.243", "150.916",
                        "684.707840", "1238.062458")},
        ExampleCase{"pyramid_ignores_the_lower_sides", 12, With(kHopper, [](auto& in) { in.hopper = false; }),
                    All("0.049161", "385.915546", "0.666667", "0.341333", "90.171", "75.083",
                        "340.650667", "726.566212")}));

std::vector<std::string> FieldOrder(const VolumeWeightOutcome& outcome) {
  std::vector<std::string> names;
  for (const ResultNumber& r : outcome.results) names.push_back(r.field);
  return names;
}

TEST(VolumeWeight, WritesInTheScreensOrder) {
  const std::vector<std::string> materialFirst = {v::kMaterialVolume, v::kMaterialWeight, v::kInternalVolume,
                                                  v::kFluidVolume,    v::kGallonsUs,      v::kGallonsUk,
                                                  v::kFluidWeight,    v::kTotalWeight};
  const std::vector<std::string> internalFirst = {v::kInternalVolume, v::kMaterialVolume, v::kMaterialWeight,
                                                  v::kFluidVolume,    v::kGallonsUs,      v::kGallonsUk,
                                                  v::kFluidWeight,    v::kTotalWeight};
  // The cone shows its gallons only after the fluid weight.
  const std::vector<std::string> gallonsLate = {v::kInternalVolume, v::kMaterialVolume, v::kMaterialWeight,
                                                v::kFluidVolume,    v::kFluidWeight,    v::kGallonsUs,
                                                v::kGallonsUk,      v::kTotalWeight};
  EXPECT_EQ(FieldOrder(ComputeVolumeWeight(0, kPipe)), materialFirst);
  EXPECT_EQ(FieldOrder(ComputeVolumeWeight(7, kRectTank)), materialFirst);
  EXPECT_EQ(FieldOrder(ComputeVolumeWeight(8, kCircularTank)), materialFirst);
  EXPECT_EQ(FieldOrder(ComputeVolumeWeight(9, kCylinder)), internalFirst);
  EXPECT_EQ(FieldOrder(ComputeVolumeWeight(10, kSphere)), internalFirst);
  EXPECT_EQ(FieldOrder(ComputeVolumeWeight(12, kHopper)), internalFirst);
  EXPECT_EQ(FieldOrder(ComputeVolumeWeight(11, kCone)), gallonsLate);
}

struct GuardCase {
  const char* name;
  int screen;
  VolumeWeightInputs inputs;
  std::vector<std::string> written;  // the run ends after these
  friend void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }
};

class VolumeWeightGuardTest : public ::testing::TestWithParam<GuardCase> {};

TEST_P(VolumeWeightGuardTest, EndsTheRunWithoutAMessage) {
  EXPECT_EQ(FieldOrder(ComputeVolumeWeight(GetParam().screen, GetParam().inputs)), GetParam().written);
}

const auto kNoMaterialDensity = [](auto& in) { in.materialDensity = 0; };
const auto kNoFluidDensity = [](auto& in) { in.fluidDensity = 0; };
const auto kNoDepth = [](auto& in) { in.depth = 0; };

INSTANTIATE_TEST_SUITE_P(
    Guards, VolumeWeightGuardTest,
    ::testing::Values(
        GuardCase{"no_material_density", 0, With(kPipe, kNoMaterialDensity), {v::kMaterialVolume}},
        GuardCase{"no_material_density_internal_first", 9, With(kCylinder, kNoMaterialDensity),
                  {v::kInternalVolume, v::kMaterialVolume}},
        GuardCase{"no_fluid_density", 2, With(kTube, kNoFluidDensity),
                  {v::kMaterialVolume, v::kMaterialWeight, v::kInternalVolume, v::kFluidVolume, v::kGallonsUs,
                   v::kGallonsUk}},
        GuardCase{"no_fluid_density_on_the_cone_hides_the_gallons", 11, With(kCone, kNoFluidDensity),
                  {v::kInternalVolume, v::kMaterialVolume, v::kMaterialWeight, v::kFluidVolume}},
        GuardCase{"no_depth", 0, With(kPipe, kNoDepth),
                  {v::kMaterialVolume, v::kMaterialWeight, v::kInternalVolume}},
        GuardCase{"no_depth_in_the_rect_tank", 7, With(kRectTank, kNoDepth),
                  {v::kMaterialVolume, v::kMaterialWeight, v::kInternalVolume}},
        GuardCase{"no_depth_in_the_sphere", 10, With(kSphere, kNoDepth),
                  {v::kInternalVolume, v::kMaterialVolume, v::kMaterialWeight}},
        GuardCase{"no_depth_in_the_cone_shows_nothing", 11, With(kCone, kNoDepth), {}},
        GuardCase{"no_depth_in_the_hopper_shows_nothing", 12, With(kHopper, kNoDepth), {}},
        GuardCase{"no_length_leaves_the_gallons_empty", 0, With(kPipe, [](auto& in) { in.length = 0; }),
                  {v::kMaterialVolume, v::kMaterialWeight, v::kInternalVolume, v::kFluidVolume, v::kFluidWeight,
                   v::kTotalWeight}},
        GuardCase{"tube_without_internal_height", 2, With(kTube, [](auto& in) { in.height = in.depth = 0; }), {}},
        GuardCase{"flat_bottom_without_bottom", 5, With(kFlatBottom, [](auto& in) { in.width = 0; }), {}},
        GuardCase{"vee_without_height", 6, With(kFlatBottom, [](auto& in) { in.height = in.depth = 0; }), {}},
        GuardCase{"tank_without_thickness", 7, With(kRectTank, [](auto& in) { in.thickness = 0; }), {}},
        GuardCase{"circular_tank_without_diameter", 8,
                  With(kCircularTank, [](auto& in) { in.diameter = in.depth = 0; }), {}},
        GuardCase{"cylinder_without_length", 9, With(kCylinder, [](auto& in) { in.internalLength = 0; }), {}},
        GuardCase{"frustum_without_lower_diameter", 11, With(kCone, [](auto& in) { in.lowerDiameter = 0; }), {}},
        GuardCase{"hopper_without_lower_width", 12, With(kHopper, [](auto& in) { in.lowerWidth = 0; }), {}},
        // Negative entries only come from files; nothing is computed from them.
        GuardCase{"negative_length", 0, With(kPipe, [](auto& in) { in.length = -100; }), {}},
        GuardCase{"negative_thickness", 5, With(kFlatBottom, [](auto& in) { in.thickness = -10; }), {}},
        GuardCase{"negative_bank", 6, With(kFlatBottom, [](auto& in) { in.leftBank = -300; }), {}},
        GuardCase{"negative_density", 7, With(kRectTank, [](auto& in) { in.fluidDensity = -998; }), {}},
        GuardCase{"negative_hopper_side", 12, With(kHopper, [](auto& in) { in.lowerDepth = -0.4; }), {}},
        // A size too large for a double ends the run where it appears.
        GuardCase{"huge_length", 0, With(kPipe, [](auto& in) { in.length = 1e308; }), {v::kMaterialVolume}},
        GuardCase{"huge_density", 7, With(kRectTank, [](auto& in) { in.fluidDensity = 1e308; }),
                  {v::kMaterialVolume, v::kMaterialWeight, v::kInternalVolume, v::kFluidVolume, v::kGallonsUs,
                   v::kGallonsUk}}));

TEST(VolumeWeight, SilentStopsAndUnusedScreens) {
  for (int screen : {-1, 13, 14, 15}) EXPECT_EQ(ComputeVolumeWeight(screen, kPipe).kind, Kind::Silent);
  EXPECT_EQ(ComputeVolumeWeight(11, With(kCone, kNoDepth)).kind, Kind::Silent);
}

struct MessageCase {
  const char* name;
  int screen;
  VolumeWeightInputs inputs;
  const char* message;
  const char* focus;
  friend void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }
};

class VolumeWeightMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(VolumeWeightMessageTest, WarnsAndFocusesTheField) {
  const VolumeWeightOutcome outcome = ComputeVolumeWeight(GetParam().screen, GetParam().inputs);
  EXPECT_EQ(outcome.kind, Kind::Message);
  EXPECT_EQ(outcome.message, GetParam().message);
  EXPECT_EQ(outcome.focusField, GetParam().focus);
  EXPECT_TRUE(outcome.results.empty());
}

constexpr const char* kDiameterOrder = "The internal diameter must be smaller than the outer diameter";
constexpr const char* kDepthOverDiameter = "The fluid depth cannot be greater than the inner diameter";
constexpr const char* kDepthOverHeight = "The fluid depth cannot be greater than the inner height";

INSTANTIATE_TEST_SUITE_P(
    Checks, VolumeWeightMessageTest,
    ::testing::Values(
        // The diameters are checked before the depth.
        MessageCase{"equal_diameters", 0, With(kPipe, [](auto& in) { in.diameter = 110; in.depth = 200; }),
                    kDiameterOrder, "IDmm_RightEdit1"},
        MessageCase{"no_diameters", 1, With(kPipe, [](auto& in) { in.diameter = in.outerDiameter = 0; }),
                    kDiameterOrder, "IDmm_RightEdit1"},
        MessageCase{"pipe_too_deep", 0, With(kPipe, [](auto& in) { in.depth = 101; }), kDepthOverDiameter,
                    "FluidDepthMM_RightEdit1"},
        MessageCase{"tube_width_before_height", 2, With(kTube, [](auto& in) { in.width = 212; in.height = 112; }),
                    "The internal width must be smaller than the outer width", "InternalWidth_RightEdit3"},
        MessageCase{"tube_height", 3, With(kTube, [](auto& in) { in.height = 112; }),
                    "The internal height must be smaller than the outer height", "InternalHeight_RightEdit3"},
        MessageCase{"channel_too_deep", 4, With(kTube, [](auto& in) { in.depth = 100.5; }), kDepthOverHeight,
                    "FluidDepthMM_RightEdit4"},
        MessageCase{"flat_bottom_too_deep", 5, With(kFlatBottom, [](auto& in) { in.depth = 601; }),
                    kDepthOverHeight, "FluidDepthMM_RightEdit6"},
        MessageCase{"vee_too_deep", 6, With(kFlatBottom, [](auto& in) { in.depth = 601; }), kDepthOverHeight,
                    "FluidDepthMM_RightEdit7"},
        MessageCase{"rect_tank_too_deep", 7, With(kRectTank, [](auto& in) { in.depth = 1.1; }), kDepthOverHeight,
                    "FluidDepthM_RightEdit8"},
        MessageCase{"circular_tank_too_deep", 8, With(kCircularTank, [](auto& in) { in.depth = 1.1; }),
                    kDepthOverHeight, "FluidDepthM_RightEdit9"},
        MessageCase{"cylinder_too_deep", 9, With(kCylinder, [](auto& in) { in.depth = 1.1; }), kDepthOverDiameter,
                    "FluidDepthM_RightEdit10"},
        MessageCase{"sphere_too_deep", 10, With(kSphere, [](auto& in) { in.depth = 1.1; }), kDepthOverDiameter,
                    "FluidDepthM_RightEdit11"},
        MessageCase{"cone_too_deep", 11, With(kCone, [](auto& in) { in.depth = 2.1; }), kDepthOverHeight,
                    "FluidDepthM_RightEdit12"},
        MessageCase{"frustum_without_taper", 11, With(kCone, [](auto& in) { in.lowerDiameter = 1; }),
                    "The lower diameter must be smaller than the top diameter", "LowerDiameterM_RightEdit12"},
        MessageCase{"hopper_too_deep", 12, With(kHopper, [](auto& in) { in.depth = 2.1; }), kDepthOverHeight,
                    "FluidDepthM_RightEdit13"},
        MessageCase{"hopper_wider_below", 12, With(kHopper, [](auto& in) { in.lowerWidth = 1.1; }),
                    "The lower width cannot be greater than the top width", "LowerWidthM_RightEdit13"},
        MessageCase{"hopper_deeper_below", 12, With(kHopper, [](auto& in) { in.lowerDepth = 1.1; }),
                    "The lower depth cannot be greater than the top depth", "LowerDepthM_RightEdit13"}));

TEST(VolumeWeight, ChecksOnlyWhatTheScreenShows) {
  // The full pipe and tube have no depth entry; the cone and pyramid
  // ignore their hidden lower sizes; a hopper with straight sides is allowed.
  const auto tooDeep = [](auto& in) { in.depth = 1000; };
  EXPECT_EQ(ComputeVolumeWeight(1, With(kPipe, tooDeep)).kind, Kind::Results);
  EXPECT_EQ(ComputeVolumeWeight(3, With(kTube, tooDeep)).kind, Kind::Results);
  EXPECT_EQ(ComputeVolumeWeight(11, With(kCone, [](auto& in) { in.frustum = false; in.lowerDiameter = 5; })).kind,
            Kind::Results);
  EXPECT_EQ(ComputeVolumeWeight(12, With(kHopper, [](auto& in) { in.hopper = false; in.lowerWidth = 5; })).kind,
            Kind::Results);
  EXPECT_EQ(ComputeVolumeWeight(12, With(kHopper, [](auto& in) { in.lowerWidth = 1; in.lowerDepth = 1; })).kind,
            Kind::Results);
}

double Value(const VolumeWeightOutcome& outcome, const char* field) {
  const ResultNumber* r = FindResult(outcome.results, field);
  EXPECT_NE(r, nullptr) << field;
  return r ? r->value : std::nan("");
}

TEST(VolumeWeight, DepthAtTheTopOrHalfWayFillsAllOrHalf) {
  struct Case { int screen; VolumeWeightInputs full; };
  for (const Case& c : {Case{0, With(kPipe, [](auto& in) { in.depth = 100; })},
                        Case{9, With(kCylinder, [](auto& in) { in.depth = 1; })},
                        Case{10, With(kSphere, [](auto& in) { in.depth = 1; })},
                        Case{8, With(kCircularTank, [](auto& in) { in.depth = 1; })}}) {
    SCOPED_TRACE(c.screen);
    const VolumeWeightOutcome full = ComputeVolumeWeight(c.screen, c.full);
    EXPECT_NEAR(Value(full, v::kFluidVolume), Value(full, v::kInternalVolume), 1e-12);
    const VolumeWeightOutcome half = ComputeVolumeWeight(c.screen, With(c.full, [](auto& in) { in.depth /= 2; }));
    EXPECT_NEAR(Value(half, v::kFluidVolume), Value(full, v::kInternalVolume) / 2, 1e-12);
  }
}

// The same vessel typed in feet, inches and lb/ft³.
VolumeWeightInputs InImperial(int screen, VolumeWeightInputs in) {
  const bool vessel = screen >= 7;
  const auto feet = [](double& x) { x = ConvertValue(units::kMetresToFeet, x); };
  const auto inches = [](double& x) { x = ConvertValue(units::kMillimetresToInches, x); };
  for (double* x : {&in.outerDiameter, &in.diameter, &in.outerWidth, &in.outerHeight, &in.width, &in.height,
                    &in.leftBank, &in.rightBank, &in.depth, &in.topDiameter, &in.lowerDiameter, &in.topWidth,
                    &in.topDepth, &in.lowerWidth, &in.lowerDepth})
    vessel ? feet(*x) : inches(*x);
  feet(in.length);
  feet(in.internalLength);
  inches(in.thickness);
  in.materialDensity = ConvertValue(units::kKgPerCubicMetreToLbPerCubicFoot, in.materialDensity);
  in.fluidDensity = ConvertValue(units::kKgPerCubicMetreToLbPerCubicFoot, in.fluidDensity);
  in.imperial = true;
  return in;
}

TEST(VolumeWeight, ImperialShowsCubicFeetAndPoundsAndTheSameGallons) {
  struct Case { int screen; VolumeWeightInputs metric; };
  for (const Case& c : {Case{0, kPipe}, Case{5, kFlatBottom}, Case{7, kRectTank}, Case{11, kCone},
                        Case{12, kHopper}}) {
    SCOPED_TRACE(c.screen);
    const VolumeWeightOutcome metric = ComputeVolumeWeight(c.screen, c.metric);
    const VolumeWeightOutcome imperial = ComputeVolumeWeight(c.screen, InImperial(c.screen, c.metric));
    ASSERT_EQ(FieldOrder(imperial), FieldOrder(metric));
    for (const ResultNumber& m : metric.results) {
      const std::string field = m.field;
      const double factor = field.find("Volume") != std::string::npos ? 35.3146667215
                            : field.find("Weight") != std::string::npos ? 2.20462262
                                                                        : 1;
      EXPECT_NEAR(Value(imperial, m.field), m.value * factor, std::abs(m.value * factor) * 1e-9) << field;
    }
    const Texts metricTexts = TextsOf(metric);
    const Texts imperialTexts = TextsOf(imperial);
    EXPECT_EQ(imperialTexts.at(v::kGallonsUs), metricTexts.at(v::kGallonsUs));
    EXPECT_EQ(imperialTexts.at(v::kGallonsUk), metricTexts.at(v::kGallonsUk));
  }
}

TEST(ShowGallons, OneCubicMetreAndNothingForNone) {
  const FieldTexts texts = FormatResults(ShowGallons(1), '.');
  EXPECT_EQ(Texts(texts.begin(), texts.end()), (Texts{{v::kGallonsUs, "264.172"}, {v::kGallonsUk, "219.969"}}));
  EXPECT_TRUE(ShowGallons(0).empty());
  EXPECT_TRUE(ShowGallons(-1).empty());
  EXPECT_TRUE(ShowGallons(std::nan("")).empty());
}

TEST(VolumeWeight, NeverWritesAnythingButFiniteNumbers) {
  // Every entry of every screen pushed in turn to an extreme.
  const VolumeWeightInputs starts[] = {kPipe, kPipe, kTube, kTube, kTube, kFlatBottom, kFlatBottom, kRectTank,
                                       kCircularTank, kCylinder, kSphere, kCone, kHopper};
  const double extremes[] = {0, 1e-300, 1e-12, 1e12, 1e300, std::numeric_limits<double>::max()};
  for (int screen = 0; screen <= 12; ++screen) {
    for (bool imperial : {false, true}) {
      for (double extreme : extremes) {
        for (int member = 0; member < 20; ++member) {
          VolumeWeightInputs in = starts[screen];
          in.imperial = imperial;
          double* values[] = {&in.length, &in.internalLength, &in.outerDiameter, &in.diameter, &in.outerWidth,
                              &in.outerHeight, &in.width, &in.height, &in.leftBank, &in.rightBank,
                              &in.thickness, &in.depth, &in.topDiameter, &in.lowerDiameter, &in.topWidth,
                              &in.topDepth, &in.lowerWidth, &in.lowerDepth, &in.materialDensity,
                              &in.fluidDensity};
          *values[member] = extreme;
          for (const ResultNumber& r : ComputeVolumeWeight(screen, in).results)
            ASSERT_TRUE(std::isfinite(r.value) && r.value >= 0)
                << "screen " << screen << " member " << member << " = " << extreme << ": " << r.field;
        }
      }
    }
  }
}

TEST(VolumeWeight, TheScreensStartValuesGiveTheWorkedExamples) {
  const std::map<int, const char*> materialVolume = {
      {0, "0.164934"}, {1, "0.164934"}, {2, "0.374400"}, {3, "0.374400"}, {4, "0.247200"},
      {5, "1.951641"}, {6, "1.351641"}, {7, "0.290599"}, {8, "0.426835"}, {9, "0.210523"},
      {10, "0.038611"}, {11, "0.055364"}, {12, "0.070491"}};
  for (const auto& [screen, expected] : materialVolume) {
    VolumeWeightInputs in;
    for (const screens::FieldSpec& field : screens::PanelOfScreen(screen)->fields) {
      using screens::Kind;
      if (field.kind == Kind::Entry || field.kind == Kind::Check || field.kind == Kind::Radio)
        SetVolumeWeightEntry(in, field.role, ReadNumericText(field.metricStart, '.'));
    }
    const Texts texts = TextsOf(ComputeVolumeWeight(screen, in));
    EXPECT_EQ(texts.size(), 8u) << screen;
    EXPECT_EQ(texts.at(v::kMaterialVolume), expected) << screen;
  }
}

TEST(MaterialRowCaptions, ByScreen) {
  for (int screen : {0, 3, 6, 13, 14})
    EXPECT_STREQ(MaterialRowCaptions(screen).volume, "Annular volume");
  EXPECT_STREQ(MaterialRowCaptions(6).weight, "Annular weight");
  for (int screen : {7, 8, 9, 10}) {
    EXPECT_STREQ(MaterialRowCaptions(screen).volume, "Tank material volume");
    EXPECT_STREQ(MaterialRowCaptions(screen).weight, "Tank weight");
  }
  EXPECT_STREQ(MaterialRowCaptions(11).volume, "Cone material volume");
  EXPECT_STREQ(MaterialRowCaptions(11).weight, "Cone weight");
  EXPECT_STREQ(MaterialRowCaptions(12).volume, "Hopper material volume");
  EXPECT_STREQ(MaterialRowCaptions(12).weight, "Hopper weight");
}

}  // namespace
}  // namespace quillfen
