#include "output/pdf/PdfFileBuilder.h"

#include <zlib.h>

#include <cstdio>
#include <new>
#include <stdexcept>
#include <utility>

#include "output/pdf/PdfSyntax.h"

namespace {

constexpr std::size_t NotWritten = static_cast<std::size_t>(-1);

// Content streams are long runs of short, alike lines: the fastest level
// already takes most of the size away.
constexpr int CompressionLevel = Z_BEST_SPEED;

constexpr std::size_t FlushSize = 1 << 20;

}  // namespace

PdfFileBuilder::PdfFileBuilder(Sink sink) : FSink(std::move(sink)) {
    // The second line's bytes above 127 mark the file as binary for tools
    // that guess.
    FBytes = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    FWorker = std::thread([this] { Work(); });
}

PdfFileBuilder::~PdfFileBuilder() {
    StopWorker();
}

int PdfFileBuilder::Reserve() {
    return ++FReserved;
}

void PdfFileBuilder::WriteObject(int id, std::string body) {
    Enqueue(Job{id, false, std::string(), std::move(body)});
}

void PdfFileBuilder::WriteStream(int id, std::string entries, std::string data) {
    Enqueue(Job{id, true, std::move(entries), std::move(data)});
}

void PdfFileBuilder::Enqueue(Job job) {
    FJobs.Push(std::move(job));
}

void PdfFileBuilder::Work() {
    while (std::optional<Job> job = FJobs.Pop()) {
        try {
            Append(*job);
        } catch (...) {
            FJobs.Fail(std::current_exception());
            return;
        }
    }
}

void PdfFileBuilder::Append(const Job& job) {
    if (FOffsets.size() < static_cast<std::size_t>(job.Id))
        FOffsets.resize(static_cast<std::size_t>(job.Id), NotWritten);
    FOffsets[static_cast<std::size_t>(job.Id) - 1] = FFlushed + FBytes.size();
    AppendInteger(FBytes, job.Id);
    FBytes += " 0 obj\n";
    if (!job.Compress) {
        FBytes += job.Data;
        FBytes += "\nendobj\n";
    } else {
        uLongf size = compressBound(static_cast<uLong>(job.Data.size()));
        FCompressed.resize(size);
        if (compress2(FCompressed.data(), &size, reinterpret_cast<const Bytef*>(job.Data.data()),
                      static_cast<uLong>(job.Data.size()), CompressionLevel) != Z_OK)
            throw std::bad_alloc();
        FBytes += "<< /Length ";
        AppendInteger(FBytes, static_cast<long long>(size));
        FBytes += " /Filter /FlateDecode ";
        FBytes += job.Entries;
        FBytes += ">>\nstream\n";
        FBytes.append(reinterpret_cast<const char*>(FCompressed.data()), size);
        FBytes += "\nendstream\nendobj\n";
    }
    if (FBytes.size() >= FlushSize) Flush();
}

void PdfFileBuilder::Flush() {
    FSink(FBytes);
    FFlushed += FBytes.size();
    FBytes.clear();
}

void PdfFileBuilder::StopWorker() {
    if (!FWorker.joinable()) return;
    FJobs.Close();
    FWorker.join();
}

void PdfFileBuilder::Finish(int catalog, int info) {
    StopWorker();
    if (const std::exception_ptr error = FJobs.Error()) std::rethrow_exception(error);
    FOffsets.resize(static_cast<std::size_t>(FReserved), NotWritten);
    for (const std::size_t offset : FOffsets)
        if (offset == NotWritten) throw std::logic_error("PDF object reserved but not written");
    const std::size_t xref = FFlushed + FBytes.size();
    FBytes += "xref\n0 ";
    AppendInteger(FBytes, static_cast<long long>(FOffsets.size()) + 1);
    FBytes += "\n0000000000 65535 f \n";
    for (const std::size_t offset : FOffsets) {
        char line[24];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        FBytes += line;
    }
    FBytes += "trailer\n<< /Size ";
    AppendInteger(FBytes, static_cast<long long>(FOffsets.size()) + 1);
    FBytes += " /Root ";
    AppendInteger(FBytes, catalog);
    FBytes += " 0 R /Info ";
    AppendInteger(FBytes, info);
    FBytes += " 0 R >>\nstartxref\n";
    AppendInteger(FBytes, static_cast<long long>(xref));
    FBytes += "\n%%EOF\n";
    Flush();
}
