#pragma once
// Every window of the program, created once at start-up in a fixed order
// and kept until the program ends.

#include <memory>
#include <vector>

class QDialog;

namespace quillfen {

class TQuillfenMainForm;

class AppWindows {
 public:
  AppWindows();
  ~AppWindows();

  TQuillfenMainForm& main() { return *main_; }

 private:
  std::unique_ptr<TQuillfenMainForm> main_;
  // Windows whose content arrives with later work: created, never shown yet.
  std::vector<std::unique_ptr<QDialog>> others_;
};

}  // namespace quillfen
