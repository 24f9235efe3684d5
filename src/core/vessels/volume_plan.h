#pragma once
// Inside the volume and weight calculation: each screen's checks and
// volumes, apart from the shared order in which results are written.

#include <initializer_list>
#include <optional>

#include "vessels/volume_weight.h"

namespace quillfen::volume_detail {

enum class WriteOrder {
  MaterialFirst,             // material, weight, internal, fluid, gallons, fluid weight, total
  InternalFirst,             // internal, material, weight, fluid, gallons, fluid weight, total
  InternalFirstGallonsLate,  // as InternalFirst with the gallons after the fluid weight
};

// What a screen's checks decided, and if they passed, the volumes in m³.
struct Plan {
  std::optional<VolumeWeightOutcome> stop;
  double material = 0;
  double internal = 0;
  double fluid = 0;
  WriteOrder order = WriteOrder::MaterialFirst;
  bool writeInternal = true;  // guard in front of the internal volume
  bool writeFluid = true;     // guard in front of the fluid volume
};

// The inputs are metric: sections in mm with the length in m, vessels in m
// with the thickness in mm, densities in kg/m³.
Plan PlanSection(int screen, const VolumeWeightInputs& in);
Plan PlanVessel(int screen, const VolumeWeightInputs& in);

Plan SilentStop();
Plan MessageStop(const char* message, int screen, screens::Role focus);

// Entries loaded from a file can be negative; nothing is computed from them.
bool UsableEntries(std::initializer_list<double> values);

}  // namespace quillfen::volume_detail
