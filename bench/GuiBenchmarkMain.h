#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

// The main of a benchmark that draws through Qt: fonts and painters need a
// GUI application, which needs no display.
inline int RunGuiBenchmarks(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
