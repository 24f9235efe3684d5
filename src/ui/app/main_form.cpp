#include "app/main_form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "app/drop_stepper.h"
#include "app/panels.h"
#include "app/result_panels.h"
#include "app/screen_controller.h"
#include "app/two_row_tab_bar.h"
#include "app/unit_systems.h"
#include "app/widgets.h"
#include "documents/calculation_files_ui.h"
#include "entry/field_io.h"
#include "entry/locale_settings.h"
#include "entry/right_edit.h"
#include "entry/unit_lists.h"
#include "hydraulics/manning_table.h"

namespace quillfen {

namespace {

constexpr int kClientWidth = 788;
constexpr int kClientHeight = 554;
constexpr int kPanelHeight = 485;

QStringList TabCaptions() {
  QStringList captions;
  for (const screens::ScreenSpec& screen : screens::AllScreens()) captions << QString::fromUtf8(screen.caption);
  return captions;
}

QTimer* MakeTimer(QObject* parent, const char* name) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(QLatin1String(name));
  return timer;
}

}  // namespace

QString TQuillfenMainForm::Caption() {
  return QStringLiteral("Quillfen       www.quillfen.example");
}

TQuillfenMainForm::TQuillfenMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("QuillfenMainForm"));
  FormCreate();
}

TQuillfenMainForm::~TQuillfenMainForm() = default;

void TQuillfenMainForm::FormCreate() {
  setWindowTitle(Caption());
  setFont(AppFont());
  SetBackground(this, QColor(192, 192, 192));  // silver

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
  BuildMenu();
  BuildToolStrip(client);

  tabs_ = new TwoRowTabBar(TabCaptions(), client);
  tabs_->setObjectName(QStringLiteral("TabControl1"));
  tabs_->setGeometry(0, 29, kClientWidth, 40);

  results_ = new SharedResultPanels(client);
  controller_ = new ScreenController(client, *results_, *tabs_);
  BuildPanels(client);
  unitSystems_ = new UnitSystems(this, *controller_, *results_);

  splashTimer_ = MakeTimer(this, "SplashTimer1");
  pipeAngleTimer_ = MakeTimer(this, "PipeAngle_Timer1");
  new DropStepper(*controller_, *results_, *pipeAngleTimer_);
  decimalInchTimer_ = MakeTimer(this, "DecimalInchTimer");
  decimalInchTimer_->setSingleShot(true);
  connect(decimalInchTimer_, &QTimer::timeout, this, &TQuillfenMainForm::DecimalInchTimerTimer);
  splashTimer_->setSingleShot(true);

  // The window sees these keys before the focused field does.
  auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), this);
  connect(f8, &QShortcut::activated, this, [this] { DecimalInchKey(12); });
  auto* f7 = new QShortcut(QKeySequence(Qt::Key_F7), this);
  connect(f7, &QShortcut::activated, this, [this] { DecimalInchKey(144); });

  filenameLabel_->clear();
  files_ = new CalculationFiles(this, *controller_, *unitSystems_, *tabs_, *filenameLabel_);
  RunStartUpInitialisers();
  adjustSize();
  setFixedSize(sizeHint());
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TQuillfenMainForm::BuildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QAction* terms = file->addAction(QStringLiteral("Terms of use"));
  terms->setObjectName(QStringLiteral("Termsofuse1"));
  connect(terms, &QAction::triggered, this, &TQuillfenMainForm::termsRequested);
  file->addSeparator();
  QAction* exit = file->addAction(QStringLiteral("Exit Quillfen"));
  exit->setObjectName(QStringLiteral("ExitQuillfen1"));
  connect(exit, &QAction::triggered, this, &QWidget::close);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  QAction* manual = help->addAction(QStringLiteral("Quillfen Help"));
  manual->setObjectName(QStringLiteral("Quillfenhelp1"));
  manual->setShortcut(QKeySequence(Qt::Key_F1));
  connect(manual, &QAction::triggered, this, &TQuillfenMainForm::helpRequested);
  QAction* limits = help->addAction(QStringLiteral("Estimate limitations"));
  limits->setObjectName(QStringLiteral("Estimatelimitations1"));
  connect(limits, &QAction::triggered, this, &TQuillfenMainForm::estimateLimitationsRequested);
  help->addSeparator();
  QAction* about = help->addAction(QStringLiteral("About Quillfen"));
  about->setObjectName(QStringLiteral("About1"));
  connect(about, &QAction::triggered, this, &TQuillfenMainForm::aboutRequested);
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
}

