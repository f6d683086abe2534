#ifndef STDPLUS_RETAIN_FREED_MEMORY_H
#define STDPLUS_RETAIN_FREED_MEMORY_H

// The program's heap policy: memory that the analysis frees stays with the
// process for the next analysis instead of going back to the system.
//
// A solved pass holds every in-span point of its checks, about a megabyte
// and a half for the longest joist. A regeneration frees the solved passes
// and the next analysis allocates as much again; every position of a
// concentrated-live-load scan frees one solved pass and makes the next.
// By default the C library returns a free heap top larger than 128 KiB to
// the system at once, so that every analysis faults all those pages in
// afresh, which takes longer than solving the passes. With this policy
// up to 64 MiB of freed heap is kept; the process holds no more than its
// largest analysis needed.
//
// Called once where a program starts (the application and the benchmark
// programs), before the first analysis. Elsewhere (other C libraries) it
// does nothing.

namespace stdplus {

void retain_freed_memory() noexcept;

}  // namespace stdplus

#endif
