#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "output/pdf/HandOverQueue.h"

// Builds a PDF file as it goes: numbered objects in any order, streams
// compressed with Flate, then the cross-reference table and the trailer.
// The bytes go to the sink in file order. Compressing and handing on happen
// on a thread of their own, so that the next page is drawn meanwhile; a
// bounded queue keeps the memory this takes small.
class PdfFileBuilder {
public:
    using Sink = std::function<void(std::string_view)>;

    explicit PdfFileBuilder(Sink sink);
    ~PdfFileBuilder();
    PdfFileBuilder(const PdfFileBuilder&) = delete;
    PdfFileBuilder& operator=(const PdfFileBuilder&) = delete;

    // A new object number, for objects that are referred to before they are
    // written.
    int Reserve();

    // Writes object `id`; `body` is its value, a dictionary for example.
    void WriteObject(int id, std::string body);
    // Writes object `id` as a compressed stream; `entries` go into its
    // dictionary beside the length and the filter.
    void WriteStream(int id, std::string entries, std::string data);

    // Writes the cross-reference table and the trailer and waits until every
    // byte has gone to the sink. Every reserved object must have been
    // written. An error met on the way is thrown here at the latest.
    void Finish(int catalog, int info);

private:
    struct Job {
        int Id = 0;
        bool Compress = false;
        std::string Entries;
        std::string Data;
    };

    void Enqueue(Job job);
    void Work();
    void Append(const Job& job);
    void Flush();
    void StopWorker();

    Sink FSink;
    int FReserved = 0;

    // Objects waiting for the worker (two a page): enough that it is woken
    // once for several pages.
    HandOverQueue<Job> FJobs{32};
    std::thread FWorker;

    // Owned by the worker until it has stopped.
    std::string FBytes;
    std::size_t FFlushed = 0;
    std::vector<std::size_t> FOffsets;  // by object number - 1
    std::vector<unsigned char> FCompressed;
};
