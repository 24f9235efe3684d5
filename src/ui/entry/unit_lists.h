#pragma once
// Filling the drop-down lists whose items depend on the unit system.

class QComboBox;

namespace quillfen {

void FillMetricFlowUnits(QComboBox* list);
void FillImperialFlowUnits(QComboBox* list);
// Refills the temperature-change list, keeping the same change selected.
void FillTemperatureList(QComboBox* list, bool imperial);
// Refills it only when it holds the other system's degrees.
void KeepTemperatureList(QComboBox* list, bool imperial);

}  // namespace quillfen
