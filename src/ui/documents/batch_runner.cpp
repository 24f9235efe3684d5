#include "documents/batch_runner.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/main_form.h"
#include "app/screen_controller.h"
#include "app/two_row_tab_bar.h"
#include "app/ui_services.h"
#include "app/weir_screen_panel.h"
#include "documents/calculation_files_ui.h"
#include "entry/unit_lists.h"
#include "app/result_panels.h"

namespace quillfen {

namespace {

// Stands in for the user: answers every question as told and keeps what
// was shown for the report.
class BatchServices final : public UiServices {
 public:
  explicit BatchServices(Answer answer) : answer_(answer) { SetServices(this); }
  ~BatchServices() override { SetServices(nullptr); }

  void Beep() override { ++beeps; }
  Answer ShowMessage(QWidget*, MessageIcon icon, const QString& text, MessageButtons buttons) override {
    const Answer answer = buttons == MessageButtons::Ok ? Answer::Ok : answer_;
    messages.push_back({icon, text, answer});
    return answer;
  }
  // Only the unit notices can open, and a loaded file never asks them.
  int RunDialog(QDialog&) override { return 0; }
  QString ChooseOpenFile(QWidget*, const QString&, const QString&) override { return {}; }
  QString ChooseSaveFile(QWidget*, const QString&, const QString&) override { return {}; }
  bool OpenDocument(const QString&) override { return false; }

  struct Shown {
    MessageIcon icon;
    QString text;
    Answer answer;
  };
  std::vector<Shown> messages;
  int beeps = 0;

  void Reset() {
    messages.clear();
    beeps = 0;
  }

