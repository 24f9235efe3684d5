#include "app/two_row_tab_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include <numeric>

namespace quillfen {

namespace {
constexpr int kRowHeight = 20;
// Room on both sides of a caption together, clear of the border and the
// focus frame.
constexpr int kCaptionPadding = 16;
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

void TwoRowTabBar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) layoutTabs();
}

// Each tab needs its caption's width plus the padding; the tabs are split
// between the rows where the wider row is narrowest, and each row shares
// the rest of the width in proportion to what its tabs need. Any tab may be
// the selected one, whose caption is bold, so every caption is measured bold.
void TwoRowTabBar::layoutTabs() {
  rects_.assign(captions_.size(), QRect());
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  std::vector<int> needed;
  for (const QString& caption : captions_) needed.push_back(metrics.horizontalAdvance(caption) + kCaptionPadding);
  const auto rowWidth = [&](int begin, int end) {
    return std::accumulate(needed.begin() + begin, needed.begin() + end, 0);
  };
  int firstRow = (count() + 1) / 2;
  for (int split = 1; split < count(); ++split) {
    if (std::max(rowWidth(0, split), rowWidth(split, count())) <
        std::max(rowWidth(0, firstRow), rowWidth(firstRow, count())))
      firstRow = split;
  }
  for (int row = 0; row < 2; ++row) {
    const int begin = row == 0 ? 0 : firstRow;
    const int end = row == 0 ? firstRow : count();
    const int natural = std::max(rowWidth(begin, end), 1);
    int x = 0;
    for (int i = begin; i < end; ++i) {
      const int w = i == end - 1 ? width() - x : needed[i] * width() / natural;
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
