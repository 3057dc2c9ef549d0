// What a user waits for in the sheet box on gLabels' whole template
// database: reading it when the window opens, and each keystroke of a query
// typed into the box, the list of sheets found filled each time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QString>

#include "app/window/LayoutPanel.h"
#include "app/window/SheetCatalogue.h"
#include "bench/GuiBenchmarkMain.h"

namespace {

// The template folders read again and the box's entries made, as when the
// program starts or a sheet of one's own has been saved.
void BM_ReadSheetCatalogue(benchmark::State& state) {
    SheetCatalogue catalogue;
    for (auto _ : state) {
        catalogue.Reload();
        benchmark::DoNotOptimize(catalogue.Sheets().size());
    }
}

// Every prefix of the query, as the box sees it key by key.
void TypeQuery(benchmark::State& state, const QString& query) {
    TLayoutPanel panel;
    QLineEdit* typed = panel.ComboBox_Sheet->lineEdit();
    state.counters["sheets"] = static_cast<double>(panel.ComboBox_Sheet->count() - 1);
    for (auto _ : state) {
        for (qsizetype length = 1; length <= query.size(); ++length)
            emit typed->textEdited(query.left(length));
        benchmark::DoNotOptimize(panel.Finder_Sheet->model()->rowCount());
    }
    state.counters["keystrokes"] = static_cast<double>(query.size());
}

void BM_TypePartNumber(benchmark::State& state) {
    TypeQuery(state, QStringLiteral("L7160"));
}

void BM_TypeBrandAndPart(benchmark::State& state) {
    TypeQuery(state, QStringLiteral("avery 5160"));
}

void BM_TypeSize(benchmark::State& state) {
    TypeQuery(state, QStringLiteral("2.625 x 1"));
}

}  // namespace

BENCHMARK(BM_ReadSheetCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypePartNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeBrandAndPart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeSize)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunGuiBenchmarks<QApplication>(argc, argv);
}
