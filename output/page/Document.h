#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <list>
#include <utility>
#include <vector>

#include "layout/PageMetrics.h"
#include "layout/VirtualPrinter.h"
#include "output/page/PageOutput.h"
#include "output/page/PageRecorder.h"
#include "output/page/RecordedPage.h"
#include "text/Export.h"

// One composition: its recorded pages with their page metrics and title. It
// is what the preview shows and what printing and PDF output take. Its pages
// are either kept whole, when it is the virtual printer that composition
// draws into, or composed again whenever they are asked for, a few kept at a
// time, so that a document of any length holds little.
class TARROWBY_EXPORT TDocument : public QObject, public VirtualPrinter, private PageOutput {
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
    int PageCount() const override;

    // Records page `index` (from 0) of a composition alone, as a document of
    // one page, in the printer it is given.
    using PageComposer = std::function<void(int index, VirtualPrinter& printer)>;
    // The document becomes pageCount pages of the metrics set before, each
    // composed by the composer when it is asked for. The first page is
    // composed at once and gives the title; should that fail, the document
    // stays as it was.
    void ComposeOnDemand(int pageCount, PageComposer composer);

    const QString& Title() const { return FTitle; }
    // Finished pages, counted from 0 (std::out_of_range beyond them). A page
    // composed on demand stays valid until as many other pages as the
    // document keeps have been asked for after it.
    const RecordedPage& Page(int index) const;
    int FinishedPages() const;

signals:
    // After BeginDoc, every NewPage and EndDoc.
    void Changed();
    // A new document has begun (BeginDoc or ComposeOnDemand); told just
    // before the Changed that follows, so that a view starts it on page 1.
    void Restarted();

private:
    void StartDocument(const TPageMetrics& metrics) override;
    void setDocumentTitle(const QString& title) override { FTitle = title; }
    void AddPage(RecordedPage&& page) override;

    RecordedPage ComposePage(int index, QString* title) const;

    QString FTitle;
    std::vector<RecordedPage> FPages;
    PageRecorder FRecorder{*this};
    // Composing on demand: the page count, the composer and the pages
    // composed last, most recently asked first.
    int FComposedPages = 0;
    PageComposer FComposer;
    mutable std::list<std::pair<int, RecordedPage>> FKept;
};
