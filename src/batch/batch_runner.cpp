#include "batch/batch_runner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include "app/batch_run.h"
#include "documents/calculation_file.h"
#include "entry/units.h"
#include "hydraulics/manning_table.h"

namespace quillfen {

namespace {

QString Qt(const std::string& text) { return QString::fromStdString(text); }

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

QJsonObject CalculationReport(const BatchCalculation& calculation) {
  QJsonArray messages;
  for (const BatchMessage& m : calculation.messages) {
    QJsonObject message;
    message.insert(QStringLiteral("icon"), QLatin1String(IconName(m.message.icon)));
    message.insert(QStringLiteral("text"), Qt(m.message.text));
    message.insert(QStringLiteral("answer"), QLatin1String(AnswerName(m.answer)));
    messages.append(message);
  }
  QJsonObject results;
  for (const auto& [name, text] : calculation.results) results.insert(Qt(name), Qt(text));
  QJsonObject report;
  report.insert(QStringLiteral("type"), Qt(calculation.type));
  report.insert(QStringLiteral("results"), results);
  report.insert(QStringLiteral("messages"), messages);
  report.insert(QStringLiteral("beeps"), calculation.beeps);
  return report;
}

// The result-unit and temperature choices of the command line, where the lists have them.
void SelectLists(ScreenSnapshot& snapshot, const BatchOptions& options, const StartSettings& settings) {
  if (options.resultUnit) {
    if (const char* list = ResultUnitListName(snapshot.screen())) {
      const std::vector<std::string> units =
          FlowUnitNames(snapshot.imperial(), !snapshot.imperial() && settings.usEnglish);
      const int index = *options.resultUnit;
      if (index >= 0 && index < static_cast<int>(units.size()))
        snapshot.setList(list, {index, units[static_cast<size_t>(index)]});
    }
  }
  if (options.temperature) {
    // The temperature list stays in the system of the start-up.
    const std::vector<std::string> items = TemperatureChangeNames(settings.usEnglish, settings.decimalSeparator);
    const int index = *options.temperature;
    if (index >= 0 && index < static_cast<int>(items.size()))
      snapshot.setList(kTemperatureList, {index, items[static_cast<size_t>(index)]});
  }
}

}  // namespace

QString BatchUsage() {
  return QStringLiteral(
      "Usage: quillfen-batch [--answer yes|no] [--result-unit N] [--temperature N] FILE...\n"
      "\n"
      "Loads each calculation file as the Open button of a freshly started window\n"
      "does (changing to the file's screen and taking the file's unit system without\n"
      "converting), then runs every calculation type of that screen in turn (on the\n"
      "weir screen only the file's weir type), the entries one run rewrites staying\n"
      "for the next. Needs no display.\n"
      "\n"
      "Output: one line of JSON per file, in the order given:\n"
      "  {\"file\": PATH, \"screen\": TAB INDEX 0-13, \"tab\": TAB CAPTION,\n"
      "   \"units\": \"Metric\"|\"Imperial\",\n"
      "   \"calculations\": [{\"type\": CHOICE CAPTION,\n"
      "                     \"results\": {OBJECT NAME: TEXT, ...},\n"
      "                     \"messages\": [{\"icon\": \"warning\"|\"information\"|\"question\"|\"error\",\n"
      "                                   \"text\": TEXT, \"answer\": \"ok\"|\"yes\"|\"no\"}, ...],\n"
      "                     \"beeps\": N}, ...]}\n"
      "\"results\" holds the texts a user would read: the result fields shown and not\n"
      "empty, the outlet notes and the read-only displays of the entries. Message\n"
      "texts break lines with \\r. A file that cannot be loaded prints\n"
      "{\"file\": PATH, \"error\": MESSAGE}; the other files are still run.\n"
      "\n"
      "  --answer yes|no     answer to every question (default: no)\n"
      "  --result-unit N     index in the screen's result-unit list (default: as at start)\n"
      "  --temperature N     index in the temperature-change list (default: as at start)\n"
      "  --help              this text\n"
      "\n"
      "Exit status: 0 when every file was loaded, 1 when a file could not be\n"
      "loaded, 2 for a command line that cannot be used.\n"
      "\n"
      "Numbers are read and written with the decimal separator of the locale in the\n"
      "environment, as the program does; the US and Canadian English locales start\n"
      "every screen in imperial units.\n");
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

StartSettings BatchStartSettings(const QLocale& locale, const QString& programFolder) {
  StartSettings settings;
  // As the window's fields: only the full stop and the comma.
  settings.decimalSeparator = locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
  settings.usEnglish = locale.language() == QLocale::English &&
                       (locale.territory() == QLocale::UnitedStates || locale.territory() == QLocale::Canada);
  const QString file = QDir(programFolder).filePath(QLatin1String(kManningFileName));
  settings.roughnessItems = LoadManningList(std::filesystem::path(file.toStdString()), settings.decimalSeparator);
  return settings;
}

QJsonObject RunBatchFile(const QString& path, const BatchOptions& options, const StartSettings& settings,
                         bool& failed) {
  QJsonObject report;
  report.insert(QStringLiteral("file"), path);
  const auto fail = [&](const QString& error) {
    failed = true;
    report.insert(QStringLiteral("error"), error);
    return report;
  };
  // A fresh window shows the first screen.
  std::string error;
  const std::optional<int> screen = ScreenOfFile(QFileInfo(path).fileName().toStdString(), 0, error);
  if (!screen) return fail(Qt(error));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return fail("The file could not be opened:\r" + path + "\r" + file.errorString());
  const QByteArray bytes = file.read(static_cast<qint64>(kMaxFileBytes));
  const CalculationFileContents contents =
      ParseCalculationFile(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  if (!contents.valid) return fail(Qt(contents.error));

  ScreenSnapshot snapshot = SnapshotFromFile(*screen, contents, settings);
  SelectLists(snapshot, options, settings);
  report.insert(QStringLiteral("screen"), *screen);
  report.insert(QStringLiteral("tab"), QLatin1String(screens::ScreenOf(*screen)->caption));
  report.insert(QStringLiteral("units"), snapshot.imperial() ? QStringLiteral("Imperial") : QStringLiteral("Metric"));
  QJsonArray calculations;
  for (const BatchCalculation& c : RunChoices(std::move(snapshot), options.answer))
    calculations.append(CalculationReport(c));
  report.insert(QStringLiteral("calculations"), calculations);
  return report;
}

int RunBatch(const BatchOptions& options, const StartSettings& settings, std::ostream& out) {
  bool failed = false;
  for (const QString& path : options.files) {
    out << QJsonDocument(RunBatchFile(path, options, settings, failed)).toJson(QJsonDocument::Compact).toStdString()
        << '\n';
  }
  out.flush();
  return failed ? 1 : 0;
}

}  // namespace quillfen
