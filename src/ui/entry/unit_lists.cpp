#include "entry/unit_lists.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "entry/field_io.h"
#include "entry/locale_settings.h"
#include "entry/units.h"
#include "vessels/expansion.h"

namespace quillfen {

namespace {
void Fill(QComboBox* list, const std::vector<std::string>& items) {
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& item : items) list->addItem(ToQt(item));
}
}  // namespace

void FillMetricFlowUnits(QComboBox* list) {
  Fill(list, FlowUnitNames(false, LocaleSettings::IsUsEnglish()));
}

void FillImperialFlowUnits(QComboBox* list) { Fill(list, FlowUnitNames(true, false)); }

void FillTemperatureList(QComboBox* list, bool imperial) {
  const int before = list->currentIndex();
  const std::string beforeText = ToStd(list->currentText());
  const std::vector<std::string> items = TemperatureChangeNames(imperial, LocaleSettings::DecimalSeparator());
  Fill(list, items);
  const QSignalBlocker quiet(list);
  list->setCurrentIndex(TemperatureIndexAfterRefill(before, beforeText, items, imperial));
}

void KeepTemperatureList(QComboBox* list, bool imperial) {
  // The two scales differ in length, so the count tells which one it holds.
  if (list->count() != TemperatureChangeCount(imperial)) FillTemperatureList(list, imperial);
}

}  // namespace quillfen
