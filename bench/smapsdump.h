#pragma once

/// For finding where memory goes: if KHT_BENCH_SMAPS names a file, copies
/// /proc/self/smaps there. Does nothing otherwise.
void dumpSmapsIfAsked();
