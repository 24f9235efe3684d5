#include "app/panels.h"

namespace quillfen {

ScreenPanel* CreatePanel(const screens::PanelSpec& spec, SharedResultPanels& results, QWidget* parent) {
  switch (spec.kind) {
    case screens::PanelKind::Channel: return new ChannelScreenPanel(spec, results, parent);
    case screens::PanelKind::Vessel: return new VesselScreenPanel(spec, results, parent);
    case screens::PanelKind::Weir: return new WeirScreenPanel(spec, results, parent);
    case screens::PanelKind::Calculator: return new ManningScreenPanel(spec, results, parent);
  }
  return nullptr;
}

}  // namespace quillfen
