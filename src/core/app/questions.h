#pragma once
// Questions and notices that a calculation puts to the user while it runs,
// one after another, each answer deciding how the run goes on. The window
// answers through its message boxes, tests by script, the batch tool by
// its policy.

#include <deque>
#include <string>
#include <vector>

#include "app/outcome.h"

namespace quillfen {

struct Message {
  MessageIcon icon = MessageIcon::Information;
  MessageButtons buttons = MessageButtons::Ok;
  std::string text;
  bool operator==(const Message&) const = default;
};

// How reports name an icon and an answer ("warning", "yes" ...).
const char* MessageIconName(MessageIcon icon);
const char* AnswerName(Answer answer);

class Questions {
 public:
  virtual ~Questions() = default;
  // Shows `message` and waits for the answer: Ok for a plain notice.
  virtual Answer Ask(const Message& message) = 0;

  // A warning with an OK button.
  void Warn(std::string text) { Ask({MessageIcon::Warning, MessageButtons::Ok, std::move(text)}); }
  void Inform(std::string text) {
    Ask({MessageIcon::Information, MessageButtons::Ok, std::move(text)});
  }
  // A Yes/No/Cancel question: true on Yes.
  bool Confirm(std::string text) {
    return Ask({MessageIcon::Question, MessageButtons::YesNoCancel, std::move(text)}) == Answer::Yes;
  }
};

// Answers without a user: notices get Ok, questions the next scripted answer
// or else `policy`. Keeps every message with its answer.
class AnsweringQuestions final : public Questions {
 public:
  explicit AnsweringQuestions(Answer policy = Answer::No) : policy_(policy) {}

  Answer Ask(const Message& message) override;

  struct Asked {
    Message message;
    Answer answer;
  };
  std::vector<Asked> asked;
  std::deque<Answer> script;

 private:
  Answer policy_;
};

}  // namespace quillfen
