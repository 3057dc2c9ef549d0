#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

// The main of a benchmark that draws through Qt: fonts and painters need a
// GUI application (a QApplication for widgets), which needs no display.
template <typename Application = QGuiApplication>
int RunGuiBenchmarks(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
