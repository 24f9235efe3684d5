// The windows on screens of twice the usual pixel density: every picture
// drawn at the screen's device pixel ratio, and the layout unchanged.
// Density is fixed for a process, so the scaled cases run in a child
// process of this test program with its own environment.

#include <gtest/gtest.h>

#include <map>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/app_icon.h"
#include "app/app_windows.h"
#include "app/main_form.h"
#include "app/splash_form.h"
#include "app/two_row_tab_bar.h"
#include "app/widgets.h"
#include "support/scripted_ui_services.h"

namespace quillfen {
namespace {

constexpr char kReportVariable[] = "QUILLFEN_DENSITY_REPORT";

// Runs the test `name` of this program in a child process with `environment`
// added; the child writes its findings to the returned file's lines.
QStringList RunChild(const char* name, const QProcessEnvironment& extra, const QTemporaryDir& folder) {
  const QString report = folder.filePath(QStringLiteral("report.txt"));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(extra);
  environment.insert(QLatin1String(kReportVariable), report);
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=HighDensityChild.") + QLatin1String(name)});
  EXPECT_TRUE(child.waitForFinished(60000));
  const QString output = QString::fromLocal8Bit(child.readAll());
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_FALSE(output.contains(QLatin1String("[  SKIPPED ]"))) << output.toStdString();
  QFile file(report);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void WriteReport(const QStringList& lines) {
  QFile file(qEnvironmentVariable(kReportVariable));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
  file.write(lines.join(QLatin1Char('\n')).toUtf8());
}

// A widget's name with those of its named ancestors in its window, so that
// the same name on two panels stays apart.
QString PathOf(const QWidget* widget) {
  QStringList names;
  for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
    if (!w->objectName().isEmpty()) names.prepend(w->objectName());
  return names.join(QLatin1Char('/'));
}

// Every named window and the widgets in it: "widget PATH X Y W H VISIBLE
// HINTW HINTH" (a window's own position depends on the screen, so only its
// size), and
// for every label showing a picture "picture PATH RATIO PIXELWIDTH PIXELHEIGHT".
QStringList Survey() {
  QStringList lines;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName().isEmpty()) continue;  // the lists' pop-ups
    QList<QWidget*> widgets{window};
    for (QWidget* child : window->findChildren<QWidget*>())
      if (child->window() == window && !child->objectName().isEmpty()) widgets << child;
    for (QWidget* w : widgets) {
      const QRect g = w->isWindow() ? QRect(QPoint(), w->size()) : w->geometry();
      // The size the text asks for too: text measured wider than at the
      // usual density would overlap its neighbours.
      const QSize wish = w->sizeHint();
      lines << QStringLiteral("widget %1 %2 %3 %4 %5 %6 %7 %8")
                   .arg(PathOf(w))
                   .arg(g.x())
                   .arg(g.y())
                   .arg(g.width())
                   .arg(g.height())
                   .arg(w->isVisible())
                   .arg(wish.width())
                   .arg(wish.height());
      const auto* label = qobject_cast<QLabel*>(w);
      if (!label || label->pixmap().isNull()) continue;
      const QPixmap picture = label->pixmap();
      lines << QStringLiteral("picture %1 %2 %3 %4")
                   .arg(PathOf(w))
                   .arg(picture.devicePixelRatio())
                   .arg(picture.width())
                   .arg(picture.height());
    }
  }
  lines.sort();
  return lines;
}

// Every window of the program, each dialog shown once for its layout, the
// main window and the splash left showing.
QStringList SurveyOfAllWindows() {
  QTemporaryDir folder;
  QFile marker(QDir(folder.path()).filePath(QStringLiteral("dnsa.ini")));  // no notice after the splash
  EXPECT_TRUE(marker.open(QIODevice::WriteOnly));
  testing::ScriptedUiServices services;
  AppWindows windows(folder.path());
  windows.CreateAll();
  windows.main().show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&windows.main()));
  // Pictures are drawn when their screen first shows: visit every screen.
  TwoRowTabBar& tabs = windows.main().tabs();
  for (int i = tabs.count() - 1; i >= 0; --i) tabs.setCurrentIndex(i);
  windows.SplashTimer1Timer();
  // Shown without their modality: the test program's watchdog closes any
  // modal window that it finds open.
  QList<QDialog*> dialogs;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(window);
    if (!dialog || dialog->objectName().isEmpty()) continue;
    dialogs << dialog;
    dialog->setModal(false);
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog)) << dialog->objectName().toStdString();
  }
  QStringList lines = Survey();
  for (QDialog* dialog : dialogs) dialog->hide();
  windows.splash().timer()->stop();
  return lines;
}

// The lines of a survey by their first two words.
std::map<QString, QStringList> ByPath(const QStringList& lines) {
  std::map<QString, QStringList> byPath;
  for (const QString& line : lines) {
    QStringList words = line.split(QLatin1Char(' '));
    const QString kind = words.takeFirst();
    const QString key = kind + QLatin1Char(' ') + words.takeFirst();
    EXPECT_FALSE(byPath.count(key)) << "two widgets named " << key.toStdString();
    byPath[key] = words;
  }
  return byPath;
}

