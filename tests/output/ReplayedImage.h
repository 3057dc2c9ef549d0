#pragma once

#include <QImage>

#include "output/page/Document.h"
#include "tests/support/GrayImage.h"

// A recorded page replayed on a grey picture of the given size, filled with
// the background grey first.
QImage Replayed(const TDocument& recorder, int page, int width, int height, int background = 255);
QImage Replayed(const RecordedPage& page, int width, int height, int background = 255);

// The page with its first text mark holding the whole of `line` again, as
// it would be without cutting.
RecordedPage WithWholeLine(const RecordedPage& page, const std::string& line);

GrayImage ToGray(const QImage& image);
