#include "documents/print_geometry.h"

#include <algorithm>
#include <cstdint>

namespace quillfen {

PrintPlacement PlacePrintedPicture(int pageWidth, int pageHeight, bool landscape, int capturedWidth,
                                   int capturedHeight) {
  if (pageWidth <= 0 || pageHeight <= 0 || capturedWidth <= 0 || capturedHeight <= 0) return {};
  // 0.9 × 1.5 ÷ 2 and 0.9 × 1.0 ÷ 2 of the page width, in exact integers.
  const std::int64_t share = landscape ? 450 : 675;
  std::int64_t width = std::int64_t{pageWidth} * share / 1000;
  std::int64_t height = width * capturedHeight / capturedWidth;
  const int gap = pageHeight / 50;
  // Header gap plus picture must stay on the page.
  const std::int64_t room = pageHeight - gap;
  if (height > room) {
    height = std::max<std::int64_t>(room, 0);
    width = height * capturedWidth / capturedHeight;
  }
  PrintPlacement placement;
  placement.width = static_cast<int>(width);
  placement.height = static_cast<int>(height);
  placement.left = static_cast<int>((pageWidth - width) / 2);
  const int centred = static_cast<int>((pageHeight - height) / 2);
  placement.headerTop = std::min(centred, placement.left);
  // Centring may not push the picture's foot below the page.
  placement.headerTop = std::min(placement.headerTop, static_cast<int>(room - height));
  placement.pictureTop = placement.headerTop + gap;
  return placement;
}

std::string CaptureHeaderText(const std::string& caption, const std::string& shortDate) {
  return "   " + caption + std::string(15, ' ') + shortDate;
}

}  // namespace quillfen
