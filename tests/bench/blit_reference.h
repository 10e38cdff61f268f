#pragma once
// The floor of every paint figure: copying the pixels of a 615 × 458 window once with a plain
// BitBlt, measured in the same run as the figures set beside it.
namespace lumbra::bench {

struct BlitReference {
    double wallMs = 0;  // median of single copies
    double cpuMs = 0;   // the calling thread's processor time per copy, over many copies
};

// Copies a memory bitmap to a shown 615 × 458 window of its own.
BlitReference MeasurePlainBlit();
// The processor time the calling thread has used so far.
double ThreadCpuMilliseconds();
// One line: the figure, and the figure as a multiple of the copy beside its target.
void PrintRatio(const char* what, double milliseconds, double blitMilliseconds, double targetRatio);

}  // namespace lumbra::bench
