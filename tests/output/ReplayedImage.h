#pragma once

#include <QImage>

#include "output/page/Document.h"
#include "tests/support/GrayImage.h"

// A recorded page replayed on a grey picture of the given size, filled with
// the background grey first.
QImage Replayed(const TDocument& recorder, int page, int width, int height, int background = 255);

GrayImage ToGray(const QImage& image);
