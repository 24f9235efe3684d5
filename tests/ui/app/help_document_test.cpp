// The user guide: the PDF built beside the program, and its layout.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "app/help_document.h"
#include "app/main_form.h"
#include "app/two_row_tab_bar.h"
#include "help_book.h"

namespace quillfen {
namespace {

QString ReadSource() {
  QFile file(QStringLiteral(QUILLFEN_HELP_SOURCE));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QString::fromUtf8(file.readAll());
}

TEST(HelpDocumentTest, ThePdfBesideTheProgramHasItsPages) {
  QFile pdf(HelpFilePath(QCoreApplication::applicationDirPath()));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << pdf.fileName().toStdString();
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  // Each page object names its type; the page tree says /Pages.
  const qsizetype pages = bytes.count("/Type /Page\n");
  EXPECT_GE(pages, 8);
}

TEST(HelpDocumentTest, TheGuideNamesEveryScreenAndListsItsChaptersWithPages) {
  // A4 at 150 dpi.
  const help::HelpBook book(ReadSource(), QSizeF(1240, 1754), 150);
  EXPECT_GE(book.pageCount(), 8);
  const QString text = book.plainText();
  TQuillfenMainForm window;
  for (int tab = 0; tab < window.tabs().count(); ++tab)
    EXPECT_TRUE(text.contains(window.tabs().tabText(tab))) << window.tabs().tabText(tab).toStdString();
  for (const char* topic : {"Contents", "Manning", "Froude", "Torricelli", "weir", "expansion", "Metric",
                            "Imperial", ".Q07", "VessmarkUserFluids.dat", "Print screen", "References"})
    EXPECT_TRUE(text.contains(QLatin1String(topic), Qt::CaseInsensitive)) << topic;

  // The contents: every chapter after the title and contents pages, in
  // order, and each contents line ending in its page.
  const QList<help::Heading> headings = book.headings();
  ASSERT_GE(headings.size(), 10);
  int page = 3;
  for (const help::Heading& heading : headings) {
    EXPECT_GE(heading.page, page) << heading.text.toStdString();
    page = heading.page;
    const QRegularExpression line(QRegularExpression::escape(heading.text) + QStringLiteral("\\t *") +
                                  QString::number(heading.page) + QStringLiteral("\\n"));
    EXPECT_TRUE(text.contains(line)) << heading.text.toStdString();
  }
  EXPECT_LE(page, book.pageCount());
}

}  // namespace
}  // namespace quillfen
