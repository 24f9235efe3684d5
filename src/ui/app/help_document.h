#pragma once
// The help document beside the program, opened in the desktop's viewer.

#include <QString>

class QWidget;

namespace quillfen {

inline constexpr char kHelpFileName[] = "QuillfenHelp.pdf";

// The help document's path in `programFolder`.
QString HelpFilePath(const QString& programFolder);

// Opens the help document; when it is missing or nothing can show it, says
// so with its path. Returns whether it opened.
bool OpenHelpDocument(QWidget* parent, const QString& programFolder);

}  // namespace quillfen
