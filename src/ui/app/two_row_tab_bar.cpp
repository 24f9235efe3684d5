#include "app/two_row_tab_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace quillfen {

namespace {
constexpr int kRowHeight = 20;
}

TwoRowTabBar::TwoRowTabBar(const QStringList& captions, QWidget* parent)
    : QWidget(parent), captions_(captions) {
  setFocusPolicy(Qt::TabFocus);
  setFixedHeight(2 * kRowHeight);
  // Ctrl+Tab moves through the screens wherever the focus is in the window.
  auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), parent);
  auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), parent);
  connect(next, &QShortcut::activated, this, [this] { setCurrentIndex((current_ + 1) % count()); });
  connect(previous, &QShortcut::activated, this,
          [this] { setCurrentIndex((current_ + count() - 1) % count()); });
  layoutTabs();
}

void TwoRowTabBar::setCurrentIndex(int index) {
  if (index < 0 || index >= count() || index == current_) return;
  current_ = index;
  update();
  Q_EMIT currentChanged(index);
}

QRect TwoRowTabBar::tabRect(int index) const {
  return index >= 0 && index < static_cast<int>(rects_.size()) ? rects_[index] : QRect();
}

void TwoRowTabBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutTabs();
}

// The first row takes the first half of the tabs; each row shares the full
// width in proportion to the captions' widths.
void TwoRowTabBar::layoutTabs() {
  rects_.assign(captions_.size(), QRect());
  const int firstRow = (count() + 1) / 2;
  const QFontMetrics metrics(font());
  for (int row = 0; row < 2; ++row) {
    const int begin = row == 0 ? 0 : firstRow;
    const int end = row == 0 ? firstRow : count();
    int natural = 0;
    for (int i = begin; i < end; ++i) natural += metrics.horizontalAdvance(captions_[i]) + 16;
    int x = 0;
    for (int i = begin; i < end; ++i) {
      const int w = i == end - 1 ? width() - x
                                 : (metrics.horizontalAdvance(captions_[i]) + 16) * width() / std::max(natural, 1);
      rects_[i] = QRect(x, row * kRowHeight, w, kRowHeight);
      x += w;
    }
  }
  update();
}

void TwoRowTabBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette pal = palette();
  for (int i = 0; i < count(); ++i) {
    const QRect r = rects_[i].adjusted(0, 0, -1, -1);
    const bool selected = i == current_;
    p.fillRect(r, selected ? pal.color(QPalette::Base) : pal.color(QPalette::Button));
    p.setPen(pal.color(QPalette::Mid));
    p.drawRect(r);
    QFont f = font();
    f.setBold(selected);
    p.setFont(f);
    p.setPen(pal.color(QPalette::ButtonText));
    p.drawText(r, Qt::AlignCenter, captions_[i]);
    if (selected && hasFocus()) {
      p.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
      p.drawRect(r.adjusted(3, 3, -3, -3));
    }
  }
}

void TwoRowTabBar::mousePressEvent(QMouseEvent* event) {
  for (int i = 0; i < count(); ++i) {
    if (rects_[i].contains(event->position().toPoint())) {
      setCurrentIndex(i);
      return;
    }
  }
}

void TwoRowTabBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: setCurrentIndex(std::max(current_ - 1, 0)); break;
    case Qt::Key_Right: setCurrentIndex(std::min(current_ + 1, count() - 1)); break;
    case Qt::Key_Home: setCurrentIndex(0); break;
    case Qt::Key_End: setCurrentIndex(count() - 1); break;
    default: QWidget::keyPressEvent(event); return;
  }
  update();
}

}  // namespace quillfen
