#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "layout/PageMetrics.h"
#include "layout/VirtualPrinter.h"
#include "output/page/RecordedPage.h"

class RecordingCanvas;

// The virtual printer: keeps every composed page as a display list in
// printer dots, for the preview, the printer and PDF files alike. Text is
// measured with the page font at the page's own resolution, the smaller of
// the metrics' two resolutions.
class PageRecorder : public QObject, public VirtualPrinter {
    Q_OBJECT

public:
    explicit PageRecorder(QObject* parent = nullptr);
    ~PageRecorder() override;

    // The page the next document is recorded for; kept for replay and for
    // the page size of printouts and PDF files.
    void setPageMetrics(const TPageMetrics& metrics);
    const TPageMetrics& PageMetrics() const { return FMetrics; }

    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void setTitle(const std::string& title) override;
    Canvas& canvas() override;
    int PageCount() const override;

    const QString& Title() const { return FTitle; }
    // Pages counted from 0; the page being recorded is included.
    const RecordedPage& Page(int index) const;

signals:
    // After BeginDoc, every NewPage and EndDoc.
    void Changed();

private:
    void StartPage();

    TPageMetrics FMetrics;
    QString FTitle;
    std::vector<RecordedPage> FPages;
    std::unique_ptr<RecordingCanvas> FCanvas;
};
