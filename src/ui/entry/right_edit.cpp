#include "entry/right_edit.h"

#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QTimer>

#include "app/ui_services.h"
#include "entry/field_io.h"
#include "entry/locale_settings.h"
#include "entry/numeric_text.h"

namespace quillfen {

namespace {
// The info-tip background of read-only result fields.
const QColor kResultBackground(255, 255, 225);
}  // namespace

TRightEdit::TRightEdit(QWidget* parent, Use use) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setUse(use);
  applyHeightCap();
}

void TRightEdit::setUse(Use use) {
  use_ = use;
  setReadOnly(use == Use::Result);
  setFocusPolicy(use == Use::Entry ? Qt::StrongFocus : Qt::ClickFocus);
  if (use == Use::Result) {
    QPalette p = palette();
    p.setColor(QPalette::Base, kResultBackground);
    setPalette(p);
  }
  if (use == Use::Carrier) hide();
}

int TRightEdit::heightCap() const { return 2 * QFontInfo(font()).pixelSize(); }

void TRightEdit::applyHeightCap() { setMaximumHeight(heightCap()); }

void TRightEdit::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) applyHeightCap();
  QLineEdit::changeEvent(event);
}

void TRightEdit::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (use_ != Use::Entry || isReadOnly()) {
    if (enter) return event->accept();  // never a line break, never a default button
    return QLineEdit::keyPressEvent(event);
  }
  const QString text = event->text();
  // Editing and navigation keys (arrows, Delete, Home) carry no character;
  // Ctrl shortcuts (copy, paste) are not typing; Escape belongs to dialogs.
  const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  if (!enter && (text.isEmpty() || shortcut || event->key() == Qt::Key_Escape ||
                 event->key() == Qt::Key_Delete)) {
    return QLineEdit::keyPressEvent(event);
  }
  const char32_t key = enter ? U'\r' : text.toUcs4().value(0);
  const bool accepted =
      FilterNumericKey(ToStd(this->text()), key, LocaleSettings::DecimalSeparator());
  if (accepted) {
    QLineEdit::keyPressEvent(event);
  } else {
    event->accept();
    Services().Beep();
  }
  Q_EMIT keyTyped(accepted);
}

void TRightEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  focused_ = true;
  // Entering a field selects its whole text; deferred so that the mouse
  // press that gave the focus does not undo the selection.
  if (use_ == Use::Entry) QTimer::singleShot(0, this, &QLineEdit::selectAll);
  Q_EMIT entered();
}

void TRightEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const bool hadFocus = focused_;
  focused_ = false;
  // Only a move inside the window is leaving the field; another window or
  // a popup taking the focus is not.
  const Qt::FocusReason reason = event->reason();
  const bool leftWithinWindow = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
                                reason == Qt::OtherFocusReason;
  if (use_ != Use::Entry || !hadFocus || !leftWithinWindow || !isVisible()) return;

  const bool zero = ReadFieldValue(this) == 0.0;
  if (zero && !mayBeZero_) {
    Services().Beep();
    if (text().isEmpty()) setText(QStringLiteral("?"));
    // Taking the focus back inside FocusOut cancels the move: the field that
    // was about to be entered never receives its FocusIn.
    setFocus(Qt::OtherFocusReason);
  }
  Q_EMIT exited(zero);
}

}  // namespace quillfen
