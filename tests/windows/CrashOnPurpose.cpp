// Writes through a null pointer, after saying so: a program that crashes, whose exit code the
// Wine runner must never give as 0.
#include <cstdio>

int main() {
    std::puts("crashing on purpose");
    std::fflush(stdout);
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
}
