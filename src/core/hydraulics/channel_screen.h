#pragma once
// What the flow, depth and maximum-flow operations of the open-channel
// screens share: the screen's section, the entries in internal units, the
// roughness, and the texts of the shared result panels.

#include <optional>
#include <string>

#include "app/outcome.h"
#include "hydraulics/flow_operations.h"
#include "hydraulics/manning.h"
#include "hydraulics/section_geometry.h"

namespace quillfen {

struct ChannelScreenInfo {
  SectionShape shape;
  const char* depthLimitText;   // message when the depth exceeds the section
};

// An outcome that writes `texts` into the named fields.
Outcome WriteFields(FieldTexts texts);

// nullptr for a screen that is not one of the seven channel screens.
const ChannelScreenInfo* ChannelScreenOf(int screen);

// Imperial entries to mm (inches) and m (feet); metric entries unchanged.
ChannelEntries ToInternalUnits(ChannelEntries entries, bool imperial);

SectionDimensions DimensionsOf(const ChannelEntries& entries);

// n of the selected roughness item. When it cannot be used, `n` is empty
// and `stop` says what the operation shows instead: a beep when the text
// does not read (or the list is empty), nothing when n is not positive.
struct RoughnessReading {
  std::optional<double> n;
  Outcome stop;
};
RoughnessReading ReadRoughness(const std::optional<std::string>& item, char decimalSeparator);

// Object names of one shared result panel.
struct ResultPanelFields {
  const char* area;
  const char* perimeter;
  const char* radius;
  const char* velocity;
  const char* surfaceWidth;
  const char* froude;
  const char* slope;
};

// mm, or inches in the imperial system.
double LengthForDisplay(double mm, bool imperial);

// The section results every panel shows (all but the flow or the depth
// itself), in the screen's unit system. Nothing when any number is not
// finite, so that no field ever shows NaN or infinity.
std::optional<FieldTexts> SectionResultTexts(const ResultPanelFields& panel, SectionShape shape,
                                             const ChannelFlowState& state, bool imperial,
                                             char decimalSeparator);

}  // namespace quillfen
