#include "entry/unit_lists.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <cmath>

#include "entry/field_io.h"
#include "entry/locale_settings.h"
#include "entry/units.h"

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
  const QString beforeText = list->currentText();
  Fill(list, TemperatureChangeNames(imperial, LocaleSettings::DecimalSeparator()));
  int index = before;
  if (index >= 0 && list->itemText(index) != beforeText) {
    index = static_cast<int>(std::trunc(imperial ? index * 1.8 + 0.49 : index / 1.8 + 0.49));
  }
  if (!imperial && index > 100) index = 0;
  const QSignalBlocker quiet(list);
  list->setCurrentIndex(index);
}

}  // namespace quillfen
