#include "app/cli/WidgetsEntry.h"
#include "app/window/WidgetsRun.h"

extern "C" __attribute__((visibility("default"))) int TarrowbyRunWithWidgets(int argc,
                                                                             char* argv[]) {
    return RunWithWidgets(argc, argv);
}
