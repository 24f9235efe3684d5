#include "app/questions.h"

namespace quillfen {

Answer AnsweringQuestions::Ask(const Message& message) {
  Answer answer = Answer::Ok;
  if (message.buttons != MessageButtons::Ok) {
    answer = policy_;
    if (!script.empty()) {
      answer = script.front();
      script.pop_front();
    }
  }
  asked.push_back({message, answer});
  return answer;
}

}  // namespace quillfen
