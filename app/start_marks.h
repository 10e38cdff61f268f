#pragma once
// Moments of the start-up, for timing it from outside: when the environment variable
// LUMBRA_START_MARKS names a file, each moment is appended to it as a line "<counter> <moment>"
// (the performance counter, which every process on the machine shares). Without the variable
// nothing is written.
namespace lumbra {

// Safe on any thread.
void MarkStartMoment(const char* moment);

}  // namespace lumbra
