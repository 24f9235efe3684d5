#pragma once
// Every result field of the window: the six shared result panels, the weir's
// flow and the Manning calculator's three results. The panels are built from
// this table, operations name their results by id, and one formatter turns
// their numbers into the texts the fields show.

#include <span>
#include <string_view>

namespace quillfen {

// Where a result sits. The first six are the panels every screen shares.
enum class ResultPanel { Flow, Depth, VolumeWeight, Expansion, EmptyTime, Outlet, Weir, Calculator };

// How a number is written.
enum class ResultStyle {
  Fixed,           // fixed notation with the row's decimals
  Froude,          // "0.616 - tranqil flow"
  Slope,           // "0.005000 (0.286°)"
  MinutesSeconds,  // "2m - 05s"
  Note,            // a label whose text the operation writes (no number)
  Text,            // a read-only text field the operation writes (no number)
};

enum class ResultId {
  // Flow panel
  FlowArea, FlowPerimeter, FlowRadius, FlowVelocity, FlowSlope, FlowSurfaceWidth, FlowFroude, Flow,
  // Depth panel
  Depth, DepthArea, DepthPerimeter, DepthRadius, DepthVelocity, DepthSlope, DepthSurfaceWidth,
  DepthFroude,
  // Volume and weight panel
  AnnularVolume, InternalVolume, FluidVolume, AnnularWeight, FluidWeight, TotalWeight,
  GallonsUsa, GallonsUk,
  // Expansion panel
  ExpansionMaterial, ExpansionLength, ExpansionCoefficient, Expansion,
  // Emptying table: ten rows of new depth, volume discharged and time taken
  NewDepth100, NewDepth200, NewDepth300, NewDepth400, NewDepth500,
  NewDepth600, NewDepth700, NewDepth800, NewDepth900, NewDepth1000,
  Discharged100, Discharged200, Discharged300, Discharged400, Discharged500,
  Discharged600, Discharged700, Discharged800, Discharged900, Discharged1000,
  EmptyTime100, EmptyTime200, EmptyTime300, EmptyTime400, EmptyTime500,
  EmptyTime600, EmptyTime700, EmptyTime800, EmptyTime900, EmptyTime1000,
  // Outlet notes
  OutletNote1, OutletNote2,
  // Weir
  WeirFlow,
  // Manning calculator
  CalculatorRadius, CalculatorVelocity, CalculatorFlow,
};

struct ResultSpec {
  ResultId id;
  const char* name;          // objectName of the field (or label, for notes)
  ResultPanel panel;
  const char* caption;       // caption beside the field; "" for none
  const char* captionLabel;  // objectName of the caption label; nullptr = unnamed
  const char* unitLabel;     // objectName of the unit label; nullptr = none
  const char* metricUnit;    // unit of the number in each system ("" = none)
  const char* imperialUnit;
  int decimals;
  ResultStyle style;
  bool cleared = true;       // emptied by every entry change
};

std::span<const ResultSpec> AllResults();
// Every id has a row.
const ResultSpec& Result(ResultId id);
// nullptr for a name that is no result.
const ResultSpec* ResultNamed(std::string_view objectName);

// The emptying-table ids of row k = 100, 200 ... 1000 (row 1 to 10).
ResultId NewDepthRow(int row);
ResultId DischargedRow(int row);
ResultId EmptyTimeRow(int row);

// The caption of a result's unit label in a unit system: the one place
// result unit captions come from.
const char* ResultUnitCaption(const ResultSpec& result, bool imperial);

// The six panels every screen shares (not the weir's or the calculator's).
constexpr bool IsSharedPanel(ResultPanel panel) {
  return panel != ResultPanel::Weir && panel != ResultPanel::Calculator;
}

}  // namespace quillfen
