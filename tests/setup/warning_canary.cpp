// Compiles with exactly one warning (an unused variable), so that the build
// with warnings as errors can be shown to stop on a new warning.
int main() {
    int unused = 0;
    return 0;
}
