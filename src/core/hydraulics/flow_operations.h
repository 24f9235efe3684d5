#pragma once
// "Water flow rate" on the seven open-channel screens (tabs 0 to 6).

#include <optional>
#include <string>

#include "app/outcome.h"

namespace quillfen {

// Tab indexes of the open-channel screens.
enum ChannelScreen {
  kPipePartFull = 0,
  kPipeFull = 1,
  kRectTubePartFull = 2,
  kRectTubeFull = 3,
  kRectChannel = 4,
  kFlatBottomChannel = 5,
  kVeeChannel = 6,
};

// The entries of a channel screen as its fields read (ReadFieldValue), in
// the screen's own unit system: dimensions and depth in mm or inches,
// length and drop in m or ft. Each screen uses only the ones it shows.
struct ChannelEntries {
  double length = 0;
  double drop = 0;
  double diameter = 0;
  double width = 0;
  double height = 0;
  double leftBank = 0;
  double rightBank = 0;
  double depth = 0;
};

struct FlowRequest {
  int screen = kPipePartFull;
  bool imperial = false;
  // Text of the selected roughness item; none when the list is empty.
  std::optional<std::string> roughnessItem;
  ChannelEntries entries;
  int resultUnitIndex = 1;  // index in WaterFlowrateResultUnitComboBox
  char decimalSeparator = '.';
};

// Object names of the flow results on the shared flow panel.
namespace flow_fields {
inline constexpr const char* kArea = "FluidCrossSection_FlowRightEdit";
inline constexpr const char* kPerimeter = "WettedPerimeter_FlowRightEdit";
inline constexpr const char* kRadius = "HydralicRadius_FlowRightEdit";
inline constexpr const char* kVelocity = "FluidVelocity_FlowRightEdit";
inline constexpr const char* kSurfaceWidth = "FluidSurfaceWidth_FlowRightEdit";
inline constexpr const char* kFroude = "FroudeNumber_FlowRightEdit";
inline constexpr const char* kSlope = "PipeSlope_FlowRightEdit";
inline constexpr const char* kFlow = "WaterFlowrateResult_RightEdit";
}  // namespace flow_fields

// The depth entry field of a part-full screen (focused when the depth is too large).
const char* DepthFieldName(int screen);

// Runs the flow calculation of one screen. The caller clears the results
// before applying the outcome.
Outcome ComputeFlow(const FlowRequest& request);

}  // namespace quillfen
