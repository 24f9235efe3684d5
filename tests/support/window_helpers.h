#pragma once
// Small helpers for tests that drive the real main window.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace quillfen::testing {

// The child of `window` with this object name; fails the test when missing.
template <typename T = QLineEdit>
T* FindNamed(QWidget& window, const char* name) {
  T* widget = window.findChild<T*>(QLatin1String(name));
  EXPECT_TRUE(widget) << name;
  return widget;
}

// Adds and chooses the roughness of the worked examples (n = 0.013) on
// every roughness list, whatever the shipped table holds.
inline void ChooseWorkedExampleRoughness(QWidget& window) {
  for (QComboBox* list : window.findChildren<QComboBox*>()) {
    if (!list->objectName().startsWith(QLatin1String("ManningFactorComboBox"))) continue;
    list->addItem(QStringLiteral("0.013  Worked examples"));
    list->setCurrentIndex(list->count() - 1);
  }
}

}  // namespace quillfen::testing
