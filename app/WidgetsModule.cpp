/*
 * Exports a single entry point with C linkage, which hands its arguments to RunWithWidgets and
 * returns the result.
 */
#include "app/WidgetsEntry.h"
#include "app/WidgetsRun.h"

extern "C" __attribute__((visibility("default"))) int TarrowbyRunWithWidgets(int argc,
                                                                             char* argv[]) {
    return RunWithWidgets(argc, argv);
}
