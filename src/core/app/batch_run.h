#pragma once
// The batch tool's run of one screen: every calculation-type choice of the
// screen in turn, as a user choosing them one after the other would see
// them, with every question answered by one policy.

#include <map>
#include <string>
#include <vector>

#include "app/calculation_table.h"

namespace quillfen {

struct BatchMessage {
  Message message;
  Answer answer;
};

struct BatchCalculation {
  std::string type;                            // the choice's caption
  std::map<std::string, std::string> results;  // what a user reads, by object name
  std::vector<BatchMessage> messages;
  int beeps = 0;
};

// The choices of the snapshot's screen in their order on the panel: a
// running-full screen has no depth, the weir screen offers only the weir
// type the snapshot has chosen.
std::vector<CalculationType> BatchChoices(const ScreenSnapshot& screen);
// The caption of the screen's choice of `type`.
std::string BatchChoiceCaption(const ScreenSnapshot& screen, CalculationType type);

// What a user reads after a run on the screen: the results shown (a running
// -full screen hides the Froude number), the notes and text fields the
// outcome writes, the labels it shows and the read-only displays of the
// entries (the notch angle) where their panel is shown.
std::map<std::string, std::string> ShownResults(const ScreenSnapshot& screen, const Outcome& outcome);

// Runs every choice of `screen` in turn; the entries a run rewrites stay for
// the next, as do the remembered depths.
std::vector<BatchCalculation> RunChoices(ScreenSnapshot screen, Answer policy);

}  // namespace quillfen
