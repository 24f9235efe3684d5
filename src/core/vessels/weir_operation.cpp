#include "vessels/weir_operation.h"

namespace quillfen {

using screens::Role;

WeirInputs WeirInputsOf(const ScreenSnapshot& s) {
  WeirInputs in;
  in.imperial = s.imperial();
  if (const screens::PanelSpec* panel = s.panel()) {
    for (const screens::FieldSpec& f : panel->fields)
      if (const auto type = WeirTypeOfRole(f.role); type && s.checked(f.role)) in.type = *type;
  }
  in.rectangularWidth = s.value(Role::RectWeirWidth);
  in.rectangularHead = s.value(Role::RectWaterHead);
  in.triangularWidth = s.value(Role::WeirWidth);
  in.notchDepth = s.value(Role::NotchDepth);
  in.triangularHead = s.value(Role::WaterHead);
  in.resultUnitIndex = s.resultUnitIndex();
  return in;
}

Outcome WeirOperation(const ScreenSnapshot& screen, Questions& questions, OperationState&) {
  Outcome out;
  if (const WeirResult result = RunWeir(WeirInputsOf(screen), questions); result.flow)
    out.Set(ResultId::WeirFlow, *result.flow);
  return out;
}

}  // namespace quillfen
