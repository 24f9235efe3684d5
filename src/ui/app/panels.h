#pragma once
// The panel class of each panel family. The family comes from the panel
// table (PanelSpec::kind); these give a panel's own interface for it.

#include "app/channel_screen_panel.h"
#include "app/manning_screen_panel.h"
#include "app/screen_panel.h"
#include "app/vessel_screen_panel.h"
#include "app/weir_screen_panel.h"

namespace quillfen {

// Builds the panel of `spec` with the class of its family.
ScreenPanel* CreatePanel(const screens::PanelSpec& spec, SharedResultPanels& results, QWidget* parent);

// The panel as its family's class; nullptr for a panel of another family.
template <typename T>
T* PanelAs(ScreenPanel* panel);

namespace detail {
template <typename T>
constexpr screens::PanelKind KindOf();
template <>
constexpr screens::PanelKind KindOf<ChannelScreenPanel>() { return screens::PanelKind::Channel; }
template <>
constexpr screens::PanelKind KindOf<VesselScreenPanel>() { return screens::PanelKind::Vessel; }
template <>
constexpr screens::PanelKind KindOf<WeirScreenPanel>() { return screens::PanelKind::Weir; }
template <>
constexpr screens::PanelKind KindOf<ManningScreenPanel>() { return screens::PanelKind::Calculator; }
}  // namespace detail

template <typename T>
T* PanelAs(ScreenPanel* panel) {
  return panel && panel->kind() == detail::KindOf<T>() ? static_cast<T*>(panel) : nullptr;
}

}  // namespace quillfen
