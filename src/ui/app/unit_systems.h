#pragma once
// Metric and imperial on the screens: the start-up choice by locale and
// the switch of a screen group, which asks whether to convert the typed
// values, converts them, and renames captions and flow-unit lists.

#include <QObject>

class QWidget;

namespace quillfen {

class ManningScreenPanel;
class ScreenController;
class ScreenPanel;
class SharedResultPanels;
class TConvertToImperialForm;
class TConvertToMetricForm;

class UnitSystems : public QObject {
  Q_OBJECT

 public:
  UnitSystems(QWidget* window, ScreenController& screens, SharedResultPanels& results);

  // Start-up: the US and Canadian English locales start every group in
  // imperial units with the imperial start values; the calculator's units
  // and coefficient follow the locale. One panel, then the shared lists.
  void InitialisePanel(ScreenPanel* panel);
  void InitialiseShared();

  // MetricRadioButtonNClick: a click on panel N's metric or imperial button.
  void Switch(ScreenPanel* panel, bool toImperial);
  // MetricRadioButton15Click: the Manning calculator keeps its own rules.
  void SwitchCalculator(ManningScreenPanel* panel, bool toImperial);

  TConvertToImperialForm& imperialNotice() { return *toImperial_; }
  TConvertToMetricForm& metricNotice() { return *toMetric_; }

 private:
  void InitialiseImperial(ScreenPanel* panel);
  void InitialiseCalculator(ManningScreenPanel* panel);
  int AskToConvert(ScreenPanel* panel, bool toImperial);
  void ConvertDensities(ScreenPanel* panel, bool toImperial);
  void ConvertAll(ScreenPanel* panel, bool toImperial);
  void RefillLists(ScreenPanel* panel, bool toImperial);

  QWidget* window_;
  ScreenController& screens_;
  SharedResultPanels& results_;
  TConvertToImperialForm* toImperial_;
  TConvertToMetricForm* toMetric_;
};

}  // namespace quillfen
