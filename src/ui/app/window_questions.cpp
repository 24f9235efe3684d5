#include "app/window_questions.h"

#include "app/ui_services.h"
#include "entry/field_io.h"

namespace quillfen {

Answer WindowQuestions::Ask(const Message& message) {
  return Services().ShowMessage(window_, message.icon, ToQt(message.text), message.buttons);
}

}  // namespace quillfen
