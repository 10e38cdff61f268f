#pragma once
// The process's exit codes beyond the message loop's own.

namespace lumbra {

// A worker did not end within the last-resort limit after the end of the program asked it to,
// so the process ended without waiting for it.
constexpr unsigned kWorkerLeftBehindExitCode = 3;

}  // namespace lumbra
