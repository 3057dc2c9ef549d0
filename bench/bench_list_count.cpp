// The count under the window's list on a list of 100,000 lines: what one
// count costs after a change (the editor's text taken out and counted), set
// beside the full reading the composer makes of the same text; a table's
// count; and a key typed into that list with and without the count, which
// waits for a pause in the typing.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <optional>
#include <string>

#include "app/window/ListCountPanel.h"
#include "bench/GuiBenchmarkMain.h"
#include "files/ListFile.h"
#include "files/TableList.h"
#include "layout/LabelEntries.h"
#include "layout/ListCount.h"
#include "layout/ListEntries.h"

namespace {

constexpr int LineCount = 100'000;

QString LongList(bool quantities) {
    QString text;
    text.reserve(LineCount * 14);
    for (int i = 1; i <= LineCount; ++i) {
        text += QStringLiteral("TB%1").arg(i, 6, 10, QLatin1Char('0'));
        if (quantities) text += QStringLiteral("\t%1").arg(i % 9 + 1);
        text += u'\n';
    }
    return text;
}

void BM_CountOnly(benchmark::State& state) {
    const std::string text = LongList(state.range(0) != 0).toStdString();
    for (auto _ : state) benchmark::DoNotOptimize(CountList(text, state.range(0) != 0));
}
BENCHMARK(BM_CountOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The composer's reading: every line copied out, every entry made.
void BM_LinesAndEntries(benchmark::State& state) {
    const std::string text = LongList(state.range(0) != 0).toStdString();
    for (auto _ : state) {
        const std::vector<std::string> lines = ListLines(text);
        benchmark::DoNotOptimize(ListEntries(lines, state.range(0) != 0));
    }
}
BENCHMARK(BM_LinesAndEntries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One count as the window makes it: the editor's text to UTF-8, counted.
void BM_PanelCount(benchmark::State& state) {
    QPlainTextEdit list;
    list.setPlainText(LongList(state.range(0) != 0));
    const bool quantities = state.range(0) != 0;
    TListCountPanel panel(
        &list, [quantities](std::string_view text) { return CountList(text, quantities); });
    for (auto _ : state) panel.Count();
}
BENCHMARK(BM_PanelCount)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The count of a table of as many rows with a quantity column, as the window
// makes it: the table read and every row checked.
void BM_TableCount(benchmark::State& state) {
    QString csv = QStringLiteral("Sku,Qty\n");
    for (int i = 1; i <= LineCount; ++i)
        csv += QStringLiteral("TB%1,%2\n").arg(i, 6, 10, QLatin1Char('0')).arg(i % 9 + 1);
    const std::string text = csv.toStdString();
    TTxm txm;
    txm.QuantityColumn = "Qty";
    for (auto _ : state)
        benchmark::DoNotOptimize(TableLabels(ParseTable(text, TableFormat::Csv, true), txm));
}
BENCHMARK(BM_TableCount)->Unit(benchmark::kMillisecond);

// One key typed into the long list, without the count (0) and with it (1):
// the editor's own work, and the count's scheduling, which does not count.
void BM_KeyIntoLongList(benchmark::State& state) {
    QPlainTextEdit list;
    list.setPlainText(LongList(false));
    std::optional<TListCountPanel> panel;
    if (state.range(0) != 0)
        panel.emplace(&list, [](std::string_view text) { return CountList(text, false); });
    list.moveCursor(QTextCursor::End);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&list, &press);
        QApplication::sendEvent(&list, &release);
    }
}
BENCHMARK(BM_KeyIntoLongList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks<QApplication>(argc, argv);
}
