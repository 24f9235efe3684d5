#include "app/questions.h"

namespace quillfen {

const char* MessageIconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Warning: return "warning";
    case MessageIcon::Information: return "information";
    case MessageIcon::Question: return "question";
    case MessageIcon::Error: return "error";
  }
  return "";
}

const char* AnswerName(Answer answer) {
  switch (answer) {
    case Answer::Yes: return "yes";
    case Answer::No: return "no";
    case Answer::Cancel: return "cancel";
    default: return "ok";
  }
}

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
