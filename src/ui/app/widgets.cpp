#include "app/widgets.h"

#include <QFrame>
#include <QMouseEvent>

#include "app/screen_tables.h"

namespace quillfen {

ClickableImage::ClickableImage(QWidget* parent, const QString& name, pictures::Picture picture,
                               int size)
    : QLabel(parent) {
  setObjectName(name);
  pictures::KeepSharp(this, picture, size);
  setFixedSize(size, size);
  setCursor(Qt::PointingHandCursor);
}

void ClickableImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    Q_EMIT clicked();
  QLabel::mouseReleaseEvent(event);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  if (geometry.isValid()) label->setGeometry(geometry);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  if (geometry.isValid()) button->setGeometry(geometry);
  return button;
}

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, colour);
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
}

QFrame* MakeFrame(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setGeometry(geometry);
  if (colour.isValid()) SetBackground(frame, colour);
  return frame;
}

QFont AppFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("Liberation Sans")});
  font.setPixelSize(11);
  return font;
}

QColor FromBgr(unsigned bgr) {
  const screens::Rgb c = screens::SplitColour(bgr);
  return QColor(c.r, c.g, c.b);
}

}  // namespace quillfen
