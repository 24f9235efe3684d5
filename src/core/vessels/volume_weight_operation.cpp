// The volume and weight calculation as a screen runs it: entries from the
// snapshot, captions of the material rows with the results.

#include "vessels/volume_weight.h"

namespace quillfen {

VolumeWeightInputs VolumeWeightInputsOf(const ScreenSnapshot& screen) {
  VolumeWeightInputs in;
  in.imperial = screen.imperial();
  const screens::PanelSpec* panel = screen.panel();
  if (!panel) return in;
  for (const screens::FieldSpec& field : panel->fields) {
    switch (field.kind) {
      case screens::Kind::Entry: SetVolumeWeightEntry(in, field.role, screen.value(field.role)); break;
      case screens::Kind::Check:
      case screens::Kind::Radio: SetVolumeWeightEntry(in, field.role, screen.checked(field.role) ? 1 : 0); break;
      default: break;
    }
  }
  return in;
}

MaterialCaptions MaterialRowCaptions(int screen) {
  const screens::PanelSpec* panel = screens::PanelOfScreen(screen);
  if (panel && panel->kind == screens::PanelKind::Vessel && panel->vesselWord) {
    const std::string vessel = panel->vesselWord;
    return {vessel + " material volume", vessel + " weight"};
  }
  return {"Annular volume", "Annular weight"};
}

Outcome VolumeWeightOperation(const ScreenSnapshot& screen, Questions& questions, OperationState&) {
  Outcome out = ComputeVolumeWeight(screen.screen(), VolumeWeightInputsOf(screen), questions);
  if (out.focusField.empty()) {
    const MaterialCaptions captions = MaterialRowCaptions(screen.screen());
    out.texts.emplace_back(kMaterialVolumeLabel, captions.volume);
    out.texts.emplace_back(kMaterialWeightLabel, captions.weight);
  }
  return out;
}

}  // namespace quillfen
