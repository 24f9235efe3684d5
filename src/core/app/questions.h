#pragma once
// Questions and notices that a calculation puts to the user while it runs,
// one after another, each answer deciding how the run goes on. The window
// answers through its message boxes, tests by script, the batch tool by
// its policy.

#include <string>

#include "app/outcome.h"

namespace quillfen {

struct Message {
  MessageIcon icon = MessageIcon::Information;
  MessageButtons buttons = MessageButtons::Ok;
  std::string text;
};

class Questions {
 public:
  virtual ~Questions() = default;
  // Shows `message` and waits for the answer: Ok for a plain notice.
  virtual Answer Ask(const Message& message) = 0;
};

}  // namespace quillfen
