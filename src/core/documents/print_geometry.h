#pragma once
// Where the window picture and its header line go on a printed page, and
// the header line itself. Pure arithmetic in device pixels, so any page
// size can be checked without a printer.

#include <string>

namespace quillfen {

struct PrintPlacement {
  int left = 0;        // header line and picture share this left edge
  int headerTop = 0;   // top of the header line
  int pictureTop = 0;  // top of the picture, a fiftieth of the page below the header
  int width = 0;       // picture size on the page
  int height = 0;
};

// The picture takes 0.675 of the page width in portrait and 0.45 in
// landscape, keeps the captured proportions, and is centred; its top edge
// is never further down than its left edge is from the side. A picture that
// would run off a small page is shrunk until it fits. An empty capture or
// page gives an empty placement.
PrintPlacement PlacePrintedPicture(int pageWidth, int pageHeight, bool landscape, int capturedWidth,
                                   int capturedHeight);

// Three blanks, the window caption, fifteen blanks and the date.
std::string CaptureHeaderText(const std::string& caption, const std::string& shortDate);

}  // namespace quillfen
