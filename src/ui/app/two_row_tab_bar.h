#pragma once
// A tab strip that wraps its tabs onto two rows, so that all fifteen
// screens are visible at once without scroll arrows. Behaves like a tab
// control: click, arrow keys, Ctrl+Tab and Ctrl+Shift+Tab.

#include <QStringList>
#include <QWidget>

namespace quillfen {

class TwoRowTabBar : public QWidget {
  Q_OBJECT

 public:
  TwoRowTabBar(const QStringList& captions, QWidget* parent);

  int currentIndex() const { return current_; }
  // Selects a tab; emits currentChanged when the index changes.
  void setCurrentIndex(int index);
  int count() const { return static_cast<int>(captions_.size()); }
  QString tabText(int index) const { return captions_.value(index); }
  QRect tabRect(int index) const;

 Q_SIGNALS:
  void currentChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void layoutTabs();

  QStringList captions_;
  std::vector<QRect> rects_;
  int current_ = 0;
};

}  // namespace quillfen
