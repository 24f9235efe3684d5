#include "app/app_windows.h"

#include <QDialog>
#include <QFileInfo>
#include <QStringList>

#include "app/main_form.h"
#include "app/reference_hand_over.h"
#include "documents/calculation_files_ui.h"
#include "refdata/fluid_density_form.h"
#include "refdata/internal_diameter_form.h"
#include "refdata/pipe_density_form.h"

namespace quillfen {

namespace {
// Windows whose content arrives with later work: created, never shown yet.
// Object names are the class names without their "T", as for every form.
void Shell(QWidget* parent, const char* name) { (new QDialog(parent))->setObjectName(QLatin1String(name)); }
}  // namespace

AppWindows::AppWindows() : main_(std::make_unique<TQuillfenMainForm>()) {
  Shell(main_.get(), "Quillfen_SplashForm");
  Shell(main_.get(), "Quillfen_TermsOfUseForm");
  fluids_ = new TPipeVolumeFluidDensityForm(main_.get());
  Shell(main_.get(), "PipeVolumeImagesForm");
  diameters_ = new TPipeVolumeInternalDiameterForm(main_.get());
  materials_ = new TPipeVolumePipeDensityForm(main_.get());
  Shell(main_.get(), "QuillfenEstimateLimitsForm");
  new ReferenceHandOver(main_->screens(), *fluids_, *materials_, *diameters_);
}

AppWindows::~AppWindows() = default;

QString FileFromCommandLine(const QStringList& arguments) {
  return arguments.size() > 1 ? QFileInfo(arguments.at(1)).absoluteFilePath() : QString();
}

void OpenFileOnItsScreen(TQuillfenMainForm& window, const QString& path) {
  if (!path.isEmpty()) window.files().Load(path, true);
}

}  // namespace quillfen
