// The ready page pictures of the previews, made by the headless print runs
// and only shown by the preview window's page mode: the single picture of a
// label sheet, and the report pages kept one picture each, so a long table
// never needs one picture as tall as all its pages.
#pragma once

#include <QImage>

#include <vector>

namespace bralvo {

// The page picture of the label preview; null when there is none.
extern QImage BitmapPagina;
// The report preview's pages, shown one under the other when BitmapPagina is
// null.
extern std::vector<QImage> PagineBitmap;

// The pages as one picture, one under the other, each at the left edge; null
// when there are none or the whole picture cannot be made (too large).
QImage ComponiPagine(const std::vector<QImage>& pagine);

} // namespace bralvo
