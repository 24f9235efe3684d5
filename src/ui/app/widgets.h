#pragma once
// Small factories for the controls the screens are built from, so that
// every control gets its object name and place in one line.

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

#include "drawing/pictures.h"

class QFrame;

namespace quillfen {

// A picture that reports clicks, like the calculation-type images.
class ClickableImage : public QLabel {
  Q_OBJECT
 public:
  ClickableImage(QWidget* parent, const QString& name, pictures::Picture picture, int size);
 Q_SIGNALS:
  void clicked();
 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry);
// A plain frame with a name and an optional fill colour (invalid = parent's).
QFrame* MakeFrame(QWidget* parent, const QString& name, const QRect& geometry,
                  const QColor& colour = QColor());
void SetBackground(QWidget* widget, const QColor& colour);

// 0xBBGGRR as a colour.
QColor FromBgr(unsigned bgr);

// The program's font: a sans serif 11 pixels high.
QFont AppFont();

}  // namespace quillfen