 private:
  Answer answer_;
};

const char* IconName(MessageIcon icon) {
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

// What a user would read: visible read-only texts that are not empty, and
// the outlet and flow-limited notes.
QJsonObject VisibleResults(QWidget& window) {
  QJsonObject results;
  for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
    if (edit->isReadOnly() && edit->isVisible() && !edit->text().isEmpty())
      results.insert(edit->objectName(), edit->text());
  }
  for (QLabel* label : window.findChildren<QLabel*>()) {
    const QString name = label->objectName();
    const bool note = name.startsWith(QLatin1String("OutletFlowrateLabel")) ||
                      name.startsWith(QLatin1String("FlowLimited"));
    if (note && label->isVisible() && !label->text().isEmpty())
      results.insert(name, label->text());
  }
  return results;
}

QJsonObject Calculation(const QString& type, QWidget& window, BatchServices& services) {
  QJsonArray messages;
  for (const auto& m : services.messages) {
    QJsonObject message;
    message.insert(QStringLiteral("icon"), QLatin1String(IconName(m.icon)));
    message.insert(QStringLiteral("text"), m.text);
    message.insert(QStringLiteral("answer"), QLatin1String(AnswerName(m.answer)));
    messages.append(message);
  }
  QJsonObject calculation;
  calculation.insert(QStringLiteral("type"), type);
  calculation.insert(QStringLiteral("results"), VisibleResults(window));
  calculation.insert(QStringLiteral("messages"), messages);
  calculation.insert(QStringLiteral("beeps"), services.beeps);
  return calculation;
}

// The calculation-type choices of the screen shown, in their order; the
// weir screen offers only the type its file chose.
std::vector<QRadioButton*> Choices(ScreenPanel* panel) {
  std::vector<QRadioButton*> choices;
  const QString typePanel = "CalculationTypePanel" + QString::number(panel->number());
  for (QRadioButton* radio : panel->findChildren<QRadioButton*>()) {
    if (radio->parentWidget()->objectName() != typePanel || !radio->isEnabled()) continue;
    if (panel->number() == 14 && !radio->isChecked()) continue;
    choices.push_back(radio);
  }
  std::sort(choices.begin(), choices.end(), [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
  return choices;
}

void SelectResultUnit(TQuillfenMainForm& window, ScreenPanel* panel, const BatchOptions& options) {
  if (options.resultUnit) {
    QComboBox* list = window.results().flowResultUnits();
    if (QComboBox* own = panel->list(screens::Role::ResultUnit)) list = own;
    if (*options.resultUnit >= 0 && *options.resultUnit < list->count()) list->setCurrentIndex(*options.resultUnit);
  }
  if (options.temperature) {
    // The change counts in degrees of the file's own units.
    QComboBox* list = window.results().temperatures();
    KeepTemperatureList(list, !panel->isMetric());
    if (*options.temperature >= 0 && *options.temperature < list->count()) list->setCurrentIndex(*options.temperature);
  }
}

QJsonObject RunFile(const QString& path, const BatchOptions& options, BatchServices& services, bool& failed) {
  TQuillfenMainForm window;
  window.show();
  services.Reset();
  QJsonObject report;
  report.insert(QStringLiteral("file"), path);
  if (!window.files().Load(path, true)) {
    failed = true;
    const QString error = services.messages.empty() ? QStringLiteral("The file could not be loaded.")
                                                    : services.messages.back().text;
    report.insert(QStringLiteral("error"), error);
    return report;
  }
  const int screen = window.screens().CurrentScreenIndex();
  ScreenPanel* panel = window.screens().panelOfScreen(screen);
  SelectResultUnit(window, panel, options);
  report.insert(QStringLiteral("screen"), screen);
  report.insert(QStringLiteral("tab"), window.tabs().tabText(screen));
  report.insert(QStringLiteral("units"), panel->isMetric() ? QStringLiteral("Metric") : QStringLiteral("Imperial"));
  QJsonArray calculations;
  for (QRadioButton* choice : Choices(panel)) {
    services.Reset();
    choice->setChecked(true);
    Q_EMIT choice->clicked(true);
    calculations.append(Calculation(choice->text(), window, services));
  }
  report.insert(QStringLiteral("calculations"), calculations);
  return report;
}

}  // namespace

QString BatchUsage() {
  return QStringLiteral(
      "Usage: quillfen-batch [--answer yes|no] [--result-unit N] [--temperature N] FILE...\n"
      "\n"
      "Loads each calculation file as the Open button does (changing to the file's\n"
      "screen), then chooses every calculation type of that screen in turn (on the\n"
      "weir screen only the file's weir type) and prints, for each file, one line of\n"
      "JSON: the file, screen, tab and unit system, and for each calculation type the\n"
      "results a user would read, the messages shown with their answers and the\n"
      "number of beeps. A file that cannot be loaded prints {\"file\", \"error\"}; the\n"
      "other files are still run and the exit status is 1.\n"
      "\n"
      "  --answer yes|no     answer to every question (default: no)\n"
      "  --result-unit N     index in the screen's result-unit list (default: as at start)\n"
      "  --temperature N     temperature change of the expansion, in whole degrees of\n"
      "                      the file's units: 0 to 100 (°C) or 0 to 180 (°F)\n"
      "                      (default: 10 °C, or the same change in °F)\n"
      "  --help              this text\n"
      "\n"
      "Numbers are read and written with the decimal separator of the locale in the\n"
      "environment, as the program does.\n");
}

std::optional<BatchOptions> ParseBatchArguments(const QStringList& arguments, QString& error) {
  BatchOptions options;
  const auto number = [&](int& i, std::optional<int>& target) {
    bool ok = false;
    if (i + 1 < arguments.size()) target = arguments[++i].toInt(&ok);
    if (!ok) error = arguments[i] + QStringLiteral(" is not a whole number");
    return ok;
  };
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1String("--answer")) {
      const QString value = i + 1 < arguments.size() ? arguments[++i] : QString();
      if (value != QLatin1String("yes") && value != QLatin1String("no")) {
        error = QStringLiteral("--answer takes yes or no");
        return std::nullopt;
      }
      options.answer = value == QLatin1String("yes") ? Answer::Yes : Answer::No;
    } else if (a == QLatin1String("--result-unit")) {
      if (!number(i, options.resultUnit)) return std::nullopt;
    } else if (a == QLatin1String("--temperature")) {
      if (!number(i, options.temperature)) return std::nullopt;
    } else if (a.startsWith(QLatin1String("--"))) {
      error = "unknown option " + a;
      return std::nullopt;
    } else {
      options.files.push_back(a);
    }
  }
  if (options.files.empty()) {
    error = QStringLiteral("no file given");
    return std::nullopt;
  }
  return options;
}

int RunBatch(const BatchOptions& options, std::ostream& out) {
  BatchServices services(options.answer);
  bool failed = false;
  for (const QString& file : options.files) {
    out << QJsonDocument(RunFile(file, options, services, failed)).toJson(QJsonDocument::Compact).toStdString() << '\n';
    out.flush();
  }
  return failed ? 1 : 0;
}

}  // namespace quillfen