void TQuillfenMainForm::BuildToolStrip(QWidget* client) {
  QFrame* strip = MakeFrame(client, QStringLiteral("ToolButtonPanel"), QRect(0, 0, kClientWidth, 28));
  struct Tool {
    const char* name;
    const char* hint;
    pictures::Picture picture;
    void (TQuillfenMainForm::*signal)();
  } tools[] = {{"TermsImage", "Terms of use", pictures::Picture::Terms, &TQuillfenMainForm::termsRequested},
               {"HelpImage", "Quillfen Help", pictures::Picture::Help, &TQuillfenMainForm::helpRequested},
               {"AboutImage", "About Quillfen", pictures::Picture::About, &TQuillfenMainForm::aboutRequested}};
  int x = 6;
  for (const Tool& t : tools) {
    auto* image = new ClickableImage(strip, QLatin1String(t.name), t.picture, 16);
    image->move(x, 6);
    image->setToolTip(QLatin1String(t.hint));
    connect(image, &ClickableImage::clicked, this, t.signal);
    x += 24;
  }
  filenameLabel_ = MakeLabel(strip, QStringLiteral("FilenameLabel"), QString(), QRect(x + 8, 6, kClientWidth - x - 16, 16));
}

void TQuillfenMainForm::BuildPanels(QWidget* client) {
  for (const screens::PanelSpec& spec : screens::AllPanels()) {
    ScreenPanel* panel = CreatePanel(spec, *results_, client);
    panel->setGeometry(0, kClientHeight - kPanelHeight, kClientWidth, kPanelHeight);
    panel->setVisible(spec.number == 1);
    panel->lower();
    controller_->AddPanel(panel);
  }
}

// Each group's flow-unit lists, the shared result list, the weir's and the
// calculator's lists and the temperature list, in their start-up state.
void TQuillfenMainForm::RunStartUpInitialisers() {
  for (ScreenPanel* panel : controller_->panels()) {
    for (screens::Role role : {screens::Role::FlowUnit, screens::Role::ResultUnit}) {
      QComboBox* list = panel->list(role);
      if (!list) continue;
      FillMetricFlowUnits(list);
      // The calculator starts in m³/sec, the others in litre/min.
      list->setCurrentIndex(panel->kind() == screens::PanelKind::Calculator ? 3 : 1);
    }
  }
  LoadRoughnessLists();
  FillMetricFlowUnits(results_->flowResultUnits());
  results_->flowResultUnits()->setCurrentIndex(1);
  FillTemperatureList(results_->temperatures(), false);
  results_->temperatures()->setCurrentIndex(10);
  unitSystems_->Initialise();
}

// The roughness table is read once, beside the program, into the six lists.
void TQuillfenMainForm::LoadRoughnessLists() {
  const std::filesystem::path file =
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / kManningFileName;
  const std::vector<std::string> items = LoadManningList(file, LocaleSettings::DecimalSeparator());
  QStringList texts;
  for (const std::string& item : items) texts << ToQt(item);
  for (ScreenPanel* panel : controller_->panels()) {
    QComboBox* list = panel->list(screens::Role::Roughness);
    if (!list) continue;
    list->addItems(texts);
    list->setCurrentIndex(SelectDefaultManning(items));
  }
}

void TQuillfenMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

void TQuillfenMainForm::FormShow() {
  tabs_->move(0, 29);
  controller_->ShowCalculationType(controller_->panelByNumber(1));
  splashTimer_->start(10);
}

void TQuillfenMainForm::BringToFront() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void TQuillfenMainForm::DecimalInchKey(int tag) {
  auto* field = qobject_cast<TRightEdit*>(QApplication::focusWidget());
  if (decimalInchTimer_->isActive() || !field || field->tag() != tag) return;
  WriteFieldValue(field, 3, ReadFieldValue(field) / tag);
  QPalette yellow = field->palette();
  yellow.setColor(QPalette::Base, QColor(255, 255, 0));
  field->setPalette(yellow);
  decimalInchTimer_->start(1000);
}

void TQuillfenMainForm::DecimalInchTimerTimer() {
  if (auto* field = qobject_cast<TRightEdit*>(QApplication::focusWidget());
      field && field->use() == TRightEdit::Use::Entry)
    field->setPalette(QPalette());
}

}  // namespace quillfen
