#pragma once
// Every window of the program, created once at start-up in a fixed order
// and kept until the program ends.

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

class QDialog;

namespace quillfen {

class TPipeVolumeFluidDensityForm;
class TPipeVolumeInternalDiameterForm;
class TPipeVolumePipeDensityForm;
class TQuillfenMainForm;

class AppWindows {
 public:
  AppWindows();
  ~AppWindows();

  TQuillfenMainForm& main() { return *main_; }

 private:
  std::unique_ptr<TQuillfenMainForm> main_;
  // Owned by the main window, which closes them with it.
  TPipeVolumeFluidDensityForm* fluids_ = nullptr;
  TPipeVolumeInternalDiameterForm* diameters_ = nullptr;
  TPipeVolumePipeDensityForm* materials_ = nullptr;
};

// The calculation file a start was given (the one the user double-clicked):
// the first argument after the program's name, or empty.
QString FileFromCommandLine(const QStringList& arguments);

// Opens a calculation file on its own screen, without the question about
// changing screens: the user chose that file.
void OpenFileOnItsScreen(TQuillfenMainForm& window, const QString& path);

}  // namespace quillfen
