#pragma once
// The Copy and Print buttons of the screens: a picture of the window's
// client area exactly as shown, under a one-line header with the caption
// and today's date, on the clipboard or on one printed page.

#include <QDate>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

class QMainWindow;
class QPaintDevice;
class QWidget;

namespace quillfen {

class ScreenController;

// `widget` as shown, at its logical size and pixel ratio 1 whatever the
// screen's ratio: drawn afresh at that size rather than scaled down from a
// sharper grab, so lines and text stay crisp.
QImage CaptureWidget(QWidget& widget);

// The header line for `caption` on `day`, in the locale's short date.
QString CaptureHeader(const QString& caption, const QDate& day = QDate::currentDate());

// The clipboard picture: `panelSize` wide and 104 pixels taller, a pale
// yellow band with the header at the top, the capture from y 25 down.
QImage ClipboardPicture(const QImage& capture, const QSize& panelSize, const QString& header,
                        const QFont& windowFont);

// Draws the printed page: the header, then the capture scaled and centred.
void PaintPrintedPage(QPaintDevice& page, bool landscape, const QImage& capture, const QString& header,
                      const QFont& windowFont);

class ScreenCapture : public QObject {
  Q_OBJECT

 public:
  ScreenCapture(QMainWindow& window, ScreenController& screens);

  void CopyScreenToClipboardBitBtn1Click();
  void PrintBitBtn1Click();

 private:
  QImage CaptureClientArea() const;
  QSize PanelSize() const;

  QMainWindow& window_;
  ScreenController& screens_;
};

}  // namespace quillfen
