#pragma once
// The system's default printer, taking a document whole: it prints every page or, on a
// failure, abandons the document, so that nothing half-printed comes out.

#include <string>
#include <vector>

#include "drawing/Drawing.h"
#include "platform/Files.h"

namespace ksv::platform {

struct PrintDocument {
  // Lines of text, one under the other; an empty line advances by one line.
  std::vector<std::vector<std::string>> pages;
  // By page: a picture below the page's lines, made for the rest of the printable area. A page
  // beyond the list, or with an empty source, has none.
  std::vector<PictureSource> pictures = {};
};

class Printer {
 public:
  virtual ~Printer() = default;
  // nullopt when the document was printed; otherwise the failure's description.
  virtual Failure Print(const PrintDocument& document) = 0;
};

}  // namespace ksv::platform
