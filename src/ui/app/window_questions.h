#pragma once
// The questions of a calculation run, asked as message boxes of the window
// through the UI seam.

#include "app/questions.h"

class QWidget;

namespace quillfen {

class WindowQuestions final : public Questions {
 public:
  explicit WindowQuestions(QWidget* window) : window_(window) {}
  Answer Ask(const Message& message) override;

 private:
  QWidget* window_;
};

}  // namespace quillfen