TEST(HighDensityChild, SurveysEveryWindow) {
  if (qEnvironmentVariableIsEmpty(kReportVariable)) GTEST_SKIP() << "runs as the child of a density test";
  WriteReport(SurveyOfAllWindows());
}

TEST(HighDensityTest, AtScaleFactorTwoEveryPictureHasTwiceThePixelsAndTheLayoutStays) {
  if (!qEnvironmentVariableIsEmpty(kReportVariable)) GTEST_SKIP();
  QTemporaryDir folder;
  QProcessEnvironment scaled;
  scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
  const auto atTwo = ByPath(RunChild("SurveysEveryWindow", scaled, folder));
  const auto atOne = ByPath(SurveyOfAllWindows());

  int pictures = 0;
  for (const auto& [key, plain] : atOne) {
    const auto found = atTwo.find(key);
    ASSERT_NE(found, atTwo.end()) << key.toStdString();
    const QStringList& dense = found->second;
    if (key.startsWith(QLatin1String("widget"))) {
      EXPECT_EQ(dense.join(QLatin1Char(' ')).toStdString(), plain.join(QLatin1Char(' ')).toStdString())
          << key.toStdString();
      continue;
    }
    ++pictures;
    EXPECT_EQ(plain[0], QLatin1String("1")) << key.toStdString();
    EXPECT_EQ(dense[0], QLatin1String("2")) << key.toStdString();
    EXPECT_EQ(dense[1].toInt(), 2 * plain[1].toInt()) << key.toStdString();
    EXPECT_EQ(dense[2].toInt(), 2 * plain[2].toInt()) << key.toStdString();
  }
  EXPECT_EQ(atTwo.size(), atOne.size());
  // The tool strip, the calculation types, the ticks and crosses, the
  // markers and the splash.
  for (const char* name : {"QuillfenMainForm/ClientArea/ToolButtonPanel/HelpImage",
                           "Quillfen_SplashForm/Image1"})
    EXPECT_TRUE(atOne.count(QStringLiteral("picture ") + QLatin1String(name))) << name;
  EXPECT_GT(pictures, 20);
}

// Run with two screens, the second of twice the density: the window and
// the splash move from one to the other and back.
TEST(HighDensityChild, FollowsTheScreen) {
  if (qEnvironmentVariableIsEmpty(kReportVariable)) GTEST_SKIP() << "runs as the child of a density test";
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  ASSERT_EQ(screens[1]->devicePixelRatio(), 2.0);
  testing::ScriptedUiServices services;
  TQuillfenMainForm window;
  TQuillfen_SplashForm splash(&window);
  // The pictures this program draws for itself; the screens' other labels
  // keep what their panels give them.
  const QList<ClickableImage*> pictures = window.findChildren<ClickableImage*>();
  QStringList lines;
  auto note = [&](const char* where) {
    QStringList ratios;
    // A hidden panel's pictures wait for their showing.
    for (const QLabel* label : pictures)
      if (label->isVisible()) ratios << QString::number(label->pixmap().devicePixelRatio());
    ratios << QString::number(splash.image()->pixmap().devicePixelRatio());
    ratios.removeDuplicates();
    lines << QLatin1String(where) + QLatin1Char(' ') + ratios.join(QLatin1Char(','));
  };
  window.setScreen(screens[0]);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  splash.ShowOver(window, 100000);
  note("first");
  for (QWidget* w : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&splash)})
    w->windowHandle()->setScreen(screens[1]);
  note("second");
  for (QWidget* w : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&splash)})
    w->windowHandle()->setScreen(screens[0]);
  note("back");
  lines << QStringLiteral("count %1").arg(pictures.size());
  splash.timer()->stop();
  WriteReport(lines);
}

TEST(HighDensityTest, PicturesAreDrawnAgainOnAScreenOfAnotherDensity) {
  if (!qEnvironmentVariableIsEmpty(kReportVariable)) GTEST_SKIP();
  QTemporaryDir folder;
  const QString config = folder.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"screens": [
    {"name": "plain", "x": 0, "y": 0, "width": 1600, "height": 1200},
    {"name": "dense", "x": 1600, "y": 0, "width": 1600, "height": 1200}
  ]})");
  file.close();
  QProcessEnvironment twoScreens;
  twoScreens.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
  twoScreens.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QStringLiteral("1;2"));
  const QStringList lines = RunChild("FollowsTheScreen", twoScreens, folder);
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines.mid(0, 3).join(QLatin1String("; ")).toStdString(), "first 1; second 2; back 1");
  EXPECT_GE(lines[3].section(QLatin1Char(' '), 1).toInt(), 3);  // the tool strip at least
}

TEST(HighDensityTest, TheProgramIconHoldsEachSizeDrawnAtTwiceThePixels) {
  const QIcon icon = AppIcon();
  for (int size : kAppIconSizes) {
    const QPixmap dense = icon.pixmap(QSize(size, size), 2.0);
    EXPECT_EQ(dense.devicePixelRatio(), 2.0) << size;
    ASSERT_EQ(dense.size(), QSize(2 * size, 2 * size)) << size;
    // Drawn at that size, not scaled from a neighbour.
    EXPECT_EQ(dense.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              AppIconImage(2 * size))
        << size;
  }
}

}  // namespace
}  // namespace quillfen
