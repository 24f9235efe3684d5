#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "entry/right_edit.h"

// A minimal window until the main form exists: a pipe-flow entry field
// shows that the numeric fields work.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillfen"));
  QWidget window;
  window.setWindowTitle(QStringLiteral("Quillfen"));
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Quillfen: the calculation screens are being built.")));
  auto* field = new quillfen::TRightEdit(&window);
  field->setText(QStringLiteral("100.000"));
  layout->addWidget(field);
  window.resize(788, 554);
  window.show();
  return QApplication::exec();
}
