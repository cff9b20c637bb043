#pragma once

// `Lanes`, the widest vector of doubles of the instruction set a kernel source is compiled for
// (two with the base set of x86-64, four with AVX2, eight with AVX-512F), loaded and stored at
// any double boundary. Included by each instruction set's kernel source before the kernel code;
// internal linkage keeps the differently sized types of the sources apart.
namespace TarnLib {
namespace {
#if defined(__AVX512F__)
typedef double Lanes __attribute__((vector_size(64), aligned(8), may_alias));
#elif defined(__AVX2__)
typedef double Lanes __attribute__((vector_size(32), aligned(8), may_alias));
#else
typedef double Lanes __attribute__((vector_size(16), aligned(8), may_alias));
#endif
} // namespace
} // namespace TarnLib
