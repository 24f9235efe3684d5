// Every layout of every screen leaves its controls side by side: no two
// visible controls of the screen panel cover each other, and none reaches
// past the panel's edge.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/main_form.h"
#include "app/result_panels.h"
#include "app/screen_controller.h"
#include "app/two_row_tab_bar.h"
#include "entry/locale_settings.h"
#include "support/scripted_ui_services.h"

namespace quillfen {
namespace {

std::vector<QWidget*> VisibleControls(QWidget* panel) {
  std::vector<QWidget*> controls;
  for (QWidget* w : panel->findChildren<QWidget*>()) {
    const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                         qobject_cast<QAbstractButton*>(w) ||
                         (qobject_cast<QLabel*>(w) && (!static_cast<QLabel*>(w)->text().isEmpty() ||
                                                      !static_cast<QLabel*>(w)->pixmap().isNull()));
    if (control && w->isVisible() && !qobject_cast<QComboBox*>(w->parentWidget())) controls.push_back(w);
  }
  return controls;
}

// The width a control's caption needs (0 when it has none).
int NeededWidth(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w))
    return label->pixmap().isNull() ? label->fontMetrics().horizontalAdvance(label->text()) : 0;
  if (auto* push = qobject_cast<QPushButton*>(w))
    return push->text().isEmpty() ? 0 : push->fontMetrics().horizontalAdvance(push->text()) + 8;
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().isEmpty() ? 0 : button->sizeHint().width();
  return 0;
}

void ExpectTidy(QWidget* panel, const std::string& where) {
  const std::vector<QWidget*> controls = VisibleControls(panel);
  for (QWidget* w : controls)
    EXPECT_LE(NeededWidth(w), w->width()) << "CUT " << w->objectName().toStdString() << " needs " << NeededWidth(w) << " has " << w->width();
  for (size_t i = 0; i < controls.size(); ++i) {
    const QRect a(controls[i]->mapTo(panel, QPoint(0, 0)), controls[i]->size());
    EXPECT_TRUE(panel->rect().contains(a)) << where << ": " << controls[i]->objectName().toStdString()
                                           << " reaches past the panel";
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const QRect b(controls[j]->mapTo(panel, QPoint(0, 0)), controls[j]->size());
      EXPECT_FALSE(a.intersects(b)) << where << ": " << controls[i]->objectName().toStdString() << " covers "
                                    << controls[j]->objectName().toStdString();
    }
  }
}

void CheckEveryLayout() {
  testing::ScriptedUiServices services;
  // The US start values ask whether to reduce a flow too high for the pipe.
  services.everyOtherAnswer = Answer::No;
  TQuillfenMainForm window;
  window.show();
  for (int screen = 0; screen < window.tabs().count(); ++screen) {
    window.tabs().setCurrentIndex(screen);
    ScreenPanel* panel = window.screens().panelOfScreen(screen);
    const QString typePanel = "CalculationTypePanel" + QString::number(panel->number());
    std::vector<QRadioButton*> choices;
    for (QRadioButton* radio : panel->findChildren<QRadioButton*>())
      if (radio->parentWidget()->objectName() == typePanel && radio->isEnabled()) choices.push_back(radio);
    const auto check = [&](const std::string& where) {
      ExpectTidy(panel, where);
      for (ResultPanel p : {ResultPanel::Flow, ResultPanel::Depth, ResultPanel::VolumeWeight,
                            ResultPanel::Expansion, ResultPanel::EmptyTime, ResultPanel::Outlet})
        if (window.results().isShown(p)) ExpectTidy(window.results().panel(p), where + " (results)");
    };
    if (choices.empty()) check("screen " + std::to_string(screen));
    for (QRadioButton* choice : choices) {
      choice->click();
      check("screen " + std::to_string(screen) + " " + choice->text().toStdString());
    }
  }
}

TEST(ScreenLayouts, ControlsNeverCoverEachOther) { CheckEveryLayout(); }

// Imperial captions ("lbs / ft³", "dimensions in inches") are longer.
TEST(ScreenLayouts, ImperialCaptionsFitToo) {
  LocaleSettings::Set(QLocale(QLocale::English, QLocale::UnitedStates));
  CheckEveryLayout();
  LocaleSettings::Set(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

// The selected tab's caption is drawn bold, wider than the plain one. Each
// caption must fit its tab in both faces with a few pixels to spare on
// either side, clear of the tab's border and its focus frame.
TEST(ScreenLayouts, EveryTabCaptionFitsAlsoWhenSelected) {
  testing::ScriptedUiServices services;
  services.everyOtherAnswer = Answer::No;
  TQuillfenMainForm window;
  window.show();
  TwoRowTabBar& tabs = window.tabs();
  QFont bold = tabs.font();
  bold.setBold(true);
  for (int i = 0; i < tabs.count(); ++i) {
    tabs.setCurrentIndex(i);
    const int room = tabs.tabRect(i).width() - 2 * 4;
    EXPECT_LE(QFontMetrics(tabs.font()).horizontalAdvance(tabs.tabText(i)), room) << tabs.tabText(i).toStdString();
    EXPECT_LE(QFontMetrics(bold).horizontalAdvance(tabs.tabText(i)), room)
        << tabs.tabText(i).toStdString() << " (selected)";
  }
}

}  // namespace
}  // namespace quillfen
