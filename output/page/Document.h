#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "layout/PageMetrics.h"
#include "layout/VirtualPrinter.h"
#include "output/page/PageOutput.h"
#include "output/page/PageRecorder.h"
#include "output/page/RecordedPage.h"

// One composition kept whole: its recorded pages with their page metrics and
// title. It is the virtual printer that the window composes into, what the
// preview shows, and what printing and PDF output take.
class TDocument : public QObject, public VirtualPrinter, private PageOutput {
    Q_OBJECT

public:
    explicit TDocument(QObject* parent = nullptr);

    // The page the next document is recorded for; kept for replay and for
    // the page size of printouts and PDF files.
    void setPageMetrics(const TPageMetrics& metrics) { FRecorder.setPageMetrics(metrics); }
    const TPageMetrics& PageMetrics() const { return FRecorder.PageMetrics(); }

    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void setTitle(const std::string& title) override { FRecorder.setTitle(title); }
    Canvas& canvas() override { return FRecorder.canvas(); }
    // The finished pages and the page being recorded.
    int PageCount() const override { return FRecorder.PageCount(); }

    const QString& Title() const { return FTitle; }
    // Finished pages, counted from 0.
    const RecordedPage& Page(int index) const;
    int FinishedPages() const { return static_cast<int>(FPages.size()); }

signals:
    // After BeginDoc, every NewPage and EndDoc.
    void Changed();

private:
    void StartDocument(const TPageMetrics& metrics) override;
    void setDocumentTitle(const QString& title) override { FTitle = title; }
    void AddPage(RecordedPage&& page) override;

    QString FTitle;
    std::vector<RecordedPage> FPages;
    PageRecorder FRecorder{*this};
};
