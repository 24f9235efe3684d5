#pragma once
// What a screen operation asks the screen to do. Operations are plain
// functions from entry values to an Outcome; the screen only applies it.

#include <string>
#include <utility>
#include <vector>

namespace quillfen {

enum class MessageIcon { Warning, Information, Question, Error };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel, Ignore };

// Entry or result texts by object name.
using FieldTexts = std::vector<std::pair<std::string, std::string>>;

struct Outcome {
  enum class Kind {
    Results,  // write `results` into the named fields
    Message,  // show `message` with `buttons`; on Yes write `onYes` into the
              // entry fields; then focus `focusField` (if any)
    Beep,     // exclamation beep, nothing shown
    Silent,   // nothing shown, no sound
  };

  Kind kind = Kind::Silent;
  FieldTexts results;
  MessageIcon icon = MessageIcon::Warning;
  MessageButtons buttons = MessageButtons::Ok;
  std::string message;
  FieldTexts onYes;
  std::string focusField;

  static Outcome Silent() { return {}; }
  static Outcome Beep() {
    Outcome out;
    out.kind = Kind::Beep;
    return out;
  }
  static Outcome Warning(std::string text, std::string focus) {
    Outcome out;
    out.kind = Kind::Message;
    out.message = std::move(text);
    out.focusField = std::move(focus);
    return out;
  }
  static Outcome Question(std::string text, FieldTexts onYes) {
    Outcome out;
    out.kind = Kind::Message;
    out.icon = MessageIcon::Question;
    out.buttons = MessageButtons::YesNoCancel;
    out.message = std::move(text);
    out.onYes = std::move(onYes);
    return out;
  }

  // The text written into a result field, or nullptr when it is not written.
  const std::string* Result(const std::string& objectName) const {
    for (const auto& [name, text] : results)
      if (name == objectName) return &text;
    return nullptr;
  }
};

}  // namespace quillfen
