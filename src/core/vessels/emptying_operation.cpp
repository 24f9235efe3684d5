#include "vessels/emptying_operation.h"

namespace quillfen {

using screens::Kind;
using screens::Role;

EmptyingRequest EmptyingRequestOf(const ScreenSnapshot& s) {
  EmptyingRequest r;
  r.screen = s.screen();
  r.imperial = s.imperial();
  r.decimalSeparator = s.decimalSeparator();
  r.lowerSizeShown = s.checked(Role::Frustum) || s.checked(Role::Hopper);
  r.depth = s.value(Role::Depth);
  r.depthText = s.text(Role::Depth);
  r.outletSize = s.value(Role::ConnectionSize);
  r.horizontal = s.checked(Role::Horizontal);
  r.pipeLength = s.value(Role::PipeLength);
  const screens::PanelSpec* panel = s.panel();
  if (!panel) return r;
  for (const screens::FieldSpec& f : panel->fields) {
    if (f.kind == Kind::Entry) {
      if (const auto member = DimensionOfRole(f.role)) r.dimensions.*member = s.value(f.role);
    } else if (f.kind == Kind::Radio && s.checked(f.role)) {
      if (const auto exit = ExitTypeOfRole(f.role)) r.exit = *exit;
      if (const auto shape = OutletShapeOfRole(f.role)) r.outletShape = *shape;
    }
  }
  return r;
}

Outcome EmptyTimeOperation(const ScreenSnapshot& screen, Questions& questions, OperationState&) {
  EmptyingResult result = ComputeEmptying(EmptyingRequestOf(screen));
  if (result.kind == EmptyingResult::Kind::Warning) questions.Warn(result.message);
  return std::move(result.outcome);
}

}  // namespace quillfen
