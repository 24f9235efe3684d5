#pragma once
// All that a calculation reads from a screen, without a widget: the entry
// texts by field, the checked choices, the lists (index and item text), the
// unit system, the chosen calculation type and the decimal separator. A
// screen panel makes it from its widgets through its field table; a
// calculation file makes the same snapshot with no widget at all.
//
// Lists are stored by object name. The panel's own lists come from its
// field table (roles Roughness, FlowUnit, ResultUnit); the two lists the
// channel and vessel screens share live outside any panel and are stored
// under kSharedResultUnitList and kTemperatureList.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/outcome.h"
#include "app/screen_tables.h"

namespace quillfen {

// The result-unit list of the flow panel, shared by screens 0 to 6.
inline constexpr const char* kSharedResultUnitList = "WaterFlowrateResultUnitComboBox";
// The temperature-change list of the expansion panel.
inline constexpr const char* kTemperatureList = "TemperatureComboBox";

// The object name of the result-unit list a screen's results follow: the
// shared one on the channel screens, the panel's own on the weir and the
// Manning calculator; nullptr on the others.
const char* ResultUnitListName(int screen);

// What a calculation-type choice runs, and the buttons that run without one.
enum class CalculationType {
  None,
  Flow,
  Depth,
  VolumeWeight,
  Expansion,
  EmptyTime,
  Weir,
  ManningCalculator,
  MaximumFlowOnFlowPanel,   // "Max. Flow" under the flow results
  MaximumFlowOnDepthPanel,  // "Max. Flow" under the depth results
};

struct ListChoice {
  int index = -1;    // -1: nothing selected (or an empty list)
  std::string text;  // the selected item's text
  bool operator==(const ListChoice&) const = default;
};

class ScreenSnapshot {
 public:
  ScreenSnapshot() = default;
  ScreenSnapshot(int screen, bool imperial, CalculationType type, char decimalSeparator);

  int screen() const { return screen_; }
  bool imperial() const { return imperial_; }
  CalculationType type() const { return type_; }
  char decimalSeparator() const { return separator_; }
  void setType(CalculationType type) { type_ = type; }
  void setImperial(bool imperial) { imperial_ = imperial; }

  // The screen's panel in the field tables; nullptr for an unknown screen.
  const screens::PanelSpec* panel() const;
  // The object name of the control playing `role` on this screen, or nullptr.
  const char* name(screens::Role role) const;

  // By role, through the screen's field table. A role the screen lacks reads
  // as empty text, 0, unchecked, no selection.
  std::string text(screens::Role role) const;
  // The text read as a number, as a numeric field reads: 0 when it does not parse.
  double value(screens::Role role) const;
  bool checked(screens::Role role) const;
  ListChoice list(screens::Role role) const;

  // By object name.
  std::string textNamed(std::string_view name) const;
  bool checkedNamed(std::string_view name) const;
  ListChoice listNamed(std::string_view name) const;

  // The selected item's text, or nothing when no item is selected.
  std::optional<std::string> selectedItem(screens::Role role) const;
  // Index in the result-unit list of the screen (ResultUnitListName).
  int resultUnitIndex() const;

  void setText(std::string name, std::string text);
  void setChecked(std::string name, bool checked);
  void setList(std::string name, ListChoice choice);
  // Entry rewrites of an outcome, as the window would type them.
  void apply(const FieldTexts& entries);

  bool operator==(const ScreenSnapshot&) const = default;

 private:
  int screen_ = 0;
  bool imperial_ = false;
  CalculationType type_ = CalculationType::None;
  char separator_ = '.';
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, bool, std::less<>> checked_;
  std::map<std::string, ListChoice, std::less<>> lists_;
};

}  // namespace quillfen
