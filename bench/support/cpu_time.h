#pragma once

namespace tavrin {

/// The CPU time that the calling thread has used, in milliseconds.
double ThreadCpuMs();

/// The CPU time that all of the process's threads have used, sound and saving included, in milliseconds.
double ProcessCpuMs();

}  // namespace tavrin
