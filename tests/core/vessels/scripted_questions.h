#pragma once
// Answers a calculation's questions from a script: each expected message in
// order with its answer. A message that is not the next one expected, or an
// expected one left unasked, fails the test.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "app/questions.h"

namespace quillfen {

class ScriptedQuestions : public Questions {
 public:
  ScriptedQuestions() = default;
  ScriptedQuestions(const ScriptedQuestions&) = delete;
  ScriptedQuestions& operator=(const ScriptedQuestions&) = delete;
  ~ScriptedQuestions() override {
    for (const Step& step : script_) ADD_FAILURE() << "never asked: " << step.message.text;
  }

  ScriptedQuestions& Expect(MessageIcon icon, MessageButtons buttons, std::string text,
                            Answer answer) {
    script_.push_back({{icon, buttons, std::move(text)}, answer});
    return *this;
  }
  ScriptedQuestions& ExpectInformation(std::string text) {
    return Expect(MessageIcon::Information, MessageButtons::Ok, std::move(text), Answer::Ok);
  }
  ScriptedQuestions& ExpectQuestion(std::string text, Answer answer) {
    return Expect(MessageIcon::Question, MessageButtons::YesNo, std::move(text), answer);
  }

  Answer Ask(const Message& message) override {
    if (script_.empty()) {
      ADD_FAILURE() << "unexpected message: " << message.text;
      return Answer::Cancel;
    }
    const Step step = script_.front();
    script_.pop_front();
    EXPECT_EQ(message.text, step.message.text);
    EXPECT_EQ(message.icon, step.message.icon) << message.text;
    EXPECT_EQ(message.buttons, step.message.buttons) << message.text;
    return step.answer;
  }

 private:
  struct Step {
    Message message;
    Answer answer;
  };
  std::deque<Step> script_;
};

}  // namespace quillfen
