#pragma once
// The program's icon, drawn in code: the window uses it, and the build
// exports it at the desktop's usual sizes for the installed menu entry.

#include <QIcon>
#include <QImage>

namespace quillfen {

// The icon drawn for a square of `size` pixels, on a transparent ground.
QImage AppIconImage(int size);

// The icon for the windows, drawn at each size when it is asked for.
QIcon AppIcon();

// The sizes exported for the desktop's icon theme.
inline constexpr int kAppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace quillfen
