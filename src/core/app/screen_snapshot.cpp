#include "app/screen_snapshot.h"

#include "entry/numeric_text.h"

namespace quillfen {

using screens::Role;

const char* ResultUnitListName(int screen) {
  const screens::PanelSpec* panel = screens::PanelOfScreen(screen);
  if (!panel) return nullptr;
  if (panel->kind == screens::PanelKind::Channel) return kSharedResultUnitList;
  return screens::FieldName(screen, Role::ResultUnit);
}

ScreenSnapshot::ScreenSnapshot(int screen, bool imperial, CalculationType type, char separator)
    : screen_(screen), imperial_(imperial), type_(type), separator_(separator) {}

const screens::PanelSpec* ScreenSnapshot::panel() const { return screens::PanelOfScreen(screen_); }

const char* ScreenSnapshot::name(Role role) const { return screens::FieldName(screen_, role); }

std::string ScreenSnapshot::text(Role role) const {
  const char* n = name(role);
  return n ? textNamed(n) : std::string();
}

double ScreenSnapshot::value(Role role) const { return ReadNumericText(text(role), separator_); }

bool ScreenSnapshot::checked(Role role) const {
  const char* n = name(role);
  return n && checkedNamed(n);
}

ListChoice ScreenSnapshot::list(Role role) const {
  const char* n = name(role);
  return n ? listNamed(n) : ListChoice{};
}

std::string ScreenSnapshot::textNamed(std::string_view n) const {
  const auto it = texts_.find(n);
  return it == texts_.end() ? std::string() : it->second;
}

bool ScreenSnapshot::checkedNamed(std::string_view n) const {
  const auto it = checked_.find(n);
  return it != checked_.end() && it->second;
}

ListChoice ScreenSnapshot::listNamed(std::string_view n) const {
  const auto it = lists_.find(n);
  return it == lists_.end() ? ListChoice{} : it->second;
}

std::optional<std::string> ScreenSnapshot::selectedItem(Role role) const {
  const ListChoice choice = list(role);
  if (choice.index < 0) return std::nullopt;
  return choice.text;
}

int ScreenSnapshot::resultUnitIndex() const {
  const char* n = ResultUnitListName(screen_);
  return n ? listNamed(n).index : -1;
}

void ScreenSnapshot::setText(std::string n, std::string text) { texts_[std::move(n)] = std::move(text); }

void ScreenSnapshot::setChecked(std::string n, bool checked) { checked_[std::move(n)] = checked; }

void ScreenSnapshot::setList(std::string n, ListChoice choice) { lists_[std::move(n)] = std::move(choice); }

void ScreenSnapshot::apply(const FieldTexts& entries) {
  for (const auto& [n, text] : entries) setText(n, text);
}

}  // namespace quillfen
