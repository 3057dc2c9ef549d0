#pragma once

#include <QString>
#include <cstddef>
#include <memory>

#include "layout/PageMetrics.h"
#include "layout/VirtualPrinter.h"
#include "output/page/PageOutput.h"
#include "output/page/RecordedPage.h"
#include "text/Export.h"

class RecordingCanvas;

// The virtual printer that composition draws on: records one page at a time
// as a display list in printer dots and hands every finished page to its
// output. Text is measured with the page font at the page's own resolution,
// the smaller of the metrics' two resolutions.
class TARROWBY_EXPORT PageRecorder : public VirtualPrinter {
public:
    explicit PageRecorder(PageOutput& output);
    ~PageRecorder() override;
    PageRecorder(const PageRecorder&) = delete;
    PageRecorder& operator=(const PageRecorder&) = delete;

    // The page the next document is recorded for.
    void setPageMetrics(const TPageMetrics& metrics);
    const TPageMetrics& PageMetrics() const { return FMetrics; }

    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void setTitle(const std::string& title) override;
    Canvas& canvas() override;
    // The pages handed on, and the page being recorded.
    int PageCount() const override;

private:
    void StartPage();
    void HandOnPage();

    PageOutput& FOutput;
    TPageMetrics FMetrics;
    RecordedPage FPage;
    int FFinishedPages = 0;
    std::size_t FMarksOfLastPage = 0;
    std::unique_ptr<RecordingCanvas> FCanvas;
};
