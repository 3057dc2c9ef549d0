#pragma once

#include <string>

#include "barcode/Canvas.h"

// The recording printer that composition draws on: a document of pages in
// printer dots. BeginDoc drops every recorded page and starts page 1,
// NewPage finishes the page being recorded and starts the next, EndDoc
// finishes the last one. canvas() is the surface of the page being recorded
// and exists only between BeginDoc and EndDoc.
class VirtualPrinter {
public:
    virtual ~VirtualPrinter() = default;

    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    // The print job's name when the pages are printed.
    virtual void setTitle(const std::string& title) = 0;
    virtual Canvas& canvas() = 0;
    virtual int PageCount() const = 0;
};
